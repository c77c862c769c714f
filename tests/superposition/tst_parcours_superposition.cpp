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
#include "relaycalc/reglages.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"

#include <QLabel>
#include <QTest>

using namespace sup_test;

class TestParcoursSuperposition : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    void deuxPDS() {
        // The line and the settings computed earlier in the run.
        ligneSimple225(2250);
        reglagesPDS();
        reseau.coefReportMono = 1.5;
        const QString fichier = dossier.filePath("route.pdf");
        imprimante().sortiePdf(fichier);

        // The box is hidden by design; the road goes through it all the
        // same, substation 2's page first.
        ScriptModal::ajoute([](QDialog* d) { demandeSuperpositionAvec(d, "PDS"); });
        // Two PDS; back at the start window (after a failed check): leave.
        GuichetSuperposition g2;
        g2.ajoute();
        g2.modeles = {4, 4, 4};
        g2.actions["frmPDS"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtX1_bt"), "6");
            clique(d, "Command1");
        };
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
            clique(f, "cmdQuitter");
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
