#include "reports/rapports.h"

void imprimeRXAP() {}
