// Superposition builders and drawing: the frame's dispatch, placement and
// extents, the PDS builder on a worked figure, and the drawing rows.
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_sup.h"
#include "outils_test.h"
#include "persistence/fichier_ini.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/trace.h"
#include "relaycalc/reglages.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/dessin_sup.h"
#include "superposition/etat_superposition.h"

#include <QTest>
#include <cmath>

namespace {

// Builds a point from its rectangular parts, since cplxRect fills a Complexe passed to it and
// gives nothing to write inline in a test row.
Complexe z(double r, double x) {
    Complexe c;
    cplxRect(c, r, x);
    return c;
}

// Tolerance is 1e-4, looser than the 1e-9 of sup_test::proche, because the expected figures are
// written out to six or seven decimals. QVERIFY2 returns from this helper only, so after a failed
// check the calling test goes on to its next line.
void proche(double obtenu, double attendu) {
    QVERIFY2(std::fabs(obtenu - attendu) < 1e-4, qPrintable(QString("%1 au lieu de %2").arg(obtenu).arg(attendu)));
}

// Checks the two axes in turn; a wrong r does not keep x from being checked too.
void procheZ(const Complexe& c, double r, double x) {
    proche(c.re, r);
    proche(c.im, x);
}

// The PDS fixture in slot k: Rd 20, X1 10, X2 20, X3 30, X4 5, θ 75,
// ratio 2, δ 6, line angle 75°, transfer factor 1.5, loop factor 1,
// kRd 1.1279230.
void fixturePDS(int k) {
    // Model 4 selects the PDS builder. The slot's own copies are filled, so the two relays can
    // hold different values at the same time, and a test may change one of them after this call
    // and build again.
    superpo.modeleSup[size_t(k)] = 4;
    CopiesEmplacement& c = copie(k);
    c.PDS_Rd_HT = 20;
    c.PDS_X1_HT = 10;
    c.PDS_X2_HT = 20;
    c.PDS_X3_HT = 30;
    c.PDS_X4_HT = 5;
    c.PD3A_teta = 75;
    c.rapportImpedance = 2;
    c.PDS_delta = 6;
    // The line angle is stored in radians, while PD3A_teta just above stays in degrees.
    c.argLigne = degVersRad(75);
    c.coefReportMono = 1.5;
    c.coefBoucle = 1;
    c.PDS_kRd = 1.1279230;
}

}  // namespace

// The tests work on the shared superpo and trace states, which init resets before each row. The
// builder tests fill a slot with fixturePDS, set positionSup, build, then read relaisSup. The
// placement and drawing tests fill the element and arc tables by hand, so that they depend on no
// builder. Element, arc and relay indices start at 1, and entry 0 of positionSup is only a filler.
class TestConstructeursSup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Relays are left unplaced here, so a test that depends on placement has to set positionSup
    // itself before it builds or places anything.
    void init() { sup_test::initialise(false); }

    void placement_data() {
        QTest::addColumn<int>("relais");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        // Relay 1's line (2, 10), relay 2's (5, 7); the point (1, 1).
        QTest::newRow("1: as built") << 2 << 1 << 1.0 << 1.0;
        // Code 4 changes the sign of both parts and needs no line.
        QTest::newRow("4: reflected") << 2 << 4 << -1.0 << -1.0;
        QTest::newRow("3: moved by relay 1's line") << 2 << 3 << 3.0 << 11.0;
        QTest::newRow("2: reflected, then moved") << 2 << 2 << 1.0 << 9.0;
        QTest::newRow("3 of relay 1: moved by relay 2's line") << 1 << 3 << 6.0 << 8.0;
        QTest::newRow("0: left as built") << 2 << 0 << 1.0 << 1.0;
        QTest::newRow("5: left as built") << 2 << 5 << 1.0 << 1.0;
    }
    // The line that moves a relay is always the other relay's: with code 3, relay 2's point
    // becomes (1, 1) + (2, 10) = (3, 11), and relay 1's becomes (1, 1) + (5, 7) = (6, 8). Code 2
    // subtracts instead: (2, 10) - (1, 1) = (1, 9).
    void placement() {
        QFETCH(int, relais);
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, x);
        copie(1).rLigne = 2;
        copie(1).xLigne = 10;
        copie(2).rLigne = 5;
        copie(2).xLigne = 7;
        superpo.positionSup[size_t(relais)] = int16_t(position);
        RelaisSup& t = relaisSup(relais);
        remplitSegment(t.elements[1], z(1, 1), z(1, 1), 15, 0, 1);
        remplitCercle(t.arcs[1], z(1, 1), z(1, 1), z(1, 1), 15, 0, 1);
        // The arguments after the relay are the number of elements, the number of arcs to move and
        // the number of arcs to measure. The tables are changed in place, so a second call would
        // move the same entries again.
        placeEtMesure(relais, 1, 1, 1);
        procheZ(t.elements[1].origine, r, x);
        procheZ(t.elements[1].extremite, r, x);
        procheZ(t.arcs[1].centre, r, x);
        procheZ(t.arcs[1].fin, r, x);
        // Every element on one point: the extents are that point.
        proche(t.rMin, r);
        proche(t.rMax, r);
        proche(t.xMax, x);
        proche(t.xMin, x);
    }

    // Extents are taken after placement. With code 2 and relay 1's line (1, 10), the point (-50,
    // 3) goes to (51, 7), which gives rMax, and (3, 4) goes to (-2, 6), which gives rMin.
    void etendues() {
        copie(1).rLigne = 1;
        copie(1).xLigne = 10;
        superpo.positionSup[2] = 2;
        RelaisSup& t = relaisSup(2);
        // Element 1 far from the rest still counts; 3+4j placed at -2+6j.
        remplitSegment(t.elements[1], z(-50, 3), z(-50, 3), 15, 0, 1);
        remplitSegment(t.elements[2], z(3, 4), z(3, 4), 15, 0, 1);
        placeEtMesure(2, 2, 0, 0);
        procheZ(t.elements[2].origine, -2, 6);
        proche(t.rMax, 51);
        proche(t.rMin, -2);

        // A quarter arc widens the extents by its whole circle.
        superpo.positionSup[1] = 1;
        RelaisSup& u = relaisSup(1);
        remplitSegment(u.elements[1], z(5, 5), z(5, 5), 15, 0, 1);
        // The radius is the distance from (5, 5) to (8, 9), that is 5, so the whole circle spans 0
        // to 10 on both axes, although the arc itself covers only part of it.
        remplitCercle(u.arcs[1], z(5, 5), z(8, 9), z(1, 8), 15, 0, 1);
        placeEtMesure(1, 1, 1, 1);
        proche(u.rMin, 0);
        proche(u.rMax, 10);
        proche(u.xMin, 0);
        proche(u.xMax, 10);
        // Arcs beyond M' are moved but not measured.
        remplitSegment(u.elements[1], z(5, 5), z(5, 5), 15, 0, 1);
        // With no arc to measure, only the segment at (5, 5) counts, and rMax drops from 10 to 5.
        placeEtMesure(1, 1, 1, 0);
        proche(u.rMax, 5);
    }

    void aiguillage_data() {
        QTest::addColumn<int>("emplacement");
        QTest::addColumn<int>("construit");
        QTest::newRow("slot 1") << 1 << 1;
        QTest::newRow("slot 2") << 2 << 2;
        QTest::newRow("any other slot is 2") << 7 << 2;
    }
    // Both slots hold a valid PDS, so either could be built. Element 25, the directional line,
    // tells which table was written: the other one must still have the colour 0 that init left.
    void aiguillage() {
        QFETCH(int, emplacement);
        QFETCH(int, construit);
        fixturePDS(1);
        fixturePDS(2);
        superpo.positionSup = {0, 1, 1};
        superpo.emplacementCourant = int16_t(emplacement);
        construitCaracteristique();
        QVERIFY(relaisSup(construit).elements[25].couleur == options.couleurDirectionnel);
        QCOMPARE(relaisSup(3 - construit).elements[25].couleur, 0);
    }

    // With model 0 a build must leave the previous figure and extents alone. X3 is raised to 300
    // so that a rebuild could not go unnoticed: the far end of element 9 would rise from x = 30 to
    // x = 300.
    void sansModele() {
        fixturePDS(2);
        superpo.positionSup = {0, 1, 1};
        sup_test::construit(2);
        const double rMax = relaisSup(2).rMax;
        // A copy, not a reference, because the table it comes from goes through another build
        // before the comparison.
        const Segment avant = relaisSup(2).elements[9];
        superpo.modeleSup[2] = 0;
        copie(2).PDS_X3_HT = 300;
        sup_test::construit(2);
        QCOMPARE(relaisSup(2).rMax, rMax);
        QCOMPARE(relaisSup(2).elements[9].extremite.im, avant.extremite.im);
    }

    // Each side passes through (w, 0) and slants at θ, so its r at height x is w + x / tan 75°.
    // The three-phase width is Rd / ratio = 20 / 2 = 10, which gives 10 - 1.339746 = 8.660254 at x
    // = -5 and 10 + 8.038476 = 18.038476 at x = 30. The reactances are used as they are, without
    // the ratio.
    void figurePDS() {
        fixturePDS(1);
        fixturePDS(2);
        superpo.positionSup = {0, 1, 1};
        sup_test::construit(1);
        sup_test::construit(2);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        const RelaisSup& a = relaisSup(1);
        // Directional line: K = 1.5 × 20 / 1 + 2 × 6 = 42 for relay 1,
        // K = kRd × 20 / 2 + 12 for relay 2.
        procheZ(a.elements[25].origine, 39.186533, -10.5);
        // The ends lie at ±K sin φ (sin φ, -cos φ), φ being the line angle: at 75° the factors are
        // 0.9330127 and 0.25, hence 42 × 0.9330127 = 39.186533 and 42 × 0.25 = 10.5.
        procheZ(a.elements[25].extremite, -39.186533, 10.5);
        procheZ(relaisSup(2).elements[25].origine, 23.279230 * 0.9330127, -23.279230 * 0.25);
        // Three-phase, power swing, single phase: right sides.
        procheZ(a.elements[9].origine, 8.660254, -5);
        procheZ(a.elements[9].extremite, 18.038476, 30);
        // Power swing widens the three-phase figure by ratio × δ = 2 × 6 = 12, so 8.660254 becomes
        // 20.660254.
        procheZ(a.elements[13].origine, 20.660254, -5);
        // The single-phase width is kRd × 10 = 11.279230. Its power swing side on the next line
        // takes kRd on the widened figure, 1.1279230 × (10 + 12) = 24.814306. Both lose 1.339746
        // at x = -5.
        procheZ(a.elements[17].origine, 11.279230 - 1.339746, -5);
        procheZ(a.elements[21].origine, 24.814306 - 1.339746, -5);
        // Zone 1 at the single-phase width; the backward limit.
        procheZ(a.elements[1].origine, 13.958722, 10);
        // The left side has the same slant as the right one: -11.279230 + 10 / tan 75° =
        // -11.279230 + 2.679492 = -8.599738.
        procheZ(a.elements[1].extremite, -8.599738, 10);
        procheZ(a.elements[4].origine, 9.939484, -5);
        // Classes by colour.
        QCOMPARE(a.elements[12].couleur, options.couleurTriphase);
        QCOMPARE(a.elements[16].couleur, options.couleurAntipompage);
        QCOMPARE(a.elements[24].couleur, options.couleurMonophase);
        QCOMPARE(a.elements[3].couleur, options.couleurZones);
        // Unwritten entries are zero entries.
        for (int i = 5; i <= 8; ++i) {
            QCOMPARE(a.elements[size_t(i)].couleur, 0);
            procheZ(a.elements[size_t(i)].origine, 0, 0);
        }
        // The directional line sets rMax and xMin here, while X3 sets xMax.
        proche(a.rMax, 39.186533);
        proche(a.xMax, 30);
        proche(a.xMin, -10.5);
    }

    void casLimitesPDS() {
        fixturePDS(1);
        superpo.positionSup = {0, 1, 1};
        // δ = 0: the power swing lies on the three-phase figure; kRd = 1:
        // the single phase on it too.
        copie(1).PDS_delta = 0;
        copie(1).PDS_kRd = 1;
        sup_test::construit(1);
        // A reference to the live table, so the checks after the second build below read the new
        // figure.
        const RelaisSup& a = relaisSup(1);
        for (int i = 0; i < 4; ++i) {
            procheZ(a.elements[size_t(13 + i)].origine, a.elements[size_t(9 + i)].origine.re,
                    a.elements[size_t(9 + i)].origine.im);
            // Elements 17 to 20 are compared by their far ends and 13 to 16 by their near ends,
            // each with the three-phase side of the same rank.
            procheZ(a.elements[size_t(17 + i)].extremite, a.elements[size_t(9 + i)].extremite.re,
                    a.elements[size_t(9 + i)].extremite.im);
        }
        // Line angle 0: the directional line collapses to the origin.
        copie(1).argLigne = 0;
        sup_test::construit(1);
        procheZ(a.elements[25].origine, 0, 0);
        procheZ(a.elements[25].extremite, 0, 0);
    }

    void echecsPDS_data() {
        QTest::addColumn<int>("relais");
        QTest::addColumn<bool>("boucleNulle");
        QTest::addColumn<bool>("element25");
        QTest::newRow("relay 1, loop factor 0: nothing written") << 1 << true << false;
        QTest::newRow("relay 2 does not divide by it") << 2 << true << true;
        QTest::newRow("theta 0 stops after the directional line") << 1 << false << true;
    }
    // A good build comes first to leave known extents. Then one divisor is set to zero, and X3 is
    // raised to 500 so that extents measured again would differ. θ = 0 breaks the slant x / tan θ
    // of the sides but not the directional line, which depends on the line angle.
    void echecsPDS() {
        QFETCH(int, relais);
        QFETCH(bool, boucleNulle);
        QFETCH(bool, element25);
        fixturePDS(relais);
        superpo.positionSup = {0, 1, 1};
        sup_test::construit(relais);
        const double rMax = relaisSup(relais).rMax;
        if (boucleNulle)
            copie(relais).coefBoucle = 0;
        else
            copie(relais).PD3A_teta = 0;
        copie(relais).PDS_X3_HT = 500;
        // Cleared so that a number found afterwards can only come from the second build.
        superpo.numeroErreurSup = 0;
        sup_test::construit(relais);
        const RelaisSup& a = relaisSup(relais);
        QCOMPARE(a.elements[25].couleur == options.couleurDirectionnel, element25);
        // Relay 2 takes its K from kRd and the ratio, so a zero loop factor does it no harm: the
        // build succeeds, and the failure checks below do not apply.
        if (relais == 2 && boucleNulle) {
            QCOMPARE(superpo.numeroErreurSup, int16_t(0));
            return;
        }
        QVERIFY(superpo.numeroErreurSup != 0);
        // Colour 0 shows that the tables were cleared before the failure, since the first build
        // had coloured this side.
        QCOMPARE(a.elements[9].couleur, 0);
        // The failed build kept the extents of the one before.
        QCOMPARE(a.rMax, rMax);
    }

    // Every build starts from cleared tables: repeated builds placed with a
    // move give the same figure.
    void sansDerive() {
        fixturePDS(1);
        fixturePDS(2);
        copie(1).rLigne = 4;
        copie(1).xLigne = 20;
        superpo.positionSup = {0, 1, 2};
        sup_test::construit(2);
        // Copies the whole relay state; a reference would follow the later builds and compare the
        // figure with itself.
        const RelaisSup premier = relaisSup(2);
        sup_test::construit(2);
        sup_test::construit(2);
        procheZ(relaisSup(2).elements[9].origine, premier.elements[9].origine.re, premier.elements[9].origine.im);
        proche(relaisSup(2).rMin, premier.rMin);
        // Zero entries are placed with the rest: at relay 1's line end.
        procheZ(relaisSup(2).elements[6].origine, 4, 20);
    }

    void dessinPDS() {
        fixturePDS(1);
        fixturePDS(2);
        superpo.positionSup = {0, 1, 1};
        sup_test::construit(1);
        sup_test::construit(2);
        traceCaracteristiques();
        // Each relay in its colour; the four zero entries are of no class.
        QCOMPARE(sup_test::segmentsDeCouleur(101), 21);
        QCOMPARE(sup_test::segmentsDeCouleur(102), 21);
        // Kind 3 off for relay 1 hides its eight single-phase sides only.
        videListes();
        // Elements 17 to 24 are single phase, so 21 - 8 = 13 remain. The lists are emptied before
        // each new drawing because the counts would otherwise add up.
        superpo.relais[1].affiche[3] = false;
        traceCaracteristiques();
        QCOMPARE(sup_test::segmentsDeCouleur(101), 13);
        QCOMPARE(sup_test::segmentsDeCouleur(102), 21);
        // Every switch off: nothing of relay 1.
        videListes();
        superpo.relais[1].affiche.fill(false);
        traceCaracteristiques();
        QCOMPARE(sup_test::segmentsDeCouleur(101), 0);
        // The first drawn segment is now relay 2's, so relay 1 left nothing ahead of it.
        QCOMPARE(trace.listeSegments[1].couleur, 102);
    }

    void rangsDessin_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("couleurElement");
        QTest::addColumn<bool>("actif");
        QTest::addColumn<int>("attendus");
        // Element 1 of a synthetic table, of the given class colour.
        QTest::newRow("PDS draws the line-image colour") << 4 << 11 << false << 1;
        QTest::newRow("PD3A never does") << 3 << 11 << false << 0;
        QTest::newRow("S321 never does") << 12 << 11 << false << 0;
        QTest::newRow("SA511 skips entries not in use") << 1 << 15 << false << 0;
        QTest::newRow("SA511 draws those in use") << 1 << 15 << true << 1;
        QTest::newRow("SA511 never draws single phase") << 1 << 13 << true << 0;
        QTest::newRow("a colour of no class") << 4 << 99 << false << 0;
        QTest::newRow("model 0 draws nothing") << 0 << 15 << false << 0;
    }
    // The class colours come from sup_test::couleurs: 11 line image, 13 single phase, 15 zones.
    // Whether element 1 is drawn depends on the model as well as on its colour, and the in-use
    // flag matters for SA511 but not for PDS, which draws with the flag off.
    void rangsDessin() {
        QFETCH(int, modele);
        QFETCH(int, couleurElement);
        QFETCH(bool, actif);
        QFETCH(int, attendus);
        superpo.modeleSup[1] = int16_t(modele);
        RelaisSup& r = relaisSup(1);
        remplitSegment(r.elements[1], z(1, 1), z(2, 2), couleurElement, 0, 1);
        r.actifs[1] = actif;
        // Colour 999 belongs to no class, so element 1 is the only one that can be counted.
        for (int i = 2; i <= 55; ++i) r.elements[size_t(i)].couleur = 999;
        traceRelaisSup(1);
        QCOMPARE(sup_test::segmentsDeCouleur(101), attendus);
    }

    // The circular and lens choices are the relay's stored ones.
    void choixArcs_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<double>("cercle");
        QTest::addColumn<double>("lentille");
        QTest::addColumn<int>("arcs");
        // Seven arcs are drawn under either RAZOA choice; the circle adds 2 and the lens 6. A
        // choice is stored as -1 when on and 0 when off.
        QTest::newRow("RAZOA circle") << 8 << -1.0 << 0.0 << 2 + 7;
        QTest::newRow("RAZOA lens") << 8 << 0.0 << -1.0 << 6 + 7;
        QTest::newRow("RXAP circle") << 11 << -1.0 << 0.0 << 2;
        QTest::newRow("RXAP ellipse") << 11 << 0.0 << 0.0 << 4;
        QTest::newRow("PXLC, all four") << 5 << 0.0 << 0.0 << 4;
    }
    void choixArcs() {
        QFETCH(int, modele);
        QFETCH(double, cercle);
        QFETCH(double, lentille);
        QFETCH(int, arcs);
        superpo.modeleSup[2] = int16_t(modele);
        copie(2).RAZOA_mrc = cercle;
        copie(2).RAZOA_mrl = lentille;
        // The live choice says the opposite: it is not read.
        RelaisSup& r = relaisSup(2);
        // All 55 arcs get the three-phase colour, so the count shows which ones the model's
        // drawing picks, not which ones were filled.
        for (int j = 1; j <= 55; ++j) remplitCercle(r.arcs[size_t(j)], z(0, 0), z(1, 0), z(1, 0), 14, 0, 1);
        traceRelaisSup(2);
        QCOMPARE(trace.nbCercles, arcs);
    }

    // Model 10 draws as many entries as the relay's own counts say: all 55 are filled and
    // drawable, yet 3 segments and 2 arcs come out.
    void compteREZ1() {
        superpo.modeleSup[1] = 10;
        RelaisSup& r = relaisSup(1);
        for (int i = 1; i <= 55; ++i) {
            remplitSegment(r.elements[size_t(i)], z(0, 0), z(1, 1), 15, 0, 1);
            remplitCercle(r.arcs[size_t(i)], z(0, 0), z(1, 0), z(1, 0), 15, 0, 1);
        }
        r.nombreElements = 3;
        r.nombreArcs = 2;
        traceRelaisSup(1);
        QCOMPARE(trace.nbSegments, 3);
        QCOMPARE(trace.nbCercles, 2);
    }

    void imagesLigne_data() {
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("p2");
        QTest::addColumn<QList<double>>("segments");  // r1 x1 r2 x2 per segment
        // Z1 = (2, 10), Z2 = (3, 12).
        QTest::newRow("both at the origin") << 1 << 1 << QList<double>{0, 0, 2, 10, 0, 0, 3, 12};
        QTest::newRow("relay 2 at the far end looking back")
            << 1 << 2 << QList<double>{0, 0, 2, 10, 2, 10, -1, -2};
        // Code 3 starts at Z1 + Z2 = (5, 22) and ends at Z1 = (2, 10), where code 2 starts at Z1
        // and ends at Z1 - Z2 = (-1, -2).
        QTest::newRow("relay 2 beyond the far end") << 1 << 3 << QList<double>{0, 0, 2, 10, 5, 22, 2, 10};
        QTest::newRow("relay 1 reflected") << 4 << 1 << QList<double>{0, 0, -2, -10, 0, 0, 3, 12};
        QTest::newRow("relay 1 at relay 2's far end") << 2 << 1 << QList<double>{3, 12, 1, 2, 0, 0, 3, 12};
    }
    // Each image runs from the relay's placed origin to the placed end of its own line. Relay 1's
    // comes first in the list, so the order of the expected values matters as well as their
    // content.
    void imagesLigne() {
        QFETCH(int, p1);
        QFETCH(int, p2);
        QFETCH(QList<double>, segments);
        copie(1).rLigne = 2;
        copie(1).xLigne = 10;
        copie(2).rLigne = 3;
        copie(2).xLigne = 12;
        superpo.positionSup = {0, int16_t(p1), int16_t(p2)};
        traceImagesLigne();
        QCOMPARE(sup_test::segmentsDeCouleur(103), 2);
        for (int s = 0; s < 2; ++s) {
            // The plot list starts at 1 and the expected values at 0, four numbers to a segment.
            const Segment& g = trace.listeSegments[size_t(s + 1)];
            procheZ(g.origine, segments[4 * s], segments[4 * s + 1]);
            procheZ(g.extremite, segments[4 * s + 2], segments[4 * s + 3]);
        }
        // Codes 2 and 3 add the cross through the other line's end (no
        // plot bound here, so only with one).
        QCOMPARE(sup_test::segmentsDeCouleur(104), 0);
        // Kind 1 off hides the relay's image.
        videListes();
        superpo.relais[1].affiche[1] = false;
        traceImagesLigne();
        QCOMPARE(sup_test::segmentsDeCouleur(103), 1);
    }
};

QTEST_MAIN(TestConstructeursSup)
#include "tst_constructeurs_sup.moc"
