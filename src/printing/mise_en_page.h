// Page layout of the main report: margins, the eight page rectangles, the
// page frame with its header and protection band, the page choice and the
// page turn of the report printers.
#pragma once
#include "core/etat_impression.h"

#include <cstdint>

int16_t mesureMarge();
int16_t mesureDemiMarge();
// Computes cadrePage .. cadreSuite from the printer's drawing area; leaves
// the font size at 13.
void calculeCadres();
// A frame of the page: the texts that start inside it wrap at its right edge.
void traceRectangle(const Cadre& r);
// The page frame (width 4) and the header frame.
void traceCadresPage();
// The replayed drawing masked in white outside cadreDessin, then its frame
// at width 3.
void encadreDessin();
void preparePage();
void imprimeEntete();
// Pieces of the page headers: the logo and the product name in its box
// (x0, x1: the box's sides, y1: the rule under the name); the date and time
// centred under the name; the page number at the top right.
struct PiedEntete {
    double x0 = 0, x1 = 0, y1 = 0;
};
PiedEntete debutEntete();
void dateEntete(const PiedEntete& e);
void numeroEntete(bool grasItalique);
void traceCadreEntete();
bool estPageChoisie();
void tournePage();
// The page goes on on a further sheet under the same header, numbered next
// (pagesSuite): cadreSuite framed, the current y one unit under its top.
// The report job's printer turns to it for a text that would pass the
// bottom of its frame.
void pageDeSuite();
