// The PXLP settings report read back from the PDF: the table of page 2 with
// its wheels and reactances, page 3 with the scheme and the timers.
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "core/selection.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "plot/frmDiagnostics.h"
#include "printing/travail.h"
#include "relayforms/frmPXLP.h"
#include "relaycalc/reglages.h"

#include <QLabel>
#include <QTest>

namespace {
// A PXLP setting as its window leaves it, with the worked values.
void reglagePXLP() {
    // These are the shared settings themselves. Secondary (BT) and primary (HT) values are written
    // separately, each primary one twice its secondary, and the report prints them as stored, so a
    // change must touch both.
    EtatReglages& r = reglages;
    r.PXLP_rMaxPoste = 12.5;
    r.PXLP_rMaxPoste_HT = 25;
    r.PXLP_rMaxZone1 = 0;
    r.PXLP_rMaxZone1_HT = 0;
    r.PXLC_Pko = 8;
    r.PXLC_ko_regle = 0.8;
    // Held while out of step is off. The full report must then print the words no out of step
    // rather than this number; pompage() sets a real value.
    r.PDS_delta = 0.01;
    r.PXLC_PTETA = 4;
    r.PD3A_teta = 76;
    r.PXLC_Pir = 1;
    r.PXLC_ir = 0.2;
    r.PXLC_ir_regle = 0.2;
    r.PXLP_ab = 0.84;
    r.PXLP_g = 10;
    r.PXLC_N1 = 46;
    r.PXLC_a1 = 10;
    // Written as a fraction to keep full precision; the divisor is the wheel N1 plus one, 46 + 1 =
    // 47. It prints as 4,26 and its primary as 8,51. X3 and X4 follow the same pattern with 12 + 1
    // = 13 and 41 + 1 = 42.
    r.PD3A_X1reg_BT = 200.0 / 47;
    r.PD3A_X1Reg_HT = 400.0 / 47;
    r.PXLC_N2 = 0;
    r.PXLC_a2 = 50;
    r.PD3A_X2reg_BT = 20;
    r.PD3A_X2Reg_HT = 40;
    r.PXLP_N3 = 12;
    r.PXLP_a3 = 50;
    r.PD3A_X3reg_BT = 1000.0 / 13;
    r.PD3A_X3reg_HT = 2000.0 / 13;
    r.PXLC_N4 = 41;
    r.PD3A_X4reg_BT = 500.0 / 42;
    r.PD3A_X4Reg_HT = 1000.0 / 42;
    r.PXLC_k5 = 3;
    r.PXLC_pk5 = 0.5;
    // Half of X4, in keeping with the factor k5 of 0.5 above: 500 / 42 * 0.5 = 5.95.
    r.PXLC_X5reg_BT = 250.0 / 42;
    r.PXLC_X5Reg_HT = 500.0 / 42;
    r.PXLP_X5prime_BT = 3.5;
    r.PXLP_X5prime_HT = 7;
    r.PXLP_XpompageAval_BT = 13.1;
    r.PXLP_XpompageAval_HT = 26.2;
    r.PXLP_XpompageAmont_BT = 7.25;
    r.PXLP_XpompageAmont_HT = 14.5;
    r.SA511_Teleaction = true;
    r.PDS_Doublee = true;
    r.PD3A_Acceleration = true;
    r.PXLC_QLDS6 = 2;
    r.PXLC_PT1 = 0;
    r.PXLC_t1reg = 0;
    // The wheel counts hundreds of milliseconds, so 15 goes with 1500 and, for T5, 3 goes with
    // 300. Both are stored and both are printed, so they have to agree.
    r.PXLC_PT2 = 15;
    r.PXLC_T2Reg = 1500;
    r.PXLC_S6 = 2;
    r.PXLC_PT3 = 20;
    r.PXLC_T3Reg = 2000;
    r.PXLC_PT4 = 25;
    r.PXLC_T4Reg = 2500;
    r.PXLP_PT5 = 3;
    r.PXLP_T5Reg = 300;
}
}  // namespace

// init() puts a complete PXLP setting into the shared state, a test alters the fields it is about
// and chooses the report parts, imprimeDemarre() prints, and the PDF's text is matched against
// patterns. The first test checks the whole report; the others each take one choice the report
// makes, such as the out-of-step lines, the a/b code or the signalling scheme.
class TestRapportPXLP : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    // Refers to pdf's own member, so it must stay declared after pdf, which is initialised first.
    const QString& fichier = pdf.fichier;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    // Runs before each test and each data row. The timers are marked as typed once the settings
    // are in place; s6SansT2() takes that mark away again for T2 alone.
    void init() {
        prepareRapport(6);
        nommeModeles();
        ligneRapport(12.5, 3.2, 12.5, 1, 2);
        reseau.rapportTC = 1000;
        reglagePXLP();
        // Every timer as typed in the window.
        temporisationsTapees();
        pdf.suivant();
    }

    void rapportComplet() {
        // Check 38 is at index 37, since the checks count from 1. Its limit must reach page 1 as
        // 176,92.
        diag.diagDiscordance[38 - 1] = true;
        diag.diagLimite[38 - 1] = 176.92;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();

        // Unlike the PXLN, this model takes one page for each of the three parts.
        QCOMPARE(nombrePagesPdf(fichier), 3);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY2(contient(pages[0], fr("The forward pick up might not undercome\\s+176,92")), qPrintable(pages[0]));
        const QString t = pages[1];
        QVERIFY2(contient(t, "Settings\\s+switches\\s+Secondary values\\s+Primary values"), qPrintable(t));
        QVERIFY(contient(t, fr("Maximal detectable resistance\\s*\\n\\s*Against the close substation\\s+12,50\\s+Ω/l"
                               "\\s+25\\s+Ω/l")));
        // A number cell of 0 prints 0, not a blank.
        QVERIFY(contient(t, fr("on the limit of first zone reach\\s+0\\s+Ω/l\\s+0\\s+Ω/l")));
        QVERIFY(contient(t, "earth factor : Ko\\s+\\(K\\) =\\s+8\\s+0,8\\s*\\n"));
        // Out of step off: the window leaves δ and its band empty, the 0.01
        // held meanwhile is printed as no setting.
        QVERIFY(contient(t, fr("Delta\\s+\\(\\s*Δ\\s*\\) =\\s+no out of step\\s*\\n")));
        QVERIFY(!t.contains(QStringLiteral("band width")));
        QVERIFY(contient(t, fr("Line set argument :\\s*θ\\s+\\(\\s*θ\\s*\\) =\\s+4\\s+76\\s*°")));
        QVERIFY(contient(t, "Residual current threshold : ir\\s+\\(I\\) =\\s+1\\s+0,2\\s+A"));
        // The printed 2 is the code the report derives from the stored ratio 0.84; the other codes
        // are covered by codeDuRapportAB().
        QVERIFY(contient(t, "Ratio a/b\\s+\\(a/b\\) =\\s+2\\s+0,84\\s*\\n"));
        QVERIFY(contient(t, fr("zero sequence relay compounding\\s+10\\s+Ω\\s*\\n\\s*\\n")));
        QVERIFY(contient(t, fr("First zone reactance : X1\\s+N1 =\\s+46\\s+4,26\\s+Ω/ph\\s+8,51\\s+Ω/ph\\s*\\n"
                               "\\s*desired X1\\s+\\(a1\\) =\\s+10\\s")));
        // A wheel of 0 prints as two digits, 00, and the reactance keeps its two decimals even
        // when it is a whole number.
        QVERIFY(contient(t, fr("Second zone reactance : X2\\s+N2 =\\s+00\\s+20,00\\s+Ω/ph\\s+40,00\\s+Ω/ph\\s*\\n"
                               "\\s*desired X2\\s+\\(a2\\) =\\s+50\\s")));
        QVERIFY(contient(t, fr("Third zone reactance : X3\\s+N3 =\\s+12\\s+76,92\\s+Ω/ph\\s+153,85\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Forward pick up : X4\\s+\\(N4\\) =\\s+41\\s+11,90\\s+Ω/ph\\s+23,81\\s+Ω/ph")));
        QVERIFY(contient(t, "Factor k5\\s+\\(K5\\) =\\s+3\\s+0,500\\s*\\n"));
        QVERIFY(contient(t, fr("Backward multiphase pick up : X5\\s+5,95\\s+Ω/ph\\s+11,90\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Backward single phase pick up : X'5\\s+3,50\\s+Ω/ph\\s+7,00\\s+Ω/ph")));
        // Nor are the out-of-step reactances: the function is printed off.
        QVERIFY(!t.contains(QStringLiteral("out of step reactance")));
        QVERIFY(contient(t, "Out of step\\s+no\\s*\\n"));

        const QString s = pages[2];
        // The residual current threshold once, on the settings table.
        QCOMPARE(pages.join("\n").count("Residual current threshold"), 1);
        QVERIFY(contient(s, "Doubled signalling channel\\s+yes\\s*\\n\\s*Acceleration\\s*\\n\\s*"
                            "Carte QLD : S6 must have the position\\s+2\\s*\\n"));
        // The pattern is an alternative, so the negation asks that neither the other scheme nor
        // the no-signal text appears beside Acceleration.
        QVERIFY(!contient(s, "Blocking|no signal"));
        // The two wheels of each timer as the window shows them.
        QVERIFY(contient(s, "First step timer\\s+\\(T1\\) =\\s+00\\s+0\\s+ms"));
        QVERIFY(contient(s, "2nd step timer\\s+\\(T2\\) =\\s+15\\s+1500\\s+ms\\s+S6 =\\s+2\\s*\\n"));
        QVERIFY(contient(s, "3rd step timer\\s+\\(T3\\) =\\s+20\\s+2000\\s+ms"));
        QVERIFY(contient(s, "Forward pick up timer\\s+\\(T4\\) =\\s+25\\s+2500\\s+ms"));
        QVERIFY(contient(s, "Backward pick up timer\\s+\\(T5\\) =\\s+03\\s+300\\s+ms"));
        // The report reads the settings: the window was never loaded.
        QVERIFY(!estChargee<frmPXLP>());
    }

    // Out of step on: delta, its band and both out-of-step reactances as
    // set, the function printed on.
    void pompage() {
        reglages.PD3A_Pompage = true;
        // Replaces the 0.01 held while the function is off. With out of step on, the same line
        // prints 0,2 twice, as the setting and as its band.
        reglages.PDS_delta = 0.2;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = pagesDuPdf(fichier).join("\n");
        QVERIFY2(contient(t, fr("Delta\\s+\\(\\s*Δ\\s*\\) =\\s+0,2\\s+0,2\\s*\\n")), qPrintable(t));
        QVERIFY(contient(t, fr("Forward out of step reactance\\s+13,10\\s+Ω/ph\\s+26,20\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Backward out of step reactance\\s+7,25\\s+Ω/ph\\s+14,50\\s+Ω/ph")));
        QVERIFY(contient(t, "Out of step\\s+yes\\s*\\n"));
    }

    // A check names the setting its rule tests, in the diagnostics window
    // and on the printed page: 35 the forward pick up, which must reach 1.2
    // times the second zone; 37 the forward out-of-step reactance.
    // S6 goes with T2, as in the window: no position while T2 is not set.
    void s6SansT2() {
        // Takes away the typed state of T2 but leaves its stored 1500 ms and the S6 position of 2.
        // The report must go by that state: T2 reads not set and S6 stays blank, while T3 is
        // unaffected.
        oublieTemporisation("PD3A_t2");
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();
        const QString s = pagesDuPdf(fichier).join("\n");
        QVERIFY(contient(s, "2nd step timer\\s+\\(T2\\) =\\s+not set\\s+S6 =\\s*\\n"));
        QVERIFY(contient(s, "3rd step timer\\s+\\(T3\\) =\\s+20\\s+2000\\s+ms"));
    }
    void diagnosticsNommentLeurReglage_data() {
        // The fenetre column is compared as exact text with the window's label, while page is a
        // regular expression for the printed sheet. The wordings differ, and the limit is looked
        // for on the page only.
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("page");
        QTest::newRow("35") << 35 << "The downstream pick up is lower than 1.2 times the second zone, i. e.:"
                            << "The forward pick up is lower than 1.2 times the second zone, i.e.\\s+28,56";
        QTest::newRow("37") << 37
                            << "The downstream out of step zone may see the fault beyond the transformers of the "
                               "remote substation. Its reactance must not overcome:"
                            << "The forward out of step zone risks to see the faults beyond the transformers of the "
                               "remote end.\\s*\\n\\s*its reactance might not overcome\\s+28,56";
    }
    void diagnosticsNommentLeurReglage() {
        QFETCH(int, numero);
        QFETCH(QString, fenetre);
        QFETCH(QString, page);
        diag.diagDiscordance[size_t(numero - 1)] = true;
        // One limit serves both rows; the page must show it as 28,56 after the text of the check.
        diag.diagLimite[size_t(numero - 1)] = 28.56;
        // Selects the PXLP before the diagnostics window is loaded, so that the labels are read
        // for this model.
        selection.typeProtection = 6;
        frmDiagnostics* d = charge<frmDiagnostics>();
        // The label carries the check's own number, counted from 1, whereas the two arrays above
        // are indexed from 0. The text is copied before the window is unloaded, after which d must
        // not be used.
        const QString vu = controle<QLabel>(d, nomIndexe("Label1", numero))->text();
        decharge<frmDiagnostics>();
        QCOMPARE(vu, fenetre);
        options.partiesImprimees = {true, false, false};
        imprimeDemarre();
        const QString p1 = pagesDuPdf(fichier)[0];
        QVERIFY2(contient(p1, page), qPrintable(p1));
    }

    void codeDuRapportAB_data() {
        QTest::addColumn<double>("ab");
        QTest::addColumn<QString>("code");
        QTest::newRow("1") << 1.0 << "1\\s+1,00";
        QTest::newRow("0.7") << 0.7 << "3\\s+0,70";
        QTest::newRow("0.58") << 0.58 << "4\\s+0,58";
        QTest::newRow("0.47") << 0.47 << "5\\s+0,47";
        // A ratio outside the list gets code 5 and not the nearest one: 0.6 lies next to 0.58,
        // whose code is 4, yet prints 5 followed by its real value 0,60.
        QTest::newRow("none of the five") << 0.6 << "5\\s+0,60";
    }
    void codeDuRapportAB() {
        QFETCH(double, ab);
        QFETCH(QString, code);
        reglages.PXLP_ab = ab;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        QVERIFY(contient(texteDuPdf(fichier, true), "\\(a/b\\) =\\s+" + code + "\\s*\\n"));
    }

    void signalisation_data() {
        QTest::addColumn<bool>("schema");
        QTest::addColumn<bool>("acceleration");
        QTest::addColumn<bool>("verrouillage");
        QTest::addColumn<QString>("imprime");
        QTest::addColumn<QString>("absent");
        // The scheme follows the PXLP's own flag, whatever another model left
        // in the blocking-overreach flag.
        QTest::newRow("blocking overreach") << true << false << false << "Blocking overreach\\s*\\n\\s*Carte QLD"
                                            << "Acceleration|no signal";
        QTest::newRow("acceleration, stale blocking flag")
            << true << true << true << "Acceleration\\s*\\n\\s*Carte QLD" << "Blocking|no signal";
        // With no scheme the other flags have no say: the blocking flag is set here, yet neither a
        // scheme name nor the card position nor the doubled channel may be printed.
        QTest::newRow("no scheme") << false << false << true << "no signal\\s*\\n\\s*\\n\\s*First step timer"
                                   << "Acceleration|Blocking|Carte QLD|Doubled";
    }
    void signalisation() {
        QFETCH(bool, schema);
        QFETCH(bool, acceleration);
        QFETCH(bool, verrouillage);
        QFETCH(QString, imprime);
        QFETCH(QString, absent);
        reglages.SA511_Teleaction = schema;
        // With a scheme present, this flag alone decides between the two texts: set, it prints
        // Acceleration; cleared, Blocking overreach.
        reglages.PD3A_Acceleration = acceleration;
        reglages.PD3A_Verrouillage = verrouillage;
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        // Settings only: page 3 alone, with its frame and header.
        QCOMPARE(nombrePagesPdf(fichier), 1);
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, imprime), qPrintable(t));
        // The column holds alternatives, so finding a single one of them anywhere in the text
        // fails the row.
        QVERIFY(!contient(t, absent));
        // This name belongs to the page header and not to the settings, so it shows that the
        // header is printed even when page 3 comes alone.
        QVERIFY(contient(t, "AVELIN"));
    }
};

// Supplies main() for this test program; the moc output included after it is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestRapportPXLP)
#include "tst_rapport_pxlp.moc"
