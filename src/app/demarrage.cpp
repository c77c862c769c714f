#include "app/demarrage.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/frmReseauOptions.h"
#include "network/transit.h"
#include "persistence/choix_protection.h"
#include "app/fenetre_titre.h"
#include "core/selection.h"
#include "core/modeles.h"
#include "core/principale.h"
#include "persistence/valeurs_modeles.h"
#include "plot/etat_trace.h"
#include "plot/frmDiagnostics.h"
#include "app/frmDemarre.h"
#include "plot/trace.h"
#include "core/etat_impression.h"
#include "relaycalc/fiches.h"
#include "relaycalc/outils_reglage.h"
#include "relayforms/fenetres_reglage.h"
#include "superposition/superposition.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace {

// Under the modal script, a window shown with no handler left means the
// script is over: the loop ends instead of showing windows forever.
bool scriptEpuise() { return ScriptModal::estActif() && ScriptModal::sansGestionnaire() > 0; }

// vueDisponible(v, m); error 9 outside the table, as an array subscript.
bool vue(int v, int m) {
    if (v < 0 || v > 2 || m < 1 || m > nombreModeles) leveErreur(errIndice);
    return core.vueDisponible[v][m];
}

// Whether the link kind and the model offer a load case (error 9 for a
// model outside the table on a meshed line).
bool offert(int cas, int16_t typeProtection) {
    if (reseau.typeLiaison == 0) return vue(cas, typeProtection);
    return cas == 2;
}

// The case offered for `cas`: itself, else the first one offered; itself
// where the model is not known.
int16_t casOffertPour(int16_t cas, int16_t typeProtection) {
    int16_t choisi = cas;
    sauf([&] {
        if (offert(cas, typeProtection)) return;
        for (int autre = 0; autre < 3; ++autre)
            if (offert(autre, typeProtection)) {
                choisi = int16_t(autre);
                return;
            }
    });
    return choisi;
}

// Load case of the main window's options: the first one selected, else 0.
// Reading the options loads the main window when it is not loaded.
int16_t casDesOptions() {
    frmDémarre* f = charge<frmDémarre>();
    if (f->chktriphasé->isChecked()) return 0;
    if (f->chkmonophasé->isChecked()) return 1;
    if (f->chkmaximal->isChecked()) return 2;
    return 0;
}

}  // namespace

void Main() {
    core.demandeQuitter = false;
    for (int m = 1; m <= nombreModeles; ++m) {
        for (int v = 0; v <= 2; ++v) core.vueDisponible[v][m] = true;
        core.nomsModeles[m] = nomModele(m);
        core.vueDisponible[1][m] = modeleRelais(m)->vueMonophase;
    }

    for (;;) {
        do {
            core.choixFait = false;
            sauf([] { montreModal(charge<frmtitre>()); });
            if (scriptEpuise()) return;
        } while (!core.choixFait && !core.demandeQuitter);

        if (!core.demandeQuitter) {
            if (core.modeSuperposition) {
                sauf(initSuperpose);
                sauf(montreSuperposition);
            } else {
                sauf(initDemarre);
                sauf([] { montreModal(charge<frmDémarre>()); });
            }
        }
        laisseEvenements();
        if (core.demandeQuitter || scriptEpuise()) return;
    }
}

void initDemarre() {
    sauf(initPoliceImpression);
    core.reportTriConnu = true;
    core.reportMonoConnu = true;
    // Nothing is read from the database: the line in memory is this
    // selection's only where its network windows were confirmed for it in
    // the run, or where a setting confirmed for it brings back its line.
    // Nothing is computed on another selection's line.
    const bool ligneConnue = ligneDeLaSelection(selection.typeProtection);
    if (ligneConnue) {
        core.vuesCalculees = false;
        const int16_t cas = reseau.casTransit;
        core.signaleErreurs = false;
        reseau.casTransit = 0;
        reseau.transitCourant = reseau.transitTri;
        sauf(calculReseau);
        reseau.casTransit = 1;
        reseau.transitCourant = reseau.transitMono;
        sauf(calculReseau);
        reseau.casTransit = 2;
        reseau.transitCourant = reseau.transitMax;
        sauf(calculReseau);
        reseau.casTransit = casOffert(cas);
    }
    core.vuesCalculees = true;
    reglages.calcul.calculFini(false);
    if (ligneConnue) {
        sauf([] { chargeProtection(true); });
        sauf([] { reseau.casTransit = casDesOptions(); });
        sauf(rafraichitTrace);
    }
    core.donneesModifiees = false;
    core.protectionInconnue = false;
}

void initSuperpose() {
    sauf(initPoliceImpression);
    core.reportMonoConnu = true;
    core.reportTriConnu = true;
    core.vuesCalculees = true;
    reglages.calcul.calculFini(false);
    core.donneesModifiees = false;
    core.protectionInconnue = false;
}

void initPoliceImpression() { impression.nomPolice = QStringLiteral("Arial"); }

bool autoriseFermeture() { return false; }

void chargeProtection(const bool& chargeSeule) {
    Sablier sablier;
    laisseEvenements();
    const bool calculeeAvant = reglages.calcul.calcule();
    // A failure leaves the mode the engineer chose (a failed proposal is
    // proposed afresh at the next opening all the same).
    const bool mode = core.modeReglerTout;
    core.numeroErreur = 0;
    reglages.calcul.calculFini(false);
    trace.traceFait = false;
    if (core.diagnosticsAffiches) sauf([] { decharge<frmDiagnostics>(); });
    sablier.retire();

    if (chargeSeule) {
        if (selection.typeProtection == 0) {
            core.texteMessage = QStringLiteral("Choisis de nouveau la protection");
            laisseEvenements();
            sauf(afficheMessage);
        }
        // The load case is the one chosen for the setting: the calculations
        // of a window loaded unseen, which run through the cases, leave it.
        sauf([] {
            const GardeCasTransit garde;
            chargeFenetreReglage(selection.typeProtection);
        });
    } else {
        reseau.zonesFigees = 0;
        bool tenu = true;
        sauf([&] { tenu = montreFenetreReglage(selection.typeProtection); });
        reseau.zonesFigees = -1;
        // Left without confirming, the setting is what it was before: one
        // that was not computed then still is not.
        if (!tenu && !calculeeAvant && core.numeroErreur == 0) core.numeroErreur = -1;
    }
    // A setting holding a value that is infinite or not a number was not
    // computed: it fails as an overflow.
    if (core.numeroErreur == 0) piegeErreur([] { verifieValeursModele(selection.typeProtection); });

    if (core.numeroErreur != 0) {
        reglages.calcul.calculFini(false);
        // A settings window the user opened that could not compute says so,
        // rather than leaving the click without an answer. An error already
        // reported (-1: the window told it) is not reported again.
        if (core.numeroErreur > 0) {
            const bool signale = core.signaleErreurs;
            if (!chargeSeule) core.signaleErreurs = true;
            sauf(afficheErreurCalcul);
            core.signaleErreurs = signale;
        }
        // The characteristic of an earlier setting no longer stands on the
        // plot (nor on paper): the network alone is drawn again. The callers
        // still read the error.
        if (principale()) retraceGardantErreur();
        core.modeReglerTout = mode;
    } else {
        reglages.calcul.calculFini(true);
        trace.traceFait = false;
        trace.reseauTrace = false;
        sauf([] { decharge<frmRéseauOptions>(); });
        sauf([] { charge<frmDémarre>(); });
        sauf(rafraichitTrace);
        core.modeReglerTout = false;
    }
    // A model without a settings window computed nothing.
    if (!reglageDisponible(selection.typeProtection)) reglages.calcul.calculFini(false);
    core.donneesModifiees = true;
}

void rafraichitTrace() {
    sauf([] { activeVues(versEntier(selection.typeProtection)); });
    sauf([] { reseau.casTransit = casDesOptions(); });
    prendCasTransit(reseau.casTransit);
    // The load case chosen is the view the selection's record keeps.
    retientCasTransit(reseau.casTransit);
    sauf(calculTransit);
    sauf(traceTout);
    core.reportMonoConnu = true;
    core.reportTriConnu = true;
}

void activeVues(int16_t typeProtection) {
    frmDémarre* f = nullptr;
    sauf([&] { f = charge<frmDémarre>(); });
    if (!f || reseau.typeLiaison < 0 || reseau.typeLiaison > 3) return;
    for (int cas = 0; cas < 3; ++cas)
        sauf([&] { optionTransit(f, cas)->setEnabled(offert(cas, typeProtection)); });
    // The choice leaves a greyed case at once, where the user sees it.
    for (int cas = 0; cas < 3; ++cas) {
        if (!optionTransit(f, cas)->isChecked()) continue;
        const int16_t choisi = casOffertPour(int16_t(cas), typeProtection);
        if (choisi != cas) {
            optionTransit(f, choisi)->setChecked(true);
            reseau.casTransit = choisi;
        }
        break;
    }
}

int16_t casOffert(int16_t cas) { return casOffertPour(cas, int16_t(selection.typeProtection)); }
