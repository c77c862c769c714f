// Keyword-sheet lines: a keyword in bold, then at column 60 its field. A
// field is one text with a small mark-up: "\" starts a comment (small
// italics) with the next character, "~" starts a value (bold, in a box),
// "#" inside a comment prints the next character in the "Symbol" font ("##"
// a plain "#"); a field that starts with neither begins with a value. Each
// part ended by "\" or "~" is followed by a move to the next tab stop (every
// 12 columns).
#pragma once
#include <QString>
#include <cstdint>

// Prints the field from the current position, ends the line and advances
// the progress figure by one.
void imprimeChamp(const QString& champ);
// A small gap, the keyword in bold at its column, the field at column 60.
void imprimeMotCle(int16_t colonne, const QString& motCle, const QString& champ);
