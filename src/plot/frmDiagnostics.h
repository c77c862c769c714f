// The diagnostics window: the setting-guide checks that the current relay
// settings fail, one panel per relay model.
#pragma once
#include "core/fenetres.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;

class frmDiagnostics : public Feuille {
public:
    frmDiagnostics();
    void chargement() override;
    void dechargement() override;
    void afficheDiagnostics();
    // Escape closes the window as its OK does.
    void reject() override;

    // panel3d1(code), its title Label4(code) and aucun(code), code 1..12
    std::array<QFrame*, 13> panel3d1{};
    std::array<QLabel*, 13> Label4{};
    std::array<QLabel*, 13> aucun{};
    // Shown instead of the verdict when the setting was not computed.
    std::array<QLabel*, 13> nonVerifie{};
    // One row per diagnostic number 1..100 (only the models' numbers exist)
    std::array<QLabel*, 101> Label1{};
    std::array<BoiteTexte*, 101> txtD1{};
    std::array<QLabel*, 101> Label3{};
    // The gaps between what the guide asks and what the device sets, one
    // sentence a line (core/diagnostics.h).
    QLabel* lblEcarts = nullptr;
    // Instead of the verdict of accordance, the checks that could not run
    // and why (texteControlesNonFaits).
    QLabel* lblNonFaits = nullptr;
    // The timers the engineer has still to type (phraseTemporisationsNonReglees).
    QLabel* lblTemporisations = nullptr;
    // Where the setting's line has changed since it was confirmed: which
    // line its checks were run on.
    QLabel* lblLigneChangee = nullptr;
    QLabel* Label2;
    QPushButton* Command1;
};

// First and last diagnostic number of a relay model; {0, -1} for no model.
std::pair<int, int> numerosDiagnostics(int typeProtection);
