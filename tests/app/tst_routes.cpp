// The user's roads on a real display: the main window shown, its buttons
// pressed with the mouse, boxes typed with keys and left by Tab, questions
// answered by their buttons (tests/common/pilote.h). What OK confirmed is
// then read in the window opened again and in the program-wide settings.
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QLineEdit>
#include <QTest>

class TestRoutes : public QObject {
    Q_OBJECT

    // The common line entered and both network windows confirmed for it,
    // the main window on the screen.
    frmDémarre* ouvre(int modele) {
        ligneDuNiveau(modele, 225, 50, 2000, 1);
        selection.nomDepart = "VALLON";
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        frmDémarre* f = charge<frmDémarre>();
        f->show();
        return f;
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // "Modify" and "set": a first-zone reactance typed and left by Tab is
    // what OK confirms, and what the window shows when opened again.
    void modifierPuisOK() {
        ouvre(codePDS);
        Pilote p;
        QString relu;
        p.dans("frmDémarre")
            .clique("chkpanneauprotection")
            .clique("cmdextra")
            .dans("frmPDS")
            .tape("txtX1_bt", "12")
            .touche(Qt::Key_Tab)
            .clique("Command1")
            .dans("frmDémarre")
            .clique("cmdextra")
            .dans("frmPDS")
            .alors([&](QWidget* w) { relu = controle<QLineEdit>(w, "txtX1_bt")->text(); })
            .touche(Qt::Key_Escape)
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(reglages.PDS_X1_bt, 12.0);
        QVERIFY(reglageConfirme(codePDS));
        QCOMPARE(reglageConfirme(codePDS)->reglages.PDS_X1_bt, 12.0);
        QCOMPARE(relu, QString("12,00"));
    }
};

QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
