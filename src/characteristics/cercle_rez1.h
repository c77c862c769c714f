// The REZ1 zone circle cut by a line leaning with the characteristic angle.
#pragma once

struct Complexe;

// Where the line x = pente·r + b meets the circle of centre (cr, cx) and of
// the given radius: the point of the + root (the larger R) into haut, the
// other into bas. The root is taken of |Δ|, so a line that misses the
// circle still gives two points. An overflow raises error 6.
void croiseDroiteCercle(double pente, double b, double cr, double cx, double rayon, Complexe& haut, Complexe& bas);
