// The superposed settings pages: the settings of each relay printed in its
// frame of the superposition's settings sheet by the page of its model.
//
// A page restores its slot, makes its start-of-page conversions, then opens
// with ouvrePageSup (progress figure, blank lines, the model's title in bold
// at size 10, a blank line, bold off, as the model's row of the table says)
// and prints its rows with the primitives of printing/colonnes.h. Pages go
// on past a failing statement (each under sauf) unless their model says
// otherwise.
#pragma once
#include "core/erreurs.h"

#include <QString>
#include <cstdint>

// The opening of a model's page, per relay (index 1, 2; entry 0 unused).
struct MembrePageSup {
    const char* titre[3];
    const char* legende[3];   // progress caption; nullptr: no progress figure of its own
    int16_t vides[3];         // empty prints before the title
    bool titreFinitLigne[3];  // false: the page goes on on the title's line (no blank line, bold kept)
    bool coupeGras[3];        // bold off after the blank line under the title
};

// The row of a model code 1..12; nullptr for any other code.
const MembrePageSup* membrePageSup(int modele);

// Opening steps after the restore and the conversions.
void ouvrePageSup(int modele, int k);

// The page of relay k's model (modeleSup); a code outside 1..12 prints nothing.
void imprimePageSup(int k);

// v := a / b, or 0 when the division fails: a secondary value computed for a
// page is never left at another setting's value.
void convertitOuZero(double& v, double a, double b);
// The same for any value a page computes: v := calcul(), or 0 when it fails.
template <class F>
void calculeOuZero(double& v, F&& calcul) {
    try {
        v = verifie(calcul());
    } catch (const ErreurExecution&) {
        v = 0;
    }
}
