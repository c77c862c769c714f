#include "printing/travail.h"

void imprimeDemarre() {}
