#include "reglage_test.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "relayforms/fenetres_reglage.h"

void dechargeFenetresReglage() {
    for (int code = codeSA511; code <= codeS321; ++code)
        if (const ModeleRelais* m = modeleRelais(code)) m->dechargeFenetre();
}

bool proposeReglage(int modele) {
    core.modeReglerTout = true;
    core.numeroErreur = 0;
    chargeFenetreReglage(modele);
    dechargeFenetresReglage();
    core.modeReglerTout = false;
    const bool ok = core.numeroErreur == 0;
    core.numeroErreur = 0;
    return ok;
}
