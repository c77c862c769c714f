// Text labels of the plot: free texts typed by the user and value labels
// placed by the drawing code, the control array picText of the window that
// holds the plot, positioned in ohms. Numbers are never given twice within
// one drawing; a removed label leaves its number empty.
#pragma once
#include "plot/surface.h"

#include <QFont>
#include <QString>

class QLabel;

// A free text at (x, y), made current for typing.
void ajouteTexte(double x, double y);
// Ends the typing of the current label (removed when empty).
void termineTexte();
// A value label at the plot's current drawing position.
void ajouteLibelle(double valeur);
void ajouteLibelle(const QString& texte);
// A number beside an axis at its tick (x, y), as ancreEtiquette places it.
void ajouteLibelleAxe(const QString& texte, Ancrage a, double x, double y);
// The same for the pieces of the axis titles (the caller restyles and
// places it; a label kept from the previous drawing stays where it is until then).
void ajouteLibelleSymbole(const QString& texte);
// The font a value label is made with.
QFont policeLibelle();
// Takes back the label just made: hidden, its number free for the next.
void retireDerniereEtiquette();
// Prepares label i for editing and presses the text tool.
void editeTexte(int i);
// Removes the label being typed (Escape).
void abandonneTexte();

// Label i of the plot's window, nullptr when that number is empty.
QLabel* etiquetteTrace(int i);
// Its left and top corner in ohms.
double gaucheEtiquette(const QLabel* l);
double hautEtiquette(const QLabel* l);
// A number as its shortest decimal text with the user's decimal mark.
QString texteValeur(double valeur);
