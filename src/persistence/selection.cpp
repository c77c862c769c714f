/*
 * Holds the one selection object that other code shares, and reads the window title and the three
 * names from it.
 */
#include "persistence/selection.h"

EtatSelection selection;

QString titreFenetre() { return QStringLiteral("VORTELINE [") + selection.nomPoste + QStringLiteral("]"); }

QString donneNomBout(int k) {
    switch (k) {
    case 1: return selection.nomPoste;
    case 2: return selection.nomDepart;
    case 3: return selection.nomPiquage;
    // A k outside 1 to 3, such as 0 or 4, gives a null string, not an error.
    default: return QString();
    }
}
