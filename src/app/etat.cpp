/*
 * Puts the program-wide state back to its starting values by assigning each area a newly
 * constructed struct.
 */
#include "app/etat.h"
#include "characteristics/constructeurs.h"
#include "core/diagnostics.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "core/etat_impression.h"
#include "relaycalc/fiches.h"
#include "superposition/etat_superposition.h"

void reinitialiseEtat() {
    // The global objects are assigned in place, not replaced, so pointers and references to them
    // remain valid.
    core = EtatCore{};
    diag = EtatDiagnostics{};
    options = EtatOptions{};
    reseau = EtatReseau{};
    selection = EtatSelection{};
    trace = EtatTrace{};
    impression = EtatImpression{};
    reglages = EtatReglages{};
    fiches = EtatFiches{};
    superpo = EtatSuperposition{};
    constructeurs = EtatConstructeurs{};
}
