// The main window.
#pragma once
#include "core/fenetres.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QRadioButton;
class SurfaceTrace;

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

    // The plot: its frame panel and picture; the text labels picText(i)
    // are children of the picture (element 0 is the template).
    QFrame* panCaractéristique;
    SurfaceTrace* imgCaractéristique;
    QLabel* picText(int i) const;

    // True only while the window is being loaded.
    bool chargementEnCours = false;
};
