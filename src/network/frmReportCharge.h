// Load-transfer window: the three-phase or single-phase load-transfer factor
// of the current load case, computed from the neighbour link or typed.
#pragma once
#include "core/fenetres.h"

class BoiteTexte;
class QGroupBox;
class QPushButton;
class QRadioButton;

class frmReportCharge : public Feuille {
public:
    frmReportCharge();
    void chargement() override;
    bool refuseFermeture() override;
    // Escape closes the window as its close box does.
    void reject() override;

    void calculeReportCharge();
    void afficheValeurs();
    void demandeCalcul();
    void termineCalcul();
    void passeEnSaisie();

    // 0 computation requested, 1 factor already known, 2 ready to confirm
    int etatCalcul = 0;
    bool miseAJourEnCours = false;
    bool valeursNonConfirmees = false;
    // A factor box typed in by the user since the window last wrote it.
    bool triTape = false;
    bool monoTape = false;

    QGroupBox* panel3d1;
    QGroupBox* Fracalcul;
    QGroupBox* Frame1;
    QRadioButton* chk63kv;
    QRadioButton* chk90kv;
    QRadioButton* chk225kv;
    QRadioButton* chk400kv;
    QRadioButton* chkautre;
    BoiteTexte* txtxla;
    QRadioButton* chkcalcul;
    QRadioButton* chksaisie;
    BoiteTexte* txtcrt;
    BoiteTexte* txtcrm;
    QPushButton* Command2;

private:
    void choisitTension(int kv);
    void clicCommande();
    // The closing question; true when the closing is cancelled.
    bool confirmeFermeture();
};
