// REZ1 relay (model code 10): the switch conversion, the proposal, the
// out-of-step and zone proposals, the timer grid and the setting-guide
// checks. These work on the settings variables only; frmREZ1 moves the
// values between its controls and the variables.
//
// The device is set by coding switches. Per zone: the range factor a (1 or
// 20), the reactance code 256·p256 + 16·p16 + p1 (set X = 250·a / (code +
// 20)), the resistance code 16·b16 + b1 (set R = code / 2) and the earth
// factor c, d (set kn = 0.1·c + d). Out of step: a (set Xp = 20·a + 10) and
// the resistance code (set Rp = code / 2). Values are entered in secondary
// ohms, primary = secondary × rapportImpedance.
#pragma once
#include <QString>
#include <cstdint>

struct ModeleRemedes;

namespace rez1 {

// The variables of one zone; k: 0 zone 1, 1 zone 2, 2 zone 3, 3 zone E.
struct Zone {
    double& xDes;       // desired X, R and kn
    double& rDes;
    float& knDes;
    int16_t& a;         // range factor, 1 or 20
    int16_t& nX;        // reactance code and its switches
    int16_t& p256;
    int16_t& p16;
    int16_t& p1;
    double& xReg;       // set X, secondary and primary
    double& xRegHt;
    int16_t& nR;        // resistance code and its switches
    int16_t& b16;
    int16_t& b1;
    double& rReg;       // set R, secondary and primary
    double& rRegHt;
    double& knCalcul;   // working earth factor
    int16_t& c;         // earth-factor switches
    float& d;
    float& knReg;       // set earth factor
    int16_t& bcc;       // "Selection of mode BCC", 0/1
    bool& aval;         // forward
    // Zones 1 and E take the code one higher, so that their set reach stays
    // below the desired one.
    bool plusUn;
};
Zone zone(int k);
// The zone's name ("1", "2", "3", "E") and the caption of its direction
// option, as the window shows them.
QString nomZone(int k);
QString texteDirection(int k, bool aval);

// The range factor a desired reactance takes: 1 below 4.9 Ω, else 20.
int16_t facteurPortee(double x);
// The reactance code of a proposed reach: Int((250·a - 20·x) / x), 16-bit.
int16_t codeReactance(int16_t a, double x);

// Turns the desired values into switch positions and set values. With
// codesFixes the stored codes are kept (only split, limited and turned into
// set values) and the working earth factor of every zone is koLigne;
// without, every code follows the desired values. A failure (a code beyond
// 16 bits, a division by zero) raises and leaves the settings as they were.
void calculeCommutateurs(bool codesFixes);

// A line angle in degrees rounded to a multiple of 5, held in 45..85.
double angleArrondi(double degres);
// Proposal mode: θ and the zero-sequence angle, then the resistive limits of
// the load area by link kind and the base of the out-of-step reactance.
// Returns false when a customer's load lies inside the out-of-step reach
// ("incompatible data"); the proposal still goes on.
bool proposeLimitesCharge();

// The out-of-step reactance switch a desired Xp takes: up to the next of
// 10, 30 .. 310 Ω (a value less than 0.1 Ω above a step keeps that step).
int32_t pasPompage(double xp);
// The set Xp of a switch position, in whole primary ohms.
int32_t pompagePrimaire(int32_t a);
// The checks of the transformers beyond the remote (66) and the close (69)
// substation on a set Xp in primary ohms: true when the out-of-step band
// reaches beyond them. Their limits: the largest Xp each allows.
bool pompageAuDelaDistant(double xpHt);
bool pompageAuDelaLocal(double xpHt);
double limitePompageDistant();
double limitePompageLocal();
// The position of Xp that holds the third zone (0.8 / 1.15 of Xp) at 1.25 ×
// the second zone's reach x2 (secondary), at most 15.
int32_t pasPompageTroisiemeZone(double x2);
// The largest position the transformer checks allow (without their
// transformer's data a check sets no bound), -1 when even the first
// reaches beyond them.
int32_t pasPompageMaxi();

// The proposals of the chain's steps (proposal mode). Every desired value
// they write lies within its box's range: the switches' smallest to largest
// step.
// Out of step: the desired earth factors (koLigne), proposed Rp and Xp.
void proposeAntipompage();
// The desired Xp and Rp the out-of-step step writes: the proposed ones
// within the switches' steps.
double pompagePropose();
double resistancePompageProposee();
// Zone 1: directions, X1, a1, BCC, the zone resistance every zone takes
// (PXLP_rMaxPoste) and the zone-1 code.
void proposeZone1();
// The zones' directions (E backward, the others forward) and each zone's
// BCC box ticked: they read nothing of the line, so a proposal that fails
// before them shows them all the same.
void proposeSensEtBlocages();
void proposeZone2();
// Zone 3 at 0.8 / 1.15 of the set out-of-step reach. The reach Xp is the
// guide's, raised so that the third zone holds 1.25 × X2, and brought back
// within the transformer checks (66, 69) as far as the third zone allows;
// the desired Xp follows a change (returns true then).
bool proposeZone3();
void proposeZoneE();
// Signalling scheme: present, acceleration on a long line.
void proposeSignalisation();
// Whether the blocking timer To serves: with the blocking-overreach scheme
// only. The window shows it and the report prints it then alone.
bool tempoBlocageUtile();

// The resistance the proposal gives every zone (`PXLP_rMaxPoste`, and
// primary), from zone 1's resistance; returns its switch code.
int16_t resistanceDesZones(double r1);

// Zone-1 resistive coverage and the ratio R/X in percent, from the set X1.
void rapportRX();

// Diagnostics 64 to 70.
void verifieReglages();
// The boxes, ties and check the remedies are tried with.
ModeleRemedes remedes();

// A timer counted in steps on its wheels: the low wheel counts steps, the
// high one (none for To) 16 steps.
struct Tempo {
    int16_t pas;
    int16_t bas;
    int16_t haut;
    bool roueHaute;
};
inline constexpr Tempo tempoT2{5, 0, 1195, true};
inline constexpr Tempo tempoT3{15, 0, 3585, true};
inline constexpr Tempo tempoTE{20, 0, 4780, true};
inline constexpr Tempo tempoTo{5, 5, 75, false};
// Steps of a timer value: Int(t / pas).
int16_t nombrePas(double t, int16_t pas);
// The steps a timer stands on: those of t, held within its wheels.
int16_t pasTempo(double t, const Tempo& g);
// The wheels of n steps as the window shows them and the paper prints them:
// "2 * 15 ms + 4 * 240 ms" (To: "3 * 5 ms").
QString texteRoues(int16_t n, const Tempo& g);

// The ranges of the desired values: what the switches set, from the
// smallest step to the largest. A zone reactance with a = 1 runs from
// 250 / 1043 to 12.5 Ω, with a = 20 from 5000 / 1043 to 250 Ω; a resistance
// from 0.5 to 127.5 Ω on its 0.5 Ω grid (0 would leave the zone no
// resistive reach); an earth factor from 0 to 3.1 in tenths; the
// out-of-step reactance on 10, 30 .. 310 Ω.
// Zones 1 and E set the step below the desired reactance, so that their
// largest reach is 250 × a / 21 Ω: their range ends on that reach as the
// window writes it, on its hundredths, or the hundredth above where that
// text would set the step below (11.91 Ω with a = 1, 238.10 Ω with a = 20),
// so that the top a refusal names is one the box takes and sets that reach.
double reactanceMiniPortee(int16_t a);
double reactanceMaxiPortee(int16_t a, int k);
// The largest reach zone k sets (12.5 × a, or 250 × a / 21 for zones 1 and
// E).
double porteeMaxiZone(int16_t a, int k);
inline constexpr double reactanceMini = 250.0 / 1043;
inline constexpr double reactanceMaxi = 250;
// The range of zone k's desired reactance, whatever its range factor.
inline double reactanceMaxiZone(int k) { return reactanceMaxiPortee(20, k); }
inline constexpr double resistanceMini = 0.5;
inline constexpr double resistanceMaxi = 127.5;
inline constexpr double facteurTerreMaxi = 3.1;
inline constexpr double reactancePompageMini = 10;
inline constexpr double reactancePompageMaxi = 310;

// The texts of the set values, one format in the window and on paper:
// ohms with two decimals, the out-of-step reactance in whole ohms, an earth
// factor in tenths, the offset d as 0 or 1.6.
QString texteOhms(double v);
QString texteOhmsEntiers(double v);
QString texteFacteurTerre(double kn);
QString texteDecalage(double d);
// A set value in secondary ohms as its text shows it, times the impedance
// ratio: the primary value the window, the plot and the paper agree on.
double primaireVu(double secondaire);

// Pick-up threshold straps of the four RLZA modules: S9 (phase to earth)
// and S10 (phase to phase), 1, 2 or 3 tenths of In; 0 none chosen.
QString texteSeuil(int16_t dixiemes);
// The proposal: 0.2 In on both straps of every zone, the loop-current
// threshold the setting rules take for the distance relays.
void proposeSeuils();

}  // namespace rez1