/*
 * Reorders the ends of a three-ended line across the parallel section arrays. trBout is swapped
 * with the data, so it still tells which end each entry belongs to after a sort by length.
 */
#include "network/bouts.h"
#include "network/donnees_reseau.h"

#include <utility>

void echangeBouts(int i, int j) {
    if (i < 1 || i > 3 || j < 1 || j > 3) return;
    EtatReseau& r = reseau;
    for (TableBouts* t : {&r.trLongueur, &r.trXL, &r.trRL, &r.trZL, &r.trKo, &r.trAko, &r.trPhi, &r.trXo, &r.trRo,
                          &r.trPhio})
        std::swap((*t)[i], (*t)[j]);
    std::swap(r.trBout[i], r.trBout[j]);
}

void retablitOrdreBouts() {
    if (reseau.typeLigne != 3) return;
    // With trBout 3, 1, 2, the first swap gives 1, 3, 2 and the last 1, 2, 3.
    if (reseau.trBout[1] != 1) echangeBouts(1, 2);
    if (reseau.trBout[1] != 1) echangeBouts(1, 3);
    if (reseau.trBout[2] != 2) echangeBouts(2, 3);
}

void trieBoutsLongueur() {
    if (reseau.typeLigne != 3) return;
    if (reseau.trLongueur[1] > reseau.trLongueur[2]) echangeBouts(1, 2);
    if (reseau.trLongueur[2] > reseau.trLongueur[3]) echangeBouts(2, 3);
    if (reseau.trLongueur[1] > reseau.trLongueur[2]) echangeBouts(1, 2);
}
