// The PD3A characteristic: the worked figures of each load view, the
// out-of-step band, the directional line, and a setting that cannot be drawn.
#include "characteristics/constructeurs.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "plot/trace.h"
#include "relayforms/frmPD3A.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QTest>
#include <cmath>

namespace {
// θ 60°, Rreg 20, X1..X4 10, 20, 30, 5 primary; CRm 1.5, k 1; the
// directional line 1000 × 100 / (2 × 1000) = 50 Ω each side of 75°.
void reglage(int16_t cas, bool pompage = false) {
    // Without the out-of-step band both ΔR values go to 0 along with the flag, so nothing of a
    // previous band setting remains. The transit case selects the load view.
    EtatReglages& r = reglages;
    r.PD3A_teta = 60;
    r.PD3A_rreg_HT = 20;
    r.PD3A_X1Reg_HT = 10;
    r.PD3A_X2Reg_HT = 20;
    r.PD3A_X3reg_HT = 30;
    r.PD3A_X4Reg_HT = 5;
    r.PD3A_Pompage = pompage;
    r.PD3A_deltar = pompage ? 4 : 0;
    r.PD3A_deltarInt = pompage ? 3 : 0;
    EtatReseau& n = reseau;
    n.casTransit = cas;
    n.coefReportMono = 1.5;
    n.coefReportTri = 2;
    n.coefBoucle = 1;
    n.argLigne = degVersRad(75);
    n.tensionSimpleMin = 100;
    n.transitCourant = 1000;
}

bool proche(double a, double b) { return std::fabs(a - b) < 5e-4; }

// Returns a reference into the live table: the next drawing changes what it refers to, so values
// to be kept need a copy.
const Segment& entree(int i) { return constructeurs.tableSegments[size_t(i)]; }

bool vaut(int i, double x1, double y1, double x2, double y2) {
    const Segment& s = entree(i);
    return proche(s.origine.re, x1) && proche(s.origine.im, y1) && proche(s.extremite.re, x2) &&
           proche(s.extremite.im, y2);
}

// An entry that a view does not use is still written, with both ends at the origin and with a
// class colour.
bool nulle(int i) { return vaut(i, 0, 0, 0, 0); }

QString decrit(int i) {
    const Segment& s = entree(i);
    return QString("entry %1: (%2, %3) -> (%4, %5)")
        .arg(i)
        .arg(s.origine.re)
        .arg(s.origine.im)
        .arg(s.extremite.re)
        .arg(s.extremite.im);
}
}  // namespace

class TestTracePD3A : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // The colours are all different and the five switches on, so a plain drawing passes its 25
    // entries on to the plot.
    void init() {
        nettoyageTest();
        videListes();
        EtatOptions& o = options;
        o.couleurAntipompage = 16711680;
        o.couleurMonophase = 65280;
        o.couleurTriphase = 4210816;
        o.couleurZones = 1;
        o.couleurDirectionnel = 0;
        o.afficheAntipompage = o.afficheMonophase = o.afficheTriphase = o.afficheZones = o.afficheDirectionnel =
            true;
    }

    void triphase() {
        // The window a proposal left loaded is unloaded by the drawing.
        reseauMaille225(3);
        core.modeReglerTout = true;
        charge<frmPD3A>();
        core.modeReglerTout = false;
        QVERIFY(estChargee<frmPD3A>());
        // Set after the window has been loaded, so the figures below rest on these values and not
        // on those of the network used for loading.
        reglage(0);
        tracePD3A();
        // rT = 10 × (1 / 3 + 1), kept as a Single.
        QCOMPARE(reglages.PD3A_rTrace, float(10 * (1 / (std::sqrt(3.0) * std::tan(degVersRad(60))) + 1)));
        // The half width is 13.333 and the lean 1 / tan 60° = 0.577 per ohm: 13.333 - 2.887 =
        // 10.447 at -5 and 13.333 + 17.321 = 30.654 at 30.
        QVERIFY2(vaut(9, 10.447, -5, 30.654, 30), qPrintable(decrit(9)));
        // At reactance 10 the shift is 5.774, so the line runs from 13.333 + 5.774 to -13.333 +
        // 5.774.
        QVERIFY2(vaut(1, 19.107, 10, -7.560, 10), qPrintable(decrit(1)));
        QVERIFY2(vaut(4, 10.447, -5, -16.220, -5), qPrintable(decrit(4)));
        // 50 × cos 15° = 48.296 and 50 × sin 15° = 12.941: the line is perpendicular to the 75°
        // line angle and does not depend on θ.
        QVERIFY2(vaut(25, -48.296, 12.941, 48.296, -12.941), qPrintable(decrit(25)));
        const EtatOptions& o = options;
        for (int i : {5, 9, 10, 11, 12}) QCOMPARE(entree(i).couleur, o.couleurTriphase);
        // The band is off in this setting, yet its entries keep the power-swing colour; they
        // therefore still follow that switch and count in the total.
        for (int i : {6, 7, 8, 13, 14, 15, 16}) QVERIFY2(nulle(i) && entree(i).couleur == o.couleurAntipompage, qPrintable(decrit(i)));
        for (int i = 17; i <= 20; ++i) QVERIFY(nulle(i) && entree(i).couleur == o.couleurMonophase);
        for (int i = 21; i <= 24; ++i) QVERIFY(nulle(i) && entree(i).couleur == o.couleurZones);
        QVERIFY(nulle(5));
        for (int i = 1; i <= 24; ++i) QCOMPARE(entree(i).styleTrait, int16_t(i <= 4 || i >= 21 ? 1 : 0));
        QCOMPARE(entree(25).styleTrait, int16_t(1));
        QCOMPARE(entree(25).couleur, o.couleurDirectionnel);
        for (int i = 1; i <= 25; ++i) QCOMPARE(entree(i).epaisseur, int16_t(1));
        // Every class on: the 25 entries reach the plot, in order.
        QCOMPARE(trace.nbSegments, 25);
        QCOMPARE(trace.listeSegments[9].couleur, o.couleurTriphase);
        QVERIFY(!estChargee<frmPD3A>());
    }

    void monophase() {
        reglage(1);
        tracePD3A();
        // R' = 20 × 1.5 / 1 = 30.
        QVERIFY2(vaut(17, 27.113, -5, 47.321, 30), qPrintable(decrit(17)));
        QVERIFY2(vaut(18, -12.679, 30, 47.321, 30), qPrintable(decrit(18)));
        QVERIFY2(vaut(1, 35.774, 10, -24.226, 10), qPrintable(decrit(1)));
        // Entries 6 to 8 have the three-phase colour here but the power-swing colour in the
        // three-phase view, so the class of an entry depends on the view.
        for (int i = 5; i <= 12; ++i) QVERIFY(nulle(i) && entree(i).couleur == options.couleurTriphase);
        QCOMPARE(entree(17).couleur, options.couleurMonophase);
        QCOMPARE(entree(17).styleTrait, int16_t(0));
    }

    void bandeDePompage_data() {
        QTest::addColumn<int>("cas");
        QTest::newRow("three-phase view") << 0;
        QTest::newRow("single-phase view") << 1;
    }
    void bandeDePompage() {
        QFETCH(int, cas);
        reglage(int16_t(cas), true);
        // An arbitrary start value, which shows that the drawing really writes δ.
        reglages.PDS_delta = 99;
        tracePD3A();
        // δ = 3 × (1 / 3 + 1) = 4, written in every view.
        QVERIFY(proche(reglages.PDS_delta, 4));
        if (cas == 0) {
            // W = rT + δ; bottom at -(ΔR + X4) = -9, top at X3.
            const double w = double(reglages.PD3A_rTrace) + 4;
            const double t = std::tan(degVersRad(60));
            QVERIFY2(vaut(13, w - 9 / t, -9, w + 30 / t, 30), qPrintable(decrit(13)));
            QVERIFY2(vaut(14, -w + 30 / t, 30, w + 30 / t, 30), qPrintable(decrit(14)));
            QVERIFY2(vaut(15, -w + 30 / t, 30, -w - 9 / t, -9), qPrintable(decrit(15)));
            QVERIFY2(vaut(16, w - 9 / t, -9, -w - 9 / t, -9), qPrintable(decrit(16)));
        } else {
            // The single-phase view computes δ but draws no band: its four entries stay at the
            // origin and keep their colour.
            for (int i = 13; i <= 16; ++i) QVERIFY2(nulle(i), qPrintable(decrit(i)));
        }
        for (int i = 13; i <= 16; ++i) QCOMPARE(entree(i).couleur, options.couleurAntipompage);
    }

    // δ is a field shared with the PDS settings. With the band off, the drawing must leave it as
    // it was.
    void sansPompageDeltaGarde() {
        reglage(0);
        reglages.PDS_delta = 6;
        tracePD3A();
        QCOMPARE(reglages.PDS_delta, 6.0);
    }

    void transitMaximalCommeTriphase() {
        // The band is switched on so that the comparison covers its entries too, not just zeros.
        reglage(0, true);
        tracePD3A();
        // The second drawing reuses the table, hence the copy; index 0 is unused so that the entry
        // numbers match.
        std::array<Segment, 26> triphase{};
        for (int i = 1; i <= 25; ++i) triphase[size_t(i)] = entree(i);
        reseau.casTransit = 2;
        tracePD3A();
        for (int i = 1; i <= 25; ++i) {
            const Segment& s = triphase[size_t(i)];
            QVERIFY2(vaut(i, s.origine.re, s.origine.im, s.extremite.re, s.extremite.im), qPrintable(decrit(i)));
            QCOMPARE(entree(i).couleur, s.couleur);
        }
    }

    void classeMasquee() {
        reglage(0);
        options.afficheTriphase = false;
        tracePD3A();
        // Entries 5, 9 to 12 stay out of the plot's list.
        QCOMPARE(trace.nbSegments, 20);
        for (int i = 1; i <= trace.nbSegments; ++i)
            QVERIFY(trace.listeSegments[size_t(i)].couleur != options.couleurTriphase);
    }

    void angleNul() {
        // θ = 0: every division by tan θ fails and is skipped; the figure
        // degrades, nothing is raised and no value becomes infinite.
        reglage(0);
        // A marker value: the formula for rT divides by tan θ, so that step is skipped and the 7
        // must still be there afterwards.
        reglages.PD3A_rTrace = 7;
        reglages.PD3A_teta = 0;
        tracePD3A();
        QCOMPARE(reglages.PD3A_rTrace, 7.0f);
        // The skipped steps concern coordinates; the 25 entries are still written with their class
        // colours and reach the plot.
        QCOMPARE(trace.nbSegments, 25);
        for (int i = 1; i <= 25; ++i) {
            const Segment& s = entree(i);
            for (double v : {s.origine.re, s.origine.im, s.extremite.re, s.extremite.im}) QVERIFY(std::isfinite(v));
        }
    }
};

QTEST_MAIN(TestTracePD3A)
#include "tst_tracePD3A.moc"
