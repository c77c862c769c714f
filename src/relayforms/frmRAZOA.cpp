#include "relayforms/frmRAZOA.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "printing/colonnes.h"
#include "relaycalc/calcul_razoa.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {
EtatReglages& R = reglages;

DescriptionFenetre descriptionRAZOA() {
    DescriptionFenetre d;
    d.modele = codeRAZOA;
    d.verification = [] { razoa::verifieReglages(); };
    d.nomPages = QStringLiteral("options");
    d.titres = {QStringLiteral("Zones"), QStringLiteral("out of step"), QStringLiteral("pick up"),
                QStringLiteral("Others"), QStringLiteral("Timers")};
    d.lettres = {{'Z', 0}, {'D', 1}, {'T', 2}, {'P', 3}};
    d.lettresSousAlt = false;
    d.avertissementLiaison =
        QStringLiteral("Attention, the case of the plant - substation links is not studied for the RAZOA.");
    d.questionLigne1 = QStringLiteral("Attention, in mode \"return\"");
    d.questionLigne2 =
        QStringLiteral("the selection of a nail index on the left make re-reckon all the nail indexes on the right.");
    d.boutonContinuer = QStringLiteral("&Continue");
    d.boutonAnnuler = QStringLiteral("&Cancel");
    d.sauteValidationSiSignalee = true;
    d.erreurInitialise = Fermeture::masqueHorsSuperposition;
    d.okAvanceOnglet = true;
    d.okMasque = true;
    return d;
}

const QString ohmS = QStringLiteral("ΩS");
// The labels of ohms, with the two decimals of the boxes and the paper.
const QString ohms = QStringLiteral("#0.00");
const QString ohmP = QStringLiteral("ΩP");

QLabel* rouge(const QString& nom, const QString& texte, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: red"));
    l->hide();
    return l;
}

// Selects an option from the settings without its click handler.
void selectionne(QRadioButton* o) { o->setChecked(true); }

// A wheel or switch setting, or a desired timer: refused outside its box's
// range, as it is typed too.
int16_t litPosition(QLineEdit* b) {
    double bas = 0, haut = 0;
    plageDe(b, bas, haut);
    const int16_t v = litEntier(b);
    if (v < bas || v > haut) refuseEntree(b, QStringLiteral("is out of range."));
    return v;
}
}  // namespace

frmRAZOA::frmRAZOA() : FenetreReglage(descriptionRAZOA()) {
    setObjectName("frmRAZOA");
    construitZones(Options[0]);
    construitAntipompage(Options[1]);
    construitMiseEnRoute(Options[2]);
    construitAutres(Options[3]);
    construitTemporisations(Options[4]);
    piedModele(QStringLiteral("RAZOA"));
    // The third zone set short of the second (its p is searched from p1, as
    // the second's) would leave zone 3 inside zone 2.
    declareLien({{txtx3_bt, txtX2_bt},
                 [] { return R.RAZOA_p3 <= R.RAZOA_P2; },
                 QStringLiteral("X2 ≤ X3 (the third zone reaches at least as far as the second)"),
                 QStringLiteral("raise X3, or lower X2"),
                 {0},
                 lblLienZones});
    declareLien({{txtZr_bt, txtZf_bt, txtdmini},
                 [] { return razoa::dTenu(); },
                 QStringLiteral("Dmini × Zf ≤ Zr ≤ Zf (D = Zr / Zf from Dmini to 1)"),
                 QStringLiteral("change Zr, or Zf or Dmini, so that D lies from Dmini to 1"),
                 {2},
                 lblLienD});
    // Ranges that do not follow the rated current (declarePlages gives the
    // others): Dmini as the circle's candidates allow, the wheels y and Jo
    // and the desired timers held at the largest value the device sets.
    plageSaisie(txtdmini, 0.2, 1);
    plageSaisie(txt_y, razoa::yMini, razoa::yMaxi);
    plageSaisie(txtJo, razoa::joMini, razoa::joMaxi);
    plageSaisie(txtt1dés, 0, razoa::t1Maxi);
    plageSaisie(txtt2dés, 0, razoa::pasT2 * razoa::positionMaxi);
    plageSaisie(txtt3dés, 0, razoa::pasT3 * razoa::positionMaxi);
    plageSaisie(txtt4dés, 0, razoa::pasT4 * razoa::positionMaxi);

    // The state of a window never filled.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->frameStyle() == (QFrame::Panel | QFrame::Sunken)) l->setText(QStringLiteral("0"));
    txtt1reg->setText(QStringLiteral("40"));
    txtq1->setText(QStringLiteral("22"));
    str26->setText(QStringLiteral("0N"));
    str27->setText(QStringLiteral("OFF"));
    str28->setText(QStringLiteral("OFF"));
    // Tied to their boxes from the start: a failed step may never write them.
    for (QLabel* l : {txtX1reg_BT, txtX1Reg_HT, txtR1reg_BT, txtR1reg_HT, txta, txtb, txtP1})
        deriveDe({txtX1_bt, txtr1_bt}, l);
    for (QLabel* l : {txtX2reg_BT, txtX2Reg_HT, txtR2reg_BT, txtR2reg_HT, txtP2}) deriveDe({txtX1_bt, txtr1_bt, txtX2_bt}, l);
    for (QLabel* l : {txtX3reg_BT, txtX3reg_HT, txtR3reg_BT, txtR3reg_HT, txtp3}) deriveDe({txtX1_bt, txtr1_bt, txtx3_bt}, l);
    for (QLabel* l : {txtZ2_HT, txtZ2reg_BT, txtZ2reg_HT, txtm, txtd, txtq1, txtq2}) deriveDe({txtz2_bt}, l);
    for (QLabel* l : {txtZf_HT, txtAA, txtBB, txtZfreg_BT, txtZfreg_HT}) deriveDe({txtZf_bt}, l);
    for (QLabel* l : {txtDD, txtZrreg_BT, txtZrreg_HT}) deriveDe({txtZr_bt, txtZf_bt}, l);
    const std::pair<QLabel*, const QLineEdit*> seules[] = {{txtX1_HT, txtX1_bt}, {txtX2_HT, txtX2_bt}, {txtX3_HT, txtx3_bt},
                                                           {txtR1_HT, txtr1_bt}, {txtZr_HT, txtZr_bt}, {txt_io, txtJo},
                                                           {txt_koprot, txt_y}};
    for (auto [l, b] : seules) deriveDe({b}, l);
}

template <class F>
void frmRAZOA::clic(F&& corps) {
    if (dechargee()) return;
    piegeErreur(std::forward<F>(corps));
}

// ---- pages ----------------------------------------------------------------

void frmRAZOA::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Zones"), page));

    auto* souhaite = cadre(QStringLiteral("desired"), page);
    // A value typed into any of the four boxes sets the three zones from the
    // four; a box the focus only passed through changes nothing.
    auto zone = [&](BoiteTexte** b, const char* nom, const char* texte) {
        *b = creeBoite(souhaite, QString::fromUtf8(nom), QStringLiteral("##0.00"), [this, b] {
            if (texteChange(*b)) calculeZonesSaisies();
        });
        nommeSaisie(*b, QString::fromUtf8(texte));
    };
    zone(&txtX1_bt, "txtX1_bt", "First zone reactance");
    zone(&txtX2_bt, "txtX2_bt", "Second zone reactance");
    zone(&txtx3_bt, "txtx3_bt", "Third zone reactance");
    zone(&txtr1_bt, "txtr1_bt", "First zone resistance");
    // A row of a value in secondary and in primary ohms.
    auto ligne = [this](QGroupBox* g, const char* texte, QWidget* secondaire, QLabel** primaire, const char* nom) {
        *primaire = creeLibelle(g, QString::fromUtf8(nom));
        rangee(g, {texte, secondaire, ohmS, *primaire, ohmP});
    };
    ligne(souhaite, "First zone reactance", txtX1_bt, &txtX1_HT, "txtX1_HT");
    ligne(souhaite, "Second zone reactance", txtX2_bt, &txtX2_HT, "txtX2_HT");
    ligne(souhaite, "Third zone reactance", txtx3_bt, &txtX3_HT, "txtX3_HT");
    ligne(souhaite, "First zone resistance", txtr1_bt, &txtR1_HT, "txtR1_HT");
    v->addWidget(souhaite);
    lblLienZones = creeNoteLien(page, "lblLienZones");
    v->addWidget(lblLienZones);

    auto* regle = cadre(QStringLiteral("set"), page);
    const struct {
        const char* texte;
        QLabel** secondaire;
        const char* nomSecondaire;
        QLabel** primaire;
        const char* nomPrimaire;
    } reglees[] = {
        {"3.2*a/(p1*In)=", &txtX1reg_BT, "txtX1reg_BT", &txtX1Reg_HT, "txtX1Reg_HT"},
        {"3.2*a/(p2*In)=", &txtX2reg_BT, "txtX2reg_BT", &txtX2Reg_HT, "txtX2Reg_HT"},
        {"3.2*a/(p3*In)=", &txtX3reg_BT, "txtX3reg_BT", &txtX3reg_HT, "txtX3reg_HT"},
        {"3.2*b/(p1*In)=", &txtR1reg_BT, "txtR1reg_BT", &txtR1reg_HT, "txtR1reg_HT"},
        {"3.2*b/(p2*In)=", &txtR2reg_BT, "txtR2reg_BT", &txtR2reg_HT, "txtR2reg_HT"},
        {"3.2*b/(p3*In)=", &txtR3reg_BT, "txtR3reg_BT", &txtR3reg_HT, "txtR3reg_HT"},
    };
    for (const auto& r : reglees) {
        *r.secondaire = creeLibelle(regle, QString::fromUtf8(r.nomSecondaire));
        ligne(regle, r.texte, *r.secondaire, r.primaire, r.nomPrimaire);
    }
    v->addWidget(regle);

    auto* parametres = cadre(QStringLiteral("one setting parameters"), page);
    txta = creeLibelle(parametres, "txta");
    txtb = creeLibelle(parametres, "txtb");
    txtP1 = creeLibelle(parametres, "txtP1");
    txtP2 = creeLibelle(parametres, "txtP2");
    txtp3 = creeLibelle(parametres, "txtp3");
    rangee(parametres, {"Parameter a: ", txta, "Parameter b:", txtb});
    rangee(parametres, {"Parameter p1:", txtP1, "Parameter p2:", txtP2, "Parameter p3:", txtp3});
    v->addWidget(parametres);
    v->addStretch();
}

void frmRAZOA::construitAntipompage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("out of step"), page));

    chkPompage = new QCheckBox(QStringLiteral("out of step enabled"), page);
    chkPompage->setObjectName("chkPompage");
    chkPompage->setChecked(true);
    v->addWidget(chkPompage);

    frmpompage = cadre(QStringLiteral("Out of step characteristic setting parameters"), page);
    frmpompage->setObjectName("frmpompage");
    txtm = creeLibelle(frmpompage, "txtm");
    txtd = creeLibelle(frmpompage, "txtd");
    txtq1 = creeLibelle(frmpompage, "txtq1");
    txtq2 = creeLibelle(frmpompage, "txtq2");
    rangee(frmpompage, {"m   =", txtm, "d   =", txtd});
    rangee(frmpompage, {"q1 =", txtq1, "q2 =", txtq2});
    v->addWidget(frmpompage);
    txtq1err[0] = rouge(nomIndexe("txtq1err", 0), QStringLiteral("q1 cannot be lower than 22."), page);
    reservePlace(txtq1err[0]);
    v->addWidget(txtq1err[0]);
    auto* err = new QHBoxLayout;
    err->setSpacing(0);
    txtq1err[1] = rouge(nomIndexe("txtq1err", 1),
                        QStringLiteral("The internal width of the out of step characteristic is at least equal to "
                                       "8 / In ("),
                        page);
    // The red ohm sign fills the note's unit: "8 / In (ΩS)".
    txtWerr = rouge("txtWerr", QStringLiteral("ΩS)"), page);
    reservePlace(txtq1err[1]);
    reservePlace(txtWerr);
    err->addWidget(txtq1err[1]);
    err->addWidget(txtWerr);
    err->addStretch();
    v->addLayout(err);

    auto* largeur = cadre(QStringLiteral("Width of the out of step internal characteristic "), page);
    frmLargeur = largeur;
    txtz2_bt = creeBoite(largeur, "txtz2_bt", QStringLiteral("##0.00"), [this] {
        const double z2 = litValeur(txtz2_bt);
        razoa::verifieLargeur(z2);
        R.RAZOA_z2_bt = z2;
        calculeAntipompage();
    });
    nommeSaisie(txtz2_bt, QStringLiteral("Desired width"));
    txtZ2_HT = creeLibelle(largeur, "txtZ2_HT");
    txtZ2reg_BT = creeLibelle(largeur, "txtZ2reg_BT");
    txtZ2reg_HT = creeLibelle(largeur, "txtZ2reg_HT");
    rangee(largeur, {"Desired width", txtz2_bt, ohmS, txtZ2_HT, ohmP});
    rangee(largeur, {"Set width = 8*m*d*(q1+q2)/(22*In)", txtZ2reg_BT, ohmS, txtZ2reg_HT, ohmP});
    v->addWidget(largeur);
    v->addStretch();

    // The switch sets the function alone, in the mode the engineer chose.
    connect(chkPompage, &QCheckBox::toggled, this, [this] {
        basculeFonction([this] { clic([&] { calculeAntipompage(); }); });
    });
}

void frmRAZOA::construitMiseEnRoute(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("pick up"), page));

    auto* parametres = cadre(QStringLiteral("Pick up setting parameters"), page);
    txtdmini = creeBoite(parametres, "txtdmini", QStringLiteral("0.0#"), [this] {
        // Re-proposes Zf and Zr: only for a Dmini typed, not for a box the
        // focus merely passed through (that would drop the typed reaches).
        if (!texteChange(txtdmini)) return;
        const float dmini = litSimple(txtdmini);
        // The circle's candidates D run from Dmini to 1 in steps of 0.05, 16 at
        // most: a Dmini that leaves none or too many cannot be proposed.
        const int n = razoa::nombreCandidats(dmini);
        if (n < 1 || n > 16) refuseEntree(txtdmini, QStringLiteral("is out of range."));
        // Outside the proposal mode Dmini only bounds D = Zr / Zf: the
        // reaches the user set stay.
        if (!core.modeReglerTout) {
            R.RAZOA_dmini = dmini;
            regleMiseEnRoute();
            verifiePortees();
            return;
        }
        piegeErreur([&] {
            const EtapeCalcul etape("the pick-up characteristic");
            razoa::ChoixMiseEnRoute choix;
            choix.cercle = chkmrc->isChecked();
            choix.lentille = chkmrl->isChecked();
            choix.dmini = dmini;
            choix.teta60 = chktet60->isChecked();
            try {
                razoa::proposeMiseEnRoute(choix, limiteZfPompage, true);
            } catch (const razoa::LiaisonNonEtudiee&) {
                arreteLiaisonNonEtudiee();
            }
            razoa::calculeParametresMiseEnRoute();
            ecritMiseEnRoute();
            verifiePortees();
        });
    });
    nommeSaisie(txtdmini, QStringLiteral("Dmini"));
    txtAA = creeLibelle(parametres, "txtAA");
    txtBB = creeLibelle(parametres, "txtBB");
    txtDD = creeLibelle(parametres, "txtDD");
    rangee(parametres, {"Dmini:", txtdmini, "A: ", txtAA, "B:", txtBB, "D:", txtDD});
    v->addWidget(parametres);

    auto* souhaite = cadre(QStringLiteral("desired"), page);
    // Zf and Zr within what the device sets (their ranges), typed in any
    // order; D, the set reaches and their labels follow them as the pick-up
    // step derives them, once D = Zr / Zf lies within Dmini..1.
    txtZf_bt = creeBoite(souhaite, "txtZf_bt", QStringLiteral("##0.00"), [this] {
        R.RAZOA_Zf_bt = litValeur(txtZf_bt);
        regleMiseEnRoute();
        verifiePortees();
    });
    nommeSaisie(txtZf_bt, QStringLiteral("Forward impedance Zf"));
    txtZr_bt = creeBoite(souhaite, "txtZr_bt", QStringLiteral("##0.00"), [this] {
        R.RAZOA_Zr_bt = litValeur(txtZr_bt);
        regleMiseEnRoute();
        verifiePortees();
    });
    nommeSaisie(txtZr_bt, QStringLiteral("Backward impedance Zr"));
    txtZf_HT = creeLibelle(souhaite, "txtZf_HT");
    txtZr_HT = creeLibelle(souhaite, "txtZr_HT");
    rangee(souhaite, {"Forward impedance Zf", txtZf_bt, ohmS, txtZf_HT, ohmP});
    rangee(souhaite, {"Backward impedance Zr", txtZr_bt, ohmS, txtZr_HT, ohmP});
    v->addWidget(souhaite);
    lblLienD = creeNoteLien(page, "lblLienD");
    v->addWidget(lblLienD);

    auto* regle = cadre(QStringLiteral("set"), page);
    txtZfreg_BT = creeLibelle(regle, "txtZfreg_BT");
    txtZrreg_BT = creeLibelle(regle, "txtZrreg_BT");
    txtZfreg_HT = creeLibelle(regle, "txtZfreg_HT");
    txtZrreg_HT = creeLibelle(regle, "txtZrreg_HT");
    rangee(regle, {"5*A/(B*In)=", txtZfreg_BT, ohmS, txtZfreg_HT, ohmP});
    rangee(regle, {"D*Zf =", txtZrreg_BT, ohmS, txtZrreg_HT, ohmP});
    v->addWidget(regle);

    auto* bas = new QHBoxLayout;
    auto* angle = cadre(QStringLiteral("Angle teta"), page);
    chktet75 = creeOption(angle, nomIndexe("chktet", 75), QStringLiteral("75°"));
    chktet60 = creeOption(angle, nomIndexe("chktet", 60), QStringLiteral("60°"));
    chktet60->setChecked(true);
    rangee(angle, {chktet75, chktet60});
    bas->addWidget(angle);
    auto* forme = cadre(QStringLiteral("Shape of the characteristic"), page);
    chkmrc = creeOption(forme, "chkmrc", QStringLiteral("Circle"));
    chkmrl = creeOption(forme, "chkmrl", QStringLiteral("lens"));
    chkmrc->setChecked(true);
    rangee(forme, {chkmrc, chkmrl});
    bas->addWidget(forme);
    v->addLayout(bas);
    v->addStretch();

    // The shape and the angle set what they name and leave the mode as it
    // is: the proposal mode proposes the pick-up again, "Modify" works it
    // out from the reaches as they stand.
    auto forme_ = [this](bool cercle) {
        proposeSurClic([&] {
            clic([&] {
                R.RAZOA_mrc = cercle;
                R.RAZOA_mrl = !cercle;
                calculeMiseEnRoute();
            });
        });
    };
    connect(chkmrc, &QRadioButton::clicked, this, [forme_] { forme_(true); });
    connect(chkmrl, &QRadioButton::clicked, this, [forme_] { forme_(false); });
    for (QRadioButton* o : {chktet60, chktet75})
        connect(o, &QRadioButton::clicked, this, [this] {
            proposeSurClic([this] {
                clic([&] {
                    R.PD3A_teta = chktet60->isChecked() ? 60.f : 75.f;
                    calculeMiseEnRoute();
                });
            });
        });
}

void frmRAZOA::construitAutres(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Others"), page));

    auto* signal = cadre(QStringLiteral("Signalling scheme"), page);
    chkTéléaction = new QCheckBox(QStringLiteral("Presence of signalling scheme"), signal);
    chkTéléaction->setObjectName("chkTéléaction");
    chkTéléaction->setChecked(true);
    Frame2 = new QGroupBox(signal);
    Frame2->setObjectName("Frame2");
    auto* vf = new QVBoxLayout(Frame2);
    chkac = creeOption(Frame2, "chkac", QStringLiteral("acceleration"));
    chkver = creeOption(Frame2, "chkver", QStringLiteral("Blocking overreach"));
    chkac->setChecked(true);
    vf->addWidget(chkac);
    vf->addWidget(chkver);
    rangee(signal, {chkTéléaction});
    rangee(signal, {Frame2});
    v->addWidget(signal);

    auto* terre = cadre(QStringLiteral("Earth factor"), page);
    txt_y = creeBoite(terre, "txt_y", QStringLiteral("#0"), [this] {
        R.RAZOA_y = litPosition(txt_y);
        R.PD3A_ko_reg = R.RAZOA_y / 10.0;
        formateTexte(txt_y, R.RAZOA_y);
        ecritDerive(txt_koprot, R.PD3A_ko_reg, "0.0");
    });
    nommeSaisie(txt_y, QStringLiteral("Earth factor Y"));
    txt_koprot = creeLibelle(terre, "txt_koprot");
    rangee(terre, {"Y =", txt_y, "(1 to 15)", "ko = ", txt_koprot});
    v->addWidget(terre);

    auto* residuel = cadre(QStringLiteral("Residual current threshold"), page);
    txtJo = creeBoite(residuel, "txtJo", QStringLiteral("0"), [this] {
        R.RAZOA_Jo = litPosition(txtJo);
        R.PXLC_ir = 0.2 * R.RAZOA_Jo;
        formateTexte(txtJo, R.RAZOA_Jo);
        ecritDerive(txt_io, double(float(0.2 * R.RAZOA_Jo)), "0.0");
    });
    nommeSaisie(txtJo, QStringLiteral("Residual current threshold Jo"));
    txt_io = creeLibelle(residuel, "txt_io");
    rangee(residuel, {"Jo =", txtJo, "(1 to 8)", "Io = ", txt_io, "In"});
    v->addWidget(residuel);
    v->addStretch();

    connect(chkTéléaction, &QCheckBox::toggled, this, [this](bool oui) {
        basculeFonction([&] {
            clic([&] {
                R.SA511_Teleaction = oui;
                calculeKoEtTemporisations();
            });
        });
    });
    for (QRadioButton* o : {chkac, chkver})
        connect(o, &QRadioButton::clicked, this, [this] { clic([&] { calculeKoEtTemporisations(); }); });
}

void frmRAZOA::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Timers"), page));

    auto* g1 = cadre(QStringLiteral("First step timer"), page);
    // The set value and the straps follow the box as it is typed, and as it
    // is written from the settings.
    auto regleT1 = [this] {
        refuseVide(txtt1dés, QStringLiteral("type the value, 0 for no delay."));
        const int16_t t = litPosition(txtt1dés);
        if (!razoa::t1Reglable(t))
            refuseEntree(txtt1dés, QStringLiteral("lies between 0 and 40 ms, where the device sets no first step "
                                                  "timer: type 0 for no delay, or from 35 ms for 40 ms."));
        R.PD3A_t1 = t;
        R.RAZOA_t1reg = razoa::regleT1(t);
        ecrit(txtt1reg, R.RAZOA_t1reg, "##0");
        ecritSangles(R.RAZOA_t1reg);
    };
    txtt1dés = creeBoite(g1, "txtt1dés", QStringLiteral("###0"), [this, regleT1] {
        regleT1();
        formateTexte(txtt1dés, R.PD3A_t1);
    });
    nommeSaisie(txtt1dés, QStringLiteral("First step timer"));
    surChangement(txtt1dés, regleT1);
    txtt1reg = creeLibelle(g1, "txtt1reg");
    str26 = creeLibelle(g1, "str26");
    str27 = creeLibelle(g1, "str27");
    str28 = creeLibelle(g1, "str28");
    declareTemporisation(txtt1dés, QStringLiteral("PD3A_t1"), {txtt1reg, str26, str27, str28});
    rangee(g1, {"T1 desired = ", txtt1dés, "ms", "T1 set = ", txtt1reg, "ms"});
    rangee(g1, {"Position of the straps", "S2:6", str26, "S2:7", str27, "S2:8", str28});
    v->addWidget(g1);

    struct Tempo {
        const char* cadre;
        const char* boite;
        const char* regle;
        const char* position;
        const char* numero;
        int16_t pas;
        int16_t* desire;
        int16_t* reglee;
        int16_t* pos;
        BoiteTexte** box;
        QLabel** libelle;
        QLabel** libellePosition;
    };
    const Tempo tempos[] = {
        {"Second step timer", "txtt2dés", "txtT2Reg", "txtPT2", "2", razoa::pasT2, &R.PD3A_t2, &R.RAZOA_T2Reg,
         &R.RAZOA_PT2, &txtt2dés, &txtT2Reg, &txtPT2},
        {"Third step timer", "txtt3dés", "txtT3Reg", "txtPT3", "3", razoa::pasT3, &R.PD3A_t3, &R.RAZOA_T3Reg,
         &R.RAZOA_PT3, &txtt3dés, &txtT3Reg, &txtPT3},
        {"Fourth step timer", "txtt4dés", "txtT4Reg", "txtPT4", "4", razoa::pasT4, &R.PD3A_t4, &R.RAZOA_T4Reg,
         &R.RAZOA_PT4, &txtt4dés, &txtT4Reg, &txtPT4},
    };
    for (const Tempo& t : tempos) {
        auto* g = cadre(QString::fromUtf8(t.cadre), page);
        auto regle = [t] {
            refuseVide(*t.box, QStringLiteral("type the value, 0 for no delay."));
            const int16_t d = litPosition(*t.box);
            // A timer its step would set to 0 ms, no delay, is not taken.
            const razoa::PositionTempo p = razoa::regleTempo(d, t.pas);
            refuseArrondiAZero(*t.box, p.reglee, QStringLiteral("%1 ms").arg(t.pas),
                               QStringLiteral("at least %1 ms").arg(t.pas / 2));
            *t.desire = d;
            *t.reglee = p.reglee;
            *t.pos = p.position;
            ecrit(*t.libelle, p.reglee, "##0");
            ecrit(*t.libellePosition, p.position, "##0");
        };
        *t.box = creeBoite(g, QString::fromUtf8(t.boite), QStringLiteral("###0"), [this, t, regle] {
            regle();
            formateTexte(*t.box, *t.desire);
            // RGZA30's timer is the set T2 or T3 its switch takes.
            if ((t.desire == &R.PD3A_t2 && chkrgza->isChecked()) || (t.desire == &R.PD3A_t3 && chkrgzb->isChecked()))
                R.RAZOA_TReg = *t.reglee;
            ecritTReg();
        });
        nommeSaisie(*t.box, QString::fromUtf8(t.cadre));
        surChangement(*t.box, regle);
        *t.libelle = creeLibelle(g, QString::fromUtf8(t.regle));
        *t.libellePosition = creeLibelle(g, QString::fromUtf8(t.position));
        declareTemporisation(*t.box, QStringLiteral("PD3A_t") + QString::fromUtf8(t.numero),
                             {*t.libelle, *t.libellePosition});
        const QString n = QString::fromUtf8(t.numero);
        rangee(g, {"T" + n + " desired = ", *t.box, "ms", "T" + n + " set = ", *t.libelle, "ms"});
        rangee(g, {"Position of the switch", *t.libellePosition});
        v->addWidget(g);
    }

    Frame3D14 = cadre(QStringLiteral("Tripping by relay RGZA30"), page);
    Frame3D14->setObjectName("Frame3D14");
    chkrgza = creeOption(Frame3D14, "chkrgza", QStringLiteral("1"));
    chkrgzb = creeOption(Frame3D14, "chkrgzb", QStringLiteral("2"));
    chkrgza->setChecked(true);
    txtTReg = creeLibelle(Frame3D14, "txtTReg");
    rangee(Frame3D14, {"position of the switch  X1", chkrgza, chkrgzb});
    rangee(Frame3D14, {"T set= (T2 or T3) =", txtTReg, "ms"});
    v->addWidget(Frame3D14);
    v->addStretch();

    connect(chkrgza, &QRadioButton::clicked, this, [this] { clicRGZA(true); });
    connect(chkrgzb, &QRadioButton::clicked, this, [this] { clicRGZA(false); });
}

// ---- handlers ---------------------------------------------------------------

void frmRAZOA::ecritSangles(int16_t t1reg) {
    std::array<QString, 3> etats;
    if (!razoa::sanglesT1(t1reg, etats)) return;
    str26->setText(etats[0]);
    str27->setText(etats[1]);
    str28->setText(etats[2]);
}

void frmRAZOA::ecritTemporisations() {
    ecrit(txtt1reg, R.RAZOA_t1reg, "##0");
    ecritSangles(R.RAZOA_t1reg);
    for (auto [reglee, position, libelle, libellePosition] :
         {std::tuple{R.RAZOA_T2Reg, R.RAZOA_PT2, txtT2Reg, txtPT2}, std::tuple{R.RAZOA_T3Reg, R.RAZOA_PT3, txtT3Reg, txtPT3},
          std::tuple{R.RAZOA_T4Reg, R.RAZOA_PT4, txtT4Reg, txtPT4}}) {
        ecrit(libelle, reglee, "##0");
        ecrit(libellePosition, position, "##0");
    }
}

void frmRAZOA::clicRGZA(bool t2) {
    clic([&] {
        QRadioButton* o = t2 ? chkrgza : chkrgzb;
        if (!o->isChecked()) return;
        R.RAZOA_TReg = t2 ? R.RAZOA_T2Reg : R.RAZOA_T3Reg;
        ecritTReg();
    });
}

void frmRAZOA::ecritTReg() {
    if (temporisationReglee(chkrgza->isChecked() ? QStringLiteral("PD3A_t2") : QStringLiteral("PD3A_t3")))
        ecrit(txtTReg, R.RAZOA_TReg, "##0");
    else
        txtTReg->clear();
}

void frmRAZOA::calculeZonesSaisies() {
    // A zone beyond what the device sets with the others stands at its end,
    // and the check tells it.
    razoa::zonesSaisies(litValeur(txtX1_bt), litValeur(txtX2_bt), litValeur(txtx3_bt), litValeur(txtr1_bt));
    ecritZones();
    verifieReglages();
}

// ---- steps -----------------------------------------------------------------

void frmRAZOA::choisitDepuisReglages() {
    // The boxes show the setting held; their click handlers would re-propose.
    {
        const QSignalBlocker b1(chkPompage), b2(chkTéléaction);
        chkPompage->setChecked(R.PD3A_Pompage);
        chkTéléaction->setChecked(R.SA511_Teleaction);
    }
    if (R.PD3A_Acceleration)
        selectionne(chkac);
    else if (R.PD3A_Verrouillage)
        selectionne(chkver);
    if (R.RAZOA_mrc)
        selectionne(chkmrc);
    else if (R.RAZOA_mrl)
        selectionne(chkmrl);
    selectionne(R.PD3A_teta == 60 ? chktet60 : chktet75);
}

void frmRAZOA::declarePlages() {
    const double In = reseau.courantSecondaire;
    if (!(In > 0)) return;
    // The zones' desired reaches and R1 take every value the proposal
    // writes: set at the device's bound beyond it, told as a gap.
    for (BoiteTexte* b : {txtX1_bt, txtX2_bt, txtx3_bt, txtr1_bt}) plageSaisie(b, 0.01, razoa::desirMaxi);
    const razoa::Plage largeur = razoa::plageLargeur(In);
    plageSaisie(txtz2_bt, largeur.bas, largeur.haut);
    // Zf as the device sets it; Zr = D × Zf with D from 0.2 (the smallest
    // Dmini) to 1.
    const razoa::Plage zf = razoa::plageZf(In);
    plageSaisie(txtZf_bt, zf.bas, zf.haut);
    plageSaisie(txtZr_bt, razoa::centiemeAuDessus(0.2 * zf.bas), zf.haut);
}

void frmRAZOA::regleMiseEnRoute() {
    if (!lienRompu(txtZr_bt)) {
        razoa::calculeParametresMiseEnRoute();
        ecritMiseEnRoute();
        return;
    }
    // Zf and its set reach alone: D = Zr / Zf and what it gives wait for
    // the tie.
    razoa::calculeZfRegle();
    ecritMiseEnRoute();
    for (QLabel* l : {txtDD, txtZrreg_BT, txtZrreg_HT}) l->setText(texteNonFini);
}

void frmRAZOA::verifiePortees() {
    // The reaches and the check (its gaps) follow a pick-up typed, once its
    // tie holds; a reach the shape cannot give is told by the page's step.
    if (lienRompu(txtZr_bt)) return;
    sauf(razoa::calculePortees);
    verifieReglages();
}

void frmRAZOA::afficheReglages() {
    // A setting never made (its zones never set: a is 4 to 99 once they are)
    // opens on the proposal, in either mode, so that its boxes hold values
    // its OK takes.
    const SurProposition proposition(R.RAZOA_a == 0);
    declarePlages();
    piegeErreur([&] {
        // A desired timer shows as its box takes it: within its range, and a
        // value the device sets as asked (the set value otherwise).
        R.PD3A_t1 = int16_t(std::clamp<int>(R.PD3A_t1, 0, razoa::t1Maxi));
        if (!razoa::t1Reglable(R.PD3A_t1)) R.PD3A_t1 = razoa::regleT1(R.PD3A_t1);
        for (auto [t, pas] : {std::pair{&R.PD3A_t2, razoa::pasT2}, std::pair{&R.PD3A_t3, razoa::pasT3},
                              std::pair{&R.PD3A_t4, razoa::pasT4}}) {
            *t = int16_t(std::clamp<int>(*t, 0, pas * razoa::positionMaxi));
            if (!razoa::tempoReglable(*t, pas)) *t = 0;
        }
        razoa::regleTemporisations();
        formateTexte(txtt1dés, R.PD3A_t1);
        formateTexte(txtt2dés, R.PD3A_t2);
        formateTexte(txtt3dés, R.PD3A_t3);
        formateTexte(txtt4dés, R.PD3A_t4);
        ecritTemporisations();
        choisitOption(R.RAZOA_T2Reg == R.RAZOA_TReg ? chkrgza : chkrgzb);
        ecritTReg();
        if (core.modeReglerTout) {
            R.PD3A_teta = 60;
            R.RAZOA_dmini = 0.2f;
            formateTexte(txtdmini, R.RAZOA_dmini);
        } else if (R.RAZOA_mrc || R.RAZOA_mrl) {
            // A RAZOA setting always has a pick-up shape; without one the
            // settings hold none yet and the boxes keep their state.
            choisitDepuisReglages();
        }
        calculeZones();
    });
}

void frmRAZOA::ecritZones() {
    // Ohms with two decimals, as the boxes and the paper show them; a set
    // value's primary as the report prints it. a, b and P1 come from X1 and
    // R1, each outer zone's P from its reach too.
    formateTexte(txtX1_bt, R.PD3A_X1_bt);
    formateTexte(txtX2_bt, R.PD3A_X2_bt);
    formateTexte(txtx3_bt, R.PD3A_x3_bt);
    formateTexte(txtr1_bt, R.RAZOA_r1_bt);
    ecritDerive(txtX1_HT, primaireDe(txtX1_bt), ohms);
    ecritDerive(txtX2_HT, primaireDe(txtX2_bt), ohms);
    ecritDerive(txtX3_HT, primaireDe(txtx3_bt), ohms);
    ecritDerive(txtR1_HT, primaireDe(txtr1_bt), ohms);
    ecritDerive(txtX1reg_BT, R.PD3A_X1reg_BT, ohms);
    ecritDerive(txtX1Reg_HT, R.PD3A_X1Reg_HT, ohms);
    ecritDerive(txtX2reg_BT, R.PD3A_X2reg_BT, ohms);
    ecritDerive(txtX2Reg_HT, R.PD3A_X2Reg_HT, ohms);
    ecritDerive(txtX3reg_BT, R.PD3A_X3reg_BT, ohms);
    ecritDerive(txtX3reg_HT, R.PD3A_X3reg_HT, ohms);
    ecritDerive(txtR1reg_BT, R.RAZOA_R1reg_BT, ohms);
    ecritDerive(txtR2reg_BT, R.RAZOA_R2reg_BT, ohms);
    ecritDerive(txtR3reg_BT, R.RAZOA_R3reg_BT, ohms);
    ecritDerive(txtR1reg_HT, R.RAZOA_R1reg_HT, ohms);
    ecritDerive(txtR2reg_HT, R.RAZOA_R2reg_HT, ohms);
    ecritDerive(txtR3reg_HT, R.RAZOA_R3reg_HT, ohms);
    ecritDerive(txta, R.RAZOA_a, "#0");
    ecritDerive(txtb, R.RAZOA_b, "#0");
    ecritDerive(txtP1, R.RAZOA_P1, "#0");
    ecritDerive(txtP2, R.RAZOA_P2, "#0");
    ecritDerive(txtp3, R.RAZOA_p3, "#0");
}

void frmRAZOA::calculeZones() {
    piegeErreur([&] {
        const EtapeCalcul etape("the zones");
        if (core.modeReglerTout) razoa::proposeZones();
        razoa::limiteZones();
        ecritZones();
        calculeAntipompage();
    });
}

void frmRAZOA::calculeAntipompage() {
    piegeErreur([&] {
        const EtapeCalcul etape("the out-of-step band");
        limiteZfPompage = 10000;
        txtq1err[0]->hide();
        txtq1err[1]->hide();
        txtWerr->hide();
        R.PD3A_Pompage = chkPompage->isChecked();
        // Switched off, the band sets nothing on the relay: it is not shown.
        frmpompage->setVisible(R.PD3A_Pompage);
        frmLargeur->setVisible(R.PD3A_Pompage);
        if (core.modeReglerTout) {
            try {
                razoa::proposeLargeur();
            } catch (const razoa::LiaisonNonEtudiee&) {
                arreteLiaisonNonEtudiee();
            }
        }
        const int16_t q1 = razoa::calculeBande();
        if (q1 < 22 && R.PD3A_Pompage) {
            txtq1err[0]->show();
            txtq1err[1]->show();
            txtWerr->show();
        }
        formateTexte(txtz2_bt, R.RAZOA_z2_bt);
        ecritDerive(txtZ2_HT, primaireDe(txtz2_bt), ohms);
        ecritDerive(txtZ2reg_BT, R.RAZOA_Z2reg_BT, ohms);
        ecritDerive(txtZ2reg_HT, R.RAZOA_Z2reg_HT, ohms);
        ecritDerive(txtm, R.RAZOA_m, "0");
        ecritDerive(txtd, R.RAZOA_d, "0.00");
        ecritDerive(txtq1, q1, "00");
        ecritDerive(txtq2, R.RAZOA_q2, "0");
        calculeMiseEnRoute();
    });
}

void frmRAZOA::ecritMiseEnRoute() {
    formateTexte(txtZf_bt, R.RAZOA_Zf_bt);
    formateTexte(txtZr_bt, R.RAZOA_Zr_bt);
    formateTexte(txtdmini, R.RAZOA_dmini);
    // A, B and set Zf from Zf; D and set Zr from Zr and Zf.
    ecritDerive(txtZf_HT, primaireDe(txtZf_bt), ohms);
    ecritDerive(txtZr_HT, primaireDe(txtZr_bt), ohms);
    ecritDerive(txtAA, R.RAZOA_AA, "#0");
    ecritDerive(txtBB, R.RAZOA_BB, "#0.00");
    ecritDerive(txtDD, R.RAZOA_DD, "#0.00");
    ecritDerive(txtZfreg_BT, R.RAZOA_Zfreg_BT, ohms);
    ecritDerive(txtZrreg_BT, R.RAZOA_Zrreg_BT, ohms);
    ecritDerive(txtZfreg_HT, R.RAZOA_Zfreg_HT, ohms);
    ecritDerive(txtZrreg_HT, R.RAZOA_Zrreg_HT, ohms);
}

void frmRAZOA::calculeMiseEnRoute() {
    piegeErreur([&] {
        const EtapeCalcul etape("the pick-up characteristic");
        reseau.casTransit = 0;
        if (core.modeReglerTout) {
            razoa::ChoixMiseEnRoute choix;
            choix.cercle = chkmrc->isChecked();
            choix.lentille = chkmrl->isChecked();
            if (reseau.typeLiaison == 0) choix.dmini = versSimple(litNombre(txtdmini));
            choix.teta60 = chktet60->isChecked();
            try {
                razoa::proposeMiseEnRoute(choix, limiteZfPompage);
            } catch (const razoa::LiaisonNonEtudiee&) {
                arreteLiaisonNonEtudiee();
            }
        }
        // While D = Zr / Zf lies outside Dmini..1 nothing is computed from it.
        regleMiseEnRoute();
        if (!lienRompu(txtZr_bt)) calculeKoEtTemporisations();
    });
}

void frmRAZOA::calculeKoEtTemporisations() {
    piegeErreur([&] {
        const EtapeCalcul etape("the earth factor, the reaches and the timers");
        const bool proposition = core.modeReglerTout;
        razoa::calculeTerre(proposition);
        formateTexte(txtJo, R.RAZOA_Jo);
        ecritDerive(txt_io, R.PXLC_ir, "0.0");
        formateTexte(txt_y, R.RAZOA_y);
        ecritDerive(txt_koprot, R.PD3A_ko_reg, "0.0");
        // The reaches are the shape's shown (a proposal that failed before
        // it left the setting none).
        R.RAZOA_mrc = chkmrc->isChecked();
        R.RAZOA_mrl = chkmrl->isChecked();
        razoa::calculePortees();
        if (proposition) selectionne(reseau.ligneLongue ? chkac : chkver);
        Frame2->setVisible(chkTéléaction->isChecked());
        // The setting follows the boxes it is shown with.
        R.SA511_Teleaction = chkTéléaction->isChecked();
        R.PD3A_Acceleration = chkac->isChecked();
        R.PD3A_Verrouillage = chkver->isChecked();
        Frame3D14->setVisible(reseau.typeLigne == 3 || (R.SA511_Teleaction && R.PD3A_Verrouillage));
        if (proposition) {
            // T1 0 with acceleration, 40 ms with the blocking overreach; T2 to
            // T4 0.
            R.PD3A_t1 = int16_t(R.PD3A_Acceleration ? 0 : 40);
            R.PD3A_t2 = R.PD3A_t3 = R.PD3A_t4 = 0;
            // None of them typed: the engineer types them.
            for (int i = 1; i <= 4; ++i) oublieTemporisation(QStringLiteral("PD3A_t%1").arg(i));
            for (auto [box, t] : {std::pair{txtt1dés, R.PD3A_t1}, std::pair{txtt2dés, R.PD3A_t2},
                                  std::pair{txtt3dés, R.PD3A_t3}, std::pair{txtt4dés, R.PD3A_t4}})
                formateTexte(box, t);
        }
        // The set timers are the calculation's, from the desired ones.
        razoa::regleTemporisations();
        ecritTemporisations();
        verifieReglages();
    });
}

void frmRAZOA::verifieReglages() {
    piegeErreur([&] {
        const EtapeCalcul etape("the check against the setting guide");
        razoa::verifieReglages();
    });
}

void frmRAZOA::etapeOnglet(int i) {
    switch (i) {
    case 0: calculeZones(); break;
    case 1: calculeAntipompage(); break;
    case 2: calculeMiseEnRoute(); break;
    case 3: calculeKoEtTemporisations(); break;
    case 4: verifieReglages(); break;
    default: break;
    }
}

void frmRAZOA::recadreTrace() {
    double a = 1.2 * R.RAZOA_Zf_HT;
    double b = 1.2 * R.RAZOA_Zr_HT;
    double c = (a + b) / 2;
    a = std::min(a, 1000.0);
    b = std::min(b, 1000.0);
    c = std::min(c, 1000.0);
    if (trace.imageTrace) trace.imageTrace->echelle(-b, c, a, -c);
}
