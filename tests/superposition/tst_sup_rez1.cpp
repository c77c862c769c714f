// REZ1 in the superposition: its store rows through both slots, its
// characteristic built from a slot (band, the three zone cases forward and
// backward, counts, the resistive factor, relay 2's directional line,
// failures), its settings page printed by the superposition's job, and the
// user's road through the start window.
#include "../persistence/base_test.h"
#include "outils_sup.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "plot/trace.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relaycalc/reglages.h"
#include "superposition/dessin_sup.h"
#include "superposition/frmsuperposer.h"
#include "superposition/magasin.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <functional>

using namespace sup_test;

namespace {

// The line reactance at base + 31.
ReseauEmplacement reseauREZ1(double base) { return {base, int16_t(int(base) % 3), int16_t(int(base) % 4), 1, true, 31}; }

// Live REZ1 settings and network values, told apart by base.
void reglageREZ1(double base) {
    EtatReglages& r = reglages;
    for (int i = 0; i <= 8; ++i) r.SA511_tempo[size_t(i)] = int32_t(base * 100 + i);
    r.SA511_Teleaction = true;
    r.PXLC_a1 = int16_t(base + 1);
    r.PXLC_a2 = int16_t(base + 2);
    r.PXLP_a3 = int16_t(base + 3);
    r.REZ1_a_E = 20;
    r.REZ1_BCC_1 = 1;
    r.REZ1_BCC_2 = 0;
    r.REZ1_BCC_3 = 1;
    r.REZ1_BCC_E = 0;
    r.REZ1_r_1des = base + 1.5;
    r.REL100_r1_ht = base + 11;
    r.REZ1_r_2des = base + 2.5;
    r.REL100_r2_ht = base + 12;
    r.REZ1_r_3des = base + 3.5;
    r.REL100_r3_ht = base + 13;
    r.REZ1_r_edes = base + 4.5;
    r.REZ1_R_Ereg_ht = base + 14;
    r.REZ1_r_apdes = base + 5.5;
    r.REZ1_R_apreg_ht = base + 15;
    r.REZ1_x_1des = base + 6.5;
    r.PDS_X1_HT = base + 21;
    r.REZ1_x_2des = base + 7.5;
    r.PDS_X2_HT = base + 22;
    r.REZ1_x_3des = base + 8.5;
    r.PDS_X3_HT = base + 23;
    r.REZ1_x_edes = base + 9.5;
    r.REZ1_X_Ereg_ht = base + 24;
    r.REZ1_x_apdes = base + 10.5;
    r.REZ1_X_apreg_ht = int32_t(base * 1000 + 70);
    r.REZ1_kn_1des = float(base + 0.1);
    r.REZ1_kn_2des = float(base + 0.2);
    r.REZ1_kn_3des = float(base + 0.3);
    r.REZ1_kn_edes = float(base + 0.4);
    r.REZ1_Zone1aval = true;
    r.REZ1_Zone2aval = true;
    r.REZ1_Zone3aval = false;
    r.REZ1_ZoneEaval = false;
    r.PD3A_teta = float(base + 0.5);  // kept in whole degrees, halves to even
    r.REZ1_argZo = int16_t(base + 70);
    r.REZ1_kn_1reg = float(base + 0.7);
    r.REZ1_kn_2reg = float(base + 0.8);
    r.REZ1_kn_3reg = float(base + 0.9);
    r.REZ1_kn_Ereg = float(base + 1.1);
    ecritReseau(reseauREZ1(base));
}

void verifieREZ1(double base, float teta) {
    const EtatReglages& r = reglages;
    for (int i = 0; i <= 3; ++i) QCOMPARE(r.SA511_tempo[size_t(i)], int32_t(base * 100 + i));
    QCOMPARE(r.SA511_Teleaction, true);
    QCOMPARE(r.PXLC_a1, int16_t(base + 1));
    QCOMPARE(r.PXLC_a2, int16_t(base + 2));
    QCOMPARE(r.PXLP_a3, int16_t(base + 3));
    QCOMPARE(r.REZ1_a_E, int16_t(20));
    QCOMPARE(r.REZ1_BCC_1, int16_t(1));
    QCOMPARE(r.REZ1_BCC_2, int16_t(0));
    QCOMPARE(r.REZ1_BCC_3, int16_t(1));
    QCOMPARE(r.REZ1_BCC_E, int16_t(0));
    QCOMPARE(r.REZ1_r_1des, base + 1.5);
    QCOMPARE(r.REL100_r1_ht, base + 11);
    QCOMPARE(r.REZ1_r_2des, base + 2.5);
    QCOMPARE(r.REL100_r2_ht, base + 12);
    QCOMPARE(r.REZ1_r_3des, base + 3.5);
    QCOMPARE(r.REL100_r3_ht, base + 13);
    QCOMPARE(r.REZ1_r_edes, base + 4.5);
    QCOMPARE(r.REZ1_R_Ereg_ht, base + 14);
    QCOMPARE(r.REZ1_r_apdes, base + 5.5);
    QCOMPARE(r.REZ1_R_apreg_ht, base + 15);
    QCOMPARE(r.REZ1_x_1des, base + 6.5);
    QCOMPARE(r.PDS_X1_HT, base + 21);
    QCOMPARE(r.REZ1_x_2des, base + 7.5);
    QCOMPARE(r.PDS_X2_HT, base + 22);
    QCOMPARE(r.REZ1_x_3des, base + 8.5);
    QCOMPARE(r.PDS_X3_HT, base + 23);
    QCOMPARE(r.REZ1_x_edes, base + 9.5);
    QCOMPARE(r.REZ1_X_Ereg_ht, base + 24);
    QCOMPARE(r.REZ1_x_apdes, base + 10.5);
    QCOMPARE(r.REZ1_X_apreg_ht, int32_t(base * 1000 + 70));
    QCOMPARE(r.REZ1_kn_1des, float(base + 0.1));
    QCOMPARE(r.REZ1_kn_2des, float(base + 0.2));
    QCOMPARE(r.REZ1_kn_3des, float(base + 0.3));
    QCOMPARE(r.REZ1_kn_edes, float(base + 0.4));
    QCOMPARE(r.REZ1_Zone1aval, true);
    QCOMPARE(r.REZ1_Zone2aval, true);
    QCOMPARE(r.REZ1_Zone3aval, false);
    QCOMPARE(r.REZ1_ZoneEaval, false);
    QCOMPARE(r.PD3A_teta, teta);
    QCOMPARE(r.REZ1_argZo, int16_t(base + 70));
    QCOMPARE(r.REZ1_kn_1reg, float(base + 0.7));
    QCOMPARE(r.REZ1_kn_2reg, float(base + 0.8));
    QCOMPARE(r.REZ1_kn_3reg, float(base + 0.9));
    QCOMPARE(r.REZ1_kn_Ereg, float(base + 1.1));
    verifieReseau(reseauREZ1(base));
}

using Points = QList<double>;  // r, x pairs

void segmentEntre(const Segment& s, const Points& p) {
    pointVaut(s.origine, p[0], p[1]);
    pointVaut(s.extremite, p[2], p[3]);
}

void arcEntre(const Cercle& a, const Points& p) {
    pointVaut(a.centre, p[0], p[1]);
    pointVaut(a.debut, p[2], p[3]);
    pointVaut(a.fin, p[4], p[5]);
}

// Slot k: θ 45°, Xp 20, Rp 10, no load-transfer factor, loop factor 1
// (resistances drawn as set); the four zones forward, X 10, R 10 (wide).
void fixtureREZ1(int k) {
    superpo.modeleSup[size_t(k)] = 10;
    CopiesEmplacement& c = copie(k);
    c.PD3A_teta = 45;
    c.REZ1_X_apreg_ht = 20;
    c.REZ1_R_apreg_ht = 10;
    c.coefReportMono = 0;
    c.coefBoucle = 1;
    c.PDS_X1_HT = c.PDS_X2_HT = c.PDS_X3_HT = c.REZ1_X_Ereg_ht = 10;
    c.REL100_r1_ht = c.REL100_r2_ht = c.REL100_r3_ht = c.REZ1_R_Ereg_ht = 10;
    c.REZ1_Zone1aval = c.REZ1_Zone2aval = c.REZ1_Zone3aval = c.REZ1_ZoneEaval = -1;
    c.REZ1_BCC_1 = c.REZ1_BCC_2 = c.REZ1_BCC_3 = c.REZ1_BCC_E = 0;
}

// Whether b is a at the opposite point.
bool opposes(const Complexe& a, const Complexe& b) { return std::fabs(a.re + b.re) < 1e-9 && std::fabs(a.im + b.im) < 1e-9; }

}  // namespace

class TestSupREZ1 : public QObject {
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
        superpo.modeleSup = {0, 10, 10};
        // What an earlier SA 511 save left in slot 1's timers.
        copie(1).SA511_tempo[6] = QVariant::fromValue<int32_t>(66);
        reglageREZ1(1);
        QVERIFY(sauveEmplacement(1));
        reglageREZ1(100);
        QVERIFY(sauveEmplacement(2));

        const CopiesEmplacement& c = copie(1);
        QCOMPARE(c.REZ1_X_apreg_ht, int32_t(1070));
        QCOMPARE(c.SA511_tempo[3].toInt(), 103);
        QCOMPARE(c.SA511_tempo[4].isValid(), false);  // timers 0 to 3 only
        QCOMPARE(c.SA511_tempo[6].toInt(), 66);
        QCOMPARE(c.REZ1_Zone1aval, int16_t(-1));
        QCOMPARE(c.REZ1_Zone3aval, int16_t(0));
        QCOMPARE(c.PD3A_teta, int16_t(2));     // 1.5 to the even 2
        QCOMPARE(c.PDS_X1_HT, 22.0);
        QCOMPARE(c.REZ1_kn_1reg, 1.7f);
        QCOMPARE(c.coefBoucle, 2.25);
        QCOMPARE(copie(2).PD3A_teta, int16_t(100));  // 100.5 to the even 100
        QCOMPARE(copie(2).REL100_r1_ht, 111.0);

        reglageREZ1(50);
        QVERIFY(restaureEmplacement(1));
        verifieREZ1(1, 2);
        QCOMPARE(reglages.SA511_tempo[5], int32_t(5005));  // timers 4 to 8 as they were
        QVERIFY(restaureEmplacement(2));
        verifieREZ1(100, 100);
        QCOMPARE(reseau.rLigne, copie(2).rLigne);
    }

    // The band of θ 45°, Xp 20, Rp 10, and the wide zones: 20 segments,
    // 4 arcs, all drawn.
    void bande() {
        fixtureREZ1(1);
        superpo.positionSup = {0, 1, 1};
        construit(1);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        const RelaisSup& a = relaisSup(1);
        QCOMPARE(a.nombreElements, int16_t(20));
        QCOMPARE(a.nombreArcs, int16_t(4));
        const Points exterieur[4] = {{-10, -20, 30, 20}, {30, 20, 10, 20}, {10, 20, -30, -20}, {-30, -20, -10, -20}};
        for (int i = 0; i < 4; ++i) {
            segmentEntre(a.elements[size_t(i + 1)], exterieur[i]);
            Points interieur = exterieur[i];
            for (double& v : interieur) v *= 0.8;
            segmentEntre(a.elements[size_t(i + 5)], interieur);
            QCOMPARE(a.elements[size_t(i + 1)].couleur, 12);
            QCOMPARE(a.elements[size_t(i + 1)].styleTrait, int16_t(0));
        }
        QCOMPARE(a.elements[9].couleur, 15);
        QCOMPARE(a.elements[9].styleTrait, int16_t(2));
        QCOMPARE(a.arcs[1].styleTrait, int16_t(2));
        // Entries beyond the counts are left as cleared.
        QCOMPARE(a.elements[21].couleur, 0);
        QCOMPARE(a.arcs[5].couleur, 0);
        // Extents: the band's corners and the zone circles (radius 7.07
        // about 5 + 5j).
        approche(a.rMin, -30);
        approche(a.rMax, 30);
        approche(a.xMax, 20);
        approche(a.xMin, -20);
        // Drawn: the counted segments, then the counted arcs.
        traceRelaisSup(1);
        QCOMPARE(segmentsDeCouleur(101), 20);
        QCOMPARE(trace.nbCercles, 4);
    }

    // Zone 1 in the three cases (the figures of the worked examples), the
    // other zones wide.
    void casZone_data() {
        QTest::addColumn<int>("teta");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("bcc");
        QTest::addColumn<QList<Points>>("segments");
        QTest::addColumn<QList<Points>>("arcs");
        const Points A45{10, 10}, Ct45{18.906428132534, 8.906428132534}, Cb45{5, -5};
        QTest::newRow("wide: closed by L, arc T to O")
            << 45 << 10.0 << 10.0 << 1
            << QList<Points>{A45 + Ct45, Points{0, 0} + Cb45, Cb45 + Ct45}
            << QList<Points>{Points{5, 5} + A45 + Points{0, 0}};
        const Points A{17.320508075689, 30}, Ct{21.989523010949, 29.426717051325}, Cb{3.75, -2.165063509461},
            M{8.660254037844, 15}, O{0, 0};
        const Points U{20.795508953469, 27.358624038817}, L{4.024999122220, -1.688751057739};
        QTest::newRow("narrow: L cuts the circle")
            << 60 << 30.0 << 5.0 << 0 << QList<Points>{A + Ct, O + Cb, U + Ct, L + Cb}
            << QList<Points>{M + L + U, M + A + O};
        const Points U2{13.295508953469, 31.688751057739}, L2{-3.475000877780, 2.641375961183};
        QTest::newRow("narrow, BCC: its mirror L' cuts the circle")
            << 60 << 30.0 << 5.0 << 1 << QList<Points>{A + Ct, O + Cb, Cb + Ct, L2 + U2}
            << QList<Points>{M + A + U2, M + L2 + O};
    }
    void casZone() {
        QFETCH(int, teta);
        QFETCH(double, x);
        QFETCH(double, r);
        QFETCH(int, bcc);
        QFETCH(QList<Points>, segments);
        QFETCH(QList<Points>, arcs);
        fixtureREZ1(1);
        CopiesEmplacement& c = copie(1);
        c.PD3A_teta = int16_t(teta);
        c.PDS_X1_HT = x;
        c.REL100_r1_ht = r;
        c.REZ1_BCC_1 = int16_t(bcc);
        // Zones 2, 3 and E wide at any angle.
        c.PDS_X2_HT = c.PDS_X3_HT = c.REZ1_X_Ereg_ht = 1;
        superpo.positionSup = {0, 1, 1};
        construit(1);
        const RelaisSup& a = relaisSup(1);
        for (int i = 0; i < segments.size(); ++i) segmentEntre(a.elements[size_t(9 + i)], segments[i]);
        for (int j = 0; j < arcs.size(); ++j) arcEntre(a.arcs[size_t(1 + j)], arcs[j]);
        QCOMPARE(int(a.nombreElements), 8 + segments.size() + 9);
        QCOMPARE(int(a.nombreArcs), arcs.size() + 3);

        // The same zone backward: the picture turned half a turn, the
        // same counts; each segment covers a turned one, each arc is a
        // turned one with the same start and end.
        const RelaisSup avant = a;
        copie(1).REZ1_Zone1aval = 0;
        construit(1);
        QCOMPARE(a.nombreElements, avant.nombreElements);
        QCOMPARE(a.nombreArcs, avant.nombreArcs);
        for (int i = 0; i < segments.size(); ++i) {
            const Segment& s = a.elements[size_t(9 + i)];
            bool trouve = false;
            for (int j = 0; j < segments.size(); ++j) {
                const Segment& f = avant.elements[size_t(9 + j)];
                trouve = trouve || (opposes(s.origine, f.origine) && opposes(s.extremite, f.extremite)) ||
                         (opposes(s.origine, f.extremite) && opposes(s.extremite, f.origine));
            }
            QVERIFY2(trouve, qPrintable(QString::number(9 + i)));
        }
        for (int i = 0; i < arcs.size(); ++i) {
            const Cercle& g = a.arcs[size_t(1 + i)];
            bool trouve = false;
            for (int j = 0; j < arcs.size(); ++j) {
                const Cercle& f = avant.arcs[size_t(1 + j)];
                trouve = trouve ||
                         (opposes(g.centre, f.centre) && opposes(g.debut, f.debut) && opposes(g.fin, f.fin));
            }
            QVERIFY2(trouve, qPrintable(QString::number(1 + i)));
        }
    }

    // The threshold's edges at θ 45°: Xz / 2 equal to Rz × k is wide (case
    // A, 3 segments and 1 arc, the BCC mode not looked at); Rz = 0 is
    // narrow (case B) with K+ at T and K− at the origin, its two arcs the
    // whole circle.
    void bordsDuSeuil() {
        fixtureREZ1(1);
        CopiesEmplacement& c = copie(1);
        c.PDS_X1_HT = 20;
        c.REL100_r1_ht = 10;
        c.REZ1_BCC_1 = 1;
        c.PDS_X2_HT = c.PDS_X3_HT = c.REZ1_X_Ereg_ht = 1;
        superpo.positionSup = {0, 1, 1};
        construit(1);
        QCOMPARE(int(relaisSup(1).nombreElements), 8 + 3 + 9);
        QCOMPARE(int(relaisSup(1).nombreArcs), 1 + 3);

        c.PDS_X1_HT = 10;
        c.REL100_r1_ht = 0;
        c.REZ1_BCC_1 = 0;
        construit(1);
        const RelaisSup& a = relaisSup(1);
        QCOMPARE(int(a.nombreElements), 8 + 4 + 9);
        QCOMPARE(int(a.nombreArcs), 2 + 3);
        pointVaut(a.elements[11].origine, 10, 10);
        pointVaut(a.elements[12].origine, 0, 0);
        pointVaut(a.elements[12].extremite, 0, 0);
        arcEntre(a.arcs[1], {5, 5, 0, 0, 10, 10});
        arcEntre(a.arcs[2], {5, 5, 10, 10, 0, 0});
    }

    // Narrow zones everywhere: 4 segments and 2 arcs each.
    void comptes() {
        fixtureREZ1(1);
        CopiesEmplacement& c = copie(1);
        c.PDS_X1_HT = c.PDS_X2_HT = c.PDS_X3_HT = c.REZ1_X_Ereg_ht = 30;
        c.REL100_r1_ht = c.REL100_r2_ht = c.REL100_r3_ht = c.REZ1_R_Ereg_ht = 5;
        c.REZ1_BCC_2 = 1;
        c.REZ1_ZoneEaval = 0;
        superpo.positionSup = {0, 1, 1};
        construit(1);
        QCOMPARE(relaisSup(1).nombreElements, int16_t(24));
        QCOMPARE(relaisSup(1).nombreArcs, int16_t(8));
        // Exactly on the threshold (X / 2 = R): wide, whatever the mode.
        c.REL100_r1_ht = c.REL100_r2_ht = c.REL100_r3_ht = c.REZ1_R_Ereg_ht = 15;
        c.REZ1_BCC_1 = 1;
        construit(1);
        QCOMPARE(relaisSup(1).nombreElements, int16_t(20));
        QCOMPARE(relaisSup(1).nombreArcs, int16_t(4));
    }

    // The resistances are drawn × 4 / ((4 - crm) × cb): 4/3 for crm 1.
    void facteurResistif() {
        fixtureREZ1(1);
        copie(1).coefReportMono = 1;
        superpo.positionSup = {0, 1, 1};
        construit(1);
        const RelaisSup& a = relaisSup(1);
        segmentEntre(a.elements[1], {40.0 / 3 - 20, -20, 40.0 / 3 + 20, 20});
        // Zone 1's resistive line crosses the R axis at 40/3: Cb on the
        // perpendicular at (20/3, -20/3).
        pointVaut(a.elements[10].extremite, 20.0 / 3, -20.0 / 3);
    }

    void positions_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        // Element 1's start (-10, -20); relay 2's line (3, 12).
        QTest::newRow("2: reflected, then moved") << 2 << 13.0 << 32.0;
        QTest::newRow("3: moved") << 3 << -7.0 << -8.0;
        QTest::newRow("4: reflected") << 4 << 10.0 << 20.0;
    }
    void positions() {
        QFETCH(int, position);
        QFETCH(double, r);
        QFETCH(double, x);
        fixtureREZ1(1);
        copie(2).rLigne = 3;
        copie(2).xLigne = 12;
        superpo.positionSup = {0, int16_t(position), 1};
        construit(1);
        pointVaut(relaisSup(1).elements[1].origine, r, x);
    }

    // A failing formula ends the build: the entries written so far stay,
    // counted and unplaced; the extents are those of the build before.
    void echecs_data() {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<int>("erreur");
        QTest::addColumn<int>("segments");
        QTest::newRow("angle 0") << "teta" << int(errDivisionParZero) << 0;
        QTest::newRow("no resistive factor") << "facteur" << int(errDivisionParZero) << 0;
        QTest::newRow("zone 2 overflows") << "zone" << int(errDepassement) << 11;
    }
    void echecs() {
        QFETCH(QString, cas);
        QFETCH(int, erreur);
        QFETCH(int, segments);
        fixtureREZ1(1);
        copie(2).rLigne = 3;
        copie(2).xLigne = 12;
        superpo.positionSup = {0, 3, 1};
        construit(1);
        const RelaisSup& a = relaisSup(1);
        const double rMin = a.rMin, xMax = a.xMax;
        CopiesEmplacement& c = copie(1);
        if (cas == "teta") c.PD3A_teta = 0;
        if (cas == "facteur") c.coefReportMono = 4;
        if (cas == "zone") c.PDS_X2_HT = 1.5e308;  // its diameter overflows
        construit(1);
        QCOMPARE(int(superpo.numeroErreurSup), erreur);
        QCOMPARE(int(a.nombreElements), segments);
        QCOMPARE(a.rMin, rMin);
        QCOMPARE(a.xMax, xMax);
        if (segments > 0) pointVaut(a.elements[1].origine, -10, -20);  // not moved by relay 2's line
    }

    // Relay 2 draws its directional line at once, through the origin at
    // -30°, as long as the load impedance 1000 × V / (I × kL); it is not
    // kept. With no load current yet, the rest is built all the same.
    void directionnel_data() {
        QTest::addColumn<double>("courant");
        QTest::addColumn<int>("lignes");
        QTest::newRow("load current 300 A") << 300.0 << 1;
        QTest::newRow("no load current yet") << 0.0 << 0;
    }
    void directionnel() {
        QFETCH(double, courant);
        QFETCH(int, lignes);
        fixtureREZ1(2);
        reseau.tensionSimpleMin = 60;
        reseau.transitCourant = courant;
        superpo.positionSup = {0, 1, 3};
        construit(2);
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        QCOMPARE(relaisSup(2).nombreElements, int16_t(20));
        QCOMPARE(segmentsDeCouleur(16), lignes);
        if (lignes) {
            // Zc = 200: from 200∠150° to 200∠-30°, not moved by position 3.
            const Segment& d = trace.listeSegments[1];
            pointVaut(d.origine, -100 * std::sqrt(3.0), 100);
            pointVaut(d.extremite, 100 * std::sqrt(3.0), -100);
        }
        for (int i = 1; i <= 20; ++i) QVERIFY(relaisSup(2).elements[size_t(i)].couleur != 16);
        // Relay 1 draws none.
        videListes();
        fixtureREZ1(1);
        construit(1);
        QCOMPARE(segmentsDeCouleur(16), 0);
    }

    // Both pages through the print job, read back from the PDF.
    void pages() {
        identites("REZ1", 10);
        const QString fichier = preparePage(pdf);
        // Ratio 4; relay 1 on a line of 25 Ω, relay 2 on one of 40 Ω.
        for (int k = 1; k <= 2; ++k) {
            fixtureREZ1(k);
            CopiesEmplacement& c = copie(k);
            c.rapportImpedance = 4;
            c.PDS_X1_HT = 20;
            c.REL100_r1_ht = 6;
            c.REZ1_R_apreg_ht = 10;
            c.REZ1_kn_1reg = k == 1 ? 0.7f : 1.1f;
        }
        copie(1).xLigne = 25;
        copie(2).xLigne = 40;
        copie(1).REZ1_X_apreg_ht = 50;  // 12.5: the even 12
        copie(2).REZ1_X_apreg_ht = 54;  // 13.5: 14
        // The live earth factors are not the slots'.
        reglages.REZ1_kn_1reg = 9;
        imprimeSuperpose();
        const QString p = pagesDuPdf(fichier).value(0);
        QCOMPARE(p.count("protective relay REZ1"), 2);
        for (const char* titre : {"first zone setting", "second zone setting", "third zone setting", "zone E setting",
                                  "anti out of step setting"})
            QCOMPARE(p.count(titre), 2);
        QCOMPARE(rangee(p, "resistive limit"), QStringLiteral("1,50 Ω/b. 6 Ω/b."));
        QCOMPARE(rangee(p, "reactive limit"), QStringLiteral("5 Ω/ph. 20 Ω/ph. 80,00 % XL"));
        QCOMPARE(rangee(p, "earth factor"), QStringLiteral("0,70"));
        // Out of step: Rp per phase, Xp in whole ohms.
        QCOMPARE(rangee(p, "resistive limit", 4), QStringLiteral("2,50 Ω/ph. 10 Ω/ph."));
        QCOMPARE(rangee(p, "reactive limit", 4), QStringLiteral("12 Ω/ph. 50 Ω/ph. 200,00 % XL"));
        // Relay 2: its own line, its own earth factor.
        QCOMPARE(rangee(p, "reactive limit", 5), QStringLiteral("5 Ω/ph. 20 Ω/ph. 50,00 % XL"));
        QCOMPARE(rangee(p, "earth factor", 4), QStringLiteral("1,10"));
        QCOMPARE(rangee(p, "reactive limit", 9), QStringLiteral("14 Ω/ph. 54 Ω/ph. 135,00 % XL"));
        QCOMPARE(reglages.REZ1_X_apreg, int32_t(14));
    }

    // A ratio of 0 leaves every secondary cell blank; a line reactance of 0
    // drops the five reactive rows.
    void rapportEtLigneNuls() {
        const QString fichier = preparePage(pdf);
        fixtureREZ1(1);
        copie(1).rapportImpedance = 0;
        copie(1).xLigne = 25;
        fixtureREZ1(2);
        copie(2).rapportImpedance = 2;
        copie(2).xLigne = 0;
        reglages.REL100_r1 = 77;
        reglages.PDS_X1_bt = 88;
        reglages.REZ1_X_apreg = 99;
        imprimeSuperpose();
        const QString p = pagesDuPdf(fichier).value(0);
        QCOMPARE(rangee(p, "resistive limit"), QStringLiteral("Ω/b. 10 Ω/b."));
        QCOMPARE(rangee(p, "reactive limit"), QStringLiteral("Ω/ph. 10 Ω/ph. 40,00 % XL"));
        QCOMPARE(rangee(p, "reactive limit", 4), QStringLiteral("Ω/ph. 20 Ω/ph. 80,00 % XL"));
        // Relay 2: five resistive rows; five reactive rows, the mark as their
        // share of the line.
        QCOMPARE(p.count("resistive limit"), 10);
        QCOMPARE(p.count("reactive limit"), 10);
        for (int i = 5; i < 10; ++i)
            QVERIFY2(rangee(p, "reactive limit", i).endsWith("#### % XL"), qPrintable(rangee(p, "reactive limit", i)));
        QCOMPARE(rangee(p, "resistive limit", 5), QStringLiteral("5 Ω/b. 10 Ω/b."));
    }

    // The road: the start window's superposition box, a REZ1 setting as
    // relay 1 and a REZ1 or a PDS as relay 2, drawn, relay 1 edited, both
    // saved, printed.
    void parcours_data() { routesAvecPDS("REZ1", 10); }
    void parcours() {
        QFETCH(int, modele2);
        BaseTest base;
        ligne225kV();
        reseau.coefReportMono = 1;
        reseau.coefBoucle = 1;
        EtatReglages& g = reglages;
        // The REZ1 setting computed earlier in the run.
        g.PD3A_teta = 60;
        g.REZ1_X_apreg_ht = 50;
        g.REZ1_R_apreg_ht = 20;
        g.PDS_X1_HT = 16;
        g.PDS_X2_HT = 30;
        g.PDS_X3_HT = 50;
        g.REZ1_X_Ereg_ht = 60;
        g.REL100_r1_ht = 10;
        g.REL100_r2_ht = 12;
        g.REL100_r3_ht = 14;
        g.REZ1_R_Ereg_ht = 16;
        g.REZ1_Zone1aval = g.REZ1_Zone2aval = g.REZ1_Zone3aval = true;
        g.REZ1_ZoneEaval = false;
        g.REZ1_a_E = 1;
        // The PDS of the second road (the REZ1 angle stays).
        reglagesPDS(false);
        const QString fichier = pdf.suivant();

        ScriptModal::ajoute(demandeSuperposition);
        GuichetSuperposition guichet;
        guichet.modeles = {10, 10, modele2};
        guichet.actions["frmREZ1"] = [](QDialog* d) {
            QTest::mouseClick(controle(d, "TitreOnglet(1)"), Qt::LeftButton, {}, QPoint(2, 2));
            saisit(controle<QLineEdit>(d, "txt_x_1des"), "4,9");
            clique(d, "Command1");
        };
        double avant = 0;
        guichet.superpose([&](frmsuperposer* f) {
            // Drawn ×4/3: zones 1 and 2 wide, 3 and E narrow.
            QCOMPARE(relaisSup(1).nombreElements, int16_t(8 + 3 + 3 + 4 + 4));
            QVERIFY(trace.nbCercles >= relaisSup(1).nombreArcs);
            QTest::mouseClick(controle(f, "cmdPlace1(0)"), Qt::LeftButton, {}, QPoint(2, 2));
            QCOMPARE(superpo.positionSup[2], int16_t(1));
            avant = copie(1).PDS_X1_HT;
            // Relay 1 edited: its slot changes, relay 2's does not.
            f->cmdregposte1->click();
            QVERIFY(copie(1).PDS_X1_HT != avant);
            if (modele2 == 10) QCOMPARE(copie(2).PDS_X1_HT, 16.0);
        });
        guichet.ajoute();
        Main();
        QVERIFY(guichet.vu);
        QCOMPARE(guichet.vues.count("frmChoixProtection"), 3);
        QVERIFY(guichet.vues.contains("frmREZ1"));
        QCOMPARE(base.compte("Vorteline"), 2);
        const QString texte = texteDuPdf(fichier);
        QCOMPARE(texte.count("protective relay REZ1"), modele2 == 10 ? 2 : 1);
        QVERIFY(texte.contains("anti out of step setting"));
    }
};

QTEST_MAIN(TestSupREZ1)
#include "tst_sup_rez1.moc"
