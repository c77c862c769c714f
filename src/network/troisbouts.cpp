/*
 * Sets the zone reaches xPrim1..xPrim3 of a three-ended line, judges whether the first stage
 * covers its faults, and reduces two of its branches to one equivalent line.
 * calculSeuilsTroisBouts is the entry: without the short-circuit programme it uses branch
 * reactances alone; with it, it fills the coverage terms, then one of two evaluators writes the
 * verdicts and goes on to the zones. Both paths end in calculLigneTroisBouts. Most steps run in
 * their own `sauf`, so a failed one leaves its target as it was and the others continue. The
 * evaluators rely on `valides`, filled just before them.
 */
#include "network/troisbouts.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/frmValeurTroisBouts.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {

constexpr double c = 1.89;
// The verdict tests write 0.89 and 2.89 as literals, equal to d and c + 1; they do not follow a
// change made here.
constexpr double d = c - 1;

// Which coverage terms this run computed; a term kept from an earlier run
// cannot decide a verdict.
struct TermesValides {
    bool correctionActives = false;
    bool correctionBoutMort = false;
    bool ecart1[2]{};
    bool ecart2[2]{};
    bool facteur3[2]{};
} valides;

// Evaluates a term into its variable; marks it valid only when it computed.
template <class F>
void calculeTerme(double& cible, bool& valide, F&& f) {
    // Cleared before the attempt: on failure the target keeps its older value, and this flag is
    // what tells the two apart.
    valide = false;
    sauf([&] {
        cible = verifie(f());
        valide = true;
    });
}

double terme(double v, bool valide) {
    // Raising here passes the failure on: a term built on this one becomes invalid too, and a
    // verdict becomes undecidable.
    if (!valide) leveErreur(errDepassement);
    return v;
}

double xa() { return reseau.trXL[1]; }
double xb() { return reseau.trXL[2]; }
double xc() { return reseau.trXL[3]; }

struct TermesDefaut {
    double e1, e2, k3;
};

// Coverage terms of one fault type (0 phase-to-earth, 1 three-phase).
TermesDefaut termes(int f) {
    // All three terms are demanded up front, so one missing term makes this fault type's verdict
    // undecidable even where the branch taken would not use it. The other fault type is
    // unaffected.
    const EtatReseau& r = reseau;
    if (f == 0)
        return {terme(r.ecart1Mono, valides.ecart1[0]), terme(r.ecart2Mono, valides.ecart2[0]),
                terme(r.facteur3Mono, valides.facteur3[0])};
    return {terme(r.ecart1Tri, valides.ecart1[1]), terme(r.ecart2Tri, valides.ecart2[1]),
            terme(r.facteur3Tri, valides.facteur3[1])};
}

// Writes the verdict of fault type f from a test that says "not always
// covered"; a test that cannot be computed gives the undecidable text.
template <class F>
void ecritVerdict(int f, F&& nonAssure) {
    QString& verdict = f == 0 ? reseau.verdictStadeMono : reseau.verdictStadeTri;
    try {
        verdict = nonAssure() ? verdictNonAssure(f == 0) : verdictAssure(f == 0);
    } catch (const ErreurExecution&) {
        verdict = verdictIndetermine(f == 0);
    }
}

double rapportMonoAB_CB() { return divise(reseau.iccMonoAB, reseau.iccMonoCB); }

void zoneUneTroisBouts() {
    // 80 % of branch A plus the other branch kept, the same pair calculLigneTroisBouts reduces.
    // With A 10, B 20 and C 15 Ω: 24 Ω, or 20 Ω from position 2 on.
    reseau.xPrim1 = verifie(0.8 * (xa() + (reseau.positionProtection >= 2 ? xc() : xb())));
}

}  // namespace

QString verdictAssure(bool mono) {
    return mono ? QStringLiteral("Premier stade toujours assuré sur défaut monophasé")
                : QStringLiteral("Premier stade toujours assuré sur défaut triphasé");
}

QString verdictNonAssure(bool mono) {
    return mono ? QStringLiteral("Premier stade pas toujours assuré sur défaut monophasé")
                : QStringLiteral("Premier stade pas toujours assuré sur défaut triphasé");
}

QString verdictIndetermine(bool mono) {
    return mono ? QStringLiteral("Premier stade non évaluable sur défaut monophasé (données insuffisantes)")
                : QStringLiteral("Premier stade non évaluable sur défaut triphasé (données insuffisantes)");
}

void calculSeuilsTroisBouts() {
    EtatReseau& r = reseau;
    if (!r.programmeCourtCircuit) {
        sauf([&] {
            // This return leaves only the lambda: xPrim3 is still derived from xPrim2 as it
            // stands, and the line is still reduced.
            if (!zonesLibres()) return;
            const int p = r.positionProtection;
            if (p < 0) return;
            if (p == 0) {
                r.xPrim1 = verifie(0.8 * (xa() + xb()));
                // With A 10, B 20 and C 15 Ω, zone 2 is 1.2 · (10 + 30) = 48 Ω, and zone 3 then 60
                // Ω.
                r.xPrim2 = verifie(1.2 * (xa() + 2 * xc()));
            } else if (p == 1) {
                r.xPrim1 = verifie(0.8 * (xa() + xb()));
                r.xPrim2 = verifie(1.2 * (xb() + 2 * xc()));
            } else {
                r.xPrim1 = verifie(0.8 * (xa() + xc()));
                r.xPrim2 = verifie(1.2 * 3 * xc());
            }
        });
        sauf([&] { r.xPrim3 = verifie(1.25 * r.xPrim2); });
        calculLigneTroisBouts();
        return;
    }

    // Branches A and B and these four currents serve as divisors below. The replacements are
    // written back to the network state.
    if (r.trXL[1] == 0) r.trXL[1] = 0.1;
    if (r.trXL[2] == 0) r.trXL[2] = 0.1;
    for (double* i : {&r.iccMonoAC, &r.iccMonoAB, &r.iccTriAC, &r.iccTriAB})
        if (*i == 0) *i = 1;

    double k = 0, p = 0;
    // k and p count only as a pair: kp is set once both are computed, and both corrections need
    // it.
    bool kp = false;
    sauf([&] {
        k = verifie(divise(xa(), xb()) + divise(xb(), xa()));
        p = divise(xa() * xb(), xa() + xb());
        kp = true;
    });
    // With A and B both 10 Ω, k = 2 and p = 5, so this correction is 5 · 0.89 = 4.45 and the next
    // one 5 · 0.31 = 1.55.
    calculeTerme(r.correctionActives, valides.correctionActives, [&] {
        return terme(p, kp) * (5.13 - 2.12 * k);
    });
    calculeTerme(r.correctionBoutMort, valides.correctionBoutMort, [&] {
        return terme(p, kp) * (1.77 - 0.73 * k);
    });
    struct Courants {
        double iBC, iAC, iCB, iAB;
        double *e1, *e2, *k3;
    };
    // Same formulas for both fault types; the row index matches the one used in `valides` and
    // termes, 0 for phase-to-earth and 1 for three-phase.
    const Courants parType[2] = {
        {r.iccMonoBC, r.iccMonoAC, r.iccMonoCB, r.iccMonoAB, &r.ecart1Mono, &r.ecart2Mono, &r.facteur3Mono},
        {r.iccTriBC, r.iccTriAC, r.iccTriCB, r.iccTriAB, &r.ecart1Tri, &r.ecart2Tri, &r.facteur3Tri},
    };
    for (int f = 0; f < 2; ++f) {
        const Courants& t = parType[f];
        // With A and B both 10 Ω and equal currents, rr = 1 and both e1 and e2 come to 8.9 / 2 =
        // 4.45.
        calculeTerme(*t.e1, valides.ecart1[f], [&] {
            const double rr = divise(t.iBC, t.iAC);
            return divise(c * xb() - xa(), rr + 1);
        });
        calculeTerme(*t.e2, valides.ecart2[f], [&] {
            const double rr = divise(t.iBC, t.iAC);
            return divise((c * xa() - xb()) * rr, rr + 1);
        });
        // At s = 0.5 this gives 2.335 / 0.555, about 4.21; the divisor reaches 0 at s = 1/0.89,
        // about 1.12.
        calculeTerme(*t.k3, valides.facteur3[f], [&] {
            const double s = divise(t.iCB, t.iAB);
            return divise(c + d * s, 1 - d * s);
        });
    }

    if (r.iccTriSaisis)
        evaluePremierStade1();
    else
        evaluePremierStade2();
}

void evaluePremierStade1() {
    const EtatReseau& r = reseau;
    for (int f = 0; f < 2; ++f) {
        ecritVerdict(f, [&] {
            const TermesDefaut t = termes(f);
            const double cxa = c * xa();
            if (cxa > xb()) {
                const double corr = terme(r.correctionActives, valides.correctionActives);
                // True means not always covered. With A and B both 10 Ω and the terms at 4.45, the
                // largest sum is 18.9 + 4.45 = 23.35: a branch C of 25 Ω gives "pas toujours", one
                // of 20 Ω gives "toujours".
                return cxa <= xc() && cxa + corr <= xc() && cxa + t.e1 <= xc() && cxa + t.e2 <= xc();
            }
            const bool produit = verifie(cxa * t.e1) <= xc();
            const bool rapport = rapportMonoAB_CB() >= 0.89;
            return (produit || rapport) && t.k3 * xa() <= xb();
        });
    }
    // Reached even after an undecidable verdict, since ecritVerdict catches the error itself.
    calculZonesTroisBouts();
}

void evaluePremierStade2() {
    const EtatReseau& r = reseau;
    for (int f = 0; f < 2; ++f) {
        ecritVerdict(f, [&] {
            const TermesDefaut t = termes(f);
            if (c * xa() > xb()) {
                const double corr = terme(r.correctionBoutMort, valides.correctionBoutMort);
                // Same sense as in evaluePremierStade1, with smaller thresholds: terms of 4.45
                // give 1.54 and the correction is 1.55, so a C of 5 Ω is not always covered while
                // 1 Ω is.
                return xc() >= corr && t.e1 / 2.89 <= xc() && t.e2 / 2.89 <= xc();
            }
            const bool ecart = t.e1 / 2.89 <= xc();
            const bool rapport = rapportMonoAB_CB() >= 0.89;
            return (ecart || rapport) && t.k3 * xa() <= xb();
        });
    }
    calculZonesTroisBouts();
}

void calculZonesTroisBouts() {
    EtatReseau& r = reseau;
    sauf([&] {
        if (!zonesLibres()) return;
        // In its own `sauf`, so that a failed zone 1 does not stop zone 2.
        sauf(zoneUneTroisBouts);
        const double x[4] = {0, xa(), xb(), xc()};
        // Apparent reactance seen from the relay's end E for a fault at the
        // remote end Y, with the infeed of the third end.
        auto candidat = [&](int e, int y, double iTiers, double iRelais) {
            // A candidate that cannot be computed counts as 0 and so cannot displace a positive
            // one. With 10 and 20 Ω and a third-end current half the relay's: 10 + 20 · 1.5 = 40
            // Ω.
            double z = 0;
            sauf([&] { z = verifie(x[e] + x[y] * (1 + divise(iTiers, iRelais))); });
            return z;
        };
        double z[4] = {};
        // Four candidates per position: two remote ends, each for phase-to-earth and three-phase
        // faults. Positions above 2 count as 2; a negative one leaves xPrim2 alone.
        switch (std::min<int>(r.positionProtection, 2)) {
        case 0:
            z[0] = candidat(1, 2, r.ipcMonoCB, r.ipcMonoAB);
            z[1] = candidat(1, 2, r.ipcTriCB, r.ipcTriAB);
            z[2] = candidat(1, 3, r.ipcMonoBC, r.ipcMonoAC);
            z[3] = candidat(1, 3, r.ipcTriBC, r.ipcTriAC);
            break;
        case 1:
            z[0] = candidat(2, 1, r.ipcMonoCA, r.ipcMonoBA);
            z[1] = candidat(2, 1, r.ipcTriCA, r.ipcTriBA);
            z[2] = candidat(2, 3, r.ipcMonoAC, r.ipcMonoBC);
            z[3] = candidat(2, 3, r.ipcTriAC, r.ipcTriBC);
            break;
        case 2:
            z[0] = candidat(3, 1, r.ipcMonoBA, r.ipcMonoCA);
            z[1] = candidat(3, 1, r.ipcTriBA, r.ipcTriCA);
            z[2] = candidat(3, 2, r.ipcMonoAB, r.ipcMonoCB);
            z[3] = candidat(3, 2, r.ipcTriAB, r.ipcTriCB);
            break;
        default: return;
        }
        // The farthest apparent reactance sets the reach: 40 Ω gives 48 Ω.
        r.xPrim2 = verifie(1.2 * *std::max_element(z, z + 4));
    });
    sauf([&] { r.xPrim3 = verifie(1.25 * r.xPrim2); });
    calculLigneTroisBouts();
}

void calculLigneTroisBouts() {
    EtatReseau& r = reseau;
    if (core.signaleErreurs) {
        core.numeroErreur = 0;
        sauf([] { montreModal(charge<frmvaleurtroisbouts>()); });
    }
    if (r.positionProtection > 2) r.positionProtection = 2;
    const int i = 1;
    // Branch A is one of the pair in every position; the second is C for position 2, otherwise B.
    const int j = r.positionProtection == 2 ? 3 : 2;
    const double li = r.trLongueur[i], lj = r.trLongueur[j];
    auto somme = [&](const TableBouts& t) { return verifie(t[i] + t[j]); };
    // Average weighted by branch length: 0.8 over 10 km and 0.6 over 30 km give 26 / 40 = 0.65.
    auto moyenne = [&](const TableBouts& t) { return divise(t[i] * li + t[j] * lj, li + lj); };
    sauf([&] { r.xLigne = somme(r.trXL); });
    sauf([&] { r.rLigne = somme(r.trRL); });
    sauf([&] { r.zLigne = somme(r.trZL); });
    sauf([&] { r.longueurLigne = somme(r.trLongueur); });
    sauf(valeursParKm);
    sauf([&] { r.argLigne = moyenne(r.trPhi); });
    // A zero angle, whether computed or left standing, becomes 75° in radians.
    if (r.argLigne == 0) r.argLigne = degVersRad(75);
    sauf([&] { r.koLigne = moyenne(r.trKo); });
    sauf([&] { r.argKoLigne = moyenne(r.trAko); });
    sauf([&] { r.xoLigne = moyenne(r.trXo); });
    sauf([&] { r.roLigne = moyenne(r.trRo); });
    // trPhio is averaged in degrees and converted here, whereas trPhi above goes into argLigne
    // without conversion.
    sauf([&] { r.argZoLigne = degVersRad(moyenne(r.trPhio)); });
    if (r.argZoLigne == 0) r.argZoLigne = degVersRad(75);
    // No mutual coupling is entered for a three-ended line: none may be
    // left over from an earlier double line.
    r.komLigne = 0;
    // The heaviest of the three ends sets the load; courantEtBoucle starts from this value for a
    // three-ended line.
    r.transitTroisBouts = std::max({r.transitMaxA, r.transitMaxB, r.transitMaxC});
    r.transitCourant = r.transitTroisBouts;
    demandeReportCharge();
}
