// PDS relay (model code 4): proposal, fitting to the device's ranges and the
// setting-guide checks. These work on the settings variables only; frmPDS
// moves the values between its boxes and the variables.
//
// The first zone is set as a range C (1 or 5) times a setting X (0..10),
// X2 = K2 × X1 (K2 1..5), X3 = K3 × X1 (K3 1..10); reactances are entered
// in secondary ohms, primary = secondary × rapportImpedance.
#pragma once
#include <cstdint>

namespace pds {

// Proposal mode: the four reaches, θ, ko and ΔR from the network data.
void proposeZones();
// Secondary values, C, X, K2 and K3 from the primary reaches, fitted.
void ajusteZones();
// ko held in 0.2..1.5, θ in 70..85.
void limiteLigne();
// Divisor of the single-phase load limit from the line's earth factors and
// the single-phase load-transfer factor; 1 when that factor is 1.
double kRd(double ko, double kom, double crm);
// Proposal mode: Rd from the load area of the three load cases (meshed
// line), of the generator (plant link) or of the customer (customer
// supply). Returns false when the customer load lies below the third zone
// ("incompatible data"); the proposal still goes on.
bool proposeResistance();
// Rd secondary, the ratio R1 / X1 and the backward reach X4 (at least
// Rd / 4, at most 30 secondary ohms); Rd held in 0..80 secondary ohms, and
// the primary Rd drawn and checked is that held value.
void ajusteResistanceEtX4();
// Timers held in their ranges.
void limiteTemporisations();
// Diagnostics 22 to 25.
void verifieReglages();

// Entry-box rules. Each derives again what follows from its value, as
// reopening the window does: X1 gives K2, K3, X2, X3 (from their desired
// reaches) and R1 / X1; X4 is at least Rd / 4.
void regleX1(double x1);
void regleX2(double x2);
void regleX3(double x3);
void regleX4(double x4);
void regleKo(double ko);
void regleTeta(double teta);
void regleRd(double rd);
// Whole milliseconds, 0..999.
int16_t regleTempo(double t);
// Third-step timer: raised to the next multiple of 10, 0..9990.
int16_t regleT3(double t);

}  // namespace pds
