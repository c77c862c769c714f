/*
 * Shows the zone settings, the greatest currents and the short-circuit verdicts of a three-ended
 * line for the user to check. The values stand in labels, not entry boxes, and the label text is
 * also what gets stored: afficheResultats formats the numbers of reseau into it and
 * enregistreValeurs parses them back. A single button has two roles, chosen by m_continuer: it
 * stores when a change is pending and otherwise unloads the window.
 */
#include "network/frmValeurTroisBouts.h"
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
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
double nombreAffiche(QLabel* l) { return versNombre(l->text()); }
}  // namespace

frmvaleurtroisbouts::frmvaleurtroisbouts() {
    setObjectName("frmvaleurtroisbouts");
    auto* v = new QVBoxLayout(this);

    fraresults = new QGroupBox(QStringLiteral("Results of the short circuit current calculation "), this);
    fraresults->setObjectName("fraresults");
    auto* vr = new QVBoxLayout(fraresults);
    lblresultmono = new QLabel(fraresults);
    lblresultmono->setObjectName("lblresultmono");
    lblresulttri = new QLabel(fraresults);
    lblresulttri->setObjectName("lblresulttri");
    vr->addWidget(lblresultmono);
    vr->addWidget(lblresulttri);
    v->addWidget(fraresults);

    auto* reglages = new QGroupBox(QStringLiteral("settings"), this);
    reglages->setObjectName("Panel3D1");
    auto* g = new QGridLayout(reglages);
    const char* textes[2] = {"tthe three ends are live", "at least an end is dead"};
    for (int i = 0; i < 2; ++i) {
        txttroisexactives[i] = new QLabel(QString::fromUtf8(textes[i]), reglages);
        txttroisexactives[i]->setObjectName(nomIndexe("txttroisexactives", i));
        // Each text spans two columns, the first from column 0 and the second from column 2.
        g->addWidget(txttroisexactives[i], 0, i * 2, 1, 2);
    }
    txtxprim1 = champValeur(reglages, "txtxprim1");
    txtxprim2 = champValeur(reglages, "txtxprim2");
    g->addWidget(new QLabel(QStringLiteral("first zone setting")), 1, 0);
    g->addWidget(txtxprim1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Ω")), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("second zone setting")), 2, 0);
    g->addWidget(txtxprim2, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Ω")), 2, 2);
    v->addWidget(reglages);

    auto* bouts = new QGroupBox(QStringLiteral("ends"), this);
    bouts->setObjectName("Panel3D2");
    auto* hb = new QHBoxLayout(bouts);
    const char* lettres[4] = {"", "A", "B", "C"};
    // Entry 0 of the letters is a filler, so that k matches the 1 to 3 numbering of label3 and
    // trBout.
    for (int k = 1; k <= 3; ++k) {
        auto* p = new QGroupBox(QString::fromLatin1(lettres[k]), bouts);
        auto* l = new QVBoxLayout(p);
        label3[k] = new QLabel(p);
        // Substation names are free text; as plain text, a name with angle brackets is not read as
        // markup by QLabel.
        label3[k]->setTextFormat(Qt::PlainText);
        label3[k]->setObjectName(nomIndexe("label3", k));
        label3[k]->setAlignment(Qt::AlignCenter);
        l->addWidget(label3[k]);
        hb->addWidget(p);
    }
    v->addWidget(bouts);

    auto* courants = new QGroupBox(QStringLiteral("maximal currents"), this);
    courants->setObjectName("Panel3D3");
    auto* gc = new QGridLayout(courants);
    txtita = champValeur(courants, "txtita");
    txtitb = champValeur(courants, "txtitb");
    txtitc = champValeur(courants, "txtitc");
    QLabel* champs[3] = {txtita, txtitb, txtitc};
    for (int k = 0; k < 3; ++k) {
        gc->addWidget(new QLabel(QStringLiteral("maximal current running through ") + QChar('A' + k)), k, 0);
        gc->addWidget(champs[k], k, 1);
        gc->addWidget(new QLabel(QStringLiteral("A")), k, 2);
    }
    v->addWidget(courants);

    auto* bas = new QHBoxLayout;
    Label12 = new QLabel(QStringLiteral("check please"), this);
    Label12->setObjectName("Label12");
    bas->addWidget(Label12);
    bas->addStretch();
    Command2 = new QPushButton(this);
    Command2->setObjectName("Command2");
    Command2->setDefault(true);
    bas->addWidget(Command2);
    v->addLayout(bas);
    connect(Command2, &QPushButton::clicked, this, [this] { piegeErreur([this] { commande(); }); });
}

void frmvaleurtroisbouts::chargement() {
    piegeErreur([this] {
        setWindowTitle(titreFenetre());
        centreFeuille(this);
        lblresultmono->setText(reseau.verdictStadeMono);
        lblresulttri->setText(reseau.verdictStadeTri);
        fraresults->setEnabled(reseau.programmeCourtCircuit);
        // trBout gives the number of the end that carries letter k: with 2, 1, 3, box A shows the
        // name of end 2.
        for (int k = 1; k <= 3; ++k) label3[k]->setText(donneNomBout(reseau.trBout[k]));
        // Runs last because it clears the two verdicts set above when programmeCourtCircuit is
        // false.
        afficheResultats();
    });
}

// Only a text that differs counts as a change, so showing the same values again leaves the button
// in its present role.
void frmvaleurtroisbouts::ecrit(QLabel* champ, const QString& texte) {
    if (champ->text() == texte) return;
    champ->setText(texte);
    m_modifie = true;
    marqueModifie();
}

void frmvaleurtroisbouts::afficheResultats() {
    const EtatReseau& r = reseau;
    ecrit(txtxprim1, formateNombre(r.xPrim1, "##0.##"));
    ecrit(txtxprim2, formateNombre(r.xPrim2, "##0.##"));
    ecrit(txtita, formateNombre(r.transitMaxA, "###0"));
    ecrit(txtitb, formateNombre(r.transitMaxB, "###0"));
    ecrit(txtitc, formateNombre(r.transitMaxC, "###0"));
    for (int k = 1; k <= 3; ++k) {
        QFont f = label3[k]->font();
        // positionProtection counts from 0 and the labels from 1: position 1 puts the name under B
        // in bold. The others are set back to normal, so the method can be called again after the
        // position changes.
        f.setBold(k == r.positionProtection + 1);
        label3[k]->setFont(f);
    }
    if (r.programmeCourtCircuit) {
        lblresultmono->setText(r.verdictStadeMono);
        lblresulttri->setText(r.verdictStadeTri);
        // Exactly one of the two texts is visible, depending on iccTriSaisis.
        txttroisexactives[0]->setVisible(r.iccTriSaisis);
        txttroisexactives[1]->setVisible(!r.iccTriSaisis);
    } else {
        lblresultmono->clear();
        lblresulttri->clear();
        txttroisexactives[0]->hide();
        txttroisexactives[1]->hide();
    }
    // The ecrit calls above have marked the window as changed. Freshly shown results count as
    // confirmed, so the mark is taken back once all of them are written.
    m_modifie = false;
    marqueConfirme();
}

void frmvaleurtroisbouts::marqueModifie() {
    // The two captions differ only in a capital letter, so commande relies on m_continuer and not
    // on the text.
    Command2->setText(QStringLiteral("&continuer"));
    m_continuer = true;
}

void frmvaleurtroisbouts::marqueConfirme() {
    Command2->setText(QStringLiteral("&Continuer"));
    m_continuer = false;
}

void frmvaleurtroisbouts::commande() {
    // Storing does not close the window: enregistreValeurs resets the mark, and the next press
    // comes through here.
    if (!m_continuer) {
        decharge();
        return;
    }
    if (m_modifie) enregistreValeurs();
}

// Escape follows the button in both roles, so with a change pending it stores instead of closing.
void frmvaleurtroisbouts::reject() { Command2->click(); }

void frmvaleurtroisbouts::enregistreValeurs() {
    EtatReseau& r = reseau;
    // What is stored is the displayed rounding: a setting of 12.346 is shown with at most two
    // decimals and comes back as 12.35.
    r.xPrim1 = nombreAffiche(txtxprim1);
    r.xPrim2 = nombreAffiche(txtxprim2);
    r.transitMaxA = nombreAffiche(txtita);
    r.transitMaxB = nombreAffiche(txtitb);
    r.transitMaxC = nombreAffiche(txtitc);
    // A current that reads 0 is stored as 1 A. This includes small values rounded by the
    // whole-number format: 0.4 is shown as 0 and stored as 1.
    for (double* i : {&r.transitMaxA, &r.transitMaxB, &r.transitMaxC})
        if (*i == 0) *i = 1;
    m_modifie = false;
    marqueConfirme();
}
