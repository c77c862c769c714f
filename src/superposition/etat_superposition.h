// Superposition: the two settings held at once and their relay-settings store.
#pragma once
#include "persistence/selection.h"

struct EtatSuperposition {
    IdentiteReglage identite1;
    IdentiteReglage identite2;
};

extern EtatSuperposition superpo;
