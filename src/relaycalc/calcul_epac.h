// EPAC relay (model code 2): proposal of the out-of-step band and of the
// loop resistances from the load area, zone reaches, the limits of the
// weak-infeed and out-of-step values, the step timers and the setting-guide
// checks 7 to 12. These work on the settings variables only; frmEpac moves
// the values between its controls and the variables.
//
// Resistances, zones and the band ΔR are entered in secondary ohms,
// primary = secondary × rapportImpedance.
#pragma once
#include <array>
#include <cstdint>

struct ModeleRemedes;

namespace epac {

// The device's ranges (secondary ohms). A box takes its range; a value the
// proposal's rule asks for beyond it is held at its end.
struct Plage {
    double bas;
    double haut;
};
inline constexpr Plage plageZone{0.1, 200};        // the five zones
inline constexpr Plage plageResistance{1, 200};    // the four loop resistances
inline constexpr Plage plageBande{0.1, 25};        // ΔR
// v held within p.
double tenu(double v, Plage p);

// The narrowest band the proposal sets, below the device's range.
inline constexpr double bandeProposeeMini = 0.2;

// Factor between ΔR (primary ohms) and ΔF (Hz): ΔR = (XL + XS) × ΔF × c.
constexpr double coefBande = 0.047123889803846845;
// The ΔF the proposal takes.
constexpr double deltafPropose = 2;

// Load-area limits into rTransitTri / rTransitMaxi by link kind. The
// proposal form replaces a zero line angle and tells when a customer's load
// lies within the third zone (false, "incompatible data"); the form of the
// band box does neither. Both leave casTransit as the computation left it.
bool limitesCharge(bool proposition);

// Proposal: ΔF = 2 Hz, the load-area limits (casTransit given back), ΔR
// from ΔF held in 0.2..25 secondary ohms on its step of 0.1 and the
// out-of-step defaults.
// Returns false when the customer's load lies within the third zone; the
// proposal still goes on. On failure nothing is stored.
bool proposeBande();
// The out-of-step defaults (unblocking thresholds, timer, zones blocked):
// they read nothing of the line, so a proposal that fails before them
// shows them all the same.
void proposeSeuils();

// The four secondary resistances from SA511_rcharge (primary) less ΔR:
// rmoc = rbic = rbir = Int(rcharge / ratio − ΔR), rmor = 2 × rmoc, each
// held in the device's range.
void proposeResistances();
// Leaving the band box: SA511_deltar, ΔR primary and ΔF; in the proposal
// mode also the limits, the smallest limit and the resistances proposed
// again from them (outside it the resistances stay as set). On failure
// nothing is stored (settings and load case put back) and the error is
// raised.
void recalculeBande(double deltar, bool proposition);

// What the setting rule asks (secondary ohms), before the device's ranges
// hold it: ΔR from ΔF; the slow loop resistance rcharge / ratio − ΔR
// (resistanceDemandee) on the box's whole ohms below it (resistanceVoulue);
// the zones from the guide reaches, each from the one before it as the
// device holds it (zone 5 from rmoc). The proposal sets them held; the check
// tells where the device cannot follow.
double bandeVoulue();
double resistanceDemandee();
double resistanceVoulue();
std::array<double, 6> zonesVoulues(double rmoc);

// Proposal of the zones x1..x5 (secondary ohms) from the guide reaches,
// each held in the device's range.
void proposeZones();
// Zone 1 of 0 becomes 1; R/X = rmoc / x1.
void ajusteZones();

// The weak-infeed page's values as read from their boxes, held in their
// ranges and stored (Singles at their nearest 32-bit values).
struct SourceFaible {
    double vn = 0;
    double sIoIi = 0;
    double ff = 0;
    double sm = 0;
    double sed = 0;
    double pva = 0;
};
void litSourceFaible(const SourceFaible& s);
// Proposal of the signalling scheme: acceleration on a long line, blocking
// overreach on a short one; signal sent on zone 2; tripping type 2. It
// reads the line alone, so a proposal that fails before it shows it all the
// same. A carrier handling or a
// recloser blocking that no option shows (a new setting) is "none" and "No".
void proposeSchema();
// Unblocking thresholds held in their ranges: Ir, Ii 10..100 %, Ip 1..20.
void litDeblocage(double ir, double ii, double ip);

// Box rules, each the value its variable keeps.
// The out-of-step unblocking timer on its step of 100 ms (halves to even).
double regleTempoDeblocage(double v);
// Int(v / 10) × 10 held in 0..150 (backward blocking times).
int16_t regleDizaines(double v);
// Melting-fuse delay: whole seconds (halves to even) held in 1..20.
int16_t regleFusion(double v);
// Loss-of-voltage threshold held in 0.2..1, Io/Ii threshold in 0.05..1,
// maintaining threshold in 0.1..1, switch-on-to-fault threshold in 1..9.9
// (Singles: the nearest 32-bit values of the limits).
float regleTension(double v);
float regleSeuilIoIi(double v);
float regleMaintien(double v);
float regleEnclenchement(double v);
// A step timer as the device takes it: whole milliseconds (halves to even),
// at most 10000, then the nearest multiple of its step (halves to even);
// error 6 when it does not fit a 32-bit timer.
int32_t quantifieTempo(double v, int pas);
// The step of timer k (1..5): 5 ms for T1, 10 ms for the others.
int pasTempo(int k);

// Half-width of the square plot window OK sets in the proposal mode.
double demiLargeurTrace();

// The check step on the variables: zones in secondary and primary ohms,
// the outer edges of the out-of-step band beyond the forward and backward
// pick-ups (primary ohms), checks 7 to 12, then the gaps: a zone, loop
// resistance or band the rule asks for beyond the device's range, and a
// second zone short of the line's far end.
struct ZonesAntipompage {
    double aval = 0;
    double amont = 0;
};
ZonesAntipompage verifieReglages();
// The boxes, ties and check the remedies are tried with.
ModeleRemedes remedes();

}  // namespace epac
