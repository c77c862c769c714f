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
// The 400 kV line of the remedies' roads: 60 km, 18 Ω at 80°, R0 12 / X0
// 50 (ko as the network values window derives it), 2000/1, 2000 A in the
// three load cases, transformers 40 Ω at the relay's end and 50 Ω at the
// remote one.
void ligne400kV(int32_t typeProtection);
// The 63 kV customer feeder FORGEAC / PAPETERIE: 8 km, Z1 0.96 + j3.20 Ω,
// Z0 3.20 + j9.60 Ω, 400 A taken by the customer, transformers 7 Ω at
// FORGEAC and 20 Ω at the customer's end, current transformers
// primaire / secondaire A.
void depart63(int32_t typeProtection, int32_t primaire, float secondaire);
