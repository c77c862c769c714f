// PD3A relay (model code 3), variants PD3A6062 and PD3A6562: zone fitting to
// the device's reach tables, pick-up resistance and out-of-step band, line
// angle, earth factor, timers and the setting-guide checks. These work on
// the settings variables only; frmPD3A moves the values between its controls
// and the variables.
//
// In = courantSecondaire, ri = rapportImpedance, k = PD3A_kRelais (5.18 for
// PD3A6062, 5.12 for PD3A6562). Desired reaches are kept in primary ohms
// (_HT) and secondary ohms (_bt, limited to the device's span); the set
// reaches (reg) are the table values the device can take, stated to the
// hundredth of an ohm as the window shows them and the report prints them:
// the primary value of a set reach is that stated value × ri.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace pd3a {

// The device's reactance table, positions 1..144 (position 0 unused): the
// set first zone is T(n) / (In × k), the PD3A6562 second zone T(p) / In.
extern const std::array<float, 145> tableX1;
// Factor tables, steps 1..12: PD3A6062 X2 = K2a × X1 and X3 = K3a × X1,
// PD3A6562 X3 = K3b × X2, backward X4 = K4 / In.
extern const std::array<float, 13> tableK2a;
extern const std::array<float, 13> tableK3a;
extern const std::array<float, 13> tableK3b;
extern const std::array<float, 13> tableK4;

// Highest position of the pick-up potentiometer Rd, and of the angle switch.
constexpr int16_t positionRdMax = 11;
constexpr int16_t positionTetaMin = 1;
constexpr int16_t positionTetaMax = 9;

// Proposal mode: desired reaches from the zone guide reaches of the network
// (X4 = xPrim3 - xLigne).
void proposeZones();
// Desired secondary reaches from the primary ones, on the hundredths the
// boxes show.
void desiresSecondaires();
// The desired reach of zone z (1..4) typed, in secondary ohms: its primary
// value follows; the other zones keep theirs.
void desireSaisi(int z, double x);
// What the box of zone z's desired reach takes whatever the other zones
// say (secondary ohms, bounds on the hundredths the box shows): its span on
// the device's tables (PD3A6062 X2 and X3 as multiples of any set X1,
// PD3A6562 X3 of any set X2). bas > haut when none.
struct Plage {
    double bas;
    double haut;
};
Plage plageZone(int z);
// Whether the desired reach of zone z keeps its tie to the zone it is set
// as a multiple of, as the desired reaches set that zone: PD3A6062 X2
// within 1..5 and X3 within 1..10 times the set X1, PD3A6562 X3 within
// 1..2.5 times the set X2; and PD3A6562's X2, set on its own table, not
// under the set X1. True for the other zones.
bool zoneTenue(int z);
// What those ties read, as the window states a set reach (hundredths of an
// ohm): the set reach of zone 1, or of PD3A6562's zone 2, that the desired
// reaches give (NaN for another zone, or when it cannot be worked out); and
// the desired reaches of zone z that keep its tie to the zone it is set as
// a multiple of (bas > haut for a zone set on its own).
double zoneRegleeVoulue(int z);
Plage plageLiee(int z);
// The desired reaches on the hundredths the boxes show, held within what
// their boxes take and, when asked (a proposal), within their ties; the
// primary desired reaches follow.
void tientDesires(bool liens);
// Tables and reach constant of the chosen variant, then the four zones
// limited to the device's span and set on its tables (the _HT desired
// values are kept as they are).
void ajusteZones();

// The copies the PDS builder and checks read: PDS_X3_HT, PDS_X4_HT.
void copieZonesPDS();
// Outer and inner out-of-step bands from PD3A_Pompage.
void bandes();
// The Rd the setting rule asks for (primary ohms): on a meshed line from
// the load area of the three load cases, on a customer supply from the
// customer's load circle; NaN for a plant link. Stores the load-area limits
// it finds, and leaves casTransit and the load points as the proposal does.
double rdVoulu();
// Meshed line: Rd from the load area of the three load cases (leaves
// casTransit at 1 and the moved load points).
void proposeMaille();
// Customer supply: Rd from the customer's load circle for the current load
// case; false when that circle lies inside the forward reach ("incompatible
// data"), the proposal going on all the same.
bool proposeClient();
// Out-of-step box clicked: when its state differs from PD3A_Pompage, stores
// it and the bands; Rd stays as it is (the proposal mode proposes it again
// at the next run of the pick-up step). A failure leaves the settings as
// they were.
void changePompage(bool coche);
// What the desired Rd takes (secondary ohms): from the potentiometer's first
// position to the last value its last position sets, a value between two
// positions going down to the lower one.
Plage plageRd();
// Rd on its hundredths, the potentiometer (1..11), the set resistance and
// the ratio R / X1. A desired Rd outside plageRd stands at the
// potentiometer's end.
void quantifieResistance();
// Rd typed (within plageRd), then quantified as the step does.
void regleRd(double rd);

// Line angle switch and earth factor: proposed from the line in the proposal
// mode, else the stored ones; the position held in 1..9, ko in 0..2.9 so
// that Ko1 is a digit and Ko2 10, 20 or 30.
void regleAngleEtKo(bool proposition);
// The earth factor the proposal gives the line, to a tenth.
double koPropose();
// Angle typed (degrees): the switch position and the angle it sets.
void regleTeta(double teta);
// T1 held in 0..999, its multiplier C and code TA; T1 is then what they
// set (steps of 10 ms above 99).
void limiteT1();
// A timer held in 0..maxi ms, cut down to a multiple of pas.
int16_t quantifie(int16_t t, int16_t maxi, int16_t pas);
// All four timers.
void limiteTemporisations();

// Diagnostics 15 to 21, and the gaps: a reach or Rd the rule asks for
// beyond what the relay's tables and potentiometer set (desired from
// porteesGuide and rdVoulu), a second zone short of the line's far end.
void verifieReglages();

// Half-width of the plot square set by OK in the proposal mode.
double demiLargeurTrace();

// What the device is set by, as the window shows it and the report prints
// it: a code (K1, m1, K2, m2, K3, K4, Rd, C, Ko1, Ko2, the angle position),
// a timer wheel on two digits (TA, and TB, TC, TD: T2 / 10, T3 / 10,
// T4 / 100), the set earth factor (tenths) and the ratio R / X1.
QString texteCode(double code);
QString roue(double code);
QString texteKo();
double rapportRX();
QString texteRapportRX();

}  // namespace pd3a
