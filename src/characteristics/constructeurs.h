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
#include <functional>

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
    PointsQuadrilatere pointsEpac;
    PointsQuadrilatere pointsPXLN;
    // REZ1: the corners of the out-of-step band and the working points of
    // the zone being built (1..4), kept from one build to the next.
    std::array<Complexe, 5> pointsAntipompageREZ1{};
    std::array<Complexe, 5> pointsZoneREZ1{};
};

extern EtatConstructeurs constructeurs;

// Builder of the model typeProtection (any other code draws nothing).
void traceCaracteristique(int32_t typeProtection);

void traceSA511();
void traceEpac();
void tracePD3A();
void tracePDS();
void tracePXLN();
void tracePXLC();
void tracePXLP();
void traceREL100();
void traceREZ1();
void traceRXAP();

// The quadrilateral figure the PXLN and EPAC builders share, from the
// zone reaches Epac_zone_ht, the resistive reach Epac_rmoc_ht and the band
// SA511_deltar_ht, with the builder's own persistent points: entry 1 the
// directional line, 2..5 the three-phase start-up area, 6..9 the power-swing
// band, 10..12 the zone lines 3, 2 and 1 (dotted); then the segment pass.
void traceQuadrilateres(PointsQuadrilatere& points);

// Raises by 1 each of the power-swing, single-phase, three-phase and zone
// colours that equals a later class colour, comparing the values on entry.
void distingueCouleurs();

// Which class colours a drawing pass compares an entry's colour with, always
// in the order power swing, single phase, three phase, zones, directional;
// the first equal colour gives the class and its display switch.
enum class TestClasses : uint8_t {
    cinqClasses,    // all five
    sansMonophase,  // the same without single phase: an entry of only that colour is not drawn
    aucun,          // no test: every entry is appended and drawn, whatever the switches
};

// Class of a colour: 1 power swing, 2 single phase, 3 three phase, 4 zones,
// 5 directional (the first equal class colour tested), 0 none.
int classeCouleur(int32_t couleur, TestClasses test = TestClasses::cinqClasses);
// Whether a pass with this test draws an entry of that colour: the display
// switch of its class (false for no class; always true with no test).
bool classeAffichee(int32_t couleur, TestClasses test = TestClasses::cinqClasses);

// Write entry i (1..100) of a table, width 1; an index out of range is an
// error of that step.
void ecritSegment(int i, const Complexe& p, const Complexe& q, int32_t couleur, int16_t style);
void ecritArc(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
              int16_t style);

// How a drawing pass runs.
struct OptionsPasse {
    TestClasses classes = TestClasses::cinqClasses;
    // Entry i is offered to the pass only when this answers true (read when
    // the pass reaches the entry); empty: every entry.
    std::function<bool(int)> offerte;
};

// Offers the entries whose flag is set (SA 511: segmentsActifs).
std::function<bool(int)> entreesMarquees(const std::array<bool, tailleTableConstructeurs + 1>& marques);

// Drawing passes over entries premier..dernier in increasing order: each
// entry offered whose class the test lets through is appended to the plot's
// lists and drawn at once (arcs completed to their circle in dotted line when
// the main window's chkcercles is set). Each entry is a step of its own: an
// index out of range skips that entry only.
//   five classes (default)       most passes
//   TestClasses::sansMonophase    PXLP arcs; RXAP arcs and ellipse segments
//   TestClasses::aucun            PXLC's PSEL 3002 quadrilateral (segments 4..7)
//   offerte                       SA 511 (entreesMarquees), RAZOA arcs by its pick-up shape,
//                                 PXLC arcs 1, 2 and 4
void passeSegments(int premier, int dernier, const OptionsPasse& choix = {});
void passeArcs(int premier, int dernier, const OptionsPasse& choix = {});

// Entries numbered in the order they are stored (1, 2, 3 ...), for a builder
// that counts its entries instead of using fixed ones (REZ1). Set up one per
// build: the counts start at 0. Storing raises the count, then writes the
// entry at it; a write that fails keeps the raised count. The passes run over
// 1 to the count; entries beyond it keep what an earlier build left and are
// never read.
struct EntreesComptees {
    int16_t segments = 0;
    int16_t arcs = 0;

    void segment(const Complexe& p, const Complexe& q, int32_t couleur, int16_t style);
    void arc(const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur, int16_t style);
    void passeSegments(const OptionsPasse& choix = {}) const;
    void passeArcs(const OptionsPasse& choix = {}) const;
};

// The two working points P and Q that the quadrilateral builders (PD3A, PDS)
// write their segments with, and t, the tangent of the line-image angle their
// sides lean with. Each point is a step of its own: a point that fails keeps
// what the previous step left in it, and the entry is still written.
struct PointsTravail {
    Complexe P;
    Complexe Q;
    double t = 0;

    // Entry i := P -> Q.
    void segment(int i, int32_t couleur, int16_t style);
    // P = Q = 0 + j0, entry i := P -> Q (an unused entry at the origin).
    void zero(int i, int32_t couleur, int16_t style = 0);
    // Right side, top at haut, left side, bottom at -bas in entries e..e+3,
    // half-width h.
    void quadrilatere(int e, double h, double haut, double bas, int32_t couleur, int16_t style);
    // Entry i: the reach line at x (negative: backward), half-width h.
    void ligneZone(int i, double h, double x, int32_t couleur, int16_t style);
};
