// RAZOA computations without the window: zone parameters, out-of-step band,
// pick-up proposal and parameters, reaches, timers and checks 50 to 56.
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_test.h"
#include "relaycalc/calcul_razoa.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "relaycalc/remedes.h"
#include "reseau_test.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>

namespace {
EtatReglages& R = reglages;

bool proche(double a, double b, double tolerance = 0.005) { return std::fabs(a - b) <= tolerance; }

#define COMPARE_PROCHE(a, b, t)                                                                                    \
    QVERIFY2(proche((a), (b), (t)), qPrintable(QString("%1 = %2, expected %3").arg(#a).arg(a, 0, 'g', 10).arg(b)))

int erreurDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErreurExecution& e) {
        return e.numero;
    }
    return 0;
}

// In = 1 A and one primary ohm per secondary ohm: the guide reaches are the
// secondary reaches.
void zonesUnitaires(double x1, double x2, double x3, bool longue) {
    reseau.courantSecondaire = 1;
    reseau.rapportImpedance = 1;
    reseau.ligneLongue = longue;
    reseau.xPrim1 = x1;
    reseau.xPrim2 = x2;
    reseau.xPrim3 = x3;
}
}  // namespace

class TestCalculRAZOA : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    void zonesProposees_data() {
        QTest::addColumn<bool>("longue");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("x3");
        QTest::addColumn<QList<int>>("parametres");  // a, b, p1, p2, p3
        QTest::addColumn<QList<double>>("reglees");  // set X1..X3, set R1..R3
        // The desired R1 is X1 on a long line, 2 × X1 on a short one, and b
        // follows it as for a typed R1: R1 set about X1 (2 × X1).
        QTest::newRow("long line") << true << 10.0 << 12.0 << 15.0 << QList<int>{91, 93, 30, 24, 19}
                                   << QList<double>{9.71, 12.13, 15.33, 9.92, 12.40, 15.66};
        QTest::newRow("short line") << false << 10.0 << 12.0 << 15.0 << QList<int>{42, 87, 14, 11, 8}
                                    << QList<double>{9.60, 12.22, 16.80, 19.89, 25.31, 34.80};
        QTest::newRow("In X1 below 3.2") << true << 2.0 << 3.0 << 4.0 << QList<int>{59, 59, 95, 62, 47}
                                         << QList<double>{1.99, 3.05, 4.02, 1.99, 3.05, 4.02};
        QTest::newRow("X2 below the set X1") << true << 10.0 << 5.0 << 15.0 << QList<int>{91, 93, 30, 30, 19}
                                             << QList<double>{9.71, 9.71, 15.33, 9.92, 9.92, 15.66};
    }
    void zonesProposees() {
        QFETCH(bool, longue);
        QFETCH(double, x1);
        QFETCH(double, x2);
        QFETCH(double, x3);
        QFETCH(QList<int>, parametres);
        QFETCH(QList<double>, reglees);
        zonesUnitaires(x1, x2, x3, longue);
        razoa::proposeZones();
        QCOMPARE((QList<int>{R.RAZOA_a, R.RAZOA_b, R.RAZOA_P1, R.RAZOA_P2, R.RAZOA_p3}), parametres);
        const double obtenues[] = {R.PD3A_X1reg_BT, R.PD3A_X2reg_BT, R.PD3A_X3reg_BT,
                                   R.RAZOA_R1reg_BT, R.RAZOA_R2reg_BT, R.RAZOA_R3reg_BT};
        for (int i = 0; i < 6; ++i) COMPARE_PROCHE(obtenues[i], reglees[i], 0.005);
        QCOMPARE(R.RAZOA_r1_bt, (longue ? 1 : 2) * x1);
        // The same desired values typed give the same setting.
        const EtatReglages propose = R;
        razoa::zonesSaisies(x1, x2, x3, R.RAZOA_r1_bt);
        QCOMPARE((QList<int>{R.RAZOA_a, R.RAZOA_b, R.RAZOA_P1, R.RAZOA_P2, R.RAZOA_p3}), parametres);
        QCOMPARE(R.RAZOA_R3reg_BT, propose.RAZOA_R3reg_BT);
    }

    void recherchesAuxLimites() {
        // A desired X2 exactly equal to a reach is not taken as reached: the
        // search goes on to the next p. a = 91, p1 = 30: 3.2 × 91 / 24.
        QCOMPARE(razoa::chercheZoneExterieure(3.2 * 91 / 24, 1, 91, 30), int16_t(23));
        QCOMPARE(razoa::chercheZoneExterieure(3.2 * 91 / 24 - 1e-9, 1, 91, 30), int16_t(24));
        // Case B bringing a down to 4 (X1 up to about 0.1977 / In): the
        // second loop makes one pass and p1 ends at 100, X1 set 3.2 × 4 / 100.
        int16_t a = 99, p1 = 99;
        razoa::chercheZone1(0.15, 1, a, p1);
        QCOMPARE((QList<int>{a, p1}), (QList<int>{4, 100}));
    }

    // A zone the device cannot reach stands at its end (p at 5, a at its
    // start), told by tenue; the first zone that needs p1 = 5 is set with it.
    void zonesAuBout_data() {
        QTest::addColumn<bool>("longue");
        QTest::addColumn<QList<double>>("voulues");  // X1, X2, X3, R1
        QTest::addColumn<QList<int>>("parametres");  // a, b, p1, p2, p3
        QTest::addColumn<QList<bool>>("tenues");     // X1, X2, X3, R1
        QTest::addColumn<double>("x1");
        QTest::newRow("first zone beyond 63.36, long line")
            << true << QList<double>{70, 72, 80, 70} << QList<int>{99, 99, 5, 5, 5}
            << QList<bool>{true, true, true, true} << 63.36;
        QTest::newRow("first zone beyond 31.36, short line (a from 49)")
            << false << QList<double>{35, 40, 50, 70} << QList<int>{49, 99, 5, 5, 5}
            << QList<bool>{true, true, true, true} << 31.36;
        QTest::newRow("third zone beyond the first zone's a = 91")
            << true << QList<double>{10, 12, 100, 10} << QList<int>{91, 93, 30, 24, 5}
            << QList<bool>{false, false, true, false} << 9.71;
        QTest::newRow("first zone within reach of p1 = 5")
            << true << QList<double>{52.8, 55, 60, 52.8} << QList<int>{80, 82, 5, 5, 5}
            << QList<bool>{false, true, true, false} << 51.2;
    }
    void zonesAuBout() {
        QFETCH(bool, longue);
        QFETCH(QList<double>, voulues);
        QFETCH(QList<int>, parametres);
        QFETCH(QList<bool>, tenues);
        QFETCH(double, x1);
        zonesUnitaires(voulues[0], voulues[1], voulues[2], longue);
        const razoa::Zones z = razoa::zonesDe(voulues[0], voulues[1], voulues[2], voulues[3], 1);
        QCOMPARE((QList<int>{z.a, z.b, z.p1, z.p2, z.p3}), parametres);
        QCOMPARE((QList<bool>{z.tenue[0], z.tenue[1], z.tenue[2], z.tenue[3]}), tenues);
        // The proposal and the boxes take such a setting alike.
        razoa::zonesSaisies(voulues[0], voulues[1], voulues[2], voulues[3]);
        QCOMPARE((QList<int>{R.RAZOA_a, R.RAZOA_b, R.RAZOA_P1, R.RAZOA_P2, R.RAZOA_p3}), parametres);
        COMPARE_PROCHE(R.PD3A_X1reg_BT, x1, 0.005);
        QCOMPARE(R.PD3A_X1_bt, voulues[0]);
        if (voulues[3] == (longue ? 1 : 2) * voulues[0]) {
            R = EtatReglages{};
            razoa::proposeZones();
            QCOMPARE((QList<int>{R.RAZOA_a, R.RAZOA_b, R.RAZOA_P1, R.RAZOA_P2, R.RAZOA_p3}), parametres);
            QCOMPARE(R.PD3A_X1_bt, voulues[0]);
        }
    }

    void zonesSaisies_data() {
        QTest::addColumn<QList<double>>("saisies");  // X1, X2, X3, R1
        QTest::addColumn<QList<int>>("parametres");  // a, b, p1, p2, p3
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("r1");
        QTest::newRow("typed") << QList<double>{10, 12, 15, 10} << QList<int>{91, 93, 30, 24, 19} << 9.71 << 9.92;
        // Case A, not case B (which would give a = 96, p1 = 95).
        QTest::newRow("In X1 exactly 3.2") << QList<double>{3.2, 4, 5, 3} << QList<int>{95, 90, 97, 75, 60}
                                           << 3.13 << 2.97;
        // a held at 99 before it becomes a whole number.
        QTest::newRow("R1 far below X1") << QList<double>{10, 12, 15, 0.001} << QList<int>{91, 5, 30, 24, 19}
                                         << 9.71 << 0.53;
    }
    void zonesSaisies() {
        QFETCH(QList<double>, saisies);
        QFETCH(QList<int>, parametres);
        QFETCH(double, x1);
        QFETCH(double, r1);
        zonesUnitaires(0, 0, 0, true);
        reseau.rapportImpedance = 2;
        R.RAZOA_dmini = 0.35f;
        razoa::zonesSaisies(saisies[0], saisies[1], saisies[2], saisies[3]);
        QCOMPARE((QList<int>{R.RAZOA_a, R.RAZOA_b, R.RAZOA_P1, R.RAZOA_P2, R.RAZOA_p3}), parametres);
        COMPARE_PROCHE(R.PD3A_X1reg_BT, x1, 0.005);
        COMPARE_PROCHE(R.RAZOA_R1reg_BT, r1, 0.005);
        // A set value's primary from the value shown.
        QCOMPARE(R.PD3A_X1Reg_HT, 2 * commeAffiche(R.PD3A_X1reg_BT, 2));
        QCOMPARE(R.RAZOA_R3reg_HT, 2 * commeAffiche(R.RAZOA_R3reg_BT, 2));
        // D is Zr / Zf alone: the zones leave it.
        QCOMPARE(R.RAZOA_DD, 0.0);
        QCOMPARE(R.RAZOA_r1_bt, std::max(saisies[3], 0.01));
    }

    void resistanceAuBout() {
        // R1 more than 20 times X1: a from 5, b held at 99, told as R1 held.
        zonesUnitaires(0, 0, 0, true);
        const razoa::Zones z = razoa::zonesDe(0.1, 12, 15, 20, 1);
        QCOMPARE(z.b, int16_t(99));
        QVERIFY(z.tenue[3]);
        QVERIFY(z.a >= 4);
    }

    // Typed zones the device sets away from what was typed are told, each
    // with what holds it (In = 1 A, 2 primary ohms per secondary ohm).
    void ecartsDesZones_data() {
        QTest::addColumn<QList<double>>("saisies");  // X1, X2, X3, R1
        QTest::addColumn<QStringList>("reglages");
        QTest::addColumn<QStringList>("limites");  // a part of each gap's limit
        const QString x1 = "First zone reactance (X1)", x2 = "Second zone reactance (X2)",
                      x3 = "Third zone reactance (X3)", r1 = "First zone resistance (R1)";
        QTest::newRow("within reach") << QList<double>{10, 12, 15, 10} << QStringList{} << QStringList{};
        // a = 93, p1 = 38: the first zone 7,83 ΩS; the outer zones' p is at
        // most p1, so a zone asked shorter is set with it.
        QTest::newRow("X3 below the first zone")
            << QList<double>{8, 15, 0.13, 8} << QStringList{x3}
            << QStringList{"the first zone, 3.2 × a / (p1 × In) = 7,83 ΩS at In = 1 A: zone 3 shares its a = 93 and "
                           "its p is at most p1 = 38"};
        // X3 at 25 ΩS: the p of a = 93 about it set 27,05 ΩS (p 11) or
        // 24,80 ΩS (p 12), more than 5 % from it.
        const QString pas = QStringLiteral("the relay's steps about it");
        QTest::newRow("X2 below the first zone") << QList<double>{8, 0.13, 25, 8} << QStringList{x2, x3}
                                                 << QStringList{"the first zone, 3.2 × a / (p1 × In) = 7,83 ΩS", pas};
        // b = Int(0.13 × 93 / 7.83) = 1, held at 5: R1 0,42 ΩS.
        QTest::newRow("R1 below the smallest b")
            << QList<double>{8, 15, 25, 0.13} << QStringList{r1, x3}
            << QStringList{"the smallest b of the relay, 5: 5 / a × X1 = 0,42 ΩS", pas};
        // R1 60 holds a at 5, 4 once searched, where the first zone's search
        // stops at p1 = 100: X1 0,13 ΩS; the third zone lies beyond what
        // a = 4 reaches, and b would be 1875, held at 99.
        QTest::newRow("R1 far above X1")
            << QList<double>{1, 2, 3, 60} << QStringList{x1, x3, r1, x2}
            << QStringList{"the relay's steps 3.2 × a / (p × In) with a = 4 (a is at most 99 × X1 / R1",
                           "the largest reach a = 4 leaves, 3.2 × a / (5 × In) = 2,56 ΩS at In = 1 A (a is at most 99 "
                           "× X1 / R1",
                           "the largest b of the relay, 99", pas};
        // R1 twice X1 (a short line's): a at most 49, whose widest reach is
        // 31,36 ΩS.
        QTest::newRow("X1 beyond what a = 49 reaches")
            << QList<double>{35, 40, 50, 70} << QStringList{x1, x2, x3, r1}
            << QStringList{"the largest reach a = 49 leaves, 3.2 × a / (5 × In) = 31,36 ΩS", "a = 49 leaves",
                           "a = 49 leaves", "the largest b of the relay, 99"};
    }
    void ecartsDesZones() {
        QFETCH(QList<double>, saisies);
        QFETCH(QStringList, reglages);
        QFETCH(QStringList, limites);
        zonesUnitaires(0, 0, 0, true);
        reseau.rapportImpedance = 2;
        reseau.argLigne = degVersRad(75);
        reseau.xLigne = 1;
        R.RAZOA_Zf_bt = 10;
        razoa::zonesSaisies(saisies[0], saisies[1], saisies[2], saisies[3]);
        razoa::verifieReglages();
        QStringList vus;
        for (const Ecart& e : diag.ecarts) {
            // The checks' gaps (the band these zones leave at 0) are told apart.
            if (e.controle) continue;
            vus << e.reglage;
            const qsizetype i = reglages.indexOf(e.reglage);
            if (i < 0) continue;
            QVERIFY2(e.limite.contains(limites[i]), qPrintable(texteEcart(e)));
            // The typed value beside the set one, in primary ohms.
            QCOMPARE(e.unite, QString("ΩP"));
            const QStringList ordre{"First zone reactance (X1)", "Second zone reactance (X2)",
                                    "Third zone reactance (X3)", "First zone resistance (R1)"};
            QCOMPARE(e.voulu, 2 * saisies[ordre.indexOf(e.reglage)]);
        }
        QVERIFY2(vus == reglages, qPrintable(vus.join(" | ")));
    }

    void limiteZones() {
        R.PD3A_X1_bt = 0;
        R.PD3A_X2_bt = -3;
        R.PD3A_x3_bt = 0.02;
        R.RAZOA_r1_bt = 0.005;
        razoa::limiteZones();
        QCOMPARE(R.PD3A_X1_bt, 0.01);
        QCOMPARE(R.PD3A_X2_bt, 0.01);
        QCOMPARE(R.PD3A_x3_bt, 0.02);
        QCOMPARE(R.RAZOA_r1_bt, 0.01);
    }

    void bande_data() {
        QTest::addColumn<float>("In");
        QTest::addColumn<double>("z2");
        QTest::addColumn<int>("m");
        QTest::addColumn<double>("d");
        QTest::addColumn<int>("q1");
        QTest::addColumn<int>("q2");
        QTest::addColumn<double>("largeur");
        const double r2 = double(float(std::sqrt(2.0)));
        QTest::newRow("5") << 1.0f << 5.0 << 1 << 1.0 << 13 << 0 << 4.73;
        QTest::newRow("8") << 1.0f << 8.0 << 1 << 1.0 << 22 << 0 << 8.00;
        QTest::newRow("10") << 1.0f << 10.0 << 1 << 1.0 << 25 << 2 << 9.82;
        QTest::newRow("15") << 1.0f << 15.0 << 1 << r2 << 28 << 1 << 14.91;
        QTest::newRow("20") << 1.0f << 20.0 << 2 << 1.0 << 25 << 2 << 19.64;
        QTest::newRow("40") << 1.0f << 40.0 << 4 << 1.0 << 25 << 2 << 39.27;
        QTest::newRow("100: the largest width") << 1.0f << 100.0 << 4 << r2 << 28 << 2 << 61.71;
        QTest::newRow("0") << 1.0f << 0.0 << 1 << 1.0 << -2 << 2 << 0.0;
        QTest::newRow("5 A") << 5.0f << 1.6 << 1 << 1.0 << 22 << 0 << 1.6;
        // Q = 30 exactly keeps the smaller pair.
        QTest::newRow("boundary of (1, 1)") << 1.0f << 8 * 30 / 22.0 + 1e-9 << 1 << 1.0 << 28 << 2 << 10.91;
        // A width typed as a step shows on its hundredths sets that step: the
        // widest band, 61.71 for 61.711, and the set 14.91 typed back.
        QTest::newRow("61.71: the widest band typed") << 1.0f << 61.71 << 4 << r2 << 28 << 2 << 61.71;
        QTest::newRow("12.34 at 5 A: the widest band") << 5.0f << 12.34 << 4 << r2 << 28 << 2 << 12.34;
        QTest::newRow("14.91 typed back") << 1.0f << 14.91 << 1 << r2 << 28 << 1 << 14.91;
        QTest::newRow("14.90: the step below") << 1.0f << 14.90 << 1 << r2 << 28 << 0 << 14.40;
    }
    void bande() {
        QFETCH(float, In);
        QFETCH(double, z2);
        QFETCH(int, m);
        QFETCH(double, d);
        QFETCH(int, q1);
        QFETCH(int, q2);
        QFETCH(double, largeur);
        reseau.courantSecondaire = In;
        reseau.rapportImpedance = 3;
        R.RAZOA_z2_bt = z2;
        QCOMPARE(int(razoa::calculeBande()), q1);
        QCOMPARE(int(R.RAZOA_m), m);
        QCOMPARE(double(R.RAZOA_d), d);
        QCOMPARE(int(R.RAZOA_q2), q2);
        COMPARE_PROCHE(R.RAZOA_Z2reg_BT, largeur, 0.005);
        QCOMPARE(R.RAZOA_Z2reg_HT, 3 * commeAffiche(R.RAZOA_Z2reg_BT, 2));
        QCOMPARE(R.RAZOA_z2_ht, 3 * z2);
    }

    void largeurHorsDe16Bits() {
        reseau.courantSecondaire = 1;
        QCOMPARE(erreurDe([] { razoa::verifieLargeur(-1e9); }), int(errDepassement));
        QCOMPARE(erreurDe([] { razoa::verifieLargeur(1e9); }), 0);
    }

    // The width the band is proposed: the load area's, held short of the
    // transformers that checks 52 and 55 guard; where the third zone then asks
    // a wider band (check 53), a gap says what holds it.
    // The band proposed is the widest the load area leaves, wherever the
    // transformers stand; a band that reaches them (checks 52, 55) is told
    // by a gap naming the transformer check's limit and the width to type.
    void largeurProposee_data() {
        QTest::addColumn<int>("liaison");
        QTest::addColumn<double>("transformateurs");  // scale of the ends' transformers
        QTest::addColumn<QString>("tenue");           // the substation whose transformers the band reaches
        QTest::newRow("meshed") << 0 << 1.0 << "close";
        QTest::newRow("customer") << 3 << 1.0 << "close";
        QTest::newRow("meshed, far transformers") << 0 << 100.0 << "";
        QTest::newRow("customer, far transformers") << 3 << 100.0 << "";
        // No transformer given: nothing to reach.
        QTest::newRow("meshed, no transformers") << 0 << 0.0 << "";
        QTest::newRow("meshed, the remote transformers nearer") << 0 << -1.0 << "remote";
    }
    void largeurProposee() {
        QFETCH(int, liaison);
        QFETCH(double, transformateurs);
        QFETCH(QString, tenue);
        reseauMaille225(8);
        reseau.typeLiaison = int16_t(liaison);
        reseau.casTransit = 1;
        // A customer link's load current, typed for it.
        reseau.courantTotalClient = reseau.transitMono;
        if (transformateurs >= 0) {
            reseau.xTransfoLocal = float(reseau.xTransfoLocal * transformateurs);
            reseau.xTransfoDistant = float(reseau.xTransfoDistant * transformateurs);
        } else {
            reseau.xTransfoDistant = 30;
        }
        R.PD3A_Pompage = true;
        const double charge = razoa::largeurCharge();
        const auto& N = reseau.pointsNevralgiques;
        if (liaison == 3) {
            // N1 of the load case held, 1000 V / I at 0.
            QCOMPARE(reseau.casTransit, int16_t(1));
            QCOMPARE(charge, 0.9 * N[1].module / 2.75);
        } else {
            // Case 2 last; every point's limit is at least the width.
            QCOMPARE(reseau.casTransit, int16_t(2));
            QVERIFY(charge > 0);
            for (int k = 1; k <= 6; ++k) {
                const double l = std::fabs(std::cos(N[size_t(k)].argument + degVersRad(10))) * (0.9 / 1.375) *
                                 N[size_t(k)].module / std::cos(degVersRad(10));
                COMPARE_PROCHE(R.rTransitMin[size_t(k)], l, 1e-9);
                QVERIFY(charge <= l + 1e-12);
            }
        }
        // The proposal: the load area's width on the box's hundredths at or
        // below it, within what the device sets.
        razoa::proposeLargeur();
        const razoa::Plage p = razoa::plageLargeur(1);
        QCOMPARE(R.RAZOA_z2_bt, std::clamp(std::floor(charge / 2 * 100 + 1e-7) / 100, p.bas, p.haut));
        QCOMPARE(R.RAZOA_z2_ht, 2 * R.RAZOA_z2_bt);
        razoa::calculeBande();
        R.PXLC_porteePompageAval = R.PXLC_porteePompageAmont = 2 * R.RAZOA_Z2reg_HT;
        // A third zone the band covers.
        R.PD3A_X3reg_HT = 1.8 / 1.1 * R.RAZOA_Z2reg_HT;
        R.RAZOA_Zf_bt = 10;
        // Reaches written straight into the settings, which no window
        // holds: the check's own words.
        const RemedesNonEssayes telsQuels;
        razoa::verifieReglages();
        // (Without transformers the checks flag, as 0 is what they compare
        // with; there is nothing to name.)
        if (transformateurs != 0) QCOMPARE(diag.diagDiscordance[51] || diag.diagDiscordance[54], !tenue.isEmpty());
        // The gap of the transformer check that holds the band (55 the close
        // transformers, 52 the remote ones), or else the first of the band.
        auto ecartBande = [&] {
            const int controle = tenue == "close" ? 55 : tenue == "remote" ? 52 : 0;
            for (const Ecart& e : diag.ecarts)
                if (e.reglage.startsWith("Width") && (!controle || e.controle == controle)) return e;
            return Ecart{};
        };
        Ecart e = ecartBande();
        if (tenue.isEmpty()) {
            QVERIFY2(e.reglage.isEmpty(), qPrintable(texteEcart(e)));
        } else {
            // What the check allows, beside the width set, and the width to type.
            const double s = std::sin(reseau.argLigne);
            const double limite = tenue == "close" ? 0.8 * reseau.xTransfoLocal / (2.3 * s)
                                                   : (0.8 * reseau.xTransfoDistant + 0.9 * reseau.xLigne) / (2.3 * s);
            QCOMPARE(e.demande, QString("the transformer check allows"));
            COMPARE_PROCHE(e.voulu, limite, 1e-9);
            QCOMPARE(e.regle, R.RAZOA_Z2reg_HT);
            const QString t = texteEcart(e);
            QVERIFY2(t.contains("limited by the transformers of the " + tenue + " substation"), qPrintable(t));
            // Lowered alone, or, where the band so lowered no longer covers
            // the third zone, with the third zone shortened (which the test
            // makes below).
            static const QRegularExpression largeur("(?:Lower Z2 to|with Z2 at) (\\d+,\\d\\d) ΩS(?: or less)?\\.$");
            const auto m = largeur.match(t);
            QVERIFY2(m.hasMatch(), qPrintable(t));
            // Typed, that width clears the checks.
            R.RAZOA_z2_bt = versNombre(m.captured(1));
            razoa::calculeBande();
            R.PXLC_porteePompageAval = R.PXLC_porteePompageAmont = 2 * R.RAZOA_Z2reg_HT;
            R.PD3A_X3reg_HT = 1.8 / 1.1 * R.RAZOA_Z2reg_HT;
            razoa::verifieReglages();
            QVERIFY(!diag.diagDiscordance[51] && !diag.diagDiscordance[54]);
            QVERIFY(ecartBande().reglage.isEmpty());
            return;
        }
        // A third zone beyond what the band covers: check 53 and the gap,
        // the band being the widest the load area leaves.
        R.PD3A_X3reg_HT = 2 * R.RAZOA_Z2reg_HT;
        razoa::verifieReglages();
        QVERIFY(diag.diagDiscordance[52]);
        e = ecartBande();
        const QString t = texteEcart(e);
        QCOMPARE(e.demande, QString("the third zone check asks"));
        COMPARE_PROCHE(e.voulu, 1.1 * R.PD3A_X3reg_HT / 1.8, 1e-9);
        // No band the load area leaves clears it: one sentence says so and
        // names the moves that do.
        QVERIFY2(t.contains("limited by the load area, which leaves the band at most ") &&
                     t.contains("No band width clears both the third zone check and the load area (Z2 at ") &&
                     t.contains("lower the third zone to ") &&
                     t.contains("or put the out-of-step blocking out of service, with Z2 at "),
                 qPrintable(t));
        // A band typed narrower than the load area leaves: the check fails
        // still, and its gap says the same.
        R.RAZOA_z2_bt -= 0.5;
        razoa::calculeBande();
        razoa::verifieReglages();
        QVERIFY(diag.diagDiscordance[52]);
        QVERIFY2(texteEcart(ecartBande()).contains("No band width clears both the third zone check and the load area"),
                 qPrintable(texteEcart(ecartBande())));
        // A third zone the load area's band covers once widened: the gap
        // names the width.
        R.PD3A_X3reg_HT = 1.8 / 1.1 * (R.RAZOA_Z2reg_HT + 0.25 * reseau.rapportImpedance);
        razoa::verifieReglages();
        QVERIFY(diag.diagDiscordance[52]);
        QVERIFY2(texteEcart(ecartBande()).contains("Widen the out-of-step band to "), qPrintable(texteEcart(ecartBande())));
    }

    void largeurSurLiaisonCentrale() {
        reseauMaille225(8);
        reseau.typeLiaison = 1;
        R.PD3A_Pompage = true;
        R.RAZOA_z2_ht = 12;
        R.RAZOA_z2_bt = 6;
        QVERIFY_THROWS_EXCEPTION(razoa::LiaisonNonEtudiee, razoa::proposeLargeur());
        QCOMPARE(R.RAZOA_z2_bt, 6.0);
        // Out of step off: no proposal; the width follows, held within what
        // the device sets (8 / In at the narrowest).
        R.PD3A_Pompage = false;
        R.RAZOA_z2_ht = 24;
        razoa::proposeLargeur();
        QCOMPARE(R.RAZOA_z2_bt, 12.0);
        R.RAZOA_z2_ht = 12;
        razoa::proposeLargeur();
        QCOMPARE(R.RAZOA_z2_bt, 8.0);
    }

    // The ranges a box of two decimals takes: each end sets the device's
    // parameters without cutting them (q1 22 at least, B within 4.5..10.5).
    void plages_data() {
        QTest::addColumn<float>("In");
        QTest::addColumn<QList<double>>("largeur");
        QTest::addColumn<QList<double>>("zf");
        QTest::newRow("1 A") << 1.0f << QList<double>{8, 61.71} << QList<double>{2.39, 88.88};
        QTest::newRow("5 A") << 5.0f << QList<double>{1.6, 12.34} << QList<double>{0.48, 17.77};
    }
    void plages() {
        QFETCH(float, In);
        QFETCH(QList<double>, largeur);
        QFETCH(QList<double>, zf);
        const razoa::Plage l = razoa::plageLargeur(In), z = razoa::plageZf(In);
        QCOMPARE((QList<double>{l.bas, l.haut}), largeur);
        QCOMPARE((QList<double>{z.bas, z.haut}), zf);
        reseau.courantSecondaire = In;
        reseau.rapportImpedance = 1;
        R.RAZOA_z2_bt = l.bas;
        QCOMPARE(int(razoa::calculeBande()), 22);
        R.RAZOA_z2_bt = l.bas - 0.01;
        QVERIFY(razoa::calculeBande() < 22);
        // The top sets the widest band the device has: q = 30 with m 4, d √2.
        R.RAZOA_z2_bt = l.haut;
        QCOMPARE(int(razoa::calculeBande()) + R.RAZOA_q2, 30);
        QCOMPARE(R.RAZOA_Z2reg_BT, razoa::largeurMaxi(In));
    }

    void parametresMiseEnRoute_data() {
        QTest::addColumn<double>("zf");
        QTest::addColumn<int>("A");
        QTest::addColumn<double>("B");
        QTest::addColumn<double>("regle");
        QTest::newRow("5") << 5.0 << 5 << 5.0 << 5.0;
        QTest::newRow("5.56: B below 4.5 with A = 5") << 5.56 << 10 << 8.993 << 5.56;
        QTest::newRow("2: B cut to 10.5") << 2.0 << 5 << 10.5 << 2.381;
        QTest::newRow("100: B raised to 4.5") << 100.0 << 80 << 4.5 << 88.889;
        QTest::newRow("0: 0.01") << 0.0 << 5 << 10.5 << 2.381;
    }
    void parametresMiseEnRoute() {
        QFETCH(double, zf);
        QFETCH(int, A);
        QFETCH(double, B);
        QFETCH(double, regle);
        reseau.courantSecondaire = 1;
        reseau.rapportImpedance = 2;
        R.RAZOA_Zf_bt = zf;
        R.RAZOA_Zr_bt = 2 * std::max(zf, 0.01);
        razoa::calculeParametresMiseEnRoute();
        QCOMPARE(int(R.RAZOA_AA), A);
        COMPARE_PROCHE(double(R.RAZOA_BB), B, 0.0005);
        COMPARE_PROCHE(R.RAZOA_Zfreg_BT, regle, 0.0005);
        // D is not limited here.
        QCOMPARE(R.RAZOA_DD, 2.0);
        COMPARE_PROCHE(R.RAZOA_Zrreg_BT, 2 * regle, 0.001);
        QCOMPARE(R.RAZOA_Zfreg_HT, 2 * commeAffiche(R.RAZOA_Zfreg_BT, 2));
        QCOMPARE(R.RAZOA_Zf_HT, 2 * R.RAZOA_Zf_bt);
    }

    void zfReglable_data() {
        QTest::addColumn<double>("zf");
        QTest::addColumn<bool>("reglable");
        QTest::newRow("2") << 2.0 << false;
        QTest::newRow("25/10.5") << 25 / 10.5 << true;
        QTest::newRow("5") << 5.0 << true;
        QTest::newRow("88.88") << 88.88 << true;
        QTest::newRow("88.89") << 88.89 << false;
        QTest::newRow("100") << 100.0 << false;
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("negative") << -5.0 << false;
    }
    void zfReglable() {
        QFETCH(double, zf);
        QFETCH(bool, reglable);
        QCOMPARE(razoa::zfReglable(zf, 1), reglable);
    }

    void candidats_data() {
        QTest::addColumn<float>("dmini");
        QTest::addColumn<int>("nombre");
        QTest::newRow("0.25") << 0.25f << 16;
        QTest::newRow("0.2, a Single slightly above") << 0.2f << 16;
        QTest::newRow("0.19") << 0.19f << 17;
        QTest::newRow("0.5") << 0.5f << 11;
        QTest::newRow("1") << 1.0f << 1;
        QTest::newRow("above 1") << 1.01f << 0;
    }
    void candidats() {
        QFETCH(float, dmini);
        QFETCH(int, nombre);
        QCOMPARE(razoa::nombreCandidats(dmini), nombre);
    }

    void cercleMaille_data() {
        QTest::addColumn<float>("dmini");
        QTest::addColumn<int>("erreur");
        QTest::newRow("Dmini 0.5") << 0.5f << 0;
        QTest::newRow("Dmini 0.2") << 0.2f << 0;
        QTest::newRow("17 candidates") << 0.19f << int(errIndice);
        QTest::newRow("no candidate") << 1.5f << 20;
    }
    void cercleMaille() {
        QFETCH(float, dmini);
        QFETCH(int, erreur);
        reseauMaille225(8);
        R.RAZOA_Zf_HT = 123;
        R.RAZOA_DD = 0.9;
        double limite = 10000;
        razoa::ChoixMiseEnRoute choix;
        choix.dmini = dmini;
        QCOMPARE(erreurDe([&] { razoa::proposeMiseEnRoute(choix, limite); }), erreur);
        if (erreur) {
            // No setting changes, and no candidate is written past the table.
            QCOMPARE(R.RAZOA_Zf_HT, 123.0);
            QCOMPARE(R.RAZOA_DD, 0.9);
            return;
        }
        // No limit grows with D: each case keeps its first candidate.
        const double d1 = 0.05 + (double(dmini) - 0.05);
        QCOMPARE(R.RAZOA_dRetenuTri, d1);
        QCOMPARE(R.RAZOA_dRetenuMaxi, d1);
        QCOMPARE(R.RAZOA_dRetenuMono, d1);
        QCOMPARE(R.RAZOA_DD, d1);
        // The reach asked is the largest the load area leaves: on the box's
        // hundredth at or below it, within the device's range; Zr the
        // hundredth at or above D × Zf.
        const double voulu = std::min({R.RAZOA_zfRetenuTri, R.RAZOA_zfRetenuMaxi, R.RAZOA_zfRetenuMono});
        const razoa::Plage p = razoa::plageZf(1);
        QVERIFY(voulu > 0);
        QCOMPARE(R.RAZOA_Zf_bt, std::clamp(razoa::centiemeAuDessous(voulu / 2), p.bas, p.haut));
        QCOMPARE(R.RAZOA_Zf_HT, 2 * R.RAZOA_Zf_bt);
        QCOMPARE(R.RAZOA_Zr_bt, razoa::centiemeAuDessus(R.RAZOA_DD * R.RAZOA_Zf_bt));
        QVERIFY(R.RAZOA_Zr_bt >= R.RAZOA_DD * R.RAZOA_Zf_bt);
        QCOMPARE(reseau.casTransit, int16_t(1));
        QVERIFY(R.RAZOA_mrc && !R.RAZOA_mrl);
        QCOMPARE(R.PD3A_teta, 60.0f);
    }

    // The proposed pick-up is the load area's wherever the transformers
    // stand; where its forward phase-to-earth reach passes those of the
    // remote substation (51), or its backward one those of the close
    // substation (54), a gap names what the check allows and what to type,
    // which then meets the check.
    void miseEnRouteAuDelaDesTransformateurs_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("local");  // xTransfoLocal, 0: as the network has it
        QTest::addColumn<int>("controle");
        QTest::addColumn<QString>("reglage");
        QTest::newRow("remote, 400 kV 10 km") << 400 << 10.0 << 0.0 << 51 << "Forward impedance Zf";
        QTest::newRow("close, 225 kV 30 km") << 225 << 30.0 << 8.0 << 54
                                             << "Reactance of the backward phase to earth reach (Zr)";
        QTest::newRow("close, below Dmini × Zf") << 225 << 30.0 << 1.0 << 54
                                                 << "Reactance of the backward phase to earth reach (Zr)";
    }
    void miseEnRouteAuDelaDesTransformateurs() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(double, local);
        QFETCH(int, controle);
        QFETCH(QString, reglage);
        ligneDuNiveau(8, kv, km, 2000, 1);
        if (local > 0) reseau.xTransfoLocal = float(local);
        core.modeReglerTout = true;
        R.PD3A_Pompage = false;
        razoa::proposeZones();
        const auto calcule = [](bool proposition) {
            if (proposition) {
                double limite = 10000;
                razoa::proposeMiseEnRoute(razoa::ChoixMiseEnRoute{}, limite);
            }
            razoa::calculeParametresMiseEnRoute();
            razoa::calculeTerre(proposition);
            razoa::calculePortees();
            razoa::verifieReglages();
        };
        // Far transformers: the load area's reach.
        const float distant = reseau.xTransfoDistant, local0 = reseau.xTransfoLocal;
        reseau.xTransfoDistant = reseau.xTransfoLocal = 1000;
        calcule(true);
        const double zf = R.RAZOA_Zf_bt, zr = R.RAZOA_Zr_bt;
        reseau.xTransfoDistant = distant;
        reseau.xTransfoLocal = local0;
        calcule(true);
        QCOMPARE(R.RAZOA_Zf_bt, zf);
        QCOMPARE(R.RAZOA_Zr_bt, zr);
        QVERIFY(diag.diagDiscordance[size_t(controle - 1)]);
        const Ecart* e = nullptr;
        for (const Ecart& g : diag.ecarts)
            if (g.demande == "the transformer check allows" && g.reglage == reglage) e = &g;
        QVERIFY(e);
        const QString t = texteEcart(*e);
        QVERIFY2(t.contains(controle == 51 ? "limited by the transformers of the remote substation, which its forward "
                                             "phase to earth reach must not overcome: (0.8 × XTd + 0.9 × XL) / 1.15 = "
                                           : "limited by the transformers of the close substation, which it must not "
                                             "reach"),
                 qPrintable(t));
        // What the check allows is its limit, as the diagnostics show it,
        // beside what it compares: Zf (51), the backward reach's reactance (54).
        const double s = 1.15 * std::sin(reseau.argLigne);
        const double borne = controle == 51 ? 0.8 * reseau.xTransfoDistant + 0.9 * reseau.xLigne : 0.8 * reseau.xTransfoLocal;
        const double portee = controle == 51 ? R.PXLC_porteeMonoAval : R.PXLC_porteeMonoAmont;
        const double regle = controle == 51 ? R.RAZOA_Zf_HT : R.PXLC_porteeMonoAmont * std::sin(reseau.argLigne);
        QVERIFY2(e->voulu < e->regle && portee * s > borne, qPrintable(t));
        QCOMPARE(e->controle, controle);
        QCOMPARE(e->voulu, diag.diagLimite[size_t(controle - 1)]);
        COMPARE_PROCHE(e->regle, regle, 1e-9);
        // The value it names, typed, meets the check.
        static const QRegularExpression remedeZr("^Lower Zr to (\\d+,\\d\\d) ΩS or less\\.$");
        static const QRegularExpression remedeZf("^Lower Zf to (\\d+,\\d\\d) ΩS or less, with Zr at "
                                           "(\\d+,\\d\\d) ΩS");
        const QString remede = t.mid(t.lastIndexOf(". ") + 2);
        // Zf lowered with Zr at Dmini brings Zf's own gap (the second zone
        // check): no move is named.
        if (remede.startsWith("No value of Zr or Zf clears it without bringing the gap of Reactance of the forward "
                              "phase to phase reach (Zf): ")) {
            QCOMPARE(controle, 54);
            return;
        }
        if (const auto m = remedeZr.match(remede); m.hasMatch()) {
            R.RAZOA_Zr_bt = versNombre(m.captured(1));
        } else {
            const auto n = remedeZf.match(remede);
            QVERIFY2(n.hasMatch(), qPrintable(t));
            R.RAZOA_Zf_bt = versNombre(n.captured(1));
            R.RAZOA_Zr_bt = versNombre(n.captured(2));
        }
        QVERIFY(razoa::dTenu());
        calcule(false);
        QVERIFY2(!diag.diagDiscordance[size_t(controle - 1)], qPrintable(t));
        for (const Ecart& g : diag.ecarts)
            QVERIFY2(g.demande != "the transformer check allows", qPrintable(texteEcart(g)));
    }

    // Checks 50 and 56 that the load area's pick-up cannot meet: the gap
    // tells what the check asks beside what is set, and the value it names
    // meets the check.
    void miseEnRouteTenueParLaCharge_data() {
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("controle");
        QTest::addColumn<QString>("demande");
        QTest::newRow("50, 225 kV 50 km") << 50.0 << 50 << "the second zone check asks";
        QTest::newRow("56, 225 kV 30 km") << 30.0 << 56 << "the remote first zone check asks";
    }
    void miseEnRouteTenueParLaCharge() {
        QFETCH(double, km);
        QFETCH(int, controle);
        QFETCH(QString, demande);
        ligneDuNiveau(8, 225, km, 2000, 1);
        core.modeReglerTout = true;
        R.PD3A_Pompage = false;
        razoa::proposeZones();
        double limite = 10000;
        razoa::proposeMiseEnRoute(razoa::ChoixMiseEnRoute{}, limite);
        const auto calcule = [] {
            razoa::calculeParametresMiseEnRoute();
            razoa::calculeTerre(true);
            razoa::calculePortees();
            razoa::verifieReglages();
        };
        calcule();
        QVERIFY(diag.diagDiscordance[size_t(controle - 1)]);
        const Ecart* e = nullptr;
        for (const Ecart& g : diag.ecarts)
            if (g.demande == demande) e = &g;
        QVERIFY(e);
        const QString t = texteEcart(*e);
        const double s = std::sin(reseau.argLigne);
        // The check's own number, beside the quantity it compares.
        QCOMPARE(e->controle, controle);
        QCOMPARE(e->voulu, diag.diagLimite[size_t(controle - 1)]);
        if (controle == 50) {
            // The phase-to-phase reach's reactance against 1.2 × X2.
            QCOMPARE(e->reglage, QString("Reactance of the forward phase to phase reach (Zf)"));
            COMPARE_PROCHE(e->regle, s * R.PXLC_porteeBiAval, 1e-9);
            QVERIFY2(t.contains("limited by the load area, which leaves Zf at most "), qPrintable(t));
            // The second zone's box at the value named, which the relay
            // sets within it.
            static const QRegularExpression x2("Lower the second zone to (\\d+,\\d\\d) ΩS or less\\.$");
            const auto m = x2.match(t);
            QVERIFY2(m.hasMatch(), qPrintable(t));
            razoa::zonesSaisies(R.PD3A_X1_bt, versNombre(m.captured(1)), R.PD3A_x3_bt, R.RAZOA_r1_bt);
            razoa::primaires();
        } else {
            QCOMPARE(e->reglage, QString("Shortest backward reach (Zr)"));
            static const QRegularExpression zr("Raise Zr to (\\d+,\\d\\d) ΩS or more");
            const auto m = zr.match(t);
            QVERIFY2(m.hasMatch(), qPrintable(t));
            R.RAZOA_Zr_bt = versNombre(m.captured(1));
            QVERIFY(razoa::dTenu());
            calcule();
        }
        QVERIFY2(e->voulu > e->regle + 0.01, qPrintable(t));
        razoa::verifieReglages();
        QVERIFY2(!diag.diagDiscordance[size_t(controle - 1)], qPrintable(t));
    }

    void lentilleMaille_data() {
        QTest::addColumn<bool>("teta60");
        QTest::addColumn<double>("facteurTri");
        QTest::newRow("60°") << true << 1.7609;
        QTest::newRow("75°") << false << 1.8517;
    }
    void lentilleMaille() {
        QFETCH(bool, teta60);
        QFETCH(double, facteurTri);
        reseauMaille225(8);
        // N4 of the three-phase and maximal-transit cases, on its 150° ray.
        double n4[3] = {0, 0, 0};
        for (int16_t cas : {0, 2}) {
            reseau.casTransit = cas;
            calculTransit();
            ajusteSecteurCharge(VarianteSecteur::usuelle, {4});
            QCOMPARE(qRound(radVersDeg(reseau.pointsNevralgiques[4].argument)), 150);
            n4[cas] = reseau.pointsNevralgiques[4].module;
        }
        double limite = 10000;
        razoa::ChoixMiseEnRoute choix;
        choix.cercle = false;
        choix.lentille = true;
        choix.dmini = 0.3f;
        choix.teta60 = teta60;
        razoa::proposeMiseEnRoute(choix, limite);
        COMPARE_PROCHE(R.RAZOA_zfRetenuTri, facteurTri * n4[0], 0.0001 * n4[0]);
        COMPARE_PROCHE(R.RAZOA_zfRetenuMaxi, 1.7609 * n4[2], 0.0001 * n4[2]);
        QCOMPARE(R.RAZOA_DD, double(0.3f));
        const double voulu = std::min({R.RAZOA_zfRetenuTri, R.RAZOA_zfRetenuMaxi, R.RAZOA_zfRetenuMono});
        QCOMPARE(R.RAZOA_Zf_bt, razoa::centiemeAuDessous(voulu / 2));
        QCOMPARE(reseau.casTransit, int16_t(1));
    }

    void plafondBande_data() {
        QTest::addColumn<int>("liaison");
        QTest::addColumn<bool>("lentille");
        QTest::addColumn<float>("dmini");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("plafond");
        QTest::newRow("circle, Dmini 0.5") << 0 << false << 0.5f << 10.0 << 9.560;
        QTest::newRow("circle, Dmini 1") << 0 << false << 1.0f << 10.0 << 7.531;
        QTest::newRow("lens") << 0 << true << 0.5f << 10.0 << 16.85;
        QTest::newRow("customer") << 3 << false << 0.5f << 10.0 << 7.53;
        QTest::newRow("band test fails") << 0 << false << 0.5f << 8.0 << 10000.0;
    }
    void plafondBande() {
        QFETCH(int, liaison);
        QFETCH(bool, lentille);
        QFETCH(float, dmini);
        QFETCH(double, r2);
        QFETCH(double, plafond);
        reseauMaille225(8);
        reseau.typeLiaison = int16_t(liaison);
        R.PD3A_Pompage = true;
        R.RAZOA_z2_ht = 10;
        R.RAZOA_R2reg_HT = r2;
        double limite = 10000;
        razoa::ChoixMiseEnRoute choix;
        choix.cercle = !lentille;
        choix.lentille = lentille;
        choix.dmini = dmini;
        razoa::proposeMiseEnRoute(choix, limite);
        COMPARE_PROCHE(limite, plafond, 0.005);
        QVERIFY(R.RAZOA_Zf_bt <= commeAffiche(limite / 2, 2));
    }

    void clientEtLiaisonCentrale() {
        reseauMaille225(8);
        reseau.typeLiaison = 3;
        reseau.casTransit = 0;
        calculTransit();
        const double n1 = reseau.pointsNevralgiques[1].module;
        double limite = 10000;
        razoa::ChoixMiseEnRoute cercle;
        razoa::proposeMiseEnRoute(cercle, limite);
        // The rule asks for 0.8182 × |N1|; the device sets 88.88 ΩS at most.
        COMPARE_PROCHE(razoa::zfVoulu(), 0.8182 * n1, 0.0001 * n1);
        QCOMPARE(R.RAZOA_Zf_bt, std::min(commeAffiche(razoa::zfVoulu() / 2, 2), 88.88));
        QCOMPARE(R.RAZOA_DD, 1.0);
        QCOMPARE(R.RAZOA_Zr_HT, R.RAZOA_Zf_HT);

        // The lens cannot be proposed on a customer supply.
        razoa::ChoixMiseEnRoute lentille;
        lentille.cercle = false;
        lentille.lentille = true;
        R.RAZOA_DD = 0.5;
        piegeErreur([&] { razoa::proposeMiseEnRoute(lentille, limite); });
        QCOMPARE(int(core.numeroErreur), 20);
        QCOMPARE(core.causeErreur, QString("the lens is not foreseen on a customer supply: choose the circle"));
        QCOMPARE(R.RAZOA_DD, 1.0);
        QVERIFY(!R.RAZOA_mrc);
        // From the Dmini box the stored shape decides.
        R.RAZOA_mrc = true;
        QCOMPARE(erreurDe([&] { razoa::proposeMiseEnRoute(lentille, limite, true); }), 0);

        // A plant link is not studied: nothing changes but the load case.
        reseau.typeLiaison = 2;
        reseau.casTransit = 2;
        const double zf = R.RAZOA_Zf_HT;
        QVERIFY_THROWS_EXCEPTION(razoa::LiaisonNonEtudiee, razoa::proposeMiseEnRoute(cercle, limite));
        QCOMPARE(R.RAZOA_Zf_HT, zf);
        QCOMPARE(reseau.casTransit, int16_t(0));
    }

    void terre() {
        reseau.koLigne = 0.67;
        R.PD3A_teta = 75;
        razoa::calculeTerre(true);
        QCOMPARE(R.RAZOA_y, int16_t(6));
        QCOMPARE(R.PD3A_ko_reg, 0.6);
        QCOMPARE(R.RAZOA_Jo, int16_t(1));
        QCOMPARE(R.PXLC_ir, 0.2);
        QCOMPARE(R.RAZOA_tetaRad, degVersRad(75));
        // The wheels stay where the device sets them: y 1 to 15, Jo 1 to 8.
        R.RAZOA_y = 16;
        R.RAZOA_Jo = 9;
        razoa::calculeTerre(false);
        QCOMPARE(R.RAZOA_y, int16_t(15));
        QCOMPARE(R.PD3A_ko_reg, 1.5);
        QCOMPARE(R.RAZOA_Jo, int16_t(8));
        QCOMPARE(R.PXLC_ir, 0.2 * 8);
        R.RAZOA_y = -3;
        R.RAZOA_Jo = 0;
        razoa::calculeTerre(false);
        QCOMPARE(R.RAZOA_y, int16_t(1));
        QCOMPARE(R.PD3A_ko_reg, 0.1);
        QCOMPARE(R.RAZOA_Jo, int16_t(1));
        // A line whose ko is below 0.1 is proposed the first position.
        reseau.koLigne = 0.05;
        razoa::calculeTerre(true);
        QCOMPARE(R.RAZOA_y, int16_t(1));
    }

    void portees_data() {
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<double>("phi");
        QTest::addColumn<QList<double>>("attendues");  // aval bi, tri, mono; amont bi, tri, mono; rMaxPoste, rMaxDistant
        // Zf 10, D 0.2, θ 75°, ko 0.6, zL 5. Lens, three-phase reach along
        // the line: (2·Zf / (3·√3))·(2·cos 30° + √(4·cos² 30° − 3)) = 20 / 3,
        // the root being of 0. A line typed at 75° and read back from its R1
        // and X1 texts lies at 74.99999999994° or 75.00000000006°: the root of
        // a rounding-size negative is 0 and the reaches are the same.
        const QList<double> cercle{10, 10.53, 12.5, 2, 2.53, 2.5, 11.25, 12.0};
        const QList<double> lentille{10, 6.67, 12.5, 2, 2.31, 2.5, 3.54, 5.61};
        for (double phi : {75.0, 74.99999999994, 75.00000000006}) {
            const QByteArray a = QByteArray::number(phi, 'g', 14);
            QTest::newRow("circle " + a) << true << phi << cercle;
            QTest::newRow("lens " + a) << false << phi << lentille;
        }
    }
    void portees() {
        QFETCH(bool, cercle);
        QFETCH(double, phi);
        QFETCH(QList<double>, attendues);
        reseau.argLigne = degVersRad(phi);
        reseau.zLigne = 5;
        reseau.rapportImpedance = 1;
        R.RAZOA_mrc = cercle;
        R.RAZOA_mrl = !cercle;
        R.RAZOA_Zf_HT = 10;
        R.RAZOA_DD = 0.2;
        R.RAZOA_tetaRad = degVersRad(75);
        R.PD3A_ko_reg = 0.6;
        R.RAZOA_Z2reg_HT = 3;
        R.PD3A_X1reg_BT = R.PD3A_X1Reg_HT = 5;
        QCOMPARE(erreurDe(razoa::calculePortees), 0);
        const double obtenues[] = {R.PXLC_porteeBiAval,  R.PXLC_porteeTriAval,  R.PXLC_porteeMonoAval,
                                   R.PXLC_porteeBiAmont, R.PXLC_porteeTriAmont, R.PXLC_porteeMonoAmont,
                                   R.RAZOA_rMaxPoste,    R.RAZOA_rMaxDistant};
        for (int i = 0; i < 8; ++i) COMPARE_PROCHE(obtenues[i], attendues[i], 0.005);
        QCOMPARE(R.PXLC_porteePompageAval, 6.0);
        QCOMPARE(R.PXLC_porteePompageAmont, 6.0);
        QCOMPARE(R.RAZOA_rapportRX, R.RAZOA_rMaxPoste / 5);

        // Neither shape: the reaches keep their values.
        R.RAZOA_mrc = R.RAZOA_mrl = false;
        R.RAZOA_Zf_HT = 50;
        razoa::calculePortees();
        COMPARE_PROCHE(R.PXLC_porteeBiAval, attendues[0], 0.005);
    }

    // The remote-end resistance is taken on the pick-up as it is drawn, in
    // loop ohms. θ = φ = 90°, Zf 10, D 1, ko 0: the lens runs from −20 to 20
    // on the X axis; its front arc has centre j·40/3 and radius 20/3 and meets
    // the side arcs (centres ∓20, radius 20·√2) at P1, P2 = ±80/13 + j·140/13.
    // The line's end at j·h.
    void resistanceDistante_data() {
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("attendue");  // NaN: not reached
        const double nonAtteint = std::numeric_limits<double>::quiet_NaN();
        // Above P1, the front arc: √((20/3)² − (15 − 40/3)²), as the Part's
        // formula gives it (g1 = 0.25).
        QTest::newRow("lens, front arc") << false << 15.0 << std::sqrt(400.0 / 9 - 25.0 / 9);
        // Below P1, the side arc: −20 + √(800 − 25); the front arc's formula
        // has no value there (g1 = −1.25).
        QTest::newRow("lens, side arc") << false << 5.0 << -20 + std::sqrt(775.0);
        QTest::newRow("lens, beyond its tip") << false << 25.0 << nonAtteint;
        // The circle: centre 0, radius 20.
        QTest::newRow("circle") << true << 12.0 << 16.0;
        QTest::newRow("circle, beyond its top") << true << 21.0 << nonAtteint;
    }
    void resistanceDistante() {
        QFETCH(bool, cercle);
        QFETCH(double, h);
        QFETCH(double, attendue);
        reseau.argLigne = degVersRad(90);
        reseau.zLigne = h;
        reseau.rapportImpedance = 1;
        R.RAZOA_mrc = cercle;
        R.RAZOA_mrl = !cercle;
        R.RAZOA_Zf_HT = 10;
        R.RAZOA_DD = 1;
        R.RAZOA_tetaRad = degVersRad(90);
        R.PD3A_ko_reg = 0;
        R.PD3A_X1reg_BT = R.PD3A_X1Reg_HT = 5;
        // A far end the pick-up does not reach is no failure.
        QCOMPARE(erreurDe(razoa::calculePortees), 0);
        if (std::isnan(attendue))
            QVERIFY2(std::isnan(R.RAZOA_rMaxDistant), qPrintable(QString::number(R.RAZOA_rMaxDistant)));
        else
            COMPARE_PROCHE(R.RAZOA_rMaxDistant, attendue, 1e-9);
    }

    // The lens's reaches along the line have a value only while the line's
    // direction is within 30° of the lens's axis (three-phase: θ + 30°); the
    // failure names the angles and what to choose instead.
    void lentilleSansSolution_data() {
        QTest::addColumn<float>("teta");
        QTest::addColumn<double>("phi");
        QTest::addColumn<QString>("cause");
        QTest::newRow("75° on 70°") << 75.0f << 70.0
                                    << "the lens at 75° on this line at 70,0°: the line angle is below teta, so its "
                                       "three-phase reach does not meet the line's direction; choose 60° or the circle";
        QTest::newRow("60° on 55°") << 60.0f << 55.0
                                    << "the lens at 60° on this line at 55,0°: the line angle is below teta, so its "
                                       "three-phase reach does not meet the line's direction; choose the circle";
        QTest::newRow("60° on 95°") << 60.0f << 95.0
                                    << "the lens at 60° on this line at 95,0°: the line angle is more than 30° above "
                                       "teta, so its reaches do not meet the line's direction; choose 75° or the circle";
    }
    void lentilleSansSolution() {
        QFETCH(float, teta);
        QFETCH(double, phi);
        QFETCH(QString, cause);
        reseau.argLigne = degVersRad(phi);
        reseau.zLigne = 5;
        R.RAZOA_mrl = true;
        R.RAZOA_Zf_HT = 10;
        R.RAZOA_DD = 0.2;
        R.PD3A_teta = teta;
        R.RAZOA_tetaRad = degVersRad(teta);
        R.PD3A_X1Reg_HT = 5;
        R.PXLC_porteeTriAval = 77;
        piegeErreur(razoa::calculePortees);
        QCOMPARE(int(core.numeroErreur), int(errArgumentInvalide));
        QCOMPARE(core.etapeErreur, QString("the reaches of the pick-up characteristic"));
        QCOMPARE(core.causeErreur, cause);
        QCOMPARE(R.PXLC_porteeTriAval, 77.0);
    }

    void premiereTemporisation_data() {
        QTest::addColumn<int>("desire");
        QTest::addColumn<int>("regle");
        QTest::addColumn<QStringList>("sangles");
        const QStringList vides{"", "", ""};
        QTest::newRow("4") << 4 << 0 << vides;
        QTest::newRow("5") << 5 << 40 << QStringList{"on", "off", "off"};
        QTest::newRow("44") << 44 << 40 << QStringList{"on", "off", "off"};
        QTest::newRow("45") << 45 << 50 << QStringList{"off", "on", "off"};
        QTest::newRow("55") << 55 << 60 << QStringList{"off", "off", "on"};
        QTest::newRow("65 gives 70, raised to 80") << 65 << 80 << QStringList{"off", "off", "off"};
        QTest::newRow("100") << 100 << 80 << QStringList{"off", "off", "off"};
        QTest::newRow("-6") << -6 << -10 << QStringList{};
        QTest::newRow("highest") << 32767 << 80 << QStringList{"off", "off", "off"};
    }
    void premiereTemporisation() {
        QFETCH(int, desire);
        QFETCH(int, regle);
        QFETCH(QStringList, sangles);
        const int16_t t = razoa::regleT1(int16_t(desire));
        QCOMPARE(int(t), regle);
        std::array<QString, 3> etats;
        QCOMPARE(razoa::sanglesT1(t, etats), !sangles.isEmpty());
        if (!sangles.isEmpty()) QCOMPARE((QStringList{etats[0], etats[1], etats[2]}), sangles);
    }

    void temporisations_data() {
        QTest::addColumn<int>("desire");
        QTest::addColumn<int>("pas");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("regle");
        QTest::newRow("T2 24") << 24 << 50 << 0 << 0;
        QTest::newRow("T2 25") << 25 << 50 << 1 << 50;
        QTest::newRow("T2 774") << 774 << 50 << 15 << 750;
        QTest::newRow("T2 800: 15") << 800 << 50 << 15 << 750;
        QTest::newRow("T2 -26") << -26 << 50 << -1 << -50;
        QTest::newRow("T3 99") << 99 << 200 << 0 << 0;
        QTest::newRow("T3 100") << 100 << 200 << 1 << 200;
        QTest::newRow("T4 200") << 200 << 400 << 1 << 400;
    }
    void temporisations() {
        QFETCH(int, desire);
        QFETCH(int, pas);
        QFETCH(int, position);
        QFETCH(int, regle);
        const razoa::PositionTempo p = razoa::regleTempo(int16_t(desire), int16_t(pas));
        QCOMPARE(int(p.position), position);
        QCOMPARE(int(p.reglee), regle);
    }

    // What a timer box takes: a desired timer the device sets as asked. A
    // step that would set 0 ms, no delay, from a timer typed above 0 is not.
    void temporisationsReglables_data() {
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("pas");  // 0: the first step timer
        QTest::addColumn<bool>("reglable");
        QTest::newRow("T1 0") << 0 << 0 << true;
        QTest::newRow("T1 4: 0 ms") << 4 << 0 << false;
        QTest::newRow("T1 34: 30 ms") << 34 << 0 << false;
        QTest::newRow("T1 35: 40 ms") << 35 << 0 << true;
        QTest::newRow("T1 80") << 80 << 0 << true;
        QTest::newRow("T2 0") << 0 << 50 << true;
        QTest::newRow("T2 24: position 0") << 24 << 50 << false;
        QTest::newRow("T2 25") << 25 << 50 << true;
        QTest::newRow("T3 99: position 0") << 99 << 200 << false;
        QTest::newRow("T4 200") << 200 << 400 << true;
    }
    void temporisationsReglables() {
        QFETCH(int, t);
        QFETCH(int, pas);
        QFETCH(bool, reglable);
        QCOMPARE(pas == 0 ? razoa::t1Reglable(int16_t(t)) : razoa::tempoReglable(int16_t(t), int16_t(pas)), reglable);
    }

    void temporisationsDuCalcul() {
        // The set timers and positions come from the desired timers alone.
        R.PD3A_t1 = 55;
        R.PD3A_t2 = 320;
        R.PD3A_t3 = 900;
        R.PD3A_t4 = 2500;
        razoa::regleTemporisations();
        QCOMPARE((QList<int>{R.RAZOA_t1reg, R.RAZOA_T2Reg, R.RAZOA_PT2, R.RAZOA_T3Reg, R.RAZOA_PT3, R.RAZOA_T4Reg,
                             R.RAZOA_PT4}),
                 (QList<int>{60, 300, 6, 1000, 5, 2400, 6}));
    }

    void temporisationsHorsDe16Bits() {
        // Set values that a 16-bit timer cannot hold.
        QCOMPARE(erreurDe([] { razoa::regleT1(-32768); }), int(errDepassement));
        QCOMPARE(erreurDe([] { razoa::regleTempo(-32768, razoa::pasT4); }), int(errDepassement));
    }

    void verifications_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<bool>("discordance");
        QTest::addColumn<double>("limite");
        // The out-of-step blocking in service.
        QTest::addColumn<bool>("pompage");
        // φ = 90°, XL = 20, XTd = 40: R = 50; X2 set 10, X3 set 18.
        QTest::newRow("50 at the limit") << 50 << 12.0 << false << 12.0 << true;
        QTest::newRow("50 below") << 50 << 11.99 << true << 12.0 << true;
        QTest::newRow("51 43.47") << 51 << 43.47 << false << 0.0 << true;
        QTest::newRow("51 43.48") << 51 << 43.48 << true << 0.0 << true;
        QTest::newRow("53 too small") << 53 << 10.0 << true << 11.0 << true;
        // Exactly 1.1 / 1.8 of the set X3 passes; the limit is that value.
        QTest::newRow("53 at the limit") << 53 << 1.1 * 18 / 1.8 << false << 11.0 << true;
        QTest::newRow("53 wide enough") << 53 << 12.0 << false << 11.0 << true;
        QTest::newRow("53 out of service") << 53 << 10.0 << false << 11.0 << false;
        QTest::newRow("56 the smallest backward reach") << 56 << 4.0 << true << 4.5 << true;
        QTest::newRow("56 above") << 56 << 4.6 << false << 4.5 << true;
    }
    void verifications() {
        QFETCH(int, numero);
        QFETCH(double, valeur);
        QFETCH(bool, discordance);
        QFETCH(double, limite);
        QFETCH(bool, pompage);
        R.PD3A_Pompage = pompage;
        reseau.argLigne = PI / 2;
        reseau.xLigne = 20;
        reseau.xTransfoDistant = 40;
        reseau.xTransfoLocal = 100;
        // 1.3 X1d − 1.06 XL = 4.5.
        reseau.x1Distant = float((4.5 + 1.06 * 20) / 1.3);
        R.PD3A_X2Reg_HT = 10;
        R.PD3A_X3reg_HT = 18;
        R.RAZOA_Z2reg_HT = 20;
        R.PXLC_porteeBiAval = 20;
        R.PXLC_porteeMonoAval = 10;
        R.PXLC_porteeMonoAmont = 5;
        R.PXLC_porteeBiAmont = 6;
        R.PXLC_porteeTriAmont = 6;
        switch (numero) {
        case 50: R.PXLC_porteeBiAval = valeur; break;
        case 51: R.PXLC_porteeMonoAval = valeur; break;
        case 53: R.RAZOA_Z2reg_HT = valeur; break;
        case 56: R.PXLC_porteeBiAmont = valeur; break;
        }
        razoa::verifieReglages();
        QCOMPARE(diag.diagDiscordance[size_t(numero - 1)], discordance);
        if (limite != 0) COMPARE_PROCHE(diag.diagLimite[size_t(numero - 1)], limite, 0.01);
        // The rules that were met stay clear.
        QVERIFY(!diag.diagDiscordance[51] && !diag.diagDiscordance[53] && !diag.diagDiscordance[54]);
    }

    void verificationSansAngle() {
        // sin φ = 0: the flags are set, the limits stop at 51.
        reseau.argLigne = 0;
        reseau.xLigne = 20;
        reseau.xTransfoLocal = 10;
        R.PD3A_X2Reg_HT = 10;
        diag.diagLimite[51] = 99;
        QCOMPARE(erreurDe(razoa::verifieReglages), int(errDivisionParZero));
        QVERIFY(diag.diagDiscordance[49]);
        QCOMPARE(diag.diagLimite[49], 12.0);
        QCOMPARE(diag.diagLimite[51], 99.0);
    }
};

QTEST_MAIN(TestCalculRAZOA)
#include "tst_calcul_razoa.moc"
