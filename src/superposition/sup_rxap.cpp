// RXAP in the superposition: its store rows, its characteristic built from a
// slot (the directional line, the start-up circle or stadium with its out-of-
// step figure, the limits of zones 1 and 2) and its settings page.
//
// The builder goes on past a failing step: each step runs under sauf, a
// value whose step failed stays 0, and the tail is always done. The page has
// no trap: a failing statement ends it.
#include "characteristics/stade_rxap.h"
#include "core/complexe.h"
#include "core/options.h"
#include "core/outils.h"
#include "network/donnees_reseau.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "relaycalc/calcul_rxap.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"

#include <cmath>

const LignesMagasin& lignesMagasinRXAP() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.PD3A_X1_bt, &C::PD3A_X1_bt));
        l.push_back(ligneMagasin(r.PD3A_X2_bt, &C::PD3A_X2_bt));
        l.push_back(ligneMagasin(r.RXAP_mr, &C::RXAP_mr));
        l.push_back(ligneMagasin(r.RXAP_mrap, &C::RXAP_mrap));
        l.push_back(ligneMagasin(r.RXAP_imag, &C::RXAP_imag));
        l.push_back(ligneMagasin(r.RXAP_focale, &C::RXAP_focale));
        l.push_back(ligneMagasin(r.RXAP_excmr, &C::RXAP_excmr));
        l.push_back(ligneMagasin(r.RXAP_excap, &C::RXAP_excap));
        l.push_back(ligneMagasin(r.RXAP_avecImage, &C::RXAP_avecImage));
        l.push_back(ligneMagasin(r.PD3A_Pompage, &C::PD3A_Pompage));
        l.push_back(ligneMagasin(r.RAZOA_mrc, &C::RAZOA_mrc));
        l.push_back(ligneMagasin(r.PD3A_ko_reg, &C::PD3A_ko_reg));
        l.push_back(ligneMagasin(r.RXAP_type, &C::RXAP_type));
        l.push_back(ligneMagasin(r.PD3A_teta, &C::PD3A_teta));
        l.push_back(ligneMagasin(r.PD3A_X1Reg_HT, &C::PD3A_X1Reg_HT));
        l.push_back(ligneMagasin(r.PD3A_X2Reg_HT, &C::PD3A_X2Reg_HT));
        l.push_back(ligneMagasin(r.RAZOA_rMaxPoste, &C::RAZOA_rMaxPoste));
        ajouteValeursReseau(l, false);
        return l;
    }();
    return lignes;
}

namespace {

// The stadium of focal distance F and eccentricity e along γ, written in
// segments s, s + 1 and arcs a (near the origin), a + 2 (far). Its values
// start at 0 and each is a step of its own.
rxap::Stade stade(ConstructionSup& c, double F, double e, double gamma, int s, int a, int32_t couleur) {
    rxap::Stade st;
    double demi = 0;
    sauf([&] { demi = rxap::demiLargeur(e); });
    sauf([&] { rxap::centresStade(st, F, demi, e, gamma); });
    sauf([&] { rxap::coinsStade(st, F, demi, gamma); });
    sauf([&] { c.segment(s, st.a1, st.a2, couleur); });
    sauf([&] { c.segment(s + 1, st.b1, st.b2, couleur); });
    sauf([&] { c.arc(a, st.c1, st.a1, st.b1, couleur); });
    sauf([&] { c.arc(a + 2, st.c2, st.b2, st.a2, couleur); });
    return st;
}

}  // namespace

void construitRXAP(ConstructionSup& c) {
    const EtatOptions& o = options;
    const EtatReglages& r = reglages;
    const CopiesEmplacement& s = c.copies;
    const Complexe zero = pointSup(0, 0);
    c.N = 7;
    c.M = 4;
    c.Mp = 4;

    // Entries the shape or the out-of-step option leave unused: zero entries.
    for (int i = 4; i <= 7; ++i) sauf([&] { c.segment(i, zero, zero, o.couleurDirectionnel); });
    for (int j = 3; j <= 4; ++j) sauf([&] { c.arc(j, zero, zero, zero, o.couleurTriphase); });
    c.restaure();

    const double rho = s.rapportImpedance;
    const float mr = s.RXAP_mr, mrap = s.RXAP_mrap, im = s.RXAP_imag;
    const double x[3] = {0, r.PD3A_X1Reg_HT, r.PD3A_X2Reg_HT};
    double k = 0, gamma = 0;
    sauf([&] { k = verifie(2 * rho / std::sqrt(3.0)); });
    sauf([&] { gamma = degVersRad(versEntier(double(s.PD3A_teta) - 30)); });

    // Directional line from 130° to −50°, ends on the start-up circle seen
    // along the 55° axis.
    double d75 = 0, d105 = 0;
    const double mr2 = double(mr * mr);
    sauf([&] { d75 = rxap::distanceDirectionnelle(k, mr2, im, 75); });
    sauf([&] { d105 = rxap::distanceDirectionnelle(k, mr2, im, 105); });
    sauf([&] {
        c.segment(3, enPolaire(d75, degVersRad(130)), enPolaire(d105, degVersRad(-50)), o.couleurDirectionnel);
    });

    if (r.RAZOA_mrc) {
        Complexe centre, debut;
        sauf([&] { centre = enPolaire(verifie(k * im), gamma); });
        sauf([&] { debut = enPolaire(verifie(k * (double(im) + mr)), gamma); });
        sauf([&] { c.arc(1, centre, debut, debut, o.couleurTriphase); });
        if (r.PD3A_Pompage) {
            sauf([&] { debut = enPolaire(verifie(k * (double(im) + mrap)), gamma); });
            sauf([&] { c.arc(2, centre, debut, debut, o.couleurAntipompage); });
        } else {
            sauf([&] { c.arc(2, zero, zero, zero, o.couleurAntipompage, 2); });
        }

        // Zone lines from the circle's right-hand side to the 130° line.
        double rayon = 0, xc = 0, yc = 0;
        sauf([&] { rayon = verifie(k * mr); });
        sauf([&] { xc = verifie(k * im * std::cos(gamma)); });
        sauf([&] { yc = verifie(k * im * std::sin(gamma)); });
        for (int z = 1; z <= 2; ++z) {
            double droite = 0, gauche = 0;
            sauf([&] { droite = verifie(xc + rxap::demiCorde(rayon, x[z] - yc)); });
            sauf([&] { gauche = divise(x[z], std::tan(degVersRad(130))); });
            sauf([&] { c.segment(z, pointSup(droite, x[z]), pointSup(gauche, x[z]), o.couleurZones); });
        }
        return;
    }

    double F = 0;
    sauf([&] { F = verifie(double(s.RXAP_focale) * rho); });
    rxap::Stade dernier = stade(c, F, s.RXAP_excmr, gamma, 4, 1, o.couleurTriphase);
    if (r.PD3A_Pompage) {
        dernier = stade(c, F, s.RXAP_excap, gamma, 6, 2, o.couleurAntipompage);
    } else {
        sauf([&] { c.arc(2, zero, zero, zero, o.couleurAntipompage, 2); });
        sauf([&] { c.arc(4, zero, zero, zero, o.couleurAntipompage, 2); });
    }

    // Zone lines between the straight sides of the last stadium built.
    for (int z = 1; z <= 2; ++z) {
        Complexe gauche, droite;
        sauf([&] { gauche = pointSup(rxap::rALaHauteur(dernier.a1, dernier.a2, x[z]), x[z]); });
        sauf([&] { droite = pointSup(rxap::rALaHauteur(dernier.b1, dernier.b2, x[z]), x[z]); });
        sauf([&] { c.segment(z, gauche, droite, o.couleurZones); });
    }
}

namespace {

const char* const variantes[7] = {
    "",
    "RXAP 6755 without image, 5A, with blocking overreach, for short lines",
    "RXAP 6005 without image, 5A, with or without acceleration scheme, for long line",
    "RXAP 6005 without image, 3,3 A, with or without acceleration scheme, for long line",
    "RXAP 6205 with image, 5A, with or without acceleration scheme, for long line",
    "RXAP 6205 with image, 3,3A, with or without acceleration scheme, for long line",
    "RXAP 7000 elliptic, 5A, with or without acceleration scheme, for long line",
};

// A value row: the label, the secondary value at 123 and the primary at 153
// in bold, each followed by " W" and the suffix (none when the suffix is
// null); the line ends. A value that cannot be computed prints the mark.
template <class S, class P>
void ligneValeur(const QString& libelle, S secondaire, P primaire, const char* suffixe) {
    Imprimante& p = imprimante();
    imprimeLibelle(0, libelle);
    if (!suffixe) {
        placeColonne(123);
        p.gras = true;
        imprimeNombre(valeurOuNonFinie(secondaire));
        placeColonne(153);
        imprimeNombre(valeurOuNonFinie(primaire));
        p.gras = false;
        p.finLigne();
        return;
    }
    const QString unite = QString::fromUtf8(suffixe);
    imprimeValeur(123, valeurOuNonFinie(secondaire));
    imprimeOhm(133, unite);
    imprimeValeur(153, valeurOuNonFinie(primaire));
    imprimeOhm(163, unite, true);
}

// A circle setting v on the device: 2·v / √3 secondary, 2·v·ρ / √3 primary.
void ligneCercle(const char* libelle, double v, double rho, const char* suffixe) {
    ligneValeur(
        QString::fromUtf8(libelle), [&] { return (v + v) / std::sqrt(3.0); },
        [&] { return verifie((v + v) * rho) / std::sqrt(3.0); }, suffixe);
}

}  // namespace

void pageSupRXAP(int k) {
    const EtatReglages& r = reglages;
    const double& rho = reseau.rapportImpedance;
    Imprimante& p = imprimante();
    restaureEmplacement(k);
    const bool relais1 = emplacement(k) == 1;
    ouvrePageSup(11, k);

    // The slot's own zone connections, by the settings window's rule (a type
    // of 0 gives series).
    bool parallele1 = false, parallele2 = false;
    sauf([&] { parallele1 = rxap::zoneEnParallele(r.PD3A_X1_bt, r.RXAP_type); });
    sauf([&] { parallele2 = rxap::zoneEnParallele(r.PD3A_X2_bt, r.RXAP_type); });

    imprimeLibelle(0, QStringLiteral("type of relay:"));
    placeColonne(40);
    p.italique = false;
    if (const int v = rxap::variante(); v > 0) p.imprime(QString::fromUtf8(variantes[v]), true);
    p.finLigne();

    if (!impression.impressionAnnulee) {
        p.policeTaille = 10;
        p.gras = true;
        imprimeTexte(0, QStringLiteral("settings"));
        placeColonne(134);
        imprimeNombre(QStringLiteral("secondary values"));
        placeColonne(163);
        imprimeNombre(QStringLiteral("primary values"));
        p.gras = false;
    }
    p.finLigne();
    p.finLigne();

    avanceJauge(1);
    ligneValeur(
        QStringLiteral("maximal detectable resistance on the close substation"),
        [&] { return divise(r.RAZOA_rMaxPoste, rho); }, [&] { return r.RAZOA_rMaxPoste; }, "/b");
    p.finLigne();

    avanceJauge(1);
    imprimeLibelle(0, QStringLiteral("earth factor : ko"));
    imprimeTexteGras(123, texteSimple(r.PD3A_ko_reg), true);

    avanceJauge(1);
    imprimeLigneAngle(QStringLiteral("Argument retenu :"), 123, texteSimple(r.PD3A_teta) + QStringLiteral("°"), true);
    p.finLigne();

    const auto sansPompage = [&](const QString& texte) {
        imprimeLibelle(0, texte);
        p.finLigne();
    };
    avanceJauge(1);
    if (r.RAZOA_mrc) {
        ligneCercle("image", r.RXAP_imag, rho, nullptr);
        avanceJauge(1);
        ligneCercle("radius of the pick up circle", r.RXAP_mr, rho, "/ph");
        avanceJauge(1);
        if (r.PD3A_Pompage)
            ligneCercle("radius of the anti-out of step circle", r.RXAP_mrap, rho, "/ph");
        else
            sansPompage(relais1 ? QStringLiteral("no anti-out of  step") : QStringLiteral("no anti-out of step"));
    } else {
        ligneValeur(
            QStringLiteral("focale"), [&] { return r.RXAP_focale; }, [&] { return r.RXAP_focale * rho; }, nullptr);
        avanceJauge(1);
        ligneCercle("pick up excentricity", r.RXAP_excmr, rho, "/ph");
        avanceJauge(1);
        if (r.PD3A_Pompage)
            ligneCercle("anti out of step excentricity", r.RXAP_excap, rho, "/ph");
        else
            sansPompage(QStringLiteral("no anti-out of step"));
    }
    p.finLigne();

    avanceJauge(1);
    ligneValeur(
        QStringLiteral("first zone reactance : X1"), [&] { return divise(r.PD3A_X1Reg_HT, rho); },
        [&] { return r.PD3A_X1Reg_HT; }, "/ph");
    if (parallele1) {
        imprimeTexte(90, QStringLiteral("parallell connection"), true);
        p.finLigne();
    }
    avanceJauge(1);
    ligneValeur(
        QStringLiteral("second zone reactance : X2"), [&] { return divise(r.PD3A_X2Reg_HT, rho); },
        [&] { return r.PD3A_X2Reg_HT; }, "/ph");
    if (parallele2) imprimeTexte(90, QStringLiteral("parallell connection"), true);
}
