// Load area: load current and loop factor, the corner points of each link
// kind, the no-solution flags, and the sector adjustment of N3..N6.
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_test.h"
#include "core/selection.h"

#include <QTest>
#include <cmath>

namespace {
// Turns a phase-to-phase voltage into the phase voltage that tensionSimpleMin and tensionSimpleMax
// hold: 200 / r3 is 115.47.
const double r3 = std::sqrt(3.0);

// Works from re and im alone, so checking a point by both its distance and its module also shows
// that its rectangular and polar halves agree.
double distance(const Complexe& a, double x, double y) { return std::hypot(a.re - x, a.im - y); }

void ligne(double zl, double phi) {
    reseau.zLigne = zl;
    reseau.argLigne = phi;
    reseau.rLigne = zl * std::cos(phi);
    reseau.xLigne = zl * std::sin(phi);
}

// Marks every point so that untouched ones can be recognised.
void marquePoints() {
    // Each index gets its own value, (101, -1) up to (109, -9), so a point copied from another is
    // told apart from one left alone.
    for (int i = 1; i <= 9; ++i) cplxRect(reseau.pointsNevralgiques[i], 100 + i, -i);
}

// Exact comparison is sound because the marks are small whole numbers. Only re and im are looked
// at: a change of module or argument alone goes unnoticed.
bool pointMarque(int i) {
    return reseau.pointsNevralgiques[i].re == 100 + i && reseau.pointsNevralgiques[i].im == -i;
}

// The comparison is strict and a NaN fails it. A failure returns from this helper only, so the
// calling test is marked failed but runs on to its next line.
void proche(double v, double attendu, double tolerance = 1e-4) {
    QVERIFY2(std::fabs(v - attendu) < tolerance, qPrintable(QString("%1 instead of %2").arg(v).arg(attendu)));
}

void pointsFinis() {
    for (int i = 1; i <= 9; ++i) {
        const Complexe& p = reseau.pointsNevralgiques[i];
        QVERIFY(std::isfinite(p.re) && std::isfinite(p.im) && std::isfinite(p.module) && std::isfinite(p.argument));
    }
}
}  // namespace

// Each test fills the global reseau, calls calculTransit and reads the results back from the same
// structure. Since the tests set only the fields they care about, they depend on init running
// before each test and each data row. The sector tests differ: they hand ajusteSecteurCharge a
// local set of points.
class TestTransit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    // Load impedance is 1000 · 115.47 / 1000 = 115.47 ohms, and the angle is acos(20 / 230.94) =
    // 1.48409. The outer circle has radius 115.47 · 245 / 200 = 141.45; the two radii differ by
    // 25.98, more than the 20 ohms between the centres, so the circles never cross and N3 to N8
    // must stay as marked.
    void mailleSansSolutionLointaine() {
        reseau.tensionSimpleMin = 200 / r3;
        reseau.tensionSimpleMax = 245 / r3;
        reseau.transitMax = 1000;
        reseau.casTransit = 2;
        ligne(20, 1.3);
        marquePoints();
        calculTransit();
        QCOMPARE(int(core.numeroErreur), 0);
        QCOMPARE(reseau.coefBoucle, 1.0);
        QCOMPARE(reseau.transitCourant, 1000.0);
        proche(reseau.pointsNevralgiques[1].module, 115.47);
        proche(reseau.angleTransit, 1.48409, 1e-5);
        QVERIFY(reseau.transitImpossible1);
        for (int i = 3; i <= 8; ++i) QVERIFY(pointMarque(i));
        QVERIFY(!reseau.zoneChargePerimee);
    }

    // Checks the corners by their distances to the relay (the origin) and to the line end, not by
    // coordinates. At 210 kV the radii are 120.28 and 126.30, only 6.01 apart for centres 20 ohms
    // apart, so this time the crossings exist.
    void mailleGeometrie() {
        const double vn = 200 / r3, vx = 210 / r3;
        reseau.tensionSimpleMin = vn;
        reseau.tensionSimpleMax = vx;
        reseau.transitTri = 800;
        reseau.coefReportTri = 1.2;
        reseau.casTransit = 0;
        ligne(20, 1.3);
        marquePoints();
        calculTransit();
        QCOMPARE(int(core.numeroErreur), 0);
        QVERIFY(!reseau.transitImpossible1);
        QCOMPARE(reseau.coefBoucle, 1.2);
        // The loop factor multiplies the current: 115470 / (1.2 · 800) = 120.28 ohms.
        const double zc = 1000 * vn / (1.2 * 800);
        const double rho = zc * vx / vn;
        const double xl = reseau.xLigne, rl = reseau.rLigne;
        const auto& n = reseau.pointsNevralgiques;
        for (int i : {1, 2}) {
            proche(n[i].module, zc);
            proche(distance(n[i], rl, xl), zc);
        }
        // N3 and N4 lie on the small circle around the line end and the large one around the
        // relay.
        for (int i : {3, 4}) {
            proche(distance(n[i], rl, xl), zc);
            proche(n[i].module, rho);
        }
        // The same crossing with the two centres exchanged.
        for (int i : {5, 6}) {
            proche(n[i].module, zc);
            proche(distance(n[i], rl, xl), rho);
        }
        QVERIFY(pointMarque(7) && pointMarque(8));
        // N1 is equally far from both ends of the line, so it is the top of an isosceles triangle
        // whose base is zL; half the base over the side gives the cosine.
        proche(reseau.angleTransit, std::acos(20 / (2 * zc)), 1e-9);
    }

    // Zc is 1000 · 10 / 1000 = 10 ohms, so the cosine would be 30 / 20 = 1.5 and no angle exists.
    // Error 9 is raised before anything is written: the points and the former angle survive, and
    // the area is flagged as out of date.
    void mailleErreur() {
        reseau.tensionSimpleMin = 10;
        reseau.tensionSimpleMax = 12;
        reseau.transitMax = 1000;
        reseau.casTransit = 2;
        ligne(30, 1.3);  // zL > 2·Zc
        reseau.angleTransit = 0.5;
        marquePoints();
        calculTransit();
        QCOMPARE(int(core.numeroErreur), 9);
        for (int i = 1; i <= 8; ++i) QVERIFY(pointMarque(i));
        QCOMPARE(reseau.angleTransit, 0.5);
        QVERIFY(reseau.zoneChargePerimee);
    }

    // Zc comes to 1154.7 ohms. The moduli of N1 and N2 are held at 1000, but the angle is still
    // taken from the unbounded Zc; using 1000 there would shift it by about 0.0013 rad, far beyond
    // the tolerance.
    void impedanceChargeBornee() {
        reseau.tensionSimpleMin = 200 / r3;
        reseau.tensionSimpleMax = 245 / r3;
        reseau.transitMax = 100;
        reseau.casTransit = 2;
        ligne(20, 1.3);
        calculTransit();
        const double zc = 1000 * (200 / r3) / 100;
        QCOMPARE(reseau.pointsNevralgiques[1].module, 1000.0);
        QCOMPARE(reseau.pointsNevralgiques[2].module, 1000.0);
        proche(reseau.angleTransit, std::acos(20 / (2 * zc)), 1e-12);
    }

    void boucleMonophasee_data() {
        QTest::addColumn<int>("typeLigne");
        QTest::addColumn<double>("attendu");
        QTest::newRow("two-ended") << 1 << 3.5111;
        QTest::newRow("three-ended") << 3 << 2.3077;
    }
    // On a three-ended line the current comes from transitTroisBouts (400), not transitMono (700),
    // and the same transfer coefficient of 2 gives a smaller loop factor.
    void boucleMonophasee() {
        QFETCH(int, typeLigne);
        QFETCH(double, attendu);
        reseau.typeLigne = int16_t(typeLigne);
        reseau.casTransit = 1;
        reseau.koLigne = 0.8;
        reseau.komLigne = 0;
        reseau.coefReportMono = 2;
        reseau.transitMono = 700;
        reseau.transitTroisBouts = 400;
        reseau.tensionSimpleMin = 200 / r3;
        reseau.tensionSimpleMax = 245 / r3;
        ligne(10, 1.3);
        calculTransit();
        proche(reseau.coefBoucle, attendu);
        QCOMPARE(reseau.transitCourant, typeLigne == 3 ? 400.0 : 700.0);
    }

    void courantTroisBouts_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<double>("troisBouts");
        QTest::addColumn<double>("attendu");
        // The expected current behaves as the larger of the three-ended transit and a floor that
        // depends on the protection model. From a transit of 500, models 1, 6, 7 and 11 rise to
        // 900, model 12 to 833.33, and the others keep 500; a transit of 1000 is above every floor
        // and is kept by all twelve.
        for (int m = 1; m <= 12; ++m) {
            double a = 500;
            if (m == 1 || m == 6 || m == 7 || m == 11) a = 900;
            if (m == 12) a = 833.3333;
            QTest::addRow("model %d", m) << m << 500.0 << a;
            QTest::addRow("model %d, large transit", m) << m << 1000.0 << 1000.0;
        }
    }
    void courantTroisBouts() {
        QFETCH(int, modele);
        QFETCH(double, troisBouts);
        QFETCH(double, attendu);
        selection.typeProtection = modele;
        reseau.typeLigne = 3;
        reseau.casTransit = 2;
        reseau.coefReportMono = 2;
        reseau.transitMono = 600;
        reseau.transitTroisBouts = troisBouts;
        reseau.tensionSimpleMin = 200 / r3;
        reseau.tensionSimpleMax = 245 / r3;
        ligne(10, 1.3);
        calculTransit();
        proche(reseau.transitCourant, attendu);
        QCOMPARE(reseau.coefBoucle, 1.0);
    }

    // Degenerate input is raised to a floor instead of failing: transfer coefficients below 1
    // become 1, and the line impedance, its angle, the voltage and the current, none given a
    // usable value here, come back at small non-zero values that keep the divisions defined.
    void corrections() {
        reseau.coefReportMono = 0.5;
        reseau.coefReportTri = 0.5;
        reseau.kom = 0.7;
        reseau.casTransit = 1;
        reseau.typeLiaison = 3;
        reseau.transitMono = 0;
        // The flags start out set, so the last check proves that calculTransit clears them.
        transitImpossiblesPoses();
        calculTransit();
        QCOMPARE(reseau.coefReportMono, 1.0);
        QCOMPARE(reseau.coefReportTri, 1.0);
        QCOMPARE(reseau.argLigne, 0.1);
        QCOMPARE(reseau.zLigne, 0.001);
        QCOMPARE(reseau.tensionSimpleMin, 1.0);
        QCOMPARE(reseau.transitCourant, 1.0);
        QCOMPARE(reseau.kom, 0.0);  // case 1 on a single line
        QVERIFY(!reseau.transitImpossible1 && !reseau.transitImpossible2 && !reseau.transitImpossible3 &&
                !reseau.transitImpossible4);
    }

    // A customer link's load area is the current typed for it, whatever
    // the load case: never the meshed line's currents, hidden on this link,
    // nor one the caller left.
    void client_data() {
        QTest::addColumn<int>("cas");
        QTest::newRow("three-phase case") << 0;
        QTest::newRow("single-phase case") << 1;
        QTest::newRow("case without load report") << 2;
    }
    void client() {
        QFETCH(int, cas);
        reseau.typeLiaison = 3;
        reseau.casTransit = int16_t(cas);
        // The four currents all differ, so the result tells which one was used.
        reseau.transitCourant = 250;  // left by the caller
        reseau.transitTri = 999;
        reseau.transitMono = 888;
        reseau.courantTotalClient = 400;
        reseau.tensionSimpleMin = 200 / r3;
        reseau.tensionSimpleMax = 245 / r3;
        reseau.angleTransit = 0.3;
        ligne(10, 1.3);
        marquePoints();
        calculTransit();
        QCOMPARE(reseau.transitCourant, 400.0);
        // 1000 · 115.47 / 400 = 288.675 ohms, on the resistance axis. N1 is the only corner this
        // link writes, and the angle is left at 0.3.
        proche(reseau.pointsNevralgiques[1].re, 1000 * (200 / r3) / 400, 1e-9);
        QCOMPARE(reseau.pointsNevralgiques[1].im, 0.0);
        for (int i = 2; i <= 8; ++i) QVERIFY(pointMarque(i));
        QCOMPARE(reseau.angleTransit, 0.3);
    }

    // An apparent power equal to the active power is raised from 100 to 101, which leaves a usable
    // angle: acos(100 / 101) = 0.14084. The current follows from the raised value: 101000 / 346.41
    // = 291.56 A.
    void centrale() {
        reseau.typeLiaison = 1;
        reseau.casTransit = 2;
        reseau.puissanceActiveMax = 100;
        reseau.puissanceApparenteMax = 100;
        reseau.tensionSimpleMin = 200 / r3;
        reseau.tensionSimpleMax = 245 / r3;
        ligne(20, 1.3);
        calculTransit();
        QCOMPARE(int(core.numeroErreur), 0);
        QCOMPARE(reseau.puissanceApparenteMax, 101.0f);
        proche(reseau.angleTransit, 0.14084, 1e-5);
        proche(reseau.transitCourant, 1000 * 101 / (3 * 200 / r3), 1e-9);
        pointsFinis();
        // The far crossing of the forward circle with the line direction.
        const double ecart = (245.0 * 245 - 200.0 * 200) / 3;
        // Centre at 59.95 ohms along the line and radius 48.94, so the far crossing is at 108.89.
        // Check: its distances to the two line ends are 108.89 and 88.89, in the ratio 245 / 200.
        const double a = 20 * (245.0 * 245 / 3) / ecart, b = 20 * (200.0 * 245 / 3) / ecart;
        if (!reseau.transitImpossible2) proche(reseau.pointsNevralgiques[4].module, a + b);

        // Relay at the substation end: the area seen from the other end.
        const auto vueCentrale = reseau.pointsNevralgiques;
        // This second run starts from the state the first one left, with the apparent power
        // already at 101. Each point must become zL minus its former value, hence the copy taken
        // beforehand.
        reseau.typeLiaison = 2;
        calculTransit();
        for (int i = 1; i <= 8; ++i) {
            proche(reseau.pointsNevralgiques[i].re, reseau.rLigne - vueCentrale[i].re, 1e-9);
            proche(reseau.pointsNevralgiques[i].im, reseau.xLigne - vueCentrale[i].im, 1e-9);
        }
    }

    // Each corner without solution on a plant link, with its fix-up.
    void centraleCoins_data() {
        // f2, f3 and f4 are the expected transitImpossible2 to 4; the first flag must stay false
        // in every row. The two rows with an apparent power of 0 also go through the raising of
        // that power above the active one.
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("zl");
        QTest::addColumn<float>("p");
        QTest::addColumn<float>("s");
        QTest::addColumn<bool>("f2");
        QTest::addColumn<bool>("f3");
        QTest::addColumn<bool>("f4");
        QTest::newRow("every corner") << 210.0 << 5.0 << 300.0f << 450.0f << false << false << false;
        QTest::newRow("forward circle missed") << 245.0 << 50.0 << 1000.0f << 1500.0f << true << false << true;
        QTest::newRow("reverse circle missed") << 220.0 << 50.0 << 50.0f << 75.0f << false << true << false;
        QTest::newRow("power circle missed") << 210.0 << 50.0 << 1000.0f << 0.0f << false << false << true;
        QTest::newRow("both circles missed") << 210.0 << 5.0 << 10.0f << 0.0f << true << true << false;
    }
    void centraleCoins() {
        QFETCH(double, vx);
        QFETCH(double, zl);
        QFETCH(float, p);
        QFETCH(float, s);
        QFETCH(bool, f2);
        QFETCH(bool, f3);
        QFETCH(bool, f4);
        reseau.typeLiaison = 1;
        reseau.puissanceActiveMax = p;
        reseau.puissanceApparenteMax = s;
        reseau.tensionSimpleMin = 200 / r3;
        reseau.tensionSimpleMax = vx / r3;
        const double phi = 1.3;
        ligne(zl, phi);
        marquePoints();
        calculTransit();
        QCOMPARE(int(core.numeroErreur), 0);
        QCOMPARE(reseau.transitImpossible1, false);
        QCOMPARE(reseau.transitImpossible2, f2);
        QCOMPARE(reseau.transitImpossible3, f3);
        QCOMPARE(reseau.transitImpossible4, f4);
        pointsFinis();
        const auto& n = reseau.pointsNevralgiques;
        // Exact equality on purpose: a corner without solution takes over another point's
        // coordinates, it is not computed near them.
        const auto meme = [](const Complexe& a, const Complexe& b) { return a.re == b.re && a.im == b.im; };
        const double vn2 = carre(200 / r3), vx2 = carre(vx / r3);
        // Radius shared by the forward and reverse circles. In the first row, 5 · 200 · 210 /
        // (210² - 200²) = 51.22 ohms.
        const double b = zl * std::sqrt(vn2 * vx2) / (vx2 - vn2);
        if (f2) {
            // With the forward circle missed, N3 and N7 fall onto N1, and N4 keeps N1's modulus
            // but is turned to the line angle.
            QVERIFY(meme(n[3], n[1]) && meme(n[7], n[1]));
            proche(n[4].module, n[1].module, 1e-9);
            proche(n[4].argument, phi, 1e-9);
        } else {
            // First row: 53.78 + 51.22 = 105 ohms. The "power circle missed" row would give 1050
            // and is the one held at 1000.
            proche(n[4].module, std::min(1000.0, zl * vx2 / (vx2 - vn2) + b));  // modulus clamp
            // Either N7 has fallen back on N1, or it is a true corner and both N1 and N3 have been
            // brought onto it.
            QVERIFY(meme(n[7], n[1]) || (meme(n[3], n[7]) && meme(n[1], n[7])));
        }
        // Mirror of the forward rule, with N5, N8, N2 and N6 in place of N3, N7, N1 and N4, and
        // the opposite direction, phi + PI.
        if (f3) {
            QVERIFY(meme(n[5], n[2]) && meme(n[8], n[2]));
            proche(n[6].module, n[2].module, 1e-9);
            proche(n[6].argument, phi + PI, 1e-9);
        } else {
            proche(n[6].module, std::min(1000.0, zl * vn2 / (vx2 - vn2) + b));
            QVERIFY(meme(n[8], n[2]) || (meme(n[5], n[8]) && meme(n[2], n[8])));
        }
        if (f4) QVERIFY(meme(n[7], n[1]));
        QVERIFY(!reseau.zoneChargePerimee);
    }

    // Equal voltages make vx² - vn² zero, and the circles' centre and radius are divided by it.
    // Error 11 is expected, with no infinity or NaN left in the points.
    void centraleTensionsEgales() {
        reseau.typeLiaison = 1;
        reseau.puissanceActiveMax = 100;
        reseau.puissanceApparenteMax = 120;
        reseau.tensionSimpleMin = 130;
        reseau.tensionSimpleMax = 130;
        ligne(20, 1.3);
        calculTransit();
        QCOMPARE(int(core.numeroErreur), 11);
        QVERIFY(reseau.zoneChargePerimee);
        pointsFinis();
    }

    // An unknown link type is passed over silently: no error and no point written.
    void lienInconnu() {
        reseau.typeLiaison = 7;
        marquePoints();
        calculTransit();
        QCOMPARE(int(core.numeroErreur), 0);
        for (int i = 1; i <= 8; ++i) QVERIFY(pointMarque(i));
    }

    // Sector adjustment of N3..N6.
    void secteur_data() {
        // A module3 or module4 of -1 means that the point must be left as it was.
        QTest::addColumn<double>("zl");
        QTest::addColumn<double>("phiDeg");
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("impossible");
        QTest::addColumn<double>("arg3");
        QTest::addColumn<double>("module3");
        QTest::addColumn<double>("module4");
        // N3 at 40 degrees is brought back to the 30 degree ray, where the circle of radius 100
        // centred on the line end meets it: 10 · cos 45° + sqrt(100² - (10 · sin 45°)²) = 7.07 +
        // 99.75 = 106.82.
        QTest::newRow("N3 above its ray") << 10.0 << 75.0 << 100.0 << false << 40.0 << 106.82 << -1.0;
        QTest::newRow("on the ray: kept") << 10.0 << 75.0 << 100.0 << false << 30.0 << -1.0 << -1.0;
        QTest::newRow("inside: kept") << 10.0 << 75.0 << 100.0 << false << 20.0 << -1.0 << -1.0;
        QTest::newRow("no solution: all moved") << 0.0 << 75.0 << 50.0 << true << 20.0 << 50.0 << 50.0;
        // The circle misses the ray: 5² - (20 · sin 60°)² = -275. The root is taken of 275, giving
        // 10 + 16.583 = 26.583.
        QTest::newRow("root of the absolute value") << 20.0 << 90.0 << 5.0 << false << 40.0 << 26.5831 << -1.0;
        // The ray meets the circle nearer than |N1|: N3 goes no nearer.
        QTest::newRow("never nearer than N1") << 115.0 << 90.0 << 100.0 << false << 40.0 << 100.0 << -1.0;
    }
    void secteur() {
        QFETCH(double, zl);
        QFETCH(double, phiDeg);
        QFETCH(double, r);
        QFETCH(bool, impossible);
        QFETCH(double, arg3);
        QFETCH(double, module3);
        QFETCH(double, module4);
        PointsCharge n{};
        cplxPolaire(n[1], r, 0.5);
        const double deg = PI / 180;
        cplxPolaire(n[3], 150, arg3 * deg);
        // N4, N5 and N6 start exactly on their rays at 150, 330 and 210 degrees, so they move only
        // when there is no solution.
        cplxPolaire(n[4], 150, 5 * PI / 6);
        cplxPolaire(n[5], 150, 11 * PI / 6);
        cplxPolaire(n[6], 150, 7 * PI / 6);
        const PointsCharge avant = n;
        ajusteSecteurCharge(n, zl, phiDeg * deg, impossible);
        if (module3 < 0) {
            QCOMPARE(n[3].module, avant[3].module);
            QCOMPARE(n[3].argument, avant[3].argument);
        } else {
            proche(n[3].module, module3, 1e-2);
            QCOMPARE(n[3].argument, PI / 6);
        }
        if (module4 < 0) {
            QCOMPARE(n[4].module, avant[4].module);
        } else {
            proche(n[4].module, module4, 1e-9);
            QCOMPARE(n[4].argument, 5 * PI / 6);
        }
        if (impossible) {
            QCOMPARE(n[5].module, r);
            QCOMPARE(n[5].argument, 11 * PI / 6);
            QCOMPARE(n[6].module, r);
            QCOMPARE(n[6].argument, 7 * PI / 6);
        }
        // Only modulus and argument are written.
        for (int i = 3; i <= 6; ++i) {
            // A moved point therefore keeps its old re and im: after the adjustment its module and
            // argument are the valid pair.
            QCOMPARE(n[i].re, avant[i].re);
            QCOMPARE(n[i].im, avant[i].im);
        }
    }

    // Same geometry as the "root of the absolute value" row, but this variant takes the root of
    // -275 as it stands and throws error 5. Had nothing been thrown, numero would still be 0 and
    // the check would fail.
    void secteurVarianteRez1() {
        PointsCharge n{};
        cplxPolaire(n[1], 5, 0.5);
        cplxPolaire(n[3], 150, 40 * PI / 180);
        int numero = 0;
        try {
            ajusteSecteurCharge(n, 20, PI / 2, false, VarianteSecteur::rez1);
        } catch (const ErreurExecution& e) {
            numero = e.numero;
        }
        QCOMPARE(numero, 5);

        // Where the circle reaches the ray both variants agree, and the rule
        // of one point can run alone.
        PointsCharge u{}, v{};
        cplxPolaire(u[1], 100, 0.5);
        cplxPolaire(u[3], 150, 40 * PI / 180);
        cplxPolaire(u[4], 150, 100 * PI / 180);
        v = u;
        // The last argument restricts the adjustment to N4, which moves from 100 to 150 degrees;
        // N3, at 40 degrees and so outside its sector, must not move.
        ajusteSecteurCharge(u, 10, 75 * PI / 180, false, VarianteSecteur::usuelle, {4});
        ajusteSecteurCharge(v, 10, 75 * PI / 180, false, VarianteSecteur::rez1, {4});
        QCOMPARE(u[4].module, v[4].module);
        QCOMPARE(u[4].argument, 5 * PI / 6);
        QCOMPARE(u[3].argument, 40 * PI / 180);  // N3 left alone
    }

private:
    void transitImpossiblesPoses() {
        reseau.transitImpossible1 = reseau.transitImpossible2 = true;
        reseau.transitImpossible3 = reseau.transitImpossible4 = true;
    }
};

QTEST_MAIN(TestTransit)
#include "tst_transit.moc"
