// Builders of the superposition: each relay's characteristic built from its
// slot of the store into the relay's own tables (entries 1..55), placed by
// its position code and measured for the ideal zoom.
//
// The frame clears the relay's tables, then runs the model's builder, which
// restores its slot (ConstructionSup::restaure), computes its points, fills
// its entries and sets the counts of the tail; the frame then reflects and
// moves the placed entries and measures them. A builder that lets an error
// out ends there: the error lands in numeroErreurSup and the tail is not
// run, so the relay keeps the extents of its previous build. A builder that
// must go on past failing steps wraps each step in sauf.
#pragma once
#include "superposition/etat_superposition.h"

#include <cstdint>

class ConstructionSup {
public:
    explicit ConstructionSup(int k);

    const int k;  // 1 relay 1, 2 relay 2
    RelaisSup& relais;
    CopiesEmplacement& copies;

    // Counts of the tail: segments 1..N are placed and measured, arcs
    // 1..M placed and arcs 1..Mp measured by their whole circles.
    int N = 0;
    int M = 0;
    int Mp = 0;

    // Restores the slot into the live settings (by the slot's model code).
    void restaure();
    // Entry i (1..55) of the tables, width 1; error 9 outside 1..55. Only
    // R and X of the points are kept.
    void segment(int i, const Complexe& p, const Complexe& q, int32_t couleur, int16_t style = 0);
    void arc(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
             int16_t style = 0);
    // Sides of a quadrilateral of half-width h leaning at tan θ = t, top at
    // haut, bottom at -bas: right side, top, left side, bottom in entries
    // e..e+3 (all four corners are computed before any entry is written).
    void quadrilatere(int e, double h, double haut, double bas, double t, int32_t couleur);
    // Entry i: the reach line at height x (negative: backward) between the
    // sides of that quadrilateral, from its right end to its left end.
    void ligneZone(int i, double h, double x, double t, int32_t couleur);
    Segment& element(int i);
    Cercle& arcTable(int i);
    bool& actif(int i);
};

// A point of the tables (R held within ±1000 ohms, as cplxRect does).
Complexe pointSup(double r, double x);

// Builds the relay of emplacementCourant (1 relay 1, any other value
// relay 2) with the builder of its model; a code outside 1..12 builds
// nothing and keeps the tables and extents.
void construitCaracteristique();

// The tail on its own: reflection (codes 2 and 4), then the move by the
// other relay's line (codes 3 and 2), then the extents from element 1's
// origin over segments 1..N and the whole circles of arcs 1..Mp.
void placeEtMesure(int k, int N, int M, int Mp);
