// The PXLC characteristic: its circles and lines in each load view, the
// out-of-step circle, the zone lines as chords, and the PSEL 3002
// quadrilateral drawn last whatever the switches.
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

// X4 20, X5 10, X1 8, X2 16 primary; δ 0.4; φ 75°; load impedance 100 Ω;
// single-phase scale 4 / ((4 - 1.5) × 1) = 1.6.
void reglage(int16_t vue) {
    EtatReglages& r = reglages;
    r.PD3A_X4Reg_HT = 20;
    r.PXLC_X5Reg_HT = 10;
    r.PD3A_X1Reg_HT = 8;
    r.PD3A_X2Reg_HT = 16;
    r.PDS_delta = 0.4;
    r.PXLC_porteePompageAval = 27.47;
    r.PXLC_psel = true;
    r.PXLC_pseltetareg = 74;
    r.PXLC_pselxavalregbt = 3.2;
    r.PXLC_pselxamontregbt = 5;
    r.PXLC_pselrreght = 8.8;
    EtatReseau& n = reseau;
    n.argLigne = degVersRad(75);
    n.casTransit = vue;
    n.tensionSimpleMin = 100;
    n.coefBoucle = 1;
    n.transitCourant = 1000;
    n.coefReportMono = 1.5;
    n.rapportImpedance = 2.2;
    n.courantSecondaire = 1;
}

bool proche(double a, double b) { return std::fabs(a - b) < 5e-3; }

bool point(const Complexe& z, double x, double y) { return proche(z.re, x) && proche(z.im, y); }

QString texte(const Complexe& z) { return QString("(%1, %2)").arg(z.re).arg(z.im); }

int deCouleur(int32_t c) {
    int n = 0;
    for (int i = 1; i <= trace.nbSegments; ++i) n += trace.listeSegments[size_t(i)].couleur == c;
    return n;
}
}  // namespace

class TestTracePXLC : public QObject {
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

    void vueTriphasee() {
        reglage(0);
        traceCaracteristique(5);
        const auto& arcs = constructeurs.tableArcs;
        const auto& seg = constructeurs.tableSegments;
        // Three-phase circle: centre ((X4 - X5) / √3)∠60°, through
        // (2 X4 / √3)∠60°.
        const Complexe centre = arcs[2].centre;
        QVERIFY2(point(centre, 10 / (2 * rac3), 5), qPrintable(texte(centre)));
        QVERIFY(point(arcs[2].debut, 20 / rac3, 20));
        QVERIFY(point(arcs[2].fin, 20 / rac3, 20));
        QCOMPARE(arcs[2].couleur, options.couleurTriphase);
        // Out-of-step circle around the same centre, through Zp at φ.
        QVERIFY(point(arcs[4].centre, centre.re, centre.im));
        QVERIFY(point(arcs[4].debut, 27.47 * std::cos(degVersRad(75)), 27.47 * std::sin(degVersRad(75))));
        QCOMPARE(arcs[4].couleur, options.couleurAntipompage);
        // No single-phase circle in this view.
        QVERIFY(point(arcs[1].centre, 0, 0) && point(arcs[1].debut, 0, 0));
        QCOMPARE(arcs[1].couleur, options.couleurMonophase);
        // Zone lines: chords at X1 and X2, dotted.
        const double h1 = std::sqrt(300 - 9), h2 = std::sqrt(300 - 121);
        QVERIFY2(point(seg[1].origine, centre.re + h1, 8) && point(seg[1].extremite, centre.re - h1, 8),
                 qPrintable(texte(seg[1].origine)));
        QVERIFY(point(seg[2].origine, centre.re + h2, 16));
        QCOMPARE(seg[1].styleTrait, int16_t(2));
        QCOMPARE(seg[1].couleur, options.couleurZones);
        // Directional line, dashed, perpendicular to the line at 100 Ω.
        QVERIFY(point(seg[3].origine, 100 * std::cos(degVersRad(165)), 100 * std::sin(degVersRad(165))));
        QVERIFY(point(seg[3].extremite, 100 * std::cos(degVersRad(-15)), 100 * std::sin(degVersRad(-15))));
        QCOMPARE(seg[3].styleTrait, int16_t(1));
        // Drawn: arcs 1, 2, 4 and segments 1 to 3; no PSEL at 1 A.
        QCOMPARE(trace.nbCercles, 3);
        QCOMPARE(trace.nbSegments, 3);
        QCOMPARE(trace.listeCercles[3].couleur, options.couleurAntipompage);
    }

    void vueMonophasee() {
        reglage(1);
        reseau.courantSecondaire = 5;
        traceCaracteristique(5);
        const auto& arcs = constructeurs.tableArcs;
        // Centred on the X axis at (X4 - X5) m, through 2 X4 m.
        QVERIFY(point(arcs[1].centre, 0, 16));
        QVERIFY(point(arcs[1].debut, 0, 64));
        QVERIFY(point(arcs[2].debut, 0, 0) && point(arcs[4].debut, 0, 0));
        const double h = std::sqrt(48.0 * 48 - 64);
        QVERIFY(point(constructeurs.tableSegments[1].origine, h, 8));
        // The PSEL quadrilateral is never drawn in this view.
        QCOMPARE(trace.nbSegments, 3);
    }

    void casParticuliers_data() {
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("x5");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("demiLargeur");  // of zone line 2
        QTest::newRow("no band: no out-of-step circle") << 0.0 << 10.0 << 16.0 << std::sqrt(300.0 - 121);
        // X5 = 0: the circle passes through the origin.
        QTest::newRow("X5 0") << 0.4 << 0.0 << 16.0 << std::sqrt(400.0 / 3 - 36);
        // A zone above the circle still has a line.
        QTest::newRow("zone above the circle") << 0.4 << 10.0 << 100.0 << std::sqrt(95.0 * 95 - 300);
    }
    void casParticuliers() {
        QFETCH(double, delta);
        QFETCH(double, x5);
        QFETCH(double, x2);
        QFETCH(double, demiLargeur);
        reglage(2);
        reglages.PDS_delta = delta;
        reglages.PXLC_X5Reg_HT = x5;
        reglages.PD3A_X2Reg_HT = x2;
        traceCaracteristique(5);
        const auto& arcs = constructeurs.tableArcs;
        QCOMPARE(point(arcs[4].debut, 0, 0), delta == 0);
        const Complexe& c = arcs[2].centre;
        if (x5 == 0)
            QVERIFY(proche(std::hypot(c.re, c.im), std::hypot(arcs[2].debut.re - c.re, arcs[2].debut.im - c.im)));
        QVERIFY(point(constructeurs.tableSegments[2].origine, c.re + demiLargeur, x2));
    }

    void quadrilaterePSEL_data() {
        QTest::addColumn<bool>("psel");
        QTest::addColumn<bool>("directionnel");
        QTest::addColumn<int>("segments");
        QTest::newRow("accessory used") << true << true << 7;
        QTest::newRow("directional class switched off") << true << false << 6;
        QTest::newRow("accessory not used") << false << true << 3;
    }
    void quadrilaterePSEL() {
        QFETCH(bool, psel);
        QFETCH(bool, directionnel);
        QFETCH(int, segments);
        reglage(0);
        reseau.courantSecondaire = 5;
        reglages.PXLC_psel = psel;
        options.afficheDirectionnel = directionnel;
        traceCaracteristique(5);
        QCOMPARE(trace.nbSegments, segments);
        if (!psel) return;
        // Q0 = (Xf / t + Rp, Xf), Q1 = (Rp - Xb / t, -Xb): Xf 7.04, Xb 11, Rp 8.8.
        const double t = std::tan(degVersRad(74));
        const Segment& premier = trace.listeSegments[size_t(segments - 3)];
        QVERIFY2(point(premier.origine, 7.04 / t + 8.8, 7.04), qPrintable(texte(premier.origine)));
        QVERIFY(point(premier.extremite, 8.8 - 11 / t, -11));
        const Segment& dernier = trace.listeSegments[size_t(segments)];
        QVERIFY(point(dernier.origine, -8.8 + 7.04 / t, 7.04));
        QVERIFY(point(dernier.extremite, 7.04 / t + 8.8, 7.04));
        QCOMPARE(deCouleur(options.couleurDirectionnel), directionnel ? 5 : 4);
        QCOMPARE(dernier.styleTrait, int16_t(0));
    }
};

QTEST_MAIN(TestTracePXLC)
#include "tst_tracePXLC.moc"
