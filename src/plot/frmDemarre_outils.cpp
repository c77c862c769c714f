// The main window's drawing tools: tool buttons, the plot's mouse handling
// with exclusive-or rubber bands, the coordinates read-out and the text
// labels' mouse.
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "plot/elements.h"
#include "plot/etiquettes.h"
#include "plot/frmDemarre.h"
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

// The window's own gesture state.
struct Geste {
    // Set by a left press on the plot and cleared by its release or by a right press; moves draw
    // nothing without it.
    bool boutonEnfonce = false;
    // Last pointer position in ohms. The rubber band is erased by drawing it again through this
    // point, so it must match the last band drawn.
    float xPrecedent = 0;
    float yPrecedent = 0;
};
Geste geste;

// Colours hold red in the lowest byte, as couleurPlume packs them.
constexpr int32_t rouge = 255;

Complexe point(double x, double y) {
    Complexe c;
    cplxRect(c, x, y);
    return c;
}

}  // namespace

// Rounds the absolute value, so halves move away from zero for both signs, then drops trailing
// zeros of the decimals. With two decimals, -12.5 becomes 1250 hundredths, "12.50", "12.5" and
// finally "-12.5" with the user's decimal mark.
QString chiffresLecture(double valeur, int decimales) {
    if (!std::isfinite(valeur)) valeur = 0;
    const double echelle = std::pow(10.0, decimales);
    double r = std::floor(std::fabs(valeur) * echelle + 0.5) / echelle;
    QString t = QString::number(r, 'f', decimales);
    while (t.endsWith('0') && t.contains('.')) t.chop(1);
    t.replace('.', QLocale().decimalPoint());
    // The sign is added last and only when something is left after rounding, so -0.004 with two
    // decimals shows no minus.
    if (valeur < 0 && r != 0) t.prepend('-');
    return t;
}

// The angle is taken from y / x and stays between -90 and 90 degrees; x = 0 is handled apart to
// avoid the division, and the origin reads 0. The point (3, 4) gives a module of 5 and an angle of
// 53.1.
QString texteCoordonnees(float x, float y) {
    const double module = std::sqrt(double(x) * x + double(y) * y);
    double angle = 0;
    if (x != 0)
        angle = std::atan(double(y) / x) * 180 / PI;
    else if (y != 0)
        angle = y > 0 ? 90 : -90;
    return chiffresLecture(x, 2) + " Ω ; " + chiffresLecture(y, 2) + " Ω\n" + chiffresLecture(module, 2) + " Ω ∠ " +
           chiffresLecture(angle, 1) + " °";
}

QString indiceZoneDessin() {
    if (trace.etiquetteCourante != 0) return QStringLiteral("ESC rubs out the text");
    QString t = QStringLiteral("Drawing area");
    // An armed zoom takes precedence over the chosen tool, as it does in the mouse press, which
    // switches to tool 6.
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

// Packs red in the low byte, then green, then blue. Red 255, green 128 and blue 0 give 255 + 128 ×
// 256 = 33023. The masks keep an option above 255 from spilling into the next colour.
int32_t couleurPlume() {
    return (options.traceRouge & 0xFF) | ((options.traceVert & 0xFF) << 8) | ((options.traceBleu & 0xFF) << 16);
}

// Connects the tool buttons, the plot's mouse callbacks and the label callbacks to this window.
// The callbacks keep a pointer to the window and must not be called after it is gone.
void frmDémarre::brancheOutils() {
    coordonnées = new QLabel(panCaractéristique);
    coordonnées->setObjectName("coordonnées");
    coordonnées->setAutoFillBackground(true);
    coordonnées->move(240 / 15, 120 / 15);
    coordonnées->hide();
    for (int i = 0; i < 6; ++i) {
        // A press already ends the text being typed, before the click changes the tool.
        connect(cmdoption[i], &QAbstractButton::pressed, this, [] {
            if (trace.etiquetteCourante != 0) termineTexte();
        });
        connect(cmdoption[i], &QAbstractButton::clicked, this, [this, i] { cmdoption_Click(i); });
    }
    imgCaractéristique->sourisBas = [this](int b, int s, float x, float y) { imgCaractéristique_MouseDown(b, s, x, y); };
    imgCaractéristique->sourisBouge = [this](int b, int s, float x, float y) { imgCaractéristique_MouseMove(b, s, x, y); };
    imgCaractéristique->sourisHaut = [this](int b, int s, float x, float y) { imgCaractéristique_MouseUp(b, s, x, y); };
    imgCaractéristique->cliqueEtiquette = [this](int i) { picText_Click(i); };
    imgCaractéristique->survoleEtiquette = [this](int) {
        Status->setText(trace.etiquetteCourante == 0 ? QStringLiteral("Click to modify the text")
                                                     : QStringLiteral("ESC rubs out the text"));
    };
}

void frmDémarre::cmdoption_Click(int i) {
    piegeErreur([&] {
        if (trace.etiquetteCourante != 0) termineTexte();
        trace.outilDessin = int16_t(i);
        // Checks the chosen button and unchecks the others, also when the chosen one was already
        // down and the click had just released it.
        for (int k = 0; k < 6; ++k) cmdoption[k]->setChecked(k == i);
        ajustePointeur();
    });
}

// Starts a gesture. Any text being typed is ended first, whichever button is pressed, so a click
// with the text tool cannot leave two labels open.
void frmDémarre::imgCaractéristique_MouseDown(int bouton, int, float x, float y) {
    piegeErreur([&] {
        SurfaceTrace* s = imgCaractéristique;
        if (trace.etiquetteCourante != 0) termineTexte();
        if (bouton == 2) {
            // The position arrives in ohms, so it is projected back to pixels before being turned
            // into a screen position. Half the menu's width is then taken off to centre the menu
            // under the pointer.
            const Projection p = s->projection();
            const QPoint ici = s->mapToGlobal(QPoint(int(p.x(x)), int(p.y(y))));
            mnuZoom->popup(ici - QPoint(mnuZoom->sizeHint().width() / 2, 0));
            // Opening the menu cancels the gesture, so later moves draw nothing until the next
            // left press.
            geste.boutonEnfonce = false;
        } else if (bouton == 1) {
            if (trace.zoomCadre) trace.outilDessin = 6;
            geste.boutonEnfonce = true;
            s->setModeDessin(13);
            if (trace.outilDessin == 0) {
                QApplication::beep();
            } else if (trace.outilDessin >= 4 && trace.outilDessin <= 6) {
                trace.ancreX = x;
                trace.ancreY = y;
                // Circle, line and zoom square are previewed in mode 7, where drawing the same
                // shape twice restores the picture. The release puts mode 13 back for the lasting
                // stroke.
                s->setModeDessin(7);
                // This dot marks the centre and is drawn a second time on release to remove it.
                // The line tool has no such dot.
                if (trace.outilDessin != 5) s->pset(x, y, rouge);
            }
        }
        // The starting point is also the first previous point, so the first move has a defined
        // place to continue from.
        geste.xPrecedent = x;
        geste.yPrecedent = y;
    });
}

void frmDémarre::imgCaractéristique_MouseMove(int bouton, int shift, float x, float y) {
    piegeErreur([&] {
        SurfaceTrace* s = imgCaractéristique;
        coordonnées->setText(texteCoordonnees(x, y));
        coordonnées->adjustSize();
        coordonnées->setVisible(shift != 0);
        coordonnées->raise();
        if (bouton != 1 && bouton != 2 && bouton != 4) Status->setText(indiceZoneDessin());
        // Both tests are needed: the left button must be the only one held, and the gesture must
        // have begun with a press on the plot.
        if (bouton != 1 || !geste.boutonEnfonce) return;
        const float px = geste.xPrecedent, py = geste.yPrecedent;
        switch (trace.outilDessin) {
        case 2:
            // Every move appends one short segment from the last position, so a free-hand stroke
            // is a chain of list entries that can be replayed in a redraw or print.
            ajouteSegment(point(px, py), point(x, y), couleurPlume(), options.traceStyle, options.traceEpaisseur);
            traceSegment(trace.dernierSegment, false);
            break;
        case 3:
            // Rubbing out removes nothing from the lists. It adds a wide stroke in the background
            // colour, which couleurPapier turns to white on paper.
            ajouteSegment(point(px, py), point(x, y), s->couleurFond(), 0, 18);
            traceSegment(trace.dernierSegment, false);
            break;
        case 4:
            // The first circle erases the band at the previous position, the second draws it at
            // the new one. The line and square below work in the same pair.
            s->cercle(trace.ancreX, trace.ancreY, mesureRayon(px, py), 0, 0, true, rouge, 0, 1, false);
            s->cercle(trace.ancreX, trace.ancreY, mesureRayon(x, y), 0, 0, true, rouge, 0, 1, false);
            break;
        case 5:
            s->ligne(trace.ancreX, trace.ancreY, px, py, rouge);
            s->ligne(trace.ancreX, trace.ancreY, x, y, rouge);
            break;
        case 6:
            traceCadreSouris(px, py, rouge);
            traceCadreSouris(x, y, rouge);
            break;
        default: break;
        }
        // Must follow the switch, whose cases still need the old position.
        geste.xPrecedent = x;
        geste.yPrecedent = y;
    });
}

void frmDémarre::imgCaractéristique_MouseUp(int bouton, int, float x, float y) {
    // The read-out lasts while the pointer moves with Shift held, not past
    // the end of a gesture.
    coordonnées->hide();
    // Only the left button finishes a gesture; for the others just the read-out is hidden.
    if (!(bouton & 1)) return;
    piegeErreur([&] {
        SurfaceTrace* s = imgCaractéristique;
        geste.boutonEnfonce = false;
        const float px = geste.xPrecedent, py = geste.yPrecedent;
        const Complexe ancre = point(trace.ancreX, trace.ancreY), q = point(x, y);
        switch (trace.outilDessin) {
        case 1: ajouteTexte(x, y); break;
        case 4:
            // The dot and the last band are drawn once more to erase them while mode 7 is still
            // on. Changing the mode first would leave them in the picture.
            s->pset(trace.ancreX, trace.ancreY, rouge);
            s->cercle(trace.ancreX, trace.ancreY, mesureRayon(px, py), 0, 0, true, rouge, 0, 1, false);
            s->setModeDessin(13);
            // Start and end are the same point, so geometrieCercle sees a complete circle through
            // the release position.
            ajouteCercle(ancre, q, q, couleurPlume(), options.traceStyle, options.traceEpaisseur);
            traceCercle(trace.dernierCercle, false, false);
            break;
        case 5:
            s->ligne(trace.ancreX, trace.ancreY, px, py, rouge);
            s->setModeDessin(13);
            ajouteSegment(ancre, q, couleurPlume(), options.traceStyle, options.traceEpaisseur);
            traceSegment(trace.dernierSegment, false);
            break;
        case 6:
            s->pset(trace.ancreX, trace.ancreY, rouge);
            traceCadreSouris(px, py, rouge);
            s->setModeDessin(13);
            if (trace.zoomCadre) {
                // A release level with the anchor in x or y gives no usable extent, so the view is
                // kept; the zoom is disarmed all the same.
                if (x != trace.ancreX && y != trace.ancreY) zoomPersonnalise(x, y);
                trace.zoomCadre = false;
                ajustePointeur();
                core.donneesModifiees = true;
            }
            break;
        default: break;
        }
    });
}

void frmDémarre::picText_Click(int i) {
    piegeErreur([&] {
        // The label being typed is ended first, so that pressing the text
        // tool does not end the label just made editable; an empty one is
        // gone then.
        if (trace.etiquetteCourante != 0) termineTexte();
        // Ending the previous text may have removed the very label that was clicked, if it was
        // empty.
        if (!etiquetteTrace(i)) return;
        editeTexte(i);
        // Set after editeTexte, whose click on the text tool runs cmdoption_Click and would end a
        // label that was already current.
        trace.etiquetteCourante = int16_t(i);
        Status->setText(QStringLiteral("ESC rubs out the text"));
    });
}
