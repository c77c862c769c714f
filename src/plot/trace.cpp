#include "plot/trace.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "plot/axes.h"
#include "plot/contenu_reseau.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "core/principale.h"
#include "plot/surface.h"
#include "core/etat_impression.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {
QPointer<SurfaceTrace>& surfaceSuperposition() {
    static QPointer<SurfaceTrace> s;
    return s;
}

SurfaceTrace* image() { return trace.imageTrace; }

// The picture whose labels a redraw clears; none is loaded for it.
SurfaceTrace* surfaceDesListes();

void traceAxesCourants() {
    if (core.modeSuperposition)
        traceAxesSuperpose();
    else
        traceAxes();
}
}  // namespace

void inscritSurfaceSuperposition(SurfaceTrace* s) { surfaceSuperposition() = s; }

SurfaceTrace* surfaceFenetre() {
    if (core.modeSuperposition) return surfaceSuperposition().data();
    return chargePrincipale()->imgCaractéristique;
}

SurfaceTrace* surfaceEtiquettes() {
    if (trace.imageTrace) return trace.imageTrace;
    return surfaceFenetre();
}

void appliqueFenetre() {
    if (core.fenetreInitialisee) return;
    core.fenetreInitialisee = true;
    trace.imageTrace = surfaceFenetre();
    if (SurfaceTrace* s = image()) {
        const VueReglage v = vueEnFront();
        s->setScaleLeft(float(v.gauche));
        s->setScaleWidth(float(v.largeur));
        s->setScaleTop(float(v.haut));
        s->setScaleHeight(float(v.hauteur));
        // A setting taken up again is seen whole, as at its OK: the first
        // characteristic drawn in the stored window widens it where it runs
        // past.
        if (!core.modeSuperposition) retientVueProposee();
    }
    laisseEvenements();
}

void initTrace() {
    if (!core.traceInitialise) {
        core.traceInitialise = true;
        appliqueFenetre();
        impression.uniteImpression = 1.0;
    }
    if (SurfaceTrace* s = image()) s->efface();
    videListes();
}

// The rubber's pointer: a small hollow square.
static QCursor pointeurCarre() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::white);
    p.drawRect(3, 3, 9, 9);
    p.setPen(Qt::black);
    p.drawRect(4, 4, 7, 7);
    p.end();
    return QCursor(pm, 8, 8);
}

void ajustePointeur() {
    SurfaceTrace* s = image();
    if (!s) return;
    if (trace.zoomCadre)
        s->setCursor(Qt::CrossCursor);
    else if (trace.outilDessin == 0)
        s->setCursor(Qt::ArrowCursor);
    else if (trace.outilDessin == 1)
        s->setCursor(Qt::IBeamCursor);
    else if (trace.outilDessin == 3)
        s->setCursor(pointeurCarre());
    else
        s->setCursor(Qt::CrossCursor);
}

void traceCadreSouris(float x, float y, int couleur) {
    SurfaceTrace* s = image();
    if (!s) return;
    float dx = std::fabs(trace.ancreX - x);
    float dy = std::fabs(trace.ancreY - y);
    if (trace.zoomCadre) {
        if (dx <= dy)
            dx = dy;
        else
            dy = dx;
    }
    const float gauche = trace.ancreX - dx, bas = trace.ancreY - dy;
    const float droite = gauche + 2 * dx, haut = bas + 2 * dy;
    s->contour({QPointF(gauche, bas), QPointF(droite, bas), QPointF(droite, haut), QPointF(gauche, haut)}, couleur);
}

// Without a picture the page transforms use the default window.
static void echelle(double& gauche, double& haut, double& largeur) {
    gauche = -20;
    haut = 20;
    largeur = 40;
    if (SurfaceTrace* s = image()) {
        gauche = s->scaleLeft();
        haut = s->scaleTop();
        largeur = s->scaleWidth();
    }
}

double mesureEchelle() {
    double g, h, l;
    echelle(g, h, l);
    return divise(impression.cadreDessin[2], l);
}

double mondeVersPageX(double x) {
    double g, h, l;
    echelle(g, h, l);
    return (x - g) * mesureEchelle() + impression.cadreDessin[0];
}

double mondeVersPageY(double y) {
    double g, h, l;
    echelle(g, h, l);
    return (h - y) * mesureEchelle() + impression.cadreDessin[1];
}

double pageVersMondeX(double x) {
    double g, h, l;
    echelle(g, h, l);
    return divise(x - impression.cadreDessin[0], mesureEchelle()) + g;
}

double pageVersMondeY(double y) {
    double g, h, l;
    echelle(g, h, l);
    return h - divise(y - impression.cadreDessin[1], mesureEchelle());
}

double mondeVersEcranX(double x) { return x; }
double mondeVersEcranY(double y) { return y; }

void zoomIdeal() {
    double m = reseau.pointsNevralgiques[1].module;
    if (m > 200) m = 200;
    // A load area of zero size leaves the window as it is.
    if (SurfaceTrace* s = image(); s && m > 0 && std::isfinite(m)) {
        s->setScaleLeft(float(-1.5 * m));
        s->setScaleTop(float(1.5 * m));
        s->setScaleHeight(float(-3 * m));
        s->setScaleWidth(float(3 * m));
    }
    traceAxesCourants();
}

void recadreCarre(double h) {
    if (h > 1000) h = 1000;
    if (trace.imageTrace) trace.imageTrace->echelle(-h, h, h, -h);
}

void zoomAvant() {
    if (SurfaceTrace* s = image()) {
        const float w = std::fabs(s->scaleWidth()), h = std::fabs(s->scaleHeight());
        s->echelle(-w / 4, h / 4, w / 4, -h / 4);
    }
    traceAxesCourants();
}

void zoomArriere() {
    if (SurfaceTrace* s = image()) {
        const float w = std::fabs(s->scaleWidth()), h = std::fabs(s->scaleHeight());
        s->echelle(-w, h, w, -h);
    }
    traceAxesCourants();
}

void zoomPersonnalise(const float& x, const float& y) {
    float dx = std::fabs(trace.ancreX - x);
    float dy = std::fabs(trace.ancreY - y);
    if (dx <= dy)
        dx = dy;
    else
        dy = dx;
    const float d = dx;
    const float gauche = trace.ancreX - d, bas = trace.ancreY - d;
    const float droite = 2 * d + gauche, haut = 2 * d + bas;
    if (SurfaceTrace* s = image()) s->echelle(gauche, haut, droite, bas);
    retrace();
}

void retrace() {
    try {
        traceTout();
    } catch (...) {
    }
}

void retraceGardantErreur() {
    const int16_t erreur = core.numeroErreur;
    const QString etape = core.etapeErreur, cause = core.causeErreur;
    retrace();
    if (erreur == 0) return;
    core.numeroErreur = erreur;
    core.etapeErreur = etape;
    core.causeErreur = cause;
}

namespace {
// Full redraws under way: each ends by hiding the labels it did not make
// again, so their clearing needs no later pass to do it.
int tracesEnCours = 0;
}  // namespace

namespace {
// The common content, then the characteristic of a computed relay; true
// when the characteristic step was reached.
bool dessineTout() {
    traceReseau();
    trace.premierSegmentRelais = trace.nbSegments + 1;
    trace.premierCercleRelais = trace.nbCercles + 1;
    if (!reglagesEntiers() || core.protectionInconnue) return false;
    if (const ModeleRelais* m = modeleRelais(selection.typeProtection)) m->construit();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    trace.traceFait = true;
    return true;
}

// The view a proposal set, widened once to the characteristic drawn in it.
bool elargitVueProposee() {
    VueProposee& v = trace.vueProposee;
    if (!v.active) return false;
    v.active = false;
    const SurfaceTrace* s = image();
    if (!s || s->scaleLeft() != v.gauche || s->scaleTop() != v.haut || s->scaleWidth() != v.largeur ||
        s->scaleHeight() != v.hauteur)
        return false;
    return elargitVersCaracteristique();
}
}  // namespace

void traceTout() {
    struct Fin {
        Fin() { ++tracesEnCours; }
        ~Fin() {
            --tracesEnCours;
            masqueEtiquettesNonRefaites();
        }
    } fin;
    // A confirmed setting is drawn over the line it was computed on, as its
    // pages print it; the main window says so while the line differs, in the
    // sentence asked for the swap (asked once a redraw). A redraw made within
    // another (the main window loaded as it draws) draws over the line the
    // outer one chose; within a swap of a page, the sentence is asked of the
    // line put aside.
    std::optional<QString> phrase;
    {
        std::optional<LigneDuReglage> ligne;
        if (tracesEnCours == 1 && &ligneSaisie() == &reseau) {
            ligne.emplace(selection.typeProtection);
            phrase = ligne->assise().phrase();
        }
        if (dessineTout() && elargitVueProposee()) dessineTout();
    }
    // The window drawn is the view the selection's record keeps.
    if (const SurfaceTrace* s = image(); s && !core.modeSuperposition)
        retientFenetre(s->scaleLeft(), s->scaleWidth(), s->scaleTop(), s->scaleHeight());
    if (phrase)
        majReglageAnterieur(*phrase);
    else
        majReglageAnterieur();
}

void retientVueProposee() {
    VueProposee& v = trace.vueProposee;
    v.active = false;
    if (const SurfaceTrace* s = image()) v = {true, s->scaleLeft(), s->scaleTop(), s->scaleWidth(), s->scaleHeight()};
}

namespace {
SurfaceTrace* surfaceDesListes() {
    if (SurfaceTrace* s = trace.imageTrace) return s;
    return core.modeSuperposition ? surfaceSuperposition().data()
                                  : (principale() ? surfaceFenetre() : nullptr);
}
}  // namespace

void masqueEtiquettesNonRefaites() {
    if (SurfaceTrace* s = surfaceDesListes()) s->libereReserve();
}

void videListes() {
    SurfaceTrace* s = surfaceDesListes();
    // The labels are kept for the redraw that follows (see traceTout); a
    // redraw that does not end with masqueEtiquettesNonRefaites has its
    // leftovers hidden at the next pass of the event loop.
    if (s) {
        s->reserveEtiquettes();
        if (tracesEnCours == 0) s->libereReserveBientot();
    }
    trace.nombreEtiquettes = 0;
    trace.etiquetteCourante = 0;
    trace.listeCercles.assign(1, Cercle{});
    trace.nbCercles = 0;
    trace.listeSegments.assign(1, Segment{});
    trace.nbSegments = 0;
    trace.listePoints.assign(1, Complexe{});
    trace.nbPoints = 0;
}

namespace {
// Widens [a, b] to hold v.
void etend(double& a, double& b, double v) {
    a = std::min(a, v);
    b = std::max(b, v);
}
}  // namespace

bool etendueCaracteristique(double& gauche, double& haut, double& droite, double& bas) {
    constexpr double infini = std::numeric_limits<double>::infinity();
    double x0 = infini, x1 = -infini, y0 = infini, y1 = -infini;
    const auto point = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        etend(x0, x1, x);
        etend(y0, y1, y);
    };
    // The zones, the pick-up figures and the out-of-step band: not the
    // directional lines, whose length is no reach.
    const EtatOptions& o = options;
    const auto figure = [&](int32_t c) {
        return c != o.couleurDirectionnel &&
               (c == o.couleurZones || c == o.couleurTriphase || c == o.couleurMonophase || c == o.couleurAntipompage);
    };
    for (int32_t i = std::max(trace.premierSegmentRelais, 1); i <= trace.nbSegments && i < int32_t(trace.listeSegments.size()); ++i) {
        const Segment& s = trace.listeSegments[size_t(i)];
        if (!figure(s.couleur)) continue;
        point(s.origine.re, s.origine.im);
        point(s.extremite.re, s.extremite.im);
    }
    // An arc: its ends, and the points of its circle at 0, 90, 180 and 270
    // degrees that it runs through.
    for (int32_t i = std::max(trace.premierCercleRelais, 1); i <= trace.nbCercles && i < int32_t(trace.listeCercles.size()); ++i) {
        const Cercle& c = trace.listeCercles[size_t(i)];
        if (!figure(c.couleur)) continue;
        const GeometrieCercle g = geometrieCercle(c);
        const double cx = c.centre.re, cy = c.centre.im, r = g.rayon;
        point(cx + r * std::cos(g.debut), cy + r * std::sin(g.debut));
        point(cx + r * std::cos(g.fin), cy + r * std::sin(g.fin));
        double etendue = g.fin - g.debut;
        while (etendue <= 0) etendue += 2 * PI;
        for (int k = 0; k < 4; ++k) {
            const double a = k * PI / 2;
            double depuis = a - g.debut;
            while (depuis < 0) depuis += 2 * PI;
            while (depuis >= 2 * PI) depuis -= 2 * PI;
            if (g.complet || depuis <= etendue) point(cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    if (!(x0 <= x1 && y0 <= y1)) return false;
    gauche = x0;
    droite = x1;
    bas = y0;
    haut = y1;
    return true;
}

bool elargitVersCaracteristique() {
    SurfaceTrace* s = image();
    double g = 0, h = 0, d = 0, b = 0;
    if (!s || !etendueCaracteristique(g, h, d, b)) return false;
    const double fg = s->scaleLeft(), fh = s->scaleTop();
    const double fd = fg + s->scaleWidth(), fb = fh + s->scaleHeight();
    if (!(fd > fg && fh > fb)) return false;
    // A figure within the view, clear of its edges by a fiftieth of it, keeps
    // the view as the model's rule gave it.
    const double bord = 0.02 * std::max(fd - fg, fh - fb);
    if (g >= fg + bord && d <= fd - bord && b >= fb + bord && h <= fh - bord) return false;
    // Past it: a margin of a twentieth of the new view around the figure.
    const double marge = 0.05 * std::max({fd - fg, fh - fb, d - g, h - b});
    g -= marge;
    d += marge;
    b -= marge;
    h += marge;
    // The view and the figure, then as wide as high about their middle, as
    // the views the models' rules give. A figure that 2000 ohms across
    // cannot hold (settings far out of any line's scale) keeps the rule's
    // view, centred as the rule has it.
    double ug = std::min(g, fg), ud = std::max(d, fd), ub = std::min(b, fb), uh = std::max(h, fh);
    const double cote = std::max(ud - ug, uh - ub);
    if (cote > 2000) return false;
    const double cx = (ug + ud) / 2, cy = (ub + uh) / 2;
    ug = cx - cote / 2;
    uh = cy + cote / 2;
    return s->echelle(ug, uh, ug + cote, uh - cote);
}
