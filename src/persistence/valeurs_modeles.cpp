#include "persistence/valeurs_modeles.h"
#include "core/selection.h"

bool sauveValeursModele() {
    switch (selection.typeProtection) {
    case 1: sauveSA511(); return true;
    case 2: sauveEpac(); return true;
    case 3: sauvePD3A(); return true;
    case 4: sauvePDS(); return true;
    case 5: sauvePXLC(); return true;
    case 6: sauvePXLP(); return true;
    case 7: sauvePXLN(); return true;
    case 8: sauveRAZOA(); return true;
    case 9: sauveREL100(); return true;
    case 10: sauveREZ1(); return true;
    case 11: sauveRXAP(); return true;
    case 12: sauveS321(); return true;
    default: return false;
    }
}
