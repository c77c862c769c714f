// SA 511 characteristic: the polygonal phase-to-phase pick-up (RA1 below
// the angle φA, RA2 above it, between XV and -XM), the power-swing band (the
// same polygon pushed out by ΔR), the zone 1 and 2 limits and the
// directional line. The horizontal limits cut the polygons where they cross
// their sides; segmentsActifs marks the entries the pass draws.
#include "characteristics/constructeurs.h"
#include "characteristics/coupe_sa511.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/elements.h"
#include "relaycalc/reglages.h"

#include <cmath>

namespace {

// The build writes straight into the shared tables of constructeurs, so each run overwrites the
// entries and flags it numbers, counted from 1.
auto& T = constructeurs.tableSegments;
auto& actif = constructeurs.segmentsActifs;

// The working points of the build: the first and second end of the entry
// being written. A point whose computation fails keeps its last value.
struct ConstructionSA511 {
    Complexe P;
    Complexe Q;

    // Both coordinates are checked before cplxRect runs, so a failure raises with z still
    // untouched.
    static void rect(Complexe& z, double x, double y) { cplxRect(z, verifie(x), verifie(y)); }
    static void polaire(Complexe& z, double m, double a) { cplxPolaire(z, verifie(m), verifie(a)); }
    // The polar point shifted by dr along the resistance axis.
    static void polaireDecale(Complexe& z, double m, double a, double dr) {
        // The point is built first because the shift reads back its re; if the polar step raises,
        // no shift is applied.
        polaire(z, m, a);
        rect(z, z.re + dr, z.im);
    }
    void segment(int i, int32_t couleur, int16_t style) {
        sauf([&] { ecritSegment(i, P, Q, couleur, style); });
    }
};

// An entry given new ends; it keeps its colour, style and width.
void changeBouts(Segment& s, const Complexe& a, const Complexe& b) {
    // Both ends are copied first because the cuts pass an end of s itself, which must not be
    // overwritten before it is read.
    const Complexe debut = a, fin = b;
    remplitSegment(s, debut, fin, s.couleur, s.styleTrait, s.epaisseur);
}

}  // namespace

// Cuts the top of the polygon at its horizontal limit.
void coupeHautSA511(std::span<Segment> table, std::span<bool> actifs, int n) {
    // Offset n selects the polygon: 0 for the pick-up, 40 for the band. The flags must all be true
    // on entry, since the sloping sides are only ever switched off here. Example with RA1 = 2, RA2
    // = 4, φA = 45° and a ratio of 1: the inner corners stand at height 2. A limit of 1.5 is below
    // them, so entries 2 to 5 go off and the limit is cut at the RA1 sides, from -2 to 2.
    Segment& haut = table[size_t(n + 1)];
    Complexe p, q;
    if (!(table[size_t(n + 5)].origine.im < haut.origine.im)) {
        for (int i = n + 2; i <= n + 5; ++i) actifs[size_t(i)] = false;
        const bool a = intersecteSegments(p, haut, table[size_t(n + 6)]);
        const bool b = intersecteSegments(q, haut, table[size_t(n + 7)]);
        if (a && b) {
            changeBouts(haut, p, q);
            changeBouts(table[size_t(n + 6)], p, table[size_t(n + 6)].extremite);
            changeBouts(table[size_t(n + 7)], q, table[size_t(n + 7)].extremite);
        }
    } else {
        // The limit lies above the inner corners. In the same example a limit of 3 meets the
        // slopes at ±3, so they end there and the outer sides n + 2 and n + 3 go off. A limit of 5
        // passes above the slopes' ends at height 4, so the outer sides stay on to join them to
        // it.
        const bool a = intersecteSegments(p, haut, table[size_t(n + 4)]);
        const bool b = intersecteSegments(q, haut, table[size_t(n + 5)]);
        actifs[size_t(n + 2)] = !(a && b);
        actifs[size_t(n + 3)] = !(a && b);
        if (a && b) {
            changeBouts(haut, p, q);
            changeBouts(table[size_t(n + 4)], table[size_t(n + 4)].origine, p);
            changeBouts(table[size_t(n + 5)], table[size_t(n + 5)].origine, q);
        }
    }
}

// The same at the bottom limit.
void coupeBasSA511(std::span<Segment> table, std::span<bool> actifs, int n) {
    // Mirrors the top cut, but trims the far end of the RA1 sides, whose near end belongs to the
    // top cut. Each cut thus leaves the other's work in place. With the inner corners at -2, a
    // limit of -1 hides entries n + 8 to n + 11 and ends the RA1 sides at -1.
    Segment& bas = table[size_t(n + 12)];
    Complexe p, q;
    if (!(table[size_t(n + 9)].origine.im > bas.origine.im)) {
        for (int i : {n + 10, n + 11, n + 8, n + 9}) actifs[size_t(i)] = false;
        const bool a = intersecteSegments(p, bas, table[size_t(n + 6)]);
        const bool b = intersecteSegments(q, bas, table[size_t(n + 7)]);
        if (a && b) {
            changeBouts(bas, p, q);
            changeBouts(table[size_t(n + 6)], table[size_t(n + 6)].origine, p);
            changeBouts(table[size_t(n + 7)], table[size_t(n + 7)].origine, q);
        }
    } else {
        const bool a = intersecteSegments(p, bas, table[size_t(n + 8)]);
        const bool b = intersecteSegments(q, bas, table[size_t(n + 9)]);
        actifs[size_t(n + 10)] = !(a && b);
        actifs[size_t(n + 11)] = !(a && b);
        if (a && b) {
            changeBouts(bas, p, q);
            changeBouts(table[size_t(n + 8)], table[size_t(n + 8)].origine, p);
            changeBouts(table[size_t(n + 9)], table[size_t(n + 9)].origine, q);
        }
    }
}

// Each polygon is written whole and then cut, and the zone flags are settled last against the
// pick-up's limits. Every point has its own sauf, so one failing computation leaves the rest of
// the drawing to go on. All reaches are multiplied by k, and the angles go to cos and tan as they
// are, in radians.
void traceSA511() {
    const EtatReglages& r = reglages;
    const double k = reseau.rapportImpedance;
    ConstructionSA511 c;
    Complexe& P = c.P;
    Complexe& Q = c.Q;
    using C = ConstructionSA511;

    for (int i = 1; i <= 17; ++i) actif[size_t(i)] = true;
    actif[33] = true;
    for (int i = 41; i <= 52; ++i) actif[size_t(i)] = true;
    // Must precede the colour reads below: o refers to the live options, so they see whatever this
    // call leaves there.
    sauf([] { distingueCouleurs(); });
    const EtatOptions& o = options;

    const double phi = r.SA511_phia;
    const double phiE = r.SA511_phiae;

    // Pick-up, entries 1 .. 12, then its cuts.
    const int32_t tri = o.couleurTriphase;
    double d1 = 0, d2 = 0;
    sauf([&] { C::rect(P, -r.SA511_ra2 * k, r.SA511_xv * k); });
    sauf([&] { C::rect(Q, r.SA511_ra2 * k, r.SA511_xv * k); });
    c.segment(1, tri, 0);
    sauf([&] { C::rect(P, -r.SA511_ra2 * k, -r.SA511_xm * k); });
    sauf([&] { C::rect(Q, r.SA511_ra2 * k, -r.SA511_xm * k); });
    c.segment(12, tri, 0);
    // Distance along the angle φA at which the resistance equals the setting. With ra1 · k = 2 and
    // φA = 60°, d1 = 2 / 0.5 = 4, which gives the point (2, 3.46). If the division raises, the
    // distance stays 0.
    sauf([&] { d1 = divise(r.SA511_ra1 * k, std::cos(phi)); });
    sauf([&] { d2 = divise(r.SA511_ra2 * k, std::cos(phi)); });
    // Angles and entry numbers pair up by index: upper left, upper right, lower left, lower right.
    // Each slope runs from its inner corner at d1 to its outer end at d2, and the cuts rely on
    // that direction when they replace the far end.
    const double angles[] = {PI - phi, phi, PI + phi, 2 * PI - phi};
    const int pieces[] = {4, 5, 8, 9};
    for (int j = 0; j < 4; ++j) {
        sauf([&] { C::polaire(P, d1, angles[j]); });
        sauf([&] { C::polaire(Q, d2, angles[j]); });
        c.segment(pieces[j], tri, 0);
    }
    sauf([&] { C::rect(P, -r.SA511_ra2 * k, r.SA511_xv * k); });
    sauf([&] { C::polaire(Q, d2, PI - phi); });
    c.segment(2, tri, 0);
    sauf([&] { C::rect(P, r.SA511_ra2 * k, r.SA511_xv * k); });
    sauf([&] { C::polaire(Q, d2, phi); });
    c.segment(3, tri, 0);
    sauf([&] { C::polaire(P, d2, PI + phi); });
    sauf([&] { C::rect(Q, -r.SA511_ra2 * k, -r.SA511_xm * k); });
    c.segment(10, tri, 0);
    sauf([&] { C::polaire(P, d2, 2 * PI - phi); });
    sauf([&] { C::rect(Q, r.SA511_ra2 * k, -r.SA511_xm * k); });
    c.segment(11, tri, 0);
    // The RA1 sides run from top to bottom; the top cut replaces their origin and the bottom cut
    // their far end.
    sauf([&] { C::polaire(P, d1, PI - phi); });
    sauf([&] { C::polaire(Q, d1, PI + phi); });
    c.segment(6, tri, 0);
    sauf([&] { C::polaire(P, d1, phi); });
    sauf([&] { C::polaire(Q, d1, 2 * PI - phi); });
    c.segment(7, tri, 0);
    // The cuts read the slopes and the RA1 sides, so they come after all twelve entries are
    // written.
    sauf([] { coupeHautSA511(T, actif, 0); });
    sauf([] { coupeBasSA511(T, actif, 0); });

    // Power-swing entry at the origin.
    sauf([&] { C::rect(P, 0, 0); });
    sauf([&] { C::rect(Q, 0, 0); });
    c.segment(13, o.couleurAntipompage, 0);

    // Band, entries 41 .. 52, from the settings again, then its cuts.
    const int32_t bande = o.couleurAntipompage;
    double D = 0, largeur = 0, dessus = 0, dessous = 0;
    sauf([&] { D = verifie(r.SA511_deltar * k); });
    sauf([&] { largeur = verifie((r.SA511_ra2 + r.SA511_deltar) * k); });
    sauf([&] { dessus = verifie((r.SA511_xv + r.SA511_deltar) * k); });
    sauf([&] { dessous = verifie(-(r.SA511_xm + r.SA511_deltar) * k); });
    sauf([&] { C::rect(P, -largeur, dessus); });
    sauf([&] { C::rect(Q, largeur, dessus); });
    c.segment(41, bande, 0);
    sauf([&] { C::rect(P, -largeur, dessous); });
    sauf([&] { C::rect(Q, largeur, dessous); });
    c.segment(52, bande, 0);
    // Left-hand points move left by D, right-hand points right.
    const double anglesBande[] = {PI - phi, phi, PI + phi, -phi};
    const double decalages[] = {-1, 1, -1, 1};
    const int piecesBande[] = {44, 45, 48, 49};
    for (int j = 0; j < 4; ++j) {
        // Slopes move sideways only, so their corners keep their height: with D = 0.5 the corner
        // (2, 2) goes to (2.5, 2). The outer ends land at ra2 · k + D, which is largeur, and
        // entries 42, 43, 50 and 51 therefore stay vertical.
        sauf([&] { C::polaireDecale(P, d1, anglesBande[j], decalages[j] * D); });
        sauf([&] { C::polaireDecale(Q, d2, anglesBande[j], decalages[j] * D); });
        c.segment(piecesBande[j], bande, 0);
    }
    sauf([&] { C::rect(P, -largeur, dessus); });
    sauf([&] { C::polaireDecale(Q, d2, PI - phi, -D); });
    c.segment(42, bande, 0);
    sauf([&] { C::rect(P, largeur, dessus); });
    sauf([&] { C::polaireDecale(Q, d2, phi, D); });
    c.segment(43, bande, 0);
    sauf([&] { C::polaireDecale(P, d2, PI + phi, -D); });
    sauf([&] { C::rect(Q, -largeur, dessous); });
    c.segment(50, bande, 0);
    sauf([&] { C::polaireDecale(P, d2, -phi, D); });
    sauf([&] { C::rect(Q, largeur, dessous); });
    c.segment(51, bande, 0);
    sauf([&] { C::polaireDecale(P, d1, PI - phi, -D); });
    sauf([&] { C::polaireDecale(Q, d1, PI + phi, -D); });
    c.segment(46, bande, 0);
    sauf([&] { C::polaireDecale(P, d1, phi, D); });
    sauf([&] { C::polaireDecale(Q, d1, -phi, D); });
    c.segment(47, bande, 0);
    // The band repeats the pick-up's numbering 40 higher, which lets the same cuts serve it.
    sauf([] { coupeHautSA511(T, actif, 40); });
    sauf([] { coupeBasSA511(T, actif, 40); });

    // Directional line through the origin at π - φE, then the zone limits
    // starting on it.
    double e1 = 0, e2 = 0;
    sauf([&] { e1 = divise(r.SA511_r1 * k, std::cos(phiE)); });
    sauf([&] { e2 = divise(r.SA511_r2 * k, std::cos(phiE)); });
    // Length e2 puts the line's right-hand end at resistance r2 · k, exactly where the zone 2
    // side, entry 17, begins.
    sauf([&] { C::polaire(P, e2, PI - phiE); });
    sauf([&] { C::polaire(Q, e2, 2 * PI - phiE); });
    c.segment(33, o.couleurDirectionnel, 1);
    const int32_t zones = o.couleurZones;
    const double x1 = r.SA511_x[1] * k, x2 = r.SA511_x[2] * k;
    // On the directional line the resistance at height x1 is -x1 / tan φE: with φE = 45° and x1 =
    // 2 the limit starts at (-2, 2).
    sauf([&] { C::rect(P, -divise(x1, std::tan(phiE)), x1); });
    sauf([&] { C::rect(Q, r.SA511_r1 * k, x1); });
    c.segment(14, zones, 2);
    // The zone's right side rises from the directional line at resistance r1 · k to the end of the
    // zone's limit.
    sauf([&] { C::polaire(P, e1, -phiE); });
    sauf([&] { C::rect(Q, r.SA511_r1 * k, x1); });
    c.segment(16, zones, 2);
    sauf([&] { C::rect(P, -divise(x2, std::tan(phiE)), x2); });
    sauf([&] { C::rect(Q, r.SA511_r2 * k, x2); });
    c.segment(15, zones, 2);
    sauf([&] { C::polaire(P, e2, -phiE); });
    sauf([&] { C::rect(Q, r.SA511_r2 * k, x2); });
    c.segment(17, zones, 2);

    // A zone is drawn only strictly between the pick-up's horizontal limits.
    sauf([&] {
        // Heights are read from the written entries; the cuts shorten these two limits without
        // moving them up or down. Each right side takes the flag of its zone's limit, so the two
        // appear or vanish together.
        const double y1 = T[1].origine.im, y12 = T[12].origine.im;
        actif[14] = y12 < x1 && x1 < y1;
        actif[15] = y12 < x2 && x2 < y1;
        actif[16] = actif[14];
        actif[17] = actif[15];
    });

    // Comes last because the flags are final only after the cuts and the zone test.
    passeSegments(1, 55, {.offerte = entreesMarquees(constructeurs.segmentsActifs)});
}
