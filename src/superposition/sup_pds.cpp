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
#include "relayforms/reglages.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"

#include <cmath>

const LignesMagasin& lignesMagasinPDS() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.PDS_X1_HT, &C::PDS_X1_HT));
        l.push_back(ligneMagasin(r.PDS_X2_HT, &C::PDS_X2_HT));
        l.push_back(ligneMagasin(r.PDS_X3_HT, &C::PDS_X3_HT));
        l.push_back(ligneMagasin(r.PDS_X4_HT, &C::PDS_X4_HT));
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

namespace {

// Sides of a quadrilateral of half-width h leaning at tan θ = t, top at x3,
// bottom at -x4: right side, top, left side, bottom in entries e..e+3.
void quadrilatere(ConstructionSup& c, int e, double h, double x3, double x4, double t, int32_t couleur) {
    const Complexe c1 = enRect(h - divise(x4, t), -x4);
    const Complexe c2 = enRect(h + divise(x3, t), x3);
    const Complexe c3 = enRect(-h + divise(x3, t), x3);
    const Complexe c4 = enRect(-h - divise(x4, t), -x4);
    c.segment(e, c1, c2, couleur);
    c.segment(e + 1, c3, c2, couleur);
    c.segment(e + 2, c3, c4, couleur);
    c.segment(e + 3, c1, c4, couleur);
}

}  // namespace

void construitPDS(ConstructionSup& c) {
    c.restaure();
    const CopiesEmplacement& s = c.copies;
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;
    c.N = 25;

    const double rd = s.PDS_Rd_HT, x1 = s.PDS_X1_HT, x2 = s.PDS_X2_HT, x3 = s.PDS_X3_HT, x4 = s.PDS_X4_HT;
    const double t = verifie(std::tan(degVersRad(s.PD3A_teta)));
    const double u = verifie(std::tan(s.argLigne));
    const double b = verifie(s.rapportImpedance * s.PDS_delta);
    const double rt = rd / 2;
    const double rp = verifie(b + rd / 2);
    const double rm = verifie(r.PDS_kRd * rd / 2);
    const double rq = verifie(n.rapportImpedance * r.PDS_delta * r.PDS_kRd + r.PD3A_Rd_HT * r.PDS_kRd / 2);
    // The two relays size their directional line differently.
    const double k = c.k == 1 ? verifie(divise(n.coefReportMono * rd, n.coefBoucle) + b) : verifie(rm + b);

    const double u2 = verifie(u * u);
    const double sin2 = u2 / (u2 + 1), sinCos = u / (u2 + 1);
    c.segment(25, enRect(k * sin2, -k * sinCos), enRect(-k * sin2, k * sinCos), o.couleurDirectionnel);

    quadrilatere(c, 9, rt, x3, x4, t, o.couleurTriphase);
    quadrilatere(c, 13, rp, x3, x4, t, o.couleurAntipompage);
    quadrilatere(c, 17, rm, x3, x4, t, o.couleurMonophase);
    const double tLive = verifie(std::tan(degVersRad(r.PD3A_teta)));
    quadrilatere(c, 21, rq, r.PDS_X3_HT, r.PDS_X4_HT, tLive, o.couleurMonophase);

    const double zones[] = {x1, x2, x3};
    for (int i = 0; i < 3; ++i) {
        const double xz = zones[i];
        c.segment(i + 1, enRect(rm + divise(xz, t), xz), enRect(-rm + divise(xz, t), xz), o.couleurZones);
    }
    c.segment(4, enRect(rm - divise(x4, t), -x4), enRect(-rm - divise(x4, t), -x4), o.couleurZones);
}

void pageSupPDS(int k) {
    EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    restaureEmplacement(k);
    convertitOuZero(r.PDS_X1_bt, r.PDS_X1_HT, n.rapportImpedance);
    convertitOuZero(r.PDS_X2_bt, r.PDS_X2_HT, n.rapportImpedance);
    convertitOuZero(r.PDS_x3_bt, r.PDS_X3_HT, n.rapportImpedance);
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
        imprimeLigneReglage(0, QStringLiteral("ratio R/X"), divise(r.PD3A_Rd_bt, r.PDS_X1_bt), 0, 0, QString(),
                            QString());
    });
    sauf([] { avanceJauge(1); });
}
