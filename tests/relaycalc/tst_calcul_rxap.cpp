// RXAP computations on the settings variables alone: the tap scale of the
// zones, the circular and elliptic pick-up proposals on each link kind, the
// earth factor, the reaches and fault resistances of both shapes, the relay
// variant and the checks.
#include "core/complexe.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_test.h"
#include "relaycalc/calcul_rxap.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>

namespace {
EtatReglages& R = reglages;

bool proche(double a, double b, double tolerance = 0.005) { return std::fabs(a - b) < tolerance; }

#define PROCHE(a, b, ...)                                                                                          \
    do {                                                                                                           \
        const double va_ = (a), vb_ = (b);                                                                         \
        QVERIFY2(proche(va_, vb_ __VA_OPT__(, ) __VA_ARGS__), qPrintable(QString("%1 != %2").arg(va_).arg(vb_))); \
    } while (0)

int erreurDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErreurExecution& e) {
        return e.numero;
    }
    return 0;
}

// The smallest |N| over the load points of a meshed-line case, as the
// proposals see them.
double plusPetitModule(int16_t cas) {
    const PointsCharge& N = pointsCasMaille(cas);
    double m = N[1].module;
    for (size_t j = 2; j <= 6; ++j) m = std::min(m, N[j].module);
    return m;
}
}  // namespace

class TestCalculRXAP : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        reseauMaille225(11);
    }

    void prises_data() {
        QTest::addColumn<float>("type");
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("parallele1");
        QTest::addColumn<double>("n1");
        QTest::addColumn<double>("regle1");
        QTest::addColumn<bool>("parallele2");
        QTest::addColumn<double>("n2");
        QTest::addColumn<double>("regle2");
        // Zone 1 takes the largest tap not above the desired value (a tap
        // equal to it included), zone 2 the smallest not below it.
        QTest::newRow("0.05, below the smallest") << 1.0f << 0.05 << true << 0.0 << 0.01 << true << 0.2 << 0.1;
        QTest::newRow("0.1, the smallest tap") << 1.0f << 0.1 << true << 0.2 << 0.1 << true << 0.2 << 0.1;
        QTest::newRow("0.8, a tap in parallel") << 1.0f << 0.8 << true << 1.6 << 0.8 << true << 1.6 << 0.8;
        QTest::newRow("0.79") << 1.0f << 0.79 << true << 1.52 << 0.76 << true << 1.6 << 0.8;
        QTest::newRow("3.0") << 1.0f << 3.0 << true << 5.8 << 2.9 << true << 6.1 << 3.05;
        QTest::newRow("3.2 series, a tap") << 1.0f << 3.2 << false << 3.2 << 3.2 << false << 3.2 << 3.2;
        QTest::newRow("5.0") << 1.0f << 5.0 << false << 5.0 << 5.0 << false << 5.0 << 5.0;
        QTest::newRow("4.9") << 1.0f << 4.9 << false << 4.75 << 4.75 << false << 5.0 << 5.0;
        QTest::newRow("6.4, the largest tap") << 1.0f << 6.4 << false << 6.4 << 6.4 << false << 6.4 << 6.4;
        QTest::newRow("7.0 beyond the scale") << 1.0f << 7.0 << false << 6.4 << 6.4 << false << 6.4 << 6.4;
        QTest::newRow("3.3 A, 4.5") << 1.5f << 4.5 << true << 5.8 << 4.35 << true << 6.1 << 4.575;
        QTest::newRow("3.3 A, 0.15") << 1.5f << 0.15 << true << 0.2 << 0.15 << true << 0.2 << 0.15;
        QTest::newRow("3.3 A, 9.6") << 1.5f << 9.6 << false << 6.4 << 9.6 << false << 6.4 << 9.6;
        QTest::newRow("negative") << 1.5f << -2.0 << true << 0.0 << 0.01 << true << 0.2 << 0.15;
    }
    void prises() {
        QFETCH(float, type);
        QFETCH(double, x);
        reseau.rapportImpedance = 10;
        R.PD3A_X1_bt = R.PD3A_X2_bt = x;
        rxap::calculeZones(false, type);
        QCOMPARE(R.RXAP_type, type);
        QTEST(R.RXAP_parallele1, "parallele1");
        QTEST(R.RXAP_parallele2, "parallele2");
        QFETCH(double, n1);
        QFETCH(double, n2);
        QFETCH(double, regle1);
        QFETCH(double, regle2);
        QCOMPARE(R.RXAP_N1, float(n1));
        QCOMPARE(R.RXAP_N2, float(n2));
        PROCHE(R.PD3A_X1reg_BT, regle1, 1e-5);
        PROCHE(R.PD3A_X2reg_BT, regle2, 1e-5);
        // The primaries of the set values as shown, to the hundredth
        // (primairesDesZones).
        PROCHE(R.PD3A_X1Reg_HT, 10 * regle1, 0.05 + 1e-9);
        PROCHE(R.PD3A_X2Reg_HT, 10 * regle2, 0.05 + 1e-9);
        PROCHE(R.PD3A_X1_HT, 10 * x, 1e-9);
        QCOMPARE(R.PD3A_tableX1[57], 3.2f);
        QCOMPARE(R.PD3A_tableX1[71], 6.4f);
        QCOMPARE(R.PD3A_tableX1[0], 0.0f);
    }

    // A set reactance with more decimals than its label shows (a parallel
    // tap of three decimals halved): its primary is the secondary as shown,
    // to the hundredth, times the ratio, as the window and the paper put
    // them side by side.
    void primairesDesZones_data() {
        QTest::addColumn<float>("type");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("x1");  // set, as shown
        QTest::addColumn<double>("x1Primaire");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("x2Primaire");
        // Taps 0.232 and 0.244 in parallel: 0.116 and 0.122, shown 0.12.
        QTest::newRow("5 A, 0.12 at 400") << 1.0f << 0.12 << 400.0 << 0.116 << 48.0 << 0.122 << 48.0;
        // 1.5 × 6.1 / 2 = 4.575, shown 4.58.
        QTest::newRow("3.3 A, 4.5 at 10") << 1.5f << 4.5 << 10.0 << 4.35 << 43.5 << 4.575 << 45.8;
        // 3.05 × 1.5 = 4.575, shown 4.58 (the product of the Doubles is just
        // below it).
        QTest::newRow("5 A, 3 at 1.5") << 1.0f << 3.0 << 1.5 << 2.9 << 4.35 << 3.05 << 4.58;
    }
    void primairesDesZones() {
        QFETCH(float, type);
        QFETCH(double, x);
        QFETCH(double, k);
        reseau.rapportImpedance = k;
        R.PD3A_X1_bt = R.PD3A_X2_bt = x;
        rxap::calculeZones(false, type);
        QFETCH(double, x1);
        QFETCH(double, x2);
        PROCHE(R.PD3A_X1reg_BT, x1, 1e-9);
        PROCHE(R.PD3A_X2reg_BT, x2, 1e-9);
        QFETCH(double, x1Primaire);
        QFETCH(double, x2Primaire);
        PROCHE(R.PD3A_X1Reg_HT, x1Primaire, 1e-9);
        PROCHE(R.PD3A_X2Reg_HT, x2Primaire, 1e-9);
    }

    // The proposal's desired reactances: the guide's, held to what the type
    // sets and written as the box shows them, so that typing the value shown
    // sets the same taps.
    void propositionZones_data() {
        QTest::addColumn<float>("type");
        QTest::addColumn<double>("xPrim1");
        QTest::addColumn<double>("xPrim2");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::newRow("16 and 24 over 10") << 1.0f << 16.0 << 24.0 << 1.6 << 2.4;
        // 31.998 / 10 shows 3.20: series, as 3.20 typed, not parallel as 3.1998.
        QTest::newRow("shown 3.20") << 1.0f << 31.998 << 24.0 << 3.2 << 2.4;
        QTest::newRow("beyond the largest step") << 1.0f << 180.4 << 270.6 << 6.4 << 6.4;
        QTest::newRow("3.3 A: beyond 9.6") << 1.5f << 120.0 << 270.6 << 9.6 << 9.6;
        QTest::newRow("below the smallest step") << 1.0f << 0.5 << 0.8 << 0.1 << 0.1;
    }
    void propositionZones() {
        QFETCH(float, type);
        reseau.rapportImpedance = 10;
        QFETCH(double, xPrim1);
        QFETCH(double, xPrim2);
        reseau.xPrim1 = xPrim1;
        reseau.xPrim2 = xPrim2;
        rxap::calculeZones(true, type);
        QFETCH(double, x1);
        QFETCH(double, x2);
        QCOMPARE(R.PD3A_X1_bt, x1);
        QCOMPARE(R.PD3A_X2_bt, x2);
        PROCHE(rxap::xGuide(1), reseau.xPrim1 / 10, 1e-12);
        PROCHE(rxap::xGuide(2), reseau.xPrim2 / 10, 1e-12);
        // The taps are those of the value typed as shown.
        const EtatReglages propose = R;
        rxap::calculeZones(false, type);
        QCOMPARE(R.RXAP_N1, propose.RXAP_N1);
        QCOMPARE(R.RXAP_N2, propose.RXAP_N2);
        QCOMPARE(R.RXAP_parallele1, propose.RXAP_parallele1);
    }

    void propositionZonesRapportNul() {
        // A zero ratio in the proposal is a division by zero.
        reseau.rapportImpedance = 0;
        QCOMPARE(erreurDe([] { rxap::calculeZones(true, 1.0f); }), int(errDivisionParZero));
    }

    void rayons_data() {
        QTest::addColumn<float>("type");
        QTest::addColumn<bool>("pompage");
        QTest::addColumn<double>("limite");
        QTest::addColumn<double>("mr");
        QTest::addColumn<double>("mrap");
        QTest::newRow("5 A, out of step") << 1.0f << true << 7.5 << 5.0 << 7.5;
        QTest::newRow("5 A, no out of step") << 1.0f << false << 7.5 << 6.0 << 7.5;
        QTest::newRow("3.3 A raised") << 1.5f << true << 2.0 << 3.0 << 6.0;
        QTest::newRow("5 A lowered") << 1.0f << true << 20.0 << 6.0 << 8.0;
        QTest::newRow("another type left alone") << 2.0f << true << 20.0 << 13.33 << 20.0;
        // On the 0.01 the boxes show, rounded down to stay clear of the load.
        QTest::newRow("shown as set") << 1.0f << true << 6.8379 << 4.55 << 6.83;
    }
    void rayons() {
        QFETCH(float, type);
        QFETCH(bool, pompage);
        QFETCH(double, limite);
        R.RXAP_type = type;
        R.PD3A_Pompage = pompage;
        rxap::rayonsCercle(limite);
        QFETCH(double, mr);
        QFETCH(double, mrap);
        PROCHE(R.RXAP_mr, mr, 1e-9);
        PROCHE(R.RXAP_mrap, mrap, 1e-9);
    }

    // Meshed line: the smaller of the two cases' limits, the image in whole
    // 0.15 steps, θ 85, the load case left at 2.
    void cercleMaille_data() {
        QTest::addColumn<bool>("image");
        QTest::addColumn<double>("zLigne");
        QTest::addColumn<double>("imag");
        QTest::newRow("without image") << false << 10.0 << 0.0;
        QTest::newRow("5.0 secondary: 16 steps") << true << 10.0 << 2.4;
        QTest::newRow("0.59 secondary: 1 step") << true << 1.18 << 0.15;
        QTest::newRow("below 0.3: none") << true << 0.5 << 0.0;
        QTest::newRow("20 secondary: held at 3") << true << 40.0 << 3.0;
    }
    void cercleMaille() {
        QFETCH(bool, image);
        QFETCH(double, zLigne);
        R.RXAP_type = 1.0f;
        R.RXAP_avecImage = image;
        R.PD3A_Pompage = true;
        R.PD3A_teta = 70;
        reseau.zLigne = zLigne;
        reseau.casTransit = 1;
        QCOMPARE(rxap::proposeMiseEnRoute(true), rxap::FinProposition::suite);
        QVERIFY(R.RAZOA_mrc);
        QCOMPARE(reseau.casTransit, int16_t(2));
        QCOMPARE(R.PD3A_teta, 85.0f);
        QFETCH(double, imag);
        PROCHE(R.RXAP_imag, imag, 1e-9);
        QVERIFY(R.limiteTransitTri > 0 && R.limiteTransitMaxi > 0);
        const double limite = std::min(R.limiteTransitTri, R.limiteTransitMaxi) / reseau.rapportImpedance;
        const auto centiemes = [](double x) { return std::floor(x * 100 + 1e-9) / 100; };
        PROCHE(R.RXAP_mrap, borne(centiemes(limite), 4, 8), 1e-9);
        PROCHE(R.RXAP_mr, borne(centiemes(centiemes(limite) / 1.5), 2, 6), 1e-9);
        if (!image) {
            // Without image each limit is (√3/2)·0.9/1.1 of the nearest point.
            const double tri = R.limiteTransitTri, maxi = R.limiteTransitMaxi;
            PROCHE(tri, std::sqrt(3.0) / 2 * 0.9 / 1.1 * plusPetitModule(0), 1e-9);
            PROCHE(maxi, std::sqrt(3.0) / 2 * 0.9 / 1.1 * plusPetitModule(2), 1e-9);
        }
    }

    void cercleClient_data() {
        QTest::addColumn<bool>("pompage");
        QTest::newRow("out of step") << true;
        QTest::newRow("no out of step: MRAP = MR") << false;
    }
    void cercleClient() {
        QFETCH(bool, pompage);
        reseau.typeLiaison = 3;
        reseau.casTransit = 1;
        R.RXAP_type = 1.0f;
        R.PD3A_Pompage = pompage;
        R.RXAP_imag = 1.35;
        // Large enough to stay inside the ranges.
        reseau.rapportImpedance = 20;
        QCOMPARE(rxap::proposeMiseEnRoute(true), rxap::FinProposition::suite);
        QCOMPARE(reseau.casTransit, int16_t(1));
        const double m = std::sqrt(3.0) / 2 * 0.9 * reseau.pointsNevralgiques[1].module / (20 * 1.1);
        const auto centiemes = [](double x) { return std::floor(x * 100 + 1e-9) / 100; };
        const double mr = borne(pompage ? centiemes(centiemes(m) / 1.5) : centiemes(m), 2, 6);
        PROCHE(R.RXAP_mr, mr, 1e-9);
        PROCHE(R.RXAP_mrap, pompage ? borne(centiemes(m), 4, 8) : mr, 1e-9);
        PROCHE(R.RXAP_imag, 1.35, 1e-12);
        QCOMPARE(R.PD3A_teta, 85.0f);
    }

    // Plant links stop the circle; the ellipse is refused on plant links and
    // customer supplies, with the focal distance cleared.
    void liaisons_data() {
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<int>("liaison");
        QTest::addColumn<int>("fin");
        QTest::addColumn<QString>("message");
        QTest::newRow("circle, plant") << true << 1 << int(rxap::FinProposition::arret) << QString();
        QTest::newRow("circle, substation end") << true << 2 << int(rxap::FinProposition::arret) << QString();
        QTest::newRow("ellipse, plant") << false << 2 << int(rxap::FinProposition::refusCentrale)
                                        << "the use of an elliptic characteristic on a plant-substation link is not "
                                           "foreseen. Click on return, then on set to come back to the panel of the RXAP";
        QTest::newRow("ellipse, customer") << false << 3 << int(rxap::FinProposition::refusClient)
                                           << "the use of an elliptic characteristic on a customer supply link is not "
                                              "foreseen. Click on return, then on set to come back to the panel of the RXAP";
    }
    void liaisons() {
        QFETCH(bool, cercle);
        QFETCH(int, liaison);
        reseau.typeLiaison = int16_t(liaison);
        R.RXAP_mr = 4.5;
        R.RXAP_focale = 7;
        R.PD3A_teta = 80;
        const auto fin = rxap::proposeMiseEnRoute(cercle);
        QTEST(int(fin), "fin");
        QCOMPARE(R.RAZOA_mrc, cercle);
        QFETCH(QString, message);
        if (!message.isEmpty()) QCOMPARE(rxap::messageRefus(fin), message);
        QCOMPARE(R.RXAP_mr, 4.5);
        QCOMPARE(R.RXAP_focale, cercle ? 7.0 : 0.0);
        QCOMPARE(R.PD3A_teta, 80.0f);
    }

    void focale_data() {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("retenue");
        QTest::newRow("2.9") << 2.9 << 3.0;
        QTest::newRow("3.5") << 3.5 << 3.0;
        QTest::newRow("3.50001") << 3.50001 << 3.5;
        QTest::newRow("8.5") << 8.5 << 7.0;
        QTest::newRow("12") << 12.0 << 10.0;
        QTest::newRow("12.5") << 12.5 << 12.0;
    }
    void focale() {
        QFETCH(double, f);
        QTEST(rxap::focaleRetenue(f), "retenue");
    }

    // The focal limit puts the load point on the ellipse, margin aside.
    void limiteFocale() {
        const double e = 0.8, rho = 30, phi = degVersRad(20), teta = 75;
        const double fk = rxap::limiteFocale(e, rho, phi, teta) * 1.1 / 0.9;
        const double psi = degVersRad(teta - 30) - phi;
        const double a = 1 - 9 * std::pow(e, 4) / 16;
        const double b = 3 * std::sqrt(3.0) / 2 * std::pow(e, 3) * rho * std::cos(psi);
        const double c = -3 * std::pow(e * rho * std::cos(psi), 2) - 3 * std::pow(e * rho * std::sin(psi), 2) / (1 - 0.75 * e * e);
        PROCHE(a * fk * fk + b * fk + c, 0, 1e-9);
        QVERIFY(fk > 0);
    }

    // Elliptic proposal on the meshed line: a listed focal distance, one
    // index for both eccentricities, θ from the line angle in 70..85.
    void ellipse_data() {
        QTest::addColumn<bool>("pompage");
        QTest::addColumn<double>("argLigne");
        QTest::addColumn<float>("teta");
        QTest::newRow("74.48°") << true << 1.3 << 74.0f;
        QTest::newRow("88.8° held at 85") << false << 1.55 << 85.0f;
        QTest::newRow("63.03° raised to 70") << true << 1.1 << 70.0f;
        // A line typed at 75° read back from its R1 and X1 texts.
        QTest::newRow("75° read back") << true << degVersRad(74.9999999997) << 75.0f;
    }
    void ellipse() {
        QFETCH(bool, pompage);
        QFETCH(double, argLigne);
        R.PD3A_Pompage = pompage;
        R.PD3A_teta = 80;
        reseau.rapportImpedance = 1;
        reseau.argLigne = argLigne;
        QCOMPARE(rxap::proposeMiseEnRoute(false), rxap::FinProposition::suite);
        QVERIFY(!R.RAZOA_mrc);
        QCOMPARE(reseau.casTransit, int16_t(2));
        QTEST(R.PD3A_teta, "teta");
        const double listees[] = {3, 3.5, 4, 5, 6, 7, 8.5, 10, 12};
        QVERIFY(std::find(std::begin(listees), std::end(listees), R.RXAP_focale) != std::end(listees));
        int index = 0;
        for (int i = 1; i <= 5; ++i)
            if (float(R.RXAP_excmr) == R.RXAP_listeExcmr[size_t(i)]) index = i;
        QVERIFY(index > 0);
        QCOMPARE(float(R.RXAP_excap), R.RXAP_listeExcap[size_t(index)]);
    }

    // The eccentricities: for each load case the first entry of the working
    // list (out-of-step with the out-of-step zone, else pick-up) whose
    // focal limit reaches the focal distance kept; both eccentricities from
    // the larger of the two entries. Over ratios where the cases need
    // different entries.
    void ellipseIndexCommun_data() {
        QTest::addColumn<bool>("pompage");
        QTest::newRow("out of step: the out-of-step list") << true;
        QTest::newRow("no out of step: the pick-up list") << false;
    }
    void ellipseIndexCommun() {
        QFETCH(bool, pompage);
        const double excmr[] = {0, 0.8, 0.83, 0.87, 0.88, 0.9};
        const double excap[] = {0, 0.65, 0.68, 0.71, 0.72, 0.73};
        const double* liste = pompage ? excap : excmr;
        int differents = 0, vus = 0;
        for (double k = 0.5; k <= 12; k += 0.05) {
            init();
            reseau.rapportImpedance = k;
            R.PD3A_Pompage = pompage;
            R.PD3A_teta = 80;
            core.numeroErreur = 0;
            piegeErreur([] { rxap::proposeMiseEnRoute(false); });
            if (core.numeroErreur != 0) continue;
            // The first entry of each case, from the load points alone.
            int entree[3] = {};
            for (int cas : {0, 2}) {
                const PointsCharge& N = pointsCasMaille(int16_t(cas));
                for (int i = 1; i <= 5 && !entree[cas]; ++i) {
                    double m = std::numeric_limits<double>::infinity();
                    for (size_t j = 1; j <= 6; ++j) m = std::min(m, rxap::limiteFocale(liste[i], N[j].module, N[j].argument, 80));
                    if (m / k >= R.RXAP_focale) entree[cas] = i;
                }
            }
            QVERIFY(entree[0] > 0 && entree[2] > 0);
            const int i = std::max(entree[0], entree[2]);
            QCOMPARE(R.RXAP_excmr, excmr[i]);
            QCOMPARE(R.RXAP_excap, excap[i]);
            ++vus;
            if (entree[0] != entree[2]) ++differents;
        }
        QVERIFY(vus > 10);
        QVERIFY(differents > 0);
    }

    // A second proposal in a row starts from the θ the first proposed.
    void ellipseDeuxiemeProposition() {
        reseau.rapportImpedance = 1;
        reseau.argLigne = 1.3;
        R.PD3A_Pompage = true;
        R.PD3A_teta = 85;
        QCOMPARE(rxap::proposeMiseEnRoute(false), rxap::FinProposition::suite);
        QCOMPARE(R.PD3A_teta, 74.0f);
        const EtatReglages premiere = R;
        QCOMPARE(rxap::proposeMiseEnRoute(false), rxap::FinProposition::suite);
        const EtatReglages seconde = R;
        // Its limits are those of the new θ.
        QVERIFY(seconde.limiteTransitTri != premiere.limiteTransitTri);
        // The same as a first proposal made from θ 74.
        init();
        reseau.rapportImpedance = 1;
        reseau.argLigne = 1.3;
        R.PD3A_Pompage = true;
        R.PD3A_teta = 74;
        QCOMPARE(rxap::proposeMiseEnRoute(false), rxap::FinProposition::suite);
        QCOMPARE(seconde.RXAP_focale, R.RXAP_focale);
        QCOMPARE(seconde.RXAP_excmr, R.RXAP_excmr);
        QCOMPARE(seconde.limiteTransitTri, R.limiteTransitTri);
    }

    // A focal limit below 3 passes the end of the lists: error 9, the focal
    // distance stays 3, the eccentricities and θ keep their values.
    void ellipseHorsListe() {
        reseau.rapportImpedance = 1000;
        R.PD3A_Pompage = true;
        R.PD3A_teta = 80;
        R.RXAP_excmr = 0.9;
        R.RXAP_excap = 0.65;
        piegeErreur([] { rxap::proposeMiseEnRoute(false); });
        QCOMPARE(int(core.numeroErreur), int(errIndice));
        // What the load area allows and what to choose.
        QVERIFY2(QRegularExpression("^the load area allows the ellipse a focal distance of 0,\\d\\d ΩS, and no "
                                    "eccentricity keeps the load points outside one of 3,0 ΩS \\(the smallest the "
                                    "relay sets is 3\\): choose the circle$")
                     .match(core.causeErreur)
                     .hasMatch(),
                 qPrintable(core.causeErreur));
        QCOMPARE(R.RXAP_focale, 3.0);
        QCOMPARE(R.RXAP_excmr, 0.9);
        QCOMPARE(R.RXAP_excap, 0.65);
        QCOMPARE(R.PD3A_teta, 80.0f);
    }

    void facteurTerre_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<double>("ko");
        QTest::addColumn<double>("attendu");
        QTest::newRow("0.25 raised") << false << 0.25 << 0.4;
        QTest::newRow("1.26 lowered") << false << 1.26 << 1.0;
        QTest::newRow("0.74") << false << 0.74 << 0.7;
        QTest::newRow("0.75 half up") << false << 0.75 << 0.8;
        QTest::newRow("line 0.64") << true << 0.64 << 0.6;
    }
    void facteurTerre() {
        QFETCH(bool, proposition);
        QFETCH(double, ko);
        if (proposition)
            reseau.koLigne = ko;
        else
            R.PD3A_ko_reg = ko;
        rxap::quantifieKo(proposition);
        QFETCH(double, attendu);
        PROCHE(R.PD3A_ko_reg, attendu, 1e-12);
        QCOMPARE(R.RAZOA_y, int16_t(std::lround(attendu * 10)));
    }

    void cercle_data() {
        QTest::addColumn<double>("mr");
        QTest::addColumn<double>("im");
        QTest::addColumn<double>("teta");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("rPoste");
        QTest::newRow("mr 5, im 1") << 5.0 << 1.0 << 90.0 << 10.0 << 2 * std::sqrt(24.0) * 10;
        // The circle does not reach the R axis: nothing is detected there,
        // whatever an earlier computation left.
        QTest::newRow("mr 1, im 2") << 1.0 << 2.0 << 90.0 << 10.0 << 0.0;
    }
    void cercle() {
        QFETCH(double, mr);
        QFETCH(double, im);
        QFETCH(double, teta);
        QFETCH(double, k);
        R.RAZOA_mrc = true;
        R.RXAP_mr = R.RXAP_mrap = mr;
        R.RXAP_imag = im;
        R.PD3A_teta = float(teta);
        R.PD3A_ko_reg = 0.8;
        R.RAZOA_rMaxPoste = 55;
        reseau.rapportImpedance = k;
        rxap::calculePortees(false);
        QTEST(R.RAZOA_rMaxPoste, "rPoste");
    }

    // The remote-end resistance is the crossing, at the height of the line's
    // end (ko + 1)·Z∠φ, of the loop-plane circle of centre 2k·im∠θ and radius
    // 2k·mr. θ = φ = 90°, k 1, ko 1: the end lies at j·2Z.
    void resistanceDistanteCercle_data() {
        QTest::addColumn<double>("mr");
        QTest::addColumn<double>("im");
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("attendue");  // NaN: the far end is not reached
        const double nonAtteint = std::numeric_limits<double>::quiet_NaN();
        // Centre 0, radius 30, end j20: √(30² − 20²).
        QTest::newRow("no image") << 15.0 << 0.0 << 10.0 << std::sqrt(500.0);
        // Centre j2, radius 10, end j6: √(10² − 4²) = √84. The written
        // r1 = 4(k·im)² + Z(ko + 1)² − 2·k·im·Z(ko + 1)·cos(φ − θ) − 4(k·mr)²
        // would give −96 and 9.80, a point 10.58 from the centre.
        QTest::newRow("image, worked by hand") << 5.0 << 1.0 << 3.0 << std::sqrt(84.0);
        // End j12: the top of the circle, the resistance 0.
        QTest::newRow("end on the circle") << 5.0 << 1.0 << 6.0 << 0.0;
        // End j14, above the circle: no resistance is detected there.
        QTest::newRow("end beyond the pick-up") << 5.0 << 1.0 << 7.0 << nonAtteint;
    }
    void resistanceDistanteCercle() {
        QFETCH(double, mr);
        QFETCH(double, im);
        QFETCH(double, z);
        QFETCH(double, attendue);
        R.RAZOA_mrc = true;
        R.RXAP_mr = R.RXAP_mrap = mr;
        R.RXAP_imag = im;
        R.PD3A_teta = 90;
        R.PD3A_ko_reg = 1;
        reseau.rapportImpedance = 1;
        reseau.zLigne = z;
        reseau.argLigne = PI / 2;
        reseau.xLigne = z;
        // A far end the pick-up does not reach is no failure: diagnostic 77
        // says so, with the line impedance to reach.
        QCOMPARE(erreurDe([] { rxap::calculePortees(false); }), 0);
        rxap::verifieReglages();
        if (std::isnan(attendue)) {
            QVERIFY(std::isnan(R.RAZOA_rMaxDistant) && std::isnan(R.RAZOA_rapportRX));
        } else {
            PROCHE(R.RAZOA_rMaxDistant, attendue, 1e-9);
            PROCHE(R.RAZOA_rapportRX, attendue / z, 1e-9);
        }
        QCOMPARE(diag.diagDiscordance[77 - 1], std::isnan(attendue));
        QCOMPARE(diag.diagLimite[77 - 1], z);
    }

    // With an image and θ ≠ φ the point found lies on that circle.
    void resistanceDistanteSurLeCercle() {
        R.RAZOA_mrc = true;
        R.RXAP_mr = R.RXAP_mrap = 15;
        R.RXAP_imag = 2;
        R.PD3A_teta = 80;
        R.PD3A_ko_reg = 0.6;
        reseau.rapportImpedance = 3;
        reseau.argLigne = degVersRad(75);
        reseau.zLigne = 20;
        rxap::calculePortees(false);
        const double phi = reseau.argLigne, th = degVersRad(80);
        const double x = 1.6 * 20 * std::cos(phi) + R.RAZOA_rMaxDistant - 2 * 3 * 2 * std::cos(th);
        const double y = 1.6 * 20 * std::sin(phi) - 2 * 3 * 2 * std::sin(th);
        PROCHE(std::hypot(x, y), 2 * 3 * 15, 1e-9);
    }

    // Without image the forward and backward reaches of each kind are equal.
    void cercleSansImage() {
        R.RAZOA_mrc = true;
        R.RXAP_mr = 3;
        R.RXAP_mrap = 4.5;
        R.RXAP_imag = 0;
        R.PD3A_teta = 85;
        R.PD3A_ko_reg = 0.6;
        // The line ends inside the pick-up circle.
        reseau.zLigne = 2;
        rxap::calculePortees(false);
        PROCHE(R.PXLC_porteeBiAval, 3, 1e-12);
        PROCHE(R.PXLC_porteeBiAmont, 3, 1e-12);
        PROCHE(R.PXLC_porteeTriAval, 6 / std::sqrt(3.0), 1e-12);
        PROCHE(R.PXLC_porteeTriAmont, 6 / std::sqrt(3.0), 1e-12);
        PROCHE(R.PXLC_porteeMonoAval, R.PXLC_porteeMonoAmont, 1e-12);
        PROCHE(R.PXLC_porteePompageAval, 9 / std::sqrt(3.0), 1e-12);
        PROCHE(R.PXLC_porteePompageAmont, 9 / std::sqrt(3.0), 1e-12);
    }

    // A zero line reactance becomes 0.01 for the whole program; the
    // proposal clears the timers.
    void reactanceNulle() {
        R.RAZOA_mrc = true;
        R.RXAP_mr = R.RXAP_mrap = 4;
        R.PD3A_teta = 85;
        R.PD3A_ko_reg = 0.6;
        R.PD3A_t1 = 100, R.PD3A_t2 = 300, R.PD3A_t3 = 600, R.PD3A_t4 = 900;
        reseau.xLigne = 0;
        reseau.zLigne = 2;
        rxap::calculeFacteurTerre(true);
        QCOMPARE(reseau.xLigne, 0.01);
        QCOMPARE(R.RAZOA_rapportRX, R.RAZOA_rMaxDistant / 0.01);
        QCOMPARE(R.PD3A_t1 + R.PD3A_t2 + R.PD3A_t3 + R.PD3A_t4, 0);
    }

    void ellipseReaches() {
        R.RAZOA_mrc = false;
        R.RXAP_focale = 6;
        R.RXAP_excmr = 0.8;
        R.RXAP_excap = 0.73;
        R.PD3A_teta = 90;
        R.PD3A_ko_reg = 0.5;
        R.PD3A_X1Reg_HT = 12;
        reseau.zLigne = 2;
        rxap::calculePortees(false);
        PROCHE(R.PXLC_porteeBiAval, 6.75, 1e-12);
        PROCHE(R.PXLC_porteeBiAmont, 0.75, 1e-12);
        PROCHE(R.PXLC_porteeMonoAval, 9, 1e-12);
        PROCHE(R.RAZOA_rapportRX, R.RAZOA_rMaxDistant / 12, 1e-12);
    }

    // The remote-end crossing of the ellipse with the close-end formula's
    // own ellipse: 44.893 where θ and φ differ; a line end beyond the
    // ellipse is not reached (no failure, diagnostic 77).
    void resistanceDistanteEllipse_data() {
        QTest::addColumn<double>("z");
        QTest::addColumn<double>("attendue");
        QTest::newRow("within") << 20.0 << 44.893;
        QTest::newRow("beyond") << 100.0 << std::numeric_limits<double>::quiet_NaN();
    }
    void resistanceDistanteEllipse() {
        QFETCH(double, z);
        QFETCH(double, attendue);
        R.RAZOA_mrc = false;
        R.RXAP_focale = 6;
        R.RXAP_excmr = 0.8;
        R.RXAP_excap = 0.73;
        R.PD3A_teta = 85;
        R.PD3A_ko_reg = 0.6;
        R.PD3A_X1Reg_HT = 20;
        reseau.rapportImpedance = 10;
        reseau.zLigne = z;
        reseau.argLigne = degVersRad(88.8);
        QCOMPARE(erreurDe([] { rxap::calculePortees(false); }), 0);
        rxap::verifieReglages();
        if (std::isnan(attendue))
            QVERIFY(std::isnan(R.RAZOA_rMaxDistant) && std::isnan(R.RAZOA_rapportRX));
        else
            PROCHE(R.RAZOA_rMaxDistant, attendue, 0.001);
        QCOMPARE(diag.diagDiscordance[77 - 1], std::isnan(attendue));
    }

    // Failures of the reach step: nothing non-finite is stored.
    // The pick-up that just reaches the far end: a little larger and the
    // far-end resistance has a value, a little smaller and it has none.
    void atteinteDuBout_data() {
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<double>("image");
        QTest::addColumn<double>("teta");
        QTest::addColumn<double>("phi");
        QTest::addColumn<double>("z");
        QTest::newRow("circle, image 3, 63 kV 60 km over 1.5") << true << 3.0 << 85.0 << 70.0 << 24.0;
        QTest::newRow("circle without image") << true << 0.0 << 85.0 << 75.0 << 20.0;
        QTest::newRow("ellipse, θ = φ") << false << 0.0 << 70.0 << 70.0 << 20.0;
        QTest::newRow("ellipse, θ 85, φ 66") << false << 0.0 << 85.0 << 66.0 << 15.0;
    }
    void atteinteDuBout() {
        QFETCH(bool, cercle);
        QFETCH(double, image);
        QFETCH(double, teta);
        QFETCH(double, phi);
        QFETCH(double, z);
        R.RAZOA_mrc = cercle;
        R.RXAP_imag = image;
        R.RXAP_excmr = 0.8;
        R.RXAP_excap = 0.73;
        R.PD3A_teta = float(teta);
        R.PD3A_ko_reg = 0.7;
        R.PD3A_X1Reg_HT = 10;
        reseau.rapportImpedance = 1.5;
        reseau.zLigne = z;
        reseau.argLigne = degVersRad(phi);
        const double juste = cercle ? rxap::mrAtteignantBout() : rxap::focaleAtteignantBout();
        QVERIFY(juste > 0);
        for (double facteur : {1.001, 0.999}) {
            if (cercle)
                R.RXAP_mr = R.RXAP_mrap = juste * facteur;
            else
                R.RXAP_focale = juste * facteur;
            // The focal distance out of the relay's list is only a figure here.
            if (!cercle && (R.RXAP_focale < 3 || R.RXAP_focale > 12)) QSKIP("focal distance outside the list");
            QCOMPARE(erreurDe([] { rxap::calculePortees(false); }), 0);
            QVERIFY2(std::isfinite(R.RAZOA_rMaxDistant) == (facteur > 1),
                     qPrintable(QString("%1 × %2: %3").arg(juste).arg(facteur).arg(R.RAZOA_rMaxDistant)));
        }
    }

    // A typed focal distance or eccentricity is the relay's nearest.
    void listesDuRelais_data() {
        QTest::addColumn<int>("liste");
        QTest::addColumn<double>("tape");
        QTest::addColumn<double>("regle");
        QTest::newRow("focal 4.4") << 0 << 4.4 << 4.0;
        QTest::newRow("focal 4.6") << 0 << 4.6 << 5.0;
        QTest::newRow("focal 8.5") << 0 << 8.5 << 8.5;
        QTest::newRow("focal 9.25: the lower of two") << 0 << 9.25 << 8.5;
        QTest::newRow("pick-up 0.85: the lower of two") << 1 << 0.85 << 0.83;
        QTest::newRow("pick-up 0.89") << 1 << 0.89 << 0.88;
        QTest::newRow("out of step 0.7") << 2 << 0.7 << 0.71;
        QTest::newRow("out of step 0.65") << 2 << 0.65 << 0.65;
    }
    void listesDuRelais() {
        QFETCH(int, liste);
        QFETCH(double, tape);
        double (*reglable[])(double) = {rxap::focaleReglable, rxap::excmrReglable, rxap::excapReglable};
        QTEST(reglable[liste](tape), "regle");
    }

    void echecsPortees_data() {
        QTest::addColumn<double>("e");
        QTest::addColumn<double>("x1");
        QTest::newRow("e 0") << 0.0 << 20.0;
        QTest::newRow("X1 0") << 0.8 << 0.0;
    }
    void echecsPortees() {
        QFETCH(double, e);
        QFETCH(double, x1);
        R.RAZOA_mrc = false;
        R.RXAP_focale = 6;
        R.RXAP_excmr = e;
        R.RXAP_excap = 0.73;
        R.PD3A_teta = 85;
        R.PD3A_X1Reg_HT = x1;
        R.RAZOA_rapportRX = 0.5;
        QVERIFY(erreurDe([] { rxap::calculePortees(false); }) != 0);
        QVERIFY(std::isfinite(R.RAZOA_rMaxPoste) && std::isfinite(R.RAZOA_rMaxDistant));
        QCOMPARE(R.RAZOA_rapportRX, 0.5);
    }

    void variante_data() {
        QTest::addColumn<float>("type");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("cercle");
        QTest::addColumn<int>("rang");
        QTest::newRow("6755, image or not") << 1.0f << false << true << true << 1;
        QTest::newRow("6005 5 A") << 1.0f << true << false << true << 2;
        QTest::newRow("6005 3.3 A") << 1.5f << true << false << true << 3;
        QTest::newRow("6205 5 A") << 1.0f << true << true << true << 4;
        QTest::newRow("6205 3.3 A") << 1.5f << true << true << true << 5;
        QTest::newRow("7000") << 1.0f << true << true << false << 6;
        QTest::newRow("3.3 A short") << 1.5f << false << false << true << 0;
        QTest::newRow("ellipse 3.3 A") << 1.5f << true << false << false << 0;
        QTest::newRow("ellipse short") << 1.0f << false << false << false << 0;
    }
    void variante() {
        QFETCH(float, type);
        QFETCH(bool, longue);
        QFETCH(bool, image);
        QFETCH(bool, cercle);
        R.RXAP_type = type;
        reseau.ligneLongue = longue;
        R.RXAP_avecImage = image;
        R.RAZOA_mrc = cercle;
        QTEST(rxap::variante(), "rang");
    }

    void verifications() {
        reseau.rapportImpedance = 10;
        reseau.argLigne = PI / 2;
        R.PXLC_porteeBiAval = 3;
        R.PD3A_X2Reg_HT = 20;
        rxap::verifieReglages();
        QVERIFY(!diag.diagDiscordance[70]);
        QCOMPARE(diag.diagLimite[70], 24.0);
        R.PD3A_X2Reg_HT = 30;
        rxap::verifieReglages();
        QVERIFY(diag.diagDiscordance[70]);
        QCOMPARE(diag.diagLimite[70], 36.0);

        // No transformer at the close end: any positive backward reach, the
        // out-of-step one while that zone is enabled.
        reseau.xTransfoLocal = 0;
        R.PXLC_porteeTriAmont = 0.5;
        R.PXLC_porteePompageAmont = 0.7;
        R.PD3A_Pompage = true;
        rxap::verifieReglages();
        QVERIFY(diag.diagDiscordance[73] && diag.diagDiscordance[74]);
        QCOMPARE(diag.diagLimite[73], 0.0);
        QCOMPARE(diag.diagLimite[74], 0.0);
        R.PD3A_Pompage = false;
        rxap::verifieReglages();
        QVERIFY(diag.diagDiscordance[73] && !diag.diagDiscordance[74]);
        QCOMPARE(diag.diagLimite[74], 0.0);
        R.PD3A_Pompage = true;

        // Forward reaches against the remote transformers.
        reseau.xTransfoDistant = 60;
        reseau.xLigne = 20;
        R.PXLC_porteeTriAval = 5.6;
        R.PXLC_porteePompageAval = 5.8;
        rxap::verifieReglages();
        PROCHE(diag.diagLimite[71], (48 + 18) / 1.15, 1e-9);
        QVERIFY(!diag.diagDiscordance[71]);  // 64.4 < 66
        QVERIFY(diag.diagDiscordance[72]);   // 66.7 > 66
    }

    // Diagnostic 78: the relay, 3.3 A types included, needs a 5 A secondary;
    // its limit holds the line's.
    void diagnostic78_data() {
        QTest::addColumn<float>("courant");
        QTest::addColumn<float>("type");
        QTest::newRow("5 A") << 5.0f << 1.0f;
        QTest::newRow("1 A") << 1.0f << 1.0f;
        QTest::newRow("1 A, 3.3 A type") << 1.0f << 1.5f;
    }
    void diagnostic78() {
        QFETCH(float, courant);
        QFETCH(float, type);
        reseau.courantSecondaire = courant;
        R.RXAP_type = type;
        rxap::verifieReglages();
        QCOMPARE(diag.diagDiscordance[78 - 1], courant != 5.0f);
        QCOMPARE(diag.diagLimite[78 - 1], double(courant));
    }

    // Diagnostic 76: a short line is checked; a long line clears a flag a
    // short line left.
    void diagnostic76() {
        reseau.rapportImpedance = 2;
        reseau.x1Distant = 20;
        reseau.xLigne = 10;
        R.PXLC_porteeMonoAmont = 3;
        R.PXLC_porteeBiAmont = 2;
        R.PXLC_porteeTriAmont = 4;
        reseau.ligneLongue = false;
        rxap::verifieReglages();
        QVERIFY(diag.diagDiscordance[75]);  // 4 < 26 - 10.6
        PROCHE(diag.diagLimite[75], 15.4, 1e-9);
        reseau.ligneLongue = true;
        rxap::verifieReglages();
        QVERIFY(!diag.diagDiscordance[75]);
    }

    // What the check tells beside its numbered diagnostics: a setting that
    // stands at the relay's end while the guide asks beyond it (desired from
    // the same function as the proposal, in words that say who asks it, set,
    // what limits it, what to change), and a second zone short of the line's
    // far end. The relay needs a 5 A secondary: on a 1 A line (most rows) the
    // transformers advised are 5 A ones (and check 78 has its gap, first).
    // A pick-up short of the far end (check 77) compares its reach along the
    // line with the line's impedance the check asks, and names the radius or
    // focal distance that reaches it. The other checks' gaps are told apart.
    void ecarts_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QStringList>("reglages");  // the gaps, in order
        QTest::addColumn<QString>("souhait");       // of the first
        QTest::addColumn<double>("voulu");
        QTest::addColumn<double>("regle");
        QTest::addColumn<QString>("limite");
        QTest::addColumn<QString>("remede");
        const QString guide = "the guide asks";
        const QString bout = "reaching the line's far end asks";
        QTest::newRow("63 kV 60 km, 2000/5: both zones at the largest step")
            << 0 << QStringList{"First zone reactance (X1)", "Second zone reactance (X2)"} << guide << 18.04 << 9.6
            << "the largest step of the relay, 6,40 ΩS for the 5 A type"
            << "choose a current transformer of a ratio of at most 1064/5";
        QTest::newRow("the 3.3 A type reaches it")
            << 1 << QStringList{"First zone reactance (X1)", "Second zone reactance (X2)"} << guide << 18.04 << 14.4
            << "the largest step of the relay, 6,40 ΩS for the 5 A type"
            << "choose a current transformer of a ratio of at most 1596/5, or the 3.3 A type (up to 9,60 ΩS)";
        QTest::newRow("below the smallest step")
            << 2 << QStringList{"First zone reactance (X1)"} << guide << 0.1 << 0.2
            << "the smallest step of the relay, 0,10 ΩS for the 5 A type"
            << "choose a current transformer of a ratio of at least 11000/5";
        QTest::newRow("second zone typed short of the far end")
            << 3 << QStringList{"Second zone reactance (X2)"} << guide << 30.0 << 8.2
            << "the second zone set, short of the line's far end (X 10,00 ΩP)"
            // X2 past the far end brings the forward reach's gap.
            << "no value of X2 or X1 clears it without bringing the gap of Reactance of the forward phase to phase "
               "reach, of First zone reactance (X1) or breaking a tie: check the current transformers' ratio, the "
               "transformers' reactances and the load currents in the network values";
        QTest::newRow("a far end beyond the largest step")
            << 10 << QStringList{"Second zone reactance (X2)"} << guide << 30.0 << 10.0
            << "the second zone set, short of the line's far end (X 19,32 ΩP)"
            << "choose a current transformer of a ratio below 3643/5, for X2 at most 6,40 ΩS";
        QTest::newRow("image at the largest")
            << 4 << QStringList{"Image"} << "half the line's impedance asks" << 4.95 << 3.0
            << "the largest image of the relay, 3,00 ΩS" << "choose a current transformer of a lower ratio";
        QTest::newRow("pick-up at the type's largest radius")
            << 5 << QStringList{"Pick-up reach along the line on phase to earth faults (MR)"} << bout << 11.2 << 6.0 << "the largest radius of the 5 A type, 6,00 ΩS"
            << "choose a current transformer of a lower ratio";
        // MRAP below what the type and the load area leave it: MR reaches
        // the far end only past the type's largest radius.
        QTest::newRow("pick-up held by the out-of-step zone")
            << 6 << QStringList{"Pick-up reach along the line on phase to earth faults (MR)"} << bout << 11.2 << 4.69
            << "the out-of-step zone: MR is MRAP / 1.5, MRAP being 7,04 ΩS"
            << "choose a current transformer of a lower ratio";
        QTest::newRow("pick-up radius typed")
            << 7 << QStringList{"Pick-up reach along the line on phase to earth faults (MR)"} << bout << 11.2 << 3.0
            << "the radius set, below what the type and the load area allow (5,33 ΩS)"
            << "choose a current transformer of a lower ratio";
        QTest::newRow("ellipse at the largest focal distance")
            << 8 << QStringList{"Pick-up reach along the line on phase to earth faults (f)"} << bout << 0.0 << 12.0
            << "the largest focal distance of the relay, 12,00 ΩS" << "choose a current transformer of a lower ratio, or the circle";
        QTest::newRow("nothing beyond the relay") << 9 << QStringList{} << "" << 0.0 << 0.0 << "" << "";
    }
    void ecarts() {
        QFETCH(int, cas);
        QFETCH(QStringList, reglages);
        reseau.rapportTP = 2200;
        reseau.courantSecondaire = 1;
        reseau.argLigne = degVersRad(75);
        R.RXAP_type = 1.0f;
        R.RXAP_avecImage = false;
        R.RXAP_imag = 0;
        R.RAZOA_mrc = true;
        R.PD3A_Pompage = true;
        R.PD3A_teta = 85;
        R.PD3A_ko_reg = 0.7;
        R.RXAP_mr = 6;
        R.RXAP_mrap = 8;
        // A short line (2 Ω) the pick-up reaches, unless the row says otherwise.
        reseau.zLigne = 2;
        const auto zonesTenues = [] {
            const double k = reseau.rapportImpedance;
            reseau.xPrim1 = R.PD3A_X1Reg_HT = 4 * k;
            reseau.xPrim2 = R.PD3A_X2Reg_HT = 6 * k;
            reseau.xLigne = 5 * k;
        };
        switch (cas) {
        case 0:
        case 1:
            // 24 Ω at 70°: the guide asks 18.04 and 27.06 Ω P.
            reseau.courantSecondaire = 5;
            reseau.rapportTP = cas == 0 ? 600 : 900;
            reseau.rapportImpedance = reseau.rapportTP / 400;
            reseau.xLigne = 22.55;
            reseau.xPrim1 = 18.04;
            reseau.xPrim2 = 27.06;
            rxap::calculeZones(true, 1.0f);
            break;
        case 2:
            reseau.xPrim1 = 0.1;
            reseau.xPrim2 = 6;
            reseau.xLigne = 5;
            rxap::calculeZones(true, 1.0f);
            break;
        case 3:
        case 10:
            R.PD3A_X1_bt = 2;
            R.PD3A_X2_bt = cas == 3 ? 4 : 5;
            if (cas == 3) reseau.xLigne = 10;
            rxap::calculeZones(false, 1.0f);
            break;
        case 4:
            zonesTenues();
            R.RXAP_avecImage = true;
            R.RXAP_imag = 3;
            reseau.zLigne = 20;
            break;
        case 5:
        case 6:
        case 7:
            zonesTenues();
            R.RXAP_mr = cas == 5 ? 6 : cas == 6 ? 4.69 : 3;
            R.RXAP_mrap = cas == 5 ? 8 : 7.04;
            reseau.zLigne = 40;
            break;
        case 8:
            zonesTenues();
            R.RAZOA_mrc = false;
            R.RXAP_focale = 12;
            R.RXAP_excmr = 0.8;
            R.RXAP_excap = 0.73;
            reseau.zLigne = 100;
            break;
        default: zonesTenues(); break;
        }
        rxap::calculePortees(false);
        rxap::verifieReglages();
        QStringList noms;
        std::vector<Ecart> ecarts;
        for (const Ecart& e : diag.ecarts) {
            // Check 78 (a 1 A line) first.
            if (e.controle == 78) QVERIFY(&e == &diag.ecarts.front());
            if (e.controle && e.controle != 77) continue;
            noms << e.reglage;
            ecarts.push_back(e);
        }
        QCOMPARE(noms, reglages);
        // The pick-up's gap exactly where diagnostic 77 stands.
        QCOMPARE(diag.diagDiscordance[77 - 1], std::any_of(ecarts.begin(), ecarts.end(), [](const Ecart& e) {
                     return e.controle == 77;
                 }));
        if (reglages.isEmpty()) return;
        const Ecart& e = ecarts.front();
        QFETCH(double, voulu);
        QFETCH(double, regle);
        QFETCH(QString, remede);
        if (e.controle == 77) {
            // The line's impedance the check asks, as the diagnostics show
            // it, beside the reach set, short of it; the radius or focal
            // distance that reaches it leads the remedy.
            PROCHE(e.voulu, reseau.zLigne, 1e-9);
            QCOMPARE(e.voulu, diag.diagLimite[76]);
            QVERIFY(e.regle < e.voulu);
            const double atteint = cas == 8 ? rxap::focaleAtteignantBout() : rxap::mrAtteignantBout();
            remede = QStringLiteral("%1 reaches it from %2 ΩS: ")
                         .arg(cas == 8 ? "f" : "MR", formateNombre(atteint, "##0.00")) +
                     remede;
        } else {
            if (cas == 4) voulu = rxap::imageGuide();
            PROCHE(e.voulu, voulu, 1e-9);
            PROCHE(e.regle, regle, 1e-9);
        }
        QTEST(e.limite, "limite");
        QCOMPARE(e.remede, remede);
        // The sentence says who asks the value it compares.
        QFETCH(QString, souhait);
        const QString phrase = texteEcart(e);
        QVERIFY2(phrase.startsWith(e.reglage + ": " + souhait + " " + formateNombre(e.voulu, "##0.00") + " " + e.unite +
                                   ", set "),
                 qPrintable(phrase));
    }
};

QTEST_MAIN(TestCalculRXAP)
#include "tst_calcul_rxap.moc"
