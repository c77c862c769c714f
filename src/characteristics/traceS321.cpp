// S321-5 characteristic. The three-phase views show the phase-to-phase
// circles through the origin (zones 1 and 2, the backward and the forward
// zone) and, with the out-of-step option, its two rectangles; the single-
// phase view shows the four phase-to-earth quadrilaterals, each closed on
// the origin side by a stretch of the directional line.
#include "characteristics/constructeurs.h"
#include "characteristics/figure_s321.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "relaycalc/reglages.h"

#include <cmath>

namespace {

void segmentNul(int i, int32_t couleur) {
    sauf([&] {
        const Complexe o{};
        ecritSegment(i, o, o, couleur, 0);
    });
}

void arcNul(int i, int32_t couleur) {
    sauf([&] {
        const Complexe o{};
        ecritArc(i, o, o, o, couleur, 0);
    });
}

// Circle of diameter `portee` from the origin along angle a.
void cercleZone(int i, double portee, double a, int32_t couleur) {
    sauf([&] {
        const Complexe point = figureS321::bordCercle(portee, a);
        ecritArc(i, figureS321::centreCercle(portee, a), point, point, couleur, 0);
    });
}

// Rectangle of an out-of-step zone in entries e..e+3: right r, left -l,
// top x, bottom -b.
void rectangle(int e, double r, double l, double x, double b, int32_t couleur) {
    for (int i = 0; i < 4; ++i)
        sauf([&] {
            const int* c = figureS321::cotesRectangle[i];
            ecritSegment(e + i, figureS321::coinRectangle(c[0], r, l, x, b),
                         figureS321::coinRectangle(c[1], r, l, x, b), couleur, 0);
        });
}

// Quadrilateral of zone n (1..4) in entries 9 + 4 (n - 1) .. 12 + 4 (n - 1).
void quadrilatere(int n, double r, double x, double phi, int32_t couleur, int32_t directionnel) {
    const int e = 9 + 4 * (n - 1);
    const double y = n == 3 ? -x : x;
    Complexe T, U, L, F;
    sauf([&] {
        T = figureS321::coinDroit(r, y, phi);
        U = figureS321::coinGauche(r, y, phi);
    });
    sauf([&] { L = figureS321::piedGauche(r, phi); });
    sauf([&] { F = figureS321::piedDroit(r, phi); });
    sauf([&] { ecritSegment(e, T, U, couleur, 0); });
    sauf([&] { ecritSegment(e + 1, L, U, couleur, 0); });
    sauf([&] { ecritSegment(e + 2, L, F, directionnel, 0); });
    sauf([&] { ecritSegment(e + 3, T, F, couleur, 0); });
}

}  // namespace

void traceS321() {
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;

    sauf([] { distingueCouleurs(); });
    const double phi = n.argLigne;

    if (n.casTransit == 1) {
        const double kr = r.S321_coefR;
        const double resistances[] = {r.REL100_r1_ht, r.REL100_r2_ht, r.REL100_r3_ht, r.REL100_r4_ht};
        const double reactances[] = {r.PDS_X1_HT, r.PDS_X2_HT, r.PDS_X3_HT, r.PDS_X4_HT};
        for (int z = 1; z <= 4; ++z)
            sauf([&] {
                quadrilatere(z, verifie(kr * resistances[z - 1]), reactances[z - 1], phi,
                             z <= 2 ? o.couleurZones : o.couleurMonophase, o.couleurDirectionnel);
            });
        for (int i = 1; i <= 4; ++i) arcNul(i, o.couleurMonophase);
        for (int i = 1; i <= 8; ++i) segmentNul(i, o.couleurAntipompage);
    } else {
        cercleZone(1, r.S321_z1_bt, phi, o.couleurZones);
        cercleZone(2, r.RAZOA_z2_ht, phi, o.couleurZones);
        cercleZone(3, r.S321_z3_bt, phi + PI, o.couleurTriphase);
        cercleZone(4, r.S321_z4_bt, phi, o.couleurTriphase);
        for (int i = 9; i <= 24; ++i) segmentNul(i, o.couleurAntipompage);
        if (r.PD3A_Pompage) {
            rectangle(1, r.S321_r1r6_bt, r.S321_r1l6_bt, r.S321_x1t6_bt, r.S321_x1b6_bt, o.couleurAntipompage);
            rectangle(5, r.S321_r1r5_bt, r.S321_r1l5_bt, r.S321_x1t5_bt, r.S321_x1b5_bt, o.couleurAntipompage);
        } else {
            for (int i = 1; i <= 8; ++i) segmentNul(i, o.couleurAntipompage);
        }
    }

    passeArcs(1, 4);
    passeSegments(1, 24);
}

namespace figureS321 {

Complexe centreCercle(double portee, double a) { return enPolaire(portee / 2, a); }
Complexe bordCercle(double portee, double a) { return enPolaire(portee, a); }

Complexe coinRectangle(int coin, double r, double l, double x, double b) {
    return enRect(coin == 0 || coin == 3 ? r : -l, coin <= 1 ? x : -b);
}

Complexe coinDroit(double rho, double y, double phi) { return enRect(rho + divise(y, std::tan(phi)), y); }
Complexe coinGauche(double rho, double y, double phi) { return enRect(-rho + divise(y, std::tan(phi)), y); }
Complexe piedGauche(double rho, double phi) { return enPolaire(rho * std::sin(phi), phi + PI / 2); }
Complexe piedDroit(double rho, double phi) { return enPolaire(rho * std::sin(phi), phi - PI / 2); }

}  // namespace figureS321
