/*
 * Plays a user's part in the real application: it queues answers to the modal windows, starts
 * Main, and calls the given function once the main window is up with its network entered. Two
 * one-time handlers answer the first windows, then a dispatcher chooses an action by window name.
 * Everything is queued before Main, which returns only at the end of the run.
 */
#include "reglage_reel.h"

#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "outils_test.h"
#include "app/frmDemarre.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>

namespace {

void clique(QWidget* d, const QString& nom) {
    if (auto* b = controle<QAbstractButton>(d, nom)) b->click();
}

void choisit(QWidget* d, const QString& nom) {
    if (auto* o = controle<QRadioButton>(d, nom)) choisitOption(o);
}

// Every window after the start window: the action given for its name runs.
struct Guichet {
    // Keyed by objectName, so accents and case must match exactly; a window without an action is
    // left untouched.
    QHash<QString, std::function<void(QDialog*)>> actions;
    void ajoute() {
        ScriptModal::ajoute([this](QDialog* d) {
            // Queues itself again before acting, because the action may open another modal window,
            // which needs a handler while this one is still running.
            ajoute();
            if (auto a = actions.value(d->objectName())) a(d);
        });
    }
};

}  // namespace

void surReglageReel(const std::function<void(frmDémarre*)>& f) {
    preparationTest();
    ScriptModal::ajoute([](QDialog* d) {
        saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), "Mions");
        saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), "Lyon");
        // Delivers the event that tabbing into the field would cause, after the two texts are in
        // and before OK.
        QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(controle<QComboBox>(d, "txtProtection"), &entree);
        clique(d, "cmdOK");
    });
    ScriptModal::ajoute([](QDialog* d) {
        clique(d, nomIndexe("Option3D1", 4));
        clique(d, "Command1");
    });
    // The queued handler keeps a pointer to g, so g must outlive the script. Actions can be added
    // after ajoute because they are looked up only when a window shows.
    Guichet g;
    g.ajoute();
    g.actions["frmRéseauOptions"] = [](QDialog* d) {
        choisit(d, nomIndexe("Option3d4", 225));
        choisit(d, nomIndexe("option3d1", 10));
        choisit(d, nomIndexe("Option3d2", 1));
        choisit(d, "chklignelongue");
        saisit(controle<QLineEdit>(d, "txtittri"), "600");
        saisit(controle<QLineEdit>(d, "txtitmono"), "500");
        saisit(controle<QLineEdit>(d, "txtitmax"), "800");
        saisit(controle<QLineEdit>(d, "txtxam"), "40");
        saisit(controle<QLineEdit>(d, "txtxav"), "40");
        clique(d, "Command1");
    };
    g.actions["frmréseauvaleurs"] = [](QDialog* d) {
        saisit(controle<QLineEdit>(d, nomIndexe("txtlongueur", 1)), "30");
        saisit(controle<QLineEdit>(d, nomIndexe("txtrl", 1)), "2,4");
        saisit(controle<QLineEdit>(d, nomIndexe("txtxl", 1)), "12");
        saisit(controle<QLineEdit>(d, nomIndexe("txtro", 1)), "6");
        saisit(controle<QLineEdit>(d, nomIndexe("txtxo", 1)), "36");
        clique(d, "Command1");
    };
    g.actions["frmValeurs"] = [](QDialog* d) { clique(d, "Command2"); };
    g.actions["frmReportCharge"] = [](QDialog* d) {
        // Fills only the fields that the window shows; hidden ones are skipped.
        for (const char* nom : {"txtcrt", "txtcrm"})
            if (auto* b = controle<QLineEdit>(d, nom); b && b->isVisible()) tape(b, "1,2");
        clique(d, "Command2");
    };
    g.actions["frmPDS"] = [](QDialog* d) { clique(d, "Command1"); };
    g.actions["frmQuery"] = [](QDialog* d) { clique(d, nomIndexe("Command1", 0)); };
    g.actions["frmnuméro"] = [](QDialog* d) {
        saisit(controle<QLineEdit>(d, "txtnuméro"), "2");
        clique(d, "Command1");
    };
    g.actions["frmPrint"] = [](QDialog* d) { clique(d, nomIndexe("cmd", 0)); };
    g.actions["frmDémarre"] = [&](QDialog* d) {
        auto* fenetre = dynamic_cast<frmDémarre*>(d);
        if (!fenetre) return;
        // Modal windows opened by these two triggers are answered by the actions above, so the
        // network is entered before f runs.
        fenetre->mnuOptionsRéseau->trigger();
        fenetre->mnuValeursRéseau->trigger();
        f(fenetre);
        // The dispatcher keeps a handler queued, so the script does not run out: Main ends through
        // demandeQuitter.
        clique(d, "cmdQuitter");
    };
    Main();
    // Drops the handler still queued, which points to g, before g is destroyed.
    ScriptModal::vide();
}
