// REZ1 computations on the settings variables alone: the switch conversion
// (grids, limits, the +1 of zones 1 and E, fixed codes), the proposal by link
// kind, the step proposals and the setting-guide checks.
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "relaycalc/calcul_rez1.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QTest>
#include <cmath>

namespace {
// Runs the REZ1 computations from a known setting and compares codes, set values and messages with
// figures worked out by hand. Before each data row init clears the shared state, sets the ratio to
// 2 and loads the desired values of desiresSimples; a test then alters what it studies. Data flows
// from desired values through calculeCommutateurs to codes and set values, and from those to
// verifieReglages, which fills the diagnostics, so conversion has to precede the checks.
// Comparisons default to half a hundredth, for expected figures given to two decimals.
bool proche(double a, double b, double e = 5e-3) { return std::fabs(a - b) < e; }

// Every zone at 10 Ω, 5 Ω, kn 0.8 with a = 20, zones 1 to 3 forward and E
// backward, Xp 50, Rp 10: a setting the conversion takes.
void desiresSimples() {
    EtatReglages& r = reglages;
    for (int k = 0; k < 4; ++k) {
        // A Zone holds references into the settings, which is why a const local can be assigned
        // through and why results can later be read from the same object. Index 3 is zone E.
        const rez1::Zone z = rez1::zone(k);
        z.xDes = 10;
        z.rDes = 5;
        z.knDes = 0.8f;
        z.a = 20;
        z.aval = k < 3;
    }
    r.REZ1_x_apdes = 50;
    r.REZ1_r_apdes = 10;
}
}  // namespace

class TestCalculREZ1 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        // The cleanup comes first, as it would otherwise wipe the ratio, the earth factor and the
        // desired values set below.
        nettoyageTest();
        reseau.rapportImpedance = 2;
        reseau.koLigne = 0.7;
        desiresSimples();
    }

    void reactance_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("a");
        QTest::addColumn<double>("x");
        QTest::addColumn<QList<int>>("interrupteurs");  // code, p256, p16, p1
        QTest::addColumn<double>("regle");
        // Reach and code are tied by X = 250 × a / (20 + code). For 10 Ω at a = 1 this gives 250 /
        // 10 - 20 = 5; zone 1 takes one more, 6, and so sets 250 / 26 = 9.62 Ω, just under what
        // was asked. Zone 2 keeps 5 and lands on 10 Ω exactly.
        QTest::newRow("zone 1, 10 ohms: one above the grid") << 0 << 1 << 10.0 << QList<int>{6, 0, 0, 6} << 250.0 / 26;
        QTest::newRow("zone 2, 10 ohms: on the grid") << 1 << 1 << 10.0 << QList<int>{5, 0, 0, 5} << 10.0;
        // 0.2 Ω would need 250 / 0.2 - 20 = 1230, more than the ten bits of the switches, so the
        // code stops at 1023 and the reach at 250 / 1043 = 0.24 Ω.
        QTest::newRow("zone 1, 0.2 ohm: switches held") << 0 << 1 << 0.2 << QList<int>{1023, 3, 15, 15}
                                                        << 250.0 / 1043;
        QTest::newRow("zone 3, 0.4 ohm, a=20") << 2 << 20 << 0.4 << QList<int>{1023, 3, 15, 15} << 5000.0 / 1043;
        // 5000 / 5 - 20 = 980, plus 1 for zone E. The switches split it as 981 = 3 × 256 + 13 × 16
        // + 5.
        QTest::newRow("zone E, 5 ohms, a=20: code split") << 3 << 20 << 5.0 << QList<int>{981, 3, 13, 5}
                                                         << 5000.0 / 1001;
        QTest::newRow("zone 2 at 12.5 a: code 0") << 1 << 1 << 12.5 << QList<int>{0, 0, 0, 0} << 12.5;
        QTest::newRow("zone 1 at 12.5 a: code 1") << 0 << 1 << 12.5 << QList<int>{1, 0, 0, 1} << 250.0 / 21;
        // 5000 / 300 - 20 is below zero and stays so after the extra step, so the code is held at
        // 0. At exactly 12.5 × a the code before the extra step is 0, and zone 1 ends on 1.
        QTest::newRow("zone E above 12.5 a: code 0") << 3 << 20 << 300.0 << QList<int>{0, 0, 0, 0} << 250.0;
        // A desired reach of 0 would divide by zero, so 1 Ω takes its place: 250 / 1 - 20 = 230 =
        // 14 × 16 + 6.
        QTest::newRow("zone 3, 0 becomes 1") << 2 << 1 << 0.0 << QList<int>{230, 0, 14, 6} << 1.0;
    }
    void reactance() {
        QFETCH(int, zone);
        QFETCH(int, a);
        QFETCH(double, x);
        QFETCH(QList<int>, interrupteurs);
        QFETCH(double, regle);
        const rez1::Zone z = rez1::zone(zone);
        z.a = int16_t(a);
        z.xDes = x;
        rez1::calculeCommutateurs(false);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QList<int>{z.nX, z.p256, z.p16, z.p1}), interrupteurs);
        QVERIFY2(proche(z.xReg, regle, 1e-9), qPrintable(QString::number(z.xReg)));
        // The primary value is the set value as shown, two decimals, times
        // the ratio.
        QVERIFY(proche(z.xRegHt, 2 * std::round(regle * 100) / 100, 1e-9));
        // The replacement is written back to the desired value itself, not just used in the
        // conversion.
        if (x == 0) QCOMPARE(z.xDes, 1.0);
    }

    // A box's range ends on values it sets: the top of each zone's range
    // sets the zone's largest step, and zones 1 and E, which set the step
    // below the desired reach, reach theirs (250 × a / 21) from the reach as
    // the window writes it (hundredths), or the hundredth above where that
    // text lies under it, not from 12.5 × a.
    void plusGrandePortee_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("a");
        QTest::addColumn<double>("haut");
        QTest::addColumn<double>("regle");
        QTest::newRow("zone 1, a=20") << 0 << 20 << 238.10 << 5000.0 / 21;
        // 250 / 21 is 11.905, which shows as 11.90. From that text the code is 250 / 11.90 - 20 =
        // 1.008, cut to 1 and raised to 2, one step too low. From 11.91 it is 0.991, cut to 0 and
        // raised to 1, the largest reach. With a = 20 the text 238.10 already lies above 238.095.
        QTest::newRow("zone 1, a=1") << 0 << 1 << 11.91 << 250.0 / 21;
        QTest::newRow("zone E, a=20") << 3 << 20 << 238.10 << 5000.0 / 21;
        QTest::newRow("zone 2, a=20") << 1 << 20 << 250.0 << 250.0;
        QTest::newRow("zone 3, a=1") << 2 << 1 << 12.5 << 12.5;
    }
    void plusGrandePortee() {
        QFETCH(int, zone);
        QFETCH(int, a);
        QFETCH(double, haut);
        QFETCH(double, regle);
        QCOMPARE(rez1::reactanceMaxiPortee(int16_t(a), zone), haut);
        QCOMPARE(rez1::porteeMaxiZone(int16_t(a), zone), regle);
        const rez1::Zone z = rez1::zone(zone);
        z.a = int16_t(a);
        z.xDes = haut;
        rez1::calculeCommutateurs(false);
        QVERIFY2(proche(z.xReg, regle, 1e-9), qPrintable(QString::number(z.xReg)));
        // A hundredth below, zones 1 and E set the step below.
        z.xDes = haut - 0.01;
        rez1::calculeCommutateurs(false);
        // Zones 2 and 3 do not move: 249.99 Ω gives 0.0008 before cutting, still code 0. The
        // comparison with plusUn checks both behaviours in one line.
        QCOMPARE(z.xReg < regle - 1e-6, z.plusUn);
    }

    void resistanceEtFacteurDeTerre_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<QList<int>>("codes");  // code, b16, b1
        QTest::addColumn<double>("rRegle");
        QTest::addColumn<float>("kn");
        QTest::addColumn<int>("c");
        QTest::addColumn<float>("d");
        QTest::addColumn<float>("knRegle");
        // The resistance code is twice the ohms, cut down: 6.52 becomes 6, set 3.0 Ω. The earth
        // factor is rounded to the nearest tenth instead, 8.4 giving 8 steps and a set value of
        // 0.8.
        QTest::newRow("3.26 ohms, kn 0.84") << 3.26 << QList<int>{6, 0, 6} << 3.0 << 0.84f << 8 << 0.0f << 0.8f;
        QTest::newRow("200 ohms held, kn 1.58 at most 1.5 without the offset")
            << 200.0 << QList<int>{255, 15, 15} << 127.5 << 1.58f << 15 << 0.0f << 1.5f;
        // The 1.6 offset comes in from a desired 1.6 on. Just under it the 15 steps of a tenth are
        // the most there is, so 1.55 and even 1.58 come down to 1.5 where 1.6 would be nearer.
        QTest::newRow("kn 1.55 below the offset, at most 1.5") << 1.0 << QList<int>{2, 0, 2} << 1.0 << 1.55f << 15
                                                               << 0.0f << 1.5f;
        QTest::newRow("kn 1.549 stays below the offset") << 1.0 << QList<int>{2, 0, 2} << 1.0 << 1.549f << 15 << 0.0f
                                                         << 1.5f;
        QTest::newRow("40.7 ohms, kn 1.6") << 40.7 << QList<int>{81, 5, 1} << 40.5 << 1.6f << 0 << 1.6f << 1.6f;
        // Above the offset the steps count from 1.6: (2.47 - 1.6) × 10 = 8.7, rounded to 9, sets
        // 2.5. A factor of 4 would need 24 steps, is held at 15 and sets 1.6 + 1.5 = 3.1.
        QTest::newRow("0 ohm, kn 2.47") << 0.0 << QList<int>{0, 0, 0} << 0.0 << 2.47f << 9 << 1.6f << 2.5f;
        QTest::newRow("kn 4 held") << 1.0 << QList<int>{2, 0, 2} << 1.0 << 4.0f << 15 << 1.6f << 3.1f;
        QTest::newRow("negative kn") << 1.0 << QList<int>{2, 0, 2} << 1.0 << -0.5f << -5 << 0.0f << -0.5f;
    }
    void resistanceEtFacteurDeTerre() {
        QFETCH(double, r);
        QFETCH(QList<int>, codes);
        QFETCH(double, rRegle);
        QFETCH(float, kn);
        QFETCH(int, c);
        QFETCH(float, d);
        QFETCH(float, knRegle);
        // The four zones share one expectation because the extra step of zones 1 and E concerns
        // the reactance alone.
        for (int k = 0; k < 4; ++k) {
            const rez1::Zone z = rez1::zone(k);
            z.rDes = r;
            z.knDes = kn;
        }
        rez1::calculeCommutateurs(false);
        for (int k = 0; k < 4; ++k) {
            const rez1::Zone z = rez1::zone(k);
            QCOMPARE((QList<int>{z.nR, z.b16, z.b1}), codes);
            QCOMPARE(z.rReg, rRegle);
            QCOMPARE(z.rRegHt, 2 * rRegle);
            QCOMPARE(z.knCalcul, double(kn));
            QCOMPARE(int(z.c), c);
            QCOMPARE(z.d, d);
            QVERIFY2(proche(z.knReg, knRegle, 1e-6), qPrintable(QString::number(z.knReg)));
        }
    }

    void antipompage_data() {
        QTest::addColumn<double>("xp");
        QTest::addColumn<double>("rp");
        QTest::addColumn<double>("rapport");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("xRegle");
        QTest::addColumn<int>("xRegleHt");
        QTest::addColumn<QList<int>>("codes");  // code, b16, b1
        QTest::addColumn<double>("rRegle");
        // Out-of-step reaches are 20 × a + 10 and are rounded up: (75 - 10) / 20 = 3.25 gives 4,
        // hence 90 Ω. The resistance is cut down as in the zones, 5.3 Ω giving code 10 and 5.0 Ω.
        QTest::newRow("75 up to 90") << 75.0 << 5.3 << 2.0 << 4 << 90 << 180 << QList<int>{10, 0, 10} << 5.0;
        QTest::newRow("400 held at 310") << 400.0 << 300.0 << 1.0 << 15 << 310 << 310 << QList<int>{255, 15, 15}
                                         << 127.5;
        QTest::newRow("0 gives 10") << 0.0 << 0.0 << 1.0 << 0 << 10 << 10 << QList<int>{0, 0, 0} << 0.0;
        // A small excess is tolerated before the next step is taken: 30.05 is (30.05 - 10) / 20 =
        // 1.0025 steps and stays at 1, whereas 30.2 gives 1.01 and goes up to 2.
        QTest::newRow("30.05 keeps 30") << 30.05 << 8.4 << 2.5 << 1 << 30 << 75 << QList<int>{16, 1, 0} << 8.0;
        QTest::newRow("30.2 takes 50") << 30.2 << 1.0 << 1.0 << 2 << 50 << 50 << QList<int>{2, 0, 2} << 1.0;
        // The primary reach is stored as an integer, and a half goes to the even neighbour: 22.5
        // becomes 22 here, 67.5 becomes 68 in the next row. Ordinary half-up rounding would give
        // 23.
        QTest::newRow("primary 22.5 to even") << 10.0 << 1.0 << 2.25 << 0 << 10 << 22 << QList<int>{2, 0, 2} << 1.0;
        QTest::newRow("primary 67.5 to even") << 30.0 << 1.0 << 2.25 << 1 << 30 << 68 << QList<int>{2, 0, 2} << 1.0;
    }
    void antipompage() {
        QFETCH(double, xp);
        QFETCH(double, rp);
        QFETCH(double, rapport);
        QFETCH(int, a);
        QFETCH(int, xRegle);
        QFETCH(int, xRegleHt);
        QFETCH(QList<int>, codes);
        QFETCH(double, rRegle);
        const EtatReglages& r = reglages;
        reseau.rapportImpedance = rapport;
        reglages.REZ1_x_apdes = xp;
        reglages.REZ1_r_apdes = rp;
        rez1::calculeCommutateurs(false);
        QCOMPARE(int(r.REZ1_a_ap), a);
        QCOMPARE(int(r.REZ1_X_apreg), xRegle);
        QCOMPARE(int(r.REZ1_X_apreg_ht), xRegleHt);
        QCOMPARE((QList<int>{r.REZ1_nR_ap, r.REZ1_b16_ap, r.REZ1_b1_ap}), codes);
        QCOMPARE(r.REZ1_R_apreg, rRegle);
        // Unlike the primary reactance, the primary resistance keeps its fraction.
        QCOMPARE(r.REZ1_R_apreg_ht, rRegle * rapport);
    }

    // With fixed codes the stored codes are only split and limited, zones 1
    // and E take no +1, and the working earth factor is the line's.
    void codesFixes() {
        EtatReglages& r = reglages;
        // The inputs mix codes in range with 2000 and 600, which exceed the 1023 and 255 the
        // switches can show. An X1 of 42 at a = 1 must give 250 / 62; an extra step would give 250
        // / 63.
        r.REZ1_nX_1 = 42;
        r.REZ1_nX_E = 2000;
        r.REZ1_nR_2 = 27;
        r.REZ1_nR_ap = 600;
        r.REZ1_a_ap = 4;
        r.PXLC_a1 = 1;
        rez1::calculeCommutateurs(true);
        QCOMPARE(r.REZ1_nX_1, int16_t(42));
        QVERIFY(proche(r.PDS_X1_bt, 250.0 / 62, 1e-9));
        QCOMPARE(r.REZ1_nX_E, int16_t(1023));
        QCOMPARE(r.REZ1_nR_2, int16_t(27));
        QCOMPARE(r.REL100_r2, 13.5);
        QCOMPARE(r.REZ1_nR_ap, 255);
        QCOMPARE(r.REZ1_X_apreg, 90);
        // The desired factor is 0.8, so reading 0.7 here shows that the line's factor was taken in
        // its place.
        QCOMPARE(r.REL100_kn1, 0.7);
        QCOMPARE(r.REZ1_kn_1reg, 0.7f);
        // The desired values are not read.
        QCOMPARE(r.REZ1_x_1des, 10.0);
    }

    // A code beyond 16 bits fails the conversion; nothing of it is kept.
    void echecSansEffet_data() {
        QTest::addColumn<int>("champ");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<int>("erreur");
        // 250 / 0.001 is about 250000, far past the 32767 of a signed 16-bit code. The other rows
        // pass it too: 5000 / 0.1 - 20 = 49980, 2 × 20000 = 40000, (5000 - 1.6) × 10 = 49984. A
        // code merely beyond the switches, such as 1230, is held and not refused.
        QTest::newRow("X1 of 0.001 ohm") << 0 << 0.001 << 6;
        QTest::newRow("X3 of 0.1 ohm with a=20") << 1 << 0.1 << 6;
        QTest::newRow("R2 of 20000 ohms") << 2 << 20000.0 << 6;
        QTest::newRow("kn of 5000") << 3 << 5000.0 << 6;
        QTest::newRow("Rp of 2e9 ohms") << 4 << 2e9 << 6;
    }
    void echecSansEffet() {
        QFETCH(int, champ);
        QFETCH(double, valeur);
        QFETCH(int, erreur);
        // A first, valid conversion gives the results real values, so that one kept after the
        // failure can be told from one reset to zero.
        rez1::calculeCommutateurs(false);
        EtatReglages& r = reglages;
        switch (champ) {
        case 0: r.REZ1_x_1des = valeur; break;
        case 1: r.REZ1_x_3des = valeur; break;
        case 2: r.REZ1_r_2des = valeur; break;
        case 3: r.REZ1_kn_edes = float(valeur); break;
        default: r.REZ1_r_apdes = valeur; break;
        }
        // Copied after the bad value is in place, just before the failing call. The comparisons
        // span several kinds of result, which would reveal a conversion that stored some before
        // reaching the bad field.
        const EtatReglages avant = r;
        int obtenu = 0;
        try {
            rez1::calculeCommutateurs(false);
        } catch (const ErreurExecution& e) {
            obtenu = e.numero;
        }
        QCOMPARE(obtenu, erreur);
        QCOMPARE(r.PDS_X1_bt, avant.PDS_X1_bt);
        QCOMPARE(r.REZ1_nX_1, avant.REZ1_nX_1);
        QCOMPARE(r.REL100_r2, avant.REL100_r2);
        QCOMPARE(r.REZ1_kn_Ereg, avant.REZ1_kn_Ereg);
        QCOMPARE(r.REZ1_R_apreg, avant.REZ1_R_apreg);
        QCOMPARE(r.REZ1_X_apreg, avant.REZ1_X_apreg);
    }

    void angleArrondi_data() {
        QTest::addColumn<double>("degres");
        QTest::addColumn<double>("angle");
        // Angles go to the nearest multiple of 5 and are then held between 45 and 85: 77.5 / 5 =
        // 15.5 gives 16, so 80, while 42 rounds to 40 and is raised to 45, and 87.6 rounds to 90
        // and is lowered to 85.
        QTest::newRow("77.5") << 77.5 << 80.0;
        QTest::newRow("72.4") << 72.4 << 70.0;
        QTest::newRow("42 held") << 42.0 << 45.0;
        QTest::newRow("87.6 held") << 87.6 << 85.0;
    }
    void angleArrondi() {
        QFETCH(double, degres);
        QFETCH(double, angle);
        QCOMPARE(rez1::angleArrondi(degres), angle);
    }

    // Meshed line: the three load cases, each point's distance to the line
    // at θ; the load case the caller had comes back.
    void propositionMaillee() {
        reseauMaille225(10);
        reseau.argZoLigne = degVersRad(72.4);
        reseau.casTransit = 2;
        // True means that the data raised no incompatibility, not that a limit was stored; an
        // unstudied link kind returns true as well.
        QVERIFY(rez1::proposeLimitesCharge());
        const EtatReglages& r = reglages;
        QCOMPARE(r.PD3A_teta, 75.0f);
        QCOMPARE(r.REZ1_argZo, int16_t(70));
        QCOMPARE(reseau.casTransit, int16_t(2));
        for (int i = 1; i <= 6; ++i) {
            QVERIFY(r.rTransitTri[size_t(i)] > 0);
            QVERIFY(r.rTransitMono[size_t(i)] > 0);
            // The phase limit has to respect both the three-phase and the maximal transit points,
            // while the single-phase case gives a limit of its own.
            QVERIFY(r.REZ1_rChargeMin_ht <= r.rTransitTri[size_t(i)]);
            QVERIFY(r.REZ1_rChargeMin_ht <= r.rTransitMaxi[size_t(i)]);
            QVERIFY(r.REZ1_rChargeMono_ht <= r.rTransitMono[size_t(i)]);
        }
        // The last case computed is the maximal transit: its N1 gives entry 1.
        const Complexe& n1 = reseau.pointsNevralgiques[1];
        // The distance is measured parallel to the resistance axis. A point at angle φ lies |N|
        // cos φ - |N| sin φ / tan θ from a line through the origin at θ, which is |N| sin(θ - φ) /
        // sin θ; the factor 0.9 / 1.1 is the margin.
        QVERIFY(proche(r.rTransitMaxi[1],
                       std::fabs(std::sin(degVersRad(75) - n1.argument) / std::sin(degVersRad(75))) * n1.module * 0.9 /
                           1.1));
        QCOMPARE(r.REZ1_rChargeMono, r.REZ1_rChargeMono_ht / 2);
        QVERIFY(proche(r.REZ1_X_apBase_ht, 1.1 / 0.9 * 50));
    }

    // A failure ends the proposal with its error and gives the load case
    // back: a load area without a solution (error 9, never passed over by
    // the next case's computation), and the REZ1 sector adjustment, which
    // takes the plain root, on a load circle that does not reach the 30°
    // ray (error 5).
    void propositionMailleeImpossible_data() {
        QTest::addColumn<double>("courant");
        QTest::addColumn<int>("erreur");
        QTest::newRow("load area without a solution") << 2500.0 << 9;
        QTest::newRow("sector beyond the load circle") << 1650.0 << 5;
    }
    void propositionMailleeImpossible() {
        QFETCH(double, courant);
        QFETCH(int, erreur);
        reseauMaille225(10);
        // A 100 Ω line at 75°, split into 96.6 Ω of reactance and 25.9 Ω of resistance.
        reseau.zLigne = 100;
        reseau.xLigne = 96.6;
        reseau.rLigne = 25.9;
        // The failing current goes to the three-phase transit alone. The two other cases keep a
        // moderate 1000 A, so an error skipped in the first case would be hidden by their results.
        reseau.transitTri = courant;
        reseau.transitMono = reseau.transitMax = 1000;
        // Neither the case that fails first nor the last one a full run computes, so finding 1
        // afterwards shows that the caller's case was put back.
        reseau.casTransit = 1;
        reglages.REZ1_rChargeMin_ht = 12;
        int obtenu = 0;
        try {
            rez1::proposeLimitesCharge();
        } catch (const ErreurExecution& e) {
            obtenu = e.numero;
        }
        QCOMPARE(obtenu, erreur);
        QCOMPARE(reseau.casTransit, int16_t(1));
        QCOMPARE(reglages.REZ1_rChargeMin_ht, 12.0);
    }

    // Plant link: the points as they stand, the distance to the line at φ.
    void propositionCentrale() {
        reseauMaille225(10);
        reseau.typeLiaison = 1;
        auto& N = reseau.pointsNevralgiques;
        // Entry 0 pads the tables to match the points' numbering from 1. Points 4 and 6 have
        // modulus 0 and do not count: were they included, their distance of 0 would become the
        // limit.
        const double modules[] = {0, 100, 80, 120, 0, 90, 0, 60, 110};
        const double angles[] = {0, 30, -30, 20, 0, 200, 0, 10, -10};
        for (int i = 1; i <= 8; ++i) cplxPolaire(N[size_t(i)], modules[i], degVersRad(angles[i]));
        // A copy and not a reference, as it must still hold the original moduli after the call.
        const auto points = N;
        QVERIFY(rez1::proposeLimitesCharge());
        const EtatReglages& r = reglages;
        const auto rd = [](int i) {
            const Complexe& p = reseau.pointsNevralgiques[size_t(i)];
            return std::fabs(std::sin(degVersRad(75) - p.argument) / std::sin(degVersRad(75))) * p.module * 0.9 / 1.1;
        };
        double mini = rd(1);
        for (int i : {2, 3, 5, 7, 8}) {
            QVERIFY(proche(r.rTransitMaxi[size_t(i)], rd(i)));
            mini = std::min(mini, rd(i));
        }
        QVERIFY(proche(r.REZ1_rChargeMin_ht, mini));
        // A plant link has no separate single-phase study, so one limit serves both.
        QCOMPARE(r.REZ1_rChargeMono_ht, r.REZ1_rChargeMin_ht);
        for (int i = 1; i <= 8; ++i) QCOMPARE(N[size_t(i)].module, points[size_t(i)].module);
    }

    // The worked distance: line at 75°, a load point at 30° of modulus 100 Ω
    // lies sin 45° / sin 75° × 100 × 0.9 / 1.1 = 59.9 Ω from it (the other
    // points far away).
    void distanceDUnPointDeCharge() {
        reseauMaille225(10);
        reseau.typeLiaison = 1;
        reseau.argLigne = degVersRad(75);
        // The other points share the angle at 900 Ω, nine times further off, so point 1 alone
        // decides the minimum.
        for (int i = 1; i <= 8; ++i) cplxPolaire(reseau.pointsNevralgiques[size_t(i)], i == 1 ? 100 : 900, degVersRad(30));
        QVERIFY(rez1::proposeLimitesCharge());
        QVERIFY2(proche(reglages.REZ1_rChargeMin_ht, 59.9, 0.05), qPrintable(QString::number(reglages.REZ1_rChargeMin_ht)));
    }

    // Customer supply: XB = 1.1 / 0.9 × 36 = 44, XB / 0.8 = 55 against a
    // 50-ohm load: "incompatible data", and the limit is still computed.
    void propositionClient() {
        reseauMaille225(10);
        reseau.typeLiaison = 3;
        reseau.xPrim3 = 36;
        reseau.casTransit = 2;
        reseau.tensionSimpleMin = 50;
        reseau.courantTotalClient = 1000;
        QVERIFY(!rez1::proposeLimitesCharge());
        // Here the load is 50 kV / 1000 A = 50 Ω, without the 1.15 margin the REL 100 proposal
        // puts on the current. It is stored as point 1.
        QVERIFY(proche(reseau.pointsNevralgiques[1].module, 50));
        // The widened reach, 55 Ω, exceeds the load, so the magnitude of 50² - 55² goes under the
        // root: sqrt(525) = 22.91. Less 55 / tan 75° = 14.74 this leaves 8.17, and times 0.9 / 1.1
        // it is 6.69 Ω.
        const double attendue = (std::sqrt(525.0) - 55 / std::tan(degVersRad(75))) * 0.9 / 1.1;
        QVERIFY2(proche(reglages.REZ1_rChargeMin_ht, attendue), qPrintable(QString::number(reglages.REZ1_rChargeMin_ht)));
        QVERIFY(proche(attendue, 6.69, 0.01));
        QCOMPARE(reglages.REZ1_rChargeMono_ht, reglages.REZ1_rChargeMin_ht);
        QVERIFY(proche(reglages.REZ1_X_apBase_ht, 44));
    }

    // Another link kind computes no limit.
    void propositionAutreLiaison() {
        reseauMaille225(10);
        reseau.typeLiaison = 7;
        // Marker values: an unknown link kind must leave earlier limits untouched rather than
        // reset them.
        reglages.REZ1_rChargeMin_ht = 12;
        reglages.REZ1_X_apBase_ht = 3;
        QVERIFY(rez1::proposeLimitesCharge());
        QCOMPARE(reglages.REZ1_rChargeMin_ht, 12.0);
        QCOMPARE(reglages.REZ1_X_apBase_ht, 3.0);
    }

    void propositionsDesEtapes() {
        EtatReglages& r = reglages;
        reseau.rapportImpedance = 10;
        reseau.xPrim1 = 40;
        reseau.xPrim2 = 170;
        reseau.xTransfoLocal = 100;
        r.REZ1_rChargeMin_ht = 200;
        r.REZ1_R_apPropose = 20;
        r.REZ1_rChargeMono = 50;
        rez1::proposeZone1();
        // 20 Ω proposed with a factor of 0.8 is 16 Ω, code 32. A margin of 1.15 then gives the
        // zones 16 / 1.15 = 13.913 Ω, which is cut to code 27, or 13.5 Ω, the resistance kept for
        // the relay.
        QCOMPARE(r.REZ1_nR_ap, 32);
        QVERIFY(proche(r.REZ1_R_1candidat, 13.913));
        QCOMPARE(r.REZ1_R_1propose, r.REZ1_R_1candidat);
        QCOMPARE(r.REZ1_nR_3, int16_t(27));
        QCOMPARE(r.PXLP_rMaxPoste, 13.5);
        QCOMPARE(r.PXLP_rMaxPoste_HT, 135.0);
        QCOMPARE(r.PXLC_a1, int16_t(1));
        // The step proposal uses no extra step: 40 / 10 = 4 Ω gives 250 / 4 - 20 = 42.5, cut to
        // 42.
        QCOMPARE(r.REZ1_nX_1, int16_t(42));
        QVERIFY(r.REZ1_Zone1aval && r.REZ1_Zone2aval && r.REZ1_Zone3aval && !r.REZ1_ZoneEaval);
        // The final conversion from the desired X1 takes the code one higher:
        // 43, set 250 / 63 Ω.
        {
            // The trial conversion overwrites many settings that the later steps build on, so the
            // whole structure is saved and put back at the end of the block.
            const EtatReglages avant = r;
            r.REZ1_x_1des = r.REZ1_X_1propose;
            rez1::calculeCommutateurs(false);
            QCOMPARE(r.REZ1_nX_1, int16_t(43));
            QVERIFY(proche(r.PDS_X1_bt, 3.97));
            r = avant;
        }

        // Zone 3 below 1.25 × X2: the out-of-step reach goes up a step, the
        // desired Xp with it.
        rez1::proposeZone2();
        QCOMPARE(r.REZ1_X_2propose, 17.0);
        // 17 Ω is beyond 12.5, the most that a = 1 can reach.
        QCOMPARE(r.PXLC_a2, int16_t(20));
        r.REZ1_X_apPropose = 30;
        // At Xp = 30 the third zone gets 30 × 0.8 / 1.15 = 20.87 Ω, short of 1.25 × 17 = 21.25.
        // One step up, 50 Ω, gives 34.78.
        r.REZ1_x_apdes = 30;
        r.PDS_X2_bt = 17;
        // Zero means no transformer data, so the raised reach is not brought back by the
        // transformer limits. The local value is set again below, before zone E needs it.
        reseau.xTransfoLocal = reseau.xTransfoDistant = 0;
        QVERIFY(rez1::proposeZone3());
        QCOMPARE(r.REZ1_a_ap, 2);
        QCOMPARE(r.REZ1_X_apreg, 50);
        QCOMPARE(r.REZ1_X_apreg_ht, 500);
        QCOMPARE(r.REZ1_x_apdes, 50.0);
        QVERIFY(proche(r.REZ1_X_3propose, 34.78));

        // Zone E: 80 % of the local transformer, at most X3, at least a
        // quarter of the zone resistance.
        reseau.xTransfoLocal = 100;
        rez1::proposeZoneE();
        // 0.8 × 100 / 10 / 1.15 = 6.96 Ω.
        QVERIFY(proche(r.REZ1_X_Epropose, 6.96));
        QCOMPARE(r.REZ1_a_E, int16_t(20));
        r.REZ1_X_3propose = 5;
        rez1::proposeZoneE();
        QCOMPARE(r.REZ1_X_Epropose, 5.0);
        // Zone E changes range at 5 Ω: 5.0 still takes a = 20, while 4.8 takes a = 1 with code 250
        // / 4.8 - 20 = 32.
        QCOMPARE(r.REZ1_a_E, int16_t(20));
        r.REZ1_X_3propose = 4.8;
        rez1::proposeZoneE();
        QCOMPARE(r.REZ1_a_E, int16_t(1));
        QCOMPARE(r.REZ1_nX_E, int16_t(32));
        r.PXLP_rMaxPoste = 30;
        rez1::proposeZoneE();
        // The floor wins over the ceiling: a quarter of 30 Ω is 7.5, kept although X3 stands at
        // 4.8.
        QCOMPARE(r.REZ1_X_Epropose, 7.5);
    }

    // The out-of-step reach: the guide's step, raised so that the third
    // zone (0.8 / 1.15 of Xp) holds 1.25 × X2, then brought back within the
    // transformer checks 66 and 69 as far as the third zone lets it; the
    // desired Xp says the step taken. Ratio 2, line 20 Ω.
    void pompagePropose_data() {
        QTest::addColumn<double>("guide");  // proposed Xp, secondary
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("xtl");
        QTest::addColumn<double>("xtd");
        QTest::addColumn<int>("a");
        QTest::addColumn<double>("desire");
        QTest::addColumn<bool>("dansBornes");
        // 25 Ω lands on the 30 Ω step, whose third zone of 20.87 Ω holds 1.25 × 10. The desired
        // value stays at the guide's 25 because the step taken is the one that 25 selects; it
        // changes when another step is chosen or the guide lies outside 10 to 310.
        QTest::newRow("the guide's step within the transformers") << 25.0 << 10.0 << 200.0 << 200.0 << 1 << 25.0
                                                                  << true;
        QTest::newRow("the third zone raises it") << 25.0 << 17.0 << 200.0 << 200.0 << 2 << 50.0 << true;
        // The guide's step is 90 Ω, 180 Ω primary, but the local transformers allow 0.8 × 150 /
        // 1.4375 = 83.5 Ω. The largest step within is 30 Ω, 60 primary, and its third zone still
        // covers 1.25 × 15 = 18.75.
        QTest::newRow("beyond the transformers: the largest step within") << 76.4 << 15.0 << 150.0 << 150.0 << 1
                                                                          << 30.0 << true;
        // The transformers allow 33.4 Ω primary, hence the 10 Ω step, whose third zone would be
        // 6.96 Ω against the 18.75 needed. Holding the third zone takes priority, so 30 Ω is kept
        // and the checks report it.
        QTest::newRow("the third zone needs a step beyond them") << 38.19 << 15.0 << 60.0 << 60.0 << 1 << 30.0
                                                                 << false;
        QTest::newRow("even the smallest step beyond them") << 8.0 << 2.0 << 10.0 << 200.0 << 0 << 10.0 << false;
        QTest::newRow("no transformer data: the guide's step") << 76.4 << 15.0 << 0.0 << 0.0 << 4 << 76.4 << false;
        QTest::newRow("a guide beyond the largest step") << 400.0 << 15.0 << 0.0 << 0.0 << 15 << 310.0 << false;
        QTest::newRow("a guide below the smallest step") << 3.0 << 2.0 << 200.0 << 200.0 << 0 << 10.0 << true;
    }
    void pompagePropose() {
        QFETCH(double, guide);
        QFETCH(double, x2);
        QFETCH(double, xtl);
        QFETCH(double, xtd);
        QFETCH(int, a);
        QFETCH(double, desire);
        QFETCH(bool, dansBornes);
        EtatReglages& r = reglages;
        reseau.xLigne = 20;
        reseau.xTransfoLocal = float(xtl);
        reseau.xTransfoDistant = float(xtd);
        r.REZ1_X_apPropose = guide;
        // Zone 2 as set, away from an earlier proposal of it: the step
        // follows what is set, as the check does.
        r.PDS_X2_bt = x2;
        // A decoy: with 17 Ω set, this leaves 4.25 Ω, which the 30 Ω step would cover easily, so
        // using it would miss the raise.
        r.REZ1_X_2propose = x2 / 4;
        // The out-of-step reach is settled first because proposeZone3 derives the third zone from
        // it.
        r.REZ1_x_apdes = rez1::pompagePropose();
        rez1::proposeZone3();
        QCOMPARE(int(r.REZ1_a_ap), a);
        QCOMPARE(r.REZ1_x_apdes, desire);
        QCOMPARE(int(r.REZ1_X_apreg_ht), 2 * (20 * a + 10));
        // On the thousandths the third zone's box shows.
        QVERIFY(proche(r.REZ1_X_3propose, commeAffiche(r.REZ1_X_apreg / 1.15 * 0.8, 3), 1e-9));
        // The final conversion of the desired value keeps the step.
        rez1::calculeCommutateurs(false);
        QCOMPARE(int(r.REZ1_a_ap), a);
        // The checks agree with the proposal.
        r.PDS_X2_HT = 2 * x2;
        r.PDS_X3_HT = 2 * r.REZ1_X_3propose;
        rez1::verifieReglages();
        // Rows without transformer data are left out: a transformer of 0 gives a limit of 0, which
        // any reach passes.
        if (xtl > 0 && xtd > 0) QCOMPARE(!diag.diagDiscordance[66 - 1] && !diag.diagDiscordance[69 - 1], dansBornes);
    }

    // The gaps of the check: a setting the rule asks beyond the switches'
    // steps, standing at the end it passed; the second zone short of the
    // line's far end; an out-of-step reach no step keeps within the
    // transformer checks while holding the third zone; and each check the
    // setting fails, with its own number (the third zone at the second's
    // reach fails 64). Ratio 2, every zone at 10 Ω S (a = 20), line 15 Ω,
    // transformers 200 Ω.
    void ecarts_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QStringList>("attendus");
        // 11,991 is the smallest thousandth that sets enough: 5000 / 11.991 - 20 = 396.98 is cut
        // to 396, which sets 5000 / 416 = 12.02 Ω, above the 12 required. At 11.990 the code would
        // be 397 and the reach 11.99.
        QTest::newRow("an ordinary setting")
            << 0
            << QStringList{"Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 20,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more."};
        // 0.2 / 2 = 0.10 Ω is asked where the relay starts at 250 / 1043 = 0.24. With X1 this
        // small, X2 also has room to come down, to 10 / 1.2 = 8.333 Ω; in the ordinary setting
        // that would put it under X1 at 9.98.
        QTest::newRow("X1 asked below the smallest step")
            << 1
            << QStringList{"First zone reactance (X1): the guide asks 0,10 ΩS, set 0,24 ΩS; limited by the smallest step of the "
                           "relay, 0,24 ΩS (0,48 ΩP at the impedance ratio 2). Choose current transformers of a higher ratio.",
                           "Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 20,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more, or lower X2 to 8,333 ΩS or less."};
        // The guide asks just as little here, but the desired X1 remains 10 Ω. A value away from
        // the end of the range counts as a choice and is not reported.
        QTest::newRow("X1 typed above it: the user's")
            << 2
            << QStringList{"Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 20,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more."};
        QTest::newRow("X2 asked beyond the largest step")
            << 3
            << QStringList{"Second zone reactance (X2): the guide asks 300,00 ΩS, set 250,00 ΩS; limited by the largest step of "
                           "the relay, 250,00 ΩS (500,00 ΩP at the impedance ratio 2). Choose current transformers of a lower "
                           "ratio.",
                           "Third zone reactance (X3): the second zone check asks 600,00 ΩP, set 20,00 ΩP. Raise X3 to 24,391 "
                           "ΩS, with X2 at 20,408 ΩS."};
        // The second zone must pass the line's end, not just meet it: 12.5 Ω is exactly 25 Ω
        // primary, whereas 12.501 drops the code to 379 and sets 12.53 Ω.
        QTest::newRow("X2 short of the line's far end")
            << 4
            << QStringList{"Second zone reactance (X2): the line's reactance is 25,00 ΩP, set 20,00 ΩP. Raise X2 to 12,501 ΩS or "
                           "more.",
                           "Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 20,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more."};
        // The guide's 375 Ω is 1.25 × 600 / 2. The limits with transformers of 200 Ω are (160 +
        // 13.5) / 1.4375 = 120.7 and 160 / 1.4375 = 111.3 Ω primary; 50 Ω, 100 primary, is the
        // highest step under both, as 70 would already be 140.
        QTest::newRow("Xp asked beyond the largest step")
            << 5
            << QStringList{"Out-of-step reactance (Xp): the guide asks 375 ΩS, set 310 ΩS; limited by the largest step of the "
                           "relay, 310 ΩS (620 ΩP at the impedance ratio 2). Choose current transformers of a lower ratio.",
                           "Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 20,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more.",
                           "Out-of-step reactance (Xp): the transformer check allows 120,7 ΩP, set 620 ΩP; limited by the "
                           "transformers of the remote substation, which it must not reach. Lower Xp to 50 ΩS or less.",
                           "Out-of-step reactance (Xp): the transformer check allows 111,3 ΩP, set 620 ΩP; limited by the "
                           "transformers of the close substation, which it must not reach. Lower Xp to 50 ΩS or less."};
        QTest::newRow("earth factor beyond the switches")
            << 6
            << QStringList{"First zone earth factor (kn1): the line's earth factor is 3,5, set 3,1; limited by the largest step "
                           "of the relay, 3,1. Check the line's earth factor.",
                           "Second zone earth factor (kn2): the line's earth factor is 3,5, set 3,1; limited by the largest "
                           "step of the relay, 3,1. Check the line's earth factor.",
                           "Third zone earth factor (kn3): the line's earth factor is 3,5, set 3,1; limited by the largest step "
                           "of the relay, 3,1. Check the line's earth factor.",
                           "E zone earth factor (knE): the line's earth factor is 3,5, set 3,1; limited by the largest step of "
                           "the relay, 3,1. Check the line's earth factor.",
                           "Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 20,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more."};
        // 15 Ω desired sets 5000 / 333 = 15.015 Ω. The message starts from the shown 15,02, so it
        // asks 1.2 × 2 × 15.02 = 36,05 where the unrounded value would give 36,04. The 22,00 Ω
        // comes from 15 × 1.2 × 1.1 / 0.9.
        QTest::newRow("Xp beyond the transformers, no step holds the third zone")
            << 7
            << QStringList{"Out-of-step reactance (Xp): the transformer check allows 33,39 ΩP, set 60 ΩP; limited by the "
                           "relay's steps of 20 ΩS: at 10 ΩS (20 ΩP) the third zone, 0.8 / 1.15 of Xp, would fall short of 1.25 "
                           "× X2. No setting of Xp, X3 and X2 clears them together on this line: the second zone must reach "
                           "past the line's reactance, 15,00 ΩP, the third zone 1.2 times the second and Xp 1.1 / 0.9 times the "
                           "third, 22,00 ΩP or more, while the transformers allow Xp 20 ΩP at most: check the reactances of the "
                           "transformers in the network values, or choose current transformers of another ratio.",
                           "Third zone reactance (X3): the second zone check asks 36,05 ΩP, set 20,00 ΩP. Raise X3 to 17,986 ΩS "
                           "or more.",
                           "Out-of-step reactance (Xp): the transformer check allows 42,78 ΩP, set 60 ΩP; limited by the "
                           "transformers of the remote substation, which it must not reach, and the relay's steps of 20 ΩS: at "
                           "10 ΩS (20 ΩP) the third zone, 0.8 / 1.15 of Xp, would fall short of 1.25 × X2. No setting of Xp, X3 "
                           "and X2 clears them together on this line: the second zone must reach past the line's reactance, "
                           "15,00 ΩP, the third zone 1.2 times the second and Xp 1.1 / 0.9 times the third, 22,00 ΩP or more, "
                           "while the transformers allow Xp 20 ΩP at most: check the reactances of the transformers in the "
                           "network values, or choose current transformers of another ratio."};
        // Transformers of 10 Ω put several rules in conflict. The third zone may reach (8 + 13.5)
        // × 0.9 / 1.1 = 17.59 Ω primary but needs 24, and zone E, set at 5000 / 501 = 9.98 Ω or
        // 19.96 primary, may reach 8 × 0.9 / 1.1 = 6.55.
        QTest::newRow("Xp beyond the transformers at the smallest step")
            << 10
            << QStringList{"Out-of-step reactance (Xp): the transformer check allows 5,57 ΩP, set 60 ΩP; limited by the "
                           "smallest step of the relay, 10 ΩS (20 ΩP), which reaches beyond the transformers of both "
                           "substations. None does on this line: the smallest step of Xp, 10 ΩS (20 ΩP), reaches beyond the "
                           "transformers: check the reactances of the transformers in the network values, or choose current "
                           "transformers of another ratio.",
                           "Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 20,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more. No value of X3 clears both the second zone check and the transformer check (X3 at 11,991 ΩS or more, at 8,787 ΩS or less): "
                           "raise X3 to 11,991 ΩS, or check the reactance of the remote substation's transformers, 10,00 ΩP, "
                           "in the network values.",
                           "Third zone reactance (X3): the transformer check allows 17,59 ΩP, set 20,00 ΩP; limited by the "
                           "transformers of the remote substation, which it must not reach. Lower X3 to 8,787 ΩS or less. No "
                           "value of X3 clears both the second zone check and the transformer check (X3 at 11,991 ΩS or more, at 8,787 ΩS or less): lower "
                           "X3 to 9,328 ΩS, with X1 at 9,328 ΩS, or check the reactance of the remote substation's "
                           "transformers, 10,00 ΩP, in the network values.",
                           "Out-of-step reactance (Xp): the transformer check allows 14,96 ΩP, set 60 ΩP; limited by the "
                           "transformers of the remote substation, which it must not reach, and the smallest step of the relay, "
                           "10 ΩS (20 ΩP), which reaches beyond the transformers of both substations. None does on this line: "
                           "the smallest step of Xp, 10 ΩS (20 ΩP), reaches beyond the transformers: check the reactances of "
                           "the transformers in the network values, or choose current transformers of another ratio.",
                           "E zone reactance (XE): the transformer check allows 6,55 ΩP, set 19,96 ΩP; limited by the "
                           "transformers of the close substation, which it must not reach. Lower XE to 3,521 ΩS, or choose "
                           "current transformers of a higher ratio."};
        QTest::newRow("Rp asked below the smallest step, the zones' resistance with it")
            << 8
            << QStringList{"Out-of-step resistance (Rp): the load area allows 0,20 ΩS, set 0,50 ΩS; limited by the smallest "
                           "step of the relay, 0,50 ΩS (1,00 ΩP at the impedance ratio 2). Choose current transformers of a "
                           "higher ratio.",
                           "First zone resistance (R1): the load area allows 0,00 ΩS, set 0,50 ΩS; limited by the smallest step "
                           "of the relay, 0,50 ΩS (1,00 ΩP at the impedance ratio 2). Choose current transformers of a higher "
                           "ratio.",
                           "Second zone resistance (R2): the load area allows 0,00 ΩS, set 0,50 ΩS; limited by the smallest "
                           "step of the relay, 0,50 ΩS (1,00 ΩP at the impedance ratio 2). Choose current transformers of a "
                           "higher ratio.",
                           "Third zone resistance (R3): the load area allows 0,00 ΩS, set 0,50 ΩS; limited by the smallest step "
                           "of the relay, 0,50 ΩS (1,00 ΩP at the impedance ratio 2). Choose current transformers of a higher "
                           "ratio.",
                           "E zone resistance (RE): the load area allows 0,00 ΩS, set 0,50 ΩS; limited by the smallest step of "
                           "the relay, 0,50 ΩS (1,00 ΩP at the impedance ratio 2). Choose current transformers of a higher "
                           "ratio.",
                           "Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 20,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more."};
        QTest::newRow("X1 below the smallest step on a 5 A secondary")
            << 9
            << QStringList{"Implemented rated secondary current: desired 1 A, set 5 A. It must be 1 A for the REZ1: choose a "
                           "current transformer of 1 A secondary.",
                           "First zone reactance (X1): the guide asks 0,10 ΩS, set 0,24 ΩS; limited by the smallest step of the "
                           "relay, 0,24 ΩS (0,48 ΩP at the impedance ratio 2). Choose current transformers of a higher ratio, "
                           "or of 1 A secondary, as the relay is rated.",
                           "Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 20,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more, or lower X2 to 8,333 ΩS or less."};
        // The first zone sets the step below the desired reach: its largest
        // is 5000 / 21 Ω.
        QTest::newRow("X1 asked beyond the first zone's largest step")
            << 11
            << QStringList{"First zone reactance (X1): the guide asks 300,00 ΩS, set 238,10 ΩS; limited by the largest step of "
                           "the relay, 238,10 ΩS (476,20 ΩP at the impedance ratio 2). Choose current transformers of a lower "
                           "ratio.",
                           "Third zone reactance (X3): the second zone check asks 600,00 ΩP, set 500,00 ΩP. Lower X3 to 24,509 "
                           "ΩS, with X2 at 15,000 ΩS and X1 at 15,015 ΩS.",
                           "Third zone reactance (X3): the transformer check allows 141,95 ΩP, set 500,00 ΩP; limited by the "
                           "transformers of the remote substation, which it must not reach. Lower X3 to 24,509 ΩS, with X2 at "
                           "15,000 ΩS and X1 at 15,015 ΩS.",
                           "Third zone reactance (X3): the out-of-step check allows 49,09 ΩP, set 500,00 ΩP; limited by the "
                           "internal forward out-of-step reach, Xp, which it must not reach. Lower X3 to 24,509 ΩS, with X2 at "
                           "15,000 ΩS and X1 at 15,015 ΩS."};
        // Zones out of order, each as the window shows them set: a second
        // zone under the first, none when it looks the other way, a third
        // under the first (whatever the second does).
        QTest::newRow("X2 under X1")
            << 12
            << QStringList{"Second zone reactance (X2): the first zone reaches 9,98 ΩS, set 5,00 ΩS. The second zone must reach "
                           "beyond the first zone: lower X1 to 4,995 ΩS or less."};
        // An empty list is the expectation itself: a backward second zone is not compared with the
        // forward first zone, and the third at 20 Ω primary covers 1.2 × 10.
        QTest::newRow("X2 under X1, backward") << 13 << QStringList{};
        QTest::newRow("X2 and X3 under X1")
            << 15
            << QStringList{"Second zone reactance (X2): the first zone reaches 9,98 ΩS, set 5,00 ΩS. The second zone must reach "
                           "beyond the first zone: lower X1 to 4,995 ΩS or less.",
                           "Third zone reactance (X3): the first zone reaches 9,98 ΩS, set 8,00 ΩS. The third zone must reach "
                           "beyond the first zone: raise X3 to 9,981 ΩS or more, or lower X1 to 8,000 ΩS or less."};
        // A backward second zone is left out of the comparison with X1 but still counts in check
        // 64: 1.2 × 20 = 24 Ω against the 10 Ω set.
        QTest::newRow("X3 under X1, the second zone backward")
            << 14
            << QStringList{"Third zone reactance (X3): the first zone reaches 9,98 ΩS, set 5,00 ΩS. The third zone must reach "
                           "beyond the first zone: raise X3 to 9,981 ΩS or more, or lower X1 to 4,995 ΩS or less.",
                           "Third zone reactance (X3): the second zone check asks 24,00 ΩP, set 10,00 ΩP. Raise X3 to 11,991 ΩS "
                           "or more, or lower X2 to 4,098 ΩS or less."};
    }
    void ecarts() {
        QFETCH(int, cas);
        QFETCH(QStringList, attendus);
        EtatReglages& r = reglages;
        EtatReseau& n = reseau;
        n.courantSecondaire = cas == 9 ? 5 : 1;
        // A common base for the cases, which then change a few fields. The 15 Ω line and 200 Ω
        // transformers leave just the third zone at fault, so further messages come from the case
        // itself.
        n.xLigne = 15;
        n.xPrim1 = 16;
        n.xPrim2 = 30;
        n.xTransfoLocal = n.xTransfoDistant = 200;
        r.REZ1_x_apdes = 30;
        switch (cas) {
        case 1:
        // The range has to change with the reach: at a = 20 the smallest step is 5000 / 1043 =
        // 4.79 Ω, and a = 1 is needed to reach 0.24.
        case 9: n.xPrim1 = 0.2; r.REZ1_x_1des = rez1::reactanceMini; r.PXLC_a1 = 1; break;
        case 2: n.xPrim1 = 0.2; break;
        case 3: n.xPrim2 = 600; r.REZ1_x_2des = 250; break;
        case 4: n.xLigne = 25; break;
        case 5: r.REZ1_X_apBase_ht = 600; r.REZ1_x_apdes = 310; r.REZ1_rChargeMin_ht = 20; r.REZ1_rChargeMono = 100; break;
        case 6:
            n.koLigne = 3.5;
            // The top of the switches, 1.6 + 1.5, against a line factor of 3.5. The temporary Zone
            // writes through to the settings.
            for (int k = 0; k < 4; ++k) rez1::zone(k).knDes = 3.1f;
            break;
        case 7: n.xTransfoLocal = n.xTransfoDistant = 60; r.REZ1_x_2des = 15; break;
        case 10: n.xTransfoLocal = n.xTransfoDistant = 10; break;
        case 11:
            n.xPrim1 = 600;
            // Asks the first zone for its own top, 238.10 Ω, since the extra step keeps it from
            // the 250 Ω of zones 2 and 3.
            r.REZ1_x_1des = rez1::reactanceMaxiZone(0);
            r.REZ1_x_2des = r.REZ1_x_3des = 250;
            break;
        case 12: n.xLigne = 5; r.REZ1_x_2des = 5; break;
        case 13: n.xLigne = 5; r.REZ1_x_2des = 5; r.REZ1_Zone2aval = false; break;
        case 14: n.xLigne = 5; r.REZ1_x_3des = 5; r.REZ1_Zone2aval = false; break;
        case 15: n.xLigne = 5; r.REZ1_x_2des = 5; r.REZ1_x_3des = 8; break;
        case 8:
            r.REZ1_X_apBase_ht = 40;
            r.REZ1_rChargeMin_ht = 0.4;
            r.REZ1_rChargeMono = 0;
            r.REZ1_r_apdes = 0.5;
            for (int k = 0; k < 4; ++k) rez1::zone(k).rDes = 0.5;
            break;
        default: break;
        }
        // The checks compare set values and not desired ones, so the conversion must run first.
        rez1::calculeCommutateurs(false);
        rez1::verifieReglages();
        QStringList obtenus;
        for (const Ecart& e : diag.ecarts) obtenus << texteEcart(e);
        // The whole list is compared, so a surplus message or a change of order fails as well as a
        // wrong text.
        QCOMPARE(obtenus, attendus);
    }

    void rapportRX() {
        EtatReglages& r = reglages;
        reseau.argLigne = degVersRad(70);
        r.PD3A_teta = 75;
        r.PDS_X1_HT = 20;
        r.PXLP_rMaxPoste_HT = 10;
        rez1::rapportRX();
        // Resistance needed to cover the first zone between the line's angle and θ, plus the
        // substation resistance: (3.732 - 2.747) × 20 + 10 = 29.69 Ω. The ratio is a percentage of
        // X1, and with X1 at 20 Ω that is a factor of 100 / 20 = 5.
        const double couverture = (std::tan(degVersRad(75)) - std::tan(degVersRad(70))) * 20 + 10;
        QVERIFY(proche(r.REZ1_rCouverture_ht, couverture));
        QVERIFY(proche(r.SA511_ro, couverture * 5));
    }

    void verifications_data() {
        QTest::addColumn<QList<double>>("reglage");  // X2, X3, XE, Xp (primary)
        QTest::addColumn<QList<double>>("ligne");    // XL, xTL, xTD, x1D
        QTest::addColumn<bool>("longue");
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("discordance");
        QTest::addColumn<double>("limite");
        // Transformers far out of reach, so that rows using this network test one rule without
        // meeting the transformer limits.
        const QList<double> reseauLarge{20, 200, 200, 10};
        QTest::newRow("64: 12 is not above 1.2 × 10") << QList<double>{10, 12, 5, 100} << reseauLarge << true << 64
                                                      << false << 12.0;
        QTest::newRow("64: 11.99") << QList<double>{10, 11.99, 5, 100} << reseauLarge << true << 64 << true << 12.0;
        // (0.8 × 50 + 0.9 × 20) × 0.9 / 1.1 = 47.45 Ω, which 50.5 passes. The out-of-step checks
        // divide the same 58 Ω by 1.25 × 1.15 = 1.4375.
        QTest::newRow("65: zone 3 beyond") << QList<double>{10, 50.5, 5, 100} << QList<double>{20, 200, 50, 10}
                                           << true << 65 << true << 47.4545;
        // The limit of 66 and 69 is the largest Xp the check lets stand:
        // 58 / 1.4375.
        QTest::newRow("66: Xp 41") << QList<double>{10, 20, 5, 41} << QList<double>{20, 200, 50, 10} << true << 66
                                   << true << 40.3478;
        QTest::newRow("66: Xp 40") << QList<double>{10, 20, 5, 40} << QList<double>{20, 200, 50, 10} << true << 66
                                   << false << 40.3478;
        QTest::newRow("69: Xp 34 beyond 0.8 × 60 / 1.4375") << QList<double>{10, 20, 5, 34}
                                                            << QList<double>{20, 60, 200, 10} << true << 69 << true
                                                            << 33.3913;
        // The stored limit is 90 × 0.9 / 1.1 = 73.64 Ω, the third zone allowed under that Xp.
        QTest::newRow("67: 1.15 × 80 > 90") << QList<double>{10, 80, 5, 90} << reseauLarge << true << 67 << true
                                            << 73.6364;
        // Without a local transformer the limit is 0 and the check is raised, so missing data
        // appears as a discordance and is not passed over.
        QTest::newRow("68: no transformer") << QList<double>{10, 20, 5, 100} << QList<double>{20, 0, 200, 10} << true
                                            << 68 << true << 0.0;
        QTest::newRow("69: no transformer") << QList<double>{10, 20, 5, 100} << QList<double>{20, 0, 200, 10} << true
                                            << 69 << true << 0.0;
        // 1.3 × 20 - 1.06 × 10 = 15.4 Ω, which zone E at 5 Ω does not reach. The next row differs
        // in the line's length class alone: the limit is unchanged but no discordance is raised.
        QTest::newRow("70: short line") << QList<double>{10, 20, 5, 100} << QList<double>{10, 200, 200, 20} << false
                                        << 70 << true << 15.4;
        QTest::newRow("70: never on a long line") << QList<double>{10, 20, 5, 100} << QList<double>{10, 200, 200, 20}
                                                  << true << 70 << false << 15.4;
    }
    void verifications() {
        QFETCH(QList<double>, reglage);
        QFETCH(QList<double>, ligne);
        QFETCH(bool, longue);
        QFETCH(int, numero);
        QFETCH(bool, discordance);
        QFETCH(double, limite);
        EtatReglages& r = reglages;
        r.PDS_X2_HT = reglage[0];
        r.PDS_X3_HT = reglage[1];
        r.REZ1_X_Ereg_ht = reglage[2];
        // The primary out-of-step reach is an integer field; the rows give whole ohms, so the cast
        // loses nothing.
        r.REZ1_X_apreg_ht = int32_t(reglage[3]);
        reseau.xLigne = ligne[0];
        reseau.xTransfoLocal = float(ligne[1]);
        reseau.xTransfoDistant = float(ligne[2]);
        reseau.x1Distant = float(ligne[3]);
        reseau.ligneLongue = longue;
        // Raised beforehand, so that a false read later proves the check cleared its slot. Indices
        // 62 and 70, on either side of the range, are not raised and must still be down at the
        // end.
        for (int n = 64; n <= 70; ++n) diag.diagDiscordance[size_t(n - 1)] = true;
        rez1::verifieReglages();
        QCOMPARE(diag.diagDiscordance[size_t(numero - 1)], discordance);
        // The table gives its limits to four decimals at most, hence the wider tolerance.
        QVERIFY2(proche(diag.diagLimite[size_t(numero - 1)], limite, 1e-3),
                 qPrintable(QString::number(diag.diagLimite[size_t(numero - 1)])));
        // The slots of the other models are left alone.
        QVERIFY(!diag.diagDiscordance[62]);
        QVERIFY(!diag.diagDiscordance[70]);
    }
};

QTEST_MAIN(TestCalculREZ1)
#include "tst_calcul_rez1.moc"
