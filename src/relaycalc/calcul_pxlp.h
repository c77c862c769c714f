// PXLP relay (model code 6): coding-wheel parameters and zones, the lens
// pick-up fitted against the load area, timers and the setting-guide checks.
// These work on the settings variables only; frmPXLP moves the values
// between its boxes and the variables. The proposal branches run while
// core.modeReglerTout is set.
//
// In is courantSecondaire. Zones are set on 20 a / ((N + 1) In) (a the range
// factor 1, 5, 10 or 50, N two ten-position wheels), the forward pick-up X4
// on 500 / ((N4 + 1) In), the backward pick-up X5 = k5 × X4. Reactances are
// entered in secondary ohms, primary = secondary × rapportImpedance.
#pragma once
#include "relaycalc/calcul_pxlc.h"

#include <QString>
#include <cstdint>

struct Complexe;

struct ModeleRemedes;

namespace pxlp {

// How the window shows a quantity, and the report prints it.
namespace motif {
inline const QString zoneDesiree = QStringLiteral("##0.##");  // the desired X1 to X3
// The set X1 to X5, secondary and primary, in the window and on paper.
inline const QString reactanceReglee = QStringLiteral("##0.00");
// The desired X1 to X5 in primary ohms, in the window and on paper.
inline const QString reactanceDesiree = QStringLiteral("####0.0#");
}  // namespace motif

// Values the window keeps while it is loaded: the out-of-step band width,
// secondary and primary.
struct Membres {
    double largeurBandeBT = 0;
    double largeurBandeHT = 0;
    // The k5 the proposal takes (0 before the first proposal): its own, or
    // the one the user chose in the k5 box or on the problem panel. An X5
    // typed, which the proposal replaces, leaves it: a proposal is made from
    // the network data, not from the value it replaces.
    double k5Propose = 0;
};

// A setting never made (no lens angle ever set): it opens on the proposal.
bool reglageNonFait();
// Proposal defaults of the fill step: k5 0.5 on a long line and 1 on a
// short one, out-of-step blocking, a/b 1 (90°), delta 0.2.
void proposeDefauts(Membres& m);

// Range factor a of a zone from its desired secondary reactance.
int16_t facteurGamme(double x);
// a/b snapped down to 1, 0.84, 0.7, 0.58 or 0.47; angle gets its lens angle.
double coupeAB(double ab, double& angle);
// δ snapped down to 1, 0.4, 0.2 or 0.1.
double coupeDelta(double delta);

// Parameters and zones: desired X1..X3 and ir (proposal), the zone wheels,
// the θ, ko and ir wheels, g (proposal), k5, a/b, δ and the band width.
void calculeParametresEtZones(Membres& m);

// Entry-box rules of the pages "Parameters" and "Zones"; nothing is stored
// when they raise.
void regleAB(double ab);
void regleDelta(double delta, Membres& m);
// g is one of 0, 1 and 10: the nearest.
void regleG(int16_t g);
// ir and ko: the wheels of the PXLC, Int(v / step + 0.5) held within 0..15;
// the desired ko stays as typed, its wheel sets the nearest tenth.
using pxlc::regleIr;
void regleKo(double ko);
// θ already held within 0..90.
void regleTeta(int16_t teta);
// Zone 1, 2 or 3 from its box, on the step's rule (0 taken as 0.01, at most
// 200, wheels held to 0..99); a negative reach is refused by the caller.
void regleZone(int zone, double x);
// Zone z (2 or 3) reaches at least as far as zone z - 1, as the wheels set
// them (the set values, as their labels show them).
bool zonesEnOrdre(int z);

// Forward reactance of the outer lens whose boundary passes through load
// point N, for the centre direction psi. With garde, a denominator of at most
// 0.001 in absolute value is taken as 0.001.
double portee(const Complexe& N, double psi, bool garde = false);
// Pick-up step: lens geometry, then (proposal) the limit L of the forward
// out-of-step reactance fitted against the load area.
void calculeMiseEnRoute();
// The lens whose ends are z at θ and K z at θ + π and whose arcs see that
// chord under the lens angle of sine s: the distance from the origin to
// the centre of either arc, and the angle between θ and the direction of
// either centre.
double distanceCentre(double K, double z, double s);
double ecartCentre(double K, double s);
// Ratio K', θ in radians and the four centre directions.
void calculeGeometrie();
// L by the link kind into PXLP_XAvalMax_HT/BT (casTransit left at the last
// load case computed).
void ajusteLimite(bool garde);
// Desired and set X4 and X5 from the fitted limit.
void proposeX4X5();
// X4 and X5 step: the proposal, primary values and out-of-step reactances.
void calculeReglageX4X5();
// In the proposal mode, the pick-up fitted again to the load area as the
// page's validation fits it from a/b, k5 and delta (the pick-up step, then
// X4 and X5): their boxes run it, so that the check at Tab reads what a tab
// change or OK will store. False, and nothing done, outside that mode.
bool reajusteMiseEnRoute();
// What the check reads of the pick-up settings as they stand: the primary
// X4 and X5, the set X5 (k5 × set X4) and the out-of-step reactances. The
// boxes of δ, X4, X5 and k5 run it, so the gaps follow them at once.
void reactancesPompage();
// The largest fault resistances detected against the close substation and
// at the first-zone limit (the latter kept when the first zone reaches 0.9
// of the set X4).
void calculeResistances();
// The out-of-step box changed to coche: stores it, with the outer lens and
// the out-of-step reactances on X4 and X5 as they stand, in every mode (the
// proposal mode fits the pick-up again at its next step). False when the
// box agreed with the setting; a failure stores nothing.
bool clicPompage(bool coche);
// The position K5 of k5 (any other k5 becomes 1, K5 4).
void positionK5();
// Entry-box rules of the page "Pick up". X4 sets X5 = k5 × set X4, k5 and
// X5 by one rule whatever the order they are typed in: a desired X5 on k5's
// step (the proposal's, or k5 typed) follows the set X4, k5 kept; a desired
// X5 of the user's (x5Tape, or off k5's steps) keeps its value, and k5 is
// taken from it as regleX5 takes it.
void regleX4(double x4, bool x5Tape = false);
// The desired X5 alone; then whether it lies within what k5 (1/8 to 1) makes
// of the set X4, a tie of the two boxes; then k5 snapped up from it, with
// the set X5.
void x5Desire(double x5);
// The desired X5 on k5's step: k5 × the set X4, on the hundredths its box
// shows (the proposal's, and X4's or k5's rule where X5 follows them).
double x5SurK5();
bool x5Tenu();
// k5 snapped up from a desired X5 and the set X4: the smallest k5 whose set
// X5, on the hundredths the X5 box shows, reaches the desired value, so that
// a desired value equal to a set step sets that step.
double k5Pour(double x5, double x4);
void regleX5(double x5);
// k5 snapped down; the desired X5 is the set X4 times the k5 held.
void reglePk5(double k5);

// Timers, signalling and checks.
// Proposal defaults of the signalling scheme.
void proposeSignalisation();
// Position of S6 on the QLD card: 4 with blocking overreach, 2 with
// acceleration.
int16_t positionQLDS6(bool verrouillage);
// T1..T4 held and set on their wheels (T5 only by its box).
void calculeTemporisations();
// One timer 1..5 from its box (already rounded and held within 16 bits);
// returns the value held.
int16_t regleTemporisation(int n, int16_t valeur);
// First-step timer warnings for the options as they stand; empty when
// neither applies.
QString avertissementT1(int16_t t1, bool verrouillage, bool acceleration);
// X'5 and diagnostics 35 to 41, then the gaps.
void verifieReglages();
// The boxes, ties and check the remedies are tried with.
ModeleRemedes remedes();
// The gaps between what the guide and the proposal ask for and what the
// wheels set (zones and forward pick-up), and a second zone short of the
// line's end.
void releveEcarts();
// Diagnostic 35 or 38 is set: the problem panel has something to offer.
bool problemeReglage();
// "Set" of the problem panel: the chosen a/b, k5 and δ (0: no choice, the
// setting is kept), given as 100 a/b, 1000 k5 and 10 δ.
void choisitParametres(int ab100, int k51000, int delta10);

}  // namespace pxlp
