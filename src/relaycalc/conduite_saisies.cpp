#include "relaycalc/conduite_saisies.h"

#include "core/erreurs.h"
#include "core/messages.h"
#include "core/saisie.h"
#include "relaycalc/reglages.h"

#include <algorithm>
#include <exception>
#include <optional>

bool& ConduiteSaisies::HorsProposition::enCours() {
    static bool b = false;
    return b;
}

const ConduiteSaisies::Ouverture*& ConduiteSaisies::Ouverture::vivante() {
    static const Ouverture* o = nullptr;
    return o;
}

const ConduiteSaisies::Ouverture* ConduiteSaisies::Ouverture::enCours() { return vivante(); }

ConduiteSaisies::Ouverture::Ouverture(std::shared_ptr<const EtatReglages> reglage, bool aucun)
    : enVigueur(std::move(reglage)), sansReglage(aucun), m_enCours(vivante(), this) {}

bool& ConduiteSaisies::SurProposition::entreeSurReglageNonFait() {
    static bool b = false;
    return b;
}

ConduiteSaisies::SurProposition::SurProposition(bool jamaisFait) : m_mode(core.modeReglerTout) {
    // What a failed proposal left is no setting either, unless the values
    // typed are asked for.
    // Asked for the typed values, nothing is proposed.
    if (HorsProposition::actif() || (!jamaisFait && !reglages.calcul.propositionEchouee())) return;
    core.modeReglerTout = true;
    entreeSurReglageNonFait() = true;
}

namespace {
// The error a proposal stopped on a plant-to-substation link records.
constexpr int16_t erreurLiaison = 20;
}  // namespace

void ConduiteSaisies::arreteLiaisonNonEtudiee() {
    liaisonNonEtudiee = true;
    leveErreur(erreurLiaison);
}

bool ConduiteSaisies::erreurNonEtudiee() const { return liaisonNonEtudiee && core.numeroErreur == erreurLiaison; }

void ConduiteSaisies::finLiaisonNonEtudiee() {
    if (erreurNonEtudiee()) core.numeroErreur = 0;
    liaisonNonEtudiee = false;
}

bool ConduiteSaisies::rompu(const Lien& l) const {
    // A box a failure left without a value ties nothing yet.
    for (const QObject* b : l.boites)
        if (manque(b)) return false;
    try {
        return !l.tenu();
    } catch (...) {
        return true;
    }
}

bool ConduiteSaisies::lienRompu(const QObject* boite) const {
    return std::any_of(m_liens.begin(), m_liens.end(), [this, boite](const Lien& l) {
        return std::find(l.boites.begin(), l.boites.end(), boite) != l.boites.end() && rompu(l);
    });
}

bool ConduiteSaisies::lienRompu() const {
    return std::any_of(m_liens.begin(), m_liens.end(), [this](const Lien& l) { return rompu(l); });
}

bool ConduiteSaisies::lienUtilise(const Lien& l, int onglet) {
    return onglet < 0 || l.onglets.empty() || std::find(l.onglets.begin(), l.onglets.end(), onglet) != l.onglets.end();
}

bool ConduiteSaisies::lienRompuPour(int onglet) const {
    return std::any_of(m_liens.begin(), m_liens.end(),
                       [this, onglet](const Lien& l) { return lienUtilise(l, onglet) && rompu(l); });
}

std::vector<ConduiteSaisies::Cle> ConduiteSaisies::lieesAuxTapees() const {
    std::vector<Cle> liees;
    for (const Lien& l : m_liens)
        if (std::any_of(l.boites.begin(), l.boites.end(), [this](Cle b) { return m_saisies.tapee(b); }))
            liees.insert(liees.end(), l.boites.begin(), l.boites.end());
    return liees;
}

bool ConduiteSaisies::apresEchec() const { return reglages.calcul.proposeeEchouee(); }

bool ConduiteSaisies::estTemporisation(const QObject* o) const {
    return std::any_of(m_temporisations.begin(), m_temporisations.end(),
                       [o](const Temporisation& t) { return t.boite == o; });
}

std::function<void()> ConduiteSaisies::regleTemporisee(Cle boite, const QString& cle, std::function<void()> regle) {
    return [this, regle = std::move(regle), boite, cle] {
        if (!temporisationReglee(cle) && (texteBoite(boite).trimmed().isEmpty() || !texteChange(boite))) return;
        // Set before its rule runs, which may ask a question that redraws
        // the window (a refusal puts the settings back as they were).
        regleTemporisation(cle);
        if (regle) regle();
    };
}

void ConduiteSaisies::videTemporisationsNonReglees() {
    for (const Temporisation& t : m_temporisations) {
        // Nor a box holding what the user typed: its rule may be running
        // again over the window put back as it was.
        if (temporisationReglee(t.cle) || m_saisies.tapee(t.boite)) continue;
        // The box being typed in keeps what is typed there; left empty, its
        // labels show nothing either. A box the focus has just reached shows
        // empty, whatever a rule wrote there as the focus came.
        if (enSaisie(t.boite) && !texteBoite(t.boite).trimmed().isEmpty()) continue;
        if (!texteBoite(t.boite).isEmpty()) videBoite(t.boite);
        for (QLabel* l : t.derives)
            if (l) videLibelle(l);
    }
}

bool ConduiteSaisies::remetTemporisation(const QObject* o) {
    for (const Temporisation& t : m_temporisations) {
        if (t.boite != o) continue;
        if (texteBoite(t.boite).trimmed().isEmpty()) {
            oublieTemporisation(t.cle);
            return true;
        }
        regleTemporisation(t.cle);
    }
    return false;
}

QString ConduiteSaisies::texteVu(Cle o) const {
    for (const Temporisation& t : m_temporisations)
        if (t.boite == o && (texteBoite(o).trimmed().isEmpty() || !temporisationReglee(t.cle))) return QString();
    return texteLu(o);
}

std::vector<ConduiteSaisies::Cle> ConduiteSaisies::saisiesRemplacees() const {
    return m_saisies.remplacees([this](Cle o) { return texteVu(o); });
}

bool ConduiteSaisies::remetTexte(Cle o, const QString& texte) {
    const EtatReglages reglagesAvant = reglages;
    const QString avant = texteBoite(o);
    try {
        passeRegle(o, texte);
        return true;
    } catch (...) {
        if (!fermee()) {
            reglages = reglagesAvant;
            ecritBoite(o, avant);
        }
        return false;
    }
}

ConduiteSaisies::Reponse ConduiteSaisies::questionSaisies(const std::vector<Cle>& boites,
                                                           const std::map<Cle, QString>& proposes,
                                                           const std::map<Cle, QString>& gardes,
                                                           const QStringList& autres) {
    std::vector<questions_reglage::ValeurRemplacee> valeurs;
    const auto trouve = [](const std::map<Cle, QString>& m, Cle o) {
        const auto i = m.find(o);
        return i == m.end() ? std::nullopt : std::optional<QString>(i->second);
    };
    for (Cle o : boites) valeurs.push_back({nomDe(o), m_saisies.texte(o), trouve(gardes, o), trouve(proposes, o)});
    const QString t = questions_reglage::texteSaisies(valeurs, autres, m_but);
    // Enter keeps what was typed; Escape stays.
    switch (pose(nomProduit + QStringLiteral(" : Attention"), t, {QStringLiteral("&Replace"), QStringLiteral("&Keep"), QStringLiteral("&Stay")}, 1)) {
    case 0: return Reponse::continuer;
    case 1: return Reponse::annuler;
    default: return Reponse::rester;
    }
}

ConduiteSaisies::Retour ConduiteSaisies::questionRetour(const std::vector<Cle>& abandonnees, const QString& question,
                                                        const QString& continuer, const QString& annuler) {
    std::vector<Cle> boites = abandonnees;
    rangeCommeLaFenetre(boites);
    QStringList lignes;
    for (Cle o : boites)
        if (const auto choix = m_saisies.choix(o))
            lignes << ligneChoixDe(o, *choix);
        else
            lignes << questions_reglage::ligneTapee(nomDe(o), m_saisies.texte(o));
    const QString t = questions_reglage::texteRetour(question, continuer, annuler, lignes);
    // Enter, as Escape, stays with what was typed.
    switch (pose(nomProduit + QStringLiteral(" : Attention"), t, {continuer, annuler, QStringLiteral("&Keep")}, 1)) {
    case 0: return Retour::abandonner;
    case 2: return Retour::garder;
    default: return Retour::rester;
    }
}

void ConduiteSaisies::abandonneSaisiesDe(const std::vector<Cle>& boites) {
    const HorsProposition hors;
    for (Cle o : boites) {
        const std::optional<QString> avant = m_saisies.abandonne(o);
        if (!avant) continue;
        // One the settings around it no longer take: the proposal that
        // follows sets it.
        remetTexte(o, *avant);
        if (fermee()) return;
    }
}

void ConduiteSaisies::ditDeplacement(Cle box, const QString& phrase) {
    m_saisies.deplace(box, phrase, texteBoite(box));
    majNotes();
}

void ConduiteSaisies::gardeSaisies(const std::function<void()>& calcul) {
    const Acte acte(m_actes);
    differeNotes([&] {
        switch (m_saisies.conduite({apresEchec(), core.modeReglerTout, enModifier(), m_actes.reponse})) {
        case SaisiesReglage::Conduite::telle: calcul(); return;
        case SaisiesReglage::Conduite::horsProposition: {
            const HorsProposition hors;
            calcul();
            return;
        }
        case SaisiesReglage::Conduite::rien: return;
        case SaisiesReglage::Conduite::proposition: break;
        }
        const Vue avant = vue();
        calcul();
        if (fermee()) return;
        if (!remetGardees(avant, calcul) || fermee()) return;
        std::vector<Cle> changees = saisiesRemplacees();
        std::erase_if(changees, [this](Cle o) { return m_saisies.gardee(o); });
        if (changees.empty()) return;
        if (m_actes.reponse == Reponse::continuer) {
            m_saisies.remplace(changees);
            return;
        }
        // What the typed values give outside the proposal mode: a typed value
        // that a box's own rule holds within its range is no proposal. The
        // proposal as the window shows it: its timers not set empty.
        videTemporisationsNonReglees();
        const Vue propose = vue();
        std::map<Cle, QString> textesProposes;
        for (Cle o : changees) textesProposes[o] = texteVu(o);
        remetVue(avant);
        std::exception_ptr echecHors;
        try {
            const HorsProposition hors;
            calcul();
        } catch (...) {
            echecHors = std::current_exception();
        }
        if (fermee()) return;
        std::vector<Cle> remplacees;
        for (Cle o : changees)
            if (echecHors || texteVu(o) != textesProposes[o]) remplacees.push_back(o);
        if (remplacees.empty()) {
            remetVue(propose);
            return;
        }
        if (m_actes.reponse == Reponse::aucune) {
            if (sortie() == Sortie::versControle) {
                // Left for another control: the typed values stay, computed as
                // outside the proposal mode; the next OK or tab asks about them.
                m_actes.reponse = Reponse::annuler;
            } else {
                // The question is asked over the window as it was before.
                const Vue garde = vue();
                rangeCommeLaFenetre(remplacees);
                std::map<Cle, QString> textesGardes;
                for (Cle o : remplacees) textesGardes[o] = texteVu(o);
                // Every value the proposal would change, as the window would
                // then show it.
                const QStringList autres = autresChangements(avant, propose, changees);
                remetVue(avant);
                m_actes.reponse = questionSaisies(remplacees, textesProposes, textesGardes, autres);
                if (fermee()) return;
                if (m_actes.reponse == Reponse::rester && sortie() != Sortie::versClic) {
                    // The window as it was before the act.
                    remetVue(avant);
                    return;
                }
                if (m_actes.reponse != Reponse::continuer) {
                    // Kept; a box left for OK or a tab and stayed on keeps its
                    // value as a box left for another control does, and is
                    // asked about again at the next OK or tab.
                    remetVue(garde);
                    if (m_actes.reponse == Reponse::annuler) m_saisies.garde(remplacees);
                }
            }
        }
        if (m_actes.reponse == Reponse::continuer) {
            remetVue(propose);
            m_saisies.remplace(changees);
            return;
        }
        // Kept: the entry stands or falls as it does outside the proposal mode.
        if (echecHors) {
            remetVue(avant);
            std::rethrow_exception(echecHors);
        }
    });
}

bool ConduiteSaisies::remetGardees(const Vue& avant, const std::function<void()>& calcul) {
    const std::vector<Cle> gardees = m_saisies.gardeesRemplacees([this](Cle o) { return texteVu(o); },
                                                                 [this](Cle o) { return cocheDe(o); });
    if (gardees.empty()) return true;
    // The kept values go back into their boxes through their own rules, and
    // the step runs again from the proposal around them.
    try {
        const HorsProposition hors;
        for (Cle o : gardees) remetSaisie(o);
        calcul();
        return true;
    } catch (...) {
    }
    // The values around them do not take the kept ones: all is computed from
    // the window as it was, as outside the proposal mode.
    if (fermee()) return false;
    remetVue(avant);
    const HorsProposition hors;
    calcul();
    return false;
}

void ConduiteSaisies::proposeSurClic(const std::function<void()>& clic) {
    // The notes follow what the click changed, however it ends.
    struct Notes {
        ConduiteSaisies& c;
        ~Notes() {
            if (!c.fermee()) c.majNotes();
        }
    } notes{*this};
    // Run from code within another act (a box set from code runs its
    // handler): that act guards the typed values.
    if (m_actes.enCours()) {
        clic();
        return;
    }
    // After a failed proposal a click proposes nothing.
    if (apresEchec()) {
        const HorsProposition hors;
        clic();
        return;
    }
    const Acte acte(m_actes);
    // A window the engineer has in "Modify" asks nothing, also where its
    // opener proposes (the network follow-up).
    const bool enProposition = core.modeReglerTout && !enModifier();
    Vue avantClic;
    if (enProposition && !m_saisies.aucuneTapee()) avantClic = vue();
    clicGardantTemporisations(clic);
    if (fermee() || m_saisies.aucuneTapee()) return;
    std::vector<Cle> remplacees = saisiesRemplacees();
    if (remplacees.empty()) return;
    // Outside the proposal mode the click changes what it names alone: every
    // value it moved goes back, without a question.
    if (enProposition) {
        rangeCommeLaFenetre(remplacees);
        // Values kept earlier stay kept; the others are asked about once.
        std::vector<Cle> demandees;
        for (Cle o : remplacees)
            if (!m_saisies.gardee(o)) demandees.push_back(o);
        if (!demandees.empty()) {
            if (m_actes.reponse == Reponse::aucune) {
                std::map<Cle, QString> proposes, tenus;
                for (Cle o : demandees) proposes[o] = texteVu(o);
                // A typed value the range the click leaves no longer takes:
                // Keep leaves the box at the value shown, and says so.
                for (Cle o : demandees)
                    if (const QString plage = horsPlage(o, m_saisies.texte(o)); !plage.isEmpty())
                        tenus[o] = proposes[o] + plage;
                // What else the proposal changes; the option clicked is the
                // user's own choice.
                std::vector<Cle> exclues = remplacees;
                exclues.push_back(focusCle());
                const QStringList autres = avantClic ? autresChangements(avantClic, vue(), exclues) : QStringList();
                m_but = But::clic;
                m_actes.reponse = questionSaisies(demandees, proposes, tenus, autres);
                if (fermee()) return;
            }
            // Stayed: the click is undone, the window as it was before it.
            if (m_actes.reponse == Reponse::rester) {
                if (avantClic) remetVue(avantClic);
                return;
            }
            if (m_actes.reponse != Reponse::annuler)
                m_saisies.remplace(demandees);
            else
                m_saisies.garde(demandees);
        }
    }
    // The typed values go back through their own rules, which derive again
    // what follows from them; one its box no longer takes is given up, and
    // said.
    const HorsProposition hors;
    m_saisies.rangeCommeTapees(remplacees);
    for (Cle o : remplacees) {
        if (fermee()) return;
        if (!m_saisies.tapee(o)) continue;
        const EtatReglages avant = reglages;
        const QString propose = texteBoite(o);
        QString refus;
        try {
            remetSaisie(o);
            continue;
        } catch (const SaisieRefusee& r) {
            refus = r.message;
        } catch (...) {
        }
        if (fermee()) return;
        reglages = avant;
        ecritBoite(o, propose);
        m_saisies.lache(o);
        if (!refus.isEmpty() && !m_saisies.deplacee(o))
            ditDeplacement(o, refus.replace(QStringLiteral("\r\n"), QStringLiteral(" ")) +
                                  QStringLiteral(" It stands at %1.").arg(propose));
    }
}

void ConduiteSaisies::basculeFonction(const std::function<void()>& clic) {
    if (m_actes.enCours()) {
        clic();
        return;
    }
    // The user's click: the frame records the switch with the choice.
    m_clicBascule = true;
    if (m_saisies.aucuneTapee()) {
        clicGardantTemporisations(clic);
        return;
    }
    const Acte acte(m_actes);
    differeNotes([&] {
        // What stays as it was: each typed value, and the boxes tied to one,
        // which the user typed it against, as they stood before the click.
        std::map<Cle, QString> gardes;
        for (Cle o : m_saisies.tapees()) gardes[o] = m_saisies.texte(o);
        for (Cle b : lieesAuxTapees())
            if (!gardes.count(b)) gardes[b] = texteBoite(b);
        // The window's mode as the user has it, whatever the click sets.
        const bool enProposition = core.modeReglerTout && !enModifier() && !apresEchec();
        clicGardantTemporisations(clic);
        if (fermee()) return;
        std::vector<Cle> boites;
        for (const auto& garde : gardes) boites.push_back(garde.first);
        // In the window's order: a rule may rewrite a box further on.
        rangeCommeLaFenetre(boites);
        // Each goes back through its own rule, which derives again what
        // follows from it; one its rule no longer takes stays proposed. In
        // the proposal mode what the proposal derives from a value follows
        // it as it did before the click.
        const HorsProposition hors;
        for (Cle o : boites) {
            const QString& texte = gardes[o];
            if (m_saisies.tapee(o) ? texteVu(o) == texte : texteBoite(o) == texte) continue;
            const bool remise = remetTexte(o, texte);
            if (!remise && !fermee()) m_saisies.lache(o);
            if (fermee()) return;
            if (remise && enProposition) suitEnProposition(o);
            if (fermee()) return;
        }
    });
}

void ConduiteSaisies::clicGardantTemporisations(const std::function<void()>& clic) {
    // A choice that proposes again would clear them, as a proposal does.
    std::vector<std::pair<const Temporisation*, QString>> reglees;
    for (const Temporisation& t : m_temporisations)
        if (temporisationReglee(t.cle)) reglees.emplace_back(&t, texteBoite(t.boite));
    clic();
    if (fermee()) return;
    const HorsProposition hors;
    for (const auto& [t, texte] : reglees) {
        if (temporisationReglee(t->cle) && texteBoite(t->boite) == texte) continue;
        remetTexte(t->boite, texte);
        if (fermee()) return;
    }
}
