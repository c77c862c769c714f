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
#include <cstdint>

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

// The proposals of the chain's steps (proposal mode).
// Out of step: the desired earth factors (koLigne), proposed Rp and Xp.
void proposeAntipompage();
// Zone 1: directions, X1, a1, BCC, the zone resistance every zone takes
// (PXLP_rMaxPoste) and the zone-1 code.
void proposeZone1();
void proposeZone2();
// Zone 3 at 0.8 / 1.15 of the set out-of-step reach; when it would be
// shorter than 1.25 × X2 the out-of-step reach is raised one step, and the
// desired Xp with it (returns true then).
bool proposeZone3();
void proposeZoneE();
// Signalling scheme: present, acceleration on a long line.
void proposeSignalisation();

// Zone-1 resistive coverage and the ratio R/X in percent, from the set X1.
void rapportRX();

// Diagnostics 64 to 70.
void verifieReglages();

// A timer counted in steps on its wheels.
struct Tempo {
    int16_t pas;
    int16_t bas;
    int16_t haut;
};
inline constexpr Tempo tempoT2{5, 0, 1195};
inline constexpr Tempo tempoT3{15, 0, 3585};
inline constexpr Tempo tempoTE{20, 0, 4780};
inline constexpr Tempo tempoTo{5, 5, 75};
// The desired values the switches can follow: a zone reactance up to the
// largest set value with a = 20 (below 0.01 its code no longer fits 16
// bits; the switches hold it at their smallest set value), a resistance on
// the 0.5 Ω grid up to 127.5 Ω, an earth factor up to 3.1, the out-of-step
// reactance up to 310 Ω.
inline constexpr double reactanceMini = 0.01;
inline constexpr double reactanceMaxi = 250;
inline constexpr double resistanceMaxi = 127.5;
inline constexpr double facteurTerreMaxi = 3.1;
inline constexpr double reactancePompageMaxi = 310;
// Steps of a timer value: Int(t / pas).
int16_t nombrePas(double t, int16_t pas);

}  // namespace rez1
