/*
 * Collects the RXAP settings together with the network values saved beside them, and writes
 * nothing itself. The entry's place in the list carries its meaning, and the wrapper around it
 * carries its kind.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// The list is a copy taken at the call, positions 0 to 25. A plain QVariant takes its kind from
// the member's declared type, so changing that type changes the stored kind, while the valeur
// helpers fix it.
QVariantList valeursRXAP() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout.
    return {QVariant(g.PD3A_X1_bt),
            QVariant(g.PD3A_X2_bt),
            QVariant(g.RXAP_mr),
            QVariant(g.RXAP_mrap),
            QVariant(g.RXAP_imag),
            QVariant(g.RXAP_focale),
            QVariant(g.RXAP_excmr),
            QVariant(g.RXAP_excap),
            valeurDrapeau(g.RXAP_avecImage),
            valeurDrapeau(g.PD3A_Pompage),
            valeurDrapeau(g.RAZOA_mrc),
            QVariant(g.PD3A_ko_reg),
            valeurSimple(g.RXAP_type),
            QVariant(r.coefReportMono),
            QVariant(r.coefReportTri),
            valeurSimple(g.PD3A_teta),
            QVariant(g.PD3A_X1Reg_HT),
            QVariant(g.PD3A_X2Reg_HT),
            valeurEntier(g.PD3A_t1),
            valeurEntier(g.PD3A_t2),
            valeurEntier(g.PD3A_t3),
            valeurEntier(g.PD3A_t4),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurEntier(r.positionProtection),
            valeurSimple(r.courantSecondaire)};
}
