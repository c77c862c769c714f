// Complex values kept in rectangular and polar form at once.
#pragma once

struct Complexe {
    double re = 0;
    double im = 0;
    double module = 0;
    double argument = 0;  // radians, [0, 2π) after normalisation
};

void cplxRect(Complexe& z, double x, double y);
void cplxPolaire(Complexe& z, double m, double a);
void cplxVersPolaire(Complexe& z);
void cplxVersRect(Complexe& z);
void cplxNormalise(Complexe& z);
void cplxAjoute(Complexe& z, const Complexe& w);

// A new point from its parts, through cplxRect or cplxPolaire; a part that
// is infinite or NaN raises error 6 (overflow).
Complexe pointRect(double x, double y);
Complexe pointPolaire(double m, double a);
