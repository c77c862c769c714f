/*
 * Keeps the two forms of a complex value in step: a setter writes one form, then derives the other
 * from the fields as they stand. Since a non-finite part is skipped, the derived form follows the
 * old value kept there.
 */
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/variables.h"

#include <cmath>

// A statement whose result is not finite is skipped: the field keeps its
// old value.
static inline void affecte(double& champ, double valeur) {
    if (std::isfinite(valeur)) champ = valeur;
}

void cplxRect(Complexe& z, double x, double y) {
    // Only the real part is capped at ±1000; the imaginary part passes as given.
    if (x > 1000) x = 1000;
    if (x < -1000) x = -1000;
    affecte(z.re, x);
    affecte(z.im, y);
    cplxVersPolaire(z);
}

void cplxPolaire(Complexe& z, double m, double a) {
    if (m > 1000) m = 1000;
    if (m < -1000) m = -1000;
    affecte(z.module, m);
    affecte(z.argument, a);
    cplxVersRect(z);
}

void cplxVersPolaire(Complexe& z) {
    affecte(z.module, std::sqrt(std::fabs(z.re * z.re + z.im * z.im)));
    if (z.re != 0) {
        // atan covers only -π/2 to π/2, hence the half turn for a negative re: (-1, 1) gives -π/4
        // + π = 3π/4.
        affecte(z.argument, std::atan(z.im / z.re));
        if (z.re < 0) z.argument += PI;
        if (z.argument < 0) z.argument += 2 * PI;
    } else {
        z.argument = z.im > 0 ? PI / 2 : 3 * PI / 2;
    }
}

void cplxVersRect(Complexe& z) {
    cplxNormalise(z);
    affecte(z.re, std::cos(z.argument) * z.module);
    affecte(z.im, std::sin(z.argument) * z.module);
}

void cplxNormalise(Complexe& z) {
    if (!std::isfinite(z.argument)) return;
    if (z.module < 0) {
        z.module = -z.module;
        z.argument += PI;
    }
    // Shortens a huge angle first, so that the loops below take few turns.
    if (std::fabs(z.argument) > 1e6) z.argument = std::fmod(z.argument, 2 * PI);
    while (z.argument < 0) z.argument += 2 * PI;
    while (z.argument >= 2 * PI) z.argument -= 2 * PI;
}

void cplxAjoute(Complexe& z, const Complexe& w) {
    affecte(z.re, z.re + w.re);
    affecte(z.im, z.im + w.im);
    cplxVersPolaire(z);
}

Complexe enRect(double x, double y) {
    Complexe z;
    cplxRect(z, verifie(x), verifie(y));
    return z;
}

Complexe enPolaire(double m, double a) {
    Complexe z;
    cplxPolaire(z, verifie(m), verifie(a));
    return z;
}
