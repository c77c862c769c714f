// Initialisation file and the default display, print and pen options.
#pragma once

// Default class colours; print and pen options unless a value was missing.
void initOptionsDefaut();
// Writes the colours, print and pen options to the initialisation file.
void sauveOptionsIni();
// Writes the current selection into the section Postes.
void sauveSelectionIni();
