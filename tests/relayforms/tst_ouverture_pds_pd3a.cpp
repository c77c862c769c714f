// The PDS and PD3A windows open with values their own boxes take: proposed
// on lines of every level (some beyond what the relay can reach) and opened
// again outside the proposal mode, each box typed again with what it shows
// is taken unchanged, and OK computes.
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetres_reglage.h"
#include "reseau_test.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

namespace {

// Every box of the window typed again with its own text and left, tab by
// tab: the boxes whose entry was refused or changed, with the message.
QStringList retapeLesBoites(QDialog* d) {
    QStringList refus;
    auto* w = dynamic_cast<FenetreReglage*>(d);
    if (!w) return {"no settings window"};
    for (int page = 0; page < w->nombreOnglets(); ++page) {
        reglage_test::clique(d, nomIndexe("TitreOnglet", page));
        for (QLineEdit* b : w->Options[size_t(page)]->findChildren<QLineEdit*>()) {
            if (b->objectName().isEmpty() || !b->isVisibleTo(w)) continue;
            const QString avant = b->text();
            QString message;
            reglage_test::litMessage(&message);
            saisit(b, avant);
            ScriptModal::vide();
            if (!message.isEmpty() || b->text() != avant)
                refus << b->objectName() + " \"" + avant + "\" → \"" + b->text() + "\" " + message;
        }
    }
    return refus;
}

}  // namespace

class TestOuverturePDSPD3A : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        laisseEvenements();
    }

    void ouvreAvecCeQueSesBoitesPrennent_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        // The third zone's guide reach just past the line: X4 follows Rd / 4.
        QTest::addColumn<bool>("troisiemeCourte");
        for (int code : {4, 3}) {
            const char* nom = code == 4 ? "PDS" : "PD3A";
            QTest::addRow("%s, 63 kV 100 km, 2000/5", nom) << code << 63 << 100.0 << 2000 << 5.0f << false;
            QTest::addRow("%s, 90 kV 30 km, 800/5", nom) << code << 90 << 30.0 << 800 << 5.0f << false;
            QTest::addRow("%s, 225 kV 60 km, 1200/1", nom) << code << 225 << 60.0 << 1200 << 1.0f << false;
            QTest::addRow("%s, 225 kV 60 km, third zone short", nom) << code << 225 << 60.0 << 1200 << 1.0f << true;
            QTest::addRow("%s, 400 kV 10 km, 2000/1", nom) << code << 400 << 10.0 << 2000 << 1.0f << false;
        }
    }
    void ouvreAvecCeQueSesBoitesPrennent() {
        QFETCH(int, code);
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(bool, troisiemeCourte);
        nettoyageTest();
        ligneDuNiveau(code, kv, km, primaire, secondaire);
        if (troisiemeCourte) reseau.xPrim3 = 1.05 * reseau.xLigne;
        core.modeReglerTout = true;
        chargeFenetreReglage(code);
        for (bool proposition : {true, false}) {
            core.modeReglerTout = proposition;
            QStringList refus;
            ScriptModal::ajoute([&](QDialog* d) {
                refus = retapeLesBoites(d);
                // The values kept, should the proposal ask.
                // The values kept, should the proposal ask; the windows the
                // redraw opens (the load transfer) closed as they are.
                for (int i = 0; i < 3; ++i)
                    ScriptModal::ajoute([&](QDialog* q) {
                        if (q->objectName() == "frmQuery")
                            reglage_test::clique(q, "Command1(1)");
                        else if (q->objectName() == "frmMessage")
                            refus << "message at OK: " + core.texteMessage, q->hide();
                        else
                            q->hide();
                    });
                reglage_test::clique(d, "Command1");
                ScriptModal::vide();
            });
            montreFenetreReglage(code);
            ScriptModal::vide();
            QVERIFY2(refus.isEmpty(), qPrintable((proposition ? "Return: " : "modify: ") + refus.join('\n')));
            QCOMPARE(core.numeroErreur, int16_t(0));
        }
    }

    // A setting never made, opened in the modify mode: the window opens on
    // the proposal (no box empty or at 0), each box takes what it shows,
    // and OK computes the setting it shows without a message.
    void jamaisRegle_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("type1");
        QTest::newRow("PDS") << 4 << false;
        QTest::newRow("PD3A6562") << 3 << false;
        QTest::newRow("PD3A6062") << 3 << true;
    }
    void jamaisRegle() {
        QFETCH(int, code);
        QFETCH(bool, type1);
        nettoyageTest();
        reseauMaille225(code);
        reglages.PD3A_type1 = type1;
        core.modeReglerTout = false;
        QStringList refus, vides, messages;
        ScriptModal::ajoute([&](QDialog* d) {
            for (QLineEdit* b : d->findChildren<QLineEdit*>()) {
                const QString t = b->text().trimmed();
                // The timers are never proposed: they show not set.
                static const QRegularExpression tempo("^txtt\\d", QRegularExpression::CaseInsensitiveOption);
                const bool temporisation = tempo.match(b->objectName()).hasMatch();
                if (!b->objectName().isEmpty() && !temporisation && (t.isEmpty() || t == "0"))
                    vides << b->objectName();
            }
            refus = retapeLesBoites(d);
            for (int i = 0; i < 3; ++i)
                ScriptModal::ajoute([&](QDialog* q) {
                    if (q->objectName() == "frmMessage") messages << core.texteMessage;
                    q->hide();
                });
            reglage_test::clique(d, "Command1");
            ScriptModal::vide();
        });
        montreFenetreReglage(code);
        ScriptModal::vide();
        QVERIFY2(vides.isEmpty(), qPrintable(vides.join(' ')));
        QVERIFY2(refus.isEmpty(), qPrintable(refus.join('\n')));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(core.numeroErreur, int16_t(0));
        // The first zone the proposal gives: 16 Ω P.
        const double x1 = code == 4 ? reglages.PDS_X1_HT : reglages.PD3A_X1_HT;
        QVERIFY2(std::fabs(x1 - 16) < 0.01, qPrintable(QString::number(x1)));
        QCOMPARE(reglages.PD3A_type1, type1);
    }

    // A fault resistance set to its hundredths with X4 raised to Rd / 4, as
    // a proposal leaves them: opened again, the box shows that resistance
    // and takes it, typed as its label shows it.
    void resistanceAuCentieme() {
        nettoyageTest();
        reseauMaille225(4);
        core.modeReglerTout = true;
        chargeFenetreReglage(4);
        reglages.PD3A_Rd_HT = 2 * 59.83;
        reglages.PDS_X4_HT = 2 * 59.83 / 4;
        reglage_test::reglageConfirme(4);
        core.modeReglerTout = false;
        QStringList refus;
        QString boite, libelle, message;
        ScriptModal::ajoute([&](QDialog* d) {
            refus = retapeLesBoites(d);
            boite = controle<QLineEdit>(d, "txtRd_bt")->text();
            libelle = controle<QLabel>(d, "txtrd")->text();
            reglage_test::litMessage(&message);
            saisit(controle<QLineEdit>(d, "txtRd_bt"), libelle);
            ScriptModal::vide();
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(4);
        ScriptModal::vide();
        QVERIFY2(refus.isEmpty(), qPrintable(refus.join('\n')));
        QCOMPARE(boite, QString("59,83"));
        QCOMPARE(libelle, QString("59,83"));
        QCOMPARE(message, QString());
        QCOMPARE(reglages.PD3A_Rd_bt, 59.83);
    }
};

QTEST_MAIN(TestOuverturePDSPD3A)
#include "tst_ouverture_pds_pd3a.moc"
