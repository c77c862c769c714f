/*
 * Obtains the three-phase and single-phase load transfer factors, either from the line and
 * neighbour reactances or as typed, and stores them in reseau. etatCalcul drives the one command
 * button: 0 means a calculation is due, 1 that the factors are already known, 2 that the next
 * press confirms them and closes. A changed voltage or reactance goes back to 0, and calculating
 * or typing a factor leads to 2. miseAJourEnCours marks text the program writes itself, so the
 * text handlers do not take it for typing. Closing with unconfirmed values asks first.
 */
#include "network/frmReportCharge.h"
#include "core/selection.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/fenetres_reseau.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
QRadioButton* option(QWidget* parent, const QString& nom, const QString& legende) {
    auto* b = new QRadioButton(legende, parent);
    b->setObjectName(nom);
    return b;
}

BoiteTexte* boite(QWidget* parent, const QString& nom, const QString& format) {
    auto* b = new BoiteTexte(parent, format);
    b->setObjectName(nom);
    b->setAlignment(Qt::AlignRight);
    b->setText(formateNombre(0, format));
    return b;
}
}  // namespace



frmReportCharge::frmReportCharge() {
    setObjectName("frmReportCharge");
    auto* v = new QVBoxLayout(this);

    panel3d1 = new QGroupBox(QStringLiteral("load report"), this);
    panel3d1->setObjectName("panel3d1");
    auto* vp = new QVBoxLayout(panel3d1);
    // Radio buttons are exclusive within one parent: this one pairs with chksaisie in panel3d1,
    // while the voltages form their own group in Frame1.
    chkcalcul = option(panel3d1, "chkcalcul", QStringLiteral("Calculation of the three phase load report factor"));
    vp->addWidget(chkcalcul);

    Fracalcul = new QGroupBox(panel3d1);
    Fracalcul->setObjectName("Fracalcul");
    auto* vf = new QVBoxLayout(Fracalcul);
    auto* hx = new QHBoxLayout;
    hx->addWidget(new QLabel(QStringLiteral("positive sequence reactance of the neighbour link  "), Fracalcul));
    txtxla = boite(Fracalcul, "txtxla", "##0.00");
    hx->addWidget(txtxla);
    hx->addWidget(new QLabel(QStringLiteral("Ω"), Fracalcul));
    vf->addLayout(hx);
    Frame1 = new QGroupBox(QStringLiteral("Voltage of the neighbour link"), Fracalcul);
    Frame1->setObjectName("Frame1");
    auto* ht = new QHBoxLayout(Frame1);
    chk63kv = option(Frame1, "chk63kv", QStringLiteral("      63 kV"));
    chk90kv = option(Frame1, "chk90kv", QStringLiteral("      90 kV"));
    chk225kv = option(Frame1, "chk225kv", QStringLiteral("      225 kV"));
    chk400kv = option(Frame1, "chk400kv", QStringLiteral("      400kV"));
    chkautre = option(Frame1, "chkautre", QStringLiteral("      other"));
    for (QRadioButton* b : {chk63kv, chk90kv, chk225kv, chk400kv, chkautre}) ht->addWidget(b);
    vf->addWidget(Frame1);
    vp->addWidget(Fracalcul);

    chksaisie = option(panel3d1, "chksaisie", QStringLiteral("inscription of the three phase load report factor"));
    vp->addWidget(chksaisie);
    auto* hc = new QHBoxLayout;
    hc->addWidget(new QLabel(QStringLiteral("current admitting the three phase load report     "), panel3d1));
    txtcrt = boite(panel3d1, "txtcrt", motifCoefReport);
    hc->addWidget(txtcrt);
    vp->addLayout(hc);
    v->addWidget(panel3d1);

    auto* hm = new QHBoxLayout;
    hm->addWidget(new QLabel(QStringLiteral("current admitting the single phase load report                "), this));
    txtcrm = boite(this, "txtcrm", motifCoefReport);
    hm->addWidget(txtcrm);
    v->addLayout(hm);

    Command2 = new QPushButton(this);
    Command2->setObjectName("Command2");
    Command2->setDefault(true);
    v->addWidget(Command2, 0, Qt::AlignRight);

    connect(chk63kv, &QRadioButton::clicked, this, [this] { choisitTension(63); });
    connect(chk90kv, &QRadioButton::clicked, this, [this] { choisitTension(90); });
    connect(chk225kv, &QRadioButton::clicked, this, [this] { choisitTension(225); });
    connect(chk400kv, &QRadioButton::clicked, this, [this] { choisitTension(400); });
    connect(chkautre, &QRadioButton::clicked, this, [this] {
        piegeErreur([this] {
            chkautre->setText(QStringLiteral("     ") + QString::number(reseau.tensionPrimaire) +
                              QStringLiteral("  kV"));
            // The neighbour then has the line's own voltage, so the squared ratio in
            // calculeReportCharge is 1 and its reactance is used as typed.
            reseau.tensionVoisine = reseau.tensionPrimaire;
            if (!miseAJourEnCours) demandeCalcul();
        });
    });
    connect(chkcalcul, &QRadioButton::clicked, this, [this] {
        piegeErreur([this] {
            txtcrt->setEnabled(false);
            txtcrm->setEnabled(false);
            Fracalcul->setEnabled(true);
            demandeCalcul();
        });
    });
    connect(chksaisie, &QRadioButton::clicked, this, [this] {
        piegeErreur([this] {
            // A pending calculation runs before the boxes open for typing, so they start from its
            // result; in states 1 and 2 the factors shown are kept.
            if (etatCalcul == 0) {
                calculeReportCharge();
                passeEnSaisie();
            }
            txtcrt->setEnabled(true);
            txtcrm->setEnabled(true);
            Fracalcul->setEnabled(false);
        });
    });
    for (BoiteTexte* b : {txtcrt, txtcrm}) {
        connect(b, &QLineEdit::textChanged, this, [this, b] {
            piegeErreur([this, b] {
                valeursNonConfirmees = !miseAJourEnCours;
                // Remembers which factor was typed; clicCommande uses it to store the one that is
                // not of the current load case.
                if (!miseAJourEnCours) (b == txtcrt ? triTape : monoTape) = true;
                if (valeursNonConfirmees) termineCalcul();
            });
        });
    }
    connect(txtxla, &QLineEdit::textChanged, this, [this] {
        piegeErreur([this] {
            valeursNonConfirmees = !miseAJourEnCours;
            if (valeursNonConfirmees) demandeCalcul();
        });
    });
    for (BoiteTexte* b : {txtcrt, txtcrm, txtxla})
        connect(b, &BoiteTexte::priseFocus, this, [b] { selectionneTout(b); });
    // A neighbour reactance of 0 makes the factor's calculation divide by
    // zero; a factor is 0 (none) or more. No Part gives an upper limit:
    // beyond these the results mean nothing.
    declareSaisies({
        {txtxla, "Positive sequence reactance of the neighbour link (ohm)", 0.01, 10000},
        {txtcrt, "Three phase load report factor", 0, 100},
        {txtcrm, "Single phase load report factor", 0, 100},
    });
    for (BoiteTexte* b : {txtxla, txtcrt, txtcrm}) quandQuitte(this, b);
    connect(Command2, &QPushButton::clicked, this, [this] { clicCommande(); });
}

void frmReportCharge::chargement() {
    piegeErreur([this] {
        setWindowTitle(titreFenetre());
        adjustSize();
        centreFeuille(this);
        afficheValeurs();
    });
}

void frmReportCharge::choisitTension(int kv) {
    piegeErreur([&] {
        reseau.tensionVoisine = kv;
        if (!miseAJourEnCours) demandeCalcul();
    });
}

// Only a meshed link (typeLiaison 0) works out a new factor; for the others coefReportCalcule
// keeps its value, which is still copied to the factor of the load case and shown.
void frmReportCharge::calculeReportCharge() {
    piegeErreur([this] {
        EtatReseau& r = reseau;
        if (r.typeLiaison == 0) {
            const double xl = r.xLigne;
            const double it = r.transitCourant;
            const double vn = r.tensionSimpleMin;
            const double vx = r.tensionSimpleMax;
            r.xLiaisonVoisine = litNombre(txtxla);
            // kV over kA gives ohms: 225 kV and 10 kA give 225 / 17.32 = 12.99.
            r.xSourceMini = divise(r.tensionPrimaire, std::sqrt(3.0) * r.courantCourtCircuit);
            // Refers the neighbour's reactance to this line's voltage: 20 ohms at 90 kV seen from
            // 225 kV is 20 * 2.5 * 2.5 = 125 ohms.
            const double xld = verifie(r.xLiaisonVoisine * carre(divise(r.tensionPrimaire, r.tensionVoisine)));
            r.xLiaisonVoisineRamenee = xld;
            // The current goes from A to kA to match the kV. With 120 and 125 kV, 1000 A and xl =
            // 24: 4 * (15625 - 14400) = 4900, plus 576 is 5476, root 74. fabs keeps the root real
            // should the sum be negative.
            const double racineTerme =
                racine(std::fabs(divise(4 * (carre(vx) - carre(vn)), carre(divise(it, 1000))) + carre(xl)));
            // Continuing with xld = 24 and xSourceMini = 11.5: 24 / 48 * (74 - 24) + 23 = 48.
            r.xSource = verifie(divise(xld, xl + xld) * (racineTerme - xl) + 2 * r.xSourceMini);
            // Here 1 + 24 / 24 - 576 / (24 * 72) = 1.667. It equals 1 + (xl / xld) * xSource /
            // (xSource + xl), so positive reactances give a factor above 1.
            r.coefReportCalcule = verifie(1 + divise(xl, xld) - divise(carre(xl), xld * (r.xSource + xl)));
        }
        miseAJourEnCours = true;
        // Only the factor of the current load case is replaced; maximal transit (2) replaces
        // neither.
        if (r.casTransit == 0) r.coefReportTri = r.coefReportCalcule;
        if (r.casTransit == 1) r.coefReportMono = r.coefReportCalcule;
        formateTexte(txtcrt, r.coefReportTri);
        txtcrt->setVisible(r.coefReportTri != 0);
        formateTexte(txtcrm, r.coefReportMono);
        txtcrm->setVisible(r.coefReportMono != 0);
        // The boxes show stored values again, so earlier typing no longer counts.
        triTape = monoTape = false;
        miseAJourEnCours = false;
    });
}

void frmReportCharge::afficheValeurs() {
    piegeErreur([this] {
        const EtatReseau& r = reseau;
        miseAJourEnCours = true;
        // Filled before any calculation, which reads the reactance back from this box.
        formateTexte(txtxla, r.xLiaisonVoisine);
        // Both factors as they stand, the other case's too: a factor typed
        // earlier shows again rather than 0, which a confirmation would
        // otherwise read back over it.
        formateTexte(txtcrt, r.coefReportTri);
        formateTexte(txtcrm, r.coefReportMono);
        switch (r.tensionPrimaire) {
        case 63: choisitOption(chk63kv); break;
        case 90: choisitOption(chk90kv); break;
        case 225: choisitOption(chk225kv); break;
        case 400: choisitOption(chk400kv); break;
        default: choisitOption(chkautre); break;
        }
        // Each opening starts from the line's own voltage, replacing an earlier choice of
        // neighbour voltage. It has to come before termineCalcul, whose calculation divides by
        // tensionVoisine.
        reseau.tensionVoisine = r.tensionPrimaire;
        switch (r.casTransit) {
        case 0:
            // A factor not yet known leaves state 0, so termineCalcul below calculates it; state 1
            // keeps the stored one.
            if (!core.reportTriConnu) demandeCalcul();
            else etatCalcul = 1;
            break;
        case 1:
            if (!core.reportMonoConnu) demandeCalcul();
            else etatCalcul = 1;
            break;
        default: etatCalcul = 1; break;
        }
        termineCalcul();
        passeEnSaisie();
        choisitOption(chksaisie);
        laisseEvenements();
        miseAJourEnCours = false;
        // Reset after everything that may change the boxes, so the window opens with nothing to
        // confirm.
        valeursNonConfirmees = false;
    });
}

// Only marks the calculation as due; it runs at the next button press, on a switch to chksaisie or
// through termineCalcul.
void frmReportCharge::demandeCalcul() {
    Command2->setText(QStringLiteral("&Calculer"));
    etatCalcul = 0;
}

void frmReportCharge::termineCalcul() {
    piegeErreur([this] {
        // Skipped in states 1 and 2, so typing a factor does not recalculate over it.
        if (etatCalcul == 0) calculeReportCharge();
        etatCalcul = 2;
        Command2->setText(QStringLiteral("&Continuer"));
        choisitOption(chksaisie);
        valeursNonConfirmees = false;
    });
}

void frmReportCharge::passeEnSaisie() {
    piegeErreur([this] {
        Command2->setText(QStringLiteral("&Continuer"));
        etatCalcul = 2;
        choisitOption(chksaisie);
        valeursNonConfirmees = false;
    });
}

void frmReportCharge::clicCommande() {
    // A factor or a reactance the calculation cannot use is refused with a
    // message and the window stays open.
    piegeErreur([this] {
        switch (etatCalcul) {
        case 0:
            // The reactance is checked only for a meshed link, the one case in which
            // calculeReportCharge reads it. This press shows the result; a second one stores it.
            if (reseau.typeLiaison == 0 && refuseEntrees({txtxla})) return;
            calculeReportCharge();
            passeEnSaisie();
            break;
        case 1: passeEnSaisie(); break;
        case 2:
            if (chksaisie->isChecked()) {
                // The box of the load case, and the other factor when it was
                // typed: both count as known once this window closes, so a
                // typed factor must not be dropped.
                const int cas = reseau.casTransit;
                // In case 0 the three-phase box is read, the single-phase one only if typed; case
                // 1 is the mirror image, and case 2 reads neither.
                const bool litTri = cas == 0 || (cas == 1 && triTape);
                const bool litMono = cas == 1 || (cas == 0 && monoTape);
                QList<QLineEdit*> lues;
                if (litTri) lues << txtcrt;
                if (litMono) lues << txtcrm;
                // Both boxes are checked before either is stored, so a bad second factor does not
                // leave the first one changed.
                if (!lues.isEmpty() && refuseEntrees(lues)) return;
                if (litTri) reseau.coefReportTri = litNombre(txtcrt);
                if (litMono) reseau.coefReportMono = litNombre(txtcrm);
            }
            // Set even when no box was read; the next opening then keeps the stored factors
            // instead of calculating.
            core.reportMonoConnu = true;
            core.reportTriConnu = true;
            if (!confirmeFermeture()) decharge();
            break;
        default: break;
        }
    });
}

// True means the window must stay open; with nothing unconfirmed it returns false without asking.
bool frmReportCharge::confirmeFermeture() {
    bool annule = false;
    // A confirmation that fails (a factor that is not a number) keeps the
    // window open with the error recorded.
    const bool ok = piegeErreur([&] {
        if (!valeursNonConfirmees) return;
        core.titreMessage = nomProduit + QStringLiteral(" : confirmer");
        core.iconeMessage = 1;
        core.texteMessage = QStringLiteral("Valeurs non confirmées. Continuer avec les anciennes valeurs ?");
        core.boutonsMessage = {QStringLiteral("Con&firmer"), QStringLiteral("&Continuer"), QStringLiteral("&Annuler")};
        // Answers count from 0 in the order of boutonsMessage; 1 falls to default, and the window
        // closes with the values already stored.
        switch (poseQuestion()) {
        case 0:
            // In state 0 the unconfirmed change is an input of the calculation, so confirming
            // calculates; otherwise the boxes are read.
            if (etatCalcul != 0) {
                QLineEdit* lue = reseau.casTransit == 0 ? txtcrt : reseau.casTransit == 1 ? txtcrm : nullptr;
                if (lue && refuseEntrees({lue})) {
                    annule = true;
                    return;
                }
                reseau.coefReportTri = litNombre(txtcrt);
                reseau.coefReportMono = litNombre(txtcrm);
                formateTexte(txtcrt, reseau.coefReportTri);
                formateTexte(txtcrm, reseau.coefReportMono);
            } else {
                calculeReportCharge();
            }
            break;
        // Escape (no button) cancels too.
        case -1:
        case 2: annule = true; break;
        default: break;
        }
    });
    return annule || !ok;
}

bool frmReportCharge::refuseFermeture() { return confirmeFermeture(); }

// Goes through close() so that Escape asks the same question as the close box.
void frmReportCharge::reject() { close(); }
