// The user's road through the superposition: the start window's
// superposition box, two PDS settings, an arrangement, relay 2 edited,
// the print, and leaving.
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_sup.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "printing/imprimante.h"
#include "relayforms/reglages.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

// Every window after the start one: recorded, then its action runs.
struct Guichet {
    QStringList vues;
    QHash<QString, std::function<void(QDialog*)>> actions;
    void ajoute() {
        ScriptModal::ajoute([this](QDialog* d) {
            ajoute();
            vues << d->objectName();
            if (auto a = actions.value(d->objectName())) a(d);
        });
    }
};

}  // namespace

class TestParcoursSuperposition : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    void deuxPDS() {
        // The line and the settings computed earlier in the run.
        EtatReseau& r = reseau;
        r.tensionPrimaire = 225;
        r.courantPrimaire = 1000;
        r.courantSecondaire = 1;
        r.rapportTP = 2250;
        r.typeLigne = 0;
        r.trXL = {0, 20, 0, 0};
        r.trRL = {0, 4, 0, 0};
        r.trZL = {0, std::sqrt(416.0), 0, 0};
        r.trLongueur = {0, 40, 0, 0};
        r.trPhi = {0, std::atan(5.0), 0, 0};
        r.trKo = {0, 0.7, 0, 0};
        EtatReglages& g = reglages;
        g.PDS_X1_HT = 16;
        g.PDS_X2_HT = 30;
        g.PDS_X3_HT = 50;
        g.PDS_X4_HT = 8;
        g.PD3A_Rd_HT = 24;
        g.PDS_delta = 6;
        g.PD3A_teta = 75;
        g.PDS_kRd = 1.2;
        r.coefReportMono = 1.5;
        const QString fichier = dossier.filePath("route.pdf");
        imprimante().sortiePdf(fichier);

        ScriptModal::ajoute([](QDialog* d) {
            // The box is hidden by design; the road goes through it all the same.
            auto* boite = controle<QCheckBox>(d, "chksuperposer");
            QVERIFY(boite && boite->isHidden());
            boite->setChecked(true);
            // Substation 2's page first. Its relay box is a list the start
            // window never fills: the existing relay is put in it here.
            QTest::mouseClick(controle<QLabel>(d, "TitreOnglet(1)"), Qt::LeftButton);
            saisit(controle<QComboBox>(d, "txtposte2")->lineEdit(), "Lyon");
            saisit(controle<QComboBox>(d, "txtdépart2")->lineEdit(), "Mions");
            auto* relais2 = controle<QComboBox>(d, "txtProtection2");
            relais2->addItem("PDS");
            relais2->setCurrentIndex(0);
            sup_test::entre(d, "txtProtection2");
            QVERIFY(!controle<QPushButton>(d, "cmdOK")->isEnabled());  // substation 1 still empty
            // Then substation 1's page; entering its relay box opens the way.
            QTest::mouseClick(controle<QLabel>(d, "TitreOnglet(0)"), Qt::LeftButton);
            saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), "Mions");
            saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), "Lyon");
            sup_test::entre(d, "txtProtection");
            QVERIFY(controle<QPushButton>(d, "cmdOK")->isEnabled());
            sup_test::clique(d, "cmdOK");
        });
        Guichet g2;
        g2.ajoute();
        g2.actions["frmChoixProtection"] = [](QDialog* d) {
            sup_test::clique(d, nomIndexe("Option3D1", 4));
            sup_test::clique(d, "Command1");
        };
        g2.actions["frmPDS"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtX1_bt"), "6");
            sup_test::clique(d, "Command1");
        };
        g2.actions["frmPrint"] = [](QDialog* d) { sup_test::clique(d, "cmd(0)"); };
        // Back at the start window (after a failed check above): leave.
        g2.actions["frmtitre"] = [](QDialog* d) { sup_test::clique(d, "cmdQuitter"); };
        bool vu = false;
        g2.actions["frmsuperposer"] = [&](QDialog* d) {
            auto* f = dynamic_cast<frmsuperposer*>(d);
            QVERIFY(f);
            vu = true;
            QCOMPARE(f->windowTitle(), QStringLiteral("VORTELINE [Mions]"));
            // Each relay at one end of the line.
            QCOMPARE(superpo.positionSup[2], int16_t(2));
            QCOMPARE(superpo.numeroErreurSup, int16_t(0));
            QVERIFY(trace.nbSegments > 40);
            QTest::mouseClick(controle<QLabel>(f, "cmdPlace1(0)"), Qt::LeftButton, {}, QPoint(2, 2));
            QCOMPARE(superpo.positionSup[2], int16_t(1));
            f->cmdregposte2->click();
            QCOMPARE(copie(2).PDS_X1_HT, 13.5);
            QCOMPARE(copie(1).PDS_X1_HT, 16.0);
            f->cmdprint->click();
            sup_test::clique(f, "cmdQuitter");
        };
        Main();
        QVERIFY(vu);
        QVERIFY(core.demandeQuitter);
        QCOMPARE(g2.vues.count("frmChoixProtection"), 3);
        QVERIFY(g2.vues.contains("frmPDS"));
        QVERIFY(!g2.vues.contains("frmDémarre"));
        const QString texte = texteDuPdf(fichier);
        QVERIFY(texte.contains("Settings of substation A2:"));
        QCOMPARE(texte.count("protective relay PDS"), 2);
    }
};

QTEST_MAIN(TestParcoursSuperposition)
#include "tst_parcours_superposition.moc"
