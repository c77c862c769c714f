// The PXLP settings window driven by its control names: the proposal on
// load, the box rules, the tab steps, the signalling page, the problem
// panel, OK and the error path.
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "printing/colonnes.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPXLP.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

namespace {
EtatReglages& R = reglages;

QString texte(QWidget* w, const QString& nom) {
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    return "<missing " + nom + ">";
}

bool coche(QWidget* w, const QString& nom) {
    auto* b = controle<QAbstractButton>(w, nom);
    return b && b->isChecked();
}

bool cache(QWidget* w, const QString& nom) {
    QWidget* c = controle(w, nom);
    return !c || c->isHidden();
}

void clique(QWidget* w, const QString& nom) { reglage_test::clique(w, nom); }

frmPXLP* chargeSilencieux(bool proposition) {
    core.modeReglerTout = proposition;
    chargeFenetreReglage(6);
    return estChargee<frmPXLP>() ? charge<frmPXLP>() : nullptr;
}

// Shows the window for editing, runs the actions, then OK.
void edite(const std::function<void(QDialog*)>& actions) {
    ScriptModal::ajoute([actions](QDialog* d) {
        actions(d);
        clique(d, "Command1");
    });
    montreFenetreReglage(6);
}

// Answers the message a refused entry shows; keeps its text.
void lisRefus(QString& message) {
    ScriptModal::ajoute([&message](QDialog* m) {
        if (auto* t = m->findChild<QPlainTextEdit*>()) message = t->toPlainText();
        if (auto* b = controle<QPushButton>(m, "lblMessage")) b->click();
    });
}
}  // namespace

class TestFrmPXLP : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmPXLP>();
        laisseEvenements();
        nettoyageTest();
        reseauMaille225(6);
        // A third zone the pick-up can cover: no setting problem.
        reseau.xPrim3 = 35;
    }
    void cleanup() {
        decharge<frmPXLP>();
        // A message no row answered (a tie told as its window is closed)
        // is not read again by the next row.
        decharge<frmMessage>();
        laisseEvenements();
    }

    void chargementEnProposition() {
        frmPXLP* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("TAVEL [VORTELINE]"));
        QCOMPARE(texte(w, "TitreOnglet(2)"), QString("Pick up"));
        QVERIFY(controle(w, "onglet(4)"));
        // Guides 16 / 30 / 35 Ω at ratio 2.
        QCOMPARE(texte(w, "txtx1_bt"), QString("8"));
        QCOMPARE(texte(w, "txta1"), QString("10"));
        // On the grid: set as desired.
        QCOMPARE(texte(w, "txtN1"), QString("24"));
        QCOMPARE(texte(w, "txtX1reg_BT"), QString("8,00"));
        QCOMPARE(texte(w, "txtX1Reg_HT"), QString("16,00"));
        QCOMPARE(texte(w, "txtN3"), QString("56"));
        // The primary of the secondary shown, 17,54.
        QCOMPARE(texte(w, "txtX3reg_HT"), QString("35,08"));
        QVERIFY(cache(w, "RéglageErreur"));
        QCOMPARE(texte(w, "txtTETA_réglé"), QString("76"));
        QCOMPARE(texte(w, "txtPTETA"), QString("4"));
        QCOMPARE(texte(w, "txtko"), QString("0,700"));
        QCOMPARE(texte(w, "txtPko"), QString("7"));
        // The proposed threshold of 0.2 A shows as it is.
        QCOMPARE(texte(w, "txtir"), QString("0,2"));
        QCOMPARE(texte(w, "txtPir"), QString("1"));
        QCOMPARE(texte(w, "txtg"), QString("1"));
        // As the report prints them.
        QCOMPARE(texte(w, "txtab"), QString("1,00"));
        QCOMPARE(texte(w, "txtdelta"), QString("0,2"));
        QCOMPARE(texte(w, "txtpk5"), QString("0,500"));
        QCOMPARE(texte(w, "txtk5"), QString("3"));
        QVERIFY(coche(w, "chkab(100)") && coche(w, "chkk5(500)") && coche(w, "chkdelta(2)"));
        // The blocking proposed, as the box shows it.
        QVERIFY(R.PD3A_Pompage && coche(w, "chkPompage"));
        QCOMPARE(texte(w, "txtN4"), QString::number(R.PXLC_N4).rightJustified(2, '0'));
        QVERIFY(R.PD3A_X4reg_BT * 1.2 <= R.PXLP_XAvalMax_BT + 1e-9);
        QCOMPARE(reseau.casTransit, int16_t(2));
        // Long line: acceleration proposed, no scheme.
        QVERIFY(!coche(w, "chkTéléaction"));
        QVERIFY(coche(w, "chkAccélération"));
        QVERIFY(R.PD3A_Acceleration && !R.SA511_Teleaction);
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(cache(w, "frmTéléaction"));
    }

    // A setting never made, shown in the "Modify" mode, opens on the
    // proposal: every box holds a value it takes, and OK computes that
    // setting without a word. Once made, it opens as it stands.
    void nouveauReglageEnModification() {
        reglage_test::ouvreDansLesPlages<frmPXLP>(6, false, false);
        QVERIFY(!core.modeReglerTout);
        const EtatReglages modifie = R;
        nettoyageTest();
        reseauMaille225(6);
        reseau.xPrim3 = 35;
        chargeSilencieux(true);
        for (const auto& [nom, v, p] :
             {std::tuple{"X1", modifie.PD3A_X1reg_BT, R.PD3A_X1reg_BT}, {"X2", modifie.PD3A_X2reg_BT, R.PD3A_X2reg_BT},
              {"X3", modifie.PD3A_X3reg_BT, R.PD3A_X3reg_BT}, {"X4", modifie.PD3A_X4reg_BT, R.PD3A_X4reg_BT},
              {"X5", modifie.PXLC_X5reg_BT, R.PXLC_X5reg_BT}, {"k5", modifie.PXLC_pk5, R.PXLC_pk5},
              {"θ", double(modifie.PD3A_teta), double(R.PD3A_teta)}})
            QVERIFY2(v == p && v > 0, qPrintable(QString("%1: %2, proposed %3").arg(nom).arg(v).arg(p)));
        core.modeReglerTout = false;
        R.PD3A_X1_bt = 7;
        reglage_test::reglageConfirme(6);
        QString x1;
        edite([&](QDialog* d) { x1 = texte(d, "txtx1_bt"); });
        QCOMPARE(x1, QString("7"));
    }

    void reglesDesBoites_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("boiteApres");
        QTest::newRow("zone 1, set under the reach") << "txtx1_bt" << "4,3" << "txtN1" << "46" << "4,3";
        QTest::newRow("zone 1, set value") << "txtx1_bt" << "4,3" << "txtX1reg_BT" << "4,26" << "4,3";
        // The set reach in the paper's two decimals, even where it is whole.
        QTest::newRow("zone 1 typed 4, set value") << "txtx1_bt" << "4" << "txtX1reg_BT" << "4,00" << "4";
        QTest::newRow("zone 1 typed 4, set primary") << "txtx1_bt" << "4" << "txtX1Reg_HT" << "8,00" << "4";
        QTest::newRow("zone 2, set over the reach") << "txtx2_bt" << "4,3" << "txtN2" << "45" << "4,3";
        // Beyond what the wheels set (an empty box cell: refused, the box
        // and the label keep what they showed).
        QTest::newRow("zone 3 typed 0") << "txtx3_bt" << "0" << "txtX3reg_BT" << "" << "";
        QTest::newRow("zone 3 beyond 200") << "txtx3_bt" << "900" << "txtX3reg_BT" << "" << "";
        QTest::newRow("zone 3 at 200") << "txtx3_bt" << "200" << "txtX3reg_BT" << "200,00" << "200";
        QTest::newRow("negative zone refused") << "txtx1_bt" << "-2" << "txtN1" << "" << "";
        QTest::newRow("ko 2") << "txtko" << "2" << "txtPko" << "" << "";
        QTest::newRow("ko 1.5") << "txtko" << "1,5" << "txtko_réglé" << "1,5" << "1,500";
        QTest::newRow("ir 0.6") << "txtir" << "0,6" << "txtPir" << "3" << "0,6";
        QTest::newRow("ir 100 A") << "txtir" << "100" << "txtir_réglé" << "" << "";
        QTest::newRow("ir 3 A") << "txtir" << "3" << "txtir_réglé" << "3,0" << "3,0";
        // Steps counted on the decimal typed, halves up.
        QTest::newRow("ir 0.3, 1.5 steps") << "txtir" << "0,3" << "txtPir" << "2" << "0,4";
        QTest::newRow("ir 0.7, 3.5 steps") << "txtir" << "0,7" << "txtir_réglé" << "0,8" << "0,8";
        // The desired ko stays as typed, as the proposal writes it; its wheel
        // sets the nearest tenth.
        QTest::newRow("ko 0.65") << "txtko" << "0,65" << "txtPko" << "7" << "0,650";
        QTest::newRow("ko 0.45") << "txtko" << "0,45" << "txtPko" << "5" << "0,450";
        QTest::newRow("ko 1.05") << "txtko" << "1,05" << "txtko_réglé" << "1,1" << "1,050";
        QTest::newRow("θ 95") << "txtteta" << "95" << "txtTETA_réglé" << "" << "";
        QTest::newRow("θ 86") << "txtteta" << "86" << "txtTETA_réglé" << "86" << "86";
        QTest::newRow("θ 46") << "txtteta" << "46" << "txtPTETA" << "16" << "46";
        QTest::newRow("a/b 0.876") << "txtab" << "0,876" << "txtab" << "0,84" << "0,84";
        QTest::newRow("delta 0.3") << "txtdelta" << "0,3" << "txtdelta" << "0,2" << "0,2";
        QTest::newRow("g 5") << "txtg" << "5" << "txtg" << "1" << "1";
        QTest::newRow("T1 497") << "txtT1dés" << "497" << "txtT1Reg" << "" << "";
        QTest::newRow("T1 495") << "txtT1dés" << "495" << "txtT1Reg" << "495" << "495";
        QTest::newRow("T2 990") << "txtT2dés" << "990" << "txtS6" << "2" << "990";
        QTest::newRow("T3 beyond 16 bits") << "txtT3dés" << "40000" << "txtT3Reg" << "" << "";
        QTest::newRow("T5 -20") << "txtT5dés" << "-20" << "txtPT5" << "" << "";
        // The proposal's rule: the largest reach at or under the one typed.
        QTest::newRow("X4 12") << "txtX4_bt" << "12" << "txtN4" << "41" << "12,00";
        QTest::newRow("X4 12.5 on the grid") << "txtX4_bt" << "12,5" << "txtX4reg_BT" << "12,50" << "12,50";
        // The pick-up wheels are settable from 3 to 99: 5 / In to 125 / In.
        QTest::newRow("X4 0") << "txtX4_bt" << "0" << "txtN4" << "" << "";
        QTest::newRow("X4 4,99") << "txtX4_bt" << "4,99" << "txtN4" << "" << "";
        QTest::newRow("X4 5") << "txtX4_bt" << "5" << "txtN4" << "99" << "5,00";
        QTest::newRow("X4 125") << "txtX4_bt" << "125" << "txtN4" << "03" << "125,00";
        QTest::newRow("X4 125.01") << "txtX4_bt" << "125,01" << "txtN4" << "" << "";
        QTest::newRow("k5 0.3") << "txtpk5" << "0,3" << "txtpk5" << "0,250" << "0,250";
        // Written back in its format.
        QTest::newRow("X5 3.456") << "txtX5_bt" << "3,456" << "txtX5_HT" << "6,92" << "3,46";
        // A desired reach in primary ohms in its label's format, whole or not.
        QTest::newRow("zone 1 typed 4, desired primary") << "txtx1_bt" << "4" << "txtX1_HT" << "8,0" << "4";
        QTest::newRow("zone 2 typed 4.3, desired primary") << "txtx2_bt" << "4,3" << "txtX2_HT" << "8,6" << "4,3";
        QTest::newRow("zone 3 typed 7.25, desired primary") << "txtx3_bt" << "7,25" << "txtX3_HT" << "14,5" << "7,25";
        QTest::newRow("X4 12, desired primary") << "txtX4_bt" << "12" << "txtX4_HT" << "24,0" << "12,00";
        QTest::newRow("X5 3, desired primary") << "txtX5_bt" << "3" << "txtX5_HT" << "6,0" << "3,00";
        QTest::newRow("not a number") << "txtko" << "abc" << "txtPko" << "" << "";
    }
    void reglesDesBoites() {
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, libelle);
        QFETCH(QString, attendu);
        QFETCH(QString, boiteApres);
        chargeSilencieux(true);
        core.modeReglerTout = false;
        // Refused: the box and its label keep what they showed.
        const bool refuse = boiteApres.isEmpty();
        const EtatReglages avant = R;
        QString message;
        QString lu, boiteLue;
        ScriptModal::ajoute([&](QDialog* d) {
            if (refuse) {
                lisRefus(message);
                attendu = texte(d, libelle);
                boiteApres = texte(d, boite);
            }
            saisit(controle<QLineEdit>(d, boite), saisi);
            lu = texte(d, libelle);
            boiteLue = texte(d, boite);
            // The window stays; closing it by its box keeps what was stored.
            d->close();
        });
        montreFenetreReglage(6);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(lu, attendu);
        QCOMPARE(boiteLue, boiteApres);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(!message.isEmpty(), refuse);
        if (refuse) {
            QVERIFY2(message.contains("\nAccepted values: from "), qPrintable(message));
            QCOMPARE(R.PD3A_X1_bt, avant.PD3A_X1_bt);
            QCOMPARE(R.PXLC_Pko, avant.PXLC_Pko);
        }
    }

    // The X5 box's range is what the wheels set: an eighth of the smallest
    // X4 (0,625, shown 0,63) to the largest X4 (125 at 1 A). Its ends, typed
    // with X4 at its own ends, set those steps; beyond them X5 is refused
    // naming that range.
    void bornesDeX5_data() {
        QTest::addColumn<QString>("x4");
        QTest::addColumn<QString>("x5");
        QTest::addColumn<double>("k5");
        QTest::addColumn<QString>("regle");
        QTest::newRow("the smallest, under the smallest X4") << "5" << "0,63" << 0.125 << "0,63";
        QTest::newRow("0,625 reads 0,63") << "5" << "0,625" << 0.125 << "0,63";
        QTest::newRow("the largest, X4 the largest") << "125" << "125" << 1.0 << "125,00";
        QTest::newRow("below the range") << "5" << "0,62" << 0.0 << "";
        QTest::newRow("above the range") << "125" << "125,01" << 0.0 << "";
    }
    void bornesDeX5() {
        QFETCH(QString, x4);
        QFETCH(QString, x5);
        QFETCH(double, k5);
        QFETCH(QString, regle);
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QString message, regleVu;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, "txtX4_bt"), x4);
            if (regle.isEmpty()) {
                lisRefus(message);
                saisit(controle<QLineEdit>(d, "txtX5_bt"), x5);
                // Back to a value the tie takes, so that OK closes.
                saisit(controle<QLineEdit>(d, "txtX5_bt"), x4);
                return;
            }
            saisit(controle<QLineEdit>(d, "txtX5_bt"), x5);
            regleVu = texte(d, "txtX5reg_BT");
        });
        if (regle.isEmpty()) {
            QVERIFY2(message.contains("Accepted values: from 0,63 to 125."), qPrintable(message));
            return;
        }
        QCOMPARE(R.PXLC_pk5, k5);
        QCOMPARE(regleVu, regle);
        QCOMPARE(R.PXLC_X5reg_BT, k5 * R.PD3A_X4reg_BT);
    }

    // A zone reach the wheels cannot set (0, an empty box, a reach below
    // what N = 99 gives) is refused naming the range from 0.2 / In; at that
    // reach the wheels sit at 99, in the box's rule, in the page's step and
    // in the settings OK leaves.
    void rouesDesZones_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<float>("in");
        QTest::addColumn<bool>("pris");
        QTest::newRow("zone 1 at the lowest") << 1 << "0,2" << 1.0f << true;
        QTest::newRow("zone 2 at the lowest") << 2 << "0,2" << 1.0f << true;
        QTest::newRow("zone 3 at the lowest, 5 A") << 3 << "0,04" << 5.0f << true;
        QTest::newRow("zone 1 typed 0") << 1 << "0" << 1.0f << false;
        QTest::newRow("zone 1 empty") << 1 << "" << 1.0f << false;
        // A desired zone below the wheels' first step is taken, set at it.
        QTest::newRow("zone 1 below the wheels") << 1 << "0,15" << 1.0f << true;
        QTest::newRow("zone 2 typed 0") << 2 << "0" << 1.0f << false;
        QTest::newRow("zone 3 empty, 5 A") << 3 << "" << 5.0f << false;
    }
    void rouesDesZones() {
        QFETCH(int, zone);
        QFETCH(QString, saisi);
        QFETCH(float, in);
        QFETCH(bool, pris);
        reseau.courantSecondaire = in;
        chargeSilencieux(true);
        core.modeReglerTout = false;
        const QString n = QString::number(zone);
        QString nAvant, nBoite, nEtape, regle, message;
        // Read in the window: a zone below the others breaks their tie, so
        // OK keeps the window and leaving it puts the setting back.
        int32_t roues[4] = {};
        double regles[4] = {};
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            nAvant = texte(d, "txtN" + n);
            if (!pris) lisRefus(message);
            saisit(controle<QLineEdit>(d, "txtx" + n + "_bt"), saisi);
            nBoite = texte(d, "txtN" + n);
            regle = texte(d, "txtX" + n + "reg_BT");
            clique(d, "TitreOnglet(2)");
            nEtape = texte(d, "txtN" + n);
            const int32_t r[] = {0, R.PXLC_N1, R.PXLC_N2, R.PXLP_N3};
            const double x[] = {0, R.PD3A_X1reg_BT, R.PD3A_X2reg_BT, R.PD3A_X3reg_BT};
            std::copy(std::begin(r), std::end(r), roues);
            std::copy(std::begin(x), std::end(x), regles);
        });
        if (!pris) {
            QVERIFY2(message.contains("Accepted values: from 0,01 to 200."),
                     qPrintable(message));
            QCOMPARE(nBoite, nAvant);
            return;
        }
        QCOMPARE(nBoite, QString("99"));
        QCOMPARE(nEtape, QString("99"));
        QCOMPARE(roues[zone], int32_t(99));
        // a = 1 below 1 ohm: 20 / (100 In).
        QCOMPARE(regles[zone], 20.0 / (100 * double(in)));
        QCOMPARE(regle, texteNombre(regles[zone]));
    }

    // A negative pick-up reach is refused: the box, the wheel and the set
    // reaches keep their values.
    void porteesNegativesRefusees_data() {
        QTest::addColumn<QString>("boite");
        QTest::newRow("X4") << "txtX4_bt";
        QTest::newRow("X5") << "txtX5_bt";
    }
    void porteesNegativesRefusees() {
        QFETCH(QString, boite);
        chargeSilencieux(true);
        core.modeReglerTout = false;
        const EtatReglages avant = R;
        QString message, texteAvant, texteApres;
        ScriptModal::ajoute([&](QDialog* d) {
            texteAvant = texte(d, boite);
            lisRefus(message);
            saisit(controle<QLineEdit>(d, boite), "-4");
            texteApres = texte(d, boite);
            d->close();
        });
        montreFenetreReglage(6);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY2(message.contains("\"-4\"") && message.contains("Accepted values: from ") && message.contains(" to "),
                 qPrintable(message));
        QCOMPARE(texteApres, texteAvant);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.PD3A_X4_bt, avant.PD3A_X4_bt);
        QCOMPARE(R.PXLC_N4, avant.PXLC_N4);
        QCOMPARE(R.PD3A_X4reg_BT, avant.PD3A_X4reg_BT);
        QCOMPARE(R.PXLC_X5_bT, avant.PXLC_X5_bT);
        QCOMPARE(R.PXLC_X5reg_BT, avant.PXLC_X5reg_BT);
        QCOMPARE(R.PXLC_pk5, avant.PXLC_pk5);
    }

    // A refusal names the range of the box's setting.
    void refusAvecPlage_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("plage");
        QTest::newRow("X1 not a number") << 1 << "txtx1_bt" << "abc" << "0,01 to 200";
        QTest::newRow("X1 negative") << 1 << "txtx1_bt" << "-5" << "0,01 to 200";
        QTest::newRow("X3 negative") << 1 << "txtx3_bt" << "-1" << "0,01 to 200";
        QTest::newRow("θ not a number") << 0 << "txtteta" << "abc" << "45 to 86";
        QTest::newRow("ko beyond its wheel") << 0 << "txtko" << "2" << "0 to 1,5";
        QTest::newRow("ir beyond its wheel") << 0 << "txtir" << "100" << "0 to 3";
        QTest::newRow("k5 below 1/8") << 2 << "txtpk5" << "0,1" << "0,125 to 1";
        QTest::newRow("a/b not a number") << 0 << "txtab" << "x" << "0,47 to 1";
        QTest::newRow("g not a number") << 0 << "txtg" << "x" << "0 to 10";
        QTest::newRow("delta not a number") << 0 << "txtdelta" << "x" << "0,1 to 1";
        QTest::newRow("T1 not a number") << 4 << "txtT1dés" << "x" << "0 to 495";
        QTest::newRow("T5 not a number") << 4 << "txtT5dés" << "x" << "0 to 9900";
    }
    void refusAvecPlage() {
        QFETCH(int, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, plage);
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QString message, avant, apres;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", onglet));
            avant = texte(d, boite);
            lisRefus(message);
            saisit(controle<QLineEdit>(d, boite), saisi);
            apres = texte(d, boite);
            d->close();
        });
        montreFenetreReglage(6);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY2(message.contains("\"" + saisi + "\""), qPrintable(message));
        QVERIFY2(message.contains("Accepted values: from " + plage + "."), qPrintable(message));
        QCOMPARE(apres, avant);
    }

    // X5 is k5 times the set X4 (k5 from 1/8 to 1): the two boxes take any
    // value of their own range, in either order, and OK sets them once they
    // agree. Raising and lowering both.
    void x5EtX4DansLesDeuxOrdres_data() {
        QTest::addColumn<bool>("x5Dabord");
        QTest::addColumn<QString>("x4");
        QTest::addColumn<QString>("x5");
        QTest::addColumn<double>("k5");
        // Whether the first value typed breaks the tie with the proposal's
        // other one (a set X4 about 23 Ω, X5 half of it): X5 typed first
        // does; X4 typed first carries the proposal's X5, on k5's step, with
        // it.
        QTest::addColumn<bool>("rompu");
        for (bool x5Dabord : {true, false}) {
            const char* ordre = x5Dabord ? "X5 first" : "X4 first";
            QTest::addRow("raised, %s", ordre) << x5Dabord << "40" << "30" << 1.0 << x5Dabord;
            QTest::addRow("lowered, %s", ordre) << x5Dabord << "5" << "1" << 0.25 << x5Dabord;
        }
    }
    void x5EtX4DansLesDeuxOrdres() {
        QFETCH(bool, x5Dabord);
        QFETCH(QString, x4);
        QFETCH(QString, x5);
        QFETCH(double, k5);
        QFETCH(bool, rompu);
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QString messages, entre;
        bool note = false;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            ScriptModal::ajoute([&](QDialog* m) {
                messages += core.texteMessage;
                if (auto* b = controle<QPushButton>(m, "lblMessage")) b->click();
            });
            saisit(controle<QLineEdit>(d, x5Dabord ? "txtX5_bt" : "txtX4_bt"), x5Dabord ? x5 : x4);
            // Between the two, the tie is broken: its note shows and nothing
            // is set from X5; the set X5 and K5 stay those of the k5 held,
            // which the page computes.
            entre = texte(d, "txtX5reg_BT") + " " + texte(d, "txtk5");
            QCOMPARE(entre, formateNombre(R.PXLC_X5reg_BT, "##0.00") + " " + QString::number(R.PXLC_k5));
            note = !cache(d, "lblLienX5");
            saisit(controle<QLineEdit>(d, x5Dabord ? "txtX4_bt" : "txtX5_bt"), x5Dabord ? x4 : x5);
            QVERIFY(cache(d, "lblLienX5"));
        });
        QCOMPARE(messages, QString());
        QCOMPARE(note, rompu);
        QVERIFY2(!entre.contains("####"), qPrintable(entre));
        QVERIFY(!estChargee<frmPXLP>());
        QCOMPARE(R.PD3A_X4_bt, versNombre(x4));
        QCOMPARE(R.PXLC_X5_bT, versNombre(x5));
        QCOMPARE(R.PXLC_pk5, k5);
        QCOMPARE(R.PXLC_X5reg_BT, k5 * R.PD3A_X4reg_BT);
    }

    // OK with the tie broken keeps the window as it stands and says which
    // boxes, what they must satisfy and what to change; the settings stay.
    void x5HorsDeX4() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        const EtatReglages avant = R;
        QString message, note;
        bool ouverte = false;
        QWidget* focus = nullptr;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            // An eighth of the set X4 is the least: 0 and 1 are below it.
            saisit(controle<QLineEdit>(d, "txtX5_bt"), "1");
            note = texte(d, "lblLienX5");
            // Passing through k5 keeps the X5 typed.
            auto* k5 = controle<QLineEdit>(d, "txtpk5");
            saisit(k5, k5->text());
            ScriptModal::ajoute([&](QDialog* m) {
                message = core.texteMessage;
                if (auto* b = controle<QPushButton>(m, "lblMessage")) b->click();
            });
            clique(d, "Command1");
            ouverte = d->isVisible();
            focus = d->focusWidget();
            d->close();
        });
        montreFenetreReglage(6);
        QVERIFY(ouverte);
        QCOMPARE(focus ? focus->objectName() : QString(), QString("txtX5_bt"));
        QVERIFY2(message.contains("Backward pick up reactance (X5) = 1,00") &&
                     message.contains("Forward pick up reactance (X4) = ") &&
                     message.contains("X4 set / 8 ≤ X5 ≤ X4 set") && message.contains("Bring X5 between"),
                 qPrintable(message));
        QCOMPARE(R.PXLC_pk5, avant.PXLC_pk5);
        QCOMPARE(R.PXLC_X5reg_BT, avant.PXLC_X5reg_BT);
        // The note beside the boxes, and the message at OK, give the X5 the
        // set X4 allows, not the desired X4 its box shows.
        const QRegularExpression bornes("^X4 set / 8 ≤ X5 ≤ X4 set: from ([0-9,]+) to ([0-9,]+) ΩS \\(k5 from 1/8 to 1\\)$");
        const QRegularExpressionMatch m = bornes.match(note);
        QVERIFY2(m.hasMatch(), qPrintable(note));
        QVERIFY2(message.contains(note), qPrintable(message));
        QCOMPARE(m.captured(2), texteNombre(R.PD3A_X4reg_BT));
        QVERIFY(R.PD3A_X4reg_BT != R.PD3A_X4_bt);
    }

    // The X5 the note allows is the X5 the tie takes: its ends are held, a
    // hundredth beyond is not.
    void x5AuxBornesDeLaNote() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QStringList tenus;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, "txtX5_bt"), "1");
            const QRegularExpressionMatch m =
                QRegularExpression("from ([0-9,]+) to ([0-9,]+) ΩS").match(texte(d, "lblLienX5"));
            QVERIFY2(m.hasMatch(), qPrintable(texte(d, "lblLienX5")));
            const double bas = QLocale().toDouble(m.captured(1)), haut = QLocale().toDouble(m.captured(2));
            for (double x5 : {bas - 0.01, bas, haut, haut + 0.01}) {
                saisit(controle<QLineEdit>(d, "txtX5_bt"), QLocale().toString(x5, 'f', 2));
                tenus << (cache(d, "lblLienX5") ? "held" : "broken");
            }
            saisit(controle<QLineEdit>(d, "txtX5_bt"), m.captured(2));
        });
        QCOMPARE(tenus, (QStringList{"broken", "held", "held", "broken"}));
    }

    // "Return": a backward pick-up typed, then OK. The proposal the question
    // offers is made from the network data, as the window opened with it
    // (k5 0.5 on the long line), never from the k5 the typed X5 set; the
    // proposal's own X5 typed again sets its step, so nothing is replaced
    // and nothing asked.
    void x5TapeEnProposition_data() {
        QTest::addColumn<QString>("x5");
        QTest::addColumn<bool>("retape");
        QTest::newRow("20, then the proposal's again") << "20" << true;
        QTest::newRow("a hundredth above the proposal's") << "" << false;
        QTest::newRow("5, a quarter of X4") << "5" << false;
    }
    void x5TapeEnProposition() {
        QFETCH(QString, x5);
        QFETCH(bool, retape);
        frmPXLP* w = chargeSilencieux(true);
        QVERIFY(w);
        const int32_t n4 = R.PXLC_N4;
        const double k5 = R.PXLC_pk5, x5Regle = R.PXLC_X5reg_BT;
        QCOMPARE(k5, 0.5);
        const QString propose = texte(w, "txtX5_bt");
        QString question;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            auto* b = controle<QLineEdit>(d, "txtX5_bt");
            saisit(b, x5.isEmpty() ? formateNombre(x5Regle + 0.01, "##0.00") : x5);
            if (retape) {
                saisit(b, propose);
                QCOMPARE(texte(d, "txtk5"), QString("3"));
                QCOMPARE(texte(d, "txtX5reg_BT"), formateNombre(x5Regle, "##0.00"));
            }
            // The question, if one is asked, and the redraw's windows.
            for (int i = 0; i < 3; ++i)
                ScriptModal::ajoute([&](QDialog* q) {
                    if (q->objectName() != "frmQuery") return;
                    question = core.texteMessage;
                    clique(q, "Command1(0)");
                });
        });
        ScriptModal::vide();
        QCOMPARE(question.isEmpty(), retape);
        if (!retape)
            QVERIFY2(question.contains("Backward pick up reactance (X5)") && question.contains("proposed " + propose),
                     qPrintable(question));
        // The pick-up the window opened with.
        QCOMPARE(R.PXLC_N4, n4);
        QCOMPARE(R.PXLC_pk5, k5);
        QCOMPARE(R.PXLC_X5reg_BT, x5Regle);
    }

    // Zones out of order as the wheels set them are told at OK: the window
    // stays, naming the two boxes and the rule with the set values it reads;
    // zones in order, equal ones too, close it.
    void zonesEnDesordre_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("regle");
        // The proposal: X1 8, X2 15 (set 15,15), X3 17,5.
        QTest::newRow("second zone under the first")
            << "txtx2_bt" << "5" << "the set X1 ≤ the set X2: set X1 8 ΩS, set X2 5 ΩS";
        QTest::newRow("third zone under the second")
            << "txtx3_bt" << "10" << "the set X2 ≤ the set X3: set X2 15,15 ΩS, set X3 10 ΩS";
        // The first zone is set at or under its desired reach (15,38), the
        // second at or over it.
        QTest::newRow("first zone beyond the second")
            << "txtx1_bt" << "15,5" << "the set X1 ≤ the set X2: set X1 15,38 ΩS, set X2 15,15 ΩS";
        QTest::newRow("second zone equal to the first") << "txtx2_bt" << "8" << "";
    }
    void zonesEnDesordre() {
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, regle);
        chargeSilencieux(true);
        reglage_test::verifieLienAOk(6, 1, boite, saisi, regle);
    }

    // The tie reads the zones as the wheels set them: X1 21,2 (set 20,83)
    // under X2 21,08 (set 21,28) keeps it, though the desired X1 is the
    // longer; OK closes the window with the zones in order.
    void zonesEnOrdreReglees() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QString message;
        bool ouverte = false;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txtx3_bt"), "30");
            saisit(controle<QLineEdit>(d, "txtx2_bt"), "21,08");
            saisit(controle<QLineEdit>(d, "txtx1_bt"), "21,2");
            reglage_test::litMessage(&message);
            clique(d, "Command1");
            ouverte = d->isVisible();
            if (ouverte) d->hide();
        });
        montreFenetreReglage(6);
        QVERIFY2(!ouverte, qPrintable(message));
        QCOMPARE(texteNombre(R.PD3A_X1reg_BT), QString("20,83"));
        QCOMPARE(texteNombre(R.PD3A_X2reg_BT), QString("21,28"));
        QCOMPARE(R.PD3A_X1_bt, 21.2);
        ScriptModal::vide();
    }

    // The desired X5 follows the k5 the box holds, as the step shows it.
    void x5SuitK5Tenu() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QString x5, x5Etape;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, "txtpk5"), "0,3");
            x5 = texte(d, "txtX5_bt");
            clique(d, "TitreOnglet(2)");
            x5Etape = texte(d, "txtX5_bt");
        });
        QCOMPARE(R.PXLC_pk5, 0.25);
        // On the hundredths its box shows, as the proposal writes it.
        QCOMPARE(R.PXLC_X5_bT, commeAffiche(0.25 * R.PD3A_X4reg_BT, 2));
        QCOMPARE(x5, formateNombre(R.PXLC_X5_bT, "##0.00"));
        QCOMPARE(x5Etape, x5);
        QCOMPARE(R.PXLC_X5_HT, R.PXLC_X5_bT * reseau.rapportImpedance);
    }

    // Leaving the page keeps what the boxes showed: the first zone set under
    // the reach, ko on the 16th position.
    void etapeDesParametres() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QString n1, pko, ir;
        edite([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtko"), "1,5");
            // Entering and leaving the threshold box changes nothing.
            auto* b = controle<QLineEdit>(d, "txtir");
            b->setFocus(Qt::MouseFocusReason);
            quitte(b);
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txtx1_bt"), "4,3");
            clique(d, "TitreOnglet(2)");
            n1 = texte(d, "txtN1");
            pko = texte(d, "txtPko");
            ir = texte(d, "txtir_réglé");
        });
        QCOMPARE(n1, QString("46"));
        QCOMPARE(pko, QString("15"));
        QCOMPARE(ir, QString("0,2"));
        QCOMPARE(R.PXLC_N1, int32_t(46));
        QCOMPARE(R.PXLC_Pko, int16_t(15));
        QCOMPARE(R.PXLC_ko_regle, 1.5);
        QCOMPARE(R.PXLC_ir, 0.2);
        QCOMPARE(R.PXLC_Pir, int16_t(1));
        QVERIFY(!estChargee<frmPXLP>());
    }

    // The first-step warning follows the scheme: shown for blocking
    // overreach with T1 = 0, gone once acceleration is chosen.
    void avertissementDuPremierStade() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        bool montre = false, apresAcceleration = true;
        QString message;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(3)");
            controle<QCheckBox>(d, "chkTéléaction")->click();
            QVERIFY(!cache(d, "frmTéléaction"));
            controle<QRadioButton>(d, "chkVerrouillage")->click();
            clique(d, "TitreOnglet(0)");
            clique(d, "TitreOnglet(1)");
            montre = !cache(d, "Erreur");
            message = texte(d, "Erreur");
            clique(d, "TitreOnglet(3)");
            controle<QRadioButton>(d, "chkAccélération")->click();
            clique(d, "TitreOnglet(0)");
            clique(d, "TitreOnglet(1)");
            apresAcceleration = !cache(d, "Erreur");
        });
        QVERIFY(montre);
        QCOMPARE(message, QString("In blocking overreach, the timer of the first step is never null"));
        QVERIFY(!apresAcceleration);
        QVERIFY(R.SA511_Teleaction && R.PD3A_Acceleration);
        QCOMPARE(R.PXLC_QLDS6, int16_t(2));
    }

    // Without a scheme a null first-step timer is right: no blocking
    // overreach warning on a short line's proposal.
    void sansSchemaPasDAvertissement() {
        reseau.ligneLongue = false;
        frmPXLP* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(coche(w, "chkVerrouillage") && !coche(w, "chkTéléaction"));
        QCOMPARE(R.PD3A_t1, int16_t(0));
        QVERIFY(cache(w, "Erreur"));
    }

    // Chosen on the "Signal" page and confirmed there: S6 of the QLD card
    // follows the scheme.
    void schemaConfirmeSurSaPage() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        R.PXLC_QLDS6 = 0;
        bool premier = false;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(3)");
            controle<QCheckBox>(d, "chkTéléaction")->click();
            controle<QRadioButton>(d, "chkVerrouillage")->click();
            controle<QCheckBox>(d, "chkDoublée")->click();
            clique(d, "TitreOnglet(4)");
            saisit(controle<QLineEdit>(d, "txtT1dés"), "100");
            premier = !cache(d, "Erreur");
            clique(d, "TitreOnglet(3)");
        });
        // Blocking overreach: T1 may be set, no warning from the box.
        QVERIFY(!premier);
        QVERIFY(R.SA511_Teleaction && !R.PD3A_Acceleration && R.PDS_Doublee);
        QCOMPARE(R.PXLC_QLDS6, int16_t(4));
        QCOMPARE(R.PD3A_t1, int16_t(100));
        QCOMPARE(R.PXLC_t1reg, int16_t(100));
    }

    void boiteDuPremierStade() {
        chargeSilencieux(true);
        core.modeReglerTout = false;
        bool avec = false, sans = true;
        QString message;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            // Long line: acceleration is selected.
            saisit(controle<QLineEdit>(d, "txtT1dés"), "100");
            avec = !cache(d, "Erreur");
            message = texte(d, "Erreur");
            saisit(controle<QLineEdit>(d, "txtT1dés"), "0");
            sans = !cache(d, "Erreur");
        });
        QVERIFY(avec);
        QCOMPARE(message, QString("In acceleration scheme the first step timer is always null"));
        QVERIFY(!sans);
    }

    void caseHorsPompage() {
        // A setting made without out-of-step blocking, X4 typed: ticking
        // the box sets the function alone, X4 and its labels stay, the band
        // and the out-of-step reactances follow.
        chargeSilencieux(true);
        decharge<frmPXLP>();
        R.PD3A_Pompage = false;
        R.PD3A_X4_bt = 33;
        reglage_test::reglageConfirme(6);
        chargeSilencieux(false);
        QVERIFY(!R.PD3A_Pompage);
        const double x4Avant = R.PD3A_X4_bt;
        QString etiquette, etiquetteCochee, etiquetteApres;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            etiquette = texte(d, "txtX4_HT");
            controle<QCheckBox>(d, "chkPompage")->click();
            etiquetteCochee = texte(d, "txtX4_HT");
            QCOMPARE(texte(d, "txtX4_bt"), formateNombre(x4Avant, "##0.00"));
            QCOMPARE(texte(d, "txtlargeBT"), texteNombre(R.PD3A_X4reg_BT * R.PDS_delta));
            clique(d, "TitreOnglet(2)");
            etiquetteApres = texte(d, "txtX4_HT");
        });
        QVERIFY(R.PD3A_Pompage);
        QCOMPARE(R.PD3A_X4_bt, x4Avant);
        QCOMPARE(R.PXLP_XpompageAval_BT, (1 + R.PDS_delta) * R.PD3A_X4reg_BT);
        QCOMPARE(etiquetteCochee, etiquette);
        QCOMPARE(etiquetteApres, etiquette);
    }

    void questionDeRetour() {
        chargeSilencieux(true);
        int16_t onglet = -1;
        QString question, annuler;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            QVERIFY(reglage_test::retapeSurLaPage(static_cast<frmPXLP*>(d)));
            ScriptModal::ajoute([&](QDialog* q) {
                question = core.texteMessage;
                annuler = core.boutonsMessage[1];
                clique(q, "Command1(1)");
            });
            clique(d, "TitreOnglet(0)");
            onglet = static_cast<frmPXLP*>(d)->ongletCourant;
        });
        // The Part's sentence, then the typed values "Continue" gives up.
        QVERIFY2(question.startsWith(QString("Attention, in mode \"return\"\r\nthe selection of a nail index on the left make "
                                   "re-reckon all the nail indexes on the right.")) && question.contains("gives up what you typed on the pages to the right:"),
                 qPrintable(question));
        QCOMPARE(annuler, QString("&Cancel"));
        QCOMPARE(onglet, int16_t(2));
    }

    // The proposal cannot satisfy the third zone: the panel offers new
    // values; "Continue" dismisses it for the window's life.
    void panneauContinuer() {
        reseau.xPrim3 = 150;
        frmPXLP* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(diag.diagDiscordance[37]);
        QVERIFY(!cache(w, "RéglageErreur"));
        QVERIFY(!cache(w, "frmdia4"));
        QCOMPARE(cache(w, "frmDia89"), !diag.diagDiscordance[34]);
        bool pageDevant = true, panneauApres = true, page1 = false;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            pageDevant = !cache(d, "Options(1)");
            clique(d, "CmdAnnuler");
            page1 = !cache(d, "Options(1)");
            clique(d, "TitreOnglet(2)");
            panneauApres = !cache(d, "RéglageErreur");
        });
        QVERIFY(!pageDevant);
        QVERIFY(page1);
        QVERIFY(!panneauApres);
        QVERIFY(diag.diagDiscordance[37]);
    }

    void panneauRegler() {
        reseau.xPrim3 = 150;
        chargeSilencieux(true);
        edite([](QDialog* d) {
            controle<QRadioButton>(d, "chkab(58)")->click();
            controle<QRadioButton>(d, "chkk5(250)")->click();
            controle<QRadioButton>(d, "chkdelta(1)")->click();
            clique(d, "CmdRégler");
            QCOMPARE(texte(d, "txtab"), QString("0,58"));
            QCOMPARE(texte(d, "txtk5"), QString("2"));
            QCOMPARE(texte(d, "txtdelta"), QString("0,1"));
        });
        QCOMPARE(R.PXLP_ab, 0.58);
        QCOMPARE(R.PXLP_angleAB, 120.0);
        QCOMPARE(R.PXLC_pk5, 0.25);
        QCOMPARE(R.PDS_delta, 0.1);
    }

    void okEnProposition() {
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        reglages.calcul.calculFini(true);
        options.afficheAntipompage = options.afficheTriphase = options.afficheZones = true;
        options.afficheDirectionnel = true;
        chargeSilencieux(true);
        ScriptModal::ajoute([](QDialog* d) { clique(d, "Command1"); });
        montreModal(charge<frmPXLP>());
        trace.imageTrace = nullptr;
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(core.donneesModifiees);
        QVERIFY(!estChargee<frmPXLP>());
        const double h = 1.5 * std::min(reseau.pointsNevralgiques[1].module, 200.0);
        QCOMPARE(surface.scaleLeft(), float(-h));
        QCOMPARE(surface.scaleTop(), float(h));
        QCOMPARE(trace.nbCercles, 6);
    }

    void echecDuCalcul_data() {
        QTest::addColumn<bool>("superposition");
        QTest::newRow("main window") << false;
        QTest::newRow("superposition") << true;
    }
    void echecDuCalcul() {
        QFETCH(bool, superposition);
        core.modeSuperposition = superposition;
        reseau.rapportImpedance = 0;
        chargeSilencieux(true);
        QVERIFY(core.numeroErreur > 0);
        // It stays loaded, so that the next showing opens it.
        QVERIFY(estChargee<frmPXLP>());
        QVERIFY(!charge<frmPXLP>()->isVisible());
    }
};

QTEST_MAIN(TestFrmPXLP)
#include "tst_frmPXLP.moc"
