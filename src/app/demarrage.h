// Start-up, the window loop and the refresh chain of the main window.
#pragma once
#include <cstdint>

// Entry point: fills the relay-model registry, then alternates between the
// start window and the main or superposition window until the user leaves.
void Main();

// Start-up of the main window and of the superposition window.
void initDemarre();
void initSuperpose();
void initPoliceImpression();

// Answer of the main window's unload to "cancel the unload?": always false.
bool autoriseFermeture();

// Brings the settings window of typeProtection into play: loads it (its load
// computes the setting) when chargeSeule is true, shows it for editing
// otherwise; then reports the calculation error it left, or marks the relay
// computed and refreshes the drawing.
void chargeProtection(const bool& chargeSeule);

// Full refresh: available load views, load case and its current, load area,
// full redraw.
void rafraichitTrace();

// Enables the main window's load-view options for the model and link kind;
// an option it greys is no longer selected: the first one offered is, and
// becomes the load case (a plant or customer link offers only the case
// without load report).
void activeVues(int16_t typeProtection);
// The load case to choose for `cas`: itself when the link kind and the
// current model offer it, else the first one they offer.
int16_t casOffert(int16_t cas);
