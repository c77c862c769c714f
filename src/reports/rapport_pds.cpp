/*
 * Prints the PDS settings report: a diagnostics page, then a line page followed by the settings
 * table and the signalling scheme. Values come from the global settings; most rows set the
 * potentiometer text beside a secondary value and the primary value derived from it. The rows and
 * helpers share one printer whose column, bold and italic state carry over from call to call, so
 * the order of the calls is the layout. A refused line page ends the report before the table.
 */
#include "core/erreurs.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "relaycalc/calcul_pds.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <cmath>

namespace {

// The primary value of a secondary value as printed ("####" when it cannot
// be computed).
double primaire(double secondaire) {
    // The wrapper turns a failed computation into a non-finite number, so one impossible primary
    // marks its own cell and the rows after it still print.
    return valeurOuNonFinie([secondaire] { return primaireAffiche(secondaire); });
}

void signalisation() {
    const EtatReglages& r = reglages;
    Imprimante& p = imprimante();
    placeColonne(0);
    if (!r.SA511_Teleaction) p.imprime(QStringLiteral("no signal"), true);
    // The window's switch, ticked or not.
    if (r.SA511_Teleaction) {
        p.imprime(QStringLiteral("doubled signalling channel"));
        imprimeTexte(86, r.PDS_Doublee ? QStringLiteral("yes") : QStringLiteral("no"), true);
    }
    placeColonne(0);
    // The two kinds are tested apart: both flags set give two lines, neither gives none. A flag
    // left set while the scheme is off prints nothing.
    if (r.SA511_Teleaction && r.PD3A_Acceleration) p.imprime(QStringLiteral("Acceleration"), true);
    if (r.SA511_Teleaction && r.PD3A_Verrouillage) p.imprime(QStringLiteral("blocking overreach"), true);
}

}  // namespace

void imprimePDS() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;
    if (estPageChoisie()) p.policeTaille = 8;
    pageDiagnosticsRapport(4);
    // The diagnostics call comes first and does not depend on this result; a false return leaves
    // out the whole table, timers and signalling included.
    if (!pageLigneRapport(QStringLiteral("Page 2 : Line characteristics"), 16, QStringLiteral("Page 2 : settings")))
        return;

    imprimeEnteteReglages(QStringLiteral("settings"),
                          {{106, "Potentio."}, {134, "Secondary values"}, {163, "Primary values"}});

    const QString ohmsLigne = QStringLiteral("/l");
    const QString ohmsPhase = QStringLiteral("/ph");
    imprimeTitreSection(QStringLiteral("Maximal detectable resistance "));
    avance(2);
    // Each primary value is its secondary value as printed times the ratio.
    imprimeLigneOhm(5, QStringLiteral("against the close substation"), QStringLiteral("(Rd) = "),
             texteMotif(r.PD3A_Rd_bt, QStringLiteral("0.00")), r.PD3A_Rd_bt, primaire(r.PD3A_Rd_bt), ohmsLigne);
    avance();
    imprimeLigneOhm(5, QStringLiteral("on the limit of first zone reach"), QString(), QString(), r.PD3A_Rd_bt,
             primaire(r.PD3A_Rd_bt), ohmsLigne);
    p.finLigne();
    avance();

    // Two settings stand beside X1: (X) here, its text coming from texteX when PDS_X is finite,
    // and (C) printed separately at column 86.
    imprimeLigneOhm(0, QStringLiteral("First zone reactance : X1"), QStringLiteral("(X) = "),
             texteSiFini(r.PDS_X, pds::texteX()), r.PDS_X1_bt, primaire(r.PDS_X1_bt), ohmsPhase);
    imprimeTexte(86, QStringLiteral("(C) = "));
    imprimeTexteGras(98, texteSimple(r.PDS_C), true);
    avance();
    imprimeLigneOhm(0, QStringLiteral("Second zone reactance : X2"), QStringLiteral("(K2) = "),
             texteMotif(r.PD3A_K2, QStringLiteral("0.00")), r.PDS_X2_bt, primaire(r.PDS_X2_bt), ohmsPhase);
    avance();
    imprimeLigneOhm(0, QStringLiteral("Third zone reactance : X3"), QStringLiteral("(K3) = "),
             texteMotif(r.PD3A_K3, QStringLiteral("0.00")), r.PDS_x3_bt, primaire(r.PDS_x3_bt), ohmsPhase);
    avance();
    // PDS_x4 fills both the setting column and the secondary column: unlike X2 and X3, shown with
    // a factor K2 or K3, X4 is set directly as a reactance.
    imprimeLigneOhm(0, QStringLiteral("Fourth zone reactance (amont): X4"), QStringLiteral("(X4) = "),
             texteMotif(r.PDS_x4, QStringLiteral("0.00")), r.PDS_x4, primaire(r.PDS_x4), ohmsPhase);
    avance();

    // With no X1 the ratio prints the mark.
    imprimeLibelle(0, QStringLiteral("Ratio R / X1"));
    // Bold stays on the printer until changed, so it is cleared here to keep the ratio in plain
    // type whatever the label left behind.
    p.gras = false;
    placeColonne(99);
    p.imprime(texteMotif(valeurOuNonFinie(pds::rapportRX), QStringLiteral("0.00")), true);
    p.finLigne();
    avance();

    imprimeLibelle(0, QStringLiteral("Eath factor: ko"));
    imprimeTexte(86, QStringLiteral("(Ko) = "));
    imprimeTexteGras(99, texteMotif(r.PD3A_ko_reg, QStringLiteral("0.00")), true);
    avance();

    imprimeLibelleGrec(QStringLiteral("Line argument: "), QStringLiteral("q"));
    imprimeNomGrec(86, QStringLiteral("q"));
    imprimeTexteGras(99, texteMotif(r.PD3A_teta, QStringLiteral("#0")));
    imprimeValeur(127, r.PD3A_teta);
    imprimeTexte(133, QStringLiteral("°"), true);
    avance();

    // The out-of-step band width, as its option in the window reads.
    imprimeLibelleGrec(QStringLiteral("Out of step band width: "), QStringLiteral("D"));
    p.italique = true;
    p.imprime(QStringLiteral("R"));
    p.italique = false;
    placeColonne(86);
    p.imprime(QStringLiteral("("));
    imprimeSymbole(QStringLiteral("D"));
    p.imprime(QStringLiteral("R) = "));
    imprimeTexteGras(99, texteMotif(r.PDS_delta, QStringLiteral("0")));
    imprimeSecondairePrimaire(r.PDS_delta, primaire(r.PDS_delta), ohmsLigne);
    p.finLigne();

    imprimeTitreSection(QStringLiteral("Timers "));
    avance(2);
    // The wheels as the window shows them.
    imprimeLigneTemporisation(QStringLiteral("PD3A_t1"), QStringLiteral("1st step:       TA"), QStringLiteral("(TA) ="),
                              pds::roueTemporisation(r.PD3A_t1), r.PD3A_t1);
    avance();
    imprimeLigneTemporisation(QStringLiteral("PDS_t2r"), QStringLiteral("quick 2e step:  TB"), QStringLiteral("(TB) ="),
                              pds::roueTemporisation(r.PDS_t2r), r.PDS_t2r);
    avance();
    imprimeLigneTemporisation(QStringLiteral("PDS_t2n"), QStringLiteral("normal 2e step: TC"), QStringLiteral("(TC) ="),
                              pds::roueTemporisation(r.PDS_t2n), r.PDS_t2n);
    avance();
    // The wheel is looked up from codeTD of the time, while the time passed beside it is PD3A_t3
    // itself; the other three timers go to the wheel lookup unconverted.
    imprimeLigneTemporisation(QStringLiteral("PD3A_t3"), QStringLiteral("3e and 4e step: TD"), QStringLiteral("(TD) ="),
                              pds::roueTemporisation(pds::codeTD(r.PD3A_t3)), r.PD3A_t3);
    p.finLigne();

    signalisation();
}
