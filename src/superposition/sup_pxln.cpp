// PXLN in the superposition: its store rows, its characteristic built from a
// slot (the picture shared with EPAC) and its settings page.
#include "superposition/sup_pxln.h"
#include "core/complexe.h"
#include "core/erreurs.h"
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

namespace {

// Entries 1..22 of the parameter sheet (live elements 0..21) into entries
// 1..22 of the slot's sheet, each with its type.
void ajouteFeuilleParametres(LignesMagasin& l) {
    // A reference to the live sheet, not a copy: the stored rows must read and write the settings
    // as they are when a row runs, long after this function has returned.
    auto& vivant = reglages.PXLN_parametres;
    // The two sheets are one index apart: i = 1 pairs live element 0 with slot entry 1, and i = 22
    // pairs element 21 with entry 22. Entry 0 of the slot's sheet is left alone. The lambdas
    // capture i by value because they outlive the loop.
    for (size_t i = 1; i <= 22; ++i)
        l.push_back({[&vivant, i](CopiesEmplacement& c) { c.PXLN_parametres[i] = vivant[i - 1]; },
                     [&vivant, i](const CopiesEmplacement& c) { vivant[i - 1] = c.PXLN_parametres[i]; }});
}

}  // namespace

// The list is built once, on the first call, and later calls return the same object. Its rows are
// tied to the live settings themselves, so it needs no rebuilding when a setting changes.
const LignesMagasin& lignesMagasinPXLN() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(r.SA511_deltar, &C::SA511_deltar));
        l.push_back(ligneMagasin(r.SA511_deltar_ht, &C::SA511_deltar_ht));
        l.push_back(ligneMagasin(r.SA511_programmeBlocage, &C::SA511_programmeBlocage));
        // This live flag and the current after it go to slot fields of another name, Epac_chkIr
        // and Epac_Ir, so code reading a slot has to look for them there.
        l.push_back(ligneMagasin(r.PXLN_IoActif, &C::Epac_chkIr));
        l.push_back(ligneMagasin(r.PXLN_io, &C::Epac_Ir));
        l.push_back(ligneMagasin(r.Epac_chkIi, &C::Epac_chkIi));
        l.push_back(ligneMagasin(r.Epac_Ii, &C::Epac_Ii));
        l.push_back(ligneMagasin(r.Epac_chkIp, &C::Epac_chkIp));
        l.push_back(ligneMagasin(r.Epac_Ip, &C::Epac_Ip));
        l.push_back(ligneMagasin(r.Epac_tempo, &C::Epac_tempo));
        l.push_back(ligneMagasin(r.Epac_verrEmission, &C::Epac_verrEmission));
        l.push_back(ligneMagasin(r.Epac_verrReception, &C::Epac_verrReception));
        l.push_back(ligneMagasin(r.Epac_rmoc_bt, &C::Epac_rmoc_bt));
        l.push_back(ligneMagasin(r.Epac_rmoc_ht, &C::Epac_rmoc_ht));
        l.push_back(ligneMagasin(r.Epac_rbic_bt, &C::Epac_rbic_bt));
        l.push_back(ligneMagasin(r.Epac_rbic_ht, &C::Epac_rbic_ht));
        l.push_back(ligneMagasin(r.Epac_rmor_bt, &C::Epac_rmor_bt));
        l.push_back(ligneMagasin(r.Epac_rmor_ht, &C::Epac_rmor_ht));
        l.push_back(ligneMagasin(r.Epac_rbir_bt, &C::Epac_rbir_bt));
        l.push_back(ligneMagasin(r.Epac_rbir_ht, &C::Epac_rbir_ht));
        // Elements 1 to 5 are percentages of the line reactance; construitPXLN and pageSupPXLN
        // turn them into ohms.
        ajouteElementsMagasin(l, r.SA511_x, &C::SA511_x, 1, 5);
        l.push_back(ligneMagasin(r.SA511_ro, &C::SA511_ro));
        ajouteElementsMagasin(l, r.SA511_tempo, &C::SA511_tempo, 1, 4);
        l.push_back(ligneMagasin(r.PXLN_Td, &C::PXLN_Td));
        l.push_back(ligneMagasin(r.PXLN_maitre, &C::PXLN_maitre));
        l.push_back(ligneMagasin(r.SA511_Teleaction, &C::SA511_Teleaction));
        l.push_back(ligneMagasin(r.SA511_porteereduite, &C::SA511_porteereduite));
        l.push_back(ligneMagasin(r.PXLN_Signal, &C::PXLN_Signal));
        l.push_back(ligneMagasin(r.Epac_signal, &C::Epac_signal));
        l.push_back(ligneMagasin(r.Epac_mono, &C::Epac_mono));
        l.push_back(ligneMagasin(r.PXLN_reduc, &C::PXLN_reduc));
        ajouteFeuilleParametres(l);
        ajouteValeursReseau(l, false);
        return l;
    }();
    return lignes;
}

// Entry 1 needs no division by t, so with a zero tangent the directional line is still written
// before the first quadrilateral fails.
void construitFigurePXLN(ConstructionSup& c, const std::array<double, 6>& z, double r, double dr, double t) {
    const EtatOptions& o = options;

    // Directional line through the origin at -30°, 1.2 R to either side.
    const double t30 = std::tan(degVersRad(30));
    c.segment(1, pointSup(1.2 * r, -r * t30 * 1.2), pointSup(-r * 1.2, r * t30 * 1.2), o.couleurDirectionnel);

    // The quadrilateral from X4 down to -X5, grown by e on every side.
    auto quadrilatere = [&](int premier, double e, int32_t couleur) {
        // z[5] is a positive reach and gets its sign here. With X4 = 50, X5 = 20 and e = 5, the
        // top is at 55 and the bottom at -25.
        const double haut = verifie(e + z[4]), bas = verifie(-z[5] - e);
        // A side leans by y / t at height y. With t = 2, r = 10, e = 5, bottom -25 and top 55, the
        // corners are (2.5, -25), (42.5, 55), (12.5, 55) and (-27.5, -25). The corners are worked
        // out before the first segment, so a failed division writes no part of the outline.
        const Complexe p1 = pointSup(divise(bas, t) + (e + r), bas);
        const Complexe p2 = pointSup(divise(haut, t) + (e + r), haut);
        const Complexe p3 = pointSup(divise(haut, t) + (-r - e), haut);
        const Complexe p4 = pointSup(divise(bas, t) + (-r - e), bas);
        c.segment(premier, p1, p2, couleur);
        c.segment(premier + 1, p2, p3, couleur);
        c.segment(premier + 2, p3, p4, couleur);
        c.segment(premier + 3, p4, p1, couleur);
    };
    // Each outline takes four consecutive entries, here 2 to 5 and then 6 to 9, which leaves 10 to
    // 12 for the zones.
    quadrilatere(2, 0, o.couleurTriphase);
    quadrilatere(6, dr, o.couleurAntipompage);

    // Zone lines 3, 2, 1: the quadrilateral's chords at their reaches.
    for (int zone = 3, i = 10; zone >= 1; --zone, ++i) {
        // The chord is not clipped to X4 or X5: a reach outside them is drawn between the extended
        // sides. With a reach of 30, t = 2 and r = 10 it runs from 5 to 25.
        const double x = z[size_t(zone)];
        c.segment(i, pointSup(divise(x, t) - r, x), pointSup(divise(x, t) + r, x), o.couleurZones, 2);
    }
}

// The restore has to come first, as the band width handed to the figure is read from the live
// settings while the other inputs come from the slot.
void construitPXLN(ConstructionSup& c) {
    c.restaure();
    EtatReglages& r = reglages;
    const CopiesEmplacement& s = c.copies;
    // Percentages become primary ohms: 80 % of a 25 ohm line gives 20. The result stays in the
    // live settings after the build.
    for (size_t i = 1; i <= 5; ++i) r.Epac_zone_ht[i] = verifie(s.SA511_x[i] / 100 * s.xLigne);
    // The slot's own line angle: the live one is the line computed last.
    const double t = verifie(std::tan(s.argLigne));
    construitFigurePXLN(c, r.Epac_zone_ht, s.Epac_rmoc_ht, r.SA511_deltar_ht, t);
    c.N = 12;
}

// Values come from the slot's copy, but the impedance ratio is read from the live network data,
// hence the restore before any row is printed.
void pageSupPXLN(int k) {
    const CopiesEmplacement& s = copie(k);
    Imprimante& p = imprimante();
    restaureEmplacement(k);
    sauf([&] { ouvrePageSup(7, k); });

    const QString ohm = QStringLiteral("W");
    const QString boucle = QStringLiteral("/b.");
    const QString phase = QStringLiteral("/ph.");
    // The share argument is 0 because a resistance has no percentage of the line reactance.
    auto resistance = [&](const char* libelle, double bt, double ht) {
        sauf([&] { imprimeLigneReglage(5, QString::fromUtf8(libelle), bt, ht, 0, ohm, boucle); });
        sauf([] { avanceJauge(1); });
    };

    sauf([&] {
        imprimeTitreSection(k == 1 ? QStringLiteral("maximal detectable resistance on classical measurementsur mesure "
                                                    "classique")
                                   : QStringLiteral("maximal detectable resistance on classical measurement"));
    });
    // The gauge moves one step for each section title and each row, twelve over the whole page; a
    // row added or removed changes that total.
    sauf([] { avanceJauge(1); });
    resistance("phase to earth", s.Epac_rmoc_bt, s.Epac_rmoc_ht);
    resistance("phase to phase", s.Epac_rbic_bt, s.Epac_rbic_ht);
    sauf([] { imprimeTitreSection(QStringLiteral("maximal detectable resistance on quick measurement")); });
    sauf([] { avanceJauge(1); });
    resistance("phase to earth", s.Epac_rmor_bt, s.Epac_rmor_ht);
    resistance("phase to phase", s.Epac_rbir_bt, s.Epac_rbir_ht);
    sauf([&] { p.finLigne(); });

    // Zones as percentages of the relay's own line reactance.
    const char* zones[] = {"first zone reactance", "second zone reactance", "third zone reactance",
                           "forward pick up reactance", "backward pick up reactance"};
    for (size_t i = 1; i <= 5; ++i) {
        sauf([&] {
            // Worked out again from the slot rather than taken from Epac_zone_ht, so the page does
            // not depend on construitPXLN having run for this slot.
            const double primaire = s.SA511_x[i] / 100 * s.xLigne;
            // A primary 20 ohms with a ratio of 4 gives 5 secondary. If the division fails, the
            // mark is printed in that cell and the rest of the row still appears.
            const double secondaire = valeurOuNonFinie([&] { return divise(primaire, reseau.rapportImpedance); });
            imprimeLigneReglage(0, QString::fromUtf8(zones[i - 1]), secondaire, primaire, s.SA511_x[i], ohm, phase);
        });
        sauf([] { avanceJauge(1); });
    }
    sauf([&] { p.finLigne(); });
    sauf([&] {
        // Both band widths are stored in the slot, so nothing is converted here.
        imprimeLigneReglage(0,
                            k == 1 ? QStringLiteral("anti out of step bandwidth")
                                   : QStringLiteral("anti-out of step bandwidth"),
                            s.SA511_deltar, s.SA511_deltar_ht, 0, ohm, phase);
    });
    sauf([] { avanceJauge(1); });
    sauf([&] { p.finLigne(); });
}
