/*
 * Gives montreSuperposition an empty body: a call returns at once.
 */
#include "superposition/superposition.h"

void montreSuperposition() {}
