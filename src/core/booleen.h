// The stored form of a flag: a 16-bit integer, True = -1, False = 0.
// Flags are plain bool in memory; they take this form only where they are
// written (value store, initialisation file, database columns).
#pragma once
#include <cstdint>

constexpr int16_t Vrai = -1;
constexpr int16_t Faux = 0;

constexpr int16_t versBooleenStocke(bool b) { return b ? Vrai : Faux; }
constexpr bool depuisBooleenStocke(int v) { return v != 0; }
