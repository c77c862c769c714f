// Escape leaves the network windows, the message window, the diagnostics
// window and the load-report window as their cancel (or only) button or
// their close box does: the window goes by the key itself, nothing typed is
// stored.
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmReportCharge.h"
#include "network/frmReseauOptions.h"
#include "network/frmReseauValeurs.h"
#include "network/frmValeurs.h"
#include "network/frmdeuxbouts.h"
#include "outils_test.h"
#include "plot/frmDiagnostics.h"

#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <functional>

namespace {
// Escape on the control that has the focus in the active window, as the
// user presses it.
void echap(QDialog* d) {
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : d, Qt::Key_Escape);
}
}  // namespace

class TestEchapFenetres : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        decharge<frmDiagnostics>();
        decharge<frmReportCharge>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fenetres_data() {
        QTest::addColumn<QString>("fenetre");
        // The button that leaves the window (none: its close box).
        QTest::addColumn<QString>("bouton");
        QTest::newRow("network options") << "options" << "Command2";
        QTest::newRow("network values") << "valeurs" << "Command2";
        QTest::newRow("two-ended line") << "deuxBouts" << "Command2";
        QTest::newRow("reaches recall") << "rappel" << "Command2";
        QTest::newRow("message") << "message" << "lblMessage";
        QTest::newRow("diagnostics") << "diagnostics" << "Command1";
        QTest::newRow("load report") << "report" << "";
    }
    void fenetres() {
        QFETCH(QString, fenetre);
        QFETCH(QString, bouton);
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
            {"diagnostics",
             [] {
                 selection.typeProtection = 4;
                 montreModal(charge<frmDiagnostics>());
             }},
            {"report",
             [] {
                 reseau.coefReportTri = 1.2;
                 montreModal(charge<frmReportCharge>());
             }},
        };
        // Something typed, then the window left by its button or by Escape:
        // the same state after either.
        const auto quitte = [&](bool parEchap) {
            init();
            bool vue = false;
            ScriptModal::ajoute([&](QDialog* d) {
                vue = true;
                if (auto* b = d->findChild<QLineEdit*>())
                    if (!b->isReadOnly() && b->isEnabled() && fenetre != "report") b->setText("7");
                if (parEchap)
                    echap(d);
                else if (bouton.isEmpty())
                    d->close();
                else if (auto* annule = d->findChild<QPushButton*>(bouton))
                    annule->click();
                // Gone by the key or the button itself, not hidden by the
                // end of the script.
                QVERIFY2(!d->isVisible(), qPrintable(fenetre + (parEchap ? " stayed on Escape" : " stayed")));
            });
            ouvre.at(fenetre)();
            QVERIFY(vue);
            QCOMPARE(ScriptModal::restants(), 0);
            QVERIFY(!estChargee<frmRéseauOptions>() || !charge<frmRéseauOptions>()->isVisible());
            QVERIFY(!estChargee<frmréseauvaleurs>() || !charge<frmréseauvaleurs>()->isVisible());
            QVERIFY(!estChargee<frmdeuxbouts>() || !charge<frmdeuxbouts>()->isVisible());
            QVERIFY(!estChargee<frmValeurs>() || !charge<frmValeurs>()->isVisible());
            QVERIFY(!estChargee<frmDiagnostics>());
            QVERIFY(!estChargee<frmReportCharge>());
            QVERIFY(!core.diagnosticsAffiches);
            QVERIFY(!core.optionsReseauSaisies);
            QVERIFY(!core.valeursReseauSaisies);
        };
        quitte(false);
        if (QTest::currentTestFailed()) return;
        const EtatReseau parBouton = reseau;
        const EtatCore coreParBouton = core;
        quitte(true);
        if (QTest::currentTestFailed()) return;
        QVERIFY(memeLigne(reseau, parBouton));
        QCOMPARE(core.reportTriConnu, coreParBouton.reportTriConnu);
        QCOMPARE(core.reportMonoConnu, coreParBouton.reportMonoConnu);
    }
};

QTEST_MAIN(TestEchapFenetres)
#include "tst_echap_fenetres.moc"
