#include "relaycalc/calcul_epac.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace epac {

namespace {
EtatReglages& R = reglages;

constexpr double marge = 0.9 / 1.1;

double limite(int k) { return verifie(limiteResistive(reseau.pointsNevralgiques[size_t(k)], reseau.argLigne)); }

// The six limits of one load case on a meshed line, the far points first
// pulled onto their sectors.
void limitesMaillees(int16_t cas, double* t, bool proposition) {
    pointsCasMaille(cas);
    if (proposition && reseau.argLigne == 0) reseau.argLigne = 0.1;
    for (int k = 1; k <= 6; ++k) t[k] = limite(k);
}

// A computation that stores all of its results or none.
void entier(const std::function<void()>& corps) { etapeReglages(corps, {}); }

// The single-precision value nearest to v held in bas..haut.
float simpleBorne(double v, double bas, double haut) { return versSimple(borne(verifie(v), bas, haut)); }

double arrondiPair(double v) { return std::nearbyint(verifie(v)); }
}  // namespace

double tenu(double v, Plage p) { return borne(v, p.bas, p.haut); }

bool limitesCharge(bool proposition) {
    const EtapeCalcul etape("the load limits");
    const EtatReseau& n = reseau;
    auto& N = reseau.pointsNevralgiques;
    switch (n.typeLiaison) {
    case 0:
        limitesMaillees(0, R.rTransitTri.data(), proposition);
        limitesMaillees(2, R.rTransitMaxi.data(), proposition);
        return true;
    case 1:
    case 2: {
        calculTransitVerifie();
        const double xn1 = std::fabs(std::sin(N[1].argument)) * N[1].module;
        if ((1.1 / 0.9) * n.xPrim3 > xn1) {
            R.rTransitMaxi[1] = limite(1);
            R.rTransitMaxi[2] = limite(2);
        } else {
            // Where X = xPrim3 meets the circle of radius a around (a, 0).
            const double a = divise(1.5 * n.tensionSimpleMin * n.tensionSimpleMin, n.puissanceActiveMax);
            R.rTransitMaxi[1] = verifie((a + racine(a * a - n.xPrim3 * n.xPrim3)) * marge);
            R.rTransitMaxi[2] = R.rTransitMaxi[1];
        }
        return true;
    }
    case 3: {
        calculTransitVerifie();
        // The third zone as the guide reach in primary ohms, as r is.
        const double r = 0.9 * N[1].module / 1.1;
        const double x3 = n.xPrim3;
        R.rTransitMaxi[1] = verifie(racine(std::fabs(r * r - x3 * x3)) - divise(x3, std::tan(n.argLigne)));
        return !(proposition && r < x3);
    }
    default: return true;
    }
}

bool proposeBande() {
    const EtapeCalcul etape("the out-of-step band");
    // The load case in force is given back however the proposal ends.
    GardeCasTransit garde;
    bool compatible = true;
    entier([&compatible] {
        const EtatReseau& n = reseau;
        R.Epac_deltaf = 2;
        const int16_t cas = reseau.casTransit;
        compatible = limitesCharge(true);
        reseau.casTransit = cas;

        R.SA511_deltar_ht = verifie((n.xLigne + n.xSource) * (R.Epac_deltaf * coefBande));
        // The band as its box shows it, so that what derives from it is
        // what the device is set to.
        R.SA511_deltar = commeAffiche(borne(divise(R.SA511_deltar_ht, n.rapportImpedance), 0.2, 25), 1);

        R.Epac_chkIr = true;
        R.Epac_Ir = 60;
        R.Epac_chkIi = true;
        R.Epac_Ii = 20;
        R.Epac_chkIp = true;
        R.Epac_Ip = 4;
        R.Epac_tempo = 4000;
        R.SA511_programmeBlocage = 2;
    });
    return compatible;
}

void proposeResistances() {
    const EtapeCalcul etape("the loop resistances");
    entier([] {
        const double rmoc =
            tenu(pasEntiers(divise(R.SA511_rcharge, reseau.rapportImpedance), 1, R.SA511_deltar), plageResistance);
        R.Epac_rmoc_bt = rmoc;
        R.Epac_rbic_bt = rmoc;
        R.Epac_rmor_bt = tenu(2 * rmoc, plageResistance);
        R.Epac_rbir_bt = rmoc;
    });
}

void recalculeBande(double deltar, bool proposition) {
    const EtapeCalcul etape("the out-of-step band");
    // The load case stays as the limits leave it, unless they fail.
    const int16_t cas = reseau.casTransit;
    try {
        entier([deltar, proposition] {
            const EtatReseau& n = reseau;
            R.SA511_deltar = verifie(deltar);
            if (proposition) limitesCharge(false);
            R.SA511_deltar_ht = verifie(n.rapportImpedance * R.SA511_deltar);
            if (proposition) {
                plusPetiteLimiteCharge();
                R.SA511_rcharge_bt = divise(R.SA511_rcharge, n.rapportImpedance);
                proposeResistances();
                resistancesBouclesPrimaires();
            }
            R.Epac_deltaf = divise(R.SA511_deltar_ht, (n.xLigne + n.xSource) * coefBande);
        });
    } catch (...) {
        reseau.casTransit = cas;
        throw;
    }
}

void proposeZones() {
    const EtapeCalcul etape("the zones");
    entier([] {
        const EtatReseau& n = reseau;
        const double ri = n.rapportImpedance;
        const double x1 = tenu(divise(n.xPrim1, ri), plageZone);
        const double x2 = tenu(divise(n.xPrim2, ri), plageZone);
        const double x3 = tenu(n.typeLigne == 3 ? 1.25 * x2 : divise(n.xPrim3, ri), plageZone);
        const double x4 = x3;
        const double xl = divise(n.xLigne, ri);
        double x5 = x4 - xl;

        // Where the line-impedance direction meets the right side of the
        // pick-up, falling at 30° from (rmoc, 0).
        const double rmoc = R.Epac_rmoc_bt;
        const double t = std::tan(n.argLigne);
        const double u = std::tan(PI / 6);
        const double k = divise(rmoc * t * u, u + t);
        if (rmoc / 4 > x5 || k > x5) x5 = k < rmoc / 4 ? rmoc / 4 : 1.1 * k;
        if (2 * xl < x5) x5 = 2 * xl;

        // As their boxes show them: R/X is derived from what is set.
        R.SA511_x[1] = commeAffiche(x1, 2);
        R.SA511_x[2] = commeAffiche(x2, 2);
        R.SA511_x[3] = commeAffiche(x3, 2);
        R.SA511_x[4] = commeAffiche(x4, 2);
        R.SA511_x[5] = commeAffiche(tenu(verifie(x5), plageZone), 2);
    });
}

void ajusteZones() {
    const EtapeCalcul etape("the zones");
    if (R.SA511_x[1] == 0) R.SA511_x[1] = 1;
    R.SA511_ro = divise(R.Epac_rmoc_bt, R.SA511_x[1]);
}

void litSourceFaible(const SourceFaible& s) {
    entier([&s] {
        R.Epac_vn = regleTension(s.vn);
        R.Epac_sIoIi = regleSeuilIoIi(s.sIoIi);
        R.Epac_ff = regleFusion(s.ff);
        R.Epac_sm = regleMaintien(s.sm);
        R.Epac_sed = regleEnclenchement(s.sed);
        R.Epac_pva = regleDizaines(s.pva);
    });
}

void proposeSchema() {
    R.Epac_portee = reseau.ligneLongue ? 4 : 6;
    R.Epac_signal = 2;
    if (R.Epac_hf < 1 || R.Epac_hf > 3) R.Epac_hf = 1;
    if (R.Epac_encl < 1 || R.Epac_encl > 4) R.Epac_encl = 1;
}

void litDeblocage(double ir, double ii, double ip) {
    R.Epac_Ir = borne(verifie(ir), 10, 100);
    R.Epac_Ii = borne(verifie(ii), 10, 100);
    R.Epac_Ip = borne(verifie(ip), 1, 20);
}

double regleTempoDeblocage(double v) { return pasProchePair(verifie(v), 100) * 100; }

int16_t regleDizaines(double v) { return versEntier(borne(pasEntiers(v, 10) * 10, 0, 150)); }

int16_t regleFusion(double v) { return versEntier(borne(arrondiPair(v), 1, 20)); }

float regleTension(double v) { return simpleBorne(v, 0.2, 1); }
float regleSeuilIoIi(double v) { return simpleBorne(v, 0.05, 1); }
float regleMaintien(double v) { return simpleBorne(v, 0.1, 1); }
float regleEnclenchement(double v) { return simpleBorne(v, 1, 9.9); }

int32_t quantifieTempo(double v, int pas) {
    double t = arrondiPair(v);
    if (t > 10000) t = 10000;
    return versLong(pasProchePair(t, pas) * pas);
}

int pasTempo(int k) { return k == 1 ? 5 : 10; }

double demiLargeurTrace() {
    double s = 1.2 * R.Epac_rmoc_ht;
    if (!(1.2 * R.Epac_zone_ht[4] < s)) s = 1.2 * R.Epac_zone_ht[4];
    if (1.2 * R.Epac_zone_ht[5] > s) s = 1.2 * R.Epac_zone_ht[5];
    return std::min(s, 1000.0);
}

ZonesAntipompage verifieReglages() {
    const EtapeCalcul etape("the setting check");
    const EtatReseau& n = reseau;
    for (size_t i = 1; i <= 5; ++i) {
        R.Epac_zone_bt[i] = R.SA511_x[i];
        R.Epac_zone_ht[i] = verifie(n.rapportImpedance * R.SA511_x[i]);
    }
    const double z2 = R.Epac_zone_ht[2], z4 = R.Epac_zone_ht[4], z5 = R.Epac_zone_ht[5];
    const ZonesAntipompage bande{verifie(R.SA511_deltar_ht + z4), verifie(R.SA511_deltar_ht + z5)};
    const double xl = n.xLigne;

    diagnostic(7, 1.2 * z2 > z4, 1.2 * z2);
    const double aval = 0.8 * n.xTransfoDistant + 0.9 * xl;
    diagnostic(8, aval < 1.15 * z4, aval / 1.15);
    diagnostic(9, aval < 1.15 * bande.aval, aval / 1.15);
    const double amont = 0.8 * n.xTransfoLocal;
    diagnostic(10, amont < 1.15 * z5, amont / 1.15);
    diagnostic(11, amont < 1.15 * bande.amont, amont / 1.15);
    // On a long line the check does not apply: no discordance, its limit
    // stays.
    if (n.ligneLongue) {
        diag.diagDiscordance[11] = false;
    } else {
        const double l = 1.3 * n.x1Distant - 1.06 * xl;
        diagnostic(12, l > z5, l);
    }
    return bande;
}

}  // namespace epac
