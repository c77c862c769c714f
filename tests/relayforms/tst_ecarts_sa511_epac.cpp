// Where the SA 511 or EPAC cannot be set where the setting rule asks (the
// value lies beyond the device's range and the setting stands at its end),
// and where the second zone stops short of the line's far end, the check
// tells it: what the rule asks, what is set, what limits it and what to
// change, in the settings window as on the diagnostics page.
#include "core/diagnostics.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmEpac.h"
#include "relayforms/frmSA511.h"

#include <QPlainTextEdit>
#include <QTest>

class TestEcartsSA511Epac : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        dechargeFenetresReglage();
    }
    void cleanup() { dechargeFenetresReglage(); }

    // Each row: the model, the line (kV, km, current transformer), a box
    // typed outside the proposal mode (none: the proposal as it stands) and
    // the gaps told, each by the start of its sentence.
    void ecarts_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("tc");
        QTest::addColumn<float>("in");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QStringList>("ecarts");
        // 4000/1 at 400 kV: an impedance ratio of 1, so the load limit asks
        // the zones' resistances beyond the relay's 65 ΩS.
        QTest::newRow("SA 511, zone resistances beyond the largest step")
            << 1 << 400 << 100.0 << 4000 << 1.0f << "" << ""
            << QStringList{"Phase to earth first zone resistance: the setting rule asks 73,64 ΩS, set 65,00 ΩS; limited by the "
                           "largest step of the relay, 65,00 ΩS at In = 1 A. Choose a current transformer of a "
                           "lower ratio.",
                           "Phase to earth second zone resistance: the setting rule asks 78,"};
        QTest::newRow("SA 511 within its ranges") << 1 << 225 << 30.0 << 2000 << 1.0f << "" << "" << QStringList{};
        // 14 ΩS × 1.5 = 21 ΩP, short of the 24.30 ΩP line. The relay is
        // rated 1 A: on a 5 A transformer the check says so, as the window
        // does in red.
        QTest::newRow("SA 511, second zone short of the line's end")
            << 1 << 63 << 60.0 << 2000 << 5.0f << "txtx2" << "14"
            << QStringList{"Implemented rated secondary current: desired 1 A, set 5 A. It must be 1 A for the SA 511: "
                           "choose a current transformer of 1 A secondary.",
                           "Second zone reactance (X2): the guide asks 29,16 ΩP, set 21,00 ΩP. The second zone stops "
                           "short of the line's far end (24,30 ΩP): raise X2 to 16,21 ΩS or more."};
        // The band 2 Hz asks on a 225 kV line beyond the relay's 25 ΩS.
        QTest::newRow("EPAC, band beyond the largest step")
            << 2 << 225 << 60.0 << 2000 << 1.0f << "" << ""
            << QStringList{"Impedance of out of step band: the setting rule asks 27,0 ΩS, set 25,0 ΩS; limited by the largest "
                           "step of the relay, 25,0 ΩS at In = 1 A."};
        // 6000/1 at 63 kV: the load limit asks the quick loops' resistance
        // (twice the slow ones') beyond the relay's 200 ΩS, and the band
        // beyond its 25 ΩS; whole ohms and tenths, as their boxes show them.
        QTest::newRow("EPAC, quick loops beyond the largest step")
            << 2 << 63 << 30.0 << 6000 << 1.0f << "" << ""
            << QStringList{"Resistance limit of phase to earth loops (resistance of quick loops): the setting rule asks 360 ΩS, set "
                           "200 ΩS; limited by the largest step of the relay, 200 ΩS at In = 1 A.",
                           "Impedance of out of step band: the setting rule asks 107,7 ΩS, set 25,0 ΩS; limited by the largest "
                           "step of the relay, 25,0 ΩS at In = 1 A."};
        const QString cinqAmperes = "Implemented rated secondary current: desired 1 A, set 5 A. It must be 1 A for "
                                    "the EPAC: choose a current transformer of 1 A secondary.";
        QTest::newRow("EPAC within its ranges, on a 5 A transformer")
            << 2 << 63 << 30.0 << 2000 << 5.0f << "" << "" << QStringList{cinqAmperes};
        QTest::newRow("EPAC within its ranges") << 2 << 225 << 30.0 << 1200 << 1.0f << "" << "" << QStringList{};
        QTest::newRow("EPAC, second zone short of the line's end")
            << 2 << 63 << 60.0 << 2000 << 5.0f << "txtX(2)" << "13"
            << QStringList{cinqAmperes, "Impedance zone 2: the guide asks 29,16 ΩP, set 19,50 ΩP. The second zone "
                                        "stops short of the line's far end (24,30 ΩP)"};
        // 100/5 at 225 kV (ratio 110): the load limit less the band leaves
        // the loops 0,07 ΩS, which the relay's whole ohms cannot set: the
        // low loops and the phase to phase quick loops stand at 1 ΩS. The
        // narrowest band, 0,1 ΩS from 0,2, would leave them 0,17 ΩS: what to
        // change is the ratio alone.
        const QString boucles = "Resistance limit of phase to %1 loops (resistance of %2 loops): the load area "
                                "allows 0,07 ΩS, set 1 ΩS; limited by the smallest step of the relay, 1 ΩS at In = "
                                "5 A. Choose a current transformer of a higher ratio.";
        QTest::newRow("EPAC, loops below the smallest step")
            << 2 << 225 << 50.0 << 100 << 5.0f << "" << ""
            << QStringList{cinqAmperes, boucles.arg("earth", "low"), boucles.arg("phase", "low"),
                           boucles.arg("phase", "quick")};
        // A resistance typed off the relay's end is the engineer's.
        QTest::newRow("EPAC, low loops typed at 5 ΩS")
            << 2 << 225 << 50.0 << 100 << 5.0f << "txt_rmoc_bt" << "5"
            << QStringList{cinqAmperes, boucles.arg("phase", "low"), boucles.arg("phase", "quick")};
    }
    void ecarts() {
        QFETCH(int, modele);
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, tc);
        QFETCH(float, in);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QStringList, ecarts);
        ligneDuNiveau(modele, kv, km, tc, in);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        core.modeReglerTout = boite.isEmpty();
        QString fenetre;
        ScriptModal::ajoute([&](QDialog* d) {
            if (!boite.isEmpty()) {
                QLineEdit* b = controle<QLineEdit>(d, boite);
                for (QWidget* p = b->parentWidget(); p && p != d; p = p->parentWidget())
                    if (p->objectName().startsWith("options(") || p->objectName().startsWith("Options(")) {
                        reglage_test::clique(d, "TitreOnglet(" + p->objectName().section('(', 1));
                        break;
                    }
                saisit(b, saisi);
                // The page's step checks the setting again.
                reglage_test::clique(d, modele == 1 ? "TitreOnglet(3)" : "TitreOnglet(4)");
            }
            fenetre = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        QCOMPARE(core.numeroErreur, int16_t(0));
        // The gaps of the device's ranges (the numbered checks' own are told
        // apart).
        QStringList dits;
        for (const Ecart& e : diag.ecarts)
            if (!e.controle) dits << texteEcart(e);
        QCOMPARE(dits.size(), ecarts.size());
        if (in != 1.0f) QVERIFY2(dits.value(0).startsWith("Implemented rated secondary current"), qPrintable(dits.join('\n')));
        for (const QString& attendu : ecarts) {
            bool trouve = false;
            for (const QString& d : dits) trouve = trouve || d.startsWith(attendu);
            QVERIFY2(trouve, qPrintable(attendu + "\n" + dits.join("\n")));
            QVERIFY2(fenetre.contains(attendu), qPrintable(fenetre));
        }
    }
};

QTEST_MAIN(TestEcartsSA511Epac)
#include "tst_ecarts_sa511_epac.moc"
