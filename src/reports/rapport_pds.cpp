#include "reports/rapports.h"

void imprimePDS() {}
