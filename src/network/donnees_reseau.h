// Network and line data of the current setting. Per-end section arrays are
// indexed 1..3 (entry 0 unused) and always permuted together (echangeBouts).
// Impedances in primary ohms, currents in A, voltages in kV, lengths in km.
// argLigne, argZoLigne and trPhi are radians; trAko, argKoLigne and trPhio
// are degrees, as entered.
#pragma once
#include "core/complexe.h"

#include <QString>
#include <array>
#include <cstdint>

using TableBouts = std::array<double, 4>;

// The formats the windows show a load-transfer factor and the impedance
// ratio in, which the line page prints.
inline const QString motifCoefReport = QStringLiteral("0.000");
inline const QString motifRapportImpedance = QStringLiteral("#0.0#");

// Own variables of the network values and line-end windows; they outlive the
// windows and keep their values for the whole run.
struct FenetresReseau {
    // Network values window: pages shown, page in front (0 until the first
    // switch), entry forms per page (positive: 0 Cartesian, 1 polar;
    // zero-sequence: 0 earth factor, 1 Cartesian, 2 polar), last arg ko read.
    int16_t nombreTroncons = 0;
    int16_t ongletCourant = 0;
    std::array<int16_t, 4> modeDirect{};
    std::array<int16_t, 4> modeHomopolaire{};
    double argumentKo = 0;
    // Two- and three-ended line windows: end showing the relay, page in front
    int16_t boutChoisiDeux = 0;
    int16_t boutChoisiTrois = 0;
    int16_t ongletCourantTrois = 0;
    bool operator==(const FenetresReseau&) const = default;
};

struct EtatReseau {
    // Line and link
    int16_t typeLigne = 0;           // 0 single, 1 double, 2 partly double, 3 three-ended
    bool ligneLongue = false;
    bool cablesGarde = false;
    int16_t typeLiaison = 0;         // 0 meshed, 1 plant (relay at plant), 2 plant (relay at substation), 3 customer
    int16_t positionProtection = 0;  // relay's end: 0 A, 1 B, 2 C

    // Voltage level, instrument transformers and derived constants
    int32_t tensionPrimaire = 0;
    int32_t courantPrimaire = 0;
    float courantSecondaire = 0;
    double courantCourtCircuit = 0;  // kA
    double tensionMin = 0;
    double tensionMax = 0;
    double tensionSimpleMin = 0;
    double tensionSimpleMax = 0;
    double rapportTP = 0;
    double rapportTC = 0;
    double rapportImpedance = 0;
    double xSourceMini = 0;
    double xSource = 0;

    // Transformers and generator
    float xTransfoA = 0;
    float xTransfoB = 0;
    float xTransfoC = 0;
    float xTransfoLocal = 0;
    float xTransfoDistant = 0;
    float xTransfoTiers = 0;
    float x1Distant = 0;
    float puissanceActiveMax = 0;     // MW
    float puissanceApparenteMax = 0;  // MVA

    // Load cases and currents
    int16_t casTransit = 0;  // 0 three-phase transfer, 1 single-phase transfer, 2 maximal transit
    double transitTri = 0;
    double transitMono = 0;
    double transitMax = 0;
    double courantTotalClient = 0;
    double transitCourant = 0;
    double transitMaxA = 0;
    double transitMaxB = 0;
    double transitMaxC = 0;
    double transitTroisBouts = 0;
    double coefBoucle = 1;  // factor on the transit current of the load impedance, 1 by default

    // Line sections, one entry per end position
    TableBouts trLongueur{};
    TableBouts trXL{};
    TableBouts trRL{};
    TableBouts trZL{};
    TableBouts trPhi{};
    TableBouts trXd{};
    TableBouts trRd{};
    TableBouts trXo{};
    TableBouts trRo{};
    TableBouts trZo{};
    TableBouts trPhio{};
    TableBouts trKo{};
    TableBouts trAko{};
    std::array<int16_t, 4> trBout{};  // end number (1 A, 2 B, 3 C) at each position
    double kom = 0;                   // mutual coupling of a double line, as entered

    // Line totals along the relay's path
    double xLigne = 0;
    double rLigne = 0;
    double zLigne = 0;
    double longueurLigne = 0;
    double argLigne = 0;
    double xdLigne = 0;
    double rdLigne = 0;
    double koLigne = 0;
    double argKoLigne = 0;
    double xoLigne = 0;
    double roLigne = 0;
    double argZoLigne = 0;
    double komLigne = 0;

    // Zone guide reaches; only zonesFigees = -1 freezes them
    double xPrim1 = 0;
    double xPrim2 = 0;
    double xPrim3 = 0;
    double zonesFigees = 0;

    // Three-ended line
    bool programmeCourtCircuit = false;
    bool iccTriSaisis = false;
    double iccMonoAC = 0, iccTriAC = 0;
    double iccMonoBC = 0, iccTriBC = 0;
    double iccMonoAB = 0, iccTriAB = 0;
    double iccMonoCB = 0, iccTriCB = 0;
    double ipcMonoAC = 0, ipcTriAC = 0;
    double ipcMonoBC = 0, ipcTriBC = 0;
    double ipcMonoBA = 0, ipcTriBA = 0;
    double ipcMonoCA = 0, ipcTriCA = 0;
    double ipcMonoCB = 0, ipcTriCB = 0;
    double ipcMonoAB = 0, ipcTriAB = 0;
    double correctionActives = 0;
    double correctionBoutMort = 0;
    double ecart1Mono = 0, ecart1Tri = 0;
    double ecart2Mono = 0, ecart2Tri = 0;
    double facteur3Mono = 0, facteur3Tri = 0;
    QString verdictStadeMono;
    QString verdictStadeTri;

    // Load transfer (reportTriConnu, reportMonoConnu, vuesCalculees: core)
    double coefReportCalcule = 0;
    double coefReportTri = 0;
    double coefReportMono = 0;
    int32_t tensionVoisine = 0;
    double xLiaisonVoisine = 0;
    double xLiaisonVoisineRamenee = 0;

    bool chargementEnCours = false;

    // Load area: N1..N8 in entries 1..8 (entry 9 never used)
    std::array<Complexe, 10> pointsNevralgiques{};
    double angleTransit = 0;
    bool transitImpossible1 = false;
    bool transitImpossible2 = false;
    bool transitImpossible3 = false;
    bool transitImpossible4 = false;
    // True after a calculTransit that failed: the points are not those of
    // the current load case and are not drawn as such.
    bool zoneChargePerimee = false;

    FenetresReseau fenetres;

    bool operator==(const EtatReseau&) const = default;

    // The CT secondary as typed (3.3, not its Single's 3.2999999523): what
    // ratios and ranges shown to the user are worked out from.
    double secondaireVu() const;
};

extern EtatReseau reseau;

// Where the relay sits: "Relay at substation B: <name>", at every end of a
// three-ended line, at B only on a two-ended one (empty at its A); the name
// in capitals as the printed header has it.
QString texteBoutProtection(bool majuscules = false);
// A window's caption followed by that text, where there is one.
QString avecBoutProtection(const QString& titre);

// Whether two states hold the same line and network values (the network
// windows' own variables and the flags of a calculation in progress aside).
bool memeLigne(const EtatReseau& a, const EtatReseau& b);
