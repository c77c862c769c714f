// The RXAP settings report read back from the PDF: the relay variant, the
// earth factor and angle, the circle or ellipse rows, the zones with their
// taps and connections, the fault resistances and R/X, the reaches, the
// timers and the pages printed.
#include <cmath>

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
#include "relayforms/frmRXAP.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <limits>

namespace {
// A 5 A circle relay with image on a long line, k 100.
void reglageRXAP() {
    EtatReglages& r = reglages;
    r.RXAP_type = 1.0f;
    r.RAZOA_mrc = true;
    r.RXAP_avecImage = true;
    r.PD3A_Pompage = true;
    r.PD3A_ko_reg = 0.7;
    r.PD3A_teta = 85;
    r.RXAP_imag = 1.5;
    r.RXAP_mr = 3;
    r.RXAP_mrap = 4.5;
    r.RXAP_focale = 5;
    r.RXAP_excmr = 0.8;
    r.RXAP_excap = 0.73;
    r.RXAP_N1 = 3.04f;
    r.PD3A_X1reg_BT = 3.04;
    r.PD3A_X1Reg_HT = 304;
    r.RXAP_parallele1 = false;
    r.RXAP_N2 = 1.6f;
    r.PD3A_X2reg_BT = 0.8;
    r.PD3A_X2Reg_HT = 80;
    r.RXAP_parallele2 = true;
    r.RAZOA_rMaxPoste = 97.98;
    r.RAZOA_rMaxDistant = 44.5;
    r.RAZOA_rapportRX = 0.5;
    r.PXLC_porteeBiAval = 4.25;
    r.PXLC_porteeTriAval = 3.75;
    r.PXLC_porteeMonoAval = 3.5;
    r.PXLC_porteeBiAmont = 1.75;
    r.PXLC_porteeTriAmont = -0.5;
    r.PXLC_porteeMonoAmont = 0;
    r.PD3A_t1 = 100;
    r.PD3A_t2 = 300;
    r.PD3A_t3 = 0;
    r.PD3A_t4 = 1500;
}
}  // namespace

class TestRapportRXAP : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    const QString& fichier = pdf.fichier;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        prepareRapport(11);
        nommeModeles();
        ligneRapport(12.5, 3.2, 12.5, 5, 100);
        reseau.rapportTC = 200;
        reseau.ligneLongue = true;
        reglageRXAP();
        // Every timer as typed in the window.
        temporisationsTapees();
        pdf.suivant();
    }

    void rapportComplet() {
        diag.diagDiscordance[71 - 1] = true;
        diag.diagLimite[71 - 1] = 36;
        // A line at 90°: the reaches' reactances are the reaches.
        reseau.argLigne = std::asin(1.0);
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();

        // Two pages: the report has nothing beyond page 2.
        QCOMPARE(nombrePagesPdf(fichier), 2);
        const QStringList pages = pagesDuPdf(fichier);
        // The check names the pick-up it tests, as the diagnostics window does.
        QVERIFY2(contient(pages[0], "The forward pick up on phase to phase faults is lower than 1.2 times the second "
                                    "zone, i.e.\\s+36"),
                 qPrintable(pages[0]));
        const QString t = pages[1];
        QVERIFY2(contient(t, "Type of relay:\\s+RXAP 6205, with image, 5 A, with or without acceleration, for long line"),
                 qPrintable(t));
        QVERIFY(contient(t, "Settings\\s+switches\\s+Secondary values\\s+Primary values"));
        // The earth factor twice, as its box shows it.
        QVERIFY(contient(t, "earth factor : ko\\s+\\(K\\) =\\s+0,7\\s+0,7\\s*\\n"));
        QVERIFY(contient(t, fr("Argument retained :\\s*θ\\s+\\(\\s*θ\\s*\\) =\\s+85\\s+°")));
        // Each primary is the secondary as printed times the ratio.
        QVERIFY(contient(t, "image\\s+\\(Image\\) =\\s+1,50\\s+1,73\\s+173,00\\s*\\n"));
        // Whole values as the window shows them: 3,00, not 3.
        QVERIFY(contient(t, fr("radius of pick up circle\\s+\\(MR\\) =\\s+3,00\\s+3,46\\s+Ω/ph\\s+346,00\\s+Ω/ph")));
        QVERIFY(contient(t, fr("radius of out of step circle\\s+\\(MRAP\\) =\\s+4,50\\s+5,20\\s+Ω/ph\\s+520,00\\s+Ω/ph")));
        // The taps as the window shows them, with their connection.
        QVERIFY(contient(t, fr("First zone reactance : X1\\s+N1 =\\s+3,04\\s+3,04\\s+Ω/ph\\s+304,00\\s+Ω/ph\\s*\\n"
                               "\\s*Series connection\\s*\\n\\s*desired X1\\s+0\\s+Ω/ph\\s+0\\s+Ω/ph\\s*\\n\\s*Second zone")));
        QVERIFY(contient(t, fr("Second zone reactance : X2\\s+N2 =\\s+1,6\\s+0,80\\s+Ω/ph\\s+80,00\\s+Ω/ph\\s*\\n"
                               "\\s*Parallel connection\\s*\\n\\s*desired X2\\s+0\\s+Ω/ph\\s+0\\s+Ω/ph\\s*\\n")));
        QCOMPARE(t.count("Parallel connection"), 1);
        QVERIFY(contient(t, fr("Maxximal detectable fault resistance on the close end\\s+97,98\\s+Ω/b")));
        QVERIFY(contient(t, fr("Maximal detectable fault resistance on the remote end\\s+44,50\\s+Ω/b")));
        // A plain ratio, with no percent sign.
        QVERIFY(contient(t, "Ratio R/X\\s+0,50\\s*\\n"));
        QVERIFY(!t.contains("%"));
        QVERIFY(contient(t, fr("Reactance of the forward phase to phase reach\\s+4,25\\s+Ω/ph\\s+425,00\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the backward three phase reach\\s+-0,50\\s+Ω/ph\\s+-50,00\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the backward phase to earth reach\\s+0,00\\s+Ω/ph\\s+0,00\\s+Ω/ph")));
        // A long line has no first step timer.
        QVERIFY(!t.contains("First step timer"));
        QVERIFY(contient(t, "2nd step timer\\s+300\\s+ms\\s*\\n\\s*3rd step timer\\s+0\\s+ms\\s*\\n\\s*4th step timer\\s+1500\\s+ms"));
        // The report reads the settings: the window was never loaded.
        QVERIFY(!estChargee<frmRXAP>());
    }

    // A pick-up that does not reach the line's far end: the remote-end
    // resistance and the ratio have none, which the page says, and page 1
    // says why, with the line impedance to reach.
    void boutNonAtteint() {
        reglages.RAZOA_rMaxDistant = std::numeric_limits<double>::quiet_NaN();
        reglages.RAZOA_rapportRX = std::numeric_limits<double>::quiet_NaN();
        diag.diagDiscordance[77 - 1] = true;
        diag.diagLimite[77 - 1] = 26.59;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages[0].simplified().contains(
                     fr("The pick up does not reach the remote end of the line on phase to earth faults. What holds "
                        "it and what to change are told below. The line impedance to reach is 26,59 Ω P")),
                 qPrintable(pages[0]));
        QVERIFY2(contient(pages[1], fr("Maximal detectable fault resistance on the remote end\\s+none: the pick-up "
                                       "does not reach the line's far end\\s*\\n")),
                 qPrintable(pages[1]));
        QVERIFY(contient(pages[1], "Ratio R/X\\s+none\\s*\\n"));
        QVERIFY(!pages[1].contains("####"));
    }

    // A 1 A line, or one of 3.3 A: the paper says first that the relay
    // needs 5 A, on the diagnostics page before any other check and on page
    // 2 before the settings, the current written as the window writes it;
    // each check names what its rule tests.
    void unAmpere_data() {
        QTest::addColumn<float>("in");
        QTest::addColumn<QString>("vu");
        QTest::newRow("1 A") << 1.0f << "1";
        QTest::newRow("3.3 A") << 3.3f << "3,3";
    }
    void unAmpere() {
        QFETCH(float, in);
        QFETCH(QString, vu);
        reseau.courantSecondaire = in;
        for (int n : {71, 72, 73, 78}) diag.diagDiscordance[n - 1] = true;
        diag.diagLimite[71 - 1] = 36;
        diag.diagLimite[72 - 1] = 20;
        diag.diagLimite[73 - 1] = 20;
        diag.diagLimite[78 - 1] = in;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 2);
        const QString p1 = pages[0].simplified();
        const qsizetype courant = p1.indexOf("Error: the implemented rated secondary current must be 5 A: the RXAP "
                                             "(its 3.3 A types too) works on a 5 A secondary. The implemented rated "
                                             "secondary current is " + vu + " A");
        QVERIFY2(courant >= 0, qPrintable(p1));
        QVERIFY(courant < p1.indexOf("The forward pick up on phase to phase faults is lower"));
        QVERIFY2(p1.contains("The forward pick up on three phase faults risks to see the faults beyond the "
                             "transformers of the remote end. It might not overcome 20,0"),
                 qPrintable(p1));
        QVERIFY(p1.contains("The forward out of step zone on three phase faults risks"));
        QVERIFY(!p1.contains("Zf") && !p1.contains("third zone"));
        const QString p2 = pages[1];
        const qsizetype erreur = p2.indexOf("Error: the implemented rated secondary current must be 5 A (it is " + vu + " A).");
        QVERIFY2(erreur >= 0 && erreur < p2.indexOf("Type of relay:"), qPrintable(p2));
    }

    void variantes_data() {
        QTest::addColumn<float>("type");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("texte");
        QTest::newRow("6755") << 1.0f << false << true << true
                              << "RXAP 6755, without image, 5 A, with blocking overreach, for short line";
        QTest::newRow("6005 5 A") << 1.0f << true << true << false
                                  << "RXAP 6005, without image, 5 A, with or without acceleration, for long line";
        QTest::newRow("6005 3.3 A") << 1.5f << true << true << false
                                    << "RXAP 6005,without image, 3.3 A, with or without acceleration, for long line";
        QTest::newRow("6205 3.3 A") << 1.5f << true << true << true
                                    << "RXAP 6205, with image, 3.3 A, with or without acceleration, for long line";
        QTest::newRow("7000") << 1.0f << true << false << false
                              << "RXAP 7000, elliptic, 5 A, with or without acceleration, for long line";
        QTest::newRow("3.3 A short: no variant") << 1.5f << false << true << false << "";
        QTest::newRow("ellipse 3.3 A: no variant") << 1.5f << true << false << false << "";
    }
    void variantes() {
        QFETCH(float, type);
        QFETCH(bool, longue);
        QFETCH(bool, cercle);
        QFETCH(bool, image);
        QFETCH(QString, texte);
        reglages.RXAP_type = type;
        reseau.ligneLongue = longue;
        reglages.RAZOA_mrc = cercle;
        reglages.RXAP_avecImage = image;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        if (texte.isEmpty()) {
            QVERIFY2(!t.contains("RXAP 6") && !t.contains("RXAP 7"), qPrintable(t));
            QVERIFY2(contient(t, "Type of relay:\\s+Incompatible data"), qPrintable(t));
        } else {
            QVERIFY2(t.contains("Type of relay:") && t.contains(texte), qPrintable(t));
        }
        // The first step timer only on the relay that has it, as the window.
        QCOMPARE(contient(t, "First step timer\\s+100\\s+ms"), QByteArray(QTest::currentDataTag()) == "6755");
    }

    void formes_data() {
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<bool>("pompage");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QString>("absent");
        QTest::newRow("circle without out of step")
            << true << false << QStringList{"radius of pick up circle", "out of step disabled\\s*\\n\\s*\\n"}
            << "MRAP|focale|eccentricity";
        QTest::newRow("ellipse")
            << false << true
            // An eccentricity is a ratio: no ohms.
            << QStringList{"focale\\s+\\(focale\\) =\\s+5,0\\s+5,00\\s+500,00\\s*\\n",
                           "pick up eccentricity\\s+\\(exmr\\) =\\s+0,80\\s*\\n",
                           "out of step eccentricity\\s+\\(exap\\) =\\s+0,73\\s*\\n"}
            << "Image|MR\\)|disabled";
        QTest::newRow("ellipse without out of step")
            << false << false << QStringList{"pick up eccentricity", "out of step disabled"} << "exap|MR\\)";
    }
    void formes() {
        QFETCH(bool, cercle);
        QFETCH(bool, pompage);
        QFETCH(QStringList, lignes);
        QFETCH(QString, absent);
        reglages.RAZOA_mrc = cercle;
        reglages.PD3A_Pompage = pompage;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        for (const QString& l : lignes) QVERIFY2(contient(t, l), qPrintable(l + "\n" + t));
        QVERIFY2(!contient(t, absent), qPrintable(t));
    }


    // An impedance ratio that is no number (set from code): every primary
    // the page works out from a secondary prints "####", in each variant,
    // and the rest of the page prints.
    void rapportNonFini_data() {
        QTest::addColumn<float>("type");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<bool>("image");
        QTest::addColumn<double>("rapport");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const struct {
            const char* nom;
            float type;
            bool longue, cercle, image;
        } variantes[] = {{"6755", 1.0f, false, true, true},
                         {"6005 5 A", 1.0f, true, true, false},
                         {"6005 3.3 A", 1.5f, true, true, false},
                         {"6205 5 A", 1.0f, true, true, true},
                         {"6205 3.3 A", 1.5f, true, true, true},
                         {"7000", 1.0f, true, false, false}};
        for (const auto& v : variantes) {
            QTest::addRow("%s, ratio NaN", v.nom) << v.type << v.longue << v.cercle << v.image << nan;
            QTest::addRow("%s, ratio infinite", v.nom) << v.type << v.longue << v.cercle << v.image << inf;
            QTest::addRow("%s, ratio -infinite", v.nom) << v.type << v.longue << v.cercle << v.image << -inf;
        }
    }
    void rapportNonFini() {
        QFETCH(float, type);
        QFETCH(bool, longue);
        QFETCH(bool, cercle);
        QFETCH(bool, image);
        QFETCH(double, rapport);
        reglages.RXAP_type = type;
        reseau.ligneLongue = longue;
        reglages.RAZOA_mrc = cercle;
        reglages.RXAP_avecImage = image;
        reseau.rapportImpedance = rapport;
        // A line at 90°: the reaches' reactances are the reaches.
        reseau.argLigne = std::asin(1.0);
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        if (cercle) {
            // The image where the relay has one.
            QCOMPARE(contient(t, "image\\s+\\(Image\\) =\\s+1,50\\s+1,73\\s+####\\s*\\n"), image);
            QCOMPARE(contient(t, "without image\\s*\\n"), !image);
            QVERIFY(contient(t, fr("radius of pick up circle\\s+\\(MR\\) =\\s+3,00\\s+3,46\\s+Ω/ph\\s+####\\s+Ω/ph")));
            QVERIFY(contient(t, fr("radius of out of step circle\\s+\\(MRAP\\) =\\s+4,50\\s+5,20\\s+Ω/ph\\s+####")));
        } else {
            QVERIFY2(contient(t, "focale\\s+\\(focale\\) =\\s+5,0\\s+5,00\\s+####\\s*\\n"), qPrintable(t));
        }
        QVERIFY(contient(t, fr("Reactance of the forward phase to phase reach\\s+4,25\\s+Ω/ph\\s+####\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Reactance of the backward phase to earth reach\\s+0,00\\s+Ω/ph\\s+####\\s+Ω/ph")));
        // The rows after them print.
        QVERIFY2(contient(t, "4th step timer\\s+1500\\s+ms"), qPrintable(t));
    }

    // Only the relay settings part chosen: the RXAP report has no such page.
    void pages_data() {
        QTest::addColumn<bool>("diagnostics");
        QTest::addColumn<bool>("ligne");
        QTest::addColumn<int>("nombre");
        QTest::newRow("settings page only") << false << true << 1;
        QTest::newRow("diagnostics only") << true << false << 1;
    }
    void pages() {
        QFETCH(bool, diagnostics);
        QFETCH(bool, ligne);
        options.partiesImprimees = {diagnostics, ligne, true};
        imprimeDemarre();
        QTEST(nombrePagesPdf(fichier), "nombre");
        const QString t = texteDuPdf(fichier);
        QCOMPARE(t.contains("Type of relay:"), ligne);
    }

    void reglagesSeuls() {
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        QVERIFY(!QFileInfo::exists(fichier) || !texteDuPdf(fichier).contains("Type of relay"));
    }
};

QTEST_MAIN(TestRapportRXAP)
#include "tst_rapport_rxap.moc"
