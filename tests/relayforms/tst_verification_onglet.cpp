// The check a box runs as it is left (Tab) reads what the page's
// validation (a tab change, OK) will store, in either mode: a gap gone at Tab
// stays gone at the next tab change, and one that will come back is shown
// at Tab. Each row is a box whose value the check reads through the page's
// step: one the step alone used to store, or one from which the proposal
// mode's step proposes what the check reads.
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/variables.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetres_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QPlainTextEdit>
#include <QTest>

using reglage_test::constats;

class TestVerificationOnglet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        dechargeFenetresReglage();
        nettoyageTest();
    }
    void cleanup() { dechargeFenetresReglage(); }

    void commeALaValidation_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("retour");  // "Return", else "Modify" on the proposal confirmed
        QTest::addColumn<int>("kv");       // 225 kV 50 km 2000/1, 400 kV 60 km 2000/1, 63 kV 10 km 100/5
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("valeur");
        for (bool retour : {false, true}) {
            const char* mode = retour ? "Return" : "Modify";
            // Boxes the page's step alone stored: the second zone short of
            // the line, check 1 (1.2 X2 beyond X + A), 7 and 57 alike.
            QTest::addRow("SA 511 X2, %s", mode) << 1 << retour << 225 << 2 << "txtx2" << "17,67";
            QTest::addRow("SA 511 X + A, %s", mode) << 1 << retour << 225 << 1 << "txtxv" << "22,09";
            QTest::addRow("SA 511 RA1, %s", mode) << 1 << retour << 63 << 1 << "txtra1" << "0,13";
            QTest::addRow("EPAC zone 2, %s", mode) << 2 << retour << 225 << 1 << "txtX(2)" << "27,61";
            QTest::addRow("REL 100 X2, %s", mode) << 9 << retour << 225 << 1 << "txtx2" << "17,67";
            QTest::addRow("REL 100 X3, %s", mode) << 9 << retour << 225 << 0 << "txtx3" << "22,09";
        }
        // The proposal mode fits what the check reads to a box it keeps: the
        // SA 511 zones' resistances to the pick-up's, the PXLP pick-up to a/b
        // and k5, the PXLN zones to ΔR and the resistances.
        QTest::newRow("SA 511 RA2E, Return") << 1 << true << 63 << 1 << "txtra2e" << "70";
        QTest::newRow("PXLP a/b, Return") << 6 << true << 225 << 0 << "txtab" << "0,80";
        QTest::newRow("PXLP k5, Return") << 6 << true << 225 << 2 << "txtpk5" << "0,4";
        QTest::newRow("PXLN ΔR, Return") << 7 << true << 400 << 0 << "txt_deltar" << "20";
        QTest::newRow("PXLN resistance, Return") << 7 << true << 400 << 1 << "txt_rmoc_bt" << "7";
    }
    void commeALaValidation() {
        QFETCH(int, modele);
        QFETCH(bool, retour);
        QFETCH(int, kv);
        QFETCH(int, page);
        QFETCH(QString, boite);
        QFETCH(QString, valeur);
        if (kv == 400)
            ligneDuNiveau(modele, 400, 60, 2000, 1);
        else if (kv == 63)
            ligneDuNiveau(modele, 63, 10, 100, 5);
        else
            ligneDuNiveau(modele, 225, 50, 2000, 1);
        if (!retour) {
            QVERIFY(proposeReglage(modele));
            reglage_test::reglageConfirme(modele);
        }
        core.modeReglerTout = retour;
        QStringList avant, aTab, apres, ecartsTab;
        QString note;
        bool pris = false;
        const QString onglet = QStringLiteral("TitreOnglet(%1)").arg(page);
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, onglet);
            avant = constats();
            const int questions = ScriptModal::restants();
            saisit(controle<QLineEdit>(d, boite), valeur);
            pris = ScriptModal::restants() == questions;
            aTab = constats();
            for (const Ecart& e : diag.ecarts) ecartsTab << texteEcart(e);
            note = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
            // The page's step, as a tab change runs it; a typed value the
            // proposal would replace is kept.
            reglage_test::clique(d, onglet);
            apres = constats();
            d->hide();
        });
        for (int i = 0; i < 3; ++i)
            ScriptModal::ajoute([](QDialog* q) {
                if (q->objectName() == "frmQuery")
                    reglage_test::clique(q, "Command1(1)");
                else
                    q->hide();
            });
        montreFenetreReglage(modele);
        ScriptModal::vide();
        QVERIFY2(pris, qPrintable(boite + " refused"));
        QVERIFY(apres != avant);
        QCOMPARE(aTab, apres);
        for (const QString& e : ecartsTab) QVERIFY2(note.contains(e), qPrintable(note));
    }
};

QTEST_MAIN(TestVerificationOnglet)
#include "tst_verification_onglet.moc"
