#include "reports/rapports.h"

void imprimeREZ1() {}
