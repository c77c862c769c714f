// Diagnostics: one flag and one limit per check; number n is entry n - 1.
#pragma once
#include <QString>
#include <array>

constexpr int nombreDiagnostics = 100;

struct EtatDiagnostics {
    std::array<bool, nombreDiagnostics> diagDiscordance{};
    std::array<double, nombreDiagnostics> diagLimite{};
};

extern EtatDiagnostics diag;

// Shown and printed in place of the checks' verdict while the relay is not
// computed (protectionCalculee false): a setting whose computation failed,
// or a model without a settings window, was never checked.
inline const QString texteNonVerifie =
    QStringLiteral("The setting is not computed: it has not been checked against the setting guide.");
