// PXLP computations on the settings variables alone: zone, θ, ko and ir
// wheels, the lens pick-up fitted against the load area of each link kind,
// the X4 / X5 wheels, timers and checks 35 to 41.
#include "core/complexe.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_test.h"
#include "relaycalc/calcul_pxlp.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QTest>
#include <cmath>

namespace {
EtatReglages& R = reglages;

bool proche(double a, double b, double ecart = 1e-9) { return std::fabs(a - b) <= ecart; }

// The test network as a link of the given kind, with its source, its
// generator and its customer.
void reseauType(int16_t liaison) {
    reseauMaille225(6);
    reseau.typeLiaison = liaison;
    reseau.courantTotalClient = 600;
    reseau.xSource = 20.68;
    reseau.puissanceActiveMax = 300;
    reseau.puissanceApparenteMax = 350;
}

// A setting as a previous opening leaves it, outside the proposal mode.
void reglageSaisi() {
    reseauMaille225(6);
    core.modeReglerTout = false;
    R.PD3A_X1_bt = 8;
    R.PD3A_X2_bt = 15;
    R.PD3A_x3_bt = 25;
    R.PD3A_teta = 76;
    R.PD3A_ko_reg = 0.7;
    R.PXLC_ir = 0.2;
    R.PXLC_pk5 = 0.5;
    R.PXLP_ab = 1;
    R.PDS_delta = 0.2;
    R.PD3A_Pompage = true;
}

// Distance from point p to the centre at d∠a.
double distance(double px, double py, double d, double a) {
    return std::hypot(px - d * std::cos(a), py - d * std::sin(a));
}
}  // namespace

class TestCalculPXLP : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    // The step sets zone 1 under the desired reach and zones 2, 3 over it;
    // the boxes use the same rule.
    void roueDesZones_data() {
        QTest::addColumn<bool>("boite");
        QTest::addColumn<int>("zone");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("desire");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("regle");
        QTest::newRow("step, zone 1 of 4.3") << false << 1 << 4.3 << 4.3 << 10 << 46 << 200.0 / 47;
        QTest::newRow("step, zone 2 of 4.3") << false << 2 << 4.3 << 4.3 << 10 << 45 << 200.0 / 46;
        QTest::newRow("step, zone 3 of 0.5") << false << 3 << 0.5 << 0.5 << 1 << 39 << 20.0 / 40;
        // A desired first zone on a step takes that step: 200 / 50.
        QTest::newRow("step, zone 1 of 4 on a step") << false << 1 << 4.0 << 4.0 << 10 << 49 << 4.0;
        QTest::newRow("box, zone 1 of 4 on a step") << true << 1 << 4.0 << 4.0 << 10 << 49 << 4.0;
        // The wheels hold positions 0..99.
        QTest::newRow("step, stored 0") << false << 1 << 0.0 << 0.01 << 1 << 99 << 20.0 / 100;
        QTest::newRow("step, 250 held at 200") << false << 2 << 250.0 << 200.0 << 50 << 4 << 200.0;
        QTest::newRow("box, zone 1 of 4.3 as the step") << true << 1 << 4.3 << 4.3 << 10 << 46 << 200.0 / 47;
        QTest::newRow("box, zone 2 of 4.3 as the step") << true << 2 << 4.3 << 4.3 << 10 << 45 << 200.0 / 46;
        QTest::newRow("box, typed 0 as the step") << true << 1 << 0.0 << 0.01 << 1 << 99 << 20.0 / 100;
        QTest::newRow("box, 500 held at 200, no wheel below 0") << true << 3 << 500.0 << 200.0 << 50 << 4 << 200.0;
    }
    void roueDesZones() {
        QFETCH(bool, boite);
        QFETCH(int, zone);
        QFETCH(double, x);
        QFETCH(double, desire);
        QFETCH(int, a);
        QFETCH(int, n);
        QFETCH(double, regle);
        reglageSaisi();
        double* desires[] = {nullptr, &R.PD3A_X1_bt, &R.PD3A_X2_bt, &R.PD3A_x3_bt};
        if (boite) {
            pxlp::regleZone(zone, x);
        } else {
            *desires[zone] = x;
            pxlp::Membres m;
            pxlp::calculeParametresEtZones(m);
        }
        const int16_t as[] = {0, R.PXLC_a1, R.PXLC_a2, R.PXLP_a3};
        const int32_t ns[] = {0, R.PXLC_N1, R.PXLC_N2, R.PXLP_N3};
        const double regles[] = {0, R.PD3A_X1reg_BT, R.PD3A_X2reg_BT, R.PD3A_X3reg_BT};
        const double reglesHT[] = {0, R.PD3A_X1Reg_HT, R.PD3A_X2Reg_HT, R.PD3A_X3reg_HT};
        QCOMPARE(*desires[zone], desire);
        QCOMPARE(int(as[zone]), a);
        QCOMPARE(int(ns[zone]), n);
        QVERIFY(proche(regles[zone], regle));
        // The primary beside it: the secondary as shown, to the hundredth.
        QVERIFY(proche(reglesHT[zone], 2 * auCentieme(regle)));
    }

    void argumentDeLigne_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<double>("degres");
        QTest::addColumn<int>("teta");
        QTest::addColumn<int>("position");
        // The proposal takes the wheel as the box does: position 16 is 45°.
        QTest::newRow("proposal 44.6° rounds to 45") << true << 44.6 << 45 << 16;
        QTest::newRow("proposal 44.4°, the wheel's end") << true << 44.4 << 45 << 16;
        QTest::newRow("proposal 75°") << true << 75.0 << 76 << 4;
        QTest::newRow("proposal 81° as the box") << true << 81.0 << 79 << 3;
        QTest::newRow("box 81") << false << 81.0 << 79 << 3;
        QTest::newRow("proposal 90°") << true << 90.0 << 86 << 1;
        QTest::newRow("box 95 held at 90") << false << 95.0 << 86 << 1;
        QTest::newRow("box 46") << false << 46.0 << 45 << 16;
        QTest::newRow("box 77") << false << 77.0 << 76 << 4;
    }
    void argumentDeLigne() {
        QFETCH(bool, proposition);
        QFETCH(double, degres);
        QFETCH(int, teta);
        QFETCH(int, position);
        reglageSaisi();
        if (proposition) {
            core.modeReglerTout = true;
            reseau.argLigne = degVersRad(degres);
            pxlp::Membres m;
            pxlp::calculeParametresEtZones(m);
        } else {
            pxlp::regleTeta(int16_t(std::min(degres, 90.0)));
        }
        QCOMPARE(R.PD3A_teta, float(teta));
        QCOMPARE(int(R.PXLC_PTETA), position);
    }

    // The step keeps what the box set (45 on position 16); a set value off
    // the wheel (a stored 0, taken as 75) goes to the wheel as the box
    // takes it, with its position.
    void argumentHorsListe() {
        reglageSaisi();
        pxlp::regleTeta(46);
        pxlp::Membres m;
        pxlp::calculeParametresEtZones(m);
        QCOMPARE(R.PD3A_teta, 45.0f);
        QCOMPARE(R.PXLC_PTETA, int16_t(16));
        R.PD3A_teta = 0;
        R.PXLC_PTETA = 7;
        pxlp::calculeParametresEtZones(m);
        QCOMPARE(R.PD3A_teta, 76.0f);
        QCOMPARE(R.PXLC_PTETA, int16_t(4));
    }

    // The 16-position wheels of ko and ir are held in 0..15 by the boxes
    // and by the step alike.
    void rouesKoEtIr_data() {
        QTest::addColumn<bool>("boite");
        QTest::addColumn<double>("ko");
        QTest::addColumn<double>("ir");
        QTest::addColumn<int>("pko");
        QTest::addColumn<int>("pir");
        QTest::newRow("box, ko 2") << true << 2.0 << 0.2 << 15 << 1;
        QTest::newRow("step, ko 2") << false << 2.0 << 0.2 << 15 << 1;
        QTest::newRow("box, ko 0.85 rounds up") << true << 0.85 << 0.5 << 9 << 3;
        QTest::newRow("step, ko 0.85 as the box") << false << 0.85 << 0.5 << 9 << 3;
        QTest::newRow("step, ir 5 A") << false << 0.7 << 5.0 << 7 << 15;
        QTest::newRow("step, negative") << false << -0.4 << -1.0 << 0 << 0;
    }
    void rouesKoEtIr() {
        QFETCH(bool, boite);
        QFETCH(double, ko);
        QFETCH(double, ir);
        QFETCH(int, pko);
        QFETCH(int, pir);
        reglageSaisi();
        if (boite) {
            pxlp::regleKo(ko);
            pxlp::regleIr(ir);
        } else {
            R.PD3A_ko_reg = ko;
            R.PXLC_ir = ir;
            pxlp::Membres m;
            pxlp::calculeParametresEtZones(m);
        }
        QCOMPARE(int(R.PXLC_Pko), pko);
        QVERIFY(proche(R.PXLC_ko_regle, pko / 10.0));
        QCOMPARE(int(R.PXLC_Pir), pir);
        QVERIFY(proche(R.PXLC_ir_regle, pir * 0.2));
        // The ko box keeps the desired ko as typed, as the proposal does, its
        // wheel on the nearest tenth; the ir box holds ir to what its wheel
        // sets; the step keeps them.
        QCOMPARE(R.PD3A_ko_reg, ko);
        if (boite) QCOMPARE(R.PXLC_ir, R.PXLC_ir_regle);
    }

    // k5, a/b and δ: the step takes the device's values only, the boxes
    // snap to them.
    void tablesDuRelais() {
        reglageSaisi();
        R.PXLC_pk5 = 0.3;
        R.PXLP_ab = 0.6;
        R.PDS_delta = 0.3;
        R.PD3A_X4reg_BT = 10;
        R.PD3A_X4Reg_HT = 20;
        pxlp::Membres m;
        pxlp::calculeParametresEtZones(m);
        QCOMPARE(R.PXLC_pk5, 1.0);
        QCOMPARE(R.PXLC_k5, int16_t(4));
        QCOMPARE(R.PXLP_ab, 0.47);
        QCOMPARE(R.PXLP_angleAB, 130.0);
        QCOMPARE(R.PDS_delta, 0.2);
        // The band width from the set X4 of the previous run.
        QCOMPARE(m.largeurBandeBT, 2.0);
        QCOMPARE(m.largeurBandeHT, 4.0);
        R.PXLC_pk5 = 0.25;
        R.PXLP_ab = 0.84;
        R.PD3A_Pompage = false;
        pxlp::calculeParametresEtZones(m);
        QCOMPARE(R.PXLC_k5, int16_t(2));
        QCOMPARE(R.PXLP_angleAB, 100.0);
        QCOMPARE(R.PDS_delta, 0.01);

        const double ab[][3] = {{2, 1, 90}, {0.5, 0.47, 130}, {0.88, 0.84, 100}, {0.7, 0.7, 110}, {0.6, 0.58, 120}};
        for (const auto& c : ab) {
            pxlp::regleAB(c[0]);
            QCOMPARE(R.PXLP_ab, c[1]);
            QCOMPARE(R.PXLP_angleAB, c[2]);
        }
        const double delta[][2] = {{0.3, 0.2}, {5, 1}, {0.4, 0.4}, {0.1, 0.1}, {0, 0.1}};
        for (const auto& c : delta) {
            pxlp::regleDelta(c[0], m);
            QCOMPARE(R.PDS_delta, c[1]);
        }
        // The nearest of 0, 1 and 10.
        const int16_t g[][2] = {{5, 1}, {6, 10}, {10, 10}, {0, 0}, {-1, 0}};
        for (const auto& c : g) {
            pxlp::regleG(c[0]);
            QCOMPARE(R.PXLP_g, c[1]);
        }
    }

    void gPropose_data() {
        QTest::addColumn<int>("typeLigne");
        QTest::addColumn<double>("xLigne");
        QTest::addColumn<int>("g");
        QTest::newRow("double circuit") << 1 << 40.0 << 0;
        QTest::newRow("XL 30") << 0 << 30.0 << 10;
        QTest::newRow("XL 29.9") << 2 << 29.9 << 1;
    }
    void gPropose() {
        QFETCH(int, typeLigne);
        QFETCH(double, xLigne);
        QFETCH(int, g);
        reseauMaille225(6);
        reseau.typeLigne = int16_t(typeLigne);
        reseau.xLigne = xLigne;
        core.modeReglerTout = true;
        pxlp::Membres m;
        pxlp::calculeParametresEtZones(m);
        QCOMPARE(int(R.PXLP_g), g);
    }

    // R(N, ψ) is the forward reactance of the lens whose arc centred in the
    // direction ψ passes through N.
    void porteeParUnPoint_data() {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("k5");
        QTest::addColumn<bool>("pompage");
        QTest::addColumn<double>("argN");
        QTest::newRow("circle") << 90.0 << 0.5 << true << 20.0;
        QTest::newRow("circle, k 1") << 90.0 << 1.0 << false << -30.0;
        QTest::newRow("lens 110°") << 110.0 << 0.5 << true << 10.0;
        QTest::newRow("lens 130°") << 130.0 << 0.25 << false << 40.0;
    }
    void porteeParUnPoint() {
        QFETCH(double, angle);
        QFETCH(double, k5);
        QFETCH(bool, pompage);
        QFETCH(double, argN);
        R.PD3A_teta = 76;
        R.PXLP_angleAB = angle;
        R.PXLC_pk5 = k5;
        R.PDS_delta = 0.2;
        R.PD3A_Pompage = pompage;
        pxlp::calculeGeometrie();
        Complexe N;
        cplxPolaire(N, 40, degVersRad(argN));
        const double psi = R.PXLP_argCentrePlusPompage;
        const double x = pxlp::portee(N, psi);
        const double t = R.PXLP_tetaRad, A = degVersRad(angle), K = R.PXLP_kPompage;
        const double z = x / std::sin(t);
        const double d = z * std::sqrt((1 + K) * (1 + K) - 4 * K * std::sin(A) * std::sin(A)) / (2 * std::sin(A));
        const double rayon = distance(z * std::cos(t), z * std::sin(t), d, psi);
        QVERIFY(x > 0);
        QVERIFY2(proche(distance(N.re, N.im, d, psi), rayon, 1e-9), qPrintable(QString::number(rayon)));
        // The backward reach point lies on the same circle.
        QVERIFY(proche(distance(-K * z * std::cos(t), -K * z * std::sin(t), d, psi), rayon, 1e-9));
    }

    void geometrieDeLaLentille() {
        R.PD3A_teta = 76;
        R.PXLC_pk5 = 0.5;
        R.PDS_delta = 0.2;
        R.PD3A_Pompage = true;
        R.PXLP_angleAB = 90;
        pxlp::calculeGeometrie();
        const double t = degVersRad(76);
        QCOMPARE(R.PXLP_tetaRad, t);
        QCOMPARE(R.PXLP_kPompage, 0.7 / 1.2);
        for (double a : {R.PXLP_argCentrePlus, R.PXLP_argCentreMoins, R.PXLP_argCentrePlusPompage,
                         R.PXLP_argCentreMoinsPompage})
            QCOMPARE(a, t);
        R.PD3A_Pompage = false;
        R.PXLP_angleAB = 120;
        pxlp::calculeGeometrie();
        QCOMPARE(R.PXLP_kPompage, 0.5);
        const double s = std::sin(degVersRad(120));
        const double alpha = std::acos(0.5 * s / std::sqrt(2.25 - 2 * s * s));
        QVERIFY(proche(R.PXLP_argCentrePlus, t + alpha));
        QVERIFY(proche(R.PXLP_argCentreMoins, t - alpha));
        QVERIFY(proche(R.PXLP_argCentrePlusPompage, t + alpha));
    }

    // The fitted limit L: the outer lens of reach L × 1.1 / 0.9 passes through
    // the binding load point and leaves the others outside.
    void limiteParLiaison_data() {
        QTest::addColumn<int>("liaison");
        QTest::newRow("meshed line") << 0;
        QTest::newRow("plant link, relay at the plant") << 1;
        QTest::newRow("plant link, relay at the substation") << 2;
        QTest::newRow("customer") << 3;
    }
    void limiteParLiaison() {
        QFETCH(int, liaison);
        reseauType(int16_t(liaison));
        core.modeReglerTout = true;
        reseau.casTransit = 1;
        pxlp::Membres m;
        pxlp::calculeParametresEtZones(m);
        pxlp::calculeMiseEnRoute();
        QCOMPARE(core.numeroErreur, int16_t(0));
        const double L = R.PXLP_XAvalMax_HT;
        QVERIFY(L > 0);
        QVERIFY(proche(R.PXLP_XAvalMax_BT, L / 2));
        const double borne = L * 1.1 / 0.9;
        if (liaison == 3) {
            QCOMPARE(reseau.casTransit, int16_t(1));
            QVERIFY(proche(L, std::sin(R.PXLP_tetaRad) * reseau.pointsNevralgiques[1].module * 0.9 / 1.1));
            return;
        }
        if (liaison == 0) {
            QCOMPARE(reseau.casTransit, int16_t(2));
            double plusPetite = 1e9;
            for (int16_t cas : {int16_t(0), int16_t(2)}) {
                reseau.casTransit = cas;
                calculTransit();
                ajusteSecteurCharge(VarianteSecteur::usuelle, {3, 5});
                for (int k : {1, 3, 5}) {
                    const double x = pxlp::portee(reseau.pointsNevralgiques[size_t(k)], R.PXLP_argCentrePlusPompage);
                    QVERIFY(x >= borne - 1e-9);
                    plusPetite = std::min(plusPetite, x);
                }
            }
            QVERIFY(proche(plusPetite, borne, 1e-9));
            return;
        }
        QCOMPARE(reseau.casTransit, int16_t(1));
        const double psi = liaison == 1 ? R.PXLP_argCentrePlusPompage : R.PXLP_argCentreMoinsPompage;
        const double x1 = pxlp::portee(reseau.pointsNevralgiques[1], psi);
        const double x2 = pxlp::portee(reseau.pointsNevralgiques[2], psi);
        QVERIFY(proche(std::min(x1, x2), borne, 1e-9));
    }

    void clientSurUneLigneA80Degres() {
        reseauType(3);
        core.modeReglerTout = true;
        R.PD3A_teta = 80;
        R.PXLP_angleAB = 90;
        pxlp::calculeGeometrie();
        pxlp::ajusteLimite(false);
        const double n1 = reseau.pointsNevralgiques[1].module;
        QVERIFY(proche(R.PXLP_XAvalMax_HT, n1 * std::sin(degVersRad(80)) * 0.9 / 1.1));
    }

    void reglageDeX4EtX5_data() {
        QTest::addColumn<double>("limite");
        QTest::addColumn<bool>("pompage");
        QTest::addColumn<double>("x4");
        QTest::addColumn<int>("n4");
        // Ratio 2, In 1 A, k5 0.5, δ 0.2: the largest reach at or under the
        // desired one, the box's rule.
        QTest::newRow("12 Ω without out of step") << 24.0 << false << 12.0 << 41;
        QTest::newRow("12 Ω with out of step") << 28.8 << true << 12.0 << 41;
        QTest::newRow("12.5 Ω on a step") << 25.0 << false << 12.5 << 39;
        // Beyond the wheels: the device's end.
        QTest::newRow("0.8 Ω, the smallest reach") << 1.6 << false << 0.8 << 99;
        QTest::newRow("negative limit, the smallest reach") << -3.0 << false << -1.5 << 99;
        QTest::newRow("200 Ω, the largest reach") << 400.0 << false << 200.0 << 3;
    }
    void reglageDeX4EtX5() {
        QFETCH(double, limite);
        QFETCH(bool, pompage);
        QFETCH(double, x4);
        QFETCH(int, n4);
        reglageSaisi();
        core.modeReglerTout = true;
        R.PD3A_Pompage = pompage;
        R.PXLP_XAvalMax_HT = limite;
        pxlp::calculeReglageX4X5();
        QVERIFY(proche(R.PD3A_X4_bt, x4));
        QCOMPARE(int(R.PXLC_N4), n4);
        const double regle = 500.0 / (n4 + 1);
        if (n4 > 3 && n4 < 99) QVERIFY(R.PD3A_X4reg_BT <= x4);
        QVERIFY(proche(R.PD3A_X4reg_BT, regle));
        // The desired X5 follows the set X4, on the hundredths its box shows.
        QVERIFY(proche(R.PXLC_X5_bT, commeAffiche(0.5 * regle, 2)));
        QVERIFY(proche(R.PXLC_X5reg_BT, 0.5 * regle));
        QVERIFY(proche(R.PXLC_X5Reg_HT, 2 * auCentieme(0.5 * regle)));
        const double aval = pompage ? 1.2 * regle : regle;
        const double amont = pompage ? 0.2 * regle + 0.5 * regle : 0.5 * regle;
        QVERIFY(proche(R.PXLP_XpompageAval_BT, aval));
        QVERIFY(proche(R.PXLP_XpompageAval_HT, 2 * auCentieme(aval)));
        QVERIFY(proche(R.PXLP_XpompageAmont_HT, 2 * auCentieme(amont)));
    }

    void boitesDeMiseEnRoute() {
        reglageSaisi();
        // The proposal's rule: at or under the desired reach.
        pxlp::regleX4(12);
        QCOMPARE(R.PXLC_N4, int32_t(41));
        QVERIFY(proche(R.PD3A_X4reg_BT, 500.0 / 42));
        QCOMPARE(R.PD3A_X4_HT, 24.0);
        pxlp::regleX4(12.5);
        QCOMPARE(R.PXLC_N4, int32_t(39));
        QCOMPARE(R.PD3A_X4reg_BT, 12.5);
        pxlp::regleX4(0);
        QCOMPARE(R.PD3A_X4_bt, 0.1);
        // The pick-up wheels are settable from 3 to 99.
        QCOMPARE(R.PXLC_N4, int32_t(99));
        pxlp::regleX4(800);
        QCOMPARE(R.PXLC_N4, int32_t(3));
        QCOMPARE(R.PD3A_X4reg_BT, 125.0);

        R.PD3A_X4reg_BT = 10;
        R.PXLC_k5 = 1;
        pxlp::regleX5(3);
        QCOMPARE(R.PXLC_pk5, 0.5);
        QCOMPARE(R.PXLC_X5reg_BT, 5.0);
        QCOMPARE(R.PXLC_X5_HT, 6.0);
        // The position follows at once.
        QCOMPARE(R.PXLC_k5, int16_t(3));
        pxlp::reglePk5(0.3);
        // The desired X5 follows the k5 held.
        QCOMPARE(R.PXLC_X5_bT, 2.5);
        QCOMPARE(R.PXLC_pk5, 0.25);
        QCOMPARE(R.PXLC_X5reg_BT, 2.5);
        QCOMPARE(R.PXLC_X5Reg_HT, 5.0);
        R.PD3A_X4reg_BT = 0;
        pxlp::regleX5(0.05);
        QCOMPARE(R.PD3A_X4reg_BT, 0.1);
        QCOMPARE(R.PXLC_pk5, 0.5);
    }

    // A desired X5 sets the smallest k5 whose set X5, as the window shows it
    // to the hundredth, reaches it: a value equal to a set step sets that
    // step, one a hundredth above it the next.
    void k5DuX5Desire_data() {
        QTest::addColumn<double>("x4");
        QTest::addColumn<double>("x5");
        QTest::addColumn<double>("k5");
        QTest::addColumn<int>("position");
        const double x4 = 500.0 / 9;  // N4 8 at 1 A: 55,56
        QTest::newRow("the proposal's X5 typed again") << x4 << 27.78 << 0.5 << 3;
        QTest::newRow("a hundredth above half") << x4 << 27.79 << 1.0 << 4;
        QTest::newRow("an eighth, as shown") << x4 << 6.94 << 0.125 << 1;
        QTest::newRow("a hundredth above an eighth") << x4 << 6.95 << 0.25 << 2;
        QTest::newRow("a quarter, as shown") << x4 << 13.89 << 0.25 << 2;
        QTest::newRow("the set X4") << x4 << 55.56 << 1.0 << 4;
        QTest::newRow("3 with X4 10") << 10.0 << 3.0 << 0.5 << 3;
        // The smallest pick-up, 5 Ω: an eighth is 0,625, shown 0,63.
        QTest::newRow("the smallest X5") << 5.0 << 0.63 << 0.125 << 1;
    }
    void k5DuX5Desire() {
        QFETCH(double, x4);
        QFETCH(double, x5);
        QFETCH(double, k5);
        QFETCH(int, position);
        reglageSaisi();
        R.PD3A_X4reg_BT = x4;
        pxlp::regleX5(x5);
        QCOMPARE(R.PXLC_pk5, k5);
        QCOMPARE(R.PXLC_k5, int16_t(position));
        QCOMPARE(R.PXLC_X5_bT, x5);
        QCOMPARE(R.PXLC_X5reg_BT, k5 * x4);
    }

    // The first-zone resistance is only computed while zone 1 stays inside
    // 0.9 of the forward pick-up.
    void resistancesDetectees() {
        reglageSaisi();
        R.PXLP_angleAB = 90;
        R.PXLC_ko_regle = 0.7;
        pxlp::calculeGeometrie();
        R.PD3A_X4Reg_HT = 40;
        R.PD3A_X1Reg_HT = 20;
        pxlp::calculeResistances();
        QVERIFY(R.PXLP_rMaxPoste_HT > 0);
        // Each primary is the secondary as printed, times the ratio.
        QCOMPARE(R.PXLP_rMaxPoste_HT, 2 * auCentieme(R.PXLP_rMaxPoste));
        QVERIFY(R.PXLP_rMaxZone1_HT > 0);
        QCOMPARE(R.PXLP_rMaxZone1_HT, 2 * auCentieme(R.PXLP_rMaxZone1));
        const double avant = R.PXLP_rMaxZone1_HT;
        R.PD3A_X1Reg_HT = 36;
        pxlp::calculeResistances();
        QCOMPARE(R.PXLP_rMaxZone1_HT, avant);
    }

    // Out of step toggled: the flag, the outer lens and the out-of-step
    // reactances on X4 and X5 as they stand, whatever the mode; a click that
    // agrees with the setting changes nothing.
    void caseHorsPompage() {
        for (bool proposition : {false, true}) {
            reseauType(0);
            reglageSaisi();
            pxlp::Membres m;
            pxlp::calculeParametresEtZones(m);
            pxlp::regleX4(33);
            const EtatReglages avant = reglages;
            core.modeReglerTout = proposition;
            QVERIFY(!pxlp::clicPompage(true));
            QVERIFY(reglages == avant);
            QVERIFY(pxlp::clicPompage(false));
            core.modeReglerTout = false;
            QVERIFY(!R.PD3A_Pompage);
            QCOMPARE(R.PXLP_kPompage, R.PXLC_pk5);
            QCOMPARE(R.PD3A_X4_bt, avant.PD3A_X4_bt);
            QCOMPARE(R.PD3A_X4reg_BT, avant.PD3A_X4reg_BT);
            QCOMPARE(R.PXLC_X5_bT, avant.PXLC_X5_bT);
            QCOMPARE(R.PXLC_pk5, avant.PXLC_pk5);
            QCOMPARE(R.PXLP_XAvalMax_HT, avant.PXLP_XAvalMax_HT);
            // Without the band the outer lens is the pick-up lens.
            QCOMPARE(R.PXLP_XpompageAval_BT, double(R.PD3A_X4reg_BT));
            QCOMPARE(R.PXLP_XpompageAmont_BT, double(R.PXLC_X5reg_BT));
            QVERIFY(pxlp::clicPompage(true));
            QCOMPARE(R.PXLP_XpompageAval_BT, (1 + R.PDS_delta) * R.PD3A_X4reg_BT);
        }
    }

    void temporisations_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<int>("desire");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("regle");
        QTest::addColumn<int>("s6");
        QTest::newRow("T1 497") << 1 << 497 << 495 << 99 << 495 << 0;
        QTest::newRow("T1 7") << 1 << 7 << 7 << 1 << 5 << 0;
        QTest::newRow("T2 989") << 2 << 989 << 989 << 98 << 980 << 1;
        QTest::newRow("T2 990") << 2 << 990 << 990 << 9 << 900 << 2;
        QTest::newRow("T3 9950") << 3 << 9950 << 9900 << 99 << 9900 << 0;
        QTest::newRow("T4 32767") << 4 << 32767 << 9900 << 99 << 9900 << 0;
        QTest::newRow("T5 -20") << 5 << -20 << 0 << 0 << 0 << 0;
        QTest::newRow("T5 1250") << 5 << 1250 << 1250 << 12 << 1200 << 0;
    }
    void temporisations() {
        QFETCH(int, n);
        QFETCH(int, valeur);
        QFETCH(int, desire);
        QFETCH(int, position);
        QFETCH(int, regle);
        QFETCH(int, s6);
        pxlp::regleTemporisation(n, int16_t(valeur));
        const int16_t desires[] = {0, R.PD3A_t1, R.PD3A_t2, R.PD3A_t3, R.PD3A_t4, R.PXLP_T5des};
        const int16_t positions[] = {0, R.PXLC_PT1, R.PXLC_PT2, R.PXLC_PT3, R.PXLC_PT4, R.PXLP_PT5};
        const int16_t regles[] = {0, R.PXLC_t1reg, R.PXLC_T2Reg, R.PXLC_T3Reg, R.PXLC_T4Reg, R.PXLP_T5Reg};
        QCOMPARE(int(desires[n]), desire);
        QCOMPARE(int(positions[n]), position);
        QCOMPARE(int(regles[n]), regle);
        QCOMPARE(int(R.PXLC_S6), s6);
        // The step quantises T1..T4 the same way, and leaves T5 alone.
        if (n <= 4) {
            reglages = EtatReglages{};
            int16_t* cibles[] = {nullptr, &R.PD3A_t1, &R.PD3A_t2, &R.PD3A_t3, &R.PD3A_t4};
            *cibles[n] = int16_t(valeur);
            R.PXLP_T5des = 700;
            pxlp::calculeTemporisations();
            const int16_t regles2[] = {0, R.PXLC_t1reg, R.PXLC_T2Reg, R.PXLC_T3Reg, R.PXLC_T4Reg};
            QCOMPARE(int(regles2[n]), regle);
            QCOMPARE(R.PXLP_T5Reg, int16_t(0));
        }
    }

    void avertissementsT1() {
        QCOMPARE(pxlp::avertissementT1(0, true, false),
                 QString("In blocking overreach, the timer of the first step is never null"));
        QCOMPARE(pxlp::avertissementT1(100, false, true),
                 QString("In acceleration scheme the first step timer is always null"));
        QVERIFY(pxlp::avertissementT1(0, false, true).isEmpty());
        QVERIFY(pxlp::avertissementT1(100, true, false).isEmpty());
        QCOMPARE(pxlp::positionQLDS6(true), int16_t(4));
        QCOMPARE(pxlp::positionQLDS6(false), int16_t(2));
    }

    void diagnostics_data() {
        QTest::addColumn<bool>("longue");
        QTest::addColumn<double>("x4");
        QTest::addColumn<QList<int>>("discordances");
        QTest::addColumn<bool>("pompage");
        // X2 set 30, X3 set 40, X5 set 40 (k5 0.5), XL 19.32, transformers
        // 60 Ω, remote first zone 16 Ω.
        QTest::newRow("long line, X4 80") << true << 80.0 << QList<int>{36, 37, 40} << true;
        QTest::newRow("long line, X4 40") << true << 40.0 << QList<int>{38} << true;
        QTest::newRow("short line, X4 20") << false << 20.0 << QList<int>{35, 38} << true;
        QTest::newRow("short line, X4 0.5") << false << 0.5 << QList<int>{35, 38, 41} << true;
        QTest::newRow("long line, X4 0.5") << true << 0.5 << QList<int>{35, 38} << true;
        // The out-of-step blocking out of service: its reactances unchecked.
        QTest::newRow("long line, X4 80, no out of step") << true << 80.0 << QList<int>{36} << false;
    }
    void diagnostics() {
        QFETCH(bool, longue);
        QFETCH(double, x4);
        QFETCH(QList<int>, discordances);
        QFETCH(bool, pompage);
        reseauMaille225(6);
        R.PD3A_Pompage = pompage;
        // The band's delta and k5 as the reactances below have them.
        R.PDS_delta = 0.2;
        R.PXLC_pk5 = 0.5;
        reseau.ligneLongue = longue;
        R.PD3A_X2Reg_HT = 30;
        R.PD3A_X3reg_HT = 40;
        R.PD3A_X4Reg_HT = x4;
        R.PXLC_X5Reg_HT = x4 / 2;
        R.PXLC_X5reg_BT = x4 / 4;
        R.PD3A_ko_reg = 0.7;
        R.PXLP_XpompageAval_HT = 1.2 * x4;
        R.PXLP_XpompageAmont_HT = 0.7 * x4;
        pxlp::verifieReglages();
        for (int n = 35; n <= 41; ++n)
            QVERIFY2(diag.diagDiscordance[size_t(n - 1)] == discordances.contains(n), qPrintable(QString::number(n)));
        const double loin = 0.8 * 60 + 0.9 * 19.32;
        QVERIFY(proche(diag.diagLimite[34], 36));
        QVERIFY(proche(diag.diagLimite[35], loin / 1.15));
        QVERIFY(proche(diag.diagLimite[37], 46));
        QVERIFY(proche(diag.diagLimite[38], 48 / 1.15));
        // Written on a long line too, though never a discordance there.
        QVERIFY(proche(diag.diagLimite[40], 1.3 * 16 - 1.06 * 19.32));
        QVERIFY(proche(R.PXLP_X5prime_BT, x4 / 4 / 1.7));
        QVERIFY(proche(R.PXLP_X5prime_HT, 2 * auCentieme(x4 / 4 / 1.7)));
        QCOMPARE(pxlp::problemeReglage(), discordances.contains(35) || discordances.contains(38));
    }

    // "Set" of the problem panel: the chosen values, then the parameters
    // step puts their positions and angle.
    void choixDuPanneau() {
        reglageSaisi();
        pxlp::choisitParametres(58, 250, 1);
        QCOMPARE(R.PXLP_ab, 0.58);
        QCOMPARE(R.PXLC_pk5, 0.25);
        QCOMPARE(R.PDS_delta, 0.1);
        pxlp::Membres m;
        pxlp::calculeParametresEtZones(m);
        QCOMPARE(R.PXLP_angleAB, 120.0);
        QCOMPARE(R.PXLC_k5, int16_t(2));
        QCOMPARE(R.PDS_delta, 0.1);
        pxlp::choisitParametres(0, 0, 0);
        QCOMPARE(R.PXLP_ab, 0.58);
        QCOMPARE(R.PXLC_pk5, 0.25);
        QCOMPARE(R.PDS_delta, 0.1);
    }
};

QTEST_MAIN(TestCalculPXLP)
#include "tst_calcul_pxlp.moc"
