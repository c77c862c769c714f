// The print job of the superposition window: per copy the drawing page
// (when chosen) with the identification of both settings, then the sheet of
// both relays' settings.
#pragma once
#include <QString>

void imprimeSuperpose();
void preparePageSuperpose();
void imprimeEnteteSuperpose();
// File name proposed for a PDF report of the superposition.
QString nomFichierSuperposition();
