// The EPAC settings window driven by its control names: the proposal on
// load, the box rules, the band box, options left unchosen, the tab
// question and letters, OK and the error path.
#include "core/diagnostics.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reseau_test.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmEpac.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/calcul_epac.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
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

bool coche(QWidget* w, const QString& nom) {
    auto* b = controle<QAbstractButton>(w, nom);
    return b && b->isChecked();
}

void clique(QWidget* w, const QString& nom) { reglage_test::clique(w, nom); }

// Loads the window as the start-up does: proposed, then left in the mode
// asked for.
frmEpac* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmEpac>(2, proposition); }

// Shows the window for editing, runs the actions, then OK.
void edite(const std::function<void(QDialog*)>& actions) {
    ScriptModal::ajoute([actions](QDialog* d) {
        actions(d);
        clique(d, "Command1");
    });
    montreFenetreReglage(2);
}

// The page a box lies on.
int pageDe(const QString& boite) {
    if (boite == "txttv") return 0;
    if (boite.startsWith("txtX")) return 1;
    if (boite.startsWith("txtt")) return 4;
    if (boite.startsWith("txt_")) return 3;
    return 2;
}

double variable(const QString& boite) {
    if (boite == "txttv") return R.Epac_tv;
    if (boite == "txtff") return R.Epac_ff;
    if (boite == "txtvn") return R.Epac_vn;
    if (boite == "txtsed") return R.Epac_sed;
    if (boite == "txtpva") return R.Epac_pva;
    if (boite == "txt_Ip") return R.Epac_Ip;
    if (boite == "txtt1") return R.SA511_tempo[1];
    if (boite == "txtt2") return R.SA511_tempo[2];
    if (boite == "txtt3") return R.SA511_tempo[3];
    return NAN;
}
}  // namespace

class TestFrmEpac : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmEpac>();
        laisseEvenements();
        nettoyageTest();
        reseauMaille225(2);
    }
    void cleanup() {
        decharge<frmEpac>();
        laisseEvenements();
    }

    void chargementEnProposition() {
        // A scheme left by an earlier short-line setting.
        R.Epac_portee = 6;
        R.Epac_signal = 1;
        frmEpac* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("VORTELINE [TAVEL]"));
        QCOMPARE(controle<QPushButton>(w, "Command1")->text(), QString("OK"));
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(!controle(w, "options(0)")->isHidden());
        // The band from ΔF = 2 Hz and the out-of-step defaults; ΔF shown as
        // the ΔR set gives it, as the ΔR box derives it (2,01 Hz here).
        QCOMPARE(R.Epac_deltaf, frequenceBande(R.SA511_deltar_ht, epac::coefBande));
        QVERIFY(std::fabs(R.Epac_deltaf - 2) < 0.05);
        QCOMPARE(texte(w, "Txtdeltaf"), formateNombre(R.Epac_deltaf, "#0.##"));
        QCOMPARE(texte(w, "txt_deltar"), formateNombre(R.SA511_deltar, "##0.0"));
        QVERIFY(R.SA511_deltar >= 0.2 && R.SA511_deltar <= 25);
        QCOMPARE(texte(w, "txt_Ir"), QString("60"));
        QCOMPARE(texte(w, "txt_Ii"), QString("20"));
        QCOMPARE(texte(w, "txt_Ip"), QString("4"));
        QCOMPARE(texte(w, "txt_tempo"), QString("4000"));
        QVERIFY(coche(w, "Chk_ir") && coche(w, "chk_Ii") && coche(w, "chk_ip"));
        QVERIFY(coche(w, "verap(2)"));
        // Resistances from the smallest load limit less ΔR, whole ohms.
        const double rmoc = std::min(std::floor(R.SA511_rcharge / 2 - R.SA511_deltar), 200.0);
        QCOMPARE(R.Epac_rmoc_bt, rmoc);
        QCOMPARE(texte(w, "txt_rbir_bt"), formateNombre(rmoc, "##0"));
        QCOMPARE(texte(w, "txt_rmor_ht"), "(" + formateNombre(std::min(2 * rmoc, 200.0) * 2, "##0.00") + " ohm HT)");
        // Zones from the guide reaches 16 / 30 / 50 primary ohms.
        QCOMPARE(texte(w, "txtX(1)"), QString("8,00"));
        QCOMPARE(texte(w, "txtX(2)"), QString("15,00"));
        QCOMPARE(texte(w, "txtX(4)"), QString("25,00"));
        QCOMPARE(texte(w, "txt_zone3_ht"), QString("(50,00 ohm HT)"));
        QCOMPARE(R.Epac_zone_ht[4], 50.0);
        QCOMPARE(texte(w, "txtro"), formateNombre(rmoc / 8, "#0.0#"));
        // Long line: acceleration, signal on zone 2, single phase on steps 1
        // and 2, timers 0.
        // The scheme proposed is the one its options show and the step
        // stores.
        QVERIFY(coche(w, "chkportée(4)"));
        QVERIFY(coche(w, "chksignal(2)"));
        QCOMPARE(R.Epac_portee, int16_t(4));
        QCOMPARE(R.Epac_signal, int16_t(2));
        QVERIFY(coche(w, "chkmono(2)"));
        QCOMPARE(R.Epac_mono, int16_t(2));
        // The proposal sets no timer.
        QCOMPARE(texte(w, "txtt5"), QString());
        QVERIFY(controle(w, "txtInerr")->isHidden());
        QVERIFY(controle(w, "Lblpiquage")->isHidden());
        // The checks ran: check 7 compares the forward pick-up with 1.2 Z2.
        QVERIFY(!diag.diagDiscordance[6]);
        QCOMPARE(diag.diagLimite[6], 1.2 * 30);
    }

    void libellesDeLaLigne() {
        reseau.courantSecondaire = 5;
        selection.lignePiquee = true;
        frmEpac* w = chargeSilencieux();
        QVERIFY(!controle(w, "txtInerr")->isHidden());
        QCOMPARE(texte(w, "txtInerr"), QString("Error: the implemented rated secondary current must be  1 A"));
        QVERIFY(!controle(w, "Lblpiquage")->isHidden());
    }

    // Each row: a box, what is typed, the value its rule stores and the
    // value OK leaves (NaN: refused, the setting unchanged). A value off
    // its step is rounded to it; one beyond what the device sets is refused
    // naming the range.
    void reglesDesBoites_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<double>("apresRegle");
        QTest::addColumn<double>("apresOK");
        const double refus = NAN;
        QTest::newRow("tv 149") << "txttv" << "149" << 140.0 << 140.0;
        QTest::newRow("tv 157") << "txttv" << "157" << refus << refus;
        QTest::newRow("tv -5") << "txttv" << "-5" << refus << refus;
        QTest::newRow("ff 2.5: whole numbers only") << "txtff" << "2,5" << refus << refus;
        QTest::newRow("ff 3") << "txtff" << "3" << 3.0 << 3.0;
        QTest::newRow("ff 25") << "txtff" << "25" << refus << refus;
        QTest::newRow("ff 1e12") << "txtff" << "1e12" << refus << refus;
        QTest::newRow("vn 0.1") << "txtvn" << "0,1" << refus << refus;
        QTest::newRow("sed 12") << "txtsed" << "12" << refus << refus;
        QTest::newRow("sed beyond a Single") << "txtsed" << "1e40" << refus << refus;
        QTest::newRow("pva 155") << "txtpva" << "155" << refus << refus;
        QTest::newRow("Ip 12.6: whole numbers only") << "txt_Ip" << "12,6" << refus << refus;
        QTest::newRow("Ip 25") << "txt_Ip" << "25" << refus << refus;
        QTest::newRow("T1 12.5: whole numbers only") << "txtt1" << "12,5" << refus << refus;
        QTest::newRow("T1 12: stepped to 10") << "txtt1" << "12" << 10.0 << 10.0;
        QTest::newRow("T2 15: stepped to 20") << "txtt2" << "15" << 20.0 << 20.0;
        QTest::newRow("T2 beyond 10 s") << "txtt2" << "1e12" << refus << refus;
        QTest::newRow("T3 below 0") << "txtt3" << "-15" << refus << refus;
    }
    void reglesDesBoites() {
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(double, apresRegle);
        QFETCH(double, apresOK);
        chargeSilencieux(true);
        core.modeReglerTout = false;
        double avant = NAN, regle = NAN;
        QString affiche, entree, message;
        edite([&](QDialog* d) {
            const int page = pageDe(boite);
            if (page != 0) clique(d, nomIndexe("TitreOnglet", page));
            avant = variable(boite);
            entree = texte(d, boite);
            reglage_test::litMessage(&message);
            saisit(controle<QLineEdit>(d, boite), saisi);
            ScriptModal::vide();
            regle = variable(boite);
            affiche = texte(d, boite);
        });
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
        if (std::isnan(apresRegle)) {
            // Out of range, or a fraction in a box of whole numbers.
            QVERIFY2(message.contains("\"" + saisi + "\" is out of range.\nAccepted values: from ") ||
                         message.contains("\"" + saisi + "\" is not a whole number: this box takes whole numbers only.\n"
                                          "Accepted values: from "),
                     qPrintable(message));
            QCOMPARE(affiche, entree);
            QCOMPARE(regle, avant);
            return;
        }
        QCOMPARE(message, QString());
        QCOMPARE(regle, apresRegle);
        QCOMPARE(variable(boite), apresOK);
        if (saisi == "12,6") QCOMPARE(affiche, QString("13"));
    }

    // A zone left with Tab shows its primary value and, for the first, R/X
    // at once, as the paper prints them. (An empty box reads 0, which the
    // zone refuses: entreesRefusees.)
    void zonesEtRapport_data() {
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("boiteApres");
        QTest::addColumn<double>("x1");
        QTest::newRow("13") << "13" << "13,00" << 13.0;
        QTest::newRow("0,1") << "0,1" << "0,10" << 0.1;
    }
    void zonesEtRapport() {
        QFETCH(QString, saisi);
        QFETCH(QString, boiteApres);
        QFETCH(double, x1);
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QString boite, ht, ro, message;
        double rmoc = 0;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            reglage_test::litMessage(&message);
            saisit(controle<QLineEdit>(d, "txtX(1)"), saisi);
            ScriptModal::vide();
            boite = texte(d, "txtX(1)");
            ht = texte(d, "txt_zone1_ht");
            ro = texte(d, "txtro");
            rmoc = texte(d, "txt_rmoc_bt").toDouble();
        });
        QCOMPARE(message, QString());
        QCOMPARE(boite, boiteApres);
        QCOMPARE(ht, "(" + formateNombre(2 * x1, "##0.00") + " ohm HT)");
        QCOMPARE(ro, formateNombre(rmoc / x1, "#0.0#"));
        // What the report prints.
        QCOMPARE(R.SA511_x[1], x1);
        QCOMPARE(formateNombre(R.Epac_rmoc_bt / R.SA511_x[1], "#0.0#"), ro);
    }

    void entreesRefusees_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::newRow("ff not a number") << "txtff" << "abc";
        QTest::newRow("zone 1 below its range") << "txtX(1)" << "0,05";
        QTest::newRow("zone 1 empty") << "txtX(1)" << "";
        QTest::newRow("zone 2 0") << "txtX(2)" << "0";
        QTest::newRow("band not a number") << "txt_deltar" << "x";
    }
    void entreesRefusees() {
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        chargeSilencieux(true);
        core.modeReglerTout = false;
        const EtatReglages avant = R;
        QString message, affiche, entree;
        edite([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", pageDe(boite)));
            auto* b = controle<QLineEdit>(d, boite);
            entree = b->text();
            ScriptModal::ajoute([&](QDialog* m) {
                if (auto* t = m->findChild<QPlainTextEdit*>()) message = t->toPlainText();
                if (auto* ok = controle<QPushButton>(m, "lblMessage")) ok->click();
            });
            saisit(b, saisi);
            affiche = b->text();
        });
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(message.contains(saisi));
        QCOMPARE(affiche, entree);
        QCOMPARE(R.Epac_ff, avant.Epac_ff);
        QCOMPARE(R.SA511_tempo, avant.SA511_tempo);
        QCOMPARE(R.Epac_sed, avant.Epac_sed);
        QCOMPARE(R.SA511_deltar, avant.SA511_deltar);
    }

    // Leaving the band box: ΔR and ΔF follow at once. In the proposal mode
    // the loop resistances are proposed again from it and the boxes and R/X
    // show them at once; outside it the resistances the user set stay.
    void bandeSaisie_data() {
        QTest::addColumn<bool>("proposition");
        QTest::newRow("proposal mode") << true;
        QTest::newRow("modify") << false;
    }
    void bandeSaisie() {
        QFETCH(bool, proposition);
        chargeSilencieux(true);
        core.modeReglerTout = proposition;
        QString rmocAvant, rmocApres, deltaf, ro;
        double rmoc = -1, ri = 0, xlxs = 0;
        edite([&](QDialog* d) {
            // A resistance the user set (outside the proposal mode).
            if (!proposition) {
                clique(d, "TitreOnglet(1)");
                saisit(controle<QLineEdit>(d, "txt_rmoc_bt"), "7");
            }
            clique(d, "TitreOnglet(3)");
            saisit(controle<QLineEdit>(d, "txt_deltar"), "2");
            rmoc = R.Epac_rmoc_bt;
            // (The proposal mode's OK computes the network again.)
            ri = reseau.rapportImpedance;
            xlxs = reseau.xLigne + reseau.xSource;
            if (proposition) QCOMPARE(rmoc, std::min(std::floor(R.SA511_rcharge / ri - 2), 200.0));
            deltaf = texte(d, "Txtdeltaf");
            rmocAvant = texte(d, "txt_rmoc_bt");
            ro = texte(d, "txtro");
            // Back to the first page (the proposal mode asks: keep).
            if (proposition) repondModal("Command1(1)");
            clique(d, "TitreOnglet(0)");
            clique(d, "TitreOnglet(1)");
            rmocApres = texte(d, "txt_rmoc_bt");
        });
        QCOMPARE(R.SA511_deltar, 2.0);
        if (!proposition) QCOMPARE(rmoc, 7.0);
        QCOMPARE(rmocAvant, formateNombre(rmoc, "##0"));
        QCOMPARE(rmocApres, rmocAvant);
        QCOMPARE(ro, formateNombre(rmoc / R.SA511_x[1], "#0.0#"));
        QCOMPARE(deltaf, formateNombre(2 * ri / (xlxs * 0.047123889803846845), "#0.##"));
    }

    void bandeEnEchec() {
        // A failing band computation is the step's error: its number is
        // left pending, nothing of it is stored, the window stays; OK,
        // which cannot compute either, says so and leaves it told.
        chargeSilencieux(true);
        reglage_test::reglageConfirme(2);  // the setting made
        core.modeReglerTout = false;
        // A source reactance that cancels the line's in the case the band
        // stands on (no voltage spread: twice its minimum): ΔF divides by 0.
        reseau.tensionSimpleMax = reseau.tensionSimpleMin;
        reseau.xSourceMini = -reseau.xLigne / 2;
        const EtatReglages avant = R;
        bool visible = false;
        int16_t erreur = 0;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(3)");
            saisit(controle<QLineEdit>(d, "txt_deltar"), "3");
            visible = d->isVisible();
            erreur = core.numeroErreur;
            QCOMPARE(R.SA511_deltar, avant.SA511_deltar);
            QCOMPARE(R.Epac_rmoc_bt, avant.Epac_rmoc_bt);
            QCOMPARE(R.rTransitTri, avant.rTransitTri);
        });
        QVERIFY(visible);
        QVERIFY(erreur > 0);
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QVERIFY(core.texteMessage.startsWith("The reckon is impossible with the entered data."));
    }

    // Outside the proposal mode nothing the proposal writes changes: the
    // load limits, the load case and points, ΔF, the out-of-step blocking.
    void horsProposition() {
        chargeSilencieux(true);
        decharge<frmEpac>();
        laisseEvenements();
        core.modeReglerTout = false;
        reseau.casTransit = 1;
        const PointsCharge points = reseau.pointsNevralgiques;
        const double argLigne = reseau.argLigne;
        R.rTransitTri.fill(-3);
        R.rTransitMaxi.fill(-4);
        R.Epac_deltaf = 1.5;
        R.Epac_chkIr = false;
        R.Epac_Ir = 55;
        R.Epac_Ii = 25;
        R.Epac_Ip = 5;
        R.Epac_tempo = 3000;
        R.SA511_programmeBlocage = 3;
        reglage_test::reglageConfirme(2);  // a setting made
        const double deltar = R.SA511_deltar;
        chargeFenetreReglage(2);
        edite([](QDialog*) {});
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(reseau.casTransit, int16_t(1));
        QCOMPARE(reseau.argLigne, argLigne);
        for (size_t k = 1; k <= 6; ++k) {
            QCOMPARE(reseau.pointsNevralgiques[k].module, points[k].module);
            QCOMPARE(reseau.pointsNevralgiques[k].argument, points[k].argument);
        }
        for (double v : R.rTransitTri) QCOMPARE(v, -3.0);
        for (double v : R.rTransitMaxi) QCOMPARE(v, -4.0);
        QCOMPARE(R.Epac_deltaf, 1.5);
        QCOMPARE(R.SA511_deltar, deltar);
        QVERIFY(!R.Epac_chkIr);
        QCOMPARE(R.Epac_Ir, 55.0);
        QCOMPARE(R.Epac_Ii, 25.0);
        QCOMPARE(R.Epac_Ip, 5.0);
        QCOMPARE(R.Epac_tempo, 3000.0);
        QCOMPARE(R.SA511_programmeBlocage, int16_t(3));
    }

    void optionsEtCases() {
        // Codes with no option: the groups show none; a group left without
        // a choice keeps its code, except the emission zone (5), the blocked
        // zones and the tripping type (0), which the set-up's own pass
        // already stores. Boxes store 0/1, the blocking suppressions flags.
        chargeSilencieux(true);
        core.modeReglerTout = false;
        R.Epac_portee = 9;
        R.Epac_signal = 3;
        R.Epac_hf = 0;
        R.SA511_programmeBlocage = 7;
        R.Epac_mono = 5;
        R.Epac_weak = 2;
        R.Epac_encl = 8;
        reglage_test::reglageConfirme(2);  // a setting made
        decharge<frmEpac>();
        laisseEvenements();
        bool aucune = true;
        edite([&](QDialog* d) {
            for (const char* groupe : {"chkportée", "chkhf", "weak", "encl"})
                for (QRadioButton* o : d->findChildren<QRadioButton*>())
                    if (o->objectName().startsWith(QString::fromUtf8(groupe) + "(") && o->isChecked()) aucune = false;
            controle<QCheckBox>(d, "Checkcontact")->setChecked(true);
            controle<QCheckBox>(d, "Chk_ir")->setChecked(false);
        });
        QVERIFY(aucune);
        QCOMPARE(R.Epac_portee, int16_t(9));
        QCOMPARE(R.Epac_hf, int16_t(0));
        QCOMPARE(R.Epac_weak, int16_t(2));
        QCOMPARE(R.Epac_encl, int16_t(8));
        QCOMPARE(R.Epac_signal, int16_t(5));
        QCOMPARE(R.SA511_programmeBlocage, int16_t(0));
        QCOMPARE(R.Epac_mono, int16_t(0));
        QCOMPARE(R.Epac_contact, int16_t(1));
        QVERIFY(!R.Epac_chkIr);
    }

    void questionDeRetour_data() {
        QTest::addColumn<int>("depuis");
        QTest::addColumn<int>("vers");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("onglet");
        QTest::newRow("3 to 1, cancel") << 3 << 1 << "Command1(1)" << 3;
        QTest::newRow("3 to 1, continue") << 3 << 1 << "Command1(0)" << 1;
        QTest::newRow("1 to 3: no question") << 1 << 3 << "" << 3;
    }
    void questionDeRetour() {
        QFETCH(int, depuis);
        QFETCH(int, vers);
        QFETCH(QString, reponse);
        QFETCH(int, onglet);
        frmEpac* w = chargeSilencieux(true);
        QString question;
        int16_t obtenu = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", depuis));
            QCOMPARE(w->ongletCourant, int16_t(depuis));
            QVERIFY(reglage_test::retapeSurLaPage(w));
            if (!reponse.isEmpty())
                ScriptModal::ajoute([&](QDialog* q) {
                    question = q->findChild<QPlainTextEdit*>()->toPlainText();
                    controle<QPushButton>(q, reponse)->click();
                });
            clique(d, nomIndexe("TitreOnglet", vers));
            obtenu = w->ongletCourant;
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(int(obtenu), onglet);
        if (!reponse.isEmpty())
            // The Part's sentence, then the typed values "Continue" gives up.
        QVERIFY2(question.startsWith(QString("Attention, in mode \"return\"\nthe selection of a nail index on the left make "
                                       "re-reckon all the nail indexs on the right.")) && question.contains("gives up what you typed on the pages to the right:"),
                 qPrintable(question));
    }

    void lettresDesOnglets_data() {
        QTest::addColumn<char>("lettre");
        QTest::addColumn<int>("onglet");
        QTest::newRow("A") << 'A' << 0;
        QTest::newRow("Z") << 'Z' << 2;
        QTest::newRow("L") << 'L' << 4;
        QTest::newRow("Y names no page") << 'Y' << 3;
    }
    void lettresDesOnglets() {
        QFETCH(char, lettre);
        QFETCH(int, onglet);
        const auto versOnglet3 = [](QDialog* d) { clique(d, "TitreOnglet(3)"); };
        QCOMPARE(reglage_test::ongletParLettre(chargeSilencieux(), lettre, true, versOnglet3), onglet);
    }

    void echecDuCalcul() {
        // No impedance ratio: the zones cannot be proposed.
        reseau.rapportImpedance = 0;
        frmEpac* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QVERIFY(core.numeroErreur != 0);
    }

    void okEnProposition() {
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        reglages.calcul.calculFini(true);
        options.afficheAntipompage = options.afficheTriphase = options.afficheZones = true;
        options.afficheDirectionnel = true;
        chargeSilencieux(true);
        ScriptModal::ajoute([](QDialog* d) { clique(d, "Command1"); });
        montreModal(charge<frmEpac>());
        trace.imageTrace = nullptr;
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(core.donneesModifiees);
        // The drawing unloads the window.
        QVERIFY(!estChargee<frmEpac>());
        QVERIFY(trace.nbSegments >= 12);
        double h = 1.2 * R.Epac_rmoc_ht;
        if (1.2 * R.Epac_zone_ht[4] >= h) h = 1.2 * R.Epac_zone_ht[4];
        if (1.2 * R.Epac_zone_ht[5] > h) h = 1.2 * R.Epac_zone_ht[5];
        QCOMPARE(surface.scaleLeft(), float(-h));
        QCOMPARE(surface.scaleTop(), float(h));
        QCOMPARE(surface.scaleWidth(), float(2 * h));
    }
};

QTEST_MAIN(TestFrmEpac)
#include "tst_frmEpac.moc"
