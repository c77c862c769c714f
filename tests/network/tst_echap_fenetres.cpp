// Escape leaves the network windows and the message window as their cancel
// (or only) button does: the window goes, nothing typed is stored.
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmReseauOptions.h"
#include "network/frmReseauValeurs.h"
#include "network/frmValeurs.h"
#include "network/frmdeuxbouts.h"
#include "outils_test.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {
// Escape on the control that has the focus, as the user presses it.
void echap(QDialog* d) { QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape); }
}  // namespace

class TestEchapFenetres : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    void fenetres_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::newRow("network options") << "options";
        QTest::newRow("network values") << "valeurs";
        QTest::newRow("two-ended line") << "deuxBouts";
        QTest::newRow("reaches recall") << "rappel";
        QTest::newRow("message") << "message";
    }
    void fenetres() {
        QFETCH(QString, fenetre);
        const std::map<QString, std::function<void()>> ouvre{
            {"options", [] { montreModal(charge<frmRéseauOptions>()); }},
            {"valeurs", [] { montreModal(charge<frmréseauvaleurs>()); }},
            {"deuxBouts", [] { montreModal(charge<frmdeuxbouts>()); }},
            {"rappel", [] { montreModal(charge<frmValeurs>()); }},
            {"message",
             [] {
                 core.texteMessage = QStringLiteral("A message");
                 afficheMessage();
             }},
        };
        // Something typed, then the window left by its button or by Escape:
        // the same state after either.
        const auto quitte = [&](bool parEchap) {
            nettoyageTest();
            bool vue = false;
            ScriptModal::ajoute([&](QDialog* d) {
                vue = true;
                if (auto* b = d->findChild<QLineEdit*>())
                    if (!b->isReadOnly()) b->setText("7");
                if (parEchap)
                    echap(d);
                else if (auto* annule = d->findChild<QPushButton*>(fenetre == "message" ? "lblMessage" : "Command2"))
                    annule->click();
            });
            ouvre.at(fenetre)();
            QVERIFY(vue);
            QCOMPARE(ScriptModal::restants(), 0);
            QVERIFY(!estChargee<frmRéseauOptions>() || !charge<frmRéseauOptions>()->isVisible());
            QVERIFY(!estChargee<frmréseauvaleurs>() || !charge<frmréseauvaleurs>()->isVisible());
            QVERIFY(!estChargee<frmdeuxbouts>() || !charge<frmdeuxbouts>()->isVisible());
            QVERIFY(!estChargee<frmValeurs>() || !charge<frmValeurs>()->isVisible());
            QVERIFY(!core.optionsReseauSaisies);
            QVERIFY(!core.valeursReseauSaisies);
        };
        quitte(false);
        if (QTest::currentTestFailed()) return;
        const EtatReseau parBouton = reseau;
        quitte(true);
        if (QTest::currentTestFailed()) return;
        QVERIFY(memeLigne(reseau, parBouton));
    }
};

QTEST_MAIN(TestEchapFenetres)
#include "tst_echap_fenetres.moc"
