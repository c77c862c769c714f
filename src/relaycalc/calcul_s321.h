// S321-5 relay (model code 12): proposal from the load area, fitting to the
// device's ranges and the setting-guide checks. These work on the settings
// variables only; frmS321 moves the values between its boxes and the
// variables.
//
// Every impedance is held in primary ohms (also the members named _bt); the
// device's ranges apply to the secondary value, primary / rapportImpedance.
#pragma once
#include <QString>
#include <cstdint>

namespace s321 {

// The device's ranges, its smallest and largest step: impedances in
// secondary ohms, currents in secondary amperes. The steps hold proposed
// and stored settings within them; the window refuses a value typed beyond.
struct Plage {
    double bas, haut;
};
inline constexpr Plage plageZone{0.05, 64};               // Z1MG..Z4MG, XG1..XG4, RG1..RG4
inline constexpr Plage plageResistancePompage{0.05, 70};  // R1R6, R1L6, R1R5, R1L5
inline constexpr Plage plageReactancePompage{0.05, 96};   // X1T6, X1B6, X1T5, X1B5
inline constexpr Plage plageCompensation{-64, 64};        // Z2F, Z2R
inline constexpr Plage plageKo{0, 4};                     // KO1M, KOM
inline constexpr Plage plageArgumentKo{-45, 45};          // KO1A, KOA, degrees
inline constexpr Plage plage50G{0.1, 20};
inline constexpr Plage plage50PP{0.2, 34};
inline constexpr Plage plage50L{0.1, 20};
inline constexpr Plage plage50Q{0.5, 5};
inline constexpr Plage plageA2{0.02, 0.5};

// Timers are kept in milliseconds; the device counts the zone timers in
// whole cycles of 20 ms and the out-of-step timers OSBD and UBD in half
// cycles. A timer's range ends at the largest step a 16-bit number of
// milliseconds holds.
struct Tempo {
    double pas;
    Plage plage;
};
inline constexpr Tempo tempoZone{20, {0, 32760}};  // Z2GD..Z4GD, Z2PD..Z4PD
inline constexpr Tempo tempoOSBD{10, {10, 32760}};
inline constexpr Tempo tempoUBD{10, {10, 2400}};
// A timer on the device's step (the nearest, halves up), within its range.
int16_t surPas(double ms, const Tempo& t);
// The cycles a timer is set to: what the window shows beside it and what
// the report prints.
double cycles(int16_t ms, const Tempo& t);

// How the window shows each quantity, and the report prints it.
namespace motif {
inline const QString secondaire = QStringLiteral("##0.00");   // impedance boxes
inline const QString primaire = QStringLiteral("#0.0#");      // their primary labels
inline const QString rapport = QStringLiteral("#0.0#");       // RG1 / XG1
inline const QString courant = QStringLiteral("###0.0");      // current boxes
inline const QString courantPrimaire = QStringLiteral("###0");
inline const QString ko = QStringLiteral("0.000");
inline const QString argumentKo = QStringLiteral("#0.000");
inline const QString a2 = QStringLiteral("#0.00");
inline const QString tempo = QStringLiteral("###0");
inline const QString cyclesZone = QStringLiteral("###0");
inline const QString cyclesPompage = QStringLiteral("###0.0");
}  // namespace motif

// A setting as the window names it: its row text and the device's code
// (none where the text holds it).
struct Nom {
    const char* texte;
    const char* code;
};
// "text (CODE)", as a refusal or a gap names the setting.
QString nomReglage(const Nom& n);
namespace nom {
inline constexpr Nom z1{"First zone phase to phase impedance", "Z1MG"};
inline constexpr Nom z2{"Phase to phase second zone impedance", "Z2MG"};
inline constexpr Nom z3{"Phase to phase backward zone impedance", "Z3MG"};
inline constexpr Nom z4{"Phase to phase forward zone impedance", "Z4MG"};
inline constexpr Nom x1{"Phase to earth first zone reactance", "XG1"};
inline constexpr Nom x2{"Phase to earth second zone reactance", "XG2"};
inline constexpr Nom x3{"phase to earth backward zone reactance", "XG3"};
inline constexpr Nom x4{"Phase to earth forward zone reactance", "XG4"};
inline constexpr Nom r1{"phase to earth first zone resistance ", "RG1"};
inline constexpr Nom r2{"phase to earth second zone resistance ", "RG2"};
inline constexpr Nom r3{"Phase to earth backward zone resistance", "RG3"};
inline constexpr Nom r4{"Phase to earth forward zone resistance", "RG4"};
inline constexpr Nom r1r6{"External forward resistance", "R1R6"};
inline constexpr Nom r1l6{"External backward resistance", "R1L6"};
inline constexpr Nom r1r5{"Internal forward resistance", "R1R5"};
inline constexpr Nom r1l5{"Internal backward resistance", "R1L5"};
inline constexpr Nom x1t6{"External forward reactance", "X1T6"};
inline constexpr Nom x1b6{"External backward reactance", "X1B6"};
inline constexpr Nom x1t5{"Internal forward reactance", "X1T5"};
inline constexpr Nom x1b5{"Internal backward reactance", "X1B5"};
inline constexpr Nom zav{"Forward compensation", "Z2F"};
inline constexpr Nom zam{"Backward compensation", "Z2R"};
inline constexpr Nom ko1{"Module of first zone ko (KO1M)", ""};
inline constexpr Nom ko2{"Module of other zone  ko  (KOM)", ""};
inline constexpr Nom ako1{"Argument of first zone ko (KO1A)", ""};
inline constexpr Nom ako2{"Argument of other zone ko (KOA)", ""};
inline constexpr Nom t2m{"Phase to earth second step", "Z2GD"};
inline constexpr Nom t3m{"Phase to earth backward step timer", "Z3GD"};
inline constexpr Nom t4m{"Phase to earth forward step ", "Z4GD"};
inline constexpr Nom t2b{"Phase to phase second step", "Z2PD"};
inline constexpr Nom t3b{"Phase to phase backward step", "Z3PD"};
inline constexpr Nom t4b{"Phase to phase forward step", "Z4PD"};
inline constexpr Nom osbd{"Out of step detection", "OSBD"};
inline constexpr Nom ubd{"Out of step blocking suppression by negative sequence current", "UBD"};
}  // namespace nom

// A primary impedance in secondary ohms.
double secondaire(double primaire);

// Meshed line, proposal mode: the out-of-step limits (when the option is
// on) from the load points of the three-phase transfer and the maximal
// transit, Z4MG the reach those points allow and Z3MG the Z4MG set less the
// line's impedance, S321_coefR and
// the proposed phase-to-earth resistance from the single-phase transfer.
// Each forward reach (Z4MG, X1T6) stops short of the remote transformers
// and each backward one (Z3MG, X1B6) short of the close ones, at the largest
// step their checks allow.
// casTransit ends at 1 and N3..N6 of that case are pulled into their sectors.
// A failure leaves the settings as they were and lets its error through.
void proposeMaille(double& resistanceProposee);
// The factor on the phase-to-earth resistances in the drawing, from the
// line's ko, kom and single-phase carry-over factor (a meshed line).
double coefResistance();
// Customer link, proposal mode (load case unchanged). False when Z4MG lies
// below the line impedance ("incompatible data"); the proposal goes on.
bool proposeClient(double& resistanceProposee);

// Proposal mode: Z1MG, Z2MG and XG1..XG4 from the guide reaches (XG4 and
// XG3 short of the transformers their checks guard), RG1..RG4 the proposed
// resistance.
void proposeZones(double resistanceProposee);
// The twelve zone reaches and the eight out-of-step limits held within
// their ranges.
void limiteZones();

// Proposal mode: Z2F, Z2R, the earth factors from the line, OSBD 15 ms on
// the device's step.
void proposeSeuils();
// Z2F, Z2R, the earth factors, the current thresholds and A2 held within
// their ranges.
void limiteSeuils();
// The eight timers on their steps, within their ranges.
void limiteTemporisations();
// The line angle held within 40°..90°.
void limiteAngleLigne();
// Primary current of a threshold in secondary amperes.
double courantPrimaire(float seuil);

// The out-of-step switch, in either mode: the flag; turned on, the eight
// out-of-step limits as the proposal gives them on this line (left as they
// stand where it gives none), within their ranges. Nothing else moves; a
// failure stores nothing and lets its error through.
void changePompage(bool coche);

// Diagnostics 79 to 87 (87 on a short line only; clear on a long line).
void verifieReglages();

// OK in the proposal mode: the plot window around the circles, left, top,
// right, bottom in primary ohms.
struct Cadrage {
    double gauche, haut, droite, bas;
};
Cadrage cadrage();

}  // namespace s321
