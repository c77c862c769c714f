// The line and network row of a setting (table Ligne).
#pragma once
#include <QStringList>

// Column definitions of the table Ligne, id excepted, in writing order.
QStringList colonnesLigne();

// Writes the line and network values into the row idLigneCourant, adding the
// row (with a new id when idLigneCourant is 0) when it does not exist; a
// column the table lacks is skipped. Clears donneesModifiees. Raises
// ErreurBase when the database refuses the row, or when a value it would
// write is infinite or NaN (nothing is then written).
void sauveLigne();
