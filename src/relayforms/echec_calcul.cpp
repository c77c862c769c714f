#include "relayforms/echec_calcul.h"

#include <algorithm>

namespace {
// The values shown before a step computes them, in whichever window.
bool s_affichage = false;
}  // namespace

EchecCalcul::Releve::Releve(EchecCalcul& e) : Pendant(e.m_releve, true) { e.m_atteints.clear(); }

EchecCalcul::Affichage::Affichage() : Pendant(s_affichage, true) {}

EchecCalcul::Deduction::Deduction(EchecCalcul& e) : Pendant(e.m_deduction, true) { e.m_deduits.clear(); }

void EchecCalcul::ecrit(QObject* controle) {
    if (m_releve && !s_affichage) m_atteints.insert(controle);
    if (m_deduction && manque(controle)) m_deduits.insert(controle);
}

void EchecCalcul::entreeEchouee(const std::vector<QObject*>& controles, const std::function<bool(QObject*)>& aValeur) {
    m_manquants.clear();
    for (QObject* c : controles)
        if (!atteint(c) || !aValeur(c)) m_manquants.insert(c);
}

bool EchecCalcul::manque(const QObject* controle) const {
    return m_manquants.count(const_cast<QObject*>(controle)) != 0;
}

void EchecCalcul::calcules(const std::function<bool(QObject*)>& aValeur) {
    std::erase_if(m_manquants, aValeur);
}

void EchecCalcul::oublieCaches(const std::function<bool(QObject*)>& montre) {
    std::erase_if(m_manquants, [&](QObject* c) { return !montre(c); });
}

bool EchecCalcul::manquaitOuverture(const QObject* controle) const {
    return m_manquantsOuverture.count(const_cast<QObject*>(controle)) != 0;
}
