// A network for the relay tests: a 225 kV meshed single-circuit long line
// of 20 Ω at 75°, ratio 2 primary ohms per secondary ohm, 1 A, with its
// load currents, guide reaches 16 / 30 / 50 Ω and 60 Ω transformers.
#pragma once
#include <cstdint>

void reseauMaille225(int32_t typeProtection = 0);

// The same network with its line at another level: kv kV, km kilometres of
// the level's usual line, current transformers primaire / secondaire A, the
// network computed again.
void ligneDuNiveau(int32_t typeProtection, int kv, double km, int32_t primaire, float secondaire);
