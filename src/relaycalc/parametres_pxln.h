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
// Element 0..21 as the sheet shows it and the keyword pages print it: the
// value stored, or while the sheet was never confirmed the device's usual
// value (a list's first item, as its position 0).
QVariant valeurParametrePXLN(int element);
// The item a list element holds (an empty element holds the first item; an
// element out of the list's range holds none).
QString texteListePXLN(int element, const QVariant& valeur);
