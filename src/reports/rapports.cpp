/*
 * Looks up the relay model and runs its report printer.
 */
#include "reports/rapports.h"
#include "core/modeles.h"

void imprimeRapport(int32_t typeProtection) {
    if (const ModeleRelais* m = modeleRelais(typeProtection)) m->imprimeRapport();
}
