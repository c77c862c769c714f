// The gaps of PDS and PD3A: where the setting guide asks for a reach or a
// resistance beyond what the relay sets, the proposal stands at the relay's
// end and the check tells it (the setting, the guide's value, the value set,
// what limits it and what to change); a second zone short of the line's far
// end is told the same way; a line the relay reaches has none.
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "relaycalc/calcul_pd3a.h"
#include "relaycalc/calcul_pds.h"
#include "relaycalc/reglages.h"
#include "relayforms/frmPD3A.h"
#include "outils_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

namespace {
EtatReglages& R = reglages;

// The gaps as the one sentence each shows, in their order.
// The gaps of the device's steps and ranges (the numbered checks' own are
// told apart).
QStringList ecarts() {
    QStringList e;
    for (const Ecart& g : diag.ecarts)
        if (!g.controle) e << texteEcart(g);
    return e;
}

#define COMPARE_ECARTS(attendus) QVERIFY2(ecarts() == (attendus), qPrintable(ecarts().join('\n')))
}  // namespace

class TestEcartsPDSPD3A : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void cleanup() {
        dechargeFenetresReglage();
        laisseEvenements();
    }

    // Proposed on a line: the gaps named, each with the guide's value and
    // the value set (primary ohms).
    void proposition_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("tc");
        QTest::addColumn<float>("in");
        QTest::addColumn<QStringList>("attendus");
        // 63 kV, 100 km of 0.405 Ω/km, 2000/5: ratio 1.5, the first zone
        // asked 32.4 Ω P (21.6 Ω S) where the relay's table ends at 9.82 Ω S.
        QTest::newRow("PD3A, 63 kV 100 km 2000/5")
            << 3 << 63 << 100.0 << 2000 << 5.0f
            << QStringList{"First zone reactance: desired 32,40 ΩP, set 14,73 ΩP; limited by the relay's largest first "
                           "zone, 9,82 ΩS at In = 5 A. Choose a current transformer of a lower ratio.",
                           "Backward reactance: desired 20,25 ΩP, set 7,50 ΩP; limited by the relay's largest "
                           "backward zone, 5,00 ΩS at In = 5 A. Choose a current transformer of a lower ratio."};
        // 30 km: the pick-up the load leaves, 27.54 Ω P, beyond position 11;
        // the forward reactance's table sets 12,90 ΩS for 12,15 (6 % over).
        QTest::newRow("PD3A, 63 kV 30 km 2000/5")
            << 3 << 63 << 30.0 << 2000 << 5.0f
            << QStringList{"Pick-up resistance Rd: desired 27,54 ΩP, set 16,50 ΩP; limited by the potentiometer's last "
                           "position, 11 × 5 / In, 11,00 ΩS at In = 5 A. Choose a current transformer of a lower "
                           "ratio.",
                           "Forward reactance: desired 12,15 ΩS, set 12,90 ΩS; limited by the relay's steps about it, "
                           "11,80 ΩS and 12,90 ΩS. Raise the forward reactance to 12,87 ΩS (set 12,90 ΩS)."};
        // The backward reactance's table sets 7,10 ΩS for 6,63 (7 % over).
        QTest::newRow("PD3A, 225 kV 60 km 1200/1")
            << 3 << 225 << 60.0 << 1200 << 1.0f
            << QStringList{"Backward reactance: desired 6,63 ΩS, set 7,10 ΩS; limited by the relay's steps about it, "
                           "5,80 ΩS and 7,10 ΩS. Raise the backward reactance to 7,09 ΩS (set 7,10 ΩS), or lower the "
                           "backward reactance to 5,80 ΩS."};
        // The PDS is rated 1 A, as its window says in red.
        QTest::newRow("PDS, 63 kV 100 km 2000/5")
            << 4 << 63 << 100.0 << 2000 << 5.0f
            << QStringList{"Implemented rated secondary current: desired 1 A, set 5 A. It must be 1 A for the PDS: "
                           "choose a current transformer of 1 A secondary."};
        QTest::newRow("PDS, 400 kV 10 km 2000/1") << 4 << 400 << 10.0 << 2000 << 1.0f << QStringList();
    }
    void proposition() {
        QFETCH(int, code);
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, tc);
        QFETCH(float, in);
        QFETCH(QStringList, attendus);
        nettoyageTest();
        ligneDuNiveau(code, kv, km, tc, in);
        QVERIFY(proposeReglage(code));
        COMPARE_ECARTS(attendus);
    }

    // PDS on the 225 kV test line with a ratio of 0.5: its first zone asked
    // 30 Ω P (60 Ω S) beyond C × X = 50 Ω S, X4 asked (50 - 19.32) Ω P beyond
    // 30 Ω S, the fault resistance the load leaves beyond 80 Ω S. Outside the proposal, a second zone set short of the line's
    // far end is told, and one set past it is not.
    void pdsAuBout() {
        nettoyageTest();
        reseauMaille225(4);
        reseau.rapportImpedance = 0.5;
        reseau.xPrim1 = 30;
        QVERIFY(proposeReglage(4));
        COMPARE_ECARTS((QStringList{"First zone reactance (X1): desired 30,00 ΩP, set 25,00 ΩP; limited by the relay's "
                              "largest first zone, C × X = 5 × 10, 50,00 ΩS (25,00 ΩP here). Choose a current "
                              "transformer of a lower ratio.",
                              "Backward zone reactance (X4): desired 30,68 ΩP, set 15,00 ΩP; limited by the relay's "
                              "largest backward zone, 30,00 ΩS (15,00 ΩP here). Choose a current transformer of a "
                              "lower ratio.",
                              "Fault resistance (Rd): desired 40,65 ΩP, set 40,00 ΩP; limited by the relay's largest "
                              "fault resistance, 80,00 ΩS (40,00 ΩP here). Choose a current transformer of a lower "
                              "ratio."}));
        QCOMPARE(R.PDS_X1_bt, 50.0);
        QCOMPARE(R.PDS_x4, 30.0);
        QCOMPARE(R.PD3A_Rd_bt, 80.0);

        nettoyageTest();
        reseauMaille225(4);
        QVERIFY(proposeReglage(4));
        COMPARE_ECARTS(QStringList());
        // K2 1.20 and 1.21 of X1 8: 19.20 and 19.36 Ω P.
        for (const double x2 : {19.2, 19.36}) {
            pds::regleX2(x2 / reseau.rapportImpedance);
            pds::verifieReglages();
            if (x2 > reseau.xLigne)
                COMPARE_ECARTS(QStringList());
            else
                COMPARE_ECARTS((QStringList{"Second zone reactance (X2): desired 30,00 ΩP, set 19,20 ΩP. The "
                                               "second zone stops short of the line's far end (19,32 ΩP): raise "
                                               "X2 to 9,66 ΩS or more (set 9,68 ΩS)."}));
        }
    }

    // PDS on a short 63 kV three-ended line (1.74 / 2.08 / 14.51 km) on
    // 1000/1 with transformers of 10 Ω at its three ends: Rd and X4 as
    // desired ask current transformers of a lower ratio, X4 under the close
    // transformers one of a higher ratio. No ratio clears them all: one
    // sentence says so in each, naming them all.
    void pdsRatiosOpposes() {
        nettoyageTest();
        LigneGeneree l = genereLigne(1, 13);
        l.tcPrimaire = 1000;
        l.xTransfoLocal = l.xTransfoDistant = l.xTransfoTiers = 10;
        poseLigne(codePDS, l);
        QVERIFY(proposeReglage(codePDS));
        const QString phrase = QStringLiteral(
            "no current transformer clears all of Backward zone reactance (X4) (its desired value) and Fault "
            "resistance (Rd), which ask one of a lower ratio, and Backward zone reactance (X4) (the transformer "
            "check), which asks one of a higher ratio: check the line's impedances and the transformers' reactances "
            "in the network values");
        QStringList avecRatio;
        for (const Ecart& e : diag.ecarts)
            if (e.remede.contains(QStringLiteral("current transformer"))) avecRatio << e.reglage + ": " + e.remede;
        QCOMPARE(avecRatio, (QStringList{"Backward zone reactance (X4): " + phrase, "Fault resistance (Rd): " + phrase,
                                         "Backward zone reactance (X4): " + phrase}));
    }

    // The desired pick-up is the proposal's own: the check finds the value
    // the proposal's function gives, and computing it changes nothing of
    // the settings or of the load area.
    void voulusDeLaProposition() {
        nettoyageTest();
        ligneDuNiveau(3, 63, 30, 2000, 5);
        QVERIFY(proposeReglage(3));
        // The pick-up's gap, and the forward reactance's table step.
        QCOMPARE(ecarts().size(), 2);
        QVERIFY(diag.ecarts[0].reglage.startsWith("Pick-up resistance"));
        const double voulu = diag.ecarts[0].voulu;
        const EtatReglages avant = R;
        const EtatReseau reseauAvant = reseau;
        pd3a::verifieReglages();
        QCOMPARE(ecarts().size(), 2);
        QCOMPARE(diag.ecarts[0].voulu, voulu);
        QCOMPARE(reseau.casTransit, reseauAvant.casTransit);
        for (size_t i = 1; i <= 6; ++i) {
            QCOMPARE(reseau.pointsNevralgiques[i].module, reseauAvant.pointsNevralgiques[i].module);
            QCOMPARE(reseau.pointsNevralgiques[i].argument, reseauAvant.pointsNevralgiques[i].argument);
        }
        QCOMPARE(R.PD3A_rdLimite1, avant.PD3A_rdLimite1);
        QCOMPARE(R.rTransitMin[1], avant.rTransitMin[1]);
        QCOMPARE(R.PD3A_Rd_HT, avant.PD3A_Rd_HT);
        // As the window shows a resistance: on its secondary hundredths.
        pd3a::proposeMaille();
        QVERIFY(std::fabs(R.PD3A_Rd_HT - voulu) <= 0.005 * reseau.rapportImpedance + 1e-12);
    }

    // The desired value a gap names is the one the window's desired box and
    // label show: a second zone short of the line's far end asked 19.2345
    // Ω P, 9.62 Ω S in the box and 19.24 Ω P beside it, never 19.23.
    void voulusCommeLaFenetre() {
        nettoyageTest();
        reseauMaille225(3);
        reseau.xPrim2 = 19.2345;
        reseau.xLigne = 19.5;
        core.modeReglerTout = true;
        frmPD3A* w = charge<frmPD3A>();
        QCOMPARE(controle<QLineEdit>(w, "txtX2_bt")->text(), QString("9,62"));
        QCOMPARE(controle<QLabel>(w, "txtX2_HT")->text(), QString("19,24"));
        QVERIFY2(ecarts().contains("Second zone reactance: desired 19,24 ΩP, set 19,40 ΩP. The second zone stops "
                                   "short of the line's far end (19,50 ΩP): raise the desired second zone reactance to "
                                   "9,75 ΩS or more (set 10,05 ΩS)."),
                 qPrintable(ecarts().join('\n')));
    }

    // A remedy names the box the user types in, the desired one, and a value
    // that, typed there, clears its check, with what the relay then sets:
    // the forward reactance typed 27 sets 28,77 Ω S, short of the
    // out-of-step band; 28,77 typed sets the next step, 31,22 Ω S.
    void remedeDansLaBoiteDesiree() {
        nettoyageTest();
        ligneDuNiveau(3, 225, 50, 2000, 1);
        QVERIFY(proposeReglage(3));
        reglage_test::reglageConfirme(3);
        core.modeReglerTout = false;
        QString remede, regleVu, regleNomme, apres;
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtX3_bt"), "27");
            regleVu = controle<QLabel>(d, "txtX3reg_BT")->text();
            for (const Ecart& e : diag.ecarts)
                if (e.controle == 16) remede = e.remede;
            static const QRegularExpression coup(
                QStringLiteral("^raise the desired forward reactance to ([0-9,]+) ΩS or more \\(set ([0-9,]+) ΩS\\)"));
            const auto m = coup.match(remede);
            if (m.hasMatch()) {
                regleNomme = m.captured(2);
                saisit(controle<QLineEdit>(d, "txtX3_bt"), m.captured(1));
                apres = controle<QLabel>(d, "txtX3reg_BT")->text();
            }
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(3);
        QCOMPARE(regleVu, QString("28,77"));
        QVERIFY2(!regleNomme.isEmpty(), qPrintable(remede));
        QCOMPARE(apres, regleNomme);
        QVERIFY(!diag.diagDiscordance[15]);
    }
};

QTEST_MAIN(TestEcartsPDSPD3A)
#include "tst_ecarts_pds_pd3a.moc"
