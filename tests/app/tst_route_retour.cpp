// "Return" on a real display: the remedies of the RAZOA window followed top
// to bottom on the 63 kV customer feeder (current transformers 1500/5),
// the typed values kept when a remedy leads to a tab on the left.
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
#include "relayforms/fenetre_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

class TestRouteRetour : public QObject {
    Q_OBJECT

    // The feeder FORGEAC / PAPETERIE entered and both network windows
    // confirmed for it, the main window on the screen.
    frmDémarre* ouvre(int modele) {
        depart63(modele, 1500, 5);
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

    // Zf and Zr typed on the pick-up tab as Zr's remedy asks, then the
    // out-of-step tab (on the left) for the band's remedy: the question
    // answered "Keep" goes there with Zf and Zr as typed, their gaps do not
    // come back, and OK confirms them.
    void retourGardeLesSaisies() {
        ouvre(codeRAZOA);
        Pilote p;
        QString question, zf, zr, notes;
        int onglet = -1;
        p.dans("frmDémarre")
            .clique("chkréglertout")
            .clique("cmdextra")
            .dans("frmRAZOA")
            .clique("TitreOnglet(2)")
            .tape("txtZf_bt", "7")
            .touche(Qt::Key_Tab)
            .tape("txtZr_bt", "1,99")
            .touche(Qt::Key_Tab)
            .clique("TitreOnglet(1)")
            .dans("frmQuery")
            .alors([&](QWidget* q) { question = controle<QPlainTextEdit>(q, "lblMessage")->toPlainText(); })
            .clique("Command1(2)")
            .dans("frmRAZOA")
            .alors([&](QWidget* w) {
                onglet = dynamic_cast<FenetreReglage*>(w)->ongletCourant;
                zf = controle<QLineEdit>(w, "txtZf_bt")->text();
                zr = controle<QLineEdit>(w, "txtZr_bt")->text();
                notes = controle<QPlainTextEdit>(w, "txtEcarts")->toPlainText();
            })
            .clique("Command1")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY2(question.contains("Keep: go to the page, keep what you typed"), qPrintable(question));
        QCOMPARE(onglet, 1);
        QCOMPARE(zf, QString("7,00"));
        QCOMPARE(zr, QString("1,99"));
        QVERIFY2(!notes.contains("(Zr)"), qPrintable(notes));
        QVERIFY(reglageConfirme(codeRAZOA));
        QCOMPARE(reglageConfirme(codeRAZOA)->reglages.RAZOA_Zf_bt, 7.0);
        QCOMPARE(reglageConfirme(codeRAZOA)->reglages.RAZOA_Zr_bt, 1.99);
    }
};

QTEST_MAIN(TestRouteRetour)
#include "tst_route_retour.moc"
