#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinEpac() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitEpac(ConstructionSup&) {}

void pageSupEpac(int) {}
