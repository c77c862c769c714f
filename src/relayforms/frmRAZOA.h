// Settings window of the RAZOA relay (model code 8): zones, out-of-step
// band, pick-up characteristic, earth factor and signalling, timers. It has
// no proposal step of its own: the fill and every step of the chain propose
// while the proposal mode is on.
#pragma once
#include "relayforms/fenetre_reglage.h"


#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmRAZOA : public FenetreReglage {
public:
    frmRAZOA();

    // Chain: afficheReglages -> calculeZones -> calculeAntipompage ->
    // calculeMiseEnRoute -> calculeKoEtTemporisations -> verifieReglages.
    void afficheReglages();
    void calculeZones();
    void calculeAntipompage();
    void calculeMiseEnRoute();
    void calculeKoEtTemporisations();
    void verifieReglages();

    // Ceiling of the proposed forward pick-up reach set by the out-of-step
    // band, primary ohms (10000: none).
    double limiteZfPompage = 10000;

    // Zones
    BoiteTexte* txtX1_bt;
    BoiteTexte* txtX2_bt;
    BoiteTexte* txtx3_bt;
    BoiteTexte* txtr1_bt;
    QLabel* txtX1_HT;
    QLabel* txtX2_HT;
    QLabel* txtX3_HT;
    QLabel* txtR1_HT;
    QLabel* txtX1reg_BT;
    QLabel* txtX2reg_BT;
    QLabel* txtX3reg_BT;
    QLabel* txtX1Reg_HT;
    QLabel* txtX2Reg_HT;
    QLabel* txtX3reg_HT;
    QLabel* txtR1reg_BT;
    QLabel* txtR2reg_BT;
    QLabel* txtR3reg_BT;
    QLabel* txtR1reg_HT;
    QLabel* txtR2reg_HT;
    QLabel* txtR3reg_HT;
    QLabel* txta;
    QLabel* txtb;
    QLabel* txtP1;
    QLabel* txtP2;
    QLabel* txtp3;
    // Beside the zone boxes while the third zone is set short of the second.
    QLabel* lblLienZones;
    // Out of step
    QGroupBox* frmpompage;
    QGroupBox* frmLargeur = nullptr;
    QLabel* txtm;
    QLabel* txtd;
    QLabel* txtq1;
    QLabel* txtq2;
    std::array<QLabel*, 2> txtq1err{};
    QLabel* txtWerr;
    BoiteTexte* txtz2_bt;
    QLabel* txtZ2_HT;
    QLabel* txtZ2reg_BT;
    QLabel* txtZ2reg_HT;
    QCheckBox* chkPompage;
    // Pick up
    BoiteTexte* txtdmini;
    BoiteTexte* txtZf_bt;
    BoiteTexte* txtZr_bt;
    QLabel* txtZf_HT;
    QLabel* txtZr_HT;
    QLabel* txtAA;
    QLabel* txtBB;
    QLabel* txtDD;
    QLabel* txtZfreg_BT;
    QLabel* txtZrreg_BT;
    QLabel* txtZfreg_HT;
    QLabel* txtZrreg_HT;
    // Beside the pick-up boxes while D = Zr / Zf lies outside Dmini..1.
    QLabel* lblLienD;
    QRadioButton* chktet60;
    QRadioButton* chktet75;
    QRadioButton* chkmrc;
    QRadioButton* chkmrl;
    // Others
    QCheckBox* chkTéléaction;
    QGroupBox* Frame2;
    QRadioButton* chkac;
    QRadioButton* chkver;
    BoiteTexte* txt_y;
    QLabel* txt_koprot;
    BoiteTexte* txtJo;
    QLabel* txt_io;
    // Timers
    BoiteTexte* txtt1dés;
    BoiteTexte* txtt2dés;
    BoiteTexte* txtt3dés;
    BoiteTexte* txtt4dés;
    QLabel* txtt1reg;
    QLabel* txtT2Reg;
    QLabel* txtT3Reg;
    QLabel* txtT4Reg;
    QLabel* txtPT2;
    QLabel* txtPT3;
    QLabel* txtPT4;
    QLabel* str26;
    QLabel* str27;
    QLabel* str28;
    QGroupBox* Frame3D14;
    QRadioButton* chkrgza;
    QRadioButton* chkrgzb;
    QLabel* txtTReg;

protected:
    void etapeEntree() override { afficheReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;

private:
    void construitZones(QWidget* page);
    void construitAntipompage(QWidget* page);
    void construitMiseEnRoute(QWidget* page);
    void construitAutres(QWidget* page);
    void construitTemporisations(QWidget* page);
    void ecritZones();
    void ecritMiseEnRoute();
    // The ranges of the boxes that follow the rated current.
    void declarePlages();
    // A pick-up box's rule: the set reaches from Zf and Zr, D's while the tie
    // holds.
    void regleMiseEnRoute();
    void verifiePortees();
    void calculeZonesSaisies();
    void choisitDepuisReglages();
    void ecritSangles(int16_t t1reg);
    // The set timers, positions and straps as the calculation left them.
    void ecritTemporisations();
    void clicRGZA(bool t2);
    // RGZA30's timer: the set T2 or T3 the switch X1 takes, nothing while
    // that one is not set.
    void ecritTReg();
    // Runs a click handler: errors are recorded, never let out.
    template <class F>
    void clic(F&& corps);
};
