/*
 * Answers false to each request, showing no window.
 */
#include "persistence/numero.h"

bool demandeNumeroProtection() { return false; }
