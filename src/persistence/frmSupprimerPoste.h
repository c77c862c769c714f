// The deletion window: removes one relay setting, one feeder (substation B
// with C) or one substation A, after the user's confirmation.
#pragma once
#include "core/fenetres.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class frmSupprimerPoste : public Feuille {
public:
    frmSupprimerPoste();
    void chargement() override;

    QRadioButton* chksupprimerposte;
    QRadioButton* chksupprimerdépart;
    QRadioButton* chksupprimerprotection;
    std::array<QLabel*, 5> Label2{};
    QLabel* lblPoste;
    QLabel* lblDépart;
    QLabel* lblPiquage;
    QLabel* lblProtection;
    QLabel* lblnuméro;
    QPushButton* cmdok;
    QPushButton* cmdcancel;

private:
    void confirme();
};
