#include "relaycalc/calcul_pxln.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/controles.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/parametres_pxln.h"
#include "relaycalc/reglages.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace pxln {

namespace {
EtatReglages& R = reglages;

constexpr double marge = 0.9 / 1.1;

// The out-of-step blocking in service: a zone or the pick-up blocked
// ("None" puts it out of service).
bool antipompageEnService() { return R.SA511_programmeBlocage != 0; }

double r(int k) { return limiteResistive(reseau.pointsNevralgiques[size_t(k)], reseau.argLigne); }

// The six limits of one load case on a meshed line.
void limitesMaillees(int16_t cas, double* t) {
    pointsCasMaille(cas);
    for (int k = 1; k <= 6; ++k) t[k] = r(k);
}

// Reactance of N1 in absolute value.
double reactanceN1() {
    const Complexe& n1 = reseau.pointsNevralgiques[1];
    return std::fabs(std::sin(n1.argument)) * n1.module;
}

// Customer link: the limit at the load circle reduced by the margin, beyond
// the third zone x3 (primary ohms). False when the load lies within it.
bool limiteClient(double x3) {
    const double w = marge * reseau.pointsNevralgiques[1].module;
    R.rTransitMaxi[1] = verifie(racine(std::fabs(w * w - x3 * x3)) - divise(x3, std::tan(reseau.argLigne)));
    return !(w < x3);
}

}  // namespace

bool limitesProposition() {
    const EtapeCalcul etape("the load limits of the resistive reaches");
    const EtatReseau& n = reseau;
    const double phi = n.argLigne;
    const double x3g = n.xPrim3;
    switch (n.typeLiaison) {
    case 0: {
        GardeCasTransit garde;
        limitesMaillees(0, R.rTransitTri.data());
        limitesMaillees(2, R.rTransitMaxi.data());
        return true;
    }
    case 1:
        calculTransitVerifie();
        if (divise(x3g, marge) <= reactanceN1()) {
            const double zg = divise(1.5 * n.tensionSimpleMin * n.tensionSimpleMin, n.puissanceActiveMax);
            R.rTransitMaxi[1] = verifie((racine(zg * zg - x3g * x3g) + zg) * marge);
            R.rTransitMaxi[2] = R.rTransitMaxi[1];
        } else {
            R.rTransitMaxi[1] = r(1);
            R.rTransitMaxi[2] = r(2);
        }
        return true;
    case 2:
        calculTransitVerifie();
        if (marge * x3g <= reactanceN1()) {
            const double d = x3g - n.xLigne;
            const double decalage = divise(n.xLigne, std::tan(phi));
            for (int k = 1; k <= 2; ++k) {
                const double m = n.pointsNevralgiques[size_t(k)].module;
                R.rTransitMaxi[size_t(k)] = verifie(racine(m * m - d * d) + decalage);
            }
        } else {
            R.rTransitMaxi[1] = r(1);
            R.rTransitMaxi[2] = r(2);
        }
        return true;
    case 3:
        calculTransitVerifie();
        // The third zone in primary ohms: the guide reach the same proposal
        // sets zone 3 from.
        return limiteClient(x3g);
    default: return true;
    }
}

void limitesBoite() {
    const EtatReseau& n = reseau;
    switch (n.typeLiaison) {
    case 0:
        limitesMaillees(0, R.rTransitTri.data());
        limitesMaillees(2, R.rTransitMaxi.data());
        break;
    case 1:
        calculTransitVerifie();
        R.rTransitMaxi[1] = r(1);
        R.rTransitMaxi[2] = r(2);
        break;
    case 2: {
        calculTransitVerifie();
        const Complexe& n1 = n.pointsNevralgiques[1];
        R.rTransitMaxi[1] =
            verifie(std::fabs(divise(std::sin(n.argLigne - n1.argument), std::sin(n.argLigne))) * n1.module / 1.15);
        R.rTransitMaxi[2] = r(2);
        break;
    }
    case 3:
        calculTransitVerifie();
        // The third zone as this relay sets it, in primary ohms.
        limiteClient(R.SA511_x[3] / 100 * n.xLigne);
        break;
    default: break;
    }
}

void proposeResistances() {
    const EtapeCalcul etape("the resistive reaches");
    // A smallest limit below ΔR gives the smallest resistance rather than a
    // negative one (a gap tells it).
    const double rmoc = borne(pasEntiers(resistanceDesiree(), 1), resistanceMini, resistanceMaxi);
    R.Epac_rmoc_bt = rmoc;
    R.Epac_rbic_bt = rmoc;
    R.Epac_rmor_bt = std::min(2 * rmoc, resistanceMaxi);
    R.Epac_rbir_bt = rmoc;
}

bool proposeBande() {
    const EtapeCalcul etape("the out-of-step band");
    const EtatReseau& n = reseau;
    const bool compatible = limitesProposition();
    // The band on the hundredths its box shows, ΔF derived from it as the
    // box derives it.
    R.SA511_deltar = commeAffiche(borne(deltaRDesire(), deltaRMini, deltaRMaxi), 2);
    R.SA511_deltar_ht = verifie(n.rapportImpedance * R.SA511_deltar);
    // With no reactance under the band there is no ΔF to derive: the 2 Hz
    // asked stand.
    R.Epac_deltaf = n.xLigne + xSourceBande() > 0 ? frequenceBande(R.SA511_deltar_ht, coefBande) : 2;
    proposeSeuils();
    return compatible;
}

void proposeSeuils() {
    R.PXLN_IoActif = true;
    R.PXLN_io = 20;
    R.Epac_chkIi = true;
    R.Epac_Ii = 20;
    R.Epac_chkIp = true;
    R.Epac_Ip = 4;
    R.Epac_tempo = 4000;
    R.Epac_verrEmission = false;
    R.Epac_verrReception = false;
    R.SA511_programmeBlocage = 2;
}

void recalculeDeltaR(double deltar, bool proposition) {
    const EtapeCalcul etape("the out-of-step band");
    const EtatReglages avant = reglages;
    const int16_t cas = reseau.casTransit;
    try {
        const EtatReseau& n = reseau;
        R.SA511_deltar = deltar;
        if (proposition) limitesBoite();
        R.SA511_deltar_ht = verifie(n.rapportImpedance * R.SA511_deltar);
        if (proposition) {
            plusPetiteLimiteCharge();
            proposeResistances();
        }
        R.Epac_deltaf = frequenceBande(R.SA511_deltar_ht, coefBande);
    } catch (const ErreurExecution&) {
        reglages = avant;
        reseau.casTransit = cas;
        throw;
    }
}

double rapportRX(double rmocSecondaire, double x1) {
    return divise(rmocSecondaire * reseau.rapportImpedance, reseau.xLigne * x1 / 100);
}

bool zonesNonReglees() {
    for (size_t i = 1; i <= 5; ++i)
        if (R.SA511_x[i] != 0) return false;
    return true;
}

bool reglageNonFait() { return zonesNonReglees(); }

bool zonesEnOrdre(const std::array<double, 6>& x, size_t i) {
    return commeAffiche(x[i - 1], 2) <= commeAffiche(x[i], 2);
}

std::array<double, 6> zonesDesirees() {
    const EtatReseau& n = reseau;
    const double xl = n.xLigne;
    std::array<double, 6> x{};
    x[1] = pasEntiers(divise(1000 * n.xPrim1, xl), 1) / 10;
    x[2] = pasEntiers(divise(1000 * n.xPrim2, xl) + 1, 1) / 10;
    x[3] = n.typeLigne == 3 ? 1.25 * std::min(x[2], portees[2].haut)
                            : pasEntiers(divise(1000 * n.xPrim3, xl), 1) / 10;
    x[4] = std::min(x[3], portees[3].haut);
    x[5] = x[4] - 100;

    // Backward pick-up deep enough for the resistive side, which crosses the
    // directional line at -30°, in secondary ohms.
    const double rr = R.Epac_rmoc_bt;
    const double xls = divise(xl, n.rapportImpedance);
    const double x5s = xls * x[5] / 100;
    const double t = std::tan(n.argLigne);
    const double u = std::tan(PI / 6);
    const double d = divise(rr * t * u, u + t);
    if (d > x5s || rr / 4 > x5s) x[5] = d >= rr / 4 ? divise(100 * 1.1 * d, xls) : divise(100 * (rr / 4), xls);
    return x;
}

void proposeZones() {
    const EtapeCalcul etape("the zones");
    // Each reach held within what the relay sets.
    const std::array<double, 6> x = zonesDesirees();
    for (size_t i = 1; i <= 5; ++i) R.SA511_x[i] = borne(x[i], portees[i - 1].bas, portees[i - 1].haut);
    R.SA511_ro = divise(R.Epac_rmoc_ht, reseau.xLigne * R.SA511_x[1] / 100);
}

double resistanceDesiree() { return divise(R.SA511_rcharge, reseau.rapportImpedance) - R.SA511_deltar; }

double deltaRDesire() {
    const EtatReseau& n = reseau;
    return divise((xSourceBande() + n.xLigne) * (2 * coefBande), n.rapportImpedance);
}

void releveEcarts() {
    effaceEcarts();
    // Rated 1 A: the window says so in red, the check first.
    ecartCourantSecondaire(1, QStringLiteral("PXLN"));
    const QString pourcent = QStringLiteral("% XL");
    const QString plusLoin = QStringLiteral("the PXLN reaches no further: choose a relay with a longer reach");
    const QString plusPres = QStringLiteral("the PXLN reaches no shorter: choose a relay with a shorter reach");
    const char* noms[] = {"First zone", "Second zone", "Third zone", "Limit of forward pick up",
                          "Limit of backward pick up"};
    const std::array<double, 6> x = zonesDesirees();
    for (size_t i = 1; i <= 5; ++i) {
        const Plage& p = portees[i - 1];
        ecartPlage(QString::fromUtf8(noms[i - 1]), x[i], R.SA511_x[i], {p.bas, p.haut, pourcent, QString(), plusPres, plusLoin});
    }
    // The least second zone, on its box's hundredths of a per cent, whose
    // reach as set passes the line's far end.
    double x2 = 100;
    {
        const EtatReseau& n = reseau;
        for (int i = 0; i < 100 && !(primaireAffiche(divise(x2 / 100 * n.xLigne, n.rapportImpedance)) > n.xLigne); ++i)
            x2 = std::round(x2 * 100 + 1) / 100;
    }
    ecartDeuxiemeZone(QStringLiteral("Second zone"), R.Epac_zone_ht[2],
                      QStringLiteral("raise the second zone to %1 % or more").arg(formateNombre(x2, "##0.00")));

    // The resistances the load area leaves less the band, as the proposal
    // takes them: rmoc, rbic and rbir, and twice that for rmor.
    PlageAppareil resistances = plageOhmsSecondaires(resistanceMini, resistanceMaxi, false);
    const double r = resistanceDesiree();
    // A narrower band lifts them, where ΔR on its box's hundredths leaves
    // them the relay's smallest step; below 0, what to check.
    const double bandeLibre =
        std::floor((divise(R.SA511_rcharge, reseau.rapportImpedance) - resistanceMini) * 100 + 1e-7) / 100;
    const QString sinon = r < 0 ? remedeSansPlaceDeCharge() : resistances.remedeBas;
    resistances.remedeBas = remedePossible(
        {{R.SA511_deltar > bandeLibre + 1e-9 && bandeLibre >= deltaRMini,
          QStringLiteral("lower ΔR to %1 or less").arg(ohmsEcart(bandeLibre, QStringLiteral("ΩS")))},
         {true, sinon}},
        sinon);
    resistances.nature = QStringLiteral("resistance");
    ecartPlage(QStringLiteral("Phase to earth classic resistance"), r, R.Epac_rmoc_bt, resistances);
    ecartPlage(QStringLiteral("Phase to phase classic resistance"), r, R.Epac_rbic_bt, resistances);
    ecartPlage(QStringLiteral("Phase to earth quick resistance"), 2 * r, R.Epac_rmor_bt, resistances);
    ecartPlage(QStringLiteral("Phase to phase quick resistance"), r, R.Epac_rbir_bt, resistances);
    if (antipompageEnService())
        ecartPlage(QStringLiteral("Out of step bandwidth ΔR"), deltaRDesire(), R.SA511_deltar,
                   plageOhmsSecondaires(deltaRMini, deltaRMaxi, false));

    // A pick-up limit, or the external out of step (ΔR beyond it), that
    // reaches the transformers its check guards (45 to 48, where the end has
    // transformers; the proposal takes the band from the network and the
    // reaches from the guide): what the check allows, and what to change,
    // in the window's units.
    const EtatReseau& n = reseau;
    const double xl = n.xLigne, dr = R.SA511_deltar_ht;
    const double z4 = R.Epac_zone_ht[4], z5 = R.Epac_zone_ht[5];
    const double aval = (0.8 * n.xTransfoDistant + 0.9 * xl) / 1.15;
    const double amont = 0.8 * n.xTransfoLocal / 1.15;
    const QString ohmP = QStringLiteral("ΩP");
    const QString distants = QStringLiteral("the transformers of the remote substation, which it must not reach");
    const QString proches = QStringLiteral("the transformers of the close substation, which it must not reach");
    const auto pourcentage = [&](double v) { return formateNombre(v, "##0.00") + QStringLiteral(" %"); };
    // A reach in % as the check reads it: its secondary as the box sets it,
    // in primary ohms.
    const auto primaire = [&](double v) { return primaireAffiche(divise(v / 100 * xl, n.rapportImpedance)); };
    // The largest reach, on the box's hundredths, within `limite` (its
    // secondary, on its hundredths, may need several of them to step down).
    const auto auPlus = [&](double limite) {
        double v = std::floor(divise(limite * 100, xl) * 100 + 1e-7) / 100;
        for (int i = 0; i < 100000 && v > 0 && primaire(v) > limite + 1e-9; ++i) v = commeAffiche(v - 0.01, 2);
        return v;
    };
    // What to change names only the moves the boxes allow: ΔR down to its
    // least, a pick-up limit down to the least of its range (the forward
    // one, below the third zone, with the third zone where that still
    // covers the second); past them, a relay with a shorter reach.
    const auto pickUp = [&](double limite, const Plage& p, const QString& zone, size_t z) {
        const double v = auPlus(limite);
        if (z == 4 && v < R.SA511_x[3] - 1e-9) {
            // The third zone, at v, still 1.2 times the second.
            const bool couvre = !(primaire(v) < 1.2 * R.Epac_zone_ht[2]);
            return Mouvement{v >= p.bas && couvre, QStringLiteral("lower %1 and the third zone to %2 or less")
                                                       .arg(zone, pourcentage(v))};
        }
        return Mouvement{v >= p.bas, QStringLiteral("lower %1 to %2 or less").arg(zone, pourcentage(v))};
    };
    // The widest ΔR, on its box's hundredths, that keeps the band within
    // `limite` beyond the reach z (primary).
    const auto bandeMaxi = [&](double limite, double z) {
        const double ri = n.rapportImpedance;
        double d = std::floor(divise(limite - z, ri) * 100 + 1e-7) / 100;
        for (int i = 0; i < 10 && verifie(ri * d) + z > limite + 1e-9; ++i) d -= 0.01;
        return d;
    };
    // Where no move is left: the forward limit, at its least within the
    // transformers' check, would leave the third zone short of 1.2 times the
    // second; the relay's range otherwise.
    const auto aucun = [&](double limite, const Plage& p, size_t z) {
        const double v = auPlus(limite);
        if (z == 4 && v >= p.bas && v < R.SA511_x[3] - 1e-9 && primaire(v) < 1.2 * R.Epac_zone_ht[2])
            return QStringLiteral("no limit of forward pick up stays short of them and covers the third zone, 1.2 "
                                  "times the second: none does on this line: check the reactance of the remote "
                                  "substation's transformers, %1, in the network values")
                .arg(ohmsEcart(n.xTransfoDistant, QStringLiteral("ΩP")));
        return plusPres;
    };
    const auto bande = [&](double limite, double z, const Plage& p, const QString& zone, size_t k) {
        const double ri = n.rapportImpedance;
        const double drMaxi = bandeMaxi(limite, z);
        const Mouvement deltaR{drMaxi >= deltaRMini,
                               QStringLiteral("lower ΔR to %1 or less").arg(ohmsEcart(drMaxi, QStringLiteral("ΩS")))};
        const Mouvement seule = pickUp(limite - dr, p, zone, k);
        // Neither alone: ΔR at its least and the limit under what then stays.
        const Mouvement avecLeMoins = pickUp(limite - deltaRMini * ri, p, zone, k);
        const Mouvement ensemble{!deltaR.possible && !seule.possible && avecLeMoins.possible,
                                 QStringLiteral("lower ΔR to %1, and ").arg(ohmsEcart(deltaRMini, QStringLiteral("ΩS"))) +
                                     avecLeMoins.texte};
        return remedePossible({deltaR, seule, ensemble}, aucun(limite - deltaRMini * ri, p, k));
    };
    // What is compared is what the check allows, not a desired value.
    const auto ecartTransfo = [](Ecart e) {
        e.demande = QStringLiteral("the transformer check allows");
        ecart(std::move(e));
    };
    const bool distant = n.xTransfoDistant > 0, local = n.xTransfoLocal > 0;
    const QString avalNom = QStringLiteral("the limit of forward pick up");
    const QString amontNom = QStringLiteral("the limit of backward pick up");
    if (distant && z4 > aval)
        ecartTransfo({QStringLiteral("Limit of forward pick up"), aval, z4, ohmP, distants,
                      remedePossible({pickUp(aval, portees[3], avalNom, 4)}, aucun(aval, portees[3], 4))});
    const bool bloque = antipompageEnService();
    if (bloque && distant && dr + z4 > aval)
        ecartTransfo({QStringLiteral("External out of step, forward (ΔR + limit of forward pick up)"), aval, dr + z4, ohmP,
                      distants, bande(aval, z4, portees[3], avalNom, 4)});
    if (local && z5 > amont)
        ecartTransfo({QStringLiteral("Limit of backward pick up"), amont, z5, ohmP, proches,
                      remedePossible({pickUp(amont, portees[4], amontNom, 5)}, plusPres)});
    if (bloque && local && dr + z5 > amont)
        ecartTransfo({QStringLiteral("External out of step, backward (ΔR + limit of backward pick up)"), amont, dr + z5,
                      ohmP, proches, bande(amont, z5, portees[4], amontNom, 5)});
}

namespace {
// The checks that fail, told as gaps (the transformer checks' own gaps take
// the check's number): the third zone covers the second; the pick-up limits
// stay short of the transformers, the band with them, and the backward one
// covers the remote relay's first zone. The reaches are typed in % of the
// line's reactance.
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    const double xl = n.xLigne, ri = n.rapportImpedance, dr = R.SA511_deltar_ht;
    const auto boite = [&](size_t z, const char* nom, double decalage = 0) {
        BoiteControle b(QString::fromUtf8(nom),
                        [=](double v) { return primaireAffiche(divise(v / 100 * xl, ri)) + decalage; },
                        portees[z - 1].bas, portees[z - 1].haut, R.SA511_x[z]);
        b.unite = QStringLiteral("%");
        // Zones 1 to 4 each reach at least as far as the one before.
        const char* const zones[] = {"", "the first zone", "the second zone", "the third zone"};
        for (size_t k = std::min<size_t>(z, 5) - 1; k >= 1 && z <= 4; --k)
            b.dessous.push_back({QString::fromUtf8(zones[k]), R.SA511_x[k], false});
        return b;
    };
    const QString avant = QStringLiteral("Limit of forward pick up"), arriere = QStringLiteral("Limit of backward pick up");
    const char* nomAvant = "the limit of forward pick up";
    const char* nomArriere = "the limit of backward pick up";
    // ΔR moves the external out-of-step reaches beside the pick-up limits:
    // the reach for a ΔR typed, the limit at a value in % (NaN: as set).
    const auto plusEtroite = [&](size_t z) {
        AutreBoite a;
        a.boite = BoiteControle(QStringLiteral("ΔR"), {}, deltaRMini, deltaRMaxi, R.SA511_deltar);
        const double zone = R.Epac_zone_ht[z];
        a.quantite = [=](double v, double principal) {
            const double reach = std::isnan(principal) ? zone : primaireAffiche(divise(principal / 100 * xl, ri));
            return verifie(ri * v) + reach;
        };
        return a;
    };
    std::vector<Controle> c;
    Controle couverture(44, GardeControle::zone, QStringLiteral("Third zone"), R.Epac_zone_ht[3],
                        boite(3, "the third zone"));
    couverture.zone = QStringLiteral("second zone");
    couverture.boiteZone = boite(2, "the second zone");
    couverture.plancherZone = xl;
    c.push_back(couverture);
    c.emplace_back(45, GardeControle::transfoDistants, avant, R.Epac_zone_ht[4], boite(4, nomAvant));
    c.emplace_back(46, GardeControle::transfoDistants,
                   QStringLiteral("External out of step, forward (ΔR + limit of forward pick up)"),
                   dr + R.Epac_zone_ht[4], boite(4, nomAvant, dr));
    c.back().autres = {plusEtroite(4)};
    c.emplace_back(47, GardeControle::transfoProches, arriere, R.Epac_zone_ht[5], boite(5, nomArriere));
    c.emplace_back(48, GardeControle::transfoProches,
                   QStringLiteral("External out of step, backward (ΔR + limit of backward pick up)"),
                   dr + R.Epac_zone_ht[5], boite(5, nomArriere, dr));
    c.back().autres = {plusEtroite(5)};
    c.emplace_back(49, GardeControle::premiereZoneDistante, arriere, R.Epac_zone_ht[5], boite(5, nomArriere));
    c.back().applique = !n.ligneLongue;
    ecartsControles(c);
}
}  // namespace

void verifieReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    const EtatReseau& n = reseau;
    const double xl = n.xLigne;
    // Each reach in secondary ohms, and in primary ohms as that secondary
    // shows and prints, times the ratio.
    for (size_t i = 1; i <= 5; ++i) {
        R.Epac_zone_bt[i] = divise(verifie(R.SA511_x[i] / 100 * xl), n.rapportImpedance);
        R.Epac_zone_ht[i] = primaireAffiche(R.Epac_zone_bt[i]);
    }
    // The signal emission the sheet keeps is the one this window sets.
    suitEmissionPXLN();
    const double z2 = R.Epac_zone_ht[2], z3 = R.Epac_zone_ht[3], z4 = R.Epac_zone_ht[4], z5 = R.Epac_zone_ht[5];
    const double a = R.SA511_deltar_ht + z4;
    const double b = R.SA511_deltar_ht + z5;

    diagnostic(44, z3 < 1.2 * z2, 1.2 * z2);
    const double aval = 0.8 * n.xTransfoDistant + 0.9 * xl;
    diagnostic(45, 1.15 * z4 > aval, aval / 1.15);
    // The external out of step (46, 48) only while it blocks a zone.
    const bool bloque = antipompageEnService();
    diagnostic(46, bloque && 1.15 * a > aval, aval / 1.15);
    const double amont = 0.8 * n.xTransfoLocal;
    diagnostic(47, 1.15 * z5 > amont, amont / 1.15);
    diagnostic(48, bloque && 1.15 * b > amont, amont / 1.15);
    // On a long line the check does not apply and its limit stays.
    if (n.ligneLongue) {
        diag.diagDiscordance[48] = false;
    } else {
        const double limite = 1.3 * n.x1Distant - 1.06 * xl;
        diagnostic(49, z5 < limite, limite);
    }
    releveEcarts();
    ecartsDesControles();
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
}

ModeleRemedes remedes() {
    ModeleRemedes m;
    m.verifie = verifieReglages;
    m.rompus = [] {
        QStringList l;
        for (size_t i = 2; i <= 4; ++i)
            if (!zonesEnOrdre(R.SA511_x, i)) l << QStringLiteral("zone %1 ≤ zone %2").arg(i - 1).arg(i);
        return l;
    };
    const char* const noms[] = {"", "the first zone", "the second zone", "the third zone", "the limit of forward pick up",
                                "the limit of backward pick up"};
    for (size_t i = 1; i <= 5; ++i) {
        BoiteRemede b;
        b.noms = QStringList{QString::fromUtf8(noms[i])};
        if (i == 4) b.noms << QStringLiteral("the forward pick up");
        if (i > 1) b.lies << QString::fromUtf8(noms[i - 1]);
        if (i < 4) b.lies << QString::fromUtf8(noms[i + 1]);
        b.valeur = [i] { return R.SA511_x[i]; };
        b.tape = [i](double v) { R.SA511_x[i] = v; };
        b.bas = portees[i - 1].bas;
        b.haut = portees[i - 1].haut;
        b.unite = QStringLiteral("%");
        m.boites.push_back(b);
    }
    // A first zone within the guide's reach.
    m.boites.front().plafond = [] { return zonesDesirees()[1]; };
    BoiteRemede deltaR;
    deltaR.noms = QStringList{"ΔR", "the out-of-step band"};
    deltaR.valeur = [] { return R.SA511_deltar; };
    deltaR.tape = [](double v) {
        recalculeDeltaR(v, false);
        resistancesBouclesPrimaires();
    };
    deltaR.bas = deltaRMini;
    deltaR.haut = deltaRMaxi;
    m.boites.push_back(deltaR);
    return m;
}

double regleSeuilIoIi(double v) { return v < 10 || v > 50 ? 20 : v; }
double regleSeuilIp(double v) { return v < 1 || v > 10 ? 4 : v; }
double regleTempoPompage(double v) { return v < 0 || v > 30000 ? 4000 : v; }
int32_t temporisationAppareil(int etage, double t) {
    if (etage == 1 && t < 100) return versLong(t);
    return versLong(pasProche(t, 10) * 10);
}
double regleTemporisation(double v) { return temporisationAppareil(2, v < 0 || v > 10000 ? 0 : v); }
double regleTemporisation1(double v) { return temporisationAppareil(1, v < 0 || v > 10000 ? 0 : v); }
double regleTd(double v) { return v > tdMaxi ? tdMaxi : v; }

}  // namespace pxln
