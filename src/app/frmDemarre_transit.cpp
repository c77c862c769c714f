// The main window's load-case options, setting modes, network follow-up and
// line-length warning.
#include "app/demarrage.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/portee.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/frmReseauOptions.h"
#include "network/frmReseauValeurs.h"
#include "network/frmdeuxbouts.h"
#include "network/frmtroisbouts.h"
#include "app/frmDemarre.h"
#include "plot/frmDiagnostics.h"
#include "plot/outils_dessin.h"
#include "relaycalc/fiches.h"
#include "relayforms/fenetres_reglage.h"

#include <QAction>
#include <QEvent>
#include <QRadioButton>

namespace {

double courantDuCas(int cas) {
    switch (cas) {
    case 0: return reseau.transitTri;
    case 1: return reseau.transitMono;
    default: return reseau.transitMax;
    }
}

// One network calculation of a load case. The load-transfer request reads
// casTransit, so it names the case being calculated.
void calcule(int cas, bool premier, bool chargement, bool changeCourant = true) {
    reseau.zonesFigees = premier ? 0 : -1;
    core.signaleErreurs = premier && !chargement;
    if (changeCourant) reseau.transitCourant = courantDuCas(cas);
    reseau.casTransit = int16_t(cas);
    calculReseau();
}

}  // namespace

void frmDémarre::brancheTransit() {
    // A double click runs its own handler after the click.
    auto* filtre = new FiltreFonction(this, [this](QObject* o, QEvent* e) {
        if (e->type() != QEvent::MouseButtonDblClick) return false;
        for (int cas = 0; cas < 3; ++cas)
            if (o == optionTransit(this, cas)) {
                optionTransit_DblClick(cas);
                return true;
            }
        return false;
    });
    m_filtreTransit = filtre;
    for (int cas = 0; cas < 3; ++cas) {
        QRadioButton* o = optionTransit(this, cas);
        o->installEventFilter(filtre);
        connect(o, &QRadioButton::clicked, this, [this, cas] { optionTransit_Click(cas); });
    }
    connect(mnuOptionsRéseau, &QAction::triggered, this, [this] { mnuOptionsRéseau_Click(); });
    connect(mnuValeursRéseau, &QAction::triggered, this, [this] { mnuValeursRéseau_Click(); });
    connect(mnudeuxbouts, &QAction::triggered, this, [this] { mnudeuxbouts_Click(); });
    connect(mnutroisbouts, &QAction::triggered, this, [this] { mnutroisbouts_Click(); });
    connect(chkréglertout, &QRadioButton::clicked, this, [this] { core.modeReglerTout = chkréglertout->isChecked(); });
    connect(chkpanneauprotection, &QRadioButton::clicked, this,
            [this] { core.modeReglerTout = !chkpanneauprotection->isChecked(); });
}

void frmDémarre::preparesCas(int cas) {
    if (cas == 0 || cas == 2) core.reportTriConnu = false;
    if (cas == 1 || cas == 2) core.reportMonoConnu = false;
}

void frmDémarre::finCalculsCas(int cas) {
    core.vuesCalculees = true;
    reseau.casTransit = int16_t(cas);
    rafraichitTrace();
    // Worked out again in the mode the engineer chose: "Modify" keeps the
    // values he gave, on the new line; a proposal only in "Return", or where
    // he gave none for the relay's end.
    const bool mode = core.modeReglerTout;
    core.modeReglerTout = mode || !reglagesDonnesPour(selection.typeProtection);
    // The window shown on that proposal stays in the engineer's "Modify".
    const Pendant<bool> enModifier(proposeEnModifier(), proposeEnModifier() || !mode);
    chargeProtection(chargementEnCours);
    core.modeReglerTout = mode;
}

// A load case the user chooses computes, or draws, on this selection's line
// only: refused, the option in force stays chosen.
bool frmDémarre::refuseCasSansReseau() {
    if (chargementEnCours || !refuseSansReseau()) return false;
    if (QRadioButton* o = optionTransit(this, reseau.casTransit)) o->setChecked(true);
    return true;
}

void frmDémarre::optionTransit_Click(int cas) {
    if (refuseCasSansReseau()) return;
    const ReportUneFois uneFois;
    piegeErreur([&] {
        preparesCas(cas);
        if (!core.vuesCalculees) {
            static const int ordres[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
            for (int i = 0; i < 3; ++i) calcule(ordres[cas][i], i == 0, chargementEnCours);
            finCalculsCas(cas);
        } else {
            reseau.casTransit = int16_t(cas);
            rafraichitTrace();
        }
        core.donneesModifiees = true;
    });
}

void frmDémarre::optionTransit_DblClick(int cas) {
    // Its first click has told the refusal.
    if (!chargementEnCours && !ligneDeLaSelection(selection.typeProtection)) return;
    const ReportUneFois uneFois;
    piegeErreur([&] {
        preparesCas(cas);
        if (cas == 2) {
            switch (reseau.typeLiaison) {
            case 0:
                calcule(2, true, chargementEnCours);
                calcule(1, false, chargementEnCours);
                calcule(0, false, chargementEnCours);
                break;
            case 1:
            case 2: calcule(2, true, chargementEnCours, false); break;
            case 3:
                reseau.transitCourant = reseau.courantTotalClient;
                calcule(2, true, chargementEnCours, false);
                break;
            default: break;
            }
        } else {
            const int autre = cas == 0 ? 1 : 0;
            calcule(cas, true, chargementEnCours);
            calcule(autre, false, chargementEnCours);
            calcule(2, false, chargementEnCours);
        }
        finCalculsCas(cas);
        core.donneesModifiees = true;
    });
}

void frmDémarre::mnuOptionsRéseau_Click() { suiteReseau(FenetreReseau::options); }
void frmDémarre::mnuValeursRéseau_Click() { suiteReseau(FenetreReseau::valeurs); }
void frmDémarre::mnudeuxbouts_Click() { suiteReseau(FenetreReseau::deuxBouts); }

void frmDémarre::mnutroisbouts_Click() { suiteReseau(FenetreReseau::troisBouts); }

// A confirmed network window invalidates the three load cases: with complete
// network data the current case's option is chosen again, which recalculates
// them and proposes the relay settings again. The line-end windows too: what
// was computed for the relay's former end is computed again for its new one
// before anything is proposed, drawn or printed for it.
void frmDémarre::suiteReseau(FenetreReseau fenetre) {
    piegeErreur([&] {
        if (fenetre == FenetreReseau::deuxBouts) {
            // The plant link kind follows the relay's end.
            if (reseau.positionProtection == 0 && reseau.typeLiaison == 2) reseau.typeLiaison = 1;
            if (reseau.positionProtection == 1 && reseau.typeLiaison == 1) reseau.typeLiaison = 2;
        }
        if (core.diagnosticsAffiches) ::decharge<frmDiagnostics>();
        core.numeroErreur = 0;
        switch (fenetre) {
        case FenetreReseau::options: montreModal(charge<frmRéseauOptions>()); break;
        case FenetreReseau::valeurs: montreModal(charge<frmréseauvaleurs>()); break;
        case FenetreReseau::deuxBouts: montreModal(charge<frmdeuxbouts>()); break;
        case FenetreReseau::troisBouts: montreModal(charge<frmtroisbouts>()); break;
        }
        setWindowTitle(avecBoutProtection(titreFenetre()));
        // A load case the link kind now greys is no longer the one chosen.
        activeVues(int16_t(selection.typeProtection));
        if (fenetre == FenetreReseau::options || fenetre == FenetreReseau::valeurs) verifieLongueurLigne();
        if (core.numeroErreur != 0) return;
        core.reportMonoConnu = false;
        core.reportTriConnu = false;
        core.vuesCalculees = false;
        if (fenetre == FenetreReseau::options) {
            mnutroisbouts->setEnabled(reseau.typeLigne == 3);
            mnudeuxbouts->setEnabled(reseau.typeLigne < 3 && reseau.typeLiaison != 3);
        }
        if (ligneDeLaSelection(selection.typeProtection))
            if (QRadioButton* o = optionTransit(this, reseau.casTransit)) choisitOption(o);
    });
    // Also where nothing was computed again.
    afficheReglageAnterieur();
}

void frmDémarre::verifieLongueurLigne() {
    if (!core.valeursReseauSaisies || !core.optionsReseauSaisies) return;
    core.titreMessage = QStringLiteral("VORTELINE : Attention");
    core.iconeMessage = 3;
    if (!(reseau.trLongueur[1] > 1)) return;
    switch (reseau.typeLigne) {
    case 0:
    case 1: reseau.longueurLigne = reseau.trLongueur[1]; break;
    case 2: reseau.longueurLigne = reseau.trLongueur[1] + reseau.trLongueur[2]; break;
    default: break;
    }
    if (reseau.typeLigne >= 3) return;
    if (reseau.longueurLigne < 10 && reseau.ligneLongue) {
        core.texteMessage = QStringLiteral("Attention, you consider as long a line shorter than 10 km.");
        afficheMessage();
    } else if (reseau.longueurLigne > 15 && !reseau.ligneLongue) {
        core.texteMessage = QStringLiteral("Attention, you consider as short a line longer than 15 km.");
        afficheMessage();
    }
}
