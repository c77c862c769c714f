// Page layout of the main report: margins, the eight page rectangles, the
// page frame with its header and protection band, the page choice and the
// page turn of the report printers.
#pragma once
#include "printing/etat_impression.h"

#include <cstdint>

int16_t mesureMarge();
int16_t mesureDemiMarge();
// Computes cadrePage .. cadreSuite from the printer's drawing area; leaves
// the font size at 13.
void calculeCadres();
void traceRectangle(const Cadre& r);
void preparePage();
void imprimeEntete();
void traceCadreEntete();
bool estPageChoisie();
void tournePage();
