// The ordered value store TR: the values of one record as a sequence of rows
// (key, position), each value kept with its kind.
//
// A relay setting's values live under its Réglage id (idReglageCourant). A
// caller with a record of its own passes its own key: the line-end windows
// use cleValeursLigne(), which never meets a relay key.
#pragma once
#include "core/portee.h"
#include <QVariant>
#include <cstdint>
#include <vector>

// Kinds of stored values.
enum : int16_t {
    trVide = 0,    // empty
    trEntier = 2,  // 16-bit integer (a flag: -1 or 0)
    trLong = 3,    // 32-bit integer
    trSimple = 4,  // single float
    trDouble = 5,  // double float
};

// A value with its stored kind, as the writers pass it.
inline QVariant valeurEntier(int16_t v) { return QVariant::fromValue<int16_t>(v); }
inline QVariant valeurDrapeau(bool b) { return valeurEntier(b ? -1 : 0); }
inline QVariant valeurLong(int32_t v) { return QVariant::fromValue<int32_t>(v); }
inline QVariant valeurSimple(float v) { return QVariant::fromValue<float>(v); }

// False for a Single or a Double that is infinite or NaN: no table stores it.
bool valeurFinie(const QVariant& valeur);
// Raises ErreurBase with the store's refusal for such a value.
void exigeValeurFinie(const QVariant& valeur);

// positionTR := 0.
void initPositionTR();
// Stores the value at (key, positionTR), replacing the value there, then
// advances the position, whatever the outcome. The value keeps its kind:
// int16_t, int32_t, float, double or empty (an invalid QVariant); a bool is
// stored as the 16-bit flag. An infinite or NaN value is never stored.
// False when nothing was stored.
bool ecritTR(const QVariant& valeur);
bool ecritTR(const QVariant& valeur, int32_t cle);
// The value at (key, positionTR) with its kind, then advances the position.
// No value there gives an empty QVariant and sets valeurManquante.
QVariant litTR();
QVariant litTR(int32_t cle);

// Removes the values of the key from the position on.
void tronqueTR(int32_t cle, int32_t position);

// Key of the line-end windows' own record for the setting named by the
// current selection: -(its Réglage id + 1), so -1 while it is not stored.
int32_t cleValeursLigne();
int32_t cleValeursLigne(int32_t idReglage);
// The record under -1 was written in this run for the selection named now
// (the store reads it for no other selection).
bool brouillonLigneDeLaSelection();

// While a guard lives, a value that cannot be stored raises ErreurBase
// instead of being skipped (a save undoes itself whole).
class EcritureStricteTR {
public:
    EcritureStricteTR();

private:
    Pendant<bool> m_stricte;
};

// While a guard lives, the values written under its key, which held no value
// when the guard was made, are added without looking for a stored one first
// (a position written a second time is looked for).
class AjoutTR {
public:
    explicit AjoutTR(int32_t cle);
    ~AjoutTR();
    AjoutTR(const AjoutTR&) = delete;
    AjoutTR& operator=(const AjoutTR&) = delete;
};
