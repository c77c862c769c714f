// The relay-number window frmnuméro, seen from the save.
#pragma once

// Shows the relay-number window modally: true when OK stored a relay number
// 1..6 in numeroProtection, false on cancel (the save then stops).
bool demandeNumeroProtection();
