// The network options window: line kind, link kind, voltage level, CT
// ratings, transformer reactances, generator powers and load currents.
#pragma once
#include "core/fenetres.h"
#include "network/fenetres_reseau.h"

#include <array>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmRéseauOptions : public Feuille {
public:
    // Escape leaves the window as its cancel button does.
    void reject() override;
    frmRéseauOptions();
    void chargement() override;
    void activation() override;
    void dechargement() override;
    bool refuseFermeture() override;

    void afficheValeurs();
    void activeControles();
    void enregistreValeurs();
    void changeOnglet(int index);

    // Window-level variables
    int16_t ongletActif = 0;
    int16_t typeLigneChoisi = 0;
    bool ligneLongueChoisie = false;
    int16_t typeLiaisonChoisi = 0;
    int32_t courantPrimaireChoisi = 0;
    float courantSecondaireChoisi = 0;
    int32_t tensionChoisie = 0;

    // Page 0: line type
    QCheckBox* chkcdg;
    QGroupBox* Frame3D1;
    QGroupBox* Frame3D2;
    QGroupBox* Frame3D3;
    std::array<QRadioButton*, 3> chktypeligne{};
    QLabel* triple;
    QLabel* Label13;
    QRadioButton* chklignelongue;
    QRadioButton* chklignecourte;
    QRadioButton* chkinterconnexion;
    QRadioButton* chkliaisoncentrale;
    QRadioButton* chkliaisonclient;
    // Page 1: CTs and VTs (option arrays indexed by their value)
    std::map<int, QRadioButton*> Option3d4;
    BoiteTexte* txtcustomup;
    std::map<int, QRadioButton*> Option3d2;
    QRadioButton* chkcustomis;
    BoiteTexte* txtcustomis;
    std::map<int, QRadioButton*> option3d1;
    BoiteTexte* txtcustomip;
    // Page 2: impedance or power
    QGroupBox* Frame3D6;
    BoiteTexte* txtxam;
    BoiteTexte* txtxav;
    BoiteTexte* txtxaz;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    std::array<QLabel*, 3> Label8{};
    BoiteTexte* txtx1pb;
    std::array<QLabel*, 2> lblX1PB{};
    BoiteTexte* txtpmax;
    BoiteTexte* txtsmax;
    std::array<QLabel*, 4> lblPmax{};
    // Page 3: transit current
    QGroupBox* frmClient;
    BoiteTexte* txtitclient;
    std::array<QGroupBox*, 2> frmautre{};
    BoiteTexte* txtitmono;
    BoiteTexte* txtittri;
    BoiteTexte* txtitmax;
    QLabel* Aidemono;
    QLabel* aidetri;
    QLabel* aidemax;
    QGroupBox* panel3d2;
    BoiteTexte* txtita;
    BoiteTexte* txtitb;
    BoiteTexte* txtitc;
    QLabel* aidecentrale;

    // Over the buttons, while this selection's options are not confirmed:
    // the line whose values it took over (selection.ligneReprise).
    QLabel* lblReprise;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void construit();
    void confirme();
    void annule();
    void clicTitreOnglet(int index);
    void choisitTension(int index);
    void choisitPrimaire(int index);
    bool valideCourants();
    bool refuseBoutsVides();
    void montreBoite(QWidget* box);

    RangeeOnglets m_onglets{this, QStringLiteral("fraOpt")};
    CopieReseau m_copie;
};
