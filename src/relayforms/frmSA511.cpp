/*
 * Builds the five-page settings window of the SA511 relay and keeps its boxes and the shared
 * settings in step. The boxes carry the data: each step of a chain reads the page before it, asks
 * the sa511 functions for a proposal when core.modeReglerTout is set, writes the next page and
 * calls the next step. The chain runs remplitBande, calculeMiseEnRoute, calculeZones,
 * calculeTemporisations, calculeTeleaction, verifieReglages, and may be entered at a later step
 * when a page is taken or a box validated. Because settings are read back from formatted text, the
 * stored value is the one shown.
 */
#include "relayforms/frmSA511.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relaycalc/calcul_sa511.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

namespace {
// A short name for the shared settings object. It lives at namespace scope, so the lambdas below
// use it without capturing it, and a write through it is seen at once by the sa511 functions.
EtatReglages& R = reglages;

// Gives the base window its texts and rules. The check passed here is the same sa511 function that
// ends the chain of steps.
DescriptionFenetre descriptionSA511() {
    DescriptionFenetre d;
    d.modele = codeSA511;
    d.verification = [] { sa511::verifieReglages(); };
    d.sansBoite = [] { sa511::prolongationsTenues(); };
    d.nomPages = QStringLiteral("options");
    d.titresPages = {QStringLiteral("Setting of the out-of-step characteristic"), QStringLiteral("setting of the pick up"),
                     QStringLiteral("Zones"), QStringLiteral("Timers"), QStringLiteral("Signalling scheme")};
    d.titres = {QStringLiteral("&Out of step"), QStringLiteral("&Pick up"), QStringLiteral("&Zones"),
                QStringLiteral("&Timers"), QStringLiteral("Signal")};
    // The number beside a letter is a page index. The same index orders the two title lists,
    // Options in the constructor and the cases of etapeOnglet, so a page that moves has to move in
    // all of them.
    d.lettres = {{'A', 0}, {'M', 1}, {'Z', 2}, {'T', 3}, {'L', 4}};
    d.lettresSousAlt = true;
    d.ongletsEnBas = true;
    d.questionLigne1 = QStringLiteral("Attention, in mode \"return\"");
    d.questionLigne2 = QStringLiteral(
        "the election of a thumb index on the left make re-reckon all the thumb indexes on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&Cancel");
    d.sauteValidationSiSignalee = true;
    d.valideSeulementEfface = true;
    d.erreurInitialise = Fermeture::masque;
    d.okMasque = false;
    return d;
}

// Units written beside the values: S goes with the typed box, P with the label that shows the
// box's number multiplied by the transformer ratio.
const QString ohmS = QStringLiteral("Ω S");
const QString ohmSph = QStringLiteral("Ω S / ph");
const QString ohmP = QStringLiteral("Ω P");

// A check box set from a flag without its click handler.
void regleCase(QCheckBox* c, bool coche) {
    // setChecked emits toggled when the state changes, and the handlers connected to it store a
    // flag and run calculeTeleaction. The blocker silences the box until this function returns,
    // then restores its former signal state.
    const QSignalBlocker bloque(c);
    c->setChecked(coche);
}
}  // namespace

// The pages are built first, since everything after them works on box pointers that the construit
// methods fill in.
frmsa511::frmsa511() : FenetreReglage(descriptionSA511()) {
    setObjectName("frmsa511");
    construitPompage(Options[0]);
    construitMiseEnRoute(Options[1]);
    construitZones(Options[2]);
    construitTemporisations(Options[3]);
    construitTeleaction(Options[4]);
    // The device's ranges, as the captions give them and its smallest and
    // largest steps (a value off the step is rounded by its box); the
    // minimal currents follow the rated current (proposeReglages).
    plageSaisie(txtdeltar, sa511::plageBande.bas, sa511::plageBande.haut);
    plageSaisie(txtderivr, 0, 200);
    plageSaisie(txtact, 0.1, 32);
    // Boxes that share a range are treated in one loop, so a new box of the same kind only has to
    // be added to its list.
    const auto plage = [](BoiteTexte* b, sa511::Plage p) { plageSaisie(b, p.bas, p.haut); };
    for (BoiteTexte* b : {txtra1, txtra2, txtra1e, txtra2e, txtxv, txtxm}) plage(b, sa511::plageMiseEnRoute);
    for (BoiteTexte* b : {txtx1, txtx2, txtx1b}) plage(b, sa511::plageReactance);
    for (BoiteTexte* b : {txtr1, txtr1p, txtr2, txtr2p, txtr1b, txtr1bp}) plage(b, sa511::plageResistance);
    for (BoiteTexte* b : {txtphia, txtphiae}) plageSaisie(b, 30, 80);
    for (BoiteTexte* b : {txtte, txttve}) plageSaisie(b, 0.01, 32);
    for (BoiteTexte* b : {txtts, txttvs}) plageSaisie(b, 0, 32);
    for (BoiteTexte* b : txttempo) plageSaisie(b, 0, 32000);
    // The zones as their boxes show them, which the zones page's step takes.
    const auto enOrdre = [](BoiteTexte* avant, BoiteTexte* apres) {
        // Equality passes: 2.00 and 2.00 are in order, 2.01 before 2.00 is not. The two pointers
        // are captured by value because the function returned outlives this call.
        return [avant, apres] { return litNombre(avant) <= litNombre(apres); };
    };
    // The link hangs on page 2, the zones, and uses the note that construitZones created, so it
    // can't be declared before that page is built.
    declareLien({{txtx2, txtx1}, enOrdre(txtx1, txtx2),
                 QStringLiteral("first zone reactance ≤ second zone reactance"),
                 QStringLiteral("raise the second zone reactance or lower the first zone reactance"), {2}, noteX2});
    declareLien({{txtx1b, txtx1}, enOrdre(txtx1, txtx1b),
                 QStringLiteral("first zone reactance ≤ lengthened first zone reactance"),
                 QStringLiteral("raise the lengthened first zone reactance or lower the first zone reactance"), {2},
                 noteX1B});
    // The cast is unchecked: it relies on the first item of the layout returned by piedModele
    // being a QLabel.
    Label17 = static_cast<QLabel*>(piedModele(QStringLiteral("7 SA 511"))->itemAt(0)->widget());
    Label17->setObjectName("Label17");
}

// Creates a numeric box whose validation formats the value and then stores the number read back
// from the text, so that 3.456 in the format "##0.00" is kept as 3.46. With zones set, a validated
// value also makes the zones be proposed again in modeReglerTout.
BoiteTexte* frmsa511::boiteNombre(QWidget* parent, const QString& nom, const QString& format, const QString& libelle,
                                   double* variable, bool zones) {
    BoiteTexte* b = creeBoite(parent, nom, format, [this, nom, variable, zones] {
        // The box is looked up by name because it doesn't exist yet when this function is made.
        // The name must therefore be unique in the window.
        auto* box = findChild<BoiteTexte*>(nom);
        const double v = litValeur(box);
        verifie(v * reseau.rapportImpedance);
        formateTexte(box, v);
        *variable = litNombre(box);
        // Comes after the setting is stored, so that the proposal works from the new value. The
        // primary labels are written last, as the proposal may have changed several boxes.
        if (zones && core.modeReglerTout) proposeZones();
        ecritPrimaires();
    });
    nommeSaisie(b, libelle);
    return b;
}

// Ties a label to a box in two ways: the entry in primaires lets ecritPrimaires refresh it with
// all the others, and the change handler refreshes it during typing. A box at 2.00 with an
// impedance ratio of 5 gives 10.00; courant selects the current transformer's ratio instead.
void frmsa511::suitPrimaire(BoiteTexte* b, QLabel* primaire, bool courant) {
    primaires.push_back({b, primaire, courant});
    surChangement(b, [this, b, primaire, courant] {
        const double facteur = courant ? reseau.rapportTC : reseau.rapportImpedance;
        ecritSiValeur({b}, primaire, litValeur(b) * facteur, b->format());
    });
}

// Recomputes the labels from what the boxes show, not from the settings. A box without a value
// passes 0 and its text is not read as a number.
void frmsa511::ecritPrimaires() {
    for (const Primaire& p : primaires) {
        const double facteur = p.courant ? reseau.rapportTC : reseau.rapportImpedance;
        ecritSiValeur({p.b}, p.l, sansValeur(p.b) ? 0 : litNombre(p.b) * facteur, p.b->format());
    }
    // The ratio R/X depends on two boxes, so both are given; it isn't in primaires because it is
    // no multiple of a single box.
    ecritSiValeur({txtr1, txtx1}, txtro, R.SA511_ro, "#0.##");
}

// Builds the page from which the whole chain starts. Its first two boxes call remplitBande once
// validated, so a change there runs through all the pages after it.
void frmsa511::construitPompage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* g = new QGridLayout;
    txtdeltar = creeBoite(page, "txtdeltar", "#0.00", [this] {
        const double dr = litValeur(txtdeltar);
        verifie(dr * reseau.rapportImpedance);
        // Stored before the call below, because remplitBande writes this box from the setting and
        // would otherwise bring back the former value.
        R.SA511_deltar = dr;
        remplitBande();
    });
    nommeSaisie(txtdeltar, QStringLiteral("ΔR"));
    txtderivr = creeBoite(page, "txtderivr", "##0", [this] {
        refuseVide(txtderivr);
        const double d = litValeur(txtderivr);
        // The format has no decimals, so an entry of 0.4 would show as 0. This is examined before
        // the setting is stored, with the step of 1 Ω/s as the text to show.
        refuseArrondiAZero(txtderivr, d, QStringLiteral("1 Ω/s"));
        verifie(d * reseau.rapportImpedance);
        R.SA511_derivr = d;
        remplitBande();
    });
    nommeSaisie(txtderivr, QStringLiteral("dR/dt"));
    rangee(g, {"ΔR", txtdeltar, ohmS, "(between 0.1 and 50 - code 2003)"});
    rangee(g, {"dR/dt", txtderivr, QStringLiteral("Ω/s S"), "(between 0 and 200  - code 2004)"});
    v->addLayout(g);

    Frame3D1 = new QGroupBox(QStringLiteral("Program of blocking by out-of-step - code 2002"), page);
    Frame3D1->setObjectName("Frame3D1");
    auto* vp = new QVBoxLayout(Frame3D1);
    chkzone1 = creeOption(Frame3D1, "chkzone1", QStringLiteral("zone 1"));
    chktouteszones = creeOption(Frame3D1, "chktouteszones", QStringLiteral("Every zone"));
    chktoutessauf1 = creeOption(Frame3D1, "chktoutessauf1", QStringLiteral("Every zone but zone 1"));
    vp->addWidget(chkzone1);
    vp->addWidget(chktouteszones);
    vp->addWidget(chktoutessauf1);
    v->addWidget(Frame3D1);
    // The program chosen is stored at once: a step that shows the settings
    // before it reads the page shows it again.
    for (const auto& choix : {std::pair{chkzone1, 1}, {chktouteszones, 2}, {chktoutessauf1, 3}}) {
        // A copy is captured, since the list the loop walks through is gone by the time a button
        // is clicked.
        const auto programme = int16_t(choix.second);
        // The signal clicked comes from the user only. When montreProgramme checks a button from
        // code, nothing is stored, which lets a code outside 1 to 3 be displayed without being
        // replaced.
        connect(choix.first, &QRadioButton::clicked, this, [programme] { R.SA511_programmeBlocage = programme; });
    }

    auto* ga = new QGridLayout;
    txtact = creeBoite(page, "txtact", "#0.00", [this] {
        // Here the setting is stored first and the box formatted from it. No step of the chain
        // reads this box back, so this handler is where a typed duration enters the settings.
        R.SA511_act = litSimple(txtact);
        formateTexte(txtact, R.SA511_act);
    });
    nommeSaisie(txtact, QStringLiteral("Duration of blocking by the relay"));
    rangee(ga, {"Duration of blocking by the relay", txtact, "s         (between 0.1 and 32  - code 2005)"});
    v->addLayout(ga);

    // Stays hidden until remplitBande compares the network's secondary current with 1 A.
    txtInerr = new QLabel(QStringLiteral("Error: the implemented rated secondary current must be  1 A"), page);
    txtInerr->setObjectName("txtInerr");
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    txtInerr->hide();
    v->addWidget(txtInerr);
    v->addStretch();
}

// Builds the pick-up page. Its two currents, its six limits and its two angles reach the settings
// by different routes: on each change, on validation and by calculeZones, or on validation in
// radians.
void frmsa511::construitMiseEnRoute(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* g = new QGridLayout;
    // The minimal currents keep two decimals: the proposed 0.1 A of a 1 A
    // relay must not read back as 0.
    txtie = boiteNombre(page, "txtie", "##0.00", QStringLiteral("Minimal earth current"), &R.SA511_ie);
    txtiph = boiteNombre(page, "txtiph", "##0.00", QStringLiteral("Minimal phase current"), &R.SA511_iph);
    lblie = creeLibelle(page, "lblie");
    lbliph = creeLibelle(page, "lbliph");
    // Entered in primaires directly rather than through suitPrimaire, because the change handlers
    // below must also store the setting besides writing the label.
    primaires.push_back({txtie, lblie, true});
    primaires.push_back({txtiph, lbliph, true});
    // The steps of the chain write the two current boxes but don't read them back, so the value is
    // stored as it is typed. Validation then replaces it with the rounded number.
    surChangement(txtie, [this] {
        const double i = litValeur(txtie);
        ecritSiValeur({txtie}, lblie, i * reseau.rapportTC, txtie->format());
        R.SA511_ie = i;
    });
    surChangement(txtiph, [this] {
        const double i = litValeur(txtiph);
        ecritSiValeur({txtiph}, lbliph, i * reseau.rapportTC, txtiph->format());
        R.SA511_iph = i;
    });
    rangee(g, {"Minimal earth current", txtie, "A S", lblie, "A P"});
    rangee(g, {"Minimal phase current", txtiph, "A S", lbliph, "A P"});

    // The box and label are pointers to the members themselves: the loop below creates the widgets
    // and fills the members through them.
    struct Reglage {
        const char* texte;
        const char* boite;
        const char* libelle;
        BoiteTexte** b;
        QLabel** l;
        double* v;
    };
    const Reglage reglagesPage[] = {
        {"RA1", "txtra1", "lblRA1", &txtra1, &lblRA1, &R.SA511_ra1},
        {"RA2", "txtra2", "lblRA2", &txtra2, &lblRA2, &R.SA511_ra2},
        {"RA1E", "txtra1e", "lblRA1E", &txtra1e, &lblRA1E, &R.SA511_ra1e},
        {"RA2E", "txtra2e", "lblRA2E", &txtra2e, &lblRA2E, &R.SA511_ra2e},
        {"X + A", "txtxv", "lblXV", &txtxv, &lblXV, &R.SA511_xv},
        {"X - A", "txtxm", "lblXM", &txtxm, &lblXM, &R.SA511_xm},
    };
    // The last argument, true, makes these limits the ones whose validation proposes the zones
    // again in modeReglerTout.
    for (const Reglage& r : reglagesPage) {
        *r.b = boiteNombre(page, QString::fromUtf8(r.boite), "##0.00", QString::fromUtf8(r.texte), r.v, true);
        *r.l = creeLibelle(page, QString::fromUtf8(r.libelle));
        // Needs both widgets, so it follows their creation.
        suitPrimaire(*r.b, *r.l);
        rangee(g, {r.texte, *r.b, ohmS, *r.l, ohmP});
    }

    // Stored at once, in radians, as the zones step reads them.
    txtphia = creeBoite(page, "txtphia", "#0.00", [this] {
        formateTexte(txtphia, litBorne(txtphia, 30, 80));
        // Converted from the formatted text, not from the typed number: 60.00 in the box gives
        // about 1.047 rad. calculeTemporisations makes the same conversion from the same boxes, so
        // both routes store the same angle.
        R.SA511_phia = degVersRad(litNombre(txtphia));
    });
    nommeSaisie(txtphia, QStringLiteral("ΦA"));
    txtphiae = creeBoite(page, "txtphiae", "#0.00", [this] {
        formateTexte(txtphiae, litBorne(txtphiae, 30, 80));
        R.SA511_phiae = degVersRad(litNombre(txtphiae));
    });
    nommeSaisie(txtphiae, QStringLiteral("ΦAE"));
    rangee(g, {"ΦA", txtphia, "°", "(between 30° and 80°)"});
    rangee(g, {"ΦAE", txtphiae, "°", "(between 30° and 80°)"});
    v->addLayout(g);
    v->addStretch();
}

// Builds the three zone groups from one table, then the notes on their order and the ratio R/X.
void frmsa511::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    struct Reglage {
        const char* texte;
        const char* boite;
        const char* libelle;
        BoiteTexte** b;
        QLabel** l;
        double* v;
    };
    struct Groupe {
        const char* titre;
        Reglage reglages[3];
    };
    const Groupe groupes[] = {
        {"First zone",
         {{"Phase to earth first zone resistance", "txtr1", "lblR1", &txtr1, &lblR1, &R.SA511_r1},
          {"Phase to phase first zone resistance", "txtr1p", "lblr1p", &txtr1p, &lblr1p, &R.SA511_r1p},
          {"First zone reactance", "txtx1", "lblX1", &txtx1, &lblX1, &R.SA511_x[1]}}},
        {"Second zone",
         {{"Phase to earth second zone resistance ", "txtr2", "lblR2", &txtr2, &lblR2, &R.SA511_r2},
          {"Phase to phase second zone resistance ", "txtr2p", "lblr2p", &txtr2p, &lblr2p, &R.SA511_r2p},
          {"Second zone reactance", "txtx2", "lblX2", &txtx2, &lblX2, &R.SA511_x[2]}}},
        {"Lengthened first zone",
         {{"Phase to earth lengthened first zone resistance", "txtr1b", "lblR1B", &txtr1b, &lblR1B, &R.SA511_r1b},
          {"Phase to phase lengthened first zone resistance", "txtr1bp", "lblr1bp", &txtr1bp, &lblr1bp,
           &R.SA511_r1bp},
          {"Lengthened first zone reactance", "txtx1b", "lblX1B", &txtx1b, &lblX1B, &R.SA511_x1b}}},
    };
    // The three groups share the width of their caption column, so their
    // boxes line up.
    const int largeurTextes =
        page->fontMetrics().horizontalAdvance(QStringLiteral("Phase to phase lengthened first zone resistance")) + 8;
    for (const Groupe& gr : groupes) {
        QGroupBox* cadreZone = cadre(QString::fromUtf8(gr.titre), page);
        // The cast relies on cadre giving the group a QGridLayout; the fixed width of column 0 is
        // what lines up grids that are otherwise independent.
        static_cast<QGridLayout*>(cadreZone->layout())->setColumnMinimumWidth(0, largeurTextes);
        // These boxes leave the zones argument of boiteNombre out. A zone value typed here must
        // not set off proposeZones, which would write the proposal over it.
        for (const Reglage& r : gr.reglages) {
            *r.b = boiteNombre(cadreZone, QString::fromUtf8(r.boite), "##0.00", QString::fromUtf8(r.texte).trimmed(),
                               r.v);
            *r.l = creeLibelle(cadreZone, QString::fromUtf8(r.libelle));
            suitPrimaire(*r.b, *r.l);
            rangee(cadreZone, {r.texte, *r.b, ohmSph, *r.l, ohmP});
        }
        v->addWidget(cadreZone);
    }
    // The zones in their order: the second and the lengthened first zone
    // reach at least as far as the first (checked at OK and as the page is
    // left).
    noteX2 = creeNoteLien(page, "noteX2");
    noteX1B = creeNoteLien(page, "noteX1B");
    v->addWidget(noteX2);
    v->addWidget(noteX1B);
    auto* rapport = new QHBoxLayout;
    rapport->addWidget(new QLabel(QStringLiteral("Ratio R/X"), page));
    txtro = creeLibelle(page, "txtro");
    rapport->addWidget(txtro);
    rapport->addStretch();
    v->addLayout(rapport);
    // R/X follows the first zone's resistance and reactance as they are
    // typed; while the reactance is 0 it is left as it was.
    surChangement(txtr1, [this] {
        R.SA511_r1 = litValeur(txtr1);
        // Keeps the division away from a zero reactance; with 4 Ω and 2 Ω the ratio becomes 2.
        if (R.SA511_x[1] != 0) R.SA511_ro = divise(R.SA511_r1, R.SA511_x[1]);
        ecritSiValeur({txtr1, txtx1}, txtro, R.SA511_ro, "#0.##");
    });
    surChangement(txtx1, [this] {
        const double x = litValeur(txtx1);
        // A reactance of 0 is stored as 0.1, so the division on the next line has a divisor: with
        // a resistance of 3 Ω the ratio is then 30. The stored value differs from the box until a
        // step reads the box again.
        R.SA511_x[1] = x == 0 ? 0.1 : x;
        R.SA511_ro = divise(R.SA511_r1, R.SA511_x[1]);
        ecritSiValeur({txtr1, txtx1}, txtro, R.SA511_ro, "#0.##");
    });

    v->addStretch();
}

// Builds the timers page, whose values are whole milliseconds.
void frmsa511::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* g = new QGridLayout;
    // The order is that of SA511_tempo: one index picks the caption, the box, its key and the
    // setting. The loop runs to the size of txttempo, so a timer added there needs its caption
    // here.
    const char* textes[8] = {"first zone, phase to earth fault",
                             "First zone, multiphase fault",
                             "Second zone, phase to earth fault",
                             "Second zone, multiphase fault",
                             "Lengthened first zone, phase to eath fault",
                             "Lengthened first zone, multiphase fault",
                             "Tripping on forward pick up",
                             "Tripping on backward pick up"};
    for (size_t k = 0; k < txttempo.size(); ++k) {
        // The index is captured by value, giving each box its own timer after the loop has ended.
        txttempo[k] = creeBoite(page, nomIndexe("txttempo", int(k)), "###0", [this, k] {
            BoiteTexte* b = txttempo[k];
            refuseVide(b);
            const int32_t t = litLongBorne(b, 0, 32000);
            refuseArrondiAZero(b, t, QStringLiteral("1 ms"));
            R.SA511_tempo[k] = t;
            formateTexte(b, R.SA511_tempo[k]);
            // The timer is already stored; this call runs the last steps again so that the
            // settings are checked with the new value.
            calculeTeleaction();
        });
        nommeSaisie(txttempo[k], QString::fromUtf8(textes[k]));
        declareTemporisation(txttempo[k], cleTemporisation("SA511_tempo", k));
        rangee(g, {textes[k], txttempo[k], "ms"});
    }
    v->addLayout(g);
    v->addWidget(new QLabel(QStringLiteral("Maximum 32 s"), page));
    v->addStretch();
}

// Builds the signalling page: a check box that shows or hides a panel, and in it two frames of
// which the chosen scheme shows one.
void frmsa511::construitTeleaction(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    chkTéléaction = creeCase(page, "chkTéléaction", QStringLiteral("Signalling scheme"));
    v->addWidget(chkTéléaction);

    panTéléaction = new QWidget(page);
    panTéléaction->setObjectName("panTéléaction");
    auto* vp = new QVBoxLayout(panTéléaction);
    auto* options = new QHBoxLayout;
    chkportéeétendue = creeOption(panTéléaction, "chkportéeétendue", QStringLiteral("Blocking overreach"));
    chkportéeréduite = creeOption(panTéléaction, "chkportéeréduite", QStringLiteral("Acceleration"));
    options->addWidget(chkportéeétendue);
    options->addWidget(chkportéeréduite);
    vp->addLayout(options);

    auto* cadres = new QHBoxLayout;
    fraportéeétendue = new QGroupBox(QStringLiteral("Blocking overreach"), panTéléaction);
    fraportéeétendue->setObjectName("fraportéeétendue");
    auto* ge = new QGridLayout(fraportéeétendue);
    // Makes a prolongation box with a lower bound of its own: 0.01 s for emission, 0 for
    // reception. The text keeps three decimals, so 0.0124 s is stored as 0.012, in single
    // precision.
    auto prolongation = [this](QWidget* parent, const QString& nom, const QString& libelle, double bas, float* variable) {
        BoiteTexte* b = creeBoite(parent, nom, "#0.000", [this, nom, bas, variable] {
            auto* box = findChild<BoiteTexte*>(nom);
            const double t = litBorne(box, bas, 32);
            refuseArrondiAZero(box, t, formateNombre(0.001, QStringLiteral("0.000")) + QStringLiteral(" s"));
            formateTexte(box, t);
            *variable = versSimple(litNombre(box));
        });
        nommeSaisie(b, libelle);
        return b;
    };
    txttve = prolongation(fraportéeétendue, "txttve", QStringLiteral("Prolongation of blocking signal emission"), 0.01,
                          &R.SA511_tve);
    txttvs = prolongation(fraportéeétendue, "txttvs", QStringLiteral("Prolongation of blocking signal reception"), 0,
                          &R.SA511_tvs);
    // A prolongation of 0 is none.
    const QString aucune = QStringLiteral("s  (0 = none)");
    rangee(ge, {"Prolongation of blocking signal emission", txttve, "s"});
    rangee(ge, {"Prolongation of blocking signal reception", txttvs, aucune});
    Checkblocage = creeCase(fraportéeétendue, "Checkblocage", QStringLiteral("Blocking on lengthened first zone"));
    Checkindépendante = creeCase(fraportéeétendue, "Checkindépendante", QStringLiteral("Independant first zone"));
    // rowCount is read again for each box, so each goes on a new row under those already placed.
    ge->addWidget(Checkblocage, ge->rowCount(), 0, 1, 3);
    ge->addWidget(Checkindépendante, ge->rowCount(), 0, 1, 3);
    cadres->addWidget(fraportéeétendue);

    fraportéeréduite = new QGroupBox(QStringLiteral("Acceleration"), panTéléaction);
    fraportéeréduite->setObjectName("fraportéeréduite");
    auto* gr = new QGridLayout(fraportéeréduite);
    txtte = prolongation(fraportéeréduite, "txtte", QStringLiteral("Prolongation of acceleration signal emission"), 0.01,
                         &R.SA511_te);
    txtts = prolongation(fraportéeréduite, "txtts", QStringLiteral("Prolongation of acceleration signal reception"), 0,
                         &R.SA511_ts);
    rangee(gr, {"Prolongation of acceleration signal emission", txtte, "s"});
    rangee(gr, {"Prolongation of acceleration signal reception", txtts, aucune});
    // The empty row takes the spare height, which keeps these two boxes at the top beside the
    // taller frame.
    gr->setRowStretch(gr->rowCount(), 1);
    cadres->addWidget(fraportéeréduite);
    vp->addLayout(cadres);
    v->addWidget(panTéléaction);
    v->addStretch();
    // The box starts clear: its panel is hidden.
    panTéléaction->hide();

    // Unlike clicked, toggled also fires when calculeTemporisations sets the box from code, so the
    // panel follows a loaded setting. It doesn't fire when the state stays the same, hence the
    // panel hidden by hand above.
    connect(chkTéléaction, &QCheckBox::toggled, this, [this](bool oui) {
        basculeFonction([&] {
            panTéléaction->setVisible(oui);
            R.SA511_Teleaction = oui;
            calculeTeleaction();
        });
    });
    // Only a user's click comes here. choisitPortee switches the frames in the same way when the
    // scheme comes from the settings.
    connect(chkportéeétendue, &QRadioButton::clicked, this, [this] {
        fraportéeréduite->hide();
        fraportéeétendue->show();
        R.SA511_porteereduite = false;
    });
    connect(chkportéeréduite, &QRadioButton::clicked, this, [this] {
        fraportéeréduite->show();
        fraportéeétendue->hide();
        R.SA511_porteereduite = true;
    });
    // verifieReglages doesn't read this box or the next one, so their handlers are what carries a
    // user's choice into the settings. remplitBande sets both through regleCase to keep these
    // handlers quiet.
    connect(Checkblocage, &QCheckBox::toggled, this, [this](bool oui) {
        R.SA511_blocage = oui;
        calculeTeleaction();
    });
    connect(Checkindépendante, &QCheckBox::toggled, this, [this](bool oui) {
        R.SA511_independante = oui;
        calculeTeleaction();
    });
}

// Shows the stored blocking program without storing anything.
void frmsa511::montreProgramme() {
    // A code of another model chooses none of the three.
    aucuneOption({chkzone1, chktouteszones, chktoutessauf1});
    switch (R.SA511_programmeBlocage) {
    case 1: chkzone1->setChecked(true); break;
    case 2: chktouteszones->setChecked(true); break;
    case 3: chktoutessauf1->setChecked(true); break;
    default: break;
    }
}

// Shows the stored scheme. The frames are switched here as well because selecting a button from
// code emits no clicked signal.
void frmsa511::choisitPortee() {
    choisitOption(R.SA511_porteereduite ? chkportéeréduite : chkportéeétendue);
    fraportéeréduite->setVisible(R.SA511_porteereduite);
    fraportéeétendue->setVisible(!R.SA511_porteereduite);
}

void frmsa511::proposeReglages() {
    // A setting never made (no forward pick-up: its box takes 0.1 at
    // least) opens on the proposal in either mode, so that its boxes hold
    // values they take and its OK sets a whole setting.
    const SurProposition proposition(R.SA511_xv == 0);
    // The object above lives until this method returns, so it covers the whole chain of steps
    // started here. It tests the setting beforehand, as the chain fills it.
    remplitBande();
}

// First step of the chain: fills the out-of-step page and the two minimal currents, then goes on
// to calculeMiseEnRoute.
void frmsa511::remplitBande() {
    piegeErreur([&] {
        txtInerr->setVisible(reseau.courantSecondaire != 1.0f);
        // The limits are per ampere of rated current: at 5 A they are five times those at 1 A.
        // They are set before the current boxes are written further down.
        const double in = reseau.courantSecondaire;
        for (BoiteTexte* b : {txtie, txtiph})
            plageSaisie(b, sa511::plageCourant.bas * in, sa511::plageCourant.haut * in);
        montreProgramme();
        // The two boxes show their flags; their handlers would store the
        // signalling scheme of a page not filled yet.
        regleCase(Checkindépendante, R.SA511_independante);
        regleCase(Checkblocage, R.SA511_blocage);
        if (core.modeReglerTout) {
            // The scheme follows the line alone: shown even where the band
            // cannot be proposed.
            sa511::proposeSignalisation();
            choisitPortee();
            sa511::proposeBande();
            // When limitesCharge returns false the user is warned but the step continues, so the
            // boxes are still filled.
            if (!sa511::limitesCharge()) avertitDonneesIncompatibles();
        }
        // The boxes must hold the settings before the next step, which reads ΔR and dR/dt back
        // from them.
        formateTexte(txtdeltar, R.SA511_deltar);
        formateTexte(txtderivr, R.SA511_derivr);
        formateTexte(txtie, R.SA511_ie);
        formateTexte(txtiph, R.SA511_iph);
        formateTexte(txtact, R.SA511_act);
        calculeMiseEnRoute();
    });
}

void frmsa511::calculeMiseEnRoute() {
    piegeErreur([&] {
        const double k = reseau.rapportImpedance;
        R.SA511_deltar = litNombre(txtdeltar);
        R.SA511_deltar_ht = verifie(k * R.SA511_deltar);
        R.SA511_derivr = litNombre(txtderivr);
        R.SA511_derivr_ht = verifie(R.SA511_derivr * k);
        R.SA511_programmeBlocage = chkzone1->isChecked() ? 1 : chktouteszones->isChecked() ? 2 : 3;
        // None chosen is read as the third: the window shows what is set.
        montreProgramme();
        // Runs after the page on the left has been read and before this page is written. Outside
        // modeReglerTout the settings are shown as they stand.
        if (core.modeReglerTout) sa511::proposeMiseEnRoute();
        formateTexte(txtra1, R.SA511_ra1);
        formateTexte(txtra2, R.SA511_ra2);
        formateTexte(txtra1e, R.SA511_ra1e);
        formateTexte(txtra2e, R.SA511_ra2e);
        formateTexte(txtxv, R.SA511_xv);
        formateTexte(txtxm, R.SA511_xm);
        // The angles are kept in radians and shown in degrees.
        formateTexte(txtphia, radVersDeg(R.SA511_phia));
        formateTexte(txtphiae, radVersDeg(R.SA511_phiae));
        calculeZones();
    });
}

// Takes the six pick-up limits from their boxes, then proposes and writes the zones.
void frmsa511::calculeZones() {
    piegeErreur([&] {
        R.SA511_ra1 = litNombre(txtra1);
        R.SA511_ra2 = litNombre(txtra2);
        R.SA511_ra1e = litNombre(txtra1e);
        R.SA511_ra2e = litNombre(txtra2e);
        R.SA511_xv = litNombre(txtxv);
        R.SA511_xm = litNombre(txtxm);
        // The qualified name matters: the window's own proposeZones would also write the boxes and
        // read them back, which this chain leaves to ecritZones and calculeTemporisations.
        if (core.modeReglerTout) sa511::proposeZones();
        ecritZones();
        calculeTemporisations();
    });
}

// Writes the zones without touching their settings. These may hold more decimals than the boxes
// show until one of the callers' paths reads the text back.
void frmsa511::ecritZones() {
    formateTexte(txtx1, R.SA511_x[1]);
    formateTexte(txtx2, R.SA511_x[2]);
    formateTexte(txtr1, R.SA511_r1);
    formateTexte(txtr1p, R.SA511_r1p);
    formateTexte(txtr2, R.SA511_r2);
    formateTexte(txtr2p, R.SA511_r2p);
    formateTexte(txtr1b, R.SA511_r1b);
    formateTexte(txtr1bp, R.SA511_r1bp);
    formateTexte(txtx1b, R.SA511_x1b);
    ecritSiValeur({txtr1, txtx1}, txtro, R.SA511_ro, "#0.##");
}

// Proposes the zones outside the chain, after a pick-up limit was validated. No later step follows
// to read the boxes, so it does this itself: a proposed 12.3456 is shown and stored as 12.35.
void frmsa511::proposeZones() {
    // Without the qualifier this method would call itself without end.
    sa511::proposeZones();
    ecritZones();
    for (auto [boite, variable] : {std::pair{txtx1, &R.SA511_x[1]}, {txtx2, &R.SA511_x[2]}, {txtr1, &R.SA511_r1},
                                   {txtr1p, &R.SA511_r1p}, {txtr2, &R.SA511_r2}, {txtr2p, &R.SA511_r2p},
                                   {txtr1b, &R.SA511_r1b}, {txtr1bp, &R.SA511_r1bp}, {txtx1b, &R.SA511_x1b}})
        *variable = litNombre(boite);
}

// Takes the nine zone values and the two angles from their boxes, then proposes and writes the
// timers.
void frmsa511::calculeTemporisations() {
    piegeErreur([&] {
        R.SA511_x[1] = litNombre(txtx1);
        R.SA511_x[2] = litNombre(txtx2);
        R.SA511_r1 = litNombre(txtr1);
        R.SA511_r1p = litNombre(txtr1p);
        R.SA511_r2 = litNombre(txtr2);
        R.SA511_r2p = litNombre(txtr2p);
        R.SA511_r1b = litNombre(txtr1b);
        R.SA511_r1bp = litNombre(txtr1bp);
        R.SA511_x1b = litNombre(txtx1b);
        R.SA511_phia = degVersRad(litNombre(txtphia));
        R.SA511_phiae = degVersRad(litNombre(txtphiae));
        if (core.modeReglerTout) sa511::proposeTemporisations();
        for (size_t k = 0; k < txttempo.size(); ++k) formateTexte(txttempo[k], R.SA511_tempo[k]);
        // If this changes the box, its toggled handler already runs calculeTeleaction. The call on
        // the next line is still needed for the case where the state is unchanged and no signal is
        // sent.
        chkTéléaction->setChecked(R.SA511_Teleaction);
        calculeTeleaction();
    });
}

// Shows the signalling page from the settings and ends with the check. The order is needed:
// verifieReglages reads the scheme and the four prolongations back from these widgets, so any not
// yet written would replace the stored values with old ones.
void frmsa511::calculeTeleaction() {
    piegeErreur([&] {
        choisitPortee();
        formateTexte(txtte, R.SA511_te);
        formateTexte(txtts, R.SA511_ts);
        formateTexte(txttve, R.SA511_tve);
        formateTexte(txttvs, R.SA511_tvs);
        verifieReglages();
    });
}

// Last step: stores what the signalling page shows, then has the whole setting checked.
void frmsa511::verifieReglages() {
    piegeErreur([&] {
        R.SA511_Teleaction = chkTéléaction->isChecked();
        R.SA511_porteereduite = chkportéeréduite->isChecked();
        R.SA511_te = versSimple(litNombre(txtte));
        R.SA511_ts = versSimple(litNombre(txtts));
        R.SA511_tve = versSimple(litNombre(txttve));
        R.SA511_tvs = versSimple(litNombre(txttvs));
        // Calls the sa511 function, not this method, which bears the same name.
        sa511::verifieReglages();
    });
}

// Picks the step that takes page i and carries on to the right. For page 2 calculeTemporisations
// reads the zone boxes, then the signalling and the check follow. Page 3 needs no reading, since
// its timers are stored by their own boxes.
void frmsa511::etapeOnglet(int i) {
    switch (i) {
    case 0: calculeMiseEnRoute(); break;
    case 1: calculeZones(); break;
    case 2: calculeTemporisations(); break;
    case 3: calculeTeleaction(); break;
    case 4: verifieReglages(); break;
    default: break;
    }
}

void frmsa511::recadreTrace() {
    // A pick-up with no positive reach would give an empty or inverted
    // window: the scale is then kept.
    const double a = sa511::demiLargeurTrace();
    // The window is a square centred on the origin: a half width of 40 gives -40, 40, 40, -40. The
    // finite test also rejects a half width that is not a number, and nothing is done while there
    // is no drawing surface.
    if (std::isfinite(a) && a > 0 && trace.imageTrace) trace.imageTrace->echelle(-a, a, a, -a);
}
