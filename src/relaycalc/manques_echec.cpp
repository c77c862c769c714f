/*
 * Tracks which controls lack a value after a failed step: writes noted by ecrit while a Releve or
 * Deduction guard lives are later set against the controls shown, or taken off the missing ones.
 */
#include "relaycalc/manques_echec.h"

#include <algorithm>

ManquesEchec::Releve::Releve(ManquesEchec& m) : Pendant(m.m_releve, true) { m.m_atteints.clear(); }

ManquesEchec::Deduction::Deduction(ManquesEchec& m) : Pendant(m.m_deduction, true) { m.m_deduits.clear(); }

void ManquesEchec::ecrit(Cle controle) {
    if (m_releve) m_atteints.insert(controle);
    // Only a control still missing is noted, so donneDeduits cannot touch others.
    if (m_deduction && manque(controle)) m_deduits.insert(controle);
}

void ManquesEchec::entreeEchouee(const std::vector<Cle>& montres, const Test& aValeur) {
    m_manquants.clear();
    for (Cle c : montres)
        if (!m_atteints.count(c) || !aValeur(c)) m_manquants.insert(c);
}

void ManquesEchec::donneDeduits(const Test& donne) {
    // Walks a copy, so that a test which writes controls cannot disturb the loop.
    for (Cle c : Ensemble(m_deduits))
        if (donne(c)) m_manquants.erase(c);
}

void ManquesEchec::calcules(const Test& aValeur) { std::erase_if(m_manquants, aValeur); }

std::vector<ManquesEchec::Cle> ManquesEchec::dansLOrdre(const std::function<int(Cle)>& rang) const {
    std::vector<Cle> cles(m_manquants.begin(), m_manquants.end());
    std::stable_sort(cles.begin(), cles.end(), [&](Cle a, Cle b) { return rang(a) < rang(b); });
    return cles;
}
