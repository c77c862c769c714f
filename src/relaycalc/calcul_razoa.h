// RAZOA relay (model code 8): zone parameters, out-of-step band, pick-up
// characteristic, earth factor, reaches, timers and the setting-guide checks.
// These work on the settings variables alone; frmRAZOA moves the values
// between its boxes and the variables.
//
// Zones: X_i = 3.2·a / (p_i·In), R_i = 3.2·b / (p_i·In) secondary ohms.
// Out-of-step band: set width 8·m·d·(q1 + q2) / (22·In), q1 ≥ 22.
// Pick-up: forward reach 5·A / (B·In), backward reach D times it.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace razoa {

// A proposal met a plant-to-substation link, a case the model does not
// study; the window ends its step there.
struct LiaisonNonEtudiee {};

// ---- zones ----------------------------------------------------------------

// Search parameters: upper tolerance of the p1 loops, lower tolerance of the
// a loops, correction of p1 when In·X1 < 3.2. One set for the proposal and
// the boxes, so that the same desired zones give the same setting.
struct Tolerances {
    double U;
    double L;
    int c;
};
inline constexpr Tolerances tolerances{0.001, 0.019, 2};

// First-zone search: a starts at its start value, p1 at 99.
void chercheZone1(double x1, double In, int16_t& a, int16_t& p1);
// Outer zone: the largest p from p1 down whose reach 3.2·a / (p·In) is
// strictly greater than x; 4 when none down to 5 is.
int16_t chercheZoneExterieure(double x, double In, int16_t a, int16_t p1);

// The zone setting of desired X1, X2, X3 and R1 (secondary ohms, each taken
// at 0.01 or more), for the proposal and the boxes alike: a starts at
// Int(99·X1 / R1) within 5..99, the first zone's a and p1, the outer zones'
// p, b = Int(R1·a / set X1) within 5..99. tenue: X1, X2, X3, R1 beyond what
// the device sets with that a, the setting held at its end (p at 5, b at 5
// or 99), which the check tells as a gap.
struct Zones {
    int16_t a = 99;
    int16_t b = 99;
    int16_t p1 = 99;
    int16_t p2 = 99;
    int16_t p3 = 99;
    std::array<bool, 4> tenue{};
};
Zones zonesDe(double x1, double x2, double x3, double r1, double In);
// What the setting rule asks of the zones: X1, X2, X3 from the zone guide
// reaches and R1 (the reactance on a long line, twice it on a short one),
// secondary ohms on the boxes' hundredths.
std::array<double, 4> zonesVoulues();
// The primary values of the set zones (from the secondary as shown, on its
// hundredths) and of the desired pick-up, from the secondary values.
void primaires();
// Proposal of the zones: the desired zones, and their setting, held at the
// device's end where the rule asks for more.
void proposeZones();
// The desired X1, X2, X3 and R1 held at 0.01 or more.
void limiteZones();
// The zones from typed values (each held at 0.01 or more), by the
// proposal's rule.
void zonesSaisies(double x1, double x2, double x3, double r1);

// ---- out-of-step band -------------------------------------------------------

// Proposal of the desired width Z2: the width the load area leaves
// (out-of-step blocking in service), then Z2 secondary on its box's
// hundredths, held within the widths the device sets.
// Raises LiaisonNonEtudiee on a plant link.
void proposeLargeur();
// m, d, q and the set width from the desired width. Returns q1 (not kept by
// the device's variables); q1 < 22 is the page's warning.
int16_t calculeBande();
// q1 of the band set from the desired width (q = q1 + q2), as calculeBande
// finds it.
int16_t q1Regle();
// The band of a desired width, without storing it (raises 6 when its q
// cannot be held).
void verifieLargeur(double z2);
// The width the device sets for a desired width z2 (secondary ohms).
double largeurReglee(double z2, double In);
// The width the load area leaves the band (primary ohms): from the load area
// of cases 0 and 2 on a meshed line, from N1 on a customer supply; NaN on
// another link. Raises LiaisonNonEtudiee on a plant link.
double largeurCharge();

// ---- pick-up -------------------------------------------------------------

// What the pick-up proposal reads from the page.
struct ChoixMiseEnRoute {
    bool cercle = true;
    bool lentille = false;
    float dmini = 0.2f;
    bool teta60 = true;
};
// Proposal steps: Zf and D from the load area, capped by the out-of-step
// band (limiteZfPompage, primary ohms, may be lowered); Zf held within the
// reaches the device sets, Zf and Zr on the boxes' hundredths. On a customer supply
// only the circle choice is read (surDmini: the stored shape). Raises
// LiaisonNonEtudiee on a plant link, error 20 for a lens on a customer
// supply or when Dmini leaves no candidate, 9 beyond 16 candidates.
void proposeMiseEnRoute(const ChoixMiseEnRoute& choix, double& limiteZfPompage, bool surDmini = false);
// The forward pick-up (primary ohms) the setting rule asks for, with the
// shape, angle and Dmini of the settings and the band's ceiling: the
// proposal's reach before the device's range. Raises as the proposal.
double zfVoulu();
// Number of D candidates of Dmini: Int(20·(1 − Dmini)) + 1.
int nombreCandidats(float dmini);
// Zf held at 0.01 or more, the device's A and B and the set forward reach.
void calculeZfRegle();
// calculeZfRegle, D = Zr / Zf and the set backward reach.
void calculeParametresMiseEnRoute();
// The tie of the pick-up: Dmini × Zf ≤ Zr ≤ Zf (D from Dmini to 1).
bool dTenu();
// A and B for a forward reach (secondary): A doubles from 5 while B < 4.5
// and A < 80.
struct ParametresAB {
    int16_t A;
    float B;
};
ParametresAB parametresAB(double zf, double In);
// Forward reaches the device can be set to without cutting B: In·Zf from
// 25/10.5 to 400/4.5.
bool zfReglable(double zf, double In);
// The device's ranges for a rated current In: a zone reach or resistance
// 3.2 × a / (p × In) with a from 4 to 99 and p from 5 to 100; the out-of-step
// width 8 × m × d × q / (22 × In) with m 4, d √2 and q 30 at most; the
// forward pick-up reach Zf with In × Zf from 25 / 10.5 to 400 / 4.5.
double porteeMaxi(double In);
// What the desired reach and R1 boxes take: every value a proposal writes
// there, the device's bounds told as gaps.
inline constexpr double desirMaxi = 9999.99;
double porteeMini(double In);
double largeurMini(double In);
double largeurMaxi(double In);
double zfMini(double In);
double zfMaxi(double In);
// Those ranges as a box of two decimals takes them: its bounds rounded
// inwards, the out-of-step width from the narrowest with q1 at 22.
struct Plage {
    double bas = 0;
    double haut = 0;
};
Plage plageZf(double In);
Plage plageLargeur(double In);
double centiemeAuDessus(double v);
double centiemeAuDessous(double v);

// ---- earth factor, reaches, timers ------------------------------------------

// The wheels of the earth factor y and of the residual current Jo.
inline constexpr int16_t yMini = 1;
inline constexpr int16_t yMaxi = 15;
inline constexpr int16_t joMini = 1;
inline constexpr int16_t joMaxi = 8;
// θ in radians, Jo and y (proposed in the proposal mode, held on their
// wheels), Io and ko.
void calculeTerre(bool proposition);
// The y the proposal takes: Int(10 × ko of the line), held on its wheel.
int16_t yPropose();
// The characteristic reaches and detectable resistances of the shape(s)
// chosen (none chosen: they keep their values).
void calculePortees();

// Set first-step timer: nearest 10 ms (halves up), 1..39 → 40, above 80 → 80,
// 70 → 80.
int16_t regleT1(int16_t t);
// Whether the device sets a desired first-step timer as asked: 0 (no
// delay), or from 35 ms (40 to 80 ms on its 10 ms steps). Between, it sets
// no timer, or none at all for 1 to 4 ms.
bool t1Reglable(int16_t t);
// The straps S2:6, S2:7, S2:8 of a set first-step timer; false for a value
// the table does not list.
bool sanglesT1(int16_t t1reg, std::array<QString, 3>& etats);
// Largest set first-step timer.
inline constexpr int16_t t1Maxi = 80;
// A stepped timer: position (at most positionMaxi) and set value.
inline constexpr int16_t positionMaxi = 15;
struct PositionTempo {
    int16_t position;
    int16_t reglee;
};
PositionTempo regleTempo(int16_t t, int16_t pas);
// Whether a desired stepped timer is set as asked: 0 (no delay), or a value
// whose step is not 0.
bool tempoReglable(int16_t t, int16_t pas);
// The set timers, the switch positions of T2 to T4 and the set first-step
// timer that gives the straps, from the desired timers PD3A_t1..PD3A_t4.
void regleTemporisations();
inline constexpr int16_t pasT2 = 50;
inline constexpr int16_t pasT3 = 200;
inline constexpr int16_t pasT4 = 400;

// Diagnostics 50 to 56.
void verifieReglages();

}  // namespace razoa
