// SA 511 computations on the settings variables alone: load-area limits of
// each link kind, the pick-up and zone proposals with their limits, the six
// setting-guide checks and the OK rescale.
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "relaycalc/calcul_sa511.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
// Feeds the sa511 functions through two shared globals, reseau for the network and reglages (R
// here) for the settings, and reads the results back from the same globals. The functions build on
// one another: the load limits feed the pick-up proposal, whose reaches feed the zones, the checks
// and the half-width of the plot. A test either runs the earlier step or writes its results by
// hand, so a failure points to one step. Since the state is global, init() lays the reference line
// down again before a test changes it. Expected values are worked out in the test from round
// inputs, mostly with the ratio of 2.
EtatReglages& R = reglages;

// The tolerance is relative to the expected value b, with a floor of 1e-9 for values below 1, so
// the order of arguments matters. For b = 130 it allows 1.3e-7. A NaN on either side compares
// false and fails the test.
bool proche(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// A 225 kV line of 20 Ω at 75°, 2 primary ohms per secondary ohm.
void ligne() {
    // Voltages are phase-to-ground in kV, currents in A, impedances in primary ohms. The tests'
    // expected numbers rest on these values: 16 gives X1 = 8 and 30 gives X2 = 15 after division
    // by the ratio of 2.
    EtatReseau& r = reseau;
    r.typeLigne = 0;
    r.rapportImpedance = 2;
    r.courantSecondaire = 1;
    r.tensionSimpleMin = 225 * 0.9 / std::sqrt(3.0);
    r.tensionSimpleMax = 245 / std::sqrt(3.0);
    r.transitTri = 1500;
    r.transitMono = 1500;
    r.transitMax = 2000;
    r.coefReportTri = 1.2;
    r.coefReportMono = 1.5;
    r.koLigne = 0.7;
    r.zLigne = 20;
    r.argLigne = degVersRad(75);
    // 20 Ω at 75° gives X = 19.32 and R = 5.18. A test that changes argLigne alone keeps these two
    // as they are.
    r.xLigne = 20 * std::sin(r.argLigne);
    r.rLigne = 20 * std::cos(r.argLigne);
    r.xPrim1 = 16;
    r.xPrim2 = 30;
    r.xPrim3 = 50;
}
}  // namespace

// Qt Test finds the private slots by name and takes the rows of a test from the slot of the same
// name ending in _data, so the two must be renamed together.
class TestCalculSA511 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Qt Test calls this before each test function and again before each data row, so a ratio,
    // angle or reach changed by one row does not reach the next. ligne() sets neither the link
    // kind nor the load case: a test that depends on them sets them itself.
    void init() {
        nettoyageTest();
        ligne();
    }

    void bandeProposee() {
        reseau.courantSecondaire = 5;
        sa511::proposeBande();
        // The _ht values are the plain ones times 2, the ratio set by ligne().
        QCOMPARE(R.SA511_deltar, 3.0);
        QCOMPARE(R.SA511_deltar_ht, 6.0);
        QCOMPARE(R.SA511_derivr, 200.0);
        QCOMPARE(R.SA511_derivr_ht, 400.0);
        QCOMPARE(R.SA511_ie, 0.5);
        QCOMPARE(R.SA511_iph, 0.5);
        QCOMPARE(R.SA511_act, 1.0f);
    }

    // Meshed link: twelve limits from the three-phase transfer and the
    // maximal transit, the smallest kept; the load case is given back.
    void limitesMaillees() {
        reseau.typeLiaison = 0;
        reseau.casTransit = 1;
        // On a meshed link this call also writes SA511_rcharge. On customer and plant links the
        // tests read it only after proposeMiseEnRoute().
        QVERIFY(sa511::limitesCharge());
        QCOMPARE(reseau.casTransit, int16_t(1));
        double plusPetite = R.rTransitTri[0];
        for (size_t k = 0; k <= 5; ++k) {
            QVERIFY(R.rTransitTri[k] > 0);
            QVERIFY(R.rTransitMaxi[k] > 0);
            plusPetite = std::min({plusPetite, R.rTransitTri[k], R.rTransitMaxi[k]});
        }
        QCOMPARE(R.SA511_rcharge, plusPetite);
        // The larger maximal transit gives the nearer load points.
        QVERIFY(R.rTransitMaxi[0] < R.rTransitTri[0]);
        // The limits of the last case are those of its load points once
        // pulled into their sectors.
        const auto& N = reseau.pointsNevralgiques;
        // A point pulled exactly onto the edge of its sector may land a rounding error beyond it,
        // hence the small margin. The edges are 30°, 150°, 330° and 210°.
        const double e = 1e-12;
        QVERIFY(N[3].argument <= PI / 6 + e);
        QVERIFY(N[4].argument >= 5 * PI / 6 - e);
        QVERIFY(N[5].argument >= 11 * PI / 6 - e);
        QVERIFY(N[6].argument <= 7 * PI / 6 + e);
        // Load points are numbered from 1 and limits from 0. The points still hold the maximal
        // transit, computed last, so they can be compared with rTransitMaxi but not with
        // rTransitTri.
        for (size_t k = 1; k <= 6; ++k) QVERIFY(proche(R.rTransitMaxi[k - 1], sa511::limiteCharge(N[k])));
    }

    // Customer link: a = 0.9 |N1| / 1.1 against the third-zone reach.
    void limitesClient_data() {
        QTest::addColumn<double>("x3");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<double>("limite");
        // a is 81.82 Ω. With X3 = 50 the limit is √(6694 − 2500) = 64.76.
        const double a = 0.9 * 100 / 1.1;
        QTest::newRow("load beyond the third zone") << 50.0 << true << std::sqrt(a * a - 2500);
        // X3 = 90 exceeds a, so a² − X3² is negative: its absolute value gives √1406 = 37.5, and
        // limitesCharge() returns false.
        QTest::newRow("load within: message, absolute value") << 90.0 << false << std::sqrt(8100 - a * a);
        // This row leaves no room for rounding: a difference of 1e-12 between the squares becomes
        // 1e-6 after the root, above the 1e-9 that proche() allows around 0. The tested code must
        // reach the same a as the expression above.
        QTest::newRow("equal: no message") << a << true << 0.0;
    }
    void limitesClient() {
        QFETCH(double, x3);
        QFETCH(bool, compatible);
        QFETCH(double, limite);
        reseau.typeLiaison = 3;
        reseau.casTransit = 2;
        reseau.tensionSimpleMin = 100;
        // 100 kV over 1000 A gives 100 Ω.
        reseau.courantTotalClient = 1000;  // |N1| = 100
        reseau.xPrim3 = x3;
        QCOMPARE(sa511::limitesCharge(), compatible);
        QVERIFY(proche(R.rTransitMaxi[0], limite));
        R.SA511_deltar = 3;
        // Needs rTransitMaxi[0] from the limitesCharge() call above, which it carries into
        // SA511_rcharge.
        sa511::proposeMiseEnRoute();
        QVERIFY(proche(R.SA511_rcharge, limite));
    }

    // Plant link: near the third zone, the generator's limit replaces the
    // load points'.
    void limitesCentrale_data() {
        QTest::addColumn<double>("x3");
        QTest::addColumn<bool>("generateur");
        QTest::newRow("third zone short: generator") << 1.0 << true;
        QTest::newRow("third zone long: load points") << 1000.0 << false;
    }
    void limitesCentrale() {
        QFETCH(double, x3);
        QFETCH(bool, generateur);
        reseau.typeLiaison = 1;
        reseau.tensionSimpleMin = 100;
        reseau.tensionSimpleMax = 110;
        reseau.puissanceActiveMax = 300;
        reseau.puissanceApparenteMax = 400;
        reseau.xPrim3 = x3;
        QVERIFY(sa511::limitesCharge());
        const auto& N = reseau.pointsNevralgiques;
        if (generateur) {
            // At 100 kV, the impedances drawing 300 MW satisfy R² − 2gR + X3² = 0 with g = 50.
            // With X3 = 1 the larger root is 50 + √2499 = 99.99, and 0.9 / 1.1 brings it to 81.81.
            const double g = 1.5 * 100 * 100 / 300.0;  // 50
            QVERIFY(proche(R.rTransitMaxi[0], (g + std::sqrt(g * g - 1)) * 0.9 / 1.1));
            QCOMPARE(R.rTransitMaxi[1], R.rTransitMaxi[0]);
        } else {
            QVERIFY(proche(R.rTransitMaxi[0], sa511::limiteCharge(N[1])));
            QVERIFY(proche(R.rTransitMaxi[1], sa511::limiteCharge(N[2])));
        }
        sa511::proposeMiseEnRoute();
        QCOMPARE(R.SA511_rcharge, std::min(R.rTransitMaxi[0], R.rTransitMaxi[1]));
    }

    // Pick-up proposal on a load limit of 40 primary ohms (20 secondary).
    void miseEnRoute_data() {
        QTest::addColumn<double>("angleLigne");
        QTest::addColumn<double>("limite");
        QTest::addColumn<double>("xPrim2");
        QTest::addColumn<double>("ra1");
        QTest::addColumn<double>("ra2");
        QTest::addColumn<double>("ra1e");
        QTest::addColumn<double>("ra2e");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("xv");
        // RA2 is RA1 divided by 1 − tan φA / tan φline, here 0.8453: 17 gives 20.11, and for RA2E
        // 20 gives 23.66.
        const double q75 = 1 - std::tan(degVersRad(30)) / std::tan(degVersRad(75));
        // RA1 is the secondary limit less the band, 20 − 3 = 17, while RA1E keeps the full 20. X2
        // is 30 / 2 = 15 and XV is 1.25 × 15 = 18.75.
        QTest::newRow("usual") << 75.0 << 40.0 << 30.0 << 17.0 << 17 / q75 << 20.0 << 20 / q75 << 15.0 << 18.75;
        // 300 / 2 = 150 is cut to 130, and XV follows the value already cut: 1.25 × 130 = 162.5.
        QTest::newRow("X2 held at 130") << 75.0 << 40.0 << 300.0 << 17.0 << 17 / q75 << 20.0 << 20 / q75 << 130.0
                                        << 162.5;
        // With tan 30° above tan 25° the divisor is about −0.24, so the quotient is negative and
        // the floor of 0.1 applies.
        QTest::newRow("phiA above the line: RA2 raised to 0.1")
            << 25.0 << 40.0 << 30.0 << 17.0 << 0.1 << 20.0 << 0.1 << 15.0 << 18.75;
        // 4 / 2 − 3 = −1 is raised to 0.1 before RA2 is derived from it, giving 0.12. RA1E has no
        // band to lose and stays at 2.
        QTest::newRow("limit below the band: RA1 raised to 0.1")
            << 75.0 << 4.0 << 30.0 << 0.1 << 0.1 / q75 << 2.0 << 2 / q75 << 15.0 << 18.75;
        QTest::newRow("limit far: held at 200") << 75.0 << 1000.0 << 30.0 << 200.0 << 200.0 << 200.0 << 200.0 << 15.0
                                                 << 18.75;
    }
    void miseEnRoute() {
        QFETCH(double, angleLigne);
        QFETCH(double, limite);
        QFETCH(double, xPrim2);
        // Only RA2 and RA2E are fetched, because they must be rounded before the comparison. QTEST
        // reads the other expected columns by itself.
        QFETCH(double, ra2);
        QFETCH(double, ra2e);
        reseau.typeLiaison = 3;
        reseau.argLigne = degVersRad(angleLigne);
        reseau.xPrim2 = xPrim2;
        R.rTransitMaxi[0] = limite;
        R.SA511_deltar = 3;
        sa511::proposeMiseEnRoute();
        // The base angles are never computed: φA = φAE = 30°.
        QVERIFY(proche(R.SA511_phia, degVersRad(30)));
        QCOMPARE(R.SA511_phiae, R.SA511_phia);
        QCOMPARE(R.SA511_rcharge_bt, limite / 2);
        // Each on the hundredths its box shows.
        QTEST(R.SA511_ra1, "ra1");
        QVERIFY(proche(R.SA511_ra2, commeAffiche(ra2, 2)));
        QTEST(R.SA511_ra1e, "ra1e");
        QVERIFY(proche(R.SA511_ra2e, commeAffiche(ra2e, 2)));
        QCOMPARE(R.SA511_x[1], 8.0);
        QTEST(R.SA511_x[2], "x2");
        QTEST(R.SA511_xv, "xv");
        // XM is not limited: negative when the line is longer than the reach.
        QVERIFY(proche(R.SA511_xm, commeAffiche(R.SA511_xv - reseau.xLigne / 2, 2)));
    }

    // A step that cannot be computed leaves the settings as they were.
    void miseEnRouteImpossible_data() {
        QTest::addColumn<double>("angleLigne");
        QTest::addColumn<double>("rapport");
        QTest::addColumn<int>("erreur");
        // With both angles at 30° the divisor 1 − tan φA / tan φline is 0.
        QTest::newRow("phiA at the line angle") << 30.0 << 2.0 << int(errDivisionParZero);
        QTest::newRow("ratio 0") << 75.0 << 0.0 << int(errDivisionParZero);
    }
    void miseEnRouteImpossible() {
        QFETCH(double, angleLigne);
        QFETCH(double, rapport);
        QFETCH(int, erreur);
        reseau.typeLiaison = 3;
        reseau.argLigne = degVersRad(angleLigne);
        reseau.rapportImpedance = rapport;
        R.rTransitMaxi[0] = 40;
        // 7 and 11 are markers that differ from what a limit of 40 would give, so a setting
        // written before the error would show.
        R.SA511_ra1 = 7;
        R.SA511_rcharge = 11;
        try {
            sa511::proposeMiseEnRoute();
            QFAIL("no error");
        } catch (const ErreurExecution& e) {
            QCOMPARE(e.numero, erreur);
        }
        QCOMPARE(R.SA511_ra1, 7.0);
        QCOMPARE(R.SA511_rcharge, 11.0);
    }

    void zones_data() {
        QTest::addColumn<double>("ra1e");
        QTest::addColumn<double>("ra2e");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::newRow("within") << 20.0 << 30.0 << 20.0 << 30.0;
        // R1 and R2 are held between 0.05 and 65, each from its own input, RA1E and RA2E.
        QTest::newRow("RA1E 80: 65") << 80.0 << 90.0 << 65.0 << 65.0;
        QTest::newRow("RA1E 0.02: 0.05") << 0.02 << 0.01 << 0.05 << 0.05;
    }
    void zones() {
        QFETCH(double, ra1e);
        QFETCH(double, ra2e);
        R.SA511_ra1e = ra1e;
        R.SA511_ra2e = ra2e;
        R.SA511_x = {0, 8, 15, 0, 0, 0};
        sa511::proposeZones();
        QTEST(R.SA511_r1, "r1");
        QTEST(R.SA511_r1p, "r1");
        QTEST(R.SA511_r2, "r2");
        QTEST(R.SA511_r2p, "r2");
        QCOMPARE(R.SA511_x1b, 15.0);
        QTEST(R.SA511_r1b, "r2");
        QTEST(R.SA511_r1bp, "r2");
        // The ratio uses RA1E before limiting: in the row with 80 it is 80 / 8 = 10, not 65 / 8.
        QCOMPARE(R.SA511_ro, ra1e / 8);
        // A first zone of 0 cannot give R/X: nothing is changed.
        R.SA511_x[1] = 0;
        R.SA511_r1 = 1;
        QVERIFY_THROWS_EXCEPTION(ErreurExecution, sa511::proposeZones());
        QCOMPARE(R.SA511_r1, 1.0);
    }

    void temporisations() {
        // Distinct nonzero values show which timers are cleared: the first eight go to 0 and the
        // last keeps its 13.
        R.SA511_tempo = {5, 6, 7, 8, 9, 10, 11, 12, 13};
        R.SA511_Teleaction = true;
        R.SA511_tve = 0.5f;
        reseau.ligneLongue = true;
        sa511::proposeTemporisations();
        for (size_t i = 0; i <= 7; ++i) QCOMPARE(R.SA511_tempo[i], 0);
        QCOMPARE(R.SA511_tempo[8], 13);
        QVERIFY(!R.SA511_Teleaction);
        QVERIFY(R.SA511_porteereduite);
        QCOMPARE(R.SA511_te, 0.01f);
        QCOMPARE(R.SA511_ts, 0.0f);
        // The proposal rewrites te and ts but leaves tve at the value set above.
        QCOMPARE(R.SA511_tve, 0.5f);
        // The second call shows that the reduced reach follows the line length both ways, and is
        // not merely switched on.
        reseau.ligneLongue = false;
        sa511::proposeTemporisations();
        QVERIFY(!R.SA511_porteereduite);
    }

    // Line 20 Ω, transformers 50 Ω each side, remote first zone 16 Ω, ratio
    // 2: forward limit (0.8 × 50 + 0.9 × 20) / 1.15, backward 0.8 × 50 / 1.15.
    void verifications_data() {
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("xv");
        QTest::addColumn<double>("xm");
        QTest::addColumn<double>("deltar");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<QList<bool>>("drapeaux");
        // XV sits exactly on its limit, 1.2 × 10 = 12, and equality is accepted. The next row goes
        // just under it.
        QTest::newRow("in accordance") << 10.0 << 12.0 << 2.0 << 3.0 << true
                                       << QList<bool>{false, false, false, false, false, false};
        QTest::newRow("XV just below 1.2 X2") << 10.0 << 11.99 << 2.0 << 3.0 << true
                                              << QList<bool>{true, false, false, false, false, false};
        // XV is 48 Ω primary, within the forward limit of 50.43, and only the added band takes it
        // past.
        QTest::newRow("band beyond the remote transformer")
            << 10.0 << 24.0 << 2.0 << 3.0 << true << QList<bool>{false, false, true, false, false, false};
        // XV at 52 Ω exceeds 50.43 and XM at 36 Ω exceeds 34.78. With a band of 0 the checks that
        // add it give the same verdict as those that do not.
        QTest::newRow("no band: 3 and 5 follow 2 and 4")
            << 10.0 << 26.0 << 18.0 << 0.0 << true << QList<bool>{false, true, true, true, true, false};
        QTest::newRow("negative XM, short line")
            << 10.0 << 12.0 << -3.0 << 3.0 << false << QList<bool>{false, false, false, false, false, true};
        QTest::newRow("negative XM, long line")
            << 10.0 << 12.0 << -3.0 << 3.0 << true << QList<bool>{false, false, false, false, false, false};
    }
    void verifications() {
        QFETCH(double, x2);
        QFETCH(double, xv);
        QFETCH(double, xm);
        QFETCH(double, deltar);
        QFETCH(bool, longue);
        QFETCH(QList<bool>, drapeaux);
        // Replaces the 19.32 Ω of ligne() so that the limits below come from round numbers.
        reseau.xLigne = 20;
        reseau.xTransfoDistant = 50;
        reseau.xTransfoLocal = 50;
        reseau.x1Distant = 16;
        reseau.ligneLongue = longue;
        R.SA511_x[2] = x2;
        R.SA511_xv = xv;
        R.SA511_xm = xm;
        R.SA511_deltar = deltar;
        sa511::verifieReglages();
        // Checks are numbered from 1 and flags from 0. A failure prints the check's number.
        for (int n = 1; n <= 6; ++n) QVERIFY2(diag.diagDiscordance[size_t(n - 1)] == drapeaux[n - 1], qPrintable(QString::number(n)));
        QCOMPARE(diag.diagLimite[0], 1.2 * x2 * 2);
        QCOMPARE(diag.diagLimite[1], (0.8 * 50 + 0.9 * 20) / 1.15);
        // Checks 3 and 5 share the limits of 2 and 4: the band counts on the side of the setting,
        // not of the limit.
        QCOMPARE(diag.diagLimite[2], diag.diagLimite[1]);
        QCOMPARE(diag.diagLimite[3], 0.8 * 50 / 1.15);
        QCOMPARE(diag.diagLimite[4], diag.diagLimite[3]);
        // Stored on a long line too; negative here (1.3 × 16 < 1.06 × 20).
        QCOMPARE(diag.diagLimite[5], 1.3 * 16 - 1.06 * 20);
        QVERIFY(diag.diagLimite[5] < 0);
    }

    // OK in the proposal mode: a square around the larger of the forward
    // reach (XV, or RA2E when RA1E lies beyond XV) and XM, × 1.2 primary.
    void demiLargeur_data() {
        QTest::addColumn<double>("ra1e");
        QTest::addColumn<double>("ra2e");
        QTest::addColumn<double>("xv");
        QTest::addColumn<double>("xm");
        QTest::addColumn<double>("a");
        QTest::newRow("RA1E within XV") << 10.0 << 30.0 << 20.0 << 5.0 << 48.0;
        // At equality XV is still used: 20 × 2 × 1.2 = 48. Just beyond it, the next row switches
        // to RA2E: 30 × 2 × 1.2 = 72.
        QTest::newRow("RA1E at XV") << 20.0 << 30.0 << 20.0 << 5.0 << 48.0;
        QTest::newRow("RA1E beyond XV") << 25.0 << 30.0 << 20.0 << 5.0 << 72.0;
        // XM wins over the forward reach: 40 × 2 × 1.2 = 96.
        QTest::newRow("XM larger") << 10.0 << 30.0 << 20.0 << 40.0 << 96.0;
        QTest::newRow("nothing positive") << 0.0 << 0.0 << 0.0 << -5.0 << 0.0;
    }
    void demiLargeur() {
        QFETCH(double, ra1e);
        QFETCH(double, ra2e);
        QFETCH(double, xv);
        QFETCH(double, xm);
        QFETCH(double, a);
        R.SA511_ra1e = ra1e;
        R.SA511_ra2e = ra2e;
        R.SA511_xv = xv;
        R.SA511_xm = xm;
        QVERIFY(proche(sa511::demiLargeurTrace(), a));
    }
};

QTEST_MAIN(TestCalculSA511)
#include "tst_calcul_sa511.moc"
