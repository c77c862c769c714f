// A network for the relay tests: a 225 kV meshed single-circuit long line
// of 20 Ω at 75°, ratio 2 primary ohms per secondary ohm, 1 A, with its
// load currents, guide reaches 16 / 30 / 50 Ω and 60 Ω transformers.
#pragma once
#include <cstdint>

void reseauMaille225(int32_t typeProtection = 0);
