// Settings window of the REL 100 relay (model code 9): pick-up, zones,
// timers, signalling scheme and tripping.
#pragma once
#include "relayforms/fenetre_reglage.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmREL100 : public FenetreReglage {
public:
    frmREL100();

    // Chain: proposeReglages -> calculeZones -> calculeTemporisations ->
    // calculeDeclenchement -> verifieReglages.
    void proposeReglages();
    void calculeZones();
    void calculeTemporisations();
    void calculeDeclenchement();
    void verifieReglages();

    // Zones 1 and 2, forward (3) and backward (4) pick-up, entries 1..4:
    // txtx1 .. txtx4, txtr1 .., txtrn1 .., txtkn1 ..; their primary labels
    // lblX1 .., lblR1 .., lblRN1 ...
    std::array<BoiteTexte*, 5> txtx{};
    std::array<BoiteTexte*, 5> txtr{};
    std::array<BoiteTexte*, 5> txtrn{};
    std::array<BoiteTexte*, 5> txtkn{};
    std::array<QLabel*, 5> lblX{};
    std::array<QLabel*, 5> lblR{};
    std::array<QLabel*, 5> lblRN{};
    // Pick up
    BoiteTexte* txtio3 = nullptr;
    QGroupBox* frmantipompage = nullptr;
    QCheckBox* chkPompage = nullptr;
    QLabel* txtInerr = nullptr;
    // Zones
    QLabel* lblRsurX = nullptr;
    // The note of the zones' order (X1 ≤ X2) while it is broken.
    QLabel* noteX12 = nullptr;
    // Timers T1..T4: txtt1 .. txtt4
    std::array<BoiteTexte*, 5> txtt{};
    // Signal
    QCheckBox* chkTéléaction = nullptr;
    QWidget* panTéléaction = nullptr;
    QGroupBox* fraportéeréduite = nullptr;
    QRadioButton* chkPortéeEtendue = nullptr;
    QRadioButton* chkportéeréduite = nullptr;
    QWidget* panEtendue = nullptr;
    QCheckBox* chkVer1Zone = nullptr;
    QLabel* lblxph_bt = nullptr;
    QLabel* lblxph_ht = nullptr;
    QLabel* lblRph_bt = nullptr;
    QLabel* lblRph_ht = nullptr;
    // Tripping
    QCheckBox* chkmono = nullptr;
    QGroupBox* panMono = nullptr;
    QRadioButton* chkZone12 = nullptr;
    QRadioButton* chkzone1 = nullptr;

protected:
    void etapeEntree() override { proposeReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;
    // X3 put back after a switch: X4 and the phase selector follow it.
    void suitEnProposition(QObject* o) override;

private:
    void construitPriseEnRoute(QWidget* page);
    void construitZones(QWidget* page);
    void construitTemporisations(QWidget* page);
    void construitSignal(QWidget* page);
    void construitDeclenchement(QWidget* page);
    // The boxes of zone i in a group: X, R, RN, KN with their captions.
    void ligneZone(QGroupBox* g, int i);
    void remplitZones();
    // The zones step's own part: every zone box and io3 read and stored,
    // X4 following X3 where `x4SuitX3` (the proposal mode), the values
    // derived from them and their labels. Each zone box runs it as it is
    // left, so that the check at Tab reads what a tab change stores.
    void lisZones() { lisZones(core.modeReglerTout); }
    void lisZones(bool x4SuitX3);
    void montreSignalisation();
    void montreDeclenchement();
    void clicPompage();
};
