// The three-ended line window: the end where the relay sits and, when a
// short-circuit program gave them, the twenty fault currents between the
// ends that the first-zone coverage check uses.
#pragma once
#include "network/fenetres_reseau.h"

class QCheckBox;

class frmtroisbouts : public FeuilleBouts {
public:
    frmtroisbouts();
    void chargement() override;

    void afficheValeurs();
    void enregistreValeurs();
    void changeOnglet(int16_t& k);

    QCheckBox* chkcourcirc;
    // Currents at the first-zone limits (page 2) and for solid faults at the
    // ends (page 3); m phase-to-earth, t three-phase.
    BoiteTexte *txticcacm, *txticcbcm, *txticcabm, *txticccbm;
    BoiteTexte *txticcact, *txticcbct, *txticcabt, *txticccbt;
    BoiteTexte *txtipcacm, *txtipcbcm, *txtipcbam, *txtipccam, *txtipccbm, *txtipcabm;
    BoiteTexte *txtipcact, *txtipcbct, *txtipcbat, *txtipccat, *txtipccbt, *txtipcabt;

protected:
    void ordonneTransfos(int16_t k) override;

private:
    // The twenty boxes with their currents, in the order of the stored record.
    std::array<std::pair<BoiteTexte*, double*>, 20> courants() const;
    void confirme();
    // The stored record: end, check box and the twenty currents
    // (persistence/fiche_troisbouts.cpp).
    void litFiche();
    void ecritFiche();

    RangeeOnglets m_onglets{this, QStringLiteral("Fraoption")};
};
