/*
 * Builds a record of 56 values from reglages and reseau, the longest fixed list after that of
 * valeursPXLN. Many entries are pairs, a REZ1_ des value followed by an ht value, and some of the
 * ht values live in REL100_ and PDS_ fields that other models' records also store. Two sets of
 * timers are written, SA511_tempo near the start and PD3A_t1 to PD3A_t4 near the end.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// Counted from 0, the r pairs fill positions 13 to 22 and the x pairs 23 to 32, each in the order
// 1, 2, 3, e, ap. REZ1_r_2des is thus at 15 with REL100_r2_ht at 16, and REZ1_x_2des at 25 with
// PDS_X2_HT at 26. The pairing lies in the order alone, so both halves must move together.
QVariantList valeursREZ1() {
    // SA511_tempo is read from index 0 here, while the other records that store it start at 1:
    // SA511_tempo[1] is the second value of this list.
    const EtatReglages& g = reglages;
    // The network values are at positions 43 to 48, with courantSecondaire apart at 55, after the
    // second set of timers and the flags.
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout. The shared
    // stage timers 0..3 are written as they stand, and the signalling flag
    // twice (positions 4 and 53).
    return {valeurLong(g.SA511_tempo[0]),
            valeurLong(g.SA511_tempo[1]),
            valeurLong(g.SA511_tempo[2]),
            valeurLong(g.SA511_tempo[3]),
            valeurDrapeau(g.SA511_Teleaction),
            valeurEntier(g.PXLC_a1),
            valeurEntier(g.PXLC_a2),
            valeurEntier(g.PXLP_a3),
            valeurEntier(g.REZ1_a_E),
            valeurEntier(g.REZ1_BCC_1),
            valeurEntier(g.REZ1_BCC_2),
            valeurEntier(g.REZ1_BCC_3),
            valeurEntier(g.REZ1_BCC_E),
            QVariant(g.REZ1_r_1des),
            QVariant(g.REL100_r1_ht),
            QVariant(g.REZ1_r_2des),
            QVariant(g.REL100_r2_ht),
            QVariant(g.REZ1_r_3des),
            QVariant(g.REL100_r3_ht),
            QVariant(g.REZ1_r_edes),
            QVariant(g.REZ1_R_Ereg_ht),
            QVariant(g.REZ1_r_apdes),
            QVariant(g.REZ1_R_apreg_ht),
            QVariant(g.REZ1_x_1des),
            QVariant(g.PDS_X1_HT),
            QVariant(g.REZ1_x_2des),
            QVariant(g.PDS_X2_HT),
            QVariant(g.REZ1_x_3des),
            QVariant(g.PDS_X3_HT),
            QVariant(g.REZ1_x_edes),
            QVariant(g.REZ1_X_Ereg_ht),
            QVariant(g.REZ1_x_apdes),
            valeurLong(g.REZ1_X_apreg_ht),
            valeurSimple(g.REZ1_kn_1des),
            valeurSimple(g.REZ1_kn_2des),
            valeurSimple(g.REZ1_kn_3des),
            valeurSimple(g.REZ1_kn_edes),
            valeurDrapeau(g.REZ1_Zone1aval),
            valeurDrapeau(g.REZ1_Zone2aval),
            valeurDrapeau(g.REZ1_Zone3aval),
            valeurDrapeau(g.REZ1_ZoneEaval),
            valeurSimple(g.PD3A_teta),
            valeurEntier(g.REZ1_argZo),
            QVariant(r.coefReportMono),
            QVariant(r.coefReportTri),
            valeurEntier(r.positionProtection),
            QVariant(r.coefBoucle),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurEntier(g.PD3A_t1),
            valeurEntier(g.PD3A_t2),
            valeurEntier(g.PD3A_t3),
            valeurEntier(g.PD3A_t4),
            valeurDrapeau(g.SA511_Teleaction),
            valeurDrapeau(g.PD3A_Acceleration),
            valeurSimple(r.courantSecondaire)};
}
