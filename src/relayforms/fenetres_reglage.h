// The settings window of each relay model, selected by its model code.
#pragma once
#include <QString>
#include <cstdint>

// Loads the settings window of the model (its load computes the setting).
void chargeFenetreReglage(int32_t typeProtection);
// Shows the settings window of the model modally for editing.
void montreFenetreReglage(int32_t typeProtection);

// True when the model has a settings window that computes and checks its
// setting.
bool reglageDisponible(int32_t typeProtection);
