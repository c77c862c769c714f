// The SA 511 pick-up polygon (and its power-swing band, the same polygon
// pushed out) held in entries n + 1 .. n + 12 of a segment table: 1 top,
// 2 and 3 the top corners, 4 and 5 the upper slanted sides, 6 and 7 the
// inner verticals, 8 and 9 the lower slanted sides, 10 and 11 the bottom
// corners, 12 bottom. The cuts shorten the sides at the horizontal limits
// and clear the in-use flags of the sides that fall outside.
#pragma once
#include "plot/etat_trace.h"

#include <span>

void coupeHautSA511(std::span<Segment> table, std::span<bool> actifs, int n);
void coupeBasSA511(std::span<Segment> table, std::span<bool> actifs, int n);
