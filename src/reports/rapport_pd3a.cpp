#include "reports/rapports.h"

void imprimePD3A() {}
