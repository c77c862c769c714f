/*
 * Builds the PD3A settings window and runs its calculation as a chain: calculeZones,
 * calculeMiseEnRoute, calculeKoEtTemporisations, then verifieReglages, where each step calls the
 * next. The pd3a functions do the arithmetic on the shared settings R, and the affiche methods
 * write the result back to boxes and labels, so a display comes after its calculation. etapeOnglet
 * enters the chain at the step of the tab asked for, and everything downstream is worked out
 * again. A typed reach enters through calculeZonesSaisies and a typed Rd joins at the ko step,
 * which keeps a proposal from replacing what was typed. A broken tie between zones, or an Rd box
 * without a value, stops the chain after the zones.
 */
#include "relayforms/frmPD3A.h"
#include "core/diagnostics.h"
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
#include "relaycalc/calcul_pd3a.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// A reference to the one shared settings object, not a copy: the pd3a functions work on the same
// data, which is why many of them take no argument and the order of their calls matters.
EtatReglages& R = reglages;

// The constructor passes this description to the base class before any member of the window
// exists, so the handlers in it capture nothing and work through R and the pd3a functions alone.
DescriptionFenetre descriptionPD3A() {
    DescriptionFenetre d;
    d.modele = codePD3A;
    d.verification = [] { pd3a::verifieReglages(); };
    // Gives ko by the same rule that calculeKoEtTemporisations applies after a failed proposal, so
    // the value shown there and the value confirmed here agree.
    d.sansBoite = [] { R.PD3A_ko_reg = pd3a::koPropose(); };
    d.titrePosteDabord = true;
    d.nomOnglet = QStringLiteral("onglet");
    // Underlined: Alt and the letter bring the tab to the front.
    d.titres = {QStringLiteral("&zones"), QStringLiteral("&Pick up"), QStringLiteral("&timers")};
    // T (index 3) saves the page in front only; L names nothing.
    d.lettres = {{'A', 0}, {'M', 1}, {'Z', 2}, {'T', 3}, {'L', 4}};
    d.lettresSousAlt = true;
    // calculeMiseEnRoute returns without a word for link types 1 and 2 in proposal mode and counts
    // on this text having told the user why.
    d.avertissementLiaison =
        QStringLiteral("Attention, the case of the plant - substation links is not studied for the PD3A.");
    d.questionLigne1 = QStringLiteral("Attention, by mode \"setting\"");
    d.questionLigne2 = QStringLiteral(
        "the selection of a thumb index on the left make re - reckon all the thumb indexes on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&cancel");
    d.sauteValidationSiSignalee = true;
    d.garderOngletInitialise = true;
    d.erreurInitialise = Fermeture::masqueHorsSuperposition;
    d.okMasque = true;
    return d;
}

// S marks secondary ohms, the BT columns, and P primary ohms, the HT columns.
const QString ohmS = QStringLiteral("ΩS");
const QString ohmP = QStringLiteral("ΩP");

// A captioned group whose controls are laid on a grid.
QGridLayout* grille(QGroupBox* g) {
    // Constructing the layout with the group as parent installs it there, so the group owns it and
    // callers keep the pointer merely to add rows.
    auto* l = new QGridLayout(g);
    l->setHorizontalSpacing(6);
    return l;
}

// One row of a grid: controls, or caption texts.
void ligne(QGridLayout* l, int rang, std::initializer_list<QWidget*> cellules) {
    // A null cell adds no widget but still uses up its column, so later cells stay aligned. In the
    // angle group, the null in the row of the θ position puts txtpos_teta in column 2, right under
    // the Txtteta box.
    int colonne = 0;
    for (QWidget* c : cellules) {
        if (c) l->addWidget(c, rang, colonne);
        ++colonne;
    }
}

QLabel* texte(const QString& t, QWidget* parent) { return new QLabel(t, parent); }

// A set reach as the window's set labels state it.
QString ohmsReglees(double x) { return ohmsEcart(x, QStringLiteral("ΩS")); }

// A zone set as a multiple of another's set reach: the rule with that set
// reach and the desired values that keep the tie; the rule alone where they
// cannot be worked out.
QString regleMultiple(const QString& regle, int zone, int base) {
    const double x = pd3a::zoneRegleeVoulue(base);
    // A range whose low end exceeds its high end is empty: no desired value would keep the tie, so
    // no interval is quoted. The same goes for a base reach that is not a finite number.
    const pd3a::Plage p = pd3a::plageLiee(zone);
    if (!std::isfinite(x) || p.bas > p.haut) return regle;
    // For zone 2 on base 1 the text added reads "with the set X1 at ..., X2 from ... to ...". The
    // low end is a bare number and the unit follows the high end.
    return regle + QStringLiteral(": with the set X%1 at %2, X%3 from %4 to %5")
                       .arg(base)
                       .arg(ohmsReglees(x))
                       .arg(zone)
                       .arg(formateNombre(p.bas, QStringLiteral("#0.00")), ohmsReglees(p.haut));
}

// An option put in the state given, as a user's choice does: choosing it
// runs its click handler; clearing it runs nothing.
void etatOption(QRadioButton* option, bool choisie) {
    // An option already in the state asked for is left alone, so its click handler does not run
    // again and rewrite the scheme.
    if (option->isChecked() == choisie) return;
    if (choisie) {
        choisitOption(option);
    } else {
        // Qt ignores setChecked(false) on the checked button of an exclusive group. Exclusivity is
        // lifted for that one call, which allows both options to be off, then restored so that
        // later clicks exclude each other again. The handlers listen to clicked, which setChecked
        // does not emit.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}
}  // namespace

// The three pages are built first because the ranges and ties declared after them take the box and
// note pointers by value, and those are set by the construit methods.
frmPD3A::frmPD3A() : FenetreReglage(descriptionPD3A()) {
    setObjectName("frmPD3A");
    construitZones(Options[0]);
    construitMiseEnRoute(Options[1]);
    construitTemporisations(Options[2]);
    // The device's ranges: Rd on its potentiometer, θ on its switch (40 + 5 × position 1..9,
    // a typed angle cut down to its step), the timers on their wheels (T1 in
    // steps of 10 ms above 99, T2 and T3 of 10, T4 of 100; cut down).
    plageVariable(Txtrd_bt, [] {
        // The ends are worked out when the function is called, not when the window is built, so
        // the range follows the settings of the moment.
        const pd3a::Plage p = pd3a::plageRd();
        return PlageVariable{p.bas, p.haut, QString()};
    });
    // 45 is position 1 (40 + 5 × 1) and 85 is position 9 (40 + 5 × 9).
    plageSaisie(Txtteta, 45, 85);
    plageSaisie(TxtT1, 0, 990);
    plageSaisie(txtT2, 0, 990);
    plageSaisie(txtT3, 0, 990);
    plageSaisie(txtT4, 0, 9900);
    // A desired reach takes the device's span on its tables, whatever the
    // other zones say; the zones set as multiples of another are tied to it,
    // checked when the user confirms.
    const std::pair<BoiteTexte*, int> reaches[] = {{txtX1_bt, 1}, {txtX2_bt, 2}, {txtX3_bt, 3}, {txtX4_bt, 4}};
    for (const auto& [boite, zone] : reaches) {
        // The zone number is copied into each function under its own name: a structured binding
        // cannot be captured directly in C++17, and a reference would outlive the loop.
        plageVariable(boite, [zone = zone] {
            const pd3a::Plage p = pd3a::plageZone(zone);
            return PlageVariable{p.bas, p.haut, QString()};
        });
    }
    // Each tie names the set reaches it reads, as the window states them.
    const QString regleX2a = QStringLiteral("PD3A6062: the set X1 ≤ X2 ≤ 5 × the set X1 (K2 from 1 to 5)");
    // The condition reads as kept whenever the other variant is chosen, so of the two ties on X2
    // just the one of the current variant can break. With the PD3A6562, PD3A_type1 is false and
    // this tie holds whatever X1 and X2 are. The rule text is captured by value because the local
    // string ends with the constructor.
    declareLien({{txtX2_bt, txtX1_bt}, [] { return !R.PD3A_type1 || pd3a::zoneTenue(2); }, regleX2a,
                 QStringLiteral("bring X2 between the set X1 and 5 times it, or change X1"), {}, noteX2,
                 [regleX2a] { return regleMultiple(regleX2a, 2, 1); }});
    // PD3A6562 sets its second zone on its own table: never under the first.
    const QString regleX2b = QStringLiteral("PD3A6562: the set X2 ≥ the set X1 (the second zone not under the first)");
    // The mirror of the tie above: it holds outright for the PD3A6062 and tests zone 2 for the
    // PD3A6562.
    declareLien({{txtX2_bt, txtX1_bt}, [] { return R.PD3A_type1 || pd3a::zoneTenue(2); }, regleX2b,
                 QStringLiteral("raise X2 or lower X1"), {}, noteX2b, [regleX2b] {
                     // This tie has no upper limit to quote, so its note gives the two set reaches
                     // that clash. If either cannot be worked out, the rule stands alone.
                     const double x2 = pd3a::zoneRegleeVoulue(2), x1 = pd3a::zoneRegleeVoulue(1);
                     if (!std::isfinite(x2) || !std::isfinite(x1)) return regleX2b;
                     return regleX2b + QStringLiteral(": the set X2, %1, is under the set X1, %2")
                                           .arg(ohmsReglees(x2), ohmsReglees(x1));
                 }});
    const QString regleX3a = QStringLiteral("PD3A6062: the set X1 ≤ X3 ≤ 10 × the set X1 (K3 from 1 to 10)");
    // X3 depends on X1 here but on X2 in the PD3A6562 tie below, so the boxes named in the two
    // ties differ as well as the limits. A change of X1 can therefore break both the X2 and the X3
    // tie of a PD3A6062.
    declareLien({{txtX3_bt, txtX1_bt}, [] { return !R.PD3A_type1 || pd3a::zoneTenue(3); }, regleX3a,
                 QStringLiteral("bring X3 between the set X1 and 10 times it, or change X1"), {}, noteX3a,
                 [regleX3a] { return regleMultiple(regleX3a, 3, 1); }});
    const QString regleX3b = QStringLiteral("PD3A6562: the set X2 ≤ X3 ≤ 2.5 × the set X2 (K3 from 1 to 2.5)");
    // The base is the set X2, not the desired one. With a set X2 of 4.00, the set X3 may go from
    // 4.00 to 10.00.
    declareLien({{txtX3_bt, txtX2_bt}, [] { return R.PD3A_type1 || pd3a::zoneTenue(3); }, regleX3b,
                 QStringLiteral("bring X3 between the set X2 and 2.5 times it, or change X2"), {}, noteX3b,
                 [regleX3b] { return regleMultiple(regleX3b, 3, 2); }});
    auto* bas = new QHBoxLayout(zoneModele);
    bas->setContentsMargins(0, 0, 0, 0);
    auto* nom = new QLabel(QStringLiteral("PD3A"), zoneModele);
    QFont f = nom->font();
    f.setBold(true);
    nom->setFont(f);
    bas->addWidget(nom);
    bas->addStretch();
}

void frmPD3A::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Zones"), page));

    auto* choix = new QGroupBox(QStringLiteral("Choice of relay"), page);
    auto* lc = new QHBoxLayout(choix);
    // Both options share the group box as parent, which makes Qt treat them as exclusive.
    // litVariante relies on this to get two opposite flags.
    chktype2 = new QRadioButton(QStringLiteral("PD3A6562"), choix);
    chktype2->setObjectName("chktype2");
    chktype1 = new QRadioButton(QStringLiteral("PD3A6062"), choix);
    chktype1->setObjectName("chktype1");
    lc->addWidget(chktype2);
    lc->addWidget(chktype1);
    lc->addStretch();
    // The variant the setting holds (PD3A6562 when none was ever chosen).
    (R.PD3A_type1 ? chktype1 : chktype2)->setChecked(true);
    // The ties' notes follow the variant: their rules and set reaches are
    // its own.
    const auto variante = [this] {
        // The calculation comes first because litVariante, inside it, copies the new choice into
        // R. Notes refreshed before that would still follow the rules of the previous variant.
        calculeZones();
        ecartsChanges();
    };
    // The signal is clicked and not toggled: one change of variant toggles both buttons and would
    // run the calculation twice, and the initial setChecked would run it while the window is still
    // being built.
    connect(chktype1, &QRadioButton::clicked, this, variante);
    connect(chktype2, &QRadioButton::clicked, this, variante);
    v->addWidget(choix);

    auto* zones = new QHBoxLayout;
    auto* desire = new QGroupBox(QStringLiteral("Desired"), page);
    auto* ld = grille(desire);
    auto* regle = new QGroupBox(QStringLiteral("set"), page);
    auto* lr = grille(regle);
    const char* rangs[] = {"First zone reactance", "Second zone reactance", "Forward reactance",
                           "Backward reactance"};
    // These tables run in parallel: index i stands for zone i + 1 in each of them. They hold the
    // addresses of the members, so the loop can create a control and store it in its member in one
    // go. A new or moved row must be changed in every table.
    BoiteTexte** boites[] = {&txtX1_bt, &txtX2_bt, &txtX3_bt, &txtX4_bt};
    const char* nomsBoites[] = {"txtX1_bt", "txtX2_bt", "txtX3_bt", "txtX4_bt"};
    QLabel** desiresHT[] = {&txtX1_HT, &txtX2_HT, &txtX3_HT, &txtX4_HT};
    const char* nomsHT[] = {"txtX1_HT", "txtX2_HT", "txtX3_HT", "txtX4_HT"};
    QLabel** reglesBT[] = {&txtX1reg_BT, &txtX2reg_BT, &txtX3reg_BT, &txtX4reg_BT};
    const char* nomsRegBT[] = {"txtX1reg_BT", "txtX2reg_BT", "txtX3reg_BT", "txtX4reg_BT"};
    QLabel** reglesHT[] = {&txtX1reg_HT, &txtX2reg_HT, &txtX3Reg_HT, &txtX4reg_HT};
    const char* nomsRegHT[] = {"txtX1reg_HT", "txtX2reg_HT", "txtX3Reg_HT", "txtX4reg_HT"};
    for (int i = 0; i < 4; ++i) {
        // The reach typed is taken as desired and the four are fitted again;
        // the other boxes keep the desired reaches they show.
        BoiteTexte** boite = boites[i];
        *boites[i] = creeBoite(desire, QString::fromUtf8(nomsBoites[i]), "##0.00", [this, i, boite] {
            // Zones are numbered from 1: the third box, i = 2, stores the desired X3. The value
            // has to be in R before the calculation, which reads it from there and then rewrites
            // the boxes.
            pd3a::desireSaisi(i + 1, litValeur(*boite));
            calculeZonesSaisies();
        });
        nommeSaisie(*boites[i], QString::fromUtf8(rangs[i]));
        *desiresHT[i] = creeLibelle(desire, QString::fromUtf8(nomsHT[i]));
        *reglesBT[i] = creeLibelle(regle, QString::fromUtf8(nomsRegBT[i]));
        *reglesHT[i] = creeLibelle(regle, QString::fromUtf8(nomsRegHT[i]));
        ligne(ld, i,
              {texte(QString::fromUtf8(rangs[i]), desire), *boites[i], texte(ohmS, desire), *desiresHT[i],
               texte(ohmP, desire)});
        ligne(lr, i, {*reglesBT[i], texte(ohmS, regle), *reglesHT[i], texte(ohmP, regle)});
    }
    // The ties' notes, under the desired reaches (the two of X2 and the two
    // of X3, one per variant, share their place).
    noteX2 = creeNoteLien(desire, "noteX2");
    noteX2b = creeNoteLien(desire, "noteX2b");
    noteX3a = creeNoteLien(desire, "noteX3a");
    noteX3b = creeNoteLien(desire, "noteX3b");
    // Rows 0 to 3 hold the four zones, each five cells wide, hence the row numbers and the span of
    // 5. Two notes can share a cell because the tie of the variant not chosen holds and has
    // nothing to report.
    ld->addWidget(noteX2, 4, 0, 1, 5);
    ld->addWidget(noteX2b, 4, 0, 1, 5);
    ld->addWidget(noteX3a, 5, 0, 1, 5);
    ld->addWidget(noteX3b, 5, 0, 1, 5);
    zones->addWidget(desire);
    zones->addWidget(regle);
    v->addLayout(zones);

    auto* codes = new QGroupBox(QStringLiteral("Parameters for zone setting"), page);
    auto* lk = grille(codes);
    // These codes are read-only results, filled by afficheZones once the reaches have been fitted.
    txtk1 = creeLibelle(codes, "txtk1");
    txtm1 = creeLibelle(codes, "txtm1");
    txtk2 = creeLibelle(codes, "txtk2");
    txtm2 = creeLibelle(codes, "txtm2");
    txtk3 = creeLibelle(codes, "txtk3");
    txtk4 = creeLibelle(codes, "txtk4");
    ligne(lk, 0, {texte("K1: ", codes), txtk1, texte("m1: ", codes), txtm1});
    ligne(lk, 1, {texte("K2: ", codes), txtk2, texte("m2: ", codes), txtm2, texte("(PD3A 6562 only)", codes)});
    ligne(lk, 2, {texte("K3: ", codes), txtk3, texte("K4: ", codes), txtk4});
    v->addWidget(codes);

    auto* note = texte(QStringLiteral("(les relations entre la réactannce X1 d'une part, K1 et m1 d'autre part, ... "
                                      "sont données par les tableaux de la notice d'utilisation )"),
                       page);
    note->setWordWrap(true);
    v->addWidget(note);

    auto* bas = new QHBoxLayout;
    bas->addWidget(texte(QStringLiteral("Ratio R / X"), page));
    txtrsurx = creeLibelle(page, "txtrsurx");
    bas->addWidget(txtrsurx);
    bas->addSpacing(20);
    bas->addWidget(texte(QStringLiteral("resistive out of step"), page));
    txtdeltar = creeLibelle(page, "txtdeltar");
    bas->addWidget(txtdeltar);
    bas->addWidget(texte(QStringLiteral("ΩP"), page));
    bas->addStretch();
    v->addLayout(bas);
    v->addStretch();
}

void frmPD3A::construitMiseEnRoute(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Pick up"), page));

    chkpompage = new QCheckBox(QStringLiteral("Out of step"), page);
    chkpompage->setObjectName("chkpompage");
    // Checked before the signal is connected, so that opening the window does not run clicPompage.
    chkpompage->setChecked(true);
    // Unlike clicked, toggled also fires when the program sets the box, as afficheReglages does.
    // clicPompage drops those calls by comparing the box with the setting.
    connect(chkpompage, &QCheckBox::toggled, this, [this](bool coche) { basculeFonction([&] { clicPompage(coche); }); });
    v->addWidget(chkpompage);

    auto* schema = new QGroupBox(page);
    auto* ls = new QHBoxLayout(schema);
    chkTéléaction = new QCheckBox(QStringLiteral("Signalling scheme"), schema);
    chkTéléaction->setObjectName("chkTéléaction");
    chkVerrouillage = new QRadioButton(QStringLiteral("Blocking overreach"), schema);
    chkVerrouillage->setObjectName("chkVerrouillage");
    chkaccélération = new QRadioButton(QStringLiteral("acceleration"), schema);
    chkaccélération->setObjectName("chkaccélération");
    ls->addWidget(chkTéléaction);
    ls->addWidget(chkVerrouillage);
    ls->addWidget(chkaccélération);
    ls->addStretch();
    // The scheme's switches set the scheme alone: no value follows from it.
    connect(chkTéléaction, &QCheckBox::toggled, this, [this](bool coche) {
        basculeFonction([&] {
            // The setting is written before the display because afficheSchema reads it to show or
            // hide the two options.
            R.SA511_Teleaction = coche;
            afficheSchema();
        });
    });
    connect(chkVerrouillage, &QRadioButton::clicked, this,
            [this] { basculeFonction([this] { clicSchema(chkVerrouillage); }); });
    connect(chkaccélération, &QRadioButton::clicked, this,
            [this] { basculeFonction([this] { clicSchema(chkaccélération); }); });
    // The options start hidden and appear when afficheSchema finds the signalling scheme switched
    // on.
    chkVerrouillage->hide();
    chkaccélération->hide();
    v->addWidget(schema);

    auto* resistance = new QHBoxLayout;
    auto* desire = new QGroupBox(QStringLiteral("desired"), page);
    auto* ld = grille(desire);
    // A typed resistance joins the chain after the proposal. Going through calculeMiseEnRoute
    // instead would, in proposal mode, put a proposed resistance in place of the typed one. The
    // zones do not depend on Rd and are left as they are.
    Txtrd_bt = creeBoite(desire, "Txtrd_bt", "##0.00", [this] {
        pd3a::regleRd(litValeur(Txtrd_bt));
        afficheResistance();
        calculeKoEtTemporisations();
    });
    nommeSaisie(Txtrd_bt, QStringLiteral("Pick-up resistance Rd"));
    txtrd_HT = creeLibelle(desire, "txtrd_HT");
    ligne(ld, 0, {Txtrd_bt, texte(ohmS, desire), txtrd_HT, texte(ohmP, desire)});
    resistance->addWidget(desire);

    auto* potentiometre = new QGroupBox(QStringLiteral("Parameters for pick up setting"), page);
    auto* lp = grille(potentiometre);
    txtRd = creeLibelle(potentiometre, "txtRd");
    ligne(lp, 0, {texte(QStringLiteral("Rd (integer from 1 to 11) ="), potentiometre), txtRd});
    resistance->addWidget(potentiometre);

    auto* regle = new QGroupBox(QStringLiteral("set"), page);
    auto* lr = grille(regle);
    txtrreg_BT = creeLibelle(regle, "txtrreg_BT");
    txtrreg_HT = creeLibelle(regle, "txtrreg_HT");
    ligne(lr, 0, {txtrreg_BT, texte(ohmS, regle), txtrreg_HT, texte(ohmP, regle)});
    lr->addWidget(texte(QStringLiteral("(resistance BT = r d * 5 / In secondary )"), regle), 1, 0, 1, 4);
    resistance->addWidget(regle);
    v->addLayout(resistance);

    auto* ligneEtSeuil = new QGroupBox(page);
    auto* ll = grille(ligneEtSeuil);
    // The box is rewritten last with the angle actually stored. Typing 63 gives position 4, and
    // the box then shows 40 + 5 × 4 = 60. No other step is run from here.
    Txtteta = creeBoite(ligneEtSeuil, "Txtteta", "00", [this] {
        pd3a::regleTeta(litValeur(Txtteta));
        ecritSiValeur({Txtteta}, txtpos_teta, R.PD3A_pos_teta, "#0");
        formateTexte(Txtteta, R.PD3A_teta);
    });
    nommeSaisie(Txtteta, QStringLiteral("Line image angle θ"));
    txtpos_teta = creeLibelle(ligneEtSeuil, "txtpos_teta");
    txtir_ht = creeLibelle(ligneEtSeuil, "txtir_ht");
    txtko_reg = creeLibelle(ligneEtSeuil, "txtko_reg");
    txtko1 = creeLibelle(ligneEtSeuil, "txtko1");
    txtko2 = creeLibelle(ligneEtSeuil, "txtko2");
    ligne(ll, 0,
          {texte(QStringLiteral("40 + 5 * position teta ="), ligneEtSeuil), texte(QStringLiteral("θ ="), ligneEtSeuil),
           Txtteta, texte(QStringLiteral("degrees"), ligneEtSeuil)});
    ligne(ll, 1, {texte(QStringLiteral("Position teta (integer from 1 to 9)"), ligneEtSeuil), nullptr, txtpos_teta});
    ligne(ll, 2,
          {texte(QStringLiteral("threshold Ir = 0.24 * In ="), ligneEtSeuil), nullptr, txtir_ht,
           texte(QStringLiteral("A  HT"), ligneEtSeuil)});
    // With Ko1 at 7 and Ko2 at 10, ko is 0.1 × 17 = 1.7. The dials span 1.0 (0 and 10) to 3.9 (9
    // and 30).
    ligne(ll, 3, {texte(QStringLiteral("ko set = 0.1 * (Ko1 + Ko2) ="), ligneEtSeuil), nullptr, txtko_reg});
    ligne(ll, 4, {texte(QStringLiteral("Ko1 (integer from 0 to 9) ="), ligneEtSeuil), nullptr, txtko1});
    ligne(ll, 5, {texte(QStringLiteral("Ko2 (10; 20; ou 30) ="), ligneEtSeuil), nullptr, txtko2});
    ll->setColumnStretch(4, 1);
    v->addWidget(ligneEtSeuil);
    v->addStretch();
}

void frmPD3A::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Timers"), page));

    auto* g1 = new QGroupBox(QStringLiteral("Short line first step timer"), page);
    auto* l1 = grille(g1);
    TxtT1 = creeBoite(g1, "TxtT1", "###0", [this] {
        verifieTemporisation(TxtT1, 0, 1);
        R.PD3A_t1 = litEntierBorne(TxtT1, 0, 999);
        // Keeps the time as read, before limiteT1 cuts it to its step, so that the last line can
        // compare the two. A typed 123 is kept here as 123 while the setting becomes 120; 87 is
        // under the 10 ms steps and stays 87.
        const double tape = R.PD3A_t1;
        // Whole milliseconds: a value under half of one would be none.
        refuseArrondiAZero(TxtT1, R.PD3A_t1, QStringLiteral("1 ms"), QStringLiteral("at least 0,5 ms"));
        // The fitting precedes afficheT1, so the box and the two code labels show the time the
        // device can hold.
        pd3a::limiteT1();
        afficheT1();
        ditPasTemporisation(TxtT1, tape, R.PD3A_t1, QStringLiteral("10 ms above 99 ms"));
    });
    nommeSaisie(TxtT1, QStringLiteral("First step timer T1 (ms)"));
    for (int i = 0; i < 2; ++i) txtTA[i] = creeLibelle(g1, nomIndexe(QStringLiteral("txtTA"), i));
    declareTemporisation(TxtT1, QStringLiteral("PD3A_t1"), {txtTA[0], txtTA[1]});
    ligne(l1, 0,
          {texte("T1 =", g1), TxtT1, texte("ms", g1), texte("(T1) =", g1), txtTA[0], texte(" C =", g1), txtTA[1]});
    l1->setColumnStretch(7, 1);
    v->addWidget(g1);

    // One row per timer with a single fixed step and a single code label. T1 is handled apart
    // because its step changes above 99 ms and it shows two codes.
    struct Tempo {
        const char* cadre;
        const char* nomBoite;
        const char* legende;
        const char* nomCode;
        const char* legendeCode;
        const char* nomSaisie;
        BoiteTexte** boite;
        QLabel** code;
        // Points into the shared settings, which outlive the window's handlers, so the handler may
        // keep it.
        int16_t* variable;
        int16_t maxi;
        int16_t pas;
    };
    // The limits are read limits, not settings: cut down to the step, 999 becomes 990 and 9990
    // becomes 9900, the tops of the ranges declared in the constructor.
    const Tempo tempos[] = {
        {"Quick second step timer", "txtT2", "T2 =", "txtTB", "(T2) =", "Quick second step timer T2 (ms)", &txtT2,
         &txtTB, &R.PD3A_t2, 999, 10},
        {"Slow second step timer", "txtT3", "T3=", "txtTC", "(T3) =", "Slow second step timer T3 (ms)", &txtT3,
         &txtTC, &R.PD3A_t3, 999, 10},
        {"Third and fourth step timer", "txtT4", "T4 =", "txtTD", "(T4) =", "Third and fourth step timer T4 (ms)",
         &txtT4, &txtTD, &R.PD3A_t4, 9990, 100},
    };
    for (const Tempo& t : tempos) {
        auto* g = new QGroupBox(QString::fromUtf8(t.cadre), page);
        auto* l = grille(g);
        // The row is copied into locals that the handler captures by value, as the table itself
        // disappears when this method returns.
        BoiteTexte** boite = t.boite;
        QLabel** code = t.code;
        int16_t* variable = t.variable;
        const int16_t maxi = t.maxi, pas = t.pas;
        *boite = creeBoite(g, QString::fromUtf8(t.nomBoite), "###0", [this, boite, code, variable, maxi, pas] {
            // The value read is kept beside the stored one so that ditPasTemporisation can tell
            // the user about a difference. In T2, 257 is stored as 250; in T4, 1234 is stored as
            // 1200.
            const int16_t lu = litEntierBorne(*boite, 0, maxi);
            // A timer goes down to its step: none between 0 and the first.
            verifieTemporisation(*boite, lu, pas);
            *variable = pd3a::quantifie(lu, maxi, pas);
            // Catches a time shorter than one step, which quantifying turns into none: 7 ms on a
            // 10 ms step would end as 0.
            refuseArrondiAZero(*boite, *variable, QStringLiteral("%1 ms").arg(pas));
            afficheTemporisation(*boite, *code, *variable, pas);
            ditPasTemporisation(*boite, lu, *variable, QStringLiteral("%1 ms").arg(pas));
        });
        nommeSaisie(*boite, QString::fromUtf8(t.nomSaisie));
        *code = creeLibelle(g, QString::fromUtf8(t.nomCode));
        ligne(l, 0,
              {texte(QString::fromUtf8(t.legende), g), *boite, texte("ms", g),
               texte(QString::fromUtf8(t.legendeCode), g), *code});
        l->setColumnStretch(5, 1);
        v->addWidget(g);
    }
    // Declared after the loop, when the three boxes and their code labels exist.
    declareTemporisation(txtT2, QStringLiteral("PD3A_t2"), {txtTB});
    declareTemporisation(txtT3, QStringLiteral("PD3A_t3"), {txtTC});
    declareTemporisation(txtT4, QStringLiteral("PD3A_t4"), {txtTD});
    v->addStretch();
}

// The title and icon are shared state in core, so they stay in force for later messages until
// other code sets them again.
void frmPD3A::apresChargement() {
    core.titreMessage = nomProduit + QStringLiteral(" : Attention");
    core.iconeMessage = 3;
}

// Hiding the options leaves their choice and the two scheme flags untouched, so switching the
// scheme back on brings back the previous choice.
void frmPD3A::afficheSchema() {
    chkVerrouillage->setVisible(R.SA511_Teleaction);
    chkaccélération->setVisible(R.SA511_Teleaction);
}

void frmPD3A::clicSchema(QRadioButton* option) {
    // The two schemes are each other's negation.
    if (option == chkaccélération) {
        // Both flags are written on each path, so one click is enough to leave exactly one of them
        // true, whatever they held before.
        R.PD3A_Acceleration = option->isChecked();
        R.PD3A_Verrouillage = !R.PD3A_Acceleration;
    } else {
        R.PD3A_Verrouillage = option->isChecked();
        R.PD3A_Acceleration = !R.PD3A_Verrouillage;
    }
}

void frmPD3A::clicPompage(bool coche) {
    // Stops the calls raised by setChecked itself. When a failed change puts the box back below,
    // toggled fires once more, finds box and setting equal, and ends here instead of looping.
    if (coche == R.PD3A_Pompage) return;
    // The switch moves the bands alone: Rd stays as the window shows it. A
    // step that fails stores nothing: the box goes back to the setting.
    if (!piegeErreur([&] { pd3a::changePompage(coche); })) {
        chkpompage->setChecked(R.PD3A_Pompage);
        return;
    }
    // The band label alone is refreshed, since no other displayed value moves with the switch. The
    // check is skipped while the setting is in failure, as its values would not be usable.
    ecrit(txtdeltar, R.PD3A_deltar, "#0.00");
    if (!reglageEnEchec()) verifieReglages();
}

// Has to run before any zone calculation: the ties and afficheZones choose their rules from these
// flags, not from the buttons.
void frmPD3A::litVariante() {
    R.PD3A_type1 = chktype1->isChecked();
    R.PD3A_type2 = chktype2->isChecked();
}

void frmPD3A::afficheReglages() {
    // A setting never made (no desired first zone) opens on the proposal,
    // in either mode, so that its boxes hold values they take.
    const SurProposition proposition(R.PD3A_X1_HT == 0);
    // The proposition object above is a named local so that it lasts through the whole
    // calculation; as an unnamed temporary it would end before this call.
    piegeErreur([&] {
        // In proposal mode the box keeps its state and calculeZones copies it into the setting.
        // Otherwise the setting is the source, and without this line calculeZones would overwrite
        // it with the default tick.
        if (!core.modeReglerTout) chkpompage->setChecked(R.PD3A_Pompage);
        if (core.modeReglerTout) {
            // A proposal switches the signalling scheme on and picks acceleration for a long line,
            // blocking overreach for any other.
            R.SA511_Teleaction = true;
            R.PD3A_Acceleration = reseau.ligneLongue;
            R.PD3A_Verrouillage = !reseau.ligneLongue;
        }
        chkTéléaction->setChecked(R.SA511_Teleaction);
        // If acceleration is chosen, its click clears the other option and the next call finds
        // nothing to do. If it is not, it is cleared first and the next call chooses blocking.
        // With both flags false, both options end up clear.
        etatOption(chkaccélération, R.PD3A_Acceleration);
        etatOption(chkVerrouillage, R.PD3A_Verrouillage);
        afficheSchema();
        calculeZones();
    });
}

// The order matters: the variant and the out-of-step choice are read first, the desired reaches
// are settled next, and ajusteZones then fits the set reaches to them. The display precedes the
// tests because the last one looks at the window's own state.
void frmPD3A::calculeZones() {
    piegeErreur([&] {
        litVariante();
        R.PD3A_Pompage = chkpompage->isChecked();
        // A proposal leaves no tie broken.
        if (core.modeReglerTout) pd3a::proposeZones();
        pd3a::tientDesires(core.modeReglerTout);
        pd3a::ajusteZones();
        afficheZones();
        // Nothing is computed from a broken tie, nor from a resistance a
        // failure left without a value.
        if (!lienRompu() && !sansValeur(Txtrd_bt)) calculeMiseEnRoute();
    });
}

// Differs from calculeZones in that it neither proposes zones nor calls tientDesires, so a typed
// reach survives even in proposal mode and a tie it breaks is shown to the user rather than
// adjusted away. The pick-up step that follows may still propose a resistance.
void frmPD3A::calculeZonesSaisies() {
    piegeErreur([&] {
        litVariante();
        pd3a::desiresSecondaires();
        pd3a::ajusteZones();
        afficheZones();
        if (!lienRompu() && !sansValeur(Txtrd_bt)) calculeMiseEnRoute();
    });
}

void frmPD3A::afficheZones() {
    // Desired reaches are stored in primary ohms and shown in secondary ohms by dividing by this
    // ratio: a stored 30 with a ratio of 1.5 shows as 20.00.
    const double ri = reseau.rapportImpedance;
    // The boxes show the desired reaches as proposed, stored or typed; the
    // set reaches show what the device's tables make of them, and "####"
    // while their tie is broken.
    formateTexte(txtX1_bt, divise(R.PD3A_X1_HT, ri));
    formateTexte(txtX2_bt, divise(R.PD3A_X2_HT, ri));
    formateTexte(txtX3_bt, divise(R.PD3A_X3_HT, ri));
    formateTexte(txtX4_bt, divise(R.PD3A_X4_HT, ri));
    // The boxes are written before the labels because primaireDe works from the box. In the other
    // order the primary value would be that of the previous reach.
    ecritSiValeur({txtX1_bt}, txtX1_HT, primaireDe(txtX1_bt), "#0.00");
    ecritSiValeur({txtX2_bt}, txtX2_HT, primaireDe(txtX2_bt), "#0.00");
    ecritSiValeur({txtX3_bt}, txtX3_HT, primaireDe(txtX3_bt), "#0.00");
    ecritSiValeur({txtX4_bt}, txtX4_HT, primaireDe(txtX4_bt), "#0.00");
    // The 6062 steps X2 and X3 from X1, the 6562 X3 from X2.
    const QLineEdit* base = R.PD3A_type1 ? txtX1_bt : txtX2_bt;
    ecritSiValeur({txtX1_bt}, txtX1reg_BT, R.PD3A_X1reg_BT, "#0.00");
    // A label depends on every box its value comes from. For the PD3A6062 the set X2 needs both X1
    // and X2; for the PD3A6562 base is the X2 box itself, so the pair comes down to X2 alone.
    ecritSiValeur({base, txtX2_bt}, txtX2reg_BT, R.PD3A_X2reg_BT, "#0.00");
    ecritSiValeur({base, txtX3_bt}, txtX3reg_BT, R.PD3A_X3reg_BT, "#0.00");
    ecritSiValeur({txtX4_bt}, txtX4reg_BT, R.PD3A_X4reg_BT, "#0.00");
    ecritSiValeur({txtX1_bt}, txtX1reg_HT, R.PD3A_X1Reg_HT, "#0.00");
    ecritSiValeur({base, txtX2_bt}, txtX2reg_HT, R.PD3A_X2Reg_HT, "#0.00");
    ecritSiValeur({base, txtX3_bt}, txtX3Reg_HT, R.PD3A_X3reg_HT, "#0.00");
    ecritSiValeur({txtX4_bt}, txtX4reg_HT, R.PD3A_X4Reg_HT, "#0.00");
    ecritSiValeur({txtX1_bt}, txtk1, R.PD3A_k1, "#0");
    ecritSiValeur({txtX1_bt}, txtm1, R.PD3A_m1, "#0");
    ecritSiValeur({base, txtX2_bt}, txtk2, R.PD3A_K2, "#0");
    // Only the PD3A 6562 has m2: the PD3A 6062 shows none.
    if (R.PD3A_type2)
        ecritSiValeur({txtX2_bt}, txtm2, R.PD3A_m2, "#0");
    else
        txtm2->clear();
    ecritSiValeur({base, txtX3_bt}, txtk3, R.PD3A_K3, "#0");
    ecritSiValeur({txtX4_bt}, txtk4, R.PD3A_k4, "#0");
    // Runs after the normal writing so that the broken-tie text replaces the values just put in
    // the labels. Moved earlier, it would be overwritten.
    const auto rompu = [](std::initializer_list<QLabel*> libelles) {
        for (QLabel* l : libelles) l->setText(texteNonFini);
    };
    if (!pd3a::zoneTenue(2)) {
        // The code goes with the reach, since a multiplier outside the rule names no position of
        // the device. m2 is marked for the PD3A6562 and stays blank for the PD3A6062.
        rompu({txtX2reg_BT, txtX2reg_HT, txtk2});
        if (R.PD3A_type2) rompu({txtm2});
    }
    if (!pd3a::zoneTenue(3)) rompu({txtX3reg_BT, txtX3Reg_HT, txtk3});
}

// Proposes a resistance in proposal mode, otherwise keeps the stored one, then fits it to the
// potentiometer and passes on to ko and the timers.
void frmPD3A::calculeMiseEnRoute() {
    piegeErreur([&] {
        pd3a::copieZonesPDS();
        if (core.modeReglerTout) {
            // The out-of-step choice is read again because the bands worked out next depend on it,
            // and this step can be entered directly from its tab.
            R.PD3A_Pompage = chkpompage->isChecked();
            pd3a::bandes();
            // Types 0 and 3 have a proposal of their own. A failed one for type 3 warns the user
            // but does not stop the chain. Types outside 0 to 3 get no proposal and go on with the
            // resistance already in R.
            switch (reseau.typeLiaison) {
            case 0: pd3a::proposeMaille(); break;
            case 3:
                if (!pd3a::proposeClient()) avertitDonneesIncompatibles();
                break;
            // A plant-to-substation link is not studied (the tab switch
            // warned the user): no resistance is proposed and the setting
            // stays as it was.
            case 1:
            // The return leaves the lambda, and with it the whole step: fitting, ko, timers and
            // check are skipped too. This applies in proposal mode alone; a stored setting for
            // such a link goes through the chain.
            case 2: return;
            default: break;
            }
        }
        // Comes after the proposal and before the display, so that the set values shown belong to
        // the resistance just chosen.
        pd3a::quantifieResistance();
        afficheResistance();
        calculeKoEtTemporisations();
    });
}

void frmPD3A::afficheResistance() {
    // Written first, since the primary value on the next line is taken from this box.
    formateTexte(Txtrd_bt, R.PD3A_Rd_bt);
    ecritSiValeur({Txtrd_bt}, txtrd_HT, primaireDe(Txtrd_bt), "0.00");
    ecritSiValeur({Txtrd_bt}, txtRd, R.PD3A_rd, "#0");
    ecritSiValeur({Txtrd_bt}, txtrreg_BT, R.PD3A_rreg_BT, "#0.00");
    ecritSiValeur({Txtrd_bt}, txtrreg_HT, R.PD3A_rreg_HT, "#0.00");
    // The ratio needs both the resistance and the first zone's reach, so a missing value in either
    // box leaves it without a number.
    ecritSiValeur({Txtrd_bt, txtX1_bt}, txtrsurx, pd3a::rapportRX(), "#0.##");
    // The out-of-step band the device sets, primary ohms (0 without the option).
    ecrit(txtdeltar, R.PD3A_deltar, "#0.00");
}

void frmPD3A::afficheT1() {
    formateTexte(TxtT1, R.PD3A_t1);
    txtTA[0]->setText(pd3a::roue(R.PD3A_TA));
    txtTA[1]->setText(pd3a::texteCode(R.PD3A_C));
}

void frmPD3A::afficheTemporisation(BoiteTexte* boite, QLabel* code, int16_t t, int pas) {
    formateTexte(boite, t);
    // The time is already a multiple of its step, so the integer division loses nothing: 250 ms
    // with a step of 10 gives 25, and 1200 ms with a step of 100 gives 12.
    code->setText(pd3a::roue(t / pas));
}

// Also entered directly after a typed Rd, so it reads nothing from the pick-up step except what is
// stored in R.
void frmPD3A::calculeKoEtTemporisations() {
    piegeErreur([&] {
        // With a primary current of 600 A the threshold shown is 0.24 × 600 = 144 A.
        ecrit(txtir_ht, 0.24 * reseau.courantPrimaire, "###0");
        // Only the proposal works ko out: while a failed one left it not
        // worked out, the window shows the ko OK confirms, by its rule.
        if (R.calcul.propositionEchouee()) R.PD3A_ko_reg = pd3a::koPropose();
        // The mode tells this call whether it is working on a proposal or a stored setting. It
        // precedes the labels below, which show the angle, its position and the two ko dials.
        pd3a::regleAngleEtKo(core.modeReglerTout);
        formateTexte(Txtteta, R.PD3A_teta);
        ecritSiValeur({Txtteta}, txtpos_teta, R.PD3A_pos_teta, "#0");
        txtko_reg->setText(pd3a::texteKo());
        txtko1->setText(pd3a::texteCode(R.koReglage1));
        txtko2->setText(pd3a::texteCode(R.koReglage2));
        // The timers are limited before they are shown, because afficheTemporisation divides by
        // the step and expects exact multiples.
        pd3a::limiteTemporisations();
        afficheT1();
        afficheTemporisation(txtT2, txtTB, R.PD3A_t2, 10);
        afficheTemporisation(txtT3, txtTC, R.PD3A_t3, 10);
        afficheTemporisation(txtT4, txtTD, R.PD3A_t4, 100);
        // The check closes the chain, once every value has been fitted, so it judges the setting
        // as displayed.
        verifieReglages();
    });
}

void frmPD3A::verifieReglages() {
    // The trap keeps a failing check inside this method, whichever step or tab called it.
    piegeErreur([] { pd3a::verifieReglages(); });
}

// Each index enters the chain at its own step, so a tab further left recalculates more: 0 redoes
// the zones and all that follows, 2 just ko and the timers. Index 3 runs the check alone. Index 4,
// which the letter L gives, does nothing.
void frmPD3A::etapeOnglet(int i) {
    switch (i) {
    case 0: calculeZones(); break;
    case 1: calculeMiseEnRoute(); break;
    case 2: calculeKoEtTemporisations(); break;
    case 3: verifieReglages(); break;
    default: break;
    }
}

// The half width is asked for at each reframing, so the square follows the current setting.
void frmPD3A::recadreTrace() { recadreCarre(pd3a::demiLargeurTrace()); }
