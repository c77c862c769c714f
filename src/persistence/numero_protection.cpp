#include "persistence/numero_protection.h"

bool demandeNumeroProtection() { return false; }
