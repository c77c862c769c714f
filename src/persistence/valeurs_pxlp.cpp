/*
 * Builds a record of 36 values from reglages and reseau. Its opening looks like that of
 * valeursPXLC but carries five X values and five reg values where the other has four of each, so
 * the two layouts part from the third place on. Both draw on the same PD3A_ and PXLC_ fields.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// Value n of the first five pairs with value n + 5: PD3A_x3_bt at 3 goes with PD3A_X3reg_BT at 8.
// The timers PD3A_t1 to PD3A_t4 are at 21 to 24, followed by PXLP_T5des at 25. coefReportTri (31)
// precedes coefReportMono (32), the reverse of valeursPXLC.
QVariantList valeursPXLP() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout.
    return {QVariant(g.PD3A_X1_bt),
            QVariant(g.PD3A_X2_bt),
            QVariant(g.PD3A_x3_bt),
            QVariant(g.PD3A_X4_bt),
            QVariant(g.PXLC_X5_bT),
            QVariant(g.PD3A_X1reg_BT),
            QVariant(g.PD3A_X2reg_BT),
            QVariant(g.PD3A_X3reg_BT),
            QVariant(g.PD3A_X4reg_BT),
            QVariant(g.PXLC_X5reg_BT),
            valeurSimple(g.PD3A_teta),
            QVariant(g.PXLC_pk5),
            QVariant(g.PXLP_ab),
            QVariant(g.PXLP_angleAB),
            valeurEntier(g.PXLP_g),
            QVariant(g.PDS_delta),
            valeurEntier(g.PXLC_teta),
            valeurDrapeau(g.SA511_Teleaction),
            valeurDrapeau(g.PD3A_Acceleration),
            valeurDrapeau(g.PDS_Doublee),
            valeurEntier(g.PD3A_t1),
            valeurEntier(g.PD3A_t2),
            valeurEntier(g.PD3A_t3),
            valeurEntier(g.PD3A_t4),
            valeurEntier(g.PXLP_T5des),
            QVariant(g.PXLP_rMaxPoste),
            QVariant(g.SA511_ro),
            QVariant(g.PD3A_ko_reg),
            QVariant(g.PXLC_ir),
            valeurDrapeau(g.PD3A_Pompage),
            QVariant(r.coefReportTri),
            QVariant(r.coefReportMono),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurEntier(r.positionProtection),
            valeurSimple(r.courantSecondaire)};
}
