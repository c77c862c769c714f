// Settings window of the PXLC relay (model code 5): zones and pick-up,
// residual current, earth factor, line argument and out-of-step factor,
// signalling scheme, timers, and its PSEL 3002 accessory.
#pragma once
#include "relaycalc/calcul_pxlc.h"
#include "relayforms/fenetre_reglage.h"

#include <array>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmPXLC : public FenetreReglage {
public:
    frmPXLC();

    // Chain: afficheReglages -> proposeReglages -> calculeZones ->
    // calculeAutresReglages -> calculeCaracteristique -> verifieReglages ->
    // calculeTemporisations -> litTemporisations -> calculePSEL.
    void afficheReglages();
    void proposeReglages();
    void calculeZones();
    void calculeAutresReglages();
    void calculeCaracteristique();
    void verifieReglages();
    void calculeTemporisations();
    void litTemporisations();
    void calculePSEL();

    // Window members
    pxlc::Membres membres;

    // Zones
    BoiteTexte* txtX1_bt;
    QLabel* txtX1_HT;
    QLabel* txtX1reg_BT;
    QLabel* txtX1Reg_HT;
    QLabel* txta1;
    QLabel* txtPA1;
    QLabel* txtN1;
    BoiteTexte* txtX2_bt;
    QLabel* txtX2_HT;
    QLabel* txtX2reg_BT;
    QLabel* txtX2Reg_HT;
    QLabel* txta2;
    QLabel* txtPA2;
    QLabel* txtN2;
    BoiteTexte* txtX4_bt;
    QLabel* txtX4_HT;
    QLabel* txtX4reg_BT;
    QLabel* txtX4Reg_HT;
    QLabel* txtN4;
    BoiteTexte* txtpk5;
    QLabel* txtk5;
    QLabel* txtX5_bT;
    QLabel* txtX5_HT;
    QLabel* txtX5reg_BT;
    QLabel* txtX5Reg_HT;
    // Other settings
    BoiteTexte* txtir;
    QLabel* txtPir;
    QLabel* txtir_réglé;
    BoiteTexte* txtko;
    QLabel* txtPko;
    QLabel* txtko_réglé;
    BoiteTexte* txtteta;
    QLabel* txtPTETA;
    QLabel* txtTETA_réglé;
    BoiteTexte* txtdelta;
    QPushButton* Command2;
    QLabel* txtlargeBT;
    QLabel* txtlargeHT;
    // Signalling
    QCheckBox* chkTéléaction;
    QGroupBox* frmTéléaction;
    // The QLD card\'s switch, shown with a scheme.
    QGroupBox* Fraqld = nullptr;
    QRadioButton* chkVerrouillage;
    QRadioButton* chkAccélération;
    QLabel* txtQLDS6;
    // Timers
    std::array<BoiteTexte*, 5> txttdés{};  // 1..4: txtt1dés .. txtt4dés
    std::array<QLabel*, 5> txtPT{};        // 1..4
    std::array<QLabel*, 5> txtTreg{};      // 1..4: txtt1reg, txtT2Reg ..
    QLabel* txtS6;
    // PSEL 3002
    std::array<QAbstractButton*, 2> chkpsel{};
    BoiteTexte* txtpselxavaldésbt;
    QLabel* pselxavaldésht;
    QLabel* txtpselxavalregbt;
    QLabel* pselxavalreght;
    QLabel* txtPselrc1;
    QLabel* txtpselrc2;
    BoiteTexte* txtpselxamontdésbt;
    QLabel* pselxamontdésht;
    QLabel* txtpselxamontregbt;
    QLabel* pselxamontreght;
    QLabel* pselrc3;
    BoiteTexte* txtpselrdésbt;
    QLabel* txtpselrdésht;
    QLabel* txtpselrregbt;
    QLabel* txtpselrreght;
    QLabel* txtpselrc4;
    BoiteTexte* txtpseltetadés;
    QLabel* txtpseltetareg;
    QLabel* txtpselrc5;
    BoiteTexte* txtpseltempodés;
    QLabel* txtpseltemporeg;
    QLabel* pselrc6;
    // Outside the pages
    QLabel* erreur;

protected:
    void etapeEntree() override { afficheReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;

private:
    void construitZones(QWidget* page);
    void construitAutres(QWidget* page);
    void construitTeleaction(QWidget* page);
    void construitTemporisations(QWidget* page);
    void construitPSEL(QWidget* page);
    void ecritZones();
    void ecritX1();
    void ecritX2();
    void ecritX4();
    void ecritX5();
    // A typed X4 or k5 while the setting fails: the desired X5 follows the
    // proposal's rule, which OK confirms.
    void x5SurEchec(QLineEdit* tapee);
    void ecritAutres();
    void ecritBande();
    // The first-step timer's warning.
    void afficheAvertissementT1();
    // The scheme as its switches set it: its frames, S6, the warning.
    void afficheTeleaction();
    void ecritTemporisation(int n);
    void ecritPSEL();
    void clicPsel(int i);
};
