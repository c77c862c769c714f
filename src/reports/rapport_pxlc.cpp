#include "core/erreurs.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "relaycalc/calcul_pxlc.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <cmath>

namespace {

const std::initializer_list<TitreColonne> colonnes = {
    {103, "Switches"}, {134, "Secondary values"}, {163, "Primary values"}};

// A row the window does not show, computed in primary ohms: the secondary is
// the primary over the ratio, and the primary printed beside it is that
// secondary as printed times the ratio (the computed primary where the
// secondary cannot be computed).
void imprimePrimaireCalcule(const QString& libelle, double primaire, const QString& suffixe) {
    const double secondaire = valeurOuNonFinie([&] { return divise(primaire, reseau.rapportImpedance); });
    const double imprime =
        std::isfinite(secondaire) ? valeurOuNonFinie([&] { return primaireAffiche(secondaire); }) : primaire;
    imprimeLibelle(0, libelle);
    imprimeSecondairePrimaire(secondaire, imprime, suffixe);
}

// A desired reach typed in its box (two decimals), the primary as its label
// writes it.
void desiree(const QString& libelle, double secondaire) {
    imprimeLigneDesireeMotifs(libelle, secondaire, QStringLiteral("##0.00"), primaireDeBoite(secondaire),
                              pxlc::motifDesire);
}

// A set reactance beside its desired box, secondary and primary, as the
// window's labels show them.
void regle(double secondaire, double primaire) {
    imprimeSecondairePrimaireMotifs(secondaire, pxlc::motifRegle, primaire, pxlc::motifRegle);
}

void tableauPXLC() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;

    avance();
    imprimeEnteteReglages(QStringLiteral(" PXLC settings"), colonnes, entete::PXLC);
    // The rows at 9 points: with their desired values and the eight reaches
    // they end within the frame with rows to spare.
    p.policeTaille = 9;

    avance();
    imprimePrimaireCalcule(QStringLiteral("maximal detectable resistance against the close substation"),
                           r.PXLC_rMaxPoste_HT, QStringLiteral("/l"));

    avance();
    imprimeCommutateur(QStringLiteral("Earth factor : ko"), QStringLiteral("(K) = "), r.PXLC_Pko);
    // The set values as the window shows them.
    imprimeTexteGras(123, texteMotif(r.PXLC_ko_regle, QStringLiteral("0.0")), true);
    imprimeValeurDesiree(QStringLiteral("desired ko"), texteMotif(r.PD3A_ko_reg, QStringLiteral("0.000")));

    avance();
    imprimeLibelleGrec(QStringLiteral("Line argument :"), QStringLiteral("f"));
    imprimeNomGrec(90, QStringLiteral("f"), true);
    imprimeTexteGras(100, texteSimple(r.PXLC_PTETA));
    imprimeTexteGras(123, texteSimple(r.PXLC_TETA_regle) + QStringLiteral("°"), true);
    imprimeValeurDesiree(QStringLiteral("desired argument"), texteMotif(r.PD3A_teta, QStringLiteral("00")),
                  QStringLiteral("°"));

    avance();
    imprimeLibelle(0, QStringLiteral("Residual current threshold : ir"));
    p.gras = true;
    imprimeTexte(90, QStringLiteral("(I) = "));
    imprimeTexte(100, texteSimple(r.PXLC_Pir));
    imprimeTexte(123, texteMotif(r.PXLC_ir_regle, QStringLiteral("0.0")));
    imprimeTexte(133, QStringLiteral(" A"));
    imprimeTexte(153, texteSimple(n.rapportTC * r.PXLC_ir_regle));
    imprimeTexte(163, QStringLiteral("A"), true);
    p.gras = false;
    imprimeValeurDesiree(QStringLiteral("desired ir"), texteMotif(r.PXLC_ir, QStringLiteral("##0.0")), QStringLiteral(" A"));

    avance();
    imprimeCommutateur(QStringLiteral("Factor k5"), QStringLiteral("(K5) = "), r.PXLC_k5);
    imprimeTexteGras(123, texteSimple(r.PXLC_pk5), true);

    avance();
    imprimeCommutateur(QStringLiteral("Forward pick up : X4"), QStringLiteral("(N4) = "), r.PXLC_N4);
    regle(r.PD3A_X4reg_BT, r.PD3A_X4Reg_HT);
    desiree(QStringLiteral("desired X4"), r.PD3A_X4_bt);

    avance();
    imprimeLibelle(0, QStringLiteral("Backward pick up : X5=k5*X4"));
    regle(r.PXLC_X5reg_BT, r.PXLC_X5Reg_HT);
    // X5 is worked out from X4 and k5: both labels as the window shows them.
    imprimeLigneDesireeMotifs(QStringLiteral("desired X5"), r.PXLC_X5_bT, pxlc::motifDesire, r.PXLC_X5_HT,
                              pxlc::motifDesire);

    avance();
    placeColonne(0);
    p.italique = true;
    p.imprime(QStringLiteral("out of step bandwidth : "));
    imprimeSymbole(QStringLiteral("D"));
    p.imprime(QStringLiteral("X"));
    p.italique = false;
    placeColonne(90);
    p.gras = true;
    imprimeSymbole(QStringLiteral("D"));
    p.imprime(QStringLiteral("X = "));
    p.gras = false;
    imprimeTexteGras(100, texteMotif(r.PDS_delta, QStringLiteral("0.0")));
    imprimeSecondairePrimaire(valeurOuNonFinie(pxlc::largeurBandeBT), valeurOuNonFinie(pxlc::largeurBandeHT));

    avance();
    imprimeCommutateur(QStringLiteral("First zone reactance : X1"), QStringLiteral("N1 = "), r.PXLC_N1);
    regle(r.PD3A_X1reg_BT, r.PD3A_X1Reg_HT);
    imprimeTexteGras(90, QStringLiteral("a1 = "));
    imprimeTexte(100, texteSimple(r.PXLC_a1));
    imprimeTexteGras(110, QStringLiteral("Pa1 = "));
    imprimeTexteGras(120, texteSimple(r.PXLC_PA1), true);
    desiree(QStringLiteral("desired X1"), r.PD3A_X1_bt);

    avance();
    imprimeCommutateur(QStringLiteral("Second zone reactance : X2"), QStringLiteral("N2 = "), r.PXLC_N2);
    regle(r.PD3A_X2reg_BT, r.PD3A_X2Reg_HT);
    imprimeTexteGras(90, QStringLiteral("a2 = "));
    imprimeTexteGras(100, texteSimple(r.PXLC_a2));
    imprimeTexteGras(110, QStringLiteral("Pa2 = "));
    imprimeTexteGras(120, texteSimple(r.PXLC_PA2), true);
    desiree(QStringLiteral("desired X2"), r.PD3A_X2_bt);

    // The reaches' reactances in primary ohms as the checks take them (the
    // diagnostics and the gaps read the same numbers).
    const double sinus = std::sin(n.argLigne);
    const struct {
        const char* libelle;
        double valeur;
    } portees[] = {{"Reactance of the forward phase to phase reach", r.PXLC_porteeBiAval},
                   {"Reactance of the forward three phase reach", r.PXLC_porteeTriAval},
                   {"Reactance of the forward phase to earth reach", r.PXLC_porteeMonoAval},
                   {"Reactance of the forward out of step reach", r.PXLC_porteePompageAval},
                   {"Reactance of the backward phase to phase reach", r.PXLC_porteeBiAmont},
                   {"Reactance of the backward three phase reach", r.PXLC_porteeTriAmont},
                   {"Reactance of the backward phase to earth reach", r.PXLC_porteeMonoAmont},
                   {"Reactance of the backward out of step reach", r.PXLC_porteePompageAmont}};
    for (const auto& l : portees) {
        avance();
        const double primaire = valeurOuNonFinie([&] { return verifie(l.valeur * sinus); });
        imprimeLibelle(0, QString::fromUtf8(l.libelle));
        imprimeSecondairePrimaire(valeurOuNonFinie([&] { return divise(primaire, n.rapportImpedance); }), primaire);
    }

    avance();
    imprimeLibelle(0, QStringLiteral("Ratio R/X"));
    imprimeValeur(123, r.SA511_ro);
    p.finLigne();
}

// The timers and the scheme, on a page of their own: the settings fill page 2.
void temporisationsPXLC() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;
    // The heading at the frame's top, under the page's own frame.
    imprimeEnteteReglages(QStringLiteral(" PXLC settings"), colonnes,
                          {.position = entete::P::hautLigne, .encadrement = entete::E::sans});

    // The wheels, set timers and desired timers as the window shows them;
    // the second step's range switch S6 beside it.
    const struct {
        const char* libelle;
        const char* nom;
        int16_t position, regle, desire;
    } temporisations[] = {{"1st step timer", "(T1) = ", r.PXLC_PT1, r.PXLC_t1reg, r.PD3A_t1},
                          {"2nd step timer", "(T2) = ", r.PXLC_PT2, r.PXLC_T2Reg, r.PD3A_t2},
                          {"Forward pick up timer", "(T3) = ", r.PXLC_PT3, r.PXLC_T3Reg, r.PD3A_t3},
                          {"Backward pick up timer", "(T4) = ", r.PXLC_PT4, r.PXLC_T4Reg, r.PD3A_t4}};
    for (size_t i = 0; i < std::size(temporisations); ++i) {
        const auto& t = temporisations[i];
        const QString cle = QStringLiteral("PD3A_t%1").arg(i + 1);
        avance();
        imprimeTemporisationCommutateur(cle, QString::fromUtf8(t.libelle),
                                        QString::fromUtf8(t.nom),
                                        texteEntreBlancs(pxlc::texteDeuxRoues(t.position)), t.regle);
        // S6 goes with T2: no position while T2 is not set, as the window.
        if (&t == &temporisations[1]) {
            imprimeTexteGras(90, QStringLiteral("(S6) = "));
            imprimeTexteGras(100, temporisationReglee(cle) ? texteSimple(r.PXLC_S6) : QString(), true);
        }
        imprimeTemporisationDesiree(cle, t.desire);
    }
    p.finLigne();

    if (pxlc::avertissementT1())
        imprimeTexte(0, QStringLiteral("In case of acceleration or without signalling scheme the first step timer is "
                                       "always null"),
                     true);

    // The scheme's kind and the QLD card's switch are printed only with a
    // scheme.
    if (!r.SA511_Teleaction) imprimeTexte(0, QStringLiteral("no signal"), true);
    if (r.SA511_Teleaction && r.PD3A_Acceleration) imprimeTexte(0, QStringLiteral("Acceleration"), true);
    if (r.SA511_Teleaction && !r.PD3A_Acceleration) imprimeTexte(0, QStringLiteral("Blocking overreach"), true);
    if (r.SA511_Teleaction)
        imprimeTexte(0, QStringLiteral("Carte QLD : S6 must have the position ") + texteSimple(r.PXLC_QLDS6), true);
}

void tableauPSEL() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;

    avance();
    imprimeEnteteReglages(QStringLiteral("Setting of PSEL 3002"), colonnes, entete::PSEL);

    avance();
    imprimeCommutateur(QStringLiteral("Forward pick up"), QStringLiteral("(rc1) = "), r.PXLC_Pselrc1);
    // The set reach in its box's format, its primary as its label shows it.
    imprimeSecondairePrimaireMotifs(r.PXLC_pselxavalregbt, QStringLiteral("##0.00"),
                                    valeurOuNonFinie([&] { return primaireAffiche(r.PXLC_pselxavalregbt); }),
                                    pxlc::motifRegle);
    imprimeTexteGras(90, QStringLiteral("(rc2) = "));
    imprimeTexteGras(100, texteSimple(r.PXLC_pselrc2), true);
    desiree(QStringLiteral("desired forward pick up"), r.PXLC_pselxavaldesbt);
    p.finLigne();

    avance();
    imprimeCommutateur(QStringLiteral("Backward pick up"), QStringLiteral("(rc3) = "), r.PXLC_pselxamontregbt);
    imprimeSecondairePrimaireMotifs(r.PXLC_pselxamontregbt, pxlc::motifPselEntier,
                                    valeurOuNonFinie([&] { return primaireAffiche(r.PXLC_pselxamontregbt); }),
                                    pxlc::motifRegle);
    desiree(QStringLiteral("desired backward pick up"), r.PXLC_pselxamontdesbt);
    p.finLigne();

    avance();
    imprimeCommutateur(QStringLiteral("Resistance"), QStringLiteral("rc4 = "), r.PXLC_pselrc4);
    imprimeSecondairePrimaireMotifs(r.PXLC_pselrregbt, pxlc::motifPselEntier, r.PXLC_pselrreght,
                                    pxlc::motifPselResistancePrimaire);
    desiree(QStringLiteral("desired resistance"), r.PXLC_pselrdesbt);
    p.finLigne();

    avance();
    imprimeLibelleGrec(QStringLiteral("argument"), QStringLiteral("Q"));
    imprimeTexteGras(90, QStringLiteral("rc5 = "));
    imprimeTexteGras(100, texteSimple(r.PXLC_pselrc5));
    imprimeValeur(123, r.PXLC_pseltetareg);
    imprimeTexte(133, QStringLiteral("°"), true);
    imprimeValeurDesiree(QStringLiteral("desired argument Θ"), texteSimple(r.PXLC_pseltetades), QStringLiteral("°"));
    p.finLigne();

    // The window's own wheel and set timer.
    avance();
    const QString cle = QStringLiteral("PXLC_pseltempodes");
    imprimeTemporisationCommutateur(cle, QStringLiteral("Timer"), QStringLiteral("rc6 = "), r.PXLC_pselrc6,
                                    r.PXLC_pseltemporeg);
    imprimeTemporisationDesiree(cle, r.PXLC_pseltempodes, QStringLiteral("desired timer"));
}

}  // namespace

void imprimePXLC() {
    Imprimante& p = imprimante();
    if (estPageChoisie()) p.policeTaille = 8;
    pageDiagnosticsRapport(6);
    if (pageLigneRapport(QStringLiteral("Page 2 : line characteristics"), 20, QStringLiteral("Page 2 : settings")))
        tableauPXLC();
    if (pageSuiteRapport(4, QStringLiteral("Page 3 : settings"), true)) temporisationsPXLC();

    // The accessory's page: its option chosen (its window shows it whatever
    // the rated current).
    if (!optionPselChoisie()) return;
    if (pageLigneRapport(QStringLiteral("Page 4 : caractéristiques de la ligne"), 6, QStringLiteral("Page 4 : settings")))
        tableauPSEL();
}
