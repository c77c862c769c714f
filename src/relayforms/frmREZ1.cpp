/*
 * Builds the REZ 1 settings window and keeps its boxes, the shared settings and the displayed
 * switch positions in step. The constructor makes five tab pages. proposeReglages then fills them
 * through a chain of steps (out of step, zones 1, 2, 3 and E, timers, check) in which one step
 * calls the next, and a tab change re-enters the chain at that tab's own step. In proposal mode
 * (core.modeReglerTout) the steps first ask rez1 for values; otherwise they work from the stored
 * ones. Leaving a reach, resistance or earth factor box stores its value, converts the settings
 * and checks them. A timer off its grid locks the tabs until a neighbouring value is picked.
 */
#include "relayforms/frmREZ1.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/trace.h"
#include "relaycalc/calcul_rez1.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// The handlers below write straight into this shared record, not into a copy held by the window,
// so a value counts as set as soon as its box has been left or its option clicked.
EtatReglages& R = reglages;

// What the common window base needs to know about this relay. The two callbacks call rez1 directly
// and touch no widget of this window.
DescriptionFenetre descriptionREZ1() {
    DescriptionFenetre d;
    d.modele = codeREZ1;
    d.verification = [] { rez1::verifieReglages(); };
    d.sansBoite = [] { rez1::resistanceDesZones(R.REZ1_r_1des); };
    d.titrePosteDabord = false;
    // The order of these titles is binding: the constructor fills Options[0] to Options[4] in the
    // same order, and etapeOnglet picks the step to run by the same index.
    d.titres = {QStringLiteral("&Out of step"), QStringLiteral("Zone &1 and 2"), QStringLiteral("Zone &3 and E"),
                QStringLiteral("&Assignment"), QStringLiteral("&Signal timers")};
    d.clicSurOnglet = true;
    d.questionLigne1 = QStringLiteral("Attention, in mode \"return\"");
    d.questionLigne2 =
        QStringLiteral("the selection of a nail index on the left make re-reckon all the nail indexes on the right.");
    d.boutonContinuer = QStringLiteral("&Continuer");
    d.boutonAnnuler = QStringLiteral("&Annuler");
    d.sauteValidationSiSignalee = false;
    d.effaceErreurAvantEntree = true;
    // The window stays open on a pending error; OK leaves it to the opener.
    d.erreurInitialise = Fermeture::aucune;
    d.okMasque = true;
    return d;
}

const QString ohmS = QStringLiteral("S Ω");

QRadioButton* option(const QString& nom, const QString& texte, QWidget* parent) {
    auto* o = new QRadioButton(texte, parent);
    o->setObjectName(nom);
    return o;
}

// A row of controls in a container of its own, so that its option buttons
// form one group.
QWidget* groupe(QWidget* parent, std::initializer_list<QWidget*> controles) {
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : controles) {
        // Qt makes radio buttons exclusive among those sharing a parent. Moving them from the
        // zone's frame to this container keeps the two direction options apart from the two range
        // options; left in one frame, choosing a=20 would uncheck the direction.
        c->setParent(w);
        h->addWidget(c);
    }
    h->addStretch();
    return w;
}

QString entier(int n) { return QString::number(n); }

// Focus that comes back because the window was reactivated or a popup closed does not count as
// entering a box; eventFilter relies on this so as not to start a new timer edit then.
bool raisonUtilisateur(Qt::FocusReason r) {
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

// An emptied box holds no value: refused, naming its range, also where 0 is
// one of its values (an earth factor, a timer).
void exigeValeur(QLineEdit* b) {
    if (b->text().trimmed().isEmpty()) refuseEntree(b, QStringLiteral("holds no value."));
}

}  // namespace

// Ties one timer's code to its widgets, its grid and its places in the settings. It holds
// pointers, so writing through `variable` or `nbPas` changes the setting and the window's own
// count; an instance can be rebuilt whenever it is needed.
struct frmREZ1::Minuterie {
    BoiteTexte* boite;
    rez1::Tempo grille;
    int16_t* variable;
    int16_t* nbPas;
    QLabel* roueBasse;
    QLabel* roueHaute;  // none for To
};

// Codes 2 to 5 stand for T2, T3, TE and To. To has no case of its own and falls under default, as
// would any other value, so callers must pass a real timer code. The widget pointers are copied at
// the call, so the timers page must have been built before.
frmREZ1::Minuterie frmREZ1::minuterie(int16_t code) {
    switch (code) {
    case 2: return {txtt2, rez1::tempoT2, &R.PD3A_t2, &nbPasT2, lblT2[0], lblT2[1]};
    case 3: return {txtt3, rez1::tempoT3, &R.PD3A_t3, &nbPasT3, lblT3[0], lblT3[1]};
    case 4: return {txtte, rez1::tempoTE, &R.PD3A_t4, &nbPasTE, lblTE[0], lblTE[1]};
    default: return {txtto, rez1::tempoTo, &R.PD3A_t1, &nbPasTo, lblTo, nullptr};
    }
}

// The pages come first because the ranges set afterwards, and minuterie(), use the box pointers
// the pages create. One zones page takes entries 0 and 1 of `zones`, the other entries 2 and 3
// (zones 3 and E).
frmREZ1::frmREZ1() : FenetreReglage(descriptionREZ1()) {
    setObjectName("frmREZ1");
    construitAntipompage(Options[0]);
    construitZones(Options[1], 0);
    construitZones(Options[2], 2);
    construitAffectation(Options[3]);
    construitTemporisations(Options[4]);
    piedModele(QStringLiteral("REZ 1"));
    // Each box takes what the switches set, from their smallest step to
    // their largest; the timers what their wheels count.
    plageSaisie(txt_x_apdes, rez1::reactancePompageMini, rez1::reactancePompageMaxi);
    plageSaisie(txt_r_apdes, rez1::resistanceMini, rez1::resistanceMaxi);
    for (int k = 0; k < 4; ++k) {
        const Zone& z = zones[size_t(k)];
        plageSaisie(z.x, rez1::reactanceMini, rez1::reactanceMaxiZone(k));
        plageSaisie(z.r, rez1::resistanceMini, rez1::resistanceMaxi);
        plageSaisie(z.kn, 0, rez1::facteurTerreMaxi);
    }
    for (int16_t code = 2; code <= 5; ++code) {
        const Minuterie m = minuterie(code);
        plageSaisie(m.boite, m.grille.bas, m.grille.haut);
        // Codes 2..4 are T2, T3 and TE, code 5 the blocking timer To.
        declareTemporisation(m.boite, QStringLiteral("PD3A_t%1").arg(code == 5 ? 1 : code), {m.roueBasse, m.roueHaute});
    }
}

void frmREZ1::construitAntipompage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Out of step"), page));

    auto* gx = cadre(QStringLiteral("Reactance Xp"), page);
    // The order inside the handler matters: the value is stored before the conversion, which works
    // from the settings, and the box is rewritten last. An exception from the conversion therefore
    // leaves the typed text as it was.
    txt_x_apdes = creeBoite(gx, "txt_x_apdes", "##0.00", [this] {
        R.REZ1_x_apdes = litValeur(txt_x_apdes);
        convertitSaisie();
        formateTexte(txt_x_apdes, R.REZ1_x_apdes);
    });
    nommeSaisie(txt_x_apdes, QStringLiteral("Xp desired"));
    lbl_X_apreg = creeLibelle(gx, "lbl_X_apreg");
    lbl_a_ap = creeLibelle(gx, "lbl_a_ap");
    rangee(gx, {"Xp desired:", txt_x_apdes, ohmS, "Xp set :", lbl_X_apreg, ohmS, "a =", lbl_a_ap});
    v->addWidget(gx);

    auto* gr = cadre(QStringLiteral("Resistance Rp"), page);
    txt_r_apdes = creeBoite(gr, "txt_r_apdes", "##0.00", [this] {
        R.REZ1_r_apdes = litValeur(txt_r_apdes);
        convertitSaisie();
        formateTexte(txt_r_apdes, R.REZ1_r_apdes);
    });
    nommeSaisie(txt_r_apdes, QStringLiteral("Rp desired"));
    lbl_R_apreg = creeLibelle(gr, "lbl_R_apreg");
    lbl_b16_ap = creeLibelle(gr, "lbl_b16_ap");
    lbl_b1_ap = creeLibelle(gr, "lbl_b1_ap");
    rangee(gr, {"Rp desired :", txt_r_apdes, ohmS, "Rp set :", lbl_R_apreg, ohmS, "b16 =", lbl_b16_ap, "b1 =",
                lbl_b1_ap});
    v->addWidget(gr);

    // Built hidden; proposeReglages shows it when the network's secondary current differs from 1.
    txtInerr = new QLabel(QStringLiteral("Error: the implemented rated secondary current must be  1 A"), page);
    txtInerr->setObjectName("txtInerr");
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    txtInerr->hide();
    v->addWidget(txtInerr);
    v->addStretch();
}

// `premiere` is the index of the upper zone on the page, 0 or 2; the next index fills the lower
// frame.
void frmREZ1::construitZones(QWidget* page, int premiere) {
    auto* v = new QVBoxLayout(page);
    construitZone(page, premiere);
    construitZone(page, premiere + 1);
    v->addWidget(zones[size_t(premiere)].cadre);
    v->addWidget(zones[size_t(premiere + 1)].cadre);
    v->addStretch();
}

// Builds the widgets of zone k (0 to 3) and records them in zones[k]. The chain goes through all
// four entries whichever tab is in front, so all four must exist before proposeReglages runs.
void frmREZ1::construitZone(QWidget* page, int k) {
    Zone& z = zones[size_t(k)];
    const QString n = rez1::nomZone(k);
    z.cadre = cadre(QStringLiteral("Zone ") + n, page);
    z.cadre->setObjectName(QStringLiteral("frm_Zone") + n);

    // Direction
    z.aval = option("Zone" + n + "aval", rez1::texteDirection(k, true), z.cadre);
    z.amont = option("Zone" + n + "amont", rez1::texteDirection(k, false), z.cadre);
    rangeeEntiere(z.cadre, groupe(z.cadre, {new QLabel(QStringLiteral("Direction :")), z.aval, z.amont}));
    // A direction clicked is checked at once: the zones' order and reach
    // depend on it.
    connect(z.aval, &QRadioButton::clicked, this, [k] {
        rez1::zone(k).aval = true;
        sauf(rez1::verifieReglages);
    });
    connect(z.amont, &QRadioButton::clicked, this, [k] {
        rez1::zone(k).aval = false;
        sauf(rez1::verifieReglages);
    });

    z.bcc = new QCheckBox(QStringLiteral("Selection of mode BCC"), z.cadre);
    z.bcc->setObjectName(QStringLiteral("chk_BCC_") + n);
    rangeeEntiere(z.cadre, z.bcc);
    // `toggled` also fires when a step changes the box through setChecked; the handler then merely
    // stores again the state the step took from the settings.
    connect(z.bcc, &QCheckBox::toggled, this, [k](bool oui) { rez1::zone(k).bcc = oui ? 1 : 0; });

    // Range factor
    z.a1 = option("chk_a_" + n + "1", QStringLiteral("a=1"), z.cadre);
    z.a20 = option("chk_a_" + n + "20", QStringLiteral("a=20"), z.cadre);
    // The ohm sign stands in the note's blank after 12.5.
    auto* note = new QLabel(QStringLiteral("The value 1 is used only if the secondary impedance is lower than 12.5 Ω. "
                                           "It is the same for every distance measurement."),
                            z.cadre);
    rangeeEntiere(z.cadre, groupe(z.cadre, {z.a1, z.a20, note}));
    connect(z.a1, &QRadioButton::clicked, this, [this, k] { clicPortee(k, 1); });
    connect(z.a20, &QRadioButton::clicked, this, [this, k] { clicPortee(k, 20); });

    // Desired values: each is converted as the box is left.
    const auto convertit = [this] { convertitSaisie(); };
    z.x = creeBoite(z.cadre, QStringLiteral("txt_x_%1des").arg(n.toLower()), "##0.000", [this, k, convertit] {
        // rez1::Zone gives access to the settings of zone k, not a copy of them: assigning to a
        // member of this const object writes the setting itself. The window's own Zone, in
        // `zones`, holds widgets instead.
        const rez1::Zone v = rez1::zone(k);
        v.xDes = litValeur(zones[size_t(k)].x);
        // The range factor follows from the new reactance, so it is chosen before the conversion
        // that uses it. choisitPortee then moves the option to match, and a factor the user had
        // clicked earlier can change here.
        v.a = rez1::facteurPortee(v.xDes);
        convertit();
        choisitPortee(k);
        formateTexte(zones[size_t(k)].x, v.xDes);
    });
    z.r = creeBoite(z.cadre, QStringLiteral("txt_r_%1des").arg(n.toLower()), "##0.000", [this, k, convertit] {
        rez1::zone(k).rDes = litValeur(zones[size_t(k)].r);
        convertit();
        formateTexte(zones[size_t(k)].r, rez1::zone(k).rDes);
    });
    z.kn = creeBoite(z.cadre, QStringLiteral("txt_kn_%1des").arg(n.toLower()), "0.000", [this, k, convertit] {
        exigeValeur(zones[size_t(k)].kn);
        rez1::zone(k).knDes = litSimple(zones[size_t(k)].kn);
        convertit();
        formateTexte(zones[size_t(k)].kn, rez1::zone(k).knDes);
    });
    const QString captions[4][3] = {{"X1 desired :", "R1 desired :", "kn1 desired:"},
                                    {"X2 desired:", "R2 desired :", "kn2 desired :"},
                                    {"X3 desired :", "R3 desired :", "kn3 desired:"},
                                    {"XE desired :", "RE desired :", "knE desired :"}};
    // The name used in messages is the caption's first two words without the colon: "X1 desired :"
    // gives "X1 desired", and "kn1 desired:" gives "kn1 desired". A new caption must keep this
    // two-word form.
    nommeSaisie(z.x, captions[k][0].section(' ', 0, 1).remove(':'));
    nommeSaisie(z.r, captions[k][1].section(' ', 0, 1).remove(':'));
    nommeSaisie(z.kn, captions[k][2].section(' ', 0, 1).remove(':'));

    z.p256 = creeLibelle(z.cadre, "lbl_p256_" + n);
    z.p16 = creeLibelle(z.cadre, "lbl_p16_" + n);
    z.p1 = creeLibelle(z.cadre, "lbl_p1_" + n);
    z.xReg = creeLibelle(z.cadre, "lbl_X_" + n + "reg");
    rangee(z.cadre, {captions[k][0], z.x, ohmS, "p256 =", z.p256, "p16 =", z.p16, "p1 =", z.p1,
                     "X" + n + " set :", z.xReg, ohmS});
    z.b16 = creeLibelle(z.cadre, "lbl_b16_" + n);
    z.b1 = creeLibelle(z.cadre, "lbl_b1_" + n);
    z.rReg = creeLibelle(z.cadre, "lbl_R_" + n + "reg");
    // The two empty items stand where the reactance row has "p1 =" and its value, so that "set :"
    // is the tenth item in all three rows. The kn row also has one in place of the ohm sign.
    rangee(z.cadre, {captions[k][1], z.r, ohmS, "b16 = ", z.b16, "b1 = ", z.b1, "", "", "R" + n + " set :", z.rReg,
                     ohmS});
    z.c = creeLibelle(z.cadre, "lbl_c_" + n);
    z.d = creeLibelle(z.cadre, "lbl_d_" + n);
    z.knReg = creeLibelle(z.cadre, "lbl_kn_" + n + "reg");
    rangee(z.cadre, {captions[k][2], z.kn, "", "c =", z.c, "d =", z.d, "", "", "kn" + n + " set :", z.knReg});
}

void frmREZ1::construitAffectation(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Assignments"), page));
    // The pick-up threshold straps of each zone's module, in tenths of In.
    const int premiers[4] = {0, 6, 3, 9};
    for (int k = 0; k < 4; ++k) {
        auto* g = cadre(QStringLiteral("Module RLZA    Zone ") + rez1::nomZone(k), page);
        // Makes the three options of one strap, keeps them in m_mono or m_bi for ecritSeuils, and
        // returns them in a container of their own so that the S9 and S10 choices do not uncheck
        // each other.
        const auto seuils = [&](const QString& tableau) {
            const bool mono = tableau == QLatin1String("mono");
            auto& boutons = mono ? m_mono[size_t(k)] : m_bi[size_t(k)];
            QList<QWidget*> l;
            for (int i = 0; i < 3; ++i) {
                // Object names do not follow the zone order: zone 1 has mono0 to mono2, zone 2 has
                // mono6 to mono8, zone 3 has mono3 to mono5 and zone E has mono9 to mono11; "bi"
                // is numbered alike.
                auto* o = option(nomIndexe(tableau, premiers[k] + i), rez1::texteSeuil(int16_t(i + 1)), g);
                boutons[size_t(i)] = o;
                const int16_t dixiemes = int16_t(i + 1);
                // Captured by value, because the handler outlives the loop whose variables
                // `seuils` itself uses by reference. The stored number is the option's position
                // plus one, 1 to 3, which ecritSeuils turns back into a position.
                connect(o, &QRadioButton::clicked, this, [k, mono, dixiemes] {
                    (mono ? R.REZ1_mono : R.REZ1_bi)[size_t(k)] = dixiemes;
                });
                l << o;
            }
            return groupe(g, {l[0], l[1], l[2]});
        };
        rangee(g, {k == 0 ? "Pick up theshold:" : "Pick up threshold:", seuils(QStringLiteral("mono")), "(strap S9)",
                   seuils(QStringLiteral("bi")), "(strap S10)"});
        v->addWidget(g);
    }
    v->addStretch();
}

void frmREZ1::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Timers"), page));
    auto* grille = new QGridLayout;
    v->addLayout(grille);
    // One row of the timers page. `pasHaut` is null for To, which has a single wheel.
    struct Ligne {
        const char* titre;
        const char* symbole;
        const char* boite;
        int16_t code;
        const char* pas;
        const char* pasHaut;
        const char* roue;
    };
    // In the two-wheel rows the second unit is 16 times the first (5 and 80, 15 and 240, 20 and
    // 320 ms), matching the split by 16 in ecritRoues. If a timer's step changes, its texts here
    // must change with it.
    const Ligne lignes[] = {
        {"Second step timer", "T2 =", "txtt2", 2, "* 5 ms +", "* 80 ms", "lblT2"},
        {"Third step timer", "T3 =", "txtt3", 3, "* 15 ms +", "* 240 ms", "lblT3"},
        {"Backward step timer", "TE =", "txtte", 4, "* 20 ms +", "* 320 ms", "lblTE"},
        {"Blocking timer", "To =", "txtto", 5, "* 5 ms", nullptr, "lblTo"},
    };
    // These two arrays run parallel to `lignes`: the same index must mean the same timer in all
    // three.
    BoiteTexte** boites[] = {&txtt2, &txtt3, &txtte, &txtto};
    std::array<QLabel*, 2>* roues[] = {&lblT2, &lblT3, &lblTE, nullptr};
    for (int l = 0; l < 4; ++l) {
        const Ligne& li = lignes[l];
        const int16_t code = li.code;
        auto* titre = new QLabel(QString::fromUtf8(li.titre), page);
        auto* symbole = new QLabel(QString::fromUtf8(li.symbole), page);
        auto* ms = new QLabel(QStringLiteral("ms  ="), page);
        auto* pas = new QLabel(QString::fromUtf8(li.pas), page);
        // The handler captures the code rather than a Minuterie: at this moment neither the box
        // member nor the wheel labels have been filled in, so the pointers can only be looked up
        // when the handler runs.
        BoiteTexte* b = creeBoite(page, QString::fromUtf8(li.boite), "###0", [this, code] {
            const Minuterie m = minuterie(code);
            exigeValeur(m.boite);
            // Within the timer's range (the box's), checked against its grid
            // when the box was entered for editing.
            if (tempoEnSaisie == code) {
                const double t = litNombre(m.boite);
                // The two grid values around the entry are n and n + 1 steps. With a 5 ms step and
                // n = 20 they are 100 and 105: an entry of 100 goes straight to the wheels, while
                // 103 opens the choice panel.
                const int16_t n = rez1::nombrePas(t, m.grille.pas);
                *m.nbPas = n;
                valeurInferieure = int16_t(n * m.grille.pas);
                valeurSuperieure = int16_t((n + 1) * m.grille.pas);
                if (t == valeurInferieure) {
                    formateTexte(m.boite, valeurInferieure);
                    ecritRoues(code, n);
                } else {
                    ouvreChoix(code);
                }
                // 1 is no timer's code, so if the handler runs again without the box having been
                // entered anew, it stores the value but does not repeat the grid check or reopen
                // the panel.
                tempoEnSaisie = 1;
            }
            *m.variable = versEntier(litNombre(m.boite));
            // In the box's format, a choice still to make included.
            formateTexte(m.boite, *m.variable);
        });
        *boites[l] = b;
        // The wheel labels are created only now, after the box; the To row takes the other branch
        // because its entry in `roues` is null.
        if (roues[l]) {
            for (int i = 0; i < 2; ++i)
                (*roues[l])[size_t(i)] = creeLibelle(page, nomIndexe(QString::fromUtf8(li.roue), i));
            rangee(grille, {titre, symbole, b, ms, (*roues[l])[0], pas, (*roues[l])[1], QString::fromUtf8(li.pasHaut)});
        } else {
            lblTo = creeLibelle(page, QString::fromUtf8(li.roue));
            rangee(grille, {titre, symbole, b, ms, lblTo, pas});
            // The blocking-timer group, shown with the blocking overreach
            // scheme only.
            titre->setObjectName(nomIndexe("Label4", 4));
            symbole->setObjectName(nomIndexe("Label4", 5));
            ms->setObjectName(nomIndexe("Label5", 8));
            pas->setObjectName(nomIndexe("Label5", 6));
            QWidget* groupeBlocage[] = {titre, symbole, ms, pas, b, lblTo};
            for (int i = 0; i < 6; ++i) m_blocage[i] = groupeBlocage[i];
        }
        nommeSaisie(b, QString::fromUtf8(li.titre));
    }

    // The signalling frame and the choice panel share one place.
    auto* place = new QGridLayout;
    v->addLayout(place);
    frmTéléaction = new QGroupBox(QStringLiteral("Signalling scheme"), page);
    frmTéléaction->setObjectName("frmTéléaction");
    auto* vt = new QVBoxLayout(frmTéléaction);
    chkTéléaction = new QCheckBox(QStringLiteral("presence signalling scheme"), frmTéléaction);
    chkTéléaction->setObjectName("chkTéléaction");
    chkVerrouillage = option("chkVerrouillage", QStringLiteral("Blocking overreach"), frmTéléaction);
    chkAccélération = option("chkAccélération", QStringLiteral("Acceleration"), frmTéléaction);
    vt->addWidget(chkTéléaction);
    vt->addWidget(chkVerrouillage);
    vt->addWidget(chkAccélération);
    place->addWidget(frmTéléaction, 0, 0);

    frmChoix = new QFrame(page);
    frmChoix->setObjectName("frmChoix");
    auto* vc = new QVBoxLayout(frmChoix);
    frmChoixTempo = new QGroupBox(QStringLiteral("Choice of the timing"), frmChoix);
    frmChoixTempo->setObjectName("frmChoixTempo");
    auto* gc = new QGridLayout(frmChoixTempo);
    const char* invites[2] = {"The nearest lower value of the delay is :", "the nearest higher value of the delay is :"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromUtf8(invites[i]), frmChoixTempo);
        l->setObjectName(nomIndexe("lblChoix", i));
        Choix[size_t(i)] = creeLibelle(frmChoixTempo, nomIndexe("Choix", i));
        gc->addWidget(l, i, 0);
        gc->addWidget(Choix[size_t(i)], i, 1);
        gc->addWidget(new QLabel(QStringLiteral("ms"), frmChoixTempo), i, 2);
    }
    CmdDéfaut = new QPushButton(QStringLiteral("nearest lower value"), frmChoixTempo);
    CmdDéfaut->setObjectName("CmdDéfaut");
    cmdExcés = new QPushButton(QStringLiteral("nearest higher value"), frmChoixTempo);
    cmdExcés->setObjectName("cmdExcés");
    // In a Qt dialog the Enter key can press an auto-default button. With that turned off, Enter
    // typed in a timer box does not pick one of the two timings.
    for (QPushButton* b : {CmdDéfaut, cmdExcés}) b->setAutoDefault(false);
    gc->addWidget(CmdDéfaut, 0, 3);
    gc->addWidget(cmdExcés, 1, 3);
    vc->addWidget(frmChoixTempo);
    frmChoixTempo->hide();
    frmChoix->hide();
    // Same grid cell as the signalling frame, so only one of the two may be visible at a time;
    // ouvreChoix and choisit swap them.
    place->addWidget(frmChoix, 0, 0);
    v->addStretch();

    connect(chkTéléaction, &QCheckBox::toggled, this, [this](bool oui) {
        basculeFonction([&] {
            R.SA511_Teleaction = oui;
            appliqueTeleaction();
        });
    });
    // Both options write the same flag, true for acceleration and false for blocking overreach.
    // The blocking timer's row depends on it, hence the refresh after either click.
    connect(chkAccélération, &QRadioButton::clicked, this, [this] {
        R.PD3A_Acceleration = chkAccélération->isChecked();
        montreBlocage();
    });
    connect(chkVerrouillage, &QRadioButton::clicked, this, [this] {
        R.PD3A_Acceleration = !chkVerrouillage->isChecked();
        montreBlocage();
    });
    connect(CmdDéfaut, &QPushButton::clicked, this, [this] { choisit(false); });
    connect(cmdExcés, &QPushButton::clicked, this, [this] { choisit(true); });
}

bool frmREZ1::eventFilter(QObject* o, QEvent* e) {
    // A timer box records itself as the one being edited when it gets the
    // focus; the box left has had its lost-focus rule run by then.
    if (e->type() == QEvent::FocusIn && !dechargee() &&
        raisonUtilisateur(static_cast<QFocusEvent*>(e)->reason())) {
        // The order gives the code: position 0 is timer 2, position 3 is timer 5, as in
        // minuterie(). The event is still passed on to the base window, whatever is recorded here.
        const QObject* boites[] = {txtt2, txtt3, txtte, txtto};
        for (int i = 0; i < 4; ++i)
            if (o == boites[i] && static_cast<QWidget*>(o)->isEnabled()) tempoEnSaisie = int16_t(i + 2);
    }
    return FenetreReglage::eventFilter(o, e);
}

// ---- Conversion and its labels ------------------------------------------

bool frmREZ1::calculeCommutateurs(bool codesFixes) {
    return piegeErreur([&] {
        rez1::calculeCommutateurs(codesFixes);
        ecritCommutateurs();
    });
}

// Shows what the last conversion left in the settings and computes nothing itself, so it must
// follow rez1::calculeCommutateurs. Each label depends on the box it derives from: X for the p
// switches, R for the b switches, kn for c and d.
void frmREZ1::ecritCommutateurs() {
    // A desired value still missing shows neither switches nor set value.
    for (int k = 0; k < 4; ++k) {
        const rez1::Zone v = rez1::zone(k);
        const Zone& z = zones[size_t(k)];
        ecritSiValeur({z.x}, z.xReg, rez1::texteOhms(v.xReg));
        ecritSiValeur({z.x}, z.p256, entier(v.p256));
        ecritSiValeur({z.x}, z.p16, entier(v.p16));
        ecritSiValeur({z.x}, z.p1, entier(v.p1));
        ecritSiValeur({z.r}, z.rReg, rez1::texteOhms(v.rReg));
        ecritSiValeur({z.r}, z.b16, entier(v.b16));
        ecritSiValeur({z.r}, z.b1, entier(v.b1));
        ecritSiValeur({z.kn}, z.knReg, rez1::texteFacteurTerre(v.knReg));
        ecritSiValeur({z.kn}, z.c, entier(v.c));
        ecritSiValeur({z.kn}, z.d, rez1::texteDecalage(v.d));
    }
    ecritSiValeur({txt_r_apdes}, lbl_R_apreg, rez1::texteOhms(R.REZ1_R_apreg));
    ecritSiValeur({txt_r_apdes}, lbl_b16_ap, entier(R.REZ1_b16_ap));
    ecritSiValeur({txt_r_apdes}, lbl_b1_ap, entier(R.REZ1_b1_ap));
    ecritSiValeur({txt_x_apdes}, lbl_X_apreg, rez1::texteOhmsEntiers(R.REZ1_X_apreg));
    ecritSiValeur({txt_x_apdes}, lbl_a_ap, entier(R.REZ1_a_ap));
}

// A stored threshold of 1, 2 or 3 tenths checks option 0, 1 or 2. Any other value leaves the three
// unchecked, which needs aucuneOption: Qt does not let setChecked(false) clear the checked button
// of an exclusive group. No handler runs, since they listen to `clicked`.
void frmREZ1::ecritSeuils() {
    for (size_t k = 0; k < 4; ++k) {
        for (const auto& [boutons, dixiemes] :
             {std::pair{m_mono[k], R.REZ1_mono[k]}, std::pair{m_bi[k], R.REZ1_bi[k]}}) {
            if (dixiemes >= 1 && dixiemes <= 3)
                boutons[size_t(dixiemes - 1)]->setChecked(true);
            else
                aucuneOption({boutons[0], boutons[1], boutons[2]});
        }
    }
}

void frmREZ1::choisitPortee(int k) {
    const Zone& z = zones[size_t(k)];
    choisitOption(rez1::zone(k).a == 1 ? z.a1 : z.a20);
}

// Qt has already moved the check mark when this runs. A refusal therefore puts back the option of
// the factor still in force, which does not call this method again because setChecked emits no
// `clicked`. Otherwise the factor is stored first, then converted, shown and checked.
void frmREZ1::clicPortee(int k, int16_t a) {
    const rez1::Zone v = rez1::zone(k);
    const Zone& z = zones[size_t(k)];
    // A range factor sets its own reaches: a desired reactance outside them
    // would stand at its end. The user's click is refused then, the range
    // and its option stay; a step's selection is converted by the step.
    const double bas = rez1::reactanceMiniPortee(a), haut = rez1::reactanceMaxiPortee(a, k);
    const double x = v.xDes;
    // With no desired reactance yet there is nothing the range could refuse.
    if (m_etapes == 0 && !sansValeur(z.x) && (x < std::ceil(bas * 1000) / 1000 || x > haut)) {
        (v.a == 1 ? z.a1 : z.a20)->setChecked(true);
        core.titreMessage = nomProduit + QStringLiteral(" : Attention");
        core.iconeMessage = 3;
        core.texteMessage = QStringLiteral("%1: \"%2\" cannot be set with %3.\r\nAccepted values with %3: from %4 to %5.")
                                .arg(nomSaisie(z.x), z.x->text(), a == 1 ? z.a1->text() : z.a20->text(),
                                     formateNombre(std::ceil(bas * 1000) / 1000, "##0.###"), formateNombre(haut, "##0.###"));
        sauf(afficheMessage);
        return;
    }
    const int16_t avant = v.a;
    v.a = a;
    try {
        rez1::calculeCommutateurs(false);
    } catch (const ErreurExecution&) {
        v.a = avant;
        return;
    }
    sauf([&] {
        ecritCommutateurs();
        rez1::verifieReglages();
    });
}

// The common end of the box handlers. Unlike the member calculeCommutateurs it traps nothing, so a
// failure leaves the calling handler at once, before the check and before the box is rewritten.
void frmREZ1::convertitSaisie() {
    rez1::calculeCommutateurs(false);
    ecritCommutateurs();
    rez1::verifieReglages();
}

void frmREZ1::ecritDesires(int k) {
    const rez1::Zone v = rez1::zone(k);
    const Zone& z = zones[size_t(k)];
    formateTexte(z.x, v.xDes);
    formateTexte(z.r, v.rDes);
    formateTexte(z.kn, v.knDes);
}

// ---- Chain ----------------------------------------------------------------

void frmREZ1::proposeReglages() {
    // A setting never made (no out-of-step reach: the switches set 10 Ω at
    // least) opens on the proposal, in either mode, so that its boxes hold
    // values they take.
    const SurProposition proposition(R.REZ1_x_apdes == 0);
    // The rest of the chain is called from inside this lambda, so `proposition` stays in scope
    // until the last step has finished.
    piegeErreur([&] {
        txtInerr->setVisible(reseau.courantSecondaire != 1.0f);
        // calculeTemporisations reads the timers from their boxes, not from the settings, so the
        // boxes must be filled before the chain gets there.
        formateTexte(txtto, R.PD3A_t1);
        formateTexte(txtt2, R.PD3A_t2);
        formateTexte(txtt3, R.PD3A_t3);
        formateTexte(txtte, R.PD3A_t4);
        ecritSeuils();
        if (core.modeReglerTout) {
            // The scheme, the zones' directions and BCC boxes follow the
            // line alone: shown even where the load limits cannot be
            // proposed.
            rez1::proposeSignalisation();
            rez1::proposeSensEtBlocages();
            for (int k = 0; k < 4; ++k) {
                const Zone& z = zones[size_t(k)];
                z.bcc->setChecked(rez1::zone(k).bcc != 0);
                choisitOption(rez1::zone(k).aval ? z.aval : z.amont);
            }
        }
        chkTéléaction->setChecked(R.SA511_Teleaction);
        choisitOption(R.PD3A_Acceleration ? chkAccélération : chkVerrouillage);
        // Called explicitly because `toggled` is emitted only on a change: a check box already in
        // the stored state would leave the options and the blocking timer's row as they were.
        appliqueTeleaction();
        // Load limits that cannot be proposed only cause a warning; the chain goes on.
        if (core.modeReglerTout && !rez1::proposeLimitesCharge()) avertitDonneesIncompatibles();
        calculeAntipompage();
    });
}

void frmREZ1::calculeAntipompage() {
    piegeErreur([&] {
        // Counts the steps under way. Steps nest, since each calls the next from within, so a
        // count is kept instead of a flag: the end of an inner step does not look like the end of
        // the chain. clicPortee refuses a range only at zero.
        const Pendant etape(m_etapes, m_etapes + 1);
        const bool proposition = core.modeReglerTout;
        if (proposition) rez1::proposeAntipompage();
        if (!calculeCommutateurs(proposition)) return;
        // The proposals are taken up after the conversion, so the switches do not reflect them
        // yet; the conversion in the next step brings them up to date.
        if (proposition) {
            R.REZ1_x_apdes = rez1::pompagePropose();
            R.REZ1_r_apdes = rez1::resistancePompageProposee();
        }
        formateTexte(txt_x_apdes, R.REZ1_x_apdes);
        formateTexte(txt_r_apdes, R.REZ1_r_apdes);
        calculeZone1();
    });
}

// What the four zone steps share: the range option and the BCC box from
// the variables, the conversion, then in the proposal mode the proposed
// reach and resistance as the desired values, and the boxes. False when
// the conversion failed.
bool frmREZ1::etapeZone(int k, double xPropose, const std::function<void()>& apresConversion) {
    const bool proposition = core.modeReglerTout;
    const rez1::Zone v = rez1::zone(k);
    // Options and BCC box are set from the settings before the conversion, so they show the stored
    // state even when the step ends early with false.
    choisitPortee(k);
    zones[size_t(k)].bcc->setChecked(v.bcc != 0);
    if (!calculeCommutateurs(proposition)) return false;
    if (apresConversion) apresConversion();
    // As in the out-of-step part, the new desired values replace the old ones after the
    // conversion, and their switches are worked out by the following step. Zone E, the last,
    // depends on the conversion in calculeTemporisations for this.
    if (proposition) {
        v.xDes = xPropose;
        v.rDes = R.PXLP_rMaxPoste;
    }
    ecritDesires(k);
    return true;
}

void frmREZ1::calculeZone1() {
    piegeErreur([&] {
        const Pendant etape(m_etapes, m_etapes + 1);
        // Must come before etapeZone: the proposed reach is passed by value and so is read at the
        // moment of the call. The other zone steps keep the same order.
        if (core.modeReglerTout) rez1::proposeZone1();
        if (!etapeZone(0, R.REZ1_X_1propose, [] { rez1::rapportRX(); })) return;
        // All four zones are shown here, not only the first, because calculeZone3 and
        // calculeTemporisations later read the directions back from these buttons into the
        // settings.
        for (int k = 0; k < 4; ++k) {
            const Zone& z = zones[size_t(k)];
            choisitOption(rez1::zone(k).aval ? z.aval : z.amont);
        }
        calculeZone2();
    });
}

// No tab starts here: zone 2 shares its page with zone 1 and is always reached through
// calculeZone1.
void frmREZ1::calculeZone2() {
    piegeErreur([&] {
        const Pendant etape(m_etapes, m_etapes + 1);
        if (core.modeReglerTout) rez1::proposeZone2();
        if (etapeZone(1, R.REZ1_X_2propose)) calculeZone3();
    });
}

void frmREZ1::calculeZone3() {
    piegeErreur([&] {
        const Pendant etape(m_etapes, m_etapes + 1);
        R.REZ1_Zone1aval = zones[0].aval->isChecked();
        R.REZ1_Zone2aval = zones[1].aval->isChecked();
        // A true result from proposeZone3 calls for the out-of-step reactance box to be rewritten,
        // although it belongs to the first tab, so that it agrees with the setting.
        if (core.modeReglerTout && rez1::proposeZone3()) formateTexte(txt_x_apdes, R.REZ1_x_apdes);
        if (etapeZone(2, R.REZ1_X_3propose)) calculeZoneE();
    });
}

void frmREZ1::calculeZoneE() {
    piegeErreur([&] {
        const Pendant etape(m_etapes, m_etapes + 1);
        if (core.modeReglerTout) rez1::proposeZoneE();
        if (etapeZone(3, R.REZ1_X_Epropose)) calculeTemporisations();
    });
}

void frmREZ1::calculeTemporisations() {
    piegeErreur([&] {
        const Pendant etape(m_etapes, m_etapes + 1);
        R.REZ1_Zone3aval = zones[2].aval->isChecked();
        R.REZ1_ZoneEaval = zones[3].aval->isChecked();
        for (int k = 0; k < 4; ++k) rez1::zone(k).bcc = zones[size_t(k)].bcc->isChecked() ? 1 : 0;
        // Needed even though each zone step has converted: in proposal mode zone E took its
        // desired values after its own conversion. Without this the switches and the R/X ratio
        // computed next would not match the boxes.
        if (!calculeCommutateurs(false)) return;
        // The ratio R/X of the first zone as it is finally set.
        rez1::rapportRX();
        // Each timer on its wheels: the box, the wheels and the setting say
        // the same value (a timer left off them, by another model or a new
        // setting, opens on them).
        for (int16_t code = 2; code <= 5; ++code) {
            const Minuterie m = minuterie(code);
            // The count is taken from the box, then the setting and the box are rewritten from the
            // count, so an off-grid value is replaced here without opening the choice panel.
            const int16_t n = rez1::pasTempo(litNombre(m.boite), m.grille);
            *m.nbPas = n;
            *m.variable = int16_t(n * m.grille.pas);
            formateTexte(m.boite, *m.variable);
            ecritRoues(code, n);
        }
        if (core.modeReglerTout) rez1::proposeSeuils();
        ecritSeuils();
        if (core.modeReglerTout) {
            // Proposed again because a change to a later tab enters the chain below
            // proposeReglages, where the scheme was first proposed.
            rez1::proposeSignalisation();
            chkTéléaction->setChecked(true);
            choisitOption(R.PD3A_Acceleration ? chkAccélération : chkVerrouillage);
            appliqueTeleaction();
        }
        verifieReglages();
    });
}

// For use as a step of the chain: errors are trapped here, while the box handlers call
// rez1::verifieReglages directly and let them through.
void frmREZ1::verifieReglages() { piegeErreur([] { rez1::verifieReglages(); }); }

// Each case starts the chain at the first step of the tab and lets it run to the end, so choosing
// a tab also recomputes the tabs to its right; tab 0 redoes everything after the opening step. The
// last tab has nothing to recompute and only checks.
void frmREZ1::etapeOnglet(int i) {
    switch (i) {
    case 0: calculeAntipompage(); break;
    case 1: calculeZone1(); break;
    case 2: calculeZone3(); break;
    case 3: calculeTemporisations(); break;
    case 4: verifieReglages(); break;
    default: break;
    }
}

// ---- Timers and signalling ------------------------------------------------

void frmREZ1::ecritRoues(int16_t code, int16_t n) {
    const Minuterie m = minuterie(code);
    if (m.roueHaute) {
        ecritSiValeur({m.boite}, m.roueBasse, entier(n % 16));
        ecritSiValeur({m.boite}, m.roueHaute, entier(n / 16));
    } else {
        ecritSiValeur({m.boite}, m.roueBasse, entier(n));
    }
}

// Locks or releases the timer boxes, Command1 and the tabs with their titles together. While
// locked, the choice panel's two buttons are left usable, so the pending timer gets its value
// before another is edited.
void frmREZ1::activeSaisieTempos(bool oui) {
    for (QWidget* w : {static_cast<QWidget*>(txtt2), static_cast<QWidget*>(txtt3), static_cast<QWidget*>(txtte),
                       static_cast<QWidget*>(txtto), static_cast<QWidget*>(Command1)})
        w->setEnabled(oui);
    for (int i = 0; i < nombreOnglets(); ++i) {
        Onglet[size_t(i)]->setEnabled(oui);
        TitreOnglet[size_t(i)]->setEnabled(oui);
    }
}

// The caller must have set valeurInferieure and valeurSuperieure. The timer is kept in
// tempoEnChoix because the box's handler resets tempoEnSaisie right after this returns, long
// before the user answers.
void frmREZ1::ouvreChoix(int16_t tempo) {
    tempoEnChoix = tempo;
    Choix[0]->setText(formateNombre(valeurInferieure, "####0"));
    Choix[1]->setText(formateNombre(valeurSuperieure, "####0"));
    frmTéléaction->hide();
    frmChoixTempo->show();
    frmChoix->show();
    activeSaisieTempos(false);
}

void frmREZ1::choisit(bool superieure) {
    piegeErreur([&] {
        const Minuterie m = minuterie(tempoEnChoix);
        // The box still holds the value typed, so the count comes out as it did when the panel
        // opened. For 103 with n = 20 and a 5 ms step, the lower button sets 100 and the higher
        // one, with n = 21, sets 105.
        int16_t n = rez1::nombrePas(litNombre(m.boite), m.grille.pas);
        if (superieure) ++n;
        *m.nbPas = n;
        const int16_t t = versEntier(double(n) * m.grille.pas);
        formateTexte(m.boite, t);
        ecritRoues(tempoEnChoix, n);
        *m.variable = t;
    });
    // Outside the trapped part on purpose: the panel closes and the boxes and tabs are released
    // even if setting the value failed, otherwise the window would stay locked.
    frmChoixTempo->hide();
    frmChoix->hide();
    frmTéléaction->show();
    activeSaisieTempos(true);
}

// Expects R.SA511_Teleaction to be up to date. Without a signalling scheme the two scheme options
// are hidden, not cleared, so the earlier choice returns with it.
void frmREZ1::appliqueTeleaction() {
    chkAccélération->setVisible(R.SA511_Teleaction);
    chkVerrouillage->setVisible(R.SA511_Teleaction);
    montreBlocage();
}

// To be called after any change of the scheme or its kind. Only the display changes: a hidden To
// keeps its value, and calculeTemporisations still puts it on its grid.
void frmREZ1::montreBlocage() {
    const bool blocage = rez1::tempoBlocageUtile();
    for (QWidget* w : m_blocage) w->setVisible(blocage);
}

// ---- Frame steps ----------------------------------------------------------

void frmREZ1::recadreTrace() {
    // The plot's half-size is the larger of the two out-of-step reaches plus a fifth: 40 and 50
    // give 60.
    double r = 1.2 * std::max(R.REZ1_R_apreg_ht, double(R.REZ1_X_apreg_ht));
    recadreCarre(r);
}

void frmREZ1::apresChargement() {
    core.titreMessage = nomProduit + QStringLiteral(" : Attention");
    core.iconeMessage = 3;
}

void frmREZ1::avantActivation() {
    if (core.initialisationSuspendue) return;
    zones[0].a1->setEnabled(true);
    zones[0].a20->setEnabled(true);
}

void frmREZ1::apresActivation() {
    // After a failed proposal tab 0 is in front already, and nothing is
    // computed from what the failure left.
    if (core.numeroErreur > 0) return;
    ongletCourant = 0;
    changeOnglet(0);
}

// A timer whose nearest grid value is still to be chosen keeps the window.
