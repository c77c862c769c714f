// What a failed calculation left without a value on a settings window: the
// controls (boxes, option groups) the failed step did not reach, or that
// show no value, and the user has not given since. Controls are keys only,
// never read here: the window says which it shows and which hold a value.
// The failure itself (what OK must compute again, why) is the settings'
// (CalculReglages, relaycalc/reglages.h).
#pragma once
#include "core/portee.h"
#include "core/variables.h"

#include <functional>
#include <set>
#include <vector>

class QObject;

class ManquesEchec {
public:
    using Cle = QObject*;
    // Whether a control holds a value, or shows on its page.
    using Test = std::function<bool(Cle)>;
    // Looked up by a constant control too.
    using Ensemble = std::set<Cle, std::less<>>;

    // While one lives, the controls written are reached by the step under
    // way (ecrit).
    class Releve : Pendant<bool> {
    public:
        explicit Releve(ManquesEchec& m);
    };
    // While one lives, a rule runs on a value the user gave: what it writes
    // follows from that value; the option groups it chose are given with it
    // (donneDeduits).
    class Deduction : Pendant<bool> {
    public:
        explicit Deduction(ManquesEchec& m);
    };

    // A control written (a box, an option group).
    void ecrit(Cle controle);
    // The opening's proposal failed: of the controls the setting as it
    // stands shows, the ones the step did not reach, or with no value, are
    // missing.
    void entreeEchouee(const std::vector<Cle>& montres, const Test& aValeur);
    // A fresh showing: nothing missing.
    void efface() { m_manquants.clear(); }

    bool manque(const QObject* controle) const { return m_manquants.count(controle) != 0; }
    // Outside the proposal mode, which computes it again, a control missing.
    bool sansValeur(const QObject* controle) const { return !core.modeReglerTout && manque(controle); }
    bool complet() const { return m_manquants.empty(); }
    // The user gave it a value; emptied it again.
    void donne(Cle controle) { m_manquants.erase(controle); }
    void reprend(Cle controle) { m_manquants.insert(controle); }
    // The controls the last deduction wrote that `donne` takes are given.
    void donneDeduits(const Test& donne);
    // A rule under way on a typed value chose it.
    bool deduit(Cle controle) const { return m_deduction && m_deduits.count(controle) != 0; }
    // A proposal computed those that hold a value.
    void calcules(const Test& aValeur);

    // The values missing as the window opened, which leaving by "Drop"
    // gives back.
    void retientOuverture() { m_manquantsOuverture = m_manquants; }
    void remetOuverture() { m_manquants = m_manquantsOuverture; }
    bool manquaitOuverture(const QObject* controle) const { return m_manquantsOuverture.count(controle) != 0; }

    // Forgets those the setting no longer shows (a row a choice hid): they
    // are none of its values.
    void oublieCaches(const Test& montre) { std::erase_if(m_manquants, [&](Cle c) { return !montre(c); }); }
    // Those missing in the window's order (`rang`).
    std::vector<Cle> dansLOrdre(const std::function<int(Cle)>& rang) const;
    const Ensemble& manquants() const { return m_manquants; }

private:
    Ensemble m_manquants;
    Ensemble m_manquantsOuverture;
    Ensemble m_atteints;
    Ensemble m_deduits;
    bool m_releve = false;
    bool m_deduction = false;
};
