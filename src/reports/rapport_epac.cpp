/*
 * Prints a three-page settings report: diagnostics, then the line with the impedance settings,
 * then the tripping, signalling and timer settings. The entry function at the end turns the pages
 * through the shared frame and calls a page's body only when the frame answers true. The bodies
 * read the global settings, the network data and the line selection, change none of them, and
 * write at the current position of the one shared printer, so the order of the calls is the
 * layout. Several settings come from fields with the SA511_ prefix, which serve this report as
 * well. Numeric codes become phrases through the constant tables.
 */
#include "core/erreurs.h"
#include "core/format.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <map>

namespace {

using Codes = std::map<int, const char*>;

// The phrases of the settings' codes; a code missing prints nothing.
const Codes declenchement = {{0, "Three phase tripping for any step"},
                             {1, "Single phase tripping for step 1"},
                             {2, "Single phase tripping for steps  1 and 2"}};
const Codes schema = {{1, "No signalling"},        {2, "permisive underreach"}, {3, "permissive overreach"},
                      {4, "acceleration"},         {5, "blocking underreach"},  {6, "blocking overreach"}};
// The keys have gaps: 3 and 4 have no phrase here, while 5 does. The number is the stored code,
// not a position in the list.
const Codes emission = {
    {1, "signal sent on zone 1"}, {2, "signal sent on zone  2"}, {5, "signal sent on zone  5 (backward)"}};
// Code 1 is the window's "none": neither of its two other choices.
const Codes porteuse = {{1, "none"},
                        {2, "no blocking"},
                        {3, "watch frequency enabled"}};
// There is no entry for 2, so that code leaves no line on the page.
const Codes sourceFaible = {{0, "no tripping"}, {1, "single phase tripping"}, {3, "three phase tripping"}};
const Codes reenclencheur = {{1, "no blocking of the recloser"},
                             {2, "blocking of the recloser at T2"},
                             {3, "blocking of the recloser at T3"},
                             {4, "blocking of the recloser at T4"}};
// The blocked zones as the window stores them: 0 none, 4 every zone.
const Codes blocage = {{0, "no zone is blocked"},
                       {1, "zone 1 unblocked"},
                       {2, "zones 1 et 2 unblocked"},
                       {3, "zones 1, 2 et 3 unblocked"},
                       {4, "any zone is blocked"}};

// Section title: bold, upright, at column 20.
void titre(const char* t) {
    Imprimante& p = imprimante();
    // Both font flags are set outright, since the printer keeps whatever the row before left in
    // it.
    p.italique = false;
    p.gras = true;
    placeColonne(20);
    p.imprime(QString::fromUtf8(t), true);
    p.gras = false;
}

// Phrase: italic at column 0.
void phrase(const QString& t) {
    imprimante().gras = false;
    imprimeTitreSection(t);
}

// A missing code does not end a line either, so the next row moves up into its place. For example,
// emission with code 3 prints nothing, and the row after it follows the title directly.
void phrase(const Codes& codes, int code) {
    const auto it = codes.find(code);
    if (it != codes.end()) phrase(QString::fromUtf8(it->second));
}

// Value row: label upright at 0, the value's text from 105, its unit at 120.
void valeur(const char* libelle, const QString& texte, const char* unite) {
    // Clears bold and italics itself, so it can follow a title or an italic phrase without taking
    // on their style.
    Imprimante& p = imprimante();
    p.gras = false;
    p.italique = false;
    placeColonne(0);
    // The labels are decoded as UTF-8, which the "ΔF" label on page 3 needs.
    p.imprime(QString::fromUtf8(libelle));
    placeColonne(105);
    p.imprime(texte);
    placeColonne(120);
    // This call ends the line, so it is made even when the unit is an empty text, as for a timer
    // that is not set.
    p.imprime(QString::fromUtf8(unite), true);
}

// Gives a blank line only when the row before has ended its own; after an unfinished row it would
// merely close that row.
void ligneVide() { imprimante().finLigne(); }

// Takes eleven progress steps: one for each of the two phrases, four for the resistances and five
// for the reactances. That is the count imprimeEpac passes to pageLigneRapport, so a row added
// here with its step changes that number too.
void page2() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;
    // Turns secondary ohms into primary ones. Only the reactances need it, as the resistances are
    // stored with both values.
    const double ri = reseau.rapportImpedance;
    imprimeEnteteReglages(QStringLiteral("settings"), {{106, "Secondary values"}, {134, "Primary values"}});
    placeColonne(20);
    p.imprime(QStringLiteral("Impedance settings"), true);
    ligneVide();

    // The letter that prints as the ohm sign, not a watt.
    const QString ohm = QStringLiteral("W");
    const QString parBoucle = QStringLiteral("/l.");
    const QString parPhase = QStringLiteral("/ph.");
    // Each value as its box (whole ohms, hundredths) and the primary label
    // beside it (hundredths) show it.
    auto reglage = [&](int16_t retrait, const char* libelle, double bt, double ht, const QString& suffixe,
                       Decimales decimales) {
        imprimeLigneReglage(retrait, QString::fromUtf8(libelle), bt, ht, 0, ohm, suffixe, decimales);
        avance();
    };
    constexpr Decimales resistance{0, 2};
    constexpr Decimales zone{2, 2};
    phrase(QStringLiteral("Maximal detectable resistance on classic measurement"));
    avance();
    reglage(5, "phase to earth", r.Epac_rmoc_bt, r.Epac_rmoc_ht, parBoucle, resistance);
    reglage(5, "phase to phase", r.Epac_rbic_bt, r.Epac_rbic_ht, parBoucle, resistance);
    ligneVide();
    phrase(QStringLiteral("Maximal detectable resistance on quick measurement"));
    avance();
    reglage(5, "phase to earth", r.Epac_rmor_bt, r.Epac_rmor_ht, parBoucle, resistance);
    reglage(5, "phase to phase", r.Epac_rbir_bt, r.Epac_rbir_ht, parBoucle, resistance);
    ligneVide();
    // The first entry is only a filler, so that a label and its SA511_x value share the index 1 to
    // 5.
    const char* zones[] = {"",
                           "First zone reactance ",
                           "Second zone reactance ",
                           "Third zone reactance ",
                           "Forward pick up reactance ",
                           "Backward pick up reactance"};
    for (size_t i = 1; i <= 5; ++i) {
        // The primary value is worked out here: 4.20 secondary ohms with a ratio of 5 give 21.00
        // primary ohms.
        reglage(0, zones[i], r.SA511_x[i], r.SA511_x[i] * ri, parPhase, zone);
        // Sets the three zones apart from the two pick-up reactances, and these from the ratio row
        // below.
        if (i == 3 || i == 5) ligneVide();
    }

    // As the window shows it; with no first zone the ratio prints the mark.
    p.gras = false;
    p.italique = false;
    placeColonne(0);
    p.imprime(QStringLiteral("Ratio R/X(first zone) on classic measurement"));
    // Both terms are secondary values, so the impedance ratio cancels out. 10 ohms over a first
    // zone of 4 give "2.5", and 9 over 4 give "2.25". The division stays inside the lambda so that
    // valeurOuNonFinie can deal with its failure.
    const QString texte =
        texteMotif(valeurOuNonFinie([&] { return divise(r.Epac_rmoc_bt, r.SA511_x[1]); }), QStringLiteral("#0.0#"));
    placeColonne(105);
    p.imprime(texte);
    p.finLigne();
}

// Expects pageSuiteRapport to have set the font size and the starting height. No row here calls
// suiteSiPagePleine, so a row added must still fit on this one page.
void page3() {
    const EtatReglages& r = reglages;
    titre("Type of tripping");
    // Comes from the line selection rather than the relay's settings; the row and its progress
    // step exist only for a teed line.
    if (selection.lignePiquee) {
        phrase(QStringLiteral("teed line"));
        avance();
    }
    phrase(declenchement, r.Epac_mono);
    avance();
    ligneVide();
    titre("Choice of signalling system");
    phrase(schema, r.Epac_portee);
    avance();
    ligneVide();
    titre("elaboration of the signal");
    phrase(emission, r.Epac_signal);
    // The answer goes to the default column 105, in line with the texts that valeur prints.
    imprimeOuiNon(0, "additional switch for emission by forward pick up", r.Epac_contact);
    avance();
    ligneVide();
    titre("Unblocking or watch frequency");
    phrase(porteuse, r.Epac_hf);
    ligneVide();
    avance();
    valeur("extension of the backward blocking time", texteMotif(r.Epac_tv, QStringLiteral("##0")), "ms");
    ligneVide();
    avance();

    // The weak infeed's settings as the window shows them, on or off.
    titre("Weak infeed");
    imprimeOuiNon(0, "Activation of weak infeed", r.Epac_faibleSource);
    imprimeOuiNon(0, "blocking on out-of-step", r.Epac_faibleSourcePompage);
    imprimeOuiNon(0, "confirmation by los of voltage", r.Epac_faibleSourceTension);
    avance();
    valeur("threshold loss of voltage", texteMotif(r.Epac_vn, QStringLiteral("0.0")), "Vn");
    phrase(sourceFaible, r.Epac_weak);
    avance();
    ligneVide();
    titre("Other parameters");
    // Each value as its box shows it.
    valeur("detection of the thresholds Io and Ii", texteMotif(r.Epac_sIoIi, QStringLiteral("0.00")), "In");
    valeur("time delay of the alarm fuse melting", texteMotif(r.Epac_ff, QStringLiteral("0")), "s");
    imprimeOuiNon(0, "maintaining of tripping by presence of current", r.Epac_maintienCourant);
    avance();
    valeur("curent threhold for maintaining", texteMotif(r.Epac_sm, QStringLiteral("0.0")), "In");
    valeur("Threshold in case of enclosing on a fault", texteMotif(r.Epac_sed, QStringLiteral("0.0")), "In");
    valeur("Time delay for extension of backward blocking", texteMotif(r.Epac_pva, QStringLiteral("##0")), "ms");
    phrase(reenclencheur, r.Epac_encl);
    avance();

    ligneVide();
    titre("Parameters for out-of-step");
    ligneVide();
    // One decimal for the secondary value and two for the primary, unlike the resistances (none
    // and two) and the zones (two and two).
    imprimeLigneReglage(0, QStringLiteral("Out-of-step bandwidth"), r.SA511_deltar, r.SA511_deltar_ht, 0,
                        QStringLiteral("W"), QStringLiteral("/ph."), {1, 2});
    avance();
    valeur("Time delay for unblocking in case of out-of-step", texteMotif(r.Epac_tempo, QStringLiteral("###0")),
           "ms");
    // texteSiFini gets the raw value beside its formatted text, so that the choice rests on the
    // number and not on what the formatting made of it.
    valeur("Frequency deviation of the band ΔF",
           texteSiFini(r.Epac_deltaf, formateNombre(r.Epac_deltaf, QStringLiteral("#0.##"))), "Hz");
    imprimeOuiNon(0, "Independent first zone", r.Epac_independante);
    imprimeOuiNon(0, "blocking of the signal sending", r.Epac_emission);
    imprimeOuiNon(0, "blocking of the signal receiving", r.Epac_reception);
    avance();
    // In this row and the two pairs after it, the threshold is printed whether or not its box is
    // ticked, so a "no" can stand above a value.
    imprimeOuiNon(0, "Unblocking on current threshold Ig", r.Epac_chkIr);
    valeur("factor kg of threshold Ig", texteMotif(r.Epac_Ir, QStringLiteral("#0")), "%");
    imprimeOuiNon(0, "Unblocking on current threshold Imax", r.Epac_chkIp);
    valeur("Threshold Imax for unblocking", texteMotif(r.Epac_Ip, QStringLiteral("#0")), "In");
    imprimeOuiNon(0, "Unblocking on current threshold Ii", r.Epac_chkIi);
    valeur("factor ki of threshold Ii", texteMotif(r.Epac_Ii, QStringLiteral("#0")), "%");
    phrase(blocage, r.SA511_programmeBlocage);
    ligneVide();
    avance();

    titre("Timers");
    ligneVide();
    const char* tempos[] = {"", "first step timer", "second step timer", "Third  step timer", "Fourth  step timer",
                            "Fifth  step timer"};
    for (size_t k = 1; k <= 5; ++k) {
        // The key is built from the same index as the label and the value, so all three must stay
        // in step. A timer not set prints its text without "ms", never a stored number.
        if (temporisationReglee(cleTemporisation("SA511_tempo", k)))
            valeur(tempos[k], texteSimple(r.SA511_tempo[k]), "ms");
        else
            valeur(tempos[k], texteNonReglee(), "");
        if (k < 5) avance();
    }
}

}  // namespace

void imprimeEpac() {
    Imprimante& p = imprimante();
    // Must come before pageLigneRapport, which turns the page: the question is about the page the
    // printer is on now.
    if (estPageChoisie()) p.policeTaille = 8;
    pageDiagnosticsRapport(6);
    // Called whether or not page 1 was chosen, because it also turns the page. A false answer
    // skips only the body.
    if (pageLigneRapport(QStringLiteral("Page 2 : Line"), 11, QStringLiteral("Page 2 : settings"))) page2();
    // Not nested under the test above: page 3 can be chosen without page 2, and the page must turn
    // in either case. The last argument starts the rows just under the top of cadreLigne.
    if (pageSuiteRapport(18, QStringLiteral("Page 3 : settings"), true)) page3();
    // The printer is shared, so it is left upright and not bold whichever pages were printed.
    p.gras = false;
    p.italique = false;
}
