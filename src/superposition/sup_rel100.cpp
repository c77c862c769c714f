#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinREL100() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitREL100(ConstructionSup&) {}

void pageSupREL100(int) {}
