// The RAZOA settings window driven by its control names: the proposal on
// load, the zone, pick-up, band and timer boxes with their refusals, the
// option clicks, the fill from the settings, OK with its rescale, and the
// plant-link and setting-impossible paths through the opener.
#include "app/demarrage.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "relaycalc/calcul_razoa.h"
#include "relaycalc/outils_reglage.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmRAZOA.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>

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

// Clicks a control the user can see: buttons as a click, labels with the mouse.
void clique(QWidget* w, const QString& nom) {
    QWidget* c = controle(w, nom);
    QVERIFY2(c, qPrintable(nom));
    QVERIFY2(c->isVisibleTo(c->window()) && c->isEnabled(), qPrintable(nom + " cannot be clicked"));
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        b->click();
    else
        QTest::mouseClick(c, Qt::LeftButton);
}

frmRAZOA* chargeSilencieux(bool proposition = false) { return reglage_test::chargeSilencieux<frmRAZOA>(8, proposition); }

// Shows the window for editing (outside the proposal mode unless asked),
// runs the actions on it, then OK.
void edite(const std::function<void(QDialog*)>& actions) {
    ScriptModal::ajoute([actions](QDialog* d) {
        actions(d);
        clique(d, "Command1");
    });
    montreFenetreReglage(8);
}

// The same, `w` then the window shown (on a proposal never confirmed the
// window loaded gives way to one loaded afresh) before the actions run.
void edite(frmRAZOA*& w, const std::function<void(QDialog*)>& actions) {
    ScriptModal::ajoute([&w, actions](QDialog* d) {
        w = dynamic_cast<frmRAZOA*>(d);
        actions(d);
        clique(d, "Command1");
    });
    montreFenetreReglage(8);
}

BoiteTexte* boite(QWidget* w, const QString& nom) {
    auto* b = controle<BoiteTexte>(w, nom);
    if (!b) qWarning() << "missing" << nom;
    return b;
}
}  // namespace

class TestFrmRAZOA : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        MORCEAU_SEUL();
        decharge<frmRAZOA>();
        laisseEvenements();
        nettoyageTest();
        reseauMaille225(8);
    }
    void cleanup() {
        decharge<frmRAZOA>();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void chargementEnProposition() {
        reseau.koLigne = 0.67;
        frmRAZOA* w = chargeSilencieux(true);
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(w->windowTitle(), QString("VORTELINE [TAVEL]"));
        QCOMPARE(w->TitreOnglet[1]->text(), QString("out of step"));
        // Guides 16 / 30 / 50 primary, ratio 2: X1 8 secondary gives a = 93,
        // p1 = 38; X2 15 gives p2 = 19; X3 25 gives p3 = 11; long line: R1
        // desired 8 as X1, b = Int(8 × 93 / 7.83) = 95.
        QCOMPARE(texte(w, "txtX1_bt"), QString("8,00"));
        QCOMPARE(texte(w, "txtX1_HT"), QString("16,00"));
        QCOMPARE(texte(w, "txta"), QString("93"));
        QCOMPARE(texte(w, "txtb"), QString("95"));
        QCOMPARE(texte(w, "txtP1"), QString("38"));
        QCOMPARE(texte(w, "txtP2"), QString("19"));
        QCOMPARE(texte(w, "txtp3"), QString("11"));
        QCOMPARE(texte(w, "txtX1reg_BT"), QString("7,83"));
        QCOMPARE(texte(w, "txtX1Reg_HT"), QString("15,66"));
        QCOMPARE(texte(w, "txtr1_bt"), QString("8,00"));
        QCOMPARE(texte(w, "txtR1reg_BT"), QString("8,00"));
        // Out of step in service: the width comes from the load area.
        QVERIFY(R.PD3A_Pompage);
        QVERIFY(R.RAZOA_z2_bt > 0);
        QCOMPARE(texte(w, "txtz2_bt"), formateNombre(R.RAZOA_z2_bt, "##0.00"));
        QCOMPARE(texte(w, "txtq2"), formateNombre(R.RAZOA_q2, "0"));
        // Circle, 60°, Dmini 0.2; D is the smallest candidate.
        QCOMPARE(texte(w, "txtdmini"), QString("0,2"));
        QVERIFY(coche(w, "chkmrc") && coche(w, "chktet(60)"));
        QCOMPARE(R.PD3A_teta, 60.0f);
        // Zr the hundredth at or above 0.2 × Zf.
        QVERIFY(R.RAZOA_DD >= 0.2 && R.RAZOA_DD < 0.2 + 0.01 / R.RAZOA_Zf_bt);
        QVERIFY2(R.RAZOA_Zf_HT <= w->limiteZfPompage, qPrintable(QString("%1 %2 z2 %3 R2 %4 zfbt %5").arg(R.RAZOA_Zf_HT).arg(w->limiteZfPompage).arg(R.RAZOA_z2_ht).arg(R.RAZOA_R2reg_HT).arg(R.RAZOA_Zf_bt)));
        QCOMPARE(texte(w, "txtZf_bt"), formateNombre(R.RAZOA_Zf_bt, "##0.00"));
        QCOMPARE(texte(w, "txtAA"), formateNombre(R.RAZOA_AA, "#0"));
        // Others: Jo 1, y = Int(6.7); acceleration on a long line.
        QCOMPARE(texte(w, "txtJo"), QString("1"));
        QCOMPARE(texte(w, "txt_io"), QString("0,2"));
        QCOMPARE(texte(w, "txt_y"), QString("6"));
        QCOMPARE(texte(w, "txt_koprot"), QString("0,6"));
        QVERIFY(coche(w, "chkac") && R.PD3A_Acceleration && !R.PD3A_Verrouillage);
        QVERIFY(R.SA511_Teleaction);
        QVERIFY(R.PXLC_porteeBiAval > 0);
        // Timers: the proposal sets none, nor their straps and switches.
        QCOMPARE(texte(w, "txtt1dés"), QString());
        QCOMPARE(texte(w, "txtt1reg"), QString());
        QCOMPARE(texte(w, "str26"), QString());
        QCOMPARE(texte(w, "txtT4Reg"), QString());
        QVERIFY(controle(w, "Frame3D14")->isHidden());
        QCOMPARE(w->ongletCourant, int16_t(0));
        QVERIFY(!controle(w, "options(0)")->isHidden());
        QVERIFY(controle(w, "options(1)")->isHidden());
    }

    void premiereCreation() {
        // A window never filled shows its designed state.
        auto* w = new frmRAZOA;
        QCOMPARE(texte(w, "txtt1reg"), QString("40"));
        QCOMPARE(texte(w, "txtq1"), QString("22"));
        QCOMPARE(texte(w, "str26"), QString("0N"));
        QCOMPARE(texte(w, "str28"), QString("OFF"));
        QCOMPARE(texte(w, "txta"), QString("0"));
        QVERIFY(coche(w, "chkPompage") && coche(w, "chkTéléaction") && coche(w, "chkac") && coche(w, "chkmrc"));
        QVERIFY(coche(w, "chktet(60)") && coche(w, "chkrgza"));
        QCOMPARE(w->limiteZfPompage, 10000.0);
        delete w;
    }

    void zonesSaisies() {
        frmRAZOA* w = chargeSilencieux();
        edite(w, [&](QDialog*) {
            saisit(boite(w, "txtX1_bt"), "10");
            saisit(boite(w, "txtX2_bt"), "12");
            saisit(boite(w, "txtx3_bt"), "15");
            saisit(boite(w, "txtr1_bt"), "10");
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
        // The search of the proposal: a set first zone short of X1 by the
        // tolerance, never beyond it.
        QCOMPARE(texte(w, "txta"), QString("91"));
        QCOMPARE(texte(w, "txtb"), QString("93"));
        QCOMPARE(texte(w, "txtP1"), QString("30"));
        QCOMPARE(texte(w, "txtX1reg_BT"), QString("9,71"));
        QCOMPARE(texte(w, "txtR1reg_BT"), QString("9,92"));
        QCOMPARE(texte(w, "txtX1_HT"), QString("20,00"));
        QCOMPARE(R.PD3A_X1_bt, 10.0);
        QCOMPARE(R.RAZOA_R1reg_HT, 2 * R.RAZOA_R1reg_BT);
    }

    // A width whose q1 falls under 22: the note gives the narrowest width,
    // 8 / In, with its unit and no blank in it.
    void noteDeQ1SousVingtDeux() {
        frmRAZOA* w = chargeSilencieux();
        QString note, q1;
        ScriptModal::ajoute([&](QDialog* d) {
            w = dynamic_cast<frmRAZOA*>(d);
            saisit(boite(d, "txtz2_bt"), "15,99");
            auto* a = controle<QLabel>(d, "txtq1err(1)");
            auto* b = controle<QLabel>(d, "txtWerr");
            QVERIFY(a && b && !a->isHidden() && !b->isHidden());
            note = a->text() + b->text();
            q1 = texte(d, "txtq1");
            d->hide();
        });
        montreFenetreReglage(8);
        QCOMPARE(q1, QString("19"));
        QCOMPARE(note, QString("The internal width of the out of step characteristic is at least equal to 8 / In (ΩS)"));
    }

    void zonesTraverseesEtRetapees() {
        // The proposal and the boxes set the zones by one rule: passing
        // through a zone box changes nothing (nor D), and typing the desired
        // values the proposal shows gives its setting again. X1 10 ΩS: the
        // first zone 9.71 (a = 91, p1 = 30), R1 10, b = 93.
        reseau.xPrim1 = 20;
        frmRAZOA* w = chargeSilencieux(true);
        core.modeReglerTout = false;
        const EtatReglages propose = R;
        QStringList traverse, retape;
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(2)");
            saisit(boite(w, "txtZr_bt"), "5");
            clique(w, "TitreOnglet(0)");
            for (const char* nom : {"txtX1_bt", "txtX2_bt", "txtx3_bt", "txtr1_bt"}) quitte(boite(w, nom));
            traverse << texte(w, "txta") << texte(w, "txtb") << texte(w, "txtX1reg_BT") << texte(w, "txtR1reg_BT")
                     << texte(w, "txtDD");
            for (const char* nom : {"txtX1_bt", "txtX2_bt", "txtx3_bt", "txtr1_bt"}) saisit(boite(w, nom), texte(w, nom));
            retape << texte(w, "txta") << texte(w, "txtb") << texte(w, "txtX1reg_BT") << texte(w, "txtR1reg_BT");
        });
        QCOMPARE(propose.RAZOA_a, int16_t(91));
        QCOMPARE(traverse, (QStringList{"91", "93", "9,71", "9,92", formateNombre(5 / R.RAZOA_Zf_bt, "#0.00")}));
        QCOMPARE(retape, traverse.mid(0, 4));
        QCOMPARE(R.RAZOA_a, propose.RAZOA_a);
        QCOMPARE(R.RAZOA_R3reg_BT, propose.RAZOA_R3reg_BT);
        QCOMPARE(R.RAZOA_DD, 5 / R.RAZOA_Zf_bt);
    }

    // On a 5 A line the guide asks a first zone beyond the device's widest
    // reach: the desired box takes it as proposed, the set zone stands at
    // the device's end and a gap says so; typed back, nothing changes.
    void zoneAuDelaDeLAppareil() {
        ligneDuNiveau(8, 63, 60, 2000, 5);
        frmRAZOA* w = chargeSilencieux(true);
        QCOMPARE(core.numeroErreur, int16_t(0));
        const EtatReglages propose = R;
        QVERIFY(R.PD3A_X1_bt > razoa::porteeMaxi(5));
        QVERIFY(std::fabs(R.PD3A_X1reg_BT - razoa::porteeMaxi(5)) < 1e-9);
        QStringList gaps;
        for (const Ecart& e : diag.ecarts) gaps << texteEcart(e);
        QVERIFY2(gaps.filter("First zone").filter("the largest step of the relay").size() == 1,
                 qPrintable(gaps.join('\n')));
        QString message, montre;
        edite(w, [&](QDialog*) {
            montre = texte(w, "txtX1_bt");
            core.texteMessage.clear();
            saisit(boite(w, "txtX1_bt"), "12");
            saisit(boite(w, "txtX1_bt"), montre);
            message = core.texteMessage;
        });
        QCOMPARE(montre, formateNombre(propose.PD3A_X1_bt, "##0.00"));
        QCOMPARE(message, QString());
        QCOMPARE(R.PD3A_X1_bt, propose.PD3A_X1_bt);
        QCOMPARE(R.PD3A_X1reg_BT, propose.PD3A_X1reg_BT);
        QCOMPARE(R.RAZOA_a, propose.RAZOA_a);
    }

    void zonesRefusees_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("message");
        // A desired reach takes every value a proposal writes: the device's
        // range, 3.2 × a / (p × In) for a 4 to 99, p 5 to 100, is told as a
        // gap.
        QTest::newRow("beyond any desired reach") << "txtX2_bt" << "10000"
                                                  << "Second zone reactance: \"10000\" is out of range.\r\n"
                                                     "Accepted values: from 0,01 to 9999,99.";
        QTest::newRow("0") << "txtr1_bt" << "0"
                           << "First zone resistance: \"0\" is out of range.\r\n"
                              "Accepted values: from 0,01 to 9999,99.";
        QTest::newRow("emptied") << "txtr1_bt" << ""
                                 << "First zone resistance: an empty box, read as 0, is out of range.\r\n"
                                    "Accepted values: from 0,01 to 9999,99.";
        QTest::newRow("not a number") << "txtX1_bt" << "abc"
                                      << "First zone reactance: \"abc\" is not a number.\r\n"
                                         "Accepted values: from 0,01 to 9999,99.";
    }
    void zonesRefusees() {
        // Nothing of the refused entry is stored; no error is left pending.
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        QFETCH(QString, message);
        frmRAZOA* w = chargeSilencieux();
        const double x1 = R.PD3A_X1_bt, r1 = R.RAZOA_r1_bt, dd = R.RAZOA_DD;
        const int16_t a = R.RAZOA_a;
        const QString avant = texte(w, nom);
        edite(w, [&](QDialog*) {
            core.texteMessage.clear();
            saisit(boite(w, nom), tape);
            QCOMPARE(core.texteMessage, message);
            QCOMPARE(texte(w, nom), avant);
            QCOMPARE(core.numeroErreur, int16_t(0));
        });
        QCOMPARE(R.PD3A_X1_bt, x1);
        QCOMPARE(R.RAZOA_r1_bt, r1);
        QCOMPARE(R.RAZOA_DD, dd);
        QCOMPARE(R.RAZOA_a, a);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void negatifsRefuses_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("message");
        QTest::newRow("T1") << 4 << "txtt1dés" << "txtt1reg" << "is out of range.\r\nAccepted values: from 0 to 80.";
        QTest::newRow("T2") << 4 << "txtt2dés" << "txtPT2" << "is out of range.\r\nAccepted values: from 0 to 750.";
        QTest::newRow("T3") << 4 << "txtt3dés" << "txtT3Reg" << "is out of range.\r\nAccepted values: from 0 to 3000.";
        QTest::newRow("T4") << 4 << "txtt4dés" << "txtPT4" << "is out of range.\r\nAccepted values: from 0 to 6000.";
        QTest::newRow("earth factor Y") << 3 << "txt_y" << "txt_koprot" << "is out of range.\r\nAccepted values: from 1 to 15.";
        QTest::newRow("residual current Jo") << 3 << "txtJo" << "txt_io" << "is out of range.\r\nAccepted values: from 1 to 8.";
    }
    void negatifsRefuses() {
        // A negative timer or wheel setting is refused with the range the
        // device sets: the box, its labels and the settings keep their values.
        QFETCH(int, onglet);
        QFETCH(QString, nom);
        QFETCH(QString, libelle);
        QFETCH(QString, message);
        frmRAZOA* w = chargeSilencieux();
        const EtatReglages avant = R;
        QString boiteAvant, libelleAvant;
        edite(w, [&](QDialog*) {
            clique(w, nomIndexe("TitreOnglet", onglet));
            boiteAvant = texte(w, nom);
            libelleAvant = texte(w, libelle);
            core.texteMessage.clear();
            saisit(boite(w, nom), "-26");
            QVERIFY2(core.texteMessage.contains("\"-26\" " + message), qPrintable(core.texteMessage));
            QCOMPARE(texte(w, nom), boiteAvant);
            QCOMPARE(texte(w, libelle), libelleAvant);
            QCOMPARE(core.numeroErreur, int16_t(0));
        });
        QCOMPARE(R.PD3A_t1, avant.PD3A_t1);
        QCOMPARE(R.RAZOA_t1reg, avant.RAZOA_t1reg);
        QCOMPARE(R.PD3A_t2, avant.PD3A_t2);
        QCOMPARE(R.RAZOA_PT2, avant.RAZOA_PT2);
        QCOMPARE(R.PD3A_t3, avant.PD3A_t3);
        QCOMPARE(R.RAZOA_T3Reg, avant.RAZOA_T3Reg);
        QCOMPARE(R.PD3A_t4, avant.PD3A_t4);
        QCOMPARE(R.RAZOA_PT4, avant.RAZOA_PT4);
        QCOMPARE(R.RAZOA_y, avant.RAZOA_y);
        QCOMPARE(R.RAZOA_Jo, avant.RAZOA_Jo);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void plagesDesZones_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("zeroRefuse");
        QTest::newRow("X1") << "txtX1_bt" << true;
        QTest::newRow("X2") << "txtX2_bt" << true;
        QTest::newRow("X3") << "txtx3_bt" << true;
        QTest::newRow("R1") << "txtr1_bt" << true;
    }
    void plagesDesZones() {
        // A zone box names the range it takes with the three others as they
        // stand, in hundredths: both ends give a setting, a value beyond them
        // is refused naming the same range.
        QFETCH(QString, nom);
        QFETCH(bool, zeroRefuse);
        frmRAZOA* w = chargeSilencieux(true);
        core.modeReglerTout = false;
        edite(w, [&](QDialog*) {
            BoiteTexte* b = boite(w, nom);
            core.texteMessage.clear();
            saisit(b, "1e300");
            static const QRegularExpression plage("\r\nAccepted values: from ([0-9,]+) to ([0-9,]+)\\.$");
            const QString message = core.texteMessage;
            const QRegularExpressionMatch m = plage.match(message);
            QVERIFY2(m.hasMatch(), qPrintable(message));
            const QLocale fr;
            const double bas = fr.toDouble(m.captured(1)), haut = fr.toDouble(m.captured(2));
            QVERIFY(bas < haut);
            QCOMPARE(bas > 0, zeroRefuse);
            for (double v : {haut, bas}) {
                core.texteMessage.clear();
                saisit(b, formateNombre(v, "0.00"));
                QVERIFY2(core.texteMessage.isEmpty(), qPrintable(core.texteMessage));
                QCOMPARE(texte(w, nom), formateNombre(std::max(v, 0.01), "##0.00"));
            }
            QStringList dehors{formateNombre(haut + 0.01, "0.00")};
            if (bas > 0) dehors << "0" << formateNombre(bas - 0.01, "0.00");
            for (const QString& t : dehors) {
                core.texteMessage.clear();
                saisit(b, t);
                QVERIFY2(core.texteMessage.endsWith(m.captured(0)), qPrintable(t + ": " + core.texteMessage));
            }
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void plagesNommees_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("plage");
        QTest::newRow("Y 0") << 3 << "txt_y" << "0" << "from 1 to 15.";
        QTest::newRow("Jo 0") << 3 << "txtJo" << "0" << "from 1 to 8.";
        // A band needs a width: the narrowest the device sets, q1 = 22.
        QTest::newRow("band width 0") << 1 << "txtz2_bt" << "0" << "from 8 to 61,71.";
        QTest::newRow("band width emptied") << 1 << "txtz2_bt" << "" << "from 8 to 61,71.";
        QTest::newRow("band width below q1 = 22") << 1 << "txtz2_bt" << "7,99" << "from 8 to 61,71.";
        // Beyond the widest band the device sets: refused, the box as it was.
        QTest::newRow("band width 100") << 1 << "txtz2_bt" << "100" << "from 8 to 61,71.";
        // Between 0 and 40 ms the device sets no first step timer.
        QTest::newRow("T1 20") << 4 << "txtt1dés" << "20" << "from 0 to 80.";
    }
    void plagesNommees() {
        // A refusal names a range the user can type into the box.
        QFETCH(int, onglet);
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        QFETCH(QString, plage);
        frmRAZOA* w = chargeSilencieux(true);
        core.modeReglerTout = false;
        edite(w, [&](QDialog*) {
            clique(w, nomIndexe("TitreOnglet", onglet));
            const QString avant = texte(w, nom);
            core.texteMessage.clear();
            saisit(boite(w, nom), tape);
            QVERIFY2(core.texteMessage.endsWith("Accepted values: " + plage), qPrintable(core.texteMessage));
            QCOMPARE(texte(w, nom), avant);
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // Each pick-up box refuses only its own range: Zf what the device sets
    // (on the box's two decimals: 2,38 lies below its reach), Zr D × Zf for
    // D from 0.2 to 1; their tie is checked at OK. Each row: boxes typed
    // first, then the box, what is typed, and the range a refusal names.
    void portees_data() {
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("plage");
        const QStringList zrBas{"txtZf_bt=10", "txtZr_bt=2"};
        QTest::newRow("Zf at the device's lowest") << zrBas << "txtZf_bt" << "2,39" << "";
        QTest::newRow("Zf below the device's lowest") << zrBas << "txtZf_bt" << "2,38" << "from 2,39 to 88,88.";
        // Zr typed first above Zf: the tie holds once Zf is typed.
        QTest::newRow("Zf at the device's highest")
            << QStringList{"txtZf_bt=10", "txtZr_bt=20"} << "txtZf_bt" << "88,88" << "";
        QTest::newRow("Zf above the device's highest") << zrBas << "txtZf_bt" << "88,89" << "from 2,39 to 88,88.";
        QTest::newRow("Zr at its lowest") << QStringList{"txtZf_bt=2,39"} << "txtZr_bt" << "0,48" << "";
        QTest::newRow("Zr below its lowest") << QStringList{"txtZf_bt=10"} << "txtZr_bt" << "0,47"
                                             << "from 0,48 to 88,88.";
        QTest::newRow("Zr above its highest") << QStringList{"txtZf_bt=10"} << "txtZr_bt" << "88,89"
                                              << "from 0,48 to 88,88.";
    }
    void portees() {
        QFETCH(QStringList, avant);
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        QFETCH(QString, plage);
        frmRAZOA* w = chargeSilencieux(true);
        core.modeReglerTout = false;
        QString montre, message;
        double zf = 0, zr = 0;
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(2)");
            for (const QString& a : avant) {
                core.texteMessage.clear();
                saisit(boite(w, a.section('=', 0, 0)), a.section('=', 1));
                QVERIFY2(core.texteMessage.isEmpty(), qPrintable(a + ": " + core.texteMessage));
            }
            zf = R.RAZOA_Zf_bt;
            zr = R.RAZOA_Zr_bt;
            const QString texteAvant = texte(w, nom);
            core.texteMessage.clear();
            saisit(boite(w, nom), tape);
            message = core.texteMessage;
            montre = texte(w, nom);
            if (!plage.isEmpty()) {
                QCOMPARE(montre, texteAvant);
                QCOMPARE(core.numeroErreur, int16_t(0));
            }
        });
        // OK computes what was taken: nothing is left pending, no failure told.
        QVERIFY2(!core.texteMessage.contains("reckon is impossible"), qPrintable(core.texteMessage));
        QCOMPARE(core.numeroErreur, int16_t(0));
        if (plage.isEmpty()) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QCOMPARE(montre, tape);
            QCOMPARE(nom == "txtZf_bt" ? R.RAZOA_Zf_bt : R.RAZOA_Zr_bt, tape.replace(',', '.').toDouble());
        } else {
            QVERIFY2(message.contains("is out of range.\r\nAccepted values: " + plage), qPrintable(message));
            QCOMPARE(R.RAZOA_Zf_bt, zf);
            QCOMPARE(R.RAZOA_Zr_bt, zr);
        }
    }

    // From a proposal, the forward reach brought to a tenth and back by
    // typing each pick-up box once, in either order: while D = Zr / Zf lies
    // outside Dmini..1 the tie's note shows, D and the set Zr read "####"
    // and OK keeps the window, naming the boxes; once both are typed OK
    // computes, and the values typed are the values set.
    void porteesDansLeDesordre_data() {
        QTest::addColumn<bool>("descente");
        QTest::addColumn<bool>("zfDabord");
        QTest::newRow("down, Zf first") << true << true;
        QTest::newRow("down, Zr first") << true << false;
        QTest::newRow("up, Zf first") << false << true;
        QTest::newRow("up, Zr first") << false << false;
    }
    void porteesDansLeDesordre() {
        QFETCH(bool, descente);
        QFETCH(bool, zfDabord);
        ligneDuNiveau(8, 400, 30, 2000, 1);
        chargeSilencieux(true);
        QCOMPARE(core.numeroErreur, int16_t(0));
        const double zfHaut = R.RAZOA_Zf_bt, zrHaut = R.RAZOA_Zr_bt;
        // A tenth of the proposal, or the device's smallest reach.
        const double zfBas = std::max(commeAffiche(zfHaut / 10, 2), 2.39),
                     zrBas = razoa::centiemeAuDessus(0.25 * zfBas);
        QVERIFY(zfHaut >= 4 * zfBas);
        auto amene = [&](double zf, double zr) {
            edite([&](QDialog* d) {
                clique(d, "TitreOnglet(2)");
                std::pair<const char*, double> ordre[] = {{"txtZf_bt", zf}, {"txtZr_bt", zr}};
                if (!zfDabord) std::swap(ordre[0], ordre[1]);
                core.texteMessage.clear();
                saisit(boite(d, ordre[0].first), formateNombre(ordre[0].second, "0.00"));
                QVERIFY2(core.texteMessage.isEmpty(), qPrintable(core.texteMessage));
                QVERIFY(!controle(d, "lblLienD")->isHidden());
                QCOMPARE((QStringList{texte(d, "txtDD"), texte(d, "txtZrreg_BT")}), (QStringList{"####", "####"}));
                clique(d, "Command1");
                QVERIFY(d->isVisible());
                QVERIFY2(core.texteMessage.contains("do not agree: Dmini × Zf ≤ Zr ≤ Zf"), qPrintable(core.texteMessage));
                core.texteMessage.clear();
                saisit(boite(d, ordre[1].first), formateNombre(ordre[1].second, "0.00"));
                QVERIFY2(core.texteMessage.isEmpty(), qPrintable(core.texteMessage));
                QVERIFY(controle(d, "lblLienD")->isHidden());
                QCOMPARE(texte(d, "txtDD"), formateNombre(zr / zf, "#0.00"));
            });
            QCOMPARE(core.numeroErreur, int16_t(0));
            QCOMPARE(R.RAZOA_Zf_bt, zf);
            QCOMPARE(R.RAZOA_Zr_bt, zr);
            QCOMPARE(R.RAZOA_DD, zr / zf);
            QCOMPARE(R.RAZOA_Zrreg_BT, R.RAZOA_DD * R.RAZOA_Zfreg_BT);
            // The reaches were computed from them.
            const double aval = R.PXLC_porteeBiAval;
            razoa::calculePortees();
            QCOMPARE(R.PXLC_porteeBiAval, aval);
        };
        if (descente) {
            amene(zfBas, zrBas);
        } else {
            amene(zfBas, zrBas);
            core.modeReglerTout = false;
            amene(zfHaut, zrHaut);
        }
    }

    // Back from the pick-up tab with a pick-up typed there asks one question,
    // the return one: its "Continue" gives the typed value up.
    void retourDepuisLeDemarrage() {
        ligneDuNiveau(8, 400, 30, 2000, 1);
        chargeSilencieux(true);
        const double propose = R.RAZOA_Zf_bt;
        QStringList questions;
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            saisit(boite(d, "txtZf_bt"), formateNombre(commeAffiche(propose * 0.97, 2), "0.00"));
            ScriptModal::ajoute([&](QDialog* q) {
                questions << q->findChild<QPlainTextEdit*>()->toPlainText();
                clique(q, "Command1(0)");
            });
            clique(d, "TitreOnglet(0)");
            QCOMPARE(ScriptModal::restants(), 0);
        });
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions[0].startsWith("Attention, in mode \"return\""), qPrintable(questions[0]));
        QCOMPARE(R.RAZOA_Zf_bt, propose);
        QCOMPARE(ScriptModal::fenetresMontrees().count("VORTELINE : Attention"), 1);
    }

    // A wheel or timer box takes up to the largest value the device sets,
    // the box, its set value and the settings agreeing; beyond it the entry
    // is refused naming the range, and nothing changes.
    void reglagesAuxBornes_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("borne");
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("regle");
        QTest::addColumn<QString>("audela");
        QTest::addColumn<QString>("plage");
        QTest::newRow("Y") << 3 << "txt_y" << "15" << "txt_koprot" << "1,5" << "16" << "from 1 to 15.";
        QTest::newRow("Jo") << 3 << "txtJo" << "8" << "txt_io" << "1,6" << "12" << "from 1 to 8.";
        QTest::newRow("T1") << 4 << "txtt1dés" << "80" << "txtt1reg" << "80" << "40000" << "from 0 to 80.";
        QTest::newRow("T2") << 4 << "txtt2dés" << "750" << "txtT2Reg" << "750" << "32767" << "from 0 to 750.";
        QTest::newRow("T3") << 4 << "txtt3dés" << "3000" << "txtT3Reg" << "3000" << "5000" << "from 0 to 3000.";
        QTest::newRow("T4") << 4 << "txtt4dés" << "6000" << "txtT4Reg" << "6000" << "7000" << "from 0 to 6000.";
    }
    void reglagesAuxBornes() {
        QFETCH(int, onglet);
        QFETCH(QString, nom);
        QFETCH(QString, borne);
        QFETCH(QString, libelle);
        QFETCH(QString, regle);
        QFETCH(QString, audela);
        QFETCH(QString, plage);
        frmRAZOA* w = chargeSilencieux(true);
        core.modeReglerTout = false;
        edite(w, [&](QDialog*) {
            clique(w, nomIndexe("TitreOnglet", onglet));
            core.texteMessage.clear();
            saisit(boite(w, nom), borne);
            QVERIFY2(core.texteMessage.isEmpty(), qPrintable(core.texteMessage));
            QCOMPARE(texte(w, nom), borne);
            QCOMPARE(texte(w, libelle), regle);
            saisit(boite(w, nom), audela);
            QVERIFY2(core.texteMessage.endsWith("is out of range.\r\nAccepted values: " + plage),
                     qPrintable(core.texteMessage));
            QCOMPARE(texte(w, nom), borne);
            QCOMPARE(texte(w, libelle), regle);
        });
        const std::map<QString, int16_t> valeurs{{"txt_y", R.RAZOA_y},    {"txtJo", R.RAZOA_Jo},
                                                 {"txtt1dés", R.PD3A_t1}, {"txtt2dés", R.PD3A_t2},
                                                 {"txtt3dés", R.PD3A_t3}, {"txtt4dés", R.PD3A_t4}};
        QCOMPARE(valeurs.at(nom), int16_t(borne.toInt()));
        QCOMPARE(R.PXLC_ir, 0.2 * R.RAZOA_Jo);
        QCOMPARE(R.RAZOA_PT2, int16_t(R.RAZOA_T2Reg / 50));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void remplissageTenu() {
        // Settings saved beyond what the device sets open held there: the
        // boxes, the set values and the settings the report reads agree.
        chargeSilencieux();
        R.PD3A_t1 = 1000;
        R.PD3A_t2 = 32767;
        R.PD3A_t4 = 7000;
        R.RAZOA_Jo = 12;
        R.RAZOA_y = 0;
        reglage_test::reglageConfirme(8);
        QStringList vus;
        edite([&](QDialog* d) {
            for (const char* nom : {"txtt1dés", "txtt1reg", "txtt2dés", "txtT2Reg", "txtt4dés", "txtT4Reg", "txtJo",
                                    "txt_io", "txt_y"})
                vus << texte(d, nom);
        });
        QCOMPARE(vus, (QStringList{"80", "80", "750", "750", "6000", "6000", "8", "1,6", "1"}));
        QCOMPARE(R.PD3A_t2, int16_t(750));
        QCOMPARE(R.RAZOA_PT2, int16_t(15));
        QCOMPARE(R.RAZOA_Jo, int16_t(8));
        QCOMPARE(R.PXLC_ir, 0.2 * 8);
        QCOMPARE(R.RAZOA_y, int16_t(1));
    }

    void miseEnRouteSaisie() {
        frmRAZOA* w = chargeSilencieux();
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(2)");
            // Zf refused outside 25/10.5..400/4.5 at 1 A, named on the
            // box's two decimals; nothing stored.
            const double zf = R.RAZOA_Zf_bt;
            core.texteMessage.clear();
            saisit(boite(w, "txtZf_bt"), "2");
            QVERIFY2(core.texteMessage.contains("is out of range.") && core.texteMessage.contains("to 88,88"),
                     qPrintable(core.texteMessage));
            QCOMPARE(R.RAZOA_Zf_bt, zf);
            saisit(boite(w, "txtZf_bt"), "0");
            QCOMPARE(R.RAZOA_Zf_bt, zf);
            QCOMPARE(core.numeroErreur, int16_t(0));
            // Zf 10: A 5, B 2.5 raised by A = 10 to 5; Zr stays, D and the
            // set Zr follow, as the pick-up step derives them.
            const QString zr = texte(w, "txtZr_bt");
            saisit(boite(w, "txtZf_bt"), "10");
            QCOMPARE(texte(w, "txtAA"), QString("10"));
            QCOMPARE(texte(w, "txtBB"), QString("5,00"));
            QCOMPARE(texte(w, "txtZfreg_BT"), QString("10,00"));
            QCOMPARE(texte(w, "txtZf_HT"), QString("20,00"));
            QCOMPARE(texte(w, "txtZr_bt"), zr);
            const QStringList derives = {"txtDD", "txtZrreg_BT", "txtZrreg_HT", "txtZr_HT", "txtZfreg_HT"};
            QStringList vus;
            for (const QString& l : derives) vus << texte(w, l);
            QCOMPARE(R.RAZOA_DD, R.RAZOA_Zr_bt / 10);
            w->calculeMiseEnRoute();
            for (int i = 0; i < derives.size(); ++i) QCOMPARE(vus[i], texte(w, derives[i]));
            // Zr: taken within its own range; while D lies outside Dmini..1
            // the tie's note shows, and D and the set Zr read "####".
            saisit(boite(w, "txtdmini"), "0,5");
            saisit(boite(w, "txtZf_bt"), "10");
            for (const char* hors : {"3", "12"}) {
                core.texteMessage.clear();
                saisit(boite(w, "txtZr_bt"), hors);
                QVERIFY2(core.texteMessage.isEmpty(), qPrintable(core.texteMessage));
                QCOMPARE(texte(w, "txtZr_bt"), QString(hors) + ",00");
                QVERIFY(!controle(w, "lblLienD")->isHidden());
                QCOMPARE((QStringList{texte(w, "txtDD"), texte(w, "txtZrreg_BT"), texte(w, "txtZrreg_HT")}),
                         (QStringList{"####", "####", "####"}));
                QCOMPARE(texte(w, "txtZfreg_BT"), QString("10,00"));
            }
            saisit(boite(w, "txtZr_bt"), "5");
            QVERIFY(controle(w, "lblLienD")->isHidden());
            QCOMPARE(R.RAZOA_DD, 0.5);
            saisit(boite(w, "txtZr_bt"), "10");
            QCOMPARE(texte(w, "txtDD"), QString("1,00"));
            QCOMPARE(texte(w, "txtZrreg_BT"), QString("10,00"));
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void dminiTraverseGardeLesPortees() {
        // Passing through the Dmini box, or leaving it again after a refused
        // entry, keeps the Zf and Zr typed before; a Dmini typed re-proposes.
        frmRAZOA* w = chargeSilencieux();
        double zfTraverse = 0, zfApresRefus = 0, zrApresRefus = 0;
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(2)");
            saisit(boite(w, "txtZf_bt"), "10");
            saisit(boite(w, "txtZr_bt"), "3");
            saisit(boite(w, "txtdmini"), texte(w, "txtdmini"));
            zfTraverse = R.RAZOA_Zf_bt;
            core.texteMessage.clear();
            saisit(boite(w, "txtdmini"), "5");
            QVERIFY(core.texteMessage.contains("from 0,2 to 1"));
            quitte(boite(w, "txtdmini"));
            zfApresRefus = R.RAZOA_Zf_bt;
            zrApresRefus = R.RAZOA_Zr_bt;
            QCOMPARE(texte(w, "txtZf_bt"), QString("10,00"));
        });
        QCOMPARE(zfTraverse, 10.0);
        QCOMPARE(zfApresRefus, 10.0);
        QCOMPARE(zrApresRefus, 3.0);
        QCOMPARE(R.RAZOA_Zf_bt, 10.0);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void dmini_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("pris");
        QTest::newRow("0.5: 11 candidates") << false << "0,5" << true;
        QTest::newRow("1: one candidate") << false << "1" << true;
        QTest::newRow("0.1: 19 candidates") << false << "0,1" << false;
        QTest::newRow("above 1: no candidate") << false << "1,5" << false;
        QTest::newRow("proposal mode, 0.5") << true << "0,5" << true;
    }
    void dmini() {
        // In the proposal mode a Dmini typed proposes Zf and Zr again;
        // outside it it only bounds the D a Zr typed gives, and the reaches
        // the user set stay.
        QFETCH(bool, proposition);
        QFETCH(QString, tape);
        QFETCH(bool, pris);
        frmRAZOA* w = chargeSilencieux(proposition);
        double dd = 0, zf = 0;
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(2)");
            // Reaches the user set (outside the proposal mode), D = 1.
            if (!proposition) {
                saisit(boite(w, "txtZf_bt"), "40");
                saisit(boite(w, "txtZr_bt"), "40");
            }
            dd = R.RAZOA_DD;
            core.texteMessage.clear();
            saisit(boite(w, "txtdmini"), tape);
            zf = R.RAZOA_Zf_bt;
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
        if (pris) {
            const double d = tape.replace(',', '.').toDouble();
            QVERIFY(std::fabs(R.RAZOA_dmini - d) < 1e-6);
            if (proposition) {
                // Zr is the hundredth at or above Dmini × Zf.
                QVERIFY(R.RAZOA_DD >= d - 1e-9 && R.RAZOA_DD < d + 0.01 / R.RAZOA_Zf_bt);
            } else {
                QCOMPARE(zf, 40.0);
                QCOMPARE(R.RAZOA_DD, dd);
            }
        } else {
            QVERIFY2(core.texteMessage.contains("from 0,2 to 1"), qPrintable(core.texteMessage));
            QCOMPARE(zf, 40.0);
        }
    }

    void temporisations() {
        // A three-ended line shows the RGZA30 frame.
        reseau.typeLigne = 3;
        frmRAZOA* w = chargeSilencieux();
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(4)");
            saisit(boite(w, "txtt1dés"), "55");
            QCOMPARE(texte(w, "txtt1reg"), QString("60"));
            QCOMPARE((QStringList{texte(w, "str26"), texte(w, "str27"), texte(w, "str28")}),
                     (QStringList{"off", "off", "on"}));
            // The labels follow the typing.
            tape(boite(w, "txtt1dés"), "45");
            QCOMPARE(texte(w, "txtt1reg"), QString("50"));
            tape(boite(w, "txtt1dés"), "-");
            QCOMPARE(texte(w, "txtt1reg"), QString("50"));
            quitte(boite(w, "txtt1dés"));
            QCOMPARE(texte(w, "txtt1dés"), QString("45"));
            // Beyond 16 bits: refused naming the range, like any value
            // beyond the largest set value.
            core.texteMessage.clear();
            const QString t2 = texte(w, "txtt2dés");
            saisit(boite(w, "txtt2dés"), "70000");
            QVERIFY(core.texteMessage.endsWith("Accepted values: from 0 to 750."));
            QCOMPARE(texte(w, "txtt2dés"), t2);
            saisit(boite(w, "txtt2dés"), "749");
            QCOMPARE(texte(w, "txtT2Reg"), QString("750"));
            QCOMPARE(texte(w, "txtPT2"), QString("15"));
            saisit(boite(w, "txtt3dés"), "100");
            QCOMPARE(texte(w, "txtT3Reg"), QString("200"));
            // A set value beyond 16 bits: refused.
            saisit(boite(w, "txtt4dés"), "-32768");
            QCOMPARE(texte(w, "txtt4dés"), QString());
            // RGZA30 copies the set T3 at the click.
            clique(w, "chkrgzb");
            QCOMPARE(texte(w, "txtTReg"), QString("200"));
        });
        QCOMPARE(R.PD3A_t1, int16_t(45));
        QCOMPARE(R.RAZOA_t1reg, int16_t(50));
        QCOMPARE(R.RAZOA_T2Reg, int16_t(750));
        QCOMPARE(R.RAZOA_PT2, int16_t(15));
        QCOMPARE(R.RAZOA_TReg, int16_t(200));
        QCOMPARE(R.PD3A_t4, int16_t(0));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // A timer box takes what the device sets as typed: a timer its step would
    // set to 0 ms (no delay) from a value above 0 is refused naming the
    // range; 0 itself (no delay) is taken.
    void temporisationsRefusees_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("message");
        QTest::newRow("T1 4: 0 ms") << "txtt1dés" << "4"
                                    << "First step timer: \"4\" lies between 0 and 40 ms, where the device sets no first "
                                       "step timer: type 0 for no delay, or from 35 ms for 40 ms.\r\nAccepted values: "
                                       "from 0 to 80.";
        QTest::newRow("T1 20") << "txtt1dés" << "20" << "First step timer: \"20\" lies between 0 and 40 ms";
        QTest::newRow("T2 24: position 0")
            << "txtt2dés" << "24"
            << "Second step timer: \"24\" would be set at 0 by the device's step of 50 ms: type 0, or at least 25 ms."
               "\r\nAccepted values: from 0 to 750.";
        QTest::newRow("T3 99") << "txtt3dés" << "99"
                               << "Third step timer: \"99\" would be set at 0 by the device's step of 200 ms: type 0, "
                                  "or at least 100 ms.";
    }
    void temporisationsRefusees() {
        QFETCH(QString, nom);
        QFETCH(QString, tape);
        QFETCH(QString, message);
        frmRAZOA* w = chargeSilencieux();
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(4)");
            saisit(boite(w, nom), "500");
            saisit(boite(w, "txtt1dés"), "60");
            const EtatReglages avant = R;
            const QString texteAvant = texte(w, nom);
            core.texteMessage.clear();
            saisit(boite(w, nom), tape);
            QVERIFY2(core.texteMessage.startsWith(message), qPrintable(core.texteMessage));
            QCOMPARE(texte(w, nom), texteAvant);
            QCOMPARE((QList<int>{R.PD3A_t1, R.PD3A_t2, R.PD3A_t3, R.PD3A_t4, R.RAZOA_t1reg, R.RAZOA_T2Reg}),
                     (QList<int>{avant.PD3A_t1, avant.PD3A_t2, avant.PD3A_t3, avant.PD3A_t4, avant.RAZOA_t1reg,
                                 avant.RAZOA_T2Reg}));
            // 0 is no delay, and taken.
            core.texteMessage.clear();
            saisit(boite(w, nom), "0");
            QCOMPARE(core.texteMessage, QString());
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // 0 is no delay on the device, set only when typed: an emptied timer box
    // is refused naming its range and keeps its value.
    void temporisationsVidees_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("indice");
        QTest::newRow("T1") << "txtt1dés" << "60" << 0;
        QTest::newRow("T2") << "txtt2dés" << "500" << 1;
        QTest::newRow("T4") << "txtt4dés" << "2400" << 3;
    }
    void temporisationsVidees() {
        QFETCH(QString, nom);
        QFETCH(QString, avant);
        QFETCH(int, indice);
        frmRAZOA* w = chargeSilencieux();
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(4)");
            saisit(boite(w, nom), avant);
            const QString montre = texte(w, nom);
            const int regle = (QList<int>{R.PD3A_t1, R.PD3A_t2, R.PD3A_t3, R.PD3A_t4}).at(indice);
            QVERIFY(regle != 0);
            core.texteMessage.clear();
            saisit(boite(w, nom), "");
            QVERIFY2(core.texteMessage.contains("an empty box, read as 0, is refused: type the value, 0 for no delay."),
                     qPrintable(core.texteMessage));
            QVERIFY2(core.texteMessage.contains("Accepted values: from 0 to "), qPrintable(core.texteMessage));
            QCOMPARE(texte(w, nom), montre);
            QCOMPARE((QList<int>{R.PD3A_t1, R.PD3A_t2, R.PD3A_t3, R.PD3A_t4}).at(indice), regle);
        });
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // The set timers are the calculation's, from the desired timers (what is
    // saved): a setting holding its desired timers alone gets its set ones,
    // and the paper prints them, once its window has computed it, even when
    // the boxes already showed those values.
    void temporisationsDuCalcul() {
        frmRAZOA* w = chargeSilencieux();
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(4)");
            saisit(boite(w, "txtt1dés"), "55");
            saisit(boite(w, "txtt2dés"), "320");
            saisit(boite(w, "txtt3dés"), "900");
            saisit(boite(w, "txtt4dés"), "2500");
        });
        R.RAZOA_t1reg = R.RAZOA_T2Reg = R.RAZOA_T3Reg = R.RAZOA_T4Reg = 0;
        R.RAZOA_PT2 = R.RAZOA_PT3 = R.RAZOA_PT4 = 0;
        edite(w, [](QDialog*) {});
        QCOMPARE((QList<int>{R.RAZOA_t1reg, R.RAZOA_T2Reg, R.RAZOA_PT2, R.RAZOA_T3Reg, R.RAZOA_PT3, R.RAZOA_T4Reg,
                             R.RAZOA_PT4}),
                 (QList<int>{60, 300, 6, 1000, 5, 2400, 6}));
        QCOMPARE((QStringList{texte(w, "txtt1reg"), texte(w, "str28"), texte(w, "txtT3Reg"), texte(w, "txtPT4")}),
                 (QStringList{"60", "on", "1000", "6"}));
    }

    // Typed zones the device sets away from what was typed are told under the
    // pages with what holds them; a third zone set short of the second is a
    // tie, told at OK.
    void zonesEloigneesDeLaSaisie() {
        // The 225 kV proposal: X1 8, X2 15, X3 25, R1 8 ΩS; a = 93, p1 = 38,
        // the first zone 7,83 ΩS (15,66 ΩP), the second 15,66 ΩS.
        frmRAZOA* w = chargeSilencieux(true);
        core.modeReglerTout = false;
        QCOMPARE(R.RAZOA_a, int16_t(93));
        auto ecarts = [](QDialog* d) { return controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText(); };
        edite(w, [&](QDialog* d) {
            saisit(boite(w, "txtx3_bt"), "0,13");
            // Set under the second zone: the tie shows beside the boxes, the
            // gaps under the pages are those of the values typed, and OK
            // tells the tie.
            QVERIFY(!controle(d, "lblLienZones")->isHidden());
            QVERIFY2(ecarts(d).contains("Third zone reactance (X3): desired 0,26 ΩP"), qPrintable(ecarts(d)));
            core.texteMessage.clear();
            clique(d, "Command1");
            QVERIFY(d->isVisible());
            QVERIFY2(core.texteMessage.contains("Third zone reactance = 0,13 and Second zone reactance = 15,00 do not "
                                                "agree: X2 ≤ X3"),
                     qPrintable(core.texteMessage));
            // The second zone asked as short: both set with the first zone,
            // the second also short of the line's far end.
            saisit(boite(w, "txtX2_bt"), "0,13");
            QVERIFY(controle(d, "lblLienZones")->isHidden());
            QVERIFY2(ecarts(d).contains("Third zone reactance (X3): desired 0,26 ΩP, set 15,66 ΩP; limited by the "
                                        "first zone, 3.2 × a / (p1 × In) = 7,83 ΩS at In = 1 A: zone 3 shares its "
                                        "a = 93 and its p is at most p1 = 38. Raise X3 to 7,83 ΩS."),
                     qPrintable(ecarts(d)));
            QVERIFY2(ecarts(d).contains("Second zone reactance (X2): desired 0,26 ΩP, set 15,66 ΩP; limited by the "
                                        "first zone, 3.2 × a / (p1 × In) = 7,83 ΩS at In = 1 A: zone 2 shares its "
                                        "a = 93 and its p is at most p1 = 38, short of the line's far end, "
                                        "XL = 19,32 ΩP."),
                     qPrintable(ecarts(d)));
            saisit(boite(w, "txtr1_bt"), "0,13");
            QVERIFY2(ecarts(d).contains("First zone resistance (R1): desired 0,26 ΩP, set 0,84 ΩP; limited by the "
                                        "smallest b of the relay, 5: 5 / a × X1 = 0,42 ΩS with a = 93."),
                     qPrintable(ecarts(d)));
        });
        QVERIFY(!w->isVisible());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QStringList reglages;
        for (const Ecart& e : diag.ecarts)
            if (e.reglage.contains("zone")) reglages << e.reglage;
        QCOMPARE(reglages, (QStringList{"Second zone reactance (X2)", "Third zone reactance (X3)",
                                        "First zone resistance (R1)"}));
    }

    // A setting never made opens on the proposal in the Modify mode too: its
    // boxes hold values its OK takes, and OK sets those zones.
    void jamaisFaitEnModification() {
        QCOMPARE(R.RAZOA_a, int16_t(0));
        core.modeReglerTout = false;
        QStringList hors;
        edite([&](QDialog* d) {
            for (BoiteTexte* b : d->findChildren<BoiteTexte*>()) {
                // A timer not set shows no value.
                if (b->text().isEmpty()) continue;
                double bas = 0, haut = 0;
                const double v = versNombre(b->text());
                if (plageDe(b, bas, haut) && (v < bas || v > haut)) hors << b->objectName() + " " + b->text();
            }
        });
        QVERIFY2(hors.isEmpty(), qPrintable(hors.join(", ")));
        QVERIFY(!core.modeReglerTout);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(R.PD3A_X1_bt, 8.0);
        QCOMPARE((QList<int>{R.RAZOA_a, R.RAZOA_P1}), (QList<int>{93, 38}));
        QVERIFY(R.RAZOA_Zf_bt > 0 && R.RAZOA_z2_bt >= 8);
    }

    void terreEtSignalisation() {
        frmRAZOA* w = chargeSilencieux();
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(3)");
            saisit(boite(w, "txt_y"), "15");
            QCOMPARE(texte(w, "txt_y"), QString("15"));
            QCOMPARE(texte(w, "txt_koprot"), QString("1,5"));
            saisit(boite(w, "txtJo"), "8");
            QCOMPARE(texte(w, "txtJo"), QString("8"));
            QCOMPARE(texte(w, "txt_io"), QString("1,6"));
            clique(w, "chkver");
            QVERIFY(!controle(w, "Frame3D14")->isHidden());
            clique(w, "chkTéléaction");
            QVERIFY(controle(w, "Frame2")->isHidden());
            QVERIFY(controle(w, "Frame3D14")->isHidden());
        });
        QCOMPARE(R.RAZOA_y, int16_t(15));
        QCOMPARE(R.RAZOA_Jo, int16_t(8));
        QCOMPARE(R.PXLC_ir, 0.2 * 8);
        QVERIFY(R.PD3A_Verrouillage && !R.PD3A_Acceleration && !R.SA511_Teleaction);
        QVERIFY(!core.modeReglerTout);
    }

    void remplissageDepuisLesReglages() {
        // A setting put back into the variables (the superposition) is shown
        // as it is and kept: the boxes follow it, their handlers do not run.
        frmRAZOA* w = chargeSilencieux();
        R.PD3A_Pompage = false;
        R.RAZOA_mrc = false;
        R.RAZOA_mrl = true;
        R.PD3A_teta = 75;
        R.SA511_Teleaction = true;
        R.PD3A_Acceleration = false;
        R.PD3A_Verrouillage = true;
        R.RAZOA_Zf_bt = 20;
        R.RAZOA_Zr_bt = 5;
        // The slot put back is made the confirmed setting, as the
        // superposition's edit buttons do.
        reglage_test::reglageConfirme(8);
        // A line at 80°: the lens at 75° has its reaches.
        reseau.argLigne = degVersRad(80);
        edite(w, [&](QDialog*) {
            QVERIFY(!coche(w, "chkPompage"));
            QVERIFY(coche(w, "chkmrl") && coche(w, "chktet(75)") && coche(w, "chkver"));
        });
        QVERIFY(!core.modeReglerTout);
        QVERIFY(!R.PD3A_Pompage);
        QVERIFY(R.RAZOA_mrl && !R.RAZOA_mrc);
        QCOMPARE(R.PD3A_teta, 75.0f);
        QVERIFY(R.PD3A_Verrouillage && !R.PD3A_Acceleration && R.SA511_Teleaction);
        QCOMPARE(R.RAZOA_Zf_bt, 20.0);
        QCOMPARE(R.RAZOA_DD, 0.25);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void premiereOuvertureHorsProposition() {
        // A window first loaded before any RAZOA setting exists (a new
        // selection, outside the proposal mode) keeps its designed state, and
        // the proposal that follows uses it.
        core.modeReglerTout = false;
        chargeFenetreReglage(8);
        frmRAZOA* w = charge<frmRAZOA>();
        QVERIFY(coche(w, "chkPompage") && coche(w, "chktet(60)") && coche(w, "chkmrc"));
        core.modeReglerTout = true;
        edite(w, [](QDialog*) {});
        QVERIFY(R.PD3A_Pompage);
        QCOMPARE(R.PD3A_teta, 60.0f);
        QVERIFY(R.RAZOA_mrc);
    }

    void clicsDOptionGardentLeMode() {
        // Outside the proposal mode an angle or shape click sets what it
        // names: the mode stays the engineer's, the typed Zf stays.
        frmRAZOA* w = chargeSilencieux();
        edite(w, [&](QDialog*) {
            clique(w, "TitreOnglet(2)");
            saisit(boite(w, "txtZf_bt"), "40");
            clique(w, "chktet(75)");
            QVERIFY(!core.modeReglerTout);
            QCOMPARE(R.PD3A_teta, 75.0f);
            QCOMPARE(R.RAZOA_Zf_bt, 40.0);
            clique(w, "chkmrl");
            QVERIFY(R.RAZOA_mrl && !R.RAZOA_mrc);
            QCOMPARE(R.RAZOA_Zf_bt, 40.0);
        });
        QVERIFY(R.RAZOA_mrl);
        QCOMPARE(R.RAZOA_Zf_bt, 40.0);
    }

    void okRecadreEtLettres() {
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        frmRAZOA* w = chargeSilencieux(true);
        int16_t apresLettre = -1;
        double zf = 0, zr = 0;
        edite(w, [&](QDialog* d) {
            QTest::keyClick(d, 'T');
            apresLettre = w->ongletCourant;
            zf = R.RAZOA_Zf_HT;
            zr = R.RAZOA_Zr_HT;
        });
        trace.imageTrace = nullptr;
        QCOMPARE(apresLettre, int16_t(2));
        // OK validated the page to the right of the one in front.
        QCOMPARE(w->ongletCourant, int16_t(3));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(core.donneesModifiees);
        const double a = 1.2 * zf, b = 1.2 * zr, c = (a + b) / 2;
        QVERIFY(a < 1000);
        // The rule's view, kept inside the view widened to the figure when a
        // figure runs past it.
        double g = 0, h = 0, d = 0, bas = 0;
        const double gauche = surface.scaleLeft(), haut = surface.scaleTop();
        const double droite = gauche + surface.scaleWidth(), fond = haut + surface.scaleHeight();
        if (etendueCaracteristique(g, h, d, bas) && (g < -b || d > a || h > c || bas < -c)) {
            QVERIFY(gauche <= -b && droite >= a && haut >= c && fond <= -c);
            QVERIFY(g >= gauche && d <= droite && h <= haut && bas >= fond);
        } else {
            QCOMPARE(surface.scaleLeft(), float(-b));
            QCOMPARE(surface.scaleTop(), float(c));
            QCOMPARE(surface.scaleWidth(), float(a + b));
        }
    }

    // OK in the proposal mode sets the view from Zf and Zr, C taken before
    // the caps of 1000.
    void recadrage_data() {
        QTest::addColumn<double>("zf");
        QTest::addColumn<QList<double>>("vue");  // left, top, width
        QTest::newRow("Zf 500, Zr 100") << 500.0 << QList<double>{-120, 360, 720};
        QTest::newRow("Zf 900: the caps") << 900.0 << QList<double>{-120, 600, 1120};
    }
    void recadrage() {
        QFETCH(double, zf);
        QFETCH(QList<double>, vue);
        // A network whose ratio the main window's network calculation keeps,
        // so that the redraw draws the setting computed.
        ligneDuNiveau(8, 225, 45, 1200, 1);
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        frmRAZOA* w = chargeSilencieux(true);
        ScriptModal::ajoute([zf](QDialog* d) {
            clique(d, "TitreOnglet(4)");
            R.RAZOA_Zf_HT = zf;
            R.RAZOA_Zr_HT = 100;
            // OK on the last page runs no step.
            clique(d, "Command1");
        });
        montreModal(w);
        trace.imageTrace = nullptr;
        QCOMPARE(w->ongletCourant, int16_t(5));
        QCOMPARE(surface.scaleLeft(), float(vue[0]));
        QCOMPARE(surface.scaleTop(), float(vue[1]));
        QCOMPARE(surface.scaleWidth(), float(vue[2]));
    }

    // OK validates the page to the right of the one in front: on the zones
    // page, the out-of-step step and the chain after it, not the zones; on
    // the timers page, no step.
    void okValideLaPageDeDroite_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<bool>("chaine");
        QTest::newRow("zones") << 0 << true;
        QTest::newRow("timers") << 4 << false;
    }
    void okValideLaPageDeDroite() {
        QFETCH(int, onglet);
        QFETCH(bool, chaine);
        frmRAZOA* w = chargeSilencieux(true);
        const double x1 = R.PD3A_X1_bt;
        QCOMPARE(R.RAZOA_y, int16_t(7));
        edite(w, [&](QDialog* d) {
            clique(d, nomIndexe("TitreOnglet", onglet));
            // What the zones and the earth factor would propose now.
            reseau.xPrim1 = 30;
            reseau.koLigne = 1.23;
        });
        QCOMPARE(w->ongletCourant, int16_t(onglet + 1));
        QCOMPARE(R.PD3A_X1_bt, x1);
        QCOMPARE(R.RAZOA_y, int16_t(chaine ? 12 : 7));
    }

    void liaisonCentrale() {
        // A plant link in the proposal mode is not studied: the warning is
        // shown, the relay is computed with the settings held, and the next
        // opening lets the user set it.
        reseau.typeLiaison = 1;
        core.modeReglerTout = true;
        core.signaleErreurs = true;
        core.vuesCalculees = true;  // as the start-up leaves it: no load case recalculated
        selection.typeProtection = 8;
        chargeProtection(true);
        QCOMPARE(core.texteMessage,
                 QString("Attention, the case of the plant - substation links is not studied for the RAZOA."));
        QVERIFY(!ScriptModal::fenetresMontrees().contains("VORTELINE : Attention !"));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglages.calcul.calcule());
        QVERIFY(!core.modeReglerTout);
        // The warning of the opening's switch to tab 0, once, then the window.
        QStringList avant;
        std::function<void()> suivant;
        suivant = [&] {
            ScriptModal::ajoute([&](QDialog* d) {
                if (d->objectName() == "frmMessage") {
                    avant << core.texteMessage;
                    suivant();
                    return;
                }
                // Nothing was proposed on the plant link: the pick-up is set
                // too, or its tie (Dmini × Zf ≤ Zr ≤ Zf) keeps OK from closing
                // the window.
                saisit(boite(d, "txtX1_bt"), "6");
                clique(d, "TitreOnglet(2)");
                saisit(boite(d, "txtZf_bt"), "20");
                saisit(boite(d, "txtZr_bt"), "10");
                clique(d, "Command1");
            });
        };
        suivant();
        chargeProtection(false);
        ScriptModal::vide();
        QCOMPARE(avant, QStringList{"Attention, the case of the plant - substation links is not studied for the RAZOA."});
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglages.calcul.calcule());
        QCOMPARE(R.PD3A_X1_bt, 6.0);
    }

    // The road of "set" in the proposal mode: tab "pick up", an angle, a
    // shape, OK, on ordinary line angles; 74.99999999994° is the line typed
    // at 75° read back from its R1 and X1 texts. Every pick-up the proposal
    // offers computes; only the lens at 75° on a line below 75° has no reach
    // along the line, and its failure says what to choose instead.
    void miseEnRouteSurLaLigne_data() {
        QTest::addColumn<double>("phi");
        QTest::addColumn<int>("teta");
        QTest::addColumn<bool>("lentille");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<double>("km");  // 0: the common line; else a 225 kV line of that length, 2000/1 A
        // Lines whose reaches ask for more pick-up than the relay sets.
        for (double km : {50.0, 70.0, 85.0})
            for (int teta : {60, 75})
                for (bool lentille : {false, true})
                    QTest::addRow("%s %d° on 225 kV %g km, 2000/1", lentille ? "lens" : "circle", teta, km)
                        << 0.0 << teta << lentille << QString() << km;
        for (double phi : {70.0, 74.99999999994, 75.0, 76.0, 80.0, 85.0})
            for (int teta : {60, 75})
                for (bool lentille : {false, true}) {
                    const QString cause = lentille && teta == 75 && phi < 74
                                              ? "The reaches of the pick-up characteristic: the lens at 75° on this "
                                                "line at 70,0°: the line angle is below teta, so its three-phase "
                                                "reach does not meet the line's direction; choose 60° or the circle."
                                              : QString();
                    QTest::addRow("%s %d° on %s°", lentille ? "lens" : "circle", teta,
                                  QByteArray::number(phi, 'g', 14).constData())
                        << phi << teta << lentille << cause << 0.0;
                }
    }
    void miseEnRouteSurLaLigne() {
        QFETCH(double, phi);
        QFETCH(int, teta);
        QFETCH(bool, lentille);
        QFETCH(QString, cause);
        QFETCH(double, km);
        if (km > 0)
            ligneDuNiveau(8, 225, km, 2000, 1);
        else
            reseau.argLigne = degVersRad(phi);
        chargeSilencieux(true);
        QCOMPARE(core.numeroErreur, int16_t(0));
        edite([&](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            clique(d, teta == 60 ? "chktet(60)" : "chktet(75)");
            clique(d, lentille ? "chkmrl" : "chkmrc");
        });
        if (cause.isEmpty()) {
            QCOMPARE(core.numeroErreur, int16_t(0));
            QCOMPARE(R.PD3A_teta, float(teta));
            QCOMPARE(bool(R.RAZOA_mrl), lentille);
            QVERIFY(R.PXLC_porteeTriAval > 0 && R.PXLC_porteeMonoAval > 0);
            // The pick-up the proposal offers is one the relay sets.
            const double In = reseau.courantSecondaire;
            QVERIFY2(R.RAZOA_Zf_bt >= razoa::zfMini(In) && R.RAZOA_Zf_bt <= razoa::zfMaxi(In), qPrintable(QString::number(R.RAZOA_Zf_bt)));
            QVERIFY(std::fabs(R.RAZOA_Zfreg_BT - R.RAZOA_Zf_bt) <= 0.1 * R.RAZOA_Zf_bt);
        } else {
            // OK told the failure itself, and the setting is not computed.
            QCOMPARE(core.numeroErreur, int16_t(-1));
            QCOMPARE(core.texteMessage, "The reckon is impossible with the entered data.\r\n\r\n" + cause);
        }
    }

    // After the lens at 75° failed on a line at 70°, the next "set" opens
    // the window again with the failure told once; choosing 60° there lets
    // OK compute, and the setting counts as computed: no stale error is told
    // again.
    void soixanteApresEchec_data() {
        QTest::addColumn<bool>("proposition");
        QTest::newRow("proposal mode") << true;
        QTest::newRow("Modify") << false;
    }
    void soixanteApresEchec() {
        QFETCH(bool, proposition);
        reseau.argLigne = degVersRad(70);
        chargeSilencieux(true);
        core.signaleErreurs = true;
        core.modeReglerTout = proposition;
        const reglage_test::Reglage echec = reglage_test::regle([](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            clique(d, "chktet(75)");
            clique(d, "chkmrl");
        });
        QVERIFY(echec.ouverte);
        QCOMPARE(echec.messages.size(), 1);
        QVERIFY(!reglages.calcul.calcule());

        core.modeReglerTout = proposition;
        const reglage_test::Reglage reprise = reglage_test::regle([](QDialog* d) {
            clique(d, "TitreOnglet(2)");
            clique(d, "chktet(60)");
        });
        QVERIFY(reprise.ouverte);
        // Told once as the window opens (the opening computes 75° again), and
        // not after OK.
        QVERIFY2(reprise.messages.size() <= 1, qPrintable(reprise.messages.join(" | ")));
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglages.calcul.calcule());
        QCOMPARE(R.PD3A_teta, 60.0f);
        QVERIFY(R.PXLC_porteeTriAval > 0);
    }

    // The window opens, proposed and reopened, with values its boxes take:
    // each within the range the device sets, the desired zones aside (they
    // show what the guide asks, the device's end in the set column).
    void ouvertureDansLesPlages_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("liaison");
        for (int kv : {63, 90, 225, 400})
            for (double km : {10.0, 30.0, 60.0, 100.0})
                QTest::addRow("%d kV %g km", kv, km) << kv << km << 0;
        QTest::newRow("customer supply, 225 kV 30 km") << 225 << 30.0 << 3;
    }
    void ouvertureDansLesPlages() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, liaison);
        ligneDuNiveau(8, kv, km, 2000, kv < 225 ? 5 : 1);
        reseau.typeLiaison = int16_t(liaison);
        frmRAZOA* w = chargeSilencieux(true);
        QVERIFY(w);
        QCOMPARE(core.numeroErreur, int16_t(0));
        auto hors = [&](QDialog* d) {
            QStringList h;
            for (BoiteTexte* b : d->findChildren<BoiteTexte*>()) {
                const QString n = b->objectName();
                if (n == "txtX1_bt" || n == "txtX2_bt" || n == "txtx3_bt" || n == "txtr1_bt") continue;
                // A timer not set shows no value.
                if (b->text().isEmpty()) continue;
                double bas = 0, haut = 0;
                const double v = versNombre(b->text());
                if (!plageDe(b, bas, haut) || v < bas || v > haut)
                    h << QStringLiteral("%1 %2 (%3 to %4)").arg(n, b->text()).arg(bas).arg(haut);
            }
            return h;
        };
        QStringList propose, rouvert;
        edite(w, [&](QDialog* d) { propose = hors(d); });
        core.modeReglerTout = false;
        edite(w, [&](QDialog* d) { rouvert = hors(d); });
        QVERIFY2(propose.isEmpty(), qPrintable(propose.join(", ")));
        QVERIFY2(rouvert.isEmpty(), qPrintable(rouvert.join(", ")));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // Lines whose guide asks for more than the device sets: the proposal
    // sets the zones, the pick-up and the band at the device's end, and the
    // check tells each gap; the window shows them. A value typed within reach
    // ends its gap. Each gap compares what is set with the desired value its
    // box shows, or with what the load area or a check asks: the device's
    // ends, the checks the proposal cannot meet (50: the forward reach the
    // load area holds; 56: D at Dmini), and the transformers the load area's
    // pick-up and band reach (51, 52, 54, 55).
    void ecarts_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("liaison");
        QTest::addColumn<double>("transformateurs");  // scale of the ends' transformers
        QTest::addColumn<QStringList>("reglages");
        const QString x1 = "First zone reactance (X1)", x2 = "Second zone reactance (X2)",
                      x3 = "Third zone reactance (X3)", r1 = "First zone resistance (R1)",
                      z2 = "Width of the out of step internal characteristic (Z2)", zf = "Forward impedance Zf",
                      zf50 = "Reactance of the forward phase to phase reach (Zf)",
                      zr54 = "Reactance of the backward phase to earth reach (Zr)", zr56 = "Shortest backward reach (Zr)";
        // CTs 2000/5 A: 12.67 ΩS at most, 19.01 ΩP.
        QTest::newRow("63 kV 60 km, 5 A") << 63 << 60.0 << 0 << 1.0 << QStringList{x1, x2, x3, r1, z2, zf50};
        // The band the load area asks there reaches the close transformers.
        QTest::newRow("90 kV 60 km, 5 A") << 90 << 60.0 << 0 << 1.0 << QStringList{x2, x3, z2, zf50};
        // The band reaches both ends' transformers (52, 55), each check its gap.
        QTest::newRow("225 kV 30 km, 1 A") << 225 << 30.0 << 0 << 1.0 << QStringList{z2, z2, zr56};
        // The load area's pick-up and band reach the transformers (checks 51,
        // 54, 52, 55).
        QTest::newRow("customer supply, 225 kV 30 km") << 225 << 30.0 << 3 << 1.0 << QStringList{zf, zr54, z2, z2};
        QTest::newRow("customer supply, far transformers") << 225 << 30.0 << 3 << 100.0 << QStringList{zf, z2};
    }
    void ecarts() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, liaison);
        QFETCH(double, transformateurs);
        QFETCH(QStringList, reglages);
        ligneDuNiveau(8, kv, km, 2000, kv < 225 ? 5 : 1);
        reseau.typeLiaison = int16_t(liaison);
        reseau.xTransfoDistant = float(reseau.xTransfoDistant * transformateurs);
        reseau.xTransfoLocal = float(reseau.xTransfoLocal * transformateurs);
        reseau.xTransfoA = reseau.xTransfoB = reseau.xTransfoLocal;
        const double ri = reseau.rapportImpedance;
        frmRAZOA* w = chargeSilencieux(true);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QStringList vus, textes;
        for (const Ecart& e : diag.ecarts) {
            vus << e.reglage;
            textes << texteEcart(e);
        }
        QVERIFY2(vus == reglages, qPrintable(textes.join("\n")));
        // One desired value per setting: a gap's is its box's; where it
        // compares what the load area or a check asks (its demande), that
        // value stands apart from the one set.
        const std::map<QString, QString> boites{
            {"First zone reactance (X1)", "txtX1_bt"}, {"Second zone reactance (X2)", "txtX2_bt"},
            {"Third zone reactance (X3)", "txtx3_bt"}, {"First zone resistance (R1)", "txtr1_bt"},
            {"Forward impedance Zf", "txtZf_bt"},      {"Backward impedance Zr", "txtZr_bt"},
            {"Reactance of the forward phase to phase reach (Zf)", "txtZf_bt"},
            {"Reactance of the backward phase to earth reach (Zr)", "txtZr_bt"},
            {"Shortest backward reach (Zr)", "txtZr_bt"},
            {"Width of the out of step internal characteristic (Z2)", "txtz2_bt"}};
        for (const Ecart& e : diag.ecarts) {
            QCOMPARE(e.unite, QString("ΩP"));
            const double boite = versNombre(texte(w, boites.at(e.reglage))) * ri;
            if (e.demande.isEmpty())
                QVERIFY2(std::fabs(e.voulu - boite) < 1e-9 * ri, qPrintable(texteEcart(e)));
            else
                QVERIFY2(nombreEcart(e.voulu, 2) != nombreEcart(e.regle, 2), qPrintable(texteEcart(e)));
        }
        const auto texteDe = [&](const QString& reglage, const QString& demande) {
            for (const Ecart& e : diag.ecarts)
                if (e.reglage == reglage && e.demande == demande) return texteEcart(e);
            return QString();
        };
        if (reglages.contains("First zone reactance (X1)")) {
            QCOMPARE(textes[0], QString("First zone reactance (X1): desired 19,44 ΩP, set 19,01 ΩP; limited by the "
                                        "largest step of the relay, 3.2 × 99 / (5 × In) = 12,67 ΩS at In = 5 A. "
                                        "Choose current transformers of a lower ratio."));
            QVERIFY(textes[1].contains("short of the line's far end, XL = 24,30 ΩP"));
        }
        if (liaison == 3 && transformateurs > 1)
            QCOMPARE(textes[0], QString("Forward impedance Zf: the load area allows 818,18 ΩP, set 97,77 ΩP; limited "
                                        "by the largest reach of the relay, 5 × 80 / (4.5 × In) = 88,88 ΩS at In = "
                                        "1 A. Choose current transformers of a lower ratio."));
        if (liaison == 3 && transformateurs == 1)
            QCOMPARE(texteDe("Forward impedance Zf", "the transformer check allows"),
                     QString("Forward impedance Zf: the transformer check allows 44,51 ΩP, set 97,77 ΩP; limited by "
                             "the transformers of the remote substation, which its forward phase to earth reach must "
                             "not overcome: (0.8 × XTd + 0.9 × XL) / 1.15 = 51,25 ΩP of reactance. Lower Zf to 40,46 "
                             "ΩS or less, with Zr at 40,46 ΩS (D as set)."));
        // Check 56's number, 1.3 × X1d − 1.06 × XL, against the shortest
        // backward reach.
        const QString zr56 = "Shortest backward reach (Zr)";
        if (reglages.contains(zr56) && liaison == 0)
            QCOMPARE(texteDe(zr56, "the remote first zone check asks"),
                     QString("Shortest backward reach (Zr): the remote first zone check asks 7,92 ΩP, set 5,66 ΩP; "
                             "limited by D = Dmini = 0,2, which gives the pick-up its widest reach clear of the load. "
                             "Raise Zr to 7,01 ΩS or more."));
        // The window shows them; a first zone or a pick-up typed within reach
        // ends its gap at once.
        auto reglagesVus = [] {
            QStringList r;
            for (const Ecart& e : diag.ecarts) r << e.reglage;
            return r;
        };
        edite(w, [&](QDialog* d) {
            // The proposal was never confirmed: the window says so after the gaps.
            QCOMPARE(controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText(),
                     QStringList(textes + QStringList{"This relay has no setting on this line yet: the proposal is "
                                                      "shown."})
                         .join("\n"));
            if (reglages.contains("First zone reactance (X1)")) {
                // X1 9 with R1 12,96 holds a at 68, whose widest reach is 8,70:
                // told so; with R1 9 too, a = 99 reaches it.
                saisit(boite(w, "txtX1_bt"), "9");
                QVERIFY(controle<QPlainTextEdit>(d, "txtEcarts")
                            ->toPlainText()
                            .contains("First zone reactance (X1): desired 13,50 ΩP, set 13,05 ΩP; limited by the "
                                      "largest reach a = 68 leaves"));
                saisit(boite(w, "txtr1_bt"), "9");
                QVERIFY(!reglagesVus().contains("First zone reactance (X1)"));
            }
            if (liaison == 3 && transformateurs > 1) {
                clique(d, "TitreOnglet(2)");
                // D = 1 on a customer supply: Zr with it.
                saisit(boite(w, "txtZf_bt"), "50");
                saisit(boite(w, "txtZr_bt"), "50");
                QVERIFY(!reglagesVus().contains("Forward impedance Zf"));
                QVERIFY(!controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText().contains("Forward impedance Zf"));
            }
        });
        QVERIFY(!reglagesVus().contains("First zone reactance (X1)"));
        if (liaison == 3 && transformateurs > 1) QVERIFY(!reglagesVus().contains("Forward impedance Zf"));
    }

    void zonesAuBout() {
        // A first zone the device cannot reach: the proposal sets the three
        // zones at the device's end (a = 99, p = 5: 63.36 ΩS at 1 A) and
        // computes; the desired boxes show what the guide asks.
        reseau.xPrim1 = 2 * 70;
        reseau.xPrim2 = 2 * 75;
        reseau.xPrim3 = 2 * 80;
        core.modeReglerTout = true;
        core.signaleErreurs = true;
        core.vuesCalculees = true;  // as the start-up leaves it: no load case recalculated
        selection.typeProtection = 8;
        QStringList textes;
        for (int i = 0; i < 4; ++i)
            ScriptModal::ajoute([&](QDialog* d) {
                if (d->objectName() == "frmMessage") textes << core.texteMessage;
            });
        chargeProtection(true);
        QVERIFY2(textes.isEmpty(), qPrintable(textes.join(" | ")));
        QVERIFY(reglages.calcul.calcule());
        frmRAZOA* w = charge<frmRAZOA>();
        QCOMPARE(texte(w, "txtX1_bt"), QString("70,00"));
        QCOMPARE((QStringList{texte(w, "txta"), texte(w, "txtP1"), texte(w, "txtP2"), texte(w, "txtp3")}),
                 (QStringList{"99", "5", "5", "5"}));
        QCOMPARE(texte(w, "txtX3reg_BT"), QString("63,36"));
        QCOMPARE(R.PD3A_X1reg_BT, 63.36);
    }
};

QTEST_MAIN(TestFrmRAZOA)
#include "tst_frmRAZOA.moc"
