// The PXLC settings window driven by its control names: silent load in the
// proposal mode, the wheels of each page, refused entries, the signalling
// page, the PSEL 3002 page, the return question, the tab letters, OK and the
// plant-to-substation link.
#include "app/demarrage.h"
#include "core/diagnostics.h"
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
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "printing/colonnes.h"
#include "relayforms/fenetres_reglage.h"
#include "persistence/valeurs_modeles.h"
#include "relayforms/frmPXLC.h"
#include "relaycalc/reglages.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace {
EtatReglages& R = reglages;

// The shared meshed 225 kV line, with its current ratio and the plant's
// powers for the plant-link case.
void reseauType() {
    reseauMaille225(5);
    reseau.rapportTC = 1000;
    reseau.puissanceApparenteMax = 250;
    reseau.puissanceActiveMax = 210;
}

QString texte(QWidget* w, const QString& nom) {
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    return "<missing " + nom + ">";
}

void clique(QWidget* w, const QString& nom) { reglage_test::clique(w, nom); }

QLineEdit* boite(QWidget* w, const QString& nom) {
    auto* b = controle<QLineEdit>(w, nom);
    if (!b) qWarning() << "missing" << nom;
    return b;
}

// Loads the window as the start-up does: proposed in the proposal mode,
// then left in the mode asked for.
frmPXLC* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmPXLC>(5, proposition); }

using reglage_test::litMessage;
}  // namespace

class TestFrmPXLC : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmPXLC>();
        laisseEvenements();
        nettoyageTest();
        reseauType();
    }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmPXLC>();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void chargementEnProposition() {
        frmPXLC* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("VORTELINE [TAVEL]"));
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(!controle(w, "options(0)")->isHidden());
        QVERIFY(controle(w, "options(4)")->isHidden());
        // X1 = 16 / 2 = 8 secondary: a1 25, Pa1 3, N1 = Int(500 / 8) = 62.
        QCOMPARE(texte(w, "txtX1_bt"), QString("8,00"));
        QCOMPARE(texte(w, "txta1"), QString("25"));
        QCOMPARE(texte(w, "txtPA1"), QString("3"));
        QCOMPARE(texte(w, "txtN1"), QString("62"));
        QCOMPARE(texte(w, "txtX1reg_BT"), QString("7,94"));
        // The primary of the secondary shown: 7,94 × 2.
        QCOMPARE(texte(w, "txtX1Reg_HT"), QString("15,88"));
        // X4 proposed as the smallest load limit.
        const double limite = std::min({w->membres.limiteX4Tri, w->membres.limiteX4Maxi, w->membres.limiteX4Mono});
        QVERIFY(limite > 0);
        // On the hundredth at or under it that its box shows.
        QCOMPARE(R.PD3A_X4_bt, std::floor(limite / 2 * 100) / 100);
        QCOMPARE(texte(w, "txtX4_bt"), formateNombre(std::floor(limite / 2 * 100) / 100, "##0.00"));
        // Long line: k5 1/2, acceleration; δ from X3 = 25 secondary at 1 A.
        QCOMPARE(texte(w, "txtpk5"), QString("0,5"));
        QCOMPARE(texte(w, "txtk5"), QString("3"));
        QCOMPARE(R.PDS_delta, 0.2);
        QCOMPARE(texte(w, "txtdelta"), QString("0,2"));
        QVERIFY(R.PD3A_Acceleration);
        // ir 0.2 A at 1 A is shown as it is and read back unchanged.
        QCOMPARE(texte(w, "txtir"), QString("0,2"));
        QCOMPARE(R.PXLC_ir, 0.2);
        QCOMPARE(texte(w, "txtPir"), QString("1"));
        QCOMPARE(texte(w, "txtir_réglé"), QString("0,2"));
        QCOMPARE(texte(w, "txtko"), QString("0,700"));
        QCOMPARE(texte(w, "txtPko"), QString("7"));
        QCOMPARE(texte(w, "txtteta"), QString("75"));
        QCOMPARE(texte(w, "txtPTETA"), QString("4"));
        QCOMPARE(texte(w, "txtTETA_réglé"), QString("76"));
        // No signalling scheme is proposed.
        QVERIFY(!R.SA511_Teleaction);
        QVERIFY(controle(w, "frmTéléaction")->isHidden());
        // PSEL 3002 proposed from the third zone, option chosen at load.
        QVERIFY(controle<QAbstractButton>(w, "chkpsel(0)")->isChecked());
        QVERIFY(R.PXLC_psel);
        QVERIFY(optionPselChoisie());
        QCOMPARE(texte(w, "txtpselxavaldésbt"), QString("25,00"));
        // 62 steps of 0.4 Ω: no pair of wheels makes 61 or 62, 4 × 15 the
        // largest product under them.
        QCOMPARE(texte(w, "txtpselrc2"), QString("15"));
        QCOMPARE(texte(w, "txtPselrc1"), QString("4"));
        QCOMPARE(texte(w, "txtpselxavalregbt"), QString("24,00"));
        QCOMPARE(texte(w, "txtpseltetadés"), QString("75"));
        QCOMPARE(texte(w, "txtpseltetareg"), QString("74"));
        QCOMPARE(reseau.casTransit, int16_t(2));
        QVERIFY(R.PXLC_pselrdesht > 0);
        QCOMPARE(texte(w, "txtpselrdésbt"), formateNombre(R.PXLC_pselrdesbt, "##0.00"));
        // Long line, generous transformers.
        for (int n = 30; n <= 34; ++n) QVERIFY2(!diag.diagDiscordance[size_t(n - 1)], qPrintable(QString::number(n)));
    }

    // The smallest reach the wheels set (N at 99): every label beside the
    // box says so at once, as the zones step does. (Below it, 0 or an empty
    // box included, the reach is refused: saisiesRefusees.)
    void porteeMinimale_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("X1 0,2") << "1" << "0,2" << QStringList{"0,20", "0,4", "99", "0,2", "0,4"};
        QTest::newRow("X2 0,2") << "2" << "0,2" << QStringList{"0,20", "0,4", "99", "0,2", "0,4"};
        QTest::newRow("X4 5") << "4" << "5" << QStringList{"5,00", "10,0", "99", "5,0", "10,0"};
    }
    void porteeMinimale() {
        QFETCH(QString, zone);
        QFETCH(QString, saisi);
        QFETCH(QStringList, attendus);
        chargeSilencieux();
        QStringList apresBoite, apresEtape;
        const QStringList noms = {"txtX" + zone + "_bt", "txtX" + zone + "_HT", "txtN" + zone,
                                  "txtX" + zone + "reg_BT", "txtX" + zone + "Reg_HT"};
        ScriptModal::ajoute([&](QDialog* d) {
            // The second zone reaches at least as far as the first.
            if (zone == "2") saisit(boite(d, "txtX1_bt"), "0,2");
            saisit(boite(d, "txtX" + zone + "_bt"), saisi);
            for (const QString& n : noms) apresBoite << texte(d, n);
            clique(d, "TitreOnglet(1)");
            for (const QString& n : noms) apresEtape << texte(d, n);
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(apresBoite, apresEtape);
        QCOMPARE(apresBoite, attendus);
    }

    void zonesEtAutresReglages() {
        chargeSilencieux();
        ScriptModal::ajoute([](QDialog* d) {
            // The box sets the wheels as the page's step does: the first
            // zone at or under the desired reach, on the grid as typed.
            saisit(boite(d, "txtX1_bt"), "2,5");
            QCOMPARE(texte(d, "txtN1"), QString("39"));
            QCOMPARE(texte(d, "txtX1reg_BT"), QString("2,5"));
            QCOMPARE(texte(d, "txtX1Reg_HT"), QString("5,0"));
            saisit(boite(d, "txtX4_bt"), "30");
            QCOMPARE(texte(d, "txtN4"), QString("16"));
            QCOMPARE(texte(d, "txtX4reg_BT"), QString("29,41"));
            saisit(boite(d, "txtpk5"), "0,3");
            QCOMPARE(texte(d, "txtpk5"), QString("0,5"));
            // The desired X5 follows the k5 held, as the proposal has it:
            // 0.5 × the set X4.
            QCOMPARE(texte(d, "txtX5_bT"), QString("14,71"));
            QCOMPARE(texte(d, "txtX5reg_BT"), QString("14,71"));
            clique(d, "TitreOnglet(1)");
            QCOMPARE(texte(d, "txtN1"), QString("39"));
            QCOMPARE(texte(d, "txtX1reg_BT"), QString("2,5"));
            saisit(boite(d, "txtko"), "0,667");
            QCOMPARE(texte(d, "txtPko"), QString("7"));
            QCOMPARE(texte(d, "txtko_réglé"), QString("0,7"));
            saisit(boite(d, "txtteta"), "74");
            QCOMPARE(texte(d, "txtPTETA"), QString("5"));
            QCOMPARE(texte(d, "txtTETA_réglé"), QString("72"));
            saisit(boite(d, "txtir"), "1");
            QCOMPARE(texte(d, "txtPir"), QString("5"));
            QCOMPARE(texte(d, "txtir_réglé"), QString("1,0"));
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(!charge<frmPXLC>()->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(int(R.PXLC_N1), 39);
        QCOMPARE(int(R.PXLC_N4), 16);
        QCOMPARE(R.PXLC_pk5, 0.5);
        QCOMPARE(int(R.PXLC_Pko), 7);
        QCOMPARE(R.PD3A_ko_reg, 0.7);  // re-read from the box at one decimal
        QCOMPARE(int(R.PXLC_TETA_regle), 72);
        QCOMPARE(int(R.PXLC_Pir), 5);
        QCOMPARE(R.PD3A_X4Reg_HT, 2 * 29.41);
        QVERIFY(!core.donneesModifiees);
    }

    // The wheels count the steps of the decimal typed: 0.3 A at 1 A is 1.5
    // steps of 0.2 A (up to 2), 18 × 0.7 is 12.6 Ω to the tenth below.
    void saisiesArrondiesCommeTapees_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("avantSaisi");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<double>("valeur");
        QTest::newRow("ir 0.3 A wheel") << 1 << "" << "" << "txtir" << "0,3" << "txtPir" << "2" << 2.0;
        QTest::newRow("ir 0.3 A set") << 1 << "" << "" << "txtir" << "0,3" << "txtir_réglé" << "0,4" << 2.0;
        QTest::newRow("ir 0.7 A") << 1 << "" << "" << "txtir" << "0,7" << "txtPir" << "4" << 4.0;
        QTest::newRow("ko 0.65") << 1 << "" << "" << "txtko" << "0,65" << "txtPko" << "7" << 7.0;
        QTest::newRow("ko 0.45") << 1 << "" << "" << "txtko" << "0,45" << "txtPko" << "5" << 5.0;
        QTest::newRow("ko 1.05") << 1 << "" << "" << "txtko" << "1,05" << "txtko_réglé" << "1,1" << 11.0;
        // The line argument is taken in whole degrees.
        QTest::newRow("θ 75") << 1 << "" << "" << "txtteta" << "75" << "txtteta" << "75" << 4.0;
        // k5 0.7 is held at 1: the desired X5 is the set X4, 500 / 28, × 1,
        // as the proposal has it.
        QTest::newRow("X5 of X4 18 set × k5 held") << 0 << "txtX4_bt" << "18" << "txtpk5" << "0,7" << "txtX5_bT" << "17,86"
                                                   << 500.0 / 28;
        QTest::newRow("X5 of X4 25.2 set × 0.5") << 0 << "txtX4_bt" << "25,2" << "txtpk5" << "0,5" << "txtX5_bT" << "12,5"
                                                 << 12.5;
        // The desired reaches in their labels' format, whole or not.
        QTest::newRow("X5 of X4 25.2 set × 0.5, primary") << 0 << "txtX4_bt" << "25,2" << "txtpk5" << "0,5" << "txtX5_HT"
                                                          << "25,0" << 12.5;
        QTest::newRow("X1 12, primary") << 0 << "" << "" << "txtX1_bt" << "12" << "txtX1_HT" << "24,0" << 0.0;
        QTest::newRow("X2 17.25, primary") << 0 << "" << "" << "txtX2_bt" << "17,25" << "txtX2_HT" << "34,5" << 0.0;
        QTest::newRow("X4 15, primary") << 0 << "" << "" << "txtX4_bt" << "15" << "txtX4_HT" << "30,0" << 0.0;
        QTest::newRow("PSEL resistance 6, primary") << 4 << "" << "" << "txtpselrdésbt" << "6" << "txtpselrdésht" << "12,0"
                                                    << 0.0;
        QTest::newRow("PSEL forward 20, primary") << 4 << "" << "" << "txtpselxavaldésbt" << "20" << "pselxavaldésht"
                                                  << "40,0" << 0.0;
        QTest::newRow("PSEL backward 5, primary") << 4 << "" << "" << "txtpselxamontdésbt" << "5" << "pselxamontdésht"
                                                  << "10,0" << 0.0;
    }
    void saisiesArrondiesCommeTapees() {
        QFETCH(int, onglet);
        QFETCH(QString, avant);
        QFETCH(QString, avantSaisi);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, libelle);
        QFETCH(QString, attendu);
        QFETCH(double, valeur);
        chargeSilencieux();
        QString lu;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, QString("TitreOnglet(%1)").arg(onglet));
            if (!avant.isEmpty()) saisit(::boite(d, avant), avantSaisi);
            saisit(::boite(d, boite), saisi);
            lu = texte(d, libelle);
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(lu, attendu);
        QCOMPARE(core.numeroErreur, int16_t(0));
        if (boite == "txtir") QCOMPARE(double(R.PXLC_Pir), valeur);
        if (boite == "txtko") QCOMPARE(double(R.PXLC_Pko), valeur);
        if (boite == "txtteta") QCOMPARE(double(R.PXLC_PTETA), valeur);
        if (boite == "txtpk5") QVERIFY(std::fabs(R.PXLC_X5_bT - valeur) < 1e-9);
    }

    void courantResiduelIntact() {
        // At 1 A the proposed 0.2 A: leaving its box untouched keeps the
        // wheel and the set threshold.
        chargeSilencieux();
        ScriptModal::ajoute([](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            auto* ir = boite(d, "txtir");
            saisit(ir, ir->text());
            QCOMPARE(texte(d, "txtPir"), QString("1"));
            clique(d, "TitreOnglet(2)");
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(int(R.PXLC_Pir), 1);
        QCOMPARE(R.PXLC_ir_regle, 0.2);
        QCOMPARE(R.PXLC_ir, 0.2);
    }

    // Each refusal names the range of the box's setting.
    // On a 1 km line the guide asks a first zone under the wheels' first
    // step: the desired box takes it as proposed, the set zone stands at
    // that step and a gap says so; typed back, nothing changes.
    void zoneSousLaPremiereRoue() {
        ligneDuNiveau(5, 400, 1, 2000, 1);
        chargeSilencieux(true);
        QCOMPARE(core.numeroErreur, int16_t(0));
        const EtatReglages propose = R;
        QVERIFY(R.PD3A_X1_bt < 0.2);
        QVERIFY(std::fabs(R.PD3A_X1reg_BT - 0.2) < 1e-12);
        QStringList gaps;
        for (const Ecart& e : diag.ecarts) gaps << texteEcart(e);
        QVERIFY2(gaps.filter(QRegularExpression("^First zone")).filter("the smallest step of the relay").size() == 1,
                 qPrintable(gaps.join('\n')));
        QString message, montre;
        ScriptModal::ajoute([&](QDialog* d) {
            montre = texte(d, "txtX1_bt");
            core.texteMessage.clear();
            saisit(boite(d, "txtX1_bt"), "1");
            saisit(boite(d, "txtX1_bt"), montre);
            message = core.texteMessage;
            clique(d, "Command1");
        });
        core.modeReglerTout = false;
        montreFenetreReglage(5);
        QCOMPARE(montre, formateNombre(propose.PD3A_X1_bt, "##0.00"));
        QCOMPARE(message, QString());
        QCOMPARE(R.PD3A_X1_bt, propose.PD3A_X1_bt);
        QCOMPARE(R.PD3A_X1reg_BT, propose.PD3A_X1reg_BT);
        QCOMPARE(int(R.PXLC_N1), int(propose.PXLC_N1));
    }

    void saisiesRefusees_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("plage");
        // A desired zone takes every value the proposal writes, a short
        // line's below the wheels' first step included.
        QTest::newRow("X2 beyond 2000 / In") << 0 << "txtX2_bt" << "2100" << "0,01 to 2000";
        QTest::newRow("X1 not a number") << 0 << "txtX1_bt" << "abc" << "0,01 to 2000";
        QTest::newRow("X1 0") << 0 << "txtX1_bt" << "0" << "0,01 to 2000";
        QTest::newRow("X2 empty") << 0 << "txtX2_bt" << "" << "0,01 to 2000";
        QTest::newRow("X4 0") << 0 << "txtX4_bt" << "0" << "5 to 500";
        QTest::newRow("ko beyond its wheel") << 1 << "txtko" << "5" << "0 to 1,5";
        QTest::newRow("ir beyond its wheel") << 1 << "txtir" << "100" << "0 to 3";
        QTest::newRow("k5 below 1/8") << 0 << "txtpk5" << "0,1" << "0,125 to 1";
        QTest::newRow("φ below its wheel") << 1 << "txtteta" << "30" << "45 to 86";
        // The desired angle takes the line argument's range, which the
        // proposal copies.
        QTest::newRow("PSEL angle below φ's range") << 4 << "txtpseltetadés" << "44" << "45 to 86";
        QTest::newRow("PSEL angle beyond φ's range") << 4 << "txtpseltetadés" << "87" << "45 to 86";
        QTest::newRow("timer not a number") << 3 << "txtt2dés" << "x" << "0 to 9900";
        QTest::newRow("first timer not a number") << 3 << "txtt1dés" << "x" << "0 to 495";
        QTest::newRow("PSEL timer beyond 16 bits") << 4 << "txtpseltempodés" << "99999" << "0 to 1980";
        QTest::newRow("PSEL resistance off the wheel") << 4 << "txtpselrdésbt" << "-999999" << "0,01 to 9999,99";
        // Wheel rc4 sets 2 Ω at least, above any desired resistance: a
        // desired one under it is taken, 0 is none.
        QTest::newRow("PSEL resistance 0") << 4 << "txtpselrdésbt" << "0" << "0,01 to 9999,99";
        QTest::newRow("PSEL resistance empty") << 4 << "txtpselrdésbt" << "" << "0,01 to 9999,99";
        // Negative reaches, resistances and timers would set the wheels below
        // their first position.
        QTest::newRow("X1 negative") << 0 << "txtX1_bt" << "-5" << "0,01 to 2000";
        QTest::newRow("X2 negative") << 0 << "txtX2_bt" << "-3" << "0,01 to 2000";
        QTest::newRow("X4 negative") << 0 << "txtX4_bt" << "-4" << "5 to 500";
        QTest::newRow("PSEL timer negative") << 4 << "txtpseltempodés" << "-100" << "0 to 1980";
        QTest::newRow("PSEL resistance negative") << 4 << "txtpselrdésbt" << "-5" << "0,01 to 9999,99";
        QTest::newRow("PSEL backward reach negative") << 4 << "txtpselxamontdésbt" << "-3" << "0 to 9999,99";
        QTest::newRow("PSEL forward reach negative") << 4 << "txtpselxavaldésbt" << "-2" << "0 to 9999,99";
        // A timer its step would set to 0 ms (an instant step) is refused: 0
        // is set only when typed.
        QTest::newRow("first timer under its 5 ms step") << 3 << "txtt1dés" << "3" << "0 to 495";
        QTest::newRow("second timer under its 10 ms step") << 3 << "txtt2dés" << "5" << "0 to 9900";
        QTest::newRow("third timer under its 100 ms step") << 3 << "txtt3dés" << "50" << "0 to 9900";
        QTest::newRow("PSEL timer under its 20 ms step") << 4 << "txtpseltempodés" << "19" << "0 to 1980";
        // Emptied once typed (a timer never typed left empty stays not set).
        QTest::newRow("PSEL timer emptied") << 4 << "txtpseltempodés" << "" << "0 to 1980";
        QTest::newRow("ir empty") << 1 << "txtir" << "" << "0 to 3";
        QTest::newRow("ko empty") << 1 << "txtko" << "" << "0 to 1,5";
        // 0 is no band; a band narrower than the first step is not none.
        QTest::newRow("δ under its first step") << 1 << "txtdelta" << "0,04" << "0 to 1";
    }
    void saisiesRefusees() {
        QFETCH(int, onglet);
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        QFETCH(QString, plage);
        chargeSilencieux();
        QString avant, apres, message;
        EtatReglages reglagesAvant;
        bool visible = false;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", onglet));
            // A timer is emptied once typed.
            if (tape.isEmpty() && !boite(d, nom)->placeholderText().isEmpty()) saisit(boite(d, nom), "200");
            avant = texte(d, nom);
            reglagesAvant = reglages;
            litMessage(&message);
            saisit(boite(d, nom), tape);
            apres = texte(d, nom);
            visible = d->isVisible();
            QCOMPARE(core.numeroErreur, int16_t(0));
            QCOMPARE(R.PD3A_X1_bt, reglagesAvant.PD3A_X1_bt);
            QCOMPARE(R.PXLC_N1, reglagesAvant.PXLC_N1);
            QCOMPARE(R.PD3A_X4_bt, reglagesAvant.PD3A_X4_bt);
            QCOMPARE(R.PXLC_N4, reglagesAvant.PXLC_N4);
            QCOMPARE(R.PD3A_X2_bt, reglagesAvant.PD3A_X2_bt);
            QCOMPARE(R.PXLC_N2, reglagesAvant.PXLC_N2);
            QCOMPARE(R.PD3A_t2, reglagesAvant.PD3A_t2);
            QCOMPARE(R.PXLC_pseltempodes, reglagesAvant.PXLC_pseltempodes);
            QCOMPARE(R.PXLC_pselrdesbt, reglagesAvant.PXLC_pselrdesbt);
            QCOMPARE(R.PXLC_pselxamontdesbt, reglagesAvant.PXLC_pselxamontdesbt);
            QCOMPARE(R.PXLC_pselxavaldesbt, reglagesAvant.PXLC_pselxavaldesbt);
            QCOMPARE(R.PXLC_pselrc6, reglagesAvant.PXLC_pselrc6);
            QCOMPARE(R.PD3A_t1, reglagesAvant.PD3A_t1);
            QCOMPARE(R.PD3A_t3, reglagesAvant.PD3A_t3);
            QCOMPARE(R.PD3A_t4, reglagesAvant.PD3A_t4);
            QCOMPARE(R.PXLC_ir, reglagesAvant.PXLC_ir);
            QCOMPARE(R.PD3A_ko_reg, reglagesAvant.PD3A_ko_reg);
            QCOMPARE(R.PDS_delta, reglagesAvant.PDS_delta);
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(apres, avant);
        QVERIFY(visible);
        QVERIFY2(message.contains(tape.isEmpty() ? QString("an empty box") : tape), qPrintable(message));
        QVERIFY2(message.contains("Accepted values: from " + plage + "."), qPrintable(message));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // ko and ir on what their wheels set (up to their last position): the
    // box, its labels and the settings the report prints say the same.
    void koEtIrSurLeursRoues_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QString>("regle");
        QTest::newRow("ko 1.5") << "txtko" << "1,5" << "15" << "1,500" << "1,5";
        QTest::newRow("ko 0.667") << "txtko" << "0,667" << "7" << "0,700" << "0,7";
        QTest::newRow("ir 3 A") << "txtir" << "3" << "15" << "3,0" << "3,0";
    }
    void koEtIrSurLeursRoues() {
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        QFETCH(QString, position);
        QFETCH(QString, affiche);
        QFETCH(QString, regle);
        chargeSilencieux();
        const QString suffixe = nom.mid(3);
        QStringList apresBoite, apresEtape;
        const QStringList noms = {nom, "txtP" + suffixe, nom + "_réglé"};
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(boite(d, nom), tape);
            for (const QString& n : noms) apresBoite << texte(d, n);
            clique(d, "TitreOnglet(1)");
            for (const QString& n : noms) apresEtape << texte(d, n);
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(apresBoite, (QStringList{affiche, position, regle}));
        QCOMPARE(apresEtape, apresBoite);
        if (nom == "txtko") QCOMPARE(R.PD3A_ko_reg, R.PXLC_ko_regle);
        if (nom == "txtir") QCOMPARE(R.PXLC_ir, R.PXLC_ir_regle);
    }

    // The desired X5 is k5 times the desired X4 after the X4 box's rule, as
    // the window shows it when opened again.
    void x5SuitX4_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<QString>("x5");
        QTest::addColumn<QString>("x5HT");
        // k5 × the set X4, as the proposal has it: 500 / 26 and 500 / 17.
        QTest::newRow("modify, 40") << false << QStringList{"40"} << "19,23" << "38,46";
        QTest::newRow("return, 5 then 30") << true << QStringList{"5", "30"} << "14,71" << "29,42";
    }
    void x5SuitX4() {
        QFETCH(bool, proposition);
        QFETCH(QStringList, saisies);
        QFETCH(QString, x5);
        QFETCH(QString, x5HT);
        chargeSilencieux(proposition);
        QCOMPARE(R.PXLC_pk5, 0.5);
        QString lu, luHT;
        ScriptModal::ajoute([&](QDialog* d) {
            for (const QString& s : saisies) saisit(boite(d, "txtX4_bt"), s);
            lu = texte(d, "txtX5_bT");
            luHT = texte(d, "txtX5_HT");
            if (proposition) {
                // Closed with values typed: "Keep" confirms them as OK
                // does, and the proposal question keeps them.
                repondModal("Command1(0)");
                repondModal("Command1(1)");
                d->close();
            } else {
                clique(d, "Command1");
            }
        });
        montreFenetreReglage(5);
        QCOMPARE(lu, x5);
        QCOMPARE(luHT, x5HT);
        if (proposition) return;
        QString rouvert;
        ScriptModal::ajoute([&](QDialog* d) {
            rouvert = texte(d, "txtX5_bT");
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(rouvert, x5);
    }

    // Ticked in the proposal mode, the scheme stays what the box shows
    // through the steps, the settings OK leaves and the next opening.
    void schemaCocheEnProposition() {
        frmPXLC* w = chargeSilencieux(true);
        bool cocheApresRetour = false, variableApresRetour = false;
        QString s6;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            controle<QCheckBox>(d, "chkTéléaction")->click();
            controle<QRadioButton>(d, "chkVerrouillage")->click();
            clique(d, "TitreOnglet(3)");
            // Nothing typed on tab 3: back to tab 2 asks nothing.
            clique(d, "TitreOnglet(2)");
            cocheApresRetour = controle<QCheckBox>(d, "chkTéléaction")->isChecked();
            variableApresRetour = R.SA511_Teleaction;
            s6 = texte(d, "txtQLDS6");
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(cocheApresRetour);
        QVERIFY(variableApresRetour);
        QCOMPARE(s6, QString("2"));
        QVERIFY(R.SA511_Teleaction);
        QVERIFY(!R.PD3A_Acceleration);
        QCOMPARE(int(R.PXLC_QLDS6), 2);

        core.modeReglerTout = false;
        bool rouvert = false;
        ScriptModal::ajoute([&](QDialog* d) {
            rouvert = controle<QCheckBox>(d, "chkTéléaction")->isChecked();
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY(rouvert);
        QVERIFY(R.SA511_Teleaction);
    }

    // Wheel rc3 sets 1 to 16 Ω: a smaller backward reach is held at 1.
    void roueAmontPSEL_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("roue");
        QTest::newRow("1") << "1" << "1";
        QTest::newRow("1.9") << "1,9" << "1";
        QTest::newRow("5.7") << "5,7" << "5";
        QTest::newRow("16") << "16" << "16";
    }
    void roueAmontPSEL() {
        QFETCH(QString, tape);
        QFETCH(QString, roue);
        chargeSilencieux();
        QString rc3, regle;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            saisit(boite(d, "txtpselxamontdésbt"), tape);
            rc3 = texte(d, "pselrc3");
            regle = texte(d, "txtpselxamontregbt");
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(rc3, roue);
        QCOMPARE(regle, roue);
        QCOMPARE(R.PXLC_pselxamontregbt, roue.toDouble());
    }

    void signalisationEtTemporisations() {
        chargeSilencieux();
        ScriptModal::ajoute([](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            auto* schema = controle<QCheckBox>(d, "chkTéléaction");
            schema->click();
            QVERIFY(!controle(d, "frmTéléaction")->isHidden());
            controle<QRadioButton>(d, "chkAccélération")->click();
            QCOMPARE(texte(d, "txtQLDS6"), QString("4"));
            controle<QRadioButton>(d, "chkVerrouillage")->click();
            QCOMPARE(texte(d, "txtQLDS6"), QString("2"));
            schema->click();
            QVERIFY(controle(d, "frmTéléaction")->isHidden());
            QCOMPARE(texte(d, "txtQLDS6"), QString("2"));

            clique(d, "TitreOnglet(3)");
            saisit(boite(d, "txtt1dés"), "123");
            QCOMPARE(texte(d, "txtPT1"), QString("24"));
            QCOMPARE(texte(d, "txtt1reg"), QString("120"));
            saisit(boite(d, "txtt2dés"), "990");
            QCOMPARE(texte(d, "txtPT2"), QString("09"));
            QCOMPARE(texte(d, "txtT2Reg"), QString("900"));
            QCOMPARE(texte(d, "txtS6"), QString("2"));
            saisit(boite(d, "txtt3dés"), "9900");
            QCOMPARE(texte(d, "txtT3Reg"), QString("9900"));
            QCOMPARE(texte(d, "txtt3dés"), QString("9900"));
            // Without a scheme T1 is always null: the box says so at once,
            // as the step does.
            QVERIFY(!controle(d, "erreur")->isHidden());
            clique(d, "TitreOnglet(2)");
            QVERIFY(!controle(d, "erreur")->isHidden());
            QCOMPARE(texte(d, "erreur"),
                     QString("In case of acceleration or without signalling scheme the first step timer is always null"));
            QCOMPARE(texte(d, "txtt3dés"), QString("9900"));
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QVERIFY(!R.SA511_Teleaction);
        QVERIFY(!R.PD3A_Acceleration);
        QCOMPARE(int(R.PD3A_t1), 123);
        QCOMPARE(int(R.PXLC_S6), 2);
        QCOMPARE(int(R.PD3A_t3), 9900);
        QCOMPARE(int(R.PXLC_QLDS6), 2);
    }

    void accessoirePSEL() {
        chargeSilencieux();
        bool pselApresAnnule = true, optionApresAnnule = true;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            saisit(boite(d, "txtpseltempodés"), "250");
            QCOMPARE(texte(d, "pselrc6"), QString("12"));
            QCOMPARE(texte(d, "txtpseltemporeg"), QString("240"));
            // The smallest even number of ohms above the desired one.
            saisit(boite(d, "txtpselrdésbt"), "3,9");
            QCOMPARE(texte(d, "txtpselrregbt"), QString("4"));
            QCOMPARE(texte(d, "txtpselrreght"), QString("8,0"));
            QCOMPARE(texte(d, "txtpselrc4"), QString("2"));
            saisit(boite(d, "txtpseltetadés"), "76");
            QCOMPARE(texte(d, "txtpseltetareg"), QString("76"));
            QCOMPARE(texte(d, "txtpselrc5"), QString("16"));
            saisit(boite(d, "txtpselxamontdésbt"), "5,7");
            QCOMPARE(texte(d, "txtpselxamontregbt"), QString("5"));
            QCOMPARE(texte(d, "pselrc3"), QString("5"));
            // A forward reach typed sets its wheels: 18 steps of 0.4 Ω.
            saisit(boite(d, "txtpselxavaldésbt"), "7,25");
            QCOMPARE(texte(d, "txtpselrc2"), QString("9"));
            QCOMPARE(texte(d, "txtPselrc1"), QString("2"));
            QCOMPARE(texte(d, "txtpselxavalregbt"), QString("7,20"));
            controle<QAbstractButton>(d, "chkpsel(1)")->click();
            pselApresAnnule = R.PXLC_psel;
            optionApresAnnule = optionPselChoisie();
            controle<QAbstractButton>(d, "chkpsel(0)")->click();
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QVERIFY(!pselApresAnnule);
        QVERIFY(!optionApresAnnule);
        QVERIFY(R.PXLC_psel);
        QVERIFY(optionPselChoisie());
        QCOMPARE(int(R.PXLC_pseltemporeg), 240);
        QCOMPARE(R.PXLC_pselrregbt, 4.0);
        QCOMPARE(int(R.PXLC_pseltetareg), 76);
        QCOMPARE(R.PXLC_pselxavalregbt, 2 * 0.4 * 9);
    }

    // A desired value beyond the wheels, as the proposal writes it (the
    // line's argument, a resistance or reach from the load and the line, on a
    // long line or a short one), is taken and kept; the set value stops at
    // the wheel's bound.
    void desirsPSELAuDelaDesRoues_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("regle");
        // The gap of a value the wheels cut quotes the set value as its label
        // shows it (empty: no gap of that name).
        QTest::addColumn<QString>("ecart");
        QTest::newRow("angle 78") << "txtpseltetadés" << "78" << "78" << "txtpseltetareg" << "76" << "";
        QTest::newRow("angle 45") << "txtpseltetadés" << "45" << "45" << "txtpseltetareg" << "46" << "";
        QTest::newRow("resistance 37.50") << "txtpselrdésbt" << "37,5" << "37,50" << "txtpselrregbt" << "32"
                                          << "PSEL 3002 resistance R";
        QTest::newRow("backward reach 20") << "txtpselxamontdésbt" << "20" << "20,00" << "txtpselxamontregbt" << "16"
                                           << "PSEL 3002 backward reach X2";
        QTest::newRow("backward reach 0.5") << "txtpselxamontdésbt" << "0,5" << "0,50" << "txtpselxamontregbt" << "1"
                                            << "PSEL 3002 backward reach X2";
        QTest::newRow("forward reach 60") << "txtpselxavaldésbt" << "60" << "60,00" << "txtpselxavalregbt" << "51,20"
                                          << "PSEL 3002 forward reach X1";
        QTest::newRow("forward reach 0.2") << "txtpselxavaldésbt" << "0,2" << "0,20" << "txtpselxavalregbt" << "0,40"
                                           << "PSEL 3002 forward reach X1";
    }
    void desirsPSELAuDelaDesRoues() {
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        QFETCH(QString, affiche);
        QFETCH(QString, libelle);
        QFETCH(QString, regle);
        QFETCH(QString, ecart);
        chargeSilencieux();
        QString ecrit, montre, rouvert, dit;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            saisit(boite(d, nom), tape);
            ecrit = texte(d, nom);
            montre = texte(d, libelle);
            for (const Ecart& e : diag.ecarts)
                if (e.reglage == ecart) dit += texteEcart(e);
            clique(d, "Command1");
        });
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            rouvert = texte(d, nom);
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        montreFenetreReglage(5);
        QCOMPARE(ecrit, affiche);
        QCOMPARE(montre, regle);
        QCOMPARE(rouvert, affiche);
        if (!ecart.isEmpty())
            QVERIFY2(dit.contains(QStringLiteral(", set %1 ΩS").arg(regle)) &&
                         dit.contains(QStringLiteral("desired %1 ΩS").arg(affiche)),
                     qPrintable(dit));
    }

    // On the ordinary lines the proposal writes into every box a value the
    // box takes, the PSEL 3002's desired values included: reaches below the
    // wheels' first step on short lines, beyond their last on long ones
    // (current transformers 2000/5 at 63 and 90 kV, 2000/1 at 225 and 400 kV).
    void propositionDansSesBoites_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        for (int kv : {63, 90, 225, 400})
            for (double km : {1.0, 5.0, 30.0, 100.0})
                // At 400 kV a 1 km line asks zones below the relay's first
                // step.
                if (kv < 400 || km > 1) QTest::addRow("%d kV %g km", kv, km) << kv << km;
    }
    void propositionDansSesBoites() {
        QFETCH(int, kv);
        QFETCH(double, km);
        ligneDuNiveau(codePXLC, kv, km, 2000, kv < 225 ? 5.0f : 1.0f);
        core.modeReglerTout = true;
        QStringList hors;
        const reglage_test::Reglage r = reglage_test::regle([&](QDialog* d) {
            hors = reglage_test::horsPlage(d);
        });
        QVERIFY(r.ouverte);
        QVERIFY2(hors.isEmpty(), qPrintable(hors.join('\n')));
    }

    void donneesIncompatiblesClient() {
        // A customer whose load lies inside the PSEL forward reach: the
        // proposal warns and still proposes the resistance.
        reseau.typeLiaison = 3;
        reseau.tensionSimpleMin = 20;
        reseau.transitTri = 1000;
        reseau.transitCourant = 1000;
        reseau.courantTotalClient = 1000;
        reseau.casTransit = 0;
        int avertissements = 0;
        for (int i = 0; i < 4; ++i) ScriptModal::ajoute([&](QDialog* d) {
                if (auto* m = dynamic_cast<QMessageBox*>(d)) {
                    avertissements += m->text() == "incompatible data";
                    m->button(QMessageBox::Ok)->click();
                }
            });
        frmPXLC* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(avertissements >= 1);
        QCOMPARE(core.numeroErreur, int16_t(0));
        ScriptModal::vide();
    }

    void questionDeRetour_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("onglet");
        QTest::newRow("proposal mode, continue") << true << "Command1(0)" << 0;
        QTest::newRow("proposal mode, cancel") << true << "Command1(1)" << 3;
        QTest::newRow("no question outside it") << false << "" << 0;
    }
    void questionDeRetour() {
        QFETCH(bool, proposition);
        QFETCH(QString, reponse);
        QFETCH(int, onglet);
        frmPXLC* w = chargeSilencieux(proposition);
        QString question;
        int16_t ongletFinal = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "Onglet(3)");
            QVERIFY(reglage_test::retapeSurLaPage(w));
            if (!reponse.isEmpty()) {
                ScriptModal::ajoute([&](QDialog* q) {
                    question = q->findChild<QPlainTextEdit*>()->toPlainText();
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
        if (!reponse.isEmpty())
            // The Part's sentence, then the typed values "Continue" gives up.
        QVERIFY2(question.startsWith(QString("Attention, in mode \"Return\"\nthe selection of a nail index on the left make "
                                       "re-reckon of all the windows on the right.")) && question.contains("gives up what you typed on the pages to the right:"),
                 qPrintable(question));
        QCOMPARE(core.boutonsMessage[1], proposition ? QString("&Cancel") : QString());
    }

    void lettresDesOnglets_data() {
        QTest::addColumn<char>("lettre");
        QTest::addColumn<int>("onglet");
        QTest::newRow("Z") << 'Z' << 0;
        QTest::newRow("D") << 'D' << 1;
        QTest::newRow("T") << 'T' << 2;
        QTest::newRow("P selects the timers") << 'P' << 3;
        QTest::newRow("lower case d") << 'd' << 0;
    }
    void lettresDesOnglets() {
        QFETCH(char, lettre);
        QFETCH(int, onglet);
        QCOMPARE(reglage_test::ongletParLettre(chargeSilencieux(), lettre), onglet);
    }

    void deltaReproposeLaCaracteristique() {
        frmPXLC* w = chargeSilencieux(true);
        const pxlc::Membres avant = w->membres;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(boite(d, "txtdelta"), "0,5");
            QCOMPARE(texte(d, "txtdelta"), QString("0,4"));
            QCOMPARE(texte(d, "txtlargeBT"), texteNombre(R.PD3A_X4reg_BT * 0.4));
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(R.PDS_delta, 0.4);
        // A wider band leaves less room for the load: the three-phase and
        // maximal limits come down, the single-phase one does not move.
        QCOMPARE(w->membres.coefLimiteX4, 0.4 * 0.4 + 4 * 0.5 + 2 * 0.4 + 2 * 0.4 * 0.5);
        QVERIFY(w->membres.limiteX4Tri < avant.limiteX4Tri);
        QVERIFY(w->membres.limiteX4Maxi < avant.limiteX4Maxi);
        QCOMPARE(w->membres.limiteX4Mono, avant.limiteX4Mono);
        QCOMPARE(R.PD3A_X4_bt, std::floor(w->membres.limiteX4Mono / 2 * 100) / 100);
    }

    void okEnProposition() {
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        frmPXLC* w = chargeSilencieux(true);
        ScriptModal::ajoute([&](QDialog* d) { clique(d, "Command1"); });
        montreModal(w);
        trace.imageTrace = nullptr;
        QVERIFY(estChargee<frmPXLC>());
        QVERIFY(!w->isVisible());
        QVERIFY(core.donneesModifiees);
        // A square around the origin, 1.5 times the first load point at most
        // 200 ohms.
        QVERIFY(surface.scaleLeft() < 0);
        QVERIFY(surface.scaleLeft() >= -300);
        QCOMPARE(surface.scaleWidth(), -2 * surface.scaleLeft());
    }

    // Every opening shows values its boxes take, and OK closes it with
    // nothing to say: proposed and opened in either mode, and a setting
    // never made opened to modify.
    void ouvertureDansLesPlages_data() {
        QTest::addColumn<bool>("propose");
        QTest::addColumn<bool>("proposition");
        QTest::newRow("proposed, return") << true << true;
        QTest::newRow("proposed, modify") << true << false;
        QTest::newRow("never made, modify") << false << false;
    }
    void ouvertureDansLesPlages() {
        QFETCH(bool, propose);
        QFETCH(bool, proposition);
        reglage_test::ouvreDansLesPlages<frmPXLC>(5, propose, proposition);
    }

    // A proposed setting opened to modify and confirmed with nothing typed
    // (its boxes only passed through) keeps every value it saves.
    void rouvertSansChangement() {
        chargeSilencieux();
        const QVariantList avant = valeursPXLC();
        ScriptModal::ajoute([](QDialog* d) {
            for (const char* nom : {"txtX1_bt", "txtX2_bt", "txtX4_bt", "txtpk5"}) {
                auto* b = boite(d, nom);
                saisit(b, b->text());
            }
            clique(d, "TitreOnglet(1)");
            for (const char* nom : {"txtir", "txtko", "txtteta", "txtdelta"}) {
                auto* b = boite(d, nom);
                saisit(b, b->text());
            }
            clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(core.numeroErreur, int16_t(0));
        const QVariantList apres = valeursPXLC();
        QCOMPARE(apres.size(), avant.size());
        for (int i = 0; i < avant.size(); ++i) QVERIFY2(apres[i] == avant[i], qPrintable(QString::number(i)));
    }

    // A setting never made, opened to modify, is the proposal's: its OK
    // computes zones, pick-up and accessory as the proposal does, not zones
    // of 0.
    void jamaisFaitEnModification() {
        QVERIFY(proposeReglage(5));
        const EtatReglages propose = reglages;
        nettoyageTest();
        reseauType();
        core.modeReglerTout = false;
        ScriptModal::ajoute([](QDialog* d) { clique(d, "Command1"); });
        chargeProtection(false);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglages.calcul.calcule());
        QVERIFY(!core.modeReglerTout);
        QCOMPARE(R.PXLC_N1, propose.PXLC_N1);
        QCOMPARE(R.PXLC_N2, propose.PXLC_N2);
        QCOMPARE(R.PXLC_N4, propose.PXLC_N4);
        QCOMPARE(R.PD3A_X1reg_BT, propose.PD3A_X1reg_BT);
        QCOMPARE(R.PD3A_X4reg_BT, propose.PD3A_X4reg_BT);
        QCOMPARE(R.PXLC_X5reg_BT, propose.PXLC_X5reg_BT);
        QCOMPARE(R.PXLC_Pko, propose.PXLC_Pko);
        QCOMPARE(R.PXLC_PTETA, propose.PXLC_PTETA);
        QCOMPARE(R.PXLC_Pir, propose.PXLC_Pir);
        QCOMPARE(R.PXLC_pselrc4, propose.PXLC_pselrc4);
        QCOMPARE(R.PXLC_pselxavalregbt, propose.PXLC_pselxavalregbt);
        QVERIFY(R.PD3A_X1reg_BT > 0);
    }

    // On a plant-to-substation link, which the proposal does not study, a
    // setting never made opens to modify on the guide's zones and the
    // device's steps nearest the rest: every box takes what it shows.
    void jamaisFaitLiaisonCentrale() {
        reseau.typeLiaison = 1;
        core.modeReglerTout = false;
        QStringList hors;
        const reglage_test::Reglage r = reglage_test::regle([&](QDialog* d) { hors = reglage_test::horsPlage(d); });
        QVERIFY(r.ouverte);
        QVERIFY2(hors.isEmpty(), qPrintable(hors.join('\n')));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.PD3A_X1_bt, 8.0);
        QCOMPARE(R.PD3A_X2_bt, 15.0);
        // The pick-up at its smallest step, 5 / In.
        QCOMPARE(R.PD3A_X4reg_BT, 5.0);
        QCOMPARE(int(R.PXLC_PTETA), 4);
        QCOMPARE(int(R.PXLC_pseltetareg), 74);
    }

    // A second zone set short of the first is refused at OK, naming both
    // boxes and the set values the rule reads; raised past it, OK closes the
    // window.
    void zonesEnOrdre() {
        chargeSilencieux();
        QString message;
        bool resteOuverte = false;
        // The note beside the boxes: before, while and after the tie is broken.
        QList<bool> note;
        QString noteTexte;
        bool placeGardee = false;
        ScriptModal::ajoute([&](QDialog* d) {
            const auto montree = [d] {
                auto* n = controle<QLabel>(d, "lblLienX2");
                return n && !n->isHidden();
            };
            saisit(boite(d, "txtX1_bt"), "10");
            note << montree();
            const QPoint place = boite(d, "txtX2_bt")->pos();
            saisit(boite(d, "txtX2_bt"), "4,22");
            note << montree();
            // The note spans its frame: the boxes keep their places.
            laisseEvenements();
            placeGardee = boite(d, "txtX2_bt")->pos() == place;
            noteTexte = controle<QLabel>(d, "lblLienX2")->text();
            litMessage(&message);
            clique(d, "Command1");
            resteOuverte = d->isVisible();
            saisit(boite(d, "txtX2_bt"), "12");
            note << montree();
            if (d->isVisible()) clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(resteOuverte);
        QCOMPARE(note, (QList<bool>{false, true, false}));
        // X2 4,22 is set at 4,35 (a2 5, N2 22): the rule reads the set values,
        // written as their labels show them.
        const QString regle = "the set X1 ≤ the set X2: set X1 10,0 ΩS, set X2 4,35 ΩS";
        QVERIFY2(message.contains("Second zone reactance X2 = 4,22") &&
                     message.contains("First zone reactance X1 = 10,00") &&
                     message.contains(" do not agree: " + regle + ". Raise X2 or lower X1"),
                 qPrintable(message));
        QCOMPARE(noteTexte, regle);
        QVERIFY(placeGardee);
        QVERIFY(!charge<frmPXLC>()->isVisible());
        QVERIFY(R.PD3A_X1reg_BT <= R.PD3A_X2reg_BT);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void liaisonCentraleNonEtudiee() {
        // A plant link in the proposal mode: the proposal stops, the user is
        // warned, and the setting counts as computed; the next opening lets
        // the user set the relay by hand.
        reseau.typeLiaison = 1;
        core.modeReglerTout = true;
        core.vuesCalculees = true;  // as the start-up leaves it: no load case recalculated
        QStringList messages;
        for (int i = 0; i < 2; ++i) ScriptModal::ajoute([&](QDialog* d) {
                if (auto* m = d->findChild<QPlainTextEdit*>("lbmMessage")) messages << m->toPlainText();
                if (auto* b = d->findChild<QPushButton*>("lblMessage")) b->click();
            });
        chargeProtection(true);
        QVERIFY(messages.contains("Attention, the case of the plant - substation links is not studied for the PXLC."));
        for (const QString& m : messages) QVERIFY2(!m.contains("reckon is impossible"), qPrintable(m));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglages.calcul.calcule());
        QVERIFY(!core.modeReglerTout);

        // Opened again outside the proposal mode: the activation's switch to
        // tab 0 warns, once, then the user sets X1.
        ScriptModal::vide();
        QStringList avant;
        std::function<void()> suivant;
        suivant = [&] {
            ScriptModal::ajoute([&](QDialog* d) {
                if (auto* b = d->findChild<QPushButton*>("lblMessage")) {
                    avant << core.texteMessage;
                    suivant();
                    b->click();
                    return;
                }
                saisit(boite(d, "txtX1_bt"), "3");
                clique(d, "Command1");
            });
        };
        suivant();
        chargeProtection(false);
        ScriptModal::vide();
        QCOMPARE(avant, QStringList{"Attention, the case of the plant - substation links is not studied for the PXLC."});
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglages.calcul.calcule());
        QCOMPARE(int(R.PXLC_N1), 33);
        QCOMPARE(R.PD3A_X1Reg_HT, reseau.rapportImpedance * 2.94);
    }
};

QTEST_MAIN(TestFrmPXLC)
#include "tst_frmPXLC.moc"
