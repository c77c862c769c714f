// The entry boxes of a settings window: what happens as the user enters a
// box and leaves it (its range, its rule, the proposal question, the click
// on OK or a tab that left it), and the change handlers of boxes.
#include "relayforms/fenetre_reglage_interne.h"

#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/saisie.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QSignalBlocker>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace fenetre_reglage;

namespace {
// Alt (without Ctrl, which AltGr may give) and a key that writes a character.
bool alt(const QKeyEvent* k) {
    const Qt::KeyboardModifiers m = k->modifiers();
    return (m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !k->text().isEmpty() && k->text()[0].isPrint();
}

}  // namespace

BoiteTexte* FenetreReglage::creeBoite(QWidget* parent, const QString& nom, const QString& format,
                                      std::function<void()> perteFocus) {
    auto* b = new BoiteTexte(parent, format);
    b->setObjectName(nom);
    b->setFixedWidth(80);
    m_boites[b] = Boite{std::move(perteFocus), QString(), int(m_boites.size())};
    b->installEventFilter(this);
    // What the step under way writes into the box reaches it.
    connect(b, &QLineEdit::textChanged, this, [this, b] { m_echec.ecrit(b); });
    connect(b, &QLineEdit::textEdited, this, [this, b] { m_enEdition = b; });
    return b;
}

void FenetreReglage::surChangement(BoiteTexte* b, std::function<void()> regle) {
    connect(b, &QLineEdit::textChanged, this, [this, regle = std::move(regle)] {
        if (dechargee()) return;
        const EtatReglages reglagesAvant = reglages;
        const int16_t erreurAvant = core.numeroErreur;
        if (!refusDe(nullptr, regle).isEmpty()) {
            reglages = reglagesAvant;
            core.numeroErreur = erreurAvant;
        }
    });
}

bool FenetreReglage::texteChange(const QObject* b) const {
    const auto it = m_boites.find(const_cast<QObject*>(b));
    const auto* box = qobject_cast<const QLineEdit*>(b);
    return it == m_boites.end() || !box || box->text() != it->second.texteEntree;
}

bool FenetreReglage::clicAnnule() {
    const bool annule = m_activite.clicAnnule;
    m_activite.clicAnnule = false;
    return annule;
}

void FenetreReglage::reprendClic(QWidget* cible) {
    const int clics = m_clics;
    const Reponse reponse = m_actes.reponse;
    QPointer<QWidget> c(cible);
    QTimer::singleShot(0, this, [this, c, clics, reponse] {
        // Done already: the release reached the control after all.
        if (!c || dechargee() || !isVisible() || m_clics != clics) return;
        // The click goes on with the answer given.
        m_actes.porte(reponse);
        if (c == Command1) {
            Command1->click();
        } else {
            // A header takes the focus of a press on its title too; where
            // only the title selects, the press must have been on it.
            for (int i = 0; i < nombreOnglets(); ++i) {
                QLabel* titre = TitreOnglet[size_t(i)];
                if (c == Onglet[size_t(i)] &&
                    (m_desc.clicSurOnglet || titre->rect().contains(titre->mapFromGlobal(QCursor::pos())))) {
                    clicOnglet(int16_t(i));
                    break;
                }
            }
        }
        m_actes.porte(Reponse::aucune);
    });
}

bool FenetreReglage::eventFilter(QObject* o, QEvent* e) {
    // An option or check box the user presses: leaving the window names it
    // when its state changed.
    if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) && m_boutonsSuivis.count(o)) {
        m_touchees.insert(o);
        m_presse = o;
    }
    // An option the user chooses (the release of the mouse, a key) gives
    // its group a value, whatever its handlers show after.
    if ((e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyPress) && m_boutonsSuivis.count(o)) {
        m_echec.geste(o);
        QTimer::singleShot(0, this, [this] { m_echec.geste(nullptr); });
    }
    auto it = m_boites.find(o);
    // Written again with the text it shows, a box takes its written mark.
    if (e->type() == QEvent::DynamicPropertyChange && it != m_boites.end() &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == proprieteTexteEcrit)
        m_echec.ecrit(o);
    if (it != m_boites.end() && !dechargee() && !m_activite.remise) {
        auto* box = static_cast<BoiteTexte*>(o);
        if (e->type() == QEvent::KeyPress && alt(static_cast<QKeyEvent*>(e))) {
            // Alt and a key never type into a box: a tab's underlined letter
            // is a shortcut, any other does nothing.
            return true;
        } else if (e->type() == QEvent::KeyPress && toucheEntree(static_cast<QKeyEvent*>(e))) {
            // Enter leaves the box as Tab does.
            focusNextPrevChild(true);
            return true;
        } else if (e->type() == QEvent::FocusIn && raisonUtilisateur(static_cast<QFocusEvent*>(e)->reason())) {
            it->second.texteEntree = box->text();
            m_enEdition = nullptr;
            selectionneTout(box);
        } else if (e->type() == QEvent::FocusOut && raisonUtilisateur(static_cast<QFocusEvent*>(e)->reason()) &&
                   (!m_boiteQuittee || m_boiteQuittee == box)) {
            // A box the focus reached only in passing, as a refusal took it
            // back to the box being left, was never entered: no rule.
            const Pendant<QObject*> quittee(m_boiteQuittee, box);
            m_activite.clicAnnule = false;
            const Acte acte(m_actes);
            // A box the focus only passed through reads the value the window
            // wrote there, not its rounded view: passing changes nothing.
            const LectureExacte exacte(texteChange(box) ? nullptr : box);
            // Where the focus goes: OK or a tab header pressed by the user
            // (Tab onto OK presses nothing).
            QWidget* vers = QApplication::focusWidget();
            const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
            const bool versClic = raison != Qt::TabFocusReason && raison != Qt::BacktabFocusReason &&
                                  (vers == Command1 || std::find(Onglet.begin(), Onglet.end(), vers) != Onglet.end());
            // A typed text that is no number, or a number outside the box's
            // range, is refused before its own rule runs, naming that range
            // (a value the window wrote itself is not).
            const std::function<void()> regle = [this, box, perte = it->second.perteFocus] {
                // Left empty where a failure left no value: nothing to read,
                // and the box keeps no one in it.
                if (m_echec.manque(box) && box->text().trimmed().isEmpty()) return;
                double v = 0;
                if (texteChange(box)) {
                    if (aPlage(box)) {
                        litSaisie(box);
                    } else if (nombreSaisi(box, v) || !perte) {
                        // A box whose window gives it no range still takes no
                        // value beyond any setting's; the message names no
                        // range that is no setting's.
                        if (std::fabs(litValeur(box)) > plafondSaisie)
                            refuseEntree(box, QStringLiteral("is out of range."));
                    }
                }
                if (!perte) return;
                if (!apresEchec() || m_echec.complet()) {
                    perte();
                    return;
                }
                // While values a failure left are missing the rule may
                // compute from one of them: a run-time error then refuses
                // nothing; OK computes the setting once every value is given.
                const EtatReglages avant = reglages;
                const QString tape = box->text();
                try {
                    perte();
                } catch (const ErreurExecution& err) {
                    if (err.numero == errTypeIncompatible) throw;
                    reglages = avant;
                    const QSignalBlocker bloque(box);
                    box->setText(tape);
                    // In the box's format, as its rule writes it.
                    if (double v = 0; nombreSaisi(box, v)) box->setText(formateNombre(v, formatBoite(box)));
                }
            };
            const EtatReglages reglagesAvant = reglages;
            const int16_t erreurAvant = core.numeroErreur;
            // A changed text is a typed value, kept from the proposals; as
            // it stood, for a refusal.
            const SaisiesReglage::Retenue saisieAvant = m_saisies.retient(box);
            // A value typed where a failure left none is the user's.
            const bool sansValeurAvant = m_echec.manque(box);
            // After a failed proposal a box emptied again has no value, as
            // the failure left it: nothing is computed from it, and OK names
            // it.
            if (apresEchec() && texteChange(box) && box->text().trimmed().isEmpty() && m_echec.montre(box)) {
                m_echec.reprend(box);
                m_saisies.oublie(box);
                m_touchees.insert(box);
                majNotes();
                return Feuille::eventFilter(o, e);
            }
            if (texteChange(box) && !box->text().trimmed().isEmpty()) m_echec.donne(box);
            if (texteChange(box)) {
                // Typed by the user: leaving the window names it.
                m_touchees.insert(box);
                // An emptied timer is one not set.
                const bool vide = estTemporisation(box) && box->text().trimmed().isEmpty();
                m_saisies.tape(box, vide ? QString() : litNombreTexte(box), it->second.texteEntree);
            }
            const int questions = m_questions;
            // No question as the focus goes into another control: only OK
            // and the tabs ask.
            if (versClic) m_but = vers == Command1 ? But::ok : But::onglet;
            bool pris = false;
            {
                const Pendant sortie(m_activite.sortie,
                                     versClic ? Sortie::versClic : Sortie::versControle);
                std::optional<SuiviEchec::Deduction> deduction;
                if (apresEchec() && texteChange(box)) deduction.emplace(m_echec);
                pris = appliqueSaisie(box, it->second.texteEntree, [&] { gardeSaisies(regle); }, [&] {
                    reglages = reglagesAvant;
                    core.numeroErreur = erreurAvant;
                });
                // An option the rule chose from the typed value (a range
                // factor) is given with it; a box it wrote from values still
                // missing is not.
                if (deduction && pris && !dechargee()) m_echec.donneDeduits();
            }
            // Stayed on the question: the value stands as typed, and the
            // click on OK or the tab is not made.
            const bool reste = pris && versClic && m_actes.reponse == Reponse::rester;
            if (reste && !dechargee()) {
                m_activite.clicAnnule = true;
                QTimer::singleShot(0, this, [this] { m_activite.clicAnnule = false; });
            } else if (!pris && !dechargee()) {
                m_saisies.remet(saisieAvant);
                if (sansValeurAvant) m_echec.reprend(box);
                m_activite.clicAnnule = versClic;
                // Only the click under way is dropped.
                if (m_activite.clicAnnule) QTimer::singleShot(0, this, [this] { m_activite.clicAnnule = false; });
            } else if (pris && versClic && m_actes.exterieur() && m_actes.reponse != Reponse::aucune) {
                // The click goes on with the answer given.
                m_actes.porte(m_actes.reponse);
                QTimer::singleShot(0, this, [this] { m_actes.porte(Reponse::aucune); });
                // The question took the button's release: the click is made
                // again once it is answered, unless it reached its control.
                if (m_questions != questions) reprendClic(vers);
            }
            // The page's step follows a rule that raised nothing.
            if (pris && !dechargee()) reverifie(core.numeroErreur == erreurAvant ? ongletDe(box) : -1);
            if (!dechargee()) majNotes();
        }
    }
    return Feuille::eventFilter(o, e);
}
