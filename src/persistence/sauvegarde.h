// Saving a setting: the line row, the substation, feeder, tap and relay rows,
// the link row, the setting header and the relay's values, in one
// transaction. A save that fails writes nothing, tells the user and leaves
// donneesModifiees as it was; a setting not computed (reglagesEntiers()
// false) is not saved: the save says so and writes nothing.
#pragma once
#include "core/selection.h"

#include <cstdint>

// The whole save (the main window's save). True when the setting was saved.
bool sauveTout();
// The relay values of the current setting alone (the superposition window's
// save of one relay).
bool sauveReglageSeul();

// The row ids of the named selection, read from the database: the
// substation, feeder and tap rows by name, the link row by its five values
// (giving the setting's Réglage and Ligne rows). 0 for what is not there.
// Raises ErreurBase.
IdsSelection chercheIdsSelection();
// The same ids made the current ones.
void resoudIdsSelection();

// Row savers of a save, run inside its transaction; they raise ErreurBase.
void sauvePoste();
void sauveDepart();
void sauvePiquage();
void sauveProtection();
void sauveVorteline();
void sauveReglage();
