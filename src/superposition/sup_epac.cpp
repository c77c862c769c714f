// EPAC in the superposition: its store rows, its characteristic built from a
// slot (the PXLN picture, from secondary settings converted with the slot's
// ratio) and its settings page.
#include "characteristics/constructeurs.h"
#include "core/erreurs.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/reglages.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/modeles_sup.h"
#include "superposition/pages_sup.h"
#include "superposition/sup_pxln.h"

#include <cmath>

// The table is built on the first call and kept for the whole run. Its rows hold references to the
// live settings, not values, so each save or restore works on what the settings contain at that
// moment.
const LignesMagasin& lignesMagasinEpac() {
    static const LignesMagasin lignes = [] {
        EtatReglages& r = reglages;
        using C = CopiesEmplacement;
        LignesMagasin l;
        l.push_back(ligneMagasin(selection.lignePiquee, &C::lignePiquee));
        l.push_back(ligneMagasin(r.Epac_mono, &C::Epac_mono));
        l.push_back(ligneMagasin(r.Epac_portee, &C::Epac_portee));
        l.push_back(ligneMagasin(r.Epac_signal, &C::Epac_signal));
        l.push_back(ligneMagasin(r.Epac_hf, &C::Epac_hf));
        l.push_back(ligneMagasin(r.Epac_contact, &C::Epac_contact));
        l.push_back(ligneMagasin(r.Epac_tv, &C::Epac_tv));
        // Only elements 1 to 5 are stored; they are the ones the builder and the page read.
        // Element 0 has no row, so a restore leaves it alone.
        ajouteElementsMagasin(l, r.SA511_x, &C::SA511_x, 1, 5);
        l.push_back(ligneMagasin(r.Epac_rmoc_bt, &C::Epac_rmoc_bt));
        l.push_back(ligneMagasin(r.Epac_rbic_bt, &C::Epac_rbic_bt));
        l.push_back(ligneMagasin(r.Epac_rmor_bt, &C::Epac_rmor_bt));
        l.push_back(ligneMagasin(r.Epac_rbir_bt, &C::Epac_rbir_bt));
        l.push_back(ligneMagasin(r.Epac_faibleSource, &C::Epac_faibleSource));
        l.push_back(ligneMagasin(r.Epac_faibleSourcePompage, &C::Epac_faibleSourcePompage));
        l.push_back(ligneMagasin(r.Epac_faibleSourceTension, &C::Epac_faibleSourceTension));
        l.push_back(ligneMagasin(r.Epac_vn, &C::Epac_vn));
        l.push_back(ligneMagasin(r.Epac_weak, &C::Epac_weak));
        l.push_back(ligneMagasin(r.Epac_sIoIi, &C::Epac_sIoIi));
        l.push_back(ligneMagasin(r.Epac_ff, &C::Epac_ff));
        l.push_back(ligneMagasin(r.Epac_maintienCourant, &C::Epac_maintienCourant));
        l.push_back(ligneMagasin(r.Epac_sm, &C::Epac_sm));
        l.push_back(ligneMagasin(r.Epac_sed, &C::Epac_sed));
        l.push_back(ligneMagasin(r.Epac_pva, &C::Epac_pva));
        l.push_back(ligneMagasin(r.Epac_encl, &C::Epac_encl));
        l.push_back(ligneMagasin(r.SA511_deltar, &C::SA511_deltar));
        l.push_back(ligneMagasin(r.Epac_tempo, &C::Epac_tempo));
        l.push_back(ligneMagasin(r.Epac_chkIr, &C::Epac_chkIr));
        l.push_back(ligneMagasin(r.Epac_Ir, &C::Epac_Ir));
        l.push_back(ligneMagasin(r.Epac_chkIp, &C::Epac_chkIp));
        l.push_back(ligneMagasin(r.Epac_Ip, &C::Epac_Ip));
        l.push_back(ligneMagasin(r.Epac_chkIi, &C::Epac_chkIi));
        l.push_back(ligneMagasin(r.Epac_Ii, &C::Epac_Ii));
        l.push_back(ligneMagasin(r.SA511_programmeBlocage, &C::SA511_programmeBlocage));
        l.push_back(ligneMagasin(r.Epac_independante, &C::Epac_independante));
        l.push_back(ligneMagasin(r.Epac_emission, &C::Epac_emission));
        l.push_back(ligneMagasin(r.Epac_reception, &C::Epac_reception));
        ajouteElementsMagasin(l, r.SA511_tempo, &C::SA511_tempo, 1, 5);
        // EPAC does not keep coefBoucle, so restoring an EPAC slot leaves the live coefBoucle at
        // the value it had before.
        ajouteValeursReseau(l, false);
        return l;
    }();
    return lignes;
}

// Works from the live settings once the slot is restored. The restore has to come first because
// both the secondary settings and rapportImpedance, read just after it, are rows of the table;
// reading the ratio earlier would convert this slot with another slot's ratio.
void construitEpac(ConstructionSup& c) {
    c.restaure();
    EtatReglages& r = reglages;
    const double ratio = reseau.rapportImpedance;
    // The primary settings of the slot, left in the live ones.
    for (size_t i = 1; i <= 5; ++i) r.Epac_zone_ht[i] = verifie(ratio * r.SA511_x[i]);
    // Primary is secondary times the ratio: with a ratio of 2, a stored Epac_rmoc_bt of 15 becomes
    // 30. The zones above and the band below follow the same rule.
    r.Epac_rmoc_ht = verifie(r.Epac_rmoc_bt * ratio);
    r.Epac_rbic_ht = verifie(r.Epac_rbic_bt * ratio);
    r.SA511_deltar_ht = verifie(r.SA511_deltar * ratio);
    // Called for slot 1 only, whereas construitPD3A calls it for either slot.
    if (c.k == 1) distingueCouleurs();
    // The slot's own line angle: the live one is the line computed last.
    const double t = verifie(std::tan(c.copies.argLigne));
    // The picture gets the primary values just computed, so the conversions must be finished by
    // now. Epac_rbic_ht is not passed on; it is only left in the live settings.
    construitFigurePXLN(c, r.Epac_zone_ht, r.Epac_rmoc_ht, r.SA511_deltar_ht, t);
    c.N = 12;
}

// Prints the secondary values straight from the slot's copies but multiplies them by the live
// impedance ratio. The restore must therefore come before the first row, or the primary column
// would use the ratio of whichever slot or network was live before. The live settings stay at this
// slot's values afterwards.
void pageSupEpac(int k) {
    const CopiesEmplacement& s = copie(k);
    Imprimante& p = imprimante();
    // Relay 1 and relay 2 differ in wording and capitals only; the values, their order and the
    // number of rows are the same. Any k other than 1 takes the relay 2 wording, as the slot
    // choice does.
    const bool un = k == 1;
    restaureEmplacement(k);
    // The code 2 selects EPAC's own row of the title table, whatever model code the slot holds.
    sauf([&] { ouvrePageSup(2, k); });

    const QString ohm = QStringLiteral("W");
    // One row: the stored secondary value and its primary value.
    auto rangee = [&](int16_t retrait, const QString& libelle, double secondaire, const QString& suffixe) {
        // The print and the gauge step are guarded separately, so a row that fails to print still
        // moves the gauge on. With a ratio of 2, a stored 3 is printed as 3 secondary and 6
        // primary.
        sauf([&] {
            imprimeLigneReglage(retrait, libelle, secondaire, secondaire * reseau.rapportImpedance, 0, ohm, suffixe);
        });
        sauf([] { avanceJauge(1); });
    };
    auto titre = [&](const QString& texte) {
        // Titles count as gauge steps too: the two titles and ten rows of this page make 12 steps,
        // and a row added here adds one more.
        sauf([&] { imprimeTitreSection(texte); });
        sauf([] { avanceJauge(1); });
    };
    const QString terre = un ? QStringLiteral("phase to earth loop") : QStringLiteral("phase to earth");
    const QString phases = un ? QStringLiteral("phase to phase loop") : QStringLiteral("phase to phase");
    const QString boucle = QStringLiteral("/b.");
    const QString phase = QStringLiteral("/ph.");

    titre(un ? QStringLiteral("Maximal detectable resistance on low measurement")
             : QStringLiteral("maximal detectable resistance on classical measurement"));
    rangee(5, terre, s.Epac_rmoc_bt, boucle);
    rangee(5, phases, s.Epac_rbic_bt, boucle);
    titre(un ? QStringLiteral("Maximal detectable resistance on quick measurement")
             : QStringLiteral("maximal detectable resistance on quick measurement"));
    rangee(5, terre, s.Epac_rmor_bt, boucle);
    rangee(5, phases, s.Epac_rbir_bt, boucle);
    sauf([&] { p.finLigne(); });

    const char* zones[2][5] = {{"First zone reactance", "Second zone reactance", "Third zone reactance",
                                "Forward pick up reactance", "Backward pick up reactance"},
                               {"first zone reactance", "second zone reactance", "third zone reactance",
                                "forward pick up reactance", "backward pick up reactance"}};
    // The stored reaches start at index 1 and the labels at 0, hence i - 1: for i = 4 the forward
    // pick up label goes with SA511_x[4]. Reordering the labels without the stored elements would
    // print a reach under the wrong name.
    for (size_t i = 1; i <= 5; ++i) rangee(0, QString::fromUtf8(zones[un ? 0 : 1][i - 1]), s.SA511_x[i], phase);
    sauf([&] { p.finLigne(); });
    rangee(0, un ? QStringLiteral("Out of step bandwidth") : QStringLiteral("anti-out of step bandwidth"),
           s.SA511_deltar, phase);
    sauf([&] { p.finLigne(); });
}
