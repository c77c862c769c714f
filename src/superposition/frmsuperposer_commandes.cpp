// Commands of the superposition window: editing and saving either relay,
// printing, colours, the zoom menu, leaving, and the arrangement buttons.
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/fenetres_reseau.h"
#include "persistence/fichier_ini.h"
#include "persistence/sauvegarde.h"
#include "core/selection.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "printing/frmPrint.h"
#include "core/etat_impression.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetres_reglage.h"
#include "superposition/emplacements.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "superposition/magasin.h"

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>

void frmsuperposer::cmdregposte_Click(int k) {
    piegeSup([&] {
        reglages.calcul.calculFini(true);
        trace.traceFait = false;
        trace.reseauTrace = false;
        core.modeReglerTout = false;
        const int16_t modele = superpo.modeleSup[size_t(emplacement(k))];
        if (restaureModele(modele, k)) {
            // A cancelled model choice left -1 here: the window's first page
            // change would skip its check and the edit would not be computed.
            core.numeroErreur = 0;
            // The live settings are now this relay's setting.
            confirmeReglagesPour(modele);
            montreFenetreReglage(modele);
        }
        superpo.emplacementCourant = int16_t(emplacement(k));
        sauveCopieSuperposition();
        zoomIdealDeux();
    });
}

void frmsuperposer::mnusauve_Click(int k) {
    piegeSup([&] {
        const int16_t modele = superpo.modeleSup[size_t(emplacement(k))];
        // A relay without a model has no values to write.
        if (!restaureModele(modele, k)) return;
        // Names, ids and the relay's own number: the save finds its link row
        // by the number.
        rendIdentiteCourante(k);
        selection.typeProtection = modele;
        rendIdsCourants(k);
        if (sauveReglageSeul()) identiteSup(k).numeroProtection = selection.numeroProtection;
    });
}

void frmsuperposer::cmdprint_Click() {
    if (cmdprint->isChecked()) imprime(true);
}

void frmsuperposer::imprime(bool demandeOptions) {
    {
        Sablier sablier;
        piegeSup([&] {
            Status->setText(QStringLiteral("Impression du réglage : ESC pour annuler"));
            impression.impressionAnnulee = false;
            if (demandeOptions) montreOptionsImpression();
            // A cancelled options window prints nothing.
            if (core.numeroErreur != -1) imprimeSuperpose();
        });
        cmdprint->setChecked(false);
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void frmsuperposer::mnuimprimer_Click() {
    piegeSup([&] {
        core.numeroErreur = 0;
        montreOptionsImpression();
        sauveOptionsIni();
        // The options were just asked for: the print runs without asking
        // them a second time.
        if (core.numeroErreur != -1) {
            cmdprint->setChecked(true);
            imprime(false);
        }
    });
}

void frmsuperposer::mnuchangerposte_Click() {
    core.demandeQuitter = false;
    core.changementPoste = true;
    decharge();
    core.traceInitialise = false;
    core.fenetreInitialisee = false;
    core.metriquesInitialisees = false;
}

void frmsuperposer::mnucouleur_Click(int index) {
    int32_t EtatOptions::*couleur = nullptr;
    switch (index) {
    case 9: couleur = &EtatOptions::couleurPoste1; break;
    case 10: couleur = &EtatOptions::couleurPoste2; break;
    case 11: couleur = &EtatOptions::couleurLigne; break;
    case 12: couleur = &EtatOptions::couleurPosteAval; break;
    default: return;
    }
    piegeSup([&] {
        QColorDialog dialogue(couleurRvb(m_couleurDialogue), this);
        dialogue.setObjectName("CommonDialog");
        // A cancelled dialog keeps the item's colour.
        if (montreDialogue(&dialogue) == QDialog::Accepted) {
            m_couleurDialogue = rvbCouleur(dialogue.currentColor());
            options.*couleur = m_couleurDialogue;
        }
        sauveOptionsIni();
        for (int k = 1; k <= 2; ++k) {
            const IdentiteReglage& id = identiteSup(k);
            const std::array<QLineEdit*, 4> boites = k == 1
                                                         ? std::array{RapPoste1, RapDépart1, RapPiquage1, RapProtection1}
                                                         : std::array{RapPoste2, RapDépart2, RapPiquage2, RapProtection2};
            boites[0]->setText(id.nomPoste);
            boites[1]->setText(id.nomDepart);
            boites[2]->setText(id.nomPiquage);
            boites[3]->setText(id.nomProtection);
        }
        colore();
        retraceSuperposition();
    });
}

void frmsuperposer::zoomMenu(void (*operation)()) {
    piegeSup([&] {
        operation();
        retrace();
        core.donneesModifiees = true;
        retraceSuperposition();
    });
}

void frmsuperposer::cmdPlace_Click(int a) {
    if (a < 1 || a > 7) return;
    piegeSup([&] {
        if (!cmdPlace[size_t(a)][0]->isHidden()) {
            choisitDisposition(a);
        } else {
            cmdPlace[size_t(a)][1]->hide();
            cmdPlace[size_t(a)][0]->show();
        }
        zoomIdealDeux();
    });
}
