#include "relaycalc/calcul_sa511.h"
#include "core/complexe.h"
#include "core/diagnostics.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/controles.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace sa511 {

namespace {
EtatReglages& R = reglages;

// The six limits of one load case on a meshed line (entries 0..5).
void limitesMaillees(int16_t cas, double* t) {
    const PointsCharge& N = pointsCasMaille(cas);
    for (int k = 1; k <= 6; ++k) t[k - 1] = verifie(limiteCharge(N[size_t(k)]));
}

// Smallest of the twelve meshed-link limits, from rTransitTri(0) on.
double minimumMaille() {
    double m = R.rTransitTri[0];
    for (size_t k = 0; k <= 5; ++k) {
        if (R.rTransitTri[k] < m) m = R.rTransitTri[k];
        if (R.rTransitMaxi[k] < m) m = R.rTransitMaxi[k];
    }
    return m;
}
}  // namespace

double tenu(double v, Plage p) { return borne(v, p.bas, p.haut); }

double limiteCharge(const Complexe& n) { return 0.9 * std::fabs(std::cos(n.argument)) * n.module / 1.1; }

double resistancePortee(double ra, double rb, double phi, double x1, double argLigne) {
    const double t = verifie(std::tan(phi));
    double r;
    if (ra * t >= x1)
        r = ra;
    else if (rb * t <= x1)
        r = rb;
    else
        r = divise(x1, t);
    return verifie(r - std::cos(argLigne) * x1);
}

void proposeBande() {
    const EtapeCalcul etape("the out-of-step band");
    const double k = reseau.rapportImpedance;
    R.SA511_deltar = 3;
    R.SA511_derivr = 200;
    R.SA511_deltar_ht = verifie(3 * k);
    R.SA511_derivr_ht = verifie(200 * k);
    R.SA511_ie = 0.1 * double(reseau.courantSecondaire);
    R.SA511_iph = R.SA511_ie;
    R.SA511_act = 1;
}

bool limitesCharge() {
    const EtapeCalcul etape("the load limits");
    const EtatReseau& n = reseau;
    const auto& N = n.pointsNevralgiques;
    bool compatible = true;
    GardeCasTransit garde;
    etapeReglages(
        [&] {
            switch (n.typeLiaison) {
            case 0:
                limitesMaillees(0, R.rTransitTri.data());
                limitesMaillees(2, R.rTransitMaxi.data());
                R.SA511_rcharge = minimumMaille();
                break;
            case 1:
            case 2: {
                calculTransitVerifie();
                const double h = std::fabs(std::sin(N[1].argument)) * N[1].module;
                if (divise(1.1 * n.xPrim3, 0.9) > h) {
                    R.rTransitMaxi[0] = limiteCharge(N[1]);
                    R.rTransitMaxi[1] = limiteCharge(N[2]);
                } else {
                    const double g = divise(1.5 * carre(n.tensionSimpleMin), double(n.puissanceActiveMax));
                    R.rTransitMaxi[0] = verifie((g + racine(carre(g) - carre(n.xPrim3))) * 0.9 / 1.1);
                    R.rTransitMaxi[1] = R.rTransitMaxi[0];
                }
                break;
            }
            case 3: {
                calculTransitVerifie();
                const double a = 0.9 * N[1].module / 1.1;
                compatible = !(a < n.xPrim3);
                R.rTransitMaxi[0] = verifie(racine(std::fabs(carre(a) - carre(n.xPrim3))));
                break;
            }
            default: break;
            }
        },
        {&R.rTransitMaxi[0], &R.rTransitMaxi[1], &R.SA511_rcharge});
    return compatible;
}

Voulus voulus() {
    const EtatReseau& n = reseau;
    const double k = n.rapportImpedance;
    const double tanLigne = std::tan(n.argLigne);
    Voulus v;
    v.ra1 = R.SA511_rcharge_bt - R.SA511_deltar;
    v.ra2 = divise(tenu(v.ra1, plageMiseEnRoute), 1 - divise(std::tan(R.SA511_phia), tanLigne));
    v.ra1e = R.SA511_rcharge_bt;
    v.ra2e = divise(tenu(v.ra1e, plageMiseEnRoute), 1 - divise(std::tan(R.SA511_phiae), tanLigne));
    v.x1 = divise(n.xPrim1, k);
    v.x2 = divise(n.xPrim2, k);
    v.xv = 1.25 * commeAffiche(tenu(v.x2, plageReactance), 2);
    // Behind the relay, what the forward pick-up leaves beyond the line's
    // end.
    v.xm = tenu(v.xv, plageMiseEnRoute) - divise(n.xLigne, k);
    return v;
}

void proposeMiseEnRoute() {
    const EtapeCalcul etape("the pick-up");
    const EtatReseau& n = reseau;
    etapeReglages(
        [&] {
            const double k = n.rapportImpedance;
            switch (n.typeLiaison) {
            case 0: R.SA511_rcharge = minimumMaille(); break;
            case 1:
            case 2: R.SA511_rcharge = std::min(R.rTransitMaxi[0], R.rTransitMaxi[1]); break;
            case 3: R.SA511_rcharge = R.rTransitMaxi[0]; break;
            default: break;
            }
            R.SA511_rcharge_bt = divise(R.SA511_rcharge, k);

            // The larger base angle (the second when equal) and 5°.
            const double base = R.SA511_phiaBase1 > R.SA511_phiaBase2 ? R.SA511_phiaBase1 : R.SA511_phiaBase2;
            R.SA511_phia = borne(base + degVersRad(5), degVersRad(30), degVersRad(80));
            R.SA511_phiae = R.SA511_phia;

            // The pick-up and the zones as their boxes show them: R/X and
            // what follows are derived from what the device is set to.
            const Voulus v = voulus();
            const auto vu = [](double x, Plage p) { return commeAffiche(tenu(x, p), 2); };
            R.SA511_ra1 = vu(v.ra1, plageMiseEnRoute);
            R.SA511_ra2 = vu(v.ra2, plageMiseEnRoute);
            R.SA511_ra1e = vu(v.ra1e, plageMiseEnRoute);
            R.SA511_ra2e = vu(v.ra2e, plageMiseEnRoute);
            R.SA511_x[1] = vu(v.x1, plageReactance);
            R.SA511_x[2] = vu(v.x2, plageReactance);
            R.SA511_xv = vu(v.xv, plageMiseEnRoute);
            R.SA511_xm = vu(v.xm, plageMiseEnRoute);
        },
        {&R.SA511_rcharge, &R.SA511_rcharge_bt, &R.SA511_ra1, &R.SA511_ra2, &R.SA511_ra1e, &R.SA511_ra2e,
         &R.SA511_x[1], &R.SA511_x[2], &R.SA511_xv, &R.SA511_xm});
}

void proposeZones() {
    const EtapeCalcul etape("the zones");
    etapeReglages(
        [] {
            R.SA511_r1 = tenu(R.SA511_ra1e, plageResistance);
            R.SA511_r1p = R.SA511_r1;
            R.SA511_r2 = tenu(R.SA511_ra2e, plageResistance);
            R.SA511_r2p = R.SA511_r2;
            R.SA511_x1b = R.SA511_x[2];
            R.SA511_r1b = R.SA511_r2;
            R.SA511_r1bp = R.SA511_r2;
            R.SA511_ro = divise(R.SA511_ra1e, R.SA511_x[1]);
        },
        {&R.SA511_ro});
}

void proposeTemporisations() {
    const EtapeCalcul etape("the timers");
    for (size_t i = 0; i <= 7; ++i) {
        R.SA511_tempo[i] = 0;
        oublieTemporisation(cleTemporisation("SA511_tempo", i));
    }
    proposeSignalisation();
}

void proposeSignalisation() {
    R.SA511_Teleaction = false;
    R.SA511_porteereduite = reseau.ligneLongue;
    R.SA511_te = 0.01f;
    R.SA511_ts = 0;
    prolongationsTenues();
}

void prolongationsTenues() {
    R.SA511_te = float(borne(R.SA511_te, 0.01, 32));
    R.SA511_tve = float(borne(R.SA511_tve, 0.01, 32));
    R.SA511_tvs = float(borne(R.SA511_tvs, 0, 32));
    R.SA511_ts = float(borne(R.SA511_ts, 0, 32));
}

namespace {
// The gaps of the setting as it stands, each from what the proposal's rule
// asks (a gap whose rule cannot be computed is left out).
void ecarts() {
    // The relay is rated 1 A: on another secondary current the window says
    // so in red, and the check says it first.
    ecartCourantSecondaire(1, QStringLiteral("SA 511"));
    const QString ct = QStringLiteral("choose a current transformer of a lower ratio");
    const QString ctHaut = QStringLiteral("choose a current transformer of a higher ratio");
    const auto plage = [&](Plage p, const QString& remedeBas) {
        return PlageEcart{p.bas, p.haut, 0.01, ct, remedeBas};
    };
    const PlageEcart miseEnRoute = plage(plageMiseEnRoute, ctHaut);
    const PlageEcart reactance = plage(plageReactance, ctHaut);
    const PlageEcart resistance = plage(plageResistance, ctHaut);
    // The load limit is the proposal's: none before a first proposal.
    if (R.SA511_rcharge_bt != 0) {
        // RA1 is the load limit less ΔR: a narrower band lifts it, where ΔR
        // is above its box's least and a band on its box's hundredths lifts
        // RA1 to the relay's smallest step.
        const double bandeMaxi = std::floor((R.SA511_rcharge_bt - plageMiseEnRoute.bas) * 100 + 1e-7) / 100;
        const Mouvement bande{R.SA511_deltar > bandeMaxi && bandeMaxi >= plageBande.bas,
                              QStringLiteral("lower the out-of-step band ΔR to %1 or less")
                                  .arg(ohmsEcart(bandeMaxi, QStringLiteral("ΩS")))};
        // Below 0, no resistance: what to check.
        const QString sinon = voulus().ra1 < 0 ? remedeSansPlaceDeCharge() : ctHaut;
        PlageEcart charge = plage(plageMiseEnRoute, remedePossible({bande, {true, sinon}}, sinon, QStringLiteral(", or ")));
        charge.nature = QStringLiteral("resistance");
        sauf([&] { ecartSiHorsPlage(QStringLiteral("RA1"), voulus().ra1, R.SA511_ra1, charge); });
        sauf([&] { ecartSiHorsPlage(QStringLiteral("RA2"), voulus().ra2, R.SA511_ra2, miseEnRoute); });
        sauf([&] { ecartSiHorsPlage(QStringLiteral("RA1E"), voulus().ra1e, R.SA511_ra1e, miseEnRoute); });
        sauf([&] { ecartSiHorsPlage(QStringLiteral("RA2E"), voulus().ra2e, R.SA511_ra2e, miseEnRoute); });
    }
    sauf([&] { ecartSiHorsPlage(QStringLiteral("First zone reactance (X1)"), voulus().x1, R.SA511_x[1], reactance); });
    sauf([&] { ecartSiHorsPlage(QStringLiteral("Second zone reactance (X2)"), voulus().x2, R.SA511_x[2], reactance); });
    sauf([&] { ecartSiHorsPlage(QStringLiteral("X + A"), voulus().xv, R.SA511_xv, miseEnRoute); });
    // X - A is what X + A leaves beyond the line's far end: raised, where it
    // is below the top of its range.
    // X - A is what the rule's X + A (1.25 times the guide's second zone)
    // leaves beyond the line's far end: the settings as typed do not move
    // it; a higher ratio lifts it where the rule's X + A reaches past the
    // far end, and nothing where it does not.
    const EtatReseau& n = reseau;
    PlageEcart arriere = miseEnRoute;
    sauf([&] {
        const double reste = tenu(voulus().xv, plageMiseEnRoute) * n.rapportImpedance - n.xLigne;
        arriere.remedeBas =
            reste > 0 ? QStringLiteral("X - A is what the rule's X + A, 1.25 times the guide's second zone, leaves beyond "
                                       "the line's far end: ") + ctHaut
                      : QStringLiteral("the rule's X + A, 1.25 times the guide's second zone, does not reach past the "
                                       "line's far end: check the guide's second zone, %1, and the line's reactance, %2, "
                                       "in the network values")
                            .arg(ohmsEcart(n.xPrim2, QStringLiteral("ΩP")), ohmsEcart(n.xLigne, QStringLiteral("ΩP")));
    });
    sauf([&] { ecartSiHorsPlage(QStringLiteral("X - A"), voulus().xm, R.SA511_xm, arriere); });
    // The zones' resistances follow the pick-up's as set.
    sauf([&] {
        ecartSiHorsPlage(QStringLiteral("Phase to earth first zone resistance"), R.SA511_ra1e, R.SA511_r1, resistance);
    });
    sauf([&] {
        ecartSiHorsPlage(QStringLiteral("Phase to earth second zone resistance"), R.SA511_ra2e, R.SA511_r2, resistance);
    });
    // The second zone must reach past the line's far end, as the guide's
    // does (the window has no desired box).
    sauf([&] {
        ecartZoneDeux(QStringLiteral("Second zone reactance (X2)"), R.SA511_x[2], plageReactance.haut,
                      std::numeric_limits<double>::quiet_NaN(), QStringLiteral("the guide asks"), {QStringLiteral("X2"), {}});
    });
}
// The checks that fail, told as gaps: the pick-up X + A covers the second
// zone and stays short of the remote transformers with the band; X - A
// stays short of the close ones and covers the remote relay's first zone.
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    const double k = n.rapportImpedance, dr = R.SA511_deltar;
    const auto boite = [&](const char* nom, double valeur, Plage p, double decalage = 0) {
        return BoiteControle(QString::fromUtf8(nom), [=](double v) { return (v + decalage) * k; }, p.bas, p.haut,
                             valeur);
    };
    const QString xv = QStringLiteral("X + A"), xm = QStringLiteral("X - A");
    const double aval = R.SA511_xv * k, amont = R.SA511_xm * k;
    // ΔR moves the out-of-step reaches beside X ± A: the reach for a ΔR
    // typed, X ± A at a value (NaN: as set).
    const auto bande = [&](double pickUp) {
        AutreBoite a;
        a.boite = BoiteControle(QStringLiteral("ΔR"), {}, plageBande.bas, plageBande.haut, dr);
        a.quantite = [k, pickUp](double v, double principal) {
            return (v + (std::isnan(principal) ? pickUp : principal)) * k;
        };
        return a;
    };
    std::vector<Controle> c;
    Controle couverture(1, GardeControle::zone, xv, aval, boite("X + A", R.SA511_xv, plageMiseEnRoute));
    couverture.zone = QStringLiteral("second zone");
    couverture.boiteZone = boite("X2", R.SA511_x[2], plageReactance);
    couverture.boiteZone.dessous = {{QStringLiteral("X1"), R.SA511_x[1]}};
    couverture.plancherZone = n.xLigne;
    c.push_back(couverture);
    c.emplace_back(2, GardeControle::transfoDistants, xv, aval, boite("X + A", R.SA511_xv, plageMiseEnRoute));
    c.emplace_back(3, GardeControle::transfoDistants, QStringLiteral("External out of step, forward (ΔR + X + A)"),
                   aval + dr * k, boite("X + A", R.SA511_xv, plageMiseEnRoute, dr));
    c.back().autres = {bande(R.SA511_xv)};
    c.emplace_back(4, GardeControle::transfoProches, xm, amont, boite("X - A", R.SA511_xm, plageMiseEnRoute));
    c.emplace_back(5, GardeControle::transfoProches, QStringLiteral("External out of step, backward (ΔR + X - A)"),
                   amont + dr * k, boite("X - A", R.SA511_xm, plageMiseEnRoute, dr));
    c.back().autres = {bande(R.SA511_xm)};
    c.emplace_back(6, GardeControle::premiereZoneDistante, xm, amont, boite("X - A", R.SA511_xm, plageMiseEnRoute));
    c.back().applique = !n.ligneLongue;
    ecartsControles(c);
}
}  // namespace

void verifieReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    effaceEcarts();
    // The window has no desired box: a gap names what asks its value.
    const DemandeSansBoite demande(QStringLiteral("the setting rule asks"));
    const EtatReseau& n = reseau;
    const double k = n.rapportImpedance;
    const double x2 = R.SA511_x[2], xv = R.SA511_xv, xm = R.SA511_xm, dr = R.SA511_deltar;
    const double xl = n.xLigne;
    const double td = n.xTransfoDistant, tl = n.xTransfoLocal, x1d = n.x1Distant;
    const double aval = 0.9 * xl + 0.8 * td;
    const double amont = 1.3 * x1d - 1.06 * xl;

    diag.diagDiscordance[0] = 1.2 * x2 > xv;
    diag.diagDiscordance[1] = 1.15 * xv * k > aval;
    diag.diagDiscordance[2] = 1.15 * (dr + xv) * k > aval;
    diag.diagDiscordance[3] = 1.15 * xm * k > 0.8 * tl;
    diag.diagDiscordance[4] = 1.15 * (xm + dr) * k > 0.8 * tl;
    diag.diagDiscordance[5] = xm * k < amont && !n.ligneLongue;

    diagnostic(1, diag.diagDiscordance[0], 1.2 * x2 * k);
    diagnostic(2, diag.diagDiscordance[1], (0.8 * td + 0.9 * xl) / 1.15);
    diagnostic(3, diag.diagDiscordance[2], (0.8 * td + 0.9 * xl) / 1.15);
    diagnostic(4, diag.diagDiscordance[3], 0.8 * tl / 1.15);
    diagnostic(5, diag.diagDiscordance[4], 0.8 * tl / 1.15);
    diagnostic(6, diag.diagDiscordance[5], amont);

    ecarts();
    ecartsDesControles();
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
}

ModeleRemedes remedes() {
    ModeleRemedes m;
    m.verifie = verifieReglages;
    m.rompus = [] {
        QStringList l;
        if (commeAffiche(R.SA511_x[1], 2) > commeAffiche(R.SA511_x[2], 2)) l << QStringLiteral("X1 ≤ X2");
        if (commeAffiche(R.SA511_x[1], 2) > commeAffiche(R.SA511_x1b, 2)) l << QStringLiteral("X1 ≤ X1B");
        return l;
    };
    // The boxes store what is typed; the check derives the rest.
    const auto boite = [](QStringList noms, double* v, Plage p, QStringList lies = {}) {
        BoiteRemede b;
        b.noms = std::move(noms);
        b.lies = std::move(lies);
        b.valeur = [v] { return *v; };
        b.tape = [v](double x) { *v = x; };
        b.bas = p.bas;
        b.haut = p.haut;
        return b;
    };
    m.boites.push_back(boite({"X1", "the first zone", "First zone reactance"}, &R.SA511_x[1], plageReactance,
                             {"X2", "X1B"}));
    // A first zone within the guide's reach.
    m.boites.back().plafond = [] { return std::floor(divise(reseau.xPrim1, reseau.rapportImpedance) * 100 + 1e-7) / 100; };
    m.boites.push_back(
        boite({"X2", "the second zone", "Second zone reactance"}, &R.SA511_x[2], plageReactance, {"X1"}));
    m.boites.push_back(boite({"X1B", "Lengthened first zone reactance"}, &R.SA511_x1b, plageReactance, {"X1"}));
    m.boites.push_back(boite({"RA1"}, &R.SA511_ra1, plageMiseEnRoute));
    m.boites.push_back(boite({"RA2"}, &R.SA511_ra2, plageMiseEnRoute));
    m.boites.push_back(boite({"RA1E"}, &R.SA511_ra1e, plageMiseEnRoute));
    m.boites.push_back(boite({"RA2E"}, &R.SA511_ra2e, plageMiseEnRoute));
    m.boites.push_back(boite({"X + A"}, &R.SA511_xv, plageMiseEnRoute));
    m.boites.push_back(boite({"X - A"}, &R.SA511_xm, plageMiseEnRoute));
    BoiteRemede bande = boite({"ΔR", "the out-of-step band ΔR", "the out-of-step band"}, &R.SA511_deltar, plageBande);
    bande.tape = [](double x) {
        R.SA511_deltar = x;
        R.SA511_deltar_ht = verifie(reseau.rapportImpedance * x);
    };
    m.boites.push_back(bande);
    return m;
}

double demiLargeurTrace() {
    const double k = reseau.rapportImpedance;
    double a = 1.2 * k * (R.SA511_ra1e <= R.SA511_xv ? R.SA511_xv : R.SA511_ra2e);
    const double b = 1.2 * k * R.SA511_xm;
    if (b > a) a = b;
    return a;
}

}  // namespace sa511
