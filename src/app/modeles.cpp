// The rows of the model table: one per model, its members of every family.
// A new model is one row here plus its files.
#include "core/modeles.h"
#include "characteristics/constructeurs.h"
#include "persistence/valeurs_modeles.h"
#include "network/donnees_reseau.h"
#include "relaycalc/calcul_epac.h"
#include "relaycalc/calcul_pd3a.h"
#include "relaycalc/calcul_pds.h"
#include "relaycalc/calcul_pxlc.h"
#include "relaycalc/calcul_pxln.h"
#include "relaycalc/calcul_pxlp.h"
#include "relaycalc/calcul_razoa.h"
#include "relaycalc/calcul_rel100.h"
#include "relaycalc/calcul_rez1.h"
#include "relaycalc/calcul_rxap.h"
#include "relaycalc/calcul_s321.h"
#include "relaycalc/calcul_sa511.h"
#include "relaycalc/remedes.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmEpac.h"
#include "relayforms/frmPD3A.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmPXLC.h"
#include "relayforms/frmPXLN.h"
#include "relayforms/frmPXLP.h"
#include "relayforms/frmRAZOA.h"
#include "relayforms/frmREL100.h"
#include "relayforms/frmREZ1.h"
#include "relayforms/frmRXAP.h"
#include "relayforms/frmS321.h"
#include "relayforms/frmSA511.h"
#include "reports/rapports.h"
#include "superposition/modeles_sup.h"

namespace {

// Fills the "settings part printed" place of a row. That place holds a function rather than a flag
// so that PXLC can answer through avecPsel from the options in force at the time of the call.
bool toujours() { return true; }
// Used by the PD3A, PDS and RXAP rows.
bool jamais() { return false; }
// PXLC: only with the PSEL 3002 option.
// The report's accessory page: its option chosen and a 5 A relay.
bool avecPsel() { return optionPselChoisie() && reseau.courantSecondaire == 5; }

using T = TransitTroisBouts;

// The timers the engineer types.
bool sansBlocageREZ1() { return !rez1::tempoBlocageUtile(); }
// Wraps the network flag in a function so that a timer entry can carry it as its condition; the
// flag is read at each call, not when the table is built.
bool ligneLongue() { return reseau.ligneLongue; }
// Each entry pairs a value name with the caption for this model. The same name can carry another
// caption elsewhere: SA511_tempo[2] is "T2 1ph" here but "T2" in tempoEpac, so a caption cannot be
// deduced from the name. Keep these lists above modeles: objects of one file are initialised in
// the order of their definitions, and the rows use the lists.
const std::vector<TemporisationModele> tempoSA511 = {
    {"SA511_tempo[0]", "T1 1ph"}, {"SA511_tempo[1]", "T1"},      {"SA511_tempo[2]", "T2 1ph"},
    {"SA511_tempo[3]", "T2"},     {"SA511_tempo[4]", "T1B 1ph"}, {"SA511_tempo[5]", "T1B>1ph"},
    {"SA511_tempo[6]", "forward pick up timer"}, {"SA511_tempo[7]", "backward pick up timer"}};
// Takes entries 1 to 5 of the SA511_tempo names, so the index equals the timer number; entry 0 is
// not used for this model.
const std::vector<TemporisationModele> tempoEpac = {{"SA511_tempo[1]", "T1"}, {"SA511_tempo[2]", "T2"},
                                                    {"SA511_tempo[3]", "T3"}, {"SA511_tempo[4]", "T4"},
                                                    {"SA511_tempo[5]", "T5"}};
// Shared by the PD3A and RAZOA rows, so a change here affects both models.
const std::vector<TemporisationModele> tempoT1aT4 = {
    {"PD3A_t1", "T1"}, {"PD3A_t2", "T2"}, {"PD3A_t3", "T3"}, {"PD3A_t4", "T4"}};
// Not the exact opposite of avecPsel, which also requires a 5 A secondary: with the option chosen
// and a 1 A secondary, both functions return false.
bool sansPsel() { return !optionPselChoisie(); }
// The same four timers as tempoT1aT4, repeated here because a fifth entry with a condition follows
// them.
const std::vector<TemporisationModele> tempoPXLC = {
    {"PD3A_t1", "T1"}, {"PD3A_t2", "T2"}, {"PD3A_t3", "T3"}, {"PD3A_t4", "T4"}, {"PXLC_pseltempodes", "PSEL 3002", sansPsel}};
// Only TA and TD use PD3A names, and TD is PD3A_t3, not PD3A_t4. TB and TC have names of their
// own.
const std::vector<TemporisationModele> tempoPDS = {
    {"PD3A_t1", "TA"}, {"PDS_t2r", "TB"}, {"PDS_t2n", "TC"}, {"PD3A_t3", "TD"}};
// T1 to T4 as in tempoT1aT4, plus a T5 that, unlike the fifth entry of tempoPXLC, carries no
// condition.
const std::vector<TemporisationModele> tempoPXLP = {
    {"PD3A_t1", "T1"}, {"PD3A_t2", "T2"}, {"PD3A_t3", "T3"}, {"PD3A_t4", "T4"}, {"PXLP_T5des", "T5"}};
// Shared by the PXLN and REL100 rows. It matches the first four entries of tempoEpac, without T5.
const std::vector<TemporisationModele> tempoSA511T1aT4 = {
    {"SA511_tempo[1]", "T1"}, {"SA511_tempo[2]", "T2"}, {"SA511_tempo[3]", "T3"}, {"SA511_tempo[4]", "T4"}};
// The order does not follow the numbers in the names: PD3A_t4 is captioned TE, and PD3A_t1 comes
// last as To, the only entry with a condition. Match entries by name, not by position.
const std::vector<TemporisationModele> tempoREZ1 = {
    {"PD3A_t2", "T2"}, {"PD3A_t3", "T3"}, {"PD3A_t4", "TE"}, {"PD3A_t1", "To", sansBlocageREZ1}};
// The condition sits on the first entry here; T2 to T4 have none.
const std::vector<TemporisationModele> tempoRXAP = {
    {"PD3A_t1", "T1", ligneLongue}, {"PD3A_t2", "T2"}, {"PD3A_t3", "T3"}, {"PD3A_t4", "T4"}};
// The three names ending in m (GD captions) come first, then the three ending in b (PD captions),
// each for zones 2 to 4.
const std::vector<TemporisationModele> tempoS321 = {{"S321_t2m", "Z2GD"}, {"S321_t3m", "Z3GD"},
                                                    {"S321_t4m", "Z4GD"}, {"S321_t2b", "Z2PD"},
                                                    {"S321_t3b", "Z3PD"}, {"S321_t4b", "Z4PD"}};

// Each row: code, name; settings window (load, show, unload); builder, value
// writer, report; superposition store rows, builder, page; single-phase view,
// three-ended transit rule, settings part printed; the timers typed; the
// remedies' boxes.
const ModeleRelais modeles[] = {
    {codeSA511, "SA 511",
     chargeFenetre<frmsa511>, montreFenetre<frmsa511>, dechargeFenetre<frmsa511>,
     traceSA511, valeursSA511, imprimeSA511,
     lignesMagasinSA511, construitSA511, pageSupSA511,
     false, T::huitiemes, toujours, tempoSA511, sa511::remedes},
    {codeEpac, "EPAC",
     chargeFenetre<frmEpac>, montreFenetre<frmEpac>, dechargeFenetre<frmEpac>,
     traceEpac, valeursEpac, imprimeEpac,
     lignesMagasinEpac, construitEpac, pageSupEpac,
     false, T::aucun, toujours, tempoEpac, epac::remedes},
    {codePD3A, "PD3A",
     chargeFenetre<frmPD3A>, montreFenetre<frmPD3A>, dechargeFenetre<frmPD3A>,
     tracePD3A, valeursPD3A, imprimePD3A,
     lignesMagasinPD3A, construitPD3A, pageSupPD3A,
     true, T::aucun, jamais, tempoT1aT4, pd3a::remedes},
    {codePDS, "PDS",
     chargeFenetre<frmPDS>, montreFenetre<frmPDS>, dechargeFenetre<frmPDS>,
     tracePDS, valeursPDS, imprimePDS,
     lignesMagasinPDS, construitPDS, pageSupPDS,
     true, T::aucun, jamais, tempoPDS, pds::remedes},
    {codePXLC, "PXLC",
     chargeFenetre<frmPXLC>, montreFenetre<frmPXLC>, dechargeFenetre<frmPXLC>,
     tracePXLC, valeursPXLC, imprimePXLC,
     lignesMagasinPXLC, construitPXLC, pageSupPXLC,
     true, T::aucun, avecPsel, tempoPXLC, pxlc::remedes},
    {codePXLP, "PXLP",
     chargeFenetre<frmPXLP>, montreFenetre<frmPXLP>, dechargeFenetre<frmPXLP>,
     tracePXLP, valeursPXLP, imprimePXLP,
     lignesMagasinPXLP, construitPXLP, pageSupPXLP,
     false, T::huitiemes, toujours, tempoPXLP, pxlp::remedes},
    {codePXLN, "PXLN",
     chargeFenetre<frmPXLN>, montreFenetre<frmPXLN>, dechargeFenetre<frmPXLN>,
     tracePXLN, valeursPXLN, imprimePXLN,
     lignesMagasinPXLN, construitPXLN, pageSupPXLN,
     false, T::huitiemes, toujours, tempoSA511T1aT4, pxln::remedes},
    {codeRAZOA, "RAZOA",
     chargeFenetre<frmRAZOA>, montreFenetre<frmRAZOA>, dechargeFenetre<frmRAZOA>,
     traceRAZOA, valeursRAZOA, imprimeRAZOA,
     lignesMagasinRAZOA, construitRAZOA, pageSupRAZOA,
     true, T::aucun, toujours, tempoT1aT4, razoa::remedes},
    {codeREL100, "REL 100",
     chargeFenetre<frmREL100>, montreFenetre<frmREL100>, dechargeFenetre<frmREL100>,
     traceREL100, valeursREL100, imprimeREL100,
     lignesMagasinREL100, construitREL100, pageSupREL100,
     true, T::aucun, toujours, tempoSA511T1aT4, rel100::remedes},
    {codeREZ1, "REZ1",
     chargeFenetre<frmREZ1>, montreFenetre<frmREZ1>, dechargeFenetre<frmREZ1>,
     traceREZ1, valeursREZ1, imprimeREZ1,
     lignesMagasinREZ1, construitREZ1, pageSupREZ1,
     true, T::aucun, toujours, tempoREZ1, rez1::remedes},
    {codeRXAP, "RXAP",
     chargeFenetre<frmRXAP>, montreFenetre<frmRXAP>, dechargeFenetre<frmRXAP>,
     traceRXAP, valeursRXAP, imprimeRXAP,
     lignesMagasinRXAP, construitRXAP, pageSupRXAP,
     false, T::huitiemes, jamais, tempoRXAP, rxap::remedes},
    {codeS321, "S321-5",
     chargeFenetre<frmS321>, montreFenetre<frmS321>, dechargeFenetre<frmS321>,
     traceS321, valeursS321, imprimeS321,
     lignesMagasinS321, construitS321, pageSupS321,
     true, T::s321, toujours, tempoS321, s321::remedes},
};

// Derived from the table, now 12 rows, so a row added at the end widens the range accepted by
// modeleRelais without another edit.
constexpr int nombreLignes = int(sizeof modeles / sizeof modeles[0]);

}  // namespace

// The code is the row's position counted from 1: code 1 gives modeles[0], code 12 gives
// modeles[11], while 0 and 13 give nullptr, which callers must test. The pointer leads into a
// constant table that lives for the whole run and must not be deleted.
const ModeleRelais* modeleRelais(int32_t code) {
    if (code < 1 || code > nombreLignes) return nullptr;
    // The code stored in the row is not compared, so the rows must stay in the order of their
    // codes. A row inserted before EPAC would take over code 2 and shift every model after it.
    return &modeles[code - 1];
}
