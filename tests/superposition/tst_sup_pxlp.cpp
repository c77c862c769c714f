// PXLP in the superposition: the store rows of both slots, the builder's
// lenses and zone lines with their branches, the drawing and the printed
// page.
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

// PXLP does not keep the loop factor.
ReseauEmplacement reseauPXLP(double base) {
    // The values follow base so that two slots can be told apart: base 1 gives 1, 1, 1, 2 and base
    // 2 gives 2, 2, 2, 3. reglagePXLP writes them and verifiePXLP expects them back, so both must
    // go through this function.
    return {base, int16_t(int(base) % 3), int16_t(base), int16_t(base + 1), false};
}

// Fills the live settings from base. The offsets differ from field to field, so a value stored
// under the wrong name shows up as a wrong number, and the flags follow the parity of base, so
// bases 1 and 2 give opposite flags.
void reglagePXLP(double base) {
    EtatReglages& r = reglages;
    r.PD3A_X1_bt = base + 1;
    r.PD3A_X2_bt = base + 2;
    r.PD3A_x3_bt = base + 3;
    r.PD3A_X4_bt = base + 4;
    r.PXLC_X5_bT = base + 5;
    r.PD3A_X1reg_BT = base + 6;
    r.PD3A_X2reg_BT = base + 7;
    r.PD3A_X3reg_BT = base + 8;
    r.PD3A_X4reg_BT = base + 9;
    r.PXLC_X5reg_BT = base + 10;
    // The half degree is deliberate: the slot keeps whole degrees, so bases 1 and 2 give 71.5 and
    // 72.5 and exercise the rounding on a tie.
    r.PD3A_teta = float(70 + base + 0.5);
    r.PXLC_pk5 = base + 0.125;
    r.PXLP_ab = base + 0.7;
    r.PXLP_angleAB = 100 + base;
    r.PXLP_g = int16_t(base + 1);
    r.PDS_delta = base + 0.1;
    r.PXLC_teta = int16_t(base + 60);
    r.SA511_Teleaction = int(base) % 2 == 1;
    r.PD3A_Verrouillage = int(base) % 2 == 0;
    r.PD3A_Acceleration = int(base) % 2 == 1;
    r.PD3A_t1 = int16_t(base + 10);
    r.PD3A_t2 = int16_t(base + 20);
    r.PD3A_t3 = int16_t(base + 30);
    r.PD3A_t4 = int16_t(base + 40);
    r.PXLP_rMaxPoste = base + 0.2;
    r.SA511_ro = base + 0.9;
    r.PD3A_ko_reg = base + 0.6;
    r.PXLC_ir = base + 0.3;
    r.PD3A_Pompage = int(base) % 2 == 0;
    ecritReseau(reseauPXLP(base));
}

// Checks the live settings against what reglagePXLP(base) wrote, after a trip through a slot. It
// holds for bases 1 and 2 only, because the expected angle is fixed at 72. A failing QCOMPARE
// returns from this helper alone: the test is marked failed, but its caller carries on.
void verifiePXLP(double base) {
    const EtatReglages& r = reglages;
    QCOMPARE(r.PD3A_X1_bt, base + 1);
    QCOMPARE(r.PD3A_X2_bt, base + 2);
    QCOMPARE(r.PD3A_x3_bt, base + 3);
    QCOMPARE(r.PD3A_X4_bt, base + 4);
    QCOMPARE(r.PXLC_X5_bT, base + 5);
    QCOMPARE(r.PD3A_X1reg_BT, base + 6);
    QCOMPARE(r.PD3A_X2reg_BT, base + 7);
    QCOMPARE(r.PD3A_X3reg_BT, base + 8);
    QCOMPARE(r.PD3A_X4reg_BT, base + 9);
    QCOMPARE(r.PXLC_X5reg_BT, base + 10);
    QCOMPARE(r.PD3A_teta, 72.0f);  // 71.5 and 72.5: halves to the even 72
    QCOMPARE(r.PXLC_pk5, base + 0.125);
    QCOMPARE(r.PXLP_ab, base + 0.7);
    QCOMPARE(r.PXLP_angleAB, 100 + base);
    QCOMPARE(r.PXLP_g, int16_t(base + 1));
    QCOMPARE(r.PDS_delta, base + 0.1);
    QCOMPARE(r.PXLC_teta, int16_t(base + 60));
    QCOMPARE(r.SA511_Teleaction, int(base) % 2 == 1);
    QCOMPARE(r.PD3A_Verrouillage, int(base) % 2 == 0);
    QCOMPARE(r.PD3A_Acceleration, int(base) % 2 == 1);
    QCOMPARE(r.PD3A_t1, int16_t(base + 10));
    QCOMPARE(r.PD3A_t4, int16_t(base + 40));
    QCOMPARE(r.PXLP_rMaxPoste, base + 0.2);
    QCOMPARE(r.SA511_ro, base + 0.9);
    QCOMPARE(r.PD3A_ko_reg, base + 0.6);
    QCOMPARE(r.PXLC_ir, base + 0.3);
    QCOMPARE(r.PD3A_Pompage, int(base) % 2 == 0);
    verifieReseau(reseauPXLP(base));
}

// Slot k of the builder's fixture: ratio 2; set X1 3, X2 6, X3 9, X4 10,
// X5 5 secondary; θ 75°, lens angle 110° with a/b 0.7, k5 0.5, δ 0.2,
// out-of-step blocking on; the slot's line at 72°.
void fixture(int k) {
    // Model number 6 makes slot k a PXLP; the other slot's model is not touched, so a test that
    // needs both calls the fixture twice.
    superpo.modeleSup[size_t(k)] = 6;
    CopiesEmplacement& c = copie(k);
    // The secondary settings are doubled on the way to the figure: X1 to X4 become 6, 12, 18 and
    // 20 primary and X5 becomes 10. These are the numbers to look for in the expected points.
    c.rapportImpedance = 2;
    c.PD3A_X1reg_BT = 3;
    c.PD3A_X2reg_BT = 6;
    c.PD3A_X3reg_BT = 9;
    c.PD3A_X4reg_BT = 10;
    c.PXLC_X5reg_BT = 5;
    c.PD3A_teta = 75;
    c.PXLP_angleAB = 110;
    c.PXLP_ab = 0.7;
    c.PXLC_pk5 = 0.5;
    c.PDS_delta = 0.2;
    // The copies hold this flag as a Double, -1 for on and 0 for off.
    c.PD3A_Pompage = -1;
    // The slot keeps the line's angle in radians, whereas θ and the lens angle are in degrees. The
    // directional line is drawn at right angles to it, here at 162°.
    c.argLigne = degVersRad(72);
}

// Indices are those of the tables, used from 1: segments 1 to 3 are the zone lines and 4 the
// directional line. The reference points into the slot's table, so the next construit changes what
// it shows; copy the RelaisSup to compare two builds.
const Segment& segment(int k, int i) { return relaisSup(k).elements[size_t(i)]; }
// Arcs 1 and 2 form the start lens, 3 and 4 stay empty, and 5 and 6 form the out-of-step lens.
const Cercle& arc(int k, int j) { return relaisSup(k).arcs[size_t(j)]; }

double distance(const Complexe& a, const Complexe& b) { return std::hypot(a.re - b.re, a.im - b.im); }

}  // namespace

// Follows a PXLP through the stages of the superposition: live settings to slot and back, slot to
// the segment and arc tables through construit, tables to the drawing, and slots to the printed
// page. The figure tests write the slot directly, so they do not depend on the store.
class TestSupPXLP : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() { preparationTest(); }
    // QTest calls this before each test function and again before each data row, so the rows of
    // one table each begin with a fresh initialise().
    void init() { initialise(); }

    // Saves two different settings, overwrites the live ones with a third, then restores each slot
    // in turn, so a mix-up between the slots or a row left out leaves a foreign value behind.
    void magasin() {
        superpo.modeleSup = {0, 6, 6};
        // A marker placed in the slot beforehand: a save that wrote this field would replace the
        // 9.
        copie(1).coefBoucle = 9;
        reglagePXLP(1);
        QVERIFY(sauveEmplacement(1));
        reglagePXLP(2);
        QVERIFY(sauveEmplacement(2));
        // Base 1 is odd, so the flag was off and is stored as 0; base 2 is even, so it was on and
        // is stored as -1.
        QCOMPARE(copie(1).PD3A_Pompage, 0.0);
        QCOMPARE(copie(2).PD3A_Pompage, -1.0);
        QCOMPARE(copie(1).PXLP_angleAB, int16_t(101));
        // coefBoucle is not kept: neither saved nor restored.
        QCOMPARE(copie(1).coefBoucle, 9.0);
        // Base 50 gives the same flags as base 2. The order of the restores still tests them: slot
        // 1 has to flip them and slot 2 has to flip them back.
        reglagePXLP(50);
        // Set after reglagePXLP, which writes network values too, so that the 3 is what the
        // restores find.
        reseau.coefBoucle = 3;
        QVERIFY(restaureEmplacement(1));
        verifiePXLP(1);
        QVERIFY(restaureEmplacement(2));
        verifiePXLP(2);
        QCOMPARE(reseau.coefBoucle, 3.0);
    }

    // The two rows work as a pair: truncation would turn 31.5 into 31 and rounding halves up would
    // turn 30.5 into 31, so only rounding halves to even passes both.
    void angleLentille_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("stocke");
        QTest::newRow("30.5 to 30") << 30.5 << 30;
        QTest::newRow("31.5 to 32") << 31.5 << 32;
    }
    void angleLentille() {
        QFETCH(double, angle);
        QFETCH(int, stocke);
        superpo.modeleSup = {0, 6, 6};
        reglages.PXLP_angleAB = angle;
        sauveEmplacement(2);
        QCOMPARE(int(copie(2).PXLP_angleAB), stocke);
        // Cleared so that the value read next can only come from the slot. The live field is a
        // Double but returns as a whole number: 30.5 comes back as 30, the half degree being lost
        // at the save.
        reglages.PXLP_angleAB = 0;
        restaureEmplacement(2);
        QCOMPARE(reglages.PXLP_angleAB, double(stocke));
    }

    // A PXLC in slot 1 and a PXLP in slot 2: each keeps its timers in its
    // own copies and each restore gives back its own.
    void minuteriesPXLCetPXLP() {
        // Model 5 is the PXLC and 6 the PXLP. Both read the same live PD3A_t1, but the first saves
        // it to PXLC_t1 and the second to PD3A_t1.
        superpo.modeleSup = {0, 5, 6};
        reglages.PD3A_t1 = 11;
        sauveEmplacement(1);
        reglages.PD3A_t1 = 22;
        sauveEmplacement(2);
        QCOMPARE(copie(1).PXLC_t1, int16_t(11));
        QCOMPARE(copie(1).PD3A_t1, int16_t(0));
        QCOMPARE(copie(2).PD3A_t1, int16_t(22));
        // The live timer still holds 22 here, so reading 11 afterwards proves that the restore
        // went through PXLC_t1.
        restaureEmplacement(1);
        QCOMPARE(reglages.PD3A_t1, int16_t(11));
        restaureEmplacement(2);
        QCOMPARE(reglages.PD3A_t1, int16_t(22));
    }

    void figure_data() {
        QTest::addColumn<bool>("estArc");
        QTest::addColumn<int>("i");
        // Four numbers for a segment, origin then end; six for an arc, centre, start, then end.
        QTest::addColumn<QList<double>>("points");  // R, X of each point
        QTest::addColumn<int>("couleur");
        QTest::addColumn<int>("style");
        // The zone lines lie at the primary reactances, X = 6, 12 and 18, from 2 times 3, 6 and 9.
        QTest::newRow("segment 1") << false << 1 << QList<double>{-9.538685039779558, 6.0, 12.396386173618414, 6.0} << 15 << 2;
        QTest::newRow("segment 2") << false << 2 << QList<double>{-7.391551380776729, 12.0, 11.448218666863589, 12.0} << 15 << 2;
        QTest::newRow("segment 3") << false << 3 << QList<double>{-1.1925155160728993, 18.0, 7.711025976157173, 18.0} << 15 << 2;
        // The line through the origin at 162°, 90° from the slot's 72°, reaching 20 to each side:
        // 20 cos 162° = -19.02 and 20 sin 162° = 6.18.
        QTest::newRow("segment 4") << false << 4
                                   << QList<double>{-19.021130325903055, 6.180339887499001, 19.021130325903073,
                                                    -6.180339887498944}
                                   << 16 << 0;
        // The tips lie on the θ direction: forward at X4 = 20, where R = 20 / tan 75° = 5.36, and
        // backward at k5 times that, (-2.68, -10). Arc 2 joins the same tips in the opposite
        // order, which closes the lens.
        QTest::newRow("arc 1") << true << 1
                               << QList<double>{6.799299476148619, 3.537117044891079, 5.358983848622482, 20.0,
                                                -2.679491924311271, -9.999999999999991}
                               << 14 << 0;
        QTest::newRow("arc 2") << true << 2
                               << QList<double>{-4.119807551837373, 6.462882955108937, -2.679491924311271,
                                                -9.999999999999991, 5.358983848622482, 20.0}
                               << 14 << 0;
        // Arcs 3 and 4 have no extent but still carry the out-of-step colour.
        QTest::newRow("arc 3") << true << 3 << QList<double>{0, 0, 0, 0, 0, 0} << 12 << 0;
        QTest::newRow("arc 4") << true << 4 << QList<double>{0, 0, 0, 0, 0, 0} << 12 << 0;
        // The start lens's tips pushed out by δ X4 = 0.2 × 20 = 4 in reactance: forward from 20 to
        // 24, backward from -10 to -14.
        QTest::newRow("arc 5") << true << 5
                               << QList<double>{8.255180413213427, 3.1470149235286966, 6.4307806183469785, 24.0,
                                                -3.751288694035737, -14.0}
                               << 12 << 0;
        QTest::newRow("arc 6") << true << 6
                               << QList<double>{-5.575688488902182, 6.852985076471323, -3.751288694035737, -14.0,
                                                6.4307806183469785, 24.0}
                               << 12 << 0;
    }
    void figure() {
        QFETCH(bool, estArc);
        QFETCH(int, i);
        QFETCH(QList<double>, points);
        QFETCH(int, couleur);
        QFETCH(int, style);
        fixture(2);
        // A marker, checked at the end of the test, that the build must leave as it is.
        reglages.PXLP_argCentrePlus = 7;
        construit(2);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        if (estArc) {
            const Cercle& a = arc(2, i);
            SUP_PROCHE_Z(a.centre, points[0], points[1]);
            SUP_PROCHE_Z(a.debut, points[2], points[3]);
            SUP_PROCHE_Z(a.fin, points[4], points[5]);
            QCOMPARE(a.couleur, couleur);
            QCOMPARE(a.styleTrait, int16_t(style));
        } else {
            const Segment& s = segment(2, i);
            SUP_PROCHE_Z(s.origine, points[0], points[1]);
            SUP_PROCHE_Z(s.extremite, points[2], points[3]);
            QCOMPARE(s.couleur, couleur);
            QCOMPARE(s.styleTrait, int16_t(style));
        }
        // Written live: the primary reactances, kp and θ; the window's own
        // centre directions are left alone.
        QCOMPARE(reglages.PD3A_X3reg_HT, 18.0);
        QCOMPARE(reglages.PXLC_X5Reg_HT, 10.0);
        // This equals (k5 + δ) / (1 + δ) = (0.5 + 0.2) / 1.2, the backward over the forward reach
        // of the out-of-step lens, 14 / 24.
        SUP_PROCHE(reglages.PXLP_kPompage, 0.7 / 1.2);
        SUP_PROCHE(reglages.PXLP_tetaRad, degVersRad(75));
        QCOMPARE(reglages.PXLP_argCentrePlus, 7.0);
    }

    void branches_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("ab");
        QTest::addColumn<double>("k5");
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("pompage");
        QTest::addColumn<double>("x3");
        QTest::newRow("a/b 1 at 90°: a circle") << 90.0 << 1.0 << 0.5 << 0.2 << -1.0 << 9.0;
        QTest::newRow("110° with k 1") << 110.0 << 0.7 << 1.0 << 0.2 << -1.0 << 9.0;
        QTest::newRow("δ 0: out-of-step lens on the start lens") << 110.0 << 0.7 << 0.5 << 0.0 << -1.0 << 9.0;
        QTest::newRow("out-of-step blocking off") << 110.0 << 0.7 << 0.5 << 0.2 << 0.0 << 9.0;
        QTest::newRow("X3 = X4") << 110.0 << 0.7 << 0.5 << 0.2 << -1.0 << 10.0;
    }
    // Recomputes the geometry from the row's settings instead of comparing stored points. The tips
    // are checked for each row, then each condition adds the checks for its own special case.
    void branches() {
        QFETCH(double, angle);
        QFETCH(double, ab);
        QFETCH(double, k5);
        QFETCH(double, delta);
        QFETCH(double, pompage);
        QFETCH(double, x3);
        fixture(1);
        CopiesEmplacement& c = copie(1);
        c.PXLP_angleAB = int16_t(angle);
        c.PXLP_ab = ab;
        c.PXLC_pk5 = k5;
        c.PDS_delta = delta;
        c.PD3A_Pompage = pompage;
        c.PD3A_X3reg_BT = x3;
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        // z4 is the forward reach measured along θ: a reactance of 20 at 75° gives 20 / sin 75° =
        // 20.71. F is the forward tip and B the backward one, k5 times as far in the opposite
        // direction. Neither depends on a/b or the lens angle.
        const double teta = degVersRad(75), z4 = 20 / std::sin(teta);
        Complexe F, B;
        cplxPolaire(F, z4, teta);
        cplxPolaire(B, k5 * z4, teta + PI);
        SUP_PROCHE_Z(arc(1, 1).debut, F.re, F.im);
        SUP_PROCHE_Z(arc(1, 1).fin, B.re, B.im);
        if (angle == 90) {
            // Both centres at the middle of the diameter; the zone ends on
            // that circle.
            Complexe m;
            // With k5 0.5 the diameter runs from -10.35 to 20.71 along θ, so its middle is at 5.18
            // and the radius is 15.53.
            cplxPolaire(m, (1 - k5) * z4 / 2, teta);
            SUP_PROCHE_Z(arc(1, 1).centre, m.re, m.im);
            SUP_PROCHE_Z(arc(1, 2).centre, m.re, m.im);
            for (int i = 1; i <= 3; ++i) {
                SUP_PROCHE(distance(segment(1, i).origine, m), (1 + k5) * z4 / 2);
                SUP_PROCHE(distance(segment(1, i).extremite, m), (1 + k5) * z4 / 2);
            }
        }
        if (k5 == 1) {
            // Centres on the perpendicular to θ, Z4 |cos 110°| / sin 110° away.
            const double d = z4 * std::fabs(std::cos(degVersRad(110))) / std::sin(degVersRad(110));
            SUP_PROCHE(std::hypot(arc(1, 2).centre.re, arc(1, 2).centre.im), d);
            // A zero dot product with the θ direction means that the centre lies at right angles
            // to it; the distance above does not show that by itself.
            SUP_PROCHE(arc(1, 2).centre.re * std::cos(teta) + arc(1, 2).centre.im * std::sin(teta), 0);
        }
        if (pompage == 0) {
            for (int j = 5; j <= 6; ++j) {
                SUP_PROCHE_Z(arc(1, j).centre, 0, 0);
                SUP_PROCHE_Z(arc(1, j).debut, 0, 0);
                QCOMPARE(arc(1, j).couleur, options.couleurAntipompage);
            }
        } else if (delta == 0) {
            // Arc 5 is matched with arc 1 and arc 6 with arc 2.
            for (int j = 0; j < 2; ++j) {
                SUP_PROCHE_Z(arc(1, 5 + j).centre, arc(1, 1 + j).centre.re, arc(1, 1 + j).centre.im);
                SUP_PROCHE_Z(arc(1, 5 + j).debut, arc(1, 1 + j).debut.re, arc(1, 1 + j).debut.im);
            }
        } else {
            // δ X4 / sin θ beyond the start lens at both ends.
            SUP_PROCHE(distance(arc(1, 5).debut, F), delta * z4);
            SUP_PROCHE(distance(arc(1, 5).fin, B), delta * z4);
        }
        if (x3 == 10) {
            // Both reactances are 20 primary, so the third zone line is level with the lens's
            // forward tip. It is then expected to run from -20 to 20 in R.
            SUP_PROCHE_Z(segment(1, 3).origine, -20, 20);
            SUP_PROCHE_Z(segment(1, 3).extremite, 20, 20);
        }
    }

    void echecs_data() {
        QTest::addColumn<int>("teta");
        QTest::addColumn<int>("angle");
        QTest::addColumn<double>("ab");
        QTest::addColumn<bool>("lentilles");
        QTest::newRow("θ 0") << 0 << 110 << 0.7 << false;
        QTest::newRow("lens angle 0") << 75 << 0 << 0.7 << false;
        QTest::newRow("a/b 0") << 75 << 110 << 0.0 << true;
    }
    // Each row makes the build divide by zero at a different point, and the entries left in the
    // tables show how far it got: the empty arcs and the directional line come first, then the
    // lenses, then the zone lines, with the extents last. A zero angle stops it before the lenses,
    // an a/b of 0 after them.
    void echecs() {
        QFETCH(int, teta);
        QFETCH(int, angle);
        QFETCH(double, ab);
        QFETCH(bool, lentilles);
        fixture(1);
        construit(1);
        // Copied by value, because the second build rewrites the table this would otherwise refer
        // to.
        const RelaisSup avant = relaisSup(1);
        CopiesEmplacement& c = copie(1);
        c.PD3A_teta = int16_t(teta);
        c.PXLP_angleAB = int16_t(angle);
        c.PXLP_ab = ab;
        // A larger X4 would enlarge the figure, so an unchanged xMax below shows that the extents
        // were not recomputed.
        c.PD3A_X4reg_BT = 30;
        construit(1);
        QCOMPARE(int(superpo.numeroErreurSup), int(errDivisionParZero));
        QCOMPARE(arc(1, 3).couleur, options.couleurAntipompage);
        QCOMPARE(segment(1, 4).couleur, options.couleurDirectionnel);
        // The first build had given these arcs their colours, so finding them gone also shows that
        // a build clears the old table before it starts.
        QCOMPARE(arc(1, 1).couleur == options.couleurTriphase, lentilles);
        QCOMPARE(arc(1, 6).couleur == options.couleurAntipompage, lentilles);
        // Colour 0 is a cleared entry: the zone lines were not reached in any of the rows.
        QCOMPARE(segment(1, 1).couleur, 0);
        QCOMPARE(relaisSup(1).xMax, avant.xMax);
    }

    // Each relay's directional line follows its own line; the empty arcs
    // sit at the placed origin.
    void placement() {
        fixture(1);
        fixture(2);
        copie(1).rLigne = 3;
        copie(1).xLigne = 12;
        copie(2).argLigne = degVersRad(90);
        // Position 3 moves relay 2 to the end of relay 1's line, here (3, 12).
        superpo.positionSup[2] = 3;
        construit(1);
        construit(2);
        SUP_PROCHE_Z(segment(1, 4).origine, 20 * std::cos(degVersRad(162)), 20 * std::sin(degVersRad(162)));
        // Relay 2's line at 90° puts its directional line at 180°, starting at (-20, 0); the move
        // then brings that point to (-17, 12).
        SUP_PROCHE_Z(segment(2, 4).origine, -20 + 3, 12);
        SUP_PROCHE_Z(arc(2, 3).centre, 3, 12);
        SUP_PROCHE_Z(arc(2, 4).debut, 3, 12);
        // Repeated builds give the same tables and extents.
        const RelaisSup avant = relaisSup(2);
        // A rebuild has to start again from the slot. Moving the tables already placed would shift
        // them by another (3, 12).
        construit(2);
        SUP_PROCHE_Z(arc(2, 5).centre, avant.arcs[5].centre.re, avant.arcs[5].centre.im);
        QCOMPARE(relaisSup(2).rMin, avant.rMin);
    }

    void dessin() {
        fixture(1);
        // No relay in slot 2, so the counts below belong to relay 1 alone.
        superpo.modeleSup[2] = 0;
        construit(1);
        traceCaracteristiques();
        // Six includes the two empty arcs.
        QCOMPARE(cerclesDeCouleur(101), 6);
        QCOMPARE(segmentsDeCouleur(101), 4);
        // Emptied so that the next counts cover the second drawing only.
        videListes();
        // The display flag takes effect at the next drawing, without another construit.
        superpo.relais[1].affiche[2] = false;
        traceCaracteristiques();
        QCOMPARE(cerclesDeCouleur(101), 2);
    }

    void page() {
        preparePage(pdf);
        superpo.modeleSup = {0, 6, 6};
        // Relay 1: ratio 2, line reactance 40, δ 0.1, option off, ko 0.
        CopiesEmplacement& a = copie(1);
        a.rapportImpedance = 2;
        a.PD3A_X1reg_BT = 4;
        a.PD3A_X2reg_BT = 6;
        a.PD3A_X3reg_BT = 8;
        a.PD3A_X4reg_BT = 10;
        a.PXLC_X5reg_BT = 5;
        a.PDS_delta = 0.1;
        a.PD3A_Pompage = 0;
        a.PD3A_ko_reg = 0;
        a.PXLC_ir = 0.5;
        a.PD3A_teta = 75;
        a.PXLP_g = 10;
        // The primary line reactance is the base of the printed shares: X1 is 4 secondary, 8
        // primary, and 8 / 40 gives 20 %.
        a.xLigne = 40;
        // Relay 2: δ 1, ko 1, on a line of reactance 0.
        CopiesEmplacement& b = copie(2);
        // Copies the whole slot, so relay 1 must be complete before this line and relay 2's own
        // values must come after it.
        b = a;
        b.PDS_delta = 1;
        b.PD3A_Pompage = -1;
        b.PD3A_ko_reg = 1;
        b.xLigne = 0;
        imprimeSuperpose();
        // value(0) gives an empty string when there is no page, so the checks fail instead of
        // reading past the list.
        const QString p = pagesDuPdf(pdf.fichier).value(0);
        QCOMPARE(p.count("protective relay PXLP"), 2);
        QCOMPARE(rangee(p, "first zone reactance"), QStringLiteral("4 Ω/ph 8 Ω/ph 20,00 % XL"));
        QCOMPARE(rangee(p, "third zone reactance"), QStringLiteral("8 Ω/ph 16 Ω/ph 40,00 % XL"));
        QCOMPARE(rangee(p, "forward pick up reactance"), QStringLiteral("10 Ω/ph 20 Ω/ph 50,00 % XL"));
        QCOMPARE(rangee(p, "multiphase backward pick up reactance"), QStringLiteral("5 Ω/ph 10 Ω/ph 25,00 % XL"));
        // ko 0: X'5 = X5.
        QCOMPARE(rangee(p, "phase to earth backward pick up reactance"), QStringLiteral("5 Ω/ph 10 Ω/ph 25,00 % XL"));
        // δ 0.1, option off all the same: 1.1 X4 and 0.1 X4 + X5.
        QCOMPARE(rangee(p, "anti out of step forward reactance"), QStringLiteral("11 Ω/ph 22 Ω/ph 55,00 % XL"));
        QCOMPARE(rangee(p, "anti out of step backward reactance"), QStringLiteral("6 Ω/ph 12 Ω/ph 30,00 % XL"));
        // The threshold in amperes only.
        QCOMPARE(rangee(p, "residual current threshold"), QStringLiteral("0,5 A"));
        QVERIFY(!p.contains("kA"));
        // An earth factor of 0 leaves its cell empty, whereas relay 2's factor of 1 is printed.
        QCOMPARE(rangee(p, "earth factor"), QString(""));
        // The 75 is the slot's θ; the line's own angle is not set in this test.
        QCOMPARE(rangee(p, "line argument"), QStringLiteral("75 °"));
        QCOMPARE(rangee(p, "zero sequence module compounding"), QStringLiteral("10 Ω"));
        // Relay 2 on a line of reactance 0: the reactance rows print the mark
        // for their share; the threshold, the earth factor and the direct
        // lines as usual.
        QVERIFY(rangee(p, "multi-phase backward pick up reactance").endsWith("#### % XL"));
        QCOMPARE(p.count("first zone reactance"), 2);
        // The last argument counts occurrences from 0, and relay 1 is printed first, so 1 picks
        // relay 2's row.
        QCOMPARE(rangee(p, "first zone reactance", 1), QStringLiteral("4 Ω/ph 8 Ω/ph #### % XL"));
        QCOMPARE(rangee(p, "residual current threshold", 1), QStringLiteral("0,5 A"));
        QCOMPARE(rangee(p, "earth factor", 1), QStringLiteral("1"));
        QCOMPARE(rangee(p, "zero sequence module compounding", 1), QStringLiteral("10 Ω"));
        // The out-of-step values of relay 2's slot: 2 X4 and X4 + X5.
        QCOMPARE(reglages.PXLP_XAvalMax_HT, 40.0);
        QCOMPARE(reglages.PXLP_XantipompageAmont_ht, 30.0);
    }

    // The row-6 label of relay 2, and an earth factor of -1: the
    // phase-to-earth pick-up cells are blank, never an earlier value.
    void pageRelais2() {
        preparePage(pdf);
        // With slot 1 empty, the first occurrence of each label is relay 2's.
        superpo.modeleSup = {0, 0, 6};
        CopiesEmplacement& b = copie(2);
        b.rapportImpedance = 2;
        b.PD3A_X4reg_BT = 10;
        b.PXLC_X5reg_BT = 5;
        b.PD3A_ko_reg = -1;
        b.xLigne = 40;
        imprimeSuperpose();
        const QString p = pagesDuPdf(pdf.fichier).value(0);
        QCOMPARE(rangee(p, "multi-phase backward pick up reactance"), QStringLiteral("5 Ω/ph 10 Ω/ph 25,00 % XL"));
        // The units stay on the row while both values and the share are missing.
        QCOMPARE(rangee(p, "phase to earth backward pick up reactance"), QStringLiteral("Ω/ph Ω/ph"));
        QCOMPARE(rangee(p, "earth factor"), QStringLiteral("-1"));
    }
};

// Supplies main(), which runs the private slots as tests. The moc include has to follow because
// the Q_OBJECT class is defined in this source rather than in a header.
QTEST_MAIN(TestSupPXLP)
#include "tst_sup_pxlp.moc"
