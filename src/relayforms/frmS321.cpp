/*
 * Builds the five pages of the S321 settings window and ties each box to one field of the shared
 * settings, so that a typed value runs the rest of the calculation. A valid entry is stored, then
 * the zone step or the threshold step runs. The zone step proposes in set-all mode, limits and
 * rewrites the zones, then goes on to the threshold step, which treats thresholds and timers the
 * same way and ends with the check. Rows are kept in arrays whose indices are fixed by the page
 * builders and used as plain numbers elsewhere, so the order of filling them is a contract.
 */
#include "relayforms/frmS321.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relaycalc/calcul_s321.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <type_traits>

namespace {
// Short name for the settings shared with the calculation functions. The rows keep raw pointers to
// its fields, so the window holds no copy of them and a change made by a calculation is seen at
// the next read of the row.
EtatReglages& R = reglages;

DescriptionFenetre descriptionS321() {
    DescriptionFenetre d;
    d.modele = codeS321;
    d.verification = [] { s321::verifieReglages(); };
    // The resistance coefficient is computed for link type 0 alone; for any other type the stored
    // one stays as it is.
    d.sansBoite = [] {
        if (reseau.typeLiaison == 0) R.S321_coefR = s321::coefResistance();
    };
    d.titres = {QStringLiteral("Zones"), QStringLiteral("out of step"), QStringLiteral("timers"),
                QStringLiteral("current threshold"), QStringLiteral("others")};
    // Each letter gives the index of a page in the titles above. The fifth page, index 4, has no
    // letter.
    d.lettres = {{'Z', 0}, {'D', 1}, {'T', 2}, {'P', 3}};
    d.lettresSousAlt = false;
    d.avertissementLiaison =
        QStringLiteral("Attention, the case of the plant - subtation links is not tudied for the S321-5.");
    d.questionLigne1 = QStringLiteral("Attention, in mode \"return\"");
    d.questionLigne2 = QStringLiteral(
        "the selection of a thumb index on the left make re-reckon all the thumb nails on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&Cancel");
    d.sauteValidationSiSignalee = true;
    d.erreurInitialise = Fermeture::masqueHorsSuperposition;
    d.okAvanceOnglet = true;
    d.okMasque = true;
    return d;
}

// S marks the secondary side, in which the engineer types, and P the primary side, shown in the
// label of the same row.
const QString ohmS = QStringLiteral("Ω S");
const QString ohmP = QStringLiteral("Ω P");
const QString ampereS = QStringLiteral("A   S");
const QString ampereP = QStringLiteral("A   P");

// The groups of a page line up: label, code, box, unit, label, unit.
void aligne(std::initializer_list<QGroupBox*> groupes) {
    for (QGroupBox* g : groupes) {
        // The cast is not checked at run time: each group passed here must have a grid layout. A
        // group with another layout, or with none, must not be added to the list.
        auto* grille = static_cast<QGridLayout*>(g->layout());
        grille->setColumnMinimumWidth(0, 330);
        grille->setColumnMinimumWidth(1, 60);
        grille->setColumnMinimumWidth(4, 90);
        // A full row takes columns 0 to 5; the empty column 6 takes the spare width, so the rows
        // stay packed to the left whatever the width of the window.
        grille->setColumnStretch(6, 1);
    }
}

QString code(const char* c) { return QStringLiteral("(") + QString::fromUtf8(c) + QStringLiteral(")"); }

// The value of a box (within its range: a number outside is refused before
// the rule), times the ratio, in primary ohms.
double primaireSaisi(QLineEdit* b) { return verifie(litValeur(b) * reseau.rapportImpedance); }

// An emptied box sets nothing: it would read as 0, a value the engineer
// did not type.
const QString tapeLaValeur = QStringLiteral("type the value to set.");

// A timer box's number (within its range: a number outside is refused
// before the rule). A zone timer that the device's step would set to 0, an
// instant step, is refused: only 0 typed sets it.
double tempoSaisie(QLineEdit* b, const s321::Tempo& t) {
    // Emptiness comes first because 0 is a valid entry here: an empty box read as 0 would set an
    // instant step.
    refuseVide(b, tapeLaValeur);
    litEntier(b);
    double ms = 0;
    nombreSaisi(b, ms);
    // Both the typed number and the value on the step are needed to tell a typed 0 from a small
    // number brought down to 0. With a step of 20 ms, say, the message asks for at least 10 ms.
    refuseArrondiAZero(b, s321::surPas(ms, t), QStringLiteral("%1 ms").arg(t.pas),
                       QStringLiteral("at least %1 ms").arg(t.pas / 2));
    return ms;
}

// The steps and range of the timers, in the order of m_tempos: Z2GD, Z3GD,
// Z4GD, Z2PD, Z3PD, Z4PD, OSBD, UBD.
const s321::Tempo& tempoDe(size_t i) {
    // Indices 0 to 5 share the zone step and range, 6 is OSBD, and whatever lies above falls to
    // UBD. A timer added to the array needs its own case here.
    return i < 6 ? s321::tempoZone : i == 6 ? s321::tempoOSBD : s321::tempoUBD;
}

}  // namespace

// The pages are built first because everything after them takes boxes out of the row arrays, which
// are empty until then. The index given to Options follows the order of the titles in the
// description.
frmS321::frmS321() : FenetreReglage(descriptionS321()) {
    setObjectName("frmS321");
    construitZones(Options[0]);
    construitPompage(Options[1]);
    construitTemporisations(Options[2]);
    construitSeuils(Options[3]);
    construitAutres(Options[4]);
    // The first item of the footer layout must be the label of the model name: it is taken by
    // position and cast without a check.
    Label17 = static_cast<QLabel*>(piedModele(QStringLiteral("S 321 - 5"))->itemAt(0)->widget());
    Label17->setObjectName("Label17");

    // The device's ranges, which the steps hold proposed and stored settings
    // within; a value typed beyond is refused.
    using namespace s321;
    // Resistances, reactances and loop impedances of the zones all share one range.
    for (const Ligne& l : m_zones) plageSaisie(l.boite, plageZone.bas, plageZone.haut);
    // The out-of-step rows hold the four resistances at 0 to 3 and the four reactances at 4 to 7,
    // each half with its own range; this split must follow the indices used in construitPompage.
    for (size_t i = 0; i < 4; ++i)
        plageSaisie(m_pompage[i].boite, plageResistancePompage.bas, plageResistancePompage.haut);
    for (size_t i = 4; i < 8; ++i)
        plageSaisie(m_pompage[i].boite, plageReactancePompage.bas, plageReactancePompage.haut);
    for (size_t i = 0; i < m_tempos.size(); ++i)
        plageSaisie(m_tempos[i].boite, tempoDe(i).plage.bas, tempoDe(i).plage.haut);
    // A zone timer's 0 is an instant step; the step sets no other value
    // below a whole cycle.
    for (size_t i = 0; i < 6; ++i)
        plageVariable(m_tempos[i].boite, [] {
            const Tempo& t = tempoZone;
            return PlageVariable{t.plage.bas, t.plage.haut,
                                 QStringLiteral("0 for an instant step, else at least %1: the device's step is %2 ms")
                                     .arg(t.pas / 2)
                                     .arg(t.pas)};
        });
    // The ranges stand in the order of the blocks of four in m_courants. For i = 5, i / 4 is 1,
    // the phase to phase range; for i = 13 it is 3, the range of the two directional currents. The
    // cap at 3 keeps the index inside this table.
    const Plage courants[] = {plage50G, plage50PP, plage50L, plage50Q};
    for (size_t i = 0; i < m_courants.size(); ++i)
        plageSaisie(m_courants[i].boite, courants[std::min<size_t>(i / 4, 3)].bas,
                    courants[std::min<size_t>(i / 4, 3)].haut);
    for (BoiteTexte* b : {txtko1, txtko2}) plageSaisie(b, plageKo.bas, plageKo.haut);
    for (BoiteTexte* b : {txtako1, txtako2}) plageSaisie(b, plageArgumentKo.bas, plageArgumentKo.haut);
    for (const Ligne& l : m_directions) plageSaisie(l.boite, plageCompensation.bas, plageCompensation.haut);
    plageSaisie(txta2, plageA2.bas, plageA2.haut);

    // The second zone reaches at least as far as the first, as the boxes
    // show them; checked when the zones are confirmed.
    const auto ordre = [](QLineEdit* premiere, QLineEdit* seconde) {
        // The boxes are read when the tie is checked, not when it is declared, so the rule judges
        // the text shown at that moment. Equal values pass: 2.5 and 2.5 hold, 2.6 and 2.5 do not.
        return [premiere, seconde] { return litNombre(premiere) <= litNombre(seconde); };
    };
    // Index 4 is the first zone reactance and 5 the second; in the tie below, 0 and 1 are the
    // first and second phase to phase impedances.
    declareLien({{m_zones[5].boite, m_zones[4].boite}, ordre(m_zones[4].boite, m_zones[5].boite),
                 QStringLiteral("XG1 ≤ XG2"), QStringLiteral("raise XG2 or lower XG1"), {0}, noteXG});
    declareLien({{m_zones[1].boite, m_zones[0].boite}, ordre(m_zones[0].boite, m_zones[1].boite),
                 QStringLiteral("Z1MG ≤ Z2MG"), QStringLiteral("raise Z2MG or lower Z1MG"), {0}, noteZMG});
}

// Makes one impedance row: a box in secondary ohms and a label in primary ohms. The functions lit
// and range both work in primary ohms, so a typed value is multiplied by the impedance ratio
// before it is stored: 10 typed with a ratio of 2 stores 20.
frmS321::Ligne frmS321::impedance(QGroupBox* g, const s321::Nom& nom, const char* boite, const char* libelle,
                                  std::function<double()> lit, std::function<void(double)> range, bool zone) {
    const char* texte = nom.texte;
    const char* c = nom.code;
    // The callback needs the box, which exists only once creeBoite has returned. The shared
    // pointer is captured empty and filled just after, so the callback must not run before that
    // assignment.
    auto ref = std::make_shared<BoiteTexte*>(nullptr);
    Ligne l;
    l.valeur = std::move(lit);
    // This copy must be made before the callback below moves range away; after the move the row
    // would be left without a usable rule.
    l.regle = range;
    l.boite = creeBoite(g, QString::fromUtf8(boite), s321::motif::secondaire,
                        [this, ref, range = std::move(range), zone] {
                            // The refusals come before the store, so a refused entry leaves the
                            // setting as it was.
                            refuseVide(*ref, tapeLaValeur);
                            range(primaireSaisi(*ref));
                            // A zone or out-of-step impedance restarts from the zone step, which
                            // itself goes on to the thresholds. A directional impedance starts at
                            // the thresholds, so the zones are not worked out again.
                            if (zone)
                                calculeZonesEtAntipompage();
                            else
                                calculeSeuilsEtTemporisations();
                        });
    *ref = l.boite;
    nommeSaisie(l.boite, s321::nomReglage(nom));
    l.libelle = creeLibelle(g, QString::fromUtf8(libelle));
    rangee(g, {QString::fromUtf8(texte), code(c), l.boite, ohmS, l.libelle, ohmP});
    return l;
}

// Makes one current row. Unlike an impedance, the current is stored in secondary amperes just as
// it is typed; the primary value exists only in the label, which ecritSeuils fills.
frmS321::Ligne frmS321::courant(QGroupBox* g, const char* texte, const char* c, const char* boite, float* variable) {
    auto ref = std::make_shared<BoiteTexte*>(nullptr);
    Ligne l;
    l.valeur = [variable] { return double(*variable); };
    l.regle = [variable](double w) { *variable = versSimple(w); };
    l.boite = creeBoite(g, QString::fromUtf8(boite), s321::motif::courant, [this, ref, variable] {
        refuseVide(*ref, tapeLaValeur);
        *variable = float(litValeur(*ref));
        calculeSeuilsEtTemporisations();
    });
    *ref = l.boite;
    nommeSaisie(l.boite, s321::nomReglage({texte, c}));
    // The label takes its name from the box: "txtir1_bt" gives "txtir1_ht". A box name without
    // "_bt" would give box and label the same name.
    QString nomLibelle = QString::fromUtf8(boite);
    nomLibelle.replace(QStringLiteral("_bt"), QStringLiteral("_ht"));
    l.libelle = creeLibelle(g, nomLibelle);
    rangee(g, {QString::fromUtf8(texte), code(c), l.boite, ampereS, l.libelle, ampereP});
    return l;
}

// Makes one timer row: a box in milliseconds and a label in cycles. The callback keeps a reference
// to tempo, not a copy, so the object passed must live as long as the box, as the namespace
// constants do.
frmS321::Ligne frmS321::temporisation(QGroupBox* g, const s321::Nom& nom, const char* boite, const char* libelle,
                                      int16_t* variable, const s321::Tempo& tempo) {
    const char* texte = nom.texte;
    const char* c = nom.code;
    auto ref = std::make_shared<BoiteTexte*>(nullptr);
    Ligne l;
    l.valeur = [variable] { return double(*variable); };
    // The cast drops a fraction and holds 32767 at most, so the caller passes a value already put
    // on the step by surPas.
    l.regle = [variable](double w) { *variable = int16_t(w); };
    // A timer is a 16-bit whole number of milliseconds, on the device's step;
    // a typed value the step moves is said.
    l.boite = creeBoite(g, QString::fromUtf8(boite), s321::motif::tempo, [this, ref, variable, &tempo] {
        const double ms = tempoSaisie(*ref, tempo);
        *variable = s321::surPas(ms, tempo);
        calculeSeuilsEtTemporisations();
        // The typed number is kept in ms because the step just run has rewritten the box with the
        // stored value; the difference could no longer be read from there.
        ditPasTemporisation(*ref, ms, s321::surPas(ms, tempo), QStringLiteral("%1 ms").arg(tempo.pas));
    });
    *ref = l.boite;
    nommeSaisie(l.boite, s321::nomReglage(nom));
    l.libelle = creeLibelle(g, QString::fromUtf8(libelle));
    rangee(g, {QString::fromUtf8(texte), code(c), l.boite, "ms", l.libelle, "cycles"});
    return l;
}

// Fills m_zones with the phase to phase impedances at 0 to 3, the reactances at 4 to 7 and the
// resistances at 8 to 11, which is not the order on the page. The ties of the constructor and the
// ratio in ecritZones rely on these indices.
void frmS321::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Zones"), page));
    // Both helpers return a function that holds the pointer by value, so it stays valid after this
    // method ends.
    auto d = [](double* x) { return [x] { return *x; }; };
    auto stocke = [](double* x) { return [x](double w) { *x = w; }; };

    auto* gr = cadre(QStringLiteral("Phae to earth loop resistance"), page);
    m_zones[8] = impedance(gr, s321::nom::r1, "txtr1_bt", "txtR1_HT",
                           d(&R.REL100_r1_ht), stocke(&R.REL100_r1_ht), true);
    m_zones[9] = impedance(gr, s321::nom::r2, "txtr2_bt", "txtR2_HT",
                           d(&R.REL100_r2_ht), stocke(&R.REL100_r2_ht), true);
    m_zones[10] = impedance(gr, s321::nom::r3, "txtr3_bt", "txtR3_HT",
                            d(&R.REL100_r3_ht), stocke(&R.REL100_r3_ht), true);
    m_zones[11] = impedance(gr, s321::nom::r4, "txtr4_bt", "txtR4_HT",
                            d(&R.REL100_r4_ht), stocke(&R.REL100_r4_ht), true);
    txtrap = creeLibelle(gr, "txtrap");
    {
        auto* grille = static_cast<QGridLayout*>(gr->layout());
        // The row count gives the first free row below the four resistances, so this block must
        // come after them. The sentence spans columns 0 to 3 and the ratio stands in column 4,
        // under the primary values.
        const int ligne = grille->rowCount();
        grille->addWidget(new QLabel(QStringLiteral("Ratio between phase to earth first zone resistance and phase to "
                                                    "earth first zone reactance"),
                                     gr),
                          ligne, 0, 1, 4);
        grille->addWidget(txtrap, ligne, 4);
    }
    v->addWidget(gr);

    auto* gx = cadre(QStringLiteral("Phase reactance of phase to earth loops"), page);
    m_zones[4] = impedance(gx, s321::nom::x1, "txtx1_bt", "txtX1_HT", d(&R.PDS_X1_HT),
                           stocke(&R.PDS_X1_HT), true);
    m_zones[5] = impedance(gx, s321::nom::x2, "txtx2_bt", "txtX2_HT",
                           d(&R.PDS_X2_HT), stocke(&R.PDS_X2_HT), true);
    m_zones[6] = impedance(gx, s321::nom::x3, "txtx3_bt", "txtX3_HT",
                           d(&R.PDS_X3_HT), stocke(&R.PDS_X3_HT), true);
    m_zones[7] = impedance(gx, s321::nom::x4, "txtx4_bt", "txtX4_HT",
                           d(&R.PDS_X4_HT), stocke(&R.PDS_X4_HT), true);
    v->addWidget(gx);

    auto* gz = cadre(QStringLiteral("Impedance of phase to phase loops"), page);
    // This field is a single-precision number, unlike the other eleven, hence its own functions.
    // It holds primary ohms despite its suffix, and a 0 in it tells afficheReglages that the
    // setting was never made.
    m_zones[0] = impedance(
        gz, s321::nom::z1, "txtz1_bt", "txtZ1_HT",
        [] { return double(R.S321_z1_bt); }, [](double w) { R.S321_z1_bt = versSimple(w); }, true);
    m_zones[1] = impedance(gz, s321::nom::z2, "txtz2_bt", "txtZ2_HT",
                           d(&R.RAZOA_z2_ht), stocke(&R.RAZOA_z2_ht), true);
    m_zones[2] = impedance(gz, s321::nom::z3, "txtz3_bt", "txtZ3_HT",
                           d(&R.S321_z3_bt), stocke(&R.S321_z3_bt), true);
    m_zones[3] = impedance(gz, s321::nom::z4, "txtz4_bt", "txtZ4_HT",
                           d(&R.S321_z4_bt), stocke(&R.S321_z4_bt), true);
    v->addWidget(gz);
    // The notes are created here because the constructor hands them to the ties once the pages are
    // built.
    noteXG = creeNoteLien(page, "noteXG");
    noteZMG = creeNoteLien(page, "noteZMG");
    v->addWidget(noteXG);
    v->addWidget(noteZMG);
    v->addStretch();
    aligne({gr, gx, gz});
}

// The rows are placed in falling index order within each group, so the page order and the array
// order differ. The first two frames are kept here for hiding; the third belongs to the timer
// page, so montrePompage must not run until that page is built.
void frmS321::construitPompage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Out of step"), page));
    auto f = [](float* x) { return [x] { return double(*x); }; };
    auto stocke = [](float* x) { return [x](double w) { *x = versSimple(w); }; };

    auto* gr = cadre(QStringLiteral("Resistance limiting the out-of-step characteristic"), page);
    m_pompage[3] = impedance(gr, s321::nom::r1l5, "txtr1l5_bt", "txtr1l5_ht",
                             f(&R.S321_r1l5_bt), stocke(&R.S321_r1l5_bt), true);
    m_pompage[2] = impedance(gr, s321::nom::r1r5, "txtr1r5_bt", "txtr1r5_ht",
                             f(&R.S321_r1r5_bt), stocke(&R.S321_r1r5_bt), true);
    m_pompage[1] = impedance(gr, s321::nom::r1l6, "txtr1l6_bt", "txtr1l6_ht",
                             f(&R.S321_r1l6_bt), stocke(&R.S321_r1l6_bt), true);
    m_pompage[0] = impedance(gr, s321::nom::r1r6, "txtr1r6_bt", "txtr1r6_ht",
                             f(&R.S321_r1r6_bt), stocke(&R.S321_r1r6_bt), true);
    v->addWidget(gr);

    auto* gx = cadre(QStringLiteral("reactance limiting the out-of-step characteristic"), page);
    m_pompage[7] = impedance(gx, s321::nom::x1b5, "txtx1b5_bt", "txtx1b5_ht",
                             f(&R.S321_x1b5_bt), stocke(&R.S321_x1b5_bt), true);
    m_pompage[6] = impedance(gx, s321::nom::x1t5, "txtx1t5_bt", "txtx1t5_ht",
                             f(&R.S321_x1t5_bt), stocke(&R.S321_x1t5_bt), true);
    m_pompage[5] = impedance(gx, s321::nom::x1b6, "txtx1b6_bt", "txtx1b6_ht",
                             f(&R.S321_x1b6_bt), stocke(&R.S321_x1b6_bt), true);
    m_pompage[4] = impedance(gx, s321::nom::x1t6, "txtx1t6_bt", "txtx1t6_ht",
                             f(&R.S321_x1t6_bt), stocke(&R.S321_x1t6_bt), true);
    v->addWidget(gx);
    aligne({gr, gx});
    m_cadresPompage[0] = gr;
    m_cadresPompage[1] = gx;

    chkPompage = creeCase(page, "chkPompage", QStringLiteral("Out of step enabled"));
    v->addWidget(chkPompage);
    v->addStretch();
    // This signal comes from a click and also from setChecked in the code, so code that only
    // brings the box in line with the setting must block it.
    connect(chkPompage, &QCheckBox::toggled, this, [this](bool coche) {
        basculeFonction([this, coche] { clicPompage(coche); });
        montrePompage();
    });
}

void frmS321::clicPompage(bool coche) {
    // Nothing is recomputed when the box already agrees with the stored option.
    if (coche == R.PD3A_Pompage) return;
    // The switch sets the out-of-step function alone, in either mode: the
    // zones, thresholds and timers stay as they stand. A step that fails
    // stores nothing: the box goes back to the setting.
    if (!piegeErreur([&] { s321::changePompage(coche); })) {
        // Without the blocker, putting the box back would emit the signal again and start a second
        // switch from inside the first.
        const QSignalBlocker bloque(chkPompage);
        chkPompage->setChecked(R.PD3A_Pompage);
        return;
    }
    // The out-of-step impedances are rewritten from the settings after the switch, and the check
    // is then run unless a failure is already standing.
    for (Ligne& l : m_pompage) ecritImpedance(l);
    if (!reglageEnEchec()) verifieReglages();
}

// Hides or shows three groups on two pages: the two impedance frames and the out-of-step timers.
// It follows the stored option, not the state of the box, so a switch that failed changes nothing
// on the pages. The check box lies outside the groups and stays in reach.
void frmS321::montrePompage() {
    for (QGroupBox* g : m_cadresPompage) g->setVisible(R.PD3A_Pompage);
}

// The indices given here must agree with tempoDe, which chooses the step and range by position: 0
// to 2 phase to earth, 3 to 5 phase to phase, 6 and 7 out of step.
void frmS321::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Timers"), page));
    auto* go = cadre(QStringLiteral("Out of step timer"), page);
    m_tempos[6] = temporisation(go, s321::nom::osbd, "txtdelta", "txtdelt", &R.S321_delta, s321::tempoOSBD);
    m_tempos[7] = temporisation(go, s321::nom::ubd, "txtdviv", "txtdvi", &R.S321_dviv, s321::tempoUBD);
    v->addWidget(go);
    m_cadresPompage[2] = go;
    auto* gb = cadre(QStringLiteral("Phase to phase loop timers"), page);
    m_tempos[3] = temporisation(gb, s321::nom::t2b, "txtt2b", "txt2b", &R.S321_t2b, s321::tempoZone);
    m_tempos[4] = temporisation(gb, s321::nom::t3b, "txtt3b", "txt3b", &R.S321_t3b, s321::tempoZone);
    m_tempos[5] = temporisation(gb, s321::nom::t4b, "txtt4b", "txt4b", &R.S321_t4b, s321::tempoZone);
    v->addWidget(gb);
    auto* gm = cadre(QStringLiteral("Phase to earth loop timers"), page);
    m_tempos[0] = temporisation(gm, s321::nom::t2m, "txtt2m", "txt2m", &R.S321_t2m, s321::tempoZone);
    m_tempos[1] = temporisation(gm, s321::nom::t3m, "txtt3m", "txt3m", &R.S321_t3m, s321::tempoZone);
    m_tempos[2] = temporisation(gm, s321::nom::t4m, "txtt4m", "txt4m", &R.S321_t4m, s321::tempoZone);
    v->addWidget(gm);
    // The keys stand in index order, not in page order: key i must name the field that row i
    // stores. The two out-of-step timers are not declared.
    const char* cles[] = {"S321_t2m", "S321_t3m", "S321_t4m", "S321_t2b", "S321_t3b", "S321_t4b"};
    for (size_t i = 0; i < 6; ++i)
        declareTemporisation(m_tempos[i].boite, QString::fromLatin1(cles[i]), {m_tempos[i].libelle});
    v->addStretch();
    aligne({go, gb, gm});
}

// Fills m_courants in blocks of four: residual at 0 to 3, phase to phase at 4 to 7, phase to earth
// at 8 to 11, then the two directional currents at 12 and 13. The constructor finds the range of
// each box from these blocks.
void frmS321::construitSeuils(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Current thresholds"), page));
    auto* gd = cadre(QStringLiteral("Directional module currents"), page);
    m_courants[12] = courant(gd, "forward directional module", "50QF", "txtiav_bt", &R.S321_iav_bt);
    m_courants[13] = courant(gd, "Backward directional module", "50QR", "txtiam_bt", &R.S321_iam_bt);
    v->addWidget(gd);
    auto* gg = cadre(QStringLiteral("Residual currents"), page);
    m_courants[0] = courant(gg, "Ig zone 1", "50G1", "txtir1_bt", &R.S321_ir1_bt);
    m_courants[1] = courant(gg, "Ig zone 2", "50G2", "txtir2_bt", &R.S321_ir2_bt);
    m_courants[2] = courant(gg, "Ig backward zone", "50G3", "txtir3_bt", &R.S321_ir3_bt);
    m_courants[3] = courant(gg, "Ig forward zone", "50G4", "txtir4_bt", &R.S321_ir4_bt);
    v->addWidget(gg);
    auto* gl = cadre(QStringLiteral("Phase to earth loop currents"), page);
    m_courants[8] = courant(gl, "Ir, or Iy, or Ib zone 1", "50L1", "txtia1_bt", &R.S321_ia1_bt);
    m_courants[9] = courant(gl, "Ir, or Iy, or Ib zone 2", "50L2", "txtia2_bt", &R.S321_ia2_bt);
    m_courants[10] = courant(gl, "Ir, or Iy, or Ib  backward zone", "50L3", "txtia3_bt", &R.S321_ia3_bt);
    m_courants[11] = courant(gl, "Ir, or Iy, or Ib forward zone", "50L4", "txtia4_bt", &R.S321_ia4_bt);
    v->addWidget(gl);
    auto* gp = cadre(QStringLiteral("Phase to  phase loop currents"), page);
    m_courants[4] = courant(gp, "Iry, or Iyb, or Ibr zone 1", "50PP1", "txtiab1_bt", &R.S321_iab1_bt);
    m_courants[5] = courant(gp, "Iry, or Iyb, or Ibr zone 2", "50PP2", "txtiab2_bt", &R.S321_iab2_bt);
    m_courants[6] = courant(gp, "Iry, or Iyb, or Ibr backward zone", "50PP3", "txtiab3_bt", &R.S321_iab3_bt);
    m_courants[7] = courant(gp, "Iry, or Iyb, or Ibr forward zone", "50PP4", "txtiab4_bt", &R.S321_iab4_bt);
    v->addWidget(gp);
    v->addStretch();
    aligne({gd, gg, gl, gp});
}

// The earth factors and A2 have no row object, so no loop reaches them: ecritSeuils names each
// one, and a box added here in the same way must be added there too.
void frmS321::construitAutres(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Other parameters"), page));
    auto* gk = cadre(QStringLiteral("earth factor"), page);
    auto module = [this, gk](const char* nom, const char* texte, double* variable) {
        auto ref = std::make_shared<BoiteTexte*>(nullptr);
        BoiteTexte* b = creeBoite(gk, QString::fromUtf8(nom), s321::motif::ko, [this, ref, variable] {
            refuseVide(*ref, tapeLaValeur);
            *variable = litValeur(*ref);
            calculeSeuilsEtTemporisations();
        });
        *ref = b;
        nommeSaisie(b, QString::fromUtf8(texte));
        rangee(gk, {QString::fromUtf8(texte), "", b});
        return b;
    };
    auto argument = [this, gk](const char* nom, const char* texte, float* variable) {
        auto ref = std::make_shared<BoiteTexte*>(nullptr);
        BoiteTexte* b = creeBoite(gk, QString::fromUtf8(nom), s321::motif::argumentKo, [this, ref, variable] {
            refuseVide(*ref, tapeLaValeur);
            *variable = float(litValeur(*ref));
            calculeSeuilsEtTemporisations();
        });
        *ref = b;
        nommeSaisie(b, QString::fromUtf8(texte));
        rangee(gk, {QString::fromUtf8(texte), "", b, "°"});
        return b;
    };
    txtko1 = module("txtko1", s321::nom::ko1.texte, &R.koReglage1);
    txtko2 = module("txtko2", s321::nom::ko2.texte, &R.koReglage2);
    txtako1 = argument("txtako1", s321::nom::ako1.texte, &R.S321_ako1);
    txtako2 = argument("txtako2", s321::nom::ako2.texte, &R.S321_ako2);
    v->addWidget(gk);

    auto* gd = cadre(QStringLiteral("Directional modules"), page);
    auto f = [](float* x) { return [x] { return double(*x); }; };
    auto stocke = [](float* x) { return [x](double w) { *x = versSimple(w); }; };
    // The last argument is false: these two impedances restart the calculation at the thresholds
    // and leave the zones alone.
    m_directions[0] = impedance(gd, s321::nom::zav, "txtzav_bt", "txtzav_ht", f(&R.S321_zav_bt),
                                stocke(&R.S321_zav_bt), false);
    m_directions[1] = impedance(gd, s321::nom::zam, "txtzam_bt", "txtzam_ht", f(&R.S321_zam_bt),
                                stocke(&R.S321_zam_bt), false);
    auto ref = std::make_shared<BoiteTexte*>(nullptr);
    txta2 = creeBoite(gd, "txta2", s321::motif::a2, [this, ref] {
        refuseVide(*ref, tapeLaValeur);
        R.S321_a2 = float(litValeur(*ref));
        calculeSeuilsEtTemporisations();
    });
    *ref = txta2;
    nommeSaisie(txta2, QStringLiteral("Minimal ratio between negative and positive sequence current (A2)"));
    rangee(gd, {"Minimal ratio between negative and positive sequence current", code("A2"), txta2});
    v->addWidget(gd);
    v->addStretch();
    aligne({gk, gd});
}

// Fills the window from the settings, then runs the whole chain. The timer boxes must be written
// before the chain starts, since litTemporisations takes the timers from the boxes and would
// otherwise store whatever text they held.
void frmS321::afficheReglages() {
    // A setting never made (no first zone: the zone step sets one of 0.05 Ω
    // S at least) opens on the proposal, in either mode, so that its OK
    // computes a setting of the line.
    const SurProposition proposition(R.S321_z1_bt == 0);
    piegeErreur([&] {
        for (size_t i = 0; i < 6; ++i) formateTexte(m_tempos[i].boite, m_tempos[i].valeur());
        // OSBD and UBD are read back from their boxes by the threshold step:
        // the boxes show what the variables hold.
        formateTexte(m_tempos[6].boite, R.S321_delta);
        formateTexte(m_tempos[7].boite, R.S321_dviv);
        // In set-all mode the stored currents are replaced by fractions of the rated secondary
        // current: for 5 A, the twelve loop and residual thresholds become 1 A and the two
        // directional ones 2.5 A. The out-of-step function is switched on as well, whatever was
        // stored.
        if (core.modeReglerTout) {
            const float in = reseau.courantSecondaire;
            for (float* s : {&R.S321_ir1_bt, &R.S321_ir2_bt, &R.S321_ir3_bt, &R.S321_ir4_bt, &R.S321_iab1_bt,
                             &R.S321_iab2_bt, &R.S321_iab3_bt, &R.S321_iab4_bt, &R.S321_ia1_bt, &R.S321_ia2_bt,
                             &R.S321_ia3_bt, &R.S321_ia4_bt})
                *s = versSimple(0.2 * in);
            R.S321_iav_bt = R.S321_iam_bt = versSimple(0.5 * in);
            R.S321_a2 = 0.1f;
            R.PD3A_Pompage = true;
        }
        // The box follows the option without proposing a second time.
        {
            const QSignalBlocker bloque(chkPompage);
            chkPompage->setChecked(R.PD3A_Pompage);
        }
        // The blocked signal has not updated the groups, so it is done here.
        montrePompage();
        proposeReglages();
    });
}

// Chooses the proposal from the link type. Outside set-all mode, or for a type other than 0 to 3,
// no proposal is made for the link and the chain runs on the settings as they stand.
void frmS321::proposeReglages() {
    piegeErreur([&] {
        const int16_t liaison = reseau.typeLiaison;
        if (!core.modeReglerTout || liaison < 0 || liaison > 3) {
            calculeZonesEtAntipompage();
            return;
        }
        // A plant link is not studied: nothing is proposed.
        if (liaison == 1 || liaison == 2) return;
        // Only types 0 and 3 get this far. When proposeClient reports failure a notice is given,
        // yet the chain still runs.
        if (liaison == 0)
            s321::proposeMaille(resistanceProposee);
        else if (!s321::proposeClient(resistanceProposee))
            avertitDonneesIncompatibles();
        calculeZonesEtAntipompage();
    });
}

// Rounds the stored impedance to what its box can show, then refreshes the label. With a ratio of
// 3 and a box of two decimals, for instance, 10 Ω P shows as 3.33 and is stored as 9.99. The label
// must come last, as it reads the value again after the store.
void frmS321::ecritImpedance(Ligne& l) {
    // The impedance is set as its box shows it, in secondary ohms: its
    // primary follows, as when the box is typed, and its label shows it.
    formateTexte(l.boite, s321::secondaire(l.valeur()));
    l.regle(primaireDe(l.boite));
    ecritSiValeur({l.boite}, l.libelle, l.valeur(), s321::motif::primaire);
}

void frmS321::ecritZones() {
    for (Ligne& l : m_zones) ecritImpedance(l);
    // R1 / X1, nothing divided while either has no value.
    const QLineEdit *r1 = m_zones[8].boite, *x1 = m_zones[4].boite;
    // The rows must be written first, since writing them adjusts R1 and X1 to their boxes. Both
    // are in primary ohms, so the ratio is the same on either side: 30 over 20 gives 1.5.
    const double rapport = sansValeur(r1) || sansValeur(x1) ? 0.0 : divise(R.REL100_r1_ht, R.PDS_X1_HT);
    ecritSiValeur({r1, x1}, txtrap, rapport, s321::motif::rapport);
    for (Ligne& l : m_pompage) ecritImpedance(l);
}

// Limits are applied in both modes, proposals only in set-all mode. The boxes are written after
// the limits, so they show the values held within them, and the threshold step follows once the
// zones are settled.
void frmS321::calculeZonesEtAntipompage() {
    piegeErreur([&] {
        if (core.modeReglerTout) s321::proposeZones(resistanceProposee);
        s321::limiteZones();
        ecritZones();
        calculeSeuilsEtTemporisations();
    });
}

void frmS321::ecritSeuils() {
    // Each setting is what its box shows.
    const auto regle = [](QLineEdit* b, double v, auto& variable) {
        // The value arrives as a copy and the field as a reference, so the same setting can be
        // passed twice. Reading the box back removes the digits it does not show; the cast gives
        // the number the field's own type, double or float.
        formateTexte(b, v);
        variable = std::remove_reference_t<decltype(variable)>(litNombre(b));
    };
    for (Ligne& l : m_directions) ecritImpedance(l);
    regle(txtko1, R.koReglage1, R.koReglage1);
    regle(txtko2, R.koReglage2, R.koReglage2);
    regle(txtako1, R.S321_ako1, R.S321_ako1);
    regle(txtako2, R.S321_ako2, R.S321_ako2);
    for (Ligne& l : m_courants) {
        formateTexte(l.boite, l.valeur());
        l.regle(litNombre(l.boite));
    }
    regle(txta2, R.S321_a2, R.S321_a2);
    // The labels are filled from the stored currents once these have been read back, so each
    // primary value matches the secondary one shown beside it.
    for (Ligne& l : m_courants)
        ecritSiValeur({l.boite}, l.libelle, s321::courantPrimaire(float(l.valeur())),
                      s321::motif::courantPrimaire);
}

// The eight timers as typed, each on the device's step within its range; a
// failure keeps the timers after it as they were.
void frmS321::litTemporisations() {
    for (size_t i = 0; i < m_tempos.size(); ++i) {
        double t = 0;
        // Timers already read when this error is raised keep their new values. As the boxes are
        // the source here, a timer changed in the settings must be written to its box before this
        // method runs, or the old text replaces it.
        if (!nombreSaisi(m_tempos[i].boite, t)) leveErreur(13);
        m_tempos[i].regle(s321::surPas(t, tempoDe(i)));
    }
}

void frmS321::calculeSeuilsEtTemporisations() {
    piegeErreur([&] {
        if (core.modeReglerTout) {
            s321::proposeSeuils();
            // The proposal may have changed OSBD, so its box is refreshed before litTemporisations
            // reads it back below.
            formateTexte(m_tempos[6].boite, R.S321_delta);
        }
        s321::limiteSeuils();
        ecritSeuils();
        litTemporisations();
        for (size_t i = 0; i < m_tempos.size(); ++i) {
            // The boxes are rewritten after all eight have been read, so each shows its timer on
            // the device's step, with the same time in cycles in its label.
            formateTexte(m_tempos[i].boite, m_tempos[i].valeur());
            const Ligne& t = m_tempos[i];
            ecritSiValeur({t.boite}, t.libelle, s321::cycles(int16_t(t.valeur()), tempoDe(i)),
                          i < 6 ? s321::motif::cyclesZone : s321::motif::cyclesPompage);
        }
        // The line angle is limited before the check, so that the check judges the final settings.
        s321::limiteAngleLigne();
        verifieReglages();
    });
}

void frmS321::verifieReglages() {
    piegeErreur([] { s321::verifieReglages(); });
}

// Reruns the part of the chain that belongs to tab i. Tab 0 starts from the zones and so covers
// the thresholds too, tab 1 starts at the thresholds, tabs 2 and 3 only check, and the last tab
// does nothing.
void frmS321::etapeOnglet(int i) {
    switch (i) {
    case 0: calculeZonesEtAntipompage(); break;
    case 1: calculeSeuilsEtTemporisations(); break;
    case 2:
    case 3: verifieReglages(); break;
    default: break;
    }
}

// Passes the frame worked out for this relay to the plot, in the order left, top, right, bottom.
// With no plot image there is nothing to scale, and the call is skipped.
void frmS321::recadreTrace() {
    const s321::Cadrage c = s321::cadrage();
    if (trace.imageTrace) trace.imageTrace->echelle(c.gauche, c.haut, c.droite, c.bas);
}
