// RAZOA in the superposition: its store rows through both slots, its
// characteristic built from a slot (circle and lens, out of step on and off),
// its settings page printed, and two RAZOA settings (then one with a PDS)
// superposed from the start window.
#include "../persistence/base_test.h"
#include "outils_sup.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/complexe.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmRAZOA.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"
#include "superposition/constructeurs_sup.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "superposition/magasin.h"

#include <QAction>
#include <QTest>
#include <cmath>

using namespace sup_test;

namespace {

EtatReglages& R = reglages;

// Live RAZOA settings and network values told apart by base b.
void reglageRAZOA(double b) {
    const bool premier = b < 50;
    R.RAZOA_y = int16_t(b + 7);
    R.RAZOA_Jo = int16_t(b + 2);
    R.PD3A_X1_bt = b + 1.5;
    R.PD3A_X2_bt = b + 2.5;
    R.PD3A_x3_bt = b + 3.5;
    R.RAZOA_r1_bt = b + 4.5;
    R.RAZOA_a = int16_t(b + 3);
    R.RAZOA_b = int16_t(b + 4);
    R.RAZOA_P1 = int16_t(b + 5);
    R.RAZOA_P2 = int16_t(b + 6);
    R.RAZOA_p3 = int16_t(b + 8);
    R.RAZOA_z2_bt = b + 12.25;
    R.RAZOA_Zf_bt = b + 13.25;
    R.RAZOA_Zr_bt = b + 14.25;
    R.PD3A_X1reg_BT = b + 15.25;
    R.PD3A_X2reg_BT = b + 16.25;
    R.PD3A_X3reg_BT = b + 17.25;
    R.RAZOA_R1reg_BT = b + 18.25;
    R.RAZOA_R2reg_BT = b + 19.25;
    R.RAZOA_R3reg_BT = b + 20.25;
    R.PD3A_teta = premier ? 59.6f : 75.4f;
    R.PD3A_ko_reg = b + 0.7;
    R.RAZOA_mrc = premier;
    R.RAZOA_mrl = !premier;
    R.PD3A_Pompage = premier;
    R.PD3A_Verrouillage = !premier;
    R.PD3A_Acceleration = premier;
    R.RAZOA_DD = b + 0.3;
    R.RAZOA_rMaxPoste = b + 28.5;
    R.RAZOA_dmini = float(b) + 0.1f;
    ecritReseau(reseauParRang(b));
}

void verifieRAZOA(double b) {
    const bool premier = b < 50;
    QCOMPARE(R.RAZOA_y, int16_t(b + 7));
    QCOMPARE(R.RAZOA_Jo, int16_t(b + 2));
    QCOMPARE(R.PD3A_X1_bt, b + 1.5);
    QCOMPARE(R.PD3A_x3_bt, b + 3.5);
    QCOMPARE(R.RAZOA_r1_bt, b + 4.5);
    QCOMPARE(R.RAZOA_a, int16_t(b + 3));
    QCOMPARE(R.RAZOA_p3, int16_t(b + 8));
    QCOMPARE(R.RAZOA_z2_bt, b + 12.25);
    QCOMPARE(R.RAZOA_Zr_bt, b + 14.25);
    QCOMPARE(R.PD3A_X3reg_BT, b + 17.25);
    QCOMPARE(R.RAZOA_R3reg_BT, b + 20.25);
    // The angle comes back in whole degrees.
    QCOMPARE(R.PD3A_teta, premier ? 60.0f : 75.0f);
    QCOMPARE(R.PD3A_ko_reg, b + 0.7);
    QCOMPARE(R.RAZOA_mrc, premier);
    QCOMPARE(R.RAZOA_mrl, !premier);
    QCOMPARE(R.PD3A_Pompage, premier);
    QCOMPARE(R.PD3A_Verrouillage, !premier);
    QCOMPARE(R.PD3A_Acceleration, premier);
    QCOMPARE(R.RAZOA_DD, b + 0.3);
    QCOMPARE(R.RAZOA_rMaxPoste, b + 28.5);
    QCOMPARE(R.RAZOA_dmini, float(b) + 0.1f);
    verifieReseau(reseauParRang(b));
}

// The RAZOA fixture in slot k: ratio 2; Zf 10, Zr 2.5, Z2 15 secondary
// (20, 5, 30 primary); zones R 4, 8, 12 and X 5, 10, 15 secondary;
// θ 60°; cm / cb = 1.5 / 1.2; circle; out of step on.
void fixtureRAZOA(int k) {
    superpo.modeleSup[size_t(k)] = 8;
    CopiesEmplacement& c = copie(k);
    c.rapportImpedance = 2;
    c.RAZOA_Zf_bt = 10;
    c.RAZOA_Zr_bt = 2.5;
    c.RAZOA_z2_bt = 15;
    c.RAZOA_R1reg_BT = 4;
    c.RAZOA_R2reg_BT = 8;
    c.RAZOA_R3reg_BT = 12;
    c.PD3A_X1reg_BT = 5;
    c.PD3A_X2reg_BT = 10;
    c.PD3A_X3reg_BT = 15;
    c.PD3A_teta = 60;
    c.coefReportMono = 1.5;
    c.coefBoucle = 1.2;
    c.RAZOA_mrc = -1;
    c.RAZOA_mrl = 0;
    c.PD3A_Pompage = -1;
}

enum { A = 12, M = 13, T = 14, Z = 15 };

struct ElementAttendu {
    int couleur;
    double r1, x1, r2, x2;
};
struct ArcAttendu {
    int couleur;
    double rc, xc, rd, xd, rf, xf;
};

// The fixture's entries, out of step on.
const ElementAttendu elements[11] = {
    {},
    {A, 34.753677920374166, 24.33478726035831, 24.334787260358365, -34.75367792037413},
    {A, -24.334787260358258, 34.75367792037421, -34.753677920374095, -24.33478726035842},
    {A, 43.44209740046771, 30.41848407544789, 30.418484075447953, -43.44209740046766},
    {A, -30.418484075447825, 43.44209740046776, -43.44209740046762, -30.418484075448024},
    {Z, 0, 10, 8, 10},
    {Z, 8, 0, 8, 10},
    {Z, 0, 20, 16, 20},
    {Z, 16, 0, 16, 20},
    {Z, 0, 30, 24, 30},
    {Z, 24, 0, 24, 30},
};
const ArcAttendu arcs[16] = {
    {},
    // Circle.
    {T, 0, 8.660254037844387, 0, 23.094010767585033, 0, 23.094010767585033},
    {M, 9.375, 16.237976320958214, 25, 43.30127018922191, 25, 43.30127018922191},
    // Lens.
    {T, 0, 15.396007178390022, 5.899929758142162, 10.451304142994687, -5.899929758142162, 10.451304142994687},
    {T, 14.433756729740654, 8.660254037844373, -5.899929758142162, 10.451304142994687, 0, -5.773502691896258},
    {T, -14.433756729740637, 8.6602540378444, 0, -5.773502691896258, 5.899929758142162, 10.451304142994687},
    {M, 16.666666666666693, 28.867513459481266, 22.37623690965523, 13.209333954246432, 0.251500316622117,
     25.983056581983647},
    {M, 36.43829386826371, 0.6129763209581895, 0.251500316622117, 25.983056581983647, -6.250000000000011,
     -10.825317547305477},
    {M, -17.688293868263678, 31.862976320958243, -6.250000000000011, -10.825317547305477, 22.37623690965523,
     13.209333954246432},
    // Out-of-step band.
    {A, 5.209445330007952, 29.544232590366235, 34.753677920374166, 24.33478726035831, -24.334787260358258,
     34.75367792037421},
    {A, -5.209445330007856, -29.54423259036625, -34.753677920374095, -24.33478726035842, 24.334787260358365,
     -34.75367792037413},
    {A, 5.209445330007952, 29.544232590366235, 43.44209740046771, 30.41848407544789, -30.418484075447825,
     43.44209740046776},
    {A, -5.209445330007856, -29.54423259036625, -43.44209740046762, -30.418484075448024, 30.418484075447953,
     -43.44209740046766},
    // Zones.
    {Z, 4, 5, 0, 10, 8, 0},
    {Z, 8, 10, 0, 20, 16, 0},
    {Z, 12, 15, 0, 30, 24, 0},
};

void verifieElement(const RelaisSup& t, int i) {
    const Segment& s = t.elements[size_t(i)];
    const ElementAttendu& e = elements[i];
    QVERIFY2(s.couleur == e.couleur && s.styleTrait == 0 && s.epaisseur == 1 && proche(s.origine, e.r1, e.x1) &&
                 proche(s.extremite, e.r2, e.x2),
             qPrintable(QString("element %1: (%2, %3) (%4, %5)")
                            .arg(i)
                            .arg(s.origine.re)
                            .arg(s.origine.im)
                            .arg(s.extremite.re)
                            .arg(s.extremite.im)));
}

void verifieArc(const RelaisSup& t, int j) {
    const Cercle& a = t.arcs[size_t(j)];
    const ArcAttendu& e = arcs[j];
    QVERIFY2(a.couleur == e.couleur && a.styleTrait == 0 && a.epaisseur == 1 && proche(a.centre, e.rc, e.xc) &&
                 proche(a.debut, e.rd, e.xd) && proche(a.fin, e.rf, e.xf),
             qPrintable(QString("arc %1: centre (%2, %3) start (%4, %5)")
                            .arg(j)
                            .arg(a.centre.re)
                            .arg(a.centre.im)
                            .arg(a.debut.re)
                            .arg(a.debut.im)));
}

bool arcVide(const RelaisSup& t, int j) {
    const Cercle& a = t.arcs[size_t(j)];
    return a.couleur == 0 && proche(a.centre, 0, 0) && proche(a.debut, 0, 0);
}

}  // namespace

class TestSupRAZOA : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        couleurs();
    }

    // Every row through both slots: Integers, Doubles, the angle kept in
    // whole degrees, the shape and out-of-step flags as Doubles, the
    // signalling flags as Integers, a Single, the network values.
    void allerRetour() {
        superpo.modeleSup = {0, 8, 8};
        reglageRAZOA(1);
        QVERIFY(sauveEmplacement(1));
        reglageRAZOA(100);
        QVERIFY(sauveEmplacement(2));

        const CopiesEmplacement& c1 = copie(1);
        QCOMPARE(c1.PD3A_teta, int16_t(60));
        QCOMPARE(c1.RAZOA_mrc, -1.0);
        QCOMPARE(c1.RAZOA_mrl, 0.0);
        QCOMPARE(c1.PD3A_Pompage, -1.0);
        QCOMPARE(c1.PD3A_Acceleration, int16_t(-1));
        QCOMPARE(c1.RAZOA_Zf_bt, 14.25);
        QCOMPARE(c1.coefBoucle, 2.25);
        QCOMPARE(copie(2).PD3A_teta, int16_t(75));
        QCOMPARE(copie(2).RAZOA_mrl, -1.0);

        reglageRAZOA(60);
        QVERIFY(restaureEmplacement(1));
        verifieRAZOA(1);
        QVERIFY(restaureEmplacement(2));
        verifieRAZOA(100);
    }

    // Any stored non-zero choice selects its shape, on the way back and in
    // the builder.
    void choixNonNul_data() {
        QTest::addColumn<double>("cercle");
        QTest::addColumn<bool>("arcsCercle");
        QTest::newRow("-1") << -1.0 << true;
        QTest::newRow("1") << 1.0 << true;
        QTest::newRow("0.6") << 0.6 << true;
        QTest::newRow("0") << 0.0 << false;
    }
    void choixNonNul() {
        QFETCH(double, cercle);
        QFETCH(bool, arcsCercle);
        fixtureRAZOA(1);
        copie(1).RAZOA_mrc = cercle;
        superpo.positionSup = {0, 1, 1};
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        QCOMPARE(R.RAZOA_mrc, cercle != 0);
        QCOMPARE(!arcVide(relaisSup(1), 1), arcsCercle);
        QCOMPARE(!arcVide(relaisSup(1), 3), !arcsCercle);
    }

    // The fixture's whole figure, first as a circle, then as a lens; the
    // arcs of the other shape are empty, so they never widen the extents.
    void figure() {
        fixtureRAZOA(1);
        superpo.positionSup = {0, 1, 1};
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        const RelaisSup& a = relaisSup(1);
        for (int i = 1; i <= 10; ++i) verifieElement(a, i);
        for (int j : {1, 2, 9, 10, 11, 12, 13, 14, 15}) verifieArc(a, j);
        for (int j = 3; j <= 8; ++j) QVERIFY(arcVide(a, j));
        // Arc 2's whole circle reaches above the band.
        QCOMPARE(a.xMax, 16.237976320958214 + 31.25);
        QCOMPARE(a.rMax, 43.44209740046771);
        // The primary values written on the way.
        QCOMPARE(R.RAZOA_Zf_HT, 20.0);
        QCOMPARE(R.RAZOA_Zr_HT, 5.0);
        QCOMPARE(R.RAZOA_z2_ht, 30.0);
        QCOMPARE(R.PD3A_X3reg_HT, 30.0);
        QCOMPARE(R.RAZOA_R2reg_HT, 16.0);

        copie(1).RAZOA_mrc = 0;
        copie(1).RAZOA_mrl = -1;
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        for (int j = 3; j <= 8; ++j) verifieArc(a, j);
        QVERIFY(arcVide(a, 1));
        QVERIFY(arcVide(a, 2));
        // The old circles are gone from the extents: the band's top corner
        // is the highest point.
        QVERIFY(std::fabs(a.xMax - 43.44209740046776) < 1e-9);
    }

    // Out of step off: elements 1-4 and arcs 9-12 at the origin, placed
    // with the rest; Z2 is not written.
    void sansPompage_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        // Relay 1's line (3, 40).
        QTest::newRow("1: at the origin") << 1 << 0.0 << 0.0;
        QTest::newRow("2: at relay 1's line end") << 2 << 3.0 << 40.0;
        QTest::newRow("3: at relay 1's line end") << 3 << 3.0 << 40.0;
        QTest::newRow("4: at the origin") << 4 << 0.0 << 0.0;
    }
    void sansPompage() {
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, x);
        fixtureRAZOA(2);
        copie(2).PD3A_Pompage = 0;
        copie(1).rLigne = 3;
        copie(1).xLigne = 40;
        R.RAZOA_z2_ht = 77;
        superpo.positionSup = {0, 1, int16_t(position)};
        construit(2);
        const RelaisSup& b = relaisSup(2);
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(b.elements[size_t(i)].couleur, int32_t(A));
            QVERIFY(proche(b.elements[size_t(i)].origine, r, x));
            QVERIFY(proche(b.elements[size_t(i)].extremite, r, x));
        }
        for (int j = 9; j <= 12; ++j) {
            QCOMPARE(b.arcs[size_t(j)].couleur, int32_t(A));
            QVERIFY(proche(b.arcs[size_t(j)].centre, r, x));
        }
        QCOMPARE(R.RAZOA_z2_ht, 77.0);
        // Element 1 at the placed origin starts the extents.
        QVERIFY(b.rMin <= r && b.xMin <= x);
    }

    void positions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<double>>("points");  // zone 3's corner, arc 13's centre
        // (24, 30) and (4, 5) as built; relay 1's line (3, 40).
        QTest::newRow("2: reflected, then moved") << 2 << QList<double>{-21, 10, -1, 35};
        QTest::newRow("3: moved") << 3 << QList<double>{27, 70, 7, 45};
        QTest::newRow("4: reflected") << 4 << QList<double>{-24, -30, -4, -5};
    }
    void positions() {
        QFETCH(int, position);
        QFETCH(QList<double>, points);
        fixtureRAZOA(2);
        copie(1).rLigne = 3;
        copie(1).xLigne = 40;
        superpo.positionSup = {0, 1, int16_t(position)};
        construit(2);
        QVERIFY(proche(relaisSup(2).elements[10].extremite, points[0], points[1]));
        QVERIFY(proche(relaisSup(2).arcs[13].centre, points[2], points[3]));
    }

    // A loop factor of 0 (either shape), or Zf = Zr = 0 for the lens: the
    // build stops, the error is recorded and the extents stay.
    void echecs_data() {
        QTest::addColumn<bool>("lentille");
        QTest::addColumn<bool>("boucleNulle");
        QTest::addColumn<int>("dernierEcrit");
        QTest::addColumn<int>("premierVide");
        QTest::newRow("circle, loop factor 0: after arc 1") << false << true << 1 << 2;
        QTest::newRow("lens, loop factor 0: after arc 5") << true << true << 5 << 6;
        QTest::newRow("lens, no reach: before arc 3") << true << false << 0 << 3;
    }
    void echecs() {
        QFETCH(bool, lentille);
        QFETCH(bool, boucleNulle);
        QFETCH(int, dernierEcrit);
        QFETCH(int, premierVide);
        fixtureRAZOA(1);
        superpo.positionSup = {0, 1, 1};
        construit(1);
        const RelaisSup avant = relaisSup(1);
        CopiesEmplacement& c = copie(1);
        if (lentille) {
            c.RAZOA_mrc = 0;
            c.RAZOA_mrl = -1;
        }
        if (boucleNulle) {
            c.coefBoucle = 0;
        } else {
            c.RAZOA_Zf_bt = 0;
            c.RAZOA_Zr_bt = 0;
        }
        construit(1);
        const RelaisSup& a = relaisSup(1);
        QVERIFY(superpo.numeroErreurSup != 0);
        if (dernierEcrit) QCOMPARE(a.arcs[size_t(dernierEcrit)].couleur, int32_t(T));
        QVERIFY(arcVide(a, premierVide));
        QCOMPARE(a.elements[5].couleur, 0);
        QCOMPARE(a.rMax, avant.rMax);
        QCOMPARE(a.xMax, avant.xMax);
    }

    // Both relays on one sheet, each from its own slot.
    void page() {
        fixtureRAZOA(1);
        CopiesEmplacement& c1 = copie(1);
        c1.RAZOA_rMaxPoste = 30;
        c1.RAZOA_DD = 0.25;
        c1.PD3A_ko_reg = 0.7;
        c1.RAZOA_R3reg_BT = 0;
        fixtureRAZOA(2);
        CopiesEmplacement& c2 = copie(2);
        c2.rapportImpedance = 0;
        c2.RAZOA_mrc = 0;
        c2.RAZOA_mrl = 0;
        c2.PD3A_teta = 75;
        c2.PD3A_Pompage = 0;
        c2.RAZOA_rMaxPoste = 40;
        c2.RAZOA_Zf_bt = 12.5;
        identites("RAZOA", 8);
        const QString fichier = preparePage(pdf);
        imprimeSuperpose();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 1);
        const QString& p = pages[0];
        QCOMPARE(p.count("protective relay RAZOA"), 2);

        // Relay 1: a circle at 60°, ratio 2.
        QCOMPARE(p.count("circular characteristic"), 1);
        QVERIFY(!p.contains("modified lens characteristic"));
        QVERIFY(p.contains("angle of the characteristic on phase to earth or phase to phase fault: 60°"));
        QVERIFY(p.contains("angle of the characteristic on balanced functionning: 90°"));
        // (the first "settings" is the sheet header's)
        QCOMPARE(rangee(p, "settings", 1), QStringLiteral("secondary values primary values"));
        QCOMPARE(rangee(p, "maximal detectable resistance on the close substation"), QStringLiteral("15 Ω/b 30 Ω/b"));
        QCOMPARE(rangee(p, "earth factor : Ko"), QStringLiteral("0,7"));
        QCOMPARE(rangee(p, "Angle:"), QStringLiteral("θ (θ) = 60 °"));
        QCOMPARE(rangee(p, "forward pick up : Zf"), QStringLiteral("10 Ω/ph 20 Ω/ph"));
        QCOMPARE(rangee(p, "backward pick up : Zr"), QStringLiteral("2,50 Ω/ph 5 Ω/ph"));
        QCOMPARE(rangee(p, "anti out of step parameter Z2 :"), QStringLiteral("15 Ω/ph 30 Ω/ph"));
        QCOMPARE(rangee(p, "second zone reactance : X2"), QStringLiteral("10 Ω/ph 20 Ω/ph"));
        QCOMPARE(rangee(p, "first zone resistance : R1"), QStringLiteral("4 Ω/ph 8 Ω/ph"));
        // A value of 0 prints as 0.
        QCOMPARE(rangee(p, "third zone resistance : R3"), QStringLiteral("0 Ω/ph 0 Ω/ph"));

        // Relay 2: no shape chosen, 75°, ratio 0: the close-end resistance's
        // secondary value is the mark, every primary value is 0; the out-of-step
        // row prints with the function off.
        QVERIFY(p.contains("angle of the characteristic on phase to earth or phase to phase fault: 75°"));
        QVERIFY(p.contains("angle of the characteristic on balanced functionning: 105°"));
        QCOMPARE(rangee(p, "maximal detectable resistance on the close substation", 1),
                 QStringLiteral("#### Ω/b 40 Ω/b"));
        QCOMPARE(rangee(p, "forward pick up : Zf", 1), QStringLiteral("12,50 Ω/ph 0 Ω/ph"));
        QCOMPARE(rangee(p, "anti out of step parameter Z2 :", 1), QStringLiteral("15 Ω/ph 0 Ω/ph"));
        QCOMPARE(rangee(p, "Angle:", 1), QStringLiteral("θ (θ) = 75 °"));
        QCOMPARE(R.RAZOA_Zf_bt, 12.5);
    }
    // The road: two RAZOA settings, then a RAZOA and a PDS, superposed from
    // the start window, drawn, relay 1 edited in its settings window, both
    // saved, printed.
    void parcours_data() { routesAvecPDS("RAZOA", 8); }
    void parcours() {
        QFETCH(int, modele2);
        BaseTest base;
        // The RAZOA setting of an earlier proposal in the run.
        ligneMaillee225(8);
        reseau.coefBoucle = 1.2;
        core.modeReglerTout = true;
        decharge<frmRAZOA>();  // the edit of the previous road left it loaded
        chargeFenetreReglage(8);
        decharge<frmRAZOA>();
        core.modeReglerTout = false;
        QCOMPARE(core.numeroErreur, int16_t(0));
        const double zf = R.RAZOA_Zf_bt;
        QVERIFY2(zf > 0 && zf != 10, qPrintable(QString::number(zf)));
        const bool cercle = R.RAZOA_mrc != 0;
        // The PDS of the second road (the RAZOA angle stays).
        reglagesPDS(false);
        const QString fichier = pdf.suivant();

        ScriptModal::ajoute(demandeSuperposition);
        GuichetSuperposition guichet;
        guichet.modeles = {8, 8, modele2};
        // Relay 1's forward pick-up set to 10 secondary ohms.
        guichet.actions["frmRAZOA"] = [](QDialog* d) {
            QTest::mouseClick(controle(d, "TitreOnglet(2)"), Qt::LeftButton, {}, QPoint(2, 2));
            saisit(controle<QLineEdit>(d, "txtZf_bt"), "10");
            clique(d, "Command1");
        };
        guichet.superpose([&](frmsuperposer* f) {
            QCOMPARE(copie(1).RAZOA_Zf_bt, zf);
            // Relay 1's three-phase pick-up (arc 1 of the circle, the
            // lens's first arc) drawn in its class colour.
            QCOMPARE(relaisSup(1).arcs[1].couleur, options.couleurTriphase);
            QVERIFY(trace.nbCercles >= 3);

            f->cmdregposte1->click();
            QCOMPARE(superpo.numeroErreurSup, int16_t(0));
            QCOMPARE(copie(1).RAZOA_Zf_bt, 10.0);
            if (modele2 == 8) QCOMPARE(copie(2).RAZOA_Zf_bt, zf);
            // Rebuilt from the edit (whatever its place): the circle from
            // -2/√3 Zr to 2/√3 Zf primary; the lens's first arc centred
            // 2/3 of that reach forward, its second ending at -2/√3 Zr.
            const CopiesEmplacement& c = copie(1);
            const double zf3 = 2 / std::sqrt(3.0) * 10 * c.rapportImpedance;
            const double zr3 = 2 / std::sqrt(3.0) * c.RAZOA_Zr_bt * c.rapportImpedance;
            const auto& arcs = relaisSup(1).arcs;
            const auto distance = [](const Complexe& p, const Complexe& q) { return std::hypot(p.re - q.re, p.im - q.im); };
            if (cercle)
                QVERIFY(std::fabs(distance(arcs[1].fin, arcs[1].centre) - (zf3 + zr3) / 2) < 1e-6);
            else
                QVERIFY(std::fabs(distance(arcs[1].centre, arcs[2].fin) - (2.0 / 3 * zf3 + zr3)) < 1e-6);
        });
        guichet.ajoute();
        Main();
        QVERIFY(guichet.vu);
        QCOMPARE(guichet.vues.count("frmChoixProtection"), 3);
        QCOMPARE(guichet.vues.count("frmRAZOA"), 1);

        // Relay 1's saved values hold the edit.
        QList<double> valeurs;
        for (const QVariantList& l : base.lignes(R"(SELECT "Valeur" FROM "TR")")) valeurs << l[0].toDouble();
        QVERIFY(valeurs.contains(10.0));
        QCOMPARE(base.compte("Vorteline"), 2);

        const QString texte = texteDuPdf(fichier);
        QCOMPARE(texte.count("protective relay RAZOA"), modele2 == 8 ? 2 : 1);
        QCOMPARE(texte.count("protective relay PDS"), modele2 == 4 ? 1 : 0);
        QVERIFY(texte.contains("forward pick up : Zf"));
    }
};

QTEST_MAIN(TestSupRAZOA)
#include "tst_sup_razoa.moc"
