// The main window's drawing tools: tool buttons, the plot's mouse handling
// with exclusive-or rubber bands, the coordinates read-out and the text
// labels' mouse.
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "plot/elements.h"
#include "plot/etiquettes.h"
#include "app/frmDemarre.h"
#include "plot/gestes_trace.h"
#include "plot/outils_dessin.h"
#include "plot/surface.h"
#include "plot/trace.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <cmath>

namespace {
// The window's own gesture state, kept for the run.
GestesTrace geste;
}  // namespace

// Rounds the magnitude, trims trailing zeros, then puts the sign back: -2.5 with 2 decimals goes
// through "2.50" and "2.5" to "-2.5". NaN and infinities read as 0.
QString chiffresLecture(double valeur, int decimales) {
    if (!std::isfinite(valeur)) valeur = 0;
    const double echelle = std::pow(10.0, decimales);
    // Rounding the absolute value sends halves away from zero for both signs.
    double r = std::floor(std::fabs(valeur) * echelle + 0.5) / echelle;
    QString t = QString::number(r, 'f', decimales);
    while (t.endsWith('0') && t.contains('.')) t.chop(1);
    // Done after the trimming, because that loop looks for a '.' whatever the locale.
    t.replace('.', QLocale().decimalPoint());
    // The test on the rounded r avoids a minus sign before zero: -0.004 with 2 decimals rounds to
    // 0 and stays unsigned.
    if (valeur < 0 && r != 0) t.prepend('-');
    return t;
}

QString texteCoordonnees(float x, float y) {
    // Squaring in double keeps large float coordinates from overflowing.
    const double module = std::sqrt(double(x) * x + double(y) * y);
    double angle = 0;
    if (x != 0)
        angle = std::atan(double(y) / x) * 180 / PI;
    else if (y != 0)
        angle = y > 0 ? 90 : -90;
    return chiffresLecture(x, 2) + " Ω ; " + chiffresLecture(y, 2) + " Ω\n" + chiffresLecture(module, 2) + " Ω ∠ " +
           chiffresLecture(angle, 1) + " °";
}

// The order sets the priority: a text being typed hides every other hint, and the zoom frame hides
// that of the chosen tool.
QString indiceZoneDessin() {
    if (trace.etiquetteCourante != 0) return QStringLiteral("ESC rubs out the text");
    QString t = QStringLiteral("Drawing area");
    if (trace.zoomCadre || trace.outilDessin == 6) return t + " : click on the centre of the square, maintain to enlarge";
    switch (trace.outilDessin) {
    case 1: return t + " : click to insert a text";
    case 2: return t + " : click an maintain to draw";
    case 3: return t + " : click and maintain to rub out";
    case 4: return t + " : click on the centre of the circle, maintain to enlarge";
    case 5: return t + " : click on an end, maintain to position";
    default: return t + " (Shift : coordinates)";
    }
}

// Packs red in the low byte, green in the next and blue in the third: 255, 128, 0 gives 255 + 128
// * 256 = 33023. The masks keep an out-of-range component from spilling into its neighbour, so 256
// counts as 0.
int32_t couleurPlume() {
    return (options.traceRouge & 0xFF) | ((options.traceVert & 0xFF) << 8) | ((options.traceBleu & 0xFF) << 16);
}

void frmDémarre::brancheOutils() {
    coordonnées = new QLabel(panCaractéristique);
    coordonnées->setObjectName("coordonnées");
    coordonnées->setAutoFillBackground(true);
    coordonnées->move(240 / 15, 120 / 15);
    coordonnées->hide();
    for (int i = 0; i < 6; ++i) {
        // Qt emits pressed before clicked, so the text being typed is ended before cmdoption_Click
        // changes the tool.
        connect(cmdoption[i], &QAbstractButton::pressed, this, [] {
            if (trace.etiquetteCourante != 0) termineTexte();
        });
        connect(cmdoption[i], &QAbstractButton::clicked, this, [this, i] { cmdoption_Click(i); });
    }
    // geste belongs to the file, not to the window, and from here on holds this window's widgets
    // and callbacks that capture it. debrancheOutils is the counterpart, to be called while those
    // widgets still exist.
    geste.surface = imgCaractéristique;
    geste.coordonnees = coordonnées;
    geste.menuZoom = mnuZoom;
    geste.ecritIndice = [this](const QString& t) { Status->setText(t); };
    geste.indiceZone = indiceZoneDessin;
    imgCaractéristique->sourisBas = [this](int b, int s, float x, float y) { imgCaractéristique_MouseDown(b, s, x, y); };
    imgCaractéristique->sourisBouge = [this](int b, int s, float x, float y) { imgCaractéristique_MouseMove(b, s, x, y); };
    imgCaractéristique->sourisHaut = [this](int b, int s, float x, float y) { imgCaractéristique_MouseUp(b, s, x, y); };
    imgCaractéristique->cliqueEtiquette = [this](int i) { picText_Click(i); };
    imgCaractéristique->survoleEtiquette = [this](int) {
        Status->setText(trace.etiquetteCourante == 0 ? QStringLiteral("Click to modify the text")
                                                     : QStringLiteral("ESC rubs out the text"));
    };
}

void frmDémarre::debrancheOutils() {
    geste.debranche();
}

void frmDémarre::cmdoption_Click(int i) {
    piegeErreur([&] {
        // Covers calls that do not come from a button press; after a press the text is already
        // ended and this test is false.
        if (trace.etiquetteCourante != 0) termineTexte();
        trace.outilDessin = int16_t(i);
        // Sets all six buttons, so the chosen one stays checked even when it is clicked a second
        // time.
        for (int k = 0; k < 6; ++k) cmdoption[k]->setChecked(k == i);
        ajustePointeur();
    });
}

void frmDémarre::imgCaractéristique_MouseDown(int bouton, int, float x, float y) {
    piegeErreur([&] { geste.bas(bouton, x, y); });
}

// Only a move passes the Shift state on, as the coordinates read-out depends on it; the press and
// release handlers ignore theirs.
void frmDémarre::imgCaractéristique_MouseMove(int bouton, int shift, float x, float y) {
    piegeErreur([&] { geste.bouge(bouton, shift, x, y); });
}

void frmDémarre::imgCaractéristique_MouseUp(int bouton, int, float x, float y) {
    // The read-out lasts while the pointer moves with Shift held, not past
    // the end of a gesture.
    coordonnées->hide();
    piegeErreur([&] { geste.haut(bouton, x, y); });
}

void frmDémarre::picText_Click(int i) {
    piegeErreur([&] {
        // The label being typed is ended first, so that pressing the text
        // tool does not end the label just made editable; an empty one is
        // gone then.
        if (trace.etiquetteCourante != 0) termineTexte();
        // Looked up after termineTexte, since ending the text may have removed the very label that
        // was clicked.
        if (!etiquetteTrace(i)) return;
        editeTexte(i);
        trace.etiquetteCourante = int16_t(i);
        Status->setText(QStringLiteral("ESC rubs out the text"));
    });
}
