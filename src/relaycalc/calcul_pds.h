// PDS relay (model code 4): proposal, fitting to the device's ranges and the
// setting-guide checks. These work on the settings variables only; frmPDS
// moves the values between its boxes and the variables.
//
// The first zone is set as a range C (1 or 5) times a setting X (0..10),
// X2 = K2 × X1 (K2 1..5), X3 = K3 × X1 (K3 1..10); reactances are entered
// in secondary ohms, primary = secondary × rapportImpedance.
//
// The device's steps: reactances and Rd in hundredths of an ohm, ko in
// hundredths, θ in whole degrees, the timers in milliseconds (the third
// step's wheel TD in tens of milliseconds, a value between two steps going
// down to the lower one). A proposed or stored value is put on these steps
// before anything derives from it, so that the window, the plot and the
// report show one setting.
#pragma once
#include <QString>
#include <cstdint>

namespace pds {

// Proposal mode: the four reaches, θ, ko and ΔR from the network data.
void proposeZones();
// Secondary values on their steps, C, X, K2 and K3 from the primary
// reaches, fitted: X1 within its range, X2 and X3 as near their reach as
// the factors of the first zone as set allow.
void ajusteZones();
// ko held in 0.2..1.5 on its hundredths, θ in 70..85 on whole degrees.
void limiteLigne();
// Divisor of the single-phase load limit from the line's earth factors and
// the single-phase load-transfer factor; 1 when that factor is 1.
double kRd(double ko, double kom, double crm);
// Proposal mode: Rd from the load area of the three load cases (meshed
// line), of the generator (plant link) or of the customer (customer
// supply). Returns false when the customer load lies below the third zone
// ("incompatible data"); the proposal still goes on.
bool proposeResistance();
// Rd secondary on its hundredths, held in its range, the ratio R1 / X1 and
// the backward reach X4 (at least Rd / 4, at most 30 secondary ohms); the
// primary Rd drawn and checked is that held value.
void ajusteResistanceEtX4();
// Timers held in their ranges and on their steps.
void limiteTemporisations();
// Diagnostics 22 to 25.
void verifieReglages();

// The device's ranges: X1 = C × X up to 5 × 10, K2 1..5, K3 1..10, X4 up
// to 30 and Rd up to 80 secondary ohms; none below its first step.
constexpr double pasOhm = 0.01;
constexpr double x1Maxi = 50;
constexpr double k2Maxi = 5;
constexpr double k3Maxi = 10;
constexpr double x4Maxi = 30;
constexpr double rdMaxi = 80;

// What each box takes with the others as they stand (secondary ohms): X1
// keeps K2 = X2 / X1 and K3 = X3 / X1 on their potentiometers; X2 and X3
// are K2 × X1 and K3 × X1; X4 is at least Rd / 4; outside the proposal
// mode Rd is at most 4 × X4 (in it, X4 follows the proposal from Rd).
struct Plage {
    double bas;
    double haut;
};
Plage plageX1();
Plage plageX2();
Plage plageX3();
Plage plageX4();
Plage plageRd();

// Entry-box rules, for a value within the box's range. Each derives again
// what follows from its value, as reopening the window does, and never
// rewrites another box the user set: X1 gives C, X, K2, K3 and R1 / X1;
// X2 and X3 their factor; X4 and Rd the ratio and, in the proposal mode,
// Rd the proposed X4.
void regleX1(double x1);
void regleX2(double x2);
void regleX3(double x3);
void regleX4(double x4);
void regleKo(double ko);
void regleTeta(double teta);
void regleRd(double rd);
// Whole milliseconds, 0..999.
int16_t regleTempo(double t);
// Third-step timer: down to its step of 10 ms, 0..9990.
int16_t regleT3(double t);

// What the device is set by, as the window shows it and the report prints
// it: the first zone's setting X = X1 / C (exact to the thousandth, X1
// being in hundredths), the timer wheels TA, TB, TC (milliseconds) and TD
// (tens of milliseconds) on three digits, and the ratio R1 / X1.
QString texteX();
QString roueTemporisation(int16_t t);
int16_t codeTD(int16_t t3);
double rapportRX();

}  // namespace pds
