// Plot state: the element lists, the redraw flags and the current plot.
#pragma once
#include <cstdint>

struct EtatTrace {
    bool traceFait = false;
    bool reseauTrace = false;
};

extern EtatTrace trace;
