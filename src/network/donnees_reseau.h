// Network and line data of the current setting. Per-end section arrays are
// indexed 1..3 (entry 0 unused) and always permuted together (echangeBouts).
#pragma once
#include <array>
#include <cstdint>

using TableBouts = std::array<double, 4>;

struct EtatReseau {
    int16_t typeLigne = 0;  // 3 = three-ended line

    // Line sections, one entry per end position
    TableBouts trLongueur{};
    TableBouts trXL{};
    TableBouts trRL{};
    TableBouts trZL{};
    TableBouts trKo{};
    TableBouts trAko{};
    TableBouts trPhi{};
    TableBouts trXo{};
    TableBouts trRo{};
    TableBouts trPhio{};
    std::array<int16_t, 4> trBout{};  // end number (1 A, 2 B, 3 C) at each position
};

extern EtatReseau reseau;
