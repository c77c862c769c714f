// Settings window of the REZ1 relay (model code 10): out-of-step band, zones
// 1 and 2, zones 3 and E, the strap assignments, timers and signalling. The
// user types desired values; the window shows the switch positions and the
// values the device will really have.
#pragma once
#include "relayforms/fenetre_reglage.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmREZ1 : public FenetreReglage {
public:
    frmREZ1();

    // Chain: proposeReglages -> calculeAntipompage -> calculeZone1 ->
    // calculeZone2 -> calculeZone3 -> calculeZoneE -> calculeTemporisations
    // -> verifieReglages.
    void proposeReglages();
    void calculeAntipompage();
    void calculeZone1();
    void calculeZone2();
    void calculeZone3();
    void calculeZoneE();
    void calculeTemporisations();
    void verifieReglages();
    // The switch conversion and its labels; false when it failed (its error
    // is then in numeroErreur).
    bool calculeCommutateurs(bool codesFixes);

    // Window members of the timer entry: the box being edited (2 T2, 3 T3,
    // 4 TE, 5 To, 1 none), the timer whose choice is pending, the grid
    // values around the timer last checked and the step counts.
    int16_t tempoEnSaisie = 0;
    int16_t tempoEnChoix = 0;
    int16_t valeurInferieure = 0;
    int16_t valeurSuperieure = 0;
    int16_t nbPasT2 = 0;
    int16_t nbPasT3 = 0;
    int16_t nbPasTE = 0;
    int16_t nbPasTo = 0;

    // Out of step
    BoiteTexte* txt_x_apdes;
    BoiteTexte* txt_r_apdes;
    QLabel* lbl_X_apreg;
    QLabel* lbl_a_ap;
    QLabel* lbl_R_apreg;
    QLabel* lbl_b16_ap;
    QLabel* lbl_b1_ap;
    QLabel* txtInerr;

    // Zones 1, 2, 3 and E (index 0..3)
    struct Zone {
        QGroupBox* cadre;
        QRadioButton* aval;
        QRadioButton* amont;
        QCheckBox* bcc;
        QRadioButton* a1;
        QRadioButton* a20;
        BoiteTexte* x;
        BoiteTexte* r;
        BoiteTexte* kn;
        QLabel* xReg;
        QLabel* p256;
        QLabel* p16;
        QLabel* p1;
        QLabel* rReg;
        QLabel* b16;
        QLabel* b1;
        QLabel* knReg;
        QLabel* c;
        QLabel* d;
    };
    std::array<Zone, 4> zones{};

    // Timers
    BoiteTexte* txtt2;
    BoiteTexte* txtt3;
    BoiteTexte* txtte;
    BoiteTexte* txtto;
    std::array<QLabel*, 2> lblT2{};
    std::array<QLabel*, 2> lblT3{};
    std::array<QLabel*, 2> lblTE{};
    QLabel* lblTo;
    // Signalling
    QGroupBox* frmTéléaction;
    QCheckBox* chkTéléaction;
    QRadioButton* chkVerrouillage;
    QRadioButton* chkAccélération;
    // Choice of the nearest timer value
    QWidget* frmChoix;
    QGroupBox* frmChoixTempo;
    std::array<QLabel*, 2> Choix{};
    QPushButton* CmdDéfaut;
    QPushButton* cmdExcés;

protected:
    void etapeEntree() override { proposeReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;
    void apresChargement() override;
    void avantActivation() override;
    void apresActivation() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construitAntipompage(QWidget* page);
    void construitZones(QWidget* page, int premiere);
    void construitZone(QWidget* page, int k);
    void construitAffectation(QWidget* page);
    void construitTemporisations(QWidget* page);
    void ecritCommutateurs();
    // A desired value taken: its switches, labels, checks and gaps.
    void convertitSaisie();
    // The straps of the Assignment page from the settings.
    void ecritSeuils();
    void ecritDesires(int k);
    bool etapeZone(int k, double xPropose, const std::function<void()>& apresConversion = {});
    void choisitPortee(int k);
    void clicPortee(int k, int16_t a);
    void appliqueTeleaction();
    void montreBlocage();
    void ouvreChoix(int16_t tempo);
    void choisit(bool superieure);
    void activeSaisieTempos(bool oui);
    // The timer of a code: its box, step grid, variable, step count and
    // wheel labels.
    struct Minuterie;
    Minuterie minuterie(int16_t code);
    void ecritRoues(int16_t code, int16_t n);

    // Steps of the chain under way: option buttons they select run their
    // handlers as the user's clicks do, but a conversion they fail is
    // not the user's entry.
    int m_etapes = 0;
    QWidget* m_blocage[6]{};
    // The strap options S9 and S10 of each zone, 0.1, 0.2 and 0.3 In.
    std::array<std::array<QRadioButton*, 3>, 4> m_mono{};
    std::array<std::array<QRadioButton*, 3>, 4> m_bi{};
};
