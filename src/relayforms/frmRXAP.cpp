#include "relayforms/frmRXAP.h"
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
#include "plot/trace.h"
#include "relaycalc/calcul_rxap.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
EtatReglages& R = reglages;

DescriptionFenetre descriptionRXAP() {
    DescriptionFenetre d;
    d.modele = codeRXAP;
    d.verification = [] { rxap::verifieReglages(); };
    d.sansBoite = [] { R.PD3A_teta = rxap::tetaPropose(); };
    d.titrePosteDabord = false;
    d.titres = {QStringLiteral("Zones"), QStringLiteral("Pick up"), QStringLiteral("choice"), QStringLiteral("timers")};
    d.lettres = {{'Z', 0}, {'D', 1}, {'T', 2}, {'P', 3}};
    d.lettresSousAlt = false;
    d.avertissementLiaison = QStringLiteral("Attention, the case of the plant-ubstation link is not studied for the RXAP.");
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
const QString ohmP = QStringLiteral("ΩP");

QLabel* libelle(const QString& base, int i, const QString& texte, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nomIndexe(base, i));
    return l;
}

QRadioButton* option(const QString& nom, const QString& texte, QWidget* parent) {
    auto* b = new QRadioButton(texte, parent);
    b->setObjectName(nom);
    return b;
}

// The number as typed held to the box's range, not only its view on the
// box's decimals: the range named is the values the box takes (the earth
// factor refuses 0.39, which its one decimal shows as 0.4).
void refuseTapeHorsPlage(QLineEdit* b) {
    double bas = 0, haut = 0, tape = 0;
    if (plageDe(b, bas, haut) && nombreSaisi(b, tape) && (tape < bas || tape > haut))
        refuseEntree(b, QStringLiteral("is out of range."));
}

}  // namespace

frmRXAP::frmRXAP() : FenetreReglage(descriptionRXAP()) {
    setObjectName("frmRXAP");
    construitZones(Options[0]);
    construitMiseEnRoute(Options[1]);
    construitChoix(Options[2]);
    construitTemporisations(Options[3]);
    piedModele(QStringLiteral("RXAP"));
    // The device's ranges, as the hints beside the boxes give them: MR and
    // MRAP follow the relay type (plagesType), the image is held to its
    // steps, the earth factor to the nearest value of its list; the zones
    // from the smallest tap in parallel to the largest in series.
    plagesType();
    plageSaisie(txtimag, 0, rxap::imageMaxi);
    plageSaisie(txtfocale, 3, 12);
    plageSaisie(txtexcmr, 0.8, 0.9);
    plageSaisie(txtexcap, 0.65, 0.73);
    plageSaisie(txtkoprot, 0.4, 1);
    // The timers: a 16-bit number of milliseconds.
    for (BoiteTexte* b : {txtt1, txtt2, txtt3, txtt4}) plageSaisie(b, 0, 32767);
    // Zones in order, typed in any order and checked when the user confirms.
    declareLien({{txtX2_bt, txtX1_bt}, rxap::zonesEnOrdre,
                 QStringLiteral("X1 ≤ X2 (the first zone within the second)"), QStringLiteral("raise X2 or lower X1"),
                 {0}, noteZones});
    declareLien({{txtmrap, txtmr}, rxap::rayonsEnOrdre,
                 QStringLiteral("MR < MRAP (the out-of-step circle around the pick-up circle)"),
                 QStringLiteral("raise MRAP or lower MR, or disable the out-of-step zone"), {1}, noteRayons});
}

void frmRXAP::plagesType() {
    // Both types together while the type is neither.
    double bas = 0.1, haut = 9.6;
    rxap::plageZone(R.RXAP_type, bas, haut);
    plageSaisie(txtX1_bt, bas, haut);
    plageSaisie(txtX2_bt, bas, haut);
    bas = 2;
    haut = 9;
    rxap::plageMr(R.RXAP_type, bas, haut);
    plageSaisie(txtmr, bas, haut);
    bas = 4;
    haut = 12;
    rxap::plageMrap(R.RXAP_type, bas, haut);
    plageSaisie(txtmrap, bas, haut);
}

BoiteTexte* frmRXAP::boiteValeur(QWidget* parent, const char* nom, const QString& format, BoiteTexte* frmRXAP::*membre,
                                 double* variable, const QString& nomSaisie, void (frmRXAP::*etape)(),
                                 double (*reglable)(double)) {
    this->*membre = creeBoite(parent, QString::fromUtf8(nom), format, [this, membre, variable, etape, reglable] {
        BoiteTexte* b = this->*membre;
        refuseVide(b);
        if (texteChange(b)) refuseTapeHorsPlage(b);
        *variable = litValeur(b);
        if (reglable) {
            const double tape = *variable;
            *variable = reglable(*variable);
            // A value the relay's step would turn into 0 (no image) is not
            // the one typed.
            if (*variable == 0 && tape != 0)
                refuseEntree(b, QStringLiteral("would be set at 0, the relay's nearest step: type 0 itself, or a "
                                               "larger value."));
        }
        formateTexte(b, *variable);
        // A value that makes a computable setting fail (an ellipse whose
        // eccentricities the load area leaves no room for, say) is refused,
        // not left pending for OK to drop silently; a setting already failing
        // keeps its error. A pick-up that does not reach the far end is a
        // finding of the checks, not a failure.
        const bool echecAvant = reglageEnEchec();
        const int16_t avant = core.numeroErreur;
        core.numeroErreur = 0;
        (this->*etape)();
        if (core.numeroErreur != 0 && !echecAvant) leveErreur(core.numeroErreur);
        if (core.numeroErreur == 0) core.numeroErreur = avant;
    });
    nommeSaisie(this->*membre, nomSaisie);
    return this->*membre;
}

void frmRXAP::construitZones(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Zones"), page));

    auto* desire = cadre(QStringLiteral("desired"), page);
    boiteValeur(desire, "txtX1_bt", rxap::motif::ohms, &frmRXAP::txtX1_bt, &R.PD3A_X1_bt, QStringLiteral("First zone reactance"),
                           &frmRXAP::calculeZones);
    boiteValeur(desire, "txtX2_bt", rxap::motif::ohms, &frmRXAP::txtX2_bt, &R.PD3A_X2_bt, QStringLiteral("Second zone reactance"),
                           &frmRXAP::calculeZones);
    txtX1_HT = creeLibelle(desire, "txtX1_HT");
    txtX2_HT = creeLibelle(desire, "txtX2_HT");
    rangee(desire, {"", "S", "", "P", ""});
    rangee(desire, {"First zone reactance", txtX1_bt, "Ω", txtX1_HT, "Ω"});
    rangee(desire, {"Second zone reactance", txtX2_bt, "Ω", txtX2_HT, "Ω"});
    auto* plage = new QLabel(QStringLiteral("from 0.1 to 6.4 if type 5 A, from 0.15 to 9.6 if type 3.3 A"), desire);
    plage->setObjectName("lblPlageZones");
    auto* grille = static_cast<QGridLayout*>(desire->layout());
    grille->addWidget(plage, grille->rowCount(), 0, 1, -1);
    noteZones = creeNoteLien(desire, QStringLiteral("noteZones"));
    grille->addWidget(noteZones, grille->rowCount(), 0, 1, -1);
    v->addWidget(desire);

    auto* regle = cadre(QStringLiteral("set"), page);
    txtX1reg_BT = creeLibelle(regle, "txtX1reg_BT");
    txtX2reg_BT = creeLibelle(regle, "txtX2reg_BT");
    txtX1Reg_HT = creeLibelle(regle, "txtX1Reg_HT");
    txtX2Reg_HT = creeLibelle(regle, "txtX2Reg_HT");
    rangee(regle, {txtX1reg_BT, ohmS, txtX1Reg_HT, ohmP});
    rangee(regle, {txtX2reg_BT, ohmS, txtX2Reg_HT, ohmP});
    v->addWidget(regle);

    auto* prises = cadre(QStringLiteral("Zone setting parameters"), page);
    txtx1 = creeLibelle(prises, "txtx1");
    txtx2 = creeLibelle(prises, "txtx2");
    Label12[1] = libelle("Label12", 1, QStringLiteral(" series"), prises);
    Label12[2] = libelle("Label12", 2, QStringLiteral(" parallel"), prises);
    Label12[4] = libelle("Label12", 4, QStringLiteral(" series"), prises);
    Label12[5] = libelle("Label12", 5, QStringLiteral(" parallel"), prises);
    // The two words of a connection in one place: one shows at a time.
    const auto connexion = [prises](QLabel* serie, QLabel* parallele) {
        auto* w = new QWidget(prises);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(serie);
        h->addWidget(parallele);
        h->addStretch();
        return w;
    };
    rangee(prises, {"First zone setting:", txtx1, "Connection", connexion(Label12[1], Label12[2])});
    rangee(prises, {"Second zone setting:", txtx2, "Connection ", connexion(Label12[4], Label12[5])});
    v->addWidget(prises);

    txtInerr = new QLabel(QStringLiteral("Error: the implemented rated secondary current must be  5 A"), page);
    txtInerr->setObjectName("txtInerr");
    txtInerr->setStyleSheet(QStringLiteral("color: white; background-color: red"));
    txtInerr->setWordWrap(true);
    // The warning keeps its place while hidden: the window keeps one size.
    gardePlace(txtInerr);
    txtInerr->hide();
    v->addWidget(txtInerr);
    v->addStretch();
}

void frmRXAP::construitMiseEnRoute(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Pick up and out of step"), page));

    auto* forme = cadre(QStringLiteral("Shape of the characteristic"), page);
    auto* groupeForme = new QButtonGroup(this);
    chkmrl = option("chkmrl", QStringLiteral("ellipse"), forme);
    chkmrc = option("chkmrc", QStringLiteral("circle"), forme);
    groupeForme->addButton(chkmrl);
    groupeForme->addButton(chkmrc);
    rangee(forme, {chkmrl, chkmrc});

    Frame1 = cadre(QStringLiteral("Type"), page);
    Frame1->setObjectName("Frame1");
    chktype5 = option("chktype5", QStringLiteral("5 A"), Frame1);
    chktype3 = option("chktype3", QStringLiteral("3.3 A"), Frame1);
    rangee(Frame1, {chktype5, chktype3});

    Frame3D3 = cadre(QStringLiteral("Image"), page);
    Frame3D3->setObjectName("Frame3D3");
    chkimag[0] = option(nomIndexe("chkimag", 0), QStringLiteral("yes"), Frame3D3);
    chkimag[1] = option(nomIndexe("chkimag", 1), QStringLiteral("no"), Frame3D3);
    rangee(Frame3D3, {chkimag[0], chkimag[1]});

    auto* choix = new QHBoxLayout;
    choix->addWidget(forme);
    choix->addWidget(Frame1);
    choix->addWidget(Frame3D3);
    v->addLayout(choix);
    // The circle's choices keep their place under the ellipse.
    reservePlace(Frame1);
    reservePlace(Frame3D3);

    frmCercle = cadre(QStringLiteral("Setting parameters of the circle pick up"), page);
    frmCercle->setObjectName("frmCercle");
    boiteValeur(frmCercle, "txtmr", rxap::motif::ohms, &frmRXAP::txtmr, &R.RXAP_mr, QStringLiteral("Pick up"),
                        &frmRXAP::calculeMiseEnRoute);
    boiteValeur(frmCercle, "txtmrap", rxap::motif::ohms, &frmRXAP::txtmrap, &R.RXAP_mrap, QStringLiteral("Out of step"),
                          &frmRXAP::calculeMiseEnRoute);
    boiteValeur(frmCercle, "txtimag", rxap::motif::ohms, &frmRXAP::txtimag, &R.RXAP_imag, QStringLiteral("Image"),
                          &frmRXAP::calculeMiseEnRoute, rxap::imageReglable);
    Label11[3] = libelle("Label11", 3, QStringLiteral("Out of step"), frmCercle);
    Label11[6] = libelle("Label11", 6, QStringLiteral("from 4 to 8 if type 5 A, from 6 to 12 if type 3.3 A  "), frmCercle);
    Label12[6] = libelle("Label12", 6, QStringLiteral("Image"), frmCercle);
    Label11[7] = libelle("Label11", 7, QStringLiteral("from 0 to 3 by step of 0.15"), frmCercle);
    rangee(frmCercle, {"Pick up", txtmr, "from 2 to 6 ifi type 5 A, from 3 to 9 if type 3.3 A  "});
    rangee(frmCercle, {Label11[3], txtmrap, Label11[6]});
    rangee(frmCercle, {Label12[6], txtimag, Label11[7]});
    noteRayons = creeNoteLien(frmCercle, QStringLiteral("noteRayons"));
    auto* grilleCercle = static_cast<QGridLayout*>(frmCercle->layout());
    grilleCercle->addWidget(noteRayons, grilleCercle->rowCount(), 0, 1, -1);

    frmEllipse = cadre(QStringLiteral("setting parameters of the ellipse pick up"), page);
    frmEllipse->setObjectName("frmEllipse");
    boiteValeur(frmEllipse, "txtfocale", rxap::motif::focale, &frmRXAP::txtfocale, &R.RXAP_focale,
                QStringLiteral("Focal distance"), &frmRXAP::calculeMiseEnRoute, rxap::focaleReglable);
    boiteValeur(frmEllipse, "txtexcmr", rxap::motif::excentricite, &frmRXAP::txtexcmr, &R.RXAP_excmr,
                QStringLiteral("Pick up excentricity"), &frmRXAP::calculeMiseEnRoute, rxap::excmrReglable);
    boiteValeur(frmEllipse, "txtexcap", rxap::motif::excentricite, &frmRXAP::txtexcap, &R.RXAP_excap,
                QStringLiteral("Out of step excentricity"), &frmRXAP::calculeMiseEnRoute, rxap::excapReglable);
    Label11[8] = libelle("Label11", 8, QStringLiteral("3;  3.5;  4;  5;  6;  7;  8.5;  10;  12"), frmEllipse);
    Label12[9] = libelle("Label12", 9, QStringLiteral("Out of step excentricity"), frmEllipse);
    Label11[10] = libelle("Label11", 10, QStringLiteral("0.65;  0.68;  0.71;  0.72;  0.73"), frmEllipse);
    rangee(frmEllipse, {"Focal distance", txtfocale, Label11[8]});
    rangee(frmEllipse, {"Pick up excentricity", txtexcmr, "0.8;  0.83;  0.87;  0.88;  0.9"});
    rangee(frmEllipse, {Label12[9], txtexcap, Label11[10]});
    // One shape's parameters in the place of the other's: the page keeps the
    // size of the larger whichever shows.
    auto* formes = new QGridLayout;
    formes->setContentsMargins(0, 0, 0, 0);
    formes->addWidget(frmCercle, 0, 0);
    formes->addWidget(frmEllipse, 0, 0);
    reservePlace(frmCercle);
    reservePlace(frmEllipse);
    v->addLayout(formes);

    auto* commun = cadre(QStringLiteral("Common parameter"), page);
    boiteValeur(commun, "txtkoprot", rxap::motif::ko, &frmRXAP::txtkoprot, &R.PD3A_ko_reg, QStringLiteral("Earth factor"),
                            &frmRXAP::calculeFacteurTerre);
    chkPompage = new QCheckBox(QStringLiteral("Out of step enabled"), commun);
    chkPompage->setObjectName("chkPompage");
    txteta = creeLibelle(commun, "txteta");
    rangee(commun, {"Earth factor", txtkoprot, "0.4; 0.5; 0.6; 0.7; 0.8; 0.9; 1"});
    rangee(commun, {chkPompage});
    rangee(commun, {"Argument of line image", txteta, "°"});
    v->addWidget(commun);
    v->addStretch();

    // Choices at creation; nothing sets them from the variables afterwards.
    chktype5->setChecked(true);
    chkimag[0]->setChecked(true);
    chkmrc->setChecked(true);
    chkPompage->setChecked(true);

    connect(chktype5, &QRadioButton::clicked, this, [this] { proposeSurClic([this] { clicType(); }); });
    connect(chktype3, &QRadioButton::clicked, this, [this] { proposeSurClic([this] { clicType(); }); });
    connect(chkimag[0], &QRadioButton::clicked, this, [this] { basculeFonction([this] { clicImage(0); }); });
    connect(chkimag[1], &QRadioButton::clicked, this, [this] { basculeFonction([this] { clicImage(1); }); });
    connect(chkmrc, &QRadioButton::clicked, this, [this] { proposeSurClic([this] { clicCercle(); }); });
    connect(chkmrl, &QRadioButton::clicked, this, [this] { proposeSurClic([this] { clicEllipse(); }); });
    connect(chkPompage, &QCheckBox::clicked, this, [this] { basculeFonction([this] { clicPompage(); }); });
}

void frmRXAP::construitChoix(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Choice of the relay type"), page));
    for (int i = 1; i <= 7; ++i) {
        lblVariante[size_t(i)] = libelle("lblVariante", i, QString::fromUtf8(rxap::texteVariante(i == 7 ? 0 : i)), page);
        // Shown one at a time: a long one wraps rather than widen the window.
        lblVariante[size_t(i)]->setWordWrap(true);
        v->addWidget(lblVariante[size_t(i)]);
    }
    v->addStretch();
}

void frmRXAP::construitTemporisations(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->addWidget(titrePage(QStringLiteral("Timers"), page));
    struct Tempo {
        const char* cadre;
        const char* prefixe;
        const char* boite;
        int16_t* variable;
        BoiteTexte** box;
    };
    const Tempo tempos[] = {
        {"First step timer", "T1 = ", "txtt1", &R.PD3A_t1, &txtt1},
        {"Second step timer", "T2  = ", "txtt2", &R.PD3A_t2, &txtt2},
        {"Third step timer", "T3  = ", "txtt3", &R.PD3A_t3, &txtt3},
        {"Fourth step timer", "T4  = ", "txtt4", &R.PD3A_t4, &txtt4},
    };
    for (const Tempo& t : tempos) {
        auto* g = cadre(QString::fromUtf8(t.cadre), page);
        int16_t* variable = t.variable;
        BoiteTexte** box = t.box;
        const bool premier = variable == &R.PD3A_t1;
        *t.box = creeBoite(g, QString::fromUtf8(t.boite), rxap::motif::temporisation, [this, variable, box, premier] {
            // The first step timer has no use on a long line.
            if (premier && reseau.ligneLongue) {
                *variable = 0;
            } else {
                refuseVide(*box);
                if (texteChange(*box)) refuseTapeHorsPlage(*box);
                *variable = litEntier(*box, 0, 32767);
                // A timer the millisecond would turn into an instant one.
                refuseArrondiAZero(*box, *variable, QStringLiteral("1 ms"), QStringLiteral("more than 0,5 ms"));
            }
            formateTexte(*box, *variable);
            afficheOptionsType();
        });
        nommeSaisie(*t.box, QString::fromUtf8(t.cadre));
        declareTemporisation(*t.box, QStringLiteral("PD3A_t") + QLatin1Char(t.boite[4]));
        rangee(g, {QString::fromUtf8(t.prefixe), *t.box, "ms"});
        if (premier) {
            frmT1 = g;
            g->setObjectName("frmT1");
        }
        v->addWidget(g);
    }
    auto* plage = new QLabel(QStringLiteral("each timer from 0 to 32767 ms"), page);
    plage->setObjectName("lblPlageTemporisations");
    v->addWidget(plage);
    v->addStretch();
}

// Option clicks: each changes what it names, in either mode, and leaves the
// mode as it is (the proposal mode proposes again from its steps). A step
// that fails stores nothing: the options go back to the setting.

// The zones step takes the type from the options and holds the zones and
// radii to its ranges.
void frmRXAP::clicType() { calculeZones(); }

void frmRXAP::clicImage(int i) {
    if (!piegeErreur([&] { rxap::changeImage(i == 0); })) {
        chkimag[R.RXAP_avecImage ? 0 : 1]->setChecked(true);
        return;
    }
    calculeMiseEnRoute();
}

void frmRXAP::changeForme(bool cercle) {
    if (cercle == bool(R.RAZOA_mrc)) return;
    rxap::FinProposition fin = rxap::FinProposition::suite;
    if (!piegeErreur([&] { fin = rxap::changeForme(cercle); })) {
        (R.RAZOA_mrc ? chkmrc : chkmrl)->setChecked(true);
        return;
    }
    Frame1->setVisible(cercle);
    Frame3D3->setVisible(cercle);
    // An ellipse the link does not take: said, nothing computed.
    if (fin == rxap::FinProposition::refusCentrale || fin == rxap::FinProposition::refusClient) {
        core.texteMessage = rxap::messageRefus(fin);
        afficheMessage();
        return;
    }
    if (fin == rxap::FinProposition::arret) return;
    calculeMiseEnRoute();
}

void frmRXAP::clicEllipse() {
    if (!chkmrl->isChecked()) return;
    choixEllipseEnCours = true;
    changeForme(false);
    choixEllipseEnCours = false;
}

void frmRXAP::clicCercle() {
    if (chkmrc->isChecked()) changeForme(true);
}

void frmRXAP::clicPompage() {
    if (!piegeErreur([&] { rxap::changePompage(chkPompage->isChecked()); })) {
        chkPompage->setChecked(R.PD3A_Pompage);
        return;
    }
    calculeMiseEnRoute();
}

// Pages

void frmRXAP::ecritZones() {
    formateTexte(txtX1_bt, R.PD3A_X1_bt);
    ecrit(txtX1_HT, rxap::primaireVu(R.PD3A_X1_bt), rxap::motif::ohms);
    ecrit(txtX1reg_BT, R.PD3A_X1reg_BT, rxap::motif::ohms);
    ecrit(txtX1Reg_HT, R.PD3A_X1Reg_HT, rxap::motif::ohms);
    ecrit(txtx1, decimalVu(R.RXAP_N1), rxap::motif::prise);
    formateTexte(txtX2_bt, R.PD3A_X2_bt);
    ecrit(txtX2_HT, rxap::primaireVu(R.PD3A_X2_bt), rxap::motif::ohms);
    ecrit(txtX2reg_BT, R.PD3A_X2reg_BT, rxap::motif::ohms);
    ecrit(txtX2Reg_HT, R.PD3A_X2Reg_HT, rxap::motif::ohms);
    ecrit(txtx2, decimalVu(R.RXAP_N2), rxap::motif::prise);
    Label12[1]->setVisible(!R.RXAP_parallele1);
    Label12[2]->setVisible(R.RXAP_parallele1);
    Label12[4]->setVisible(!R.RXAP_parallele2);
    Label12[5]->setVisible(R.RXAP_parallele2);
}

void frmRXAP::montreGroupePompage(bool oui) {
    txtmrap->setVisible(oui);
    Label11[3]->setVisible(oui);
    Label11[6]->setVisible(oui);
    if (oui) formateTexte(txtmrap, R.RXAP_mrap);
}

void frmRXAP::montreGroupeImage(bool oui) {
    Label12[6]->setVisible(oui);
    txtimag->setVisible(oui);
    Label11[7]->setVisible(oui);
    if (oui) formateTexte(txtimag, R.RXAP_imag);
}

// θ in whole degrees. It comes with the pick-up: none while a pick-up
// value is still missing (a θ the relay sets is 70° at least).
void frmRXAP::ecritTeta() {
    bool sansPrise = false;
    for (const QLineEdit* b : {txtmr, txtmrap, txtimag, txtfocale, txtexcmr, txtexcap}) sansPrise = sansPrise || sansValeur(b);
    // While the setting fails, the θ shown is the one OK confirms: the
    // proposal's for the shape chosen.
    if (!sansPrise && reglageEnEchec()) R.PD3A_teta = rxap::tetaPropose();
    if (sansPrise || R.PD3A_teta == 0) {
        txteta->clear();
        return;
    }
    txteta->setText(formateNombre(verifie(R.PD3A_teta), rxap::motif::teta));
}

void frmRXAP::ecritMiseEnRoute() {
    if (!R.RAZOA_mrc) {
        formateTexte(txtfocale, R.RXAP_focale);
        Label12[9]->setVisible(R.PD3A_Pompage);
        txtexcap->setVisible(R.PD3A_Pompage);
        Label11[10]->setVisible(R.PD3A_Pompage);
        if (R.PD3A_Pompage) formateTexte(txtexcap, R.RXAP_excap);
        formateTexte(txtexcmr, R.RXAP_excmr);
        ecritTeta();
        return;
    }
    switch (reseau.typeLiaison) {
    case 0:
        Frame3D3->show();
        formateTexte(txtmr, R.RXAP_mr);
        montreGroupePompage(R.PD3A_Pompage);
        montreGroupeImage(R.RXAP_avecImage);
        ecritTeta();
        break;
    case 3:
        // A customer feeder's relay has no image: neither its choice nor
        // its value shows.
        Frame3D3->hide();
        montreGroupePompage(R.PD3A_Pompage);
        formateTexte(txtmr, R.RXAP_mr);
        montreGroupeImage(false);
        ecritTeta();
        break;
    default: break;
    }
}

// Chain

void frmRXAP::afficheReglages() {
    piegeErreur([&] {
        const EtapeCalcul etape("the settings shown");
        // A new setting (no type yet: never computed) opens with the
        // proposal, so that each box holds a value the relay sets.
        const SurProposition proposition(R.RXAP_type == 0);
        if (R.RXAP_excmr == 0) R.RXAP_excmr = 0.8;
        if (R.RXAP_excap == 0) R.RXAP_excap = 0.73;
        // Told at every opening while the line's current is not 5 A.
        txtInerr->setVisible(reseau.courantSecondaire != 5.0f);
        if (core.modeReglerTout) {
            R.RXAP_type = 1.0f;
            R.RXAP_avecImage = true;
            R.PD3A_Pompage = true;
            R.RAZOA_mrc = true;
        }
        // The image and out-of-step choices show the setting the steps
        // compute (the proposal's, or the one reopened); outside the
        // proposal mode the shape's too. The type and, in the proposal
        // mode, the shape are taken from their options.
        chkimag[R.RXAP_avecImage ? 0 : 1]->setChecked(true);
        chkPompage->setChecked(R.PD3A_Pompage);
        if (!core.modeReglerTout) {
            (R.RAZOA_mrc ? chkmrc : chkmrl)->setChecked(true);
            Frame1->setVisible(R.RAZOA_mrc);
            Frame3D3->setVisible(R.RAZOA_mrc);
        }
        // The shape chosen shows its own boxes alone, also where a failure
        // stops the chain before its last step shows them.
        montreForme(chkmrc->isChecked());
        calculeZones();
    });
}

void frmRXAP::calculeZones() {
    piegeErreur([&] {
        const EtapeCalcul etape("the zones");
        float type = R.RXAP_type;
        if (chktype3->isChecked()) type = 1.5f;
        if (chktype5->isChecked()) type = 1.0f;
        // Another type holds the zones, MR and MRAP to its own ranges; a
        // value it moves is said where it shows (the proposal mode proposes
        // them again).
        struct Valeur {
            BoiteTexte* boite;
            const double* variable;
            double avant;
        };
        std::vector<Valeur> tenues;
        if (R.RXAP_type != type) {
            for (auto [b, v] : {std::pair{txtX1_bt, &R.PD3A_X1_bt}, std::pair{txtX2_bt, &R.PD3A_X2_bt},
                                std::pair{txtmr, &R.RXAP_mr}, std::pair{txtmrap, &R.RXAP_mrap}})
                tenues.push_back({b, v, *v});
            R.RXAP_type = type;
            rxap::bornesZones();
            rxap::bornesCercle();
        }
        rxap::calculeZones(core.modeReglerTout, type);
        plagesType();
        ecritZones();
        calculeMiseEnRoute();
        if (core.modeReglerTout) return;
        for (const Valeur& t : tenues) {
            double bas = 0, haut = 0;
            if (*t.variable == t.avant || !plageDe(t.boite, bas, haut)) continue;
            const QString f = formatBoite(t.boite);
            ditDeplacement(t.boite, QStringLiteral("%1 moved from %2 to %3 ΩS: the %4 relay sets it from %5 to %6 ΩS.")
                                        .arg(nomSaisie(t.boite), formateNombre(t.avant, f), t.boite->text(),
                                             type == 1.5f ? QStringLiteral("3.3 A") : QStringLiteral("5 A"),
                                             formateNombre(bas, f), formateNombre(haut, f)));
        }
    });
}

void frmRXAP::calculeMiseEnRoute() {
    piegeErreur([&] {
        const EtapeCalcul etape("the pick-up characteristic");
        if (core.modeReglerTout) {
            const rxap::FinProposition fin = rxap::proposeMiseEnRoute(chkmrc->isChecked());
            // A plant link with the circle is not studied: the warning of the
            // tab switch tells the user; nothing is computed.
            if (fin == rxap::FinProposition::arret) return;
            if (fin != rxap::FinProposition::suite) {
                core.texteMessage = rxap::messageRefus(fin);
                if (choixEllipseEnCours) afficheMessage();
                return;
            }
        }
        ecritMiseEnRoute();
        calculeFacteurTerre();
    });
}

void frmRXAP::calculeFacteurTerre() {
    piegeErreur([&] {
        const EtapeCalcul etape("the earth factor and the reaches");
        rxap::quantifieKo(core.modeReglerTout);
        formateTexte(txtkoprot, R.PD3A_ko_reg);
        rxap::calculePortees(core.modeReglerTout);
        formateTexte(txtt1, R.PD3A_t1);
        formateTexte(txtt2, R.PD3A_t2);
        formateTexte(txtt3, R.PD3A_t3);
        formateTexte(txtt4, R.PD3A_t4);
        afficheOptionsType();
    });
}

void frmRXAP::montreForme(bool cercle) {
    // The shape's frame going out first: shown beside it for an instant, the
    // other would grow the window for good.
    (cercle ? frmEllipse : frmCercle)->hide();
    (cercle ? frmCercle : frmEllipse)->show();
}

void frmRXAP::afficheOptionsType() {
    piegeErreur([&] {
        const EtapeCalcul etape("the relay type");
        for (size_t i = 1; i <= 7; ++i) lblVariante[i]->hide();
        frmT1->hide();
        montreForme(R.RAZOA_mrc);
        const int v = rxap::variante();
        lblVariante[size_t(v == 0 ? 7 : v)]->show();
        if (v == 1) frmT1->show();
        verifieReglages();
    });
}

void frmRXAP::verifieReglages() {
    piegeErreur([] {
        const EtapeCalcul etape("the check against the setting guide");
        rxap::verifieReglages();
    });
}

void frmRXAP::etapeOnglet(int i) {
    switch (i) {
    case 0: calculeZones(); break;
    case 1: calculeMiseEnRoute(); break;
    case 2: calculeFacteurTerre(); break;
    case 3: afficheOptionsType(); break;
    case 4: verifieReglages(); break;
    default: break;
    }
}

// Around the out-of-step circle, in the drawing's primary ohms: the builder
// draws the settings (secondary ohms per phase) at 2 kz / sqrt 3.
void frmRXAP::recadreTrace() {
    const double k = reseau.rapportImpedance * rxap::facteurCercle();
    double a = 1.2 * (R.RXAP_imag + R.RXAP_mrap) * k;
    double b = 1.2 * R.RXAP_mrap * k;
    double c = (a + b) * 0.5;
    if (a > 1000) a = 1000;
    if (b > 1000) b = 1000;
    if (c > 1000) c = 1000;
    if (trace.imageTrace) trace.imageTrace->echelle(-b, c, a, -c);
}
