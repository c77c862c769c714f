/*
 * Builds a record of 42 values from reglages and reseau, one of them a constant. It opens with
 * four groups of five, one per index 1 to 4, each in the order r, rn, r_ht, rn_ht, kn. The X
 * values and timers that follow come from SA511_ arrays shared with other models, read from index
 * 1.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// The group for index k starts at position 5 × (k − 1) counted from 0, so REL100_r3 is at 10 and
// REL100_kn3 at 14. The reserved position 35 is counted from 0 too; verifieValeursModele counts
// from 1 and would call it value 36. Removing that constant would move PD3A_Pompage and the five
// values after it down by one.
QVariantList valeursREL100() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout; position 35 is
    // a reserved place, always the Double 0.
    return {QVariant(g.REL100_r1),
            QVariant(g.REL100_rn1),
            QVariant(g.REL100_r1_ht),
            QVariant(g.REL100_rn1_ht),
            QVariant(g.REL100_kn1),
            QVariant(g.REL100_r2),
            QVariant(g.REL100_rn2),
            QVariant(g.REL100_r2_ht),
            QVariant(g.REL100_rn2_ht),
            QVariant(g.REL100_kn2),
            QVariant(g.REL100_r3),
            QVariant(g.REL100_rn3),
            QVariant(g.REL100_r3_ht),
            QVariant(g.REL100_rn3_ht),
            QVariant(g.REL100_kn3),
            QVariant(g.REL100_r4),
            QVariant(g.REL100_rn4),
            QVariant(g.REL100_r4_ht),
            QVariant(g.REL100_rn4_ht),
            QVariant(g.REL100_kn4),
            QVariant(g.REL100_io3),
            QVariant(g.SA511_ro),
            QVariant(g.SA511_x[1]),
            QVariant(g.SA511_x[2]),
            QVariant(g.SA511_x[3]),
            QVariant(g.SA511_x[4]),
            valeurLong(g.SA511_tempo[1]),
            valeurLong(g.SA511_tempo[2]),
            valeurLong(g.SA511_tempo[3]),
            valeurLong(g.SA511_tempo[4]),
            valeurDrapeau(g.SA511_Teleaction),
            valeurDrapeau(g.SA511_porteereduite),
            valeurDrapeau(g.REL100_Ver1Zone),
            QVariant(r.coefReportMono),
            QVariant(r.coefReportTri),
            QVariant(0.0),
            valeurDrapeau(g.PD3A_Pompage),
            valeurEntier(r.positionProtection),
            QVariant(r.coefBoucle),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurSimple(r.courantSecondaire)};
}
