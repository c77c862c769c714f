// The print job of the main window.
#pragma once
#include <QString>

void imprimeDemarre();
// File name proposed for a PDF report of the current setting.
QString nomFichierPropose();
