// Tying one setting to one slot: making it current and asking its model,
// the line totals of its slot, and the save of the live settings into the
// slot of emplacementCourant. Each traps its errors into numeroErreurSup.
#pragma once

// Relay k's names, list index and number made the current selection's.
void rendIdentiteCourante(int k);
// The current row ids kept as relay k's, and back.
void memoriseIdsCourants(int k);
void rendIdsCourants(int k);

// Makes setting k current (names of relay k), asks its relay model, and
// keeps the model code and the current row ids as relay k's.
void chargeReglagePoste(int k);
// Line totals of the current line data by line kind, written to the live
// totals and copied into slot k (argLigne, rLigne, xLigne, line ko).
void calculeImpedanceLigne(int k);
// Saves the live settings into the slot of emplacementCourant with the
// member of that slot's model; a code outside 1..12 saves nothing.
void sauveCopieSuperposition();
