/*
 * Builds a read-only view of the rated values, the ratios and the zone reactances held in the
 * shared reseau state, and writes nothing back to it. The constructor creates the widgets empty;
 * chargement then places and titles the window and has afficheValeurs copy the figures into the
 * labels. The end names come after the figures, because the room they get is measured from the
 * filled groups. The button and Escape leave by the same path, ending in decharge.
 */
#include "network/frmValeurs.h"
#include "core/selection.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "network/champs.h"
#include "network/donnees_reseau.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Adds one row of four columns: caption, value, mark, unit. An empty mark or unit still gets its
// label, so the columns stay the same from row to row. The layout must already be installed on its
// group box, which then becomes the parent of the labels created here.
void ligne(QGridLayout* g, int rang, const QString& legende, QLabel* champ, const QString& unite,
           const QString& marque = QString()) {
    g->addWidget(new QLabel(legende), rang, 0);
    g->addWidget(champ, rang, 1);
    g->addWidget(new QLabel(marque), rang, 2);
    g->addWidget(new QLabel(unite), rang, 3);
}
}  // namespace

frmValeurs::frmValeurs() {
    setObjectName("frmValeurs");
    auto* v = new QVBoxLayout(this);

    auto* bouts = new QGroupBox(QStringLiteral("ends"), this);
    // afficheNoms finds the three groups by object name, so these names must match the ones it
    // looks up.
    bouts->setObjectName("Frame3");
    auto* hb = new QHBoxLayout(bouts);
    // Entry 0 of Label3 stays null; loops over it must start at 1.
    for (int k = 1; k <= 2; ++k) {
        Label3[k] = new QLabel(bouts);
        // A name holding markup characters is shown as typed instead of being read as rich text.
        Label3[k]->setTextFormat(Qt::PlainText);
        Label3[k]->setObjectName(nomIndexe("Label3", k));
        Label3[k]->setAlignment(Qt::AlignCenter);
        hb->addWidget(Label3[k]);
    }
    v->addWidget(bouts);

    auto* rappels = new QGroupBox(QStringLiteral("recalls"), this);
    rappels->setObjectName("Frame1");
    auto* g1 = new QGridLayout(rappels);
    txtUn = champValeur(rappels, "txtUn");
    txtIn = champValeur(rappels, "txtIn");
    txtkv = champValeur(rappels, "txtkv");
    txtki = champValeur(rappels, "txtki");
    txtkz = champValeur(rappels, "txtkz");
    ligne(g1, 0, QStringLiteral("Rated voltage"), txtUn, QStringLiteral("kV"));
    ligne(g1, 1, QStringLiteral("Rated current"), txtIn, QStringLiteral("A"));
    ligne(g1, 2, QStringLiteral("Voltage ratio"), txtkv, QString());
    ligne(g1, 3, QStringLiteral("Current ratio"), txtki, QString());
    ligne(g1, 4, QStringLiteral("Impedance ratio"), txtkz, QString());
    v->addWidget(rappels);

    auto* controle = new QGroupBox(QStringLiteral("check"), this);
    controle->setObjectName("Frame2");
    auto* g2 = new QGridLayout(controle);
    txtxprim1 = champValeur(controle, "txtxprim1");
    txtxprim2 = champValeur(controle, "txtxprim2");
    txtxprim3 = champValeur(controle, "txtxprim3");
    const QString ohm = QStringLiteral("Ω");
    ligne(g2, 0, QStringLiteral("First zone reactance"), txtxprim1, ohm, QStringLiteral("P"));
    ligne(g2, 1, QStringLiteral("Second zone reactance"), txtxprim2, ohm, QStringLiteral("P"));
    ligne(g2, 2, QStringLiteral("third zone reactance"), txtxprim3, ohm, QStringLiteral("P"));
    v->addWidget(controle);

    Command2 = new QPushButton(this);
    Command2->setObjectName("Command2");
    Command2->setDefault(true);
    v->addWidget(Command2, 0, Qt::AlignRight);
    connect(Command2, &QPushButton::clicked, this, [this] { piegeErreur([this] { decharge(); }); });
}

void frmValeurs::chargement() {
    piegeErreur([this] {
        centreFeuille(this);
        setWindowTitle(titreFenetre());
        afficheValeurs();
    });
}

void frmValeurs::afficheValeurs() {
    const EtatReseau& r = reseau;
    txtUn->setText(formateNombre(r.tensionPrimaire, "##0"));
    txtIn->setText(formateNombre(r.courantPrimaire, "# ##0"));
    txtkv->setText(formateNombre(r.rapportTP, "# ##0"));
    txtki->setText(formateNombre(r.rapportTC, "# ##0"));
    txtkz->setText(formateNombre(r.rapportImpedance, motifRapportImpedance));
    txtxprim1->setText(formateNombre(r.xPrim1, "##0.##"));
    txtxprim2->setText(formateNombre(r.xPrim2, "##0.##"));
    txtxprim3->setText(formateNombre(r.xPrim3, "##0.##"));
    for (int k = 1; k <= 2; ++k) {
        QFont f = Label3[k]->font();
        // The position counts from 0 and the labels from 1: position 0 puts Label3[1] in bold,
        // position 1 Label3[2]. The other label is set back to normal weight.
        f.setBold(k == r.positionProtection + 1);
        Label3[k]->setFont(f);
    }
    // Must follow the bold setting, since bold text is wider and the names are cut to fit by each
    // label's own font.
    afficheNoms();
    afficheContinuer();
}

// The names share the width the values need: a longer name is cut in its
// middle and shown whole in its tooltip, so that the window keeps its width.
void frmValeurs::afficheNoms() {
    auto* bouts = findChild<QGroupBox*>(QStringLiteral("Frame3"));
    int largeur = 0;
    for (const char* nom : {"Frame1", "Frame2"})
        if (auto* g = findChild<QGroupBox*>(QString::fromLatin1(nom))) largeur = std::max(largeur, g->sizeHint().width());
    // Emptied before the group is measured, so that its size hint counts the margins and spacing
    // but not the names of an earlier call.
    for (int k = 1; k <= 2; ++k) Label3[k]->clear();
    // Each name gets half of what is left: with values 300 pixels wide and an empty frame of 40,
    // (300 - 40) / 2 = 130 pixels. A negative remainder counts as 0.
    const int place = bouts ? std::max(0, (largeur - bouts->sizeHint().width()) / 2) : 0;
    for (int k = 1; k <= 2; ++k) {
        const QString nom = donneNomBout(reseau.trBout[k]);
        Label3[k]->setText(Label3[k]->fontMetrics().elidedText(nom, Qt::ElideMiddle, place));
        Label3[k]->setToolTip(nom);
    }
}

void frmValeurs::afficheContinuer() { Command2->setText(QStringLiteral("&Continuer")); }

// Goes through the button's click instead of the base class, so Escape runs the same handler.
void frmValeurs::reject() { Command2->click(); }
