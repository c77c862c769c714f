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

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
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
        QCOMPARE(texte(w, "txtX"), QString("8,00"));
        QCOMPARE(texte(w, "txtX1_HT"), QString("16,00"));
        QCOMPARE(texte(w, "txtK2"), QString("1,88"));
        QCOMPARE(texte(w, "txtX2_HT"), QString("30,00"));
        QCOMPARE(texte(w, "txtko"), QString("0,700"));
        QCOMPARE(texte(w, "txtteta"), QString("75"));
        QVERIFY(controle<QRadioButton>(w, "chkdelta(6)")->isChecked());
        QCOMPARE(controle<QRadioButton>(w, "chkdelta(6)")->text(), QString("6"));
        QCOMPARE(controle<QRadioButton>(w, "chkdelta(12)")->text(), QString("12"));
        // Rd is the smallest load limit; the box, the labels and the
        // variables agree.
        const double rd = reglages.PD3A_Rd_HT;
        QVERIFY(rd > 0);
        QCOMPARE(rd, std::min({reglages.PD3A_rdLimite1, reglages.PD3A_rdLimite2, reglages.PD3A_rdLimite3}));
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

    // A new first zone derives K2, K3 and R1 / X1 again from the desired
    // reaches, at once: the labels, the settings the report prints and the
    // window opened again agree (X2 = K2 X1, X3 = K3 X1).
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
        QCOMPARE(x3bt, formateNombre(x3 / ri, "##0.00"));
        QCOMPARE(rxo, formateNombre(rd / x, "#0.00"));
        QVERIFY(std::fabs(reglages.PD3A_K2 * reglages.PDS_X1_bt - reglages.PDS_X2_bt) < 1e-9);
        QVERIFY(std::fabs(reglages.PD3A_K3 * reglages.PDS_X1_bt - reglages.PDS_x3_bt) < 1e-9);
        QVERIFY(std::fabs(reglages.PD3A_K3 - x3 / (ri * x)) < 1e-9);
        QVERIFY(std::fabs(reglages.SA511_ro - rd / x) < 1e-9);
    }

    // Network zones of 12 and 20 secondary ohms (X1 8): a first zone that
    // would put K2 = X2 / X1 above 5 is refused naming the X1 that keeps
    // both factors settable, and never rewrites X2 or X3; a first zone
    // within it leaves them as they are, their factors follow, and the
    // setting OK stores, the diagnostics and the window opened again agree.
    void premiereZoneGardeLesAutres_data() {
        QTest::addColumn<bool>("proposition");
        QTest::newRow("modify") << false;
        QTest::newRow("return") << true;
    }
    void premiereZoneGardeLesAutres() {
        QFETCH(bool, proposition);
        reseau.xPrim2 = 24;
        reseau.xPrim3 = 40;
        chargeSilencieux(proposition);
        QStringList messages;
        QString x1Refuse, x2, x3, k2, k3;
        ScriptModal::ajoute([&](QDialog* d) {
            for (const char* refuse : {"2", "1e300", "12,01"}) {
                QString m;
                reglage_test::litMessage(&m);
                saisit(controle<QLineEdit>(d, "txtX1_bt"), refuse);
                messages << m;
            }
            x1Refuse = texte(d, "txtX1_bt");
            saisit(controle<QLineEdit>(d, "txtX1_bt"), "10");
            x2 = texte(d, "txtX2_bt");
            x3 = texte(d, "txtX3_bt");
            k2 = texte(d, "txtK2");
            k3 = texte(d, "txtK3");
            clique(d, "Command1");
        });
        montreFenetreReglage(4);
        QCOMPARE(ScriptModal::restants(), 0);
        for (const QString& m : messages)
            QVERIFY2(m.contains(" is out of range.\nAccepted values: from 2,4 to 12, so that K2 = X2 / X1"),
                     qPrintable(m));
        QCOMPARE(x1Refuse, QString("8,00"));
        QCOMPARE(x2, QString("12,00"));
        QCOMPARE(x3, QString("20,00"));
        QCOMPARE(k2, QString("1,20"));
        QCOMPARE(k3, QString("2,00"));
        QCOMPARE(reglages.PDS_X1_bt, 10.0);
        QCOMPARE(reglages.PDS_X2_bt, 12.0);
        QCOMPARE(reglages.PDS_X2_HT, 24.0);
        QCOMPARE(reglages.PDS_x3_bt, 20.0);
        QCOMPARE(reglages.PDS_X3_HT, 40.0);
        QVERIFY(std::fabs(reglages.PD3A_K2 - 1.2) < 1e-12);
        QVERIFY(std::fabs(reglages.PD3A_K3 - 2) < 1e-12);
        // Zone 3 below 1.2 × zone 2 is reported on the zones as set.
        QCOMPARE(bool(diag.diagDiscordance[21]), 1.2 * 24 > 40);
        // Opened again (outside the proposal mode) it shows the same zones.
        core.modeReglerTout = false;
        ScriptModal::ajoute([&](QDialog* d) {
            x2 = texte(d, "txtX2_bt");
            k2 = texte(d, "txtK2");
            clique(d, "Command1");
        });
        montreFenetreReglage(4);
        QCOMPARE(x2, QString("12,00"));
        QCOMPARE(k2, QString("1,20"));
    }

    // Each row: boxes typed first, then the box and the value refused, and
    // the range the refusal names, which follows the other boxes as set.
    // Nothing the window shows or stores changes.
    void zonesLiees_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("plage");
        QTest::newRow("X2 below X1") << false << QStringList() << "txtX2_bt" << "7" << "from 8 to 40";
        QTest::newRow("X2 above 5 X1, return") << true << QStringList() << "txtX2_bt" << "40,01" << "from 8 to 40";
        QTest::newRow("X3 above 10 X1") << false << QStringList() << "txtX3_bt" << "81" << "from 8 to 80";
        QTest::newRow("X3 after X1") << false << QStringList{"txtX1_bt=5"} << "txtX3_bt" << "4,99" << "from 5 to 50";
        QTest::newRow("X1 after X2") << false << QStringList{"txtX2_bt=20"} << "txtX1_bt" << "3" << "from 4 to 20";
        QTest::newRow("X4 below Rd / 4") << false << QStringList{"txtRd_bt=40"} << "txtX4_bt" << "9,99"
                                         << "from 10 to 30";
        QTest::newRow("Rd above 4 X4") << false << QStringList{"txtRd_bt=40", "txtX4_bt=12"} << "txtRd_bt" << "49"
                                       << "from 0 to 48";
    }
    void zonesLiees() {
        QFETCH(bool, proposition);
        QFETCH(QStringList, avant);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, plage);
        chargeSilencieux(proposition);
        const QStringList boites = {"txtX1_bt", "txtX2_bt", "txtX3_bt", "txtX4_bt", "txtRd_bt", "txtK2", "txtK3",
                                    "txtX",     "txtC",     "txtX4",    "txtrd",    "txtrxo"};
        QStringList vueAvant, vueApres;
        QString message;
        EtatReglages reglagesAvant;
        ScriptModal::ajoute([&](QDialog* d) {
            const auto tape = [&](const QString& nom, const QString& v) {
                auto* b = controle<QLineEdit>(d, nom);
                clique(d, nom == "txtRd_bt" ? "TitreOnglet(1)" : "TitreOnglet(0)");
                saisit(b, v);
            };
            for (const QString& a : avant) tape(a.section('=', 0, 0), a.section('=', 1));
            for (const QString& b : boites) vueAvant << texte(d, b);
            reglagesAvant = reglages;
            reglage_test::litMessage(&message);
            tape(boite, saisi);
            for (const QString& b : boites) vueApres << texte(d, b);
            QCOMPARE(reglages.PDS_X1_bt, reglagesAvant.PDS_X1_bt);
            QCOMPARE(reglages.PDS_X2_bt, reglagesAvant.PDS_X2_bt);
            QCOMPARE(reglages.PDS_x3_bt, reglagesAvant.PDS_x3_bt);
            QCOMPARE(reglages.PDS_x4, reglagesAvant.PDS_x4);
            QCOMPARE(reglages.PD3A_Rd_bt, reglagesAvant.PD3A_Rd_bt);
            QCOMPARE(reglages.PD3A_K2, reglagesAvant.PD3A_K2);
            ScriptModal::vide();
            d->hide();
        });
        montreFenetreReglage(4);
        ScriptModal::vide();
        QVERIFY2(message.contains("\"" + saisi + "\" is out of range.\nAccepted values: " + plage),
                 qPrintable(message));
        QCOMPARE(vueApres, vueAvant);
    }

    // In the proposal mode X4, never typed, follows the proposal from the Rd
    // now set: (50 - 19.32) / 2 = 15.34, raised to Rd / 4 only while that is
    // larger; Rd is not held to 4 × X4 there.
    void x4SuitRdEnProposition() {
        chargeSilencieux(true);
        QStringList x4;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            for (const char* rd : {"80", "0", "24"}) {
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
            QCOMPARE(texte(d, "txtX"), QString("2,00"));
            QCOMPARE(texte(d, "txtX1_HT"), QString("20,00"));
            saisit(controle<QLineEdit>(d, "txtX3_bt"), "100");
            QCOMPARE(texte(d, "txtK3"), QString("10,00"));
            QCOMPARE(texte(d, "txtX3_bt"), QString("100,00"));
            clique(d, "TitreOnglet(3)");
            saisit(controle<QLineEdit>(d, "txtt3"), "101");
            QCOMPARE(texte(d, "txtt3"), QString("110"));
            QCOMPARE(texte(d, "txtTD"), QString("022"));
            saisit(controle<QLineEdit>(d, "txtt1"), "abc");
            QCOMPARE(texte(d, "txtt1"), QString("0"));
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
        QCOMPARE(reglages.PD3A_t3, int16_t(110));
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
                                              " is out of range.\r\nAccepted values: from 3 to 15"),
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
            QVERIFY(QTest::qWaitForWindowActive(d));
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
            QCOMPARE(question, QString("Attention, in mode \"return\"\nthe selection of a nail index on the left make "
                                       "re-reckon all the nail indexes on the right."));
        if (!reponse.isEmpty()) QCOMPARE(core.boutonsMessage[1], QString("&cancel"));
        // The value typed stays where no step to the right proposes it again.
        QCOMPARE(reglages.PD3A_Rd_bt, tape.isEmpty() ? propose : 20.0);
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
        QVERIFY(!core.protectionCalculee);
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
        core.protectionCalculee = true;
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
