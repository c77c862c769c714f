// The two-ended line window: the end of the line where the relay sits.
#pragma once
#include "network/fenetres_reseau.h"

class frmdeuxbouts : public FeuilleBouts {
public:
    frmdeuxbouts();
    void chargement() override;

    void afficheChoix();
    void enregistreChoix();

protected:
    void ordonneTransfos(int16_t k) override;
};
