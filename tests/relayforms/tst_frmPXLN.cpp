// The PXLN settings window driven by its control names: the proposal on
// load, the box rules, the ΔR box, the signalling page, the parameter sheet
// button, OK and the error path.
#include "core/diagnostics.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "printing/colonnes.h"
#include "reseau_test.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPXLN.h"
#include "relayforms/frmPXLN_p.h"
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
EtatReglages& R = reglages;

// The test network with a line reactance of 20 Ω and guides 16 / 24 / 30.
void reseauType() {
    reseauMaille225(7);
    reseau.xLigne = 20;
    reseau.rLigne = 5.36;
    reseau.zLigne = 20.7;
    reseau.xPrim2 = 24;
    reseau.xPrim3 = 30;
}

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

frmPXLN* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmPXLN>(7, proposition); }

// Shows the window for editing, runs the actions, then OK.
void edite(const std::function<void(QDialog*)>& actions) {
    ScriptModal::ajoute([actions](QDialog* d) {
        actions(d);
        clique(d, "Command1");
    });
    montreFenetreReglage(7);
}
}  // namespace

class TestFrmPXLN : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmPXLN>();
        decharge<frmPXLN_p>();
        laisseEvenements();
        nettoyageTest();
        reseauType();
    }
    void cleanup() {
        decharge<frmPXLN>();
        decharge<frmPXLN_p>();
        laisseEvenements();
    }

    void chargementEnProposition() {
        frmPXLN* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("TAVEL [VORTELINE]"));
        // ΔR from ΔF = 2 Hz over the line and source reactances.
        const double deltar = (reseau.xLigne + reseau.xSource) * 2 * 0.047123889803846845 / 2;
        QVERIFY(std::fabs(R.SA511_deltar - deltar) < 0.005);
        QCOMPARE(texte(w, "txt_deltar"), formateNombre(deltar, "##0.##"));
        QCOMPARE(texte(w, "Txtdeltaf"), QString("2"));
        QCOMPARE(texte(w, "txt_Io"), QString("20"));
        QCOMPARE(texte(w, "txt_Ii"), QString("20"));
        QCOMPARE(texte(w, "txt_Ip"), QString("4"));
        QCOMPARE(texte(w, "txt_tempo"), QString("4000"));
        QVERIFY(coche(w, "chk_Io") && coche(w, "chk_Ii") && coche(w, "chk_Ip"));
        QVERIFY(coche(w, "chk_zone2"));
        QCOMPARE(R.SA511_programmeBlocage, int16_t(2));
        // Resistances from the smallest load limit less ΔR.
        const double rmoc = std::clamp(std::floor(R.SA511_rcharge / 2 - litNombre(controle<QLineEdit>(w, "txt_deltar"))), 0.0, 200.0);
        QVERIFY(rmoc > 0);
        QCOMPARE(R.Epac_rmoc_bt, rmoc);
        QCOMPARE(texte(w, "txt_rmoc_bt"), formateNombre(rmoc, "##0"));
        QCOMPARE(texte(w, "txt_Rmor_HT"), "(" + texteNombre(std::min(2 * rmoc, 200.0) * 2) + " ohm HT)");
        // Reaches: XL 20, guides 16 / 24 / 30.
        // As the report prints them.
        QCOMPARE(texte(w, "txtX(1)"), QString("80,00"));
        QCOMPARE(texte(w, "txtX(2)"), QString("120,10"));
        QCOMPARE(texte(w, "txtX(3)"), QString("150,00"));
        QCOMPARE(texte(w, "txtfxl"), QString("20,0"));
        QCOMPARE(R.Epac_zone_ht[2], 24.02);
        // The proposal sets no timer.
        QCOMPARE(texte(w, "txtT1"), QString());
        QCOMPARE(texte(w, "txtTd"), QString("50"));
        QVERIFY(coche(w, "chkTéléaction"));
        QVERIFY(coche(w, "chkPortéeRéduite"));  // long line: acceleration
        QVERIFY(coche(w, "chkSignal2"));
        QVERIFY(coche(w, "chkDéclenchementRapide"));
        QVERIFY(coche(w, "chkmaître"));
        QVERIFY(coche(w, "chkMono12"));
        QVERIFY(coche(w, "chkCapacitif"));
        QCOMPARE(R.Epac_mono, int16_t(1));
        QVERIFY(R.PXLN_reduc && R.PXLN_maitre && R.SA511_Teleaction && R.SA511_porteereduite);
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(controle(w, "txtInerr")->isHidden());
        QVERIFY(controle(w, "Label29")->isHidden());
        // A single-circuit line never shows the double-circuit frame.
        QVERIFY(controle(w, "fra_ld2e1t")->isHidden());
    }

    void courantSecondaireCinqAmperes() {
        reseau.courantSecondaire = 5;
        frmPXLN* w = chargeSilencieux();
        QVERIFY(!controle(w, "txtInerr")->isHidden());
        QCOMPARE(texte(w, "txtInerr"), QString("Error: the implemented rated secondary current must be  1 A"));
    }

    // Each row: a box, what is typed, what the box then shows, and for a
    // refusal (the box keeps its text) the range its message names.
    // A setting never made, shown in the "Modify" mode, opens on the
    // proposal: every box holds a value it takes (no zone, resistance or
    // threshold of 0), and OK computes that setting without a word. Once
    // made, it opens as it stands.
    void nouveauReglageEnModification() {
        reglage_test::ouvreDansLesPlages<frmPXLN>(7, false, false);
        QVERIFY(!core.modeReglerTout);
        const EtatReglages modifie = R;
        decharge<frmPXLN>();
        nettoyageTest();
        reseauType();
        chargeSilencieux(true);
        for (size_t i = 1; i <= 5; ++i) {
            QVERIFY(modifie.SA511_x[i] > 0);
            QCOMPARE(modifie.SA511_x[i], R.SA511_x[i]);
        }
        QVERIFY(modifie.Epac_rmoc_bt >= 1);
        QCOMPARE(modifie.Epac_rmoc_bt, R.Epac_rmoc_bt);
        QCOMPARE(modifie.Epac_rmor_bt, R.Epac_rmor_bt);
        QCOMPARE(modifie.SA511_deltar, R.SA511_deltar);
        QCOMPARE(modifie.PXLN_io, 20.0);
        core.modeReglerTout = false;
        R.SA511_x[1] = 70;
        reglage_test::reglageConfirme(7);
        QString x1;
        edite([&](QDialog* d) { x1 = texte(d, "txtX(1)"); });
        QCOMPARE(x1, QString("70,00"));
    }

    // Zones out of order are told at OK: the window stays, naming the two
    // boxes and the rule; zones in order, equal ones too, close it.
    void zonesEnDesordre_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("regle");
        // The proposal: 80, 120,1, 150 and 150 %.
        QTest::newRow("second zone under the first") << "txtX(2)" << "70" << "First zone ≤ Second zone";
        QTest::newRow("third zone under the second") << "txtX(3)" << "100" << "Second zone ≤ Third zone";
        QTest::newRow("pick up under the third zone") << "txtX(4)" << "140"
                                                      << "Third zone ≤ Limit of forward pick up";
        QTest::newRow("pick up equal to the third zone") << "txtX(4)" << "150" << "";
    }
    void zonesEnDesordre() {
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, regle);
        chargeSilencieux(true);
        reglage_test::verifieLienAOk(7, 2, boite, saisi, regle);
    }

    void reglesDesBoites_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QString>("plage");
        QTest::newRow("Io 9.6: whole numbers only") << "txt_Io" << "9,6" << "" << "from 10 to 50.";
        QTest::newRow("Io 10") << "txt_Io" << "10" << "10" << "";
        QTest::newRow("Io 5") << "txt_Io" << "5" << "" << "from 10 to 50.";
        QTest::newRow("Io 32768") << "txt_Io" << "32768" << "" << "from 10 to 50.";
        QTest::newRow("Ii 55") << "txt_Ii" << "55" << "" << "from 10 to 50.";
        QTest::newRow("Ip 0.4") << "txt_Ip" << "0,4" << "" << "from 1 to 10.";
        QTest::newRow("Ip 32768") << "txt_Ip" << "32768" << "" << "from 1 to 10.";
        QTest::newRow("suppression timer 40000") << "txt_tempo" << "40000" << "" << "from 0 to 30000.";
        QTest::newRow("T1 32768") << "txtT1" << "32768" << "" << "from 0 to 10000.";
        QTest::newRow("T2 12000") << "txtT2" << "12000" << "" << "from 0 to 10000.";
        QTest::newRow("T2 -5") << "txtT2" << "-5" << "" << "from 0 to 10000.";
        // The timers on the device's 10 ms steps, the first below 100 ms to
        // the millisecond.
        QTest::newRow("T4 9999") << "txtT4" << "9999" << "10000" << "";
        QTest::newRow("T2 404") << "txtT2" << "404" << "400" << "";
        QTest::newRow("T1 95") << "txtT1" << "95" << "95" << "";
        QTest::newRow("T1 105") << "txtT1" << "105" << "110" << "";
        QTest::newRow("Td 150") << "txtTd" << "150" << "150" << "";
        QTest::newRow("Td 200") << "txtTd" << "200" << "" << "from 0 to 150.";
        QTest::newRow("Td 100") << "txtTd" << "100" << "100" << "";
        QTest::newRow("Td negative") << "txtTd" << "-1e12" << "" << "from 0 to 150.";
        // A timer emptied, or under the millisecond it is set to, is no
        // setting: 0 is set only as typed.
        QTest::newRow("Td emptied") << "txtTd" << "" << "" << "from 0 to 150.";
        QTest::newRow("Td 0,4") << "txtTd" << "0,4" << "" << "from 0 to 150.";
        QTest::newRow("Td 0") << "txtTd" << "0" << "0" << "";
        QTest::newRow("reach kept as typed") << "txtX(4)" << "999,456" << "999,46" << "";
        // A loop with no resistive reach trips on nothing: 0, or an emptied
        // box, is refused naming the range.
        QTest::newRow("resistance emptied") << "txt_rmoc_bt" << "" << "" << "from 1 to 200.";
        QTest::newRow("resistance 0") << "txt_rmor_bt" << "0" << "" << "from 1 to 200.";
        QTest::newRow("resistance 1") << "txt_rbir_bt" << "1" << "1" << "";
        QTest::newRow("not a number") << "txt_Ii" << "abc" << "" << "from 10 to 50.";
        QTest::newRow("band 2.5") << "txt_deltar" << "2,5" << "2,50" << "";
        QTest::newRow("band negative") << "txt_deltar" << "-3" << "" << "from 0,2 to 25.";
        QTest::newRow("band beyond the device") << "txt_deltar" << "500" << "" << "from 0,2 to 25.";
    }
    void reglesDesBoites() {
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, affiche);
        QFETCH(QString, plage);
        chargeSilencieux(true);
        core.modeReglerTout = false;
        const EtatReglages avant = R;
        // A refused entry says why, and stores nothing.
        const bool refuse = !plage.isEmpty();
        QString message, entree, apres;
        edite([&](QDialog* d) {
            if (refuse)
                ScriptModal::ajoute([&](QDialog* m) {
                    if (auto* t = m->findChild<QPlainTextEdit*>()) message = t->toPlainText();
                    if (auto* b = controle<QPushButton>(m, "lblMessage")) b->click();
                });
            entree = texte(d, boite);
            saisit(controle<QLineEdit>(d, boite), saisi);
            apres = texte(d, boite);
        });
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(apres, refuse ? entree : affiche);
        QCOMPARE(!message.isEmpty(), refuse);
        if (refuse) {
            QVERIFY2(message.contains("Accepted values: " + plage), qPrintable(message));
            QCOMPARE(R.PXLN_Td, avant.PXLN_Td);
            QCOMPARE(R.SA511_deltar, avant.SA511_deltar);
            QCOMPARE(R.Epac_rmoc_bt, avant.Epac_rmoc_bt);
        }
    }

    // Leaving the ΔR box: ΔR and ΔF follow at once. In the proposal mode
    // the resistances are proposed again from it, the boxes and their
    // primary values show them at once, and the hint says so while the box
    // is edited; outside it the resistances the user set stay and no hint
    // shows.
    void bandeDeltaR_data() {
        QTest::addColumn<bool>("proposition");
        QTest::newRow("proposal mode") << true;
        QTest::newRow("modify") << false;
    }
    void bandeDeltaR() {
        QFETCH(bool, proposition);
        chargeSilencieux(true);
        core.modeReglerTout = proposition;
        const double rmocAvant = R.Epac_rmoc_bt;
        bool indiceVu = false, indiceCache = false;
        QString rmocVu, rmocApres, rmocHT, deltaf;
        double rmoc = -1, rmocHt = -1, rcharge = -1, ri = 0, xlxs = 0;
        edite([&](QDialog* d) {
            auto* b = controle<QLineEdit>(d, "txt_deltar");
            tape(b, "12,5");
            indiceVu = !controle(d, "Label29")->isHidden();
            quitte(b);
            indiceCache = controle(d, "Label29")->isHidden();
            rmoc = R.Epac_rmoc_bt;
            rmocHt = R.Epac_rmoc_ht;
            rcharge = R.SA511_rcharge;
            // (The proposal mode's OK computes the network again.)
            ri = reseau.rapportImpedance;
            xlxs = reseau.xLigne + reseau.xSource;
            rmocVu = texte(d, "txt_rmoc_bt");
            rmocHT = texte(d, "txt_Rmoc_HT");
            deltaf = texte(d, "Txtdeltaf");
            // Validated as it stands (the proposal mode's question: keep).
            if (proposition) repondModal("Command1(1)");
            clique(d, "TitreOnglet(1)");
            rmocApres = texte(d, "txt_rmoc_bt");
        });
        QCOMPARE(indiceVu, proposition);
        QVERIFY(indiceCache);
        QCOMPARE(R.SA511_deltar, 12.5);
        QCOMPARE(rmoc, proposition ? std::clamp(std::floor(rcharge / 2 - 12.5), 0.0, 200.0) : rmocAvant);
        QCOMPARE(rmocVu, formateNombre(rmoc, "##0"));
        QCOMPARE(rmocApres, rmocVu);
        QCOMPARE(rmocHT, "(" + formateNombre(rmoc * ri, "##0") + " ohm HT)");
        QCOMPARE(rmocHt, rmoc * ri);
        QCOMPARE(deltaf, formateNombre(12.5 * ri / (xlxs * 0.047123889803846845), "#0.##"));
    }

    void indiceSansDeplacement() {
        // The hint shown on entering ΔR (proposal mode) takes a place kept
        // for it: the box stays beside its caption and the window keeps its
        // size and place.
        chargeSilencieux(true);
        QPoint boiteAvant, boiteVue, boiteApres;
        QRect fenetreAvant, fenetreVue;
        bool indiceVu = false;
        edite([&](QDialog* d) {
            auto* b = controle<QLineEdit>(d, "txt_deltar");
            auto mesure = [&](QPoint& p, QRect* r) {
                laisseEvenements();
                p = b->mapTo(d, QPoint());
                if (r) *r = d->geometry();
            };
            mesure(boiteAvant, &fenetreAvant);
            tape(b, b->text());
            indiceVu = controle(d, "Label29")->isVisible();
            mesure(boiteVue, &fenetreVue);
            quitte(b);
            mesure(boiteApres, nullptr);
        });
        QVERIFY(indiceVu);
        QCOMPARE(boiteVue, boiteAvant);
        QCOMPARE(boiteApres, boiteAvant);
        QCOMPARE(fenetreVue, fenetreAvant);
    }

    void deltaRTraverseGardeLesResistances() {
        // Edit mode: a resistance typed, then the ΔR box entered and left
        // unchanged: the typed resistance stays, the hint goes.
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QString rmoc;
        bool indiceCache = false;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txt_rmoc_bt"), "3");
            clique(d, "TitreOnglet(0)");
            auto* b = controle<QLineEdit>(d, "txt_deltar");
            saisit(b, b->text());
            indiceCache = controle(d, "Label29")->isHidden();
            clique(d, "TitreOnglet(1)");
            rmoc = texte(d, "txt_rmoc_bt");
        });
        QVERIFY(indiceCache);
        QCOMPARE(rmoc, QString("3"));
        QCOMPARE(R.Epac_rmoc_bt, 3.0);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void maitreEsclaveEtTypeDeSchemaGardes() {
        // A slave relay with blocking overreach on a long double-circuit
        // line: both survive the next opening, which starts from a fresh
        // window since every drawing unloads it.
        reseau.typeLigne = 1;
        chargeSilencieux(true);
        core.modeReglerTout = false;
        QVERIFY(R.SA511_porteereduite);
        edite([](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            QVERIFY(!controle(d, "fra_ld2e1t")->isHidden());
            controle<QRadioButton>(d, "chkEsclave")->click();
            controle<QRadioButton>(d, "chkPortéeEtendue")->click();
            QVERIFY(controle(d, "Panel3D3")->isHidden());
            QVERIFY(controle(d, "chkDéclenchementRapide")->isHidden());
        });
        QVERIFY(!R.PXLN_maitre);
        QVERIFY(!R.SA511_porteereduite);
        decharge<frmPXLN>();
        laisseEvenements();
        bool esclave = false, etendue = false;
        edite([&](QDialog* d) {
            esclave = coche(d, "chkEsclave");
            etendue = coche(d, "chkPortéeEtendue");
        });
        QVERIFY(esclave);
        QVERIFY(etendue);
        QVERIFY(!R.PXLN_maitre);
        QVERIFY(!R.SA511_porteereduite);
    }

    void accelerationGardee() {
        // The acceleration proposed on a long line stays after an edit.
        chargeSilencieux(true);
        decharge<frmPXLN>();
        laisseEvenements();
        bool reduite = false;
        edite([&](QDialog* d) { reduite = coche(d, "chkPortéeRéduite"); });
        QVERIFY(reduite);
        QVERIFY(R.SA511_porteereduite);
    }

    void pageDeSignalisation() {
        reseau.typeLigne = 1;
        chargeSilencieux(true);
        bool cadreAvec = false, cadreSans = true, optionsSans = true, rapideAvant = false, rapideApres = false;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            cadreAvec = !controle(d, "fra_ld2e1t")->isHidden();
            controle<QCheckBox>(d, "chkTéléaction")->click();
            cadreSans = !controle(d, "fra_ld2e1t")->isHidden();
            optionsSans = !controle(d, "fraPortéeRéduite")->isHidden() || !controle(d, "chkPortéeEtendue")->isHidden();
            controle<QCheckBox>(d, "chkTéléaction")->click();
            // The timers page title toggles quick tripping; twice leaves it.
            rapideAvant = coche(d, "chkDéclenchementRapide");
            clique(d, "TitreOnglet(3)");
            clique(d, "Label15");
            QCOMPARE(coche(d, "chkDéclenchementRapide"), !rapideAvant);
            clique(d, "Label15");
            rapideApres = coche(d, "chkDéclenchementRapide");
        });
        QVERIFY(cadreAvec);
        QVERIFY(!cadreSans);
        QVERIFY(!optionsSans);
        QCOMPARE(rapideApres, rapideAvant);
        QVERIFY(R.SA511_Teleaction);
    }

    void feuilleDeParametres() {
        // The button saves the page in front, then shows the sheet.
        chargeSilencieux(true);
        QString titre;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            tape(controle<QLineEdit>(d, "txtX(1)"), "70");
            ScriptModal::ajoute([&](QDialog* f) {
                titre = f->objectName();
                clique(f, "Command2");
            });
            controle<QPushButton>(d, "Command2")->click();
        });
        QCOMPARE(titre, QString("frmPXLN_p"));
        QCOMPARE(R.SA511_x[1], 70.0);
        QVERIFY(estChargee<frmPXLN_p>());
    }

    void lettreDOnglet() {
        chargeSilencieux();
        int16_t onglet = -1;
        edite([&](QDialog* d) {
            QTest::mouseClick(d, Qt::LeftButton, Qt::AltModifier, QPoint(2, 2));
            QTest::keyClick(d, 'Y');
            onglet = dynamic_cast<frmPXLN*>(d)->ongletCourant;
        });
        QCOMPARE(onglet, int16_t(5));
    }

    void echecDuCalcul() {
        // No line reactance: the reaches cannot be proposed.
        reseau.xLigne = 0;
        frmPXLN* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(11));
    }

    void okEnProposition() {
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        reglages.calcul.calculFini(true);
        options.afficheAntipompage = options.afficheTriphase = options.afficheZones = true;
        options.afficheDirectionnel = true;
        chargeSilencieux(true);
        ScriptModal::ajoute([](QDialog* d) { clique(d, "Command1"); });
        montreModal(charge<frmPXLN>());
        trace.imageTrace = nullptr;
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(core.donneesModifiees);
        QVERIFY(trace.nbSegments >= 12);
        const double h = std::min(
            1000.0, std::max(1.2 * std::max(R.Epac_rmoc_ht, R.Epac_zone_ht[4]), 1.2 * R.Epac_zone_ht[5]));
        QCOMPARE(surface.scaleLeft(), float(-h));
        QCOMPARE(surface.scaleTop(), float(h));
        QCOMPARE(surface.scaleWidth(), float(2 * h));
    }
};

QTEST_MAIN(TestFrmPXLN)
#include "tst_frmPXLN.moc"
