// Relay-number window: asks for the relay number (1 to 6) of the current
// setting when a save finds none.
#pragma once
#include "core/fenetres.h"

class BoiteTexte;
class QLabel;
class QPushButton;

class frmnuméro : public Feuille {
public:
    frmnuméro();
    void chargement() override;

    QLabel* Label1;
    BoiteTexte* txtnuméro;
    QPushButton* Command1;  // "OK"
    QPushButton* Command2;  // "cancel"

private:
    void valide();
};

// Shows the window modally. Returns true when OK confirmed a number: it is
// then in numeroProtection and lies in 1..6 (OK refuses any other entry and
// keeps the window up). Returns false when the window was cancelled or
// closed, numeroProtection unchanged: the save must then stop.
bool demandeNumeroProtection();
