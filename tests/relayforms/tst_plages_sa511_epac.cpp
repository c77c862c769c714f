// The SA 511 and EPAC windows take what the device sets and nothing else:
// each opens (a new setting's proposal, a reopening) with values its own
// boxes accept on the ordinary lines; a value below the device's smallest
// step, an emptied box included, is refused naming the box and the range;
// a box that holds no setting shows what it took.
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
    }
};

QTEST_MAIN(TestPlagesSA511Epac)
#include "tst_plages_sa511_epac.moc"
