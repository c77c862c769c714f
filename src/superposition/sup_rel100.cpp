// REL 100 in the superposition: its store rows, its characteristic built from
// a slot (the out-of-step rectangles when the function is on, the phase-to-
// earth and multiphase pick-up polygons between the 105° and −15° lines, the
// limits of zones 1 and 2) and its settings page, read from the slot's copies.
#include "core/complexe.h"
#include "core/options.h"
#include "core/outils.h"
#include "network/donnees_reseau.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"

#include <cmath>

// Supplies the rows that link live settings to slot copies, a characteristic made only of straight
// segments, and the settings page. The builder restores the slot, takes resistances already in
// primary ohms and converts reactances itself, then fills fixed entry numbers from 1 to 28. The
// page restores the slot too, reads its values mostly from the copy, and prints four zones from
// one table. Both depend on the restore for the out-of-step flag, which they read from the shared
// settings.
const LignesMagasin& lignesMagasinREL100() {
    // Filled once, by the lambda's single run, and shared by later callers.
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.REL100_r1, &C::REL100_r1));
        l.push_back(ligneMagasin(r.REL100_rn1, &C::REL100_rn1));
        // Secondary and primary resistances are stored side by side. The builder and page use the
        // primary copy as it stands, so it must be up to date when the slot is saved.
        l.push_back(ligneMagasin(r.REL100_r1_ht, &C::REL100_r1_ht));
        l.push_back(ligneMagasin(r.REL100_rn1_ht, &C::REL100_rn1_ht));
        l.push_back(ligneMagasin(r.REL100_kn1, &C::REL100_kn1));
        l.push_back(ligneMagasin(r.REL100_r2, &C::REL100_r2));
        l.push_back(ligneMagasin(r.REL100_rn2, &C::REL100_rn2));
        l.push_back(ligneMagasin(r.REL100_r2_ht, &C::REL100_r2_ht));
        l.push_back(ligneMagasin(r.REL100_rn2_ht, &C::REL100_rn2_ht));
        l.push_back(ligneMagasin(r.REL100_kn2, &C::REL100_kn2));
        l.push_back(ligneMagasin(r.REL100_r3, &C::REL100_r3));
        l.push_back(ligneMagasin(r.REL100_rn3, &C::REL100_rn3));
        l.push_back(ligneMagasin(r.REL100_r3_ht, &C::REL100_r3_ht));
        l.push_back(ligneMagasin(r.REL100_rn3_ht, &C::REL100_rn3_ht));
        l.push_back(ligneMagasin(r.REL100_kn3, &C::REL100_kn3));
        l.push_back(ligneMagasin(r.REL100_r4, &C::REL100_r4));
        l.push_back(ligneMagasin(r.REL100_rn4, &C::REL100_rn4));
        l.push_back(ligneMagasin(r.REL100_r4_ht, &C::REL100_r4_ht));
        l.push_back(ligneMagasin(r.REL100_rn4_ht, &C::REL100_rn4_ht));
        l.push_back(ligneMagasin(r.REL100_kn4, &C::REL100_kn4));
        l.push_back(ligneMagasin(r.REL100_io3, &C::REL100_io3));
        l.push_back(ligneMagasin(r.SA511_ro, &C::SA511_ro));
        // Elements 1 to 4 are the ones the builder and page index: 1 and 2 for the zone reaches, 3
        // for the forward pick-up and 4 for the backward one.
        ajouteElementsMagasin(l, r.SA511_x, &C::SA511_x, 1, 4);
        ajouteElementsMagasin(l, r.SA511_tempo, &C::SA511_tempo, 1, 4);
        l.push_back(ligneMagasin(r.SA511_Teleaction, &C::SA511_Teleaction));
        l.push_back(ligneMagasin(r.SA511_porteereduite, &C::SA511_porteereduite));
        l.push_back(ligneMagasin(r.PD3A_Pompage, &C::PD3A_Pompage));
        ajouteValeursReseau(l, true);
        return l;
    }();
    return lignes;
}

namespace {

// The resistance of a zone as the copy holds it (R4 is kept as a variant).
double resistance(const QVariant& v) { return magasin::enNombre(v); }

}  // namespace

void construitREL100(ConstructionSup& c) {
    // Comes before the out-of-step test below, which reads the shared flag and would otherwise
    // follow whichever slot was restored last.
    c.restaure();
    const CopiesEmplacement& s = c.copies;
    const EtatOptions& o = options;
    // Segments 1–8 hold the out-of-step rectangles, 9–14 and 19–24 the two polygons, 15–18 and
    // 25–28 the zones. The numbers are fixed, so inserting a segment means shifting the later ones
    // and this count.
    c.N = 28;

    const double K = s.rapportImpedance;
    // The copy holds reactances as secondary values, hence the ratio here and not on the
    // resistances. Both are primary ohms from this point on.
    const double x1 = verifie(s.SA511_x[1] * K), x2 = verifie(s.SA511_x[2] * K);
    const double x3 = verifie(s.SA511_x[3] * K), x4 = verifie(s.SA511_x[4] * K);
    const double r1 = s.REL100_r1_ht, r2 = s.REL100_r2_ht, r3 = s.REL100_r3_ht;
    const double r4 = resistance(s.REL100_r4_ht);
    // One tangent, about 0.268, serves both sloping lines: the 105° line has R = −X·t and the −15°
    // line has X = −R·t.
    const double t = std::tan(degVersRad(15));

    const int32_t ap = o.couleurAntipompage;
    if (reglages.PD3A_Pompage) {
        for (int i = 0; i < 2; ++i) {
            // The second pass draws the same rectangle 1.25 times larger about the origin, in
            // entries 5 to 8. With r3 = 20 and r4 = 8, its sides move from 20 and −8 to 25 and
            // −10.
            const double e = i == 0 ? 1 : 1.25;
            const int n = 1 + 4 * i;
            c.segment(n, pointSup(e * r3, -e * x4), pointSup(e * r3, e * x3), ap);
            c.segment(n + 1, pointSup(-e * r4, e * x3), pointSup(e * r3, e * x3), ap);
            c.segment(n + 2, pointSup(-e * r4, e * x3), pointSup(-e * r4, -e * x4), ap);
            c.segment(n + 3, pointSup(e * r3, -e * x4), pointSup(-e * r4, -e * x4), ap);
        }
    } else {
        // Zero-length segments fill the eight entries so that they hold nothing from an earlier
        // build and the later numbers stay put.
        for (int i = 1; i <= 8; ++i) c.segment(i, pointSup(0, 0), pointSup(0, 0), ap);
    }

    // The phase-to-earth limits are drawn scaled by cM / cB; a loop factor
    // of 0 ends the build here.
    const auto echelle = [&](double rn) { return divise(verifie(rn * s.coefReportMono), s.coefBoucle); };
    const double rn3 = echelle(s.REL100_rn3_ht), rn4 = echelle(s.REL100_rn4_ht);

    // The pick-up polygon with resistive limits ra (forward) and rb
    // (backward) in entries e..e+5.
    const auto polygone = [&](int e, double ra, double rb, int32_t couleur) {
        c.segment(e, pointSup(ra, x3), pointSup(-x3 * t, x3), couleur);
        // This is the 105° line, crossing the origin from the backward reach up to the forward
        // one: x4 = 10 and x3 = 40 give (2.68, −10) to (−10.72, 40).
        c.segment(e + 1, pointSup(x4 * t, -x4), pointSup(-x3 * t, x3), couleur);
        c.segment(e + 2, pointSup(x4 * t, -x4), pointSup(-rb, -x4), couleur);
        c.segment(e + 3, pointSup(-rb, rb * t), pointSup(-rb, -x4), couleur);
        // The −15° line, also through the origin: rb = 10 and ra = 20 give (−10, 2.68) to (20,
        // −5.36). Together with the 105° line it separates the forward area from the backward one.
        c.segment(e + 4, pointSup(-rb, rb * t), pointSup(ra, -ra * t), couleur);
        c.segment(e + 5, pointSup(ra, x3), pointSup(ra, -ra * t), couleur);
    };
    polygone(9, rn3, rn4, o.couleurMonophase);
    polygone(19, r3, r4, o.couleurTriphase);

    // A zone: its resistive limit from the −15° line up to the reach, then
    // its reach line from the 105° line to the resistive limit.
    const auto zone = [&](int e, double r, double x, int32_t couleur) {
        // Two segments are enough, because the polygon of the same colour already carries both
        // sloping lines. The lower end sits on the −15° line, so the limit meets it without a gap.
        c.segment(e, pointSup(r, -r * t), pointSup(r, x), couleur, 2);
        c.segment(e + 1, pointSup(-x * t, x), pointSup(r, x), o.couleurZones, 2);
    };
    zone(15, echelle(s.REL100_rn1_ht), x1, o.couleurMonophase);
    zone(17, echelle(s.REL100_rn2_ht), x2, o.couleurMonophase);
    zone(25, r1, x1, o.couleurTriphase);
    zone(27, r2, x2, o.couleurTriphase);
}

namespace {

const QString ohm = QStringLiteral("W");
const QString parPhase = QStringLiteral("/ph.");

}  // namespace

void pageSupREL100(int k) {
    Imprimante& p = imprimante();
    // Done before the copy is used because the out-of-step text and the line reactance are still
    // read from shared state.
    restaureEmplacement(k);
    const CopiesEmplacement& s = copie(k);
    const bool relais1 = emplacement(k) == 1;
    sauf([&] { ouvrePageSup(9, k); });

    // Relay 2's title line is this one, printed by the opening.
    if (relais1) {
        // Size and bold are set here for relay 1 alone, yet bold is switched off below for both
        // relays, after the two heading lines.
        sauf([&] { p.policeTaille = 10; });
        sauf([&] { p.gras = true; });
        sauf([&] { imprimeTexte(0, QStringLiteral("protective relay REL 100")); });
    }
    sauf([&] { placeColonne(106); });
    sauf([&] { imprimeNombre(QStringLiteral("factors")); });
    sauf([&] { placeColonne(134); });
    sauf([&] { imprimeNombre(QStringLiteral("primary values")); });
    sauf([&] { placeColonne(163); });
    sauf([&] { imprimeNombre(QStringLiteral("percentage")); });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
    sauf([&] { placeColonne(106); });
    sauf([&] { imprimeNombre(relais1 ? QStringLiteral("ou secondary values") : QStringLiteral("or secondary values")); });
    sauf([&] { p.gras = false; });
    sauf([&] { p.finLigne(); });
    sauf([&] { p.finLigne(); });

    // The slot's own out-of-step flag, as its restore has just set it.
    sauf([&] {
        imprimeTexte(0, reglages.PD3A_Pompage ? QStringLiteral("out of step enabled")
                                              : QStringLiteral("out of step disabled"),
                     true);
    });

    struct Zone {
        const char* terre;
        const char* phases;
        const char* reactance;
        const char* facteur;
        // Each pair holds the secondary then the primary value. x has no primary partner, since
        // the loop computes it from the ratio.
        double rn, rnHt, r, rHt, x, kn;
    };
    // Order matters: the fourth row, the backward pick-up, is recognised by its position at the
    // end of the loop.
    const Zone zones[] = {
        {"first zone phase to earth resistance", "first zone phase to phase resistance", "first zone reactance",
         "first zone earth factor", s.REL100_rn1, s.REL100_rn1_ht, s.REL100_r1, s.REL100_r1_ht, s.SA511_x[1],
         s.REL100_kn1},
        {"second zone phase to earth resistance", "second zone phase to phase resistance", "second zone reactance",
         "second zone earth factor", s.REL100_rn2, s.REL100_rn2_ht, s.REL100_r2, s.REL100_r2_ht, s.SA511_x[2],
         s.REL100_kn2},
        {"maximal resistance of a phase to earth fault on forward pick up",
         "maximal resistance of a phase to phase fault on forward pick up", "maximal reactance of forward pick up",
         "third zone earth factor", s.REL100_rn3, s.REL100_rn3_ht, s.REL100_r3, s.REL100_r3_ht, s.SA511_x[3],
         s.REL100_kn3},
        {"maximal resistance of a phase to earth fault on backward pick up",
         "maximal resistance of a phase to phase fault on backward pick up", "maximal reactance of backward pick up",
         "fourth zone earth factor", s.REL100_rn4, s.REL100_rn4_ht, s.REL100_r4, magasin::enNombre(s.REL100_r4_ht),
         s.SA511_x[4], s.REL100_kn4},
    };
    const double K = s.rapportImpedance;
    // Iterates by reference on purpose: the test on the last zone compares addresses, and a copied
    // element would never match zones[3].
    for (const Zone& z : zones) {
        sauf([&] { imprimeLigneReglage(0, QString::fromUtf8(z.terre), z.rn, z.rnHt, 0, ohm, parPhase); });
        sauf([] { avanceJauge(1); });
        sauf([&] { imprimeLigneReglage(0, QString::fromUtf8(z.phases), z.r, z.rHt, 0, ohm, parPhase); });
        sauf([] { avanceJauge(1); });
        // With a line reactance of 0 its share prints the mark.
        sauf([&] {
            const double primaire = K * z.x;
            // The share is taken on primary values: a reach of 32 on a line of 40 prints 80. It is
            // computed under its own guard so that the two reactances still print when it fails.
            const double pourcentage = valeurOuNonFinie([&] { return divise(primaire, reseau.xLigne) * 100; });
            imprimeLigneReglage(0, QString::fromUtf8(z.reactance), z.x, primaire, pourcentage, ohm, parPhase);
        });
        sauf([] { avanceJauge(1); });
        sauf([&] { imprimeLibelle(0, QString::fromUtf8(z.facteur)); });
        sauf([&] { imprimeValeur(95, z.kn); });
        sauf([&] { p.finLigne(); });
        sauf([] { avanceJauge(1); });
        // Relay 2's page ends on its last earth factor.
        if (relais1 || &z != &zones[3]) sauf([&] { p.finLigne(); });
    }
}
