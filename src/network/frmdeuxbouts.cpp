/*
 * Lets the user pick one of two line ends and stores the choice in reseau when Command1 is
 * clicked, before the window unloads. The end images, the current choice and the buttons come from
 * FeuilleBouts, which is given the count of ends and the remembered choice.
 */
#include "network/frmdeuxbouts.h"
#include "core/selection.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmdeuxbouts::frmdeuxbouts() : FeuilleBouts(2, reseau.fenetres.boutChoisiDeux) {
    setObjectName(QStringLiteral("frmdeuxbouts"));
    auto* v = new QVBoxLayout(this);
    auto* choix = new QGroupBox(QStringLiteral("choose one end"), this);
    auto* h = new QHBoxLayout(choix);
    h->addWidget(new QLabel(QStringLiteral("A"), choix));
    h->addWidget(imgprotec[0]);
    auto* ligne = new QFrame(choix);
    ligne->setFrameShape(QFrame::HLine);
    ligne->setLineWidth(2);
    ligne->setMinimumWidth(160);
    h->addWidget(ligne, 1);
    h->addWidget(imgprotec[1]);
    h->addWidget(new QLabel(QStringLiteral("B"), choix));
    v->addWidget(choix);
    v->addWidget(cadreBouts(this));
    v->addLayout(rangeeBoutons());

    connect(Command1, &QPushButton::clicked, this, [this] {
        enregistreChoix();
        decharge();
    });
}

void frmdeuxbouts::chargement() {
    piegeErreur([&] {
        centreFeuille(this);
        setWindowTitle(titreFenetre());
        afficheChoix();
        nommeBouts();
    });
}

void frmdeuxbouts::afficheChoix() { montreBoutStocke(); }

void frmdeuxbouts::enregistreChoix() {
    reseau.positionProtection = m_boutChoisi;
    core.donneesModifiees = true;
}

// Sets the two transformer reactances as seen from end k: for k = 1, B becomes local and A
// distant. Another k leaves both as they were.
void frmdeuxbouts::ordonneTransfos(int16_t k) {
    EtatReseau& r = reseau;
    if (k == 0) {
        r.xTransfoLocal = r.xTransfoA;
        r.xTransfoDistant = r.xTransfoB;
    } else if (k == 1) {
        r.xTransfoLocal = r.xTransfoB;
        r.xTransfoDistant = r.xTransfoA;
    }
}
