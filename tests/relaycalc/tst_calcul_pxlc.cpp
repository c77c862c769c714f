// PXLC computations on the settings variables alone: the fill proposal, the
// coding wheels of the zones and the other settings, the characteristic
// reaches and checks, the timers, the X4 limits on each link kind and the
// PSEL 3002 accessory.
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "relaycalc/calcul_pxlc.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QTest>
#include <cmath>

namespace {
// Checks the relay's setting computations by writing line data and desired values into shared
// state, calling one step, and reading the results back. Inputs and outputs pass through the
// globals reseau, reglages (aliased R) and diag, while a local pxlc::Membres carries limits and
// band widths from one call to the next. Since nothing is passed as arguments beyond that, the
// state is reset before each row and each test must fill what its step reads. Steps that feed
// others run in order: limit coefficient before X4 limits, characteristic before checks, X4 before
// k5. Several tests run the same value through the step and through its entry box, which must
// agree.
EtatReglages& R = reglages;

// The tolerance is absolute and the comparison strict, so the default accepts results that differ
// by less than half a hundredth. A NaN on either side compares false and therefore fails the
// check.
bool proche(double a, double b, double tolerance = 0.005) { return std::fabs(a - b) < tolerance; }

// Each argument is evaluated once, into a local. __VA_OPT__ drops the comma when no tolerance is
// given, which lets proche fall back on its default. QVERIFY2 returns from the enclosing function
// on failure, so the macro belongs directly in a test body, and the do/while makes it one
// statement after an unbraced for.
#define PROCHE(a, b, ...)                                                                            \
    do {                                                                                             \
        const double va_ = (a), vb_ = (b);                                                           \
        QVERIFY2(proche(va_, vb_ __VA_OPT__(, ) __VA_ARGS__), qPrintable(QString("%1 != %2").arg(va_).arg(vb_))); \
    } while (0)

// Turns a thrown ErreurExecution into its number and gives 0 when f returns normally. Exceptions
// of another type pass through, and Qt Test then reports them.
int erreurDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErreurExecution& e) {
        return e.numero;
    }
    return 0;
}

// The shared 225 kV line: meshed unless the test says otherwise.
void reseauType(int16_t liaison) {
    // The shared line is loaded first, so that the link type, currents and powers written below it
    // win over whatever it set.
    reseauMaille225();
    reseau.typeLiaison = liaison;
    reseau.transitCourant = 1000;
    reseau.courantTotalClient = 1000;  // a customer link's own
    reseau.puissanceApparenteMax = 250;
    reseau.puissanceActiveMax = 210;
}
}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. A QFETCH type must match the type of its addColumn exactly, which is why float
// columns are filled with literals such as 1.0f.
class TestCalculPXLC : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Runs before each row, not just once per test. With a ratio of 1, primary and secondary ohms
    // are equal, so a test that wants to tell them apart sets the ratio to 2 itself.
    void init() {
        nettoyageTest();
        reseau.courantSecondaire = 1;
        reseau.rapportImpedance = 1;
    }

    void proposeDepart_data() {
        // The x3 column is in secondary ohms. The rows show the δ steps moving with the rated
        // current: 50 Ω at 1 A and 10 Ω at 5 A both give 0.1, the product being 50 in each case.
        QTest::addColumn<float>("in");
        QTest::addColumn<double>("x3");
        QTest::addColumn<double>("delta");
        QTest::newRow("1 A, 10") << 1.0f << 10.0 << 1.0;
        QTest::newRow("1 A, 20") << 1.0f << 20.0 << 0.4;
        QTest::newRow("1 A, 30") << 1.0f << 30.0 << 0.2;
        QTest::newRow("1 A, 50 is not below 50") << 1.0f << 50.0 << 0.1;
        QTest::newRow("5 A, 2.4") << 5.0f << 2.4 << 1.0;
        QTest::newRow("5 A, 2.5") << 5.0f << 2.5 << 0.4;
        QTest::newRow("5 A, 5") << 5.0f << 5.0 << 0.2;
        QTest::newRow("5 A, 10") << 5.0f << 10.0 << 0.1;
    }
    void proposeDepart() {
        QFETCH(float, in);
        QFETCH(double, x3);
        QFETCH(double, delta);
        reseau.courantSecondaire = in;
        reseau.rapportImpedance = 2;
        reseau.xPrim1 = 8;
        // Multiplied by the ratio of 2 set above, so that the proposal divides back to the x3 of
        // the row. In the same way xPrim1 = 8 must come out as an X1 of 4.
        reseau.xPrim3 = 2 * x3;
        pxlc::proposeDepart();
        QCOMPARE(R.PDS_delta, delta);
        QCOMPARE(R.PD3A_X1_bt, 4.0);
        QCOMPARE(R.PXLC_ir, 0.2 * in);
    }

    void proposeLigne_data() {
        // The length of the line decides two settings together: a long line gets acceleration and
        // k5 = 1/2, a short one no acceleration and k5 = 1. The angle goes from radians to whole
        // degrees: 1.3 rad is 74.48° and gives 74, 1.31 rad is 75.06° and gives 75.
        QTest::addColumn<bool>("longue");
        QTest::addColumn<double>("arg");
        QTest::addColumn<double>("k5");
        QTest::addColumn<int>("teta");
        QTest::newRow("long line, 1.3 rad") << true << 1.3 << 0.5 << 74;
        QTest::newRow("short line, 1.31 rad") << false << 1.31 << 1.0 << 75;
    }
    void proposeLigne() {
        QFETCH(bool, longue);
        QFETCH(double, arg);
        QFETCH(double, k5);
        QFETCH(int, teta);
        reseau.ligneLongue = longue;
        reseau.argLigne = arg;
        reseau.koLigne = 0.8;
        reseau.xPrim1 = 16;
        pxlc::proposeDepart();
        QCOMPARE(R.PD3A_Acceleration, longue);
        QCOMPARE(R.PXLC_pk5, k5);
        QCOMPARE(R.PD3A_ko_reg, 0.8);
        QCOMPARE(int(R.PXLC_teta), teta);
        // A ratio of 0 stops the proposal at its first division.
        reseau.rapportImpedance = 0;
        // A marker value: finding 7 again after the error shows that the proposal stopped before
        // it stored X1.
        R.PD3A_X1_bt = 7;
        QCOMPARE(erreurDe(pxlc::proposeDepart), int(errDivisionParZero));
        QCOMPARE(R.PD3A_X1_bt, 7.0);
    }

    // The zones step, then the same desired value through its entry box:
    // X1 and X4 at or under the desired reach, X2 at or over it, a value on
    // the grid set as it is.
    void zones_data() {
        // At 1 A the expected reaches follow 20 × a / (n + 1) for X1 and X2, and 500 / (n + 1) for
        // X4. For X1 = 3 with a = 5, 100 / 3 = 33.3 goes up to 34, hence n = 33 and a reach of
        // 2.94, under the desired one.
        QTest::addColumn<int>("zone");
        QTest::addColumn<double>("desire");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("regle");
        QTest::addColumn<int>("nBoite");
        QTest::addColumn<double>("regleBoite");
        // The box sets the wheels as the step does; the two wheels hold
        // positions 0..99 (the nearest reach they can set).
        QTest::newRow("X1 3") << 1 << 3.0 << 5 << 33 << 100.0 / 34 << 33 << 100.0 / 34;
        QTest::newRow("X1 2.5 on the grid") << 1 << 2.5 << 5 << 39 << 2.5 << 39 << 2.5;
        QTest::newRow("X1 1 / In: upper range") << 1 << 1.0 << 5 << 99 << 1.0 << 99 << 1.0;
        // Under 1 Ω the range a = 5 would need more than 100 for n + 1, so a falls to 1: 20 / 0.99
        // = 20.2 goes up to 21, which gives n = 20 and a reach of 0.952.
        QTest::newRow("X1 below 1 / In") << 1 << 0.99 << 1 << 20 << 20.0 / 21 << 20 << 20.0 / 21;
        QTest::newRow("X1 20 / In") << 1 << 20.0 << 100 << 99 << 20.0 << 99 << 20.0;
        // X2 rounds the other way: 500 / 6 = 83.3 comes down to 83, hence n = 82 and a reach of
        // 6.02, just over the desired 6.
        QTest::newRow("X2 6") << 2 << 6.0 << 25 << 82 << 500.0 / 83 << 82 << 500.0 / 83;
        QTest::newRow("X4 30") << 4 << 30.0 << 0 << 16 << 500.0 / 17 << 16 << 500.0 / 17;
        QTest::newRow("X4 10 on the grid") << 4 << 10.0 << 0 << 49 << 10.0 << 49 << 10.0;
        QTest::newRow("X2 5 on the grid") << 2 << 5.0 << 25 << 99 << 5.0 << 99 << 5.0;
        QTest::newRow("X4 0: the wheels' last position") << 4 << 0.0 << 0 << 99 << 5.0 << 99 << 5.0;
    }
    void zones() {
        QFETCH(int, zone);
        QFETCH(double, desire);
        QFETCH(int, a);
        QFETCH(int, n);
        QFETCH(double, regle);
        QFETCH(int, nBoite);
        QFETCH(double, regleBoite);
        reseau.rapportImpedance = 2;
        // The step computes the three zones in one call, so the two that the row does not name
        // need a usable reach as well.
        R.PD3A_X1_bt = R.PD3A_X2_bt = R.PD3A_X4_bt = 5;
        R.PXLC_pk5 = 1;
        // These tables are indexed by the zone number itself. Entries 0 and 3 are null and are
        // dereferenced without a test, so a row may name only zone 1, 2 or 4. X4 has no range
        // either, which is why its rows carry 0 in column a and the comparison of a is skipped for
        // it.
        double* desires[] = {nullptr, &R.PD3A_X1_bt, &R.PD3A_X2_bt, nullptr, &R.PD3A_X4_bt};
        const double* regles[] = {nullptr, &R.PD3A_X1reg_BT, &R.PD3A_X2reg_BT, nullptr, &R.PD3A_X4reg_BT};
        const double* reglesHT[] = {nullptr, &R.PD3A_X1Reg_HT, &R.PD3A_X2Reg_HT, nullptr, &R.PD3A_X4Reg_HT};
        const int32_t* roues[] = {nullptr, &R.PXLC_N1, &R.PXLC_N2, nullptr, &R.PXLC_N4};
        const int16_t* gammes[] = {nullptr, &R.PXLC_a1, &R.PXLC_a2, nullptr, nullptr};

        pxlc::Membres m;
        *desires[zone] = desire;
        // With false the desired reaches are kept as entered; with true the step would replace the
        // desired X4 by one drawn from the limits in m.
        pxlc::calculeZones(m, false);
        QCOMPARE(int(*roues[zone]), n);
        PROCHE(*regles[zone], regle);
        // The primary beside it: the secondary as shown, to the hundredth.
        PROCHE(*reglesHT[zone], 2 * auCentieme(regle));
        if (gammes[zone]) QCOMPARE(int(*gammes[zone]), a);

        // The captureless lambda converts to the same pointer type as the two plain functions, so
        // the three boxes can share one table.
        void (*boites[])(double) = {nullptr, pxlc::regleX1, pxlc::regleX2, nullptr, [](double x) { pxlc::regleX4(x); }};
        boites[zone](desire);
        QCOMPARE(int(*roues[zone]), nBoite);
        PROCHE(*regles[zone], regleBoite);
        PROCHE(*reglesHT[zone], 2 * auCentieme(regleBoite));
        // A desired 0 is taken as 0.01.
        QCOMPARE(*desires[zone], desire == 0 ? 0.01 : desire);
    }

    void zonesImpossibles() {
        // X2 above 2000 / In: N2 + 1 would be 0. The wheels hold their first
        // position, in the step and in the box; the box's range refuses it.
        R.PD3A_X1_bt = 3;
        R.PD3A_X4_bt = 30;
        R.PD3A_X2_bt = 2100;
        pxlc::Membres m;
        QCOMPARE(erreurDe([&] { pxlc::calculeZones(m, false); }), 0);
        QCOMPARE(int(R.PXLC_N2), 0);
        // A normal value entered after the impossible one must free the wheel from its first
        // position: 500 / 6 = 83.3 is cut to 83, hence N2 = 82.
        pxlc::regleX2(6);
        QCOMPARE(int(R.PXLC_N2), 82);
        // X4 and X1 of 0 are taken as 0.01: the wheels' last position.
        pxlc::regleX4(0);
        QCOMPARE(R.PD3A_X4_bt, 0.01);
        QCOMPARE(int(R.PXLC_N4), 99);
        pxlc::regleX1(0);
        QCOMPARE(R.PD3A_X1_bt, 0.01);
        QCOMPARE(int(R.PXLC_N1), 99);
    }

    void k5_data() {
        // k5 moves up to the next of 1/8, 1/4, 1/2 and 1, numbered 1 to 4. A value equal to a step
        // stays on it, so 0.125 gives position 1 while 0.126 already gives 2. Negative input ends
        // on the smallest step.
        QTest::addColumn<double>("k5");
        QTest::addColumn<double>("coupe");
        QTest::addColumn<int>("position");
        QTest::newRow("negative") << -1.0 << 0.125 << 1;
        QTest::newRow("1/8") << 0.125 << 0.125 << 1;
        QTest::newRow("above 1/8") << 0.126 << 0.25 << 2;
        QTest::newRow("0.3") << 0.3 << 0.5 << 3;
        QTest::newRow("1/2") << 0.5 << 0.5 << 3;
        QTest::newRow("above 1/2") << 0.501 << 1.0 << 4;
    }
    void k5() {
        QFETCH(double, k5);
        QFETCH(double, coupe);
        QFETCH(int, position);
        R.PD3A_X4_bt = 30;
        // X4 has to be set before k5, because X5 is computed from the reach X4 really sets. A
        // desired 30 gives 500 / 17 = 29.41, so k5 = 1/2 gives an X5 of 14.71 and not 15.
        pxlc::regleX4(30);
        pxlc::regleK5(k5);
        QCOMPARE(R.PXLC_pk5, coupe);
        QCOMPARE(int(R.PXLC_k5), position);
        PROCHE(R.PXLC_X5reg_BT, 500.0 / 17 * coupe);
        // The desired X5 follows the k5 held, as the proposal sets it: k5 ×
        // set X4.
        PROCHE(R.PXLC_X5_bT, 500.0 / 17 * coupe);
    }

    void limiteX4Proposee() {
        reseau.rapportImpedance = 2;
        pxlc::Membres m;
        // Three different limits, so that the result shows which one was kept. The smallest, 35
        // primary ohms, divided by the ratio of 2 gives the desired X4 of 17.5; then 500 / 17.5 =
        // 28.6 goes up to 29 and the set X4 is 17.24.
        m.limiteX4Tri = 40;
        m.limiteX4Maxi = 38;
        m.limiteX4Mono = 35;
        R.PXLC_pk5 = 0.5;
        R.PD3A_X1_bt = R.PD3A_X2_bt = 5;
        pxlc::calculeZones(m, true);
        QCOMPARE(m.limiteX4, 35.0);
        QCOMPARE(R.PD3A_X4_bt, 17.5);
        // k5 proposed on the set X4, snapped.
        QCOMPARE(R.PXLC_pk5, 0.5);
        QCOMPARE(int(R.PXLC_k5), 3);
        PROCHE(R.PXLC_X5reg_BT, R.PD3A_X4reg_BT / 2, 1e-12);
        // The desired X5's primary beside it: from the secondary as shown
        // (8.62 × 2, not 8.6207 × 2).
        PROCHE(R.PXLC_X5_bT, 500.0 / 29 / 2, 1e-12);
        PROCHE(R.PXLC_X5_HT, 17.24, 1e-9);
    }

    void roues_data() {
        // The ir wheel moves in steps of 0.2 × In, so 2 A is position 2 at 5 A but 1 A is position
        // 5 at 1 A. It stops at 15, as does ko with its steps of 0.1 from 0. The θ positions run
        // backwards, from 86° at position 1 down to 45° at position 16.
        QTest::addColumn<QString>("grandeur");
        QTest::addColumn<float>("in");
        QTest::addColumn<double>("saisi");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("regle");
        QTest::newRow("ir 1 at 1 A") << "ir" << 1.0f << 1.0 << 5 << 1.0;
        QTest::newRow("ir 0.2 at 1 A") << "ir" << 1.0f << 0.2 << 1 << 0.2;
        QTest::newRow("ir 2 at 5 A") << "ir" << 5.0f << 2.0 << 2 << 2.0;
        QTest::newRow("ir 40 at 1 A") << "ir" << 1.0f << 40.0 << 15 << 3.0;
        QTest::newRow("ko 0.667") << "ko" << 1.0f << 0.667 << 7 << 0.7;
        QTest::newRow("ko 2") << "ko" << 1.0f << 2.0 << 15 << 1.5;
        QTest::newRow("ko -0.3") << "ko" << 1.0f << -0.3 << 0 << 0.0;
        // 74° lies midway between the settings 72° and 76° and goes to the lower one, while 75°
        // goes to 76°.
        QTest::newRow("teta 74") << "teta" << 1.0f << 74.0 << 5 << 72.0;
        QTest::newRow("teta 75") << "teta" << 1.0f << 75.0 << 4 << 76.0;
        QTest::newRow("teta 60") << "teta" << 1.0f << 60.0 << 9 << 60.0;
        QTest::newRow("teta 85") << "teta" << 1.0f << 85.0 << 1 << 86.0;
        QTest::newRow("teta 47") << "teta" << 1.0f << 47.0 << 15 << 47.0;
        QTest::newRow("teta 40") << "teta" << 1.0f << 40.0 << 16 << 45.0;
    }
    void roues() {
        QFETCH(QString, grandeur);
        QFETCH(float, in);
        QFETCH(double, saisi);
        QFETCH(int, position);
        QFETCH(double, regle);
        reseau.courantSecondaire = in;
        if (grandeur == "ir") {
            pxlc::regleIr(saisi);
            QCOMPARE(int(R.PXLC_Pir), position);
            PROCHE(R.PXLC_ir_regle, regle, 1e-9);
            // Held to what the wheel sets.
            QCOMPARE(R.PXLC_ir, R.PXLC_ir_regle);
        } else if (grandeur == "ko") {
            pxlc::regleKo(saisi);
            QCOMPARE(int(R.PXLC_Pko), position);
            PROCHE(R.PXLC_ko_regle, regle, 1e-9);
            QCOMPARE(R.PD3A_ko_reg, R.PXLC_ko_regle);
        } else {
            pxlc::regleTeta(saisi);
            QCOMPARE(int(R.PXLC_PTETA), position);
            QCOMPARE(double(R.PXLC_TETA_regle), regle);
            // Unlike ir and ko, which are overwritten by what their wheel sets, the desired angle
            // stays as typed and can differ from the set one: 74 is kept beside a set 72.
            QCOMPARE(R.PD3A_teta, float(saisi));
        }
    }

    // The ir, ko and θ wheels follow the desired values in both modes: the
    // proposal takes ir and θ from the line (ko from the fill step), a
    // modified setting keeps its own; stale wheels are never left.
    void autresReglages_data() {
        // The teta column is the angle of the line and tetaDesire the one entered by hand; the
        // mode decides which of them drives the wheel. The rows run at 5 A, where an ir step is 1
        // A. A proposal therefore ends on 0.2 × 5 = 1 A whatever ir held before.
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<double>("ir");
        QTest::addColumn<double>("ko");
        QTest::addColumn<float>("tetaDesire");
        QTest::addColumn<int>("teta");
        QTest::addColumn<int>("pir");
        QTest::addColumn<double>("irRegle");
        QTest::addColumn<int>("pko");
        QTest::addColumn<int>("ptheta");
        QTest::addColumn<int>("tetaRegle");
        QTest::newRow("proposal, usual line") << true << 3.0 << 0.7 << 60.0f << 74 << 1 << 1.0 << 7 << 5 << 72;
        // The 16-position wheel holds a line earth factor of 1.55 or more.
        QTest::newRow("proposal, ko 1.6 on the last position") << true << 3.0 << 1.6 << 60.0f << 46 << 1 << 1.0 << 15
                                                               << 16 << 45;
        // The wheel's last position, as its box sets it.
        QTest::newRow("proposal, line argument below 45") << true << 3.0 << 0.7 << 60.0f << 44 << 1 << 1.0 << 7 << 16
                                                          << 45;
        QTest::newRow("modified") << false << 3.0 << 0.667 << 60.0f << 74 << 3 << 3.0 << 7 << 9 << 60;
        // An ir of 2.4 A falls on position 2 and is itself replaced by 2.0. The desired 85° stays,
        // with the wheel on the nearby 86°.
        QTest::newRow("modified, ir between two steps") << false << 2.4 << 1.2 << 85.0f << 74 << 2 << 2.0 << 12 << 1
                                                        << 86;
    }
    void autresReglages() {
        QFETCH(bool, proposition);
        QFETCH(double, ir);
        QFETCH(double, ko);
        QFETCH(float, tetaDesire);
        QFETCH(int, teta);
        QFETCH(int, pir);
        QFETCH(double, irRegle);
        QFETCH(int, pko);
        QFETCH(int, ptheta);
        QFETCH(int, tetaRegle);
        reseau.courantSecondaire = 5;
        R.PXLC_ir = ir;
        R.PD3A_ko_reg = ko;
        R.PD3A_teta = tetaDesire;
        R.PXLC_teta = int16_t(teta);
        // Stale positions and set values chosen to differ from what each row expects, so a wheel
        // that the step failed to update would show.
        R.PXLC_Pir = 9;
        R.PXLC_Pko = 2;
        R.PXLC_ko_regle = 0.2;
        R.PXLC_PTETA = 3;
        R.PXLC_TETA_regle = 79;
        pxlc::calculeAutresReglages(proposition);
        QCOMPARE(R.PXLC_ir, irRegle);
        QCOMPARE(int(R.PXLC_Pir), pir);
        QCOMPARE(R.PXLC_ir_regle, irRegle);
        QCOMPARE(R.PD3A_teta, proposition ? float(teta) : tetaDesire);
        QCOMPARE(int(R.PXLC_Pko), pko);
        PROCHE(R.PXLC_ko_regle, pko / 10.0, 1e-12);
        QCOMPARE(int(R.PXLC_PTETA), ptheta);
        QCOMPARE(int(R.PXLC_TETA_regle), tetaRegle);
    }

    void delta_data() {
        // δ is cut down to a step at or under the entered value, the opposite of k5, which moves
        // up. Hence 0.5 gives 0.4, an entry of 0.04 falls to 0, and anything large is held to 1.
        QTest::addColumn<double>("saisi");
        QTest::addColumn<double>("coupe");
        QTest::newRow("0.5") << 0.5 << 0.4;
        QTest::newRow("0.12") << 0.12 << 0.1;
        QTest::newRow("0.04") << 0.04 << 0.0;
        QTest::newRow("0.2") << 0.2 << 0.2;
        QTest::newRow("3") << 3.0 << 1.0;
    }
    void delta() {
        QFETCH(double, saisi);
        QFETCH(double, coupe);
        QCOMPARE(pxlc::coupeDelta(saisi), coupe);
        // Band width: set X4 of 20 secondary, ratio 2.
        reseau.rapportImpedance = 2;
        // The set reaches are written directly instead of through the X4 box, so that the band is
        // checked on round numbers. With δ = 0.4 the width is 20 × 0.4 = 8 secondary and 40 × 0.4
        // = 16 primary.
        R.PD3A_X4reg_BT = 20;
        R.PD3A_X4Reg_HT = 40;
        R.PDS_delta = coupe;
        pxlc::Membres m;
        pxlc::calculeBande(m);
        PROCHE(m.largeurBandeBT, 20 * coupe, 1e-12);
        PROCHE(m.largeurBandeHT, 40 * coupe, 1e-12);
    }

    void caracteristique() {
        // X4 20, X5 10, φ 75°, ko 0.7, δ 0.4 (primary ohms).
        R.PD3A_X4Reg_HT = 20;
        R.PXLC_X5Reg_HT = 10;
        R.PXLC_pk5 = 0.5;
        R.PD3A_ko_reg = 0.7;
        R.PDS_delta = 0.4;
        R.PD3A_X1Reg_HT = 14.14;
        reseau.argLigne = degVersRad(75);
        pxlc::Membres m;
        pxlc::calculeCaracteristique(m);
        // The two-phase reaches agree with a circle on the reactance axis running from -10 to 20:
        // centre 5, radius 15. Along 75° that gives √(225 - 25 + 4.83²) = 14.94, plus 5 × sin 75°
        // = 4.83 forward and minus it backward: 19.77 and 10.11. The three-phase ones are 2 / √3
        // times these, the phase-to-earth ones 2 / (1 + ko) times.
        PROCHE(R.PXLC_porteeBiAval, 19.77);
        PROCHE(R.PXLC_porteeTriAval, 22.83);
        PROCHE(R.PXLC_porteeMonoAval, 23.26);
        PROCHE(R.PXLC_porteePompageAval, 27.47);
        PROCHE(R.PXLC_porteeBiAmont, 10.11);
        PROCHE(R.PXLC_porteeTriAmont, 11.68);
        PROCHE(R.PXLC_porteeMonoAmont, 11.90);
        PROCHE(R.PXLC_porteePompageAmont, 16.31);
        // Half the band, 0.4 × 20 / 2 = 4, is added beyond each end of the characteristic: 20 + 4
        // forward and 10 + 4 backward.
        QCOMPARE(m.xPompageAval, 24.0);
        QCOMPARE(m.xPompageAmont, 14.0);
        // Equal to 2 × √(20 × 10) = 28.28. Divided by the set X1 of 14.14 it gives the ratio of 2
        // checked next.
        PROCHE(R.PXLC_rMaxPoste_HT, 28.28);
        PROCHE(R.SA511_ro, 2.0, 0.001);

        // k5 = 1: both sides alike.
        R.PXLC_X5Reg_HT = 20;
        // X5 and k5 are stored separately and must be changed together, since the characteristic
        // is only coherent when X5 = k5 × X4.
        R.PXLC_pk5 = 1;
        pxlc::calculeCaracteristique(m);
        PROCHE(R.PXLC_porteeBiAval, 20, 1e-9);
        PROCHE(R.PXLC_porteeBiAmont, 20, 1e-9);
        PROCHE(R.PXLC_porteeTriAmont, 40 / std::sqrt(3.0), 1e-9);
        PROCHE(R.PXLC_porteeMonoAval, 40 / 1.7, 1e-9);
        PROCHE(R.PXLC_rMaxPoste_HT, 40, 1e-9);

        // An earth factor of -1 makes the phase-to-earth reaches fail.
        R.PD3A_ko_reg = -1;
        QCOMPARE(erreurDe([&] { pxlc::calculeCaracteristique(m); }), int(errDivisionParZero));
    }

    void diagnostics_data() {
        // The column numero counts from 1, as the checks are numbered, while the arrays in diag
        // start at 0. A limit is expected even where no discordance is, as in the last row, where
        // the long line rules out the discordance but 11.4 is still stored.
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<double>("x2");
        QTest::addColumn<bool>("discordance");
        QTest::addColumn<double>("limite");
        // Reaches of the worked example; xLigne 15, remote zone 1 at 21,
        // transformers 20 remote and 12 local.
        QTest::newRow("29 X2 16") << 29 << true << 16.0 << true << 19.2;
        QTest::newRow("29 X2 14") << 29 << true << 14.0 << false << 16.8;
        // Checks 30 and 31 share one limit, (0.8 × 20 + 0.9 × 15) / 1.15 = 25.65, yet end
        // differently. Of the worked forward reaches, 22.83 and 23.26 lie under it and the power
        // swing's 27.47 beyond it. Checks 32 and 33 use 0.8 × 12 / 1.15 = 8.35 from the local
        // transformer.
        QTest::newRow("30") << 30 << true << 14.0 << false << (16 + 13.5) / 1.15;
        QTest::newRow("31") << 31 << true << 14.0 << true << (16 + 13.5) / 1.15;
        QTest::newRow("32") << 32 << true << 14.0 << true << 9.6 / 1.15;
        QTest::newRow("33") << 33 << true << 14.0 << true << 9.6 / 1.15;
        QTest::newRow("34 short line") << 34 << false << 14.0 << true << 11.4;
        QTest::newRow("34 never on a long line") << 34 << true << 14.0 << false << 11.4;
    }
    void diagnostics() {
        QFETCH(int, numero);
        QFETCH(bool, longue);
        QFETCH(double, x2);
        QFETCH(bool, discordance);
        QFETCH(double, limite);
        R.PD3A_X4Reg_HT = 20;
        R.PXLC_X5Reg_HT = 10;
        R.PXLC_pk5 = 0.5;
        R.PD3A_ko_reg = 0.7;
        R.PDS_delta = 0.4;
        R.PD3A_X1Reg_HT = 14.14;
        R.PD3A_X2Reg_HT = x2;
        reseau.argLigne = degVersRad(75);
        reseau.xLigne = 15;
        reseau.x1Distant = 21;
        reseau.xTransfoDistant = 20;
        reseau.xTransfoLocal = 12;
        reseau.ligneLongue = longue;
        // Starts from the opposite of the expected result, so the check has to write the flag in
        // both directions, clearing it as well as raising it.
        diag.diagDiscordance[size_t(numero - 1)] = !discordance;
        pxlc::Membres m;
        // Must come before the checks, which weigh the reaches this call leaves in R.
        pxlc::calculeCaracteristique(m);
        pxlc::verifieReglages();
        QCOMPARE(diag.diagDiscordance[size_t(numero - 1)], discordance);
        PROCHE(diag.diagLimite[size_t(numero - 1)], limite, 1e-9);
    }

    void temporisations_data() {
        // The column garde is the desired time after it is held to the timer's range, not rounded
        // to a step; regle is what the wheel sets. T1 moves in steps of 5, so 123 is kept and
        // gives position 24, that is 120, while 600 is held to 99 × 5 = 495.
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("desire");
        QTest::addColumn<int>("garde");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("regle");
        QTest::addColumn<int>("s6");
        QTest::newRow("T1 123") << 1 << 123.0 << 123 << 24 << 120 << 0;
        QTest::newRow("T1 600") << 1 << 600.0 << 495 << 99 << 495 << 0;
        QTest::newRow("T2 985") << 2 << 985.0 << 985 << 98 << 980 << 1;
        // From 990 on, T2 changes from steps of 10 to steps of 100, and S6 goes from 1 to 2. The
        // time set therefore drops at the change: 985 gives 980 but 990 gives only 900.
        QTest::newRow("T2 990") << 2 << 990.0 << 990 << 9 << 900 << 2;
        QTest::newRow("T2 2550") << 2 << 2550.0 << 2550 << 25 << 2500 << 2;
        QTest::newRow("T3 9999") << 3 << 9999.0 << 9900 << 99 << 9900 << 0;
        QTest::newRow("T4 -5") << 4 << -5.0 << 0 << 0 << 0 << 0;
    }
    void temporisations() {
        QFETCH(int, n);
        QFETCH(double, desire);
        QFETCH(int, garde);
        QFETCH(int, position);
        QFETCH(int, regle);
        QFETCH(int, s6);
        // Indexed by timer number from 1 to 4, with an unused null at 0.
        int16_t* desires[] = {nullptr, &R.PD3A_t1, &R.PD3A_t2, &R.PD3A_t3, &R.PD3A_t4};
        const int16_t* positions[] = {nullptr, &R.PXLC_PT1, &R.PXLC_PT2, &R.PXLC_PT3, &R.PXLC_PT4};
        const int16_t* regles[] = {nullptr, &R.PXLC_t1reg, &R.PXLC_T2Reg, &R.PXLC_T3Reg, &R.PXLC_T4Reg};
        // The step on the variables, then the box on the same value.
        *desires[n] = int16_t(desire);
        pxlc::calculeTemporisations();
        QCOMPARE(int(*desires[n]), garde);
        QCOMPARE(int(*positions[n]), position);
        QCOMPARE(int(*regles[n]), regle);
        if (n == 2) QCOMPARE(int(R.PXLC_S6), s6);
        *desires[n] = 1;
        // The box returns the held time, and the desired value was put at 1 just before so that
        // the step's own result is not simply read again.
        QCOMPARE(int(pxlc::regleTemporisation(n, desire)), garde);
        QCOMPARE(int(*regles[n]), regle);
        // Beyond 16 bits: refused, nothing stored.
        QCOMPARE(erreurDe([n] { pxlc::regleTemporisation(n, 40000); }), int(errDepassement));
        QCOMPARE(int(*regles[n]), regle);
    }

    void signalisation_data() {
        // A T1 of 20 goes without a warning only in the blocking case, which is a scheme in use
        // with acceleration off. With acceleration, or with no scheme, the same 20 is reported.
        QTest::addColumn<bool>("schema");
        QTest::addColumn<bool>("acceleration");
        QTest::addColumn<int>("t1");
        QTest::addColumn<bool>("avertissement");
        QTest::newRow("blocking, T1 0") << true << false << 0 << false;
        QTest::newRow("blocking, T1 20") << true << false << 20 << false;
        QTest::newRow("acceleration, T1 20") << true << true << 20 << true;
        QTest::newRow("no scheme, T1 20") << false << false << 20 << true;
    }
    void signalisation() {
        QFETCH(bool, schema);
        QFETCH(bool, acceleration);
        QFETCH(int, t1);
        QFETCH(bool, avertissement);
        R.SA511_Teleaction = schema;
        R.PD3A_Acceleration = acceleration;
        R.PD3A_t1 = int16_t(t1);
        QCOMPARE(pxlc::avertissementT1(), avertissement);
        // The switch position depends on the argument passed, not on the setting in R: 4 with
        // acceleration, 2 without.
        QCOMPARE(int(pxlc::positionQLDS6(acceleration)), acceleration ? 4 : 2);
    }

    void limitesX4Maillee_data() {
        QTest::addColumn<double>("k5");
        QTest::newRow("k5 1") << 1.0;
        QTest::newRow("k5 1/2") << 0.5;
    }
    void limitesX4Maillee() {
        QFETCH(double, k5);
        reseauType(0);
        R.PDS_delta = 0.2;
        R.PXLC_pk5 = k5;
        pxlc::Membres m;
        pxlc::calculeCoefLimite(m);
        // This is (2 + δ) × (2 × k5 + δ) multiplied out for δ = 0.2. With k5 = 1 it gives 2.2 ×
        // 2.2 = 4.84, with k5 = 1/2 it gives 2.2 × 1.2 = 2.64.
        PROCHE(m.coefLimiteX4, 0.04 + 4 * k5 + 0.4 + 0.4 * k5, 1e-12);
        QVERIFY(pxlc::proposeLimitesX4(m));
        QCOMPARE(reseau.casTransit, int16_t(1));
        // The six load points use indices 1 to 6 and index 0 is left out, hence the range from
        // begin() + 1 up to, but not including, begin() + 7. A limit is the smallest resistance
        // over these points.
        QCOMPARE(m.limiteX4Tri, *std::min_element(R.rTransitTri.begin() + 1, R.rTransitTri.begin() + 7));
        QCOMPARE(m.limiteX4Maxi, *std::min_element(R.rTransitMaxi.begin() + 1, R.rTransitMaxi.begin() + 7));
        QCOMPARE(m.limiteX4Mono, *std::min_element(R.rTransitMono.begin() + 1, R.rTransitMono.begin() + 7));
        QVERIFY(m.limiteX4Tri > 0 && m.limiteX4Maxi > 0 && m.limiteX4Mono > 0);
        // The tightest load is the maximal transit of 2000 A.
        QVERIFY(m.limiteX4Maxi < m.limiteX4Tri);
        if (k5 == 1) {
            // With k5 = 1 the limit no longer depends on the point's
            // argument: the last case computed was the single-phase one.
            const auto& N = reseau.pointsNevralgiques;
            // Valid only because the single-phase case is computed last: reseau keeps the points
            // of one case at a time, and these are still the ones rTransitMono was drawn from.
            for (size_t k = 1; k <= 6; ++k)
                PROCHE(R.rTransitMono[k], 0.9 / 1.1 * N[k].module * reseau.coefBoucle / 1.5 / 2, 1e-9);
        }
    }

    void limitesX4Client() {
        reseauType(3);
        // On a customer link the caller chooses the load case and the proposal works on that one,
        // whereas the meshed link goes through the cases itself and leaves casTransit on the last.
        reseau.casTransit = 2;
        R.PDS_delta = 0.4;
        R.PXLC_pk5 = 0.5;
        pxlc::Membres m;
        pxlc::calculeCoefLimite(m);
        QVERIFY(pxlc::proposeLimitesX4(m));
        // Only the first load point counts here. The divisor 2.4 is 2 + δ: at δ = 0.4 the
        // three-phase swing reach straight up the reactance axis is X4 × 2.4 / √3, and this solves
        // it for X4. The three limits take the same value.
        const double attendu = std::sqrt(3.0) * 0.9 / 1.1 * reseau.pointsNevralgiques[1].module / 2.4;
        QVERIFY(attendu > 0);
        PROCHE(m.limiteX4Tri, attendu, 1e-9);
        QCOMPARE(m.limiteX4Maxi, m.limiteX4Tri);
        QCOMPARE(m.limiteX4Mono, m.limiteX4Tri);
        // The load case held was used, not changed.
        QCOMPARE(reseau.casTransit, int16_t(2));
    }

    void limitesX4Centrale_data() {
        QTest::addColumn<int>("liaison");
        QTest::newRow("relay at the plant") << 1;
        QTest::newRow("relay at the substation") << 2;
    }
    void limitesX4Centrale() {
        QFETCH(int, liaison);
        reseauType(int16_t(liaison));
        pxlc::Membres m;
        // For a power plant link the proposal returns false and leaves the limits as they were;
        // the 7 placed here shows it.
        m.limiteX4Tri = m.limiteX4Maxi = m.limiteX4Mono = 7;
        QVERIFY(!pxlc::proposeLimitesX4(m));
        QCOMPARE(m.limiteX4Tri, 7.0);
        QCOMPARE(m.limiteX4Mono, 7.0);
    }

    void echecDuTransit() {
        // A load current the line cannot carry: the first load area fails,
        // and the proposal ends with that error instead of going on with
        // points nobody computed.
        reseauType(0);
        // Spoils the three-phase load, which is case 0 and the first to be computed. The error
        // must leave casTransit at 0 and the limits in m untouched.
        reseau.transitTri = 1e6;
        R.PDS_delta = 0.2;
        R.PXLC_pk5 = 1;
        pxlc::Membres m;
        m.limiteX4Tri = 7;
        pxlc::calculeCoefLimite(m);
        QVERIFY(erreurDe([&] { pxlc::proposeLimitesX4(m); }) != 0);
        QCOMPARE(m.limiteX4Tri, 7.0);
        QCOMPARE(reseau.casTransit, int16_t(0));
        R.PXLC_pselxavaldesbt = 3;
        QVERIFY(erreurDe([] { pxlc::proposePSEL(); }) != 0);
    }

    void rouesAvalPSEL_data() {
        // The wheels set 0.4 × rc1 × rc2. For 3.75 there are 9 whole steps, and 1 × 9 is preferred
        // to 3 × 3 for its larger rc2. For 7 there are 17 steps, a prime beyond rc2's 16, so the
        // search falls back to 16 = 1 × 16.
        QTest::addColumn<double>("desire");
        QTest::addColumn<int>("rc1");
        QTest::addColumn<int>("rc2");
        QTest::addColumn<double>("regle");
        // The largest product at or under the desired steps of 0.4 Ω, of
        // the same products the one of the larger rc2.
        QTest::newRow("3.75: 9 steps") << 3.75 << 1 << 9 << 3.6;
        QTest::newRow("7.25") << 7.25 << 2 << 9 << 7.2;
        QTest::newRow("7: 17 steps, 16 set") << 7.0 << 1 << 16 << 6.4;
        QTest::newRow("3") << 3.0 << 1 << 7 << 2.8;
        // Exact pairs once a product passed the desired steps.
        QTest::newRow("30: 5 x 15") << 30.0 << 5 << 15 << 30.0;
        QTest::newRow("26.34: 5 x 13") << 26.34 << 5 << 13 << 26.0;
        // Neither 62 = 2 × 31 nor the prime 61 can be made with rc2 up to 16, so 60 is used. 4 ×
        // 15 wins over 5 × 12 and 6 × 10 because its rc2 is larger.
        QTest::newRow("25: 62 steps, 60 set") << 25.0 << 4 << 15 << 24.0;
        QTest::newRow("51.2: 8 x 16") << 51.2 << 8 << 16 << 51.2;
        // rc1 is a wheel of 1 to 8.
        QTest::newRow("60: rc1 held at 8") << 60.0 << 8 << 16 << 51.2;
        QTest::newRow("below 0.4: rc1 held at 1") << 0.3 << 1 << 1 << 0.4;
        // No candidate within reach: the largest rc2 rather than none.
        QTest::newRow("120: no candidate") << 120.0 << 8 << 16 << 51.2;
    }
    void rouesAvalPSEL() {
        QFETCH(double, desire);
        QFETCH(int, rc1);
        QFETCH(int, rc2);
        QFETCH(double, regle);
        // Starts at 0, which is no valid position, so a search that found nothing and stored
        // nothing would be noticed.
        R.PXLC_pselrc2 = 0;
        R.PXLC_pselxavaldesbt = desire;
        pxlc::rouesAvalPSEL();
        QCOMPARE(int(R.PXLC_Pselrc1), rc1);
        QCOMPARE(int(R.PXLC_pselrc2), rc2);
        PROCHE(R.PXLC_pselxavalregbt, regle, 1e-9);
    }

    void quantificationPSEL_data() {
        // In the rows the resistance is 2 × rc4, the angle 44 + 2 × rc5 and the time 20 × rc6. An
        // angle of 75° is cut to 74°, position 15, and a time of 250 to 12 × 20 = 240.
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("rRegle");
        QTest::addColumn<int>("rc4");
        QTest::addColumn<double>("amont");
        QTest::addColumn<double>("amontRegle");
        QTest::addColumn<float>("teta");
        QTest::addColumn<int>("tetaRegle");
        QTest::addColumn<int>("rc5");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("rc6");
        QTest::addColumn<int>("tempoRegle");
        // The resistance is the smallest even number strictly above the
        // desired one, 32 Ω at most; the backward reach is held to rc3's 1 to
        // 16, the timer to rc6's 0 to 99.
        QTest::newRow("3.9, 5.7, 75, 250") << 3.9 << 4.0 << 2 << 5.7 << 5.0 << 75.0f << 74 << 15 << 250 << 12 << 240;
        // 4.0 is itself a step but moves on to 6, since the resistance must be strictly above the
        // desired one. The angle stops at 76° on position 16, and a time of 19 is under the first
        // step and gives 0.
        QTest::newRow("4.0, 20, 80, 19") << 4.0 << 6.0 << 3 << 20.0 << 16.0 << 80.0f << 76 << 16 << 19 << 0 << 0;
        QTest::newRow("31, 0.5, 40, 130") << 31.0 << 32.0 << 16 << 0.5 << 1.0 << 40.0f << 46 << 1 << 130 << 6 << 120;
        QTest::newRow("32") << 32.0 << 32.0 << 16 << 1.0 << 1.0 << 46.0f << 46 << 1 << 0 << 0 << 0;
        QTest::newRow("below the first step") << 1.5 << 2.0 << 1 << 1.0 << 1.0 << 46.0f << 46 << 1 << 0 << 0 << 0;
        QTest::newRow("beyond the wheels") << 40.0 << 32.0 << 16 << 0.0 << 1.0 << 60.0f << 60 << 8 << 2500 << 99
                                           << 1980;
    }
    void quantificationPSEL() {
        QFETCH(double, r);
        QFETCH(double, rRegle);
        QFETCH(int, rc4);
        QFETCH(double, amont);
        QFETCH(double, amontRegle);
        QFETCH(float, teta);
        QFETCH(int, tetaRegle);
        QFETCH(int, rc5);
        QFETCH(int, tempo);
        QFETCH(int, rc6);
        QFETCH(int, tempoRegle);
        reseau.rapportImpedance = 2;
        R.PXLC_pselrdesbt = r;
        R.PXLC_pselxamontdesbt = amont;
        R.PXLC_pseltetades = teta;
        R.PXLC_pseltempodes = int16_t(tempo);
        pxlc::quantifiePSEL();
        QCOMPARE(R.PXLC_pselrregbt, rRegle);
        QCOMPARE(R.PXLC_pselrreght, 2 * rRegle);
        QCOMPARE(R.PXLC_pselrdesht, 2 * r);
        QCOMPARE(int(R.PXLC_pselrc4), rc4);
        QCOMPARE(R.PXLC_pselxamontregbt, amontRegle);
        QCOMPARE(int(R.PXLC_pseltetareg), tetaRegle);
        QCOMPARE(int(R.PXLC_pselrc5), rc5);
        QCOMPARE(int(R.PXLC_pselrc6), rc6);
        QCOMPARE(int(R.PXLC_pseltemporeg), tempoRegle);
    }

    void quantificationPSELRefusee() {
        // A resistance whose wheel cannot be held: nothing is stored.
        reseau.rapportImpedance = 2;
        R.PXLC_pselrdesbt = 4.9;
        R.PXLC_pseltetades = 75;
        // A first valid call leaves known results, 6 Ω and 74°. The second must fail before it
        // stores anything, so the new angle of 50° must not appear even though it is valid by
        // itself.
        pxlc::quantifiePSEL();
        R.PXLC_pselrdesbt = 1e308;
        R.PXLC_pseltetades = 50;
        QCOMPARE(erreurDe(pxlc::quantifiePSEL), int(errDepassement));
        QCOMPARE(R.PXLC_pselrregbt, 6.0);
        QCOMPARE(int(R.PXLC_pseltetareg), 74);
    }

    void proposePSELMaillee() {
        reseauType(0);
        R.PXLC_teta = 75;
        R.PXLC_optionPsel = true;
        QVERIFY(pxlc::proposePSEL());
        QVERIFY(R.PXLC_psel);
        // Secondary ohms, at the ratio of 2 of this line: 50 / 2 = 25 forward, and (50 - 19.32) /
        // 2 = 15.34 backward.
        QCOMPARE(R.PXLC_pselxavaldesbt, 25.0);
        QCOMPARE(R.PXLC_pselxamontdesbt, (50 - 19.32) / 2);
        QCOMPARE(R.PXLC_pseltetades, 75.0f);
        QCOMPARE(reseau.casTransit, int16_t(2));
        // The resistance comes from the smallest limit of the three-phase and maximal transits
        // over the six points. The single-phase limits take no part, unlike in the X4 proposal,
        // and casTransit accordingly ends on 2.
        double m = R.rTransitTri[1];
        for (size_t k = 1; k <= 6; ++k) m = std::min({m, R.rTransitTri[k], R.rTransitMaxi[k]});
        QVERIFY(m > 0);
        // On the hundredth at or under it that its box shows.
        QCOMPARE(R.PXLC_pselrdesbt, std::floor(m / 2 * 100) / 100);
        QCOMPARE(R.PXLC_pselrdesht, R.PXLC_pselrdesbt * 2);
    }

    void proposePSELClient_data() {
        // The second row fails because of the wheels' own maximum: a primary reach of 200 is 100
        // secondary, held to 51.2, which is 102.4 primary and still beyond the load circle of
        // 81.8.
        QTest::addColumn<double>("xPrim3");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("forward reach inside the load") << 20.0 << true;
        QTest::newRow("forward reach beyond the load") << 200.0 << false;
    }
    void proposePSELClient() {
        QFETCH(double, xPrim3);
        QFETCH(bool, compatible);
        reseauType(3);
        reseau.tensionSimpleMin = 100;
        reseau.transitTri = 1000;
        // Case 0 makes the customer load use transitTri, so the voltage of 100 kV over 1000 A
        // gives the point of 100 Ω expected below.
        reseau.casTransit = 0;
        reseau.xPrim3 = xPrim3;
        QCOMPARE(pxlc::proposePSEL(), compatible);
        // |N1| = 100 at 0°: L = 81.818; the resistance is still proposed.
        const double l = 0.9 * 100 / 1.1;
        // Starts from the forward reach the wheels set, not the desired one, so the proposal has
        // to choose the wheels before it computes the resistance.
        const double xp = R.PXLC_pselxavalregbt * 2;
        // The absolute value matters in the incompatible row, where xp = 102.4 exceeds l = 81.8:
        // the difference of squares is negative there, and its root would be NaN. The resistance
        // at that height is then reduced by the slope of the 75° side.
        const double r = std::sqrt(std::fabs(l * l - xp * xp)) - xp / std::tan(degVersRad(75));
        PROCHE(R.PXLC_pselrdesbt, std::floor(r / 2 * 100) / 100, 1e-9);
        PROCHE(R.PXLC_pselrdesht, R.PXLC_pselrdesbt * 2, 1e-9);
    }

    void proposePSELCentrale() {
        // On a plant link the proposal succeeds without touching the resistance, but it still
        // copies the accessory option into PXLC_psel. The flag starts as true and the option as
        // false so that the copy is visible.
        reseauType(1);
        R.PXLC_pselrdesbt = 6;
        R.PXLC_optionPsel = false;
        R.PXLC_psel = true;
        QVERIFY(pxlc::proposePSEL());
        QCOMPARE(R.PXLC_pselrdesbt, 6.0);
        QVERIFY(!R.PXLC_psel);
    }
};

// Supplies main() and runs the class. Because the class with Q_OBJECT is defined in a .cpp file,
// the generated .moc has to be included after it, or its meta-object code would be missing at link
// time.
QTEST_MAIN(TestCalculPXLC)
#include "tst_calcul_pxlc.moc"
