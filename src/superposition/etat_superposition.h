// Superposition: the two settings held at once, their slots of the settings
// store, and what the superposition window keeps from one opening to the
// next (its controls are made anew at each opening).
//
// Slot and relay k (1 or 2) index the arrays below; entry 0 is unused. Every
// slot-taking procedure reads 1 as relay 1 and any other value as relay 2.
#pragma once
#include "core/erreurs.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "superposition/copies.h"

#include <array>
#include <cstdint>

constexpr int tailleTablesSup = 55;

// Display switches of one relay, by kind: 1 line image, 2 power swing,
// 3 single-phase start, 4 three-phase start, 5 zone limits, 6 directional.
using InterrupteursSup = std::array<bool, 7>;

// What the window keeps of one relay: its characteristic as the last build
// left it (entries 1..55), placed by its position code, its extents, the
// element and arc counts of the builders that count, its display switches
// and the database row ids of its setting.
struct RelaisSup {
    std::array<Segment, tailleTablesSup + 1> elements{};
    std::array<Cercle, tailleTablesSup + 1> arcs{};
    std::array<bool, tailleTablesSup + 1> actifs{};  // in-use flags of the builders that set them
    double rMin = 0;
    double rMax = 0;
    double xMax = 0;
    double xMin = 0;
    int16_t nombreElements = 0;
    int16_t nombreArcs = 0;
    InterrupteursSup affiche{};

    IdsSelection ids;
};

struct EtatSuperposition {
    IdentiteReglage identite1;
    IdentiteReglage identite2;

    // Slot the shared procedures work on; model code and position code
    // (1 as built, 2 reflected then moved, 3 moved, 4 reflected) per relay.
    int16_t emplacementCourant = 0;
    std::array<int16_t, 3> modeleSup{};
    std::array<int16_t, 3> positionSup{};

    // The two slots of the store.
    std::array<CopiesEmplacement, 3> copies{};
    // Slots saved since the window last opened.
    std::array<bool, 3> sauveCetteOuverture{};

    // The window's own state.
    std::array<RelaisSup, 3> relais{};
    int16_t numeroErreurSup = 0;
    // Plot window last fitted: left, right, top, bottom (whole ohms).
    std::array<int16_t, 4> fenetreAjustee{};
};

extern EtatSuperposition superpo;

// Slot number of a slot argument: 1 for 1, 2 for any other value.
inline int emplacement(int k) { return k == 1 ? 1 : 2; }
inline CopiesEmplacement& copie(int k) { return superpo.copies[size_t(emplacement(k))]; }
inline RelaisSup& relaisSup(int k) { return superpo.relais[size_t(emplacement(k))]; }
inline IdentiteReglage& identiteSup(int k) { return emplacement(k) == 1 ? superpo.identite1 : superpo.identite2; }

// "Record the error and end" for the superposition: the number lands in
// numeroErreurSup, never in the calculations' numeroErreur.
template <class F>
bool piegeSup(F&& corps) {
    try {
        std::forward<F>(corps)();
        return true;
    } catch (const ErreurExecution& e) {
        superpo.numeroErreurSup = static_cast<int16_t>(e.numero);
        return false;
    }
}
