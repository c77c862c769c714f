#include "relaycalc/calcul_epac.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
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

namespace epac {

namespace {
EtatReglages& R = reglages;

constexpr double marge = 0.9 / 1.1;

// The out-of-step blocking in service: a zone blocked ("No zone is blocked"
// puts it out of service).
bool antipompageEnService() { return R.SA511_programmeBlocage != 0; }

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
        const int16_t cas = reseau.casTransit;
        compatible = limitesCharge(true);
        reseau.casTransit = cas;

        // The band as its box shows it, so that what derives from it is
        // what the device is set to, as the box derives it.
        R.SA511_deltar = commeAffiche(borne(bandeVoulue(), bandeProposeeMini, plageBande.haut), 1);
        R.SA511_deltar_ht = verifie(n.rapportImpedance * R.SA511_deltar);
        // With no reactance under the band there is no ΔF to derive: the one
        // asked stands.
        R.Epac_deltaf = n.xLigne + xSourceBande() > 0 ? frequenceBande(R.SA511_deltar_ht, coefBande) : deltafPropose;
        proposeSeuils();
    });
    return compatible;
}

void proposeSeuils() {
    R.Epac_chkIr = true;
    R.Epac_Ir = 60;
    R.Epac_chkIi = true;
    R.Epac_Ii = 20;
    R.Epac_chkIp = true;
    R.Epac_Ip = 4;
    R.Epac_tempo = 4000;
    R.SA511_programmeBlocage = 2;
}

double resistanceDemandee() { return divise(R.SA511_rcharge, reseau.rapportImpedance) - R.SA511_deltar; }

double resistanceVoulue() {
    return pasEntiers(divise(R.SA511_rcharge, reseau.rapportImpedance), 1, R.SA511_deltar);
}

double bandeVoulue() {
    return divise((reseau.xLigne + xSourceBande()) * (deltafPropose * coefBande), reseau.rapportImpedance);
}

void proposeResistances() {
    const EtapeCalcul etape("the loop resistances");
    entier([] {
        const double rmoc = tenu(resistanceVoulue(), plageResistance);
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
                proposeResistances();
                resistancesBouclesPrimaires();
            }
            R.Epac_deltaf = frequenceBande(R.SA511_deltar_ht, coefBande);
        });
    } catch (...) {
        reseau.casTransit = cas;
        throw;
    }
}

std::array<double, 6> zonesVoulues(double rmoc) {
    const EtatReseau& n = reseau;
    const double ri = n.rapportImpedance;
    std::array<double, 6> x{};
    x[1] = divise(n.xPrim1, ri);
    x[2] = divise(n.xPrim2, ri);
    x[3] = n.typeLigne == 3 ? 1.25 * tenu(x[2], plageZone) : divise(n.xPrim3, ri);
    x[4] = tenu(x[3], plageZone);
    const double xl = divise(n.xLigne, ri);
    double x5 = x[4] - xl;
    // Where the line-impedance direction meets the right side of the
    // pick-up, falling at 30° from (rmoc, 0).
    const double t = std::tan(n.argLigne);
    const double u = std::tan(PI / 6);
    const double k = divise(rmoc * t * u, u + t);
    if (rmoc / 4 > x5 || k > x5) x5 = k < rmoc / 4 ? rmoc / 4 : 1.1 * k;
    if (2 * xl < x5) x5 = 2 * xl;
    x[5] = verifie(x5);
    return x;
}

void proposeZones() {
    const EtapeCalcul etape("the zones");
    entier([] {
        const std::array<double, 6> x = zonesVoulues(R.Epac_rmoc_bt);
        // As their boxes show them: R/X is derived from what is set.
        for (size_t i = 1; i <= 5; ++i) R.SA511_x[i] = commeAffiche(tenu(x[i], plageZone), 2);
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
    R.Epac_mono = 2;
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

namespace {
// The gaps of the setting as it stands, each from what the proposal's rule
// asks (a gap whose rule cannot be computed is left out).
void ecarts() {
    // The relay is rated 1 A: on another secondary current the window says
    // so in red, and the check says it first.
    ecartCourantSecondaire(1, QStringLiteral("EPAC"));
    const QString ct = QStringLiteral("choose a current transformer of a lower ratio");
    const QString ctHaut = QStringLiteral("choose a current transformer of a higher ratio");
    const PlageEcart zone{plageZone.bas, plageZone.haut, 0.01, ct, ctHaut};
    const char* noms[] = {"", "Impedance zone 1", "Impedance zone 2", "Impedance zone 3", "Impedance zone 4",
                          "Impedance zone 5"};
    for (size_t i = 1; i <= 5; ++i)
        sauf([&] {
            ecartSiHorsPlage(QString::fromUtf8(noms[i]), zonesVoulues(R.Epac_rmoc_bt)[i], R.SA511_x[i], zone);
        });
    // The load limit is the proposal's: none before a first proposal.
    if (R.SA511_rcharge != 0) {
        // The loops take the load limit less ΔR: a narrower band raises
        // them, where ΔR is above its box's least and the band at its least
        // brings them to the relay's smallest step.
        // The widest band, on its box's tenths, that leaves the loops their
        // smallest whole step.
        const double bandeMaxi =
            std::floor((divise(R.SA511_rcharge, reseau.rapportImpedance) - plageResistance.bas) * 10 + 1e-7) / 10;
        const Mouvement bandeReduite{R.SA511_deltar > bandeMaxi + 1e-9 && bandeMaxi >= plageBande.bas,
                                     QStringLiteral("lower the out-of-step band ΔR to %1 ΩS or less")
                                         .arg(nombreEcart(bandeMaxi, 1))};
        // Below 0, no resistance: what to check.
        const QString sinon = resistanceDemandee() < 0 ? remedeSansPlaceDeCharge() : ctHaut;
        const PlageEcart resistance{plageResistance.bas, plageResistance.haut, 1, ct,
                                    remedePossible({bandeReduite, {true, sinon}}, sinon, QStringLiteral(", or ")),
                                    QStringLiteral("resistance")};
        // The low loops and the phase to phase quick loops take the load
        // limit less the band, on the box's whole ohms below it: held at the
        // device's end when those lie beyond, told with the limit itself.
        const QString boucles = QStringLiteral("Resistance limit of phase to %1 loops (resistance of %2 loops)");
        const QString terre = QStringLiteral("earth"), phases = QStringLiteral("phase");
        const QString lentes = QStringLiteral("low"), rapides = QStringLiteral("quick");
        const struct {
            QString nom;
            double regle;
        } suivantCharge[] = {{boucles.arg(terre, lentes), R.Epac_rmoc_bt},
                             {boucles.arg(phases, lentes), R.Epac_rbic_bt},
                             {boucles.arg(phases, rapides), R.Epac_rbir_bt}};
        for (const auto& r : suivantCharge)
            sauf([&] {
                if (!tenuAuBout(resistanceVoulue(), r.regle, resistance)) return;
                Ecart e = ecartHorsPlage(r.nom, resistanceDemandee(), r.regle, resistance);
                e.demande = QStringLiteral("the load area allows");
                ecart(std::move(e));
            });
        sauf([&] {
            ecartSiHorsPlage(boucles.arg(terre, rapides), 2 * tenu(resistanceVoulue(), plageResistance),
                             R.Epac_rmor_bt, resistance);
        });
    }
    // The band from ΔF; below the device's range, or below the narrowest
    // band the proposal sets, which holds it there.
    const PlageEcart bande{plageBande.bas, plageBande.haut, 0.1, ct, ctHaut};
    sauf([&] {
        // No band to tell with no zone blocked.
        if (!antipompageEnService()) return;
        const QString nom = QStringLiteral("Impedance of out of step band");
        const double v = bandeVoulue();
        if (!(v < bandeProposeeMini - bande.pas / 2 && R.SA511_deltar == commeAffiche(bandeProposeeMini, 1))) {
            ecartSiHorsPlage(nom, v, R.SA511_deltar, bande);
            return;
        }
        // Within the relay's range, the band wanted can be typed: on its
        // box's tenths.
        const bool reglable = v >= plageBande.bas - bande.pas / 2;
        const double tape = std::max(commeAffiche(v, 1), plageBande.bas);
        Ecart e{nom, v, R.SA511_deltar, QStringLiteral("ΩS"),
                QStringLiteral("the narrowest band the proposal sets, %1 ΩS").arg(nombreEcart(bandeProposeeMini, 1)),
                reglable ? QStringLiteral("the relay sets it from %1 ΩS: lower the out-of-step band to %2 ΩS, or %3")
                               .arg(nombreEcart(plageBande.bas, 1), nombreEcart(tape, 1), ctHaut)
                         : ctHaut};
        e.decimales = 1;
        ecart(std::move(e));
    });
    // The second zone must reach past the line's far end, as the guide's
    // does (the window has no desired box).
    sauf([&] {
        ecartZoneDeux(QStringLiteral("Impedance zone 2"), R.SA511_x[2], plageZone.haut,
                      std::numeric_limits<double>::quiet_NaN(), QStringLiteral("the guide asks"), {QStringLiteral("zone 2"), {}});
    });
}
// The checks that fail, told as gaps: zone 4 covers the second zone and
// stays short of the remote transformers with the band; zone 5 stays short
// of the close ones and covers the remote relay's first zone.
void ecartsDesControles(const ZonesAntipompage& bande) {
    const EtatReseau& n = reseau;
    const double k = n.rapportImpedance, dr = divise(R.SA511_deltar_ht, k);
    const auto boite = [&](int zone, double decalage = 0) {
        BoiteControle b(QStringLiteral("zone %1").arg(zone), [=](double v) { return (v + decalage) * k; },
                        plageZone.bas, plageZone.haut, R.SA511_x[size_t(zone)]);
        // Zones 1 to 4 each reach at least as far as the one before.
        for (int z = std::min(zone, 5) - 1; z >= 1 && zone <= 4; --z)
            b.dessous.push_back({QStringLiteral("zone %1").arg(z), R.SA511_x[size_t(z)], false});
        return b;
    };
    const QString z4 = QStringLiteral("Impedance zone 4"), z5 = QStringLiteral("Impedance zone 5");
    // The band moves the out-of-step reaches beside the zone's: the reach
    // for a band typed, the zone at a value (NaN: as set).
    const auto etroite = [&](int zone) {
        AutreBoite a;
        a.boite = BoiteControle(QStringLiteral("the out-of-step band"), {}, plageBande.bas, plageBande.haut,
                                R.SA511_deltar);
        a.boite.decimales = 1;
        const double x = R.SA511_x[size_t(zone)];
        a.quantite = [k, x](double v, double principal) { return (v + (std::isnan(principal) ? x : principal)) * k; };
        return a;
    };
    const double x4 = R.Epac_zone_ht[4], x5 = R.Epac_zone_ht[5];
    std::vector<Controle> c;
    Controle couverture(7, GardeControle::zone, z4, x4, boite(4));
    couverture.zone = QStringLiteral("second zone");
    couverture.boiteZone = boite(2);
    couverture.plancherZone = n.xLigne;
    c.push_back(couverture);
    c.emplace_back(8, GardeControle::transfoDistants, z4, x4, boite(4));
    c.emplace_back(9, GardeControle::transfoDistants, QStringLiteral("External out of step, forward (band + zone 4)"),
                   bande.aval, boite(4, dr));
    c.back().autres = {etroite(4)};
    c.emplace_back(10, GardeControle::transfoProches, z5, x5, boite(5));
    c.emplace_back(11, GardeControle::transfoProches, QStringLiteral("External out of step, backward (band + zone 5)"),
                   bande.amont, boite(5, dr));
    c.back().autres = {etroite(5)};
    c.emplace_back(12, GardeControle::premiereZoneDistante, z5, x5, boite(5));
    c.back().applique = !n.ligneLongue;
    ecartsControles(c);
}
}  // namespace

ZonesAntipompage verifieReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    effaceEcarts();
    // The window has no desired box: a gap names what asks its value.
    const DemandeSansBoite demande(QStringLiteral("the setting rule asks"));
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
    // The band beyond zones 4 and 5 (9, 11) only while it blocks a zone.
    const bool bloque = antipompageEnService();
    diagnostic(9, bloque && aval < 1.15 * bande.aval, aval / 1.15);
    const double amont = 0.8 * n.xTransfoLocal;
    diagnostic(10, amont < 1.15 * z5, amont / 1.15);
    diagnostic(11, bloque && amont < 1.15 * bande.amont, amont / 1.15);
    // On a long line the check does not apply: no discordance, its limit
    // stays.
    if (n.ligneLongue) {
        diag.diagDiscordance[11] = false;
    } else {
        const double l = 1.3 * n.x1Distant - 1.06 * xl;
        diagnostic(12, l > z5, l);
    }
    ecarts();
    ecartsDesControles(bande);
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
    return bande;
}

ModeleRemedes remedes() {
    ModeleRemedes m;
    m.verifie = [] { verifieReglages(); };
    m.rompus = [] {
        QStringList l;
        for (size_t i = 2; i <= 4; ++i)
            if (commeAffiche(R.SA511_x[i - 1], 2) > commeAffiche(R.SA511_x[i], 2))
                l << QStringLiteral("zone %1 ≤ zone %2").arg(i - 1).arg(i);
        return l;
    };
    for (size_t i = 1; i <= 5; ++i) {
        BoiteRemede b;
        b.noms = QStringList{QStringLiteral("zone %1").arg(i), QStringLiteral("Impedance zone %1").arg(i)};
        if (i == 2) b.noms << QStringLiteral("the second zone");
        if (i > 1 && i <= 4) b.lies << QStringLiteral("zone %1").arg(i - 1);
        if (i < 4) b.lies << QStringLiteral("zone %1").arg(i + 1);
        b.valeur = [i] { return R.SA511_x[i]; };
        b.tape = [i](double v) { R.SA511_x[i] = v; };
        b.bas = plageZone.bas;
        b.haut = plageZone.haut;
        m.boites.push_back(b);
    }
    // A first zone within the guide's reach.
    m.boites.front().plafond = [] {
        return std::floor(divise(reseau.xPrim1, reseau.rapportImpedance) * 100 + 1e-7) / 100;
    };
    BoiteRemede bande;
    bande.noms = QStringList{"ΔR", "the out-of-step band ΔR", "the out-of-step band"};
    bande.valeur = [] { return R.SA511_deltar; };
    bande.tape = [](double v) { recalculeBande(v, false); };
    bande.bas = plageBande.bas;
    bande.haut = plageBande.haut;
    bande.decimales = 1;
    m.boites.push_back(bande);
    return m;
}

}  // namespace epac
