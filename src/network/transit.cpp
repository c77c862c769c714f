/*
 * Turns the load case, the line constants and the phase voltages into a load current, a loop
 * factor, a source reactance and the points N1..N8 that bound the load area in the impedance
 * plane. Results travel through the program-wide `reseau` rather than through return values, so
 * order matters: calculTransit has courantEtBoucle write the current and factor, replaces zeros,
 * then runs the one zone routine that suits the link type. xSourceDuCas borrows the first steps
 * and puts the state back. The sector adjustment is a separate pass over points already computed.
 */
#include "network/transit.h"
#include "core/portee.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "core/modeles.h"

#include <cmath>

namespace {

// A divisor of the single-phase loop factor made of the line's earth factor
// ko and mutual factor kom: it cannot be 0.
double diviseurTerre(double d, double ko, double kom) {
    exige(d != 0, errDivisionParZero, [&] {
        return QStringLiteral("with the line's earth factor ko %1 and mutual factor kom %2 the single-phase loop "
                              "factor divides by 0: check ko in the network values")
            .arg(nombreCause(ko), nombreCause(kom));
    });
    // Handed back unchanged so that the check can sit inside the expression that divides by it.
    return d;
}

// Takes the positive root of X·(X + xLigne) = (Vmax² - Vmin²) / I², with kV and kA, then adds
// twice xSourceMini. With 65 and 60 kV, 1000 A and xLigne 120 Ω: ecart 625, terme 2500, root of
// 16900 = 130, so X = 5, and 5 · 125 = 625. The absolute value keeps the root real when the
// minimum voltage is above the maximum. transitCourant must be set and non-zero before the call.
void calculeXSource() {
    EtatReseau& r = reseau;
    const double ecart = carre(r.tensionSimpleMax) - carre(r.tensionSimpleMin);
    const double terme = divise(4 * ecart, carre(divise(r.transitCourant, 1000)));
    r.xSource = verifie(0.5 * (racine(std::fabs(terme + carre(r.xLigne))) - r.xLigne) + 2 * r.xSourceMini);
}

// Load current and loop factor of the load case.
void courantEtBoucle() {
    EtatReseau& r = reseau;
    const double crm = r.coefReportMono;
    const double ko = r.koLigne;
    // A three-ended line is settled entirely here and returns, so the link type plays no part in
    // its current or factor.
    if (r.typeLigne == 3) {
        r.transitCourant = r.transitTroisBouts;
        switch (r.casTransit) {
        case 0:
            r.coefBoucle = r.coefReportTri;
            r.transitCourant = r.transitTroisBouts;
            break;
        case 1:
            exige(crm != 4, errDivisionParZero, [] {
                return QStringLiteral("the single-phase load-transfer factor is 4, which the three-ended line's "
                                      "loop factor divides by (4 - factor): enter another factor");
            });
            // With ko 1, kom 0.5 and a transfer factor of 2, the earth divisor is 1 + 2 - 1 = 2,
            // so the result is (4 + 2/2) / (4 - 2) = 2.5.
            r.coefBoucle =
                divise(4 + divise(ko * crm, diviseurTerre(1 + 2 * ko - 2 * r.komLigne, ko, r.komLigne)), 4 - crm);
            r.transitCourant = r.transitTroisBouts;
            break;
        case 2: {
            r.coefBoucle = 1;
            double x = 0;
            const ModeleRelais* m = modeleRelais(selection.typeProtection);
            const TransitTroisBouts regle = m ? m->transitTroisBouts : TransitTroisBouts::aucun;
            const bool famille = regle != TransitTroisBouts::aucun;
            if (regle == TransitTroisBouts::huitiemes)
                x = divise((8 - crm) * r.transitMono, 8 - 2 * crm);
            else if (regle == TransitTroisBouts::s321)
                x = divise((25 - 4 * crm - 1.0 / 3.0) * r.transitMono, 24 - 6 * crm);
            // The relay model's rule can only raise the current: x replaces transitTroisBouts when
            // it is at least as large. With `huitiemes`, a transfer factor of 2 and transitMono
            // 400 A, x = 6 · 400 / 4 = 600 A, which wins over 500 A. Without a model or a rule, x
            // stays 0 and is ignored.
            r.transitCourant = famille && x >= r.transitTroisBouts ? x : r.transitTroisBouts;
            break;
        }
        default: break;
        }
        return;
    }
    // Another line type leaves the current and the loop factor as they stood.
    if (r.typeLigne < 0 || r.typeLigne > 2) return;
    switch (r.casTransit) {
    case 0:
        if (r.typeLiaison != 3) r.transitCourant = r.transitTri;
        r.coefBoucle = r.coefReportTri;
        break;
    case 1:
        if (r.typeLigne == 0) r.kom = 0;
        r.transitCourant = r.transitMono;
        // With a transfer factor of 1.5, ko 1 and kom 0 this gives 1.5 + 0.5 · 1 · (3 - 2/2) =
        // 2.5. At a transfer factor of 1 the earth term vanishes and the result is 1, yet the
        // divisor is still checked.
        r.coefBoucle =
            verifie(crm + (crm - 1) * ko * (3 - divise(2, diviseurTerre(1 + ko - r.komLigne, ko, r.komLigne))));
        break;
    case 2:
        // Plant links keep the current and factor they had: zoneCentrale derives its own current
        // from the power and does not read coefBoucle.
        if (r.typeLiaison == 0) {
            r.transitCourant = r.transitMax;
            r.coefBoucle = 1;
        }
        break;
    default: break;
    }
    // A customer link's load is the current typed for it, whatever the case:
    // the meshed line's currents are not its own.
    if (r.typeLiaison == 3) r.transitCourant = r.courantTotalClient;
}

// Works with two circles of radius zc, the lowest voltage over the load current, one around the
// origin and one around the line point. N1 and N2 are where they cross. N3 and N4 lie on the
// second circle, at zc · Vmax/Vmin from the origin; N5 and N6 lie on the first, at that same
// distance from the line point. For 60 kV, 600 A and a loop factor of 1, zc is 100 Ω.
void zoneMaillee() {
    EtatReseau& r = reseau;
    auto& n = r.pointsNevralgiques;
    const double vn = r.tensionSimpleMin, vx = r.tensionSimpleMax;
    const double it = r.transitCourant, cb = r.coefBoucle;
    const double zl = r.zLigne, phi = r.argLigne;
    calculeXSource();
    const double zc = divise(1000 * vn, cb * it);
    // The load angle: the drop along the line at the load current cannot
    // pass twice the lowest phase voltage.
    const double q = divise(cb * it * zl, 2000 * vn);
    exige(q * q <= 1, errIndice, [&] {
        return QStringLiteral("the load current %1 A times the loop factor %2 through the line's %3 Ω drops %4 kV, "
                              "more than twice the lowest phase voltage %5 kV: check the load currents, the "
                              "load-transfer factors and the earth factor ko")
            .arg(nombreCause(it), nombreCause(cb), nombreCause(zl), nombreCause(cb * it * zl / 1000),
                 nombreCause(vn));
    });
    r.angleTransit = arcCos(q);
    n[1] = enPolaire(zc, phi - r.angleTransit);
    n[2] = enPolaire(zc, phi + r.angleTransit);
    const double c = verifie(divise(1000 * (carre(vx) - carre(vn)), 2 * zl * vn * cb * it) -
                             divise(zl * cb * it, 2000 * vn));
    // No point satisfies both voltage limits. N3..N6 keep their earlier contents, and the flag is
    // what makes ajusteSecteurCharge replace their modulus and argument.
    if (std::fabs(c) > 1) {
        r.transitImpossible1 = true;
        return;
    }
    const double alpha = arcCos(c);
    const Complexe zL = enRect(r.rLigne, r.xLigne);
    Complexe n3 = enPolaire(zc, phi - alpha);
    cplxAjoute(n3, zL);
    Complexe n4 = enPolaire(zc, phi + alpha);
    cplxAjoute(n4, zL);
    n[3] = n3;
    n[4] = n4;
    n[5] = enPolaire(-zc, phi + alpha);
    n[6] = enPolaire(-zc, phi - alpha);
}

void zoneCentrale() {
    EtatReseau& r = reseau;
    auto& n = r.pointsNevralgiques;
    if (r.puissanceApparenteMax == 0) r.puissanceApparenteMax = 2;
    if (r.puissanceActiveMax == 0) r.puissanceActiveMax = 1;
    // Apparent power is held at 1.01 times active power or more, which keeps P/S below 1 for the
    // arc cosine: 100 gives at least 101. The change is written back to `reseau`.
    if (float(1.01 * r.puissanceActiveMax) > r.puissanceApparenteMax)
        r.puissanceApparenteMax = float(1.01 * r.puissanceActiveMax);
    const double pmax = r.puissanceActiveMax, smax = r.puissanceApparenteMax;
    const double vn = r.tensionSimpleMin, vx = r.tensionSimpleMax;
    const double zl = r.zLigne, phi = r.argLigne;

    // The current has to be in place before calculeXSource, which reads it. For 180 MVA at 60 kV
    // it is 1000 A, and the matching impedance d below is 60 Ω.
    r.transitCourant = divise(1000 * smax, 3 * vn);
    r.angleTransit = arcCos(divise(pmax, smax));
    calculeXSource();

    const double d = divise(3 * carre(vn), smax);
    n[1] = enPolaire(d, r.angleTransit);
    n[2] = enPolaire(d, -r.angleTransit);

    const double ecart = carre(vx) - carre(vn);
    // a and b are the centre distance and radius of the circle where the distances to the origin
    // and to the line point are in the ratio Vmax/Vmin. With 65 and 60 kV and zl 10 Ω: a = 67.6, b
    // = 62.4, and the far point N4 lies at 130 Ω.
    const double a = divise(zl * carre(vx), ecart);
    const double b = divise(zl * vn * vx, ecart);
    // Law of cosines for the crossing of that circle with the one of radius d around the origin;
    // beyond 1 they do not meet.
    const double c2 = std::fabs(divise(divise(divise(carre(d) + carre(a) - carre(b), 2), a), d));
    if (c2 > 1)
        r.transitImpossible2 = true;
    else
        n[3] = enPolaire(d, phi - arcCos(c2));
    n[4] = enPolaire(a + b, phi);

    // Constant active power is a circle through the origin, with centre and radius e on the real
    // axis. N7 is where it meets the voltage circle: dd joins the two centres, and gamma is the
    // angle at e measured from the positive real axis.
    const double e = divise(1.5 * carre(vn), pmax);
    const double dd = racine(carre(a) + carre(e) - 2 * a * e * std::cos(phi));
    const double h = divise(2 * carre(e) + carre(a) - 2 * a * e * std::cos(phi) - carre(b), 2 * e * dd);
    if (h > 1) {
        r.transitImpossible4 = true;
    } else {
        const double beta = arcCos(divise(e - a * std::cos(phi), dd));
        const double alpha = arcCos(h);
        const double gamma = PI - beta - alpha;
        n[7] = enRect(e + e * std::cos(gamma), e * std::sin(gamma));
    }

    // The same construction for the opposite voltage ratio: this circle's centre lies behind the
    // origin, at -ap along the line's direction, and it gives N5, N6 and N8.
    const double ap = divise(zl * carre(vn), ecart);
    const double c3 = divise(divise(divise(carre(d) + carre(ap) - carre(b), 2), ap), d);
    if (std::fabs(c3) > 1)
        r.transitImpossible3 = true;
    else
        n[5] = enPolaire(d, phi + PI + arcCos(c3));
    n[6] = enPolaire(ap + b, phi + PI);

    const double dp = racine(carre(ap) + carre(e) + 2 * ap * e * std::cos(phi));
    const double betap = arcCos(divise(ap * std::cos(phi) + e, dp));
    const double hp = divise(2 * carre(e) + carre(ap) + 2 * ap * e * std::cos(phi) - carre(b), 2 * e * dp);
    const double alphap = arcCos(hp);
    const double gammap = betap - PI + alphap;
    n[8] = enRect(e + e * std::cos(gammap), e * std::sin(gammap));

    // Keeps the corners consistent on the upper side. If N1 lies above N3, the voltage circle cuts
    // the area first and both move to N7; otherwise N7 folds onto N1. Without a crossing, N3 joins
    // N1 and N4 falls back to N1's radius on the line's direction. The lower side mirrors this
    // with N5, N2 and N8.
    if (!r.transitImpossible2) {
        if (n[1].im > n[3].im) {
            n[3] = n[7];
            n[1] = n[7];
        } else {
            n[7] = n[1];
        }
    } else {
        n[3] = n[1];
        n[4] = enRect(n[1].module * std::cos(phi), n[1].module * std::sin(phi));
        n[7] = n[1];
    }
    if (!r.transitImpossible3) {
        if (n[5].im > n[2].im) {
            n[5] = n[8];
            n[2] = n[8];
        } else {
            n[8] = n[2];
        }
    } else {
        n[5] = n[2];
        n[6] = enRect(-n[2].module * std::cos(phi), -n[2].module * std::sin(phi));
        n[8] = n[2];
    }
    if (r.transitImpossible4) n[7] = n[1];
}

void zoneClient() {
    EtatReseau& r = reseau;
    calculeXSource();
    // Only N1 is written, on the real axis: 60 kV and 600 A give 100 Ω.
    r.pointsNevralgiques[1] = enPolaire(divise(1000 * r.tensionSimpleMin, r.transitCourant), 0);
}

}  // namespace

double xSourceDuCas(int16_t cas) {
    // Restores the whole network state on leaving, also when an error passes through. The returned
    // xSource is copied out before that happens.
    const Pendant<EtatReseau> remet(reseau);
    EtatReseau& r = reseau;
    r.casTransit = cas;
    courantEtBoucle();
    if (r.tensionSimpleMin == 0) r.tensionSimpleMin = 1;
    if (r.transitCourant == 0) r.transitCourant = 1;
    calculeXSource();
    return r.xSource;
}

void calculTransit() {
    EtatReseau& r = reseau;
    // Marked stale first and cleared only at the very end, so an interrupted run cannot pass for a
    // current load area.
    r.zoneChargePerimee = true;
    core.numeroErreur = 0;
    const bool ok = piegeErreur([&] {
        const EtapeCalcul etape("the load area");
        r.transitImpossible1 = r.transitImpossible2 = r.transitImpossible3 = r.transitImpossible4 = false;
        if (r.coefReportMono < 1) r.coefReportMono = 1;
        if (r.coefReportTri < 1) r.coefReportTri = 1;
        if (r.argLigne == 0) r.argLigne = 0.1;

        courantEtBoucle();

        // These replacements must follow courantEtBoucle, which may itself write a zero current or
        // factor; the zone routines divide by them.
        if (r.coefBoucle == 0) r.coefBoucle = 1;
        if (r.tensionSimpleMin == 0) r.tensionSimpleMin = 1;
        if (r.transitCourant == 0) r.transitCourant = 1;
        if (r.zLigne == 0) r.zLigne = 0.001;

        switch (r.typeLiaison) {
        case 0: zoneMaillee(); break;
        case 1:
        case 2: zoneCentrale(); break;
        case 3: zoneClient(); break;
        default: return;
        }
        // Link type 2 measures the points back from the line point: with a line of 1 + j10, the
        // point 60 + j0 becomes -59 + j10. It comes last because zoneCentrale compares imaginary
        // parts in the original frame.
        if (r.typeLiaison == 2) {
            for (int i = 1; i <= 8; ++i) {
                Complexe& p = r.pointsNevralgiques[i];
                p = enRect(r.rLigne - p.re, r.xLigne - p.im);
            }
        }
    });
    r.zoneChargePerimee = !ok || core.numeroErreur != 0;
}

QString libelleCas(int cas) {
    static const char* const libelles[3] = {"three-phase report", "single phase report",
                                            "maximal transit without report"};
    return cas >= 0 && cas < 3 ? QString::fromLatin1(libelles[cas]) : QString();
}

void prendCasTransit(int16_t cas) {
    EtatReseau& r = reseau;
    // Sets the case and its current only; the loop factor, xSource and the points wait for
    // calculTransit.
    r.casTransit = cas;
    switch (cas) {
    case 0: r.transitCourant = r.transitTri; break;
    case 1: r.transitCourant = r.transitMono; break;
    case 2:
        // Plant links: the load area takes its current from the generator.
        if (r.typeLiaison == 0) r.transitCourant = r.transitMax;
        else if (r.typeLiaison == 3) r.transitCourant = r.courantTotalClient;
        break;
    default: break;
    }
}

void ajusteSecteurCharge(PointsCharge& n, double zl, double phi, bool impossible, VarianteSecteur variante,
                         std::initializer_list<int> regles) {
    const EtapeCalcul etape("the load points' sector adjustment");
    const double r = n[1].module;
    // Distance from the origin, along the ray at angle theta, to the circle
    // of radius r around the line point.
    auto surCercleLigne = [&](double ecartAngle) {
        // With r 100, a line of 50 Ω at 80° and the ray at 30°, the angle is 50°: 32.1 +
        // root(10000 - 1467) = 124.5 Ω. A result below r is raised to r.
        const double radicande = carre(r) - carre(zl * std::sin(ecartAngle));
        if (variante == VarianteSecteur::rez1)
            exige(radicande >= 0, errArgumentInvalide, [&] {
                return QStringLiteral("the load point N1 (%1 Ω) lies nearer the line's end than the line lies to "
                                      "the sector's ray (%2 Ω): the load area reaches the line; check the load "
                                      "currents or set the relay in the Modify mode")
                    .arg(nombreCause(r), nombreCause(std::fabs(zl * std::sin(ecartAngle))));
            });
        const double racineTerme =
            variante == VarianteSecteur::rez1 ? racine(radicande) : racine(std::fabs(radicande));
        const double m = verifie(zl * std::cos(ecartAngle) + racineTerme);
        return m < r ? r : m;
    };
    for (int regle : regles) {
        Complexe& p = n[regle];
        switch (regle) {
        case 3:
            // A point already inside its sector keeps its modulus and argument; `impossible`
            // forces the move because the point was not computed.
            if (p.argument > PI / 6 || impossible) {
                p.module = surCercleLigne(phi - PI / 6);
                p.argument = PI / 6;
            }
            break;
        case 4:
            if (p.argument < 5 * PI / 6 || impossible) {
                p.module = surCercleLigne(5 * PI / 6 - phi);
                p.argument = 5 * PI / 6;
            }
            break;
        case 5:
            // N5 and N6 belong to the circle around the origin, so their modulus is simply N1's.
            // The thresholds of 330° and 210° suppose arguments counted from 0 to 2π.
            if (p.argument < 11 * PI / 6 || impossible) {
                p.module = r;
                p.argument = 11 * PI / 6;
            }
            break;
        case 6:
            if (p.argument > 7 * PI / 6 || impossible) {
                p.module = r;
                p.argument = 7 * PI / 6;
            }
            break;
        default: break;
        }
    }
}

void ajusteSecteurCharge(VarianteSecteur variante, std::initializer_list<int> regles) {
    // transitImpossible1 is the flag zoneMaillee raises when it leaves N3..N6 unwritten.
    ajusteSecteurCharge(reseau.pointsNevralgiques, reseau.zLigne, reseau.argLigne, reseau.transitImpossible1,
                        variante, regles);
}
