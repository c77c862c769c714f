// Live settings of the twelve relay models, named by model tag and setting
// (PDS_X1_bt). A variable several models share is named after the lowest
// model code among them.
#pragma once
#include <cstdint>

struct EtatReglages {
};

extern EtatReglages reglages;
