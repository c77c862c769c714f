/*
 * Builds the settings window of the PXLC relay and keeps its boxes, its labels and the shared
 * settings in step. Opening the window runs one long chain: starting values, zones, other
 * settings, characteristic, check, timers, then the PSEL 3002 page. Most steps write their results
 * into the boxes, and a later step reads the boxes back into the settings, so display must come
 * before reading. Leaving a box usually recomputes only its own group, except δ, which runs the
 * chain again from the proposal. The mode flag core.modeReglerTout decides whether the chain
 * proposes values or works from the desired ones already there.
 */
#include "relayforms/frmPXLC.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/trace.h"
#include "printing/colonnes.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Short name for the one settings object shared by the handlers, the chain and the pxlc functions.
// A value stored through it is seen at once by the next step, so the order of storing and
// computing matters throughout.
EtatReglages& R = reglages;

// Gathers what the base window needs to know about this model: page titles, messages, and the two
// functions it calls for the check and for the value that has no box. The constructor hands it to
// FenetreReglage before a single page is built.
DescriptionFenetre descriptionPXLC() {
    DescriptionFenetre d;
    d.modele = codePXLC;
    d.verification = [] { pxlc::verifieReglages(); };
    // The desired X5 is shown in a label and cannot be typed, so it has to be worked out by a
    // function rather than read from a box like the other desired values.
    d.sansBoite = [] { pxlc::proposeX5(); };
    d.titrePosteDabord = false;
    d.nomPages = QStringLiteral("options");
    // The order fixes the page numbers: 0 zones, 1 other settings, 2 signalling, 3 timers, 4 PSEL
    // 3002. The tab captions below, the Options indexes in the constructor and the cases of
    // etapeOnglet all rely on it, so a page inserted here shifts them too.
    d.titresPages = {QStringLiteral("Zone settings"), QStringLiteral("Other settings"),
                     QStringLiteral("Signalling scheme"), QStringLiteral("Timers"), QStringLiteral("PSEL 3002")};
    d.titres = {QStringLiteral("&Zones"), QStringLiteral("&Other settings"), QStringLiteral("Signalling"),
                QStringLiteral("&Timers"), QStringLiteral("&PSEL  3002")};
    d.lettres = {{'Z', 0}, {'D', 1}, {'T', 2}, {'P', 3}};
    d.lettresSousAlt = false;
    d.avertissementLiaison =
        QStringLiteral("Attention, the case of the plant - substation links is not studied for the PXLC.");
    d.questionLigne1 = QStringLiteral("Attention, in mode \"Return\"");
    d.questionLigne2 = QStringLiteral(
        "the selection of a nail index on the left make re-reckon of all the windows on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&Cancel");
    d.sauteValidationSiSignalee = true;
    d.erreurInitialise = Fermeture::masqueHorsSuperposition;
    d.okMasque = true;
    return d;
}

const QString ohmS = QStringLiteral("ΩS");
const QString ohmP = QStringLiteral("ΩP");
const QString desire = QStringLiteral("Desired value");

// An option chosen from the variables: its handler runs when its state
// changes.
void choisitSiChange(QAbstractButton* b) {
    // A button already checked is left alone, so its handler does not run a second time for the
    // same state. On the first opening neither scheme button is checked yet, so the handler does
    // run and the display gets set.
    if (!b->isChecked()) choisitOption(b);
}

// The zones in their order as the wheels set them, with the set values the
// rule reads, as their labels show them.
QString regleZonesEnOrdre() {
    // Built afresh at each call from the current set values, in the same pattern as the labels of
    // the zones page, so that the note and the labels cannot show different roundings of one
    // number.
    return QStringLiteral("the set X1 ≤ the set X2: set X1 %1 ΩS, set X2 %2 ΩS")
        .arg(formateNombre(R.PD3A_X1reg_BT, pxlc::motifRegle), formateNombre(R.PD3A_X2reg_BT, pxlc::motifRegle));
}

// A timer typed in its box: whole milliseconds, neither emptied nor so short
// that its wheels would set an instant step (0 ms) where 0 was not typed.
int16_t litTemporisation(QLineEdit* b, int pas) {
    // The empty box is refused before the number is read, because an empty box must not pass for a
    // typed 0. Then a value above 0 but under one step is handed on as 0: with a 5 ms step, 3
    // becomes 0 and is refused, while 7 is handed on as 7 and a typed 0 stays allowed.
    refuseVide(b, QStringLiteral("type the value, 0 for an instant step."));
    const int16_t t = litEntier(b);
    refuseArrondiAZero(b, t > 0 && t < pas ? 0 : t, QStringLiteral("%1 ms").arg(pas));
    return t;
}
}  // namespace

frmPXLC::frmPXLC() : FenetreReglage(descriptionPXLC()) {
    setObjectName("frmPXLC");
    // The pages come first because they create the boxes: the ranges set further down are attached
    // to those pointers, which hold nothing usable until then.
    construitZones(Options[0]);
    construitAutres(Options[1]);
    construitTeleaction(Options[2]);
    construitTemporisations(Options[3]);
    construitPSEL(Options[4]);
    // What the wheels can set: X = 20 a / ((N + 1) In) and X4 = 500 / ((N4 +
    // 1) In) with N from 0 to 99, k5 from 1/8 to 1, ir on 15 steps of 0.2 In,
    // ko on 15 steps of 0.1, φ from 45 to 86 degrees; the PSEL 3002 timer as
    // its wheel's caption gives it. A value between two steps takes the step
    // its rule gives. A desired zone under the wheels' first step (a short
    // line's guide reach) is taken, set at that step, and told as a gap.
    const auto sur = [](double valeur) {
        // Turns a reach given for In = 1 A into the one for the secondary current in use. With In
        // = 5 A, 2000 becomes 400 ΩS; with no current known (0) the value is kept as it is, which
        // avoids a division by zero.
        const double in = reseau.secondaireVu();
        return in > 0 ? valeur / in : valeur;
    };
    // 2000 is 20 a with a = 100 and N = 0, the longest reach the formula gives before dividing by
    // In. The limits are passed as a function because they depend on the secondary current, not on
    // fixed numbers.
    for (BoiteTexte* b : {txtX1_bt, txtX2_bt})
        plageVariable(b, [sur] { return PlageVariable{0.01, sur(2000), QString()}; });
    // The two ends come from 500 / ((N4 + 1) In): N4 = 99 gives 5 / In and N4 = 0 gives 500 / In.
    // At In = 5 A the box therefore runs from 1 to 100 ΩS.
    plageVariable(txtX4_bt, [sur] { return PlageVariable{sur(5), sur(500), QString()}; });
    // The top is the fifteenth step of 0.2 In: 3 A when In is 1 A, 15 A when it is 5 A.
    plageVariable(txtir, [] { return PlageVariable{0, 15 * 0.2 * reseau.secondaireVu(), QString()}; });
    plageSaisie(txtpk5, 0.125, 1);
    plageSaisie(txtko, 0, 1.5);
    plageSaisie(txtteta, 45, 86);
    plageSaisie(txtdelta, 0, 1);
    // 1980 ms is the last position of the wheels, 99 × 20 ms.
    plageSaisie(txtpseltempodés, 0, 1980);
    // The PSEL 3002's desired angle, resistance and reaches take every value
    // the proposal writes there (the line's argument, values worked out from
    // the load and the line, short lines and long); the set values show the
    // wheels' bounds.
    plageSaisie(txtpseltetadés, 45, 86);
    // A desired resistance of 0 is outside the range, whereas the two reaches below accept 0. All
    // three share the same upper bound.
    plageSaisie(txtpselrdésbt, 0.01, pxlc::desirPSELMax);
    plageSaisie(txtpselxamontdésbt, 0, pxlc::desirPSELMax);
    plageSaisie(txtpselxavaldésbt, 0, pxlc::desirPSELMax);
    // The timers are held to their grids.
    plageSaisie(txttdés[1], 0, 495);
    // Two coding wheels stop at 99, which gives the tops of both ranges: 99 × 5 = 495 ms for T1
    // and 99 × 100 = 9900 ms for the other three.
    for (int n = 2; n <= 4; ++n) plageSaisie(txttdés[size_t(n)], 0, 9900);

    // The warning about the first timer sits at the foot of the window, outside the pages, so it
    // stays in view whichever tab is open. It has to exist before the chain first runs, because
    // afficheAvertissementT1 uses the pointer without testing it.
    QHBoxLayout* bas = piedModele(QStringLiteral("PXLC"));
    erreur = new QLabel(QStringLiteral("Error"), zoneModele);
    erreur->setObjectName("erreur");
    erreur->setStyleSheet(QStringLiteral("color: red"));
    erreur->setWordWrap(true);
    erreur->hide();
    bas->addWidget(erreur, 1);
}

// Each reach has its own frame with the desired value, the wheel positions and the set value in
// secondary and primary ohms. The handlers given here run for their box alone; the same ecrit
// functions serve the chain when it fills the whole page.
void frmPXLC::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    const QString regle = QStringLiteral("Set value");

    auto* g1 = cadre(QStringLiteral("First zone reactance X1"), page);
    g1->setObjectName("frm1zone");
    // A typed X1 touches only the first zone: the wheels are worked out again and its labels
    // rewritten, without running the chain. Whether X1 still fits under X2 is left to the tie
    // declared with the second frame.
    txtX1_bt = creeBoite(g1, "txtX1_bt", "##0.00", [this] {
        pxlc::regleX1(litNonNegatif(txtX1_bt, QStringLiteral("a reach")));
        ecritX1();
    });
    nommeSaisie(txtX1_bt, QStringLiteral("First zone reactance X1"));
    txtX1_HT = creeLibelle(g1, "txtX1_HT");
    txta1 = creeLibelle(g1, "txta1");
    txtPA1 = creeLibelle(g1, "txtPA1");
    txtN1 = creeLibelle(g1, "txtN1");
    txtX1reg_BT = creeLibelle(g1, "txtX1reg_BT");
    txtX1Reg_HT = creeLibelle(g1, "txtX1Reg_HT");
    rangee(g1, {desire, txtX1_bt, ohmS, txtX1_HT, ohmP});
    rangee(g1, {"a1 =", txta1, "thus             Pa1 = ", txtPA1});
    rangee(g1, {"N1 = ", txtN1, "2 coding wheels settable from 0 to 99"});
    rangee(g1, {regle, txtX1reg_BT, ohmS, txtX1Reg_HT, ohmP});
    v->addWidget(g1);

    auto* g2 = cadre(QStringLiteral("Second zone reactance X2"), page);
    g2->setObjectName("Frame3D1");
    txtX2_bt = creeBoite(g2, "txtX2_bt", "##0.00", [this] {
        pxlc::regleX2(litNonNegatif(txtX2_bt, QStringLiteral("a reach")));
        ecritX2();
    });
    nommeSaisie(txtX2_bt, QStringLiteral("Second zone reactance X2"));
    txtX2_HT = creeLibelle(g2, "txtX2_HT");
    txta2 = creeLibelle(g2, "txta2");
    txtPA2 = creeLibelle(g2, "txtPA2");
    txtN2 = creeLibelle(g2, "txtN2");
    txtX2reg_BT = creeLibelle(g2, "txtX2reg_BT");
    txtX2Reg_HT = creeLibelle(g2, "txtX2Reg_HT");
    rangee(g2, {desire, txtX2_bt, ohmS, txtX2_HT, ohmP});
    rangee(g2, {"a2 =", txta2, "thus             Pa2 = ", txtPA2});
    rangee(g2, {"N2 = ", txtN2, "2 coding wheels settable from 0 to 99"});
    rangee(g2, {regle, txtX2reg_BT, ohmS, txtX2Reg_HT, ohmP});
    // The note with the set values spans the frame, so no column widens.
    auto* noteX2 = creeNoteLien(g2, "lblLienX2");
    rangeeEntiere(g2, noteX2);
    v->addWidget(g2);
    // The zones in their order, checked when the user confirms.
    declareLien({{txtX2_bt, txtX1_bt},
                 [] { return pxlc::zonesEnOrdre(); },
                 QStringLiteral("the set X1 ≤ the set X2"),
                 QStringLiteral("raise X2 or lower X1"),
                 {0},
                 noteX2,
                 [] { return regleZonesEnOrdre(); }});

    auto* g4 = cadre(QStringLiteral("Forward pick up reactance X4  "), page);
    g4->setObjectName("frmMRavale");
    txtX4_bt = creeBoite(g4, "txtX4_bt", "##0.00", [this] {
        // A box only passed through leaves the desired X5 as it is.
        pxlc::regleX4(litNonNegatif(txtX4_bt, QStringLiteral("a reach")), texteChange(txtX4_bt));
        // Comes after regleX4, since the desired X5 it may propose is k5 times the X4 just set.
        x5SurEchec(txtX4_bt);
        pxlc::calculeBande(membres);
        // The circles' reaches follow the set X4 and X5.
        pxlc::calculeCaracteristique(membres);
        // Three groups of labels depend on the set X4: its own, those of X5, which is k5 times it,
        // and the bandwidth, which is δ times it. Leaving one out would keep old figures beside
        // the new reach.
        ecritX4();
        ecritX5();
        ecritBande();
    });
    nommeSaisie(txtX4_bt, QStringLiteral("Forward pick up reactance X4"));
    txtX4_HT = creeLibelle(g4, "txtX4_HT");
    txtN4 = creeLibelle(g4, "txtN4");
    txtX4reg_BT = creeLibelle(g4, "txtX4reg_BT");
    txtX4Reg_HT = creeLibelle(g4, "txtX4Reg_HT");
    rangee(g4, {desire, txtX4_bt, ohmS, txtX4_HT, ohmP, "N4 =", txtN4});
    rangee(g4, {regle, txtX4reg_BT, ohmS, txtX4Reg_HT, ohmP});
    v->addWidget(g4);

    auto* g5 = cadre(QStringLiteral("Backward pick up reactance X5 "), page);
    g5->setObjectName("frmMRamont");
    txtpk5 = creeBoite(g5, "txtpk5", "0.###", [this] {
        pxlc::regleK5(litValeur(txtpk5), texteChange(txtpk5));
        // Follows regleK5 so that it uses the new factor. The bandwidth is not recomputed here,
        // unlike for X4, because it depends on X4 and δ and not on k5.
        x5SurEchec(txtpk5);
        // The circles' reaches, which the check reads, follow the set X5.
        pxlc::calculeCaracteristique(membres);
        formateTexte(txtpk5, R.PXLC_pk5);
        ecritX5();
    });
    nommeSaisie(txtpk5, QStringLiteral("Factor k5"));
    txtpk5->setToolTip(QStringLiteral("Values: 1 , 1/2 , 1/4 , 1/8"));
    txtk5 = creeLibelle(g5, "txtk5");
    txtX5_bT = creeLibelle(g5, "txtX5_bT");
    txtX5_HT = creeLibelle(g5, "txtX5_HT");
    txtX5reg_BT = creeLibelle(g5, "txtX5reg_BT");
    txtX5Reg_HT = creeLibelle(g5, "txtX5Reg_HT");
    rangee(g5, {"k5 =", txtpk5, "thus             K5 = ", txtk5});
    rangee(g5, {desire, txtX5_bT, ohmS, txtX5_HT, ohmP});
    rangee(g5, {regle, txtX5reg_BT, ohmS, txtX5Reg_HT, ohmP});
    v->addWidget(g5);
    v->addStretch();
}

void frmPXLC::construitAutres(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    const QString roue = QStringLiteral("On 16 position coding wheel.");

    auto* gir = cadre(QStringLiteral("Residual current threshold setting"), page);
    txtir = creeBoite(gir, "txtir", "##0.0", [this] {
        // Emptiness is tested on the box itself, before reading, so that a cleared box is not
        // taken for a threshold of 0 A.
        refuseVide(txtir);
        pxlc::regleIr(litValeur(txtir));
        // The test needs the wheel's value, so it can only follow regleIr. It catches a small
        // threshold that was not typed as 0 but would leave the wheel on 0.
        refuseArrondiAZero(txtir, R.PXLC_ir_regle, pxlc::pasIr());
        formateTexte(txtir, R.PXLC_ir);
        ecrit(txtPir, R.PXLC_Pir, "#0");
        ecrit(txtir_réglé, R.PXLC_ir_regle, "0.0");
    });
    nommeSaisie(txtir, QStringLiteral("Residual current threshold ir"));
    txtPir = creeLibelle(gir, "txtPir");
    txtir_réglé = creeLibelle(gir, "txtir_réglé");
    rangee(gir, {"ir =", txtir, "A", "Setting of Pir at ", txtPir, roue});
    rangee(gir, {"i. e. ir set to", txtir_réglé, "A"});
    v->addWidget(gir);

    auto* gko = cadre(QStringLiteral("Earth factor setting"), page);
    txtko = creeBoite(gko, "txtko", "0.000", [this] {
        refuseVide(txtko);
        pxlc::regleKo(litValeur(txtko));
        refuseArrondiAZero(txtko, R.PXLC_ko_regle, pxlc::pasKo());
        formateTexte(txtko, R.PD3A_ko_reg);
        ecrit(txtPko, R.PXLC_Pko, "#0");
        ecrit(txtko_réglé, R.PXLC_ko_regle, "0.0");
    });
    nommeSaisie(txtko, QStringLiteral("Earth factor ko"));
    txtPko = creeLibelle(gko, "txtPko");
    txtko_réglé = creeLibelle(gko, "txtko_réglé");
    rangee(gko, {"ko =", txtko, "Setting of Pko at ", txtPko, roue});
    rangee(gko, {"i. e. ko set to", txtko_réglé});
    v->addWidget(gko);

    auto* gteta = cadre(QStringLiteral("Line argument setting"), page);
    // No test for rounding to zero is needed here: the range starts at 45 degrees, so 0 is not a
    // value the box takes.
    txtteta = creeBoite(gteta, "txtteta", "00", [this] {
        pxlc::regleTeta(litSimple(txtteta));
        formateTexte(txtteta, R.PD3A_teta);
        ecrit(txtPTETA, R.PXLC_PTETA, "#0");
        ecrit(txtTETA_réglé, R.PXLC_TETA_regle, "#0");
    });
    nommeSaisie(txtteta, QStringLiteral("Line argument"));
    txtPTETA = creeLibelle(gteta, "txtPTETA");
    txtTETA_réglé = creeLibelle(gteta, "txtTETA_réglé");
    rangee(gteta, {"φ =", txtteta, "°", "Setting of Pφ at ", txtPTETA, roue});
    rangee(gteta, {"i. e. φ set to", txtTETA_réglé, "°"});
    v->addWidget(gteta);

    auto* gdelta = cadre(QStringLiteral("Out of step setting"), page);
    txtdelta = creeBoite(gdelta, "txtdelta", "0.0", [this] {
        // 0 is no band, as the caption says: set only as typed, never from
        // an emptied box nor from a δ the list cuts down to 0.
        refuseVide(txtdelta, QStringLiteral("type the value, 0 for no out of step band."));
        // The typed number is read raw because the refusal must come before the δ is stored. For
        // example 0.05 lies under the first value of the list, 0.1, and would be cut to 0: it is
        // refused, whereas a typed 0 is accepted as no band.
        double tape = 0;
        nombreSaisi(txtdelta, tape);
        refuseArrondiAZero(txtdelta, pxlc::coupeDelta(tape), formateNombre(0.1, QStringLiteral("0.0")));
        R.PDS_delta = pxlc::coupeDelta(litValeur(txtdelta));
        // Runs the whole chain, which writes R.PDS_delta into the box and later reads it back. The
        // new δ must therefore be stored first; otherwise the chain would put the old one back
        // over what was typed.
        proposeReglages();
        pxlc::calculeBande(membres);
        formateTexte(txtdelta, R.PDS_delta);
        ecritBande();
    });
    nommeSaisie(txtdelta, QStringLiteral("Out of step factor δ"));
    txtdelta->setToolTip(QStringLiteral(" (0;  0.1;  0.2; 0.4 ; 1)  "));
    // A command, not a setting: it says what it does on its face, where an
    // empty square beside the words would read as a check box.
    Command2 = new QPushButton(QStringLiteral("Calculates the characteristic in relation with delta"), gdelta);
    Command2->setObjectName("Command2");
    Command2->setAutoDefault(false);
    // The flag is raised before the chain starts, so every step sees it: the X4 limits, the zones,
    // the other settings and the PSEL page are proposed again, and desired values typed earlier
    // can be replaced. The handler does not lower the flag afterwards.
    connect(Command2, &QPushButton::clicked, this, [this] {
        core.modeReglerTout = true;
        proposeReglages();
    });
    txtlargeBT = creeLibelle(gdelta, "txtlargeBT");
    txtlargeHT = creeLibelle(gdelta, "txtlargeHT");
    rangee(gdelta, {"δ =", txtdelta, Command2});
    rangee(gdelta, {"", "Values: 0 (no out of step band), 0.1, 0.2, 0.4, 1"});
    rangee(gdelta, {"Bandwidth =", txtlargeBT, ohmS, txtlargeHT, ohmP});
    v->addWidget(gdelta);
    v->addStretch();
}

// The check box opens or closes the scheme and the two buttons choose its kind. Changes of state
// are handled through toggled for the check box, which also fires when the code ticks it, and
// through clicked for the two buttons, which does not fire on setChecked; that is why the chain
// selects them through choisitSiChange.
void frmPXLC::construitTeleaction(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    chkTéléaction = new QCheckBox(QStringLiteral("Signalling"), page);
    chkTéléaction->setObjectName("chkTéléaction");
    v->addWidget(chkTéléaction);
    frmTéléaction = new QGroupBox(page);
    frmTéléaction->setObjectName("frmTéléaction");
    auto* vt = new QVBoxLayout(frmTéléaction);
    chkVerrouillage = new QRadioButton(QStringLiteral("Blocking overreach"), frmTéléaction);
    chkVerrouillage->setObjectName("chkVerrouillage");
    chkAccélération = new QRadioButton(QStringLiteral("Accélération"), frmTéléaction);
    chkAccélération->setObjectName("chkAccélération");
    vt->addWidget(chkVerrouillage);
    vt->addWidget(chkAccélération);
    v->addWidget(frmTéléaction);

    Fraqld = cadre(QStringLiteral("QLD card"), page);
    Fraqld->setObjectName("Fraqld");
    txtQLDS6 = creeLibelle(Fraqld, "txtQLDS6");
    rangee(Fraqld, {"S6 must have the position ", txtQLDS6});
    v->addWidget(Fraqld);
    v->addStretch();

    // The scheme's switches set the scheme, S6 and the first timer's
    // warning: nothing else follows from them.
    connect(chkTéléaction, &QCheckBox::toggled, this, [this] { basculeFonction([this] { afficheTeleaction(); }); });
    // Both buttons write the same variable, one directly and the other negated, so the blocking
    // scheme is simply acceleration set to false. There is no separate setting for it.
    connect(chkAccélération, &QRadioButton::clicked, this, [this] {
        basculeFonction([this] {
            R.PD3A_Acceleration = chkAccélération->isChecked();
            afficheTeleaction();
        });
    });
    connect(chkVerrouillage, &QRadioButton::clicked, this, [this] {
        basculeFonction([this] {
            R.PD3A_Acceleration = !chkVerrouillage->isChecked();
            afficheTeleaction();
        });
    });
}

// Brings the scheme's display into line with the check box. It is called by the three switches and
// by calculeTemporisations, so it must not start the chain itself, or the two would call each
// other without end.
void frmPXLC::afficheTeleaction() {
    piegeErreur([&] {
        // The scheme is the box's: the proposal unticks it in the fill step.
        R.SA511_Teleaction = chkTéléaction->isChecked();
        frmTéléaction->setVisible(R.SA511_Teleaction);
        Fraqld->setVisible(R.SA511_Teleaction);
        // Without a scheme the S6 position keeps its last value; the frame that shows it is hidden
        // at that moment, and the position is worked out again when the scheme is ticked.
        if (R.SA511_Teleaction) R.PXLC_QLDS6 = pxlc::positionQLDS6(R.PD3A_Acceleration);
        ecrit(txtQLDS6, R.PXLC_QLDS6, "0");
        afficheAvertissementT1();
    });
}

// Builds four similar frames in one loop. The tables are numbered from 1 to 4 like the timers,
// with an unused entry at 0, so that n can serve directly as index, name suffix and argument of
// regleTemporisation.
void frmPXLC::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    const char* boites[] = {"", "txtt1dés", "txtt2dés", "txtt3dés", "txtt4dés"};
    const char* regles[] = {"", "txtt1reg", "txtT2Reg", "txtT3Reg", "txtT4Reg"};
    const char* noms[] = {"", "1st step timer", "2nd step timer", "Forward pick up timer", "Backward pick up timer"};
    for (int n = 1; n <= 4; ++n) {
        auto* g = cadre(QString::fromUtf8(noms[n]), page);
        txttdés[size_t(n)] = creeBoite(g, QString::fromUtf8(boites[n]), "###0", [this, n] {
            // Held to the grid's limits, and shown as held.
            // T2 steps by 10 ms below 990 ms, T3 and T4 by 100 ms.
            const int pas[] = {0, 5, 10, 100, 100};
            // The function returns the time actually kept, and it is this one that goes back into
            // the box, so the user sees the value the wheels were worked out from. The handler
            // holds n by copy, because it runs long after the loop has ended.
            const int16_t t = pxlc::regleTemporisation(n, litTemporisation(txttdés[size_t(n)], pas[n]));
            formateTexte(txttdés[size_t(n)], t);
            ecritTemporisation(n);
            // Only the first timer can raise the warning, so the other three leave it as it
            // stands.
            if (n == 1) afficheAvertissementT1();
        });
        nommeSaisie(txttdés[size_t(n)], QString::fromUtf8(noms[n]));
        txtPT[size_t(n)] = creeLibelle(g, QStringLiteral("txtPT%1").arg(n));
        txtTreg[size_t(n)] = creeLibelle(g, QString::fromUtf8(regles[n]));
        // T2's wheel sets S6 too.
        if (n == 2) txtS6 = creeLibelle(g, "txtS6");
        // A vector rather than a fixed list, because T2 has a third derived label: its S6 position
        // changes with the time just as its wheels do.
        std::vector<QLabel*> derives{txtPT[size_t(n)], txtTreg[size_t(n)]};
        if (n == 2) derives.push_back(txtS6);
        declareTemporisation(txttdés[size_t(n)], QStringLiteral("PD3A_t%1").arg(n), derives);
        const QString t = QStringLiteral("T%1").arg(n);
        rangee(g, {t + " desired = ", txttdés[size_t(n)], "ms", "Position of both coding wheels", txtPT[size_t(n)],
                   n == 1 ? t + "set =" : t + " set =", txtTreg[size_t(n)], "ms"});
        if (n == 2) rangee(g, {"Position of S6", txtS6});
        v->addWidget(g);
    }
    v->addStretch();
}

// Builds the page of the PSEL 3002 accessory. Every box stores its desired value and then calls
// calculePSEL, which recomputes and rewrites the whole page instead of one frame, so all the
// wheels shown belong to the same set of desired values.
void frmPXLC::construitPSEL(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* groupe = new QButtonGroup(this);
    auto* annule = new QPushButton(QStringLiteral("Cancel"), page);
    annule->setCheckable(true);
    annule->setAutoDefault(false);
    annule->setObjectName(nomIndexe("chkpsel", 1));
    auto* montre =
        new QRadioButton(QStringLiteral("Make visible the diagram of the  PSEL 3002 and prints its setting  "), page);
    montre->setObjectName(nomIndexe("chkpsel", 0));
    // The position in this list is the number passed to clicPsel: 0 shows the diagram, 1 cancels
    // it. The cancel button sits at the top and the other at the bottom, but the group makes them
    // exclusive all the same.
    chkpsel = {montre, annule};
    groupe->addButton(montre, 0);
    groupe->addButton(annule, 1);
    groupe->setExclusive(true);
    montre->setChecked(true);
    // Stored by hand because setChecked does not emit clicked, so no handler would set it. Without
    // this line the button could look selected while the option still held an older value.
    R.PXLC_optionPsel = true;
    connect(montre, &QAbstractButton::clicked, this, [this] { basculeFonction([this] { clicPsel(0); }); });
    connect(annule, &QAbstractButton::clicked, this, [this] { basculeFonction([this] { clicPsel(1); }); });
    auto* haut = new QHBoxLayout;
    haut->addStretch();
    haut->addWidget(annule);
    v->addLayout(haut);

    // A desired value stored from its box, then the page recomputed.
    const auto regle = [this](auto& variable, auto lecture) {
        // The variable is held by reference, which is sound since it belongs to the shared
        // settings and outlives the handler; the reader is copied. The value is read in full
        // before it is stored, and the page is computed after that.
        return [this, &variable, lecture] {
            variable = lecture();
            calculePSEL();
        };
    };
    auto* temps = cadre(QStringLiteral("Timer"), page);
    txtpseltempodés = creeBoite(temps, "txtpseltempodés", "###0",
                                regle(R.PXLC_pseltempodes, [this] { return litTemporisation(txtpseltempodés, 20); }));
    nommeSaisie(txtpseltempodés, QStringLiteral("PSEL 3002 timer"));
    txtpseltemporeg = creeLibelle(temps, "txtpseltemporeg");
    pselrc6 = creeLibelle(temps, "pselrc6");
    declareTemporisation(txtpseltempodés, QStringLiteral("PXLC_pseltempodes"), {txtpseltemporeg, pselrc6});
    rangee(temps, {desire, txtpseltempodés, "ms"});
    rangee(temps, {"Set value     (20 * rc6)", txtpseltemporeg, "ms    Coding wheels n° 6 (from 0 to 99)", pselrc6});
    v->addWidget(temps);

    auto* angle = cadre(QStringLiteral("Angle Teta"), page);
    txtpseltetadés = creeBoite(angle, "txtpseltetadés", "00",
                               regle(R.PXLC_pseltetades, [this] { return litSimple(txtpseltetadés); }));
    nommeSaisie(txtpseltetadés, QStringLiteral("PSEL 3002 angle"));
    txtpseltetareg = creeLibelle(angle, "txtpseltetareg");
    txtpselrc5 = creeLibelle(angle, "txtpselrc5");
    rangee(angle, {desire, txtpseltetadés, "°"});
    rangee(angle, {"Set value      (44 + 2 * rc5)", txtpseltetareg, "°"});
    // By this rule the wheel gives 46 degrees at position 1 and 76 at position 16. The desired
    // angle may go up to 86, so the set angle can differ from the desired one.
    rangee(angle, {"Coding wheel n° 5 (from 1 to 16)", txtpselrc5});
    v->addWidget(angle);

    auto* resistance = cadre(QStringLiteral("Resistance R"), page);
    txtpselrdésbt = creeBoite(resistance, "txtpselrdésbt", "##0.00",
                              regle(R.PXLC_pselrdesbt, [this] {
                                  return litNonNegatif(txtpselrdésbt, QStringLiteral("a resistance"));
                              }));
    nommeSaisie(txtpselrdésbt, QStringLiteral("PSEL 3002 resistance R"));
    txtpselrdésht = creeLibelle(resistance, "txtpselrdésht");
    txtpselrregbt = creeLibelle(resistance, "txtpselrregbt");
    txtpselrreght = creeLibelle(resistance, "txtpselrreght");
    txtpselrc4 = creeLibelle(resistance, "txtpselrc4");
    rangee(resistance, {desire, txtpselrdésbt, ohmS, txtpselrdésht, ohmP});
    // Steps of 2 ΩS, hence set values from 2 to 32 ΩS over the sixteen positions.
    rangee(resistance, {"Set value    (rc4 * 2)", txtpselrregbt, ohmS, txtpselrreght, ohmP});
    rangee(resistance, {"Coding wheel n° 4 (from 1 to 16)", txtpselrc4});
    v->addWidget(resistance);

    auto* amont = cadre(QStringLiteral("Backward reach X2"), page);
    txtpselxamontdésbt = creeBoite(amont, "txtpselxamontdésbt", "##0.00",
                                   regle(R.PXLC_pselxamontdesbt, [this] {
                                       return litNonNegatif(txtpselxamontdésbt, QStringLiteral("a reach"));
                                   }));
    nommeSaisie(txtpselxamontdésbt, QStringLiteral("PSEL 3002 backward reach X2"));
    pselxamontdésht = creeLibelle(amont, "pselxamontdésht");
    txtpselxamontregbt = creeLibelle(amont, "txtpselxamontregbt");
    pselxamontreght = creeLibelle(amont, "pselxamontreght");
    pselrc3 = creeLibelle(amont, "pselrc3");
    rangee(amont, {desire, txtpselxamontdésbt, ohmS, pselxamontdésht, ohmP});
    rangee(amont, {"Set value  (rc3 * 1)", txtpselxamontregbt, ohmS, pselxamontreght, ohmP});
    rangee(amont, {"Coding wheel n° 3 (from 1 to 16)", pselrc3});
    v->addWidget(amont);

    auto* aval = cadre(QStringLiteral("Forward reach X1"), page);
    txtpselxavaldésbt = creeBoite(aval, "txtpselxavaldésbt", "##0.00", [this] {
        R.PXLC_pselxavaldesbt = litNonNegatif(txtpselxavaldésbt, QStringLiteral("a reach"));
        calculePSEL();
    });
    nommeSaisie(txtpselxavaldésbt, QStringLiteral("PSEL 3002 forward reach X1"));
    pselxavaldésht = creeLibelle(aval, "pselxavaldésht");
    txtpselxavalregbt = creeLibelle(aval, "txtpselxavalregbt");
    pselxavalreght = creeLibelle(aval, "pselxavalreght");
    txtPselrc1 = creeLibelle(aval, "txtPselrc1");
    txtpselrc2 = creeLibelle(aval, "txtpselrc2");
    rangee(aval, {desire, txtpselxavaldésbt, ohmS, pselxavaldésht, ohmP});
    // The two wheels multiply: rc1 = 3 and rc2 = 5 set 3 × 5 × 0.4 = 6 ΩS, and the longest reach
    // is 8 × 16 × 0.4 = 51.2 ΩS. Different pairs can give one reach, such as 2 × 6 and 3 × 4.
    rangee(aval, {"Set value (rc1 *rc2 *0,4)", txtpselxavalregbt, ohmS, pselxavalreght, ohmP});
    rangee(aval, {"Coding wheel n° 1 (from 1 to 8)", txtPselrc1, "Coding wheel n° 2 (from 1 to 16)", txtpselrc2});
    v->addWidget(aval);

    v->addWidget(montre);
    v->addStretch();
}

// While the setting fails, the desired X5 a typed X4 or k5 gives is the one
// OK confirms: the proposal's, k5 × set X4.
void frmPXLC::x5SurEchec(QLineEdit* tapee) {
    // Three conditions must hold: the box was really edited, the setting is in failure, and k5 is
    // above 0. A box merely passed through therefore leaves the desired X5 untouched, and a
    // missing factor does not turn it into 0.
    if (texteChange(tapee) && reglageEnEchec() && R.PXLC_pk5 > 0) pxlc::proposeX5();
}

// Display

void frmPXLC::ecritX1() {
    // The box is filled first because the primary value below is worked out from the box, not from
    // the stored setting. The labels also depend on it having a value. The other zones follow the
    // same order.
    formateTexte(txtX1_bt, R.PD3A_X1_bt);
    ecritSiValeur({txtX1_bt}, txtX1_HT, primaireDe(txtX1_bt), pxlc::motifDesire);
    ecritSiValeur({txtX1_bt}, txtX1reg_BT, R.PD3A_X1reg_BT, pxlc::motifRegle);
    ecritSiValeur({txtX1_bt}, txtX1Reg_HT, R.PD3A_X1Reg_HT, pxlc::motifRegle);
    ecritSiValeur({txtX1_bt}, txta1, R.PXLC_a1, "##0");
    ecritSiValeur({txtX1_bt}, txtPA1, R.PXLC_PA1, "0");
    ecritSiValeur({txtX1_bt}, txtN1, R.PXLC_N1, "#0");
}

void frmPXLC::ecritX2() {
    formateTexte(txtX2_bt, R.PD3A_X2_bt);
    ecritSiValeur({txtX2_bt}, txtX2_HT, primaireDe(txtX2_bt), pxlc::motifDesire);
    ecritSiValeur({txtX2_bt}, txtX2reg_BT, R.PD3A_X2reg_BT, pxlc::motifRegle);
    ecritSiValeur({txtX2_bt}, txtX2Reg_HT, R.PD3A_X2Reg_HT, pxlc::motifRegle);
    ecritSiValeur({txtX2_bt}, txta2, R.PXLC_a2, "##0");
    ecritSiValeur({txtX2_bt}, txtPA2, R.PXLC_PA2, "0");
    ecritSiValeur({txtX2_bt}, txtN2, R.PXLC_N2, "#0");
}

void frmPXLC::ecritX4() {
    formateTexte(txtX4_bt, R.PD3A_X4_bt);
    ecritSiValeur({txtX4_bt}, txtX4_HT, primaireDe(txtX4_bt), pxlc::motifDesire);
    ecritSiValeur({txtX4_bt}, txtX4reg_BT, R.PD3A_X4reg_BT, pxlc::motifRegle);
    ecritSiValeur({txtX4_bt}, txtX4Reg_HT, R.PD3A_X4Reg_HT, pxlc::motifRegle);
    ecritSiValeur({txtX4_bt}, txtN4, R.PXLC_N4, "#0");
}

void frmPXLC::ecritX5() {
    // Both boxes are named because X5 is built from X4 and k5: with one of them empty there is no
    // X5 to show. The position K5 further down needs the factor only.
    ecritSiValeur({txtX4_bt, txtpk5}, txtX5_bT, R.PXLC_X5_bT, pxlc::motifDesire);
    ecritSiValeur({txtX4_bt, txtpk5}, txtX5_HT, R.PXLC_X5_HT, pxlc::motifDesire);
    ecritSiValeur({txtX4_bt, txtpk5}, txtX5reg_BT, R.PXLC_X5reg_BT, pxlc::motifRegle);
    ecritSiValeur({txtX4_bt, txtpk5}, txtX5Reg_HT, R.PXLC_X5Reg_HT, pxlc::motifRegle);
    ecritSiValeur({txtpk5}, txtk5, R.PXLC_k5, "0");
}

void frmPXLC::ecritZones() {
    // All four boxes are filled before the labels are written. This matters most for k5, which
    // ecritX5 depends on but does not fill itself; the reaches are written again by their own
    // functions with the same values.
    formateTexte(txtX4_bt, R.PD3A_X4_bt);
    formateTexte(txtX1_bt, R.PD3A_X1_bt);
    formateTexte(txtX2_bt, R.PD3A_X2_bt);
    formateTexte(txtpk5, R.PXLC_pk5);
    ecritX4();
    ecritX5();
    ecritX1();
    ecritX2();
}

void frmPXLC::afficheAvertissementT1() {
    if (pxlc::avertissementT1()) {
        erreur->setText(
            QStringLiteral("In case of acceleration or without signalling scheme the first step timer is always null"));
        erreur->show();
    } else {
        erreur->hide();
    }
}

void frmPXLC::ecritBande() {
    // The set X4 times δ: nothing while either has no value.
    ecritSiValeur({txtX4_bt, txtdelta}, txtlargeBT, membres.largeurBandeBT);
    ecritSiValeur({txtX4_bt, txtdelta}, txtlargeHT, membres.largeurBandeHT);
}

// Fills the page of other settings from the stored values. ecritBande comes last, since the
// bandwidth labels need the δ box to be filled already.
void frmPXLC::ecritAutres() {
    formateTexte(txtir, R.PXLC_ir);
    // The box shows the ko its wheel sets.
    formateTexte(txtko, R.PXLC_ko_regle);
    formateTexte(txtdelta, R.PDS_delta);
    formateTexte(txtteta, R.PD3A_teta);
    ecritSiValeur({txtir}, txtPir, R.PXLC_Pir, "#0");
    ecritSiValeur({txtko}, txtPko, R.PXLC_Pko, "#0");
    ecritSiValeur({txtteta}, txtPTETA, R.PXLC_PTETA, "#0");
    ecritSiValeur({txtteta}, txtTETA_réglé, R.PXLC_TETA_regle, "#0");
    ecritSiValeur({txtir}, txtir_réglé, R.PXLC_ir_regle, "0.0");
    ecritSiValeur({txtko}, txtko_réglé, R.PXLC_ko_regle, "0.0");
    ecritBande();
}

// Takes n from 1 to 4; entry 0 only pads the tables. They are rebuilt at each call, so they hold
// the positions and times as they stand now.
void frmPXLC::ecritTemporisation(int n) {
    const int16_t positions[] = {0, R.PXLC_PT1, R.PXLC_PT2, R.PXLC_PT3, R.PXLC_PT4};
    const int16_t regles[] = {0, R.PXLC_t1reg, R.PXLC_T2Reg, R.PXLC_T3Reg, R.PXLC_T4Reg};
    ecrit(txtPT[size_t(n)], positions[n], "00");
    ecrit(txtTreg[size_t(n)], regles[n], "###0");
    if (n == 2) ecrit(txtS6, R.PXLC_S6, "0");
}

void frmPXLC::ecritPSEL() {
    formateTexte(txtpselrdésbt, R.PXLC_pselrdesbt);
    ecritSiValeur({txtpselrdésbt}, txtpselrdésht, primaireDe(txtpselrdésbt), pxlc::motifDesire);
    ecritSiValeur({txtpselrdésbt}, txtpselrregbt, R.PXLC_pselrregbt, pxlc::motifPselEntier);
    ecritSiValeur({txtpselrdésbt}, txtpselrreght, R.PXLC_pselrreght, pxlc::motifPselResistancePrimaire);
    ecritSiValeur({txtpselrdésbt}, txtpselrc4, R.PXLC_pselrc4, "#0");

    formateTexte(txtpselxavaldésbt, R.PXLC_pselxavaldesbt);
    ecritSiValeur({txtpselxavaldésbt}, pselxavaldésht, primaireDe(txtpselxavaldésbt), pxlc::motifDesire);
    // The set reach in its box's format, as the paper prints it.
    ecritSiValeur({txtpselxavaldésbt}, txtpselxavalregbt, R.PXLC_pselxavalregbt, txtpselxavaldésbt->format());
    ecritSiValeur({txtpselxavaldésbt}, pselxavalreght, primaireAffiche(R.PXLC_pselxavalregbt), pxlc::motifRegle);
    ecritSiValeur({txtpselxavaldésbt}, txtPselrc1, R.PXLC_Pselrc1, "0");
    ecritSiValeur({txtpselxavaldésbt}, txtpselrc2, R.PXLC_pselrc2, "#0");

    formateTexte(txtpselxamontdésbt, R.PXLC_pselxamontdesbt);
    ecritSiValeur({txtpselxamontdésbt}, pselxamontdésht, primaireDe(txtpselxamontdésbt), pxlc::motifDesire);
    ecritSiValeur({txtpselxamontdésbt}, txtpselxamontregbt, R.PXLC_pselxamontregbt, pxlc::motifPselEntier);
    ecritSiValeur({txtpselxamontdésbt}, pselxamontreght, primaireAffiche(R.PXLC_pselxamontregbt), pxlc::motifRegle);
    // With a step of 1 ΩS the wheel position equals the set reach, so the same variable serves
    // both labels: a set reach of 7 ΩS is position 7.
    ecritSiValeur({txtpselxamontdésbt}, pselrc3, R.PXLC_pselxamontregbt, "");

    formateTexte(txtpseltetadés, R.PXLC_pseltetades);
    ecritSiValeur({txtpseltetadés}, txtpseltetareg, R.PXLC_pseltetareg, "#0");
    ecritSiValeur({txtpseltetadés}, txtpselrc5, R.PXLC_pselrc5, "#0");

    formateTexte(txtpseltempodés, R.PXLC_pseltempodes);
    ecritSiValeur({txtpseltempodés}, pselrc6, R.PXLC_pselrc6, "");
    ecritSiValeur({txtpseltempodés}, txtpseltemporeg, R.PXLC_pseltemporeg, "");
}

// Chain

void frmPXLC::afficheReglages() {
    // A setting never made opens on the proposal in either mode, so that its
    // boxes hold values they take and its OK computes a sound setting. On a
    // plant-to-substation link, which the proposal does not study, it opens
    // on the guide's zones and the line's values, the rest at the device's
    // steps nearest them.
    const bool nouveau = !core.modeReglerTout && pxlc::jamaisFait();
    const bool etudiee = reseau.typeLiaison != 1 && reseau.typeLiaison != 2;
    // Being a named local, it lives until the function returns and so covers the whole chain
    // started below. It gets false for link types 1 and 2, even when the setting was never made.
    const SurProposition proposition(nouveau && etudiee);
    piegeErreur([&] {
        if (core.modeReglerTout) {
            pxlc::proposeDepart();
        } else if (nouveau) {
            pxlc::proposeDepart();
            pxlc::proposeAutresReglages();
            pxlc::proposeDesirsPSEL();
            pxlc::tiensDansPlages();
            pxlc::rouesAvalPSEL();
        }
        formateTexte(txtteta, R.PXLC_TETA_regle);
        // Ticking the box may already run afficheTeleaction through toggled. That only stores the
        // same scheme again and leaves the acceleration flag alone, so the next line still finds
        // the stored choice.
        chkTéléaction->setChecked(R.SA511_Teleaction);
        choisitSiChange(R.PD3A_Acceleration ? static_cast<QAbstractButton*>(chkAccélération) : chkVerrouillage);
        proposeReglages();
    });
}

void frmPXLC::proposeReglages() {
    piegeErreur([&] {
        // Runs in both modes and before the limits on X4, which work on the same membres; the
        // zones computed next receive them too.
        pxlc::calculeCoefLimite(membres);
        if (core.modeReglerTout && !pxlc::proposeLimitesX4(membres)) arreteLiaisonNonEtudiee();
        calculeZones();
    });
}

void frmPXLC::calculeZones() {
    piegeErreur([&] {
        pxlc::calculeZones(membres, core.modeReglerTout);
        // The boxes must show the new zones before the next step, which reads them back. In the
        // other order the old texts would overwrite the reaches just computed.
        ecritZones();
        calculeAutresReglages();
    });
}

void frmPXLC::calculeAutresReglages() {
    piegeErreur([&] {
        // From here the desired values are the displayed ones, rounded to the box's format: a
        // reach of 3.456 shown as 3.46 is used as 3.46. The factor k5 has three decimals in its
        // format, so 0.125 comes through unchanged.
        R.PD3A_X4_bt = litNombre(txtX4_bt);
        R.PXLC_pk5 = litNombre(txtpk5);
        R.PD3A_X1_bt = litNombre(txtX1_bt);
        R.PD3A_X2_bt = litNombre(txtX2_bt);
        pxlc::calculeAutresReglages(core.modeReglerTout);
        pxlc::calculeBande(membres);
        // Fills the boxes of ir, ko and δ that calculeCaracteristique reads first thing.
        ecritAutres();
        calculeCaracteristique();
    });
}

void frmPXLC::calculeCaracteristique() {
    piegeErreur([&] {
        R.PXLC_ir = litNombre(txtir);
        // The box was filled with the wheel's value, so after a pass through the chain the desired
        // ko is the set one: a wheel at 0.7 leaves 0.7 here. The threshold ir keeps its own
        // desired value instead.
        R.PD3A_ko_reg = litNombre(txtko);
        R.PDS_delta = litNombre(txtdelta);
        pxlc::calculeCaracteristique(membres);
        verifieReglages();
    });
}

// Checks the setting, then goes on to the timers. The same check runs again at the end of
// calculePSEL, once the accessory's values are known too.
void frmPXLC::verifieReglages() {
    piegeErreur([&] {
        pxlc::verifieReglages();
        calculeTemporisations();
    });
}

void frmPXLC::calculeTemporisations() {
    piegeErreur([&] {
        // Puts the scheme into the settings from the check box before the timers are computed, and
        // refreshes what depends on it on the signalling page.
        afficheTeleaction();
        pxlc::calculeTemporisations();
        const int16_t desires[] = {0, R.PD3A_t1, R.PD3A_t2, R.PD3A_t3, R.PD3A_t4};
        for (int n = 1; n <= 4; ++n) {
            formateTexte(txttdés[size_t(n)], desires[n]);
            ecritTemporisation(n);
        }
        // Only after the loop: it reads all four boxes, so each must already show its new time.
        litTemporisations();
    });
}

void frmPXLC::litTemporisations() {
    piegeErreur([&] {
        R.PD3A_t1 = versEntier(litNombre(txttdés[1]));
        R.PD3A_t2 = versEntier(litNombre(txttdés[2]));
        R.PD3A_t3 = versEntier(litNombre(txttdés[3]));
        R.PD3A_t4 = versEntier(litNombre(txttdés[4]));
        calculePSEL();
    });
}

// Last step of the chain, also called from each box of the PSEL page. Unlike the steps before it,
// it does not trap errors itself; litTemporisations and clicPsel do so around their call.
void frmPXLC::calculePSEL() {
    if (core.modeReglerTout) {
        if (!pxlc::proposePSEL()) avertitDonneesIncompatibles();
    } else {
        // The forward wheels follow the desired reach in every mode.
        pxlc::rouesAvalPSEL();
    }
    // Rounding to the wheels comes after the desired values and the forward wheels are settled,
    // and before display, because ecritPSEL shows the set values this produces.
    pxlc::quantifiePSEL();
    ecritPSEL();
    // The accessory's gaps follow its set values.
    pxlc::verifieReglages();
}

void frmPXLC::clicPsel(int i) {
    R.PXLC_optionPsel = i == 0;
    if (i == 0) {
        piegeErreur([&] {
            calculePSEL();
            // Raised only after calculePSEL has gone through. The check made inside calculePSEL
            // still saw the old flag, so it is run once more with the accessory counted in.
            R.PXLC_psel = true;
            pxlc::verifieReglages();
        });
    } else {
        // The flag is lowered before the check for the same reason. Nothing is recomputed: the
        // page keeps its values, ready if the diagram is asked for again.
        R.PXLC_psel = false;
        piegeErreur(pxlc::verifieReglages);
    }
}

// Enters the chain at the step that belongs to the tab, and everything after that step runs as
// well, down to the PSEL page. Tabs 2 and 3 share one step because it refreshes both the scheme
// and the timers. The PSEL tab needs no step of its own, as each of the others ends by computing
// it.
void frmPXLC::etapeOnglet(int i) {
    switch (i) {
    case 0: calculeZones(); break;
    case 1: calculeAutresReglages(); break;
    case 2:
    case 3: calculeTemporisations(); break;
    default: break;
    }
}

void frmPXLC::recadreTrace() { zoomIdeal(); }
