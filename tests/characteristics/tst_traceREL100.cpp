// The REL 100 characteristic: the pick-up cut by the −15° line or by −X4,
// each resistive limit on its own, the single-phase view, the power-swing
// rectangles and the entries at the origin.
#include "characteristics/constructeurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "plot/trace.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>

namespace {
// About 0.268. A point on the −15° line is (r, −r·t), so that line meets −X4 at x = X4/t; the
// steep directional line runs through (−x·t, x).
const double t = std::tan(degVersRad(15));

// Ratio 1: X1 6, X2 10, X3 15, X4 4; R1 8, R2 12, R3 20, R4 10; RN twice R.
void reglage(int16_t vue) {
    EtatReglages& r = reglages;
    // The leading 0 fills index 0, so that SA511_x[n] holds Xn; coupes() relies on this when it
    // replaces X4 through index 4.
    r.SA511_x = {0, 6, 10, 15, 4, 0};
    r.REL100_r1_ht = 8;
    r.REL100_r2_ht = 12;
    r.REL100_r3_ht = 20;
    r.REL100_r4_ht = 10;
    // With the factor 1.5 / 3 below, each RN comes back to its R (40 × 1.5 / 3 = 20), so the
    // single-phase view expects the same coordinates as the three-phase one, in other entries.
    r.REL100_rn1_ht = 16;
    r.REL100_rn2_ht = 24;
    r.REL100_rn3_ht = 40;
    r.REL100_rn4_ht = 20;
    EtatReseau& n = reseau;
    n.rapportImpedance = 1;
    n.casTransit = vue;
    n.coefReportMono = 1.5;
    n.coefBoucle = 3;
}

// Absolute tolerance; a NaN coordinate compares false and so fails the check.
bool proche(double a, double b) { return std::fabs(a - b) < 1e-9; }

bool point(const Complexe& z, double x, double y) { return proche(z.re, x) && proche(z.im, y); }

QString texte(const Segment& s) {
    return QString("(%1, %2) -> (%3, %4)").arg(s.origine.re).arg(s.origine.im).arg(s.extremite.re).arg(s.extremite.im);
}

// Compares ends in order: a segment stored the other way round fails. It returns a bool so that
// QVERIFY stays in the test itself, where a failure ends the test.
bool segment(int i, double x1, double y1, double x2, double y2) {
    const Segment& s = constructeurs.tableSegments[size_t(i)];
    const bool ok = point(s.origine, x1, y1) && point(s.extremite, x2, y2);
    if (!ok) qWarning("entry %d: %s", i, qPrintable(texte(s)));
    return ok;
}

// An entry at the origin still carries a colour, which decides the class it is drawn in. Only
// wrong coordinates produce the warning; a wrong colour just returns false.
bool nul(int i, int32_t couleur) { return segment(i, 0, 0, 0, 0) && constructeurs.tableSegments[size_t(i)].couleur == couleur; }
}  // namespace

// Qt Test runs each private slot as a test, with init() before each one and before each data row,
// so settings changed by one case do not reach the next.
class TestTraceREL100 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        videListes();
        // The five colours must stay distinct: the checks tell the class of an entry by its colour
        // alone.
        options.couleurAntipompage = 16711680;
        options.couleurMonophase = 65280;
        options.couleurTriphase = 4210816;
        options.couleurZones = 1;
        options.couleurDirectionnel = 0;
        options.afficheAntipompage = options.afficheMonophase = options.afficheTriphase = true;
        options.afficheZones = options.afficheDirectionnel = true;
    }

    // Three-phase view: where the −15° line and the resistive limits end.
    void coupes_data() {
        QTest::addColumn<double>("r3");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("x4");
        QTest::addColumn<bool>("coupe");
        // 20·t = 5.36 is beyond X4 = 4, so the corner is cut; with R3 = 12 in the next row, 12·t =
        // 3.22 stays above −X4.
        QTest::newRow("pick-up cut at -X4") << 20.0 << 8.0 << 4.0 << true;
        QTest::newRow("pick-up not cut") << 12.0 << 8.0 << 4.0 << false;
        // Both formulas give the same corner (10, −X4) here, so entry 28 alone tells the cases
        // apart: it must be at the origin, not a zero-length segment at the corner.
        QTest::newRow("exactly on the line: not cut") << 10.0 << 8.0 << 10 * t << false;
        // R1 = 20 gives 5.36 > 4 while R3 = 12 gives 3.22 < 4, so a zone limit that borrowed the
        // pick-up's result would end at the wrong height.
        QTest::newRow("zone 1 cut, pick-up not") << 12.0 << 20.0 << 4.0 << false;
    }
    void coupes() {
        QFETCH(double, r3);
        QFETCH(double, r1);
        QFETCH(double, x4);
        QFETCH(bool, coupe);
        reglage(0);
        reglages.REL100_r3_ht = r3;
        reglages.REL100_r1_ht = r1;
        reglages.SA511_x[4] = x4;
        traceCaracteristique(9);
        const auto& seg = constructeurs.tableSegments;
        QVERIFY(segment(29, r3, 15, -15 * t, 15));
        QVERIFY(segment(30, x4 * t, -x4, -15 * t, 15));
        QVERIFY(segment(31, x4 * t, -x4, -10, -x4));
        QVERIFY(segment(32, -10, 10 * t, -10, -x4));
        if (coupe) {
            // The −15° line stops at x = 4/t = 14.93, and entry 28 closes the figure along −X4
            // from there to R3.
            QVERIFY(segment(33, -10, 10 * t, x4 / t, -x4));
            QVERIFY(segment(34, r3, 15, r3, -x4));
            QVERIFY(segment(28, x4 / t, -x4, r3, -x4));
            QCOMPARE(seg[28].couleur, options.couleurTriphase);
        } else {
            QVERIFY(segment(33, -10, 10 * t, r3, -r3 * t));
            QVERIFY(segment(34, r3, 15, r3, -r3 * t));
            QVERIFY(nul(28, options.couleurTriphase));
        }
        // Each zone's resistive limit tested with its own resistance.
        const auto bas = [x4](double r) { return x4 < r * t ? -x4 : -r * t; };
        QVERIFY(segment(35, r1, bas(r1), r1, 6));
        QVERIFY(segment(36, -6 * t, 6, r1, 6));
        QVERIFY(segment(37, 12, bas(12), 12, 10));
        QVERIFY(segment(38, -10 * t, 10, 12, 10));
        if (r1 == 20) QCOMPARE(bas(r1), -x4);
        // Classes and styles.
        for (int i : {29, 31, 32, 34}) QCOMPARE(seg[size_t(i)].styleTrait, int16_t(0));
        for (int i : {35, 36, 37, 38}) QCOMPARE(seg[size_t(i)].styleTrait, int16_t(2));
        QCOMPARE(seg[30].couleur, options.couleurDirectionnel);
        QCOMPARE(seg[33].couleur, options.couleurDirectionnel);
        QCOMPARE(seg[35].couleur, options.couleurTriphase);
        QCOMPARE(seg[36].couleur, options.couleurZones);
        // Without the out-of-step option the band and the single-phase
        // figure lie at the origin; every entry is drawn.
        for (int i = 1; i <= 8; ++i) QVERIFY(nul(i, options.couleurAntipompage));
        for (int i = 9; i <= 18; ++i) QVERIFY(nul(i, options.couleurMonophase));
        // Entry 27 has the three-phase colour here, but takes the single-phase one when it closes
        // the cut in view 1.
        for (int i = 19; i <= 27; ++i) QVERIFY(nul(i, options.couleurTriphase));
        // Zero-length entries count too: 8 for the band, 10 single-phase, 9 + 1 for entries 19 to
        // 28, and 10 three-phase.
        QCOMPARE(trace.nbSegments, 38);
    }

    // Single-phase view: resistances RN × 1.5 / 3, the band not drawn.
    void vueMonophasee() {
        reglage(1);
        reglages.PD3A_Pompage = true;
        reglages.PD3A_deltarInt = 1;
        traceCaracteristique(9);
        const auto& seg = constructeurs.tableSegments;
        // The trace overwrites the 1 set above, even in this view where the band stays at the
        // origin.
        QCOMPARE(reglages.PD3A_deltarInt, 1.25f);
        // Entries 9 to 18 follow the same order as 29 to 38, shifted by 20.
        QVERIFY(segment(9, 20, 15, -15 * t, 15));
        QVERIFY(segment(13, -10, 10 * t, 4 / t, -4));
        QVERIFY(segment(14, 20, 15, 20, -4));
        QVERIFY(segment(27, 4 / t, -4, 20, -4));
        // 8·t = 2.14 is less than X4 = 4, so this limit ends on the −15° line although the pick-up
        // is cut.
        QVERIFY(segment(15, 8, -8 * t, 8, 6));
        QVERIFY(segment(18, -10 * t, 10, 12, 10));
        QCOMPARE(seg[9].couleur, options.couleurMonophase);
        QCOMPARE(seg[15].styleTrait, int16_t(2));
        QCOMPARE(seg[10].couleur, options.couleurDirectionnel);
        QCOMPARE(seg[16].couleur, options.couleurZones);
        QCOMPARE(seg[27].couleur, options.couleurMonophase);
        for (int i = 1; i <= 8; ++i) QVERIFY(nul(i, options.couleurAntipompage));
        QVERIFY(nul(28, options.couleurTriphase));
        for (int i = 29; i <= 38; ++i) QVERIFY(nul(i, options.couleurAntipompage));

        // With a loop factor of 0 the single-phase resistances fail: the
        // points using them keep what the step before left.
        videListes();
        reseau.coefBoucle = 0;
        traceCaracteristique(9);
        // Only the origin depends on RN3. The other end, and the whole of entry 10, come from X3
        // and X4 and are still computed.
        QVERIFY(segment(9, 0, 0, -15 * t, 15));
        QVERIFY(segment(10, 4 * t, -4, -15 * t, 15));
    }

    void rectangles() {
        reglage(2);
        reglages.PD3A_Pompage = true;
        traceCaracteristique(9);
        const auto& seg = constructeurs.tableSegments;
        // Inner rectangle, from −R4 to R3 and from −X4 to X3.
        QVERIFY(segment(1, 20, -4, 20, 15));
        QVERIFY(segment(2, -10, 15, 20, 15));
        QVERIFY(segment(3, -10, 15, -10, -4));
        QVERIFY(segment(4, 20, -4, -10, -4));
        // Outer rectangle, the inner one times 1.25: 20 becomes 25, 15 becomes 18.75, −4 becomes
        // −5.
        QVERIFY(segment(5, 25, -5, 25, 18.75));
        QVERIFY(segment(7, -12.5, 18.75, -12.5, -5));
        QVERIFY(segment(8, 25, -5, -12.5, -5));
        for (int i = 1; i <= 8; ++i) QCOMPARE(seg[size_t(i)].couleur, options.couleurAntipompage);
        QCOMPARE(reglages.PD3A_deltarInt, 1.25f);
    }

    // A class switched off: its entries, those at the origin included, do
    // not reach the plot.
    void classesAffichees() {
        reglage(0);
        options.afficheMonophase = false;
        options.afficheZones = false;
        traceCaracteristique(9);
        // Ten entries are single-phase (9 to 18) and two have the zone colour (36 and 38); the
        // resistive limits 35 and 37 are in the three-phase class and remain.
        QCOMPARE(trace.nbSegments, 38 - 10 - 2);
        for (int i = 1; i <= trace.nbSegments; ++i) {
            QVERIFY(trace.listeSegments[size_t(i)].couleur != options.couleurMonophase);
            QVERIFY(trace.listeSegments[size_t(i)].couleur != options.couleurZones);
        }
    }
};

// The class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestTraceREL100)
#include "tst_traceREL100.moc"
