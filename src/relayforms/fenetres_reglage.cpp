#include "relayforms/fenetres_reglage.h"
#include "core/modeles.h"

void chargeFenetreReglage(int32_t typeProtection) {
    if (const ModeleRelais* m = modeleRelais(typeProtection)) m->chargeFenetre();
}

void montreFenetreReglage(int32_t typeProtection) {
    if (const ModeleRelais* m = modeleRelais(typeProtection)) m->montreFenetre();
}

bool reglageDisponible(int32_t typeProtection) {
    const ModeleRelais* m = modeleRelais(typeProtection);
    return m && m->chargeFenetre;
}
