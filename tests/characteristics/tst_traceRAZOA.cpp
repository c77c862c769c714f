// The RAZOA characteristic: the pick-up circle or lens of each load view,
// the out-of-step band, the zones with their dashed limits, and what the
// arc pass offers for each shape.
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
const double rac3 = std::sqrt(3.0);

// Zf 10, Zr 2 primary (ratio 2), θ 60°; single-phase scale 2 × 1.5 / 1;
// zones X 10 / 20 / 30, R 8 / 16 / 24 primary; band desired 5.2 secondary,
// which the device sets at 5.09 (q = 14 at In = 1 A): Z2 10.18 primary.
void reglage(int16_t vue, bool cercle, bool lentille) {
    EtatReglages& r = reglages;
    r.RAZOA_Zf_bt = 5;
    r.RAZOA_Zr_bt = 1;
    r.PD3A_teta = 60;
    r.RAZOA_mrc = cercle;
    r.RAZOA_mrl = lentille;
    r.PD3A_Pompage = true;
    r.RAZOA_z2_bt = 5.2;
    r.RAZOA_z2_ht = 10.4;
    r.PD3A_X1reg_BT = 5;
    r.PD3A_X2reg_BT = 10;
    r.PD3A_X3reg_BT = 15;
    r.RAZOA_R1reg_BT = 4;
    r.RAZOA_R2reg_BT = 8;
    r.RAZOA_R3reg_BT = 12;
    EtatReseau& n = reseau;
    n.rapportImpedance = 2;
    n.courantSecondaire = 1;
    n.casTransit = vue;
    n.coefReportMono = 1.5;
    n.coefBoucle = 1;
}

bool proche(double a, double b) { return std::fabs(a - b) < 1e-3; }
bool point(const Complexe& z, double x, double y) { return proche(z.re, x) && proche(z.im, y); }
bool polaire(const Complexe& z, double m, double degres) {
    return point(z, m * std::cos(degVersRad(degres)), m * std::sin(degVersRad(degres)));
}
bool nul(const Cercle& c) { return point(c.centre, 0, 0) && point(c.debut, 0, 0) && point(c.fin, 0, 0); }
QString texte(const Complexe& z) { return QString("(%1, %2)").arg(z.re).arg(z.im); }
}  // namespace

class TestTraceRAZOA : public QObject {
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

    void cercle_data() {
        QTest::addColumn<int>("vue");
        QTest::addColumn<int>("dessine");    // the arc drawn as a circle, the other is degenerate
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("axe");     // degrees
        QTest::newRow("three-phase transfer") << 0 << 1 << 2 / rac3 << 90.0;
        QTest::newRow("maximal transit") << 2 << 1 << 2 / rac3 << 90.0;
        QTest::newRow("single-phase transfer") << 1 << 2 << 3.0 << 60.0;
    }
    void cercle() {
        QFETCH(int, vue);
        QFETCH(int, dessine);
        QFETCH(double, f);
        QFETCH(double, axe);
        reglage(int16_t(vue), true, false);
        traceCaracteristique(8);
        const auto& arcs = constructeurs.tableArcs;
        const Cercle& c = arcs[size_t(dessine)];
        // Diameter from -f Zr to f Zf along the axis, drawn whole.
        QVERIFY2(polaire(c.centre, f * (10 - 2) / 2, axe), qPrintable(texte(c.centre)));
        QVERIFY(polaire(c.debut, 10 * f, axe));
        QVERIFY(point(c.fin, c.debut.re, c.debut.im));
        QCOMPARE(c.couleur, dessine == 1 ? options.couleurTriphase : options.couleurMonophase);
        QVERIFY(nul(arcs[size_t(3 - dessine)]));
        QCOMPARE(arcs[size_t(3 - dessine)].couleur, options.couleurMonophase);
        // Arcs 1, 2 and 9 to 15 drawn; the lens is not offered.
        QCOMPARE(trace.nbCercles, 9);
        QCOMPARE(trace.nbSegments, 10);
        // The primary values written by the build.
        QCOMPARE(reglages.RAZOA_Zf_HT, 10.0);
        QCOMPARE(reglages.PD3A_X3reg_HT, 30.0);
        QCOMPARE(reglages.RAZOA_R2reg_HT, 16.0);
    }

    void lentille_data() {
        QTest::addColumn<int>("vue");
        QTest::addColumn<int>("premier");  // the lens arcs written, the other three degenerate
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("axe");
        QTest::newRow("three-phase view") << 0 << 3 << 2 / rac3 << 90.0;
        QTest::newRow("single-phase view") << 1 << 6 << 3.0 << 60.0;
    }
    void lentille() {
        // Zr 0: u = a / 5, v = 2a / 5, the cap of radius a / 3 around
        // (2a / 3)∠α, the side arcs centred at (a / 2)√2, 45° from the axis.
        QFETCH(int, vue);
        QFETCH(int, premier);
        QFETCH(double, f);
        QFETCH(double, axe);
        reglage(int16_t(vue), false, true);
        reglages.RAZOA_Zr_bt = 0;
        traceCaracteristique(8);
        const auto& arcs = constructeurs.tableArcs;
        const double a = 10 * f;
        const Cercle& cap = arcs[size_t(premier)];
        QVERIFY2(polaire(cap.centre, 2 * a / 3, axe), qPrintable(texte(cap.centre)));
        QVERIFY(proche(std::hypot(cap.debut.re - cap.centre.re, cap.debut.im - cap.centre.im), a / 3));
        const double u = a / 5, v = 2 * a / 5;
        const double b = degVersRad(axe - 90);
        QVERIFY(point(cap.debut, u * std::cos(b) - v * std::sin(b), u * std::sin(b) + v * std::cos(b)));
        QVERIFY(point(cap.fin, -u * std::cos(b) - v * std::sin(b), -u * std::sin(b) + v * std::cos(b)));
        QVERIFY(polaire(arcs[size_t(premier + 1)].centre, a / 2 * std::sqrt(2.0), axe - 45));
        QVERIFY(polaire(arcs[size_t(premier + 2)].centre, a / 2 * std::sqrt(2.0), axe + 45));
        // The backward point at the origin closes the two sides.
        QVERIFY(point(arcs[size_t(premier + 1)].fin, 0, 0) && point(arcs[size_t(premier + 2)].debut, 0, 0));
        const int autre = premier == 3 ? 6 : 3;
        for (int i = autre; i < autre + 3; ++i) QVERIFY(nul(arcs[size_t(i)]));
        QCOMPARE(cap.couleur, premier == 3 ? options.couleurTriphase : options.couleurMonophase);
        // Arcs 3 to 15 drawn, not the circle's.
        QCOMPARE(trace.nbCercles, 13);
    }

    void bandeEtZones() {
        reglage(0, true, false);
        traceCaracteristique(8);
        const auto& arcs = constructeurs.tableArcs;
        const auto& seg = constructeurs.tableSegments;
        // The band the device sets, as the window and the paper show it.
        const double z2 = 10.18, w = z2 * std::sqrt(2.0);
        // Inner shape: caps of radius Z2 around Z2∠80° and Z2∠-100°.
        QVERIFY(polaire(arcs[9].centre, z2, 80) && polaire(arcs[9].debut, w, 35) && polaire(arcs[9].fin, w, 125));
        QVERIFY(polaire(arcs[10].centre, z2, -100) && polaire(arcs[10].debut, w, -145));
        QVERIFY(polaire(arcs[12].fin, 1.25 * w, -55));
        QVERIFY(polaire(seg[1].origine, w, 35) && polaire(seg[1].extremite, w, -55));
        QVERIFY(polaire(seg[4].origine, 1.25 * w, 125) && polaire(seg[4].extremite, 1.25 * w, -145));
        QCOMPARE(seg[3].couleur, options.couleurAntipompage);
        QCOMPARE(seg[3].styleTrait, int16_t(0));
        // Zone 2: the half circle from (0, X2) to (R2, 0) around (R2 / 2, X2 / 2),
        // closed by dashed limits.
        QVERIFY(point(arcs[14].centre, 8, 10) && point(arcs[14].debut, 0, 20) && point(arcs[14].fin, 16, 0));
        QCOMPARE(arcs[14].styleTrait, int16_t(0));
        QVERIFY(point(seg[7].origine, 0, 20) && point(seg[7].extremite, 16, 20));
        QVERIFY(point(seg[8].origine, 16, 0) && point(seg[8].extremite, 16, 20));
        QCOMPARE(seg[8].styleTrait, int16_t(1));
        QCOMPARE(seg[8].couleur, options.couleurZones);

        // Band off: degenerate entries at the origin, still drawn in their class.
        videListes();
        reglages.PD3A_Pompage = false;
        traceCaracteristique(8);
        for (int i = 9; i <= 12; ++i) QVERIFY(nul(arcs[size_t(i)]));
        QVERIFY(point(seg[2].origine, 0, 0) && point(seg[2].extremite, 0, 0));
        QCOMPARE(trace.nbSegments, 10);
        options.afficheAntipompage = false;
        videListes();
        traceCaracteristique(8);
        QCOMPARE(trace.nbSegments, 6);
        QCOMPARE(trace.nbCercles, 5);
    }

    void sansForme() {
        // Neither shape: arcs 1 to 8 keep what an earlier build left and are
        // not drawn.
        reglage(0, true, false);
        traceCaracteristique(8);
        const Cercle avant = constructeurs.tableArcs[1];
        reglages.RAZOA_mrc = false;
        reglages.RAZOA_Zf_bt = 50;
        videListes();
        traceCaracteristique(8);
        QVERIFY(point(constructeurs.tableArcs[1].debut, avant.debut.re, avant.debut.im));
        QCOMPARE(trace.nbCercles, 7);
    }

    void facteurDeBoucleNul() {
        // The single-phase scale cannot be computed: that figure collapses to
        // the origin.
        reglage(1, true, false);
        reseau.coefBoucle = 0;
        traceCaracteristique(8);
        QVERIFY(nul(constructeurs.tableArcs[2]));
        QCOMPARE(trace.nbCercles, 9);
    }
};

QTEST_MAIN(TestTraceRAZOA)
#include "tst_traceRAZOA.moc"
