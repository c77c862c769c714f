// Diagnostics: one flag and one limit per check; number n is entry n - 1.
#pragma once
#include <array>

constexpr int nombreDiagnostics = 100;

struct EtatDiagnostics {
    std::array<bool, nombreDiagnostics> diagDiscordance{};
    std::array<double, nombreDiagnostics> diagLimite{};
};

extern EtatDiagnostics diag;
