/*
 * Defines the one printing state that every printing file shares.
 */
#include "printing/etat_impression.h"

EtatImpression impression;
