// Start-up and the window loop.
#pragma once
#include <cstdint>

void Main();

// Brings the settings window of typeProtection into play: loads it when
// chargeSeule is true, shows it for editing otherwise.
void chargeProtection(const bool& chargeSeule);
// Full refresh: available load views, load case, load area, full redraw.
void rafraichitTrace();
// Enables the main window's load-view options for the model and link kind.
void activeVues(int16_t typeProtection);
