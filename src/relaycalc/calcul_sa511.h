// SA 511 relay (model code 1): proposal, pick-up, zones, timers and the
// setting-guide checks. These work on the settings variables only; frmsa511
// moves the values between its boxes and the variables (each step reads back
// what the previous one displayed, so a box's format is part of the result).
//
// Reactances and resistances are secondary ohms, primary = secondary ×
// rapportImpedance; angles are radians in the variables.
#pragma once
#include <cstdint>

struct Complexe;

struct ModeleRemedes;

namespace sa511 {

// The device's ranges: secondary ohms, and the minimal currents as
// multiples of the rated secondary current. A box takes its range; a value
// the proposal's rule asks for beyond it is held at its end.
struct Plage {
    double bas;
    double haut;
};
inline constexpr Plage plageMiseEnRoute{0.1, 200};  // RA1, RA2, RA1E, RA2E, X+A, X-A
inline constexpr Plage plageReactance{0.05, 130};   // X1, X2, X1B
inline constexpr Plage plageResistance{0.05, 65};   // the zones' resistances
inline constexpr Plage plageCourant{0.1, 4};        // Ie>, Iph>
inline constexpr Plage plageBande{0.1, 50};         // ΔR
// v held within p.
double tenu(double v, Plage p);

// Resistive limit of a load point: 0.9 × |cos(arg N)| × |N| / 1.1.
double limiteCharge(const Complexe& n);

// Resistance at which a loop's pick-up boundary (ra below the angle phi, rb
// above it, the line at phi between them) crosses the first-zone reactance
// x1, less the line's resistive part there (line argument argLigne).
double resistancePortee(double ra, double rb, double phi, double x1, double argLigne);

// Proposal mode: band width 3 Ω, dR/dt 200 Ω/s, Ie and Iph 0.1 × In,
// blocking duration 1 s.
void proposeBande();
// Proposal mode: the resistive limits of the load area by link kind
// (meshed: three-phase transfer and maximal transit, N3..N6 pulled onto
// their sectors; plant; customer), casTransit given back however it ends.
// False when the customer load lies within the third zone ("incompatible
// data"); the limits are still computed.
bool limitesCharge();

// What the setting rule asks of the pick-up and the zones (secondary ohms),
// each from the one before it as the device holds it: RA1 = rcharge − ΔR,
// RA2 = RA1 / (1 − tan φA / tan φL), RA1E = rcharge, RA2E likewise with φAE;
// X1 and X2 from the guide reaches, X+A = 1.25 × X2, X-A = X+A less the
// line. The proposal sets them held in their ranges; the check tells where
// the device cannot follow.
struct Voulus {
    double ra1, ra2, ra1e, ra2e;
    double x1, x2, xv, xm;
};
Voulus voulus();

// Proposal mode: the smallest load limit of the link kind (rcharge), then
// φA, φAE, RA1, RA2, RA1E, RA2E, X1, X2, XV and XM, each held in its range.
void proposeMiseEnRoute();
// Proposal mode: the zone resistances, the lengthened first zone and R/X.
void proposeZones();
// Proposal mode: timers 0, then the signalling scheme.
void proposeTemporisations();
// Proposal mode: no signalling scheme, acceleration on a long line, te
// 0.01 s, ts 0 s; the blocking scheme's tve and tvs kept, held in their
// ranges (tve from 0.01 s). It reads the line alone: a proposal that fails
// before it shows it all the same.
void proposeSignalisation();
// The signal prolongations held in their ranges: one the window hides
// (the other scheme's) takes the least the relay has.
void prolongationsTenues();
// Diagnostics 1 to 6, then the gaps: a reach the rule asks for beyond the
// device's range, and a second zone short of the line's far end.
void verifieReglages();
// The boxes, ties and check the remedies are tried with.
ModeleRemedes remedes();

// OK in the proposal mode: the half-width of the square plot window around
// the pick-up (primary ohms).
double demiLargeurTrace();

}  // namespace sa511
