// The value writers of the relay models: each model's record is its values,
// in their fixed order, written into the value store under idReglageCourant.
#pragma once
#include <QVariantList>
#include <cstdint>

// The record of the model; false when the code selects none.
bool valeursModele(int32_t typeProtection, QVariantList& valeurs);
// Raises run-time error 6 when a value of the model's record is infinite or
// not a number: such a setting cannot be stored.
void verifieValeursModele(int32_t typeProtection);
// Writes the record of typeProtection; false when the code selects none. A
// record holding a value that is not finite writes nothing and raises
// ErreurBase.
bool sauveValeursModele();

QVariantList valeursSA511();
QVariantList valeursEpac();
QVariantList valeursPD3A();
QVariantList valeursPDS();
QVariantList valeursPXLC();
QVariantList valeursPXLP();
QVariantList valeursPXLN();
QVariantList valeursRAZOA();
QVariantList valeursREL100();
QVariantList valeursREZ1();
QVariantList valeursRXAP();
QVariantList valeursS321();
