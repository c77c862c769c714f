/*
 * Builds a record of 34 values from reglages and reseau. It has a fixed length whatever the
 * options chosen, so the places after the accessory's values do not depend on PXLC_psel. Most of
 * the rest comes from fields shared with the PD3A and PXLP records.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// The X values go 1, 2, 4, 5 with no third one, so PD3A_X4_bt is at place 3 here but at 4 in
// valeursPXLP. The accessory's block runs from 26 to 31 and ends with its flag PXLC_psel, so a
// reader going in order meets the five values before it knows whether they are used. PD3A_teta
// (13) and PXLC_teta (20) are separate fields stored with different types.
QVariantList valeursPXLC() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout; the PSEL 3002
    // values are written whether the accessory is used or not.
    return {QVariant(g.PD3A_X1_bt),
            QVariant(g.PD3A_X2_bt),
            QVariant(g.PD3A_X4_bt),
            QVariant(g.PXLC_X5_bT),
            QVariant(g.PD3A_X1reg_BT),
            QVariant(g.PD3A_X2reg_BT),
            QVariant(g.PD3A_X4reg_BT),
            QVariant(g.PXLC_X5reg_BT),
            valeurEntier(g.PD3A_t1),
            valeurEntier(g.PD3A_t2),
            valeurEntier(g.PD3A_t3),
            valeurEntier(g.PD3A_t4),
            valeurSimple(g.PD3A_teta),
            QVariant(g.PXLC_ir),
            QVariant(g.PDS_delta),
            QVariant(g.PXLC_pk5),
            valeurDrapeau(g.SA511_Teleaction),
            valeurDrapeau(g.PD3A_Acceleration),
            QVariant(g.PD3A_ko_reg),
            valeurEntier(g.PXLC_teta),
            QVariant(g.SA511_ro),
            QVariant(r.coefReportMono),
            QVariant(r.coefReportTri),
            valeurEntier(r.positionProtection),
            QVariant(r.coefBoucle),
            QVariant(g.PXLC_pselxavaldesbt),
            QVariant(g.PXLC_pselxamontdesbt),
            QVariant(g.PXLC_pselrdesbt),
            valeurSimple(g.PXLC_pseltetades),
            valeurEntier(g.PXLC_pseltempodes),
            valeurDrapeau(g.PXLC_psel),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurSimple(r.courantSecondaire)};
}
