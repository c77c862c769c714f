// PD3A in the superposition: its store rows, its characteristic built from a
// slot (every figure at once: the single-phase and three-phase start-up
// quadrilaterals, the reach lines in both widths, the power-swing band, the
// directional line sized from the set resistance) and its settings page.
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/options.h"
#include "core/outils.h"
#include "network/donnees_reseau.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/reglages.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"

#include <cmath>

// Built once, on the first call, with rows that refer to the live settings. Both the desired
// reaches and the set reaches (the Reg values) are stored; the builder and the page use the set
// ones.
const LignesMagasin& lignesMagasinPD3A() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        // The desired reaches share the PDS copies.
        l.push_back(ligneMagasin(r.PD3A_X1_HT, &C::PDS_X1_HT));
        // Because these copies are shared, a slot can hold the desired reaches of PD3A or the
        // reaches of PDS, not both. The slot has to be read with the model that saved it.
        l.push_back(ligneMagasin(r.PD3A_X2_HT, &C::PDS_X2_HT));
        l.push_back(ligneMagasin(r.PD3A_X3_HT, &C::PDS_X3_HT));
        l.push_back(ligneMagasin(r.PD3A_X4_HT, &C::PDS_X4_HT));
        l.push_back(ligneMagasin(r.PD3A_X1Reg_HT, &C::PD3A_X1Reg_HT));
        l.push_back(ligneMagasin(r.PD3A_X2Reg_HT, &C::PD3A_X2Reg_HT));
        l.push_back(ligneMagasin(r.PD3A_X3reg_HT, &C::PD3A_X3reg_HT));
        l.push_back(ligneMagasin(r.PD3A_X4Reg_HT, &C::PD3A_X4Reg_HT));
        l.push_back(ligneMagasin(r.PD3A_rreg_HT, &C::PD3A_rreg_HT));
        l.push_back(ligneMagasin(r.PD3A_rdLimite1, &C::PD3A_rdLimite1));
        l.push_back(ligneMagasin(r.PD3A_rdLimite3, &C::PD3A_rdLimite3));
        l.push_back(ligneMagasin(r.PD3A_rdLimite2, &C::PD3A_rdLimite2));
        l.push_back(ligneMagasin(r.PD3A_Rd_HT, &C::PD3A_Rd_HT));
        l.push_back(ligneMagasin(r.PD3A_Pompage, &C::PD3A_Pompage));
        l.push_back(ligneMagasin(r.PD3A_pos_teta, &C::PD3A_pos_teta));
        l.push_back(ligneMagasin(r.PD3A_teta, &C::PD3A_teta));
        l.push_back(ligneMagasin(r.PD3A_ko_reg, &C::PD3A_ko_reg));
        l.push_back(ligneMagasin(r.PD3A_t1, &C::PD3A_t1));
        l.push_back(ligneMagasin(r.PD3A_t2, &C::PD3A_t2));
        l.push_back(ligneMagasin(r.PD3A_t3, &C::PD3A_t3));
        l.push_back(ligneMagasin(r.PD3A_t4, &C::PD3A_t4));
        l.push_back(ligneMagasin(r.PD3A_deltarInt, &C::PD3A_deltarInt));
        l.push_back(ligneMagasin(r.PD3A_deltar, &C::PD3A_deltar));
        // coefBoucle is kept for PD3A because the builder divides by the slot's copy of it to get
        // the single-phase width.
        ajouteValeursReseau(l, true);
        return l;
    }();
    return lignes;
}

// Draws from the slot's copies, using live settings only for the values it derives. Figure numbers
// are fixed: 1 to 4 are the single-phase zone lines, 5 to 8 the three-phase ones, the
// quadrilaterals start at 9, 13 and 17 with room for four numbers each, 21 to 24 are empty and 25
// is the directional line. N must cover the highest number.
void construitPD3A(ConstructionSup& c) {
    c.restaure();
    distingueCouleurs();
    const CopiesEmplacement& s = c.copies;
    EtatReglages& r = reglages;
    const EtatOptions& o = options;
    c.N = 25;

    const double R = s.PD3A_rreg_HT;
    const double x1 = s.PD3A_X1Reg_HT, x2 = s.PD3A_X2Reg_HT, x3 = s.PD3A_X3reg_HT, x4 = s.PD3A_X4Reg_HT;

    // Directional line through the origin, square to the slot's own line,
    // each end R |sin φ| from the origin.
    const double sn = std::sin(s.argLigne), cs = std::cos(s.argLigne);
    // With R = 10 and a line at 45 degrees the ends are (5, -5) and (-5, 5). At 90 degrees they
    // lie on the horizontal axis, at (10, 0) and (-10, 0).
    c.segment(25, pointSup(R * sn * sn, -R * sn * cs), pointSup(-R * sn * sn, R * sn * cs), o.couleurDirectionnel);

    // θ from the switch position, in whole degrees.
    r.PD3A_teta = versEntier(40.0 + versEntier(5.0 * s.PD3A_pos_teta));
    // A switch position of 3 gives 40 + 15 = 55 degrees. This replaces the live PD3A_teta that the
    // restore has just set, and the slopes below follow the computed angle, not the stored one.
    const double t = verifie(std::tan(degVersRad(r.PD3A_teta)));
    // Single-phase half-width: with coefReportMono 0.8, R 20 and coefBoucle 1.6 it is 16 / 1.6 =
    // 10.
    const double rm = divise(s.coefReportMono * R, s.coefBoucle);
    c.quadrilatere(17, rm, x3, x4, t, o.couleurMonophase);

    // The three-phase half-width, kept (and read back) as a Single.
    const double elargit = verifie(divise(1, t * std::sqrt(3.0)) + 1);
    // The factor is 1 + 1 / (√3 tan θ). At 60 degrees it is 1 + 1/3, so R = 30 gives a half-width
    // of 20.
    r.PD3A_rTrace = versSimple(elargit * (R / 2));
    const double rt = r.PD3A_rTrace;
    c.quadrilatere(9, rt, x3, x4, t, o.couleurTriphase);

    const double zones[] = {x1, x2, x3, -x4};
    // The fourth reach is stored as a positive size but lies backward, so its line is drawn at
    // -x4. The quadrilaterals take x4 unsigned.
    for (int i = 0; i < 4; ++i) c.ligneZone(1 + i, rm, zones[i], t, o.couleurMonophase);
    for (int i = 0; i < 4; ++i) c.ligneZone(5 + i, rt, zones[i], t, o.couleurZones);

    // Power-swing band: widened on both sides, lowered at the bottom.
    r.PDS_delta = verifie(elargit * double(s.PD3A_deltarInt));
    // With a half-width of 20, a factor of 4/3 and PD3A_deltarInt 3, the band is 20 + 4 = 24 wide
    // on each side. Its top stays at x3, while the bottom goes from x4 = 10 to 12 for a
    // PD3A_deltar of 2. The widening is left in the live PDS_delta, which is also a setting in the
    // PDS rows.
    c.quadrilatere(13, verifie(rt + r.PDS_delta), x3, verifie(double(s.PD3A_deltar) + x4), t, o.couleurAntipompage);

    const Complexe origine{};
    // PD3A has nothing to draw at 21 to 24, which PDS uses for its fourth quadrilateral.
    // Zero-length segments at the origin fill them, so every figure from 1 to N is defined.
    for (int i = 21; i <= 24; ++i) c.segment(i, origine, origine, o.couleurAntipompage);
}

// Unlike the EPAC page, this one stores primary settings and divides to get the secondary ones.
// Restore, conversions and printing must stay in that order: the conversions read the restored
// live values, and the rows print their results.
void pageSupPD3A(int k) {
    EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    restaureEmplacement(k);
    // With a ratio of 2, a primary reach of 8 gives a secondary 4.
    convertitOuZero(r.PD3A_X1reg_BT, r.PD3A_X1Reg_HT, n.rapportImpedance);
    convertitOuZero(r.PD3A_X2reg_BT, r.PD3A_X2Reg_HT, n.rapportImpedance);
    convertitOuZero(r.PD3A_X3reg_BT, r.PD3A_X3reg_HT, n.rapportImpedance);
    convertitOuZero(r.PD3A_X4reg_BT, r.PD3A_X4Reg_HT, n.rapportImpedance);
    double rregBT = 0;
    // PD3A_rreg_BT is single precision and cannot be bound to the double reference, so the
    // division goes through a local first. If the narrowing then fails, the old PD3A_rreg_BT
    // stays.
    convertitOuZero(rregBT, double(r.PD3A_rreg_HT), n.rapportImpedance);
    sauf([&] { r.PD3A_rreg_BT = versSimple(rregBT); });
    convertitOuZero(r.PD3A_Rd_bt, r.PD3A_Rd_HT, n.rapportImpedance);
    sauf([&] { ouvrePageSup(3, k); });

    const QString ohm = QStringLiteral("W");
    const QString parBoucle = QStringLiteral("/b");
    const QString parPhase = QStringLiteral("/ph");
    sauf([&] {
        imprimeLigneReglage(0, QStringLiteral("maximal detectable resistance "), r.PD3A_Rd_bt, r.PD3A_Rd_HT, 0, ohm,
                            parBoucle);
    });
    sauf([] { avanceJauge(1); });
    // Only relay 1 prints the set resistance; relay 2 goes straight on to the zones. The gauge
    // therefore takes nine steps for relay 1 and eight for relay 2.
    if (emplacement(k) == 1) {
        // Relay 1's first label is still bold; the set value follows it.
        sauf([&] { p.gras = false; });
        sauf([&] {
            imprimeLigneReglage(0, QStringLiteral("maximal detectable resistance"), double(r.PD3A_rreg_BT),
                                double(r.PD3A_rreg_HT), 0, ohm, parBoucle);
        });
        sauf([] { avanceJauge(1); });
    }
    sauf([&] { p.finLigne(); });
    sauf([] { imprimeTitreSection(QStringLiteral("zone setting")); });
    sauf([] { avanceJauge(1); });
    sauf([&] { imprimeLigneReglage(5, QStringLiteral("first zone reactance"), r.PD3A_X1reg_BT, r.PD3A_X1Reg_HT, 0, ohm, parPhase); });
    sauf([] { avanceJauge(1); });
    sauf([&] { imprimeLigneReglage(5, QStringLiteral("second zone reactance"), r.PD3A_X2reg_BT, r.PD3A_X2Reg_HT, 0, ohm, parPhase); });
    sauf([] { avanceJauge(1); });
    sauf([&] {
        imprimeLigneReglage(5, QStringLiteral("third zone reactance: X3reg"), r.PD3A_X3reg_BT, r.PD3A_X3reg_HT, 0, ohm,
                            parPhase);
    });
    sauf([] { avanceJauge(1); });
    sauf([&] {
        imprimeLigneReglage(5, QStringLiteral("fourth zone reactance (backward): X4reg"), r.PD3A_X4reg_BT,
                            r.PD3A_X4Reg_HT, 0, ohm, parPhase);
    });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
    sauf([&] { imprimeLigneReglage(0, QStringLiteral("earth factor"), r.PD3A_ko_reg, 0, 0, QString(), QString()); });
    sauf([] { avanceJauge(1); });
    // Prints the angle as the slot stored it. The page does not derive it from the switch
    // position; only construitPD3A does.
    sauf([&] {
        imprimeLigneReglage(0, QStringLiteral("line argument"), double(r.PD3A_teta), 0, 0, QStringLiteral("  °"),
                            QString());
    });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
}
