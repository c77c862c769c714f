// Plot surface set-up, transforms, zoom and the redraw dispatcher.
//
// The plot window is the scale of the current picture trace.imageTrace
// (main window or superposition window); nothing else holds it.
#pragma once

class SurfaceTrace;

// Binds imageTrace and applies the stored window, once per selection; the
// main window's is then widened to the first characteristic drawn in it, as
// after OK (retientVueProposee).
void appliqueFenetre();
// One-time set-up, then (every call) clears the picture and the lists.
void initTrace();
// Pointer of the plot for the current tool.
void ajustePointeur();
// Drag frame centred on the anchor, reaching (x, y); a square while a
// custom zoom is armed.
void traceCadreSouris(float x, float y, int couleur);

// Page transforms (millimetres of the printed page, inside the drawing
// frame impression.cadreDessin) and their screen counterparts.
double mesureEchelle();
double mondeVersPageX(double x);
double mondeVersPageY(double y);
double pageVersMondeX(double x);
double pageVersMondeY(double y);
double mondeVersEcranX(double x);
double mondeVersEcranY(double y);

void zoomIdeal();
void zoomAvant();
void zoomArriere();
void zoomPersonnalise(const float& x, const float& y);
// The window set to the square -h..h ohms (h at most 1000).
void recadreCarre(double h);

// The extents (ohms) of the characteristic the last full redraw drew: its
// zones, pick-up figures and out-of-step band (the elements in those class
// colours; not the directional lines), segments and arcs as drawn (an arc by
// the part of its circle it runs over); false when it drew none.
bool etendueCaracteristique(double& gauche, double& haut, double& droite, double& bas);
// When the characteristic the last full redraw drew runs past the plot
// window or within a fiftieth of the view of its edge, widens the window, as wide as high, so that the figure lies inside
// it with a margin of a twentieth of the view (the window is kept whole
// inside the new one; a figure wider than 2000 ohms keeps the window); true
// when the window changed and wants a redraw.
bool elargitVersCaracteristique();

// The plot window OK leaves: the one a proposal has just set (the models'
// rescale at OK), or the one standing as values set by hand are confirmed.
// The next full redraw that draws the characteristic, while the window is
// still that one, widens it when the figure runs past it
// (elargitVersCaracteristique) and draws again.
void retientVueProposee();

// Full redraw, every error ignored.
void retrace();
// The same, leaving a pending error (its number, step and cause) as it was:
// the redraw's load area starts by clearing the error number.
void retraceGardantErreur();
// Full redraw: common content, then the characteristic of the current
// model (drawn again in a widened window after a proposal, see
// retientVueProposee).
void traceTout();
// Empties the element lists and removes the text labels (they are kept
// aside for the redraw that follows: see SurfaceTrace::reserveEtiquettes).
void videListes();
// Ends a redraw: hides the labels of the previous drawing it did not make
// again. traceTout does it; another redraw calls it at its end.
void masqueEtiquettesNonRefaites();

// The picture of the window that holds the plot: the superposition
// window's while modeSuperposition is set, else the main window's.
SurfaceTrace* surfaceFenetre();
// The picture whose labels picText the label procedures use: the bound
// plot, or before the binding the window's picture.
SurfaceTrace* surfaceEtiquettes();
// The superposition window registers its picture on load (nullptr on unload).
void inscritSurfaceSuperposition(SurfaceTrace* s);
