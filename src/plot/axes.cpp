#include "plot/axes.h"
#include "core/erreurs.h"
#include "plot/elements.h"
#include "plot/etiquettes.h"
#include "plot/surface.h"
#include "plot/trace.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

int16_t pasGraduationFenetre(double largeur, double hauteur, int16_t precedent) {
    const double e = std::fabs(hauteur) > std::fabs(largeur) ? largeur : hauteur;
    const double estimation = std::floor(std::fabs(e / 10) + 0.5);
    int16_t p = precedent;
    if (std::isfinite(estimation) && estimation <= std::numeric_limits<int16_t>::max()) p = int16_t(estimation);
    int m = 0;
    if (p < 2)
        m = 0;
    else if (p < 8)
        m = 5;
    else if (p < 60)
        m = 10;
    else if (p < 150)
        m = 25;
    else if (p < 600)
        m = 100;
    else if (p < 1500)
        m = 250;
    else
        m = 1000;
    int32_t pas = 1;
    if (m > 0) pas = int32_t(std::floor(double(p) / m + 0.5)) * m;
    if (pas > std::numeric_limits<int16_t>::max()) pas = p;
    if (pas == 0) pas = 1;
    return int16_t(pas);
}

double pasBorne(double pas, double borne) {
    borne = std::fabs(borne);
    if (!std::isfinite(borne) || pas <= 0 || borne / pas <= maxGraduations) return pas;
    const double minimum = borne / maxGraduations;
    double decade = std::pow(10.0, std::floor(std::log10(minimum)));
    for (;;) {
        for (double f : {1.0, 2.0, 5.0}) {
            if (f * decade >= minimum && f * decade > pas) return f * decade;
        }
        decade *= 10;
        if (!std::isfinite(decade)) return pas;
    }
}

namespace {

void axe(double x1, double y1, double x2, double y2, int32_t couleur) {
    Complexe a, b;
    cplxRect(a, x1, y1);
    cplxRect(b, x2, y2);
    ajouteSegment(a, b, couleur, 0, 1);
    traceSegment(trace.dernierSegment, false);
}

QLabel* derniere(int decalage = 0) { return etiquetteTrace(trace.nombreEtiquettes - decalage); }

// A caption kept from the last drawing has its size already.
void tailleEtiquette(QLabel* l, int points) {
    if (!l) return;
    QFont f = l->font();
    if (f.pointSize() != points) {
        f.setPointSize(points);
        l->setFont(f);
    }
    if (l->size() != l->sizeHint()) l->adjustSize();
}

// A number that would meet an axis caption is left out; one that reads on
// with a caption, level with it across the axis between them, too ("X" and
// the top number).
bool toucheLegende(const QRect& place, const std::vector<QLabel*>& legendes) {
    constexpr int marge = SurfaceTrace::ecartAxe + 3;
    return std::any_of(legendes.begin(), legendes.end(), [&](const QLabel* c) {
        if (!c) return false;
        const QRect g = c->geometry();
        if (place.intersects(g)) return true;
        // Level: half the number's height or more beside the caption.
        const int commun = std::min(place.bottom(), g.bottom()) - std::max(place.top(), g.top()) + 1;
        return commun * 2 >= place.height() && place.left() - marge <= g.right() && place.right() + marge >= g.left();
    });
}

// Pixels kept between two numbers of one axis.
constexpr int espaceNombres = 4;

void graduations(float borne, float pas, bool surR, int32_t couleur, const std::vector<QLabel*>& legendes,
                  const QFont& police) {
    // A run whose bound lies on the wrong side of 0 makes no tick.
    const float signe = pas < 0 ? -1.0f : 1.0f;
    if (borne * signe < 0) return;
    SurfaceTrace* s = trace.imageTrace;
    // The last number made on this run: one that would meet it (a number
    // pushed inside the plot at its edge, or numbers wider than their step)
    // is left out, so that each reads alone.
    QRect precedent;
    int n = 0;
    for (float t = 0; t * signe <= borne * signe && n <= maxGraduations + 1; t += pas, ++n) {
        if (surR)
            ajoutePoint(t, 0);
        else
            ajoutePoint(0, t);
        tracePoint(trace.dernierPoint, couleur, false);
        if (t == 0) continue;
        // Where the number would stand is known before it is made: a number
        // left out is never made, shown and hidden again at every redraw.
        // The number stands beside its axis, clear of the axis and the tick.
        const QString texte = texteValeur(double(t));
        const Ancrage a = surR ? Ancrage::sousAxeR : Ancrage::droiteAxeX;
        const double x = surR ? t : 0, y = surR ? 0 : t;
        const QRect prevu = s->rectAncre(s->tailleTexteEtiquette(texte, police), a, x, y);
        const auto voisin = [&](const QRect& r) {
            return !precedent.isNull() && r.adjusted(-espaceNombres, -1, espaceNombres, 1).intersects(precedent);
        };
        if (toucheLegende(prevu, legendes) || voisin(prevu)) continue;
        const int16_t avant = trace.nombreEtiquettes;
        ajouteLibelleAxe(texte, a, x, y);
        const QLabel* l = derniere();
        if (trace.nombreEtiquettes == avant || !l) continue;
        // A label whose font is not the one measured is checked where it stands.
        if (l->geometry() != prevu && (toucheLegende(l->geometry(), legendes) || voisin(l->geometry()))) {
            retireDerniereEtiquette();
            continue;
        }
        precedent = l->geometry();
    }
}

void axes(int k) {
    initTrace();
    SurfaceTrace* s = trace.imageTrace;
    if (!s) return;
    const int32_t avantPlan = s->couleurAvantPlan();
    const double gauche = s->scaleLeft(), haut = s->scaleTop();
    const double largeur = s->scaleWidth(), hauteur = s->scaleHeight();
    axe(gauche, 0, gauche + largeur, 0, avantPlan);
    axe(0, haut, 0, haut + hauteur, avantPlan);

    // Unit: the ohm sign and " P", top right.
    ajouteLibelleSymbole(QStringLiteral("Ω"));
    QLabel* ohm = derniere();
    tailleEtiquette(ohm, 9);
    ajouteLibelleSymbole(QStringLiteral(" P"));
    QLabel* p = derniere();
    tailleEtiquette(p, 10);
    if (p) s->placeEtiquette(p, gauche + largeur - s->largeurEtiquette(p) - 5, haut - 2);
    if (ohm && p) s->placeEtiquette(ohm, gaucheEtiquette(p) - s->largeurEtiquette(ohm), haut - 2);

    // Axis names.
    ajouteLibelleSymbole(QStringLiteral("R "));
    QLabel* r = derniere();
    if (r) {
        tailleEtiquette(r, 10);
        s->placeEtiquette(r, gauche + largeur - s->largeurEtiquette(r) - 2, -k * s->largeurTexte(QStringLiteral(" ")));
    }
    ajouteLibelleSymbole(QStringLiteral("X "));
    QLabel* x = derniere();
    if (x) {
        tailleEtiquette(x, 10);
        s->placeEtiquette(x, -s->largeurEtiquette(x), haut - 2);
    }

    // Ticks.
    trace.pasGraduation = pasGraduationFenetre(largeur, hauteur, trace.pasGraduation);
    const double borne = std::max({std::fabs(gauche), std::fabs(gauche + largeur), std::fabs(haut),
                                   std::fabs(haut + hauteur)});
    const float pas = float(pasBorne(trace.pasGraduation, borne));
    if (pas <= std::numeric_limits<int16_t>::max()) trace.pasGraduation = int16_t(pas);
    const std::vector<QLabel*> legendes{ohm, p, r, x};
    const QFont police = policeLibelle();
    graduations(float(gauche + largeur), pas, true, avantPlan, legendes, police);
    graduations(float(gauche), -pas, true, avantPlan, legendes, police);
    graduations(float(haut + hauteur), -pas, false, avantPlan, legendes, police);
    graduations(float(haut), pas, false, avantPlan, legendes, police);
}

}  // namespace

void traceAxes() { axes(2); }
void traceAxesSuperpose() { axes(1); }
