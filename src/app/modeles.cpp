// The rows of the model table: one per model, its members of every family.
// A new model is one row here plus its files.
#include "core/modeles.h"
#include "characteristics/constructeurs.h"
#include "persistence/valeurs_modeles.h"
#include "network/donnees_reseau.h"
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

bool toujours() { return true; }
bool jamais() { return false; }
// PXLC: only with the PSEL 3002 option.
// The report's accessory page: its option chosen and a 5 A relay.
bool avecPsel() { return optionPselChoisie() && reseau.courantSecondaire == 5; }

using T = TransitTroisBouts;

// Each row: code, name; settings window (load, show, unload); builder, value
// writer, report; superposition store rows, builder, page; single-phase view,
// three-ended transit rule, settings part printed.
const ModeleRelais modeles[] = {
    {codeSA511, "SA 511",
     chargeFenetre<frmsa511>, montreFenetre<frmsa511>, dechargeFenetre<frmsa511>,
     traceSA511, valeursSA511, imprimeSA511,
     lignesMagasinSA511, construitSA511, pageSupSA511,
     false, T::huitiemes, toujours},
    {codeEpac, "EPAC",
     chargeFenetre<frmEpac>, montreFenetre<frmEpac>, dechargeFenetre<frmEpac>,
     traceEpac, valeursEpac, imprimeEpac,
     lignesMagasinEpac, construitEpac, pageSupEpac,
     false, T::aucun, toujours},
    {codePD3A, "PD3A",
     chargeFenetre<frmPD3A>, montreFenetre<frmPD3A>, dechargeFenetre<frmPD3A>,
     tracePD3A, valeursPD3A, imprimePD3A,
     lignesMagasinPD3A, construitPD3A, pageSupPD3A,
     true, T::aucun, jamais},
    {codePDS, "PDS",
     chargeFenetre<frmPDS>, montreFenetre<frmPDS>, dechargeFenetre<frmPDS>,
     tracePDS, valeursPDS, imprimePDS,
     lignesMagasinPDS, construitPDS, pageSupPDS,
     true, T::aucun, jamais},
    {codePXLC, "PXLC",
     chargeFenetre<frmPXLC>, montreFenetre<frmPXLC>, dechargeFenetre<frmPXLC>,
     tracePXLC, valeursPXLC, imprimePXLC,
     lignesMagasinPXLC, construitPXLC, pageSupPXLC,
     true, T::aucun, avecPsel},
    {codePXLP, "PXLP",
     chargeFenetre<frmPXLP>, montreFenetre<frmPXLP>, dechargeFenetre<frmPXLP>,
     tracePXLP, valeursPXLP, imprimePXLP,
     lignesMagasinPXLP, construitPXLP, pageSupPXLP,
     false, T::huitiemes, toujours},
    {codePXLN, "PXLN",
     chargeFenetre<frmPXLN>, montreFenetre<frmPXLN>, dechargeFenetre<frmPXLN>,
     tracePXLN, valeursPXLN, imprimePXLN,
     lignesMagasinPXLN, construitPXLN, pageSupPXLN,
     false, T::huitiemes, toujours},
    {codeRAZOA, "RAZOA",
     chargeFenetre<frmRAZOA>, montreFenetre<frmRAZOA>, dechargeFenetre<frmRAZOA>,
     traceRAZOA, valeursRAZOA, imprimeRAZOA,
     lignesMagasinRAZOA, construitRAZOA, pageSupRAZOA,
     true, T::aucun, toujours},
    {codeREL100, "REL 100",
     chargeFenetre<frmREL100>, montreFenetre<frmREL100>, dechargeFenetre<frmREL100>,
     traceREL100, valeursREL100, imprimeREL100,
     lignesMagasinREL100, construitREL100, pageSupREL100,
     true, T::aucun, toujours},
    {codeREZ1, "REZ1",
     chargeFenetre<frmREZ1>, montreFenetre<frmREZ1>, dechargeFenetre<frmREZ1>,
     traceREZ1, valeursREZ1, imprimeREZ1,
     lignesMagasinREZ1, construitREZ1, pageSupREZ1,
     true, T::aucun, toujours},
    {codeRXAP, "RXAP",
     chargeFenetre<frmRXAP>, montreFenetre<frmRXAP>, dechargeFenetre<frmRXAP>,
     traceRXAP, valeursRXAP, imprimeRXAP,
     lignesMagasinRXAP, construitRXAP, pageSupRXAP,
     false, T::huitiemes, jamais},
    {codeS321, "S321-5",
     chargeFenetre<frmS321>, montreFenetre<frmS321>, dechargeFenetre<frmS321>,
     traceS321, valeursS321, imprimeS321,
     lignesMagasinS321, construitS321, pageSupS321,
     true, T::s321, toujours},
};

constexpr int nombreLignes = int(sizeof modeles / sizeof modeles[0]);

}  // namespace

const ModeleRelais* modeleRelais(int32_t code) {
    if (code < 1 || code > nombreLignes) return nullptr;
    return &modeles[code - 1];
}
