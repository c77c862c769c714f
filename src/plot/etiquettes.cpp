/*
 * Creates, styles, places and removes the text labels laid over the plot. Every new label takes
 * the next number from trace.nombreEtiquettes and becomes trace.etiquetteCourante. Value labels
 * are finished within one call, which sets the current number back to 0, whereas a free text stays
 * current until termineTexte or abandonneTexte ends it. A label may be one kept from an earlier
 * drawing, so its text, place and style are set again or compared here and not assumed to be
 * fresh.
 */
#include "plot/etiquettes.h"
#include "core/erreurs.h"
#include "core/variables.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "core/etat_impression.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLocale>
#include <charconv>
#include <cmath>

namespace {

// Returns nullptr without a surface or label, and callers must then stop. A non-null result also
// proves that surfaceEtiquettes() gave a surface, which the callers rely on when they use it
// unchecked.
QLabel* creeEtiquette() {
    SurfaceTrace* s = surfaceEtiquettes();
    if (!s) return nullptr;
    // The counter is an int16_t, so one more step from here would not fit.
    if (trace.nombreEtiquettes == INT16_MAX) return nullptr;
    ++trace.nombreEtiquettes;
    QLabel* l = s->creeEtiquette(trace.nombreEtiquettes);
    if (!l) return nullptr;
    trace.etiquetteCourante = trace.nombreEtiquettes;
    if (!impression.nomPolice.isEmpty()) s->donneFamille(l, impression.nomPolice);
    return l;
}

// The labels of the drawing are see-through: every line of the plot shows
// whole under them.
void finie(QLabel* l) {
    const int32_t avantPlan = trace.imageTrace ? trace.imageTrace->couleurAvantPlan() : 0;
    const QColor couleur = couleurRvb(avantPlan);
    if (SurfaceTrace* s = surfaceEtiquettes()) {
        s->rendTransparente(l, true);
        s->donneEncre(l, couleur);
        return;
    }
    // Skips the palette change when the ink is already right, as it is for most labels redrawn
    // unchanged.
    if (l->palette().color(QPalette::WindowText) == couleur) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleur);
    l->setPalette(pal);
}

// Makes the label opaque with black ink on a pale background, so the text being edited stands out
// from the plot lines. finie undoes the look when typing ends.
void enEdition(QLabel* l) {
    if (SurfaceTrace* s = surfaceEtiquettes()) s->rendTransparente(l, false);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 255));
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
}

// toujours: placed at the current position even when kept from the previous
// drawing (the axis titles are placed by their caller); ancre: placed
// beside an axis instead.
struct AncreAxe {
    Ancrage ancrage;
    double x, y;
};
QLabel* libelle(const QString& texte, bool centre, bool toujours, const AncreAxe* ancre = nullptr) {
    QLabel* l = creeEtiquette();
    if (!l) return nullptr;
    SurfaceTrace* s = surfaceEtiquettes();
    // A label kept from the previous drawing changes only where it differs.
    l->setAlignment(centre ? Qt::AlignCenter : s->etiquette(0)->alignment());
    // A hidden label is treated as new, whether just created or put away earlier, and so gets its
    // text and place afresh.
    const bool nouvelle = l->isHidden();
    if (nouvelle || l->text() != texte) {
        l->setText(texte);
        l->adjustSize();
    }
    const SurfaceTrace* img = trace.imageTrace ? trace.imageTrace : s;
    if (ancre)
        s->ancreEtiquette(l, ancre->ancrage, ancre->x, ancre->y);
    else if (toujours || nouvelle)
        s->placeEtiquette(l, img->currentX, img->currentY);
    // The labels are given no other pointer.
    if (!l->testAttribute(Qt::WA_SetCursor)) l->setCursor(Qt::IBeamCursor);
    // Needs the number set by creeEtiquette, so it must run before etiquetteCourante is cleared
    // below.
    s->eleveEtiquette(trace.etiquetteCourante);
    finie(l);
    if (l->isHidden()) l->show();
    trace.etiquetteCourante = 0;
    return l;
}

}  // namespace

// Values that are not finite read as "0". Others are written without an exponent, in the fewest
// digits that give the same number back.
QString texteValeur(double valeur) {
    if (!std::isfinite(valeur)) return QStringLiteral("0");
    // A whole number a float holds exactly (the ticks' most often) reads as
    // its digits, as the shortest form below writes it.
    if (std::fabs(valeur) < 16777216 && valeur == std::trunc(valeur)) return QString::number(int32_t(valeur));
    // The longest fixed form, that of a tiny negative double, stays under 330 characters.
    char tampon[400];
    const float f = float(valeur);
    std::to_chars_result r;
    // A value that came from a float is written as a float. The float nearest 0.1 widens to
    // 0.10000000149011612, which would show all those digits as a double but reads "0.1" this way.
    if (double(f) == valeur)
        r = std::to_chars(tampon, tampon + sizeof tampon, f, std::chars_format::fixed);
    else
        r = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::fixed);
    if (r.ec != std::errc()) return QLocale().toString(valeur, 'g', 15);
    QString t = QString::fromLatin1(tampon, int(r.ptr - tampon));
    if (t == QLatin1StringView("-0")) t = QStringLiteral("0");
    if (t.contains(u'.')) t.replace(u'.', QLocale().decimalPoint());
    return t;
}

// Leaves the new label current, so it receives the typing until termineTexte or abandonneTexte is
// called.
void ajouteTexte(double x, double y) {
    QLabel* l = creeEtiquette();
    if (!l) return;
    SurfaceTrace* s = surfaceEtiquettes();
    // As a new one, also when kept from an earlier drawing.
    l->setPalette(s->etiquette(0)->palette());
    s->rendTransparente(l, false);
    l->setText(QString());
    l->adjustSize();
    l->show();
    sauf([&] {
        const double h = s->hauteurEtiquette(l), w = s->largeurEtiquette(l);
        const double dh = fix(versLong(h) / 2.0), dw = fix(versLong(w) / 2.0);
        // Moves the corner left and up by half the label's size, which centres the label on (x,
        // y); up is plus because ohms grow upwards.
        s->placeEtiquette(l, x - dw, y + dh);
    });
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::IBeamCursor);
    l->raise();
}

void termineTexte() {
    if (trace.etiquetteCourante == 0) return;
    SurfaceTrace* s = surfaceEtiquettes();
    QLabel* l = s ? s->etiquette(trace.etiquetteCourante) : nullptr;
    if (l) {
        finie(l);
        l->lower();
        // The number is still needed here, so etiquetteCourante is cleared only after the removal.
        if (l->text().isEmpty()) s->supprimeEtiquette(trace.etiquetteCourante);
    }
    trace.etiquetteCourante = 0;
}

void abandonneTexte() {
    if (trace.etiquetteCourante == 0) return;
    if (SurfaceTrace* s = surfaceEtiquettes()) s->supprimeEtiquette(trace.etiquetteCourante);
    trace.etiquetteCourante = 0;
}

void ajouteLibelle(double valeur) { libelle(texteValeur(valeur), true, true); }
void ajouteLibelle(const QString& texte) { libelle(texte, true, true); }
void ajouteLibelleSymbole(const QString& texte) { libelle(texte, false, false); }
void ajouteLibelleAxe(const QString& texte, Ancrage a, double x, double y) {
    const AncreAxe ancre{a, x, y};
    libelle(texte, true, true, &ancre);
}

QFont policeLibelle() {
    SurfaceTrace* s = surfaceEtiquettes();
    QFont f = s && s->etiquette(0) ? s->etiquette(0)->font() : QFont();
    if (!impression.nomPolice.isEmpty()) f.setFamily(impression.nomPolice);
    return f;
}

void retireDerniereEtiquette() {
    // The hiding must come before the decrement, since etiquetteTrace refuses numbers above the
    // count. Being hidden, the label counts as new when libelle is next given its number.
    if (QLabel* l = etiquetteTrace(trace.nombreEtiquettes)) l->hide();
    if (trace.nombreEtiquettes > 0) --trace.nombreEtiquettes;
}

// Does not make the label current. The click on the text tool ends whichever label is current, so
// the caller sets etiquetteCourante after this returns. Number 0 is the template and cannot be
// edited.
void editeTexte(int i) {
    SurfaceTrace* s = surfaceEtiquettes();
    QLabel* l = s ? s->etiquette(i) : nullptr;
    if (!l || i == 0) return;
    enEdition(l);
    if (QWidget* w = s->window())
        if (auto* b = w->findChild<QAbstractButton*>(QStringLiteral("cmdoption(1)"))) b->click();
}

QLabel* etiquetteTrace(int i) {
    // Labels numbered above the count are treated as absent, even if the surface still holds them
    // from an earlier drawing.
    if (i <= 0 || i > trace.nombreEtiquettes) return nullptr;
    SurfaceTrace* s = surfaceEtiquettes();
    return s ? s->etiquette(i) : nullptr;
}

double gaucheEtiquette(const QLabel* l) { return SurfaceTrace::gaucheEtiquette(l); }
double hautEtiquette(const QLabel* l) { return SurfaceTrace::hautEtiquette(l); }
