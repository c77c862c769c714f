// Diagnostics: one flag and one limit per check; number n is entry n - 1.
#pragma once
#include "core/portee.h"
#include <QString>
#include <array>
#include <functional>
#include <vector>

constexpr int nombreDiagnostics = 100;

// A setting the device cannot set where the setting rule asks for it (the
// rule's value lies beyond the device's range, so the setting stands at its
// end), or a second zone short of the line's far end: told beside the
// numbered checks, in the settings window, the diagnostics window and on
// paper.
struct Ecart {
    // The setting, as its window names it: "First zone reactance (X1)".
    QString reglage;
    // What the rule asks for, and what the device is set to, in `unite`.
    double voulu = 0;
    double regle = 0;
    QString unite;
    // What limits it: "the largest step of the relay, 2.50 ΩS at In = 5 A".
    QString limite;
    // What to change: "choose a current transformer of a lower ratio".
    QString remede;
    // What `voulu` is, in the words the window uses, written before it:
    // "the guide asks", "the transformer check allows" (empty: "desired").
    QString demande{};
    // The format of both values, as the window shows them (empty: the
    // decimals below).
    QString format{};
    // The set value's own format where its label shows it otherwise than
    // the desired value's box (empty: `format`).
    QString formatRegle{};
    // The decimals of the window's box for the setting, which the values
    // are written with where no format is given.
    int decimales = 2;
    // The numbered check the gap tells (its diagnostic number), whose limit
    // is `voulu`; 0 for a gap of no check.
    int controle = 0;
    // What the setting is ("resistance"), for a rule that asks it below 0,
    // which no setting satisfies (empty: "value").
    QString nature{};
};

// Checks the last check step could not run: what they check, and why.
struct ControlesNonFaits {
    // "the reaches against the load area, which cannot be worked out on
    // this line"
    QString controles;
    // What could not be worked out and what to check, as the failure's
    // message says it ("The load area: …: check the load currents …").
    QString cause;
};

struct EtatDiagnostics {
    std::array<bool, nombreDiagnostics> diagDiscordance{};
    std::array<double, nombreDiagnostics> diagLimite{};
    // The current model's gaps, as its last check found them.
    std::vector<Ecart> ecarts;
    // The checks it could not run (none: every check ran).
    std::vector<ControlesNonFaits> nonFaits;
};

extern EtatDiagnostics diag;

// The one sentence that tells a gap: "<setting>: desired <v> <unit>, set
// <v> <unit>; limited by <limit>. <What to change>." ("desired" is the
// gap's `demande` where it has one). Both values are written as the window
// shows the setting; the asked value takes the decimals it needs to differ
// from the set value and not to read 0 ("0,35" beside "1", not "0"). A
// rule that asks a value below 0 where the setting is 0 or more reads
// "<setting>: <asks> less than 0 <unit>, which no <nature> satisfies; set
// <v> <unit>, limited by <limit>. <What to check>.".
QString texteEcart(const Ecart& e);
// A value of a gap written with its decimals ("12,50", "200").
QString nombreEcart(double v, int decimales);

// Said on screen and on paper in place of the verdict of accordance where
// a check could not run: "Not checked against the setting guide: <checks>.
// <cause>", a line each; empty where every check ran.
QString texteControlesNonFaits(const EtatDiagnostics& d);

// Called whenever the gaps change, so that the windows that show them follow
// (set by the settings windows' frame; none by default).
void surEcartsChanges(std::function<void()> f);
void ecartsChanges();
// While one lives, the gaps' changes are told to no window (a move tried
// apart, whose gaps are given back).
class SuiviEcartsSuspendu {
public:
    SuiviEcartsSuspendu();

private:
    // How many are alive, this one counted.
    Pendant<int> m_suspensions;
};

// Shown and printed in place of the checks' verdict while the relay is not
// computed (reglagesEntiers() false): a setting whose computation failed,
// or a model without a settings window, was never checked.
inline const QString texteNonVerifie =
    QStringLiteral("The setting is not computed: it has not been checked against the setting guide.");
