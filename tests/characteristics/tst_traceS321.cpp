// The S321-5 characteristic: the circles and out-of-step rectangles of the
// three-phase views, the quadrilaterals of the single-phase view, the null
// entries each view leaves, and what the class switches let through.
#include "characteristics/constructeurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "plot/trace.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>

namespace {
// The five values differ from one another, so a colour read back from a table entry tells which
// class switch governs it.
constexpr int32_t pompage = 16711680, mono = 65280, tri = 4210816, zones = 1, directionnel = 7;

// Zones 10 / 20 / 5 / 30, reactances 10 / 20 / 10 / 30, resistances 8 each
// (× kR 0.5), out-of-step limits 8 / 6 / 16 / 12 outside and 4 / 3 / 8 / 6
// inside.
void reglage(int16_t vue, double angle) {
    // These are the program's own global settings. Every value below is overwritten at each call,
    // so a test that wants another one sets it after calling reglage.
    EtatReglages& r = reglages;
    r.S321_z1_bt = 10;
    r.RAZOA_z2_ht = 20;
    r.S321_z3_bt = 5;
    r.S321_z4_bt = 30;
    r.PDS_X1_HT = 10;
    r.PDS_X2_HT = 20;
    r.PDS_X3_HT = 10;
    r.PDS_X4_HT = 30;
    r.REL100_r1_ht = r.REL100_r2_ht = r.REL100_r3_ht = r.REL100_r4_ht = 8;
    r.S321_coefR = 0.5;
    r.PD3A_Pompage = true;
    r.S321_r1r6_bt = 8;
    r.S321_r1l6_bt = 6;
    r.S321_x1t6_bt = 16;
    r.S321_x1b6_bt = 12;
    r.S321_r1r5_bt = 4;
    r.S321_r1l5_bt = 3;
    r.S321_x1t5_bt = 8;
    r.S321_x1b5_bt = 6;
    reseau.argLigne = degVersRad(angle);
    // The tests use 0 for the three-phase view, 1 for the single-phase view and 2 for the view of
    // vueMaxiSansPompage.
    reseau.casTransit = vue;
}

// The tolerance absorbs rounding in the trigonometry: cos 90° computed from radians is about
// 6e-17, not 0.
bool point(const Complexe& z, double x, double y) { return std::fabs(z.re - x) < 1e-9 && std::fabs(z.im - y) < 1e-9; }

// A null entry has both ends at the origin. It still holds its place and its colour in the table,
// which the tests check separately.
bool nul(const Segment& s) { return point(s.origine, 0, 0) && point(s.extremite, 0, 0); }
bool nul(const Cercle& c) { return point(c.centre, 0, 0) && point(c.debut, 0, 0) && point(c.fin, 0, 0); }

QString texte(const Segment& s) {
    return QString("(%1, %2) -> (%3, %4)").arg(s.origine.re).arg(s.origine.im).arg(s.extremite.re).arg(s.extremite.im);
}
}  // namespace

// Each test calls reglage, adjusts what it needs, runs traceCaracteristique(12), then reads the
// builder's tables or the plot's lists. Both are read from index 1. Arcs 1 to 4 are the zones'
// circles; segments 1 to 8 are the outer and inner out-of-step rectangles, and 9 to 24 hold four
// sides for each of the four zones.
class TestTraceS321 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        videListes();
        options.couleurAntipompage = pompage;
        options.couleurMonophase = mono;
        options.couleurTriphase = tri;
        options.couleurZones = zones;
        options.couleurDirectionnel = directionnel;
        // Every class starts visible, so a test only switches off the one it is about.
        options.afficheAntipompage = options.afficheMonophase = options.afficheTriphase = true;
        options.afficheZones = options.afficheDirectionnel = true;
    }

    // Three-phase view at 90°: circles through the origin, the backward one
    // below it; both rectangles.
    void vueTriphasee() {
        reglage(0, 90);
        traceCaracteristique(12);
        const auto& a = constructeurs.tableArcs;
        const auto& s = constructeurs.tableSegments;
        QVERIFY(point(a[1].centre, 0, 5) && point(a[1].debut, 0, 10) && point(a[1].fin, 0, 10));
        QVERIFY(point(a[2].centre, 0, 10) && point(a[2].debut, 0, 20));
        // Zone 3 looks backward: its reach of 5 is laid off from the origin against the line,
        // giving the far point (0, -5) and the centre halfway, at (0, -2.5).
        QVERIFY(point(a[3].centre, 0, -2.5) && point(a[3].debut, 0, -5) && point(a[3].fin, 0, -5));
        QVERIFY(point(a[4].centre, 0, 15) && point(a[4].debut, 0, 30));
        QCOMPARE(a[1].couleur, zones);
        QCOMPARE(a[2].couleur, zones);
        QCOMPARE(a[3].couleur, tri);
        QCOMPARE(a[4].couleur, tri);
        // Outer rectangle: top, left side, bottom, right side.
        QVERIFY2(point(s[1].origine, 8, 16) && point(s[1].extremite, -6, 16), qPrintable(texte(s[1])));
        // The left and bottom limits, 6 and 12, are entered as positive settings and drawn as
        // negative coordinates. The order of the ends counts too: both upright sides touch the
        // top, but this one ends there and the right one starts there.
        QVERIFY2(point(s[2].origine, -6, -12) && point(s[2].extremite, -6, 16), qPrintable(texte(s[2])));
        QVERIFY2(point(s[3].origine, -6, -12) && point(s[3].extremite, 8, -12), qPrintable(texte(s[3])));
        QVERIFY2(point(s[4].origine, 8, 16) && point(s[4].extremite, 8, -12), qPrintable(texte(s[4])));
        // The inner rectangle follows in entries 5 to 8, in the same order of sides; its first and
        // last are checked.
        QVERIFY2(point(s[5].origine, 4, 8) && point(s[5].extremite, -3, 8), qPrintable(texte(s[5])));
        QVERIFY2(point(s[8].origine, 4, 8) && point(s[8].extremite, 4, -6), qPrintable(texte(s[8])));
        for (int i = 1; i <= 24; ++i) {
            QCOMPARE(s[size_t(i)].couleur, pompage);
            QCOMPARE(s[size_t(i)].styleTrait, int16_t(0));
            QCOMPARE(s[size_t(i)].epaisseur, int16_t(1));
            if (i > 8) QVERIFY(nul(s[size_t(i)]));
        }
        // Everything offered is drawn: 4 circles, 24 segments.
        QCOMPARE(trace.nbCercles, 4);
        // The 16 null quadrilateral sides count here as well: they carry the out-of-step colour,
        // and that class is visible.
        QCOMPARE(trace.nbSegments, 24);
        QVERIFY(point(trace.listeCercles[3].debut, 0, -5));
    }

    // At 75° the backward circle lies in the third quadrant; with the option
    // off the rectangles are null entries; a corner beyond 1000 Ω is cut.
    void vueMaxiSansPompage() {
        reglage(2, 75);
        reglages.PD3A_Pompage = false;
        reglages.S321_z4_bt = 1500;
        traceCaracteristique(12);
        const auto& a = constructeurs.tableArcs;
        // A reach of 5 at 75° reversed is about (-1.29, -4.83).
        QVERIFY(a[3].debut.re < 0 && a[3].debut.im < 0);
        // The cut applies to the distance from the origin: 1500 comes back as 1000, measured with
        // hypot because at 75° neither coordinate alone shows it.
        QVERIFY(std::fabs(std::hypot(a[4].debut.re, a[4].debut.im) - 1000) < 1e-9);
        for (int i = 1; i <= 8; ++i) QVERIFY(nul(constructeurs.tableSegments[size_t(i)]));
    }

    // Single-phase view at 45° (t = 1, s = √2/2): R = 0.5 × 8 = 4.
    void vueMonophasee() {
        reglage(1, 45);
        traceCaracteristique(12);
        const auto& s = constructeurs.tableSegments;
        // The lower corners lie on the perpendicular to the line through the origin. A side
        // parallel to the line and 4 Ω away along R meets it at (-4 sin² 45°, 4 sin 45° cos 45°),
        // which is (-2, 2). At the top, X 10 puts the line at R 10, hence 10 ± 4.
        const double p = 4 * std::sin(degVersRad(45)) * std::cos(degVersRad(45));  // 2
        // Zone 1, X 10: T (14, 10), U (6, 10), L (-2, 2), F (2, -2).
        QVERIFY2(point(s[9].origine, 14, 10) && point(s[9].extremite, 6, 10), qPrintable(texte(s[9])));
        QVERIFY2(point(s[10].origine, -p, p) && point(s[10].extremite, 6, 10), qPrintable(texte(s[10])));
        QVERIFY2(point(s[11].origine, -p, p) && point(s[11].extremite, p, -p), qPrintable(texte(s[11])));
        QVERIFY2(point(s[12].origine, 14, 10) && point(s[12].extremite, p, -p), qPrintable(texte(s[12])));
        // Backward zone 3, X 10: below, T (-6, -10), U (-14, -10).
        QVERIFY2(point(s[17].origine, -6, -10) && point(s[17].extremite, -14, -10), qPrintable(texte(s[17])));
        // Colours: zones 1, 2 and 3, 4; the third side directional.
        for (int z = 0; z < 4; ++z)
            for (int k = 0; k < 4; ++k)
                QCOMPARE(s[size_t(9 + 4 * z + k)].couleur, k == 2 ? directionnel : (z < 2 ? zones : mono));
        // The out-of-step option is on here, so it is the view that empties the rectangles.
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(nul(s[size_t(i)]));
            QCOMPARE(s[size_t(i)].couleur, pompage);
        }
        // Null arcs take the single-phase colour, so that switch decides whether they are drawn;
        // the rows of classes_data count on it.
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(nul(constructeurs.tableArcs[size_t(i)]));
            QCOMPARE(constructeurs.tableArcs[size_t(i)].couleur, mono);
        }
    }

    // A resistance of 0 collapses the quadrilateral onto the line impedance.
    void resistanceNulle() {
        reglage(1, 45);
        reglages.REL100_r2_ht = 0;
        traceCaracteristique(12);
        const auto& s = constructeurs.tableSegments;
        // Zone 2 starts at entry 9 + 4 = 13. With no width, both top corners fall on the line at X
        // 20, which is (20, 20) at 45°.
        QVERIFY(point(s[13].origine, 20, 20) && point(s[13].extremite, 20, 20));
        QVERIFY(point(s[14].origine, 0, 0) && point(s[14].extremite, 20, 20));
        QVERIFY(nul(s[15]));
    }

    // The class switches choose what reaches the plot's lists.
    void classes_data() {
        QTest::addColumn<int>("vue");
        QTest::addColumn<bool>("zonesVisibles");
        QTest::addColumn<bool>("monoVisible");
        QTest::addColumn<int>("cercles");
        QTest::addColumn<int>("segments");
        // Circles 1 and 2 have the zones' colour and drop out; the 24 segments are all of the
        // out-of-step class.
        QTest::newRow("three-phase, zones off") << 0 << false << true << 2 << 24;
        // 8 null rectangle sides, the directional sides of zones 1 and 2, and all 8 sides of zones
        // 3 and 4.
        QTest::newRow("single-phase, zones off: null arcs drawn") << 1 << false << true << 4 << 8 + 2 + 8;
        // 8 null rectangle sides, all 8 sides of zones 1 and 2, and the directional sides of zones
        // 3 and 4.
        QTest::newRow("single-phase, single phase off") << 1 << true << false << 0 << 8 + 8 + 2;
    }
    void classes() {
        QFETCH(int, vue);
        QFETCH(bool, zonesVisibles);
        QFETCH(bool, monoVisible);
        reglage(int16_t(vue), 75);
        options.afficheZones = zonesVisibles;
        options.afficheMonophase = monoVisible;
        traceCaracteristique(12);
        QTEST(trace.nbCercles, "cercles");
        QTEST(trace.nbSegments, "segments");
    }
};

QTEST_MAIN(TestTraceS321)
#include "tst_traceS321.moc"
