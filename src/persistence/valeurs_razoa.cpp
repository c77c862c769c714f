/*
 * Builds a record of 42 values from reglages and reseau. The model's own integers, X values and Z
 * values come first, then the reg values, the flags and the network values, with the timers near
 * the end. Each value is known by its place alone, so the helper chosen for it and its position
 * have to stay as they are for stored records to keep their meaning.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// The X values at 3 to 5 have their reg counterparts at 15 to 17, while RAZOA_R1reg_BT to
// RAZOA_R3reg_BT follow at 18 to 20. The network values are split: 30 to 33, then 35 and 36 after
// RAZOA_dmini, and courantSecondaire at 42. The timers at 37 to 40 are the PD3A_ ones shared with
// other models, and RAZOA_TReg follows them at 41.
QVariantList valeursRAZOA() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout.
    return {valeurEntier(g.RAZOA_y),
            valeurEntier(g.RAZOA_Jo),
            QVariant(g.PD3A_X1_bt),
            QVariant(g.PD3A_X2_bt),
            QVariant(g.PD3A_x3_bt),
            QVariant(g.RAZOA_r1_bt),
            valeurEntier(g.RAZOA_a),
            valeurEntier(g.RAZOA_b),
            valeurEntier(g.RAZOA_P1),
            valeurEntier(g.RAZOA_P2),
            valeurEntier(g.RAZOA_p3),
            QVariant(g.RAZOA_z2_bt),
            QVariant(g.RAZOA_Zf_bt),
            QVariant(g.RAZOA_Zr_bt),
            QVariant(g.PD3A_X1reg_BT),
            QVariant(g.PD3A_X2reg_BT),
            QVariant(g.PD3A_X3reg_BT),
            QVariant(g.RAZOA_R1reg_BT),
            QVariant(g.RAZOA_R2reg_BT),
            QVariant(g.RAZOA_R3reg_BT),
            valeurSimple(g.PD3A_teta),
            QVariant(g.PD3A_ko_reg),
            valeurDrapeau(g.RAZOA_mrc),
            valeurDrapeau(g.RAZOA_mrl),
            valeurDrapeau(g.PD3A_Pompage),
            valeurDrapeau(g.PD3A_Verrouillage),
            valeurDrapeau(g.PD3A_Acceleration),
            QVariant(g.RAZOA_DD),
            QVariant(g.RAZOA_rMaxPoste),
            QVariant(r.coefReportMono),
            QVariant(r.coefReportTri),
            valeurEntier(r.positionProtection),
            QVariant(r.coefBoucle),
            valeurSimple(g.RAZOA_dmini),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurEntier(g.PD3A_t1),
            valeurEntier(g.PD3A_t2),
            valeurEntier(g.PD3A_t3),
            valeurEntier(g.PD3A_t4),
            valeurEntier(g.RAZOA_TReg),
            valeurSimple(r.courantSecondaire)};
}
