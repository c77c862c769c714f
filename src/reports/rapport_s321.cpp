#include "reports/rapports.h"

void imprimeS321() {}
