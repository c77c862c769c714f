/*
 * Finds a model's row table through its descriptor and runs the whole table in one direction, live
 * to slot or slot to live. The two emplacement functions only choose the model code, taken from
 * modeleSup for the slot, and pass the work on to the model functions. An unknown model gives a
 * null table, which stops the call before any slot is touched.
 */
#include "superposition/magasin.h"
#include "core/modeles.h"
#include "network/donnees_reseau.h"

void ajouteValeursReseau(LignesMagasin& l, bool avecCoefBoucle) {
    EtatReseau& r = reseau;
    using C = CopiesEmplacement;
    l.push_back(ligneMagasin(r.rapportImpedance, &C::rapportImpedance));
    l.push_back(ligneMagasin(r.coefReportTri, &C::coefReportTri));
    l.push_back(ligneMagasin(r.coefReportMono, &C::coefReportMono));
    l.push_back(ligneMagasin(r.rLigne, &C::rLigne));
    l.push_back(ligneMagasin(r.xLigne, &C::xLigne));
    l.push_back(ligneMagasin(r.positionProtection, &C::positionProtection));
    l.push_back(ligneMagasin(r.typeLiaison, &C::typeLiaison));
    l.push_back(ligneMagasin(r.typeLigne, &C::typeLigne));
    if (avecCoefBoucle) l.push_back(ligneMagasin(r.coefBoucle, &C::coefBoucle));
}

const LignesMagasin* lignesMagasin(int modele) {
    const ModeleRelais* m = modeleRelais(modele);
    return m ? &m->lignesMagasin() : nullptr;
}

bool sauveModele(int modele, int k) {
    const LignesMagasin* lignes = lignesMagasin(modele);
    if (!lignes) return false;
    CopiesEmplacement& c = copie(k);
    // The guard is around one row, not the loop, so a failing row cannot stop those after it. The
    // true returned below means the model has a table, not that every row was copied.
    for (const LigneMagasin& l : *lignes) sauf([&] { l.sauve(c); });
    return true;
}

bool restaureModele(int modele, int k) {
    const LignesMagasin* lignes = lignesMagasin(modele);
    if (!lignes) return false;
    const CopiesEmplacement& c = copie(k);
    for (const LigneMagasin& l : *lignes) sauf([&] { l.restaure(c); });
    return true;
}

bool sauveEmplacement(int k) { return sauveModele(superpo.modeleSup[size_t(emplacement(k))], k); }

bool restaureEmplacement(int k) { return restaureModele(superpo.modeleSup[size_t(emplacement(k))], k); }
