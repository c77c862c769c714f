#include "relaycalc/calcul_pxlc.h"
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

#include <cmath>
#include <limits>

namespace pxlc {

namespace {
EtatReglages& R = reglages;

double in() { return reseau.secondaireVu(); }

// A 32-bit float; 6 when the value does not fit.
float versSimple(double x) {
    if (std::fabs(verifie(x)) > double(std::numeric_limits<float>::max())) leveErreur(errDepassement);
    return float(x);
}

// Set reactance of the zone grid for wheels n and range a.
double grilleZone(int16_t a, int32_t n) { return divise(20.0 * a, in() * (double(n) + 1)); }
double grilleX4(int32_t n) { return divise(500.0, in() * (double(n) + 1)); }

// X4 limit of load point N in the three-phase and maximal cases: the
// positive root of K X² + 2 (1 - k5) c M X - M² = 0.
double limiteTriphasee(const Complexe& N, double k5, double K) {
    const double c = std::cos(PI / 3 - N.argument);
    const double M = std::sqrt(3.0) * 0.9 / 1.1 * N.module;
    const double u = (1 - k5) * c;
    return divise(M * (std::sqrt(std::fabs(K + u * u)) - u), K);
}

double limiteMonophasee(const Complexe& N, double k5) {
    const double u = (1 - k5) * std::sin(N.argument);
    const double facteur = divise(0.9 / 1.1 * N.module * reseau.coefBoucle, reseau.coefReportMono);
    return divise(facteur * (racine(u * u + 4 * k5) - u), 4 * k5);
}

}  // namespace

QString texteDeuxRoues(int32_t position) { return formateNombre(position, QStringLiteral("00")); }

int32_t rouesSous(double q) {
    if (!(verifie(q) > 0)) return 99;
    return int32_t(borne(-pasEntiers(-borne(q, 0, 1000), 1) - 1, 0, 99));
}

int32_t rouesSur(double q) {
    if (!(verifie(q) > 0)) return 99;
    return int32_t(borne(pasEntiers(borne(q, 0, 1000), 1) - 1, 0, 99));
}

void gammeZone(double x, int16_t& a, int16_t& pa) {
    const float f = versSimple(x);
    const double i = in();
    if (f < float(divise(1, i))) {
        a = 1, pa = 1;
    } else if (f < float(divise(5, i))) {
        a = 5, pa = 2;
    } else if (f < float(divise(20, i))) {
        a = 25, pa = 3;
    } else {
        a = 100, pa = 4;
    }
}

double coupeK5(double k5, int16_t& position) {
    if (k5 <= 0.125) return position = 1, 0.125;
    if (k5 <= 0.25) return position = 2, 0.25;
    if (k5 <= 0.5) return position = 3, 0.5;
    return position = 4, 1;
}

double coupeDelta(double delta) {
    if (delta >= 1) return 1;
    if (delta >= 0.4) return 0.4;
    if (delta >= 0.2) return 0.2;
    if (delta >= 0.1) return 0.1;
    return 0;
}

void roueTeta(double teta, int16_t& position, int16_t& regle) {
    struct Rang {
        double bas;
        int16_t regle;
    };
    static const Rang rangs[] = {{85, 86}, {82, 83}, {78, 79}, {75, 76}, {71, 72}, {68, 69}, {65, 66}, {62, 63},
                                 {60, 60}, {57, 58}, {55, 55}, {53, 53}, {51, 51}, {49, 49}, {47, 47}};
    for (int i = 0; i < 15; ++i) {
        if (teta >= rangs[i].bas) {
            position = int16_t(i + 1);
            regle = rangs[i].regle;
            return;
        }
    }
    position = 16;
    regle = 45;
}

double guideSecondaire(double xPrim) { return divise(xPrim, reseau.rapportImpedance); }

namespace {
// The largest desired X4 the load area leaves, as the proposal takes it.
double chargeX4() {
    return sansEffet([] {
        Membres m;
        calculeCoefLimite(m);
        if (!proposeLimitesX4(m)) return std::numeric_limits<double>::quiet_NaN();
        return divise(std::min({m.limiteX4Tri, m.limiteX4Mono, m.limiteX4Maxi}), reseau.rapportImpedance);
    });
}

// The boxes of δ and k5, with what a value typed there sets (their
// `quantite` only puts it in the settings).
AutreBoite boiteDelta() {
    AutreBoite a;
    a.boite = BoiteControle(QStringLiteral("δ"), [](double v) {
        R.PDS_delta = coupeDelta(v);
        return R.PDS_delta;
    }, 0, 1, R.PDS_delta);
    a.boite.liste = {0, 0.1, 0.2, 0.4, 1};
    a.boite.decimales = 1;
    a.boite.unite.clear();
    return a;
}
AutreBoite boiteK5() {
    AutreBoite a;
    a.boite = BoiteControle(QStringLiteral("k5"), [](double v) {
        regleK5(v);
        return R.PXLC_pk5;
    }, 0.125, 1, R.PXLC_pk5);
    a.boite.liste = {0.125, 0.25, 0.5, 1};
    a.boite.decimales = 3;
    a.boite.unite.clear();
    return a;
}

// A reach (times the line's sine where the check takes its reactance) for
// a desired X4 typed in its box, within what the load area leaves it
// (`charge`, chargeX4(); NaN: no bound).
BoiteControle boiteX4(double EtatReglages::*portee, bool sinus, double charge) {
    const double s = std::sin(reseau.argLigne), i = in();
    BoiteControle b(QStringLiteral("X4"), [=](double v) {
        return sansEffet([=] {
            Membres m;
            regleX4(v);
            calculeBande(m);
            calculeCaracteristique(m);
            const double p = R.*portee;
            if (portee != &EtatReglages::PXLC_porteeMonoAmont) return sinus ? p * s : p;
            return std::min({p, R.PXLC_porteeBiAmont, R.PXLC_porteeTriAmont});
        });
    }, divise(5, i), divise(500, i), R.PD3A_X4_bt);
    if (std::isfinite(charge)) {
        b.plafond = std::floor(charge * 100 + 1e-7) / 100;
        b.plafondNom = QStringLiteral("the load area");
        // The load area's bound of X4 falls as (δ + 2)(δ + 2 k5) grows.
        b.plafondAutres = [](double besoin) {
            QStringList l;
            for (AutreBoite a : {boiteDelta(), boiteK5()}) {
                a.quantite = [a](double v, double) {
                    return sansEffet([&] {
                        a.boite.quantite(v);
                        return chargeX4();
                    });
                };
                a.baisse = true;
                const QString t = coupAutre(a, std::numeric_limits<double>::quiet_NaN(), besoin, true);
                if (!t.isEmpty()) l << t;
            }
            return l;
        };
    }
    return b;
}
BoiteControle boiteX4(double EtatReglages::*portee, bool sinus) { return boiteX4(portee, sinus, chargeX4()); }

// What a second zone raised to x2 needs besides: X4 covering 1.2 times it
// within the load area's bound, with k5 lowered where the bound falls
// short (", with X4 at 23,81 ΩS", ", with k5 at 0,250 and X4 at 24,10 ΩS");
// empty where X4 covers it as it stands; `aucun` where no k5 makes room.
QString avecLaCouverture(double x2, bool& aucun) {
    aucun = false;
    const auto besoin = [&] {
        // X4 at least, its forward phase to phase reach covering 1.2 times
        // the second zone set at x2.
        const double x2HT = sansEffet([=] {
            regleX2(x2);
            return R.PD3A_X2Reg_HT;
        });
        return valeurAuBout(boiteX4(&EtatReglages::PXLC_porteeBiAval, true), 1.2 * x2HT, true);
    };
    const double x4 = besoin();
    if (!std::isfinite(x4) || x4 <= R.PD3A_X4_bt + 1e-9) return {};
    const double charge = chargeX4();
    if (!(x4 > charge)) return QStringLiteral(", with X4 at %1").arg(ohmsEcart(x4, QStringLiteral("ΩS")));
    // k5 down its list, the first that leaves X4 room.
    for (double k : {0.5, 0.25, 0.125}) {
        if (k >= R.PXLC_pk5) continue;
        const auto avecK5 = [&](const std::function<double()>& f) {
            return sansEffet([&] {
                regleK5(k);
                return f();
            });
        };
        const double x4k = avecK5(besoin), chargeK = avecK5(chargeX4);
        if (std::isfinite(x4k) && !(x4k > chargeK))
            return QStringLiteral(", with k5 at %1 and X4 at %2")
                .arg(nombreEcart(k, 3), ohmsEcart(std::max(x4k, R.PD3A_X4_bt), QStringLiteral("ΩS")));
    }
    aucun = true;
    return {};
}

// The checks that fail, told as gaps: the forward reaches cover the second
// zone and stay short of the remote transformers, the band with them; the
// backward reaches short of the close ones, and they cover the remote
// relay's first zone. X4 moves them all (X5 is k5 × X4).
void ecartsDesControles() {
    const EtatReseau& n = reseau;
    const double s = std::sin(n.argLigne), i = in();
    // δ (from 0) and k5 (from 1/8 to 1), each on its list, move the reaches
    // beside X4: a reach for a value typed there, X4 at a value (NaN: as
    // set).
    const auto autre = [=](AutreBoite a, double EtatReglages::*portee, bool sinus) {
        const auto pose = a.boite.quantite;
        a.quantite = [=](double v, double principal) {
            return sansEffet([=] {
                if (!std::isnan(principal)) regleX4(principal);
                pose(v);
                Membres m;
                calculeBande(m);
                calculeCaracteristique(m);
                const double p = R.*portee;
                if (portee != &EtatReglages::PXLC_porteeMonoAmont) return sinus ? p * s : p;
                return std::min({p, R.PXLC_porteeBiAmont, R.PXLC_porteeTriAmont});
            });
        };
        return a;
    };
    // The load area's bound of X4, once: a move tried reads no bound.
    const double charge = enEssai() ? std::numeric_limits<double>::quiet_NaN() : chargeX4();
    const auto boiteX4 = [charge](double EtatReglages::*portee, bool sinus) {
        return pxlc::boiteX4(portee, sinus, charge);
    };
    std::vector<Controle> c;
    Controle couverture(29, GardeControle::zone, QStringLiteral("Reactance of the forward phase to phase reach (X4)"),
                        R.PXLC_porteeBiAval * s, boiteX4(&EtatReglages::PXLC_porteeBiAval, true));
    couverture.zone = QStringLiteral("second zone");
    couverture.boiteZone = BoiteControle(QStringLiteral("X2"), [](double v) {
        return sansEffet([=] {
            regleX2(v);
            return R.PD3A_X2Reg_HT;
        });
    }, divise(0.2, i), divise(2000, i), R.PD3A_X2_bt);
    // X1 is set under its value and X2 over its own: X1 typed at X2 or less
    // keeps them in order.
    couverture.boiteZone.dessous = {{QStringLiteral("X1"), R.PD3A_X1_bt}};
    couverture.plancherZone = n.xLigne;
    c.push_back(couverture);
    c.emplace_back(30, GardeControle::transfoDistants, QStringLiteral("Reactance of the forward three phase reach (X4)"),
                   R.PXLC_porteeTriAval * s, boiteX4(&EtatReglages::PXLC_porteeTriAval, true));
    c.emplace_back(31, GardeControle::transfoDistants, QStringLiteral("Reactance of the forward out of step reach (X4, δ)"),
                   R.PXLC_porteePompageAval * s, boiteX4(&EtatReglages::PXLC_porteePompageAval, true));
    c.back().autres = {autre(boiteDelta(), &EtatReglages::PXLC_porteePompageAval, true)};
    c.emplace_back(32, GardeControle::transfoProches, QStringLiteral("Reactance of the backward three phase reach (k5 × X4)"),
                   R.PXLC_porteeTriAmont * s, boiteX4(&EtatReglages::PXLC_porteeTriAmont, true));
    c.back().autres = {autre(boiteK5(), &EtatReglages::PXLC_porteeTriAmont, true)};
    c.emplace_back(33, GardeControle::transfoProches, QStringLiteral("Reactance of the backward out of step reach (k5 × X4, δ)"),
                   R.PXLC_porteePompageAmont * s, boiteX4(&EtatReglages::PXLC_porteePompageAmont, true));
    c.back().autres = {autre(boiteDelta(), &EtatReglages::PXLC_porteePompageAmont, true),
                       autre(boiteK5(), &EtatReglages::PXLC_porteePompageAmont, true)};
    c.emplace_back(34, GardeControle::premiereZoneDistante, QStringLiteral("Shortest backward reach (k5 × X4)"),
                   std::min({R.PXLC_porteeMonoAmont, R.PXLC_porteeBiAmont, R.PXLC_porteeTriAmont}),
                   boiteX4(&EtatReglages::PXLC_porteeMonoAmont, false));
    c.back().autres = {autre(boiteK5(), &EtatReglages::PXLC_porteeMonoAmont, false)};
    c.back().applique = !n.ligneLongue;
    ecartsControles(c);
}

// On a customer supply, the PSEL 3002's forward reach (primary ohms) past
// which its resistance has no room short of the load area.
double avalPSELMaxi() { return 0.9 * reseau.pointsNevralgiques[1].module / 1.1; }

// The PSEL 3002's forward wheels set short of the desired reach by more
// than their step of 0.4 Ω (no pair of them sets the steps between):
// told, with the wheels' next setting above, to type as the desired reach
// where the load area leaves room for it.
void ecartRouesAvalPSEL() {
    const double desire = R.PXLC_pselxavaldesbt, regle = R.PXLC_pselxavalregbt;
    const double pas = 0.4 * pasEntiers(desire, 0.4);
    if (!(desire >= 0.4 && desire <= 51.2) || !(regle < pas - 1e-9)) return;
    int16_t rc1 = 0, rc2 = 0;
    double dessus = 0;
    calculeAPart([&] {
        for (int n = versEntier(pas / 0.4) + 1; n <= 128 && !(dessus > regle); ++n) {
            R.PXLC_pselxavaldesbt = 0.4 * n;
            rouesAvalPSEL();
            dessus = R.PXLC_pselxavalregbt, rc1 = R.PXLC_Pselrc1, rc2 = R.PXLC_pselrc2;
        }
    });
    ecart({QStringLiteral("PSEL 3002 forward reach X1"), desire, regle, QStringLiteral("ΩS"),
           QStringLiteral("the coding wheels, which set rc1 × rc2 × %1 ΩS (rc1 from 1 to 8, rc2 from 1 to 16) "
                          "and nothing between")
               .arg(formateNombre(0.4, QStringLiteral("0.0"))),
           reseau.typeLiaison == 3 && dessus * reseau.rapportImpedance > avalPSELMaxi()
               ? QStringLiteral("the wheels' next setting, %1 (rc1 %2, rc2 %3), reaches the load area: none does on "
                                "this line")
                     .arg(ohmsEcart(dessus, QStringLiteral("ΩS")))
                     .arg(rc1)
                     .arg(rc2)
               : QStringLiteral("raise PSEL 3002 forward reach X1 to %1, the wheels' next setting (rc1 %2, rc2 %3), "
                                "over the desired reach")
                     .arg(ohmsEcart(dessus, QStringLiteral("ΩS")))
                     .arg(rc1)
                     .arg(rc2)});
}
}  // namespace

void releveEcarts() {
    effaceEcarts();
    const double i = in();
    // The desired values are those of the window's boxes: the guide's and
    // the load area's in the proposal, the user's when typed.
    // N from 99 to 0: 20 a / ((N + 1) In) with a from 1 to 100, and
    // 500 / ((N4 + 1) In).
    const PlageAppareil zones = plageOhmsSecondaires(divise(0.2, i), divise(2000, i), true);
    ecartPlage(QStringLiteral("First zone reactance X1"), R.PD3A_X1_bt, R.PD3A_X1reg_BT, zones);
    ecartPlage(QStringLiteral("Second zone reactance X2"), R.PD3A_X2_bt, R.PD3A_X2reg_BT, zones);
    ecartPlage(QStringLiteral("Forward pick up reactance X4"), R.PD3A_X4_bt, R.PD3A_X4reg_BT,
               plageOhmsSecondaires(divise(5, i), divise(500, i), true));
    // The least X2 whose set reach, at or over it, passes the line's far end.
    const auto x2Regle = [](double v) {
        return sansEffet([=] {
            regleX2(v);
            return R.PD3A_X2Reg_HT;
        });
    };
    // Its remedy is sought only where the zone falls short, and not while a
    // move is tried, which reads only the gaps it leaves.
    const bool court = R.PD3A_X2Reg_HT <= reseau.xLigne && !enEssai();
    const double x2 = court ? auDelaDeLaLigne(x2Regle, zones.haut) : std::numeric_limits<double>::quiet_NaN();
    // X4 covers 1.2 times the second zone: raised with it where it must.
    bool aucun = false;
    const QString avec = std::isnan(x2) ? QString() : avecLaCouverture(x2, aucun);
    ecartDeuxiemeZone(
        QStringLiteral("Second zone reactance X2"), R.PD3A_X2Reg_HT,
        std::isnan(x2) ? QStringLiteral("raise X2 past the line's reactance")
        : aucun ? QStringLiteral("no second zone past the line's far end leaves X4, which covers 1.2 times it, within "
                                 "the load area: none does on this line: check the load currents in the network values")
                : QStringLiteral("raise X2 to %1 or more (set %2)")
                          .arg(ohmsEcart(x2, QStringLiteral("ΩS")),
                               ohmsEcart(divise(x2Regle(x2), reseau.rapportImpedance), QStringLiteral("ΩS"))) +
                      avec,
        primaireAffiche(zones.haut));
    // The checks as the last one left them.
    ecartsDesControles();
    // The accessory's page shows and prints its settings whatever the rated
    // current: a wheel that cuts a value is told there too.
    if (!R.PXLC_psel) return;
    ecartPlage(QStringLiteral("PSEL 3002 forward reach X1"), R.PXLC_pselxavaldesbt, R.PXLC_pselxavalregbt,
               plageOhmsSecondaires(0.4, 51.2, false));
    ecartRouesAvalPSEL();
    // The backward reach and the resistance are set in whole ohms, as their
    // labels show them.
    PlageAppareil amont = plageOhmsSecondaires(1, 16, false);
    amont.format = motifPselEntier;
    ecartPlage(QStringLiteral("PSEL 3002 backward reach X2"), R.PXLC_pselxamontdesbt, R.PXLC_pselxamontregbt, amont);
    // The resistance is set strictly above the desired one: the rule asks
    // for more than the wheel's last step from 32 Ω on, and for less than its
    // first below 0 Ω.
    const PlageAppareil p = plageOhmsSecondaires(2, 32, false);
    const double r = R.PXLC_pselrdesbt, regle = R.PXLC_pselrregbt;
    const bool dessus = r >= p.haut, dessous = r < 0;
    if (dessus || dessous) {
        Ecart e{QStringLiteral("PSEL 3002 resistance R"), r, regle, p.unite,
                (dessus ? QStringLiteral("the largest step of the relay, ") : QStringLiteral("the smallest step of the relay, ")) +
                    formateNombre(dessus ? p.haut : p.bas, motifPselEntier) + QLatin1Char(' ') + p.unite,
                dessus ? p.remedeHaut
                       : QStringLiteral("the load area leaves it no room on this line: check the network data or set "
                                        "it by hand")};
        e.formatRegle = motifPselEntier;
        ecart(std::move(e));
    }
}

bool jamaisFait() {
    return !(R.PD3A_X1_bt > 0 && R.PD3A_X2_bt > 0 && R.PD3A_X4_bt > 0 && R.PXLC_pk5 > 0) || R.PXLC_pseltetades == 0;
}

void tiensDansPlages() {
    const double i = in();
    R.PD3A_X1_bt = borne(R.PD3A_X1_bt, divise(0.2, i), divise(2000, i));
    R.PD3A_X2_bt = borne(R.PD3A_X2_bt, divise(0.2, i), divise(2000, i));
    R.PD3A_X4_bt = borne(R.PD3A_X4_bt, divise(5, i), divise(500, i));
    R.PXLC_pk5 = coupeK5(R.PXLC_pk5, R.PXLC_k5);
    R.PXLC_ir = borne(R.PXLC_ir, 0, 15 * 0.2 * i);
    R.PD3A_ko_reg = borne(R.PD3A_ko_reg, 0, 1.5);
    R.PD3A_teta = float(borne(R.PD3A_teta, 45, 86));
    R.PXLC_TETA_regle = int16_t(borne(R.PXLC_TETA_regle, 45, 86));
    R.PDS_delta = coupeDelta(R.PDS_delta);
    R.PXLC_pselxavaldesbt = borne(R.PXLC_pselxavaldesbt, 0, desirPSELMax);
    R.PXLC_pselxamontdesbt = borne(R.PXLC_pselxamontdesbt, 0, desirPSELMax);
    R.PXLC_pselrdesbt = borne(R.PXLC_pselrdesbt, 0.01, desirPSELMax);
    R.PXLC_pseltetades = float(borne(R.PXLC_pseltetades, 45, 86));
    R.PXLC_pseltempodes = int16_t(borne(R.PXLC_pseltempodes, 0, 1980));
}

void proposeDepart() {
    const EtapeCalcul etape("the proposal");
    // The zones on the hundredths their boxes show.
    R.PD3A_X1_bt = commeAffiche(guideSecondaire(reseau.xPrim1), 2);
    R.PD3A_X2_bt = commeAffiche(guideSecondaire(reseau.xPrim2), 2);
    R.PDS_x3_bt = guideSecondaire(reseau.xPrim3);
    const double i = in();
    R.PXLC_ir = 0.2 * i;
    const double x3 = R.PDS_x3_bt;
    if (x3 < divise(12.5, i))
        R.PDS_delta = 1;
    else if (versSimple(x3) < float(divise(25, i)))
        R.PDS_delta = 0.4;
    else if (versSimple(x3) < float(divise(50, i)))
        R.PDS_delta = 0.2;
    else
        R.PDS_delta = 0.1;
    // No signalling scheme is proposed; the window unticks its box.
    R.SA511_Teleaction = false;
    R.PD3A_Acceleration = reseau.ligneLongue;
    R.PXLC_pk5 = reseau.ligneLongue ? 0.5 : 1;
    R.PD3A_ko_reg = reseau.koLigne;
    R.PXLC_teta = versEntier(pasProchePair(radVersDeg(reseau.argLigne), 1));
}

void calculeCoefLimite(Membres& m) {
    const double d = R.PDS_delta, k5 = R.PXLC_pk5;
    m.coefLimiteX4 = verifie(d * d + 4 * k5 + 2 * d + 2 * d * k5);
}

bool proposeLimitesX4(Membres& m) {
    const EtapeCalcul etape("the load limits of the start-up reach X4");
    const double k5 = R.PXLC_pk5;
    switch (reseau.typeLiaison) {
    case 0: {
        auto triphase = [&](int16_t cas, auto& t, double& limite) {
            const PointsCharge& N = pointsCasMaille(cas);
            for (size_t k = 1; k <= 6; ++k) t[k] = limiteTriphasee(N[k], k5, m.coefLimiteX4);
            limite = minimumEntrees(t, 6);
        };
        triphase(0, R.rTransitTri, m.limiteX4Tri);
        triphase(2, R.rTransitMaxi, m.limiteX4Maxi);
        const PointsCharge& N = pointsCasMaille(1);
        for (size_t k = 1; k <= 6; ++k) R.rTransitMono[k] = limiteMonophasee(N[k], k5);
        m.limiteX4Mono = minimumEntrees(R.rTransitMono, 6);
        return true;
    }
    case 3: {
        calculTransitVerifie();
        const double l =
            divise(std::sqrt(3.0) * 0.9 / 1.1 * reseau.pointsNevralgiques[1].module, R.PDS_delta + 2);
        m.limiteX4Tri = m.limiteX4Maxi = m.limiteX4Mono = l;
        return true;
    }
    case 1:
    case 2: return false;
    default: return true;
    }
}

void calculeZones(Membres& m, bool proposition) {
    const EtapeCalcul etape("the zones");
    const double ri = reseau.rapportImpedance;
    if (proposition) {
        double l = m.limiteX4Tri;
        if (m.limiteX4Mono < l) l = m.limiteX4Mono;
        if (m.limiteX4Maxi < l) l = m.limiteX4Maxi;
        m.limiteX4 = l;
        // On the hundredth at or under it that its box shows.
        R.PD3A_X4_bt = auPlusAffiche(divise(l, ri), 2);
    }

    // The desired X5 stays as typed or proposed: the step derives it in the
    // proposal only.
    regleX4(R.PD3A_X4_bt, false);

    if (proposition) proposeX5();
    R.PXLC_X5reg_BT = verifie(R.PXLC_pk5 * R.PD3A_X4reg_BT);
    R.PXLC_X5Reg_HT = primaireAffiche(R.PXLC_X5reg_BT);

    regleX1(R.PD3A_X1_bt);
    regleX2(R.PD3A_X2_bt);
}

namespace {
// A zone reactance: a desired 0 is taken as 0.01; the first zone is set at or
// under the desired reach, the second at or over it.
void regleZone(double x, bool sous, double& bt, double& ht, int16_t& a, int16_t& pa, int32_t& n, double& reg,
               double& regHT) {
    const double ri = reseau.rapportImpedance;
    if (x == 0) x = 0.01;
    struct {
        int16_t a = 0, pa = 0;
        int32_t n = 0;
        double reg = 0, ht = 0, regHT = 0;
    } z;
    gammeZone(x, z.a, z.pa);
    z.ht = verifie(ri * x);
    const double q = divise(20.0 * z.a, in() * x);
    z.n = sous ? rouesSous(q) : rouesSur(q);
    z.reg = grilleZone(z.a, z.n);
    z.regHT = primaireAffiche(z.reg);
    bt = x;
    ht = z.ht;
    a = z.a;
    pa = z.pa;
    n = z.n;
    reg = z.reg;
    regHT = z.regHT;
}
}  // namespace

bool zonesEnOrdre() { return R.PD3A_X1reg_BT <= R.PD3A_X2reg_BT; }

void regleX1(double x1) {
    regleZone(x1, true, R.PD3A_X1_bt, R.PD3A_X1_HT, R.PXLC_a1, R.PXLC_PA1, R.PXLC_N1, R.PD3A_X1reg_BT,
              R.PD3A_X1Reg_HT);
}

void regleX2(double x2) {
    regleZone(x2, false, R.PD3A_X2_bt, R.PD3A_X2_HT, R.PXLC_a2, R.PXLC_PA2, R.PXLC_N2, R.PD3A_X2reg_BT,
              R.PD3A_X2Reg_HT);
}

void regleX4(double x4, bool x5Suit) {
    const double ri = reseau.rapportImpedance;
    if (x4 == 0) x4 = 0.01;
    const double ht = verifie(ri * x4);
    // The pick-up never reaches past the desired X4.
    const int32_t n = rouesSous(divise(500, in() * x4));
    const double reg = grilleX4(n);
    const double regHT = primaireAffiche(reg);
    const double x5 = x5Desire(reg, R.PXLC_pk5);
    const double x5HT = primaireAffiche(x5);
    R.PD3A_X4_bt = x4;
    R.PD3A_X4_HT = ht;
    R.PXLC_N4 = n;
    R.PD3A_X4reg_BT = reg;
    R.PD3A_X4Reg_HT = regHT;
    // X5 is set, and desired, as k5 times the set X4.
    R.PXLC_X5reg_BT = verifie(R.PXLC_pk5 * reg);
    R.PXLC_X5Reg_HT = primaireAffiche(R.PXLC_X5reg_BT);
    if (!x5Suit) return;
    R.PXLC_X5_bT = x5;
    R.PXLC_X5_HT = x5HT;
}

void proposeX5() {
    R.PXLC_X5_bT = x5Desire(R.PD3A_X4reg_BT, R.PXLC_pk5);
    R.PXLC_X5_HT = primaireAffiche(R.PXLC_X5_bT);
    R.PXLC_pk5 = coupeK5(divise(R.PXLC_X5_bT, R.PD3A_X4reg_BT), R.PXLC_k5);
}

double x5Desire(double x4Regle, double k5) { return verifie(k5 * x4Regle); }

void regleK5(double k5, bool x5Suit) {
    int16_t position = 0;
    const double k = coupeK5(k5, position);
    const double x5 = x5Desire(R.PD3A_X4reg_BT, k);
    const double x5HT = primaireAffiche(x5);
    const double reg = R.PD3A_X4reg_BT * k;
    R.PXLC_pk5 = k;
    R.PXLC_k5 = position;
    if (x5Suit) {
        R.PXLC_X5_bT = x5;
        R.PXLC_X5_HT = x5HT;
    }
    R.PXLC_X5reg_BT = reg;
    R.PXLC_X5Reg_HT = primaireAffiche(reg);
}

void regleIr(double ir) {
    const double pas = 0.2 * in();
    const int16_t p = int16_t(borne(pasProche(ir, pas), 0, 15));
    R.PXLC_Pir = p;
    R.PXLC_ir_regle = pas * p;
    R.PXLC_ir = R.PXLC_ir_regle;
}

void regleKo(double ko) {
    const int16_t p = int16_t(borne(pasProche(ko, 0.1), 0, 15));
    R.PXLC_Pko = p;
    R.PXLC_ko_regle = p / 10.0;
    R.PD3A_ko_reg = R.PXLC_ko_regle;
}

QString pasKo() { return formateNombre(0.1, QStringLiteral("0.0")); }

QString pasIr() { return formateNombre(0.2 * in(), QStringLiteral("0.0")) + QStringLiteral(" A"); }

void regleTeta(double teta) {
    const float t = versSimple(teta);
    roueTeta(t, R.PXLC_PTETA, R.PXLC_TETA_regle);
    R.PD3A_teta = t;
}

void proposeAutresReglages() {
    const EtapeCalcul etape("the other settings");
    R.PXLC_ir = 0.2 * in();
    R.PD3A_teta = R.PXLC_teta;
}

void calculeAutresReglages(bool proposition) {
    if (proposition) proposeAutresReglages();
    const EtapeCalcul etape("the other settings");
    // The wheels follow the desired values in every mode, so that what is
    // set, drawn and printed never rests on a box the user left untouched.
    // The ko wheel has 16 positions: a line earth factor of 1.55 or more
    // sets its last one.
    regleIr(R.PXLC_ir);
    regleKo(R.PD3A_ko_reg);
    regleTeta(R.PD3A_teta);
}

double largeurBandeBT() { return verifie(R.PD3A_X4reg_BT * R.PDS_delta); }

double largeurBandeHT() { return primaireAffiche(largeurBandeBT()); }

void calculeBande(Membres& m) {
    const EtapeCalcul etape("the out-of-step band");
    m.largeurBandeBT = largeurBandeBT();
    m.largeurBandeHT = largeurBandeHT();
}

double sommePortee(double d, double p, double s, double sens) {
    return sens * d * s + std::sqrt(std::fabs(verifie(d * d * s * s + p)));
}

void calculeCaracteristique(Membres& m) {
    const EtapeCalcul etape("the characteristic reaches");
    const double x4 = R.PD3A_X4Reg_HT, x5 = R.PXLC_X5Reg_HT;
    const double d = x4 - x5;
    const double s = std::sin(reseau.argLigne);
    const double c = std::cos(reseau.argLigne - PI / 3);
    const double p = 4 * x4 * x5;
    const double rac3 = std::sqrt(3.0);
    const double ko = R.PD3A_ko_reg, delta = R.PDS_delta;

    R.PXLC_rMaxPoste_HT = 2 * racine(verifie(x4 * x4 * R.PXLC_pk5));
    R.SA511_ro = divise(R.PXLC_rMaxPoste_HT, R.PD3A_X1Reg_HT);

    R.PXLC_porteeBiAval = 0.5 * sommePortee(d, p, s, 1);
    R.PXLC_porteeTriAval = sommePortee(d, p, c, 1) / rac3;
    R.PXLC_porteeMonoAval = divise(sommePortee(d, p, s, 1), unPlusKo(ko));

    m.xPompageAval = verifie(delta / 2 * x4 + x4);
    m.xPompageAmont = verifie(delta / 2 * x4 + x5);
    const double pp = 4 * m.xPompageAval * m.xPompageAmont;
    R.PXLC_porteePompageAval = sommePortee(d, pp, c, 1) / rac3;

    R.PXLC_porteeBiAmont = 0.5 * sommePortee(d, p, s, -1);
    R.PXLC_porteeTriAmont = sommePortee(d, p, c, -1) / rac3;
    R.PXLC_porteeMonoAmont = divise(sommePortee(d, p, s, -1), unPlusKo(ko));
    R.PXLC_porteePompageAmont = sommePortee(d, pp, c, -1) / rac3;
}

namespace {
// A zone its wheels set far from the desired value, told with the steps on
// either side.
void ecartsLoinDuDesire() {
    struct Z {
        const char* reglage;
        const char* boite;
        void (*regle)(double);
        double& desire;
        double& regleBT;
        int16_t& a;
        int32_t& n;
    } zones[] = {{"First zone reactance X1", "X1", regleX1, R.PD3A_X1_bt, R.PD3A_X1reg_BT, R.PXLC_a1, R.PXLC_N1},
                 {"Second zone reactance X2", "X2", regleX2, R.PD3A_X2_bt, R.PD3A_X2reg_BT, R.PXLC_a2, R.PXLC_N2}};
    for (const Z& z : zones) {
        PasDesire p;
        p.reglage = QString::fromUtf8(z.reglage);
        p.boite = QString::fromUtf8(z.boite);
        p.desire = z.desire;
        p.regle = z.regleBT;
        const auto regle = z.regle;
        double* regleBT = &z.regleBT;
        p.regleDe = [=](double v) {
            return sansEffet([=] {
                regle(v);
                return *regleBT;
            });
        };
        int16_t* a = &z.a;
        int32_t* n = &z.n;
        const QString chiffre = QString::fromUtf8(z.boite).mid(1);
        p.position = [=](double v) {
            int16_t av = 0;
            int32_t nv = 0;
            calculeAPart([&] {
                regle(v);
                av = *a, nv = *n;
            });
            return QStringLiteral("a%1 %2, N%1 %3").arg(chiffre).arg(av).arg(texteDeuxRoues(nv));
        };
        p.bas = divise(0.2, in());
        p.haut = divise(2000, in());
        p.net = [=, reglage = p.reglage](double v) { return saisieNette(reglage, [=] { regle(v); }, verifieReglages); };
        ecartLoinDuDesire(p);
    }
}
}  // namespace

void verifieReglages() {
    noteControlesNonFaits();
    const EtapeCalcul etape("the setting check");
    const EtatReseau& n = reseau;
    const double s = std::sin(n.argLigne);
    const double loin = 0.8 * n.xTransfoDistant + 0.9 * n.xLigne;
    const double pres = 0.8 * n.xTransfoLocal;

    diagnostic(29, R.PXLC_porteeBiAval * s < 1.2 * R.PD3A_X2Reg_HT, 1.2 * R.PD3A_X2Reg_HT);
    diagnostic(30, loin < 1.15 * R.PXLC_porteeTriAval * s, loin / 1.15);
    diagnostic(31, loin < 1.15 * R.PXLC_porteePompageAval * s, loin / 1.15);
    diagnostic(32, pres < 1.15 * R.PXLC_porteeTriAmont * s, pres / 1.15);
    diagnostic(33, pres < 1.15 * R.PXLC_porteePompageAmont * s, pres / 1.15);
    double m = R.PXLC_porteeMonoAmont;
    if (R.PXLC_porteeBiAmont < m) m = R.PXLC_porteeBiAmont;
    if (R.PXLC_porteeTriAmont < m) m = R.PXLC_porteeTriAmont;
    const double amont = 1.3 * n.x1Distant - 1.06 * n.xLigne;
    diagnostic(34, !n.ligneLongue && amont > m, amont);
    releveEcarts();
    ecartsLoinDuDesire();
    if (!enEssai()) sauf([] { essaieRemedes(remedes()); });
}

void deltaSaisi(double delta) {
    R.PDS_delta = coupeDelta(delta);
    Membres m;
    calculeCoefLimite(m);
    calculeZones(m, false);
    calculeAutresReglages(false);
    calculeBande(m);
    calculeCaracteristique(m);
}

void miseEnRouteSaisie() {
    Membres m;
    calculeBande(m);
    calculeCaracteristique(m);
}

ModeleRemedes remedes() {
    const double in = reseau.courantSecondaire;
    const auto sur = [in](double v) { return in > 0 ? v / in : v; };
    ModeleRemedes m;
    m.verifie = verifieReglages;
    m.rompus = [] {
        QStringList l = nonFinies({{"X1", R.PD3A_X1reg_BT},
                                   {"X2", R.PD3A_X2reg_BT},
                                   {"X4", R.PD3A_X4reg_BT},
                                   {"X5", R.PXLC_X5reg_BT}});
        if (!zonesEnOrdre()) l << QStringLiteral("X1 ≤ X2");
        return l;
    };
    const auto boite = [](QStringList noms, double* v, std::function<void(double)> tape, double bas, double haut) {
        BoiteRemede b;
        b.noms = std::move(noms);
        b.valeur = [v] { return *v; };
        b.tape = std::move(tape);
        b.bas = bas;
        b.haut = haut;
        return b;
    };
    m.boites.push_back(boite({"X1", "First zone reactance X1"}, &R.PD3A_X1_bt, regleX1, sur(0.2), sur(2000)));
    m.boites.back().lies = QStringList{"X2"};
    // A first zone within the guide's reach.
    m.boites.back().plafond = [] { return std::floor(guideSecondaire(reseau.xPrim1) * 100 + 1e-7) / 100; };
    m.boites.push_back(
        boite({"X2", "the second zone", "Second zone reactance X2"}, &R.PD3A_X2_bt, regleX2, sur(0.2), sur(2000)));
    m.boites.back().lies = QStringList{"X1"};
    m.boites.push_back(boite({"X4", "Forward pick up reactance X4"}, &R.PD3A_X4_bt,
                             [](double v) {
                                 regleX4(v, true);
                                 miseEnRouteSaisie();
                             },
                             sur(5), sur(500)));
    m.boites.push_back(boite({"k5", "Factor k5"}, &R.PXLC_pk5,
                             [](double v) {
                                 regleK5(v, true);
                                 miseEnRouteSaisie();
                             },
                             0.125, 1));
    m.boites.back().liste = {0.125, 0.25, 0.5, 1};
    m.boites.back().decimales = 3;
    m.boites.back().motif = QStringLiteral("0.###");
    m.boites.back().unite.clear();
    m.boites.push_back(boite({"δ", "Out of step factor δ"}, &R.PDS_delta, deltaSaisi, 0, 1));
    m.boites.back().liste = {0, 0.1, 0.2, 0.4, 1};
    m.boites.back().decimales = 1;
    m.boites.back().unite.clear();
    // The PSEL 3002's desired forward reach: the wheels follow it.
    m.boites.push_back(boite({"PSEL 3002 forward reach X1"}, &R.PXLC_pselxavaldesbt,
                             [](double v) {
                                 R.PXLC_pselxavaldesbt = v;
                                 rouesAvalPSEL();
                                 quantifiePSEL();
                             },
                             0.4, 51.2));
    return m;
}

namespace {
struct Temporisation {
    int16_t desire, position, regle, s6;
};

Temporisation grilleTemporisation(int n, double valeur) {
    Temporisation t{};
    switch (n) {
    case 1:
        t.desire = int16_t(borne(valeur, 0, 495));
        t.position = int16_t(pasEntiers(t.desire, 5));
        t.regle = int16_t(5 * t.position);
        break;
    case 2:
        t.desire = int16_t(borne(valeur, 0, 9900));
        if (t.desire < 990) {
            t.position = int16_t(pasEntiers(t.desire, 10));
            t.s6 = 1;
            t.regle = int16_t(10 * t.position);
        } else {
            t.position = int16_t(pasEntiers(t.desire, 100));
            t.s6 = 2;
            t.regle = int16_t(100 * t.position);
        }
        break;
    default:
        t.desire = int16_t(borne(valeur, 0, 9900));
        t.position = int16_t(pasEntiers(t.desire, 100));
        t.regle = int16_t(100 * t.position);
        break;
    }
    return t;
}

void gardeTemporisation(int n, const Temporisation& t) {
    switch (n) {
    case 1: R.PD3A_t1 = t.desire, R.PXLC_PT1 = t.position, R.PXLC_t1reg = t.regle; break;
    case 2: R.PD3A_t2 = t.desire, R.PXLC_PT2 = t.position, R.PXLC_T2Reg = t.regle, R.PXLC_S6 = t.s6; break;
    case 3: R.PD3A_t3 = t.desire, R.PXLC_PT3 = t.position, R.PXLC_T3Reg = t.regle; break;
    case 4: R.PD3A_t4 = t.desire, R.PXLC_PT4 = t.position, R.PXLC_T4Reg = t.regle; break;
    // The PXLP's backward pick-up timer, on the 100 ms wheel of T3 and T4.
    case 5: R.PXLP_T5des = t.desire, R.PXLP_PT5 = t.position, R.PXLP_T5Reg = t.regle; break;
    default: leveErreur(errIndice);
    }
}
}  // namespace

void calculeTemporisations() {
    const EtapeCalcul etape("the timers");
    const int16_t desires[] = {0, R.PD3A_t1, R.PD3A_t2, R.PD3A_t3, R.PD3A_t4};
    for (int n = 1; n <= 4; ++n) gardeTemporisation(n, grilleTemporisation(n, desires[n]));
}

int16_t regleTemporisation(int n, double valeur) {
    const Temporisation t = grilleTemporisation(n, versEntier(valeur));
    gardeTemporisation(n, t);
    return t.desire;
}

int16_t positionQLDS6(bool acceleration) { return acceleration ? 4 : 2; }

bool avertissementT1() { return (!R.SA511_Teleaction || R.PD3A_Acceleration) && R.PD3A_t1 != 0; }

void proposeDesirsPSEL() {
    R.PXLC_psel = R.PXLC_optionPsel;
    // On the hundredths their boxes show.
    R.PXLC_pselxavaldesbt = commeAffiche(guideSecondaire(reseau.xPrim3), 2);
    R.PXLC_pselxamontdesbt = commeAffiche(guideSecondaire(reseau.xPrim3 - reseau.xLigne), 2);
    R.PXLC_pseltetades = R.PXLC_teta;
    rouesAvalPSEL();
}

bool proposePSEL() {
    const EtapeCalcul etape("the PSEL 3002 proposal");
    const double ri = reseau.rapportImpedance;
    const double phi = reseau.argLigne;
    proposeDesirsPSEL();

    bool compatible = true;
    switch (reseau.typeLiaison) {
    case 0: {
        auto limites = [&](int16_t cas, auto& t) {
            const PointsCharge& N = pointsCasMaille(cas);
            for (size_t k = 1; k <= 6; ++k) t[k] = limiteResistive(N[k], phi);
        };
        limites(0, R.rTransitTri);
        limites(2, R.rTransitMaxi);
        double m = R.rTransitTri[1];
        for (size_t k = 1; k <= 6; ++k) {
            if (R.rTransitTri[k] < m) m = R.rTransitTri[k];
            if (R.rTransitMaxi[k] < m) m = R.rTransitMaxi[k];
        }
        R.PXLC_pselrdesbt = auPlusAffiche(divise(m, ri), 2);
        R.PXLC_pselrdesht = verifie(R.PXLC_pselrdesbt * ri);
        break;
    }
    case 3: {
        calculTransitVerifie();
        const double l = avalPSELMaxi();
        const double xp = verifie(R.PXLC_pselxavalregbt * ri);
        compatible = !(xp > l);
        const double r = std::sqrt(std::fabs(verifie(l * l - xp * xp))) - divise(xp, std::tan(phi));
        R.PXLC_pselrdesbt = auPlusAffiche(divise(r, ri), 2);
        R.PXLC_pselrdesht = verifie(R.PXLC_pselrdesbt * ri);
        break;
    }
    default: break;
    }
    return compatible;
}

void rouesAvalPSEL() {
    const double x = R.PXLC_pselxavaldesbt;
    exige(std::fabs(x) <= desirPSELMax, errDepassement, [x] {
        return QStringLiteral("the PSEL 3002's desired forward reach %1 Ω is far beyond its wheels (51,2 Ω at most): "
                              "check the line's impedance in the network values")
            .arg(nombreCause(x));
    });
    // The pair whose product of steps of 0.4 Ω is the largest at or under
    // the desired reach (the same product by the larger rc2); below one
    // step, the first of either wheel.
    const int n = versEntier(pasEntiers(x, 0.4));
    int rc1 = 1, rc2 = 1;
    for (int j = 1; j <= 16; ++j) {
        const int i = std::clamp(n / j, 0, 8);
        if (i >= 1 && i * j >= rc1 * rc2) rc1 = i, rc2 = j;
    }
    R.PXLC_pselrc2 = int16_t(rc2);
    R.PXLC_Pselrc1 = int16_t(rc1);
    R.PXLC_pselxavalregbt = rc1 * 0.4 * rc2;
}

int16_t rouePSELResistance(double r) {
    // The smallest even number of ohms strictly above r: wheel rc4 sets 2 to
    // 32 Ω in steps of 2.
    return int16_t(borne(pasEntiers(r, 2) + 1, 1, 16));
}

void quantifiePSEL() {
    const EtapeCalcul etape("the PSEL 3002 settings");
    const double ri = reseau.rapportImpedance;
    const double rdes = R.PXLC_pselrdesbt;
    const double rdesHT = verifie(rdes * ri);
    const int16_t rc4 = rouePSELResistance(rdes);
    const double rreg = 2.0 * rc4;
    const double rregHT = primaireAffiche(rreg);

    // Wheel rc3 sets 1 to 16 Ω.
    const double amont = borne(pasEntiers(R.PXLC_pselxamontdesbt, 1), 1, 16);

    const int16_t teta = int16_t(borne(2 * pasEntiers(R.PXLC_pseltetades, 2), 46, 76));
    const int16_t rc5 = int16_t(teta / 2 - 22);

    // Wheel rc6 sets 0 to 99 steps of 20 ms.
    const int16_t rc6 = versEntier(borne(pasEntiers(R.PXLC_pseltempodes, 20), 0, 99));
    const int16_t tempo = versEntier(20.0 * rc6);

    R.PXLC_pselrdesht = rdesHT;
    R.PXLC_pselrregbt = rreg;
    R.PXLC_pselrreght = rregHT;
    R.PXLC_pselrc4 = rc4;
    R.PXLC_pselxamontregbt = amont;
    R.PXLC_pseltetareg = teta;
    R.PXLC_pselrc5 = rc5;
    R.PXLC_pselrc6 = rc6;
    R.PXLC_pseltemporeg = tempo;
}

}  // namespace pxlc
