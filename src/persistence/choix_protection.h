// Relay-model choice: the window offering the twelve models and the step
// that runs it for a new setting.
#pragma once
#include "core/fenetres.h"

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

class frmChoixProtection : public Feuille {
public:
    frmChoixProtection();
    void chargement() override;

    QGroupBox* Frame1;
    // Option m is model code m (1..12); entry 0 unused.
    std::array<QRadioButton*, 13> Option3D1{};
    QPushButton* Command1;  // "&OK"
    QPushButton* Command2;  // "&cancel"

    int16_t indexChoisi = 0;
    bool donneesModifieesAvantChoix = false;

protected:
    // Escape is the cancel button.
    void reject() override;

private:
    void choisit(int i);
    void valide();
    void annule();
};

// The caption of model m's option (1..12), from the table the window is
// built from; empty outside.
QString nomModele(int modele);

// Shows the choice window. A cancel leaves numeroErreur at -1; otherwise
// typeProtection holds the model chosen and, unless sansDefauts is true, the
// zero section reactances become 1 and the stored plot window its default.
// The caller sets numeroErreur to 0 before.
void choisitProtection(const bool& sansDefauts);

// Greys the start window's Delete button when that window is loaded (a
// hidden one is not loaded for this); defined with the start window
// (app/fenetre_titre.cpp).
void grisSuppressionTitre();
