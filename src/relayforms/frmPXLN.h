// Settings window of the PXLN relay (model code 7): out-of-step band and
// blocking, fault resistances, zone reaches in per cent of the line
// reactance, timers, signalling scheme and tripping types.
#pragma once
#include "relayforms/fenetre_reglage.h"

#include <array>

class Cliquable;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmPXLN : public FenetreReglage {
public:
    frmPXLN();

    // Entry step proposeReglages, then the chain afficheReglages ->
    // calculeResistances -> calculeZones -> calculeTemporisations ->
    // calculeTeleaction -> calculeTypes -> verifieReglages.
    void proposeReglages();
    void afficheReglages();
    void calculeResistances();
    void calculeZones();
    void calculeTemporisations();
    void calculeTeleaction();
    void calculeTypes();
    void verifieReglages();

    // Out of step
    BoiteTexte* txt_deltar;
    QLabel* Txtdeltaf;
    QLabel* Label29;
    QCheckBox* chkRéception;
    QCheckBox* chkEmission;
    QCheckBox* chk_Io;
    BoiteTexte* txt_Io;
    QCheckBox* chk_Ii;
    BoiteTexte* txt_Ii;
    QCheckBox* chk_Ip;
    BoiteTexte* txt_Ip;
    BoiteTexte* txt_tempo;
    QRadioButton* chk_Aucune;
    QRadioButton* chk_Zone1;
    QRadioButton* chk_zone2;
    QRadioButton* chk_Zone3;
    QRadioButton* chk_MiseEnRoute;
    QLabel* txtInerr;
    // Resistance
    BoiteTexte* txt_rmoc_bt;
    BoiteTexte* txt_rbic_bt;
    BoiteTexte* txt_rmor_bt;
    BoiteTexte* txt_rbir_bt;
    QLabel* txt_Rmoc_HT;
    QLabel* txt_Rbic_HT;
    QLabel* txt_Rmor_HT;
    QLabel* txt_Rbir_HT;
    // Zones: txtX(1..5)
    std::array<BoiteTexte*, 6> txtX{};
    QLabel* txtfxl;
    QLabel* txtro;
    // Timers
    Cliquable* Label15;
    BoiteTexte* txtT1;
    BoiteTexte* txtT2;
    BoiteTexte* txtT3;
    BoiteTexte* txtT4;
    // Signal
    QCheckBox* chkTéléaction;
    QGroupBox* fraPortéeEtendue;
    QRadioButton* chkPortéeEtendue;
    QGroupBox* fraPortéeRéduite;
    QRadioButton* chkPortéeRéduite;
    QGroupBox* Panel3D3;
    QRadioButton* chkSignal1;
    QRadioButton* chkSignal2;
    QCheckBox* chkDéclenchementRapide;
    QGroupBox* fra_ld2e1t;
    BoiteTexte* txtTd;
    QRadioButton* chkmaître;
    QRadioButton* chkEsclave;
    // Types
    QRadioButton* chkPasMono;
    QRadioButton* chkMono12;
    QRadioButton* chkMonoTout;
    QRadioButton* chkCapacitif;
    QRadioButton* chkInductif;

    QPushButton* Command2;

protected:
    void etapeEntree() override { proposeReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;

private:
    void construitPompage(QWidget* page);
    void construitResistances(QWidget* page);
    void construitZones(QWidget* page);
    void construitTemporisations(QWidget* page);
    void construitTeleaction(QWidget* page);
    void construitTypes(QWidget* page);
    // The four loop resistances in their boxes, and their primary values.
    void ecritResistances();
    void ecritResistancesPrimaires();
    void rafraichitRapportRX();
    // In the proposal mode the zones page proposes the zones from the
    // resistances and the band (the backward pick-up keeps clear of the
    // resistive reach): whether it does, and the same done at once by the
    // boxes of the band and the resistances, so that the check at Tab reads
    // what a tab change will store.
    bool zonesProposees() const;
    void reproposeZones();
    void visibiliteTeleaction();
    // The proposal's signalling scheme, which reads the line alone, and
    // the scheme's controls from the variables.
    void proposeSignalisation();
    void montreSignalisation();
    // The proposal's tripping and reducer types; both from the variables.
    void proposeTypes();
    void montreTypes();
    // The out-of-step page's thresholds and zones blocked from the
    // variables.
    void montreSeuils();
    void parametres();

    QButtonGroup* m_portee = nullptr;
};
