// The proposal mode's questions, asked: a proposal that would replace values
// the user typed asks first (the flow is ConduiteSaisies's), and a tab on the
// left chosen after values were typed on the right asks the return question;
// what that flow reads and writes of the window.
#include "relayforms/fenetre_reglage_interne.h"

#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "relaycalc/questions_reglage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <set>

using namespace fenetre_reglage;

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
              [this](QObject* a, QObject* b) { return ordreDe(a) < ordreDe(b); });
    // A timer not set is named so, as the window shows it.
    const auto lisible = [](QObject* o, const QString& texte) {
        const auto* b = qobject_cast<const QLineEdit*>(o);
        return questions_reglage::nombreLisible(b ? texteAffiche(b, texte) : texte);
    };
    QStringList t;
    for (QObject* o : boites) {
        QString de, a;
        for (const Instantane::Controle& c : avant.controles)
            if (c.w == o) de = c.texte;
        for (const Instantane::Controle& c : apres.controles)
            if (c.w == o) a = c.texte;
        t << QStringLiteral("- ") + nomDeBoite(o) + QStringLiteral(": ") + lisible(o, de) + QStringLiteral(" → ") +
                 lisible(o, a);
    }
    return t + options;
}

int FenetreReglage::pose(const QString& titre, const QString& texte, const std::array<QString, 3>& boutons,
                         int defaut) {
    core.titreMessage = titre;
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

void FenetreReglage::rangeCommeLaFenetre(std::vector<QObject*>& boites) {
    // Page by page, a choice after the boxes of its page.
    const auto rang = [this](QObject* o) { return std::pair(ongletDe(o), ordreDe(o)); };
    std::stable_sort(boites.begin(), boites.end(), [&](QObject* a, QObject* b) { return rang(a) < rang(b); });
}

void FenetreReglage::remetSaisie(QObject* o) {
    // A choice goes back through its click's handler.
    if (const auto choix = m_saisies.choix(o)) {
        if (auto* c = qobject_cast<QCheckBox*>(o)) c->setChecked(*choix);
        else if (*choix) choisitOption(static_cast<QAbstractButton*>(o));
        return;
    }
    // Put back over what the proposal wrote, it is a value typed for the
    // rule, whatever the box showed when the focus last went into it.
    m_boites[o].texteEntree = texteBoite(o);
    passeRegle(o, m_saisies.texte(o));
}

void FenetreReglage::passeRegle(QObject* o, const QString& texte) {
    auto* box = static_cast<BoiteTexte*>(o);
    box->setText(texte);
    // Its range first, as when it was typed: a range that follows other
    // settings may no longer take it.
    if (!remetTemporisation(box) && aPlage(box)) litSaisie(box);
    if (const auto& perte = m_boites[o].perteFocus) perte();
}

void FenetreReglage::valideOngletGarde(int16_t i) {
    gardeSaisies([&] { valideOnglet(i); });
}

ConduiteSaisies::Vue FenetreReglage::vue() { return std::make_shared<const Instantane>(instantane()); }

void FenetreReglage::remetVue(const Vue& v) { remet(*static_cast<const Instantane*>(v.get())); }

QStringList FenetreReglage::autresChangements(const Vue& avant, const Vue& apres,
                                              const std::vector<QObject*>& exclues) const {
    return autresChangements(*static_cast<const Instantane*>(avant.get()), *static_cast<const Instantane*>(apres.get()),
                             exclues);
}

QString FenetreReglage::nomDe(QObject* o) const { return nomDeBoite(o); }

QString FenetreReglage::ligneChoixDe(QObject* o, bool coche) const {
    return QStringLiteral("- ") + ligneChoix(static_cast<QAbstractButton*>(o), coche);
}

QString FenetreReglage::texteBoite(QObject* o) const { return static_cast<QLineEdit*>(o)->text(); }

void FenetreReglage::ecritBoite(QObject* o, const QString& texte) { static_cast<QLineEdit*>(o)->setText(texte); }

QString FenetreReglage::texteLu(QObject* o) const { return litNombreTexte(static_cast<QLineEdit*>(o)); }

bool FenetreReglage::cocheDe(QObject* o) const { return static_cast<QAbstractButton*>(o)->isChecked(); }

bool FenetreReglage::enSaisie(QObject* o) const {
    return o == m_enEdition && static_cast<QWidget*>(o)->hasFocus();
}

void FenetreReglage::videBoite(QObject* o) {
    const QSignalBlocker bloque(o);
    static_cast<QLineEdit*>(o)->setText(QString());
}

void FenetreReglage::videLibelle(QLabel* l) { l->clear(); }

QString FenetreReglage::horsPlage(QObject* o, const QString& texte) const {
    auto* box = static_cast<QLineEdit*>(o);
    double bas = 0, haut = 0, v = 0;
    if (!m_boites.count(o) || !plageDe(box, bas, haut) || !nombreDuTexte(texte, v) || (v >= bas && v <= haut))
        return QString();
    const QString f = formatBoite(box);
    return QStringLiteral(": the box now takes %1 to %2").arg(formateNombre(bas, f), formateNombre(haut, f));
}

void FenetreReglage::differeNotes(const std::function<void()>& f) {
    const NotesDifferees differees;
    f();
}
