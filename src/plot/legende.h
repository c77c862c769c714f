// The classes of the plot's legend, as the main window lists them and the
// printed drawing page repeats them: caption, colour and display switch of
// each, and the pen that tells a characteristic class apart on a black print.
#pragma once
#include "core/options.h"

#include <array>
#include <cstdint>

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
    // Pen width on a black print, in printer dots: the classes of a
    // characteristic drawn in one black are told apart by their widths.
    int16_t epaisseurNoir;
};

// Rows 1..8 by menu index (entry 0 unused).
extern const std::array<ClasseLegende, 9> classesLegende;
// The menu indexes from the top of the legend down.
inline constexpr std::array<int, 8> ordreLegende{1, 2, 5, 3, 4, 6, 7, 8};

// The least width in printer dots of an element of colour `couleur` on a
// black print of the main window's drawing: its class's, else 1.
int16_t epaisseurNoirPour(int32_t couleur);
