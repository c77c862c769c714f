// The table of the twelve relay models: one row per model (codes 1..12 in
// the order SA 511, EPAC, PD3A, PDS, PXLC, PXLP, PXLN, RAZOA, REL 100, REZ1,
// RXAP, S321-5) holding its name, its member of each per-model family and
// what else is chosen per model. Every dispatch on a model code reads it.
// The rows are filled in from above, in app/modeles.cpp.
#pragma once
#include <QVariantList>
#include <cstdint>
#include <vector>

class ConstructionSup;
struct LigneMagasin;
struct ModeleRemedes;

// The model codes, as typeProtection holds them.
enum CodeModele : int16_t {
    codeSA511 = 1,
    codeEpac,
    codePD3A,
    codePDS,
    codePXLC,
    codePXLP,
    codePXLN,
    codeRAZOA,
    codeREL100,
    codeREZ1,
    codeRXAP,
    codeS321,
};

// Rule of the maximal transit of a three-ended line on single-phase
// faults, where the model has one.
enum class TransitTroisBouts : uint8_t {
    aucun,     // the three-ended transit alone
    huitiemes, // (8 - crm) Imono / (8 - 2 crm)
    s321,      // (25 - 4 crm - 1/3) Imono / (24 - 6 crm)
};

// A timer the engineer types (the proposal sets none): its key in the
// settings (regleTemporisation of relaycalc/reglages.h) and its short name
// on paper; `sansObjet`, where given, tells when the setting has no use of
// it (the window and the report leave it out).
struct TemporisationModele {
    const char* cle;
    const char* nom;
    bool (*sansObjet)() = nullptr;
};

struct ModeleRelais {
    int16_t code;
    const char* nom;  // caption of the model choice, printed name

    // Settings window (relayforms/frm<model>): load (computes the setting),
    // modal show, unload.
    void (*chargeFenetre)();
    void (*montreFenetre)();
    void (*dechargeFenetre)();
    // Characteristic builder (characteristics/trace<model>.cpp).
    void (*construit)();
    // Value writer's record (persistence/valeurs_<model>.cpp): the values in
    // their stored order.
    QVariantList (*valeurs)();
    // Settings report (reports/rapport_<model>.cpp).
    void (*imprimeRapport)();
    // Superposition members (superposition/sup_<model>.cpp): store rows,
    // builder of relay c.k, settings page of slot k.
    const std::vector<LigneMagasin>& (*lignesMagasin)();
    void (*construitSup)(ConstructionSup& c);
    void (*pageSup)(int k);

    // The single-phase load view (and the legend's single-phase row).
    bool vueMonophase;
    TransitTroisBouts transitTroisBouts;
    // Whether the print window offers the settings part.
    bool (*reglagesImprimables)();
    // The timers the engineer types, in the window's order.
    std::vector<TemporisationModele> temporisations;
    // Its remedies' boxes, options and check as the settings window runs
    // them (relaycalc/calcul_<model>.h, on relaycalc/remedes.h).
    ModeleRemedes (*remedes)();
};

// The row of the model code; nullptr for any other value.
const ModeleRelais* modeleRelais(int32_t code);
