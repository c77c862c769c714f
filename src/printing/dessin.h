// The drawing of the plot on paper: the element lists and the text labels
// replayed into the drawing frame of the page.
#pragma once

class SurfaceTrace;

// The main window's drawing; the superposition window's.
void imprimeDessin();
void imprimeDessinSuperpose();
// The lists, then the labels of the picture etiquettes.
void imprimeDessinSurface(SurfaceTrace* etiquettes);
