// Characteristic builders: one per relay model, selected by its model code,
// on a shared framework.
//
// A builder makes the class colours distinct, computes its points from the
// settings, writes its segments and arcs into the fixed tables with the
// class colour as their only class tag, then runs its drawing passes, which
// hand to the plot the entries of the classes whose display switch is on.
// A failing step is skipped (sauf) and the build goes on: a setting that
// cannot be drawn gives a partial figure and no message.
#pragma once
#include "plot/etat_trace.h"

#include <array>
#include <cstdint>

constexpr int tailleTableConstructeurs = 100;

// Working points of the quadrilateral figure of the PXLN and EPAC relays,
// kept from one build to the next: the four corners of the start-up area,
// then of the power-swing band (1..4), and the two ends of a zone line
// (1..2). Each builder has its own.
struct PointsQuadrilatere {
    std::array<Complexe, 5> coins{};
    std::array<Complexe, 3> zone{};
};

// The builders' tables, entries 1..100 (entry 0 unused); they live for the
// whole run and an entry keeps what the last build wrote into it.
struct EtatConstructeurs {
    std::array<Segment, tailleTableConstructeurs + 1> tableSegments{};
    std::array<Cercle, tailleTableConstructeurs + 1> tableArcs{};
    std::array<bool, tailleTableConstructeurs + 1> segmentsActifs{};  // SA 511 only
    PointsQuadrilatere pointsPXLN;
};

extern EtatConstructeurs constructeurs;

// Builder of the model typeProtection (any other code draws nothing).
void traceCaracteristique(int32_t typeProtection);

void tracePDS();
void tracePXLN();

// The quadrilateral figure the PXLN and EPAC builders share, from the
// zone reaches Epac_zone_ht, the resistive reach Epac_rmoc_ht and the band
// SA511_deltar_ht, with the builder's own persistent points: entry 1 the
// directional line, 2..5 the three-phase start-up area, 6..9 the power-swing
// band, 10..12 the zone lines 3, 2 and 1 (dotted); then the segment pass.
void traceQuadrilateres(PointsQuadrilatere& points);

// Raises by 1 each of the power-swing, single-phase, three-phase and zone
// colours that equals a later class colour, comparing the values on entry.
void distingueCouleurs();

// Class of a colour: 1 power swing, 2 single phase, 3 three phase, 4 zones,
// 5 directional (the first equal class colour), 0 none.
int classeCouleur(int32_t couleur);
// The display switch of that class (false for no class).
bool classeAffichee(int32_t couleur);

// Write entry i (1..100) of a table, width 1; an index out of range is an
// error of that step.
void ecritSegment(int i, const Complexe& p, const Complexe& q, int32_t couleur, int16_t style);
void ecritArc(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
              int16_t style);

// Drawing passes over entries premier..dernier: each entry whose class
// switch is on is appended to the plot's lists and drawn.
void passeSegments(int premier, int dernier);
void passeArcs(int premier, int dernier);
