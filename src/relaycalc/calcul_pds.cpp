#include "relaycalc/calcul_pds.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace pds {

namespace {
EtatReglages& R = reglages;

constexpr double koMini = 0.2, koMaxi = 1.5, tetaMini = 70, tetaMaxi = 85;

// A value on the hundredths of an ohm.
double centiemes(double v) { return commeAffiche(v, 2); }

// The first zone x1 (on its hundredths, within its range): its range C and
// setting X = X1 / C.
void premiereZone(double x1) {
    R.PDS_X1_bt = x1;
    R.PDS_X1_HT = reseau.rapportImpedance * x1;
    R.PDS_C = x1 >= 10 ? 5 : 1;
    R.PDS_X = x1 / R.PDS_C;
    R.PDS_X_HT = R.PDS_X1_HT / R.PDS_C;
}

// The smallest X4 on its hundredths that is at least Rd / 4.
double x4Minimal(double rd) { return std::ceil(rd * 25 - 1e-6) / 100; }
}  // namespace

void proposeZones() {
    const EtapeCalcul etape("the zone proposal");
    etapeReglages(
        [] {
            R.PDS_X1_HT = reseau.xPrim1;
            R.PDS_X2_HT = reseau.xPrim2;
            R.PDS_X3_HT = reseau.xPrim3;
            R.PDS_X4_HT = reseau.xPrim3 - reseau.xLigne;
            R.PD3A_teta = versSimple(radVersDeg(reseau.argLigne));
            R.PD3A_ko_reg = reseau.koLigne;
            R.PDS_delta = reseau.rapportImpedance > 1.1 ? 6 : 12;
        },
        {&R.PDS_X1_HT, &R.PDS_X2_HT, &R.PDS_X3_HT, &R.PDS_X4_HT, &R.PD3A_ko_reg});
}

void ajusteZones() {
    const EtapeCalcul etape("the zones");
    etapeReglages(
        [] {
            const double ri = reseau.rapportImpedance;
            // A first zone of 0 gives no factor to the others.
            if (R.PDS_X1_HT == 0) leveErreur(errDivisionParZero);
            // The other zones as near their reach as the factors of the
            // first zone as set allow.
            const double x1 = borne(centiemes(divise(R.PDS_X1_HT, ri)), pasOhm, x1Maxi);
            const double x2 = borne(centiemes(divise(R.PDS_X2_HT, ri)), x1, k2Maxi * x1);
            const double x3 = borne(centiemes(divise(R.PDS_X3_HT, ri)), x1, k3Maxi * x1);
            premiereZone(x1);
            regleX2(x2);
            regleX3(x3);
            R.PDS_x4 = borne(centiemes(divise(R.PDS_X4_HT, ri)), pasOhm, x4Maxi);
        },
        {&R.PDS_X1_bt, &R.PDS_X1_HT, &R.PDS_X2_bt, &R.PDS_X2_HT, &R.PDS_x3_bt, &R.PDS_X3_HT, &R.PDS_x4, &R.PDS_X,
         &R.PDS_X_HT, &R.PD3A_K2, &R.PD3A_K3});
}

void limiteLigne() {
    R.PD3A_ko_reg = centiemes(borne(R.PD3A_ko_reg, koMini, koMaxi));
    R.PD3A_teta = float(pasProche(borne(R.PD3A_teta, tetaMini, tetaMaxi), 1));
}

double kRd(double ko, double kom, double crm) {
    const double a = ko - kom + 1;
    return divise(a * (4 * crm - 3) - 2 * (crm - 1), (3 * ko * crm + crm - 3 * ko) * a - 2 * ko * (crm - 1));
}

bool proposeResistance() {
    const EtapeCalcul etape("the fault resistance proposal");
    const double ri = reseau.rapportImpedance;
    const double phi = reseau.argLigne;
    const double bande = ri * R.PDS_delta;
    auto& N = reseau.pointsNevralgiques;
    bool compatible = true;
    etapeReglages(
        [&] {
            switch (reseau.typeLiaison) {
            case 0: {
                auto limites = [&](int16_t cas, double* t) {
                    pointsCasMaille(cas);
                    for (int k = 1; k <= 6; ++k) t[k] = limiteResistive(N[size_t(k)], phi);
                };
                limites(0, R.rTransitTri.data());
                limites(2, R.rTransitMaxi.data());
                limites(1, R.rTransitMono.data());
                R.PD3A_rdLimite1 = std::fabs(2 * (minimumEntrees(R.rTransitTri, 6) - bande));
                R.PD3A_rdLimite3 = std::fabs(2 * (minimumEntrees(R.rTransitMaxi, 6) - bande));
                R.PDS_kRd = kRd(reseau.koLigne, reseau.komLigne, reseau.coefReportMono);
                R.PD3A_rdLimite2 = std::fabs(2 * (divise(minimumEntrees(R.rTransitMono, 6), R.PDS_kRd) - bande));
                double rd = R.PD3A_rdLimite1;
                if (R.PD3A_rdLimite3 < rd) rd = R.PD3A_rdLimite3;
                if (R.PD3A_rdLimite2 < rd) rd = R.PD3A_rdLimite2;
                R.PD3A_Rd_HT = verifie(rd);
                break;
            }
            case 1:
            case 2:
                calculTransitVerifie();
                R.rTransitMaxi[1] = limiteResistive(N[1], phi);
                R.rTransitMaxi[2] = limiteResistive(N[2], phi);
                R.PD3A_Rd_HT = verifie(std::fabs(2 * (std::min(R.rTransitMaxi[1], R.rTransitMaxi[2]) - bande)));
                break;
            case 3: {
                calculTransitVerifie();
                const double r = 0.9 * N[1].module / 1.1;
                compatible = !(r < R.PDS_X3_HT);
                R.rTransitMaxi[1] = racine(std::fabs(r * r - R.PDS_X3_HT * R.PDS_X3_HT)) - divise(R.PDS_X3_HT, std::tan(phi));
                R.PD3A_Rd_HT = verifie(std::fabs(2 * (R.rTransitMaxi[1] - bande)));
                break;
            }
            default: break;
            }
        },
        {&R.PD3A_Rd_HT, &R.PD3A_rdLimite1, &R.PD3A_rdLimite2, &R.PD3A_rdLimite3, &R.PDS_kRd});
    return compatible;
}

void ajusteResistanceEtX4() {
    const EtapeCalcul etape("the fault resistance and backward zone");
    etapeReglages(
        [] {
            const double ri = reseau.rapportImpedance;
            // The Rd set on the device is the held secondary value: the primary Rd
            // follows it, so the value shown, drawn and checked is one value.
            R.PD3A_Rd_bt = borne(centiemes(divise(R.PD3A_Rd_HT, ri)), pasOhm, rdMaxi);
            R.PD3A_Rd_HT = R.PD3A_Rd_bt * ri;

            const double x4 = borne(std::max(R.PDS_x4, x4Minimal(R.PD3A_Rd_bt)), pasOhm, x4Maxi);
            R.PD3A_k4 = x4;
            R.PDS_x4 = x4;
            R.PDS_X4_HT = x4 * ri;
            R.SA511_ro = rapportRX();
        },
        {&R.PD3A_Rd_bt, &R.PD3A_Rd_HT, &R.PD3A_k4, &R.PDS_x4, &R.PDS_X4_HT, &R.SA511_ro});
}

void limiteTemporisations() {
    R.PD3A_t1 = regleTempo(R.PD3A_t1);
    R.PDS_t2r = regleTempo(R.PDS_t2r);
    R.PDS_t2n = regleTempo(R.PDS_t2n);
    R.PD3A_t3 = regleT3(R.PD3A_t3);
}

void verifieReglages() {
    const EtapeCalcul etape("the setting check");
    const double xLigne = reseau.xLigne;
    const double xTransfoDistant = reseau.xTransfoDistant;
    const double xTransfoLocal = reseau.xTransfoLocal;
    const double x1Distant = reseau.x1Distant;

    diagnostic(22, 1.2 * R.PDS_X2_HT > R.PDS_X3_HT, 1.2 * R.PDS_X2_HT);
    const double aval = 0.8 * xTransfoDistant + 0.9 * xLigne;
    diagnostic(23, aval < 1.15 * R.PDS_X3_HT, aval / 1.15);
    diagnostic(24, 0.8 * xTransfoLocal < 1.15 * R.PDS_X4_HT, 0.8 * xTransfoLocal / 1.15);
    const double amont = 1.3 * x1Distant - 1.06 * xLigne;
    diagnostic(25, !reseau.ligneLongue && amont > R.PDS_X4_HT, amont);
}

Plage plageX1() {
    // Also what C × X can set; not 0, which the other zones are multiples of.
    return {std::max({pasOhm, R.PDS_X2_bt / k2Maxi, R.PDS_x3_bt / k3Maxi}),
            std::min({x1Maxi, R.PDS_X2_bt, R.PDS_x3_bt})};
}

Plage plageX2() { return {R.PDS_X1_bt, k2Maxi * R.PDS_X1_bt}; }

Plage plageX3() { return {R.PDS_X1_bt, k3Maxi * R.PDS_X1_bt}; }

Plage plageX4() { return {std::max(pasOhm, x4Minimal(R.PD3A_Rd_bt)), x4Maxi}; }

Plage plageRd() {
    if (core.modeReglerTout) return {pasOhm, rdMaxi};
    return {pasOhm, std::min(rdMaxi, 4 * R.PDS_x4)};
}

namespace {
// A factor of the first zone, as the reaches give it (held on its
// potentiometer only against the rounding of the boxes).
double facteur(double x, double kMax) { return borne(divise(x, R.PDS_X1_bt), 1, kMax); }
}  // namespace

void regleX1(double x1) {
    premiereZone(x1);
    // A first zone of 0 (which the window refuses) gives nothing to derive.
    if (x1 == 0) return;
    // The other zones stay as set; their factors follow.
    R.PD3A_K2 = facteur(R.PDS_X2_bt, k2Maxi);
    R.PD3A_K3 = facteur(R.PDS_x3_bt, k3Maxi);
    ajusteResistanceEtX4();
}

void regleX2(double x2) {
    R.PDS_X2_bt = x2;
    R.PDS_X2_HT = reseau.rapportImpedance * x2;
    R.PD3A_K2 = facteur(x2, k2Maxi);
}

void regleX3(double x3) {
    R.PDS_x3_bt = x3;
    R.PDS_X3_HT = reseau.rapportImpedance * x3;
    R.PD3A_K3 = facteur(x3, k3Maxi);
}

void regleX4(double x4) {
    R.PD3A_k4 = borne(x4, 0, x4Maxi);
    R.PDS_x4 = R.PD3A_k4;
    R.PDS_X4_HT = reseau.rapportImpedance * R.PDS_x4;
    ajusteResistanceEtX4();
}

void regleKo(double ko) { R.PD3A_ko_reg = centiemes(borne(ko, koMini, koMaxi)); }

void regleTeta(double teta) { R.PD3A_teta = float(pasProche(borne(teta, tetaMini, tetaMaxi), 1)); }

void regleRd(double rd) {
    R.PD3A_Rd_bt = borne(rd, 0, rdMaxi);
    R.PD3A_Rd_HT = reseau.rapportImpedance * R.PD3A_Rd_bt;
    // In the proposal mode X4 follows the proposal from the Rd now set: the
    // proposed backward reach, raised to Rd / 4, never a reach raised by an
    // earlier Rd.
    if (core.modeReglerTout)
        R.PDS_x4 = borne(centiemes(divise(reseau.xPrim3 - reseau.xLigne, reseau.rapportImpedance)), pasOhm, x4Maxi);
    ajusteResistanceEtX4();
}

int16_t regleTempo(double t) { return versEntier(borne(t, 0, 999)); }

int16_t regleT3(double t) { return versEntier(10 * pasEntiers(borne(t, 0, 9990), 10)); }

QString texteX() { return formateNombre(R.PDS_X, QStringLiteral("#0.###")); }

QString roueTemporisation(int16_t t) { return formateNombre(t, QStringLiteral("000")); }

int16_t codeTD(int16_t t3) { return int16_t(pasEntiers(t3, 10)); }

double rapportRX() { return divise(R.PD3A_Rd_bt, R.PDS_X1_bt); }

}  // namespace pds
