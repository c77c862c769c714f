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
#include "relaycalc/calcul_rez1.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>
#include <tuple>

namespace {
// A REZ1 setting as its window leaves it, ratio 2.5: desired values turned
// into switches and set values.
void reglageREZ1() {
    EtatReglages& r = reglages;
    const double x[4] = {10, 10, 15, 4};
    const double res[4] = {3.5, 0.5, 5, 2};
    const float kn[4] = {1.2f, 0, 1.5f, 0.8f};
    const int16_t a[4] = {1, 1, 20, 1};
    for (int k = 0; k < 4; ++k) {
        const rez1::Zone z = rez1::zone(k);
        z.xDes = x[k];
        z.rDes = res[k];
        z.knDes = kn[k];
        z.a = a[k];
        z.aval = k < 3;
        z.bcc = k == 1 ? 0 : 1;
    }
    r.REZ1_x_apdes = 50;
    r.REZ1_r_apdes = 20;
    rez1::calculeCommutateurs(false);
    r.SA511_ro = 35.2;
    r.PD3A_t2 = 0;
    r.PD3A_t3 = 600;
    r.PD3A_t4 = 1200;
    r.PD3A_t1 = 25;
    r.REZ1_mono = {1, 2, 3, 2};
    r.REZ1_bi = {3, 2, 1, 0};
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
        // Every timer as typed in the window.
        temporisationsTapees();
        pdf.suivant();
    }

    void rapportComplet() {
        diag.diagDiscordance[65 - 1] = true;
        diag.diagLimite[65 - 1] = 47.4545;
        diag.diagDiscordance[69 - 1] = true;
        diag.diagLimite[69 - 1] = 33.3913;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();

        QCOMPARE(nombrePagesPdf(fichier), 3);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY2(contient(pages[0], "The third zone risks to see the faults beyond the transformers of the remote end."),
                 qPrintable(pages[0]));
        // Each limit stands apart from the words before it.
        QVERIFY2(contient(pages[0], fr("It must not overcome\\s+47,45\\s*Ω\\s*P")), qPrintable(pages[0]));
        QVERIFY2(contient(pages[0], fr("It might not overcome:\\s+33,39\\s*Ω\\s*P")), qPrintable(pages[0]));

        // Each row: the switches as the window names them, the set value,
        // the primary value (the set value as shown times 2.5), the share of
        // the line reactance for a reach. The page's text may join a
        // switch's name, "=" and position; their spacing is the layout
        // test's.
        const QString t = pages[1];
        QVERIFY2(contient(t, "Settings\\s+switches\\s+Secondary values\\s+Primary values"), qPrintable(t));
        QVERIFY2(contient(t, fr("First zone setting\\s*\\n\\s*Resistive limit\\s+b16\\s*=\\s*0\\s+b1\\s*=\\s*7\\s+3,50\\s+Ω/l\\.\\s+8,75\\s+Ω/l\\.\\s*\\n"
                               "\\s*Reactive limit\\s+120,25 % XL\\s+a\\s*=\\s*1\\s+p256\\s*=\\s*0\\s+p16\\s*=\\s*0\\s+p1\\s*=\\s*6\\s+9,62\\s+Ω/ph\\.\\s+24,05\\s+Ω/ph\\.\\s*\\n"
                               "\\s*earth factor\\s+c\\s*=\\s*12\\s+d\\s*=\\s*0\\s+1,2\\s*\\n"
                               "\\s*desired\\s+R = 3,500\\s+X = 10,000\\s+kn = 1,200\\s*\\n\\s*Second zone setting")),
                 qPrintable(t));
        // The smallest resistance and an earth factor of 0 print as set: no
        // hole in the table.
        QVERIFY(contient(t, fr("Second zone setting\\s*\\n\\s*Resistive limit\\s+b16\\s*=\\s*0\\s+b1\\s*=\\s*1\\s+0,50\\s+Ω/l\\.\\s+1,25\\s+Ω/l\\.\\s*\\n")));
        QVERIFY(contient(t, "Reactive limit\\s+125,00 % XL\\s+a\\s*=\\s*1\\s+p256\\s*=\\s*0\\s+p16\\s*=\\s*0\\s+p1\\s*=\\s*5\\s+10,00\\s+\\S+\\s+25,00\\s+\\S+\\s*\\n"
                            "\\s*earth factor\\s+c\\s*=\\s*0\\s+d\\s*=\\s*0\\s+0,0\\s*\\n"));
        QVERIFY(contient(t, fr("Third zone setting\\s*\\n\\s*Resistive limit\\s+b16\\s*=\\s*0\\s+b1\\s*=\\s*10\\s+5,00\\s+Ω/l\\.\\s+12,50\\s+Ω/l\\.\\s*\\n"
                               "\\s*Reactive limit\\s+\\S+ % XL\\s+a\\s*=\\s*20\\s+p256\\s*=\\s*1\\s+p16\\s*=\\s*3\\s+p1\\s*=\\s*9\\s+15,02\\s+Ω/ph\\.\\s+37,55\\s+Ω/ph\\.\\s*\\n"
                               "\\s*earth factor\\s+c\\s*=\\s*15\\s+d\\s*=\\s*0\\s+1,5")));
        QVERIFY(contient(t, fr("E zone setting\\s*\\n\\s*Resistive limit\\s+b16\\s*=\\s*0\\s+b1\\s*=\\s*4\\s+2,00\\s+Ω/l\\.\\s+5,00\\s+Ω/l\\.\\s*\\n"
                               "\\s*Reactive limit\\s+\\S+ % XL\\s+a\\s*=\\s*1\\s+p256\\s*=\\s*0\\s+p16\\s*=\\s*2\\s+p1\\s*=\\s*11\\s+3,97\\s+Ω/ph\\.\\s+9,93\\s+Ω/ph\\.\\s*\\n"
                               "\\s*earth factor\\s+c\\s*=\\s*8\\s+d\\s*=\\s*0\\s+0,8")));
        QVERIFY2(contient(t, fr("Out of step setting\\s*\\n\\s*Resistive limit\\s+b16\\s*=\\s*2\\s+b1\\s*=\\s*8\\s+20,00\\s+Ω/ph\\.\\s+50,00\\s+Ω/ph\\.\\s*\\n"
                               "\\s*Reactive limit\\s+625,00 % XL\\s+a\\s*=\\s*2\\s+50\\s+Ω/ph\\.\\s+125\\s+Ω/ph\\.\\s*\\n"
                               "\\s*desired\\s+Rp = 20,00\\s+Xp = 50,00\\s*\\n\\s*\\n"
                               "\\s*ratio R/X percent\\s+35,20\\s*\\n")), qPrintable(t));

        const QString p3 = pages[2];
        QVERIFY2(contient(p3, "timers\\s*\\n\\s*2nd step timer\\s+0\\s+ms\\s+= 0 \\* 5 ms \\+ 0 \\* 80 ms\\s*\\n"
                              "\\s*3rd step timer\\s+600\\s+ms\\s+= 8 \\* 15 ms \\+ 2 \\* 240 ms\\s*\\n"
                              "\\s*Backward zone timer\\s+1200\\s+ms\\s+= 12 \\* 20 ms \\+ 3 \\* 320 ms\\s*\\n"
                              "\\s*\\n\\s*Acceleration\\s*\\n"),
                 qPrintable(p3));
        // The zones' direction, measuring mode and straps, as the window's
        // captions say them; a strap none chosen is left blank.
        QVERIFY2(contient(p3, "zones\\s+Zone 1\\s+Zone 2\\s+Zone 3\\s+Zone E\\s*\\n"
                              "\\s*Direction\\s+Forward\\s+Forward\\s+Forward\\s+Backward\\s*\\n"
                              "\\s*Selection of mode BCC\\s+yes\\s+no\\s+yes\\s+yes\\s*\\n"
                              "\\s*Pick up threshold \\(strap S9\\)\\s+0.1\\*In\\s+0.2\\*In\\s+0.3\\*In\\s+0.2\\*In\\s*\\n"
                              "\\s*Pick up threshold \\(strap S10\\)\\s+0.3\\*In\\s+0.2\\*In\\s+0.1\\*In\\s*\\n"),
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
        QCOMPARE(t.count(QRegularExpression("Reactive limit\\s+#### % XL\\s")), 5);
        QCOMPARE(t.count("Resistive limit"), 5);
        QCOMPARE(t.count("earth factor"), 4);
        QVERIFY(contient(t, "ratio R/X percent\\s+35,20"));
        QVERIFY(!contient(t, "nan|inf"));
    }

    // The scheme, and the blocking timer where the window shows it: with
    // the blocking-overreach scheme only.
    void signalisation_data() {
        QTest::addColumn<bool>("teleaction");
        QTest::addColumn<bool>("acceleration");
        QTest::addColumn<QString>("imprime");
        QTest::addColumn<bool>("blocage");
        QTest::newRow("no scheme") << false << true << "No signal" << false;
        QTest::newRow("no scheme, blocking chosen") << false << false << "No signal" << false;
        QTest::newRow("acceleration") << true << true << "Acceleration" << false;
        QTest::newRow("blocking overreach") << true << false << "Blocking overreach" << true;
    }
    void signalisation() {
        QFETCH(bool, teleaction);
        QFETCH(bool, acceleration);
        QFETCH(QString, imprime);
        QFETCH(bool, blocage);
        reglages.SA511_Teleaction = teleaction;
        reglages.PD3A_Acceleration = acceleration;
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        const QString avant = blocage ? "Blocking overreach timer\\s+25\\s+ms\\s+= 5 \\* 5 ms"
                                      : "Backward zone timer\\s+1200\\s+ms\\s+= 12 \\* 20 ms \\+ 3 \\* 320 ms";
        QVERIFY2(contient(t, avant + "\\s*\\n\\s*\\n\\s*" + imprime + "\\s*\\n"), qPrintable(t));
        QCOMPARE(t.contains("Blocking overreach timer"), blocage);
        int lignes = 0;
        for (const char* s : {"No signal", "Acceleration", "Blocking overreach\\s*\\n"}) lignes += contient(t, s);
        QCOMPARE(lignes, 1);
    }

    // Each value of page 2 stands under its heading: the switches end where
    // "switches" ends, the set values lie under "Secondary values", the
    // primary values under "Primary values".
    void colonnes() {
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const std::vector<MotPdf> mots = motsDuPdf(fichier);
        const MotPdf* commutateurs = trouveMot(mots, "switches");
        const MotPdf* secondaires = trouveMot(mots, "Secondary");
        const MotPdf* primaires = trouveMot(mots, "Primary");
        QVERIFY(commutateurs && secondaires && primaires);
        double finSecondaires = 0, finPrimaires = 0;
        for (const MotPdf& m : mots) {
            if (m.texte != "values" || std::fabs(m.haut - secondaires->haut) > 1) continue;
            (m.gauche < primaires->gauche ? finSecondaires : finPrimaires) = m.droite;
        }
        QVERIFY(finSecondaires > 0 && finPrimaires > 0);
        const auto sous = [](const MotPdf& m, double gauche, double droite) {
            return m.gauche >= gauche - 0.5 && m.droite <= droite + 0.5;
        };
        // The rows of zone 1: b1 = 7 / 3,50 / 8,75, p1 = 6 / 9,62 / 24,05;
        // a switch ends with its position.
        const auto position = [&](const QString& nom, const QString& valeur) -> const MotPdf* {
            for (size_t i = 0; i + 2 < mots.size(); ++i)
                if (mots[i].texte == nom && mots[i + 1].texte == "=" && mots[i + 2].texte == valeur) return &mots[i + 2];
            return nullptr;
        };
        for (const auto& [commutateur, valeur, secondaire, primaire] :
             {std::tuple{"b1", "7", "3,50", "8,75"}, std::tuple{"p1", "6", "9,62", "24,05"}}) {
            const MotPdf* c = position(commutateur, valeur);
            const MotPdf* s = trouveMot(mots, secondaire);
            const MotPdf* p = trouveMot(mots, primaire);
            QVERIFY2(c && s && p, commutateur);
            QVERIFY2(std::fabs(c->droite - commutateurs->droite) < 1.5, commutateur);
            QVERIFY2(sous(*s, commutateurs->droite, finSecondaires), secondaire);
            QVERIFY2(sous(*p, finSecondaires, finPrimaires), primaire);
        }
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
