/*
 * Turns the stored settings of one relay into the segments and arcs of the superposed diagram.
 * construitCaracteristique finds the model's builder and gives it a ConstructionSup, whose
 * references write straight into the relay's shared tables. placeEtMesure then moves those entries
 * in place and records their extents, so it must run once per build: a second run would shift them
 * again.
 */
#include "superposition/constructeurs_sup.h"
#include "core/modeles.h"
#include "plot/elements.h"
#include "superposition/magasin.h"

#include <cmath>

namespace {

// Entries are numbered from 1, so index 0 is refused like one past the end.
void verifieIndice(int i) {
    if (i < 1 || i > tailleTablesSup) leveErreur(errIndice);
}

using Constructeur = void (*)(ConstructionSup&);

// Null means there is nothing to build; the caller must test it before calling.
Constructeur constructeur(int modele) {
    const ModeleRelais* m = modeleRelais(modele);
    return m ? m->construitSup : nullptr;
}

// Every entry back to a zero entry: both ends at the origin, colour 0.
void videTables(RelaisSup& r) {
    r.elements.fill(Segment{});
    r.arcs.fill(Cercle{});
    r.actifs.fill(false);
    r.nombreElements = 0;
    r.nombreArcs = 0;
}

// Reflection through the origin comes before the move, and the order matters. With both, the point
// (2, 10) and a line of (3, 30) give (-2, -10), then (1, 20); moving first would give (-5, -40).
void deplace(Complexe& z, bool reflechit, bool translate, double dr, double dx) {
    if (reflechit) {
        z.re = -z.re;
        z.im = -z.im;
    }
    if (translate) {
        z.re = verifie(z.re + dr);
        z.im = verifie(z.im + dx);
    }
}

struct Etendue {
    double rMin, rMax, xMax, xMin;
    void prend(double r, double x) {
        if (r < rMin) rMin = r;
        if (r > rMax) rMax = r;
        if (x > xMax) xMax = x;
        if (x < xMin) xMin = x;
    }
};

}  // namespace

Complexe pointSup(double r, double x) {
    Complexe z;
    cplxRect(z, verifie(r), verifie(x));
    return z;
}

ConstructionSup::ConstructionSup(int slot) : k(emplacement(slot)), relais(relaisSup(slot)), copies(copie(slot)) {}

void ConstructionSup::restaure() { restaureEmplacement(k); }

Segment& ConstructionSup::element(int i) {
    verifieIndice(i);
    return relais.elements[size_t(i)];
}

Cercle& ConstructionSup::arcTable(int i) {
    verifieIndice(i);
    return relais.arcs[size_t(i)];
}

bool& ConstructionSup::actif(int i) {
    verifieIndice(i);
    return relais.actifs[size_t(i)];
}

void ConstructionSup::segment(int i, const Complexe& p, const Complexe& q, int32_t couleur, int16_t style) {
    remplitSegment(element(i), p, q, couleur, style, 1);
}

void ConstructionSup::arc(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin,
                          int32_t couleur, int16_t style) {
    remplitCercle(arcTable(i), centre, debut, fin, couleur, style, 1);
}

void ConstructionSup::quadrilatere(int e, double h, double haut, double bas, double t, int32_t couleur) {
    // Height x shifts a side by x / t. For h = 10, haut = 20, bas = 5 and t = 2 the corners are
    // (7.5, -5), (20, 20), (0, 20) and (-12.5, -5).
    const Complexe c1 = pointSup(h - divise(bas, t), -bas);
    const Complexe c2 = pointSup(h + divise(haut, t), haut);
    const Complexe c3 = pointSup(-h + divise(haut, t), haut);
    const Complexe c4 = pointSup(-h - divise(bas, t), -bas);
    segment(e, c1, c2, couleur);
    segment(e + 1, c3, c2, couleur);
    segment(e + 2, c3, c4, couleur);
    segment(e + 3, c1, c4, couleur);
}

void ConstructionSup::ligneZone(int i, double h, double x, double t, int32_t couleur) {
    // The same shift as the sides, so the ends meet them: with h = 10, t = 2 and x = -4 the line
    // runs from 8 to -12.
    segment(i, pointSup(h + divise(x, t), x), pointSup(-h + divise(x, t), x), couleur);
}

void placeEtMesure(int slot, int N, int M, int Mp) {
    const int k = emplacement(slot);
    RelaisSup& r = relaisSup(k);
    const CopiesEmplacement& autre = copie(k == 1 ? 2 : 1);
    const int16_t position = superpo.positionSup[size_t(k)];
    const bool reflechit = position == 2 || position == 4;
    const bool translate = position == 2 || position == 3;
    // Counts may be 0, unlike indices. They are checked before the first entry moves, so a bad
    // count leaves the tables untouched.
    for (int i : {N, M, Mp})
        if (i < 0 || i > tailleTablesSup) leveErreur(errIndice);

    for (int i = 1; i <= N; ++i) {
        Segment& s = r.elements[size_t(i)];
        deplace(s.origine, reflechit, translate, autre.rLigne, autre.xLigne);
        deplace(s.extremite, reflechit, translate, autre.rLigne, autre.xLigne);
    }
    for (int j = 1; j <= M; ++j) {
        Cercle& c = r.arcs[size_t(j)];
        deplace(c.centre, reflechit, translate, autre.rLigne, autre.xLigne);
        deplace(c.debut, reflechit, translate, autre.rLigne, autre.xLigne);
        deplace(c.fin, reflechit, translate, autre.rLigne, autre.xLigne);
    }

    const Complexe& o = r.elements[1].origine;
    // Starting from a real point and not from zeros keeps the origin out of the extents unless the
    // drawing reaches it.
    Etendue e{o.re, o.re, o.im, o.im};
    for (int i = 1; i <= N; ++i) {
        const Segment& s = r.elements[size_t(i)];
        e.prend(s.origine.re, s.origine.im);
        e.prend(s.extremite.re, s.extremite.im);
    }
    for (int j = 1; j <= Mp; ++j) {
        const Cercle& c = r.arcs[size_t(j)];
        const double dx = c.centre.im - c.debut.im, dr = c.centre.re - c.debut.re;
        // Moving and reflecting keep the radius, so it can be taken from the placed points: centre
        // (0, 0) and start (3, 4) give 5, and bounds of -5 to 5 on both axes.
        const double rayon = racine(std::fabs(verifie(dx * dx + dr * dr)));
        if (c.centre.re - rayon < e.rMin) e.rMin = c.centre.re - rayon;
        if (c.centre.re + rayon > e.rMax) e.rMax = c.centre.re + rayon;
        if (c.centre.im + rayon > e.xMax) e.xMax = c.centre.im + rayon;
        if (c.centre.im - rayon < e.xMin) e.xMin = c.centre.im - rayon;
    }
    // Stored only after both loops, so a radius that fails leaves all four earlier extents in
    // place.
    r.rMin = e.rMin;
    r.rMax = e.rMax;
    r.xMax = e.xMax;
    r.xMin = e.xMin;
}

void construitCaracteristique() {
    piegeSup([] {
        const int k = emplacement(superpo.emplacementCourant);
        const Constructeur f = constructeur(superpo.modeleSup[size_t(k)]);
        if (!f) return;
        // Every build starts from empty tables: entries a model leaves
        // unwritten are zero entries, never what an earlier build left.
        videTables(relaisSup(k));
        ConstructionSup c(k);
        f(c);
        // The counts are read after the builder returns because it sets them; left at 0, they
        // would place nothing.
        placeEtMesure(k, c.N, c.M, c.Mp);
    });
}
