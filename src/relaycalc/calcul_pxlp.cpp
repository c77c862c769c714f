#include "relaycalc/calcul_pxlp.h"
#include "core/complexe.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/calcul_pxlc.h"
#include "relaycalc/controles.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <algorithm>
#include <cmath>

namespace pxlp {

namespace {
EtatReglages& R = reglages;

double in() { return reseau.secondaireVu(); }
double ri() { return reseau.rapportImpedance; }
bool proposition() { return core.modeReglerTout; }

// A 16-position wheel: Int(x) held within 0..15.
int16_t roue16(double x) { return int16_t(borne(pasEntiers(x, 1), 0, 15)); }

double reactanceZone(int16_t a, int32_t n) { return divise(20.0 * a, (double(n) + 1) * in()); }
double reactanceX4(int32_t n) { return divise(500.0, (double(n) + 1) * in()); }
// The two pick-up wheels (3..99), for the proposal and the box alike: the
// largest reach at or under the desired X4, which the load area limits.
int32_t rouesX4(double x4) {
    return x4 > 0 ? std::max(pxlc::rouesSous(divise(500, x4 * in())), int32_t(3)) : 99;
}

struct Zone {
    double& desire;
    double& desireHT;
    int16_t& a;
    int32_t& n;
    double& regle;
    double& regleHT;
};

Zone zone(int z) {
    switch (z) {
    case 1: return {R.PD3A_X1_bt, R.PD3A_X1_HT, R.PXLC_a1, R.PXLC_N1, R.PD3A_X1reg_BT, R.PD3A_X1Reg_HT};
    case 2: return {R.PD3A_X2_bt, R.PD3A_X2_HT, R.PXLC_a2, R.PXLC_N2, R.PD3A_X2reg_BT, R.PD3A_X2Reg_HT};
    case 3: return {R.PD3A_x3_bt, R.PD3A_X3_HT, R.PXLP_a3, R.PXLP_N3, R.PD3A_X3reg_BT, R.PD3A_X3reg_HT};
    default: leveErreur(errIndice);
    }
}

// Wheels and set value of a zone from its desired value x (not 0). The
// first zone is set at or under the desired reach, the others at or over it.
void roueZone(int z, Zone& Z, double x) {
    const double q = divise(20.0 * Z.a, in() * x);
    Z.n = z == 1 ? pxlc::rouesSous(q) : pxlc::rouesSur(q);
    Z.regle = reactanceZone(Z.a, Z.n);
    Z.regleHT = primaireAffiche(Z.regle);
}
}  // namespace

int16_t facteurGamme(double x) {
    if (x < 1) return 1;
    if (x < 2) return 5;
    if (x < 10) return 10;
    return 50;
}

double coupeAB(double ab, double& angle) {
    if (ab >= 1) return angle = 90, 1;
    if (ab >= 0.84) return angle = 100, 0.84;
    if (ab >= 0.7) return angle = 110, 0.7;
    if (ab >= 0.58) return angle = 120, 0.58;
    return angle = 130, 0.47;
}

double coupeDelta(double delta) {
    if (delta >= 1) return 1;
    if (delta >= 0.4) return 0.4;
    if (delta >= 0.2) return 0.2;
    return 0.1;
}

bool reglageNonFait() { return R.PXLP_angleAB == 0; }

void proposeDefauts(Membres& m) {
    R.PXLC_pk5 = reseau.ligneLongue ? 0.5 : 1;
    m.k5Propose = R.PXLC_pk5;
    R.PD3A_Pompage = true;
    R.PXLP_angleAB = 90;
    R.PXLP_ab = 1;
    R.PDS_delta = 0.2;
}

void calculeParametresEtZones(Membres& m) {
    const EtapeCalcul etape("the parameters and zones");
    const double i = in();
    if (proposition()) {
        if (m.k5Propose > 0) R.PXLC_pk5 = m.k5Propose;
        // On the hundredths their boxes show.
        R.PD3A_X1_bt = commeAffiche(pxlc::guideSecondaire(reseau.xPrim1), 2);
        R.PD3A_X2_bt = commeAffiche(pxlc::guideSecondaire(reseau.xPrim2), 2);
        R.PD3A_x3_bt = commeAffiche(pxlc::guideSecondaire(reseau.xPrim3), 2);
        R.PXLC_ir = 0.2 * i;
    }

    for (int z = 1; z <= 3; ++z) {
        Zone Z = zone(z);
        if (Z.desire == 0) Z.desire = 0.01;
        if (Z.desire >= 200) Z.desire = 200;
    }
    for (int z = 1; z <= 3; ++z) {
        Zone Z = zone(z);
        Z.desireHT = verifie(Z.desire * ri());
        Z.a = facteurGamme(Z.desire);
        roueZone(z, Z, Z.desire);
    }

    // The line-argument wheel as its box sets it: the proposal from the
    // line's argument in whole degrees, otherwise the set value (75 when
    // none was ever set) taken again to the wheel.
    if (proposition()) R.PXLC_teta = versEntier(pasProche(radVersDeg(reseau.argLigne), 1));
    const float teta = proposition() ? float(R.PXLC_teta) : R.PD3A_teta == 0 ? 75.0f : R.PD3A_teta;
    int16_t position = 0, valeur = 0;
    pxlc::roueTeta(teta, position, valeur);
    R.PD3A_teta = valeur;
    R.PXLC_PTETA = position;

    // The ko and ir wheels have 16 positions, as their boxes hold them.
    if (proposition()) R.PD3A_ko_reg = commeAffiche(reseau.koLigne, 3);
    regleKo(R.PD3A_ko_reg);
    R.PXLC_Pir = roue16(divise(divise(R.PXLC_ir, 0.2), i) + 0.5);
    R.PXLC_ir_regle = R.PXLC_Pir * i * 0.2;

    if (proposition()) {
        if (reseau.typeLigne == 1)
            R.PXLP_g = 0;
        else
            R.PXLP_g = reseau.xLigne >= 30 ? 10 : 1;
    }

    positionK5();

    if (R.PXLP_ab == 1) {
        R.PXLP_angleAB = 90;
    } else if (R.PXLP_ab == 0.84) {
        R.PXLP_angleAB = 100;
    } else if (R.PXLP_ab == 0.7) {
        R.PXLP_angleAB = 110;
    } else if (R.PXLP_ab == 0.58) {
        R.PXLP_angleAB = 120;
    } else {
        R.PXLP_angleAB = 130;
        R.PXLP_ab = 0.47;
    }

    R.PDS_delta = coupeDelta(R.PDS_delta);
    // The band follows the set X4 of the previous run of the chain.
    if (R.PD3A_Pompage) {
        m.largeurBandeBT = pxlc::largeurBandeBT();
        m.largeurBandeHT = pxlc::largeurBandeHT();
    } else {
        R.PDS_delta = 0.01;
    }
}

void regleAB(double ab) { R.PXLP_ab = coupeAB(ab, R.PXLP_angleAB); }

void regleDelta(double delta, Membres& m) {
    R.PDS_delta = coupeDelta(delta);
    m.largeurBandeBT = pxlc::largeurBandeBT();
    m.largeurBandeHT = pxlc::largeurBandeHT();
    reactancesPompage();
}

// The nearest of 0, 1 and 10.
void regleKo(double ko) {
    R.PD3A_ko_reg = ko;
    R.PXLC_Pko = int16_t(borne(pasProche(ko, 0.1), 0, 15));
    R.PXLC_ko_regle = 0.1 * R.PXLC_Pko;
}

void regleG(int16_t g) { R.PXLP_g = g <= 0 ? 0 : g <= 5 ? 1 : 10; }

void regleTeta(int16_t teta) {
    int16_t position = 0, valeur = 0;
    pxlc::roueTeta(teta, position, valeur);
    R.PXLC_teta = teta;
    R.PD3A_teta = valeur;
    R.PXLC_PTETA = position;
}

void regleZone(int z, double x) {
    Zone Z = zone(z);
    // The step's bound: a longer reach would leave the wheels of zones 2
    // and 3 below 0.
    // As the step takes it, so that reopening the window shows the same.
    if (x == 0) x = 0.01;
    if (x >= 200) x = 200;
    Z.desire = x;
    Z.desireHT = verifie(x * ri());
    Z.a = facteurGamme(x);
    roueZone(z, Z, Z.desire);
}

bool zonesEnOrdre(int z) {
    // The set reaches, on the hundredths their labels show.
    return commeAffiche(zone(z - 1).regle, 2) <= commeAffiche(zone(z).regle, 2);
}

double portee(const Complexe& N, double psi, bool garde) {
    const double A = degVersRad(R.PXLP_angleAB);
    const double t = R.PXLP_tetaRad;
    const double K = R.PXLP_kPompage;
    const double d = psi - N.argument;
    const double sA = std::sin(A);
    double den = racine(verifie(carre(1 + K) * carre(std::cos(d)) + 4 * K * sA * sA * carre(std::sin(d)))) +
                 racine(verifie(carre(1 + K) - 4 * K * sA * sA)) * std::cos(d);
    if (garde && std::fabs(den) <= 0.001) den = 0.001;
    return divise(N.module * 2 * sA * std::sin(t), den);
}

double distanceCentre(double K, double z, double s) {
    return divise(z * racine(verifie(carre(1 + K) - 4 * K * s * s)), 2 * s);
}

double ecartCentre(double K, double s) {
    return arcCos(divise((1 - K) * s, racine(verifie(carre(1 + K) - 4 * K * s * s))));
}

void calculeGeometrie() {
    const EtapeCalcul etape("the pick-up characteristic");
    const double delta = R.PDS_delta, k5 = R.PXLC_pk5;
    R.PXLP_kPompage = R.PD3A_Pompage ? divise(delta + k5, delta + 1) : k5;
    R.PXLP_tetaRad = degVersRad(R.PD3A_teta);
    const double t = R.PXLP_tetaRad;
    if (R.PXLP_angleAB == 90) {
        R.PXLP_argCentrePlusPompage = R.PXLP_argCentreMoinsPompage = t;
        R.PXLP_argCentrePlus = R.PXLP_argCentreMoins = t;
        return;
    }
    const double sA = std::sin(degVersRad(R.PXLP_angleAB));
    const double aP = ecartCentre(R.PXLP_kPompage, sA);
    R.PXLP_argCentrePlusPompage = t + aP;
    R.PXLP_argCentreMoinsPompage = t - aP;
    const double a5 = ecartCentre(k5, sA);
    R.PXLP_argCentrePlus = t + a5;
    R.PXLP_argCentreMoins = t - a5;
}

void ajusteLimite(bool garde) {
    const EtapeCalcul etape("the pick-up reach");
    double L = R.PXLP_XAvalMax_HT;
    const double psi1 = R.PXLP_argCentrePlusPompage, psi2 = R.PXLP_argCentreMoinsPompage;
    const PointsCharge& N = reseau.pointsNevralgiques;
    switch (reseau.typeLiaison) {
    case 0: {
        double limites[2] = {0, 0};
        const int16_t cas[2] = {0, 2};
        for (int c = 0; c < 2; ++c) {
            // N3 and N5 on the 30° and 330° rays.
            pointsCasMaille(cas[c], {3, 5});
            double m = portee(N[1], psi1, garde);
            if (const double r = portee(N[3], psi1, garde); r < m) m = r;
            if (const double r = portee(N[5], psi1, garde); r < m) m = r;
            limites[c] = m * 0.9 / 1.1;
        }
        L = limites[0] < limites[1] ? limites[0] : limites[1];
        break;
    }
    case 1:
    case 2: {
        calculTransitVerifie();
        const double psi = reseau.typeLiaison == 1 ? psi1 : psi2;
        const double r1 = portee(N[1], psi), r2 = portee(N[2], psi);
        L = (r1 < r2 ? r1 : r2) * 0.9 / 1.1;
        break;
    }
    case 3:
        calculTransitVerifie();
        L = std::sin(R.PXLP_tetaRad) * N[1].module * 0.9 / 1.1;
        break;
    default: break;
    }
    R.PXLP_XAvalMax_HT = verifie(L);
    R.PXLP_XAvalMax_BT = divise(L, ri());
}

void calculeMiseEnRoute() {
    calculeGeometrie();
    if (proposition()) ajusteLimite(false);
}

void proposeX4X5() {
    const EtapeCalcul etape("the start-up reaches X4 and X5");
    const double k5 = R.PXLC_pk5;
    // The desired X4 the load area leaves, on the hundredth at or under it
    // that its box shows.
    const double x4 = R.PD3A_Pompage ? divise(R.PXLP_XAvalMax_HT, 1 + R.PDS_delta) : R.PXLP_XAvalMax_HT;
    R.PD3A_X4_bt = auPlusAffiche(divise(x4, ri()), 2);
    R.PD3A_X4_HT = verifie(R.PD3A_X4_bt * ri());
    R.PXLC_N4 = rouesX4(R.PD3A_X4_bt);
    R.PD3A_X4reg_BT = reactanceX4(R.PXLC_N4);
    R.PD3A_X4Reg_HT = primaireAffiche(R.PD3A_X4reg_BT);
    // The desired X5 follows the set X4, so that it lies within the k5 the
    // device holds.
    x5Desire(x5SurK5());
    R.PXLC_X5reg_BT = verifie(k5 * R.PD3A_X4reg_BT);
    R.PXLC_X5Reg_HT = primaireAffiche(R.PXLC_X5reg_BT);
}

void calculeReglageX4X5() {
    const EtapeCalcul etape("the start-up reaches X4 and X5");
    if (proposition()) proposeX4X5();
    reactancesPompage();
}

bool reajusteMiseEnRoute() {
    if (!proposition()) return false;
    calculeMiseEnRoute();
    calculeReglageX4X5();
    return true;
}

void reactancesPompage() {
    const double rho = ri();
    R.PD3A_X4_HT = verifie(R.PD3A_X4_bt * rho);
    R.PXLC_X5_HT = verifie(R.PXLC_X5_bT * rho);

    const double delta = R.PDS_delta, x4 = R.PD3A_X4reg_BT, k5 = R.PXLC_pk5;
    R.PXLP_XpompageAval_BT = verifie(R.PD3A_Pompage ? (1 + delta) * x4 : x4);
    R.PXLP_XpompageAval_HT = primaireAffiche(R.PXLP_XpompageAval_BT);
    R.PXLC_X5reg_BT = verifie(k5 * x4);
    R.PXLC_X5Reg_HT = primaireAffiche(R.PXLC_X5reg_BT);
    R.PXLP_XpompageAmont_BT = verifie(R.PD3A_Pompage ? delta * x4 + R.PXLC_X5reg_BT : R.PXLC_X5reg_BT);
    R.PXLP_XpompageAmont_HT = primaireAffiche(R.PXLP_XpompageAmont_BT);
}

void calculeResistances() {
    const EtapeCalcul etape("the resistive reaches");
    const double rho = ri();
    const double A = degVersRad(R.PXLP_angleAB);
    const double t = R.PXLP_tetaRad;
    const double K = 1 + R.PXLC_ko_regle;
    const double k = R.PXLC_pk5;
    const double G = R.PXLP_argCentrePlus;
    const double S = racine(verifie(K * K + 2 * K * k * std::cos(2 * A) + k * k));
    const double X4 = R.PD3A_X4Reg_HT, X1 = R.PD3A_X1Reg_HT;
    const double den = 2 * std::sin(t) * std::sin(A);
    // Each primary is the secondary as printed times the ratio, as the other
    // rows of the paper have it.
    const double g1 = arcSin(divise(-S * std::sin(G), K + k));
    R.PXLP_rMaxPoste = divise(divise(X4 * (S * std::cos(G) + std::fabs(std::cos(g1)) * (K + k)), den), rho);
    R.PXLP_rMaxPoste_HT = primaireAffiche(R.PXLP_rMaxPoste);
    if (0.9 * X4 > X1) {
        const double g2 = arcSin(divise(2 * X1 * std::sin(A) * std::sin(t) * K, (K + k) * X4) + std::sin(g1));
        R.PXLP_rMaxZone1 = divise(
            verifie(divise(X4 * (S * std::cos(G) + std::fabs(std::cos(g2)) * (K + k)), den) - X1 * std::cos(t) * K),
            rho);
        R.PXLP_rMaxZone1_HT = primaireAffiche(R.PXLP_rMaxZone1);
    }
}

bool clicPompage(bool coche) {
    if (coche == R.PD3A_Pompage) return false;
    etapeReglages([&] {
        R.PD3A_Pompage = coche;
        // Switched on again, delta is one the relay sets, as the chain holds it.
        if (coche) R.PDS_delta = coupeDelta(R.PDS_delta);
        calculeGeometrie();
        reactancesPompage();
    });
    return true;
}

void regleX4(double x4, bool x5Tape) {
    const double rho = ri();
    if (x4 == 0) x4 = 0.1;
    // A desired X5 on k5's step follows it; one of the user's keeps its
    // value, k5 taken from it.
    const bool suit = !x5Tape && auCentieme(R.PXLC_X5_bT) == auCentieme(R.PXLC_pk5 * R.PD3A_X4reg_BT);
    R.PD3A_X4_bt = x4;
    R.PD3A_X4_HT = verifie(x4 * rho);
    const int32_t n = rouesX4(x4);
    R.PXLC_N4 = n;
    R.PD3A_X4reg_BT = reactanceX4(n);
    R.PD3A_X4Reg_HT = primaireAffiche(R.PD3A_X4reg_BT);
    if (suit) {
        x5Desire(x5SurK5());
    } else if (x5Tenu()) {
        R.PXLC_pk5 = k5Pour(R.PXLC_X5_bT, R.PD3A_X4reg_BT);
        positionK5();
    }
    // X5 is set as k5 times the set X4, the out-of-step band on the set X4.
    reactancesPompage();
}

void positionK5() {
    if (R.PXLC_pk5 == 0.125) {
        R.PXLC_k5 = 1;
    } else if (R.PXLC_pk5 == 0.25) {
        R.PXLC_k5 = 2;
    } else if (R.PXLC_pk5 == 0.5) {
        R.PXLC_k5 = 3;
    } else {
        R.PXLC_k5 = 4;
        R.PXLC_pk5 = 1;
    }
}

double x5SurK5() { return commeAffiche(R.PXLC_pk5 * R.PD3A_X4reg_BT, 2); }

void x5Desire(double x5) {
    R.PXLC_X5_bT = x5;
    R.PXLC_X5_HT = verifie(x5 * ri());
}

bool x5Tenu() {
    // On the hundredths the X5 box shows.
    const double x4 = R.PD3A_X4reg_BT, x5 = R.PXLC_X5_bT;
    return x5 >= x4 / 8 - 0.005 && x5 <= x4 + 0.005;
}

double k5Pour(double x5, double x4) {
    for (const double k : {0.125, 0.25, 0.5})
        if (x5 <= auCentieme(k * x4) + 1e-9) return k;
    return 1;
}

void regleX5(double x5) {
    x5Desire(x5);
    if (R.PD3A_X4reg_BT == 0) R.PD3A_X4reg_BT = 0.1;
    // Snapped up, with its position K5.
    R.PXLC_pk5 = k5Pour(x5, R.PD3A_X4reg_BT);
    positionK5();
    reactancesPompage();
}

void reglePk5(double k5) {
    if (k5 >= 1)
        R.PXLC_pk5 = 1;
    else if (k5 >= 0.5)
        R.PXLC_pk5 = 0.5;
    else if (k5 >= 0.25)
        R.PXLC_pk5 = 0.25;
    else
        R.PXLC_pk5 = 0.125;
    positionK5();
    // The desired X5 follows the k5 held, on the hundredths its box shows.
    x5Desire(x5SurK5());
    reactancesPompage();
}

void proposeSignalisation() {
    const EtapeCalcul etape("the signalling scheme");
    R.SA511_Teleaction = false;
    R.PD3A_Acceleration = reseau.ligneLongue;
    R.PDS_Doublee = false;
}

int16_t positionQLDS6(bool verrouillage) { return verrouillage ? 4 : 2; }

void calculeTemporisations() { pxlc::calculeTemporisations(); }

int16_t regleTemporisation(int n, int16_t valeur) { return pxlc::regleTemporisation(n, valeur); }

QString avertissementT1(int16_t t1, bool verrouillage, bool acceleration) {
    if (t1 == 0 && verrouillage) return QStringLiteral("In blocking overreach, the timer of the first step is never null");
    if (t1 != 0 && acceleration) return QStringLiteral("In acceleration scheme the first step timer is always null");
    return {};
}

namespace {
// The checks that fail, told as gaps (the transformer checks' own gaps take
// the check's number): X4 covers the second and the third zones and stays
// short of the remote transformers, the band with it; X5 = k5 × X4 short
// of the close ones, and it covers the remote relay's first zone.
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    const double i = in();
    // The largest desired X4 the load area leaves, as the proposal takes it
    // (for the remedies' words, which a move tried apart does not read).
    const double charge = enEssai() ? std::numeric_limits<double>::quiet_NaN() : sansEffet([] {
        calculeGeometrie();
        ajusteLimite(false);
        return divise(R.PD3A_Pompage ? divise(R.PXLP_XAvalMax_HT, 1 + R.PDS_delta) : R.PXLP_XAvalMax_HT, ri());
    });
    const auto x4 = [=](double EtatReglages::*quantite) {
        BoiteControle b(QStringLiteral("X4"), [=](double v) {
            return sansEffet([=] {
                regleX4(v);
                return R.*quantite;
            });
        }, divise(5, i), divise(125, i), R.PD3A_X4_bt);
        if ((n.typeLiaison == 0 || n.typeLiaison == 3) && std::isfinite(charge)) {
            b.plafond = std::floor(charge * 100 + 1e-7) / 100;
            b.plafondNom = QStringLiteral("the load area");
            // With the band, the load area's bound of X4 is its limit / (1 + delta).
            if (R.PD3A_Pompage && R.PDS_delta > 0.1) b.plafondAutre = QStringLiteral("lower delta");
        }
        return b;
    };
    const auto zone = [=](int z) {
        return BoiteControle(QStringLiteral("X%1").arg(z), [=](double v) {
            return sansEffet([=] {
                regleZone(z, v);
                return pxlp::zone(z).regleHT;
            });
        }, divise(0.2, i), 200, pxlp::zone(z).desire);
    };
    const QString avant = QStringLiteral("Forward pick up reactance (X4)");
    const QString arriere = QStringLiteral("Backward pick up reactance (X5)");
    std::vector<Controle> c;
    Controle deuxieme(35, GardeControle::zone, avant, R.PD3A_X4Reg_HT, x4(&EtatReglages::PD3A_X4Reg_HT));
    deuxieme.zone = QStringLiteral("second zone");
    deuxieme.boiteZone = zone(2);
    deuxieme.plancherZone = n.xLigne;
    c.push_back(deuxieme);
    c.emplace_back(36, GardeControle::transfoDistants, avant, R.PD3A_X4Reg_HT, x4(&EtatReglages::PD3A_X4Reg_HT));
    // Out of service the out-of-step checks (37, 40) do not fail.
    const bool pompage = R.PD3A_Pompage;
    // The other moves, where the lists leave them: delta down to 0.1, k5
    // from 1/8 to 1.
    const bool deltaPlusBas = pompage && R.PDS_delta > coupeDelta(0);
    const bool k5PlusBas = R.PXLC_pk5 > 0.125, k5PlusHaut = R.PXLC_pk5 < 1;
    const auto autres = [](std::initializer_list<std::pair<bool, const char*>> coups) {
        QStringList t;
        for (const auto& [possible, nom] : coups)
            if (possible) t << QString::fromUtf8(nom);
        return t.isEmpty() ? QString() : QStringLiteral("lower ") + t.join(QStringLiteral(" or "));
    };
    c.emplace_back(37, GardeControle::transfoDistants, QStringLiteral("Forward out of step reactance"),
                   R.PXLP_XpompageAval_HT, x4(&EtatReglages::PXLP_XpompageAval_HT));
    c.back().autre = autres({{deltaPlusBas, "delta"}});
    Controle troisieme(38, GardeControle::zone, avant, R.PD3A_X4Reg_HT, x4(&EtatReglages::PD3A_X4Reg_HT));
    troisieme.zone = QStringLiteral("third zone");
    troisieme.facteurZone = 1.15;
    troisieme.boiteZone = zone(3);
    troisieme.plancherZone = R.PD3A_X2Reg_HT;
    c.push_back(troisieme);
    c.emplace_back(39, GardeControle::transfoProches, arriere, R.PXLC_X5Reg_HT, x4(&EtatReglages::PXLC_X5Reg_HT));
    c.back().autre = autres({{k5PlusBas, "k5"}});
    c.emplace_back(40, GardeControle::transfoProches, QStringLiteral("Backward out of step reactance"),
                   R.PXLP_XpompageAmont_HT, x4(&EtatReglages::PXLP_XpompageAmont_HT));
    c.back().autre = autres({{deltaPlusBas, "delta"}, {k5PlusBas, "k5"}});
    c.emplace_back(41, GardeControle::premiereZoneDistante, arriere, R.PXLC_X5Reg_HT, x4(&EtatReglages::PXLC_X5Reg_HT));
    if (k5PlusHaut) c.back().autre = QStringLiteral("raise k5");
    c.back().applique = !n.ligneLongue;
    ecartsControles(c);
}
}  // namespace

namespace {
// The remedies of the pick-up's checks (35 to 41), of X5's hold and of a
// second zone short of the line: each move is tried on the settings as
// they stand and named only where, typed as given, it clears its gap,
// brings no other and breaks no tie; where no single move does, the
// nearest setting that clears every one of them (X4 with X5 at k5 × the
// set X4, delta, k5, the out-of-step blocking, the zones it covers).
enum class Boite { pompage, delta, k5, x4, x5, x1, x2, x3 };
struct Saisie {
    Boite boite;
    double valeur;
};

QString nomBoite(Boite b) {
    switch (b) {
    case Boite::pompage: break;
    case Boite::delta: return QStringLiteral("delta");
    case Boite::k5: return QStringLiteral("k5");
    case Boite::x4: return QStringLiteral("X4");
    case Boite::x5: return QStringLiteral("X5");
    case Boite::x1: return QStringLiteral("X1");
    case Boite::x2: return QStringLiteral("X2");
    case Boite::x3: return QStringLiteral("X3");
    }
    return {};
}

double valeurDe(Boite b) {
    switch (b) {
    case Boite::pompage: return R.PD3A_Pompage ? 1 : 0;
    case Boite::delta: return R.PDS_delta;
    case Boite::k5: return R.PXLC_pk5;
    case Boite::x4: return R.PD3A_X4_bt;
    case Boite::x5: return R.PXLC_X5_bT;
    case Boite::x1: return R.PD3A_X1_bt;
    case Boite::x2: return R.PD3A_X2_bt;
    case Boite::x3: return R.PD3A_x3_bt;
    }
    return 0;
}

// A box's rule as the window runs it when the box is left (the option as
// its click does).
void tape(const Saisie& s) {
    Membres m;
    switch (s.boite) {
    case Boite::pompage: clicPompage(false); break;
    case Boite::delta:
        regleDelta(s.valeur, m);
        reajusteMiseEnRoute();
        break;
    case Boite::k5:
        reglePk5(s.valeur);
        reajusteMiseEnRoute();
        break;
    case Boite::x4: {
        regleX4(s.valeur);
        if (R.PD3A_Pompage) regleDelta(R.PDS_delta, m);
        break;
    }
    case Boite::x5:
        x5Desire(s.valeur);
        if (x5Tenu()) regleX5(s.valeur);
        break;
    case Boite::x1: regleZone(1, s.valeur); break;
    case Boite::x2: regleZone(2, s.valeur); break;
    case Boite::x3: regleZone(3, s.valeur); break;
    }
}

bool liensTenus() { return x5Tenu() && zonesEnOrdre(2) && zonesEnOrdre(3); }

// The gaps a move leaves; none done where it breaks a tie.
Essai essaieSaisies(const std::vector<Saisie>& saisies) {
    bool tenus = true;
    Essai e = essaie([&] { for (const Saisie& x : saisies) tape(x); },
                     [&] {
                         tenus = liensTenus();
                         verifieReglages();
                     });
    e.fait = e.fait && tenus;
    return e;
}

// A quantity the checks read, as a value typed in box b sets it.
double quantitePour(Boite b, double v, double EtatReglages::*q) {
    return sansEffet([=] {
        tape({b, v});
        return R.*q;
    });
}
double valeurPour(Boite b, double EtatReglages::*q, double limite, bool auMoins, double bas, double haut) {
    BoiteControle boite(nomBoite(b), [=](double v) { return quantitePour(b, v, q); }, bas, haut, valeurDe(b));
    return valeurAuBout(boite, limite, auMoins);
}
double x4Pour(double EtatReglages::*q, double limite, bool auMoins) {
    return valeurPour(Boite::x4, q, limite, auMoins, divise(5, in()), divise(125, in()));
}
double zonePour(int z, double limite, bool auMoins) {
    return valeurPour(z == 2 ? Boite::x2 : Boite::x3,
                      z == 2 ? &EtatReglages::PD3A_X2Reg_HT : &EtatReglages::PD3A_X3reg_HT, limite, auMoins,
                      divise(0.2, in()), 200);
}

// X4 typed, with X5 at k5 × the set X4 where the X5 the move leaves would
// otherwise stand off its steps.
std::vector<Saisie> avecX5(std::vector<Saisie> c) {
    const auto x4 = std::find_if(c.begin(), c.end(), [](const Saisie& x) { return x.boite == Boite::x4; });
    if (x4 == c.end()) return c;
    double desire = 0;
    const double x5 = sansEffet([&] {
        for (const Saisie& x : c) tape(x);
        desire = auCentieme(R.PXLC_X5_bT);
        return auCentieme(R.PXLC_pk5 * R.PD3A_X4reg_BT);
    });
    if (std::isfinite(x5) && desire != x5) c.insert(x4 + 1, {Boite::x5, x5});
    return c;
}

QString texteSaisie(const Saisie& x) {
    switch (x.boite) {
    case Boite::pompage: return {};
    case Boite::delta: return formateNombre(x.valeur, QStringLiteral("0.0"));
    case Boite::k5: return formateNombre(x.valeur, QStringLiteral("0.0##"));
    default: return ohmsEcart(x.valeur, QStringLiteral("ΩS"));
    }
}

QString texteCoup(const std::vector<Saisie>& c, bool ouAuDela) {
    std::vector<Frappe> f;
    bool horsService = false;
    for (const Saisie& x : c) {
        if (x.boite == Boite::pompage) {
            horsService = true;
            continue;
        }
        f.push_back({nomBoite(x.boite), valeurDe(x.boite), x.valeur, texteSaisie(x)});
    }
    if (!horsService) return texteFrappes(f, ouAuDela && f.size() == 1);
    QStringList avec;
    for (const Frappe& x : f) avec << QStringLiteral("%1 at %2").arg(x.boite, x.texte);
    return QStringLiteral("put the out-of-step blocking out of service") +
           (avec.isEmpty() ? QString() : QStringLiteral(", with ") + avec.join(QStringLiteral(" and ")));
}

// The largest X4 the load area leaves where it bounds it (a meshed line, a
// customer supply), as the proposal takes it: a remedy never asks more.
double plafondX4() {
    const EtatReseau& n = reseau;
    if (n.typeLiaison != 0 && n.typeLiaison != 3) return std::numeric_limits<double>::infinity();
    const double l = sansEffet([] {
        calculeGeometrie();
        ajusteLimite(false);
        return divise(R.PD3A_Pompage ? divise(R.PXLP_XAvalMax_HT, 1 + R.PDS_delta) : R.PXLP_XAvalMax_HT, ri());
    });
    return std::isfinite(l) ? std::floor(l * 100 + 1e-7) / 100 : std::numeric_limits<double>::infinity();
}

const double listeDelta[] = {1, 0.4, 0.2, 0.1};
const double listeK5[] = {1, 0.5, 0.25, 0.125};

// The nearest setting that clears every gap of the pick-up and its zones:
// for the blocking kept or put out of service, delta and k5 from where they
// stand down their lists, X4 within the bounds the transformer checks and
// the load area leave it, the zones it covers shortened to it.
std::vector<std::vector<Saisie>> reglagesVoisins() {
    const EtatReseau& n = reseau;
    std::vector<std::vector<Saisie>> r;
    std::vector<std::vector<Saisie>> bases = {{}};
    if (R.PD3A_Pompage)
        for (const double d : listeDelta)
            if (d < R.PDS_delta) bases.push_back({{Boite::delta, d}});
    for (size_t i = 0, fin = bases.size(); i < fin; ++i)
        for (const double k : listeK5)
            if (k != R.PXLC_pk5) {
                std::vector<Saisie> b = bases[i];
                b.push_back({Boite::k5, k});
                bases.push_back(b);
            }
    if (R.PD3A_Pompage) bases.push_back({{Boite::pompage, 0}});
    const bool courte = !n.ligneLongue;
    for (const std::vector<Saisie>& base : bases) {
        std::vector<Saisie> c = base;
        // X4 as the base leaves it, within its checks and the load area.
        struct Borne {
            double bas, haut, x2, x3;
        };
        const Borne b = [&] {
            Borne r{0, std::numeric_limits<double>::infinity(), 0, 0};
            calculeAPart([&] {
                for (const Saisie& x : base) tape(x);
                const double delta = R.PD3A_Pompage ? R.PDS_delta : 0, k5 = R.PXLC_pk5;
                const double loin = (0.8 * n.xTransfoDistant + 0.9 * n.xLigne) / 1.15;
                const double pres = 0.8 * n.xTransfoLocal / 1.15;
                const double rho = ri();
                double h = loin / rho;
                h = std::min(h, loin / (1 + delta) / rho);
                h = std::min({h, pres / k5 / rho, pres / (delta + k5) / rho});
                if (n.typeLiaison == 0 || n.typeLiaison == 3) {
                    calculeGeometrie();
                    ajusteLimite(false);
                    h = std::min(h, divise(R.PD3A_Pompage ? divise(R.PXLP_XAvalMax_HT, 1 + R.PDS_delta)
                                                          : R.PXLP_XAvalMax_HT,
                                           rho));
                }
                r.haut = h;
                if (courte) r.bas = (1.3 * n.x1Distant - 1.06 * n.xLigne) / k5 / rho;
                r.x2 = R.PD3A_X2Reg_HT;
                r.x3 = R.PD3A_X3reg_HT;
            });
            return r;
        }();
        // X4's value: kept where it fits and covers the zones, else the
        // nearest end, or raised toward the zones as far as it may.
        const auto regleX4Pour = [&](double v) {
            return sansEffet([&] {
                for (const Saisie& x : base) tape(x);
                tape({Boite::x4, v});
                return R.PD3A_X4reg_BT;
            });
        };
        double x4 = sansEffet([&] {
            for (const Saisie& x : base) tape(x);
            return R.PD3A_X4reg_BT;
        });
        // A move the rules cannot set on this line (no load area) is none.
        if (!std::isfinite(x4)) continue;
        const double bas = std::ceil(b.bas * 100 - 1e-7) / 100, haut = std::floor(b.haut * 100 + 1e-7) / 100;
        const double couvre = std::max(1.2 * b.x2, 1.15 * b.x3) / ri();
        double v = std::numeric_limits<double>::quiet_NaN();
        if (x4 > b.haut * (1 + 1e-9))
            v = haut;
        else if (x4 < b.bas * (1 - 1e-9))
            v = bas;
        else if (x4 < couvre * (1 - 1e-9))
            v = std::min(haut, std::ceil(couvre * 100 - 1e-7) / 100);
        if (std::isfinite(v)) {
            if (!(v >= divise(5, in()) && v <= divise(125, in()))) continue;
            x4 = regleX4Pour(v);
            if (!(x4 <= b.haut * (1 + 1e-9) && x4 >= b.bas * (1 - 1e-9))) continue;
            c.push_back({Boite::x4, v});
        }
        const double x4Ht = primaireAffiche(x4);
        // The zones it covers: X2 past the line, X3 past X2.
        double x2 = b.x2;
        if (1.2 * x2 > x4Ht) {
            const double v = zonePour(2, x4Ht / 1.2, false);
            if (!std::isfinite(v)) continue;
            x2 = quantitePour(Boite::x2, v, &EtatReglages::PD3A_X2Reg_HT);
            if (!(x2 > n.xLigne)) continue;
            c.push_back({Boite::x2, v});
        }
        if (1.15 * b.x3 > x4Ht) {
            const double v = zonePour(3, x4Ht / 1.15, false);
            if (!std::isfinite(v) || !(quantitePour(Boite::x3, v, &EtatReglages::PD3A_X3reg_HT) > x2)) continue;
            c.push_back({Boite::x3, v});
        }
        r.push_back(avecX5(c));
    }
    return r;
}

// A move as the remedy module types it: each box by its index among
// remedes()' boxes, the blocking by its option.
CoupForme forme(const std::vector<Saisie>& c, bool ouAuDela, QString texte = {}) {
    CoupForme f;
    f.texte = texte.isEmpty() ? texteCoup(c, ouAuDela) : texte;
    for (const Saisie& x : c) {
        switch (x.boite) {
        case Boite::pompage: f.option = 0; break;
        case Boite::x1: f.frappes.emplace_back(0, x.valeur); break;
        case Boite::x2: f.frappes.emplace_back(1, x.valeur); break;
        case Boite::x3: f.frappes.emplace_back(2, x.valeur); break;
        case Boite::x4: f.frappes.emplace_back(3, x.valeur); break;
        case Boite::x5: f.frappes.emplace_back(4, x.valeur); break;
        case Boite::k5: f.frappes.emplace_back(5, x.valeur); break;
        case Boite::delta: f.frappes.emplace_back(6, x.valeur); break;
        }
    }
    return f;
}

bool lie(const Ecart& e) {
    const QString x5 = QStringLiteral("Backward pick up reactance (X5)");
    const QString x2 = QStringLiteral("Second zone reactance (X2)");
    return (e.controle >= 35 && e.controle <= 41) ||
           (e.reglage == x5 && e.limite.startsWith(QStringLiteral("k5 × the set X4"))) ||
           (e.reglage == x2 && e.limite.startsWith(QStringLiteral("a reach short of the line's far end")) &&
            e.remede.startsWith(QStringLiteral("raise")));
}

// The moves of a gap of the pick-up, its X5 or a second zone short of the
// line, formed from the rules that tie them.
std::optional<CoupsFormes> coupsFormes(const Ecart& e) {
    if (!lie(e)) return std::nullopt;
    const EtatReseau& n = reseau;
    const QString x5 = QStringLiteral("Backward pick up reactance (X5)");
    CoupsFormes f;
    const auto seul = [&](const std::vector<Saisie>& c, bool ouAuDela, int groupe = -1) {
        f.seuls.push_back(forme(c, ouAuDela));
        f.seuls.back().groupe = groupe;
    };
    // X4 within what the load area leaves it; the value asked where it
    // sets the same step as the largest that holds.
    const double x4Plafond = plafondX4();
    const auto x4 = [&](double EtatReglages::*q, bool auMoins) {
        const double limite = diag.diagLimite[size_t(e.controle - 1)];
        double v = x4Pour(q, limite, auMoins);
        if (!std::isfinite(v) || v > x4Plafond) return;
        const double facteur = divise(quantitePour(Boite::x4, v, q),
                                      quantitePour(Boite::x4, v, &EtatReglages::PD3A_X4Reg_HT));
        const double x = divise(limite, facteur * ri());
        for (const double dit : {commeAffiche(x, 2), std::floor(x * 100 + 1e-7) / 100})
            if (!auMoins && dit < v && quantitePour(Boite::x4, dit, q) <= limite * (1 + 1e-9)) {
                v = dit;
                break;
            }
        seul(avecX5({{Boite::x4, v}}), true);
    };
    // Of a list, the first clean value only (the nearest).
    const auto liste = [&](Boite b, const double* l, size_t nb, bool monte) {
        for (size_t i = 0; i < nb; ++i) {
            const double v = monte ? l[nb - 1 - i] : l[i];
            if (monte ? v > valeurDe(b) : v < valeurDe(b)) seul({{b, v}}, false, int(b));
        }
    };
    // A zone shortened stays past the one before it (the second past the
    // line).
    const auto zone = [&](int z, double facteur) {
        const double v = zonePour(z, R.PD3A_X4Reg_HT / facteur, false);
        const double plancher = z == 2 ? n.xLigne : R.PD3A_X2Reg_HT;
        const Boite b = z == 2 ? Boite::x2 : Boite::x3;
        if (std::isfinite(v) &&
            quantitePour(b, v, z == 2 ? &EtatReglages::PD3A_X2Reg_HT : &EtatReglages::PD3A_X3reg_HT) > plancher)
            seul({{b, v}}, true);
    };
    switch (e.controle) {
    case 35: x4(&EtatReglages::PD3A_X4Reg_HT, true), zone(2, 1.2); break;
    case 36: x4(&EtatReglages::PD3A_X4Reg_HT, false); break;
    case 37:
        x4(&EtatReglages::PXLP_XpompageAval_HT, false);
        if (R.PD3A_Pompage) liste(Boite::delta, listeDelta, 4, false);
        break;
    case 38: x4(&EtatReglages::PD3A_X4Reg_HT, true), zone(3, 1.15); break;
    case 39:
        x4(&EtatReglages::PXLC_X5Reg_HT, false);
        liste(Boite::k5, listeK5, 4, false);
        break;
    case 40:
        x4(&EtatReglages::PXLP_XpompageAmont_HT, false);
        if (R.PD3A_Pompage) liste(Boite::delta, listeDelta, 4, false);
        liste(Boite::k5, listeK5, 4, false);
        break;
    case 41:
        x4(&EtatReglages::PXLC_X5Reg_HT, true);
        liste(Boite::k5, listeK5, 4, true);
        break;
    default:
        if (e.reglage == x5) {
            // The steps k5 sets on either side of the desired X5; each
            // clears every check of X5 (39 to 41), not only those it would
            // bring.
            double dessous = 0, dessus = 0;
            for (const double k : listeK5) {
                const double pas = auCentieme(k * R.PD3A_X4reg_BT);
                if (pas < R.PXLC_X5_bT) dessous = std::max(dessous, pas);
                if (pas > R.PXLC_X5_bT && (dessus == 0 || pas < dessus)) dessus = pas;
            }
            for (const double pas : {dessous, dessus}) {
                if (!(pas > 0)) continue;
                const std::vector<Saisie> c{{Boite::x5, pas}};
                f.seuls.push_back(forme(c, false,
                                        texteCoup(c, false) +
                                            QStringLiteral(" (k5 %1)").arg(formateNombre(
                                                k5Pour(pas, R.PD3A_X4reg_BT), QStringLiteral("0.###")))));
                f.seuls.back().exige = [](const std::vector<Ecart>& apres) {
                    return std::none_of(apres.begin(), apres.end(),
                                        [](const Ecart& x) { return x.controle >= 39 && x.controle <= 41; });
                };
            }
        } else {
            BoiteControle b(QStringLiteral("X2"), [](double v) {
                return quantitePour(Boite::x2, v, &EtatReglages::PD3A_X2Reg_HT);
            }, divise(0.2, in()), 200, R.PD3A_X2_bt);
            const double v = valeurAuBout(b, n.xLigne + 1e-3, true);
            if (std::isfinite(v)) seul({{Boite::x2, v}}, true);
        }
        break;
    }
    // Where no single move holds, the nearest setting of the pick-up that
    // leaves none of its gaps.
    f.ensemble = [] {
        std::vector<CoupForme> l;
        for (const std::vector<Saisie>& c : reglagesVoisins()) {
            l.push_back(forme(c, false));
            l.back().exige = [](const std::vector<Ecart>& apres) { return std::none_of(apres.begin(), apres.end(), lie); };
        }
        return l;
    };
    // What changes the line or the relay stays named.
    for (const QString& hors : e.remede.mid(e.remede.lastIndexOf(QStringLiteral(": ")) + 1).split(QStringLiteral(", or ")))
        if (hors.contains(QStringLiteral("current transformer")) && !f.hors.contains(hors)) f.hors << hors;
    if (f.hors.isEmpty())
        f.aucun = QStringLiteral("no setting of the pick-up clears it on this line: check the transformers' "
                                 "reactances and the load currents in the network values");
    // What the remedy said of why stays before its moves.
    const qsizetype deuxPoints = e.remede.lastIndexOf(QStringLiteral(": "));
    if (deuxPoints >= 0) f.pourquoi = e.remede.left(deuxPoints + 2);
    return f;
}
}  // namespace

void verifieReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    const EtatReseau& n = reseau;
    R.PXLP_X5prime_BT = divise(R.PXLC_X5reg_BT, unPlusKo(R.PD3A_ko_reg));
    R.PXLP_X5prime_HT = primaireAffiche(R.PXLP_X5prime_BT);

    const double loin = 0.8 * n.xTransfoDistant + 0.9 * n.xLigne;
    const double pres = 0.8 * n.xTransfoLocal;
    diagnostic(35, 1.2 * R.PD3A_X2Reg_HT > R.PD3A_X4Reg_HT, 1.2 * R.PD3A_X2Reg_HT);
    diagnostic(36, 1.15 * R.PD3A_X4Reg_HT > loin, loin / 1.15);
    // The out-of-step reaches (37, 40) only with the blocking in service.
    const bool pompage = R.PD3A_Pompage;
    diagnostic(37, pompage && 1.15 * R.PXLP_XpompageAval_HT > loin, loin / 1.15);
    diagnostic(38, 1.15 * R.PD3A_X3reg_HT > R.PD3A_X4Reg_HT, 1.15 * R.PD3A_X3reg_HT);
    diagnostic(39, 1.15 * R.PXLC_X5Reg_HT > pres, pres / 1.15);
    diagnostic(40, pompage && 1.15 * R.PXLP_XpompageAmont_HT > pres, pres / 1.15);
    const double amont = 1.3 * n.x1Distant - 1.06 * n.xLigne;
    diagnostic(41, !n.ligneLongue && amont > R.PXLC_X5Reg_HT, amont);
    releveEcarts();
    ecartsDesControles();
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
}

ModeleRemedes remedes() {
    const double in = reseau.courantSecondaire;
    const auto sur = [in](double v) { return in > 0 ? v / in : v; };
    ModeleRemedes m;
    m.verifie = verifieReglages;
    m.formes = coupsFormes;
    m.rompus = [] {
        QStringList l = nonFinies({{"X1", R.PD3A_X1reg_BT},
                                   {"X2", R.PD3A_X2reg_BT},
                                   {"X3", R.PD3A_X3reg_BT},
                                   {"X4", R.PD3A_X4reg_BT},
                                   {"X5", R.PXLC_X5reg_BT}});
        if (!zonesEnOrdre(2)) l << QStringLiteral("X1 ≤ X2");
        if (!zonesEnOrdre(3)) l << QStringLiteral("X2 ≤ X3");
        if (!x5Tenu()) l << QStringLiteral("X4 / 8 ≤ X5 ≤ X4");
        return l;
    };
    const auto boite = [](Boite b, QStringList noms, QStringList lies, double bas, double haut) {
        BoiteRemede x;
        x.noms = std::move(noms);
        x.lies = std::move(lies);
        x.valeur = [b] { return valeurDe(b); };
        x.tape = [b](double v) { tape({b, v}); };
        x.bas = bas;
        x.haut = haut;
        return x;
    };
    m.boites.push_back(boite(Boite::x1, {"X1", "First zone reactance (X1)"}, {"X2"}, sur(0.2), 200));
    // A first zone within the guide's reach.
    m.boites.back().plafond = [] { return std::floor(pxlc::guideSecondaire(reseau.xPrim1) * 100 + 1e-7) / 100; };
    m.boites.push_back(
        boite(Boite::x2, {"X2", "the second zone", "Second zone reactance (X2)"}, {"X1", "X3"}, sur(0.2), 200));
    m.boites.push_back(boite(Boite::x3, {"X3", "the third zone", "Third zone reactance (X3)"}, {"X2"}, sur(0.2), 200));
    m.boites.push_back(boite(Boite::x4, {"X4", "Forward pick up reactance (X4)"}, {"X5"}, sur(5), sur(125)));
    m.boites.push_back(boite(Boite::x5, {"X5", "Backward pick up reactance (X5)"}, {"X4"}, sur(5.0 / 8), sur(125)));
    m.boites.push_back(boite(Boite::k5, {"k5", "Factor k5"}, {}, 0.125, 1));
    m.boites.back().liste = {0.125, 0.25, 0.5, 1};
    m.boites.back().decimales = 3;
    m.boites.back().motif = QStringLiteral("0.###");
    m.boites.back().unite.clear();
    m.boites.push_back(boite(Boite::delta, {"delta", "Out of step setting delta"}, {}, 0.1, 1));
    m.boites.back().liste = {0.1, 0.2, 0.4, 1};
    m.boites.back().decimales = 1;
    m.boites.back().unite.clear();
    m.boites.back().offerte = [] { return bool(R.PD3A_Pompage); };
    m.options.push_back({QStringLiteral("put the out-of-step blocking out of service"),
                         [] { tape({Boite::pompage, 0}); }, [] { return bool(R.PD3A_Pompage); }});
    return m;
}

namespace {
// X5 is set as k5 times the set X4, k5 being 1/8, 1/4, 1/2 or 1: a desired
// X5 between two of those steps is held at the one k5 takes, told while the
// tie of the two boxes holds, with the steps on either side of it.
void ecartX5() {
    const double x4 = R.PD3A_X4reg_BT, voulu = R.PXLC_X5_bT, regle = R.PXLC_X5reg_BT;
    if (!x5Tenu() || commeAffiche(voulu, 2) == commeAffiche(regle, 2)) return;
    const QString ohmS = QStringLiteral("ΩS");
    const auto pas = [&](double k) {
        return QStringLiteral("%1 (k5 %2)").arg(ohmsEcart(auCentieme(k * x4), ohmS), formateNombre(k, QStringLiteral("0.###")));
    };
    double dessous = 0, dessus = 0;
    for (const double k : {0.125, 0.25, 0.5, 1.0}) {
        if (auCentieme(k * x4) < voulu) dessous = k;
        if (dessus == 0 && auCentieme(k * x4) > voulu) dessus = k;
    }
    QStringList pas5;
    if (dessous > 0) pas5 << pas(dessous);
    if (dessus > 0) pas5 << pas(dessus);
    ecart({QStringLiteral("Backward pick up reactance (X5)"), voulu, regle, ohmS,
           QStringLiteral("k5 × the set X4 (%1), k5 being 1/8, 1/4, 1/2 or 1").arg(ohmsEcart(x4, ohmS)),
           QStringLiteral("type X5 %1, or change X4").arg(pas5.join(QStringLiteral(" or ")))});
}
}  // namespace

void releveEcarts() {
    effaceEcarts();
    const double i = in();
    // The zones from N = 99 with a = 1 to the 200 Ω their rule holds; the
    // pick-up on N4 from 99 to 3.
    const PlageAppareil zones = plageOhmsSecondaires(divise(0.2, i), 200, true);
    const EtatReseau& n = reseau;
    const char* noms[] = {"First zone reactance (X1)", "Second zone reactance (X2)", "Third zone reactance (X3)"};
    const double guides[] = {n.xPrim1, n.xPrim2, n.xPrim3};
    for (int z = 1; z <= 3; ++z)
        ecartPlage(QString::fromUtf8(noms[z - 1]), pxlc::guideSecondaire(guides[z - 1]), zone(z).regle, zones);
    // The pick-up the load area leaves, as the proposal put it in its box.
    ecartPlage(QStringLiteral("Forward pick up reactance (X4)"), R.PD3A_X4_bt, R.PD3A_X4reg_BT,
               plageOhmsSecondaires(divise(5, i), divise(125, i), true));
    ecartDeuxiemeZone(QStringLiteral("Second zone reactance (X2)"), R.PD3A_X2Reg_HT,
                      QStringLiteral("raise X2 past the line's reactance"), primaireAffiche(zones.haut));
    // A zone its wheels set far from the desired value.
    for (int z = 1; z <= 3; ++z) {
        const auto roues = [z](double v, int16_t& a, int32_t& nr) {
            double r = std::numeric_limits<double>::quiet_NaN();
            calculeAPart([&] {
                regleZone(z, v);
                a = zone(z).a, nr = zone(z).n, r = zone(z).regle;
            });
            return r;
        };
        PasDesire p;
        p.reglage = QString::fromUtf8(noms[z - 1]);
        p.boite = QStringLiteral("X%1").arg(z);
        p.desire = zone(z).desire;
        p.regle = zone(z).regle;
        p.regleDe = [roues](double v) {
            int16_t a = 0;
            int32_t nr = 0;
            return roues(v, a, nr);
        };
        p.position = [roues, z](double v) {
            int16_t a = 0;
            int32_t nr = 0;
            roues(v, a, nr);
            return QStringLiteral("a%1 %2, N%1 %3").arg(z).arg(a).arg(pxlc::texteDeuxRoues(nr));
        };
        p.bas = zones.bas;
        p.haut = 200;
        // Any range factor with any wheels.
        p.plusProche = [z, desire = p.desire](QString* position) {
            double meilleur = std::numeric_limits<double>::quiet_NaN();
            for (const int16_t a : {1, 5, 10, 50})
                for (int32_t nr = 0; nr <= 99; ++nr) {
                    const double r = reactanceZone(a, nr);
                    if (r > 200 || !(std::fabs(r - desire) < std::fabs(meilleur - desire) || !std::isfinite(meilleur)))
                        continue;
                    meilleur = r;
                    *position = QStringLiteral("a%1 %2, N%1 %3").arg(z).arg(a).arg(pxlc::texteDeuxRoues(nr));
                }
            return meilleur;
        };
        // Typed, a step clears it and brings no other gap.
        p.net = [z, reglage = p.reglage](double v) {
            Ecart suivi;
            suivi.reglage = reglage;
            const Boite b = z == 1 ? Boite::x1 : z == 2 ? Boite::x2 : Boite::x3;
            return coupNet(essaieSaisies({{b, v}}), suivi, essaieSaisies({}).ecarts);
        };
        ecartLoinDuDesire(p);
    }
    ecartX5();

    // A pick-up or out-of-step reactance that reaches the transformers its
    // check guards (36, 37, 39, 40, where the end has transformers; the
    // proposal fits them to the load area only): what the check allows, and
    // what to change, in the window's secondary ohms.
    const double rho = ri();
    const QString ohmS = QStringLiteral("ΩS"), ohmP = QStringLiteral("ΩP");
    const QString distants = QStringLiteral("the transformers of the remote substation, which it must not reach");
    const QString proches = QStringLiteral("the transformers of the close substation, which it must not reach");
    const double loin = (0.8 * n.xTransfoDistant + 0.9 * n.xLigne) / 1.15;
    const double pres = 0.8 * n.xTransfoLocal / 1.15;
    const double delta = R.PDS_delta, k5 = R.PXLC_pk5;
    // What to change names only the moves the wheels and lists allow from
    // where the setting stands: X4 down to its smallest step (N4 = 99),
    // delta down to 0.1, k5 down to 1/8; past them, the ratio.
    const double x4Mini = divise(5, i);
    const auto x4Jusqua = [&](double primaire, double facteur) {
        const double x4 = divise(primaire, facteur * rho);
        return Mouvement{x4 >= x4Mini, QStringLiteral("lower X4 to %1 or less").arg(ohmsEcart(x4, ohmS))};
    };
    const Mouvement deltaPlusBas{delta > coupeDelta(0), QStringLiteral("lower delta")};
    const Mouvement k5PlusBas{k5 > 0.125, QStringLiteral("lower k5")};
    const QString rapport = QStringLiteral("choose a current transformer of a higher ratio");
    // What is compared is what the check allows, not a desired value.
    const auto ecartTransfo = [](Ecart e) {
        e.demande = QStringLiteral("the transformer check allows");
        ecart(std::move(e));
    };
    const bool distant = n.xTransfoDistant > 0, local = n.xTransfoLocal > 0;
    if (distant && R.PD3A_X4Reg_HT > loin)
        ecartTransfo({QStringLiteral("Forward pick up reactance (X4)"), loin, R.PD3A_X4Reg_HT, ohmP, distants,
                      remedePossible({x4Jusqua(loin, 1)}, rapport)});
    if (distant && R.PD3A_Pompage && R.PXLP_XpompageAval_HT > loin)
        ecartTransfo({QStringLiteral("Forward out of step reactance"), loin, R.PXLP_XpompageAval_HT, ohmP, distants,
                      QStringLiteral("it is (1 + delta) × X4 set: ") +
                          remedePossible({x4Jusqua(loin, 1 + delta), deltaPlusBas}, rapport)});
    if (local && R.PXLC_X5Reg_HT > pres)
        ecartTransfo({QStringLiteral("Backward pick up reactance (X5)"), pres, R.PXLC_X5Reg_HT, ohmP, proches,
                      QStringLiteral("it is k5 × X4 set: ") + remedePossible({k5PlusBas, x4Jusqua(pres, k5)}, rapport)});
    if (local && R.PD3A_Pompage && R.PXLP_XpompageAmont_HT > pres)
        ecartTransfo({QStringLiteral("Backward out of step reactance"), pres, R.PXLP_XpompageAmont_HT, ohmP, proches,
                      QStringLiteral("it is (delta + k5) × X4 set: ") +
                          remedePossible({deltaPlusBas, k5PlusBas, x4Jusqua(pres, delta + k5)}, rapport)});
}

bool problemeReglage() { return diag.diagDiscordance[34] || diag.diagDiscordance[37]; }

void choisitParametres(int ab100, int k51000, int delta10) {
    switch (ab100) {
    case 100: R.PXLP_ab = 1; break;
    case 84: R.PXLP_ab = 0.84; break;
    case 70: R.PXLP_ab = 0.7; break;
    case 58: R.PXLP_ab = 0.58; break;
    case 47: R.PXLP_ab = 0.47; break;
    default: break;
    }
    switch (k51000) {
    case 1000: R.PXLC_pk5 = 1; break;
    case 500: R.PXLC_pk5 = 0.5; break;
    case 250: R.PXLC_pk5 = 0.25; break;
    case 125: R.PXLC_pk5 = 0.125; break;
    default: break;
    }
    switch (delta10) {
    case 10: R.PDS_delta = 1; break;
    case 4: R.PDS_delta = 0.4; break;
    case 2: R.PDS_delta = 0.2; break;
    case 1: R.PDS_delta = 0.1; break;
    default: break;
    }
}

}  // namespace pxlp
