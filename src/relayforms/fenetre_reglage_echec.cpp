// A calculation that failed while a settings window is shown, followed on
// its controls (the controls missing: SuiviEchec, relayforms/echec_calcul.h).
#include "relayforms/fenetre_reglage_interne.h"

#include "core/erreurs.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "network/calcul.h"
#include "relaycalc/outils_reglage.h"

#include <QLineEdit>
#include <map>

using namespace fenetre_reglage;

// The entry step, the boxes and options it writes followed.
void FenetreReglage::entreeSuivie() {
    m_echec.suitOptions();
    // Shown for the user, what the step reaches is followed: a box written
    // again with the text it had gives its written mark back. An option
    // group keeps its choice, which the step may read: a group chosen when
    // the step ends holds a value.
    std::map<QObject*, QVariant> marques;
    if (m_activite.ouverte) {
        for (const auto& [o, b] : m_boites) {
            marques[o] = o->property(proprieteTexteEcrit);
            o->setProperty(proprieteTexteEcrit, QVariant());
        }
    }
    {
        const SuiviEchec::Releve releve(m_echec);
        etapeEntree();
        if (!dechargee()) m_echec.releveOptions();
    }
    if (!m_activite.ouverte || dechargee()) return;
    // What the step did not reach shows as it did.
    for (auto& [o, marque] : marques)
        if (!o->property(proprieteTexteEcrit).isValid()) o->setProperty(proprieteTexteEcrit, marque);
}

// The opening's calculation failed, told.
void FenetreReglage::noteEchecEntree() {
    // A proposal the failure stopped left values never computed; a setting
    // whose calculation failed before it showed keeps its own.
    reglages.calcul.entreeEchouee(texteEchecCalcul());
    if (!reglages.calcul.propositionEchouee()) {
        m_echec.efface();
        return;
    }
    // Boxes open to typing; a timer not set is no value missing: the
    // engineer types it.
    std::vector<QObject*> boites;
    for (const auto& [o, b] : m_boites)
        if (tientReglage(o) && !estTemporisation(o)) boites.push_back(o);
    m_echec.entreeEchouee(boites);
    // "Modify" from now on: the values the user types are his.
    m_activite.enModifier = true;
    core.modeReglerTout = false;
    m_echec.videSansValeur(m_enEdition);
}

// True, after telling it over the first of them brought to the front, when
// values are still missing.
bool FenetreReglage::valeursManquantes() {
    QObject* premiere = m_echec.premierManquant();
    if (!premiere) return false;
    const QString texte = m_echec.texteSansValeur() +
                          QStringLiteral("\r\nGive each one, or mend what the calculation failed on and set the "
                                         "relay again:\r\n") +
                          reglages.calcul.cause();
    // The first comes to the front on its page, and is selected.
    if (auto* box = qobject_cast<QLineEdit*>(premiere)) {
        refuseSur(box, texte);
        return true;
    }
    montreOngletDe(premiere);
    core.titreMessage = nomProduit + QStringLiteral(" : Attention");
    core.iconeMessage = 3;
    core.texteMessage = texte;
    afficheMessage();
    if (!dechargee()) static_cast<QWidget*>(premiere)->setFocus(Qt::OtherFocusReason);
    return true;
}

// OK after a failed proposal, every value given: each typed value through
// its box's rule again, the values no box holds by the proposal's rule, then
// the setting computed from them; false when a typed value is refused, told
// over its box.
bool FenetreReglage::calculeApresEchec() {
    const HorsProposition hors;
    // Each value typed goes through its box's rule again, in the order the
    // window lays them out, every other value now given.
    std::vector<QObject*> tapees = m_saisies.tapees();
    rangeCommeLaFenetre(tapees);
    for (QObject* o : tapees) {
        auto* box = static_cast<QLineEdit*>(o);
        const QString message = refusDe(box, [&] { remetSaisie(o); });
        if (dechargee()) return false;
        if (!message.isEmpty()) {
            refuseSur(box, message);
            return false;
        }
    }
    piegeErreur([&] {
        verifieDonneesLigne();
        if (m_desc.sansBoite) m_desc.sansBoite();
        etapeEntree();
    });
    return true;
}

void FenetreReglage::signaleEchec() {
    if (core.numeroErreur <= 0) return;
    const Pendant signale(core.signaleErreurs, true);
    afficheErreurCalcul();
}
