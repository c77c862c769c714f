// REL 100 relay (model code 9): the proposal from the network data, the
// primary zone values and the setting-guide checks 57 to 62. These work on
// the settings variables only; frmREL100 moves the values between its boxes
// and the variables.
//
// Zones 1 and 2 and the forward (3) and backward (4) pick-up each have a
// reactive limit X (SA511_x), a multiphase resistive limit R and a phase-to-
// earth resistive limit RN, in secondary ohms; primary = secondary ×
// rapportImpedance.
#pragma once
#include <QString>
#include <cstdint>

struct ModeleRemedes;

namespace rel100 {

// Timers T1..T4 are held within 0..tempoMaxi ms.
constexpr double tempoMaxi = 10000;
// The device's reaches and resistive limits, in secondary ohms.
constexpr double limiteMini = 0.1;
constexpr double limiteMaxi = 150;
// The earth factors and the earth current relay (per cent): no line needs
// more.
constexpr double facteurTerreMaxi = 10;
constexpr double io3Maxi = 100;

// How the window shows each quantity, and the report prints it.
namespace motif {
inline const QString ohm = QStringLiteral("##0.00");      // reaches, resistive limits, their primaries
inline const QString facteur = QStringLiteral("0.000");   // earth factors, Io3
inline const QString rapport = QStringLiteral("#0.00");   // RN1 / X1
}  // namespace motif

// The captions of the window's boxes of zone i (1, 2, forward pick-up 3,
// backward pick-up 4), as a refusal or a gap names the setting.
struct Legendes {
    const char* x;
    const char* r;
    const char* rn;
    const char* kn;
};
inline constexpr Legendes legendes[5] = {
    {},
    {"First zone reactance (X1)", "Multiphase  first zone resistive limit  (R1)",
     "Phase to earth  first zone resistive limit  (RN1)", "First zone earth factor (KN1)"},
    {"Second zone reactance (X2)", "Multiphase second zone resistive limit  (R2)",
     "Phase to earth second zone resistive limit (RN2)", "Second zone eath factor (KN2)"},
    {"Reactive limit of forward pick up  (X3)", "Multiphase resistive limit of forward pick up  (R3)",
     "Phase to earth  resistive limit of  forward pick up  (RN3)", "Third zone earth factor (KN3)"},
    {"Reactive limit of backward pick up  (X4)", "Multiphase resistive limit of backward pick up  (R4)",
     "Phase to earth resistive limit of backward pick up  (RN4)", "Fourth zone earth factor (KN4)"},
};
inline constexpr const char* selecteurX = "Inductive limit of phase selector";
inline constexpr const char* selecteurR = "Resistive limit of the phase selector";

// The primary ohms of a secondary value the window and the report show
// with two decimals: that value as shown times the impedance ratio.
double primaireDe(double secondaire);

// Out-of-step factor of the proposal: 1.25 with the out-of-step blocking,
// else 1.
float facteurPompage(bool pompage);

enum class Proposition {
    faite,
    // Customer supply whose load impedance lies below the third zone with
    // its out-of-step factor ("incompatible data"); the proposal still went on.
    incompatible,
    // Plant-to-substation link: not studied, nothing was proposed (unless no
    // setting was held: then the reactive part only, see below).
    nonEtudiee,
};

// Proposal mode: resistive limits from the load area (meshed line: the three
// load cases; customer supply: the customer's load), reactances from the zone
// guide reaches, earth factors, phase selector and Io3, each held within the
// device's range. A failure leaves the settings as they were.
// A plant-to-substation link keeps the settings held; when none is held (no
// first zone, which the zones step cannot divide by) it gets the reactive
// part alone, the resistive limits held brought into the device's range, so
// that the window can be filled and the user can set the rest.
Proposition proposeReglages();
// The proposal's signalling scheme (acceleration on a long line) and
// tripping (single-phase reclosing, on zones 1 and 2): they read the line
// alone, so a proposal that fails before them shows them all the same.
void proposeSignalisation();
void proposeDeclenchement();

// Every setting of the window held within the device's range (one the
// proposal leaves at 0, as a plant link's resistive limits, opens at the
// smallest step): the reaches and resistive
// limits, the earth factors, Io3, the timers and the phase selector.
void tiensDansPlages();

// In the proposal mode, what the proposal derives from the forward pick-up
// X3 and R3 as they are set: X4 (on its box's hundredth) and the phase
// selector's limits.
void suitX3();
// The phase selector's limits alone, by the same rule, from X3 and R3 as set.
void suitSelecteur();

// Primary resistive limits from the secondary ones, and the ratio RN1 / X1.
void calculeZones();

// Diagnostics 57 to 62, and the gaps: a setting the proposal would carry
// beyond the device's range (its values run apart, from the same steps),
// set at the range's end; the second zone short of the line's far end.
void verifieReglages();
// The boxes, ties and check the remedies are tried with.
ModeleRemedes remedes();

}  // namespace rel100
