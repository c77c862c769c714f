#include "relaycalc/reglages.h"

#include "core/selection.h"

EtatReglages reglages;

namespace {
bool pourLaSelection(const ProprietaireReglages& p, int32_t modele) {
    return modele != 0 && p.modele == modele && p.poste == selection.nomPoste && p.depart == selection.nomDepart &&
           p.piquage == selection.nomPiquage;
}

ProprietaireReglages selectionCourante(int32_t modele, bool confirme) {
    return {selection.nomPoste, selection.nomDepart, selection.nomPiquage, modele, confirme};
}
}  // namespace

bool reglagesConfirmesPour(int32_t modele) {
    return reglages.proprietaire.confirme && pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesProposesPour(int32_t modele) {
    return !reglages.proprietaire.confirme && pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesDAutrui(int32_t modele) {
    return reglages.proprietaire.modele != 0 && !pourLaSelection(reglages.proprietaire, modele);
}

void prendReglagesPour(int32_t modele) {
    if (pourLaSelection(reglages.proprietaire, modele)) return;
    if (reglagesDAutrui(modele)) reglages = EtatReglages{};
    reglages.proprietaire = selectionCourante(modele, false);
}

void confirmeReglagesPour(int32_t modele) { reglages.proprietaire = selectionCourante(modele, true); }

bool optionPselChoisie() { return reglages.PXLC_optionPsel; }
