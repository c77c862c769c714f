// Diagnostics window: the panel of the current model and its failed checks.
#include "core/diagnostics.h"
#include "core/messages.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "core/selection.h"
#include "app/frmDemarre.h"
#include "plot/frmDiagnostics.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "core/erreurs.h"
#include "core/modeles.h"
#include "network/donnees_reseau.h"
#include "relaycalc/calcul_epac.h"
#include "relaycalc/calcul_pds.h"
#include "relaycalc/calcul_pxlc.h"
#include "relaycalc/calcul_razoa.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {
// A control that is not found counts as not visible, so a negated call passes both for a hidden
// control and for one that does not exist. isVisibleTo asks whether the control would show if the
// window did, so the answer does not depend on the window being on the screen.
bool visible(QWidget* fenetre, const QString& nom) {
    QWidget* w = controle(fenetre, nom);
    return w && w->isVisibleTo(fenetre);
}
}  // namespace

// Each test sets the shared state first (selection, reglages, diag), then loads the diagnostics
// window and reads its controls by name. The order matters: the expected texts and rows are those
// of the state as it stood when the window was loaded, and the tests do not refresh a window
// already open.
class TestDiagnostics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Each test starts with a setting marked as computed. A test of the other state has to call
    // calculFini(false) itself, after this has run.
    void init() {
        nettoyageTest();
        selection.nomPoste = "LOUVRES";
        reglages.calcul.calculFini(true);
    }
    // A failed check returns from the test at once, so the windows are unloaded here, where it
    // happens in every case, and not at the end of each test.
    void cleanup() {
        decharge<frmDiagnostics>();
        decharge<frmDémarre>();
    }

    // Check numbers start at 1 and run on from one model to the next, so each model owns a range
    // of them. A row gives the flags raised and the rows expected to show; they differ when a flag
    // lies outside the model's range.
    void lignes_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QList<int>>("drapeaux");
        QTest::addColumn<QList<int>>("visibles");
        QTest::addColumn<bool>("conforme");
        QTest::newRow("PD3A, none set") << 3 << QList<int>{} << QList<int>{} << true;
        QTest::newRow("PD3A, two set") << 3 << QList<int>{16, 21} << QList<int>{16, 21} << false;
        // None of these four numbers lies in EPAC's range, so the window must still give its
        // favourable verdict.
        QTest::newRow("EPAC, others' numbers only") << 2 << QList<int>{13, 14, 15, 6} << QList<int>{} << true;
        QTest::newRow("S321-5, all set")
            << 12 << QList<int>{79, 80, 81, 82, 83, 84, 85, 86, 87} << QList<int>{79, 80, 81, 82, 83, 84, 85, 86, 87}
            << false;
        // Check 6 is the last of this model and 7 the first of EPAC: 7 is flagged too, but must
        // not show here.
        QTest::newRow("SA 511, first and last") << 1 << QList<int>{1, 6, 7} << QList<int>{1, 6} << false;
    }
    void lignes() {
        QFETCH(int, modele);
        QFETCH(QList<int>, drapeaux);
        QFETCH(QList<int>, visibles);
        QFETCH(bool, conforme);
        selection.typeProtection = modele;
        // The flags are numbered from 1 and stored from 0: check 16 sits at index 15.
        for (int k : drapeaux) diag.diagDiscordance[k - 1] = true;
        // Each limit carries its own number: check 16 gets 16.25 and must read "16,25". A box that
        // took its neighbour's limit would show at once. The quarter is exact in binary, so no
        // rounding blurs the comparison.
        for (int k = 1; k <= 100; ++k) diag.diagLimite[k - 1] = k + 0.25;
        frmDiagnostics* d = charge<frmDiagnostics>();
        QCOMPARE(d->windowTitle(), QString("VORTELINE [LOUVRES]"));
        QVERIFY(core.diagnosticsAffiches);
        // Twelve models, one panel each: the panel of the selected model shows and the eleven
        // others stay hidden.
        for (int m = 1; m <= 12; ++m) QCOMPARE(visible(d, nomIndexe("panel3d1", m)), m == modele);
        // The verdict shows when no check of this model failed. Its text is compared below in both
        // cases, since it is there even while hidden.
        QCOMPARE(visible(d, nomIndexe("aucun", modele)), conforme);
        QCOMPARE(controle<QLabel>(d, nomIndexe("aucun", modele))->text(),
                 QString("In accordance with the setting guide"));
        // Both ends of the range belong to the model, hence the <= in the loop.
        const auto [premier, dernier] = numerosDiagnostics(modele);
        for (int k = premier; k <= dernier; ++k) {
            const bool attendu = visibles.contains(k);
            QCOMPARE(visible(d, nomIndexe("Label1", k)), attendu);
            QCOMPARE(visible(d, nomIndexe("txtD1", k)), attendu);
            QCOMPARE(visible(d, nomIndexe("Label3", k)), attendu);
            // the value is written even when the row stays hidden
            QCOMPARE(controle<QLineEdit>(d, nomIndexe("txtD1", k))->text(), QString::number(k) + ",25");
        }
    }

    // In the first row no check is flagged, so the gap alone must keep the verdict away. In the
    // last row the gap is recorded but the setting is not computed, so the gap must not be told
    // either.
    void ecarts_data() {
        QTest::addColumn<bool>("calcule");
        QTest::addColumn<QList<int>>("drapeaux");
        QTest::newRow("a gap alone") << true << QList<int>{};
        QTest::newRow("a gap and a check") << true << QList<int>{23};
        QTest::newRow("not computed") << false << QList<int>{};
    }
    void ecarts() {
        // A setting the device cannot set as the guide asks is told below
        // the checks; the setting is then not "in accordance".
        QFETCH(bool, calcule);
        QFETCH(QList<int>, drapeaux);
        selection.typeProtection = 4;
        reglages.calcul.calculFini(calcule);
        for (int k : drapeaux) diag.diagDiscordance[k - 1] = true;
        // The fields are, in order, the setting's name, the desired value, the value set, the
        // unit, what limits it and the advice. In the sentence below 18.04 becomes "18,04", 10
        // becomes "10,00", and the advice gets a capital letter.
        diag.ecarts.push_back({"First zone reactance (X1)", 18.04, 10, QString::fromUtf8("ΩP"),
                               "the largest step of the relay", "choose another current transformer"});
        frmDiagnostics* d = charge<frmDiagnostics>();
        QCOMPARE(visible(d, "lblEcarts"), calcule);
        // Hidden in all three rows: because of the gap in the first two, because nothing was
        // computed in the last.
        QVERIFY(!visible(d, "aucun(4)"));
        if (calcule)
            QCOMPARE(controle<QLabel>(d, "lblEcarts")->text(),
                     QString::fromUtf8("First zone reactance (X1): desired 18,04 ΩP, set 10,00 ΩP; limited by the "
                                       "largest step of the relay. Choose another current transformer."));
        // The line about the gap does not replace the failed checks: their rows still show with
        // it.
        for (int k : drapeaux) QVERIFY(visible(d, nomIndexe("Label1", k)));
    }

    // The window holds the controls of every model whatever the selection, so texts of other
    // panels can be read here while model 9 is selected. They are compared character by character:
    // a caption changed in the window has to be changed here too.
    void textes() {
        selection.typeProtection = 9;
        // Index 56 is check 57, and index 57 below is check 58.
        diag.diagDiscordance[56] = true;
        diag.diagLimite[56] = 12.3456;
        diag.diagLimite[57] = 1234.5;
        frmDiagnostics* d = charge<frmDiagnostics>();
        QCOMPARE(controle<QLabel>(d, nomIndexe("Label4", 9))->text(), QString("Diagnostics concerning the REL100"));
        QCOMPARE(controle<QLabel>(d, nomIndexe("Label4", 1))->text(),
                 QString("Diagnostics concerning the  7 SA 511"));
        QCOMPARE(controle<QLabel>(d, "Label1(57)")->text(),
                 QString("The third zone is lower than 1.2 times the second zone, i. e.:"));
        // SA 511's and EPAC's first checks test the forward pick-up, which
        // their windows name, not a third zone.
        QCOMPARE(controle<QLabel>(d, "Label1(1)")->text(),
                 QString("The downstream pick up (X + A) is lower than 1.2 times the second zone, i. e.:"));
        QCOMPARE(controle<QLabel>(d, "Label1(7)")->text(),
                 QString("The downstream pick up (zone 4) is lowe than 1.2 times the second zone, i. e.:"));
        QCOMPARE(controle<QLabel>(d, "Label1(5)")->text(),
                 QString("the external out of step may see the fault beyond  the tranformers of the close "
                         "substation. It must not overcome:"));
        // Limits are shown with two decimals at most: 12.3456 rounds to "12,35", while 1234.5 gets
        // neither a trailing zero nor a thousands separator.
        QCOMPARE(controle<QLineEdit>(d, "txtD1(57)")->text(), QString("12,35"));
        QCOMPARE(controle<QLineEdit>(d, "txtD1(58)")->text(), QString("1234,5"));
        QCOMPARE(controle<QLabel>(d, "Label3(57)")->text(), QString("ohm HT"));
        // The unit goes with the row: 57 reads in "ohm HT" while its neighbour 58 reads in "ohm
        // P".
        for (int k : {58, 62, 1, 87}) QCOMPARE(controle<QLabel>(d, nomIndexe("Label3", k))->text(), QString("ohm P"));
        // S321-5's backward checks are bound by the close end's transformers.
        for (int k : {84, 85, 86})
            QVERIFY(controle<QLabel>(d, nomIndexe("Label1", k))->text().contains("of the close substation"));
        // numbers outside every model's range have no row
        for (int k : {13, 14, 26, 42, 63, 88, 100}) QVERIFY(!controle(d, nomIndexe("Label1", k)));
    }

    // A setting that could not be computed passed no check: the window never
    // says it is in accordance with the guide.
    void reglageNonCalcule_data() {
        // The second row leaves a flag raised, as a former setting would: it must not bring up a
        // row, since the flags say nothing about a setting that was not computed.
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("drapeau");
        QTest::newRow("PDS, none set") << 4 << false;
        QTest::newRow("PDS, flags of an earlier setting") << 4 << true;
        QTest::newRow("PD3A") << 3 << false;
    }
    void reglageNonCalcule() {
        QFETCH(int, modele);
        QFETCH(bool, drapeau);
        reglages.calcul.calculFini(false);
        selection.typeProtection = modele;
        const auto [premier, dernier] = numerosDiagnostics(modele);
        // The first check of the model's own range is used, so the flag would show its row if the
        // window looked at it.
        diag.diagDiscordance[premier - 1] = drapeau;
        frmDiagnostics* d = charge<frmDiagnostics>();
        QVERIFY(visible(d, nomIndexe("panel3d1", modele)));
        QVERIFY(!visible(d, nomIndexe("aucun", modele)));
        // This label stands in place of the verdict; the model's panel itself still shows.
        QVERIFY(visible(d, nomIndexe("nonVerifie", modele)));
        QCOMPARE(controle<QLabel>(d, nomIndexe("nonVerifie", modele))->text(),
                 QString("The setting is not computed: it has not been checked against the setting guide."));
        for (int k = premier; k <= dernier; ++k) QVERIFY(!visible(d, nomIndexe("Label1", k)));
    }

    // A computed setting checked on a line whose load area cannot be worked
    // out (20000 A in the three load cases): the window names the checks
    // that could not run in place of the verdict; on the usual load again,
    // the verdict comes back as it was.
    void zoneChargeImpossible_data() {
        // Each row carries the check function of its model, so that the same steps can run the
        // check again after the load has changed.
        QTest::addColumn<int>("modele");
        QTest::addColumn<std::function<void()>>("verification");
        QTest::newRow("PDS") << int(codePDS) << std::function<void()>(pds::verifieReglages);
        QTest::newRow("PXLC") << int(codePXLC) << std::function<void()>(pxlc::verifieReglages);
        QTest::newRow("RAZOA") << int(codeRAZOA) << std::function<void()>(razoa::verifieReglages);
        QTest::newRow("EPAC") << int(codeEpac) << std::function<void()>([] { epac::verifieReglages(); });
    }
    void zoneChargeImpossible() {
        QFETCH(int, modele);
        QFETCH(std::function<void()>, verification);
        ligneDuNiveau(modele, 225, 50, 2000, 1);
        // The setting is worked out once, on the usual load. Afterwards the loads alone change and
        // the check alone runs again, so a different verdict can come from nothing but the load.
        QVERIFY(proposeReglage(modele));
        // Gathers the result of every run of the check and is tested at the end: QVERIFY returns
        // without a value, so it cannot stand in a lambda that returns one.
        bool verifie = true;
        // Runs the check, loads a window on its results, reads it and unloads it. It returns
        // whether the favourable verdict shows and hands back the text on the checks not made,
        // empty when that label is hidden.
        const auto verdict = [&](QString& nonFaits) {
            verifie = verifie && piegeErreur(verification);
            frmDiagnostics* d = charge<frmDiagnostics>();
            nonFaits = visible(d, "lblNonFaits") ? controle<QLabel>(d, "lblNonFaits")->text() : QString();
            const bool conforme = visible(d, nomIndexe("aucun", modele));
            // The window has to go before the next call, which needs one built from the new
            // results.
            decharge<frmDiagnostics>();
            return conforme;
        };
        QString nonFaits;
        // The first verdict is kept and not assumed favourable: what matters is that the same one
        // comes back at the end.
        const bool avant = verdict(nonFaits);
        QVERIFY(nonFaits.isEmpty());
        reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;
        QVERIFY(!verdict(nonFaits));
        QVERIFY2(nonFaits.startsWith("Not checked against the setting guide: the reaches against the load area, "
                                     "which cannot be worked out on this line. The load area: the load current "
                                     "20000 A"),
                 qPrintable(nonFaits));
        QVERIFY2(nonFaits.contains("check the load currents"), qPrintable(nonFaits));
        reseau.transitTri = reseau.transitMono = 1500;
        reseau.transitMax = 2000;
        QCOMPARE(verdict(nonFaits), avant);
        QVERIFY(nonFaits.isEmpty());
        QVERIFY(verifie);
    }

    // With model 0 no panel shows, yet the window loads without recording an error and keeps its
    // button, so it can still be closed.
    void sansModele() {
        selection.typeProtection = 0;
        frmDiagnostics* d = charge<frmDiagnostics>();
        for (int m = 1; m <= 12; ++m) QVERIFY(!visible(d, nomIndexe("panel3d1", m)));
        QVERIFY(visible(d, "Command1"));
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // Opened from the main window's button: modal, reloaded from the
    // current flags each time, the button released when it closes.
    void depuisLaFenetrePrincipale() {
        selection.typeProtection = 4;
        frmDémarre* f = charge<frmDémarre>();
        reglages.calcul.calculFini(true);  // as a computed setting leaves it
        bool enfonce = false, conforme = false, ligne23 = false;
        // The script has to be queued before the click, because click() does not return until the
        // modal window closes. It must close the window itself. Its findings go into local
        // variables checked afterwards, since a QVERIFY in the lambda would leave the lambda and
        // not the test.
        ScriptModal::ajoute([&](QDialog* d) {
            enfonce = f->cmdDiagnostics->isChecked();
            conforme = visible(d, "aucun(4)");
            controle<QPushButton>(d, "Command1")->click();
        });
        f->cmdDiagnostics->click();
        QVERIFY(conforme);
        QVERIFY(enfonce);
        QVERIFY(!f->cmdDiagnostics->isChecked());
        QVERIFY(!estChargee<frmDiagnostics>());
        QVERIFY(!core.diagnosticsAffiches);

        // Raises check 23 between two openings: the second window must show it, which a window
        // kept from the first opening would not.
        diag.diagDiscordance[22] = true;
        ScriptModal::ajoute([&](QDialog* d) {
            conforme = visible(d, "aucun(4)");
            ligne23 = visible(d, "Label1(23)");
            // Closed this time without its button: the main window's button must be released in
            // this case too.
            d->close();
        });
        f->cmdDiagnostics->click();
        QVERIFY(!conforme);
        QVERIFY(ligne23);
        QVERIFY(!estChargee<frmDiagnostics>());
        QVERIFY(!f->cmdDiagnostics->isChecked());
    }

    // Unloading the main window must take the diagnostics window with it and clear the flag that
    // says it is shown.
    void fermeAvecLaFenetrePrincipale() {
        selection.typeProtection = 4;
        charge<frmDémarre>();
        charge<frmDiagnostics>();
        decharge<frmDémarre>();
        QVERIFY(!estChargee<frmDiagnostics>());
        QVERIFY(!core.diagnosticsAffiches);
    }
};

QTEST_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
