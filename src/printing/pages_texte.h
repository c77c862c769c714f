// The page texts every relay report shares: the line characteristics of
// page 2 and the diagnostics of page 1.
#pragma once

// Line characteristics in cadreLigne.
void imprimeLigne();
// Diagnostics of the current model in cadreDiagnostics; when the checks
// reach the bottom of the frame they go on in cadreSuite of a new sheet.
void imprimeDiagnostics();
