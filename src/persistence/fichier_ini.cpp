#include "persistence/fichier_ini.h"

void initOptionsDefaut() {}
void sauveOptionsIni() {}
void sauveSelectionIni() {}
