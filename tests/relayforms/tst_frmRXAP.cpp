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
#include "core/etat_impression.h"
#include "pdf_test.h"
#include "printing/travail.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

// The same line at 0.4 Ω/km and 70° with Z0 = 3·Z1 (ko 2/3): at 63 kV,
// 60 km, 2000/5, 24 Ω whose guide reaches ask zones beyond the relay's
// largest step.
void ligneA70(int kv, double km, int32_t primaire, float secondaire) {
    ligneDuNiveau(11, kv, km, primaire, secondaire);
    EtatReseau& r = reseau;
    r.trXL[1] = 0.4 * km * std::sin(degVersRad(70));
    r.trRL[1] = 0.4 * km * std::cos(degVersRad(70));
    r.trZL[1] = 0.4 * km;
    r.trPhi[1] = degVersRad(70);
    r.trKo[1] = 2.0 / 3.0;
    calculReseau();
}

frmRXAP* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmRXAP>(11, proposition); }

using reglage_test::litMessage;
}  // namespace

namespace {
// A variant's text with its blanks, commas and points left out, in lower
// case: the window and the paper word the same variant alike but for those.
QString varianteNue(QString t) {
    return t.remove(QRegularExpression(QStringLiteral("[ ,.]"))).toLower();
}

// The first group of the pattern on the page, or a note that it is missing.
QString lu(const QString& page, const QString& motif, int groupe = 1) {
    const QRegularExpressionMatch m = QRegularExpression(motif).match(page);
    return m.hasMatch() ? m.captured(groupe) : "<no " + motif + ">";
}

// A timer row: a timer not set reads as the window shows it, empty.
QString luTemporisation(const QString& page, const QString& libelle, const QString& valeur) {
    if (QRegularExpression(libelle + QStringLiteral("\\s+not set")).match(page).hasMatch()) return QString();
    return lu(page, libelle + valeur + QStringLiteral("\\s+ms"));
}
}  // namespace

class TestFrmRXAP : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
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
        // X1 = 16 / 5 = 3.2: series, the tap 3.2 itself; X2 = 6: series, 6.1.
        QCOMPARE(texte(w, "txtX1_bt"), QString("3,20"));
        QCOMPARE(texte(w, "txtX1_HT"), QString("16,00"));
        QCOMPARE(texte(w, "txtx1"), QString("3,2"));
        QCOMPARE(texte(w, "txtX1reg_BT"), QString("3,20"));
        QCOMPARE(texte(w, "txtX1Reg_HT"), QString("16,00"));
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
        // The proposal sets no timer.
        QCOMPARE(texte(w, "txtt2"), QString());
        QCOMPARE(reseau.casTransit, int16_t(2));
        QVERIFY(R.RAZOA_rMaxPoste > 0 && R.RAZOA_rMaxDistant > 0);
    }

    // Boxes: stored as typed, the step of their page runs.
    void saisies() {
        chargeSilencieux();
        ScriptModal::ajoute([](QDialog* d) {
            // The largest tap not above 2 × 0.79.
            saisit(boite(d, "txtX1_bt"), "0,79");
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
            // A timer of whole milliseconds refuses a fraction.
            const QString t2 = texte(d, "txtt2");
            QString fraction;
            litMessage(&fraction);
            saisit(boite(d, "txtt2"), "12,5");
            QVERIFY2(fraction.contains("takes whole numbers only"), qPrintable(fraction));
            QCOMPARE(texte(d, "txtt2"), t2);
            saisit(boite(d, "txtt2"), "12");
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
        QCOMPARE(R.PD3A_X1reg_BT, 0.76);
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

    // The boxes take what the relay sets: the zones from the smallest tap in
    // parallel to the largest in series (the largest set as typed, an empty
    // box read as 0 refused), MR and MRAP in the ranges of the type chosen,
    // the image from 0 to 3 by steps of 0.15, the earth factor from 0.4 to 1
    // on its nearest tenth.
    void reglagesDuCercle_data() {
        QTest::addColumn<bool>("trois");
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("montre");
        QTest::addColumn<QString>("plage");
        QTest::newRow("5 A: X1 6.4, the largest") << false << 0 << "txtX1_bt" << "6,4" << "6,40" << "";
        QTest::newRow("5 A: X1 6.5 refused") << false << 0 << "txtX1_bt" << "6,5" << "" << "from 0,1 to 6,4.";
        QTest::newRow("5 A: X2 0.05 refused") << false << 0 << "txtX2_bt" << "0,05" << "" << "from 0,1 to 6,4.";
        QTest::newRow("5 A: X1 emptied refused") << false << 0 << "txtX1_bt" << "" << "" << "from 0,1 to 6,4.";
        QTest::newRow("3.3 A: X2 9.6 taken") << true << 0 << "txtX2_bt" << "9,6" << "9,60" << "";
        QTest::newRow("3.3 A: X2 9.7 refused") << true << 0 << "txtX2_bt" << "9,7" << "" << "from 0,15 to 9,6.";
        QTest::newRow("5 A: MR 8 refused") << false << 1 << "txtmr" << "8" << "" << "from 2 to 6.";
        QTest::newRow("5 A: MR 10 refused") << false << 1 << "txtmr" << "10" << "" << "from 2 to 6.";
        QTest::newRow("MR emptied refused") << false << 1 << "txtmr" << "" << "" << "from 2 to 6.";
        QTest::newRow("3.3 A: MR 8 taken") << true << 1 << "txtmr" << "8" << "8,00" << "";
        QTest::newRow("3.3 A: MR 10 refused") << true << 1 << "txtmr" << "10" << "" << "from 3 to 9.";
        QTest::newRow("3.3 A: MR 2.5 refused") << true << 1 << "txtmr" << "2,5" << "" << "from 3 to 9.";
        QTest::newRow("5 A: MRAP 10 refused") << false << 1 << "txtmrap" << "10" << "" << "from 4 to 8.";
        QTest::newRow("3.3 A: MRAP 10 taken") << true << 1 << "txtmrap" << "10" << "10,00" << "";
        QTest::newRow("image 5 refused") << false << 1 << "txtimag" << "5" << "" << "from 0 to 3.";
        QTest::newRow("image 1: the nearest step") << false << 1 << "txtimag" << "1" << "1,05" << "";
        QTest::newRow("earth factor 0.75: the nearest") << false << 1 << "txtkoprot" << "0,75" << "0,8" << "";
        QTest::newRow("earth factor 5 refused") << false << 1 << "txtkoprot" << "5" << "" << "from 0,4 to 1.";
        QTest::newRow("earth factor 0.25 refused") << false << 1 << "txtkoprot" << "0,25" << "" << "from 0,4 to 1.";
        QTest::newRow("earth factor not a number") << false << 1 << "txtkoprot" << "x" << "" << "from 0,4 to 1.";
        // The range named is the values taken: none beyond it, rounded in
        // or not.
        QTest::newRow("earth factor 0.39 refused") << false << 1 << "txtkoprot" << "0,39" << "" << "from 0,4 to 1.";
        QTest::newRow("earth factor 1.01 refused") << false << 1 << "txtkoprot" << "1,01" << "" << "from 0,4 to 1.";
        QTest::newRow("earth factor 0.44: the nearest") << false << 1 << "txtkoprot" << "0,44" << "0,4" << "";
        QTest::newRow("5 A: X1 6.404 refused") << false << 0 << "txtX1_bt" << "6,404" << "" << "from 0,1 to 6,4.";
        // 0 is an image and a timer, an emptied box none; a value the
        // relay's step would set at 0 is refused.
        QTest::newRow("image emptied refused") << false << 1 << "txtimag" << "" << "" << "from 0 to 3.";
        QTest::newRow("image 0.07 refused: it would be 0") << false << 1 << "txtimag" << "0,07" << "" << "from 0 to 3.";
        QTest::newRow("image 0 taken") << false << 1 << "txtimag" << "0" << "0,00" << "";
        QTest::newRow("timer emptied refused") << false << 3 << "txtt3" << "" << "" << "from 0 to 32767.";
        QTest::newRow("timer 0.4 refused: whole milliseconds") << false << 3 << "txtt2" << "0,4" << "" << "from 0 to 32767.";
        QTest::newRow("timer 0 taken") << false << 3 << "txtt4" << "0" << "0" << "";
        QTest::newRow("timer 0.6 refused: whole milliseconds") << false << 3 << "txtt4" << "0,6" << "" << "from 0 to 32767.";
        QTest::newRow("timer 1 taken") << false << 3 << "txtt4" << "1" << "1" << "";
        QTest::newRow("timer 32767.4 refused") << false << 3 << "txtt4" << "32767,4" << "" << "from 0 to 32767.";
    }
    void reglagesDuCercle() {
        QFETCH(bool, trois);
        QFETCH(int, onglet);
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
            clique(d, nomIndexe("TitreOnglet", onglet));
            // A timer is emptied once typed (one never typed stays not set).
            if (tape.isEmpty() && !boite(d, nom)->placeholderText().isEmpty()) saisit(boite(d, nom), "400");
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

    // Zones typed out of order are told when the user confirms: the first
    // zone beyond the second, the out-of-step circle not around the pick-up
    // circle. The boxes take them in any order; OK names the boxes, the rule
    // and what to change, and keeps the window until they agree.
    void zonesEnOrdre_data() {
        QTest::addColumn<QStringList>("saisies");     // tab, box, text, ...
        QTest::addColumn<QString>("message");         // at OK; empty: OK closes
        QTest::addColumn<QStringList>("corrections");  // then typed, and OK closes
        QTest::newRow("X1 beyond X2")
            << QStringList{"0", "txtX1_bt", "5", "0", "txtX2_bt", "3"}
            << "Second zone reactance = 3,00 and First zone reactance = 5,00 do not agree: X1 ≤ X2 (the first zone "
               "within the second). Raise X2 or lower X1."
            << QStringList{"0", "txtX2_bt", "5"};
        QTest::newRow("X2 typed below, then X1 under it")
            << QStringList{"0", "txtX2_bt", "1", "0", "txtX1_bt", "0,9"} << "" << QStringList{};
        QTest::newRow("MRAP inside MR")
            << QStringList{"1", "txtmr", "6", "1", "txtmrap", "4"}
            << "Out of step = 4,00 and Pick up = 6,00 do not agree: MR < MRAP (the out-of-step circle around the "
               "pick-up circle). Raise MRAP or lower MR, or disable the out-of-step zone."
            << QStringList{"1", "txtmrap", "8"};
        QTest::newRow("MR equal to MRAP")
            << QStringList{"1", "txtmrap", "5", "1", "txtmr", "5"}
            << "Out of step = 5,00 and Pick up = 5,00 do not agree: MR < MRAP (the out-of-step circle around the "
               "pick-up circle). Raise MRAP or lower MR, or disable the out-of-step zone."
            << QStringList{"1", "txtmr", "4"};
    }
    void zonesEnOrdre() {
        QFETCH(QStringList, saisies);
        QFETCH(QString, message);
        QFETCH(QStringList, corrections);
        frmRXAP* w = chargeSilencieux();
        QString lu;
        bool note = false, ouverteApresOK = false;
        // The corrections are typed on the page the refusal brought to the
        // front (a tab switch would tell the tie again).
        const auto tape = [w](QDialog* d, const QStringList& l, bool onglets) {
            for (int i = 0; i + 2 < l.size(); i += 3) {
                if (onglets && w->ongletCourant != l[i].toInt()) clique(d, nomIndexe("TitreOnglet", l[i].toInt()));
                saisit(boite(d, l[i + 1]), l[i + 2]);
            }
        };
        ScriptModal::ajoute([&](QDialog* d) {
            tape(d, saisies, true);
            note = montre(d, "noteZones") || montre(d, "noteRayons");
            if (!message.isEmpty()) litMessage(&lu);
            clique(d, "Command1");
            ouverteApresOK = d->isVisible();
            if (!ouverteApresOK) return;
            tape(d, corrections, false);
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(lu, message);
        QCOMPARE(note, !message.isEmpty());
        QCOMPARE(ouverteApresOK, !message.isEmpty());
        QVERIFY(!w->isVisible());
        QVERIFY(R.PD3A_X1_bt <= R.PD3A_X2_bt && R.PD3A_X1Reg_HT <= R.PD3A_X2Reg_HT);
        QVERIFY(R.RXAP_mr < R.RXAP_mrap);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // The focal distance and eccentricities typed are the relay's nearest.
    void ellipseAuxListes_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("montre");
        QTest::newRow("focal 4.6") << "txtfocale" << "4,6" << "5,0";
        QTest::newRow("pick-up 0.89") << "txtexcmr" << "0,89" << "0,88";
        QTest::newRow("out of step 0.7") << "txtexcap" << "0,7" << "0,71";
    }
    void ellipseAuxListes() {
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        QFETCH(QString, montre);
        frmRXAP* w = chargeSilencieux(true);
        QString apres;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            clique(d, "chkmrl");
            core.modeReglerTout = false;
            saisit(boite(d, nom), tape);
            apres = texte(d, nom);
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(apres, montre);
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

    // Shape, type, image and out-of-step clicks in "Modify": each changes
    // what it names, the mode staying the engineer's; the pages follow.
    void choixDuPickUp() {
        frmRXAP* w = chargeSilencieux();
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            clique(d, "chkmrl");
            QVERIFY(!core.modeReglerTout);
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
            clique(d, "chkPompage");
            QVERIFY(!core.modeReglerTout);
            QVERIFY(!R.PD3A_Pompage);
            QVERIFY(!montre(d, "txtexcap") && !montre(d, "Label12(9)"));

            // Back to the circle, a 3.3 A relay without image: the circle's
            // θ, the ellipse's (the line's 75°) gone.
            QCOMPARE(R.PD3A_teta, 75.0f);
            clique(d, "chkmrc");
            QVERIFY(!core.modeReglerTout);
            QCOMPARE(R.PD3A_teta, 85.0f);
            QVERIFY(R.RAZOA_mrc);
            QVERIFY(montre(d, "Frame1") && montre(d, "frmCercle"));
            clique(d, "chktype3");
            QVERIFY(!core.modeReglerTout);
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

    // The choices show the setting: "no" image and no out of step chosen,
    // then a new proposal (which takes the relay with image and out of
    // step) shows "yes" and the box checked; a setting reopened in "modify"
    // shows its own image, out of step and shape.
    void choixCommeLeReglage() {
        frmRXAP* w = chargeSilencieux(true);
        const auto coche = [](QDialog* d, const QString& nom) {
            auto* b = controle<QAbstractButton>(d, nom);
            return b && b->isChecked();
        };
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            clique(d, "chkimag(1)");
            clique(d, "chkPompage");
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY(!R.RXAP_avecImage && !R.PD3A_Pompage);
        bool image = false, pompage = false, boiteImage = false;
        core.modeReglerTout = true;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            image = coche(d, "chkimag(0)");
            pompage = coche(d, "chkPompage");
            boiteImage = montre(d, "txtimag");
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY(R.RXAP_avecImage && R.PD3A_Pompage);
        QVERIFY(image && pompage && boiteImage);

        // An ellipse without out of step put back from outside.
        R.RAZOA_mrc = false;
        R.PD3A_Pompage = false;
        R.RXAP_focale = 7;
        core.modeReglerTout = false;
        bool ellipse = false, type = true, excap = true;
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            ellipse = coche(d, "chkmrl") && montre(d, "frmEllipse");
            type = montre(d, "Frame1") || montre(d, "Frame3D3");
            pompage = coche(d, "chkPompage");
            excap = montre(d, "txtexcap");
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY(ellipse && !type && !pompage && !excap);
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
            // Another type changes the type alone: the timer typed stays,
            // hidden where the variant has no first step.
            clique(d, "TitreOnglet(1)");
            clique(d, "chktype3");
            QCOMPARE(varianteMontree(d), 7);
            QVERIFY(!montre(d, "frmT1"));
            QCOMPARE(texte(d, "txtt1"), QString("100"));
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY(!core.modeReglerTout);
        QCOMPARE(R.PD3A_t1, int16_t(100));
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
        // The Part's sentence, then the typed values "Continue" gives up.
        QVERIFY2(question.startsWith(QString("Attention, in mode \"return\"\nthe selection of a nail index on the left make "
                                   "re-reckon all the nail indexes on the right.")) && question.contains("gives up what you typed on the pages to the right:"),
                 qPrintable(question));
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
        reglages.calcul.calculFini(!borne);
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

    // "set" in the proposal mode on ordinary lines (at 63 and 90 kV the line
    // of 0.4 Ω/km at 70°). Where the guide's zones lie beyond the relay's
    // largest step, or the pick-up, at what holds it, cannot reach the line's
    // far end, the window opens with the proposal all the same: its zones at
    // the largest step, the far-end resistance without a value (diagnostic 77,
    // with the line impedance to reach), and each of those told as a gap,
    // with what holds it, in the window and the diagnostics window; so is
    // every other check the proposal fails (71 the second zone, 73 and 75
    // the out-of-step circle, 78 a 1 A line).
    void lignesOrdinaires_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<bool>("a70");
        QTest::addColumn<bool>("atteint");
        QTest::addColumn<QStringList>("ecarts");
        QTest::addColumn<QString>("tenuPar");  // what holds the pick-up short of the far end
        const QStringList zones{"First zone reactance (X1)", "Second zone reactance (X2)", "Image"};
        const QStringList mr{"Pick-up reach along the line on phase to earth faults (MR)"};
        const QStringList couverture{"Reactance of the forward phase to phase reach"};
        const QString type = "the largest radius of the 5 A type";
        QTest::newRow("63 kV 60 km 2000/5") << 63 << 60.0 << 2000 << 5.0f << true << false << zones + mr << type;
        QTest::newRow("63 kV 100 km 2000/5") << 63 << 100.0 << 2000 << 5.0f << true << false << zones + mr << type;
        QTest::newRow("90 kV 60 km 2000/5") << 90 << 60.0 << 2000 << 5.0f << true << false << zones + mr << type;
        QTest::newRow("90 kV 100 km 1000/5: reached")
            << 90 << 100.0 << 1000 << 5.0f << true << true << zones + couverture << "";
        QTest::newRow("90 kV 30 km 2000/5") << 90 << 30.0 << 2000 << 5.0f << true << true << QStringList{} << "";
        // The out-of-step circle at the load area holds MR; the smallest
        // out-of-step radius of the type lies beyond that area.
        QTest::newRow("63 kV 100 km 600/5: the load area")
            << 63 << 100.0 << 600 << 5.0f << false << false << zones + QStringList{"Out of step (MRAP)"} + mr + couverture
            << "the load area: the out-of-step circle";
        QTest::newRow("225 kV 50 km 2000/1") << 225 << 50.0 << 2000 << 1.0f << false << false
                                             << QStringList{"Implemented rated secondary current"} + zones + mr << type;
        QTest::newRow("225 kV 50 km 2000/5") << 225 << 50.0 << 2000 << 5.0f << false << true << QStringList{} << "";
        QTest::newRow("400 kV 100 km 2000/5") << 400 << 100.0 << 2000 << 5.0f << false << true
                                              << QStringList{"Reactance of the forward out of step reach",
                                                             "Reactance of the backward out of step reach"}
                                              << "";
    }
    void lignesOrdinaires() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(bool, a70);
        QFETCH(bool, atteint);
        QFETCH(QStringList, ecarts);
        QFETCH(QString, tenuPar);
        if (a70)
            ligneA70(kv, km, primaire, secondaire);
        else
            ligneDuNiveau(11, kv, km, primaire, secondaire);
        if (a70 && kv == 63 && km == 60) {
            QCOMPARE(formateNombre(reseau.xPrim1, "0.00"), QString("18,04"));
            QCOMPARE(formateNombre(reseau.xPrim2, "0.00"), QString("27,06"));
        }
        selection.typeProtection = 11;
        core.modeReglerTout = true;
        chargeProtection(true);
        QCOMPARE(core.numeroErreur, int16_t(0));
        bool ouverte = false;
        QString mr, tenu;
        ScriptModal::ajoute([&](QDialog* d) {
            ouverte = true;
            mr = texte(d, "txtmr");
            auto* e = d->findChild<QPlainTextEdit*>("txtEcarts");
            tenu = e && !e->isHidden() ? e->toPlainText() : QString();
            clique(d, "Command1");
        });
        core.modeReglerTout = true;
        core.signaleErreurs = true;
        core.texteMessage.clear();
        chargeProtection(false);
        QVERIFY(ouverte);
        QCOMPARE(core.texteMessage, QString());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglages.calcul.calcule());
        QCOMPARE(mr, formateNombre(R.RXAP_mr, "##0.00"));
        QCOMPARE(std::isfinite(R.RAZOA_rMaxDistant), atteint);
        QCOMPARE(std::isfinite(R.RAZOA_rapportRX), atteint);
        QCOMPARE(diag.diagDiscordance[77 - 1], !atteint);
        QCOMPARE(diag.diagLimite[77 - 1], reseau.zLigne);
        QStringList noms, phrases;
        for (const Ecart& e : diag.ecarts) {
            noms << e.reglage;
            phrases << texteEcart(e);
        }
        QCOMPARE(noms, ecarts);
        // The window showed them as it opened.
        for (const QString& p : phrases) QVERIFY2(tenu.contains(p), qPrintable(p + "\n" + tenu));
        // A zone the relay cannot set where the guide asks stands at its
        // largest step, the guide's reach told beside it.
        for (const Ecart& e : diag.ecarts)
            if (e.reglage.contains("zone reactance") && e.limite.startsWith("the largest step")) {
                QCOMPARE(e.regle, 6.4 * reseau.rapportImpedance);
                QCOMPARE(e.voulu, e.reglage.startsWith("First") ? reseau.xPrim1 : reseau.xPrim2);
            }
        // The pick-up short of the far end names the rule that holds it.
        for (const Ecart& e : diag.ecarts)
            if (e.controle == 77) QVERIFY2(e.limite.startsWith(tenuPar), qPrintable(e.limite));
        // Where the load area holds the outer circle, the smallest radius of
        // the type set above it is told with the radius the area allows.
        for (const Ecart& e : diag.ecarts)
            if (e.reglage == "Out of step (MRAP)") {
                QCOMPARE(e.regle, R.RXAP_mrap);
                QVERIFY(e.voulu < e.regle);
                // MR is the largest 0.01 under 1/1.5 of the area's radius.
                QCOMPARE(formateNombre(R.RXAP_mr, "0.00"), formateNombre(std::floor(e.voulu / 1.5 * 100 + 1e-9) / 100, "0.00"));
            }
        // The diagnostics window shows them.
        frmDiagnostics* f = charge<frmDiagnostics>();
        QCOMPARE(!controle(f, "Label1(77)")->isHidden(), !atteint);
        QCOMPARE(controle<QLineEdit>(f, "txtD1(77)")->text(), formateNombre(reseau.zLigne, "##0.##"));
        auto* l = controle<QLabel>(f, "lblEcarts");
        QVERIFY(l);
        for (const QString& p : phrases) QVERIFY2(l->text().contains(p), qPrintable(p));
        decharge<frmDiagnostics>();
    }

    // Each setting the window shows is printed as it shows it: the taps and
    // their connection, the set zones, the earth factor, θ, the circle or
    // the ellipse, the timers and the variant; in the proposal mode and with
    // values typed.
    void fenetreEtPapier_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<bool>("ellipse");
        QTest::addColumn<bool>("courte");
        QTest::addColumn<bool>("ligne63");  // 63 kV 60 km 2000/5
        QTest::newRow("proposal, circle") << true << false << false << false;
        QTest::newRow("proposal, ellipse") << true << true << false << false;
        QTest::newRow("modify, circle") << false << false << false << false;
        QTest::newRow("modify, ellipse") << false << true << false << false;
        QTest::newRow("modify, short line") << false << false << true << false;
        QTest::newRow("proposal, 63 kV 60 km 2000/5") << true << false << false << true;
        QTest::newRow("modify, 63 kV 60 km 2000/5") << false << false << false << true;
    }
    void fenetreEtPapier() {
        QFETCH(bool, proposition);
        QFETCH(bool, ellipse);
        QFETCH(bool, courte);
        QFETCH(bool, ligne63);
        if (ligne63) ligneA70(63, 60, 2000, 5);
        reseau.ligneLongue = !courte;
        // The feeder named before the setting is made: it is this relay's.
        selection.nomDepart = "Weppes";
        frmRXAP* w = chargeSilencieux(true);
        QVERIFY(w);
        std::map<QString, QString> vu;
        double kFenetre = 0;
        bool parallele[3] = {};
        QString variante;
        bool t1 = false;
        ScriptModal::ajoute([&](QDialog* d) {
            if (ellipse) {
                clique(d, "TitreOnglet(1)");
                clique(d, "chkmrl");
            }
            if (!proposition) {
                core.modeReglerTout = false;
                clique(d, "TitreOnglet(0)");
                saisit(boite(d, "txtX1_bt"), "2,51");
                saisit(boite(d, "txtX2_bt"), "4,9");
                clique(d, "TitreOnglet(1)");
                for (const auto& [nom, t] : ellipse ? std::map<QString, QString>{{"txtfocale", "7"}, {"txtexcmr", "0,87"},
                                                                                {"txtexcap", "0,71"}}
                                                    : std::map<QString, QString>{{"txtmr", "4,25"}, {"txtmrap", "7"},
                                                                                {"txtimag", "1"}})
                    saisit(boite(d, nom), t);
                saisit(boite(d, "txtkoprot"), "0,74");
                clique(d, "TitreOnglet(3)");
                if (courte) saisit(boite(d, "txtt1"), "40");
                saisit(boite(d, "txtt2"), "300");
                saisit(boite(d, "txtt3"), "600");
                saisit(boite(d, "txtt4"), "1234");
            }
            kFenetre = reseau.rapportImpedance;
            clique(d, "Command1");
            for (const char* nom : {"txtx1", "txtX1reg_BT", "txtX1Reg_HT", "txtx2", "txtX2reg_BT", "txtX2Reg_HT",
                                    "txtkoprot", "txteta", "txtimag", "txtmr", "txtmrap", "txtfocale", "txtexcmr",
                                    "txtexcap", "txtt1", "txtt2", "txtt3", "txtt4"})
                vu[nom] = texte(d, nom);
            parallele[1] = montre(d, "Label12(2)");
            parallele[2] = montre(d, "Label12(5)");
            for (int i = 1; i <= 7; ++i)
                if (montre(d, nomIndexe("lblVariante", i))) variante = texte(d, nomIndexe("lblVariante", i));
            t1 = montre(d, "frmT1");
        });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));

        pdf.suivant();
        selection.numeroProtection = 1;
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        options.nombreCopies = 1;
        options.partiesImprimees = {false, true, false};
        reglages.calcul.calculFini(true);
        const double k = reseau.rapportImpedance;
        imprimeDemarre();
        const QString p = texteDuPdf(pdf.fichier, true);
        QVERIFY2(p.contains("Type of relay:"), qPrintable(p));

        const QString n = QStringLiteral("\\s+(\\S+)");
        const QString ohm = QString::fromUtf8("\\s+Ω/ph");
        QStringList ecarts;
        const auto compare = [&](const QString& quoi, const QString& imprime, const QString& montre) {
            if (imprime != montre) ecarts << QString("%1: window \"%2\", paper \"%3\"").arg(quoi, montre, imprime);
        };
        for (int z = 1; z <= 2; ++z) {
            const QString ligne = QString("N%1 =").arg(z) + n + n + ohm + n + ohm + "\\s*\\n\\s*(\\S+) connection";
            const QString i = QString::number(z);
            compare("N" + i, lu(p, ligne, 1), vu["txtx" + i]);
            compare("X" + i + " set", lu(p, ligne, 2), vu["txtX" + i + "reg_BT"]);
            compare("X" + i + " set, primary", lu(p, ligne, 3), vu["txtX" + i + "Reg_HT"]);
            compare("connection " + i, lu(p, ligne, 4), parallele[z] ? "Parallel" : "Series");
        }
        compare("ko", lu(p, "\\(K\\) =" + n), vu["txtkoprot"]);
        compare("θ", lu(p, QString::fromUtf8("\\(\\s*θ\\s*\\) =") + n + "\\s+°"), vu["txteta"]);
        if (ellipse) {
            compare("focal distance", lu(p, "\\(focale\\) =" + n), vu["txtfocale"]);
            compare("pick-up eccentricity", lu(p, "\\(exmr\\) =" + n), vu["txtexcmr"]);
            compare("out-of-step eccentricity", lu(p, "\\(exap\\) =" + n), vu["txtexcap"]);
        } else {
            compare("image", lu(p, "\\(Image\\) =" + n), vu["txtimag"]);
            compare("MR", lu(p, "\\(MR\\) =" + n), vu["txtmr"]);
            compare("MRAP", lu(p, "\\(MRAP\\) =" + n), vu["txtmrap"]);
        }
        compare("T1 shown", QString::number(p.contains("First step timer")), QString::number(t1));
        if (t1) compare("T1", luTemporisation(p, "First step timer", n), vu["txtt1"]);
        compare("T2", luTemporisation(p, "2nd step timer", n), vu["txtt2"]);
        compare("T3", luTemporisation(p, "3rd step timer", n), vu["txtt3"]);
        compare("T4", luTemporisation(p, "4th step timer", n), vu["txtt4"]);
        compare("variant", varianteNue(lu(p, "Type of relay:\\s+([^\\n]*)\\n")), varianteNue(variante));
        // Every primary printed, of the rows the window shows and of those
        // only the paper prints, is the secondary printed beside it times
        // the ratio, rounded as printed. (The shared 225 kV line's ratio is
        // not its transformers': the main window's network calculation,
        // which the proposal's redraw runs, changes it.)
        if (ligne63) QCOMPARE(k, kFenetre);
        if (k == kFenetre) {
            int paires = 0;
            for (const QString& motif : {QString::fromUtf8("(-?\\d+,\\d\\d)\\s+Ω/ph\\s+(-?\\d+,\\d\\d)\\s+Ω/ph"),
                                         QStringLiteral("\\((?:Image|focale)\\) =\\s+\\S+\\s+(\\S+)\\s+(\\S+)")}) {
                for (auto it = QRegularExpression(motif).globalMatch(p); it.hasNext();) {
                    const QRegularExpressionMatch m = it.next();
                    ++paires;
                    // In hundredths, halves up, as the product of the two
                    // decimals reads.
                    const double centiemes = std::round(QLocale().toDouble(m.captured(1)) * 100);
                    const double primaire = std::floor(centiemes * k + 0.5 + 1e-7) / 100;
                    compare("primary of " + m.captured(1), m.captured(2), formateNombre(primaire, "#0.00"));
                }
            }
            QVERIFY(paires >= (ellipse ? 9 : 11));
        }
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts.join("\n") + "\n" + p));
    }

    // The gaps come from the settings and the line alone: the setting made
    // in "Return" and opened again in "modify" tells the same gaps, each with
    // one cause and one remedy.
    void memesEcartsDansLesDeuxModes_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<bool>("a70");
        QTest::addColumn<QString>("tenuPar");
        QTest::newRow("63 kV 100 km 600/5: the load area")
            << 63 << 100.0 << 600 << 5.0f << false << "the load area: the out-of-step circle";
        QTest::newRow("63 kV 60 km 2000/5: the type") << 63 << 60.0 << 2000 << 5.0f << true
                                                     << "the largest radius of the 5 A type";
    }
    void memesEcartsDansLesDeuxModes() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(bool, a70);
        QFETCH(QString, tenuPar);
        if (a70)
            ligneA70(kv, km, primaire, secondaire);
        else
            ligneDuNiveau(11, kv, km, primaire, secondaire);
        selection.typeProtection = 11;
        core.modeReglerTout = true;
        chargeProtection(true);
        const auto ecartsVus = [] {
            QStringList l;
            for (const Ecart& e : diag.ecarts) l << texteEcart(e);
            return l;
        };
        core.modeReglerTout = true;
        QVERIFY(reglage_test::regle().ouverte);
        const QStringList retour = ecartsVus();
        const double mr = R.RXAP_mr;
        core.modeReglerTout = false;
        QVERIFY(reglage_test::regle().ouverte);
        QCOMPARE(R.RXAP_mr, mr);
        QCOMPARE(ecartsVus(), retour);
        const auto mrEcart = std::find_if(diag.ecarts.begin(), diag.ecarts.end(),
                                          [](const Ecart& e) { return e.controle == 77; });
        QVERIFY(mrEcart != diag.ecarts.end());
        QVERIFY2(mrEcart->limite.startsWith(tenuPar), qPrintable(mrEcart->limite));
    }

    // A 1 A line: the diagnostics window says first that the relay needs a
    // 5 A secondary, and no gap advises a 1 A transformer.
    void unAmpere() {
        ligneDuNiveau(11, 225, 50, 2000, 1);
        selection.typeProtection = 11;
        core.modeReglerTout = true;
        chargeProtection(true);
        core.modeReglerTout = true;
        QVERIFY(reglage_test::regle().ouverte);
        QVERIFY(diag.diagDiscordance[78 - 1]);
        QCOMPARE(diag.diagLimite[78 - 1], 1.0);
        QVERIFY(!diag.ecarts.empty());
        for (const Ecart& e : diag.ecarts)
            QVERIFY2(!texteEcart(e).contains(QRegularExpression("\\d/1\\b")), qPrintable(texteEcart(e)));
        frmDiagnostics* f = charge<frmDiagnostics>();
        auto* premier = controle<QLabel>(f, "Label1(78)");
        QVERIFY(premier && !premier->isHidden());
        QVERIFY(premier->text().startsWith("Error: the implemented rated secondary current must be 5 A"));
        QCOMPARE(controle<QLineEdit>(f, "txtD1(78)")->text(), QString("1"));
        QCOMPARE(controle<QLabel>(f, "Label3(78)")->text(), QString("A"));
        // Above every other check of the panel.
        auto* grille = static_cast<QGridLayout*>(premier->parentWidget()->layout());
        const auto rangee = [grille](QWidget* w) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grille->getItemPosition(grille->indexOf(w), &r, &c, &rs, &cs);
            return r;
        };
        int autres = 0;
        for (int k = 71; k <= 77; ++k) {
            QWidget* l = controle(f, nomIndexe("Label1", k));
            QVERIFY(l);
            QVERIFY(rangee(premier) < rangee(l));
            if (!l->isHidden()) ++autres;
        }
        QVERIFY(autres > 0);
        decharge<frmDiagnostics>();
    }

    // The window opens with values its own boxes take: each box shown,
    // typed again as it shows (with one more zero), is taken unchanged; a new
    // setting opens with the proposal.
    void ouvertureAcceptee_data() {
        QTest::addColumn<int>("cas");
        QTest::newRow("new setting, modify") << 0;
        QTest::newRow("proposal") << 1;
        QTest::newRow("proposal, 63 kV 60 km: zones beyond the largest step") << 2;
        QTest::newRow("proposal, ellipse") << 3;
        QTest::newRow("reopened") << 4;
    }
    void ouvertureAcceptee() {
        QFETCH(int, cas);
        if (cas == 2) ligneA70(63, 60, 2000, 5);
        frmRXAP* w = cas == 0 ? charge<frmRXAP>() : chargeSilencieux(true);
        QVERIFY(w);
        if (cas == 4) {
            ScriptModal::ajoute([](QDialog* d) { clique(d, "Command1"); });
            montreModal(w);
        }
        QStringList refus;
        QString message;
        ScriptModal::ajoute([&](QDialog* d) {
            if (cas == 3) {
                clique(d, "TitreOnglet(1)");
                clique(d, "chkmrl");
            }
            core.modeReglerTout = false;
            for (int i = 0; i < 4; ++i) {
                clique(d, nomIndexe("TitreOnglet", i));
                for (QLineEdit* b : d->findChildren<QLineEdit*>()) {
                    // A timer not set holds no value to take again.
                    if (!b->isVisible() || (b->text().isEmpty() && !b->placeholderText().isEmpty())) continue;
                    const QString avant = b->text();
                    message.clear();
                    litMessage(&message);
                    saisit(b, avant + (avant.contains(',') ? "0" : ",0"));
                    if (!message.isEmpty() || b->text() != avant)
                        refus << b->objectName() + " " + avant + ": " + message + " " + b->text();
                    ScriptModal::vide();
                }
            }
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY2(refus.isEmpty(), qPrintable(refus.join("\n")));
        QCOMPARE(core.numeroErreur, int16_t(0));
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
            // The gap list grows to show its lines: the rest is measured.
            const auto* ecarts = controle<QPlainTextEdit>(d, "txtEcarts");
            const auto note = [&](const QString& quoi) {
                laisseEvenements();
                const QSize liste(0, ecarts->isVisible() ? ecarts->height() : 0);
                tailles << d->size() - liste;
                vues << quoi;
                // Nor does the size it would take when shown again.
                tailles << d->sizeHint() - liste;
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
        core.vuesCalculees = true;  // as the start-up leaves it: no load case recalculated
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
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY2(message.contains("Division by zero") && message.contains("the impedance ratio (VT ratio / CT ratio) is 0"),
                 qPrintable(message));
    }
};

QTEST_MAIN(TestFrmRXAP)
#include "tst_frmRXAP.moc"
