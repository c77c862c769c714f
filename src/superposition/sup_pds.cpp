// PDS in the superposition: its store rows, its characteristic built from a
// slot (all figures at once: three-phase, power swing, single phase and its
// power swing, zone lines at the single-phase width, the directional line
// sized from the settings) and its settings page.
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

// Built once, on the first call. Several rows save live variables that PD3A uses as well, such as
// PD3A_ko_reg, PD3A_teta and PD3A_t1, so restoring a PDS slot also changes what the PD3A code
// sees.
const LignesMagasin& lignesMagasinPDS() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.PDS_X1_HT, &C::PDS_X1_HT));
        l.push_back(ligneMagasin(r.PDS_X2_HT, &C::PDS_X2_HT));
        l.push_back(ligneMagasin(r.PDS_X3_HT, &C::PDS_X3_HT));
        l.push_back(ligneMagasin(r.PDS_X4_HT, &C::PDS_X4_HT));
        // One live variable with two homes: PDS stores PD3A_Rd_HT in the copy PDS_Rd_HT, PD3A in
        // the copy of its own name. Builders reading the copies must use the one of their model.
        l.push_back(ligneMagasin(r.PD3A_Rd_HT, &C::PDS_Rd_HT));
        l.push_back(ligneMagasin(r.PDS_delta, &C::PDS_delta));
        l.push_back(ligneMagasin(r.PD3A_ko_reg, &C::PD3A_ko_reg));
        l.push_back(ligneMagasin(r.SA511_Teleaction, &C::SA511_Teleaction));
        l.push_back(ligneMagasin(r.PD3A_Acceleration, &C::PD3A_Acceleration));
        l.push_back(ligneMagasin(r.PDS_Doublee, &C::PDS_Doublee));
        l.push_back(ligneMagasin(r.PD3A_teta, &C::PD3A_teta));
        l.push_back(ligneMagasin(r.PD3A_t1, &C::PD3A_t1));
        l.push_back(ligneMagasin(r.PDS_t2r, &C::PDS_t2r));
        l.push_back(ligneMagasin(r.PDS_t2n, &C::PDS_t2n));
        l.push_back(ligneMagasin(r.PD3A_t3, &C::PD3A_t3));
        l.push_back(ligneMagasin(r.PDS_kRd, &C::PDS_kRd));
        ajouteValeursReseau(l, true);
        return l;
    }();
    return lignes;
}

// Mixes the slot's copies with the live settings, which agree only once the restore has run. The
// figure numbers follow construitPD3A, except that 21 holds a real quadrilateral here.
void construitPDS(ConstructionSup& c) {
    c.restaure();
    const CopiesEmplacement& s = c.copies;
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;
    c.N = 25;

    const double rd = s.PDS_Rd_HT, x1 = s.PDS_X1_HT, x2 = s.PDS_X2_HT, x3 = s.PDS_X3_HT, x4 = s.PDS_X4_HT;
    // PD3A_teta is in degrees and has to be converted; argLigne just below is already in radians.
    const double t = verifie(std::tan(degVersRad(s.PD3A_teta)));
    const double u = verifie(std::tan(s.argLigne));
    // PDS_delta is a secondary value, so the ratio brings it to primary: a ratio of 2 and a delta
    // of 3 give 6.
    const double b = verifie(s.rapportImpedance * s.PDS_delta);
    // The set resistance is a full width and the quadrilaterals take half of it. Going on with rd
    // = 20 and b = 6, the three-phase half-width is 10 and the power-swing one 16.
    const double rt = rd / 2;
    const double rp = verifie(b + rd / 2);
    // PDS_kRd widens the single-phase figure: 1.5 × 20 / 2 = 15.
    const double rm = verifie(r.PDS_kRd * rd / 2);
    // The single-phase power-swing half-width, which is PDS_kRd times the whole of rp: 9 + 15 =
    // 24, or 1.5 × 16. It is computed from live values, so it matches rp only after a complete
    // restore.
    const double rq = verifie(n.rapportImpedance * r.PDS_delta * r.PDS_kRd + r.PD3A_Rd_HT * r.PDS_kRd / 2);
    // The two relays size their directional line differently.
    const double k = c.k == 1 ? verifie(divise(n.coefReportMono * rd, n.coefBoucle) + b) : verifie(rm + b);

    const double u2 = verifie(u * u);
    // Gets sin² and sin·cos from the tangent alone. For a line at 45 degrees u is 1 and both are
    // 0.5, so k = 21 puts the ends at (10.5, -10.5) and (-10.5, 10.5), square to the line.
    const double sin2 = u2 / (u2 + 1), sinCos = u / (u2 + 1);
    c.segment(25, pointSup(k * sin2, -k * sinCos), pointSup(-k * sin2, k * sinCos), o.couleurDirectionnel);

    c.quadrilatere(9, rt, x3, x4, t, o.couleurTriphase);
    c.quadrilatere(13, rp, x3, x4, t, o.couleurAntipompage);
    c.quadrilatere(17, rm, x3, x4, t, o.couleurMonophase);
    // The last quadrilateral takes its reaches and slope from the live settings, like its width
    // rq, where the other three use the copies.
    const double tLive = verifie(std::tan(degVersRad(r.PD3A_teta)));
    c.quadrilatere(21, rq, r.PDS_X3_HT, r.PDS_X4_HT, tLive, o.couleurMonophase);

    // Zone lines are drawn at the single-phase width only. The fourth is negated because that zone
    // lies backward.
    c.ligneZone(1, rm, x1, t, o.couleurZones);
    c.ligneZone(2, rm, x2, t, o.couleurZones);
    c.ligneZone(3, rm, x3, t, o.couleurZones);
    c.ligneZone(4, rm, -x4, t, o.couleurZones);
}

// Works in the order of the PD3A page: restore, derive the secondary values, open, then print. The
// gauge takes nine steps for either relay, each guarded apart from its row.
void pageSupPDS(int k) {
    EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    restaureEmplacement(k);
    convertitOuZero(r.PDS_X1_bt, r.PDS_X1_HT, n.rapportImpedance);
    convertitOuZero(r.PDS_X2_bt, r.PDS_X2_HT, n.rapportImpedance);
    convertitOuZero(r.PDS_x3_bt, r.PDS_X3_HT, n.rapportImpedance);
    // PDS_x4 receives the secondary fourth reach, although its name lacks the ending of the
    // others; PDS_X4_HT is the primary one.
    convertitOuZero(r.PDS_x4, r.PDS_X4_HT, n.rapportImpedance);
    convertitOuZero(r.PD3A_Rd_bt, r.PD3A_Rd_HT, n.rapportImpedance);
    sauf([&] { ouvrePageSup(4, k); });

    const QString ohm = QStringLiteral("W");
    const QString parPhase = QStringLiteral("/ph");
    sauf([&] {
        imprimeLigneReglage(0, QStringLiteral("maximal detectable resistance "), r.PD3A_Rd_bt, r.PD3A_Rd_HT, 0, ohm,
                            QStringLiteral("/b"));
    });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
    sauf([] { imprimeTitreSection(QStringLiteral("zone setting")); });
    sauf([] { avanceJauge(1); });
    sauf([&] { imprimeLigneReglage(5, QStringLiteral("first zone reactance"), r.PDS_X1_bt, r.PDS_X1_HT, 0, ohm, parPhase); });
    sauf([] { avanceJauge(1); });
    sauf([&] { imprimeLigneReglage(5, QStringLiteral("second zone reactance"), r.PDS_X2_bt, r.PDS_X2_HT, 0, ohm, parPhase); });
    sauf([] { avanceJauge(1); });
    sauf([&] {
        imprimeLigneReglage(5, QStringLiteral("third zone reactance: X3"), r.PDS_x3_bt, r.PDS_X3_HT, 0, ohm, parPhase);
    });
    sauf([] { avanceJauge(1); });
    sauf([&] {
        imprimeLigneReglage(5, QStringLiteral("fourth zone reactance (backward): X4"), r.PDS_x4, r.PDS_X4_HT, 0, ohm,
                            parPhase);
    });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
    sauf([&] { imprimeLigneReglage(0, QStringLiteral("earth factor"), r.PD3A_ko_reg, 0, 0, QString(), QString()); });
    sauf([] { avanceJauge(1); });
    sauf([&] {
        imprimeLigneReglage(0, QStringLiteral("line argument"), r.PD3A_teta, 0, 0, QStringLiteral("  °"), QString());
    });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
    sauf([&] {
        // Both terms are secondary, so the impedance ratio cancels out: a resistance of 10 over a
        // first reach of 4 prints 2.5. They come from the conversions at the top of the page,
        // which set a failed one to 0.
        imprimeLigneReglage(0, QStringLiteral("ratio R/X"), valeurOuNonFinie([&] { return divise(r.PD3A_Rd_bt, r.PDS_X1_bt); }),
                            0, 0, QString(), QString());
    });
    sauf([] { avanceJauge(1); });
}
