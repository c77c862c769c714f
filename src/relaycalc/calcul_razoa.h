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
// a loops, correction of p1 when In·X1 < 3.2.
struct Tolerances {
    double U;
    double L;
    int c;
};
inline constexpr Tolerances tolerancesProposition{0.001, 0.019, 2};
inline constexpr Tolerances tolerancesSaisie{0.005, 0.015, 1};

// First-zone search: a starts at its start value, p1 at 99.
void chercheZone1(double x1, double In, const Tolerances& t, int16_t& a, int16_t& p1);
// Outer zone: the largest p from p1 down whose reach 3.2·a / (p·In) is
// strictly greater than x; 4 when none down to 5 is.
int16_t chercheZoneExterieure(double x, double In, int16_t a, int16_t p1);

// Proposal of the zones from the guide reaches. Returns the message of a
// zone with no setting ("Réglage impossible" zones 1 and 2, "Setting
// impossible" zone 3), what was found before it being kept; empty when the
// three zones are set.
QString proposeZones();
// After a proposal that found no setting: which zone, and what to change.
QString causeZoneImpossible();
// The desired X1, X2, X3 and R1 held at 0.01 or more.
void limiteZones();
// The zones from typed values (each held at 0.01 or more). Returns false,
// storing nothing, when zone 2 or 3 finds no setting.
bool zonesSaisies(double x1, double x2, double x3, double r1);

// The longest run of values, 0.01 apart from 0 to the widest reach, that the
// zone box `boite` (0 X1, 1 X2, 2 X3, 3 R1) can take with the three others
// at `valeurs`: each gives a zone setting. False when none does.
bool plageZoneSaisie(int boite, const std::array<double, 4>& valeurs, double In, double& bas, double& haut);

// ---- out-of-step band -------------------------------------------------------

// Proposal of the desired width Z2 (out-of-step blocking in service): from
// the load area of cases 0 and 2 on a meshed line, from N1 on a customer
// supply; then Z2 secondary. Raises LiaisonNonEtudiee on a plant link.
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

// ---- pick-up -------------------------------------------------------------

// What the pick-up proposal reads from the page.
struct ChoixMiseEnRoute {
    bool cercle = true;
    bool lentille = false;
    float dmini = 0.2f;
    bool teta60 = true;
};
// Proposal steps: Zf and D from the load area, capped by the out-of-step
// band (limiteZfPompage, primary ohms, may be lowered). On a customer supply
// only the circle choice is read (surDmini: the stored shape). Raises
// LiaisonNonEtudiee on a plant link, error 20 for a lens on a customer
// supply or when Dmini leaves no candidate, 9 beyond 16 candidates.
void proposeMiseEnRoute(const ChoixMiseEnRoute& choix, double& limiteZfPompage, bool surDmini = false);
// Number of D candidates of Dmini: Int(20·(1 − Dmini)) + 1.
int nombreCandidats(float dmini);
// Zf held at 0.01 or more, D = Zr / Zf, the device's A and B and the set
// reaches.
void calculeParametresMiseEnRoute();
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
// 3.2 × a / (p × In) with a at most 99 and p at least 5; the out-of-step
// width 8 × m × d × q / (22 × In) with m 4, d √2 and q 30 at most; the
// forward pick-up reach Zf with In × Zf from 25 / 10.5 to 400 / 4.5.
double porteeMaxi(double In);
double largeurMaxi(double In);
double zfMini(double In);
double zfMaxi(double In);

// ---- earth factor, reaches, timers ------------------------------------------

// The wheels of the earth factor y and of the residual current Jo.
inline constexpr int16_t yMini = 1;
inline constexpr int16_t yMaxi = 15;
inline constexpr int16_t joMini = 1;
inline constexpr int16_t joMaxi = 8;
// θ in radians, Jo and y (proposed in the proposal mode, held on their
// wheels), Io and ko.
void calculeTerre(bool proposition);
// The characteristic reaches and detectable resistances of the shape(s)
// chosen (none chosen: they keep their values).
void calculePortees();

// Set first-step timer: nearest 10 ms (halves up), 1..39 → 40, above 80 → 80,
// 70 → 80.
int16_t regleT1(int16_t t);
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
inline constexpr int16_t pasT2 = 50;
inline constexpr int16_t pasT3 = 200;
inline constexpr int16_t pasT4 = 400;

// Diagnostics 50 to 56.
void verifieReglages();

}  // namespace razoa
