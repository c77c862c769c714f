// The value writers of the relay models: each writes its model's values, in
// its fixed order, into the value store under idReglageCourant.
#pragma once

// Runs the writer of typeProtection; false when the code selects none.
bool sauveValeursModele();

void sauveSA511();
void sauveEpac();
void sauvePD3A();
void sauvePDS();
void sauvePXLC();
void sauvePXLP();
void sauvePXLN();
void sauveREL100();
void sauveREZ1();
void sauveRXAP();
