#include "relaycalc/reglages.h"

EtatReglages reglages;

bool optionPselChoisie() { return reglages.PXLC_optionPsel; }
