/*
 * Builds and runs a five-page settings window: the constructor lays out the pages, then wires
 * boxes and options so that what the user enters goes straight into the shared `reglages`. The
 * rest is a chain of steps. proposeReglages leads through afficheReglages to calculeResistances,
 * and from there each step takes up values, shows them as held and calls the next, down to
 * verifieReglages. etapeOnglet enters that chain at the step of a given page, so the later pages
 * are worked out again too. core.modeReglerTout decides whether the steps put proposals in place
 * of the stored values. Several steps read the controls back, so a value must be shown before the
 * step that reads it runs.
 */
#include "relayforms/frmEpac.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "plot/trace.h"
#include "relaycalc/calcul_epac.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace {
// A reference to the one global object, not a copy. The handlers below use it without capturing
// it, and the addresses of its fields that they keep stay good when a whole EtatReglages is
// assigned into it.
EtatReglages& R = reglages;

DescriptionFenetre descriptionEpac() {
    DescriptionFenetre d;
    d.modele = codeEpac;
    // This check calls the calculation directly and reads no box, unlike the window's own
    // verifieReglages. It can do so because the handlers store a value as soon as it is taken.
    d.verification = [] { epac::verifieReglages(); };
    d.nomPages = QStringLiteral("options");
    // The order of the titles fixes the page indexes. The same numbers 0 to 4 serve in `lettres`
    // below, in Options[] in the constructor and in the cases of etapeOnglet, so moving a page
    // means changing all four places.
    d.titres = {QStringLiteral("&Signalling scheme"), QStringLiteral("Resistance &zones"),
                QStringLiteral("&Weak infeed"), QStringLiteral("out of step"), QStringLiteral("&Timers")};
    // Y names a sixth page the window does not have: it only saves the page
    // in front.
    d.lettres = {{'A', 0}, {'R', 1}, {'Z', 2}, {'T', 3}, {'L', 4}, {'Y', 5}};
    d.lettresSousAlt = true;
    d.questionLigne1 = QStringLiteral("Attention, in mode \"return\"");
    d.questionLigne2 =
        QStringLiteral("the selection of a nail index on the left make re-reckon all the nail indexs on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&Cancel");
    d.sauteValidationSiSignalee = false;
    d.erreurInitialise = Fermeture::masqueHorsSuperposition;
    d.okMasque = true;
    d.texteOK = QStringLiteral("OK");
    return d;
}

using Groupe = std::map<int, QRadioButton*>;

// The texts go through fromUtf8 because some object names carry accents, such as
// "chkindépendante". The parent owns the box and deletes it.
QCheckBox* caseACocher(const char* nom, const char* texte, QWidget* parent) {
    auto* c = new QCheckBox(QString::fromUtf8(texte), parent);
    c->setObjectName(QString::fromUtf8(nom));
    return c;
}

// An option group in its captioned frame, its options one under the other
// or side by side; the options' indexes are their codes.
QGroupBox* groupe(Groupe& g, const char* nom, const char* titre, std::initializer_list<std::pair<int, const char*>> options,
                  QWidget* parent, bool enLigne = false) {
    // Radio buttons exclude one another among the children of one parent. A frame for each group
    // keeps a choice in one from clearing the choice in another on the same page.
    auto* cadre = new QGroupBox(QString::fromUtf8(titre), parent);
    // The cast gives both branches of the conditional one pointer type; without it the two layout
    // classes would not convert to each other.
    QBoxLayout* v = enLigne ? static_cast<QBoxLayout*>(new QHBoxLayout(cadre)) : new QVBoxLayout(cadre);
    for (const auto& [code, texte] : options) {
        auto* o = new QRadioButton(QString::fromUtf8(texte), cadre);
        o->setObjectName(nomIndexe(QString::fromUtf8(nom), code));
        v->addWidget(o);
        // The map is keyed by code, not by position, so codes may have gaps (1, 2, 5 for the
        // emission). Its ascending order is also the order in which codeChoisi looks.
        g[code] = o;
    }
    if (enLigne) v->addStretch();
    return cadre;
}

// The rows of a captioned group packed to the left.
void serre(QGroupBox* g) {
    // The stretch goes to the column just past the last one in use, which is empty and takes up
    // the spare width. The cast needs a group whose layout is a grid, and the call belongs after
    // the rows are in, when the columns are known.
    auto* grille = static_cast<QGridLayout*>(g->layout());
    grille->setColumnStretch(grille->columnCount(), 1);
}

// Selects the option of a code; a code with no option selects none.
void choisitCode(const Groupe& g, int code) {
    // Checking a button from code does not emit `clicked`, so showing a code never runs the
    // handlers that store one. The other buttons of the group clear themselves by exclusivity.
    const auto it = g.find(code);
    if (it != g.end()) {
        it->second->setChecked(true);
        return;
    }
    for (const auto& [c, o] : g) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the moment it takes to clear the button, then put back.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// The code of the first option selected in index order; autrement when none
// is.
int codeChoisi(const Groupe& g, int autrement) {
    // `autrement` lets the caller decide what an empty group means: some pass the stored code,
    // which leaves the setting as it was, others a fixed code.
    for (const auto& [code, o] : g)
        if (o->isChecked()) return code;
    return autrement;
}

int16_t valeurCase(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

// The number as typed, not rounded to the box's format: the whole-number
// rules round it halves to even. Text that is not a number raises 13.
double tape(QLineEdit* box) {
    double v = 0;
    if (nombreSaisi(box, v)) return v;
    return litNombre(box);
}

QString primaire(double v, const char* format) {
    return QStringLiteral("(") + formateNombre(verifie(v), QString::fromUtf8(format)) + QStringLiteral(" ohm HT)");
}
}  // namespace

// The pages come first because they create the controls: the tables below copy the box pointers
// and walk the option maps, so before the pages are built they would hold null pointers and empty
// groups.
frmEpac::frmEpac() : FenetreReglage(descriptionEpac()) {
    setObjectName("frmEpac");
    construitSchema(Options[0]);
    construitZones(Options[1]);
    construitSourceFaible(Options[2]);
    construitPompage(Options[3]);
    construitTempos(Options[4]);
    piedModele(QStringLiteral("EPAC"));

    // Each option and check box stores its choice as it is clicked: after a
    // failure no page's step reads them before OK.
    const std::pair<Groupe*, int16_t EtatReglages::*> codes[] = {
        {&chkportée, &EtatReglages::Epac_portee}, {&chksignal, &EtatReglages::Epac_signal},
        {&chkhf, &EtatReglages::Epac_hf},         {&chkmono, &EtatReglages::Epac_mono},
        {&weak, &EtatReglages::Epac_weak},        {&encl, &EtatReglages::Epac_encl}};
    // The field and the code are copied into each handler, since the loop variables are gone when
    // a click comes. Clicking "acceleration", for example, writes 4 to Epac_portee. The `verap`
    // group is not in this table; construitPompage connects it.
    for (const auto& [g, champ] : codes)
        for (const auto& [code, o] : *g)
            connect(o, &QRadioButton::clicked, this, [champ = champ, c = code] { R.*champ = int16_t(c); });
    // These three fields are bool while those of the next table are int16_t holding 0 or 1, hence
    // two tables: a pointer to member has one exact type.
    const std::pair<QCheckBox*, bool EtatReglages::*> seuils[] = {{Chk_ir, &EtatReglages::Epac_chkIr},
                                                                 {chk_Ii, &EtatReglages::Epac_chkIi},
                                                                 {chk_ip, &EtatReglages::Epac_chkIp}};
    for (const auto& [c, champ] : seuils)
        connect(c, &QCheckBox::clicked, this, [champ = champ](bool oui) { R.*champ = oui; });
    // The emission and reception boxes appear twice, once for each of the two fields they set, so
    // that one click keeps both fields equal. Dropping one row would let them differ until the
    // steps next read the boxes.
    const std::pair<QCheckBox*, int16_t EtatReglages::*> cases[] = {
        {Checkcontact, &EtatReglages::Epac_contact},
        {Check3D5, &EtatReglages::Epac_faibleSource},
        {Check3d4, &EtatReglages::Epac_faibleSourcePompage},
        {Check3D3, &EtatReglages::Epac_faibleSourceTension},
        {Check3D1, &EtatReglages::Epac_maintienCourant},
        {chkindépendante, &EtatReglages::Epac_independante},
        {chkemission, &EtatReglages::Epac_emission},
        {chkemission, &EtatReglages::Epac_verrEmission},
        {chkréception, &EtatReglages::Epac_reception},
        {chkréception, &EtatReglages::Epac_verrReception}};
    for (const auto& [c, champ] : cases)
        connect(c, &QCheckBox::clicked, this, [champ = champ](bool oui) { R.*champ = int16_t(oui ? 1 : 0); });

    // The names a refusal gives the boxes.
    const std::pair<BoiteTexte*, const char*> noms[] = {
        {txttv, "Lengthening of backward blocking"},
        {txtX[1], "Impedance zone 1"},
        {txtX[2], "Impedance zone 2"},
        {txtX[3], "Impedance zone 3"},
        {txtX[4], "Impedance zone 4"},
        {txtX[5], "Impedance zone 5"},
        // The two groups' boxes read alike: each is named with its group.
        {txt_rmoc_bt, "Resistance limit of phase to earth loops (resistance of low loops)"},
        {txt_rbic_bt, "Resistance limit of  phase to phase loops (resistance of low loops)"},
        {txt_rmor_bt, "Resistance limit of phase to earth loops (resistance of quick loops)"},
        {txt_rbir_bt, "Resistance limit of  phase to phase loops (resistance of quick loops)"},
        {txtvn, "Loss of voltage threshold"},
        {txtsIoIi, "Io and Ii detection threshold "},
        {txtff, "Melting fuse alarm threshold "},
        {txtsm, "current threshold to maintain"},
        {txtsed, "Enclosing on fault threshold"},
        {txtpva, "Timer to  lenghten the backward  blocking"},
        {txt_deltar, "Impedance of out of step band"},
        {txt_tempo, "Timer of blocking suppression on out of step"},
        {txt_Ir, "Factor kg of threshold Ig"},
        {txt_Ii, "Factor ki of the threshold Ii"},
        {txt_Ip, "Threshold Imax for blocking suppression"},
        {txtt[1], "First step timer"},
        {txtt[2], "Second step timer"},
        {txtt[3], "Third step timer"},
        {txtt[4], "Fourth step timer"},
        {txtt[5], "Fifth step timer"},
        {txtpho, "Open phase detection threshold"},
        {txtdecl, "Tripping timer"},
        {txtvrmr, "Timer for blocking after pick up release"}};
    for (const auto& [boite, nom] : noms) nommeSaisie(boite, QString::fromUtf8(nom));
    // Each zone reaches at least as far as the one before it, as the boxes
    // show them (the zones page's step takes them).
    for (size_t i = 2; i <= 4; ++i) {
        // Local copies of the pointers, so that the test declared below can hold them by value
        // after the loop has ended.
        BoiteTexte* avant = txtX[i - 1];
        BoiteTexte* zone = txtX[i];
        const QString nomAvant = QStringLiteral("zone %1").arg(i - 1);
        const QString nom = i == 4 ? QStringLiteral("zone 4 (the forward pick up)") : QStringLiteral("zone %1").arg(i);
        // Three links in all: zones 1-2, 2-3 and 3-4; zone 5 takes part in none. Equal impedances
        // pass. With 12.00 in zone 2 and 11.50 in zone 3, the link made for i = 3 fails. The note
        // passed here must already exist, which construitZones sees to for the same indexes 2 to
        // 4.
        declareLien({{zone, avant}, [avant, zone] { return litNombre(avant) <= litNombre(zone); },
                     QStringLiteral("impedance %1 ≤ impedance %2").arg(nomAvant, nom),
                     QStringLiteral("raise impedance %1 or lower impedance %2").arg(nom, nomAvant), {1},
                     noteZone[i]});
    }
    // The device's ranges, as the captions give them (a value off its step
    // is cut down or rounded to it by its rule).
    for (int i = 1; i <= 5; ++i) plageSaisie(txtX[size_t(i)], epac::plageZone.bas, epac::plageZone.haut);
    // The four loop resistances share one range taken from the calculation's own constants, so a
    // change there reaches the boxes, though not the captions, whose limits are written out as
    // text.
    for (BoiteTexte* b : {txt_rmoc_bt, txt_rbic_bt, txt_rmor_bt, txt_rbir_bt})
        plageSaisie(b, epac::plageResistance.bas, epac::plageResistance.haut);
    plageSaisie(txt_deltar, epac::plageBande.bas, epac::plageBande.haut);
    // Limits are in the unit of the box: 30000 ms is the 30 s of the caption. The same holds for
    // the step timers below, where 10000 ms is 10 s.
    plageSaisie(txt_tempo, 0, 30000);
    for (BoiteTexte* b : {txttv, txtpva}) plageSaisie(b, 0, 150);
    plageSaisie(txtvn, 0.2, 1);
    plageSaisie(txtsIoIi, 0.05, 1);
    plageSaisie(txtff, 1, 20);
    plageSaisie(txtsm, 0.1, 1);
    plageSaisie(txtsed, 1, 9.9);
    for (BoiteTexte* b : {txt_Ir, txt_Ii}) plageSaisie(b, 10, 100);
    plageSaisie(txt_Ip, 1, 20);
    for (int k = 1; k <= 5; ++k) plageSaisie(txtt[size_t(k)], 0, 10000);
    // The panel waiting for a definition stores nothing: its boxes take a
    // threshold of the rated current and timers as the device's others.
    plageSaisie(txtpho, 0, 1);
    for (BoiteTexte* b : {txtdecl, txtvrmr}) plageSaisie(b, 0, 10000);
}

void frmEpac::construitSchema(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Parameters for signalling scheme"), page));
    auto* grille = new QGridLayout;
    // The signal type spans two rows on the left, beside the emission and carrier groups stacked
    // on the right; the tripping type goes below.
    grille->addWidget(groupe(chkportée, "chkportée", "Type of signal",
                             {{1, "no signalling scheme"},
                              {2, "permisive underreach"},
                              {3, "Permisive overreach"},
                              {4, "acceleration"},
                              {5, "blocking underreach"},
                              {6, "blocking overreach"}},
                             page),
                      0, 0, 2, 1);
    // The codes are the zone numbers, hence the jump from 2 to 5. A stored code of 3 or 4 has no
    // button and shows the group with nothing chosen.
    grille->addWidget(groupe(chksignal, "chksignal", "Type of emission",
                             {{1, "on zone 1"}, {2, "on zone 2"}, {5, "on zone 5 (backward)"}}, page),
                      0, 1);
    grille->addWidget(groupe(chkhf, "chkhf", "Blocking suppression or tacking into account of the carrier",
                             {{1, "none"}, {2, "blocking suppression"}, {3, "presence of the carrier"}}, page),
                      1, 1);
    grille->addWidget(groupe(chkmono, "chkmono", "Type of tripping",
                             {{0, "three phase for every step"},
                              {1, "single phase for the first step"},
                              {2, "single phase for steps 1 and 2"}},
                             page),
                      2, 0);
    v->addLayout(grille);

    Checkcontact = caseACocher("Checkcontact", "additional switch for emission by forward pick up", page);
    v->addWidget(Checkcontact);
    auto* g = cadre(QString(), page);
    // The step reads the box; the rule only takes the value.
    txttv = creeBoite(g, "txttv", "##0", [this] {
        // The rule's result is kept in a local until refuseArrondiAZero has seen it, so R still
        // holds the earlier value at that point. The box is rewritten last, from the stored field,
        // so that screen and setting agree.
        const int16_t tv = epac::regleDizaines(litValeur(txttv));
        refuseArrondiAZero(txttv, tv, QStringLiteral("10 ms"));
        R.Epac_tv = tv;
        formateTexte(txttv, R.Epac_tv);
    });
    rangee(g, {"Lengthening of backward blocking", txttv, "ms (0 to 150 ms by step of 10 ms, 0 = none)"});
    serre(g);
    v->addWidget(g);

    txtInerr = new QLabel(QStringLiteral("Error: the implemented rated secondary current must be  1 A"), page);
    txtInerr->setObjectName("txtInerr");
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    // Hidden until proposeReglages finds a rated secondary current other than 1 A.
    txtInerr->hide();
    v->addWidget(txtInerr);
    Lblpiquage = new QLabel(QStringLiteral("Presence of a T point"), page);
    Lblpiquage->setObjectName("Lblpiquage");
    // Hidden here; afficheReglages shows or hides it for the selected line.
    Lblpiquage->hide();
    v->addWidget(Lblpiquage);
    v->addStretch();
}

void frmEpac::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* titres = new QHBoxLayout;
    titres->addWidget(titrePage(QStringLiteral("Meaurement parameters"), page));
    titres->addStretch();
    titres->addWidget(titrePage(QStringLiteral("EPAC"), page));
    v->addLayout(titres);

    auto* impedance = cadre(QStringLiteral("impedance"), page);
    for (int i = 1; i <= 5; ++i) {
        // A reference to the array element itself. The handler is created before creeBoite returns
        // the pointer, so it must look the box up through the member when it runs; a copy taken
        // here would be null. The index, a loop variable, is captured by value instead.
        BoiteTexte*& box = txtX[size_t(i)];
        box = creeBoite(impedance, nomIndexe(QStringLiteral("txtX"), i), "##0.00", [this, i, &box] {
            const double x = litValeur(box);
            // The box is formatted before it is read again for the store, so that the setting
            // holds the two decimals on screen and not further digits that were typed.
            formateTexte(box, x);
            // Stored at once, as the next step reads it, so that the check
            // at Tab reads what a tab change stores.
            R.SA511_x[size_t(i)] = litNombre(box);
            // Written after the formatting, since the primary value is worked out from the box.
            // The ratio refreshed next depends on zone 1 alone, but is harmless to redo for the
            // others.
            ecritPrimaire(box, txt_zone_ht[size_t(i)]);
            afficheRapport();
        });
        // The handler above reaches this label through its member at run time, which is why it can
        // be created after the box.
        txt_zone_ht[size_t(i)] = creeLibelle(impedance, QStringLiteral("txt_zone%1_ht").arg(i));
        // Room is kept for a long value plus a small margin, so that the columns do not shift as
        // the figures change.
        txt_zone_ht[size_t(i)]->setMinimumWidth(
            txt_zone_ht[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("(8888,88 ohm HT)")) + 8);
        rangee(impedance, {QStringLiteral("Impedance zone %1").arg(i), box, "Ω BT", txt_zone_ht[size_t(i)]});
    }
    rangee(impedance, {"", "(0.1 to 200 by step of 0.01)"});
    // The zones in their order, up to the forward pick-up (zone 4); checked
    // at OK and as the page is left.
    auto* grille = static_cast<QGridLayout*>(impedance->layout());
    for (int i = 2; i <= 4; ++i) {
        noteZone[size_t(i)] = creeNoteLien(impedance, QStringLiteral("noteZone%1").arg(i));
        // rowCount() is the next free row, so each note goes under the last one, across the four
        // columns of a zone's row.
        grille->addWidget(noteZone[size_t(i)], grille->rowCount(), 0, 1, 4);
    }
    serre(impedance);
    v->addWidget(impedance);

    // Describes one row by where its parts go: `box` and `label` are the addresses of the window's
    // members to fill, `resistance` the address of the setting that the box stores into.
    struct Ligne {
        const char* libelle;
        const char* boite;
        const char* primaire;
        BoiteTexte** box;
        QLabel** label;
        double* resistance;
    };
    auto resistances = [&](const QString& titre, std::initializer_list<Ligne> lignes) {
        auto* g = cadre(titre, page);
        for (const Ligne& l : lignes) {
            // The three addresses are copied out of the row because the list of rows disappears
            // once the group is built, while the handler lives on. What they point to, window
            // members and the global settings, outlasts it.
            BoiteTexte** box = l.box;
            QLabel** label = l.label;
            double* resistance = l.resistance;
            *box = creeBoite(g, QString::fromUtf8(l.boite), "##0", [this, box, label, resistance] {
                formateTexte(*box, litValeur(*box));
                // Stored at once, with the primary values, as the next
                // step reads it.
                *resistance = litNombre(*box);
                // Comes after the store, as it is given no value from the box. calculeSourceFaible
                // keeps the same order.
                resistancesBouclesPrimaires();
                ecritPrimaire(*box, *label);
                afficheRapport();
            });
            *label = creeLibelle(g, QString::fromUtf8(l.primaire));
            (*label)->setMinimumWidth((*label)->fontMetrics().horizontalAdvance(QStringLiteral("(8888,88 ohm HT)")) + 8);
            rangee(g, {QString::fromUtf8(l.libelle), *box, "Ω BT", *label});
        }
        rangee(g, {"", "(1   to 200 by step of  1)"});
        serre(g);
        return g;
    };
    QGroupBox* lentes = resistances(QStringLiteral("resistance of low loops"),
                                    {{"Resistance limit of phase to earth loops", "txt_rmoc_bt", "txt_rmoc_ht",
                                      &txt_rmoc_bt, &txt_rmoc_ht, &R.Epac_rmoc_bt},
                                     {"Resistance limit of  phase to phase loops", "txt_rbic_bt", "txt_rbic_ht",
                                      &txt_rbic_bt, &txt_rbic_ht, &R.Epac_rbic_bt}});
    // One label serves the whole page: the ratio is that of the phase-to-earth limit of this group
    // to zone 1. The phase-to-phase and quick-loop limits do not enter it.
    txtro = creeLibelle(lentes, "txtro");
    rangee(lentes, {"Ratio R/X", txtro});
    serre(lentes);
    v->addWidget(lentes);
    v->addWidget(resistances(QStringLiteral("resistance of quick loops"),
                             {{"Resistance limit of phase to earth loops", "txt_rmor_bt", "txt_rmor_ht", &txt_rmor_bt,
                               &txt_rmor_ht, &R.Epac_rmor_bt},
                              {"Resistance limit of  phase to phase loops", "txt_rbir_bt", "txt_rbir_ht",
                               &txt_rbir_bt, &txt_rbir_ht, &R.Epac_rbir_bt}}));
    v->addStretch();
}

void frmEpac::construitSourceFaible(QWidget* page) {
    auto* h = new QHBoxLayout(page);
    auto* gauche = new QVBoxLayout;
    auto* droite = new QVBoxLayout;
    h->addLayout(gauche);
    h->addLayout(droite);

    auto* faible = new QGroupBox(QStringLiteral("Weak infeed parameters"), page);
    auto* vf = new QVBoxLayout(faible);
    Check3D5 = caseACocher("Check3D5", "Weak infeed mode activation ", faible);
    Check3D3 = caseACocher("Check3D3", "Confirmation by loss of voltage", faible);
    Check3d4 = caseACocher("Check3d4", "Blocking by out of step", faible);
    for (QCheckBox* c : {Check3D5, Check3D3, Check3d4}) vf->addWidget(c);
    txtvn = creeBoite(faible, "txtvn", "0.0", [this] {
        R.Epac_vn = epac::regleTension(litValeur(txtvn));
        formateTexte(txtvn, R.Epac_vn);
    });
    auto* ligneVn = new QHBoxLayout;
    ligneVn->addWidget(new QLabel(QStringLiteral("Loss of voltage threshold"), faible));
    ligneVn->addWidget(txtvn);
    ligneVn->addWidget(new QLabel(QStringLiteral("Vn "), faible));
    ligneVn->addStretch();
    vf->addLayout(ligneVn);
    vf->addWidget(new QLabel(QStringLiteral("(0,2Vn to Vn by tep of 0,1 Vn)"), faible));
    // There is no option for code 2. If it were stored, the group would show nothing chosen and
    // litAntipompageEtOptions would leave the code as it is.
    vf->addWidget(groupe(weak, "weak", "Type of tripping on weak infeed side",
                         {{0, "No tripping"}, {1, "Phase to earth"}, {3, "Three phase"}}, faible, true));
    gauche->addWidget(faible);

    auto* attente = cadre(QStringLiteral("(pannel waiting for a definition)"), page);
    // These three hold no setting; each shows what it took, as the others,
    // and stays empty while nothing was typed.
    const auto sansReglage = [this, attente](BoiteTexte*& b, const char* nom, const char* format) {
        // `b` refers to the window's member, so the handler still finds the box after this helper
        // has returned.
        b = creeBoite(attente, QString::fromUtf8(nom), QString::fromUtf8(format), [&b] {
            if (!b->text().trimmed().isEmpty()) formateTexte(b, litValeur(b));
        });
        horsReglage(b);
    };
    sansReglage(txtpho, "txtpho", "0.00");
    sansReglage(txtdecl, "txtdecl", "###0");
    sansReglage(txtvrmr, "txtvrmr", "###0");
    rangee(attente, {"Open phase detection threshold", txtpho, "In "});
    rangee(attente, {"Tripping timer", txtdecl, "ms"});
    rangee(attente, {"Timer for blocking after pick up release", txtvrmr, "ms"});
    serre(attente);
    gauche->addWidget(attente);
    gauche->addStretch();

    auto* autres = cadre(QStringLiteral("Other parameters"), page);
    // Each box shows its value as its rule holds it, as the steps do.
    txtsIoIi = creeBoite(autres, "txtsIoIi", "0.00", [this] {
        R.Epac_sIoIi = epac::regleSeuilIoIi(litValeur(txtsIoIi));
        formateTexte(txtsIoIi, R.Epac_sIoIi);
    });
    txtff = creeBoite(autres, "txtff", "#0", [this] {
        // The rule gets the number as typed because the box shows no decimals: 2.5 s has to reach
        // it as 2.5 to be rounded half to even, to 2. litSourceFaible reads this box the same way.
        R.Epac_ff = epac::regleFusion(tape(txtff));
        formateTexte(txtff, R.Epac_ff);
    });
    txtsm = creeBoite(autres, "txtsm", "0.0", [this] {
        R.Epac_sm = epac::regleMaintien(litValeur(txtsm));
        formateTexte(txtsm, R.Epac_sm);
    });
    txtsed = creeBoite(autres, "txtsed", "0.0", [this] {
        R.Epac_sed = epac::regleEnclenchement(litValeur(txtsed));
        formateTexte(txtsed, R.Epac_sed);
    });
    txtpva = creeBoite(autres, "txtpva", "##0", [this] {
        const int16_t pva = epac::regleDizaines(litValeur(txtpva));
        refuseArrondiAZero(txtpva, pva, QStringLiteral("10 ms"));
        R.Epac_pva = pva;
        formateTexte(txtpva, R.Epac_pva);
    });
    rangee(autres, {"Io and Ii detection threshold ", txtsIoIi, "In"});
    rangee(autres, {"Melting fuse alarm threshold ", txtff, "s"});
    Check3D1 = caseACocher("Check3D1", "Maintain of tripping by presence of current", autres);
    rangee(autres, {Check3D1});
    rangee(autres, {"current threshold to maintain", txtsm, "In"});
    rangee(autres, {"Enclosing on fault threshold", txtsed, "In"});
    rangee(autres, {"Timer to  lenghten the backward  blocking", txtpva, "ms  (0 = none)"});
    serre(autres);
    droite->addWidget(autres);
    droite->addWidget(groupe(encl, "encl", "Delayed recloser blocking",
                             {{1, "No"}, {2, "at T2"}, {3, "at T3"}, {4, "at T4"}}, page, true));
    droite->addStretch();
}

void frmEpac::construitPompage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Out of step"), page));
    auto* h = new QHBoxLayout;
    // Codes 1 to 3 count the zones left unblocked, but the ends do not follow that count: 0 blocks
    // no zone and 4 blocks all of them. Code that compares these values must treat 0 apart.
    h->addWidget(groupe(verap, "verap", "Type of blocking",
                        {{0, "No zone is blocked"},
                         {1, "First zone not blocked"},
                         {2, "Zones 1 and 2 not blocked"},
                         {3, "Zones 1, 2, and 3 not blocked"},
                         {4, "Every zone is blocked"}},
                        page));
    // The blocking taken at once: the checks of the band follow it.
    for (const auto& [code, o] : verap)
        connect(o, &QRadioButton::clicked, this, [c = code] { R.SA511_programmeBlocage = int16_t(c); });

    auto* bande = cadre(QStringLiteral("Impedance of out of step band"), page);
    // The band is read before the guarded part starts, so an error in reading the text is not
    // caught along with the errors of the calculation.
    txt_deltar = creeBoite(bande, "txt_deltar", "##0.0", [this] {
        const double deltar = litValeur(txt_deltar);
        // A failure is the step's: its number stays pending, nothing is
        // stored and the window stays.
        piegeErreur([&] {
            // The flag passed on tells the calculation whether it may move the loop resistances
            // too. What it works out is left in the settings, which the lines below show.
            epac::recalculeBande(deltar, core.modeReglerTout);
            // In the proposal mode the band moves the loop resistances, and
            // R/X with them; outside it they stay as set.
            formateTexte(txt_deltar, R.SA511_deltar);
            ecritSiValeur({txt_deltar}, txt_deltar_ht, primaireDe(txt_deltar), "##0.00");
            ecritSiValeur({txt_deltar}, Txtdeltaf, R.Epac_deltaf, "#0.##");
            // The resistance boxes are rewritten before the ratio is worked out, because
            // afficheRapport reads the phase-to-earth box and not the setting.
            afficheResistances();
            afficheRapport();
        });
    });
    txt_deltar_ht = creeLibelle(bande, "txt_deltar_ht");
    Txtdeltaf = creeLibelle(bande, "Txtdeltaf");
    rangee(bande, {"ΔR =", txt_deltar, "Ω BT", txt_deltar_ht, "Ω HT"});
    rangee(bande, {"", "(0.1 to 25 by step of 0.1)"});
    rangee(bande, {"ΔF =", Txtdeltaf, "Hz"});
    serre(bande);
    h->addWidget(bande);
    v->addLayout(h);

    auto* seuils = cadre(QString(), page);
    txt_tempo = creeBoite(seuils, "txt_tempo", "####0", [this] {
        // An empty box is turned away first, so that it cannot pass for a delay of 0, which is a
        // value this timer accepts.
        refuseVide(txt_tempo);
        // This local hides the function of the same name inside the handler. It keeps the typed
        // value so that the last call can set it beside the value held.
        const double tape = litValeur(txt_tempo);
        const double t = epac::regleTempoDeblocage(tape);
        refuseArrondiAZero(txt_tempo, t, QStringLiteral("100 ms"));
        R.Epac_tempo = t;
        formateTexte(txt_tempo, R.Epac_tempo);
        ditPasTemporisation(txt_tempo, tape, t, QStringLiteral("100 ms"));
    });
    rangee(seuils, {"Timer of blocking suppression on out of step", txt_tempo, "ms (0 to 30 s  by step of 100 ms)"});
    struct Seuil {
        const char* caseNom;
        const char* caseTexte;
        const char* boite;
        const char* libelle;
        const char* unite;
        QCheckBox** c;
        BoiteTexte** b;
    };
    const Seuil liste[] = {
        {"Chk_ir", "Blocking suppression  on current Ir threshold", "txt_Ir", "Factor kg of threshold Ig", "%",
         &Chk_ir, &txt_Ir},
        {"chk_Ii", "Blocking suppression  on current Ii threshold", "txt_Ii", "Factor ki of the threshold Ii", "%",
         &chk_Ii, &txt_Ii},
        {"chk_ip", "Blocking suppression  on current Imax threshold", "txt_Ip",
         "Threshold Imax for blocking suppression", "In", &chk_ip, &txt_Ip}};
    for (const Seuil& s : liste) {
        *s.c = caseACocher(s.caseNom, s.caseTexte, seuils);
        // Copied from the row so that the handler keeps the member's address and not a reference
        // to a loop variable.
        BoiteTexte** b = s.b;
        *b = creeBoite(seuils, QString::fromUtf8(s.boite), "#0", [this] {
            // The rule takes the three thresholds together, so whichever box changes, all three
            // are read, stored and shown again. The handler must not run before this loop ends, as
            // the later boxes do not exist until then.
            epac::litDeblocage(litValeur(txt_Ir), litValeur(txt_Ii), litValeur(txt_Ip));
            formateTexte(txt_Ir, R.Epac_Ir);
            formateTexte(txt_Ii, R.Epac_Ii);
            formateTexte(txt_Ip, R.Epac_Ip);
        });
        rangee(seuils, {*s.c});
        rangee(seuils, {QString::fromUtf8(s.libelle), *b, QString::fromUtf8(s.unite)});
    }
    serre(seuils);
    v->addWidget(seuils);

    chkindépendante = caseACocher("chkindépendante", "First zone independent", page);
    chkemission = caseACocher("chkemission", "Blocking of signal emission", page);
    chkréception = caseACocher("chkréception", "Blocking of signal reception", page);
    for (QCheckBox* c : {chkindépendante, chkemission, chkréception}) v->addWidget(c);
    v->addStretch();
}

void frmEpac::construitTempos(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Timers"), page));
    // Entry 0 is a filler that lets the texts be indexed by the step number, 1 to 5, like txtt and
    // SA511_tempo.
    const char* libelles[] = {"", "First step timer", "Second step timer", "Third step timer", "Fourth step timer",
                              "Fifth step timer"};
    const char* unites[] = {"",
                            "ms  (0 àto10 s by step of  5 ms)",
                            "ms  (0 to 10 s by steps of 10 ms)",
                            "ms  (0 to 10 s by steps of 10 ms)",
                            "ms  (0 to 10 s by step of 10 ms)",
                            "ms  (0 àto10 s by steps of 10 ms)"};
    auto* g = cadre(QString(), page);
    for (int k = 1; k <= 5; ++k) {
        BoiteTexte*& box = txtt[size_t(k)];
        // Whole milliseconds held to the device's 0..10 s and its step, as
        // the timers step takes them.
        box = creeBoite(g, QStringLiteral("txtt%1").arg(k), "###0", [this, &box, k] {
            refuseVide(box);
            const double tapee = tape(box);
            // A negative entry is raised to 0 before it is brought to the step: -20 gives 0. The
            // step depends on k, as the first timer has a finer one than the others in the
            // captions.
            const int32_t t = epac::quantifieTempo(std::max(tapee, 0.0), epac::pasTempo(k));
            const QString pas = QStringLiteral("%1 ms").arg(epac::pasTempo(k));
            // Done before the store, while R still holds the earlier delay.
            refuseArrondiAZero(box, t, pas);
            R.SA511_tempo[size_t(k)] = t;
            formateTexte(box, R.SA511_tempo[size_t(k)]);
            ditPasTemporisation(box, tapee, t, pas);
        });
        // The key is made from the field's name and index. calculeSourceFaible builds the same key
        // to forget the timer, so the two must change together.
        declareTemporisation(box, cleTemporisation("SA511_tempo", size_t(k)));
        rangee(g, {QString::fromUtf8(libelles[k]), box, QString::fromUtf8(unites[k])});
    }
    serre(g);
    v->addWidget(g);
    v->addStretch();
}

void frmEpac::proposeReglages() {
    // A setting never made (no loss-of-voltage threshold: every showing
    // takes 0.2 Vn at least) opens on the proposal in either mode, so that
    // its boxes hold values they take and its OK sets a whole setting.
    const SurProposition proposition(R.Epac_vn == 0);
    piegeErreur([&] {
        // An exact comparison: any secondary current other than 1 A shows the message. It is a
        // notice only, and the steps below still run.
        txtInerr->setVisible(reseau.courantSecondaire != 1.0f);
        if (core.modeReglerTout) {
            // The out-of-step defaults and the scheme follow the line alone:
            // shown even where the band cannot be proposed.
            epac::proposeSeuils();
            montreSeuils();
            epac::proposeSchema();
            montreSchema();
            if (!epac::proposeBande()) avertitDonneesIncompatibles();
        }
        // Runs in both modes, and also when no band could be proposed. It fills the controls and
        // then starts the chain of steps.
        afficheReglages();
    });
}

// Goes one way, from the settings to the controls. Setting a box from code does not emit
// `clicked`, so nothing is stored back by the click handlers.
void frmEpac::montreSeuils() {
    choisitCode(verap, R.SA511_programmeBlocage);
    Chk_ir->setChecked(R.Epac_chkIr);
    chk_Ii->setChecked(R.Epac_chkIi);
    chk_ip->setChecked(R.Epac_chkIp);
    formateTexte(txt_Ir, R.Epac_Ir);
    formateTexte(txt_Ii, R.Epac_Ii);
    formateTexte(txt_Ip, R.Epac_Ip);
    formateTexte(txt_tempo, R.Epac_tempo);
}

// Covers the option groups of the signalling and weak infeed pages; the blocking type belongs to
// montreSeuils. It has to follow each proposal of the scheme, because later steps read the codes
// back from these buttons.
void frmEpac::montreSchema() {
    choisitCode(chksignal, R.Epac_signal);
    choisitCode(chkportée, R.Epac_portee);
    choisitCode(chkhf, R.Epac_hf);
    choisitCode(encl, R.Epac_encl);
    choisitCode(weak, R.Epac_weak);
    choisitCode(chkmono, R.Epac_mono);
}

void frmEpac::afficheReglages() {
    piegeErreur([&] {
        formateTexte(txt_deltar, R.SA511_deltar);
        ecritSiValeur({txt_deltar}, txt_deltar_ht, primaireDe(txt_deltar), "##0.00");
        ecritSiValeur({txt_deltar}, Txtdeltaf, R.Epac_deltaf, "#0.##");
        montreSeuils();
        chkemission->setChecked(R.Epac_verrEmission != 0);
        chkréception->setChecked(R.Epac_verrReception != 0);
        formateTexte(txttv, R.Epac_tv);
        // Set before montreSchema so that the group shows "single phase for steps 1 and 2". The
        // code is read back from the buttons much later, in verifieReglages.
        if (core.modeReglerTout) R.Epac_mono = 2;
        montreSchema();
        Checkcontact->setChecked(R.Epac_contact != 0);
        Check3D5->setChecked(R.Epac_faibleSource != 0);
        Check3d4->setChecked(R.Epac_faibleSourcePompage != 0);
        Check3D3->setChecked(R.Epac_faibleSourceTension != 0);
        Check3D1->setChecked(R.Epac_maintienCourant != 0);
        chkindépendante->setChecked(R.Epac_independante != 0);
        Lblpiquage->setVisible(selection.lignePiquee);
        // Both boxes were already set above from the other pair of fields; this second setting is
        // the one that stays. With Epac_verrEmission at 1 and Epac_emission at 0 the box ends
        // unchecked, and calculeResistances then brings Epac_verrEmission to 0.
        chkemission->setChecked(R.Epac_emission != 0);
        chkréception->setChecked(R.Epac_reception != 0);
        // Must stay last: this step reads the blocking-extension box and the two signal boxes
        // filled above.
        calculeResistances();
    });
}

void frmEpac::afficheRapport() {
    const double x1 = litNombre(txtX[1]);
    // With zone 1 at 0 there is no ratio to work out, so the stored one and its label stay as they
    // are.
    if (x1 == 0) return;
    // Worked out from the boxes, so it matches the figures on screen: a limit of 20 Ω with zone 1
    // at 8.00 Ω gives 2.5.
    R.SA511_ro = divise(litNombre(txt_rmoc_bt), x1);
    ecritSiValeur({txt_rmoc_bt, txtX[1]}, txtro, R.SA511_ro, "#0.0#");
}

void frmEpac::ecritPrimaire(BoiteTexte* box, QLabel* l) {
    // Declared before the test for a value, so the label is tied to its box even while the box is
    // empty.
    deriveDe({box}, l);
    // A box without a value leaves the label blank, where a figure would look like a real
    // impedance.
    if (sansValeur(box))
        l->clear();
    else
        l->setText(primaire(primaireDe(box), "##0.00"));
}

void frmEpac::afficheResistances() {
    // The values are copied when the table is built, so callers must finish changing the
    // resistances before they call this.
    const std::tuple<BoiteTexte*, QLabel*, double> lignes[] = {{txt_rmoc_bt, txt_rmoc_ht, R.Epac_rmoc_bt},
                                                               {txt_rbic_bt, txt_rbic_ht, R.Epac_rbic_bt},
                                                               {txt_rmor_bt, txt_rmor_ht, R.Epac_rmor_bt},
                                                               {txt_rbir_bt, txt_rbir_ht, R.Epac_rbir_bt}};
    for (const auto& [box, label, bt] : lignes) {
        // The box comes first, as the primary value beside it is worked out from what the box
        // shows and not from `bt`.
        formateTexte(box, bt);
        ecritPrimaire(box, label);
    }
}

void frmEpac::calculeResistances() {
    piegeErreur([&] {
        // The primary band is the secondary one times the impedance ratio: a ratio of 5 and a band
        // of 2.4 Ω give 12 Ω. litAntipompageEtOptions repeats this once it has read the band back
        // from its box.
        R.SA511_deltar_ht = verifie(reseau.rapportImpedance * R.SA511_deltar);
        R.Epac_verrEmission = valeurCase(chkemission);
        R.Epac_verrReception = valeurCase(chkréception);
        plusPetiteLimiteCharge();
        // Outside the proposal mode the stored resistances go through untouched. In it, running
        // this step again replaces resistances typed on the next page.
        if (core.modeReglerTout) epac::proposeResistances();
        // Held at 0 or more here too, as the box's own rule does.
        R.Epac_tv = epac::regleDizaines(litNombre(txttv));
        resistancesBouclesPrimaires();
        afficheResistances();
        // Called inside the guarded part, like the other links of the chain: an error raised above
        // skips it, so later steps do not go on from half-made values.
        calculeZones();
    });
}

void frmEpac::calculeZones() {
    piegeErreur([&] {
        // The proposal depends on the mode, but the adjustment after it runs in both, so zones the
        // user set also pass through ajusteZones before they are shown.
        if (core.modeReglerTout) epac::proposeZones();
        epac::ajusteZones();
        for (size_t i = 1; i <= 5; ++i) {
            formateTexte(txtX[i], R.SA511_x[i]);
            ecritPrimaire(txtX[i], txt_zone_ht[i]);
        }
        // Shows the ratio already held in the settings; unlike afficheRapport it does not work it
        // out again from the boxes.
        ecritSiValeur({txt_rmoc_bt, txtX[1]}, txtro, R.SA511_ro, "#0.0#");
        calculeSourceFaible();
    });
}

void frmEpac::calculeSourceFaible() {
    piegeErreur([&] {
        // The limits are read back from their boxes, so the settings take the whole ohms shown,
        // and the primary values are then redone from them. Entered from the zones page, this step
        // proposes no resistance or zone, so those typed there are kept.
        R.Epac_rmoc_bt = litNombre(txt_rmoc_bt);
        R.Epac_rbic_bt = litNombre(txt_rbic_bt);
        R.Epac_rmor_bt = litNombre(txt_rmor_bt);
        R.Epac_rbir_bt = litNombre(txt_rbir_bt);
        resistancesBouclesPrimaires();
        // The boxes have to be filled before the end of this step, because litSourceFaible reads
        // them back; on a first showing nothing else has put a value in them.
        afficheSourceFaible();
        for (size_t i = 1; i <= 5; ++i) R.SA511_x[i] = litNombre(txtX[i]);
        if (core.modeReglerTout)
            for (size_t k = 1; k <= 5; ++k) {
                // In the proposal mode the timers start again from 0, and what was recorded for
                // each is forgotten with it. Delays typed on the last page are therefore lost when
                // the chain is run from an earlier page such as this one.
                R.SA511_tempo[k] = 0;
                oublieTemporisation(cleTemporisation("SA511_tempo", k));
            }
        for (size_t k = 1; k <= 5; ++k) formateTexte(txtt[k], R.SA511_tempo[k]);
        litSourceFaible();
    });
}

// Called on both sides of the reading: before it, to give litSourceFaible something to read, and
// after it, to show what the rules made of the values.
void frmEpac::afficheSourceFaible() {
    formateTexte(txtvn, R.Epac_vn);
    formateTexte(txtsIoIi, R.Epac_sIoIi);
    formateTexte(txtff, R.Epac_ff);
    formateTexte(txtsm, R.Epac_sm);
    formateTexte(txtsed, R.Epac_sed);
    formateTexte(txtpva, R.Epac_pva);
}

void frmEpac::litSourceFaible() {
    piegeErreur([&] {
        // The values are gathered first and handed over in one call, so if a box cannot be read,
        // none of this page's values has been changed by this step.
        epac::SourceFaible s;
        s.vn = litNombre(txtvn);
        s.sIoIi = litNombre(txtsIoIi);
        s.ff = tape(txtff);
        s.sm = litNombre(txtsm);
        s.sed = litNombre(txtsed);
        s.pva = litNombre(txtpva);
        epac::litSourceFaible(s);
        // The boxes show the values as held, as the paper prints them.
        afficheSourceFaible();
        if (core.modeReglerTout) {
            // Proposed anew each time this step runs in the proposal mode, so an option the
            // proposal covers loses a choice clicked since the last run.
            epac::proposeSchema();
            // The next step reads the scheme from its options: they show
            // the proposal.
            montreSchema();
        }
        litAntipompageEtOptions();
    });
}

void frmEpac::litAntipompageEtOptions() {
    piegeErreur([&] {
        // Takes the band as the box shows it, to one decimal. The primary value is redone straight
        // after so that the pair stays consistent.
        R.SA511_deltar = litNombre(txt_deltar);
        R.SA511_deltar_ht = verifie(reseau.rapportImpedance * R.SA511_deltar);
        R.Epac_tempo = epac::regleTempoDeblocage(litNombre(txt_tempo));
        formateTexte(txt_tempo, R.Epac_tempo);
        R.Epac_chkIr = Chk_ir->isChecked();
        R.Epac_chkIi = chk_Ii->isChecked();
        R.Epac_chkIp = chk_ip->isChecked();
        epac::litDeblocage(litNombre(txt_Ir), litNombre(txt_Ii), litNombre(txt_Ip));
        formateTexte(txt_Ir, R.Epac_Ir);
        formateTexte(txt_Ii, R.Epac_Ii);
        formateTexte(txt_Ip, R.Epac_Ip);

        // With nothing chosen, the stored code is passed back and survives. This matters for a
        // code that has no button, which choisitCode shows as an empty group.
        R.Epac_portee = int16_t(codeChoisi(chkportée, R.Epac_portee));
        R.Epac_hf = int16_t(codeChoisi(chkhf, R.Epac_hf));
        // Here an empty group does not keep the stored code: it becomes 5, "on zone 5 (backward)".
        // A stored 3, for instance, shows no button and is replaced by 5. The blocking type below
        // falls back on 0 in the same way.
        R.Epac_signal = int16_t(codeChoisi(chksignal, 5));
        R.Epac_weak = int16_t(codeChoisi(weak, R.Epac_weak));
        R.Epac_encl = int16_t(codeChoisi(encl, R.Epac_encl));
        R.SA511_programmeBlocage = int16_t(codeChoisi(verap, 0));
        // A group with none chosen is read as one of its codes: the window
        // shows it, as the paper prints it.
        choisitCode(chksignal, R.Epac_signal);
        choisitCode(verap, R.SA511_programmeBlocage);

        R.Epac_contact = valeurCase(Checkcontact);
        R.Epac_faibleSource = valeurCase(Check3D5);
        R.Epac_faibleSourcePompage = valeurCase(Check3d4);
        R.Epac_faibleSourceTension = valeurCase(Check3D3);
        R.Epac_maintienCourant = valeurCase(Check3D1);
        R.Epac_independante = valeurCase(chkindépendante);
        // Only this pair of fields is read here. The matching Epac_verrEmission and
        // Epac_verrReception are taken from the same boxes by calculeResistances or by a click.
        R.Epac_emission = valeurCase(chkemission);
        R.Epac_reception = valeurCase(chkréception);
        verifieReglages();
    });
}

void frmEpac::verifieReglages() {
    piegeErreur([&] {
        for (int k = 1; k <= 5; ++k)
            R.SA511_tempo[size_t(k)] = epac::quantifieTempo(tape(txtt[size_t(k)]), epac::pasTempo(k));
        // An empty group is read as 0, three-phase tripping for every step, and the next line
        // shows that choice.
        R.Epac_mono = int16_t(codeChoisi(chkmono, 0));
        choisitCode(chkmono, R.Epac_mono);
        // The namespace is needed: without it the name would mean this very method, which would
        // call itself without end. The two zones it returns are kept in members so that they
        // outlast the step.
        const epac::ZonesAntipompage bande = epac::verifieReglages();
        zoneAntipompageAval = bande.aval;
        zoneAntipompageAmont = bande.amont;
    });
}

// Each index enters the chain one link further on, and everything after that link runs too. Index
// 1, for example, goes through calculeSourceFaible, litSourceFaible, litAntipompageEtOptions and
// verifieReglages, but not through the proposals of resistances and zones. Index 4 runs the last
// step alone. This is why, in the proposal mode, going through an earlier page can replace values
// set on later ones.
void frmEpac::etapeOnglet(int i) {
    switch (i) {
    case 0: calculeResistances(); break;
    case 1: calculeSourceFaible(); break;
    case 2: litSourceFaible(); break;
    case 3: litAntipompageEtOptions(); break;
    case 4: verifieReglages(); break;
    // An index with no page behind it, such as the 5 given to the letter Y, has no step to run.
    default: break;
    }
}

// The half width is asked for at each call and not kept, so the frame is set from the
// calculation's present answer.
void frmEpac::recadreTrace() { recadreCarre(epac::demiLargeurTrace()); }
