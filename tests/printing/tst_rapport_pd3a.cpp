// The PD3A settings report, read back from the PDF it writes: its table
// head, the rows of both variants, the timers, the signalling lines and the
// page choices.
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
#include "relayforms/frmPD3A.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// A PD3A6562 setting at 5 A, ratio 2.2, as its window leaves it.
void reglagePD3A() {
    EtatReglages& r = reglages;
    // Each flag prints its own variant name, and neither excludes the other. type2 alone gives
    // 6562; rapport6062 has to change both.
    r.PD3A_type1 = false;
    r.PD3A_type2 = true;
    r.PD3A_Pompage = true;
    r.PD3A_rd = 7;
    // The window's potentiometer position and the resistance it sets are both 7 here; the report
    // tells them apart by format, 7 and 7,00. The primary is 7 × 2.2 = 15.4.
    r.PD3A_rreg_BT = 7;
    r.PD3A_rreg_HT = 15.4f;
    r.PD3A_k1 = 4;
    r.PD3A_m1 = 2;
    r.PD3A_X1reg_BT = 2.35;
    r.PD3A_X1Reg_HT = 5.17;
    r.PD3A_K2 = 3;
    r.PD3A_m2 = 9;
    r.PD3A_X2reg_BT = 3.7;
    r.PD3A_X2Reg_HT = 8.14;
    r.PD3A_K3 = 8;
    r.PD3A_X3reg_BT = 6.66;
    // 6.66 × 2.2 = 14.652, kept unrounded so that the report has to round it to 14,65. X4 does the
    // same with 2.552, printed 2,55.
    r.PD3A_X3reg_HT = 14.652;
    r.PD3A_k4 = 5;
    r.PD3A_X4reg_BT = 1.16;
    r.PD3A_X4Reg_HT = 2.552;
    r.koReglage1 = 7;
    r.koReglage2 = 10;
    r.PD3A_ko_reg = 0.7;
    r.PD3A_pos_teta = 7;
    r.PD3A_teta = 75;
    // T1 has its position and C given below. No position is set here for T2 to T4; the ones
    // expected in print are 35 for 350, 60 for 600 and 12 for 1200, a tenth of the first two times
    // and a hundredth of the last.
    r.PD3A_t1 = 155;
    r.PD3A_TA = 15;
    r.PD3A_C = 10;
    r.PD3A_t2 = 350;
    r.PD3A_t3 = 600;
    r.PD3A_t4 = 1200;
    r.SA511_Teleaction = true;
    r.PD3A_Acceleration = false;
    r.PD3A_Verrouillage = true;
}
}  // namespace

class TestRapportPD3A : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    const QString& fichier = pdf.fichier;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    // The PD3A values are written after the general preparation and the line, so they are the ones
    // that stand. The parts to print are not set here: each test chooses its own before printing.
    void init() {
        prepareRapport(3);
        ligneRapport(12.5, 3.2, 12.5, 5, 2.2);
        reglagePD3A();
        // Every timer as typed in the window.
        temporisationsTapees();
        pdf.suivant();
    }

    void rapport6562() {
        // The check number counts from 1, the array from 0. The limit must come out on the first
        // page with a decimal comma, 20,68.
        diag.diagDiscordance[20 - 1] = true;
        diag.diagLimite[20 - 1] = 20.68;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();

        // No third page, whatever is chosen.
        QCOMPARE(nombrePagesPdf(fichier), 2);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY2(contient(pages[0], "20,68"), qPrintable(pages[0]));
        const QString t = pages[1];
        // pdftotext lays the two blanks of "PD3A  6562" out as one (their
        // width is read from the word boxes in variantes).
        QVERIFY2(contient(t, "characteristics\\s+PD3A\\s+6562\\s+out of step\\s+I secondary =\\s+5\\s+A"), qPrintable(t));
        QVERIFY(!contient(t, "6062"));
        QVERIFY(contient(t, "settings\\s+Potentiometers\\s+Secondary values\\s+Primary values"));
        QVERIFY(contient(t, "Maximal detectable fault resistance"));
        // Rows 1 and 2 both print the set resistance, with its hundredths
        // as the window shows it.
        QVERIFY2(contient(t, fr("against the close substation\\s+Rd =\\s+7\\s+7,00\\s+Ω/l\\s+15,40\\s+Ω/l")), qPrintable(t));
        QVERIFY(contient(t, fr("On the limit of first zone reach\\s+7,00\\s+Ω/l\\s+15,40\\s+Ω/l")));
        QVERIFY(contient(t, fr("first zone reactance : X1\\s+K1 =\\s+4\\s+2,35\\s+Ω/ph\\s+5,17\\s+Ω/ph")));
        // M1 has a row of its own under K1, with nothing after the position.
        QVERIFY(contient(t, "\\n\\s+M1 =\\s+2\\s*\\n"));
        QVERIFY(contient(t, fr("second zone reactance : X2\\s+K2 =\\s+3\\s+3,70\\s+Ω/ph\\s+8,14\\s+Ω/ph\\s*\\n\\s+M2 =\\s+9\\s*\\n")));
        QVERIFY(contient(t, fr("Third zone reactance : X3\\s+K3 =\\s+8\\s+6,66\\s+Ω/ph\\s+14,65\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Fourth zone reactance \\(backward\\): X4\\s+K4 =\\s+5\\s+1,16\\s+Ω/ph\\s+2,55\\s+Ω/ph")));
        // The window's threshold Ir on the row of Ko2.
        QVERIFY2(contient(t, "Earth factor: ko\\s+Ko1 =\\s+7\\s+0,7\\s*\\n\\s+threshold Ir = 0.24 \\* In =\\s+Ko2 =\\s+10\\s+\\d+\\s+A\\s+HT\\s*\\n"),
                 qPrintable(t.mid(t.indexOf("Earth factor"), 300)));
        QVERIFY(contient(t, fr("Line argument : θ\\s+position\\s+7\\s+75\\s+°")));
        // 7 / 2.35 in "##.##".
        QVERIFY(contient(t, "ratio Rd / X1\\s+2,98 *\\n *\\n *Timers"));
        QVERIFY(contient(t, "Timers"));
        // C on the row of T1.
        QVERIFY(contient(t, "1st step: T1\\s+T1 =\\s+15\\s+155\\s+ms\\s+C=\\s+10\\s*\\n"));
        QVERIFY(contient(t, "2nd step: T2\\s+T2 =\\s+35\\s+350\\s+ms"));
        QVERIFY(contient(t, "3rd step: T3\\s+T3 =\\s+60\\s+600\\s+ms"));
        QVERIFY(contient(t, "4th step: T4\\s+T4 =\\s+12\\s+1200\\s+ms"));
        QVERIFY(contient(t, "blocking overreach"));
        QVERIFY(!contient(t, "acceleration|no signal"));
    }

    void rapport6062() {
        EtatReglages& r = reglages;
        r.PD3A_type1 = true;
        r.PD3A_type2 = false;
        r.PD3A_Pompage = false;
        // Just the secondary reactance is cleared; the primary stays at 5.17. The ratio is taken
        // on secondary values, so this alone makes its divisor zero.
        r.PD3A_X1reg_BT = 0;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 1);
        const QString t = texteDuPdf(fichier, true);
        QVERIFY(!contient(t, "Diagnostics"));
        QVERIFY2(contient(t, "characteristics\\s+PD3A\\s+6062\\s+no out of step"), qPrintable(t));
        // M2 goes with the 6562 variant, so its row must vanish along with the name.
        QVERIFY(!contient(t, "M2 =|6562"));
        // X1 = 0: the ratio prints the mark, the timers follow.
        QVERIFY2(contient(t, "ratio Rd / X1\\s+####\\s*\\n\\s*Timers"), qPrintable(t.mid(t.indexOf("ratio"), 200)));
    }

    // The variant cell of the head's first line, read from the word boxes:
    // with both flags the texts run on past column 65 over "out of step".
    void variantes_data() {
        // With both flags the second text starts right where the first ends, so "6062" and "PD3A"
        // are read as one word and the cell gives three words instead of four.
        QTest::addColumn<bool>("type1");
        QTest::addColumn<bool>("type2");
        QTest::addColumn<QStringList>("variante");
        QTest::newRow("neither") << false << false << QStringList{};
        QTest::newRow("both") << true << true << QStringList{"PD3A", "6062PD3A", "6562"};
    }
    void variantes() {
        QFETCH(bool, type1);
        QFETCH(bool, type2);
        QFETCH(QStringList, variante);
        reglages.PD3A_type1 = type1;
        reglages.PD3A_type2 = type2;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        // The vectors below hold pointers into this one, so it must outlive them and stay
        // unchanged.
        const std::vector<MotPdf> mots = motsDuPdf(fichier);
        // "out" comes from "out of step", printed because the setting has PD3A_Pompage on. It
        // serves as the anchor that locates the head's first line.
        const MotPdf* out = trouveMot(mots, "out");
        QVERIFY(out);
        std::vector<const MotPdf*> ligne;
        for (const MotPdf& m : mots)
            if (std::fabs(m.haut - out->haut) < 0.5) ligne.push_back(&m);
        // Sorted by left edge, so that the checks on neighbouring words don't depend on the order
        // in which the PDF gives them.
        std::sort(ligne.begin(), ligne.end(), [](const MotPdf* a, const MotPdf* b) { return a->gauche < b->gauche; });
        // The leftmost word marks column 0, from which the cell's offset is measured.
        QVERIFY(!ligne.empty() && ligne.front()->texte == "characteristics");
        std::vector<const MotPdf*> cellule;
        QStringList textes;
        for (const MotPdf* m : ligne)
            if (m->texte.contains(QRegularExpression("PD3A|6062|6562"))) {
                cellule.push_back(m);
                textes << m->texte;
            }
        QCOMPARE(textes, variante);
        // With neither flag there is nothing to measure. Past this point the comparison above has
        // proved that there are exactly three words, so indexes 0 to 2 exist.
        if (cellule.empty()) return;
        // Column 40, 40 mm right of column 0.
        QVERIFY(std::fabs(cellule.front()->gauche - ligne.front()->gauche - 40) < 0.3);
        // "PD3A  6062" and "PD3A  6562" one straight after the other: every
        // gap is the two blanks, wider than the one of "out of".
        const auto of = std::find_if(ligne.begin(), ligne.end(), [](const MotPdf* m) { return m->texte == "of"; });
        QVERIFY(of != ligne.end());
        // The gap between "out" and "of" gives the width of one blank in the same line. Two blanks
        // should be about twice that, and the factor 1.5 below separates the two cases.
        const double blanc = (*of)->gauche - out->droite;
        const double deuxBlancs = cellule[1]->gauche - cellule[0]->droite;
        QVERIFY2(deuxBlancs > 1.5 * blanc, qPrintable(QString("%1 / %2").arg(deuxBlancs).arg(blanc)));
        QVERIFY(std::fabs(cellule[2]->gauche - cellule[1]->droite - deuxBlancs) < 0.2);
    }

    void signalisation_data() {
        QTest::addColumn<bool>("teleaction");
        QTest::addColumn<bool>("acceleration");
        QTest::addColumn<bool>("verrouillage");
        QTest::addColumn<QStringList>("lignes");
        QTest::newRow("acceleration") << true << true << false << QStringList{"acceleration"};
        QTest::newRow("both") << true << true << true << QStringList{"acceleration", "blocking overreach"};
        QTest::newRow("scheme, neither") << true << false << false << QStringList{};
        // Acceleration is left on here to show that its flag has no effect without a scheme.
        QTest::newRow("no scheme") << false << true << false << QStringList{"no signal"};
    }
    void signalisation() {
        QFETCH(bool, teleaction);
        QFETCH(bool, acceleration);
        QFETCH(bool, verrouillage);
        QFETCH(QStringList, lignes);
        reglages.SA511_Teleaction = teleaction;
        reglages.PD3A_Acceleration = acceleration;
        reglages.PD3A_Verrouillage = verrouillage;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        // Starts at the last timer and drops the rest of that row, leaving just what is printed
        // after the timers.
        const QString fin = t.mid(t.indexOf("4th step")).section('\n', 1).trimmed();
        // The whole list is compared, so an extra line fails as well as a missing one. Skipping
        // empty parts turns an empty remainder into the empty list expected for "scheme, neither".
        QCOMPARE(fin.split(QRegularExpression("\\s*\\n\\s*"), Qt::SkipEmptyParts), lignes);
    }

    void pagesChoisies_data() {
        QTest::addColumn<bool>("diagnostics");
        QTest::addColumn<bool>("reglages");
        QTest::addColumn<bool>("suite");
        QTest::addColumn<int>("pages");
        // The third part has no page in this report, so choosing it alone prints nothing.
        QTest::newRow("relay settings only: nothing") << false << false << true << 0;
        QTest::newRow("diagnostics only") << true << false << false << 1;
    }
    void pagesChoisies() {
        QFETCH(bool, diagnostics);
        // This local bool hides the global settings of the same name for the rest of the function.
        QFETCH(bool, reglages);
        QFETCH(bool, suite);
        QFETCH(int, pages);
        options.partiesImprimees = {diagnostics, reglages, suite};
        imprimeDemarre();
        if (pages == 0) {
            // Either outcome counts as nothing printed: no file, or one in which no page is found.
            // Existence is tested first, so pages are not counted in a missing file.
            QVERIFY(!QFile::exists(fichier) || nombrePagesPdf(fichier) <= 0);
        } else {
            QCOMPARE(nombrePagesPdf(fichier), pages);
            QVERIFY(!contient(texteDuPdf(fichier), "Potentiometers"));
        }
    }

    void fenetreJamaisChargee() {
        // All three parts are chosen so that the check covers the whole report: it must take its
        // values from the settings without loading the window.
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();
        QVERIFY(!estChargee<frmPD3A>());
    }
};

QTEST_MAIN(TestRapportPD3A)
#include "tst_rapport_pd3a.moc"
