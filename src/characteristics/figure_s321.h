// Points of the S321-5 figure in primary ohms, shared by the main window's
// builder and the superposition's: the mho circles through the origin, the
// out-of-step rectangles and the phase-to-earth quadrilaterals leaning on
// the line angle. Points are made by enRect / enPolaire (R, or the modulus,
// held within ±1000 ohms); a point that cannot be made raises.
#pragma once

struct Complexe;

namespace figureS321 {

// The circle of diameter `portee` through the origin along angle a: its
// centre, and the point opposite the origin where the whole circle starts
// and ends.
Complexe centreCercle(double portee, double a);
Complexe bordCercle(double portee, double a);

// Corner 0 top right, 1 top left, 2 bottom left, 3 bottom right of the
// rectangle with right limit r, left -l, top x, bottom -b.
Complexe coinRectangle(int coin, double r, double l, double x, double b);
// Its four sides in table order (top, left, bottom, right) as corner pairs.
constexpr int cotesRectangle[4][2] = {{0, 1}, {2, 1}, {2, 3}, {0, 3}};

// A quadrilateral of resistive half-width rho whose sides run along the line
// angle phi, its reach line at height y (negative for the backward zone):
// the right and the left end of the reach line, (±rho + y / tan phi, y), and
// the feet of the sides on the directional line through the origin at right
// angles to phi, of modulus rho sin phi at phi + π/2 (joined to the left
// end) and at phi − π/2 (joined to the right end). Its sides in table order:
// reach line right → left, left foot → left end, left foot → right foot,
// right end → right foot. A tangent of 0 fails the reach-line ends.
Complexe coinDroit(double rho, double y, double phi);
Complexe coinGauche(double rho, double y, double phi);
Complexe piedGauche(double rho, double phi);
Complexe piedDroit(double rho, double phi);

}  // namespace figureS321
