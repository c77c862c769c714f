// The start window, the relay-model choice and the relay-number window.
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmReseauOptions.h"
#include "base_test.h"
#include "outils_test.h"
#include "persistence/fichier_ini.h"
#include "persistence/choix_protection.h"
#include "app/fenetre_titre.h"
#include "persistence/numero_protection.h"
#include "core/selection.h"
#include "relaycalc/fiches.h"
#include "plot/etat_trace.h"
#include "superposition/etat_superposition.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The focus event goes straight to the widget, so its entry handling runs at once, with no need
// for an active window. The application's real focus does not move; a test that needs it to move
// clicks with the mouse instead, as ouvrirDansToutOrdre does.
void entre(QWidget* w) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

// qFatal ends the whole test program, so callers may use the result without a null check. A
// renamed box shows up here by its name.
QComboBox* boite(QWidget* f, const QString& nom) {
    auto* b = controle<QComboBox>(f, nom);
    if (!b) qFatal("no box %s", qPrintable(nom));
    return b;
}

// Types into a name box as a user does: enter, replace the text, leave.
// Pastes into the box as a user does: its whole text selected with the
// keys, then Ctrl+V with `texte` on the clipboard (text no key types: line
// breaks, tabs, lone surrogates, a whole page).
void colle(QLineEdit* box, const QString& texte) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    QGuiApplication::clipboard()->setText(texte);
    // Home then Shift+End selects the old text, so the paste replaces it. Without the selection
    // the clipboard text would be inserted beside what the box already held.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The order matters: on entry the box still holds its old name, and on leaving it holds the new
// one, which is what quitterUnPoste relies on. setEditText sends no key events; where the path of
// the keys counts, the tests type or paste instead.
void tapeNom(QWidget* f, const QString& nom, const QString& texte) {
    QComboBox* b = boite(f, nom);
    entre(b);
    b->setEditText(texte);
    quitte(b);
}

// The choice window's answer: a model (0 = none clicked) then OK, or cancel.
void repondChoix(int modele, bool ok = true) {
    // The script is queued now and runs later, once a dialog is up, so this must be called before
    // the click or call that opens the dialog: that call does not return until the dialog is
    // closed. The lambda copies modele and ok because both parameters are gone by the time it
    // runs.
    ScriptModal::ajoute([=](QDialog* d) {
        if (modele > 0) controle<QRadioButton>(d, nomIndexe("Option3D1", modele))->click();
        controle<QPushButton>(d, ok ? "Command1" : "Command2")->click();
    });
}

// A window left loaded would be met again by the next test. A successful Open, for instance,
// leaves frmRéseauOptions loaded but hidden.
void dechargeTout() {
    decharge<frmRéseauOptions>();
    decharge<frmtitre>();
    decharge<frmChoixProtection>();
    decharge<frmnuméro>();
    decharge<frmMessage>();
    laisseEvenements();
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. The tests set the shared globals (core, selection, superpo, reseau,
// trace), drive a window, then read the globals back, so a test must set the values it depends on.
class TestSelection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Qt Test calls this before each test and before each row of a data table. Tidying up here
    // rather than at the end of a test matters because a failed QCOMPARE or QVERIFY returns at
    // once and would skip any tidying placed after it.
    void init() {
        dechargeTout();
        nettoyageTest();
    }

    void etatALOuverture() {
        frmtitre* f = charge<frmtitre>();
        f->show();
        QCOMPARE(f->windowTitle(), QString("VORTELINE"));
        // isHidden() is true for a widget hidden in its own right, whereas a widget whose parent
        // is hidden is merely not visible. The check therefore does not pass just because a
        // surrounding page is out of sight.
        for (const char* cache : {"chksuperposer", "cmdSupprimer", "Onglet(1)", "Status", "txtnuméro", "lblnuméro",
                                  "txtnuméro2", "lblnuméro2"})
            QVERIFY2(controle(f, cache)->isHidden(), cache);
        // Nothing named yet: Open waits for substations A and B.
        QVERIFY(!controle<QPushButton>(f, "cmdOK")->isEnabled());
        QCOMPARE(controle<QPushButton>(f, "cmdOK")->text(), QString("&Open"));
        // The relay box's hint is no name.
        QCOMPARE(f->txtProtection->lineEdit()->placeholderText(), QString("click on open"));
        QCOMPARE(controle<QPushButton>(f, "cmdQuitter")->text(), QString("&Leave"));
        QCOMPARE(controle<QLabel>(f, "lblPoste")->text(), QString("Name of substation  &A "));
        QCOMPARE(controle<QLabel>(f, "TitreOnglet(0)")->text(), QString("Substation 1"));
        QVERIFY(controle<QWidget>(f, "options(0)")->isVisible());
        // The tab hangs from the lower edge of the pages.
        QCOMPARE(controle(f, "Onglet(0)")->geometry().top(), controle(f, "Shape1")->geometry().bottom() + 1);
        QVERIFY(f->findChild<QAction*>("a_propos"));
        for (const char* nom : {"txtposte", "txtDépart", "txtPiquage", "txtProtection"}) {
            QVERIFY(boite(f, nom)->isEditable());
            QVERIFY(boite(f, nom)->currentText().isEmpty());
        }
        QVERIFY(!boite(f, "txtProtection2")->isEditable());
    }

    // Each row fills six boxes, then enters the box named in entree, and gives the state of Open
    // and the message expected from that entry. The names must stay in the order of the array
    // boites in regleDOuverture, which pairs them by index.
    void regleDOuverture_data() {
        QTest::addColumn<bool>("superpose");
        QTest::addColumn<QStringList>("noms");  // A1, B1, C1, R1, A2, B2
        QTest::addColumn<QString>("entree");
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<QString>("statut");  // empty: hidden
        QTest::newRow("A with A, B, relay") << false << QStringList{"A", "B", "", "R", "", ""} << "txtposte" << true << "";
        // The relay box only carries a name: the model is chosen after Open.
        QTest::newRow("A without relay") << false << QStringList{"A", "B", "", "", "", ""} << "txtposte" << true << "";
        QTest::newRow("A alone") << false << QStringList{"A", "", "", "R", "", ""} << "txtposte" << false << "";
        QTest::newRow("B without A") << false << QStringList{"", "B", "", "R", "", ""} << "txtDépart" << false
                                     << "Tu dois sélectionner un poste préalablement";
        // The message names the empty boxes.
        QTest::newRow("C without B") << false << QStringList{"A", "", "C", "R", "", ""} << "txtPiquage" << false
                                     << "Tu dois sélectionner un départ préalablement";
        QTest::newRow("C without A, B") << false << QStringList{"", "", "C", "R", "", ""} << "txtPiquage" << false
                                        << "Tu dois sélectionner un poste et un départ préalablement";
        QTest::newRow("relay with A, B") << false << QStringList{"A", "B", "", "", "", ""} << "txtProtection" << true
                                         << "";
        QTest::newRow("relay without B") << false << QStringList{"A", "", "", "", "", ""} << "txtProtection" << false
                                         << "Tu dois sélectionner un départ préalablement";
        // The tap C is filled here but does not count: the message asks for substation A alone,
        // since B has a name.
        QTest::newRow("relay without A") << false << QStringList{"", "B", "C", "", "", ""} << "txtProtection" << false
                                         << "Tu dois sélectionner un poste préalablement";
        // A name made of blanks counts as missing, so the message is the same as for an empty box.
        QTest::newRow("relay, A of blanks") << false << QStringList{" ", "B", "", "", "", ""} << "txtProtection"
                                            << false << "Tu dois sélectionner un poste préalablement";
        QTest::newRow("relay without A, B") << false << QStringList{"", "", "", "", "", ""} << "txtProtection" << false
                                            << "Tu dois sélectionner un poste et un départ préalablement";
        QTest::newRow("number box") << false << QStringList{"", "", "", "", "", ""} << "txtnuméro" << false << "";
        // The first page is filled just as in the first row, which opens. With superposition on,
        // the same entry leaves Open disabled, even with A2 and B2 filled, and shows no message.
        QTest::newRow("superposed, second page missing")
            << true << QStringList{"A", "B", "", "R", "A2", "B2"} << "txtposte" << false << "";
        QTest::newRow("superposed, second A")
            << true << QStringList{"A", "B", "", "R", "A2", "B2"} << "txtposte2" << false << "";
        QTest::newRow("superposed, second B without A")
            << true << QStringList{"A", "B", "", "R", "", "B2"} << "txtdépart2" << false
            << "tu dois sélectionner un poste préalablement";
        QTest::newRow("second relay box, always refused")
            << true << QStringList{"A", "B", "", "R", "A2", "B2"} << "txtProtection2" << false
            << "tu dois utiliser des postes existants ";
        // Compare "relay with A, B": the same first page opens without superposition and stays
        // shut with it, again without a message.
        QTest::newRow("superposed relay box") << true << QStringList{"A", "B", "", "", "A2", "B2"} << "txtProtection"
                                              << false << "";
    }
    void regleDOuverture() {
        QFETCH(bool, superpose);
        QFETCH(QStringList, noms);
        QFETCH(QString, entree);
        QFETCH(bool, ouvert);
        QFETCH(QString, statut);
        frmtitre* f = charge<frmtitre>();
        f->show();
        // This must come before the boxes are filled, because ticking the box empties both pages.
        // It also puts the window in superposition mode before the entry that is being tested.
        f->chksuperposer->setChecked(superpose);
        const char* boites[] = {"txtposte", "txtDépart", "txtPiquage", "txtProtection", "txtposte2", "txtdépart2"};
        // Filling the boxes sends no focus event, so the entry on the next line is the one the
        // expected state and message belong to.
        for (int i = 0; i < 6; ++i) boite(f, boites[i])->setEditText(noms[i]);
        entre(boite(f, entree));
        QCOMPARE(f->cmdOK->isEnabled(), ouvert);
        // isVisible() is true only when the parents are shown too, which is why the window is
        // shown at the start of the test.
        QCOMPARE(f->Status->isVisible(), !statut.isEmpty());
        if (!statut.isEmpty()) QCOMPARE(f->Status->text(), statut);
        // Entering the relay box types nothing into it.
        if (entree == "txtProtection") QCOMPARE(f->txtProtection->currentText(), noms[3]);
        QCOMPARE(core.modeSuperposition, superpose);
    }

    // The column vide tells whether changing substation A from ancien to tape must empty the boxes
    // that depend on it: B, C and the relay.
    void quitterUnPoste_data() {
        QTest::addColumn<QString>("ancien");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("vide");
        QTest::newRow("same name keeps") << "Mions" << "Mions" << false;
        QTest::newRow("other name empties") << "Mions" << "Lyon" << true;
        QTest::newRow("case counts") << "Mions" << "MIONS" << true;
        // A name given where none was empties nothing: the boxes are filled
        // in any order.
        QTest::newRow("first name keeps") << "" << "Lyon" << false;
    }
    void quitterUnPoste() {
        QFETCH(QString, ancien);
        QFETCH(QString, tape);
        QFETCH(bool, vide);
        // The last selection's name is no name left in this window.
        selection.nomPoste = "Bugey";
        frmtitre* f = charge<frmtitre>();
        tapeNom(f, "txtposte", ancien);
        // The dependent boxes are filled after the first name is in place, so whatever becomes of
        // them comes from the second change. For Mions then Lyon they end up empty; for Mions then
        // Mions they keep B, C and R.
        f->txtDépart->setEditText("B");
        f->txtPiquage->setEditText("C");
        f->txtProtection->setEditText("R");
        tapeNom(f, "txtposte", tape);
        QCOMPARE(selection.nomPoste, tape);
        QCOMPARE(f->txtDépart->currentText().isEmpty(), vide);
        QCOMPARE(f->txtPiquage->currentText().isEmpty(), vide);
        QCOMPARE(f->txtProtection->currentText().isEmpty(), vide);
        // Box B was filled without being entered or left, yet its name is expected in the
        // selection: leaving substation A brings the name of B up to date as well, to "B" or to
        // empty.
        QCOMPARE(selection.nomDepart, vide ? QString() : QString("B"));
        QVERIFY(f->cmdSupprimer->isEnabled());
    }

    // Both pages compare against one current name of substation A. Page 0 sets it to Mions, page 1
    // then sets it to Bugey. Back on page 0, leaving the unchanged box still counts as a change,
    // since Mions differs from Bugey, so B is emptied.
    void lesDeuxPagesPartagentLaCopieCourante() {
        frmtitre* f = charge<frmtitre>();
        tapeNom(f, "txtposte", "Mions");
        tapeNom(f, "txtDépart", "Lyon");
        f->chksuperposer->setChecked(true);  // empties both pages
        tapeNom(f, "txtposte", "Mions");
        tapeNom(f, "txtDépart", "Lyon");
        f->changeOnglet(1);
        QVERIFY(!f->options[0]->isEnabled());
        tapeNom(f, "txtposte2", "Bugey");
        QCOMPARE(selection.nomPoste, QString("Bugey"));
        f->changeOnglet(0);
        // Nothing is typed between entering and leaving. The change of name comes from the other
        // page alone.
        entre(f->txtposte);
        quitte(f->txtposte);
        QVERIFY(f->txtDépart->currentText().isEmpty());
        QCOMPARE(selection.nomPoste, QString("Mions"));
    }

    void boitesDeNumero() {
        frmtitre* f = charge<frmtitre>();
        // Both numbers start away from zero so that the reset can be seen. Entering and leaving
        // the boxes with nothing typed must bring them to 0, the first in the selection and the
        // second in the second identity.
        selection.numeroProtection = 3;
        superpo.identite2.numeroProtection = 4;
        entre(f->txtnuméro);
        quitte(f->txtnuméro);
        entre(f->txtnuméro2);
        quitte(f->txtnuméro2);
        QCOMPARE(selection.numeroProtection, int16_t(0));
        QCOMPARE(superpo.identite2.numeroProtection, int16_t(0));
    }

    void ouvrir_data() {
        QTest::addColumn<QString>("piquage");
        QTest::addColumn<bool>("piquee");
        QTest::newRow("two ends") << "" << false;
        // A blank counts as a tap here, unlike in the boxes of substations A and B, where a name
        // of blanks counts as missing.
        QTest::newRow("blank tap") << " " << true;
        QTest::newRow("tap") << "Bugey" << true;
    }
    void ouvrir() {
        QFETCH(QString, piquage);
        QFETCH(bool, piquee);
        frmtitre* f = charge<frmtitre>();
        // The flags start out true because a successful Open must clear them; starting from false,
        // the checks at the end would prove nothing.
        core.traceInitialise = core.fenetreInitialisee = core.metriquesInitialisees = true;
        core.donneesModifiees = true;
        // Both tables start with values that Open has to change. trBout is put back in order, from
        // {0, 3, 1, 2} to {0, 1, 2, 3}. In trXL a zero at indexes 1 to 3 becomes 1.0 while other
        // values stay, so {0, 0, 0.5, -2} becomes {0, 1.0, 0.5, -2}; index 0 stays 0.
        reseau.trBout = {0, 3, 1, 2};
        reseau.trXL = {0, 0, 0.5, -2};
        selection.numeroProtection = 2;
        tapeNom(f, "txtposte", "Mions");
        // The quotes and the semicolon have a meaning in SQL. They are part of the name here and
        // must reach the selection exactly as typed.
        tapeNom(f, "txtDépart", "Lyon \"Est\"; drop");
        tapeNom(f, "txtPiquage", piquage);
        entre(f->txtProtection);
        quitte(f->txtProtection);
        // The answer has to be queued before the click, because the click opens the choice window
        // and does not return until that window is closed.
        repondChoix(9);
        f->cmdOK->click();
        QVERIFY(core.choixFait);
        QVERIFY(!estChargee<frmtitre>());
        // This is checked before the next line, where charge() would load the window itself and
        // hide its absence.
        QVERIFY(estChargee<frmRéseauOptions>());
        QVERIFY(!charge<frmRéseauOptions>()->isVisible());
        QCOMPARE(selection.lignePiquee, piquee);
        QCOMPARE(selection.nomDepart, QString("Lyon \"Est\"; drop"));
        QCOMPARE(selection.typeProtection, 9);
        QCOMPARE(core.indexModeleChoisi, 9);
        QCOMPARE(selection.nomProtection, QString("REL 100"));
        // The first identity does not receive the name of the chosen model: the relay box was left
        // empty and stays empty there, while the selection holds "REL 100".
        QCOMPARE(superpo.identite1.nomProtection, QString());
        QCOMPARE(superpo.identite1.nomPoste, QString("Mions"));
        QCOMPARE(superpo.identite1.numeroProtection, int16_t(2));
        QCOMPARE(superpo.identite1.indexProtection, int16_t(-1));
        QCOMPARE(reseau.trBout, (std::array<int16_t, 4>{0, 1, 2, 3}));
        QCOMPARE(reseau.trXL, (TableBouts{0, 1.0, 0.5, -2}));
        // A model new to the selection is drawn in the starting window.
        const VueReglage vue = vueEnFront();
        // The view runs from -20 to -20 + 40 = 20 across, and from 20 down to 20 - 40 = -20. The
        // height is negative because the view is measured from its top edge downwards while values
        // grow upwards.
        QCOMPARE(vue.gauche, -20.0);
        QCOMPARE(vue.largeur, 40.0);
        QCOMPARE(vue.haut, 20.0);
        QCOMPARE(vue.hauteur, -40.0);
        QVERIFY(!core.donneesModifiees);
        QVERIFY(!core.traceInitialise && !core.fenetreInitialisee && !core.metriquesInitialisees);
        QVERIFY(!core.modeSuperposition);
    }

    // Without substation A or B Open stays disabled, from the window's
    // opening on and for names of blanks: neither the button nor Enter asks
    // for a model, and entering the relay box says which name is missing.
    // Named, it opens.
    void ouvrirSansPoste_data() {
        QTest::addColumn<QString>("poste");
        QTest::addColumn<QString>("depart");
        QTest::addColumn<QString>("statut");
        // The box whose line edit receives Enter while Open is disabled.
        QTest::addColumn<QString>("manque");
        QTest::newRow("nothing typed") << "" << "" << "Tu dois sélectionner un poste et un départ préalablement"
                                       << "txtposte";
        QTest::newRow("blank substation A") << "  " << "Lyon" << "Tu dois sélectionner un poste préalablement"
                                            << "txtposte";
        QTest::newRow("blank substation B") << "Mions" << " " << "Tu dois sélectionner un départ préalablement"
                                            << "txtDépart";
        QTest::newRow("blanks") << " " << " " << "Tu dois sélectionner un poste et un départ préalablement"
                                << "txtposte";
    }
    void ouvrirSansPoste() {
        QFETCH(QString, poste);
        QFETCH(QString, depart);
        QFETCH(QString, statut);
        QFETCH(QString, manque);
        frmtitre* f = charge<frmtitre>();
        f->show();
        f->activateWindow();
        // Keyboard focus depends on the window being active, and activation arrives from the
        // window system some time after the request, hence the wait with a limit.
        QVERIFY(QTest::qWaitForWindowActive(f, delaiBloque));
        QVERIFY(!f->cmdOK->isEnabled());
        // The row "nothing typed" leaves both boxes untouched, so it checks the state the window
        // opens in and not the result of leaving an empty box.
        if (!poste.isEmpty()) {
            tapeNom(f, "txtposte", poste);
            tapeNom(f, "txtDépart", depart);
        }
        entre(f->txtProtection);
        QVERIFY(f->Status->isVisible());
        QCOMPARE(f->Status->text(), statut);
        quitte(f->txtProtection);
        QVERIFY(!f->cmdOK->isEnabled());
        // click() does nothing on a disabled button. No answer is queued at this point, so the
        // empty list of shown windows below tells that neither the button nor Enter asked for a
        // model.
        f->cmdOK->click();
        QTest::keyClick(boite(f, manque)->lineEdit(), Qt::Key_Return);
        QCOMPARE(ScriptModal::fenetresMontrees(), QStringList());
        QVERIFY(!core.choixFait);
        QVERIFY(estChargee<frmtitre>());
        // Named, it opens.
        tapeNom(f, "txtposte", "Mions");
        // The same window is used again after the refusal, which shows that the refusal leaves
        // nothing behind that would block a later Open.
        tapeNom(f, "txtDépart", "Lyon");
        entre(f->txtProtection);
        quitte(f->txtProtection);
        repondChoix(4);
        f->cmdOK->click();
        QVERIFY(core.choixFait);
        QCOMPARE(selection.nomPoste, QString("Mions"));
    }

    // Open is enabled once substations A and B and the relay are named,
    // whatever the order the boxes are filled in and however: typed and
    // left by Tab or by the mouse, chosen from a list, after an Open that
    // was refused; and a press on it opens. A box is left by the press on
    // Open itself, as a user leaves it.
    void ouvrirDansToutOrdre_data() {
        QTest::addColumn<QStringList>("gestes");
        // "clic X": the mouse in box X (A, B, C, relay R); "tape T": keys;
        // "tab"; "liste X T": T chosen from box X's list with the keys;
        // "ouvrir": Open pressed while it is disabled.
        QTest::newRow("A, B, relay by Tab") << QStringList{"clic A", "tape Mions", "tab", "tape Lyon", "tab", "tab"};
        // The last gesture types into box B, which still has the focus when Open is checked. Open
        // must therefore become enabled while the name is being typed, without waiting for the box
        // to be left.
        QTest::newRow("A, relay, B") << QStringList{"clic A", "tape Mions", "clic R", "clic B", "tape Lyon"};
        QTest::newRow("relay, A, B") << QStringList{"clic R", "clic A", "tape Mions", "clic B", "tape Lyon"};
        QTest::newRow("B, A, relay") << QStringList{"clic B", "tape Lyon", "clic A", "tape Mions", "clic R"};
        QTest::newRow("relay named, then B")
            << QStringList{"clic A", "tape Mions", "clic R", "tape PDS 1", "clic B", "tape Lyon"};
        QTest::newRow("after a refused Open")
            << QStringList{"clic A", "tape Mions", "clic B", "clic R", "ouvrir", "clic B", "tape Lyon"};
        // "tape Mions" follows with no click before it, so box A must have the focus from the
        // opening on, and the press on the disabled button must not take it away.
        QTest::newRow("refused with nothing typed")
            << QStringList{"ouvrir", "tape Mions", "tab", "tape Lyon", "clic R"};
        QTest::newRow("chosen from lists") << QStringList{"liste A Mions", "liste B Lyon", "clic R"};
    }
    void ouvrirDansToutOrdre() {
        QFETCH(QStringList, gestes);
        frmtitre* f = charge<frmtitre>();
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f, delaiBloque));
        const QHash<QString, QComboBox*> boites{
            {"A", f->txtposte}, {"B", f->txtDépart}, {"C", f->txtPiquage}, {"R", f->txtProtection}};
        for (const QString& geste : gestes) {
            // The gesture is cut at its first space and the rest is kept whole: "tape PDS 1" gives
            // "tape" and "PDS 1". For "liste A Mions" the rest is "A Mions", which is cut once
            // more below into the box and the name.
            const QString quoi = geste.section(' ', 0, 0), reste = geste.section(' ', 1);
            QWidget* focus = QApplication::focusWidget();
            if (quoi == "clic") {
                // The click goes to the line edit because it covers the text area of an editable
                // box and is what a user's mouse really hits.
                QTest::mouseClick(boites[reste]->lineEdit(), Qt::LeftButton);
            } else if (quoi == "tape") {
                QVERIFY(focus);
                QTest::keyClicks(focus, reste);
            } else if (quoi == "tab") {
                QTest::keyClick(focus, Qt::Key_Tab);
            } else if (quoi == "liste") {
                QComboBox* b = boites[reste.section(' ', 0, 0)];
                // The name is put in the list here, so the row needs no database to offer it.
                b->addItem(reste.section(' ', 1));
                QTest::mouseClick(b->lineEdit(), Qt::LeftButton);
                QTest::keyClick(b->lineEdit(), Qt::Key_Down);
            } else if (quoi == "ouvrir") {
                // Not named yet: Open is disabled and a press does nothing.
                QVERIFY(!f->cmdOK->isEnabled());
                QTest::mouseClick(f->cmdOK, Qt::LeftButton);
                QCOMPARE(ScriptModal::fenetresMontrees(), QStringList());
                QVERIFY(!core.choixFait);
            }
            if (quoi == "clic") {
                QWidget* dans = QApplication::focusWidget();
                // With an editable box, Qt may report either the box or its inner line edit as the
                // focus widget, so both are accepted.
                QVERIFY2(dans == boites[reste] || dans == boites[reste]->lineEdit(), qPrintable(geste));
            }
        }
        QCOMPARE(f->txtposte->currentText(), QString("Mions"));
        QCOMPARE(f->txtDépart->currentText(), QString("Lyon"));
        // The relay box holds what was typed in it, never its hint.
        QCOMPARE(f->txtProtection->currentText(), QString(gestes.contains("tape PDS 1") ? "PDS 1" : ""));
        QVERIFY(f->cmdOK->isEnabled());
        repondChoix(4);
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        QCOMPARE(ScriptModal::fenetresMontrees().size(), 1);  // the model choice
        QVERIFY(core.choixFait);
        QCOMPARE(selection.nomPoste, QString("Mions"));
        QCOMPARE(selection.nomDepart, QString("Lyon"));
    }

    // A refused Open, or a message of any length, leaves the window its
    // size, and the message reads whole in its line.
    void tailleApresRefus_data() {
        QTest::addColumn<QString>("poste");
        QTest::addColumn<QString>("depart");
        QTest::addColumn<bool>("relais");  // the relay box entered before Open
        QTest::newRow("nothing typed") << "" << "" << false;
        QTest::newRow("substation A missing") << "" << "Lyon" << true;
        QTest::newRow("substation B missing") << "Mions" << "" << true;
        QTest::newRow("both missing, relay entered") << "" << "" << true;
    }
    void tailleApresRefus() {
        QFETCH(QString, poste);
        QFETCH(QString, depart);
        QFETCH(bool, relais);
        frmtitre* f = charge<frmtitre>();
        f->show();
        // Pending layout and resize events are run before the size is taken; otherwise a late one
        // could be mistaken for an effect of the message.
        QCoreApplication::processEvents();
        const QSize taille = f->size();
        f->txtposte->setEditText(poste);
        f->txtDépart->setEditText(depart);
        if (relais) entre(f->txtProtection);
        // heightForWidth() gives the height the wrapped text needs at the label's present width,
        // so a larger value than the label's height would mean cut text. QVERIFY2 returns from the
        // lambda alone: a failure is recorded, but the test carries on.
        const auto lisible = [f] {
            QVERIFY2(f->Status->heightForWidth(f->Status->width()) <= f->Status->height(), qPrintable(f->Status->text()));
        };
        if (relais) {
            QVERIFY(f->Status->isVisible());
            QCoreApplication::processEvents();
            QCOMPARE(f->size(), taille);
            lisible();
        }
        // Open is disabled while names are missing, and click() would then do nothing. Enabling it
        // by force reaches the refusal made by the click itself, which must also show its message
        // and leave the window its size.
        f->cmdOK->setEnabled(true);
        f->cmdOK->click();
        QCoreApplication::processEvents();
        QVERIFY(!core.choixFait);
        QVERIFY(f->Status->isVisible());
        QCOMPARE(f->size(), taille);
        lisible();
    }

    // Names are one line of at most 50 characters, and what the box shows
    // is what the database and the initialisation file keep.
    void nomsSaisis_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("garde");
        QTest::addColumn<bool>("coupe");
        // Pasted where no key types it, typed otherwise.
        QTest::addColumn<bool>("colle");
        // A line break becomes one space. In the next row the tab becomes a space too, and so does
        // the final return, which is why the kept name there ends with a blank.
        QTest::newRow("line break") << "SAINT\nETIENNE" << "SAINT ETIENNE" << false << true;
        QTest::newRow("tab and return") << "SAINT\tETIENNE\r" << "SAINT ETIENNE " << false << true;
        // Half of a surrogate pair has no valid UTF-8 form, so it is replaced by U+FFFD. The
        // following row is the counterpart: a complete pair, one character stored in two QChars,
        // must pass unchanged.
        QTest::newRow("lone surrogate") << QString("A") + QChar(0xD800) + "B"
                                        << QString("A") + QChar(QChar::ReplacementCharacter) + "B" << false << true;
        QTest::newRow("surrogate pair") << QString::fromUtf8("A\U0001D11EB") << QString::fromUtf8("A\U0001D11EB")
                                        << false << true;
        QTest::newRow("50 characters") << QString(50, 'L') << QString(50, 'L') << false << false;
        // The text is cut to its first 50 characters and a message says so, whereas a name of
        // exactly 50 in the row above is kept without a message.
        QTest::newRow("too long") << QString(32767, 'L') << QString(50, 'L') << true << true;
    }
    void nomsSaisis() {
        QFETCH(QString, tape);
        QFETCH(QString, garde);
        QFETCH(bool, coupe);
        QFETCH(bool, colle);
        BaseTest base;
        QTemporaryDir ini;
        // The initialisation file is written to a temporary directory, which QTemporaryDir deletes
        // when the test ends.
        selection.repertoireIni = ini.path();
        frmtitre* f = charge<frmtitre>();
        f->show();
        entre(f->txtposte);
        // The leading :: is needed because the local variables colle and tape, fetched from the
        // row, hide the functions of the same names.
        if (colle)
            ::colle(f->txtposte->lineEdit(), tape);
        else
            ::tape(f->txtposte->lineEdit(), tape);
        QCOMPARE(f->txtposte->currentText(), garde);
        // The message is read while the box is still entered, before quitte() and the entries that
        // follow can change it.
        QCOMPARE(f->Status->isVisible(), coupe);
        if (coupe) QVERIFY(f->Status->text().contains("50 characters"));
        quitte(f->txtposte);
        tapeNom(f, "txtDépart", "B");
        entre(f->txtProtection);
        quitte(f->txtProtection);
        repondChoix(4);
        f->cmdOK->click();
        QVERIFY(core.choixFait);
        QCOMPARE(selection.nomPoste, garde);

        QVERIFY(ouvreBase());
        ajoutePoste();
        fermeBase();
        // The comparison is with the complete result: exactly one row, whose name equals what the
        // box showed, trailing blank included.
        QCOMPARE(base.lignes(R"(SELECT "nom" FROM "Poste")"), (QList<QVariantList>{{garde}}));
        sauveSelectionIni();
        QFile fichier(fichierIni());
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        // A whole line must match, so a line break left in the name would split it and fail. The
        // file is opened without the Text flag, so a return before the line end would stay in the
        // line and fail as well.
        QVERIFY(QString::fromUtf8(fichier.readAll()).split('\n').contains("Poste=" + garde));
    }

    void ouvrirPuisAnnuler() {
        frmtitre* f = charge<frmtitre>();
        f->show();
        selection.typeProtection = 5;
        core.donneesModifiees = false;
        // An accepted choice would turn these zeros into 1.0, so finding them unchanged at the end
        // shows that cancelling applied no defaults.
        reseau.trXL = {0, 0, 0, 0};
        tapeNom(f, "txtposte", "Mions");
        tapeNom(f, "txtDépart", "Lyon");
        entre(f->txtProtection);
        bool preselection = false;
        // The script may capture by reference because it runs inside the click below, while this
        // function is still active. The preselection is stored and checked afterwards, so that a
        // failure ends the test itself.
        ScriptModal::ajoute([&](QDialog* d) {
            preselection = controle<QRadioButton>(d, "Option3D1(5)")->isChecked();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        f->cmdOK->click();
        QVERIFY(preselection);
        QVERIFY(!core.choixFait);
        QVERIFY(estChargee<frmtitre>());
        // -1 is what cancelling leaves here. The two tests that follow set the value to 0 and
        // expect it to stay 0 for OK without a model and for the close box, so those cases do not
        // count as a cancel.
        QCOMPARE(core.numeroErreur, int16_t(-1));
        // Every box as it was: Open is pressed again as it stands.
        QCOMPARE(f->txtProtection->currentText(), QString());
        QVERIFY(f->cmdOK->isEnabled());
        QCOMPARE(f->txtposte->currentText(), QString("Mions"));
        QCOMPARE(selection.typeProtection, 5);
        QCOMPARE(selection.nomProtection, QString("PXLC"));  // from the preselection
        QVERIFY(!core.donneesModifiees);
        QCOMPARE(reseau.trXL, (TableBouts{0, 0, 0, 0}));
    }

    // With no type set beforehand and none clicked, OK closes the window, the type stays 0 and no
    // cancel is reported.
    void okSansModele() {
        selection.typeProtection = 0;
        repondChoix(0);
        core.numeroErreur = 0;
        choisitProtection(false);
        QCOMPARE(selection.typeProtection, 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    // Closed by its close box: neither OK nor cancel runs, so the choice
    // counts as made with the model it had.
    void choixFermeParLaCase() {
        selection.typeProtection = 7;
        selection.nomProtection = "avant";
        core.donneesModifiees = true;
        reseau.trXL = {0, 0, 2, 0};
        ScriptModal::ajoute([](QDialog* d) { d->close(); });
        core.numeroErreur = 0;
        choisitProtection(false);
        // No script left over means the choice window really opened and was closed by the script;
        // without this the checks below could pass on untouched values.
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(!estChargee<frmChoixProtection>());
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(selection.typeProtection, 7);
        QCOMPARE(selection.nomProtection, QString("PXLN"));  // from the preselection
        // Starting from {0, 0, 2, 0}, the zeros at indexes 1 and 3 become 1.0 and the 2 is kept,
        // as after OK.
        QCOMPARE(reseau.trXL, (TableBouts{0, 1.0, 2, 1.0}));
        QVERIFY(!core.donneesModifiees);
    }

    void choixSansDefauts() {
        reseau.trXL = {0, 0, 0, 0};
        repondChoix(12);
        // With true the zeros in trXL are left alone, where the calls with false fill them with
        // 1.0. The model itself is chosen in the same way.
        choisitProtection(true);
        QCOMPARE(selection.typeProtection, 12);
        QCOMPARE(reseau.trXL, (TableBouts{0, 0, 0, 0}));
        QVERIFY(!core.donneesModifiees);
    }

    void choixDesactiveLaSuppression() {
        frmtitre* f = charge<frmtitre>();
        // Both flags start true so that their clearing shows: a new model makes the drawing that
        // was made before it out of date.
        trace.traceFait = trace.reseauTrace = true;
        repondChoix(2);
        choisitProtection(false);
        QVERIFY(!f->cmdSupprimer->isEnabled());
        QVERIFY(!trace.traceFait && !trace.reseauTrace);
    }

    void touchesDuTitre() {
        frmtitre* f = charge<frmtitre>();
        f->show();
        tapeNom(f, "txtposte", "Mions");
        tapeNom(f, "txtDépart", "Lyon");
        entre(f->txtProtection);
        QVERIFY(f->cmdOK->isEnabled());
        repondChoix(3);
        QTest::keyClick(f->txtposte->lineEdit(), Qt::Key_Return);
        QVERIFY(core.choixFait);
        QCOMPARE(selection.typeProtection, 3);

        // The successful Open has unloaded the first window, so f no longer points to a live one
        // and has to be fetched again.
        f = charge<frmtitre>();
        f->show();
        f->cmdOK->setEnabled(false);
        QTest::keyClick(f->txtposte->lineEdit(), Qt::Key_Return);
        QVERIFY(estChargee<frmtitre>());
        // The answer queued above was used up by the first Open. Enter on the disabled Open has
        // therefore asked for no model, and Escape can then be tested on the same window.
        QCOMPARE(ScriptModal::restants(), 0);
        QTest::keyClick(f->txtposte->lineEdit(), Qt::Key_Escape);
        QVERIFY(core.demandeQuitter);
        QVERIFY(!estChargee<frmtitre>());
    }

    void superpositionCochee() {
        frmtitre* f = charge<frmtitre>();
        f->show();
        f->txtposte->setEditText("A");
        f->txtposte2->setEditText("A2");
        // The boxes of both pages are filled beforehand because ticking must empty them. It also
        // shows the second tab and hides the delete button, and unticking below reverses both and
        // returns to page 0.
        f->chksuperposer->setChecked(true);
        QVERIFY(core.modeSuperposition);
        QVERIFY(f->Onglet[1]->isVisible());
        QVERIFY(f->cmdSupprimer->isHidden());
        QVERIFY(f->txtposte->currentText().isEmpty());
        QVERIFY(f->txtposte2->currentText().isEmpty());
        // The click is on the tab's label, so this goes through the mouse handling and not through
        // a direct call of changeOnglet.
        QTest::mouseClick(f->TitreOnglet[1], Qt::LeftButton);
        QCOMPARE(f->ongletCourant, int16_t(1));
        QVERIFY(f->txtposte2->isVisible());
        QVERIFY(!f->cmdOK->isEnabled());  // both relay boxes empty
        f->chksuperposer->setChecked(false);
        QCOMPARE(f->ongletCourant, int16_t(0));
        QVERIFY(f->cmdSupprimer->isVisible());
        QVERIFY(f->Onglet[1]->isHidden());
    }

    void numero_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("numero");  // 0: refused
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("six") << "6" << 6;
        // The comma is the decimal mark, and a half goes to the nearest even number: 2,5 gives 2
        // and 3,5 gives 4. Rounding halves upwards would give 3 for the first.
        QTest::newRow("half to even down") << "2,5" << 2;
        QTest::newRow("half to even up") << "3,5" << 4;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("seven") << "7" << 0;
        QTest::newRow("negative") << "-2" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("not a number") << "abc" << 0;
        // The number is kept in an int16_t, which ends at 32767. Such an entry must get the same
        // refusal as any other number outside 1 to 6.
        QTest::newRow("beyond 16 bits") << "70000" << 0;
    }
    void numero() {
        QFETCH(QString, texte);
        QFETCH(int, numero);
        selection.numeroProtection = 0;
        // These three values stand for a message shown earlier. The refusal shows a message of its
        // own, and the checks at the end expect the earlier values to be back in place.
        core.titreMessage = "VORTELINE : earlier";
        core.texteMessage = "earlier";
        core.iconeMessage = 1;
        bool resteOuverte = false;
        QString message;
        ScriptModal::ajoute([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("number"));
            saisit(controle<BoiteTexte>(d, "txtnuméro"), texte);
            // For a refused number this click opens the message window and returns only after the
            // second script has closed it. What follows therefore sees the number window after the
            // refusal, still open, and has to cancel it so that demandeNumeroProtection() can
            // return.
            controle<QPushButton>(d, "Command1")->click();
            if (numero == 0) {
                resteOuverte = estChargee<frmnuméro>() && d->isVisible();
                controle<QPushButton>(d, "Command2")->click();
            }
        });
        // The second script is queued for refused numbers alone. For an accepted one no message
        // opens, the script would stay in the queue, and the check that none is left would fail.
        if (numero == 0)
            ScriptModal::ajoute([&](QDialog* d) {
                message = controle<QPlainTextEdit>(d, "lbmMessage")->toPlainText();
                controle<QPushButton>(d, "lblMessage")->click();
            });
        const bool confirme = demandeNumeroProtection();
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(confirme, numero != 0);
        QCOMPARE(selection.numeroProtection, int16_t(numero));
        if (numero == 0) {
            QVERIFY(resteOuverte);
            QCOMPARE(message, QString("choisis un numéro de 1 à 6"));
        }
        QCOMPARE(core.titreMessage, QString("VORTELINE : earlier"));
        QCOMPARE(core.texteMessage, QString("earlier"));
        QCOMPARE(core.iconeMessage, int16_t(1));
        QVERIFY(!estChargee<frmnuméro>());
    }

    void numeroFermeParLaCase() {
        // Starting from -1 tells an untouched number apart from one reset to 0. The 4 typed before
        // closing must be dropped, and the call reports that nothing was confirmed.
        selection.numeroProtection = -1;
        ScriptModal::ajoute([](QDialog* d) {
            saisit(controle<BoiteTexte>(d, "txtnuméro"), "4");
            d->close();
        });
        QVERIFY(!demandeNumeroProtection());
        QCOMPARE(selection.numeroProtection, int16_t(-1));
    }
};

// QTEST_MAIN supplies main() and the application object that the windows need. The .moc include
// after it is required because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
