#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinSA511() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitSA511(ConstructionSup&) {}

void pageSupSA511(int) {}
