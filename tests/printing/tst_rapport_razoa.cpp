// The RAZOA settings report read back from the PDF: the characteristics
// block of page 2 and the settings table of page 3.
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "core/selection.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "relayforms/frmRAZOA.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>

namespace {
// A RAZOA setting with distinct values, as its window leaves them.
void reglageRAZOA() {
    // Plain writes into the shared global, with no calculation run to tie them together. The
    // figures must therefore agree among themselves, since the page checks expect matching
    // secondary and primary values.
    EtatReglages& r = reglages;
    r.PD3A_Pompage = true;
    r.RAZOA_mrc = true;
    r.RAZOA_mrl = false;
    r.PD3A_teta = 60;
    r.SA511_Teleaction = true;
    r.PD3A_Acceleration = true;
    r.PD3A_Verrouillage = false;
    r.RAZOA_rMaxPoste = 25;
    r.RAZOA_y = 8;
    // Goes with RAZOA_y: the factor is y / 10, so 8 on the straps prints beside 0,8.
    r.PD3A_ko_reg = 0.8;
    r.RAZOA_Jo = 3;
    // The double nearest to 0.2 × 3 as computed, a hair above 0.6. The page must still show 0,6
    // beside Jo 3.
    r.PXLC_ir = 0.6000000000000001;
    r.RAZOA_AA = 10;
    r.RAZOA_BB = 8.75f;
    r.RAZOA_Zf_bt = 5.71;
    r.RAZOA_Zf_HT = 11.42;
    r.RAZOA_DD = 0.25;
    // The pick-up and the band the device sets, which the paper prints.
    r.RAZOA_Zfreg_BT = 5.7100003;
    r.RAZOA_Zfreg_HT = 11.42;
    // More decimals than the page has: 1.4275 must come out as 1,43, beside a primary of 2,86.
    r.RAZOA_Zrreg_BT = 1.4275;
    r.RAZOA_Zrreg_HT = 2.86;
    r.RAZOA_Z2reg_BT = 5.3484;
    r.RAZOA_Z2reg_HT = 10.7;
    r.RAZOA_m = 2;
    r.RAZOA_d = float(std::sqrt(2.0));
    r.RAZOA_q2 = 1;
    // With In 5 A this width sets m 2, d √2, q 26 = 25 + 1.
    r.RAZOA_z2_bt = 5.4;
    r.RAZOA_z2_ht = 10.8;
    r.RAZOA_a = 91;
    r.RAZOA_b = 93;
    r.RAZOA_P1 = 30;
    r.RAZOA_P2 = 24;
    r.RAZOA_p3 = 19;
    r.PD3A_X1reg_BT = 9.71;
    r.PD3A_X1Reg_HT = 19.42;
    r.PD3A_X2reg_BT = 12.13;
    r.PD3A_X2Reg_HT = 24.26;
    r.PD3A_X3reg_BT = 15.33;
    r.PD3A_X3reg_HT = 30.66;
    r.RAZOA_R1reg_BT = 9.92;
    r.RAZOA_R1reg_HT = 19.84;
    r.RAZOA_R2reg_BT = 12.4;
    r.RAZOA_R2reg_HT = 24.8;
    r.RAZOA_R3reg_BT = 15.67;
    r.RAZOA_R3reg_HT = 31.34;
    // The reaches from here down to the out of step one are primary values. The page divides them
    // by the ratio of 2, so 42 prints as 21,00 secondary and 42,00 primary.
    r.PXLC_porteeBiAval = 12;
    r.PXLC_porteeTriAval = 13;
    r.PXLC_porteeMonoAval = 14;
    r.PXLC_porteeBiAmont = 3;
    // Half a hundredth on the secondary: 1,745 prints 1,75, so its primary
    // prints 3,49 beside the secondary 1,75 worked out from it.
    r.PXLC_porteeTriAmont = 3.49;
    r.PXLC_porteeMonoAmont = 4;
    r.PXLC_porteePompageAval = 42;
    r.RAZOA_rapportRX = 1.287;
    // The strap pattern follows from this time: 50 gives off, on, off, where 40 gives on, off, off
    // and 80 leaves all three off.
    r.RAZOA_t1reg = 50;
    r.RAZOA_T2Reg = 350;
    r.RAZOA_PT2 = 7;
    r.RAZOA_T3Reg = 1200;
    r.RAZOA_PT3 = 6;
    r.RAZOA_T4Reg = 2400;
    r.RAZOA_PT4 = 6;
    r.RAZOA_TReg = 350;
}
}  // namespace

// Each test adjusts the shared globals, prints with imprimeDemarre, then matches patterns against
// the text read back from the PDF. Qt Test runs init before every test function and every data
// row, so a change made by one case does not reach the next.
class TestRapportRAZOA : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    // Declared after pdf because members are initialised in declaration order. Being a reference
    // and not a copy, it follows whatever name pdf holds after suivant().
    const QString& fichier = pdf.fichier;

private slots:
    // A failure here makes Qt Test skip the test functions, so none of them runs without a usable
    // PDF setup.
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        prepareRapport(8);
        nommeModeles();
        // The 5 comes back on the page as the calibration of 5 A. The 2 is the ratio from
        // secondary to primary ohms, hence pairs such as 5,71 and 11,42.
        ligneRapport(12.5, 0, 12.5, 5, 2);
        // 0 stands for a two-ended line, 3 for a three-ended one. The value decides whether the
        // RGZ30 row can appear without blocking overreach.
        reseau.typeLigne = 0;
        reglageRAZOA();
        // Every timer as typed in the window.
        temporisationsTapees();
        pdf.suivant();
    }

    void rapportComplet() {
        // A line at 90°: the reaches' reactances are the reaches.
        reseau.argLigne = std::asin(1.0);
        // Checks are numbered from 1 and the arrays from 0, so check 56 sits at index 55. The flag
        // and its limit must use the same index.
        diag.diagDiscordance[56 - 1] = true;
        diag.diagLimite[56 - 1] = 4.5;
        // Check 54 tests the backward phase-to-earth reach: the page names it.
        diag.diagDiscordance[54 - 1] = true;
        diag.diagLimite[54 - 1] = 3.25;
        // The flags stand for the diagnostics, the characteristics and the settings table, in page
        // order. A part left out moves the later ones forward, so the page indexes used in a test
        // depend on this line.
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();
        // QCOMPARE leaves the function on a mismatch, which protects the pages[0] to pages[2]
        // accesses below.
        QCOMPARE(nombrePagesPdf(fichier), 3);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY2(contient(pages[0], "That last one must be greater than\\s+4,5"), qPrintable(pages[0]));
        QVERIFY2(contient(pages[0], "The backward pick up on phase to earth loop risks to see the faults beyond the\\s+"
                                    "transformers of the close\\s+substation\\.\\s+It must not overcome\\s+3,25"),
                 qPrintable(pages[0]));

        const QString c = pages[1];
        // The pattern ties the shape line directly to the blank line after it, so a lens line
        // printed while RAZOA_mrl is false would break the match.
        QVERIFY2(contient(c, "Relay characteristics\\s*\\n\\s*\\n\\s*the out of step is enabled\\s*\\n\\s*\\n\\s*"
                             "circular characteristic\\s*\\n\\s*\\n"),
                 qPrintable(c));
        // The second angle is the first plus 30°: 60 gives 90 here, and 75 gives 105 in variantes.
        // It equals the line angle of this test only by coincidence.
        QVERIFY(contient(c, fr("phase to phase fault: 60°\\s*\\n\\s*angle of the characteristic on balanced "
                               "operation: 90°")));
        QVERIFY(contient(c, "calibration\\s+5\\s+A\\s*\\n\\s*\\n\\s*Acceleration"));

        // The strap states come from the set first-step timer, without the window.
        QVERIFY(!estChargee<frmRAZOA>());
        const QString t = pages[2];
        QVERIFY2(contient(t, "Settings\\s+switches\\s+Secondary values\\s+Primary values"), qPrintable(t));
        QVERIFY(contient(t, fr("against the close substation\\s+12,50\\s+Ω/l\\s+25,00\\s+Ω/l")));
        // Values below 1 carry their own leading zero, once; Io is in multiples of In.
        QVERIFY(contient(t, "earth factor : Ko\\s+\\(Y\\) =\\s+8\\s+0,8\\s*\\n"));
        QVERIFY(contient(t, fr("Angle:\\s*θ\\s+\\(\\s*θ\\s*\\) =\\s+60\\s+°")));
        QVERIFY(contient(t, "Residual current threshold : ir\\s+\\(Jo\\) =\\s+3\\s+0,6\\s+In\\s*\\n"));
        // The first two alternatives catch a separate zero printed ahead of 0,8 or 0,6. The third
        // catches a stray A closing the row above the pick-up block, since the threshold is in
        // multiples of In and not in amperes.
        QVERIFY(!contient(t, "0\\s+0,8|0\\s+0,6|\\bA\\s*\\n\\s*\\n\\s*Forward pick up"));
        // The two rows read different fields, the pick-up in force and the desired one. They show
        // the same ohms here because both are 5.71, while A and B differ.
        QVERIFY(contient(t, fr("Forward pick up : Zf\\s+A\\s*=\\s+10\\s+5,71\\s+Ω/ph\\s+11,42\\s+Ω/ph\\s*\\n"
                               "\\s*desired Zf\\s+B\\s*=\\s+8,75\\s+5,71\\s+Ω/ph\\s+11,42\\s+Ω/ph\\s*\\n")));
        // No Dmini value is set by reglageRAZOA, so the desired row is only required to hold
        // numbers in its cells.
        QVERIFY(contient(t, fr("Backward pick up : Zr\\s+D\\s*=\\s+0,25\\s+1,43\\s+Ω/ph\\s+2,86\\s+Ω/ph\\s*\\n"
                               "\\s*desired Zr\\s+Dmini =\\s+[\\d,]+\\s+[\\d,]+\\s+Ω/ph\\s+[\\d,]+\\s+Ω/ph\\s*\\n")));
        // The set and desired widths differ on purpose: 5.3484 prints 5,35 on the m row, and 5.4
        // prints 5,40 on the d row. A swap of the two sources would show.
        QVERIFY(contient(t, fr("out of step parameter Z2 :\\s+m\\s*=\\s+2\\s+5,35\\s+Ω/ph\\s+10,70\\s+Ω/ph\\s*\\n\\s*"
                               "desired Z2\\s+d =\\s*1,41\\s+5,40\\s+Ω/ph\\s+10,80\\s+Ω/ph\\s*\\n\\s*q = 25 \\+\\s+1\\s*\\n")));
        QVERIFY(contient(t, "Common zone parameters\\s+a=\\s*91\\s+b= 93"));
        QVERIFY(contient(t, fr("First zone reactance : X1\\s+p1=\\s*30\\s+9,71\\s+Ω/ph\\s+19,42\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Third zone resistance : R3\\s+15,67\\s+Ω/ph\\s+31,34\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the backward phase to earth reach\\s+2,00\\s+Ω/ph\\s+4,00\\s+Ω/ph")));
        // A row on paper only: its primary is its secondary as printed times the ratio.
        QVERIFY(contient(t, fr("Reactance of the backward three phase reach\\s+1,75\\s+Ω/ph\\s+3,49\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the out of step forward reach\\s+21,00\\s+Ω/ph\\s+42,00\\s+Ω/ph")));
        QVERIFY(contient(t, "ratio R/X\\s+1,29"));
        // The straps named as the window names them.
        QVERIFY(contient(t, "First step timer\\s+\\(S2:6\\) =\\s+off\\s+50\\s+ms\\s*\\n\\s*desired\\s+\\(S2:7\\) =\\s+on\\s+\\d+\\s+ms\\s*\\n"
                            "\\s*\\(S2:8\\) =\\s+off"));
        // The figure before the time is the PT setting, 7 for T2 and 6 for T4, so position and
        // milliseconds are checked together.
        QVERIFY(contient(t, "2nd step timer\\s+\\(T2\\) =\\s+7\\s+350\\s+ms"));
        QVERIFY(contient(t, "Backward pick up timer\\s+\\(T4\\) =\\s+6\\s+2400\\s+ms"));
        // Acceleration on a two-ended line: no RGZ30 row.
        QVERIFY(!t.contains("RGZ30"));
    }

    // Column names and types must match the QFETCH lines of variantes. The page2 patterns must be
    // found, and the absents patterns must not occur from the relay heading onwards.
    void variantes_data() {
        QTest::addColumn<float>("teta");
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<bool>("lentille");
        QTest::addColumn<int>("signal");  // 0 none, 1 acceleration, 2 blocking overreach
        QTest::addColumn<QStringList>("page2");
        QTest::addColumn<QStringList>("absents");
        QTest::newRow("75°, lens, blocking overreach")
            << 75.0f << false << true << 2
            << QStringList{fr("fault: 75°"), fr("operation: 105°"), "modified lens characteristic", "Blocking overreach"}
            << QStringList{"circular characteristic", "Acceleration", "No signal"};
        // 74.5 must print as 75°: the half goes up, where rounding to the even neighbour would
        // give 74.
        QTest::newRow("an angle other than 60, both shapes, no signal")
            << 74.5f << true << true << 0
            << QStringList{fr("fault: 75°"), "circular characteristic", "modified lens characteristic", "No signal"}
            << QStringList{"Acceleration", "Blocking"};
        // The absent pattern wants a line ending in "characteristic". The heading "Relay
        // characteristics" ends in s, so it does not trip it.
        QTest::newRow("no shape") << 60.0f << false << false << 1 << QStringList{fr("fault: 60°"), "Acceleration"}
                                  << QStringList{"characteristic\\s*\\n", "No signal"};
    }
    void variantes() {
        QFETCH(float, teta);
        QFETCH(bool, cercle);
        QFETCH(bool, lentille);
        QFETCH(int, signal);
        QFETCH(QStringList, page2);
        QFETCH(QStringList, absents);
        EtatReglages& r = reglages;
        r.PD3A_teta = teta;
        r.RAZOA_mrc = cercle;
        r.RAZOA_mrl = lentille;
        // The signal code spreads over three flags: 0 clears them all, 1 sets the first two, 2
        // sets the first and the last. Acceleration and blocking are thus never set together.
        r.SA511_Teleaction = signal != 0;
        r.PD3A_Acceleration = signal == 1;
        r.PD3A_Verrouillage = signal == 2;
        options.partiesImprimees = {false, true, true};
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 2);
        for (const QString& m : page2) QVERIFY2(contient(pages[0], m), qPrintable(m + "\n" + pages[0]));
        // The search for absent texts starts at the relay heading, so wording higher on the page,
        // in the line's own data, cannot fail the case.
        const QString bloc = pages[0].mid(pages[0].indexOf("Relay characteristics"));
        for (const QString& m : absents) QVERIFY2(!contient(bloc, m), qPrintable(m));
        // Blocking overreach with a scheme: the RGZ30 row, "ms" last.
        QCOMPARE(contient(pages[1], "Tripping timer of relay RGZ30\\s+\\(X1\\) =\\s+1\\s+350\\s+ms\\s*$"), signal == 2);
    }

    void pageDeuxSeule() {
        // "line and relay characteristics" alone: page 2 with the line and the
        // relay's characteristic lines, no settings table.
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 1);
        QVERIFY(contient(pages[0], "Relay characteristics\\s*\\n\\s*\\n\\s*the out of step is enabled"));
        // Both texts belong to the settings table, one from its heading and one from its timer
        // rows, so neither may leak onto this page.
        QVERIFY(!pages[0].contains("Secondary values") && !pages[0].contains("First step timer"));
    }

    // The sangles column lists the expected states of S2:6, S2:7 and S2:8. Empty strings mean that
    // the strap cells stay blank, as they do for T1 0.
    void pageTroisSeule_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("ko");
        QTest::addColumn<int>("jo");
        QTest::addColumn<QString>("ir");
        QTest::addColumn<int>("t1");
        QTest::addColumn<QStringList>("sangles");
        QTest::addColumn<int>("typeLigne");
        // Jo 5 gives 0.2 × 5 = 1, which must keep its decimal and print as 1,0.
        QTest::newRow("y 12, Jo 5, T1 0, three-ended") << 12 << "1,2" << 5 << "1,0" << 0 << QStringList{"", "", ""} << 3;
        QTest::newRow("y 8, Jo 3, T1 40") << 8 << "0,8" << 3 << "0,6" << 40 << QStringList{"on", "off", "off"} << 0;
        QTest::newRow("T1 80") << 8 << "0,8" << 3 << "0,6" << 80 << QStringList{"off", "off", "off"} << 0;
    }
    void pageTroisSeule() {
        QFETCH(int, y);
        QFETCH(QString, ko);
        QFETCH(int, jo);
        QFETCH(QString, ir);
        QFETCH(int, t1);
        QFETCH(QStringList, sangles);
        QFETCH(int, typeLigne);
        EtatReglages& r = reglages;
        r.RAZOA_y = int16_t(y);
        // The divisor is a double: integer division would turn y 12 into 1 instead of 1.2.
        r.PD3A_ko_reg = y / 10.0;
        r.RAZOA_Jo = int16_t(jo);
        r.PXLC_ir = 0.2 * jo;
        r.RAZOA_t1reg = int16_t(t1);
        reseau.typeLigne = int16_t(typeLigne);
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 1);
        const QString t = pages[0];
        QVERIFY(!t.contains("Relay characteristics"));
        QVERIFY2(contient(t, QString("\\(Y\\) =\\s+%1\\s+%2\\s*\\n").arg(y).arg(ko)), qPrintable(t));
        QVERIFY(contient(t, QString("\\(Jo\\) =\\s+%1\\s+%2\\s+In").arg(jo).arg(ir)));
        // The gap between state and time is \s*, not \s+, because a blank state leaves only the
        // spaces before the 0.
        QVERIFY(contient(t, QString("\\(S2:6\\) =\\s+%1\\s*%2\\s+ms").arg(sangles[0]).arg(t1)));
        // The desired T1 on the second strap's row.
        QVERIFY(contient(t, QString("desired\\s+\\(S2:7\\) =[ ]*%1\\s+0\\s+ms\\s*\\n").arg(sangles[1])));
        // When the expected state is empty, nothing but blanks may stand between the equals sign
        // and the end of the line, so a printed on or off fails.
        QVERIFY(contient(t, QString("\\(S2:8\\) =[ ]*%1\\s*\\n").arg(sangles[2])));
        // The row of the RGZA30 on a three-ended line.
        QCOMPARE(t.contains("Tripping timer of relay RGZ30"), typeLigne == 3);
    }

    void sansRapportImpedance() {
        // No ratio: the secondary cells computed from primary values print
        // the mark, every other cell prints.
        reseau.rapportImpedance = 0;
        reseau.argLigne = std::asin(1.0);
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        // value(0) gives an empty string if no page came out, so the next check fails with a
        // message instead of indexing past the end.
        const QString t = pagesDuPdf(fichier).value(0);
        QVERIFY2(contient(t, fr("against the close substation\\s+####\\s+Ω/l\\s+25,00\\s+Ω/l")), qPrintable(t));
        QVERIFY(contient(t, fr("Reactance of the forward phase to phase reach\\s+####\\s+Ω/ph\\s+12,00\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the out of step forward reach\\s+####\\s+Ω/ph\\s+42,00\\s+Ω/ph")));
        // X1 holds its secondary in a field of its own and needs no division, so it prints 9,71
        // even with the ratio at 0.
        QVERIFY(contient(t, fr("First zone reactance : X1\\s+p1=\\s*30\\s+9,71\\s+Ω/ph")));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc must be included after it for
// the slots to be found and linked.
QTEST_MAIN(TestRapportRAZOA)
#include "tst_rapport_razoa.moc"
