// The superposition's settings store: each model keeps a table of rows, one
// per live variable it saves, pairing the live variable with its copy in a
// slot. Saving a slot copies the live values into the slot, converted to the
// store type; restoring copies them back. Each row stands alone: a row whose
// conversion fails (a value out of range) keeps its destination and the
// others go on.
#pragma once
#include "superposition/etat_superposition.h"

#include <QVariant>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

struct LigneMagasin {
    std::function<void(CopiesEmplacement&)> sauve;
    std::function<void(const CopiesEmplacement&)> restaure;
};
using LignesMagasin = std::vector<LigneMagasin>;

namespace magasin {

// A value as a number: a flag as -1 or 0, an empty variant as 0.
inline double enNombre(bool v) { return v ? -1.0 : 0.0; }
inline double enNombre(const QVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}
template <class T>
    requires std::is_arithmetic_v<T>
double enNombre(T v) {
    return double(v);
}

// A number in the type D: integers rounded halves to even (6 when out of
// range), single precision rounded (6 when out of range).
template <class D>
D depuisNombre(double v) {
    if constexpr (std::is_same_v<D, bool>)
        return v != 0;
    else if constexpr (std::is_same_v<D, int16_t>)
        return versEntier(v);
    else if constexpr (std::is_same_v<D, int32_t>)
        return versLong(v);
    else if constexpr (std::is_same_v<D, float>)
        return versSimple(v);
    else
        return verifie(v);
}

// dest := source, converted; dest is untouched when the conversion fails.
template <class D, class S>
void copieVers(D& dest, const S& source) {
    if constexpr (std::is_same_v<D, S>)
        dest = source;
    else if constexpr (std::is_same_v<D, QVariant>)
        dest = QVariant::fromValue(source);
    else
        dest = depuisNombre<D>(enNombre(source));
}

}  // namespace magasin

// The row of one live variable and its copy.
template <class L, class S>
LigneMagasin ligneMagasin(L& vivant, S CopiesEmplacement::*copie) {
    return {[&vivant, copie](CopiesEmplacement& c) { magasin::copieVers(c.*copie, vivant); },
            [&vivant, copie](const CopiesEmplacement& c) { magasin::copieVers(vivant, c.*copie); }};
}

// One row per element premier..dernier of an array, same index both sides.
template <class A, class B>
void ajouteElementsMagasin(LignesMagasin& lignes, A& vivant, B CopiesEmplacement::*copie, int premier,
                           int dernier) {
    for (int i = premier; i <= dernier; ++i) {
        const size_t n = size_t(i);
        lignes.push_back({[&vivant, copie, n](CopiesEmplacement& c) {
                              if (n >= std::size(vivant) || n >= std::size(c.*copie)) leveErreur(errIndice);
                              magasin::copieVers((c.*copie)[n], vivant[n]);
                          },
                          [&vivant, copie, n](const CopiesEmplacement& c) {
                              if (n >= std::size(vivant) || n >= std::size(c.*copie)) leveErreur(errIndice);
                              magasin::copieVers(vivant[n], (c.*copie)[n]);
                          }});
    }
}

// The network values every model saves after its own rows; coefBoucle only
// for the models that keep it.
void ajouteValeursReseau(LignesMagasin& lignes, bool avecCoefBoucle);

// The table of a model code; nullptr for a code outside 1..12.
const LignesMagasin* lignesMagasin(int modele);

// Save and restore of one model's rows in slot k (1, any other value 2);
// a model without a table does nothing and answers false.
bool sauveModele(int modele, int k);
bool restaureModele(int modele, int k);
// The same with the slot's own model code (modeleSup).
bool sauveEmplacement(int k);
bool restaureEmplacement(int k);
