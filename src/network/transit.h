// Load area and its points for the current load case.
#pragma once
#include "core/complexe.h"

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>

// Computes transitCourant, coefBoucle, xSource, the points N1..N8, the load
// angle and the four no-solution flags for casTransit. A failure ends the run
// with its number in numeroErreur and zoneChargePerimee left True.
void calculTransit();

// The source reactance xSource of load case `cas` (0 three-phase, 1
// single-phase, 2 maximum) on a meshed line, the network state left as it
// stands.
double xSourceDuCas(int16_t cas);

// The caption of load case `cas` (0..2; empty for another), which page 1
// prints under the drawing of the case chosen.
QString libelleCas(int cas);

// Makes `cas` the load case with its current (transitCourant): the case's
// own, on a plant link the generator's as it stands, on a customer link the
// customer's total for the maximal transit.
void prendCasTransit(int16_t cas);

// Sector adjustment of the load points N3..N6 onto the rays at 30° (N3),
// 150° (N4), 330° (N5) and 210° (N6). Only the modulus and argument of the
// points are written. The usual variant takes the root of the absolute
// value; the REZ1 variant takes the plain root and raises error 5 when the
// circle around the line point does not reach the ray.
enum class VarianteSecteur { usuelle, rez1 };
using PointsCharge = std::array<Complexe, 10>;
void ajusteSecteurCharge(PointsCharge& points, double zLigne, double argLigne, bool transitImpossible,
                         VarianteSecteur variante = VarianteSecteur::usuelle,
                         std::initializer_list<int> regles = {3, 4, 5, 6});
// The same on the program-wide load area.
void ajusteSecteurCharge(VarianteSecteur variante = VarianteSecteur::usuelle,
                         std::initializer_list<int> regles = {3, 4, 5, 6});
