#include "relaycalc/reglages.h"

#include "core/selection.h"
#include "core/variables.h"
#include "relaycalc/fiches.h"

EtatReglages reglages;

namespace {
bool pourLaSelection(const ProprietaireReglages& p, int32_t modele) {
    return modele != 0 && p.modele == modele && p.poste == selection.nomPoste && p.depart == selection.nomDepart &&
           p.piquage == selection.nomPiquage;
}

ProprietaireReglages selectionCourante(int32_t modele, bool confirme, bool enEchec = false) {
    return {selection.nomPoste, selection.nomDepart, selection.nomPiquage, modele, confirme, enEchec};
}

// Settings the user confirmed for this relay whose calculation failed.
bool enEchecPour(int32_t modele) {
    return reglages.proprietaire.enEchec && pourLaSelection(reglages.proprietaire, modele);
}
}  // namespace

bool reglagesConfirmesPour(int32_t modele) {
    return reglages.proprietaire.confirme && pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesProposesPour(int32_t modele) {
    return !reglages.proprietaire.confirme && !reglages.proprietaire.enEchec &&
           pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesDAutrui(int32_t modele) {
    return reglages.proprietaire.modele != 0 && !pourLaSelection(reglages.proprietaire, modele);
}

bool reglagesARemplacer(int32_t modele) {
    return !reglagesConfirmesPour(modele) && !enEchecPour(modele) && reglages.proprietaire.modele != 0;
}

void prendReglagesPour(int32_t modele) {
    if (reglagesConfirmesPour(modele) || enEchecPour(modele)) return;
    if (const ReglageConfirme* r = reglageConfirme(modele)) {
        reglages = r->reglages;
        reseau = r->reseau;
        diag = r->diag;
        return;
    }
    if (reglages.proprietaire.modele != 0) reglages = EtatReglages{};
    reglages.proprietaire = selectionCourante(modele, false);
}

void confirmeReglagesPour(int32_t modele, bool calcule) {
    reglages.proprietaire = selectionCourante(modele, calcule, !calcule);
    if (!calcule) return;
    fiches.parSelection[cleSelectionCourante()].confirmes[modele] =
        std::make_shared<const ReglageConfirme>(ReglageConfirme{reglages, reseau, diag, core.libelleTransit});
}

void retientVueConfirmee(int32_t modele) {
    if (!reglagesConfirmesPour(modele)) return;
    auto& confirmes = fiches.parSelection[cleSelectionCourante()].confirmes;
    const auto it = confirmes.find(modele);
    if (it == confirmes.end() || !it->second) return;
    auto r = std::make_shared<ReglageConfirme>(*it->second);
    r->reseau = reseau;
    r->libelleTransit = core.libelleTransit;
    it->second = std::move(r);
}

bool reglagesImprimesConfirmes(int32_t modele) { return reglagesConfirmesPour(modele); }

bool optionPselChoisie() { return reglages.PXLC_optionPsel; }
