// The frame every settings report shares: the page sequence, the settings-
// table heading and the pieces of the inline rows. The column grid, numbers
// and units are those of printing/colonnes.h.
#pragma once
#include <QString>
#include <cstdint>
#include <initializer_list>

// Page 1: when it is chosen, the diagnostics under the progress caption
// "Page 1 : diagnostics" with the model's count.
void pageDiagnosticsRapport(int16_t compte);
// Turns to page 2. When it is chosen: the line characteristics under the
// caption legendeLigne (count 13), then the progress starts again with the
// settings caption; false when page 2 is not chosen.
bool pageLigneRapport(const QString& legendeLigne, int16_t compte, const QString& legende);
// Turns to a further page. When it is chosen: progress caption and count,
// the frame of cadreSuite, font size 10; false when it is not chosen.
bool pageSuiteRapport(int16_t compte, const QString& legende);

struct TitreColonne {
    int16_t colonne;
    const char* texte;
};
// Settings-table heading at the given height: the first text at column 0,
// the others right-aligned on their columns, in bold at 10 points; then the
// frame of cadreReglages and two line ends, so that the first row lies two
// lines under the frame's top edge.
void imprimeEnteteReglages(const QString& premier, std::initializer_list<TitreColonne> autres, double haut);

// Pieces of the inline rows: a label in italics at its column; a text at a
// column; a value in bold through imprimeNombre at a column; a unit " W"
// (the ohm sign) and its suffix at a column, ending the line when asked.
void imprimeLibelle(int16_t colonne, const QString& libelle);
void imprimeTexte(int16_t colonne, const QString& texte, bool finLigne = false);
void imprimeValeur(int16_t colonne, double valeur);
void imprimeOhm(int16_t colonne, const QString& suffixe, bool finLigne = false);
// n steps of the progress figure.
void avance(int n = 1);
