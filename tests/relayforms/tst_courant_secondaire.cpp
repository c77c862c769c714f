// A relay rated 1 A on a line of another rated secondary current: the
// settings window says so in red, and the check says it too, first, so that
// the diagnostics window and page tell what the window tells.
#include "core/diagnostics.h"
#include "core/modeles.h"
#include "core/variables.h"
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

    void ditEnPremier_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<float>("in");
        for (int m : {int(codeSA511), int(codeEpac), int(codePDS), int(codePXLN), int(codeREL100), int(codeREZ1)})
            for (float in : {1.0f, 5.0f})
                QTest::addRow("%s, %g A", modeleRelais(m)->nom, double(in)) << m << in;
    }
    void ditEnPremier() {
        QFETCH(int, modele);
        QFETCH(float, in);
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
        QCOMPARE(rouge, in != 1.0f);
        const QString dit = QStringLiteral("Implemented rated secondary current: desired 1 A, set 5 A. It must be 1 A "
                                           "for the %1: choose a current transformer of 1 A secondary.")
                                .arg(QString::fromUtf8(modeleRelais(modele)->nom));
        const QString premier = diag.ecarts.empty() ? QString() : texteEcart(diag.ecarts.front());
        if (in == 1.0f) {
            QVERIFY2(!premier.startsWith("Implemented rated secondary current"), qPrintable(premier));
        } else {
            QCOMPARE(premier, dit);
            QVERIFY2(fenetre.startsWith(dit), qPrintable(fenetre));
        }
    }
};

QTEST_MAIN(TestCourantSecondaire)
#include "tst_courant_secondaire.moc"
