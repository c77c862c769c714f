#include "reports/rapports.h"

void imprimePXLC() {}
