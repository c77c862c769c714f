// Helpers of the main window's drawing tools.
#pragma once
#include <QString>
#include <cstdint>

// A read-out number: up to `decimales` decimals, the decimal mark always
// written ("3," for 3).
QString chiffresLecture(double valeur, int decimales);
// The coordinates box: R and X, then |Z| and the angle (arc tangent of X/R).
QString texteCoordonnees(float x, float y);
// Status-line hint over the plot for the current tool.
QString indiceZoneDessin();
// The drawing tools' pen colour (traceRouge, traceVert, traceBleu).
int32_t couleurPlume();
