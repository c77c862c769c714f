#include "relaycalc/fiches.h"
#include "core/portee.h"

#include "core/selection.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/transit.h"

EtatFiches fiches;

namespace {
// The line as typed, while a swap has put it aside.
const EtatReseau* s_miseDeCote = nullptr;
// The live settings while the confirmed ones are shown over their line: they
// may have been worked out again on the line as it now stands.
std::unique_ptr<EtatReglages> s_reglagesDeCote;

// The failure pending, given back as it was (a load area worked out for a
// view leaves the caller's).
struct GardeErreur {
    Pendant<int16_t> numero{core.numeroErreur};
    Pendant<QString> etape{core.etapeErreur}, cause{core.causeErreur};
};

// The record's view of the relay in front, made from the view now in force
// where there is none yet; nullptr outside a selection.
VueReglage* vueRetenue() {
    if (!fiches.courante || core.modeSuperposition || selection.typeProtection == 0) return nullptr;
    auto& vues = fiches.parSelection[*fiches.courante].vues;
    auto v = vues.find(selection.typeProtection);
    if (v == vues.end()) v = vues.emplace(selection.typeProtection, vueEnFront()).first;
    return &v->second;
}
}  // namespace

const EtatReseau& ligneSaisie() { return s_miseDeCote ? *s_miseDeCote : reseau; }

QString AssiseReglage::phrase() const { return texteLigneModifiee(differences); }

QString AssiseReglage::phraseControles() const {
    const QString p = phrase();
    return p.isEmpty() ? p : p + QStringLiteral(" These checks were run on that line.");
}

AssiseReglage assiseReglage(int32_t modele) {
    // The setting shown is the confirmed one: computed, the live settings
    // being it.
    if (!reglagesEntiers() || !reglagesConfirmesPour(modele)) return {};
    return assiseReglageConfirme(modele);
}

AssiseReglage assiseReglageConfirme(int32_t modele) {
    AssiseReglage a;
    a.reglage = reglageConfirme(modele);
    if (!a.reglage) return a;
    const EtatReseau& maintenant = ligneSaisie();
    a.differences = differencesLigne(a.reglage->reseau, maintenant);
    return a;
}


LigneDuReglage::LigneDuReglage(int32_t modele, bool controles) : m_miseDeCote(s_miseDeCote) {
    if (s_miseDeCote) return;
    m_assise = assiseReglage(modele);
    if (!m_assise.ligneChangee()) return;
    m_reseau = std::make_unique<EtatReseau>(std::move(reseau));
    reseau = m_assise.reglage->reseau;
    s_miseDeCote = m_reseau.get();
    // The setting as confirmed on that line: the live one is it, its
    // primaries and what derives from the line perhaps worked out since on
    // the line as it now stands.
    s_reglagesDeCote = std::make_unique<EtatReglages>(std::move(reglages));
    reglages = m_assise.reglage->reglages;
    // The view stays the one chosen: its load case, and its load area on
    // that line.
    {
        const GardeErreur garde;
        prendCasTransit(m_reseau->casTransit);
        calculTransit();
    }
    if (controles) {
        m_diag = std::make_unique<EtatDiagnostics>(std::move(diag));
        diag = m_assise.reglage->diag;
    }
}

LigneDuReglage::~LigneDuReglage() {
    if (m_reseau && s_reglagesDeCote) {
        reglages = std::move(*s_reglagesDeCote);
        s_reglagesDeCote.reset();
    }
    if (m_reseau) reseau = std::move(*m_reseau);
    if (m_diag) diag = std::move(*m_diag);
}

CleSelection cleSelectionCourante() { return {selection.nomPoste, selection.nomDepart, selection.nomPiquage}; }

const ReglageConfirme* reglageConfirme(int32_t modele) {
    const auto fiche = fiches.parSelection.find(std::tie(selection.nomPoste, selection.nomDepart, selection.nomPiquage));
    if (fiche == fiches.parSelection.end()) return nullptr;
    const auto r = fiche->second.confirmes.find(modele);
    return r == fiche->second.confirmes.end() ? nullptr : r->second.get();
}

bool ligneDeLaSelection(int32_t modele) {
    return (core.optionsReseauSaisies && core.valeursReseauSaisies) || reglageConfirme(modele) != nullptr;
}

QString texteReseauAConfirmer(int32_t modele) {
    if (ligneDeLaSelection(modele)) return QString();
    QStringList fenetres;
    if (!core.optionsReseauSaisies) fenetres << QStringLiteral("\"network options...\"");
    if (!core.valeursReseauSaisies) fenetres << QStringLiteral("\"network values...\"");
    return QStringLiteral("The network of this line is not entered yet: confirm its ") +
           fenetres.join(QStringLiteral(" and its ")) + QStringLiteral(" (menu \"network\")");
}

void quitteSelection() {
    if (!fiches.courante) return;
    FicheSelection& f = fiches.parSelection[*fiches.courante];
    f.reseau = reseau;
    f.optionsReseauSaisies = core.optionsReseauSaisies;
    f.valeursReseauSaisies = core.valeursReseauSaisies;
    f.ligneReprise = selection.ligneReprise;
    fiches.derniere = fiches.courante;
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
        selection.ligneReprise = f->second.ligneReprise;
        if (const VueReglage* v = vueReglage(selection.typeProtection)) reseau.casTransit = v->casTransit;
        return;
    }
    commenceLigne(piquee);
    core.optionsReseauSaisies = false;
    core.valeursReseauSaisies = false;
    // The line values in memory are those of the selection left last, or
    // those it had taken over itself.
    selection.ligneReprise.clear();
    if (const auto d = fiches.derniere ? fiches.parSelection.find(*fiches.derniere) : fiches.parSelection.end();
        d != fiches.parSelection.end()) {
        const auto& [a, b, c] = d->first;
        selection.ligneReprise = d->second.optionsReseauSaisies
                                     ? a + QStringLiteral(" - ") + b + (c.isEmpty() ? QString() : QStringLiteral(" - ") + c)
                                     : d->second.ligneReprise;
    }
}

void retientCasTransit(int16_t cas) {
    if (VueReglage* v = vueRetenue()) v->casTransit = cas;
}

void retientFenetre(double gauche, double largeur, double haut, double hauteur) {
    if (VueReglage* v = vueRetenue()) {
        v->gauche = gauche;
        v->largeur = largeur;
        v->haut = haut;
        v->hauteur = hauteur;
    }
}

const VueReglage* vueReglage(int32_t modele) {
    if (!fiches.courante) return nullptr;
    const auto f = fiches.parSelection.find(*fiches.courante);
    if (f == fiches.parSelection.end()) return nullptr;
    const auto v = f->second.vues.find(modele);
    return v == f->second.vues.end() ? nullptr : &v->second;
}

VueReglage vueEnFront() {
    if (const VueReglage* v = core.modeSuperposition ? nullptr : vueReglage(selection.typeProtection)) return *v;
    VueReglage v;
    v.casTransit = reseau.casTransit;
    return v;
}

ReglageEnVigueur::ReglageEnVigueur(int32_t modele) {
    const ReglageConfirme* r = reglagesEntiers() ? reglageConfirme(modele) : nullptr;
    if (r) {
        // Live settings that are this relay's confirmed ones stay as they
        // are (a value set since from code is kept); others give way.
        if (!reglagesConfirmesPour(modele) && !(reglages == r->reglages)) {
            m_reglages = std::make_unique<EtatReglages>(std::move(reglages));
            reglages = r->reglages;
        }
        m_diag = std::make_unique<EtatDiagnostics>(std::move(diag));
        diag = r->diag;
        m_ligne.emplace(modele);
    } else if (reglagesDAutrui(modele)) {
        m_reglages = std::make_unique<EtatReglages>(std::move(reglages));
        reglages = EtatReglages{};
        reglages.calcul.calculFini(m_reglages->calcul.calcule());
    }
}

ReglageEnVigueur::~ReglageEnVigueur() {
    m_ligne.reset();
    if (m_reglages) reglages = std::move(*m_reglages);
    if (m_diag) diag = std::move(*m_diag);
}
