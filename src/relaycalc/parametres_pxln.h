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
};

// Element 0..21.
const ParametrePXLN& parametrePXLN(int element);
// The item a list element holds (an empty element holds the first item; an
// element out of the list's range holds none).
QString texteListePXLN(int element, const QVariant& valeur);
