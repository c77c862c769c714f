#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinPXLP() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitPXLP(ConstructionSup&) {}

void pageSupPXLP(int) {}
