// S321-5 computations on the settings variables alone: the proposal on a
// meshed line and on a customer supply, the zone and out-of-step limits,
// the thresholds and timers, the line-angle hold and the checks 79 to 87.
#include "core/complexe.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_test.h"
#include "relaycalc/calcul_s321.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "core/modeles.h"

#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <algorithm>
#include <cmath>

namespace {
EtatReglages& R = reglages;

bool proche(double a, double b, double e = 1e-9) { return std::fabs(a - b) <= e * std::max(1.0, std::fabs(b)); }

double margeResistive(const Complexe& p) { return 0.9 / 1.1 * p.module * std::fabs(std::cos(p.argument)); }
double portee(const Complexe& p) { return 0.9 / 1.1 * p.module / std::cos(reseau.argLigne - p.argument); }

// A customer supply whose load point N1 lies at `n1` ohms on the R axis.
// The largest value on the 0.01 Ω secondary step (ratio 2) whose check
// facteur × v <= borne holds; v itself when it does.
double sousBorne(double v, double facteur, double borne) {
    if (facteur * v <= borne) return v;
    return std::floor(borne / facteur / 2 / 0.01 + 1e-9) * 0.01 * 2;
}

// A primary reach as its box sets it (ratio 2): on the hundredth of
// secondary ohm.
double commeBoite(double v) { return std::round(v / 2 * 100) / 100 * 2; }

// What the forward and backward reaches must not overcome, times 1.15.
double aval() { return 0.8 * reseau.xTransfoDistant + 0.9 * reseau.xLigne; }
double amont() { return 0.8 * reseau.xTransfoLocal; }

void client(double n1) {
    reseau.typeLiaison = 3;
    reseau.tensionSimpleMin = n1;
    reseau.courantTotalClient = 1000;
}
}  // namespace

class TestCalculS321 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        reseauMaille225(12);
        reseau.komLigne = 0;
    }

    // Meshed line: the out-of-step limits from the smallest resistive
    // margin of N1, N3, N5 (forward) and N2, N4, N6 (backward) over the
    // three-phase transfer and the maximal transit; Z4MG the smallest reach
    // along the line angle; the resistance from the single-phase transfer.
    void propositionMaillee() {
        R.PD3A_Pompage = true;
        reseau.casTransit = 2;
        double proposee = -1;
        s321::proposeMaille(proposee);
        QCOMPARE(reseau.casTransit, int16_t(1));

        // The three cases again, as the proposal saw them.
        std::array<PointsCharge, 3> cas;
        double xSourceMaxi = 0;
        for (int16_t c : {0, 2, 1}) {
            cas[size_t(c)] = pointsCasMaille(c);
            if (c == 2) xSourceMaxi = reseau.xSource;
        }
        float r6 = 1e30f, l6 = 1e30f;
        double z4 = 1e30;
        for (size_t c : {0, 2}) {
            for (size_t i = 1; i <= 6; ++i) {
                const float m = float(margeResistive(cas[c][i]));
                (i % 2 ? r6 : l6) = std::min(i % 2 ? r6 : l6, m);
            }
            for (size_t i = 1; i <= 4; ++i) z4 = std::min(z4, portee(cas[c][i]));
        }
        QCOMPARE(R.S321_r1r6_bt, r6);
        QCOMPARE(R.S321_r1l6_bt, l6);
        // Each reach short of the transformers its check guards; Z3MG the
        // Z4MG set less the line: the load area asks more than the remote
        // transformers allow, which hold Z4MG at 58.86 (29.43 Ω S), so Z3MG
        // is 38.86.
        const double sinus = std::sin(reseau.argLigne);
        QVERIFY(proche(R.S321_z4_bt, sousBorne(z4, 1.15 * sinus, aval())));
        QVERIFY(z4 > 60);
        QVERIFY(proche(R.S321_z4_bt, 58.86));
        QVERIFY(proche(R.S321_z3_bt, 38.86));
        QVERIFY(proche(R.S321_z3_bt, sousBorne(R.S321_z4_bt - 20, 1.15 * sinus, amont())));

        // S = 0.1 (2 xSourceMini + 2 xSource + xLigne), xSource of the
        // maximal transit.
        const double s = 0.1 * (2 * reseau.xSourceMini + 2 * xSourceMaxi + 19.32);
        QCOMPARE(R.S321_r1r5_bt, float(double(r6) - s));
        QCOMPARE(R.S321_r1l5_bt, float(double(l6) - s));
        QVERIFY(proche(R.S321_x1t6_bt, sousBorne(2.0 * r6, 1.15, aval()), 1e-6));
        QVERIFY(proche(R.S321_x1b6_bt, sousBorne(2.0 * l6, 1.15, amont()), 1e-6));
        QVERIFY(R.S321_x1b6_bt < 2.0f * l6);
        QCOMPARE(R.S321_x1t5_bt, float(double(R.S321_x1t6_bt) - s));
        QCOMPARE(R.S321_x1b5_bt, float(double(R.S321_x1b6_bt) - s));

        // ko 0.7, kom 0, single-phase transfer 1.5: 7.15 / 7.27.
        QVERIFY(proche(R.S321_coefR, 7.15 / 7.27));
        double r = 1e30;
        for (size_t i = 1; i <= 6; ++i)
            r = std::min(r, 0.9 * cas[1][i].module * std::fabs(std::sin(reseau.argLigne - cas[1][i].argument)) /
                                (1.1 * R.S321_coefR));
        QVERIFY(proche(proposee, r));
        // N3..N6 of the last case pulled into their sectors.
        const auto& N = reseau.pointsNevralgiques;
        QVERIFY(N[3].argument <= PI / 6 + 1e-12);
        QVERIFY(N[6].argument <= 7 * PI / 6 + 1e-12);
    }

    // An impedance ratio set from code so small that the transformers'
    // bound is more device steps than a count tells apart: the hold short
    // of them ends, with a setting or with a failure that says why, as does
    // the whole proposal through the window.
    void rapportInfime_data() {
        QTest::addColumn<double>("rapport");
        QTest::newRow("1e-300") << 1e-300;
        QTest::newRow("1e-200") << 1e-200;
        QTest::newRow("1e-12") << 1e-12;
    }
    void rapportInfime() {
        QFETCH(double, rapport);
        // A search that does not end fails the test rather than hanging it.
        std::atomic<bool> fini = false;
        std::thread garde([&fini] {
            for (int i = 0; i < delaiBloque / 100 && !fini; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!fini) {
                std::fprintf(stderr, "FAIL: the S321-5 proposal did not end within %d s\n", delaiBloque / 1000);
                std::_Exit(1);
            }
        });
        R.PD3A_Pompage = true;
        reseau.rapportImpedance = rapport;
        double proposee = -1;
        const bool calculee = piegeErreur([&] {
            s321::proposeMaille(proposee);
            s321::proposeZones(proposee);
        });
        const QString cause = core.causeErreur;
        core.numeroErreur = 0;
        // Through the window: the whole proposal, its checks and gaps.
        reseau.rapportImpedance = rapport;
        proposeReglage(codeS321);
        fini = true;
        garde.join();
        // Where it fails, the failure names its cause.
        if (!calculee) QVERIFY2(cause.contains("impedance ratio"), qPrintable(cause));
    }

    // With the out-of-step option off its eight limits keep their values.
    void propositionSansPompage() {
        R.PD3A_Pompage = false;
        float* limites[] = {&R.S321_r1r6_bt, &R.S321_r1l6_bt, &R.S321_r1r5_bt, &R.S321_r1l5_bt,
                            &R.S321_x1t6_bt, &R.S321_x1b6_bt, &R.S321_x1t5_bt, &R.S321_x1b5_bt};
        for (size_t i = 0; i < 8; ++i) *limites[i] = float(i) + 0.5f;
        double proposee = 0;
        s321::proposeMaille(proposee);
        for (size_t i = 0; i < 8; ++i) QCOMPARE(*limites[i], float(i) + 0.5f);
        QVERIFY(R.S321_z4_bt > 0);
        QVERIFY(proposee > 0);
        QVERIFY(proche(R.S321_coefR, 7.15 / 7.27));
    }

    // A zero denominator of the resistance factor ends the proposal: the
    // settings stay as they were.
    void propositionImpossible() {
        reseau.koLigne = 0;
        reseau.komLigne = 1;
        R.S321_z4_bt = 7;
        double proposee = 3;
        int erreur = 0;
        try {
            s321::proposeMaille(proposee);
        } catch (const ErreurExecution& e) {
            erreur = e.numero;
        }
        QCOMPARE(erreur, 11);
        QCOMPARE(R.S321_z4_bt, 7.0);
        QCOMPARE(proposee, 3.0);
    }

    // On the common line the outer out-of-step limits lie within the source
    // term 0.1 × (2 Xs min + 2 Xs + XL) they are less to give the inner
    // ones: the rule asks the inner ones below 0, which no resistance or
    // reactance is. The gap says so, and what to check: the short-circuit
    // and load currents, not the ratio.
    void limitesInterieuresSousZero() {
        ligneDuNiveau(12, 225, 50, 2000, 1);
        QVERIFY(proposeReglage(12));
        QStringList vus;
        for (const Ecart& e : diag.ecarts)
            if (e.reglage.startsWith("Internal")) vus << texteEcart(e);
        QCOMPARE(vus.size(), 4);
        for (const QString& t : vus) {
            QVERIFY2(t.contains("less than 0,00 ΩP, which no resistance satisfies") ||
                         t.contains("less than 0,00 ΩP, which no reactance satisfies"),
                     qPrintable(t));
            QVERIFY2(t.contains("lies within the source term 0.1 × (2 × Xs min + 2 × Xs + XL)") &&
                         t.endsWith("check the short-circuit currents at the substations and the load currents in "
                                    "the network values."),
                     qPrintable(t));
        }
    }

    // Customer supply: the limits from N1 alone; "incompatible data" only
    // when Z4MG lies below the line impedance (the argument of N1 is no
    // impedance and takes no part).
    void propositionClient_data() {
        QTest::addColumn<double>("n1");
        QTest::addColumn<double>("zLigne");
        QTest::addColumn<bool>("compatible");
        QTest::newRow("|N1| 10: 8.18 below 12") << 10.0 << 12.0 << false;
        QTest::newRow("|N1| 10: 8.18 below 20") << 10.0 << 20.0 << false;
        QTest::newRow("|N1| 100: compatible") << 100.0 << 20.0 << true;
    }
    void propositionClient() {
        QFETCH(double, n1);
        QFETCH(double, zLigne);
        QFETCH(bool, compatible);
        client(n1);
        reseau.zLigne = zLigne;
        R.PD3A_Pompage = true;
        reseau.casTransit = 2;
        double proposee = 0;
        QCOMPARE(s321::proposeClient(proposee), compatible);
        QCOMPARE(reseau.casTransit, int16_t(2));
        const double z4 = 0.9 / 1.1 * n1;
        const double sinus = std::sin(reseau.argLigne);
        QVERIFY(proche(R.S321_z4_bt, sousBorne(z4, 1.15 * sinus, aval())));
        // Z3MG the Z4MG set less the line (negative when Z4MG is short of it:
        // the zone step raises it to the smallest step).
        QVERIFY(proche(R.S321_z3_bt, sousBorne(commeBoite(R.S321_z4_bt) - zLigne, 1.15 * sinus, amont())));
        QCOMPARE(R.S321_z3_bt < 0, !compatible);
        const double s = 0.1 * (2 * reseau.xSourceMini + 2 * reseau.xSource + reseau.xLigne);
        QCOMPARE(R.S321_r1r6_bt, float(z4));
        QCOMPARE(R.S321_r1l6_bt, float(z4));
        QCOMPARE(R.S321_r1l5_bt, float(double(float(z4)) - s));
        // Backward and forward each short of its own transformers.
        QVERIFY(proche(R.S321_x1t6_bt, sousBorne(2.0 * float(z4), 1.15, aval()), 1e-6));
        QVERIFY(proche(R.S321_x1b6_bt, sousBorne(2.0 * float(z4), 1.15, amont()), 1e-6));
        QVERIFY(proche(proposee, 0.9 / 1.65 * n1 * std::sin(degVersRad(75))));
    }

    // Zones proposed from the guide reaches; at 90° Z1MG is xPrim1 itself.
    // XG4 stops short of the remote transformers (1.15 × XG4 ≤ 65.388) and
    // XG3 is the XG4 set less the line.
    void zonesProposees_data() {
        QTest::addColumn<double>("xPrim3");
        QTest::addColumn<double>("x4");
        QTest::addColumn<double>("x3");
        QTest::newRow("guide reach within the check") << 50.0 << 50.0 << 50 - 19.32;
        QTest::newRow("guide reach held: XG3 follows") << 70.0 << 56.84 << 56.84 - 19.32;
    }
    void zonesProposees() {
        QFETCH(double, xPrim3);
        reseau.argLigne = degVersRad(90);
        reseau.xPrim3 = xPrim3;
        s321::proposeZones(12);
        QCOMPARE(R.S321_z1_bt, 16.0f);
        QVERIFY(proche(R.RAZOA_z2_ht, 30));
        QCOMPARE(R.PDS_X1_HT, 16.0);
        QCOMPARE(R.PDS_X2_HT, 30.0);
        QFETCH(double, x4);
        QFETCH(double, x3);
        QVERIFY2(proche(R.PDS_X4_HT, x4), qPrintable(QString::number(R.PDS_X4_HT)));
        QVERIFY(proche(R.PDS_X3_HT, x3));
        for (double r : {R.REL100_r1_ht, R.REL100_r2_ht, R.REL100_r3_ht, R.REL100_r4_ht}) QCOMPARE(r, 12.0);
    }

    // Limits on the secondary value (ratio 2), stored in primary ohms.
    void limitesZones_data() {
        QTest::addColumn<double>("secondaire");
        QTest::addColumn<double>("zone");
        QTest::addColumn<double>("resistancePompage");
        QTest::addColumn<double>("reactancePompage");
        QTest::newRow("64 stays") << 64.0 << 64.0 << 64.0 << 64.0;
        QTest::newRow("64.004: 64") << 64.004 << 64.0 << 64.004 << 64.004;
        // The device's smallest step, for a zone and an out-of-step limit alike.
        QTest::newRow("0: 0.05") << 0.0 << 0.05 << 0.05 << 0.05;
        QTest::newRow("negative: 0.05") << -3.0 << 0.05 << 0.05 << 0.05;
        QTest::newRow("80: 64, 70 and 80") << 80.0 << 64.0 << 70.0 << 80.0;
        QTest::newRow("100: 64, 70, 96") << 100.0 << 64.0 << 70.0 << 96.0;
    }
    void limitesZones() {
        QFETCH(double, secondaire);
        QFETCH(double, zone);
        QFETCH(double, resistancePompage);
        QFETCH(double, reactancePompage);
        const double v = 2 * secondaire;
        R.S321_z1_bt = float(v);
        for (double* z : {&R.RAZOA_z2_ht, &R.S321_z3_bt, &R.S321_z4_bt, &R.PDS_X1_HT, &R.PDS_X2_HT, &R.PDS_X3_HT,
                          &R.PDS_X4_HT, &R.REL100_r1_ht, &R.REL100_r2_ht, &R.REL100_r3_ht, &R.REL100_r4_ht})
            *z = v;
        for (float* p : {&R.S321_r1r6_bt, &R.S321_r1l6_bt, &R.S321_r1r5_bt, &R.S321_r1l5_bt, &R.S321_x1t6_bt,
                         &R.S321_x1b6_bt, &R.S321_x1t5_bt, &R.S321_x1b5_bt})
            *p = float(v);
        s321::limiteZones();
        QCOMPARE(R.S321_z1_bt, float(2 * zone));
        for (double z : {R.RAZOA_z2_ht, R.S321_z3_bt, R.S321_z4_bt, R.PDS_X1_HT, R.PDS_X4_HT, R.REL100_r4_ht})
            QVERIFY(proche(z, 2 * zone));
        for (float p : {R.S321_r1r6_bt, R.S321_r1l6_bt, R.S321_r1r5_bt, R.S321_r1l5_bt})
            QCOMPARE(p, float(2 * resistancePompage));
        for (float p : {R.S321_x1t6_bt, R.S321_x1b6_bt, R.S321_x1t5_bt, R.S321_x1b5_bt})
            QCOMPARE(p, float(2 * reactancePompage));
    }

    void limitesZonesSansRapport() {
        reseau.rapportImpedance = 0;
        R.S321_z4_bt = 5;
        QVERIFY_THROWS_EXCEPTION(ErreurExecution, s321::limiteZones());
        QCOMPARE(R.S321_z4_bt, 5.0);
    }

    // The proposal of the thresholds page and the ranges of its settings.
    void seuils() {
        reseau.argKoLigne = 12.5;
        s321::proposeSeuils();
        QCOMPARE(R.S321_zav_bt, 5.0f);
        QCOMPARE(R.S321_zam_bt, 15.0f);
        QCOMPARE(R.koReglage1, 0.7);
        QCOMPARE(R.koReglage2, 0.7);
        QCOMPARE(R.S321_ako1, 12.5f);
        // 15 ms lies between two half cycles: the device is set to one cycle.
        QCOMPARE(R.S321_delta, int16_t(20));

        R.S321_zav_bt = 200;   // 100 secondary
        R.S321_zam_bt = -130;  // -65 secondary
        R.koReglage1 = 4.5;
        R.koReglage2 = -1;
        R.S321_ako1 = 50;
        R.S321_ako2 = -60;
        R.S321_iab1_bt = 0.1f;
        R.S321_iab2_bt = 40;
        R.S321_ir1_bt = 25;
        R.S321_ir2_bt = 0.05f;
        R.S321_ia3_bt = 0.1f;
        R.S321_iav_bt = 0.2f;
        R.S321_iam_bt = 6;
        R.S321_a2 = 0.6f;
        s321::limiteSeuils();
        QCOMPARE(R.S321_zav_bt, 128.0f);
        QCOMPARE(R.S321_zam_bt, -128.0f);
        QCOMPARE(R.koReglage1, 4.0);
        QCOMPARE(R.koReglage2, 0.0);
        QCOMPARE(R.S321_ako1, 45.0f);
        QCOMPARE(R.S321_ako2, -45.0f);
        QCOMPARE(R.S321_iab1_bt, 0.2f);
        QCOMPARE(R.S321_iab2_bt, 34.0f);
        QCOMPARE(R.S321_ir1_bt, 20.0f);
        QCOMPARE(R.S321_ir2_bt, 0.1f);
        QCOMPARE(R.S321_ia3_bt, 0.1f);
        QCOMPARE(R.S321_iav_bt, 0.5f);
        QCOMPARE(R.S321_iam_bt, 5.0f);
        QCOMPARE(R.S321_a2, 0.5f);

        reseau.courantPrimaire = 1000;
        QCOMPARE(s321::courantPrimaire(0.2f), double(0.2f) * 1000);
        reseau.courantSecondaire = 0;
        QVERIFY_THROWS_EXCEPTION(ErreurExecution, s321::courantPrimaire(0.2f));
    }

    // The timers on the device's steps (whole cycles for the zones, half
    // cycles out of step, the nearest, halves up) within their ranges, and
    // the cycles shown and printed.
    void temporisations_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("quel");  // 0 zone, 1 OSBD, 2 UBD
        QTest::addColumn<int>("tenu");
        QTest::addColumn<double>("cycles");
        QTest::newRow("zone 15: one cycle") << 15 << 0 << 20 << 1.0;
        QTest::newRow("zone 330: 17 cycles") << 330 << 0 << 340 << 17.0;
        QTest::newRow("zone 9: none") << 9 << 0 << 0 << 0.0;
        QTest::newRow("zone 32767: the largest step") << 32767 << 0 << 32760 << 1638.0;
        QTest::newRow("OSBD 15: one cycle") << 15 << 1 << 20 << 1.0;
        QTest::newRow("OSBD 25: a cycle and a half") << 25 << 1 << 30 << 1.5;
        QTest::newRow("OSBD 0: half a cycle") << 0 << 1 << 10 << 0.5;
        QTest::newRow("UBD 3000: 120 cycles") << 3000 << 2 << 2400 << 120.0;
        QTest::newRow("UBD 5: half a cycle") << 5 << 2 << 10 << 0.5;
    }
    void temporisations() {
        QFETCH(int, ms);
        QFETCH(int, quel);
        const s321::Tempo tempos[] = {s321::tempoZone, s321::tempoOSBD, s321::tempoUBD};
        int16_t* variables[] = {&R.S321_t2b, &R.S321_delta, &R.S321_dviv};
        *variables[quel] = int16_t(ms);
        s321::limiteTemporisations();
        QTEST(int(*variables[quel]), "tenu");
        QTEST(s321::cycles(*variables[quel], tempos[quel]), "cycles");
        QCOMPARE(s321::surPas(ms, tempos[quel]), *variables[quel]);
    }

    void angleLigne_data() {
        QTest::addColumn<double>("degres");
        QTest::addColumn<double>("tenu");
        QTest::newRow("30: 40") << 30.0 << 40.0;
        QTest::newRow("75 kept") << 75.0 << 75.0;
        QTest::newRow("95: 90") << 95.0 << 90.0;
    }
    void angleLigne() {
        QFETCH(double, degres);
        QFETCH(double, tenu);
        reseau.argLigne = degVersRad(degres);
        s321::limiteAngleLigne();
        QVERIFY(proche(reseau.argLigne, degVersRad(tenu)));
    }

    // Checks on a line of xLigne 19.32, transformers 60 Ω at both ends:
    // Dd = 48 + 17.388, Dl = 48.
    void verifications_data() {
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("x4");
        QTest::addColumn<bool>("d79");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("z4");
        QTest::addColumn<bool>("d82");
        QTest::newRow("12.5 against 1.2 × 10: clear") << 10.0 << 12.5 << false << 75.0 << 40.0 << false;
        QTest::newRow("11.9: set, limit 12") << 10.0 << 11.9 << true << 75.0 << 40.0 << false;
        QTest::newRow("at 90°: Z4MG itself") << 10.0 << 12.5 << false << 90.0 << 57.0 << true;
        QTest::newRow("at 75°: Z4MG sin φ") << 10.0 << 12.5 << false << 75.0 << 57.0 << false;
    }
    void verifications() {
        QFETCH(double, x2);
        QFETCH(double, x4);
        QFETCH(double, angle);
        QFETCH(double, z4);
        R.PDS_X2_HT = x2;
        R.PDS_X4_HT = x4;
        R.S321_z4_bt = z4;
        reseau.argLigne = degVersRad(angle);
        s321::verifieReglages();
        QTEST(bool(diag.diagDiscordance[78]), "d79");
        QCOMPARE(diag.diagLimite[78], 1.2 * x2);
        QTEST(bool(diag.diagDiscordance[81]), "d82");
        QVERIFY(proche(diag.diagLimite[81], (48 + 0.9 * 19.32) / 1.15));
        QVERIFY(proche(diag.diagLimite[83], 48 / 1.15));
    }

    // Check 87, short line only: set as soon as one of its two comparisons
    // holds; a long line clears it.
    void verification87_data() {
        QTest::addColumn<double>("x4");
        QTest::addColumn<double>("z4");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("d87");
        // B = 1.3 × 16 − 1.06 × 19.32 = 0.3208
        QTest::newRow("both above B") << 1.0 << 1.0 << false << false;
        QTest::newRow("XG4 below B") << 0.3 << 1.0 << false << true;
        QTest::newRow("Z4MG sin φ below B") << 1.0 << 0.3 << false << true;
        QTest::newRow("long line: cleared") << 0.3 << 0.3 << true << false;
    }
    void verification87() {
        QFETCH(double, x4);
        QFETCH(double, z4);
        QFETCH(bool, longue);
        diag.diagDiscordance[86] = true;
        R.PDS_X4_HT = x4;
        R.S321_z4_bt = z4;
        reseau.ligneLongue = longue;
        s321::verifieReglages();
        QTEST(bool(diag.diagDiscordance[86]), "d87");
        if (!longue) QVERIFY(proche(diag.diagLimite[86], 1.3 * 16 - 1.06 * 19.32));
    }

    void cadrage() {
        R.S321_z3_bt = 10;
        R.S321_z4_bt = 30;
        const s321::Cadrage c = s321::cadrage();
        QCOMPARE(c.gauche, -36.0);
        QCOMPARE(c.haut, 24.0);
        QCOMPARE(c.droite, 12.0);
        QCOMPARE(c.bas, -24.0);
    }
};

QTEST_MAIN(TestCalculS321)
#include "tst_calcul_s321.moc"
