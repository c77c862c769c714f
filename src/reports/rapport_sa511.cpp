/*
 * Prints the SA511 settings report: a diagnostics page, then two pages of settings, each printed
 * only when its page header function agrees. Small row helpers turn one setting into one line,
 * deriving the primary value from the secondary by a network ratio. They read the live globals
 * reglages and reseau and write to the one shared printer, so rows come out in the order of the
 * calls. Style flags on that printer stay as they were last set, which is why bold and italic are
 * switched off again after use.
 */
#include "core/erreurs.h"
#include "core/outils.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/calcul_sa511.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <cmath>

namespace {

// In the Symbol font the letter W is a capital omega, the ohm sign; pageReglages sends the same
// letter through imprimeSymbole.
const QString ohm = QStringLiteral("W");
const QString parPhase = QStringLiteral("/ph.");
const QString parBoucle = QStringLiteral("/l.");
// Ohms, currents and angles as their boxes and the labels beside them show
// them (two decimals).
constexpr Decimales centiemes{2, 2};

// A table row in ohms per phase, primary = secondary × rapportImpedance.
void ligneOhm(const QString& libelle, double secondaire) {
    // The 0 after the primary sits where ligneReactance passes its percentage: a resistance has
    // none to show.
    imprimeLigneReglage(0, libelle, secondaire, secondaire * reseau.rapportImpedance, 0, ohm, parPhase, centiemes);
}

// The same with the reach's percentage of the line reactance; a value that
// cannot be computed prints the mark.
void ligneReactance(const QString& libelle, double secondaire) {
    const double primaire = secondaire * reseau.rapportImpedance;
    // A secondary of 2 ohms with a ratio of 5 gives 10 ohms primary; on a line of 12.5 ohms that
    // is 80 percent. Only this division is guarded, so when it fails the row still prints its two
    // reactances.
    const double pourcentage = valeurOuNonFinie([&] { return divise(100 * primaire, reseau.xLigne); });
    imprimeLigneReglage(0, libelle, secondaire, primaire, pourcentage, ohm, parPhase, centiemes);
}

// A timer: label in italics, the value in bold (whole milliseconds as the
// printer writes a number, or the seconds of a box with their decimals),
// its unit.
void ligneTemporisation(const QString& libelle, const QString& valeur, const QString& unite) {
    Imprimante& p = imprimante();
    placeColonne(0);
    // Italic covers the label alone and bold the value alone: each flag is cleared before the next
    // piece of text, or the unit and later rows would inherit it.
    p.italique = true;
    p.imprime(libelle);
    p.italique = false;
    placeColonne(95);
    p.gras = true;
    p.imprime(valeur);
    placeColonne(105);
    p.gras = false;
    p.imprime(unite, true);
}

void ligneTemporisation(const QString& libelle, int32_t ms) {
    ligneTemporisation(libelle, texteSimple(ms), QStringLiteral("ms"));
}

// Timer k of the stage timers, or "not set".
void ligneTemporisationEtage(const QString& libelle, size_t k) {
    // The key is tested before the value is read, so a timer nobody has set prints the "not set"
    // text with an empty unit and not a number that looks like a real delay.
    if (temporisationReglee(cleTemporisation("SA511_tempo", k)))
        ligneTemporisation(libelle, reglages.SA511_tempo[k]);
    else
        ligneTemporisation(libelle, texteNonReglee(), QString());
}

// A delay of the signalling scheme, in regular type, with the three
// decimals of its box.
void ligneDelai(const QString& libelle, float secondes) {
    Imprimante& p = imprimante();
    placeColonne(0);
    p.imprime(libelle);
    placeColonne(95);
    // The setting is a float, and widening it shows its rounding tail: 0.1 becomes 0.10000000149.
    // Three decimals bring it back to 0.100.
    imprimeNombre(double(secondes), 3);
    placeColonne(105);
    p.imprime(QStringLiteral("s"), true);
}

// Sets no style of its own; the text takes whatever bold or italic state the caller left, and
// titreGras depends on that.
void ligneTexte(const QString& texte) {
    placeColonne(0);
    imprimante().imprime(texte, true);
}

// A switch of the signalling scheme, in regular type: "yes" or "no" where
// the delays print their values.
void ligneCase(const QString& libelle, bool coche) {
    Imprimante& p = imprimante();
    placeColonne(0);
    p.imprime(libelle);
    placeColonne(95);
    imprimeNombre(coche ? QStringLiteral("yes") : QStringLiteral("no"));
    p.finLigne();
}

void titreGras(const QString& texte) {
    Imprimante& p = imprimante();
    p.gras = true;
    ligneTexte(texte);
    p.gras = false;
}

// The primary is the secondary as printed times the ratio.
void lignePortee(const QString& libelle, double ra, double rb, double phi) {
    // Worked out from settings that are numbers, or the mark.
    const double x1 = reglages.SA511_x[1];
    // Secondary resistance at the height of the first zone reactance, from the two pick up
    // resistances, their limit angle phi and the line angle. Angles go in as radians, as they are
    // stored.
    const double s = valeurOuNonFinie([&] {
        // Each input is checked before the calculation, so a setting that is not a number ends the
        // lambda and yields the mark instead of spreading into a plausible result.
        for (double v : {ra, rb, phi, x1}) verifie(v);
        return sa511::resistancePortee(ra, rb, phi, x1, reseau.argLigne);
    });
    // An error inside this row stops here, so the rows after it still print.
    sauf([&] {
        // With a ratio of 10, a secondary of 1.234 prints as 1.23 and its primary as 12.30, not
        // 12.34, so both columns agree on paper.
        imprimeLigneReglage(5, libelle, s, valeurOuNonFinie([&] { return primaireAffiche(s); }), 0, ohm, parBoucle,
                            centiemes);
    });
}

// Prints the earth and mutual ratios, the line data, then three blocks of the same shape for the
// first, second and lengthened first zones: phase to phase resistance, reactance, phase to earth
// resistance and two timers.
void pageReglages() {
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    imprimeEnteteFormeA(QStringLiteral("settings"));

    // The earth and mutual impedance ratios, held as Singles; a ratio that
    // cannot be computed prints the mark. The earth ratios are the line's
    // own: R0 / R1 and X0 / X1 of its sections as typed (those its totals
    // sum); where they hold no zero-sequence impedance, from its earth
    // factor.
    double r0 = 0, x0 = 0, r1 = 0, x1 = 0;
    // Line types 2 and 3 have that many sections; any other type counts as one. The section arrays
    // are read from index 1.
    const int sections = n.typeLigne == 3 ? 3 : n.typeLigne == 2 ? 2 : 1;
    for (int s = 1; s <= sections; ++s) {
        r0 += n.trRo[s];
        x0 += n.trXo[s];
        r1 += n.trRL[s];
        x1 += n.trXL[s];
    }
    // One non-zero sum is enough. With a typed R0 of 0.3 and X0 left at 0, both ratios come from
    // the sections and X0 / X1 prints as 0, without falling back on the earth factor.
    const bool sectionsTypees = r0 != 0 || x0 != 0;
    const double k = n.koLigne, theta = degVersRad(n.argKoLigne);
    const double roRd = valeurOuNonFinie([&] {
        if (sectionsTypees) return versSimple(divise(r0, r1));
        // Real part of Z0 = (1 + 3·ko)·Z1, with ko as modulus k and angle theta, divided by R1.
        // For k = 0.5 and theta = 0 this gives 1 + 1.5 = 2.5 whatever the reactance.
        return versSimple(divise((1 + 3 * k * std::cos(theta)) * n.rdLigne - 3 * k * std::sin(theta) * n.xdLigne,
                                 n.rdLigne));
    });
    const double xoXd = valeurOuNonFinie([&] {
        if (sectionsTypees) return versSimple(divise(x0, x1));
        // Imaginary part of the same product divided by X1, hence the plus sign and the swapped
        // resistance and reactance. With k = 0.5 and theta = 0 it is 2.5 as well.
        return versSimple(divise((1 + 3 * k * std::cos(theta)) * n.xdLigne + 3 * k * std::sin(theta) * n.rdLigne,
                                 n.xdLigne));
    });
    // The mutual factor enters as a plain number without an angle, so resistance and reactance
    // share one ratio: 0.2 prints as 0.60 on both rows.
    const double rmRd = valeurOuNonFinie([&] { return versSimple(3 * n.kom); });
    const double xmXd = rmRd;
    imprimeLigneReglage(0, QStringLiteral("Ro/Rd                        (1117)"), roRd, 0, 0, QString(), QString(), centiemes);
    avance();
    imprimeLigneReglage(0, QStringLiteral("Xo/Xd                        (1118)"), xoXd, 0, 0, QString(), QString(), centiemes);
    avance();
    imprimeLigneReglage(0, QStringLiteral("Rm/Rd                        (1119)"), rmRd, 0, 0, QString(), QString(), centiemes);
    avance();
    imprimeLigneReglage(0, QStringLiteral("Xm/Xd                        (1120)"), xmXd, 0, 0, QString(), QString(), centiemes);
    avance();
    p.finLigne();

    // Reactance per km and line length.
    placeColonne(0);
    p.imprime(QStringLiteral("Positive sequence reactance per km   (1122)"));
    p.gras = true;
    placeColonne(95);
    // The line reactance is held in primary ohms, so the secondary column needs the extra division
    // by the impedance ratio. For 12 ohms over 30 km and a ratio of 5, this column shows 0.080 and
    // the primary one 0.400.
    p.imprime(texteMotif(valeurOuNonFinie([&] { return divise(divise(n.xLigne, n.longueurLigne), n.rapportImpedance); }),
                         QStringLiteral("0.000")));
    p.gras = false;
    imprimeSymbole(QStringLiteral(" W"));
    p.imprime(QStringLiteral("/km"));
    placeColonne(123);
    p.gras = true;
    p.imprime(texteMotif(valeurOuNonFinie([&] { return divise(n.xLigne, n.longueurLigne); }), QStringLiteral("0.000")));
    p.gras = false;
    placeColonne(133);
    imprimeSymbole(QStringLiteral(" W"));
    p.imprime(QStringLiteral("/km"), true);
    placeColonne(0);
    p.imprime(QStringLiteral("Line length   (1124)"));
    p.gras = true;
    placeColonne(95);
    p.imprime(texteMotif(n.longueurLigne, QStringLiteral("##0.#")));
    p.gras = false;
    p.imprime(QStringLiteral("km"));
    p.finLigne();

    // The field ending in p is the phase to phase resistance and the one without it is phase to
    // earth. The three zone blocks follow this rule, and swapping the two would still print
    // believable values.
    ligneOhm(QStringLiteral("R1 = First zone phase to phase resistance (1301)"), r.SA511_r1p);
    avance();
    // The index in SA511_x is the zone number. The lengthened first zone is not in that array and
    // has its own field, SA511_x1b.
    ligneReactance(QStringLiteral("X1 = First zone reactance (1302)"), r.SA511_x[1]);
    avance();
    ligneOhm(QStringLiteral("R1E = First zone phase to earth resistance(1303)"), r.SA511_r1);
    // The first zone's R/X, as the window shows it under the zones.
    placeColonne(0);
    p.italique = true;
    p.imprime(QStringLiteral("Ratio R/X"));
    p.italique = false;
    placeColonne(95);
    p.gras = true;
    // SA511_ro is the first zone's R/X here, unrelated to the Ro/Rd ratio at the top of the page.
    p.imprime(texteMotif(r.SA511_ro, QStringLiteral("#0.##")), true);
    p.gras = false;
    avance(2);
    // Timers go in pairs, phase to earth at the even index and multiphase at the odd one: 0 and 1
    // for the first zone, 2 and 3 for the second, 4 and 5 for the lengthened first zone.
    ligneTemporisationEtage(QStringLiteral("T1 1ph = first zone timer, phase to earth fault (1305)"), 0);
    avance();
    ligneTemporisationEtage(QStringLiteral("T1 = first zone timer, multiphase fault (1306)"), 1);
    p.finLigne();

    ligneOhm(QStringLiteral("R2 = Second zone phase to phase resistance(1311)"), r.SA511_r2p);
    avance();
    ligneReactance(QStringLiteral("X2 = Second zone reactance(1312)"), r.SA511_x[2]);
    avance();
    ligneOhm(QStringLiteral("R2E = Second zone phase to earth resistance(1313)"), r.SA511_r2);
    avance(2);
    ligneTemporisationEtage(QStringLiteral("T2 1ph = second zone timer, phase to earth fault (1315)"), 2);
    avance();
    ligneTemporisationEtage(QStringLiteral("T2 = second zone timer, multiphase fault (1316)"), 3);
    p.finLigne();

    ligneOhm(QStringLiteral("R1b = Lengthened 1st zone ph-to-ph resistance(1401)"), r.SA511_r1bp);
    avance();
    ligneReactance(QStringLiteral("X1B = Lengthened 1st zone reactance(1402)"), r.SA511_x1b);
    avance();
    ligneOhm(QStringLiteral("R1be = Lengthened 1st zone ph-to-earth resistance (1403)"), r.SA511_r1b);
    avance(2);
    ligneTemporisationEtage(QStringLiteral("T1B 1ph = lengthened 1st zone timer, ph-to-earth fault (1405)"), 4);
    avance();
    ligneTemporisationEtage(QStringLiteral("T1B>1ph = lengthened 1st zone timer, multiph. fault (1406)"), 5);
    p.finLigne();
}

// Prints one of three variants. Without teleprotection a single line is printed and the function
// returns at once, ignoring the scheme flags; otherwise SA511_porteereduite chooses between
// acceleration and blocking, each with its own pair of delays.
void signalisation() {
    const EtatReglages& r = reglages;
    if (!r.SA511_Teleaction) {
        ligneTexte(QStringLiteral("no signal"));
        return;
    }
    placeColonne(0);
    if (r.SA511_porteereduite) {
        ligneTexte(QStringLiteral("acceleration enabled (2101)"));
        ligneDelai(QStringLiteral("delay extension on signal emission (2103)"), r.SA511_te);
        ligneDelai(QStringLiteral("delay extension on signal reception (2104)"), r.SA511_ts);
    } else {
        // The scheme and its two switches as the window shows them (its
        // check boxes keep them in these flags).
        ligneTexte(QStringLiteral("Blocking overreach"));
        ligneCase(QStringLiteral("independent first zone (2201)"), r.SA511_independante);
        ligneCase(QStringLiteral("blocking on lengthened first zone (2202)"), r.SA511_blocage);
        // Reception comes before emission here, the reverse of the acceleration rows, so SA511_tvs
        // is printed ahead of SA511_tve.
        ligneDelai(QStringLiteral("delay extension on blocking signal reception (2203)"), r.SA511_tvs);
        ligneDelai(QStringLiteral("delay extension on blocking signal emission (2106)"), r.SA511_tve);
    }
    imprimante().finLigne();
}

void pageSuite() {
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    const QString ampere = QStringLiteral("A");
    // Currents scale by the current transformer ratio, not the impedance ratio: 0.2 A with a ratio
    // of 400 gives 80 A primary.
    imprimeLigneReglage(0, QStringLiteral("Ie>  = minimal earth current (1602)"), r.SA511_ie, r.SA511_ie * n.rapportTC, 0,
                        ampere, QString(), centiemes);
    avance();
    imprimeLigneReglage(0, QStringLiteral("Iph> = minimal phase current (1621)"), r.SA511_iph,
                        r.SA511_iph * n.rapportTC, 0, ampere, QString(), centiemes);
    avance();
    titreGras(QStringLiteral("Pick up setting"));
    p.finLigne();
    ligneReactance(QStringLiteral("X+A = Forward pick up reactance (1622)"), r.SA511_xv);
    avance();
    ligneReactance(QStringLiteral("X-A = Backward pick up reactance (1623)"), r.SA511_xm);
    avance();
    p.finLigne();
    ligneOhm(QStringLiteral("Ra1 = Phase to phase pick up resistance (phi < phia)(1624)"), r.SA511_ra1);
    avance();
    ligneOhm(QStringLiteral("Ra2 = Phase to phase pick up resistance (phi > phia)(1625)"), r.SA511_ra2);
    avance();
    p.finLigne();
    ligneOhm(QStringLiteral("Ra1e= Phase to earth pick up resistance (phi <phiae)(1626)"), r.SA511_ra1e);
    avance();
    ligneOhm(QStringLiteral("Ra2e= Phase to earth pick up resistance (phi >phiae)(1627)"), r.SA511_ra2e);
    avance();
    p.finLigne();
    const QString degre = QStringLiteral("°");
    // Stored in radians and shown in degrees, so pi/4 prints as 45. An angle is the same on both
    // sides of the transformers, so no primary is passed.
    imprimeLigneReglage(0, QStringLiteral("Phia(1628)"), radVersDeg(r.SA511_phia), 0, 0, degre, QString(), centiemes);
    avance();
    imprimeLigneReglage(0, QStringLiteral("Phiae(1629)"), radVersDeg(r.SA511_phiae), 0, 0, degre, QString(),
                        centiemes);
    avance(2);
    ligneTemporisationEtage(QStringLiteral("timer for tripping by forward pick up (1203)"), 6);
    avance();
    ligneTemporisationEtage(QStringLiteral("timer for tripping by backward pick up (1204)"), 7);
    p.finLigne();
    avance();

    // Out-of-step blocking program: its text, or the label alone.
    placeColonne(0);
    p.gras = true;
    p.imprime(QStringLiteral("Program for blocking by out of step (2002)"));
    p.gras = false;
    placeColonne(105);
    p.italique = true;
    // Italic is set before the switch and cleared after it, so a code outside 1 to 3 also leaves
    // the printer in regular type.
    switch (r.SA511_programmeBlocage) {
    case 1: p.imprime(QStringLiteral("out of step blocks the first zone"), true); break;
    case 2: p.imprime(QStringLiteral("out of step blocks any zone"), true); break;
    case 3: p.imprime(QStringLiteral("out of step blocks every zone but the first zone"), true); break;
    default: break;
    }
    p.italique = false;
    p.finLigne();
    // The primary bandwidth is a stored setting of its own, whereas the speed on the next row is
    // multiplied by the ratio here.
    imprimeLigneReglage(0, QStringLiteral("Out of tep bandwidth (2003)"), r.SA511_deltar, r.SA511_deltar_ht, 0, ohm,
                        parPhase, centiemes);
    avance();
    imprimeLigneReglage(0, QStringLiteral("Impedance variation speed (2004)"), r.SA511_derivr,
                        r.SA511_derivr * n.rapportImpedance, 0, ohm, QStringLiteral("/s."), {0, 2});
    avance(2);
    // Passed as ready text because the integer overload would label it in milliseconds; this
    // setting is in seconds.
    ligneTemporisation(QStringLiteral("Relay blocking duration (2005)"),
                       QLatin1Char(' ') + texteMotif(r.SA511_act, QStringLiteral("#0.00")) + QLatin1Char(' '),
                       QStringLiteral("s"));
    p.finLigne();

    signalisation();
    p.finLigne();

    titreGras(QStringLiteral(" Relay performances"));
    p.finLigne();
    imprimeTitreSection(QStringLiteral("Maximal detectable resistance against the close substation"));
    avance();
    // Close to the substation the limit is the pick up resistance itself, so Ra1e and Ra1 are only
    // converted to primary. The reach limit rows further down need a calculation.
    imprimeLigneReglage(5, QStringLiteral("phase to earth loop "), r.SA511_ra1e, r.SA511_ra1e * n.rapportImpedance, 0,
                        ohm, parBoucle, centiemes);
    avance();
    imprimeLigneReglage(5, QStringLiteral("phase to phase loop"), r.SA511_ra1, r.SA511_ra1 * n.rapportImpedance, 0, ohm,
                        parBoucle, centiemes);
    avance();
    p.finLigne();
    imprimeTitreSection(QStringLiteral("Maximal detectable resistance on the first zone reach limit"));
    avance();
    // The two resistances and the angle must belong to the same loop: the fields ending in e for
    // phase to earth, the others for phase to phase.
    lignePortee(QStringLiteral("phase to earth loop"), r.SA511_ra1e, r.SA511_ra2e, r.SA511_phiae);
    avance();
    lignePortee(QStringLiteral("phase to phase loop"), r.SA511_ra1, r.SA511_ra2, r.SA511_phia);
    avance();
}

}  // namespace

void imprimeSA511() {
    pageDiagnosticsRapport(6);
    // The two page tests are independent: skipping the first settings page does not skip the
    // second.
    if (pageLigneRapport(QStringLiteral("Page 2 : Line"), 20, QStringLiteral("Page 2 : settings"))) pageReglages();
    if (pageSuiteRapport(22, QStringLiteral("Page 3 : settings"), true)) pageSuite();
}
