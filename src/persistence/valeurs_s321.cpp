/*
 * Writes the S321 record straight into the TR store, instead of returning a list for a caller to
 * write. The values come from the shared settings and network data, some of them from members that
 * carry another relay's prefix. They go out one by one through ecritTR, which takes the key and
 * the position from the shared selection. The caller must therefore have set idReglageCourant
 * before the call.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// Nothing is returned and the result of ecritTR is not looked at. A value that cannot be stored is
// skipped and the loop goes on, unless an EcritureStricteTR guard is alive: then ErreurBase leaves
// this function with the later values unwritten.
void sauveS321() {
    // These are references to the shared structures, but the braced list below copies every value
    // before the first write, so a setting changed during the loop does not alter the record. The
    // key and the position are read afresh at each ecritTR call, so neither may be changed from
    // elsewhere until the loop ends.
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // Without this reset the record would start wherever the last read or write stopped. From 0,
    // courantSecondaire lands at position 55 and the last two values at 56 and 57.
    initPositionTR();
    // The order of the values is the stored record's layout; OSBD and UBD
    // come last, after the layout's first 56 values.
    for (const QVariant& v : {valeurSimple(g.S321_ir1_bt),
                              valeurSimple(g.S321_ir2_bt),
                              valeurSimple(g.S321_ir3_bt),
                              valeurSimple(g.S321_ir4_bt),
                              valeurSimple(g.S321_iab1_bt),
                              valeurSimple(g.S321_iab2_bt),
                              valeurSimple(g.S321_iab3_bt),
                              valeurSimple(g.S321_iab4_bt),
                              valeurSimple(g.S321_ia1_bt),
                              valeurSimple(g.S321_ia2_bt),
                              valeurSimple(g.S321_ia3_bt),
                              valeurSimple(g.S321_ia4_bt),
                              valeurSimple(g.S321_iav_bt),
                              valeurSimple(g.S321_iam_bt),
                              valeurSimple(g.S321_a2),
                              valeurSimple(g.S321_z1_bt),
                              QVariant(g.RAZOA_z2_ht),
                              QVariant(g.S321_z3_bt),
                              QVariant(g.S321_z4_bt),
                              QVariant(g.PDS_X1_HT),
                              QVariant(g.PDS_X2_HT),
                              QVariant(g.PDS_X3_HT),
                              QVariant(g.PDS_X4_HT),
                              QVariant(g.REL100_r1_ht),
                              QVariant(g.REL100_r2_ht),
                              QVariant(g.REL100_r3_ht),
                              QVariant(g.REL100_r4_ht),
                              valeurSimple(g.S321_r1r6_bt),
                              valeurSimple(g.S321_r1l6_bt),
                              valeurSimple(g.S321_r1r5_bt),
                              valeurSimple(g.S321_r1l5_bt),
                              valeurSimple(g.S321_x1t6_bt),
                              valeurSimple(g.S321_x1b6_bt),
                              valeurSimple(g.S321_x1t5_bt),
                              valeurSimple(g.S321_x1b5_bt),
                              valeurSimple(g.S321_zav_bt),
                              valeurSimple(g.S321_zam_bt),
                              QVariant(g.koReglage1),
                              QVariant(g.koReglage2),
                              valeurSimple(g.S321_ako1),
                              valeurSimple(g.S321_ako2),
                              valeurDrapeau(g.PD3A_Pompage),
                              QVariant(r.coefReportMono),
                              QVariant(r.coefReportTri),
                              QVariant(r.coefBoucle),
                              QVariant(g.PDS_kRd),
                              QVariant(r.rLigne),
                              QVariant(r.xLigne),
                              valeurEntier(r.positionProtection),
                              valeurEntier(g.S321_t2m),
                              valeurEntier(g.S321_t3m),
                              valeurEntier(g.S321_t4m),
                              valeurEntier(g.S321_t2b),
                              valeurEntier(g.S321_t3b),
                              valeurEntier(g.S321_t4b),
                              valeurSimple(r.courantSecondaire),
                              valeurEntier(g.S321_delta),
                              valeurEntier(g.S321_dviv)})
        ecritTR(v);
}
