// Complex values kept in rectangular and polar form at once.
#pragma once

struct Complexe {
    double re = 0;
    double im = 0;
    double module = 0;
    double argument = 0;  // radians, [0, 2π) after normalisation
    bool operator==(const Complexe&) const = default;
};

void cplxRect(Complexe& z, double x, double y);
void cplxPolaire(Complexe& z, double m, double a);
void cplxVersPolaire(Complexe& z);
void cplxVersRect(Complexe& z);
void cplxNormalise(Complexe& z);
void cplxAjoute(Complexe& z, const Complexe& w);
// A new value from its two forms; a part that is not finite raises 6
// (overflow) instead of leaving a field as it was.
Complexe enRect(double x, double y);
Complexe enPolaire(double m, double a);
