// PXLP characteristic: the start-up lens (two arcs through the forward and
// backward reach points on the axis at θ), the wider out-of-step lens around
// it, three zone lines bounded by the lens and the directional line.
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "relaycalc/calcul_pxlp.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <cmath>

namespace {
void arcNul(int i, int32_t couleur) {
    // With centre, start and end at the origin the arc has no extent, yet the entry still carries
    // a class colour.
    sauf([&] {
        const Complexe o{};
        ecritArc(i, o, o, o, couleur, 0);
    });
}

// The two arcs of a lens through forward point F and backward point B, the
// centres at distance d in the directions 2θ - argPlus and argPlus.
void lentille(int premier, const Complexe& F, const Complexe& B, double d, double teta, double argPlus,
              int32_t couleur) {
    sauf([&] {
        Complexe c;
        // 2θ - argPlus mirrors argPlus across the axis at θ: with θ = 60° and argPlus = 150° the
        // centres lie at -30° and 150°, both seen from the origin and not from the middle of the
        // lens.
        cplxPolaire(c, verifie(d), verifie(2 * teta - argPlus));
        ecritArc(premier, c, F, B, couleur, 0);
    });
    sauf([&] {
        Complexe c;
        cplxPolaire(c, verifie(d), verifie(argPlus));
        ecritArc(premier + 1, c, B, F, couleur, 0);
    });
}
}  // namespace

void tracePXLP() {
    EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;

    // Written before the class colours are made distinct.
    arcNul(3, o.couleurAntipompage);
    arcNul(4, o.couleurAntipompage);

    const double rho = n.rapportImpedance;
    // The primary reaches are refreshed before x4 and the zone lines read them; one that fails
    // keeps its earlier value.
    sauf([&] { r.PD3A_X1Reg_HT = primaireAffiche(r.PD3A_X1reg_BT, rho); });
    sauf([&] { r.PD3A_X2Reg_HT = primaireAffiche(r.PD3A_X2reg_BT, rho); });
    sauf([&] { r.PD3A_X3reg_HT = primaireAffiche(r.PD3A_X3reg_BT, rho); });
    sauf([&] { r.PD3A_X4Reg_HT = primaireAffiche(r.PD3A_X4reg_BT, rho); });
    sauf([&] { r.PXLC_X5Reg_HT = primaireAffiche(r.PXLC_X5reg_BT, rho); });

    sauf([] { distingueCouleurs(); });

    // Directional line, perpendicular to the line impedance.
    sauf([&] {
        const double zc = divise(1000 * n.tensionSimpleMin, n.coefBoucle * n.transitCourant);
        const double phi = n.argLigne;
        Complexe p, q;
        sauf([&] { cplxRect(p, verifie(zc * std::cos(phi + PI / 2)), verifie(zc * std::sin(phi + PI / 2))); });
        sauf([&] { cplxRect(q, verifie(zc * std::cos(phi - PI / 2)), verifie(zc * std::sin(phi - PI / 2))); });
        ecritSegment(4, p, q, o.couleurDirectionnel, 1);
    });

    const double teta = r.PXLP_tetaRad;
    const double k5 = r.PXLC_pk5;
    const double x4 = r.PD3A_X4Reg_HT;
    double beta = 0, sinBeta = 0;
    sauf([&] {
        beta = degVersRad(r.PXLP_angleAB);
        sinBeta = std::sin(beta);
    });

    // Start-up lens.
    double z4 = 0, z5 = 0;
    // Length along the axis at θ whose reactance is X4: with X4 = 10 and θ = 30°, z4 is 20, and k5
    // = 0.5 puts the backward point 10 behind the origin.
    sauf([&] { z4 = divise(x4, std::sin(teta)); });
    sauf([&] { z5 = verifie(k5 * z4); });
    sauf([&] {
        Complexe F, B;
        sauf([&] { cplxPolaire(F, z4, teta); });
        sauf([&] { cplxPolaire(B, z5, verifie(teta + PI)); });
        double d = 0;
        sauf([&] { d = pxlp::distanceCentre(k5, z4, sinBeta); });
        lentille(1, F, B, d, teta, r.PXLP_argCentrePlus, o.couleurTriphase);
    });

    // Out-of-step lens.
    if (r.PD3A_Pompage) {
        const double delta = r.PDS_delta, kp = r.PXLP_kPompage;
        double zf = 0, zb = 0;
        // Here delta is a fraction of X4 and lengthens both reaches equally: with the same numbers
        // and delta = 0.2, zf is 24 and zb is 14. Both are also kept in the settings.
        sauf([&] { zf = r.PXLP_porteePompageAval = divise((1 + delta) * x4, std::sin(teta)); });
        sauf([&] { zb = r.PXLP_porteePompageAmont = divise((k5 + delta) * x4, std::sin(teta)); });
        Complexe F, B;
        sauf([&] { cplxRect(F, verifie(zf * std::cos(teta)), verifie(zf * std::sin(teta))); });
        sauf([&] { cplxRect(B, verifie(-zb * std::cos(teta)), verifie(-zb * std::sin(teta))); });
        double d = 0;
        sauf([&] { d = pxlp::distanceCentre(kp, zf, sinBeta); });
        lentille(5, F, B, d, teta, r.PXLP_argCentrePlusPompage, o.couleurAntipompage);
    } else {
        // Without this reset the pass would meet the lens of an earlier build.
        arcNul(5, o.couleurAntipompage);
        arcNul(6, o.couleurAntipompage);
    }

    // Zone lines, bounded by the circles of the lens written with a/b.
    Complexe cr, cl;
    double rayon = 0;
    sauf([&] {
        const double ab = r.PXLP_ab;
        const double c = (z4 + z5) / 2;
        // h is the distance of each centre from the middle of FB. As rayon² - h² = c², both
        // circles pass through F and B: c = 15 and ab = 0.5 give h = 11.25 and rayon = 18.75. An
        // ab of 0 fails the step and leaves the centres and radius at 0.
        const double h = divise(c * (1 - ab * ab), 2 * ab);
        rayon = divise(c * (1 + ab * ab), 2 * ab);
        Complexe N, u;
        cplxPolaire(N, (z4 - z5) / 2, teta);
        cplxPolaire(u, h, teta - PI / 2);
        cr = N;
        cplxAjoute(cr, u);
        cplxPolaire(u, h, teta + PI / 2);
        cl = N;
        cplxAjoute(cl, u);
    });
    const double xn[4] = {0, r.PD3A_X1Reg_HT, r.PD3A_X2Reg_HT, r.PD3A_X3reg_HT};
    double gauche[4] = {0, 0, 0, 0}, droite[4] = {0, 0, 0, 0};
    for (int k = 1; k <= 3; ++k)
        sauf([&] {
            // The left edge lies on the circle centred to the right, hence cr minus the root;
            // droite mirrors it with cl. The fabs keeps the root real when the line misses the
            // circle. From X4 upwards the line simply spans -x to x.
            gauche[k] = xn[k] < x4 ? verifie(cr.re - std::sqrt(std::fabs(verifie(carre(rayon) - carre(xn[k] - cr.im)))))
                                   : -xn[k];
        });
    for (int k = 1; k <= 3; ++k)
        sauf([&] {
            // With θ = 90°, z4 = 20, z5 = 10 and ab = 0.5, cl is (-11.25, 5), so a line at 5 ends
            // at -11.25 + 18.75 = 7.5.
            droite[k] = xn[k] < x4 ? verifie(cl.re + std::sqrt(std::fabs(verifie(carre(rayon) - carre(xn[k] - cl.im)))))
                                   : xn[k];
        });
    for (int k = 1; k <= 3; ++k)
        sauf([&] {
            Complexe p, q;
            sauf([&] { cplxRect(p, gauche[k], xn[k]); });
            sauf([&] { cplxRect(q, droite[k], xn[k]); });
            ecritSegment(k, p, q, o.couleurZones, 2);
        });

    // Arcs go before segments, so the zone and directional lines are drawn over the lenses.
    passeArcs(1, 6, {TestClasses::sansMonophase, {}});
    passeSegments(1, 4);
}
