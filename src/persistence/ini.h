// The initialisation file "VORT.INI", written, never read.
#pragma once

// Writes the current selection into the section Postes.
void sauveSelectionIni();
