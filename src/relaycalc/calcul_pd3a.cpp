#include "relaycalc/calcul_pd3a.h"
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
#include <cmath>
#include <functional>
#include <limits>

namespace pd3a {

const std::array<float, 145> tableX1 = {
    0,
    2.54f,  2.625f, 2.695f, 2.805f, 2.905f, 2.99f,  3.095f, 3.2f,   3.305f, 3.43f,  3.55f,  3.65f,
    3.84f,  3.97f,  4.07f,  4.235f, 4.385f, 4.52f,  4.68f,  4.84f,  4.995f, 5.2f,   5.35f,  5.5f,
    5.55f,  5.75f,  5.9f,   6.15f,  6.35f,  6.55f,  6.8f,   7.f,    7.25f,  7.5f,   7.8f,   8.f,
    8.25f,  8.5f,   8.75f,  9.1f,   9.4f,   9.7f,   10.05f, 10.4f,  10.75f, 11.1f,  11.5f,  11.85f,
    11.95f, 12.35f, 12.7f,  13.2f,  13.65f, 14.05f, 14.55f, 15.05f, 15.55f, 16.15f, 16.7f,  17.2f,
    17.7f,  18.3f,  18.75f, 19.5f,  20.2f,  20.8f,  21.85f, 22.3f,  23.f,   23.85f, 24.7f,  25.4f,
    26.1f,  27.f,   27.7f,  28.85f, 29.85f, 30.75f, 31.85f, 32.95f, 34.f,   35.25f, 36.5f,  37.55f,
    38.5f,  39.85f, 40.85f, 42.5f,  44.f,   45.35f, 46.95f, 48.55f, 50.f,   52.f,   54.f,   55.5f,
    56.5f,  58.5f,  60.f,   62.5f,  65.f,   66.5f,  69.f,   71.5f,  74.f,   76.5f,  79.f,   81.5f,
    83.5f,  86.f,   88.5f,  92.f,   95.f,   98.f,   101.5f, 105.f,  108.5f, 112.5f, 116.5f, 120.f,
    121.5f, 125.5f, 129.f,  134.f,  139.f,  143.f,  148.f,  153.f,  158.f,  164.f,  169.5f, 174.5f,
    180.f,  186.f,  191.f,  198.5f, 205.f,  211.5f, 219.5f, 227.f,  234.f,  243.f,  251.5f, 258.5f,
};
const std::array<float, 13> tableK2a = {0, 1, 1.15f, 1.34f, 1.55f, 1.8f, 2.08f, 2.4f, 2.78f, 3.22f, 3.73f, 4.32f, 5};
const std::array<float, 13> tableK3a = {0,     1,     1.23f, 1.51f, 1.87f, 2.31f, 2.84f,
                                        3.51f, 4.32f, 5.33f, 6.57f, 8.11f, 10};
const std::array<float, 13> tableK3b = {0,     1,     1.09f, 1.18f, 1.29f, 1.4f, 1.52f,
                                        1.65f, 1.8f,  1.95f, 2.12f, 2.3f,  2.5f};
const std::array<float, 13> tableK4 = {0,     2.5f,   3.1f,   3.8f,   4.7f,  5.8f, 7.1f,
                                       8.8f,  10.85f, 13.35f, 16.45f, 20.3f, 25};

namespace {
EtatReglages& R = reglages;

// A set reach as stated, on the hundredths of an ohm.
double regle(double exact) { return commeAffiche(exact, 2); }

// The first step j of a factor table with T(j) × base at or above the desired
// value (the limits keep every desired value within the table's span).
int16_t premierPasAuDessus(const std::array<float, 13>& t, double base, double desire) {
    for (int16_t j = 1; j <= 12; ++j)
        if (double(t[size_t(j)]) * base >= desire) return j;
    leveErreur(errIndice);
}

// Line factor of the resistive reach at the line angle: √3 / (cot φ + √3).
double facteurAngle(double phi) {
    const double r3 = std::sqrt(3.0);
    return divise(r3, divise(std::cos(phi), std::sin(phi)) + r3);
}
}  // namespace

void proposeZones() {
    const PorteesGuide p = porteesGuide();
    // As the boxes' rules take them: the secondary reach on the hundredths
    // the box shows, times the ratio.
    const double ri = reseau.rapportImpedance;
    const auto commeSaisi = [ri](double ht) { return verifie(commeAffiche(divise(ht, ri), 2) * ri); };
    R.PD3A_X1_HT = commeSaisi(p.x1);
    R.PD3A_X2_HT = commeSaisi(p.x2);
    R.PD3A_X3_HT = commeSaisi(p.x3);
    R.PD3A_X4_HT = commeSaisi(p.x4);
}

void desiresSecondaires() {
    const EtapeCalcul etape("the zones");
    const double ri = reseau.rapportImpedance;
    etapeReglages(
        [&] {
            R.PD3A_X1_bt = commeAffiche(divise(R.PD3A_X1_HT, ri), 2);
            R.PD3A_X2_bt = commeAffiche(divise(R.PD3A_X2_HT, ri), 2);
            R.PD3A_x3_bt = commeAffiche(divise(R.PD3A_X3_HT, ri), 2);
            R.PD3A_X4_bt = commeAffiche(divise(R.PD3A_X4_HT, ri), 2);
        },
        {&R.PD3A_X1_bt, &R.PD3A_X2_bt, &R.PD3A_x3_bt, &R.PD3A_X4_bt});
}

void desireSaisi(int z, double x) {
    const EtapeCalcul etape("the zones");
    double* const desires[] = {&R.PD3A_X1_HT, &R.PD3A_X2_HT, &R.PD3A_X3_HT, &R.PD3A_X4_HT};
    if (z < 1 || z > 4) return;
    *desires[z - 1] = verifie(x * reseau.rapportImpedance);
}

namespace {
// Reach constant of the variant chosen.
double constanteRelais() { return R.PD3A_type1 ? 5.18f : 5.12f; }

// A desired reach, secondary ohms.
double desire(double ht) { return divise(ht, reseau.rapportImpedance); }

// The set first zone of a desired one, as ajusteZones sets it.
double x1Regle(double x, double in, double k) {
    if (in * x > double(258.0f / float(k))) x = divise(257.9, in * k);
    if (in * x < divise(2.6, k)) x = divise(2.61, in * k);
    int16_t p = 1;
    while (p <= 144 && !(divise(tableX1[size_t(p)], k) > in * x)) ++p;
    return divise(tableX1[size_t(std::clamp<int16_t>(int16_t(p - 1), 1, 143))], in * k);
}

// The set PD3A6562 second zone of a desired one, as ajusteZones sets it.
double x2Regle(double x, double in) {
    if (in * x > 258) x = divise(257.9, in);
    if (in * x < 2.6) x = divise(2.61, in);
    int16_t q = 1;
    while (q < 144 && double(tableX1[size_t(q)]) < in * x) ++q;
    return divise(tableX1[size_t(q)], in);
}

// A multiple of a set reach that the fitting takes as desired (ajusteZones
// holds it otherwise); the set reaches are table values of Singles, so a
// hundredth that differs from a bound by that rounding only is taken.
bool multipleAdmis(double x, double base, double kMax) {
    return !(x > kMax * base * (1 + 1e-7)) && !(x < base * (1 - 1e-7));
}

// The hundredths from the estimate's bounds that `admis` takes, each bound
// moved to the last hundredth it takes: the range a box names is then the
// one the fitting takes, to the rounding of its tables.
Plage ajustePlage(Plage p, const std::function<bool(double)>& admis) {
    long long bas = std::llround(std::ceil(p.bas * 100 - 1e-6));
    long long haut = std::llround(std::floor(p.haut * 100 + 1e-6));
    const auto pris = [&](long long c) { return admis(double(c) / 100); };
    for (int i = 0; i < 5 && bas <= haut && !pris(bas); ++i) ++bas;
    for (int i = 0; i < 5 && pris(bas - 1); ++i) --bas;
    for (int i = 0; i < 5 && haut >= bas && !pris(haut); ++i) --haut;
    for (int i = 0; i < 5 && pris(haut + 1); ++i) ++haut;
    if (!pris(bas) || !pris(haut) || bas > haut) return {1, 0};
    return {double(bas) / 100, double(haut) / 100};
}
}  // namespace

Plage plageZone(int z) {
    const double in = reseau.courantSecondaire;
    if (!(in > 0) || !(reseau.rapportImpedance > 0)) return {1, 0};
    const double k = constanteRelais();
    const auto dans = [](double bas, double haut) {
        return ajustePlage({bas, haut}, [=](double x) { return !(x > haut * (1 + 1e-7)) && !(x < bas * (1 - 1e-7)); });
    };
    // The set first zone's table values, and the PD3A6562 second zone's.
    const double x1Bas = double(tableX1[1]) / (in * k), x1Haut = double(tableX1[143]) / (in * k);
    const double x2Bas = double(tableX1[2]) / in, x2Haut = double(tableX1[144]) / in;
    switch (z) {
    case 1: return ajustePlage({2.6 / k / in, 258 / k / in}, [=](double x) { return !(in * x > 258 / k) && !(in * x < 2.6 / k); });
    case 2:
        if (R.PD3A_type1) return dans(x1Bas, 5 * x1Haut);
        return ajustePlage({2.6 / in, 258 / in}, [=](double x) { return !(in * x > 258) && !(in * x < 2.6); });
    case 3:
        if (R.PD3A_type1) return dans(x1Bas, 10 * x1Haut);
        return dans(x2Bas, 2.5 * x2Haut);
    case 4: return ajustePlage({2.5 / in, 25 / in}, [=](double x) { return !(in * x > 25) && !(in * x < 2.5); });
    default: return {1, 0};
    }
}

namespace {
// A desired reach as its box shows it (secondary ohms).
double desireVu(double ht) { return commeAffiche(desire(ht), 2); }

// The zone that zone z is set as a multiple of, as the desired reaches set
// it, and the largest factor: PD3A6062 X2 (5) and X3 (10) of the set X1,
// PD3A6562 X3 of the set X2 (2.5). False for a zone set on its own.
bool baseLiee(int z, double& base, double& kMax) {
    const double in = reseau.courantSecondaire;
    if (z == 2 && R.PD3A_type1) {
        base = x1Regle(desireVu(R.PD3A_X1_HT), in, constanteRelais());
        kMax = 5;
        return true;
    }
    if (z == 3) {
        base = R.PD3A_type1 ? x1Regle(desireVu(R.PD3A_X1_HT), in, constanteRelais())
                            : x2Regle(desireVu(R.PD3A_X2_HT), in);
        kMax = R.PD3A_type1 ? 10 : 2.5;
        return true;
    }
    return false;
}
}  // namespace

bool zoneTenue(int z) {
    // Without a ratio or a current no zone is set, and none is tied.
    const double in = reseau.courantSecondaire;
    if (!(reseau.rapportImpedance > 0) || !(in > 0)) return true;
    // PD3A6562 sets its second zone on its own table: as stated, never under
    // the first zone as set.
    if (z == 2 && !R.PD3A_type1)
        return !(regle(x2Regle(desireVu(R.PD3A_X2_HT), in)) <
                 regle(x1Regle(desireVu(R.PD3A_X1_HT), in, constanteRelais())));
    double base = 0, kMax = 0;
    if (!baseLiee(z, base, kMax)) return true;
    const double* const desires[] = {&R.PD3A_X1_HT, &R.PD3A_X2_HT, &R.PD3A_X3_HT, &R.PD3A_X4_HT};
    return multipleAdmis(desireVu(*desires[z - 1]), base, kMax);
}

double zoneRegleeVoulue(int z) {
    const double in = reseau.courantSecondaire;
    if (!(reseau.rapportImpedance > 0) || !(in > 0)) return std::numeric_limits<double>::quiet_NaN();
    return valeurOuNonFinie([&] {
        if (z == 1) return regle(x1Regle(desireVu(R.PD3A_X1_HT), in, constanteRelais()));
        if (z == 2 && !R.PD3A_type1) return regle(x2Regle(desireVu(R.PD3A_X2_HT), in));
        return std::numeric_limits<double>::quiet_NaN();
    });
}

Plage plageLiee(int z) {
    if (!(reseau.rapportImpedance > 0) || !(reseau.courantSecondaire > 0)) return {1, 0};
    try {
        double base = 0, kMax = 0;
        if (!baseLiee(z, base, kMax)) return {1, 0};
        return ajustePlage({base, kMax * base}, [=](double v) { return multipleAdmis(v, base, kMax); });
    } catch (const ErreurExecution&) {
        return {1, 0};
    }
}

void tientDesires(bool liens) {
    const EtapeCalcul etape("the zones");
    etapeReglages(
        [&] {
            const double ri = reseau.rapportImpedance;
            double* const ht[] = {&R.PD3A_X1_HT, &R.PD3A_X2_HT, &R.PD3A_X3_HT, &R.PD3A_X4_HT};
            double* const bt[] = {&R.PD3A_X1_bt, &R.PD3A_X2_bt, &R.PD3A_x3_bt, &R.PD3A_X4_bt};
            for (int z = 1; z <= 4; ++z) {
                const double vu = desireVu(*ht[z - 1]);
                double x = vu;
                const Plage p = plageZone(z);
                if (p.bas <= p.haut) x = borne(x, p.bas, p.haut);
                double base = 0, kMax = 0;
                if (liens && baseLiee(z, base, kMax) && !multipleAdmis(x, base, kMax)) {
                    const Plage l = ajustePlage({base, kMax * base}, [=](double v) { return multipleAdmis(v, base, kMax); });
                    if (l.bas <= l.haut) x = borne(x, l.bas, l.haut);
                }
                *bt[z - 1] = x;
                // A desired reach its box holds as it is stays as it is.
                if (x != vu) *ht[z - 1] = verifie(x * ri);
            }
        },
        {&R.PD3A_X1_HT, &R.PD3A_X2_HT, &R.PD3A_X3_HT, &R.PD3A_X4_HT});
}

void ajusteZones() {
    const EtapeCalcul etape("the zones");
    etapeReglages(
        [] {
            const double in = reseau.courantSecondaire;
            const double ri = reseau.rapportImpedance;

            R.PD3A_tableX1 = tableX1;
            if (R.PD3A_type1) {
                R.PD3A_tableK2a = tableK2a;
                R.PD3A_tableK3a = tableK3a;
            }
            if (R.PD3A_type2) R.PD3A_tableK3b = tableK3b;
            if (R.PD3A_type1) R.PD3A_kRelais = 5.18f;
            if (R.PD3A_type2) R.PD3A_kRelais = 5.12f;
            const double k = R.PD3A_kRelais;

            // First zone: the last table position at or below In × k × X1.
            if (in * R.PD3A_X1_bt > double(258.0f / R.PD3A_kRelais)) R.PD3A_X1_bt = divise(257.9, in * k);
            if (in * R.PD3A_X1_bt < divise(2.6, k)) R.PD3A_X1_bt = divise(2.61, in * k);
            int16_t p = 1;
            while (!(divise(tableX1[size_t(p)], k) > in * R.PD3A_X1_bt)) {
                if (++p > 144) leveErreur(errIndice);
            }
            const int16_t n = int16_t(p - 1);
            if (n < 1) leveErreur(errIndice);
            const double x1Exact = divise(tableX1[size_t(n)], in * k);
            R.PD3A_X1reg_BT = regle(x1Exact);
            R.PD3A_X1Reg_HT = R.PD3A_X1reg_BT * ri;
            R.PD3A_k1 = int16_t(n / 12);
            R.PD3A_m1 = int16_t(n - 12 * R.PD3A_k1);

            if (R.PD3A_type1) {
                const double x1 = x1Exact;
                if (R.PD3A_X2_bt > 5 * x1) R.PD3A_X2_bt = 4.99 * x1;
                if (R.PD3A_X2_bt < x1) R.PD3A_X2_bt = x1;
                const int16_t j2 = premierPasAuDessus(tableK2a, x1, R.PD3A_X2_bt);
                R.PD3A_K2 = j2;
                R.PD3A_X2reg_BT = regle(double(tableK2a[size_t(j2)]) * x1);
                R.PD3A_X2Reg_HT = R.PD3A_X2reg_BT * ri;

                if (R.PD3A_x3_bt > 10 * x1) R.PD3A_x3_bt = 9.99 * x1;
                if (R.PD3A_x3_bt < x1) R.PD3A_x3_bt = x1;
                const int16_t j3 = premierPasAuDessus(tableK3a, x1, R.PD3A_x3_bt);
                R.PD3A_K3 = j3;
                R.PD3A_X3reg_BT = regle(double(tableK3a[size_t(j3)]) * x1);
                R.PD3A_X3reg_HT = R.PD3A_X3reg_BT * ri;
            }

            if (R.PD3A_type2) {
                // Second zone on the reactance table itself, no reach constant:
                // the nearest value at or above.
                if (in * R.PD3A_X2_bt > 258) R.PD3A_X2_bt = divise(257.9, in);
                if (in * R.PD3A_X2_bt < 2.6) R.PD3A_X2_bt = divise(2.61, in);
                int16_t q = 1;
                while (double(tableX1[size_t(q)]) < in * R.PD3A_X2_bt) {
                    if (++q > 144) leveErreur(errIndice);
                }
                const double x2 = divise(tableX1[size_t(q)], in);
                R.PD3A_X2reg_BT = regle(x2);
                R.PD3A_X2Reg_HT = R.PD3A_X2reg_BT * ri;
                R.PD3A_K2 = double(q / 12);
                R.PD3A_m2 = int16_t(q - 12 * (q / 12));

                if (R.PD3A_x3_bt >= 2.5 * x2) R.PD3A_x3_bt = 2.49 * x2;
                if (R.PD3A_x3_bt < x2) R.PD3A_x3_bt = x2;
                const int16_t j3 = premierPasAuDessus(tableK3b, x2, R.PD3A_x3_bt);
                R.PD3A_K3 = j3;
                R.PD3A_X3reg_BT = regle(double(tableK3b[size_t(j3)]) * x2);
                R.PD3A_X3reg_HT = R.PD3A_X3reg_BT * ri;
            }

            R.PD3A_tableK4 = tableK4;
            if (in * R.PD3A_X4_bt > 25) R.PD3A_X4_bt = divise(24.9, in);
            if (in * R.PD3A_X4_bt < 2.5) R.PD3A_X4_bt = divise(2.51, in);
            const int16_t j4 = premierPasAuDessus(tableK4, 1, in * R.PD3A_X4_bt);
            R.PD3A_k4 = j4;
            R.PD3A_X4reg_BT = regle(divise(tableK4[size_t(j4)], in));
            R.PD3A_X4Reg_HT = R.PD3A_X4reg_BT * ri;
        },
        {&R.PD3A_X1_bt, &R.PD3A_X2_bt, &R.PD3A_x3_bt, &R.PD3A_X4_bt, &R.PD3A_X1reg_BT, &R.PD3A_X2reg_BT,
         &R.PD3A_X3reg_BT, &R.PD3A_X4reg_BT, &R.PD3A_X1Reg_HT, &R.PD3A_X2Reg_HT, &R.PD3A_X3reg_HT,
         &R.PD3A_X4Reg_HT});
}

void copieZonesPDS() {
    R.PDS_X3_HT = R.PD3A_X3_HT;
    R.PDS_X4_HT = R.PD3A_X4_HT;
}

void bandes() {
    const EtapeCalcul etape("the out-of-step band");
    etapeReglages([] {
        const double ri = reseau.rapportImpedance;
        const double in = reseau.courantSecondaire;
        R.PD3A_deltar = R.PD3A_Pompage ? versSimple(divise(11 * ri, in)) : 0.0f;
        R.PD3A_deltarInt = R.PD3A_Pompage ? versSimple(divise(7.5 * ri, in)) : 0.0f;
    });
}

namespace {
// The meshed line's Rd (primary ohms) from the load area of the three load
// cases, each case's points first brought within the 30° sector (leaves
// casTransit at 1 and the moved load points).
double rdMaille() {
    auto& N = reseau.pointsNevralgiques;
    const double phi = reseau.argLigne;
    // Smallest resistive load limit of a load case.
    auto limite = [&](int16_t cas, auto& t) {
        reseau.casTransit = cas;
        calculTransitVerifie();
        ajusteSecteurCharge();
        for (size_t i = 1; i <= 6; ++i) t[i] = limiteResistive(N[i], phi);
        R.rTransitMin[1] = minimumEntrees(t, 6);
        return R.rTransitMin[1];
    };
    const double rTri = limite(0, R.rTransitTri);
    R.PD3A_rdLimite1 = 2 * rTri * facteurAngle(phi);
    const double rMaxi = limite(2, R.rTransitMaxi);
    R.PD3A_rdLimite3 = 2 * rMaxi * facteurAngle(phi);
    const double rMono = limite(1, R.rTransitMono);
    R.PD3A_rdLimite2 = divise(reseau.coefBoucle * rMono, reseau.coefReportMono);

    double rd = R.PD3A_rdLimite1 - 2.0 * R.PD3A_deltarInt;
    if (R.PD3A_rdLimite3 - 2.0 * R.PD3A_deltarInt < rd) rd = R.PD3A_rdLimite3 - 2.0 * R.PD3A_deltarInt;
    // The single-phase limit is not reduced by the band.
    if (R.PD3A_rdLimite2 < rd) rd = R.PD3A_rdLimite2;
    return rd;
}

// The customer supply's Rd (primary ohms) from the customer's load circle
// for the current load case; compatible is false when that circle lies
// inside the forward reach.
double rdClient(bool& compatible) {
    const double phi = reseau.argLigne;
    calculTransitVerifie();
    const double a = reseau.pointsNevralgiques[1].module * 0.9 / 1.1;
    const double x3 = R.PD3A_X3reg_HT;
    compatible = !(a < x3);
    const double r = racine(std::fabs(a * a - x3 * x3)) - divise(x3, std::tan(phi));
    R.rTransitMin[1] = r;
    return 2 * (r * facteurAngle(phi) - R.PD3A_deltarInt);
}
}  // namespace

double rdVoulu() {
    bool compatible = true;
    switch (reseau.typeLiaison) {
    case 0: return rdMaille();
    case 3: return rdClient(compatible);
    default: return std::numeric_limits<double>::quiet_NaN();
    }
}

void proposeMaille() {
    const EtapeCalcul etape("the pick-up resistance proposal");
    etapeReglages([] { R.PD3A_Rd_HT = rdMaille(); },
                  {&R.PD3A_rdLimite1, &R.PD3A_rdLimite2, &R.PD3A_rdLimite3, &R.PD3A_Rd_HT});
}

bool proposeClient() {
    const EtapeCalcul etape("the pick-up resistance proposal");
    bool compatible = true;
    etapeReglages([&] { R.PD3A_Rd_HT = rdClient(compatible); }, {&R.rTransitMin[1], &R.PD3A_Rd_HT});
    return compatible;
}

void changePompage(bool coche) {
    if (coche == R.PD3A_Pompage) return;
    etapeReglages([&] {
        R.PD3A_Pompage = coche;
        bandes();
    });
}

namespace {
// Potentiometer position and set resistance of the held Rd.
void potentiometre() {
    const double in = reseau.courantSecondaire;
    const double ri = reseau.rapportImpedance;
    const double position = pasEntiers(in * R.PD3A_Rd_bt, 5);
    R.PD3A_rd = int16_t(borne(position, 1, positionRdMax));
    R.PD3A_rreg_BT = versSimple(R.PD3A_rd * divise(5, in));
    R.PD3A_rreg_HT = versSimple(double(R.PD3A_rreg_BT) * ri);
}
}  // namespace

Plage plageRd() {
    const double in = reseau.courantSecondaire;
    if (!(in > 0)) return {1, 0};
    return {5 / in, (positionRdMax + 1) * 5 / in - 0.005};
}

void quantifieResistance() {
    const EtapeCalcul etape("the pick-up resistance");
    etapeReglages(
        [] {
            const double ri = reseau.rapportImpedance;
            const Plage p = plageRd();
            double rd = commeAffiche(divise(R.PD3A_Rd_HT, ri), 2);
            // Beyond the potentiometer: at its end.
            if (rd > p.haut) rd = positionRdMax * divise(5, reseau.courantSecondaire);
            if (rd < p.bas) rd = p.bas;
            R.PD3A_Rd_bt = rd;
            R.PD3A_Rd_HT = rd * ri;
            potentiometre();
            R.SA511_ro = rapportRX();
        },
        {&R.PD3A_Rd_bt, &R.PD3A_Rd_HT, &R.SA511_ro});
}

void regleRd(double rd) {
    R.PD3A_Rd_HT = reseau.rapportImpedance * rd;
    quantifieResistance();
}

namespace {
// The switch position of an angle position computed in double, held on the
// switch.
int16_t positionTeta(double position) {
    return int16_t(borne(position, positionTetaMin, positionTetaMax));
}
}  // namespace

double koPropose() { return pasProche(reseau.koLigne, 0.1) * 0.1; }

void regleAngleEtKo(bool proposition) {
    const EtapeCalcul etape("the earth factor and line angle");
    etapeReglages(
        [&] {
            if (proposition) R.PD3A_pos_teta = positionTeta(pasEntiers(radVersDeg(reseau.argLigne), 5, 37.5));
            else R.PD3A_pos_teta = int16_t(borne(R.PD3A_pos_teta, positionTetaMin, positionTetaMax));
            R.PD3A_teta = float(40 + 5 * R.PD3A_pos_teta);

            if (proposition) R.PD3A_ko_reg = koPropose();
            // Ko1 a digit, Ko2 10, 20 or 30.
            R.PD3A_ko_reg = borne(verifie(R.PD3A_ko_reg), 0, 2.9);
            R.koReglage2 = pasEntiers(R.PD3A_ko_reg, 1, -1) * 10;
            R.koReglage1 = pasEntiers(R.PD3A_ko_reg, 0.1, -1) - R.koReglage2;
        },
        {&R.PD3A_ko_reg});
}

void regleTeta(double teta) {
    R.PD3A_pos_teta = positionTeta(pasEntiers(teta, 5, 40));
    R.PD3A_teta = float(40 + 5 * R.PD3A_pos_teta);
}

void limiteT1() {
    R.PD3A_t1 = int16_t(borne(R.PD3A_t1, 0, 999));
    R.PD3A_C = R.PD3A_t1 > 99 ? 10 : 1;
    R.PD3A_TA = int16_t(R.PD3A_t1 / R.PD3A_C);
    // T1 is what the wheel and its factor set: in steps of 10 ms above 99.
    R.PD3A_t1 = int16_t(R.PD3A_TA * R.PD3A_C);
}

int16_t quantifie(int16_t t, int16_t maxi, int16_t pas) {
    const int16_t tenu = int16_t(borne(t, 0, maxi));
    return int16_t(tenu / pas * pas);
}

void limiteTemporisations() {
    limiteT1();
    R.PD3A_t2 = quantifie(R.PD3A_t2, 999, 10);
    R.PD3A_t3 = quantifie(R.PD3A_t3, 999, 10);
    R.PD3A_t4 = quantifie(R.PD3A_t4, 9990, 100);
}

namespace {
// The zones as the window fits them for desired reaches typed: zone z at v
// (and zone y at w, where given); false where a tie between them breaks
// (the fitting holds them then).
bool ajuste(int z, double v, int y = 0, double w = std::numeric_limits<double>::quiet_NaN()) {
    desireSaisi(z, v);
    if (y > 0 && !std::isnan(w)) desireSaisi(y, w);
    desiresSecondaires();
    const bool tenus = zoneTenue(2) && zoneTenue(3);
    ajusteZones();
    return tenus;
}

// A zone's set reactance (primary, times facteur, plus decalage) for a
// desired reach typed in its box, the box a remedy names: the desired one,
// with what it sets.
BoiteControle zone(int z, const char* nom, double decalage = 0, double facteur = 1) {
    const Plage p = plageZone(z);
    BoiteControle b(QString::fromUtf8(nom), [=](double v) {
        return sansEffet([=] {
            ajuste(z, v);
            const double regles[] = {R.PD3A_X1Reg_HT, R.PD3A_X2Reg_HT, R.PD3A_X3reg_HT, R.PD3A_X4Reg_HT};
            return facteur * regles[z - 1] + decalage;
        });
    }, p.bas, p.haut, desire(std::array{R.PD3A_X1_HT, R.PD3A_X2_HT, R.PD3A_X3_HT, R.PD3A_X4_HT}[size_t(z - 1)]));
    b.regle = [=](double v) {
        return sansEffet([=] {
            ajuste(z, v);
            const double regles[] = {R.PD3A_X1reg_BT, R.PD3A_X2reg_BT, R.PD3A_X3reg_BT, R.PD3A_X4reg_BT};
            return regles[z - 1];
        });
    };
    return b;
}

// The move of a zone's desired reach that brings its set reach (primary)
// to `limite`, at least (monte) or at most: "raise the desired first zone
// reactance to 4,42 ΩS or more (set 4,45 ΩS)"; empty where its range has
// none.
QString coupZone(int z, const char* nom, double limite, bool monte) {
    const BoiteControle b = zone(z, nom);
    const double v = valeurAuBout(b, limite, monte);
    if (!std::isfinite(v)) return {};
    QString t = (monte ? QStringLiteral("raise %1 to %2 ΩS or more") : QStringLiteral("lower %1 to %2 ΩS or less"))
                    .arg(b.nom, nombreEcart(v, 2));
    const double r = b.regle(v);
    if (nombreEcart(r, 2) != nombreEcart(v, 2)) t += QStringLiteral(" (set %1 ΩS)").arg(nombreEcart(r, 2));
    return t;
}
}  // namespace

namespace {
QString ohms(double v, const char* unite) { return ohmsEcart(v, QString::fromUtf8(unite)); }

// The gaps of the setting as it stands: each reach and Rd the rule asks for
// beyond what the relay's tables and potentiometer set, and a second zone
// short of the line's far end.
void enregistreEcarts() {
    effaceEcarts();
    const EtatReseau& n = reseau;
    const double ri = n.rapportImpedance, in = n.courantSecondaire, k = constanteRelais();
    const auto bt = [&](double ht) { return divise(ht, ri); };
    const double demi = 0.005;
    // What the guide asks, as the window's desired boxes show it: on the
    // hundredths of the secondary ohm, times the ratio.
    const auto commeLaFenetre = [&](double ht) { return std::isnan(ht) ? ht : commeAffiche(bt(ht), 2) * ri; };
    PorteesGuide v = porteesGuide();
    for (double* x : {&v.x1, &v.x2, &v.x3, &v.x4}) *x = commeLaFenetre(*x);
    const QString tcPlusBas = QStringLiteral("choose a current transformer of a lower ratio");
    const QString tcPlusHaut = QStringLiteral("choose a current transformer of a higher ratio");
    const QString a = QStringLiteral(" at In = ") + formateNombre(in, QStringLiteral("0")) + QStringLiteral(" A");
    const auto extreme = [&](const QString& quoi, double secondaire) {
        return quoi + QStringLiteral(", ") + ohms(secondaire, "ΩS") + a;
    };
    // A remedy's words, worked out only for a gap told outside a move tried.
    using Mots = std::function<QString()>;
    const auto mots = [](const QString& t) { return Mots([t] { return t; }); };
    // The setting `nom` (set at regle, primary) where the rule asks for
    // voulu (primary) beyond [bas, haut] (secondary), standing at the end
    // of what the relay sets, finBas or finHaut (secondary).
    const auto horsFin = [&](const QString& nom, double voulu, double regle, double bas, double haut, double finBas,
                             double finHaut, const QString& limiteBas, const QString& limiteHaut,
                             const Mots& remedeBas, const Mots& remedeHaut, const QString& nature = {}) {
        // No rule where the load area gives none.
        if (std::isnan(voulu)) return false;
        Ecart e{nom, voulu, regle, QStringLiteral("ΩP"), limiteHaut, {}};
        const Mots* remede = &remedeHaut;
        if (bt(voulu) > haut + demi && bt(regle) >= finHaut - 2 * demi) {
        } else if (bt(voulu) < bas - demi && bt(regle) <= finBas + 2 * demi) {
            e.limite = limiteBas;
            remede = &remedeBas;
        } else {
            return false;
        }
        if (!enEssai()) e.remede = (*remede)();
        e.nature = nature;
        ecart(std::move(e));
        return true;
    };
    const auto hors = [&](const QString& nom, double voulu, double regle, double bas, double haut,
                          const QString& limiteBas, const QString& limiteHaut, const Mots& remedeBas,
                          const Mots& remedeHaut) {
        return horsFin(nom, voulu, regle, bas, haut, bas, haut, limiteBas, limiteHaut, remedeBas, remedeHaut);
    };

    // The first zone on its table, positions 1 to 143.
    const double x1Bas = double(tableX1[1]) / (in * k), x1Haut = double(tableX1[143]) / (in * k);
    hors(QStringLiteral("First zone reactance"), v.x1, R.PD3A_X1Reg_HT, x1Bas, x1Haut,
         extreme(QStringLiteral("the relay's smallest first zone"), x1Bas),
         extreme(QStringLiteral("the relay's largest first zone"), x1Haut), mots(tcPlusHaut), mots(tcPlusBas));

    // The set X1 and the PD3A6562 set X2 as their tables give them.
    const int n1 = std::clamp(12 * R.PD3A_k1 + R.PD3A_m1, 1, 143);
    const double x1 = double(tableX1[size_t(n1)]) / (in * k);
    const int n2 = std::clamp(12 * int(R.PD3A_K2) + R.PD3A_m2, 1, 144);
    const double x2 = double(tableX1[size_t(n2)]) / in;
    // A zone set as a multiple of another: beyond its factor's end, the
    // other is what to change, unless it stands at its own end.
    const auto facteur = [&](const char* f, double kMax, const char* base, double x) {
        return QStringLiteral("%1 at most %2 times the set %3, %4").arg(QString::fromUtf8(f)).arg(kMax)
            .arg(QString::fromUtf8(base), ohms(x, "ΩS"));
    };
    const auto facteurBas = [&](const char* f, const char* base, double x) {
        return QStringLiteral("%1 at least 1 times the set %2, %3").arg(QString::fromUtf8(f), QString::fromUtf8(base),
                                                                        ohms(x, "ΩS"));
    };
    // The zone a multiple is set of, moved so that the guide's reach `voulu`
    // (primary) lies within its factor's range: at most `voulu` (lower) or
    // at least `voulu` / kMax (raise); the ratio where its range has none.
    const auto remede = [&](bool baisse, int base, double voulu, double kMax, const QString& tc) {
        return Mots([=] {
            const char* noms[] = {"", "the desired first zone reactance", "the desired second zone reactance"};
            const QString c = coupZone(base, noms[base], baisse ? voulu : voulu / kMax, !baisse);
            return c.isEmpty() ? tc : c;
        });
    };
    const QString nomX2 = QStringLiteral("Second zone reactance");
    bool ecartX2 = false;
    if (R.PD3A_type1) {
        const bool bas = n1 == 1, haut = n1 == 143;
        ecartX2 = hors(nomX2, v.x2, R.PD3A_X2Reg_HT, x1, 5 * x1, facteurBas("K2", "X1", x1),
                       facteur("K2", 5, "X1", x1), bas ? mots(tcPlusHaut) : remede(true, 1, v.x2, 5, tcPlusHaut),
                       haut ? mots(tcPlusBas) : remede(false, 1, v.x2, 5, tcPlusBas));
        hors(QStringLiteral("Forward reactance"), v.x3, R.PD3A_X3reg_HT, x1, 10 * x1, facteurBas("K3", "X1", x1),
             facteur("K3", 10, "X1", x1), bas ? mots(tcPlusHaut) : remede(true, 1, v.x3, 10, tcPlusHaut),
             haut ? mots(tcPlusBas) : remede(false, 1, v.x3, 10, tcPlusBas));
    } else {
        const double x2Bas = double(tableX1[2]) / in, x2Haut = double(tableX1[144]) / in;
        ecartX2 = hors(nomX2, v.x2, R.PD3A_X2Reg_HT, x2Bas, x2Haut,
                       extreme(QStringLiteral("the relay's smallest second zone"), x2Bas),
                       extreme(QStringLiteral("the relay's largest second zone"), x2Haut), mots(tcPlusHaut),
                       mots(tcPlusBas));
        hors(QStringLiteral("Forward reactance"), v.x3, R.PD3A_X3reg_HT, x2, 2.5 * x2, facteurBas("K3", "X2", x2),
             facteur("K3", 2.5, "X2", x2), n2 <= 2 ? mots(tcPlusHaut) : remede(true, 2, v.x3, 2.5, tcPlusHaut),
             n2 == 144 ? mots(tcPlusBas) : remede(false, 2, v.x3, 2.5, tcPlusBas));
    }
    hors(QStringLiteral("Backward reactance"), v.x4, R.PD3A_X4Reg_HT, 2.5 / in, 25 / in,
         extreme(QStringLiteral("the relay's smallest backward zone"), 2.5 / in),
         extreme(QStringLiteral("the relay's largest backward zone"), 25 / in), mots(tcPlusHaut), mots(tcPlusBas));

    // Rd on the potentiometer's positions 1 to 11, each of 5 / In.
    const double rd = commeLaFenetre(sansEffet(rdVoulu));
    const double pas = 5 / in;
    // Below 0 (the load comes within the band of the forward reach), no
    // resistance: without the band, where that leaves it one, or the load
    // currents to check; a ratio does not move a primary resistance.
    QString rdBas = tcPlusHaut;
    if (rd < 0) {
        const double sansBande = R.PD3A_Pompage ? commeLaFenetre(sansEffet([] {
                                                      R.PD3A_Pompage = false;
                                                      bandes();
                                                      return rdVoulu();
                                                  }))
                                                : std::numeric_limits<double>::quiet_NaN();
        rdBas = remedePossible({{bt(sansBande) >= pas - demi, QStringLiteral("put the out-of-step blocking out of service")}},
                               QStringLiteral("check the load currents in the network options"));
    }
    horsFin(QStringLiteral("Pick-up resistance Rd"), rd, R.PD3A_rreg_HT, pas, (positionRdMax + 1) * pas - demi, pas,
            positionRdMax * pas, extreme(QStringLiteral("the potentiometer's first position, 5 / In"), pas),
            extreme(QStringLiteral("the potentiometer's last position, 11 × 5 / In"), positionRdMax * pas), mots(rdBas),
            mots(tcPlusBas), QStringLiteral("resistance"));

    // The second zone reaches past the line's far end.
    const double x2Max = R.PD3A_type1 ? 5 * double(tableX1[143]) / in : double(tableX1[144]) / in;
    if (!ecartX2)
        ecartZoneDeux(nomX2, R.PD3A_X2reg_BT, x2Max, v.x2, {},
                      {QStringLiteral("the desired second zone reactance"), zone(2, "").quantite});
}
// The checks that fail, told as gaps: the forward reactance covers the
// second zone, the band between them, and stays short of the remote
// transformers; the backward reactance, with the band, short of the close
// ones, and it covers the remote relay's first zone; Rd within four times
// the first zone.
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    const double x2 = R.PD3A_X2Reg_HT, x3 = R.PD3A_X3reg_HT, x4 = R.PD3A_X4Reg_HT, deltar = R.PD3A_deltar;
    const QString avant = QStringLiteral("Forward reactance"), arriere = QStringLiteral("Backward reactance");
    const QString horsService =
        R.PD3A_Pompage ? QStringLiteral("put the out-of-step blocking out of service") : QString();
    std::vector<Controle> c;
    Controle couverture(15, GardeControle::zone, avant, x3, zone(3, "the desired forward reactance"));
    couverture.zone = QStringLiteral("second zone");
    couverture.boiteZone = zone(2, "the desired second zone reactance");
    couverture.plancherZone = n.xLigne;
    c.push_back(couverture);
    Controle ecartBande(16, GardeControle::autre,
                        QStringLiteral("Gap between the second and the forward zones (1.15 × forward reactance − second zone reactance)"),
                        1.15 * x3 - x2, zone(3, "the desired forward reactance", -x2, 1.15));
    ecartBande.auMoins = true;
    ecartBande.demande = QStringLiteral("the out-of-step band asks");
    // The second zone shortened widens the gap, as long as it reaches past
    // the line's far end and its ties hold.
    AutreBoite deuxieme;
    deuxieme.boite = zone(2, "the desired second zone reactance");
    // Only a remedy's words read it: a move tried leaves it.
    const double plancher = enEssai() ? std::numeric_limits<double>::quiet_NaN()
                                      : valeurAuBout(deuxieme.boite, n.xLigne * (1 + 1e-9) + 1e-9, true);
    if (std::isfinite(plancher)) deuxieme.boite.bas = std::max(deuxieme.boite.bas, plancher);
    deuxieme.quantite = [](double v, double principal) {
        return sansEffet([=] {
            if (!ajuste(2, v, 3, principal)) return -std::numeric_limits<double>::infinity();
            return 1.15 * R.PD3A_X3reg_HT - R.PD3A_X2Reg_HT;
        });
    };
    deuxieme.baisse = true;
    ecartBande.autres = {deuxieme};
    ecartBande.autre = horsService;
    c.push_back(ecartBande);
    c.emplace_back(17, GardeControle::transfoDistants, avant, x3, zone(3, "the desired forward reactance"));
    c.emplace_back(18, GardeControle::transfoProches, arriere, x4, zone(4, "the desired backward reactance"));
    c.emplace_back(19, GardeControle::transfoProches, QStringLiteral("Backward out-of-step zone (band + backward reactance)"),
                   deltar + x4, zone(4, "the desired backward reactance", deltar));
    // Without the band, where the backward reactance alone stays short.
    if (!(1.15 * x4 > 0.8 * n.xTransfoLocal)) c.back().autre = horsService;
    // Rd as the potentiometer sets it, which the window's set column shows.
    const Plage rd = plageRd();
    const auto rdRegle = [](double v) {
        return sansEffet([=] {
            regleRd(v);
            return double(R.PD3A_rreg_HT);
        });
    };
    Controle resistance(20, GardeControle::autre, QStringLiteral("Pick-up resistance Rd"), R.PD3A_rreg_HT,
                        BoiteControle(QStringLiteral("Rd"), rdRegle, rd.bas, rd.haut, R.PD3A_Rd_bt));
    resistance.demande = QStringLiteral("the first zone check allows");
    resistance.limite = QStringLiteral("four times the first zone's reactance");
    // The first zone raised up to the guide's reach allows more: Rd against
    // four times the first zone set for a desired first zone typed, shifted
    // onto the limit as it stands.
    AutreBoite premiere;
    premiere.boite = zone(1, "the desired first zone reactance");
    premiere.boite.haut = std::min(premiere.boite.haut, commeAffiche(desire(reseau.xPrim1), 2));
    const double x1 = R.PD3A_X1Reg_HT, rdHT = R.PD3A_rreg_HT;
    premiere.quantite = [rdRegle, x1, rdHT](double v, double principal) {
        const double r = std::isnan(principal) ? rdHT : rdRegle(principal);
        return sansEffet([=] {
            if (!ajuste(1, v)) return std::numeric_limits<double>::infinity();
            return r + 4 * (x1 - R.PD3A_X1Reg_HT);
        });
    };
    premiere.baisse = true;
    resistance.autres = {premiere};
    c.push_back(resistance);
    c.emplace_back(21, GardeControle::premiereZoneDistante, arriere, x4, zone(4, "the desired backward reactance"));
    ecartsControles(c);
}
}  // namespace

namespace {
// A zone its tables set far from the desired value, told with the steps on
// either side.
void ecartsLoinDuDesire() {
    const char* noms[] = {"First zone reactance", "Second zone reactance", "Forward reactance", "Backward reactance"};
    const char* boites[] = {"the first zone reactance", "the second zone reactance", "the forward reactance",
                            "the backward reactance"};
    const double desires[] = {R.PD3A_X1_HT, R.PD3A_X2_HT, R.PD3A_X3_HT, R.PD3A_X4_HT};
    double* regles[] = {&R.PD3A_X1reg_BT, &R.PD3A_X2reg_BT, &R.PD3A_X3reg_BT, &R.PD3A_X4reg_BT};
    const double ri = reseau.rapportImpedance;
    for (int z = 1; z <= 4; ++z) {
        PasDesire p;
        p.reglage = QString::fromUtf8(noms[z - 1]);
        p.boite = QString::fromUtf8(boites[z - 1]);
        p.desire = commeAffiche(divise(desires[z - 1], ri), 2);
        p.regle = *regles[z - 1];
        double* regle = regles[z - 1];
        const auto tape = [z](double v) {
            desireSaisi(z, v);
            desiresSecondaires();
            ajusteZones();
        };
        p.regleDe = [=](double v) {
            return sansEffet([=] {
                tape(v);
                return *regle;
            });
        };
        // The box's own range, on its hundredths.
        const Plage plage = plageZone(z);
        p.bas = std::ceil(plage.bas * 100 - 1e-7) / 100;
        p.haut = std::floor(plage.haut * 100 + 1e-7) / 100;
        p.net = [=, reglage = p.reglage](double v) { return saisieNette(reglage, [=] { tape(v); }, verifieReglages); };
        ecartLoinDuDesire(p);
    }
}
}  // namespace

void verifieReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    const EtatReseau& n = reseau;
    const double x1 = R.PD3A_X1Reg_HT, x2 = R.PD3A_X2Reg_HT, x3 = R.PD3A_X3reg_HT, x4 = R.PD3A_X4Reg_HT;
    const double deltar = R.PD3A_deltar;

    diagnostic(15, x3 < 1.2 * x2, 1.2 * x2);
    diagnostic(16, R.PD3A_Pompage && float(1.15 * x3 - x2) < R.PD3A_deltar, deltar);
    const double aval = 0.9 * n.xLigne + 0.8 * n.xTransfoDistant;
    diagnostic(17, 1.15 * x3 > aval, aval / 1.15);
    const double amont = 0.8 * n.xTransfoLocal;
    diagnostic(18, 1.15 * x4 > amont, amont / 1.15);
    // The backward band, as the band's gap (16), only with the out-of-step
    // blocking in service.
    diagnostic(19, R.PD3A_Pompage && 1.15 * (deltar + x4) > amont, amont / 1.15);
    // The resistance the potentiometer sets, which the relay picks up at.
    diagnostic(20, R.PD3A_rreg_HT / 4 > x1, 4 * x1);
    const double distant = 1.3 * n.x1Distant - 1.06 * n.xLigne;
    diagnostic(21, x4 < distant, distant);
    enregistreEcarts();
    ecartsLoinDuDesire();
    ecartsDesControles();
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
}

void miseEnRouteSaisie() {
    copieZonesPDS();
    quantifieResistance();
    regleAngleEtKo(false);
    limiteTemporisations();
}

void zoneSaisie(int z, double x) {
    desireSaisi(z, x);
    desiresSecondaires();
    ajusteZones();
    // The pick-up and what follows wait for the zones' ties.
    if (zoneTenue(2) && zoneTenue(3)) miseEnRouteSaisie();
}

ModeleRemedes remedes() {
    ModeleRemedes m;
    m.verifie = verifieReglages;
    m.rompus = [] {
        QStringList l = nonFinies({{"X1", R.PD3A_X1reg_BT},
                                   {"X2", R.PD3A_X2reg_BT},
                                   {"X3", R.PD3A_X3reg_BT},
                                   {"X4", R.PD3A_X4reg_BT},
                                   {"Rd", R.PD3A_rreg_BT}});
        if (!zoneTenue(2)) l << QStringLiteral("the tie of X2");
        if (!zoneTenue(3)) l << QStringLiteral("the tie of X3");
        return l;
    };
    const auto zone = [](int z, QStringList noms, QStringList lies) {
        BoiteRemede b;
        b.noms = std::move(noms);
        b.lies = std::move(lies);
        b.valeur = [z] {
            const double v[] = {R.PD3A_X1_bt, R.PD3A_X2_bt, R.PD3A_x3_bt, R.PD3A_X4_bt};
            return v[z - 1];
        };
        b.tape = [z](double x) { zoneSaisie(z, x); };
        const Plage p = plageZone(z);
        b.bas = p.bas;
        b.haut = p.haut;
        return b;
    };
    m.boites.push_back(zone(
        1, {"the desired first zone reactance", "X1", "the first zone reactance", "First zone reactance"},
        {"the desired second zone reactance", "the desired forward reactance"}));
    // A first zone within the guide's reach.
    m.boites.back().plafond = [] { return std::floor(desire(reseau.xPrim1) * 100 + 1e-7) / 100; };
    m.boites.push_back(zone(2,
                            {"the desired second zone reactance", "X2", "the second zone reactance", "the second zone",
                             "Second zone reactance"},
                            {"the desired first zone reactance", "the desired forward reactance"}));
    m.boites.push_back(zone(3,
                            {"the desired forward reactance", "X3", "the forward reactance", "Forward reactance"},
                            {"the desired first zone reactance", "the desired second zone reactance"}));
    m.boites.push_back(zone(4, {"the desired backward reactance", "X4", "the backward reactance", "Backward reactance"},
                            {}));
    BoiteRemede rd;
    rd.noms = QStringList{"Rd", "Pick-up resistance Rd"};
    rd.valeur = [] { return R.PD3A_Rd_bt; };
    rd.tape = [](double v) {
        regleRd(v);
        regleAngleEtKo(false);
        limiteTemporisations();
    };
    const Plage p = plageRd();
    rd.bas = p.bas;
    rd.haut = p.haut;
    m.boites.push_back(rd);
    m.options.push_back({QStringLiteral("put the out-of-step blocking out of service"), [] { changePompage(false); },
                         [] { return bool(R.PD3A_Pompage); }});
    return m;
}

QString texteCode(double code) { return formateNombre(code, QStringLiteral("#0")); }

QString roue(double code) { return formateNombre(code, QStringLiteral("00")); }

QString texteKo() { return formateNombre(R.PD3A_ko_reg, QStringLiteral("0.0")); }

double rapportRX() { return divise(R.PD3A_rreg_BT, R.PD3A_X1reg_BT); }

QString texteRapportRX() { return formateNombre(rapportRX(), QStringLiteral("#0.##")); }

double demiLargeurTrace() {
    const EtatReseau& n = reseau;
    const double rreg = R.PD3A_rreg_HT;
    double h = 1.2 * R.PD3A_X3reg_HT;
    if (!(h >= divise(6 * rreg, (4 - n.coefReportMono) * n.coefBoucle))) h = 1.5 * rreg;
    if (1.2 * R.PD3A_X4Reg_HT > h) h = 1.2 * R.PD3A_X4Reg_HT;
    return h > 1000 ? 1000 : verifie(h);
}

}  // namespace pd3a
