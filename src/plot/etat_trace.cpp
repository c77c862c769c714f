/*
 * Defines the single plot state that the drawing code shares.
 */
#include "plot/etat_trace.h"

EtatTrace trace;
