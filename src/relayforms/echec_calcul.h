// What a settings window's failed calculation left without a value, on its
// controls: the option groups, whether a control shows a value, what a
// missing one shows, and how the missing values are named. Which are missing
// is ManquesEchec's (relaycalc/manques_echec.h). The window tells the tracker
// what the step under way writes and what the user gives; it answers what is
// missing, and clears what shows a value it does not have.
#pragma once
#include "relaycalc/manques_echec.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

class QLabel;
class QLineEdit;
class QObject;
class QRadioButton;
class QWidget;

class SuiviEchec : public ManquesEchec {
public:
    // The window's pages and their titles (a control on none is the
    // window's own), and a box's place in the window's order.
    SuiviEchec(QWidget& fenetre, const std::vector<QWidget*>& pages, const std::vector<QString>& titres,
               std::function<int(const QObject*)> ordre);

    // The option groups of the window, followed once its pages are laid out.
    void suitOptions();
    // At the step's end, the groups then chosen are written (the step may
    // read a choice it does not write).
    void releveOptions();
    // The option the user's gesture is on (nullptr once it is over): its
    // group is given.
    void geste(QObject* option) { m_geste = option; }

    // The opening's proposal failed: of the boxes (and groups) the setting
    // as it stands shows, the ones the step did not reach, or that show no
    // value, are missing.
    void entreeEchouee(const std::vector<QObject*>& boites);
    // The option groups the last deduction chose are given.
    void donneDeduits();
    // A proposal computed those that show a value.
    void calcules();
    // Whether a box shows a value (a number its range takes), a group a
    // choice; whether the setting as it stands shows it on its page.
    bool aValeur(QObject* controle) const;
    bool montre(QObject* controle) const;

    // Values missing show empty, whatever a rule wrote there since (not the
    // box being typed in); groups show no choice (not one the user's gesture
    // or a typed value's rule is choosing); labels worked out from them
    // nothing.
    void videSansValeur(const QObject* enEdition);
    // A label worked out from these boxes, kept with them: cleared, true,
    // while one has no value. Without boxes, those it was kept with.
    bool libelleSansValeur(QLabel* l, std::initializer_list<const QLineEdit*> sources);
    bool libelleSansValeur(QLabel* l) const;

    // The first missing value in the window's order (nullptr: none), after
    // forgetting those the setting no longer shows (a row a choice hid).
    QObject* premierManquant();
    // That the calculation failed before computing them, and those values,
    // one line each with its page: "- Pick up: Resistance (Rd)".
    QString texteSansValeur() const;

private:
    // The group of an option, named by its first option; its options.
    QObject* groupeDe(const QObject* option) const;
    const std::vector<QRadioButton*>* options(const QObject* groupe) const;
    int ongletDe(const QObject* controle) const;
    QString nomGroupe(const std::vector<QRadioButton*>& g) const;

    QWidget& m_fenetre;
    const std::vector<QWidget*>& m_pages;
    const std::vector<QString>& m_titres;
    std::function<int(const QObject*)> m_ordre;
    std::vector<std::vector<QRadioButton*>> m_groupes;
    struct Libelle {
        QPointer<QLabel> libelle;
        std::vector<const QLineEdit*> sources;
    };
    std::unordered_map<const QLabel*, Libelle> m_libelles;
    QObject* m_geste = nullptr;
};
