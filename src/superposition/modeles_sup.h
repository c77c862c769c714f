// The superposition members of each relay model, one file per model
// (superposition/sup_<model>.cpp): its store rows, its builder and its
// settings page. The frames select them by model code, in the order of the
// codes 1..12.
#pragma once
#include "superposition/magasin.h"

class ConstructionSup;

const LignesMagasin& lignesMagasinSA511();
void construitSA511(ConstructionSup& c);
void pageSupSA511(int k);

const LignesMagasin& lignesMagasinEpac();
void construitEpac(ConstructionSup& c);
void pageSupEpac(int k);

const LignesMagasin& lignesMagasinPD3A();
void construitPD3A(ConstructionSup& c);
void pageSupPD3A(int k);

const LignesMagasin& lignesMagasinPDS();
void construitPDS(ConstructionSup& c);
void pageSupPDS(int k);

const LignesMagasin& lignesMagasinPXLC();
void construitPXLC(ConstructionSup& c);
void pageSupPXLC(int k);

const LignesMagasin& lignesMagasinPXLP();
void construitPXLP(ConstructionSup& c);
void pageSupPXLP(int k);

const LignesMagasin& lignesMagasinPXLN();
void construitPXLN(ConstructionSup& c);
void pageSupPXLN(int k);

const LignesMagasin& lignesMagasinRAZOA();
void construitRAZOA(ConstructionSup& c);
void pageSupRAZOA(int k);

const LignesMagasin& lignesMagasinREL100();
void construitREL100(ConstructionSup& c);
void pageSupREL100(int k);

const LignesMagasin& lignesMagasinREZ1();
void construitREZ1(ConstructionSup& c);
void pageSupREZ1(int k);

const LignesMagasin& lignesMagasinRXAP();
void construitRXAP(ConstructionSup& c);
void pageSupRXAP(int k);

const LignesMagasin& lignesMagasinS321();
void construitS321(ConstructionSup& c);
void pageSupS321(int k);
