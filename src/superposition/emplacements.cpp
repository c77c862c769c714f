#include "superposition/emplacements.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "persistence/choix_protection.h"
#include "core/selection.h"
#include "superposition/magasin.h"

#include <cmath>

namespace {

const double angleParDefaut = 75 * PI / 180;

// The relay's end for the section pair of a three-ended line: the copy of a
// slot already saved since the window opened, else the live value (the
// copy would belong to an earlier opening).
int16_t positionDe(int k) {
    if (superpo.sauveCetteOuverture[size_t(k)]) return copie(k).positionProtection;
    return reseau.positionProtection;
}

// Sections (1..3) joining the ends of the two relays of a three-ended line;
// false for a pair outside the table.
bool paireTroisBouts(int& i, int& j) {
    const int p1 = positionDe(1), p2 = positionDe(2);
    const bool ab = (p1 == 0 || p1 == 1) && (p2 == 0 || p2 == 1);
    const bool ac = (p1 == 0 && p2 == 2) || (p1 == 2 && p2 == 0) || (p1 == 2 && p2 == 2);
    const bool bc = (p1 == 1 && p2 == 2) || (p1 == 2 && p2 == 1);
    if (ab) {
        i = 1;
        j = 2;
    } else if (ac) {
        i = 1;
        j = 3;
    } else if (bc) {
        i = 2;
        j = 3;
    } else {
        return false;
    }
    return true;
}

double angleOuDefaut(double a) { return a == 0 ? angleParDefaut : a; }

// Section i alone (line kinds 0 and 1).
void copieTroncon(int i, bool avecXo) {
    EtatReseau& n = reseau;
    const size_t s = size_t(i);
    n.xLigne = n.trXL[s];
    n.rLigne = n.trRL[s];
    n.zLigne = n.trZL[s];
    n.longueurLigne = n.trLongueur[s];
    sauf(valeursParKm);
    n.argLigne = angleOuDefaut(n.trPhi[s]);
    n.koLigne = n.trKo[s];
    n.argKoLigne = n.trAko[s];
    if (avecXo) n.xoLigne = n.trXo[s];
}

// Two sections in series. Each total is computed on its own: one that
// cannot be computed keeps its value and the others are still computed.
void deuxTroncons(int i, int j) {
    EtatReseau& n = reseau;
    const size_t a = size_t(i), b = size_t(j);
    const auto& L = n.trLongueur;
    sauf([&] { n.xLigne = verifie(n.trXL[a] + n.trXL[b]); });
    sauf([&] { n.rLigne = verifie(n.trRL[a] + n.trRL[b]); });
    sauf([&] { n.zLigne = racine(verifie(n.rLigne * n.rLigne + n.xLigne * n.xLigne)); });
    sauf([&] { n.longueurLigne = verifie(L[a] + L[b]); });
    sauf(valeursParKm);
    sauf([&] { n.argLigne = angleOuDefaut(std::atan(divise(n.xLigne, n.rLigne))); });
    sauf([&] {
        const double x = verifie(n.trXo[a] * L[a] + n.trXo[b] * L[b]);
        const double r = verifie(n.trRo[a] * L[a] + n.trRo[b] * L[b]);
        n.argZoLigne = angleOuDefaut(std::atan(divise(x, r)));
    });
    sauf([&] { n.koLigne = divise(n.trKo[a] * n.trXL[a] + n.trKo[b] * n.trXL[b], n.xLigne); });
    sauf([&] { n.argKoLigne = divise(n.trAko[a] * n.trXL[a] + n.trAko[b] * n.trXL[b], n.xLigne); });
}

}  // namespace

void chargeReglagePoste(int slot) {
    piegeSup([&] {
        const int k = emplacement(slot);
        rendIdentiteCourante(k);
        core.numeroErreur = 0;
        choisitProtection(false);
        // The relay is named by the model chosen: relay 1's box of the
        // start window holds only its prompt, which would show and be saved
        // as the relay's name.
        if (core.numeroErreur == 0) identiteSup(k).nomProtection = selection.nomProtection;
        superpo.modeleSup[size_t(k)] = versEntier(selection.typeProtection);
        memoriseIdsCourants(k);
    });
}

void rendIdentiteCourante(int k) {
    const IdentiteReglage& id = identiteSup(k);
    EtatSelection& s = selection;
    s.nomPoste = id.nomPoste;
    s.nomDepart = id.nomDepart;
    s.nomPiquage = id.nomPiquage;
    s.nomProtection = id.nomProtection;
    s.indexProtection = id.indexProtection;
    s.numeroProtection = id.numeroProtection;
}

void memoriseIdsCourants(int k) { relaisSup(k).ids = idsCourants(); }

void rendIdsCourants(int k) { fixeIdsCourants(relaisSup(k).ids); }

void calculeImpedanceLigne(int slot) {
    piegeSup([&] {
        const int k = emplacement(slot);
        int i = 0, j = 0;
        switch (reseau.typeLigne) {
        case 0: copieTroncon(1, true); break;
        case 1: copieTroncon(1, false); break;
        case 2: deuxTroncons(1, 2); break;
        case 3:
            if (paireTroisBouts(i, j)) deuxTroncons(i, j);
            break;
        default: break;
        }
        CopiesEmplacement& c = copie(k);
        c.argLigne = reseau.argLigne;
        c.rLigne = reseau.rLigne;
        c.xLigne = reseau.xLigne;
        c.koLigne = reseau.koLigne;
    });
}

void sauveCopieSuperposition() {
    piegeSup([] {
        const int k = emplacement(superpo.emplacementCourant);
        if (sauveEmplacement(k)) superpo.sauveCetteOuverture[size_t(k)] = true;
    });
}
