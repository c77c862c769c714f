// PXLC in the superposition: the store rows of both slots, the builder's
// entries and branches (power-swing circle, chords, PSEL 3002), the drawing
// and the printed page.
#include "outils_sup.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relaycalc/reglages.h"
#include "superposition/dessin_sup.h"
#include "superposition/magasin.h"

#include <QTest>

using namespace sup_test;

namespace {

// Each base gives a distinct network: base 1 yields {1, 1, 1, 2}, base 2 yields {2, 2, 2, 3} and
// base 50 yields {50, 2, 50, 51}.
ReseauEmplacement reseauPXLC(double base) { return {base, int16_t(int(base) % 3), int16_t(base), int16_t(base + 1)}; }

// Every numeric field gets its own offset from base, so two settings swapped on the way through
// the store show up as a mismatch. The flags follow the parity of base, so slots filled from 1 and
// 2 hold opposite flags. A field added here needs its line in verifiePXLC too.
void reglagePXLC(double base) {
    EtatReglages& r = reglages;
    r.PD3A_X1_bt = base + 1;
    r.PD3A_X2_bt = base + 2;
    r.PD3A_X4_bt = base + 3;
    r.PXLC_X5_bT = base + 4;
    r.PD3A_X1reg_BT = base + 5;
    r.PD3A_X2reg_BT = base + 6;
    r.PD3A_X4reg_BT = base + 7;
    r.PXLC_X5reg_BT = base + 8;
    r.PD3A_t1 = int16_t(base + 10);
    r.PD3A_t2 = int16_t(base + 20);
    r.PD3A_t3 = int16_t(base + 30);
    r.PD3A_t4 = int16_t(base + 40);
    r.PXLC_TETA_regle = int16_t(base + 70);
    r.PXLC_ir = base + 0.3;
    r.PDS_delta = base + 0.1;
    r.PXLC_pk5 = base + 0.125;
    r.SA511_Teleaction = int(base) % 2 == 1;
    r.PD3A_Acceleration = int(base) % 2 == 0;
    r.PD3A_ko_reg = base + 0.7;
    r.PXLC_teta = int16_t(base + 60);
    r.SA511_ro = base + 0.9;
    r.PXLC_pselxavaldesbt = base + 11;
    r.PXLC_pselxamontdesbt = base + 12;
    r.PXLC_pselrdesbt = base + 13;
    // The sum is rounded to float here, so the value that reaches the store is the widened float,
    // not the exact double.
    r.PXLC_pseltetades = float(base + 0.6);
    r.PXLC_pseltempodes = int16_t(base + 100);
    r.PXLC_psel = int(base) % 2 == 1;
    r.PXLC_pseltetareg = int16_t(base + 50);
    r.PXLC_pselxavalregbt = base + 14;
    r.PXLC_pselxamontregbt = base + 15;
    r.PXLC_pselrreght = base + 16;
    ecritReseau(reseauPXLC(base));
}

// Repeats the expressions of reglagePXLC with the same casts, because QCOMPARE wants the same type
// on both sides. A failing QCOMPARE leaves only this helper: the test is marked failed, but its
// caller goes on with the next statement.
void verifiePXLC(double base) {
    const EtatReglages& r = reglages;
    QCOMPARE(r.PD3A_X1_bt, base + 1);
    QCOMPARE(r.PD3A_X2_bt, base + 2);
    QCOMPARE(r.PD3A_X4_bt, base + 3);
    QCOMPARE(r.PXLC_X5_bT, base + 4);
    QCOMPARE(r.PD3A_X1reg_BT, base + 5);
    QCOMPARE(r.PD3A_X2reg_BT, base + 6);
    QCOMPARE(r.PD3A_X4reg_BT, base + 7);
    QCOMPARE(r.PXLC_X5reg_BT, base + 8);
    QCOMPARE(r.PD3A_t1, int16_t(base + 10));
    QCOMPARE(r.PD3A_t2, int16_t(base + 20));
    QCOMPARE(r.PD3A_t3, int16_t(base + 30));
    QCOMPARE(r.PD3A_t4, int16_t(base + 40));
    QCOMPARE(r.PXLC_TETA_regle, int16_t(base + 70));
    QCOMPARE(r.PXLC_ir, base + 0.3);
    QCOMPARE(r.PDS_delta, base + 0.1);
    QCOMPARE(r.PXLC_pk5, base + 0.125);
    QCOMPARE(r.SA511_Teleaction, int(base) % 2 == 1);
    QCOMPARE(r.PD3A_Acceleration, int(base) % 2 == 0);
    QCOMPARE(r.PD3A_ko_reg, base + 0.7);
    QCOMPARE(r.PXLC_teta, int16_t(base + 60));
    QCOMPARE(r.SA511_ro, base + 0.9);
    QCOMPARE(r.PXLC_pselxavaldesbt, base + 11);
    QCOMPARE(r.PXLC_pselxamontdesbt, base + 12);
    QCOMPARE(r.PXLC_pselrdesbt, base + 13);
    QCOMPARE(r.PXLC_pseltetades, float(base + 0.6));
    QCOMPARE(r.PXLC_pseltempodes, int16_t(base + 100));
    QCOMPARE(r.PXLC_psel, int(base) % 2 == 1);
    QCOMPARE(r.PXLC_pseltetareg, int16_t(base + 50));
    QCOMPARE(r.PXLC_pselxavalregbt, base + 14);
    QCOMPARE(r.PXLC_pselxamontregbt, base + 15);
    QCOMPARE(r.PXLC_pselrreght, base + 16);
    verifieReseau(reseauPXLC(base));
}

// Slot k of the builder's fixture: ratio 2; set X1 4, X2 7, X4 10, X5 2.5
// secondary (8, 14, 20, 5 primary); transfer factor 1.5, loop factor 1.2;
// δ 0.2; the slot's line at 70°; PSEL 3002 in use, set at 60°, 6 and 2
// secondary ohms forward and backward, 9 primary ohms; a 5 A relay.
void fixture(int k) {
    // Model 5 selects the PXLC for the slot, both in the builder and on the printed page.
    superpo.modeleSup[size_t(k)] = 5;
    CopiesEmplacement& c = copie(k);
    c.rapportImpedance = 2;
    c.PD3A_X1reg_BT = 4;
    c.PD3A_X2reg_BT = 7;
    c.PD3A_X4reg_BT = 10;
    c.PXLC_X5reg_BT = 2.5;
    c.coefReportMono = 1.5;
    c.coefBoucle = 1.2;
    c.PDS_delta = 0.2;
    c.argLigne = degVersRad(70);
    // The store holds a flag as a number, -1 for true and 0 for false.
    c.PXLC_psel = -1;
    c.PXLC_pseltetareg = 60;
    c.PXLC_pselxavalregbt = 6;
    c.PXLC_pselxamontregbt = 2;
    c.PXLC_pselrreght = 9;
    reseau.courantSecondaire = 5;
}

// Returns a reference into the relay itself, so a later construit changes what it shows. Keep a
// copy to compare two builds.
const Segment& segment(int k, int i) { return relaisSup(k).elements[size_t(i)]; }
const Cercle& arc(int k, int j) { return relaisSup(k).arcs[size_t(j)]; }

// Takes the radius as the distance from the centre to the start point, which lies on the circle. A
// zeroed arc gives 0.
double rayon(const Cercle& c) { return std::hypot(c.debut.re - c.centre.re, c.debut.im - c.centre.im); }

}  // namespace

// Qt Test runs init before each test function and again before each row of a _data table, so every
// case sets up its own slots and live settings and can't lean on the case before it.
class TestSupPXLC : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() { preparationTest(); }
    void init() { initialise(); }

    void magasin() {
        superpo.modeleSup = {0, 5, 5};
        // A marker in the field a PXLC save must leave alone: both relay models share the live
        // timers, but each has its own copies in the slot.
        copie(1).PD3A_t1 = 999;
        reglagePXLC(1);
        QVERIFY(sauveEmplacement(1));
        reglagePXLC(2);
        QVERIFY(sauveEmplacement(2));
        // The timers go to the PXLC's own copies.
        QCOMPARE(copie(1).PXLC_t1, int16_t(11));
        QCOMPARE(copie(1).PD3A_t1, int16_t(999));
        QCOMPARE(copie(1).PXLC_psel, -1.0);
        QCOMPARE(copie(2).PXLC_psel, 0.0);
        QCOMPARE(copie(1).PXLC_pseltempodes, 101.0);
        // The slot keeps a double, so the expected value is 1.6f widened, which differs from 1.6
        // beyond float precision.
        QCOMPARE(copie(1).PXLC_pseltetades, double(1.6f));

        // Overwrites every live setting with a third set before restoring, so a field the restore
        // forgets keeps a value of base 50 and fails. Base 50 is even, so restoring slot 1 must
        // also flip all three flags.
        reglagePXLC(50);
        QVERIFY(restaureEmplacement(1));
        verifiePXLC(1);
        QVERIFY(restaureEmplacement(2));
        verifiePXLC(2);
    }

    // A stored PSEL timer of 2.5 or 3.5 comes back rounded to the even
    // neighbour.
    void tempoPSEL_data() {
        // Both rows are needed: truncation would also give 2 for 2.5, and rounding halves upwards
        // would also give 4 for 3.5. Only rounding to even satisfies the two together.
        QTest::addColumn<double>("stocke");
        QTest::addColumn<int>("rendu");
        QTest::newRow("2.5") << 2.5 << 2;
        QTest::newRow("3.5") << 3.5 << 4;
    }
    void tempoPSEL() {
        QFETCH(double, stocke);
        QFETCH(int, rendu);
        superpo.modeleSup = {0, 5, 5};
        copie(2).PXLC_pseltempodes = stocke;
        restaureEmplacement(2);
        QCOMPARE(int(reglages.PXLC_pseltempodes), rendu);
    }

    // Expected primary figures for the fixture, with X4 = 20 and X5 = 5. The three-phase circle
    // has its centre at (15 / (2√3), 7.5) and radius 25 / √3 = 14.43. Segment 1 is its chord at X
    // = 8: the half-width is √(14.43² - 0.5²) = 14.43, so it runs from 18.76 to -10.09.
    void figure_data() {
        QTest::addColumn<bool>("estArc");
        QTest::addColumn<int>("i");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("x2");
        QTest::addColumn<int>("couleur");
        QTest::addColumn<int>("style");
        // Segments: origin -> end; arcs: centre, then start (= end).
        QTest::newRow("segment 1") << false << 1 << 18.755220894988774 << 8.0 << -10.094966857144373 << 8.0 << 15 << 2;
        QTest::newRow("segment 2") << false << 2 << 17.217459300404407 << 14.0 << -8.557205262560002 << 14.0 << 15 << 2;
        // The directional line passes through the origin at right angles to the 70° line, hence
        // its slope of -20°.
        QTest::newRow("segment 3") << false << 3 << -30.070163865149038 << 10.944644586421484 << 30.070163865149073
                                   << -10.944644586421386 << 16 << 0;
        // First side of the PSEL quadrilateral, which segments 4 to 7 close corner to corner. With
        // ratio 2 the reaches are 12 forward and 4 backward, so the corners are 12 / tan 60° + 9 =
        // 15.93 and -4 / tan 60° + 9 = 6.69. The 9 ohms are already primary and aren't multiplied.
        QTest::newRow("segment 4") << false << 4 << 15.928203230275525 << 12.0 << 6.690598923241492 << -4.0 << 16 << 0;
        QTest::newRow("segment 5") << false << 5 << 6.690598923241492 << -4.0 << -11.309401076758508 << -4.0 << 16 << 0;
        QTest::newRow("segment 6") << false << 6 << -11.309401076758508 << -4.0 << -2.0717967697244744 << 12.0 << 16 << 0;
        QTest::newRow("segment 7") << false << 7 << -2.0717967697244744 << 12.0 << 15.928203230275525 << 12.0 << 16 << 0;
        QTest::newRow("arc 1") << true << 1 << 0.0 << 20.0 << 0.0 << 53.333333333333336 << 13 << 0;
        QTest::newRow("arc 2") << true << 2 << 4.330127018922194 << 7.5 << 11.547005383792538 << 19.99999999999999 << 14 << 0;
        // The power-swing circle shares the centre of arc 2. Its start is the point where the 70°
        // line from the origin meets it, at a distance of 25.20, the same value the builder writes
        // as the live forward reach.
        QTest::newRow("arc 4") << true << 4 << 4.330127018922194 << 7.5 << 8.620334013055356 << 23.684173049026146 << 12 << 2;
        QTest::newRow("arc 3: zero") << true << 3 << 0.0 << 0.0 << 0.0 << 0.0 << 0 << 0;
    }
    void figure() {
        QFETCH(bool, estArc);
        QFETCH(int, i);
        QFETCH(double, r1);
        QFETCH(double, x1);
        QFETCH(double, r2);
        QFETCH(double, x2);
        QFETCH(int, couleur);
        QFETCH(int, style);
        fixture(1);
        // Whatever an earlier build left in arc 3 is gone.
        remplitCercle(relaisSup(1).arcs[3], pointSup(5, 5), pointSup(9, 5), pointSup(9, 5), 14, 0, 1);
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        if (estArc) {
            const Cercle& a = arc(1, i);
            SUP_PROCHE_Z(a.centre, r1, x1);
            SUP_PROCHE_Z(a.debut, r2, x2);
            // A full circle is stored as an arc that ends where it starts.
            SUP_PROCHE_Z(a.fin, r2, x2);
            QCOMPARE(a.couleur, couleur);
            QCOMPARE(a.styleTrait, int16_t(style));
        } else {
            const Segment& s = segment(1, i);
            SUP_PROCHE_Z(s.origine, r1, x1);
            SUP_PROCHE_Z(s.extremite, r2, x2);
            QCOMPARE(s.couleur, couleur);
            QCOMPARE(s.styleTrait, int16_t(style));
        }
        // The primary reaches and the power-swing reach written live.
        QCOMPARE(reglages.PD3A_X1Reg_HT, 8.0);
        QCOMPARE(reglages.PD3A_X2Reg_HT, 14.0);
        QCOMPARE(reglages.PD3A_X4Reg_HT, 20.0);
        QCOMPARE(reglages.PXLC_X5Reg_HT, 5.0);
        SUP_PROCHE(reglages.PXLC_porteePompageAval, 25.204170518246688);
        // The power-swing circle is the three-phase one widened by δ X4 / √3.
        SUP_PROCHE(rayon(arc(1, 4)) - rayon(arc(1, 2)), 0.2 * 20 / std::sqrt(3.0));
        // Extents: the single-phase circle, whole, of radius 100 / 3.
        SUP_PROCHE(relaisSup(1).xMax, 53.333333333333336);
        // The single-phase circle is centred on the reactance axis, so its left edge is minus its
        // radius, -33.33. That lies beyond the directional line, which ends at -30.07.
        SUP_PROCHE(relaisSup(1).rMin, -100.0 / 3);
    }

    void branches_data() {
        QTest::addColumn<double>("x5");
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("angleLigne");
        QTest::addColumn<float>("courant");
        QTest::addColumn<double>("psel");
        // With equal reaches the offset (X4 - X5) vanishes, which puts the circles on the origin.
        QTest::newRow("X4 = X5") << 10.0 << 0.2 << 70.0 << 5.0f << -1.0;
        QTest::newRow("δ 0: no power-swing circle") << 2.5 << 0.0 << 70.0 << 5.0f << -1.0;
        QTest::newRow("δ 0.1 along 60°") << 2.5 << 0.1 << 60.0 << 5.0f << -1.0;
        QTest::newRow("1 A relay: no PSEL") << 2.5 << 0.2 << 70.0 << 1.0f << -1.0;
        QTest::newRow("PSEL not used") << 2.5 << 0.2 << 70.0 << 5.0f << 0.0;
    }
    void branches() {
        QFETCH(double, x5);
        QFETCH(double, delta);
        QFETCH(double, angleLigne);
        QFETCH(float, courant);
        QFETCH(double, psel);
        fixture(2);
        CopiesEmplacement& c = copie(2);
        c.PXLC_X5reg_BT = x5;
        c.PDS_delta = delta;
        c.argLigne = degVersRad(angleLigne);
        c.PXLC_psel = psel;
        reseau.courantSecondaire = courant;
        // A marker: with δ at 0 the builder must leave this live reach as it found it.
        reglages.PXLC_porteePompageAval = 123;
        construit(2);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        const double x4 = 20, x5p = 2 * x5, rac3 = std::sqrt(3.0);
        if (x5 == 10) {
            // Both circles centred on the origin, the three-phase one of
            // radius 2 X4 / √3.
            SUP_PROCHE_Z(arc(2, 2).centre, 0, 0);
            SUP_PROCHE_Z(arc(2, 1).centre, 0, 0);
            SUP_PROCHE(rayon(arc(2, 2)), 2 * x4 / rac3);
        }
        if (delta == 0) {
            SUP_PROCHE_Z(arc(2, 4).centre, 0, 0);
            SUP_PROCHE_Z(arc(2, 4).debut, 0, 0);
            QCOMPARE(arc(2, 4).styleTrait, int16_t(0));
            QCOMPARE(arc(2, 4).couleur, options.couleurAntipompage);
            QCOMPARE(reglages.PXLC_porteePompageAval, 123.0);
        } else {
            SUP_PROCHE(rayon(arc(2, 4)) - rayon(arc(2, 2)), delta * x4 / rac3);
            // The centre of the circles lies at 60° from the origin, so a 60° line passes through
            // it and the reach is centre distance plus radius: (X4 - X5 + X4 + X5 + δ X4) / √3.
            // For δ 0.1 that is 2.1 × 20 / √3 = 24.25.
            if (angleLigne == 60) SUP_PROCHE(reglages.PXLC_porteePompageAval, (2 + delta) * x4 / rac3);
        }
        // The quadrilateral needs both a 5 A relay and the PSEL in use; either one missing leaves
        // it out.
        const bool quadrilatere = courant == 5 && psel != 0;
        for (int i = 4; i <= 7; ++i) {
            const Segment& s = segment(2, i);
            QCOMPARE(s.couleur, options.couleurDirectionnel);
            // The drawn corners all lie well over 1 ohm from the origin, so the distance tells a
            // real side from a skipped one. The colour can't tell them apart, since it is set in
            // both cases.
            QCOMPARE(std::hypot(s.origine.re, s.origine.im) > 1, quadrilatere);
        }
        // The chords stay on the three-phase circle.
        const double cx = (x4 - x5p) / 2 / rac3, cy = (x4 - x5p) / 2, r3 = (x4 + x5p) / rac3;
        SUP_PROCHE(std::hypot(segment(2, 1).origine.re - cx, 8 - cy), r3);
    }

    // A zone reach at the top of the three-phase circle shrinks its chord
    // to a point; one above it still gives a chord centred on the circle.
    void cordes() {
        // In primary ohms the circle's top is at 7.5 + 25 / √3 = 21.93. The reaches below are
        // halved because the builder multiplies them by the ratio of 2.
        fixture(1);
        const double rac3 = std::sqrt(3.0);
        const double cx = 15 / (2 * rac3), cy = 7.5, r3 = 25 / rac3;
        copie(1).PD3A_X1reg_BT = (cy + r3) / 2;
        copie(1).PD3A_X2reg_BT = (cy + 2 * r3) / 2;
        construit(1);
        // A root of a difference of rounded squares: a few 1e-7 at most.
        QVERIFY(proche(segment(1, 1).origine.re, cx, 1e-6));
        QVERIFY(proche(segment(1, 1).extremite.re, cx, 1e-6));
        SUP_PROCHE(segment(1, 1).origine.im, cy + r3);
        SUP_PROCHE((segment(1, 2).origine.re + segment(1, 2).extremite.re) / 2, cx);
        // At twice the radius above the centre the squared half-width is r² - 4r² = -3r². The
        // chord still comes out with a half-width of √3 r = 25, the root of the magnitude.
        SUP_PROCHE(segment(1, 2).origine.re - cx, std::sqrt(3.0) * r3);
    }

    // Relay 1's PSEL quadrilateral is drawn from its own set values, not
    // from what the PXLC window computed last for relay 2.
    void pselDuRelais() {
        superpo.modeleSup = {0, 5, 5};
        reglagePXLC(1);
        reglages.PXLC_pseltetareg = 45;
        reglages.PXLC_pselxavalregbt = 5;
        reglages.PXLC_pselxamontregbt = 1;
        reglages.PXLC_pselrreght = 3;
        reseau.courantSecondaire = 5;
        sauveEmplacement(1);
        // Base 3 is odd, so relay 2 has its PSEL in use as well, with an angle, reaches and
        // resistance that differ from relay 1's.
        reglagePXLC(3);
        reglages.PXLC_pseltetareg = 60;
        sauveEmplacement(2);
        // Relay 2 is built first so that anything its build leaves in the live settings would show
        // in relay 1's figure.
        construit(2);
        construit(1);
        // Q1 = (Xav / tan 45° + Rs, Xav) with Xav = 1.5 × 5.
        SUP_PROCHE_Z(segment(1, 4).origine, 7.5 + 3, 7.5);
        // The lower corner uses the backward reach of 1.5 × 1: its resistance is 3 - 1.5 / tan 45°
        // = 1.5.
        SUP_PROCHE_Z(segment(1, 4).extremite, 3 - 1.5, -1.5);
    }

    // The column cordes tells how far the build got. The first two rows fail at the single-phase
    // circle, before any chord; a PSEL angle of 0 has a zero tangent and fails only at the
    // quadrilateral, after circles and chords are in place.
    void echecs_data() {
        QTest::addColumn<double>("coefBoucle");
        QTest::addColumn<double>("coefReportMono");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("cordes");
        QTest::newRow("loop factor 0") << 0.0 << 1.5 << 60 << false;
        QTest::newRow("transfer factor 4") << 1.2 << 4.0 << 60 << false;
        QTest::newRow("PSEL angle 0") << 1.2 << 1.5 << 0 << true;
    }
    void echecs() {
        QFETCH(double, coefBoucle);
        QFETCH(double, coefReportMono);
        QFETCH(int, angle);
        QFETCH(bool, cordes);
        fixture(1);
        // A complete build comes first, so that the failing one has old elements and extents to
        // deal with.
        construit(1);
        // Copied by value, because the second build writes to the same relay.
        const RelaisSup avant = relaisSup(1);
        CopiesEmplacement& c = copie(1);
        c.coefBoucle = coefBoucle;
        c.coefReportMono = coefReportMono;
        c.PXLC_pseltetareg = int16_t(angle);
        // A larger X4 would push the extents outwards if a failed build recomputed them.
        c.PD3A_X4reg_BT = 30;
        construit(1);
        QCOMPARE(int(superpo.numeroErreurSup), int(errDivisionParZero));
        // The directional line is there in every row, so it is built before the step that fails.
        QCOMPARE(segment(1, 3).couleur, options.couleurDirectionnel);
        QCOMPARE(arc(1, 1).couleur == options.couleurMonophase, cordes);
        QCOMPARE(segment(1, 2).couleur == options.couleurZones, cordes);
        // Colour 0 shows that the quadrilateral of the first build has been cleared and not left
        // on the drawing.
        QCOMPARE(segment(1, 4).couleur, 0);
        // The extents change only when a build succeeds; after a failure they still describe the
        // previous figure.
        QCOMPARE(relaisSup(1).xMax, avant.xMax);
    }

    // The PSEL quadrilateral moves with the relay and widens its extents.
    void placement() {
        fixture(2);
        // Relay 2 is placed at the far end of relay 1's line, so its whole figure shifts by (3,
        // 12). The upper corner at reactance 12 ends up at 24.
        copie(1).rLigne = 3;
        copie(1).xLigne = 12;
        copie(2).PXLC_pselrreght = 40;
        superpo.positionSup[2] = 3;
        construit(2);
        SUP_PROCHE_Z(segment(2, 4).origine, 6.928203230275509 + 40 + 3, 24);
        // The resistance of 40 makes the quadrilateral the widest element: 49.93, against 33.33 +
        // 3 = 36.33 for the single-phase circle.
        SUP_PROCHE(relaisSup(2).rMax, 6.928203230275509 + 40 + 3);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
    }

    // Arcs, then segments, in the relay's colour; arc 3 is of no class.
    void dessin() {
        fixture(2);
        // Slot 1 is emptied so that the counts below come from relay 2 alone.
        superpo.modeleSup[1] = 0;
        construit(2);
        traceCaracteristiques();
        QCOMPARE(cerclesDeCouleur(102), 3);
        QCOMPARE(segmentsDeCouleur(102), 7);
        QCOMPARE(trace.listeCercles[1].couleur, 102);
        // The third circle in the list is arc 4, recognised by its style 2, which confirms that
        // arc 3 was passed over.
        QCOMPARE(trace.listeCercles[3].styleTrait, int16_t(2));
        // Drawing appends to the lists, so they must be emptied or the second count would include
        // the first drawing.
        videListes();
        superpo.relais[2].affiche[6] = false;
        traceCaracteristiques();
        // Switching off class 6 removes the five segments in the directional colour, the line and
        // the quadrilateral, and leaves the two chords.
        QCOMPARE(segmentsDeCouleur(102), 2);
    }

    void page() {
        preparePage(pdf);
        superpo.modeleSup = {0, 5, 5};
        // Relay 1: X4 = X5 = 20 primary (ratio 2), ko 0.6, line reactance 40.
        CopiesEmplacement& a = copie(1);
        a.rapportImpedance = 2;
        a.PD3A_X1reg_BT = 4;
        a.PD3A_X2reg_BT = 7;
        a.PD3A_X4reg_BT = 10;
        a.PXLC_X5reg_BT = 10;
        a.PD3A_ko_reg = 0.6;
        a.PXLC_TETA_regle = 75;
        a.SA511_ro = 1.5;
        a.xLigne = 40;
        a.argLigne = degVersRad(75);
        // Relay 2: X5 = 0 on a line at 30°: the phase-to-phase reaches are
        // X4 sin φ forward and 0 backward.
        CopiesEmplacement& b = copie(2);
        // Takes over all of relay 1's copies, so only the differences follow. This must come after
        // relay 1 is complete.
        b = a;
        b.PXLC_X5reg_BT = 0;
        b.PD3A_ko_reg = 0;
        b.argLigne = degVersRad(30);
        // A marker for relay 2, whose backward reach is 0: its cells must come out blank and not
        // show this live value.
        reglages.PXLC_porteeBiAmont = 99;
        imprimeSuperpose();
        const QString p = pagesDuPdf(pdf.fichier).value(0);
        QCOMPARE(p.count("protective relay PXLC"), 2);
        // The column headings on the title line, the fourth under the first.
        QVERIFY(rangee(p, "protective relay PXLC").startsWith("factors primary values percentage"));
        QCOMPARE(rangee(p, "protective relay PXLC", 1), QStringLiteral("factors primary values percentage"));
        QCOMPARE(rangee(p, "or secondary values"), QString(""));
        QVERIFY(p.contains("ou secondary values"));
        // The resistance is R/X times the first zone: 1.5 × 4 = 6 secondary, 12 primary, and 12 /
        // 40 = 30 % of the line reactance.
        QCOMPARE(rangee(p, "maximal detectable resistance on the close substation"),
                 QStringLiteral("6 Ω/b 12 Ω/b 30,00 % XL"));
        QCOMPARE(rangee(p, "first zone reactance"), QStringLiteral("4 Ω/ph 8 Ω/ph 20,00 % XL"));
        // X4 = X5: each forward reach equals the backward one; the
        // phase-to-phase reaches are X4.
        QCOMPARE(rangee(p, "phase to phase forward reach"), QStringLiteral("10 Ω/ph 20 Ω/ph 50,00 % XL"));
        QCOMPARE(rangee(p, "phase to phase backward reach"), QStringLiteral("10 Ω/ph 20 Ω/ph 50,00 % XL"));
        // The three-phase reach is 2 X4 / √3 = 40 / √3 = 23.09 primary, halved for the secondary
        // column.
        QCOMPARE(rangee(p, "three phase forward reach"), QStringLiteral("11,55 Ω/ph 23,09 Ω/ph 57,74 % XL"));
        // The phase-to-earth reach is twice the phase-to-phase one divided by 1 + ko: 2 × 20 / 1.6
        // = 25.
        QCOMPARE(rangee(p, "phase to earth forward reach"), QStringLiteral("12,50 Ω/ph 25 Ω/ph 62,50 % XL"));
        QCOMPARE(rangee(p, "earth factor"), QStringLiteral("0,60"));
        QCOMPARE(rangee(p, "line argument"), QStringLiteral("75 ° °"));
        QCOMPARE(rangee(p, "ratio R/X"), QStringLiteral("1,50"));
        // Relay 2 on its own line (sin 30° falls a hair short of 0.5: the
        // fraction rounds up to a whole unit).
        QCOMPARE(rangee(p, "phase to phase forward reach", 1), QStringLiteral("5,00 Ω/ph 10,00 Ω/ph 25,00 % XL"));
        // A zero reach prints as a blank, so only the units remain and the percentage is dropped.
        QCOMPARE(rangee(p, "phase to phase backward reach", 1), QStringLiteral("Ω/ph Ω/ph"));
        // ko = 0: twice the phase-to-phase reach.
        QCOMPARE(rangee(p, "phase to earth forward reach", 1), QStringLiteral("10,00 Ω/ph 20,00 Ω/ph 50,00 % XL"));
        // This row shows the relay's set angle, copied from relay 1, and not the 30° of relay 2's
        // line.
        QCOMPARE(rangee(p, "line argument", 1), QStringLiteral("75 ° °"));
    }

    void pageEchecs_data() {
        QTest::addColumn<double>("ko");
        QTest::addColumn<double>("xLigne");
        QTest::addColumn<double>("rapport");
        QTest::addColumn<QStringList>("marquees");
        QTest::addColumn<QString>("terre");
        // With ko at -1 the divisor 1 + ko is 0, so the cells keep their units but no number.
        QTest::newRow("ko -1: blank phase-to-earth cells")
            << -1.0 << 40.0 << 2.0 << QStringList() << QStringLiteral("Ω/ph Ω/ph");
        // Only the percentage divides by the line reactance, so the ohms still print. With X4 = 20
        // and X5 = 10 the phase-to-phase reach along 75° is 5 sin 75° + √(15² - (5 cos 75°)²) =
        // 19.77, and 2 × 19.77 / 1.6 = 24.72.
        QTest::newRow("line reactance 0: the mark as each share")
            << 0.6 << 0.0 << 2.0
            << QStringList{"maximal detectable", "first zone", "second zone", "forward reach", "backward reach"}
            << QStringLiteral("12,36 Ω/ph 24,72 Ω/ph #### % XL");
        // Secondary reaches are found by dividing the primary ones by the ratio, which fails at 0.
        // The zone rows aren't in this list: their secondary values are the settings themselves.
        QTest::newRow("ratio 0: the mark as each secondary reach")
            << 0.6 << 40.0 << 0.0 << QStringList{"maximal detectable", "forward reach", "backward reach"}
            << QStringLiteral("#### Ω/ph Ω/ph");
    }
    // A failed value never prints what an earlier page or window left.
    void pageEchecs() {
        QFETCH(double, ko);
        QFETCH(double, xLigne);
        QFETCH(double, rapport);
        QFETCH(QStringList, marquees);
        QFETCH(QString, terre);
        preparePage(pdf);
        superpo.modeleSup = {0, 5, 0};
        CopiesEmplacement& a = copie(1);
        a.rapportImpedance = rapport;
        a.PD3A_X1reg_BT = 4;
        a.PD3A_X4reg_BT = 10;
        a.PXLC_X5reg_BT = 5;
        a.PD3A_ko_reg = ko;
        a.SA511_ro = 1.5;
        a.xLigne = xLigne;
        a.argLigne = degVersRad(75);
        // Markers for the live phase-to-earth reaches; finding 777 on the page would mean that a
        // failed calculation had printed an old value.
        reglages.PXLC_porteeMonoAval = 777;
        reglages.PXLC_porteeMonoAmont = 777;
        imprimeSuperpose();
        const QString p = pagesDuPdf(pdf.fichier).value(0);
        for (const QString& l : marquees) QVERIFY2(rangee(p, l).contains("####"), qPrintable(l + ": " + rangee(p, l)));
        QCOMPARE(rangee(p, "phase to earth forward reach"), terre);
        QVERIFY(!p.contains("777"));
        // These rows show that printing carries on through the table after a value has failed.
        QVERIFY(p.contains("earth factor"));
        QVERIFY(p.contains("ratio R/X"));
    }
};

// Supplies main with an application object. The class is declared in this source file, so its
// generated meta-object code has to be included after it.
QTEST_MAIN(TestSupPXLC)
#include "tst_sup_pxlc.moc"
