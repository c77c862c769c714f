// RAZOA in the superposition: its store rows, its characteristic built from a
// slot (the pick-up circle or modified lens of both loops at once, the out-
// of-step band along 80° or its origin entries, the three zone rectangles
// with their circumscribed arcs) and its settings page.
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

// Gives the superposition what it needs for this relay: the pairing of live settings with slot
// copies, the curve in primary ohms, and the printed page. Builder and page each begin by
// restoring their slot into the shared settings, and only then read them. The builder takes most
// values from the slot's copy, multiplies secondary ones by the impedance ratio and writes
// numbered segments and arcs. The page reads the restored settings and prints each step under its
// own guard, so one failure costs one item.
const LignesMagasin& lignesMagasinRAZOA() {
    // The lambda runs once, on the first call; later calls return the same rows. Each row ties a
    // live setting to the copy member of the same meaning, so a setting missing here would not
    // follow its slot.
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.RAZOA_y, &C::RAZOA_y));
        l.push_back(ligneMagasin(r.RAZOA_Jo, &C::RAZOA_Jo));
        l.push_back(ligneMagasin(r.PD3A_X1_bt, &C::PD3A_X1_bt));
        l.push_back(ligneMagasin(r.PD3A_X2_bt, &C::PD3A_X2_bt));
        l.push_back(ligneMagasin(r.PD3A_x3_bt, &C::PD3A_x3_bt));
        l.push_back(ligneMagasin(r.RAZOA_r1_bt, &C::RAZOA_r1_bt));
        l.push_back(ligneMagasin(r.RAZOA_a, &C::RAZOA_a));
        l.push_back(ligneMagasin(r.RAZOA_b, &C::RAZOA_b));
        l.push_back(ligneMagasin(r.RAZOA_P1, &C::RAZOA_P1));
        l.push_back(ligneMagasin(r.RAZOA_P2, &C::RAZOA_P2));
        l.push_back(ligneMagasin(r.RAZOA_p3, &C::RAZOA_p3));
        l.push_back(ligneMagasin(r.RAZOA_z2_bt, &C::RAZOA_z2_bt));
        l.push_back(ligneMagasin(r.RAZOA_Zf_bt, &C::RAZOA_Zf_bt));
        l.push_back(ligneMagasin(r.RAZOA_Zr_bt, &C::RAZOA_Zr_bt));
        l.push_back(ligneMagasin(r.PD3A_X1reg_BT, &C::PD3A_X1reg_BT));
        l.push_back(ligneMagasin(r.PD3A_X2reg_BT, &C::PD3A_X2reg_BT));
        l.push_back(ligneMagasin(r.PD3A_X3reg_BT, &C::PD3A_X3reg_BT));
        l.push_back(ligneMagasin(r.RAZOA_R1reg_BT, &C::RAZOA_R1reg_BT));
        l.push_back(ligneMagasin(r.RAZOA_R2reg_BT, &C::RAZOA_R2reg_BT));
        l.push_back(ligneMagasin(r.RAZOA_R3reg_BT, &C::RAZOA_R3reg_BT));
        l.push_back(ligneMagasin(r.PD3A_teta, &C::PD3A_teta));
        l.push_back(ligneMagasin(r.PD3A_ko_reg, &C::PD3A_ko_reg));
        l.push_back(ligneMagasin(r.RAZOA_mrc, &C::RAZOA_mrc));
        l.push_back(ligneMagasin(r.RAZOA_mrl, &C::RAZOA_mrl));
        l.push_back(ligneMagasin(r.PD3A_Pompage, &C::PD3A_Pompage));
        l.push_back(ligneMagasin(r.PD3A_Verrouillage, &C::PD3A_Verrouillage));
        l.push_back(ligneMagasin(r.PD3A_Acceleration, &C::PD3A_Acceleration));
        l.push_back(ligneMagasin(r.RAZOA_DD, &C::RAZOA_DD));
        l.push_back(ligneMagasin(r.RAZOA_rMaxPoste, &C::RAZOA_rMaxPoste));
        l.push_back(ligneMagasin(r.RAZOA_dmini, &C::RAZOA_dmini));
        ajouteValeursReseau(l, true);
        return l;
    }();
    return lignes;
}

namespace {

Complexe polaire(double module, double argument) {
    Complexe z;
    cplxPolaire(z, verifie(module), verifie(argument));
    return z;
}

// (x + j·y) turned by β.
Complexe tourne(double x, double y, double beta) {
    // With β = α − 90° the local vertical lands on the axis α: (0, 1) becomes (cos α, sin α). The
    // lens can therefore be worked out upright and turned afterwards.
    const double c = std::cos(beta), s = std::sin(beta);
    return pointSup(x * c - y * s, y * c + x * s);
}

}  // namespace

void construitRAZOA(ConstructionSup& c) {
    // Must come first: the angle used by the lens and the out-of-step flag are read further down
    // from the shared settings, not from the copy.
    c.restaure();
    const CopiesEmplacement& s = c.copies;
    EtatReglages& r = reglages;
    const EtatOptions& o = options;
    // These counts match the highest entries written below: segment 4 + 2·3 = 10 and arc 12 + 3 =
    // 15. A further zone or band has to raise them.
    c.N = 10;
    c.M = 15;
    c.Mp = 4;

    const double rho = s.rapportImpedance;
    r.PD3A_X1Reg_HT = verifie(s.PD3A_X1reg_BT * rho);
    r.PD3A_X2Reg_HT = verifie(s.PD3A_X2reg_BT * rho);
    r.PD3A_X3reg_HT = verifie(s.PD3A_X3reg_BT * rho);
    r.RAZOA_R1reg_HT = verifie(s.RAZOA_R1reg_BT * rho);
    r.RAZOA_R2reg_HT = verifie(s.RAZOA_R2reg_BT * rho);
    r.RAZOA_R3reg_HT = verifie(s.RAZOA_R3reg_BT * rho);
    r.RAZOA_Zf_HT = verifie(s.RAZOA_Zf_bt * rho);
    r.RAZOA_Zr_HT = verifie(s.RAZOA_Zr_bt * rho);
    const double zf = r.RAZOA_Zf_HT, zr = r.RAZOA_Zr_HT;

    // Reaches of the three-phase loops on θ + 30°, of the single-phase
    // loops on θ (a loop factor of 0 ends the build at the first of them).
    const double f3 = 2 / std::sqrt(3.0);
    // 2/√3 is about 1.155, so a forward reach of 10 becomes 11.55 on the three-phase axis. The
    // single-phase reach is 2·z·cM / cB: with cM = 1 and cB = 4, 10 becomes 5.
    const double zf3 = verifie(f3 * zf), zr3 = verifie(f3 * zr);
    const auto mono = [&](double z) { return divise(verifie(2 * z * s.coefReportMono), s.coefBoucle); };

    // Circles use arcs 1 and 2, the lens arcs 3 to 8. The choice rests on RAZOA_mrc alone;
    // RAZOA_mrl only matters to the page.
    if (s.RAZOA_mrc != 0) {
        const double a3 = degVersRad(s.PD3A_teta + 30.0), a1 = degVersRad(s.PD3A_teta);
        const Complexe p3 = pointSup(zf3 * std::cos(a3), zf3 * std::sin(a3));
        // Start and end are the same point, which makes a full circle. Its diameter runs from the
        // forward reach to the backward one: reaches 10 and 2 give centre 4 and radius 6, hence −2
        // to 10 along the axis.
        c.arc(1, pointSup((zf3 - zr3) / 2 * std::cos(a3), (zf3 - zr3) / 2 * std::sin(a3)), p3, p3, o.couleurTriphase);
        const double zf1 = mono(zf), zr1 = mono(zr);
        const Complexe p1 = pointSup(zf1 * std::cos(a1), zf1 * std::sin(a1));
        c.arc(2, pointSup((zf1 - zr1) / 2 * std::cos(a1), (zf1 - zr1) / 2 * std::sin(a1)), p1, p1, o.couleurMonophase);
    } else {
        const double teta = degVersRad(r.PD3A_teta);
        const double S = verifie(zf + zr), D = verifie(zf - zr);
        const double Q = verifie(12 * zf * zr + 5 * zf * zf + 9 * zr * zr);
        // (g1, g2) is D along θ plus S at right angles on the clockwise side; (g3, g4) is the same
        // with S on the other side. Scaled to a loop, they are the centres of the two side arcs.
        const double g1 = verifie(D * std::cos(teta) + S * std::sin(teta));
        const double g2 = verifie(D * std::sin(teta) - S * std::cos(teta));
        const double g3 = verifie(D * std::cos(teta) - S * std::sin(teta));
        const double g4 = verifie(D * std::sin(teta) + S * std::cos(teta));
        // One loop's lens of reach zfk on the axis alpha, in arcs e..e+2;
        // its side centres cl and cr.
        const auto lentille = [&](int e, double zfk, double zrk, double alpha, const Complexe& cl, const Complexe& cr,
                                  int32_t couleur) {
            // (±xi, eta) are the corners where the top arc meets the side arcs, in the upright
            // frame. With zf = 3, zr = 1 and zfk = 6: Q = 90, xi = 4·6·6/90 = 1.6 and eta =
            // 21·12/90 = 2.8. The top arc's centre is at 4, so the corner lies √(1.6² + 1.2²) = 2
            // away, the radius that also reaches 6 on the axis.
            const double xi = divise(verifie(S * zfk * (3 * zr + zf)), Q);
            const double eta = divise(verifie((3 * zf * zr + zf * zf + 3 * zr * zr) * 2 * zfk), Q);
            const double beta = alpha - degVersRad(90);
            const Complexe p1 = tourne(xi, eta, beta), p2 = tourne(-xi, eta, beta);
            // The negative modulus puts the lower tip on the far side of the origin, at the
            // backward reach. Both side arcs end there, and the three arcs run round
            // counterclockwise.
            const Complexe b = polaire(-zrk, alpha);
            c.arc(e, polaire(2.0 / 3 * zfk, alpha), p1, p2, couleur);
            c.arc(e + 1, cl, p2, b, couleur);
            c.arc(e + 2, cr, b, p1, couleur);
        };
        const double r3 = 2 * std::sqrt(3.0);
        // Dividing by 2 and by 2√3 turns the centres by 30° and scales them by 1/√3 in one step,
        // matching the three-phase axis and its 2/√3 reach. Changing either factor alone would
        // pull the side arcs off the corners.
        lentille(3, zf3, zr3, degVersRad(r.PD3A_teta + 30.0), pointSup(g1 / 2 - g2 / r3, g1 / r3 + g2 / 2),
                 pointSup(g3 / 2 - g4 / r3, g3 / r3 + g4 / 2), o.couleurTriphase);
        const auto facteur = [&](double g) { return divise(verifie(g * s.coefReportMono), s.coefBoucle); };
        lentille(6, mono(zf), mono(zr), teta, pointSup(facteur(g1), facteur(g2)), pointSup(facteur(g3), facteur(g4)),
                 o.couleurMonophase);
    }

    const int32_t ap = o.couleurAntipompage;
    if (r.PD3A_Pompage) {
        const double z2 = verifie(s.RAZOA_z2_bt * rho);
        r.RAZOA_z2_ht = z2;
        const Complexe k1 = polaire(z2, degVersRad(80)), k2 = polaire(z2, degVersRad(-100));
        // Band points at 35°, −55°, 125°, −145°: inner at √2 Z2, outer 1.25 times further.
        const double angles[4] = {35, -55, 125, -145};
        Complexe in[4], ex[4];
        for (int i = 0; i < 4; ++i) {
            // At √2·Z2 and 45° either side of the 80° axis, the points lie Z2 from the axis and Z2
            // from k1 or k2. The inner arcs thus have radius Z2 and reach 2·Z2 along the axis.
            in[i] = polaire(std::sqrt(2.0) * z2, degVersRad(angles[i]));
            ex[i] = polaire(1.25 * std::sqrt(2.0) * z2, degVersRad(angles[i]));
        }
        c.arc(9, k1, in[0], in[2], ap);
        c.arc(10, k2, in[3], in[1], ap);
        // The outer arcs keep the inner centres; only their end points move out. Their radius is
        // √(0.25² + 1.25²)·Z2, about 1.27·Z2, so the outer outline is not an exact 1.25
        // enlargement.
        c.arc(11, k1, ex[0], ex[2], ap);
        c.arc(12, k2, ex[3], ex[1], ap);
        c.segment(1, in[0], in[1], ap);
        c.segment(2, in[2], in[3], ap);
        c.segment(3, ex[0], ex[1], ap);
        c.segment(4, ex[2], ex[3], ap);
    } else {
        const Complexe zero = pointSup(0, 0);
        // The entries are collapsed rather than skipped, because the counts set above cover them
        // whether the band is on or off.
        for (int i = 1; i <= 4; ++i) c.segment(i, zero, zero, ap);
        for (int j = 9; j <= 12; ++j) c.arc(j, zero, zero, zero, ap);
    }

    const double rz[] = {r.RAZOA_R1reg_HT, r.RAZOA_R2reg_HT, r.RAZOA_R3reg_HT};
    const double xz[] = {r.PD3A_X1Reg_HT, r.PD3A_X2Reg_HT, r.PD3A_X3reg_HT};
    for (int k = 1; k <= 3; ++k) {
        const double rk = rz[k - 1], xk = xz[k - 1];
        const Complexe e = pointSup(rk, xk), t = pointSup(0, xk), sk = pointSup(rk, 0);
        // The arc goes from the top left corner through the origin to the bottom right one,
        // centred on the middle of the rectangle. For R = 6 and X = 8 the centre is (3, 4) and the
        // radius 5. The two segments then close the top and right sides.
        c.arc(12 + k, pointSup(rk / 2, xk / 2), t, sk, o.couleurZones);
        c.segment(3 + 2 * k, t, e, o.couleurZones);
        c.segment(4 + 2 * k, sk, e, o.couleurZones);
    }
}

namespace {

// A value row: the secondary value at 123, the primary at 153, each with
// " W" and its suffix; 0 prints as 0. A value that cannot be computed
// prints the mark.
template <class S, class P>
void ligneValeur(const QString& libelle, S secondaire, P primaire, const QString& suffixe) {
    sauf([&] { imprimeLibelle(0, libelle); });
    // The value arrives as a callable and is evaluated inside valeurOuNonFinie, so a failing
    // division spoils this figure only and the rest of the row still prints.
    sauf([&] { imprimeValeur(123, valeurOuNonFinie(secondaire)); });
    sauf([&] { imprimeOhm(133, suffixe); });
    sauf([&] { imprimeValeur(153, valeurOuNonFinie(primaire)); });
    sauf([&] { imprimeOhm(163, suffixe, true); });
}

void progression(int n) {
    sauf([n] { avanceJauge(int16_t(n)); });
}

}  // namespace

void pageSupRAZOA(int k) {
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    // r and n refer to the shared state, so this has to precede every read through them, including
    // the ratio taken below.
    restaureEmplacement(k);
    sauf([&] { ouvrePageSup(8, k); });

    progression(5);
    sauf([] { placeColonne(5); });
    if (r.RAZOA_mrc) sauf([&] { p.imprime(QStringLiteral("circular characteristic"), true); });
    if (r.RAZOA_mrl) sauf([&] { p.imprime(QStringLiteral("modified lens characteristic"), true); });
    sauf([&] { p.finLigne(); });

    progression(5);
    // 60 is exact in a float, so equality is sound here. Any other angle prints the 75° and 105°
    // pair; the second angle is the first plus 30°, as on the three-phase axis.
    const bool soixante = r.PD3A_teta == 60.0f;
    sauf([&] {
        imprimeTexte(5,
                     QStringLiteral("angle of the characteristic on phase to earth or phase to phase fault: ") +
                         (soixante ? QStringLiteral("60°") : QStringLiteral("75°")),
                     true);
    });
    sauf([&] {
        imprimeTexte(5,
                     QStringLiteral("angle of the characteristic on balanced functionning: ") +
                         (soixante ? QStringLiteral("90°") : QStringLiteral("105°")),
                     true);
    });
    sauf([&] { p.finLigne(); });

    progression(1);
    sauf([&] { p.policeTaille = 10; });
    sauf([&] { p.gras = true; });
    sauf([&] { imprimeTexte(0, QStringLiteral("settings")); });
    sauf([] { placeColonne(134); });
    sauf([] { imprimeNombre(QStringLiteral("secondary values")); });
    sauf([] { placeColonne(163); });
    sauf([] { imprimeNombre(QStringLiteral("primary values")); });
    sauf([&] { p.gras = false; });
    sauf([&] { p.finLigne(); });
    sauf([&] { p.finLigne(); });

    progression(1);
    ligneValeur(
        QStringLiteral("maximal detectable resistance on the close substation"),
        [&] { return divise(r.RAZOA_rMaxPoste, n.rapportImpedance); }, [&] { return r.RAZOA_rMaxPoste; },
        QStringLiteral("/b"));
    sauf([&] { p.finLigne(); });

    progression(1);
    sauf([] { imprimeLibelle(0, QStringLiteral("earth factor : Ko")); });
    sauf([&] { imprimeTexteGras(123, texteSimple(r.PD3A_ko_reg), true); });

    progression(1);
    sauf([&] {
        imprimeLigneAngle(QStringLiteral("Angle:"), 100, texteSimple(r.PD3A_teta) + QStringLiteral(" °"), true);
    });

    const double rho = n.rapportImpedance;
    const QString parPhase = QStringLiteral("/ph");
    const auto ligneOhm = [&](const char* libelle, double secondaire) {
        progression(1);
        ligneValeur(
            QString::fromUtf8(libelle), [&] { return secondaire; }, [&] { return secondaire * rho; }, parPhase);
    };
    ligneOhm("forward pick up : Zf", r.RAZOA_Zf_bt);
    progression(1);
    // Zr is derived from Zf through the ratio RAZOA_DD, not read from its own setting: with
    // RAZOA_DD = 0.5, Zf = 4 and an impedance ratio of 10, the row shows 2 and 20.
    ligneValeur(
        QStringLiteral("backward pick up : Zr"), [&] { return r.RAZOA_DD * r.RAZOA_Zf_bt; },
        [&] { return r.RAZOA_DD * verifie(r.RAZOA_Zf_bt * rho); }, parPhase);
    ligneOhm("anti out of step parameter Z2 : ", r.RAZOA_z2_bt);
    sauf([&] { p.finLigne(); });

    ligneOhm("first zone reactance : X1", r.PD3A_X1reg_BT);
    ligneOhm("second zone reactance : X2", r.PD3A_X2reg_BT);
    ligneOhm("third zone reactance : X3", r.PD3A_X3reg_BT);
    sauf([&] { p.finLigne(); });

    ligneOhm("first zone resistance : R1", r.RAZOA_R1reg_BT);
    ligneOhm("second zone resistance : R2", r.RAZOA_R2reg_BT);
    ligneOhm("third zone resistance : R3", r.RAZOA_R3reg_BT);
}
