// The settings windows of the twelve models in the tests: unloading them
// all, and a proposal computed by a model's window.
#pragma once
#include <QString>

// The object name of the model's settings window (1 to 12).
QString nomFenetreReglage(int modele);

// Unloads every model's settings window.
void dechargeFenetresReglage();

// The model's window proposes its setting on the live line (and network
// data), then every settings window is unloaded; false when the proposal
// stops on an error (the error is cleared).
bool proposeReglage(int modele);

// The plot's segments and circles, written out (ends, colour).
QString elementsTrace();
