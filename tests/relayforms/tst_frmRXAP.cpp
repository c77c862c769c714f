// The RXAP settings window driven by its control names: silent load in the
// proposal mode, the taps of the zones page, the shape, type, image and
// out-of-step choices, refused entries, the timers, the return question,
// the tab letters, OK and the plant-to-substation link.
#include "app/demarrage.h"
#include "core/diagnostics.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "plot/frmDiagnostics.h"
#include "core/selection.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmRXAP.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace {
EtatReglages& R = reglages;

// The shared meshed 225 kV line seen by a 5 A relay (5 primary ohms per
// secondary ohm): the pick-up circle covers the line.
void reseauType() {
    reseauMaille225(11);
    reseau.rapportImpedance = 5;
    reseau.courantSecondaire = 5;
}

QString texte(QWidget* w, const QString& nom) {
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    return "<missing " + nom + ">";
}

void clique(QWidget* w, const QString& nom) { reglage_test::clique(w, nom, 5); }

QLineEdit* boite(QWidget* w, const QString& nom) {
    auto* b = controle<QLineEdit>(w, nom);
    if (!b) qWarning() << "missing" << nom;
    return b;
}

bool montre(QWidget* w, const QString& nom) {
    QWidget* c = controle(w, nom);
    return c && !c->isHidden();
}

// The variant label shown on the choice page (7: incompatible data).
int varianteMontree(QWidget* w) {
    int montree = 0;
    for (int i = 1; i <= 7; ++i)
        if (montre(w, nomIndexe("lblVariante", i))) montree = montree ? -1 : i;
    return montree;
}

// 8 secondary ohms of line: 26 whole steps of 0.3, an image of 3.9 beyond
// the 3 the relay can set.
void reseauImageAuDela() {
    reseauMaille225(11);
    reseau.rapportImpedance = 2.5;
}

// A single line of a voltage level as the user enters it: its length with
// the level's reactance and resistance per km, the current transformers and
// load currents the level carries. The main window's network calculation
// finds the same line again.

frmRXAP* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmRXAP>(11, proposition); }

using reglage_test::litMessage;
}  // namespace

class TestFrmRXAP : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmRXAP>();
        laisseEvenements();
        nettoyageTest();
        reseauType();
    }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmRXAP>();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void chargementEnProposition_data() {
        QTest::addColumn<float>("courant");
        QTest::newRow("5 A") << 5.0f;
        QTest::newRow("1 A: the rating error shows") << 1.0f;
    }
    void chargementEnProposition() {
        QFETCH(float, courant);
        reseau.courantSecondaire = courant;
        frmRXAP* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("VORTELINE [TAVEL]"));
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(montre(w, "Options(0)"));
        QVERIFY(!montre(w, "Options(1)"));
        QCOMPARE(montre(w, "txtInerr"), courant != 5.0f);
        // X1 = 16 / 5 = 3.2: series, the tap below 3.2; X2 = 6: series, 6.1.
        QCOMPARE(texte(w, "txtX1_bt"), QString("3,20"));
        QCOMPARE(texte(w, "txtX1_HT"), QString("16,00"));
        QCOMPARE(texte(w, "txtx1"), QString("3,04"));
        QCOMPARE(texte(w, "txtX1reg_BT"), QString("3,04"));
        QCOMPARE(texte(w, "txtX1Reg_HT"), QString("15,20"));
        QVERIFY(montre(w, "Label12(1)") && !montre(w, "Label12(2)"));
        QCOMPARE(texte(w, "txtx2"), QString("6,1"));
        QCOMPARE(texte(w, "txtX2reg_BT"), QString("6,10"));
        QVERIFY(montre(w, "Label12(4)") && !montre(w, "Label12(5)"));
        // Circle with image and out of step: the 6205 5 A on this long line.
        QVERIFY(R.RAZOA_mrc && R.RXAP_avecImage && R.PD3A_Pompage);
        QVERIFY(montre(w, "frmCercle") && !montre(w, "frmEllipse"));
        QVERIFY(montre(w, "txtimag") && montre(w, "txtmrap"));
        QCOMPARE(varianteMontree(w), 4);
        QVERIFY(!montre(w, "frmT1"));
        QCOMPARE(texte(w, "txteta"), QString("85"));
        QCOMPARE(texte(w, "txtmr"), formateNombre(R.RXAP_mr, "##0.00"));
        // 20 / 5 = 4 secondary: 13 whole steps of 0.3, an image of 13 × 0.15.
        QCOMPARE(texte(w, "txtimag"), QString("1,95"));
        QCOMPARE(texte(w, "txtkoprot"), QString("0,7"));
        QCOMPARE(R.RAZOA_y, int16_t(7));
        QCOMPARE(texte(w, "txtt2"), QString("0"));
        QCOMPARE(reseau.casTransit, int16_t(2));
        QVERIFY(R.RAZOA_rMaxPoste > 0 && R.RAZOA_rMaxDistant > 0);
    }

    // Boxes: stored as typed, the step of their page runs.
    void saisies() {
        chargeSilencieux();
        ScriptModal::ajoute([](QDialog* d) {
            saisit(boite(d, "txtX1_bt"), "0,8");
            QCOMPARE(texte(d, "txtx1"), QString("1,52"));
            QCOMPARE(texte(d, "txtX1reg_BT"), QString("0,76"));
            QCOMPARE(texte(d, "txtX1Reg_HT"), QString("3,80"));
            QVERIFY(!montre(d, "Label12(1)") && montre(d, "Label12(2)"));
            clique(d, "TitreOnglet(1)");
            saisit(boite(d, "txtkoprot"), "0,43");
            QCOMPARE(texte(d, "txtkoprot"), QString("0,4"));
            saisit(boite(d, "txtmr"), "3");
            QCOMPARE(R.RXAP_mr, 3.0);
            clique(d, "TitreOnglet(3)");
            saisit(boite(d, "txtt2"), "12,5");
            QCOMPARE(texte(d, "txtt2"), QString("12"));
            // No first step timer on a long line.
            saisit(boite(d, "txtt1"), "500");
            QCOMPARE(texte(d, "txtt1"), QString("0"));
            clique(d, "Command1");
        });
        montreFenetreReglage(11);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(!charge<frmRXAP>()->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.PD3A_X1reg_BT, double(1.52f) / 2);
        QCOMPARE(R.PD3A_ko_reg, 0.4);
        QCOMPARE(R.RXAP_mr, 3.0);
        QCOMPARE(R.PD3A_t2, int16_t(12));
        QCOMPARE(R.PD3A_t1, int16_t(0));
        QVERIFY(!core.modeReglerTout);
    }

    void saisiesRefusees_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::newRow("X1 not a number") << 0 << "txtX1_bt" << "abc";
        QTest::newRow("timer beyond 16 bits") << 3 << "txtt2" << "40000";
        QTest::newRow("timer below 16 bits") << 3 << "txtt4" << "-40000";
        QTest::newRow("radius not a number") << 1 << "txtmr" << "1,2,3";
        // The pick-up circle no longer reaches the remote end: the chain fails.
        QTest::newRow("radius the chain cannot take") << 1 << "txtmr" << "0";
    }
    void saisiesRefusees() {
        QFETCH(int, onglet);
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        chargeSilencieux();
        QString avant, apres, message;
        bool visible = false;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", onglet));
            avant = texte(d, nom);
            const EtatReglages reglagesAvant = reglages;
            litMessage(&message);
            saisit(boite(d, nom), tape);
            apres = texte(d, nom);
            visible = d->isVisible();
            QCOMPARE(core.numeroErreur, int16_t(0));
            QCOMPARE(R.PD3A_X1_bt, reglagesAvant.PD3A_X1_bt);
            QCOMPARE(R.PD3A_t2, reglagesAvant.PD3A_t2);
            QCOMPARE(R.PD3A_t4, reglagesAvant.PD3A_t4);
            QCOMPARE(R.RXAP_mr, reglagesAvant.RXAP_mr);
            clique(d, "Command1");
        });
        montreFenetreReglage(11);
        QCOMPARE(apres, avant);
        QVERIFY(visible);
        QVERIFY2(message.contains(tape), qPrintable(message));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // The circle's boxes take what the relay sets: MR and MRAP in the ranges
    // of the type chosen, the image from 0 to 3 by steps of 0.15, the earth
    // factor from 0.4 to 1 on its nearest tenth.
    void reglagesDuCercle_data() {
        QTest::addColumn<bool>("trois");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("montre");
        QTest::addColumn<QString>("plage");
        QTest::newRow("5 A: MR 8 refused") << false << "txtmr" << "8" << "" << "from 2 to 6.";
        QTest::newRow("5 A: MR 10 refused") << false << "txtmr" << "10" << "" << "from 2 to 6.";
        QTest::newRow("3.3 A: MR 8 taken") << true << "txtmr" << "8" << "8,00" << "";
        QTest::newRow("3.3 A: MR 10 refused") << true << "txtmr" << "10" << "" << "from 3 to 9.";
        QTest::newRow("3.3 A: MR 2.5 refused") << true << "txtmr" << "2,5" << "" << "from 3 to 9.";
        QTest::newRow("5 A: MRAP 10 refused") << false << "txtmrap" << "10" << "" << "from 4 to 8.";
        QTest::newRow("3.3 A: MRAP 10 taken") << true << "txtmrap" << "10" << "10,00" << "";
        QTest::newRow("image 5 refused") << false << "txtimag" << "5" << "" << "from 0 to 3.";
        QTest::newRow("image 1: the nearest step") << false << "txtimag" << "1" << "1,05" << "";
        QTest::newRow("earth factor 0.75: the nearest") << false << "txtkoprot" << "0,75" << "0,8" << "";
        QTest::newRow("earth factor 5 refused") << false << "txtkoprot" << "5" << "" << "from 0,4 to 1.";
        QTest::newRow("earth factor 0.25 refused") << false << "txtkoprot" << "0,25" << "" << "from 0,4 to 1.";
        QTest::newRow("earth factor not a number") << false << "txtkoprot" << "x" << "" << "from 0,4 to 1.";
    }
    void reglagesDuCercle() {
        QFETCH(bool, trois);
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        QFETCH(QString, montre);
        QFETCH(QString, plage);
        reseauImageAuDela();
        frmRXAP* w = chargeSilencieux(true);
        QString avant, apres, message;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            if (trois) clique(d, "chktype3");
            core.modeReglerTout = false;
            avant = texte(d, nom);
            if (!plage.isEmpty()) litMessage(&message);
            saisit(boite(d, nom), tape);
            apres = texte(d, nom);
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
        if (plage.isEmpty()) {
            QCOMPARE(apres, montre);
            return;
        }
        QCOMPARE(apres, avant);
        QVERIFY2(message.endsWith("Accepted values: " + plage), qPrintable(message));
    }

    // The proposal never gives the image box what it refuses: the largest
    // image, 3.
    void imageProposee() {
        reseauImageAuDela();
        frmRXAP* w = chargeSilencieux(true);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.RXAP_imag, 3.0);
        QCOMPARE(texte(w, "txtimag"), QString("3,00"));
        QVERIFY(R.RXAP_mr >= 2 && R.RXAP_mr <= 6);
        QVERIFY(R.RXAP_mrap >= 4 && R.RXAP_mrap <= 8);
    }

    // A setting put back with another type than the window's option: MR and
    // MRAP are held to the ranges of the type the option gives.
    void typeChangeTientLesRayons() {
        frmRXAP* w = chargeSilencieux();
        R.RXAP_type = 1.5f;
        R.RXAP_mr = 8.5;
        R.RXAP_mrap = 11;
        ScriptModal::ajoute([&](QDialog* d) {
            QCOMPARE(texte(d, "txtmr"), QString("6,00"));
            QCOMPARE(texte(d, "txtmrap"), QString("8,00"));
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(R.RXAP_type, 1.0f);
        QCOMPARE(R.RXAP_mr, 6.0);
        QCOMPARE(R.RXAP_mrap, 8.0);
    }

    // Shape, type, image and out-of-step clicks: a change turns the proposal
    // mode on; the pages follow.
    void choixDuPickUp() {
        frmRXAP* w = chargeSilencieux();
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            clique(d, "chkmrl");
            QVERIFY(core.modeReglerTout);
            QVERIFY(!R.RAZOA_mrc);
            QVERIFY(!montre(d, "Frame1") && !montre(d, "Frame3D3"));
            QVERIFY(montre(d, "frmEllipse") && !montre(d, "frmCercle"));
            QVERIFY(R.RXAP_focale >= 3);
            QCOMPARE(texte(d, "txtfocale"), formateNombre(R.RXAP_focale, "#0.0"));
            QCOMPARE(texte(d, "txtexcmr"), formateNombre(R.RXAP_excmr, "0.00"));
            // A listed eccentricity shows as listed, not as the Single widened.
            QVERIFY2(texte(d, "txtexcap").size() == 4, qPrintable(texte(d, "txtexcap")));
            QCOMPARE(varianteMontree(d), 6);

            // Out of step off: its eccentricity is hidden.
            core.modeReglerTout = false;
            clique(d, "chkPompage");
            QVERIFY(core.modeReglerTout);
            QVERIFY(!R.PD3A_Pompage);
            QVERIFY(!montre(d, "txtexcap") && !montre(d, "Label12(9)"));

            // Back to the circle, a 3.3 A relay without image.
            clique(d, "chkmrc");
            QVERIFY(R.RAZOA_mrc);
            QVERIFY(montre(d, "Frame1") && montre(d, "frmCercle"));
            core.modeReglerTout = false;
            clique(d, "chktype3");
            QVERIFY(core.modeReglerTout);
            QCOMPARE(R.RXAP_type, 1.5f);
            clique(d, "chkimag(1)");
            QVERIFY(!R.RXAP_avecImage);
            QVERIFY(!montre(d, "txtimag"));
            QCOMPARE(R.RXAP_imag, 0.0);
            QCOMPARE(varianteMontree(d), 3);
            // Without out of step the circle's MRAP is hidden too.
            QVERIFY(!montre(d, "txtmrap"));
            QVERIFY(R.RXAP_mr >= 3 && R.RXAP_mr <= 9);
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // On a short line the 5 A circle is the 6755, with its first step timer.
    void ligneCourte() {
        reseau.ligneLongue = false;
        frmRXAP* w = chargeSilencieux();
        ScriptModal::ajoute([&](QDialog* d) {
            QCOMPARE(varianteMontree(d), 1);
            clique(d, "TitreOnglet(3)");
            QVERIFY(montre(d, "frmT1"));
            saisit(boite(d, "txtt1"), "100");
            QCOMPARE(texte(d, "txtt1"), QString("100"));
            QCOMPARE(R.PD3A_t1, int16_t(100));
            // A new type is a new proposal: the timers start again from 0.
            clique(d, "TitreOnglet(1)");
            clique(d, "chktype3");
            QCOMPARE(varianteMontree(d), 7);
            QVERIFY(!montre(d, "frmT1"));
            QCOMPARE(texte(d, "txtt1"), QString("0"));
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(R.PD3A_t1, int16_t(0));
    }

    // The ellipse refused on a customer supply: the message, no page.
    void ellipseRefusee() {
        reseau.typeLiaison = 3;
        frmRXAP* w = chargeSilencieux();
        QString message, echec;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            const QString focale = texte(d, "txtfocale");
            litMessage(&message);
            clique(d, "chkmrl");
            QCOMPARE(R.RXAP_focale, 0.0);
            QCOMPARE(texte(d, "txtfocale"), focale);
            // OK cannot compute that ellipse either, and says so.
            litMessage(&echec);
            clique(d, "Command1");

        });
        montreModal(w);
        QCOMPARE(message, QString("the use of an elliptic characteristic on a customer supply link is not foreseen. "
                                  "Click on return, then on set to come back to the panel of the RXAP"));
        QVERIFY2(echec.startsWith("The reckon is impossible") && echec.contains("focal distance 0 ΩS"), qPrintable(echec));
    }

    void questionDeRetour_data() {
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("onglet");
        QTest::newRow("continue") << "Command1(0)" << 0;
        QTest::newRow("cancel keeps the timers") << "Command1(1)" << 3;
    }
    void questionDeRetour() {
        QFETCH(QString, reponse);
        QFETCH(int, onglet);
        frmRXAP* w = chargeSilencieux(true);
        QString question;
        int16_t ongletFinal = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(3)");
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
        QCOMPARE(question, QString("Attention, in mode \"return\"\nthe selection of a nail index on the left make "
                                   "re-reckon all the nail indexes on the right."));
    }

    void lettresDesOnglets_data() {
        QTest::addColumn<char>("lettre");
        QTest::addColumn<int>("onglet");
        QTest::newRow("D") << 'D' << 1;
        QTest::newRow("T") << 'T' << 2;
        QTest::newRow("P") << 'P' << 3;
        QTest::newRow("lower case t") << 't' << 0;
    }
    void lettresDesOnglets() {
        QFETCH(char, lettre);
        QFETCH(int, onglet);
        QCOMPARE(reglage_test::ongletParLettre(chargeSilencieux(), lettre), onglet);
    }

    // OK on the timers page in the proposal mode: only the checks run, then
    // the plot, in primary ohms, is framed around the out-of-step circle as
    // the builder draws it, whatever the impedance ratio.
    void okEnProposition_data() {
        QTest::addColumn<int>("tension");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<double>("mrap");
        QTest::addColumn<double>("imag");
        QTest::addColumn<bool>("borne");
        QTest::newRow("225 kV, 2000/5, MRAP 5, image 2") << 225 << 2000 << 5.0 << 2.0 << false;
        QTest::newRow("400 kV, 1000/5, MRAP 4, image 0.45") << 400 << 1000 << 4.0 << 0.45 << false;
        QTest::newRow("MRAP 900: held at 1000") << 225 << 2000 << 900.0 << 2.0 << true;
    }
    void okEnProposition() {
        QFETCH(int, tension);
        QFETCH(int, primaire);
        QFETCH(double, mrap);
        QFETCH(double, imag);
        QFETCH(bool, borne);
        reseau.tensionPrimaire = tension;
        reseau.courantPrimaire = primaire;
        initValeursTension();
        reseau.rapportTC = primaire / 5.0;
        reseau.rapportImpedance = reseau.rapportTP / reseau.rapportTC;
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        frmRXAP* w = chargeSilencieux();
        core.protectionCalculee = !borne;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(3)");
            core.modeReglerTout = true;
            R.RXAP_mrap = mrap;
            R.RXAP_imag = imag;
            clique(d, "Command1");
        });
        montreModal(w);
        trace.imageTrace = nullptr;
        QVERIFY(!w->isVisible());
        QVERIFY(core.donneesModifiees);
        QCOMPARE(R.RXAP_mrap, mrap);
        const double gauche = surface.scaleLeft(), haut = surface.scaleTop();
        const double droite = gauche + surface.scaleWidth(), bas = haut + surface.scaleHeight();
        QCOMPARE(bas, -haut);
        if (borne) {
            QCOMPARE(gauche, -1000.0);
            QCOMPARE(haut, 1000.0);
            QCOMPARE(droite, 1000.0);
            return;
        }
        // The out-of-step circle is drawn and lies in the view, not lost
        // outside it nor a speck in its middle.
        int cercles = 0;
        for (const Cercle& c : trace.listeCercles) {
            if (c.couleur != options.couleurAntipompage) continue;
            ++cercles;
            const double rayon = std::hypot(c.debut.re - c.centre.re, c.debut.im - c.centre.im);
            QVERIFY(c.centre.re - rayon >= gauche && c.centre.re + rayon <= droite);
            QVERIFY(c.centre.im + rayon <= haut && c.centre.im - rayon >= bas);
            QVERIFY(rayon > 0.25 * (droite - gauche));
        }
        QCOMPARE(cercles, 1);
    }

    // "set" in the proposal mode on ordinary lines. Where the pick-up, at the
    // largest MR and image of its type, cannot reach the line's far end, the
    // window opens with the proposal all the same; the far-end resistance has
    // no value and diagnostic 77 says so with the line impedance to reach.
    void lignesOrdinaires_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<bool>("atteint");
        QTest::newRow("63 kV 60 km 2000/5") << 63 << 60.0 << 2000 << 5.0f << false;
        QTest::newRow("63 kV 100 km 2000/5") << 63 << 100.0 << 2000 << 5.0f << false;
        QTest::newRow("90 kV 60 km 2000/5") << 90 << 60.0 << 2000 << 5.0f << false;
        QTest::newRow("90 kV 100 km 1000/5") << 90 << 100.0 << 1000 << 5.0f << false;
        QTest::newRow("225 kV 50 km 2000/1") << 225 << 50.0 << 2000 << 1.0f << false;
        QTest::newRow("225 kV 50 km 2000/5") << 225 << 50.0 << 2000 << 5.0f << true;
        QTest::newRow("400 kV 100 km 2000/5") << 400 << 100.0 << 2000 << 5.0f << true;
    }
    void lignesOrdinaires() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(bool, atteint);
        ligneDuNiveau(11, kv, km, primaire, secondaire);
        selection.typeProtection = 11;
        core.modeReglerTout = true;
        chargeProtection(true);
        QCOMPARE(core.numeroErreur, int16_t(0));
        bool ouverte = false;
        QString mr;
        ScriptModal::ajoute([&](QDialog* d) {
            ouverte = true;
            mr = texte(d, "txtmr");
            clique(d, "Command1");
        });
        core.modeReglerTout = true;
        core.signaleErreurs = true;
        core.texteMessage.clear();
        chargeProtection(false);
        QVERIFY(ouverte);
        QCOMPARE(core.texteMessage, QString());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(core.protectionCalculee);
        QCOMPARE(mr, formateNombre(R.RXAP_mr, "##0.00"));
        QCOMPARE(std::isfinite(R.RAZOA_rMaxDistant), atteint);
        QCOMPARE(std::isfinite(R.RAZOA_rapportRX), atteint);
        QCOMPARE(diag.diagDiscordance[77 - 1], !atteint);
        QCOMPARE(diag.diagLimite[77 - 1], reseau.zLigne);
        // The diagnostics window shows it.
        frmDiagnostics* f = charge<frmDiagnostics>();
        QCOMPARE(!controle(f, "Label1(77)")->isHidden(), !atteint);
        QCOMPARE(controle<QLineEdit>(f, "txtD1(77)")->text(), formateNombre(reseau.zLigne, "##0.##"));
        decharge<frmDiagnostics>();
    }

    // The window keeps its size whatever it shows: every tab, the circle and
    // the ellipse, the type and image choices, the variant and the rating
    // warning (a 1 A relay); its hints wrap in their place.
    void tailleFixe_data() {
        QTest::addColumn<float>("secondaire");
        QTest::newRow("5 A") << 5.0f;
        QTest::newRow("1 A: the rating warning") << 1.0f;
    }
    void tailleFixe() {
        QFETCH(float, secondaire);
        ligneDuNiveau(11, 63, 60, 2000, secondaire);
        selection.typeProtection = 11;
        core.modeReglerTout = true;
        core.signaleErreurs = true;
        QList<QSize> tailles;
        QStringList vues;
        ScriptModal::ajoute([&](QDialog* d) {
            const auto note = [&](const QString& quoi) {
                laisseEvenements();
                tailles << d->size();
                vues << quoi;
                // Nor does the size it would take when shown again.
                tailles << d->sizeHint();
                vues << quoi + " (size wanted)";
            };
            note("opened");
            for (int i = 0; i < 4; ++i) {
                clique(d, nomIndexe("Onglet", i));
                note(nomIndexe("tab", i));
            }
            clique(d, "Onglet(1)");
            for (const char* option : {"chktype3", "chkimag(1)", "chkmrl", "chkmrc", "chktype5", "chkimag(0)"}) {
                if (controle(d, option)->isVisible()) clique(d, option);
                note(option);
            }
            clique(d, "Onglet(2)");
            note("variant");
            clique(d, "Onglet(0)");
            note("zones");
            d->hide();
        });
        // Any question or message the clicks bring is answered.
        for (int i = 0; i < 20; ++i)
            ScriptModal::ajoute([](QDialog* d) {
                if (auto* b = d->findChild<QPushButton*>("Command1(0)")) b->click();
                else if (auto* m = d->findChild<QPushButton*>("lblMessage")) m->click();
                else d->hide();
            });
        chargeProtection(false);
        ScriptModal::vide();
        QVERIFY(tailles.size() > 10);
        for (int i = 0; i < tailles.size(); ++i)
            QVERIFY2(tailles[i] == tailles.first(), qPrintable(QString("%1: %2x%3 after %4x%5")
                                                               .arg(vues[i])
                                                               .arg(tailles[i].width())
                                                               .arg(tailles[i].height())
                                                               .arg(tailles.first().width())
                                                               .arg(tailles.first().height())));
    }

    // A plant link in the proposal mode: warned at every tab switch, the
    // circle is not proposed, no error is left to the opener.
    void liaisonCentraleNonEtudiee() {
        reseau.typeLiaison = 2;
        core.modeReglerTout = true;
        R.RXAP_mr = 4.25;
        QStringList messages;
        for (int i = 0; i < 3; ++i) ScriptModal::ajoute([&](QDialog* d) {
                if (auto* m = d->findChild<QPlainTextEdit*>("lbmMessage")) messages << m->toPlainText();
                if (auto* b = d->findChild<QPushButton*>("lblMessage")) b->click();
            });
        chargeProtection(true);
        QVERIFY(messages.contains("Attention, the case of the plant-ubstation link is not studied for the RXAP."));
        for (const QString& m : messages) QVERIFY2(!m.contains("reckon is impossible"), qPrintable(m));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.RXAP_mr, 4.25);
    }

    // A zero impedance ratio in the proposal: error 11, reported with what to
    // change; the relay stays not computed.
    void rapportNul() {
        reseau.rapportImpedance = 0;
        core.modeReglerTout = true;
        core.signaleErreurs = true;
        QString message;
        litMessage(&message);
        chargeProtection(true);
        QVERIFY(!core.protectionCalculee);
        QVERIFY2(message.contains("Division by zero") && message.contains("the impedance ratio (VT ratio / CT ratio) is 0"),
                 qPrintable(message));
    }
};

QTEST_MAIN(TestFrmRXAP)
#include "tst_frmRXAP.moc"
