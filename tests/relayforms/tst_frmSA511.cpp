// The SA 511 settings window driven by its control names: the proposal on
// a customer supply, the box formats carried through the chain, edits and
// their limits, the return-mode question, tab letters, OK and the error path.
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
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmSA511.h"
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

// A customer supply: the load at 110 Ω primary (N1), third zone 54 Ω, so
// the load limit is √(90² − 54²) = 72 Ω primary, 36 Ω secondary (ratio 2).
void reseauClient() {
    EtatReseau& r = reseau;
    r.typeLiaison = 3;
    r.typeLigne = 0;
    r.casTransit = 2;
    r.rapportImpedance = 2;
    r.rapportTC = 1000;
    r.courantSecondaire = 1;
    r.tensionSimpleMin = 110;
    r.tensionSimpleMax = 140;
    r.courantTotalClient = 1000;
    r.zLigne = 20 / std::sin(degVersRad(75));
    r.argLigne = degVersRad(75);
    r.xLigne = 20;
    r.rLigne = 20 / std::tan(degVersRad(75));
    r.xPrim1 = 16;
    r.xPrim2 = 30;
    r.xPrim3 = 54;
    r.xTransfoDistant = 50;
    r.xTransfoLocal = 50;
    r.x1Distant = 16;
    r.ligneLongue = true;
    selection.nomPoste = "TAVEL";
    selection.typeProtection = 1;
}

QString texte(QWidget* w, const QString& nom) {
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    return "<missing " + nom + ">";
}

void clique(QWidget* w, const QString& nom) { reglage_test::clique(w, nom); }

bool coche(QWidget* w, const QString& nom) { return controle<QAbstractButton>(w, nom)->isChecked(); }

// Loads the window as the start-up does, in the mode asked for.
frmsa511* chargeReglage(bool proposition) {
    core.modeReglerTout = proposition;
    chargeFenetreReglage(1);
    return estChargee<frmsa511>() ? charge<frmsa511>() : nullptr;
}

// A setting made earlier (its proposal confirmed), the window unloaded: a
// window loaded next to modify it opens on the settings as they stand.
void regleDejaFait() {
    chargeReglage(true);
    reglage_test::reglageConfirme(1);
    decharge<frmsa511>();
    laisseEvenements();
}

// Shows the window for editing; the handler acts on it, then OK. Each
// refused entry shows a message, answered in turn.
void edite(std::function<void(QDialog*)> action, int refus = 0) {
    ScriptModal::ajoute([action](QDialog* d) {
        action(d);
        clique(d, "Command1");
    });
    for (int i = 0; i < refus; ++i) ScriptModal::ajoute([](QDialog*) {});
    montreFenetreReglage(1);
}
}  // namespace

class TestFrmSA511 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmsa511>();
        laisseEvenements();
        nettoyageTest();
        reseauClient();
    }
    void cleanup() {
        decharge<frmsa511>();
        laisseEvenements();
    }

    void chargementEnProposition() {
        frmsa511* w = chargeReglage(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("VORTELINE [TAVEL]"));
        QCOMPARE(texte(w, "Label17"), QString("7 SA 511"));
        // Out of step, currents (two decimals: 0.1 A is kept).
        QCOMPARE(texte(w, "txtdeltar"), QString("3,00"));
        QCOMPARE(texte(w, "txtderivr"), QString("200"));
        QCOMPARE(texte(w, "txtact"), QString("1,00"));
        QCOMPARE(texte(w, "txtie"), QString("0,10"));
        QCOMPARE(texte(w, "txtiph"), QString("0,10"));
        QCOMPARE(texte(w, "lblie"), QString("100,00"));
        QCOMPARE(R.SA511_ie, 0.1);
        QCOMPARE(R.SA511_iph, 0.1);
        QVERIFY(controle(w, "txtInerr")->isHidden());
        // Pick up from 36 Ω secondary: RA1 = 36 - 3, RA2 = RA1 / (1 - tan 30° / tan 75°).
        QVERIFY(std::fabs(R.SA511_rcharge - 72) < 1e-9);
        QCOMPARE(texte(w, "txtra1"), QString("33,00"));
        QCOMPARE(texte(w, "txtra2"), QString("39,04"));
        QCOMPARE(texte(w, "lblRA2"), QString("78,08"));
        QCOMPARE(texte(w, "txtra1e"), QString("36,00"));
        QCOMPARE(texte(w, "txtra2e"), QString("42,59"));
        QCOMPARE(texte(w, "txtxv"), QString("18,75"));
        QCOMPARE(texte(w, "txtxm"), QString("8,75"));
        QCOMPARE(texte(w, "txtphia"), QString("30,00"));
        QCOMPARE(texte(w, "txtphiae"), QString("30,00"));
        // Zones from what the pick-up page displays: R2E is RA2E to two
        // decimals, not the unrounded 42.588...
        QCOMPARE(texte(w, "txtr1"), QString("36,00"));
        QCOMPARE(texte(w, "txtr2"), QString("42,59"));
        QCOMPARE(R.SA511_r2, 42.59);
        QCOMPARE(R.SA511_r1bp, 42.59);
        QCOMPARE(texte(w, "lblR2"), QString("85,18"));
        QCOMPARE(texte(w, "txtx1"), QString("8,00"));
        QCOMPARE(texte(w, "txtx1b"), QString("15,00"));
        QCOMPARE(texte(w, "txtro"), QString("4,5"));
        QCOMPARE(R.SA511_ro, 4.5);
        // No timer set, no signalling scheme, acceleration on a long line.
        for (int k = 0; k <= 7; ++k) QCOMPARE(texte(w, nomIndexe("txttempo", k)), QString());
        QVERIFY(!coche(w, "chkTéléaction"));
        QVERIFY(controle(w, "panTéléaction")->isHidden());
        QVERIFY(coche(w, "chkportéeréduite"));
        QVERIFY(!controle(w, "fraportéeréduite")->isHidden());
        QVERIFY(controle(w, "fraportéeétendue")->isHidden());
        QCOMPARE(texte(w, "txtte"), QString("0,010"));
        QCOMPARE(R.SA511_te, 0.01f);
        // Program of blocking: none chosen is read as 3.
        QCOMPARE(R.SA511_programmeBlocage, int16_t(3));
        // Checks: 1.2 × 15 > 18.75 is false; the forward pick-up stays short
        // of 0.9 × 20 + 0.8 × 50.
        for (int n = 1; n <= 6; ++n) QVERIFY(!diag.diagDiscordance[size_t(n - 1)]);
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(!controle(w, "options(0)")->isHidden());
        QVERIFY(controle(w, "options(4)")->isHidden());
    }

    void courantNominalEtProgramme_data() {
        QTest::addColumn<float>("in");
        QTest::addColumn<int>("programme");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("lu");
        QTest::newRow("5 A, zone 1") << 5.0f << 1 << "chkzone1" << 1;
        QTest::newRow("1 A, every zone but 1") << 1.0f << 3 << "chktoutessauf1" << 3;
        // None chosen is read as the third program, and shown so.
        QTest::newRow("never set: none chosen") << 1.0f << 0 << "chktoutessauf1" << 3;
        QTest::newRow("code of another model") << 1.0f << 4 << "chktoutessauf1" << 3;
    }
    void courantNominalEtProgramme() {
        QFETCH(float, in);
        QFETCH(int, programme);
        QFETCH(QString, option);
        QFETCH(int, lu);
        reseau.courantSecondaire = in;
        R.SA511_programmeBlocage = int16_t(programme);
        frmsa511* w = chargeReglage(false);
        QCOMPARE(controle(w, "txtInerr")->isHidden(), in == 1.0f);
        if (in != 1.0f)
            QCOMPARE(texte(w, "txtInerr"), QString("Error: the implemented rated secondary current must be  1 A"));
        for (const char* o : {"chkzone1", "chktouteszones", "chktoutessauf1"})
            QCOMPARE(coche(w, o), option == o);
        QCOMPARE(R.SA511_programmeBlocage, int16_t(lu));
    }

    // Outside the proposal mode a window loaded afresh shows the stored
    // scheme: the flags of the two check boxes set in its first step do not
    // take the scheme away before its page is filled.
    void schemaGardeAuChargement() {
        regleDejaFait();
        R.SA511_Teleaction = true;
        R.SA511_porteereduite = false;
        R.SA511_independante = true;
        R.SA511_blocage = true;
        R.SA511_tve = 0.5f;
        R.SA511_tvs = 0.25f;
        frmsa511* w = chargeReglage(false);
        QVERIFY(R.SA511_Teleaction);
        QVERIFY(coche(w, "chkTéléaction"));
        QVERIFY(!controle(w, "panTéléaction")->isHidden());
        QVERIFY(coche(w, "chkportéeétendue"));
        QVERIFY(!controle(w, "fraportéeétendue")->isHidden());
        QVERIFY(coche(w, "Checkindépendante"));
        QVERIFY(coche(w, "Checkblocage"));
        QCOMPARE(texte(w, "txttve"), QString("0,500"));
        QCOMPARE(R.SA511_tvs, 0.25f);
    }

    void signalisation() {
        chargeReglage(false);
        edite([](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            controle<QCheckBox>(d, "chkTéléaction")->click();
            QVERIFY(!controle(d, "panTéléaction")->isHidden());
            controle<QRadioButton>(d, "chkportéeétendue")->click();
            QVERIFY(controle(d, "fraportéeréduite")->isHidden());
            controle<QCheckBox>(d, "Checkblocage")->click();
            // Beyond the prolongations' ranges: refused, the boxes keep
            // their values.
            const QString tve = texte(d, "txttve"), tvs = texte(d, "txttvs");
            saisit(controle<QLineEdit>(d, "txttve"), "40");
            QCOMPARE(texte(d, "txttve"), tve);
            QVERIFY(core.texteMessage.contains("Accepted values: from 0,01 to 32."));
            saisit(controle<QLineEdit>(d, "txttvs"), "-1");
            QCOMPARE(texte(d, "txttvs"), tvs);
            QVERIFY(core.texteMessage.contains("Accepted values: from 0 to 32."));
            saisit(controle<QLineEdit>(d, "txttve"), "32");
            saisit(controle<QLineEdit>(d, "txttvs"), "0");
            controle<QRadioButton>(d, "chkportéeréduite")->click();
            saisit(controle<QLineEdit>(d, "txtte"), "0");
            QVERIFY(core.texteMessage.contains("Accepted values: from 0,01 to 32."));
            saisit(controle<QLineEdit>(d, "txtte"), "0,01");
            QCOMPARE(texte(d, "txtte"), QString("0,010"));
            controle<QRadioButton>(d, "chkportéeétendue")->click();
        }, 3);
        QVERIFY(!estChargee<frmsa511>());
        QVERIFY(R.SA511_Teleaction);
        QVERIFY(!R.SA511_porteereduite);
        QVERIFY(R.SA511_blocage);
        QVERIFY(!R.SA511_independante);
        QCOMPARE(R.SA511_tve, 32.0f);
        QCOMPARE(R.SA511_tvs, 0.0f);
        QCOMPARE(R.SA511_te, 0.01f);
    }

    void temporisations_data() {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<int>("ms");
        QTest::newRow("40000: refused") << "40000" << "250" << 250;
        QTest::newRow("-5: refused") << "-5" << "250" << 250;
        QTest::newRow("12,5: refused, whole milliseconds") << "12,5" << "250" << 250;
        QTest::newRow("14") << "14" << "14" << 14;
        QTest::newRow("32000") << "32000" << "32000" << 32000;
        QTest::newRow("beyond any timer: refused") << "1e12" << "250" << 250;
        QTest::newRow("not a number: refused") << "abc" << "250" << 250;
    }
    void temporisations() {
        QFETCH(QString, saisie);
        QFETCH(QString, affiche);
        QFETCH(int, ms);
        regleDejaFait();
        R.SA511_tempo[3] = 250;
        chargeReglage(false);
        QString obtenu;
        edite(
            [&](QDialog* d) {
                clique(d, "TitreOnglet(3)");
                saisit(controle<QLineEdit>(d, nomIndexe("txttempo", 3)), saisie);
                obtenu = texte(d, nomIndexe("txttempo", 3));
            },
            ms == 250 ? 1 : 0);
        QCOMPARE(obtenu, affiche);
        QCOMPARE(R.SA511_tempo[3], ms);
        QCOMPARE(core.numeroErreur, int16_t(0));
        if (saisie == "abc") QVERIFY(core.texteMessage.contains("\"abc\" is not a number."));
        if (ms == 250) QVERIFY(core.texteMessage.endsWith("Accepted values: from 0 to 32000."));
    }

    // A box left is written back with its format at once, as reopening
    // shows it.
    void boitesReecrites_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("first zone reactance") << 2 << "txtx1" << "13" << "13,00";
        QTest::newRow("second zone resistance") << 2 << "txtr2" << "7,5" << "7,50";
        QTest::newRow("RA1") << 1 << "txtra1" << "20" << "20,00";
        QTest::newRow("minimal earth current") << 1 << "txtie" << "1" << "1,00";
        QTest::newRow("blocking duration") << 0 << "txtact" << "2" << "2,00";
    }
    void boitesReecrites() {
        QFETCH(int, page);
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QString, affiche);
        chargeReglage(false);
        QString obtenu;
        edite([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", page));
            saisit(controle<QLineEdit>(d, boite), saisie);
            obtenu = texte(d, boite);
        });
        QCOMPARE(obtenu, affiche);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // φA takes 30°..80° (beyond is refused) as its box is left, and is
    // stored then, as the chain's timer step reads it, so that the check at
    // Tab reads what a tab change stores.
    void anglesDeMiseEnRoute() {
        chargeReglage(false);
        double avant = -1, apres = -1;
        QString phia, phiae, phiaRefus, messages;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            phiaRefus = texte(d, "txtphia");
            saisit(controle<QLineEdit>(d, "txtphia"), "95");
            messages = core.texteMessage;
            const bool refuse = texte(d, "txtphia") == phiaRefus;
            QVERIFY(refuse);
            saisit(controle<QLineEdit>(d, "txtphia"), "80");
            saisit(controle<QLineEdit>(d, "txtphiae"), "30");
            phia = texte(d, "txtphia");
            phiae = texte(d, "txtphiae");
            avant = R.SA511_phia;
            clique(d, "TitreOnglet(2)");
            apres = R.SA511_phia;
        }, 1);
        QVERIFY(messages.endsWith("Accepted values: from 30 to 80."));
        QCOMPARE(phia, QString("80,00"));
        QCOMPARE(phiae, QString("30,00"));
        QCOMPARE(avant, degVersRad(80));
        QCOMPARE(apres, degVersRad(80));
        QCOMPARE(R.SA511_phiae, degVersRad(30));
    }

    // Editing ΔR reruns the whole chain; the typed value is kept in both
    // modes (a box left for another asks nothing and keeps it).
    void bandeEditee_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<double>("deltar");
        QTest::addColumn<double>("ra1");
        QTest::newRow("proposal mode") << true << 5.0 << 31.0;
        QTest::newRow("outside") << false << 5.0 << 33.0;
    }
    void bandeEditee() {
        QFETCH(bool, proposition);
        QFETCH(double, deltar);
        QFETCH(double, ra1);
        chargeReglage(true);
        core.modeReglerTout = proposition;
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        QString boite;
        edite([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtdeltar"), "5");
            boite = texte(d, "txtdeltar");
        });
        trace.imageTrace = nullptr;
        QCOMPARE(boite, formateNombre(deltar, "#0.00"));
        QCOMPARE(R.SA511_deltar, deltar);
        QCOMPARE(R.SA511_deltar_ht, 2 * deltar);
        // The proposal's RA1 follows ΔR, typed or proposed.
        QCOMPARE(R.SA511_ra1, ra1);
    }

    // Labels follow each keystroke; R/X follows R1E and X1 as they are typed,
    // X1 0 standing for 0.1.
    void libellesEtRapportRX() {
        chargeReglage(false);
        QString lblRA1, lblX1, txtro, txtroNul;
        double r1 = -1, roR1 = -1, roX1 = -1, roX1Nul = -1, x1Nul = -1;
        edite(
            [&](QDialog* d) {
                clique(d, "TitreOnglet(1)");
                tape(controle<QLineEdit>(d, "txtra1"), "12,5");
                lblRA1 = texte(d, "lblRA1");
                clique(d, "TitreOnglet(2)");
                // The proposal's first zone, 8 Ω S.
                QCOMPARE(R.SA511_x[1], 8.0);
                tape(controle<QLineEdit>(d, "txtr1"), "5");
                r1 = R.SA511_r1;
                roR1 = R.SA511_ro;
                tape(controle<QLineEdit>(d, "txtx1"), "2");
                lblX1 = texte(d, "lblX1");
                roX1 = R.SA511_ro;
                // The label beside follows as the paper does.
                txtro = texte(d, "txtro");
                tape(controle<QLineEdit>(d, "txtx1"), "0");
                x1Nul = R.SA511_x[1];
                roX1Nul = R.SA511_ro;
                txtroNul = texte(d, "txtro");
                QCOMPARE(core.numeroErreur, int16_t(0));
                // A first zone of 0 is none the box takes.
                tape(controle<QLineEdit>(d, "txtx1"), "2");
            });
        QCOMPARE(lblRA1, QString("25,00"));
        QCOMPARE(lblX1, QString("4,00"));
        QCOMPARE(r1, 5.0);
        QCOMPARE(roR1, 5.0 / 8);
        QCOMPARE(roX1, 2.5);
        QCOMPARE(txtro, QString("2,5"));
        QCOMPARE(x1Nul, 0.1);
        QCOMPARE(roX1Nul, 50.0);
        QCOMPARE(txtroNul, QString("50"));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // A zone or pick-up box that does not hold a number is refused as it is
    // left; nothing is stored and its page stays.
    void zoneRefusee() {
        chargeReglage(true);
        core.modeReglerTout = false;
        const double r2 = R.SA511_r2;
        int16_t onglet = -1;
        QString boite;
        edite(
            [&](QDialog* d) {
                d->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
                clique(d, "TitreOnglet(2)");
                auto* b = controle<QLineEdit>(d, "txtr2");
                b->setFocus(Qt::TabFocusReason);
                b->setText("x7");
                clique(d, "TitreOnglet(3)");
                boite = texte(d, "txtr2");
                onglet = charge<frmsa511>()->ongletCourant;
            },
            1);
        QCOMPARE(onglet, int16_t(2));
        QCOMPARE(boite, QString("42,59"));
        QCOMPARE(R.SA511_r2, r2);
        QVERIFY(core.texteMessage.contains("\"x7\" is not a number."));
        QCOMPARE(core.numeroErreur, int16_t(0));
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
        chargeReglage(true);
        QString question;
        int16_t ongletFinal = -1;
        bool ongletsEnBas = false;
        edite([&](QDialog* d) {
            auto* w = dynamic_cast<frmsa511*>(d);
            ongletsEnBas = controle(d, "Onglet(0)")->geometry().top() > controle(d, "options(0)")->geometry().bottom();
            clique(d, "TitreOnglet(2)");
            QVERIFY(reglage_test::retapeSurLaPage(w));
            ScriptModal::ajoute([&](QDialog* q) {
                question = q->findChild<QPlainTextEdit*>()->toPlainText();
                controle<QPushButton>(q, reponse)->click();
            });
            clique(d, "TitreOnglet(0)");
            ongletFinal = w->ongletCourant;
        });
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(ongletsEnBas);
        QCOMPARE(int(ongletFinal), onglet);
        // The Part's sentence, then the typed values "Continue" gives up.
        QVERIFY2(question.startsWith(QString("Attention, in mode \"return\"\nthe election of a thumb index on the left make "
                                   "re-reckon all the thumb indexes on the right.")) && question.contains("gives up what you typed on the pages to the right:"),
                 qPrintable(question));
        QCOMPARE(core.boutonsMessage[1], QString("&Cancel"));
    }

    void lettresDesOnglets_data() {
        QTest::addColumn<bool>("alt");
        QTest::addColumn<char>("lettre");
        QTest::addColumn<int>("onglet");
        QTest::newRow("Alt press then Z") << true << 'Z' << 2;
        QTest::newRow("Alt press then L") << true << 'L' << 4;
        QTest::newRow("Alt press then M") << true << 'M' << 1;
        QTest::newRow("plain press then Z") << false << 'Z' << 0;
        QTest::newRow("lower case z") << true << 'z' << 0;
    }
    void lettresDesOnglets() {
        QFETCH(bool, alt);
        QFETCH(char, lettre);
        QFETCH(int, onglet);
        chargeReglage(false);
        int16_t obtenu = -1;
        bool pageVisible = false;
        edite([&](QDialog* d) {
            auto* w = dynamic_cast<frmsa511*>(d);
            QTest::mouseClick(d, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier, QPoint(2, 2));
            QTest::keyClick(d, lettre);
            obtenu = w->ongletCourant;
            pageVisible = !controle(d, nomIndexe("options", w->ongletCourant))->isHidden();
        });
        QCOMPARE(int(obtenu), onglet);
        QVERIFY(pageVisible);
    }

    // Leaving a page runs its step and those to its right: leaving the
    // signal page only checks (the pick-up box keeps its text while its
    // variable was changed behind it), leaving the out-of-step page writes
    // the pick-up page again from the variables. Each showing opens on the
    // out-of-step page.
    void etapesDesPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("xv");
        QTest::newRow("signal page left: the check alone") << 4 << "18,75";
        QTest::newRow("out-of-step page left: every page after it") << 0 << "5,00";
    }
    void etapesDesPages() {
        QFETCH(int, page);
        QFETCH(QString, xv);
        regleDejaFait();
        frmsa511* w = chargeReglage(false);
        QString texteXV;
        bool drapeau = false;
        edite([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", page));
            R.SA511_xv = 5;
            clique(d, nomIndexe("TitreOnglet", page == 4 ? 3 : 1));
            texteXV = texte(d, "txtxv");
            // 1.2 × X2 (15) above the forward pick-up of 5.
            drapeau = diag.diagDiscordance[0];
        });
        QCOMPARE(texteXV, xv);
        QVERIFY(drapeau);
        // Shown again: the out-of-step page in front.
        w = chargeReglage(false);
        int16_t onglet = -1;
        edite([&](QDialog*) { onglet = w->ongletCourant; });
        QCOMPARE(onglet, int16_t(0));
    }

    // Outside the proposal mode the load case, the load points and the load
    // limits are left as they are, and so is the smallest of them.
    void horsProposition() {
        regleDejaFait();
        reseau.casTransit = 1;
        const PointsCharge points = reseau.pointsNevralgiques;
        R.rTransitTri.fill(-3);
        R.rTransitMaxi.fill(-4);
        R.SA511_rcharge = 77;
        chargeReglage(false);
        edite([](QDialog*) {});
        QCOMPARE(reseau.casTransit, int16_t(1));
        for (size_t k = 1; k <= 6; ++k) {
            QCOMPARE(reseau.pointsNevralgiques[k].module, points[k].module);
            QCOMPARE(reseau.pointsNevralgiques[k].argument, points[k].argument);
        }
        for (double v : R.rTransitTri) QCOMPARE(v, -3.0);
        for (double v : R.rTransitMaxi) QCOMPARE(v, -4.0);
        QCOMPARE(R.SA511_rcharge, 77.0);
    }

    // The proposal's scheme follows the line: acceleration on a long line,
    // blocking overreach on a short one, each with its frame; the scheme's
    // box unchecked and its panel hidden.
    void signalSelonLaLigne_data() {
        QTest::addColumn<bool>("longue");
        QTest::newRow("long line") << true;
        QTest::newRow("short line") << false;
    }
    void signalSelonLaLigne() {
        QFETCH(bool, longue);
        reseau.ligneLongue = longue;
        frmsa511* w = chargeReglage(true);
        QCOMPARE(coche(w, "chkportéeréduite"), longue);
        QCOMPARE(coche(w, "chkportéeétendue"), !longue);
        QCOMPARE(controle(w, "fraportéeréduite")->isHidden(), !longue);
        QCOMPARE(controle(w, "fraportéeétendue")->isHidden(), longue);
        QVERIFY(!coche(w, "chkTéléaction"));
        QVERIFY(controle(w, "panTéléaction")->isHidden());
        QCOMPARE(bool(R.SA511_porteereduite), longue);
    }

    // Outside the proposal mode a zone typed stays: leaving the zones page
    // stores it, and the pick-up page left afterwards writes the zones page
    // again from the variables.
    void zoneTapeeGardee() {
        regleDejaFait();
        chargeReglage(false);
        double apresZones = 0;
        QString apresMiseEnRoute;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            saisit(controle<QLineEdit>(d, "txtr2"), "12,5");
            clique(d, "TitreOnglet(3)");
            apresZones = R.SA511_r2;
            clique(d, "TitreOnglet(1)");
            clique(d, "TitreOnglet(2)");
            apresMiseEnRoute = texte(d, "txtr2");
        });
        QCOMPARE(apresZones, 12.5);
        QCOMPARE(apresMiseEnRoute, QString("12,50"));
        QCOMPARE(R.SA511_r2, 12.5);
    }

    // OK in the proposal mode squares the plot around the pick-up (1.2 × RA2E
    // here, since RA1E lies beyond XV) and unloads; the smallest pick-up the
    // relay sets still gives a window.
    void okEnProposition_data() {
        QTest::addColumn<bool>("vide");
        QTest::newRow("usual") << false;
        QTest::newRow("smallest pick-up") << true;
    }
    void okEnProposition() {
        QFETCH(bool, vide);
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        surface.echelle(-10, 10, 10, -10);
        chargeReglage(true);
        edite([&](QDialog* d) {
            if (!vide) return;
            clique(d, "TitreOnglet(1)");
            for (const char* b : {"txtra1e", "txtra2e", "txtxv", "txtxm"}) saisit(controle<QLineEdit>(d, b), "0,1");
        });
        trace.imageTrace = nullptr;
        QVERIFY(!estChargee<frmsa511>());
        QVERIFY(core.donneesModifiees);
        QCOMPARE(core.numeroErreur, int16_t(0));
        const double a = 1.2 * 2 * (vide ? 0.1 : 42.59);
        QCOMPARE(surface.scaleLeft(), float(-a));
        QCOMPARE(surface.scaleTop(), float(a));
        QCOMPARE(surface.scaleWidth(), float(2 * a));
        QCOMPARE(surface.scaleHeight(), float(-2 * a));
    }

    void okHorsProposition() {
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        surface.echelle(-10, 10, 10, -10);
        chargeReglage(false);
        edite([](QDialog*) {});
        trace.imageTrace = nullptr;
        QVERIFY(!estChargee<frmsa511>());
        QVERIFY(!core.donneesModifiees);
        QCOMPARE(surface.scaleLeft(), -10.0f);
    }

    void echecDuCalcul() {
        // No impedance ratio: the load limit cannot be brought to the relay.
        reseau.rapportImpedance = 0;
        frmsa511* w = chargeReglage(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QVERIFY(core.numeroErreur > 0);
        // "set" computes again, fails and opens the window after saying
        // why; OK fails again, says so once and unloads the window.
        const reglage_test::Reglage r = reglage_test::regle();
        QVERIFY(r.ouverte);
        QCOMPARE(r.messages.size(), 2);
        for (const QString& m : r.messages) QVERIFY2(m.startsWith("The reckon is impossible"), qPrintable(m));
        QVERIFY(!estChargee<frmsa511>());
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QVERIFY(!reglages.calcul.calcule());
    }
};

QTEST_MAIN(TestFrmSA511)
#include "tst_frmSA511.moc"
