// The settings window of each relay model, selected by its model code.
#pragma once
#include <QString>
#include <cstdint>

// Loads the settings window of the model (its load computes the setting).
void chargeFenetreReglage(int32_t typeProtection);
// Shows the settings window of the model modally for editing.
void montreFenetreReglage(int32_t typeProtection);

// True when item 0 of the PSEL 3002 option chkpsel of the PXLC settings
// window is selected (kept in the settings: a window never loaded chooses it
// when it loads).
bool optionPselChoisie();

// True when the model has a settings window that computes and checks its
// setting.
bool reglageDisponible(int32_t typeProtection);
// Shown and printed in place of the checks' verdict while the relay is not
// computed (protectionCalculee false): a setting whose computation failed,
// or a model without a settings window, was never checked.
inline const QString texteNonVerifie =
    QStringLiteral("The setting is not computed: it has not been checked against the setting guide.");
