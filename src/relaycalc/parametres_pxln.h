// The PXLN parameter sheet's own parameters (PXLN_parametres elements 0 to
// 21): each one's control and, for a list, its item texts. The sheet and the
// printed keyword pages read this one table.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

constexpr int nombreParametresPXLN = 22;

struct ParametrePXLN {
    const char* controle;
    // List items, in list order; empty for a number typed in a box.
    QStringList items;
    // Display format of a number's box (empty: the general number form).
    const char* format;
    // A number's range, as its caption names it, and the device's usual
    // value, which the sheet shows until it is confirmed.
    double bas = 0;
    double haut = 0;
    double usuelle = 0;
};

// Element 0..21.
const ParametrePXLN& parametrePXLN(int element);
// The element of the signal emission (EMISSIO_WI): set on the settings
// window's "Signal" page, not on the sheet.
constexpr int elementEmissionPXLN = 7;
// Its item as the settings window sets it: acceleration by zone 1 (0) or by
// zone 2 (1), blocking by zone 5 (2) with blocking overreach.
int16_t emissionPXLN();
// Element 0..21 as the sheet shows it and the keyword pages print it: the
// value stored, or while the sheet was never confirmed the device's usual
// value (a list's first item, as its position 0); the signal emission as the
// settings window sets it.
QVariant valeurParametrePXLN(int element);
// The settings window's choice written into the sheet's stored values, once
// the sheet was confirmed, so that what is saved is what the window sets.
void suitEmissionPXLN();
// A line value in primary ohms (the whole line) per kilometre in secondary
// milliohms, as the sheet shows it and the keyword pages print it ("###0.#",
// the unit the relay takes); fails with no length or ratio.
QString texteParKmPXLN(double primaire);
// The item a list element holds (an empty element holds the first item; an
// element out of the list's range holds none).
QString texteListePXLN(int element, const QVariant& valeur);
