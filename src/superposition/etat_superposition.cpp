/*
 * Defines the single state object shared by the superposition's window and drawing.
 */
#include "superposition/etat_superposition.h"

EtatSuperposition superpo;
