// Order of the line ends in the section arrays.
#pragma once

// Swaps the section data of ends i and j (1..3) in every section array.
void echangeBouts(int i, int j);
// Three-ended line: puts the ends back in the order A, B, C.
void retablitOrdreBouts();
// Three-ended line: orders the ends by increasing length.
void trieBoutsLongueur();
