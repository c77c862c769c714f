// The REL 100 settings window driven by its control names: the proposal on
// load, the zone boxes read by the zones step, the box rules, timers,
// signalling and tripping, the out-of-step box, the tab letters, OK with its
// rescale, and the plant link and customer supply proposals.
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
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmREL100.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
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

bool coche(QWidget* w, const QString& nom) {
    auto* b = controle<QAbstractButton>(w, nom);
    return b && b->isChecked();
}

bool cache(QWidget* w, const QString& nom) {
    QWidget* c = controle(w, nom);
    return !c || c->isHidden();
}

void clique(QWidget* w, const QString& nom) { reglage_test::clique(w, nom, 4); }

// Loads the window as the start-up does, in the proposal mode, then leaves
// the mode asked for.
frmREL100* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmREL100>(9, proposition); }

// Shows the window for editing, runs the actions; OK when asked. Each entry
// refused on the way shows its message.
void edite(const std::function<void(QDialog*)>& actions, bool ok = true, int refus = 0) {
    ScriptModal::ajoute([actions, ok](QDialog* d) {
        actions(d);
        if (ok) clique(d, "Command1");
    });
    for (int i = 0; i < refus; ++i) ScriptModal::ajoute([](QDialog*) {});
    montreFenetreReglage(9);
}
}  // namespace

class TestFrmREL100 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmREL100>();
        laisseEvenements();
        nettoyageTest();
        reseauMaille225(9);
    }
    void cleanup() {
        decharge<frmREL100>();
        laisseEvenements();
    }

    // The window opens with values its own boxes take, and its OK takes
    // them: a new setting proposed ("Return"), on a 1 A and on a 5 A line,
    // the same opened again to modify, and a setting never set (every value
    // 0) opened to modify.
    void ouvertureDansLesPlages_data() {
        QTest::addColumn<bool>("propose");
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<int>("kv");
        QTest::newRow("new setting, Return") << true << true << 225;
        QTest::newRow("new setting on 63 kV 100 km 400/5, Return") << true << true << 63;
        QTest::newRow("reopened to modify") << true << false << 225;
        QTest::newRow("never set, modify") << false << false << 225;
    }
    void ouvertureDansLesPlages() {
        QFETCH(bool, propose);
        QFETCH(bool, proposition);
        QFETCH(int, kv);
        if (kv == 63) ligneDuNiveau(9, 63, 100, 400, 5);
        reglage_test::ouvreDansLesPlages<frmREL100>(9, propose, proposition);
    }

    // A setting never made, opened to modify, opens on the proposal (not on
    // the device's smallest steps) and stays in the mode asked for.
    void jamaisRegleEnModification() {
        core.modeReglerTout = false;
        chargeFenetreReglage(9);
        QVERIFY(estChargee<frmREL100>());
        frmREL100* w = charge<frmREL100>();
        QVERIFY(!core.modeReglerTout);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(texte(w, "txtx1"), QString("8,00"));
        QCOMPARE(texte(w, "txtx3"), QString("18,75"));
        QCOMPARE(texte(w, "txtkn1"), QString("0,700"));
        QVERIFY(R.REL100_rn1 > 0.1);
        QVERIFY(R.REL100_r1 > 0.1);
    }

    // Where the proposal stands at the device's end short of what the rule
    // asks, or the second zone short of the line's far end, a gap says so in
    // the window (and, through the diagnostics, on paper).
    void ecarts_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<QStringList>("saisies");  // tab, box, text, ...
        QTest::addColumn<QStringList>("attendus");  // setting, then what limits it
        QTest::addColumn<QString>("debut");         // the start of one gap's sentence
        const QString petit = "the smallest step of the relay, 0,10 ΩS";
        QTest::newRow("63 kV 2 km 400/5: the first zone and the backward pick-up below the smallest step")
            << 63 << 2.0 << QStringList{}
            << QStringList{"First zone reactance (X1)", petit, "Reactive limit of backward pick up (X4)", petit,
                           "Implemented rated secondary current", ""}
            << QString();
        // The window has no desired box: the guide's reach is what asks.
        QTest::newRow("zone 2 typed short of the line")
            << 0 << 0.0 << QStringList{"1", "txtx2", "9"}
            << QStringList{"Second zone reactance (X2)", "a setting short of the line's far end"}
            << "Second zone reactance (X2): the guide asks 30,00 ΩP, set 18,00 ΩP; limited by a setting short of "
               "the line's far end, 19,32 ΩP.";
    }
    void ecarts() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(QStringList, saisies);
        QFETCH(QStringList, attendus);
        QFETCH(QString, debut);
        if (kv) ligneDuNiveau(9, kv, km, 400, 5);
        chargeSilencieux(saisies.isEmpty());
        QString fenetre;
        edite([&](QDialog* d) {
            for (int i = 0; i + 2 < saisies.size(); i += 3) {
                clique(d, nomIndexe("TitreOnglet", saisies[i].toInt()));
                saisit(controle<QLineEdit>(d, saisies[i + 1]), saisies[i + 2]);
            }
            clique(d, "TitreOnglet(2)");
            fenetre = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
        reglage_test::compareEcarts(fenetre, attendus);
        QVERIFY2(fenetre.contains(debut), qPrintable(fenetre));
    }

    // X3 typed on the pick-up page, then the Signal tab: the phase selector
    // (1.5 X3), which no box holds, follows it in either mode; X4 (X3 -
    // 19.32 / 2), a box of its own, in the proposal mode only.
    void selecteurSuitX3_data() {
        QTest::addColumn<bool>("proposition");
        QTest::newRow("return") << true;
        QTest::newRow("modify") << false;
    }
    void selecteurSuitX3() {
        QFETCH(bool, proposition);
        chargeSilencieux(proposition);
        const double xph = R.REL100_xph, x4 = R.SA511_x[4];
        QString xphBt, xphHt, x4Texte;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(0)");
            saisit(controle<QLineEdit>(d, "txtx3"), "30");
            clique(d, "TitreOnglet(3)");
            ScriptModal::vide();
            xphBt = texte(d, "lblxph_bt");
            xphHt = texte(d, "lblxph_ht");
            x4Texte = texte(d, "txtx4");
        });
        ScriptModal::vide();
        QCOMPARE(R.SA511_x[3], 30.0);
        QCOMPARE(xphBt, QString("45,00"));
        QCOMPARE(xphHt, QString("90,00"));
        QCOMPARE(R.REL100_xph, 45.0);
        if (proposition) {
            QCOMPARE(x4Texte, QString("20,34"));
            QCOMPARE(R.SA511_x[4], 20.34);
        } else {
            QVERIFY(xph != 45.0);
            QCOMPARE(R.SA511_x[4], x4);
        }
    }

    void chargementEnProposition() {
        frmREL100* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("VORTELINE [TAVEL]"));
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(!cache(w, "Options(0)"));
        QVERIFY(cache(w, "Options(1)"));
        QCOMPARE(texte(w, "TitreOnglet(3)"), QString("Sign&al"));
        // Guides 16 / 30 Ω, line 19.32 Ω, ratio 2, earth factor 0.7.
        QCOMPARE(texte(w, "txtx1"), QString("8,00"));
        QCOMPARE(texte(w, "lblX1"), QString("16,00"));
        QCOMPARE(texte(w, "txtx3"), QString("18,75"));
        QCOMPARE(texte(w, "txtx4"), QString("9,09"));
        QCOMPARE(texte(w, "txtkn2"), QString("0,700"));
        QCOMPARE(texte(w, "txtio3"), QString("20,000"));
        QCOMPARE(R.SA511_x[4], 9.09);
        // The zones step read the proposed boxes back, rounded.
        const double r1 = R.REL100_r1;
        QCOMPARE(texte(w, "txtr1"), formateNombre(r1, "##0.00"));
        QCOMPARE(std::round(r1 * 100) / 100, r1);
        QCOMPARE(R.REL100_r1_ht, 2 * r1);
        QCOMPARE(texte(w, "lblR1"), formateNombre(2 * r1, "##0.00"));
        QCOMPARE(texte(w, "lblRN4"), formateNombre(R.REL100_rn4_ht, "##0.00"));
        QCOMPARE(texte(w, "lblxph_bt"), formateNombre(28.125, "#0.00"));
        // 28,13 shown, times 2.
        QCOMPARE(texte(w, "lblxph_ht"), QString("56,26"));
        // The primary: the secondary shown times 2.
        QCOMPARE(texte(w, "lblRph_ht"), formateNombre(2 * QLocale().toDouble(texte(w, "lblRph_bt")), "#0.00"));
        QCOMPARE(texte(w, "lblRsurX"), formateNombre(R.REL100_rn1 / 8, "#0.00"));
        // Proposed options: long line, so acceleration; reclosing on zones 1 and 2.
        QVERIFY(coche(w, "chkTéléaction"));
        QVERIFY(coche(w, "chkportéeréduite"));
        QVERIFY(!coche(w, "chkVer1Zone"));
        QVERIFY(!cache(w, "panTéléaction"));
        QVERIFY(cache(w, "panEtendue"));
        QVERIFY(coche(w, "chkmono"));
        QVERIFY(coche(w, "chkZone12"));
        QVERIFY(!cache(w, "panMono"));
        QVERIFY(R.SA511_Teleaction && R.SA511_porteereduite && R.REL100_mono && !R.REL100_zone1);
        QVERIFY(!coche(w, "chkPompage"));
        QCOMPARE(R.PD3A_deltarInt, 1.0f);
        QVERIFY(cache(w, "txtInerr"));
        // Checks of the proposed reaches: X3 = 1.25 X2, generous transformers.
        for (int n = 57; n <= 61; ++n) QVERIFY(!diag.diagDiscordance[size_t(n - 1)]);
        QCOMPARE(diag.diagLimite[56], 1.2 * 15 * 2);
    }

    void courantSecondaireEtLigneCourte() {
        reseau.courantSecondaire = 5;
        reseau.ligneLongue = false;
        frmREL100* w = chargeSilencieux(true);
        QVERIFY(!cache(w, "txtInerr"));
        QCOMPARE(texte(w, "txtInerr"), QString("Error: the implemented rated secondary current must be  1 A"));
        QVERIFY(coche(w, "chkPortéeEtendue"));
        QVERIFY(!R.SA511_porteereduite);
        QVERIFY(!cache(w, "panEtendue"));
    }

    // A zone value reaches its variable as its box is left, as the zones
    // step reads the boxes, so that the check at Tab reads what a tab change
    // stores; its primary label follows every keystroke, in one form before
    // and after the step.
    void saisieDesZones() {
        chargeSilencieux();
        QString pendant, apres;
        double r1Pendant = 0;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            tape(controle<QLineEdit>(d, "txtr1"), "10,25");
            pendant = texte(d, "lblR1");
            quitte(controle(d, "txtr1"));
            r1Pendant = R.REL100_r1;
            saisit(controle<QLineEdit>(d, "txtkn1"), "0,12345");
            saisit(controle<QLineEdit>(d, "txtr2"), "12,3456");
            saisit(controle<QLineEdit>(d, "txtrn1"), "16");
            saisit(controle<QLineEdit>(d, "txtx1"), "6,4");
            QCOMPARE(texte(d, "lblRsurX"), QString("2,50"));
            clique(d, "TitreOnglet(2)");
            apres = texte(d, "lblR1");
        });
        QCOMPARE(pendant, QString("20,50"));
        QCOMPARE(r1Pendant, 10.25);
        QCOMPARE(apres, QString("20,50"));
        QVERIFY(!estChargee<frmREL100>());
        QCOMPARE(R.REL100_r1, 10.25);
        QCOMPARE(R.REL100_r1_ht, 20.5);
        QCOMPARE(R.REL100_kn1, 0.123);
        QCOMPARE(R.REL100_r2, 12.35);
        QCOMPARE(R.SA511_ro, 2.5);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // Text that is not a number, or a value whose primary value overflows,
    // is refused as the box is left: the zones step never reads a box it
    // cannot read, so it never stops halfway through the settings.
    void zoneRefusee_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::newRow("letters in the last box read") << "txtkn2" << "abc";
        QTest::newRow("letters in a reactance") << "txtx2" << "1,2x";
        QTest::newRow("primary value beyond a double") << "txtr2" << "1e308";
    }
    void zoneRefusee() {
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        chargeSilencieux();
        const EtatReglages avant = R;
        QString apres;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            saisit(controle<QLineEdit>(d, "txtr1"), "7");
            const QString entree = texte(d, boite);
            saisit(controle<QLineEdit>(d, boite), saisie);
            apres = texte(d, boite);
            QCOMPARE(apres, entree);
        }, true, 1);
        QVERIFY(core.texteMessage.contains("\"" + saisie + "\""));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.REL100_r1, 7.0);
        QCOMPARE(R.REL100_kn2, avant.REL100_kn2);
        QCOMPARE(R.SA511_x[2], avant.SA511_x[2]);
        QCOMPARE(R.REL100_r2, avant.REL100_r2);
    }

    void temporisations_data() {
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<bool>("refus");
        QTest::newRow("10000") << "10000" << "10000" << 10000 << false;
        QTest::newRow("0") << "0" << "0" << 0 << false;
        QTest::newRow("13") << "13" << "13" << 13 << false;
        // Whole milliseconds: a fraction is refused.
        QTest::newRow("12,6 refused") << "12,6" << "300" << 300 << true;
        QTest::newRow("0,6 refused") << "0,6" << "300" << 300 << true;
        // The 1 ms step would make these an instant step.
        QTest::newRow("0,4 refused") << "0,4" << "300" << 300 << true;
        QTest::newRow("0,5 refused") << "0,5" << "300" << 300 << true;
        QTest::newRow("12000 refused") << "12000" << "300" << 300 << true;
        QTest::newRow("-5 refused") << "-5" << "300" << 300 << true;
        QTest::newRow("beyond any timer: refused") << "99999999999" << "300" << 300 << true;
        QTest::newRow("text refused") << "abc" << "300" << 300 << true;
    }
    void temporisations() {
        QFETCH(QString, saisie);
        QFETCH(QString, boite);
        QFETCH(int, valeur);
        QFETCH(bool, refus);
        R.SA511_tempo[1] = 300;
        reglage_test::reglageConfirme(9);  // a setting made
        chargeSilencieux();
        QString lu;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            QCOMPARE(texte(d, "txtt1"), QString("300"));
            saisit(controle<QLineEdit>(d, "txtt1"), saisie);
            lu = texte(d, "txtt1");
        }, true, refus ? 1 : 0);
        QCOMPARE(lu, boite);
        QCOMPARE(R.SA511_tempo[1], int32_t(valeur));
        QCOMPARE(core.texteMessage.contains("\"" + saisie + "\""), refus);
        if (refus)
            QVERIFY2(core.texteMessage.endsWith("Accepted values: from 0 to 10000, 0 for an instant step, else more than "
                                                "0,5: the device's step is 1 ms."),
                     qPrintable(core.texteMessage));
        if (saisie == "abc") QVERIFY(core.texteMessage.contains("\"abc\" is not a number."));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void signalEtDeclenchement() {
        chargeSilencieux();
        bool panneauTeleaction = true, panneauEtendue = false, panneauMono = true;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(3)");
            clique(d, "chkTéléaction");
            panneauTeleaction = !cache(d, "panTéléaction");
            QVERIFY(!R.SA511_Teleaction);
            QVERIFY(R.SA511_porteereduite);
            clique(d, "chkTéléaction");
            clique(d, "chkPortéeEtendue");
            panneauEtendue = !cache(d, "panEtendue");
            clique(d, "chkVer1Zone");
            clique(d, "TitreOnglet(4)");
            clique(d, "chkzone1");
            QVERIFY(R.REL100_zone1);
            clique(d, "chkZone12");
            QVERIFY(!R.REL100_zone1);
            clique(d, "chkzone1");
            clique(d, "chkmono");
            panneauMono = !cache(d, "panMono");
        });
        QVERIFY(!panneauTeleaction);
        QVERIFY(panneauEtendue);
        QVERIFY(!panneauMono);
        QVERIFY(!estChargee<frmREL100>());
        QVERIFY(R.SA511_Teleaction);
        QVERIFY(!R.SA511_porteereduite);
        QVERIFY(R.REL100_Ver1Zone);
        QVERIFY(R.REL100_zone1);
        QVERIFY(!R.REL100_mono);
        // Opened again, the window shows what was set.
        bool etendue = false, ver1 = false, zone1 = false, mono = true;
        edite([&](QDialog* d) {
            etendue = coche(d, "chkPortéeEtendue");
            ver1 = coche(d, "chkVer1Zone");
            zone1 = coche(d, "chkzone1");
            mono = coche(d, "chkmono");
        });
        QVERIFY(etendue && ver1 && zone1 && !mono);
    }

    // A click on "out of step" proposes again with the out-of-step factor and
    // leaves the proposal mode on.
    void horsPas() {
        chargeSilencieux();
        const double rcharge = R.SA511_rcharge;
        QString r3Avec, r3Sans;
        float facteurAvec = 0;
        edite(
            [&](QDialog* d) {
                clique(d, "chkPompage");
                r3Avec = texte(d, "txtr3");
                facteurAvec = R.PD3A_deltarInt;
                QVERIFY(core.modeReglerTout);
                clique(d, "chkPompage");
                r3Sans = texte(d, "txtr3");
                decharge<frmREL100>();
            },
            false);
        QCOMPARE(facteurAvec, 1.25f);
        QCOMPARE(r3Avec, formateNombre(std::clamp(rcharge / 1.25 / 2, 0.1, 150.0), "##0.00"));
        QCOMPARE(r3Sans, formateNombre(std::clamp(rcharge / 2, 0.1, 150.0), "##0.00"));
        QVERIFY(!R.PD3A_Pompage);
        QCOMPARE(R.PD3A_deltarInt, 1.0f);
    }

    void okEnProposition() {
        // R3 40 and R4 20 primary, X3 × ratio 70 and X4 × ratio 10: ±84.
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        reglages.calcul.calculFini(true);
        options.afficheAntipompage = options.afficheMonophase = options.afficheTriphase = true;
        options.afficheZones = options.afficheDirectionnel = true;
        frmREL100* w = chargeSilencieux(true);
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtr3"), "20");
            saisit(controle<QLineEdit>(d, "txtr4"), "10");
            saisit(controle<QLineEdit>(d, "txtx3"), "35");
            saisit(controle<QLineEdit>(d, "txtx4"), "5");
            // The proposal asked about: what was typed is kept.
            ScriptModal::ajoute([](QDialog* q) { clique(q, "Command1(1)"); });
            clique(d, "Command1");
        });
        montreModal(w);
        trace.imageTrace = nullptr;
        QVERIFY(!estChargee<frmREL100>());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.REL100_r3_ht, 40.0);
        QCOMPARE(R.SA511_x[3], 35.0);
        QVERIFY(core.donneesModifiees);
        QCOMPARE(surface.scaleLeft(), -84.0f);
        QCOMPARE(surface.scaleTop(), 84.0f);
        QCOMPARE(surface.scaleWidth(), 168.0f);
        QVERIFY(trace.nbSegments >= 38);
    }

    // A reach the zones step cannot use is refused at its box with the
    // device's range; OK then closes on the reach held, and the window, the
    // variables and the ratio agree.
    void premiereZoneRefusee_data() {
        QTest::addColumn<QString>("saisie");
        QTest::newRow("zero") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("below the device") << "0,05";
        QTest::newRow("beyond the device") << "200";
    }
    void premiereZoneRefusee() {
        QFETCH(QString, saisie);
        chargeSilencieux();
        const double x1 = R.SA511_x[1], ro = R.SA511_ro;
        QString apres;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(1)");
            const QString entree = texte(d, "txtx1");
            saisit(controle<QLineEdit>(d, "txtx1"), saisie);
            apres = texte(d, "txtx1");
            QCOMPARE(apres, entree);
        }, true, 1);
        const QString lu = saisie.isEmpty() ? QStringLiteral("an empty box, read as 0, is out of range.")
                                            : QStringLiteral("\"%1\"").arg(saisie);
        QVERIFY2(core.texteMessage.contains(QStringLiteral("First zone reactance (X1): ") + lu),
                 qPrintable(core.texteMessage));
        QVERIFY2(core.texteMessage.contains("Accepted values: from 0,1 to 150."), qPrintable(core.texteMessage));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.SA511_x[1], x1);
        QCOMPARE(R.SA511_ro, ro);
    }

    // An emptied box is refused naming its range, where 0 is a value the box
    // takes: nothing is stored, OK reads the box back as it was.
    void videsRefuses_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("plage");
        QTest::newRow("KN1") << 1 << "txtkn1" << "First zone earth factor (KN1)" << "from 0 to 10.";
        QTest::newRow("KN3") << 0 << "txtkn3" << "Third zone earth factor (KN3)" << "from 0 to 10.";
        QTest::newRow("Io3") << 0 << "txtio3" << "Earth current relay" << "from 0 to 100.";
        const QString tempo = "from 0 to 10000, 0 for an instant step, else more than 0,5: the device's step is 1 ms.";
        QTest::newRow("T1") << 2 << "txtt1" << "First step timer (T1)" << tempo;
        QTest::newRow("T2") << 2 << "txtt2" << "Secons step timer (T2)" << tempo;
    }
    void videsRefuses() {
        QFETCH(int, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, nom);
        QFETCH(QString, plage);
        R.SA511_tempo[1] = 300;
        R.SA511_tempo[2] = 400;
        reglage_test::reglageConfirme(9);  // a setting made
        chargeSilencieux();
        const EtatReglages avant = R;
        QString entree, apres;
        edite([&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", onglet));
            entree = texte(d, boite);
            saisit(controle<QLineEdit>(d, boite), "");
            apres = texte(d, boite);
        }, true, 1);
        QCOMPARE(apres, entree);
        QVERIFY2(core.texteMessage.startsWith(nom + ": an empty box, read as 0, is refused"),
                 qPrintable(core.texteMessage));
        QVERIFY2(core.texteMessage.endsWith("Accepted values: " + plage), qPrintable(core.texteMessage));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.REL100_kn1, avant.REL100_kn1);
        QCOMPARE(R.REL100_kn3, avant.REL100_kn3);
        QCOMPARE(R.REL100_io3, avant.REL100_io3);
        QCOMPARE(R.SA511_tempo[1], 300);
        QCOMPARE(R.SA511_tempo[2], 400);
    }

    // A second zone typed under the first is told at OK, which keeps the
    // window on the zones with the note shown; typed back above it, OK
    // closes the window. Equal reaches keep the order.
    void ordreDesZones_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<bool>("rompu");
        QTest::newRow("X2 under X1") << "txtx2" << "5" << true;
        QTest::newRow("X1 above X2") << "txtx1" << "20" << true;
        QTest::newRow("X2 equal to X1") << "txtx2" << "8" << false;
    }
    void ordreDesZones() {
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(bool, rompu);
        frmREL100* w = chargeSilencieux();
        QCOMPARE(texte(w, "txtx1"), QString("8,00"));
        const double x2 = R.SA511_x[2];
        QString avant, message;
        bool visible = false, note = false;
        int onglet = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            // The proposal was never confirmed: the window shown is loaded afresh.
            w = dynamic_cast<frmREL100*>(d);
            clique(d, "TitreOnglet(1)");
            avant = texte(d, boite);
            saisit(controle<QLineEdit>(d, boite), saisie);
            ScriptModal::ajoute([](QDialog*) {});
            core.texteMessage.clear();
            QPointer<QDialog> fenetre(d);
            clique(d, "Command1");
            message = core.texteMessage;
            visible = fenetre && estChargee<frmREL100>() && d->isVisible();
            if (visible) {
                note = !controle(d, "noteX12")->isHidden();
                onglet = w->ongletCourant;
                ScriptModal::vide();
                saisit(controle<QLineEdit>(d, boite), avant);
                clique(d, "Command1");
            }
        });
        montreFenetreReglage(9);
        ScriptModal::vide();
        QVERIFY(!estChargee<frmREL100>() || !w->isVisible());
        QCOMPARE(visible, rompu);
        QCOMPARE(note, rompu);
        if (!rompu) return;
        QVERIFY2(message.contains(" do not agree: X1 ≤ X2. Raise X2 or lower X1."), qPrintable(message));
        QCOMPARE(onglet, 1);
        QCOMPARE(R.SA511_x[2], x2);
    }

    // A box refused as a click leaves it for another box: the focus is
    // back in it with its text selected, so the next keys replace it.
    void refusParClic() {
        chargeSilencieux();
        QString apres, focus;
        edite([&](QDialog* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            clique(d, "TitreOnglet(1)");
            auto* x1 = controle<QLineEdit>(d, "txtx1");
            auto* x2 = controle<QLineEdit>(d, "txtx2");
            QTest::mouseClick(x1, Qt::LeftButton);
            x1->selectAll();
            QTest::keyClicks(x1, "0");
            QTest::mouseClick(x2, Qt::LeftButton);
            laisseEvenements();
            // Active again once the message is closed.
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            QTest::keyClicks(QApplication::focusWidget(), "7");
            apres = x1->text();
            x1->setText("13");
        }, true, 1);
        QCOMPARE(focus, QString("txtx1"));
        QCOMPARE(apres, QString("7"));
    }

    void lettresDesOnglets_data() {
        QTest::addColumn<bool>("alt");
        QTest::addColumn<char>("lettre");
        QTest::addColumn<int>("onglet");
        QTest::newRow("Alt press then T") << true << 'T' << 2;
        QTest::newRow("Alt press then D") << true << 'D' << 4;
        QTest::newRow("Alt press then A") << true << 'A' << 3;
        QTest::newRow("plain press then T") << false << 'T' << 0;
    }
    void lettresDesOnglets() {
        QFETCH(bool, alt);
        QFETCH(char, lettre);
        QFETCH(int, onglet);
        chargeSilencieux();
        int16_t obtenu = -1, apresEntete = -1;
        edite([&](QDialog* d) {
            auto* w = dynamic_cast<frmREL100*>(d);
            QTest::mouseClick(d, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier, QPoint(2, 2));
            QTest::keyClick(d, lettre);
            obtenu = w->ongletCourant;
            // Only the title of a tab selects it.
            QTest::mouseClick(controle(d, "Onglet(1)"), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
            apresEntete = w->ongletCourant;
        });
        QCOMPARE(int(obtenu), onglet);
        QCOMPARE(apresEntete, obtenu);
    }

    // A plant link is not studied: the window warns, shows the settings held
    // and checks them again; the relay counts as computed.
    void liaisonCentrale() {
        chargeSilencieux(true);
        reglage_test::reglageConfirme(9);  // the setting held
        decharge<frmREL100>();
        const EtatReglages propose = R;
        reseau.typeLiaison = 1;
        diag.diagDiscordance[56] = true;
        reseau.xTransfoDistant = 10;
        QString avertissement;
        ScriptModal::ajoute([&](QDialog*) { avertissement = core.texteMessage; });
        frmREL100* w = chargeSilencieux(true);
        QVERIFY(w);
        QCOMPARE(avertissement,
                 QString("Attention, the case of plant - substation link is not studied for the REL 100."));
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(texte(w, "txtx1"), QString("8,00"));
        QCOMPARE(R.REL100_r3, propose.REL100_r3);
        QCOMPARE(R.SA511_rcharge, propose.SA511_rcharge);
        QVERIFY(!diag.diagDiscordance[56]);
        // 1.15 X3 primary (43.1) beyond 0.8 × 10 + 0.9 × 19.32.
        QVERIFY(diag.diagDiscordance[57]);
    }

    // A first REL 100 setting on a plant link: no setting held, yet the
    // window opens, the reactive part proposed, the rest to be set by hand.
    void liaisonCentraleSansReglage() {
        reseau.typeLiaison = 1;
        QString avertissement;
        ScriptModal::ajoute([&](QDialog*) { avertissement = core.texteMessage; });
        frmREL100* w = chargeSilencieux();
        QVERIFY(w);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(avertissement,
                 QString("Attention, the case of plant - substation link is not studied for the REL 100."));
        QCOMPARE(texte(w, "txtx1"), QString("8,00"));
        QCOMPARE(texte(w, "txtx3"), QString("18,75"));
        QCOMPARE(texte(w, "txtr3"), QString("0,10"));
        QCOMPARE(texte(w, "txtrn1"), QString("0,10"));
        // Then set by hand: every tab switch warns again.
        for (int i = 0; i < 4; ++i)
            ScriptModal::ajoute([&w](QDialog* d) {
                if (!dynamic_cast<frmREL100*>(d)) return;
                w = dynamic_cast<frmREL100*>(d);
                saisit(controle<QLineEdit>(d, "txtr3"), "20");
                clique(d, "TitreOnglet(1)");
                clique(d, "Command1");
            });
        montreFenetreReglage(9);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.REL100_r3, 20.0);
        QCOMPARE(R.SA511_x[1], 8.0);
    }

    void clientIncompatible() {
        reseau.typeLiaison = 3;
        reseau.tensionSimpleMin = 57.5;
        reseau.courantTotalClient = 500;
        reseau.xPrim3 = 120;
        QString boite;
        ScriptModal::ajoute([&](QDialog* d) {
            if (auto* m = dynamic_cast<QMessageBox*>(d)) boite = m->text();
            d->accept();
        });
        frmREL100* w = chargeSilencieux(true);
        QVERIFY(w);
        QCOMPARE(boite, QString("incompatible data"));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.SA511_rcharge, std::sqrt(120.0 * 120 - 10000));
        QCOMPARE(texte(w, "txtr1"), formateNombre(R.SA511_rcharge / 2, "##0.00"));
    }
};

QTEST_MAIN(TestFrmREL100)
#include "tst_frmREL100.moc"
