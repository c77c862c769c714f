#include "superposition/modeles_sup.h"

const LignesMagasin& lignesMagasinRXAP() {
    static const LignesMagasin lignes;
    return lignes;
}

void construitRXAP(ConstructionSup&) {}

void pageSupRXAP(int) {}
