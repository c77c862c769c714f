/*
 * Both entry points have empty bodies, so calling them changes no state.
 */
#include "network/options_reseau.h"

void chargeOptionsReseau() {}
void dechargeOptionsReseau() {}
