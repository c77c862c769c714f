// Common network content: line image, lines at 30°, transformer lines, load
// points and load-area arcs, checked on the plot's element lists.
#include "core/complexe.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "core/selection.h"
#include "plot/axes.h"
#include "plot/contenu_reseau.h"
#include "plot/etat_trace.h"
#include "plot/etiquettes.h"
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "outils_test.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cmath>

namespace {
Complexe z(double re, double im) {
    Complexe c;
    cplxRect(c, re, im);
    return c;
}
bool proche(double a, double b) { return std::fabs(a - b) < 1e-3; }
#define COMPARE_PT(p, x, y)                                                                              \
    do {                                                                                                 \
        if (!proche((p).re, x) || !proche((p).im, y))                                                    \
            QFAIL(qPrintable(QString("(%1, %2) instead of (%3, %4)").arg((p).re).arg((p).im).arg(x).arg(y))); \
    } while (0)
}  // namespace

class TestContenuReseau : public QObject {
    Q_OBJECT
    frmDémarre* f = nullptr;
    int baseSegments = 0, basePoints = 0, baseCercles = 0, baseEtiquettes = 0;

    // Loads the main window on the default window and sets the toggles.
    void prepare(bool points, bool noms, bool cercles = false) {
        f = charge<frmDémarre>();
        f->chkpoints->setChecked(points);
        f->chklabels->setChecked(noms);
        f->chkcercles->setChecked(cercles);
        // The toggles refresh the drawing, which computes the load area of
        // the empty network: start again from clear load-area flags.
        reseau.transitImpossible1 = reseau.transitImpossible2 = false;
        reseau.transitImpossible3 = reseau.transitImpossible4 = false;
        options.couleurTransit = 255;
        options.couleurImageLigne = 65535;
        options.couleurDroites30 = 254;
        traceAxes();
        baseSegments = trace.nbSegments;
        basePoints = trace.nbPoints;
        baseCercles = trace.nbCercles;
        baseEtiquettes = trace.nombreEtiquettes;
    }
    void ligne(double r, double x) {
        reseau.rLigne = r;
        reseau.xLigne = x;
        reseau.zLigne = std::hypot(r, x);
        reseau.argLigne = std::atan2(x, r);
    }
    QList<Segment> segments() {
        QList<Segment> l;
        for (int i = baseSegments + 1; i <= trace.nbSegments; ++i) l << trace.listeSegments[i];
        return l;
    }
    QList<Cercle> cercles() {
        QList<Cercle> l;
        for (int i = baseCercles + 1; i <= trace.nbCercles; ++i) l << trace.listeCercles[i];
        return l;
    }
    QList<Complexe> points() {
        QList<Complexe> l;
        for (int i = basePoints + 1; i <= trace.nbPoints; ++i) l << trace.listePoints[i];
        return l;
    }
    QStringList libelles() {
        QStringList l;
        for (int i = baseEtiquettes + 1; i <= trace.nombreEtiquettes; ++i)
            if (QLabel* e = etiquetteTrace(i)) l << e->text();
        return l;
    }
    // Meshed-line load points N1..N6 around a line ZL = (2, 10).
    void pointsMailles() {
        const Complexe n[] = {z(0, 0), z(30, 8), z(30, -8), z(32, 18), z(-28, 2), z(-28, -18), z(28, -12)};
        for (int k = 1; k <= 6; ++k) reseau.pointsNevralgiques[k] = n[k];
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        decharge<frmDémarre>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The worked example: line at 75°, lines at 30°, transformer lines.
    void exemple() {
        prepare(false, false);
        options.afficheImageLigne = options.afficheDroites30 = options.afficheTransit = true;
        reseau.typeLiaison = 7;  // no lines at 30° and no load area
        ligne(2, 9);
        reseau.argLigne = 75 * 3.14159265358979 / 180;
        reseau.zLigne = 10;
        reseau.positionProtection = 0;
        reseau.xTransfoA = 20;
        reseau.xTransfoB = 20;
        traceReseau();
        QList<Segment> s = segments();
        QCOMPARE(s.size(), 4);
        COMPARE_PT(s[0].origine, 5.359, 20);
        COMPARE_PT(s[0].extremite, -5.359, -20);
        QCOMPARE(s[0].styleTrait, int16_t(3));
        QCOMPARE(s[0].couleur, 65535);
        COMPARE_PT(s[1].origine, 0, 0);
        COMPARE_PT(s[1].extremite, 2, 9);
        QCOMPARE(s[1].epaisseur, int16_t(3));
        QCOMPARE(s[1].styleTrait, int16_t(0));
        COMPARE_PT(s[2].origine, -20, 21.739);
        COMPARE_PT(s[2].extremite, 20, 21.739);
        COMPARE_PT(s[3].origine, -20, -13.913);
        COMPARE_PT(s[3].extremite, 20, -13.913);
        QCOMPARE(s[3].styleTrait, int16_t(2));
        QCOMPARE(s[3].couleur, 255);
        QVERIFY(cercles().isEmpty());
        QVERIFY(trace.reseauTrace);

        reseau.typeLiaison = 0;
        options.afficheTransit = false;
        traceReseau();
        s = segments();
        QCOMPARE(s.size(), 4);
        COMPARE_PT(s[2].origine, -20, -11.547);
        COMPARE_PT(s[2].extremite, 20, 11.547);
        COMPARE_PT(s[3].origine, -20, 11.547);
        COMPARE_PT(s[3].extremite, 20, -11.547);
        QCOMPARE(s[3].styleTrait, int16_t(3));
        QCOMPARE(s[3].couleur, 254);
    }

    void transformateurs_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("local");
        QTest::addColumn<float>("distant");
        QTest::addColumn<float>("tiers");
        QTest::newRow("end A") << 0 << 1.f << 2.f << 3.f;
        QTest::newRow("end B") << 1 << 2.f << 1.f << 3.f;
        QTest::newRow("end C") << 2 << 3.f << 1.f << 2.f;
        QTest::newRow("other") << 4 << 9.f << 9.f << 9.f;
    }
    void transformateurs() {
        QFETCH(int, position);
        QFETCH(float, local);
        QFETCH(float, distant);
        QFETCH(float, tiers);
        prepare(false, false);
        reseau.positionProtection = int16_t(position);
        reseau.xTransfoA = 1;
        reseau.xTransfoB = 2;
        reseau.xTransfoC = 3;
        reseau.xTransfoLocal = reseau.xTransfoDistant = reseau.xTransfoTiers = 9;
        traceReseau();
        QCOMPARE(reseau.xTransfoLocal, local);
        QCOMPARE(reseau.xTransfoDistant, distant);
        QCOMPARE(reseau.xTransfoTiers, tiers);
    }

    void seulementLesAxes_data() {
        QTest::addColumn<bool>("superposition");
        QTest::newRow("switches off") << false;
        QTest::newRow("superposition") << true;
    }
    void seulementLesAxes() {
        QFETCH(bool, superposition);
        prepare(true, true, true);
        ligne(2, 10);
        pointsMailles();
        if (superposition) {
            options.afficheImageLigne = options.afficheDroites30 = options.afficheTransit = true;
            core.modeSuperposition = true;
        } else {
            options.afficheImageLigne = options.afficheDroites30 = options.afficheTransit = false;
        }
        trace.reseauTrace = false;
        traceReseau();
        QVERIFY(segments().isEmpty());
        QVERIFY(points().isEmpty());
        QVERIFY(cercles().isEmpty());
        QVERIFY(libelles().isEmpty());
        QCOMPARE(trace.reseauTrace, !superposition);
    }

    // Meshed line: N1..N6, arcs about the origin, ZL, k+ ZL and −k− ZL.
    void zoneMaillee() {
        prepare(true, false);
        options.afficheImageLigne = options.afficheTransit = true;
        options.afficheDroites30 = false;
        reseau.typeLiaison = 0;
        ligne(2, 10);
        reseau.tensionSimpleMin = 200 / std::sqrt(3.0);
        reseau.tensionSimpleMax = 245 / std::sqrt(3.0);
        pointsMailles();
        traceReseau();
        const QList<Cercle> c = cercles();
        QCOMPARE(c.size(), 6);
        const double kp = 2.9975, km = -1.9975;
        const double centres[][2] = {{0, 0}, {0, 0}, {2, 10}, {2, 10}, {kp * 2, kp * 10}, {km * 2, km * 10}};
        const int de[][2] = {{2, 6}, {5, 1}, {4, 2}, {1, 3}, {3, 4}, {6, 5}};
        for (int i = 0; i < 6; ++i) {
            COMPARE_PT(c[i].centre, centres[i][0], centres[i][1]);
            COMPARE_PT(c[i].debut, reseau.pointsNevralgiques[de[i][0]].re, reseau.pointsNevralgiques[de[i][0]].im);
            COMPARE_PT(c[i].fin, reseau.pointsNevralgiques[de[i][1]].re, reseau.pointsNevralgiques[de[i][1]].im);
            QCOMPARE(c[i].couleur, 255);
        }
        const QList<Complexe> p = points();
        QCOMPARE(p.size(), 10);  // N1..N6, then C1..C4
        COMPARE_PT(p[2], 32, 18);
        COMPARE_PT(p[8], kp * 2, kp * 10);
        COMPARE_PT(p[9], km * 2, km * 10);
        QVERIFY(libelles().isEmpty());
    }

    void transitImpossible() {
        prepare(false, true);
        options.afficheImageLigne = options.afficheTransit = true;
        reseau.typeLiaison = 0;
        reseau.transitImpossible1 = true;
        ligne(2, 10);
        reseau.tensionSimpleMin = 200 / std::sqrt(3.0);
        reseau.tensionSimpleMax = 245 / std::sqrt(3.0);
        pointsMailles();
        traceReseau();
        QCOMPARE(libelles(), (QStringList{"N1", "N2", "C1", "C2"}));
        const QList<Cercle> c = cercles();
        QCOMPARE(c.size(), 2);
        COMPARE_PT(c[0].centre, 0, 0);
        COMPARE_PT(c[0].debut, 30, -8);
        COMPARE_PT(c[0].fin, 30, 8);
        COMPARE_PT(c[1].centre, 2, 10);
        COMPARE_PT(c[1].fin, 30, -8);
    }

    // Equal voltages: the centres k± ZL cannot be computed and the arcs
    // keep the previous centre.
    void tensionsEgales() {
        prepare(false, false);
        options.afficheTransit = true;
        reseau.typeLiaison = 0;
        ligne(2, 10);
        reseau.tensionSimpleMin = reseau.tensionSimpleMax = 130;
        pointsMailles();
        traceReseau();
        const QList<Cercle> c = cercles();
        QCOMPARE(c.size(), 6);
        COMPARE_PT(c[4].centre, 2, 10);
        COMPARE_PT(c[5].centre, 2, 10);
    }

    // Plant link, relay at the plant: N3 at the argument of N1 is not
    // marked; the constant-power arc is centred on (Q, 0).
    void centrale() {
        prepare(true, true);
        options.afficheImageLigne = options.afficheTransit = true;
        reseau.typeLiaison = 1;
        ligne(2, 10);
        reseau.tensionSimpleMin = 200 / std::sqrt(3.0);
        reseau.tensionSimpleMax = 245 / std::sqrt(3.0);
        reseau.puissanceActiveMax = 100;
        const Complexe n[] = {z(0, 0),  z(20, 5),  z(25, -5), z(40, 10), z(30, 30),
                              z(22, -8), z(-20, 30), z(19, 4), z(21, 9)};
        for (int k = 1; k <= 8; ++k) reseau.pointsNevralgiques[k] = n[k];
        traceReseau();
        QCOMPARE(libelles(), (QStringList{"N1", "N2", "N4", "N5", "N6", "N7", "N8", "C3", "C4", "C2"}));
        const QList<Cercle> c = cercles();
        QCOMPARE(c.size(), 5);  // N1→N3 and N5→N2, then C3, C4 and the constant-power arc
        COMPARE_PT(c[0].centre, 0, 0);
        COMPARE_PT(c[1].debut, 22, -8);
        COMPARE_PT(c[2].centre, 2.9975 * 2, 2.9975 * 10);
        COMPARE_PT(c[3].centre, -1.9975 * 2, -1.9975 * 10);
        COMPARE_PT(c[4].centre, 200, 0);
        COMPARE_PT(c[4].debut, 25, -5);
        COMPARE_PT(c[4].fin, 20, 5);
        const QList<Segment> s = segments();
        QVERIFY(!s.isEmpty());
        for (const Segment& e : s) QVERIFY(e.couleur != 254);  // no lines at 30° on a plant link

        // relay at the substation: mirrored centres
        reseau.typeLiaison = 2;
        traceReseau();
        const QList<Cercle> m = cercles();
        QCOMPARE(m.size(), 3);  // neither N1 above N3 nor N5 above N2
        COMPARE_PT(m[0].centre, -1.9975 * 2, -1.9975 * 10);
        COMPARE_PT(m[1].centre, 2.9975 * 2, 2.9975 * 10);
        COMPARE_PT(m[2].centre, 2 - 200, 10);
    }

    // With chkcercles on, every arc of a meshed line's load area shows the
    // rest of its circle dotted, except the second arcs about the origin
    // (N5 to N1) and about ZL (N1 to N3).
    void cerclesComplets() {
        const auto polaire = [](const Complexe& c, double r, double degres) {
            return z(c.re + r * std::cos(degres * PI / 180), c.im + r * std::sin(degres * PI / 180));
        };
        const Complexe o = z(0, 0), zl = z(1, 3);
        Complexe n[7];
        n[1] = polaire(o, 10, 340);
        n[5] = polaire(o, 10, 200);
        n[2] = polaire(o, 14, 20);
        n[6] = polaire(o, 14, 160);
        const double r1 = std::hypot(n[1].re - zl.re, n[1].im - zl.im);
        n[3] = polaire(zl, r1, 60);
        n[4] = polaire(zl, std::hypot(n[2].re - zl.re, n[2].im - zl.im), 150);
        const auto dessin = [&](bool cercles) {
            prepare(false, false, cercles);
            options.afficheTransit = true;
            options.afficheImageLigne = options.afficheDroites30 = false;
            reseau.typeLiaison = 0;
            ligne(zl.re, zl.im);
            reseau.tensionSimpleMin = 200 / std::sqrt(3.0);
            reseau.tensionSimpleMax = 245 / std::sqrt(3.0);
            for (int k = 1; k <= 6; ++k) reseau.pointsNevralgiques[k] = n[k];
            traceReseau();
            return f->imgCaractéristique->image();
        };
        const QImage sans = dessin(false);
        const QImage avec = dessin(true);
        QCOMPARE(cercles().size(), 6);
        // Share of the rest of the circle (outside the arc from a to b,
        // counterclockwise) where the two pictures differ, away from the axes.
        const auto reste = [&](const Complexe& c, const Complexe& a, const Complexe& b) {
            const Projection p = f->imgCaractéristique->projection();
            const double r = std::hypot(a.re - c.re, a.im - c.im);
            const double de = std::atan2(a.im - c.im, a.re - c.re) * 180 / PI;
            double jusque = std::atan2(b.im - c.im, b.re - c.re) * 180 / PI;
            while (jusque <= de) jusque += 360;
            int vus = 0, differents = 0;
            for (double t = jusque + 3; t < de + 357; t += 0.5) {
                const Complexe q = polaire(c, r, t);
                if (std::fabs(q.re) < 0.6 || std::fabs(q.im) < 0.6) continue;
                const int x = qRound(p.x(q.re)), y = qRound(p.y(q.im));
                bool different = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (sans.valid(x + dx, y + dy) && sans.pixel(x + dx, y + dy) != avec.pixel(x + dx, y + dy))
                            different = true;
                ++vus;
                differents += different;
            }
            return vus ? double(differents) / vus : 0.0;
        };
        // Dotted rests differ almost everywhere; an arc alone only where
        // other circles cross its rest.
        QVERIFY(reste(o, n[2], n[6]) > 0.5);
        QVERIFY(reste(zl, n[4], n[2]) > 0.5);
        QVERIFY(reste(o, n[5], n[1]) < 0.2);
        QVERIFY(reste(zl, n[1], n[3]) < 0.2);
    }

    void client() {
        prepare(true, true);
        options.afficheImageLigne = options.afficheTransit = true;
        reseau.typeLiaison = 3;
        ligne(2, 10);
        reseau.pointsNevralgiques[1] = z(15, 5);
        traceReseau();
        const QList<Cercle> c = cercles();
        QCOMPARE(c.size(), 1);
        COMPARE_PT(c[0].centre, 0, 0);
        COMPARE_PT(c[0].debut, 15, 5);
        COMPARE_PT(c[0].fin, 15, 5);
        QCOMPARE(libelles(), QStringList{"C"});
        QCOMPARE(points().size(), 1);
    }

    // After a failed load-area calculation the previous case's area is not
    // drawn; the next good calculation brings it back.
    void zoneApresEchec() {
        prepare(true, true);
        options.afficheImageLigne = options.afficheTransit = true;
        reseau.typeLiaison = 0;
        reseau.casTransit = 2;
        ligne(2, 10);
        reseau.tensionSimpleMin = 200 / std::sqrt(3.0);
        reseau.tensionSimpleMax = 210 / std::sqrt(3.0);
        reseau.transitMax = 800;
        calculTransit();
        QCOMPARE(int(core.numeroErreur), 0);
        traceReseau();
        QVERIFY(!cercles().isEmpty());
        QVERIFY(libelles().contains("N1"));

        reseau.transitMax = 40000;  // zL > 2·Zc: no load angle
        calculTransit();
        QCOMPARE(int(core.numeroErreur), 9);
        prepare(true, true);
        traceReseau();
        QVERIFY(cercles().isEmpty());
        QVERIFY(points().isEmpty());
        QVERIFY(!libelles().contains("N1"));
        QVERIFY(!segments().isEmpty());  // the line itself is still drawn
    }
};

QTEST_MAIN(TestContenuReseau)
#include "tst_contenu_reseau.moc"
