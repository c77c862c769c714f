// The drawing of the plot on paper: the element lists and the text labels
// replayed into the drawing frame of the page.
#pragma once

class SurfaceTrace;

// The main window's drawing; the superposition window's.
void imprimeDessin();
void imprimeDessinSuperpose();
// The lists, then the labels of the picture etiquettes.
void imprimeDessinSurface(SurfaceTrace* etiquettes);
// The legend of the main window's drawing, in the column right of the
// drawing frame: the caption of the window's legend frame, then a row per
// class the drawing shows, its sample line in the class's paper colour (on
// a black print its class's width) and its caption.
void imprimeLegendeDessin();
