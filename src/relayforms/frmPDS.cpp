/*
 * Builds and runs a four-page window of relay settings: zone reactances, resistance and line
 * values, signalling, timers. A box handler passes the typed value to a pds:: function, then shows
 * what was kept in the shared record R, so a box can end up with a value other than the one typed.
 * On entry the steps run in a chain: afficheReglages, proposeReglages, calculeZonesEtLigne,
 * verifieReglages. The first two fill boxes from R, while the last two read boxes back into R. A
 * change to R made along the chain must therefore be written to its box before a later step reads
 * that box.
 */
#include "relayforms/frmPDS.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "plot/trace.h"
#include "relaycalc/calcul_pds.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// This is an alias of the shared record, not a copy. The window also keeps settings in fields
// prefixed PD3A_ and SA511_, so a search for PDS_ alone misses some of them, such as the timers
// PD3A_t1 and PD3A_t3.
EtatReglages& R = reglages;

DescriptionFenetre descriptionPDS() {
    DescriptionFenetre d;
    d.modele = codePDS;
    d.verification = [] { pds::verifieReglages(); };
    // PDS_kRd has no box in this window, so it is computed here instead of being read from the
    // screen.
    d.sansBoite = [] { R.PDS_kRd = pds::kRdLigne(); };
    d.titrePosteDabord = true;
    d.titres = {QStringLiteral("&Zones"), QStringLiteral("&Resistance and Line"), QStringLiteral("&Signalling"),
                QStringLiteral("Tim&ers")};
    d.lettres = {{'A', 0}, {'M', 1}, {'Z', 2}, {'T', 3}, {'L', 4}};
    d.lettresSousAlt = true;
    d.questionLigne1 = QStringLiteral("Attention, in mode \"return\"");
    d.questionLigne2 =
        QStringLiteral("the selection of a nail index on the left make re-reckon all the nail indexes on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&cancel");
    d.sauteValidationSiSignalee = true;
    d.valideEffaceErreur = true;
    d.erreurInitialise = Fermeture::masque;
    d.okMasque = true;
    return d;
}

const QString ohmS = QStringLiteral("ΩS");
const QString ohmP = QStringLiteral("ΩP");

QLabel* texte(const QString& t, QWidget* parent) { return new QLabel(t, parent); }

// Secondary ohms on the hundredths the boxes show.
QString ohmsS(double x) { return ohmsEcart(x, QStringLiteral("ΩS")); }

// A zone set as a multiple of X1: the rule with the reaches its factor
// sets, X1 as set; the rule alone without them.
QString regleMultiple(const QString& regle, int zone) {
    const pds::Plage p = pds::plageMultiple(zone);
    // A low bound above the high one stands for an empty range: there is no reach to quote, so the
    // rule is returned without numbers.
    if (p.bas > p.haut) return regle;
    return regle + QStringLiteral(": with X1 at %1, X%2 from %3 to %4")
                       .arg(ohmsS(R.PDS_X1_bt))
                       .arg(zone)
                       .arg(formateNombre(p.bas, QStringLiteral("#0.00")), ohmsS(p.haut));
}

}  // namespace

// The pages are built before anything is declared, because declareSaisies and declareLien receive
// the box and note pointers by value and the construit methods are what set them. A new box needs
// creating in its page and then an entry in the list of ranges.
frmPDS::frmPDS() : FenetreReglage(descriptionPDS()) {
    setObjectName("frmPDS");
    construitZones(Options[0]);
    construitResistance(Options[1]);
    construitTeleaction(Options[2]);
    construitTemporisations(Options[3]);
    piedModele(QStringLiteral("PDS"));
    // The device's ranges (the third-step timer goes down to its step of
    // 10 ms, at most 9990); each box takes its own whatever the others say.
    declareSaisies({{txtX1_bt, "First zone reactance (X1)", pds::pasOhm, pds::x1Maxi},
                    {txtX2_bt, "Second zone reactance (X2)", pds::pasOhm, pds::x2Maxi},
                    {txtX3_bt, "Third zone reactance (X3)", pds::pasOhm, pds::x3Maxi},
                    {txtX4_bt, "Backward zone reactance (X4)", pds::pasOhm, pds::x4Maxi},
                    {txtRd_bt, "Fault resistance (Rd)", pds::pasOhm, pds::rdMaxi},
                    {txtko, "Earth factor ko", 0.2, 1.5},
                    {txtteta, "argument of line image", 70, 85},
                    {txtt1, "First step timer", 0, 999},
                    {txtt2r, "Quick second step timer", 0, 999},
                    {txtt2n, "Slow second step timer", 0, 999},
                    {txtt3, "Third step timer", 0, 9990}});
    // The zones are tied by their factors, X4 and Rd by X4 >= Rd / 4: the
    // ties are checked when the user confirms.
    // Each tie names the numbers its rule reads, from the values as set.
    const QString regleK2 = QStringLiteral("X1 ≤ X2 ≤ 5 × X1 (K2 = X2 / X1 from 1 to 5)");
    // With X1 at 2, the rule lets X2 run from 2 to 10; X2 at 6 gives K2 = 6 / 2 = 3. The rule text
    // is captured by value because the lambda is kept after the constructor has returned.
    declareLien({{txtX2_bt, txtX1_bt}, pds::k2Tenu, regleK2,
                 QStringLiteral("bring X2 between X1 and 5 × X1, or change X1"), {}, noteK2,
                 [regleK2] { return regleMultiple(regleK2, 2); }});
    const QString regleK3 = QStringLiteral("X1 ≤ X3 ≤ 10 × X1 (K3 = X3 / X1 from 1 to 10)");
    // X3 is tied to X1 and not to X2: with X1 at 2 it may lie from 2 to 20, and this tie says
    // nothing of the order between X2 and X3.
    declareLien({{txtX3_bt, txtX1_bt}, pds::k3Tenu, regleK3,
                 QStringLiteral("bring X3 between X1 and 10 × X1, or change X1"), {}, noteK3,
                 [regleK3] { return regleMultiple(regleK3, 3); }});
    const QString regleX4 = QStringLiteral("X4 ≥ Rd / 4");
    declareLien({{txtX4_bt, txtRd_bt}, pds::x4Tenu, regleX4, QStringLiteral("raise X4 or lower Rd"), {}, noteX4,
                 [regleX4] {
                     // The first number is the exact quarter, the second the least X4 that can be
                     // set. For Rd = 10.1 the quarter is 2.525, which is not a whole number of
                     // hundredths, so the text goes on to name the least X4, 2.53.
                     const double quart = R.PD3A_Rd_bt / 4, x4 = pds::x4Minimal();
                     // Without a usable Rd or X4 limit there are no numbers to quote, and the bare
                     // rule is shown.
                     if (!std::isfinite(quart) || !std::isfinite(x4)) return regleX4;
                     // The format keeps up to four decimals so that a quarter such as 2.525 is not
                     // shown already rounded. The comparison that follows allows 1e-9, so
                     // floating-point noise alone does not add the second half of the message.
                     QString t = regleX4 + QStringLiteral(" = ") + formateNombre(quart, QStringLiteral("#0.00##")) +
                                 QStringLiteral(" ΩS");
                     // Rd / 4 off the hundredths X4 is set on: the least X4.
                     if (std::fabs(x4 - quart) > 1e-9) t += QStringLiteral(": X4 at least ") + ohmsS(x4);
                     return t;
                 }});
}

void frmPDS::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Zones"), page));

    auto* g1 = cadre(QStringLiteral("First zone reactance (X1)"), page);
    txtX1_bt = creeBoite(g1, "txtX1_bt", "##0.00", [this] {
        pds::regleX1(litValeur(txtX1_bt));
        // X2 and X3 move to the reaches their factors' steps give.
        ecritZones();
        // X1 is the divisor of R1 / X1, so the ratio is shown again here. The handlers of X2 and
        // X3 have no need to do so.
        ecritRapport();
    });
    txtC = creeLibelle(g1, "txtC");
    txtX = creeLibelle(g1, "txtX");
    txtX1_HT = creeLibelle(g1, "txtX1_HT");
    rangee(g1, {txtX1_bt, ohmS, "C :", txtC, "X :", txtX, ohmS, "X1 :", txtX1_HT, ohmP});
    // The notes are created on the page because the frames of X2, X3 and X4 do not exist yet;
    // rangeeEntiere later places each one in the frame of the zone it concerns.
    noteK2 = creeNoteLien(page, "noteK2");
    noteK3 = creeNoteLien(page, "noteK3");
    noteX4 = creeNoteLien(page, "noteX4");
    v->addWidget(g1);

    auto* g2 = cadre(QStringLiteral("Second zone reactance (X2)"), page);
    // The order matters: regleX2 stores the value, formateTexte puts the stored value back in the
    // box, and only then does primaireDe work from that box. Computed earlier, the primary value
    // would follow the typed text instead of the setting.
    txtX2_bt = creeBoite(g2, "txtX2_bt", "##0.00", [this] {
        pds::regleX2(litValeur(txtX2_bt));
        formateTexte(txtX2_bt, R.PDS_X2_bt);
        ecritFacteurs();
        ecrit(txtX2_HT, primaireDe(txtX2_bt), "#0.00");
    });
    txtK2 = creeLibelle(g2, "txtK2");
    txtX2_HT = creeLibelle(g2, "txtX2_HT");
    rangee(g2, {txtX2_bt, ohmS, "K2 :", txtK2, "X2 :", txtX2_HT, ohmP});
    rangeeEntiere(g2, noteK2);
    v->addWidget(g2);

    auto* g3 = cadre(QStringLiteral("Third zone reactance (X3)"), page);
    txtX3_bt = creeBoite(g3, "txtX3_bt", "##0.00", [this] {
        pds::regleX3(litValeur(txtX3_bt));
        formateTexte(txtX3_bt, R.PDS_x3_bt);
        ecritFacteurs();
        ecrit(txtX3_HT, primaireDe(txtX3_bt), "#0.00");
    });
    txtK3 = creeLibelle(g3, "txtK3");
    txtX3_HT = creeLibelle(g3, "txtX3_HT");
    rangee(g3, {txtX3_bt, ohmS, "K3 :", txtK3, "X3 :", txtX3_HT, ohmP});
    rangeeEntiere(g3, noteK3);
    v->addWidget(g3);

    auto* g4 = cadre(QStringLiteral("Backward zone reactance (X4)"), page);
    // X4 and Rd share one writer because a tie joins them: a change to either refreshes both
    // boxes, their primary values and the ratio.
    txtX4_bt = creeBoite(g4, "txtX4_bt", "##0.00", [this] {
        pds::regleX4(litValeur(txtX4_bt));
        ecritResistanceEtX4();
    });
    txtX4 = creeLibelle(g4, "txtX4");
    txtX4_HT = creeLibelle(g4, "txtX4_HT");
    rangee(g4, {txtX4_bt, ohmS, "X4 :", txtX4, ohmS, txtX4_HT, ohmP});
    rangeeEntiere(g4, noteX4);
    v->addWidget(g4);

    auto* ratio = new QHBoxLayout;
    ratio->addWidget(texte(QStringLiteral("Ratio R1 / X1"), page));
    txtrxo = creeLibelle(page, "txtrxo");
    ratio->addWidget(txtrxo);
    ratio->addStretch();
    v->addLayout(ratio);

    // Hidden until afficheReglages compares the network's secondary current with 1 A.
    txtInerr = new QLabel(QStringLiteral("Error: the implemented rated secondary current must be  1 A"), page);
    txtInerr->setObjectName("txtInerr");
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    txtInerr->hide();
    v->addWidget(txtInerr);
    v->addStretch();
}

void frmPDS::construitResistance(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Fault resistance and line parameters"), page));
    v->addWidget(texte(QStringLiteral("The values between brakes are the parameters implementable on the relay"), page));

    auto* gko = cadre(QStringLiteral("Earth factor ko"), page);
    // Box and label are both written from R after regleKo, so they show the value kept, even where
    // it differs from the one typed.
    txtko = creeBoite(gko, "txtko", "0.00", [this] {
        pds::regleKo(litNombre(txtko));
        formateTexte(txtko, R.PD3A_ko_reg);
        ecrit(txtpKo, R.PD3A_ko_reg, "0.00");
    });
    txtpKo = creeLibelle(gko, "txtpKo");
    rangee(gko, {txtko, "(Ko) :", txtpKo});
    v->addWidget(gko);

    auto* gteta = cadre(QStringLiteral("argument of line image"), page);
    txtteta = creeBoite(gteta, "txtteta", "00", [this] {
        pds::regleTeta(litNombre(txtteta));
        formateTexte(txtteta, R.PD3A_teta);
        ecrit(txtPTETA, R.PD3A_teta, "00");
    });
    txtPTETA = creeLibelle(gteta, "txtPTETA");
    rangee(gteta, {txtteta, "°   (θ) :", txtPTETA, "°"});
    v->addWidget(gteta);

    auto* grd = cadre(QStringLiteral("Fault resistance (Rd)"), page);
    txtRd_bt = creeBoite(grd, "txtRd_bt", "##0.00", [this] {
        pds::regleRd(litValeur(txtRd_bt));
        ecritResistanceEtX4();
    });
    txtrd = creeLibelle(grd, "txtrd");
    txtRd_HT = creeLibelle(grd, "txtRd_HT");
    rangee(grd, {txtRd_bt, ohmS, "  (Rd) :", txtrd, ohmS, "Rd :", txtRd_HT, ohmP});
    v->addWidget(grd);

    auto* gpompage = cadre(QStringLiteral("Out of step"), page);
    chkdelta6 = new QRadioButton(QStringLiteral("6"), gpompage);
    chkdelta6->setObjectName(nomIndexe("chkdelta", 6));
    chkdelta12 = new QRadioButton(QStringLiteral("12"), gpompage);
    chkdelta12->setObjectName(nomIndexe("chkdelta", 12));
    rangee(gpompage, {"ΔR :", chkdelta6, chkdelta12, ohmS});
    // clicked is emitted for a user's action and not by setChecked, so selecting an option from
    // code does not pass through clicDelta.
    connect(chkdelta6, &QRadioButton::clicked, this, [this] { clicDelta(); });
    connect(chkdelta12, &QRadioButton::clicked, this, [this] { clicDelta(); });
    v->addWidget(gpompage);
    v->addStretch();
}

void frmPDS::construitTeleaction(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Signalling scheme"), page));
    chkTéléaction = new QCheckBox(QStringLiteral("Presence of signalling scheme"), page);
    chkTéléaction->setObjectName("chkTéléaction");
    v->addWidget(chkTéléaction);
    frmTéléaction = new QGroupBox(page);
    frmTéléaction->setObjectName("frmTéléaction");
    auto* vt = new QVBoxLayout(frmTéléaction);
    chkVerrouillage = new QRadioButton(QStringLiteral("Blocking overreach"), frmTéléaction);
    chkVerrouillage->setObjectName("chkVerrouillage");
    chkAccélération = new QRadioButton(QStringLiteral("Acceleration"), frmTéléaction);
    chkAccélération->setObjectName("chkAccélération");
    chkDoublée = new QCheckBox(QStringLiteral("Doubled signal"), frmTéléaction);
    chkDoublée->setObjectName("chkDoublée");
    vt->addWidget(chkVerrouillage);
    vt->addWidget(chkAccélération);
    vt->addWidget(chkDoublée);
    v->addWidget(frmTéléaction);
    v->addStretch();
    // Its options show only with the scheme, also before any step runs.
    frmTéléaction->setVisible(chkTéléaction->isChecked());

    // toggled also fires when calculeZonesEtLigne changes the box with setChecked. R already holds
    // the same value by then, so the handler leaves the setting as it was.
    connect(chkTéléaction, &QCheckBox::toggled, this, [this](bool oui) {
        basculeFonction([&] {
            R.SA511_Teleaction = oui;
            frmTéléaction->setVisible(oui);
        });
    });
    // Only the acceleration flag follows the click. PD3A_Verrouillage is brought into line later,
    // when verifieReglages reads both buttons.
    connect(chkAccélération, &QRadioButton::clicked, this, [] { R.PD3A_Acceleration = true; });
    connect(chkVerrouillage, &QRadioButton::clicked, this, [] { R.PD3A_Acceleration = false; });
    connect(chkDoublée, &QCheckBox::toggled, this, [](bool oui) { R.PDS_Doublee = oui; });
}

void frmPDS::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Timers"), page));
    // One row describes one timer frame. The last two fields are addresses of the window's own
    // pointers, since the label and the box do not exist until the loop creates them.
    struct Tempo {
        const char* cadre;
        const char* boite;
        const char* code;
        const char* lettre;
        const char* unite;
        int16_t* variable;
        QLabel** libelle;
        BoiteTexte** box;
    };
    const Tempo tempos[] = {
        {"First step timer", "txtt1", "txtTA", "TA", "ms", &R.PD3A_t1, &txtTA, &txtt1},
        {"Quick second step timer", "txtt2r", "txtTB", "TB", "ms", &R.PDS_t2r, &txtTB, &txtt2r},
        {"Slow second step timer", "txtt2n", "txtTC", "TC", "ms", &R.PDS_t2n, &txtTC, &txtt2n},
        {"Third step timer", "txtt3", "txtTD", "TD", "× 10 ms", &R.PD3A_t3, &txtTD, &txtt3},
    };
    for (const Tempo& t : tempos) {
        auto* g = cadre(QString::fromUtf8(t.cadre), page);
        // The third step is recognised by the address of its variable. It is stored in
        // milliseconds but coded in steps of 10 ms: 1230 ms is 123 steps, so its label goes
        // through codeTD while the other three show the milliseconds directly.
        const bool troisieme = t.variable == &R.PD3A_t3;
        // These copies are what the handler captures: the table and its rows are gone once this
        // method returns. The box is reached through the address of its member because that member
        // is assigned only after creeBoite has returned.
        int16_t* variable = t.variable;
        QLabel** libelle = t.libelle;
        BoiteTexte** box = t.box;
        *t.box = creeBoite(g, QString::fromUtf8(t.boite), "###0", [this, variable, libelle, box, troisieme] {
            // The typed number is read once, before formateTexte overwrites the box, so that
            // ditPasTemporisation can still set it against the value kept.
            const double lu = litNombre(*box);
            // The third step goes down to its step of 10 ms; the others
            // take each millisecond.
            verifieTemporisation(*box, lu, troisieme ? 10 : 1);
            *variable = troisieme ? pds::regleT3(lu) : pds::regleTempo(lu);
            // A value the whole milliseconds (or the third step's 10 ms) set
            // at 0 would be none.
            refuseArrondiAZero(*box, *variable, troisieme ? QStringLiteral("10 ms") : QStringLiteral("1 ms"),
                               troisieme ? QString() : QStringLiteral("at least 0,5 ms"));
            formateTexte(*box, *variable);
            (*libelle)->setText(pds::roueTemporisation(troisieme ? pds::codeTD(*variable) : *variable));
            ditPasTemporisation(*box, lu, *variable, troisieme ? QStringLiteral("10 ms") : QStringLiteral("1 ms"));
        });
        *t.libelle = creeLibelle(g, QString::fromUtf8(t.code));
        const QString lettre = QString::fromUtf8(t.lettre);
        rangee(g, {lettre + " =", *t.box, "ms", "(" + lettre + ") =", *t.libelle, QString::fromUtf8(t.unite)});
        v->addWidget(g);
    }
    // These calls take the boxes and labels by value, so they have to come after the loop that
    // creates them.
    declareTemporisation(txtt1, QStringLiteral("PD3A_t1"), {txtTA});
    declareTemporisation(txtt2r, QStringLiteral("PDS_t2r"), {txtTB});
    declareTemporisation(txtt2n, QStringLiteral("PDS_t2n"), {txtTC});
    declareTemporisation(txtt3, QStringLiteral("PD3A_t3"), {txtTD});
    v->addStretch();
}

// Both options keep their captions: the one not chosen says what it would
// choose.
void frmPDS::clicDelta() { R.PDS_delta = chkdelta6->isChecked() ? 6 : 12; }

// The box is written before the primary value, which primaireDe derives from the box.
void frmPDS::ecritPremiereZone() {
    ecrit(txtC, R.PDS_C, "0");
    txtX->setText(pds::texteX());
    formateTexte(txtX1_bt, R.PDS_X1_bt);
    ecrit(txtX1_HT, primaireDe(txtX1_bt), "#0.00");
}

// A factor off its potentiometer (its tie broken) is no setting.
void frmPDS::ecritFacteurs() {
    // Each factor follows its own tie: a broken tie on X2 leaves K3 readable, and the reverse.
    if (lienRompu(txtX2_bt)) txtK2->setText(texteNonFini);
    else ecrit(txtK2, R.PD3A_K2, "0.00");
    if (lienRompu(txtX3_bt)) txtK3->setText(texteNonFini);
    else ecrit(txtK3, R.PD3A_K3, "0.00");
}

void frmPDS::ecritZones() {
    ecritPremiereZone();
    ecritFacteurs();
    formateTexte(txtX2_bt, R.PDS_X2_bt);
    ecrit(txtX2_HT, primaireDe(txtX2_bt), "#0.00");
    formateTexte(txtX3_bt, R.PDS_x3_bt);
    ecrit(txtX3_HT, primaireDe(txtX3_bt), "#0.00");
}

// The boxes are written first because ecritSiValeur depends on them to decide whether a label gets
// a value. The primary values come straight from R here, not from primaireDe, so the pds:: call
// made beforehand must have updated them.
void frmPDS::ecritResistanceEtX4() {
    formateTexte(txtX4_bt, R.PDS_x4);
    ecritSiValeur({txtX4_bt}, txtX4_HT, R.PDS_X4_HT, "0.00");
    ecritSiValeur({txtX4_bt}, txtX4, R.PDS_x4, "0.00");
    formateTexte(txtRd_bt, R.PD3A_Rd_bt);
    ecritSiValeur({txtRd_bt}, txtRd_HT, R.PD3A_Rd_HT, "##0.00");
    ecritSiValeur({txtRd_bt}, txtrd, R.PD3A_Rd_bt, "#0.00");
    ecritRapport();
}

void frmPDS::ecritRapport() {
    // R1 / X1 reads Rd: none while Rd has no value.
    if (sansValeur(txtRd_bt)) txtrxo->clear();
    else ecrit(txtrxo, R.SA511_ro, "#0.00");
}

void frmPDS::ecritTemporisations() {
    formateTexte(txtt1, R.PD3A_t1);
    formateTexte(txtt2r, R.PDS_t2r);
    formateTexte(txtt2n, R.PDS_t2n);
    formateTexte(txtt3, R.PD3A_t3);
    txtTA->setText(pds::roueTemporisation(R.PD3A_t1));
    txtTB->setText(pds::roueTemporisation(R.PDS_t2r));
    txtTC->setText(pds::roueTemporisation(R.PDS_t2n));
    txtTD->setText(pds::roueTemporisation(pds::codeTD(R.PD3A_t3)));
}

// Entry step of the chain. It settles the zones and line values in R, shows them, then hands over
// to proposeReglages.
void frmPDS::afficheReglages() {
    // A setting never made (no first zone: the relay sets one of 0.01 Ω at
    // least) opens on the proposal, in either mode, so that its boxes hold
    // values they take and its OK computes.
    const SurProposition proposition(R.PDS_X1_HT == 0);
    // The proposition object lives until this method returns. The later steps are nested calls, so
    // it covers the whole chain and not just this step.
    piegeErreur([&] {
        // A current other than 1 A only shows the message; the chain carries on with its
        // calculations.
        txtInerr->setVisible(reseau.courantSecondaire != 1.0f);
        if (core.modeReglerTout) pds::proposeZones();
        // Runs in both modes, so proposed and previously stored zones alike are adjusted before
        // they reach the boxes.
        pds::ajusteZones();
        ecritZones();
        choisitOption(R.PDS_delta == 6 ? chkdelta6 : chkdelta12);
        pds::limiteLigne();
        formateTexte(txtko, R.PD3A_ko_reg);
        ecrit(txtpKo, R.PD3A_ko_reg, "0.00");
        formateTexte(txtteta, R.PD3A_teta);
        ecrit(txtPTETA, R.PD3A_teta, "00");
        // Has to come last: calculeZonesEtLigne, further down the chain, reads the zone, ko and
        // angle boxes and the step option filled above.
        proposeReglages();
    });
}

void frmPDS::proposeReglages() {
    piegeErreur([&] {
        // The proposal is attempted only in modeReglerTout, as the && stops there otherwise. A
        // false result leads to a warning, not to an early return.
        if (core.modeReglerTout && !pds::proposeResistance()) avertitDonneesIncompatibles();
        pds::ajusteResistanceEtX4();
        // X4 must be in its box before the next call, which reads it back into R.
        ecritResistanceEtX4();
        calculeZonesEtLigne();
    });
}

// Takes the zones and line values from the boxes, settles the signalling options and timers, then
// goes on to the check. It is also an entry point of its own, called from etapeOnglet. Rd is not
// read back here: R keeps the value last set for it.
void frmPDS::calculeZonesEtLigne() {
    piegeErreur([&] {
        R.PDS_X1_bt = litNombre(txtX1_bt);
        R.PDS_X2_bt = litNombre(txtX2_bt);
        R.PDS_x3_bt = litNombre(txtX3_bt);
        R.PDS_x4 = litNombre(txtX4_bt);
        R.PD3A_ko_reg = litNombre(txtko);
        R.PDS_delta = chkdelta6->isChecked() ? 6 : 12;
        R.PD3A_teta = float(litNombre(txtteta));

        // In this mode signalling is switched off on every pass, including those started from page
        // 0 or 1, so a scheme ticked earlier does not survive them.
        if (core.modeReglerTout) {
            R.SA511_Teleaction = false;
            R.PDS_Doublee = false;
        }
        // Without a scheme the choice falls back to acceleration, so the hidden buttons still hold
        // a definite state for verifieReglages to read. This must precede the selection of the
        // button below.
        if (R.SA511_Teleaction) {
            frmTéléaction->show();
        } else {
            R.PD3A_Acceleration = true;
            frmTéléaction->hide();
        }
        chkTéléaction->setChecked(R.SA511_Teleaction);
        choisitOption(R.PD3A_Acceleration ? chkAccélération : chkVerrouillage);
        chkDoublée->setChecked(R.PDS_Doublee);

        // The limits are applied in R and then written out, because verifieReglages takes the
        // timers from the boxes and would otherwise bring back the old ones.
        pds::limiteTemporisations();
        ecritTemporisations();
        verifieReglages();
    });
}

// Last step of the chain, and the only one that refreshes the timers and both signalling flags
// from the screen before checking. It expects the widgets to be filled already.
void frmPDS::verifieReglages() {
    piegeErreur([&] {
        R.PD3A_t1 = versEntier(litNombre(txtt1));
        R.PDS_t2r = versEntier(litNombre(txtt2r));
        R.PDS_t2n = versEntier(litNombre(txtt2n));
        R.PD3A_t3 = versEntier(litNombre(txtt3));
        R.SA511_Teleaction = chkTéléaction->isChecked();
        R.PD3A_Acceleration = chkAccélération->isChecked();
        R.PD3A_Verrouillage = chkVerrouillage->isChecked();
        // The pds:: prefix is essential: unqualified, the name would mean this very method and it
        // would call itself without end.
        pds::verifieReglages();
    });
}

// Pages 0 and 1 feed the zone and line values, so they restart one step earlier; that step ends in
// verifieReglages too. Pages 2 and 3 go straight to the check: through calculeZonesEtLigne,
// modeReglerTout would clear the signalling options.
void frmPDS::etapeOnglet(int i) {
    switch (i) {
    case 0:
    case 1: calculeZonesEtLigne(); break;
    case 2:
    case 3: verifieReglages(); break;
    default: break;
    }
}

// Sizes the plot by the largest of three extents, with a margin on each. With Rd at 40 primary
// ohms and ko at 0.6, the first is 60 / 1.6 = 37.5; X3 at 50 gives 60 and X4 at 10 gives 12, so h
// is 60.
void frmPDS::recadreTrace() {
    double h = divise(1.5 * R.PD3A_Rd_HT, 1 + R.PD3A_ko_reg);
    if (1.2 * R.PDS_X3_HT > h) h = 1.2 * R.PDS_X3_HT;
    if (1.2 * R.PDS_X4_HT > h) h = 1.2 * R.PDS_X4_HT;
    recadreCarre(h);
}
