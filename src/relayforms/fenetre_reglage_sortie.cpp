// Leaving a settings window by Escape or its close box. Both do the same:
// with nothing typed since the window opened it closes at once; otherwise
// one question names what was typed and offers to keep it (as OK does, not
// while a tie is broken), to drop it (the setting goes back to what it was
// when the window opened: every value, wheel and option, and nothing is
// computed or drawn from what was dropped) or to stay in the window.
#include "relayforms/fenetre_reglage_interne.h"

#include "core/erreurs.h"
#include "core/messages.h"
#include "core/saisie.h"
#include "relaycalc/outils_reglage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <map>

namespace {
enum class Quitte { garder, abandonner, rester };
}  // namespace

QString fenetre_reglage::ligneChoix(const QAbstractButton* o, bool coche) {
    return ligneOption(o, !coche ? QStringLiteral("cleared")
                                 : qobject_cast<const QCheckBox*>(o) ? QStringLiteral("ticked") : QStringLiteral("chosen"));
}

QString fenetre_reglage::texteAffiche(const QLineEdit* boite, const QString& texte) {
    return texte.isEmpty() && !boite->placeholderText().isEmpty() ? boite->placeholderText() : texte;
}

QString fenetre_reglage::ligneOption(const QAbstractButton* o, const QString& etat) {
    const auto sansLettre = [](const QString& t) { return QString(t).remove(QLatin1Char('&')).simplified(); };
    const QString nom = o->text().isEmpty() ? o->objectName() : sansLettre(o->text());
    for (const QWidget* w = o->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        const auto* g = qobject_cast<const QGroupBox*>(w);
        if (!g) continue;
        const QString titre = sansLettre(g->title());
        if (!titre.isEmpty() && titre != nom) return titre + QStringLiteral(": ") + nom + QLatin1Char(' ') + etat;
        break;
    }
    return nom + QStringLiteral(": ") + etat;
}

void FenetreReglage::reject() { demandeSortie(); }

void FenetreReglage::closeEvent(QCloseEvent* e) {
    if (dechargee()) {
        e->accept();
        return;
    }
    e->ignore();
    demandeSortie();
}

void FenetreReglage::retientOuverture() {
    m_ouverture = std::make_unique<Instantane>(instantane());
    m_echec.retientOuverture();
    m_touchees.clear();
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (!b->isCheckable() || !m_boutonsSuivis.insert(b).second) continue;
        b->installEventFilter(this);
        // After the option's own handler: the gaps follow what it changed.
        connect(b, &QAbstractButton::clicked, this, [this, b] {
            if (dechargee() || m_activite.remise) return;
            // The user's choice, kept as a typed value is (one option of a group).
            if (b == m_presse) {
                m_presse = nullptr;
                std::vector<QObject*> groupe;
                if (qobject_cast<QRadioButton*>(b) && b->isChecked())
                    for (auto* o : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                        groupe.push_back(o);
                m_saisies.clique(b, b->isChecked(), groupe);
                if (m_clicBascule) m_saisies.bascule();
            }
            m_clicBascule = false;
            reverifie();
            majNotes();
        });
    }
}

FenetreReglage::Instantane FenetreReglage::vueDuReglage(const EtatReglages& r) {
    const Instantane maintenant = instantane();
    {
        // No box runs its rule on the texts being written.
        const Pendant remise(m_activite.remise, true);
        const HorsProposition hors;
        reglages = r;
        piegeErreur([&] {
            verifieDonneesLigne();
            etapeEntree();
            etapeOnglet(m_desc.garderOngletInitialise ? ongletCourant : 0);
        });
        // Its timers not set show empty, as when the window shows it.
        videTemporisationsNonReglees();
    }
    Instantane vue = instantane();
    remet(maintenant);
    return vue;
}

QStringList FenetreReglage::textesSaisis() const {
    QStringList textes;
    if (!m_ouverture) return textes;
    // Each value as "Drop" gives it back: the setting in force, or the
    // proposal the window opened on; none where the relay had no setting
    // (a proposal that failed is none), nor where a failure left none.
    std::map<const QWidget*, QString> avant;
    if (const Instantane* rendu = m_vueEnVigueur ? m_vueEnVigueur.get() : sansReglage() ? nullptr : m_ouverture.get())
        for (const Instantane::Controle& c : rendu->controles)
            if (c.w && !m_echec.manquaitOuverture(c.w.data())) avant[c.w.data()] = c.texte;
    for (const Instantane::Controle& c : m_ouverture->controles) {
        QWidget* w = c.w.data();
        if (!w || !m_touchees.count(w)) continue;
        if (m_boites.count(w)) {
            const auto* box = static_cast<const QLineEdit*>(w);
            if (box->text() == c.texte) continue;
            const auto a = avant.find(w);
            using fenetre_reglage::texteAffiche;
            textes << QStringLiteral("- ") + nomDeBoite(w) + QStringLiteral(": ") + texteAffiche(box, box->text()) +
                          (a == avant.end() ? QString()
                                            : QStringLiteral(" (was ") + texteAffiche(box, a->second) + QLatin1Char(')'));
        } else if (auto* o = qobject_cast<const QAbstractButton*>(w); o && o->isCheckable() && o->isChecked() != c.coche) {
            // An option let go is told by the one chosen.
            if (qobject_cast<const QCheckBox*>(o) || o->isChecked())
                textes << QStringLiteral("- ") + fenetre_reglage::ligneChoix(o, o->isChecked());
        }
    }
    return textes;
}

bool FenetreReglage::sansReglage() const {
    return m_sansReglage ||
           (!m_enVigueur && m_ouverture && m_ouverture->reglages.calcul.reste() == CalculReglages::Reste::entree);
}

void FenetreReglage::demandeSortie() {
    if (dechargee()) return;
    // Not opened for the user: nothing of his to keep or drop.
    if (!m_ouverture) {
        decharge();
        return;
    }
    const QStringList tapes = textesSaisis();
    if (tapes.isEmpty()) {
        abandonneSaisies();
        return;
    }
    const auto rompu = std::find_if(m_liens.begin(), m_liens.end(),
                                    [this](const Lien& l) { return !l.boites.empty() && this->rompu(l); });
    // Keeping is confirming, as OK does: not while a tie is broken, nor
    // while values a failure left missing are still to be typed, nor while
    // OK itself waits for a choice.
    const bool manquantes = !m_echec.complet();
    const bool garder = rompu == m_liens.end() && !manquantes && Command1->isEnabled();
    const QString empechement = manquantes ? m_echec.texteSansValeur() + QStringLiteral("\r\n")
                                : rompu != m_liens.end() ? texteLien(*rompu) + QLatin1Char(' ')
                                                         : QString();
    const QString t = questions_reglage::texteSortie(tapes, empechement, garder, sansReglage());
    // Enter keeps what was typed: "Keep", or "Stay" where it cannot be kept.
    const std::array<QString, 3> boutons =
        garder ? std::array<QString, 3>{QStringLiteral("&Keep"), QStringLiteral("&Drop"), QStringLiteral("&Stay")}
               : std::array<QString, 3>{QStringLiteral("&Drop"), QStringLiteral("&Stay"), QString()};
    const int choisi = pose(nomProduit + QStringLiteral(" : confirmer"), t, boutons, garder ? 0 : 1);
    if (dechargee()) return;
    // Escape on the question answers no button: the user stays.
    if (choisi < 0) return;
    const int reponse = choisi + (garder ? 0 : 1);
    switch (Quitte(std::min(reponse, 2))) {
    case Quitte::garder: Command1->click(); break;
    case Quitte::abandonner: abandonneSaisies(); break;
    case Quitte::rester: break;
    }
}

void FenetreReglage::abandonneSaisies() {
    if (m_ouverture) {
        m_echec.remetOuverture();
        remet(*m_ouverture);
    }
    m_saisies.efface();
    m_clicBascule = false;
    // Unloaded as its close box always did: its next showing starts afresh.
    decharge();
}
