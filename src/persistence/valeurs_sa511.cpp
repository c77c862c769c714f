/*
 * Builds the SA511 record as a list of 48 values, positions 0 to 47, mixing the relay's settings
 * with the network values saved beside them. It only reads the shared structures; storing the list
 * is left to the caller.
 */
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// The order is this record's own: coefReportTri stands at 34 and coefReportMono at 35, the reverse
// of the RXAP list, so code that reads one layout cannot serve the other. Of SA511_x only elements
// 1 and 2 are kept, at 13 and 14. The eight SA511_tempo values fill 20 to 27 as 32-bit integers,
// where the other relays' lists store their times as 16-bit ones.
QVariantList valeursSA511() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout.
    return {QVariant(g.SA511_deltar),
            QVariant(g.SA511_deltar_ht),
            QVariant(g.SA511_derivr),
            QVariant(g.SA511_derivr_ht),
            valeurEntier(g.SA511_programmeBlocage),
            QVariant(g.SA511_ra1),
            QVariant(g.SA511_ra2),
            QVariant(g.SA511_ra1e),
            QVariant(g.SA511_ra2e),
            QVariant(g.SA511_xv),
            QVariant(g.SA511_xm),
            QVariant(g.SA511_phia),
            QVariant(g.SA511_phiae),
            QVariant(g.SA511_x[1]),
            QVariant(g.SA511_x[2]),
            QVariant(g.SA511_r1),
            QVariant(g.SA511_r2),
            QVariant(g.SA511_x1b),
            QVariant(g.SA511_r1b),
            QVariant(g.SA511_ro),
            valeurLong(g.SA511_tempo[0]),
            valeurLong(g.SA511_tempo[1]),
            valeurLong(g.SA511_tempo[2]),
            valeurLong(g.SA511_tempo[3]),
            valeurLong(g.SA511_tempo[4]),
            valeurLong(g.SA511_tempo[5]),
            valeurLong(g.SA511_tempo[6]),
            valeurLong(g.SA511_tempo[7]),
            valeurDrapeau(g.SA511_Teleaction),
            valeurDrapeau(g.SA511_porteereduite),
            valeurDrapeau(g.SA511_independante),
            valeurDrapeau(g.SA511_blocage),
            valeurSimple(g.SA511_te),
            valeurSimple(g.SA511_ts),
            QVariant(r.coefReportTri),
            QVariant(r.coefReportMono),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurEntier(r.positionProtection),
            valeurSimple(g.SA511_tve),
            valeurSimple(g.SA511_tvs),
            QVariant(g.SA511_r1p),
            QVariant(g.SA511_r2p),
            QVariant(g.SA511_r1bp),
            QVariant(g.SA511_ie),
            QVariant(g.SA511_iph),
            valeurSimple(g.SA511_act),
            valeurSimple(r.courantSecondaire)};
}
