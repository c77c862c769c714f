// S321-5 in the superposition: its store rows, its characteristic built from
// the slot's copies without a restore (the four mho circles, the two
// out-of-step rectangles when the function is on, the four phase-to-earth
// quadrilaterals), each step skipped when it fails, and its settings page,
// which has no trap of its own: a failing statement ends the page.
#include "characteristics/constructeurs.h"
#include "characteristics/figure_s321.h"
#include "core/complexe.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/reglages.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"

// Carries one slot's S321 settings from the store to the drawing and to the printed page. The list
// of rows pairs live settings with their copies in the slot. The builder takes its settings
// straight from those copies and fills segment entries 1 to 24 and arc entries 1 to 4. The page
// goes the other way: it restores the slot first, then reads the live settings and the live
// impedance ratio. A setting newly used by the builder or the page therefore needs its row in the
// list.
const LignesMagasin& lignesMagasinS321() {
    // The list is built on the first call and kept; later calls return the same object.
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.S321_ir1_bt, &C::S321_ir1_bt));
        l.push_back(ligneMagasin(r.S321_ir2_bt, &C::S321_ir2_bt));
        l.push_back(ligneMagasin(r.S321_ir3_bt, &C::S321_ir3_bt));
        l.push_back(ligneMagasin(r.S321_ir4_bt, &C::S321_ir4_bt));
        l.push_back(ligneMagasin(r.S321_iab1_bt, &C::S321_iab1_bt));
        l.push_back(ligneMagasin(r.S321_iab2_bt, &C::S321_iab2_bt));
        l.push_back(ligneMagasin(r.S321_iab3_bt, &C::S321_iab3_bt));
        l.push_back(ligneMagasin(r.S321_iab4_bt, &C::S321_iab4_bt));
        l.push_back(ligneMagasin(r.S321_ia1_bt, &C::S321_ia1_bt));
        l.push_back(ligneMagasin(r.S321_ia2_bt, &C::S321_ia2_bt));
        l.push_back(ligneMagasin(r.S321_ia3_bt, &C::S321_ia3_bt));
        l.push_back(ligneMagasin(r.S321_ia4_bt, &C::S321_ia4_bt));
        l.push_back(ligneMagasin(r.S321_iav_bt, &C::S321_iav_bt));
        l.push_back(ligneMagasin(r.S321_iam_bt, &C::S321_iam_bt));
        l.push_back(ligneMagasin(r.S321_a2, &C::S321_a2));
        l.push_back(ligneMagasin(r.S321_z1_bt, &C::S321_z1_bt));
        // Some S321 settings live in fields named for other relays: the zone 2 reach here, the
        // earth reactances in PDS_X1_HT to PDS_X4_HT and the earth resistances in REL100_r1_ht to
        // REL100_r4_ht. The builder and the page both read them, so these rows belong here.
        l.push_back(ligneMagasin(r.RAZOA_z2_ht, &C::RAZOA_z2_ht));
        l.push_back(ligneMagasin(r.S321_z3_bt, &C::S321_z3_bt));
        l.push_back(ligneMagasin(r.S321_z4_bt, &C::S321_z4_bt));
        l.push_back(ligneMagasin(r.PDS_X1_HT, &C::PDS_X1_HT));
        l.push_back(ligneMagasin(r.PDS_X2_HT, &C::PDS_X2_HT));
        l.push_back(ligneMagasin(r.PDS_X3_HT, &C::PDS_X3_HT));
        l.push_back(ligneMagasin(r.PDS_X4_HT, &C::PDS_X4_HT));
        l.push_back(ligneMagasin(r.REL100_r1_ht, &C::REL100_r1_ht));
        l.push_back(ligneMagasin(r.REL100_r2_ht, &C::REL100_r2_ht));
        l.push_back(ligneMagasin(r.REL100_r3_ht, &C::REL100_r3_ht));
        l.push_back(ligneMagasin(r.REL100_r4_ht, &C::REL100_r4_ht));
        l.push_back(ligneMagasin(r.S321_r1r6_bt, &C::S321_r1r6_bt));
        l.push_back(ligneMagasin(r.S321_r1l6_bt, &C::S321_r1l6_bt));
        l.push_back(ligneMagasin(r.S321_r1r5_bt, &C::S321_r1r5_bt));
        l.push_back(ligneMagasin(r.S321_r1l5_bt, &C::S321_r1l5_bt));
        l.push_back(ligneMagasin(r.S321_x1t6_bt, &C::S321_x1t6_bt));
        l.push_back(ligneMagasin(r.S321_x1b6_bt, &C::S321_x1b6_bt));
        l.push_back(ligneMagasin(r.S321_x1t5_bt, &C::S321_x1t5_bt));
        l.push_back(ligneMagasin(r.S321_x1b5_bt, &C::S321_x1b5_bt));
        l.push_back(ligneMagasin(r.S321_zav_bt, &C::S321_zav_bt));
        l.push_back(ligneMagasin(r.S321_zam_bt, &C::S321_zam_bt));
        // The relay's earth factors KO1M and KOM; the slot's line earth
        // factor is kept apart (koLigne).
        l.push_back(ligneMagasin(r.koReglage1, &C::koReglage1));
        l.push_back(ligneMagasin(r.koReglage2, &C::koReglage2));
        l.push_back(ligneMagasin(r.S321_ako1, &C::S321_ako1));
        l.push_back(ligneMagasin(r.S321_ako2, &C::S321_ako2));
        l.push_back(ligneMagasin(r.PD3A_Pompage, &C::PD3A_Pompage));
        l.push_back(ligneMagasin(r.S321_coefR, &C::S321_coefR));
        ajouteValeursReseau(l, true);
        return l;
    }();
    return lignes;
}

// Read from the slot's copies only, the line angle, the resistance factor
// and the out-of-step option included: the live values hold whatever the
// last restore, edit or calculation left, often the other relay's.
void construitS321(ConstructionSup& c) {
    using namespace figureS321;
    const CopiesEmplacement& s = c.copies;
    // Segments 1 to 8 belong to the two rectangles and 9 to 24 to the four quadrilaterals. The
    // numbering stays the same when the out-of-step function is off.
    c.N = 24;
    c.M = 4;
    c.Mp = 4;
    // Runs before a colour is taken from the options: the table of circles below copies its
    // colours by value, so a later change would not reach it.
    sauf([] { distingueCouleurs(); });
    const EtatOptions& o = options;

    const double phi = s.argLigne;
    const double coef = s.S321_coefR;
    // Only -1 draws the rectangles; 0, 1 or another value takes the branch that writes zero
    // segments.
    const bool bande = s.PD3A_Pompage == -1;

    // Working points of this build: a point whose step fails keeps what it
    // last held in this build, 0 at first.
    Complexe centre, bord, A, B, D1, D2;
    std::array<Complexe, 4> coins{};
    const Complexe zero{};

    // One mho circle: its reach, the direction of that reach in radians, and its colour.
    struct Mho {
        double portee, angle;
        int32_t couleur;
    };
    // Zone 3 looks backward: its reach is stored like the others and half a turn is added to the
    // line angle instead.
    const Mho cercles[4] = {{s.S321_z1_bt, phi, o.couleurZones},
                            {s.RAZOA_z2_ht, phi, o.couleurZones},
                            {s.S321_z3_bt, phi + PI, o.couleurTriphase},
                            {s.S321_z4_bt, phi, o.couleurTriphase}};
    for (int i = 1; i <= 4; ++i) {
        const Mho& m = cercles[i - 1];
        sauf([&] { centre = centreCercle(m.portee, m.angle); });
        sauf([&] { bord = bordCercle(m.portee, m.angle); });
        // Start and end are the same point, which makes the arc a full circle.
        sauf([&] { c.arc(i, centre, bord, bord, m.couleur); });
    }

    if (bande) {
        // Zone 6 (outer) in entries 1..4, zone 5 (inner) in 5..8.
        const double limites[2][4] = {{s.S321_r1r6_bt, s.S321_r1l6_bt, s.S321_x1t6_bt, s.S321_x1b6_bt},
                                      {s.S321_r1r5_bt, s.S321_r1l5_bt, s.S321_x1t5_bt, s.S321_x1b5_bt}};
        for (int z = 0; z < 2; ++z) {
            const double* l = limites[z];
            // All four corners come before the sides, because a side takes two of them through
            // cotesRectangle. The array is shared by both zones, so a zone 5 corner that fails
            // keeps the zone 6 one.
            for (int i = 0; i < 4; ++i) sauf([&] { coins[size_t(i)] = coinRectangle(i, l[0], l[1], l[2], l[3]); });
            for (int i = 0; i < 4; ++i)
                sauf([&] {
                    const int* cote = cotesRectangle[i];
                    // For example, the third side (i = 2) of zone 5 (z = 1) goes to entry 1 + 4 +
                    // 2 = 7.
                    c.segment(1 + 4 * z + i, coins[size_t(cote[0])], coins[size_t(cote[1])], o.couleurAntipompage);
                });
        }
    } else {
        // Entries 1 to 8 still count in N, so they are written as segments of no length at the
        // origin.
        for (int i = 1; i <= 8; ++i) sauf([&] { c.segment(i, zero, zero, o.couleurAntipompage); });
    }

    const double resistances[4] = {s.REL100_r1_ht, s.REL100_r2_ht, s.REL100_r3_ht,
                                   magasin::enNombre(s.REL100_r4_ht)};
    // The zone 3 reactance is negated here to place its limit on the backward side; the page
    // prints it with its stored sign.
    const double hauteurs[4] = {s.PDS_X1_HT, s.PDS_X2_HT, -s.PDS_X3_HT, s.PDS_X4_HT};
    for (int z = 0; z < 4; ++z) {
        // Four entries for each zone: 9 to 12 for the first, 21 to 24 for the last, which ends
        // exactly at N.
        const int e = 9 + 4 * z;
        const int32_t couleur = z < 2 ? o.couleurZones : o.couleurMonophase;
        const double y = hauteurs[z];
        // Here rho is the zone's resistance times the factor, not the impedance ratio. It is
        // called inside the steps so that a failing product skips a single point and not the rest
        // of the build.
        const auto rho = [&] { return verifie(coef * resistances[z]); };
        sauf([&] { A = coinDroit(rho(), y, phi); });
        sauf([&] { B = coinGauche(rho(), y, phi); });
        sauf([&] { c.segment(e, A, B, couleur); });
        sauf([&] { D1 = piedGauche(rho(), phi); });
        sauf([&] { c.segment(e + 1, D1, B, couleur); });
        sauf([&] { D2 = piedDroit(rho(), phi); });
        // The side joining the two feet takes the directional colour in all four zones; the other
        // three sides take the zone's own.
        sauf([&] { c.segment(e + 2, D1, D2, o.couleurDirectionnel); });
        sauf([&] { c.segment(e + 3, A, D2, couleur); });
    }
}

namespace {

// One row: the label in italics at 0, the device code in bold at 90, the
// secondary value in bold at 123, the primary value at 153; no unit.
void rangeeS321(const char* libelle, const char* code, double primaire) {
    Imprimante& p = imprimante();
    placeColonne(0);
    p.gras = false;
    p.italique = true;
    p.imprime(QString::fromUtf8(libelle));
    p.italique = false;
    p.gras = true;
    placeColonne(90);
    p.imprime(QString::fromUtf8(code));
    placeColonne(123);
    // The value passed in is primary, for fields ending in _bt as well as _ht. With a ratio of 4,
    // a value of 20 prints 5 here and 20 at 153. The label and code are already out when the
    // division runs, so a ratio of 0 leaves the row without its numbers.
    imprimeNombre(divise(primaire, reseau.rapportImpedance));
    placeColonne(153);
    p.gras = false;
    imprimeNombre(primaire);
    p.finLigne();
}

// Leaves bold on; rangeeS321 sets its own styles, so the next row's label is not affected.
void titreS321(const char* texte) {
    Imprimante& p = imprimante();
    p.gras = true;
    placeColonne(0);
    p.imprime(QString::fromUtf8(texte), true);
}

}  // namespace

// No trap: a failing statement (a ratio of 0) ends the page there, and the
// print job goes on after it.
void pageSupS321(int k) {
    Imprimante& p = imprimante();
    const bool relais1 = emplacement(k) == 1;
    if (!relais1) p.finLigne();
    // Must come before the rows: they read the live settings and ratio, which could otherwise
    // belong to the other relay.
    restaureEmplacement(k);
    ouvrePageSup(12, k);
    avanceJauge(1);

    const EtatReglages& r = reglages;
    titreS321("phase to phase loop setting");
    avanceJauge(1);
    rangeeS321("impedance zone 1", "Z1MG ", r.S321_z1_bt);
    avanceJauge(1);
    rangeeS321("impedance zone 2", "Z2MG ", r.RAZOA_z2_ht);
    avanceJauge(1);
    rangeeS321("backward zone setting", "Z3MG ", r.S321_z3_bt);
    avanceJauge(1);
    rangeeS321("forward zone setting", "Z4MG ", r.S321_z4_bt);
    p.finLigne();
    avanceJauge(1);

    titreS321("phase to earth loop setting");
    avanceJauge(1);
    rangeeS321("reactance zone 1", "XG1 ", r.PDS_X1_HT);
    avanceJauge(1);
    rangeeS321("reactance zone 2", "XG2 ", r.PDS_X2_HT);
    avanceJauge(1);
    // The relay changes only the wording; the code and the value are the same for both.
    rangeeS321(relais1 ? "backward reactance setting" : "backward zone reactance", "XG3 ", r.PDS_X3_HT);
    avanceJauge(1);
    rangeeS321(relais1 ? "forward reactance" : "forward zone reactance", "XG4 ", r.PDS_X4_HT);
    avanceJauge(1);
    // Resistances are printed as set, without the factor S321_coefR: with a factor of 1.2, a
    // setting of 20 is drawn from 24 and printed as 20.
    rangeeS321("resistance zone 1", "RG1 ", r.REL100_r1_ht);
    avanceJauge(1);
    rangeeS321("resistance zone 2", "RG2 ", r.REL100_r2_ht);
    avanceJauge(1);
    rangeeS321("backward resistance", "RG3 ", r.REL100_r3_ht);
    avanceJauge(1);
    rangeeS321("forward resistance", "RG4 ", r.REL100_r4_ht);
    p.finLigne();
    // With the function off the page ends here after 14 gauge steps; the section below adds 9
    // more.
    if (!r.PD3A_Pompage) return;

    avanceJauge(1);
    titreS321(relais1 ? "setting of the anti out of step characteristic" : "out of step characteristic setting");
    avanceJauge(1);
    // The page lists zone 5 before zone 6, the reverse of the builder's entries.
    rangeeS321("forward reactance zone 5", "X1T5 ", r.S321_x1t5_bt);
    avanceJauge(1);
    rangeeS321("backward reactance zone 5", "X1B5 ", r.S321_x1b5_bt);
    avanceJauge(1);
    rangeeS321("forward resistance zone 5", "R1R5 ", r.S321_r1r5_bt);
    avanceJauge(1);
    rangeeS321("backward resistance zone 5", "R1L5 ", r.S321_r1l5_bt);
    avanceJauge(1);
    rangeeS321("forward reactance zone 6", "X1T6 ", r.S321_x1t6_bt);
    avanceJauge(1);
    rangeeS321("backward reactance zone 6", "X1B6 ", r.S321_x1b6_bt);
    avanceJauge(1);
    rangeeS321("forward resistance zone 6", "R1R6 ", r.S321_r1r6_bt);
    avanceJauge(1);
    rangeeS321("backward resistance zone 6", "R1L6 ", r.S321_r1l6_bt);
}
