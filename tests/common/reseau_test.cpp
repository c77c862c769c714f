/*
 * Fills the global network state with lines for the tests, either fixed or drawn from a seed, and
 * runs the network calculation on them. reseauMaille225() lays the base values, which the other
 * setters overwrite before they calculate; a function that changes results of an earlier pass
 * calculates again. Generated lines are first built as a plain LigneGeneree, which can be
 * described in text, and reach the global state only through poseLigne(). Angles are mixed: trPhi
 * is in radians, trPhio and trAko in degrees.
 */
#include "reseau_test.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "core/selection.h"

#include <algorithm>
#include <cmath>
#include <random>

// Sets the base fields only and calculates nothing; fields not named here keep what they held.
void reseauMaille225(int32_t typeProtection) {
    EtatReseau& r = reseau;
    r.typeLiaison = 0;
    r.typeLigne = 0;
    r.rapportImpedance = 2;
    r.courantSecondaire = 1;
    // Phase voltages: 225 kV less 10 % gives 202.5 / √3 = 116.9 kV, and 245 kV gives 141.5 kV.
    r.tensionSimpleMin = 225 * 0.9 / std::sqrt(3.0);
    r.tensionSimpleMax = 245 / std::sqrt(3.0);
    r.transitTri = 1500;
    r.transitMono = 1500;
    r.transitMax = 2000;
    r.coefReportTri = 1.2;
    r.coefReportMono = 1.5;
    r.koLigne = 0.7;
    // These four agree with each other: 20 ohms at 75 degrees is 5.18 + j19.32. Change them
    // together.
    r.xLigne = 19.32;
    r.rLigne = 5.18;
    r.zLigne = 20;
    r.argLigne = degVersRad(75);
    r.xPrim1 = 16;
    r.xPrim2 = 30;
    r.xPrim3 = 50;
    r.xTransfoDistant = 60;
    r.xTransfoLocal = 60;
    // The ends' transformers, which the relay end orders again.
    r.xTransfoA = r.xTransfoB = 60;
    r.x1Distant = 16;
    r.ligneLongue = true;
    selection.nomPoste = "TAVEL";
    selection.typeProtection = typeProtection;
}

void ligneDuNiveau(int32_t typeProtection, int kv, double km, int32_t primaire, float secondaire) {
    reseauMaille225(typeProtection);
    EtatReseau& r = reseau;
    r.tensionPrimaire = int16_t(kv);
    r.courantPrimaire = primaire;
    r.courantSecondaire = secondaire;
    // Called once the voltage is set and before trXd and trRd are read below as values per
    // kilometre.
    initValeursTension();
    r.typeLigne = 0;
    r.trLongueur[1] = km;
    r.trXL[1] = r.trXd[1] * km;
    r.trRL[1] = r.trRd[1] * km;
    r.trZL[1] = std::hypot(r.trXL[1], r.trRL[1]);
    // The resistance must not be zero for this quotient.
    r.trPhi[1] = std::atan(r.trXL[1] / r.trRL[1]);
    r.trKo[1] = 0.7;
    if (kv < 225) r.transitTri = r.transitMono = 600, r.transitMax = 800;
    core.reportTriConnu = core.reportMonoConnu = true;
    core.signaleErreurs = false;
    calculReseau();
}

// The line is first set up and calculated as a 60 km line of its level, then its impedances are
// replaced and the calculation is run again.
void ligne400kV(int32_t typeProtection) {
    ligneDuNiveau(typeProtection, 400, 60, 2000, 1);
    EtatReseau& r = reseau;
    // Entered as the network values window takes them: Z and its angle,
    // R0 and X0, ko as the window derives it.
    r.trZL[1] = 18;
    r.trPhi[1] = degVersRad(80);
    r.trXL[1] = 18 * std::sin(r.trPhi[1]);
    r.trRL[1] = 18 * std::cos(r.trPhi[1]);
    r.trRo[1] = 12;
    r.trXo[1] = 50;
    r.trZo[1] = std::hypot(12.0, 50.0);
    r.trPhio[1] = radVersDeg(std::atan2(50.0, 12.0));
    // The 54 is three times the 18 ohms of Z1: (51.42 - 18) / 54 = 0.6189, kept as 0.619.
    r.trKo[1] = std::round((r.trZo[1] - 18) / 54 * 1000) / 1000;
    const double d = degVersRad(r.trPhio[1] - 80);
    // With Z0 at 76.5 degrees, d is -3.5 degrees and the result is about -5.4 degrees. The 80
    // above must stay equal to the angle given to trPhi.
    r.trAko[1] = radVersDeg(std::atan(std::sin(d) / (std::cos(d) - 1 / (1 + 3 * r.trKo[1]))));
    r.transitTri = r.transitMono = r.transitMax = 2000;
    r.xTransfoLocal = r.xTransfoA = 40;
    r.xTransfoDistant = r.xTransfoB = 50;
    calculReseau();
}

namespace {
// Z0 entered as R0 and X0: its modulus and angle, the earth factor ko and
// its angle as the network values window derives them.
void homopolaire(int k, double r0, double x0) {
    EtatReseau& r = reseau;
    r.trRo[k] = r0;
    r.trXo[k] = x0;
    r.trZo[k] = std::hypot(r0, x0);
    r.trPhio[k] = radVersDeg(std::atan2(x0, r0));
    // Divides by Z1, so trZL[k] must already be set and not zero; trPhi[k] is needed as well, just
    // below.
    r.trKo[k] = std::round((r.trZo[k] - r.trZL[k]) / (3 * r.trZL[k]) * 1000) / 1000;
    const double d = degVersRad(r.trPhio[k]) - r.trPhi[k];
    r.trAko[k] = radVersDeg(std::atan(std::sin(d) / (std::cos(d) - 1 / (1 + 3 * r.trKo[k]))));
}
}  // namespace

LigneGeneree genereLigne(quint64 graine, int numero) {
    // All draws come from this one generator in a fixed order, so a seed and number give the same
    // line again with the same standard library. Adding, removing or moving a draw changes the
    // values drawn after it.
    std::mt19937_64 g(graine * 1000003u + quint64(numero));
    const auto entre = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
    // Spread over the ratio b / a.
    const auto rapport = [&](double a, double b) { return a * std::pow(b / a, entre(0, 1)); };
    const auto parmi = [&](std::initializer_list<double> l) {
        return *(l.begin() + std::uniform_int_distribution<size_t>(0, l.size() - 1)(g));
    };
    LigneGeneree l;
    l.kv = int(parmi({63, 90, 225, 400}));
    struct Niveau {
        double kmBas, kmHaut, xBas, xHaut, rBas, rHaut, trBas, trHaut;
    };
    // Low and high bounds for the length, the reactance and resistance per kilometre, and the
    // transformer reactances; the last row serves 400 kV.
    const Niveau n = l.kv == 63    ? Niveau{1, 40, 0.30, 0.45, 0.06, 0.30, 5, 80}
                     : l.kv == 90  ? Niveau{2, 60, 0.30, 0.45, 0.05, 0.20, 8, 120}
                     : l.kv == 225 ? Niveau{3, 120, 0.32, 0.42, 0.03, 0.10, 15, 250}
                                   : Niveau{5, 250, 0.25, 0.33, 0.02, 0.04, 15, 200};
    const double tirage = entre(0, 1);
    // About 60 % single, 20 % double and 20 % three-ended lines.
    l.typeLigne = tirage < 0.6 ? 0 : tirage < 0.8 ? 1 : 3;
    const double liaison = entre(0, 1);
    // A three-ended line is always meshed, yet its link is drawn all the same, which keeps the
    // later draws in step. The others are meshed in 60 % of cases, plant links in 10 % and
    // customers in 30 %.
    l.typeLiaison = l.typeLigne == 3 ? 0 : liaison < 0.6 ? 0 : liaison < 0.7 ? 1 : 3;
    l.longue = entre(0, 1) < 0.5;
    const int sections = l.typeLigne == 3 ? 3 : 1;
    for (int k = 1; k <= sections; ++k) {
        // Drawn on the ratio, so at 63 kV, from 1 to 40 km, half the single lines are shorter than
        // √40 = 6.3 km. With three sections the upper bound is halved, to 20 km here.
        l.km[k] = rapport(n.kmBas, sections == 3 ? n.kmHaut / 2 : n.kmHaut);
        const double x = entre(n.xBas, n.xHaut), r = entre(n.rBas, n.rHaut);
        l.x1[k] = x * l.km[k];
        l.r1[k] = r * l.km[k];
        l.x0[k] = l.x1[k] * entre(2.5, 3.5);
        l.r0[k] = l.r1[k] * entre(2, 4);
    }
    // A three-ended line's ends by increasing distance to the T point.
    if (sections == 3) {
        int ordre[3] = {1, 2, 3};
        std::sort(ordre, ordre + 3, [&](int a, int b) { return l.km[a] < l.km[b]; });
        // The sections are moved through a copy, since writing into l directly would overwrite
        // values still to be read. Lengths 30, 10, 20 give the order 2, 3, 1 and end as 10, 20,
        // 30, each with its own impedances.
        LigneGeneree t = l;
        for (int k = 1; k <= 3; ++k) {
            const int s = ordre[k - 1];
            t.km[k] = l.km[s], t.x1[k] = l.x1[s], t.r1[k] = l.r1[s], t.x0[k] = l.x0[s], t.r0[k] = l.r0[s];
        }
        l = t;
    }
    if (l.typeLigne == 1) l.kom = entre(0.3, 0.7);
    l.tcPrimaire = int32_t(parmi({200, 300, 400, 500, 600, 800, 1000, 1200, 1500, 2000, 2400, 3000}));
    l.tcSecondaire = float(parmi({1, 5}));
    l.xTransfoLocal = float(std::round(rapport(n.trBas, n.trHaut) * 10) / 10);
    l.xTransfoDistant = float(std::round(rapport(n.trBas, n.trHaut) * 10) / 10);
    if (sections == 3) l.xTransfoTiers = float(std::round(rapport(n.trBas, n.trHaut) * 10) / 10);
    // Between 72 % and 88 % of the first section's X1, taken after the sort, so from the shortest
    // section of a three-ended line.
    l.x1Distant = float(std::round(0.8 * l.x1[1] * entre(0.9, 1.1) * 100) / 100);
    // Whole amperes between 20 % and 110 % of the CT primary: 200 to 1100 A for a primary of 1000
    // A.
    const auto courant = [&] { return std::round(l.tcPrimaire * entre(0.2, 1.1)); };
    l.transitTri = courant();
    l.transitMono = courant();
    // Never below the other two loads, even when its own draw is smaller.
    l.transitMax = std::max({courant(), l.transitTri, l.transitMono});
    l.client = std::round(l.tcPrimaire * entre(0.1, 1));
    if (sections == 3)
        for (double& t : l.transitBouts) t = courant();
    return l;
}

LigneGeneree ligneForgeac() {
    LigneGeneree l;
    l.kv = 63;
    l.typeLigne = 0;
    l.typeLiaison = 3;
    l.longue = false;
    l.km[1] = 8;
    // Over 8 km this is 0.12 + j0.40 ohm per kilometre; the 2.56 of x1Distant below is 0.8 times
    // X1.
    l.r1[1] = 0.96, l.x1[1] = 3.2, l.r0[1] = 3.2, l.x0[1] = 9.6;
    l.tcPrimaire = 400;
    l.tcSecondaire = 5;
    l.xTransfoLocal = 20, l.xTransfoDistant = 7;
    l.x1Distant = 2.56;
    l.transitTri = l.transitMono = l.transitMax = l.client = 400;
    return l;
}

QString LigneGeneree::texte() const {
    const QString lien = typeLiaison == 0 ? QStringLiteral("meshed") : typeLiaison == 1 ? QStringLiteral("plant link")
                                                                                     : QStringLiteral("customer");
    const QString genre = typeLigne == 0 ? QStringLiteral("single") : typeLigne == 1 ? QStringLiteral("double")
                                                                                   : QStringLiteral("three-ended");
    QString t = QStringLiteral("%1 kV %2 %3 %4 line, CT %5/%6")
                    .arg(kv)
                    .arg(lien, genre, longue ? QStringLiteral("long") : QStringLiteral("short"))
                    .arg(tcPrimaire)
                    .arg(double(tcSecondaire));
    for (int k = 1; k <= (typeLigne == 3 ? 3 : 1); ++k)
        t += QStringLiteral(", section %1: %2 km, Z1 %3 + j%4, Z0 %5 + j%6")
                 .arg(k)
                 .arg(km[k], 0, 'f', 2)
                 .arg(r1[k], 0, 'f', 2)
                 .arg(x1[k], 0, 'f', 2)
                 .arg(r0[k], 0, 'f', 2)
                 .arg(x0[k], 0, 'f', 2);
    if (typeLigne == 1) t += QStringLiteral(", kom %1").arg(kom, 0, 'f', 3);
    t += QStringLiteral(", transformers %1 / %2").arg(double(xTransfoLocal)).arg(double(xTransfoDistant));
    if (typeLigne == 3) t += QStringLiteral(" / %1").arg(double(xTransfoTiers));
    t += QStringLiteral(" Ω, remote X1 %1 Ω").arg(double(x1Distant));
    // Names the currents that fit the line: the customer's first, then the three ends', otherwise
    // the loads.
    if (typeLiaison == 3)
        t += QStringLiteral(", customer current %1 A").arg(client);
    else if (typeLigne == 3)
        t += QStringLiteral(", end currents %1 / %2 / %3 A").arg(transitBouts[0]).arg(transitBouts[1]).arg(transitBouts[2]);
    else
        t += QStringLiteral(", loads %1 / %2 / %3 A").arg(transitTri).arg(transitMono).arg(transitMax);
    return t;
}

void poseLigne(int32_t typeProtection, const LigneGeneree& l) {
    // Lays the base first; what follows replaces the values the generated line carries, and both
    // calculations run only once all of them are in place.
    reseauMaille225(typeProtection);
    EtatReseau& r = reseau;
    r.typeLigne = l.typeLigne;
    r.typeLiaison = l.typeLiaison;
    r.ligneLongue = l.longue;
    r.cablesGarde = false;
    r.positionProtection = 0;
    r.trBout = {0, 1, 2, 3};
    r.tensionPrimaire = l.kv;
    r.courantPrimaire = l.tcPrimaire;
    r.courantSecondaire = l.tcSecondaire;
    r.courantCourtCircuit = l.kv == 400 ? 63 : 31.5;
    // Needs tensionPrimaire, set above. The line's own values are written after it, so they stand
    // over anything it puts in those fields.
    initValeursTension();
    // Converted before dividing so the ratio keeps its fraction: 1000 / 5 gives 200.
    r.rapportTC = double(r.courantPrimaire) / double(r.courantSecondaire);
    for (int k = 1; k <= 3; ++k) {
        // A single or double line has one section, which is repeated in all three places so that
        // none keeps values from an earlier line.
        const int s = l.typeLigne == 3 ? k : 1;
        r.trLongueur[k] = l.km[s];
        r.trXL[k] = l.x1[s];
        r.trRL[k] = l.r1[s];
        r.trZL[k] = std::hypot(l.x1[s], l.r1[s]);
        r.trPhi[k] = std::atan2(l.x1[s], l.r1[s]);
        // After trZL and trPhi of the same section, which it reads.
        homopolaire(k, l.r0[s], l.x0[s]);
    }
    r.kom = l.kom;
    r.xTransfoA = r.xTransfoLocal = l.xTransfoLocal;
    r.xTransfoB = r.xTransfoDistant = l.xTransfoDistant;
    r.xTransfoC = r.xTransfoTiers = l.xTransfoTiers;
    r.x1Distant = l.x1Distant;
    r.transitTri = l.transitTri;
    r.transitMono = l.transitMono;
    r.transitMax = l.transitMax;
    r.courantTotalClient = l.client;
    r.transitMaxA = l.transitBouts[0];
    r.transitMaxB = l.transitBouts[1];
    r.transitMaxC = l.transitBouts[2];
    // A customer link carries the customer's current, any other the three-phase load.
    r.transitCourant = l.typeLiaison == 3 ? l.client : l.transitTri;
    core.reportTriConnu = core.reportMonoConnu = true;
    core.signaleErreurs = false;
    calculReseau();
    // Runs after calculReseau(), on the network as just calculated.
    calculTransit();
}

// Starts from the calculated 63 kV line of 8 km, turns it into a short customer feeder with the
// impedances of ligneForgeac(), and calculates again. Here the local transformer is the 7 ohm one
// and the remote the 20 ohm one, the reverse of ligneForgeac().
void depart63(int32_t typeProtection, int32_t primaire, float secondaire) {
    ligneDuNiveau(typeProtection, 63, 8, primaire, secondaire);
    EtatReseau& r = reseau;
    r.typeLiaison = 3;
    r.ligneLongue = false;
    r.trRL[1] = 0.96;
    r.trXL[1] = 3.2;
    r.trZL[1] = std::hypot(0.96, 3.2);
    r.trPhi[1] = std::atan2(3.2, 0.96);
    r.trRo[1] = 3.2;
    r.trXo[1] = 9.6;
    r.trZo[1] = std::hypot(3.2, 9.6);
    r.trPhio[1] = radVersDeg(std::atan2(9.6, 3.2));
    // Z0 is 10.12 ohms and Z1 3.34, so (10.12 - 3.34) / 10.02 rounds to 0.676.
    r.trKo[1] = std::round((r.trZo[1] - r.trZL[1]) / (3 * r.trZL[1]) * 1000) / 1000;
    r.xTransfoA = r.xTransfoLocal = 7;
    r.xTransfoB = r.xTransfoDistant = 20;
    r.x1Distant = 0;
    r.courantTotalClient = 400;
    selection.nomPoste = "FORGEAC";
    selection.nomDepart = "PAPETERIE";
    calculReseau();
}
