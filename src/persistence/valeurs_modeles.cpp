#include "persistence/valeurs_modeles.h"
#include "core/modeles.h"
#include "core/selection.h"

bool sauveValeursModele() {
    const ModeleRelais* m = modeleRelais(selection.typeProtection);
    if (!m) return false;
    m->sauveValeurs();
    return true;
}
