// The settings window of each relay model, selected by its model code.
#pragma once
#include "core/fenetres.h"

#include <cstdint>

// The members of a settings window in the model table (core/modeles.h).
template <class T>
void chargeFenetre() {
    charge<T>();
}
template <class T>
void montreFenetre() {
    T* w = charge<T>();
    // A window that unloaded itself while loading is not shown.
    if (estChargee<T>()) montreModal(w);
}
template <class T>
void dechargeFenetre() {
    decharge<T>();
}

// A window opens on this relay's setting only: where the live settings are
// not the setting the user confirmed for the current selection and this
// model (another line's, another model's, a proposal never confirmed), the
// window is unloaded and the settings start as a fresh run has them, so that
// it opens on the proposal.
// Loads the settings window of the model (its load computes the setting).
void chargeFenetreReglage(int32_t typeProtection);
// Shows the settings window of the model modally for editing. Left without
// OK or "Keep", the settings, the network and core state and the diagnostics
// go back to what they were before it opened (a proposal the program made
// for this relay, never confirmed, gives way to the one the window opened
// on instead, made for the line as it now stands); returns false where they
// were put back (true where the model has no window).
bool montreFenetreReglage(int32_t typeProtection);

// Held true (with `Pendant`) while a settings window is shown on the
// proposal the opener asked for, the engineer in "Modify" (a relay given no
// values): the window is in "Modify" for the user, asks no "Return" question
// and keeps what is typed.
bool& proposeEnModifier();

// True when the model has a settings window that computes and checks its
// setting.
bool reglageDisponible(int32_t typeProtection);
