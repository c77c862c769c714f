// The RXAP characteristic: the start-up and out-of-step circles with and
// without image, zone lines bounded by the circle and the ray at 130°, the
// directional line, the two stadiums of the elliptic relay, and which
// entries each shape draws.
#include "characteristics/constructeurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "plot/trace.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>

namespace {
EtatReglages& R = reglages;
// ρ 2: k = 2ρ/√3; θ 85, so the axis ψ lies at 55°.
const double k = 4 / std::sqrt(3.0);
const double psi = degVersRad(55);

bool proche(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool point(const Complexe& z, double x, double y) { return proche(z.re, x) && proche(z.im, y); }
bool polaire(const Complexe& z, double m, double a) { return point(z, m * std::cos(a), m * std::sin(a)); }
double distance(const Complexe& a, const Complexe& b) { return std::hypot(a.re - b.re, a.im - b.im); }
QString texte(const Complexe& z) { return QString("(%1, %2)").arg(z.re).arg(z.im); }

// On the line through a and b.
bool surDroite(const Complexe& p, const Complexe& a, const Complexe& b) {
    return std::fabs((b.re - a.re) * (p.im - a.im) - (b.im - a.im) * (p.re - a.re)) < 1e-6;
}

void cercle(bool image, bool pompage) {
    R.RAZOA_mrc = true;
    R.RXAP_avecImage = image;
    R.RXAP_imag = image ? 1 : 0;
    R.RXAP_mr = 3;
    R.RXAP_mrap = 4.5;
    R.PD3A_Pompage = pompage;
}

void ellipse(bool pompage) {
    R.RAZOA_mrc = false;
    R.RXAP_focale = 5;
    R.RXAP_excmr = 0.8;
    R.RXAP_excap = 0.73;
    R.PD3A_Pompage = pompage;
}
}  // namespace

class TestTraceRXAP : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        videListes();
        options.couleurAntipompage = 16711680;
        options.couleurMonophase = 65280;
        options.couleurTriphase = 4210816;
        options.couleurZones = 1;
        options.couleurDirectionnel = 0;
        options.afficheAntipompage = options.afficheMonophase = options.afficheTriphase = true;
        options.afficheZones = options.afficheDirectionnel = true;
        reseau.rapportImpedance = 2;
        R.PD3A_teta = 85;
        R.PD3A_X1Reg_HT = 4;
        R.PD3A_X2Reg_HT = 30;
    }

    void cercleAvecImage() {
        cercle(true, true);
        traceCaracteristique(11);
        const auto& arcs = constructeurs.tableArcs;
        const auto& seg = constructeurs.tableSegments;
        for (int i : {1, 2}) {
            const double rayon = i == 1 ? 3 : 4.5;
            QVERIFY2(polaire(arcs[size_t(i)].centre, k, psi), qPrintable(texte(arcs[size_t(i)].centre)));
            QVERIFY(polaire(arcs[size_t(i)].debut, k * (1 + rayon), psi));
            QVERIFY(polaire(arcs[size_t(i)].fin, k * (1 + rayon), psi));
            QCOMPARE(arcs[size_t(i)].styleTrait, int16_t(0));
        }
        QCOMPARE(arcs[1].couleur, options.couleurTriphase);
        QCOMPARE(arcs[2].couleur, options.couleurAntipompage);

        // X1 4 crosses the circle; the ray at 130° stops the line on the left.
        const Complexe& g = arcs[1].centre;
        const double r = 3 * k;
        const double w1 = std::sqrt(r * r - (4 - g.im) * (4 - g.im));
        QVERIFY2(point(seg[1].origine, g.re + w1, 4), qPrintable(texte(seg[1].origine)));
        QVERIFY(g.re - w1 < 4 / std::tan(degVersRad(130)));
        QVERIFY(point(seg[1].extremite, 4 / std::tan(degVersRad(130)), 4));
        // X2 30 lies above the circle: still a line, from the absolute value.
        const double w2 = std::sqrt((30 - g.im) * (30 - g.im) - r * r);
        QVERIFY(point(seg[2].origine, g.re + w2, 30));
        QVERIFY(point(seg[2].extremite, std::max(g.re - w2, 30 / std::tan(degVersRad(130))), 30));
        for (int i : {1, 2}) {
            QCOMPARE(seg[size_t(i)].couleur, options.couleurZones);
            QCOMPARE(seg[size_t(i)].styleTrait, int16_t(2));
        }
        // Directional line: on the start-up circle, at 130° and -50°.
        QVERIFY(proche(distance(seg[3].origine, g), r));
        QVERIFY(proche(distance(seg[3].extremite, g), r));
        QVERIFY(proche(std::atan2(seg[3].origine.im, seg[3].origine.re), degVersRad(130)));
        QVERIFY(proche(std::atan2(seg[3].extremite.im, seg[3].extremite.re), degVersRad(-50)));
        QCOMPARE(seg[3].couleur, options.couleurDirectionnel);
        QCOMPARE(seg[3].styleTrait, int16_t(0));
        QCOMPARE(trace.nbCercles, 2);
        QCOMPARE(trace.nbSegments, 3);
    }

    // Without image both circles are centred at the origin; without out of
    // step arc 2 is a dotted null entry, still drawn in its class.
    void cercleSansImage() {
        cercle(false, false);
        traceCaracteristique(11);
        const auto& arcs = constructeurs.tableArcs;
        const auto& seg = constructeurs.tableSegments;
        QVERIFY(point(arcs[1].centre, 0, 0));
        QVERIFY(polaire(arcs[1].debut, 3 * k, psi));
        QVERIFY(point(arcs[2].centre, 0, 0) && point(arcs[2].debut, 0, 0) && point(arcs[2].fin, 0, 0));
        QCOMPARE(arcs[2].styleTrait, int16_t(2));
        QCOMPARE(arcs[2].couleur, options.couleurAntipompage);
        const double w = std::sqrt(9 * k * k - 16);
        QVERIFY(point(seg[1].origine, w, 4));
        QVERIFY(polaire(seg[3].origine, 3 * k, degVersRad(130)));
        QVERIFY(polaire(seg[3].extremite, 3 * k, degVersRad(-50)));
        QCOMPARE(trace.nbCercles, 2);
        options.afficheAntipompage = false;
        videListes();
        traceCaracteristique(11);
        QCOMPARE(trace.nbCercles, 1);
    }

    // A ray passing beside the circle: the 130° end stays at the origin, the
    // -50° end takes the same distance.
    void rayonHorsCercle() {
        cercle(true, true);
        R.RXAP_imag = 5;
        R.RXAP_mr = 1;
        traceCaracteristique(11);
        const auto& seg = constructeurs.tableSegments;
        QVERIFY(point(seg[3].origine, 0, 0));
        QVERIFY(point(seg[3].extremite, 0, 0));
    }

    void ellipses_data() {
        QTest::addColumn<bool>("pompage");
        QTest::newRow("out of step") << true;
        QTest::newRow("no out of step") << false;
    }
    void ellipses() {
        QFETCH(bool, pompage);
        ellipse(pompage);
        traceCaracteristique(11);
        const auto& arcs = constructeurs.tableArcs;
        const auto& seg = constructeurs.tableSegments;
        const double F = 10;
        // Start-up stadium, ε 0.8.
        const double s = std::sqrt(1 / (3 * 0.64) - 0.25), c = 1 / (std::sqrt(3.0) * 0.8);
        QVERIFY2(polaire(arcs[1].centre, F * (s - c + 0.5), psi), qPrintable(texte(arcs[1].centre)));
        QVERIFY(polaire(arcs[3].centre, F * (-s + c + 0.5), psi));
        for (int i : {1, 3}) {
            QVERIFY(proche(distance(arcs[size_t(i)].centre, arcs[size_t(i)].debut), F * s));
            QVERIFY(proche(distance(arcs[size_t(i)].centre, arcs[size_t(i)].fin), F * s));
            QCOMPARE(arcs[size_t(i)].couleur, options.couleurTriphase);
        }
        // Near half circle from A1 to B1, far one from B2 to A2; the sides
        // join them.
        QVERIFY(point(seg[4].origine, arcs[1].debut.re, arcs[1].debut.im));
        QVERIFY(point(seg[4].extremite, arcs[3].fin.re, arcs[3].fin.im));
        QVERIFY(point(seg[5].origine, arcs[1].fin.re, arcs[1].fin.im));
        QVERIFY(point(seg[5].extremite, arcs[3].debut.re, arcs[3].debut.im));
        for (int i : {4, 5}) QCOMPARE(seg[size_t(i)].couleur, options.couleurTriphase);

        // Zone lines on the sides of the last stadium built.
        const int cote = pompage ? 6 : 4;
        for (int n : {1, 2}) {
            const double x = n == 1 ? 4 : 30;
            QVERIFY(proche(seg[size_t(n)].origine.im, x) && proche(seg[size_t(n)].extremite.im, x));
            QVERIFY(surDroite(seg[size_t(n)].origine, seg[size_t(cote)].origine, seg[size_t(cote)].extremite));
            QVERIFY(surDroite(seg[size_t(n)].extremite, seg[size_t(cote + 1)].origine, seg[size_t(cote + 1)].extremite));
        }
        if (pompage) {
            const double sa = std::sqrt(1 / (3 * 0.73 * 0.73) - 0.25);
            QVERIFY(proche(distance(arcs[2].centre, arcs[2].debut), F * sa));
            for (int i : {2, 4}) QCOMPARE(arcs[size_t(i)].couleur, options.couleurAntipompage);
            for (int i : {6, 7}) QCOMPARE(seg[size_t(i)].couleur, options.couleurAntipompage);
        } else {
            for (int i : {2, 4}) {
                QVERIFY(point(arcs[size_t(i)].debut, 0, 0) && point(arcs[size_t(i)].centre, 0, 0));
                QCOMPARE(arcs[size_t(i)].styleTrait, int16_t(2));
                QCOMPARE(arcs[size_t(i)].couleur, options.couleurAntipompage);
            }
            for (int i : {6, 7}) {
                QVERIFY(point(seg[size_t(i)].origine, 0, 0) && point(seg[size_t(i)].extremite, 0, 0));
                QCOMPARE(seg[size_t(i)].couleur, options.couleurDirectionnel);
            }
        }
        QCOMPARE(trace.nbCercles, 4);
        QCOMPARE(trace.nbSegments, 7);
    }

    // From the ellipse to the circle: the ellipse's entries stay in the
    // tables but only arcs 1-2 and segments 1-3 are drawn.
    void changementDeForme() {
        ellipse(true);
        traceCaracteristique(11);
        const Segment sixieme = constructeurs.tableSegments[6];
        videListes();
        cercle(true, true);
        traceCaracteristique(11);
        QCOMPARE(trace.nbCercles, 2);
        QCOMPARE(trace.nbSegments, 3);
        QVERIFY(point(constructeurs.tableSegments[6].origine, sixieme.origine.re, sixieme.origine.im));
    }
};

QTEST_MAIN(TestTraceRXAP)
#include "tst_traceRXAP.moc"
