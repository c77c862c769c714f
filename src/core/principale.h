// The main window as the areas below app see it: the controls they read or
// follow. The window itself (app/frmDemarre.h) derives from this and
// defines the two accessors.
#pragma once
#include "core/fenetres.h"

class QAbstractButton;
class QAction;
class QPushButton;
class QRadioButton;
class SurfaceTrace;

struct ControlesPrincipale {
    QAbstractButton* chkpoints = nullptr;
    QAbstractButton* chklabels = nullptr;
    QAbstractButton* chkcercles = nullptr;
    QPushButton* cmdDiagnostics = nullptr;
    SurfaceTrace* imgCaractéristique = nullptr;
    // Progress frame of printing
    BoiteTexte* printstatus = nullptr;
    BoiteTexte* printbar = nullptr;
    // Load-case options: three-phase and single-phase transfer
    QRadioButton* chktriphasé = nullptr;
    QRadioButton* chkmonophasé = nullptr;
    QAction* mnudeuxbouts = nullptr;
    QAction* mnutroisbouts = nullptr;
};

// The main window while it is loaded, else nullptr.
ControlesPrincipale* principale();
// The main window, loaded first when it is not.
ControlesPrincipale* chargePrincipale();

// The main window, where it is loaded, says whether the setting drawn was
// computed on the line as it stood before a change (defined with the main
// window; the redraw calls it).
void majReglageAnterieur();
// The same, with the sentence the redraw has just asked (AssiseReglage::phrase,
// empty where the setting drawn is up to date or not the confirmed one).
void majReglageAnterieur(const QString& phrase);
