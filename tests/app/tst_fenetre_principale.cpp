// Main window: frame, menus, keyboard, hints and the ways out.
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "network/donnees_reseau.h"
#include "persistence/fichier_ini.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/etiquettes.h"
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "outils_test.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include "printing/frmPrint.h"
#include <QTest>
#include <QWindow>

// These Qt tests load the main window, drive it through its controls, menu actions and synthetic
// events, then check its widgets and the program-wide state objects. Loading reads that state, so
// tests that depend on a setting at load time write it before calling charge(). init() resets the
// state before each test function and each data row, and cleanup() unloads the window. A modal
// window blocks its caller, so replies are queued with ScriptModal or repondModal beforehand, and
// a count of zero left over shows that the expected windows did open.
class TestFenetrePrincipale : public QObject {
    Q_OBJECT
    frmDémarre* f = nullptr;

    // Looks the action up by its Qt object name, not by its visible text. The callers dereference
    // the result directly, so the name must belong to an action of the loaded window.
    QAction* menu(const QString& nom) { return f->findChild<QAction*>(nom); }
    // Sends the move straight to the widget, so neither the real pointer nor mouse tracking
    // matters. sendEvent is synchronous: its effects can be read as soon as this returns.
    void survole(QWidget* w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        // The station name ends up in brackets in the window title, which cadre() compares in
        // full.
        selection.nomPoste = "LOUVRES";
        core.vuesCalculees = true;  // the start-up has calculated the three cases
    }
    void cleanup() {
        decharge<frmDémarre>();
        // No event loop runs between tests, so pending deleteLater() calls are carried out here;
        // otherwise an old window could live on into the next test. The member f still holds the
        // old address afterwards, which is why every test assigns it from charge() before using
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cadre() {
        f = charge<frmDémarre>();
        QCOMPARE(f->windowTitle(), QString("VORTELINE [LOUVRES]"));
        // At 15 twips per pixel (1440 per inch, 96 pixels per inch), 10365 / 15 = 691 and 8340 /
        // 15 = 556.
        QCOMPARE(controle(f, "fond")->size(), QSize(691, 556));  // 10,365 by 8,340 twips
        QCOMPARE(f->panCaractéristique->geometry(), QRect(16, 88, 429, 425));
        QVERIFY(f->frmImpress->isHidden());
        QVERIFY(!f->Logo->isHidden());
        QCOMPARE(f->Status->text(), QString("welcome"));
        QCOMPARE(f->cmdextra->text(), QString("set"));
        QCOMPARE(f->cmdQuitter->text(), QString("leave"));
        QCOMPARE(f->Label2[4]->text(), QString("Dessin à main levée"));
        QCOMPARE(f->Label2[12]->text(), QString("Aid : meaning of the icons"));
        // every class shown after the load
        QVERIFY(options.afficheTransit && options.afficheImageLigne && options.afficheDroites30 &&
                options.afficheAntipompage && options.afficheMonophase && options.afficheTriphase &&
                options.afficheZones && options.afficheDirectionnel);
    }

    // No save is offered; the zoom menu is a pop-up only.
    void menus() {
        f = charge<frmDémarre>();
        QVERIFY(f->cmdsave->isHidden());
        QVERIFY(!menu("mnuSauvegarde")->isEnabled());
        QCOMPARE(menu("mnuSauvegarde")->text(), QString("save values..."));
        QCOMPARE(menu("mnuSauvegarde")->shortcut(), QKeySequence("Ctrl+S"));
        QCOMPARE(menu("mnuQuitter")->shortcut(), QKeySequence("Ctrl+X"));
        QCOMPARE(menu("mnuImprimer")->shortcut(), QKeySequence("Ctrl+P"));
        QStringList barre;
        for (QAction* a : f->barreMenus->actions()) barre << a->text();
        // Comparing whole lists checks the order of the entries and also that the zoom menu is
        // absent from the bar. The texts are raw, so the "&" that marks a mnemonic must be there.
        QCOMPARE(barre, (QStringList{"substation", "network", "&drawing", "about"}));
        QCOMPARE(menu("mnuCouleur(5)")->text(), QString("straight lines at 30°"));
        QStringList zoom;
        for (QAction* a : f->mnuZoom->actions()) zoom << a->text();
        QCOMPARE(zoom, (QStringList{"&Redraw", "ideal zoom ", "Zoom +", "Zoom -", "&Zoom..."}));
    }

    void zooms() {
        f = charge<frmDémarre>();
        // Cleared first, so that the check after the zoom proves that zooming itself marks the
        // data as modified.
        core.donneesModifiees = false;
        menu("mnuZoomIn")->trigger();
        QCOMPARE(f->imgCaractéristique->scaleWidth(), 20.f);
        QCOMPARE(f->imgCaractéristique->scaleTop(), 10.f);
        QVERIFY(core.donneesModifiees);
        menu("mnuZoomOut")->trigger();
        menu("mnuZoomOut")->trigger();
        // With the view centred on zero, a width of 20 puts the left edge at -10; two doublings
        // take it to -20 and then to -40.
        QCOMPARE(f->imgCaractéristique->scaleLeft(), -40.f);
        // Checked while still false, so that the custom zoom entry below is known to be what
        // switches the frame zoom on.
        QVERIFY(!trace.zoomCadre);
        menu("mnuCustomZoom")->trigger();
        QVERIFY(trace.zoomCadre);
    }

    // In these rows "trois" always equals "piquee", while "deux" is true only for a line that is
    // not "piquee" and whose link type is not 3. The plant link, type 2, therefore behaves like
    // type 0.
    void bouts_data() {
        QTest::addColumn<bool>("piquee");
        QTest::addColumn<int>("liaison");
        QTest::addColumn<bool>("deux");
        QTest::addColumn<bool>("trois");
        QTest::newRow("two-ended meshed") << false << 0 << true << false;
        QTest::newRow("three-ended") << true << 0 << false << true;
        QTest::newRow("customer link") << false << 3 << false << false;
        QTest::newRow("three-ended customer") << true << 3 << false << true;
        QTest::newRow("plant link") << false << 2 << true << false;
    }
    void bouts() {
        QFETCH(bool, piquee);
        QFETCH(int, liaison);
        QFETCH(bool, deux);
        QFETCH(bool, trois);
        // Both inputs have to be in place before the load, because the menu states are checked
        // straight after it with no other action in between.
        selection.lignePiquee = piquee;
        reseau.typeLiaison = int16_t(liaison);
        f = charge<frmDémarre>();
        QCOMPARE(menu("mnudeuxbouts")->isEnabled(), deux);
        QCOMPARE(menu("mnutroisbouts")->isEnabled(), trois);
    }

    void chargement_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<bool>("reglerTout");
        QTest::addColumn<bool>("nouvelle");
        QTest::newRow("maximal, modify") << 2 << false << false;
        QTest::newRow("three-phase, return") << 0 << true << false;
        QTest::newRow("single-phase, new selection") << 1 << false << true;
        // A case outside 0 to 2 must leave all three load-case options unchecked: with 5, each of
        // the comparisons with 0, 1 and 2 in the test expects false.
        QTest::newRow("unknown case") << 5 << false << false;
    }
    void chargement() {
        QFETCH(int, cas);
        QFETCH(bool, reglerTout);
        QFETCH(bool, nouvelle);
        reseau.casTransit = int16_t(cas);
        core.modeReglerTout = reglerTout;
        core.nouvelleSelection = nouvelle;
        // Starts as true so that the final check can only pass if the load clears it. The
        // new-selection flag works the same way in the row that sets it: it must be false after
        // every load.
        trace.reseauTrace = true;
        f = charge<frmDémarre>();
        QCOMPARE(f->chktriphasé->isChecked(), cas == 0);
        QCOMPARE(f->chkmonophasé->isChecked(), cas == 1);
        QCOMPARE(f->chkmaximal->isChecked(), cas == 2);
        QCOMPARE(f->chkréglertout->isChecked(), reglerTout);
        QCOMPARE(f->chkpanneauprotection->isChecked(), !reglerTout);
        // Loading never counts the network as entered: only its windows,
        // confirmed for this selection, do.
        QVERIFY(!core.optionsReseauSaisies);
        QVERIFY(!core.valeursReseauSaisies);
        QVERIFY(!core.nouvelleSelection);
        QVERIFY(!f->chargementEnCours);
        QVERIFY(!trace.reseauTrace);  // neither drawn nor computed
    }

    // The loading flag is the program-wide one: the load-case handler that
    // runs during the load sees it and only loads the settings window (here
    // with no model chosen, which asks for the model again).
    void drapeauChargement() {
        core.vuesCalculees = false;
        reseau.casTransit = 2;
        selection.typeProtection = 0;
        bool pendant = false;
        // Queued before the load because the message opens while charge() is still running. The
        // flag has to be sampled inside the handler, since it is already down again by the time
        // charge() returns.
        ScriptModal::ajoute([&](QDialog*) { pendant = reseau.chargementEnCours; });
        f = charge<frmDémarre>();
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.texteMessage, QString("Choisis de nouveau la protection"));
        QVERIFY(pendant);
        QVERIFY(!reseau.chargementEnCours);
    }

    // Only the leave button asks to quit the program, and only "change" announces a change of
    // station. "initialise" is the value expected of three initialisation flags: changing station
    // clears them, while every way of leaving keeps them.
    void sorties_data() {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<bool>("quitter");
        QTest::addColumn<bool>("changement");
        QTest::addColumn<bool>("initialise");
        QTest::newRow("leave button") << "cmdQuitter" << true << false << true;
        QTest::newRow("change") << "mnuChangerPoste" << false << true << false;
        QTest::newRow("leave menu") << "mnuQuitter" << false << false << true;
        QTest::newRow("close box") << "" << false << false << true;
    }
    void sorties() {
        QFETCH(QString, commande);
        QFETCH(bool, quitter);
        QFETCH(bool, changement);
        QFETCH(bool, initialise);
        f = charge<frmDémarre>();
        // All three flags start raised, so that a reset by the command is visible and so is the
        // lack of one.
        core.traceInitialise = core.fenetreInitialisee = core.metriquesInitialisees = true;
        core.demandeQuitter = false;
        // Seeded with the opposite of the expected result where a command must act: true for the
        // leave button, which has to clear it, and false for "change", which has to set it. For
        // the leave menu and the close box it starts false and must stay so.
        core.changementPoste = !changement && commande == "cmdQuitter";
        bool fini = false;
        ScriptModal::ajoute([&](QDialog* d) {
            // An empty name stands for the close box. Any other name is tried first as a push
            // button and then as a menu action, so one table covers the three kinds of exit.
            if (commande.isEmpty())
                d->close();
            else if (auto* b = controle<QPushButton>(d, commande))
                b->click();
            else
                d->findChild<QAction*>(commande)->trigger();
            // Read inside the handler, so the window must already count as unloaded when the
            // command returns, before montreModal() does. It also proves that the handler ran.
            fini = !estChargee<frmDémarre>();
        });
        montreModal(f);
        QVERIFY(fini);
        // From here on only global state is read, because the window has been unloaded and f must
        // not be used.
        QCOMPARE(core.demandeQuitter, quitter);
        QCOMPARE(core.changementPoste, changement);
        QCOMPARE(core.traceInitialise, initialise);
        QCOMPARE(core.fenetreInitialisee, initialise);
        QCOMPARE(core.metriquesInitialisees, initialise);
    }

    void clavier() {
        // Starts in "return" mode, so that a later switch to "modify" can be seen.
        core.modeReglerTout = true;
        f = charge<frmDémarre>();
        QVERIFY(f->chkréglertout->isChecked());
        // Escape does nothing without a print job, and cancels one.
        QTest::keyClick(f->cmdextra, Qt::Key_Escape);
        QVERIFY(!impression.impressionAnnulee);
        QVERIFY(estChargee<frmDémarre>());
        // This flag is what makes Escape count as cancelling a print job. The key goes to an
        // option button rather than to the window, which shows that the window handles it
        // whichever control receives it.
        trace.jaugeActive = true;
        QTest::keyClick(f->chktriphasé, Qt::Key_Escape);
        QVERIFY(impression.impressionAnnulee);
        // Enter presses "set"; afterwards the window returns to "Modify"
        // unless the settings window was cancelled.
        // Without this line's network entered, "set" says so and computes
        // nothing from another line.
        selection.typeProtection = 4;
        core.signaleErreurs = true;
        repondModal("lblMessage");
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY2(core.texteMessage.startsWith("The network of this line is not entered yet"), qPrintable(core.texteMessage));
        // The refusal is a message and not an error, so the error number stays at zero, nothing is
        // calculated and the mode below is unchanged.
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY(f->chkréglertout->isChecked());
        // A settings window that fails on zero network data: the error is
        // reported, which leaves the cancel mark.
        core.optionsReseauSaisies = true;
        core.valeursReseauSaisies = true;
        repondModal("lblMessage");
        QTest::keyClick(f, Qt::Key_Return);
        // -1 is the cancel mark. While it is set, "set" does not bring the window back to
        // "modify", as the option checked below shows.
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(f->chkréglertout->isChecked());
        selection.typeProtection = 0;
        // The mark left by the failed attempt has to be cleared, or the next press would again
        // count as cancelled. Key_Enter is the keypad key, so both Enter keys get tested.
        core.numeroErreur = 0;
        QTest::keyClick(f->chkmaximal, Qt::Key_Enter);
        QVERIFY(f->chkpanneauprotection->isChecked());
        // Keys never reach the controls.
        f->chkmaximal->setFocus();
        // Space would normally check a focused radio button. It stays unchecked because the window
        // takes the key first.
        QTest::keyClick(f->chkmaximal, Qt::Key_Space);
        QVERIFY(!f->chkmaximal->isChecked());
    }

    // "set" before this line's network is entered names the network
    // windows not yet confirmed for this selection, and only those.
    void reseauAConfirmer_data() {
        // The case with both windows confirmed has no row, since "set" then goes past this
        // message. Each "attendu" is only the middle of the sentence; the test adds the fixed
        // beginning and end, so a change of wording may touch both places.
        QTest::addColumn<bool>("options");
        QTest::addColumn<bool>("valeurs");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("neither") << false << false
                                 << "confirm its \"network options...\" and its \"network values...\" (menu \"network\")";
        QTest::newRow("options confirmed") << true << false << "confirm its \"network values...\" (menu \"network\")";
        QTest::newRow("values confirmed") << false << true << "confirm its \"network options...\" (menu \"network\")";
    }
    void reseauAConfirmer() {
        QFETCH(bool, options);
        QFETCH(bool, valeurs);
        QFETCH(QString, attendu);
        f = charge<frmDémarre>();
        selection.typeProtection = 4;
        core.optionsReseauSaisies = options;
        core.valeursReseauSaisies = valeurs;
        repondModal("lblMessage");
        f->cmdextra->click();
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.texteMessage, "The network of this line is not entered yet: " + attendu + ", then set the relay.");
        QVERIFY(!reglages.calcul.calcule());
    }

    // While a label is typed with the text tool, keys edit the label.
    void saisieTexte() {
        f = charge<frmDémarre>();
        QCOMPARE(trace.outilDessin, int16_t(1));
        ajouteTexte(1, 2);
        // The number is kept because the current label goes back to 0, meaning none, once typing
        // ends, while the label itself must still be found.
        const int n = trace.etiquetteCourante;
        QVERIFY(n > 0);
        // Backspace on a label that is still empty must leave it empty.
        QTest::keyClick(f, Qt::Key_Backspace);
        QCOMPARE(etiquetteTrace(n)->text(), QString());
        // The keys go to the "set" button on purpose: its space would normally click the button,
        // yet it has to end up in the label. "Zs x" less one character leaves "Zs ", with the
        // trailing space kept.
        QTest::keyClicks(f->cmdextra, "Zs x");
        QTest::keyClick(f, Qt::Key_Backspace);
        QCOMPARE(etiquetteTrace(n)->text(), QString("Zs "));
        // Delete types nothing, though the system gives it the text DEL.
        QKeyEvent suppr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
        QApplication::sendEvent(f, &suppr);
        QCOMPARE(etiquetteTrace(n)->text(), QString("Zs "));
        // Return ends the typing and keeps the text, instead of pressing "set" as it does when no
        // label is open.
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(trace.etiquetteCourante, int16_t(0));
        QCOMPARE(etiquetteTrace(n)->text(), QString("Zs "));
        // Escape removes the label being typed.
        ajouteTexte(3, 4);
        const int m = trace.etiquetteCourante;
        QTest::keyClicks(f, "x");
        // With a print job marked as running, Escape has two possible meanings. The label must
        // win: it disappears and the job is not cancelled.
        trace.jaugeActive = true;
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(!etiquetteTrace(m));
        QCOMPARE(trace.etiquetteCourante, int16_t(0));
        QVERIFY(!impression.impressionAnnulee);
    }

    void set_selectionneLeCas() {
        reseau.casTransit = 1;
        f = charge<frmDémarre>();
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for a moment. This gives a window with no load case selected although casTransit
        // is 1, and "set" must select it again.
        f->chkmonophasé->setAutoExclusive(false);
        f->chkmonophasé->setChecked(false);
        f->chkmonophasé->setAutoExclusive(true);
        // Without both confirmations "set" would stop at the message about the network not being
        // entered.
        core.optionsReseauSaisies = true;
        core.valeursReseauSaisies = true;
        f->cmdextra->click();
        QVERIFY(f->chkmonophasé->isChecked());
    }

    void indices_data() {
        // Names such as "Label2(7)" are complete object names, index included. The hints are
        // compared letter for letter, spelling too, so a text corrected in the window must be
        // changed here as well.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("indice");
        QTest::newRow("leave") << "cmdQuitter" << "LeaveVORTELINE";
        QTest::newRow("print") << "cmdprint" << "printing of the setting";
        QTest::newRow("diagnostics") << "cmdDiagnostics" << "Setting diagnostics";
        QTest::newRow("set") << "cmdextra" << "Relay setting";
        QTest::newRow("help") << "cmdhelp" << "a little help on the icons";
        QTest::newRow("circles") << "chkcercles" << "complet circles (in dotted lines)";
        QTest::newRow("labels") << "chklabels" << "nevralgic points, with their name";
        QTest::newRow("points") << "chkpoints" << "Nevralgic points";
        QTest::newRow("maximal") << "chkmaximal" << "Choice of load report defining the transit area";
        QTest::newRow("three-phase") << "chktriphasé" << "Choice of the load report defining the transit area";
        QTest::newRow("modify") << "chkpanneauprotection" << "Each value is set separately";
        QTest::newRow("return") << "chkréglertout"
                                << "The modification of a value re-initialise the calculation of the other values";
        QTest::newRow("help text") << "Label2(7)" << "A little help on the icons...";
        QTest::newRow("help frame") << "Frame3D2" << "A little help on the icons...";
        QTest::newRow("progress") << "printbar" << "Bar of printing progress";
        QTest::newRow("status") << "Status" << "Help line";
        QTest::newRow("printstatus") << "printstatus" << "Messages (printing, zoom)";
        QTest::newRow("tool") << "cmdoption(3)" << "Drawing option : rubber";
        QTest::newRow("background") << "fond" << "VORTELINE";
        QTest::newRow("toolbar panel") << "Panel3D8" << "VORTELINE";
    }
    void indices() {
        QFETCH(QString, nom);
        QFETCH(QString, indice);
        f = charge<frmDémarre>();
        ScriptModal::ajoute([&](QDialog*) {
            // The marker replaces whatever the help line showed, so a hint left from earlier
            // cannot pass for the result of this move.
            f->Status->setText("?");
            survole(controle(f, nom));
        });
        montreModal(f);
        QCOMPARE(f->Status->text(), indice);
    }

    // A move over the menu bar writes no hint and reaches the bar, which
    // lights the entry under the pointer.
    void survolMenus() {
        f = charge<frmDémarre>();
        // This local name hides the global reseau for the rest of the function.
        QAction* reseau = f->mnuRéseau->menuAction();
        QAction* actif = nullptr;
        ScriptModal::ajoute([&](QDialog*) {
            f->Status->setText("?");
            const QPointF p = f->barreMenus->actionGeometry(reseau).center();
            QMouseEvent e(QEvent::MouseMove, p, f->barreMenus->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(f->barreMenus, &e);
            // Taken while the window is still shown, because the highlighted entry is a state of
            // the live menu bar.
            actif = f->barreMenus->activeAction();
        });
        montreModal(f);
        QCOMPARE(f->Status->text(), QString("?"));
        QCOMPARE(actif, reseau);
    }

    void aide() {
        f = charge<frmDémarre>();
        QObject* fond = controle(f, "fond");
        // Qt paints sibling widgets in the order of the parent's child list, so a higher index
        // means in front. The same button brings the panel forward and sends it back.
        const auto devant = [&] {
            return fond->children().indexOf(f->panHelp) > fond->children().indexOf(f->panCaractéristique);
        };
        QVERIFY(!devant());
        f->cmdhelp->click();
        QVERIFY(f->cmdhelp->isChecked());
        QVERIFY(devant());
        f->cmdhelp->click();
        QVERIFY(!devant());
    }

    // In front of the plot the help panel hides it, and every explanation
    // stands whole inside its group, above the panel's title.
    void aideLisible() {
        f = charge<frmDémarre>();
        f->show();
        SurfaceTrace* s = f->imgCaractéristique;
        const int32_t magenta = 16711935;
        // 16711935 is 0xFF00FF, full red and full blue, so it reads the same in either byte order.
        // The 161 lines, 0.25 apart from -20 to 20, cover the plot with a colour that is easy to
        // count.
        for (double y = -20; y <= 20; y += 0.25) s->ligne(-20, y, 20, y, magenta, 0, 3);
        f->cmdhelp->click();
        QCoreApplication::processEvents();
        // The grab is made from the common parent, not from the panel, so that any part of the
        // plot showing through the panel appears in the image.
        const QImage image = controle(f, "fond")->grab(f->panHelp->geometry()).toImage();
        int traversants = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) traversants += image.pixelColor(x, y) == QColor(255, 0, 255);
        QCOMPARE(traversants, 0);

        const QRect titre = f->Label2[12]->geometry();
        QVERIFY(f->panHelp->contentsRect().contains(titre));
        // Stops before index 12, which is the panel's title and is checked on its own above.
        for (int i = 0; i < 12; ++i) {
            QLabel* l = f->Label2[i];
            QWidget* groupe = l->parentWidget();
            const QString quoi = l->text();
            // A widget's geometry is relative to its parent, so it can be compared directly with
            // the group's contents rectangle.
            QVERIFY2(groupe->contentsRect().contains(l->geometry()), qPrintable(quoi));
            QVERIFY2(groupe->contentsRect().contains(f->Picture2[i]->geometry()), qPrintable(quoi));
            // Being inside the group is not enough: a label narrower than its text would fit and
            // still be cut off.
            QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()), qPrintable(quoi));
            QVERIFY2(f->panHelp->contentsRect().contains(groupe->geometry()), qPrintable(quoi));
            QVERIFY2(!groupe->geometry().intersects(titre), qPrintable(quoi));
        }
    }

    // The logo shows its whole name.
    void logo() {
        f = charge<frmDémarre>();
        // With no flags, size() treats line breaks in the text as new lines, so both the width and
        // the height of a logo on several lines are measured.
        const QSize texte = f->Logo->fontMetrics().size(0, f->Logo->text());
        QVERIFY(f->Logo->contentsRect().width() >= texte.width());
        QVERIFY(f->Logo->contentsRect().height() >= texte.height());
        QVERIFY(f->panel3d1->geometry().top() > f->Logo->geometry().bottom());
    }

    // Labels placed at the plot's edges (tick values, point names) stay
    // whole inside it; those placed off the plot stay off it.
    void etiquettesAuxBords_data() {
        // Where the label's corner goes, as fractions of the plot's width
        // and height from its top left corner.
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::newRow("right edge") << 1.0 << 0.5;
        QTest::newRow("near the right edge") << 0.99 << 0.5;
        QTest::newRow("bottom edge") << 0.5 << 1.0;
        QTest::newRow("bottom right corner") << 1.0 << 1.0;
        QTest::newRow("top left corner") << 0.0 << 0.0;
    }
    void etiquettesAuxBords() {
        QFETCH(double, fx);
        QFETCH(double, fy);
        f = charge<frmDémarre>();
        SurfaceTrace* s = f->imgCaractéristique;
        // Turns the fractions into plot units. With a left edge of -20 and a width of 40, for
        // example, 0.99 gives 19.6, close enough to the edge for the text to run over it if
        // nothing moved it.
        const double gauche = s->scaleLeft() + fx * s->scaleWidth(), haut = s->scaleTop() + fy * s->scaleHeight();
        QLabel* l = s->creeEtiquette(1);
        l->setText("100");
        // The label needs its final size before it is placed, since whether it fits depends on its
        // width and height.
        l->adjustSize();
        s->placeEtiquette(l, gauche, haut);
        QVERIFY2(s->rect().contains(l->geometry()), qPrintable(QString("%1, %2").arg(l->x()).arg(l->y())));
        // Only the label on screen is shifted inwards. The recorded position remains the one asked
        // for.
        QCOMPARE(gaucheEtiquette(l), gauche);
        QCOMPARE(hautEtiquette(l), haut);
        // Half a plot width past the right edge, the label must be left outside and not pulled
        // back to the border.
        s->placeEtiquette(l, s->scaleLeft() + 1.5 * s->scaleWidth(), haut);
        QVERIFY(!s->rect().intersects(l->geometry()));
    }

    void commandeImprimer() {
        f = charge<frmDémarre>();
        // A cancel mark left from an earlier job must be cleared by the print command.
        impression.impressionAnnulee = true;
        f->cmdprint->click();
        QVERIFY(!f->cmdprint->isChecked());
        QCOMPARE(f->printstatus->text(), QString("printing of the setting"));
        QVERIFY(!impression.impressionAnnulee);
        QVERIFY(f->frmImpress->isHidden());
        QVERIFY(!f->Logo->isHidden());
    }

    // The print window opened from the main window stays in front of it:
    // both are dialogs, which the window manager may otherwise stack either
    // way, the print window then hidden under the window it blocks.
    void fenetreImpressionDevant() {
        f = charge<frmDémarre>();
        QWindow* parent = nullptr;
        QWindow* attendu = nullptr;
        bool montree = false;
        // The inner handler is queued from inside the outer one, just before the click, because
        // that click does not return until the print window has closed. The parent has to be read
        // while the print window is still open.
        ScriptModal::ajoute([&](QDialog* d) {
            attendu = d->windowHandle();
            ScriptModal::ajoute([&](QDialog* p) {
                montree = dynamic_cast<frmPrint*>(p) != nullptr;
                parent = p->windowHandle() ? p->windowHandle()->transientParent() : nullptr;
                controle<QPushButton>(p, "cmd(1)")->click();
            });
            f->cmdprint->click();
            d->hide();
        });
        montreModal(f);
        QVERIFY(montree);
        QVERIFY(attendu);
        QCOMPARE(parent, attendu);
    }

    // "print...": the options go to the initialisation file even when
    // cancelled; after OK the setting prints without the options window
    // coming back.
    void menuImprimer_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("imprime");
        QTest::newRow("cancel") << "cmd(1)" << false;
        QTest::newRow("OK") << "cmd(0)" << true;
    }
    void menuImprimer() {
        QFETCH(QString, bouton);
        QFETCH(bool, imprime);
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        // The initialisation file is redirected to a temporary folder, which is removed when the
        // test ends.
        selection.repertoireIni = dossier.path();
        const QString pdf = dossier.filePath("rapport.pdf");
        // Printing to a file makes the result observable: the PDF exists only if the setting was
        // really printed.
        imprimante().sortiePdf(pdf);
        impression.nomPolice = "Arial";
        f = charge<frmDémarre>();
        options.partiesImprimees = {true, false, false};
        options.nombreCopies = 1;
        repondModal(bouton);
        // A spare reply for a second options window that must not open. It has to be left over,
        // hence the count of 1 below and the single window shown.
        repondModal("cmd(0)");
        const int avant = int(ScriptModal::fenetresMontrees().size());
        menu("mnuImprimer")->trigger();
        // The printer is shared, so it is put back before the first check that follows: a failing
        // QCOMPARE returns at once and would skip a later restore.
        imprimante().sortieSysteme();
        QCOMPARE(int(ScriptModal::fenetresMontrees().size()) - avant, 1);
        QCOMPARE(ScriptModal::restants(), 1);
        QFile ini(fichierIni());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString texte = QString::fromLocal8Bit(ini.readAll());
        QVERIFY(texte.contains("[Impression]"));
        QVERIFY(texte.contains("Copies=1"));
        QCOMPARE(QFile::exists(pdf), imprime);
        QVERIFY(f->frmImpress->isHidden());
        QVERIFY(!f->Logo->isHidden());
    }

    // QWidget destroys the controls after the window's destructor: a press
    // or double click they get meanwhile reaches none of the window's
    // handlers (legend row, load-case option, plot).
    void evenementsApresDestructeur_data() {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<int>("type");
        QTest::newRow("legend row") << "lblline1" << int(QEvent::MouseButtonPress);
        QTest::newRow("load case") << "chktriphasé" << int(QEvent::MouseButtonDblClick);
        QTest::newRow("plot") << "" << int(QEvent::MouseButtonPress);
    }
    void evenementsApresDestructeur() {
        // The local name hides the controle() helper, which is why the target is looked up with
        // findChild below.
        QFETCH(QString, controle);
        QFETCH(int, type);
        f = charge<frmDémarre>();
        // A QPointer becomes null when its widget dies, so the callback can tell whether the
        // target still exists.
        QPointer<QWidget> cible = controle.isEmpty() ? static_cast<QWidget*>(f->imgCaractéristique)
                                                     : f->findChild<QWidget*>(controle);
        QVERIFY(cible);
        trace.outilDessin = 4;  // circles: a press on the plot sets the anchor
        trace.ancreX = 1234;
        // Together with the anchor and the transit display, this gives one witness per row: a
        // handler that still ran would change one of the three values checked at the end.
        core.reportTriConnu = true;
        bool envoye = false;
        // The menu bar is the window's first child to go.
        connect(f->barreMenus, &QObject::destroyed, this, [&] {
            if (!cible) return;
            QMouseEvent e(QEvent::Type(type), QPointF(2, 2), cible->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(cible, &e);
            envoye = true;
        });
        f->decharge();
        // Forces the destruction here, while the local variables captured by reference are still
        // alive. Left to cleanup(), the callback would run after they had gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Without this check the test would also pass if the target had died before the menu bar
        // and no event had been sent.
        QVERIFY(envoye);
        QVERIFY(options.afficheTransit);
        QVERIFY(core.reportTriConnu);
        QCOMPARE(trace.ancreX, 1234.f);
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestFenetrePrincipale)
#include "tst_fenetre_principale.moc"
