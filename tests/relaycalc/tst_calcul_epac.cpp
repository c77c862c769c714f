// EPAC computations on the settings variables alone: the out-of-step band
// and the load-area limits of each link kind, the loop resistances, the zone
// reaches, the band box, the box rules, the step timers and checks 7 to 12.
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_test.h"
#include "reseau_test.h"
#include "relaycalc/calcul_epac.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

namespace {
// An alias and not a copy: writing through R changes the global settings that the epac functions
// work on. Tests that need a snapshot copy R by value into avant.
EtatReglages& R = reglages;

// The gap allowed is absolute, not relative, and the bound is included. A NaN on either side makes
// the comparison false, so a result that is not a number fails the check.
bool proche(double a, double b, double ecart = 1e-9) { return std::fabs(a - b) <= ecart; }

// The test network as a link of the given kind, with its generator and its
// customer.
void reseauType(int16_t liaison) {
    // Comes first because the lines after it replace the link kind and loads of this base network
    // with those of the test.
    reseauMaille225(2);
    reseau.typeLiaison = liaison;
    reseau.courantTotalClient = 600;
    reseau.puissanceActiveMax = 300;
    reseau.puissanceApparenteMax = 350;
}

// Returns the number of the ErreurExecution thrown by f, or 0 when f returns normally. Any other
// exception type passes through to the caller.
int erreurDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErreurExecution& e) {
        return e.numero;
    }
    return 0;
}

// A link kind the limits do not know: no load area is computed, so the
// line and source reactances stay as set.
void sansZoneDeCharge(double xlPlusXs, double ri) {
    reseau.typeLiaison = 9;
    // The sum is split one third to the line and the rest to the source: 30 gives 10 and 20.
    // Taking the source by subtraction keeps the sum at the figure asked.
    reseau.xLigne = xlPlusXs / 3;
    reseau.xSource = xlPlusXs - reseau.xLigne;
    reseau.rapportImpedance = ri;
}
}  // namespace

// The tests call the epac functions directly and read their results from three shared globals: the
// settings through R, the network in reseau and the checks in diag. Each test therefore sets the
// inputs its function reads, calls it, then compares the fields written. An impedance ratio of 2
// is used in most tables, so a primary value is twice its secondary one.
class TestCalculEpac : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // QTest calls init before each test function and before each row of a table, so a row does not
    // start from the globals left by the one before.
    void init() { nettoyageTest(); }

    void bandeProposee_data() {
        QTest::addColumn<double>("xlPlusXs");
        QTest::addColumn<double>("deltarHt");
        QTest::addColumn<double>("deltar");
        // ΔR on its step of 0.1, as its box shows it; its primary and ΔF
        // derived from it as the box derives them.
        QTest::newRow("30 ohms, ratio 2") << 30.0 << 2.8 << 1.4;
        // With no reactance the rule gives 0; the band is raised to 0.2 secondary, which is 0.4
        // primary at ratio 2.
        QTest::newRow("no reactance: raised to 0.2") << 0.0 << 0.4 << 0.2;
        // 600 × 0.0471 is about 28.3, above the ceiling, so the band is held at 25 secondary and
        // 50 primary.
        QTest::newRow("above 25: lowered to 25") << 600.0 << 50.0 << 25.0;
    }
    void bandeProposee() {
        QFETCH(double, xlPlusXs);
        QFETCH(double, deltarHt);
        QFETCH(double, deltar);
        sansZoneDeCharge(xlPlusXs, 2);
        R.Epac_verrEmission = 1;
        QVERIFY(epac::proposeBande());
        QVERIFY(proche(R.SA511_deltar_ht, deltarHt, 1e-12));
        QVERIFY(proche(R.SA511_deltar, deltar, 1e-12));
        // 1,98 Hz for the band of 30 Ω set at 1,4 ΩS; 2 Hz asked where no
        // reactance gives any.
        QVERIFY(proche(R.Epac_deltaf, xlPlusXs > 0 ? deltarHt / (xlPlusXs * epac::coefBande) : 2.0, 1e-12));
        // The thresholds and the timer below are expected alike on each row, whatever the
        // reactance: they do not follow the band.
        QVERIFY(R.Epac_chkIr && R.Epac_chkIi && R.Epac_chkIp);
        QCOMPARE(R.Epac_Ir, 60.0);
        QCOMPARE(R.Epac_Ii, 20.0);
        QCOMPARE(R.Epac_Ip, 4.0);
        QCOMPARE(R.Epac_tempo, 4000.0);
        QCOMPARE(R.SA511_programmeBlocage, int16_t(2));
        // The signal blocking stays as it was.
        QCOMPARE(R.Epac_verrEmission, int16_t(1));
    }

    // Below 0,2 ΩS the proposal holds the band at 0,2 ΩS: told, with what
    // the relay would set; on the band's step of 0,1 or typed, nothing.
    void bandeLaPlusEtroite_data() {
        QTest::addColumn<double>("xlPlusXs");  // ratio 2: ΔR = (XL + XS) × 0.0471
        QTest::addColumn<double>("saisie");    // the band typed (0: as proposed)
        QTest::addColumn<QString>("phrase");
        // %1 is left open for the band the rule asks, printed to one decimal; each row then adds
        // its own advice.
        const QString debut = "Impedance of out of step band: the setting rule asks %1 ΩS, set 0,2 ΩS; limited by the narrowest band "
                              "the proposal sets, 0,2 ΩS. ";
        // The rule asks 0,0 ΩS, under the 0,1 ΩS the relay starts from, so no lower band can be
        // offered and the advice is the transformer alone.
        QTest::newRow("no reactance: below the relay's range too")
            << 0.0 << 0.0 << debut.arg("0,0") + "Choose a current transformer of a higher ratio.";
        // 2.5 × 0.0471 is about 0.118, which is printed as 0,1.
        QTest::newRow("0,12 ΩS") << 2.5 << 0.0
                                 << debut.arg("0,1") + "The relay sets it from 0,1 ΩS: lower the out-of-step band to "
                                                       "0,1 ΩS, or choose a current transformer of a higher ratio.";
        // 3.6 × 0.0471 is about 0.17, which goes to 0,2 on the step of 0,1: the rule and the
        // setting agree, so no sentence is expected.
        QTest::newRow("0,17 ΩS: 0,2 on the band's step") << 3.6 << 0.0 << QString();
        QTest::newRow("0,12 ΩS, 0,3 typed") << 2.5 << 0.3 << QString();
    }
    void bandeLaPlusEtroite() {
        QFETCH(double, xlPlusXs);
        QFETCH(double, saisie);
        QFETCH(QString, phrase);
        sansZoneDeCharge(xlPlusXs, 2);
        QVERIFY(epac::proposeBande());
        QCOMPARE(R.SA511_deltar, 0.2);
        // Written after the proposal, which would otherwise replace the typed band; the check must
        // then judge the band as typed.
        if (saisie != 0) R.SA511_deltar = saisie;
        epac::verifieReglages();
        QStringList dits;
        for (const Ecart& e : diag.ecarts)
            if (e.reglage == "Impedance of out of step band") dits << texteEcart(e);
        // Whole lists are compared, so a sentence told twice fails as much as a missing one.
        QCOMPARE(dits, phrase.isEmpty() ? QStringList{} : QStringList{phrase});
    }

    void limitesParLiaison_data() {
        QTest::addColumn<int>("liaison");
        QTest::addColumn<int>("limites");
        QTest::newRow("meshed line: twelve limits") << 0 << 12;
        QTest::newRow("plant link, relay at the plant: two") << 1 << 2;
        QTest::newRow("plant link, relay at the substation: two") << 2 << 2;
        QTest::newRow("customer: one") << 3 << 1;
        QTest::newRow("unknown kind: none") << 9 << 0;
    }
    void limitesParLiaison() {
        QFETCH(int, liaison);
        QFETCH(int, limites);
        reseauType(int16_t(liaison));
        reseau.casTransit = 1;
        // -1 stands for "no limit": filling both arrays first lets the count below tell the slots
        // the proposal wrote from those it left alone.
        R.rTransitTri.fill(-1);
        R.rTransitMaxi.fill(-1);
        epac::proposeBande();
        // The load case in force before the proposal is back.
        QCOMPARE(reseau.casTransit, int16_t(1));
        QList<double> l;
        // Slots run from 1 to 6 in each array, which gives the twelve limits of the meshed line;
        // slot 0 is not counted.
        for (size_t k = 1; k <= 6; ++k) {
            if (R.rTransitTri[k] != -1) l << R.rTransitTri[k];
            if (R.rTransitMaxi[k] != -1) l << R.rTransitMaxi[k];
        }
        QCOMPARE(l.size(), limites);
        for (double v : l) QVERIFY(std::isfinite(v) && v > 0);
        plusPetiteLimiteCharge();
        // The smallest of the limits found is the one kept, and -1 remains when the link kind has
        // none.
        QCOMPARE(R.SA511_rcharge, l.isEmpty() ? -1.0 : *std::min_element(l.begin(), l.end()));
        if (liaison == 0) {
            // The far load points pulled onto their sectors.
            const auto& n = reseau.pointsNevralgiques;
            // The sectors end at 30° for point 3 and at 150° for point 4; the 1e-12 absorbs
            // rounding at the edge.
            QVERIFY(n[3].argument <= PI / 6 + 1e-12);
            QVERIFY(n[4].argument >= 5 * PI / 6 - 1e-12);
        }
    }

    void angleDeLigneNul() {
        // The proposal works on a line angle of 0.1 rad rather than none.
        reseauType(0);
        reseau.argLigne = 0;
        epac::proposeBande();
        // The 0.1 rad remains in the network after the call, unlike the load case, which the
        // proposal puts back. A zero angle has a zero tangent, and the expected limit in
        // liaisonClient() divides by that tangent.
        QCOMPARE(reseau.argLigne, 0.1);
    }

    void liaisonCentrale() {
        // The generator circle when the third-zone guide lies below N1.
        reseauType(1);
        // Has to run first: it computes the load points, and N1 is read from them just below.
        calculTransit();
        const Complexe& n1 = reseau.pointsNevralgiques[1];
        const double xn1 = std::fabs(std::sin(n1.argument)) * n1.module;
        // xn1 is the height of N1 above the R axis; half of it puts the third-zone guide below the
        // point, which selects the generator circle.
        reseau.xPrim3 = xn1 / 2;
        epac::limitesCharge(true);
        // The circle is centred at a on the R axis and passes through the origin. At height x3 its
        // outer point solves R² - 2aR + x3² = 0, hence a + √(a² - x3²), then scaled by 0.9/1.1. If
        // x3 exceeded a, the root would be NaN and proche would fail.
        const double a = 1.5 * reseau.tensionSimpleMin * reseau.tensionSimpleMin / reseau.puissanceActiveMax;
        const double x3 = reseau.xPrim3;
        QVERIFY(proche(R.rTransitMaxi[1], (a + std::sqrt(a * a - x3 * x3)) * 0.9 / 1.1));
        QCOMPARE(R.rTransitMaxi[2], R.rTransitMaxi[1]);
        // A proposal that fails after its limits (no impedance ratio for
        // the band) stores nothing and gives the load case back.
        reseau.rapportImpedance = 0;
        reseau.casTransit = 1;
        // Reset to -1 so that a limit stored before the failure would show up in the comparison
        // with avant.
        R.rTransitMaxi.fill(-1);
        const EtatReglages avant = R;
        QCOMPARE(erreurDe([] { epac::proposeBande(); }), int(errDivisionParZero));
        QCOMPARE(R.rTransitMaxi, avant.rTransitMaxi);
        QCOMPARE(R.Epac_deltaf, avant.Epac_deltaf);
        QCOMPARE(reseau.casTransit, int16_t(1));
    }

    void liaisonClient_data() {
        // Distance in primary ohms from the load radius to the third zone: +5 puts the zone
        // outside the load circle, -15 inside it.
        QTest::addColumn<double>("ecart");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("third zone beyond the load") << 5.0 << false;
        QTest::newRow("third zone within") << -15.0 << true;
    }
    void liaisonClient() {
        QFETCH(double, ecart);
        QFETCH(bool, compatible);
        reseauType(3);
        calculTransit();
        const double r = 0.9 * reseau.pointsNevralgiques[1].module / 1.1;
        const double x3 = r + ecart;
        reseau.xPrim3 = x3;
        // The load circle of radius r is cut at height x3, and the abscissa of the line angle at
        // that height is taken off. fabs keeps the root real on the row where x3 is greater than
        // r.
        const double attendu = std::sqrt(std::fabs(r * r - x3 * x3)) - x3 / std::tan(reseau.argLigne);
        // The third zone is the guide reach in primary ohms whatever zone 3
        // held before: the first and the second proposal agree.
        for (double avant : {0.0, 37.0}) {
            // Zone 3 starts once at 0 and once at 37; a limit computed from the old setting and
            // not from xPrim3 would differ between the two passes.
            R.SA511_x[3] = avant;
            QCOMPARE(epac::limitesCharge(true), compatible);
            QVERIFY(proche(R.rTransitMaxi[1], attendu, 1e-9));
        }
        // The band box never tells.
        QVERIFY(epac::limitesCharge(false));
    }

    void resistancesProposees_data() {
        QTest::addColumn<double>("rcharge");
        QTest::addColumn<double>("rmoc");
        QTest::addColumn<double>("rmor");
        // ratio 2, ΔR 1.4137166941154053
        QTest::newRow("100 primary") << 100.0 << 48.0 << 96.0;
        // 500 / 2 - 1.41 is about 248.6, held at 200; its double would be 400 and is held at 200
        // too.
        QTest::newRow("500 primary: held at 200") << 500.0 << 200.0 << 200.0;
        // 1 / 2 - 1.41 is negative, so the value is raised to 1 and the double follows as 2.
        QTest::newRow("below ΔR: held at the relay's smallest step") << 1.0 << 1.0 << 2.0;
    }
    void resistancesProposees() {
        QFETCH(double, rcharge);
        QFETCH(double, rmoc);
        QFETCH(double, rmor);
        reseau.rapportImpedance = 2;
        R.SA511_rcharge = rcharge;
        R.SA511_deltar = 1.4137166941154053;
        epac::proposeResistances();
        // The proposal is checked in secondary ohms; this call is made before the primary value is
        // read, at twice the secondary one for ratio 2.
        resistancesBouclesPrimaires();
        QCOMPARE(R.Epac_rmoc_bt, rmoc);
        QCOMPARE(R.Epac_rbic_bt, rmoc);
        QCOMPARE(R.Epac_rbir_bt, rmoc);
        QCOMPARE(R.Epac_rmor_bt, rmor);
        QCOMPARE(R.Epac_rmor_ht, 2 * rmor);
    }

    void zonesProposees_data() {
        QTest::addColumn<int>("typeLigne");
        QTest::addColumn<double>("xPrim2");
        QTest::addColumn<double>("xPrim3");
        QTest::addColumn<QList<double>>("attendu");
        // ratio 2, XL 20, φ 75°, rmoc 40: x5 = 2, K = 20 → 22, held at 2 × 10.
        QTest::newRow("backward reach from the pick-up") << 0 << 20.0 << 24.0 << QList<double>{8, 10, 12, 12, 20};
        // 200 / 2 gives x2 = 100, and zones 3 and 4 become 1.25 × 100 = 125. The 24 primary for
        // zone 3, which would give 12, is not used on this line type.
        QTest::newRow("three-ended: 1.25 x2") << 3 << 200.0 << 24.0 << QList<double>{8, 100, 125, 125, 20};
        // 1.25 × 180 is 225, above the ceiling, so zones 3 and 4 stop at 200 while x2 keeps its
        // 180.
        QTest::newRow("three-ended: held at 200") << 3 << 360.0 << 24.0 << QList<double>{8, 180, 200, 200, 20};
    }
    void zonesProposees() {
        QFETCH(int, typeLigne);
        QFETCH(double, xPrim2);
        QFETCH(double, xPrim3);
        QFETCH(QList<double>, attendu);
        reseau.typeLigne = int16_t(typeLigne);
        reseau.rapportImpedance = 2;
        reseau.xLigne = 20;
        reseau.argLigne = degVersRad(75);
        reseau.xPrim1 = 16;
        reseau.xPrim2 = xPrim2;
        reseau.xPrim3 = xPrim3;
        // Set by hand because proposeResistances() is not called here, while the backward reach is
        // worked out from this resistance.
        R.Epac_rmoc_bt = 40;
        epac::proposeZones();
        // The zones are numbered from 1 and the expected list from 0, hence the shift by one.
        for (int i = 1; i <= 5; ++i)
            QVERIFY2(proche(R.SA511_x[size_t(i)], attendu[i - 1], 1e-9),
                     qPrintable(QString("x%1 = %2").arg(i).arg(R.SA511_x[size_t(i)])));
        epac::ajusteZones();
        // The ratio is the loop resistance over the first zone: 40 / 8 = 5.
        QCOMPARE(R.SA511_ro, 5.0);
    }

    void premiereZoneNulle() {
        R.Epac_rmoc_bt = 30;
        // A zero first zone would make the ratio divide by zero. It is raised to 1 before the
        // ratio is taken, so the ratio is 30 / 1 = 30.
        R.SA511_x[1] = 0;
        epac::ajusteZones();
        QCOMPARE(R.SA511_x[1], 1.0);
        QCOMPARE(R.SA511_ro, 30.0);
    }

    // Band 2 with ratio 2 and XL + XS = 30; smallest limit 100 primary. In
    // the proposal mode the resistances are proposed again from it; outside
    // it they stay as set.
    void bandeSaisie_data() {
        QTest::addColumn<bool>("proposition");
        QTest::newRow("proposal mode") << true;
        QTest::newRow("modify") << false;
    }
    void bandeSaisie() {
        QFETCH(bool, proposition);
        sansZoneDeCharge(30, 2);
        R.rTransitMaxi[1] = 100;
        // Starting values that differ from the proposed 48, so that each mode leaves a distinct
        // result: 30 kept, or 48 written.
        R.Epac_rmoc_bt = R.Epac_rbic_bt = R.Epac_rbir_bt = 30;
        R.Epac_rmor_bt = 60;
        R.Epac_rmoc_ht = 60;
        epac::recalculeBande(2, proposition);
        QCOMPARE(R.SA511_deltar, 2.0);
        QCOMPARE(R.SA511_deltar_ht, 4.0);
        // ΔF follows the typed band: 4 / (30 × 0.0471) is about 2.83 Hz.
        QVERIFY(proche(R.Epac_deltaf, 2.829421210522587, 1e-12));
        // In the proposal mode 100 / 2 - 2 = 48; otherwise the 30 set above is kept.
        const double r = proposition ? 48 : 30;
        QCOMPARE(R.Epac_rmoc_bt, r);
        QCOMPARE(R.Epac_rbic_bt, r);
        QCOMPARE(R.Epac_rmor_bt, 2 * r);
        QCOMPARE(R.Epac_rbir_bt, r);
        QCOMPARE(R.Epac_rmoc_ht, 2 * r);
        if (proposition) {
            QCOMPARE(R.SA511_rcharge, 100.0);
            QCOMPARE(R.SA511_rcharge_bt, 50.0);
        }

        // No reactance: ΔF cannot be found and nothing is stored.
        sansZoneDeCharge(0, 2);
        const EtatReglages avant = R;
        // Any error number is accepted here. The 2 checked next is the band of the first call, so
        // the typed 3 must not have been written before the failure.
        QVERIFY(erreurDe([=] { epac::recalculeBande(3, proposition); }) != 0);
        QCOMPARE(R.SA511_deltar, 2.0);
        QCOMPARE(R.Epac_rmoc_bt, avant.Epac_rmoc_bt);
        QCOMPARE(R.Epac_deltaf, avant.Epac_deltaf);
    }

    void reglesDesBoites_data() {
        // Index into the array regles of reglesDesBoites(); the rows and the array have to keep
        // the same order.
        QTest::addColumn<int>("regle");
        QTest::addColumn<double>("saisi");
        QTest::addColumn<double>("garde");
        QTest::newRow("tv 157") << 0 << 157.0 << 150.0;
        // The tens are cut downwards, not rounded: 149 gives 140. The result is then held between
        // 0 and 150.
        QTest::newRow("tv 149") << 0 << 149.0 << 140.0;
        QTest::newRow("tv -5") << 0 << -5.0 << 0.0;
        QTest::newRow("pva -3") << 0 << -3.0 << 0.0;
        QTest::newRow("pva 1e12") << 0 << 1e12 << 150.0;
        // A half goes to the even neighbour: 2.5 gives 2 while 3.5 gives 4. The range runs from 1
        // to 20.
        QTest::newRow("ff 2.5") << 1 << 2.5 << 2.0;
        QTest::newRow("ff 3.5") << 1 << 3.5 << 4.0;
        QTest::newRow("ff 0") << 1 << 0.0 << 1.0;
        QTest::newRow("ff 25") << 1 << 25.0 << 20.0;
        QTest::newRow("ff 1e12") << 1 << 1e12 << 20.0;
        // The expected value is 0.2f widened to double, which differs from 0.2 by more than
        // QCOMPARE tolerates.
        QTest::newRow("vn 0.1") << 2 << 0.1 << double(0.2f);
        QTest::newRow("vn 1.5") << 2 << 1.5 << 1.0;
        QTest::newRow("Io Ii 0.01") << 3 << 0.01 << double(0.05f);
        QTest::newRow("maintain 0.05") << 4 << 0.05 << double(0.1f);
        QTest::newRow("sed 0.5") << 5 << 0.5 << 1.0;
        QTest::newRow("sed 12") << 5 << 12.0 << double(9.9f);
        // 1e40 is beyond the largest float, about 3.4e38, and must still end at the top of the
        // range.
        QTest::newRow("sed 1e40") << 5 << 1e40 << double(9.9f);
    }
    void reglesDesBoites() {
        QFETCH(int, regle);
        QFETCH(double, saisi);
        QFETCH(double, garde);
        // Each lambda widens its rule's result to double, so that one array can hold all six
        // rules.
        const std::function<double(double)> regles[] = {
            [](double v) { return double(epac::regleDizaines(v)); },
            [](double v) { return double(epac::regleFusion(v)); },
            [](double v) { return double(epac::regleTension(v)); },
            [](double v) { return double(epac::regleSeuilIoIi(v)); },
            [](double v) { return double(epac::regleMaintien(v)); },
            [](double v) { return double(epac::regleEnclenchement(v)); }};
        QCOMPARE(regles[regle](saisi), garde);
    }

    void deblocageEtSchema() {
        // Each argument is held in its own range: 5 is raised to 10, 150 lowered to 100 and 0.5
        // raised to 1. The second call reaches the ceiling of the last one, 25 giving 20.
        epac::litDeblocage(5, 150, 0.5);
        QCOMPARE(R.Epac_Ir, 10.0);
        QCOMPARE(R.Epac_Ii, 100.0);
        QCOMPARE(R.Epac_Ip, 1.0);
        epac::litDeblocage(60, 20, 25);
        QCOMPARE(R.Epac_Ip, 20.0);
        reseau.ligneLongue = true;
        epac::proposeSchema();
        QCOMPARE(R.Epac_portee, int16_t(4));
        QCOMPARE(R.Epac_signal, int16_t(2));
        // The scheme is proposed a second time on the same settings, so the code 4 of the long
        // line must be overwritten and not kept.
        reseau.ligneLongue = false;
        epac::proposeSchema();
        QCOMPARE(R.Epac_portee, int16_t(6));
    }

    void tempos_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("saisi");
        QTest::addColumn<int>("garde");
        // T1 moves by steps of 5: 12 is nearer 10 and 13 nearer 15.
        QTest::newRow("T1 12") << 1 << 12.0 << 10;
        QTest::newRow("T1 13") << 1 << 13.0 << 15;
        QTest::newRow("T1 12.5: 12 first") << 1 << 12.5 << 10;
        // T2 moves by steps of 10, with halves going to the even multiple: 15 is 1.5 steps and
        // gives 20, and 25 is 2.5 steps and gives 20 as well.
        QTest::newRow("T2 15") << 2 << 15.0 << 20;
        QTest::newRow("T2 25") << 2 << 25.0 << 20;
        QTest::newRow("T2 12000") << 2 << 12000.0 << 10000;
        // A negative entry is rounded like the others and not raised to zero: -1.5 steps become
        // -2, hence -20.
        QTest::newRow("T5 -15") << 5 << -15.0 << -20;
    }
    void tempos() {
        QFETCH(int, k);
        QFETCH(double, saisi);
        QFETCH(int, garde);
        QCOMPARE(epac::quantifieTempo(saisi, epac::pasTempo(k)), int32_t(garde));
    }

    void tempoHorsDesLongs() {
        // A value too low for a 32-bit integer raises the overflow error, whereas 12000 in the
        // table above is simply lowered to 10000.
        QCOMPARE(erreurDe([] { epac::quantifieTempo(-1e12, 10); }), int(errDepassement));
    }

    void demiLargeur() {
        R.Epac_rmoc_ht = 10;
        R.Epac_zone_ht[4] = 20;
        R.Epac_zone_ht[5] = 5;
        // The largest of the three reaches, 20, is widened by 1.2 to give 24. With 900 the result
        // would be 1080 and is held at 1000.
        QCOMPARE(epac::demiLargeurTrace(), 24.0);
        R.Epac_zone_ht[5] = 900;
        QCOMPARE(epac::demiLargeurTrace(), 1000.0);
    }

    void controles_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QList<double>>("z");  // primary zones 1..5
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("discordance");
        QTest::addColumn<double>("limite");
        // The out-of-step blocking program (0: no zone blocked, out of
        // service).
        QTest::addColumn<int>("blocage");
        // XL 20, Xtd 50, Xtl 30, X1d 40, ΔR 2 primary.
        QTest::newRow("7: 1.2 Z2 = Z4") << 7 << QList<double>{5, 10, 12, 12, 5} << true << false << 12.0 << 2;
        QTest::newRow("7: Z4 11.9") << 7 << QList<double>{5, 10, 12, 11.9, 5} << true << true << 12.0 << 2;
        QTest::newRow("8: Z4 50") << 8 << QList<double>{5, 10, 12, 50, 5} << true << false << 50.434782608695656 << 2;
        QTest::newRow("8: Z4 51") << 8 << QList<double>{5, 10, 12, 51, 5} << true << true << 50.434782608695656 << 2;
        // Z4 at 49 is within the limit, but the band adds its 2 ohms and reaches 51, beyond 50.43.
        // Check 11 works the same way on Z5: 19 + 2 = 21 against 20.87.
        QTest::newRow("9: band beyond Z4 49") << 9 << QList<double>{5, 10, 12, 49, 5} << true << true
                                              << 50.434782608695656 << 2;
        QTest::newRow("10: Z5 20") << 10 << QList<double>{5, 10, 12, 12, 20} << true << false << 20.869565217391305 << 2;
        QTest::newRow("10: Z5 21") << 10 << QList<double>{5, 10, 12, 12, 21} << true << true << 20.869565217391305 << 2;
        QTest::newRow("11: band beyond Z5 19") << 11 << QList<double>{5, 10, 12, 12, 19} << true << true
                                               << 20.869565217391305 << 2;
        // This check has the opposite sense to 8 and 10: Z5 must reach the limit, so 30 is flagged
        // against 30.8 and 31 is not.
        QTest::newRow("12: short line, Z5 30") << 12 << QList<double>{5, 10, 12, 12, 30} << false << true << 30.8 << 2;
        QTest::newRow("12: short line, Z5 31") << 12 << QList<double>{5, 10, 12, 12, 31} << false << false << 30.8 << 2;
        // No zone blocked: the band is not checked.
        QTest::newRow("9: no zone blocked") << 9 << QList<double>{5, 10, 12, 49, 5} << true << false
                                            << 50.434782608695656 << 0;
        QTest::newRow("11: no zone blocked") << 11 << QList<double>{5, 10, 12, 12, 19} << true << false
                                             << 20.869565217391305 << 0;
        // On a long line the check does not apply: no discordance left from
        // an earlier run, its limit kept.
        QTest::newRow("12: long line") << 12 << QList<double>{5, 10, 12, 12, 30} << true << false << -7.0 << 2;
    }
    void controles() {
        QFETCH(int, numero);
        QFETCH(QList<double>, z);
        QFETCH(bool, longue);
        QFETCH(bool, discordance);
        QFETCH(double, limite);
        QFETCH(int, blocage);
        R.SA511_programmeBlocage = int16_t(blocage);
        reseau.rapportImpedance = 2;
        reseau.xLigne = 20;
        reseau.xTransfoDistant = 50;
        reseau.xTransfoLocal = 30;
        reseau.x1Distant = 40;
        reseau.ligneLongue = longue;
        R.SA511_deltar_ht = 2;
        // The table gives primary ohms and the settings hold secondary ones, hence the division by
        // the ratio of 2; verifieReglages() turns them back into primary zones.
        for (int i = 1; i <= 5; ++i) R.SA511_x[size_t(i)] = z[i - 1] / 2;
        // Index 11 is check 12, seeded with a raised flag and a limit of -7. On a long line the
        // flag has to be cleared while the -7 stays.
        diag.diagDiscordance[11] = true;
        diag.diagLimite[11] = -7;
        const epac::ZonesAntipompage bande = epac::verifieReglages();
        QCOMPARE(diag.diagDiscordance[size_t(numero - 1)], discordance);
        QVERIFY(proche(diag.diagLimite[size_t(numero - 1)], limite, 1e-9));
        QCOMPARE(R.Epac_zone_ht[4], z[3]);
        QCOMPARE(R.Epac_zone_bt[4], z[3] / 2);
        // Downstream the band ends at its width plus Z4, upstream at its width plus Z5. Both are
        // returned even on the rows where no zone is blocked and checks 9 and 11 raise nothing.
        QCOMPARE(bande.aval, 2 + z[3]);
        QCOMPARE(bande.amont, 2 + z[4]);
    }
};

// The .moc file included next must follow the class, since it defines the meta-object of
// TestCalculEpac.
QTEST_MAIN(TestCalculEpac)
#include "tst_calcul_epac.moc"
