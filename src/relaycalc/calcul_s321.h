// S321-5 relay (model code 12): proposal from the load area, fitting to the
// device's ranges and the setting-guide checks. These work on the settings
// variables only; frmS321 moves the values between its boxes and the
// variables.
//
// Every impedance is held in primary ohms (also the members named _bt); the
// device's ranges apply to the secondary value, primary / rapportImpedance.
#pragma once
#include <cstdint>

namespace s321 {

// Meshed line, proposal mode: the out-of-step limits (when the option is
// on) from the load points of the three-phase transfer and the maximal
// transit, Z4MG and Z3MG from the reaches those points allow, S321_coefR and
// the proposed phase-to-earth resistance from the single-phase transfer.
// casTransit ends at 1 and N3..N6 of that case are pulled into their sectors.
// A failure leaves the settings as they were and lets its error through.
void proposeMaille(double& resistanceProposee);
// Customer link, proposal mode (load case unchanged). False when Z4MG lies
// below the line impedance ("incompatible data"); the proposal goes on.
bool proposeClient(double& resistanceProposee);

// Proposal mode: Z1MG, Z2MG and XG1..XG4 from the guide reaches, RG1..RG4
// the proposed resistance.
void proposeZones(double resistanceProposee);
// The twelve zone reaches held within 0.05..64 secondary ohms, the
// out-of-step resistances at most 70 and reactances at most 96.
void limiteZones();

// Proposal mode: Z2F, Z2R, the earth factors from the line, OSBD 15 ms.
void proposeSeuils();
// Z2F, Z2R within ±64 secondary ohms, KO moduli at most 4, arguments ±45°,
// the current thresholds and A2 within their ranges.
void limiteSeuils();
// OSBD at least 10 ms, UBD 10..2400 ms.
void limiteTemporisations();
// The line angle held within 40°..90°.
void limiteAngleLigne();
// Primary current of a threshold in secondary amperes.
double courantPrimaire(float seuil);

// Timer in whole cycles of 20 ms (rounded down), and in whole half-cycles.
double cycles(int16_t ms);
double demiCycles(int16_t ms);

// Diagnostics 79 to 87 (87 on a short line only; clear on a long line).
void verifieReglages();

// OK in the proposal mode: the plot window around the circles, left, top,
// right, bottom in primary ohms.
struct Cadrage {
    double gauche, haut, droite, bas;
};
Cadrage cadrage();

}  // namespace s321
