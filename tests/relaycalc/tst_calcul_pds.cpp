// PDS computations: fitting of the reaches, the Rd proposal, timers and the
// four setting-guide checks, on the settings variables alone.
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "relaycalc/calcul_pds.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>

class TestCalculPDS : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        reseau.rapportImpedance = 2;
    }

    void premiereZone_data() {
        QTest::addColumn<double>("saisi");
        QTest::addColumn<int>("c");
        QTest::addColumn<double>("x");
        QTest::newRow("below 10: range 1") << 9.99 << 1 << 9.99;
        QTest::newRow("10: range 5") << 10.0 << 5 << 2.0;
        QTest::newRow("50: X at 10") << 50.0 << 5 << 10.0;
    }
    // The first zone sets C and X; the other zones keep their reach as their
    // factors' steps allow (while a factor is off its potentiometer, as
    // typed).
    void premiereZone() {
        QFETCH(double, saisi);
        QFETCH(int, c);
        QFETCH(double, x);
        pds::regleX1(20);
        pds::regleX2(60);
        pds::regleX3(100);
        pds::regleX1(saisi);
        QCOMPARE(reglages.PDS_C, int16_t(c));
        QVERIFY(qFuzzyCompare(1 + reglages.PDS_X, 1 + x));
        QVERIFY(qFuzzyCompare(1 + reglages.PDS_X1_bt, 1 + saisi));
        QVERIFY(qFuzzyCompare(1 + reglages.PDS_X1_HT, 1 + 2 * saisi));
        QVERIFY(qFuzzyCompare(reglages.PDS_X2_bt, 60.0));
        QVERIFY(qFuzzyCompare(reglages.PDS_x3_bt, 100.0));
        // Off its potentiometer while the tie is broken (the window shows
        // "####"), else on its step.
        QVERIFY(qFuzzyCompare(reglages.PD3A_K2, 60 / saisi));
        QVERIFY(qFuzzyCompare(reglages.PD3A_K3, 100 / saisi));
    }

    // The ties the window checks when the user confirms: K2 = X2 / X1 from
    // 1 to 5, K3 = X3 / X1 from 1 to 10, X4 at least Rd / 4, on the
    // hundredths the boxes hold.
    void liens_data() {
        QTest::addColumn<QList<double>>("x");
        QTest::addColumn<bool>("k2");
        QTest::addColumn<bool>("k3");
        QTest::addColumn<bool>("x4");
        QTest::newRow("at their ends") << QList<double>{8, 40, 80, 10, 40} << true << true << true;
        QTest::newRow("the other ends") << QList<double>{8, 8, 8, 0.01, 0.04} << true << true << true;
        // A factor beyond its potentiometer's end by more than half a step.
        QTest::newRow("X2 above 5 X1") << QList<double>{8, 40.05, 20, 10, 40} << false << true << true;
        QTest::newRow("X2 below X1") << QList<double>{8, 7.95, 20, 10, 40} << false << true << true;
        QTest::newRow("X3 above 10 X1") << QList<double>{8, 12, 80.05, 10, 40} << true << false << true;
        QTest::newRow("Rd above 4 X4") << QList<double>{8, 12, 20, 10, 40.01} << true << true << false;
    }
    void liens() {
        QFETCH(QList<double>, x);
        QFETCH(bool, k2);
        QFETCH(bool, k3);
        QFETCH(bool, x4);
        pds::regleX1(x[0]);
        pds::regleX2(x[1]);
        pds::regleX3(x[2]);
        pds::regleX4(x[3]);
        pds::regleRd(x[4]);
        QCOMPARE(pds::k2Tenu(), k2);
        QCOMPARE(pds::k3Tenu(), k3);
        QCOMPARE(pds::x4Tenu(), x4);
        // The rules store what was typed, whatever the ties.
        QCOMPARE(reglages.PDS_X2_bt, x[1]);
        QCOMPARE(reglages.PDS_x4, x[3]);
        QCOMPARE(reglages.PD3A_Rd_bt, x[4]);
        QVERIFY(qFuzzyCompare(reglages.PD3A_K2, x[1] / x[0]));
    }

    // K2 and K3 are set on their potentiometers' hundredths: the second and
    // third zones are the reaches those steps give, to the hundredth the
    // boxes show (1.87 × 14.05 = 26.27, never the 26.34 typed), taken back
    // with the same factor when the window opens again; a new first zone
    // moves them to its nearest steps.
    void facteursSurLeurPas_data() {
        QTest::addColumn<double>("x1");
        QTest::addColumn<int>("zone");
        QTest::addColumn<double>("tape");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("regle");
        QTest::newRow("X3 26,34: K3 1,87") << 14.05 << 3 << 26.34 << 1.87 << 26.27;
        QTest::newRow("X3 27: K3 1,92") << 14.05 << 3 << 27.0 << 1.92 << 26.98;
        QTest::newRow("X2 12: K2 1,50 exactly") << 8.0 << 2 << 12.0 << 1.5 << 12.0;
        QTest::newRow("X2 40,03: K2 at 5,00") << 8.0 << 2 << 40.03 << 5.0 << 40.0;
        QTest::newRow("X2 7,97: K2 at 1,00") << 8.0 << 2 << 7.97 << 1.0 << 8.0;
        // Under 1 Ω several factors give a reach: the smallest, so that the
        // reach typed back gives the same factor.
        QTest::newRow("X3 0,62 on a first zone of 0,5") << 0.5 << 3 << 0.62 << 1.23 << 0.62;
        QTest::newRow("X2 1,5 on a first zone of 1,01") << 1.01 << 2 << 1.5 << 1.49 << 1.5;
    }
    void facteursSurLeurPas() {
        QFETCH(double, x1);
        QFETCH(int, zone);
        QFETCH(double, tape);
        QFETCH(double, k);
        QFETCH(double, regle);
        reseau.rapportImpedance = 1.1;
        EtatReglages& r = reglages;
        pds::regleX1(x1);
        pds::regleX2(x1);
        pds::regleX3(x1);
        (zone == 2 ? pds::regleX2 : pds::regleX3)(tape);
        double& facteur = zone == 2 ? r.PD3A_K2 : r.PD3A_K3;
        double& bt = zone == 2 ? r.PDS_X2_bt : r.PDS_x3_bt;
        double& ht = zone == 2 ? r.PDS_X2_HT : r.PDS_X3_HT;
        QVERIFY2(std::fabs(facteur - k) < 1e-12, qPrintable(QString::number(facteur, 'g', 17)));
        QVERIFY2(std::fabs(bt - regle) < 1e-12, qPrintable(QString::number(bt, 'g', 17)));
        QVERIFY(std::fabs(ht - 1.1 * regle) < 1e-12);
        QVERIFY(zone == 2 ? pds::k2Tenu() : pds::k3Tenu());
        // Opened again from the primary reaches: the same factor and reach.
        r.PDS_X1_HT = 1.1 * x1;
        facteur = 0;
        pds::ajusteZones();
        QVERIFY2(std::fabs(facteur - k) < 1e-12, qPrintable(QString::number(facteur, 'g', 17)));
        QVERIFY(std::fabs(bt - regle) < 1e-12);
    }
    // A new first zone sets the third as near the reach typed as its factor
    // allows; the first zone typed back gives the third zone back.
    void premiereZoneChangee() {
        pds::regleX1(14.05);
        pds::regleX3(26.34);
        QVERIFY(std::fabs(reglages.PDS_x3_bt - 26.27) < 1e-12);
        pds::regleX1(15);
        QVERIFY(std::fabs(reglages.PD3A_K3 - 1.76) < 1e-12);
        QVERIFY(std::fabs(reglages.PDS_x3_bt - 26.4) < 1e-12);
        QVERIFY(std::fabs(reglages.PDS_X3_HT - 2 * 26.4) < 1e-12);
        pds::regleX1(14.05);
        QVERIFY(std::fabs(reglages.PD3A_K3 - 1.87) < 1e-12);
        QVERIFY(std::fabs(reglages.PDS_x3_bt - 26.27) < 1e-12);
    }
    // A reach typed back as its box shows it keeps the factor, under 1 Ω too.
    void porteeRetapee_data() {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        for (double x1 : {0.27, 0.41, 0.5, 0.81, 1.01})
            for (double x2 : {1.0, 1.3, 2.0})
                QTest::addRow("X1 %g, X2 %g", x1, x2) << x1 << x2;
    }
    void porteeRetapee() {
        QFETCH(double, x1);
        QFETCH(double, x2);
        reseau.rapportImpedance = 2;
        pds::regleX1(x1);
        pds::regleX2(x2);
        const double k = reglages.PD3A_K2, bt = reglages.PDS_X2_bt;
        pds::regleX2(bt);
        QCOMPARE(reglages.PD3A_K2, k);
        QCOMPARE(reglages.PDS_X2_bt, bt);
    }

    void coefficientSansPremiereZone() {
        pds::regleX1(0);
        bool erreur = false;
        try {
            pds::regleX2(12);
        } catch (const ErreurExecution& e) {
            erreur = e.numero == errDivisionParZero;
        }
        QVERIFY(erreur);
    }

    void zonesProposees() {
        // Guide reaches 16 / 30 / 50 primary, line 20: X4 = 30 primary.
        reseau.xPrim1 = 16;
        reseau.xPrim2 = 30;
        reseau.xPrim3 = 50;
        reseau.xLigne = 20;
        reseau.argLigne = degVersRad(75);
        reseau.koLigne = 0.7;
        pds::proposeZones();
        pds::ajusteZones();
        QCOMPARE(reglages.PDS_C, int16_t(1));
        QVERIFY(qFuzzyCompare(reglages.PDS_X1_bt, 8.0));
        // K2 30 / 16 and K3 50 / 16 on their hundredths: 1.88 and 3.13.
        QVERIFY(qFuzzyCompare(reglages.PD3A_K2, 1.88));
        QVERIFY(qFuzzyCompare(reglages.PDS_X2_HT, 2 * 1.88 * 8));
        QVERIFY(qFuzzyCompare(reglages.PD3A_K3, 3.13));
        QVERIFY(qFuzzyCompare(reglages.PDS_X3_HT, 2 * 3.13 * 8));
        QVERIFY(qFuzzyCompare(reglages.PDS_x4, 15.0));
        QVERIFY(qFuzzyCompare(reglages.PD3A_teta, 75.0f));
        QCOMPARE(reglages.PDS_delta, 6.0);
        // A first zone of 0 cannot give K2.
        reseau.xPrim1 = 0;
        pds::proposeZones();
        QVERIFY_THROWS_EXCEPTION(ErreurExecution, pds::ajusteZones());
    }

    // A step that fails part-way leaves the settings as they were: no
    // infinity or half-done fitting stays in the live settings.
    void etapeManquee_data() {
        QTest::addColumn<int>("etape");
        QTest::newRow("X4 reach overflows") << 0;
        QTest::newRow("theta beyond a Single") << 1;
        QTest::newRow("fitting without a first zone") << 2;
        QTest::newRow("primary X4 overflows") << 3;
    }
    void etapeManquee() {
        QFETCH(int, etape);
        reglages.PDS_X1_HT = 16;
        reglages.PDS_X1_bt = 8;
        reglages.PDS_X4_HT = 30;
        reglages.PD3A_teta = 75;
        reglages.PDS_x4 = 15;
        reseau.xPrim1 = 20;
        reseau.xPrim2 = 30;
        reseau.xPrim3 = 50;
        reseau.xLigne = 20;
        reseau.argLigne = degVersRad(80);
        const EtatReglages avant = reglages;
        switch (etape) {
        case 0:
            reseau.xPrim3 = 1e308;
            reseau.xLigne = -1e308;
            QVERIFY_THROWS_EXCEPTION(ErreurExecution, pds::proposeZones());
            break;
        case 1:
            reseau.argLigne = 1e300;
            QVERIFY_THROWS_EXCEPTION(ErreurExecution, pds::proposeZones());
            break;
        case 2:
            reglages.PDS_X1_HT = 0;
            QVERIFY_THROWS_EXCEPTION(ErreurExecution, pds::ajusteZones());
            reglages.PDS_X1_HT = avant.PDS_X1_HT;
            break;
        case 3:
            reseau.rapportImpedance = 1e308;
            reglages.PD3A_Rd_HT = 1e308;
            QVERIFY_THROWS_EXCEPTION(ErreurExecution, pds::ajusteResistanceEtX4());
            reglages.PD3A_Rd_HT = avant.PD3A_Rd_HT;
            break;
        }
        QCOMPARE(reglages.PDS_X1_bt, avant.PDS_X1_bt);
        QCOMPARE(reglages.PDS_X1_HT, avant.PDS_X1_HT);
        QCOMPARE(reglages.PDS_X4_HT, avant.PDS_X4_HT);
        QCOMPARE(reglages.PDS_x4, avant.PDS_x4);
        QCOMPARE(reglages.PD3A_teta, avant.PD3A_teta);
    }

    // Entries far beyond the device's ranges are held like any other.
    void saisiesDemesurees() {
        pds::regleTeta(1e300);
        QCOMPARE(reglages.PD3A_teta, 85.0f);
        pds::regleTeta(-1e300);
        QCOMPARE(reglages.PD3A_teta, 70.0f);
    }

    void bandeProposee_data() {
        QTest::addColumn<double>("ri");
        QTest::addColumn<double>("delta");
        QTest::newRow("ratio 1.1") << 1.1 << 12.0;
        QTest::newRow("just above 1.1") << 1.1000001 << 6.0;
        QTest::newRow("ratio 1") << 1.0 << 12.0;
    }
    void bandeProposee() {
        QFETCH(double, ri);
        QFETCH(double, delta);
        reseau.rapportImpedance = ri;
        pds::proposeZones();
        QCOMPARE(reglages.PDS_delta, delta);
    }

    void resistanceEtX4_data() {
        QTest::addColumn<double>("rdHT");
        QTest::addColumn<double>("x4");
        QTest::addColumn<double>("rdBt");
        QTest::addColumn<double>("x4Attendu");
        QTest::newRow("X4 kept") << 20.0 << 6.0 << 10.0 << 6.0;
        QTest::newRow("X4 raised to Rd / 4") << 80.0 << 6.0 << 40.0 << 10.0;
        QTest::newRow("X4 held at 30") << 100.0 << 40.0 << 50.0 << 30.0;
        // X4 follows the Rd set.
        QTest::newRow("Rd held at 80") << 300.0 << 0.0 << 80.0 << 20.0;
    }
    void resistanceEtX4() {
        QFETCH(double, rdHT);
        QFETCH(double, x4);
        QFETCH(double, rdBt);
        QFETCH(double, x4Attendu);
        reglages.PD3A_Rd_HT = rdHT;
        reglages.PDS_x4 = x4;
        reglages.PDS_X1_bt = 8;
        pds::ajusteResistanceEtX4();
        QCOMPARE(reglages.PD3A_Rd_bt, rdBt);
        QCOMPARE(reglages.PDS_x4, x4Attendu);
        QCOMPARE(reglages.PD3A_k4, x4Attendu);
        QCOMPARE(reglages.PDS_X4_HT, 2 * x4Attendu);
        // The Rd drawn and checked is the Rd set.
        QCOMPARE(reglages.PD3A_Rd_HT, 2 * rdBt);
        QCOMPARE(reglages.SA511_ro, rdBt / 8);
    }

    void temporisations_data() {
        QTest::addColumn<double>("saisi");
        QTest::addColumn<int>("t3");
        QTest::addColumn<int>("tempo");
        QTest::newRow("100") << 100.0 << 100 << 100;
        QTest::newRow("101: down to its step") << 101.0 << 100 << 101;
        QTest::newRow("1239") << 1239.0 << 1230 << 999;
        QTest::newRow("0") << 0.0 << 0 << 0;
        QTest::newRow("9995") << 9995.0 << 9990 << 999;
        QTest::newRow("negative") << -40.0 << 0 << 0;
        QTest::newRow("beyond 16 bits") << 70000.0 << 9990 << 999;
    }
    void temporisations() {
        QFETCH(double, saisi);
        QFETCH(int, t3);
        QFETCH(int, tempo);
        QCOMPARE(int(pds::regleT3(saisi)), t3);
        QCOMPARE(int(pds::regleTempo(saisi)), tempo);
    }

    void kRd_data() {
        QTest::addColumn<double>("ko");
        QTest::addColumn<double>("kom");
        QTest::addColumn<double>("crm");
        QTest::addColumn<double>("attendu");
        QTest::newRow("worked example") << 0.7 << 0.0 << 1.5 << 1.1279230;
        QTest::newRow("no transfer") << 0.7 << 0.3 << 1.0 << 1.0;
    }
    void kRd() {
        QFETCH(double, ko);
        QFETCH(double, kom);
        QFETCH(double, crm);
        QFETCH(double, attendu);
        QVERIFY(std::fabs(pds::kRd(ko, kom, crm) - attendu) < 1e-7);
    }

    void clientAuDelaDeLaTroisiemeZone_data() {
        QTest::addColumn<double>("x3");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<double>("rd");
        // |N1| = 100 at 0°: r = 81.818; Rd = |2 (√|r² - X3²| - X3 / tan 75° - 2 × 6)|.
        QTest::newRow("below the load") << 40.0 << true << 97.3116;
        QTest::newRow("beyond the load") << 90.0 << false << 2.7568;
    }
    void clientAuDelaDeLaTroisiemeZone() {
        QFETCH(double, x3);
        QFETCH(bool, compatible);
        QFETCH(double, rd);
        reseau.typeLiaison = 3;
        reseau.typeLigne = 0;
        reseau.tensionSimpleMin = 100;
        reseau.tensionSimpleMax = 110;
        reseau.transitTri = 1000;
        reseau.transitCourant = 1000;
        reseau.courantTotalClient = 1000;
        reseau.coefReportTri = 1;
        reseau.coefReportMono = 1;
        reseau.xLigne = 19.32;
        reseau.rLigne = 5.18;
        reseau.zLigne = 20;
        reseau.argLigne = degVersRad(75);
        reseau.casTransit = 0;
        reglages.PDS_delta = 6;
        reglages.PDS_X3_HT = x3;
        QCOMPARE(pds::proposeResistance(), compatible);
        QVERIFY2(std::fabs(reglages.PD3A_Rd_HT - rd) < 1e-3, qPrintable(QString::number(reglages.PD3A_Rd_HT)));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void ligneMailleeTroisCas() {
        reseau.typeLiaison = 0;
        reseau.typeLigne = 0;
        reseau.tensionSimpleMin = 225 * 0.9 / std::sqrt(3.0);
        reseau.tensionSimpleMax = 245 / std::sqrt(3.0);
        reseau.transitTri = 1500;
        reseau.transitMono = 1500;
        reseau.transitMax = 2000;
        reseau.coefReportTri = 1.2;
        reseau.coefReportMono = 1.5;
        reseau.koLigne = 0.7;
        reseau.xLigne = 19.32;
        reseau.rLigne = 5.18;
        reseau.zLigne = 20;
        reseau.argLigne = degVersRad(75);
        reglages.PDS_delta = 6;
        pds::proposeResistance();
        QCOMPARE(core.numeroErreur, int16_t(0));
        // The three cases were computed: the load case left is the last.
        QCOMPARE(reseau.casTransit, int16_t(1));
        QVERIFY(std::fabs(reglages.PDS_kRd - 1.1279230) < 1e-7);
        const double limites[] = {reglages.PD3A_rdLimite1, reglages.PD3A_rdLimite2, reglages.PD3A_rdLimite3};
        QCOMPARE(reglages.PD3A_Rd_HT, *std::min_element(std::begin(limites), std::end(limites)));
        // The maximal transit (2000 A, loop factor 1) is the tightest.
        QVERIFY(reglages.PD3A_rdLimite3 < reglages.PD3A_rdLimite1);
        for (int k = 1; k <= 6; ++k) QVERIFY(reglages.rTransitMaxi[size_t(k)] > 0);
    }

    void diagnostics_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("x3");
        QTest::addColumn<double>("x4");
        QTest::addColumn<bool>("discordance");
        QTest::addColumn<double>("limite");
        // xLigne 20, remote transformer 30, local transformer 25, remote zone 1 at 24.
        QTest::newRow("22 third zone too short") << 22 << false << 30.0 << 35.0 << 5.0 << true << 36.0;
        QTest::newRow("22 third zone long enough") << 22 << false << 30.0 << 36.0 << 5.0 << false << 36.0;
        QTest::newRow("23 beyond remote transformers") << 23 << false << 20.0 << 37.0 << 5.0 << true << 42.0 / 1.15;
        QTest::newRow("23 short of them") << 23 << false << 20.0 << 42.0 / 1.15 << 5.0 << false << 42.0 / 1.15;
        QTest::newRow("24 beyond local transformers") << 24 << false << 20.0 << 30.0 << 18.0 << true << 20.0 / 1.15;
        QTest::newRow("24 short of them") << 24 << false << 20.0 << 30.0 << 17.0 << false << 20.0 / 1.15;
        QTest::newRow("25 backward too short") << 25 << false << 20.0 << 30.0 << 9.0 << true << 1.3 * 24 - 1.06 * 20;
        QTest::newRow("25 backward enough") << 25 << false << 20.0 << 30.0 << 10.0 << false << 1.3 * 24 - 1.06 * 20;
        QTest::newRow("25 never on a long line") << 25 << true << 20.0 << 30.0 << 0.0 << false << 1.3 * 24 - 1.06 * 20;
    }
    void diagnostics() {
        QFETCH(int, numero);
        QFETCH(bool, longue);
        QFETCH(double, x2);
        QFETCH(double, x3);
        QFETCH(double, x4);
        QFETCH(bool, discordance);
        QFETCH(double, limite);
        reseau.xLigne = 20;
        reseau.xTransfoDistant = 30;
        reseau.xTransfoLocal = 25;
        reseau.x1Distant = 24;
        reseau.ligneLongue = longue;
        reglages.PDS_X2_HT = x2;
        reglages.PDS_X3_HT = x3;
        reglages.PDS_X4_HT = x4;
        pds::verifieReglages();
        QCOMPARE(diag.diagDiscordance[size_t(numero - 1)], discordance);
        QVERIFY(std::fabs(diag.diagLimite[size_t(numero - 1)] - limite) < 1e-9);
    }
};

QTEST_MAIN(TestCalculPDS)
#include "tst_calcul_pds.moc"
