// REZ1 in the superposition: its store rows, its characteristic built from a
// slot (the power-swing band, then zones 1, 2, 3 and E, each a circle on the
// characteristic angle joined to a quadrilateral, its entries counted as
// they are stored; relay 2 also draws its directional line at once) and its
// settings page.
#include "characteristics/cercle_rez1.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/reglages.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"

#include <cmath>

const LignesMagasin& lignesMagasinREZ1() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        ajouteElementsMagasin(l, r.SA511_tempo, &C::SA511_tempo, 0, 3);
        l.push_back(ligneMagasin(r.SA511_Teleaction, &C::SA511_Teleaction));
        l.push_back(ligneMagasin(r.PXLC_a1, &C::PXLC_a1));
        l.push_back(ligneMagasin(r.PXLC_a2, &C::PXLC_a2));
        l.push_back(ligneMagasin(r.PXLP_a3, &C::PXLP_a3));
        l.push_back(ligneMagasin(r.REZ1_a_E, &C::REZ1_a_E));
        l.push_back(ligneMagasin(r.REZ1_BCC_1, &C::REZ1_BCC_1));
        l.push_back(ligneMagasin(r.REZ1_BCC_2, &C::REZ1_BCC_2));
        l.push_back(ligneMagasin(r.REZ1_BCC_3, &C::REZ1_BCC_3));
        l.push_back(ligneMagasin(r.REZ1_BCC_E, &C::REZ1_BCC_E));
        l.push_back(ligneMagasin(r.REZ1_r_1des, &C::REZ1_r_1des));
        l.push_back(ligneMagasin(r.REL100_r1_ht, &C::REL100_r1_ht));
        l.push_back(ligneMagasin(r.REZ1_r_2des, &C::REZ1_r_2des));
        l.push_back(ligneMagasin(r.REL100_r2_ht, &C::REL100_r2_ht));
        l.push_back(ligneMagasin(r.REZ1_r_3des, &C::REZ1_r_3des));
        l.push_back(ligneMagasin(r.REL100_r3_ht, &C::REL100_r3_ht));
        l.push_back(ligneMagasin(r.REZ1_r_edes, &C::REZ1_r_edes));
        l.push_back(ligneMagasin(r.REZ1_R_Ereg_ht, &C::REZ1_R_Ereg_ht));
        l.push_back(ligneMagasin(r.REZ1_r_apdes, &C::REZ1_r_apdes));
        l.push_back(ligneMagasin(r.REZ1_R_apreg_ht, &C::REZ1_R_apreg_ht));
        l.push_back(ligneMagasin(r.REZ1_x_1des, &C::REZ1_x_1des));
        l.push_back(ligneMagasin(r.PDS_X1_HT, &C::PDS_X1_HT));
        l.push_back(ligneMagasin(r.REZ1_x_2des, &C::REZ1_x_2des));
        l.push_back(ligneMagasin(r.PDS_X2_HT, &C::PDS_X2_HT));
        l.push_back(ligneMagasin(r.REZ1_x_3des, &C::REZ1_x_3des));
        l.push_back(ligneMagasin(r.PDS_X3_HT, &C::PDS_X3_HT));
        l.push_back(ligneMagasin(r.REZ1_x_edes, &C::REZ1_x_edes));
        l.push_back(ligneMagasin(r.REZ1_X_Ereg_ht, &C::REZ1_X_Ereg_ht));
        l.push_back(ligneMagasin(r.REZ1_x_apdes, &C::REZ1_x_apdes));
        l.push_back(ligneMagasin(r.REZ1_X_apreg_ht, &C::REZ1_X_apreg_ht));
        l.push_back(ligneMagasin(r.REZ1_kn_1des, &C::REZ1_kn_1des));
        l.push_back(ligneMagasin(r.REZ1_kn_2des, &C::REZ1_kn_2des));
        l.push_back(ligneMagasin(r.REZ1_kn_3des, &C::REZ1_kn_3des));
        l.push_back(ligneMagasin(r.REZ1_kn_edes, &C::REZ1_kn_edes));
        l.push_back(ligneMagasin(r.REZ1_Zone1aval, &C::REZ1_Zone1aval));
        l.push_back(ligneMagasin(r.REZ1_Zone2aval, &C::REZ1_Zone2aval));
        l.push_back(ligneMagasin(r.REZ1_Zone3aval, &C::REZ1_Zone3aval));
        l.push_back(ligneMagasin(r.REZ1_ZoneEaval, &C::REZ1_ZoneEaval));
        l.push_back(ligneMagasin(r.PD3A_teta, &C::PD3A_teta));
        l.push_back(ligneMagasin(r.REZ1_argZo, &C::REZ1_argZo));
        // The earth factors as set, which the page prints.
        l.push_back(ligneMagasin(r.REZ1_kn_1reg, &C::REZ1_kn_1reg));
        l.push_back(ligneMagasin(r.REZ1_kn_2reg, &C::REZ1_kn_2reg));
        l.push_back(ligneMagasin(r.REZ1_kn_3reg, &C::REZ1_kn_3reg));
        l.push_back(ligneMagasin(r.REZ1_kn_Ereg, &C::REZ1_kn_Ereg));
        ajouteValeursReseau(l, true);
        return l;
    }();
    return lignes;
}

namespace {

// One build: the entries appended to the relay's tables, counted as they
// are stored (the count is raised before the entry is written).
struct ConstructionREZ1 {
    ConstructionSup& c;
    double teta = 0;  // characteristic angle, radians
    double m = 0;     // tan θ
    double n = 0;     // slope of the perpendicular through the origin
    double s = 0;     // slope of the reactance line, falling by 7°
    double diviseur = 0;  // (4 - single-phase transfer factor) × loop factor

    // A resistance as drawn: R × 4 / ((4 - crm) × cb).
    double resistance(double r) const { return divise(r * 4, diviseur); }

    void segment(const Complexe& p, const Complexe& q, int32_t couleur, int16_t style) {
        c.segment(++c.relais.nombreElements, p, q, couleur, style);
    }
    void arc(const Complexe& centre, const Complexe& debut, const Complexe& fin) {
        c.arc(++c.relais.nombreArcs, centre, debut, fin, options.couleurZones, 2);
    }
    void trait(const Complexe& p, const Complexe& q) { segment(p, q, options.couleurZones, 2); }

    // The band: the quadrilateral of reactance ±xp whose sides lean with θ
    // through (±rp, 0), scaled by f about the origin.
    void bande(double xp, double rp, double f) {
        const double d = divise(xp, m);
        const Complexe a[4] = {enRect(f * (rp - d), f * -xp), enRect(f * (rp + d), f * xp),
                               enRect(f * (-rp + d), f * xp), enRect(f * (-rp - d), f * -xp)};
        for (int i = 0; i < 4; ++i) segment(a[i], a[(i + 1) % 4], options.couleurAntipompage, 0);
    }

    // One zone: the circle of diameter O T on θ (T at the reactance xz),
    // the reactance line through T falling by 7°, the resistive line L of
    // slope tan θ crossing the R axis at the drawn rz, and the
    // perpendicular through the origin. Wide zones (xz / 2 not above the
    // drawn rz) close the quadrilateral by L and keep the arc T..O; narrow
    // ones cut the circle by L (normal mode) or by its mirror L' (BCC mode).
    // A backward zone is the same picture turned half a turn.
    void zone(double xz, double rz, int16_t bcc, bool aval) {
        const double rho = divise(divise(xz, std::sin(teta)), 2);
        const double rk = resistance(rz);
        const double c0 = verifie(-m * rk);
        Complexe T = enPolaire(rho + rho, teta);
        const Complexe O = enRect(0, 0);
        Complexe C = enPolaire(rho, teta);
        const double h = verifie(T.im - s * T.re);
        Complexe P3 = enRect(divise(c0 - h, s - m), verifie(divise((c0 - h) * s, s - m) + h));
        Complexe P4 = enRect(divise(c0, n - m), divise(c0 * n, n - m));
        const bool etroite = xz / 2 > rk;
        const double cr = rho * std::cos(teta), cx = rho * std::sin(teta);
        Complexe Kp, Km;
        if (aval) {
            trait(T, P3);
            trait(O, P4);
            if (!etroite) {
                trait(P4, P3);
                arc(C, T, O);
            } else if (bcc == 0) {
                croiseDroiteCercle(m, c0, cr, cx, rho, Kp, Km);
                trait(Kp, P3);
                trait(Km, P4);
                arc(C, Km, Kp);
                arc(C, T, O);
            } else {
                trait(P4, P3);
                croiseDroiteCercle(m, -c0, cr, cx, rho, Kp, Km);
                trait(Km, Kp);
                arc(C, T, Kp);
                arc(C, Km, O);
            }
            return;
        }
        for (Complexe* z : {&T, &P3, &P4, &C}) *z = enPolaire(-z->module, z->argument);
        trait(T, P3);
        trait(O, P4);
        if (!etroite) {
            trait(P4, P3);
            arc(C, T, O);
        } else if (bcc == 0) {
            arc(C, T, O);
            croiseDroiteCercle(m, -c0, -cr, -cx, rho, Kp, Km);
            trait(Kp, P4);
            trait(Km, P3);
            arc(C, Kp, Km);
        } else {
            trait(P4, P3);
            croiseDroiteCercle(m, c0, -cr, -cx, rho, Kp, Km);
            trait(Km, Kp);
            arc(C, T, Km);
            arc(C, Kp, O);
        }
    }
};

// Relay 2's directional line through the origin at -30°, half as long as
// the load impedance (at most 1000 Ω), drawn at once and not kept.
void ligneDirectionnelle() {
    const EtatReseau& n = reseau;
    const double zc = divise(1000 * n.tensionSimpleMin, verifie(n.transitCourant * n.coefBoucle));
    const double angle = -PI / 6;
    ajouteSegment(enPolaire(-zc, angle), enPolaire(zc, angle), options.couleurDirectionnel, 0, 1);
    traceSegment(trace.dernierSegment, false);
}

}  // namespace

void construitREZ1(ConstructionSup& c) {
    c.restaure();
    // Its failure (no load current yet in the run) must not stop the build.
    if (c.k == 2) sauf(ligneDirectionnelle);
    const CopiesEmplacement& s = c.copies;
    const EtatReglages& r = reglages;
    ConstructionREZ1 z{c};
    z.teta = degVersRad(s.PD3A_teta);
    z.m = verifie(std::tan(z.teta));
    z.n = verifie(-std::tan(degVersRad(90 - s.PD3A_teta)));
    z.s = -std::tan(degVersRad(7));
    z.diviseur = verifie((4 - s.coefReportMono) * s.coefBoucle);

    const double rp = z.resistance(s.REZ1_R_apreg_ht);
    z.bande(s.REZ1_X_apreg_ht, rp, 1);
    z.bande(s.REZ1_X_apreg_ht, rp, 0.8);

    z.zone(s.PDS_X1_HT, r.REL100_r1_ht, r.REZ1_BCC_1, s.REZ1_Zone1aval != 0);
    z.zone(s.PDS_X2_HT, r.REL100_r2_ht, r.REZ1_BCC_2, s.REZ1_Zone2aval != 0);
    z.zone(s.PDS_X3_HT, r.REL100_r3_ht, r.REZ1_BCC_3, s.REZ1_Zone3aval != 0);
    z.zone(s.REZ1_X_Ereg_ht, s.REZ1_R_Ereg_ht, r.REZ1_BCC_E, s.REZ1_ZoneEaval != 0);

    c.N = c.relais.nombreElements;
    c.M = c.Mp = c.relais.nombreArcs;
}

void pageSupREZ1(int k) {
    EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    restaureEmplacement(k);
    const double K = n.rapportImpedance;
    convertitOuZero(r.REL100_r1, r.REL100_r1_ht, K);
    convertitOuZero(r.REL100_r2, r.REL100_r2_ht, K);
    convertitOuZero(r.REL100_r3, r.REL100_r3_ht, K);
    convertitOuZero(r.REZ1_R_Ereg, r.REZ1_R_Ereg_ht, K);
    convertitOuZero(r.PDS_X1_bt, r.PDS_X1_HT, K);
    convertitOuZero(r.PDS_X2_bt, r.PDS_X2_HT, K);
    convertitOuZero(r.PDS_x3_bt, r.PDS_X3_HT, K);
    convertitOuZero(r.REZ1_X_Ereg, r.REZ1_X_Ereg_ht, K);
    convertitOuZero(r.REZ1_R_apreg, r.REZ1_R_apreg_ht, K);
    try {
        r.REZ1_X_apreg = versLong(divise(r.REZ1_X_apreg_ht, K));
    } catch (const ErreurExecution&) {
        r.REZ1_X_apreg = 0;
    }
    sauf([&] { ouvrePageSup(10, k); });

    const double xl = copie(k).xLigne;
    const QString ohm = QStringLiteral("W");
    const auto pas = [] { sauf([] { avanceJauge(1); }); };
    const auto titre = [](const char* texte) { sauf([&] { imprimeTitreSection(QString::fromUtf8(texte)); }); };
    const auto resistance = [&](double secondaire, double primaire, const char* suffixe) {
        sauf([&] {
            imprimeLigneReglage(3, QStringLiteral("resistive limit"), secondaire, primaire, 0, ohm,
                                QString::fromUtf8(suffixe));
        });
        pas();
    };
    const auto reactance = [&](double secondaire, double primaire) {
        sauf([&] {
            const double pourcentage = valeurOuNonFinie([&] { return divise(primaire, xl) * 100; });
            imprimeLigneReglage(3, QStringLiteral("reactive limit"), secondaire, primaire, pourcentage, ohm,
                                QStringLiteral("/ph."));
        });
        pas();
    };
    const auto terre = [&](float kn) {
        sauf([&] { imprimeLigneReglage(3, QStringLiteral("earth factor"), kn, 0, 0, QString(), QString()); });
        pas();
    };

    titre("first zone setting ");
    resistance(r.REL100_r1, r.REL100_r1_ht, "/b.");
    reactance(r.PDS_X1_bt, r.PDS_X1_HT);
    terre(r.REZ1_kn_1reg);
    titre("second zone setting ");
    resistance(r.REL100_r2, r.REL100_r2_ht, "/b.");
    reactance(r.PDS_X2_bt, r.PDS_X2_HT);
    terre(r.REZ1_kn_2reg);
    titre("third zone setting ");
    resistance(r.REL100_r3, r.REL100_r3_ht, "/b.");
    reactance(r.PDS_x3_bt, r.PDS_X3_HT);
    terre(r.REZ1_kn_3reg);
    titre("zone E setting");
    resistance(r.REZ1_R_Ereg, r.REZ1_R_Ereg_ht, "/b.");
    reactance(r.REZ1_X_Ereg, r.REZ1_X_Ereg_ht);
    terre(r.REZ1_kn_Ereg);
    sauf([&] { p.finLigne(); });
    titre("anti out of step setting");
    resistance(r.REZ1_R_apreg, r.REZ1_R_apreg_ht, "/ph.");
    reactance(r.REZ1_X_apreg, r.REZ1_X_apreg_ht);
}
