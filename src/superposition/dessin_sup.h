// Drawing of the superposition: each relay's kept elements in its relay
// colour, filtered by its display switches, and the two line images with the
// origin marks of the downstream substation. Everything drawn goes through
// the plot's lists, so the print job replays it.
#pragma once
#include <cstdint>

// What a model's kept elements are drawn from: up to two passes over the
// tables, the kinds whose class colours are tested, and its own rule.
struct PasseDessinSup {
    enum Table : uint8_t { aucune, segments, arcs } table = aucune;
    int16_t premier = 0;
    int16_t dernier = 0;  // -1: up to the relay's own count
};

struct RangDessinSup {
    PasseDessinSup premiere;
    PasseDessinSup seconde;
    // Kinds tested, bit k for kind k (1 line image .. 6 directional).
    uint8_t genres = 0;
    enum Regle : uint8_t {
        aucuneRegle,
        entreesActives,  // an element is tested only when its in-use flag is set
        choixCercleLentille,  // arcs 1-2 with the circular choice, 3-8 with the lens, 9-15 always
        choixCercle,          // with the circular choice arcs 1-2 only, else all four
    } regle = aucuneRegle;
};

// The row of a model code 1..12; nullptr for any other code.
const RangDessinSup* rangDessinSup(int modele);

// Relay 1's kept elements by its model, then relay 2's.
void traceCaracteristiques();
// One relay's kept elements by the row of its model.
void traceRelaisSup(int k);
// The line image of each relay by its position code, and the origin marks
// of a relay placed at the other's far end (codes 2 and 3).
void traceImagesLigne();
