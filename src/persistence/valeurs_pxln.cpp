/*
 * Builds a record of 67 values from reglages and reseau in stages: a literal list of 21, then
 * loops that append the rest. The order of the statements is therefore the layout, and moving a
 * loop moves its whole block. The parameter sheet's entries are copied without a type helper.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

QVariantList valeursPXLN() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout.
    QVariantList valeurs{QVariant(g.SA511_deltar),
                         QVariant(g.SA511_deltar_ht),
                         QVariant(g.Epac_deltaf),
                         valeurEntier(g.SA511_programmeBlocage),
                         valeurDrapeau(g.PXLN_IoActif),
                         QVariant(g.PXLN_io),
                         valeurDrapeau(g.Epac_chkIi),
                         QVariant(g.Epac_Ii),
                         valeurDrapeau(g.Epac_chkIp),
                         QVariant(g.Epac_Ip),
                         QVariant(g.Epac_tempo),
                         valeurDrapeau(g.Epac_verrEmission),
                         valeurDrapeau(g.Epac_verrReception),
                         QVariant(g.Epac_rmoc_bt),
                         QVariant(g.Epac_rmoc_ht),
                         QVariant(g.Epac_rbic_bt),
                         QVariant(g.Epac_rbic_ht),
                         QVariant(g.Epac_rmor_bt),
                         QVariant(g.Epac_rmor_ht),
                         QVariant(g.Epac_rbir_bt),
                         QVariant(g.Epac_rbir_ht)};
    // Index 0 is left out: SA511_x[1] to SA511_x[5] take places 22 to 26.
    for (size_t k = 1; k <= 5; ++k) valeurs.push_back(QVariant(g.SA511_x[k]));
    valeurs.push_back(QVariant(g.SA511_ro));
    // Timers 1 to 4 take places 28 to 31, just after SA511_ro at 27; index 5, which valeursEpac
    // stores, has no place in this record.
    for (size_t k = 1; k <= 4; ++k) valeurs.push_back(valeurLong(g.SA511_tempo[k]));
    // These fill places 32 to 39. PXLN_Signal (36) and Epac_signal (37) are two fields, stored as
    // a flag and as an integer, and are not interchangeable.
    for (const QVariant& v : {valeurLong(g.PXLN_Td), valeurDrapeau(g.PXLN_maitre), valeurDrapeau(g.SA511_Teleaction),
                              valeurDrapeau(g.SA511_porteereduite), valeurDrapeau(g.PXLN_Signal),
                              valeurEntier(g.Epac_signal), valeurEntier(g.Epac_mono), valeurDrapeau(g.PXLN_reduc)})
        valeurs.push_back(v);
    // The parameter sheet's 22 entries as the sheet holds them (empty until
    // it is confirmed).
    for (size_t k = 0; k < 22; ++k) valeurs.push_back(g.PXLN_parametres[k]);
    // The sheet fills 40 to 61, so these take 62 to 67. A braced list in a range-for needs one
    // element type, hence the explicit QVariant around the plain numbers beside the helpers'
    // results.
    for (const QVariant& v : {QVariant(r.coefReportTri), QVariant(r.coefReportMono), QVariant(r.rLigne),
                              QVariant(r.xLigne), valeurEntier(r.positionProtection),
                              valeurSimple(r.courantSecondaire)})
        valeurs.push_back(v);
    return valeurs;
}
