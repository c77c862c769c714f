// Recall window of the rated values, ratios and zone guide reaches.
#pragma once
#include "core/fenetres.h"

#include <array>

class QLabel;
class QPushButton;

class frmValeurs : public Feuille {
public:
    // Escape leaves the window as its cancel button does.
    void reject() override;
    frmValeurs();
    void chargement() override;
    void afficheValeurs();
    void afficheNoms();
    void afficheContinuer();

    std::array<QLabel*, 3> Label3{};  // entries 1, 2
    QLabel* txtUn;
    QLabel* txtIn;
    QLabel* txtkv;
    QLabel* txtki;
    QLabel* txtkz;
    QLabel* txtxprim1;
    QLabel* txtxprim2;
    QLabel* txtxprim3;
    QPushButton* Command2;
};
