// OK in the proposal mode closes the settings window at once: no return
// question when nothing was typed, whatever tabs were visited, and the
// window is not shown again.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QTest>

class TestOkRetour : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        dechargeFenetresReglage();
        laisseEvenements();
        nettoyageTest();
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void okSansQuestion_data() {
        QTest::addColumn<int>("modele");
        for (int m = codeSA511; m <= codeS321; ++m) QTest::newRow(modeleRelais(m)->nom) << m;
    }
    void okSansQuestion() {
        QFETCH(int, modele);
        reseauMaille225(modele);
        QVERIFY(proposeReglage(modele));
        core.modeReglerTout = true;
        QStringList questions;
        int montree = 0;
        const reglage_test::Reglage r = reglage_test::regle([&](QDialog* d) {
            ++montree;
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            std::function<void()> guichet;
            guichet = [&] {
                ScriptModal::ajoute([&](QDialog* q) {
                    if (q->objectName() == "frmQuery") questions << core.texteMessage;
                    guichet();
                });
            };
            guichet();
            // The tabs visited one by one to the last, back to the first,
            // then OK clicked with the mouse.
            auto* w = dynamic_cast<FenetreReglage*>(d);
            for (int i = 1; i < w->nombreOnglets(); ++i) w->changeOnglet(int16_t(i));
            w->changeOnglet(0);
            w->changeOnglet(int16_t(w->nombreOnglets() - 1));
            QTest::mouseClick(controle(d, "Command1"), Qt::LeftButton);
            laisseEvenements();
        });
        QVERIFY(r.ouverte);
        QCOMPARE(montree, 1);
        QCOMPARE(questions, QStringList());
        QVERIFY(r.messages.isEmpty());
        QVERIFY(reglages.calcul.calcule());
    }
};

QTEST_MAIN(TestOkRetour)
#include "tst_ok_retour.moc"
