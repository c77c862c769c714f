// The proposal mode's questions: a proposal that would replace values the
// user typed asks first (gardeSaisies, proposeSurClic), and a tab on the
// left chosen after values were typed on the right asks the return question.
#include "relayforms/fenetre_reglage_interne.h"

#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "relaycalc/questions_reglage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <set>

using namespace fenetre_reglage;

std::vector<QObject*> FenetreReglage::saisiesRemplacees() const {
    return m_saisies.remplacees([this](QObject* o) { return texteVu(o); });
}

namespace {
QString nomBoite(QObject* o) {
    auto* box = static_cast<QLineEdit*>(o);
    const QString nom = nomSaisie(box);
    return nom.isEmpty() ? box->objectName() : nom;
}
}  // namespace

FenetreReglage::Retour FenetreReglage::questionRetour(const std::vector<QObject*>& abandonnees) {
    std::vector<QObject*> boites = abandonnees;
    rangeCommeLaFenetre(boites);
    QStringList lignes;
    for (QObject* o : boites)
        if (const auto choix = m_saisies.choix(o))
            lignes << QStringLiteral("- ") + ligneChoix(static_cast<QAbstractButton*>(o), *choix);
        else
            lignes << questions_reglage::ligneTapee(nomBoite(o), m_saisies.texte(o));
    const QString t = questions_reglage::texteRetour(m_desc.questionLigne1 + QStringLiteral("\r\n") + m_desc.questionLigne2,
                                                     m_desc.boutonContinuer, m_desc.boutonAnnuler, lignes);
    // Enter, as Escape, stays with what was typed.
    switch (pose(t, {m_desc.boutonContinuer, m_desc.boutonAnnuler, QStringLiteral("&Keep")}, 1)) {
    case 0: return Retour::abandonner;
    case 2: return Retour::garder;
    default: return Retour::rester;
    }
}

void FenetreReglage::abandonneSaisiesDe(const std::vector<QObject*>& boites) {
    const HorsProposition hors;
    for (QObject* o : boites) {
        const std::optional<QString> avant = m_saisies.abandonne(o);
        if (!avant) continue;
        // One the settings around it no longer take: the proposal that
        // follows sets it.
        remetTexte(o, *avant);
        if (dechargee()) return;
    }
}

QStringList FenetreReglage::autresChangements(const Instantane& avant, const Instantane& apres,
                                              const std::vector<QObject*>& exclues) const {
    std::map<const QWidget*, const Instantane::Controle*> debut;
    for (const Instantane::Controle& c : avant.controles)
        if (c.w) debut[c.w.data()] = &c;
    std::set<const QWidget*> caches;
    for (const Instantane::Controle& c : apres.controles)
        if (c.w && c.cache) caches.insert(c.w.data());
    // Whether a control shows on its page once changed: on a page, with no
    // frame around it hidden there.
    const auto surSaPage = [&](const QWidget* w) {
        for (; w && !w->isWindow(); w = w->parentWidget()) {
            if (std::find(Options.begin(), Options.end(), w) != Options.end()) return true;
            if (caches.count(w)) return false;
        }
        return false;
    };
    std::vector<QObject*> boites;
    QStringList options;
    for (const Instantane::Controle& c : apres.controles) {
        QWidget* w = c.w.data();
        const auto d = debut.find(w);
        if (!w || d == debut.end() || std::find(exclues.begin(), exclues.end(), w) != exclues.end()) continue;
        if (m_boites.count(w)) {
            if (d->second->texte != c.texte) boites.push_back(w);
        } else if (auto* o = qobject_cast<QAbstractButton*>(w); o && o->isCheckable() && d->second->coche != c.coche &&
                                                                surSaPage(o)) {
            // An option let go is told by the one chosen; a check box by
            // its own state.
            if (c.coche)
                options << QStringLiteral("- ") + ligneOption(o, QStringLiteral("chosen"));
            else if (qobject_cast<QCheckBox*>(o))
                options << QStringLiteral("- ") + ligneOption(o, QStringLiteral("cleared"));
        }
    }
    std::sort(boites.begin(), boites.end(),
              [this](QObject* a, QObject* b) { return m_boites.at(a).ordre < m_boites.at(b).ordre; });
    QStringList t;
    for (QObject* o : boites) {
        QString de, a;
        for (const Instantane::Controle& c : avant.controles)
            if (c.w == o) de = c.texte;
        for (const Instantane::Controle& c : apres.controles)
            if (c.w == o) a = c.texte;
        t << QStringLiteral("- ") + nomBoite(o) + QStringLiteral(": ") + questions_reglage::nombreLisible(de) +
                 QStringLiteral(" → ") + questions_reglage::nombreLisible(a);
    }
    return t + options;
}

FenetreReglage::Reponse FenetreReglage::questionSaisies(const std::vector<QObject*>& boites,
                                                         const std::map<QObject*, QString>& proposes,
                                                         const std::map<QObject*, QString>& gardes,
                                                         const QStringList& autres) {
    std::vector<questions_reglage::ValeurRemplacee> valeurs;
    const auto trouve = [](const std::map<QObject*, QString>& m, QObject* o) {
        const auto i = m.find(o);
        return i == m.end() ? std::nullopt : std::optional<QString>(i->second);
    };
    for (QObject* o : boites) valeurs.push_back({nomBoite(o), m_saisies.texte(o), trouve(gardes, o), trouve(proposes, o)});
    const QString t = questions_reglage::texteSaisies(valeurs, autres, m_but);
    // Enter keeps what was typed; Escape stays.
    switch (pose(t, {QStringLiteral("&Replace"), QStringLiteral("&Keep"), QStringLiteral("&Stay")}, 1)) {
    case 0: return Reponse::continuer;
    case 1: return Reponse::annuler;
    default: return Reponse::rester;
    }
}

int FenetreReglage::pose(const QString& texte, const std::array<QString, 3>& boutons, int defaut) {
    core.titreMessage = nomProduit + QStringLiteral(" : Attention");
    core.iconeMessage = 3;
    core.texteMessage = texte;
    core.boutonsMessage = boutons;
    core.defautMessage = int16_t(defaut);
    core.initialisationSuspendue = true;
    ++m_questions;
    poseQuestion();
    laisseEvenements();
    core.initialisationSuspendue = false;
    return core.reponseMessage;
}

void FenetreReglage::gardeSaisies(const std::function<void()>& calcul) {
    const Acte acte(m_actes);
    const NotesDifferees differees;
    switch (m_saisies.conduite({apresEchec(), core.modeReglerTout, m_activite.enModifier, m_actes.reponse})) {
    case SaisiesReglage::Conduite::telle: calcul(); return;
    case SaisiesReglage::Conduite::horsProposition: {
        const HorsProposition hors;
        calcul();
        return;
    }
    case SaisiesReglage::Conduite::rien: return;
    case SaisiesReglage::Conduite::proposition: break;
    }
    const Instantane avant = instantane();
    calcul();
    if (dechargee()) return;
    if (!remetGardees(avant, calcul) || dechargee()) return;
    std::vector<QObject*> changees = saisiesRemplacees();
    std::erase_if(changees, [this](QObject* o) { return m_saisies.gardee(o); });
    if (changees.empty()) return;
    if (m_actes.reponse == Reponse::continuer) {
        m_saisies.remplace(changees);
        return;
    }
    // What the typed values give outside the proposal mode: a typed value
    // that a box's own rule holds within its range is no proposal.
    const Instantane propose = instantane();
    std::map<QObject*, QString> textesProposes;
    for (QObject* o : changees) textesProposes[o] = texteVu(o);
    remet(avant);
    std::exception_ptr echecHors;
    try {
        const HorsProposition hors;
        calcul();
    } catch (...) {
        echecHors = std::current_exception();
    }
    if (dechargee()) return;
    std::vector<QObject*> remplacees;
    for (QObject* o : changees)
        if (echecHors || texteVu(o) != textesProposes[o]) remplacees.push_back(o);
    if (remplacees.empty()) {
        remet(propose);
        return;
    }
    if (m_actes.reponse == Reponse::aucune) {
        if (m_activite.sortie == Activite::Sortie::versControle) {
            // Left for another control: the typed values stay, computed as
            // outside the proposal mode; the next OK or tab asks about them.
            m_actes.reponse = Reponse::annuler;
        } else {
            // The question is asked over the window as it was before.
            const Instantane garde = instantane();
            rangeCommeLaFenetre(remplacees);
            std::map<QObject*, QString> textesGardes;
            for (QObject* o : remplacees) textesGardes[o] = texteVu(o);
            // Every value the proposal would change, as the window would
            // then show it.
            const QStringList autres = autresChangements(avant, propose, changees);
            remet(avant);
            m_actes.reponse = questionSaisies(remplacees, textesProposes, textesGardes, autres);
            if (dechargee()) return;
            if (m_actes.reponse == Reponse::rester && m_activite.sortie != Activite::Sortie::versClic) {
                // The window as it was before the act.
                remet(avant);
                return;
            }
            if (m_actes.reponse != Reponse::continuer) {
                // Kept; a box left for OK or a tab and stayed on keeps its
                // value as a box left for another control does, and is
                // asked about again at the next OK or tab.
                remet(garde);
                if (m_actes.reponse == Reponse::annuler) m_saisies.garde(remplacees);
            }
        }
    }
    if (m_actes.reponse == Reponse::continuer) {
        remet(propose);
        m_saisies.remplace(changees);
        return;
    }
    // Kept: the entry stands or falls as it does outside the proposal mode.
    if (echecHors) {
        remet(avant);
        std::rethrow_exception(echecHors);
    }
}

void FenetreReglage::rangeCommeLaFenetre(std::vector<QObject*>& boites) {
    // Page by page, a choice after the boxes of its page.
    const auto rang = [this](QObject* o) {
        const auto b = m_boites.find(o);
        return std::pair(ongletDe(o), b == m_boites.end() ? std::numeric_limits<int>::max() : b->second.ordre);
    };
    std::stable_sort(boites.begin(), boites.end(), [&](QObject* a, QObject* b) { return rang(a) < rang(b); });
}

void FenetreReglage::remetSaisie(QObject* o) {
    // A choice goes back through its click's handler.
    if (const auto choix = m_saisies.choix(o)) {
        if (auto* c = qobject_cast<QCheckBox*>(o)) c->setChecked(*choix);
        else if (*choix) choisitOption(static_cast<QAbstractButton*>(o));
        return;
    }
    auto* box = static_cast<BoiteTexte*>(o);
    // Put back over what the proposal wrote, it is a value typed for the
    // rule, whatever the box showed when the focus last went into it.
    m_boites[o].texteEntree = box->text();
    box->setText(m_saisies.texte(o));
    // Its range first, as when it was typed: a range that follows other
    // settings may no longer take it.
    if (!remetTemporisation(box) && aPlage(box)) litSaisie(box);
    if (const auto& perte = m_boites[o].perteFocus) perte();
}

bool FenetreReglage::remetGardees(const Instantane& avant, const std::function<void()>& calcul) {
    const std::vector<QObject*> gardees = m_saisies.gardeesRemplacees(
        [this](QObject* o) { return texteVu(o); },
        [](QObject* o) { return static_cast<QAbstractButton*>(o)->isChecked(); });
    if (gardees.empty()) return true;
    // The kept values go back into their boxes through their own rules, and
    // the step runs again from the proposal around them.
    try {
        const HorsProposition hors;
        for (QObject* o : gardees) remetSaisie(o);
        calcul();
        return true;
    } catch (...) {
    }
    // The values around them do not take the kept ones: all is computed from
    // the window as it was, as outside the proposal mode.
    if (dechargee()) return false;
    remet(avant);
    const HorsProposition hors;
    calcul();
    return false;
}

void FenetreReglage::proposeSurClic(const std::function<void()>& clic) {
    // The notes follow what the click changed, however it ends.
    struct Notes {
        FenetreReglage& f;
        ~Notes() {
            if (!f.dechargee()) f.majNotes();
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
    const bool enProposition = core.modeReglerTout && !m_activite.enModifier;
    std::unique_ptr<Instantane> avantClic;
    if (enProposition && !m_saisies.aucuneTapee()) avantClic = std::make_unique<Instantane>(instantane());
    clicGardantTemporisations(clic);
    if (dechargee() || m_saisies.aucuneTapee()) return;
    std::vector<QObject*> remplacees = saisiesRemplacees();
    if (remplacees.empty()) return;
    // Outside the proposal mode the click changes what it names alone: every
    // value it moved goes back, without a question.
    if (enProposition) {
        rangeCommeLaFenetre(remplacees);
        // Values kept earlier stay kept; the others are asked about once.
        std::vector<QObject*> demandees;
        for (QObject* o : remplacees)
            if (!m_saisies.gardee(o)) demandees.push_back(o);
        if (!demandees.empty()) {
            if (m_actes.reponse == Reponse::aucune) {
                std::map<QObject*, QString> proposes, tenus;
                for (QObject* o : demandees) proposes[o] = texteVu(o);
                // A typed value the range the click leaves no longer takes:
                // Keep leaves the box at the value shown, and says so.
                for (QObject* o : demandees) {
                    auto* box = static_cast<QLineEdit*>(o);
                    double bas = 0, haut = 0, v = 0;
                    if (!m_boites.count(o) || !plageDe(box, bas, haut) || !nombreDuTexte(m_saisies.texte(o), v) ||
                        (v >= bas && v <= haut))
                        continue;
                    const QString f = formatBoite(box);
                    tenus[o] = proposes[o] + QStringLiteral(": the box now takes %1 to %2")
                                                 .arg(formateNombre(bas, f), formateNombre(haut, f));
                }
                // What else the proposal changes; the option clicked is the
                // user's own choice.
                std::vector<QObject*> exclues = remplacees;
                exclues.push_back(focusWidget());
                const QStringList autres =
                    avantClic ? autresChangements(*avantClic, instantane(), exclues) : QStringList();
                m_but = But::clic;
                m_actes.reponse = questionSaisies(demandees, proposes, tenus, autres);
                if (dechargee()) return;
            }
            // Stayed: the click is undone, the window as it was before it.
            if (m_actes.reponse == Reponse::rester) {
                if (avantClic) remet(*avantClic);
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
    for (QObject* o : remplacees) {
        if (dechargee()) return;
        if (!m_saisies.tapee(o)) continue;
        auto* box = static_cast<BoiteTexte*>(o);
        const EtatReglages avant = reglages;
        const QString propose = box->text();
        QString refus;
        try {
            remetSaisie(o);
            continue;
        } catch (const SaisieRefusee& r) {
            refus = r.message;
        } catch (...) {
        }
        if (dechargee()) return;
        reglages = avant;
        box->setText(propose);
        m_saisies.lache(o);
        if (!refus.isEmpty() && !m_saisies.deplacee(o))
            ditDeplacement(box, refus.replace(QStringLiteral("\r\n"), QStringLiteral(" ")) +
                                    QStringLiteral(" It stands at %1.").arg(propose));
    }
}

void FenetreReglage::basculeFonction(const std::function<void()>& clic) {
    if (m_actes.enCours()) {
        clic();
        return;
    }
    if (m_saisies.aucuneTapee()) {
        clicGardantTemporisations(clic);
        return;
    }
    const Acte acte(m_actes);
    const NotesDifferees differees;
    const Instantane avant = instantane();
    clicGardantTemporisations(clic);
    if (dechargee()) return;
    // What stays as it was: each typed value, and the boxes tied to one,
    // which the user typed it against.
    std::map<QObject*, QString> gardes;
    for (QObject* o : m_saisies.tapees()) gardes[o] = m_saisies.texte(o);
    for (const Lien& l : m_liens) {
        if (std::none_of(l.boites.begin(), l.boites.end(), [this](QLineEdit* b) { return m_saisies.tapee(b); }))
            continue;
        for (QLineEdit* b : l.boites)
            for (const Instantane::Controle& c : avant.controles)
                if (c.w == b && !gardes.count(b)) gardes[b] = c.texte;
    }
    std::vector<QObject*> boites;
    for (const auto& garde : gardes) boites.push_back(garde.first);
    // In the window's order: a rule may rewrite a box further on.
    rangeCommeLaFenetre(boites);
    // Each goes back through its own rule, which derives again what follows
    // from it; one its rule no longer takes stays proposed.
    const HorsProposition hors;
    for (QObject* o : boites) {
        auto* box = static_cast<BoiteTexte*>(o);
        const QString& texte = gardes[o];
        if (m_saisies.tapee(o) ? texteVu(o) == texte : box->text() == texte) continue;
        if (!remetTexte(o, texte) && !dechargee()) m_saisies.lache(o);
        if (dechargee()) return;
    }
}

void FenetreReglage::clicGardantTemporisations(const std::function<void()>& clic) {
    // A choice that proposes again would clear them, as a proposal does.
    std::vector<std::pair<const Temporisation*, QString>> reglees;
    for (const Temporisation& t : m_temporisations)
        if (temporisationReglee(t.cle)) reglees.emplace_back(&t, t.boite->text());
    clic();
    if (dechargee()) return;
    const HorsProposition hors;
    for (const auto& [t, texte] : reglees) {
        if (temporisationReglee(t->cle) && t->boite->text() == texte) continue;
        remetTexte(t->boite, texte);
        if (dechargee()) return;
    }
}

bool FenetreReglage::remetTexte(QObject* o, const QString& texte) {
    auto* box = static_cast<BoiteTexte*>(o);
    const EtatReglages reglagesAvant = reglages;
    const QString avant = box->text();
    try {
        box->setText(texte);
        if (!remetTemporisation(box) && aPlage(box)) litSaisie(box);
        if (const auto& perte = m_boites[o].perteFocus) perte();
        return true;
    } catch (...) {
        if (!dechargee()) {
            reglages = reglagesAvant;
            box->setText(avant);
        }
        return false;
    }
}

void FenetreReglage::valideOngletGarde(int16_t i) {
    gardeSaisies([&] { valideOnglet(i); });
}
