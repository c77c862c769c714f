// PD3A in the superposition: the store rows of both slots, the builder's
// element table and its branches, the drawing, and the printed page.
#include "outils_sup.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relaycalc/reglages.h"
#include "superposition/dessin_sup.h"
#include "superposition/magasin.h"
#include "superposition/pages_sup.h"

#include <QTest>

using namespace sup_test;

namespace {

ReseauEmplacement reseauPD3A(double base) { return {base, int16_t(int(base) % 3), int16_t(base), int16_t(base + 1)}; }

// Live PD3A settings told apart by every value; base 1 and base 2 give the
// two slots different values everywhere.
void reglagePD3A(double base) {
    EtatReglages& r = reglages;
    r.PD3A_X1_HT = base + 1;
    r.PD3A_X2_HT = base + 2;
    r.PD3A_X3_HT = base + 3;
    r.PD3A_X4_HT = base + 4;
    r.PD3A_X1Reg_HT = base + 5;
    r.PD3A_X2Reg_HT = base + 6;
    r.PD3A_X3reg_HT = base + 7;
    r.PD3A_X4Reg_HT = base + 8;
    r.PD3A_rreg_HT = float(base + 0.3);
    r.PD3A_rdLimite1 = base + 0.1;
    r.PD3A_rdLimite3 = base + 0.2;
    r.PD3A_rdLimite2 = base + 0.4;
    r.PD3A_Rd_HT = base + 9;
    r.PD3A_Pompage = int(base) % 2 == 1;
    r.PD3A_pos_teta = int16_t(base + 3);
    r.PD3A_teta = float(70 + base + 0.5);
    r.PD3A_ko_reg = base + 0.7;
    r.PD3A_t1 = int16_t(base + 10);
    r.PD3A_t2 = int16_t(base + 20);
    r.PD3A_t3 = int16_t(base + 30);
    r.PD3A_t4 = int16_t(base + 40);
    r.PD3A_deltarInt = float(base + 0.25);
    r.PD3A_deltar = float(base + 0.75);
    ecritReseau(reseauPD3A(base));
}

void verifiePD3A(double base) {
    const EtatReglages& r = reglages;
    QCOMPARE(r.PD3A_X1_HT, base + 1);
    QCOMPARE(r.PD3A_X4_HT, base + 4);
    QCOMPARE(r.PD3A_X1Reg_HT, base + 5);
    QCOMPARE(r.PD3A_X2Reg_HT, base + 6);
    QCOMPARE(r.PD3A_X3reg_HT, base + 7);
    QCOMPARE(r.PD3A_X4Reg_HT, base + 8);
    // Single kept as a Double comes back exactly; Doubles kept as Singles
    // come back at single precision.
    QCOMPARE(r.PD3A_rreg_HT, float(base + 0.3));
    QCOMPARE(r.PD3A_rdLimite1, double(float(base + 0.1)));
    QVERIFY(r.PD3A_rdLimite1 != base + 0.1);
    QCOMPARE(r.PD3A_rdLimite3, double(float(base + 0.2)));
    QCOMPARE(r.PD3A_rdLimite2, double(float(base + 0.4)));
    QCOMPARE(r.PD3A_Rd_HT, base + 9);
    QCOMPARE(r.PD3A_Pompage, int(base) % 2 == 1);
    QCOMPARE(r.PD3A_pos_teta, int16_t(base + 3));
    QCOMPARE(r.PD3A_ko_reg, base + 0.7);
    QCOMPARE(r.PD3A_t1, int16_t(base + 10));
    QCOMPARE(r.PD3A_t4, int16_t(base + 40));
    QCOMPARE(r.PD3A_deltarInt, float(base + 0.25));
    QCOMPARE(r.PD3A_deltar, float(base + 0.75));
    verifieReseau(reseauPD3A(base));
}

// Slot k of the builder's fixture: R 10, X1 8, X2 16, X3 30, X4 6, position
// 7 (θ 75°), transfer factor 1.5, loop factor 1.2 (Rm 12.5), bands 2 and 3,
// the slot's line at 80°.
void fixture(int k) {
    superpo.modeleSup[size_t(k)] = 3;
    CopiesEmplacement& c = copie(k);
    c.PD3A_rreg_HT = 10;
    c.PD3A_X1Reg_HT = 8;
    c.PD3A_X2Reg_HT = 16;
    c.PD3A_X3reg_HT = 30;
    c.PD3A_X4Reg_HT = 6;
    c.PD3A_pos_teta = 7;
    c.coefReportMono = 1.5;
    c.coefBoucle = 1.2;
    c.PD3A_deltarInt = 2;
    c.PD3A_deltar = 3;
    c.argLigne = degVersRad(80);
}

const Segment& element(int k, int i) { return relaisSup(k).elements[size_t(i)]; }

// Right end R of a reach line of half-width h at height x, θ given.
double bout(double h, double x, double teta) { return h + x / std::tan(degVersRad(teta)); }

}  // namespace

class TestSupPD3A : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() { preparationTest(); }
    void init() { initialise(); }

    void magasin() {
        superpo.modeleSup = {0, 3, 3};
        copie(1).PDS_Rd_HT = 42;
        reglagePD3A(1);
        QVERIFY(sauveEmplacement(1));
        reglagePD3A(2);
        QVERIFY(sauveEmplacement(2));
        // The desired reaches are the PDS copies; Rd has its own.
        QCOMPARE(copie(1).PDS_X1_HT, 2.0);
        QCOMPARE(copie(1).PD3A_Rd_HT, 10.0);
        QCOMPARE(copie(1).PDS_Rd_HT, 42.0);
        QCOMPARE(copie(1).PD3A_Pompage, -1.0);
        QCOMPARE(copie(2).PD3A_Pompage, 0.0);
        // 71.5 and 72.5 both go in as 72, halves to the even neighbour.
        QCOMPARE(copie(1).PD3A_teta, int16_t(72));
        QCOMPARE(copie(2).PD3A_teta, int16_t(72));

        reglagePD3A(50);
        QVERIFY(restaureEmplacement(1));
        verifiePD3A(1);
        QCOMPARE(reglages.PD3A_teta, 72.0f);
        QVERIFY(restaureEmplacement(2));
        verifiePD3A(2);
    }

    // A teta out of the Integer range leaves its copy; the rows after it go on.
    void tetaHorsLimites() {
        superpo.modeleSup = {0, 3, 3};
        reglagePD3A(1);
        sauveEmplacement(2);
        reglages.PD3A_teta = 40000;
        reglages.PD3A_t4 = 7;
        sauveEmplacement(2);
        QCOMPARE(copie(2).PD3A_teta, int16_t(72));
        QCOMPARE(copie(2).PD3A_t4, int16_t(7));
    }

    void figure_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("x2");
        QTest::addColumn<int>("couleur");
        // Zones in the single-phase width (13), then in the three-phase
        // width (15); three-phase (14), power swing (12), single phase (13)
        // quadrilaterals; four zero entries (12); the directional line (16).
        QTest::newRow("1") << 1 << 14.643593539448993 << 8.0 << -10.356406460551007 << 8.0 << 13;
        QTest::newRow("2") << 2 << 16.787187078897986 << 16.0 << -8.212812921102014 << 16.0 << 13;
        QTest::newRow("3") << 3 << 20.538475772933722 << 30.0 << -4.461524227066276 << 30.0 << 13;
        QTest::newRow("4") << 4 << 10.892304845413255 << -6.0 << -14.107695154586745 << -6.0 << 13;
        QTest::newRow("5") << 5 << 7.917096366139667 << 8.0 << -3.6299092872416807 << 8.0 << 15;
        QTest::newRow("6") << 6 << 10.06068990558866 << 16.0 << -1.4863157477926876 << 16.0 << 15;
        QTest::newRow("7") << 7 << 13.811978599624398 << 30.0 << 2.2649729462430503 << 30.0 << 15;
        QTest::newRow("8") << 8 << 4.165807672103929 << -6.0 << -7.381197981277419 << -6.0 << 15;
        QTest::newRow("9") << 9 << 4.165807672103929 << -6.0 << 13.811978599624398 << 30.0 << 14;
        QTest::newRow("10") << 10 << 2.2649729462430503 << 30.0 << 13.811978599624398 << 30.0 << 14;
        QTest::newRow("11") << 11 << 2.2649729462430503 << 30.0 << -7.381197981277419 << -6.0 << 14;
        QTest::newRow("12") << 12 << 4.165807672103929 << -6.0 << -7.381197981277419 << -6.0 << 14;
        QTest::newRow("13") << 13 << 5.671361171569061 << -9.0 << 16.1213796763829 << 30.0 << 12;
        QTest::newRow("14") << 14 << -0.044428130515454356 << 30.0 << 16.1213796763829 << 30.0 << 12;
        QTest::newRow("15") << 15 << -0.044428130515454356 << 30.0 << -10.494446635329297 << -9.0 << 12;
        QTest::newRow("16") << 16 << 5.671361171569061 << -9.0 << -10.494446635329297 << -9.0 << 12;
        QTest::newRow("17") << 17 << 10.892304845413255 << -6.0 << 20.538475772933722 << 30.0 << 13;
        QTest::newRow("18") << 18 << -4.461524227066276 << 30.0 << 20.538475772933722 << 30.0 << 13;
        QTest::newRow("19") << 19 << -4.461524227066276 << 30.0 << -14.107695154586745 << -6.0 << 13;
        QTest::newRow("20") << 20 << 10.892304845413255 << -6.0 << -14.107695154586745 << -6.0 << 13;
        QTest::newRow("21") << 21 << 0.0 << 0.0 << 0.0 << 0.0 << 12;
        QTest::newRow("24") << 24 << 0.0 << 0.0 << 0.0 << 0.0 << 12;
        QTest::newRow("25") << 25 << 9.698463103929537 << -1.7101007166283568 << -9.698463103929537
                            << 1.7101007166283568 << 16;
    }
    void figure() {
        QFETCH(int, i);
        QFETCH(double, r1);
        QFETCH(double, x1);
        QFETCH(double, r2);
        QFETCH(double, x2);
        QFETCH(int, couleur);
        fixture(2);
        construit(2);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        const Segment& e = element(2, i);
        SUP_PROCHE_Z(e.origine, r1, x1);
        SUP_PROCHE_Z(e.extremite, r2, x2);
        QCOMPARE(e.couleur, couleur);
        QCOMPARE(e.styleTrait, int16_t(0));
        QCOMPARE(e.epaisseur, int16_t(1));
        // The work values the build leaves: θ from the position, the
        // three-phase half-width at single precision, the band widening.
        QCOMPARE(reglages.PD3A_teta, 75.0f);
        QCOMPARE(double(reglages.PD3A_rTrace), double(float(5.773502691896258)));
        SUP_PROCHE(reglages.PDS_delta, 2.3094010767585047);
        // Extents over the 25 elements.
        SUP_PROCHE(relaisSup(2).rMax, 20.538475772933722);
        SUP_PROCHE(relaisSup(2).xMin, -9.0);
        SUP_PROCHE(relaisSup(2).xMax, 30.0);
    }

    void branches_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("bandes");
        QTest::addColumn<double>("coefBoucle");
        QTest::addColumn<double>("angleLigne");
        QTest::addColumn<double>("teta");
        QTest::newRow("position 1: 45°") << 1 << 2.0 << 1.2 << 80.0 << 45.0;
        QTest::newRow("position 9: 85°") << 9 << 2.0 << 1.2 << 80.0 << 85.0;
        QTest::newRow("band off") << 7 << 0.0 << 1.2 << 80.0 << 75.0;
        QTest::newRow("Rm = R") << 7 << 2.0 << 1.5 << 80.0 << 75.0;
        QTest::newRow("line at 0°") << 7 << 2.0 << 1.2 << 0.0 << 75.0;
        QTest::newRow("line at 90°") << 7 << 2.0 << 1.2 << 90.0 << 75.0;
    }
    void branches() {
        QFETCH(int, position);
        QFETCH(double, bandes);
        QFETCH(double, coefBoucle);
        QFETCH(double, angleLigne);
        QFETCH(double, teta);
        fixture(1);
        CopiesEmplacement& c = copie(1);
        c.PD3A_pos_teta = int16_t(position);
        c.PD3A_deltarInt = float(bandes);
        c.PD3A_deltar = float(bandes);
        c.coefBoucle = coefBoucle;
        c.argLigne = degVersRad(angleLigne);
        construit(1);
        QCOMPARE(reglages.PD3A_teta, float(teta));
        const double rm = 1.5 * 10 / coefBoucle;
        const double rt = double(reglages.PD3A_rTrace);
        QCOMPARE(double(reglages.PD3A_rTrace), double(float((1 / (std::tan(degVersRad(teta)) * std::sqrt(3.0)) + 1) * 5)));
        // Every side and reach line leans with θ.
        SUP_PROCHE_Z(element(1, 17).extremite, bout(rm, 30, teta), 30);
        SUP_PROCHE_Z(element(1, 1).origine, bout(rm, 8, teta), 8);
        SUP_PROCHE_Z(element(1, 8).origine, bout(rt, -6, teta), -6);
        SUP_PROCHE_Z(element(1, 9).extremite, bout(rt, 30, teta), 30);
        if (bandes == 0) {
            QCOMPARE(reglages.PDS_delta, 0.0);
            for (int i = 0; i < 4; ++i) {
                SUP_PROCHE_Z(element(1, 13 + i).origine, element(1, 9 + i).origine.re, element(1, 9 + i).origine.im);
                SUP_PROCHE_Z(element(1, 13 + i).extremite, element(1, 9 + i).extremite.re,
                             element(1, 9 + i).extremite.im);
            }
        }
        if (coefBoucle == 1.5) {
            // The single-phase quadrilateral reaches R on both sides of the
            // line through the origin at θ.
            SUP_PROCHE(element(1, 20).origine.re - (-6) / std::tan(degVersRad(teta)), 10);
            SUP_PROCHE(element(1, 20).extremite.re - (-6) / std::tan(degVersRad(teta)), -10);
        }
        // Directional line: R |sin φ| to either side, square to the line.
        const double phi = degVersRad(angleLigne);
        SUP_PROCHE_Z(element(1, 25).origine, 10 * std::sin(phi) * std::sin(phi), -10 * std::sin(phi) * std::cos(phi));
        SUP_PROCHE_Z(element(1, 25).extremite, -10 * std::sin(phi) * std::sin(phi), 10 * std::sin(phi) * std::cos(phi));
    }

    // Each relay's directional line follows its own line, not the line
    // computed last.
    void angleDeChaqueLigne() {
        fixture(1);
        fixture(2);
        copie(1).argLigne = degVersRad(90);
        copie(2).argLigne = degVersRad(30);
        reseau.argLigne = degVersRad(60);
        construit(1);
        construit(2);
        SUP_PROCHE_Z(element(1, 25).origine, 10, 0);
        SUP_PROCHE_Z(element(2, 25).origine, 2.5, -10 * 0.5 * std::cos(degVersRad(30)));
    }

    void placement_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        // Relay 1's line ends at (3, 12).
        QTest::newRow("2: reflected, then moved") << 2 << 3.0 << 12.0;
        QTest::newRow("3: moved") << 3 << 3.0 << 12.0;
        QTest::newRow("4: reflected") << 4 << 0.0 << 0.0;
    }
    // The zero entries sit at the placed origin and the extents hold it.
    void placement() {
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, x);
        fixture(2);
        copie(1).rLigne = 3;
        copie(1).xLigne = 12;
        superpo.positionSup[2] = int16_t(position);
        construit(2);
        for (int i = 21; i <= 24; ++i) {
            SUP_PROCHE_Z(element(2, i).origine, r, x);
            SUP_PROCHE_Z(element(2, i).extremite, r, x);
        }
        const RelaisSup& t = relaisSup(2);
        QVERIFY(t.rMin <= r && r <= t.rMax && t.xMin <= x && x <= t.xMax);
        // Element 9 placed the same way as its point built at position 1.
        const double r9 = position == 3 ? 4.165807672103929 : -4.165807672103929;
        const double x9 = position == 3 ? -6.0 : 6.0;
        SUP_PROCHE_Z(element(2, 9).origine, r9 + r, x9 + x);
    }

    void echecs_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("coefBoucle");
        QTest::addColumn<float>("teta");
        QTest::addColumn<int>("erreur");
        QTest::newRow("position -8: θ 0") << -8 << 1.2 << 0.0f << int(errDivisionParZero);
        QTest::newRow("loop factor 0") << 7 << 0.0 << 75.0f << int(errDivisionParZero);
        QTest::newRow("40 + 5 × position overflows") << 7000 << 1.2 << 33.0f << int(errDepassement);
    }
    // A failed build keeps what it wrote and the extents of the build before.
    void echecs() {
        QFETCH(int, position);
        QFETCH(double, coefBoucle);
        QFETCH(float, teta);
        QFETCH(int, erreur);
        fixture(1);
        construit(1);
        const RelaisSup avant = relaisSup(1);
        copie(1).PD3A_teta = 33;
        copie(1).PD3A_pos_teta = int16_t(position);
        copie(1).coefBoucle = coefBoucle;
        copie(1).PD3A_X3reg_HT = 300;
        construit(1);
        QCOMPARE(int(superpo.numeroErreurSup), erreur);
        QCOMPARE(reglages.PD3A_teta, teta);
        QCOMPARE(element(1, 25).couleur, options.couleurDirectionnel);
        QCOMPARE(element(1, 17).couleur, 0);
        QCOMPARE(element(1, 9).couleur, 0);
        QCOMPARE(relaisSup(1).rMax, avant.rMax);
        QCOMPARE(relaisSup(1).xMax, avant.xMax);
    }

    // Drawn in the relay's colour; with the line-image colour equal to the
    // zones colour, PD3A keeps treating those elements as zone limits: it
    // tests kinds 2-6 only.
    void dessin() {
        fixture(1);
        construit(1);
        traceCaracteristiques();
        QCOMPARE(segmentsDeCouleur(101), 25);
        videListes();
        options.couleurImageLigne = options.couleurZones;
        superpo.relais[1].affiche[1] = false;
        traceCaracteristiques();
        QCOMPARE(segmentsDeCouleur(101), 25);
        videListes();
        superpo.relais[1].affiche[5] = false;
        traceCaracteristiques();
        QCOMPARE(segmentsDeCouleur(101), 21);
    }

    void page() {
        preparePage(pdf);
        // Relay 1: Rd 40, set R 12, X1 20, ratio 4. Relay 2: Rd 0, X1 30, ratio 3.
        superpo.modeleSup = {0, 3, 3};
        CopiesEmplacement& a = copie(1);
        a.PD3A_Rd_HT = 40;
        a.PD3A_rreg_HT = 12;
        a.PD3A_X1Reg_HT = 20;
        a.PD3A_X2Reg_HT = 36;
        a.PD3A_X3reg_HT = 60;
        a.PD3A_X4Reg_HT = 8;
        a.PD3A_ko_reg = 0.7;
        a.PD3A_teta = 75;
        a.rapportImpedance = 4;
        CopiesEmplacement& b = copie(2);
        b = a;
        b.PD3A_Rd_HT = 0;
        b.PD3A_X1Reg_HT = 30;
        b.PD3A_teta = 80;
        b.rapportImpedance = 3;
        imprimeSuperpose();
        const QString p = pagesDuPdf(pdf.fichier).value(0);
        QVERIFY(p.contains("Protective relay PD3A"));
        QVERIFY(p.contains("protective relay PD3A"));
        QCOMPARE(rangee(p, "maximal detectable resistance "), QStringLiteral("10 Ω/b 40 Ω/b"));
        // Relay 1 also prints the set value; relay 2 does not.
        QCOMPARE(p.count("maximal detectable resistance"), 3);
        QCOMPARE(rangee(p, "maximal detectable resistance", 1), QStringLiteral("3 Ω/b 12 Ω/b"));
        QCOMPARE(rangee(p, "first zone reactance"), QStringLiteral("5 Ω/ph 20 Ω/ph"));
        QCOMPARE(rangee(p, "second zone reactance"), QStringLiteral("9 Ω/ph 36 Ω/ph"));
        QCOMPARE(rangee(p, "third zone reactance: X3reg"), QStringLiteral("15 Ω/ph 60 Ω/ph"));
        QCOMPARE(rangee(p, "fourth zone reactance (backward): X4reg"), QStringLiteral("2 Ω/ph 8 Ω/ph"));
        QCOMPARE(rangee(p, "earth factor"), QStringLiteral("0,70"));
        QCOMPARE(rangee(p, "line argument"), QStringLiteral("75 ° °"));
        // Relay 2: a desired Rd of 0 leaves both cells blank.
        QCOMPARE(rangee(p, "maximal detectable resistance", 2), QStringLiteral("Ω/b Ω/b"));
        QCOMPARE(rangee(p, "first zone reactance", 1), QStringLiteral("10 Ω/ph 30 Ω/ph"));
        QCOMPARE(rangee(p, "line argument", 1), QStringLiteral("80 ° °"));
    }

    // With a ratio of 0 the secondary cells are blank, never the values an
    // earlier page or window left.
    void rapportNul() {
        preparePage(pdf);
        superpo.modeleSup = {0, 3, 0};
        CopiesEmplacement& a = copie(1);
        a.PD3A_Rd_HT = 40;
        a.PD3A_rreg_HT = 12;
        a.PD3A_X1Reg_HT = 20;
        a.rapportImpedance = 0;
        reglages.PD3A_X1reg_BT = 77;
        reglages.PD3A_Rd_bt = 66;
        reglages.PD3A_rreg_BT = 55;
        imprimeSuperpose();
        const QString p = pagesDuPdf(pdf.fichier).value(0);
        QCOMPARE(rangee(p, "maximal detectable resistance "), QStringLiteral("Ω/b 40 Ω/b"));
        QCOMPARE(rangee(p, "maximal detectable resistance", 1), QStringLiteral("Ω/b 12 Ω/b"));
        QCOMPARE(rangee(p, "first zone reactance"), QStringLiteral("Ω/ph 20 Ω/ph"));
        QCOMPARE(reglages.PD3A_X1reg_BT, 0.0);
    }
};

QTEST_MAIN(TestSupPD3A)
#include "tst_sup_pd3a.moc"
