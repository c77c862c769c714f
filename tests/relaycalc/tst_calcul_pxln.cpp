// PXLN computations on the settings variables alone: zone reaches, the
// out-of-step band and fault-resistance proposal from the load area of each
// link kind, the ΔR box, the entry-box rules and checks 44 to 49.
#include "core/complexe.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "reseau_test.h"
#include "relaycalc/calcul_pxln.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
EtatReglages& R = reglages;

bool proche(double a, double b, double ecart = 1e-9) { return std::fabs(a - b) <= ecart; }

// The test network as a link of the given kind, with its source, its
// generator and its customer.
void reseauType(int16_t liaison) {
    reseauMaille225();
    reseau.typeLiaison = liaison;
    reseau.courantTotalClient = 600;
    reseau.xSource = 20.68;
    reseau.puissanceActiveMax = 300;
    reseau.puissanceApparenteMax = 350;
}

int erreurDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErreurExecution& e) {
        return e.numero;
    }
    return 0;
}
}  // namespace

class TestCalculPXLN : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    void zonesProposees_data() {
        QTest::addColumn<int>("typeLigne");
        QTest::addColumn<double>("argLigne");
        QTest::addColumn<double>("xPrim1");
        QTest::addColumn<double>("rmoc");
        QTest::addColumn<QList<double>>("attendu");
        // XL 20, guide reaches 16 / 24 / 30, ratio 2.
        QTest::newRow("backward reach kept") << 0 << 75.0 << 16.0 << 0.0 << QList<double>{80, 120.1, 150, 150, 50};
        QTest::newRow("deepened by the resistive side") << 0 << 75.0 << 16.0 << 20.0
                                                        << QList<double>{80, 120.1, 150, 150, 110};
        QTest::newRow("three-ended: x3 = 1.25 x2") << 3 << 75.0 << 16.0 << 0.0
                                                   << QList<double>{80, 120.1, 150.125, 150.125, 50.125};
        QTest::newRow("first zone held at 200") << 0 << 75.0 << 50.0 << 0.0
                                                << QList<double>{200, 120.1, 150, 150, 50};
        // Flat line: R / 4 exceeds the depth D, so x5 = 100 (R/4) / XLs.
        QTest::newRow("a quarter of R below the axis") << 0 << 10.0 << 16.0 << 40.0
                                                       << QList<double>{80, 120.1, 150, 150, 100};
    }
    void zonesProposees() {
        QFETCH(int, typeLigne);
        QFETCH(double, argLigne);
        QFETCH(double, xPrim1);
        QFETCH(double, rmoc);
        QFETCH(QList<double>, attendu);
        EtatReseau& r = reseau;
        r.typeLigne = int16_t(typeLigne);
        r.xLigne = 20;
        r.rapportImpedance = 2;
        r.argLigne = degVersRad(argLigne);
        r.xPrim1 = xPrim1;
        r.xPrim2 = 24;
        r.xPrim3 = 30;
        R.Epac_rmoc_bt = rmoc;
        resistancesBouclesPrimaires();
        pxln::proposeZones();
        for (int i = 1; i <= 5; ++i)
            QVERIFY2(proche(R.SA511_x[size_t(i)], attendu[i - 1], 1e-6),
                     qPrintable(QString("x%1 = %2").arg(i).arg(R.SA511_x[size_t(i)])));
        QVERIFY(proche(R.SA511_ro, pxln::rapportRX(rmoc, R.SA511_x[1])));
    }

    void premiereZoneNulle() {
        // A first-zone guide below 1 per thousand of the line asks for 0 %:
        // the relay's smallest reach, 10 %, is set, and the check tells it.
        reseau.xLigne = 20;
        reseau.rapportImpedance = 2;
        reseau.argLigne = degVersRad(75);
        reseau.courantSecondaire = 1;
        reseau.xPrim1 = 0.01;
        reglages.Epac_rmoc_ht = 10;
        QCOMPARE(erreurDe(pxln::proposeZones), 0);
        QCOMPARE(reglages.SA511_x[1], 10.0);
        QVERIFY(proche(reglages.SA511_ro, 10 / 2.0));
        pxln::releveEcarts();
        QVERIFY(!diag.ecarts.empty());
        QCOMPARE(diag.ecarts[0].reglage, QString("First zone"));
        QCOMPARE(diag.ecarts[0].voulu, 0.0);
        QCOMPARE(diag.ecarts[0].regle, 10.0);
        reseau.xPrim1 = 16;
        reseau.xLigne = 0;
        QCOMPARE(erreurDe(pxln::proposeZones), int(errDivisionParZero));
    }

    // The limit of a load point: the resistance at which the line through it
    // parallel to the line impedance crosses the R axis, less the margin.
    void limiteDUnPoint_data() {
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("argN");
        QTest::addColumn<double>("moduleN");
        QTest::addColumn<double>("limite");
        QTest::newRow("75°, a point at 30° of 100 Ω") << 75.0 << 30.0 << 100.0 << 59.895;
        QTest::newRow("a point on the line's direction") << 75.0 << 75.0 << 100.0 << 0.0;
        QTest::newRow("a point at 330°") << 75.0 << 330.0 << 50.0 << 50 * std::sin(degVersRad(105)) /
                                                                          std::sin(degVersRad(75)) * 0.9 / 1.1;
    }
    void limiteDUnPoint() {
        QFETCH(double, phi);
        QFETCH(double, argN);
        QFETCH(double, moduleN);
        QFETCH(double, limite);
        Complexe n;
        cplxPolaire(n, moduleN, degVersRad(argN));
        QVERIFY2(std::fabs(limiteResistive(n, degVersRad(phi)) - limite) < 5e-4,
                 qPrintable(QString::number(limiteResistive(n, degVersRad(phi)), 'f', 4)));
    }

    void resistancesProposees_data() {
        QTest::addColumn<double>("rcharge");
        QTest::addColumn<double>("deltar");
        QTest::addColumn<double>("rmoc");
        QTest::addColumn<double>("rmor");
        QTest::newRow("150 primary, ΔR 3") << 150.0 << 3.0 << 72.0 << 144.0;
        QTest::newRow("500 primary: held at 200") << 500.0 << 3.0 << 200.0 << 200.0;
        QTest::newRow("ΔR 0: the whole limit") << 151.0 << 0.0 << 75.0 << 150.0;
        // A limit below ΔR gives the smallest resistance the relay takes
        // rather than a negative one (or none).
        QTest::newRow("limit below ΔR") << 10.0 << 8.0 << 1.0 << 2.0;
    }
    void resistancesProposees() {
        QFETCH(double, rcharge);
        QFETCH(double, deltar);
        QFETCH(double, rmoc);
        QFETCH(double, rmor);
        reseau.rapportImpedance = 2;
        R.SA511_rcharge = rcharge;
        R.SA511_deltar = deltar;
        pxln::proposeResistances();
        QCOMPARE(R.Epac_rmoc_bt, rmoc);
        QCOMPARE(R.Epac_rbic_bt, rmoc);
        QCOMPARE(R.Epac_rbir_bt, rmoc);
        QCOMPARE(R.Epac_rmor_bt, rmor);
    }

    void bandeProposee_data() {
        QTest::addColumn<double>("ri");
        QTest::addColumn<double>("deltar");
        // ΔF 2 Hz with XL + XS = 40 Ω: ΔR = 3.7699 primary ohms, on the
        // hundredths its box shows.
        QTest::newRow("ratio 1") << 1.0 << 3.77;
        QTest::newRow("ratio 10") << 10.0 << 0.38;
        QTest::newRow("ratio 100: raised to 0.2") << 100.0 << 0.2;
        QTest::newRow("ratio 0.1: held at 25") << 0.1 << 25.0;
    }
    void bandeProposee() {
        QFETCH(double, ri);
        QFETCH(double, deltar);
        reseauType(0);
        // No voltage spread: the source reactance is twice its minimum.
        reseau.tensionSimpleMax = reseau.tensionSimpleMin;
        reseau.xSourceMini = 20.68 / 2;
        reseau.rapportImpedance = ri;
        QVERIFY(pxln::proposeBande());
        QVERIFY(proche(R.SA511_deltar, deltar));
        // Its primary value and ΔF as the box derives them: 2,0001 Hz for
        // 3,77 Ω.
        QVERIFY(proche(R.SA511_deltar_ht, ri * deltar));
        QVERIFY(proche(R.Epac_deltaf, ri * deltar / (40 * pxln::coefBande)));
        QVERIFY(R.PXLN_IoActif && R.Epac_chkIi && R.Epac_chkIp);
        QCOMPARE(R.PXLN_io, 20.0);
        QCOMPARE(R.Epac_Ii, 20.0);
        QCOMPARE(R.Epac_Ip, 4.0);
        QCOMPARE(R.Epac_tempo, 4000.0);
        QVERIFY(!R.Epac_verrEmission && !R.Epac_verrReception);
        QCOMPARE(R.SA511_programmeBlocage, int16_t(2));
    }

    void limitesParLiaison_data() {
        QTest::addColumn<int>("liaison");
        QTest::addColumn<int>("limites");
        QTest::newRow("meshed line: twelve limits") << 0 << 12;
        QTest::newRow("plant link, relay at the plant: two") << 1 << 2;
        QTest::newRow("plant link, relay at the substation: two") << 2 << 2;
        QTest::newRow("customer: one") << 3 << 1;
    }
    void limitesParLiaison() {
        QFETCH(int, liaison);
        QFETCH(int, limites);
        reseauType(int16_t(liaison));
        reseau.casTransit = 1;
        R.rTransitTri.fill(-1);
        R.rTransitMaxi.fill(-1);
        pxln::limitesProposition();
        QCOMPARE(reseau.casTransit, int16_t(1));
        QList<double> l;
        for (size_t k = 1; k <= 6; ++k) {
            if (R.rTransitTri[k] != -1) l << R.rTransitTri[k];
            if (R.rTransitMaxi[k] != -1) l << R.rTransitMaxi[k];
        }
        QCOMPARE(l.size(), limites);
        for (double v : l) QVERIFY(std::isfinite(v) && v >= 0);
        plusPetiteLimiteCharge();
        QCOMPARE(R.SA511_rcharge, *std::min_element(l.begin(), l.end()));
    }

    void clientDansLaTroisiemeZone() {
        // w = 0.9 / 1.1 × |N1| below the third-zone guide: "incompatible
        // data", and a limit still.
        reseauType(3);
        reseau.xPrim3 = 5000;
        QVERIFY(!pxln::limitesProposition());
        QVERIFY(std::isfinite(R.rTransitMaxi[1]));
        reseau.xPrim3 = 10;
        QVERIFY(pxln::limitesProposition());
    }

    // The ΔR box on a meshed line. In the proposal mode: the limits of the
    // box form (case left at 2), ΔR primary, the four resistances and ΔF
    // from the ΔR typed; outside it ΔR, its primary value and ΔF only, the
    // resistances staying as set.
    void boiteDeltaR_data() {
        QTest::addColumn<bool>("proposition");
        QTest::newRow("proposal mode") << true;
        QTest::newRow("modify") << false;
    }
    void boiteDeltaR() {
        QFETCH(bool, proposition);
        reseauType(0);
        reseau.casTransit = 0;
        R.Epac_rmoc_bt = 3;
        pxln::recalculeDeltaR(2.5, proposition);
        QCOMPARE(reseau.casTransit, int16_t(proposition ? 2 : 0));
        QCOMPARE(R.SA511_deltar, 2.5);
        QCOMPARE(R.SA511_deltar_ht, 5.0);
        if (proposition) {
            QVERIFY(proche(R.SA511_rcharge_bt, R.SA511_rcharge / 2));
            QCOMPARE(R.Epac_rmoc_bt, std::clamp(std::floor(R.SA511_rcharge / 2 - 2.5), 0.0, 200.0));
        } else {
            QCOMPARE(R.Epac_rmoc_bt, 3.0);
        }
        // On the source reactance the proposal's band takes, whatever case
        // is in force.
        QVERIFY(proche(R.Epac_deltaf, 5.0 / ((reseau.xLigne + xSourceBande()) * pxln::coefBande)));

        // With no ratio (proposal mode) or no reactance nothing of it is
        // stored.
        const EtatReglages avant = reglages;
        if (proposition)
            reseau.rapportImpedance = 0;
        else
            // The source cancelling the line's (no voltage spread: twice
            // its minimum).
            reseau.tensionSimpleMax = reseau.tensionSimpleMin, reseau.xSourceMini = -reseau.xLigne / 2;
        QCOMPARE(erreurDe([=] { pxln::recalculeDeltaR(7, proposition); }), int(errDivisionParZero));
        QCOMPARE(R.SA511_deltar, avant.SA511_deltar);
        QCOMPARE(R.Epac_rmoc_bt, avant.Epac_rmoc_bt);
        QCOMPARE(R.Epac_deltaf, avant.Epac_deltaf);
        QCOMPARE(R.rTransitTri, avant.rTransitTri);
    }

    void reglesDesBoites_data() {
        QTest::addColumn<int>("regle");
        QTest::addColumn<double>("saisi");
        QTest::addColumn<double>("garde");
        QTest::newRow("Io 10") << 0 << 10.0 << 10.0;
        QTest::newRow("Io 50") << 0 << 50.0 << 50.0;
        QTest::newRow("Io 5") << 0 << 5.0 << 20.0;
        QTest::newRow("Io 51") << 0 << 51.0 << 20.0;
        QTest::newRow("Ip 0") << 1 << 0.0 << 4.0;
        QTest::newRow("Ip 10") << 1 << 10.0 << 10.0;
        QTest::newRow("timer -1") << 2 << -1.0 << 4000.0;
        QTest::newRow("timer 30000") << 2 << 30000.0 << 30000.0;
        QTest::newRow("T2 12000") << 3 << 12000.0 << 0.0;
        QTest::newRow("T2 -5") << 3 << -5.0 << 0.0;
        QTest::newRow("T2 10000") << 3 << 10000.0 << 10000.0;
        QTest::newRow("Td 200") << 4 << 200.0 << 150.0;
        QTest::newRow("Td 100") << 4 << 100.0 << 100.0;
    }
    void reglesDesBoites() {
        QFETCH(int, regle);
        QFETCH(double, saisi);
        QFETCH(double, garde);
        double (*regles[])(double) = {pxln::regleSeuilIoIi, pxln::regleSeuilIp, pxln::regleTempoPompage,
                                      pxln::regleTemporisation, pxln::regleTd};
        QCOMPARE(regles[regle](saisi), garde);
    }

    void controles_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QList<double>>("x");  // per cent of XL 20: x1..x5
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("discordance");
        QTest::addColumn<double>("limite");
        // The zones the out of step blocks (0: none, out of service).
        QTest::addColumn<int>("blocage");
        // Z2 20, Z3 23 primary.
        QTest::newRow("44 third zone short") << 44 << QList<double>{50, 100, 115, 120, 20} << true << true << 24.0 << 2;
        QTest::newRow("44 third zone enough") << 44 << QList<double>{50, 100, 120, 120, 20} << true << false << 24.0 << 2;
        // 0.8 × 30 + 0.9 × 20 = 42 over 1.15.
        QTest::newRow("45 forward pick-up") << 45 << QList<double>{50, 100, 120, 190, 20} << true << true << 42 / 1.15 << 2;
        QTest::newRow("46 band forward") << 46 << QList<double>{50, 100, 120, 180, 20} << true << true << 42 / 1.15 << 2;
        QTest::newRow("47 backward pick-up") << 47 << QList<double>{50, 100, 120, 120, 110} << true << true << 24 / 1.15 << 2;
        QTest::newRow("48 band backward") << 48 << QList<double>{50, 100, 120, 120, 100} << true << true << 24 / 1.15 << 2;
        QTest::newRow("46 no zone blocked") << 46 << QList<double>{50, 100, 120, 180, 20} << true << false << 42 / 1.15 << 0;
        QTest::newRow("48 no zone blocked") << 48 << QList<double>{50, 100, 120, 120, 100} << true << false << 24 / 1.15 << 0;
        // X1d 40, XL 20, Z5 30: 1.3 × 40 − 1.06 × 20 = 30.8.
        QTest::newRow("49 short line") << 49 << QList<double>{50, 100, 120, 120, 150} << false << true << 30.8 << 2;
        QTest::newRow("49 long line") << 49 << QList<double>{50, 100, 120, 120, 150} << true << false << -7.0 << 2;
    }
    void controles() {
        QFETCH(int, numero);
        QFETCH(QList<double>, x);
        QFETCH(bool, longue);
        QFETCH(bool, discordance);
        QFETCH(double, limite);
        QFETCH(int, blocage);
        R.SA511_programmeBlocage = int16_t(blocage);
        reseau.xLigne = 20;
        reseau.rapportImpedance = 2;
        reseau.xTransfoDistant = 30;
        reseau.xTransfoLocal = 30;
        reseau.x1Distant = 40;
        reseau.ligneLongue = longue;
        R.SA511_deltar_ht = 2;
        for (int i = 1; i <= 5; ++i) R.SA511_x[size_t(i)] = x[i - 1];
        diag.diagLimite[48] = -7;
        pxln::verifieReglages();
        QCOMPARE(diag.diagDiscordance[size_t(numero - 1)], discordance);
        QVERIFY(proche(diag.diagLimite[size_t(numero - 1)], limite, 1e-9));
        QVERIFY(proche(R.Epac_zone_bt[3], R.Epac_zone_ht[3] / 2));
    }
};

QTEST_MAIN(TestCalculPXLN)
#include "tst_calcul_pxln.moc"
