// Axes, tick marks, tick numbers and the axis and unit labels. Each drawer
// starts a redraw: it clears the picture and empties the lists first.
#pragma once
#include <cstdint>

void traceAxes();
void traceAxesSuperpose();

// Tick step of a window (its width and height in ohms); precedent is kept
// when the first estimate does not fit a 16-bit integer.
int16_t pasGraduationFenetre(double largeur, double hauteur, int16_t precedent);
// Most ticks a run may hold; wider windows get a wider step.
constexpr int maxGraduations = 100;
// The step actually used: pas, widened along 1-2-5 steps when a run from 0
// to borne would hold more than maxGraduations ticks.
double pasBorne(double pas, double borne);
