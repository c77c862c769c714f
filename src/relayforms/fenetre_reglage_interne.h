// What the parts of the settings-window frame share among themselves and
// with no one else: the snapshot of a window and its settings, and small
// guards.
// Included by the frame's own files only.
#pragma once
#include "core/diagnostics.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

class QLineEdit;

namespace fenetre_reglage {

inline bool raisonUtilisateur(Qt::FocusReason r) {
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

// An option or check box and its state ("chosen", "ticked") as a message
// names them: its caption (its name where it has none), after the title of
// the group it stands in ("Parameter k5: 0.5 chosen"), so that a caption that
// is only a value says what it is the value of.
QString ligneOption(const QAbstractButton* o, const QString& etat);
// A choice the user made, as a question names it: chosen, ticked, cleared.
QString ligneChoix(const QAbstractButton* o, bool coche);
// A text of a box as a message names it: an empty timer box says what its
// grey hint says, "not set".
QString texteAffiche(const QLineEdit* boite, const QString& texte);

// While one lives, the gap notes of the windows are brought up to date once,
// when the last ends, instead of at each gap a calculation adds.
class NotesDifferees {
public:
    NotesDifferees();
    ~NotesDifferees();
    NotesDifferees(const NotesDifferees&) = delete;
    NotesDifferees& operator=(const NotesDifferees&) = delete;

private:
    // How many are alive, this one counted.
    std::optional<Pendant<int>> m_niveau;
    int m_exceptions;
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
