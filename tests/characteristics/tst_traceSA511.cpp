// The SA 511 characteristic: the pick-up and band polygons cut at their
// horizontal limits in each of the three cases, the zone limits drawn only
// inside the pick-up, the directional line, and the entries the pass draws.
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
// RA1 5, RA2 10, φA 45°, ΔR 1, R1E 4, R2E 6, φE 60°, X1 4, X2 6, XM 3
// secondary; ratio 2. In primary ohms the inner corners lie at ±10, the
// outer ones at ±20, the band 2 further out.
void reglage(double xv) {
    EtatReglages& r = reglages;
    r.SA511_ra1 = 5;
    r.SA511_ra2 = 10;
    r.SA511_phia = degVersRad(45);
    r.SA511_xv = xv;
    r.SA511_xm = 3;
    r.SA511_deltar = 1;
    r.SA511_r1 = 4;
    r.SA511_r2 = 6;
    r.SA511_phiae = degVersRad(60);
    r.SA511_x = {0, 4, 6, 0, 0, 0};
    reseau.rapportImpedance = 2;
}

bool proche(double a, double b) { return std::fabs(a - b) < 5e-4; }

bool entreeVaut(int i, double x1, double y1, double x2, double y2) {
    const Segment& s = constructeurs.tableSegments[size_t(i)];
    return proche(s.origine.re, x1) && proche(s.origine.im, y1) && proche(s.extremite.re, x2) &&
           proche(s.extremite.im, y2);
}

QString decrit(int i) {
    const Segment& s = constructeurs.tableSegments[size_t(i)];
    return QString("entry %1: (%2, %3) -> (%4, %5)")
        .arg(i)
        .arg(s.origine.re)
        .arg(s.origine.im)
        .arg(s.extremite.re)
        .arg(s.extremite.im);
}

// The entries that reached the plot, in the order drawn.
QList<int> dessinees() {
    QList<int> n;
    for (int e = 1; e <= trace.nbSegments; ++e) {
        const Segment& s = trace.listeSegments[size_t(e)];
        for (int i = 1; i <= tailleTableConstructeurs; ++i) {
            const Segment& t = constructeurs.tableSegments[size_t(i)];
            if (t.couleur == s.couleur && t.styleTrait == s.styleTrait && t.origine.re == s.origine.re &&
                t.origine.im == s.origine.im && t.extremite.re == s.extremite.re &&
                t.extremite.im == s.extremite.im && !n.contains(i)) {
                n << i;
                break;
            }
        }
    }
    return n;
}
}  // namespace

class TestTraceSA511 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        videListes();
        options.couleurAntipompage = 16711680;
        options.couleurMonophase = 65280;
        options.couleurTriphase = 4210816;
        options.couleurZones = 1;
        options.couleurDirectionnel = 0;
        options.afficheAntipompage = options.afficheMonophase = options.afficheTriphase = true;
        options.afficheZones = options.afficheDirectionnel = true;
    }

    // XV 8 (16 primary) between the inner and outer corners: the top runs
    // between the slanted pieces, which end on it; XM 3 (6 primary) above
    // the inner corners: the bottom runs between the inner sides.
    void figureCoupee() {
        reglage(8);
        // Whatever another model left beyond this builder's entries is
        // never drawn.
        Complexe a, b;
        cplxRect(b, 5, 5);
        for (int i : {20, 40, 60}) ecritSegment(i, a, b, options.couleurTriphase, 0);
        traceCaracteristique(1);

        QVERIFY2(entreeVaut(1, -16, 16, 16, 16), qPrintable(decrit(1)));
        QVERIFY2(entreeVaut(4, -10, 10, -16, 16), qPrintable(decrit(4)));
        QVERIFY2(entreeVaut(5, 10, 10, 16, 16), qPrintable(decrit(5)));
        QVERIFY2(entreeVaut(12, -10, -6, 10, -6), qPrintable(decrit(12)));
        QVERIFY2(entreeVaut(6, -10, 10, -10, -6), qPrintable(decrit(6)));
        QVERIFY2(entreeVaut(7, 10, 10, 10, -6), qPrintable(decrit(7)));
        QVERIFY(entreeVaut(13, 0, 0, 0, 0));
        // Band: top at 18 between ±20 on the shifted pieces, bottom at -8
        // between the inner sides at ±12.
        QVERIFY2(entreeVaut(41, -20, 18, 20, 18), qPrintable(decrit(41)));
        QVERIFY2(entreeVaut(44, -12, 10, -20, 18), qPrintable(decrit(44)));
        QVERIFY2(entreeVaut(45, 12, 10, 20, 18), qPrintable(decrit(45)));
        QVERIFY2(entreeVaut(52, -12, -8, 12, -8), qPrintable(decrit(52)));
        QVERIFY2(entreeVaut(46, -12, 10, -12, -8), qPrintable(decrit(46)));
        QVERIFY2(entreeVaut(47, 12, 10, 12, -8), qPrintable(decrit(47)));
        // Directional line at 120° through the origin, e2 = 12 / cos 60°;
        // zone limits from it to R1E, R2E.
        const double r3 = std::sqrt(3.0);
        QVERIFY2(entreeVaut(33, -12, 12 * r3, 12, -12 * r3), qPrintable(decrit(33)));
        QVERIFY2(entreeVaut(14, -8 / r3, 8, 8, 8), qPrintable(decrit(14)));
        QVERIFY2(entreeVaut(16, 8, -8 * r3, 8, 8), qPrintable(decrit(16)));
        QVERIFY2(entreeVaut(15, -12 / r3, 12, 12, 12), qPrintable(decrit(15)));
        QVERIFY2(entreeVaut(17, 12, -12 * r3, 12, 12), qPrintable(decrit(17)));

        const auto& t = constructeurs.tableSegments;
        QCOMPARE(t[1].couleur, options.couleurTriphase);
        QCOMPARE(t[1].styleTrait, int16_t(0));
        QCOMPARE(t[13].couleur, options.couleurAntipompage);
        QCOMPARE(t[41].couleur, options.couleurAntipompage);
        QCOMPARE(t[41].styleTrait, int16_t(0));
        QCOMPARE(t[14].couleur, options.couleurZones);
        QCOMPARE(t[14].styleTrait, int16_t(2));
        QCOMPARE(t[33].couleur, options.couleurDirectionnel);
        QCOMPARE(t[33].styleTrait, int16_t(1));
        QCOMPARE(dessinees(),
                 (QList<int>{1, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 33, 41, 44, 45, 46, 47, 52}));
    }

    // XV 12 (24 primary) above the outer corners: nothing is cut at the top
    // and the outer sides are drawn. XV 4 (8 primary) below the inner
    // corners: the top runs between the inner sides; zone 1 at exactly XV
    // and zone 2 above it are not drawn. (A limit exactly on a corner can
    // go either way by rounding: the band is kept off its corners.)
    void hautDeLaFigure_data() {
        QTest::addColumn<double>("xv");
        QTest::addColumn<double>("deltar");
        QTest::addColumn<QList<int>>("entrees");
        QTest::newRow("above the outer corners")
            << 12.0 << 1.0
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 33, 41, 42, 43, 44, 45, 46, 47, 52};
        QTest::newRow("below the inner corners") << 4.0 << 0.5 << QList<int>{1, 6, 7, 12, 13, 33, 41, 46, 47, 52};
    }
    void hautDeLaFigure() {
        QFETCH(double, xv);
        QFETCH(double, deltar);
        QFETCH(QList<int>, entrees);
        reglage(xv);
        reglages.SA511_deltar = deltar;
        traceCaracteristique(1);
        QCOMPARE(dessinees(), entrees);
        if (xv == 12) {
            QVERIFY2(entreeVaut(1, -20, 24, 20, 24), qPrintable(decrit(1)));
            QVERIFY2(entreeVaut(2, -20, 24, -20, 20), qPrintable(decrit(2)));
            QVERIFY2(entreeVaut(5, 10, 10, 20, 20), qPrintable(decrit(5)));
        } else {
            QVERIFY2(entreeVaut(1, -10, 8, 10, 8), qPrintable(decrit(1)));
            QVERIFY2(entreeVaut(6, -10, 8, -10, -6), qPrintable(decrit(6)));
            // The band's top at 9 runs between its inner sides at ±11.
            QVERIFY2(entreeVaut(41, -11, 9, 11, 9), qPrintable(decrit(41)));
        }
    }

    // The bottom is cut as the top is, on its own: XM between the corners
    // (the bottom between the slanted pieces), XM beyond the outer corners
    // (nothing cut). RA1 beyond RA2 with XV under the inner corners: the
    // top's crossings with the inner sides are not reported, so the top and
    // the inner sides stay whole while the slanted pieces are hidden. A band
    // of 0 lies on the pick-up. A zone just under XV is drawn.
    void basEtCasParticuliers_data() {
        QTest::addColumn<int>("cas");
        QTest::newRow("XM between the corners") << 0;
        QTest::newRow("XM beyond the outer corners") << 1;
        QTest::newRow("RA1 beyond RA2, XV under the inner corners") << 2;
        QTest::newRow("no band") << 3;
        QTest::newRow("zone 1 just under XV") << 4;
    }
    void basEtCasParticuliers() {
        QFETCH(int, cas);
        reglage(8);
        EtatReglages& r = reglages;
        if (cas == 0) r.SA511_xm = 8;
        if (cas == 1) r.SA511_xm = 12;
        if (cas == 2) {
            r.SA511_ra1 = 10;
            r.SA511_ra2 = 5;
            r.SA511_xv = 4;
        }
        if (cas == 3) r.SA511_deltar = 0;
        if (cas == 4) {
            r.SA511_xv = 4;
            r.SA511_x[1] = 3.99;
        }
        traceCaracteristique(1);
        const QList<int> d = dessinees();
        switch (cas) {
        case 0:
            QVERIFY2(entreeVaut(12, -16, -16, 16, -16), qPrintable(decrit(12)));
            QVERIFY2(entreeVaut(8, -10, -10, -16, -16), qPrintable(decrit(8)));
            QVERIFY2(entreeVaut(9, 10, -10, 16, -16), qPrintable(decrit(9)));
            QVERIFY2(entreeVaut(52, -20, -18, 20, -18), qPrintable(decrit(52)));
            for (int i : {8, 9, 48, 49}) QVERIFY(d.contains(i));
            for (int i : {10, 11, 50, 51}) QVERIFY(!d.contains(i));
            break;
        case 1:
            QVERIFY2(entreeVaut(12, -20, -24, 20, -24), qPrintable(decrit(12)));
            QVERIFY2(entreeVaut(10, -20, -20, -20, -24), qPrintable(decrit(10)));
            for (int i : {8, 9, 10, 11, 48, 49, 50, 51}) QVERIFY(d.contains(i));
            break;
        case 2:
            // d1 = 10 × 2 / cos 45°: the inner sides at ±20, from 20 to -20.
            QVERIFY2(entreeVaut(1, -10, 8, 10, 8), qPrintable(decrit(1)));
            QVERIFY2(entreeVaut(6, -20, 20, -20, -20), qPrintable(decrit(6)));
            QVERIFY2(entreeVaut(7, 20, 20, 20, -20), qPrintable(decrit(7)));
            for (int i : {1, 6, 7}) QVERIFY(d.contains(i));
            for (int i : {2, 3, 4, 5}) QVERIFY(!d.contains(i));
            break;
        case 3:
            for (int i = 1; i <= 12; ++i) {
                const Segment& p = constructeurs.tableSegments[size_t(i)];
                QVERIFY2(entreeVaut(40 + i, p.origine.re, p.origine.im, p.extremite.re, p.extremite.im),
                         qPrintable(decrit(40 + i)));
                QCOMPARE(d.contains(40 + i), d.contains(i));
            }
            QVERIFY(d.contains(41) && d.contains(1));
            break;
        default:
            for (int i : {14, 16}) QVERIFY(d.contains(i));
            for (int i : {15, 17}) QVERIFY(!d.contains(i));
            break;
        }
    }

    // With φE = 0 the zone limits' first ends cannot be computed: each
    // starts where the previous point was.
    void angleDeTerreNul() {
        reglage(8);
        reglages.SA511_phiae = 0;
        traceCaracteristique(1);
        QVERIFY2(entreeVaut(33, -12, 0, 12, 0), qPrintable(decrit(33)));
        QVERIFY2(entreeVaut(14, -12, 0, 8, 8), qPrintable(decrit(14)));
        QVERIFY2(entreeVaut(16, 8, 0, 8, 8), qPrintable(decrit(16)));
        QVERIFY2(entreeVaut(15, 8, 0, 12, 12), qPrintable(decrit(15)));
    }

    void classeMasquee() {
        reglage(8);
        options.afficheAntipompage = false;
        traceCaracteristique(1);
        QCOMPARE(dessinees(), (QList<int>{1, 4, 5, 6, 7, 12, 14, 15, 16, 17, 33}));
    }
};

QTEST_MAIN(TestTraceSA511)
#include "tst_traceSA511.moc"
