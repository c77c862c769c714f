// Settings window of the S321-5 relay (model code 12): zones, out of step,
// timers, current thresholds and other parameters. Impedances are typed in
// secondary ohms and kept in primary ohms.
#pragma once
#include "relaycalc/calcul_s321.h"
#include "relayforms/fenetre_reglage.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;

class frmS321 : public FenetreReglage {
public:
    frmS321();

    // Chain: afficheReglages -> proposeReglages -> calculeZonesEtAntipompage
    // -> calculeSeuilsEtTemporisations -> verifieReglages.
    void afficheReglages();
    void proposeReglages();
    void calculeZonesEtAntipompage();
    void calculeSeuilsEtTemporisations();
    void verifieReglages();

    // Phase-to-earth resistance proposed from the load area (primary ohms).
    double resistanceProposee = 0;

    QLabel* Label17 = nullptr;
    QLabel* txtrap = nullptr;
    QCheckBox* chkPompage = nullptr;
    // The notes of the zones' order (XG1 ≤ XG2, Z1MG ≤ Z2MG) while it is
    // broken.
    QLabel* noteXG = nullptr;
    QLabel* noteZMG = nullptr;

protected:
    void etapeEntree() override { afficheReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;

private:
    // A box holding a stored value, its label of another unit and how the
    // value is read from the settings.
    struct Ligne {
        BoiteTexte* boite = nullptr;
        QLabel* libelle = nullptr;
        std::function<double()> valeur;
        // Stores a value of the line (impedances: in primary ohms; timers:
        // on their step).
        std::function<void(double)> regle;
    };
    void ecritImpedance(Ligne& l);
    void construitZones(QWidget* page);
    void construitPompage(QWidget* page);
    void construitTemporisations(QWidget* page);
    void construitSeuils(QWidget* page);
    void construitAutres(QWidget* page);
    Ligne impedance(QGroupBox* g, const s321::Nom& nom, const char* boite, const char* libelle,
                    std::function<double()> lit, std::function<void(double)> range, bool zone);
    Ligne courant(QGroupBox* g, const char* texte, const char* code, const char* boite, float* variable);
    Ligne temporisation(QGroupBox* g, const s321::Nom& nom, const char* boite, const char* libelle,
                        int16_t* variable, const s321::Tempo& tempo);
    void ecritZones();
    void ecritSeuils();
    void litTemporisations();
    // The out-of-step limits and timers shown while the function is on,
    // hidden while it is off (they are kept).
    void montrePompage();
    // The out-of-step check box clicked.
    void clicPompage(bool coche);

    std::array<Ligne, 12> m_zones;       // Z1MG..Z4MG, XG1..XG4, RG1..RG4
    std::array<Ligne, 8> m_pompage;      // R1R6, R1L6, R1R5, R1L5, X1T6, X1B6, X1T5, X1B5
    std::array<Ligne, 8> m_tempos;       // Z2GD, Z3GD, Z4GD, Z2PD, Z3PD, Z4PD, OSBD, UBD
    std::array<Ligne, 14> m_courants;    // 50G1..4, 50PP1..4, 50L1..4, 50QF, 50QR
    std::array<Ligne, 2> m_directions;   // Z2F, Z2R
    std::array<QGroupBox*, 3> m_cadresPompage{};
    BoiteTexte* txtko1 = nullptr;
    BoiteTexte* txtko2 = nullptr;
    BoiteTexte* txtako1 = nullptr;
    BoiteTexte* txtako2 = nullptr;
    BoiteTexte* txta2 = nullptr;
};
