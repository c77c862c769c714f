/*
 * Tracks which values a failed calculation left missing, and keeps the window from showing them.
 * Radio buttons are gathered into groups, each known by its first option, so that a group and a
 * box can both be handled as one QObject key. suitOptions must run before the group methods, which
 * find no group until it has. From then on toggles report groups as written or given,
 * entreeEchouee filters its candidates through montre, and videSansValeur, premierManquant and
 * texteSansValeur work on what is still missing.
 */
#include "relayforms/echec_calcul.h"
#include "relayforms/fenetre_reglage_controles.h"

#include "core/outils.h"
#include "core/saisie.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <map>

SuiviEchec::SuiviEchec(QWidget& fenetre, const std::vector<QWidget*>& pages, const std::vector<QString>& titres,
                       std::function<int(const QObject*)> ordre)
    : m_fenetre(fenetre), m_pages(pages), m_titres(titres), m_ordre(std::move(ordre)) {}

void SuiviEchec::suitOptions() {
    // A second pass would connect each option again, so groups already found end it here.
    if (!m_groupes.empty()) return;
    // Options act as one group where a button group holds them, otherwise
    // with the options of their parent.
    std::map<const QObject*, size_t> groupe;
    for (QRadioButton* o : m_fenetre.findChildren<QRadioButton*>()) {
        const QObject* cle = o->group() ? static_cast<const QObject*>(o->group()) : o->parent();
        const auto g = groupe.find(cle);
        if (g == groupe.end()) {
            groupe[cle] = m_groupes.size();
            m_groupes.push_back({o});
        } else {
            m_groupes[g->second].push_back(o);
        }
        QObject::connect(o, &QRadioButton::toggled, &m_fenetre, [this, o](bool choisie) {
            // Switching options toggles one off and one on; only the one turned on counts, so the
            // group is written once.
            if (!choisie) return;
            ecrit(groupeDe(o));
            // A choice made by a rule is only written; it is also given when the user's gesture is
            // on an option of the same group.
            if (m_geste && groupeDe(m_geste) == groupeDe(o)) donne(groupeDe(o));
        });
    }
}

QObject* SuiviEchec::groupeDe(const QObject* option) const {
    for (const auto& g : m_groupes)
        if (std::find(g.begin(), g.end(), option) != g.end()) return g.front();
    return nullptr;
}

const std::vector<QRadioButton*>* SuiviEchec::options(const QObject* groupe) const {
    for (const auto& g : m_groupes)
        if (g.front() == groupe) return &g;
    return nullptr;
}

int SuiviEchec::ongletDe(const QObject* controle) const {
    const auto* w = qobject_cast<const QWidget*>(controle);
    // A page is not its own ancestor, so the page widget itself gives -1, as does an object that
    // is no widget.
    for (size_t i = 0; w && i < m_pages.size(); ++i)
        if (m_pages[i]->isAncestorOf(w)) return int(i);
    return -1;
}

void SuiviEchec::releveOptions() {
    for (const auto& g : m_groupes)
        if (aValeur(g.front())) ecrit(g.front());
}

void SuiviEchec::entreeEchouee(const std::vector<QObject*>& boites) {
    // Only a value of the setting as it stands: on its page, neither hidden
    // nor greyed there.
    std::vector<QObject*> controles;
    for (QObject* b : boites)
        if (montre(b)) controles.push_back(b);
    for (const auto& g : m_groupes)
        if (montre(g.front())) controles.push_back(g.front());
    ManquesEchec::entreeEchouee(controles, [this](QObject* c) { return aValeur(c); });
}

void SuiviEchec::donneDeduits() {
    ManquesEchec::donneDeduits([this](QObject* c) { return !qobject_cast<QLineEdit*>(c) && aValeur(c); });
}

void SuiviEchec::calcules() {
    ManquesEchec::calcules([this](QObject* c) { return aValeur(c); });
}

bool SuiviEchec::montre(QObject* controle) const {
    const auto vu = [this](QWidget* c) {
        const int onglet = ongletDe(c);
        const QWidget* page = onglet >= 0 ? m_pages[size_t(onglet)] : &m_fenetre;
        // Measured up to the page, not the screen: a box on a tab behind the front one still
        // counts as shown, unless it or a frame between is hidden or greyed.
        return c->isVisibleTo(page) && c->isEnabledTo(page);
    };
    if (auto* box = qobject_cast<QLineEdit*>(controle)) return !box->isReadOnly() && vu(box);
    if (const auto* g = options(controle)) return std::any_of(g->begin(), g->end(), vu);
    return false;
}

bool SuiviEchec::aValeur(QObject* controle) const {
    if (auto* box = qobject_cast<QLineEdit*>(controle)) {
        double v = 0;
        if (box->text().trimmed().isEmpty() || !nombreSaisi(box, v)) return false;
        double bas = 0, haut = 0;
        // Both bounds are included, and a box without a range takes whatever number it holds: with
        // 1 to 10, 10 is a value and 10.5 is not.
        return !plageDe(box, bas, haut) || (v >= bas && v <= haut);
    }
    if (const auto* g = options(controle))
        return std::any_of(g->begin(), g->end(), [](QRadioButton* o) { return o->isChecked(); });
    return false;
}

void SuiviEchec::videSansValeur(const QObject* enEdition) {
    for (QObject* o : manquants()) {
        if (auto* box = qobject_cast<QLineEdit*>(o)) {
            // Emptying the box being typed in would take the entry from under the user, so it is
            // left alone while it has the focus.
            if (box->text().isEmpty() || (box == enEdition && box->hasFocus())) continue;
            const QSignalBlocker bloque(box);
            box->setText(QString());
        } else if ((!m_geste || groupeDe(m_geste) != o) && !deduit(o)) {
            if (const auto* g = options(o))
                for (QRadioButton* option : *g) {
                    const QSignalBlocker bloque(option);
                    ControlesReglage::aucuneOption({option});
                }
        }
    }
    // The map can be walked here because the one-argument overload only reads it; the guarded
    // pointer is null once its label is deleted.
    for (auto& [cle, l] : m_libelles)
        if (l.libelle) libelleSansValeur(l.libelle);
}

bool SuiviEchec::libelleSansValeur(QLabel* l, std::initializer_list<const QLineEdit*> sources) {
    m_libelles[l] = Libelle{l, std::vector<const QLineEdit*>(sources)};
    return libelleSansValeur(l);
}

bool SuiviEchec::libelleSansValeur(QLabel* l) const {
    const auto i = m_libelles.find(l);
    if (i == m_libelles.end()) return false;
    const auto& s = i->second.sources;
    // With no sources none_of is true, so such a label is never cleared.
    if (std::none_of(s.begin(), s.end(), [this](const QLineEdit* b) { return sansValeur(b); })) return false;
    l->clear();
    return true;
}

// The forgetting comes first, or a hidden row could be returned as the missing one;
// texteSansValeur does no such forgetting itself.
QObject* SuiviEchec::premierManquant() {
    // A value on no page of the setting as it stands (a row another type
    // hides) is none of its values.
    oublieCaches([this](QObject* c) { return montre(c); });
    const std::vector<QObject*> manquants = dansLOrdre(m_ordre);
    return manquants.empty() ? nullptr : manquants.front();
}

// A frame titled Mode around one group of A and B gives "Mode: none chosen"; shared with another
// group it gives "Mode (A or B): none chosen"; without a titled frame the name is "A or B: none
// chosen".
QString SuiviEchec::nomGroupe(const std::vector<QRadioButton*>& g) const {
    // A group is named by the frame around it, else by its options; by both
    // where the frame holds another group.
    const auto cadreDe = [](QWidget* option) -> QGroupBox* {
        for (QWidget* w = option->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
            if (auto* cadre = qobject_cast<QGroupBox*>(w); cadre && !cadre->title().isEmpty()) return cadre;
        return nullptr;
    };
    QGroupBox* cadre = cadreDe(g.front());
    QStringList options;
    for (QRadioButton* b : g) options << QString(b->text()).remove(QLatin1Char('&'));
    const QString choix = options.join(QStringLiteral(" or "));
    const bool partage = cadre && std::any_of(m_groupes.begin(), m_groupes.end(), [&](const auto& autre) {
        return autre.front() != g.front() && cadreDe(autre.front()) == cadre;
    });
    QString nom = cadre ? QString(cadre->title()).remove(QLatin1Char('&')) : QString();
    if (nom.isEmpty()) nom = choix;
    else if (partage) nom += QStringLiteral(" (") + choix + QLatin1Char(')');
    return nom + QStringLiteral(": none chosen");
}

QString SuiviEchec::texteSansValeur() const {
    QStringList lignes;
    for (QObject* o : dansLOrdre(m_ordre)) {
        QString nom;
        if (qobject_cast<QLineEdit*>(o)) {
            nom = nomDeBoite(o);
        } else if (const auto* g = options(o)) {
            nom = nomGroupe(*g);
        }
        // A control on no page gives -1 and gets no page name, which also keeps -1 from being used
        // as an index into m_titres.
        if (const int onglet = ongletDe(o); onglet >= 0)
            nom = QString(m_titres[size_t(onglet)]).remove(QLatin1Char('&')) + QStringLiteral(": ") + nom;
        lignes << QStringLiteral("- ") + nom;
    }
    return QStringLiteral("The calculation failed before these values were computed, and none was typed since:\r\n") +
           lignes.join(QStringLiteral("\r\n"));
}
