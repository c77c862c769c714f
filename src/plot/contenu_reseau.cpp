#include "plot/contenu_reseau.h"

void traceReseau() {}
