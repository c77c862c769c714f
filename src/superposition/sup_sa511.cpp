// SA 511 in the superposition: its store rows, its characteristic built from
// a slot (the pick-up polygon and its power-swing band cut at their
// horizontal limits, the directional line, the zone 1 and 2 limits; the
// drawing shows only the entries in use) and its settings page.
#include "characteristics/constructeurs.h"
#include "characteristics/coupe_sa511.h"
#include "core/complexe.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/calcul_sa511.h"
#include "relaycalc/reglages.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/emplacements.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"

#include <cmath>

const LignesMagasin& lignesMagasinSA511() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.SA511_deltar, &C::SA511_deltar));
        l.push_back(ligneMagasin(r.SA511_deltar_ht, &C::SA511_deltar_ht));
        l.push_back(ligneMagasin(r.SA511_derivr, &C::SA511_derivr));
        l.push_back(ligneMagasin(r.SA511_derivr_ht, &C::SA511_derivr_ht));
        l.push_back(ligneMagasin(r.SA511_programmeBlocage, &C::SA511_programmeBlocage));
        l.push_back(ligneMagasin(r.SA511_ra1, &C::SA511_ra1));
        l.push_back(ligneMagasin(r.SA511_ra2, &C::SA511_ra2));
        l.push_back(ligneMagasin(r.SA511_ra1e, &C::SA511_ra1e));
        l.push_back(ligneMagasin(r.SA511_ra2e, &C::SA511_ra2e));
        l.push_back(ligneMagasin(r.SA511_xv, &C::SA511_xv));
        l.push_back(ligneMagasin(r.SA511_xm, &C::SA511_xm));
        l.push_back(ligneMagasin(r.SA511_phia, &C::SA511_phia));
        l.push_back(ligneMagasin(r.SA511_phiae, &C::SA511_phiae));
        ajouteElementsMagasin(l, r.SA511_x, &C::SA511_x, 1, 2);
        l.push_back(ligneMagasin(r.SA511_r1, &C::SA511_r1));
        l.push_back(ligneMagasin(r.SA511_r2, &C::SA511_r2));
        l.push_back(ligneMagasin(r.SA511_x1b, &C::SA511_x1b));
        l.push_back(ligneMagasin(r.SA511_r1b, &C::SA511_r1b));
        l.push_back(ligneMagasin(r.SA511_ro, &C::SA511_ro));
        ajouteElementsMagasin(l, r.SA511_tempo, &C::SA511_tempo, 0, 8);
        l.push_back(ligneMagasin(r.SA511_Teleaction, &C::SA511_Teleaction));
        l.push_back(ligneMagasin(r.SA511_porteereduite, &C::SA511_porteereduite));
        l.push_back(ligneMagasin(r.SA511_te, &C::SA511_te));
        l.push_back(ligneMagasin(r.SA511_ts, &C::SA511_ts));
        ajouteValeursReseau(l, false);
        return l;
    }();
    return lignes;
}

namespace {

// The polar point moved by dr along the resistance axis.
Complexe polaireDecale(double m, double a, double dr) {
    const Complexe z = enPolaire(m, a);
    return enRect(z.re + dr, z.im);
}

// The pick-up polygon grown by the band width delta (0: the polygon itself)
// in entries n + 1 .. n + 12, then its cuts at the horizontal limits.
void polygone(ConstructionSup& c, int n, double delta, int32_t couleur) {
    const CopiesEmplacement& s = c.copies;
    const double K = s.rapportImpedance, phi = s.SA511_phia;
    const double D = verifie(delta * K);
    const double largeur = verifie((delta + s.SA511_ra2) * K);
    const double haut = verifie((delta + s.SA511_xv) * K);
    const double bas = verifie(-(delta + s.SA511_xm) * K);
    const Complexe T1 = enRect(-largeur, haut), T2 = enRect(largeur, haut);
    const Complexe B1 = enRect(-largeur, bas), B2 = enRect(largeur, bas);
    c.segment(n + 1, T1, T2, couleur);
    c.segment(n + 12, B1, B2, couleur);

    const double rho1 = divise(s.SA511_ra1 * K, std::cos(phi));
    const double rho2 = divise(s.SA511_ra2 * K, std::cos(phi));
    // Corners 1..4 at φa, π - φa, φa + π, -φa: the right-hand ones move
    // right by D, the left-hand ones left.
    const double angles[5] = {0, phi, PI - phi, phi + PI, -phi};
    const double decalages[5] = {0, D, -D, -D, D};
    Complexe I[5], O[5];
    for (int j = 1; j <= 4; ++j) {
        I[j] = polaireDecale(rho1, angles[j], decalages[j]);
        O[j] = polaireDecale(rho2, angles[j], decalages[j]);
    }
    c.segment(n + 4, I[2], O[2], couleur);
    c.segment(n + 5, I[1], O[1], couleur);
    c.segment(n + 8, I[3], O[3], couleur);
    c.segment(n + 9, I[4], O[4], couleur);
    c.segment(n + 2, T1, O[2], couleur);
    c.segment(n + 3, T2, O[1], couleur);
    c.segment(n + 10, O[3], B1, couleur);
    c.segment(n + 11, O[4], B2, couleur);
    c.segment(n + 6, I[2], I[3], couleur);
    c.segment(n + 7, I[1], I[4], couleur);

    coupeHautSA511(c.relais.elements, c.relais.actifs, n);
    coupeBasSA511(c.relais.elements, c.relais.actifs, n);
}

}  // namespace

void construitSA511(ConstructionSup& c) {
    c.restaure();
    // Relay 2 computes relay 1's line totals again from the line data.
    if (c.k == 2) calculeImpedanceLigne(1);
    distingueCouleurs();
    const CopiesEmplacement& s = c.copies;
    const EtatReglages& r = reglages;
    const EtatOptions& o = options;

    for (int i = 1; i <= 17; ++i) c.actif(i) = true;
    c.actif(33) = true;
    if (c.k == 2)
        for (int i = 21; i <= 35; ++i) c.actif(i) = true;
    for (int i = 41; i <= 55; ++i) c.actif(i) = true;

    polygone(c, 0, 0, o.couleurTriphase);
    polygone(c, 40, s.SA511_deltar, o.couleurAntipompage);

    // Directional line through the origin at -φe, its ends at R = ±R2E × K.
    const double K = s.rapportImpedance, phiE = s.SA511_phiae;
    const double sigma1 = divise(r.SA511_r1 * K, std::cos(phiE));
    const double sigma2 = divise(r.SA511_r2 * K, std::cos(phiE));
    c.segment(33, enPolaire(sigma2, PI - phiE), enPolaire(sigma2, 6.28318530717958 - phiE), o.couleurDirectionnel);

    // Zone limits: the reach line from the directional line to the zone's
    // resistance, then the resistive limit up from the directional line.
    const double k = reseau.rapportImpedance, phiZone = r.SA511_phiae;
    const double x1 = verifie(k * r.SA511_x[1]), x2 = verifie(k * r.SA511_x[2]);
    const Complexe C1 = enRect(r.SA511_r1 * k, x1), C2 = enRect(k * r.SA511_r2, x2);
    c.segment(14, enRect(-divise(x1, verifie(std::tan(phiZone))), x1), C1, o.couleurZones, 2);
    c.segment(16, enPolaire(sigma1, -phiZone), C1, o.couleurZones, 2);
    c.segment(15, enRect(-divise(x2, verifie(std::tan(phiZone))), x2), C2, o.couleurZones, 2);
    c.segment(17, enPolaire(sigma2, -phiZone), C2, o.couleurZones, 2);

    // A zone is in use only strictly between the pick-up's horizontal limits.
    const double haut = c.element(1).origine.im, bas = c.element(12).origine.im;
    for (int i : {14, 15}) {
        const double x = c.element(i).origine.im;
        c.actif(i) = x < haut && x > bas;
        c.actif(i + 2) = c.actif(i);
    }
    c.N = 55;
}

void pageSupSA511(int k) {
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    Imprimante& p = imprimante();
    restaureEmplacement(k);
    sauf([&] { ouvrePageSup(1, k); });

    // The relay's own line: its earth factor, angle and reactance.
    const CopiesEmplacement& s = copie(k);
    const double ko = s.koLigne, phi = s.argLigne, xl = s.xLigne;
    const bool relais1 = emplacement(k) == 1;
    const auto libelle = [&](const char* un, const char* deux) { return QString::fromUtf8(relais1 ? un : deux); };
    const QString ohm = QStringLiteral("W");
    const QString parBoucle = QStringLiteral("/b."), parPhase = QStringLiteral("/ph.");
    const auto pas = [] { sauf([] { avanceJauge(1); }); };
    // A loop row: the secondary value and the same in primary ohms.
    const auto boucle = [&](const QString& texte, const auto& secondaire) {
        sauf([&] {
            const double v = valeurOuNonFinie(secondaire);
            imprimeLigneReglage(5, texte, v, v * n.rapportImpedance, 0, ohm, parBoucle);
        });
        pas();
    };
    // A zone row; a reactance carries its share of the line reactance.
    const auto zone = [&](const QString& texte, double v, bool reactance) {
        sauf([&] {
            const double primaire = v * n.rapportImpedance;
            const double pourcentage = reactance ? valeurOuNonFinie([&] { return divise(100 * primaire, xl); }) : 0;
            imprimeLigneReglage(0, texte, v, primaire, pourcentage, ohm, parPhase);
        });
        pas();
    };
    const double x1 = r.SA511_x[1];
    const auto portee = [&](double ra, double rb, double angle) {
        return sa511::resistancePortee(ra, rb, angle, x1, phi);
    };

    sauf([&] {
        imprimeTitreSection(libelle("Maximal detectable resistance against the close substation",
                                    "maximal detectable resistance on the close substation"));
    });
    pas();
    boucle(libelle("phase to earth loop", "phase to earth"), [&] { return (1 + ko) * r.SA511_ra1e; });
    boucle(libelle("phase to phase loop", "phase to phase"), [&] { return 2 * r.SA511_ra1; });
    sauf([&] {
        imprimeTitreSection(libelle("Maximal detectable resistance on the limit of first zone reach",
                                    "maximal detectable resistance on first zone limit"));
    });
    pas();
    // The earth loop's pick-up bends at the earth angle φae.
    boucle(libelle("phase to earth loop", "phase to earth"),
           [&] { return (1 + ko) * portee(r.SA511_ra1e, r.SA511_ra2e, r.SA511_phiae); });
    boucle(libelle("phase to phase loop", "phase to phase"),
           [&] { return 2 * portee(r.SA511_ra1, r.SA511_ra2, r.SA511_phia); });
    sauf([&] { p.finLigne(); });

    zone(libelle("First zone resistance", "first zone resistance"), r.SA511_r1, false);
    zone(libelle("First zone reactance", "first zone reactance"), x1, true);
    zone(libelle("Second zone resistance", "second zone resistance"), r.SA511_r2, false);
    zone(libelle("Second zone reactance", "second zone reactance"), r.SA511_x[2], true);
    zone(libelle("Lengthened first zone resistance", "lengthened first zone resistance"), r.SA511_r1b, false);
    zone(libelle("Lengthened first zone reactance", "lengthened first zone reactance "), r.SA511_x1b, true);
    zone(libelle("Forward pick up reactance", "forward pick up reactance"), r.SA511_xv, true);
    zone(libelle("Backward pick up reactance", "backward pick up reactance"), r.SA511_xm, true);
    sauf([&] { p.finLigne(); });

    sauf([&] {
        imprimeLigneReglage(0, libelle("Out of step bandwidth", "anti out of step bandwidth"), r.SA511_deltar,
                            r.SA511_deltar_ht, 0, ohm, parPhase);
    });
    pas();
    sauf([&] { p.finLigne(); });
}
