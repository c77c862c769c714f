// The user's road through the superposition with PD3A, PXLC and PXLP
// relays: two settings proposed earlier in the run, taken through the start
// window's superposition box, drawn, edited, saved and printed.
#include "../persistence/base_test.h"
#include "outils_sup.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "printing/imprimante.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPD3A.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmPXLC.h"
#include "relayforms/frmPXLP.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"
#include "superposition/frmsuperposer.h"

#include <QTest>

using namespace sup_test;

namespace {

// Per model: its name, the title of its page, the box the edit types into
// and the copy that box ends in.
struct Modele {
    QString nom;
    QString titre;
    QString boite;
    double CopiesEmplacement::*copie;
};

Modele modele(int code) {
    switch (code) {
    case 3: return {"PD3A", "relay PD3A", "txtX1_bt", &CopiesEmplacement::PDS_X1_HT};
    case 4: return {"PDS", "relay PDS", "txtX1_bt", &CopiesEmplacement::PDS_X1_HT};
    case 5: return {"PXLC", "relay PXLC", "txtX1_bt", &CopiesEmplacement::PD3A_X1_bt};
    default: return {"PXLP", "relay PXLP", "txtx1_bt", &CopiesEmplacement::PD3A_X1_bt};
    }
}

// The settings windows an earlier road left loaded (a loaded window does
// not compute again).
void dechargeFenetres() {
    decharge<frmPD3A>();
    decharge<frmPDS>();
    decharge<frmPXLC>();
    decharge<frmPXLP>();
}

// The settings each model's window proposes on the shared 225 kV line, as
// an earlier calculation of the run leaves them (PDS: set by hand, as the
// frame's own road does).
void proposeReglages(int code) {
    if (code == 4) {
        reglagesPDS();
        return;
    }
    reseauMaille225(code);
    core.modeReglerTout = true;
    chargeFenetreReglage(code);
    dechargeFenetres();
    core.modeReglerTout = false;
    core.numeroErreur = 0;
}

}  // namespace

class TestParcoursPD3APXL : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        dechargeFenetres();
    }

    void deuxReglages_data() {
        QTest::addColumn<int>("m1");
        QTest::addColumn<int>("m2");
        QTest::newRow("two PD3A") << 3 << 3;
        QTest::newRow("two PXLC") << 5 << 5;
        QTest::newRow("two PXLP") << 6 << 6;
        QTest::newRow("PD3A and PDS") << 3 << 4;
        QTest::newRow("PDS and PXLC") << 4 << 5;
        QTest::newRow("PXLP and PDS") << 6 << 4;
    }
    void deuxReglages() {
        QFETCH(int, m1);
        QFETCH(int, m2);
        const Modele a = modele(m1), b = modele(m2);
        proposeReglages(m1);
        if (m2 != m1) proposeReglages(m2);
        // The line of both settings, as the opening computes it.
        ligneSimple225(2250);
        BaseTest base;
        const QString fichier = dossier.filePath(QStringLiteral("route-%1-%2.pdf").arg(m1).arg(m2));
        imprimante().sortiePdf(fichier);

        ScriptModal::ajoute([&](QDialog* d) { demandeSuperpositionAvec(d, b.nom); });
        GuichetSuperposition g;
        g.ajoute();
        // The start window's choice is relay 1's, then one per slot.
        g.modeles = {m1, m1, m2};
        // The edit of relay 2 types a new first-zone reach; that of relay 1
        // changes nothing.
        bool editeRelais2 = true;
        auto edition = [&](QDialog* d) {
            if (editeRelais2) saisit(controle<QLineEdit>(d, b.boite), "7");
            clique(d, "Command1");
        };
        for (const char* nom : {"frmPD3A", "frmPDS", "frmPXLC", "frmPXLP"}) g.actions[nom] = edition;
        QStringList messages;
        g.actions["frmMessage"] = [&](QDialog*) { messages << core.texteMessage; };
        // Relay 2's number, which the start window did not ask.
        g.actions["frmnuméro"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtnuméro"), "2");
            clique(d, "Command1");
        };
        bool vu = false;
        g.actions["frmsuperposer"] = [&](QDialog* d) {
            auto* f = dynamic_cast<frmsuperposer*>(d);
            QVERIFY(f);
            vu = true;
            QCOMPARE(superpo.modeleSup[1], int16_t(m1));
            QCOMPARE(superpo.modeleSup[2], int16_t(m2));
            QCOMPARE(superpo.numeroErreurSup, int16_t(0));
            // Both relays built and drawn.
            for (int k = 1; k <= 2; ++k) {
                const RelaisSup& t = relaisSup(k);
                QVERIFY(t.rMax > t.rMin && t.xMax > t.xMin);
            }
            QVERIFY(trace.nbSegments > 8);

            const double avant1 = copie(1).*(a.copie), avant2 = copie(2).*(b.copie);
            f->cmdregposte2->click();
            QCOMPARE(superpo.numeroErreurSup, int16_t(0));
            QVERIFY(copie(2).*(b.copie) != avant2);
            QCOMPARE(copie(1).*(a.copie), avant1);
            // Relay 1 edited after relay 2 was built last: its window shows
            // its own values, and its slot comes back as it was.
            editeRelais2 = false;
            f->cmdregposte1->click();
            QCOMPARE(copie(1).*(a.copie), avant1);
            QVERIFY(copie(1).*(a.copie) != copie(2).*(b.copie));

            f->mnusauve2->trigger();
            QVERIFY(base.compte("TR") > 0);
            f->cmdprint->click();
            clique(f, "cmdQuitter");
        };
        Main();
        QVERIFY(vu);
        QVERIFY(g.vues.contains("frmPrint"));
        QCOMPARE(messages, QStringList{"choisis un numéro de 1 à 6 dans la table suivante"});
        const QString texte = texteDuPdf(fichier);
        QVERIFY(texte.contains("Settings of substation A2:"));
        QCOMPARE(texte.count(a.titre) + (a.titre == b.titre ? 0 : texte.count(b.titre)), 2);
        QVERIFY(texte.contains(a.titre));
        QVERIFY(texte.contains(b.titre));
    }
};

QTEST_MAIN(TestParcoursPD3APXL)
#include "tst_parcours_pd3a_pxl.moc"
