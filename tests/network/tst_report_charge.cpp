// Load-transfer window, driven by its controls.
#include "core/fenetres.h"
#include "core/format.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmReportCharge.h"
#include "outils_test.h"
#include "core/selection.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace {
// The network of the worked example: 225 kV, 20 ohm line, 1000 A transit.
void reseauExemple() {
    // Source reactance follows from these two values: 225 / (sqrt(3) * 31.5) = 4.1239 ohm, the
    // figure exempleCalcule expects in xSourceMini.
    reseau.tensionPrimaire = 225;
    reseau.courantCourtCircuit = 31.5;
    reseau.xLigne = 20;
    // The voltage limits are phase-to-neutral, hence the division of the 200 and 245 kV line
    // values by sqrt(3).
    reseau.tensionSimpleMin = 200 / std::sqrt(3.0);
    reseau.tensionSimpleMax = 245 / std::sqrt(3.0);
    reseau.transitCourant = 1000;
    reseau.xLiaisonVoisine = 10;
    // Case 0 makes the three-phase factor the one in use, case 1 the single-phase one. In case 2 a
    // typed three-phase factor is not read; see valeurTapee.
    reseau.casTransit = 0;
    selection.nomPoste = "TAVEL";
}

// Loading reads the globals, so a test must set reseau and the known flags before calling this.
// After a close, a new call loads the window again and the old pointer must not be reused.
frmReportCharge* fenetre() { return charge<frmReportCharge>(); }

// QVERIFY2 returns from this helper only. After a failure the calling test goes on, so one run can
// report several wrong values.
void proche(double v, double attendu, double tolerance) {
    QVERIFY2(std::fabs(v - attendu) < tolerance, qPrintable(QString("%1 instead of %2").arg(v).arg(attendu)));
}
}  // namespace

// The tests talk to the window through its public controls and through the globals reseau, core
// and selection, which outlive it. Each slot therefore prepares the globals, loads the window,
// acts, then checks both sides.
class TestReportCharge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Runs before each test and each data row. The old window goes first, with its pending events,
    // so that it cannot act on the fresh state; the example values go in last so that the cleanup
    // cannot overwrite them.
    void init() {
        decharge<frmReportCharge>();
        laisseEvenements();
        nettoyageTest();
        reseauExemple();
    }

    // With a known factor the window opens in entry mode: the factor box is editable, the
    // computation frame is disabled and the button already offers to continue.
    void exempleCalcule() {
        core.reportTriConnu = true;
        reseau.coefReportTri = 1.4;
        frmReportCharge* w = fenetre();
        QCOMPARE(w->windowTitle(), QString("VORTELINE [TAVEL]"));
        QVERIFY(w->chk225kv->isChecked());
        QCOMPARE(reseau.tensionVoisine, 225);
        QCOMPARE(w->txtcrt->text(), QString("1,400"));
        QCOMPARE(w->Command2->text(), QString("&Continuer"));
        QVERIFY(w->chksaisie->isChecked());
        QVERIFY(!w->Fracalcul->isEnabled());
        QVERIFY(w->txtcrt->isEnabled());

        w->chkcalcul->click();
        QVERIFY(w->Fracalcul->isEnabled());
        QVERIFY(!w->txtcrt->isEnabled());
        // A new neighbour voltage makes the result stale: etatCalcul falls to 0 and the same
        // button turns from continuing to computing. The first click below computes, the second
        // closes.
        w->chk63kv->click();
        QCOMPARE(reseau.tensionVoisine, 63);
        QCOMPARE(w->etatCalcul, 0);
        QCOMPARE(w->Command2->text(), QString("&Calculer"));
        w->Command2->click();
        proche(reseau.xSourceMini, 4.1239, 1e-4);
        // The neighbour reactance is referred to the network voltage by the square of the ratio:
        // 10 * (225 / 63)^2 = 127.551 ohm.
        proche(reseau.xLiaisonVoisineRamenee, 127.551, 1e-3);
        proche(reseau.xSource, 133.266, 1e-3);
        proche(reseau.coefReportCalcule, 1.13634, 1e-5);
        QCOMPARE(reseau.coefReportTri, reseau.coefReportCalcule);
        QCOMPARE(w->txtcrt->text(), QString("1,136"));
        QCOMPARE(w->Command2->text(), QString("&Continuer"));
        QVERIFY(w->chksaisie->isChecked());

        // Cleared here so that the checks after the click prove that closing sets both flags.
        core.reportTriConnu = core.reportMonoConnu = false;
        w->Command2->click();
        QVERIFY(!estChargee<frmReportCharge>());
        QVERIFY(core.reportTriConnu);
        QVERIFY(core.reportMonoConnu);
        // The box is read back as shown: three places.
        QCOMPARE(reseau.coefReportTri, 1.136);
    }

    void calculAuChargement() {
        // A deliberately wrong starting value: if loading did not compute, it would still be 3
        // below.
        reseau.coefReportTri = 3;
        frmReportCharge* w = fenetre();
        // Unknown factor: computed at once with the neighbour at the
        // network's own voltage.
        QCOMPARE(reseau.xLiaisonVoisineRamenee, 10.0);
        QVERIFY(reseau.coefReportTri != 3);
        QCOMPARE(w->etatCalcul, 2);
        QCOMPARE(w->Command2->text(), QString("&Continuer"));
    }

    // A voltage without a button of its own falls to chkautre, whose label is built from the
    // network voltage, padded on the left.
    void autreTension() {
        reseau.tensionPrimaire = 150;
        frmReportCharge* w = fenetre();
        QVERIFY(w->chkautre->isChecked());
        QCOMPARE(w->chkautre->text(), QString("     150  kV"));
        QCOMPARE(reseau.tensionVoisine, 150);
    }

    // Both factors count as known once the window closes, so the factor of
    // the other load case, when typed, is kept too; an untouched box (which
    // may show 0,000) changes nothing.
    void valeurTapee_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<double>("tri");
        QTest::addColumn<double>("mono");
        QTest::newRow("case 0") << 0 << "txtcrt" << 1.25 << 1.1;
        QTest::newRow("case 1") << 1 << "txtcrm" << 1.2 << 1.25;
        QTest::newRow("case 0, single-phase typed") << 0 << "txtcrm" << 1.2 << 1.25;
        QTest::newRow("case 1, three-phase typed") << 1 << "txtcrt" << 1.25 << 1.1;
        // The typed 1,25 is ignored, so both factors keep their starting values.
        QTest::newRow("case 2 reads nothing") << 2 << "txtcrt" << 1.2 << 1.1;
    }
    void valeurTapee() {
        QFETCH(int, cas);
        QFETCH(QString, boite);
        QFETCH(double, tri);
        QFETCH(double, mono);
        reseau.casTransit = int16_t(cas);
        reseau.coefReportTri = 1.2;
        reseau.coefReportMono = 1.1;
        // The flags are up during loading so that the given factors are shown rather than
        // recomputed, then lowered before the click to show that closing raises them.
        core.reportTriConnu = core.reportMonoConnu = true;
        frmReportCharge* w = fenetre();
        tape(boite == "txtcrm" ? w->txtcrm : w->txtcrt, "1,25");
        core.reportTriConnu = core.reportMonoConnu = false;
        w->Command2->click();
        QVERIFY(!estChargee<frmReportCharge>());
        QCOMPARE(reseau.coefReportTri, tri);
        QCOMPARE(reseau.coefReportMono, mono);
        QVERIFY(core.reportTriConnu && core.reportMonoConnu);
    }

    // A reopened window shows both factors as they stand, the other load
    // case's too, whether typed or computed; a confirmation then keeps them.
    void facteursRouverts_data() {
        QTest::addColumn<int>("cas");
        QTest::newRow("case 0") << 0;
        QTest::newRow("case 1") << 1;
    }
    void facteursRouverts() {
        QFETCH(int, cas);
        reseau.casTransit = int16_t(cas);
        reseau.coefReportTri = 1.2;
        reseau.coefReportMono = 1.1;
        core.reportTriConnu = core.reportMonoConnu = true;
        frmReportCharge* w = fenetre();
        tape(cas == 0 ? w->txtcrm : w->txtcrt, "1,5");
        w->Command2->click();
        QVERIFY(!estChargee<frmReportCharge>());
        // Only the other case's factor was typed: case 0 keeps 1.2 and gets 1.5 for single-phase,
        // case 1 gets 1.5 for three-phase and keeps 1.1.
        const double tri = cas == 0 ? 1.2 : 1.5;
        const double mono = cas == 0 ? 1.5 : 1.1;
        QCOMPARE(reseau.coefReportTri, tri);
        QCOMPARE(reseau.coefReportMono, mono);

        w = fenetre();
        QCOMPARE(w->txtcrt->text(), formateNombre(tri, "0.000"));
        QCOMPARE(w->txtcrm->text(), formateNombre(mono, "0.000"));
        // Edited reactance, close box, "Con&firmer" on a known factor: the
        // boxes are read back as shown.
        w->etatCalcul = 1;
        w->valeursNonConfirmees = true;
        // The answer must be queued before close(), since the question is modal and nothing later
        // in the test could press its button.
        ScriptModal::ajoute([](QDialog* d) { d->findChild<QPushButton*>("Command1(0)")->click(); });
        w->close();
        laisseEvenements();
        QCOMPARE(reseau.coefReportTri, tri);
        QCOMPARE(reseau.coefReportMono, mono);
    }

    // With link type 3 the factor comes straight from coefReportCalcule and no neighbour reactance
    // is used, hence 0 instead of the 10 ohm seen in calculAuChargement.
    void liaisonClient() {
        reseau.typeLiaison = 3;
        reseau.coefReportCalcule = 1.7;
        frmReportCharge* w = fenetre();
        QCOMPARE(reseau.coefReportTri, 1.7);
        QCOMPARE(w->txtcrt->text(), QString("1,700"));
        QCOMPARE(reseau.xLiaisonVoisineRamenee, 0.0);
    }

    void facteurNulCache() {
        reseau.typeLiaison = 3;
        reseau.coefReportCalcule = 0;
        frmReportCharge* w = fenetre();
        // isHidden() tells whether the box itself was hidden; isVisible() would also depend on the
        // parent window being shown.
        QVERIFY(w->txtcrt->isHidden());
        QVERIFY(w->txtcrm->isHidden());
    }

    // Closing with the close box after editing the neighbour reactance asks
    // the question; each answer does what it says.
    void fermetureQuestion_data() {
        // The answer is the index in the button name: 0 presses Command1(0), and so on.
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("ouverte");
        QTest::addColumn<bool>("recalcule");
        QTest::newRow("Confirmer computes") << 0 << false << true;
        QTest::newRow("Continuer keeps") << 1 << false << false;
        QTest::newRow("Annuler stays open") << 2 << true << false;
    }
    void fermetureQuestion() {
        QFETCH(int, reponse);
        QFETCH(bool, ouverte);
        QFETCH(bool, recalcule);
        // Known while loading, so that 1.4 is kept and any later change can only come from the
        // answer.
        core.reportTriConnu = true;
        reseau.coefReportTri = 1.4;
        frmReportCharge* w = fenetre();
        w->chkcalcul->click();
        saisit(w->txtxla, "20");
        QVERIFY(w->valeursNonConfirmees);
        QCOMPARE(w->Command2->text(), QString("&Calculer"));
        QString titre, texte;
        // Title and text are captured while the question is open and compared after it has closed.
        ScriptModal::ajoute([&](QDialog* d) {
            titre = d->windowTitle();
            texte = core.texteMessage;
            d->findChild<QPushButton*>(QString("Command1(%1)").arg(reponse))->click();
        });
        core.reportTriConnu = false;
        w->close();
        laisseEvenements();
        QCOMPARE(titre, QString("VORTELINE : confirmer"));
        QCOMPARE(texte, QString("Valeurs non confirmées. Continuer avec les anciennes valeurs ?"));
        QCOMPARE(estChargee<frmReportCharge>(), ouverte);
        // Unlike the Command2 path, none of the three answers marks the factor as known, not even
        // the one that computes.
        QVERIFY(!core.reportTriConnu);
        if (recalcule) {
            QCOMPARE(reseau.xLiaisonVoisine, 20.0);
            QVERIFY(reseau.coefReportTri != 1.4);
        } else {
            QCOMPARE(reseau.coefReportTri, 1.4);
        }
    }

    void fermetureSansQuestion() {
        core.reportTriConnu = true;
        reseau.coefReportTri = 1.4;
        frmReportCharge* w = fenetre();
        w->chkcalcul->click();
        // A voltage change alone is written to reseau at once and asks no question on closing,
        // although the result is stale; the old factor stays.
        w->chk90kv->click();
        QCOMPARE(reseau.tensionVoisine, 90);
        QCOMPARE(w->etatCalcul, 0);
        w->close();
        laisseEvenements();
        QCOMPARE(ScriptModal::fenetresMontrees().size(), 0);
        QVERIFY(!estChargee<frmReportCharge>());
        QCOMPARE(reseau.coefReportTri, 1.4);
    }

    void erreurs() {
        // A neighbour reactance of 0 would stop the computation before any
        // factor is copied: it is refused with a message, the window stays.
        core.reportTriConnu = true;
        reseau.coefReportTri = 1.4;
        frmReportCharge* w = fenetre();
        w->chkcalcul->click();
        tape(w->txtxla, "0");
        w->Command2->click();
        QVERIFY(core.texteMessage.startsWith(
            "Positive sequence reactance of the neighbour link (ohm): \"0\" is out of range."));
        // Zero shows that the value was refused by a check and did not end in a runtime error.
        QCOMPARE(int(core.numeroErreur), 0);
        QCOMPARE(reseau.coefReportTri, 1.4);
        QCOMPARE(w->Command2->text(), QString("&Calculer"));

        // A factor that is not a number is refused with a message and the
        // window stays open.
        tape(w->txtxla, "10");
        // With a valid reactance this click computes and leaves the window open, so the next
        // clicks try to confirm the typed factor.
        w->Command2->click();
        core.texteMessage.clear();
        const double calcule = reseau.coefReportTri;
        // One text that is no number, one negative value and one that parses but is far too large.
        // The message quotes the text, so a message left from the previous round cannot satisfy
        // the check.
        for (const char* texte : {"abc", "-1", "1e300"}) {
            tape(w->txtcrt, texte);
            w->Command2->click();
            QVERIFY2(core.texteMessage.startsWith(QString("Three phase load report factor: \"%1\"").arg(texte)),
                     qPrintable(core.texteMessage));
            QVERIFY(estChargee<frmReportCharge>());
            QCOMPARE(reseau.coefReportTri, calcule);
            QCOMPARE(int(core.numeroErreur), 0);
        }

        // The other case's factor, typed, is checked the same way.
        tape(w->txtcrt, "1,5");
        tape(w->txtcrm, "abc");
        core.texteMessage.clear();
        w->Command2->click();
        QVERIFY2(core.texteMessage.startsWith("Single phase load report factor: \"abc\""),
                 qPrintable(core.texteMessage));
        QVERIFY(estChargee<frmReportCharge>());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestReportCharge)
#include "tst_report_charge.moc"
