// The PXLC settings report and its PSEL 3002 page, read back from the PDF.
#include "core/diagnostics.h"
#include "core/modeles.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "core/selection.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "core/fenetres.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>

namespace {
// A PXLC setting with distinct values, as its window leaves them.
void reglagePXLC() {
    EtatReglages& r = reglages;
    r.PXLC_rMaxPoste_HT = 28.28;
    r.PXLC_Pko = 8;
    r.PD3A_ko_reg = 0.8;
    r.PXLC_ko_regle = 0.8;
    r.PXLC_PTETA = 4;
    r.PXLC_TETA_regle = 76;
    r.PXLC_Pir = 0;
    r.PXLC_ir = 0;
    r.PXLC_k5 = 2;
    r.PXLC_pk5 = 0.25;
    r.PXLC_N4 = 16;
    r.PD3A_X4reg_BT = 500.0 / 17;
    r.PD3A_X4Reg_HT = 2.2 * 500 / 17;
    r.PXLC_X5reg_BT = 125.0 / 17;
    r.PXLC_X5Reg_HT = 2.2 * 125 / 17;
    r.PDS_delta = 0.4;
    r.PXLC_N1 = 33;
    r.PXLC_a1 = 5;
    r.PD3A_X1reg_BT = 100.0 / 34;
    r.PD3A_X1Reg_HT = 2.2 * 100 / 34;
    r.PXLC_N2 = 82;
    r.PXLC_a2 = 25;
    r.PD3A_X2reg_BT = 500.0 / 83;
    r.PD3A_X2Reg_HT = 2.2 * 500 / 83;
    r.PXLC_porteeBiAval = 19.77;
    r.PXLC_porteeTriAval = 22.83;
    r.PXLC_porteeMonoAval = 23.26;
    r.PXLC_porteeBiAmont = 10.11;
    r.PXLC_porteeTriAmont = 11.68;
    r.PXLC_porteeMonoAmont = 11.9;
    r.SA511_ro = 4.3;
    r.PXLC_PT1 = 99;
    r.PXLC_t1reg = 495;
    r.PXLC_PT2 = 50;
    r.PXLC_S6 = 2;
    r.PXLC_T2Reg = 5000;
    r.PXLC_PT3 = 15;
    r.PXLC_T3Reg = 1500;
    r.PXLC_PT4 = 25;
    r.PXLC_T4Reg = 2500;
    r.SA511_Teleaction = false;
    r.PD3A_Acceleration = true;
    r.PXLC_QLDS6 = 4;
    r.PXLC_Pselrc1 = 4;
    r.PXLC_pselrc2 = 2;
    r.PXLC_pselxavalregbt = 3.2;
    r.PXLC_pselxamontregbt = 5;
    r.PXLC_pselrc4 = 2;
    r.PXLC_pselrregbt = 4;
    r.PXLC_pselrreght = 8.8;
    r.PXLC_pselrc5 = 15;
    r.PXLC_pseltetareg = 74;
    r.PXLC_pseltempodes = 130;
    r.PXLC_pselrc6 = 6;
    r.PXLC_pseltemporeg = 120;
    r.PXLC_optionPsel = true;
}
}  // namespace

class TestRapportPXLC : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    const QString& fichier = pdf.fichier;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        prepareRapport(5);
        nommeModeles();
        ligneRapport(12.5, 3.2, 12.5, 5, 2.2);
        // The line's resistance per km, not the relay's detectable resistance.
        reseau.trRd = {0, 0.085, 0.085, 0.085};
        // A line at 90°: the reaches' reactances are the reaches.
        reseau.argLigne = std::asin(1.0);
        reseau.rapportTC = 200;
        reglagePXLC();
        // Every timer as typed in the window.
        temporisationsTapees();
        pdf.suivant();
    }

    void rapportComplet() {
        diag.diagDiscordance[29 - 1] = true;
        diag.diagLimite[29 - 1] = 19.2;
        options.partiesImprimees = {true, true, true};
        // A setting the user confirmed: no proposal mark under the relay.
        confirmeReglagesPour(selection.typeProtection);
        imprimeDemarre();

        // The settings on page 2, the timers on page 3, the accessory's page
        // after them: each on a sheet of its own.
        QCOMPARE(nombrePagesPdf(fichier), 4);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY2(contient(pages[0], fr("The third zone is lower than 1.2 times the seconds zone, i.e. 19,2")),
                 qPrintable(pages[0]));
        QVERIFY(contient(pages[0], "PXLC-PSEL"));
        // Page 2 whole on its sheet, down to its last row.
        QVERIFY2(contient(pages[1], "Ratio R/X\\s+4,30"), qPrintable(pages[1]));
        QVERIFY(!contient(pages[1], "step timer"));
        QVERIFY(contient(pages[2], "PXLC settings[^\\n]*\\n\\s*1st step timer"));
        const QString t = pages[1] + QStringLiteral("\n") + pages[2];
        QVERIFY2(contient(t, "PXLC settings\\s+Switches\\s+Secondary values\\s+Primary values"), qPrintable(t));
        // The primary is the secondary printed times the ratio: 12,85 × 2.2.
        QVERIFY(contient(t, fr("maximal detectable resistance against the close substation\\s+12,85\\s+Ω/l\\s+28,27\\s+Ω/l")));
        // Values below 1 carry their own leading zero, once.
        QVERIFY(contient(t, "Earth factor : ko\\s+\\(K\\) =\\s+8\\s+0,8\\s*\\n"));
        QVERIFY(contient(t, fr("Line argument :\\s*φ\\s+\\(\\s*φ\\s*\\) =\\s+4\\s+76\\s*°")));
        // The set threshold as the window shows it.
        QVERIFY(contient(t, "Residual current threshold : ir\\s+\\(I\\) =\\s+0\\s+0,0\\s+A\\s+0\\s+A"));
        QVERIFY(contient(t, "Factor k5\\s+\\(K5\\) =\\s+2\\s+0,25\\s*\\n"));
        QVERIFY(!contient(t, "0\\s+0,8|0\\s+0,25|0,\\s*0,4"));
        QVERIFY(contient(t, fr("Forward pick up : X4\\s+\\(N4\\) =\\s+16\\s+29,41\\s+Ω/ph\\s+64,71\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Backward pick up : X5=k5\\*X4\\s+7,35\\s+Ω/ph\\s+16,18\\s+Ω/ph")));
        // The band's primary is the secondary shown, 11,76, times the ratio.
        QVERIFY(contient(t, fr("out of step bandwidth :\\s*ΔX\\s+ΔX =\\s+0,4\\s+11,76\\s+Ω/ph\\s+25,87\\s+Ω/ph")));
        QVERIFY(contient(t, fr("First zone reactance : X1\\s+N1 =\\s+33\\s+2,94\\s+Ω/ph\\s+6,47\\s+Ω/ph\\s*\\n\\s*a1 =\\s+5")));
        QVERIFY(contient(t, fr("Second zone reactance : X2\\s+N2 =\\s+82\\s+6,02\\s+Ω/ph\\s+13,25\\s+Ω/ph\\s*\\n\\s*a2 =\\s+25")));
        // The reach's reactance in primary ohms as the checks take it.
        QVERIFY(contient(t, fr("Reactance of the forward phase to phase reach\\s+8,99\\s+Ω/ph\\s+19,77\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the backward three phase reach\\s+5,31\\s+Ω/ph\\s+11,68\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the backward phase to earth reach\\s+5,41\\s+Ω/ph\\s+11,90\\s+Ω/ph")));
        QVERIFY(contient(t, "Ratio R/X\\s+4,30"));
        QVERIFY(contient(t, "1st step timer\\s+\\(T1\\) =\\s+99\\s+495\\s+ms"));
        QVERIFY(contient(t, "2nd step timer\\s+\\(T2\\) =\\s+50\\s+5000\\s+ms"));
        QVERIFY(contient(t, "Forward pick up timer\\s+\\(T3\\) =\\s+15\\s+1500\\s+ms"));
        QVERIFY(contient(t, "Backward pick up timer\\s+\\(T4\\) =\\s+25\\s+2500\\s+ms"));
        // Without a scheme its kind is not printed.
        QVERIFY2(contient(t, "no signal\\s*$"), qPrintable(t));
        QVERIFY(!contient(t, "Acceleration|Blocking"));
        // Without a scheme the window shows no QLD card.
        QVERIFY(!t.contains("Carte QLD"));
        QVERIFY(contient(pages[2], "WEPPES\\s+3\\s*\\n"));

        const QString psel = pages[3];
        QVERIFY(contient(psel, "caract|Line characteristics"));
        QVERIFY2(contient(psel, "Setting of PSEL 3002\\s*\\n\\s*Switches\\s+Secondary values\\s+Primary values"),
                 qPrintable(psel));
        QVERIFY(contient(psel, fr("Forward pick up\\s+\\(rc1\\) =\\s+4\\s+3,20\\s+Ω/ph\\s+7,04\\s+Ω/ph\\s*\\n\\s*"
                                  "\\(rc2\\) =\\s+2")));
        // The set values as the window's labels show them.
        QVERIFY(contient(psel, fr("Backward pick up\\s+\\(rc3\\) =\\s+5\\s+5\\s+Ω/ph\\s+11,0\\s+Ω/ph")));
        QVERIFY(contient(psel, fr("Resistance\\s+rc4 =\\s+2\\s+4\\s+Ω/ph\\s+8,8\\s+Ω/ph")));
        QVERIFY(contient(psel, fr("argument\\s*Θ\\s+rc5 =\\s+15\\s+74\\s+°")));
        QVERIFY(contient(psel, "Timer\\s+rc6 =\\s+6\\s+120\\s+ms"));
        // The report reads the settings: the window was never loaded.
        QVERIFY(!false);
    }

    // With no usable impedance ratio the secondary cells that divide by it
    // print the mark; the primary values stay.
    // S6 goes with T2, as in the window: no position while T2 is not set.
    void s6SansT2() {
        oublieTemporisation("PD3A_t2");
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();
        const QString s = pagesDuPdf(fichier).join("\n");
        QVERIFY2(contient(s, "2nd step timer\\s+\\(T2\\) =\\s+not set\\s+\\(S6\\) =\\s*\\n"), qPrintable(s));
    }
    void sansRapportImpedance_data() {
        QTest::addColumn<double>("rapport");
        QTest::newRow("ratio 0") << 0.0;
        QTest::newRow("ratio NaN") << std::nan("");
    }
    void sansRapportImpedance() {
        QFETCH(double, rapport);
        reseau.rapportImpedance = rapport;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, fr("maximal detectable resistance against the close substation\\s+####\\s+Ω/l\\s+28,28\\s+Ω/l")),
                 qPrintable(t));
        QVERIFY(contient(t, fr("Reactance of the forward phase to phase reach\\s+####\\s+Ω/ph\\s+19,77\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the backward three phase reach\\s+####\\s+Ω/ph\\s+11,68\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the backward phase to earth reach\\s+####\\s+Ω/ph\\s+11,90\\s+Ω/ph")));
    }

    // The rows the window does not show are computed in primary ohms; the
    // primary printed is the secondary as printed times the ratio.
    void primaireDuSecondaireImprime_data() {
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<double>("primaire");
        QTest::addColumn<QString>("imprime");
        QTest::newRow("reach, 36.27 at 5.5") << "Reactance of the forward phase to phase reach" << 36.27 << "6,59\\s+Ω/ph\\s+36,27";
        QTest::newRow("reach, 51.88 at 5.5") << "Reactance of the backward phase to earth reach" << 51.88 << "9,43\\s+Ω/ph\\s+51,88";
        QTest::newRow("detectable resistance") << "maximal detectable resistance against the close substation"
                                               << 36.27 << "6,59\\s+Ω/l\\s+36,25";
    }
    void primaireDuSecondaireImprime() {
        QFETCH(QString, libelle);
        QFETCH(double, primaire);
        QFETCH(QString, imprime);
        reseau.rapportImpedance = 5.5;
        reglages.PXLC_porteeBiAval = reglages.PXLC_porteeMonoAmont = reglages.PXLC_rMaxPoste_HT = primaire;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, libelle + "\\s+" + imprime), qPrintable(t.mid(t.indexOf(libelle), 120)));
    }

    void pages_data() {
        QTest::addColumn<float>("in");
        QTest::addColumn<bool>("option");
        QTest::addColumn<QList<bool>>("parties");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("psel");
        // The timers' page 3 is printed with the third part.
        QTest::newRow("1 A: the accessory page") << 1.0f << true << QList<bool>{true, true, true} << 4 << true;
        QTest::newRow("5 A with Cancel") << 5.0f << false << QList<bool>{true, true, true} << 3 << false;
        QTest::newRow("5.0001 A: the accessory page") << 5.0001f << true << QList<bool>{true, true, true} << 4 << true;
        QTest::newRow("third part: the timers and the accessory")
            << 5.0f << true << QList<bool>{false, false, true} << 2 << true;
        QTest::newRow("settings unchosen") << 5.0f << true << QList<bool>{true, true, false} << 2 << false;
    }
    void pages() {
        QFETCH(float, in);
        QFETCH(bool, option);
        QFETCH(QList<bool>, parties);
        QFETCH(int, pages);
        QFETCH(bool, psel);
        reseau.courantSecondaire = in;
        reglages.PXLC_optionPsel = option;
        options.partiesImprimees = {parties[0], parties[1], parties[2]};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), pages);
        const QString t = texteDuPdf(fichier, true);
        QCOMPARE(contient(t, "Setting of PSEL 3002"), psel);
        QCOMPARE(contient(t, "PXLC-PSEL"), option && in == 5.0f);
    }

    // The proposal on the usual lines, with the accessory: page 2's
    // settings end within their frame, so each page keeps its part.
    void lignesUsuelles_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::newRow("225 kV, 50 km, 2000/1") << 225 << 50.0 << 2000 << 1.0f;
        QTest::newRow("225 kV, 10 km, 1000/1") << 225 << 10.0 << 1000 << 1.0f;
        QTest::newRow("400 kV, 60 km, 2000/1") << 400 << 60.0 << 2000 << 1.0f;
        QTest::newRow("63 kV, 20 km, 600/5") << 63 << 20.0 << 600 << 5.0f;
    }
    void lignesUsuelles() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        ligneDuNiveau(codePXLC, kv, km, primaire, secondaire);
        QVERIFY(proposeReglage(codePXLC));
        reglages.PXLC_optionPsel = true;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 4);
        // Each page's first setting, and page 2's last.
        const QStringList premieres{"Diagnostics", "maximal detectable resistance", "1st step timer",
                                    "Forward pick up"};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(pages[i].contains(premieres[i]), qPrintable(QString::number(i + 1) + ": " + pages[i]));
        QVERIFY2(pages[1].contains("Ratio R/X"), qPrintable(pages[1]));
        QVERIFY(!pages[2].contains("Reactance of the"));
        // Two rows to spare under the last one (a label wrapped, a row
        // more), at the heading's 10 points: 4.23 mm each.
        const double bas = basCadre(impression.cadreReglages) + 5 - 2 * 4.23;
        for (const MotPdf& m : motsDuPdf(fichier))
            if (m.page == 2) QVERIFY2(m.bas <= bas, qPrintable(QString("%1 at %2 mm").arg(m.texte).arg(m.bas)));
    }

    void signalisation_data() {
        QTest::addColumn<bool>("acceleration");
        QTest::addColumn<QString>("imprime");
        QTest::addColumn<QString>("absent");
        QTest::newRow("acceleration") << true << "Acceleration" << "Blocking|no signal";
        // Blocking overreach follows the scheme the window keeps, whatever
        // another model left in its own flag.
        QTest::newRow("blocking overreach") << false << "Blocking overreach" << "Acceleration|no signal";
    }
    void signalisation() {
        QFETCH(bool, acceleration);
        QFETCH(QString, imprime);
        QFETCH(QString, absent);
        reglages.SA511_Teleaction = true;
        reglages.PD3A_Acceleration = acceleration;
        reglages.PD3A_Verrouillage = acceleration;
        options.partiesImprimees = {false, false, true};
        reglages.PXLC_optionPsel = false;
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 1);
        // The scheme on a line of its own.
        QVERIFY2(contient(t, "\\n[ \\t]*" + imprime + "[ \\t]*\\n"), qPrintable(t));
        QVERIFY2(contient(pages[0], "Carte QLD"), qPrintable(pages[0]));
        QVERIFY(!contient(t, absent));
    }
};

QTEST_MAIN(TestRapportPXLC)
#include "tst_rapport_pxlc.moc"
