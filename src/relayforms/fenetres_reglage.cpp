#include "relayforms/fenetres_reglage.h"
#include "core/diagnostics.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"

namespace {
// Settings that are not this relay's confirmed setting: the window loads
// afresh on those it takes.
void prendReglage(const ModeleRelais& m, int32_t typeProtection) {
    if (reglagesARemplacer(typeProtection) && m.dechargeFenetre) m.dechargeFenetre();
    prendReglagesPour(typeProtection);
}
}  // namespace

void chargeFenetreReglage(int32_t typeProtection) {
    const ModeleRelais* m = modeleRelais(typeProtection);
    if (!m || !m->chargeFenetre) return;
    prendReglage(*m, typeProtection);
    // A setting confirmed earlier in the run loads as it was confirmed, not
    // as a new proposal.
    const bool proposition = core.modeReglerTout;
    if (reglagesConfirmesPour(typeProtection)) core.modeReglerTout = false;
    m->chargeFenetre();
    core.modeReglerTout = proposition;
}

bool montreFenetreReglage(int32_t typeProtection) {
    const ModeleRelais* m = modeleRelais(typeProtection);
    if (!m || !m->montreFenetre) return true;
    // What a showing may change, as it stood before the window opened.
    struct Avant {
        EtatReglages reglages;
        EtatReseau reseau;
        EtatDiagnostics diag;
        EtatCore core;
    };
    const auto avant = std::make_unique<Avant>(Avant{reglages, reseau, diag, core});
    // The program's own proposal for this relay, never confirmed: the one
    // the window opens on, made for the line as it now stands, takes its
    // place even when the window is left.
    const bool proposition = reglagesProposesPour(typeProtection);
    const int confirmations = FenetreReglage::confirmations();
    prendReglage(*m, typeProtection);
    // What "Drop" gives this relay back: its setting in force, the proposal
    // the window opens on, or no setting.
    const bool enVigueur = reglagesConfirmesPour(typeProtection);
    const ConduiteSaisies::Ouverture ouverture(enVigueur ? std::make_shared<const EtatReglages>(reglages) : nullptr,
                                              !enVigueur && !proposition);
    m->montreFenetre();
    if (FenetreReglage::confirmations() != confirmations || proposition) return true;
    reglages = avant->reglages;
    reseau = avant->reseau;
    diag = avant->diag;
    core = avant->core;
    return false;
}

bool& proposeEnModifier() {
    static bool enModifier = false;
    return enModifier;
}

bool reglageDisponible(int32_t typeProtection) {
    const ModeleRelais* m = modeleRelais(typeProtection);
    return m && m->chargeFenetre;
}
