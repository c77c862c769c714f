// SA 511 in the superposition: its store rows through both slots, its
// characteristic built from a slot (cuts, in-use flags, zone limits, the
// second relay's extra steps, failure), its settings page printed by the
// superposition's job, and the user's road through the start window.
#include "../persistence/base_test.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_sup.h"
#include "outils_test.h"
#include "plot/elements.h"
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
#include "superposition/frmsuperposer.h"
#include "superposition/magasin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>

using namespace sup_test;

namespace {

// SA 511 does not keep the loop factor.
ReseauEmplacement reseauSA511(double base) { return {base, int16_t(int(base) % 3), int16_t(int(base) % 4), 2, false}; }

// Live SA 511 settings and network values, told apart by base.
void reglageSA511(double base) {
    EtatReglages& r = reglages;
    r.SA511_deltar = base + 0.5;
    r.SA511_deltar_ht = base + 1.5;
    r.SA511_derivr = base + 200;
    r.SA511_derivr_ht = base + 400;
    r.SA511_programmeBlocage = int16_t(base + 2);
    r.SA511_ra1 = base + 4;
    r.SA511_ra2 = base + 8;
    r.SA511_ra1e = base + 3;
    r.SA511_ra2e = base + 7;
    r.SA511_xv = base + 10;
    r.SA511_xm = base + 5;
    r.SA511_phia = 1.0 + base / 1000;
    r.SA511_phiae = 1.2 + base / 1000;
    r.SA511_x = {0, base + 6, base + 9, base + 13, base + 14, base + 15};
    r.SA511_r1 = base + 3.25;
    r.SA511_r2 = base + 5.25;
    r.SA511_x1b = base + 7.5;
    r.SA511_r1b = base + 4.5;
    r.SA511_ro = base + 0.75;
    for (int i = 0; i <= 8; ++i) r.SA511_tempo[size_t(i)] = int32_t(base * 1000 + i * 50);
    r.SA511_Teleaction = true;
    r.SA511_porteereduite = false;
    r.SA511_te = float(base + 0.1);
    r.SA511_ts = float(base + 0.3);
    ecritReseau(reseauSA511(base));
}

void verifieSA511(double base) {
    const EtatReglages& r = reglages;
    QCOMPARE(r.SA511_deltar, base + 0.5);
    QCOMPARE(r.SA511_deltar_ht, base + 1.5);
    QCOMPARE(r.SA511_derivr, base + 200);
    QCOMPARE(r.SA511_derivr_ht, base + 400);
    QCOMPARE(r.SA511_programmeBlocage, int16_t(base + 2));
    QCOMPARE(r.SA511_ra1, base + 4);
    QCOMPARE(r.SA511_ra2, base + 8);
    QCOMPARE(r.SA511_ra1e, base + 3);
    QCOMPARE(r.SA511_ra2e, base + 7);
    QCOMPARE(r.SA511_xv, base + 10);
    QCOMPARE(r.SA511_xm, base + 5);
    QCOMPARE(r.SA511_phia, 1.0 + base / 1000);
    QCOMPARE(r.SA511_phiae, 1.2 + base / 1000);
    QCOMPARE(r.SA511_x[1], base + 6);
    QCOMPARE(r.SA511_x[2], base + 9);
    QCOMPARE(r.SA511_r1, base + 3.25);
    QCOMPARE(r.SA511_r2, base + 5.25);
    QCOMPARE(r.SA511_x1b, base + 7.5);
    QCOMPARE(r.SA511_r1b, base + 4.5);
    QCOMPARE(r.SA511_ro, base + 0.75);
    for (int i = 0; i <= 8; ++i) QCOMPARE(r.SA511_tempo[size_t(i)], int32_t(base * 1000 + i * 50));
    QCOMPARE(r.SA511_Teleaction, true);
    QCOMPARE(r.SA511_porteereduite, false);
    QCOMPARE(r.SA511_te, float(base + 0.1));
    QCOMPARE(r.SA511_ts, float(base + 0.3));
    verifieReseau(reseauSA511(base));
}

// Slot k: ratio 2, RA1 4, RA2 8, φa 60°, XV 10, XM 5, ΔR 1, φe 70°, R1E 3,
// R2E 5, X1 6, X2 9 (secondary). Primary: the top at 20, the bottom at -10,
// the corners at ±8 and ±16 on the lines at ±60°.
void fixtureSA511(int k) {
    superpo.modeleSup[size_t(k)] = 1;
    CopiesEmplacement& c = copie(k);
    c.rapportImpedance = 2;
    c.SA511_ra1 = 4;
    c.SA511_ra2 = 8;
    c.SA511_phia = degVersRad(60);
    c.SA511_xv = 10;
    c.SA511_xm = 5;
    c.SA511_deltar = 1;
    c.SA511_phiae = degVersRad(70);
    c.SA511_r1 = 3;
    c.SA511_r2 = 5;
    c.SA511_x[1] = 6;
    c.SA511_x[2] = 9;
}

}  // namespace

class TestSupSA511 : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() { initialise(false); }

    // Every row through both slots; the slots stay apart.
    void allerRetour() {
        superpo.modeleSup = {0, 1, 1};
        // What an earlier save of another model left in slot 1.
        copie(1).SA511_x[3] = 33;
        copie(1).coefBoucle = 7;
        reglageSA511(1);
        QVERIFY(sauveEmplacement(1));
        reglageSA511(100);
        QVERIFY(sauveEmplacement(2));

        const CopiesEmplacement& c = copie(1);
        QCOMPARE(c.SA511_ra1, 5.0);
        QCOMPARE(c.SA511_x[2], 10.0);
        QCOMPARE(c.SA511_x[3], 33.0);  // only zones 1 and 2 are the model's
        QCOMPARE(c.coefBoucle, 7.0);   // not kept by this model
        QCOMPARE(c.SA511_te, double(float(1.1)));
        QCOMPARE(c.SA511_Teleaction, int16_t(-1));
        QCOMPARE(c.SA511_porteereduite, int16_t(0));
        QCOMPARE(c.SA511_tempo[8].toInt(), 1400);
        QCOMPARE(copie(2).SA511_ra1, 104.0);
        QCOMPARE(copie(2).SA511_tempo[0].toInt(), 100000);

        reglageSA511(50);
        reseau.coefBoucle = 9;
        QVERIFY(restaureEmplacement(1));
        verifieSA511(1);
        QCOMPARE(reglages.SA511_x[3], 63.0);  // zones 3 to 5 as they were
        QCOMPARE(reseau.coefBoucle, 9.0);
        QVERIFY(restaureEmplacement(2));
        verifieSA511(100);
        QCOMPARE(reseau.rLigne, copie(2).rLigne);
    }

    // Relay 1 on the fixture: every written entry, the cuts, the flags.
    void figure() {
        fixtureSA511(1);
        superpo.positionSup = {0, 1, 1};
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        const RelaisSup& a = relaisSup(1);
        const auto& e = a.elements;
        const double s3 = std::sqrt(3.0), h1 = 8 * s3, h2 = 16 * s3, p = 20 / s3;
        // Pick-up: the top at 20 lies between the corners (13.86 and
        // 27.71): cut on the upper slanted sides, the top corners off.
        segmentVaut(e[1], -p, 20, p, 20);
        segmentVaut(e[2], -16, 20, -16, h2);
        segmentVaut(e[3], 16, 20, 16, h2);
        segmentVaut(e[4], -8, h1, -p, 20);
        segmentVaut(e[5], 8, h1, p, 20);
        // The bottom at -10 lies above the inner corners: cut on the
        // verticals, the lower slanted sides and corners off.
        segmentVaut(e[6], -8, h1, -8, -10);
        segmentVaut(e[7], 8, h1, 8, -10);
        segmentVaut(e[8], -8, -h1, -16, -h2);
        segmentVaut(e[9], 8, -h1, 16, -h2);
        segmentVaut(e[10], -16, -h2, -16, -10);
        segmentVaut(e[11], 16, -h2, 16, -10);
        segmentVaut(e[12], -8, -10, 8, -10);
        // Band, pushed out by ΔR × 2 = 2: the top at 22, the bottom at -12.
        const double pb = 10 + 8 * (22 - h1) / h1;
        segmentVaut(e[41], -pb, 22, pb, 22);
        segmentVaut(e[42], -18, 22, -18, h2);
        segmentVaut(e[44], -10, h1, -pb, 22);
        segmentVaut(e[45], 10, h1, pb, 22);
        segmentVaut(e[46], -10, h1, -10, -12);
        segmentVaut(e[47], 10, h1, 10, -12);
        segmentVaut(e[50], -18, -h2, -18, -12);
        segmentVaut(e[52], -10, -12, 10, -12);
        // Directional line at -70°, its ends at R = ±R2E × 2.
        const double s2 = 10 / std::cos(degVersRad(70)), t70 = std::tan(degVersRad(70));
        segmentVaut(e[33], -10, s2 * std::sin(degVersRad(70)), 10, -s2 * std::sin(degVersRad(70)));
        // Zones: from the directional line at X1 × 2 and X2 × 2 to R1E × 2
        // and R2E × 2, and up from it.
        segmentVaut(e[14], -12 / t70, 12, 6, 12);
        segmentVaut(e[15], -18 / t70, 18, 10, 18);
        segmentVaut(e[16], 6, -6 * t70, 6, 12);
        segmentVaut(e[17], 10, -10 * t70, 10, 18);
        // Classes and styles: solid but the dotted zone limits.
        QCOMPARE(e[7].couleur, 14);
        QCOMPARE(e[47].couleur, 12);
        QCOMPARE(e[33].couleur, 16);
        QCOMPARE(e[33].styleTrait, int16_t(0));
        QCOMPARE(e[16].couleur, 15);
        QCOMPARE(e[16].styleTrait, int16_t(2));
        // In use: the uncut sides and both zones; 13 and 53 to 55 are
        // flagged but never written: zero entries at the origin.
        QList<int> actives;
        for (int i = 1; i <= 55; ++i)
            if (a.actifs[size_t(i)]) actives << i;
        QCOMPARE(actives, (QList<int>{1, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 33, 41, 44, 45, 46, 47, 52, 53, 54, 55}));
        for (int i : {13, 21, 53}) {
            QCOMPARE(e[size_t(i)].couleur, 0);
            segmentVaut(e[size_t(i)], 0, 0, 0, 0);
        }
        // Extents: the band's outer corners, unused sides included.
        approche(a.rMin, -18);
        approche(a.rMax, 18);
        approche(a.xMax, h2);
        approche(a.xMin, -h2);

        // Drawn: the entries in use of a class, in relay 1's colour; with
        // the power swing off, the band's six go.
        traceRelaisSup(1);
        QCOMPARE(segmentsDeCouleur(101), 17);
        videListes();
        superpo.relais[1].affiche[2] = false;
        traceRelaisSup(1);
        QCOMPARE(segmentsDeCouleur(101), 11);
    }

    // The three cases at the top and at the bottom; the band, grown by 0,
    // follows the pick-up entry for entry.
    void coupes_data() {
        QTest::addColumn<double>("xv");
        QTest::addColumn<double>("xm");
        QTest::addColumn<QList<int>>("eteintes");
        QTest::addColumn<QList<double>>("haut");  // ends of element 1: r1 x1 r2 x2
        QTest::addColumn<QList<double>>("bas");   // ends of element 12
        const double p = 20 / std::sqrt(3.0);
        QTest::newRow("beyond the outer corners: no cut")
            << 15.0 << 15.0 << QList<int>{} << QList<double>{-16, 30, 16, 30} << QList<double>{-16, -30, 16, -30};
        QTest::newRow("between the corners: cut on the slanted sides")
            << 10.0 << 10.0 << QList<int>{2, 3, 10, 11} << QList<double>{-p, 20, p, 20}
            << QList<double>{-p, -20, p, -20};
        QTest::newRow("within the inner corners: cut on the verticals")
            << 5.0 << 5.0 << QList<int>{2, 3, 4, 5, 8, 9, 10, 11} << QList<double>{-8, 10, 8, 10}
            << QList<double>{-8, -10, 8, -10};
    }
    void coupes() {
        QFETCH(double, xv);
        QFETCH(double, xm);
        QFETCH(QList<int>, eteintes);
        QFETCH(QList<double>, haut);
        QFETCH(QList<double>, bas);
        fixtureSA511(1);
        copie(1).SA511_xv = xv;
        copie(1).SA511_xm = xm;
        copie(1).SA511_deltar = 0;
        superpo.positionSup = {0, 1, 1};
        construit(1);
        const RelaisSup& a = relaisSup(1);
        for (int i = 1; i <= 12; ++i) {
            QCOMPARE(a.actifs[size_t(i)], !eteintes.contains(i));
            QCOMPARE(a.actifs[size_t(i + 40)], !eteintes.contains(i));
            const Segment& s = a.elements[size_t(i)];
            segmentVaut(a.elements[size_t(i + 40)], s.origine.re, s.origine.im, s.extremite.re, s.extremite.im);
        }
        segmentVaut(a.elements[1], haut[0], haut[1], haut[2], haut[3]);
        segmentVaut(a.elements[12], bas[0], bas[1], bas[2], bas[3]);
    }

    // A zone is in use only strictly between the pick-up's top and bottom
    // (2 × XV and -10 primary on the fixture).
    void zones_data() {
        QTest::addColumn<double>("xv");
        QTest::addColumn<double>("x1");
        QTest::addColumn<bool>("enUsage");
        QTest::newRow("inside") << 10.0 << 6.0 << true;
        QTest::newRow("on the top") << 15.0 << 15.0 << false;
        QTest::newRow("beyond the top") << 10.0 << 11.0 << false;
        QTest::newRow("on the bottom") << 10.0 << -5.0 << false;
    }
    void zones() {
        QFETCH(double, xv);
        QFETCH(double, x1);
        QFETCH(bool, enUsage);
        fixtureSA511(1);
        copie(1).SA511_xv = xv;
        copie(1).SA511_x[1] = x1;
        superpo.positionSup = {0, 1, 1};
        construit(1);
        const RelaisSup& a = relaisSup(1);
        QCOMPARE(a.actifs[14], enUsage);
        QCOMPARE(a.actifs[16], enUsage);
        QVERIFY(a.actifs[15] && a.actifs[17]);
    }

    // Placed by the position code: element 33's first end (-10, 27.47).
    void positions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        const double x = 10 * std::tan(degVersRad(70));
        // Relay 2's line (3, 12).
        QTest::newRow("2: reflected, then moved") << 2 << 13.0 << -x + 12;
        QTest::newRow("3: moved") << 3 << -7.0 << x + 12;
        QTest::newRow("4: reflected") << 4 << 10.0 << -x;
    }
    void positions() {
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, x);
        fixtureSA511(1);
        copie(2).rLigne = 3;
        copie(2).xLigne = 12;
        superpo.positionSup = {0, int16_t(position), 1};
        construit(1);
        pointVaut(relaisSup(1).elements[33].origine, r, x);
    }

    // Relay 2 computes relay 1's line again from the line data, flags its
    // entries 21 to 35 as well, and is placed by that line.
    void relais2() {
        fixtureSA511(2);
        ligneSimple();
        copie(1).rLigne = 99;
        copie(1).xLigne = 99;
        superpo.positionSup = {0, 1, 3};
        construit(2);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        QCOMPARE(copie(1).xLigne, 20.0);
        QCOMPARE(copie(1).rLigne, 4.0);
        approche(copie(1).argLigne, std::atan(5.0));
        const RelaisSup& b = relaisSup(2);
        for (int i = 21; i <= 35; ++i) QVERIFY(b.actifs[size_t(i)]);
        QVERIFY(!b.actifs[36] && !b.actifs[20]);
        // Moved by relay 1's line: the top from (-p, 20) to (4 - p, 40).
        const double p = 20 / std::sqrt(3.0);
        segmentVaut(b.elements[1], 4 - p, 40, 4 + p, 40);
        // Unwritten entries sit at relay 1's line end.
        segmentVaut(b.elements[21], 4, 20, 4, 20);
        // Relay 1's slot is untouched otherwise.
        QCOMPARE(relaisSup(1).elements[1].couleur, 0);
    }

    // A value that overflows stops the build: the error is kept, the
    // extents are those of the build before.
    void echec() {
        fixtureSA511(1);
        superpo.positionSup = {0, 1, 1};
        construit(1);
        const RelaisSup& a = relaisSup(1);
        const double rMin = a.rMin, xMax = a.xMax;
        copie(1).SA511_xv = 1e308;
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(errDepassement));
        QCOMPARE(a.rMin, rMin);
        QCOMPARE(a.xMax, xMax);
        QVERIFY(a.actifs[1]);
        QCOMPARE(a.elements[12].couleur, 0);
    }

    // Both pages through the print job, read back from the PDF.
    void pages() {
        identites("SA 511", 1);
        const QString fichier = preparePage(pdf);
        // Relay 1: ratio 2, line ko 0.5, line angle 1.2 rad (cos 0.362358),
        // XL 40 primary.
        fixtureSA511(1);
        CopiesEmplacement& c1 = copie(1);
        c1.SA511_ra1e = 3;
        c1.SA511_ra2e = 7.2;
        c1.SA511_phiae = degVersRad(35);
        c1.SA511_r1b = 4;
        c1.SA511_x1b = 7.5;
        c1.SA511_deltar_ht = 2.5;
        c1.koLigne = 0.5;
        c1.argLigne = 1.2;
        c1.xLigne = 40;
        // Relay 2: ratio 3, ko 0, line at 0°, XL 60; XM unset.
        fixtureSA511(2);
        CopiesEmplacement& c2 = copie(2);
        c2.rapportImpedance = 3;
        c2.SA511_ra1 = 2;
        c2.SA511_ra1e = 3;
        c2.SA511_ra2e = 7;
        c2.SA511_phiae = degVersRad(40);
        c2.SA511_xm = 0;
        c2.SA511_x1b = 7.5;
        c2.SA511_deltar_ht = 3;
        c2.xLigne = 60;
        // The S321 earth factors are not the line's.
        reglages.koReglage1 = 9;
        reglages.koReglage2 = 9;
        imprimeSuperpose();
        const QStringList lues = pagesDuPdf(fichier);
        QCOMPARE(lues.size(), 1);
        const QString& p = lues[0];
        QCOMPARE(p.count("Relay 7SA511"), 1);
        QCOMPARE(p.count("protective relay 7SA511"), 1);
        QVERIFY(p.contains("Maximal detectable resistance against the close substation"));
        QVERIFY(p.contains("Maximal detectable resistance on the limit of first zone reach"));
        QVERIFY(p.contains("maximal detectable resistance on the close substation"));
        QVERIFY(p.contains("maximal detectable resistance on first zone limit"));
        // Relay 1, near its substation: (1 + 0.5) × 3 and 2 × 4.
        QCOMPARE(rangee(p, "phase to earth loop"), QStringLiteral("4,50 Ω/b. 9 Ω/b."));
        QCOMPARE(rangee(p, "phase to phase loop"), QStringLiteral("8 Ω/b. 16 Ω/b."));
        // At the first-zone limit X1 = 6, less cos φ × 6 = 2.174146: the
        // earth loop bends at φae 35°, so R = RA2E = 7.2, 1.5 × 5.025854
        // (at φa, R = 6 / tan 60° would give 1.94); the phase loop at φa
        // 60° keeps R = RA1 = 4, 2 × 1.825854.
        QCOMPARE(rangee(p, "phase to earth loop", 1), QStringLiteral("7,54 Ω/b. 15,08 Ω/b."));
        QCOMPARE(rangee(p, "phase to phase loop", 1), QStringLiteral("3,65 Ω/b. 7,30 Ω/b."));
        QCOMPARE(rangee(p, "First zone resistance"), QStringLiteral("3 Ω/ph. 6 Ω/ph."));
        QCOMPARE(rangee(p, "First zone reactance"), QStringLiteral("6 Ω/ph. 12 Ω/ph. 30,00 % XL"));
        QCOMPARE(rangee(p, "Second zone reactance"), QStringLiteral("9 Ω/ph. 18 Ω/ph. 45,00 % XL"));
        QCOMPARE(rangee(p, "Lengthened first zone resistance"), QStringLiteral("4 Ω/ph. 8 Ω/ph."));
        QCOMPARE(rangee(p, "Lengthened first zone reactance"), QStringLiteral("7,50 Ω/ph. 15 Ω/ph. 37,50 % XL"));
        QCOMPARE(rangee(p, "Forward pick up reactance"), QStringLiteral("10 Ω/ph. 20 Ω/ph. 50,00 % XL"));
        QCOMPARE(rangee(p, "Backward pick up reactance"), QStringLiteral("5 Ω/ph. 10 Ω/ph. 25,00 % XL"));
        // The band's primary value as stored, not 1 × 2.
        QCOMPARE(rangee(p, "Out of step bandwidth"), QStringLiteral("1 Ω/ph. 2,50 Ω/ph."));
        // Relay 2: ko 0, the plain resistances; at the first-zone limit the
        // phase loop's R is X1 / tan 60° = 3.46, less cos 0° × 6: negative.
        QCOMPARE(rangee(p, "phase to earth", 2), QStringLiteral("3 Ω/b. 9 Ω/b."));
        QCOMPARE(rangee(p, "phase to phase", 2), QStringLiteral("4 Ω/b. 12 Ω/b."));
        QCOMPARE(rangee(p, "phase to phase", 3), QStringLiteral("-5,07 Ω/b. -15,22 Ω/b."));
        // (occurrence 0 is within relay 1's "Lengthened first zone reactance")
        QCOMPARE(rangee(p, "first zone reactance", 1), QStringLiteral("6 Ω/ph. 18 Ω/ph. 30,00 % XL"));
        QCOMPARE(rangee(p, "lengthened first zone reactance "), QStringLiteral("7,50 Ω/ph. 22,50 Ω/ph. 37,50 % XL"));
        QCOMPARE(rangee(p, "backward pick up reactance"), QStringLiteral("Ω/ph. Ω/ph."));
        QCOMPARE(rangee(p, "anti out of step bandwidth"), QStringLiteral("1 Ω/ph. 3 Ω/ph."));
        // After the job the live settings are relay 2's.
        QCOMPARE(reglages.SA511_ra1, 2.0);
    }

    // A line reactance of 0: the five rows with a percentage print the mark
    // for it; the others as usual.
    void reactanceNulle() {
        const QString fichier = preparePage(pdf);
        fixtureSA511(1);
        superpo.modeleSup[2] = 0;
        imprimeSuperpose();
        const QString p = pagesDuPdf(fichier).value(0);
        for (const char* marquee : {"First zone reactance", "Second zone reactance", "Lengthened first zone reactance",
                                    "Forward pick up reactance", "Backward pick up reactance"})
            QVERIFY2(rangee(p, marquee).endsWith("#### % XL"), qPrintable(rangee(p, marquee)));
        QCOMPARE(rangee(p, "Second zone resistance"), QStringLiteral("5 Ω/ph. 10 Ω/ph."));
        QCOMPARE(rangee(p, "Out of step bandwidth"), QStringLiteral("1 Ω/ph. Ω/ph."));
        QCOMPARE(rangee(p, "phase to phase loop"), QStringLiteral("8 Ω/b. 16 Ω/b."));
    }

    // The road: the start window's superposition box, an SA 511 setting as
    // relay 1 and an SA 511 or a PDS as relay 2, drawn, relay 1 edited,
    // both saved, printed.
    void parcours_data() { routesAvecPDS("SA 511", 1); }
    void parcours() {
        QFETCH(int, modele2);
        BaseTest base;
        ligne225kV();
        reseau.coefReportMono = 1.5;
        EtatReglages& g = reglages;
        // The settings computed earlier in the run (secondary ohms).
        g.SA511_ra1 = 4;
        g.SA511_ra2 = 8;
        g.SA511_ra1e = 3;
        g.SA511_ra2e = 7;
        g.SA511_phia = degVersRad(60);
        g.SA511_phiae = degVersRad(70);
        g.SA511_xv = 10;
        g.SA511_xm = 5;
        g.SA511_deltar = 1;
        g.SA511_r1 = 3;
        g.SA511_r2 = 5;
        g.SA511_x[1] = 6;
        g.SA511_x[2] = 9;
        // The lengthened first zone as the proposal sets it: on the second's.
        g.SA511_x1b = 9;
        reglagesPDS();
        const QString fichier = pdf.suivant();

        ScriptModal::ajoute(demandeSuperposition);
        GuichetSuperposition guichet;
        guichet.modeles = {1, 1, modele2};
        guichet.actions["frmsa511"] = [](QDialog* d) {
            QTest::mouseClick(controle(d, "TitreOnglet(1)"), Qt::LeftButton, {}, QPoint(2, 2));
            saisit(controle<QLineEdit>(d, "txtxv"), "12");
            clique(d, "Command1");
        };
        guichet.superpose([&](frmsuperposer* f) {
            // Relay 1 drawn from its slot: its pick-up top at XV × 2.2.
            const RelaisSup& a = relaisSup(1);
            QVERIFY(a.actifs[1]);
            QCOMPARE(a.elements[1].couleur, options.couleurTriphase);
            QVERIFY(trace.nbSegments > 20);
            QTest::mouseClick(controle(f, "cmdPlace1(0)"), Qt::LeftButton, {}, QPoint(2, 2));
            QCOMPARE(superpo.positionSup[2], int16_t(1));
            approche(a.elements[1].origine.im, 22);
            // Relay 1 edited: its slot changes, relay 2's does not.
            f->cmdregposte1->click();
            QCOMPARE(copie(1).SA511_xv, 12.0);
            approche(relaisSup(1).elements[1].origine.im, 26.4);
            if (modele2 == 1) QCOMPARE(copie(2).SA511_xv, 10.0);
        });
        guichet.ajoute();
        Main();
        QVERIFY(guichet.vu);
        QCOMPARE(guichet.vues.count("frmMessage"), 2);  // each relay number asked
        QCOMPARE(guichet.vues.count("frmChoixProtection"), 3);
        QVERIFY(guichet.vues.contains("frmsa511"));
        // Both settings saved, each with its own values: XV is the tenth
        // value of an SA 511 record.
        QCOMPARE(base.compte("Vorteline"), 2);
        const auto xv = base.lignes(R"(SELECT "Valeur" FROM "TR" WHERE "id_pos" = 9 ORDER BY "id_key")");
        QCOMPARE(xv.value(0).value(0).toDouble(), 12.0);
        if (modele2 == 1) QCOMPARE(xv.value(1).value(0).toDouble(), 10.0);
        const QString texte = texteDuPdf(fichier);
        QVERIFY(texte.contains("Relay 7SA511"));
        QVERIFY(texte.contains(modele2 == 1 ? "protective relay 7SA511" : "protective relay PDS"));
        QVERIFY(texte.contains("Forward pick up reactance"));
    }
};

QTEST_MAIN(TestSupSA511)
#include "tst_sup_sa511.moc"
