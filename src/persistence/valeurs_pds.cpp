/*
 * Builds a record of 27 values from reglages and reseau, mixing fields of its own prefix with
 * PD3A_ and SA511_ fields that other models' records store as well. The list is positional, so
 * both its order and its length are part of the layout.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// Three flags are stored twice, and the second group has another order: SA511_Teleaction is at 8
// and 23, PD3A_Acceleration at 9 and 25, PDS_Doublee at 10 and 24. Dropping a repeat would move
// courantSecondaire from its place at 27.
QVariantList valeursPDS() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout.
    return {QVariant(g.PDS_X1_HT),
            QVariant(g.PDS_X2_HT),
            QVariant(g.PDS_X3_HT),
            QVariant(g.PDS_X4_HT),
            QVariant(g.PD3A_Rd_HT),
            QVariant(g.PDS_delta),
            QVariant(g.PD3A_ko_reg),
            valeurDrapeau(g.SA511_Teleaction),
            valeurDrapeau(g.PD3A_Acceleration),
            valeurDrapeau(g.PDS_Doublee),
            valeurSimple(g.PD3A_teta),
            valeurEntier(g.PD3A_t1),
            valeurEntier(g.PDS_t2r),
            valeurEntier(g.PDS_t2n),
            valeurEntier(g.PD3A_t3),
            QVariant(r.coefReportMono),
            QVariant(r.coefReportTri),
            QVariant(r.coefBoucle),
            QVariant(g.PDS_kRd),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurEntier(r.positionProtection),
            valeurDrapeau(g.SA511_Teleaction),
            valeurDrapeau(g.PDS_Doublee),
            valeurDrapeau(g.PD3A_Acceleration),
            valeurDrapeau(g.PD3A_Verrouillage),
            valeurSimple(r.courantSecondaire)};
}
