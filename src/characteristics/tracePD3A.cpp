// PD3A characteristic: quadrilaterals leaning with the line-image angle θ
// between the forward reach X3 and the backward reach X4. The single-phase
// transfer view shows the single-phase quadrilateral; the three-phase
// transfer and maximal transit views the three-phase one and, with the
// out-of-step option, its band. A directional line crosses every view.
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/modeles.h"
#include "relaycalc/reglages.h"

#include <cmath>

void tracePD3A() {
    PointsTravail c;
    EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;
    const int16_t cas = n.casTransit;
    const bool triphase = cas == 0 || cas == 2;
    const double x1 = r.PD3A_X1Reg_HT, x2 = r.PD3A_X2Reg_HT, x3 = r.PD3A_X3reg_HT, x4 = r.PD3A_X4Reg_HT;

    sauf([] { distingueCouleurs(); });
    sauf([&] { c.t = verifie(std::tan(degVersRad(r.PD3A_teta))); });
    // 1 / (√3 t) + 1, the widening of a resistive reach at the angle θ.
    auto facteur = [&] { return divise(1, std::sqrt(3.0) * c.t) + 1; };

    // Directional line, perpendicular to the line impedance, M ohms to
    // either side.
    sauf([&] {
        const double m = divise(1000 * n.tensionSimpleMin, n.coefReportTri * n.transitCourant);
        sauf([&] { cplxRect(c.P, m * std::cos(PI / 2 + n.argLigne), m * std::sin(PI / 2 + n.argLigne)); });
        sauf([&] { cplxRect(c.Q, m * std::cos(n.argLigne - PI / 2), m * std::sin(n.argLigne - PI / 2)); });
    });
    c.segment(25, o.couleurDirectionnel, 1);

    // Single-phase quadrilateral.
    double rMono = 0;
    sauf([&] { rMono = verifie(divise(double(r.PD3A_rreg_HT) * n.coefReportMono, n.coefBoucle)); });
    if (cas == 1) c.quadrilatere(17, rMono, x3, x4, o.couleurMonophase, 0);
    if (triphase)
        for (int i = 17; i <= 20; ++i) c.zero(i, o.couleurMonophase);

    // The three-phase half-width, kept (and read back) as a Single.
    sauf([&] { r.PD3A_rTrace = versSimple(double(r.PD3A_rreg_HT) / 2 * facteur()); });
    const double rTri = r.PD3A_rTrace;

    // Out-of-step band: the three-phase quadrilateral widened by δ on either
    // side and lowered by ΔR; its top stays at X3.
    if (r.PD3A_Pompage) {
        sauf([&] { r.PDS_delta = verifie(double(r.PD3A_deltarInt) * facteur()); });
        if (triphase) {
            for (int i = 6; i <= 8; ++i) c.zero(i, o.couleurAntipompage);
            c.quadrilatere(13, rTri + r.PDS_delta, x3, double(r.PD3A_deltar) + x4, o.couleurAntipompage, 0);
        } else if (cas == 1) {
            for (int i = 13; i <= 16; ++i) c.zero(i, o.couleurAntipompage);
        }
    } else {
        for (int i = 13; i <= 16; ++i) c.zero(i, o.couleurAntipompage);
        if (triphase)
            for (int i = 6; i <= 8; ++i) c.zero(i, o.couleurAntipompage);
    }

    // Three-phase quadrilateral.
    if (triphase) {
        c.zero(5, o.couleurTriphase);
        c.quadrilatere(9, rTri, x3, x4, o.couleurTriphase, 0);
    } else if (cas == 1) {
        for (int i = 5; i <= 12; ++i) c.zero(i, o.couleurTriphase);
    }

    // Zone lines at the width of the quadrilateral of the view.
    const double h = cas == 1 ? rMono : rTri;
    c.ligneZone(1, h, x1, o.couleurZones, 1);
    c.ligneZone(2, h, x2, o.couleurZones, 1);
    c.ligneZone(3, h, x3, o.couleurZones, 1);
    c.ligneZone(4, h, -x4, o.couleurZones, 1);
    for (int i = 21; i <= 24; ++i) c.zero(i, o.couleurZones, 1);

    passeSegments(1, 25);
    modeleRelais(codePD3A)->dechargeFenetre();
}
