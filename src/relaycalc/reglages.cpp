#include "relaycalc/reglages.h"

EtatReglages reglages;
