// Settings window of the EPAC relay (model code 2): signalling scheme,
// resistance limits and zones, weak infeed, out of step and timers.
#pragma once
#include "relayforms/fenetre_reglage.h"

#include <array>
#include <map>

class QCheckBox;
class QLabel;
class QRadioButton;

class frmEpac : public FenetreReglage {
public:
    frmEpac();

    // Entry step proposeReglages, then the chain afficheReglages ->
    // calculeResistances -> calculeZones -> calculeSourceFaible ->
    // litSourceFaible -> litAntipompageEtOptions -> verifieReglages.
    void proposeReglages();
    void afficheReglages();
    // The out-of-step defaults and the signalling scheme from the variables.
    void montreSeuils();
    void montreSchema();
    void calculeResistances();
    void calculeZones();
    void calculeSourceFaible();
    void litSourceFaible();
    void litAntipompageEtOptions();
    void verifieReglages();

    // Window values made by the check step (primary ohms).
    double zoneAntipompageAval = 0;
    double zoneAntipompageAmont = 0;

    // Signalling scheme: option groups indexed by their codes.
    std::map<int, QRadioButton*> chkportée;
    std::map<int, QRadioButton*> chksignal;
    std::map<int, QRadioButton*> chkhf;
    std::map<int, QRadioButton*> chkmono;
    QCheckBox* Checkcontact;
    BoiteTexte* txttv;
    QLabel* txtInerr;
    QLabel* Lblpiquage;
    // Resistance zones: txtX(1..5) and their primary labels
    std::array<BoiteTexte*, 6> txtX{};
    std::array<QLabel*, 6> txt_zone_ht{};
    BoiteTexte* txt_rmoc_bt;
    BoiteTexte* txt_rbic_bt;
    BoiteTexte* txt_rmor_bt;
    BoiteTexte* txt_rbir_bt;
    QLabel* txt_rmoc_ht;
    QLabel* txt_rbic_ht;
    QLabel* txt_rmor_ht;
    QLabel* txt_rbir_ht;
    QLabel* txtro;
    // The notes of the zones' order: noteZone(2..4).
    std::array<QLabel*, 5> noteZone{};
    // Weak infeed
    QCheckBox* Check3D5;
    QCheckBox* Check3D3;
    QCheckBox* Check3d4;
    BoiteTexte* txtvn;
    std::map<int, QRadioButton*> weak;
    BoiteTexte* txtpho;
    BoiteTexte* txtdecl;
    BoiteTexte* txtvrmr;
    BoiteTexte* txtsIoIi;
    BoiteTexte* txtff;
    BoiteTexte* txtsm;
    BoiteTexte* txtsed;
    BoiteTexte* txtpva;
    QCheckBox* Check3D1;
    std::map<int, QRadioButton*> encl;
    // Out of step
    std::map<int, QRadioButton*> verap;
    BoiteTexte* txt_deltar;
    QLabel* txt_deltar_ht;
    QLabel* Txtdeltaf;
    BoiteTexte* txt_tempo;
    QCheckBox* Chk_ir;
    BoiteTexte* txt_Ir;
    QCheckBox* chk_Ii;
    BoiteTexte* txt_Ii;
    QCheckBox* chk_ip;
    BoiteTexte* txt_Ip;
    QCheckBox* chkindépendante;
    QCheckBox* chkemission;
    QCheckBox* chkréception;
    // Timers: txtt(1..5) are txtt1 .. txtt5
    std::array<BoiteTexte*, 6> txtt{};

protected:
    void etapeEntree() override { proposeReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;

private:
    void construitSchema(QWidget* page);
    void construitZones(QWidget* page);
    void construitSourceFaible(QWidget* page);
    void construitPompage(QWidget* page);
    void construitTempos(QWidget* page);
    void afficheResistances();
    // The weak-infeed page's values as stored.
    void afficheSourceFaible();
    // R/X from the first zone's and the phase-to-earth loop's boxes.
    void afficheRapport();
    // A box's primary value beside it, "(12,50 ohm HT)"; empty while the
    // box is without a value.
    void ecritPrimaire(BoiteTexte* box, QLabel* l);
};
