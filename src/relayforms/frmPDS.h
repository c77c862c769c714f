// Settings window of the PDS relay (model code 4): zones, fault resistance
// and line, signalling scheme, timers.
#pragma once
#include "relayforms/fenetre_reglage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmPDS : public FenetreReglage {
public:
    frmPDS();

    // Chain: afficheReglages -> proposeReglages -> calculeZonesEtLigne ->
    // verifieReglages.
    void afficheReglages();
    void proposeReglages();
    void calculeZonesEtLigne();
    void verifieReglages();

    // Zones
    BoiteTexte* txtX1_bt;
    BoiteTexte* txtX2_bt;
    BoiteTexte* txtX3_bt;
    BoiteTexte* txtX4_bt;
    QLabel* txtC;
    QLabel* txtX;
    QLabel* txtX1_HT;
    QLabel* txtK2;
    QLabel* txtX2_HT;
    QLabel* txtK3;
    QLabel* txtX3_HT;
    QLabel* txtX4;
    QLabel* txtX4_HT;
    QLabel* txtrxo;
    // Notes of the ties K2, K3 and X4 >= Rd / 4, shown while broken.
    QLabel* noteK2;
    QLabel* noteK3;
    QLabel* noteX4;
    QLabel* txtInerr;
    // Resistance and line
    BoiteTexte* txtko;
    QLabel* txtpKo;
    BoiteTexte* txtteta;
    QLabel* txtPTETA;
    BoiteTexte* txtRd_bt;
    QLabel* txtrd;
    QLabel* txtRd_HT;
    QRadioButton* chkdelta6;
    QRadioButton* chkdelta12;
    // Signalling
    QCheckBox* chkTéléaction;
    QGroupBox* frmTéléaction;
    QRadioButton* chkVerrouillage;
    QRadioButton* chkAccélération;
    QCheckBox* chkDoublée;
    // Timers
    BoiteTexte* txtt1;
    BoiteTexte* txtt2r;
    BoiteTexte* txtt2n;
    BoiteTexte* txtt3;
    QLabel* txtTA;
    QLabel* txtTB;
    QLabel* txtTC;
    QLabel* txtTD;

protected:
    void etapeEntree() override { afficheReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;

private:
    void construitZones(QWidget* page);
    void construitResistance(QWidget* page);
    void construitTeleaction(QWidget* page);
    void construitTemporisations(QWidget* page);
    void ecritPremiereZone();
    void ecritFacteurs();
    void ecritZones();
    // X4, Rd and R1 / X1.
    void ecritResistanceEtX4();
    void ecritRapport();
    void ecritTemporisations();
    void clicDelta();
};
