// One record per selection (substations A, B and C), kept for the run
// beside the shared live state: the selection's line values and relay end
// as it was left, whether its network windows were confirmed for it, the
// view each model's setting was left in, and the setting the user confirmed
// for each model, each with the line values and checks it was computed on.
// Nothing of it is read from the database.
#pragma once
#include "core/diagnostics.h"
#include "network/donnees_reseau.h"
#include "relaycalc/reglages.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

// A setting confirmed by OK or "Keep": the settings, the line they were
// computed on and their checks, kept whole.
struct ReglageConfirme {
    EtatReglages reglages;
    EtatReseau reseau;
    EtatDiagnostics diag;
    // The caption of the load view it was computed on.
    QString libelleTransit;
};

// The view a model's setting was left in: the load case chosen and the plot
// window (primary ohms, as selection.fenetre* hold it).
struct VueReglage {
    int16_t casTransit = 0;
    double gauche = 0, largeur = 0, haut = 0, hauteur = 0;
};

struct FicheSelection {
    // The line as the selection was left (its relay end included).
    EtatReseau reseau;
    bool optionsReseauSaisies = false;
    bool valeursReseauSaisies = false;
    // By model code.
    std::map<int32_t, VueReglage> vues;
    std::map<int32_t, std::shared_ptr<const ReglageConfirme>> confirmes;
};

using CleSelection = std::tuple<QString, QString, QString>;

struct EtatFiches {
    std::map<CleSelection, FicheSelection> parSelection;
    // The selection whose line the live network data holds (none before the
    // first selection, nor in the superposition).
    std::optional<CleSelection> courante;
};

extern EtatFiches fiches;

// The key of the selection named now (selection.nomPoste, nomDepart,
// nomPiquage).
CleSelection cleSelectionCourante();

// The setting confirmed in the run for the selection named now and the
// model; nullptr when there is none.
const ReglageConfirme* reglageConfirme(int32_t modele);

// Whether the line in memory is this selection's: both network windows
// confirmed for it in the run, or a setting confirmed for it and the model
// (which brings its line back). Nothing is computed on another line.
bool ligneDeLaSelection(int32_t modele);

// The selection in front is left: its line, relay end and network flags
// go into its record, with the view of its model's setting (the load case
// and selection.fenetre*, which the main window leaves as the user saw it).
void quitteSelection();
// The selection now named comes in front: its record's line, relay end and
// network flags come back, and the view its model's setting was left in;
// a selection without one keeps the line values in memory, with the relay at
// A and neither network window confirmed for it.
void entreSelection(bool piquee);

// The setting just confirmed for the relay in front takes the line as it is
// now drawn with it: the load case in force, its load area and caption
// (the proposal's calculations leave other cases in the line at OK).
void retientVueConfirmee(int32_t modele);

// The line of the selection in front as now typed: the live line, or the
// one a ReglageEnVigueur or a LigneDuReglage has put aside while it lives.
const EtatReseau& ligneSaisie();

// Where the setting confirmed for the relay in front of this model was
// computed on a line other than the line as now typed, the sentence that
// says so, naming what changed then and now (texteLigneModifiee of
// network/ligne_modifiee.h); empty otherwise.
QString texteReglageAnterieur(int32_t modele);

// While it lives, a confirmed setting is shown over the line it was computed
// on: where the live settings are the relay's confirmed setting, computed,
// and the line has changed since, the live line is that one (and, with
// `controles`, the checks are those it was confirmed with); put back at its
// end.
class LigneDuReglage {
public:
    explicit LigneDuReglage(int32_t modele, bool controles = false);
    ~LigneDuReglage();
    LigneDuReglage(const LigneDuReglage&) = delete;
    LigneDuReglage& operator=(const LigneDuReglage&) = delete;
    bool active() const { return m_reseau != nullptr; }

private:
    std::unique_ptr<EtatReseau> m_reseau;
    std::unique_ptr<EtatDiagnostics> m_diag;
    const EtatReseau* m_miseDeCoteAvant = nullptr;
};

// While it lives, the live settings, line and checks are those the pages and
// a save of the relay in front must hold: its confirmed setting with the line
// it was computed on, where it has one and is computed; what a fresh run has
// where the live settings are another relay's; else the live ones. Everything
// is put back at its end.
class ReglageEnVigueur {
public:
    explicit ReglageEnVigueur(int32_t modele);
    ~ReglageEnVigueur();
    ReglageEnVigueur(const ReglageEnVigueur&) = delete;
    ReglageEnVigueur& operator=(const ReglageEnVigueur&) = delete;
    // Whether the line now live differs from the one live before (the plot
    // drawn then is not this line's).
    bool ligneChangee() const { return m_reseau != nullptr; }

private:
    std::unique_ptr<EtatReglages> m_reglages;
    std::unique_ptr<EtatReseau> m_reseau;
    std::unique_ptr<EtatDiagnostics> m_diag;
    QString m_libelleTransit;
    const EtatReseau* m_miseDeCoteAvant = nullptr;
};
