// Characteristic builders: the builder of each relay model, selected by its
// model code.
#pragma once
#include <cstdint>

void traceCaracteristique(int32_t typeProtection);
