// RXAP relay (model code 11): zone taps, pick-up and out-of-step
// characteristic (circle or ellipse) with its proposals, earth factor,
// reaches and fault resistances, relay variant and checks. These work on the
// settings variables only; frmRXAP moves the values between its controls and
// the variables.
//
// Reactances, radii, image and focal distance are secondary ohms per phase;
// k = rapportImpedance turns them into primary ohms. RXAP_type is 1.0 for the
// 5 A relays and 1.5 for the 3.3 A relays.
#pragma once
#include <QString>
#include <cstdint>

struct ModeleRemedes;

namespace rxap {

// One format per quantity, in the window and on its paper.
namespace motif {
inline const QString prise = QStringLiteral("0.0##");         // taps N1, N2
inline const QString ohms = QStringLiteral("#0.00");          // reactances, radii, image
inline const QString ko = QStringLiteral("0.0");              // earth factor
inline const QString teta = QStringLiteral("#0");             // θ, whole degrees
inline const QString focale = QStringLiteral("#0.0");         // focal distance
inline const QString excentricite = QStringLiteral("0.00");   // both eccentricities
inline const QString temporisation = QStringLiteral("###0");  // timers, ms
}  // namespace motif

// The rated secondary current every type of the relay works on (the 3.3 A
// types included).
inline constexpr int courantRelais = 5;

// The 71 taps of the relay's scale (entries 1..71; entry 0 is 0), kept in
// PD3A_tableX1.
float prise(int i);
void rempliTablePrises();

// Zones step: desired X1, X2 (proposed from the guide reaches, held to what
// the type sets and to the 0.01 the box shows), the type factor, the taps N1
// (the largest not above the desired value) and N2 (the smallest not below)
// with their connection, set and primary values.
void calculeZones(bool proposition, float type);
// The primary ohms of a value in secondary ohms as the window and the paper
// show it beside it: the secondary to the hundredth times the ratio, to the
// hundredth on that product's decimals (3.05 × 1.5 = 4.575 shows 4.58).
double primaireVu(double secondaire);
// A reach's reactance (a reach times the sine of the line angle) in primary
// ohms, one number for the checks, their gaps and the paper: its secondary
// reactance to the hundredth times the ratio, as primaireVu.
double reactancePortee(double portee);
// The reactance the guide asks of zone 1 or 2, secondary ohms.
double xGuide(int zone);
// The reactances a zone of that type sets (secondary ohms): the smallest tap
// in parallel to the largest in series; false for a type of 0 or below.
bool plageZone(float type, double& bas, double& haut);
// X1 and X2 desired held to the range of the relay type.
void bornesZones();
// Zones in order: the first zone's desired reactance not beyond the
// second's (the taps then keep the set ones in order). With the out-of-step
// zone, the out-of-step circle around the pick-up circle: MR below MRAP.
bool zonesEnOrdre();
bool rayonsEnOrdre();
// Whether calculeZones connects a zone of desired secondary reactance
// xVoulu in parallel for that type factor; error 11 for a type of 0.
bool zoneEnParallele(double xVoulu, float type);

// How the pick-up step of the proposal mode ends.
enum class FinProposition {
    suite,          // write the page and go on
    arret,          // circle on a plant-to-substation link: nothing computed
    refusCentrale,  // ellipse refused on a plant-to-substation link
    refusClient,    // ellipse refused on a customer supply
};
// Proposal mode of the pick-up step: the shape from the option, then the
// circular or elliptic proposal by link kind.
FinProposition proposeMiseEnRoute(bool cercle);
// The text of a refusal of the ellipse.
QString messageRefus(FinProposition fin);

// Circular proposals: meshed line (load cases 0 then 2, casTransit left at
// 2) and customer supply (the load case chosen).
void proposeCercleMaille();
// θ (degrees) as the proposal of the shape chosen takes it: 85 for the
// circle, the line angle's whole degrees (70 to 85) for the ellipse.
float tetaPropose();
void proposeCercleClient();
// The largest outer radius of the circle clear of the load area, as the
// proposal finds it for the line, the link kind and the image set
// (secondary ohms); 0 for the ellipse or a plant link, NaN when it cannot
// be computed. It changes nothing.
double limiteChargeCercle();
// MRAP from the smallest limit (secondary), MR from it, both in their ranges.
void rayonsCercle(double mrap);
// MR and MRAP held in the ranges of the relay type.
void bornesCercle(bool mrap = true);
// Ohms per phase of one unit of a circle's setting (MR, MRAP, image): the
// relay's circles stand at 2/√3 of their settings. The plot, the report and
// the window's view all scale them by it.
double facteurCercle();
// The relay type's ranges of MR and MRAP (secondary ohms); false, and
// nothing written, for a type that is neither 1.0 nor 1.5.
bool plageMr(float type, double& bas, double& haut);
bool plageMrap(float type, double& bas, double& haut);
// The image setting: 0 to imageMaxi by steps of pasImage (secondary ohms).
constexpr double pasImage = 0.15;
constexpr double imageMaxi = 3;
// A value of the image held to its range and to the nearest step.
double imageReglable(double image);
// The image the proposal asks for on a relay with image: the whole steps of
// 0.15 in half the line's secondary impedance (that the relay holds at
// imageMaxi).
double imageGuide();

// The switches, in either mode; each changes its flag and what it names
// alone (zones, earth factor, timers and the other choices stay), a failure
// storing nothing and letting its error through.
// The shape: the flag and θ (the shape's, no box); the shape's own
// parameters stay where the relay sets them (the circle's radii in the
// type's ranges, a focal distance of the list), else are those the proposal
// gives on this line; the ellipse off a meshed line is refused as by the
// proposal (focal distance 0). The other shape's parameters are kept.
FinProposition changeForme(bool cercle);
// The image: the flag; turned off, no image (0); turned on, the image as it
// stands, or the proposal's where none is set.
void changeImage(bool avec);
// The out of step: the flag; turned on with the circle, MRAP as it stands
// where it lies in its range around MR, else the proposal's on this line
// (left where the link gives none). The ellipse's eccentricity stays.
void changePompage(bool coche);

// Elliptic proposal (meshed line): focal distance, eccentricities, θ. An
// eccentricity search that passes the end of the lists raises error 9.
void remplitListesExcentricite();
void proposeEllipse();
// Focal limit (primary ohms) of a load point for eccentricity e and angle θ
// (degrees).
double limiteFocale(double e, double module, double argument, double tetaDeg);
// The largest focal distance of the relay strictly below F, 3 when none.
double focaleRetenue(double f);
// The focal distance and eccentricities of the relay's lists nearest to a
// typed value (the lower of two as near).
double focaleReglable(double f);
double excmrReglable(double e);
double excapReglable(double e);

// Earth-factor step: ko quantised (proposed from the line), the reaches and
// fault resistances of the shape, timers cleared in the proposal mode. A far
// end outside the pick-up leaves the remote-end resistance and the ratio R/X
// NaN (printed as none, the far end not reached): a finding of the checks,
// not a failure.
void calculeFacteurTerre(bool proposition);
void quantifieKo(bool proposition);
// The same without the earth factor: reaches, resistances, timers.
void calculePortees(bool proposition);
// The pick-up's rule as a box of it is left with a value typed: ko and the
// reaches, outside the proposal.
void miseEnRouteSaisie();
// The boxes, ties and check the remedies are tried with.
ModeleRemedes remedes();
void calculeCercle();
void calculeEllipse();

// What the pick-up must be to reach the line's far end on earth faults (its
// impedance (ko + 1)·Z at φ in the loop plane), the other settings as they
// stand: the circle's radius MR, centred on its image at θ; the ellipse's
// focal distance, with its pick-up eccentricity. Secondary ohms.
double mrAtteignantBout();
double focaleAtteignantBout();

// Variant row 1..6 (0: incompatible data):
// 1 6755 (5 A, short, circle), 2 6005 5 A, 3 6005 3.3 A, 4 6205 5 A,
// 5 6205 3.3 A, 6 7000 (ellipse).
int variante();
// The variant's name as the window and the report write it (v from
// variante(); 0: "Incompatible data").
const char* texteVariante(int v);
// Whether the window shows the image and prints it: a circle on a meshed
// link, with the image chosen.
bool imageMontree();

// Diagnostics 71 to 78; 77: the pick-up does not reach the line's far end
// (RAZOA_rMaxDistant NaN); 78: the line's rated secondary current is not
// the relay's 5 A (its limit holds the line's). The gaps: zones beyond the
// taps, a second zone short of the far end, the image at its largest, the
// outer circle at the type's smallest beyond the load area, and what holds
// a pick-up short of the far end (the type, the load area, out of step),
// each told from the settings and the line whatever the window's mode.
void verifieReglages();

}  // namespace rxap
