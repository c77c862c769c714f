#include "reports/rapports.h"

void imprimePXLN() {}
