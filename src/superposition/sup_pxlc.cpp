#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinPXLC() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitPXLC(ConstructionSup&) {}

void pageSupPXLC(int) {}
