// The controls a settings window's failed calculation left without a value:
// those the failed step did not reach (entry boxes, option groups) that the
// user has not given since. The failure itself (what OK must compute again,
// why) is the settings' (CalculReglages, relaycalc/reglages.h). The window
// tells it what the step under way writes and what the user gives; it
// answers what is still missing.
#pragma once
#include "core/portee.h"

#include <functional>
#include <set>
#include <vector>

class QObject;

class EchecCalcul {
public:
    // While one lives, the controls the window writes are reached by the
    // step under way (ecrit).
    class Releve : Pendant<bool> {
    public:
        explicit Releve(EchecCalcul& e);
    };
    // While one lives, what a window writes shows the settings its step
    // starts from, before it computes them: it reaches nothing. A model's
    // entry step wraps in one the values it shows before proposing them.
    class Affichage : Pendant<bool> {
    public:
        Affichage();
    };
    // While one lives, the window runs a rule on a value the user gave:
    // what it writes follows from that value (deduits).
    class Deduction : Pendant<bool> {
    public:
        explicit Deduction(EchecCalcul& e);
    };
    // The missing controls the last deduction wrote; while it lives, they
    // keep what it wrote.
    const std::set<QObject*>& deduits() const { return m_deduits; }
    bool deduit(const QObject* controle) const {
        return m_deduction && m_deduits.count(const_cast<QObject*>(controle)) != 0;
    }
    // A control (a box, or the first option of a group) written.
    void ecrit(QObject* controle);
    bool atteint(QObject* controle) const { return m_atteints.count(controle) != 0; }

    // The opening's proposal failed: of `controles` (those the setting as
    // it stands shows), the ones the step did not reach, or that show no
    // value (`aValeur`), are missing.
    void entreeEchouee(const std::vector<QObject*>& controles, const std::function<bool(QObject*)>& aValeur);

    bool manque(const QObject* controle) const;
    bool complet() const { return m_manquants.empty(); }
    const std::set<QObject*>& manquants() const { return m_manquants; }
    // The user gave it a value; emptied it again.
    void donne(QObject* controle) { m_manquants.erase(controle); }
    void reprend(QObject* controle) { m_manquants.insert(controle); }
    // A proposal computed them.
    void calcules(const std::function<bool(QObject*)>& aValeur);
    // Each missing control the setting no longer shows (`montre` false) is
    // none of its values any more.
    void oublieCaches(const std::function<bool(QObject*)>& montre);

    // The values missing as the window opened, which leaving by "Drop"
    // gives back.
    void retientOuverture() { m_manquantsOuverture = m_manquants; }
    void remetOuverture() { m_manquants = m_manquantsOuverture; }
    bool manquaitOuverture(const QObject* controle) const;
    // A fresh showing: nothing missing.
    void efface() { m_manquants.clear(); }

private:
    std::set<QObject*> m_manquants;
    std::set<QObject*> m_manquantsOuverture;
    std::set<QObject*> m_atteints;
    std::set<QObject*> m_deduits;
    bool m_releve = false;
    bool m_deduction = false;
};
