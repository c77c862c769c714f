// The network options window frmRéseauOptions, seen from the selection and
// the refresh chain.
#pragma once

// Loads the window without showing it (its load fills it from the network
// variables and the selection's names).
void chargeOptionsReseau();
// Unloads the window when it is loaded.
void dechargeOptionsReseau();
