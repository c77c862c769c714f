// The REZ1 characteristic: the out-of-step band in each load view, the
// zones forward and backward, normal and BCC, cut or not by the circle, the
// entries counted as they are stored and drawn by class.
#include "characteristics/constructeurs.h"
#include "core/fenetres.h"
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
const double t75 = std::tan(degVersRad(75));

bool proche(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool point(const Complexe& z, double x, double y) { return proche(z.re, x) && proche(z.im, y); }
QString texte(const Complexe& z) { return QString("(%1, %2)").arg(z.re).arg(z.im); }

struct ZoneEssai {
    double x, r;
    int16_t bcc;
    bool aval;
};

// θ 75°, Xp 50 Ω, Rp 20 Ω; the four zones as given (primary ohms).
void reglage(int16_t vue, const ZoneEssai (&z)[4]) {
    EtatReglages& r = reglages;
    r.PD3A_teta = 75;
    r.REZ1_X_apreg_ht = 50;
    r.REZ1_R_apreg_ht = 20;
    double* x[] = {&r.PDS_X1_HT, &r.PDS_X2_HT, &r.PDS_X3_HT, &r.REZ1_X_Ereg_ht};
    double* rr[] = {&r.REL100_r1_ht, &r.REL100_r2_ht, &r.REL100_r3_ht, &r.REZ1_R_Ereg_ht};
    int16_t* bcc[] = {&r.REZ1_BCC_1, &r.REZ1_BCC_2, &r.REZ1_BCC_3, &r.REZ1_BCC_E};
    bool* aval[] = {&r.REZ1_Zone1aval, &r.REZ1_Zone2aval, &r.REZ1_Zone3aval, &r.REZ1_ZoneEaval};
    for (int k = 0; k < 4; ++k) {
        *x[k] = z[k].x;
        *rr[k] = z[k].r;
        *bcc[k] = z[k].bcc;
        *aval[k] = z[k].aval;
    }
    reseau.casTransit = vue;
}

// Zone 1 cut (normal), zone 2 not cut, zone 3 cut in BCC mode, zone E
// backward and cut.
const ZoneEssai figure[4] = {{10, 3, 0, true}, {20, 12, 0, true}, {30, 5, 1, true}, {10, 3, 0, false}};

// On the circle of the zone of reach x (centre at r along θ, or opposite).
bool surCercle(const Complexe& p, double x, bool aval) {
    const double r = x / std::sin(degVersRad(75)) / 2;
    const double s = aval ? 1 : -1;
    return proche(std::hypot(p.re - s * r * std::cos(degVersRad(75)), p.im - s * r * std::sin(degVersRad(75))), r);
}
// On the resistive line of slope tan θ through (r0, 0).
bool surDroite(const Complexe& p, double r0) { return proche(p.im, t75 * (p.re - r0)); }
}  // namespace

class TestTraceREZ1 : public QObject {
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

    void figureDeReference() {
        reglage(0, figure);
        traceCaracteristique(10);
        const auto& seg = constructeurs.tableSegments;
        const auto& arcs = constructeurs.tableArcs;
        // Band: the outer quadrilateral, then the inner one at 0.8.
        QVERIFY2(point(seg[1].origine, 20 - 50 / t75, -50), qPrintable(texte(seg[1].origine)));
        QVERIFY(point(seg[1].extremite, 20 + 50 / t75, 50));
        QVERIFY(point(seg[2].extremite, -20 + 50 / t75, 50));
        QVERIFY(point(seg[3].extremite, -20 - 50 / t75, -50));
        QVERIFY(point(seg[4].extremite, 20 - 50 / t75, -50));
        QVERIFY(point(seg[5].origine, 0.8 * (20 - 50 / t75), -40));
        for (int i = 1; i <= 8; ++i) QCOMPARE(seg[size_t(i)].couleur, options.couleurAntipompage);

        // Zone 1, cut: upper and lower edges at -7°, then the resistive side
        // outside the circle and the two arcs.
        const double s7 = -std::tan(degVersRad(7));
        const double x4 = 3 * t75 / (t75 - s7);
        const Complexe atteinte = seg[9].origine;
        QVERIFY2(point(atteinte, 10 / t75, 10), qPrintable(texte(atteinte)));
        QVERIFY(point(seg[9].extremite, x4 + 10 / t75, s7 * x4 + 10));
        QVERIFY(point(seg[10].origine, 0, 0) && point(seg[10].extremite, x4, s7 * x4));
        QVERIFY(surCercle(seg[11].origine, 10, true) && surDroite(seg[11].origine, 3));
        QVERIFY(surCercle(seg[12].origine, 10, true) && surDroite(seg[12].origine, 3));
        QVERIFY(seg[11].origine.im > seg[12].origine.im);
        QVERIFY(point(seg[11].extremite, x4 + 10 / t75, s7 * x4 + 10));
        QVERIFY(point(arcs[1].debut, seg[12].origine.re, seg[12].origine.im));
        QVERIFY(point(arcs[1].fin, seg[11].origine.re, seg[11].origine.im));
        QVERIFY(point(arcs[2].debut, 10 / t75, 10) && point(arcs[2].fin, 0, 0));
        const double r1 = 10 / std::sin(degVersRad(75)) / 2;
        QVERIFY(point(arcs[2].centre, r1 * std::cos(degVersRad(75)), r1 * std::sin(degVersRad(75))));

        // Zone 2 not cut (10 < 12): three segments, the left half circle.
        const double x4b = 12 * t75 / (t75 - s7);
        QVERIFY(point(seg[15].origine, x4b, s7 * x4b));
        QVERIFY(point(seg[15].extremite, x4b + 20 / t75, s7 * x4b + 20));
        QVERIFY(point(arcs[3].debut, 20 / t75, 20) && point(arcs[3].fin, 0, 0));

        // Zone 3 in BCC mode: the whole resistive side, the chord on the
        // mirrored line, the two arcs from and to its ends.
        QVERIFY(surCercle(seg[19].origine, 30, true) && surDroite(seg[19].origine, -5));
        QVERIFY(surCercle(seg[19].extremite, 30, true) && surDroite(seg[19].extremite, -5));
        QVERIFY(point(arcs[4].debut, 30 / t75, 30));
        QVERIFY(point(arcs[4].fin, seg[19].extremite.re, seg[19].extremite.im));
        QVERIFY(point(arcs[5].debut, seg[19].origine.re, seg[19].origine.im) && point(arcs[5].fin, 0, 0));

        // Zone E backward: zone 1's figure turned by 180°, except its lower
        // edge, perpendicular to θ.
        QVERIFY(point(seg[20].origine, -10 / t75, -10));
        QVERIFY(point(arcs[6].debut, -10 / t75, -10) && point(arcs[6].fin, 0, 0));
        QVERIFY(point(arcs[6].centre, -r1 * std::cos(degVersRad(75)), -r1 * std::sin(degVersRad(75))));
        QVERIFY(proche(seg[21].extremite.im * std::sin(degVersRad(75)) + seg[21].extremite.re * std::cos(degVersRad(75)),
                       0));
        QVERIFY(surCercle(seg[22].origine, 10, false) && surDroite(seg[22].origine, -3));
        QVERIFY(surCercle(seg[23].origine, 10, false) && surDroite(seg[23].origine, -3));

        // Drawn: 23 segments and 7 arcs, every zone entry in its colour.
        QCOMPARE(trace.nbSegments, 23);
        QCOMPARE(trace.nbCercles, 7);
        for (int i = 9; i <= 23; ++i) QCOMPARE(trace.listeSegments[size_t(i)].couleur, options.couleurZones);
    }

    // Each zone case stores its own number of entries; the views 0 and 2
    // draw the same band, view 1 shrinks it to the origin, another view
    // stores none.
    void entreesParCas_data() {
        QTest::addColumn<int>("vue");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("bcc");
        QTest::addColumn<bool>("aval");
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("arcs");
        QTest::newRow("four cut zones: 24 and 8") << 0 << 10.0 << 3.0 << 0 << true << 24 << 8;
        QTest::newRow("X/2 = R is not cut, BCC or not") << 2 << 10.0 << 5.0 << 1 << true << 20 << 4;
        QTest::newRow("backward, BCC") << 0 << 10.0 << 3.0 << 1 << false << 24 << 8;
        QTest::newRow("single-phase view") << 1 << 10.0 << 20.0 << 0 << true << 20 << 4;
        QTest::newRow("no view: zones from entry 1") << 5 << 10.0 << 20.0 << 0 << true << 12 << 4;
    }
    void entreesParCas() {
        QFETCH(int, vue);
        QFETCH(double, x);
        QFETCH(double, r);
        QFETCH(int, bcc);
        QFETCH(bool, aval);
        QFETCH(int, segments);
        QFETCH(int, arcs);
        const ZoneEssai z{x, r, int16_t(bcc), aval};
        const ZoneEssai zones[4] = {z, z, z, z};
        reglage(int16_t(vue), zones);
        traceCaracteristique(10);
        QCOMPARE(trace.nbSegments, segments);
        QCOMPARE(trace.nbCercles, arcs);
        const auto& seg = constructeurs.tableSegments;
        if (vue == 1) {
            for (int i = 1; i <= 8; ++i) QVERIFY(point(seg[size_t(i)].origine, 0, 0) && point(seg[size_t(i)].extremite, 0, 0));
            QVERIFY(point(seg[9].origine, 10 / t75, 10));
        }
        if (vue == 5) QVERIFY(point(seg[1].origine, 10 / t75, 10));
    }

    // R = 0 in the normal mode: the cut points are the reach point and the
    // origin; the two arcs make the whole circle.
    void resistanceNulle() {
        const ZoneEssai z{10, 0, 0, true};
        const ZoneEssai zones[4] = {z, z, z, z};
        reglage(0, zones);
        traceCaracteristique(10);
        const auto& arcs = constructeurs.tableArcs;
        QVERIFY2(point(arcs[1].debut, 0, 0), qPrintable(texte(arcs[1].debut)));
        QVERIFY(point(arcs[1].fin, 10 / t75, 10));
        QVERIFY(point(arcs[2].debut, 10 / t75, 10) && point(arcs[2].fin, 0, 0));
        QVERIFY(point(constructeurs.tableSegments[11].origine, 10 / t75, 10));
        QVERIFY(point(constructeurs.tableSegments[11].extremite, 10 / t75, 10));
    }

    // Zone 1's edge figures, the other zones as in the reference figure:
    // R = 0 in the BCC mode (resistive side and chord both the diameter,
    // each arc from a point back to it: a whole circle); X = 0 (the lower
    // edge stored twice, a side of zero length and an arc of radius 0); a
    // reach whose point lies beyond 1000 Ω (held at modulus 1000, its
    // centre not).
    void casLimites_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("bcc");
        QTest::newRow("R = 0, BCC") << 10.0 << 0.0 << 1;
        QTest::newRow("X = 0") << 0.0 << 3.0 << 0;
        QTest::newRow("reach beyond 1000 ohms") << 980.0 << 600.0 << 0;
    }
    void casLimites() {
        QFETCH(double, x);
        QFETCH(double, r);
        QFETCH(int, bcc);
        ZoneEssai zones[4] = {figure[0], figure[1], figure[2], figure[3]};
        zones[0] = {x, r, int16_t(bcc), true};
        reglage(0, zones);
        traceCaracteristique(10);
        const auto& seg = constructeurs.tableSegments;
        const auto& arcs = constructeurs.tableArcs;
        const double rayon = x / std::sin(degVersRad(75)) / 2;
        if (r == 0) {
            // Z1→Z3, Z2→Z4, the side Z4→Z3 and the chord: 4 segments.
            for (int i : {11, 12}) {
                QVERIFY2(point(seg[size_t(i)].origine, 0, 0), qPrintable(texte(seg[size_t(i)].origine)));
                QVERIFY2(point(seg[size_t(i)].extremite, 10 / t75, 10), qPrintable(texte(seg[size_t(i)].extremite)));
            }
            QVERIFY(point(arcs[1].debut, 10 / t75, 10) && point(arcs[1].fin, 10 / t75, 10));
            QVERIFY(point(arcs[2].debut, 0, 0) && point(arcs[2].fin, 0, 0));
        } else if (x == 0) {
            const double s7 = -std::tan(degVersRad(7));
            const double x4 = 3 * t75 / (t75 - s7);
            for (int i : {9, 10}) {
                QVERIFY(point(seg[size_t(i)].origine, 0, 0));
                QVERIFY(point(seg[size_t(i)].extremite, x4, s7 * x4));
            }
            QVERIFY(point(seg[11].origine, x4, s7 * x4) && point(seg[11].extremite, x4, s7 * x4));
            QVERIFY(point(arcs[1].centre, 0, 0) && point(arcs[1].debut, 0, 0) && point(arcs[1].fin, 0, 0));
        } else {
            QVERIFY2(proche(std::hypot(seg[9].origine.re, seg[9].origine.im), 1000), qPrintable(texte(seg[9].origine)));
            QVERIFY(proche(std::hypot(arcs[1].centre.re, arcs[1].centre.im), rayon));
            QVERIFY(rayon < 1000 && 2 * rayon > 1000);
        }
    }

    // Classes switched off are not drawn; the entries are stored all the
    // same.
    void classes_data() {
        QTest::addColumn<bool>("antipompage");
        QTest::addColumn<bool>("zones");
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("arcs");
        QTest::newRow("band only") << true << false << 8 << 0;
        QTest::newRow("zones only") << false << true << 15 << 7;
    }
    void classes() {
        QFETCH(bool, antipompage);
        QFETCH(bool, zones);
        QFETCH(int, segments);
        QFETCH(int, arcs);
        options.afficheAntipompage = antipompage;
        options.afficheZones = zones;
        reglage(0, figure);
        traceCaracteristique(10);
        QCOMPARE(trace.nbSegments, segments);
        QCOMPARE(trace.nbCercles, arcs);
    }

    // θ = 0 cannot be drawn: the failing steps are skipped, nothing of the
    // figure is a NaN and no message shows.
    void angleNul() {
        reglage(0, figure);
        reglages.PD3A_teta = 0;
        traceCaracteristique(10);
        QCOMPARE(ScriptModal::sansGestionnaire(), 0);
        for (int i = 1; i <= trace.nbSegments; ++i) {
            const Segment& s = trace.listeSegments[size_t(i)];
            QVERIFY(std::isfinite(s.origine.re) && std::isfinite(s.origine.im));
            QVERIFY(std::isfinite(s.extremite.re) && std::isfinite(s.extremite.im));
        }
        for (int i = 1; i <= trace.nbCercles; ++i) QVERIFY(std::isfinite(trace.listeCercles[size_t(i)].centre.re));
    }
};

QTEST_MAIN(TestTraceREZ1)
#include "tst_traceREZ1.moc"
