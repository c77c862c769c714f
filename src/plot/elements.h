// Drawing elements of the plot: points, segments, circles and arcs.
//
// Every element is appended to its list first (ajoutePoint, ajouteSegment,
// ajouteCercle), then the copy just appended (trace.dernierPoint …) is drawn.
// With the printer flag an element is drawn on the printed page instead:
// trace.peintrePage, a painter whose user units are page millimetres, set
// by the print job while it replays the lists, mapped into the drawing frame
// impression.cadreDessin and kept inside it.
#pragma once
#include "plot/etat_trace.h"

#include <cstdint>

void ajoutePoint(double re, double im);
void tracePoint(const Complexe& point, int32_t couleur, bool imprimante);

void remplitSegment(Segment& s, const Complexe& p1, const Complexe& p2, int32_t couleur, int16_t style,
                    int16_t epaisseur);
void ajouteSegment(const Complexe& p1, const Complexe& p2, int32_t couleur, int16_t style, int16_t epaisseur);
void traceSegment(const Segment& s, bool imprimante);
// Crossing of the lines carrying s1 and s2; false (point unchanged) for
// equal slopes or two vertical segments.
bool intersecteSegments(Complexe& point, const Segment& s1, const Segment& s2);

void remplitCercle(Cercle& c, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
                   int16_t style, int16_t epaisseur);
void ajouteCercle(const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
                  int16_t style, int16_t epaisseur);
// Distance from the anchor (ancreX, ancreY) to (x, y).
float mesureRayon(float x, float y);
// Circle or arc; complement draws the rest of the circle dotted. Sets the
// anchor to the centre.
void traceCercle(const Cercle& c, bool complement, bool imprimante);

// Radius and angles of a circle as drawn: radius at most 2000 ohms.
struct GeometrieCercle {
    double rayon = 0;
    double debut = 0;  // radians, [0, 2π)
    double fin = 0;
    bool complet = false;
};
GeometrieCercle geometrieCercle(const Cercle& c);

// Colour of an element on paper: white for the plot's background colour
// (rubber strokes), black in black printing, else the element's colour.
int32_t couleurPapier(int32_t couleur);
// Printer dots (600 per inch) in millimetres.
constexpr double millimetresParPoint = 25.4 / 600;
