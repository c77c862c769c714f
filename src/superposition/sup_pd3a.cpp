#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinPD3A() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitPD3A(ConstructionSup&) {}

void pageSupPD3A(int) {}
