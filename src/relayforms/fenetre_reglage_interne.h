// What the parts of the settings-window frame share among themselves and
// with no one else: the snapshot of a window and its settings, the user act
// that carries one answer to the proposal questions, and small guards.
// Included by the frame's own files only.
#pragma once
#include "core/diagnostics.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/ouverture_reglage.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <QLabel>
#include <functional>
#include <unordered_map>
#include <vector>

// A timer box, its timer and the labels worked out from it.
struct FenetreReglage::Temporisation {
    QLineEdit* boite;
    QString cle;
    std::vector<QLabel*> derives;
};

namespace fenetre_reglage {

inline bool raisonUtilisateur(Qt::FocusReason r) {
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

// The error a proposal stopped on a plant-to-substation link records.
constexpr int16_t erreurCalcul = 20;

// Whether a tie holds as the settings stand (a rule that cannot be computed
// does not).
inline bool tenu(const std::function<bool()>& t) {
    try {
        return t();
    } catch (...) {
        return false;
    }
}

// An option or check box and its state ("chosen", "ticked") as a message
// names them: its caption (its name where it has none), after the title of
// the group it stands in ("Parameter k5: 0.5 chosen"), so that a caption that
// is only a value says what it is the value of.
QString ligneOption(const QAbstractButton* o, const QString& etat);

// The settings windows alive, whose gap notes follow the checks.
std::vector<FenetreReglage*>& fenetresVivantes();

// While one lives, the gap notes of the windows are brought up to date once,
// when the last ends, instead of at each gap a calculation adds.
class NotesDifferees {
public:
    NotesDifferees();
    ~NotesDifferees();
    NotesDifferees(const NotesDifferees&) = delete;
    NotesDifferees& operator=(const NotesDifferees&) = delete;

private:
    int m_exceptions;
};

// The proposal mode off while it lives, put back even on an error. Asked
// for the typed values, it also keeps settings a failed proposal left from
// being proposed afresh (`actif`).
class HorsProposition {
public:
    static bool actif() { return enCours(); }

private:
    static bool& enCours() {
        static bool b = false;
        return b;
    }
    Pendant<bool> m_mode{core.modeReglerTout, false};
    Pendant<bool> m_actif{enCours(), true};
};

}  // namespace fenetre_reglage

// The settings, the network and core state, and what each control of the
// window shows.
struct FenetreReglage::Instantane {
    EtatReglages reglages;
    EtatReseau reseau;
    EtatDiagnostics diag;
    EtatCore core;
    int16_t ongletCourant = 0;
    bool liaisonNonEtudiee = false;
    struct Controle {
        QPointer<QWidget> w;
        QString texte;
        bool coche = false;
        bool cache = false;
        bool inactif = false;
    };
    std::vector<Controle> controles;
};

// A user action (a box left, OK, a tab switch, a letter): the answer to the
// proposal question holds until the outermost one ends.
class FenetreReglage::Acte {
public:
    explicit Acte(FenetreReglage& f) : m_f(f) {
        if (m_f.m_actes++ == 0) {
            m_f.m_reponse = m_f.m_reponsePortee;
            m_f.m_reponsePortee = Reponse::aucune;
        }
    }
    ~Acte() {
        if (--m_f.m_actes == 0) m_f.m_reponse = Reponse::aucune;
    }
    Acte(const Acte&) = delete;
    Acte& operator=(const Acte&) = delete;

private:
    FenetreReglage& m_f;
};

// A failed calculation followed on the window's controls (the state itself:
// EchecCalcul). Where a proposal failed, every value the step did not reach
// (an entry box, an option group) shows empty, the window is "Modify" on the
// values the user types (no proposal, no return question), and OK names the
// values still missing; once each is given, OK computes the setting from
// them.
class FenetreReglage::SuiviEchec {
public:
    explicit SuiviEchec(FenetreReglage& f) : m_f(f) {}
    // The option the user's gesture is on, while it is under way.
    QObject* gesteOption = nullptr;
    // The entry step, the boxes and options it writes followed.
    void entreeSuivie();
    // Whether a box shows a value (a number its range takes), a group a
    // choice.
    bool aValeur(QObject* controle) const;
    // Whether the setting as it stands shows the control on its page.
    bool montre(QObject* controle) const;
    // The opening's calculation failed, told.
    void noteEchecEntree();
    // Values missing show empty, whatever a rule wrote there since (not the
    // box being typed in); groups show no choice (not one a typed value's
    // rule is choosing).
    void videSansValeur();
    // A label worked out from these boxes (ecritSiValeur), kept with them:
    // the failed step writes labels before the boxes it missed are known.
    void retientLibelle(QLabel* l, std::initializer_list<const QLineEdit*> sources);
    // The boxes a label was tied to; empty where none.
    std::vector<const QLineEdit*> sourcesDe(const QLabel* l) const;
    // True, after telling it over the first of them brought to the front,
    // when values are still missing.
    bool valeursManquantes();
    // That the calculation failed before computing them, and those values,
    // one line each with its page: "- Pick up: Resistance (Rd)".
    QString texteSansValeur() const;
    // OK after a failed proposal, every value given: each typed value
    // through its box's rule again, the values no box holds by the
    // proposal's rule, then the setting computed from them; false when a
    // typed value is refused, told over its box.
    bool calculeApresEchec();

private:
    // The writes of boxes and options are followed (EchecCalcul::ecrit).
    void suitEcritures();
    // The group of an option, named by its first option.
    QObject* groupeDe(const QObject* option) const;

    FenetreReglage& m_f;
    // The option groups of the window, each under its first option.
    std::vector<std::vector<QRadioButton*>> m_groupes;
    struct Libelle {
        QPointer<QLabel> libelle;
        std::vector<const QLineEdit*> sources;
    };
    std::unordered_map<const QLabel*, Libelle> m_libelles;
};
