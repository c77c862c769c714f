/*
 * Turns a model code into its ordered record, checks that its values are finite and writes them.
 * The check and the save both get the list from valeursModele, so they see the same layout.
 */
#include "persistence/valeurs_modeles.h"
#include "core/erreurs.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "persistence/base.h"
#include "persistence/valeurs_tr.h"

bool valeursModele(int32_t typeProtection, QVariantList& valeurs) {
    const ModeleRelais* m = modeleRelais(typeProtection);
    // On an unknown code the caller's list is left untouched, so the result must be tested before
    // the list is used.
    if (!m) return false;
    valeurs = m->valeurs();
    return true;
}

void verifieValeursModele(int32_t typeProtection) {
    QVariantList valeurs;
    // A code with no model passes this check silently; sauveValeursModele reports it by returning
    // false.
    if (!valeursModele(typeProtection, valeurs)) return;
    const EtapeCalcul etape("the settings as computed");
    for (int i = 0; i < valeurs.size(); ++i)
        exige(valeurFinie(valeurs[i]), errDepassement, [i] {
            return QStringLiteral("value %1 of the setting is infinite or not a number: check the values the "
                                  "window shows and its network data")
                .arg(i + 1);
        });
}

bool sauveValeursModele() {
    QVariantList valeurs;
    if (!valeursModele(selection.typeProtection, valeurs)) return false;
    // The whole list is checked before the first write: in a single loop, a bad value 30 would be
    // found with 29 already written.
    for (const QVariant& v : valeurs)
        if (!valeurFinie(v)) throw ErreurBase("le réglage contient une valeur infinie ou indéterminée");
    // ecritTR is given a value but no place, so the position has to be reset before the first one.
    initPositionTR();
    for (const QVariant& v : valeurs) ecritTR(v);
    return true;
}
