// PXLC relay (model code 5) with its PSEL 3002 accessory: proposal, coding
// wheels, characteristic reaches, setting-guide checks, timers. These work on
// the settings variables only; frmPXLC moves the values between its boxes and
// the variables.
//
// In is courantSecondaire. The zones are set on the grid 20 a / ((N + 1) In)
// (a the range factor, N two ten-position wheels), the forward pick-up X4 on
// 500 / ((N4 + 1) In), the backward pick-up X5 = k5 × X4. Reactances are
// entered in secondary ohms, primary = secondary × rapportImpedance.
#pragma once
#include <QString>
#include <cstdint>

struct ModeleRemedes;

namespace pxlc {

// How the window shows a desired reactance in ohms beside its box (the
// desired X5, the primaries of X1, X2, X4, X5 and of the accessory's
// reaches), and the report prints it.
inline const QString motifDesire = QStringLiteral("#0.0#");
// How the window shows a set reactance beside its desired box (X1, X2, X4,
// X5, secondary and primary; the primaries of the accessory's reaches), and
// the report prints it.
inline const QString motifRegle = QStringLiteral("#0.0#");
// The accessory's set resistance and backward reach in whole secondary
// ohms; the resistance's primary in tenths.
inline const QString motifPselEntier = QStringLiteral("#0");
inline const QString motifPselResistancePrimaire = QStringLiteral("#0.0");

// Values the window keeps while it is loaded (primary ohms unless said).
struct Membres {
    double coefLimiteX4 = 0;    // (δ + 2)(δ + 2 k5)
    double limiteX4Tri = 0;     // X4 limits of load cases 0, 2 and 1
    double limiteX4Maxi = 0;
    double limiteX4Mono = 0;
    double limiteX4 = 0;        // the smallest of the three
    double largeurBandeBT = 0;  // out-of-step band δ × set X4, secondary
    double largeurBandeHT = 0;
    double xPompageAval = 0;    // ends of the out-of-step circle on the X axis
    double xPompageAmont = 0;
};

// Two ten-position wheels N setting k / (N + 1), for a desired value whose
// quotient k / desired is q (counted on its decimal): the largest setting at
// or under the desired value (N + 1 the whole number at or above q), or the
// smallest at or over it (N + 1 the whole number at or below q); both within
// 0..99, and a q of 0 or less (no desired reach) gives 99.
int32_t rouesSous(double q);
int32_t rouesSur(double q);

// A pair of ten-position wheels as the windows and the reports write it:
// its two digits.
QString texteDeuxRoues(int32_t position);

// Range factor a and its position Pa of a zone reactance (secondary ohms).
void gammeZone(double x, int16_t& a, int16_t& pa);
// k5 snapped to 1/8, 1/4, 1/2 or 1, with its position K5 (1..4).
double coupeK5(double k5, int16_t& position);
// δ cut down to 0, 0.1, 0.2, 0.4 or 1.
double coupeDelta(double delta);
// Line-argument wheel: position and set angle for θ (degrees), the proposal's
// and the box's alike; every θ below 47 gives position 16 (45°).
void roueTeta(double teta, int16_t& position, int16_t& regle);

// A guide reach (primary ohms) in secondary ohms, as the proposal takes it
// and the check compares it: the zones from xPrim1..3, the PSEL 3002's
// forward reach from xPrim3 and its backward reach from xPrim3 - xLigne.
double guideSecondaire(double xPrim);

// The gaps between what the guide and the proposal ask for and what the
// wheels set (zones, pick-up, and the PSEL 3002's reaches and resistance
// when it is used), and a second zone short of the line's end.
void releveEcarts();

// A setting never made: no zone, pick-up or k5, or an accessory never
// proposed (its desired angle is 45° at least once set).
bool jamaisFait();
// The largest desired PSEL 3002 reach or resistance: the forward wheels'
// search takes no more, and the backward reach, which the proposal works
// out below the forward one, no more either.
inline constexpr double desirPSELMax = 9999.99;
// Every desired value held within what its box takes (the device's steps
// nearest it): a setting never made on a link the proposal does not study.
void tiensDansPlages();

// Fill step, proposal mode: desired X1, X2, X3, ir, δ, the scheme (none,
// acceleration on a long line), k5, ko and the line argument from the
// network data.
void proposeDepart();

// Proposal of the X4 limits (proposal mode). False on a plant-to-substation
// link, which is not studied: no limit is computed.
bool proposeLimitesX4(Membres& m);
// coefLimiteX4 from δ and k5.
void calculeCoefLimite(Membres& m);

// Zones step: X4 (its proposal from the limits), X5, X1 and X2 with their
// wheels.
void calculeZones(Membres& m, bool proposition);

// The second zone set at least as far as the first.
bool zonesEnOrdre();

// Entry-box rules, also the zones step's: a desired 0 is taken as 0.01 and
// the wheels hold the nearest reach they can set (0..99). Nothing is stored
// when they raise.
void regleX1(double x1);
void regleX2(double x2);
// X4 also derives X5: set as k5 × set X4, and, when x5Suit (a value typed
// in its box), desired so too, as the proposal has it.
void regleX4(double x4, bool x5Suit = true);
// k5 is held to its list; the desired X5 follows the held k5 (x5Suit).
void regleK5(double k5, bool x5Suit = true);
// ir and ko are held to what their wheels set.
void regleIr(double ir);
void regleKo(double ko);
// The steps of those wheels as a refusal names them: 0.1 for ko ("0,1"),
// 0.2 In for ir ("0,2 A").
QString pasKo();
QString pasIr();
// Desired X5, by the proposal's rule whatever the road: k5 × set X4.
double x5Desire(double x4Regle, double k5);
// The proposal's desired X5: k5 × set X4, k5 held to its list.
void proposeX5();
void regleTeta(double teta);

// "Other settings" step: in the proposal, ir and θ from the network (ko
// comes from the fill step); then, in every mode, the ir, ko and θ wheels
// and set values from the desired values.
void proposeAutresReglages();
void calculeAutresReglages(bool proposition);
// Out-of-step band width δ × set X4, secondary and primary, as the window
// and the report show it.
double largeurBandeBT();
double largeurBandeHT();
void calculeBande(Membres& m);

// sens × D s + √|D² s² + p|: with p = 4 X4 X5 and D = X4 − X5, twice the
// distance from the origin to the circle on the diameter from −X5 to X4 of
// the X axis, along the direction whose sine is s (sens 1) or the opposite
// one (sens −1). The reaches of the circles are built on it.
double sommePortee(double d, double p, double s, double sens);
// Reaches of the pick-up and out-of-step circles and the maximal detectable
// resistance.
void calculeCaracteristique(Membres& m);
// Diagnostics 29 to 34.
void verifieReglages();
// What the window's rules compute for a value typed, apart from what they
// show: δ (the zones and the other settings again, the band and the
// circles), and the band and circles after X4 or k5.
void deltaSaisi(double delta);
void miseEnRouteSaisie();
// The boxes, ties and check the remedies are tried with.
ModeleRemedes remedes();

// Timers held in their limits, with their wheels, S6 and set values.
void calculeTemporisations();
// One timer from its box (1..4; 5 is the PXLP's T5, held and stepped as
// T3 and T4); returns the value held.
int16_t regleTemporisation(int n, double valeur);
// S6 of the QLD card for the scheme.
int16_t positionQLDS6(bool acceleration);
// The first-step timer is always null with acceleration or without scheme.
bool avertissementT1();

// PSEL 3002, proposal mode: the accessory used as its option says, the
// desired reaches and angle from the line, and the forward wheels.
void proposeDesirsPSEL();
// PSEL 3002, proposal mode: desired reaches, angle and resistance. False when
// the customer load lies inside the set forward reach ("incompatible data");
// the proposal still goes on.
bool proposePSEL();
// Wheels rc1, rc2 and the set forward reach from the desired forward reach:
// the wheels' largest setting at or under it (their first below 0.4 Ω).
void rouesAvalPSEL();
// Wheel rc4 of the resistance: the set 2 × rc4 is the smallest even number
// of ohms strictly above r, from 2 to 32.
int16_t rouePSELResistance(double r);
// Set resistance, backward reach, angle and timer with their wheels; nothing
// is stored when it raises.
void quantifiePSEL();

}  // namespace pxlc
