/*
 * Prints the three-page report of the REL100 relay: diagnostics, the line with the zone settings,
 * then performances, timers and tripping mode. imprimeREL100 opens the pages; pageReglages and
 * pagePerformances fill them from the globals reglages and reseau. Rows in ohms go through
 * ligneOhm, which receives a callable returning a Valeurs. Bold and italic are flags on the shared
 * printer that carry over from one row to the next, so the order of the style changes matters.
 */
#include "core/erreurs.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "relaycalc/calcul_rel100.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <cmath>

namespace {

// Unit and suffix that ligneOhm gives to its rows; earth factors, ratios and timers have other
// units and print without it.
const QString ohm = QStringLiteral("W");
const QString parPhase = QStringLiteral("/ph.");

// A settings-table row in ohms per phase, its values with the decimals the
// settings window shows them with (rel100::motif::ohm; -1: the general
// number text); a value that cannot be computed prints the mark.
template <class F>
void ligneOhm(const QString& libelle, F valeurs, Decimales decimales = {2, 2}) {
    // The callable runs once, here, so lambdas that capture the caller's locals by reference are
    // still valid. Calculations that can fail are wrapped by the callers in valeurOuNonFinie.
    const auto [secondaire, primaire, pourcentage] = valeurs();
    imprimeLigneReglage(0, libelle, secondaire, primaire, pourcentage, ohm, parPhase, decimales);
    avance();
}

// ligneOhm unpacks this by position: swapping two fields would swap printed columns without a
// compile error. Rows that have no percentage pass 0.
struct Valeurs {
    double secondaire;
    double primaire;
    double pourcentage;
};

// A reactance row: primary and percentage of the line reactance from the
// secondary value.
void ligneReactance(const QString& libelle, double x) {
    const double ri = reseau.rapportImpedance;
    ligneOhm(libelle, [&] {
        // With x = 2, a ratio of 5 and a line reactance of 40, the primary is 10 and the
        // percentage 25. If the division fails, only the percentage is lost.
        return Valeurs{x, x * ri, valeurOuNonFinie([&] { return divise(x * ri, reseau.xLigne) * 100; })};
    });
}

// Last row of a zone's group: a single value at 95, then spacing that separates it from the next
// zone.
void ligneFacteurTerre(const QString& libelle, double kn) {
    Imprimante& p = imprimante();
    imprimeLibelle(0, libelle);
    imprimeValeur(95, kn, rel100::motif::facteur);
    p.finLigne();
    avance();
    p.finLigne();
}

// Stage timer i, or "not set".
void ligneTemporisation(const QString& libelle, size_t i) {
    // The Timers heading leaves bold on, so it is cleared before the label is printed.
    imprimante().gras = false;
    imprimeLibelle(5, libelle);
    // The same i picks the key and the array element, so both count from 1. A true result means
    // the notice took the place of the time and its unit.
    if (!imprimeSiNonReglee(cleTemporisation("SA511_tempo", i), 114)) {
        imprimeValeur(123, reglages.SA511_tempo[i]);
        imprimeTexte(133, QStringLiteral("ms"), true);
    }
    avance();
}

void pageReglages() {
    const EtatReglages& g = reglages;
    const double ri = reseau.rapportImpedance;
    Imprimante& p = imprimante();
    imprimeEnteteFormeA(QStringLiteral("Settings"));

    // The out-of-step state is read from this setting's value. The exact comparison works because
    // 1.25 has an exact binary form, in float and double alike.
    imprimeTexte(0, g.PD3A_deltarInt == 1.25f ? QStringLiteral("out of step enabled")
                                              : QStringLiteral("out of step disabled"),
                 true);
    // Zone 1, zone 2, forward and backward pick-up: phase-to-earth and
    // multiphase resistive limits, reactive limit, earth factor.
    const char* libelles[][4] = {
        {"first zone phase to earth resistance", "first zone multiphase resistance", "First zone reactance",
         "first zone earth factor"},
        {"Second zone phase to earth resistance", "Second zone multiphase resistance", "Second zone reactance",
         "second zone earth factor "},
        {"Resistive limit of phase to earth forward pick up", "Resistive limit of multiphase forward pick up",
         "Reactive limit of forward pick up", "Third zone earth factor"},
        {"Resistive limit of phase to earth backward pick up", "Resistive limit of multiphase backward pick up",
         "Reactive limit of backward pick up", "fourth zone earth factor"},
    };
    // Index 0 is a filler in these five arrays so that z runs from 1 to 4, as it does for SA511_x.
    // The labels start at 0, hence z - 1: z = 3 takes libelles[2], REL100_rn3 and SA511_x[3], the
    // forward pick-up.
    const double rn[] = {0, g.REL100_rn1, g.REL100_rn2, g.REL100_rn3, g.REL100_rn4};
    const double rnHt[] = {0, g.REL100_rn1_ht, g.REL100_rn2_ht, g.REL100_rn3_ht, g.REL100_rn4_ht};
    const double r[] = {0, g.REL100_r1, g.REL100_r2, g.REL100_r3, g.REL100_r4};
    const double rHt[] = {0, g.REL100_r1_ht, g.REL100_r2_ht, g.REL100_r3_ht, g.REL100_r4_ht};
    const double kn[] = {0, g.REL100_kn1, g.REL100_kn2, g.REL100_kn3, g.REL100_kn4};
    for (size_t z = 1; z <= 4; ++z) {
        const auto& l = libelles[z - 1];
        ligneOhm(QString::fromUtf8(l[0]), [&] { return Valeurs{rn[z], rnHt[z], 0}; });
        ligneOhm(QString::fromUtf8(l[1]), [&] { return Valeurs{r[z], rHt[z], 0}; });
        // Unlike the resistances, whose primaries are read from the settings, the reactance's
        // primary is computed from its secondary.
        ligneReactance(QString::fromUtf8(l[2]), g.SA511_x[z]);
        ligneFacteurTerre(QString::fromUtf8(l[3]), kn[z]);
    }
    // The phase selector's resistive limit is held in primary ohms, its
    // reactive limit in secondary ohms; each primary prints as the secondary
    // printed times the ratio, as the window shows it.
    const auto selecteur = [](double secondaire) {
        return Valeurs{secondaire, valeurOuNonFinie([&] { return rel100::primaireDe(secondaire); }), 0};
    };
    // The held primary goes to secondary and back, so it can print slightly changed: 100 with a
    // ratio of 3 gives 33.33, and 99.99 as primary at two decimals.
    ligneOhm(QStringLiteral("Resistive limit of phase selector"),
             [&] { return selecteur(valeurOuNonFinie([&] { return divise(g.REL100_rph_ht, ri); })); });
    ligneOhm(QStringLiteral("Reactive limit of phase selector"), [&] { return selecteur(g.REL100_xph); });
    p.finLigne();

    imprimeLibelle(0, QStringLiteral("Earth current relay"));
    imprimeValeur(158, g.REL100_io3, rel100::motif::facteur);
    p.imprime(QStringLiteral("%"), true);
    avance();
    // The frame is drawn from stored coordinates, not from where the rows ended.
    traceRectangle(impression.cadreReglages);
}

void pagePerformances() {
    const EtatReglages& g = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    avance();
    p.finLigne();
    imprimeEnteteReglages(QStringLiteral("Performances"),
                          {{106, "secondary values BT"}, {134, "primary values"}, {163, "Percentage"}},
                          entete::suite);

    // Against the close substation there is no line term to subtract, so the limit is the first
    // zone phase to earth resistance itself.
    ligneOhm(QStringLiteral("Maximal detectable resistance on the close substation"),
             [&] { return Valeurs{g.REL100_rn1, g.REL100_rn1_ht, 0}; });
    // The line term uses the REL 100's own zone-1 earth factor.
    ligneOhm(
        QStringLiteral("Maximal detectable resistance on the remote substation"),
        [&] {
            // The primary: the secondary as printed times the ratio.
            const double ligne = std::cos(n.argLigne) * (1 + g.REL100_kn1);
            // The line reactance is brought to secondary ohms before it is subtracted. With
            // REL100_rn1 = 20, a reactance of 30, a ratio of 3, an angle whose cosine is 0.5 and
            // an earth factor of 1, the line term is 10 and 10 remains. The result is not clamped,
            // so a longer line can print a negative value.
            const double secondaire =
                valeurOuNonFinie([&] { return g.REL100_rn1 - divise(n.xLigne, n.rapportImpedance) * ligne; });
            return Valeurs{secondaire, valeurOuNonFinie([&] { return rel100::primaireDe(secondaire); }), 0};
        });
    avance();
    p.finLigne();

    imprimeLibelle(0, QStringLiteral("Ratio R/X"));
    imprimeValeur(158, g.SA511_ro, rel100::motif::rapport);
    avance();
    p.finLigne();
    p.finLigne();
    avance();

    placeColonne(0);
    p.policeTaille = 10;
    p.gras = true;
    p.italique = false;
    p.imprime(QStringLiteral(" Timers"), true);
    p.finLigne();
    ligneTemporisation(QStringLiteral("First step timer"), 1);
    ligneTemporisation(QStringLiteral("2nd step timer"), 2);
    ligneTemporisation(QStringLiteral("3rd step timer"), 3);
    ligneTemporisation(QStringLiteral("Pick up timer"), 4);

    // Italic is for the signalling and tripping statements that close the page; the timer rows
    // above need it off.
    p.italique = true;
    p.gras = false;
    p.finLigne();
    p.finLigne();
    QString signal;
    // The reduced reach flag counts only with signalling on, so it is tested second.
    if (!g.SA511_Teleaction)
        signal = QStringLiteral("no signal");
    else if (g.SA511_porteereduite)
        signal = QStringLiteral("Acceleration");
    else
        signal = QStringLiteral("Blocking overreach");
    imprimeTexte(0, signal, true);
    // The window's check box under blocking overreach, ticked or not.
    if (g.SA511_Teleaction && !g.SA511_porteereduite) {
        imprimeOuiNon(5, QStringLiteral("independent first zone"), g.REL100_Ver1Zone);
        // Set again so that the tripping statement is italic whatever imprimeOuiNon leaves behind.
        p.italique = true;
    }
    p.finLigne();
    p.finLigne();
    avance();

    QString declenchement;
    // REL100_zone1 is read only when single phase tripping is allowed: set, it limits it to the
    // first zone; clear, the second zone is included.
    if (!g.REL100_mono)
        declenchement = QStringLiteral("single phase tripping not allowed");
    else if (g.REL100_zone1)
        declenchement = QStringLiteral("single phase tripping allowed on first zone");
    else
        declenchement = QStringLiteral("single phase tripping allowed on first and second zone");
    imprimeTexte(0, declenchement, true);
}

}  // namespace

void imprimeREL100() {
    pageDiagnosticsRapport(6);
    if (pageLigneRapport(QStringLiteral("Page 2 : Line"), 20, QStringLiteral("Page 2 : Settings"))) pageReglages();
    if (pageSuiteRapport(7, QStringLiteral("Page 3 : Settings"))) pagePerformances();
}
