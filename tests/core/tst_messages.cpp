// Message, question and about windows through the modal script.
#include "core/messages.h"
#include "core/variables.h"
#include "outils_test.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The calls under test block while their dialog is open. Each test therefore queues a script
// first, which acts on the open dialog and closes it; what it saw is kept in captured locals and
// compared once the call has returned.
class TestMessages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    void message() {
        core.titreMessage = "VORTELINE : Attention !";
        core.texteMessage = "The reckon is impossible with the entered data.";
        core.iconeMessage = 1;
        QString texte, titre;
        bool image = false;
        ScriptModal::ajoute([&](QDialog* d) {
            titre = d->windowTitle();
            texte = controle<QPlainTextEdit>(d, "lbmMessage")->toPlainText();
            image = !controle<QLabel>(d, "imgIcon(0)")->pixmap().isNull();
            // The typed X must leave the text as it was: the message can be read but not edited.
            // Return then closes the window.
            QTest::keyClick(controle<QPlainTextEdit>(d, "lbmMessage"), Qt::Key_X);
            QCOMPARE(controle<QPlainTextEdit>(d, "lbmMessage")->toPlainText(), core.texteMessage);
            QTest::keyClick(d, Qt::Key_Return);
        });
        afficheMessage();
        QCOMPARE(titre, core.titreMessage);
        QCOMPARE(texte, core.texteMessage);
        QVERIFY(image);
        QVERIFY(!estChargee<frmMessage>());
    }

    void messageSansImage() {
        core.iconeMessage = 0;
        // Starts at the opposite of the expected value, so a script that never ran cannot pass.
        bool image = true;
        ScriptModal::ajoute([&](QDialog* d) {
            image = !controle<QLabel>(d, "imgIcon(0)")->pixmap().isNull();
            controle<QPushButton>(d, "lblMessage")->click();
        });
        afficheMessage();
        QVERIFY(!image);
        QVERIFY(!estChargee<frmMessage>());
    }

    // An empty caption hides its button, so visibles is the number of captions filled. clic is the
    // button pressed and also the answer expected from poseQuestion.
    void boutons_data() {
        QTest::addColumn<QString>("b1");
        QTest::addColumn<QString>("b2");
        QTest::addColumn<int>("clic");
        QTest::addColumn<int>("visibles");
        QTest::newRow("one button") << "" << "" << 0 << 1;
        QTest::newRow("two buttons") << "&cancel" << "" << 1 << 2;
        QTest::newRow("three buttons") << "&Continuer" << "&Annuler" << 2 << 3;
    }
    void boutons() {
        QFETCH(QString, b1);
        QFETCH(QString, b2);
        QFETCH(int, clic);
        QFETCH(int, visibles);
        core.boutonsMessage = {"&Continue", b1, b2};
        // -1 tells a script that did not run from one that found no visible button.
        int vus = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            vus = 0;
            for (int i = 0; i < 3; ++i)
                if (controle<QPushButton>(d, nomIndexe("Command1", i))->isVisible()) ++vus;
            controle<QPushButton>(d, nomIndexe("Command1", clic))->click();
        });
        QCOMPARE(poseQuestion(), clic);
        QCOMPARE(vus, visibles);
    }

    void questionRefuseLaFermeture() {
        core.boutonsMessage = {"&Supprimer", "&Annuler", ""};
        // 7 is no button's index, so the 0 expected below cannot be a leftover value.
        core.reponseMessage = 7;
        ScriptModal::ajoute([&](QDialog* d) {
            // Closing gives no answer, so the dialog must stay open; Return then presses the first
            // button, which is answer 0.
            d->close();
            QVERIFY(d->isVisible());
            QVERIFY(estChargee<frmQuery>());
            QTest::keyClick(d, Qt::Key_Return);
        });
        QCOMPARE(poseQuestion(), 0);
        QVERIFY(!estChargee<frmQuery>());
    }

    void aPropos() {
        QString titre;
        ScriptModal::ajoute([&](QDialog* d) {
            titre = d->windowTitle();
            // A click on the label is enough to close the window and let afficheAPropos return.
            QTest::mouseClick(controle<QLabel>(d, "lblAPropos"), Qt::LeftButton);
        });
        afficheAPropos();
        QCOMPARE(titre, QString("VORTELINE : About ..."));
        QVERIFY(!estChargee<frmAPropos>());
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
