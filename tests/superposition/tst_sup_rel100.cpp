// REL 100 in the superposition: its store rows through both slots, its
// characteristic built from a slot, its settings page printed, and two
// REL 100 settings (then one with a PDS) superposed from the start window.
#include "../persistence/base_test.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/complexe.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_sup.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmREL100.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "superposition/magasin.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <cmath>

using namespace sup_test;

namespace {

EtatReglages& R = reglages;

// Live REL 100 settings and network values told apart by base b.
void reglageREL100(double b) {
    R.REL100_r1 = b + 1.1;
    R.REL100_rn1 = b + 1.2;
    R.REL100_r1_ht = b + 1.3;
    R.REL100_rn1_ht = b + 1.4;
    R.REL100_kn1 = b + 0.15;
    R.REL100_r2 = b + 2.1;
    R.REL100_rn2 = b + 2.2;
    R.REL100_r2_ht = b + 2.3;
    R.REL100_rn2_ht = b + 2.4;
    R.REL100_kn2 = b + 0.25;
    R.REL100_r3 = b + 3.1;
    R.REL100_rn3 = b + 3.2;
    R.REL100_r3_ht = b + 3.3;
    R.REL100_rn3_ht = b + 3.4;
    R.REL100_kn3 = b + 0.35;
    R.REL100_r4 = b + 4.1;
    R.REL100_rn4 = b + 4.2;
    R.REL100_r4_ht = b + 4.3;
    R.REL100_rn4_ht = b + 4.4;
    R.REL100_kn4 = b + 0.45;
    R.REL100_io3 = b + 20;
    R.SA511_ro = b + 0.5;
    for (size_t i = 0; i <= 5; ++i) {
        R.SA511_x[i] = b + 10 * double(i);
        R.SA511_tempo[i] = int32_t(b) * 1000 + int32_t(i) * 100;
    }
    R.SA511_Teleaction = b < 50;
    R.SA511_porteereduite = b >= 50;
    R.PD3A_Pompage = b < 50;
    sup_test::ecritReseau(sup_test::reseauParRang(b));
}

void verifieREL100(double b) {
    QCOMPARE(R.REL100_r1, b + 1.1);
    QCOMPARE(R.REL100_rn1_ht, b + 1.4);
    QCOMPARE(R.REL100_kn2, b + 0.25);
    QCOMPARE(R.REL100_rn3, b + 3.2);
    QCOMPARE(R.REL100_r4, b + 4.1);
    QCOMPARE(R.REL100_r4_ht, b + 4.3);
    QCOMPARE(R.REL100_rn4_ht, b + 4.4);
    QCOMPARE(R.REL100_kn4, b + 0.45);
    QCOMPARE(R.REL100_io3, b + 20);
    QCOMPARE(R.SA511_ro, b + 0.5);
    for (size_t i = 1; i <= 4; ++i) {
        QCOMPARE(R.SA511_x[i], b + 10 * double(i));
        QCOMPARE(R.SA511_tempo[i], int32_t(b) * 1000 + int32_t(i) * 100);
    }
    QCOMPARE(R.SA511_Teleaction, b < 50);
    QCOMPARE(R.SA511_porteereduite, b >= 50);
    QCOMPARE(R.PD3A_Pompage, b < 50);
    sup_test::verifieReseau(sup_test::reseauParRang(b));
}

// The REL 100 fixture in slot k: ratio 2; X1..X4 5, 10, 20, 4 secondary
// (10, 20, 40, 8 primary); R1..R4 6, 12, 30, 10; RN1..RN4 8, 16, 40, 12
// scaled by cM / cB = 1.5 / 1.2 to 10, 20, 50, 15; out of step on.
void fixtureREL100(int k) {
    superpo.modeleSup[size_t(k)] = 9;
    CopiesEmplacement& c = copie(k);
    c.rapportImpedance = 2;
    c.SA511_x = {0, 5, 10, 20, 4, 0};
    c.REL100_r1_ht = 6;
    c.REL100_r2_ht = 12;
    c.REL100_r3_ht = 30;
    c.REL100_r4_ht = 10.0;
    c.REL100_rn1_ht = 8;
    c.REL100_rn2_ht = 16;
    c.REL100_rn3_ht = 40;
    c.REL100_rn4_ht = 12;
    c.coefReportMono = 1.5;
    c.coefBoucle = 1.2;
    c.PD3A_Pompage = -1;
}

}  // namespace

class TestSupREL100 : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        couleurs();
    }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmsuperposer>();
        decharge<frmREL100>();
        laisseEvenements();
    }

    // Every row through both slots: Doubles, R4 in its variant, X1..X4 and
    // the timers 1..4 by element, the flags as -1/0, the network values.
    void allerRetour() {
        superpo.modeleSup = {0, 9, 9};
        CopiesEmplacement& c1 = copie(1);
        c1.SA511_x[5] = 77;
        c1.SA511_tempo[0] = QVariant::fromValue<int32_t>(55);
        reglageREL100(1);
        QVERIFY(sauveEmplacement(1));
        reglageREL100(100);
        QVERIFY(sauveEmplacement(2));

        // Slot 1 as saved, untouched by the save of slot 2.
        QCOMPARE(c1.REL100_r1, 2.1);
        QCOMPARE(c1.REL100_r4_ht.typeId(), QMetaType::Double);
        QCOMPARE(c1.REL100_r4_ht.toDouble(), 5.3);
        QCOMPARE(c1.SA511_x[4], 41.0);
        QCOMPARE(c1.SA511_tempo[4].toInt(), 1400);
        QCOMPARE(c1.SA511_Teleaction, int16_t(-1));
        QCOMPARE(c1.SA511_porteereduite, int16_t(0));
        QCOMPARE(c1.PD3A_Pompage, -1.0);
        QCOMPARE(c1.coefBoucle, 2.25);
        // Elements outside 1..4 are another model's.
        QCOMPARE(c1.SA511_x[5], 77.0);
        QCOMPARE(c1.SA511_x[0], 0.0);
        QCOMPARE(c1.SA511_tempo[0].toInt(), 55);
        QVERIFY(!c1.SA511_tempo[5].isValid());
        QCOMPARE(copie(2).PD3A_Pompage, 0.0);
        QCOMPARE(copie(2).REL100_r4_ht.toDouble(), 104.3);

        reglageREL100(60);
        R.SA511_x[5] = 3;
        QVERIFY(restaureEmplacement(1));
        verifieREL100(1);
        QCOMPARE(R.SA511_x[5], 3.0);
        QVERIFY(restaureEmplacement(2));
        verifieREL100(100);
    }

    // A slot never saved gives 0 everywhere, R4 and the timers included.
    void jamaisSauve() {
        superpo.modeleSup = {0, 9, 9};
        reglageREL100(7);
        restaureEmplacement(1);
        QCOMPARE(R.REL100_r4_ht, 0.0);
        QCOMPARE(R.SA511_tempo[2], 0);
        QCOMPARE(R.PD3A_Pompage, false);
        QCOMPARE(reseau.coefBoucle, 0.0);
    }

    // The whole figure of one fixture, out of step on.
    void figure() {
        fixtureREL100(1);
        superpo.positionSup = {0, 1, 1};
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        const double t = 0.2679491924311224;
        enum { A = 12, M = 13, T = 14, Z = 15 };
        struct Attendu {
            int couleur, style;
            double r1, x1, r2, x2;
        };
        const Attendu attendus[29] = {
            {},
            {A, 0, 30, -8, 30, 40},
            {A, 0, -10, 40, 30, 40},
            {A, 0, -10, 40, -10, -8},
            {A, 0, 30, -8, -10, -8},
            {A, 0, 37.5, -10, 37.5, 50},
            {A, 0, -12.5, 50, 37.5, 50},
            {A, 0, -12.5, 50, -12.5, -10},
            {A, 0, 37.5, -10, -12.5, -10},
            {M, 0, 50, 40, -40 * t, 40},
            {M, 0, 8 * t, -8, -40 * t, 40},
            {M, 0, 8 * t, -8, -15, -8},
            {M, 0, -15, 15 * t, -15, -8},
            {M, 0, -15, 15 * t, 50, -50 * t},
            {M, 0, 50, 40, 50, -50 * t},
            {M, 2, 10, -10 * t, 10, 10},
            {Z, 2, -10 * t, 10, 10, 10},
            {M, 2, 20, -20 * t, 20, 20},
            {Z, 2, -20 * t, 20, 20, 20},
            {T, 0, 30, 40, -40 * t, 40},
            {T, 0, 8 * t, -8, -40 * t, 40},
            {T, 0, 8 * t, -8, -10, -8},
            {T, 0, -10, 10 * t, -10, -8},
            {T, 0, -10, 10 * t, 30, -30 * t},
            {T, 0, 30, 40, 30, -30 * t},
            {T, 2, 6, -6 * t, 6, 10},
            {Z, 2, -10 * t, 10, 6, 10},
            {T, 2, 12, -12 * t, 12, 20},
            {Z, 2, -20 * t, 20, 12, 20},
        };
        const RelaisSup& a = relaisSup(1);
        for (int i = 1; i <= 28; ++i) {
            const Segment& s = a.elements[size_t(i)];
            const Attendu& e = attendus[i];
            QVERIFY2(s.couleur == e.couleur && s.styleTrait == e.style && s.epaisseur == 1,
                     qPrintable(QString("element %1").arg(i)));
            pointVaut(s.origine, e.r1, e.x1);
            pointVaut(s.extremite, e.r2, e.x2);
        }
        QCOMPARE(a.elements[29].couleur, 0);
        QCOMPARE(a.rMin, -15.0);
        QCOMPARE(a.rMax, 50.0);
        QCOMPARE(a.xMax, 50.0);
        QCOMPARE(a.xMin, -50 * t);
    }

    // Each relay follows its own slot's out-of-step flag: off gives eight
    // zero entries, placed with the rest, and the extents take them.
    void pompageParEmplacement() {
        fixtureREL100(1);
        fixtureREL100(2);
        copie(2).PD3A_Pompage = 0;
        copie(1).rLigne = 3;
        copie(1).xLigne = 70;
        superpo.positionSup = {0, 1, 3};
        construit(1);
        construit(2);
        const RelaisSup& a = relaisSup(1);
        const RelaisSup& b = relaisSup(2);
        pointVaut(a.elements[5].origine, 37.5, -10);
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(b.elements[size_t(i)].couleur, options.couleurAntipompage);
            pointVaut(b.elements[size_t(i)].origine, 3, 70);
            pointVaut(b.elements[size_t(i)].extremite, 3, 70);
        }
        // Relay 2's highest point is element 9's (50, 40) moved by (3, 70).
        QCOMPARE(b.xMax, 110.0);
        QCOMPARE(b.rMax, 53.0);
        QCOMPARE(b.xMin, 70 - 50 * 0.2679491924311224);
    }

    void positions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        // Element 14's origin (50, 40); relay 1's line (3, 70).
        QTest::newRow("2: reflected, then moved") << 2 << -47.0 << 30.0;
        QTest::newRow("3: moved") << 3 << 53.0 << 110.0;
        QTest::newRow("4: reflected") << 4 << -50.0 << -40.0;
    }
    void positions() {
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, x);
        fixtureREL100(2);
        copie(1).rLigne = 3;
        copie(1).xLigne = 70;
        superpo.positionSup = {0, 1, int16_t(position)};
        construit(2);
        pointVaut(relaisSup(2).elements[14].origine, r, x);
    }

    // A loop factor of 0: the build stops after the out-of-step entries and
    // keeps the extents of the build before.
    void boucleNulle() {
        fixtureREL100(1);
        superpo.positionSup = {0, 1, 1};
        construit(1);
        const RelaisSup avant = relaisSup(1);
        copie(1).coefBoucle = 0;
        copie(1).REL100_r3_ht = 60;
        construit(1);
        const RelaisSup& a = relaisSup(1);
        QVERIFY(superpo.numeroErreurSup != 0);
        pointVaut(a.elements[1].origine, 60, -8);
        QCOMPARE(a.elements[9].couleur, 0);
        QCOMPARE(a.elements[19].couleur, 0);
        QCOMPARE(a.rMax, avant.rMax);
        QCOMPARE(a.rMin, avant.rMin);
    }

    // Both relays on one sheet, read from their slots.
    void page() {
        fixtureREL100(1);
        CopiesEmplacement& c1 = copie(1);
        c1.REL100_rn1 = 4;
        c1.REL100_r1 = 3;
        c1.REL100_kn1 = 0.7;
        c1.REL100_kn4 = 0;
        c1.REL100_r4 = 5;
        c1.xLigne = 40;
        fixtureREL100(2);
        CopiesEmplacement& c2 = copie(2);
        c2.PD3A_Pompage = 0;
        c2.REL100_rn1 = 0;
        c2.REL100_r1 = 9.5;
        c2.SA511_x[1] = 7;
        c2.xLigne = 0;
        // What another model's window left in the shared factor is not read.
        R.PD3A_deltarInt = 1.25f;
        identites("REL 100", 9);
        const QString fichier = preparePage(pdf);
        imprimeSuperpose();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 1);
        const QString& p = pages[0];

        // Relay 1's title, then both heading lines.
        QCOMPARE(p.count("protective relay REL100"), 1);
        QCOMPARE(p.count("protective relay REL 100"), 2);
        QCOMPARE(rangee(p, "protective relay REL 100"), QStringLiteral("factors primary values percentage"));
        QCOMPARE(p.count("ou secondary values"), 1);
        QCOMPARE(p.count("or secondary values"), 1);
        QVERIFY(p.indexOf("ou secondary values") < p.indexOf("or secondary values"));
        // The out-of-step line follows each slot's flag.
        QCOMPARE(p.count("out of step enabled"), 1);
        QCOMPARE(p.count("out of step disabled"), 1);
        QVERIFY(p.indexOf("out of step enabled") < p.indexOf("out of step disabled"));

        // Relay 1: ratio 2, line reactance 40.
        QCOMPARE(rangee(p, "first zone phase to earth resistance"), QStringLiteral("4 Ω/ph. 8 Ω/ph."));
        QCOMPARE(rangee(p, "first zone phase to phase resistance"), QStringLiteral("3 Ω/ph. 6 Ω/ph."));
        QCOMPARE(rangee(p, "first zone reactance"), QStringLiteral("5 Ω/ph. 10 Ω/ph. 25,00 % XL"));
        QCOMPARE(rangee(p, "first zone earth factor"), QStringLiteral("0,70"));
        QCOMPARE(rangee(p, "maximal reactance of backward pick up"), QStringLiteral("4 Ω/ph. 8 Ω/ph. 20,00 % XL"));
        // (this label runs into the secondary column: its primary value only)
        QVERIFY(rangee(p, "maximal resistance of a phase to phase fault on backward pick up").endsWith(" 10 Ω/ph."));
        QCOMPARE(rangee(p, "fourth zone earth factor"), QStringLiteral("0"));
        // Relay 2: a line reactance of 0 prints the mark as the share of its
        // four reactance rows; a limit of 0 leaves its cell blank.
        QCOMPARE(p.count("zone reactance"), 4);
        QCOMPARE(p.count("maximal reactance of"), 4);
        QCOMPARE(rangee(p, "first zone reactance", 1), QStringLiteral("7 Ω/ph. 14 Ω/ph. #### % XL"));
        QCOMPARE(rangee(p, "first zone phase to earth resistance", 1), QStringLiteral("Ω/ph. 8 Ω/ph."));
        QCOMPARE(rangee(p, "first zone phase to phase resistance", 1), QStringLiteral("9,50 Ω/ph. 6 Ω/ph."));
        QCOMPARE(p.count("fourth zone earth factor"), 2);
        // After the job the live settings are relay 2's.
        QCOMPARE(R.PD3A_Pompage, false);
    }

    // The road: two REL 100 settings, then a REL 100 and a PDS, superposed
    // from the start window, drawn, relay 2 edited, both saved, printed.
    void parcours_data() { routesAvecPDS("REL 100", 9); }
    void parcours() {
        QFETCH(int, modele2);
        BaseTest base;
        // The settings of an earlier calculation in the run.
        ligneMaillee225(9);
        core.modeReglerTout = true;
        chargeFenetreReglage(9);
        decharge<frmREL100>();
        core.modeReglerTout = false;
        QVERIFY(R.SA511_x[1] > 0);
        const double x1 = R.SA511_x[1];
        reglagesPDS();
        const QString fichier = pdf.suivant();

        ScriptModal::ajoute([modele2](QDialog* d) { demandeSuperpositionAvec(d, modele2 == 9 ? "REL 100" : "PDS"); });
        // Every later window by its name: the model choices (the start
        // window's, then relay 1's and relay 2's), the superposition, the
        // settings window of the edit, each relay's number at its first
        // save, the print options, and the start window again to leave.
        GuichetSuperposition g;
        g.modeles = {9, 9, modele2};
        g.actions["frmREL100"] = [](QDialog* d) {
            QTest::mouseClick(controle<QLabel>(d, "TitreOnglet(1)"), Qt::LeftButton);
            saisit(controle<QLineEdit>(d, "txtx1"), "6,5");
            clique(d, "Command1");
        };
        g.superpose([&](frmsuperposer* f) {
            // Both relays built and drawn: relay 1's 28 REL 100 entries
            // among them.
            QCOMPARE(relaisSup(1).elements[28].couleur, options.couleurZones);
            QVERIFY(trace.nbSegments > 28 + 20);
            QCOMPARE(copie(1).SA511_x[1], x1);

            // Relay 1 edited: its first zone reactance, rebuilt at 6.5 × ratio.
            f->cmdregposte1->click();
            QCOMPARE(copie(1).SA511_x[1], 6.5);
            if (modele2 == 9) QCOMPARE(copie(2).SA511_x[1], x1);
            QVERIFY(std::fabs(relaisSup(1).elements[16].extremite.im - 6.5 * copie(1).rapportImpedance) < 1e-9);
        });
        g.ajoute();
        Main();
        QVERIFY(g.vu);
        QCOMPARE(g.vues.count("frmREL100"), 1);

        // Relay 1's saved values hold the edit (the value store's position 22
        // is X1, after the 22 resistances, factors and ratio).
        QList<double> x;
        for (const QVariantList& l : base.lignes(R"(SELECT "Valeur" FROM "TR" WHERE "id_pos" = 22)"))
            x << l[0].toDouble();
        QVERIFY2(x.contains(6.5), qPrintable(QString::number(x.size())));
        QCOMPARE(base.compte("Vorteline"), 2);

        const QString texte = texteDuPdf(fichier);
        QVERIFY(texte.contains("Settings of substation A2:"));
        QCOMPARE(texte.count("protective relay REL100"), 1);
        QCOMPARE(texte.count("first zone earth factor"), modele2 == 9 ? 2 : 1);
        QCOMPARE(texte.count("protective relay PDS"), modele2 == 4 ? 1 : 0);
    }
};

QTEST_MAIN(TestSupREL100)
#include "tst_sup_rel100.moc"
