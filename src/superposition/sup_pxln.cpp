#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinPXLN() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitPXLN(ConstructionSup&) {}

void pageSupPXLN(int) {}
