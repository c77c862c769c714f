#include "persistence/valeurs_modeles.h"
#include "core/erreurs.h"
#include "persistence/base.h"
#include "persistence/selection.h"
#include "persistence/valeurs_tr.h"

bool valeursModele(int32_t typeProtection, QVariantList& valeurs) {
    switch (typeProtection) {
    case 1: valeurs = valeursSA511(); return true;
    case 2: valeurs = valeursEpac(); return true;
    case 3: valeurs = valeursPD3A(); return true;
    case 4: valeurs = valeursPDS(); return true;
    case 5: valeurs = valeursPXLC(); return true;
    case 6: valeurs = valeursPXLP(); return true;
    case 7: valeurs = valeursPXLN(); return true;
    case 8: valeurs = valeursRAZOA(); return true;
    case 9: valeurs = valeursREL100(); return true;
    case 10: valeurs = valeursREZ1(); return true;
    case 11: valeurs = valeursRXAP(); return true;
    case 12: valeurs = valeursS321(); return true;
    default: return false;
    }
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
