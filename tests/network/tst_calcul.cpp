// Network calculation: voltage constants, line totals, zone guide reaches,
// the error report and the recall window.
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/frmReportCharge.h"
#include "network/frmValeurs.h"
#include "outils_test.h"
#include "core/selection.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {
// Feeds small lines with easily worked figures to the network calculation and compares the
// constants, totals and zone reaches it leaves in reseau. Entries and results share that one
// structure, and flags in core decide which windows open, so each test starts from a reset state
// and sets its entries before calculating. Where a window is expected, its handler is queued
// before the call, because the call waits for an answer. Failures of the calculation are seen
// through core.numeroErreur, which a separate function turns into a message.
const double r3 = std::sqrt(3.0);
// 75 degrees in radians, the angle the calculation falls back on when none is entered.
const double a75 = 1.3089969389957472;

// A meshed single line whose load transfer is already known, so that the
// calculation shows nothing.
void ligneSimple(int kv, double x) {
    // Over 10 km, a reactance of x gives x / 10 per km and a resistance of a quarter of that. The
    // line type is set to 0 here, so a test that wants another type must set it after this call.
    reseau.tensionPrimaire = kv;
    reseau.typeLigne = 0;
    reseau.trXL[1] = x;
    reseau.trRL[1] = x / 4;
    reseau.trLongueur[1] = 10;
    // Both flags are needed: each load case looks at its own one before asking for the factor.
    core.reportTriConnu = core.reportMonoConnu = true;
}
}  // namespace

class TestCalcul : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Runs before each data row too; without it the totals and the error number of one row would
    // reach the next.
    void init() { nettoyageTest(); }

    // The ratio is not always ten times the voltage: 63 gives 600 and 225 gives 2200, while a
    // voltage outside the table, such as 150, gives 1500.
    void constantesTension_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("vmin");
        QTest::addColumn<double>("vmax");
        QTest::addColumn<double>("rapportTP");
        QTest::addColumn<double>("xd");
        QTest::addColumn<double>("rd");
        QTest::newRow("63") << 63 << 54.0 << 72.5 << 600.0 << 0.405 << 0.18;
        QTest::newRow("90") << 90 << 77.8 << 100.0 << 900.0 << 0.405 << 0.15;
        QTest::newRow("225") << 225 << 200.0 << 245.0 << 2200.0 << 0.405 << 0.085;
        QTest::newRow("400") << 400 << 360.0 << 420.0 << 4000.0 << 0.3 << 0.032;
        // Outside the table: the rated voltage is the VT primary voltage,
        // the per-km values keep what they hold.
        QTest::newRow("150") << 150 << 132.0 << 165.0 << 1500.0 << 0.7 << 0.07;
    }
    void constantesTension() {
        QFETCH(int, kv);
        QFETCH(double, vmin);
        QFETCH(double, vmax);
        QFETCH(double, rapportTP);
        QFETCH(double, xd);
        QFETCH(double, rd);
        reseau.tensionPrimaire = kv;
        // Starting values found in no row of the table, so a per-km value that was left alone can
        // be told from one that was set. Entry 0 is a filler, as sections count from 1.
        reseau.trXd = {0, 0.7, 0.7, 0.7};
        reseau.trRd = {0, 0.07, 0.07, 0.07};
        initValeursTension();
        QCOMPARE(reseau.tensionMin, vmin);
        QCOMPARE(reseau.tensionMax, vmax);
        QCOMPARE(reseau.rapportTP, rapportTP);
        // The voltage level sets the per-km values of all three sections, including those a simple
        // line does not use.
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(reseau.trXd[k], xd);
            QCOMPARE(reseau.trRd[k], rd);
        }
        // The limits are between phases; dividing by the square root of 3 gives the phase-to-earth
        // voltage.
        QCOMPARE(reseau.tensionSimpleMin, vmin / r3);
        QCOMPARE(reseau.tensionSimpleMax, vmax / r3);
    }

    // Lengths and currents left at 0 are replaced by 1, as they serve as divisors. With 1 for both
    // currents the current ratio is 1, so the impedance ratio equals the voltage ratio, 600.
    void entreesVides() {
        reseau.tensionPrimaire = 63;
        initValeursTension();
        QCOMPARE(reseau.trLongueur, (TableBouts{0, 1, 1, 1}));
        QCOMPARE(reseau.courantPrimaire, 1);
        QCOMPARE(reseau.courantSecondaire, 1.0f);
        QCOMPARE(reseau.courantCourtCircuit, 1.0);
        QCOMPARE(reseau.transitCourant, 1.0);
        QCOMPARE(reseau.rapportTP, 600.0);
        QCOMPARE(reseau.rapportTC, 1.0);
        QCOMPARE(reseau.rapportImpedance, 600.0);
        // Phase voltage over the short-circuit current: 63 kV / √3 is about 36.4 kV, and 1 kA
        // gives 36.4 ohms.
        QCOMPARE(reseau.xSourceMini, 63 / r3);
        // 1 A of transit: a very large but finite source reactance.
        QVERIFY(std::isfinite(reseau.xSource) && reseau.xSource > 2e4);

        // Even with nothing entered at all, every ratio stays finite.
        nettoyageTest();
        // This time the voltage is missing as well; the replacement values must still give a
        // maximum above the minimum, since their squares are subtracted to get the source
        // reactance.
        initValeursTension();
        QCOMPARE(reseau.rapportTP, 10.0);
        QCOMPARE(reseau.tensionMin, 1.0);
        QCOMPARE(reseau.tensionMax, 2.0);
        QVERIFY(std::isfinite(reseau.xSource));
    }

    // 1000 / 5 gives a current ratio of 200, and 2200 / 200 an impedance ratio of 11. The minimum
    // source reactance is 225 / √3 / 31.5, about 4.124.
    void rapports() {
        reseau.tensionPrimaire = 225;
        reseau.courantPrimaire = 1000;
        reseau.courantSecondaire = 5;
        reseau.courantCourtCircuit = 31.5;
        reseau.transitCourant = 1000;
        reseau.xLigne = 20;
        initValeursTension();
        QCOMPARE(reseau.rapportTC, 200.0);
        QCOMPARE(reseau.rapportImpedance, 11.0);
        QVERIFY(std::fabs(reseau.xSourceMini - 4.1239) < 1e-4);
        // Positive root of Xs² + XL·Xs − (Vx² − Vn²)/It² plus twice the minimum.
        const double vn = 200 / r3, vx = 245 / r3;
        // The transit of 1000 A is 1 kA, so the division by its square drops out, and 400 is the
        // line's 20 squared. The root is about 72.3; twice the minimum adds 8.2, which makes some
        // 80.6.
        const double xs = 0.5 * (std::sqrt(400 + 4 * (vx * vx - vn * vn)) - 20) + 2 * reseau.xSourceMini;
        QVERIFY(std::fabs(reseau.xSource - xs) < 1e-9);
    }

    // For long lines the reaches are shares of the reactance; for short ones both reaches are one
    // whole number with a floor that depends on the voltage.
    void seuils_data() {
        QTest::addColumn<int>("typeLigne");
        QTest::addColumn<int>("kv");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("cables");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("xPrim1");
        QTest::addColumn<double>("xPrim2");
        // 0.8 and 1.2 times the reactance of 10 give 8 and 12. The next row shows that earth
        // cables change nothing on a single line.
        QTest::newRow("single long") << 0 << 225 << true << false << 10.0 << 0.0 << 8.0 << 12.0;
        QTest::newRow("single long cables ignored") << 0 << 225 << true << true << 10.0 << 0.0 << 8.0 << 12.0;
        QTest::newRow("single short 63 minimum") << 0 << 63 << false << false << 0.5 << 0.0 << 2.0 << 2.0;
        // 2.4 times 1.25 is 3, below the floor of 4 at this voltage.
        QTest::newRow("single short 90 minimum") << 0 << 90 << false << false << 1.25 << 0.0 << 4.0 << 4.0;
        QTest::newRow("single short 225") << 0 << 225 << false << false << 5.0 << 0.0 << 12.0 << 12.0;
        QTest::newRow("single short 400 minimum") << 0 << 400 << false << false << 1.0 << 0.0 << 4.0 << 4.0;
        // The product is 2.5, a tie: it goes to the even 2, unlike the number formats, where
        // halves go up.
        QTest::newRow("single short half to even") << 0 << 150 << false << false << 2.5 / 2.4 << 0.0 << 2.0 << 2.0;
        // On a double line the shares are 0.7 and 1.7 with earth cables, and 0.6 and 1.9 without
        // them in the next row.
        QTest::newRow("double long cables") << 1 << 225 << true << true << 10.0 << 0.0 << 7.0 << 17.0;
        QTest::newRow("double long no cables") << 1 << 225 << true << false << 10.0 << 0.0 << 6.0 << 19.0;
        QTest::newRow("double short") << 1 << 63 << false << true << 2.5 << 0.0 << 8.0 << 8.0;
        QTest::newRow("double short minimum") << 1 << 225 << false << true << 0.5 << 0.0 << 4.0 << 4.0;
        // Each section brings its own shares: 0.7 × 10 + 0.8 × 5 = 11 and 1.7 × 10 + 1.2 × 5 = 23.
        // Without cables the double section gives 6 and 19, hence 10 and 25.
        QTest::newRow("partly double long cables") << 2 << 225 << true << true << 10.0 << 5.0 << 11.0 << 23.0;
        QTest::newRow("partly double long no cables") << 2 << 225 << true << false << 10.0 << 5.0 << 10.0 << 25.0;
        QTest::newRow("partly double short") << 2 << 90 << false << false << 2.0 << 1.0 << 10.0 << 10.0;
        QTest::newRow("partly double short minimum") << 2 << 90 << false << false << 0.5 << 0.5 << 4.0 << 4.0;
    }
    void seuils() {
        QFETCH(int, typeLigne);
        QFETCH(int, kv);
        QFETCH(bool, longue);
        QFETCH(bool, cables);
        QFETCH(double, x1);
        QFETCH(double, x2);
        QFETCH(double, xPrim1);
        QFETCH(double, xPrim2);
        ligneSimple(kv, x1);
        // Comes after ligneSimple, which sets the type back to 0.
        reseau.typeLigne = int16_t(typeLigne);
        reseau.ligneLongue = longue;
        reseau.cablesGarde = cables;
        reseau.trXL[2] = x2;
        reseau.trRL[2] = 0.5;
        // Zero-sequence values other than 0 keep the double-line rows from stopping on a division,
        // as the rows of erreurs_data do.
        reseau.trXo = {0, 3, 3, 0};
        reseau.trRo = {0, 1, 1, 0};
        calculReseau();
        QCOMPARE(int(core.numeroErreur), 0);
        QCOMPARE(reseau.xPrim1, xPrim1);
        QCOMPARE(reseau.xPrim2, xPrim2);
        // The third reach is derived from the second after rounding, so it may itself be
        // fractional: 17 gives 21.25.
        QCOMPARE(reseau.xPrim3, 1.25 * xPrim2);
        QCOMPARE(ScriptModal::fenetresMontrees().size(), 0);
    }

    void totauxSimple() {
        ligneSimple(225, 10);
        // Slightly off the 10.308 that X = 10 and R = 2.5 would give, so the check shows that the
        // entered impedance is used and not a new one worked out.
        reseau.trZL[1] = 10.3;
        reseau.trPhi[1] = 1.3;
        // Without an entered factor it is derived from the reactances: (30 / 10 - 1) / 3 = 2/3.
        reseau.trKo[1] = 0;
        reseau.trAko[1] = -5;
        reseau.trXo[1] = 30;
        reseau.trRo[1] = 8;
        // In degrees, unlike trPhi, which is in radians: the total below is 80° converted, 1.396.
        reseau.trPhio[1] = 80;
        reseau.kom = 0.6;
        reseau.komLigne = 0.4;  // left by an earlier double line
        calculReseau();
        QCOMPARE(reseau.xLigne, 10.0);
        QCOMPARE(reseau.rLigne, 2.5);
        QCOMPARE(reseau.zLigne, 10.3);
        QCOMPARE(reseau.longueurLigne, 10.0);
        // The line's own per km, not the level's usual 0,405 Ω/km.
        QCOMPARE(reseau.xdLigne, 1.0);
        QCOMPARE(reseau.rdLigne, 0.25);
        QCOMPARE(reseau.argLigne, 1.3);
        QCOMPARE(reseau.koLigne, 2.0 / 3.0);
        QCOMPARE(reseau.argKoLigne, -5.0);
        QCOMPARE(reseau.xoLigne, 30.0);
        QCOMPARE(reseau.roLigne, 8.0);
        QCOMPARE(reseau.argZoLigne, 1.3962634015954636);
        // A single line has no mutual coupling: both the entered 0.6 and the earlier 0.4 must give
        // way to 0.
        QCOMPARE(reseau.komLigne, 0.0);

        // An angle of 0 means "not entered", and each of the two falls back on 75° by itself.
        reseau.trPhi[1] = 0;
        reseau.trPhio[1] = 0;
        calculReseau();
        QCOMPARE(reseau.argLigne, a75);
        QCOMPARE(reseau.argZoLigne, a75);
    }

    void totauxDouble() {
        ligneSimple(400, 12);
        reseau.typeLigne = 1;
        reseau.ligneLongue = true;
        reseau.trZL[1] = 12.5;
        reseau.trPhi[1] = 1.2;
        reseau.trKo[1] = 0.7;
        reseau.trAko[1] = -3;
        reseau.trXo[1] = 36;
        reseau.trRo[1] = 12;
        reseau.kom = 0.55;
        calculReseau();
        QCOMPARE(reseau.xLigne, 12.0);
        QCOMPARE(reseau.xdLigne, 1.2);
        // The entered factor wins over the one the reactances would give, (36 / 12 - 1) / 3 =
        // 0.667.
        QCOMPARE(reseau.koLigne, 0.7);
        // On a double line the angle is worked out from the zero-sequence values, 36 / 12 = 3,
        // which is why a resistance of 0 there is an error.
        QCOMPARE(reseau.argZoLigne, std::atan(3.0));
        QCOMPARE(reseau.komLigne, 0.55);
        QCOMPARE(reseau.argLigne, 1.2);

        // Empty entries of a double line take the defaults.
        reseau.trZL[1] = 0;
        reseau.trPhi[1] = 0;
        // The resistance stays at 12, so it is the missing reactance alone that brings the default
        // angle.
        reseau.trXo[1] = 0;
        calculReseau();
        QCOMPARE(reseau.zLigne, 0.1);
        QCOMPARE(reseau.argLigne, a75);
        QCOMPARE(reseau.argZoLigne, a75);
    }

    // Two unequal sections are merged into one line: lengths, reactances and resistances add up,
    // and the per-km values are the totals over 25 km.
    void totauxPartiel() {
        ligneSimple(225, 6);
        reseau.typeLigne = 2;
        reseau.ligneLongue = true;
        reseau.trXL = {0, 6, 4, 0};
        reseau.trRL = {0, 1, 1, 0};
        reseau.trLongueur = {0, 15, 10, 0};
        reseau.trKo = {0, 0.6, 0.8, 0};
        reseau.trAko = {0, -10, 0, 0};
        reseau.trXo = {0, 1.2, 1.2, 0};
        reseau.trRo = {0, 0.3, 0.5, 0};
        reseau.kom = 0.5;
        calculReseau();
        QCOMPARE(int(core.numeroErreur), 0);
        QCOMPARE(reseau.xLigne, 10.0);
        QCOMPARE(reseau.rLigne, 2.0);
        // Worked out from the summed parts, 10² + 2² = 104, and not by adding the impedances of
        // the sections.
        QCOMPARE(reseau.zLigne, std::sqrt(104.0));
        QCOMPARE(reseau.longueurLigne, 25.0);
        QCOMPARE(reseau.xdLigne, 0.4);
        QCOMPARE(reseau.rdLigne, 0.08);
        QCOMPARE(reseau.argLigne, std::atan(5.0));
        // The zero-sequence entries are per km here, so they are weighted by length: 1.2 × 25 = 30
        // and 0.3 × 15 + 0.5 × 10 = 9.5.
        const double azo = std::atan(30.0 / 9.5);
        QCOMPARE(reseau.argZoLigne, azo);
        QCOMPARE(reseau.koLigne, (0.6 * 6 + 0.8 * 4) / 10);
        // Section 1 makes up 0.6 of the line, so its -10 counts for -6, section 2 adding 0.
        QCOMPARE(reseau.argKoLigne, -6.0);
        // The reverse of the factor's definition, applied to the merged values: ko is 0.68, so Xo
        // is 3.04 × 0.4 = 1.216 per km.
        const double xo = (3 * reseau.koLigne + 1) * 0.4;
        QCOMPARE(reseau.xoLigne, xo);
        QCOMPARE(reseau.roLigne, xo / std::tan(azo));
        // Only section 1 runs as a double line, so the mutual factor of 0.5 is reduced to its
        // share of 0.6.
        QCOMPARE(reseau.komLigne, 0.3);
    }

    // Trapped failures record their number and leave the reaches alone.
    void erreurs_data() {
        // 3 / 0 is a division by zero, number 11, while 0 / 0 gives the overflow number 6;
        // messageErreur_data ties both numbers to their wording.
        QTest::addColumn<int>("typeLigne");
        QTest::addColumn<double>("xo");
        QTest::addColumn<int>("numero");
        QTest::newRow("double line, zero-sequence R of 0") << 1 << 3.0 << 11;
        QTest::newRow("partly double, all zero-sequence 0") << 2 << 0.0 << 6;
    }
    void erreurs() {
        QFETCH(int, typeLigne);
        QFETCH(double, xo);
        QFETCH(int, numero);
        ligneSimple(225, 10);
        reseau.typeLigne = int16_t(typeLigne);
        reseau.ligneLongue = true;
        reseau.trXo[1] = xo;
        reseau.trRo[1] = 0;
        reseau.trKo[1] = 0.9;
        // Marker values: they must survive, which proves that the calculation stopped before
        // writing the angle and the reaches.
        reseau.argZoLigne = 0.77;
        reseau.xPrim1 = 1;
        reseau.xPrim2 = 2;
        reseau.xPrim3 = 3;
        calculReseau();
        QCOMPARE(int(core.numeroErreur), numero);
        QCOMPARE(reseau.argZoLigne, 0.77);
        QCOMPARE(reseau.xPrim1, 1.0);
        QCOMPARE(reseau.xPrim2, 2.0);
        QCOMPARE(reseau.xPrim3, 3.0);
        if (typeLigne == 1) QCOMPARE(reseau.roLigne, 0.0);  // set before the failure
        // The failure is only recorded at this stage; showing it is left to afficheErreurCalcul.
        QCOMPARE(ScriptModal::fenetresMontrees().size(), 0);
    }

    void zonesFigees() {
        ligneSimple(225, 10);
        reseau.ligneLongue = true;
        // Set once for the three line types, as each type works out its reaches in its own way and
        // all must respect the freeze.
        reseau.zonesFigees = -1;
        reseau.xPrim1 = 1;
        reseau.xPrim2 = 2;
        reseau.xPrim3 = 3;
        for (int t = 0; t <= 2; ++t) {
            reseau.typeLigne = int16_t(t);
            // Valid zero-sequence values: an error would leave the reaches alone as well and make
            // the freeze look effective.
            reseau.trXo[1] = 3;
            reseau.trRo[1] = 1;
            calculReseau();
            QCOMPARE(reseau.xPrim1, 1.0);
            QCOMPARE(reseau.xPrim3, 3.0);
        }
        // The last pass was type 2, whose total adds the second section to the 10 of the first.
        QVERIFY(reseau.xLigne > 10);  // totals still recomputed
        reseau.zonesFigees = 1;  // only -1 freezes
        reseau.typeLigne = 0;
        calculReseau();
        // 0.8 × 10: the reaches follow the line again.
        QCOMPARE(reseau.xPrim1, 8.0);
    }

    // The link type depends on the relay's end: an entry of 2 becomes 1 at position 0, and 2 again
    // at position 1.
    void liaisonCentrale() {
        ligneSimple(225, 10);
        reseau.typeLiaison = 2;
        reseau.positionProtection = 0;
        core.signaleErreurs = false;
        // The factor is marked unknown on purpose: at this end it is set to 1 without the window
        // being asked for.
        core.reportTriConnu = false;
        calculReseau();
        QCOMPARE(reseau.typeLiaison, int16_t(1));
        QCOMPARE(reseau.coefReportCalcule, 1.0);
        QCOMPARE(ScriptModal::fenetresMontrees().size(), 0);
        reseau.positionProtection = 1;
        calculReseau();
        QCOMPARE(reseau.typeLiaison, int16_t(2));
    }

    // Each load case has its own flag: case 0 looks at the three-phase one and case 1 at the
    // single-phase one. Case 0 also asks when errors are reported, even with a known factor; case
    // 2 does not ask at all.
    void demandeReport_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<bool>("signale");
        QTest::addColumn<bool>("triConnu");
        QTest::addColumn<bool>("monoConnu");
        QTest::addColumn<bool>("montre");
        QTest::newRow("case 0 unknown") << 0 << false << false << true << true;
        QTest::newRow("case 0 known") << 0 << false << true << false << false;
        QTest::newRow("case 0 known, reporting") << 0 << true << true << true << true;
        QTest::newRow("case 1 unknown") << 1 << false << true << false << true;
        QTest::newRow("case 1 known") << 1 << false << false << true << false;
        QTest::newRow("case 2 never") << 2 << true << false << false << false;
    }
    void demandeReport() {
        QFETCH(int, cas);
        QFETCH(bool, signale);
        QFETCH(bool, triConnu);
        QFETCH(bool, monoConnu);
        QFETCH(bool, montre);
        reseau.casTransit = int16_t(cas);
        core.signaleErreurs = signale;
        core.reportTriConnu = triConnu;
        core.reportMonoConnu = monoConnu;
        // Stays false when no window runs the handler, which is what the rows without a window
        // expect.
        bool vue = false;
        ScriptModal::ajoute([&](QDialog* d) {
            vue = dynamic_cast<frmReportCharge*>(d) != nullptr;
            d->findChild<QPushButton*>("Command2")->click();
        });
        demandeReportCharge();
        QCOMPARE(vue, montre);
        QVERIFY(!estChargee<frmReportCharge>());
    }

    // The load cases computed one after the other (three-phase asking,
    // then single-phase), both factors unknown: the window asks once,
    // whether the user confirms it or leaves it by Escape.
    void reportUneFois_data() {
        QTest::addColumn<bool>("parEchap");
        QTest::newRow("confirmed") << false;
        QTest::newRow("left by Escape") << true;
    }
    void reportUneFois() {
        QFETCH(bool, parEchap);
        core.reportTriConnu = false;
        core.reportMonoConnu = false;
        int vues = 0;
        // Two handlers are ready although one window is expected: a second window would then be
        // counted and closed instead of waiting for an answer.
        for (int i = 0; i < 2; ++i)
            ScriptModal::ajoute([&](QDialog* d) {
                if (!dynamic_cast<frmReportCharge*>(d)) return;
                ++vues;
                if (parEchap) QTest::keyClick(d, Qt::Key_Escape);
                else d->findChild<QPushButton*>("Command2")->click();
            });
        {
            // Asking once holds as long as this object lives; the braces around the loop end it
            // before the last part of the test.
            const ReportUneFois uneFois;
            for (int cas : {0, 1}) {
                reseau.casTransit = int16_t(cas);
                // Reporting is on for the three-phase case and off for the single-phase one, which
                // follows it.
                core.signaleErreurs = cas == 0;
                demandeReportCharge();
            }
        }
        // Drops the handler that was not used; left in the queue, it would answer the next window
        // in place of the one queued below.
        ScriptModal::vide();
        QCOMPARE(vues, 1);
        QVERIFY(!estChargee<frmReportCharge>());
        // Outside the run, a factor left unknown is asked again.
        bool encore = false;
        ScriptModal::ajoute([&](QDialog* d) {
            encore = dynamic_cast<frmReportCharge*>(d) != nullptr;
            d->findChild<QPushButton*>("Command2")->click();
        });
        reseau.casTransit = 1;
        core.signaleErreurs = false;
        demandeReportCharge();
        // A confirmed window also settles the single-phase factor, so nothing is asked again.
        // Escape leaves it unknown, and it is asked once the run is over.
        QCOMPARE(encore, parEchap);
    }

    void rappelValeurs() {
        ligneSimple(225, 10);
        reseau.ligneLongue = true;
        reseau.courantPrimaire = 1200;
        reseau.courantSecondaire = 1;
        reseau.positionProtection = 1;
        reseau.trBout = {0, 1, 2, 3};
        // Case 2 keeps the load transfer window away, so the one handler queued here meets the
        // recall window.
        reseau.casTransit = 2;
        selection.nomPoste = "LOUVE";
        selection.nomDepart = "MARAIS";
        // The recall window shows when reporting is on; the tests that count no windows run
        // without it.
        core.signaleErreurs = true;
        // The texts are copied while the window is open, since it is unloaded by the time they are
        // compared.
        QMap<QString, QString> textes;
        // Each starts at the opposite of what is expected, so a handler that does not run makes
        // the test fail.
        bool gras1 = true, gras2 = false;
        QString titre, bouton;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* w = dynamic_cast<frmValeurs*>(d);
            QVERIFY(w);
            titre = w->windowTitle();
            for (const char* n : {"txtUn", "txtIn", "txtkv", "txtki", "txtkz", "txtxprim1", "txtxprim2", "txtxprim3",
                                  "Label3(1)", "Label3(2)"})
                textes[n] = controle<QLabel>(w, n)->text();
            gras1 = controle<QLabel>(w, "Label3(1)")->font().bold();
            gras2 = controle<QLabel>(w, "Label3(2)")->font().bold();
            bouton = w->Command2->text();
            w->Command2->click();
        });
        calculReseau();
        QCOMPARE(titre, QString("VORTELINE [LOUVE]"));
        QCOMPARE(textes["txtUn"], QString("225"));
        QCOMPARE(textes["txtIn"], QString("1 200"));
        QCOMPARE(textes["txtkv"], QString("2 200"));
        QCOMPARE(textes["txtki"], QString("1 200"));
        // 2200 / 1200 = 1.8333, shown with two decimals.
        QCOMPARE(textes["txtkz"], QString("1,83"));
        QCOMPARE(textes["txtxprim1"], QString("8"));
        QCOMPARE(textes["txtxprim2"], QString("12"));
        // 1.25 times the second reach of 12.
        QCOMPARE(textes["txtxprim3"], QString("15"));
        QCOMPARE(textes["Label3(1)"], QString("LOUVE"));
        QCOMPARE(textes["Label3(2)"], QString("MARAIS"));
        QVERIFY(!gras1);
        // The relay is at position 1, the second end, so the second name is the bold one.
        QVERIFY(gras2);
        QCOMPARE(bouton, QString("&Continuer"));
        QVERIFY(!estChargee<frmValeurs>());
    }

    // Three of the numbers put a cause in brackets before the advice; any other, like 9 here,
    // gives the advice alone.
    void messageErreur_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("raison");
        // A failure that names nothing says what to check; a run-time
        // error's own description never shows.
        const QString quoi = "A value of the line, of the network or of the settings cannot be used in the "
                             "calculation: check the network options and values (menu \"network\") and the values typed.";
        QTest::newRow("overflow") << 6 << "(overflow)\r\n\r\n" + quoi;
        QTest::newRow("memory") << 7 << "(Insufficient memory)\r\n\r\n" + quoi;
        QTest::newRow("division") << 11 << "(Division by zero)\r\n\r\n" + quoi;
        QTest::newRow("other") << 9 << quoi;
    }
    void messageErreur() {
        QFETCH(int, numero);
        QFETCH(QString, raison);
        core.signaleErreurs = true;
        // Set by hand in place of a failed calculation: the message depends on this number and on
        // the reporting flag.
        core.numeroErreur = int16_t(numero);
        QString texte, titre;
        ScriptModal::ajoute([&](QDialog* d) {
            titre = d->windowTitle();
            texte = d->findChild<QPlainTextEdit*>("lbmMessage")->toPlainText();
            d->findChild<QPushButton*>("lblMessage")->click();
        });
        afficheErreurCalcul();
        QCOMPARE(titre, QString("VORTELINE : Attention !"));
        // The text box gives its line breaks back as a single \n, so the expected text is
        // converted. The change is made on a copy because replace() works in place and the next
        // check needs the original breaks.
        QCOMPARE(texte, "The reckon is impossible with the entered data.\n\n" + QString(raison).replace("\r\n", "\n"));
        QCOMPARE(core.texteMessage, "The reckon is impossible with the entered data.\r\n\r\n" + raison);
        // Once shown, the error is marked as dealt with by -1.
        QCOMPARE(int(core.numeroErreur), -1);
    }

    // The step that failed and its cause follow the first sentence.
    void messageErreurDitQuoiChanger() {
        core.signaleErreurs = true;
        // The error is trapped here as the calculation does it, so its number and its reason are
        // recorded for the message.
        piegeErreur([] {
            // Names the step under way for as long as the object lives, so it must exist when the
            // error is raised. The name comes first in the message with a capital letter, then a
            // colon, the reason and a full stop.
            const EtapeCalcul e("the pick-up characteristic");
            leveErreur(errArgumentInvalide, QStringLiteral("the lens at 75° on this line: |g1| 1,45 > 1; choose the circle or 60°"));
        });
        ScriptModal::ajoute([](QDialog* d) { d->findChild<QPushButton*>("lblMessage")->click(); });
        afficheErreurCalcul();
        QCOMPARE(core.texteMessage,
                 QString("The reckon is impossible with the entered data.\r\n\r\nThe pick-up characteristic: the lens "
                         "at 75° on this line: |g1| 1,45 > 1; choose the circle or 60°."));
    }

    // With reporting off the number stays at 11 instead of turning into -1, so the caller can
    // still find out what failed.
    void messageErreurSilencieux() {
        core.signaleErreurs = false;
        core.numeroErreur = 11;
        afficheErreurCalcul();
        QCOMPARE(int(core.numeroErreur), 11);
        QCOMPARE(ScriptModal::fenetresMontrees().size(), 0);
    }
};

// The windows opened by the calculation are widgets, so the tests need the application object this
// macro creates.
QTEST_MAIN(TestCalcul)
#include "tst_calcul.moc"
