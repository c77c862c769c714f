// The EPAC characteristic: the PXLN figure from the same values, drawn by
// class, with working points of its own; the drawing unloads the window.
#include "characteristics/constructeurs.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "plot/trace.h"
#include "relayforms/frmEpac.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <array>
#include <cmath>

namespace {
// φ 75°, Z1..Z5 = 10, 20, 30, 40, 10, Rm 15, ΔR 5; meshed line, 100 Ω of
// load impedance.
void figureType() {
    EtatReglages& r = reglages;
    r.Epac_zone_ht = {0, 10, 20, 30, 40, 10};
    r.Epac_rmoc_ht = 15;
    r.SA511_deltar_ht = 5;
    EtatReseau& n = reseau;
    n.argLigne = degVersRad(75);
    n.typeLiaison = 0;
    n.tensionSimpleMin = 100;
    n.coefBoucle = 1;
    n.transitCourant = 1000;
    EtatOptions& o = options;
    o.couleurAntipompage = 16711680;
    o.couleurMonophase = 65280;
    o.couleurTriphase = 4210816;
    o.couleurZones = 1;
    o.couleurDirectionnel = 0;
    o.afficheAntipompage = o.afficheMonophase = o.afficheTriphase = o.afficheZones = o.afficheDirectionnel = true;
}

using Table = std::array<Segment, 13>;

Table entrees() {
    Table t{};
    for (size_t i = 1; i <= 12; ++i) t[i] = constructeurs.tableSegments[i];
    return t;
}

bool memesPoints(const Segment& a, const Segment& b) {
    auto proche = [](double x, double y) { return std::fabs(x - y) < 1e-9; };
    return proche(a.origine.re, b.origine.re) && proche(a.origine.im, b.origine.im) &&
           proche(a.extremite.re, b.extremite.re) && proche(a.extremite.im, b.extremite.im);
}
}  // namespace

class TestTraceEpac : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        videListes();
        figureType();
    }

    void figureDePXLN() {
        traceCaracteristique(7);
        const Table pxln = entrees();
        videListes();
        traceCaracteristique(2);
        const Table epac = entrees();
        for (size_t i = 1; i <= 12; ++i) {
            QVERIFY2(memesPoints(epac[i], pxln[i]), qPrintable(QString("entry %1").arg(i)));
            QCOMPARE(epac[i].couleur, pxln[i].couleur);
            QCOMPARE(epac[i].styleTrait, pxln[i].styleTrait);
        }
        // S2 = (Rm + Z4 / tan φ, Z4), B2 widened by ΔR.
        QVERIFY(std::fabs(epac[2].extremite.re - 25.718) < 5e-4);
        QVERIFY(std::fabs(epac[6].extremite.re - 32.0577) < 5e-4);
        QCOMPARE(epac[10].styleTrait, int16_t(2));
        QCOMPARE(epac[6].couleur, options.couleurAntipompage);
        QCOMPARE(trace.nbSegments, 12);
        options.afficheZones = false;
        videListes();
        traceCaracteristique(2);
        QCOMPARE(trace.nbSegments, 9);
    }

    void pointsPropres() {
        // An EPAC drawing, then a PXLN one of another figure; with a line
        // angle of 0 the EPAC corners fail and keep EPAC's last points.
        traceCaracteristique(2);
        const Table epac = entrees();
        reglages.Epac_rmoc_ht = 40;
        reglages.Epac_zone_ht = {0, 12, 24, 36, 48, 12};
        traceCaracteristique(7);
        reseau.argLigne = 0;
        traceCaracteristique(2);
        QCOMPARE(core.numeroErreur, int16_t(0));
        // The start-up area takes the band's last corners, the zone lines
        // the first zone's last ends: all of EPAC's own drawing.
        for (size_t i = 2; i <= 12; ++i) {
            const Segment& s = epac[i <= 9 ? (i - 2) % 4 + 6 : 12];
            QVERIFY2(memesPoints(constructeurs.tableSegments[i], s), qPrintable(QString("entry %1").arg(i)));
        }
    }

    void dechargeLaFenetre() {
        reseau.rapportImpedance = 2;
        reseau.xLigne = 20;
        charge<frmEpac>();
        QVERIFY(estChargee<frmEpac>());
        figureType();
        traceCaracteristique(2);
        QVERIFY(!estChargee<frmEpac>());
        laisseEvenements();
    }
};

QTEST_MAIN(TestTraceEpac)
#include "tst_traceEpac.moc"
