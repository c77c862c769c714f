// PD3A computations on the settings variables alone: zone fitting on the
// device's tables, pick-up resistance and its proposals, angle switch, earth
// factor, timers and the seven setting-guide checks.
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "relaycalc/calcul_pd3a.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
// R is a reference, so R = depart in plagesDesZones overwrites the live settings that the pd3a
// functions work on, while const EtatReglages premier = R takes a separate copy.
EtatReglages& R = reglages;

// The tolerance scales with b, so the expected value goes second: 1e-9 relative above 1, and 1e-9
// absolute below it, which keeps an expected 0 usable. A NaN on either side compares false and
// fails the check.
bool proche(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// The reach constant of the variant, as the device's Single.
double k(int variante) { return variante == 1 ? double(5.18f) : double(5.12f); }

// Both flags are written at each call, so a test can go from one variant to the other without
// leaving the two set together.
void variante(int v) {
    R.PD3A_type1 = v == 1;
    R.PD3A_type2 = v == 2;
}

// Desired secondary reaches fitted as the zones step does (as they stand,
// not on the hundredths a box shows).
void ajuste(double x1, double x2, double x3, double x4) {
    // Primary and secondary values are stored together so that they agree at the current ratio: at
    // ratio 2, x1 = 2 stores 4 here and 2 below. A test that changes rapportImpedance must do so
    // before calling this.
    R.PD3A_X1_HT = x1 * reseau.rapportImpedance;
    R.PD3A_X2_HT = x2 * reseau.rapportImpedance;
    R.PD3A_X3_HT = x3 * reseau.rapportImpedance;
    R.PD3A_X4_HT = x4 * reseau.rapportImpedance;
    R.PD3A_X1_bt = x1;
    R.PD3A_X2_bt = x2;
    R.PD3A_x3_bt = x3;
    R.PD3A_X4_bt = x4;
    pd3a::ajusteZones();
}

// A set reach as the device's table gives it, stated to the hundredth.
double regle(double exact) { return commeAffiche(exact, 2); }

// Check number i is stored at index i - 1. The numbers are gathered in ascending order, so an
// expected list in verifications_data must be ascending too.
QList<int> diagnosticsLeves() {
    QList<int> n;
    for (int i = 15; i <= 21; ++i)
        if (diag.diagDiscordance[size_t(i - 1)]) n << i;
    return n;
}
}  // namespace

// Every test writes the globals reglages, reseau and diag directly, calls one pd3a step and reads
// the same globals back. Expected values are worked out again from the device's tables, or written
// as literals where a rule is pinned to a number.
class TestCalculPD3A : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Qt runs init before each test function and again for each data row, so a row that sets 5 A
    // or a ratio of 0 does not pass it on to the next. The ratio of 2 is why expected primary
    // values are twice the secondary ones.
    void init() {
        nettoyageTest();
        reseau.rapportImpedance = 2;
        reseau.courantSecondaire = 1;
    }

    // Positions count from 1, so index 0 is left out of the comparison. The order has to be
    // strict: with two equal neighbours, "last at or below" and "first at or above" would no
    // longer name one position.
    void tablesDuRelais() {
        // Strictly increasing; the fitted positions rely on it.
        for (size_t p = 2; p <= 144; ++p) QVERIFY(pd3a::tableX1[p] > pd3a::tableX1[p - 1]);
        QCOMPARE(pd3a::tableX1[1], 2.54f);
        QCOMPARE(pd3a::tableX1[144], 258.5f);
        QCOMPARE(pd3a::tableK4[12], 25.0f);
    }

    // First zone: the last table position at or below In × k × X1.
    void premiereZone_data() {
        QTest::addColumn<int>("variante");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("x1");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("limite");
        const double k1 = k(1);
        // 0.3 × 5.18 = 1.55 lies under the first table value, 2.54, so the product is held at
        // 2.61. The last position at or below 2.61 is 1, which sets 2.54 / 5.18 = 0.49.
        QTest::newRow("6062, 0.3: raised to 2.61 / k") << 1 << 1.0 << 0.3 << 1 << 2.61 / k1;
        // 100 × 5.18 = 518 is past the table's end. The hold at 257.9 stays under the last value,
        // 258.5, so the position reached is 143 and not 144.
        QTest::newRow("6062, 100: held at 257.9 / k") << 1 << 1.0 << 100.0 << 143 << 257.9 / k1;
        // Dividing a table value by k and letting the fitting multiply it back must still land on
        // position 50. The next row takes the closest double below it, which must drop to 49, so
        // the boundary is pinned from both sides.
        const double t50 = double(pd3a::tableX1[50]) / k1;
        QTest::newRow("6062, a table value exactly") << 1 << 1.0 << t50 << 50 << t50;
        const double dessous = std::nextafter(t50, 0.0);
        QTest::newRow("6062, just below it") << 1 << 1.0 << dessous << 49 << dessous;
        // 5 × 5.18 × 1 = 25.9 shows the current entering the product: the same reach at 1 A would
        // give only 5.18 and a far lower position.
        QTest::newRow("6062 at 5 A") << 1 << 5.0 << 1.0 << 72 << 1.0;
        QTest::newRow("6562, k 5.12") << 2 << 1.0 << 2.0 << 43 << 2.0;
    }
    void premiereZone() {
        // This local hides the helper of the same name, hence the :: in the call below.
        QFETCH(int, variante);
        QFETCH(double, in);
        QFETCH(double, x1);
        QFETCH(int, n);
        QFETCH(double, limite);
        ::variante(variante);
        reseau.courantSecondaire = float(in);
        ajuste(x1, 10, 20, 5);
        QCOMPARE(double(R.PD3A_kRelais), k(variante));
        QVERIFY(proche(R.PD3A_X1_bt, limite));
        // The set reach is the table value brought back to ohms, then rounded. For position 43 at
        // 1 A with k 5.12: 10.05 / 5.12 = 1.963, so 1.96.
        QVERIFY(proche(R.PD3A_X1reg_BT, regle(double(pd3a::tableX1[size_t(n)]) / (in * k(variante)))));
        // The primary reach is derived from the rounded secondary one: 2 × 1.96 = 3.92, not 2 ×
        // 1.963 = 3.926.
        QVERIFY(proche(R.PD3A_X1Reg_HT, 2 * R.PD3A_X1reg_BT));
        // A position splits into twelves and a remainder, so 12 × k1 + m1 gives it back: 43 is 3
        // and 7, 72 is 6 and 0.
        QCOMPARE(int(R.PD3A_k1), n / 12);
        QCOMPARE(int(R.PD3A_m1), n % 12);
        // The desired primary value stays as it was asked for.
        QVERIFY(proche(R.PD3A_X1_HT, 2 * x1));
        QCOMPARE(R.PD3A_tableX1, pd3a::tableX1);
    }

    // PD3A6062: X2 and X3 as steps of the set X1.
    void multiplesDeX1_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<double>("rapport");
        QTest::addColumn<int>("pas");
        QTest::addColumn<double>("limite");
        // The third column is the step number and the last is the ratio after holding. A ratio of
        // 6 is cut to 4.99 and one of 0.5 is raised to 1, while 2.0 stays as desired and only the
        // step above it, 2.08, is set.
        QTest::newRow("X2 6 × X1: 4.99, step 12") << 2 << 6.0 << 12 << 4.99;
        QTest::newRow("X2 below X1: step 1") << 2 << 0.5 << 1 << 1.0;
        QTest::newRow("X2 2 × X1: next step 2.08") << 2 << 2.0 << 6 << 2.0;
        QTest::newRow("X3 20 × X1: 9.99, step 12") << 3 << 20.0 << 12 << 9.99;
        QTest::newRow("X3 3 × X1: next step 3.51") << 3 << 3.0 << 7 << 3.0;
    }
    void multiplesDeX1() {
        QFETCH(int, zone);
        QFETCH(double, rapport);
        QFETCH(int, pas);
        QFETCH(double, limite);
        // The desired X1 of 2 gives 2 × 5.18 = 10.36, whose last position at or below is 43. The
        // ratios of the rows apply to this set X1, not to the 2 Ω asked for.
        variante(1);
        // X1 2 Ω at 1 A is set to 10.05 / 5.18.
        const double x1 = double(pd3a::tableX1[43]) / k(1);
        // Only the zone under test takes the row's ratio; the other one gets a fixed reach.
        ajuste(2, zone == 2 ? rapport * x1 : 2, zone == 3 ? rapport * x1 : 40, 5);
        QVERIFY(proche(R.PD3A_X1reg_BT, regle(x1)));
        if (zone == 2) {
            // K2 holds the step number here, not the multiplying factor; the factor is read from
            // tableK2a at that step.
            QCOMPARE(R.PD3A_K2, double(pas));
            QVERIFY(proche(R.PD3A_X2_bt, limite * x1));
            // The step multiplies the unrounded X1, 10.05 / 5.18, and rounding to the hundredth
            // comes last. Starting from the rounded 1.94 could shift the result by a hundredth.
            QVERIFY(proche(R.PD3A_X2reg_BT, regle(double(pd3a::tableK2a[size_t(pas)]) * x1)));
            QVERIFY(proche(R.PD3A_X2Reg_HT, 2 * R.PD3A_X2reg_BT));
        } else {
            QCOMPARE(R.PD3A_K3, double(pas));
            QVERIFY(proche(R.PD3A_x3_bt, limite * x1));
            QVERIFY(proche(R.PD3A_X3reg_BT, regle(double(pd3a::tableK3a[size_t(pas)]) * x1)));
            QVERIFY(proche(R.PD3A_X3reg_HT, 2 * R.PD3A_X3reg_BT));
        }
    }

    // PD3A6562: X2 on the reactance table (at or above), X3 a step of X2.
    void secondeZone6562_data() {
        QTest::addColumn<double>("x2");
        QTest::addColumn<int>("p");
        QTest::addColumn<double>("x3");
        QTest::addColumn<int>("pas3");
        // 8 / 5.35 lies between the steps 1.4 and 1.52: the step above.
        QTest::newRow("5.3: 5.35, position 23") << 5.3 << 23 << 8.0 << 6;
        QTest::newRow("X3 exactly 1.4 × X2: step 5")
            << 5.3 << 23 << double(pd3a::tableK3b[5]) * double(pd3a::tableX1[23]) << 5;
        // The same hold at 257.9 gives position 144 here and 143 for the first zone, because X2
        // takes the first value at or above. X3 then asks for 1000 / 258.5 = 3.87 times X2 and
        // ends on the last step.
        QTest::newRow("300: held at 257.9") << 300.0 << 144 << 1000.0 << 12;
        // 2.61 lies between the first two table values, so searching upwards gives position 2
        // where the first zone's search downwards gives 1. An X2 below X1 is accepted by the
        // fitting.
        QTest::newRow("1: raised to 2.61, below X1") << 1.0 << 2 << 1.0 << 1;
    }
    void secondeZone6562() {
        QFETCH(double, x2);
        QFETCH(int, p);
        QFETCH(double, x3);
        QFETCH(int, pas3);
        variante(2);
        ajuste(2, x2, x3, 5);
        // At the 1 A set by init the table value is the reach itself: the constant k plays no part
        // in this variant's second zone.
        const double reg = pd3a::tableX1[size_t(p)];
        QVERIFY(proche(R.PD3A_X2reg_BT, regle(reg)));
        QCOMPARE(R.PD3A_K2, double(p / 12));
        QCOMPARE(int(R.PD3A_m2), p % 12);
        QCOMPARE(R.PD3A_K3, double(pas3));
        // The third zone multiplies the unrounded second one, so an error from rounding X2 is not
        // carried into X3.
        QVERIFY(proche(R.PD3A_X3reg_BT, regle(double(pd3a::tableK3b[size_t(pas3)]) * reg)));
    }

    void zoneArriere_data() {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("x4");
        QTest::addColumn<int>("pas");
        QTest::newRow("In × X4 above 25: step 12") << 1.0 << 30.0 << 12;
        // The low hold is 2.51, slightly above the first step, so 1.0 ends on step 2 while exactly
        // 2.5 is not held and keeps step 1.
        QTest::newRow("below 2.5: 2.51, step 2") << 1.0 << 1.0 << 2;
        QTest::newRow("exactly 2.5: step 1") << 1.0 << 2.5 << 1;
        QTest::newRow("5 A") << 5.0 << 1.0 << 5;
    }
    void zoneArriere() {
        QFETCH(double, in);
        QFETCH(double, x4);
        QFETCH(int, pas);
        // The backward zone is fitted the same way on both variants, without k: at 5 A, X4 = 1
        // gives 5 × 1 = 5 and step 5.
        for (int v : {1, 2}) {
            variante(v);
            reseau.courantSecondaire = float(in);
            ajuste(2, 4, 6, x4);
            QCOMPARE(R.PD3A_k4, double(pas));
            QVERIFY(proche(R.PD3A_X4reg_BT, regle(double(pd3a::tableK4[size_t(pas)]) / in)));
        }
    }

    void ajustementStable() {
        // Nothing typed: fitting again from the desired values sets the same.
        variante(1);
        ajuste(3.3, 14, 25, 7);
        // This copy is needed because the second fitting overwrites R. The two calls repeat the
        // step from the primary values, which works only because the first fitting leaves those as
        // they were asked for.
        const EtatReglages premier = R;
        pd3a::desiresSecondaires();
        pd3a::ajusteZones();
        QCOMPARE(R.PD3A_X1reg_BT, premier.PD3A_X1reg_BT);
        QCOMPARE(R.PD3A_X2reg_BT, premier.PD3A_X2reg_BT);
        QCOMPARE(R.PD3A_X3reg_BT, premier.PD3A_X3reg_BT);
        QCOMPARE(R.PD3A_X4reg_BT, premier.PD3A_X4reg_BT);
        QCOMPARE(R.PD3A_K2, premier.PD3A_K2);
    }

    // What a desired reach's box takes whatever the other zones say: for a
    // zone set on its own each bound typed is fitted as desired (not held by
    // the fitting), the hundredth beyond it is not; a zone set as a multiple
    // of another is tied to it, and the tie holds exactly where the fitting
    // keeps the desired value. Rows: variant, In, desired X1..X4.
    void plagesDesZones_data() {
        QTest::addColumn<int>("variante");
        QTest::addColumn<double>("in");
        QTest::addColumn<QList<double>>("desires");
        QTest::newRow("PD3A6062, 1 A") << 1 << 1.0 << QList<double>{8, 15, 25, 15.34};
        QTest::newRow("PD3A6062, 5 A") << 1 << 5.0 << QList<double>{2, 4, 15, 2};
        QTest::newRow("PD3A6562, 1 A") << 2 << 1.0 << QList<double>{8, 15, 25, 15.34};
        QTest::newRow("PD3A6562, 5 A") << 2 << 5.0 << QList<double>{1.5, 3.3, 6, 1};
    }
    void plagesDesZones() {
        QFETCH(int, variante);
        QFETCH(double, in);
        QFETCH(QList<double>, desires);
        reseau.courantSecondaire = float(in);
        ::variante(variante);
        ajuste(desires[0], desires[1], desires[2], desires[3]);
        const EtatReglages depart = R;
        // These pointers stay valid through R = depart, since that assignment refills the same
        // object in place.
        double* const bt[] = {&R.PD3A_X1_bt, &R.PD3A_X2_bt, &R.PD3A_x3_bt, &R.PD3A_X4_bt};
        // Whether the fitting held zone z's desired value.
        const auto tenue = [&](int z) {
            const double* const ht[] = {&R.PD3A_X1_HT, &R.PD3A_X2_HT, &R.PD3A_X3_HT, &R.PD3A_X4_HT};
            // The fitting rewrites the secondary value when it holds it but keeps the primary one
            // as asked, so a gap between the two reveals a hold. The 1e-6 margin absorbs the
            // rounding of the ratio.
            return std::fabs(*bt[z - 1] * reseau.rapportImpedance - *ht[z - 1]) > 1e-6 * std::fabs(*ht[z - 1]);
        };
        for (int z = 1; z <= 4; ++z) {
            R = depart;
            // The range is read from the starting state, before any bound is tried, because each
            // try refits the zones and could change it.
            const pd3a::Plage p = pd3a::plageZone(z);
            QVERIFY2(p.bas <= p.haut, qPrintable(QString::number(z)));
            const bool propre = z == 1 || z == 4 || (z == 2 && variante == 2);
            for (const auto& [x, pris] : {std::pair{p.bas, true}, std::pair{p.haut, true},
                                          std::pair{p.bas - 0.01, false}, std::pair{p.haut + 0.01, false}}) {
                // Each of the four values must start from the same state; otherwise the fitting of
                // the previous bound would alter the zones this one is tied to.
                R = depart;
                // The order matters: the typed value is stored first, the secondary values are
                // then derived from the primary ones, and only then can the fitting use them.
                pd3a::desireSaisi(z, x);
                pd3a::desiresSecondaires();
                pd3a::ajusteZones();
                const QString ou = QStringLiteral("zone %1 at %2").arg(z).arg(x);
                if (propre) QVERIFY2(tenue(z) != pris, qPrintable(ou));
                // A tied zone is held exactly while its tie is broken.
                else QVERIFY2(tenue(z) == !pd3a::zoneTenue(z), qPrintable(ou));
            }
        }
    }

    void rapportNul() {
        // ri = 0: the step fails (division by zero) and stores nothing.
        variante(2);
        // A successful fitting at ratio 2 leaves a known secondary X1. The 50 written afterwards
        // differs from the 6 it came from, so a value stored by the failing step would show.
        ajuste(3, 6, 9, 4);
        const double x1 = R.PD3A_X1_bt;
        reseau.rapportImpedance = 0;
        R.PD3A_X1_HT = 50;
        try {
            pd3a::desiresSecondaires();
            QFAIL("no error");
        } catch (const ErreurExecution& e) {
            QCOMPARE(e.numero, int(errDivisionParZero));
        }
        QCOMPARE(R.PD3A_X1_bt, x1);
    }

    // Potentiometer Rd = Int(In × Rd / 5), positions 1 to 11, in the step
    // and in the box: a desired Rd beyond them stands at the end reached.
    void potentiometre_data() {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("rdHT");
        QTest::addColumn<double>("rd");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("reg");
        // 1 × 57 / 5 = 11.4 is cut to position 11, which sets 11 × 5 / 1 = 55. The desired 57
        // stays, since only a position outside 1 to 11 moves Rd.
        QTest::newRow("1 A, 57: 11, 55") << 1.0 << 114.0 << 57.0 << 11 << 55.0;
        QTest::newRow("1 A, 100: at 55, 11") << 1.0 << 200.0 << 55.0 << 11 << 55.0;
        QTest::newRow("5 A, 4.9: 4, 4") << 5.0 << 9.8 << 4.9 << 4 << 4.0;
        // 5 × 0.9 / 5 = 0.9 would be cut to position 0, so the desired Rd itself is raised to 1,
        // the value of position 1 at 5 A.
        QTest::newRow("5 A, below 1: at 1, 1") << 5.0 << 1.8 << 1.0 << 1 << 1.0;
        QTest::newRow("negative: at 5, 1") << 1.0 << -10.0 << 5.0 << 1 << 5.0;
    }
    void potentiometre() {
        QFETCH(double, in);
        QFETCH(double, rdHT);
        QFETCH(double, rd);
        QFETCH(int, position);
        QFETCH(double, reg);
        reseau.courantSecondaire = float(in);
        // The set X1 is the divisor of SA511_ro, so it must be there before the resistance is
        // quantified; 5 makes the expected ratio reg / 5.
        R.PD3A_X1reg_BT = 5;
        R.PD3A_Rd_HT = rdHT;
        pd3a::quantifieResistance();
        QVERIFY(proche(R.PD3A_Rd_bt, rd));
        QVERIFY(proche(R.PD3A_Rd_HT, 2 * rd));
        QCOMPARE(int(R.PD3A_rd), position);
        QCOMPARE(R.PD3A_rreg_BT, float(reg));
        QCOMPARE(R.PD3A_rreg_HT, float(2 * reg));
        QVERIFY(proche(R.SA511_ro, reg / 5));

        // Typed in the box: the same potentiometer and the same ratio.
        R.SA511_ro = -1;
        // The -1 stored just above cannot result from these rows, so the check below proves that
        // typing Rd works the ratio out again. regleRd takes secondary ohms.
        pd3a::regleRd(rd);
        QCOMPARE(int(R.PD3A_rd), position);
        QCOMPARE(R.PD3A_rreg_BT, float(reg));
        QVERIFY(proche(R.SA511_ro, reg / 5));
    }

    void bandes() {
        R.PD3A_Pompage = true;
        pd3a::bandes();
        QCOMPARE(R.PD3A_deltar, 22.0f);
        QCOMPARE(R.PD3A_deltarInt, 15.0f);
        R.PD3A_Pompage = false;
        pd3a::bandes();
        QCOMPARE(R.PD3A_deltar, 0.0f);
        QCOMPARE(R.PD3A_deltarInt, 0.0f);
    }

    // Meshed line: the three load cases' limits; the band reduces the
    // three-phase and maximal-transit limits, never the single-phase one.
    void propositionMaillee_data() {
        QTest::addColumn<bool>("pompage");
        QTest::newRow("out of step") << true;
        QTest::newRow("no out of step") << false;
    }
    void propositionMaillee() {
        QFETCH(bool, pompage);
        // The network must be in place before the proposal, and bandes must run before
        // proposeMaille, which deducts the band found in PD3A_deltarInt.
        reseauMaille225(3);
        R.PD3A_Pompage = pompage;
        pd3a::bandes();
        pd3a::proposeMaille();
        QCOMPARE(reseau.casTransit, int16_t(1));
        const double phi = reseau.argLigne;
        // This brings a resistance from the load area to the characteristic inclined at the line
        // angle. At 75° the cotangent is 0.268, so the factor is 1.732 / 2 = 0.866.
        const double facteur = std::sqrt(3.0) / (std::cos(phi) / std::sin(phi) + std::sqrt(3.0));
        // The load points occupy indices 1 to 6; begin() + 7 is the excluded end, and index 0 is
        // left out.
        auto minimum = [](const auto& t) { return *std::min_element(t.begin() + 1, t.begin() + 7); };
        QVERIFY(proche(R.PD3A_rdLimite1, 2 * minimum(R.rTransitTri) * facteur));
        QVERIFY(proche(R.PD3A_rdLimite3, 2 * minimum(R.rTransitMaxi) * facteur));
        QVERIFY(proche(R.PD3A_rdLimite2, reseau.coefBoucle * minimum(R.rTransitMono) / reseau.coefReportMono));
        QCOMPARE(R.rTransitMin[1], minimum(R.rTransitMono));
        const double bande = 2.0 * R.PD3A_deltarInt;
        QCOMPARE(bande, pompage ? 30.0 : 0.0);
        // With the band on, 2 × 15 = 30 is taken off limits 1 and 3 before the smallest is chosen,
        // so switching the band can change which limit decides.
        const double rd = std::min({R.PD3A_rdLimite1 - bande, R.PD3A_rdLimite3 - bande, R.PD3A_rdLimite2});
        QVERIFY(proche(R.PD3A_Rd_HT, rd));
        QVERIFY(R.PD3A_rdLimite2 > 0 && R.PD3A_rdLimite1 > 0);
    }

    // Customer supply: the load circle at the height of the forward reach;
    // one inside the reach is only a warning.
    void propositionClient_data() {
        QTest::addColumn<double>("x3");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("load circle beyond X3") << 50.0 << true;
        QTest::newRow("inside X3: incompatible data") << 200.0 << false;
    }
    void propositionClient() {
        QFETCH(double, x3);
        QFETCH(bool, compatible);
        reseauMaille225(3);
        reseau.typeLiaison = 3;
        reseau.casTransit = 0;
        reseau.transitCourant = 500;
        reseau.courantTotalClient = 500;
        R.PD3A_X3reg_HT = x3;
        R.PD3A_deltarInt = 15;
        // A false result does not stop the proposal: the checks below expect Rd to be stored in
        // both rows.
        QCOMPARE(pd3a::proposeClient(), compatible);
        const double phi = reseau.argLigne;
        const double a = 1000 * reseau.tensionSimpleMin / 500 * 0.9 / 1.1;
        // With X3 beyond the load circle, a² - x3² is negative; its absolute value keeps the root
        // real, so the incompatible row still gives a finite Rd.
        const double r = std::sqrt(std::fabs(a * a - x3 * x3)) - x3 / std::tan(phi);
        QVERIFY(proche(R.rTransitMin[1], r));
        const double facteur = std::sqrt(3.0) / (std::cos(phi) / std::sin(phi) + std::sqrt(3.0));
        QVERIFY(proche(R.PD3A_Rd_HT, 2 * (r * facteur - 15)));
    }

    // The switch sets the bands alone: Rd stays as it is, also where the
    // load area cannot be worked out.
    void clicPompage() {
        reseauMaille225(3);
        R.PD3A_Pompage = false;
        // 33 serves as a marker: a proposal run by the switch would replace it.
        R.PD3A_Rd_HT = 33;
        pd3a::changePompage(true);
        QVERIFY(R.PD3A_Pompage);
        QCOMPARE(R.PD3A_deltarInt, 15.0f);
        QCOMPARE(R.PD3A_Rd_HT, 33.0);
        reseau.transitTri = 1e7;
        pd3a::changePompage(false);
        QVERIFY(!R.PD3A_Pompage);
        QCOMPARE(R.PD3A_deltarInt, 0.0f);
        QCOMPARE(R.PD3A_deltar, 0.0f);
        QCOMPARE(R.PD3A_Rd_HT, 33.0);
    }

    // Angle switch: 40 + 5 × position, the position held in 1..9.
    void anglePropose_data() {
        QTest::addColumn<double>("ligne");
        QTest::addColumn<int>("position");
        // (77.5 - 40) / 5 = 7.5 goes up to 8, and 77.4 gives 7.48 and goes to 7. The first row
        // sits on the half, so the trip through radians must not lose it.
        QTest::newRow("77.5°: 8") << 77.5 << 8;
        QTest::newRow("77.4°: 7") << 77.4 << 7;
        QTest::newRow("90°: held at 9") << 90.0 << 9;
        QTest::newRow("30°: held at 1") << 30.0 << 1;
    }
    void anglePropose() {
        QFETCH(double, ligne);
        QFETCH(int, position);
        reseau.argLigne = degVersRad(ligne);
        pd3a::regleAngleEtKo(true);
        QCOMPARE(int(R.PD3A_pos_teta), position);
        QCOMPARE(R.PD3A_teta, float(40 + 5 * position));
    }

    void angleSaisi_data() {
        QTest::addColumn<double>("saisi");
        QTest::addColumn<int>("position");
        // A typed angle is cut down to its step, not rounded: 74.9 gives 6.98 and position 6,
        // where the proposal would take 7.
        QTest::newRow("77: 7, 75°") << 77.0 << 7;
        QTest::newRow("74.9: 6, 70°") << 74.9 << 6;
        QTest::newRow("85") << 85.0 << 9;
        QTest::newRow("30: held at 1, 45°") << 30.0 << 1;
        QTest::newRow("0: held at 1") << 0.0 << 1;
        QTest::newRow("100: held at 9, 85°") << 100.0 << 9;
        // Such a value does not fit an integer, so it has to be held before it is converted to a
        // position.
        QTest::newRow("1e300: held at 9") << 1e300 << 9;
    }
    void angleSaisi() {
        QFETCH(double, saisi);
        QFETCH(int, position);
        pd3a::regleTeta(saisi);
        QCOMPARE(int(R.PD3A_pos_teta), position);
        QCOMPARE(R.PD3A_teta, float(40 + 5 * position));
        // Outside the proposal mode the step keeps the position.
        reseau.argLigne = degVersRad(60);
        // A proposal for 60° would give position 4, so an unchanged position shows that the typed
        // angle was kept.
        pd3a::regleAngleEtKo(false);
        QCOMPARE(int(R.PD3A_pos_teta), position);
    }

    // ko rounded to one decimal; 0.1 × (Ko1 + Ko2) = ko + 1.
    void facteurDeTerre_data() {
        QTest::addColumn<double>("koLigne");
        QTest::addColumn<double>("ko");
        QTest::addColumn<int>("ko1");
        QTest::addColumn<int>("ko2");
        // 0.1 × (7 + 10) = 1.7 = 0.7 + 1. The second setting carries the tens, from 10 to 30, and
        // the first the units from 0 to 9, which makes 3.9 - 1 = 2.9 the highest ko.
        QTest::newRow("0.66") << 0.66 << 0.7 << 7 << 10;
        QTest::newRow("1.25") << 1.25 << 1.3 << 3 << 20;
        QTest::newRow("2.0") << 2.0 << 2.0 << 0 << 30;
        QTest::newRow("3.2: held at 2.9") << 3.2 << 2.9 << 9 << 30;
        QTest::newRow("negative: held at 0") << -0.5 << 0.0 << 0 << 10;
        // A line factor computed a last bit under 0.65 or 1.05 is shown as
        // 0.650 or 1.050 and proposed halves up.
        QTest::newRow("0.65 computed") << std::nextafter(0.65, 0.0) << 0.7 << 7 << 10;
        QTest::newRow("1.05 computed") << std::nextafter(1.05, 0.0) << 1.1 << 1 << 20;
    }
    void facteurDeTerre() {
        QFETCH(double, koLigne);
        QFETCH(double, ko);
        QFETCH(int, ko1);
        QFETCH(int, ko2);
        reseau.argLigne = degVersRad(75);
        reseau.koLigne = koLigne;
        pd3a::regleAngleEtKo(true);
        QVERIFY(std::fabs(R.PD3A_ko_reg - ko) < 1e-12);
        QCOMPARE(R.koReglage1, double(ko1));
        QCOMPARE(R.koReglage2, double(ko2));
    }

    void temporisations_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("saisi");
        QTest::addColumn<int>("tenu");
        QTest::addColumn<int>("code");
        // T1 has two ranges: up to 99 it is set by units with C 1, and above that by tens with C
        // 10, so 155 becomes 15 × 10 = 150.
        QTest::newRow("T1 99: C 1, TA 99") << 1 << 99 << 99 << 99;
        QTest::newRow("T1 100: C 10, TA 10") << 1 << 100 << 100 << 10;
        QTest::newRow("T1 155: TA 15, set 150") << 1 << 155 << 150 << 15;
        QTest::newRow("T1 999: TA 99, set 990") << 1 << 999 << 990 << 99;
        QTest::newRow("T1 negative") << 1 << -5 << 0 << 0;
        QTest::newRow("T2 1234: 990") << 2 << 1234 << 990 << 99;
        QTest::newRow("T3 357: 350") << 3 << 357 << 350 << 35;
        // T4 moves by hundreds and stops at 99 × 100 = 9900, while T2 and T3 move by tens and stop
        // at 990.
        QTest::newRow("T4 12345: 9900") << 4 << 12345 << 9900 << 99;
        QTest::newRow("T4 1250: 1200") << 4 << 1250 << 1200 << 12;
        QTest::newRow("T4 negative") << 4 << -100 << 0 << 0;
    }
    void temporisations() {
        QFETCH(int, numero);
        QFETCH(int, saisi);
        QFETCH(int, tenu);
        QFETCH(int, code);
        // The null first entry lets the timer number index the table directly; the rows use 1 to 4
        // only.
        int16_t* t[] = {nullptr, &R.PD3A_t1, &R.PD3A_t2, &R.PD3A_t3, &R.PD3A_t4};
        *t[numero] = int16_t(std::clamp(saisi, -32768, 32767));
        pd3a::limiteTemporisations();
        QCOMPARE(int(*t[numero]), tenu);
        if (numero == 1) {
            QCOMPARE(int(R.PD3A_C), tenu > 99 ? 10 : 1);
            QCOMPARE(int(R.PD3A_TA), code);
        } else {
            QCOMPARE(tenu / (numero == 4 ? 100 : 10), code);
        }
    }

    // X1 10, X2 20, X3 30, X4 5, Rd 30, ΔR 10; line 20, transformers 60,
    // remote first zone 16.
    void verifications_data() {
        QTest::addColumn<double>("x3");
        QTest::addColumn<double>("rd");
        QTest::addColumn<float>("deltar");
        QTest::addColumn<bool>("pompage");
        QTest::addColumn<double>("x1Distant");
        QTest::addColumn<QList<int>>("leves");
        QTest::newRow("nothing raised") << 30.0 << 30.0 << 10.0f << true << 16.0 << QList<int>{};
        // 1.15 × 24 - 20 = 7.6 leaves less room than the band of 10.
        QTest::newRow("X3 exactly 1.2 X2: no 15") << 24.0 << 30.0 << 10.0f << true << 16.0 << QList<int>{16};
        QTest::newRow("X3 below 1.2 X2") << 23.9 << 30.0 << 10.0f << true << 16.0 << QList<int>{15, 16};
        // 1.15 × 30 - 20 = 14.5 is the room left past the line, so a band of 15 raises check 16
        // where the band of 10 in the first row does not.
        QTest::newRow("band wider than the gap") << 30.0 << 30.0 << 15.0f << true << 16.0 << QList<int>{16};
        QTest::newRow("no out of step: never 16") << 30.0 << 30.0 << 0.0f << false << 16.0 << QList<int>{};
        // The limit is (0.9 × 20 + 0.8 × 60) / 1.15 = 57.4, which 60 exceeds.
        QTest::newRow("X3 beyond the remote transformers") << 60.0 << 30.0 << 10.0f << true << 16.0 << QList<int>{17};
        QTest::newRow("Rd exactly 4 X1: no 20") << 30.0 << 40.0 << 10.0f << true << 16.0 << QList<int>{};
        QTest::newRow("Rd above 4 X1") << 30.0 << 40.4 << 10.0f << true << 16.0 << QList<int>{20};
        // 1.3 × 30 - 1.06 × 20 = 17.8 is more than the backward reach of 5. With the usual 16 the
        // limit is -0.4, so check 21 stays down in the other rows.
        QTest::newRow("backward below the remote relay") << 30.0 << 30.0 << 10.0f << true << 30.0 << QList<int>{21};
        QTest::newRow("backward band beyond the local transformers")
            << 30.0 << 30.0 << 40.0f << true << 16.0 << QList<int>{16, 19};
    }
    void verifications() {
        QFETCH(double, x3);
        QFETCH(double, rd);
        QFETCH(float, deltar);
        QFETCH(bool, pompage);
        QFETCH(double, x1Distant);
        QFETCH(QList<int>, leves);
        R.PD3A_X1Reg_HT = 10;
        R.PD3A_X2Reg_HT = 20;
        R.PD3A_X3reg_HT = x3;
        R.PD3A_X4Reg_HT = 5;
        // Check 20 reads the resistance the potentiometer sets.
        R.PD3A_rreg_HT = float(rd);
        R.PD3A_deltar = deltar;
        R.PD3A_Pompage = pompage;
        reseau.xLigne = 20;
        reseau.xTransfoDistant = 60;
        reseau.xTransfoLocal = 60;
        reseau.x1Distant = float(x1Distant);
        // All seven flags start raised, so the test also proves that verifieReglages clears the
        // ones whose condition does not hold.
        for (int i = 15; i <= 21; ++i) diag.diagDiscordance[size_t(i - 1)] = true;
        pd3a::verifieReglages();
        QCOMPARE(diagnosticsLeves(), leves);
        // Limits share the index of their check, number - 1: l[14] belongs to check 15. They are
        // expected in every row, whether or not the check is raised.
        const auto& l = diag.diagLimite;
        QCOMPARE(l[14], 24.0);
        QCOMPARE(l[15], double(deltar));
        QVERIFY(proche(l[16], (18.0 + 48.0) / 1.15));
        QVERIFY(proche(l[17], 48.0 / 1.15));
        QVERIFY(proche(l[18], 48.0 / 1.15));
        QCOMPARE(l[19], 40.0);
        // x1Distant is stored as a float, so the expected value goes through the same cast; a
        // plain double could differ by more than the tolerance of proche.
        QVERIFY(proche(l[20], 1.3 * float(x1Distant) - 1.06 * 20));
    }

    void demiLargeurDuTrace_data() {
        QTest::addColumn<double>("x3");
        QTest::addColumn<float>("rreg");
        QTest::addColumn<double>("x4");
        QTest::addColumn<double>("h");
        // 6 × Rreg / ((4 - 1.5) × 1) = 2.4 × Rreg.
        QTest::newRow("X3 wins") << 50.0 << 20.0f << 5.0 << 60.0;
        QTest::newRow("Rd wins") << 30.0 << 20.0f << 5.0 << 30.0;
        // 1.2 × 60 = 72 is larger than 1.2 × 30 = 36 from X3 and 2.4 × 10 = 24 from the
        // resistance.
        QTest::newRow("X4 wins") << 30.0 << 10.0f << 60.0 << 72.0;
        // 1.2 × 900 = 1080 would pass the ceiling, so the half-width stops at 1000.
        QTest::newRow("held at 1000") << 900.0 << 10.0f << 5.0 << 1000.0;
    }
    void demiLargeurDuTrace() {
        QFETCH(double, x3);
        QFETCH(float, rreg);
        QFETCH(double, x4);
        QFETCH(double, h);
        reseau.coefReportMono = 1.5;
        reseau.coefBoucle = 1;
        R.PD3A_X3reg_HT = x3;
        R.PD3A_rreg_HT = rreg;
        R.PD3A_X4Reg_HT = x4;
        QVERIFY(proche(pd3a::demiLargeurTrace(), h));
    }
};

// This supplies main. The .moc file is included below it because the Q_OBJECT class is declared in
// a source file, and its generated code needs the full class definition.
QTEST_MAIN(TestCalculPD3A)
#include "tst_calcul_pd3a.moc"
