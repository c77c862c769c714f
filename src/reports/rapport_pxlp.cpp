#include "reports/rapports.h"

void imprimePXLP() {}
