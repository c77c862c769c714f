// PXLN relay (model code 7): proposal of the out-of-step page and of the
// fault resistances from the load area, zone reaches in per cent of the line
// reactance, the entry-box rules and the setting-guide checks 44 to 49.
// These work on the settings variables only; frmPXLN moves the values
// between its boxes and the variables.
//
// Resistances and the out-of-step band ΔR are in secondary ohms, reaches in
// per cent of xLigne, current thresholds in per cent of In.
#pragma once
#include <array>
#include <cstdint>

struct ModeleRemedes;

namespace pxln {

// Factor between ΔR (primary ohms) and ΔF (Hz): ΔR = (XL + XS) × ΔF × c.
constexpr double coefBande = 0.047123889803846845;
// The out-of-step band ΔR, secondary ohms, and the hold timer Td, ms.
constexpr double deltaRMini = 0.2;
constexpr double deltaRMaxi = 25;
constexpr double tdMaxi = 150;
// The loop resistances, secondary ohms: a loop with no resistive reach
// would trip on nothing, so the smallest is 1.
constexpr double resistanceMini = 1;
constexpr double resistanceMaxi = 200;
// The reaches x1..x5 in per cent of the line's reactance (entries 0..4).
struct Plage {
    double bas, haut;
};
inline constexpr Plage portees[5] = {{10, 200}, {10, 500}, {10, 1000}, {10, 1000}, {10, 200}};

// Proposal: ΔF = 2 Hz, the load-area limits, ΔR from ΔF held in
// deltaRMini..deltaRMaxi, and the defaults of the out-of-step page.
// Returns false when the customer's load lies within the third zone
// ("incompatible data"); the proposal still goes on.
bool proposeBande();
// The out-of-step page's defaults (thresholds, timer, zones blocked): they
// read nothing of the line, so a proposal that fails before them shows
// them all the same.
void proposeSeuils();

// Load-area limits into rTransitTri / rTransitMaxi. The proposal form
// tests the generator and the third zone; the form of the ΔR box does not,
// and leaves casTransit at 2 on a meshed line. Returns false in the
// proposal form when the customer's load lies within the third zone.
bool limitesProposition();
void limitesBoite();
// The four secondary resistances from SA511_rcharge less ΔR: rmoc = rbic =
// rbir held in 0..200, rmor = 2 × rmoc held in 0..200.
void proposeResistances();
// Leaving the ΔR box: SA511_deltar, ΔR primary and ΔF; in the proposal
// mode also the limits and the resistances proposed again from them
// (outside it the resistances stay as set). On failure nothing is stored
// and the error is raised.
void recalculeDeltaR(double deltar, bool proposition);

// No reach was ever set (all five 0).
bool zonesNonReglees();
// A setting never made (no reach ever set): it opens on the proposal.
bool reglageNonFait();
// The reaches x1..x4 (entries 1..4) in order: each at least as far as the
// one before it, on the hundredths the boxes show.
bool zonesEnOrdre(const std::array<double, 6>& x, size_t i);
// The reaches x1..x5 (entries 1..5) the guide asks for, in per cent of the
// line's reactance, before the relay's range holds them.
std::array<double, 6> zonesDesirees();
// The loop resistance the load area leaves less ΔR, and the band ΔR for
// ΔF = 2 Hz, secondary ohms, before the relay's range holds them.
double resistanceDesiree();
double deltaRDesire();
// The gaps between what the guide and the proposal ask for and what the
// relay sets, and a second zone short of the line's end.
void releveEcarts();
// Proposal of the reaches x1..x5 and R/X (proposal mode, zones not frozen),
// each held within the relay's range.
void proposeZones();
// R/X = rmoc primary / (xLigne × x1 / 100), and the pattern the window shows
// and the report prints it with.
double rapportRX(double rmocSecondaire, double x1);
constexpr const char* motifRapportRX = "#0.0#";
// The line reactance the zones are percentages of (xLigne, primary ohms),
// as the window shows it and the report prints it.
constexpr const char* motifReactanceLigne = "##0.0#";
// Zones in primary and secondary ohms, then checks 44 to 49.
void verifieReglages();
// The boxes, ties and check the remedies are tried with.
ModeleRemedes remedes();

// Entry-box rules: the value a box keeps after it is left.
double regleSeuilIoIi(double v);   // 10..50, else 20
double regleSeuilIp(double v);     // 1..10, else 4
double regleTempoPompage(double v);  // 0..30000, else 4000
// The step timers, 0..10000 (else 0), as the device sets them: to the
// nearest 10 ms, halves up; the first step timer to the millisecond below
// 100 ms.
double regleTemporisation(double v);
double regleTemporisation1(double v);
int32_t temporisationAppareil(int etage, double t);
double regleTd(double v);          // at most tdMaxi

}  // namespace pxln
