/*
 * Builds a record of 30 values from reglages and reseau, each in a fixed place. The X values fill
 * places 1 to 4 and their Reg counterparts 5 to 8, in the same order, so X2 at 2 pairs with X2Reg
 * at 6. The network values are not one block: they sit at 19 to 22, 25, 26 and 30.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// A field's prefix does not tell which records use it. PD3A_Rd_HT and PD3A_ko_reg are also stored
// by valeursPDS, and SA511_Teleaction is stored here, so a change to such a field's type or
// meaning reaches several models' records.
QVariantList valeursPD3A() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout.
    return {QVariant(g.PD3A_X1_HT),
            QVariant(g.PD3A_X2_HT),
            QVariant(g.PD3A_X3_HT),
            QVariant(g.PD3A_X4_HT),
            QVariant(g.PD3A_X1Reg_HT),
            QVariant(g.PD3A_X2Reg_HT),
            QVariant(g.PD3A_X3reg_HT),
            QVariant(g.PD3A_X4Reg_HT),
            valeurSimple(g.PD3A_rreg_HT),
            QVariant(g.PD3A_Rd_HT),
            valeurDrapeau(g.PD3A_Pompage),
            valeurEntier(g.PD3A_pos_teta),
            valeurSimple(g.PD3A_teta),
            QVariant(g.PD3A_ko_reg),
            valeurEntier(g.PD3A_t1),
            valeurEntier(g.PD3A_t2),
            valeurEntier(g.PD3A_t3),
            valeurEntier(g.PD3A_t4),
            QVariant(r.coefReportMono),
            QVariant(r.coefReportTri),
            valeurEntier(r.positionProtection),
            QVariant(r.coefBoucle),
            valeurSimple(g.PD3A_deltarInt),
            valeurSimple(g.PD3A_deltar),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurDrapeau(g.SA511_Teleaction),
            valeurDrapeau(g.PD3A_Acceleration),
            valeurDrapeau(g.PD3A_Verrouillage),
            valeurSimple(r.courantSecondaire)};
}
