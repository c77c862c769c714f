// The user's road through the superposition with EPAC and PXLN relays: the
// start window's superposition box, two settings, the drawing, an edit of
// each relay, both saved, the print, and leaving.
#include "../persistence/base_test.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_sup.h"
#include "outils_test.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "printing/imprimante.h"
#include "relayforms/frmEpac.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmPXLN.h"
#include "relaycalc/reglages.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"

#include <QLabel>
#include <QTest>
#include <cmath>

using namespace sup_test;

namespace {

// What the road needs of each model: its settings window, the first zone's
// entry box, the value typed there for relay 2, the stored reach that box
// edits, what the box shows for the setting of the road, and the printed
// title of relay 2's page.
struct Modele {
    int code;
    QString fenetre;
    QString onglet;  // the tab page holding the box
    QString boite;
    QString saisie;
    double (*reach)(const CopiesEmplacement&);
    QString affiche;
    QString titre;
};

const Modele modeles[] = {
    {},
    {2, "frmEpac", "TitreOnglet(1)", "txtX(1)", "10", [](const CopiesEmplacement& c) { return c.SA511_x[1]; }, "8,00",
     "protective relay EPAC"},
    {4, "frmPDS", "", "txtX1_bt", "6", [](const CopiesEmplacement& c) { return c.PDS_X1_HT; }, "7,11",
     "protective relay PDS"},
    {7, "frmPXLN", "TitreOnglet(2)", "txtX(1)", "70", [](const CopiesEmplacement& c) { return c.SA511_x[1]; }, "80,00",
     "protective relay PXLN"},
};

const Modele& modele(int code) {
    for (const Modele& m : modeles)
        if (m.code == code) return m;
    return modeles[0];
}

// A 225 kV single line of (4, 20) ohms, ratio 2.25, and the live settings
// of an earlier calculation of the run.
void donnees(int m1, int m2) {
    ligne225kV(2250);
    reseau.coefReportMono = 1.5;
    EtatReglages& g = reglages;
    for (int m : {m1, m2}) {
        if (m == 2) {
            g.SA511_x = {0, 8, 12, 20, 24, 4};
            g.Epac_rmoc_bt = 10;
            g.Epac_rbic_bt = 8;
            g.Epac_rmor_bt = 12;
            g.Epac_rbir_bt = 9;
            g.SA511_deltar = 2;
            // What every EPAC calculation leaves on its weak-infeed page.
            g.Epac_vn = 0.5f;
        } else if (m == 7) {
            g.SA511_x = {0, 80, 120, 150, 200, 40};
            g.Epac_rmoc_bt = 9;
            g.Epac_rmoc_ht = 20;
            g.Epac_rbic_bt = 8;
            g.Epac_rbic_ht = 18;
            g.SA511_deltar = 1;
            g.SA511_deltar_ht = 2.25;
        } else {
            reglagesPDS();
        }
    }
}

int nombreSegments(int code) { return code == 4 ? 21 : 12; }

}  // namespace

class TestParcoursEpacPXLN : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmsuperposer>();
        decharge<frmEpac>();
        decharge<frmPXLN>();
        decharge<frmPDS>();
        laisseEvenements();
    }

    void route_data() {
        QTest::addColumn<int>("m1");
        QTest::addColumn<int>("m2");
        QTest::newRow("two EPAC") << 2 << 2;
        QTest::newRow("two PXLN") << 7 << 7;
        QTest::newRow("PDS and EPAC") << 4 << 2;
        QTest::newRow("PXLN and PDS") << 7 << 4;
    }
    void route() {
        QFETCH(int, m1);
        QFETCH(int, m2);
        BaseTest base;
        selection.repertoireIni = dossier.path();
        donnees(m1, m2);
        const QString fichier = dossier.filePath(QStringLiteral("route-%1-%2.pdf").arg(m1).arg(m2));
        imprimante().sortiePdf(fichier);

        // The box is hidden by design; the road goes through it all the same.
        ScriptModal::ajoute([](QDialog* d) { demandeSuperpositionAvec(d, "Relais B"); });
        GuichetSuperposition g;
        g.ajoute();
        // The start window's choice, then relay 1's and relay 2's; each
        // relay's number asked at its first save.
        g.modeles = {m1, m1, m2};
        // Relay 2's window takes a new first reach; relay 1's shows its own.
        int enEdition = 0;
        QString vuRelais1;
        for (const Modele& m : modeles) {
            if (m.code == 0) continue;
            g.actions[m.fenetre] = [&, m](QDialog* d) {
                auto* boite = controle<QLineEdit>(d, m.boite);
                QVERIFY2(boite, qPrintable(m.boite));
                if (enEdition == 2) {
                    if (!m.onglet.isEmpty()) QTest::mouseClick(controle(d, m.onglet), Qt::LeftButton);
                    saisit(boite, m.saisie);
                }
                else
                    vuRelais1 = boite->text();
                clique(d, "Command1");
            };
        }

        const Modele& a = modele(m1);
        const Modele& b = modele(m2);
        g.superpose([&](frmsuperposer* f) {
            // Both relays built and drawn with the two line images.
            for (int k = 1; k <= 2; ++k) QVERIFY(relaisSup(k).xMax > relaisSup(k).xMin);
            QVERIFY(trace.nbSegments >= nombreSegments(m1) + nombreSegments(m2) + 2);
            QTest::mouseClick(controle<QLabel>(f, "cmdPlace1(0)"), Qt::LeftButton, {}, QPoint(2, 2));
            const double reach1 = a.reach(copie(1));

            enEdition = 2;
            f->cmdregposte2->click();
            QVERIFY(b.reach(copie(2)) != a.reach(copie(1)));
            QCOMPARE(a.reach(copie(1)), reach1);
            QCOMPARE(superpo.numeroErreurSup, int16_t(0));
            if (m2 != 4) {
                // Relay 2's first zone line at its new reach, in primary ohms.
                const double x1 = m2 == 2 ? 10 * copie(2).rapportImpedance : 0.7 * copie(2).xLigne;
                QVERIFY(std::fabs(relaisSup(2).elements[12].origine.im - x1) < 1e-9);
            }

            // Relay 1's window shows relay 1's values, though relay 2 was
            // restored and built last.
            enEdition = 1;
            f->cmdregposte1->click();
            QCOMPARE(vuRelais1, a.affiche);
            // Its OK may put a primary reach on the hundredths its box shows
            // (PDS: 16 ΩP is 7,11 ΩS, set as 7,11 × 2,25), nothing more.
            QVERIFY(std::fabs(a.reach(copie(1)) - reach1) <= 0.005 * copie(1).rapportImpedance + 1e-9);
        });
        Main();
        QVERIFY(g.vu);
        QVERIFY(g.vues.contains(a.fenetre));
        QVERIFY(g.vues.contains(b.fenetre));

        // Each relay its own stored record, relay 2's with its new reach.
        QCOMPARE(base.compte("Vorteline"), 2);
        const auto cles = base.lignes(R"(SELECT DISTINCT "id_key" FROM "TR" ORDER BY "id_key")");
        QCOMPARE(cles.size(), 2);
        const auto valeurs2 = base.lignes(
            QStringLiteral(R"(SELECT "Valeur" FROM "TR" WHERE "id_key" = %1)").arg(cles[1][0].toInt()));
        bool trouve = false;
        for (const QVariantList& v : valeurs2) trouve |= v[0].toDouble() == b.reach(copie(2));
        QVERIFY(trouve);

        const QString texte = texteDuPdf(fichier);
        QVERIFY(texte.contains("Settings of substation A2:"));
        QVERIFY(texte.contains(b.titre));
        QVERIFY(texte.contains(a.titre, Qt::CaseInsensitive));
    }
};

QTEST_MAIN(TestParcoursEpacPXLN)
#include "tst_parcours_epac_pxln.moc"
