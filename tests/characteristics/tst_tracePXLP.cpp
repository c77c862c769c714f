// The PXLP characteristic: the start-up lens and the out-of-step lens, the
// zone lines bounded by the lens, the directional line, and the arc pass
// that has no single-phase class.
#include "characteristics/constructeurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "plot/trace.h"
#include "relaycalc/calcul_pxlp.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>

namespace {
EtatReglages& R = reglages;
const double teta = degVersRad(76);

// X4 10 Ω secondary (20 primary), k5 0.5, X1..X3 4 / 8 / 12 Ω secondary,
// δ 0.2 with out-of-step blocking; load impedance 100 Ω at φ 75°.
void reglage(double angle, double ab, double k5) {
    R.PD3A_X1reg_BT = 4;
    R.PD3A_X2reg_BT = 8;
    R.PD3A_X3reg_BT = 12;
    R.PD3A_X4reg_BT = 10;
    R.PXLC_X5reg_BT = 10 * k5;
    R.PXLC_pk5 = k5;
    R.PD3A_teta = 76;
    R.PXLP_angleAB = angle;
    R.PXLP_ab = ab;
    R.PDS_delta = 0.2;
    R.PD3A_Pompage = true;
    pxlp::calculeGeometrie();
    EtatReseau& n = reseau;
    n.argLigne = degVersRad(75);
    n.tensionSimpleMin = 100;
    n.coefBoucle = 1;
    n.transitCourant = 1000;
    n.rapportImpedance = 2;
}

bool proche(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool point(const Complexe& z, double x, double y) { return proche(z.re, x) && proche(z.im, y); }
bool polaire(const Complexe& z, double m, double a) { return point(z, m * std::cos(a), m * std::sin(a)); }
double distance(const Complexe& a, const Complexe& b) { return std::hypot(a.re - b.re, a.im - b.im); }
QString texte(const Complexe& z) { return QString("(%1, %2)").arg(z.re).arg(z.im); }
}  // namespace

class TestTracePXLP : public QObject {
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
    }

    // Lens angle 90° and a/b 1: both arcs of each lens lie on the circle
    // on the diameter BF.
    void lentilleCirculaire() {
        reglage(90, 1, 0.5);
        traceCaracteristique(6);
        const auto& arcs = constructeurs.tableArcs;
        const auto& seg = constructeurs.tableSegments;
        QCOMPARE(R.PD3A_X1Reg_HT, 8.0);
        QCOMPARE(R.PD3A_X3reg_HT, 24.0);
        QCOMPARE(R.PD3A_X4Reg_HT, 20.0);
        QCOMPARE(R.PXLC_X5Reg_HT, 10.0);
        const double z4 = 20 / std::sin(teta), z5 = z4 / 2;
        for (int i : {1, 2}) {
            QVERIFY2(polaire(arcs[size_t(i)].centre, (z4 - z5) / 2, teta), qPrintable(texte(arcs[size_t(i)].centre)));
            QCOMPARE(arcs[size_t(i)].couleur, options.couleurTriphase);
            QCOMPARE(arcs[size_t(i)].styleTrait, int16_t(0));
        }
        QVERIFY(polaire(arcs[1].debut, z4, teta) && polaire(arcs[1].fin, -z5, teta));
        QVERIFY(polaire(arcs[2].debut, -z5, teta) && polaire(arcs[2].fin, z4, teta));
        // Out-of-step lens: (1 + δ) X4 forward, (k5 + δ) X4 backward.
        const double zf = 1.2 * 20 / std::sin(teta), zb = 0.7 * 20 / std::sin(teta);
        QVERIFY(proche(R.PXLP_porteePompageAval, zf));
        QVERIFY(proche(R.PXLP_porteePompageAmont, zb));
        QVERIFY(polaire(arcs[5].centre, (zf - zb) / 2, teta));
        QVERIFY(polaire(arcs[5].debut, zf, teta) && polaire(arcs[5].fin, -zb, teta));
        QVERIFY(polaire(arcs[6].debut, -zb, teta) && polaire(arcs[6].fin, zf, teta));
        QCOMPARE(arcs[6].couleur, options.couleurAntipompage);
        for (int i : {3, 4}) {
            QVERIFY(point(arcs[size_t(i)].centre, 0, 0) && point(arcs[size_t(i)].debut, 0, 0));
            QCOMPARE(arcs[size_t(i)].couleur, options.couleurAntipompage);
        }
        // Zone lines: chords of that circle below X4, (-Xn, Xn) to (Xn, Xn)
        // from X4 on.
        const Complexe& c = arcs[1].centre;
        const double r = (z4 + z5) / 2;
        for (int k : {1, 2}) {
            const double x = 8.0 * k, h = std::sqrt(r * r - (x - c.im) * (x - c.im));
            QVERIFY2(point(seg[size_t(k)].origine, c.re - h, x), qPrintable(texte(seg[size_t(k)].origine)));
            QVERIFY(point(seg[size_t(k)].extremite, c.re + h, x));
            QCOMPARE(seg[size_t(k)].styleTrait, int16_t(2));
            QCOMPARE(seg[size_t(k)].couleur, options.couleurZones);
        }
        QVERIFY(point(seg[3].origine, -24, 24) && point(seg[3].extremite, 24, 24));
        // Directional line, dashed, across the origin at right angles to φ.
        QVERIFY(polaire(seg[4].origine, 100, degVersRad(165)));
        QVERIFY(polaire(seg[4].extremite, 100, degVersRad(-15)));
        QCOMPARE(seg[4].styleTrait, int16_t(1));
        QCOMPARE(trace.nbCercles, 6);
        QCOMPARE(trace.nbSegments, 4);
    }

    // A lens of 120°: the chord BF is seen under that angle from each arc;
    // with k5 1 the middle of BF is the origin.
    void lentille120() {
        reglage(120, 0.58, 1);
        traceCaracteristique(6);
        const auto& arcs = constructeurs.tableArcs;
        const auto& seg = constructeurs.tableSegments;
        const double z4 = 20 / std::sin(teta);
        const Complexe& F = arcs[1].debut;
        const Complexe& B = arcs[1].fin;
        QVERIFY(polaire(F, z4, teta) && polaire(B, -z4, teta));
        const double rayon = distance(F, B) / (2 * std::sin(degVersRad(120)));
        for (int i : {1, 2}) {
            QVERIFY(proche(distance(arcs[size_t(i)].centre, F), rayon));
            QVERIFY(proche(distance(arcs[size_t(i)].centre, B), rayon));
        }
        QVERIFY(polaire(arcs[2].centre, rayon * std::cos(degVersRad(120)) * -1, R.PXLP_argCentrePlus));
        // The zone line ends lie on the a/b circles centred either side of
        // the axis.
        const double c = z4, h = c * (1 - 0.58 * 0.58) / (2 * 0.58), rab = c * (1 + 0.58 * 0.58) / (2 * 0.58);
        Complexe cr, cl;
        cplxPolaire(cr, h, teta - PI / 2);
        cplxPolaire(cl, h, teta + PI / 2);
        for (int k : {1, 2}) {
            QVERIFY(proche(distance(seg[size_t(k)].origine, cr), rab));
            QVERIFY(proche(distance(seg[size_t(k)].extremite, cl), rab));
            QVERIFY(seg[size_t(k)].origine.re < seg[size_t(k)].extremite.re);
        }
    }

    // Without out-of-step blocking the outer lens is null and its reaches
    // keep their last values; arcs 3 and 4 carry the power-swing colour as
    // it was before the colours were made distinct.
    void sansPompage() {
        reglage(90, 1, 0.5);
        R.PD3A_Pompage = false;
        R.PXLP_porteePompageAval = 77;
        R.PXLP_porteePompageAmont = 33;
        options.couleurAntipompage = options.couleurZones;
        options.afficheAntipompage = false;
        traceCaracteristique(6);
        const auto& arcs = constructeurs.tableArcs;
        QCOMPARE(R.PXLP_porteePompageAval, 77.0);
        QCOMPARE(R.PXLP_porteePompageAmont, 33.0);
        QVERIFY(point(arcs[5].debut, 0, 0) && point(arcs[6].centre, 0, 0));
        QCOMPARE(arcs[3].couleur, int32_t(1));
        QCOMPARE(arcs[5].couleur, int32_t(2));
        // Arcs 3 and 4 follow the zones switch, 5 and 6 the power-swing one.
        QCOMPARE(trace.nbCercles, 4);
        QCOMPARE(trace.listeCercles[3].couleur, int32_t(1));
    }

    // Single-phase, three-phase and zone colours made equal: the arcs pass
    // classes the start-up lens as three-phase, the segment pass with all
    // five classes.
    void passeSansMonophase() {
        reglage(90, 1, 0.5);
        options.couleurAntipompage = 1;
        options.couleurMonophase = options.couleurTriphase = options.couleurZones = 5;
        options.couleurDirectionnel = 9;
        options.afficheMonophase = false;
        traceCaracteristique(6);
        QCOMPARE(options.couleurMonophase, int32_t(6));
        QCOMPARE(options.couleurTriphase, int32_t(6));
        // Arcs 1 to 6 drawn; zone lines (colour 5) follow the zones switch.
        QCOMPARE(trace.nbCercles, 6);
        QCOMPARE(trace.nbSegments, 4);
        options.afficheTriphase = false;
        options.afficheMonophase = true;
        videListes();
        traceCaracteristique(6);
        QCOMPARE(trace.nbCercles, 4);
    }

    // Only the directional line depends on the load view.
    void vueDeCharge() {
        reglage(110, 0.7, 0.25);
        traceCaracteristique(6);
        const auto arcs = constructeurs.tableArcs;
        const auto seg = constructeurs.tableSegments;
        reseau.transitCourant = 500;
        traceCaracteristique(6);
        for (int i = 1; i <= 6; ++i) {
            QVERIFY(point(constructeurs.tableArcs[size_t(i)].centre, arcs[size_t(i)].centre.re, arcs[size_t(i)].centre.im));
            QVERIFY(point(constructeurs.tableArcs[size_t(i)].debut, arcs[size_t(i)].debut.re, arcs[size_t(i)].debut.im));
        }
        for (int i = 1; i <= 3; ++i)
            QVERIFY(point(constructeurs.tableSegments[size_t(i)].origine, seg[size_t(i)].origine.re,
                          seg[size_t(i)].origine.im));
        QVERIFY(polaire(constructeurs.tableSegments[4].origine, 200, degVersRad(165)));
    }

    // A setting that divides by zero skips its steps and draws the rest.
    void etapeImpossible() {
        reglage(90, 1, 0.5);
        R.PXLP_tetaRad = 0;
        reseau.transitCourant = 0;
        traceCaracteristique(6);
        QCOMPARE(trace.nbCercles, 6);
        QCOMPARE(trace.nbSegments, 4);
        for (int i = 1; i <= trace.nbSegments; ++i) {
            QVERIFY(std::isfinite(trace.listeSegments[size_t(i)].origine.re));
            QVERIFY(std::isfinite(trace.listeSegments[size_t(i)].extremite.im));
        }
    }
};

QTEST_MAIN(TestTracePXLP)
#include "tst_tracePXLP.moc"
