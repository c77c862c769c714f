/*
 * Records what was typed and clicked, and answers how the act under way may run. tape and clique
 * fill maps keyed by control, and remplacees compares the recorded texts with those on show, from
 * which gardeesRemplacees picks the kept ones and sorts them. Acte counts nested acts, so that an
 * answer stored in reponse lasts until the outermost one ends. conduite receives an answer only
 * through Contexte, as the two classes share no state.
 */
#include "relaycalc/saisies_reglage.h"

#include <algorithm>

ActesReglage::Acte::Acte(ActesReglage& a) : m_a(a) {
    // Only the outermost act takes the carried answer, and clears it so that it serves one act; a
    // nested act finds the level above 0 and leaves the answer under way alone.
    if (m_a.m_niveau++ == 0) {
        m_a.reponse = m_a.m_portee;
        m_a.m_portee = Reponse::aucune;
    }
}

ActesReglage::Acte::~Acte() {
    if (--m_a.m_niveau == 0) m_a.reponse = Reponse::aucune;
}

// The first test that matches decides, so their order is the rule: in proposal mode,
// Reponse::rester with nothing typed or switched gives telle, and after a failure it gives
// horsProposition.
SaisiesReglage::Conduite SaisiesReglage::conduite(const Contexte& c) const {
    if (c.apresEchec) return Conduite::horsProposition;
    if (!c.modeProposition) return Conduite::telle;
    // A function switched since the last box typed: the window computed as
    // it shows, so that OK confirms what the switch left.
    if (m_basculee) return Conduite::horsProposition;
    if (rien()) return Conduite::telle;
    // Opened in "Modify" (a click may have turned the proposal mode on
    // since): what was typed is kept, and nothing is asked.
    if (c.enModifier) return Conduite::horsProposition;
    // Kept earlier in the act: the rest of it is computed from them, so that
    // nothing is proposed again from them.
    if (c.reponse == Reponse::annuler) return Conduite::horsProposition;
    // Stayed: the rest of the act changes nothing.
    if (c.reponse == Reponse::rester) return Conduite::rien;
    return Conduite::proposition;
}

void SaisiesReglage::efface() {
    m_textes.clear();
    m_avant.clear();
    m_rang.clear();
    m_choix.clear();
    m_gardees.clear();
    m_deplacements.clear();
    m_basculee = false;
}

void SaisiesReglage::tape(Cle boite, const QString& texte, const QString& avant) {
    // The earlier text is noted on the first typing alone: 10 shown, then 12 and 15 typed, leaves
    // 10 here for abandonne.
    if (!m_textes.count(boite)) m_avant[boite] = avant;
    m_textes[boite] = texte;
    m_rang[boite] = ++m_frappes;
    m_basculee = false;
    m_gardees.erase(boite);
    m_deplacements.erase(boite);
}

void SaisiesReglage::clique(Cle bouton, bool coche, const std::vector<Cle>& groupe) {
    // The group goes first, so a button listed in its own group still ends with its state
    // recorded.
    for (Cle o : groupe) m_choix.erase(o);
    m_choix[bouton] = coche;
    m_rang[bouton] = ++m_frappes;
    m_gardees.erase(bouton);
}

SaisiesReglage::Retenue SaisiesReglage::retient(Cle boite) const {
    const auto t = m_textes.find(boite);
    return {boite, t == m_textes.end() ? std::nullopt : std::optional<QString>(t->second), gardee(boite)};
}

void SaisiesReglage::remet(const Retenue& r) {
    if (r.texte)
        m_textes[r.boite] = *r.texte;
    else
        m_textes.erase(r.boite);
    // tape drops the mark, so a refused entry needs it back; the rank and the earlier text stay as
    // the entry left them.
    if (r.gardee) m_gardees.insert(r.boite);
}

QString SaisiesReglage::texte(Cle boite) const {
    const auto t = m_textes.find(boite);
    return t == m_textes.end() ? QString() : t->second;
}

std::vector<SaisiesReglage::Cle> SaisiesReglage::tapees() const {
    std::vector<Cle> cles;
    for (const auto& [c, t] : m_textes) cles.push_back(c);
    return cles;
}

std::optional<bool> SaisiesReglage::choix(Cle bouton) const {
    const auto c = m_choix.find(bouton);
    return c == m_choix.end() ? std::nullopt : std::optional<bool>(c->second);
}

std::vector<SaisiesReglage::Cle> SaisiesReglage::choisis() const {
    std::vector<Cle> cles;
    for (const auto& [c, coche] : m_choix) cles.push_back(c);
    return cles;
}

std::vector<SaisiesReglage::Cle> SaisiesReglage::remplacees(const Vu& vu) const {
    std::vector<Cle> cles;
    for (const auto& [c, t] : m_textes)
        if (vu(c) != t) cles.push_back(c);
    return cles;
}

std::vector<SaisiesReglage::Cle> SaisiesReglage::gardeesRemplacees(const Vu& vu,
                                                                   const std::function<bool(Cle)>& coche) const {
    std::vector<Cle> cles = remplacees(vu);
    for (const auto& [c, etat] : m_choix)
        if (coche(c) != etat) cles.push_back(c);
    std::erase_if(cles, [this](Cle c) { return !gardee(c); });
    rangeCommeTapees(cles);
    return cles;
}

void SaisiesReglage::rangeCommeTapees(std::vector<Cle>& cles) const {
    const auto rang = [this](Cle c) {
        const auto r = m_rang.find(c);
        // Ranks start at 1, so 0 puts a control never typed before the others, and the stable sort
        // keeps such ones in their incoming order.
        return r == m_rang.end() ? 0u : r->second;
    };
    std::stable_sort(cles.begin(), cles.end(), [&](Cle a, Cle b) { return rang(a) < rang(b); });
}

std::vector<SaisiesReglage::Cle> SaisiesReglage::apresPage(int page, const std::function<int(Cle)>& pageDe) const {
    std::vector<Cle> cles;
    for (const auto& [c, t] : m_textes)
        if (pageDe(c) > page) cles.push_back(c);
    for (const auto& [c, coche] : m_choix)
        if (pageDe(c) > page) cles.push_back(c);
    return cles;
}

void SaisiesReglage::garde(const std::vector<Cle>& cles) { m_gardees.insert(cles.begin(), cles.end()); }

void SaisiesReglage::remplace(const std::vector<Cle>& cles) {
    for (Cle c : cles) m_textes.erase(c);
}

std::optional<QString> SaisiesReglage::abandonne(Cle c) {
    m_textes.erase(c);
    m_choix.erase(c);
    m_gardees.erase(c);
    // Without an earlier text, as for a key only clicked, the result is nullopt, which differs
    // from a box that showed nothing.
    const auto a = m_avant.find(c);
    if (a == m_avant.end()) return std::nullopt;
    const QString avant = a->second;
    m_avant.erase(a);
    return avant;
}

void SaisiesReglage::lache(Cle boite) {
    m_textes.erase(boite);
    m_gardees.erase(boite);
}

void SaisiesReglage::deplace(Cle boite, const QString& phrase, const QString& texte) {
    m_deplacements[boite] = {phrase, texte};
}

QStringList SaisiesReglage::phrasesDeplacements(const std::function<QString(Cle)>& texte) const {
    QStringList phrases;
    // A move is reported only while the box shows its text: moved to 12.5 and now showing 13, its
    // sentence is held back but stays stored.
    for (const auto& [c, d] : m_deplacements)
        if (texte(c) == d.second) phrases << d.first;
    return phrases;
}
