// Settings window of the RXAP relay (model code 11): zones, pick-up and out
// of step (circle or ellipse), choice of the relay type, timers.
#pragma once
#include "relayforms/fenetre_reglage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmRXAP : public FenetreReglage {
public:
    frmRXAP();

    // Chain: calculeZones -> calculeMiseEnRoute -> calculeFacteurTerre ->
    // afficheOptionsType -> verifieReglages.
    void afficheReglages();
    void calculeZones();
    void calculeMiseEnRoute();
    void calculeFacteurTerre();
    void afficheOptionsType();
    void verifieReglages();
    // The boxes of the circle or of the ellipse pick-up, the other's hidden.
    void montreForme(bool cercle);

    // True only while the click of "ellipse" runs.
    bool choixEllipseEnCours = false;

    // Zones
    BoiteTexte* txtX1_bt;
    BoiteTexte* txtX2_bt;
    QLabel* txtX1_HT;
    QLabel* txtX2_HT;
    QLabel* txtX1reg_BT;
    QLabel* txtX2reg_BT;
    QLabel* txtX1Reg_HT;
    QLabel* txtX2Reg_HT;
    QLabel* txtx1;
    QLabel* txtx2;
    std::array<QLabel*, 13> Label12{};  // 1, 2, 4, 5 connections; 6 image; 9 out-of-step eccentricity
    std::array<QLabel*, 11> Label11{};  // 3 out of step; 6, 7, 8, 10 hints
    QLabel* txtInerr;
    // Notes of the ties: X1 ≤ X2, and MR < MRAP with the out-of-step zone.
    QLabel* noteZones = nullptr;
    QLabel* noteRayons = nullptr;
    // Pick up
    QRadioButton* chkmrl;
    QRadioButton* chkmrc;
    QGroupBox* Frame1;
    QRadioButton* chktype5;
    QRadioButton* chktype3;
    QGroupBox* Frame3D3;
    std::array<QRadioButton*, 2> chkimag{};
    QGroupBox* frmCercle;
    QGroupBox* frmEllipse;
    BoiteTexte* txtmr;
    BoiteTexte* txtmrap;
    BoiteTexte* txtimag;
    BoiteTexte* txtfocale;
    BoiteTexte* txtexcmr;
    BoiteTexte* txtexcap;
    BoiteTexte* txtkoprot;
    QCheckBox* chkPompage;
    QLabel* txteta;
    // Choice: variant labels 1..6 and "Incompatible data" (7)
    std::array<QLabel*, 8> lblVariante{};
    // Timers
    QGroupBox* frmT1;
    BoiteTexte* txtt1;
    BoiteTexte* txtt2;
    BoiteTexte* txtt3;
    BoiteTexte* txtt4;

protected:
    void etapeEntree() override { afficheReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;

private:
    void construitZones(QWidget* page);
    void construitMiseEnRoute(QWidget* page);
    void construitChoix(QWidget* page);
    void construitTemporisations(QWidget* page);
    void ecritZones();
    void ecritMiseEnRoute();
    void ecritTeta();
    void montreGroupePompage(bool oui);
    void montreGroupeImage(bool oui);
    void clicType();
    void clicImage(int i);
    void clicEllipse();
    void clicCercle();
    void clicPompage();
    // The shape chosen: its parameters, then the chain from the pick-up.
    void changeForme(bool cercle);
    // The ranges of MR and MRAP for the relay type.
    void plagesType();
    // A box's value stored as typed (held to the box's range, then to a
    // settable value by `reglable`), then the step.
    BoiteTexte* boiteValeur(QWidget* parent, const char* nom, const QString& format, BoiteTexte* frmRXAP::*membre,
                            double* variable, const QString& nomSaisie, void (frmRXAP::*etape)(),
                            double (*reglable)(double) = nullptr);
};
