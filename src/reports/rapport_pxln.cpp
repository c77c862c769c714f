// PXLN settings report: diagnostics, line and settings table with the step
// timers, then the relay's keyword sheet on pages 3 and 4.
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/motscles.h"
#include "relaycalc/calcul_pxln.h"
#include "relaycalc/parametres_pxln.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <functional>

namespace {

// A reference and not a copy, so a row reads the settings as they stand when it is printed.
const EtatReglages& R = reglages;

void interlignes(int n) {
    for (int i = 0; i < n; ++i) ajouteInterligne();
}

// A keyword line whose field cannot be computed is left out whole.
void motCle(int16_t colonne, const QString& motCle, const std::function<QString()>& champ) {
    // The field is built before anything is printed, and ok is set only once champ has returned.
    // An error inside champ therefore leaves no lone keyword on the sheet, while a field that is
    // merely empty still prints with its keyword.
    QString texte;
    bool ok = false;
    sauf([&] {
        texte = champ();
        ok = true;
    });
    if (ok) imprimeMotCle(colonne, motCle, texte);
}

// A group line: the keyword, then its field, with no gap before.
void groupe(int16_t colonne, const char* motCle, const QString& champ, bool avanceAvantChamp = false) {
    // The field arrives already computed, so a group line is not dropped the way motCle drops its
    // own. The keyword goes in bold at the given column and the field at column 60; the optional
    // advance falls between the two.
    placeColonne(colonne);
    imprimeGras(QString::fromUtf8(motCle));
    placeColonne(60);
    if (avanceAvantChamp) avance();
    imprimeChamp(champ);
}

// Entry k (1..22) of the parameter sheet, as the sheet shows it.
QVariant entree(int k) { return valeurParametrePXLN(k - 1); }

// The list text of entry k; with a replacement, its code is split from its
// meaning where " : " stands.
QString liste(int k, const QString& remplace = QString()) {
    // Entries count from 1 here and from 0 in the parameter functions, hence k - 1. The default
    // argument is a null string, which leaves the text as it is; an empty but non-null one would
    // delete the separators. With a backslash, "1 : yes" becomes "1\yes".
    const QString t = texteListePXLN(k - 1, entree(k));
    return remplace.isNull() ? t : remplaceTout(t, QStringLiteral(" : "), remplace);
}

// A typed entry in the general form, or with a format.
QString nombre(int k, const char* format = nullptr) {
    const double v = entree(k).toDouble();
    return format ? texteMotif(v, QString::fromUtf8(format)) : texteGeneral(v);
}

// A typed entry as a further value of a field, after its mark.
QString valeurSuivante(const char* marque, int k, const char* format) {
    return QString::fromUtf8(marque) + nombre(k, format);
}

// A line value per km of line in secondary milliohms, as the parameter sheet
// shows it; the mark when it cannot be computed.
QString parKm(double primaire, double facteur = 1) {
    // The division and the conversion run inside the try, so an ErreurExecution there still prints
    // the keyword, with the mark. The argument is worked out by the caller beforehand: an error
    // thrown by roLigneEntiere or xoLigneEntiere bypasses this catch and reaches motCle, which
    // drops the line.
    try {
        return texteParKmPXLN(primaire / facteur);
    } catch (const ErreurExecution&) {
        return texteNonFini;
    }
}

QString ouiNon(bool v) { return v ? QStringLiteral("   yes    ") : QStringLiteral("   no"); }

void page2() {
    Imprimante& p = imprimante();
    imprimeEnteteFormeA(QStringLiteral("settings"));
    const QString ohm = QStringLiteral("W");
    const QString boucle = QStringLiteral("/l.");
    const QString phase = QStringLiteral("/ph.");

    imprimeTitreSection(QStringLiteral("Maximal detectable resistance on slow measurement"));
    avance();
    // The argument after the two resistances is 0 here; the zone rows below pass their percentage
    // SA511_x[k] in the same place.
    imprimeLigneReglage(5, QStringLiteral("phase to earth loop"), R.Epac_rmoc_bt, R.Epac_rmoc_ht, 0, ohm, boucle);
    avance();
    imprimeLigneReglage(5, QStringLiteral("phase to phase loop"), R.Epac_rbic_bt, R.Epac_rbic_ht, 0, ohm, boucle);
    avance();
    imprimeTitreSection(QStringLiteral("Maximal detectable resistance on quick measurement"));
    avance();
    imprimeLigneReglage(5, QStringLiteral("phase to earth loop"), R.Epac_rmor_bt, R.Epac_rmor_ht, 0, ohm, boucle);
    avance();
    imprimeLigneReglage(5, QStringLiteral("phase to phase loop"), R.Epac_rbir_bt, R.Epac_rbir_ht, 0, ohm, boucle);
    avance();
    p.finLigne();
    avance();

    // Index 0 is an empty filler so that k from 1 to 5 picks the label, the two reaches and the
    // percentage alike; the settings arrays must therefore have an element 5.
    const char* zones[] = {"", "First zone reactance", "Second zone reactance", "Third zone reactance",
                           "Forward pick up reactance", "Backward pick up reactance"};
    for (size_t k = 1; k <= 5; ++k) {
        imprimeLigneReglage(0, QString::fromUtf8(zones[k]), R.Epac_zone_bt[k], R.Epac_zone_ht[k], R.SA511_x[k], ohm,
                            phase);
        avance();
    }
    // The base of the percentages, where the line page prints it in no row:
    // a line of several sections prints each section's impedance.
    if (reseau.typeLigne == 2 || reseau.typeLigne == 3) {
        imprimeLibelle(0, QStringLiteral("Positive sequence line reactance"));
        imprimeValeur(123, reseau.xLigne, QString::fromLatin1(pxln::motifReactanceLigne));
        imprimeOhm(133, QStringLiteral("P"), true);
        avance();
    }
    // The window's R/X (the classic phase-to-earth resistance over the first
    // zone's reach), as it shows it; the mark with no first-zone reach.
    imprimeLibelle(0, QStringLiteral("Ratio R/X on the limit of first zone reach (classic)"));
    placeColonne(95);
    p.gras = true;
    // The first zone is passed as SA511_x[1], the percentage that page 4 lists under *ZONE, and
    // not as ohms. Errors are caught around the ratio alone, so the rows below still print.
    imprimeNombre(valeurOuNonFinie([] { return pxln::rapportRX(R.Epac_rmoc_bt, R.SA511_x[1]); }),
                  QString::fromLatin1(pxln::motifRapportRX));
    p.gras = false;
    p.finLigne();
    avance();
    p.finLigne();
    avance();
    // ΔR with the decimals of its box.
    imprimeLigneReglage(0, QStringLiteral("Out of step bandwidth"), R.SA511_deltar, R.SA511_deltar_ht, 0, ohm, phase,
                        Decimales{2, -1});
    // ΔF as the window shows it.
    imprimeLibelle(0, QStringLiteral("Frequency deviation of the out-of-step band ΔF"));
    imprimeTexteGras(95, texteSiFini(R.Epac_deltaf, formateNombre(R.Epac_deltaf, QStringLiteral("#0.##"))));
    imprimeTexte(105, QStringLiteral("Hz"), true);
    avance();
    p.finLigne();
    p.finLigne();
    avance();

    const char* tempos[] = {"", "First step timer", "Second step timer", "3rd step timer", "4th step timer"};
    for (size_t k = 1; k <= 4; ++k) {
        imprimeLibelle(0, QString::fromUtf8(tempos[k]));
        // For a timer that is not set, the helper prints its own text at column 95 and returns
        // true, so neither a value nor the ms unit follows.
        if (!imprimeSiNonReglee(cleTemporisation("SA511_tempo", k), 95)) {
            placeColonne(95);
            p.gras = true;
            // Page 3 sends the same settings through temporisationAppareil for **T1 to **T4;
            // changing one place alone would make the table and the keyword sheet show different
            // delays.
            p.imprime(texteSimple(pxln::temporisationAppareil(int(k), R.SA511_tempo[k])));
            placeColonne(105);
            p.gras = false;
            p.imprime(QStringLiteral("ms"), true);
        }
        if (k < 4) avance();
    }
    // The acceleration scheme's switch, as the signalling page shows it.
    if (R.SA511_Teleaction && R.SA511_porteereduite) {
        // With no scheme, or with blocking overreach, this row is absent and the page ends at the
        // timers.
        p.finLigne();
        imprimeOuiNon(0, QStringLiteral("Quick tripping on multiphase fault in the second zone and loss of carrier"),
                      R.PXLN_Signal, 140);
    }
}

// The column shows the nesting: one-star keywords stand at 10, two-star ones at 20 and three-star
// ones at 30. The doubled backslash in the strings is a single one in the text, where it separates
// the value from its explanation.
void page3() {
    const EtatReseau& n = reseau;
    groupe(0, ".PARA", QStringLiteral("\\PXLN parameters"));
    avance();
    interlignes(3);
    groupe(10, "*LIGN", QStringLiteral("\\acquisition of line parameters"));
    motCle(20, "**FN", [] { return liste(1) + QStringLiteral("\\    network frequency in Hz"); });
    avance();
    motCle(20, "**UN", [] { return nombre(2) + QStringLiteral("\\    secondary rated voltage TT in V"); });
    avance();
    motCle(20, "**IN", [&] {
        return texteGeneral(n.courantSecondaire) + QStringLiteral("\\    secondary rated current TC in A");
    });
    avance();
    motCle(20, "**L", [&] { return texteGeneral(n.longueurLigne) + QStringLiteral("\\    line length in km"); });
    motCle(20, "**RO", [&] {
        return parKm(roLigneEntiere()) + QStringLiteral("\\    zero sequence resistance per unit in m#W/km");
    });
    avance();
    motCle(20, "**RD", [&] {
        return parKm(n.rLigne) + QStringLiteral("\\    positive sequence resistance per unit in m#W/km");
    });
    avance();
    motCle(20, "**REAL", [&] {
        // The earth loop reactance is (2 X1 + X0) / 3, parKm dividing by the 3 before its per-km
        // conversion. For a whole line with xLigne 40 and zero sequence 120 it is (80 + 120) / 3 =
        // 66.67 primary ohms.
        return parKm(2 * n.xLigne + xoLigneEntiere(), 3) +
               QStringLiteral("\\    phase to earth loop reactance per unit in m#W/km");
    });
    avance();
    motCle(20, "**REAM", [&] {
        // The mutual reactance is (X0 - X1) / 3: the same 40 and 120 give 80 / 3 = 26.67, and the
        // loop value less this one gives back X1, 40.
        return parKm(xoLigneEntiere() - n.xLigne, 3) + QStringLiteral("\\    mutual reactance per unit in m#W/km");
    });
    avance();
    motCle(20, "**XO", [&] {
        return parKm(xoLigneEntiere()) + QStringLiteral("\\   zero sequence reactance per unit in m#W/km ");
    });
    avance();
    motCle(20, "**XD", [&] {
        return parKm(n.xLigne) + QStringLiteral("\\    positive sequence reactance per unit in m#W/km");
    });
    avance();
    interlignes(3);

    groupe(10, "*LIGD", QStringLiteral("\\acquisition of double circuit line parameters"));
    avance();
    // The order of the tests matters: a line type other than 1 is code 0, then no scheme is code
    // 1, and the master flag counts only after both. A type 1 line with the scheme on and the flag
    // clear is 3.
    motCle(20, "**TYPE", [&] {
        if (n.typeLigne != 1) return QStringLiteral("0\\    single circuit line");
        if (!R.SA511_Teleaction) return QStringLiteral("1\\    double circuit line without connection between PXLN");
        if (R.PXLN_maitre) return QStringLiteral("2\\    double circuit line with connection between PXLN (mater)");
        return QStringLiteral("3\\    double circuit line with connection between PXLN (slave)");
    });
    motCle(20, "**TEMPO", [] {
        return texteGeneral(R.PXLN_Td) + QStringLiteral("\\    delay for maintaining the direction oriented backwards in ms");
    });
    interlignes(3);

    groupe(10, "*TEMPOS", QStringLiteral("\\acquisition of step timers"), true);
    const char* tempos[][2] = {{"**T1", "First"}, {"**T2", "Second"}, {"**T3", "Third"}, {"**T4", "Fourth"}};
    for (size_t k = 1; k <= 4; ++k) {
        motCle(20, QString::fromUtf8(tempos[k - 1][0]), [&] {
            // A timer that is not set keeps its line and prints the not-set text in place of the
            // number; an error in the computation would drop the line instead.
            const bool reglee = temporisationReglee(cleTemporisation("SA511_tempo", k));
            return (reglee ? texteGeneral(pxln::temporisationAppareil(int(k), R.SA511_tempo[k])) : texteNonReglee()) +
                   QStringLiteral("\\    ") +
                   QString::fromUtf8(tempos[k - 1][1]) +
                   QStringLiteral(" step timer in ms");
        });
        avance();
    }
    interlignes(3);

    groupe(10, "*TELEAC", QStringLiteral("\\acquisition of signalling parameters"), true);
    // The scheme switch is tested first, so SA511_porteereduite has no effect while it is off;
    // with it on, the flag picks PRS or PEV.
    motCle(20, "**TYPE", [] {
        if (!R.SA511_Teleaction) return QStringLiteral("PAS\\    no signal");
        return R.SA511_porteereduite ? QStringLiteral("PRS\\    acceleration")
                                     : QStringLiteral("PEV\\    blocking overreach");
    });
    motCle(20, "**DEVER", [] { return liste(3, QStringLiteral("\\")); });
    interlignes(3);

    groupe(20, "**WI/ECHO", QStringLiteral("\\mode \"Weak Infeed\" and echo"), true);
    motCle(30, "***SELECT", [] { return liste(4, QStringLiteral("\\  ")); });
    avance();
    // The voltage-loss threshold is in Un, as the parameter sheet gives it.
    motCle(30, "***CONFU", [] {
        return liste(5, QStringLiteral("\\  ")) + valeurSuivante(" ~ ", 15, "0.0#") + QStringLiteral("\\   Un");
    });
    avance();
    motCle(30, "***DECL", [] { return liste(6, QStringLiteral(" \\ ")) + QStringLiteral(" (on signal reception)    "); });
    avance();
    motCle(30, "***ISEUIL",
           [] { return liste(7, QStringLiteral(" \\ ")) + QStringLiteral(" (minimal current threshold)    "); });
    avance();
    motCle(30, "***TEMPDEC", [] { return nombre(16) + QStringLiteral("\\   tripping delay on weak infeed in ms"); });
    avance();
    motCle(30, "***TEMPVER", [] { return nombre(17) + QStringLiteral("\\   blocking delay on weak infeed in ms"); });
    avance();
    interlignes(2);
    motCle(20, "**EMISSIO", [] { return liste(8, QStringLiteral(" \\ ")); });
    avance();
    interlignes(2);

    const char* declenchements[] = {"BAN1\\    Three phase tripping on every zone",
                                    "BAN2\\    Three phase tripping on zones 2, 3 et 4", "MONO\\    single phase tripping"};
    // The range test protects the array index: a mode outside 0 to 2 prints no *DECL line at all.
    // The lambda can capture by reference because motCle calls it before returning.
    if (R.Epac_mono >= 0 && R.Epac_mono <= 2)
        motCle(10, "*DECL", [&] { return QString::fromUtf8(declenchements[R.Epac_mono]); });
}

void page4() {
    groupe(10, "*POMP", QStringLiteral("\\blocking in case of out of step"));
    avance();
    motCle(20, "**DECL",
           [] { return liste(9, QStringLiteral("\\")) + QStringLiteral("\\   (when fault and out of step)   "); });
    avance();
    // The sheet's code is one above the program for 1 to 3, and program 4 takes code 1: program 2
    // prints 3, program 4 prints 1. An unlisted program falls to 0, no blocking.
    motCle(20, "**VERPOMP", [] {
        switch (R.SA511_programmeBlocage) {
        case 1: return QStringLiteral("2\\   blocking suppression zone 1");
        case 2: return QStringLiteral("3\\    blocking suppression zones 1 et 2");
        case 3: return QStringLiteral("4\\    blocking suppression zones 1, 2 et 3");
        case 4: return QStringLiteral("1\\    général blocking");
        default: return QStringLiteral("0\\    no blocking");
        }
    });
    avance();
    motCle(20, "**VERETEL", [] {
        return R.Epac_verrEmission ? QStringLiteral("1\\    blocking of the emission of the signal if out of step")
                                   : QStringLiteral("0\\    no blocking of the emission of the signal if out of step");
    });
    motCle(20, "**VERRTEL", [] {
        return R.Epac_verrReception
                   ? QStringLiteral("1\\    blocking of the reception of the signal if out of step")
                   : QStringLiteral("0\\    no blocking of the reception of the signal if out of step");
    });
    avance();
    // The entry's own text says what its value means.
    motCle(20, "**VERWI", [] { return liste(10, QStringLiteral("\\")); });
    avance();
    motCle(20, "**Z1IND", [] { return liste(11, QStringLiteral("\\")); });
    avance();
    const std::tuple<const char*, bool, double> seuils[] = {{"**SPIR", R.PXLN_IoActif, R.PXLN_io},
                                                            {"**SPII", R.Epac_chkIi, R.Epac_Ii},
                                                            {"**SPIF", R.Epac_chkIp, R.Epac_Ip}};
    for (const auto& [cle, actif, seuil] : seuils) {
        motCle(20, cle, [actif = actif, seuil = seuil] {
            // The threshold is printed whether or not it is active: an inactive one starts with 0
            // and "no", then still gives its value after the tilde.
            return QString::number(actif ? 1 : 0) + QStringLiteral("\\") + ouiNon(actif) + QStringLiteral("~") +
                   texteMotif(seuil, "0.##") + QStringLiteral("\\    in #% In");
        });
        avance();
    }
    motCle(20, "**BDPOMP",
           [] { return texteMotif(R.SA511_deltar, "#0.##") + QStringLiteral("\\    out of step bandwidth in #W"); });
    avance();
    motCle(20, "**TEMPO", [] {
        return texteGeneral(R.Epac_tempo) + QStringLiteral("\\    blocking suppression delay if out of step in ms");
    });
    avance(2);
    interlignes(2);
    // The voltage transformer's type: 1 capacitive, 0 wound.
    motCle(10, "*REDUC", [] {
        return R.PXLN_reduc ? QStringLiteral("1\\    capacitive voltage transformer")
                            : QStringLiteral("0\\    wounded voltage transformer");
    });
    avance();
    interlignes(3);

    groupe(10, "*ZONE", QStringLiteral("\\acquistion of monitored zones"));
    // X1 to X5 go out as percentages in the general form, not as the ohms of page 2. The same k
    // makes the keyword and picks the value, which keeps the two in step.
    for (size_t k = 1; k <= 5; ++k)
        motCle(20, QStringLiteral("**X") + QString::number(k),
               [&] { return texteGeneral(R.SA511_x[k]) + QStringLiteral("\\     in #%"); });
    avance();
    interlignes(3);

    groupe(10, "*RESI", QStringLiteral("\\acquistion of loop reistances"));
    const std::pair<const char*, double> resistances[] = {
        {"**RMOR", R.Epac_rmor_bt}, {"**RBIR", R.Epac_rbir_bt}, {"**RMOC", R.Epac_rmoc_bt}, {"**RBIC", R.Epac_rbic_bt}};
    // These are the first of the two values page 2 prints for each loop; the _ht ones stay off the
    // sheet.
    for (const auto& [cle, valeur] : resistances)
        motCle(20, cle, [valeur = valeur] { return texteGeneral(valeur) + QStringLiteral("\\    in #W/b."); });
    avance();
    interlignes(3);

    groupe(10, "*FFUS", QStringLiteral("\\acquisition of fuse melting parameters"));
    motCle(20, "**TEMPO", [] { return nombre(18) + QStringLiteral("\\    in s."); });
    motCle(20, "**ISEUIL", [] { return nombre(19) + QStringLiteral("\\    In"); });
    avance();
    interlignes(2);
    motCle(10, "*SEALIN", [] {
        return liste(12, QStringLiteral("\\")) + valeurSuivante("~", 20, "0.0#") + QStringLiteral("\\   In");
    });
    avance();
    interlignes(2);
    motCle(10, "*VERRENC", [] { return liste(13, QStringLiteral("\\")); });
    avance();
    interlignes(3);

    groupe(10, "*ENCLEN", QStringLiteral("\\line enclosing parameters"));
    motCle(20, "**ISEUIL", [] { return nombre(21) + QStringLiteral("\\    In"); });
    avance();
    motCle(20, "**ENCMONO", [] { return liste(22, QStringLiteral("\\")); });
    avance();
    motCle(20, "**EMISSIO", [] { return liste(14, QStringLiteral("\\")); });
}

}  // namespace

// Pages 2, 3 and 4 are decided one by one: a false return skips that page's content and the next
// page is still asked for. The diagnostics come first, and the order of the calls is the order of
// the pages.
void imprimePXLN() {
    pageDiagnosticsRapport(9);
    if (pageLigneRapport(QStringLiteral("Page 2 : Line"), 17, QStringLiteral("Page 2 : settings"))) page2();
    if (pageSuiteRapport(25, QStringLiteral("Page 3 : Settings"))) page3();
    if (pageSuiteRapport(20, QStringLiteral("Page 4 : Settings"))) page4();
}
