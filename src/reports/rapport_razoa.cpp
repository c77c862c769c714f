#include "reports/rapports.h"

void imprimeRAZOA() {}
