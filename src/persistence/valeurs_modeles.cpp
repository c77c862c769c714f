#include "persistence/valeurs_modeles.h"
#include "core/erreurs.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "persistence/base.h"
#include "persistence/valeurs_tr.h"

bool valeursModele(int32_t typeProtection, QVariantList& valeurs) {
    const ModeleRelais* m = modeleRelais(typeProtection);
    if (!m) return false;
    valeurs = m->valeurs();
    return true;
}

void verifieValeursModele(int32_t typeProtection) {
    QVariantList valeurs;
    if (!valeursModele(typeProtection, valeurs)) return;
    for (const QVariant& v : valeurs)
        if (!valeurFinie(v)) leveErreur(errDepassement);
}

bool sauveValeursModele() {
    QVariantList valeurs;
    if (!valeursModele(selection.typeProtection, valeurs)) return false;
    for (const QVariant& v : valeurs)
        if (!valeurFinie(v)) throw ErreurBase("le réglage contient une valeur infinie ou indéterminée");
    initPositionTR();
    for (const QVariant& v : valeurs) ecritTR(v);
    return true;
}
