#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinRAZOA() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitRAZOA(ConstructionSup&) {}

void pageSupRAZOA(int) {}
