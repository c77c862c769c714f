// Helpers shared by the relay settings windows and their proposals.
#pragma once
#include "core/portee.h"
#include "network/transit.h"

#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

struct Complexe;
struct Ecart;
class QLineEdit;

// Holds v within [bas, haut].
inline double borne(double v, double bas, double haut) {
    if (v < bas) return bas;
    if (v > haut) return haut;
    return v;
}

// Angles and lengths computed from values read back from their texts (12
// significant digits) carry that rounding: 74.99999999994° for a line typed
// at 75°. A comparison or a square root on such a quantity allows it.
inline constexpr double arrondiTexte = 1e-9;
// √x where x is a difference of terms of the size `echelle`: a negative x
// within that rounding is 0; below it, error 5 as racine.
double racineArrondie(double x, double echelle = 1);

// v as a box of `decimales` decimals shows it (halves away from zero, on
// the decimal seen): a setting is what its box shows.
double commeAffiche(double v, int decimales);
// The largest value a box of `decimales` decimals shows at or under v: a
// proposal bounded by the load writes its box so.
double auPlusAffiche(double v, int decimales);

// The primary ohms of a set value in secondary ohms, as its window and its
// report show them beside it: the secondary to the hundredth of a number
// cell (auCentieme), times the impedance ratio.
double primaireAffiche(double secondaire);
// The same with the impedance ratio of another setting (a superposition
// slot's).
double primaireAffiche(double secondaire, double rapportImpedance);

// Resistive distance of a load point from the line-impedance direction,
// reduced by the safety ratio 0.9 / 1.1: |sin(φ - arg N) / sin φ| × |N| × 0.9 / 1.1.
double limiteResistive(const Complexe& point, double argLigne);

// The reaches the setting guide asks for (primary ohms), which the PDS and
// PD3A proposals take and their checks compare with what the relay sets:
// the zone guide reaches, and backward the third zone's less the line's.
struct PorteesGuide {
    double x1, x2, x3, x4;
};
PorteesGuide porteesGuide();

// Smallest of entries 1..n of a work array.
template <std::size_t N>
double minimumEntrees(const std::array<double, N>& t, std::size_t n) {
    double m = t[1];
    for (std::size_t k = 2; k <= n && k < N; ++k)
        if (t[k] < m) m = t[k];
    return m;
}

// What every model's calculation needs of the network data, checked once
// for all (the settings windows run it before their steps): an impedance
// ratio, a line reactance and a rated secondary current above 0, a line
// angle above 0° and at most 90°, and in the proposal mode a first-zone
// guide reach above 0. Fails naming the value to enter.
void verifieDonneesLigne();

// 1 + ko, for the reaches a setting's earth factor ko divides; fails naming
// ko when that is 0.
double unPlusKo(double ko);

// calculTransit for the current load case, as a proposal step uses it: a
// failure inside it ends the step with that error, so no limit is derived
// from an invalid load area.
void calculTransitVerifie();

// The load points of load case `cas` on a meshed line: the load area
// computed for that case (calculTransitVerifie), then N3..N6 (or the points
// of `regles`) pulled into their sectors.
PointsCharge& pointsCasMaille(int16_t cas, std::initializer_list<int> regles = {3, 4, 5, 6});

// casTransit is given back however the proposal ends.
struct GardeCasTransit {
    GardeCasTransit();

private:
    Pendant<int16_t> m_cas;
};

// The source reactance the out-of-step band's desired value stands on
// (EPAC, PXLN): on a meshed line the maximum load case's, where the
// proposal's load limits end, whatever case is in force; elsewhere the
// network's.
double xSourceBande();
// The frequency deviation ΔF (Hz) of a band deltarHT wide (primary ohms) on
// that source reactance, `coefBande` ohms per hertz and ohm: the proposal and
// the ΔR box derive it by this one rule.
double frequenceBande(double deltarHT, double coefBande);

// SA511_rcharge := the smallest load-area limit that applies to the link
// kind (EPAC, PXLN): on a meshed line rTransitTri and rTransitMaxi 1..6, on
// a plant link rTransitMaxi 1 and 2, otherwise rTransitMaxi(1); and
// SA511_rcharge_bt, its secondary value.
void plusPetiteLimiteCharge();
// The four loop resistances Epac_r…_ht from their secondary values (EPAC,
// PXLN).
void resistancesBouclesPrimaires();

// The plain "incompatible data" warning of the proposals (OK only).
void avertitDonneesIncompatibles();

// The number typed in an entry box whose setting cannot be negative (a
// reach, a resistance, a timer): a negative entry is refused, naming `quoi`
// and the box's range when it has one.
double litNonNegatif(QLineEdit* box, const QString& quoi);
// A timer box whose setting goes down to the device's step of `pas` ms,
// read as `lu`: an emptied box is no setting (0 typed is one, an instant
// step) and is refused naming the box's range; a value between 0 and the
// first step, which the step would set to 0, is refused saying so.
void verifieTemporisation(QLineEdit* box, double lu, double pas);
// A box's rule that set `regle` from a number typed other than 0: refused,
// naming the box's range, when the device's step `pas` ("5 ms") turns it
// into 0 (off, none or instant), which the user then types as 0, or the
// least value the step sets otherwise (`autre`, "at least 25 ms"; empty:
// at least one step).
void refuseArrondiAZero(QLineEdit* box, double regle, const QString& pas, const QString& autre = {});
// An emptied box: refused, naming the box's range and saying what to type
// (`conseil`), so that 0 is set only as typed (a timer's instant step) and
// never read from an empty box.
void refuseVide(QLineEdit* box, const QString& conseil = QStringLiteral("type the value, 0 included."));

// What to check where the load area leaves a resistance no room (the load
// limit less the out-of-step band, below the relay's smallest step): the
// current transformers' ratio and the load currents, or a ratio higher.
QString remedeSansPlaceDeCharge();

// A relay rated `attendu` A on a line of another rated secondary current:
// the gap that says so, first, as the settings window says it in red.
void ecartCourantSecondaire(float attendu, const QString& modele);

// Where the check step starts: the checks it cannot run are recorded with
// the diagnostics (diag.nonFaits). Those against the load area cannot run
// where the load area of a load case cannot be worked out on the line as it
// stands (the proposal's load limits then have no value); the network state
// and the error fields are left as they were.
void noteControlesNonFaits();

// Records check n (1..100): its flag and its limit.
void diagnostic(int n, bool discordance, double limite);
// The gaps of a check step (core/diagnostics.h): cleared at its top, then
// recorded one by one from the settings as they stand.
void effaceEcarts();
void ecart(Ecart e);
// For a window with no desired box: while it lives, the gaps recorded with
// no one named for the value they compare ("desired") name `qui` ("the
// setting rule asks"), as it ends, even on a failure.
class DemandeSansBoite {
public:
    explicit DemandeSansBoite(QString qui) : m_qui(std::move(qui)) {}
    ~DemandeSansBoite();
    DemandeSansBoite(const DemandeSansBoite&) = delete;
    DemandeSansBoite& operator=(const DemandeSansBoite&) = delete;

private:
    QString m_qui;
};
// The device's steps of a setting: its smallest and largest set values, in
// `unite`, with what they depend on ("at In = 1 A", or empty), and what to
// change when the rule asks for less than the smallest or more than the
// largest.
struct PlageAppareil {
    double bas = 0;
    double haut = 0;
    QString unite;
    QString condition;
    QString remedeBas;
    QString remedeHaut;
    // What the setting is, for a rule that asks it below 0 (Ecart::nature).
    QString nature{};
    // The format the set value's label shows it and its steps in (empty:
    // two decimals, as the desired box shows them).
    QString format{};
};
// A range in secondary ohms: what to change is the current transformer's
// ratio; `selonIn` names the rated secondary current it is given for.
PlageAppareil plageOhmsSecondaires(double bas, double haut, bool selonIn);
// The gap of a setting whose rule asks for `voulu`, beyond the device's
// range, while it is set at that end (`regle`, within rounding): limited by
// the smallest or the largest step. Nothing otherwise.
void ecartPlage(const QString& reglage, double voulu, double regle, const PlageAppareil& p);
// The gap of a second zone set at `x2` primary ohms that does not reach past
// the line's far end (xLigne): the reach the guide asks for (xPrim2, or the
// line's reactance when the guide asks for less) beside the one set. Where
// the line reaches past the relay's largest second zone (`haut`, primary
// ohms), what to change is the ratio, not the zone.
void ecartDeuxiemeZone(const QString& reglage, double x2, const QString& remede,
                       double haut = std::numeric_limits<double>::infinity());
// Runs a proposal's steps for what they ask for (a check's desired values),
// then gives the settings, the network state (load case and points) and the
// error fields back as they were; false when a step failed.
bool calculeAPart(const std::function<void()>& calcul);
// A value in ohms as a gap writes it: "12,50 ΩS".
QString ohmsEcart(double v, const QString& unite);
// A gap's remedy names only the moves the device and its boxes allow from
// where the settings stand (a value at its box's end is never asked to go
// further, a value to type lies within its box's range): the moves that are
// `possible`, joined with `ou`, or `sinon` where none is.
struct Mouvement {
    bool possible;
    QString texte;
};
QString remedePossible(std::initializer_list<Mouvement> mouvements, const QString& sinon,
                       const QString& ou = QStringLiteral(", or "));
// A zone's reach whose desired box the relay's steps set: the gap where
// the set value lies more than `ecartPasMaxi` of the desired one from it.
// It names both, the steps the box sets on either side with their switches,
// a closer setting of the relay its window's rule does not take, and the
// value to type for each step (each where `net` takes it: typed, it clears
// the gap and brings no other).
inline constexpr double ecartPasMaxi = 0.05;
struct PasDesire {
    // The gap's setting ("First zone reactance (X1)") and the box as a
    // remedy names it ("X1").
    QString reglage;
    QString boite;
    double desire = 0;
    double regle = 0;
    // What the relay sets for a value typed in the box, and its switches.
    std::function<double(double)> regleDe;
    std::function<QString(double)> position;
    double bas = 0;
    double haut = 0;
    int decimales = 2;
    // The gap's values are the box's times `echelle`, in `unite` (the
    // primary ohms a window's own gaps speak in); the values to type stay
    // the box's.
    double echelle = 1;
    QString unite = QStringLiteral("ΩS");
    // The relay's setting nearest the desired value, whatever the window's
    // rule takes (its set value, and its switches in `position`); none
    // where the rule reaches every setting.
    std::function<double(QString* position)> plusProche;
    std::function<bool(double)> net;
};
void ecartLoinDuDesire(const PasDesire& p);

// What a proposal's function gives, computed through calculeAPart (a check's
// desired value); NaN when it cannot be computed.
double sansEffet(const std::function<double()>& calcul);
// A reach in secondary ohms whose value the rule asks for (voulu) lies
// beyond the device's range bas..haut by more than half its step, while the
// setting (regle) stands at that end: a gap, told with the end and the
// rated secondary current, and what to change on either side; its ohms are
// written with the decimals of the step (1: whole ohms, 0.1: tenths). A
// value typed off the end is the engineer's and no gap.
struct PlageEcart {
    double bas;
    double haut;
    double pas;
    QString remedeHaut;
    QString remedeBas;
    // What the setting is, for a rule that asks it below 0 (Ecart::nature).
    QString nature{};
};
void ecartSiHorsPlage(const QString& reglage, double voulu, double regle, const PlageEcart& plage);
// Its parts, for a gap told otherwise (who asks, a rule's value before the
// rounding that takes it beyond the range): whether v lies beyond the range
// by more than half its step and regle stands at that end, and the gap, not
// yet recorded.
bool tenuAuBout(double v, double regle, const PlageEcart& plage);
Ecart ecartHorsPlage(const QString& reglage, double voulu, double regle, const PlageEcart& plage);
// A setting held in `unite` whose desired value lies beyond the device's
// range bas..haut (in `uniteBoite`: the held value divided by `echelle`),
// set at that end within rounding: a gap. A rule that asks for nothing (a
// desired value of 0 or less) says so; a range in secondary ohms names the
// current transformer.
void ecartAuBoutDeLaPlage(const QString& reglage, double voulu, double regle, double bas, double haut,
                          double echelle, const QString& unite, const QString& uniteBoite);
// The box a second zone is typed in, as a remedy names it ("X2"), and the
// reach in primary ohms the device sets for a value typed there (none: the
// value times the impedance ratio).
struct BoiteZoneDeux {
    QString nom;
    std::function<double(double)> regle;
};
// A second zone (x2 in secondary ohms, at most haut on the device) that
// does not reach past the line's far end: a gap against the guide reach
// xPrim2, in primary ohms (or `voulu`, the guide reach as the window shows
// it, when given), named by `demande` where the window has no desired box
// ("the guide asks"); its remedy names the least value of `boite`, on its
// hundredths, that reaches past the far end.
void ecartZoneDeux(const QString& reglage, double x2, double haut,
                   double voulu = std::numeric_limits<double>::quiet_NaN(), const QString& demande = {},
                   const BoiteZoneDeux& boite = {});
// The least value on the hundredths of a box whose reach (primary, for a
// value typed) lies past the line's far end; NaN where none up to `haut`.
double auDelaDeLaLigne(const std::function<double(double)>& regle, double haut);

// Runs a proposal step on the settings: a step that fails, or whose results
// are not all finite, leaves the settings as they were and lets its error
// through.
void etapeReglages(const std::function<void()>& corps, std::initializer_list<const double*> resultats = {});
