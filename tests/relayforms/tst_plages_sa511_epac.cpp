// The SA 511 and EPAC windows take what the device sets and nothing else:
// each opens (a new setting's proposal, a reopening, a setting never made
// opened to modify) with values its own boxes accept on the ordinary lines;
// a value below the device's smallest step, an emptied box included, or one
// its step would set at 0, is refused naming the box and the range; a box
// that holds no setting shows what it took; zones typed out of their order
// are told at OK and keep the window.
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmEpac.h"
#include "relayforms/frmSA511.h"
#include "relaycalc/reglages.h"

#include <QAbstractButton>
#include <QTest>
#include <cmath>
#include <functional>

namespace {
EtatReglages& R = reglages;

// The boxes of the window whose value lies outside their range.
QStringList horsPlage(QWidget* d) {
    QStringList hors;
    for (QLineEdit* b : d->findChildren<QLineEdit*>()) {
        double bas = 0, haut = 0;
        if (!plageDe(b, bas, haut)) continue;
        const double v = litNombre(b);
        if (!(v >= bas && v <= haut))
            hors << QStringLiteral("%1 \"%2\" (%3 to %4)").arg(b->objectName(), b->text()).arg(bas).arg(haut);
    }
    return hors;
}

// Shows the window, notes the boxes out of their range, presses OK; the
// texts of the windows shown meanwhile (a refusal, a failure) are kept.
QStringList ouvreEtConfirme(int modele, QStringList* messages) {
    QStringList hors;
    ScriptModal::ajoute([&](QDialog* d) {
        hors = horsPlage(d);
        for (int i = 0; i < 3; ++i)
            ScriptModal::ajoute([messages](QDialog* m) {
                // The redraw's load-transfer factors, as the network has them.
                if (auto* b = controle<QAbstractButton>(m, "Command2"); b && m->objectName() == "frmReportCharge")
                    return b->click();
                *messages << m->objectName() + ": " + core.texteMessage;
                if (auto* b = controle<QAbstractButton>(m, "lblMessage")) b->click();
            });
        reglage_test::clique(d, "Command1");
    });
    montreFenetreReglage(modele);
    ScriptModal::vide();
    return hors;
}
}  // namespace

class TestPlagesSA511Epac : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        dechargeFenetresReglage();
    }
    void cleanup() { dechargeFenetresReglage(); }

    // The sixteen ordinary lines, current transformers 2000/5 at 63 and
    // 90 kV and 2000/1 at 225 and 400 kV.
    void ouverture_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        for (int modele : {1, 2})
            for (int kv : {63, 90, 225, 400})
                for (double km : {10.0, 30.0, 60.0, 100.0})
                    QTest::addRow("%s %d kV %g km", modele == 1 ? "SA 511" : "EPAC", kv, km) << modele << kv << km;
    }
    void ouverture() {
        QFETCH(int, modele);
        QFETCH(int, kv);
        QFETCH(double, km);
        ligneDuNiveau(modele, kv, km, 2000, kv < 225 ? 5.0f : 1.0f);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        QCOMPARE(core.numeroErreur, int16_t(0));
        // The proposal, then the setting reopened as it was confirmed.
        for (bool proposition : {true, false}) {
            core.modeReglerTout = proposition;
            QStringList messages;
            const QStringList hors = ouvreEtConfirme(modele, &messages);
            QVERIFY2(hors.isEmpty(), qPrintable(hors.join("; ")));
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join("\n")));
            QCOMPARE(core.numeroErreur, int16_t(0));
        }
    }

    // A setting never made (every value 0), opened to modify: it opens on
    // the proposal, every box within its range, and its OK sets a whole
    // setting with nothing to say; the mode stays "Modify".
    void jamaisRegle_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("kv");
        QTest::addColumn<int>("tc");
        QTest::addColumn<float>("in");
        for (int modele : {1, 2}) {
            const char* nom = modele == 1 ? "SA 511" : "EPAC";
            QTest::addRow("%s 225 kV 1200/1", nom) << modele << 225 << 1200 << 1.0f;
            QTest::addRow("%s 63 kV 600/5", nom) << modele << 63 << 600 << 5.0f;
        }
    }
    void jamaisRegle() {
        QFETCH(int, modele);
        QFETCH(int, kv);
        QFETCH(int, tc);
        QFETCH(float, in);
        ligneDuNiveau(modele, kv, 30, tc, in);
        if (modele == 1)
            reglage_test::ouvreDansLesPlages<frmsa511>(1, false, false);
        else
            reglage_test::ouvreDansLesPlages<frmEpac>(2, false, false);
        QVERIFY(!core.modeReglerTout);
        // The zones the guide asks, as the proposal sets them.
        const double ratio = reseau.rapportImpedance;
        QVERIFY(std::fabs(R.SA511_x[1] * ratio - reseau.xPrim1) <= 0.005 * ratio);
        QVERIFY(std::fabs(R.SA511_x[2] * ratio - reseau.xPrim2) <= 0.005 * ratio);
        if (modele == 1) {
            QVERIFY(R.SA511_xv >= R.SA511_x[2] && R.SA511_ra1 > 0 && R.SA511_r1 > 0);
            QCOMPARE(R.SA511_deltar, 3.0);
        } else {
            for (size_t i = 1; i <= 5; ++i) QVERIFY(R.SA511_x[i] >= 0.1);
            QVERIFY(R.Epac_rmoc_bt >= 1 && R.SA511_deltar >= 0.1);
            QCOMPARE(R.Epac_hf, int16_t(1));
        }
    }

    // Zones typed out of their order (the second or the lengthened first
    // under the first; an EPAC zone under the one before it, up to the
    // forward pick-up): OK and a tab keep the window and say which boxes,
    // the rule and what to change, the first box selected on its page;
    // mended, OK takes the setting.
    void zonesEnOrdre_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<QString>("message");
        QTest::newRow("SA 511 first zone beyond the second")
            << 1 << 2 << "txtx1" << "129" << "txtx2"
            << "First zone reactance = 129,00 do not agree: first zone reactance ≤ second zone reactance. Raise the "
               "second zone reactance or lower the first zone reactance.";
        QTest::newRow("SA 511 lengthened zone under the first")
            << 1 << 2 << "txtx1b" << "0,05" << "txtx1b"
            << "Lengthened first zone reactance = 0,05 and First zone reactance = ";
        QTest::newRow("EPAC zone 2 under zone 1")
            << 2 << 1 << "txtX(2)" << "0,1" << "txtX(2)"
            << "Impedance zone 2 = 0,10 and Impedance zone 1 = ";
        QTest::newRow("EPAC zone 3 under zone 2")
            << 2 << 1 << "txtX(3)" << "0,1" << "txtX(3)"
            << "do not agree: impedance zone 2 ≤ impedance zone 3. Raise impedance zone 3 or lower impedance zone 2.";
        QTest::newRow("EPAC forward pick-up under zone 3")
            << 2 << 1 << "txtX(4)" << "0,1" << "txtX(4)"
            << "do not agree: impedance zone 3 ≤ impedance zone 4 (the forward pick up). Raise impedance zone 4 (the "
               "forward pick up) or lower impedance zone 3.";
    }
    void zonesEnOrdre() {
        QFETCH(int, modele);
        QFETCH(int, page);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, premiere);
        QFETCH(QString, message);
        reseauMaille225(modele);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        core.modeReglerTout = false;
        const EtatReglages avant = reglages;
        QString auOK, aLOnglet;
        bool visible = false, choisie = false;
        int ongletOK = -1, ongletApres = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* w = dynamic_cast<FenetreReglage*>(d);
            reglage_test::clique(d, nomIndexe("TitreOnglet", page));
            auto* b = controle<QLineEdit>(d, boite);
            const QString texte = b->text();
            saisit(b, saisi);
            reglage_test::litMessage(&auOK);
            reglage_test::clique(d, "Command1");
            visible = d->isVisible();
            ongletOK = w->ongletCourant;
            auto* p = controle<QLineEdit>(d, premiere);
            choisie = p->selectedText() == p->text();
            // A tab to the right is no way round it either.
            reglage_test::litMessage(&aLOnglet);
            reglage_test::clique(d, nomIndexe("TitreOnglet", page + 1));
            ongletApres = w->ongletCourant;
            saisit(b, texte);
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY2(auOK.contains(message), qPrintable(auOK));
        QVERIFY2(aLOnglet.contains(message), qPrintable(aLOnglet));
        QVERIFY(visible);
        QCOMPARE(ongletOK, page);
        QCOMPARE(ongletApres, page);
        QVERIFY(choisie);
        QCOMPARE(core.numeroErreur, int16_t(0));
        // Mended: the setting as it was.
        for (size_t i = 1; i <= 5; ++i) QCOMPARE(R.SA511_x[i], avant.SA511_x[i]);
        QCOMPARE(R.SA511_x1b, avant.SA511_x1b);
    }

    // Each row: the model, the box's page and name, what is typed, and the
    // refusal's message (empty: taken, the box then shows `affiche`).
    void minimums_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("refus");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("SA 511 R2E emptied")
            << 1 << 2 << "txtr2" << ""
            << "Phase to earth second zone resistance: an empty box, read as 0, is out of range.\n"
               "Accepted values: from 0,05 to 65."
            << "";
        QTest::newRow("SA 511 R2E at the smallest step") << 1 << 2 << "txtr2" << "0,05" << "" << "0,05";
        QTest::newRow("SA 511 X2 below the smallest step")
            << 1 << 2 << "txtx2" << "0,04" << "Accepted values: from 0,05 to 130." << "";
        QTest::newRow("SA 511 X-A behind the relay")
            << 1 << 1 << "txtxm" << "-1" << "Accepted values: from 0,1 to 200." << "";
        QTest::newRow("SA 511 RA1 0") << 1 << 1 << "txtra1" << "0" << "Accepted values: from 0,1 to 200." << "";
        QTest::newRow("SA 511 Ie below 0.1 In") << 1 << 1 << "txtie" << "0,05" << "Accepted values: from 0,1 to 4." << "";
        QTest::newRow("SA 511 tvs emptied: no prolongation") << 1 << 4 << "txttvs" << "" << "" << "0,000";
        QTest::newRow("EPAC slow resistance emptied")
            << 2 << 1 << "txt_rmoc_bt" << ""
            << "Resistance limit of phase to earth loops (resistance of low loops): an empty box, read as 0, is out "
               "of range.\nAccepted values: from 1 to 200."
            << "";
        QTest::newRow("EPAC quick resistance 0")
            << 2 << 1 << "txt_rmor_bt" << "0"
            << "Resistance limit of phase to earth loops (resistance of quick loops): \"0\" is out of range." << "";
        QTest::newRow("EPAC quick resistance at the smallest step") << 2 << 1 << "txt_rbir_bt" << "1" << "" << "1";
        QTest::newRow("EPAC zone emptied") << 2 << 1 << "txtX(5)" << "" << "Accepted values: from 0,1 to 200." << "";
        QTest::newRow("EPAC band 0") << 2 << 3 << "txt_deltar" << "0" << "Accepted values: from 0,1 to 25." << "";
        QTest::newRow("EPAC unblocking timer on its step") << 2 << 3 << "txt_tempo" << "2550" << "" << "2600";
        // A value typed that the device's step would set at 0 (instant, none)
        // is refused, naming the step and the range; 0 typed is taken.
        QTest::newRow("EPAC T1 2 ms: instant on its 5 ms step")
            << 2 << 4 << "txtt1" << "2"
            << "First step timer: \"2\" would be set at 0 by the device's step of 5 ms: type 0, or at least 5 ms.\n"
               "Accepted values: from 0 to 10000."
            << "";
        QTest::newRow("EPAC T1 3 ms: on its step") << 2 << 4 << "txtt1" << "3" << "" << "5";
        QTest::newRow("EPAC T1 0: instant") << 2 << 4 << "txtt1" << "0" << "" << "0";
        QTest::newRow("EPAC T3 5 ms") << 2 << 4 << "txtt3" << "5" << "the device's step of 10 ms" << "";
        QTest::newRow("EPAC backward blocking 9 ms: none")
            << 2 << 0 << "txttv" << "9"
            << "Lengthening of backward blocking: \"9\" would be set at 0 by the device's step of 10 ms" << "";
        QTest::newRow("EPAC blocking timer 5 ms: none") << 2 << 2 << "txtpva" << "5" << "the device's step of 10 ms" << "";
        QTest::newRow("EPAC unblocking timer 50 ms") << 2 << 3 << "txt_tempo" << "50" << "the device's step of 100 ms"
                                                     << "";
        // Boxes of whole milliseconds or ohms per second: a fraction is
        // refused as such.
        QTest::newRow("SA 511 timer 0,4 ms")
            << 1 << 3 << "txttempo(2)" << "0,4"
            << "Second zone, phase to earth fault: \"0,4\" is not a whole number: this box takes whole numbers only."
               "\nAccepted values: from 0 to 32000."
            << "";
        QTest::newRow("SA 511 dR/dt 0,4") << 1 << 0 << "txtderivr" << "0,4" << "this box takes whole numbers only" << "";
        QTest::newRow("SA 511 tvs 0,0004 s") << 1 << 4 << "txttvs" << "0,0004" << "the device's step of 0,001 s" << "";
        // An emptied box is 0 only where 0 is "none", as its caption says.
        QTest::newRow("EPAC unblocking timer emptied") << 2 << 3 << "txt_tempo" << "" << "type the value, 0 included"
                                                       << "";
        QTest::newRow("EPAC backward blocking emptied: none") << 2 << 0 << "txttv" << "" << "" << "0";
        QTest::newRow("SA 511 dR/dt emptied") << 1 << 0 << "txtderivr" << "" << "type the value, 0 included" << "";
        QTest::newRow("EPAC threshold too small to hold") << 2 << 2 << "txtpho" << "1e-401" << "" << "0,00";
        QTest::newRow("EPAC timer too small to hold") << 2 << 2 << "txtdecl" << "1e-401" << "" << "0";
        QTest::newRow("EPAC other timer too small to hold") << 2 << 2 << "txtvrmr" << "1e-401" << "" << "0";
    }
    void minimums() {
        QFETCH(int, modele);
        QFETCH(int, page);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, refus);
        QFETCH(QString, affiche);
        reseauMaille225(modele);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        core.modeReglerTout = false;
        const EtatReglages avant = reglages;
        QString message, avantTexte, apres;
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, nomIndexe("TitreOnglet", page));
            // The blocking scheme's page shows its prolongations.
            if (boite == "txttvs") {
                controle<QAbstractButton>(d, "chkTéléaction")->click();
                controle<QAbstractButton>(d, "chkportéeétendue")->click();
            }
            auto* b = controle<QLineEdit>(d, boite);
            avantTexte = b->text();
            if (!refus.isEmpty()) reglage_test::litMessage(&message);
            saisit(b, saisi);
            apres = b->text();
            // A box refused is put back: OK then takes the window as it was.
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        QCOMPARE(ScriptModal::restants(), 0);
        if (refus.isEmpty()) {
            QCOMPARE(apres, affiche);
            return;
        }
        QVERIFY2(message.contains(refus), qPrintable(message));
        QCOMPARE(apres, avantTexte);
        QCOMPARE(R.SA511_r2, avant.SA511_r2);
        QCOMPARE(R.Epac_rmoc_bt, avant.Epac_rmoc_bt);
        QCOMPARE(R.SA511_x[5], avant.SA511_x[5]);
        QCOMPARE(R.SA511_tempo, avant.SA511_tempo);
        QCOMPARE(R.Epac_tv, avant.Epac_tv);
        QCOMPARE(R.Epac_tempo, avant.Epac_tempo);
        QCOMPARE(R.SA511_derivr, avant.SA511_derivr);
    }
};

QTEST_MAIN(TestPlagesSA511Epac)
#include "tst_plages_sa511_epac.moc"
