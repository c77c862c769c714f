/*
 * Defines the one shared settings object that the header declares extern.
 */
#include "relayforms/reglages.h"

EtatReglages reglages;
