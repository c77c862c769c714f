// Plot state: the drawing elements and their lists, the current plot, the
// drawing tool, the text-label counter and the redraw flags.
#pragma once
#include "core/complexe.h"

#include <cstdint>
#include <vector>

class QPainter;
class SurfaceTrace;

// One straight segment of the drawing (ohms). The colour also tells the
// element's class; the plot's background colour marks a rubber stroke.
struct Segment {
    Complexe origine;
    Complexe extremite;
    int32_t couleur = 0;
    int16_t styleTrait = 0;  // 0 solid, 1 dashed, 2 dotted, 3 dash-dot
    int16_t epaisseur = 1;   // pen width in device pixels
};

// One circle or arc: radius |debut - centre|, counterclockwise from the
// angle of debut to the angle of fin; style 6 is a filled disc.
struct Cercle {
    Complexe centre;
    Complexe debut;
    Complexe fin;
    int32_t couleur = 0;
    int16_t styleTrait = 0;
    int16_t epaisseur = 1;
};

// A plot window a proposal set, to be widened to the characteristic once
// it is drawn in it (see retientVueProposee in plot/trace.h).
struct VueProposee {
    bool active = false;
    float gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

struct EtatTrace {
    bool traceFait = false;
    bool reseauTrace = false;

    // The picture being drawn on (main or superposition window), bound by
    // appliqueFenetre.
    SurfaceTrace* imageTrace = nullptr;

    // Element lists: element 0 unused, 1..count in drawing order.
    std::vector<Complexe> listePoints = std::vector<Complexe>(1);
    std::vector<Segment> listeSegments = std::vector<Segment>(1);
    std::vector<Cercle> listeCercles = std::vector<Cercle>(1);
    int32_t nbPoints = 0;
    int32_t nbSegments = 0;
    int32_t nbCercles = 0;
    Complexe dernierPoint;
    Segment dernierSegment;
    Cercle dernierCercle;
    // The first segment and arc the characteristic builder appended in the
    // last full redraw, after the common content (one past the last when it
    // appended none).
    int32_t premierSegmentRelais = 1;
    int32_t premierCercleRelais = 1;
    VueProposee vueProposee;

    // Text labels picText(1..nombreEtiquettes) of the plot's window; the
    // label being typed or edited (its number, 0 = none).
    int16_t nombreEtiquettes = 0;
    int16_t etiquetteCourante = 0;

    // Tick step last chosen by an axis drawer.
    int16_t pasGraduation = 0;

    // Drawing tool: 0 none, 1 text, 2 free hand, 3 rubber, 4 circle,
    // 5 straight line, 6 zoom square; custom zoom armed; anchor (ohms).
    int16_t outilDessin = 0;
    bool zoomCadre = false;
    float ancreX = 0;
    float ancreY = 0;

    // The printed page while a print job replays the drawing: a painter
    // whose user units are millimetres (see peintrePage in plot/elements.h).
    QPainter* peintrePage = nullptr;

    // Progress figure: running, and percentage points per unit.
    bool jaugeActive = false;
    double jaugeMaximum = 0;
};

extern EtatTrace trace;
