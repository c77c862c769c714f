#include "network/calcul.h"

void calculReseau() {}
void afficheErreurCalcul() {}
