#include "reports/rapports.h"

void imprimeSA511() {}
