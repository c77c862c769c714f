// RAZOA characteristic: the pick-up circle or modified lens of the load view
// (three-phase set on the axis θ + 30°, single-phase set on θ), the
// out-of-step band (two stadium shapes along 80°) and the three zones, each
// a half circle through the origin closed by dashed reactance and resistance
// limits.
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "network/donnees_reseau.h"
#include "relaycalc/calcul_razoa.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <cmath>

namespace {
// The module's origin points; an entry written from them is degenerate.
Complexe pointNul1, pointNul2, pointNul3;

// The pick-up of one loop: its scale and axis, the circle and the lens.
struct MiseEnRoute {
    double f = 0;
    double alpha = 0;
    double a = 0;
    double b = 0;
    Complexe centre, point;
    Complexe P1, P2, Cm, Cl, Cr, B;
};

// (x + j·y)·e^{jβ}
void tourne(Complexe& z, double x, double y, double beta) {
    cplxRect(z, verifie(x * std::cos(beta) - y * std::sin(beta)), verifie(x * std::sin(beta) + y * std::cos(beta)));
}

// Each quantity is a step of its own: a failing one leaves its value (0 or
// the origin) and the figure goes on.
void calculeFigure(MiseEnRoute& p, double zf, double zr, bool cercle, bool lentille) {
    sauf([&] { p.a = verifie(p.f * zf); });
    sauf([&] { p.b = verifie(p.f * zr); });
    if (cercle) {
        sauf([&] { cplxPolaire(p.centre, (p.a - p.b) / 2, p.alpha); });
        sauf([&] { cplxPolaire(p.point, p.a, p.alpha); });
    }
    if (!lentille) return;
    const double S = zf + zr, delta = zf - zr;
    const double N = 5 * zf * zf + 12 * zf * zr + 9 * zr * zr;
    double u = 0, v = 0;
    sauf([&] { u = verifie(divise(S * p.a * (3 * zr + zf), N)); });
    sauf([&] { v = verifie(divise(2 * p.a * (zf * zf + 3 * zf * zr + 3 * zr * zr), N)); });
    const double beta = p.alpha - degVersRad(90);
    sauf([&] { tourne(p.P1, u, v, beta); });
    sauf([&] { tourne(p.P2, -u, v, beta); });
    sauf([&] { cplxPolaire(p.Cm, 2 * p.a / 3, p.alpha); });
    sauf([&] { tourne(p.Cl, p.f / 2 * delta, -p.f / 2 * S, p.alpha); });
    sauf([&] { tourne(p.Cr, p.f / 2 * delta, p.f / 2 * S, p.alpha); });
    sauf([&] { cplxPolaire(p.B, -p.b, p.alpha); });
}

void arc(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur) {
    sauf([&] { ecritArc(i, centre, debut, fin, couleur, 0); });
}
void arcNul(int i, int32_t couleur) { arc(i, pointNul1, pointNul2, pointNul3, couleur); }
void segment(int i, const Complexe& p, const Complexe& q, int32_t couleur, int16_t style) {
    sauf([&] { ecritSegment(i, p, q, couleur, style); });
}

void lentille(int premier, const MiseEnRoute& p, int32_t couleur) {
    arc(premier, p.Cm, p.P1, p.P2, couleur);
    arc(premier + 1, p.Cl, p.P2, p.B, couleur);
    arc(premier + 2, p.Cr, p.B, p.P1, couleur);
}
}  // namespace

void traceRAZOA() {
    EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;

    sauf([] { distingueCouleurs(); });

    // The primary values as the window and the report have them.
    razoa::primaires();
    cplxRect(pointNul1, 0, 0);
    cplxRect(pointNul2, 0, 0);
    cplxRect(pointNul3, 0, 0);

    const bool monophase = n.casTransit == 1;
    const double zf = r.RAZOA_Zf_HT, zr = r.RAZOA_Zr_HT;
    MiseEnRoute tri, mono;
    sauf([&] { tri.f = 2 / std::sqrt(3.0); });
    sauf([&] { tri.alpha = degVersRad(r.PD3A_teta + 30.0); });
    sauf([&] { mono.f = verifie(2 * divise(n.coefReportMono, n.coefBoucle)); });
    sauf([&] { mono.alpha = degVersRad(r.PD3A_teta); });
    calculeFigure(tri, zf, zr, r.RAZOA_mrc, r.RAZOA_mrl);
    calculeFigure(mono, zf, zr, r.RAZOA_mrc, r.RAZOA_mrl);

    // Pick-up circle.
    if (r.RAZOA_mrc) {
        if (monophase)
            arcNul(1, o.couleurMonophase);
        else
            arc(1, tri.centre, tri.point, tri.point, o.couleurTriphase);
        if (monophase)
            arc(2, mono.centre, mono.point, mono.point, o.couleurMonophase);
        else
            arcNul(2, o.couleurMonophase);
    }
    // Modified lens.
    if (r.RAZOA_mrl) {
        if (monophase)
            for (int i = 3; i <= 5; ++i) arcNul(i, o.couleurTriphase);
        else
            lentille(3, tri, o.couleurTriphase);
        if (monophase)
            lentille(6, mono, o.couleurMonophase);
        else
            for (int i = 6; i <= 8; ++i) arcNul(i, o.couleurMonophase);
    }

    // Out-of-step band along 80°: inner sides at Z2 from the axis, outer at
    // 1.25 Z2; Z2 the width the device sets from the desired one, in primary
    // ohms as the window and the paper show it.
    if (r.PD3A_Pompage) {
        double z2 = 0;
        sauf([&] {
            z2 = verifie(commeAffiche(razoa::largeurReglee(r.RAZOA_z2_bt, n.courantSecondaire), 2) *
                         n.rapportImpedance);
        });
        double w = 0;
        sauf([&] { w = verifie(z2 * std::sqrt(2.0)); });
        Complexe Cn, Cs, I[4], O[4];
        sauf([&] { cplxPolaire(Cn, z2, degVersRad(80)); });
        sauf([&] { cplxPolaire(Cs, z2, degVersRad(-100)); });
        const double angles[4] = {35, -55, 125, -145};
        for (int i = 0; i < 4; ++i) {
            sauf([&] { cplxPolaire(I[i], w, degVersRad(angles[i])); });
            sauf([&] { cplxPolaire(O[i], 1.25 * w, degVersRad(angles[i])); });
        }
        arc(9, Cn, I[0], I[2], o.couleurAntipompage);
        arc(10, Cs, I[3], I[1], o.couleurAntipompage);
        arc(11, Cn, O[0], O[2], o.couleurAntipompage);
        arc(12, Cs, O[3], O[1], o.couleurAntipompage);
        segment(1, I[0], I[1], o.couleurAntipompage, 0);
        segment(2, I[2], I[3], o.couleurAntipompage, 0);
        segment(3, O[0], O[1], o.couleurAntipompage, 0);
        segment(4, O[2], O[3], o.couleurAntipompage, 0);
    } else {
        for (int i = 1; i <= 4; ++i) {
            segment(i, pointNul1, pointNul2, o.couleurAntipompage, 0);
            arcNul(i + 8, o.couleurAntipompage);
        }
    }

    // Zones: the half circle on the diameter from (0, Xn) to (Rn, 0), closed
    // by the reactance and resistance limits.
    const double X[] = {0, r.PD3A_X1Reg_HT, r.PD3A_X2Reg_HT, r.PD3A_X3reg_HT};
    const double Rz[] = {0, r.RAZOA_R1reg_HT, r.RAZOA_R2reg_HT, r.RAZOA_R3reg_HT};
    for (int z = 1; z <= 3; ++z) {
        Complexe centre, haut, droite, coin;
        sauf([&] { cplxRect(centre, Rz[z] / 2, X[z] / 2); });
        sauf([&] { cplxRect(haut, 0, X[z]); });
        sauf([&] { cplxRect(droite, Rz[z], 0); });
        sauf([&] { cplxRect(coin, Rz[z], X[z]); });
        arc(12 + z, centre, haut, droite, o.couleurZones);
        segment(2 * z + 3, haut, coin, o.couleurZones, 1);
        segment(2 * z + 4, droite, coin, o.couleurZones, 1);
    }

    OptionsPasse arcs;
    arcs.offerte = [&r](int i) { return (i <= 2 && r.RAZOA_mrc) || (i >= 3 && i <= 8 && r.RAZOA_mrl) || i >= 9; };
    passeArcs(1, 15, arcs);
    passeSegments(1, 10);
}
