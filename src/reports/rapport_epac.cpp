#include "reports/rapports.h"

void imprimeEpac() {}
