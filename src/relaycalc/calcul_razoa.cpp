#include "relaycalc/calcul_razoa.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/controles.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

namespace razoa {

namespace {
EtatReglages& R = reglages;

constexpr int16_t erreurCalcul = 20;
const double rac3 = std::sqrt(3.0);

// Shortfall of the first zone with a and p: positive when the reach is below X1.
double ecart(double x1, double In, int a, int p) {
    const double inX1 = In * x1;
    return divise(inX1 - divise(3.2 * a, p), inX1);
}

double reactance(int16_t a, int16_t p, double In) { return verifie(divise(a, p) * divise(3.2, In)); }

// Whole number of a double already held within the 16-bit range.
int16_t entier(double v) { return versEntier(pasEntiers(v, 1)); }

// The band of a desired width Z2 (secondary ohms).
struct Bande {
    int16_t m = 1;
    float d = 1;
    int16_t q1 = 0;
    int16_t q2 = 0;
    double largeur = 0;
};

// The set width of q steps with m and d.
double largeurDe(double q, int m, float d, double In) { return verifie(divise(8 * q * m * double(d), 22 * In)); }

Bande bande(double z2, double In) {
    const float rac2 = float(std::sqrt(2.0));
    // The q the width needs; a width equal, on the box's hundredths, to the
    // next step's (61.71 for q = 30 at 1 A) sets that step.
    auto Q = [&](int m, float d) {
        double q = pasEntiers(verifie(In * z2 / (8 * m * double(d)) * 22), 1);
        if (q >= 0 && q < 30 && commeAffiche(largeurDe(q + 1, m, d, In), 2) <= z2 + 1e-9) q += 1;
        return q;
    };
    Bande b;
    if (Q(1, 1) > 30) b.d = rac2;
    if (Q(b.m, b.d) > 30) b.m = 2, b.d = 1;
    if (Q(b.m, b.d) > 30) b.d = rac2;
    if (Q(b.m, b.d) > 30) b.m = 4, b.d = 1;
    if (Q(b.m, b.d) > 30) b.d = rac2;
    double q = Q(b.m, b.d);
    if (q > 30) q = 30;
    const double q1 = pasEntiers(q, 3, 1) * 3 + 1;
    b.q1 = versEntier(q1);
    b.q2 = versEntier(q - q1);
    b.largeur = largeurDe(q, b.m, b.d, In);
    return b;
}

// Smallest of the entries 1..6 of a work array (strictly smaller replaces).
double plusPetit(const std::array<double, 7>& t) {
    double m = t[1];
    for (int k = 2; k <= 6; ++k)
        if (t[size_t(k)] < m) m = t[size_t(k)];
    return m;
}

// (1 − D)·x + √(((1 − D)·x)² + 4·D) and its backward form.
double F(double D, double x) { return (1 - D) * x + racine((1 - D) * x * (1 - D) * x + 4 * D); }
double B(double D, double x) { return (D - 1) * x + racine((1 - D) * x * (1 - D) * x + 4 * D); }

// Reach limit of a circle candidate D at load point N, whose modulus is
// scaled to m: m / ((1 − D)·cos θ + √(((1 − D)·cos θ)² + 4·D)).
double limiteCercle(const Complexe& N, double m, double D, double theta) {
    const double c = std::cos(theta - N.argument);
    return verifie(divise(m, (1 - D) * c + racine((1 - D) * c * (1 - D) * c + 4 * D)));
}

// The forward reach (primary) and D the load area leaves a pick-up.
// What holds the forward reach asked.
enum class Borne { charge, bande };
struct Voulue {
    double zf = 0;
    double d = 0;
    Borne borne = Borne::charge;
};

Voulue cercleVoulu(double& limiteZfPompage, bool essaiBande, double dm) {
    const EtatReseau& n = reseau;
    const double z2 = R.RAZOA_z2_ht;
    if (essaiBande)
        limiteZfPompage = verifie(divise(rac3 * z2, (1 - dm) * std::sin(degVersRad(10)) + 1.15 * (1 + dm)));
    const int nombre = nombreCandidats(float(dm));
    // Dmini above 1: no candidate, no proposal.
    if (nombre <= 0)
        leveErreur(erreurCalcul, QStringLiteral("Dmini %1 leaves no candidate D: type a Dmini of 1 or less")
                                     .arg(formateNombre(dm, "0.0#")));

    struct Cas {
        int16_t cas;
        std::array<double, 17>& candidats;
        double& retenu;
        double& dRetenu;
    };
    Cas tous[] = {{0, R.RAZOA_zfCandidatsTri, R.RAZOA_zfRetenuTri, R.RAZOA_dRetenuTri},
                  {2, R.RAZOA_zfCandidatsMaxi, R.RAZOA_zfRetenuMaxi, R.RAZOA_dRetenuMaxi},
                  {1, R.RAZOA_zfCandidatsMono, R.RAZOA_zfRetenuMono, R.RAZOA_dRetenuMono}};
    for (Cas& c : tous) {
        double theta = 0, f = 0;
        if (c.cas == 1) {
            // The single-phase case takes the points as the load area leaves them.
            reseau.casTransit = c.cas;
            calculTransitVerifie();
            theta = degVersRad(R.PD3A_teta);
            f = verifie(1.1 / 0.9 * divise(n.coefReportMono, n.coefBoucle));
        } else {
            pointsCasMaille(c.cas);
            theta = degVersRad(R.PD3A_teta + 30.0);
        }
        for (int i = 1; i <= nombre; ++i) {
            // The work arrays hold 16 candidates.
            if (i > 16)
                leveErreur(errIndice, QStringLiteral("Dmini %1 gives more than 16 candidates D: type a Dmini of 0,2 "
                                                     "or more")
                                          .arg(formateNombre(dm, "0.0#")));
            const double D = 0.05 * i + (dm - 0.05);
            R.RAZOA_dCandidats[size_t(i)] = D;
            for (int j = 1; j <= 6; ++j) {
                const Complexe& N = n.pointsNevralgiques[size_t(j)];
                const double m = c.cas == 1 ? divise(N.module, f) : rac3 * (0.9 / 1.1) * N.module;
                R.RAZOA_zfParPoint[size_t(j)] = limiteCercle(N, m, D, theta);
            }
            c.candidats[size_t(i)] = plusPetit(R.RAZOA_zfParPoint);
        }
        c.retenu = c.candidats[1];
        c.dRetenu = R.RAZOA_dCandidats[1];
        for (int i = 2; i <= nombre; ++i)
            if (c.candidats[size_t(i)] > c.retenu) {
                c.retenu = c.candidats[size_t(i)];
                c.dRetenu = R.RAZOA_dCandidats[size_t(i)];
            }
    }
    Voulue v{R.RAZOA_zfRetenuTri, R.RAZOA_dRetenuTri};
    if (R.RAZOA_zfRetenuMaxi < v.zf) v = {R.RAZOA_zfRetenuMaxi, R.RAZOA_dRetenuMaxi};
    if (R.RAZOA_zfRetenuMono < v.zf) v = {R.RAZOA_zfRetenuMono, R.RAZOA_dRetenuMono};
    return v;
}

Voulue lentilleVoulue(double& limiteZfPompage, bool essaiBande, bool teta60, double dm) {
    const EtatReseau& n = reseau;
    const auto& N = n.pointsNevralgiques;
    const double k = 0.9 / 1.15;
    if (essaiBande) limiteZfPompage = verifie(1.685 * R.RAZOA_z2_ht);

    reseau.casTransit = 0;
    calculTransitVerifie();
    ajusteSecteurCharge(VarianteSecteur::usuelle, {4});
    const double a30 = degVersRad(R.PD3A_teta + 30.0);
    R.RAZOA_zfRetenuTri = teta60 ? k * 2.25 * N[4].module
                                 : verifie(-2 * rac3 * k * N[4].module * std::sin(a30 - N[4].argument) * std::sin(a30));

    reseau.casTransit = 2;
    calculTransitVerifie();
    ajusteSecteurCharge(VarianteSecteur::usuelle, {4});
    R.RAZOA_zfRetenuMaxi = k * 2.25 * N[4].module;

    reseau.casTransit = 1;
    calculTransitVerifie();
    ajusteSecteurCharge(VarianteSecteur::usuelle, {3});
    const double t = degVersRad(R.PD3A_teta);
    R.RAZOA_zfRetenuMono = verifie(k * 0.5 * N[3].module * std::sin(t - N[3].argument) *
                                   divise(4 * n.coefBoucle, n.coefReportMono) * std::sin(t));

    double zf = R.RAZOA_zfRetenuTri;
    if (R.RAZOA_zfRetenuMaxi < zf) zf = R.RAZOA_zfRetenuMaxi;
    if (R.RAZOA_zfRetenuMono < zf) zf = R.RAZOA_zfRetenuMono;
    return {zf, dm};
}
}  // namespace

// ---- zones ----------------------------------------------------------------

void chercheZone1(double x1, double In, int16_t& a, int16_t& p1) {
    const Tolerances& t = tolerances;
    double s = 0;
    if (In * x1 >= 3.2) {
        do {
            s = ecart(x1, In, a, p1);
            --p1;
        } while (!(s < -t.U || p1 <= 4));
        // No p1 from 99 down to 6 reaches beyond X1: the widest, 5, with a
        // searched for it (a stays at its start when X1 lies beyond its reach).
        if (p1 <= 4) p1 = 5;
        do {
            s = ecart(x1, In, a, p1);
            --a;
        } while (!(s > t.L || a <= 4));
        ++a;
    } else {
        do {
            s = ecart(x1, In, a, p1);
            --a;
        } while (!(s > t.L || a <= 4));
        do {
            s = ecart(x1, In, a, p1);
            --p1;
        } while (!(s < -t.U || p1 <= 4 || a <= 4));
        p1 = int16_t(p1 + t.c);
    }
}

int16_t chercheZoneExterieure(double x, double In, int16_t a, int16_t p1) {
    int16_t p = int16_t(p1 + 1);
    do {
        --p;
    } while (!(divise(3.2 * a, p) > In * x || p <= 4));
    return p;
}

Zones zonesDe(double x1, double x2, double x3, double r1, double In) {
    x1 = std::max(x1, 0.01);
    x2 = std::max(x2, 0.01);
    x3 = std::max(x3, 0.01);
    r1 = std::max(r1, 0.01);
    Zones z;
    // a within 5..99: held there before it becomes a whole number (below 5,
    // R1 more than 20 times X1, the resistance stands at its end).
    const int16_t a0 = entier(std::clamp(verifie(99 * x1 / r1), 5.0, 99.0));
    z.a = a0;
    chercheZone1(x1, In, z.a, z.p1);
    z.tenue[0] = In * x1 > divise(3.2 * a0, 5);
    const double x[] = {x2, x3};
    int16_t* p[] = {&z.p2, &z.p3};
    for (int i = 0; i < 2; ++i) {
        *p[i] = chercheZoneExterieure(x[i], In, z.a, z.p1);
        // None of p1 down to 5 reaches beyond it: the widest, 5.
        z.tenue[size_t(i + 1)] = *p[i] <= 4;
        if (z.tenue[size_t(i + 1)]) *p[i] = 5;
    }
    const double b = pasEntiers(divise(r1 * z.a, reactance(z.a, z.p1, In)), 1);
    z.tenue[3] = b > 99 || b < 5;
    z.b = entier(std::clamp(b, 5.0, 99.0));
    return z;
}

std::array<double, 4> zonesVoulues() {
    const EtatReseau& n = reseau;
    const double ri = n.rapportImpedance;
    std::array<double, 4> v{};
    const double guides[] = {n.xPrim1, n.xPrim2, n.xPrim3};
    for (int i = 0; i < 3; ++i) v[size_t(i)] = std::max(commeAffiche(divise(guides[i], ri), 2), 0.01);
    // The zone resistance of the line's length: the reactance on a long
    // line, twice it on a short one.
    v[3] = commeAffiche((n.ligneLongue ? 1 : 2) * v[0], 2);
    return v;
}

namespace {
// The primary value of a set value, from the value as shown (hundredths).
double primaireRegle(double secondaire) { return verifie(commeAffiche(secondaire, 2) * reseau.rapportImpedance); }

// The desired zones (secondary ohms, held at 0.01 or more) and their
// primary values.
void stockeZonesVoulues(double x1, double x2, double x3, double r1) {
    const double ri = reseau.rapportImpedance;
    R.PD3A_X1_bt = std::max(x1, 0.01);
    R.PD3A_X2_bt = std::max(x2, 0.01);
    R.PD3A_x3_bt = std::max(x3, 0.01);
    R.RAZOA_r1_bt = std::max(r1, 0.01);
    R.PD3A_X1_HT = verifie(R.PD3A_X1_bt * ri);
    R.PD3A_X2_HT = verifie(R.PD3A_X2_bt * ri);
    R.PD3A_X3_HT = verifie(R.PD3A_x3_bt * ri);
    R.RAZOA_R1_HT = verifie(R.RAZOA_r1_bt * ri);
}

// The parameters of a zone setting and the set reaches and resistances.
void regleZones(const Zones& z) {
    const double In = reseau.courantSecondaire;
    R.RAZOA_a = z.a;
    R.RAZOA_b = z.b;
    R.RAZOA_P1 = z.p1;
    R.RAZOA_P2 = z.p2;
    R.RAZOA_p3 = z.p3;
    R.PD3A_X1reg_BT = reactance(z.a, z.p1, In);
    R.PD3A_X2reg_BT = reactance(z.a, z.p2, In);
    R.PD3A_X3reg_BT = reactance(z.a, z.p3, In);
    const double ba = divise(z.b, z.a);
    R.RAZOA_R1reg_BT = ba * R.PD3A_X1reg_BT;
    R.RAZOA_R2reg_BT = ba * R.PD3A_X2reg_BT;
    R.RAZOA_R3reg_BT = ba * R.PD3A_X3reg_BT;
    R.PD3A_X1Reg_HT = primaireRegle(R.PD3A_X1reg_BT);
    R.PD3A_X2Reg_HT = primaireRegle(R.PD3A_X2reg_BT);
    R.PD3A_X3reg_HT = primaireRegle(R.PD3A_X3reg_BT);
    R.RAZOA_R1reg_HT = primaireRegle(R.RAZOA_R1reg_BT);
    R.RAZOA_R2reg_HT = primaireRegle(R.RAZOA_R2reg_BT);
    R.RAZOA_R3reg_HT = primaireRegle(R.RAZOA_R3reg_BT);
}
}  // namespace

void primaires() {
    const double ri = reseau.rapportImpedance;
    // Each on its own: one that cannot be computed leaves the others.
    const std::pair<double*, const double*> regles[] = {
        {&R.PD3A_X1Reg_HT, &R.PD3A_X1reg_BT},   {&R.PD3A_X2Reg_HT, &R.PD3A_X2reg_BT},
        {&R.PD3A_X3reg_HT, &R.PD3A_X3reg_BT},   {&R.RAZOA_R1reg_HT, &R.RAZOA_R1reg_BT},
        {&R.RAZOA_R2reg_HT, &R.RAZOA_R2reg_BT}, {&R.RAZOA_R3reg_HT, &R.RAZOA_R3reg_BT}};
    for (const auto& r : regles) sauf([&] { *r.first = primaireRegle(*r.second); });
    sauf([&] { R.RAZOA_Zf_HT = verifie(R.RAZOA_Zf_bt * ri); });
    sauf([&] { R.RAZOA_Zr_HT = verifie(R.RAZOA_Zr_bt * ri); });
}

void proposeZones() {
    const std::array<double, 4> v = zonesVoulues();
    stockeZonesVoulues(v[0], v[1], v[2], v[3]);
    regleZones(zonesDe(v[0], v[1], v[2], v[3], reseau.courantSecondaire));
}

void limiteZones() {
    for (double* x : {&R.PD3A_X1_bt, &R.PD3A_X2_bt, &R.PD3A_x3_bt, &R.RAZOA_r1_bt})
        if (*x < 0.01) *x = 0.01;
}

void zonesSaisies(double x1, double x2, double x3, double r1) {
    const Zones z = zonesDe(x1, x2, x3, r1, reseau.courantSecondaire);
    stockeZonesVoulues(x1, x2, x3, r1);
    regleZones(z);
}

// ---- out-of-step band -------------------------------------------------------

double largeurCharge() {
    const EtatReseau& n = reseau;
    const auto& N = n.pointsNevralgiques;
    switch (n.typeLiaison) {
    case 0: {
        double limites[2] = {0, 0};
        const int16_t cas[2] = {0, 2};
        for (int c = 0; c < 2; ++c) {
            pointsCasMaille(cas[c]);
            for (int k = 1; k <= 6; ++k) {
                const Complexe& p = N[size_t(k)];
                R.rTransitMin[size_t(k)] = std::fabs(std::cos(p.argument + degVersRad(10))) * (0.9 / 1.375) *
                                           p.module / std::cos(degVersRad(10));
            }
            limites[c] = plusPetit(R.rTransitMin);
        }
        return std::min(limites[0], limites[1]);
    }
    case 1:
    case 2: throw LiaisonNonEtudiee{};
    case 3: calculTransitVerifie(); return 0.9 * N[1].module / 2.75;
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

Plage plageLargeur(double In) {
    Plage p{centiemeAuDessus(largeurMini(In)), centiemeAuDessous(largeurMaxi(In))};
    // q1 is 22 at least: the narrowest width that gives it.
    while (p.bas < p.haut && bande(p.bas, In).q1 < 22) p.bas = centiemeAuDessus(p.bas + 0.01);
    return p;
}

void proposeLargeur() {
    const double ri = reseau.rapportImpedance;
    bool proposee = false;
    if (R.PD3A_Pompage) {
        const double z2 = largeurCharge();
        proposee = !std::isnan(z2);
        if (proposee) R.RAZOA_z2_ht = z2;
    }
    // The width asked on the box's hundredths (also out of service, where the
    // band keeps a width); a width proposed is the largest the load area
    // leaves, so it is taken at or below it.
    const double voulue = divise(R.RAZOA_z2_ht, ri);
    const double z2 = proposee ? centiemeAuDessous(voulue) : commeAffiche(voulue, 2);
    const Plage p = plageLargeur(reseau.courantSecondaire);
    R.RAZOA_z2_bt = std::clamp(z2, p.bas, p.haut);
    R.RAZOA_z2_ht = verifie(R.RAZOA_z2_bt * ri);
}

int16_t calculeBande() {
    const double ri = reseau.rapportImpedance;
    R.RAZOA_z2_ht = verifie(R.RAZOA_z2_bt * ri);
    const Bande b = bande(R.RAZOA_z2_bt, reseau.courantSecondaire);
    R.RAZOA_m = b.m;
    R.RAZOA_d = b.d;
    R.RAZOA_q2 = b.q2;
    R.RAZOA_Z2reg_BT = b.largeur;
    R.RAZOA_Z2reg_HT = primaireRegle(b.largeur);
    return b.q1;
}

void verifieLargeur(double z2) { bande(z2, reseau.courantSecondaire); }

double largeurReglee(double z2, double In) { return bande(z2, In).largeur; }

int16_t q1Regle() { return bande(R.RAZOA_z2_bt, reseau.courantSecondaire).q1; }

// ---- pick-up -------------------------------------------------------------

int16_t yPropose() { return entier(std::clamp(pasEntiers(reseau.koLigne, 0.1), double(yMini), double(yMaxi))); }

// Counted on the Single as held: Dmini 0.2, a little above 0.2 as a Single,
// gives 16 candidates (0.20 to 0.95), which the table holds.
int nombreCandidats(float dmini) { return int(ent(20 * (1 - double(dmini)))) + 1; }

namespace {
// The reaches of the pick-up of the shape chosen per primary ohm of Zf, with
// D and the earth factor ko (NaN where the shape has none along the line).
struct PorteesParOhm {
    double monoAval = std::numeric_limits<double>::quiet_NaN();
    double biAval = std::numeric_limits<double>::quiet_NaN();
    double monoAmont = std::numeric_limits<double>::quiet_NaN();
    // The smallest of the three backward reaches.
    double amont = std::numeric_limits<double>::quiet_NaN();
};
// What porteesParOhm sets and calculePortees writes, given back after (a
// copy of the whole setting would cost the searches their time).
constexpr double EtatReglages::*champsPortees[] = {
    &EtatReglages::RAZOA_Zf_HT,          &EtatReglages::RAZOA_DD,
    &EtatReglages::PD3A_ko_reg,          &EtatReglages::RAZOA_tetaRad,
    &EtatReglages::RAZOA_rMaxPoste,      &EtatReglages::RAZOA_rMaxDistant,
    &EtatReglages::RAZOA_rapportRX,      &EtatReglages::PXLC_porteeBiAval,
    &EtatReglages::PXLC_porteeTriAval,   &EtatReglages::PXLC_porteeMonoAval,
    &EtatReglages::PXLC_porteeBiAmont,   &EtatReglages::PXLC_porteeTriAmont,
    &EtatReglages::PXLC_porteeMonoAmont, &EtatReglages::PXLC_porteePompageAval,
    &EtatReglages::PXLC_porteePompageAmont};
PorteesParOhm porteesParOhm(double d, double ko) {
    double avant[std::size(champsPortees)];
    for (size_t i = 0; i < std::size(champsPortees); ++i) avant[i] = R.*champsPortees[i];
    PorteesParOhm p;
    try {
        R.RAZOA_Zf_HT = 1;
        R.RAZOA_DD = d;
        R.PD3A_ko_reg = ko;
        R.RAZOA_tetaRad = degVersRad(R.PD3A_teta);
        calculePortees();
        p = {R.PXLC_porteeMonoAval, R.PXLC_porteeBiAval, R.PXLC_porteeMonoAmont,
             std::min({R.PXLC_porteeMonoAmont, R.PXLC_porteeBiAmont, R.PXLC_porteeTriAmont})};
    } catch (const ErreurExecution&) {
    }
    for (size_t i = 0; i < std::size(champsPortees); ++i) R.*champsPortees[i] = avant[i];
    return p;
}

// The forward reach and D the rule asks for, with the shape, angle and
// Dmini of the settings; the band's ceiling lowers limiteZfPompage.
Voulue miseEnRouteVoulue(double& limiteZfPompage) {
    const EtatReseau& n = reseau;
    reseau.casTransit = 0;
    auto essaiBande = [] {
        return R.PD3A_Pompage && R.RAZOA_z2_ht / std::cos(degVersRad(10)) < 1.15 * R.RAZOA_R2reg_HT;
    };
    // Neither shape: the reach and D as they stand.
    Voulue v{R.RAZOA_Zf_HT, R.RAZOA_DD};
    switch (n.typeLiaison) {
    case 1:
    case 2: throw LiaisonNonEtudiee{};
    case 0: {
        const bool bande = essaiBande();
        if (R.RAZOA_mrc) v = cercleVoulu(limiteZfPompage, bande, R.RAZOA_dmini);
        if (R.RAZOA_mrl) v = lentilleVoulue(limiteZfPompage, bande, R.PD3A_teta == 60, R.RAZOA_dmini);
        break;
    }
    case 3:
        if (!R.RAZOA_mrc)
            leveErreur(erreurCalcul, QStringLiteral("the lens is not foreseen on a customer supply: choose the circle"));
        if (essaiBande()) limiteZfPompage = verifie(0.753 * R.RAZOA_z2_ht);
        v = {0.9 * n.pointsNevralgiques[1].module / 1.1, 1};
        break;
    default: break;
    }
    if (v.zf > limiteZfPompage) v = {limiteZfPompage, v.d, Borne::bande};
    return v;
}
}  // namespace

double zfVoulu() {
    double limite = 10000;
    return miseEnRouteVoulue(limite).zf;
}

void proposeMiseEnRoute(const ChoixMiseEnRoute& choix, double& limiteZfPompage, bool surDmini) {
    const EtatReseau& n = reseau;
    switch (n.typeLiaison) {
    case 0:
        R.RAZOA_mrc = choix.cercle;
        R.RAZOA_mrl = choix.lentille;
        R.RAZOA_dmini = choix.dmini;
        R.PD3A_teta = choix.teta60 ? 60 : 75;
        break;
    case 3:
        R.RAZOA_DD = 1;
        if (!surDmini) R.RAZOA_mrc = choix.cercle;
        break;
    default: break;
    }
    const Voulue v = miseEnRouteVoulue(limiteZfPompage);
    R.RAZOA_DD = v.d;
    // The reach asked is the largest the load area and the band leave: on
    // the box's hundredths at or below it, within what the device sets; Zr
    // not below D × Zf, nor above Zf.
    const Plage p = plageZf(n.courantSecondaire);
    R.RAZOA_Zf_bt = std::clamp(centiemeAuDessous(divise(v.zf, n.rapportImpedance)), p.bas, p.haut);
    R.RAZOA_Zr_bt = std::min(centiemeAuDessus(v.d * R.RAZOA_Zf_bt), R.RAZOA_Zf_bt);
    R.RAZOA_Zf_HT = verifie(R.RAZOA_Zf_bt * n.rapportImpedance);
    R.RAZOA_Zr_HT = verifie(R.RAZOA_Zr_bt * n.rapportImpedance);
}

ParametresAB parametresAB(double zf, double In) {
    int16_t A = 5;
    double b = divise(25, In * zf);
    if (b > 10.5) b = 10.5;
    while (b < 4.5 && A < 80) {
        A = int16_t(2 * A);
        b = divise(5.0 * A, In * zf);
    }
    if (b < 4.5) b = 4.5;
    return {A, float(b)};
}

double centiemeAuDessus(double v) { return std::ceil(v * 100 - 1e-7) / 100; }
double centiemeAuDessous(double v) { return std::floor(v * 100 + 1e-7) / 100; }

double porteeMaxi(double In) { return divise(3.2 * 99, 5 * In); }
double porteeMini(double In) { return divise(3.2 * 4, 100 * In); }
double largeurMini(double In) { return divise(8, In); }
double largeurMaxi(double In) { return divise(8 * 30 * 4 * double(float(std::sqrt(2.0))), 22 * In); }
double zfMini(double In) { return divise(25 / 10.5, In); }
double zfMaxi(double In) { return divise(400 / 4.5, In); }

bool zfReglable(double zf, double In) {
    if (!(zf > 0) || !std::isfinite(zf)) return false;
    const double inZf = In * zf;
    if (float(25 / inZf) > 10.5f) return false;
    int A = 5;
    double b = 25 / inZf;
    while (float(b) < 4.5f && A < 80) {
        A *= 2;
        b = 5.0 * A / inZf;
    }
    return !(float(b) < 4.5f);
}

Plage plageZf(double In) {
    Plage p{centiemeAuDessus(zfMini(In)), centiemeAuDessous(zfMaxi(In))};
    while (p.bas < p.haut && !zfReglable(p.bas, In)) p.bas = centiemeAuDessus(p.bas + 0.01);
    while (p.haut > p.bas && !zfReglable(p.haut, In)) p.haut = centiemeAuDessous(p.haut - 0.01);
    return p;
}

void calculeZfRegle() {
    const double In = reseau.courantSecondaire;
    if (R.RAZOA_Zf_bt < 0.01) R.RAZOA_Zf_bt = 0.01;
    R.RAZOA_Zf_HT = verifie(R.RAZOA_Zf_bt * reseau.rapportImpedance);
    const ParametresAB ab = parametresAB(R.RAZOA_Zf_bt, In);
    R.RAZOA_AA = ab.A;
    R.RAZOA_BB = ab.B;
    R.RAZOA_Zfreg_BT = divise(5.0 * R.RAZOA_AA, double(R.RAZOA_BB) * In);
    R.RAZOA_Zfreg_HT = primaireRegle(R.RAZOA_Zfreg_BT);
}

void calculeParametresMiseEnRoute() {
    calculeZfRegle();
    R.RAZOA_Zr_HT = verifie(R.RAZOA_Zr_bt * reseau.rapportImpedance);
    R.RAZOA_DD = verifie(divise(R.RAZOA_Zr_bt, R.RAZOA_Zf_bt));
    R.RAZOA_Zrreg_BT = verifie(R.RAZOA_DD * R.RAZOA_Zfreg_BT);
    R.RAZOA_Zrreg_HT = primaireRegle(R.RAZOA_Zrreg_BT);
}

bool dTenu() {
    const double zf = R.RAZOA_Zf_bt, zr = R.RAZOA_Zr_bt, marge = 1e-9 * std::max(zf, 1.0);
    return zr <= zf + marge && zr >= decimalVu(R.RAZOA_dmini) * zf - marge;
}

// ---- earth factor, reaches, timers ------------------------------------------

void calculeTerre(bool proposition) {
    R.RAZOA_tetaRad = degVersRad(R.PD3A_teta);

    if (proposition) R.RAZOA_Jo = 1;
    R.RAZOA_Jo = std::clamp(R.RAZOA_Jo, joMini, joMaxi);
    R.PXLC_ir = 0.2 * R.RAZOA_Jo;

    if (proposition) R.RAZOA_y = yPropose();
    R.RAZOA_y = std::clamp(R.RAZOA_y, yMini, yMaxi);
    R.PD3A_ko_reg = R.RAZOA_y / 10.0;
}

namespace {
// An arc of a pick-up drawn in loop ohms: its circle and the arguments of its
// ends seen from the centre, counterclockwise (a whole circle when both are
// equal).
struct Arc {
    double cx = 0, cy = 0, rayon = 0;
    double debut = 0, fin = 0;
};

bool surArc(const Arc& c, double argument) {
    if (c.debut == c.fin) return true;
    auto tour = [](double x) {
        x = std::fmod(x, 2 * PI);
        return x < 0 ? x + 2 * PI : x;
    };
    return tour(argument - c.debut) <= tour(c.fin - c.debut) + arrondiTexte;
}

// The remote-end fault resistance of a pick-up (its arcs, loop ohms): how far
// to the right of the line's end (xBout, yBout), at its height, the pick-up
// reaches. NaN when the end lies outside it: the pick-up does not reach the
// far end, which is no failure of the setting.
double resistanceDistante(const std::vector<Arc>& arcs, double xBout, double yBout, double echelle) {
    double gauche = std::numeric_limits<double>::infinity(), droite = -gauche;
    for (const Arc& c : arcs) {
        const double dy = yBout - c.cy;
        const double d2 = c.rayon * c.rayon - dy * dy;
        if (d2 < -arrondiTexte * c.rayon * c.rayon) continue;
        const double dx = std::sqrt(std::max(d2, 0.0));
        for (double x : {c.cx - dx, c.cx + dx}) {
            if (!surArc(c, std::atan2(dy, x - c.cx))) continue;
            gauche = std::min(gauche, x);
            droite = std::max(droite, x);
        }
    }
    const double marge = arrondiTexte * echelle;
    if (!(xBout >= gauche - marge && xBout <= droite + marge)) return std::numeric_limits<double>::quiet_NaN();
    return verifie(droite - xBout);
}

// (x, y) of the axis frame turned by θ.
void tourne(double x, double y, double theta, double& X, double& Y) {
    X = x * std::cos(theta) - y * std::sin(theta);
    Y = x * std::sin(theta) + y * std::cos(theta);
}

Arc arcTourne(double cx, double cy, double rayon, double x1, double y1, double x2, double y2, double theta) {
    Arc a;
    tourne(cx, cy, theta, a.cx, a.cy);
    a.rayon = rayon;
    a.debut = std::atan2(y1 - cy, x1 - cx) + theta;
    a.fin = std::atan2(y2 - cy, x2 - cx) + theta;
    return a;
}

// The circle in loop ohms: its diameter from −2·D·Zf to 2·Zf on θ.
std::vector<Arc> cercleBoucle(double zf, double D, double theta) {
    Arc c;
    tourne((1 - D) * zf, 0, theta, c.cx, c.cy);
    c.rayon = (1 + D) * zf;
    return {c};
}

// The modified lens in loop ohms, as its characteristic is drawn: the front
// arc of centre 4·Zf/3 and radius 2·Zf/3 on θ from P1 to P2, and the two side
// arcs through the backward point −2·D·Zf.
std::vector<Arc> lentilleBoucle(double zf, double D, double theta) {
    const double zr = D * zf, a = 2 * zf, b = 2 * zr;
    const double S = zf + zr;
    const double N = 5 * zf * zf + 12 * zf * zr + 9 * zr * zr;
    const double u = divise(S * a * (3 * zr + zf), N);
    const double v = divise(2 * a * (zf * zf + 3 * zf * zr + 3 * zr * zr), N);
    const double c = (a - b) / 2, e = (a + b) / 2, r = (a + b) / std::sqrt(2.0);
    return {arcTourne(2 * a / 3, 0, a / 3, v, -u, v, u, theta),  // front, P1 to P2
            arcTourne(c, -e, r, v, u, -b, 0, theta),             // left side, P2 to B
            arcTourne(c, e, r, -b, 0, v, -u, theta)};            // right side, B to P1
}

// What stops the lens's reaches along the line: the front arc is seen from
// the origin within 30° of its axis, so the line's direction (α = θ − φ for
// the phase loops, α + 30° for the three-phase one) must lie within it.
void exigeLentilleSurLaLigne(double theta, double phi) {
    const double alpha = theta - phi;
    const double limite = degVersRad(30) + arrondiTexte;
    if (std::fabs(alpha) <= limite && std::fabs(alpha + degVersRad(30)) <= limite) return;
    const double tetaDeg = R.PD3A_teta, phiDeg = radVersDeg(phi);
    const double autre = tetaDeg == 60 ? 75 : 60;
    const double alphaAutre = degVersRad(autre) - phi;
    const bool autreConvient = std::fabs(alphaAutre) <= limite && std::fabs(alphaAutre + degVersRad(30)) <= limite;
    const QString pourquoi = alpha > 0 ? QStringLiteral("the line angle is below teta, so its three-phase reach "
                                                        "does not meet the line's direction")
                                       : QStringLiteral("the line angle is more than 30° above teta, so its reaches "
                                                        "do not meet the line's direction");
    leveErreur(errArgumentInvalide,
               QStringLiteral("the lens at %1° on this line at %2°: %3; choose %4")
                   .arg(formateNombre(tetaDeg, "0"), formateNombre(phiDeg, "0.0"), pourquoi,
                        autreConvient ? formateNombre(autre, "0") + QStringLiteral("° or the circle")
                                      : QStringLiteral("the circle")));
}
}  // namespace

void calculePortees() {
    const EtapeCalcul etape("the reaches of the pick-up characteristic");
    const EtatReseau& n = reseau;
    const double Zf = R.RAZOA_Zf_HT, D = R.RAZOA_DD, th = R.RAZOA_tetaRad, phi = n.argLigne;
    const double alpha = th - phi, ko = R.PD3A_ko_reg, zL = n.zLigne;
    const double a30 = degVersRad(30);
    const double k1 = 1 + ko;
    // The line's end in loop ohms, where the remote-end resistance is taken.
    const double xBout = verifie(zL * k1 * std::cos(phi)), yBout = verifie(zL * k1 * std::sin(phi));
    const double echelle = std::max(std::fabs(Zf), std::hypot(xBout, yBout));

    if (R.RAZOA_mrc) {
        R.RAZOA_rMaxPoste = verifie(Zf * F(D, std::cos(th)));
        R.RAZOA_rapportRX = divise(R.RAZOA_rMaxPoste, n.rapportImpedance * R.PD3A_X1reg_BT);
        R.RAZOA_rMaxDistant = resistanceDistante(cercleBoucle(Zf, D, th), xBout, yBout, echelle);
        R.PXLC_porteeBiAval = verifie(Zf / 2 * F(D, std::cos(alpha)));
        R.PXLC_porteeTriAval = verifie(Zf / rac3 * F(D, std::cos(alpha + a30)));
        R.PXLC_porteeMonoAval = verifie(divise(Zf, k1) * F(D, std::cos(alpha)));
        R.PXLC_porteeBiAmont = verifie(Zf / 2 * B(D, std::cos(alpha)));
        R.PXLC_porteeTriAmont = verifie(Zf / rac3 * B(D, std::cos(alpha + a30)));
        R.PXLC_porteeMonoAmont = verifie(divise(Zf, k1) * B(D, std::cos(alpha)));
    }
    if (R.RAZOA_mrl) {
        exigeLentilleSurLaLigne(th, phi);
        // The reach along a direction within 30° of the axis.
        auto G = [](double x) { return 2 * x + racineArrondie(4 * x * x - 3, 3); };
        auto H = [D](double x) { return racine((1 + D * D) * x * x + 2 * D); };
        const double u = (1 - D) * std::tan(th) + 1 + D;
        const double w = (1 + D) * std::tan(th) - 1 + D;
        const double s = racine(u * u + w * w);
        const double r1d = racine(1 + D * D);
        const double g0 = divise(-r1d * u, (1 + D) * s);
        const double beta =
            std::atan(divise(-((1 - D) * std::sin(th) + (1 + D) * std::cos(th)),
                             (1 + D) * std::sin(th) - (1 - D) * std::cos(th)));
        R.RAZOA_rMaxPoste =
            verifie((-racine(2 * (1 + D * D)) * divise(w, s) + (1 + D) * racineArrondie(2 * (1 - g0 * g0), 2)) * Zf);
        R.RAZOA_rapportRX = divise(R.RAZOA_rMaxPoste, R.PD3A_X1Reg_HT);
        // Where the line's end lies level with the front arc, the crossing of
        // that arc: (2·cos θ + √(1 − g1²))·(2·Zf / 3) − (1 + ko)·zL·cos φ with
        // g1 = 3·zL·(1 + ko)·sin φ / (2·Zf) − 2·sin θ; lower, a side arc.
        R.RAZOA_rMaxDistant = resistanceDistante(lentilleBoucle(Zf, D, th), xBout, yBout, echelle);
        R.PXLC_porteeBiAval = verifie(Zf / 3 * G(std::cos(alpha)));
        R.PXLC_porteeTriAval = verifie(2 * Zf / (3 * rac3) * G(std::cos(alpha + a30)));
        R.PXLC_porteeMonoAval = verifie(divise(2 * Zf, 3 * k1) * G(std::cos(alpha)));
        const double cb = std::cos(beta - phi);
        const double ct = std::cos(beta + phi + a30);
        R.PXLC_porteeBiAmont = verifie(Zf / std::sqrt(2.0) * (r1d * cb + H(cb)));
        R.PXLC_porteeTriAmont = verifie(Zf * std::sqrt(2.0 / 3) * (H(ct) - r1d * ct));
        R.PXLC_porteeMonoAmont = verifie(divise(Zf * std::sqrt(2.0), k1) * (r1d * cb + H(cb)));
    }
    // The band as the device sets it.
    if (R.RAZOA_mrc || R.RAZOA_mrl) {
        R.PXLC_porteePompageAval = 2 * R.RAZOA_Z2reg_HT;
        R.PXLC_porteePompageAmont = 2 * R.RAZOA_Z2reg_HT;
    }
}

int16_t regleT1(int16_t t) {
    double r = pasProche(t, 10) * 10;
    if (r >= 1 && r < 40) r = 40;
    if (r > t1Maxi) r = t1Maxi;
    if (r == 70) r = 80;
    return versEntier(r);
}

bool t1Reglable(int16_t t) { return t == 0 || pasProche(t, 10) * 10 >= 40; }

bool sanglesT1(int16_t t1reg, std::array<QString, 3>& etats) {
    const QString on = QStringLiteral("on"), off = QStringLiteral("off");
    switch (t1reg) {
    case 0: etats = {QString(), QString(), QString()}; return true;
    case 40: etats = {on, off, off}; return true;
    case 50: etats = {off, on, off}; return true;
    case 60: etats = {off, off, on}; return true;
    case 80: etats = {off, off, off}; return true;
    default: return false;
    }
}

PositionTempo regleTempo(int16_t t, int16_t pas) {
    double p = pasProche(t, pas);
    if (p > positionMaxi) p = positionMaxi;
    return {versEntier(p), versEntier(pas * p)};
}

bool tempoReglable(int16_t t, int16_t pas) { return t == 0 || regleTempo(t, pas).position != 0; }

void regleTemporisations() {
    R.RAZOA_t1reg = regleT1(R.PD3A_t1);
    const std::tuple<int16_t, int16_t, int16_t*, int16_t*> tempos[] = {
        {R.PD3A_t2, pasT2, &R.RAZOA_T2Reg, &R.RAZOA_PT2},
        {R.PD3A_t3, pasT3, &R.RAZOA_T3Reg, &R.RAZOA_PT3},
        {R.PD3A_t4, pasT4, &R.RAZOA_T4Reg, &R.RAZOA_PT4}};
    for (const auto& [desire, pas, reglee, position] : tempos) {
        const PositionTempo p = regleTempo(desire, pas);
        *reglee = p.reglee;
        *position = p.position;
    }
}

// ---- checks ----------------------------------------------------------------

namespace {
QString ohms(double v, const QString& unite = QStringLiteral("ΩS")) {
    return formateNombre(v, QStringLiteral("0.00")) + QLatin1Char(' ') + unite;
}
QString enIn(double In) { return QStringLiteral(" at In = ") + formateNombre(In, QStringLiteral("0.#")) + " A"; }

const QString rapportPlusBas = QStringLiteral("choose current transformers of a lower ratio");
const QString rapportPlusHaut = QStringLiteral("choose current transformers of a higher ratio");

// A value the setting rule asks for, from the load area as the proposal
// computes it, apart; NaN when it cannot be computed.
template <class F>
double sansEffet(F f) {
    double v = std::numeric_limits<double>::quiet_NaN();
    calculeAPart([&] {
        try {
            v = f();
        } catch (const LiaisonNonEtudiee&) {
        }
    });
    return v;
}

void ecartFini(Ecart e) {
    if (std::isfinite(e.voulu) && std::isfinite(e.regle)) ecart(std::move(e));
}

// The desired zones (the guide's, as the proposal sets them, or typed) the
// device sets away from what they ask, each with what holds it: the widest
// reach p = 5 gives with the zones' shared a, the first zone for a zone asked
// shorter than it (the outer zones' p is at most p1), b within 5..99 for R1;
// and a second zone short of the line's far end. Values compared as the
// window shows them, on their hundredths.
void ecartsZones() {
    const EtatReseau& n = reseau;
    const double In = n.courantSecondaire, ri = n.rapportImpedance;
    const int16_t a = R.RAZOA_a, p1 = R.RAZOA_P1;
    if (a <= 0 || p1 <= 0) return;
    const std::array<double, 4> v{R.PD3A_X1_bt, R.PD3A_X2_bt, R.PD3A_x3_bt, R.RAZOA_r1_bt};
    const int16_t p[] = {p1, R.RAZOA_P2, R.RAZOA_p3};
    const double reglesBT[] = {R.PD3A_X1reg_BT, R.PD3A_X2reg_BT, R.PD3A_X3reg_BT};
    const double regles[] = {R.PD3A_X1Reg_HT, R.PD3A_X2Reg_HT, R.PD3A_X3reg_HT};
    const char* noms[] = {"First zone reactance (X1)", "Second zone reactance (X2)", "Third zone reactance (X3)"};
    const auto vu = [](double x) { return commeAffiche(x, 2); };
    const double x1 = vu(reglesBT[0]);
    // a as the first zone's R1 holds it: at most 99 × X1 / R1, so that
    // b = R1 × a / X1 stays within 99.
    const double aDeR1 = v[3] > 0 ? pasEntiers(verifie(99 * v[0] / v[3]), 1) : 99;
    const QString parR1 = QStringLiteral(" (a is at most 99 × X1 / R1, so that b = R1 × a / X1 stays within 99)");
    const double large = reactance(a, 5, In);
    const QString auBoutDeA =
        a >= 99 ? QStringLiteral("the largest step of the relay, 3.2 × 99 / (5 × In) = ") + ohms(large) + enIn(In)
                : QStringLiteral("the largest reach a = %1 leaves, 3.2 × a / (5 × In) = ").arg(a) + ohms(large) +
                      enIn(In) + (aDeR1 < 99 ? parR1 : QString());
    // The reaches and R1 move within their boxes' range: one at its end is
    // not asked to go further.
    const double bas = centiemeAuDessus(porteeMini(In)), haut = centiemeAuDessous(porteeMaxi(In));
    const bool r1PlusBas = vu(v[3]) > bas + 1e-9, x1PlusBas = vu(v[0]) > bas + 1e-9, x1PlusHaut = vu(v[0]) < haut - 1e-9;
    const QString remedeA =
        a < 99 && aDeR1 < 99 && r1PlusBas ? rapportPlusBas + QStringLiteral(", or lower R1") : rapportPlusBas;

    for (int i = 0; i < 3; ++i) {
        const double desire = v[size_t(i)];
        QString limite, remede;
        if (p[i] <= 5 && desire > vu(large) + 0.005) {
            limite = auBoutDeA;
            remede = remedeA;
        } else if (i == 0) {
            // Beyond the search's tolerances and one step of a: a held low
            // by R1, whose steps are coarse.
            const Tolerances& t = tolerances;
            if (x1 < desire * (1 - t.L - 1.0 / a) - 0.005 || x1 > desire * (1 + t.U) + 0.005) {
                limite = QStringLiteral("the relay's steps 3.2 × a / (p × In) with a = %1").arg(a) +
                         (aDeR1 < 99 ? parR1 : QString());
                remede = aDeR1 < 99 ? remedePossible({{r1PlusBas, QStringLiteral("lower R1")},
                                                      {x1PlusHaut, QStringLiteral("raise X1")}},
                                                     rapportPlusBas)
                                    : rapportPlusBas;
            }
        } else if (p[i] >= p1 && vu(desire) < x1 - 1e-9) {
            // A zone asked shorter than the first: set with it.
            limite = QStringLiteral("the first zone, 3.2 × a / (p1 × In) = ") + ohms(x1) + enIn(In) +
                     QStringLiteral(": zone %1 shares its a = %2 and its p is at most p1 = %3").arg(i + 1).arg(a).arg(p1);
            remede = remedePossible({{true, QStringLiteral("raise X%1 to the first zone's reach or more").arg(i + 1)},
                                     {x1PlusBas, QStringLiteral("lower X1")}},
                                    {});
        }
        const bool court = i == 1 && R.PD3A_X2Reg_HT <= n.xLigne;
        if (limite.isEmpty() && !court) continue;
        if (court) {
            const QString bout = QStringLiteral("the line's far end, XL = ") + ohms(n.xLigne, QStringLiteral("ΩP"));
            if (limite.isEmpty()) {
                limite = QStringLiteral("a second zone short of ") + bout;
                remede = QStringLiteral("raise X2 past the line's reactance");
            } else {
                limite += QStringLiteral(", short of ") + bout;
            }
        }
        ecartFini({QString::fromUtf8(noms[i]), desire * ri, regles[i], QStringLiteral("ΩP"), limite, remede});
    }
    // R1: b within 5..99.
    if (R.PD3A_X1reg_BT > 0) {
        const double b = pasEntiers(v[3] * a / R.PD3A_X1reg_BT, 1);
        if (R.RAZOA_b >= 99 && b > 99)
            ecartFini({QStringLiteral("First zone resistance (R1)"), v[3] * ri, R.RAZOA_R1reg_HT, QStringLiteral("ΩP"),
                       QStringLiteral("the largest b of the relay, 99: 99 / a × X1 = ") + ohms(R.RAZOA_R1reg_BT) +
                           enIn(In),
                       rapportPlusBas});
        else if (R.RAZOA_b <= 5 && b < 5 && vu(v[3]) < vu(R.RAZOA_R1reg_BT) - 1e-9)
            ecartFini({QStringLiteral("First zone resistance (R1)"), v[3] * ri, R.RAZOA_R1reg_HT, QStringLiteral("ΩP"),
                       QStringLiteral("the smallest b of the relay, 5: 5 / a × X1 = ") + ohms(R.RAZOA_R1reg_BT) +
                           QStringLiteral(" with a = %1").arg(a),
                       remedePossible({{true, QStringLiteral("raise R1 to that value or more")},
                                       {x1PlusBas, QStringLiteral("lower X1")}},
                                      {})});
    }
}

const char* const nomsBoitesZones[] = {"X1", "X2", "X3", "R1"};

// The value of zone box k (X1, X2, X3, R1) on its hundredths, from where it
// stands up (monte) or down within its range, nearest where, typed as the
// zones' rule takes it, it clears the gap `suivi` and brings no other the
// settings had not (`avant`); NaN where none does.
double valeurZonePour(int k, bool monte, const Ecart& suivi, const std::vector<Ecart>& avant) {
    const std::array<double, 4> v{R.PD3A_X1_bt, R.PD3A_X2_bt, R.PD3A_x3_bt, R.RAZOA_r1_bt};
    const double In = reseau.courantSecondaire;
    const double bas = centiemeAuDessus(porteeMini(In)), haut = centiemeAuDessous(porteeMaxi(In));
    const auto net = [&](double x) {
        std::array<double, 4> w = v;
        w[size_t(k)] = x;
        const Essai e = essaie(
            [&] {
                zonesSaisies(w[0], w[1], w[2], w[3]);
                primaires();
            },
            verifieReglages);
        return coupNet(e, suivi, avant);
    };
    const double depart = commeAffiche(v[size_t(k)], 2), fin = monte ? haut : bas;
    if (monte ? depart >= fin : depart <= fin) return std::numeric_limits<double>::quiet_NaN();
    // Steps spread over the way to the range's end, then the nearest value
    // between the last that fails and the first that clears it.
    double dehors = depart;
    constexpr int pas = 48;
    for (int i = 1; i <= pas; ++i) {
        const double x = commeAffiche(depart + (fin - depart) * i / pas, 2);
        if (!net(x)) {
            dehors = x;
            continue;
        }
        double dedans = x;
        while (std::fabs(dedans - dehors) > 0.015) {
            const double milieu = commeAffiche((dedans + dehors) / 2, 2);
            if (milieu == dedans || milieu == dehors) break;
            (net(milieu) ? dedans : dehors) = milieu;
        }
        return dedans;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// The zones' gaps told with the values to type: each box that clears a
// gap alone, typed, without another (its own zone's box first, then R1 and
// X1), beside a current transformer the gap names; where none does, what
// the settings cannot change.
void precisesRemedesZones(size_t debut, size_t fin) {
    const std::vector<Ecart> ecarts = diag.ecarts;
    for (size_t i = debut; i < fin && i < ecarts.size(); ++i) {
        const Ecart& e = ecarts[i];
        int zone = -1;
        for (int k = 0; k < 4; ++k)
            if (e.reglage.endsWith(QStringLiteral("(%1)").arg(QString::fromUtf8(nomsBoitesZones[k])))) zone = k;
        if (zone < 0 || e.controle != 0 || e.limite.startsWith(QStringLiteral("the largest b")) ||
            e.limite.startsWith(QStringLiteral("the largest step")))
            continue;
        QStringList coups;
        const std::pair<int, bool> essais[] = {{zone, true}, {zone, false}, {3, false}, {3, true}, {0, true}, {0, false}};
        for (const auto& [k, monte] : essais) {
            const double x = valeurZonePour(k, monte, e, ecarts);
            const QString t = std::isfinite(x) ? QStringLiteral("%1 %2 to %3")
                                                     .arg(monte ? QStringLiteral("raise") : QStringLiteral("lower"),
                                                          QString::fromUtf8(nomsBoitesZones[k]), ohms(x))
                                               : QString();
            if (!t.isEmpty() && !coups.contains(t)) coups << t;
        }
        if (e.remede.contains(rapportPlusBas)) coups << rapportPlusBas;
        if (coups.isEmpty())
            coups << QStringLiteral("none of X1, X2, X3 and R1 clears it alone: check the line's values in the network "
                                    "values");
        diag.ecarts[i].remede = coups.join(QStringLiteral(", or "));
    }
    ecartsChanges();
}

// What the rule asks where the value compared is not the box's.
const QString chargePermet = QStringLiteral("the load area allows");
const QString transformateursPermettent = QStringLiteral("the transformer check allows");
const QString ohmP = QStringLiteral("ΩP");

void ecartDemande(Ecart e, const QString& demande) {
    e.demande = demande;
    ecartFini(std::move(e));
}

// A forward pick-up or a band width the load area asks beyond the device's
// range, the setting at its end: what the load area allows beside what is
// set, and what limits it.
void ecartBorne(const QString& nom, double reglee, const Plage& p, const std::function<double()>& voulue,
                double regleeHT, const QString& plusGrand, const QString& plusPetit, const QString& remedePetit) {
    // A setting the transformers hold lower: wider is not what to change.
    const bool plusBas = std::any_of(diag.ecarts.begin(), diag.ecarts.end(), [&](const Ecart& e) {
        return e.reglage == nom && e.demande == transformateursPermettent;
    });
    const bool haut = !plusBas && reglee >= p.haut - 0.005, bas = reglee <= p.bas + 0.005;
    if (!haut && !bas) return;
    const double voulu = sansEffet(voulue);
    const double vs = voulu / reseau.rapportImpedance;
    if (haut && vs > p.haut + 0.005)
        ecartDemande({nom, voulu, regleeHT, ohmP, plusGrand, rapportPlusBas}, chargePermet);
    else if (bas && vs < p.bas - 0.005)
        ecartDemande({nom, voulu, regleeHT, ohmP, plusPetit, remedePetit}, chargePermet);
}

// The D from bas to haut where a reach growing with D meets the value asked:
// dessous the largest D whose reach stays at or below it, dessus the
// smallest whose reach reaches it (NaN where no D of the range does).
struct DPortee {
    double dessous = std::numeric_limits<double>::quiet_NaN();
    double dessus = std::numeric_limits<double>::quiet_NaN();
};
DPortee dPourPortee(const std::function<double(double)>& portee, double voulue, double bas, double haut) {
    DPortee r;
    const double pb = portee(bas), ph = portee(haut);
    if (!std::isfinite(pb) || !std::isfinite(ph)) return r;
    if (ph <= voulue) return {haut, r.dessus};
    if (pb >= voulue) return {r.dessous, bas};
    for (int i = 0; i < 60; ++i) {
        const double m = (bas + haut) / 2;
        (portee(m) <= voulue ? bas : haut) = m;
    }
    return {bas, haut};
}

// ---- the checks told as gaps ------------------------------------------------
//
// Each check that fails has its gap, which asks the check's limit as the
// diagnostics show it against the quantity the check compares as set
// (controle). Where the proposal's rule or another check holds a setting
// short of what a check asks, the gap says what holds it; where no value of
// one setting clears two checks, their gaps say so in one sentence and name
// the move that clears both, or that none does on this line and which
// network value to check.

// The pick-up and the band as the checks read them, and what the proposal's
// rule and the other checks leave them, on the boxes' hundredths (secondary
// ohms).
struct Marges {
    double ri = 1, s = 1, In = 1;
    // The pick-up's reaches per primary ohm of Zf, D as set.
    PorteesParOhm u;
    Plage zf{0, 0}, largeur{0, 0};
    // The Zf the proposal's rule takes, and what holds it (NaN: none).
    Voulue v{std::numeric_limits<double>::quiet_NaN(), 0, Borne::charge};
    double plafondZf = std::numeric_limits<double>::infinity();
    // The largest Zf checks 51 (forward) and 54 (backward, Zr = D × Zf)
    // leave, D as set.
    double zf51 = std::numeric_limits<double>::infinity();
    double zf54 = std::numeric_limits<double>::infinity();
    // The widest band the transformer checks 52 and 55, the load area and
    // the relay leave, and what holds it there.
    double z2Haut = std::numeric_limits<double>::infinity();
    QString z2Tenue;
    // The same without the load area, which holds the band only with the
    // out-of-step blocking.
    double z2HautHorsCharge = std::numeric_limits<double>::infinity();
    // The least Zf check 50 asks, and the least band check 53 asks (NaN:
    // none).
    double zfMini = std::numeric_limits<double>::quiet_NaN();
    double z2Mini = std::numeric_limits<double>::quiet_NaN();
};

// The proposal's rule for Zf, the settings and the network given back.
Voulue voulueApart() {
    Voulue v{std::numeric_limits<double>::quiet_NaN(), 0, Borne::charge};
    calculeAPart([&] {
        try {
            double limite = 10000;
            v = miseEnRouteVoulue(limite);
        } catch (const LiaisonNonEtudiee&) {
        }
    });
    return v;
}

// The largest Zf (box) the proposal's rule leaves with the band z2 (box)
// and the out-of-step blocking as asked, within the relay's range.
double zfAvecBande(double z2, bool pompage, const Marges& m) {
    const EtatReglages avant = R;
    R.RAZOA_z2_ht = z2 * m.ri;
    R.PD3A_Pompage = pompage;
    const Voulue v = voulueApart();
    R = avant;
    return std::min(centiemeAuDessous(divise(v.zf, m.ri)), m.zf.haut);
}

// Whether a pick-up of Zf and Zr (box) passes a reactance with the reach
// `choisie` of its reaches per ohm.
bool depasse(const Marges& m, double zfBT, double zrBT, double PorteesParOhm::*choisie, double reactance) {
    return zfBT * m.ri * (porteesParOhm(divise(zrBT, zfBT), R.PD3A_ko_reg).*choisie) * m.s > reactance;
}
// Lowered on the boxes' hundredths until it no longer passes it; false
// where it would pass the floor.
bool abaisse(double& z, double plancher, const std::function<bool(double)>& passe) {
    for (int i = 0; i < 1000 && z >= plancher && passe(z); ++i) z = commeAffiche(z - 0.01, 2);
    return z >= plancher;
}
// Zr following Zf at D as set (on the hundredth at or above, at most Zf).
double zrSuivant(double zf) { return std::min(centiemeAuDessus(R.RAZOA_DD * zf), zf); }
// Zf at a value as a move names it, with Zr following it at D as set:
// "Zf at 4,84 ΩS and Zr at 1,32 ΩS".
QString zfEtZr(double zf) { return QStringLiteral("Zf at %1 and Zr at %2").arg(ohms(zf), ohms(zrSuivant(zf))); }

// The widest band on the box's hundredths whose set width (the relay sets a
// band at or under the value typed) stays within `limite` (primary); under
// the range's start where even that one passes it.
double largeurDansLimite(double limite, const Marges& m) {
    const auto tient = [&](double z) { return primaireRegle(largeurReglee(z, m.In)) <= limite + 1e-9; };
    const double droit = centiemeAuDessous(limite / m.ri);
    double bas = std::max(droit, m.largeur.bas), haut = m.largeur.haut;
    if (bas > haut || !tient(bas)) return std::min(droit, haut);
    if (tient(haut)) return haut;
    while (haut - bas > 0.015) {
        const double milieu = commeAffiche((bas + haut) / 2, 2);
        if (milieu <= bas || milieu >= haut) break;
        (tient(milieu) ? bas : haut) = milieu;
    }
    return bas;
}

Marges marges() {
    const EtatReseau& n = reseau;
    const auto& limite = diag.diagLimite;
    Marges m;
    m.ri = n.rapportImpedance;
    m.s = std::sin(n.argLigne);
    m.In = n.courantSecondaire;
    m.zf = plageZf(m.In);
    m.largeur = plageLargeur(m.In);
    // The band keeps its width out of service too, and its checks; the
    // load area holds it only with the out-of-step blocking.
    {
        const auto borne = [&](double z, const QString& tenue) {
            if (z < m.z2Haut) m.z2Haut = z, m.z2Tenue = tenue;
            if (tenue != QStringLiteral("the load area")) m.z2HautHorsCharge = std::min(m.z2HautHorsCharge, z);
        };
        const QString transformateurs = QStringLiteral("the transformer check");
        if (n.xTransfoDistant > 0) borne(largeurDansLimite(limite[51], m), transformateurs);
        if (n.xTransfoLocal > 0) borne(largeurDansLimite(limite[54], m), transformateurs);
        const double charge = R.PD3A_Pompage ? sansEffet(largeurCharge) : std::numeric_limits<double>::quiet_NaN();
        if (std::isfinite(charge)) borne(centiemeAuDessous(charge / m.ri), QStringLiteral("the load area"));
        borne(m.largeur.haut, QStringLiteral("the relay"));
        // The band set on its steps at or under the box's value.
        double z = centiemeAuDessus(limite[52] / m.ri);
        for (int i = 0; i < 3000 && z <= m.largeur.haut && primaireRegle(largeurReglee(z, m.In)) < limite[52] - 1e-9; ++i)
            z = commeAffiche(z + 0.01, 2);
        m.z2Mini = z;
    }
    if (!(R.RAZOA_mrc || R.RAZOA_mrl)) return m;
    m.u = porteesParOhm(R.RAZOA_DD, R.PD3A_ko_reg);
    if (n.typeLiaison == 0 || n.typeLiaison == 3) {
        m.v = voulueApart();
        if (std::isfinite(m.v.zf)) m.plafondZf = centiemeAuDessous(divise(m.v.zf, m.ri));
    }
    if (n.xTransfoDistant > 0 && m.u.monoAval > 0) {
        const double reactance = (0.8 * n.xTransfoDistant + 0.9 * n.xLigne) / 1.15;
        double z = centiemeAuDessous(reactance / (m.s * m.u.monoAval * m.ri));
        if (abaisse(z, m.zf.bas, [&](double x) { return depasse(m, x, zrSuivant(x), &PorteesParOhm::monoAval, reactance); }))
            m.zf51 = z;
        else
            m.zf51 = m.zf.bas - 0.01;
    }
    if (n.xTransfoLocal > 0 && m.u.monoAmont > 0) {
        const double reactance = 0.8 * n.xTransfoLocal / 1.15;
        double z = std::min(centiemeAuDessous(reactance / (m.s * m.u.monoAmont * m.ri)), m.zf.haut);
        if (abaisse(z, m.zf.bas, [&](double x) { return depasse(m, x, zrSuivant(x), &PorteesParOhm::monoAmont, reactance); }))
            m.zf54 = z;
        else
            m.zf54 = m.zf.bas - 0.01;
    }
    if (m.u.biAval > 0) m.zfMini = centiemeAuDessus(limite[49] / (m.s * m.u.biAval * m.ri));
    return m;
}

QString enIn(const Marges& m) { return enIn(m.In); }

// The value to type in the box of zone z (2 or 3), on its hundredths,
// whose set reactance (primary; the relay sets a zone beyond the value
// typed) is the largest at or under `maxi` and beyond `plancher`; NaN where
// none is.
double zonePour(int z, double maxi, double plancher) {
    const auto regle = [z](double v) {
        return sansEffet([&] {
            zonesSaisies(R.PD3A_X1_bt, z == 2 ? v : R.PD3A_X2_bt, z == 3 ? v : R.PD3A_x3_bt, R.RAZOA_r1_bt);
            primaires();
            return z == 2 ? R.PD3A_X2Reg_HT : R.PD3A_X3reg_HT;
        });
    };
    BoiteControle b(QStringLiteral("X%1").arg(z), regle, 0.01, porteeMaxi(reseau.courantSecondaire),
                    z == 2 ? R.PD3A_X2_bt : R.PD3A_x3_bt);
    const double v = valeurAuBout(b, maxi, false);
    if (std::isfinite(v)) return regle(v) > plancher ? v : std::numeric_limits<double>::quiet_NaN();
    // A zone its box did not set (a setting stored, never typed): its
    // reactance on the hundredths under it.
    const double regleHT = z == 2 ? R.PD3A_X2Reg_HT : R.PD3A_X3reg_HT;
    if (std::fabs(regle(b.valeur) - regleHT) > 0.01 && maxi > plancher) return centiemeAuDessous(maxi / reseau.rapportImpedance);
    return std::numeric_limits<double>::quiet_NaN();
}
// The zone z lowered to the value that sets it within `maxi`, past the
// line's far end (the second) or the second zone (the third): " (set ..)".
QString raccourcitZone(int z, double maxi) {
    const double plancher = z == 2 ? reseau.xLigne : R.PD3A_X2Reg_HT;
    const double v = zonePour(z, maxi, plancher);
    if (!std::isfinite(v)) return {};
    return QStringLiteral("lower the %1 zone to %2 or less").arg(z == 2 ? QStringLiteral("second") : QStringLiteral("third"), ohms(v));
}

// The second zone a forward phase-to-phase reactance (primary) covers 1.2
// times, where it still reaches past the line's far end (empty otherwise).
QString raccourcitDeuxieme(const Marges&, double portee) { return raccourcitZone(2, portee / 1.2); }
// The forward phase-to-phase reactance of a Zf (box), D as set.
double porteeBi(const Marges& m, double zf) { return zf * m.ri * m.u.biAval * m.s; }

// The network value that holds a band at z2Haut.
QString reseauBande(const Marges& m) {
    const EtatReseau& n = reseau;
    if (m.z2Tenue == QStringLiteral("the load area")) return QStringLiteral("the load currents");
    if (m.z2Tenue == QStringLiteral("the relay")) return QStringLiteral("the current transformers' ratio");
    const double distant = n.xTransfoDistant > 0 ? largeurDansLimite(diag.diagLimite[51], m) : HUGE_VAL;
    return distant <= m.z2Haut ? QStringLiteral("the reactance of the remote substation's transformers, ") +
                                     ohms(n.xTransfoDistant, ohmP)
                               : QStringLiteral("the reactance of the close substation's transformers, ") +
                                     ohms(n.xTransfoLocal, ohmP);
}

// Check 50 against check 51: no Zf clears both.
QString ensembleZf(const Marges& m) {
    const EtatReseau& n = reseau;
    QString t = QStringLiteral("no value of Zf clears both the second zone check and the transformer check (Zf at %1 "
                               "or more, at %2 or less): ")
                    .arg(ohms(m.zfMini), ohms(m.zf51));
    const QString x2 = raccourcitDeuxieme(m, porteeBi(m, m.zf51));
    if (!x2.isEmpty()) return t + x2 + QStringLiteral(", with ") + zfEtZr(m.zf51);
    return t + QStringLiteral("none does on this line, 1.2 times a second zone past the line's far end (%1) reaching "
                              "beyond them: check the reactance of the remote substation's transformers, %2, in the "
                              "network values")
                   .arg(ohms(n.xLigne, ohmP), ohms(n.xTransfoDistant, ohmP));
}

// Zf held by the band short of what check 50 asks: the band that lets it
// reach it, or (in `ensemble`) why none does and what clears both.
struct BandeZf {
    double largeur = std::numeric_limits<double>::quiet_NaN();
    QString ensemble;
};
BandeZf bandeZf(const Marges& m) {
    BandeZf b;
    const double plafond = std::min({m.zf51, m.zf54, m.zf.haut});
    if (!std::isfinite(m.zfMini) || m.zfMini > plafond || !std::isfinite(m.z2Haut)) return b;
    const auto suffit = [&](double z2) { return zfAvecBande(z2, true, m) >= m.zfMini; };
    if (m.z2Haut >= R.RAZOA_z2_bt && suffit(m.z2Haut)) {
        // The narrowest band on the hundredths that lets it.
        double bas = R.RAZOA_z2_bt, haut = m.z2Haut;
        while (haut - bas > 0.005) {
            const double milieu = commeAffiche((bas + haut) / 2, 2);
            if (milieu <= bas || milieu >= haut) break;
            (suffit(milieu) ? haut : bas) = milieu;
        }
        b.largeur = haut;
        return b;
    }
    const double tenu = zfAvecBande(m.z2Haut, true, m);
    QString t = QStringLiteral("no out-of-step band lets Zf reach %1: the band at %2 or less, which %3 allows, holds Zf "
                               "within %4: ")
                    .arg(ohms(m.zfMini), ohms(m.z2Haut), m.z2Tenue, ohms(tenu));
    QStringList coups;
    const double zf = std::min(tenu, plafond);
    const QString x2 = raccourcitDeuxieme(m, porteeBi(m, zf));
    // The band within its box's range.
    const bool bandeDansPlage = m.z2Haut >= m.largeur.bas;
    if (!x2.isEmpty() && bandeDansPlage)
        coups << x2 + QStringLiteral(", with Z2 at %1 and %2").arg(ohms(m.z2Haut), zfEtZr(zf));
    // Out of service the band no longer holds Zf; it keeps its width and
    // its checks.
    const double hors = std::min(zfAvecBande(m.z2Haut, false, m), plafond);
    // The band within what the third zone's check asks too.
    if (m.zfMini <= hors && bandeDansPlage && !(m.z2Mini > m.z2Haut))
        coups << QStringLiteral("put the out-of-step blocking out of service, with Z2 at %1 and %2 (Zf up to %3)")
                     .arg(ohms(std::isfinite(m.z2Mini) ? std::max(m.z2Mini, std::min(R.RAZOA_z2_bt, m.z2Haut)) : std::min(R.RAZOA_z2_bt, m.z2Haut)),
                          zfEtZr(m.zfMini), ohms(hors));
    if (coups.isEmpty())
        coups << QStringLiteral("none clears both on this line: check ") + reseauBande(m) +
                     QStringLiteral(" in the network values");
    b.ensemble = t + coups.join(QStringLiteral(", or "));
    return b;
}

// Check 53 against what holds the band: no band clears both.
QString ensembleBande(const Marges& m) {
    if (!std::isfinite(m.z2Mini) || !(m.z2Mini > m.z2Haut)) return {};
    QString t = QStringLiteral("no band width clears both the third zone check and %1 (Z2 at %2 or more, at %3 or "
                               "less): ")
                    .arg(m.z2Tenue, ohms(m.z2Mini), ohms(m.z2Haut));
    QStringList coups;
    // The band within its box's range.
    const QString x3 = m.z2Haut >= m.largeur.bas
                           ? raccourcitZone(3, 1.8 * primaireRegle(largeurReglee(m.z2Haut, m.In)) / 1.1)
                           : QString();
    if (!x3.isEmpty()) coups << x3 + QStringLiteral(", with Z2 at %1").arg(ohms(m.z2Haut));
    // Out of service the load area no longer holds the band (its checks
    // stay).
    if (m.z2Tenue == QStringLiteral("the load area") && m.z2Mini <= m.z2HautHorsCharge)
        coups << QStringLiteral("put the out-of-step blocking out of service, with Z2 at %1 or more").arg(ohms(m.z2Mini));
    if (coups.isEmpty())
        coups << QStringLiteral("none clears both on this line: check ") + reseauBande(m) +
                     QStringLiteral(" in the network values");
    return t + coups.join(QStringLiteral(", or "));
}

void ecartControle(int numero, Ecart e) {
    e.controle = numero;
    ecartFini(std::move(e));
}

// 50: the forward phase-to-phase reach covers 1.2 times the second zone.
void ecartCouvertureDeuxiemeZone(const Marges& m) {
    if (!diag.diagDiscordance[49]) return;
    const double regle = R.PXLC_porteeBiAval * m.s;
    Ecart e{QStringLiteral("Reactance of the forward phase to phase reach (Zf)"), diag.diagLimite[49], regle, ohmP, {}, {},
            QStringLiteral("the second zone check asks")};
    // A move tried reads which gaps it leaves, not their words.
    if (enEssai()) return ecartControle(50, std::move(e));
    QStringList coups;
    const QString x2 = raccourcitDeuxieme(m, regle);
    if (!std::isfinite(m.zfMini)) {
        coups << QStringLiteral("raise Zf") << x2;
    } else if (m.zfMini <= std::min({m.plafondZf, m.zf51, m.zf54, m.zf.haut})) {
        coups << QStringLiteral("raise Zf to %1 or more, with Zr at %2").arg(ohms(m.zfMini), ohms(zrSuivant(m.zfMini))) << x2;
    } else if (m.zfMini > m.zf51) {
        e.limite = QStringLiteral("the transformer check of Zf, which allows it up to ") + ohms(m.zf51);
        coups << ensembleZf(m);
    } else if (m.zfMini > std::min(m.zf54, m.zf.haut)) {
        if (m.zf54 < m.zf.haut) {
            e.limite = QStringLiteral("the transformer check of Zr (Zr at D × Zf), which allows Zf up to ") + ohms(m.zf54);
            // Zf raised with Zr held short of the close transformers: D
            // lower, down to Dmini.
            const EtatReseau& n = reseau;
            const double reactance = 0.8 * n.xTransfoLocal / 1.15;
            const double plancher = centiemeAuDessus(decimalVu(R.RAZOA_dmini) * m.zfMini);
            double zr = zrSuivant(m.zfMini);
            if (abaisse(zr, plancher, [&](double z) { return depasse(m, m.zfMini, z, &PorteesParOhm::monoAmont, reactance); }))
                coups << QStringLiteral("raise Zf to %1 or more, with Zr at %2").arg(ohms(m.zfMini), ohms(zr));
            coups << x2;
        } else {
            e.limite = QStringLiteral("the largest reach of the relay, 5 × 80 / (4.5 × In) = ") + ohms(m.zf.haut) + enIn(m);
            coups << rapportPlusBas << x2;
        }
    } else if (m.v.borne == Borne::bande) {
        e.limite = QStringLiteral("the out-of-step band, which holds Zf within ") + ohms(m.v.zf, ohmP);
        const BandeZf b = bandeZf(m);
        if (std::isfinite(b.largeur))
            coups << QStringLiteral("widen the out-of-step band to %1 or more, with %2").arg(ohms(b.largeur), zfEtZr(m.zfMini))
                  << x2;
        else
            coups << b.ensemble;
    } else {
        e.limite = QStringLiteral("the load area, which leaves Zf at most ") + ohms(m.v.zf, ohmP);
        const QString x2Tenu = raccourcitDeuxieme(m, porteeBi(m, m.plafondZf));
        coups << (x2Tenu.isEmpty() ? QStringLiteral("no setting clears it on this line: the load area leaves Zf too "
                                                    "short for 1.2 times a second zone past the line's far end: check "
                                                    "the load currents in the network values")
                                   : x2Tenu);
    }
    coups.removeAll(QString());
    e.remede = coups.join(QStringLiteral(", or "));
    ecartControle(50, std::move(e));
}

// 51: Zf's forward phase-to-earth reach short of the remote transformers.
void ecartZfTransformateurs(const Marges& m) {
    if (!diag.diagDiscordance[50]) return;
    Ecart e{QStringLiteral("Forward impedance Zf"), diag.diagLimite[50], R.RAZOA_Zf_HT, ohmP,
            QStringLiteral("the transformers of the remote substation, which its forward phase to earth reach must not "
                           "overcome: (0.8 × XTd + 0.9 × XL) / 1.15 = ") +
                ohms((0.8 * reseau.xTransfoDistant + 0.9 * reseau.xLigne) / 1.15, ohmP) +
                QStringLiteral(" of reactance"),
            {}, transformateursPermettent};
    // A move tried reads which gaps it leaves, not their words.
    if (enEssai()) return ecartControle(51, std::move(e));
    if (std::isfinite(m.zfMini) && m.zfMini > m.zf51 && m.zf51 >= m.zf.bas)
        e.remede = ensembleZf(m);
    else if (m.zf51 >= m.zf.bas && std::isfinite(m.zf51))
        e.remede = QStringLiteral("lower Zf to ") + ohms(m.zf51) + QStringLiteral(" or less, with Zr at ") +
                   ohms(zrSuivant(m.zf51)) + QStringLiteral(" (D as set)");
    else
        e.remede = rapportPlusHaut;
    ecartControle(51, std::move(e));
}

// 52 and 55: the out-of-step zones, 2 × Z2, short of the transformers.
void ecartsBandeTransformateurs(const Marges& m) {
    const EtatReseau& n = reseau;
    const QString distants = QStringLiteral("the transformers of the remote substation, which ");
    const QString proches = QStringLiteral("the transformers of the close substation, which ");
    const struct {
        int numero;
        bool applique;
        QString tenue;
    } bandes[] = {
        {52, n.xTransfoDistant > 0,
         distants + QStringLiteral("its forward out-of-step zone, 2 × Z2, must not overcome: Z2 at most (0.8 × XTd + "
                                   "0.9 × XL) / (2.3 × sin φ)")},
        {55, n.xTransfoLocal > 0,
         proches + QStringLiteral("its backward out-of-step zone, 2 × Z2, must not overcome: Z2 at most 0.8 × XTl / "
                                  "(2.3 × sin φ)")},
    };
    for (const auto& b : bandes) {
        if (!b.applique || !diag.diagDiscordance[size_t(b.numero - 1)]) continue;
        const double z2Maxi = diag.diagLimite[size_t(b.numero - 1)];
        if (enEssai()) {
            ecartControle(b.numero, {QStringLiteral("Width of the out of step internal characteristic (Z2)"), z2Maxi,
                                     R.RAZOA_Z2reg_HT, ohmP, b.tenue, {}, transformateursPermettent});
            continue;
        }
        // The widest band this check leaves, as the relay sets it.
        const double z2BT = largeurDansLimite(z2Maxi, m);
        QStringList ensemble;
        // No band clears both this check and the third zone's.
        if (m.z2Tenue == QStringLiteral("the transformer check") && !(z2BT >= m.z2Mini)) ensemble << ensembleBande(m);
        // Zf held by the band: lowered, the band may hold it short of check 50.
        if (m.v.borne == Borne::bande && std::isfinite(m.zfMini) && zfAvecBande(std::min(z2BT, m.z2Haut), true, m) < m.zfMini)
            ensemble << bandeZf(m).ensemble;
        ensemble.removeAll(QString());
        QString remede;
        if (!ensemble.isEmpty())
            remede = ensemble.join(QStringLiteral(". "));
        else if (z2BT >= m.largeur.bas)
            remede = QStringLiteral("lower Z2 to ") + ohms(z2BT) + QStringLiteral(" or less");
        else
            remede = QStringLiteral("the narrowest band of the relay, 8 / In = ") + ohms(m.largeur.bas) + enIn(m) +
                     QStringLiteral(", reaches them: ") + rapportPlusHaut;
        ecartControle(b.numero, {QStringLiteral("Width of the out of step internal characteristic (Z2)"), z2Maxi,
                                 R.RAZOA_Z2reg_HT, ohmP, b.tenue, remede, transformateursPermettent});
    }
}

// 53: the band wide enough for the faults at the third zone's limit.
void ecartBandeTroisiemeZone(const Marges& m) {
    if (!diag.diagDiscordance[52]) return;
    Ecart e{QStringLiteral("Width of the out of step internal characteristic (Z2)"), diag.diagLimite[52],
            R.RAZOA_Z2reg_HT, ohmP, {}, {}, QStringLiteral("the third zone check asks")};
    if (enEssai()) return ecartControle(53, std::move(e));
    const QString ensemble = ensembleBande(m);
    if (!ensemble.isEmpty()) {
        e.limite = m.z2Tenue == QStringLiteral("the load area")
                       ? QStringLiteral("the load area, which leaves the band at most ") + ohms(m.z2Haut * m.ri, ohmP)
                       : m.z2Tenue + QStringLiteral(", which allows the band up to ") + ohms(m.z2Haut);
        e.remede = ensemble;
    } else {
        QStringList coups;
        if (std::isfinite(m.z2Mini)) coups << QStringLiteral("widen the out-of-step band to %1 or more").arg(ohms(m.z2Mini));
        coups << raccourcitZone(3, 1.8 * R.RAZOA_Z2reg_HT / 1.1);
        coups.removeAll(QString());
        e.remede = coups.join(QStringLiteral(", or "));
    }
    ecartControle(53, std::move(e));
}

// 54 and 56: the backward reaches, short of the close transformers and
// covering the remote relay's first zone; D = Zr / Zf moves them.
void ecartsPorteesAmont(const Marges& m, bool cinquanteSix) {
    const EtatReseau& n = reseau;
    const auto& discordance = diag.diagDiscordance;
    if (!(R.RAZOA_mrc || R.RAZOA_mrl) || !(R.RAZOA_Zf_bt > 0)) return;
    const double ri = m.ri, s = m.s, ko = R.PD3A_ko_reg;
    const double zfHT = R.RAZOA_Zf_HT, zfBT = R.RAZOA_Zf_bt, dmini = decimalVu(R.RAZOA_dmini);
    // Zr that 54 allows (NaN: none) and that 56 asks (NaN: none), Zf as set.
    double zr54 = std::numeric_limits<double>::quiet_NaN(), zr56 = zr54;
    QString remede54;
    // Sought only where 54 fails, or 56, whose remedy reads it.
    if (n.xTransfoLocal > 0 && m.u.monoAmont > 0 && (discordance[53] || discordance[55])) {
        const double reactance = 0.8 * n.xTransfoLocal / 1.15, portee = reactance / s;
        // Zr down to Dmini × Zf (the tie); below, Zf with it, D at Dmini.
        const DPortee d = dPourPortee([&](double D) { return zfHT * porteesParOhm(D, ko).monoAmont; }, portee, 0, 1);
        double zrBT = std::isfinite(d.dessous) ? centiemeAuDessous(d.dessous * zfHT / ri) : -1;
        const auto passeZr = [&](double z) { return depasse(m, zfBT, z, &PorteesParOhm::monoAmont, reactance); };
        if (zrBT >= 0 && abaisse(zrBT, centiemeAuDessus(dmini * zfBT), passeZr)) {
            zr54 = zrBT;
            remede54 = QStringLiteral("lower Zr to ") + ohms(zrBT) + QStringLiteral(" or less");
        } else {
            const auto zrDe = [&](double z) { return std::min(centiemeAuDessus(dmini * z), z); };
            double zfMaxi = centiemeAuDessous(divise(portee, porteesParOhm(dmini, ko).monoAmont) / ri);
            // Dmini goes down to 0.2, the least its box takes.
            const bool dminiPlusBas = dmini > 0.2 + 1e-9;
            const Mouvement zfPlusBas{
                abaisse(zfMaxi, m.zf.bas,
                        [&](double z) { return depasse(m, z, zrDe(z), &PorteesParOhm::monoAmont, reactance); }),
                QStringLiteral("lower Zf to ") + ohms(zfMaxi) + QStringLiteral(" or less, with Zr at ") +
                    ohms(zrDe(zfMaxi)) + QStringLiteral(" (D at Dmini)")};
            remede54 = remedePossible(
                {zfPlusBas, {dminiPlusBas, zfPlusBas.possible ? QStringLiteral("lower Dmini")
                                                              : QStringLiteral("lower Dmini, and Zr with it")}},
                rapportPlusHaut);
        }
    }
    const double voulue56 = diag.diagLimite[55];
    QString remede56, limite56;
    if (discordance[55]) {
        const bool aDmini = n.typeLiaison == 0 && R.RAZOA_Zr_bt <= dmini * zfBT + 0.01 + 1e-9;
        if (aDmini)
            limite56 = QStringLiteral("D = Dmini = ") + formateNombre(dmini, QStringLiteral("0.0#")) +
                       QStringLiteral(", which gives the pick-up its widest reach clear of the load");
        const DPortee d = dPourPortee([&](double D) { return zfHT * porteesParOhm(D, ko).amont; }, voulue56,
                                      std::max(R.RAZOA_DD, 0.0), 1);
        // Zr and Zf go up to the largest Zf the relay sets, Dmini up to 1.
        if (std::isfinite(d.dessus)) {
            zr56 = centiemeAuDessus(d.dessus * zfHT / ri);
            // (A larger Dmini moves only the proposal's D: no move here.)
            remede56 = remedePossible({{zr56 <= m.zf.haut, QStringLiteral("raise Zr to ") + ohms(zr56) +
                                                               QStringLiteral(" or more")}},
                                      rapportPlusBas);
            if (!(zr56 <= m.zf.haut)) zr56 = std::numeric_limits<double>::quiet_NaN();
        } else {
            // Short even at D = 1: Zf and Zr together.
            const double zf1 = centiemeAuDessus(divise(voulue56, porteesParOhm(1, ko).amont) / ri);
            remede56 = remedePossible({{zf1 <= m.zf.haut, QStringLiteral("D = 1 leaves the backward reaches short: "
                                                                         "raise Zf and Zr to ") +
                                                              ohms(zf1) + QStringLiteral(" or more")}},
                                      rapportPlusBas + QStringLiteral(": D = 1 and the largest Zf leave the backward "
                                                                       "reaches short"));
        }
    }
    // No Zr clears both with Zf as set.
    if (std::isfinite(zr54) && std::isfinite(zr56) && zr56 > zr54) {
        const QString ensemble =
            QStringLiteral("no value of Zr clears both the remote first zone check and the transformer check with Zf "
                           "as set (Zr at %1 or more, at %2 or less): check the first zone of the remote relay, %3, "
                           "and the reactance of the close substation's transformers, %4, in the network values")
                .arg(ohms(zr56), ohms(zr54), ohms(n.x1Distant, ohmP), ohms(n.xTransfoLocal, ohmP));
        remede54 = remede56 = ensemble;
    }
    if (!cinquanteSix && discordance[53] && !remede54.isEmpty())
        ecartControle(54, {QStringLiteral("Reactance of the backward phase to earth reach (Zr)"), diag.diagLimite[53],
                           R.PXLC_porteeMonoAmont * s, ohmP,
                           QStringLiteral("the transformers of the close substation, which it must not reach: 0.8 × "
                                          "XTl / 1.15 of reactance"),
                           remede54, transformateursPermettent});
    if (cinquanteSix && discordance[55]) {
        const double amont = std::min({R.PXLC_porteeMonoAmont, R.PXLC_porteeBiAmont, R.PXLC_porteeTriAmont});
        ecartControle(56, {QStringLiteral("Shortest backward reach (Zr)"), voulue56, amont, ohmP, limite56, remede56,
                           QStringLiteral("the remote first zone check asks")});
    }
}

// (The ends named as their boxes take them, on hundredths.)
void ecartsMiseEnRouteEtBande() {
    const EtatReseau& n = reseau;
    const Marges m = marges();
    ecartZfTransformateurs(m);
    ecartsPorteesAmont(m, false);
    ecartsBandeTransformateurs(m);
    if (n.typeLiaison == 0 || n.typeLiaison == 3)
        ecartBorne(QStringLiteral("Forward impedance Zf"), R.RAZOA_Zf_bt, m.zf, zfVoulu, R.RAZOA_Zfreg_HT,
                   QStringLiteral("the largest reach of the relay, 5 × 80 / (4.5 × In) = ") + ohms(m.zf.haut) + enIn(m),
                   QStringLiteral("the smallest reach of the relay, 5 × 5 / (10.5 × In) = ") + ohms(m.zf.bas) + enIn(m),
                   rapportPlusHaut);
    if (R.PD3A_Pompage)
        ecartBorne(QStringLiteral("Width of the out of step internal characteristic (Z2)"), R.RAZOA_z2_bt, m.largeur,
                   largeurCharge, R.RAZOA_Z2reg_HT,
                   QStringLiteral("the widest band of the relay, 8 × 4 × √2 × 30 / (22 × In) = ") +
                       ohms(m.largeur.haut) + enIn(m),
                   QStringLiteral("the narrowest band of the relay, q1 = 22: 8 / In = ") + ohms(m.largeur.bas) +
                       enIn(m),
                   rapportPlusHaut + QStringLiteral(", or put the out-of-step blocking out of service"));
    ecartBandeTroisiemeZone(m);
    if (R.RAZOA_mrc || R.RAZOA_mrl) ecartCouvertureDeuxiemeZone(m);
    ecartsPorteesAmont(m, true);
}
}  // namespace

namespace {
// A zone the relay's steps set far from the desired value, told with the
// steps on either side.
void ecartsLoinDuDesire() {
    const char* noms[] = {"First zone reactance (X1)", "Second zone reactance (X2)", "Third zone reactance (X3)"};
    const char* boites[] = {"the first zone", "the second zone", "the third zone"};
    const double desires[] = {R.PD3A_X1_bt, R.PD3A_X2_bt, R.PD3A_x3_bt};
    double* regles[] = {&R.PD3A_X1reg_BT, &R.PD3A_X2reg_BT, &R.PD3A_X3reg_BT};
    const double In = reseau.courantSecondaire;
    for (int z = 0; z < 3; ++z) {
        PasDesire p;
        p.reglage = QString::fromUtf8(noms[z]);
        p.boite = QString::fromUtf8(boites[z]);
        p.desire = desires[z];
        p.regle = *regles[z];
        double* regle = regles[z];
        const auto tape = [z](double v) {
            zonesSaisies(z == 0 ? v : R.PD3A_X1_bt, z == 1 ? v : R.PD3A_X2_bt, z == 2 ? v : R.PD3A_x3_bt,
                         R.RAZOA_r1_bt);
            primaires();
        };
        p.regleDe = [=](double v) {
            return sansEffet([=] {
                tape(v);
                return *regle;
            });
        };
        p.bas = centiemeAuDessus(porteeMini(In));
        p.haut = centiemeAuDessous(porteeMaxi(In));
        // In primary ohms, as the window's other zone gaps.
        p.echelle = reseau.rapportImpedance;
        p.unite = QStringLiteral("ΩP");
        p.net = [=, reglage = p.reglage](double v) {
            return saisieNette(reglage, [=] { tape(v); }, verifieReglages, [] { return R.RAZOA_p3 <= R.RAZOA_P2; });
        };
        ecartLoinDuDesire(p);
    }
}
}  // namespace

void verifieReglages() {
    noteControlesNonFaits();
    effaceEcarts();
    const EtatReseau& n = reseau;
    auto& discordance = diag.diagDiscordance;
    auto& limite = diag.diagLimite;
    const double phi = n.argLigne, th = R.RAZOA_tetaRad, D = R.RAZOA_DD, ko = R.PD3A_ko_reg;
    const double XL = n.xLigne, XTd = n.xTransfoDistant, XTl = n.xTransfoLocal, X1d = n.x1Distant;
    const double Rl = 0.8 * XTd + 0.9 * XL;
    const double sinPhi = std::sin(phi);
    const double limite56 = 1.3 * X1d - 1.06 * XL;
    double amont = R.PXLC_porteeMonoAmont;
    if (R.PXLC_porteeBiAmont < amont) amont = R.PXLC_porteeBiAmont;
    if (R.PXLC_porteeTriAmont < amont) amont = R.PXLC_porteeTriAmont;

    discordance[49] = R.PXLC_porteeBiAval * sinPhi < 1.2 * R.PD3A_X2Reg_HT;
    discordance[50] = Rl < 1.15 * R.PXLC_porteeMonoAval * sinPhi;
    // The out-of-step band (52, 53, 55) is checked only while its blocking
    // is in service.
    const bool pompage = R.PD3A_Pompage;
    discordance[51] = pompage && Rl < 1.15 * R.PXLC_porteePompageAval * sinPhi;
    discordance[52] = pompage && 1.8 * R.RAZOA_Z2reg_HT < 1.1 * R.PD3A_X3reg_HT;
    discordance[53] = 0.8 * XTl < 1.15 * R.PXLC_porteeMonoAmont * sinPhi;
    discordance[54] = pompage && 0.8 * XTl < 1.15 * R.PXLC_porteePompageAmont * sinPhi;
    discordance[55] = limite56 > amont;

    limite[49] = verifie(1.2 * R.PD3A_X2Reg_HT);
    const double c = std::cos(phi - th);
    limite[50] = verifie(divise((1 + ko) * divise(Rl, 1.15 * sinPhi),
                                (1 - D) * c + racine((1 - D) * c * (1 - D) * c + 4 * D)));
    // The lens reaches otherwise along the line: its Zf where its forward
    // phase-to-earth reach meets the bound, so that the limit is where the
    // check turns.
    if (R.RAZOA_mrl && R.PXLC_porteeMonoAval > 0 && R.RAZOA_Zf_HT > 0)
        limite[50] = verifie(divise(Rl * R.RAZOA_Zf_HT, 1.15 * sinPhi * R.PXLC_porteeMonoAval));
    limite[51] = divise(Rl, 2.3 * sinPhi);
    limite[52] = verifie(1.1 * R.PD3A_X3reg_HT / 1.8);
    limite[53] = 0.8 * XTl / 1.15;
    limite[54] = divise(0.8 * XTl, 2.3 * sinPhi);
    limite[55] = verifie(limite56);

    // A gap that cannot be computed is not told.
    const size_t debut = diag.ecarts.size();
    sauf(ecartsZones);
    const size_t fin = diag.ecarts.size();
    sauf(ecartsLoinDuDesire);
    sauf(ecartsMiseEnRouteEtBande);
    // The zones' moves, tried on every gap the check found.
    if (!enEssai()) sauf([&] { precisesRemedesZones(debut, fin); });
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
}

void largeurSaisie(double z2) {
    verifieLargeur(z2);
    R.RAZOA_z2_bt = z2;
    calculeBande();
    // The pick-up follows in the first load case, as the window computes it.
    reseau.casTransit = 0;
    if (!dTenu()) {
        calculeZfRegle();
        return;
    }
    calculeParametresMiseEnRoute();
    calculeTerre(false);
    sauf(calculePortees);
}

void miseEnRouteSaisie() {
    if (!dTenu()) {
        calculeZfRegle();
        return;
    }
    calculeParametresMiseEnRoute();
    sauf(calculePortees);
}

bool bandeTenue() { return bande(R.RAZOA_z2_bt, reseau.courantSecondaire).q1 >= 22; }

ModeleRemedes remedes() {
    const double In = reseau.courantSecondaire;
    ModeleRemedes m;
    m.verifie = verifieReglages;
    m.rompus = [] {
        QStringList l = nonFinies({{"X1", R.PD3A_X1reg_BT},
                                   {"X2", R.PD3A_X2reg_BT},
                                   {"X3", R.PD3A_X3reg_BT},
                                   {"R1", R.RAZOA_R1reg_BT},
                                   {"Z2", R.RAZOA_Z2reg_BT},
                                   {"Zf", R.RAZOA_Zfreg_BT},
                                   {"Zr", R.RAZOA_Zrreg_BT},
                                   {"D", R.RAZOA_DD}});
        if (R.RAZOA_p3 > R.RAZOA_P2) l << QStringLiteral("X2 ≤ X3");
        if (!dTenu()) l << QStringLiteral("Dmini × Zf ≤ Zr ≤ Zf");
        if (!bandeTenue()) l << QStringLiteral("q1 ≥ 22");
        return l;
    };
    // The four zone boxes: one typed sets the three zones from the four.
    const auto zone = [&](int k, QStringList noms, QStringList lies) {
        BoiteRemede b;
        b.noms = std::move(noms);
        b.lies = std::move(lies);
        b.valeur = [k] {
            const double v[] = {R.PD3A_X1_bt, R.PD3A_X2_bt, R.PD3A_x3_bt, R.RAZOA_r1_bt};
            return v[k];
        };
        b.tape = [k](double x) {
            std::array<double, 4> w{R.PD3A_X1_bt, R.PD3A_X2_bt, R.PD3A_x3_bt, R.RAZOA_r1_bt};
            w[size_t(k)] = x;
            zonesSaisies(w[0], w[1], w[2], w[3]);
        };
        b.bas = centiemeAuDessus(porteeMini(In));
        b.haut = centiemeAuDessous(porteeMaxi(In));
        return b;
    };
    m.boites.push_back(zone(0, {"X1", "the first zone", "First zone reactance"}, {}));
    // A first zone within the guide's reach.
    m.boites.back().plafond = [] { return centiemeAuDessous(divise(reseau.xPrim1, reseau.rapportImpedance)); };
    m.boites.push_back(zone(1, {"X2", "the second zone", "Second zone reactance"}, {"X3"}));
    m.boites.push_back(zone(2, {"X3", "the third zone", "Third zone reactance"}, {"X2"}));
    m.boites.push_back(zone(3, {"R1", "First zone resistance"}, {}));
    BoiteRemede z2;
    z2.noms = QStringList{"Z2", "the out-of-step band", "the band", "Desired width"};
    z2.valeur = [] { return R.RAZOA_z2_bt; };
    z2.tape = largeurSaisie;
    const Plage largeur = plageLargeur(In);
    z2.bas = largeur.bas;
    z2.haut = largeur.haut;
    z2.offerte = [] { return bool(R.PD3A_Pompage); };
    m.boites.push_back(z2);
    const Plage zf = plageZf(In);
    BoiteRemede f;
    f.noms = QStringList{"Zf", "Forward impedance Zf"};
    f.lies = QStringList{"Zr"};
    f.valeur = [] { return R.RAZOA_Zf_bt; };
    f.tape = [](double v) {
        R.RAZOA_Zf_bt = v;
        miseEnRouteSaisie();
    };
    f.bas = zf.bas;
    f.haut = zf.haut;
    // Within what the load area leaves it, as the proposal takes it.
    f.plafond = [] {
        const int16_t l = reseau.typeLiaison;
        if (l != 0 && l != 3) return std::numeric_limits<double>::infinity();
        const Voulue v = voulueApart();
        return std::isfinite(v.zf) ? centiemeAuDessous(divise(v.zf, reseau.rapportImpedance))
                                   : std::numeric_limits<double>::infinity();
    };
    m.boites.push_back(f);
    BoiteRemede r;
    r.noms = QStringList{"Zr", "Backward impedance Zr"};
    r.lies = QStringList{"Zf"};
    r.valeur = [] { return R.RAZOA_Zr_bt; };
    r.tape = [](double v) {
        R.RAZOA_Zr_bt = v;
        miseEnRouteSaisie();
    };
    r.bas = centiemeAuDessus(0.2 * zf.bas);
    r.haut = zf.haut;
    m.boites.push_back(r);
    m.options.push_back({QStringLiteral("put the out-of-step blocking out of service"),
                         [] {
                             R.PD3A_Pompage = false;
                             calculeBande();
                             miseEnRouteSaisie();
                         },
                         [] { return bool(R.PD3A_Pompage); }});
    return m;
}

}  // namespace razoa
