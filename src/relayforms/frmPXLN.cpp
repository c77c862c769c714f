/*
 * Builds the six-page settings window of the PXLN relay and carries its values between the boxes
 * and the shared settings R. Opening it runs one chain: afficheReglages fills the first page, then
 * calculeResistances, calculeZones, calculeTemporisations, calculeTeleaction, calculeTypes and
 * verifieReglages follow, each calling the next. A step first reads back the page before it, then
 * proposes values if core.modeReglerTout is on, and writes its own page. The order matters because
 * a step trusts what the boxes hold: a page not yet filled from R would overwrite the settings
 * with stale text. The tabs enter the same chain part way through etapeOnglet.
 */
#include "relayforms/frmPXLN.h"
#include "core/modeles.h"
#include "core/booleen.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/fenetres_reseau.h"
#include "printing/colonnes.h"
#include "plot/trace.h"
#include "relaycalc/calcul_pxln.h"
#include "relayforms/frmPXLN_p.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// A namespace-scope reference, so the lambdas below use it without capturing it; every handler and
// step writes to this one shared set of settings.
EtatReglages& R = reglages;

// The double circuit's values as the proposal sets them.
constexpr int32_t tdPropose = 50;
void proposeDoubleCircuit() {
    // proposeSignalisation sets the same two values along with the rest of the scheme: a change of
    // default here has to be made there too.
    R.PXLN_Td = tdPropose;
    R.PXLN_maitre = true;
}

// Td and the relay's role have a box only on a double circuit line with a
// signalling scheme: elsewhere they are the proposal's, whatever the road.
void doubleCircuitSansBoite() {
    // The condition is the exact opposite of the one that shows fra_ld2e1t in
    // visibiliteTeleaction. With a line type of 1 and a scheme, the stored Td and role are kept;
    // with either one missing, they go back to 50 and master, since nobody could see or correct
    // them.
    if (reseau.typeLigne != 1 || !R.SA511_Teleaction) proposeDoubleCircuit();
}

// Gives the base window its titles, letters and hooks. The hooks are plain lambdas with no window
// captured, so they work on the shared settings only and not on the boxes.
DescriptionFenetre descriptionPXLN() {
    DescriptionFenetre d;
    d.modele = codePXLN;
    d.sansBoite = [] { doubleCircuitSansBoite(); };
    d.verification = [] { pxln::verifieReglages(); };
    d.titrePosteDabord = true;
    // The position of a title is its page number everywhere else: Options[0] to Options[5] in the
    // constructor, the second value of each letter below, and the cases of etapeOnglet. Moving a
    // title means moving all of them together.
    d.titres = {QStringLiteral("&Out of step"), QStringLiteral("&Resistance"), QStringLiteral("&Zones"),
                QStringLiteral("&Timers"),      QStringLiteral("Signal"),      QStringLiteral("T&ypes...")};
    d.lettres = {{'A', 0}, {'R', 1}, {'Z', 2}, {'T', 3}, {'L', 4}, {'Y', 5}};
    d.lettresSousAlt = true;
    d.questionLigne1 = QStringLiteral("Attention, in mode \"return\"");
    d.questionLigne2 =
        QStringLiteral("the selection of a nail index on the left make re-reckon all the nail indexes on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&cancel");
    d.sauteValidationSiSignalee = false;
    d.erreurInitialise = Fermeture::masqueHorsSuperposition;
    d.okMasque = true;
    return d;
}

const QString ohmS = QStringLiteral("ΩS");
const QString ohmP = QStringLiteral("ΩP");
// A resistance's primary value, beside its box.
QString ohmsHT(double primaire) { return QStringLiteral("(") + texteNombre(primaire) + QStringLiteral(" ohm HT)"); }

// The text of a box read as a whole number, as the device takes it.
int32_t entierDuTexte(const QLineEdit* box) { return versLong(versNombre(box->text())); }

// A value a box's rule keeps, written back in the box's format.
void appliqueRegle(BoiteTexte* box, double (*regle)(double)) {
    // Formatting comes first and the box is read again after it, so the rule judges the number the
    // box displays and not the digits typed behind it. The box is written a second time only if
    // the rule changed that number.
    formateTexte(box, litNombre(box));
    const double v = litNombre(box);
    const double garde = regle(v);
    if (garde != v) formateTexte(box, garde);
}

// A timer box kept as its rule holds it: an emptied box is no setting (0
// typed is an instant step), nor is a value the device's step of `pas`
// sets at 0 (`autre`: the least value it sets otherwise).
void appliqueRegleTemporisation(BoiteTexte* box, double (*regle)(double), const QString& pas, const QString& autre) {
    // Both refusals look at the entry before appliqueRegle rewrites the box: once the rule has
    // run, the text typed by the user is gone.
    refuseVide(box, QStringLiteral("type the value, 0 for an instant step."));
    refuseArrondiAZero(box, regle(litNombre(box)), pas, autre);
    appliqueRegle(box, regle);
}

// A timer set to the millisecond: the box reads whole milliseconds, halves
// up.
const QString milliseconde = QStringLiteral("1 ms");
const QString demiMilliseconde = QStringLiteral("at least 0,5 ms");
}  // namespace

// The pages are built first because the tables below copy the box pointers that the construit
// methods assign. Mind the two numberings: txtX counts zones from 1 while pxln::portees counts
// from 0, so the box of zone i takes the range portees[i - 1].
frmPXLN::frmPXLN() : FenetreReglage(descriptionPXLN()) {
    setObjectName("frmPXLN");
    construitPompage(Options[0]);
    construitResistances(Options[1]);
    construitZones(Options[2]);
    construitTemporisations(Options[3]);
    construitTeleaction(Options[4]);
    construitTypes(Options[5]);
    // Names and ranges of the boxes: the device's for the reaches (percent of
    // the line reactance) and resistances, the proposal's for ΔR, the ranges
    // the page gives beside the thresholds and timers. Td is held at its
    // maximum by its rule.
    declareSaisies({{txt_deltar, "Out of step bandwidth ΔR", pxln::deltaRMini, pxln::deltaRMaxi},
                    {txt_Io, "Residual current threshold", 10, 50},
                    {txt_Ii, "Negative sequence current threshold", 10, 50},
                    {txt_Ip, "Phase current threshold", 1, 10},
                    {txt_tempo, "Blocking suppression timer", 0, 30000},
                    {txt_rmoc_bt, "Phase to earth classic resistance", pxln::resistanceMini, pxln::resistanceMaxi},
                    {txt_rbic_bt, "Phase to phase classic resistance", pxln::resistanceMini, pxln::resistanceMaxi},
                    {txt_rmor_bt, "Phase to earth quick resistance", pxln::resistanceMini, pxln::resistanceMaxi},
                    {txt_rbir_bt, "Phase to phase quick resistance", pxln::resistanceMini, pxln::resistanceMaxi},
                    {txtX[1], "First zone", pxln::portees[0].bas, pxln::portees[0].haut},
                    {txtX[2], "Second zone", pxln::portees[1].bas, pxln::portees[1].haut},
                    {txtX[3], "Third zone", pxln::portees[2].bas, pxln::portees[2].haut},
                    {txtX[4], "Limit of forward pick up", pxln::portees[3].bas, pxln::portees[3].haut},
                    {txtX[5], "Limit of backward pick up", pxln::portees[4].bas, pxln::portees[4].haut},
                    {txtT1, "First step timer", 0, 10000},
                    {txtT2, "Second step timer", 0, 10000},
                    {txtT3, "Third step timer", 0, 10000},
                    {txtT4, "Fourth step timer", 0, 10000}});
    plageSaisie(txtTd, 0, pxln::tdMaxi);

    QHBoxLayout* bas = piedModele(QStringLiteral("PXLN"));
    Command2 = new QPushButton(QStringLiteral("&Parameters..."), zoneModele);
    Command2->setObjectName("Command2");
    Command2->setAutoDefault(false);
    bas->addWidget(Command2);
    connect(Command2, &QPushButton::clicked, this, [this] { parametres(); });

    // The names a refusal gives the boxes.
    const std::pair<BoiteTexte*, const char*> noms[] = {
        {txt_deltar, "Out of step bandwidth ΔR"},
        {txt_Io, "Blocking suppresion by Io"},
        {txt_Ii, "Blocking suppresion by Ii"},
        {txt_Ip, "Blocking suppresion by I phase"},
        {txt_tempo, "Blocking suppression timer"},
        {txt_rmoc_bt, "Phase to earth classic resistance"},
        {txt_rbic_bt, "Phase to phase classic resistance"},
        {txt_rmor_bt, "Phase to earth quick resistance"},
        {txt_rbir_bt, "Phase to phase quick resistance"},
        {txtX[1], "First zone"},
        {txtX[2], "Second zone"},
        {txtX[3], "Third zone"},
        {txtX[4], "Limit of forward pick up"},
        {txtX[5], "Limit of backward pick up"},
        {txtT1, "First step timer"},
        {txtT2, "Second step timer"},
        {txtT3, "Third step timer"},
        {txtT4, "fourth step timer"},
        {txtTd, "Hilt for inversion of direction"}};
    // The names go through fromUtf8 because some hold characters outside ASCII, such as the Δ of
    // ΔR.
    for (const auto& [boite, nom] : noms) nommeSaisie(boite, QString::fromUtf8(nom));
}

// The function given to creeBoite handles the box when it is left. The handlers here store into R
// at once, and calculeResistances reads the same boxes again when the chain passes.
void frmPXLN::construitPompage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Out of step"), page));

    auto* bande = cadre(QStringLiteral("Out of step bandwidth"), page);
    txt_deltar = creeBoite(bande, "txt_deltar", "##0.00", [this] {
        // Hidden before the test on the text, so that the hint also goes away when the box is left
        // unchanged.
        Label29->hide();
        // Only a ΔR typed re-reckons the resistances: passing through the box
        // keeps those typed on the next page.
        if (!texteChange(txt_deltar)) return;
        formateTexte(txt_deltar, litNombre(txt_deltar));
        // Computed from the box after formatting, so the stored band is the one displayed. The
        // writes that follow take their values from R and therefore have to come after this call.
        pxln::recalculeDeltaR(litNombre(txt_deltar), core.modeReglerTout);
        ecritSiValeur({txt_deltar}, Txtdeltaf, R.Epac_deltaf, "#0.##");
        // In the proposal mode the band moves the four resistances, their
        // primary values and R/X, and the zones the resistances move;
        // outside it they stay as set.
        resistancesBouclesPrimaires();
        ecritResistances();
        reproposeZones();
        // Last of the updates: the ratio is worked out from the phase to earth classic box and the
        // first zone box, which the two calls above may just have rewritten.
        rafraichitRapportRX();
    });
    // The hint says what the proposal mode does.
    connect(txt_deltar, &BoiteTexte::priseFocus, this, [this] { Label29->setVisible(core.modeReglerTout); });
    Txtdeltaf = creeLibelle(bande, "Txtdeltaf");
    rangee(bande, {"ΔR =", txt_deltar, ohmS, "ΔF =", Txtdeltaf, "Hz"});
    Label29 = new QLabel(
        QStringLiteral("If you change deltaR, the program re-reckon the fault résistance values"), bande);
    Label29->setObjectName("Label29");
    gardePlace(Label29);
    Label29->hide();
    // The cast is unchecked and relies on the frame having a grid layout. The hint is added after
    // rangee has filled its row, so rowCount() puts it on a new line below, and the span of -1
    // stretches it to the last column.
    auto* grille = static_cast<QGridLayout*>(bande->layout());
    grille->addWidget(Label29, grille->rowCount(), 0, 1, -1);
    v->addWidget(bande);

    auto* schema = cadre(QStringLiteral("Signalling scheme"), page);
    chkRéception = creeCase(schema, "chkRéception", QStringLiteral("Signal reception blocking"));
    chkEmission = creeCase(schema, "chkEmission", QStringLiteral("Signal emission Blocking"));
    rangee(schema, {chkRéception});
    rangee(schema, {chkEmission});
    v->addWidget(schema);
    // toggled also fires when montreSeuils ticks the box from R. That is harmless, as the handler
    // then stores the value that was just read.
    connect(chkEmission, &QCheckBox::toggled, this, [](bool oui) { R.Epac_verrEmission = versBooleenStocke(oui); });
    connect(chkRéception, &QCheckBox::toggled, this, [](bool oui) { R.Epac_verrReception = versBooleenStocke(oui); });

    auto* seuils = cadre(QStringLiteral("Blocking suppresion threshold"), page);
    chk_Io = creeCase(seuils, "chk_Io", QStringLiteral("Blocking suppresion by Io"));
    // Each threshold and the timer store what their boxes hold, and each
    // check box its state as it changes: after a failure no page's step
    // reads them before OK.
    txt_Io = creeBoite(seuils, "txt_Io", "00", [this] {
        // The rule runs before the store, so R receives the value kept by the rule and shown in
        // the box, not the raw entry.
        appliqueRegle(txt_Io, pxln::regleSeuilIoIi);
        R.PXLN_io = litNombre(txt_Io);
    });
    chk_Ii = creeCase(seuils, "chk_Ii", QStringLiteral("Blocking suppresion by Ii"));
    txt_Ii = creeBoite(seuils, "txt_Ii", "00", [this] {
        appliqueRegle(txt_Ii, pxln::regleSeuilIoIi);
        R.Epac_Ii = litNombre(txt_Ii);
    });
    chk_Ip = creeCase(seuils, "chk_Ip", QStringLiteral("Blocking suppresion by I phase"));
    txt_Ip = creeBoite(seuils, "txt_Ip", "#0", [this] {
        appliqueRegle(txt_Ip, pxln::regleSeuilIp);
        R.Epac_Ip = litNombre(txt_Ip);
    });
    txt_tempo = creeBoite(seuils, "txt_tempo", "####0", [this] {
        appliqueRegleTemporisation(txt_tempo, pxln::regleTempoPompage, milliseconde, demiMilliseconde);
        R.Epac_tempo = litNombre(txt_tempo);
    });
    connect(chk_Io, &QCheckBox::toggled, this, [](bool oui) { R.PXLN_IoActif = oui; });
    connect(chk_Ii, &QCheckBox::toggled, this, [](bool oui) { R.Epac_chkIi = oui; });
    connect(chk_Ip, &QCheckBox::toggled, this, [](bool oui) { R.Epac_chkIp = oui; });
    rangee(seuils, {chk_Io, txt_Io, "% In (10 to 50 %)"});
    rangee(seuils, {chk_Ii, txt_Ii, "% In (10 to 50 %)"});
    rangee(seuils, {chk_Ip, txt_Ip, "% In (1 to 10 %)"});
    rangee(seuils, {"Blocking suppression timer", txt_tempo, "ms  (0 to 30 000)"});
    v->addWidget(seuils);
    // A second connection on the same check boxes: the ones above store the state, these enable
    // the threshold box. They act only on a change of state, which is why montreSeuils also sets
    // the enabling itself.
    for (auto [c, b] : {std::pair{chk_Io, txt_Io}, std::pair{chk_Ii, txt_Ii}, std::pair{chk_Ip, txt_Ip}})
        connect(c, &QCheckBox::toggled, b, &QWidget::setEnabled);

    auto* zones = cadre(QStringLiteral("Blocked zones"), page);
    chk_Aucune = creeOption(zones, "chk_Aucune", QStringLiteral("None"));
    chk_Zone1 = creeOption(zones, "chk_Zone1", QStringLiteral("Zones 2,3,4,5"));
    chk_zone2 = creeOption(zones, "chk_zone2", QStringLiteral("Zones 3,4,5"));
    chk_Zone3 = creeOption(zones, "chk_Zone3", QStringLiteral("Zones 4,5"));
    chk_MiseEnRoute = creeOption(zones, "chk_MiseEnRoute", QStringLiteral("Pick up"));
    // The code is the button's rank: 0 for none, 1 for zones 2 to 5, 2 for zones 3 to 5, 3 for
    // zones 4 and 5, 4 for pick up. The array in montreSeuils and the test in calculeResistances
    // use the same order, so the three have to change together.
    int16_t code = 0;
    for (QRadioButton* o : {chk_Aucune, chk_Zone1, chk_zone2, chk_Zone3, chk_MiseEnRoute}) {
        rangee(zones, {o});
        // clicked rather than toggled: a toggled signal would also fire for the button being
        // released and could store its code. The code is captured by value because the variable
        // goes on counting.
        connect(o, &QRadioButton::clicked, this, [code] { R.SA511_programmeBlocage = code; });
        ++code;
    }
    v->addWidget(zones);

    // Created hidden; proposeReglages shows it when the network's secondary current is other than
    // 1.
    txtInerr = new QLabel(QStringLiteral("Error: the implemented rated secondary current must be  1 A"), page);
    txtInerr->setObjectName("txtInerr");
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    gardePlace(txtInerr);
    txtInerr->hide();
    v->addWidget(txtInerr);
    v->addStretch();
}

// Builds the four resistance rows from one table, so that they share a single handler: format,
// store, refresh the primary value, then propose the zones again if they are open to it.
void frmPXLN::construitResistances(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Resistance"), page));
    struct Ligne {
        const char* libelle;
        const char* boite;
        const char* primaire;
        // Addresses of the window's pointers, not the pointers themselves: the boxes and labels do
        // not exist until the loop below creates them.
        BoiteTexte** box;
        QLabel** label;
        double* resistance;
        // True only for the phase to earth classic row, the one resistance that
        // rafraichitRapportRX uses for R/X.
        bool rapport;
    };
    const Ligne lignes[] = {
        {"Phase to earth classic resistance ", "txt_rmoc_bt", "txt_Rmoc_HT", &txt_rmoc_bt, &txt_Rmoc_HT,
         &R.Epac_rmoc_bt, true},
        {"Phase to phase classic resistance ", "txt_rbic_bt", "txt_Rbic_HT", &txt_rbic_bt, &txt_Rbic_HT,
         &R.Epac_rbic_bt, false},
        {"Phase to earth quick resistance", "txt_rmor_bt", "txt_Rmor_HT", &txt_rmor_bt, &txt_Rmor_HT,
         &R.Epac_rmor_bt, false},
        {"Phase to phase quick resistance", "txt_rbir_bt", "txt_Rbir_HT", &txt_rbir_bt, &txt_Rbir_HT,
         &R.Epac_rbir_bt, false},
    };
    auto* g = cadre(QString(), page);
    for (const Ligne& l : lignes) {
        // Copied out of the table because the handler outlives it: capturing the row by reference
        // would leave the lambda pointing at a local array that is gone. The copied addresses stay
        // valid, as they are those of window members and of the shared settings.
        BoiteTexte** box = l.box;
        QLabel** label = l.label;
        double* resistance = l.resistance;
        const bool rapport = l.rapport;
        *l.box = creeBoite(g, QString::fromUtf8(l.boite), "##0", [this, box, label, resistance, rapport] {
            // The double dereference reads the member when the handler runs. At the moment the
            // lambda is built, the box it will handle has not yet been assigned.
            formateTexte(*box, litNombre(*box));
            // Stored at once, so that the check follows it.
            *resistance = litNombre(*box);
            resistancesBouclesPrimaires();
            ecritSiValeur({*box}, *label, ohmsHT(primaireDe(*box)));
            reproposeZones();
            if (rapport) rafraichitRapportRX();
        });
        *l.label = creeLibelle(g, QString::fromUtf8(l.primaire));
        (*l.label)->setMinimumWidth((*l.label)->fontMetrics().horizontalAdvance(QStringLiteral("(8888,88 ohm HT)")) + 8);
        rangee(g, {QString::fromUtf8(l.libelle), *l.box, ohmS, *l.label});
    }
    v->addWidget(g);
    v->addStretch();
}

// Builds the five reach boxes, the notes that tie neighbouring zones together, and the two
// read-only values under them. The boxes are numbered 1 to 5 to match SA511_x.
void frmPXLN::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Zones"), page));
    const char* libelles[] = {"", "First zone", "Second zone", "Third zone", "Limit of forward pick up",
                              "Limit of backward pick up"};
    auto* g = cadre(QString(), page);
    for (int i = 1; i <= 5; ++i) {
        txtX[size_t(i)] = creeBoite(g, nomIndexe("txtX", i), "##0.00", [this, i] {
            formateTexte(txtX[size_t(i)], litNombre(txtX[size_t(i)]));
            // Stored at once, so that the check follows it.
            R.SA511_x[size_t(i)] = litNombre(txtX[size_t(i)]);
            // Run for all five boxes, though only the first zone enters the ratio; for the others
            // it gives the same figure again.
            rafraichitRapportRX();
        });
        rangee(g, {QString::fromUtf8(libelles[i]), txtX[size_t(i)], "%"});
    }
    // Each zone reaches at least as far as the one before it, the third zone
    // no further than the forward pick up.
    const char* noms[] = {"", "the first zone", "the second zone", "the third zone", "the forward pick up"};
    auto* grille = static_cast<QGridLayout*>(g->layout());
    // Links boxes 2-1, 3-2 and 4-3. The backward limit, box 5, has no neighbour to be compared
    // with and stays out.
    for (size_t i = 2; i <= 4; ++i) {
        auto* note = creeNoteLien(g, nomIndexe("lblLienX", int(i)));
        grille->addWidget(note, grille->rowCount(), 0, 1, -1);
        const QString avant = QString::fromUtf8(libelles[i - 1]), apres = QString::fromUtf8(libelles[i]);
        // For i = 3 the link ties the third zone to the second, reads "Second zone ≤ Third zone",
        // and advises to raise the third zone or lower the second zone.
        declareLien({{txtX[i], txtX[i - 1]},
                     [this, i] {
                         // The reaches are taken from the boxes and not from R, so the order is
                         // judged on what is on screen, including a value not yet stored.
                         std::array<double, 6> x{};
                         for (size_t k = 1; k <= 5; ++k) x[k] = litNombre(txtX[k]);
                         return pxln::zonesEnOrdre(x, i);
                     },
                     avant + " ≤ " + apres,
                     QStringLiteral("raise %1 or lower %2").arg(QString::fromUtf8(noms[i]), QString::fromUtf8(noms[i - 1])),
                     {2},
                     note});
    }
    v->addWidget(g);
    auto* ligne = cadre(QString(), page);
    txtfxl = creeLibelle(ligne, "txtfxl");
    txtro = creeLibelle(ligne, "txtro");
    rangee(ligne, {"Positive sequence line reactance", txtfxl, ohmP});
    rangee(ligne, {"Ratio R/X", txtro});
    v->addWidget(ligne);
    v->addStretch();
}

// Builds the timers page. Its four boxes share one handler; what differs between them, the rule
// and the step announced to the user, comes from the table.
void frmPXLN::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    Label15 = new Cliquable(page, QStringLiteral("Timer"));
    Label15->setObjectName("Label15");
    QFont f = Label15->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    Label15->setFont(f);
    // A click on the page title flips the quick tripping box of the signalling page, whose toggled
    // handler stores PXLN_Signal. That box is created after this page, which is fine because the
    // member is read only at the click.
    Label15->clic = [this] { chkDéclenchementRapide->setChecked(!chkDéclenchementRapide->isChecked()); };
    v->addWidget(Label15);
    struct Tempo {
        const char* libelle;
        const char* nom;
        BoiteTexte** box;
        double (*regle)(double);
        QString pas;
        QString autre;
    };
    // Each timer shows the value the device sets: the first to the
    // millisecond below 100 ms, the others on 10 ms, halves up.
    const QString dixMillisecondes = QStringLiteral("10 ms");
    const QString cinqMillisecondes = QStringLiteral("at least 5 ms");
    const Tempo tempos[] = {
        {"First step timer", "txtT1", &txtT1, pxln::regleTemporisation1, milliseconde, demiMilliseconde},
        {"Second step timer", "txtT2", &txtT2, pxln::regleTemporisation, dixMillisecondes, cinqMillisecondes},
        {"Third step timer", "txtT3", &txtT3, pxln::regleTemporisation, dixMillisecondes, cinqMillisecondes},
        {"fourth step timer", "txtT4", &txtT4, pxln::regleTemporisation, dixMillisecondes, cinqMillisecondes}};
    auto* g = cadre(QString(), page);
    for (const Tempo& t : tempos) {
        BoiteTexte** box = t.box;
        // The timer's index is the digit in its name: the fifth character of "txtT3" is '3', and
        // '3' - '0' gives 3. A box renamed without its digit at that place would write to the
        // wrong element of SA511_tempo.
        const size_t k = size_t(t.nom[4] - '0');
        // The timer is the box's as soon as it is left: a step run after,
        // which writes the timers back into their boxes, keeps it.
        // A typed value the step moves is said (the first's step is 10 ms
        // from 100 ms).
        const QString pasDit = k == 1 ? QStringLiteral("10 ms from 100 ms") : t.pas;
        *t.box = creeBoite(g, QString::fromUtf8(t.nom), "###0",
                           [this, box, k, regle = t.regle, pas = t.pas, autre = t.autre, pasDit] {
            // Kept before the rule rewrites the box: ditPasTemporisation needs the typed value
            // beside the one the rule makes of it to tell whether the step moved it.
            const double tape = litNombre(*box);
            appliqueRegleTemporisation(*box, regle, pas, autre);
            ditPasTemporisation(*box, tape, regle(tape), pasDit);
            R.SA511_tempo[k] = versLong(litNombre(*box));
        });
        // The key has to be built as in calculeTemporisations, which uses it to forget what was
        // recorded for this timer when the proposal resets it.
        declareTemporisation(*t.box, cleTemporisation("SA511_tempo", k));
        rangee(g, {QString::fromUtf8(t.libelle), *t.box, "ms", "(Value maxi. 10000 ms)"});
    }
    v->addWidget(g);
    v->addStretch();
}

// Builds the signalling page. The choices a click makes are stored at once, and choosing the
// scheme type also runs the rest of the chain, because other controls depend on it.
void frmPXLN::construitTeleaction(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Signalling scheme"), page));
    chkTéléaction = creeCase(page, "chkTéléaction", QStringLiteral("Presence of signalling scheme"));
    v->addWidget(chkTéléaction);

    auto* types = new QHBoxLayout;
    fraPortéeEtendue = new QGroupBox(page);
    fraPortéeEtendue->setObjectName("fraPortéeEtendue");
    chkPortéeEtendue = creeOption(fraPortéeEtendue, "chkPortéeEtendue", QStringLiteral("Blocking overreach"));
    (new QVBoxLayout(fraPortéeEtendue))->addWidget(chkPortéeEtendue);
    fraPortéeRéduite = new QGroupBox(page);
    fraPortéeRéduite->setObjectName("fraPortéeRéduite");
    chkPortéeRéduite = creeOption(fraPortéeRéduite, "chkPortéeRéduite", QStringLiteral("Acceleration"));
    (new QVBoxLayout(fraPortéeRéduite))->addWidget(chkPortéeRéduite);
    // The two scheme types sit in separate group boxes, and Qt makes radio buttons exclusive only
    // among those with the same parent. Without this group both could be selected together.
    m_portee = new QButtonGroup(this);
    m_portee->addButton(chkPortéeEtendue);
    m_portee->addButton(chkPortéeRéduite);
    types->addWidget(fraPortéeEtendue);
    types->addWidget(fraPortéeRéduite);
    v->addLayout(types);

    Panel3D3 = new QGroupBox(page);
    Panel3D3->setObjectName("Panel3D3");
    chkSignal1 = creeOption(Panel3D3, "chkSignal1", QStringLiteral("Signal elaborated by the first zone"));
    chkSignal2 = creeOption(Panel3D3, "chkSignal2", QStringLiteral("Signal elaborated by the second zone"));
    auto* vs = new QVBoxLayout(Panel3D3);
    vs->addWidget(chkSignal1);
    vs->addWidget(chkSignal2);
    v->addWidget(Panel3D3);
    chkDéclenchementRapide = creeCase(page, "chkDéclenchementRapide", QStringLiteral("Quick tripping on multiphase fault in the second zone and loss of carrier"));
    v->addWidget(chkDéclenchementRapide);

    fra_ld2e1t = cadre(QStringLiteral("Double circuit two ended line "), page);
    fra_ld2e1t->setObjectName("fra_ld2e1t");
    txtTd = creeBoite(fra_ld2e1t, "txtTd", "###0", [this] {
        // Tested before the shared timer rule, so that a negative Td is reported as out of range
        // and not in terms of the timer's step.
        if (litNombre(txtTd) < 0) refuseEntree(txtTd, QStringLiteral("is out of range."));
        appliqueRegleTemporisation(txtTd, pxln::regleTd, milliseconde, demiMilliseconde);
        // Kept as the box is left: a step writing Td back shows it.
        R.PXLN_Td = entierDuTexte(txtTd);
    });
    // Its own group box makes master and slave exclusive of each other and of no other button on
    // the page.
    auto* relais = new QGroupBox(QStringLiteral("Relay"), fra_ld2e1t);
    chkmaître = creeOption(relais, "chkmaître", QStringLiteral("Master"));
    chkEsclave = creeOption(relais, "chkEsclave", QStringLiteral("slave"));
    auto* hr = new QHBoxLayout(relais);
    hr->addWidget(chkmaître);
    hr->addWidget(chkEsclave);
    // The role chosen is kept at once, so that a later pass of the page
    // shows it again.
    connect(chkmaître, &QRadioButton::clicked, this, [this] { R.PXLN_maitre = chkmaître->isChecked(); });
    connect(chkEsclave, &QRadioButton::clicked, this, [this] { R.PXLN_maitre = !chkEsclave->isChecked(); });
    rangee(fra_ld2e1t, {"Hilt for inversion of direction", txtTd, "ms"});
    rangee(fra_ld2e1t, {relais});
    v->addWidget(fra_ld2e1t);
    v->addStretch();

    // The flag is stored before the visibility is worked out. The signal also fires when
    // montreSignalisation changes the box from R, and then stores the same value again.
    connect(chkTéléaction, &QCheckBox::toggled, this, [this](bool oui) {
        R.SA511_Teleaction = oui;
        basculeFonction([this] { visibiliteTeleaction(); });
    });
    connect(chkDéclenchementRapide, &QCheckBox::toggled, this, [](bool oui) { R.PXLN_Signal = oui; });
    connect(chkSignal1, &QRadioButton::clicked, this, [] { R.Epac_signal = 1; });
    connect(chkSignal2, &QRadioButton::clicked, this, [] { R.Epac_signal = 2; });
    connect(chkPortéeRéduite, &QRadioButton::clicked, this, [this] {
        // Stored before the step is run: calculeTeleaction redraws the page from R, and with the
        // old value still there montreSignalisation would select the previous button again.
        R.SA511_porteereduite = chkPortéeRéduite->isChecked();
        calculeTeleaction();
    });
    connect(chkPortéeEtendue, &QRadioButton::clicked, this, [this] {
        R.SA511_porteereduite = !chkPortéeEtendue->isChecked();
        calculeTeleaction();
    });
}

void frmPXLN::construitTypes(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Types"), page));
    auto* declenchement = cadre(QStringLiteral("Type of tripping"), page);
    chkPasMono = creeOption(declenchement, "chkPasMono", QStringLiteral("No single phase tripping"));
    chkMono12 = creeOption(declenchement, "chkMono12", QStringLiteral("Single phase tripping  on zone 1"));
    chkMonoTout = creeOption(declenchement, "chkMonoTout", QStringLiteral("Single phase tripping on every zone"));
    // Codes 0, 1 and 2 follow the order of the buttons, as do the array in montreTypes and the
    // test in verifieReglages.
    int16_t code = 0;
    for (QRadioButton* o : {chkPasMono, chkMono12, chkMonoTout}) {
        rangee(declenchement, {o});
        connect(o, &QRadioButton::clicked, this, [code] { R.Epac_mono = code; });
        ++code;
    }
    v->addWidget(declenchement);
    auto* reducteur = cadre(QStringLiteral("Type of reducer"), page);
    chkCapacitif = creeOption(reducteur, "chkCapacitif", QStringLiteral("Capacitive"));
    chkInductif = creeOption(reducteur, "chkInductif", QStringLiteral("Inductive"));
    rangee(reducteur, {chkCapacitif});
    rangee(reducteur, {chkInductif});
    // PXLN_reduc is true for capacitive and false for inductive; both handlers write this one
    // flag, each from its own button.
    connect(chkCapacitif, &QRadioButton::clicked, this, [this] { R.PXLN_reduc = chkCapacitif->isChecked(); });
    connect(chkInductif, &QRadioButton::clicked, this, [this] { R.PXLN_reduc = !chkInductif->isChecked(); });
    v->addWidget(reducteur);
    v->addStretch();
}

// Shows what depends on the presence of a scheme. The double circuit frame also needs a line type
// of 1. Panel3D3 and the quick tripping box depend on the scheme type instead and are handled in
// montreSignalisation.
void frmPXLN::visibiliteTeleaction() {
    const bool oui = chkTéléaction->isChecked();
    fra_ld2e1t->setVisible(reseau.typeLigne == 1 && oui);
    for (QWidget* w : std::initializer_list<QWidget*>{chkPortéeRéduite, fraPortéeRéduite, chkPortéeEtendue,
                                                      fraPortéeEtendue})
        w->setVisible(oui);
}

// Writes the four boxes from R and then the primary values, in that order because the latter are
// computed from the boxes.
void frmPXLN::ecritResistances() {
    formateTexte(txt_rmoc_bt, R.Epac_rmoc_bt);
    formateTexte(txt_rbic_bt, R.Epac_rbic_bt);
    formateTexte(txt_rmor_bt, R.Epac_rmor_bt);
    formateTexte(txt_rbir_bt, R.Epac_rbir_bt);
    ecritResistancesPrimaires();
}

// Each primary value is derived from its box, so it always matches the secondary figure displayed
// beside it, rounding included.
void frmPXLN::ecritResistancesPrimaires() {
    const std::pair<QLabel*, BoiteTexte*> primaires[] = {{txt_Rmoc_HT, txt_rmoc_bt},
                                                         {txt_Rbic_HT, txt_rbic_bt},
                                                         {txt_Rmor_HT, txt_rmor_bt},
                                                         {txt_Rbir_HT, txt_rbir_bt}};
    for (const auto& [l, b] : primaires)
        ecritSiValeur({b}, l, ohmsHT(primaireDe(b)));
}

// False whenever the proposal mode is off. When it is on, a zero zonesFigees is enough to propose;
// with any other value the zones are proposed only if they have never been set.
bool frmPXLN::zonesProposees() const {
    // Frozen zones are kept, but zones never set are proposed.
    return core.modeReglerTout && (reseau.zonesFigees == 0 || pxln::zonesNonReglees());
}

// Proposes the zones again after a resistance or ΔR has changed, without running the rest of the
// chain. It does nothing if the zones are to be kept.
void frmPXLN::reproposeZones() {
    if (!zonesProposees()) return;
    pxln::proposeZones();
    // Stored as their boxes hold them, as the zones page reads them.
    for (size_t i = 1; i <= 5; ++i) {
        // Writing and reading back rounds the stored reach to the box's two decimals: 84.126 is
        // displayed as 84.13 and R then holds 84.13. Otherwise the setting would shift slightly
        // the next time the page is read.
        formateTexte(txtX[i], R.SA511_x[i]);
        R.SA511_x[i] = litNombre(txtX[i]);
    }
}

void frmPXLN::rafraichitRapportRX() {
    // From the values now in the boxes; with no value the label stays.
    try {
        // Computed in full before anything is stored, so if the calculation raises an error both
        // SA511_ro and the label keep their previous values.
        const double ro = pxln::rapportRX(litNombre(txt_rmoc_bt), litNombre(txtX[1]));
        R.SA511_ro = ro;
        ecritSiValeur({txt_rmoc_bt, txtX[1]}, txtro, ro, pxln::motifRapportRX);
    } catch (const ErreurExecution&) {
    }
}

// Opens the window on proposed values, then enters the chain. The proposition object is named so
// that it lives to the end of the method: its effect has to cover the whole chain started by
// afficheReglages, not just one statement.
void frmPXLN::proposeReglages() {
    // A setting never made opens on the proposal, in either mode, so that its
    // boxes hold values they take and its OK computes a sound setting.
    const SurProposition proposition(pxln::reglageNonFait());
    piegeErreur([&] {
        txtInerr->setVisible(reseau.courantSecondaire != 1.0f);
        // A network value: shown also where the proposal fails.
        ecrit(txtfxl, reseau.xLigne, pxln::motifReactanceLigne);
        if (core.modeReglerTout) {
            // The thresholds and the scheme follow the line alone: shown
            // even where the band cannot be proposed.
            pxln::proposeSeuils();
            montreSeuils();
            // The proposal has to precede montreSignalisation, which draws only what R holds. The
            // chain proposes the scheme and the types again further on; doing it here fills those
            // pages even if a step stops before reaching them.
            proposeSignalisation();
            montreSignalisation();
            proposeTypes();
            montreTypes();
            if (!pxln::proposeBande()) avertitDonneesIncompatibles();
        }
        afficheReglages();
    });
}

// Fills the first page from R before calling calculeResistances, which reads that page back. In
// the opposite order, the old contents of the boxes would be stored over the settings.
void frmPXLN::afficheReglages() {
    piegeErreur([&] {
        formateTexte(txt_deltar, R.SA511_deltar);
        ecritSiValeur({txt_deltar}, Txtdeltaf, R.Epac_deltaf, "#0.##");
        montreSeuils();
        calculeResistances();
    });
}

void frmPXLN::montreSeuils() {
    QRadioButton* bloquees[] = {chk_Aucune, chk_Zone1, chk_zone2, chk_Zone3, chk_MiseEnRoute};
    // A code outside 0 to 4 would index past the array, so no button is selected instead.
    // calculeResistances then finds none of them checked and stores 0: a stored 7, for example,
    // becomes "None" once the chain has passed.
    if (R.SA511_programmeBlocage >= 0 && R.SA511_programmeBlocage <= 4)
        choisitOption(bloquees[R.SA511_programmeBlocage]);
    else
        aucuneOption({chk_Aucune, chk_Zone1, chk_zone2, chk_Zone3, chk_MiseEnRoute});
    chk_Io->setChecked(R.PXLN_IoActif);
    formateTexte(txt_Io, R.PXLN_io);
    chk_Ii->setChecked(R.Epac_chkIi);
    formateTexte(txt_Ii, R.Epac_Ii);
    chk_Ip->setChecked(R.Epac_chkIp);
    formateTexte(txt_Ip, R.Epac_Ip);
    // Set directly because setChecked emits toggled only if the state changes: a box already in
    // the right state would leave its threshold as enabled or disabled as it was.
    for (auto [c, b] : {std::pair{chk_Io, txt_Io}, std::pair{chk_Ii, txt_Ii}, std::pair{chk_Ip, txt_Ip}})
        b->setEnabled(c->isChecked());
    formateTexte(txt_tempo, R.Epac_tempo);
    chkEmission->setChecked(R.Epac_verrEmission);
    chkRéception->setChecked(R.Epac_verrReception);
}

// Reads the whole first page into R, then prepares the resistances. It expects the page to have
// been filled, by afficheReglages or by the user.
void frmPXLN::calculeResistances() {
    piegeErreur([&] {
        const double ri = reseau.rapportImpedance;
        R.SA511_deltar = litNombre(txt_deltar);
        // The primary value is the secondary one times the network's impedance ratio: with a ratio
        // of 2.5, a ΔR of 4 ohms gives 10 ohms on the primary side.
        R.SA511_deltar_ht = verifie(ri * R.SA511_deltar);
        R.SA511_programmeBlocage = chk_Zone1->isChecked()         ? 1
                                   : chk_zone2->isChecked()       ? 2
                                   : chk_Zone3->isChecked()       ? 3
                                   : chk_MiseEnRoute->isChecked() ? 4
                                                                  : 0;
        R.PXLN_IoActif = chk_Io->isChecked();
        R.PXLN_io = litNombre(txt_Io);
        R.Epac_chkIi = chk_Ii->isChecked();
        R.Epac_Ii = litNombre(txt_Ii);
        R.Epac_chkIp = chk_Ip->isChecked();
        R.Epac_Ip = litNombre(txt_Ip);
        R.Epac_tempo = litNombre(txt_tempo);
        R.Epac_verrEmission = versBooleenStocke(chkEmission->isChecked());
        R.Epac_verrReception = versBooleenStocke(chkRéception->isChecked());

        plusPetiteLimiteCharge();
        // Outside the proposal mode the stored resistances pass through unchanged and are simply
        // written to their boxes.
        if (core.modeReglerTout) pxln::proposeResistances();
        resistancesBouclesPrimaires();
        // Has to come before calculeZones, which starts by reading the four resistances from these
        // boxes.
        ecritResistances();
        calculeZones();
    });
}

void frmPXLN::calculeZones() {
    piegeErreur([&] {
        // The boxes show whole ohms, so reading them back rounds the settings: a proposed 12.4 is
        // displayed as 12 and becomes 12 in R. The primary values are recomputed just after so
        // that they follow the rounded figures.
        R.Epac_rmoc_bt = litNombre(txt_rmoc_bt);
        R.Epac_rbic_bt = litNombre(txt_rbic_bt);
        R.Epac_rmor_bt = litNombre(txt_rmor_bt);
        R.Epac_rbir_bt = litNombre(txt_rbir_bt);
        resistancesBouclesPrimaires();
        if (zonesProposees()) pxln::proposeZones();
        ecrit(txtfxl, reseau.xLigne, pxln::motifReactanceLigne);
        // Written even if nothing was proposed, because calculeTemporisations takes the five
        // reaches from these boxes.
        for (size_t i = 1; i <= 5; ++i) formateTexte(txtX[i], R.SA511_x[i]);
        ecritSiValeur({txt_rmoc_bt, txtX[1]}, txtro, R.SA511_ro, pxln::motifRapportRX);
        calculeTemporisations();
    });
}

// Stores the zones page and prepares the timers. The reaches stored are the displayed ones, to two
// decimals.
void frmPXLN::calculeTemporisations() {
    piegeErreur([&] {
        for (size_t i = 1; i <= 5; ++i) R.SA511_x[i] = litNombre(txtX[i]);
        if (core.modeReglerTout)
            for (size_t k = 1; k <= 4; ++k) {
                // The proposal sets no delay: all four timers go back to 0 each time this step
                // runs in the proposal mode, and what was recorded under their keys is dropped
                // with them. Outside that mode the stored timers are shown again.
                R.SA511_tempo[k] = 0;
                oublieTemporisation(cleTemporisation("SA511_tempo", k));
            }
        formateTexte(txtT1, R.SA511_tempo[1]);
        formateTexte(txtT2, R.SA511_tempo[2]);
        formateTexte(txtT3, R.SA511_tempo[3]);
        formateTexte(txtT4, R.SA511_tempo[4]);
        calculeTeleaction();
    });
}

void frmPXLN::calculeTeleaction() {
    piegeErreur([&] {
        // Read from the boxes that calculeTemporisations has just filled or the user has edited,
        // and converted to whole numbers for storage.
        R.SA511_tempo[1] = versLong(litNombre(txtT1));
        R.SA511_tempo[2] = versLong(litNombre(txtT2));
        R.SA511_tempo[3] = versLong(litNombre(txtT3));
        R.SA511_tempo[4] = versLong(litNombre(txtT4));
        // In the proposal mode the stored scheme is replaced before it is shown, whatever it was;
        // otherwise the page shows the stored one.
        if (core.modeReglerTout) proposeSignalisation();
        montreSignalisation();
        calculeTypes();
    });
}

void frmPXLN::proposeSignalisation() {
    R.PXLN_Td = tdPropose;
    // The line decides the scheme type: a long one gets acceleration, any other gets blocking
    // overreach. The other values here are fixed: scheme present, signal from the second zone,
    // quick tripping on, relay as master.
    R.SA511_porteereduite = reseau.ligneLongue;
    R.SA511_Teleaction = true;
    R.PXLN_Signal = true;
    R.Epac_signal = 2;
    R.PXLN_maitre = true;
}

void frmPXLN::proposeTypes() {
    R.Epac_mono = 1;
    R.PXLN_reduc = true;
}

// As in montreSeuils, a code outside the array selects no button; verifieReglages then reads the
// empty choice as 0, no single phase tripping.
void frmPXLN::montreTypes() {
    QRadioButton* types[] = {chkPasMono, chkMono12, chkMonoTout};
    if (R.Epac_mono >= 0 && R.Epac_mono <= 2)
        choisitOption(types[R.Epac_mono]);
    else
        aucuneOption({chkPasMono, chkMono12, chkMonoTout});
    choisitOption(R.PXLN_reduc ? chkCapacitif : chkInductif);
}

// Draws the signalling page from R alone. calculeTypes reads this page back, so it has to be drawn
// before that step runs. A signal code other than 1 or 2 leaves both buttons empty, which
// calculeTypes stores as 2.
void frmPXLN::montreSignalisation() {
    if (R.Epac_signal == 1)
        chkSignal1->setChecked(true);
    else if (R.Epac_signal == 2)
        chkSignal2->setChecked(true);
    else
        aucuneOption({chkSignal1, chkSignal2});
    formateTexte(txtTd, R.PXLN_Td);
    chkTéléaction->setChecked(R.SA511_Teleaction);
    // Called directly because the toggled handler of the box above runs only on a change: the line
    // type may have changed while the box stayed as it was.
    visibiliteTeleaction();
    // The scheme type and the relay's role follow the stored setting;
    // only the proposal changes them.
    (R.SA511_porteereduite ? chkPortéeRéduite : chkPortéeEtendue)->setChecked(true);
    // These two follow the scheme type and appear for acceleration only. Hidden, they still hold
    // their values, which calculeTypes reads like those of visible controls.
    chkDéclenchementRapide->setVisible(R.SA511_porteereduite);
    Panel3D3->setVisible(R.SA511_porteereduite);
    chkDéclenchementRapide->setChecked(R.PXLN_Signal);
    (R.PXLN_maitre ? chkmaître : chkEsclave)->setChecked(true);
}

// Stores the signalling page, hidden controls included, then prepares the last page. A hidden Td
// box still holds the number montreSignalisation wrote, so the stored value is not lost.
void frmPXLN::calculeTypes() {
    piegeErreur([&] {
        R.PXLN_Td = entierDuTexte(txtTd);
        R.PXLN_maitre = chkmaître->isChecked();
        R.SA511_porteereduite = chkPortéeRéduite->isChecked();
        R.PXLN_Signal = chkDéclenchementRapide->isChecked();
        R.Epac_signal = chkSignal1->isChecked() ? 1 : 2;
        R.SA511_Teleaction = chkTéléaction->isChecked();
        if (core.modeReglerTout) proposeTypes();
        montreTypes();
        verifieReglages();
    });
}

// End of the chain: stores the types page, then checks the complete setting. The pxln:: prefix is
// essential, as without it the method would call itself.
void frmPXLN::verifieReglages() {
    piegeErreur([&] {
        R.Epac_mono = chkMono12->isChecked() ? 1 : chkMonoTout->isChecked() ? 2 : 0;
        R.PXLN_reduc = chkCapacitif->isChecked();
        pxln::verifieReglages();
    });
}

// The step run for page i is the one that begins by reading page i, which is why it bears the name
// of the page after it: page 0, out of step, runs calculeResistances. From there the chain goes on
// to the end, so later pages are refreshed as well.
void frmPXLN::etapeOnglet(int i) {
    switch (i) {
    case 0: calculeResistances(); break;
    case 1: calculeZones(); break;
    case 2: calculeTemporisations(); break;
    case 3: calculeTeleaction(); break;
    case 4: calculeTypes(); break;
    case 5: verifieReglages(); break;
    default: break;
    }
}

void frmPXLN::recadreTrace() {
    // Takes the largest of the classic phase to earth resistance and the two pick-up limits, all
    // primary, plus a margin of 20 %. With 40, 60 and 30 the frame is 1.2 × 60 = 72; with a
    // backward limit of 80 it becomes 96.
    double h = 1.2 * std::max(R.Epac_rmoc_ht, R.Epac_zone_ht[4]);
    if (1.2 * R.Epac_zone_ht[5] > h) h = 1.2 * R.Epac_zone_ht[5];
    recadreCarre(h);
}

void frmPXLN::parametres() {
    // Validates the current page first, so that the sheet opens on up-to-date settings. This may
    // end with the window unloaded, hence the test that follows before anything else is done.
    valideOngletGarde(ongletCourant);
    if (dechargee()) return;
    // The sheet shows Td as OK confirms it.
    doubleCircuitSansBoite();
    frmPXLN_p* feuille = charge<frmPXLN_p>();
    // Loading the sheet can end with it already unloaded, so it is shown only if it is still
    // there.
    if (estChargee<frmPXLN_p>()) montreModal(feuille);
}
