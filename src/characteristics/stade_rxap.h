// RXAP geometry shared by the main and superposition builders: the
// directional distances on the start-up circle, the half chord of a circle,
// the stadium standing for the relay's ellipse and the crossing of its sides
// with a zone line.
#pragma once
#include "core/complexe.h"

namespace rxap {

// Distance from the origin, along the ray at γ degrees from the 55° axis, to
// the circle of radius √mr2 centred im along that axis, times k:
// k·(im·cos γ + √(mr2 − (im·sin γ)²)). Error 5 when the ray misses it.
double distanceDirectionnelle(double k, double mr2, double im, double gammaDeg);

// √|r² − dy²|: the half chord at height dy above a circle's centre, or the
// root of the excess when the line passes above or below it.
double demiCorde(double rayon, double dy);

// Stadium of focal distance F (primary) and eccentricity ε along ψ: half
// circles of radius F·s around C1 (near the origin) and C2, joined by the
// sides A1-A2 and B1-B2.
struct Stade {
    Complexe c1, c2, a1, b1, a2, b2;
};
// s = √(1/(3ε²) − 0.25); error 11 for ε = 0, 5 outside 0 < ε < 2/√3.
double demiLargeur(double eps);
// C1 at F·(s − 1/(√3·ε) + 0.5) and C2 at F·(−s + 1/(√3·ε) + 0.5) along ψ
// (radians); both or neither are set.
void centresStade(Stade& st, double F, double s, double eps, double psi);
// A1 = C1 + W, B1 = C1 − W, A2 = C2 + W, B2 = C2 − W with W = F·s at ψ + π/2.
void coinsStade(Stade& st, double F, double s, double psi);
// R of the line through a and b at the height x; error 11 when the line is
// horizontal.
double rALaHauteur(const Complexe& a, const Complexe& b, double x);

}  // namespace rxap
