// Settings report printers: one per relay model, called by the main print job
// after the drawing page with the page counter at 1.
#pragma once
#include <cstdint>

void imprimeSA511();
void imprimeEpac();
void imprimePD3A();
void imprimePDS();
void imprimePXLC();
void imprimePXLP();
void imprimePXLN();
void imprimeRAZOA();
void imprimeREL100();
void imprimeREZ1();
void imprimeRXAP();
void imprimeS321();

// The report printer of the model; any other code prints nothing.
void imprimeRapport(int32_t typeProtection);
