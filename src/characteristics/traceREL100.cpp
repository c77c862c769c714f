// REL 100 characteristic: a quadrilateral pick-up (forward reach X3, backward
// reach −X4, resistive limits R3 and −R4) cut by the directional lines at 105°
// and −15° through the origin, with the limits of zones 1 and 2. The three-
// phase view (load cases 0 and 2) draws it with the multiphase limits R and
// an optional power-swing band of two rectangles; the single-phase view
// (load case 1) with the phase-to-earth limits RN × coefReportMono /
// coefBoucle. Every entry 1..38 is written on each build; an entry the view
// does not use lies at the origin.
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "network/donnees_reseau.h"
#include "relaycalc/reglages.h"

#include <cmath>

namespace {

struct Points {
    Complexe P;
    Complexe Q;
    double t = 0;
    void segment(int i, int32_t couleur, int16_t style) {
        sauf([&] { ecritSegment(i, P, Q, couleur, style); });
    }
    void zero(int i, int32_t couleur) {
        sauf([&] { cplxRect(P, 0, 0); });
        sauf([&] { cplxRect(Q, 0, 0); });
        segment(i, couleur, 0);
    }
};

struct ConstructionREL100 {
    const EtatReglages& g = reglages;
    Points w;
    bool monophase = false;

    // Reactances in primary ohms.
    double X(int i) const { return verifie(g.SA511_x[size_t(i)] * reseau.rapportImpedance); }
    // The resistance of limit i in the view drawn; in the single-phase view
    // it fails with coefBoucle at 0, and every point using it keeps what the
    // previous step left.
    double r(int i) const {
        const double rt[] = {0, g.REL100_r1_ht, g.REL100_r2_ht, g.REL100_r3_ht, g.REL100_r4_ht};
        const double rn[] = {0, g.REL100_rn1_ht, g.REL100_rn2_ht, g.REL100_rn3_ht, g.REL100_rn4_ht};
        if (!monophase) return rt[i];
        return verifie(rn[i] * divise(reseau.coefReportMono, reseau.coefBoucle));
    }
    // The −15° line passes below −X4 before it reaches the resistance rr.
    bool coupe(double rr) const { return X(4) < rr * w.t; }

    // Lower corner of the resistive limit at rr.
    void basLimite(Complexe& z, double rr) const {
        if (coupe(rr))
            cplxRect(z, rr, -X(4));
        else
            cplxRect(z, rr, -rr * w.t);
    }

    // The pick-up and zones of one view in entries e..e+9; the bottom right
    // piece goes into entry piece.
    void figure(int e, int piece, int32_t couleur, bool pieceToujours) {
        const EtatOptions& o = options;
        sauf([&] { cplxRect(w.P, r(3), X(3)); });
        sauf([&] { cplxRect(w.Q, -X(3) * w.t, X(3)); });
        w.segment(e, couleur, 0);
        sauf([&] { cplxRect(w.P, X(4) * w.t, -X(4)); });
        w.segment(e + 1, o.couleurDirectionnel, 0);
        sauf([&] { cplxRect(w.Q, -r(4), -X(4)); });
        w.segment(e + 2, couleur, 0);
        sauf([&] { cplxRect(w.P, -r(4), r(4) * w.t); });
        w.segment(e + 3, couleur, 0);
        // E, the far end of the −15° line.
        sauf([&] {
            if (coupe(r(3)))
                cplxRect(w.Q, divise(X(4), w.t), -X(4));
            else
                cplxRect(w.Q, r(3), -r(3) * w.t);
        });
        w.segment(e + 4, o.couleurDirectionnel, 0);
        sauf([&] { cplxRect(w.P, r(3), X(3)); });
        sauf([&] { basLimite(w.Q, r(3)); });
        w.segment(e + 5, couleur, 0);

        bool coupee = false;
        sauf([&] { coupee = coupe(r(3)); });
        if (coupee) {
            sauf([&] { cplxRect(w.P, divise(X(4), w.t), -X(4)); });
            sauf([&] { cplxRect(w.Q, r(3), -X(4)); });
            w.segment(piece, couleur, 0);
        } else if (pieceToujours) {
            w.zero(piece, o.couleurTriphase);
        }

        for (int z = 1; z <= 2; ++z) {
            const int i = e + 6 + 2 * (z - 1);
            sauf([&] { basLimite(w.P, r(z)); });
            sauf([&] { cplxRect(w.Q, r(z), X(z)); });
            w.segment(i, couleur, 2);
            sauf([&] { cplxRect(w.P, -X(z) * w.t, X(z)); });
            w.segment(i + 1, o.couleurZones, 2);
        }
    }

    // The inner rectangle −R4..R3 × −X4..X3 (scale 1) or the outer one
    // (scale 1.25) in entries e..e+3.
    void rectangle(int e, double s) {
        const int32_t c = options.couleurAntipompage;
        sauf([&] { cplxRect(w.P, s * r(3), -s * X(4)); });
        sauf([&] { cplxRect(w.Q, s * r(3), s * X(3)); });
        w.segment(e, c, 0);
        sauf([&] { cplxRect(w.P, -s * r(4), s * X(3)); });
        w.segment(e + 1, c, 0);
        sauf([&] { cplxRect(w.Q, -s * r(4), -s * X(4)); });
        w.segment(e + 2, c, 0);
        sauf([&] { cplxRect(w.P, s * r(3), -s * X(4)); });
        w.segment(e + 3, c, 0);
    }

    void zeros(int premier, int dernier, int32_t couleur) {
        for (int i = premier; i <= dernier; ++i) w.zero(i, couleur);
    }
};

}  // namespace

void traceREL100() {
    ConstructionREL100 c;
    const EtatOptions& o = options;
    const int16_t cas = reseau.casTransit;
    const bool triphase = cas == 0 || cas == 2;

    sauf([] { distingueCouleurs(); });
    sauf([&] { c.w.t = std::tan(degVersRad(15)); });

    c.zeros(19, 28, o.couleurTriphase);

    if (reglages.PD3A_Pompage) {
        reglages.PD3A_deltarInt = 1.25f;
        if (triphase) {
            c.rectangle(1, 1);
            c.rectangle(5, 1.25);
        } else if (cas == 1) {
            c.zeros(1, 8, o.couleurAntipompage);
        }
    } else {
        c.zeros(1, 8, o.couleurAntipompage);
    }

    if (cas == 1) {
        c.monophase = true;
        c.figure(9, 27, o.couleurMonophase, false);
        c.monophase = false;
    } else if (triphase) {
        c.zeros(9, 18, o.couleurMonophase);
    }

    if (triphase)
        c.figure(29, 28, o.couleurTriphase, true);
    else if (cas == 1)
        c.zeros(29, 38, o.couleurAntipompage);

    passeSegments(1, 38);
}
