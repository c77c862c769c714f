// RXAP characteristic: a start-up circle (shifted along the axis θ - 30° by
// the image) with its out-of-step circle, or a start-up stadium with its
// out-of-step stadium for the elliptic relay; two dotted zone lines bounded
// by the figure and the directional line from 130° to -50°.
#include "characteristics/constructeurs.h"
#include "characteristics/stade_rxap.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "relaycalc/calcul_rxap.h"
#include "relaycalc/reglages.h"

#include <cmath>

namespace {
const Complexe origine{};

void arcNul(int i, int32_t couleur) {
    sauf([&] { ecritArc(i, origine, origine, origine, couleur, 2); });
}

void segmentNul(int i, int32_t couleur) {
    sauf([&] { ecritSegment(i, origine, origine, couleur, 0); });
}

// The stadium written in segments s, s + 1 and arcs a (near), a + 2 (far).
// Each point is a step of its own: a point that fails keeps what it held.
void stade(rxap::Stade& st, double F, double eps, double psi, int s, int a, int32_t couleur) {
    double demi = 0;
    sauf([&] {
        demi = rxap::demiLargeur(eps);
        rxap::centresStade(st, F, demi, eps, psi);
    });
    sauf([&] { rxap::coinsStade(st, F, demi, psi); });
    sauf([&] { ecritSegment(s, st.a1, st.a2, couleur, 0); });
    sauf([&] { ecritSegment(s + 1, st.b1, st.b2, couleur, 0); });
    sauf([&] { ecritArc(a, st.c1, st.a1, st.b1, couleur, 0); });
    sauf([&] { ecritArc(a + 2, st.c2, st.b2, st.a2, couleur, 0); });
}
}  // namespace

void traceRXAP() {
    const EtatReglages& r = reglages;
    const EtatOptions& o = options;
    const double rho = reseau.rapportImpedance;
    const double k = rho * rxap::facteurCercle();
    const double mr = r.RXAP_mr, mrap = r.RXAP_mrap, im = r.RXAP_imag;
    const double psi = degVersRad(double(r.PD3A_teta) - 30);
    const double xn[3] = {0, r.PD3A_X1Reg_HT, r.PD3A_X2Reg_HT};

    sauf([] { distingueCouleurs(); });

    // Directional line: where the rays at 130° and -50° leave the start-up
    // circle.
    double t75 = 0, t105 = 0;
    sauf([&] { t75 = rxap::distanceDirectionnelle(k, mr * mr, im, 75); });
    t105 = t75;
    sauf([&] { t105 = rxap::distanceDirectionnelle(k, mr * mr, im, 105); });
    sauf([&] { ecritSegment(3, enPolaire(t75, degVersRad(130)), enPolaire(t105, degVersRad(-50)), o.couleurDirectionnel, 0); });

    if (r.RAZOA_mrc) {
        Complexe centre;
        sauf([&] { centre = r.RXAP_avecImage ? enPolaire(k * im, psi) : origine; });
        auto cercle = [&](int i, double rayon, int32_t couleur) {
            sauf([&] {
                const Complexe debut = r.RXAP_avecImage ? enPolaire(k * (im + rayon), psi) : enPolaire(k * rayon, psi);
                ecritArc(i, centre, debut, debut, couleur, 0);
            });
        };
        cercle(1, mr, o.couleurTriphase);
        if (r.PD3A_Pompage)
            cercle(2, mrap, o.couleurAntipompage);
        else
            arcNul(2, o.couleurAntipompage);

        // Zone lines across the start-up circle, stopped on the left by the
        // ray at 130° when it lies inside.
        for (int n = 1; n <= 2; ++n)
            sauf([&] {
                const Complexe g = enPolaire(k * im, psi);
                const double rayon = k * mr;
                const double w = rxap::demiCorde(rayon, xn[n] - g.im);
                const double droite = g.re + w;
                double gauche = g.re - w;
                const double rayon130 = divise(xn[n], std::tan(degVersRad(130)));
                if (rayon130 > gauche) gauche = rayon130;
                ecritSegment(n, enRect(droite, xn[n]), enRect(gauche, xn[n]), o.couleurZones, 2);
            });

        passeArcs(1, 2, {TestClasses::sansMonophase, {}});
        passeSegments(1, 3);
        return;
    }

    const double F = rho * r.RXAP_focale;
    rxap::Stade st;
    stade(st, F, r.RXAP_excmr, psi, 4, 1, o.couleurTriphase);
    if (r.PD3A_Pompage) {
        stade(st, F, r.RXAP_excap, psi, 6, 2, o.couleurAntipompage);
    } else {
        arcNul(2, o.couleurAntipompage);
        arcNul(4, o.couleurAntipompage);
        segmentNul(6, o.couleurDirectionnel);
        segmentNul(7, o.couleurDirectionnel);
    }

    // Zone lines between the straight sides of the last stadium built.
    for (int n = 1; n <= 2; ++n)
        sauf([&] {
            const double x = xn[n];
            const double p = rxap::rALaHauteur(st.a1, st.a2, x);
            const double q = rxap::rALaHauteur(st.b1, st.b2, x);
            ecritSegment(n, enRect(p, x), enRect(q, x), o.couleurZones, 2);
        });

    passeArcs(1, 4, {TestClasses::sansMonophase, {}});
    passeSegments(1, 7, {TestClasses::sansMonophase, {}});
}

namespace rxap {

double distanceDirectionnelle(double k, double mr2, double im, double gammaDeg) {
    const double g = degVersRad(gammaDeg);
    return verifie(k * (im * std::cos(g) + racine(verifie(mr2 - carre(im * std::sin(g))))));
}

double demiCorde(double rayon, double dy) { return std::sqrt(std::fabs(verifie(rayon * rayon - carre(dy)))); }

double demiLargeur(double eps) { return racine(verifie(divise(1, 3 * eps * eps) - 0.25)); }

void centresStade(Stade& st, double F, double s, double eps, double psi) {
    const double centre = divise(1, std::sqrt(3.0) * eps);
    const Complexe c1 = enPolaire(verifie(F * (s - centre + 0.5)), psi);
    st.c2 = enPolaire(verifie(F * (-s + centre + 0.5)), psi);
    st.c1 = c1;
}

void coinsStade(Stade& st, double F, double s, double psi) {
    const Complexe d = enPolaire(verifie(F * s), psi + PI / 2);
    const auto plus = [](const Complexe& a, const Complexe& b, double signe) {
        return enRect(a.re + signe * b.re, a.im + signe * b.im);
    };
    const Complexe a1 = plus(st.c1, d, 1), b1 = plus(st.c1, d, -1);
    const Complexe a2 = plus(st.c2, d, 1), b2 = plus(st.c2, d, -1);
    st.a1 = a1;
    st.b1 = b1;
    st.a2 = a2;
    st.b2 = b2;
}

double rALaHauteur(const Complexe& a, const Complexe& b, double x) {
    return verifie(a.re + (b.re - a.re) * divise(x - a.im, b.im - a.im));
}

}  // namespace rxap
