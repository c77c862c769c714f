#include "relayforms/frmREL100.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/trace.h"
#include "relaycalc/calcul_rel100.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
EtatReglages& R = reglages;

DescriptionFenetre descriptionREL100() {
    DescriptionFenetre d;
    d.modele = codeREL100;
    d.verification = [] { rel100::verifieReglages(); };
    d.sansBoite = [] { rel100::suitSelecteur(); };
    d.titres = {QStringLiteral("&Pick up"), QStringLiteral("&Zones"), QStringLiteral("&Timers"),
                QStringLiteral("Signal"), QStringLiteral("&Tripping")};
    d.lettres = {{'M', 0}, {'Z', 1}, {'T', 2}, {'A', 3}, {'D', 4}};
    d.lettresSousAlt = true;
    d.clicSurOnglet = false;
    d.avertissementLiaison =
        QStringLiteral("Attention, the case of plant - substation link is not studied for the REL 100.");
    d.questionLigne1 = QStringLiteral("Attention, in mode \"return\"");
    d.questionLigne2 =
        QStringLiteral("the selection of a nail index on the left make re-reckon all the nail indexes on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&Cancel");
    d.sauteValidationSiSignalee = false;
    d.erreurInitialise = Fermeture::masque;
    d.okMasque = false;
    return d;
}

const QString ohmS = QStringLiteral("ΩS");
const QString ohmP = QStringLiteral("ΩP)");
const QString& formatOhm = rel100::motif::ohm;
const QString& formatFacteur = rel100::motif::facteur;

// An emptied box sets nothing: it would read as 0, a value the engineer
// did not type.
const QString tapeLaValeur = QStringLiteral("type the value to set.");
}  // namespace

frmREL100::frmREL100() : FenetreReglage(descriptionREL100()) {
    setObjectName("frmREL100");
    construitPriseEnRoute(Options[0]);
    construitZones(Options[1]);
    construitTemporisations(Options[2]);
    construitSignal(Options[3]);
    construitDeclenchement(Options[4]);
    piedModele(QStringLiteral("REL 100"));
    // The device's reaches and resistances, as the proposal holds them (a
    // zero reach leaves no characteristic); no line needs an earth factor
    // beyond 10 or a threshold beyond 100 %; the timers hold to 10 s.
    for (int i = 1; i <= 4; ++i) {
        const auto k = size_t(i);
        for (BoiteTexte* b : {txtx[k], txtr[k], txtrn[k]}) plageSaisie(b, rel100::limiteMini, rel100::limiteMaxi);
        plageSaisie(txtkn[k], 0, rel100::facteurTerreMaxi);
        // A timer's 0 is an instant step; the 1 ms step sets no other value
        // up to half a millisecond.
        plageVariable(txtt[k], [] {
            return PlageVariable{0, rel100::tempoMaxi,
                                 QStringLiteral("0 for an instant step, else more than %1: the device's step is 1 ms")
                                     .arg(QLocale().toString(0.5))};
        });
    }
    plageSaisie(txtio3, 0, rel100::io3Maxi);

    // The second zone reaches at least as far as the first, as the boxes
    // show them; checked when the zones are confirmed (the zones step reads
    // the boxes of both pick-up and zones pages).
    declareLien({{txtx[2], txtx[1]}, [this] { return litNombre(txtx[1]) <= litNombre(txtx[2]); },
                 QStringLiteral("X1 ≤ X2"), QStringLiteral("raise X2 or lower X1"), {0, 1}, noteX12});
}

void frmREL100::ligneZone(QGroupBox* g, int i) {
    const auto k = size_t(i);
    const rel100::Legendes& l = rel100::legendes[k];
    const char *x = l.x, *r = l.r, *rn = l.rn, *kn = l.kn;
    // Leaving a box refuses what could not be read, shows the value on the
    // box's step, as it is set, and stores the zones as their step does.
    // Typing shows the primary value beside the box.
    const auto boiteOhm = [&](BoiteTexte*& b, const QString& nom, const char* legende, QLabel*& libelle,
                              const QString& nomLibelle) {
        BoiteTexte** place = &b;
        b = creeBoite(g, nom, formatOhm, [this, place] {
            refuseVide(*place, tapeLaValeur);
            const double v = litValeur(*place);
            verifie(v * reseau.rapportImpedance);
            formateTexte(*place, v);
            lisZones();
        });
        libelle = creeLibelle(g, nomLibelle);
        nommeSaisie(b, QString::fromUtf8(legende).simplified());
        QLabel* l = libelle;
        surChangement(b, [place, l] { ecrit(l, litValeur(*place) * reseau.rapportImpedance, formatOhm); });
        rangee(g, {QString::fromUtf8(legende), b, ohmS, "(", libelle, ohmP});
    };
    boiteOhm(txtx[k], QStringLiteral("txtx%1").arg(i), x, lblX[k], QStringLiteral("lblX%1").arg(i));
    boiteOhm(txtr[k], QStringLiteral("txtr%1").arg(i), r, lblR[k], QStringLiteral("lblR%1").arg(i));
    boiteOhm(txtrn[k], QStringLiteral("txtrn%1").arg(i), rn, lblRN[k], QStringLiteral("lblRN%1").arg(i));
    BoiteTexte** place = &txtkn[k];
    txtkn[k] = creeBoite(g, QStringLiteral("txtkn%1").arg(i), formatFacteur, [this, place] {
        refuseVide(*place, tapeLaValeur);
        formateTexte(*place, litValeur(*place));
        lisZones();
    });
    nommeSaisie(txtkn[k], QString::fromUtf8(kn).simplified());
    rangee(g, {QString::fromUtf8(kn), txtkn[k]});
}

void frmREL100::construitPriseEnRoute(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Pick up"), page));
    auto* avant = cadre(QString(), page);
    ligneZone(avant, 3);
    v->addWidget(avant);
    auto* arriere = cadre(QString(), page);
    ligneZone(arriere, 4);
    v->addWidget(arriere);
    auto* io = cadre(QString(), page);
    txtio3 = creeBoite(io, QStringLiteral("txtio3"), formatFacteur, [this] {
        refuseVide(txtio3, tapeLaValeur);
        formateTexte(txtio3, litValeur(txtio3));
        lisZones();
    });
    nommeSaisie(txtio3, QStringLiteral("Earth current relay"));
    rangee(io, {"Earth current relay", txtio3, "%"});
    v->addWidget(io);

    frmantipompage = new QGroupBox(page);
    frmantipompage->setObjectName("frmantipompage");
    auto* vp = new QVBoxLayout(frmantipompage);
    chkPompage = new QCheckBox(QStringLiteral("out of step"), frmantipompage);
    chkPompage->setObjectName("chkPompage");
    vp->addWidget(chkPompage);
    v->addWidget(frmantipompage);
    connect(chkPompage, &QCheckBox::toggled, this, [this] { basculeFonction([this] { clicPompage(); }); });

    txtInerr = new QLabel(QStringLiteral("Error: the implemented rated secondary current must be  1 A"), page);
    txtInerr->setObjectName("txtInerr");
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    txtInerr->hide();
    v->addWidget(txtInerr);
    v->addStretch();
}

void frmREL100::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Zones"), page));
    auto* z1 = cadre(QString(), page);
    ligneZone(z1, 1);
    v->addWidget(z1);
    auto* z2 = cadre(QString(), page);
    ligneZone(z2, 2);
    v->addWidget(z2);
    auto* rapport = cadre(QString(), page);
    lblRsurX = creeLibelle(rapport, QStringLiteral("lblRsurX"));
    rangee(rapport, {"Ratio RN1 / X1", lblRsurX});
    v->addWidget(rapport);
    noteX12 = creeNoteLien(page, QStringLiteral("noteX12"));
    v->addWidget(noteX12);
    v->addStretch();

    // RN1 and X1 also show their ratio while they are typed; with X1 at 0 it
    // stays as it was, and with the other one still without a value there
    // is none.
    const auto ratio = [this](const QLineEdit* autre) {
        return [this, autre] {
            if (sansValeur(autre))
                lblRsurX->clear();
            else
                ecrit(lblRsurX, divise(litValeur(txtrn[1]), litValeur(txtx[1])), rel100::motif::rapport);
        };
    };
    surChangement(txtrn[1], ratio(txtx[1]));
    surChangement(txtx[1], ratio(txtrn[1]));
}

void frmREL100::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Timers"), page));
    auto* g = cadre(QString(), page);
    const char* legendes[] = {nullptr, "First step timer       (T1)", "Secons step timer       (T2)",
                              "Third step timer     (T3)", "Pick up timer       (T4)"};
    for (size_t i = 1; i <= 4; ++i) {
        BoiteTexte** place = &txtt[i];
        txtt[i] = creeBoite(g, QStringLiteral("txtt%1").arg(i), QStringLiteral("###0"), [place, i] {
            refuseVide(*place, tapeLaValeur);
            // Only 0 typed sets an instant step.
            double ms = 0;
            nombreSaisi(*place, ms);
            refuseArrondiAZero(*place, std::nearbyint(ms), QStringLiteral("1 ms"), QStringLiteral("more than 0,5 ms"));
            R.SA511_tempo[i] = litLongBorne(*place, 0, rel100::tempoMaxi);
            formateTexte(*place, R.SA511_tempo[i]);
        });
        nommeSaisie(txtt[i], QString::fromUtf8(legendes[i]).simplified());
        declareTemporisation(txtt[i], cleTemporisation("SA511_tempo", i));
        rangee(g, {QString::fromUtf8(legendes[i]), txtt[i], "ms        (maximal value 10 s)"});
    }
    v->addWidget(g);
    v->addStretch();
}

void frmREL100::construitSignal(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Signalling scheme"), page));
    chkTéléaction = new QCheckBox(QStringLiteral("Presence of signalling scheme"), page);
    chkTéléaction->setObjectName("chkTéléaction");
    v->addWidget(chkTéléaction);

    panTéléaction = new QWidget(page);
    panTéléaction->setObjectName("panTéléaction");
    auto* vt = new QVBoxLayout(panTéléaction);
    fraportéeréduite = new QGroupBox(panTéléaction);
    fraportéeréduite->setObjectName("fraportéeréduite");
    auto* vr = new QVBoxLayout(fraportéeréduite);
    chkPortéeEtendue = new QRadioButton(QStringLiteral("Blocking overreach"), fraportéeréduite);
    chkPortéeEtendue->setObjectName("chkPortéeEtendue");
    chkportéeréduite = new QRadioButton(QStringLiteral("Acceleration"), fraportéeréduite);
    chkportéeréduite->setObjectName("chkportéeréduite");
    vr->addWidget(chkPortéeEtendue);
    vr->addWidget(chkportéeréduite);
    vt->addWidget(fraportéeréduite);
    panEtendue = new QWidget(panTéléaction);
    panEtendue->setObjectName("panEtendue");
    auto* ve = new QVBoxLayout(panEtendue);
    chkVer1Zone = new QCheckBox(QStringLiteral("Blocking overreach with independent first zone"), panEtendue);
    chkVer1Zone->setObjectName("chkVer1Zone");
    ve->addWidget(chkVer1Zone);
    vt->addWidget(panEtendue);
    v->addWidget(panTéléaction);
    // The panels follow their buttons, none of which is set yet.
    panTéléaction->hide();
    panEtendue->hide();

    auto* selecteur = cadre(QString(), page);
    lblxph_bt = creeLibelle(selecteur, QStringLiteral("lblxph_bt"));
    lblxph_ht = creeLibelle(selecteur, QStringLiteral("lblxph_ht"));
    lblRph_bt = creeLibelle(selecteur, QStringLiteral("lblRph_bt"));
    lblRph_ht = creeLibelle(selecteur, QStringLiteral("lblRph_ht"));
    rangee(selecteur, {rel100::selecteurX, lblxph_bt, ohmS, "(", lblxph_ht, ohmP});
    rangee(selecteur, {rel100::selecteurR, lblRph_bt, ohmS, "(", lblRph_ht, ohmP});
    v->addWidget(selecteur);
    v->addStretch();

    connect(chkTéléaction, &QCheckBox::toggled, this, [this](bool oui) {
        basculeFonction([&] {
            R.SA511_Teleaction = oui;
            panTéléaction->setVisible(oui);
        });
    });
    connect(chkPortéeEtendue, &QRadioButton::clicked, this, [this] {
        const bool choisie = chkPortéeEtendue->isChecked();
        panEtendue->setVisible(choisie);
        R.SA511_porteereduite = !choisie;
    });
    connect(chkportéeréduite, &QRadioButton::clicked, this, [this] {
        const bool choisie = chkportéeréduite->isChecked();
        R.SA511_porteereduite = choisie;
        panEtendue->setVisible(!choisie);
    });
    connect(chkVer1Zone, &QCheckBox::toggled, this, [](bool oui) { R.REL100_Ver1Zone = oui; });
}

void frmREL100::construitDeclenchement(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    chkmono = new QCheckBox(QStringLiteral("Single phase reclosing authorised"), page);
    chkmono->setObjectName("chkmono");
    v->addWidget(chkmono);
    panMono = new QGroupBox(QStringLiteral("Type of tripping"), page);
    panMono->setObjectName("panMono");
    auto* vm = new QVBoxLayout(panMono);
    chkZone12 = new QRadioButton(QStringLiteral("On zones 1 and 2"), panMono);
    chkZone12->setObjectName("chkZone12");
    chkzone1 = new QRadioButton(QStringLiteral("On zone 1 only"), panMono);
    chkzone1->setObjectName("chkzone1");
    vm->addWidget(chkZone12);
    vm->addWidget(chkzone1);
    v->addWidget(panMono);
    panMono->hide();
    v->addStretch();

    connect(chkmono, &QCheckBox::toggled, this, [this](bool oui) {
        R.REL100_mono = oui;
        panMono->setVisible(oui);
    });
    connect(chkzone1, &QRadioButton::clicked, this, [this] { R.REL100_zone1 = chkzone1->isChecked(); });
    connect(chkZone12, &QRadioButton::clicked, this, [this] { R.REL100_zone1 = !chkZone12->isChecked(); });
}

// A click on "out of step" that changes the option turns the proposal mode
// on; every change proposes (or fills) again.
void frmREL100::clicPompage() {
    if (dechargee()) return;
    if (chkPompage->isChecked() != R.PD3A_Pompage) core.modeReglerTout = true;
    proposeReglages();
}

void frmREL100::proposeReglages() {
    // A setting never made (no phase-to-earth limit of zone 1: a setting
    // made holds one of 0.1 Ω S at least) opens on the proposal, in either
    // mode, so that its OK computes a setting of the line.
    const SurProposition proposition(R.REL100_rn1 == 0);
    piegeErreur([&] {
        txtInerr->setVisible(reseau.courantSecondaire != 1.0f);
        // Set from code, the box runs its handler: a second fill, nested.
        if (!core.modeReglerTout) chkPompage->setChecked(R.PD3A_Pompage);
        R.PD3A_deltarInt = rel100::facteurPompage(R.PD3A_Pompage);
        if (core.modeReglerTout) {
            R.PD3A_Pompage = chkPompage->isChecked();
            R.PD3A_deltarInt = rel100::facteurPompage(R.PD3A_Pompage);
            // The scheme and the tripping follow the line alone: shown even
            // where the zones cannot be proposed.
            rel100::proposeSignalisation();
            rel100::proposeDeclenchement();
            montreSignalisation();
            montreDeclenchement();
            // A plant-to-substation link is not studied: the settings held
            // are shown and checked (the tab switch warns); with none held,
            // only the reactive part is proposed.
            if (rel100::proposeReglages() == rel100::Proposition::incompatible) avertitDonneesIncompatibles();
        }
        // The boxes show only values they take.
        rel100::tiensDansPlages();
        remplitZones();
        calculeZones();
    });
}

void frmREL100::remplitZones() {
    const auto ecritZone = [this](size_t i, double r, double x, double rn, double kn) {
        formateTexte(txtr[i], r);
        formateTexte(txtx[i], x);
        formateTexte(txtrn[i], rn);
        formateTexte(txtkn[i], kn);
    };
    ecritZone(3, R.REL100_r3, R.SA511_x[3], R.REL100_rn3, R.REL100_kn3);
    ecritZone(4, R.REL100_r4, R.SA511_x[4], R.REL100_rn4, R.REL100_kn4);
    formateTexte(txtio3, R.REL100_io3);
    ecritZone(1, R.REL100_r1, R.SA511_x[1], R.REL100_rn1, R.REL100_kn1);
    ecritZone(2, R.REL100_r2, R.SA511_x[2], R.REL100_rn2, R.REL100_kn2);
}

void frmREL100::calculeZones() {
    piegeErreur([&] {
        lisZones();
        for (size_t i = 1; i <= 4; ++i) formateTexte(txtt[i], R.SA511_tempo[i]);
        montreSignalisation();
        calculeTemporisations();
    });
}

void frmREL100::suitEnProposition(QObject* o) {
    if (o == txtx[3]) piegeErreur([&] { lisZones(true); });
}

void frmREL100::lisZones(bool x4SuitX3) {
    // Every box is read before any value is stored.
    const double r3 = litNombre(txtr[3]), rn3 = litNombre(txtrn[3]), x3 = litNombre(txtx[3]),
                 kn3 = litNombre(txtkn[3]);
    const double r4 = litNombre(txtr[4]), rn4 = litNombre(txtrn[4]), x4 = litNombre(txtx[4]),
                 kn4 = litNombre(txtkn[4]);
    const double io3 = litNombre(txtio3);
    const double r1 = litNombre(txtr[1]), rn1 = litNombre(txtrn[1]), x1 = litNombre(txtx[1]),
                 kn1 = litNombre(txtkn[1]);
    const double r2 = litNombre(txtr[2]), rn2 = litNombre(txtrn[2]), x2 = litNombre(txtx[2]),
                 kn2 = litNombre(txtkn[2]);
    R.REL100_r3 = r3, R.REL100_rn3 = rn3, R.SA511_x[3] = x3, R.REL100_kn3 = kn3;
    R.REL100_r4 = r4, R.REL100_rn4 = rn4, R.SA511_x[4] = x4, R.REL100_kn4 = kn4;
    R.REL100_io3 = io3;
    R.REL100_r1 = r1, R.REL100_rn1 = rn1, R.SA511_x[1] = x1, R.REL100_kn1 = kn1;
    R.REL100_r2 = r2, R.REL100_rn2 = rn2, R.SA511_x[2] = x2, R.REL100_kn2 = kn2;
    // In the proposal mode X4 and the phase selector follow X3 as set.
    if (x4SuitX3) {
        rel100::suitX3();
        formateTexte(txtx[4], R.SA511_x[4]);
    }

    // The phase selector follows X3 and R3 as set, by the proposal's rule,
    // on every road: proposed, modified, after a failure.
    if (!sansValeur(txtx[3]) && !sansValeur(txtr[3])) rel100::suitSelecteur();

    // X1 still without a value keeps the ratio as it was.
    rel100::calculeZones();

    const double ri = reseau.rapportImpedance;
    // As the labels show them while the boxes are typed.
    const QString& primaire = formatOhm;
    const double r[] = {0, R.REL100_r1_ht, R.REL100_r2_ht, R.REL100_r3_ht, R.REL100_r4_ht};
    const double rn[] = {0, R.REL100_rn1_ht, R.REL100_rn2_ht, R.REL100_rn3_ht, R.REL100_rn4_ht};
    for (size_t i = 1; i <= 4; ++i) {
        ecritSiValeur({txtr[i]}, lblR[i], r[i], primaire);
        ecritSiValeur({txtrn[i]}, lblRN[i], rn[i], primaire);
    }
    // The phase selector's limits, which follow X3 and R3: each primary the
    // secondary shown times the ratio.
    const QString& selecteur = formatOhm;
    const std::initializer_list<const QLineEdit*> zone3 = {txtx[3], txtr[3]};
    ecritSiValeur(zone3, lblRph_bt, divise(R.REL100_rph_ht, ri), selecteur);
    ecritSiValeur(zone3, lblRph_ht, rel100::primaireDe(divise(R.REL100_rph_ht, ri)), selecteur);
    ecritSiValeur(zone3, lblxph_bt, R.REL100_xph, selecteur);
    ecritSiValeur(zone3, lblxph_ht, rel100::primaireDe(R.REL100_xph), selecteur);
    ecritSiValeur({txtrn[1], txtx[1]}, lblRsurX, R.SA511_ro, rel100::motif::rapport);
}

// The signalling buttons from the variables; their handlers store the same
// values back and bring the panels into line.
void frmREL100::montreSignalisation() {
    choisitOption(R.SA511_porteereduite ? chkportéeréduite : chkPortéeEtendue);
    chkTéléaction->setChecked(R.SA511_Teleaction);
    chkVer1Zone->setChecked(R.REL100_Ver1Zone);
}

void frmREL100::montreDeclenchement() {
    chkmono->setChecked(R.REL100_mono);
    choisitOption(R.REL100_zone1 ? chkzone1 : chkZone12);
}

void frmREL100::calculeTemporisations() {
    piegeErreur([&] {
        for (size_t i = 1; i <= 4; ++i) R.SA511_tempo[i] = versLong(litNombre(txtt[i]));
        if (core.modeReglerTout) rel100::proposeSignalisation();
        montreSignalisation();
        calculeDeclenchement();
    });
}

void frmREL100::calculeDeclenchement() {
    piegeErreur([&] {
        if (core.modeReglerTout) rel100::proposeDeclenchement();
        montreDeclenchement();
        verifieReglages();
    });
}

void frmREL100::verifieReglages() {
    piegeErreur([&] {
        R.SA511_Teleaction = chkTéléaction->isChecked();
        R.SA511_porteereduite = chkportéeréduite->isChecked();
        rel100::verifieReglages();
    });
}

void frmREL100::etapeOnglet(int i) {
    switch (i) {
    case 0:
    case 1: calculeZones(); break;
    case 2: calculeTemporisations(); break;
    case 3: calculeDeclenchement(); break;
    case 4: verifieReglages(); break;
    default: break;
    }
}

void frmREL100::recadreTrace() {
    const double ri = reseau.rapportImpedance;
    double h = 1.2 * 1.25 * std::max(R.REL100_r3_ht, R.REL100_r4_ht);
    if (1.2 * R.SA511_x[3] * ri > h) h = 1.2 * R.SA511_x[3] * ri;
    if (1.2 * R.SA511_x[4] * ri > h) h = 1.2 * R.SA511_x[4] * ri;
    recadreCarre(h);
}
