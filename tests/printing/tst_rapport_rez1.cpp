// The REZ1 settings report read back from the PDF: the diagnostics, the
// zones and out-of-step table of page 2, the timers and signalling of page
// 3, and the pages chosen.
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
#include "relayforms/frmREZ1.h"
#include "relaycalc/reglages.h"

#include <QTest>

namespace {
// A REZ1 setting as its window leaves it, ratio 2.5.
void reglageREZ1() {
    EtatReglages& r = reglages;
    r.REL100_r1 = 3.5;
    r.REL100_r1_ht = 8.75;
    r.PDS_X1_bt = 250.0 / 26;
    r.PDS_X1_HT = 2.5 * 250 / 26;
    r.REZ1_kn_1reg = 1.2f;
    r.REL100_r2 = 0;
    r.REL100_r2_ht = 0;
    r.PDS_X2_bt = 10;
    r.PDS_X2_HT = 25;
    r.REZ1_kn_2reg = 0;
    r.REL100_r3 = 5;
    r.REL100_r3_ht = 12.5;
    r.PDS_x3_bt = 15;
    r.PDS_X3_HT = 37.5;
    r.REZ1_kn_3reg = 1.5f;
    r.REZ1_R_Ereg = 2;
    r.REZ1_R_Ereg_ht = 5;
    r.REZ1_X_Ereg = 4;
    r.REZ1_X_Ereg_ht = 10;
    r.REZ1_kn_Ereg = 0.8f;
    r.REZ1_R_apreg = 20;
    r.REZ1_R_apreg_ht = 50;
    r.REZ1_X_apreg = 50;
    r.REZ1_X_apreg_ht = 125;
    r.SA511_ro = 35.2;
    r.PD3A_t2 = 0;
    r.PD3A_t3 = 600;
    r.PD3A_t4 = 1200;
    r.PD3A_t1 = 25;
    r.SA511_Teleaction = true;
    r.PD3A_Acceleration = true;
}
}  // namespace

class TestRapportREZ1 : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    const QString& fichier = pdf.fichier;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        prepareRapport(10, "Mions", "Lyon", 2);
        nommeModeles();
        ligneRapport(30, 2.4, 20, 1, 2.5);
        reseau.xLigne = 20;
        reglageREZ1();
        pdf.suivant();
    }

    void rapportComplet() {
        diag.diagDiscordance[65 - 1] = true;
        diag.diagLimite[65 - 1] = 47.4545;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();

        QCOMPARE(nombrePagesPdf(fichier), 3);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY2(contient(pages[0], "The third zone risks to see the faults beyond the transformers of the remote end."),
                 qPrintable(pages[0]));
        QVERIFY(contient(pages[0], fr("It must not overcome\\s*47,45\\s*Ω\\s*P")));

        const QString t = pages[1];
        QVERIFY2(contient(t, "Settings\\s+switches\\s+Secondary values\\s+Primary values"), qPrintable(t));
        QVERIFY2(contient(t, fr("First zone setting\\s*\\n\\s*Resistive limit\\s+3,50\\s+Ω/l\\.\\s+8,75\\s+Ω/l\\.\\s*\\n"
                               "\\s*Reactive limit\\s+9,62\\s+Ω/ph\\.\\s+24,04\\s+Ω/ph\\.\\s+120,19 % XL\\s*\\n"
                               "\\s*earth factor\\s+1,20\\s*\\n\\s*\\n\\s*Second zone setting")),
                 qPrintable(t));
        // Zero cells stay blank; the units print.
        QVERIFY(contient(t, fr("Second zone setting\\s*\\n\\s*Resistive limit\\s+Ω/l\\.\\s+Ω/l\\.\\s*\\n")));
        QVERIFY(contient(t, "Reactive limit\\s+10\\s+\\S+\\s+25\\s+\\S+\\s+125,00 % XL\\s*\\n\\s*earth factor\\s*\\n"));
        QVERIFY(contient(t, fr("Third zone setting\\s*\\n\\s*Resistive limit\\s+5\\s+Ω/l\\.\\s+12,50\\s+Ω/l\\.")));
        QVERIFY(contient(t, fr("E zone setting\\s*\\n\\s*Resistive limit\\s+2\\s+Ω/l\\.\\s+5\\s+Ω/l\\.\\s*\\n"
                               "\\s*Reactive limit\\s+4\\s+Ω/ph\\.\\s+10\\s+Ω/ph\\.\\s+50,00 % XL\\s*\\n\\s*earth factor\\s+0,80")));
        QVERIFY(contient(t, fr("Out of step setting\\s*\\n\\s*Resistive limit\\s+20\\s+Ω/ph\\.\\s+50\\s+Ω/ph\\.\\s*\\n"
                               "\\s*Reactive limit\\s+50\\s+Ω/ph\\.\\s+125\\s+Ω/ph\\.\\s+625,00 % XL\\s*\\n\\s*\\n"
                               "\\s*ratio R/X percent\\s+35,20\\s*\\n")));

        const QString p3 = pages[2];
        QVERIFY2(contient(p3, "timers\\s*\\n\\s*2nd step timer\\s+0\\s+ms\\s*\\n\\s*3rd step timer\\s+600\\s+ms\\s*\\n"
                              "\\s*Backward zone timer\\s+1200\\s+ms\\s*\\n\\s*Blocking overreach timer\\s+25\\s+ms\\s*\\n"
                              "\\s*\\n\\s*Acceleration\\s*\\n"),
                 qPrintable(p3));
        // The report reads the settings: the window is never loaded.
        QVERIFY(!estChargee<frmREZ1>());
    }

    // Without the line reactance the five reactive rows print the mark for
    // their share of it; every other row prints as usual.
    void sansReactanceDeLigne() {
        reseau.xLigne = 0;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QCOMPARE(t.count("Reactive limit"), 5);
        QCOMPARE(t.count(QRegularExpression("Reactive limit[^\\n]+#### % XL\\s*\\n")), 5);
        QCOMPARE(t.count("Resistive limit"), 5);
        QCOMPARE(t.count("earth factor"), 4);
        QVERIFY(contient(t, "ratio R/X percent\\s+35,20"));
        QVERIFY(!contient(t, "nan|inf"));
    }

    void signalisation_data() {
        QTest::addColumn<bool>("teleaction");
        QTest::addColumn<bool>("acceleration");
        QTest::addColumn<QString>("imprime");
        QTest::newRow("no scheme") << false << true << "No signal";
        QTest::newRow("acceleration") << true << true << "Acceleration";
        QTest::newRow("blocking overreach") << true << false << "Blocking overreach";
    }
    void signalisation() {
        QFETCH(bool, teleaction);
        QFETCH(bool, acceleration);
        QFETCH(QString, imprime);
        reglages.SA511_Teleaction = teleaction;
        reglages.PD3A_Acceleration = acceleration;
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, "Blocking overreach timer\\s+25\\s+ms\\s*\\n\\s*\\n\\s*" + imprime + "\\s*\\n"),
                 qPrintable(t));
        int lignes = 0;
        for (const char* s : {"No signal", "Acceleration", "Blocking overreach\\s*\\n"}) lignes += contient(t, s);
        QCOMPARE(lignes, 1);
    }

    // Only the settings chosen: the first sheet is page 3, "timers" at the
    // top of its frame.
    void reglagesSeuls() {
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 1);
        const QString t = texteDuPdf(fichier, true);
        QVERIFY(contient(t, "timers"));
        QVERIFY(!contient(t, "switches|First zone setting"));
        const std::vector<MotPdf> mots = motsDuPdf(fichier);
        double hautTimers = -1, hautSuivant = -1;
        for (const MotPdf& m : mots) {
            if (m.texte == "timers") hautTimers = m.haut;
            if (m.texte == "2nd") hautSuivant = m.haut;
        }
        QVERIFY(hautTimers > 0);
        QVERIFY(hautSuivant > hautTimers);
    }
};

QTEST_MAIN(TestRapportREZ1)
#include "tst_rapport_rez1.moc"
