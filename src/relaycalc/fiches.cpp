#include "relaycalc/fiches.h"

#include "core/selection.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/ligne_modifiee.h"

EtatFiches fiches;

namespace {
// The line as typed, while a swap has put it aside.
const EtatReseau* s_miseDeCote = nullptr;
}  // namespace

const EtatReseau& ligneSaisie() { return s_miseDeCote ? *s_miseDeCote : reseau; }

QString texteReglageAnterieur(int32_t modele) {
    const ReglageConfirme* r = reglageConfirme(modele);
    return r ? texteLigneModifiee(r->reseau, ligneSaisie()) : QString();
}

LigneDuReglage::LigneDuReglage(int32_t modele, bool controles) : m_miseDeCoteAvant(s_miseDeCote) {
    if (!core.protectionCalculee || !reglagesConfirmesPour(modele)) return;
    const ReglageConfirme* r = reglageConfirme(modele);
    if (!r || !ligneModifiee(r->reseau, reseau)) return;
    m_reseau = std::make_unique<EtatReseau>(std::move(reseau));
    reseau = r->reseau;
    s_miseDeCote = m_reseau.get();
    if (controles) {
        m_diag = std::make_unique<EtatDiagnostics>(std::move(diag));
        diag = r->diag;
    }
}

LigneDuReglage::~LigneDuReglage() {
    if (m_reseau) reseau = std::move(*m_reseau);
    if (m_diag) diag = std::move(*m_diag);
    s_miseDeCote = m_miseDeCoteAvant;
}

CleSelection cleSelectionCourante() { return {selection.nomPoste, selection.nomDepart, selection.nomPiquage}; }

const ReglageConfirme* reglageConfirme(int32_t modele) {
    const auto fiche = fiches.parSelection.find(cleSelectionCourante());
    if (fiche == fiches.parSelection.end()) return nullptr;
    const auto r = fiche->second.confirmes.find(modele);
    return r == fiche->second.confirmes.end() ? nullptr : r->second.get();
}

bool ligneDeLaSelection(int32_t modele) {
    return (core.optionsReseauSaisies && core.valeursReseauSaisies) || reglageConfirme(modele) != nullptr;
}

void quitteSelection() {
    if (!fiches.courante) return;
    FicheSelection& f = fiches.parSelection[*fiches.courante];
    f.reseau = reseau;
    f.optionsReseauSaisies = core.optionsReseauSaisies;
    f.valeursReseauSaisies = core.valeursReseauSaisies;
    if (selection.typeProtection != 0)
        f.vues[selection.typeProtection] = {reseau.casTransit, selection.fenetreGauche, selection.fenetreLargeur,
                                            selection.fenetreHaut, selection.fenetreHauteur};
    fiches.courante.reset();
}

void entreSelection(bool piquee) {
    const CleSelection cle = cleSelectionCourante();
    fiches.courante = cle;
    const auto f = fiches.parSelection.find(cle);
    if (f != fiches.parSelection.end()) {
        reseau = f->second.reseau;
        core.optionsReseauSaisies = f->second.optionsReseauSaisies;
        core.valeursReseauSaisies = f->second.valeursReseauSaisies;
        const auto v = f->second.vues.find(selection.typeProtection);
        if (v != f->second.vues.end()) {
            reseau.casTransit = v->second.casTransit;
            selection.fenetreGauche = v->second.gauche;
            selection.fenetreLargeur = v->second.largeur;
            selection.fenetreHaut = v->second.haut;
            selection.fenetreHauteur = v->second.hauteur;
        }
        return;
    }
    commenceLigne(piquee);
    core.optionsReseauSaisies = false;
    core.valeursReseauSaisies = false;
}

void retientVueConfirmee(int32_t modele) {
    if (!reglagesConfirmesPour(modele)) return;
    const auto fiche = fiches.parSelection.find(cleSelectionCourante());
    if (fiche == fiches.parSelection.end()) return;
    const auto r = fiche->second.confirmes.find(modele);
    if (r == fiche->second.confirmes.end() || !r->second) return;
    auto vue = std::make_shared<ReglageConfirme>(*r->second);
    vue->reseau = reseau;
    vue->libelleTransit = core.libelleTransit;
    r->second = std::move(vue);
}

ReglageEnVigueur::ReglageEnVigueur(int32_t modele) {
    const ReglageConfirme* r = core.protectionCalculee ? reglageConfirme(modele) : nullptr;
    if (r) {
        // Live settings that are this relay's confirmed ones stay as they
        // are (a value set since from code is kept); others give way.
        if (!reglagesConfirmesPour(modele) && !(reglages == r->reglages)) {
            m_reglages = std::make_unique<EtatReglages>(std::move(reglages));
            reglages = r->reglages;
        }
        if (!memeLigne(reseau, r->reseau)) {
            m_reseau = std::make_unique<EtatReseau>(std::move(reseau));
            reseau = r->reseau;
            m_miseDeCoteAvant = s_miseDeCote;
            s_miseDeCote = m_reseau.get();
            m_libelleTransit = core.libelleTransit;
            core.libelleTransit = r->libelleTransit;
        }
        m_diag = std::make_unique<EtatDiagnostics>(std::move(diag));
        diag = r->diag;
    } else if (reglagesDAutrui(modele)) {
        m_reglages = std::make_unique<EtatReglages>(std::move(reglages));
        reglages = EtatReglages{};
    }
}

ReglageEnVigueur::~ReglageEnVigueur() {
    if (m_reglages) reglages = std::move(*m_reglages);
    if (m_reseau) {
        reseau = std::move(*m_reseau);
        core.libelleTransit = m_libelleTransit;
        s_miseDeCote = m_miseDeCoteAvant;
    }
    if (m_diag) diag = std::move(*m_diag);
}
