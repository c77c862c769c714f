// Settings window of the PD3A relay (model code 3), variants PD3A6062 and
// PD3A6562: zones, pick-up resistance with the line angle and earth factor,
// timers.
#pragma once
#include "relayforms/fenetre_reglage.h"

class QCheckBox;
class QLabel;
class QRadioButton;

class frmPD3A : public FenetreReglage {
public:
    frmPD3A();

    // Chain: afficheReglages -> calculeZones -> calculeMiseEnRoute ->
    // calculeKoEtTemporisations -> verifieReglages.
    void afficheReglages();
    void calculeZones();
    // The fitting of the reaches as typed in the four boxes.
    void calculeZonesSaisies();
    void calculeMiseEnRoute();
    void calculeKoEtTemporisations();
    void verifieReglages();

    // Zones
    QRadioButton* chktype1;
    QRadioButton* chktype2;
    BoiteTexte* txtX1_bt;
    BoiteTexte* txtX2_bt;
    BoiteTexte* txtX3_bt;
    BoiteTexte* txtX4_bt;
    QLabel* txtX1_HT;
    QLabel* txtX2_HT;
    QLabel* txtX3_HT;
    QLabel* txtX4_HT;
    QLabel* txtX1reg_BT;
    QLabel* txtX2reg_BT;
    QLabel* txtX3reg_BT;
    QLabel* txtX4reg_BT;
    QLabel* txtX1reg_HT;
    QLabel* txtX2reg_HT;
    QLabel* txtX3Reg_HT;
    QLabel* txtX4reg_HT;
    QLabel* txtk1;
    QLabel* txtm1;
    QLabel* txtk2;
    QLabel* txtm2;
    QLabel* txtk3;
    QLabel* txtk4;
    QLabel* txtrsurx;
    QLabel* txtdeltar;
    // Notes of the ties of X2 (to X1: its factor on PD3A6062, its order on
    // PD3A6562) and X3 (to X1 on PD3A6062, to X2 on PD3A6562), shown while
    // broken.
    QLabel* noteX2;
    QLabel* noteX2b;
    QLabel* noteX3a;
    QLabel* noteX3b;
    // Pick up
    QCheckBox* chkpompage;
    QCheckBox* chkTéléaction;
    QRadioButton* chkVerrouillage;
    QRadioButton* chkaccélération;
    BoiteTexte* Txtrd_bt;
    QLabel* txtrd_HT;
    QLabel* txtRd;
    QLabel* txtrreg_BT;
    QLabel* txtrreg_HT;
    BoiteTexte* Txtteta;
    QLabel* txtpos_teta;
    QLabel* txtir_ht;
    QLabel* txtko_reg;
    QLabel* txtko1;
    QLabel* txtko2;
    // Timers; txtTA(0) is the code TA of T1, txtTA(1) its multiplier C.
    BoiteTexte* TxtT1;
    BoiteTexte* txtT2;
    BoiteTexte* txtT3;
    BoiteTexte* txtT4;
    QLabel* txtTA[2];
    QLabel* txtTB;
    QLabel* txtTC;
    QLabel* txtTD;

protected:
    void etapeEntree() override { afficheReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;
    void apresChargement() override;

private:
    void construitZones(QWidget* page);
    void construitMiseEnRoute(QWidget* page);
    void construitTemporisations(QWidget* page);
    void litVariante();
    void afficheZones();
    void afficheResistance();
    void afficheT1();
    void afficheTemporisation(BoiteTexte* boite, QLabel* code, int16_t t, int pas);
    void clicPompage(bool coche);
    void clicSchema(QRadioButton* option);
    void afficheSchema();
};
