// Results window of the three-ended line calculation.
#pragma once
#include "core/fenetres.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

class frmvaleurtroisbouts : public Feuille {
public:
    frmvaleurtroisbouts();
    void chargement() override;
    void afficheResultats();
    void marqueModifie();
    void marqueConfirme();
    void enregistreValeurs();
    // Escape continues, as the two-ended recall does.
    void reject() override;

    QGroupBox* fraresults;
    QLabel* lblresultmono;
    QLabel* lblresulttri;
    std::array<QLabel*, 2> txttroisexactives{};
    QLabel* txtxprim1;
    QLabel* txtxprim2;
    std::array<QLabel*, 4> label3{};  // entries 1..3
    QLabel* txtita;
    QLabel* txtitb;
    QLabel* txtitc;
    QLabel* Label12;
    QPushButton* Command2;

private:
    // Writes a shown value; a change marks the window modified.
    void ecrit(QLabel* champ, const QString& texte);
    void commande();
    bool m_modifie = false;
    bool m_continuer = false;
};
