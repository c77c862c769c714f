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

// Loads the settings window of the model (its load computes the setting).
void chargeFenetreReglage(int32_t typeProtection);
// Shows the settings window of the model modally for editing.
void montreFenetreReglage(int32_t typeProtection);

// True when the model has a settings window that computes and checks its
// setting.
bool reglageDisponible(int32_t typeProtection);
