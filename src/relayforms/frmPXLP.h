// Settings window of the PXLP relay (model code 6): coding-wheel parameters,
// zones, lens pick-up with out-of-step blocking, signalling scheme, timers,
// and the setting-problem panel of the proposal.
#pragma once
#include "relaycalc/calcul_pxlp.h"
#include "relayforms/fenetre_reglage.h"

#include <array>
#include <map>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmPXLP : public FenetreReglage {
public:
    frmPXLP();

    // Chain: afficheReglages -> calculeParametresEtZones -> calculeMiseEnRoute
    // -> calculeReglageX4X5 -> calculeTemporisations -> verifieReglages.
    void afficheReglages();
    void calculeParametresEtZones();
    void calculeMiseEnRoute();
    void calculeReglageX4X5();
    void calculeTemporisations();
    void verifieReglages();

    // Window members
    pxlp::Membres membres;  // out-of-step band width
    bool problemeIgnore = false;
    // An X5 typed while its tie with X4 was broken: set once the tie holds.
    bool x5EnAttente = false;
    // The desired X5 typed since the window was shown (not k5 after it):
    // X4 typed then takes k5 from it.
    bool x5Tape = false;

    // Parameters
    BoiteTexte* txtko;
    QLabel* txtPko;
    QLabel* txtko_réglé;
    BoiteTexte* txtir;
    QLabel* txtPir;
    QLabel* txtir_réglé;
    BoiteTexte* txtteta;
    QLabel* txtPTETA;
    QLabel* txtTETA_réglé;
    BoiteTexte* txtab;
    BoiteTexte* txtg;
    BoiteTexte* txtdelta;
    QLabel* txtlargeBT;
    QLabel* txtlargeHT;
    // Zones 1..3 (index 0..2)
    std::array<BoiteTexte*, 3> txtx_bt{};
    std::array<QLabel*, 3> txtX_HT{};
    std::array<QLabel*, 3> txta{};
    std::array<QLabel*, 3> txtN{};
    std::array<QLabel*, 3> txtXreg_BT{};
    std::array<QLabel*, 3> txtXReg_HT{};
    // Pick up
    QCheckBox* chkPompage;
    BoiteTexte* txtX4_bt;
    QLabel* txtX4_HT;
    QLabel* txtX4reg_BT;
    QLabel* txtX4Reg_HT;
    QLabel* txtN4;
    BoiteTexte* txtX5_bt;
    QLabel* txtX5_HT;
    QLabel* txtX5reg_BT;
    QLabel* txtX5Reg_HT;
    BoiteTexte* txtpk5;
    QLabel* txtk5;
    // The note of the X5 tie, with the X5 the set X4 allows.
    QLabel* lblLienX5;
    // Signal
    QCheckBox* chkTéléaction;
    QGroupBox* frmTéléaction;
    QRadioButton* chkVerrouillage;
    QRadioButton* chkAccélération;
    QCheckBox* chkDoublée;
    // Timers T1..T5 (index 0..4)
    std::array<BoiteTexte*, 5> txtTdés{};
    std::array<QLabel*, 5> txtPT{};
    std::array<QLabel*, 5> txtTReg{};
    QLabel* txtS6;
    // First-step timer warnings, outside the pages
    QLabel* Erreur;
    // Setting-problem panel
    QFrame* RéglageErreur;
    QGroupBox* frmDia89;
    QGroupBox* frmdia4;
    std::map<int, QRadioButton*> chkab;     // items 100 × a/b
    std::map<int, QRadioButton*> chkk5;     // items 1000 × k5
    std::map<int, QRadioButton*> chkdelta;  // items 10 × δ
    QPushButton* CmdRégler;
    QPushButton* CmdAnnuler;

protected:
    void etapeEntree() override { afficheReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;
    void avantInitialisationChargement() override;
    void avantActivation() override;
    void apresEntree() override;
    bool peutMontrerPage() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construitParametres(QWidget* page);
    void construitZones(QWidget* page);
    void construitMiseEnRoute(QWidget* page);
    void construitSignal(QWidget* page);
    void construitTemporisations(QWidget* page);
    void construitPanneau();
    void placePanneau();
    void fermePanneau();
    void ecritSignalisation();
    void ecritZone(int z);
    void ecritX4();
    void ecritX5();
    // delta and its band while out of step is on; empty boxes while it is off.
    void montreDelta();
    void ecritBande();
    // The boxes and labels of the pick-up reaches and the band width.
    void ecritMiseEnRoute();
    // The box of a/b, k5 or delta left in the proposal mode: the pick-up
    // fitted again as the page's validation will fit it, and shown.
    void reajusteMiseEnRoute();
    void ecritTemporisation(int n);
    void montreErreur(const QString& texte);
};
