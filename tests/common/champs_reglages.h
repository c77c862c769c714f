// The live settings variable by variable: what differs between two states
// of them, each variable named with both values.
#pragma once
#include <QStringList>

struct EtatReglages;

// The variables that differ from a to b ("PD3A_ko_reg: 0.665 → 0.7"); a
// value that is not a number in both is the same, and so are two values a
// billionth apart (the last bits of another road's arithmetic).
QStringList differencesReglages(const EtatReglages& a, const EtatReglages& b);
// The stretches of EtatReglages beyond its calculation state that no
// variable the comparison reads covers: a variable added to the settings
// and not to the comparison.
QStringList champsNonListes();
