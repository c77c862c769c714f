// A calculation that failed while a settings window is shown, followed on
// its controls (FenetreReglage::SuiviEchec).
#include "relayforms/fenetre_reglage_interne.h"

#include "core/erreurs.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "network/calcul.h"
#include "relaycalc/outils_reglage.h"

#include <QButtonGroup>
#include <QDynamicPropertyChangeEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <map>

using namespace fenetre_reglage;

namespace {
// Chooses a set of options as `coches` says, no handler running.
void choisitSansSignal(const std::vector<QRadioButton*>& options, const std::vector<bool>& coches) {
    QButtonGroup* g = options.front()->group();
    if (g) g->setExclusive(false);
    for (size_t i = 0; i < options.size(); ++i) {
        QRadioButton* o = options[i];
        const QSignalBlocker bloque(o);
        const bool exclusive = o->autoExclusive();
        o->setAutoExclusive(false);
        o->setChecked(coches[i]);
        o->setAutoExclusive(exclusive);
    }
    if (g) g->setExclusive(true);
}
}  // namespace

void FenetreReglage::SuiviEchec::suitEcritures() {
    if (!m_groupes.empty()) return;
    // Options act as one group where a button group holds them, otherwise
    // with the options of their parent.
    std::map<const QObject*, size_t> groupe;
    for (QRadioButton* o : m_f.findChildren<QRadioButton*>()) {
        const QObject* cle = o->group() ? static_cast<const QObject*>(o->group()) : o->parent();
        const auto g = groupe.find(cle);
        if (g == groupe.end()) {
            groupe[cle] = m_groupes.size();
            m_groupes.push_back({o});
        } else {
            m_groupes[g->second].push_back(o);
        }
        QObject::connect(o, &QRadioButton::toggled, &m_f, [this, o](bool choisie) {
            if (!choisie) return;
            m_f.m_echec.ecrit(groupeDe(o));
            if (gesteOption && groupeDe(gesteOption) == groupeDe(o)) m_f.m_echec.donne(groupeDe(o));
        });
    }
}

QObject* FenetreReglage::SuiviEchec::groupeDe(const QObject* option) const {
    for (const auto& g : m_groupes)
        if (std::find(g.begin(), g.end(), option) != g.end()) return g.front();
    return nullptr;
}

void FenetreReglage::SuiviEchec::entreeSuivie() {
    suitEcritures();
    // Shown for the user, what the step reaches is followed: a box written
    // again with the text it had gives its written mark back. An option
    // group keeps its choice, which the step may read: a group chosen when
    // the step ends holds a value.
    std::map<QObject*, QVariant> marques;
    if (m_f.m_ouverte) {
        for (const auto& [o, b] : m_f.m_boites) {
            marques[o] = o->property(proprieteTexteEcrit);
            o->setProperty(proprieteTexteEcrit, QVariant());
        }
    }
    {
        const EchecCalcul::Releve releve(m_f.m_echec);
        m_f.etapeEntree();
        if (!m_f.dechargee())
            for (const auto& g : m_groupes)
                if (aValeur(g.front())) m_f.m_echec.ecrit(g.front());
    }
    if (!m_f.m_ouverte || m_f.dechargee()) return;
    // What the step did not reach shows as it did.
    for (auto& [o, marque] : marques)
        if (!o->property(proprieteTexteEcrit).isValid()) o->setProperty(proprieteTexteEcrit, marque);
}

bool FenetreReglage::SuiviEchec::montre(QObject* controle) const {
    auto* w = static_cast<QWidget*>(controle);
    const auto vu = [this](QWidget* c) {
        const int onglet = m_f.ongletDe(c);
        const QWidget* page = onglet >= 0 ? m_f.Options[size_t(onglet)] : static_cast<const QWidget*>(&m_f);
        return c->isVisibleTo(page) && c->isEnabledTo(page);
    };
    if (auto* box = qobject_cast<QLineEdit*>(w)) return !box->isReadOnly() && vu(box);
    for (const auto& g : m_groupes)
        if (g.front() == controle) return std::any_of(g.begin(), g.end(), vu);
    return false;
}

bool FenetreReglage::SuiviEchec::aValeur(QObject* controle) const {
    if (auto* box = qobject_cast<QLineEdit*>(controle)) {
        double v = 0;
        if (box->text().trimmed().isEmpty() || !nombreSaisi(box, v)) return false;
        double bas = 0, haut = 0;
        return !plageDe(box, bas, haut) || (v >= bas && v <= haut);
    }
    for (const auto& g : m_groupes)
        if (g.front() == controle) return std::any_of(g.begin(), g.end(), [](QRadioButton* o) { return o->isChecked(); });
    return false;
}

void FenetreReglage::SuiviEchec::noteEchecEntree() {
    // Only a value of the setting as it stands: on its page, neither hidden
    // nor greyed there, and open to typing. A timer not set is no value
    // missing: the engineer types it.
    std::vector<QObject*> controles;
    for (const auto& [o, b] : m_f.m_boites)
        if (montre(o) && tientReglage(o) && !m_f.estTemporisation(o)) controles.push_back(o);
    for (const auto& g : m_groupes)
        if (montre(g.front())) controles.push_back(g.front());
    // A proposal the failure stopped left values never computed; a setting
    // whose calculation failed before it showed keeps its own.
    reglages.calcul.entreeEchouee(texteEchecCalcul());
    if (reglages.calcul.propositionEchouee())
        m_f.m_echec.entreeEchouee(controles, [this](QObject* c) { return aValeur(c); });
    else
        m_f.m_echec.efface();
    if (!m_f.apresEchec()) return;
    // "Modify" from now on: the values the user types are his.
    m_f.m_enModifier = true;
    core.modeReglerTout = false;
    videSansValeur();
}

void FenetreReglage::SuiviEchec::videSansValeur() {
    for (QObject* o : m_f.m_echec.manquants()) {
        if (auto* box = qobject_cast<QLineEdit*>(o)) {
            if (box->text().isEmpty() || (box == m_f.m_enEdition && box->hasFocus())) continue;
            const QSignalBlocker bloque(box);
            box->setText(QString());
        } else if ((!gesteOption || groupeDe(gesteOption) != o) && !m_f.m_echec.deduit(o)) {
            for (const auto& g : m_groupes)
                if (g.front() == o) choisitSansSignal(g, std::vector<bool>(g.size(), false));
        }
    }
    for (const auto& [cle, l] : m_libelles)
        if (l.libelle && std::any_of(l.sources.begin(), l.sources.end(), [this](const QLineEdit* b) { return m_f.sansValeur(b); }))
            l.libelle->clear();
}

void FenetreReglage::SuiviEchec::retientLibelle(QLabel* l, std::initializer_list<const QLineEdit*> sources) {
    m_libelles[l] = Libelle{l, std::vector<const QLineEdit*>(sources)};
}

std::vector<const QLineEdit*> FenetreReglage::SuiviEchec::sourcesDe(const QLabel* l) const {
    const auto i = m_libelles.find(l);
    return i == m_libelles.end() ? std::vector<const QLineEdit*>{} : i->second.sources;
}

QString FenetreReglage::SuiviEchec::texteSansValeur() const {
    std::vector<QObject*> manquants(m_f.m_echec.manquants().begin(), m_f.m_echec.manquants().end());
    const auto ordre = [this](QObject* o) {
        const auto b = m_f.m_boites.find(o);
        return b == m_f.m_boites.end() ? int(m_f.m_boites.size()) : b->second.ordre;
    };
    std::stable_sort(manquants.begin(), manquants.end(), [&](QObject* a, QObject* b) { return ordre(a) < ordre(b); });
    QStringList lignes;
    for (QObject* o : manquants) {
        QString nom;
        if (auto* box = qobject_cast<QLineEdit*>(o)) {
            nom = nomSaisie(box);
            if (nom.isEmpty()) nom = box->objectName();
        } else {
            // A group is named by the frame around it, else by its options;
            // by both where the frame holds another group.
            const auto cadreDe = [](QWidget* option) -> QGroupBox* {
                for (QWidget* w = option->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
                    if (auto* cadre = qobject_cast<QGroupBox*>(w); cadre && !cadre->title().isEmpty()) return cadre;
                return nullptr;
            };
            for (const auto& g : m_groupes) {
                if (g.front() != o) continue;
                QGroupBox* cadre = cadreDe(g.front());
                QStringList options;
                for (QRadioButton* b : g) options << QString(b->text()).remove(QLatin1Char('&'));
                const QString choix = options.join(QStringLiteral(" or "));
                const bool partage = cadre && std::any_of(m_groupes.begin(), m_groupes.end(), [&](const auto& autre) {
                    return autre.front() != o && cadreDe(autre.front()) == cadre;
                });
                if (cadre) nom = QString(cadre->title()).remove(QLatin1Char('&'));
                if (nom.isEmpty()) nom = choix;
                else if (partage) nom += QStringLiteral(" (") + choix + QLatin1Char(')');
                nom += QStringLiteral(": none chosen");
            }
        }
        const int onglet = m_f.ongletDe(o);
        if (onglet >= 0) nom = QString(m_f.m_desc.titres[size_t(onglet)]).remove(QLatin1Char('&')) + QStringLiteral(": ") + nom;
        lignes << QStringLiteral("- ") + nom;
    }
    return QStringLiteral("The calculation failed before these values were computed, and none was typed since:\r\n") +
           lignes.join(QStringLiteral("\r\n"));
}

bool FenetreReglage::SuiviEchec::valeursManquantes() {
    // A value on no page of the setting as it stands (a row another type
    // hides) is none of its values.
    m_f.m_echec.oublieCaches([this](QObject* c) { return montre(c); });
    if (m_f.m_echec.complet()) return false;
    QObject* premiere = nullptr;
    int rang = 0;
    for (QObject* o : m_f.m_echec.manquants()) {
        const auto b = m_f.m_boites.find(o);
        const int r = b == m_f.m_boites.end() ? int(m_f.m_boites.size()) : b->second.ordre;
        if (!premiere || r < rang) {
            premiere = o;
            rang = r;
        }
    }
    const QString texte = texteSansValeur() +
                          QStringLiteral("\r\nGive each one, or mend what the calculation failed on and set the "
                                         "relay again:\r\n") +
                          reglages.calcul.cause();
    // The first comes to the front on its page, and is selected.
    if (auto* box = qobject_cast<QLineEdit*>(premiere)) {
        m_f.refuseSur(box, texte);
    } else {
        if (const int i = m_f.ongletDe(premiere); i >= 0 && i != m_f.ongletCourant) {
            m_f.montrePage(i);
            m_f.cachePage(m_f.ongletCourant);
            m_f.ongletCourant = int16_t(i);
        }
        m_f.majNotes();
        core.titreMessage = nomProduit + QStringLiteral(" : Attention");
        core.iconeMessage = 3;
        core.texteMessage = texte;
        afficheMessage();
        if (!m_f.dechargee()) static_cast<QWidget*>(premiere)->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool FenetreReglage::SuiviEchec::calculeApresEchec() {
    const HorsProposition hors;
    // Each value typed goes through its box's rule again, in the order the
    // window lays them out, every other value now given.
    std::vector<QObject*> tapees;
    for (const auto& [o, t] : m_f.m_saisies) tapees.push_back(o);
    m_f.rangeCommeLaFenetre(tapees);
    for (QObject* o : tapees) {
        auto* box = static_cast<QLineEdit*>(o);
        const QString message = refusDe(box, [&] { m_f.remetSaisie(o); });
        if (m_f.dechargee()) return false;
        if (!message.isEmpty()) {
            m_f.refuseSur(box, message);
            return false;
        }
    }
    piegeErreur([&] {
        verifieDonneesLigne();
        if (m_f.m_desc.sansBoite) m_f.m_desc.sansBoite();
        m_f.etapeEntree();
    });
    return true;
}

void FenetreReglage::signaleEchec() {
    if (core.numeroErreur <= 0) return;
    const bool signale = core.signaleErreurs;
    core.signaleErreurs = true;
    afficheErreurCalcul();
    core.signaleErreurs = signale;
}
