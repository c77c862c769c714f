// REL 100 computations on the settings variables alone: the proposal on a
// meshed line, a customer supply and a plant link, the device's ranges, the
// primary zone values and checks 57 to 62.
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_test.h"
#include "relaycalc/calcul_rel100.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
// Writes network values and settings straight into shared globals, runs one computation and reads
// the outcome back from the same globals, so the order of steps inside a test matters. Qt Test
// calls initTestCase once and init before each data row, which clears what the previous row left
// behind. Expected figures are derived again beside the call, by minimumCas for the load cases and
// by plain arithmetic for the reaches. erreurDe turns a thrown error into its number, so a table
// row can state the error it expects.
EtatReglages& R = reglages;

// The bound is inclusive and absolute, and a NaN on either side fails it because the comparison is
// then false. The tight default suits values computed in double; a figure written with few
// decimals needs a wider ecart.
bool proche(double a, double b, double ecart = 1e-9) { return std::fabs(a - b) <= ecart; }

// A customer supply whose load impedance 1000 V / (1.15 I) is 100 Ω.
void reseauClient() {
    // The meshed network is loaded first and then turned into a customer supply, so the fields
    // below must come after it. 57.5 kV and 500 A give 57500 / (1.15 × 500) = 100 Ω; with a third
    // zone of 60 Ω the resistance left is a round sqrt(100² - 60²) = 80 Ω.
    reseauMaille225(9);
    reseau.typeLiaison = 3;
    reseau.tensionSimpleMin = 57.5;
    reseau.courantTotalClient = 500;
    reseau.xPrim3 = 60;
}

// The smallest load resistance of a load case, recomputed from the load
// area as the proposal leaves it: |cos arg N| |N| 0.9 / 1.1 over N1..N6.
double minimumCas(int16_t cas, double* coefBoucle = nullptr) {
    // Leaves its own load case and freshly computed points in the network, so a caller must first
    // read whatever it still needs from there. The sector adjustment follows the transit
    // computation because it works on the points that one produces.
    reseau.casTransit = cas;
    calculTransitVerifie();
    ajusteSecteurCharge();
    double m = 1e300;
    for (size_t k = 1; k <= 6; ++k) {
        const Complexe& n = reseau.pointsNevralgiques[k];
        m = std::min(m, std::fabs(std::cos(n.argument)) * n.module * 0.9 / 1.1);
    }
    // Read straight after this case's computation, as a later call for another case may replace
    // the coefficient.
    if (coefBoucle) *coefBoucle = reseau.coefBoucle;
    return m;
}

// Takes a plain function pointer, which admits a free function or a lambda without captures. 0
// stands for a run without error, and an exception of another type passes through and fails the
// test in Qt's own way.
int erreurDe(void (*f)()) {
    try {
        f();
    } catch (const ErreurExecution& e) {
        return e.numero;
    }
    return 0;
}
}  // namespace

class TestCalculREL100 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    // Meshed line: the resistive limits from the three load cases.
    void propositionMaillee_data() {
        QTest::addColumn<bool>("pompage");
        QTest::newRow("out of step off") << false;
        QTest::newRow("out of step on") << true;
    }
    void propositionMaillee() {
        QFETCH(bool, pompage);
        reseauMaille225(9);
        // Has to be in place before the proposal, which divides the load resistance by it to get
        // the primary R of the zones.
        R.PD3A_deltarInt = rel100::facteurPompage(pompage);
        QCOMPARE(rel100::proposeReglages(), rel100::Proposition::faite);
        // Checked before the first call of minimumCas, which writes to the same field.
        QCOMPARE(reseau.casTransit, int16_t(2));
        const double rcharge = R.SA511_rcharge;
        const double rn = R.REL100_rn1_ht;

        double boucle = 0;
        const double mono = minimumCas(1, &boucle);
        // With a coefficient of exactly 1 the next check could not tell whether the proposal had
        // applied it to RN.
        QVERIFY(boucle > 1);
        QVERIFY(proche(rn, boucle * mono / reseau.coefReportMono));
        // Phase resistance takes the tighter of cases 0 and 2, while case 1 serves the earth loop
        // alone, through RN above.
        QVERIFY(proche(rcharge, std::min(minimumCas(0), minimumCas(2))));
        for (double v : {R.REL100_rn2_ht, R.REL100_rn3_ht, R.REL100_rn4_ht}) QCOMPARE(v, rn);

        // The 1.25 is spelled out instead of being read back from PD3A_deltarInt, so a wrong value
        // from facteurPompage fails here too.
        const double rc = rcharge / (pompage ? 1.25 : 1.0);
        for (double v : {R.REL100_r1_ht, R.REL100_r2_ht, R.REL100_r3_ht, R.REL100_r4_ht}) QVERIFY(proche(v, rc));
        // The secondaries on the hundredths their boxes show.
        for (double v : {R.REL100_r1, R.REL100_r4}) QVERIFY(proche(v, commeAffiche(std::clamp(rc / 2, 0.1, 150.0), 2)));
        QVERIFY(proche(R.REL100_rn2, commeAffiche(std::clamp(rn / 2, 0.1, 150.0), 2)));
        // Guide reaches 16 / 30 Ω, line 19.32 Ω, ratio 2.
        QVERIFY(proche(R.SA511_x[1], 8));
        // Secondary values are primary ones over the ratio 2: X2 is 30 / 2 = 15, X3 is 1.25 × 15 =
        // 18.75, and X4 is X3 less the line, 19.32 / 2 = 9.66.
        QVERIFY(proche(R.SA511_x[2], 15));
        QVERIFY(proche(R.SA511_x[3], 18.75));
        QVERIFY(proche(R.SA511_x[4], 18.75 - 9.66));
        QVERIFY(proche(R.REL100_kn3, 0.7));
        // One and a half times X3, 1.5 × 18.75. The resistance below it is a primary value and so
        // starts from the primary X3, 37.5 Ω, with a ceiling of 300 Ω.
        QVERIFY(proche(R.REL100_xph, 28.125));
        QVERIFY(proche(R.REL100_rph_ht, std::min(0.31 * 37.5 + 1.75 * rc, 300.0)));
        QCOMPARE(R.REL100_io3, 20.0);
    }

    // The reaches of the worked example, and their range 0.1 .. 150.
    void reactances_data() {
        QTest::addColumn<double>("rapport");
        QTest::addColumn<double>("xPrim1");
        QTest::addColumn<double>("xPrim2");
        QTest::addColumn<double>("xLigne");
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<double>("xph");
        // X3 is 1.25 × 24 = 30, X4 is 30 - 20 = 10 and the selector reach is 1.5 × 30 = 45. In the
        // next row X3 is 15, so X4 would be 15 - 20 = -5 and is raised to the lower end, 0.1.
        QTest::newRow("worked example") << 1.0 << 16.0 << 24.0 << 20.0 << QList<double>{16, 24, 30, 10} << 45.0;
        QTest::newRow("X4 below the line: 0.1") << 1.0 << 16.0 << 12.0 << 20.0 << QList<double>{16, 12, 15, 0.1}
                                                 << 22.5;
        // Limits apply to each result, not to the values it is derived from. At ratio 0.5, X2 is
        // 240 and X3 is 300 before limiting, so X4 is 260 and the selector 450, held at 150 and
        // 300. Starting from an X3 already held at 150 they would come out as 110 and 225.
        QTest::newRow("held at 150, selector at 300")
            << 0.5 << 100.0 << 120.0 << 20.0 << QList<double>{150, 150, 150, 150} << 300.0;
    }
    void reactances() {
        QFETCH(double, rapport);
        QFETCH(double, xPrim1);
        QFETCH(double, xPrim2);
        QFETCH(double, xLigne);
        QFETCH(QList<double>, x);
        QFETCH(double, xph);
        reseauClient();
        reseau.rapportImpedance = rapport;
        reseau.xPrim1 = xPrim1;
        reseau.xPrim2 = xPrim2;
        reseau.xLigne = xLigne;
        R.PD3A_deltarInt = 1;
        rel100::proposeReglages();
        for (size_t i = 1; i <= 4; ++i)
            QVERIFY2(proche(R.SA511_x[i], x[qsizetype(i - 1)]), qPrintable(QString::number(R.SA511_x[i])));
        QVERIFY(proche(R.REL100_xph, xph));
    }

    // Customer supply: R from the customer's load, RN kept.
    void propositionClient_data() {
        QTest::addColumn<bool>("pompage");
        QTest::addColumn<double>("xPrim3");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<double>("rcharge");
        QTest::newRow("off: sqrt(100² - 60²)") << false << 60.0 << int(rel100::Proposition::faite) << 80.0;
        // Out of step widens the third zone by 1.25 before the root: 1.25 × 60 = 75, leaving 10000
        // - 5625 = 4375. With 90 the widened zone is 112.5 Ω, beyond the 100 Ω load; the
        // difference is then -2656.25, its magnitude goes under the root, and the result says
        // incompatible although the resistance is still stored.
        QTest::newRow("on: sqrt(100² - 75²)") << true << 60.0 << int(rel100::Proposition::faite)
                                              << std::sqrt(4375.0);
        QTest::newRow("third zone beyond the load") << true << 90.0 << int(rel100::Proposition::incompatible)
                                                    << std::sqrt(2656.25);
    }
    void propositionClient() {
        QFETCH(bool, pompage);
        QFETCH(double, xPrim3);
        QFETCH(int, resultat);
        QFETCH(double, rcharge);
        reseauClient();
        reseau.xPrim3 = xPrim3;
        R.PD3A_deltarInt = rel100::facteurPompage(pompage);
        // On a customer supply RN is an input, not a result. 30 Ω primary gives 15 Ω secondary,
        // 500 Ω gives 250 and is held at 150, and the third zone, which this test leaves unset,
        // ends at the lower limit 0.1.
        R.REL100_rn1_ht = 30;
        R.REL100_rn2_ht = 500;
        QCOMPARE(int(rel100::proposeReglages()), resultat);
        QVERIFY(proche(R.SA511_rcharge, rcharge));
        QVERIFY(proche(R.REL100_r2_ht, rcharge / R.PD3A_deltarInt));
        // No clamp is needed in the expected value: the three rows give about 40, 26.46 and 20.62
        // Ω, well inside 0.1 to 150.
        QVERIFY(proche(R.REL100_r2, commeAffiche(rcharge / R.PD3A_deltarInt / 2, 2)));
        QCOMPARE(R.REL100_rn1_ht, 30.0);
        QVERIFY(proche(R.REL100_rn1, 15));
        QCOMPARE(R.REL100_rn2, 150.0);
        QCOMPARE(R.REL100_rn3, 0.1);
    }

    // A plant link is not studied, and a proposal that fails stores nothing.
    void sansProposition_data() {
        QTest::addColumn<int>("liaison");
        QTest::addColumn<double>("courantClient");
        QTest::addColumn<double>("rapport");
        QTest::addColumn<double>("transitTri");
        QTest::addColumn<int>("erreur");
        QTest::newRow("plant link") << 1 << 500.0 << 2.0 << 1500.0 << 0;
        QTest::newRow("substation to plant") << 2 << 500.0 << 2.0 << 1500.0 << 0;
        QTest::newRow("customer current 0") << 3 << 0.0 << 2.0 << 1500.0 << int(errDivisionParZero);
        QTest::newRow("ratio 0") << 0 << 500.0 << 0.0 << 1500.0 << int(errDivisionParZero);
        // The first load case has no load area; the later ones would.
        QTest::newRow("load area of case 0 fails") << 0 << 500.0 << 2.0 << 1e6 << int(errIndice);
    }
    void sansProposition() {
        QFETCH(int, liaison);
        QFETCH(double, courantClient);
        QFETCH(double, rapport);
        QFETCH(double, transitTri);
        QFETCH(int, erreur);
        reseauClient();
        reseau.transitTri = transitTri;
        reseau.typeLiaison = int16_t(liaison);
        reseau.courantTotalClient = courantClient;
        reseau.rapportImpedance = rapport;
        R.PD3A_deltarInt = 1;
        // Marker values, unlike what a proposal would give, so that a partial store shows up. The
        // copy of the whole structure is taken after them and before the call.
        R.REL100_r1 = 7;
        R.SA511_x[1] = 3;
        R.REL100_io3 = 12;
        const EtatReglages avant = R;
        const int numero = erreurDe([] {
            if (rel100::proposeReglages() != rel100::Proposition::nonEtudiee) leveErreur(0);
        });
        QCOMPARE(numero, erreur);
        QCOMPARE(R.REL100_r1, avant.REL100_r1);
        QCOMPARE(R.SA511_x[1], avant.SA511_x[1]);
        QCOMPARE(R.REL100_io3, avant.REL100_io3);
        QCOMPARE(R.SA511_rcharge, avant.SA511_rcharge);
    }

    void zones() {
        reseau.rapportImpedance = 2;
        R.REL100_r1 = 10.25;
        R.REL100_rn1 = 12;
        R.REL100_r4 = 3;
        R.REL100_rn4 = 4.5;
        R.SA511_x[1] = 8;
        rel100::calculeZones();
        QCOMPARE(R.REL100_r1_ht, 20.5);
        QCOMPARE(R.REL100_rn1_ht, 24.0);
        QCOMPARE(R.REL100_r4_ht, 6.0);
        QCOMPARE(R.REL100_rn4_ht, 9.0);
        // 12 / 8, the earth resistance over the reactance of zone 1; the phase value would give
        // 10.25 / 8 = 1.28.
        QCOMPARE(R.SA511_ro, 1.5);
        // X1 = 0 (no value yet): the primary values are stored, the ratio
        // keeps its value, and nothing fails.
        R.SA511_x[1] = 0;
        // A new input for the second call, so that the 10 Ω read back proves the primary values
        // were stored again despite X1 = 0.
        R.REL100_r2 = 5;
        QCOMPARE(erreurDe(rel100::calculeZones), 0);
        QCOMPARE(R.REL100_r2_ht, 10.0);
        QCOMPARE(R.SA511_ro, 1.5);
    }

    // Checks 57 to 62 on the edges of each rule.
    void verification_data() {
        QTest::addColumn<double>("rapport");
        QTest::addColumn<QList<double>>("x");  // X2, X3, X4 secondary
        QTest::addColumn<double>("xTransfoDistant");
        QTest::addColumn<double>("xTransfoLocal");
        QTest::addColumn<double>("x1Distant");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<QList<bool>>("drapeaux");  // 57..62
        QTest::addColumn<QList<double>>("limites");
        // The out-of-step option, which 59 and 61 guard.
        QTest::addColumn<bool>("pompage");
        // With the line at 20 Ω, the limit of 58 and 59 is (0.8 × remote transformer + 0.9 × 20) /
        // 1.15. This is the case without a remote transformer, 15.65 Ω.
        const double l58 = 18 / 1.15;
        QTest::newRow("57: X3 equal to 1.2 X2")
            << 1.0 << QList<double>{10, 12, 0} << 100.0 << 100.0 << 0.0 << true
            << QList<bool>{false, false, false, false, false, false}
            << QList<double>{12, (80 + 18) / 1.15, (80 + 18) / 1.15, 80 / 1.15, 80 / 1.15, -21.2} << true;
        QTest::newRow("57: X3 just below") << 2.0 << QList<double>{10, 11.99, 0} << 100.0 << 100.0 << 0.0 << true
                                           << QList<bool>{true, false, false, false, false, false}
                                           << QList<double>{24, (80 + 18) / 1.15, (80 + 18) / 1.15, 80 / 1.15,
                                                            80 / 1.15, -21.2} << true;
        // X3 at 14 Ω stays under the 15.65 Ω stored for both checks, so 58 holds; 59 asks a
        // further margin of the same X3 and is raised, although its stored limit is the same
        // number.
        QTest::newRow("59 but not 58") << 1.0 << QList<double>{1, 14, 0} << 0.0 << 100.0 << 0.0 << true
                                       << QList<bool>{false, false, true, false, false, false}
                                       << QList<double>{1.2, l58, l58, 80 / 1.15, 80 / 1.15, -21.2} << true;
        // The local transformer gives 0.8 × 10 / 1.15 = 6.96 Ω, which X4 at 17 passes, so 60 is
        // raised whatever the option. 59 and 61 stay down with the option off, yet their limits
        // are still stored.
        QTest::newRow("59 and 61, out of step off")
            << 1.0 << QList<double>{1, 14, 17} << 0.0 << 10.0 << 0.0 << true
            << QList<bool>{false, false, false, true, false, false}
            << QList<double>{1.2, l58, l58, 8 / 1.15, 8 / 1.15, -21.2} << false;
        // The limit of 62 is 1.3 × 30 - 1.06 × 20 = 17.8 Ω, and X4 at 17 falls short of it. The
        // following row keeps that limit but marks the line long, which silences the check.
        QTest::newRow("60 and 61, 62 on a short line")
            << 1.0 << QList<double>{1, 14, 17} << 100.0 << 10.0 << 30.0 << false
            << QList<bool>{false, false, false, true, true, true}
            << QList<double>{1.2, (80 + 18) / 1.15, (80 + 18) / 1.15, 8 / 1.15, 8 / 1.15, 17.8} << true;
        QTest::newRow("62 never on a long line")
            << 1.0 << QList<double>{1, 14, 17} << 100.0 << 100.0 << 30.0 << true
            << QList<bool>{false, false, false, false, false, false}
            << QList<double>{1.2, (80 + 18) / 1.15, (80 + 18) / 1.15, 80 / 1.15, 80 / 1.15, 17.8} << true;
    }
    void verification() {
        QFETCH(double, rapport);
        QFETCH(QList<double>, x);
        QFETCH(double, xTransfoDistant);
        QFETCH(double, xTransfoLocal);
        QFETCH(double, x1Distant);
        QFETCH(bool, longue);
        QFETCH(QList<bool>, drapeaux);
        QFETCH(QList<double>, limites);
        QFETCH(bool, pompage);
        R.PD3A_Pompage = pompage;
        EtatReseau& n = reseau;
        n.rapportImpedance = rapport;
        n.xLigne = 20;
        // These network fields are floats. The table's values are whole numbers that a float holds
        // exactly, so the 1e-9 tolerance on the limits still stands.
        n.xTransfoDistant = float(xTransfoDistant);
        n.xTransfoLocal = float(xTransfoLocal);
        n.x1Distant = float(x1Distant);
        n.ligneLongue = longue;
        R.SA511_x[2] = x[0];
        R.SA511_x[3] = x[1];
        R.SA511_x[4] = x[2];
        rel100::verifieReglages();
        for (int i = 0; i < 6; ++i) {
            // Check n sits at index n - 1 of the diagnostic arrays, so 57 to 62 occupy indices 56
            // to 61.
            QVERIFY2(diag.diagDiscordance[size_t(56 + i)] == drapeaux[i], qPrintable(QString::number(57 + i)));
            QVERIFY2(proche(diag.diagLimite[size_t(56 + i)], limites[i], 1e-9),
                     qPrintable(QString("%1: %2").arg(57 + i).arg(diag.diagLimite[size_t(56 + i)])));
        }
    }
};

// Supplies main for a standalone test program. The moc include must follow because the Q_OBJECT
// class is declared in this source and not in a header.
QTEST_MAIN(TestCalculREL100)
#include "tst_calcul_rel100.moc"
