#include "network/transit.h"

void calculTransit() {}
