// The PD3A settings window driven by its control names: silent load in the
// proposal mode, the variant kept over a reopening, the entry boxes, the
// out-of-step box, tab changes with the warnings, letters, OK and the
// error path.
#include "characteristics/constructeurs.h"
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
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relaycalc/calcul_pd3a.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPD3A.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
EtatReglages& R = reglages;

QString texte(QWidget* w, const QString& nom) {
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    return "<missing " + nom + ">";
}

void clique(QWidget* w, const QString& nom) { reglage_test::clique(w, nom); }

// Loads the window as the start-up does: proposed in the proposal mode,
// then left in the mode asked for.
frmPD3A* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmPD3A>(3, proposition); }

void reseauPD3A() {
    reseauMaille225(3);
    reseau.courantPrimaire = 1000;
}
}  // namespace

class TestFrmPD3A : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmPD3A>();
        laisseEvenements();
        nettoyageTest();
        reseauPD3A();
    }
    void cleanup() {
        decharge<frmPD3A>();
        laisseEvenements();
    }

    void chargementEnProposition() {
        frmPD3A* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("TAVEL [VORTELINE]"));
        QCOMPARE(core.titreMessage, QString("VORTELINE : Attention"));
        QCOMPARE(texte(w, "TitreOnglet(1)"), QString("&Pick up"));
        QVERIFY(controle(w, "onglet(2)"));
        // A new window is a PD3A6562 with out-of-step blocking.
        QVERIFY(controle<QRadioButton>(w, "chktype2")->isChecked());
        QVERIFY(controle<QCheckBox>(w, "chkpompage")->isChecked());
        QVERIFY(R.PD3A_type2 && !R.PD3A_type1);
        // X1 16 / 2 = 8 secondary: 40.85 / 5.12 at position 87.
        QCOMPARE(texte(w, "txtX1_bt"), QString("8,00"));
        QCOMPARE(texte(w, "txtX1_HT"), QString("16,00"));
        QCOMPARE(texte(w, "txtX1reg_BT"), QString("7,98"));
        QCOMPARE(texte(w, "txtX1reg_HT"), QString("15,96"));
        QCOMPARE(texte(w, "txtk1"), QString("7"));
        QCOMPARE(texte(w, "txtm1"), QString("3"));
        // X2 15: 15.05 at position 56; X3 25: 1.8 × X2.
        QCOMPARE(texte(w, "txtX2reg_BT"), QString("15,05"));
        QCOMPARE(texte(w, "txtk2"), QString("4"));
        QCOMPARE(texte(w, "txtm2"), QString("8"));
        QCOMPARE(texte(w, "txtX3Reg_HT"), QString("54,18"));
        QCOMPARE(texte(w, "txtk3"), QString("8"));
        // X4 (50 - 19.32) / 2 = 15.34: 16.45 (step 10).
        QCOMPARE(texte(w, "txtX4_bt"), QString("15,34"));
        QCOMPARE(texte(w, "txtX4reg_BT"), QString("16,45"));
        QCOMPARE(texte(w, "txtk4"), QString("10"));
        // The band the device sets, in primary ohms.
        QCOMPARE(texte(w, "txtdeltar"), QString("22,00"));
        // Pick-up resistance from the load area; the band of 11 and 7.5 Ω.
        QCOMPARE(R.PD3A_deltar, 22.0f);
        QVERIFY(R.PD3A_Rd_HT > 0);
        QCOMPARE(texte(w, "Txtrd_bt"), formateNombre(R.PD3A_Rd_bt, "##0.00"));
        QCOMPARE(texte(w, "txtRd"), formateNombre(R.PD3A_rd, "#0"));
        QCOMPARE(texte(w, "txtrreg_HT"), formateNombre(R.PD3A_rreg_HT, "#0.00"));
        QCOMPARE(texte(w, "txtrsurx"), formateNombre(R.SA511_ro, "#0.##"));
        // A long line: acceleration.
        QVERIFY(R.SA511_Teleaction && R.PD3A_Acceleration && !R.PD3A_Verrouillage);
        QVERIFY(controle<QRadioButton>(w, "chkaccélération")->isChecked());
        QVERIFY(!controle(w, "chkVerrouillage")->isHidden());
        // 75°: position 7; ko 0.7 = 0.1 × (7 + 10).
        QCOMPARE(texte(w, "Txtteta"), QString("75"));
        QCOMPARE(texte(w, "txtpos_teta"), QString("7"));
        QCOMPARE(texte(w, "txtko_reg"), QString("0,7"));
        QCOMPARE(texte(w, "txtko1"), QString("7"));
        QCOMPARE(texte(w, "txtko2"), QString("10"));
        QCOMPARE(texte(w, "txtir_ht"), QString("240"));
        // The proposal sets no timer: nor its wheels.
        QCOMPARE(texte(w, "txtTA(1)"), QString());
        QCOMPARE(texte(w, "txtTD"), QString());
        QCOMPARE(R.PDS_X3_HT, 50.0);
        // The checks ran: diagnostic 16's limit is the band.
        QCOMPARE(diag.diagLimite[15], 22.0);
        QCOMPARE(w->ongletCourant, int16_t(0));
    }

    void varianteGardee() {
        // The drawing unloads the window; a reopening keeps PD3A6062.
        chargeSilencieux();
        ScriptModal::ajoute([](QDialog* d) {
            QVERIFY(!texte(d, "txtm2").isEmpty());
            controle<QRadioButton>(d, "chktype1")->click();
            // The 6062 has no m2.
            QCOMPARE(texte(d, "txtm2"), QString());
            clique(d, "Command1");
        });
        montreFenetreReglage(3);
        QVERIFY(R.PD3A_type1 && !R.PD3A_type2);
        QCOMPARE(R.PD3A_kRelais, 5.18f);
        const double x2 = R.PD3A_X2reg_BT, k2 = R.PD3A_K2;
        QVERIFY(R.PD3A_X2reg_BT >= R.PD3A_X1reg_BT);
        tracePD3A();
        QVERIFY(!estChargee<frmPD3A>());
        laisseEvenements();
        frmPD3A* w = chargeSilencieux();
        QVERIFY(controle<QRadioButton>(w, "chktype1")->isChecked());
        QVERIFY(R.PD3A_type1 && !R.PD3A_type2);
        QCOMPARE(R.PD3A_X2reg_BT, x2);
        QCOMPARE(R.PD3A_K2, k2);
    }

    // Each box typed and left: what the window shows and stores. A value
    // off its device's step is cut down to it; one beyond what the device
    // sets is refused naming that range, and nothing changes.
    void saisies_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QStringList>("attendus");
        QTest::addColumn<QString>("plage");
        QTest::newRow("Rd 59,99: potentiometer 11")
            << 1 << "Txtrd_bt" << "59,99"
            << QStringList{"Txtrd_bt=59,99", "txtrd_HT=119,98", "txtRd=11", "txtrreg_BT=55,00", "txtrreg_HT=110,00"}
            << "";
        QTest::newRow("Rd 5: potentiometer 1")
            << 1 << "Txtrd_bt" << "5" << QStringList{"Txtrd_bt=5,00", "txtRd=1", "txtrreg_BT=5,00", "txtrreg_HT=10,00"}
            << "";
        // The potentiometer's positions 1 to 11 set 5 to 55: below 5 and
        // from 60 on is beyond.
        QTest::newRow("Rd 80") << 1 << "Txtrd_bt" << "80" << QStringList{"Txtrd_bt", "txtRd"} << "from 5 to 59,99.";
        QTest::newRow("Rd -3") << 1 << "Txtrd_bt" << "-3" << QStringList{"Txtrd_bt", "txtRd"} << "from 5 to 59,99.";
        QTest::newRow("Rd 0") << 1 << "Txtrd_bt" << "0" << QStringList{"Txtrd_bt", "txtRd", "txtrreg_BT"}
                              << "from 5 to 59,99.";
        QTest::newRow("Rd 4,99") << 1 << "Txtrd_bt" << "4,99" << QStringList{"Txtrd_bt", "txtRd", "txtrreg_BT"}
                                 << "from 5 to 59,99.";
        QTest::newRow("angle 74,9: whole degrees only")
            << 1 << "Txtteta" << "74,9" << QStringList{"Txtteta", "txtpos_teta"}
            << "is not a whole number: this box takes whole numbers only.\nAccepted values: from 45 to 85.";
        QTest::newRow("angle 75") << 1 << "Txtteta" << "75" << QStringList{"Txtteta=75", "txtpos_teta=7"} << "";
        QTest::newRow("angle 47: cut down") << 1 << "Txtteta" << "47" << QStringList{"Txtteta=45", "txtpos_teta=1"}
                                            << "";
        QTest::newRow("angle 30") << 1 << "Txtteta" << "30" << QStringList{"Txtteta", "txtpos_teta"} << "from 45 to 85.";
        QTest::newRow("angle 86") << 1 << "Txtteta" << "86" << QStringList{"Txtteta", "txtpos_teta"} << "from 45 to 85.";
        // Above 99 ms T1 is set in steps of 10 ms: the box shows what its wheel sets.
        QTest::newRow("T1 555: 550") << 2 << "TxtT1" << "555" << QStringList{"TxtT1=550", "txtTA(0)=55", "txtTA(1)=10"}
                                     << "";
        QTest::newRow("T1 99") << 2 << "TxtT1" << "99" << QStringList{"TxtT1=99", "txtTA(0)=99", "txtTA(1)=1"} << "";
        QTest::newRow("T1 990") << 2 << "TxtT1" << "990" << QStringList{"TxtT1=990", "txtTA(0)=99", "txtTA(1)=10"} << "";
        QTest::newRow("T1 995") << 2 << "TxtT1" << "995" << QStringList{"TxtT1", "txtTA(0)"} << "from 0 to 990.";
        QTest::newRow("T1 40000") << 2 << "TxtT1" << "40000" << QStringList{"TxtT1", "txtTA(0)"} << "from 0 to 990.";
        QTest::newRow("T2 125: 120") << 2 << "txtT2" << "125" << QStringList{"txtT2=120", "txtTB=12"} << "";
        QTest::newRow("T2 1234") << 2 << "txtT2" << "1234" << QStringList{"txtT2", "txtTB"} << "from 0 to 990.";
        QTest::newRow("T3 -20") << 2 << "txtT3" << "-20" << QStringList{"txtT3", "txtTC"} << "from 0 to 990.";
        QTest::newRow("T4 250: 200") << 2 << "txtT4" << "250" << QStringList{"txtT4=200", "txtTD=02"} << "";
        QTest::newRow("T4 12345") << 2 << "txtT4" << "12345" << QStringList{"txtT4", "txtTD"} << "from 0 to 9900.";
        QTest::newRow("T4 1e9") << 2 << "txtT4" << "1e9" << QStringList{"txtT4", "txtTD"} << "from 0 to 9900.";
        // A timer not set left empty stays not set (0 typed is one); a timer
        // its step would set to 0 is refused.
        QTest::newRow("T1 left empty") << 2 << "TxtT1" << "" << QStringList{"TxtT1=", "txtTA(0)="} << "";
        QTest::newRow("T4 left empty") << 2 << "txtT4" << "" << QStringList{"txtT4=", "txtTD="} << "";
        QTest::newRow("T1 0") << 2 << "TxtT1" << "0" << QStringList{"TxtT1=0", "txtTA(0)=00", "txtTA(1)=1"} << "";
        QTest::newRow("T2 5") << 2 << "txtT2" << "5" << QStringList{"txtT2", "txtTB"}
                              << "would be set at 0 by the device's step of 10 ms: type 0, or at least 10 ms.\n"
                                 "Accepted values: from 0 to 990.";
        QTest::newRow("T3 9") << 2 << "txtT3" << "9" << QStringList{"txtT3", "txtTC"}
                              << "would be set at 0 by the device's step of 10 ms: type 0, or at least 10 ms.\n"
                                 "Accepted values: from 0 to 990.";
        QTest::newRow("T4 99") << 2 << "txtT4" << "99" << QStringList{"txtT4", "txtTD"}
                               << "would be set at 0 by the device's step of 100 ms: type 0, or at least 100 ms.\n"
                                  "Accepted values: from 0 to 9900.";
        QTest::newRow("T2 10") << 2 << "txtT2" << "10" << QStringList{"txtT2=10", "txtTB=01"} << "";
        QTest::newRow("T4 100") << 2 << "txtT4" << "100" << QStringList{"txtT4=100", "txtTD=01"} << "";
        // The primary label shows what the box holds (ratio 2); the first
        // position of the table sets X1.
        QTest::newRow("X1 0,51: the set first position")
            << 0 << "txtX1_bt" << "0,51" << QStringList{"txtX1_bt=0,51", "txtX1_HT=1,02", "txtk1=0", "txtm1=1"} << "";
    }
    void saisies() {
        QFETCH(int, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QStringList, attendus);
        QFETCH(QString, plage);
        chargeSilencieux();
        QStringList obtenus;
        QString message;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", onglet));
            // A refused entry leaves what the controls showed.
            if (!plage.isEmpty())
                for (QString& a : attendus) a = a + "=" + texte(d, a);
            reglage_test::litMessage(&message);
            saisit(controle<QLineEdit>(d, boite), saisie);
            ScriptModal::vide();
            for (const QString& a : attendus) {
                const QString nom = a.section('=', 0, 0);
                obtenus << nom + "=" + texte(d, nom);
            }
            clique(d, "Command1");
        });
        montreFenetreReglage(3);
        QCOMPARE(obtenus, attendus);
        if (plage.isEmpty()) {
            QCOMPARE(message, QString());
        } else {
            // A range alone: the value is beyond it.
            const QString raison = plage.startsWith("from") ? "is out of range.\nAccepted values: " + plage : plage;
            const QString lu = saisie.isEmpty() ? QStringLiteral("an empty box, read as 0,") : "\"" + saisie + "\"";
            QVERIFY2(message.contains(lu + " " + raison), qPrintable(message));
        }
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // Each row: the variant, the box, the value refused and the range named,
    // the device's span on its tables whatever the other zones say (X2 and
    // X3 of PD3A6062 as multiples of any set X1, X3 of PD3A6562 of any set
    // X2). Nothing the window shows or stores changes.
    void plagesDesZones_data() {
        QTest::addColumn<bool>("type1");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("plage");
        QTest::newRow("X1 below the table") << false << "txtX1_bt" << "0,5" << "from 0,51 to 50,39.";
        QTest::newRow("X1 0") << false << "txtX1_bt" << "0" << "from 0,51 to 50,39.";
        QTest::newRow("X1 1e300") << false << "txtX1_bt" << "1e300" << "from 0,51 to 50,39.";
        QTest::newRow("PD3A6062 X1") << true << "txtX1_bt" << "49,81" << "from 0,51 to 49,8.";
        QTest::newRow("PD3A6062 X2 beyond 5 × the last X1") << true << "txtX2_bt" << "242,77" << "from 0,5 to 242,76.";
        QTest::newRow("PD3A6062 X3 below the first X1") << true << "txtX3_bt" << "0,49" << "from 0,5 to 485,52.";
        QTest::newRow("PD3A6562 X2 beyond its table") << false << "txtX2_bt" << "258,01" << "from 2,6 to 258.";
        QTest::newRow("PD3A6562 X3 beyond 2,5 × the last X2") << false << "txtX3_bt" << "646,26"
                                                               << "from 2,63 to 646,25.";
        QTest::newRow("X4 beyond the table") << false << "txtX4_bt" << "25,01" << "from 2,5 to 25.";
    }
    void plagesDesZones() {
        QFETCH(bool, type1);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, plage);
        R.PD3A_type1 = type1;
        reglage_test::reglageConfirme(3);  // a setting of this variant made
        chargeSilencieux();
        QVERIFY(R.PD3A_type1 == type1);
        const QStringList noms = {"txtX1_bt", "txtX2_bt", "txtX3_bt", "txtX4_bt", "txtX1reg_BT", "txtX2reg_BT",
                                  "txtX3reg_BT", "txtX4reg_BT", "txtk1", "txtk2", "txtk3", "txtk4"};
        QStringList avant, apres;
        QString message;
        const EtatReglages reglagesAvant = R;
        ScriptModal::ajoute([&](QDialog* d) {
            for (const QString& n : noms) avant << texte(d, n);
            reglage_test::litMessage(&message);
            saisit(controle<QLineEdit>(d, boite), saisi);
            ScriptModal::vide();
            for (const QString& n : noms) apres << texte(d, n);
            clique(d, "Command1");
        });
        montreFenetreReglage(3);
        QVERIFY2(message.contains("\"" + saisi + "\" is out of range.\nAccepted values: " + plage), qPrintable(message));
        QCOMPARE(apres, avant);
        QCOMPARE(R.PD3A_X1_HT, reglagesAvant.PD3A_X1_HT);
        QCOMPARE(R.PD3A_X2_HT, reglagesAvant.PD3A_X2_HT);
        QCOMPARE(R.PD3A_X3_HT, reglagesAvant.PD3A_X3_HT);
        QCOMPARE(R.PD3A_X2reg_BT, reglagesAvant.PD3A_X2reg_BT);
        QCOMPARE(R.PD3A_X3reg_BT, reglagesAvant.PD3A_X3reg_BT);
    }

    // The zones brought to a fifth and to five times by typing each box once,
    // in any order: while a zone set as a multiple of another is beyond its
    // factors, its set values and code show "####" and its tie's note shows;
    // OK then sets the desired values typed, fitted, and computes. Left
    // broken, OK keeps the window, naming the boxes and the rule.
    // Rows: the variant, the boxes typed in order, whether the ties hold at
    // the end, and when not the rule OK names and the notes shown (X2's of
    // the variant, X3's of the variant).
    void zonesDansToutOrdre_data() {
        QTest::addColumn<bool>("type1");
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<bool>("tenu");
        QTest::addColumn<QString>("regle");
        QTest::addColumn<QString>("notes");
        QTest::newRow("PD3A6062, a fifth, bottom up")
            << true << QStringList{"txtX1_bt=1,6", "txtX2_bt=3", "txtX3_bt=5"} << true << "" << "00";
        QTest::newRow("PD3A6062, a fifth, top down")
            << true << QStringList{"txtX3_bt=5", "txtX2_bt=3", "txtX1_bt=1,6"} << true << "" << "00";
        QTest::newRow("PD3A6062, five times, bottom up")
            << true << QStringList{"txtX1_bt=40", "txtX2_bt=75", "txtX3_bt=125"} << true << "" << "00";
        QTest::newRow("PD3A6562, a fifth, X3, X2 then X1")
            << false << QStringList{"txtX3_bt=5", "txtX2_bt=3", "txtX1_bt=1,6"} << true << "" << "00";
        QTest::newRow("PD3A6562, five times, X2 then X3") << false << QStringList{"txtX2_bt=75", "txtX3_bt=125"}
                                                         << true << "" << "00";
        QTest::newRow("PD3A6062, X2 left beyond 5 X1")
            << true << QStringList{"txtX1_bt=1,6"} << false << "6062: the set X1 ≤ X2" << "11";
        QTest::newRow("PD3A6562, X3 left beyond 2,5 X2")
            << false << QStringList{"txtX2_bt=9"} << false << "6562: the set X2 ≤ X3" << "01";
        // The second zone set on its own table under the first (4.24 under
        // 7.98): told as PD3A6062 tells it.
        QTest::newRow("PD3A6562, X2 left under X1")
            << false << QStringList{"txtX2_bt=4,22", "txtX3_bt=5"} << false << "6562: the set X2 ≥ the set X1" << "10";
        QTest::newRow("PD3A6062, X2 left under X1")
            << true << QStringList{"txtX2_bt=4,22", "txtX3_bt=20"} << false << "6062: the set X1 ≤ X2" << "10";
    }
    void zonesDansToutOrdre() {
        QFETCH(bool, type1);
        QFETCH(QStringList, saisies);
        QFETCH(bool, tenu);
        QFETCH(QString, regle);
        QFETCH(QString, notes);
        R.PD3A_type1 = type1;
        reglage_test::reglageConfirme(3);  // a setting of this variant made
        frmPD3A* w = chargeSilencieux();
        QStringList messages, regles;
        QString refus;
        bool visible = false;
        ScriptModal::ajoute([&](QDialog* d) {
            for (const QString& s : saisies) {
                QString m;
                reglage_test::litMessage(&m);
                saisit(controle<QLineEdit>(d, s.section('=', 0, 0)), s.section('=', 1));
                ScriptModal::vide();
                if (!m.isEmpty()) messages << m;
                regles << texte(d, "txtX2reg_BT") + " " + texte(d, "txtk2") + " " + texte(d, "txtX3reg_BT") + " " +
                              texte(d, "txtk3") + " " +
                              QString::number(!controle(d, type1 ? "noteX2" : "noteX2b")->isHidden()) +
                              QString::number(!controle(d, type1 ? "noteX3a" : "noteX3b")->isHidden());
            }
            reglage_test::litMessage(&refus);
            clique(d, "Command1");
            ScriptModal::vide();
            visible = d->isVisible();
            if (visible) d->hide();
        });
        montreFenetreReglage(3);
        ScriptModal::vide();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY2(regles.join(' ').contains("####"), qPrintable(regles.join(" | ")));
        QCOMPARE(visible, !tenu);
        if (!tenu) {
            QVERIFY2(refus.contains(" do not agree: PD3A" + regle), qPrintable(refus));
            QVERIFY2(regles.last().endsWith(notes), qPrintable(regles.last()));
            return;
        }
        QCOMPARE(refus, QString());
        QVERIFY2(!regles.last().contains("####") && regles.last().endsWith("00"), qPrintable(regles.last()));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(!w->isVisible());
        const double ri = reseau.rapportImpedance;
        for (const QString& s : saisies) {
            const double tape = QLocale().toDouble(s.section('=', 1));
            const QString nom = s.section('=', 0, 0);
            const double desire = nom == "txtX1_bt" ? R.PD3A_X1_HT : nom == "txtX2_bt" ? R.PD3A_X2_HT : R.PD3A_X3_HT;
            QVERIFY(std::fabs(desire - ri * tape) < 1e-9);
        }
        // Set as multiples within the factors' tables.
        if (type1) {
            QVERIFY(R.PD3A_X2reg_BT >= R.PD3A_X1reg_BT - 0.01 && R.PD3A_X2reg_BT <= 5 * R.PD3A_X1reg_BT + 0.01);
            QVERIFY(R.PD3A_X3reg_BT >= R.PD3A_X1reg_BT - 0.01 && R.PD3A_X3reg_BT <= 10 * R.PD3A_X1reg_BT + 0.01);
        } else {
            QVERIFY(R.PD3A_X3reg_BT >= R.PD3A_X2reg_BT - 0.01 && R.PD3A_X3reg_BT <= 2.5 * R.PD3A_X2reg_BT + 0.01);
        }
    }


    // A broken tie names the set reaches its rule reads, as the window
    // states them, and the desired values that keep it, in its message at
    // OK and in its note; never the "####" the set labels show meanwhile.
    void lienNommeLesReglages_data() {
        QTest::addColumn<bool>("type1");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message");
        // X2 4 sets 4.07 on the table, under X1 8 set at 40.85 / 5.12.
        QTest::newRow("PD3A6562, X2 under X1")
            << false << "txtX2_bt=4" << "noteX2b"
            << "Second zone reactance = 4,00 and First zone reactance = 8,00 do not agree: PD3A6562: the set X2 ≥ "
               "the set X1 (the second zone not under the first): the set X2, 4,07 ΩS, is under the set X1, 7,98 ΩS. "
               "Raise X2 or lower X1.";
        // X1 8 set at 40.85 / 5.18 = 7.886: X2 from 7.89 to 39.43.
        QTest::newRow("PD3A6062, X2 beyond 5 X1")
            << true << "txtX2_bt=45" << "noteX2"
            << "Second zone reactance = 45,00 and First zone reactance = 8,00 do not agree: PD3A6062: the set X1 ≤ X2 "
               "≤ 5 × the set X1 (K2 from 1 to 5): with the set X1 at 7,89 ΩS, X2 from 7,89 to 39,43 ΩS. Bring X2 "
               "between the set X1 and 5 times it, or change X1.";
        QTest::newRow("PD3A6062, X3 beyond 10 X1")
            << true << "txtX3_bt=100" << "noteX3a"
            << "Forward reactance = 100,00 and First zone reactance = 8,00 do not agree: PD3A6062: the set X1 ≤ X3 ≤ "
               "10 × the set X1 (K3 from 1 to 10): with the set X1 at 7,89 ΩS, X3 from 7,89 to 78,86 ΩS. Bring X3 "
               "between the set X1 and 10 times it, or change X1.";
        // X2 9 sets 9.10: X3 from 9.10 to 22.75.
        QTest::newRow("PD3A6562, X3 beyond 2.5 X2")
            << false << "txtX2_bt=9" << "noteX3b"
            << "Forward reactance = 25,00 and Second zone reactance = 9,00 do not agree: PD3A6562: the set X2 ≤ X3 ≤ "
               "2.5 × the set X2 (K3 from 1 to 2.5): with the set X2 at 9,10 ΩS, X3 from 9,10 to 22,75 ΩS. Bring X3 "
               "between the set X2 and 2.5 times it, or change X2.";
    }
    void lienNommeLesReglages() {
        QFETCH(bool, type1);
        QFETCH(QString, saisie);
        QFETCH(QString, note);
        QFETCH(QString, message);
        R.PD3A_type1 = type1;
        reglage_test::reglageConfirme(3);  // a setting of this variant made
        chargeSilencieux();
        QString refus, texteNote;
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, saisie.section('=', 0, 0)), saisie.section('=', 1));
            reglage_test::litMessage(&refus);
            clique(d, "Command1");
            ScriptModal::vide();
            texteNote = texte(d, note);
            d->hide();
        });
        montreFenetreReglage(3);
        ScriptModal::vide();
        QCOMPARE(refus, message);
        QCOMPARE(texteNote, message.section(" do not agree: ", 1).section(". ", 0, 0));
        QVERIFY(!refus.contains("####"));
    }


    // The notes follow the variant chosen: its ties, with its set reaches.
    void notesSuiventLaVariante() {
        R.PD3A_type1 = false;
        chargeSilencieux();
        QStringList vues;
        const auto notes = [&](QDialog* d) {
            QStringList l;
            for (const char* n : {"noteX2", "noteX2b", "noteX3a", "noteX3b"})
                if (!controle(d, n)->isHidden()) l << texte(d, n);
            vues << l.join(" | ");
        };
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtX2_bt"), "4");
            notes(d);
            clique(d, "chktype1");
            notes(d);
            clique(d, "chktype2");
            notes(d);
            d->hide();
        });
        montreFenetreReglage(3);
        ScriptModal::vide();
        QCOMPARE(vues.size(), 3);
        const QString pd3a6562 =
            "PD3A6562: the set X2 ≥ the set X1 (the second zone not under the first): the set X2, 4,07 ΩS, is under "
            "the set X1, 7,98 ΩS | PD3A6562: the set X2 ≤ X3 ≤ 2.5 × the set X2 (K3 from 1 to 2.5): with the set X2 "
            "at 4,07 ΩS, X3 from 4,07 to 10,17 ΩS";
        QCOMPARE(vues[0], pd3a6562);
        // X2 4 under the set X1 7.89; X3 12.5 within 1 to 10 times it.
        QCOMPARE(vues[1], QString("PD3A6062: the set X1 ≤ X2 ≤ 5 × the set X1 (K2 from 1 to 5): with the set X1 at "
                                  "7,89 ΩS, X2 from 7,89 to 39,43 ΩS"));
        QCOMPARE(vues[2], pd3a6562);
    }

    // A reach typed within its range leaves the other desired reaches as
    // they are; their set values follow the new one (PD3A6062: X2 and X3
    // are set as multiples of the set X1).
    void autresZonesGardees() {
        R.PD3A_type1 = true;
        reglage_test::reglageConfirme(3);  // a setting of this variant made
        chargeSilencieux();
        QString x2, x3, x2reg;
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtX1_bt"), "15,25");
            x2 = texte(d, "txtX2_bt");
            x3 = texte(d, "txtX3_bt");
            x2reg = texte(d, "txtX2reg_BT");
            clique(d, "Command1");
        });
        montreFenetreReglage(3);
        QCOMPARE(x2, QString("15,00"));
        QCOMPARE(x3, QString("25,00"));
        QCOMPARE(R.PD3A_X2_HT, 30.0);
        QCOMPARE(R.PD3A_X3_HT, 50.0);
        // The set reaches as the table sets them, stated to the hundredth.
        const double x1 = double(pd3a::tableX1[106]) / double(5.18f);
        QCOMPARE(R.PD3A_X1reg_BT, commeAffiche(x1, 2));
        // The set X2 is the first step at or above the desired 15: 1.15 × X1.
        QCOMPARE(R.PD3A_K2, 2.0);
        QCOMPARE(x2reg, formateNombre(double(pd3a::tableK2a[2]) * x1, "#0.00"));
    }

    void texteRefuse() {
        chargeSilencieux();
        const EtatReglages avant = R;
        QString apres;
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtX3_bt"), "abc");
            apres = texte(d, "txtX3_bt");
            clique(d, "Command1");
        });
        ScriptModal::ajoute([](QDialog*) {});  // the refusal
        montreFenetreReglage(3);
        QCOMPARE(apres, formateNombre(avant.PD3A_X3_HT / 2, "##0.00"));
        QVERIFY(core.texteMessage.startsWith("Forward reactance: \"abc\""));
        QCOMPARE(R.PD3A_X3_HT, avant.PD3A_X3_HT);
        QCOMPARE(R.PD3A_X3reg_HT, avant.PD3A_X3reg_HT);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void caseHorsPompage() {
        // Outside the proposal mode the click takes the bands away and
        // nothing else: Rd stays as typed, in the box, its labels and the
        // setting.
        chargeSilencieux();
        QString avantClic, apresClic, apresOnglet, boiteApres, bande;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "Txtrd_bt"), "5");
            avantClic = texte(d, "txtrreg_HT");
            controle<QCheckBox>(d, "chkpompage")->click();
            apresClic = texte(d, "txtrreg_HT");
            bande = texte(d, "txtdeltar");
            clique(d, "TitreOnglet(2)");
            apresOnglet = texte(d, "txtrreg_HT");
            boiteApres = texte(d, "Txtrd_bt");
            clique(d, "Command1");
        });
        montreFenetreReglage(3);
        QVERIFY(!R.PD3A_Pompage);
        QCOMPARE(R.PD3A_deltar, 0.0f);
        QCOMPARE(R.PD3A_deltarInt, 0.0f);
        QCOMPARE(bande, QString("0,00"));
        QCOMPARE(R.PD3A_Rd_bt, 5.0);
        QCOMPARE(R.PD3A_Rd_HT, 5 * reseau.rapportImpedance);
        QCOMPARE(boiteApres, QString("5,00"));
        QCOMPARE(apresClic, avantClic);
        QCOMPARE(apresOnglet, avantClic);
        QCOMPARE(formateNombre(R.PD3A_rreg_HT, "#0.00"), avantClic);
        QVERIFY(!diag.diagDiscordance[15]);
    }

    void schemaDeTeleaction() {
        chargeSilencieux();
        bool optionsCachees = false;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            controle<QRadioButton>(d, "chkVerrouillage")->click();
            QVERIFY(R.PD3A_Verrouillage && !R.PD3A_Acceleration);
            controle<QCheckBox>(d, "chkTéléaction")->click();
            optionsCachees = controle(d, "chkVerrouillage")->isHidden() && controle(d, "chkaccélération")->isHidden();
            clique(d, "Command1");
        });
        montreFenetreReglage(3);
        QVERIFY(optionsCachees);
        QVERIFY(!R.SA511_Teleaction);
        QVERIFY(R.PD3A_Verrouillage);
    }

    void questionDeRetour_data() {
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("onglet");
        QTest::newRow("continue") << "Command1(0)" << 0;
        QTest::newRow("cancel") << "Command1(1)" << 2;
    }
    void questionDeRetour() {
        QFETCH(QString, reponse);
        QFETCH(int, onglet);
        frmPD3A* w = chargeSilencieux(true);
        QString question;
        int16_t ongletFinal = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "onglet(2)");
            QVERIFY(reglage_test::retapeSurLaPage(w));
            ScriptModal::ajoute([&](QDialog* q) {
                question = q->findChild<QPlainTextEdit*>()->toPlainText();
                controle<QPushButton>(q, reponse)->click();
            });
            clique(d, "TitreOnglet(0)");
            ongletFinal = w->ongletCourant;
            core.modeReglerTout = false;
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(int(ongletFinal), onglet);
        // The Part's sentence, then the typed values "Continue" gives up.
        QVERIFY2(question.startsWith(QString("Attention, by mode \"setting\"\nthe selection of a thumb index on the left make re "
                                   "- reckon all the thumb indexes on the right.")) && question.contains("gives up what you typed on the pages to the right:"),
                 qPrintable(question));
        QCOMPARE(core.boutonsMessage[0], QString("&Continue"));
        QCOMPARE(core.boutonsMessage[1], QString("&cancel"));
    }

    void lettres_data() {
        QTest::addColumn<char>("lettre");
        QTest::addColumn<int>("onglet");
        QTest::newRow("M") << 'M' << 1;
        QTest::newRow("Z") << 'Z' << 2;
        QTest::newRow("T names no tab") << 'T' << 0;
        QTest::newRow("L names no tab") << 'L' << 0;
    }
    void lettres() {
        QFETCH(char, lettre);
        QFETCH(int, onglet);
        frmPD3A* w = chargeSilencieux();
        int16_t obtenu = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            QTest::mouseClick(d, Qt::LeftButton, Qt::AltModifier, QPoint(2, 2));
            diag.diagLimite[14] = -1;
            QTest::keyClick(d, lettre);
            obtenu = w->ongletCourant;
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(int(obtenu), onglet);
        // The page in front was saved: the checks ran again.
        QCOMPARE(diag.diagLimite[14], 1.2 * R.PD3A_X2Reg_HT);
    }

    void liaisonDeCentrale() {
        // A plant link in the proposal mode: every tab switch warns; no
        // resistance is proposed and nothing after the zones changes.
        reseau.typeLiaison = 1;
        R.PD3A_Rd_HT = 12.5;
        R.PD3A_t1 = 150;
        R.PD3A_ko_reg = 1.2;
        diag.diagDiscordance[19] = true;
        QStringList avertissements;
        auto avertit = [&](QDialog*) { avertissements << core.texteMessage; };
        ScriptModal::ajoute(avertit);  // the switch to tab 0 of the load
        frmPD3A* w = chargeSilencieux(true);
        QVERIFY(w);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.PD3A_Rd_HT, 12.5);
        QCOMPARE(R.PD3A_t1, int16_t(150));
        QCOMPARE(R.PD3A_ko_reg, 1.2);
        QVERIFY(diag.diagDiscordance[19]);
        QCOMPARE(R.PD3A_X1_HT, 16.0);
        ScriptModal::ajoute(avertit);  // that of the activation
        ScriptModal::ajoute([&](QDialog* d) {
            ScriptModal::ajoute(avertit);
            clique(d, "TitreOnglet(1)");
            core.modeReglerTout = false;
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        const QString texteAvertissement("Attention, the case of the plant - substation links is not studied for the PD3A.");
        QCOMPARE(avertissements, (QStringList{texteAvertissement, texteAvertissement, texteAvertissement}));
    }

    void rapportNul() {
        // ri = 0: the zones cannot be fitted; the error is left to the caller
        // and the window hides. "set" opens it all the same, after saying
        // why; OK fails again, says so once, and the relay stays not computed.
        reseau.rapportImpedance = 0;
        frmPD3A* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QVERIFY(core.numeroErreur > 0);
        const reglage_test::Reglage r = reglage_test::regle();
        QVERIFY(r.ouverte);
        QCOMPARE(r.messages.size(), 2);
        for (const QString& m : r.messages) QVERIFY2(m.startsWith("The reckon is impossible"), qPrintable(m));
        QVERIFY(estChargee<frmPD3A>());
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QVERIFY(!reglages.calcul.calcule());
    }

    void okEnProposition() {
        // OK in the proposal mode rescales the plot to the square of the set
        // reaches and redraws; the builder unloads the window.
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        reglages.calcul.calculFini(true);
        selection.typeProtection = 3;
        // The plot already set up, as under the main window: a first redraw
        // would load that window, which computes its network afresh.
        core.traceInitialise = core.fenetreInitialisee = true;
        options.afficheAntipompage = options.afficheMonophase = options.afficheTriphase = true;
        options.afficheZones = options.afficheDirectionnel = true;
        frmPD3A* w = chargeSilencieux(true);
        ScriptModal::ajoute([&](QDialog* d) { clique(d, "Command1"); });
        montreModal(w);
        trace.imageTrace = nullptr;
        QVERIFY(!estChargee<frmPD3A>());
        QVERIFY(core.donneesModifiees);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(trace.nbSegments >= 25);
        const double h = pd3a::demiLargeurTrace();
        QVERIFY(h >= 1.2 * R.PD3A_X4Reg_HT);
        QCOMPARE(surface.scaleLeft(), float(-h));
        QCOMPARE(surface.scaleTop(), float(h));
        QCOMPARE(surface.scaleWidth(), float(2 * h));
    }
};

QTEST_MAIN(TestFrmPD3A)
#include "tst_frmPD3A.moc"
