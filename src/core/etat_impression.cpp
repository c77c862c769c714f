/*
 * Defines the single printing state that its header declares extern.
 */
#include "core/etat_impression.h"

EtatImpression impression;
