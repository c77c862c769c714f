// The main window.
#pragma once
#include "core/fenetres.h"

class QAbstractButton;
class QRadioButton;

class frmDémarre : public Feuille {
public:
    frmDémarre();
    void chargement() override;

    // Load-view options: case 0 three-phase transfer, 1 single-phase
    // transfer, 2 maximal transit.
    QRadioButton* chktriphasé;
    QRadioButton* chkmonophasé;
    QRadioButton* chkmaximal;
    // Display toggle buttons
    QAbstractButton* chkcercles;
    QAbstractButton* chklabels;
    QAbstractButton* chkpoints;

    // True only while the window is being loaded.
    bool chargementEnCours = false;
};
