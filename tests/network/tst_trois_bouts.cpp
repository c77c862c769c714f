// Three-ended line: reaches with and without short-circuit currents, the
// coverage verdicts, the path totals and the results window.
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/frmValeurTroisBouts.h"
#include "network/troisbouts.h"
#include "outils_test.h"
#include "core/selection.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {
// Sections already in ascending order of length: A 2, B 5, C 8 ohms.
void ligneTroisBouts(int position) {
    reseau.typeLigne = 3;
    reseau.tensionPrimaire = 225;
    // Index 0 of these tables is unused; the sections are at 1 to 3. Tests that need other
    // reactances overwrite trXL after this call.
    reseau.trXL = {0, 2, 5, 8};
    reseau.trRL = {0, 0.5, 1, 2};
    reseau.trLongueur = {0, 5, 12, 20};
    reseau.trBout = {0, 1, 2, 3};
    // 0, 1 and 2 place the relay at A, B and C.
    reseau.positionProtection = int16_t(position);
    reseau.casTransit = 2;  // no load-transfer window
}

// With every current equal, each ratio between two of them is 1, which makes the infeed easy to
// work out by hand. Tests wanting an unequal or missing current change it after this call.
void courantsUnitaires() {
    EtatReseau& r = reseau;
    for (double* i : {&r.iccMonoAC, &r.iccTriAC, &r.iccMonoBC, &r.iccTriBC, &r.iccMonoAB, &r.iccTriAB, &r.iccMonoCB,
                      &r.iccTriCB, &r.ipcMonoAC, &r.ipcTriAC, &r.ipcMonoBC, &r.ipcTriBC, &r.ipcMonoBA, &r.ipcTriBA,
                      &r.ipcMonoCA, &r.ipcTriCA, &r.ipcMonoCB, &r.ipcTriCB, &r.ipcMonoAB, &r.ipcTriAB})
        *i = 1;
}

void proche(double v, double attendu, double tolerance = 1e-9) {
    QVERIFY2(std::fabs(v - attendu) < tolerance, qPrintable(QString("%1 instead of %2").arg(v).arg(attendu)));
}
}  // namespace

// The tests fill reseau and run the whole network calculation through calculReseau, then read
// reaches, totals and verdicts back from reseau. The last one also reads the results window while
// the calculation holds it open.
class TestTroisBouts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    // Without currents, zone 1 is 0.8 times the relay's section plus the shortest other one, zone
    // 2 is 1.2 times the relay's section plus twice the longest one, and zone 3 is 1.25 times zone
    // 2. At A: 0.8 · (2 + 5) = 5.6, 1.2 · (2 + 2 · 8) = 21.6 and 1.25 · 21.6 = 27.
    void sansProgramme_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("x3");
        QTest::newRow("relay at A") << 0 << 5.6 << 21.6 << 27.0;
        QTest::newRow("relay at B") << 1 << 5.6 << 25.2 << 31.5;
        QTest::newRow("relay at C") << 2 << 8.0 << 28.8 << 36.0;
        QTest::newRow("end above C taken as C") << 3 << 8.0 << 28.8 << 36.0;
    }
    void sansProgramme() {
        QFETCH(int, position);
        QFETCH(double, x1);
        QFETCH(double, x2);
        QFETCH(double, x3);
        ligneTroisBouts(position);
        calculReseau();
        QCOMPARE(int(core.numeroErreur), 0);
        proche(reseau.xPrim1, x1);
        proche(reseau.xPrim2, x2);
        proche(reseau.xPrim3, x3);
        QVERIFY(reseau.verdictStadeMono.isEmpty());
        QVERIFY(reseau.verdictStadeTri.isEmpty());
        // An out-of-range position is corrected in reseau itself, not just during the calculation:
        // 3 is stored back as 2.
        QCOMPARE(reseau.positionProtection, int16_t(std::min(position, 2)));
    }

    void totauxChemin_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("j");
        QTest::newRow("relay at A") << 0 << 2;
        QTest::newRow("relay at B") << 1 << 2;
        QTest::newRow("relay at C") << 2 << 3;
    }
    // The line totals follow one path of two sections: the first and section j. That is 1 and 2
    // for a relay at A or B, 1 and 3 for a relay at C. At A the path has 7 ohms over 17 km.
    void totauxChemin() {
        QFETCH(int, position);
        QFETCH(int, j);
        ligneTroisBouts(position);
        reseau.trPhi = {0, 1.2, 1.3, 1.25};
        reseau.trKo = {0, 0.6, 0.7, 0.8};
        reseau.trPhio = {0, 70, 80, 75};
        reseau.transitMaxA = 300;
        reseau.transitMaxB = 500;
        reseau.transitMaxC = 400;
        reseau.komLigne = 0.5;  // left by an earlier double line
        calculReseau();
        QCOMPARE(reseau.komLigne, 0.0);
        const auto& l = reseau.trLongueur;
        // Mean weighted by length. At A the angle is (1.2 · 5 + 1.3 · 12) / 17 = 1.2706.
        const auto moyenne = [&](const TableBouts& t) { return (t[1] * l[1] + t[j] * l[j]) / (l[1] + l[j]); };
        proche(reseau.xLigne, reseau.trXL[1] + reseau.trXL[j]);
        proche(reseau.longueurLigne, l[1] + l[j]);
        // The path's own per km.
        proche(reseau.xdLigne, reseau.xLigne / reseau.longueurLigne);
        proche(reseau.rdLigne, reseau.rLigne / reseau.longueurLigne);
        proche(reseau.argLigne, moyenne(reseau.trPhi));
        proche(reseau.koLigne, moyenne(reseau.trKo));
        // trPhio is in degrees while trPhi is already in radians, so only this mean is converted:
        // 77.06 degrees at A gives 1.345.
        proche(reseau.argZoLigne, moyenne(reseau.trPhio) * PI / 180);
        // The largest of the three ends' transits, 300, 500 and 400, is kept.
        QCOMPARE(reseau.transitTroisBouts, 500.0);
        QCOMPARE(reseau.transitCourant, 500.0);

        // A weighted angle of 0 gives 75 degrees.
        reseau.trPhi = {};
        reseau.trPhio = {};
        calculReseau();
        proche(reseau.argLigne, 1.3089969389957472);
        proche(reseau.argZoLigne, 1.3089969389957472);
    }

    // Two equal sections of 4 ohms and unit currents leave simple arithmetic: ecart1Mono is (7.56
    // - 4) / 2 = 1.78, the same as correctionActives, and facteur3Tri is 2.78 / 0.11, about 25.27.
    void corrections() {
        ligneTroisBouts(0);
        reseau.trXL = {0, 4, 4, 8};
        reseau.programmeCourtCircuit = true;
        courantsUnitaires();
        calculReseau();
        proche(reseau.correctionActives, 1.78);
        proche(reseau.correctionBoutMort, 0.62);
        proche(reseau.ecart1Mono, (1.89 * 4 - 4) / 2);
        proche(reseau.facteur3Tri, (1.89 + 0.89) / (1 - 0.89));
    }

    void zonesAvecCourants_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x2");
        // Equal infeed from C for a fault at B; weak infeed from B for a
        // fault at C: the candidate of B, Xa + 2·Xb, is the largest.
        QTest::newRow("relay at A") << 0 << 5.6 << 1.2 * 12;
        // Relay at C with equal currents: Xc + 2·Xb.
        QTest::newRow("relay at C") << 2 << 8.0 << 1.2 * 18;
        // Xb + 2·Xc = 5 + 16 = 21, the same zone 2 as without currents, because the larger
        // candidate is again the one through the longest section.
        QTest::newRow("relay at B") << 1 << 5.6 << 1.2 * 21;
    }
    void zonesAvecCourants() {
        QFETCH(int, position);
        QFETCH(double, x1);
        QFETCH(double, x2);
        ligneTroisBouts(position);
        reseau.programmeCourtCircuit = true;
        courantsUnitaires();
        if (position == 0) {
            // With equal currents the candidate of C, 2 + 2 · 8 = 18, would win over the 12 of B.
            // A current of 1000 makes the infeed from B negligible, and the candidate of C drops
            // to about 10.
            reseau.ipcMonoAC = reseau.ipcTriAC = 1000;
        }
        calculReseau();
        proche(reseau.xPrim1, x1);
        proche(reseau.xPrim2, x2);
        proche(reseau.xPrim3, 1.25 * x2);
    }

    // Frozen zones keep the first two reaches as given, with or without the short-circuit program,
    // but the third is still derived from the second: 1.25 · 20 = 25.
    void zonesFigees() {
        ligneTroisBouts(0);
        reseau.zonesFigees = -1;
        reseau.xPrim1 = 7;
        reseau.xPrim2 = 20;
        for (bool programme : {false, true}) {
            reseau.programmeCourtCircuit = programme;
            courantsUnitaires();
            // Cleared on each pass, so that the second one cannot succeed on the value the first
            // one left.
            reseau.xPrim3 = 0;
            calculReseau();
            QCOMPARE(reseau.xPrim1, 7.0);
            QCOMPARE(reseau.xPrim2, 20.0);
            QCOMPARE(reseau.xPrim3, 25.0);
        }
    }

    void verdicts_data() {
        QTest::addColumn<double>("xa");
        QTest::addColumn<double>("xb");
        QTest::addColumn<double>("xc");
        QTest::addColumn<bool>("vivants");
        QTest::addColumn<double>("iccMonoCB");
        QTest::addColumn<int>("attendu");  // 0 covered, 1 not always, 2 undecidable
        // The two values of vivants lead to the same verdicts here; what changes the outcome is
        // the length of the third section or a missing current.
        QTest::newRow("live, long third section") << 4.0 << 5.0 << 30.0 << true << 1.0 << 1;
        QTest::newRow("live, short third section") << 4.0 << 5.0 << 8.0 << true << 1.0 << 0;
        QTest::newRow("live, infeed branch") << 2.0 << 5.0 << 8.0 << true << 1.0 << 0;
        QTest::newRow("dead end, long third section") << 4.0 << 5.0 << 30.0 << false << 1.0 << 1;
        QTest::newRow("dead end, infeed branch") << 2.0 << 5.0 << 8.0 << false << 1.0 << 0;
        // A current of 0 counts as not entered. Leaving out this single-phase current makes the
        // three-phase verdict undecidable too, and it raises no error.
        QTest::newRow("live, missing current") << 2.0 << 5.0 << 8.0 << true << 0.0 << 2;
        QTest::newRow("dead end, missing current") << 2.0 << 5.0 << 8.0 << false << 0.0 << 2;
    }
    void verdicts() {
        QFETCH(double, xa);
        QFETCH(double, xb);
        QFETCH(double, xc);
        QFETCH(bool, vivants);
        QFETCH(double, iccMonoCB);
        QFETCH(int, attendu);
        ligneTroisBouts(0);
        reseau.trXL = {0, xa, xb, xc};
        reseau.programmeCourtCircuit = true;
        reseau.iccTriSaisis = vivants;
        courantsUnitaires();
        // Must come after courantsUnitaires, which would put the current back to 1.
        reseau.iccMonoCB = iccMonoCB;
        calculReseau();
        QCOMPARE(int(core.numeroErreur), 0);
        const QString mono[3] = {verdictAssure(true), verdictNonAssure(true), verdictIndetermine(true)};
        const QString tri[3] = {verdictAssure(false), verdictNonAssure(false), verdictIndetermine(false)};
        QCOMPARE(reseau.verdictStadeMono, mono[attendu]);
        QCOMPARE(reseau.verdictStadeTri, tri[attendu]);
    }

    // Pins the exact sentences, since the other tests compare the stored verdicts and the window's
    // labels with these functions or with each other, and would not notice a change of wording.
    void textesVerdicts() {
        QCOMPARE(verdictAssure(true), QString("Premier stade toujours assuré sur défaut monophasé"));
        QCOMPARE(verdictNonAssure(true), QString("Premier stade pas toujours assuré sur défaut monophasé"));
        QCOMPARE(verdictAssure(false), QString("Premier stade toujours assuré sur défaut triphasé"));
        QCOMPARE(verdictNonAssure(false), QString("Premier stade pas toujours assuré sur défaut triphasé"));
    }

    void fenetreResultats_data() {
        QTest::addColumn<bool>("programme");
        QTest::addColumn<bool>("vivants");
        QTest::newRow("without short-circuit program") << false << true;
        QTest::newRow("three ends live") << true << true;
        QTest::newRow("an end dead") << true << false;
    }
    void fenetreResultats() {
        QFETCH(bool, programme);
        QFETCH(bool, vivants);
        ligneTroisBouts(1);
        // Gives each section its end: 2 is the departure, 3 the tap and 1 the substation, hence
        // the names SAULE, TILLEUL and ORME expected in label3(1) to label3(3).
        reseau.trBout = {0, 2, 3, 1};
        reseau.programmeCourtCircuit = programme;
        reseau.iccTriSaisis = vivants;
        courantsUnitaires();
        reseau.transitMaxA = 300;
        reseau.transitMaxB = 500;
        reseau.transitMaxC = 400;
        selection.nomPoste = "ORME";
        selection.nomDepart = "SAULE";
        selection.nomPiquage = "TILLEUL";
        core.signaleErreurs = true;
        QMap<QString, QString> t;
        QMap<QString, bool> visible;
        bool active = false, gras = false;
        // Runs while calculReseau has the window open. The values are copied out here and compared
        // once the calculation has returned, when the window no longer exists.
        ScriptModal::ajoute([&](QDialog* d) {
            auto* w = dynamic_cast<frmvaleurtroisbouts*>(d);
            QVERIFY(w);
            t["titre"] = w->windowTitle();
            for (const char* n : {"lblresultmono", "lblresulttri", "txtxprim1", "txtxprim2", "txtita", "txtitb",
                                  "txtitc", "label3(1)", "label3(2)", "label3(3)", "Label12"})
                t[n] = controle<QLabel>(w, n)->text();
            // isHidden tells whether the widget itself was hidden, whatever the state of the
            // frames around it.
            visible["0"] = !w->txttroisexactives[0]->isHidden();
            visible["1"] = !w->txttroisexactives[1]->isHidden();
            active = w->fraresults->isEnabled();
            // The relay is at position 1, so the second name is the bold one.
            gras = w->label3[2]->font().bold() && !w->label3[1]->font().bold();
            t["bouton"] = w->Command2->text();
            // Has to come last: the click closes the window and lets calculReseau finish.
            w->Command2->click();
        });
        calculReseau();
        QCOMPARE(t["titre"], QString("VORTELINE [ORME]"));
        QCOMPARE(t["label3(1)"], QString("SAULE"));
        QCOMPARE(t["label3(2)"], QString("TILLEUL"));
        QCOMPARE(t["label3(3)"], QString("ORME"));
        QVERIFY(gras);
        QCOMPARE(t["txtita"], QString("300"));
        QCOMPARE(t["txtitb"], QString("500"));
        QCOMPARE(t["txtitc"], QString("400"));
        // 0.8 · (5 + 2) = 5.6, written with the French decimal comma.
        QCOMPARE(t["txtxprim1"], QString("5,6"));
        QCOMPARE(t["Label12"], QString("check please"));
        QCOMPARE(t["bouton"], QString("&Continuer"));
        QCOMPARE(active, programme);
        if (programme) {
            QCOMPARE(t["lblresultmono"], reseau.verdictStadeMono);
            QCOMPARE(t["lblresulttri"], reseau.verdictStadeTri);
            QVERIFY(!t["lblresultmono"].isEmpty());
            // The two controls exclude each other: the first shows when the three ends are live,
            // the second when one is dead, and neither without the short-circuit program.
            QCOMPARE(visible["0"], vivants);
            QCOMPARE(visible["1"], !vivants);
        } else {
            QVERIFY(t["lblresultmono"].isEmpty() && t["lblresulttri"].isEmpty());
            QVERIFY(!visible["0"] && !visible["1"]);
        }
        QVERIFY(!estChargee<frmvaleurtroisbouts>());
        QCOMPARE(reseau.transitCourant, 500.0);
    }
};

QTEST_MAIN(TestTroisBouts)
#include "tst_trois_bouts.moc"
