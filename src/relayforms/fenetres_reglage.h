// The settings window of each relay model, selected by its model code.
#pragma once
#include <cstdint>

// Loads the settings window of the model (its load computes the setting).
void chargeFenetreReglage(int32_t typeProtection);
// Shows the settings window of the model modally for editing.
void montreFenetreReglage(int32_t typeProtection);

// True when item 0 of the PSEL 3002 option chkpsel of the PXLC settings
// window is selected (kept in the settings: a window never loaded chooses it
// when it loads).
bool optionPselChoisie();
