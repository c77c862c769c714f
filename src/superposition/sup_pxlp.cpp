// PXLP in the superposition: its store rows, its characteristic built from a
// slot (the start lens, the out-of-step lens when that blocking is chosen,
// the dotted zone lines cut by the lens and the directional line) and its
// settings page.
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/calcul_pxlp.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"

#include <cmath>

const LignesMagasin& lignesMagasinPXLP() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.PD3A_X1_bt, &C::PD3A_X1_bt));
        l.push_back(ligneMagasin(r.PD3A_X2_bt, &C::PD3A_X2_bt));
        l.push_back(ligneMagasin(r.PD3A_x3_bt, &C::PD3A_x3_bt));
        l.push_back(ligneMagasin(r.PD3A_X4_bt, &C::PD3A_X4_bt));
        l.push_back(ligneMagasin(r.PXLC_X5_bT, &C::PXLC_X5_bT));
        l.push_back(ligneMagasin(r.PD3A_X1reg_BT, &C::PD3A_X1reg_BT));
        l.push_back(ligneMagasin(r.PD3A_X2reg_BT, &C::PD3A_X2reg_BT));
        l.push_back(ligneMagasin(r.PD3A_X3reg_BT, &C::PD3A_X3reg_BT));
        l.push_back(ligneMagasin(r.PD3A_X4reg_BT, &C::PD3A_X4reg_BT));
        l.push_back(ligneMagasin(r.PXLC_X5reg_BT, &C::PXLC_X5reg_BT));
        l.push_back(ligneMagasin(r.PD3A_teta, &C::PD3A_teta));
        l.push_back(ligneMagasin(r.PXLC_pk5, &C::PXLC_pk5));
        l.push_back(ligneMagasin(r.PXLP_ab, &C::PXLP_ab));
        l.push_back(ligneMagasin(r.PXLP_angleAB, &C::PXLP_angleAB));
        l.push_back(ligneMagasin(r.PXLP_g, &C::PXLP_g));
        l.push_back(ligneMagasin(r.PDS_delta, &C::PDS_delta));
        l.push_back(ligneMagasin(r.PXLC_teta, &C::PXLC_teta));
        l.push_back(ligneMagasin(r.SA511_Teleaction, &C::SA511_Teleaction));
        l.push_back(ligneMagasin(r.PD3A_Verrouillage, &C::PD3A_Verrouillage));
        l.push_back(ligneMagasin(r.PD3A_Acceleration, &C::PD3A_Acceleration));
        l.push_back(ligneMagasin(r.PD3A_t1, &C::PD3A_t1));
        l.push_back(ligneMagasin(r.PD3A_t2, &C::PD3A_t2));
        l.push_back(ligneMagasin(r.PD3A_t3, &C::PD3A_t3));
        l.push_back(ligneMagasin(r.PD3A_t4, &C::PD3A_t4));
        l.push_back(ligneMagasin(r.PXLP_rMaxPoste, &C::PXLP_rMaxPoste));
        l.push_back(ligneMagasin(r.SA511_ro, &C::SA511_ro));
        l.push_back(ligneMagasin(r.PD3A_ko_reg, &C::PD3A_ko_reg));
        l.push_back(ligneMagasin(r.PXLC_ir, &C::PXLC_ir));
        l.push_back(ligneMagasin(r.PD3A_Pompage, &C::PD3A_Pompage));
        ajouteValeursReseau(l, false);
        return l;
    }();
    return lignes;
}

void construitPXLP(ConstructionSup& c) {
    c.restaure();
    const CopiesEmplacement& s = c.copies;
    EtatReglages& r = reglages;
    const EtatOptions& o = options;
    c.N = 4;
    c.M = 6;
    c.Mp = 6;

    const Complexe origine{};
    c.arc(3, origine, origine, origine, o.couleurAntipompage);
    c.arc(4, origine, origine, origine, o.couleurAntipompage);

    // The set reactances in primary ohms, written to the live settings.
    const double rho = s.rapportImpedance;
    r.PD3A_X1Reg_HT = verifie(s.PD3A_X1reg_BT * rho);
    r.PD3A_X2Reg_HT = verifie(s.PD3A_X2reg_BT * rho);
    r.PD3A_X3reg_HT = verifie(s.PD3A_X3reg_BT * rho);
    r.PD3A_X4Reg_HT = verifie(s.PD3A_X4reg_BT * rho);
    r.PXLC_X5Reg_HT = verifie(s.PXLC_X5reg_BT * rho);
    const double x4 = r.PD3A_X4Reg_HT;

    const double delta = r.PDS_delta, k = r.PXLC_pk5;
    r.PXLP_kPompage = r.PD3A_Pompage ? divise(delta + k, delta + 1) : k;
    const double kp = r.PXLP_kPompage;
    r.PXLP_tetaRad = degVersRad(r.PD3A_teta);
    const double teta = r.PXLP_tetaRad;
    distingueCouleurs();

    // Directions of the lens centres; the superposition keeps its own, the
    // PXLP window's are left as they stand.
    const double sA = std::sin(degVersRad(r.PXLP_angleAB));
    double argCentrePompage = teta, argCentreMiseEnRoute = teta;
    if (r.PXLP_angleAB != 90) {
        argCentrePompage = verifie(teta + pxlp::ecartCentre(kp, sA));
        argCentreMiseEnRoute = verifie(teta + pxlp::ecartCentre(k, sA));
    }

    // Directional line through the origin, square to the slot's line, X4
    // to either side.
    const double phi = s.argLigne;
    c.segment(4, pointSup(x4 * std::cos(PI / 2 + phi), x4 * std::sin(PI / 2 + phi)),
              pointSup(x4 * std::cos(phi - PI / 2), x4 * std::sin(phi - PI / 2)), o.couleurDirectionnel);

    // A lens: arcs i (counterclockwise side of the axis from B to F) and
    // i + 1, their centres d from the origin.
    auto lentille = [&](int i, const Complexe& F, const Complexe& B, double d, double argCentre, int32_t couleur) {
        Complexe centre;
        cplxPolaire(centre, d, verifie(2 * teta - argCentre));
        c.arc(i, centre, F, B, couleur);
        cplxPolaire(centre, d, argCentre);
        c.arc(i + 1, centre, B, F, couleur);
    };

    // Start lens through Z4 on θ and k Z4 behind the origin.
    const double z4 = divise(x4, std::sin(teta));
    Complexe F, B;
    cplxPolaire(F, z4, teta);
    cplxPolaire(B, verifie(k * z4), verifie(teta + PI));
    lentille(1, F, B, pxlp::distanceCentre(k, z4, sA), argCentreMiseEnRoute, o.couleurTriphase);

    // Out-of-step lens, δ X4 / sin θ beyond it at both ends.
    if (r.PD3A_Pompage) {
        const double zAval = divise((delta + 1) * x4, std::sin(teta));
        const double zAmont = divise((delta + k) * x4, std::sin(teta));
        const Complexe Fp = pointSup(zAval * std::cos(teta), zAval * std::sin(teta));
        const Complexe Bp = pointSup(-zAmont * std::cos(teta), -zAmont * std::sin(teta));
        lentille(5, Fp, Bp, pxlp::distanceCentre(kp, zAval, sA), argCentrePompage, o.couleurAntipompage);
    } else {
        c.arc(5, origine, origine, origine, o.couleurAntipompage);
        c.arc(6, origine, origine, origine, o.couleurAntipompage);
    }

    // Zone lines from the stored angle and a/b: each ends on the circle of
    // one arc of the lens, or spans -Xi..Xi at or above the pick-up.
    const double t2 = degVersRad(s.PD3A_teta);
    const double q = s.PXLP_ab;
    const double z = divise(x4, std::sin(t2));
    const double zb = verifie(k * z);
    const double b = (zb + z) / 2, m = (z - zb) / 2;
    const double cx = m * std::cos(t2), cy = m * std::sin(t2);
    const double dq = verifie(divise((1 - q * q) / 2, q) * b);
    const double ra = verifie(divise((q * q + 1) / 2, q) * b);
    const double x1c = std::cos(t2 - PI / 2) * dq + cx, y1c = std::sin(t2 - PI / 2) * dq + cy;
    const double x2c = std::cos(t2 + PI / 2) * dq + cx, y2c = std::sin(t2 + PI / 2) * dq + cy;
    const double xs[] = {r.PD3A_X1Reg_HT, r.PD3A_X2Reg_HT, r.PD3A_X3reg_HT};
    double gauche[3], droite[3];
    for (int i = 0; i < 3; ++i)
        gauche[i] = xs[i] < x4 ? x1c - std::sqrt(std::fabs(verifie(ra * ra - carre(xs[i] - y1c)))) : -xs[i];
    for (int i = 0; i < 3; ++i)
        droite[i] = xs[i] < x4 ? x2c + std::sqrt(std::fabs(verifie(ra * ra - carre(xs[i] - y2c)))) : xs[i];
    for (int i = 0; i < 3; ++i)
        c.segment(1 + i, pointSup(gauche[i], xs[i]), pointSup(droite[i], xs[i]), o.couleurZones, 2);
}

void pageSupPXLP(int k) {
    EtatReglages& r = reglages;
    Imprimante& p = imprimante();
    const CopiesEmplacement& s = copie(k);
    const bool relais1 = emplacement(k) == 1;
    restaureEmplacement(k);

    // A value that cannot be computed is 0 (a blank cell), never what an
    // earlier page or window left.
    // Out-of-step reactances, always by the formulas of the option on.
    const double rho = reseau.rapportImpedance;
    calculeOuZero(r.PXLP_XAvalMax_BT, [&] { return (1 + r.PDS_delta) * r.PD3A_X4reg_BT; });
    calculeOuZero(r.PXLP_XAvalMax_HT, [&] { return primaireAffiche(r.PXLP_XAvalMax_BT, rho); });
    calculeOuZero(r.PXLP_XantipompageAmont_bt, [&] { return r.PDS_delta * r.PD3A_X4reg_BT + r.PXLC_X5reg_BT; });
    calculeOuZero(r.PXLP_XantipompageAmont_ht, [&] { return primaireAffiche(r.PXLP_XantipompageAmont_bt, rho); });
    // The slot's primary reactances and the phase-to-earth backward pick-up.
    const double secondaires[5] = {s.PD3A_X1reg_BT, s.PD3A_X2reg_BT, s.PD3A_X3reg_BT, s.PD3A_X4reg_BT,
                                   s.PXLC_X5reg_BT};
    double primaires[5];
    for (int i = 0; i < 5; ++i)
        calculeOuZero(primaires[i], [&] { return primaireAffiche(secondaires[i], s.rapportImpedance); });
    double x5PrimeBT, x5PrimeHT;
    calculeOuZero(x5PrimeBT, [&] { return divise(s.PXLC_X5reg_BT, 1 + s.PD3A_ko_reg); });
    calculeOuZero(x5PrimeHT, [&] { return primaireAffiche(x5PrimeBT, s.rapportImpedance); });
    sauf([&] { ouvrePageSup(6, k); });

    // A reactance row with its share of the slot's line; when the share
    // cannot be computed it prints the mark.
    auto reactance = [&](const QString& libelle, double secondaire, double primaire) {
        sauf([&] {
            imprimeLigneReglage(0, libelle, secondaire, primaire,
                                valeurOuNonFinie([&] { return divise(primaire, s.xLigne) * 100; }), QStringLiteral("W"),
                                QStringLiteral("/ph"));
        });
        sauf([] { avanceJauge(1); });
    };
    // The label of a line printed here rather than as a settings row.
    auto libelle = [&](const QString& texte) {
        sauf([&] { imprimeLibelle(0, texte); });
    };
    reactance(QStringLiteral("first zone reactance"), secondaires[0], primaires[0]);
    reactance(QStringLiteral("second zone reactance"), secondaires[1], primaires[1]);
    reactance(QStringLiteral("third zone reactance"), secondaires[2], primaires[2]);
    sauf([&] { p.finLigne(); });
    reactance(QStringLiteral("forward pick up reactance"), secondaires[3], primaires[3]);
    reactance(relais1 ? QStringLiteral("multiphase backward pick up reactance")
                      : QStringLiteral("multi-phase backward pick up reactance"),
              secondaires[4], primaires[4]);
    reactance(QStringLiteral("phase to earth backward pick up reactance"), x5PrimeBT, x5PrimeHT);
    sauf([&] { p.finLigne(); });
    reactance(QStringLiteral("anti out of step forward reactance"), r.PXLP_XAvalMax_BT, r.PXLP_XAvalMax_HT);
    reactance(QStringLiteral("anti out of step backward reactance"), r.PXLP_XantipompageAmont_bt,
              r.PXLP_XantipompageAmont_ht);
    sauf([&] { p.finLigne(); });

    // The threshold in amperes only.
    libelle(QStringLiteral("residual current threshold"));
    sauf([&] { imprimeTexteGras(125, texteSimple(s.PXLC_ir) + QStringLiteral("  A"), true); });
    sauf([] { avanceJauge(1); });
    sauf([&] { imprimeLigneReglage(0, QStringLiteral("earth factor"), s.PD3A_ko_reg, 0, 0, QString(), QString()); });
    sauf([] { avanceJauge(1); });
    libelle(QStringLiteral("line argument"));
    sauf([&] { imprimeTexteGras(97, texteSimple(s.PD3A_teta) + QStringLiteral("  °"), true); });
    libelle(QStringLiteral("zero sequence module compounding"));
    sauf([&] { imprimeTexteGras(97, texteSimple(s.PXLP_g)); });
    sauf([] { imprimeSymbole(QStringLiteral("  W")); });
}
