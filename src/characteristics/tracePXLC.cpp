// PXLC characteristic: the pick-up circle of the view (centred on the X axis
// in the single-phase view, its axis at 60° in the three-phase views), the
// out-of-step circle around the three-phase one, two zone lines bounded by
// the pick-up circle, the directional line, and the PSEL 3002 quadrilateral
// of a 5 A relay that uses it.
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "relaycalc/reglages.h"

#include <cmath>

namespace {
// The PSEL 3002 corners last from one build to the next.
std::array<Complexe, 4> coinsPSEL{};

void arcNul(int i, int32_t couleur) {
    sauf([&] {
        const Complexe o{};
        ecritArc(i, o, o, o, couleur, 0);
    });
}

// A whole circle through one point.
void cercle(int i, const Complexe& centre, const Complexe& point, int32_t couleur) {
    sauf([&] { ecritArc(i, centre, point, point, couleur, 0); });
}
}  // namespace

void tracePXLC() {
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;

    sauf([] { distingueCouleurs(); });

    const double phi = n.argLigne;
    const int16_t vue = n.casTransit;
    const bool monophase = vue == 1;
    const double rac3 = std::sqrt(3.0);
    const double x4 = r.PD3A_X4Reg_HT, x5 = r.PXLC_X5Reg_HT;

    double m = 0, zc = 0;
    sauf([&] { m = divise(4, (4 - n.coefReportMono) * n.coefBoucle); });
    sauf([&] { zc = divise(1000 * n.tensionSimpleMin, n.coefBoucle * n.transitCourant); });

    Complexe C, M;
    sauf([&] { cplxRect(C, verifie((x4 - x5) / (2 * rac3)), verifie((x4 - x5) / 2)); });
    sauf([&] { cplxRect(M, 0, verifie((x4 - x5) * m)); });
    double r3 = 0, r1 = 0;
    sauf([&] { r3 = verifie((x4 + x5) / rac3); });
    sauf([&] { r1 = verifie((x4 + x5) * m); });

    // Directional line, perpendicular to the line impedance.
    sauf([&] {
        Complexe p, q;
        sauf([&] { cplxRect(p, verifie(zc * std::cos(phi + PI / 2)), verifie(zc * std::sin(phi + PI / 2))); });
        sauf([&] { cplxRect(q, verifie(zc * std::cos(phi - PI / 2)), verifie(zc * std::sin(phi - PI / 2))); });
        ecritSegment(3, p, q, o.couleurDirectionnel, 1);
    });

    // Single-phase pick-up circle.
    if (monophase) {
        Complexe p;
        sauf([&] { cplxRect(p, 0, verifie(2 * x4 * m)); });
        cercle(1, M, p, o.couleurMonophase);
    } else {
        arcNul(1, o.couleurMonophase);
    }

    // Three-phase pick-up circle, its diameter on the 60° axis.
    if (!monophase) {
        Complexe p;
        sauf([&] { cplxPolaire(p, verifie(2 * x4 / rac3), PI / 3); });
        cercle(2, C, p, o.couleurTriphase);
    } else {
        arcNul(2, o.couleurTriphase);
    }

    // Out-of-step circle, concentric with the three-phase one.
    if (r.PDS_delta > 0 && !monophase) {
        Complexe p;
        sauf([&] { cplxPolaire(p, verifie(r.PXLC_porteePompageAval), phi); });
        cercle(4, C, p, o.couleurAntipompage);
    } else {
        arcNul(4, o.couleurAntipompage);
    }

    // Zone lines: chords of the view's pick-up circle at the zone reactance.
    const Complexe& centre = monophase ? M : C;
    const double rayon = monophase ? r1 : r3;
    const double zones[] = {0, r.PD3A_X1Reg_HT, r.PD3A_X2Reg_HT};
    for (int k = 1; k <= 2; ++k) {
        sauf([&] {
            const double x = zones[k];
            const double h = std::sqrt(std::fabs(verifie(rayon * rayon - (x - centre.im) * (x - centre.im))));
            Complexe p, q;
            sauf([&] { cplxRect(p, centre.re + h, x); });
            sauf([&] { cplxRect(q, centre.re - h, x); });
            ecritSegment(k, p, q, o.couleurZones, 2);
        });
    }

    OptionsPasse arcs;
    arcs.offerte = [](int i) { return i != 3; };
    passeArcs(1, 4, arcs);
    passeSegments(1, 3);

    // PSEL 3002: drawn last, whatever the display switches.
    if (!monophase && n.courantSecondaire == 5 && r.PXLC_psel) {
        double t = 0;
        sauf([&] { t = verifie(std::tan(degVersRad(r.PXLC_pseltetareg))); });
        const double rho = n.rapportImpedance;
        const double xf = r.PXLC_pselxavalregbt * rho, xb = r.PXLC_pselxamontregbt * rho;
        const double rp = r.PXLC_pselrreght;
        Complexe* Q = coinsPSEL.data();
        sauf([&] { cplxRect(Q[0], verifie(divise(xf, t) + rp), verifie(xf)); });
        sauf([&] { cplxRect(Q[1], verifie(rp - divise(xb, t)), verifie(-xb)); });
        sauf([&] { cplxRect(Q[2], verifie(-rp + divise(xf, t)), verifie(xf)); });
        sauf([&] { cplxRect(Q[3], verifie(-rp - divise(xb, t)), verifie(-xb)); });
        const int cotes[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
        for (int i = 0; i < 4; ++i)
            sauf([&] { ecritSegment(4 + i, Q[cotes[i][0]], Q[cotes[i][1]], o.couleurDirectionnel, 0); });
        passeSegments(4, 7, {TestClasses::aucun, {}});
    }
}
