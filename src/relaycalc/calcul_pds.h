// PDS relay (model code 4): proposal, fitting to the device's ranges and the
// setting-guide checks. These work on the settings variables only; frmPDS
// moves the values between its boxes and the variables.
//
// The first zone is set as a range C (1 or 5) times a setting X (0..10),
// X2 = K2 × X1 (K2 1..5), X3 = K3 × X1 (K3 1..10), the factors on their
// potentiometers' hundredths: X2 and X3 are the reaches those steps give.
// Reactances are entered in secondary ohms, primary = secondary ×
// rapportImpedance.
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

struct ModeleRemedes;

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
// kRd of the line entered.
double kRdLigne();
// The Rd the setting rule asks for (primary ohms) from the load area of the
// three load cases (meshed line), of the generator (plant link) or of the
// customer (customer supply); NaN for any other link. Stores the load-area
// limits it finds; compatible is false when the customer load lies below
// the third zone ("incompatible data").
double rdVoulu(bool& compatible);
// Proposal mode: Rd from rdVoulu. Returns false on "incompatible data"; the
// proposal still goes on.
bool proposeResistance();
// Rd secondary on its hundredths, held in its range, the ratio R1 / X1 and
// the backward reach X4 (at least Rd / 4, at most 30 secondary ohms); the
// primary Rd drawn and checked is that held value.
void ajusteResistanceEtX4();
// Timers held in their ranges and on their steps.
void limiteTemporisations();
// Diagnostics 22 to 25, and the gaps: a reach or Rd that the rule asks for
// beyond what the relay sets (desired from porteesGuide and rdVoulu), a
// second zone short of the line's far end.
void verifieReglages();
// The boxes, ties and check the remedies are tried with.
ModeleRemedes remedes();

// The device's ranges: X1 = C × X up to 5 × 10, K2 1..5, K3 1..10, X4 up
// to 30 and Rd up to 80 secondary ohms; none below its first step. What
// each box takes whatever the others say: X2 up to 5 × 50, X3 up to 10 × 50.
constexpr double pasOhm = 0.01;
constexpr double x1Maxi = 50;
constexpr double k2Maxi = 5;
constexpr double k3Maxi = 10;
constexpr double x2Maxi = k2Maxi * x1Maxi;
constexpr double x3Maxi = k3Maxi * x1Maxi;
constexpr double x4Maxi = 30;
constexpr double rdMaxi = 80;

// The ties between the settings as they stand, which the window checks when
// the user confirms: K2 = X2 / X1 from 1 to 5, K3 = X3 / X1 from 1 to 10
// (on their hundredths), X4 at least Rd / 4.
bool k2Tenu();
bool k3Tenu();
bool x4Tenu();
// What those ties read, on the hundredths the boxes hold: the reaches
// zone 2 or 3 is set at with X1 as set, its factor from 1 to its largest
// (bas > haut without a first zone), and the least X4 that keeps
// X4 ≥ Rd / 4 with Rd as set.
struct Plage {
    double bas;
    double haut;
};
Plage plageMultiple(int zone);
double x4Minimal();

// Entry-box rules, for a value within the box's range. Each stores the
// value and derives again what follows from it, as reopening the window
// does: X1 gives C, X, R1 / X1, and K2 and K3 on their steps nearest the
// second and third zones, which become the reaches those steps give; X2
// and X3 their factor on its step and the reach it gives (while the factor
// is off its potentiometer, a tie the window checks, the zone stays as
// typed); Rd the ratio and, in the proposal mode, the proposed X4.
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
