// The window loop, the start-up of the main window and the refresh chain.
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmReseauOptions.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "persistence/choix_protection.h"
#include "app/fenetre_titre.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "app/frmDemarre.h"
#include "core/etat_impression.h"
#include "core/modeles.h"
#include "relaycalc/reglages.h"
#include "relayforms/frmPDS.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Enters the relay box: it takes its hint text and applies its opening rule.
void entreRelais(QDialog* d) {
    // sendEvent delivers the event before it returns, so the box has reacted by the time the
    // caller goes on to the OK button, and the step does not depend on the window really holding
    // the focus.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(controle<QComboBox>(d, "txtProtection"), &in);
}

// Looks the control up as a QAbstractButton, so push buttons and radio buttons both work. A failed
// QVERIFY2 marks the test failed but returns from this helper only; the calling handler carries
// on. click() has no effect on a greyed button.
void cliqueDans(QDialog* d, const QString& nom) {
    auto* b = controle<QAbstractButton>(d, nom);
    QVERIFY2(b, qPrintable(nom));
    b->click();
}

// The start window: names typed, then "&Open"; the choice window picks a
// model and confirms.
void choisitDansTitre(const QString& poste, const QString& depart, int modele) {
    // Captured by value: the handler runs later, inside Main(), when this function's parameters
    // are gone.
    ScriptModal::ajoute([=](QDialog* d) {
        saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), poste);
        saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), depart);
        entreRelais(d);
        cliqueDans(d, "cmdOK");
    });
    ScriptModal::ajoute([=](QDialog* d) {
        // The model number is also the index of the radio button. With 4, fenetrePrincipale
        // expects typeProtection 4 and the name PDS once the window is confirmed.
        cliqueDans(d, nomIndexe("Option3D1", modele));
        cliqueDans(d, "Command1");
    });
}

// Only queues the click, so it must come before the call to Main() that shows the window, and
// after the handlers of windows shown earlier.
void quitteTitre() {
    ScriptModal::ajoute([](QDialog* d) { cliqueDans(d, "cmdQuitter"); });
}

// Several tests check that a window is or is not loaded, so one left over from the test before
// would spoil their result. The settings windows are not in this list; tests that depend on them
// unload them with dechargeFenetresReglage.
void dechargeTout() {
    decharge<frmRéseauOptions>();
    decharge<frmDémarre>();
    decharge<frmtitre>();
    decharge<frmChoixProtection>();
    decharge<frmMessage>();
    laisseEvenements();
}

}  // namespace

// The code under test works on shared globals (core, selection, reglages, reseau, trace). A
// typical test gives them starting values, queues one handler for each modal window it expects,
// calls one start-up or refresh function, then compares the globals and the titles of the windows
// shown. Handlers are queued first because the call does not come back while a modal window is
// open.
class TestDemarrage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Qt Test runs this before each test function and before each row of a data table, so rows do
    // not inherit each other's windows.
    void init() {
        dechargeTout();
        nettoyageTest();
    }

    // Leaving from the start window must end Main() after that single window, with the quit flag
    // set and neither the start window nor the choice window still loaded.
    void quitterSansAutreFenetre() {
        quitteTitre();
        Main();
        QCOMPARE(ScriptModal::fenetresMontrees(), QStringList{"VORTELINE"});
        QVERIFY(core.demandeQuitter);
        QCOMPARE(ScriptModal::sansGestionnaire(), 0);
        QVERIFY(!estChargee<frmtitre>());
        QVERIFY(!estChargee<frmChoixProtection>());
    }

    // The registry is filled by Main() even when the user quits at once, which makes this the
    // shortest way to read it. Model codes start at 1 and the list at 0, so code 4 is checked
    // against noms[3], "PDS".
    void registreDesModeles() {
        quitteTitre();
        Main();
        const QStringList noms{"SA 511", "EPAC", "PD3A", "PDS", "PXLC", "PXLP",
                               "PXLN", "RAZOA", "REL 100", "REZ1", "RXAP", "S321-5"};
        for (int m = 1; m <= 12; ++m) {
            QCOMPARE(core.nomsModeles[m], noms[m - 1]);
            // These models have no single-phase view: SA 511, EPAC, PXLP, PXLN and RXAP. The first
            // index of vueDisponible is the load case: 0 three-phase, 1 single-phase, 2 maximal.
            // For m = 11 only the middle entry is false.
            const bool sansMono = m == 1 || m == 2 || m == 6 || m == 7 || m == 11;
            QCOMPARE(core.vueDisponible[0][m], true);
            QCOMPARE(core.vueDisponible[1][m], !sansMono);
            QCOMPARE(core.vueDisponible[2][m], true);
        }
    }

    // Closing the start window by its close box is not a way out: the loop shows it again, and a
    // second handler is needed to quit.
    void fermetureSansChoixRemontreLeTitre() {
        ScriptModal::ajoute([](QDialog* d) { d->close(); });
        quitteTitre();
        Main();
        // The outer parentheses keep the preprocessor from taking the comma between the braces as
        // a separator of macro arguments.
        QCOMPARE(ScriptModal::fenetresMontrees(), (QStringList{"VORTELINE", "VORTELINE"}));
        QCOMPARE(ScriptModal::sansGestionnaire(), 0);
    }

    // With fin true, leaving the main window ends the program; with false, the loop goes back to
    // the start window, which then has to be quit as well.
    void fenetrePrincipale_data() {
        QTest::addColumn<QString>("sortie");  // how the main window is left
        QTest::addColumn<bool>("fin");
        QTest::newRow("Change") << "mnuChangerPoste" << false;
        QTest::newRow("menu leave") << "mnuQuitter" << false;
        QTest::newRow("close box") << "" << false;
        QTest::newRow("Leave button") << "cmdQuitter" << true;
    }
    // Handlers are queued in the order the windows appear: start, choice, main, and the start
    // window again for the rows that return to it. They may capture locals by reference because
    // Main() returns before those go out of scope.
    void fenetrePrincipale() {
        QFETCH(QString, sortie);
        QFETCH(bool, fin);
        choisitDansTitre("Mions", "Vénissieux", 4);
        ScriptModal::ajoute([&](QDialog* d) {
            QVERIFY(dynamic_cast<frmDémarre*>(d));
            // An empty name stands for the close box. Any other name is tried as a menu action
            // first; "cmdQuitter" is expected to match none and so is clicked as a button.
            if (sortie.isEmpty()) d->close();
            else if (auto* a = d->findChild<QAction*>(sortie)) a->trigger();
            else cliqueDans(d, sortie);
        });
        // Starts false, so the later check fails both when the start window never comes back and
        // when it comes back with the old substation still typed in.
        bool titreVide = false;
        if (!fin)
            ScriptModal::ajoute([&](QDialog* d) {
                titreVide = controle<QComboBox>(d, "txtposte")->currentText().isEmpty();
                cliqueDans(d, "cmdQuitter");
            });
        Main();
        // The choice window and the main window both carry the substation in brackets, hence the
        // same title twice.
        QStringList montrees{"VORTELINE", "VORTELINE [Mions]", "VORTELINE [Mions]"};
        if (!fin) montrees << "VORTELINE";
        QCOMPARE(ScriptModal::fenetresMontrees(), montrees);
        QCOMPARE(ScriptModal::sansGestionnaire(), 0);
        // No handler may be left over: one still queued would mean that an expected window was
        // never shown.
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(core.demandeQuitter);
        if (!fin) QVERIFY(titreVide);
        // The model chosen stays in the selection even in the rows where the start window came
        // back empty.
        QCOMPARE(selection.typeProtection, 4);
        QCOMPARE(selection.nomProtection, QString("PDS"));
        QCOMPARE(impression.nomPolice, QString("Arial"));
    }

    // Cancelling the choice returns to the start window with its names kept, unlike coming back
    // from the main window, where they are cleared.
    void choixAnnuleGardeLeTitre() {
        ScriptModal::ajoute([](QDialog* d) {
            saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), "Mions");
            saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), "Lyon");
            entreRelais(d);
            cliqueDans(d, "cmdOK");
        });
        ScriptModal::ajoute([](QDialog* d) { cliqueDans(d, "Command2"); });
        // A value the box would not hold, so a handler that never ran cannot pass for one that
        // read an empty box.
        QString poste = "?";
        ScriptModal::ajoute([&](QDialog* d) {
            poste = controle<QComboBox>(d, "txtposte")->currentText();
            cliqueDans(d, "cmdQuitter");
        });
        Main();
        QCOMPARE(ScriptModal::fenetresMontrees(), (QStringList{"VORTELINE", "VORTELINE [Mions]", "VORTELINE"}));
        QCOMPARE(poste, QString("Mions"));
        QVERIFY(!core.choixFait);
    }

    // The flags start at the opposite of what is expected wherever initDemarre has to change them,
    // so a check cannot pass just because nothing happened. For a new selection the main window
    // must stay unloaded.
    void initDemarreNouvelleSelection() {
        core.nouvelleSelection = true;
        core.signaleErreurs = true;
        reglages.calcul.calculFini(true);
        core.donneesModifiees = true;
        core.protectionInconnue = true;
        initDemarre();
        QVERIFY(core.vuesCalculees);
        QVERIFY(core.reportTriConnu && core.reportMonoConnu);
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY(!core.donneesModifiees);
        QVERIFY(!core.protectionInconnue);
        QVERIFY(core.signaleErreurs);  // untouched: no calculation ran
        QVERIFY(!estChargee<frmDémarre>());
        QCOMPARE(impression.nomPolice, QString("Arial"));
    }

    // initSuperpose has to leave the same clean state as initDemarre does for a new selection, and
    // afterwards autoriseFermeture must refuse.
    void initSuperposeEtats() {
        core.donneesModifiees = core.protectionInconnue = true;
        reglages.calcul.calculFini(true);
        initSuperpose();
        QVERIFY(core.vuesCalculees && core.reportTriConnu && core.reportMonoConnu);
        QVERIFY(!reglages.calcul.calcule() && !core.donneesModifiees && !core.protectionInconnue);
        QCOMPARE(impression.nomPolice, QString("Arial"));
        QVERIFY(!autoriseFermeture());
    }

    // Codes outside 1 to 12 have no settings window. Only 0, meaning no model chosen, asks the
    // user to choose again; 13 and -1 pass without a message.
    void chargeSeule_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("message");
        QTest::newRow("no model") << 0 << true;
        QTest::newRow("above 12") << 13 << false;
        QTest::newRow("negative") << -1 << false;
    }
    void chargeSeule() {
        QFETCH(int, modele);
        QFETCH(bool, message);
        selection.typeProtection = modele;
        // The title and icon of an earlier message are planted here. The prompt must appear under
        // that same title and leave the icon at 2, which shows that only the text is replaced.
        core.titreMessage = "VORTELINE : earlier";
        core.iconeMessage = 2;
        core.modeReglerTout = true;
        core.vuesCalculees = true;  // as the start-up leaves it: no load case recalculated
        QString texte;
        if (message)
            ScriptModal::ajoute([&](QDialog* d) {
                texte = controle<QPlainTextEdit>(d, "lbmMessage")->toPlainText();
                cliqueDans(d, "lblMessage");
            });
        chargeProtection(true);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(ScriptModal::sansGestionnaire(), 0);
        if (message) {
            QCOMPARE(texte, QString("Choisis de nouveau la protection"));
            QCOMPARE(ScriptModal::fenetresMontrees(), QStringList{"VORTELINE : earlier"});
        } else {
            QVERIFY(ScriptModal::fenetresMontrees().isEmpty());
        }
        QCOMPARE(core.iconeMessage, int16_t(2));
        // No settings window computed anything: the relay is not computed.
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY(!core.modeReglerTout);
        QVERIFY(core.donneesModifiees);
        QCOMPARE(core.numeroErreur, int16_t(0));
        // The main window is loaded on this path even though no settings window opened;
        // chargeSeuleEchouee, where the refresh is skipped, expects the opposite.
        QVERIFY(estChargee<frmDémarre>());
    }

    // A settings window whose set-up fails (no network data): the error is
    // reported once, the relay stays not computed, the mode stays the one
    // chosen, and the drawing is not refreshed.
    void chargeSeuleEchouee() {
        // Model 4 does have a settings window, so its set-up is really attempted. The relay is
        // marked computed and the drawing done beforehand, so that the failure has to clear both
        // marks.
        selection.typeProtection = 4;
        core.signaleErreurs = true;
        core.modeReglerTout = false;
        reglages.calcul.calculFini(true);
        trace.traceFait = true;
        QString texte;
        ScriptModal::ajoute([&](QDialog* d) {
            texte = controle<QPlainTextEdit>(d, "lbmMessage")->toPlainText();
            cliqueDans(d, "lblMessage");
        });
        chargeProtection(true);
        QCOMPARE(ScriptModal::fenetresMontrees(), QStringList{"VORTELINE : Attention !"});
        QVERIFY(texte.startsWith("The reckon is impossible with the entered data."));
        QCOMPARE(ScriptModal::sansGestionnaire(), 0);
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY(!core.modeReglerTout);
        QVERIFY(core.donneesModifiees);
        QVERIFY(!trace.traceFait);
        QVERIFY(!estChargee<frmDémarre>());
    }

    // The start-up of a selection whose network was entered in the run runs
    // the three load cases with the messages off and leaves them off.
    void initDemarreSelectionConnue() {
        selection.typeProtection = 13;  // no settings window
        core.signaleErreurs = true;
        core.nouvelleSelection = false;
        // These two flags, with nouvelleSelection false, are what lets the start-up calculate.
        // initDemarreSansLigneDeLaSelection sets neither and expects no calculation.
        core.optionsReseauSaisies = true;
        core.valeursReseauSaisies = true;
        reseau.casTransit = 2;
        initDemarre();
        // Messages left off are the trace of the load cases having run; where nothing is
        // calculated, the flag keeps the value it had.
        QVERIFY(!core.signaleErreurs);
        QVERIFY(core.vuesCalculees);
        QVERIFY(!reglages.calcul.calcule());  // no settings window: nothing computed
        QVERIFY(!core.donneesModifiees);
        QVERIFY(!core.protectionInconnue);
        QVERIFY(estChargee<frmDémarre>());
        QVERIFY(ScriptModal::fenetresMontrees().isEmpty());
    }

    // Names saved earlier, but no network entered for them in the run: the
    // line in memory is another selection's, and nothing is computed on it.
    void initDemarreSansLigneDeLaSelection() {
        // init does not unload the settings windows through dechargeTout, and the check on frmPDS
        // below must speak of this run only.
        dechargeFenetresReglage();
        selection.typeProtection = codePDS;
        core.signaleErreurs = true;
        core.nouvelleSelection = false;
        reseauMaille225(codePDS);
        initDemarre();
        QVERIFY(core.signaleErreurs);
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY(!estChargee<frmPDS>());
        QCOMPARE(reglages.PDS_X1_HT, 0.0);
        QVERIFY(ScriptModal::fenetresMontrees().isEmpty());
    }

    // With false as argument, the call must reset zonesFigees to -1; it starts at 5 so that the
    // reset shows. Model 13 keeps any settings window out of the way.
    void chargePourEdition() {
        selection.typeProtection = 13;
        reseau.zonesFigees = 5;
        core.vuesCalculees = true;
        chargeProtection(false);
        QCOMPARE(reseau.zonesFigees, -1.0);
        QVERIFY(ScriptModal::fenetresMontrees().isEmpty());
        QVERIFY(!reglages.calcul.calcule());
    }

    // A settings window the user opens that cannot compute on the line (an
    // RXAP proposal with an impedance ratio of 0) says so; the click is not
    // left unanswered.
    void reglageImpossibleSignale() {
        charge<frmDémarre>();
        reseauMaille225(11);
        // Set after the network has been filled in, so that filling it cannot overwrite the zero.
        reseau.rapportImpedance = 0;
        core.modeReglerTout = true;
        // Messages are off, yet the failure must still be shown because the user opened the
        // window; the flag must be off again afterwards.
        core.signaleErreurs = false;
        QString message;
        ScriptModal::ajoute([&](QDialog* d) {
            message = core.texteMessage;
            d->hide();
        });
        chargeProtection(false);
        // Unused handlers and settings windows are cleared before the checks, because a failing
        // QVERIFY returns at once and would skip any clean-up placed after it.
        ScriptModal::vide();
        dechargeFenetresReglage();
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY2(message.startsWith("The reckon is impossible with the entered data."), qPrintable(message));
        QVERIFY(!core.signaleErreurs);
    }

    // The options a link kind and a model offer; the single-phase case
    // chosen moves at once to the first one offered where they grey it, and
    // stays where the model is not known.
    void activeVuesParLiaison_data() {
        // Link kind 0 is meshed, 1 and 2 are plant links, 3 is a customer; 5 stands for a kind
        // that changes nothing. "avant" is the enabled state given to all three options
        // beforehand, and "choisi" the case expected at the end: 0 three-phase, 1 single-phase, 2
        // maximal. For a meshed SA 511, single-phase is greyed and the choice moves from 1 to 0;
        // on a plant link only maximal remains, so it moves to 2.
        QTest::addColumn<int>("liaison");
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("avant");
        QTest::addColumn<bool>("tri");
        QTest::addColumn<bool>("mono");
        QTest::addColumn<bool>("max");
        QTest::addColumn<int>("choisi");
        QTest::newRow("meshed PDS") << 0 << 4 << false << true << true << true << 1;
        QTest::newRow("meshed SA 511") << 0 << 1 << true << true << false << true << 0;
        QTest::newRow("meshed EPAC") << 0 << 2 << true << true << false << true << 0;
        QTest::newRow("meshed PXLP") << 0 << 6 << true << true << false << true << 0;
        QTest::newRow("meshed PXLN") << 0 << 7 << true << true << false << true << 0;
        QTest::newRow("meshed RXAP") << 0 << 11 << true << true << false << true << 0;
        QTest::newRow("meshed S321-5") << 0 << 12 << false << true << true << true << 1;
        // Run with the options off and then on: both states must survive, which one row alone
        // could not tell from a forced value.
        QTest::newRow("meshed no model keeps") << 0 << 0 << false << false << false << false << 1;
        QTest::newRow("meshed no model keeps on") << 0 << 0 << true << true << true << true << 1;
        QTest::newRow("meshed model 13 keeps") << 0 << 13 << true << true << true << true << 1;
        QTest::newRow("plant at plant") << 1 << 4 << true << false << false << true << 2;
        QTest::newRow("plant at substation") << 2 << 12 << true << false << false << true << 2;
        // Model 0 here shows that a customer link settles the options without needing a known
        // model.
        QTest::newRow("customer") << 3 << 0 << false << false << false << true << 2;
        QTest::newRow("other link keeps") << 5 << 4 << false << false << false << false << 1;
    }
    void activeVuesParLiaison() {
        QFETCH(int, liaison);
        QFETCH(int, modele);
        QFETCH(bool, avant);
        QFETCH(bool, tri);
        QFETCH(bool, mono);
        QFETCH(bool, max);
        QFETCH(int, choisi);
        quitteTitre();
        Main();  // fills the registry
        frmDémarre* f = charge<frmDémarre>();
        for (QRadioButton* o : {f->chktriphasé, f->chkmonophasé, f->chkmaximal}) o->setEnabled(avant);
        f->chkmonophasé->setChecked(true);
        // Assigned after the button is checked, so activeVues starts from case 1 and the row's
        // link kind whatever the button's own signals did.
        reseau.casTransit = 1;
        reseau.typeLiaison = static_cast<int16_t>(liaison);
        activeVues(static_cast<int16_t>(modele));
        QCOMPARE(f->chktriphasé->isEnabled(), tri);
        QCOMPARE(f->chkmonophasé->isEnabled(), mono);
        QCOMPARE(f->chkmaximal->isEnabled(), max);
        // The checked button and the stored case have to move together; either one alone would
        // leave the window and the calculation on different cases.
        QVERIFY(optionTransit(f, choisi)->isChecked());
        QCOMPARE(int(reseau.casTransit), choisi);
    }

    // A current of -1 is a marker, not an expected result: for those rows the test only checks
    // that neither ready-made current was taken.
    void casEtCourant_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("liaison");
        QTest::addColumn<int>("cas");
        QTest::addColumn<double>("courant");
        // With no button checked, the refresh falls back to the three-phase case.
        QTest::newRow("none selected") << "" << 0 << 0 << 100.0;
        QTest::newRow("three-phase") << "chktriphasé" << 0 << 0 << 100.0;
        QTest::newRow("single-phase") << "chkmonophasé" << 0 << 1 << 200.0;
        QTest::newRow("maximal meshed") << "chkmaximal" << 0 << 2 << 300.0;
        QTest::newRow("maximal customer") << "chkmaximal" << 3 << 2 << 400.0;
        // Plant links: the load area derives the current from the generator.
        QTest::newRow("maximal plant at plant") << "chkmaximal" << 1 << 2 << -1.0;
        QTest::newRow("maximal plant at substation") << "chkmaximal" << 2 << 2 << -1.0;
    }
    // Each source holds a different current, so the result tells which one was read. Maximal on a
    // customer link must give 400, the customer's total, where a meshed link gives 300.
    void casEtCourant() {
        QFETCH(QString, option);
        QFETCH(int, liaison);
        QFETCH(int, cas);
        QFETCH(double, courant);
        frmDémarre* f = charge<frmDémarre>();
        if (!option.isEmpty()) controle<QRadioButton>(f, option)->setChecked(true);
        reseau.typeLiaison = static_cast<int16_t>(liaison);
        // Starts at the single-phase case so that the refresh has to derive the case from the
        // checked button; in the three-phase row it must go from 1 to 0.
        reseau.casTransit = 1;
        reseau.transitTri = 100;
        reseau.transitMono = 200;
        reseau.transitMax = 300;
        reseau.courantTotalClient = 400;
        reseau.transitCourant = 7;
        rafraichitTrace();
        QCOMPARE(reseau.casTransit, int16_t(cas));
        if (courant >= 0) {
            QCOMPARE(reseau.transitCourant, courant);
        } else {
            QVERIFY(reseau.transitCourant != reseau.transitMax);
            QVERIFY(reseau.transitCourant != reseau.courantTotalClient);
        }
        QVERIFY(core.reportTriConnu && core.reportMonoConnu);
    }
};

// Supplies the program's main() with the QApplication that the windows need; it is separate from
// the Main() under test. The moc include has to follow because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestDemarrage)
#include "tst_demarrage.moc"
