// EPAC and PXLN in the superposition: their store rows through both slots,
// the quadrilateral picture both builders draw, and their settings pages
// read back from the printed PDF.
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_sup.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/trace.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relaycalc/reglages.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/dessin_sup.h"
#include "superposition/etat_superposition.h"
#include "superposition/magasin.h"
#include "superposition/pages_sup.h"

#include <QTest>
#include <cmath>

using namespace sup_test;

namespace {

// Model numbers as the slots hold them in superpo.modeleSup. The fixtures, the data rows and the
// dispatch helpers below compare or store these same two values.
constexpr int EPAC = 2;
constexpr int PXLN = 7;

// ---- store -----------------------------------------------------------

// Live EPAC and PXLN settings told apart by every value of base.
void reglageEpac(int base) {
    EtatReglages& r = reglages;
    // Flags follow the parity of base, so saves made with base 1 and base 2 hold opposite flags
    // and a mix-up of the two slots shows.
    selection.lignePiquee = base % 2 == 1;
    r.Epac_mono = int16_t(base + 1);
    r.Epac_portee = int16_t(base + 2);
    r.Epac_signal = int16_t(base + 3);
    r.Epac_hf = int16_t(base + 4);
    // Unlike the bool flags, this field is itself an integer that takes -1 for an odd base and 0
    // for an even one.
    r.Epac_contact = int16_t(-(base % 2));
    r.Epac_tv = int16_t(base + 5);
    // Only elements 1 to 5 are written. Quarter steps are exact in binary: base 1 gives 1.25, 1.5,
    // 1.75, 2, 2.25.
    for (size_t i = 1; i <= 5; ++i) r.SA511_x[i] = base + 0.25 * double(i);
    r.Epac_rmoc_bt = base + 0.5;
    r.Epac_rbic_bt = base + 0.75;
    r.Epac_rmor_bt = base + 1.5;
    r.Epac_rbir_bt = base + 1.75;
    r.Epac_faibleSource = int16_t(base + 6);
    r.Epac_faibleSourcePompage = int16_t(base + 7);
    r.Epac_faibleSourceTension = int16_t(base + 8);
    r.Epac_vn = float(base) + 0.1f;
    r.Epac_weak = int16_t(base + 9);
    r.Epac_sIoIi = float(base) + 0.2f;
    r.Epac_ff = int16_t(base + 10);
    r.Epac_maintienCourant = int16_t(base + 11);
    r.Epac_sm = float(base) + 0.3f;
    r.Epac_sed = float(base) + 0.4f;
    r.Epac_pva = int16_t(base + 12);
    r.Epac_encl = int16_t(base + 13);
    r.SA511_deltar = base + 2.5;
    r.Epac_tempo = base + 14.5;
    r.Epac_chkIr = base % 2 == 1;
    r.Epac_Ir = base + 3.5;
    // The opposite parity to Epac_chkIr and Epac_chkIi, so a row that copied a neighbouring flag
    // would be caught.
    r.Epac_chkIp = base % 2 == 0;
    r.Epac_Ip = base + 4.5;
    r.Epac_chkIi = base % 2 == 1;
    r.Epac_Ii = base + 5.5;
    r.SA511_programmeBlocage = int16_t(base + 15);
    r.Epac_independante = int16_t(base + 16);
    r.Epac_emission = int16_t(base + 17);
    r.Epac_reception = int16_t(base + 18);
    // Fills all nine timers although fewer are kept, so that etendues can tell a timer left out of
    // the copy from one that was copied. Timer 3 at base 1 is 1030.
    for (size_t i = 0; i <= 8; ++i) r.SA511_tempo[i] = int32_t(1000 * base + 10 * int(i));
}

// The exact mirror of reglageEpac: a field added there needs its line here. A failing QCOMPARE
// returns from this helper alone, so the calling test runs on and is still reported as failed.
void verifieEpac(int base) {
    const EtatReglages& r = reglages;
    QCOMPARE(selection.lignePiquee, base % 2 == 1);
    QCOMPARE(r.Epac_mono, int16_t(base + 1));
    QCOMPARE(r.Epac_portee, int16_t(base + 2));
    QCOMPARE(r.Epac_signal, int16_t(base + 3));
    QCOMPARE(r.Epac_hf, int16_t(base + 4));
    QCOMPARE(r.Epac_contact, int16_t(-(base % 2)));
    QCOMPARE(r.Epac_tv, int16_t(base + 5));
    for (size_t i = 1; i <= 5; ++i) QCOMPARE(r.SA511_x[i], base + 0.25 * double(i));
    QCOMPARE(r.Epac_rmoc_bt, base + 0.5);
    QCOMPARE(r.Epac_rbic_bt, base + 0.75);
    QCOMPARE(r.Epac_rmor_bt, base + 1.5);
    QCOMPARE(r.Epac_rbir_bt, base + 1.75);
    QCOMPARE(r.Epac_faibleSource, int16_t(base + 6));
    QCOMPARE(r.Epac_faibleSourcePompage, int16_t(base + 7));
    QCOMPARE(r.Epac_faibleSourceTension, int16_t(base + 8));
    QCOMPARE(r.Epac_vn, float(base) + 0.1f);
    QCOMPARE(r.Epac_weak, int16_t(base + 9));
    QCOMPARE(r.Epac_sIoIi, float(base) + 0.2f);
    QCOMPARE(r.Epac_ff, int16_t(base + 10));
    QCOMPARE(r.Epac_maintienCourant, int16_t(base + 11));
    QCOMPARE(r.Epac_sm, float(base) + 0.3f);
    QCOMPARE(r.Epac_sed, float(base) + 0.4f);
    QCOMPARE(r.Epac_pva, int16_t(base + 12));
    QCOMPARE(r.Epac_encl, int16_t(base + 13));
    QCOMPARE(r.SA511_deltar, base + 2.5);
    QCOMPARE(r.Epac_tempo, base + 14.5);
    QCOMPARE(r.Epac_chkIr, base % 2 == 1);
    QCOMPARE(r.Epac_Ir, base + 3.5);
    QCOMPARE(r.Epac_chkIp, base % 2 == 0);
    QCOMPARE(r.Epac_Ip, base + 4.5);
    QCOMPARE(r.Epac_chkIi, base % 2 == 1);
    QCOMPARE(r.Epac_Ii, base + 5.5);
    QCOMPARE(r.SA511_programmeBlocage, int16_t(base + 15));
    QCOMPARE(r.Epac_independante, int16_t(base + 16));
    QCOMPARE(r.Epac_emission, int16_t(base + 17));
    QCOMPARE(r.Epac_reception, int16_t(base + 18));
    // Starts at 1 and stops at 5, the timers an EPAC slot keeps; element 0 and those from 6 up are
    // not restored.
    for (size_t i = 1; i <= 5; ++i) QCOMPARE(r.SA511_tempo[i], int32_t(1000 * base + 10 * int(i)));
}

// Several Epac_ and SA511_ fields serve this model too. Their offsets differ from those in
// reglageEpac, for example Epac_rmoc_bt is base + 1.25 here and base + 0.5 there.
void reglagePXLN(int base) {
    EtatReglages& r = reglages;
    r.SA511_deltar = base + 0.5;
    r.SA511_deltar_ht = base + 5.5;
    r.SA511_programmeBlocage = int16_t(base + 1);
    r.PXLN_IoActif = base % 2 == 1;
    // The slot keeps this value in its Epac_Ir copy, and PXLN_IoActif in Epac_chkIr.
    // copiesPartagees relies on the 22.5 that base 2 gives.
    r.PXLN_io = base + 20.5;
    r.Epac_chkIi = base % 2 == 0;
    r.Epac_Ii = base + 30.5;
    r.Epac_chkIp = base % 2 == 1;
    r.Epac_Ip = base + 40.5;
    r.Epac_tempo = base + 50.5;
    r.Epac_verrEmission = int16_t(-(base % 2));
    r.Epac_verrReception = int16_t(base + 2);
    r.Epac_rmoc_bt = base + 1.25;
    r.Epac_rmoc_ht = base + 12.5;
    r.Epac_rbic_bt = base + 1.5;
    r.Epac_rbic_ht = base + 15.5;
    r.Epac_rmor_bt = base + 1.75;
    r.Epac_rmor_ht = base + 17.5;
    r.Epac_rbir_bt = base + 2.25;
    r.Epac_rbir_ht = base + 22.5;
    for (size_t i = 1; i <= 5; ++i) r.SA511_x[i] = base + 10.0 * double(i);
    r.SA511_ro = base + 0.125;
    for (size_t i = 0; i <= 8; ++i) r.SA511_tempo[i] = int32_t(1000 * base + 10 * int(i));
    // Beyond the 16-bit range on purpose of the check: a row that narrowed this timer to an
    // int16_t could not bring back 100001.
    r.PXLN_Td = 100000 + base;
    r.PXLN_maitre = base % 2 == 1;
    r.SA511_Teleaction = base % 2 == 0;
    r.SA511_porteereduite = base % 2 == 1;
    r.PXLN_Signal = base % 2 == 0;
    r.Epac_signal = int16_t(base + 3);
    r.Epac_mono = int16_t(base + 4);
    r.PXLN_reduc = base % 2 == 1;
    // Entries of every kind the sheet holds: list indexes, numbers, texts.
    for (size_t i = 0; i < 50; ++i) r.PXLN_parametres[i] = QVariant::fromValue(int16_t(base + int(i)));
    // Entries 3 and 21 replace the integers the loop has just put there, so these two lines must
    // follow it. Entry 21 is the last one the store keeps.
    r.PXLN_parametres[3] = QVariant(base + 0.5);
    r.PXLN_parametres[21] = QVariant(QStringLiteral("texte %1").arg(base));
}

void verifiePXLN(int base) {
    const EtatReglages& r = reglages;
    QCOMPARE(r.SA511_deltar, base + 0.5);
    QCOMPARE(r.SA511_deltar_ht, base + 5.5);
    QCOMPARE(r.SA511_programmeBlocage, int16_t(base + 1));
    QCOMPARE(r.PXLN_IoActif, base % 2 == 1);
    QCOMPARE(r.PXLN_io, base + 20.5);
    QCOMPARE(r.Epac_chkIi, base % 2 == 0);
    QCOMPARE(r.Epac_Ii, base + 30.5);
    QCOMPARE(r.Epac_chkIp, base % 2 == 1);
    QCOMPARE(r.Epac_Ip, base + 40.5);
    QCOMPARE(r.Epac_tempo, base + 50.5);
    QCOMPARE(r.Epac_verrEmission, int16_t(-(base % 2)));
    QCOMPARE(r.Epac_verrReception, int16_t(base + 2));
    QCOMPARE(r.Epac_rmoc_bt, base + 1.25);
    QCOMPARE(r.Epac_rmoc_ht, base + 12.5);
    QCOMPARE(r.Epac_rbic_bt, base + 1.5);
    QCOMPARE(r.Epac_rbic_ht, base + 15.5);
    QCOMPARE(r.Epac_rmor_bt, base + 1.75);
    QCOMPARE(r.Epac_rmor_ht, base + 17.5);
    QCOMPARE(r.Epac_rbir_bt, base + 2.25);
    QCOMPARE(r.Epac_rbir_ht, base + 22.5);
    for (size_t i = 1; i <= 5; ++i) QCOMPARE(r.SA511_x[i], base + 10.0 * double(i));
    QCOMPARE(r.SA511_ro, base + 0.125);
    // One timer fewer than EPAC: timer 5 is not part of a PXLN slot.
    for (size_t i = 1; i <= 4; ++i) QCOMPARE(r.SA511_tempo[i], int32_t(1000 * base + 10 * int(i)));
    QCOMPARE(r.PXLN_Td, 100000 + base);
    QCOMPARE(r.PXLN_maitre, base % 2 == 1);
    QCOMPARE(r.SA511_Teleaction, base % 2 == 0);
    QCOMPARE(r.SA511_porteereduite, base % 2 == 1);
    QCOMPARE(r.PXLN_Signal, base % 2 == 0);
    QCOMPARE(r.Epac_signal, int16_t(base + 3));
    QCOMPARE(r.Epac_mono, int16_t(base + 4));
    QCOMPARE(r.PXLN_reduc, base % 2 == 1);
    // Three entries stand for the sheet: the first one kept, a fractional number, and the last one
    // kept, which is a text.
    QCOMPARE(r.PXLN_parametres[0], QVariant::fromValue(int16_t(base)));
    QCOMPARE(r.PXLN_parametres[3], QVariant(base + 0.5));
    QCOMPARE(r.PXLN_parametres[21], QVariant(QStringLiteral("texte %1").arg(base)));
}

// Neither model keeps the loop factor.
ReseauEmplacement reseauModele(int base) {
    // Base 1 gives 1, 1, 1, 2 and base 2 gives 2, 2, 2, 1, so the slots differ in each of the four
    // values. The last member is false because of the loop factor, which allerRetour checks by
    // itself.
    return {double(base), int16_t(base % 3), int16_t(base % 4), int16_t(base % 2 + 1), false};
}

void reglageModele(int modele, int base) {
    // Anything other than EPAC is taken as PXLN. Both arms return void, which the conditional
    // operator allows.
    modele == EPAC ? reglageEpac(base) : reglagePXLN(base);
    ecritReseau(reseauModele(base));
}

void verifieModele(int modele, int base) {
    modele == EPAC ? verifieEpac(base) : verifiePXLN(base);
    verifieReseau(reseauModele(base));
}

// ---- builders --------------------------------------------------------

// The figure of both fixtures at scale 1 (R 10, ΔR 3, reaches 20, 30, 50,
// forward 37.5, backward 7.5, t = 5); the other slot holds it twice as big.
struct Element {
    // Origin then extremity. verifieFigure compares them in that order, so a segment built the
    // other way round fails.
    double r1, x1, r2, x2;
    int classe;  // 1 band, 3 three-phase, 4 zones, 5 directional
    int style;
};
// The directional line runs from (12, -6.93) to (-12, 6.93). This constant must stay above the
// table, since namespace-scope variables are initialised in order of definition and element 1 uses
// it.
const double d30 = 12 * std::tan(PI / 6);
// Entry 0 is empty so that indexes match the builder's, which start at 1. At height X the line
// angle puts the centre at X / 5, with R to either side: at 37.5 that is 7.5 ± 10, hence 17.5 and
// -2.5. The band adds 3 to R and to both pick-up heights: at 40.5 it is 8.1 ± 13, hence 21.1 and
// -4.9. The last three entries are zones 3, 2 and 1, at 50, 30 and 20.
const Element figure[13] = {
    {},
    {12, -d30, -12, d30, 5, 0},
    {8.5, -7.5, 17.5, 37.5, 3, 0},
    {17.5, 37.5, -2.5, 37.5, 3, 0},
    {-2.5, 37.5, -11.5, -7.5, 3, 0},
    {-11.5, -7.5, 8.5, -7.5, 3, 0},
    {10.9, -10.5, 21.1, 40.5, 1, 0},
    {21.1, 40.5, -4.9, 40.5, 1, 0},
    {-4.9, 40.5, -15.1, -10.5, 1, 0},
    {-15.1, -10.5, 10.9, -10.5, 1, 0},
    {0, 50, 20, 50, 4, 2},
    {-4, 30, 16, 30, 4, 2},
    {-6, 20, 14, 20, 4, 2},
};

int32_t couleurClasse(int classe) {
    // Read at the time of the check, not kept from before, because building an EPAC relay 1 can
    // itself change these options.
    const EtatOptions& o = options;
    switch (classe) {
    case 1: return o.couleurAntipompage;
    case 3: return o.couleurTriphase;
    case 4: return o.couleurZones;
    default: return o.couleurDirectionnel;
    }
}

// A PXLN slot: reaches in percent of a line of 25 ohms.
void fixturePXLN(int k, double echelle) {
    superpo.modeleSup[size_t(k)] = PXLN;
    CopiesEmplacement& c = copie(k);
    // Index 0 is unused. Of 25 ohms, 80, 120 and 200 % give the zone reaches 20, 30 and 50, then
    // 150 % gives 37.5 forward and 30 % gives 7.5 backward. The percentages stay the same at any
    // scale; it is xLigne that enlarges the figure.
    c.SA511_x = {0, 80, 120, 200, 150, 30};
    c.xLigne = 25 * echelle;
    c.rLigne = 5 * echelle;
    // Primary values, used as they are: this model does not derive them from the ratio.
    c.Epac_rmoc_ht = 10 * echelle;
    c.SA511_deltar_ht = 3 * echelle;
    c.rapportImpedance = 10 * echelle;
    // The angle of a line of 5 + 25j ohms. Scaling multiplies both parts alike, so the angle does
    // not depend on echelle.
    c.argLigne = std::atan(5.0);
}

// An EPAC slot: the same figure from secondary settings and a ratio of 10.
void fixtureEpac(int k, double echelle) {
    superpo.modeleSup[size_t(k)] = EPAC;
    CopiesEmplacement& c = copie(k);
    // Secondary ohms, not percentages: times the ratio of 10 they give 20, 30, 50, 37.5 and 7.5.
    c.SA511_x = {0, 2, 3, 5, 3.75, 0.75};
    c.Epac_rmoc_bt = 1;
    c.Epac_rbic_bt = 1.5;
    c.SA511_deltar = 0.3;
    // The scale acts on the figure through this ratio alone, so a scale of 2 doubles the reaches,
    // R and ΔR. A scale of 0 gives a slot with ratio 0, which pageEpac uses.
    c.rapportImpedance = 10 * echelle;
    c.xLigne = 25 * echelle;
    c.rLigne = 5 * echelle;
    c.argLigne = std::atan(5.0);
}

void fixture(int modele, int k, double echelle) {
    modele == EPAC ? fixtureEpac(k, echelle) : fixturePXLN(k, echelle);
}

void verifieFigure(int k, double echelle) {
    const RelaisSup& t = relaisSup(k);
    for (size_t i = 1; i <= 12; ++i) {
        const Element& e = figure[i];
        const Segment& s = t.elements[i];
        pointVaut(s.origine, echelle * e.r1, echelle * e.x1);
        pointVaut(s.extremite, echelle * e.r2, echelle * e.x2);
        QCOMPARE(s.couleur, couleurClasse(e.classe));
        QCOMPARE(s.styleTrait, int16_t(e.style));
        QCOMPARE(s.epaisseur, int16_t(1));
        // A failed comparison inside pointVaut returns from pointVaut only. This stops at the
        // first wrong element instead of reporting the same fault for those after it.
        if (QTest::currentTestFailed()) return;
    }
    // Colour 0 marks an element that was not built, so the figure ends at twelve.
    QCOMPARE(t.elements[13].couleur, 0);
    // The extents come from different elements: the band gives both R limits and the lowest X,
    // while the top is zone 3 at 50, above the band's 40.5.
    approche(t.rMin, -15.1 * echelle);
    approche(t.rMax, 21.1 * echelle);
    approche(t.xMax, 50 * echelle);
    approche(t.xMin, -10.5 * echelle);
}

}  // namespace

// Qt Test calls init before each test function and again before each of its data rows, so a test
// sets up the slots it needs and leaves none for the next.
class TestSupEpacPXLN : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

    // The settings page of both slots, printed.
    QString imprime() {
        // The models are read from the slots here, so a test must fill modeleSup before calling.
        identites("R1", superpo.modeleSup[1], "R2", superpo.modeleSup[2]);
        const QString fichier = preparePage(pdf);
        imprimeSuperpose();
        // value(0) gives an empty text when no page came out, so the caller's comparisons fail
        // instead of reading past the end of the list.
        return pagesDuPdf(fichier).value(0);
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() { initialise(false); }

    // ---- store ----

    void allerRetour_data() {
        QTest::addColumn<int>("modele");
        QTest::newRow("EPAC") << EPAC;
        QTest::newRow("PXLN") << PXLN;
    }
    void allerRetour() {
        QFETCH(int, modele);
        superpo.modeleSup = {0, int16_t(modele), int16_t(modele)};
        reglageModele(modele, 1);
        QVERIFY(sauveEmplacement(1));
        // A copy by value: a reference would follow the slot and the comparisons after the second
        // save would prove nothing.
        const CopiesEmplacement avant = copie(1);
        reglageModele(modele, 2);
        QVERIFY(sauveEmplacement(2));
        // Saving slot 2 left slot 1 as it was; flags are kept as -1.
        QCOMPARE(copie(1).SA511_x[2], avant.SA511_x[2]);
        QCOMPARE(copie(1).Epac_rmoc_bt, avant.Epac_rmoc_bt);
        QCOMPARE(copie(1).SA511_tempo[3], avant.SA511_tempo[3]);
        QCOMPARE(copie(1).rapportImpedance, 1.5);
        // Base 1 sets the flag and base 2 clears it, for EPAC through Epac_chkIr and for PXLN
        // through PXLN_IoActif, which shares this copy.
        QCOMPARE(copie(1).Epac_chkIr, int16_t(-1));
        QCOMPARE(copie(2).Epac_chkIr, int16_t(0));
        // Neither model keeps the loop factor.
        QCOMPARE(copie(1).coefBoucle, 0.0);

        // Overwrites the live settings with a third set, so what is read after the restore can
        // only have come from the slot.
        reglageModele(modele, 50);
        QVERIFY(restaureEmplacement(1));
        verifieModele(modele, 1);
        // Still the live value written for base 50: restoring slot 1 left it alone.
        QCOMPARE(reseau.coefBoucle, 51.25);
        QVERIFY(restaureEmplacement(2));
        verifieModele(modele, 2);
    }

    // Each model copies its own ranges only; the other elements keep what
    // an earlier save of the slot left.
    void etendues_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("dernierTimer");
        QTest::newRow("EPAC timers 1..5") << EPAC << 5;
        QTest::newRow("PXLN timers 1..4") << PXLN << 4;
    }
    void etendues() {
        QFETCH(int, modele);
        QFETCH(int, dernierTimer);
        superpo.modeleSup = {0, 0, int16_t(modele)};
        CopiesEmplacement& c = copie(2);
        // 7 matches no timer that base 3 produces (3000 to 3080), so an element still at 7 was not
        // touched by the save.
        for (size_t i = 0; i <= 8; ++i) c.SA511_tempo[i] = QVariant(int32_t(7));
        c.PXLN_parametres[23] = QVariant(QStringLiteral("kept"));
        reglageModele(modele, 3);
        sauveEmplacement(2);
        for (int i = 0; i <= 8; ++i) {
            // This local name hides the copie() accessor inside the loop, which is why the slot is
            // reached through c. For EPAC, timer 5 must read 3050 and timer 6 must still read 7.
            const bool copie = i >= 1 && i <= dernierTimer;
            QCOMPARE(c.SA511_tempo[size_t(i)].toInt(), copie ? 3000 + 10 * i : 7);
        }
        // The timers come back as Longs from the variants.
        reglages.SA511_tempo.fill(-1);
        restaureEmplacement(2);
        // Checks both sides of the range on the way back: element 0 and the one after the last
        // timer keep the -1 just written.
        QCOMPARE(reglages.SA511_tempo[0], -1);
        QCOMPARE(reglages.SA511_tempo[size_t(dernierTimer)], 3000 + 10 * dernierTimer);
        QCOMPARE(reglages.SA511_tempo[size_t(dernierTimer + 1)], -1);
        if (modele != PXLN) return;
        // The parameter sheet: entries 1..22, each with its type.
        QCOMPARE(c.PXLN_parametres[1], QVariant::fromValue(int16_t(3)));
        // The type is checked apart from the value because two numeric variants of different types
        // can compare equal.
        QCOMPARE(c.PXLN_parametres[1].typeId(), int(QMetaType::Short));
        // The copies sit one index above the live entries: live 0 to 21 go to copies 1 to 22. Live
        // entry 21, the text, is therefore found at 22, and copy 23 keeps its earlier content.
        QCOMPARE(c.PXLN_parametres[22], QVariant(QStringLiteral("texte 3")));
        QCOMPARE(c.PXLN_parametres[23], QVariant(QStringLiteral("kept")));
        // Live entry 22 lies just past the range. The restore must leave this text in place even
        // though the copy numbered 22 is in use.
        reglages.PXLN_parametres[22] = QVariant(QStringLiteral("live"));
        restaureEmplacement(2);
        QCOMPARE(reglages.PXLN_parametres[22], QVariant(QStringLiteral("live")));
        QCOMPARE(reglages.PXLN_parametres[21], QVariant(QStringLiteral("texte 3")));
    }

    // The residual-current copies are one pair for both models.
    void copiesPartagees() {
        superpo.modeleSup = {0, EPAC, 0};
        reglageEpac(1);
        sauveEmplacement(1);
        QCOMPARE(copie(1).Epac_Ir, 4.5);
        superpo.modeleSup[1] = PXLN;
        reglagePXLN(2);
        sauveEmplacement(1);
        // PXLN_io at base 2, 20.5 + 2, has replaced the 4.5 of the EPAC save. Changing a slot's
        // model does not clear what the former model stored.
        QCOMPARE(copie(1).Epac_Ir, 22.5);
        QCOMPARE(copie(1).Epac_chkIr, int16_t(0));
        // The EPAC-only copies stay as the EPAC save left them.
        QCOMPARE(copie(1).Epac_hf, int16_t(5));
        superpo.modeleSup[1] = EPAC;
        restaureEmplacement(1);
        // Back under EPAC, the slot mixes both saves: the PXLN current of 22.5 with the EPAC value
        // 5 that only the first save wrote.
        QCOMPARE(reglages.Epac_Ir, 22.5);
        QCOMPARE(reglages.Epac_hf, int16_t(5));
    }

    // ---- builders ----

    void figureConstruite_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("relais");
        QTest::newRow("PXLN relay 1") << PXLN << 1;
        QTest::newRow("PXLN relay 2") << PXLN << 2;
        QTest::newRow("EPAC relay 1") << EPAC << 1;
        QTest::newRow("EPAC relay 2") << EPAC << 2;
    }
    void figureConstruite() {
        QFETCH(int, modele);
        QFETCH(int, relais);
        fixture(modele, relais, 1);
        // 3 - relais is the other slot. Filling it at twice the size makes any value taken from
        // the wrong slot visible.
        fixture(modele, 3 - relais, 2);
        // Position 1 leaves the figure as built, neither reflected nor moved.
        superpo.positionSup = {0, 1, 1};
        // The live line angle is the other line's: each relay draws at its own.
        reseau.argLigne = 0.2;
        copie(3 - relais).argLigne = 0.3;
        construit(relais);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        verifieFigure(relais, 1);
        // The live primary reaches hold this slot's values.
        const EtatReglages& r = reglages;
        approche(r.Epac_zone_ht[1], 20);
        approche(r.Epac_zone_ht[5], 7.5);
        // EPAC derives these primaries from the secondary settings at ratio 10: 1, 1.5 and 0.3
        // become 10, 15 and 3.
        if (modele == EPAC) {
            approche(r.Epac_rmoc_ht, 10);
            approche(r.Epac_rbic_ht, 15);
            approche(r.SA511_deltar_ht, 3);
        }
        // The other slot's figure is twice as big.
        copie(3 - relais).argLigne = std::atan(5.0);
        construit(3 - relais);
        verifieFigure(3 - relais, 2);
        approche(r.Epac_zone_ht[1], 40);
    }

    // Placed by positions 2-4 with the other relay's line (10, 50):
    // element 2 starts at (8.5, -7.5) as built.
    void positions_data() {
        QTest::addColumn<int>("relais");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        // The start point (8.5, -7.5) changes sign when reflected, giving (-8.5, 7.5). Moving adds
        // the other line's (10, 50), giving (18.5, 42.5). Position 2 reflects first, then moves:
        // (-8.5 + 10, 7.5 + 50) is (1.5, 57.5); the reverse order would give another point.
        QTest::newRow("4 reflected") << 1 << 4 << -8.5 << 7.5;
        QTest::newRow("3 moved by relay 2's line") << 1 << 3 << 18.5 << 42.5;
        QTest::newRow("2 reflected then moved") << 1 << 2 << 1.5 << 57.5;
        QTest::newRow("relay 2, 3: moved by relay 1's line") << 2 << 3 << 18.5 << 42.5;
    }
    void positions() {
        QFETCH(int, relais);
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, x);
        fixturePXLN(relais, 1);
        fixturePXLN(3 - relais, 2);
        superpo.positionSup[size_t(relais)] = int16_t(position);
        construit(relais);
        pointVaut(relaisSup(relais).elements[2].origine, r, x);
    }

    void casLimitesPXLN() {
        fixturePXLN(1, 1);
        fixturePXLN(2, 3);
        superpo.positionSup = {0, 1, 1};
        CopiesEmplacement& c = copie(1);
        const RelaisSup& t = relaisSup(1);
        // A reach of 0 % puts zone 1 on the R axis; ΔR 0 lays the band on
        // the three-phase figure.
        c.SA511_x[1] = 0;
        c.SA511_deltar_ht = 0;
        construit(1);
        pointVaut(t.elements[12].origine, -10, 0);
        pointVaut(t.elements[12].extremite, 10, 0);
        // Sides 2 to 5 of the three-phase figure pair with band sides 6 to 9, four places further
        // on.
        for (size_t i = 2; i <= 5; ++i) {
            pointVaut(t.elements[i + 4].origine, t.elements[i].origine.re, t.elements[i].origine.im);
            pointVaut(t.elements[i + 4].extremite, t.elements[i].extremite.re, t.elements[i].extremite.im);
        }
        // R 0: the directional line at the origin, both sides on the line
        // through the origin at the line angle.
        c.Epac_rmoc_ht = 0;
        construit(1);
        pointVaut(t.elements[1].origine, 0, 0);
        pointVaut(t.elements[1].extremite, 0, 0);
        pointVaut(t.elements[2].origine, -1.5, -7.5);
        pointVaut(t.elements[2].extremite, 7.5, 37.5);
        pointVaut(t.elements[4].origine, 7.5, 37.5);
        // A line of twice the reactance: zones twice as high.
        c.xLigne = 50;
        construit(1);
        approche(t.elements[10].origine.im, 100);
        approche(t.xMax, 100);
    }

    void casLimitesEpac() {
        fixtureEpac(1, 1);
        fixtureEpac(2, 2);
        superpo.positionSup = {0, 1, 1};
        // Ratio 0: everything on the origin, the live primaries 0.
        copie(1).rapportImpedance = 0;
        construit(1);
        // A zero ratio is no error for the builder, since it multiplies the secondary settings by
        // it.
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        for (size_t i = 1; i <= 12; ++i) {
            pointVaut(relaisSup(1).elements[i].origine, 0, 0);
            pointVaut(relaisSup(1).elements[i].extremite, 0, 0);
        }
        QCOMPARE(reglages.Epac_zone_ht[3], 0.0);
        QCOMPARE(reglages.Epac_rmoc_ht, 0.0);
        QCOMPARE(reglages.SA511_deltar_ht, 0.0);
    }

    // Relay 1 makes equal class colours distinct before it builds; relay 2
    // uses them as they stand.
    void couleursEpac_data() {
        QTest::addColumn<int>("relais");
        QTest::addColumn<bool>("distinctes");
        QTest::newRow("relay 1 bumps") << 1 << true;
        QTest::newRow("relay 2 does not") << 2 << false;
    }
    void couleursEpac() {
        QFETCH(int, relais);
        QFETCH(bool, distinctes);
        fixtureEpac(relais, 1);
        fixtureEpac(3 - relais, 2);
        options.couleurAntipompage = options.couleurTriphase;
        construit(relais);
        const RelaisSup& t = relaisSup(relais);
        // Element 6 belongs to the band and element 2 to the three-phase figure, the two classes
        // whose colours were made equal.
        QCOMPARE(t.elements[6].couleur != t.elements[2].couleur, distinctes);
        QCOMPARE(options.couleurAntipompage != options.couleurTriphase, distinctes);
    }

    // A zero line angle: the build stops after the directional line, the
    // error is recorded and the extents stay those of the build before.
    void echec_data() {
        QTest::addColumn<int>("modele");
        QTest::newRow("EPAC") << EPAC;
        QTest::newRow("PXLN") << PXLN;
    }
    void echec() {
        QFETCH(int, modele);
        fixture(modele, 2, 1);
        fixture(modele, 1, 2);
        superpo.positionSup = {0, 1, 1};
        // A successful build comes first, to leave known extents and twelve coloured elements for
        // the failing one to be compared with.
        construit(2);
        copie(2).argLigne = 0;
        construit(2);
        QVERIFY(superpo.numeroErreurSup != 0);
        const RelaisSup& t = relaisSup(2);
        QCOMPARE(t.elements[1].couleur, options.couleurDirectionnel);
        // The first build had coloured this element, so 0 shows that a build clears the elements
        // before it starts, while the extents are replaced only at the end.
        QCOMPARE(t.elements[2].couleur, 0);
        approche(t.rMax, 21.1);
        approche(t.xMax, 50);
    }

    // Both relays' twelve segments are drawn, each in its relay's colour.
    void dessin() {
        fixtureEpac(1, 1);
        fixturePXLN(2, 2);
        superpo.positionSup = {0, 1, 1};
        construit(1);
        construit(2);
        traceCaracteristiques();
        QCOMPARE(segmentsDeCouleur(101), 12);
        QCOMPARE(segmentsDeCouleur(102), 12);
        // Empties what the first drawing left, so the second count does not add to it.
        videListes();
        superpo.relais[2].affiche[5] = false;
        traceCaracteristiques();
        // The three segments gone are the zones, the one class of the figure with three elements.
        QCOMPARE(segmentsDeCouleur(102), 9);
    }

    // ---- pages ----

    void pageEpac() {
        fixtureEpac(1, 1);
        CopiesEmplacement& c = copie(1);
        c.SA511_x = {0, 2.5, 5, 7.5, 10, 3};
        c.Epac_rmor_bt = 2;
        c.Epac_rbir_bt = 2.25;
        // Scale 0 sets the ratio to 0 and leaves the secondary settings at their fixture values,
        // so the secondary cells can still print.
        fixtureEpac(2, 0);
        copie(2).SA511_x[2] = 0;
        const QString p = imprime();
        // The two relays' titles differ by their first letter, and the search is case-sensitive,
        // so these two checks cover one relay each.
        QVERIFY(p.contains("Protective relay EPAC"));
        QVERIFY(p.contains("protective relay EPAC"));
        // Relay 1: the stored secondary values and their primaries at ratio 10.
        QVERIFY(p.contains("Maximal detectable resistance on low measurement"));
        QCOMPARE(rangee(p, "phase to earth loop"), QStringLiteral("1 Ω/b. 10 Ω/b."));
        QCOMPARE(rangee(p, "phase to phase loop"), QStringLiteral("1,50 Ω/b. 15 Ω/b."));
        // The last argument picks a later occurrence of the label, counted from 0. This second one
        // is the quick measurement, 2 ohms at ratio 10.
        QCOMPARE(rangee(p, "phase to earth loop", 1), QStringLiteral("2 Ω/b. 20 Ω/b."));
        QCOMPARE(rangee(p, "First zone reactance"), QStringLiteral("2,50 Ω/ph. 25 Ω/ph."));
        QCOMPARE(rangee(p, "Second zone reactance"), QStringLiteral("5 Ω/ph. 50 Ω/ph."));
        QCOMPARE(rangee(p, "Third zone reactance"), QStringLiteral("7,50 Ω/ph. 75 Ω/ph."));
        QCOMPARE(rangee(p, "Forward pick up reactance"), QStringLiteral("10 Ω/ph. 100 Ω/ph."));
        QCOMPARE(rangee(p, "Backward pick up reactance"), QStringLiteral("3 Ω/ph. 30 Ω/ph."));
        QCOMPARE(rangee(p, "Out of step bandwidth"), QStringLiteral("0,30 Ω/ph. 3 Ω/ph."));
        // Relay 2, ratio 0: its labels, blank primary cells; a reach of 0
        // leaves both cells blank.
        QVERIFY(p.contains("maximal detectable resistance on classical measurement"));
        QVERIFY(p.contains("maximal detectable resistance on quick measurement"));
        // Relay 1's two "phase to earth loop" rows also contain this label and take occurrences 0
        // and 1, so relay 2 begins at 2.
        QCOMPARE(rangee(p, "phase to earth", 2), QStringLiteral("1 Ω/b. Ω/b."));
        QCOMPARE(rangee(p, "first zone reactance"), QStringLiteral("2 Ω/ph. Ω/ph."));
        QCOMPARE(rangee(p, "second zone reactance"), QStringLiteral("Ω/ph. Ω/ph."));
        QCOMPARE(rangee(p, "anti-out of step bandwidth"), QStringLiteral("0,30 Ω/ph. Ω/ph."));
        QVERIFY(!p.contains("% XL"));
    }

    void pagePXLN() {
        fixturePXLN(1, 1);
        CopiesEmplacement& c = copie(1);
        c.Epac_rmoc_bt = 1;
        c.SA511_deltar = 0.3;
        c.SA511_deltar_ht = 3;
        // Stored primaries print as stored, not from the ratio.
        c.Epac_rbic_bt = 2;
        c.Epac_rbic_ht = 7;
        fixturePXLN(2, 2);
        copie(2).rapportImpedance = 0;
        copie(2).Epac_rmoc_ht = 20;
        const QString p = imprime();
        QCOMPARE(p.count("protective relay PXLN"), 2);
        // Relay 1: X(1) 80 % of 25 ohms at ratio 10.
        QVERIFY(p.contains("maximal detectable resistance on classical measurementsur mesure classique"));
        // Percentage to primary to secondary: 80 % of 25 is 20, and 20 / 10 is 2. The forward row
        // goes the same way, 37.5 to 3.75.
        QCOMPARE(rangee(p, "first zone reactance"), QStringLiteral("2 Ω/ph. 20 Ω/ph. 80,00 % XL"));
        QCOMPARE(rangee(p, "forward pick up reactance"), QStringLiteral("3,75 Ω/ph. 37,50 Ω/ph. 150,00 % XL"));
        QCOMPARE(rangee(p, "phase to earth"), QStringLiteral("1 Ω/b. 10 Ω/b."));
        // At ratio 10 a secondary value of 2 would give 20; the 7 shows that the stored primary is
        // printed.
        QCOMPARE(rangee(p, "phase to phase"), QStringLiteral("2 Ω/b. 7 Ω/b."));
        QCOMPARE(rangee(p, "anti out of step bandwidth"), QStringLiteral("0,30 Ω/ph. 3 Ω/ph."));
        // Relay 2, ratio 0: the zone rows' secondary cells print the mark;
        // its resistances and band still come.
        QCOMPARE(p.count("first zone reactance"), 2);
        // 80 % of this slot's 50 ohms is 40. The primary needs no ratio, while the secondary would
        // be 40 / 0, hence the mark.
        QCOMPARE(rangee(p, "first zone reactance", 1), QStringLiteral("#### Ω/ph. 40 Ω/ph. 80,00 % XL"));
        QCOMPARE(p.count("maximal detectable resistance on quick measurement"), 2);
        // The secondary cell is blank because this slot's Epac_rmoc_bt was not set, and it is not
        // worked out from the primary.
        QCOMPARE(rangee(p, "phase to earth", 2), QStringLiteral("Ω/b. 20 Ω/b."));
        QCOMPARE(rangee(p, "anti-out of step bandwidth"), QStringLiteral("Ω/ph. 6 Ω/ph."));
        // After the job the live settings are relay 2's.
        QCOMPARE(reglages.Epac_rmoc_ht, 20.0);
    }

    // A line reactance of 0: blank value cells, the percentages as stored.
    void pagePXLNSansLigne() {
        fixturePXLN(1, 1);
        copie(1).xLigne = 0;
        // Empties slot 2, so the rows found below belong to relay 1.
        superpo.modeleSup[2] = 0;
        const QString p = imprime();
        QCOMPARE(rangee(p, "first zone reactance"), QStringLiteral("Ω/ph. Ω/ph. 80,00 % XL"));
        QCOMPARE(rangee(p, "backward pick up reactance"), QStringLiteral("Ω/ph. Ω/ph. 30,00 % XL"));
    }
};

// Supplies main with a Qt application object. The moc file included after it is needed because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSupEpacPXLN)
#include "tst_sup_epac_pxln.moc"
