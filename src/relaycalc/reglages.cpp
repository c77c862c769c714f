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

// Whether the live settings were made for another selection or model.
bool reglagesDAutrui(int32_t modele) {
    return reglages.proprietaire.modele != 0 && !pourLaSelection(reglages.proprietaire, modele);
}
}  // namespace

bool reglagesConfirmesPour(int32_t modele) {
    return reglages.proprietaire.confirme && pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesProposesPour(int32_t modele) {
    return !reglages.proprietaire.confirme && pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesARemplacer(int32_t modele) {
    return !reglagesConfirmesPour(modele) && reglages.proprietaire.modele != 0;
}

void prendReglagesPour(int32_t modele) {
    if (reglagesConfirmesPour(modele)) return;
    const std::shared_ptr<const EtatReglages> confirme = reglages.dernierConfirme;
    if (confirme && pourLaSelection(confirme->proprietaire, modele)) {
        reglages = *confirme;
        reglages.dernierConfirme = confirme;
        return;
    }
    if (reglages.proprietaire.modele != 0) {
        reglages = EtatReglages{};
        reglages.dernierConfirme = confirme;
    }
    reglages.proprietaire = selectionCourante(modele, false);
}

void confirmeReglagesPour(int32_t modele) {
    reglages.proprietaire = selectionCourante(modele, true);
    auto copie = std::make_shared<EtatReglages>(reglages);
    copie->dernierConfirme.reset();
    reglages.dernierConfirme = std::move(copie);
}

const EtatReglages* reglagesImprimesPour(int32_t modele) {
    if (!reglagesDAutrui(modele)) return &reglages;
    const EtatReglages* confirme = reglages.dernierConfirme.get();
    return confirme && pourLaSelection(confirme->proprietaire, modele) ? confirme : nullptr;
}

bool reglagesImprimesConfirmes(int32_t modele) {
    const EtatReglages* r = reglagesImprimesPour(modele);
    return r && r->proprietaire.confirme && pourLaSelection(r->proprietaire, modele);
}

bool optionPselChoisie() { return reglages.PXLC_optionPsel; }
