// The PXLN picture of the superposition, shared by the PXLN and EPAC
// builders: the directional line, the three-phase start-up quadrilateral
// leaning at the line angle, the power-swing band around it and the reach
// lines of zones 3, 2 and 1, as entries 1..12 of the relay's tables.
#pragma once
#include <array>

class ConstructionSup;

// zones: the reaches X1..X5 (index 1..5; 4 forward, 5 backward limit),
// primary ohms; r: the resistive reach; deltaR: the band width; t: the
// tangent of the line angle. An error (a zero tangent, an overflow) leaves
// the entries written so far.
void construitFigurePXLN(ConstructionSup& c, const std::array<double, 6>& zones, double r, double deltaR, double t);
