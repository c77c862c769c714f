#include "reports/rapports.h"

void imprimeREL100() {}
