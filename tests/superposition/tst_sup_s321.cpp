// S321-5 in the superposition: its store rows through both slots, its
// characteristic built from the slot's copies (out of step on and off, the
// backward zone, failing steps skipped), its settings page printed by the
// superposition's job, and the user's road through the start window.
#include "../persistence/base_test.h"
#include "outils_sup.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "core/etat_impression.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relayforms/frmS321.h"
#include "relaycalc/reglages.h"
#include "superposition/emplacements.h"
#include "superposition/frmsuperposer.h"
#include "superposition/magasin.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>

using namespace sup_test;

namespace {

EtatReglages& R = reglages;

// Live S321-5 settings and network values told apart by base b; the
// Doubles kept at single precision carry digits a Single drops.
void reglageS321(double b) {
    const bool premier = b < 50;
    float* seuils[] = {&R.S321_ir1_bt, &R.S321_ir2_bt, &R.S321_ir3_bt, &R.S321_ir4_bt, &R.S321_iab1_bt,
                       &R.S321_iab2_bt, &R.S321_iab3_bt, &R.S321_iab4_bt, &R.S321_ia1_bt, &R.S321_ia2_bt,
                       &R.S321_ia3_bt, &R.S321_ia4_bt, &R.S321_iav_bt, &R.S321_iam_bt};
    for (int i = 0; i < 14; ++i) *seuils[i] = float(b + 0.1 * (i + 1));
    R.S321_a2 = float(b + 0.15);
    R.S321_z1_bt = float(b + 1.25);
    R.RAZOA_z2_ht = b + 2.1;
    R.S321_z3_bt = b + 3.1;
    R.S321_z4_bt = b + 4.1;
    R.PDS_X1_HT = b + 5.1;
    R.PDS_X2_HT = b + 6.1;
    R.PDS_X3_HT = b + 7.1;
    R.PDS_X4_HT = b + 8.1;
    R.REL100_r1_ht = b + 9.1;
    R.REL100_r2_ht = b + 10.1;
    R.REL100_r3_ht = b + 11.1;
    R.REL100_r4_ht = b + 12.1;
    R.S321_r1r6_bt = float(b + 13.5);
    R.S321_r1l6_bt = float(b + 14.5);
    R.S321_r1r5_bt = float(b + 15.5);
    R.S321_r1l5_bt = float(b + 16.5);
    R.S321_x1t6_bt = float(b + 17.5);
    R.S321_x1b6_bt = float(b + 18.5);
    R.S321_x1t5_bt = float(b + 19.5);
    R.S321_x1b5_bt = float(b + 20.5);
    R.S321_zav_bt = float(b + 21.5);
    R.S321_zam_bt = float(b + 22.5);
    R.koReglage1 = b / 100 + 0.71;
    R.koReglage2 = b / 100 + 0.63;
    R.S321_ako1 = float(b - 10.5);
    R.S321_ako2 = float(b - 11.5);
    R.PD3A_Pompage = premier;
    R.S321_coefR = b / 100 + 1.123456789;
    ecritReseau(reseauParRang(b, 0));
}

void verifieS321(double b) {
    const bool premier = b < 50;
    const float seuils[] = {R.S321_ir1_bt, R.S321_ir2_bt, R.S321_ir3_bt, R.S321_ir4_bt, R.S321_iab1_bt,
                            R.S321_iab2_bt, R.S321_iab3_bt, R.S321_iab4_bt, R.S321_ia1_bt, R.S321_ia2_bt,
                            R.S321_ia3_bt, R.S321_ia4_bt, R.S321_iav_bt, R.S321_iam_bt};
    for (int i = 0; i < 14; ++i) QCOMPARE(seuils[i], float(b + 0.1 * (i + 1)));
    QCOMPARE(R.S321_a2, float(b + 0.15));
    QCOMPARE(R.S321_z1_bt, float(b + 1.25));
    // Double -> Single: back at single precision.
    QCOMPARE(R.RAZOA_z2_ht, double(float(b + 2.1)));
    QCOMPARE(R.S321_z3_bt, double(float(b + 3.1)));
    QCOMPARE(R.S321_z4_bt, double(float(b + 4.1)));
    QVERIFY(R.S321_z4_bt != b + 4.1);
    QCOMPARE(R.PDS_X1_HT, b + 5.1);
    QCOMPARE(R.PDS_X2_HT, b + 6.1);
    QCOMPARE(R.PDS_X3_HT, b + 7.1);
    QCOMPARE(R.PDS_X4_HT, b + 8.1);
    QCOMPARE(R.REL100_r1_ht, b + 9.1);
    QCOMPARE(R.REL100_r2_ht, b + 10.1);
    QCOMPARE(R.REL100_r3_ht, b + 11.1);
    QCOMPARE(R.REL100_r4_ht, b + 12.1);
    QCOMPARE(R.S321_r1r6_bt, float(b + 13.5));
    QCOMPARE(R.S321_r1l6_bt, float(b + 14.5));
    QCOMPARE(R.S321_r1r5_bt, float(b + 15.5));
    QCOMPARE(R.S321_r1l5_bt, float(b + 16.5));
    QCOMPARE(R.S321_x1t6_bt, float(b + 17.5));
    QCOMPARE(R.S321_x1b6_bt, float(b + 18.5));
    QCOMPARE(R.S321_x1t5_bt, float(b + 19.5));
    QCOMPARE(R.S321_x1b5_bt, float(b + 20.5));
    QCOMPARE(R.S321_zav_bt, float(b + 21.5));
    QCOMPARE(R.S321_zam_bt, float(b + 22.5));
    QCOMPARE(R.koReglage1, double(float(b / 100 + 0.71)));
    QCOMPARE(R.koReglage2, double(float(b / 100 + 0.63)));
    QCOMPARE(R.S321_ako1, float(b - 10.5));
    QCOMPARE(R.S321_ako2, float(b - 11.5));
    QCOMPARE(R.PD3A_Pompage, premier);
    QCOMPARE(R.S321_coefR, b / 100 + 1.123456789);
    verifieReseau(reseauParRang(b, 0));
}

// Slot k: line at 45°, factor 0.5; Z1..Z4 10, 20, 8, 60; XG1..XG4 10, 20,
// 6, 30; RG1..RG4 4, 8, 6, 12 (RG4 in its variant); out of step on, zone 6
// (8, 6, 16, 12) and zone 5 (4, 3, 8, 6) as (R1R, R1L, X1T, X1B).
void fixtureS321(int k) {
    superpo.modeleSup[size_t(k)] = 12;
    CopiesEmplacement& c = copie(k);
    c.argLigne = degVersRad(45);
    c.S321_coefR = 0.5;
    c.S321_z1_bt = 10;
    c.RAZOA_z2_ht = 20;
    c.S321_z3_bt = 8;
    c.S321_z4_bt = 60;
    c.PDS_X1_HT = 10;
    c.PDS_X2_HT = 20;
    c.PDS_X3_HT = 6;
    c.PDS_X4_HT = 30;
    c.REL100_r1_ht = 4;
    c.REL100_r2_ht = 8;
    c.REL100_r3_ht = 6;
    c.REL100_r4_ht = 12.0;
    c.PD3A_Pompage = -1;
    c.S321_r1r6_bt = 8;
    c.S321_r1l6_bt = 6;
    c.S321_x1t6_bt = 16;
    c.S321_x1b6_bt = 12;
    c.S321_r1r5_bt = 4;
    c.S321_r1l5_bt = 3;
    c.S321_x1t5_bt = 8;
    c.S321_x1b5_bt = 6;
}

const double r2 = std::sqrt(2.0) / 2;  // cos 45° = sin 45°

// Elements 1..24 of the fixture as built (colours 12 power swing, 13
// single phase, 14 three phase, 15 zones, 16 directional).
struct Attendu {
    int couleur;
    double r1, x1, r2, x2;
};
const Attendu figureFixture[25] = {
    {},
    // Zone 6: T (8, 16), U (-6, 16), V (-6, -12), W (8, -12).
    {12, 8, 16, -6, 16},
    {12, -6, -12, -6, 16},
    {12, -6, -12, 8, -12},
    {12, 8, 16, 8, -12},
    // Zone 5: T (4, 8), U (-3, 8), V (-3, -6), W (4, -6).
    {12, 4, 8, -3, 8},
    {12, -3, -6, -3, 8},
    {12, -3, -6, 4, -6},
    {12, 4, 8, 4, -6},
    // Zone 1: ρ 2, A (12, 10), B (8, 10), feet ±(1, -1).
    {15, 12, 10, 8, 10},
    {15, -1, 1, 8, 10},
    {16, -1, 1, 1, -1},
    {15, 12, 10, 1, -1},
    // Zone 2: ρ 4, A (24, 20), B (16, 20), feet ±(2, -2).
    {15, 24, 20, 16, 20},
    {15, -2, 2, 16, 20},
    {16, -2, 2, 2, -2},
    {15, 24, 20, 2, -2},
    // Backward zone: ρ 3 at -6, A (-3, -6), B (-9, -6), feet ±(1.5, -1.5).
    {13, -3, -6, -9, -6},
    {13, -1.5, 1.5, -9, -6},
    {16, -1.5, 1.5, 1.5, -1.5},
    {13, -3, -6, 1.5, -1.5},
    // Forward zone: ρ 6 at 30, A (36, 30), B (24, 30), feet ±(3, -3).
    {13, 36, 30, 24, 30},
    {13, -3, 3, 24, 30},
    {16, -3, 3, 3, -3},
    {13, 36, 30, 3, -3},
};

void verifieFigure(const RelaisSup& a, int premier, int dernier) {
    for (int i = premier; i <= dernier; ++i) {
        const Segment& s = a.elements[size_t(i)];
        const Attendu& e = figureFixture[i];
        QVERIFY2(s.couleur == e.couleur && s.styleTrait == 0 && s.epaisseur == 1,
                 qPrintable(QString("element %1: colour %2").arg(i).arg(s.couleur)));
        segmentVaut(s, e.r1, e.x1, e.r2, e.x2);
    }
}

void arcVaut(const Cercle& a, double module, double angle, int32_t couleur) {
    QCOMPARE(a.couleur, couleur);
    QCOMPARE(int(a.styleTrait), 0);
    pointVaut(a.centre, module / 2 * std::cos(angle), module / 2 * std::sin(angle));
    pointVaut(a.debut, module * std::cos(angle), module * std::sin(angle));
    pointVaut(a.fin, module * std::cos(angle), module * std::sin(angle));
}

}  // namespace

class TestSupS321 : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() { initialise(); }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmsuperposer>();
        decharge<frmS321>();
        laisseEvenements();
    }

    // Every row through both slots: the Singles as they are, the Doubles
    // kept at single precision, RG4 in its variant, the option as -1/0,
    // the factor and the nine network values; each slot keeps its own.
    void allerRetour() {
        superpo.modeleSup = {0, 12, 12};
        reglageS321(1);
        QVERIFY(sauveEmplacement(1));
        reglageS321(100);
        QVERIFY(sauveEmplacement(2));

        const CopiesEmplacement& c1 = copie(1);
        QCOMPARE(c1.S321_z3_bt, float(4.1));
        QCOMPARE(c1.REL100_r4_ht.typeId(), QMetaType::Double);
        QCOMPARE(c1.REL100_r4_ht.toDouble(), 13.1);
        QCOMPARE(c1.PD3A_Pompage, -1.0);
        QCOMPARE(c1.koReglage1, float(0.72));
        QCOMPARE(c1.coefBoucle, 2.25);
        // Written through the store words PD3A shares.
        QCOMPARE(c1.PDS_X4_HT, 9.1);
        QCOMPARE(copie(2).PD3A_Pompage, 0.0);
        QCOMPARE(copie(2).S321_z1_bt, float(101.25));

        reglageS321(60);
        QVERIFY(restaureEmplacement(1));
        verifieS321(1);
        QVERIFY(restaureEmplacement(2));
        verifieS321(100);

        // A Double beyond a Single's range leaves its copy; the other rows
        // are saved.
        reglageS321(5);
        R.S321_z4_bt = 1e300;
        QVERIFY(sauveEmplacement(1));
        QCOMPARE(c1.S321_z4_bt, float(5.1));
        QCOMPARE(c1.S321_z3_bt, float(8.1));
    }

    // The earth factors KO1M and KOM are the relay's: the line's earth
    // factor computed for the slot is kept apart and comes back from
    // neither.
    void facteursTerre() {
        superpo.modeleSup = {0, 12, 12};
        ligneSimple();
        reglageS321(1);
        reseau.typeLigne = 0;
        calculeImpedanceLigne(1);
        QVERIFY(sauveEmplacement(1));
        QCOMPARE(copie(1).koLigne, 0.7);
        QCOMPARE(copie(1).koReglage1, float(0.72));
        QCOMPARE(copie(1).koReglage2, float(0.64));
        R.koReglage1 = R.koReglage2 = 9;
        QVERIFY(restaureEmplacement(1));
        QCOMPARE(R.koReglage1, double(float(0.72)));
        QCOMPARE(R.koReglage2, double(float(0.64)));
    }

    // The whole figure of one fixture, out of step on, placed as built:
    // the circles through the origin (the backward one behind it), the two
    // rectangles, the four quadrilaterals; the extents take every entry and
    // the whole circles.
    void figure() {
        fixtureS321(1);
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        const RelaisSup& a = relaisSup(1);
        const double phi = degVersRad(45);
        arcVaut(a.arcs[1], 10, phi, 15);
        arcVaut(a.arcs[2], 20, phi, 15);
        arcVaut(a.arcs[3], 8, phi + PI, 14);
        arcVaut(a.arcs[4], 60, phi, 14);
        QCOMPARE(a.arcs[5].couleur, 0);
        verifieFigure(a, 1, 24);
        QCOMPARE(a.elements[25].couleur, 0);
        // R from the backward zone's left end (-9); the forward circle (centre
        // 30∠45°, radius 30) beyond every element on the right and on top.
        approche(a.rMin, -9);
        approche(a.rMax, 30 * r2 + 30);
        approche(a.xMax, 30 * r2 + 30);
        approche(a.xMin, -12);
    }

    // Out of step off (or a stored value other than -1): eight zero entries
    // at the placed origin, still measured.
    void pompage_data() {
        QTest::addColumn<double>("option");
        QTest::newRow("off") << 0.0;
        QTest::newRow("1 is not -1") << 1.0;
    }
    void pompage() {
        QFETCH(double, option);
        fixtureS321(2);
        copie(2).PD3A_Pompage = option;
        copie(2).S321_z3_bt = 2;
        copie(2).S321_z4_bt = 2;
        copie(1).rLigne = 3;
        copie(1).xLigne = -70;
        superpo.positionSup = {0, 1, 3};
        construit(2);
        const RelaisSup& b = relaisSup(2);
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(b.elements[size_t(i)].couleur, 12);
            segmentVaut(b.elements[size_t(i)], 3, -70, 3, -70);
        }
        // Lowest point: the backward zone's reach line at -6 - 70, the
        // rectangles gone; highest: the forward reach line at 30 - 70.
        approche(b.xMin, -76);
        approche(b.xMax, -40);
        approche(b.rMin, 3 - 9);
    }

    // Each position on one point, zone 1's A (12, 10); relay 1's line (3, 70).
    void positions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        QTest::newRow("1: as built") << 1 << 12.0 << 10.0;
        QTest::newRow("2: reflected, then moved") << 2 << -9.0 << 60.0;
        QTest::newRow("3: moved") << 3 << 15.0 << 80.0;
        QTest::newRow("4: reflected") << 4 << -12.0 << -10.0;
    }
    void positions() {
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, x);
        fixtureS321(2);
        copie(1).rLigne = 3;
        copie(1).xLigne = 70;
        superpo.positionSup = {0, 1, int16_t(position)};
        construit(2);
        pointVaut(relaisSup(2).elements[9].origine, r, x);
    }

    // The quadrilaterals at the edges of their data: a factor of 0 folds
    // each zone onto the segment from the origin to its reach point; a
    // purely reactive line stands them upright.
    void quadrilateres_data() {
        QTest::addColumn<double>("facteur");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QList<double>>("zone4");  // A, B, D1, D2
        QTest::newRow("factor 0") << 0.0 << 45.0 << QList<double>{30, 30, 30, 30, 0, 0, 0, 0};
        QTest::newRow("line at 90°") << 0.5 << 90.0 << QList<double>{6, 30, -6, 30, -6, 0, 6, 0};
    }
    void quadrilateres() {
        QFETCH(double, facteur);
        QFETCH(double, angle);
        QFETCH(QList<double>, zone4);
        fixtureS321(1);
        copie(1).S321_coefR = facteur;
        copie(1).argLigne = degVersRad(angle);
        construit(1);
        const RelaisSup& a = relaisSup(1);
        segmentVaut(a.elements[21], zone4[0], zone4[1], zone4[2], zone4[3]);
        segmentVaut(a.elements[22], zone4[4], zone4[5], zone4[2], zone4[3]);
        segmentVaut(a.elements[23], zone4[4], zone4[5], zone4[6], zone4[7]);
        segmentVaut(a.elements[24], zone4[0], zone4[1], zone4[6], zone4[7]);
    }

    // A failing step is skipped, the build goes on and the tail is done;
    // nothing is recorded. A line angle of 0 fails every reach-line end,
    // which stays at 0; a zone whose resistance overflows keeps the points
    // of the zone before.
    void echecs_data() {
        QTest::addColumn<QString>("cas");
        QTest::newRow("line angle 0") << "angle";
        QTest::newRow("zone 2 resistance overflows") << "zone";
    }
    void echecs() {
        QFETCH(QString, cas);
        fixtureS321(1);
        copie(2).rLigne = 3;
        copie(2).xLigne = 70;
        superpo.positionSup = {0, 3, 1};
        construit(1);
        const RelaisSup& a = relaisSup(1);
        const double rMaxAvant = a.rMax;
        if (cas == "angle") copie(1).argLigne = 0;
        if (cas == "zone") {
            copie(1).S321_coefR = 2;
            copie(1).REL100_r2_ht = 1e308;
        }
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        if (cas == "angle") {
            // Every side of the four zones on the placed origin; the circles
            // along the R axis, placed and measured.
            for (int i = 9; i <= 24; ++i) {
                QVERIFY(a.elements[size_t(i)].couleur != 0);
                segmentVaut(a.elements[size_t(i)], 3, 70, 3, 70);
            }
            pointVaut(a.arcs[4].debut, 63, 70);
            approche(a.rMax, 63);
            approche(a.xMax, 70 + 30);
            QVERIFY(a.rMax != rMaxAvant);
        } else {
            for (int i = 13; i <= 16; ++i) {
                const Segment& s = a.elements[size_t(i)];
                const Segment& t = a.elements[size_t(i - 4)];
                segmentVaut(s, t.origine.re, t.origine.im, t.extremite.re, t.extremite.im);
            }
            // The zones after it as built (ρ 12 and 24), moved by relay 2's
            // line; the rightmost point is now zone 4's reach end.
            segmentVaut(a.elements[17], 9, 64, -15, 64);
            approche(a.rMax, 3 + 24 + 30);
        }
    }

    // Each relay is drawn from its own slot, whatever the live line angle,
    // factor and out-of-step option hold: here those of relay 1, restored
    // last, with another line angle and the option on.
    void emplacementPropre() {
        fixtureS321(1);
        fixtureS321(2);
        CopiesEmplacement& c1 = copie(1);
        c1.argLigne = degVersRad(70);
        c1.S321_coefR = 3;
        copie(2).PD3A_Pompage = 0;
        restaureEmplacement(1);
        reseau.argLigne = c1.argLigne;
        QVERIFY(R.PD3A_Pompage);
        QCOMPARE(R.S321_coefR, 3.0);
        construit(2);
        const RelaisSup& b = relaisSup(2);
        for (int i = 1; i <= 8; ++i) segmentVaut(b.elements[size_t(i)], 0, 0, 0, 0);
        verifieFigure(b, 9, 24);
        arcVaut(b.arcs[1], 10, degVersRad(45), 15);
        // Relay 1 from its own: out of step on, its line at 70°.
        construit(1);
        verifieFigure(relaisSup(1), 1, 8);
        arcVaut(relaisSup(1).arcs[1], 10, degVersRad(70), 15);
    }

    // Both pages through the print job: inline rows (code, secondary,
    // primary), the out-of-step section only with the option on, relay 2's
    // own labels and heading, each from its own slot.
    void pages_data() {
        QTest::addColumn<bool>("pompage1");
        QTest::newRow("out of step on relay 1") << true;
        QTest::newRow("out of step on relay 2") << false;
    }
    void pages() {
        QFETCH(bool, pompage1);
        const QString fichier = preparePage(pdf);
        identites("S321-5", 12);
        for (int k = 1; k <= 2; ++k) {
            fixtureS321(k);
            CopiesEmplacement& c = copie(k);
            c.rapportImpedance = k == 1 ? 2 : 4;
            c.S321_z1_bt = 12.5f;
            c.PDS_X3_HT = 0;
            c.REL100_r3_ht = -3;
            c.S321_x1b5_bt = 7;
            c.PD3A_Pompage = (k == 1) == pompage1 ? -1 : 0;
        }
        imprimeSuperpose();
        const QStringList lues = pagesDuPdf(fichier);
        QCOMPARE(lues.size(), 1);
        const QString& p = lues[0];
        QCOMPARE(p.count("protective relay S 321-5"), 2);
        QCOMPARE(p.count("phase to phase loop setting"), 2);
        QCOMPARE(p.count("phase to earth loop setting"), 2);
        // Relay 1, ratio 2.
        QCOMPARE(rangee(p, "impedance zone 1"), QStringLiteral("Z1MG 6,25 12,50"));
        QCOMPARE(rangee(p, "impedance zone 2"), QStringLiteral("Z2MG 10 20"));
        QCOMPARE(rangee(p, "backward zone setting"), QStringLiteral("Z3MG 4 8"));
        QCOMPARE(rangee(p, "forward zone setting"), QStringLiteral("Z4MG 30 60"));
        QCOMPARE(rangee(p, "backward reactance setting"), QStringLiteral("XG3 0 0"));
        QCOMPARE(rangee(p, "forward reactance"), QStringLiteral("XG4 15 30"));
        QCOMPARE(rangee(p, "backward resistance"), QStringLiteral("RG3 -1,50 -3"));
        QCOMPARE(rangee(p, "forward resistance"), QStringLiteral("RG4 6 12"));
        // Relay 2, ratio 4, its own labels.
        QCOMPARE(rangee(p, "impedance zone 2", 1), QStringLiteral("Z2MG 5 20"));
        QCOMPARE(rangee(p, "backward zone reactance"), QStringLiteral("XG3 0 0"));
        QCOMPARE(rangee(p, "forward zone reactance"), QStringLiteral("XG4 7,50 30"));
        QCOMPARE(p.count("backward reactance setting"), 1);
        QCOMPARE(rangee(p, "resistance zone 1", 1), QStringLiteral("RG1 1 4"));

        // The out-of-step section of the relay whose option is on, its
        // heading as that relay's page words it.
        const QString titre1 = QStringLiteral("setting of the anti out of step characteristic");
        const QString titre2 = QStringLiteral("out of step characteristic setting");
        QCOMPARE(p.count(titre1), pompage1 ? 1 : 0);
        QCOMPARE(p.count(titre2), pompage1 ? 0 : 1);
        QCOMPARE(p.count("backward resistance zone 6"), 1);
        const double rapport = pompage1 ? 2 : 4;
        QCOMPARE(rangee(p, "backward reactance zone 5"),
                 QStringLiteral("X1B5 %1 7").arg(QLocale().toString(7 / rapport, 'f', 2)));
        QCOMPARE(rangee(p, "backward resistance zone 6"), QStringLiteral("R1L6 %1 6").arg(pompage1 ? "3" : "1,50"));
        // The section follows the relay's own rows.
        const int section = p.indexOf(pompage1 ? titre1 : titre2);
        QVERIFY(section > p.indexOf("impedance zone 1", pompage1 ? 0 : p.indexOf("Settings of substation A2:")));
        if (pompage1) QVERIFY(section < p.indexOf("Settings of substation A2:"));
        // After the job the live settings are relay 2's.
        QCOMPARE(R.PD3A_Pompage, !pompage1);
        QCOMPARE(reseau.rapportImpedance, 4.0);
    }

    // A ratio of 0 ends relay 1's page at its first value: its label and
    // code only; relay 2's page prints whole.
    void rapportNul() {
        const QString fichier = preparePage(pdf);
        fixtureS321(1);
        copie(1).rapportImpedance = 0;
        fixtureS321(2);
        copie(2).rapportImpedance = 2;
        imprimeSuperpose();
        const QString p = pagesDuPdf(fichier).value(0);
        QCOMPARE(p.count("protective relay S 321-5"), 2);
        QCOMPARE(p.count("impedance zone 1"), 2);
        QCOMPARE(p.count("Z1MG"), 2);
        QCOMPARE(p.count("impedance zone 2"), 1);
        QCOMPARE(p.count("Settings of substation A2:"), 1);
        QCOMPARE(rangee(p, "impedance zone 1", 1), QStringLiteral("Z1MG 5 10"));
        QCOMPARE(rangee(p, "backward resistance zone 6"), QStringLiteral("R1L6 3 6"));
    }

    // The road: the start window's superposition box, an S321-5 setting as
    // relay 1 and an S321-5 or a PDS as relay 2, drawn, relay 1 edited, both
    // saved, printed.
    void parcours_data() { routesAvecPDS("S321-5", 12); }
    void parcours() {
        QFETCH(int, modele2);
        BaseTest base;
        ligne225kV();
        reseau.coefReportMono = 1;
        reseau.coefBoucle = 1;
        // The S321-5 setting computed earlier in the run (primary ohms).
        EtatReglages& g = reglages;
        g.S321_z1_bt = 16;
        g.RAZOA_z2_ht = 24;
        g.S321_z3_bt = 10;
        g.S321_z4_bt = 40;
        g.PDS_X1_HT = 16;
        g.PDS_X2_HT = 24;
        g.PDS_X3_HT = 10;
        g.PDS_X4_HT = 40;
        g.REL100_r1_ht = g.REL100_r2_ht = g.REL100_r3_ht = g.REL100_r4_ht = 20;
        g.S321_coefR = 0.8;
        g.PD3A_Pompage = true;
        g.S321_r1r6_bt = 60;
        g.S321_r1l6_bt = 60;
        g.S321_x1t6_bt = 80;
        g.S321_x1b6_bt = 80;
        g.S321_r1r5_bt = 50;
        g.S321_r1l5_bt = 50;
        g.S321_x1t5_bt = 70;
        g.S321_x1b5_bt = 70;
        g.koReglage1 = g.koReglage2 = 0.7;
        // The PDS one.
        g.PD3A_Rd_HT = 24;
        g.PDS_delta = 6;
        g.PD3A_teta = 75;
        g.PDS_kRd = 1.2;
        const QString fichier = pdf.suivant();

        ScriptModal::ajoute(demandeSuperposition);
        GuichetSuperposition guichet;
        guichet.modeles = {12, 12, modele2};
        guichet.actions["frmS321"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtz1_bt"), "6,5");
            clique(d, "Command1");
        };
        guichet.superpose([&](frmsuperposer* f) {
            // Relay 1 built and drawn: its zone-1 circle, its 24 entries.
            const double phi = copie(1).argLigne;
            arcVaut(relaisSup(1).arcs[1], 16, phi, options.couleurZones);
            QCOMPARE(relaisSup(1).elements[24].couleur, options.couleurMonophase);
            QVERIFY(trace.nbSegments >= 24);
            QVERIFY(trace.nbCercles >= 4);

            // Relay 1 edited: Z1MG 6.5 secondary, its circle rebuilt; relay
            // 2's slot as it was.
            f->cmdregposte1->click();
            const double z1 = double(float(6.5 * 2.2));
            QCOMPARE(copie(1).S321_z1_bt, float(z1));
            if (modele2 == 12) QCOMPARE(copie(2).S321_z1_bt, 16.0f);
            arcVaut(relaisSup(1).arcs[1], z1, phi, options.couleurZones);
        });
        guichet.ajoute();
        Main();
        QVERIFY(guichet.vu);
        QCOMPARE(guichet.vues.count("frmS321"), 1);
        QCOMPARE(base.compte("Vorteline"), 2);
        // Relay 1's Z1MG as edited among the saved values (the 16th value).
        bool trouve = false;
        for (const QVariantList& l : base.lignes(R"(SELECT "Valeur" FROM "TR" WHERE "id_pos" = 15)"))
            trouve = trouve || std::fabs(l[0].toDouble() - 6.5 * 2.2) < 1e-4;
        QVERIFY(trouve);

        const QString texte = texteDuPdf(fichier);
        QVERIFY(texte.contains("Settings of substation A2:"));
        QCOMPARE(texte.count("protective relay S 321-5"), modele2 == 12 ? 2 : 1);
        QCOMPARE(texte.count("protective relay PDS"), modele2 == 4 ? 1 : 0);
        QVERIFY(texte.contains("setting of the anti out of step characteristic"));
    }
};

QTEST_MAIN(TestSupS321)
#include "tst_sup_s321.moc"
