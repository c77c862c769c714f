// PXLC in the superposition: its store rows, its characteristic built from a
// slot (both start-up circles at once, the dotted power-swing circle, the
// zone chords of the three-phase circle, the directional line and the PSEL
// 3002 quadrilateral of a 5 A relay that uses it) and its settings page.
#include "core/complexe.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/calcul_pxlc.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"

#include <cmath>

const LignesMagasin& lignesMagasinPXLC() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.PD3A_X1_bt, &C::PD3A_X1_bt));
        l.push_back(ligneMagasin(r.PD3A_X2_bt, &C::PD3A_X2_bt));
        l.push_back(ligneMagasin(r.PD3A_X4_bt, &C::PD3A_X4_bt));
        l.push_back(ligneMagasin(r.PXLC_X5_bT, &C::PXLC_X5_bT));
        l.push_back(ligneMagasin(r.PD3A_X1reg_BT, &C::PD3A_X1reg_BT));
        l.push_back(ligneMagasin(r.PD3A_X2reg_BT, &C::PD3A_X2reg_BT));
        l.push_back(ligneMagasin(r.PD3A_X4reg_BT, &C::PD3A_X4reg_BT));
        l.push_back(ligneMagasin(r.PXLC_X5reg_BT, &C::PXLC_X5reg_BT));
        // The timers go to copies of the PXLC's own.
        l.push_back(ligneMagasin(r.PD3A_t1, &C::PXLC_t1));
        l.push_back(ligneMagasin(r.PD3A_t2, &C::PXLC_t2));
        l.push_back(ligneMagasin(r.PD3A_t3, &C::PXLC_t3));
        l.push_back(ligneMagasin(r.PD3A_t4, &C::PXLC_t4));
        // The desired line argument with the set one: the window's wheels
        // follow the desired values.
        l.push_back(ligneMagasin(r.PD3A_teta, &C::PD3A_teta));
        l.push_back(ligneMagasin(r.PXLC_TETA_regle, &C::PXLC_TETA_regle));
        l.push_back(ligneMagasin(r.PXLC_ir, &C::PXLC_ir));
        l.push_back(ligneMagasin(r.PDS_delta, &C::PDS_delta));
        l.push_back(ligneMagasin(r.PXLC_pk5, &C::PXLC_pk5));
        l.push_back(ligneMagasin(r.SA511_Teleaction, &C::SA511_Teleaction));
        l.push_back(ligneMagasin(r.PD3A_Acceleration, &C::PD3A_Acceleration));
        l.push_back(ligneMagasin(r.PD3A_ko_reg, &C::PD3A_ko_reg));
        l.push_back(ligneMagasin(r.PXLC_teta, &C::PXLC_teta));
        l.push_back(ligneMagasin(r.SA511_ro, &C::SA511_ro));
        // PSEL 3002: the desired values, then the set values it is drawn with.
        l.push_back(ligneMagasin(r.PXLC_pselxavaldesbt, &C::PXLC_pselxavaldesbt));
        l.push_back(ligneMagasin(r.PXLC_pselxamontdesbt, &C::PXLC_pselxamontdesbt));
        l.push_back(ligneMagasin(r.PXLC_pselrdesbt, &C::PXLC_pselrdesbt));
        l.push_back(ligneMagasin(r.PXLC_pseltetades, &C::PXLC_pseltetades));
        l.push_back(ligneMagasin(r.PXLC_pseltempodes, &C::PXLC_pseltempodes));
        l.push_back(ligneMagasin(r.PXLC_psel, &C::PXLC_psel));
        l.push_back(ligneMagasin(r.PXLC_pseltetareg, &C::PXLC_pseltetareg));
        l.push_back(ligneMagasin(r.PXLC_pselxavalregbt, &C::PXLC_pselxavalregbt));
        l.push_back(ligneMagasin(r.PXLC_pselxamontregbt, &C::PXLC_pselxamontregbt));
        l.push_back(ligneMagasin(r.PXLC_pselrreght, &C::PXLC_pselrreght));
        ajouteValeursReseau(l, true);
        return l;
    }();
    return lignes;
}

void construitPXLC(ConstructionSup& c) {
    c.restaure();
    const CopiesEmplacement& s = c.copies;
    EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;
    c.N = 7;
    c.M = 4;
    c.Mp = 4;

    // The set reaches in primary ohms, written to the live settings.
    const double rho = s.rapportImpedance;
    r.PD3A_X4Reg_HT = verifie(rho * s.PD3A_X4reg_BT);
    r.PXLC_X5Reg_HT = verifie(s.PXLC_X5reg_BT * rho);
    r.PD3A_X1Reg_HT = verifie(s.PD3A_X1reg_BT * rho);
    r.PD3A_X2Reg_HT = verifie(s.PD3A_X2reg_BT * rho);
    const double x1 = r.PD3A_X1Reg_HT, x2 = r.PD3A_X2Reg_HT, x4 = r.PD3A_X4Reg_HT, x5 = r.PXLC_X5Reg_HT;
    const double phi = s.argLigne;
    const double rac3 = std::sqrt(3.0);

    // Directional line through the origin, square to the slot's line,
    // 1.6 X4 to either side.
    const double l = verifie(1.6 * x4);
    c.segment(3, pointSup(l * std::cos(PI / 2 + phi), l * std::sin(PI / 2 + phi)),
              pointSup(l * std::cos(phi - PI / 2), l * std::sin(phi - PI / 2)), o.couleurDirectionnel);

    // Single-phase start-up circle on the X axis.
    const double echelle = verifie((4 - s.coefReportMono) * s.coefBoucle);
    const Complexe c1 = pointSup(0, divise(4 * (x4 - x5), echelle));
    const Complexe s1 = pointSup(0, divise(4 * (x4 + x4), echelle));
    c.arc(1, c1, s1, s1, o.couleurMonophase);

    // Three-phase start-up circle, its diameter on the 60° line from
    // (-X5 / √3, -X5) to (X4 / √3, X4).
    const Complexe c2 = pointSup((x4 - x5) / 2 / rac3, (x4 - x5) / 2);
    const double diametre = verifie((x4 + x4) / rac3);
    const Complexe s2 = pointSup(diametre * std::cos(PI / 3), diametre * std::sin(PI / 3));
    c.arc(2, c2, s2, s2, o.couleurTriphase);

    // Power-swing circle around it, wider by δ X4 / √3, through the point
    // of the line's direction.
    const Complexe origine{};
    if (s.PDS_delta > 0) {
        const double a = verifie(s.PDS_delta / 2 * x4 + x4), b = verifie(s.PDS_delta / 2 * x4 + x5);
        const double sn = std::sin(phi - PI / 3);
        const double rac = std::sqrt(std::fabs(verifie(carre(b + a) - carre(x4 - x5) * sn * sn)));
        r.PXLC_porteePompageAval = verifie(((x4 - x5) * std::cos(phi - PI / 3) + rac) * (1 / rac3));
        const double z = r.PXLC_porteePompageAval;
        const Complexe p = pointSup(z * std::cos(phi), z * std::sin(phi));
        c.arc(4, c2, p, p, o.couleurAntipompage, 2);
    } else {
        c.arc(4, origine, origine, origine, o.couleurAntipompage);
    }

    // Zone reaches: dotted chords of the three-phase circle.
    const double cx = (x4 - x5) / rac3 * std::cos(PI / 3), cy = (x4 - x5) / rac3 * std::sin(PI / 3);
    const double rayon = verifie((x5 + x4) / rac3);
    const double zones[] = {x1, x2};
    for (int i = 0; i < 2; ++i) {
        const double xz = zones[i];
        const double w = std::sqrt(std::fabs(verifie(rayon * rayon - carre(xz - cy))));
        c.segment(1 + i, pointSup(cx + w, xz), pointSup(cx - w, xz), o.couleurZones, 2);
    }

    // PSEL 3002 quadrilateral, for a 5 A relay that uses it; else four
    // entries at the origin.
    Complexe q[4] = {origine, origine, origine, origine};
    if (n.courantSecondaire == 5 && r.PXLC_psel) {
        const double tp = verifie(std::tan(degVersRad(r.PXLC_pseltetareg)));
        const double xav = verifie(n.rapportImpedance * r.PXLC_pselxavalregbt);
        const double xam = verifie(r.PXLC_pselxamontregbt * n.rapportImpedance);
        const double rs = r.PXLC_pselrreght;
        q[0] = pointSup(divise(xav, tp) + rs, xav);
        q[1] = pointSup(rs - divise(xam, tp), -xam);
        q[2] = pointSup(divise(xav, tp) - rs, xav);
        q[3] = pointSup(-rs - divise(xam, tp), -xam);
    }
    c.segment(4, q[0], q[1], o.couleurDirectionnel);
    c.segment(5, q[1], q[3], o.couleurDirectionnel);
    c.segment(6, q[3], q[2], o.couleurDirectionnel);
    c.segment(7, q[2], q[0], o.couleurDirectionnel);
}

void pageSupPXLC(int k) {
    EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    const bool relais1 = emplacement(k) == 1;
    restaureEmplacement(k);

    // A value that cannot be computed is 0 (a blank cell), never what an
    // earlier page or window left.
    const double rho = n.rapportImpedance;
    calculeOuZero(r.PD3A_X1Reg_HT, [&] { return primaireAffiche(r.PD3A_X1reg_BT, rho); });
    calculeOuZero(r.PD3A_X2Reg_HT, [&] { return primaireAffiche(r.PD3A_X2reg_BT, rho); });
    calculeOuZero(r.PD3A_X4Reg_HT, [&] { return primaireAffiche(r.PD3A_X4reg_BT, rho); });
    calculeOuZero(r.PXLC_X5Reg_HT, [&] { return primaireAffiche(r.PXLC_X5reg_BT, rho); });
    // Reaches of the start-up circle along the relay's own line.
    const double x4 = r.PD3A_X4Reg_HT, x5 = r.PXLC_X5Reg_HT;
    const double d = x4 - x5, pr = 4 * x4 * x5, ko = r.PD3A_ko_reg;
    const double phi = copie(k).argLigne;
    const double sn = std::sin(phi), cs = std::cos(phi - PI / 3), rac3 = std::sqrt(3.0);
    using pxlc::sommePortee;
    calculeOuZero(r.PXLC_porteeBiAval, [&] { return 0.5 * sommePortee(d, pr, sn, 1); });
    calculeOuZero(r.PXLC_porteeTriAval, [&] { return 1 / rac3 * sommePortee(d, pr, cs, 1); });
    calculeOuZero(r.PXLC_porteeMonoAval, [&] { return divise(sommePortee(d, pr, sn, 1), 1 + ko); });
    calculeOuZero(r.PXLC_porteeBiAmont, [&] { return 0.5 * sommePortee(d, pr, sn, -1); });
    calculeOuZero(r.PXLC_porteeTriAmont, [&] { return 1 / rac3 * sommePortee(d, pr, cs, -1); });
    calculeOuZero(r.PXLC_porteeMonoAmont, [&] { return divise(sommePortee(d, pr, sn, -1), 1 + ko); });

    // Title line with the column headings, then the fourth heading under
    // the first.
    sauf([&] { ouvrePageSup(5, k); });
    auto entete = [](int16_t colonne, const char* texte) {
        sauf([&] {
            placeColonne(colonne);
            imprimeNombre(QString::fromUtf8(texte));
        });
    };
    entete(106, "factors");
    entete(134, "primary values");
    entete(163, "percentage");
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
    entete(106, relais1 ? "or secondary values" : "ou secondary values");
    sauf([&] { p.gras = false; });
    sauf([&] { p.finLigne(); });
    sauf([&] { p.finLigne(); });

    const QString ohm = QStringLiteral("W");
    const QString parPhase = QStringLiteral("/ph");
    // A row of a reach or reactance in primary ohms with its share of the
    // line; a value that cannot be computed prints the mark.
    const auto secondaire = [&](double primaire) { return valeurOuNonFinie([&] { return divise(primaire, rho); }); };
    const auto part = [&](double primaire) { return valeurOuNonFinie([&] { return divise(100 * primaire, n.xLigne); }); };
    auto ligne = [&](int16_t retrait, const char* libelle, double primaire, const QString& suffixe) {
        sauf([&] {
            imprimeLigneReglage(retrait, QString::fromUtf8(libelle), secondaire(primaire), primaire, part(primaire), ohm,
                                suffixe);
        });
        sauf([] { avanceJauge(1); });
    };
    sauf([&] {
        const double rMax = r.SA511_ro * r.PD3A_X1Reg_HT;
        imprimeLigneReglage(0, QStringLiteral("maximal detectable resistance on the close substation"),
                            secondaire(rMax), rMax, part(rMax), ohm, QStringLiteral("/b"));
    });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
    sauf([] { imprimeTitreSection(QStringLiteral("zone setting")); });
    sauf([] { avanceJauge(1); });
    sauf([&] {
        imprimeLigneReglage(5, QStringLiteral("first zone reactance"), r.PD3A_X1reg_BT, r.PD3A_X1Reg_HT,
                            part(r.PD3A_X1Reg_HT), ohm, parPhase);
    });
    sauf([] { avanceJauge(1); });
    sauf([&] {
        imprimeLigneReglage(5, QStringLiteral("second zone reactance"), r.PD3A_X2reg_BT, r.PD3A_X2Reg_HT,
                            part(r.PD3A_X2Reg_HT), ohm, parPhase);
    });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
    ligne(0, "phase to phase forward reach", r.PXLC_porteeBiAval, parPhase);
    ligne(0, "three phase forward reach", r.PXLC_porteeTriAval, parPhase);
    ligne(0, "phase to earth forward reach", r.PXLC_porteeMonoAval, parPhase);
    ligne(0, "phase to phase backward reach", r.PXLC_porteeBiAmont, parPhase);
    ligne(0, "three phase backward reach", r.PXLC_porteeTriAmont, parPhase);
    ligne(0, "phase to earth backward reach", r.PXLC_porteeMonoAmont, parPhase);
    sauf([&] { p.finLigne(); });
    sauf([&] { imprimeLigneReglage(0, QStringLiteral("earth factor"), r.PD3A_ko_reg, 0, 0, QString(), QString()); });
    sauf([] { avanceJauge(1); });
    sauf([&] {
        imprimeLigneReglage(0, QStringLiteral("line argument"), r.PXLC_TETA_regle, 0, 0,
                            relais1 ? QStringLiteral("  °") : QStringLiteral(" °"), QString());
    });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
    sauf([&] { imprimeLigneReglage(0, QStringLiteral("ratio R/X"), r.SA511_ro, 0, 0, QString(), QString()); });
    sauf([] { avanceJauge(1); });
}
