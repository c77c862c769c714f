// The gaps under a page are those of the values its boxes hold as soon as
// a box is left, on every model: a value typed that opens or closes a gap,
// the box left by Tab, the list read at once is the one the page's own step
// (a click on its tab) gives.
#include "app/frmDemarre.h"
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "core/variables.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "relayforms/fenetres_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {
QString ecarts(QWidget* w) { return controle<QPlainTextEdit>(w, "txtEcarts")->toPlainText(); }

// The model's proposal confirmed on the selection's line, the main window
// shown.
void confirmeEtMontre(int modele) {
    selection.nomDepart = "VALLON";
    entreSelection(false);
    core.optionsReseauSaisies = core.valeursReseauSaisies = true;
    QVERIFY(proposeReglage(modele));
    reglage_test::reglageConfirme(modele);
    charge<frmDémarre>()->show();
}

// Escape, "Drop": back in the main window.
void abandonne(Pilote& p) {
    p.touche(Qt::Key_Escape)
        .dans("frmQuery")
        .alors([&p](QWidget* q) {
            for (auto* b : q->findChildren<QPushButton*>())
                if (b->isVisible() && b->text() == QStringLiteral("&Drop")) p.clique(b->objectName());
        })
        .dans("frmDémarre");
}
}  // namespace

class TestEcartsBoiteQuittee : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void commeLaPage_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("depart");  // the 63 kV feeder on 400/5, else the common 225 kV line
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("valeur");
        QTest::newRow("SA 511 X + A") << int(codeSA511) << false << 1 << "txtxv" << "13,80";
        QTest::newRow("SA 511 X2") << int(codeSA511) << false << 2 << "txtx2" << "35,34";
        QTest::newRow("EPAC zone 2") << int(codeEpac) << false << 1 << "txtX(2)" << "11,04";
        QTest::newRow("PD3A X1") << int(codePD3A) << false << 0 << "txtX1_bt" << "7,37";
        QTest::newRow("PDS X3") << int(codePDS) << false << 0 << "txtX3_bt" << "82,65";
        QTest::newRow("PXLC X2") << int(codePXLC) << false << 0 << "txtX2_bt" << "11,04";
        QTest::newRow("PXLP delta") << int(codePXLP) << false << 0 << "txtdelta" << "0,60";
        QTest::newRow("PXLN ΔR") << int(codePXLN) << false << 0 << "txt_deltar" << "12,50";
        QTest::newRow("RAZOA X1") << int(codeRAZOA) << false << 0 << "txtX1_bt" << "7,37";
        // D moves the backward reach the transformer check reads.
        QTest::newRow("RAZOA D, feeder") << int(codeRAZOA) << true << 3 << "txt_y" << "3,00";
        QTest::newRow("REL 100 X3") << int(codeREL100) << false << 0 << "txtx3" << "13,80";
        QTest::newRow("REZ1 zone 1") << int(codeREZ1) << false << 0 << "txt_x_apdes" << "21,09";
        QTest::newRow("RXAP MR") << int(codeRXAP) << false << 1 << "txtmr" << "3,00";
        QTest::newRow("S321-5 X2") << int(codeS321) << false << 0 << "txtx2_bt" << "11,04";
    }
    void commeLaPage() {
        QFETCH(int, modele);
        QFETCH(bool, depart);
        QFETCH(int, page);
        QFETCH(QString, boite);
        QFETCH(QString, valeur);
        if (depart)
            depart63(modele, 400, 5);
        else
            ligneDuNiveau(modele, 225, 50, 2000, 1);
        confirmeEtMontre(modele);
        if (QTest::currentTestFailed()) return;

        const QString fenetre = nomFenetreReglage(modele);
        const QString onglet = QStringLiteral("TitreOnglet(%1)").arg(page);
        QString avant, aTab, page2;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).clique(onglet);
        p.alors([&](QWidget* w) { avant = ecarts(w); })
            .tape(boite, valeur)
            .touche(Qt::Key_Tab)
            .alors([&](QWidget* w) { aTab = ecarts(w); })
            .clique(onglet)
            .alors([&](QWidget* w) { page2 = ecarts(w); });
        abandonne(p);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY2(aTab != avant, qPrintable(avant));
        QCOMPARE(aTab, page2);
    }

    void lienRompu() {
        // EPAC's second zone typed under the first: the tie's note shows
        // beside the boxes, and the gaps under the page are still those of
        // the values the boxes hold (the second zone short of the line's far
        // end among them), not a blank list.
        ligneDuNiveau(codeEpac, 225, 50, 2000, 1);
        confirmeEtMontre(codeEpac);
        if (QTest::currentTestFailed()) return;

        QString liste;
        QStringList attendus;
        bool note = false;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmEpac").clique("TitreOnglet(1)");
        p.tape("txtX(2)", "1,00")
            .touche(Qt::Key_Tab)
            .alors([&](QWidget* w) {
                liste = ecarts(w);
                note = controle<QLabel>(w, "noteZone2")->isVisible();
                for (const Ecart& e : diag.ecarts) attendus << texteEcart(e);
            });
        abandonne(p);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY(note);
        QVERIFY2(!attendus.isEmpty(), qPrintable(liste));
        QVERIFY2(std::any_of(attendus.begin(), attendus.end(),
                             [](const QString& t) { return t.startsWith("Impedance zone 2: "); }),
                 qPrintable(attendus.join('\n')));
        for (const QString& t : attendus) QVERIFY2(liste.contains(t), qPrintable(liste));
    }
};

QTEST_MAIN(TestEcartsBoiteQuittee)
#include "tst_ecarts_boite_quittee.moc"
