// One record per selection (substations A, B and C), kept for the run
// beside the shared live state: the selection's line values and relay end
// as it was left, whether its network windows were confirmed for it, the
// view each model's setting was left in, and the setting the user confirmed
// for each model, each with the line values and checks it was computed on.
// Nothing of it is read from the database.
#pragma once
#include "core/portee.h"
#include "core/diagnostics.h"
#include "network/donnees_reseau.h"
#include "network/ligne_modifiee.h"
#include "relaycalc/reglages.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

// A setting confirmed by OK or "Keep": the settings, the line they were
// computed on (as it stood at OK, its casTransit the load case chosen then)
// and their checks, kept whole.
struct ReglageConfirme {
    EtatReglages reglages;
    EtatReseau reseau;
    EtatDiagnostics diag;
};

// The view a model's setting is drawn in on a selection: the load case chosen
// and the plot window (primary ohms), at first the one a model is chosen
// with. The record's is the one kept: the main window's options and plot
// show it, and it changes as they change.
struct VueReglage {
    int16_t casTransit = 0;
    double gauche = -20, largeur = 40, haut = 20, hauteur = -40;
};

using CleSelection = std::tuple<QString, QString, QString>;

struct FicheSelection {
    // The line as the selection was left (its relay end included).
    EtatReseau reseau;
    bool optionsReseauSaisies = false;
    bool valeursReseauSaisies = false;
    // The names of the selection whose line values it took over on entering
    // (selection.ligneReprise).
    QString ligneReprise;
    // By model code.
    std::map<int32_t, VueReglage> vues;
    std::map<int32_t, std::shared_ptr<const ReglageConfirme>> confirmes;
};

struct EtatFiches {
    // Found by the names in place (std::tie), without copying them.
    std::map<CleSelection, FicheSelection, std::less<>> parSelection;
    // The selection whose line the live network data holds (none before the
    // first selection, nor in the superposition).
    std::optional<CleSelection> courante;
    // The selection left last.
    std::optional<CleSelection> derniere;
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

// Until the line is this selection's (ligneDeLaSelection), the sentence
// that says so, naming the network windows still to confirm for it; empty
// once it is.
QString texteReseauAConfirmer(int32_t modele);

// The selection in front is left: its line, relay end and network flags
// go into its record (its views are kept there as they change).
void quitteSelection();
// The selection now named comes in front: its record's line, relay end and
// network flags come back, and the load case its model's setting was left in
// (its plot window stays in the record, vueEnFront); a selection without one
// keeps the line values in memory, with the relay at A and neither network
// window confirmed for it.
void entreSelection(bool piquee);

// The record's view of the relay in front takes the load case chosen, or the
// plot window drawn.
void retientCasTransit(int16_t cas);
void retientFenetre(double gauche, double largeur, double haut, double hauteur);
// The record's view of the relay in front of this model; nullptr outside a
// selection or where none was drawn yet.
const VueReglage* vueReglage(int32_t modele);
// The view the relay in front is drawn in and saved with: its record's; where
// it has none (none drawn yet, outside a selection, the superposition), the
// load case in force in the plot window a model is chosen with.
VueReglage vueEnFront();

// The line of the selection in front as now typed: the live line, or the
// one a ReglageEnVigueur or a LigneDuReglage has put aside while it lives.
const EtatReseau& ligneSaisie();

// What the setting confirmed for the relay in front of a model stands on,
// against the line as now typed, where it is the setting shown
// (computed, the live settings being it; else none). Every window and page asks it, and
// nothing else, before saying so.
struct AssiseReglage {
    // The confirmed setting; nullptr where the relay has none.
    const ReglageConfirme* reglage = nullptr;
    // The line's values then and now where it has changed since, the
    // relay's end first (differencesLigne); empty while it is up to date.
    std::vector<DifferenceLigne> differences;

    bool aJour() const { return reglage && differences.empty(); }
    bool ligneChangee() const { return !differences.empty(); }
    // The sentence every window and page says of it while the line has
    // changed (then and now); empty otherwise.
    QString phrase() const;
    // The same, where its checks are shown.
    QString phraseControles() const;
};
AssiseReglage assiseReglage(int32_t modele);
// The same of the confirmed setting whatever setting is shown: the settings
// window alone asks it, whose OK replaces that setting.
AssiseReglage assiseReglageConfirme(int32_t modele);

// While it lives, a confirmed setting is shown over the line it was computed
// on: where the setting shown is the relay's confirmed one and the line has
// changed since (assiseReglage), the live line is that one in the load case
// now chosen, its load area worked out for it (and, with `controles`, the
// checks are those it was confirmed with); put back at its end. Within
// another swap it changes nothing.
class LigneDuReglage {
public:
    explicit LigneDuReglage(int32_t modele, bool controles = false);
    ~LigneDuReglage();
    LigneDuReglage(const LigneDuReglage&) = delete;
    LigneDuReglage& operator=(const LigneDuReglage&) = delete;
    bool active() const { return m_reseau != nullptr; }
    // What the setting stands on, as asked (empty within another swap or
    // where the setting shown is not the confirmed one).
    const AssiseReglage& assise() const { return m_assise; }

private:
    AssiseReglage m_assise;
    std::unique_ptr<EtatReseau> m_reseau;
    std::unique_ptr<EtatDiagnostics> m_diag;
    // The swap under way, given back at the end.
    Pendant<const EtatReseau*> m_miseDeCote;
};

// While it lives, the live settings, line and checks are those the pages and
// a save of the relay in front must hold: its confirmed setting with the line
// it was computed on where that line has changed since (in the load case now
// chosen), where it has one and is computed; what a fresh run has where the
// live settings are another relay's; else the live ones. Everything is put
// back at its end.
class ReglageEnVigueur {
public:
    explicit ReglageEnVigueur(int32_t modele);
    ~ReglageEnVigueur();
    ReglageEnVigueur(const ReglageEnVigueur&) = delete;
    ReglageEnVigueur& operator=(const ReglageEnVigueur&) = delete;
    // Whether the line now live differs from the one live before (the plot
    // drawn then is not this line's).
    bool ligneChangee() const { return m_ligne && m_ligne->active(); }

private:
    std::unique_ptr<EtatReglages> m_reglages;
    std::unique_ptr<EtatDiagnostics> m_diag;
    std::optional<LigneDuReglage> m_ligne;
};
