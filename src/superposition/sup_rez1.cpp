#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinREZ1() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitREZ1(ConstructionSup&) {}

void pageSupREZ1(int) {}
