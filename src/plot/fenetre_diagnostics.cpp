/*
 * Holds an empty function, so calling it changes nothing.
 */
#include "plot/fenetre_diagnostics.h"

void dechargeDiagnostics() {}
