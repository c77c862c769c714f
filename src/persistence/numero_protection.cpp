/*
 * Asks for a relay number in a modal window and reports whether one was confirmed.
 * demandeNumeroProtection clears a file-level flag, shows the window and returns the flag; valide
 * sets it only after storing an accepted number in selection.numeroProtection. The flag lives
 * outside the window, so it can still be read once the window is unloaded.
 */
#include "persistence/numero_protection.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"
#include "core/selection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
bool numeroConfirme = false;

// Number typed, rounded halves to even; 0 when it is not a number.
int numeroSaisi(BoiteTexte* boite) {
    double v = 0;
    sauf([&] { v = litNombre(boite); });
    // The bound is checked before the cast, because converting a double outside the range of int
    // is undefined. The 0 returned here is refused by valide.
    if (!std::isfinite(v) || std::fabs(v) > 1e6) return 0;
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 6.5 gives 6 and
    // is accepted, 0.5 gives 0 and is refused.
    return static_cast<int>(std::nearbyint(v));
}

// Tells the user the allowed range without disturbing the message protocol
// that other callers rely on.
void signaleHorsLimites() {
    const QString titre = core.titreMessage;
    const QString texte = core.texteMessage;
    const int16_t icone = core.iconeMessage;
    core.titreMessage = nomProduit + QStringLiteral(" : Attention !");
    core.texteMessage = QStringLiteral("choisis un numéro de 1 à 6");
    core.iconeMessage = 3;
    afficheMessage();
    core.titreMessage = titre;
    core.texteMessage = texte;
    core.iconeMessage = icone;
}
}  // namespace

frmnuméro::frmnuméro() {
    setObjectName("frmnuméro");
    setWindowTitle(QStringLiteral("number"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    txtnuméro = new BoiteTexte(this);
    txtnuméro->setObjectName("txtnuméro");
    Label1 = new QLabel(QStringLiteral("number of the relay"), this);
    Label1->setObjectName("Label1");
    Label1->setBuddy(txtnuméro);
    h->addWidget(Label1);
    h->addWidget(txtnuméro);
    v->addLayout(h);
    auto* boutons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(QStringLiteral("cancel"), this);
    Command2->setObjectName("Command2");
    // Neither button answers Enter or Escape.
    for (QPushButton* b : {Command1, Command2}) b->setAutoDefault(false);
    boutons->addStretch();
    boutons->addWidget(Command1);
    boutons->addWidget(Command2);
    v->addLayout(boutons);
    connect(txtnuméro, &BoiteTexte::priseFocus, this, [this] { selectionneTout(txtnuméro); });
    connect(Command1, &QPushButton::clicked, this, [this] { valide(); });
    connect(Command2, &QPushButton::clicked, this, [this] { decharge(); });
}

void frmnuméro::chargement() {
    adjustSize();
    centreFeuille(this);
}

void frmnuméro::valide() {
    const int n = numeroSaisi(txtnuméro);
    if (n < 1 || n > 6) {
        signaleHorsLimites();
        txtnuméro->setFocus();
        // The refused entry is selected again, so the next typing replaces it.
        selectionneTout(txtnuméro);
        return;
    }
    selection.numeroProtection = static_cast<int16_t>(n);
    numeroConfirme = true;
    decharge();
}

bool demandeNumeroProtection() {
    // Without this reset, a cancel after an earlier OK would still return true.
    numeroConfirme = false;
    montreModal(charge<frmnuméro>());
    decharge<frmnuméro>();
    return numeroConfirme;
}
