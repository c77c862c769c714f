#include "persistence/valeurs_modeles.h"
#include "persistence/selection.h"

bool sauveValeursModele() {
    switch (selection.typeProtection) {
    case 1: sauveSA511(); return true;
    case 4: sauvePDS(); return true;
    case 5: sauvePXLC(); return true;
    case 7: sauvePXLN(); return true;
    case 8: sauveRAZOA(); return true;
    default: return false;
    }
}
