// The PDS settings window driven by its control names: silent load, edits,
// tab changes, the return-mode question, tab letters, OK and the error path.
#include "core/diagnostics.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reseau_test.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPDS.h"
#include "relaycalc/reglages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace {
void reseauType() { reseauMaille225(4); }

QString texte(QWidget* w, const QString& nom) {
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    return "<missing " + nom + ">";
}

void clique(QWidget* w, const QString& nom) { reglage_test::clique(w, nom); }

// Loads the window as the start-up does: proposed in the proposal mode,
// then left in the mode asked for.
frmPDS* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmPDS>(4, proposition); }
}  // namespace

class TestFrmPDS : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmPDS>();
        laisseEvenements();
        nettoyageTest();
        reseauType();
    }
    void cleanup() {
        decharge<frmPDS>();
        laisseEvenements();
    }

    void chargementEnProposition() {
        frmPDS* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("TAVEL [VORTELINE]"));
        // X1 = 16 / 2 = 8 secondary: range 1, setting 8.
        QCOMPARE(texte(w, "txtX1_bt"), QString("8,00"));
        QCOMPARE(texte(w, "txtC"), QString("1"));
        QCOMPARE(texte(w, "txtX"), QString("8"));
        QCOMPARE(texte(w, "txtX1_HT"), QString("16,00"));
        // K2 = 30 / 16 on its hundredths: X2 = 1.88 × 8.
        QCOMPARE(texte(w, "txtK2"), QString("1,88"));
        QCOMPARE(texte(w, "txtX2_bt"), QString("15,04"));
        QCOMPARE(texte(w, "txtX2_HT"), QString("30,08"));
        QCOMPARE(texte(w, "txtko"), QString("0,70"));
        QCOMPARE(texte(w, "txtteta"), QString("75"));
        QVERIFY(controle<QRadioButton>(w, "chkdelta(6)")->isChecked());
        QCOMPARE(controle<QRadioButton>(w, "chkdelta(6)")->text(), QString("6"));
        QCOMPARE(controle<QRadioButton>(w, "chkdelta(12)")->text(), QString("12"));
        // Rd is the smallest load limit; the box, the labels and the
        // variables agree.
        const double rd = reglages.PD3A_Rd_HT;
        QVERIFY(rd > 0);
        // On the hundredths of its secondary value.
        const double limite = std::min({reglages.PD3A_rdLimite1, reglages.PD3A_rdLimite2, reglages.PD3A_rdLimite3});
        QVERIFY(std::fabs(rd - limite) <= 0.005 * reseau.rapportImpedance + 1e-9);
        QCOMPARE(texte(w, "txtRd_HT"), formateNombre(rd, "##0.00"));
        QCOMPARE(texte(w, "txtrd"), formateNombre(rd / 2, "#0.00"));
        QVERIFY(reglages.PDS_x4 >= reglages.PD3A_Rd_bt / 4);
        // Without signalling the acceleration scheme is chosen and hidden.
        QVERIFY(!reglages.SA511_Teleaction);
        QVERIFY(reglages.PD3A_Acceleration);
        QVERIFY(controle<QGroupBox>(w, "frmTéléaction")->isHidden());
        // Tab 0 in front.
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(!controle(w, "Options(0)")->isHidden());
        QVERIFY(controle(w, "Options(2)")->isHidden());
        QVERIFY(controle(w, "txtInerr")->isHidden());
        // Long line, generous transformers: nothing to report.
        for (int n = 22; n <= 25; ++n) QVERIFY(!diag.diagDiscordance[size_t(n - 1)]);
    }

    // A new first zone derives K2, K3 and R1 / X1 again, at once, the
    // factors on their steps nearest the zones as set: the labels, the
    // settings the report prints and the window opened again agree (X2 =
    // K2 X1, X3 = K3 X1).
    void premiereZoneRederivee_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QString>("x1");
        QTest::newRow("modify") << false << "11";
        QTest::newRow("return, kept") << true << "12";
    }
    void premiereZoneRederivee() {
        QFETCH(bool, proposition);
        QFETCH(QString, x1);
        chargeSilencieux(proposition);
        const double x2 = reglages.PDS_X2_HT, x3 = reglages.PDS_X3_HT, rd = reglages.PD3A_Rd_bt;
        QString k2, k3, x3bt, rxo;
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtX1_bt"), x1);
            k2 = texte(d, "txtK2");
            k3 = texte(d, "txtK3");
            x3bt = texte(d, "txtX3_bt");
            rxo = texte(d, "txtrxo");
            // In the proposal mode the typed value is kept.
            if (proposition) repondModal("Command1(1)");
            clique(d, "Command1");
        });
        // The ratio the window worked with (the proposal's OK computes the
        // network again).
        const double ri = reseau.rapportImpedance;
        montreFenetreReglage(4);
        const double x = x1.toDouble();
        QCOMPARE(reglages.PDS_X1_bt, x);
        QCOMPARE(k2, formateNombre(x2 / (ri * x), "0.00"));
        QCOMPARE(k3, formateNombre(x3 / (ri * x), "0.00"));
        QCOMPARE(x3bt, formateNombre(QLocale().toDouble(k3) * x, "##0.00"));
        QCOMPARE(rxo, formateNombre(rd / x, "#0.00"));
        QVERIFY(std::fabs(reglages.PD3A_K2 * reglages.PDS_X1_bt - reglages.PDS_X2_bt) <= 0.005 + 1e-12);
        QVERIFY(std::fabs(reglages.PD3A_K3 * reglages.PDS_X1_bt - reglages.PDS_x3_bt) <= 0.005 + 1e-12);
        QVERIFY(std::fabs(reglages.PD3A_K3 - QLocale().toDouble(k3)) < 1e-12);
        QVERIFY(std::fabs(reglages.SA511_ro - rd / x) < 1e-9);
    }

    // Network zones of 8, 12 and 20 secondary ohms: each zone box takes its
    // own range whatever the others say, so the zones are brought to a
    // fifth or five times by typing each box once, in any order; while a
    // factor is off its potentiometer it shows "####". OK then computes
    // from the values typed, which are the values set, and the window
    // opened again shows them.
    void zonesDansToutOrdre_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<QString>("k2");
        QTest::addColumn<QString>("k3");
        QTest::newRow("a fifth, bottom up") << false << QStringList{"txtX1_bt=1,6", "txtX2_bt=2,4", "txtX3_bt=4"}
                                            << "1,50" << "2,50";
        QTest::newRow("a fifth, top down") << false << QStringList{"txtX3_bt=4", "txtX2_bt=2,4", "txtX1_bt=1,6"}
                                           << "1,50" << "2,50";
        QTest::newRow("a fifth, X2, X3 then X1, Return")
            << true << QStringList{"txtX2_bt=2,4", "txtX3_bt=4", "txtX1_bt=1,6"} << "1,50" << "2,50";
        QTest::newRow("five times, bottom up") << false << QStringList{"txtX1_bt=40", "txtX2_bt=60", "txtX3_bt=100"}
                                               << "1,50" << "2,50";
        QTest::newRow("five times, top down, Return")
            << true << QStringList{"txtX3_bt=100", "txtX2_bt=60", "txtX1_bt=40"} << "1,50" << "2,50";
    }
    void zonesDansToutOrdre() {
        QFETCH(bool, proposition);
        QFETCH(QStringList, saisies);
        QFETCH(QString, k2);
        QFETCH(QString, k3);
        reseau.xPrim2 = 24;
        reseau.xPrim3 = 40;
        chargeSilencieux(proposition);
        QStringList messages, facteurs, notes;
        QString noteVue, x2, k2Vu, k3Vu;
        ScriptModal::ajoute([&](QDialog* d) {
            for (const QString& s : saisies) {
                QString m;
                reglage_test::litMessage(&m);
                saisit(controle<QLineEdit>(d, s.section('=', 0, 0)), s.section('=', 1));
                ScriptModal::vide();
                if (!m.isEmpty()) messages << m;
                facteurs << texte(d, "txtK2") + " " + texte(d, "txtK3");
                notes << QString::number(!controle(d, "noteK2")->isHidden()) +
                             QString::number(!controle(d, "noteK3")->isHidden());
            }
            noteVue = texte(d, "noteK2");
            k2Vu = texte(d, "txtK2");
            k3Vu = texte(d, "txtK3");
            // The values kept, should OK propose.
            ScriptModal::ajoute([](QDialog* q) { reglage_test::clique(q, "Command1(1)"); });
            clique(d, "Command1");
            ScriptModal::vide();
        });
        montreFenetreReglage(4);
        ScriptModal::vide();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        // On the way at least one factor was off its potentiometer, shown so
        // with its tie's note; at the end both hold.
        QVERIFY2(facteurs.join(' ').contains("####"), qPrintable(facteurs.join(" | ")));
        QVERIFY2(notes.join(' ').contains('1'), qPrintable(notes.join(" | ")));
        QCOMPARE(notes.last(), QString("00"));
        QVERIFY2(noteVue.startsWith("X1 ≤ X2 ≤ 5 × X1 (K2 = X2 / X1 from 1 to 5)"), qPrintable(noteVue));
        QCOMPARE(k2Vu, k2);
        QCOMPARE(k3Vu, k3);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(!charge<frmPDS>()->isVisible());
        for (const QString& s : saisies) {
            const double tape = QLocale().toDouble(s.section('=', 1));
            const QString nom = s.section('=', 0, 0);
            const double regle = nom == "txtX1_bt" ? reglages.PDS_X1_bt
                                 : nom == "txtX2_bt" ? reglages.PDS_X2_bt
                                                     : reglages.PDS_x3_bt;
            QCOMPARE(regle, tape);
        }
        QVERIFY(std::fabs(reglages.PD3A_K2 - 1.5) < 1e-12);
        QVERIFY(std::fabs(reglages.PD3A_K3 - 2.5) < 1e-12);
        QCOMPARE(reglages.PDS_X2_HT, 2 * reglages.PDS_X2_bt);
        // Opened again outside the proposal mode it shows the same.
        core.modeReglerTout = false;
        ScriptModal::ajoute([&](QDialog* d) {
            x2 = texte(d, "txtX2_bt");
            k2Vu = texte(d, "txtK2");
            clique(d, "Command1");
        });
        montreFenetreReglage(4);
        QCOMPARE(QLocale().toDouble(x2), reglages.PDS_X2_bt);
        QCOMPARE(k2Vu, k2);
    }

    // A tie left broken at OK, at a tab or at closing: the window stays as it stands,
    // the message names the boxes with their values, the rule and what to
    // change, and the first box is selected on its page; nothing is set.
    // Mended, OK computes.
    void lienRompuAuOK_data() {
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<QString>("acte");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("reparation");
        QTest::addColumn<QString>("note");
        // Beyond the potentiometers' ends by more than half a step; each
        // message and note names the numbers its rule reads.
        QTest::newRow("K2 above 5, OK")
            << QStringList{"txtX2_bt=40,05"} << "Command1"
            << "Second zone reactance (X2) = 40,05 and First zone reactance (X1) = 8,00 do not agree: X1 ≤ X2 ≤ 5 × X1 "
               "(K2 = X2 / X1 from 1 to 5): with X1 at 8,00 ΩS, X2 from 8,00 to 40,00 ΩS. Bring X2 between X1 and "
               "5 × X1, or change X1."
            << "txtX2_bt" << "txtX1_bt=8,01" << "noteK2";
        // Closing the window is no way round the check.
        QTest::newRow("K2 below 1, the window closed")
            << QStringList{"txtX2_bt=1"} << "fermer"
            << "Second zone reactance (X2) = 1,00 and First zone reactance (X1) = 8,00 do not agree: X1 ≤ X2 ≤ 5 × X1 "
               "(K2 = X2 / X1 from 1 to 5): with X1 at 8,00 ΩS, X2 from 8,00 to 40,00 ΩS. Bring X2 between X1 and "
               "5 × X1, or change X1."
            << "txtX2_bt" << "txtX2_bt=8" << "noteK2";
        QTest::newRow("K3 below 1, a tab")
            << QStringList{"txtX3_bt=7,95"} << "TitreOnglet(3)"
            << "Third zone reactance (X3) = 7,95 and First zone reactance (X1) = 8,00 do not agree: X1 ≤ X3 ≤ 10 × X1 "
               "(K3 = X3 / X1 from 1 to 10): with X1 at 8,00 ΩS, X3 from 8,00 to 80,00 ΩS. Bring X3 between X1 and "
               "10 × X1, or change X1."
            << "txtX3_bt" << "txtX1_bt=7,95" << "noteK3";
        QTest::newRow("Rd above 4 X4, OK on another page")
            << QStringList{"txtX4_bt=10", "TitreOnglet(1)", "txtRd_bt=40,01"} << "Command1"
            << "Backward zone reactance (X4) = 10,00 and Fault resistance (Rd) = 40,01 do not agree: X4 ≥ Rd / 4 = "
               "10,0025 ΩS: X4 at least 10,01 ΩS. Raise X4 or lower Rd."
            << "txtX4_bt" << "txtX4_bt=10,01" << "noteX4";
        QTest::newRow("Rd above 4 X4, Rd / 4 on the hundredths")
            << QStringList{"txtX4_bt=10", "TitreOnglet(1)", "txtRd_bt=80"} << "Command1"
            << "Backward zone reactance (X4) = 10,00 and Fault resistance (Rd) = 80,00 do not agree: X4 ≥ Rd / 4 = "
               "20,00 ΩS. Raise X4 or lower Rd."
            << "txtX4_bt" << "txtX4_bt=20" << "noteX4";
    }
    void lienRompuAuOK() {
        QFETCH(QStringList, saisies);
        QFETCH(QString, acte);
        QFETCH(QString, message);
        QFETCH(QString, boite);
        QFETCH(QString, reparation);
        QFETCH(QString, note);
        frmPDS* w = chargeSilencieux();
        QString lu, texteNote;
        bool visible = false, choisie = false;
        int onglet = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            // The proposal was never confirmed: the window shown is loaded afresh.
            w = dynamic_cast<frmPDS*>(d);
            for (const QString& s : saisies) {
                if (!s.contains('=')) clique(d, s);
                else saisit(controle<QLineEdit>(d, s.section('=', 0, 0)), s.section('=', 1));
            }
            if (acte == "fermer") {
                // Leaving asks to drop or stay, naming the tie: "Stay".
                ScriptModal::ajoute([&](QDialog* q) {
                    lu = q->findChild<QPlainTextEdit*>("lblMessage")->toPlainText();
                    clique(q, "Command1(1)");
                });
                d->close();
            } else {
                reglage_test::litMessage(&lu);
                clique(d, acte);
            }
            ScriptModal::vide();
            visible = d->isVisible();
            onglet = w->ongletCourant;
            texteNote = controle<QLabel>(d, note)->isHidden() ? QString() : controle<QLabel>(d, note)->text();
            auto* b = controle<QLineEdit>(d, boite);
            choisie = b->selectedText() == b->text();
            saisit(controle<QLineEdit>(d, reparation.section('=', 0, 0)), reparation.section('=', 1));
            clique(d, "Command1");
        });
        montreFenetreReglage(4);
        ScriptModal::vide();
        if (acte == "fermer")
            QVERIFY2(lu.contains(message), qPrintable(lu));
        else
            QCOMPARE(lu, message);
        QVERIFY(visible);
        QCOMPARE(texteNote, message.section(" do not agree: ", 1).section(". ", 0, 0));
        QCOMPARE(onglet, boite == "txtRd_bt" ? 1 : 0);
        if (acte != "fermer") QVERIFY(choisie);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // Each box's range is what the device sets, from its first step to its
    // last: a value outside it, an empty box included, is refused naming it
    // and changes nothing; a value inside it is put on the device's step
    // silently, shown so, and is the setting.
    void plagesDuRelais_data() {
        QTest::addColumn<QString>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("plage");
        QTest::addColumn<QStringList>("attendus");
        const QStringList rd{"txtRd_bt", "txtrd", "txtRd_HT", "txtX4_bt"};
        QTest::newRow("Rd 0") << "TitreOnglet(1)" << "txtRd_bt" << "0" << "from 0,01 to 80" << rd;
        QTest::newRow("Rd emptied") << "TitreOnglet(1)" << "txtRd_bt" << "" << "from 0,01 to 80" << rd;
        QTest::newRow("Rd 80,01") << "TitreOnglet(1)" << "txtRd_bt" << "80,01" << "from 0,01 to 80" << rd;
        QTest::newRow("Rd 59,83 kept to its hundredths")
            << "TitreOnglet(1)" << "txtRd_bt" << "59,83" << ""
            << QStringList{"txtRd_bt=59,83", "txtrd=59,83", "txtRd_HT=119,66", "txtX4_bt=15,34"};
        QTest::newRow("ko 0,19") << "TitreOnglet(1)" << "txtko" << "0,19" << "from 0,2 to 1,5"
                                 << QStringList{"txtko", "txtpKo"};
        QTest::newRow("ko 0,737 on its hundredths")
            << "TitreOnglet(1)" << "txtko" << "0,737" << "" << QStringList{"txtko=0,74", "txtpKo=0,74"};
        QTest::newRow("θ 86") << "TitreOnglet(1)" << "txtteta" << "86" << "from 70 to 85"
                              << QStringList{"txtteta", "txtPTETA"};
        QTest::newRow("TA 1000") << "TitreOnglet(3)" << "txtt1" << "1000" << "from 0 to 999"
                                 << QStringList{"txtt1", "txtTA"};
        QTest::newRow("TA 0") << "TitreOnglet(3)" << "txtt1" << "0" << "" << QStringList{"txtt1=0", "txtTA=000"};
        // A timer not set left empty stays not set (0 typed is one, an
        // instant step).
        QTest::newRow("TA left empty") << "TitreOnglet(3)" << "txtt1" << "" << "" << QStringList{"txtt1=", "txtTA="};
        QTest::newRow("TD left empty") << "TitreOnglet(3)" << "txtt3" << "" << "" << QStringList{"txtt3=", "txtTD="};
        // Its step of 10 ms would set 9 to 0: refused, saying so.
        QTest::newRow("TD 9") << "TitreOnglet(3)" << "txtt3" << "9"
                              << "would be set at 0 by the device's step of 10 ms: type 0, or at least 10 ms.\n"
                                 "Accepted values: from 0 to 9990."
                              << QStringList{"txtt3", "txtTD"};
        QTest::newRow("TD 10") << "TitreOnglet(3)" << "txtt3" << "10" << ""
                               << QStringList{"txtt3=10", "txtTD=001"};
        QTest::newRow("TD 9995") << "TitreOnglet(3)" << "txtt3" << "9995" << "from 0 to 9990"
                                 << QStringList{"txtt3", "txtTD"};
        // The wheel TD counts tens of milliseconds; between two of its
        // steps a timer goes down to the lower one, as the wheel reads it.
        QTest::newRow("TD 1000") << "TitreOnglet(3)" << "txtt3" << "1000" << ""
                                 << QStringList{"txtt3=1000", "txtTD=100"};
        QTest::newRow("TD 1234") << "TitreOnglet(3)" << "txtt3" << "1234" << ""
                                 << QStringList{"txtt3=1230", "txtTD=123"};
        QTest::newRow("TD 9990") << "TitreOnglet(3)" << "txtt3" << "9990" << ""
                                 << QStringList{"txtt3=9990", "txtTD=999"};
        // X = X1 / C exact: 14,07 / 5.
        QTest::newRow("X1 14,07") << "TitreOnglet(0)" << "txtX1_bt" << "14,07" << ""
                                  << QStringList{"txtX1_bt=14,07", "txtC=5", "txtX=2,814", "txtX1_HT=28,14"};
    }
    void plagesDuRelais() {
        QFETCH(QString, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QString, plage);
        QFETCH(QStringList, attendus);
        chargeSilencieux(true);
        QStringList obtenus;
        QString message;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, onglet);
            // A refused entry leaves what the controls showed.
            if (!plage.isEmpty())
                for (QString& a : attendus) a = a + "=" + texte(d, a);
            reglage_test::litMessage(&message);
            saisit(controle<QLineEdit>(d, boite), saisie);
            ScriptModal::vide();
            for (const QString& a : attendus) obtenus << a.section('=', 0, 0) + "=" + texte(d, a.section('=', 0, 0));
            ScriptModal::ajoute([](QDialog* q) { reglage_test::clique(q, "Command1(1)"); });
            clique(d, "Command1");
            ScriptModal::vide();
        });
        montreFenetreReglage(4);
        ScriptModal::vide();
        QCOMPARE(obtenus, attendus);
        if (plage.isEmpty()) {
            QCOMPARE(message, QString());
        } else {
            const QString lu = saisie.isEmpty() ? QStringLiteral("an empty box, read as 0,") : "\"" + saisie + "\"";
            // A range alone: the value is beyond it.
            const QString raison = plage.startsWith("from") ? "is out of range.\nAccepted values: " + plage : plage;
            QVERIFY2(message.contains(lu + " " + raison), qPrintable(message));
        }
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // In the proposal mode X4, never typed, follows the proposal from the Rd
    // now set: (50 - 19.32) / 2 = 15.34, raised to Rd / 4 only while that is
    // larger; Rd is not held to 4 × X4 there.
    void x4SuitRdEnProposition() {
        chargeSilencieux(true);
        QStringList x4;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            for (const char* rd : {"80", "1", "24"}) {
                saisit(controle<QLineEdit>(d, "txtRd_bt"), rd);
                x4 << texte(d, "txtX4_bt");
            }
            ScriptModal::vide();
            clique(d, "Command1");
            ScriptModal::vide();
        });
        montreFenetreReglage(4);
        ScriptModal::vide();
        QCOMPARE(x4, (QStringList{"20,00", "15,34", "15,34"}));
        QCOMPARE(reglages.PDS_x4, 15.34);
        QCOMPARE(reglages.PD3A_Rd_bt, 24.0);
    }

    void courantSecondaireCinqAmperes() {
        reseau.courantSecondaire = 5;
        frmPDS* w = chargeSilencieux();
        QVERIFY(!controle(w, "txtInerr")->isHidden());
        QCOMPARE(texte(w, "txtInerr"), QString("Error: the implemented rated secondary current must be  1 A"));
    }

    void editionEtOK() {
        chargeSilencieux();
        ScriptModal::ajoute([](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtX1_bt"), "10");
            QCOMPARE(texte(d, "txtX1_bt"), QString("10,00"));
            QCOMPARE(texte(d, "txtC"), QString("5"));
            QCOMPARE(texte(d, "txtX"), QString("2"));
            QCOMPARE(texte(d, "txtX1_HT"), QString("20,00"));
            saisit(controle<QLineEdit>(d, "txtX3_bt"), "100");
            QCOMPARE(texte(d, "txtK3"), QString("10,00"));
            QCOMPARE(texte(d, "txtX3_bt"), QString("100,00"));
            clique(d, "TitreOnglet(3)");
            saisit(controle<QLineEdit>(d, "txtt3"), "101");
            QCOMPARE(texte(d, "txtt3"), QString("100"));
            QCOMPARE(texte(d, "txtTD"), QString("010"));
            saisit(controle<QLineEdit>(d, "txtt1"), "abc");
            // Refused: TA stays not set.
            QCOMPARE(texte(d, "txtt1"), QString());
            QVERIFY(core.texteMessage.contains("\"abc\" is not a number."));
            clique(d, "Command1");
        });
        ScriptModal::ajoute([](QDialog*) {});  // the refusal of "abc"
        montreFenetreReglage(4);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(estChargee<frmPDS>());
        QVERIFY(!charge<frmPDS>()->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(reglages.PDS_C, int16_t(5));
        QCOMPARE(reglages.PDS_X1_HT, 20.0);
        QCOMPARE(reglages.PDS_X3_HT, 200.0);
        QCOMPARE(reglages.PD3A_t3, int16_t(100));
        QCOMPARE(reglages.PD3A_t1, int16_t(0));
        // Outside the proposal mode OK leaves the plot and the data flag.
        QVERIFY(!core.donneesModifiees);
    }

    // A first zone of 0 (typed or an emptied box) is refused: nothing is
    // stored, the box gets back its value, and X2 is still fitted after it.
    void premiereZoneNulle_data() {
        QTest::addColumn<QString>("saisie");
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("negative") << "-2";
    }
    void premiereZoneNulle() {
        QFETCH(QString, saisie);
        chargeSilencieux();
        QString avant, apres, x2, k2;
        ScriptModal::ajoute([&](QDialog* d) {
            avant = texte(d, "txtX1_bt");
            saisit(controle<QLineEdit>(d, "txtX1_bt"), saisie);
            apres = texte(d, "txtX1_bt");
            saisit(controle<QLineEdit>(d, "txtX2_bt"), "12");
            x2 = texte(d, "txtX2_bt");
            k2 = texte(d, "txtK2");
            clique(d, "Command1");
        });
        ScriptModal::ajoute([](QDialog*) {});  // the refusal
        const double x1 = reglages.PDS_X1_bt;
        montreFenetreReglage(4);
        QCOMPARE(apres, avant);
        QCOMPARE(reglages.PDS_X1_bt, x1);
        const QString lu = saisie.isEmpty() ? QStringLiteral("an empty box, read as 0,") : "\"" + saisie + "\"";
        QVERIFY2(core.texteMessage.startsWith("First zone reactance (X1): " + lu +
                                              " is out of range.\r\nAccepted values: from 0,01 to 50"),
                 qPrintable(core.texteMessage));
        QCOMPARE(x2, formateNombre(reglages.PDS_X2_bt, "##0.00"));
        QCOMPARE(k2, formateNombre(reglages.PD3A_K2, "0.00"));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void okSansQuitterLaBoite() {
        // OK pressed by its letter: the box being edited is left first, so
        // the first zone is fitted before the page is saved.
        frmPDS* w = chargeSilencieux();
        bool focus = false;
        ScriptModal::ajoute([&](QDialog* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            auto* x1 = controle<QLineEdit>(d, "txtX1_bt");
            x1->setFocus(Qt::TabFocusReason);
            focus = x1->hasFocus();
            x1->setText("12,5");
            controle<QPushButton>(d, "Command1")->click();
        });
        montreModal(w);
        QVERIFY(focus);
        QCOMPARE(reglages.PDS_C, int16_t(5));
        QCOMPARE(reglages.PDS_X, 2.5);
        QCOMPARE(reglages.PDS_X1_bt, 12.5);
        QCOMPARE(reglages.PDS_X1_HT, 25.0);
        QCOMPARE(texte(w, "txtX1_bt"), QString("12,50"));
    }

    void erreurDejaSignalee() {
        // An error reported elsewhere while the window is open: the next tab
        // switch does not save the page and is done with it; the one after
        // saves its page again.
        frmPDS* w = chargeSilencieux();
        bool apresPremier = true, apresSecond = true;
        int16_t erreur = 99;
        ScriptModal::ajoute([&](QDialog* d) {
            diag.diagDiscordance[21] = true;
            core.numeroErreur = -1;
            clique(d, "TitreOnglet(1)");
            apresPremier = diag.diagDiscordance[21];
            erreur = core.numeroErreur;
            clique(d, "TitreOnglet(2)");
            apresSecond = diag.diagDiscordance[21];
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY(apresPremier);
        QCOMPARE(erreur, int16_t(0));
        QVERIFY(!apresSecond);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void schemaDeTeleaction() {
        frmPDS* w = chargeSilencieux();
        ScriptModal::ajoute([](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            controle<QCheckBox>(d, "chkTéléaction")->click();
            QVERIFY(!controle(d, "frmTéléaction")->isHidden());
            controle<QRadioButton>(d, "chkVerrouillage")->click();
            controle<QCheckBox>(d, "chkDoublée")->click();
            clique(d, "TitreOnglet(1)");
            controle<QRadioButton>(d, "chkdelta(12)")->click();
            clique(d, "TitreOnglet(3)");
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY(reglages.SA511_Teleaction);
        QVERIFY(reglages.PD3A_Verrouillage);
        QVERIFY(!reglages.PD3A_Acceleration);
        QVERIFY(reglages.PDS_Doublee);
        QCOMPARE(reglages.PDS_delta, 12.0);
        // The option not chosen keeps its caption.
        QCOMPARE(controle<QRadioButton>(w, "chkdelta(6)")->text(), QString("6"));
        QCOMPARE(controle<QRadioButton>(w, "chkdelta(12)")->text(), QString("12"));
    }

    void questionDeRetour_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("tape");
        QTest::newRow("proposal mode, continue") << true << "Command1(0)" << 0 << "20";
        QTest::newRow("proposal mode, cancel") << true << "Command1(1)" << 1 << "20";
        QTest::newRow("nothing typed on the right") << true << "" << 0 << "";
        QTest::newRow("no question outside it") << false << "" << 0 << "20";
    }
    void questionDeRetour() {
        // Back to a tab on the left in the proposal mode asks only when a
        // value was typed to its right; OK then closes without asking.
        QFETCH(bool, proposition);
        QFETCH(QString, reponse);
        QFETCH(int, onglet);
        QFETCH(QString, tape);
        frmPDS* w = chargeSilencieux(proposition);
        const double propose = reglages.PD3A_Rd_bt;
        QString question;
        int16_t ongletFinal = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "Onglet(1)");
            QCOMPARE(w->ongletCourant, int16_t(1));
            if (!tape.isEmpty()) saisit(controle<QLineEdit>(d, "txtRd_bt"), tape);
            if (!reponse.isEmpty()) {
                ScriptModal::ajoute([&](QDialog* q) {
                    question = q->findChild<QPlainTextEdit*>()->toPlainText();
                    QVERIFY(core.initialisationSuspendue);
                    controle<QPushButton>(q, reponse)->click();
                });
            }
            clique(d, "TitreOnglet(0)");
            ongletFinal = w->ongletCourant;
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(int(ongletFinal), onglet);
        QVERIFY(!core.initialisationSuspendue);
        if (!reponse.isEmpty())
            // The Part's sentence, then the typed values "Continue" gives up.
        QVERIFY2(question.startsWith(QString("Attention, in mode \"return\"\nthe selection of a nail index on the left make "
                                       "re-reckon all the nail indexes on the right.")) && question.contains("gives up what you typed on the pages to the right:"),
                 qPrintable(question));
        if (!reponse.isEmpty()) QCOMPARE(core.boutonsMessage[1], QString("&cancel"));
        // "Continue" gives up the value typed to the right, also where no
        // step proposes it again; "cancel" stays on the page that holds it.
        QCOMPARE(reglages.PD3A_Rd_bt, tape.isEmpty() || reponse == "Command1(0)" ? propose : 20.0);
    }

    void lettresDesOnglets_data() {
        QTest::addColumn<bool>("alt");
        QTest::addColumn<char>("lettre");
        QTest::addColumn<int>("onglet");
        QTest::newRow("Alt press then Z") << true << 'Z' << 2;
        QTest::newRow("Alt press then T") << true << 'T' << 3;
        QTest::newRow("plain press then Z") << false << 'Z' << 0;
        QTest::newRow("lower case z") << true << 'z' << 0;
        QTest::newRow("L names no tab") << true << 'L' << 0;
    }
    void lettresDesOnglets() {
        QFETCH(bool, alt);
        QFETCH(char, lettre);
        QFETCH(int, onglet);
        frmPDS* w = chargeSilencieux();
        int16_t obtenu = -1;
        bool pageVisible = false;
        ScriptModal::ajoute([&](QDialog* d) {
            QTest::mouseClick(d, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier, QPoint(2, 2));
            QTest::keyClick(d, lettre);
            obtenu = w->ongletCourant;
            pageVisible = !controle(d, nomIndexe("Options", w->ongletCourant))->isHidden();
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(int(obtenu), onglet);
        QVERIFY(pageVisible);
    }

    void echecDuCalcul() {
        // A first zone of 0 cannot be fitted: the setting stays failed.
        reseau.xPrim1 = 0;
        frmPDS* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(11));
        // "set" recomputes, fails again and opens the window after saying
        // why; OK fails again and says so once.
        const reglage_test::Reglage r = reglage_test::regle();
        QVERIFY(r.ouverte);
        QCOMPARE(r.messages.size(), 2);
        for (const QString& m : r.messages) QVERIFY2(m.startsWith("The reckon is impossible"), qPrintable(m));
        QVERIFY(estChargee<frmPDS>());
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QVERIFY(!reglages.calcul.calcule());
    }

    void erreurEnCoursRecalculee() {
        // An error left by a failed step while the window is open: the next
        // tab change computes, and its result decides.
        frmPDS* w = chargeSilencieux();
        ScriptModal::ajoute([&](QDialog* d) {
            core.numeroErreur = 11;
            clique(d, "TitreOnglet(1)");
            QCOMPARE(core.numeroErreur, int16_t(0));
            QCOMPARE(w->ongletCourant, int16_t(1));
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void okEnProposition_data() {
        QTest::addColumn<double>("xPrim1");
        QTest::addColumn<double>("xPrim3");
        QTest::addColumn<bool>("plafond");
        QTest::newRow("usual reaches") << 16.0 << 50.0 << false;
        QTest::newRow("half-width above 1000") << 100.0 << 2000.0 << true;
    }
    void okEnProposition() {
        // OK in the proposal mode keeps what the user confirmed, rescales
        // the plot and redraws; the PDS builder then unloads the window and
        // nothing proposes the values again.
        QFETCH(double, xPrim1);
        QFETCH(double, xPrim3);
        QFETCH(bool, plafond);
        reseau.xPrim1 = xPrim1;
        reseau.xPrim3 = xPrim3;
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        reglages.calcul.calculFini(true);
        options.afficheAntipompage = options.afficheMonophase = options.afficheTriphase = true;
        options.afficheZones = options.afficheDirectionnel = true;
        frmPDS* w = chargeSilencieux(true);
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txtRd_bt"), "30");
            saisit(controle<QLineEdit>(d, "txtko"), "1,5");
            clique(d, "Command1");
        });
        montreModal(w);
        trace.imageTrace = nullptr;
        QVERIFY(!estChargee<frmPDS>());
        QCOMPARE(reglages.PD3A_Rd_bt, 30.0);
        QCOMPARE(reglages.PD3A_Rd_HT, 60.0);
        QCOMPARE(reglages.PD3A_ko_reg, 1.5);
        QVERIFY(core.donneesModifiees);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(trace.nbSegments >= 25);
        double h = std::max({1.5 * 60 / 2.5, 1.2 * reglages.PDS_X3_HT, 1.2 * reglages.PDS_X4_HT});
        QCOMPARE(h > 1000, plafond);
        h = std::min(h, 1000.0);
        QCOMPARE(surface.scaleLeft(), float(-h));
        QCOMPARE(surface.scaleTop(), float(h));
        QCOMPARE(surface.scaleWidth(), float(2 * h));
        QCOMPARE(surface.scaleHeight(), float(-2 * h));
    }
};

QTEST_MAIN(TestFrmPDS)
#include "tst_frmPDS.moc"
