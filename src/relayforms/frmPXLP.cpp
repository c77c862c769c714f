#include "relayforms/frmPXLP.h"
#include "core/format.h"
#include "core/modeles.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/trace.h"
#include "printing/colonnes.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {
EtatReglages& R = reglages;

DescriptionFenetre descriptionPXLP() {
    DescriptionFenetre d;
    d.modele = codePXLP;
    d.verification = [] { pxlp::verifieReglages(); };
    d.titrePosteDabord = true;
    d.nomOnglet = QStringLiteral("onglet");
    d.titres = {QStringLiteral("Parameters"), QStringLiteral("Zones"), QStringLiteral("Pick up"),
                QStringLiteral("Signal"), QStringLiteral("Timers")};
    d.questionLigne1 = QStringLiteral("Attention, in mode \"return\"");
    d.questionLigne2 =
        QStringLiteral("the selection of a nail index on the left make re-reckon all the nail indexes on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&Cancel");
    d.sauteValidationSiSignalee = false;
    d.erreurInitialise = Fermeture::masqueHorsSuperposition;
    d.okMasque = false;
    return d;
}

const QString ohmS = QStringLiteral("ΩS");
const QString ohmP = QStringLiteral("ΩP");

QLabel* texte(const QString& t, QWidget* parent) { return new QLabel(t, parent); }

// The X5 tie with the values the set X4 allows, on the hundredths the X5
// box takes (those pxlp::x5Tenu holds).
QString regleLienX5() {
    const double x4 = R.PD3A_X4reg_BT;
    const double bas = std::ceil((x4 / 8 - 0.005) * 100 - 1e-6) / 100;
    const double haut = std::floor((x4 + 0.005) * 100 + 1e-6) / 100;
    return QStringLiteral("X4 set / 8 ≤ X5 ≤ X4 set: from %1 to %2 ΩS (k5 from 1/8 to 1)")
        .arg(texteNombre(bas), texteNombre(haut));
}

// An emptied box is no setting: 0 is set only as typed.
const QString tapeLaValeur = QStringLiteral("type the value, 0 included.");

// Two zones in their order as the wheels set them, with the set values
// the rule reads, as their labels show them.
QString regleZonesEnOrdre(int z) {
    const double regles[] = {R.PD3A_X1reg_BT, R.PD3A_X2reg_BT, R.PD3A_X3reg_BT};
    const QString a = QString::number(z - 1), b = QString::number(z);
    return QStringLiteral("the set X%1 ≤ the set X%2: set X%1 %3 ΩS, set X%2 %4 ΩS")
        .arg(a, b, texteNombre(regles[z - 2]), texteNombre(regles[z - 1]));
}

// The set timer n (1..5), and the first step of its wheels: T1 on 5 ms, T2
// on 10 ms below 990 ms, the others on 100 ms.
int16_t tempoReglee(int n) {
    const int16_t regles[5] = {R.PXLC_t1reg, R.PXLC_T2Reg, R.PXLC_T3Reg, R.PXLC_T4Reg, R.PXLP_T5Reg};
    return regles[n - 1];
}
const int pasTempo[5] = {5, 10, 100, 100, 100};

// A caption on a row of its own, across the group's columns.
void legende(QGroupBox* g, const QString& t) {
    auto* grille = static_cast<QGridLayout*>(g->layout());
    grille->addWidget(new QLabel(t, g), grille->rowCount(), 0, 1, -1);
}

// The item of an option array that is selected; 0 when none is.
int itemChoisi(const std::map<int, QRadioButton*>& options) {
    for (const auto& [index, option] : options)
        if (option->isChecked()) return index;
    return 0;
}

void choisitItem(const std::map<int, QRadioButton*>& options, double index) {
    const auto it = options.find(int(std::lround(index)));
    if (it != options.end()) it->second->setChecked(true);
}
}  // namespace

frmPXLP::frmPXLP() : FenetreReglage(descriptionPXLP()) {
    setObjectName("frmPXLP");
    construitParametres(Options[0]);
    construitZones(Options[1]);
    construitMiseEnRoute(Options[2]);
    construitSignal(Options[3]);
    construitTemporisations(Options[4]);
    // What the wheels can set: X4 = 500 / ((N4 + 1) In) with N4 from 3 to 99,
    // X5 = k5 X4 with k5 from 1/8 to 1, the zones 20 a / ((N + 1) In) with N
    // up to 99 and at most 200, ir on 15 steps of 0.2 In, ko on 15 steps of
    // 0.1, θ from 45 to 86 degrees; a/b, g and delta on their values, the
    // timers on their grids. A value between two steps takes the step its
    // rule gives; a range that follows the rated current is asked for each
    // time. A desired zone under the wheels' first step (a short line's guide
    // reach) is taken, set at that step, and told as a gap.
    const auto sur = [](double valeur) {
        const double in = reseau.secondaireVu();
        return in > 0 ? valeur / in : valeur;
    };
    plageVariable(txtir, [] { return PlageVariable{0, 15 * 0.2 * reseau.secondaireVu(), QString()}; });
    plageSaisie(txtko, 0, 1.5);
    plageVariable(txtX4_bt, [sur] { return PlageVariable{sur(5), sur(125), QString()}; });
    // X5 on its own: an eighth of the smallest X4 to the largest X4; the
    // set X4 it follows is a tie.
    plageVariable(txtX5_bt, [sur] { return PlageVariable{sur(5.0 / 8), sur(125), QString()}; });
    plageSaisie(txtpk5, 0.125, 1);
    plageSaisie(txtteta, 45, 86);
    plageSaisie(txtab, 0.47, 1);
    plageSaisie(txtg, 0, 10);
    plageSaisie(txtdelta, 0.1, 1);
    for (BoiteTexte* b : txtx_bt) plageSaisie(b, 0.01, 200);
    plageSaisie(txtTdés[0], 0, 495);
    for (size_t k = 1; k < txtTdés.size(); ++k) plageSaisie(txtTdés[k], 0, 9900);
    QHBoxLayout* bas = piedModele(QStringLiteral("PXLP"));
    Erreur = new QLabel(QStringLiteral("Error"), zoneModele);
    Erreur->setObjectName("Erreur");
    Erreur->setTextFormat(Qt::PlainText);
    Erreur->setStyleSheet(QStringLiteral("color: red"));
    Erreur->hide();
    bas->insertWidget(1, Erreur);
    construitPanneau();
}

void frmPXLP::construitParametres(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Parameters"), page));
    const QString roue16 = QStringLiteral("on 16 position coding wheel.");

    auto* gko = cadre(QStringLiteral("Earth factor setting"), page);
    txtko = creeBoite(gko, "txtko", "0.000", [this] {
        refuseVide(txtko, tapeLaValeur);
        pxlp::regleKo(litValeur(txtko));
        refuseArrondiAZero(txtko, R.PXLC_ko_regle, pxlc::pasKo());
        formateTexte(txtko, R.PD3A_ko_reg);
        ecritSiValeur({txtko}, txtPko, R.PXLC_Pko, "#0");
        ecritSiValeur({txtko}, txtko_réglé, R.PXLC_ko_regle, "0.0");
    });
    nommeSaisie(txtko, QStringLiteral("Earth factor ko"));
    txtPko = creeLibelle(gko, "txtPko");
    txtko_réglé = creeLibelle(gko, "txtko_réglé");
    rangee(gko, {"ko desired :", txtko, "position :", txtPko, "ko set :", txtko_réglé});
    legende(gko, roue16);
    v->addWidget(gko);

    auto* gir = cadre(QStringLiteral("Residual current threshold settingl"), page);
    txtir = creeBoite(gir, "txtir", "###0.0", [this] {
        refuseVide(txtir, tapeLaValeur);
        pxlp::regleIr(litValeur(txtir));
        refuseArrondiAZero(txtir, R.PXLC_ir_regle, pxlc::pasIr());
        formateTexte(txtir, R.PXLC_ir);
        ecritSiValeur({txtir}, txtPir, R.PXLC_Pir, "#0");
        ecritSiValeur({txtir}, txtir_réglé, R.PXLC_ir_regle, "0.0");
    });
    nommeSaisie(txtir, QStringLiteral("Residual current threshold ir"));
    txtPir = creeLibelle(gir, "txtPir");
    txtir_réglé = creeLibelle(gir, "txtir_réglé");
    rangee(gir, {"ir desired :", txtir, "A", "position :", txtPir, "ir set :", txtir_réglé, "A"});
    legende(gir, roue16);
    v->addWidget(gir);

    auto* gteta = cadre(QStringLiteral("Line argument setting"), page);
    txtteta = creeBoite(gteta, "txtteta", "00", [this] {
        pxlp::regleTeta(litEntierBorne(txtteta, 0, 90));
        formateTexte(txtteta, R.PXLC_teta);
        ecritSiValeur({txtteta}, txtPTETA, R.PXLC_PTETA, "#0");
        ecritSiValeur({txtteta}, txtTETA_réglé, R.PD3A_teta, "#0");
    });
    nommeSaisie(txtteta, QStringLiteral("Line argument"));
    txtPTETA = creeLibelle(gteta, "txtPTETA");
    txtTETA_réglé = creeLibelle(gteta, "txtTETA_réglé");
    rangee(gteta, {"θ desired :", txtteta, "°", "position :", txtPTETA, "θ set :", txtTETA_réglé, "°"});
    legende(gteta, QStringLiteral("On 16 position coding wheel."));
    v->addWidget(gteta);

    auto* gab = cadre(QStringLiteral("Ratio a/b"), page);
    txtab = creeBoite(gab, "txtab", "0.00", [this] {
        pxlp::regleAB(litValeur(txtab));
        formateTexte(txtab, R.PXLP_ab);
        reajusteMiseEnRoute();
    });
    nommeSaisie(txtab, QStringLiteral("Ratio a/b"));
    rangee(gab, {"a/b :", txtab, "Values:     1    0.84     0.7      0.58      0.47"});
    v->addWidget(gab);

    auto* gg = cadre(QStringLiteral("Value of g"), page);
    txtg = creeBoite(gg, "txtg", "#0", [this] {
        refuseVide(txtg, tapeLaValeur);
        pxlp::regleG(litEntierBorne(txtg, -1, 11));
        // g is read in whole numbers, halves to even.
        refuseArrondiAZero(txtg, R.PXLP_g, QStringLiteral("1"), QStringLiteral("more than 0,5"));
        formateTexte(txtg, R.PXLP_g);
    });
    nommeSaisie(txtg, QStringLiteral("Value of g"));
    rangee(gg, {"g :", txtg, "Ω", "Values: 0, 1, 10"});
    v->addWidget(gg);

    auto* gdelta = cadre(QStringLiteral("Out of step setting"), page);
    txtdelta = creeBoite(gdelta, "txtdelta", "0.0", [this] {
        pxlp::regleDelta(litValeur(txtdelta), membres);
        formateTexte(txtdelta, R.PDS_delta);
        ecritBande();
        reajusteMiseEnRoute();
    });
    nommeSaisie(txtdelta, QStringLiteral("Out of step setting delta"));
    txtlargeBT = creeLibelle(gdelta, "txtlargeBT");
    txtlargeHT = creeLibelle(gdelta, "txtlargeHT");
    rangee(gdelta, {"delta :", txtdelta, "Values: 0.1    0.2    0.4    1"});
    rangee(gdelta, {"band width :", txtlargeBT, ohmS, txtlargeHT, ohmP});
    v->addWidget(gdelta);
    v->addStretch();
}

void frmPXLP::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Zones"), page));
    const char* titres[3] = {"First zone reactance (X1)", "Second zone reactance (X2)", "Third zone reactance (X3)"};
    const char* etiquettesHT[3] = {"txtX1_HT", "txtX2_HT", "txtX3_HT"};
    const char* etiquettesRegHT[3] = {"txtX1Reg_HT", "txtX2Reg_HT", "txtX3reg_HT"};
    for (int z = 1; z <= 3; ++z) {
        const size_t k = size_t(z - 1);
        const QString n = QString::number(z);
        auto* g = cadre(QString::fromUtf8(titres[k]), page);
        txtx_bt[k] = creeBoite(g, "txtx" + n + "_bt", pxlp::motif::zoneDesiree, [this, z, k] {
            pxlp::regleZone(z, litNonNegatif(txtx_bt[k], QStringLiteral("a reach")));
            ecritZone(z);
        });
        nommeSaisie(txtx_bt[k], QString::fromUtf8(titres[k]));
        txtX_HT[k] = creeLibelle(g, QString::fromUtf8(etiquettesHT[k]));
        txta[k] = creeLibelle(g, "txta" + n);
        txtN[k] = creeLibelle(g, "txtN" + n);
        txtXreg_BT[k] = creeLibelle(g, "txtX" + n + "reg_BT");
        txtXReg_HT[k] = creeLibelle(g, QString::fromUtf8(etiquettesRegHT[k]));
        rangee(g, {"X" + n + " desired :", txtx_bt[k], ohmS, txtX_HT[k], ohmP});
        rangee(g, {"a" + n + " =", txta[k], "N" + n + " =", txtN[k]});
        rangee(g, {"X" + n + " set :", txtXreg_BT[k], ohmS, txtXReg_HT[k], ohmP});
        legende(g, QStringLiteral("2 coding wheels settable from 0 to 99"));
        if (z == 3) legende(g, QStringLiteral("  x3 set = 20 * a3 / ((N3+1) * I secondary)"));
        if (z > 1) {
            // Each zone, as the wheels set it, reaches at least as far as
            // the one before it.
            auto* note = creeNoteLien(g, "lblLienX" + n);
            rangeeEntiere(g, note);
            const QString p = QString::number(z - 1);
            declareLien({{txtx_bt[k], txtx_bt[k - 1]},
                         [z] { return pxlp::zonesEnOrdre(z); },
                         "the set X" + p + " ≤ the set X" + n,
                         "raise X" + n + " or lower X" + p,
                         {0, 1, 2},
                         note,
                         [z] { return regleZonesEnOrdre(z); }});
        }
        v->addWidget(g);
    }
    v->addStretch();
}

void frmPXLP::construitMiseEnRoute(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Pick up"), page));
    chkPompage = new QCheckBox(QStringLiteral("Out of step"), page);
    chkPompage->setObjectName("chkPompage");
    v->addWidget(chkPompage);
    connect(chkPompage, &QCheckBox::toggled, this, [this](bool coche) {
        if (dechargee()) return;
        basculeFonction([&] {
            piegeErreur([&] {
                // The fitted reaches are shown at once.
                if (pxlp::clicPompage(coche)) ecritMiseEnRoute();
            });
        });
        if (!dechargee()) montreDelta();
    });

    auto* g4 = cadre(QStringLiteral("Forward pick up reactance (X4)"), page);
    txtX4_bt = creeBoite(g4, "txtX4_bt", "##0.00", [this] {
        pxlp::regleX4(litNonNegatif(txtX4_bt, QStringLiteral("a reach")), x5Tape);
        formateTexte(txtX4_bt, R.PD3A_X4_bt);
        // The out-of-step band is delta times the set X4.
        if (R.PD3A_Pompage) {
            pxlp::regleDelta(R.PDS_delta, membres);
            ecritBande();
        }
        ecritX4();
        // An X5 typed while the tie was broken is set once it holds.
        if (x5EnAttente && !lienRompu(txtX5_bt)) {
            pxlp::regleX5(R.PXLC_X5_bT);
            x5EnAttente = false;
        }
        // k5 and the desired X5 as the rule left them.
        formateTexte(txtX5_bt, R.PXLC_X5_bT);
        formateTexte(txtpk5, R.PXLC_pk5);
        choisitItem(chkk5, 1000 * R.PXLC_pk5);
        ecritX5();
    });
    nommeSaisie(txtX4_bt, QStringLiteral("Forward pick up reactance (X4)"));
    txtX4_HT = creeLibelle(g4, "txtX4_HT");
    txtX4reg_BT = creeLibelle(g4, "txtX4reg_BT");
    txtX4Reg_HT = creeLibelle(g4, "txtX4Reg_HT");
    txtN4 = creeLibelle(g4, "txtN4");
    rangee(g4, {"X4 desired :", txtX4_bt, ohmS, txtX4_HT, ohmP});
    rangee(g4, {"N4 =", txtN4});
    rangee(g4, {"X4 set :", txtX4reg_BT, ohmS, txtX4Reg_HT, ohmP});
    legende(g4, QStringLiteral("2 coding wheels settable from 3 to 99"));
    v->addWidget(g4);

    auto* g5 = cadre(QStringLiteral("Backward pick up reactance (X5)"), page);
    txtX5_bt = creeBoite(g5, "txtX5_bt", "##0.00", [this] {
        // Only an X5 typed takes k5 again against the set X4: passing
        // through keeps the k5 the window shows.
        if (!texteChange(txtX5_bt)) return;
        const double x5 = litNonNegatif(txtX5_bt, QStringLiteral("a reach"));
        // Kept as typed; k5 and the set X5 follow once the tie holds, and
        // follow it as X4 moves.
        pxlp::x5Desire(x5);
        x5Tape = true;
        // Also while X4 is without a value: k5 is taken against the X4 typed.
        x5EnAttente = lienRompu(txtX5_bt) || sansValeur(txtX4_bt);
        if (!x5EnAttente) pxlp::regleX5(x5);
        formateTexte(txtX5_bt, R.PXLC_X5_bT);
        ecritX5();
        formateTexte(txtpk5, R.PXLC_pk5);
        choisitItem(chkk5, 1000 * R.PXLC_pk5);
    });
    nommeSaisie(txtX5_bt, QStringLiteral("Backward pick up reactance (X5)"));
    txtX5_HT = creeLibelle(g5, "txtX5_HT");
    txtX5reg_BT = creeLibelle(g5, "txtX5reg_BT");
    txtX5Reg_HT = creeLibelle(g5, "txtX5Reg_HT");
    txtpk5 = creeBoite(g5, "txtpk5", "0.000", [this] {
        // Only a k5 typed sets X5 again: passing through keeps an X5 typed.
        if (!texteChange(txtpk5)) return;
        pxlp::reglePk5(litValeur(txtpk5));
        // A k5 typed is the one the proposal keeps, the desired X5 its step.
        membres.k5Propose = R.PXLC_pk5;
        x5Tape = false;
        formateTexte(txtX5_bt, R.PXLC_X5_bT);
        ecritX5();
        formateTexte(txtpk5, R.PXLC_pk5);
        choisitItem(chkk5, 1000 * R.PXLC_pk5);
        reajusteMiseEnRoute();
    });
    nommeSaisie(txtpk5, QStringLiteral("Factor k5"));
    txtk5 = creeLibelle(g5, "txtk5");
    rangee(g5, {"X5 desired :", txtX5_bt, ohmS, txtX5_HT, ohmP});
    rangee(g5, {"k5 :", txtpk5, "thus             K5 = ", txtk5});
    rangee(g5, {"X5 set :", txtX5reg_BT, ohmS, txtX5Reg_HT, ohmP});
    legende(g5, QStringLiteral("Values:     1      0.5      0.25      0.125"));
    lblLienX5 = creeNoteLien(g5, "lblLienX5");
    rangeeEntiere(g5, lblLienX5);
    v->addWidget(g5);
    // X5 is k5 times the set X4, k5 from 1/8 to 1: the two boxes are tied.
    declareLien({{txtX5_bt, txtX4_bt},
                 [] { return pxlp::x5Tenu(); },
                 QStringLiteral("X4 set / 8 ≤ X5 ≤ X4 set (k5 from 1/8 to 1)"),
                 QStringLiteral("bring X5 between an eighth of the set X4 and the set X4, or change X4"),
                 {2},
                 lblLienX5,
                 [] { return regleLienX5(); }});
    v->addStretch();
}

void frmPXLP::construitSignal(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Signal"), page));
    chkTéléaction = new QCheckBox(QStringLiteral("Presence of a signalling scheme"), page);
    chkTéléaction->setObjectName("chkTéléaction");
    v->addWidget(chkTéléaction);
    frmTéléaction = new QGroupBox(QStringLiteral("Signalling scheme"), page);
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
    frmTéléaction->hide();
    v->addWidget(frmTéléaction);
    v->addStretch();

    connect(chkTéléaction, &QCheckBox::toggled, this, [this](bool oui) {
        basculeFonction([&] { frmTéléaction->setVisible(oui); });
    });
    connect(chkDoublée, &QCheckBox::toggled, this, [](bool oui) { R.PDS_Doublee = oui; });
}

void frmPXLP::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Timers"), page));
    struct Tempo {
        const char* cadre;
        const char* desire;
        const char* roues;
    };
    const Tempo tempos[5] = {
        {"First step timer on a short line", "T1 desired = ", "Position of both coding wheels"},
        {"Second step timer", "T2 desired = ", "Position of both coding wheels "},
        {"Third step timer", "T3 desired = ", "Position of both coding wheels"},
        {"Forward pick up timer", "T4 desired = ", "Positionof both coding wheels"},
        {"Backward pick up timer", "T5 Désiré = ", "Position of both coding wheels"},
    };
    for (int n = 1; n <= 5; ++n) {
        const size_t k = size_t(n - 1);
        const QString t = QString::number(n);
        auto* g = cadre(QString::fromUtf8(tempos[k].cadre), page);
        txtTdés[k] = creeBoite(g, "txtT" + t + "dés", "###0", [this, n, k] {
            // An emptied timer is no setting; 0 typed is an instant step.
            refuseVide(txtTdés[k], QStringLiteral("type the value, 0 for an instant step."));
            const int16_t valeur = litEntierBorne(txtTdés[k], 0, n == 1 ? 495 : 9900);
            const int16_t tenu = pxlp::regleTemporisation(n, valeur);
            // Nor is a timer its wheels would set at 0 ms.
            refuseArrondiAZero(txtTdés[k], tempoReglee(n), QStringLiteral("%1 ms").arg(pasTempo[k]));
            if (n == 1) {
                R.PD3A_t1 = valeur;
                montreErreur(pxlp::avertissementT1(valeur, false, chkAccélération->isChecked()));
            }
            // Shown as held, as the timers step shows it.
            formateTexte(txtTdés[k], tenu);
            ecritTemporisation(n);
        });
        nommeSaisie(txtTdés[k], QString::fromUtf8(tempos[k].cadre));
        txtPT[k] = creeLibelle(g, "txtPT" + t);
        txtTReg[k] = creeLibelle(g, "txtT" + t + "Reg");
        // S6 follows T2's wheels.
        std::vector<QLabel*> derives{txtPT[k], txtTReg[k]};
        if (n == 2) derives.push_back(txtS6 = creeLibelle(g, "txtS6"));
        declareTemporisation(txtTdés[k], n == 5 ? QStringLiteral("PXLP_T5des") : QStringLiteral("PD3A_t%1").arg(n),
                             derives);
        rangee(g, {QString::fromUtf8(tempos[k].desire), txtTdés[k], "ms", QString::fromUtf8(tempos[k].roues),
                   txtPT[k], "T" + t + " set = ", txtTReg[k], "ms"});
        if (n == 2) rangee(g, {"", "", "", "Position of S6 on the card QT", txtS6});
        v->addWidget(g);
    }
    v->addStretch();
}

void frmPXLP::construitPanneau() {
    RéglageErreur = new QFrame(this);
    RéglageErreur->setObjectName("RéglageErreur");
    RéglageErreur->setFrameStyle(QFrame::Panel | QFrame::Raised);
    RéglageErreur->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(RéglageErreur);
    v->addWidget(titrePage(QStringLiteral("Setting problems"), RéglageErreur));
    v->addWidget(texte(QStringLiteral("The relay studied here operates with a zero sequence current percentage relay"),
                       RéglageErreur));

    frmDia89 = new QGroupBox(
        QStringLiteral("The characteristic of the relay is not compatible with the transit characteristic"),
        RéglageErreur);
    frmDia89->setObjectName("frmDia89");
    auto* v89 = new QVBoxLayout(frmDia89);
    for (const char* t : {"To solve this problem you can try:", "_ to lower the ratio a / b", "_ to lower delta",
                          "_ to lower k5"})
        v89->addWidget(texte(QString::fromUtf8(t), frmDia89));
    v->addWidget(frmDia89);

    frmdia4 = new QGroupBox(QStringLiteral("The pick up reach is lower than the third zone reach"), RéglageErreur);
    frmdia4->setObjectName("frmdia4");
    auto* v4 = new QVBoxLayout(frmdia4);
    v4->addWidget(texte(QStringLiteral("To solve this problem you may try to lower the ratio a/b"), frmdia4));
    v->addWidget(frmdia4);

    auto* choix = new QHBoxLayout;
    auto tableau = [&](const QString& titre, const QString& nom, std::map<int, QRadioButton*>& items,
                       std::initializer_list<std::pair<int, const char*>> libelles) {
        auto* g = new QGroupBox(titre, RéglageErreur);
        auto* vg = new QVBoxLayout(g);
        for (const auto& [index, libelle] : libelles) {
            auto* o = new QRadioButton(QString::fromUtf8(libelle), g);
            o->setObjectName(nomIndexe(nom, index));
            items[index] = o;
            vg->addWidget(o);
        }
        choix->addWidget(g);
    };
    tableau(QStringLiteral("Ratio a/b"), QStringLiteral("chkab"), chkab,
            {{47, "0.47"}, {58, "0.58"}, {70, "0.70"}, {84, "0.84"}, {100, "1"}});
    tableau(QStringLiteral("Parameter k5"), QStringLiteral("chkk5"), chkk5,
            {{125, "0.125"}, {250, "0.25"}, {500, "0.5"}, {1000, "1"}});
    tableau(QStringLiteral("Parameter delta"), QStringLiteral("chkdelta"), chkdelta,
            {{1, "0.1"}, {2, "0.2"}, {4, "0.4"}, {10, "1"}});
    v->addLayout(choix);

    auto* boutons = new QHBoxLayout;
    CmdRégler = new QPushButton(QStringLiteral("Set"), RéglageErreur);
    CmdRégler->setObjectName("CmdRégler");
    CmdRégler->setAutoDefault(false);
    CmdAnnuler = new QPushButton(QStringLiteral("Continue"), RéglageErreur);
    CmdAnnuler->setObjectName("CmdAnnuler");
    CmdAnnuler->setAutoDefault(false);
    boutons->addStretch();
    boutons->addWidget(CmdRégler);
    boutons->addWidget(CmdAnnuler);
    v->addLayout(boutons);
    v->addStretch();

    connect(CmdRégler, &QPushButton::clicked, this, [this] {
        pxlp::choisitParametres(itemChoisi(chkab), itemChoisi(chkk5), itemChoisi(chkdelta));
        membres.k5Propose = R.PXLC_pk5;
        frmDia89->hide();
        frmdia4->hide();
        fermePanneau();
        calculeParametresEtZones();
    });
    connect(CmdAnnuler, &QPushButton::clicked, this, [this] {
        problemeIgnore = true;
        fermePanneau();
    });

    // The pages leave room for the panel, which covers them when shown.
    const QSize taille = RéglageErreur->sizeHint();
    Options[0]->setMinimumSize(taille);
    RéglageErreur->hide();
}

void frmPXLP::placePanneau() { RéglageErreur->setGeometry(Options[0]->geometry()); }

void frmPXLP::fermePanneau() {
    RéglageErreur->hide();
    montrePage(ongletCourant);
}

void frmPXLP::resizeEvent(QResizeEvent* e) {
    FenetreReglage::resizeEvent(e);
    placePanneau();
}

void frmPXLP::montreErreur(const QString& t) {
    Erreur->setText(t);
    Erreur->setVisible(!t.isEmpty());
}

void frmPXLP::reajusteMiseEnRoute() {
    if (pxlp::reajusteMiseEnRoute()) ecritMiseEnRoute();
}

void frmPXLP::ecritSignalisation() {
    chkTéléaction->setChecked(R.SA511_Teleaction);
    if (R.PD3A_Acceleration) chkAccélération->setChecked(true);
    if (!R.PD3A_Acceleration) chkVerrouillage->setChecked(true);
    chkDoublée->setChecked(R.PDS_Doublee);
}

void frmPXLP::ecritZone(int z) {
    const size_t k = size_t(z - 1);
    const double desire[3] = {R.PD3A_X1_bt, R.PD3A_X2_bt, R.PD3A_x3_bt};
    const double a[3] = {double(R.PXLC_a1), double(R.PXLC_a2), double(R.PXLP_a3)};
    const double n[3] = {double(R.PXLC_N1), double(R.PXLC_N2), double(R.PXLP_N3)};
    const double reg[3] = {R.PD3A_X1reg_BT, R.PD3A_X2reg_BT, R.PD3A_X3reg_BT};
    const double regHT[3] = {R.PD3A_X1Reg_HT, R.PD3A_X2Reg_HT, R.PD3A_X3reg_HT};
    formateTexte(txtx_bt[k], desire[k]);
    const QLineEdit* x = txtx_bt[k];
    ecritSiValeur({x}, txtX_HT[k], primaireDe(txtx_bt[k]), pxlp::motif::reactanceDesiree);
    ecritSiValeur({x}, txta[k], a[k], "##0");
    ecritSiValeur({x}, txtN[k], pxlc::texteDeuxRoues(int32_t(n[k])));
    ecritSiValeur({x}, txtXreg_BT[k], reg[k], pxlp::motif::reactanceReglee);
    ecritSiValeur({x}, txtXReg_HT[k], regHT[k], pxlp::motif::reactanceReglee);
}

void frmPXLP::ecritX4() {
    ecritSiValeur({txtX4_bt}, txtX4_HT, primaireDe(txtX4_bt), pxlp::motif::reactanceDesiree);
    ecritSiValeur({txtX4_bt}, txtX4reg_BT, R.PD3A_X4reg_BT, pxlp::motif::reactanceReglee);
    ecritSiValeur({txtX4_bt}, txtX4Reg_HT, R.PD3A_X4Reg_HT, pxlp::motif::reactanceReglee);
    ecritSiValeur({txtX4_bt}, txtN4, pxlc::texteDeuxRoues(R.PXLC_N4));
}

void frmPXLP::montreDelta() {
    if (R.PD3A_Pompage) {
        formateTexte(txtdelta, R.PDS_delta);
        choisitItem(chkdelta, 10 * R.PDS_delta);
        ecritBande();
        return;
    }
    // Switched off, the setting holds no delta and no band.
    const QSignalBlocker bloque(txtdelta);
    txtdelta->clear();
    txtlargeBT->clear();
    txtlargeHT->clear();
}

void frmPXLP::ecritBande() {
    // Delta times the set X4.
    ecritSiValeur({txtdelta, txtX4_bt}, txtlargeBT, membres.largeurBandeBT);
    ecritSiValeur({txtdelta, txtX4_bt}, txtlargeHT, membres.largeurBandeHT);
}

void frmPXLP::ecritX5() {
    ecritSiValeur({txtX5_bt}, txtX5_HT, primaireDe(txtX5_bt), pxlp::motif::reactanceDesiree);
    // The tie's note gives the X5 the set X4 allows.
    lblLienX5->setText(regleLienX5());
    // An X5 its tie does not hold sets nothing: the set X5 stays k5 × the
    // set X4 with the k5 held.
    ecritSiValeur({txtX4_bt, txtpk5}, txtX5reg_BT, R.PXLC_X5reg_BT, pxlp::motif::reactanceReglee);
    ecritSiValeur({txtX4_bt, txtpk5}, txtX5Reg_HT, R.PXLC_X5Reg_HT, pxlp::motif::reactanceReglee);
    ecritSiValeur({txtpk5}, txtk5, R.PXLC_k5, "0");
}

void frmPXLP::ecritMiseEnRoute() {
    formateTexte(txtX4_bt, R.PD3A_X4_bt);
    ecritX4();
    formateTexte(txtX5_bt, R.PXLC_X5_bT);
    ecritX5();
    // The out-of-step band is delta times the set X4.
    if (R.PD3A_Pompage) {
        membres.largeurBandeBT = pxlc::largeurBandeBT();
        membres.largeurBandeHT = pxlc::largeurBandeHT();
        ecritBande();
    }
}

void frmPXLP::ecritTemporisation(int n) {
    const size_t k = size_t(n - 1);
    const int16_t positions[5] = {R.PXLC_PT1, R.PXLC_PT2, R.PXLC_PT3, R.PXLC_PT4, R.PXLP_PT5};
    ecritSiValeur({txtTdés[k]}, txtPT[k], pxlc::texteDeuxRoues(positions[k]));
    ecritSiValeur({txtTdés[k]}, txtTReg[k], tempoReglee(n), "###0");
    if (n == 2) ecritSiValeur({txtTdés[k]}, txtS6, R.PXLC_S6, "0");
}

void frmPXLP::afficheReglages() {
    // A setting never made opens on the proposal, in either mode, so that its
    // boxes hold values they take and its OK computes a sound setting.
    const SurProposition proposition(pxlp::reglageNonFait());
    x5Tape = false;
    piegeErreur([&] {
        // The scheme follows the line alone: shown even where the zones
        // cannot be proposed.
        if (core.modeReglerTout) pxlp::proposeSignalisation();
        ecritSignalisation();
        if (core.modeReglerTout) {
            pxlp::proposeDefauts(membres);
            // The box shows the blocking proposed; its handler does nothing
            // once the two agree.
            chkPompage->setChecked(true);
        } else {
            // Its Click handler does nothing when the box agrees.
            chkPompage->setChecked(R.PD3A_Pompage);
        }
        calculeParametresEtZones();
    });
}

void frmPXLP::calculeParametresEtZones() {
    piegeErreur([&] {
        pxlp::calculeParametresEtZones(membres);
        ecritSiValeur({txtpk5}, txtk5, R.PXLC_k5, "0");
        formateTexte(txtpk5, R.PXLC_pk5);
        choisitItem(chkk5, 1000 * R.PXLC_pk5);
        formateTexte(txtab, R.PXLP_ab);
        choisitItem(chkab, 100 * R.PXLP_ab);
        montreDelta();
        formateTexte(txtg, R.PXLP_g);
        formateTexte(txtko, R.PD3A_ko_reg);
        ecritSiValeur({txtko}, txtPko, R.PXLC_Pko, "#0");
        ecritSiValeur({txtko}, txtko_réglé, R.PXLC_ko_regle, "0.0");
        formateTexte(txtir, R.PXLC_ir);
        ecritSiValeur({txtir}, txtPir, R.PXLC_Pir, "#0");
        ecritSiValeur({txtir}, txtir_réglé, R.PXLC_ir_regle, "0.0");
        formateTexte(txtteta, R.PXLC_teta);
        ecritSiValeur({txtteta}, txtPTETA, R.PXLC_PTETA, "#0");
        ecritSiValeur({txtteta}, txtTETA_réglé, R.PD3A_teta, "##0");
        for (int z = 1; z <= 3; ++z) ecritZone(z);
        calculeMiseEnRoute();
    });
}

void frmPXLP::calculeMiseEnRoute() {
    piegeErreur([&] {
        pxlp::calculeMiseEnRoute();
        calculeReglageX4X5();
    });
}

void frmPXLP::calculeReglageX4X5() {
    piegeErreur([&] {
        pxlp::calculeReglageX4X5();
        ecritMiseEnRoute();
        pxlp::calculeResistances();
        calculeTemporisations();
    });
}

void frmPXLP::calculeTemporisations() {
    piegeErreur([&] {
        if (core.modeReglerTout) pxlp::proposeSignalisation();
        // The scheme as the boxes stand now.
        if (chkTéléaction->isChecked()) {
            frmTéléaction->show();
            R.PXLC_QLDS6 = pxlp::positionQLDS6(chkVerrouillage->isChecked());
        } else {
            frmTéléaction->hide();
        }
        // Blocking overreach is a scheme: without one a null T1 is right.
        montreErreur(pxlp::avertissementT1(R.PD3A_t1, chkTéléaction->isChecked() && chkVerrouillage->isChecked(),
                                           chkAccélération->isChecked()));
        pxlp::calculeTemporisations();
        ecritSignalisation();
        const int16_t desires[5] = {R.PD3A_t1, R.PD3A_t2, R.PD3A_t3, R.PD3A_t4, R.PXLP_T5des};
        for (int n = 1; n <= 5; ++n) {
            formateTexte(txtTdés[size_t(n - 1)], desires[n - 1]);
            ecritTemporisation(n);
        }
        verifieReglages();
    });
}

void frmPXLP::verifieReglages() {
    piegeErreur([&] {
        R.SA511_Teleaction = chkTéléaction->isChecked();
        R.PD3A_Acceleration = chkAccélération->isChecked();
        // S6 of the QLD card follows the scheme just stored, so OK on the
        // "Signal" page does not leave the position of the former scheme.
        if (R.SA511_Teleaction) R.PXLC_QLDS6 = pxlp::positionQLDS6(!R.PD3A_Acceleration);
        // As typed, without the wheels' limits; within the 16 bits of the
        // variables.
        int16_t* temporisations[4] = {&R.PD3A_t1, &R.PD3A_t2, &R.PD3A_t3, &R.PD3A_t4};
        for (size_t k = 0; k < 4; ++k)
            *temporisations[k] = versEntier(borne(litNombre(txtTdés[k]), std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
        pxlp::verifieReglages();
        if (core.modeReglerTout && pxlp::problemeReglage() && !problemeIgnore) {
            if (diag.diagDiscordance[34]) frmDia89->show();
            if (diag.diagDiscordance[37]) frmdia4->show();
            placePanneau();
            RéglageErreur->raise();
            RéglageErreur->show();
        }
    });
}

void frmPXLP::etapeOnglet(int i) {
    switch (i) {
    case 0:
    case 1:
    case 2: calculeParametresEtZones(); break;
    case 3:
    case 4: verifieReglages(); break;
    default: break;
    }
}

void frmPXLP::recadreTrace() { zoomIdeal(); }

void frmPXLP::avantInitialisationChargement() {
    frmDia89->hide();
    frmdia4->hide();
    problemeIgnore = false;
}

void frmPXLP::apresEntree() {
    for (QFrame* o : Onglet) o->show();
}

bool frmPXLP::peutMontrerPage() { return RéglageErreur->isHidden(); }
