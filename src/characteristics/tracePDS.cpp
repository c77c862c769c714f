// PDS characteristic: quadrilaterals leaning with the line-image angle θ,
// bounded by the forward reach X3 and the backward reach X4; on a meshed
// line the single-phase transfer view widens them by kRd.
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "relaycalc/calcul_pds.h"
#include "core/modeles.h"
#include "relaycalc/reglages.h"

#include <cmath>

namespace {

// The PDS quadrilaterals and zone lines, between the reaches X3 and -X4.
struct ConstructionPDS : PointsTravail {
    const EtatReglages& r = reglages;

    void quadrilatere(int e, double h, int32_t couleur, int16_t style) {
        PointsTravail::quadrilatere(e, h, r.PDS_X3_HT, r.PDS_X4_HT, couleur, style);
    }
    void lignesZones(double h) {
        const double x[] = {0, r.PDS_X1_HT, r.PDS_X2_HT, r.PDS_X3_HT};
        for (int k = 1; k <= 3; ++k) ligneZone(k, h, x[k], options.couleurZones, 1);
        ligneZone(4, h, -r.PDS_X4_HT, options.couleurZones, 1);
    }
};

}  // namespace

void tracePDS() {
    ConstructionPDS c;
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;

    sauf([] { distingueCouleurs(); });

    // These start at 0, so a half-width whose step fails leaves a figure collapsed to a leaning
    // line and the build goes on.
    double rd = 0, h = 0, w = 0, h1 = 0, w1 = 0;
    sauf([&] { c.t = verifie(std::tan(degVersRad(r.PD3A_teta))); });
    sauf([&] { rd = verifie(r.PD3A_Rd_HT); });
    sauf([&] { h = rd / 2; });
    // Half-width h plus PDS_delta scaled by the impedance ratio: with rd = 10, PDS_delta = 1 and a
    // ratio of 2, h is 5 and w is (4 + 10) / 2 = 7.
    sauf([&] { w = verifie((2 * r.PDS_delta * n.rapportImpedance + rd) / 2); });

    // Directional line, perpendicular to the line impedance.
    sauf([&] {
        const double m = divise(1000 * n.tensionSimpleMin, n.coefBoucle * n.transitCourant);
        sauf([&] { cplxRect(c.P, m * std::cos(PI / 2 + n.argLigne), m * std::sin(PI / 2 + n.argLigne)); });
        sauf([&] { cplxRect(c.Q, m * std::cos(n.argLigne - PI / 2), m * std::sin(n.argLigne - PI / 2)); });
    });
    c.segment(25, o.couleurDirectionnel, 1);

    switch (n.typeLiaison) {
    case 0: {
        const int16_t cas = n.casTransit;
        if (cas == 1) {
            // Stored through reglages because r is a const reference to the same object; the next
            // two steps read the new kRd, or the earlier one if this step fails.
            sauf([&] { reglages.PDS_kRd = pds::kRd(n.koLigne, n.komLigne, n.coefReportMono); });
            sauf([&] { h1 = verifie(rd * r.PDS_kRd / 2); });
            // Equal to kRd times w: with the same numbers and kRd = 1.5, h1 is 7.5 and w1 is 10.5.
            sauf([&] { w1 = verifie(rd * r.PDS_kRd / 2 + r.PDS_delta * n.rapportImpedance * r.PDS_kRd); });
        }
        if (cas == 0 || cas == 2) {
            c.zero(5, o.couleurTriphase);
            c.quadrilatere(9, h, o.couleurTriphase, 0);
            for (int i = 17; i <= 20; ++i) c.zero(i, o.couleurMonophase);
            // Entries this view does not use go back to the origin, since the table outlives the
            // build and the pass covers 1 to 25.
            for (int i : {6, 7, 8, 13, 14, 15, 16}) c.zero(i, o.couleurAntipompage);
            c.quadrilatere(21, w, o.couleurAntipompage, 0);
            c.lignesZones(h);
        } else if (cas == 1) {
            for (int i = 9; i <= 12; ++i) c.zero(i, o.couleurTriphase);
            c.quadrilatere(17, h1, o.couleurMonophase, 0);
            // The wider outline takes the single-phase colour, so it follows that display switch
            // and not the power-swing one.
            c.quadrilatere(21, w1, o.couleurMonophase, 1);
            for (int i : {5, 6, 7, 8, 13, 14, 15, 16}) c.zero(i, o.couleurTriphase);
            c.lignesZones(h1);
        }
        break;
    }
    case 1:
    case 2:
    case 3:
        for (int i : {5, 6, 7, 8, 13, 14, 15, 16}) c.zero(i, o.couleurTriphase);
        c.quadrilatere(9, h, o.couleurTriphase, 0);
        c.quadrilatere(21, w, o.couleurAntipompage, 0);
        c.lignesZones(h);
        for (int i = 17; i <= 20; ++i) c.zero(i, o.couleurMonophase);
        break;
    default: break;
    }

    // Entry order is drawing order: zone lines first, directional line last.
    passeSegments(1, 25);
    modeleRelais(codePDS)->dechargeFenetre();
}
