// Settings window of the SA 511 relay (model code 1): out of step, pick up,
// zones, timers and signalling scheme, on five tabs along the bottom.
#pragma once
#include "relayforms/fenetre_reglage.h"

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmsa511 : public FenetreReglage {
public:
    frmsa511();

    // Chain: proposeReglages -> calculeMiseEnRoute -> calculeZones ->
    // calculeTemporisations -> calculeTeleaction -> verifieReglages.
    void proposeReglages();
    // The band page filled (proposed in the proposal mode), then the chain:
    // a box's rule, where values a failure left missing are no setting
    // never made.
    void remplitBande();
    void calculeMiseEnRoute();
    void calculeZones();
    void calculeTemporisations();
    void calculeTeleaction();
    void verifieReglages();

    // Out of step
    BoiteTexte* txtdeltar;
    BoiteTexte* txtderivr;
    QGroupBox* Frame3D1;
    QRadioButton* chkzone1;
    QRadioButton* chktouteszones;
    QRadioButton* chktoutessauf1;
    BoiteTexte* txtact;
    QLabel* txtInerr;
    // Pick up
    BoiteTexte* txtie;
    BoiteTexte* txtiph;
    QLabel* lblie;
    QLabel* lbliph;
    BoiteTexte* txtra1;
    BoiteTexte* txtra2;
    BoiteTexte* txtra1e;
    BoiteTexte* txtra2e;
    BoiteTexte* txtxv;
    BoiteTexte* txtxm;
    QLabel* lblRA1;
    QLabel* lblRA2;
    QLabel* lblRA1E;
    QLabel* lblRA2E;
    QLabel* lblXV;
    QLabel* lblXM;
    BoiteTexte* txtphia;
    BoiteTexte* txtphiae;
    // Zones
    BoiteTexte* txtr1;
    BoiteTexte* txtr1p;
    BoiteTexte* txtx1;
    BoiteTexte* txtr2;
    BoiteTexte* txtr2p;
    BoiteTexte* txtx2;
    BoiteTexte* txtr1b;
    BoiteTexte* txtr1bp;
    BoiteTexte* txtx1b;
    QLabel* lblR1;
    QLabel* lblr1p;
    QLabel* lblX1;
    QLabel* lblR2;
    QLabel* lblr2p;
    QLabel* lblX2;
    QLabel* lblR1B;
    QLabel* lblr1bp;
    QLabel* lblX1B;
    QLabel* txtro;
    QLabel* noteX2;
    QLabel* noteX1B;
    // Timers
    std::array<BoiteTexte*, 8> txttempo{};
    // Signalling scheme
    QCheckBox* chkTéléaction;
    QWidget* panTéléaction;
    QRadioButton* chkportéeétendue;
    QRadioButton* chkportéeréduite;
    QGroupBox* fraportéeétendue;
    QGroupBox* fraportéeréduite;
    BoiteTexte* txttve;
    BoiteTexte* txttvs;
    QCheckBox* Checkblocage;
    QCheckBox* Checkindépendante;
    BoiteTexte* txtte;
    BoiteTexte* txtts;
    QLabel* Label17;

protected:
    void etapeEntree() override { proposeReglages(); }
    void etapeOnglet(int i) override;
    void recadreTrace() override;

private:
    void construitPompage(QWidget* page);
    void construitMiseEnRoute(QWidget* page);
    void construitZones(QWidget* page);
    void construitTemporisations(QWidget* page);
    void construitTeleaction(QWidget* page);
    // An entry box whose number is taken by a step; it refuses a text that
    // is not a number, or a value too large for its primary value. It
    // stores that number in `variable` at once, as the step reads it, and
    // with `zones`, in the proposal mode, proposes the zones from it as the
    // page's validation will: the check at Tab reads what a tab change
    // stores.
    BoiteTexte* boiteNombre(QWidget* parent, const QString& nom, const QString& format, const QString& libelle,
                            double* variable, bool zones = false);
    // The zones step's proposal (the proposal mode only) and the zone boxes
    // written, then stored as the next step reads them.
    void proposeZones();
    // The zone boxes and R/X from the settings.
    void ecritZones();
    // The primary label of a box follows its value (× rapportImpedance, or
    // × rapportTC for a current) at each change, in the box's format, and
    // again as the box is left: a value typed where a failure left none
    // counts from then.
    void suitPrimaire(BoiteTexte* b, QLabel* primaire, bool courant = false);
    // Every label worked out from a box, and R/X, as the boxes stand.
    void ecritPrimaires();
    struct Primaire {
        BoiteTexte* b;
        QLabel* l;
        bool courant;
    };
    std::vector<Primaire> primaires;
    void montreProgramme();
    void choisitPortee();
};
