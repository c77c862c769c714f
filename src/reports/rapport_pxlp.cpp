/*
 * Prints the three-page report of the PXLP relay: diagnostics, the line with the settings table,
 * then signalling and timers. imprimePXLP opens the pages, while tableauPXLP and
 * pageTemporisations fill them from the global reglages through one shared printer object. Small
 * helpers hold the column layout, typically the name of a setting at 90, its position on the
 * device at 100, the secondary value at 123 and the primary at 153. The current position and the
 * bold flag live in the printer, so a row depends on its pieces being printed from left to right,
 * with the last one ending the line.
 */
#include "core/erreurs.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/calcul_pxlc.h"
#include "relaycalc/calcul_pxlp.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

namespace {

// Unit suffixes for imprimeOhm: the reactances take this one, the maximal detectable resistances
// the other.
const QString parPhase = QStringLiteral("/ph");
const QString parBoucle = QStringLiteral("/l");

// A text in bold at the current position.
void gras(const QString& texte, bool finLigne = false) {
    // The flag stays on the shared printer after the call, so it is cleared once the text is out.
    // It is set to false, not restored: a caller that had bold on finds it off afterwards.
    Imprimante& p = imprimante();
    p.gras = true;
    p.imprime(texte, finLigne);
    p.gras = false;
}

void grasA(int16_t colonne, const QString& texte, bool finLigne = false) {
    // The column has to be set first, because gras prints wherever the printer stands.
    placeColonne(colonne);
    gras(texte, finLigne);
}

// Secondary and primary ohms at 123 and 153; ends the line.
void ohms(double secondaire, double primaire, const QString& suffixe) {
    imprimeValeur(123, secondaire);
    imprimeOhm(133, suffixe);
    imprimeValeur(153, primaire);
    // The final true ends the row, so a finLigne by the caller after this adds an empty line.
    imprimeOhm(163, suffixe, true);
}

// A set reactance, as the window's set labels write it.
void reactance(double secondaire, double primaire) {
    // Same four columns as ohms, so that reactances and resistances line up down the page.
    imprimeValeur(123, secondaire, pxlp::motif::reactanceReglee);
    imprimeOhm(133, parPhase);
    imprimeValeur(153, primaire, pxlp::motif::reactanceReglee);
    imprimeOhm(163, parPhase, true);
}

// A desired pick-up reach: its box's two decimals, the primary as its label
// writes it.
void desiree(const QString& libelle, double secondaire) {
    // Only the secondary is passed in; the primary is derived from it by primaireDeBoite, so the
    // two printed figures belong together.
    imprimeLigneDesireeMotifs(libelle, secondaire, QStringLiteral("##0.00"), primaireDeBoite(secondaire),
                              pxlp::motif::reactanceDesiree);
}

// Label, the wheel's name at 90 and its position at 100, as the window
// shows it.
void roue(const QString& libelle, const QString& nom, const QString& position) {
    imprimeLibelle(0, libelle);
    imprimeTexte(90, nom);
    // The row is left open here: the caller finishes it with the set value at 123, through
    // reactance or grasA.
    grasA(100, position);
}

// Code of the ratio a/b on the device.
QString codeAB(double ab) {
    // These are exact comparisons of doubles, so a ratio gets its code only if it holds the very
    // same constant: 0.7 gives 3, but 0.7001 falls through to 5.
    if (ab == 1) return QStringLiteral(" 1");
    if (ab == 0.84) return QStringLiteral(" 2");
    if (ab == 0.7) return QStringLiteral(" 3");
    if (ab == 0.58) return QStringLiteral(" 4");
    // Anything unmatched lands here, NaN included since it equals nothing; the caller therefore
    // passes the code through texteSiFini.
    return QStringLiteral(" 5");
}

void tableauPXLP() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;

    imprimeEnteteFormeB(101);

    avance();
    imprimeLibelle(0, QStringLiteral("Maximal detectable resistance"));
    p.finLigne();
    imprimeLibelle(5, QStringLiteral("Against the close substation"));
    ohms(r.PXLP_rMaxPoste, r.PXLP_rMaxPoste_HT, parBoucle);
    avance();
    imprimeLibelle(5, QStringLiteral("on the limit of first zone reach"));
    ohms(r.PXLP_rMaxZone1, r.PXLP_rMaxZone1_HT, parBoucle);
    // ohms has already ended its row, so this leaves an empty line before the next group.
    p.finLigne();

    avance();
    imprimeLibelle(0, QStringLiteral("earth factor : Ko"));
    imprimeTexte(90, QStringLiteral("(K) ="));
    imprimeValeur(100, r.PXLC_Pko);
    grasA(123, texteMotif(r.PXLC_ko_regle, QStringLiteral("##0.0")), true);

    avance();
    imprimeLibelle(0, QStringLiteral("Delta"));
    imprimeNomGrec(90, QStringLiteral("D"));
    if (r.PD3A_Pompage) {
        // Delta has a single value, which fills both the position column and the set value column.
        grasA(100, texteMotif(r.PDS_delta, QStringLiteral("##0.0")));
        grasA(123, texteMotif(r.PDS_delta, QStringLiteral("##0.0")), true);
        // The band width delta sets, as the window shows it beside delta.
        imprimeLibelle(5, QStringLiteral("band width"));
        // Each width is computed inside valeurOuNonFinie, so a calculation that fails yields a
        // non-finite number for the printer and the rest of the table still prints.
        imprimeSecondairePrimaire(valeurOuNonFinie(pxlc::largeurBandeBT), valeurOuNonFinie(pxlc::largeurBandeHT));
    } else {
        // Switched off, the window leaves delta and its band empty: the
        // 0.01 held meanwhile is no setting of the relay.
        grasA(100, QStringLiteral("no out of step"), true);
    }

    avance();
    imprimeLibelleGrec(QStringLiteral("Line set argument :"), QStringLiteral("q"));
    imprimeNomGrec(90, QStringLiteral("q"));
    // Column 100 takes the position on the device and column 123 the angle itself; the degree sign
    // then ends the row.
    grasA(100, texteSimple(r.PXLC_PTETA));
    grasA(123, texteSimple(r.PD3A_teta));
    p.imprime(QStringLiteral("°"), true);

    avance();
    imprimeLibelle(0, QStringLiteral("Residual current threshold : ir"));
    imprimeTexte(90, QStringLiteral("(I) = "));
    grasA(100, texteSimple(r.PXLC_Pir));
    grasA(123, texteMotif(r.PXLC_ir_regle, QStringLiteral("0.0")));
    imprimeTexte(133, QStringLiteral(" A"), true);
    // The desired ko, argument and ir on one row, as the window shows them.
    imprimeLibelle(5, QStringLiteral("desired"));
    imprimeTexte(90, QStringLiteral("ko = "));
    grasA(100, texteMotif(r.PD3A_ko_reg, QStringLiteral("0.000")));
    imprimeTexte(112, QStringLiteral("argument = "));
    grasA(130, texteMotif(r.PXLC_teta, QStringLiteral("00")) + QStringLiteral(" °"));
    imprimeTexte(145, QStringLiteral("ir = "));
    grasA(153, texteMotif(r.PXLC_ir, QStringLiteral("##0.0")) + QStringLiteral(" A"), true);

    avance();
    imprimeLibelle(0, QStringLiteral("Ratio a/b"));
    imprimeTexte(90, QStringLiteral("(a/b) = "));
    // codeAB runs before texteSiFini is entered, so a ratio that is not finite does get a code,
    // which must then be dropped in favour of the mark.
    grasA(100, texteSiFini(r.PXLP_ab, codeAB(r.PXLP_ab)));
    grasA(123, texteMotif(r.PXLP_ab, QStringLiteral("##0.00")), true);

    avance();
    imprimeLibelle(0, QStringLiteral("zero sequence relay compounding"));
    grasA(123, texteSimple(r.PXLP_g));
    placeColonne(133);
    // In the Symbol encoding W is the capital omega, just as D is delta and q is theta in the rows
    // above.
    imprimeSymbole(QStringLiteral("W"));
    p.finLigne();
    p.finLigne();

    // One entry per zone, built on each call so that it copies the current settings. Fields are
    // filled by position, so a new field needs a value in all three entries at the same place.
    const struct {
        const char* libelle;
        const char* nomN;
        int32_t n;
        double bt, ht;
        const char* nomA;
        int16_t a;
        const char* desire;
        double desireBT;
    } zones[] = {
        {"First zone reactance : X1", "N1 = ", r.PXLC_N1, r.PD3A_X1reg_BT, r.PD3A_X1Reg_HT, "(a1) = ", r.PXLC_a1,
         "desired X1", r.PD3A_X1_bt},
        {"Second zone reactance : X2", "N2 = ", r.PXLC_N2, r.PD3A_X2reg_BT, r.PD3A_X2Reg_HT, "(a2) = ", r.PXLC_a2,
         "desired X2", r.PD3A_X2_bt},
        {"Third zone reactance : X3", "N3 = ", r.PXLP_N3, r.PD3A_X3reg_BT, r.PD3A_X3reg_HT, "(a3) = ", r.PXLP_a3,
         "desired X3", r.PD3A_x3_bt},
    };
    for (const auto& z : zones) {
        avance();
        roue(QString::fromUtf8(z.libelle), QString::fromUtf8(z.nomN), texteEntreBlancs(pxlc::texteDeuxRoues(z.n)));
        reactance(z.bt, z.ht);
        // The desired reactance on the row of the zone's a.
        imprimeLibelle(5, QString::fromUtf8(z.desire));
        // reactance ended the first row, so the zone's second row carries a on the left and the
        // desired reactance on the right.
        imprimeTexte(90, QString::fromUtf8(z.nomA));
        grasA(100, texteSimple(z.a));
        // As the box shows it, the primary as its label does.
        imprimeValeur(123, z.desireBT, pxlp::motif::zoneDesiree);
        imprimeOhm(133, parPhase);
        imprimeValeur(153, primaireDeBoite(z.desireBT), pxlp::motif::reactanceDesiree);
        imprimeOhm(163, parPhase, true);
    }

    avance();
    // X4 stays out of the zone table because it has no a to print on its second row.
    roue(QStringLiteral("Forward pick up : X4"), QStringLiteral("(N4) = "),
         texteEntreBlancs(pxlc::texteDeuxRoues(r.PXLC_N4)));
    reactance(r.PD3A_X4reg_BT, r.PD3A_X4Reg_HT);
    desiree(QStringLiteral("desired X4"), r.PD3A_X4_bt);

    avance();
    roue(QStringLiteral("Factor k5"), QStringLiteral("(K5) = "), texteSimple(r.PXLC_k5));
    // K5 is a plain factor without a secondary and primary pair, so its value alone fills column
    // 123 and ends the row.
    grasA(123, texteMotif(r.PXLC_pk5, QStringLiteral("##0.000")), true);

    // The order matters to the loop below: entry 0 is followed by the desired X5, and entries from
    // index 2 on are the out-of-step ones.
    const struct {
        const char* libelle;
        double bt, ht;
    } reactances[] = {
        {"Backward multiphase pick up : X5", r.PXLC_X5reg_BT, r.PXLC_X5Reg_HT},
        {"Backward single phase pick up : X'5", r.PXLP_X5prime_BT, r.PXLP_X5prime_HT},
        {"Forward out of step reactance", r.PXLP_XpompageAval_BT, r.PXLP_XpompageAval_HT},
        {"Backward out of step reactance", r.PXLP_XpompageAmont_BT, r.PXLP_XpompageAmont_HT},
    };
    // The loop must bind by reference, since the entries are recognised by their address in the
    // array. With out of step off, X5 and X'5 print and the loop stops at the third entry.
    for (const auto& x : reactances) {
        // Switched off, the out-of-step reactances are no setting of the
        // relay: the row below says the function is off.
        if (!r.PD3A_Pompage && &x >= &reactances[2]) break;
        avance();
        imprimeLibelle(0, QString::fromUtf8(x.libelle));
        reactance(x.bt, x.ht);
        if (&x == &reactances[0]) desiree(QStringLiteral("desired X5"), r.PXLC_X5_bT);
    }
    imprimeOuiNon(0, QStringLiteral("Out of step"), r.PD3A_Pompage, 123);
}

void pageTemporisations() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;

    avance();
    placeColonne(0);
    // Without signalling, the channel, scheme and S6 card rows are all left out.
    if (!r.SA511_Teleaction) {
        p.imprime(QStringLiteral("no signal"), true);
    } else {
        imprimeOuiNon(0, QStringLiteral("Doubled signalling channel"), r.PDS_Doublee, 90);
        placeColonne(0);
        // The window keeps the scheme in one flag: without acceleration the
        // scheme is blocking overreach.
        if (r.PD3A_Acceleration)
            p.imprime(QStringLiteral("Acceleration"), true);
        else
            p.imprime(QStringLiteral("Blocking overreach"), true);
        placeColonne(0);
        p.imprime(QStringLiteral("Carte QLD : S6 must have the position "));
        p.imprime(texteSimple(r.PXLC_QLDS6), true);
    }
    p.finLigne();

    // The window's warning on the first step timer, as it stands.
    const QString avertissement = pxlp::avertissementT1(r.PD3A_t1, r.SA511_Teleaction && !r.PD3A_Acceleration,
                                                        r.PD3A_Acceleration);
    if (!avertissement.isEmpty()) imprimeTexte(0, avertissement, true);

    // position is what is set on the device, regle the resulting time and desire the time asked
    // for.
    const struct {
        const char* libelle;
        const char* symbole;
        int16_t position, regle, desire;
    } temporisations[] = {
        {"First step timer", "(T1) = ", r.PXLC_PT1, r.PXLC_t1reg, r.PD3A_t1},
        {"2nd step timer", "(T2) = ", r.PXLC_PT2, r.PXLC_T2Reg, r.PD3A_t2},
        {"3rd step timer", "(T3) = ", r.PXLC_PT3, r.PXLC_T3Reg, r.PD3A_t3},
        {"Forward pick up timer", "(T4) = ", r.PXLC_PT4, r.PXLC_T4Reg, r.PD3A_t4},
        {"Backward pick up timer", "(T5) = ", r.PXLP_PT5, r.PXLP_T5Reg, r.PXLP_T5des},
    };
    for (size_t i = 0; i < 5; ++i) {
        const auto& t = temporisations[i];
        avance();
        imprimeLibelle(0, QString::fromUtf8(t.libelle));
        grasA(90, QString::fromUtf8(t.symbole));
        // The key names the setting that tells whether the timer is set: i = 0 gives PD3A_t1 and i
        // = 3 gives PD3A_t4, while the fifth timer has its own key.
        const QString cle = i == 4 ? QStringLiteral("PXLP_T5des") : QStringLiteral("PD3A_t%1").arg(i + 1);
        // A true result means the notice was printed in place of position and time. The false
        // argument keeps the row open, as S6 may still follow.
        if (!imprimeSiNonReglee(cle, 100, false)) {
            grasA(100, texteEntreBlancs(pxlc::texteDeuxRoues(t.position)));
            imprimeValeur(127, t.regle);
            imprimeTexte(133, QStringLiteral("ms"));
        }
        // S6 on the second step's row; no position while T2 is not set, as
        // the window.
        if (i == 1) {
            imprimeTexte(158, QStringLiteral("S6 = "));
            p.gras = true;
            // Only the number depends on T2 being set; the S6 label prints either way.
            if (temporisationReglee(cle)) imprimeNombre(r.PXLC_S6);
            p.gras = false;
        }
        // Ends the row once for both cases above, before the desired time starts its own.
        p.finLigne();
        imprimeTemporisationDesiree(cle, t.desire);
    }
}

}  // namespace

void imprimePXLP() {
    pageDiagnosticsRapport(6);
    // The settings are printed only if the page call returns true. The next page is tried whatever
    // the result here.
    if (pageLigneRapport(QStringLiteral("Page 2 : Line"), 17, QStringLiteral("Page 2 : Settings"))) tableauPXLP();
    if (pageSuiteRapport(7, QStringLiteral("Page 3 : Settings"), true)) pageTemporisations();
}
