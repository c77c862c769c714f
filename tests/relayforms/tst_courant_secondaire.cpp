// A relay rated 1 A on a line of another rated secondary current: the
// settings window says so in red, and the check says it too, first, so that
// the diagnostics window and page tell what the window tells.
#include "core/diagnostics.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "relayforms/fenetres_reglage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

class TestCourantSecondaire : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        dechargeFenetresReglage();
    }
    void cleanup() { dechargeFenetresReglage(); }

    // A current transformer of another rated secondary, 3.3 A included,
    // which the network options take in their own box: the gap writes it
    // as that box does.
    void ditEnPremier_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<float>("in");
        QTest::addColumn<QString>("vu");
        for (int m : {int(codeSA511), int(codeEpac), int(codePDS), int(codePXLN), int(codeREL100), int(codeREZ1)})
            for (float in : {1.0f, 5.0f})
                QTest::addRow("%s, %g A", modeleRelais(m)->nom, double(in)) << m << in << QString::number(in);
        QTest::newRow("SA 511, 3.3 A") << int(codeSA511) << 3.3f << "3,3";
        QTest::newRow("RXAP, 5 A") << int(codeRXAP) << 5.0f << "5";
        QTest::newRow("RXAP, 1 A") << int(codeRXAP) << 1.0f << "1";
        QTest::newRow("RXAP, 3.3 A") << int(codeRXAP) << 3.3f << "3,3";
    }
    void ditEnPremier() {
        QFETCH(int, modele);
        QFETCH(float, in);
        QFETCH(QString, vu);
        // RXAP is rated 5 A; the others 1 A.
        const float relais = modele == codeRXAP ? 5.0f : 1.0f;
        ligneDuNiveau(modele, 63, 30.0, in == 1.0f ? 400 : 2000, in);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        bool rouge = false;
        QString fenetre;
        ScriptModal::ajoute([&](QDialog* d) {
            rouge = !controle(d, "txtInerr")->isHidden();
            fenetre = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(rouge, in != relais);
        const QString dit = QStringLiteral("Implemented rated secondary current: desired %2 A, set %3 A. It must be %2 A "
                                           "for the %1: choose a current transformer of %2 A secondary.")
                                .arg(QString::fromUtf8(modeleRelais(modele)->nom))
                                .arg(double(relais))
                                .arg(vu);
        const QString premier = diag.ecarts.empty() ? QString() : texteEcart(diag.ecarts.front());
        if (in == relais) {
            QVERIFY2(!premier.startsWith("Implemented rated secondary current"), qPrintable(premier));
        } else {
            QCOMPARE(premier, dit);
            QVERIFY2(fenetre.startsWith(dit), qPrintable(fenetre));
        }
    }

    // The red line shows at every opening while its cause holds, in either
    // mode: the proposal confirmed, then opened in "Modify" again and again
    // (the window kept loaded, then loaded afresh).
    void aChaqueOuverture_data() {
        QTest::addColumn<int>("modele");
        for (int m : {int(codeSA511), int(codeEpac), int(codePDS), int(codePXLN), int(codeREL100), int(codeREZ1),
                      int(codeRXAP)})
            QTest::addRow("%s", modeleRelais(m)->nom) << m;
    }
    void aChaqueOuverture() {
        QFETCH(int, modele);
        // RXAP is rated 5 A; the others 1 A.
        const bool cinq = modele == codeRXAP;
        ligneDuNiveau(modele, 63, 30.0, cinq ? 400 : 2000, cinq ? 1.0f : 5.0f);
        QStringList vues;
        for (const bool proposition : {true, false, false, false}) {
            core.modeReglerTout = proposition;
            if (vues.size() == 3) dechargeFenetresReglage();
            bool rouge = false;
            ScriptModal::ajoute([&](QDialog* d) {
                rouge = !controle(d, "txtInerr")->isHidden();
                reglage_test::clique(d, "Command1");
            });
            montreFenetreReglage(modele);
            QVERIFY(reglagesConfirmesPour(modele));
            vues << (proposition ? "Return: " : "Modify: ") + QString(rouge ? "red" : "none");
        }
        QCOMPARE(vues, QStringList({"Return: red", "Modify: red", "Modify: red", "Modify: red"}));
    }
};

QTEST_MAIN(TestCourantSecondaire)
#include "tst_courant_secondaire.moc"
