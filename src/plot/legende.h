// The classes of the plot's legend, as the main window lists them and the
// printed drawing page repeats them: caption, colour and display switch of
// each, and the stroke that tells a class apart on a black print.
#pragma once
#include "core/options.h"

#include <array>
#include <cstdint>
#include <vector>

// A stroke as the drawing gives it: line style and pen width in pixels.
struct Trait {
    int16_t style = 0;
    int16_t epaisseur = 1;
};

// The strokes the main window draws the load classes with.
namespace traitsCharge {
inline constexpr Trait arcTransit{0, 1}, ligneTransfo{2, 1}, prolongementImage{3, 1}, imageLigne{0, 3},
    droites30{3, 1};
}

struct ClasseLegende {
    int32_t EtatOptions::*couleur;
    bool EtatOptions::*affiche;
    // The caption label's name and caption.
    const char* nomLibelle;
    const char* libelle;
    // Row top in twips within the frame.
    int haut;
    // Status-line hints: while the class is drawn, and while it is not.
    const char* indiceAffiche;
    const char* indiceMasque;
    // A class of the relay's characteristic (the others are the load elements).
    bool caracteristique;
    // The stroke of its elements on a black print: line style and pen width
    // in printer dots, each class's its own (style -1: a load class keeps
    // the strokes it is drawn with).
    Trait noir;
    // A load class's strokes (a characteristic's are read from the drawing).
    int16_t nbTraits = 0;
    std::array<Trait, 2> traits{};
};

// Rows 1..8 by menu index (entry 0 unused).
extern const std::array<ClasseLegende, 9> classesLegende;
// The menu indexes from the top of the legend down.
inline constexpr std::array<int, 8> ordreLegende{1, 2, 5, 3, 4, 6, 7, 8};

// The stroke an element of the drawing gets on paper: its line style
// (0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot) and its pen
// width in millimetres.
struct TraitPapier {
    int16_t style = 0;
    double largeur = 0;
    bool operator==(const TraitPapier&) const = default;
};
// The stroke on paper of an element of this style, width and colour, of the
// relay's characteristic or not: on a black print, that of its class (told by
// its colour, and for a load class by the stroke it is drawn with).
TraitPapier traitPapier(int16_t style, int16_t epaisseur, int32_t couleur, bool relais);
// The strokes a class gets on paper, each once: a load class's own; a
// characteristic class's, those of the relay's elements of its colour in
// the drawing, in the order they are printed (arcs, then segments).
std::vector<TraitPapier> traitsClasse(const ClasseLegende& classe);
