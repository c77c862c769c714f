/*
 * Flattens the shared reglages and reseau, plus one flag of selection, into an ordered list of 52
 * values. Nothing is calculated or changed here; a helper or a direct QVariant gives each value
 * the type it is stored with. Record functions of this kind are reached through valeursModele, and
 * sauveValeursModele then writes the list front to back, so a value's place is all that identifies
 * it.
 */
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relaycalc/reglages.h"

// Inserting or moving a value shifts those after it, which is why SA511_tempo[5] stands alone as
// value 52 while timers 1 to 4 are values 42 to 45. coefReportTri (46) comes before coefReportMono
// (47) here, but valeursPD3A has them the other way round, so the network values cannot be copied
// as a block between models.
QVariantList valeursEpac() {
    // These are references to live state: the list takes the values as they stand at the call, and
    // later edits do not reach it.
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    // The order of the values is the stored record's layout. The check-box
    // settings keep their 0/1 value; the fifth step timer comes last, after
    // the values the layout always held.
    return {valeurDrapeau(selection.lignePiquee),
            valeurEntier(g.Epac_mono),
            valeurEntier(g.Epac_portee),
            valeurEntier(g.Epac_signal),
            valeurEntier(g.Epac_hf),
            valeurEntier(g.Epac_contact),
            valeurEntier(g.Epac_tv),
            QVariant(g.SA511_x[1]),
            QVariant(g.SA511_x[2]),
            QVariant(g.SA511_x[3]),
            QVariant(g.SA511_x[4]),
            QVariant(g.SA511_x[5]),
            QVariant(g.Epac_rmoc_bt),
            QVariant(g.Epac_rbic_bt),
            QVariant(g.Epac_rmor_bt),
            QVariant(g.Epac_rbir_bt),
            valeurEntier(g.Epac_faibleSource),
            valeurEntier(g.Epac_faibleSourcePompage),
            valeurEntier(g.Epac_faibleSourceTension),
            valeurSimple(g.Epac_vn),
            valeurEntier(g.Epac_weak),
            valeurSimple(g.Epac_sIoIi),
            valeurEntier(g.Epac_ff),
            valeurEntier(g.Epac_maintienCourant),
            valeurSimple(g.Epac_sm),
            valeurSimple(g.Epac_sed),
            valeurEntier(g.Epac_pva),
            valeurEntier(g.Epac_encl),
            QVariant(g.SA511_deltar),
            QVariant(g.Epac_deltaf),
            QVariant(g.Epac_tempo),
            valeurDrapeau(g.Epac_chkIr),
            QVariant(g.Epac_Ir),
            valeurDrapeau(g.Epac_chkIp),
            QVariant(g.Epac_Ip),
            valeurDrapeau(g.Epac_chkIi),
            QVariant(g.Epac_Ii),
            valeurEntier(g.SA511_programmeBlocage),
            valeurEntier(g.Epac_independante),
            valeurEntier(g.Epac_emission),
            valeurEntier(g.Epac_reception),
            valeurLong(g.SA511_tempo[1]),
            valeurLong(g.SA511_tempo[2]),
            valeurLong(g.SA511_tempo[3]),
            valeurLong(g.SA511_tempo[4]),
            QVariant(r.coefReportTri),
            QVariant(r.coefReportMono),
            valeurEntier(r.positionProtection),
            QVariant(r.rLigne),
            QVariant(r.xLigne),
            valeurSimple(r.courantSecondaire),
            valeurLong(g.SA511_tempo[5])};
}
