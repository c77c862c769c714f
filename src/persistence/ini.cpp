/*
 * Supplies an empty sauveSelectionIni: a call writes nothing.
 */
#include "persistence/ini.h"

void sauveSelectionIni() {}
