/*
 * Builds the relay-choice window from the model table and runs it modally for a new setting. A
 * click goes to choisit, which notes the model; valide then publishes its code in core and
 * selection, while annule sets numeroErreur to -1. choisitProtection reads that value once the
 * window has closed to tell a choice from a cancel.
 */
#include "persistence/choix_protection.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "plot/etat_trace.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QString nomModele(int modele) {
    const ModeleRelais* m = modeleRelais(modele);
    return m ? QString::fromUtf8(m->nom) : QString();
}

frmChoixProtection::frmChoixProtection() {
    setObjectName("frmChoixProtection");
    auto* v = new QVBoxLayout(this);
    auto* deco = new QLabel(nomProduit, this);
    deco->setObjectName("Label1");
    QFont f = deco->font();
    f.setBold(true);
    deco->setFont(f);
    v->addWidget(deco, 0, Qt::AlignHCenter);
    auto* trait = new QFrame(this);
    trait->setObjectName("Line1");
    trait->setFrameShape(QFrame::HLine);
    trait->setFrameShadow(QFrame::Sunken);
    v->addWidget(trait);

    Frame1 = new QGroupBox(QStringLiteral("choose a relay..."), this);
    Frame1->setObjectName("Frame1");
    auto* colonne = new QVBoxLayout(Frame1);
    // Counting from 1 makes the array index the model code itself; i is captured by value because
    // the click comes long after the loop.
    for (int i = 1; i <= nombreModeles; ++i) {
        Option3D1[i] = new QRadioButton(nomModele(i), Frame1);
        Option3D1[i]->setObjectName(nomIndexe("Option3D1", i));
        colonne->addWidget(Option3D1[i]);
        connect(Option3D1[i], &QRadioButton::clicked, this, [this, i] { choisit(i); });
    }
    v->addWidget(Frame1);

    auto* boutons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&cancel"), this);
    Command2->setObjectName("Command2");
    // Keeps cancel from becoming the default button when it has the focus, so Enter stays with OK.
    Command2->setAutoDefault(false);
    boutons->addStretch();
    boutons->addWidget(Command1);
    boutons->addWidget(Command2);
    v->addLayout(boutons);
    connect(Command1, &QPushButton::clicked, this, [this] { valide(); });
    connect(Command2, &QPushButton::clicked, this, [this] { annule(); });
}

void frmChoixProtection::chargement() {
    piegeErreur([&] {
        // Saved before any click, since choisit sets the flag and annule has to restore it.
        donneesModifieesAvantChoix = core.donneesModifiees;
        setWindowTitle(titreFenetre());
        adjustSize();
        centreFeuille(this);
        indexChoisi = versEntier(selection.typeProtection);
        if (indexChoisi > 0) {
            // Checked before indexing: with twelve models, a stored code of 15 would read past the
            // last option. Code 0 skips all this and preselects nothing.
            if (indexChoisi > nombreModeles) leveErreur(errIndice);
            choisitOption(Option3D1[indexChoisi]);
        }
    });
}

// Going through the button runs annule; closing without it would leave numeroErreur unchanged and
// pass for a choice.
void frmChoixProtection::reject() { Command2->click(); }

// The name reaches selection at the click, but the code waits in indexChoisi until valide.
void frmChoixProtection::choisit(int i) {
    piegeErreur([&] {
        indexChoisi = static_cast<int16_t>(i);
        core.donneesModifiees = true;
        selection.nomProtection = Option3D1[i]->text();
    });
}

void frmChoixProtection::valide() {
    piegeErreur([&] {
        // OK with nothing chosen stores 0, which ajouteProtection later answers with its
        // unknown-relay message.
        core.indexModeleChoisi = indexChoisi;
        selection.typeProtection = indexChoisi;
        trace.traceFait = false;
        trace.reseauTrace = false;
        grisSuppressionTitre();
    });
    decharge();
}

void frmChoixProtection::annule() {
    core.donneesModifiees = donneesModifieesAvantChoix;
    core.numeroErreur = -1;
    decharge();
}

void choisitProtection(const bool& sansDefauts) {
    {
        Sablier sablier;
        laisseEvenements();
    }
    sauf([] { montreModal(charge<frmChoixProtection>()); });
    Sablier sablier;
    if (core.numeroErreur != -1) {
        if (!sansDefauts) {
            // Only exact zeros are replaced: 0, 0.4, 0 becomes 1, 0.4, 1.
            for (int k = 1; k <= 3; ++k)
                if (reseau.trXL[k] == 0) reseau.trXL[k] = 1.0;
        }
        // Overrides the true set by choisit, so choosing the model does not by itself count as a
        // change to the data.
        core.donneesModifiees = false;
    }
    sablier.retire();
    laisseEvenements();
}
