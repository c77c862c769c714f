// The S321-5 settings window driven by its control names: the proposal on
// a meshed line, impedances typed in secondary ohms, refused entries, the
// timers and their cycles, tab letters, OK on each tab, the plant-link
// warning, the return-mode question, the out-of-step option and the OK
// rescale.
#include "core/diagnostics.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmS321.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <functional>

namespace {
EtatReglages& R = reglages;

QString texte(QWidget* w, const QString& nom) {
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    return "<missing " + nom + ">";
}

void clique(QWidget* w, const QString& nom) { reglage_test::clique(w, nom); }

frmS321* chargeReglage(bool proposition) {
    core.modeReglerTout = proposition;
    chargeFenetreReglage(12);
    return estChargee<frmS321>() ? charge<frmS321>() : nullptr;
}

// Shows the window for editing; the handler acts on it, then OK. Each
// message shown meanwhile (a refusal) is answered in turn. Returns the
// window shown: on a proposal never confirmed it is loaded afresh.
frmS321* edite(std::function<void(QDialog*)> action, int messages = 0) {
    frmS321* montree = nullptr;
    ScriptModal::ajoute([action, &montree](QDialog* d) {
        montree = dynamic_cast<frmS321*>(d);
        action(d);
        clique(d, "Command1");
    });
    for (int i = 0; i < messages; ++i) ScriptModal::ajoute([](QDialog*) {});
    montreFenetreReglage(12);
    return montree;
}
}  // namespace

class TestFrmS321 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmS321>();
        laisseEvenements();
        nettoyageTest();
        reseauMaille225(12);
        reseau.courantPrimaire = 1000;
    }
    void cleanup() {
        decharge<frmS321>();
        laisseEvenements();
    }

    void chargementEnProposition() {
        frmS321* w = chargeReglage(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("VORTELINE [TAVEL]"));
        QCOMPARE(texte(w, "Label17"), QString("S 321 - 5"));
        QCOMPARE(texte(w, "TitreOnglet(3)"), QString("current threshold"));
        // Zones from the guide reaches 16 / 30 / 50 Ω at 75°, ratio 2.
        QCOMPARE(texte(w, "txtz1_bt"), QString("8,28"));
        QCOMPARE(texte(w, "txtZ1_HT"), QString("16,56"));
        QCOMPARE(texte(w, "txtx1_bt"), QString("8,00"));
        QCOMPARE(texte(w, "txtX1_HT"), QString("16,0"));
        QCOMPARE(texte(w, "txtX3_HT"), QString("30,68"));
        // The resistance is set as its box shows it, to the device's 0.01 Ω.
        QCOMPARE(texte(w, "txtr1_bt"), formateNombre(w->resistanceProposee / 2, "##0.00"));
        QCOMPARE(R.REL100_r1_ht, 2 * litNombre(controle<QLineEdit>(w, "txtr1_bt")));
        QCOMPARE(texte(w, "txtrap"), formateNombre(w->resistanceProposee / 16, "#0.0#"));
        QVERIFY(R.S321_coefR > 0);
        // The backward zone short of the close transformers (check 85).
        QVERIFY(1.15 * R.S321_z3_bt * std::sin(reseau.argLigne) <= 48);
        // Out of step ticked, its limits proposed.
        QVERIFY(controle<QCheckBox>(w, "chkPompage")->isChecked());
        QVERIFY(R.PD3A_Pompage);
        QVERIFY(R.S321_r1r6_bt > 0);
        QCOMPARE(texte(w, "txtr1r6_bt"), formateNombre(R.S321_r1r6_bt / 2.0, "##0.00"));
        // Thresholds 0.2 × In (0.5 for the directional module), A2 0.1.
        QCOMPARE(texte(w, "txtiab1_bt"), QString("0,2"));
        QCOMPARE(texte(w, "txtiab1_ht"), QString("200"));
        QCOMPARE(texte(w, "txtiav_bt"), QString("0,5"));
        QCOMPARE(texte(w, "txtiam_ht"), QString("500"));
        QCOMPARE(texte(w, "txta2"), QString("0,10"));
        QCOMPARE(texte(w, "txtko1"), QString("0,700"));
        QCOMPARE(texte(w, "txtzav_bt"), QString("2,50"));
        QCOMPARE(texte(w, "txtzam_ht"), QString("15,0"));
        // The proposed OSBD reaches its box on the device's half cycles;
        // UBD held at 10 ms.
        QCOMPARE(texte(w, "txtdelta"), QString("20"));
        QCOMPARE(R.S321_delta, int16_t(20));
        QCOMPARE(texte(w, "txtdelt"), QString("1,0"));
        QCOMPARE(texte(w, "txtdviv"), QString("10"));
        // The meshed-line proposal leaves the single-phase load case.
        QCOMPARE(reseau.casTransit, int16_t(1));
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(!controle(w, "Options(0)")->isHidden());
        QVERIFY(controle(w, "Options(1)")->isHidden());
    }

    // The proposal's reaches that the load area would carry beyond the
    // transformers stop where their checks allow, at the largest step short
    // of the bound: its own checks find nothing to say of them.
    void propositionDansSesControles_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<bool>("courte");
        QTest::newRow("90 kV 10 km, 600/5") << 90 << 10.0 << 600 << 5.0f << false;
        QTest::newRow("225 kV 30 km, 1000/1") << 225 << 30.0 << 1000 << 1.0f << false;
        QTest::newRow("400 kV 100 km, 2000/1") << 400 << 100.0 << 2000 << 1.0f << false;
        // The guide reaches of a short line run past the transformers.
        QTest::newRow("225 kV 60 km short line, 1200/1") << 225 << 60.0 << 1200 << 1.0f << true;
    }
    void propositionDansSesControles() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(bool, courte);
        ligneDuNiveau(12, kv, km, primaire, secondaire);
        if (courte) {
            reseau.ligneLongue = false;
            calculReseau();
            QVERIFY(1.15 * reseau.xPrim3 > 0.8 * reseau.xTransfoDistant + 0.9 * reseau.xLigne);
        }
        QVERIFY(chargeReglage(true));
        QCOMPARE(core.numeroErreur, int16_t(0));
        for (int n = 81; n <= 86; ++n) QVERIFY2(!diag.diagDiscordance[size_t(n - 1)], qPrintable(QString::number(n)));
        const EtatReseau& r = reseau;
        const double aval = 0.8 * r.xTransfoDistant + 0.9 * r.xLigne, amont = 0.8 * r.xTransfoLocal;
        const double pas = 0.01 * r.rapportImpedance, s = std::sin(r.argLigne);
        // Twice the outer resistance reaches beyond: the bound holds it.
        QVERIFY(2 * R.S321_r1r6_bt > R.S321_x1t6_bt);
        QVERIFY(1.15 * (R.S321_x1t6_bt + pas) > aval);
        QVERIFY(1.15 * (R.S321_x1b6_bt + pas) > amont);
        QVERIFY(1.15 * (R.S321_z4_bt + pas) * s > aval);
        // The backward reaches: the forward ones set less the line, or short
        // of the close transformers.
        QVERIFY(std::fabs(R.S321_z3_bt - (R.S321_z4_bt - r.zLigne)) <= pas / 2 ||
                1.15 * (R.S321_z3_bt + pas) * s > amont);
        QVERIFY(std::fabs(R.PDS_X4_HT - reseau.xPrim3) <= pas / 2 || 1.15 * (R.PDS_X4_HT + pas) > aval);
        QVERIFY(std::fabs(R.PDS_X3_HT - (R.PDS_X4_HT - r.xLigne)) <= pas / 2 || 1.15 * (R.PDS_X3_HT + pas) > amont);
    }

    // The window opens with values its own boxes take, and its OK takes
    // them: a new setting proposed ("Return"), on a 1 A and on a 5 A line,
    // the same opened again to modify, and a setting never set (every value
    // 0) opened to modify.
    void ouvertureDansLesPlages_data() {
        QTest::addColumn<bool>("propose");
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<int>("kv");
        QTest::newRow("new setting, Return") << true << true << 225;
        QTest::newRow("new setting on 63 kV 100 km 400/5, Return") << true << true << 63;
        QTest::newRow("reopened to modify") << true << false << 225;
        QTest::newRow("never set, modify") << false << false << 225;
    }
    void ouvertureDansLesPlages() {
        QFETCH(bool, propose);
        QFETCH(bool, proposition);
        QFETCH(int, kv);
        if (kv == 63) ligneDuNiveau(12, 63, 100, 400, 5);
        reglage_test::ouvreDansLesPlages<frmS321>(12, propose, proposition);
    }

    // Where the setting stands at the device's end short of what the rule
    // asks, short of the transformers its check guards, or the second zone
    // short of the line's far end, a gap says so in the window (and, through
    // the diagnostics, on paper); a value typed off the device's end is the
    // engineer's and no gap.
    void ecarts_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<QStringList>("saisies");  // tab, box, text, ...
        QTest::addColumn<QStringList>("attendus");  // setting, then what limits it
        const QString petit = "the smallest step of the relay, 0,05 ΩS";
        const QStringList interieurs{"Internal forward resistance (R1R5)", petit, "Internal backward resistance (R1L5)",
                                     petit, "Internal forward reactance (X1T5)", petit,
                                     "Internal backward reactance (X1B5)", petit};
        // The load area would carry Z4MG and twice the outer resistances
        // beyond the transformers: held short of them.
        const QString distants = "the transformers of the remote substation";
        const QString proches = "the transformers of the close substation";
        const QStringList tenues{"Phase to phase forward zone impedance (Z4MG)", distants,
                                 "External forward reactance (X1T6)", distants,
                                 "External backward reactance (X1B6)", proches};
        QTest::newRow("225 kV 1000/1: no room for the inner out-of-step zone")
            << 225 << 1000 << QStringList{} << interieurs + tenues;
        QTest::newRow("the inner limits typed: the engineer's")
            << 225 << 1000
            << QStringList{"1", "txtr1r5_bt", "1", "1", "txtr1l5_bt", "1", "1", "txtx1t5_bt", "1", "1",
                           "txtx1b5_bt", "1"}
            << tenues;
        const QString grand = "the largest step of the relay, 70,00 ΩS";
        QTest::newRow("400 kV 4000/1: the outer resistance beyond the largest step")
            << 400 << 4000 << QStringList{}
            << QStringList{"External forward resistance (R1R6)", grand, "External backward resistance (R1L6)", grand}
                   + interieurs + tenues;
        const QString court = "a setting short of the line's far end";
        // Beyond the first zone (8 and 8,28 ΩS), short of the line.
        QTest::newRow("zone 2 typed short of the line")
            << 0 << 0 << QStringList{"0", "txtx2_bt", "8,5", "0", "txtz2_bt", "9"}
            << QStringList{"Phase to earth second zone reactance (XG2)", court,
                           "Phase to phase second zone impedance (Z2MG)", court} + tenues;
    }
    void ecarts() {
        QFETCH(int, kv);
        QFETCH(int, primaire);
        QFETCH(QStringList, saisies);
        QFETCH(QStringList, attendus);
        if (kv) ligneDuNiveau(12, kv, 10, primaire, 1);
        reglage_test::chargeSilencieux<frmS321>(12, saisies.isEmpty());
        QString fenetre;
        edite([&](QDialog* d) {
            for (int i = 0; i + 2 < saisies.size(); i += 3) {
                clique(d, nomIndexe("TitreOnglet", saisies[i].toInt()));
                saisit(controle<QLineEdit>(d, saisies[i + 1]), saisies[i + 2]);
            }
            fenetre = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
        reglage_test::compareEcarts(fenetre, attendus);
        // The window has no desired box: the guide's reach is what asks.
        if (saisies.contains("txtx2_bt"))
            QVERIFY2(fenetre.contains("Phase to earth second zone reactance (XG2): the guide asks 30,00 ΩP, set "
                                      "17,00 ΩP"),
                     qPrintable(fenetre));
    }

    // The gap box grows with its gaps: each reads whole without scrolling,
    // and the window, its pages and OK stay on the screen.
    void ecartsTousLisibles_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<int>("primaire");
        QTest::newRow("225 kV 1000/1") << 225 << 1000;
        QTest::newRow("400 kV 4000/1") << 400 << 4000;
    }
    void ecartsTousLisibles() {
        QFETCH(int, kv);
        QFETCH(int, primaire);
        if (kv) ligneDuNiveau(12, kv, 10, primaire, 1);
        reglage_test::chargeSilencieux<frmS321>(12, true);
        int ecarts = 0, defile = -1;
        QRect ecran, fenetre, pages;
        edite([&](QDialog* d) {
            laisseEvenements();
            auto* e = controle<QPlainTextEdit>(d, "txtEcarts");
            ecarts = int(diag.ecarts.size());
            defile = e->verticalScrollBar()->maximum();
            ecran = d->screen()->availableGeometry();
            fenetre = d->frameGeometry();
            const QWidget* page = dynamic_cast<FenetreReglage*>(d)->Options[0];
            pages = QRect(page->mapToGlobal(QPoint(0, 0)), page->size());
        });
        QVERIFY2(ecarts >= 4, qPrintable(QString::number(ecarts)));
        // Every gap reads, or the box takes all the room the screen leaves.
        QVERIFY2(defile == 0 || fenetre.bottom() >= ecran.bottom() - 1, qPrintable(QString::number(defile)));
        QVERIFY(ecran.contains(fenetre));
        QVERIFY(ecran.contains(pages));
    }

    // A reach the proposal holds short of the transformers its check guards,
    // where its rule asks further, is told with the rule, the bound and what
    // to check; typed short of the bound, it is the engineer's. The line:
    // 20 Ω at 75°, 2000/1 (ratio 1.1), guide reaches 16 / 30 / 50 Ω.
    void tenuesParLesTransformateurs_data() {
        QTest::addColumn<double>("distant");  // transformer reactances, Ω
        QTest::addColumn<double>("local");
        QTest::addColumn<QStringList>("saisies");  // box, text, ...
        QTest::addColumn<QStringList>("attendus");  // setting, then what limits it
        QTest::addColumn<QString>("phrase");        // one gap told whole
        const QString distants = "the transformers of the remote substation";
        const QString proches = "the transformers of the close substation";
        const QString z4 = "Phase to phase forward zone impedance (Z4MG)";
        const QString z3 = "Phase to phase backward zone impedance (Z3MG)";
        const QString b6 = "External backward reactance (X1B6)";
        // Z4MG at the relay's 64 ΩS (70,40 ΩP); Z4MG less the line asks
        // 50,40 ΩP of Z3MG, beyond 0,8 × 60 / (1,15 × sin 75°).
        const QString z3Dit = "Phase to phase backward zone impedance (Z3MG): Z4MG as set less the line's impedance "
                              "gives 50,40 ΩP, set 43,21 ΩP; limited by the transformers of the close substation, "
                              "which it must not reach, 43,21 ΩP. It is kept short of them: check their reactance, "
                              "60,00 ΩP, in the network values.";
        QTest::newRow("Z3MG held short of the close transformers")
            << 100.0 << 60.0 << QStringList{}
            << QStringList{z4, "the largest step of the relay, 64,00 ΩS", z3, proches, b6, proches} << z3Dit;
        QTest::newRow("Z3MG typed short of them: the engineer's")
            << 100.0 << 60.0 << QStringList{"txtz3_bt", "30"}
            << QStringList{z4, "the largest step of the relay, 64,00 ΩS", b6, proches} << QString();
        // Z4MG short of the remote transformers, where the load area allows
        // 82,48 ΩP.
        QTest::newRow("Z4MG held short of the remote transformers")
            << 60.0 << 60.0 << QStringList{}
            << QStringList{z4, distants, "External forward reactance (X1T6)", distants, b6, proches}
            << "Phase to phase forward zone impedance (Z4MG): the load area allows 82,48 ΩP, set 58,86 ΩP; limited "
               "by the transformers of the remote substation, which it must not reach, 58,86 ΩP. It is kept short "
               "of them: check their reactance, 60,00 ΩP, and the line's in the network values.";
        // Close transformers of 20 Ω: 16 / 1,15 = 13,91 ΩP, short of the
        // XG4 set less the line, 30,68 ΩP.
        QTest::newRow("XG3 held short of the close transformers")
            << 100.0 << 20.0 << QStringList{}
            << QStringList{z4, "the largest step of the relay, 64,00 ΩS", z3, proches,
                           "phase to earth backward zone reactance (XG3)", proches, b6, proches}
            << "phase to earth backward zone reactance (XG3): XG4 as set less the line's reactance gives 30,68 ΩP, "
               "set 13,90 ΩP; limited by the transformers of the close substation, which it must not reach, 13,91 "
               "ΩP. It is kept short of them: check their reactance, 20,00 ΩP, in the network values.";
        // Remote transformers of 20 Ω: (16 + 17,39) / 1,15 = 29,03 ΩP,
        // short of the 50 Ω guide reach of XG4, and of 1.2 times the second
        // zones (checks 79 and 80, told with the move that clears them and
        // the transformers' both).
        QTest::newRow("XG4 held short of the remote transformers")
            << 20.0 << 60.0 << QStringList{}
            << QStringList{z4, distants, "Phase to earth forward zone reactance (XG4)", distants,
                           "External forward reactance (X1T6)", distants, b6, proches,
                           "Phase to earth forward zone reactance (XG4)", "", z4, ""}
            << "Phase to earth forward zone reactance (XG4): the guide asks 50,00 ΩP, set 29,03 ΩP; limited by the "
               "transformers of the remote substation, which it must not reach, 29,03 ΩP. It is kept short of them: "
               "check their reactance, 20,00 ΩP, and the line's in the network values.";
    }
    void tenuesParLesTransformateurs() {
        QFETCH(double, distant);
        QFETCH(double, local);
        QFETCH(QStringList, saisies);
        QFETCH(QStringList, attendus);
        QFETCH(QString, phrase);
        reseau.courantPrimaire = 2000;
        reseau.rapportImpedance = 1.1;
        reseau.xTransfoDistant = float(distant);
        reseau.xTransfoLocal = float(local);
        reglage_test::chargeSilencieux<frmS321>(12, saisies.isEmpty());
        QString fenetre;
        edite([&](QDialog* d) {
            for (int i = 0; i + 1 < saisies.size(); i += 2) saisit(controle<QLineEdit>(d, saisies[i]), saisies[i + 1]);
            fenetre = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
        reglage_test::compareEcarts(fenetre, attendus);
        if (!phrase.isEmpty()) QVERIFY2(fenetre.contains(phrase), qPrintable(fenetre));
        if (distant == 20)
            QVERIFY2(fenetre.contains("Phase to earth forward zone reactance (XG4): the second zone check asks 36,00 ΩP, "
                                      "set 29,03 ΩP. No value of XG4 clears both the second zone check and the "
                                      "transformer check (XG4 at 32,73 ΩS or more, at 26,39 ΩS or less): shorten the "
                                      "second zone, XG2 at 21,99 ΩS or less, with XG4 at 26,39 ΩS."),
                     qPrintable(fenetre));
        // What holds them keeps their checks clear.
        for (int n = 81; n <= 86; ++n) QVERIFY2(!diag.diagDiscordance[size_t(n - 1)], qPrintable(QString::number(n)));
        QCOMPARE(diag.diagDiscordance[79 - 1], distant == 20);
    }

    // OSBD and UBD held before the window loads are those it shows and keeps.
    void temporisationsGardeesAuChargement() {
        R.S321_z1_bt = 7;  // a setting made
        R.S321_delta = 40;
        R.S321_dviv = 100;
        R.S321_t2m = 340;
        regleTemporisation(QStringLiteral("S321_t2m"));  // typed
        frmS321* w = chargeReglage(false);
        QCOMPARE(R.S321_delta, int16_t(40));
        QCOMPARE(R.S321_dviv, int16_t(100));
        QCOMPARE(texte(w, "txtdelta"), QString("40"));
        QCOMPARE(texte(w, "txtdvi"), QString("5,0"));
        QCOMPARE(texte(w, "txt2m"), QString("17"));
    }

    // A secondary value typed with a comma is kept in primary ohms.
    void impedanceSaisie() {
        chargeReglage(false);
        QString boite, primaire;
        edite([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtz1_bt"), "12,5");
            boite = texte(d, "txtz1_bt");
            primaire = texte(d, "txtZ1_HT");
        });
        QCOMPARE(R.S321_z1_bt, 25.0f);
        QCOMPARE(boite, QString("12,50"));
        QCOMPARE(primaire, QString("25,0"));
        QVERIFY(!estChargee<frmS321>() || !charge<frmS321>()->isVisible());
    }

    void temporisations_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("cycles");
        // A timer is set on the device's step, the nearest: whole cycles of
        // 20 ms for the zones, half cycles out of step; the box shows it.
        QTest::newRow("Z2GD 330: 340, 17 cycles") << "txtt2m" << "330" << "340" << "txt2m" << "17";
        QTest::newRow("Z2GD 15: 20, one cycle") << "txtt2m" << "15" << "20" << "txt2m" << "1";
        QTest::newRow("Z2GD 13: 20, one cycle") << "txtt2m" << "13" << "20" << "txt2m" << "1";
        QTest::newRow("Z2PD 10: 20, one cycle") << "txtt2b" << "10" << "20" << "txt2b" << "1";
        QTest::newRow("Z2GD 0: an instant step") << "txtt2m" << "0" << "0" << "txt2m" << "0";
        QTest::newRow("UBD 2400: 120 cycles") << "txtdviv" << "2400" << "2400" << "txtdvi" << "120,0";
        QTest::newRow("UBD 25: 30, 1,5 cycles") << "txtdviv" << "25" << "30" << "txtdvi" << "1,5";
        QTest::newRow("OSBD 10") << "txtdelta" << "10" << "10" << "txtdelt" << "0,5";
        QTest::newRow("OSBD 15: 20, one cycle") << "txtdelta" << "15" << "20" << "txtdelt" << "1,0";
        QTest::newRow("OSBD 25: 30, 1,5 cycles") << "txtdelta" << "25" << "30" << "txtdelt" << "1,5";
    }
    void temporisations() {
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QString, libelle);
        chargeReglage(false);
        QString affiche, cycles;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, boite), saisie);
            affiche = texte(d, boite);
            cycles = texte(d, libelle);
        });
        QTEST(affiche, "affiche");
        QTEST(cycles, "cycles");
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // Refused entries: a message, nothing stored, the box back to its text,
    // the window still open.
    void saisiesRefusees_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("plage");
        QTest::newRow("letter in a zone box") << 0 << "txtz1_bt" << "z" << "from 0,05 to 64.";
        // A zone timer's range says where the device's step leaves no value.
        const QString tempo = "from 0 to 32760, 0 for an instant step, else at least 10: the device's step is 20 ms.";
        QTest::newRow("timer beyond 16 bits") << 2 << "txtt2m" << "40000" << tempo;
        QTest::newRow("timer beyond the largest step") << 2 << "txtt2m" << "32765" << tempo;
        QTest::newRow("negative timer") << 2 << "txtt2m" << "-5" << tempo;
        // The 20 ms step would make these an instant second step.
        QTest::newRow("Z2GD 5") << 2 << "txtt2m" << "5" << tempo;
        QTest::newRow("Z2GD 9") << 2 << "txtt2m" << "9" << tempo;
        QTest::newRow("Z2PD 9,6") << 2 << "txtt2b" << "9,6" << tempo;
        // An emptied box is no 0 typed, where 0 is a value the box takes.
        QTest::newRow("empty Z2GD") << 2 << "txtt2m" << "" << tempo;
        QTest::newRow("empty KO1M") << 4 << "txtko1" << "" << "from 0 to 4.";
        QTest::newRow("empty KO1A") << 4 << "txtako1" << "" << "from -45 to 45.";
        QTest::newRow("empty Z2F") << 4 << "txtzav_bt" << "" << "from -64 to 64.";
        QTest::newRow("letter in a current box") << 3 << "txtiab1_bt" << "x" << "from 0,2 to 34.";
        // Beyond the device's range: refused, never held at its ends.
        QTest::newRow("UBD 3000") << 2 << "txtdviv" << "3000" << "from 10 to 2400.";
        QTest::newRow("UBD -40000") << 2 << "txtdviv" << "-40000" << "from 10 to 2400.";
        QTest::newRow("UBD 1e300") << 2 << "txtdviv" << "1e300" << "from 10 to 2400.";
        QTest::newRow("empty OSBD") << 2 << "txtdelta" << "" << "from 10 to 32760.";
        QTest::newRow("zone 1e300") << 0 << "txtz1_bt" << "1e300" << "from 0,05 to 64.";
        QTest::newRow("zone negative") << 0 << "txtx2_bt" << "-3" << "from 0,05 to 64.";
        QTest::newRow("empty zone") << 0 << "txtr2_bt" << "" << "from 0,05 to 64.";
        QTest::newRow("zone below the smallest step") << 0 << "txtz2_bt" << "0,04" << "from 0,05 to 64.";
        QTest::newRow("out of step resistance 1e39") << 1 << "txtr1r6_bt" << "1e39" << "from 0,05 to 70.";
        QTest::newRow("out of step resistance 0") << 1 << "txtr1l5_bt" << "0" << "from 0,05 to 70.";
        QTest::newRow("out of step reactance negative") << 1 << "txtx1b6_bt" << "-2" << "from 0,05 to 96.";
        QTest::newRow("empty current") << 3 << "txtia2_bt" << "" << "from 0,1 to 20.";
        QTest::newRow("current 1e40") << 3 << "txtiab1_bt" << "1e40" << "from 0,2 to 34.";
        QTest::newRow("earth factor negative") << 4 << "txtko2" << "-0,5" << "from 0 to 4.";
        QTest::newRow("earth factor argument -1e300") << 4 << "txtako1" << "-1e300" << "from -45 to 45.";
    }
    void saisiesRefusees() {
        QFETCH(int, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QString, plage);
        R.S321_t2m = 300;
        R.S321_t2b = 300;
        reglage_test::reglageConfirme(12);  // a setting made
        frmS321* w = chargeReglage(false);
        const EtatReglages avant = reglages;
        QString avantTexte, apresTexte;
        bool visible = false;
        edite(
            [&](QDialog* d) {
                clique(d, nomIndexe("TitreOnglet", onglet));
                avantTexte = texte(d, boite);
                saisit(controle<QLineEdit>(d, boite), saisie);
                apresTexte = texte(d, boite);
                visible = d->isVisible();
            },
            1);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(visible);
        QCOMPARE(apresTexte, avantTexte);
        QVERIFY(core.texteMessage.contains(saisie.isEmpty() ? QString("an empty box") : "\"" + saisie + "\""));
        QVERIFY2(core.texteMessage.contains("Accepted values: " + plage), qPrintable(core.texteMessage));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.S321_t2m, avant.S321_t2m);
        QCOMPARE(R.S321_t2b, avant.S321_t2b);
        QCOMPARE(R.koReglage1, avant.koReglage1);
        QCOMPARE(R.S321_ako1, avant.S321_ako1);
        QCOMPARE(R.S321_zav_bt, avant.S321_zav_bt);
        QCOMPARE(R.S321_dviv, avant.S321_dviv);
        QCOMPARE(R.S321_z1_bt, avant.S321_z1_bt);
        QCOMPARE(R.S321_iab1_bt, avant.S321_iab1_bt);
        QCOMPARE(R.S321_r1r6_bt, avant.S321_r1r6_bt);
        Q_UNUSED(w);
    }

    // A second zone typed under the first is told at OK, which keeps the
    // window on the zones with the note shown; the second zone typed back
    // above it, OK closes the window. Equal reaches keep the order.
    void ordreDesZones_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("regle");
        QTest::newRow("XG2 under XG1") << "txtx2_bt" << "5" << "noteXG" << "XG1 ≤ XG2";
        QTest::newRow("Z2MG under Z1MG") << "txtz2_bt" << "5" << "noteZMG" << "Z1MG ≤ Z2MG";
        QTest::newRow("XG1 above XG2") << "txtx1_bt" << "20" << "noteXG" << "XG1 ≤ XG2";
        QTest::newRow("Z2MG equal to Z1MG") << "txtz2_bt" << "8,28" << "noteZMG" << "";
    }
    void ordreDesZones() {
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QString, note);
        QFETCH(QString, regle);
        frmS321* w = reglage_test::chargeSilencieux<frmS321>(12, false);
        QCOMPARE(texte(w, "txtz1_bt"), QString("8,28"));
        QString avant, message;
        bool visible = false, noteVue = false;
        int onglet = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            // The proposal was never confirmed: the window shown is loaded afresh.
            w = dynamic_cast<frmS321*>(d);
            avant = texte(d, boite);
            saisit(controle<QLineEdit>(d, boite), saisie);
            ScriptModal::ajoute([](QDialog*) {});
            core.texteMessage.clear();
            clique(d, "Command1");
            message = core.texteMessage;
            visible = d->isVisible();
            noteVue = !controle(d, note)->isHidden();
            onglet = w->ongletCourant;
            if (visible) {
                ScriptModal::vide();
                saisit(controle<QLineEdit>(d, boite), avant);
                clique(d, "Command1");
            }
        });
        montreFenetreReglage(12);
        ScriptModal::vide();
        QVERIFY(!w->isVisible());
        QCOMPARE(visible, !regle.isEmpty());
        QCOMPARE(noteVue, !regle.isEmpty());
        if (regle.isEmpty()) return;
        QVERIFY2(message.contains(" do not agree: " + regle + "."), qPrintable(message));
        QCOMPARE(onglet, 0);
    }

    // Worked results of the window opened on settings held (ratio 2):
    // outside the proposal mode, and on a plant link in it, the load area
    // proposes nothing (Z4MG 30, Z3MG 10, R1R6 20 Ω P stay); RG1 6 over XG1
    // 4 shows 1,5; KO1A 50 and KO1M 4,5 are held at 45 and 4.
    void reglagesTenus_data() {
        QTest::addColumn<int>("liaison");
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QStringList>("attendus");  // box=text
        const QStringList charge{"txtz4_bt=15,00", "txtz3_bt=5,00", "txtr1r6_bt=10,00"};
        QTest::newRow("modify") << 0 << false
                                << charge + QStringList{"txtrap=1,5", "txtako1=45,000", "txtko1=4,000"};
        QTest::newRow("plant link, Return") << 1 << true << charge;
    }
    void reglagesTenus() {
        QFETCH(int, liaison);
        QFETCH(bool, proposition);
        QFETCH(QStringList, attendus);
        reseau.typeLiaison = int16_t(liaison);
        R.PD3A_Pompage = true;
        R.S321_z1_bt = 7;  // a setting made
        R.S321_z4_bt = 30;
        R.S321_z3_bt = 10;
        R.S321_r1r6_bt = 20;
        R.REL100_r1_ht = 6;
        R.PDS_X1_HT = 4;
        R.S321_ako1 = 50;
        R.koReglage1 = 4.5;
        if (liaison == 1) ScriptModal::ajoute([](QDialog*) {});
        frmS321* w = chargeReglage(proposition);
        QVERIFY(w);
        ScriptModal::vide();
        QCOMPARE(core.numeroErreur, int16_t(0));
        QStringList lus;
        for (const QString& a : attendus) lus << a.section('=', 0, 0) + "=" + texte(w, a.section('=', 0, 0));
        QCOMPARE(lus, attendus);
        QCOMPARE(R.S321_z4_bt, 30.0);
    }

    // A setting never made, opened to modify, opens on the proposal (not on
    // the device's smallest steps) and stays in the mode asked for; one
    // made keeps its values.
    void jamaisRegleEnModification() {
        frmS321* w = chargeReglage(false);
        QVERIFY(w);
        QVERIFY(!core.modeReglerTout);
        QCOMPARE(texte(w, "txtz1_bt"), QString("8,28"));
        QCOMPARE(texte(w, "txtx2_bt"), QString("15,00"));
        QCOMPARE(texte(w, "txtiab1_bt"), QString("0,2"));
        QVERIFY(R.S321_r1r6_bt > 0.05f * 2);
        decharge<frmS321>();
        R.S321_z1_bt = 7;
        reglage_test::reglageConfirme(12);
        w = chargeReglage(false);
        QCOMPARE(texte(w, "txtz1_bt"), QString("3,50"));
    }

    // Letters Z, D, T, P choose tabs 0..3 without Alt; others do nothing.
    void lettres_data() {
        QTest::addColumn<char>("lettre");
        QTest::addColumn<int>("onglet");
        QTest::newRow("Z") << 'Z' << 0;
        QTest::newRow("D") << 'D' << 1;
        QTest::newRow("T") << 'T' << 2;
        QTest::newRow("P") << 'P' << 3;
        QTest::newRow("lower case d") << 'd' << 4;
        QTest::newRow("L") << 'L' << 4;
    }
    void lettres() {
        QFETCH(char, lettre);
        QFETCH(int, onglet);
        chargeReglage(false);
        int16_t obtenu = -1;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            QTest::keyClick(d, lettre);
            obtenu = dynamic_cast<frmS321*>(d)->ongletCourant;
        });
        QCOMPARE(int(obtenu), onglet);
    }

    // OK validates the tab to the right of the one in front: from tab 0 the
    // thresholds are limited, from tab 4 nothing runs.
    void okSelonOnglet_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<bool>("seuilTenu");
        QTest::addColumn<bool>("verifie");
        QTest::newRow("tab 0: thresholds and checks") << 0 << true << true;
        QTest::newRow("tab 2: checks only") << 2 << false << true;
        QTest::newRow("tab 4: nothing") << 4 << false << false;
    }
    void okSelonOnglet() {
        QFETCH(int, onglet);
        QFETCH(bool, seuilTenu);
        QFETCH(bool, verifie);
        chargeReglage(false);
        frmS321* w = edite([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", onglet));
            R.S321_iab1_bt = 0.1f;
            R.PDS_X2_HT = 10;
            R.PDS_X4_HT = 1;  // below 1.2 × XG2: check 79
            diag.diagDiscordance[78] = false;
        });
        QVERIFY(!w->isVisible());
        QCOMPARE(R.S321_iab1_bt, seuilTenu ? 0.2f : 0.1f);
        QCOMPARE(bool(diag.diagDiscordance[78]), verifie);
        QCOMPARE(int(w->ongletCourant), onglet + 1);
    }

    // OK on the last tab, then shown again: tab 0 alone looks in front.
    void ongletDevantApresOK() {
        chargeReglage(false);
        frmS321* w = edite([](QDialog* d) { clique(d, "TitreOnglet(4)"); });
        QCOMPARE(int(w->ongletCourant), 5);
        QList<bool> gras;
        edite([&](QDialog* d) {
            for (int i = 0; i < 5; ++i) gras << controle<QLabel>(d, nomIndexe("TitreOnglet", i))->font().bold();
        });
        QCOMPARE(gras, (QList<bool>{true, false, false, false, false}));
    }

    // A plant-to-substation link: the warning at load and at every switch.
    void liaisonCentrale() {
        reseau.typeLiaison = 2;
        int avertissements = 0;
        auto compte = [&](QDialog*) {
            if (core.texteMessage ==
                "Attention, the case of the plant - subtation links is not tudied for the S321-5.")
                ++avertissements;
        };
        ScriptModal::ajoute(compte);
        frmS321* w = chargeReglage(true);
        QVERIFY(w);
        QCOMPARE(avertissements, 1);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(core.titreMessage, QString("VORTELINE : Attention"));
        ScriptModal::ajoute(compte);  // the switch of the set-up on showing
        ScriptModal::ajoute([&](QDialog* d) {
            ScriptModal::ajoute(compte);
            clique(d, "TitreOnglet(1)");
            ScriptModal::ajoute(compte);
            clique(d, "TitreOnglet(2)");
            clique(d, "Command1");
        });
        core.modeReglerTout = false;
        montreModal(w);
        QCOMPARE(avertissements, 4);
    }

    // Going left in the proposal mode asks first; Cancel leaves tab 3 in
    // front (it has been validated).
    void questionDeRetour_data() {
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("onglet");
        QTest::newRow("continue") << "Command1(0)" << 1;
        QTest::newRow("cancel") << "Command1(1)" << 3;
    }
    void questionDeRetour() {
        QFETCH(QString, reponse);
        QFETCH(int, onglet);
        frmS321* w = chargeReglage(true);
        QString question;
        int16_t ongletFinal = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(3)");
            saisit(controle<QLineEdit>(d, "txtir1_bt"), "0,5");
            ScriptModal::ajoute([&](QDialog* q) {
                question = q->findChild<QPlainTextEdit*>()->toPlainText();
                controle<QPushButton>(q, reponse)->click();
            });
            clique(d, "TitreOnglet(1)");
            ongletFinal = w->ongletCourant;
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(int(ongletFinal), onglet);
        // The Part's sentence, then the typed values "Continue" gives up.
        QVERIFY2(question.startsWith(QString("Attention, in mode \"return\"\nthe selection of a thumb index on the left make "
                                   "re-reckon all the thumb nails on the right.")) && question.contains("gives up what you typed on the pages to the right:"),
                 qPrintable(question));
        QCOMPARE(core.boutonsMessage[1], QString("&Cancel"));
    }

    // The out-of-step option switches the function alone, the mode staying
    // the engineer's: unticked, the limits are kept (hidden) and the zones
    // stay as set; ticked again, the limits are those the proposal gives.
    void optionPompage() {
        // The proposal, then R1R6 and Z1MG set otherwise.
        QVERIFY(chargeReglage(true));
        const float propose = R.S321_r1r6_bt;
        decharge<frmS321>();
        QVERIFY(R.PD3A_Pompage);
        R.S321_z1_bt = 7;
        R.S321_r1r6_bt = 7;
        reglage_test::reglageConfirme(12);
        chargeReglage(false);
        bool coche = false, pompage = true, mode = true;
        float z1 = 0, r1r6 = 0, r1r6Remis = 0;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            auto* c = controle<QCheckBox>(d, "chkPompage");
            coche = c->isChecked();
            c->click();
            pompage = R.PD3A_Pompage;
            mode = core.modeReglerTout;
            z1 = R.S321_z1_bt;
            r1r6 = R.S321_r1r6_bt;
            c->click();
            r1r6Remis = R.S321_r1r6_bt;
        });
        QVERIFY(coche);
        QVERIFY(!pompage);
        QVERIFY(!mode);
        QCOMPARE(z1, 7.0f);
        QCOMPARE(r1r6, 7.0f);
        QVERIFY(propose != 7.0f);
        QCOMPARE(r1r6Remis, propose);
    }

    // OK in the proposal mode frames the circles: Z3MG 10, Z4MG 30 give
    // left -36, top 24, right 12, bottom -24.
    void okRecadre() {
        chargeReglage(true);
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        frmS321* w = edite([&](QDialog*) {
            R.S321_z3_bt = 10;
            R.S321_z4_bt = 30;
        });
        trace.imageTrace = nullptr;
        QVERIFY(!w->isVisible());
        QCOMPARE(surface.scaleLeft(), -36.0f);
        QCOMPARE(surface.scaleTop(), 24.0f);
        QCOMPARE(surface.scaleWidth(), 48.0f);
        QCOMPARE(surface.scaleHeight(), -48.0f);
        QVERIFY(core.donneesModifiees);
    }

    // A 30° line is held at 40° by the threshold step, and the set-up's tab
    // switch computes the zones again with it.
    // The next network calculation gives the line its own angle back.
    void angleDeLigneTenu() {
        reseau.argLigne = degVersRad(30);
        frmS321* w = chargeReglage(true);
        QVERIFY(w);
        QVERIFY(std::fabs(reseau.argLigne - degVersRad(40)) < 1e-12);
        // 16 / sin 40° = 24.89 Ω, set as 12.45 Ω secondary.
        QCOMPARE(R.S321_z1_bt, float(2 * 12.45));
        reseau.trLongueur = {0, 30, 0, 0};
        reseau.trXL = {0, 12, 0, 0};
        reseau.trRL = {0, 2.4, 0, 0};
        reseau.trPhi = {0, 1.3, 0, 0};
        calculReseau();
        QCOMPARE(reseau.argLigne, 1.3);
    }
};

QTEST_MAIN(TestFrmS321)
#include "tst_frmS321.moc"
