// REZ1 characteristic: the out-of-step band, two nested quadrilaterals
// leaning with the characteristic angle θ, and the zones 1, 2, 3 and E, each
// a quadrilateral joined to the circle through the origin whose diameter is
// the zone's reach along θ; a backward zone is turned by 180°. When the
// circle crosses the resistive side, the normal mode draws the union of the
// two and the BCC mode cuts the circle between the resistive side and its
// mirror image. The entries are counted as they are stored.
#include "characteristics/cercle_rez1.h"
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

struct ConstructionREZ1 {
    EntreesComptees n;
    std::array<Complexe, 5>& P = constructeurs.pointsAntipompageREZ1;
    std::array<Complexe, 5>& Z = constructeurs.pointsZoneREZ1;
    Complexe C;
    // Working numbers of this build.
    double teta = 0;
    double t = 0;
    double s7 = 0;
    double sp = 0;
    double rayon = 0;

    void segment(const Complexe& a, const Complexe& b, int32_t couleur) {
        sauf([&] { n.segment(a, b, couleur, 0); });
    }
    void arc(const Complexe& a, const Complexe& b, int32_t couleur) {
        sauf([&] { n.arc(C, a, b, couleur, 0); });
    }
    void point(Complexe& z, double x, double y) {
        sauf([&] { cplxRect(z, verifie(x), verifie(y)); });
    }
    void atteinte(Complexe& z) {
        sauf([&] { cplxPolaire(z, 2 * rayon, teta); });
    }
    void centre(Complexe& z) {
        sauf([&] { cplxPolaire(z, rayon, teta); });
    }

    // Band: the quadrilateral of reactance ±xp whose sides lean with θ
    // through (±rp, 0), scaled by f.
    void bande(double xp, double rp, double f, int32_t couleur) {
        sauf([&] { cplxRect(P[1], f * (rp - divise(xp, t)), f * -xp); });
        sauf([&] { cplxRect(P[2], f * (rp + divise(xp, t)), f * xp); });
        sauf([&] { cplxRect(P[3], f * (-rp + divise(xp, t)), f * xp); });
        sauf([&] { cplxRect(P[4], f * (-rp - divise(xp, t)), f * -xp); });
        segment(P[1], P[2], couleur);
        segment(P[2], P[3], couleur);
        segment(P[3], P[4], couleur);
        segment(P[4], P[1], couleur);
    }

    // The two points where the line y = t·x + b meets the zone's circle of
    // centre (cx, cy): the upper (+ root) into haut, the lower into bas.
    void coupe(double b, double cx, double cy, Complexe& haut, Complexe& bas) {
        sauf([&] { croiseDroiteCercle(t, b, cx, cy, rayon, haut, bas); });
    }

    void zone(double x, double r, int16_t bcc, bool aval, int32_t couleur) {
        sauf([&] { rayon = divise(divise(x, std::sin(teta)), 2); });
        const bool coupee = x / 2 > r;
        if (aval) {
            atteinte(Z[1]);
            point(Z[2], 0, 0);
            sauf([&] {
                const double x4 = divise(-r * t, s7 - t);
                cplxRect(Z[4], x4, s7 * x4);
            });
            sauf([&] { cplxRect(Z[3], Z[4].re + Z[1].re, Z[4].im + Z[1].im); });
            segment(Z[1], Z[3], couleur);
            segment(Z[2], Z[4], couleur);
            if (!coupee) {
                segment(Z[4], Z[3], couleur);
                centre(C);
                atteinte(Z[1]);
                point(Z[2], 0, 0);
                arc(Z[1], Z[2], couleur);
            } else if (bcc == 0) {
                coupe(-t * r, rayon * std::cos(teta), rayon * std::sin(teta), Z[1], Z[2]);
                segment(Z[1], Z[3], couleur);
                segment(Z[2], Z[4], couleur);
                centre(C);
                arc(Z[2], Z[1], couleur);
                centre(C);
                atteinte(Z[1]);
                point(Z[2], 0, 0);
                arc(Z[1], Z[2], couleur);
            } else {
                segment(Z[4], Z[3], couleur);
                coupe(t * r, rayon * std::cos(teta), rayon * std::sin(teta), Z[3], Z[4]);
                atteinte(Z[1]);
                point(Z[2], 0, 0);
                centre(C);
                segment(Z[4], Z[3], couleur);
                arc(Z[1], Z[3], couleur);
                arc(Z[4], Z[2], couleur);
            }
            return;
        }

        centre(C);
        atteinte(Z[1]);
        point(Z[2], 0, 0);
        const double b1 = -r * t;
        sauf([&] {
            const double b2 = Z[1].im - s7 * Z[1].re;
            const double x3 = divise(b1 - b2, s7 - t);
            cplxRect(Z[3], x3, s7 * x3 + b2);
        });
        sauf([&] {
            const double x4 = divise(b1, sp - t);
            cplxRect(Z[4], x4, sp * x4);
        });
        // Turned by 180° about the origin.
        for (int k = 1; k <= 4; ++k) sauf([&] { cplxPolaire(Z[size_t(k)], -Z[size_t(k)].module, Z[size_t(k)].argument); });
        sauf([&] { cplxPolaire(C, -C.module, C.argument); });
        segment(Z[1], Z[3], couleur);
        segment(Z[2], Z[4], couleur);
        const double cx = -rayon * std::cos(teta), cy = -rayon * std::sin(teta);
        if (!coupee) {
            segment(Z[4], Z[3], couleur);
            arc(Z[1], Z[2], couleur);
        } else if (bcc == 0) {
            arc(Z[1], Z[2], couleur);
            coupe(t * r, cx, cy, Z[1], Z[2]);
            segment(Z[1], Z[4], couleur);
            segment(Z[2], Z[3], couleur);
            arc(Z[1], Z[2], couleur);
        } else {
            segment(Z[4], Z[3], couleur);
            coupe(-t * r, cx, cy, Z[3], Z[4]);
            segment(Z[4], Z[3], couleur);
            arc(Z[1], Z[4], couleur);
            arc(Z[3], Z[2], couleur);
        }
    }
};

}  // namespace

void croiseDroiteCercle(double pente, double b, double cr, double cx, double rayon, Complexe& haut, Complexe& bas) {
    const double a = pente * pente + 1;
    const double bb = 2 * pente * b - 2 * cr - 2 * cx * pente;
    const double q = cr * cr + b * b + cx * cx - 2 * cx * b - rayon * rayon;
    const double racineD = racine(std::fabs(verifie(bb * bb - 4 * a * q)));
    const double x1 = verifie((-bb + racineD) / 2 / a);
    const double x2 = verifie((-bb - racineD) / 2 / a);
    haut = enRect(x1, pente * x1 + b);
    bas = enRect(x2, pente * x2 + b);
}

void traceREZ1() {
    const EtatReglages& r = reglages;
    const EtatOptions& o = options;
    ConstructionREZ1 c;

    sauf([] { distingueCouleurs(); });
    sauf([&] { c.teta = degVersRad(r.PD3A_teta); });
    sauf([&] { c.t = verifie(std::tan(c.teta)); });
    sauf([&] { c.s7 = -std::tan(degVersRad(7)); });
    sauf([&] { c.sp = -verifie(std::tan(degVersRad(90 - double(r.PD3A_teta)))); });

    switch (reseau.casTransit) {
    case 0:
    case 2:
        c.bande(r.REZ1_X_apreg_ht, r.REZ1_R_apreg_ht, 1, o.couleurAntipompage);
        c.bande(r.REZ1_X_apreg_ht, r.REZ1_R_apreg_ht, 0.8, o.couleurAntipompage);
        break;
    case 1:
        // The band shrinks to the origin in the single-phase transfer view.
        c.point(c.P[1], 0, 0);
        c.point(c.P[2], 0, 0);
        for (int i = 0; i < 8; ++i) c.segment(c.P[1], c.P[2], o.couleurAntipompage);
        break;
    default: break;
    }

    c.zone(r.PDS_X1_HT, r.REL100_r1_ht, r.REZ1_BCC_1, r.REZ1_Zone1aval, o.couleurZones);
    c.zone(r.PDS_X2_HT, r.REL100_r2_ht, r.REZ1_BCC_2, r.REZ1_Zone2aval, o.couleurZones);
    c.zone(r.PDS_X3_HT, r.REL100_r3_ht, r.REZ1_BCC_3, r.REZ1_Zone3aval, o.couleurZones);
    c.zone(r.REZ1_X_Ereg_ht, r.REZ1_R_Ereg_ht, r.REZ1_BCC_E, r.REZ1_ZoneEaval, o.couleurZones);

    c.n.passeSegments();
    c.n.passeArcs();
}
