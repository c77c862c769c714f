#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinS321() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitS321(ConstructionSup&) {}

void pageSupS321(int) {}
