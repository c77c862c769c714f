// The PXLN characteristic: the worked figure entry by entry, the directional
// line of each link kind, the classes reaching the plot, and the points kept
// from one build to the next.
#include "characteristics/constructeurs.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "plot/trace.h"
#include "relayforms/frmPXLN.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>

namespace {
// Five different values, so a colour read back from an entry or a drawn segment identifies its
// class. All five switches are on, and a test that hides a class turns off only its own.
void couleursParDefaut() {
    options.couleurAntipompage = 16711680;
    options.couleurMonophase = 65280;
    options.couleurTriphase = 4210816;
    options.couleurZones = 1;
    options.couleurDirectionnel = 0;
    options.afficheAntipompage = options.afficheMonophase = options.afficheTriphase = true;
    options.afficheZones = options.afficheDirectionnel = true;
}

// φ 75°, Z1..Z5 = 10, 20, 30, 40, 10, Rm 15, ΔR 5; meshed line, 100 Ω of
// load impedance.
void figureType() {
    EtatReglages& r = reglages;
    // Element 0 is a filler: the zones are read by their number, so Z5, the backward reach, is
    // element 5.
    r.Epac_zone_ht = {0, 10, 20, 30, 40, 10};
    r.Epac_rmoc_ht = 15;
    r.SA511_deltar_ht = 5;
    EtatReseau& n = reseau;
    n.argLigne = degVersRad(75);
    n.typeLiaison = 0;
    // The voltage, current and power are chosen so that both ways of getting the impedance give
    // 100 Ω: 1000 × 100 / 1000 from the current, and 3 × 100² / 300 from the apparent power. A
    // change to one of them moves the directional line of the link kinds that use it.
    n.tensionSimpleMin = 100;
    n.coefBoucle = 1;
    n.transitCourant = 1000;
    n.puissanceApparenteMax = 300;
}

using Point = std::pair<double, double>;

// Compares the ends in order, so a segment drawn the other way round fails; the swapped ends of
// the plant links rely on this. The tolerance suits expected values written with three or four
// decimals: 86.6025 still matches 86.603. A NaN coordinate fails too, as its comparison is false.
bool entreeVaut(int i, Point a, Point b) {
    const Segment& s = constructeurs.tableSegments[size_t(i)];
    auto proche = [](double x, double y) { return std::fabs(x - y) < 5e-4; };
    return proche(s.origine.re, a.first) && proche(s.origine.im, a.second) && proche(s.extremite.re, b.first) &&
           proche(s.extremite.im, b.second);
}

// Gives the actual ends of an entry for the failure message, since the check itself only returns
// true or false.
QString decrit(int i) {
    const Segment& s = constructeurs.tableSegments[size_t(i)];
    return QString("entry %1: (%2, %3) -> (%4, %5)")
        .arg(i)
        .arg(s.origine.re)
        .arg(s.origine.im)
        .arg(s.extremite.re)
        .arg(s.extremite.im);
}
}  // namespace

// Most tests call tracePXLN() directly and read two results: constructeurs.tableSegments, the
// twelve entries as built, and trace.listeSegments, what reached the plot. Both are numbered from
// 1.
class TestTracePXLN : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Runs before each test and each data row, so every case starts from the worked figure and
    // sets only what differs from it.
    void init() {
        nettoyageTest();
        videListes();
        couleursParDefaut();
        figureType();
    }

    void figureExemple() {
        tracePXLN();
        // A corner at height X lies at ±15 + X / tan 75°. For s2, 15 + 40 / 3.7321 = 25.7180; for
        // s1, 15 - 10 / 3.7321 = 12.3205. The band adds ΔR to the resistance and to both heights:
        // b2 is at 20 + 45 / 3.7321 = 32.0577.
        const Point s1{12.3205, -10}, s2{25.7180, 40}, s3{-4.2820, 40}, s4{-17.6795, -10};
        const Point b1{15.9808, -15}, b2{32.0577, 45}, b3{-7.9423, 45}, b4{-24.0192, -15};
        const Point quad[] = {s1, s2, s3, s4, b1, b2, b3, b4};
        // Entries 2 to 5 are the sides of the start-up area and 6 to 9 those of the band. The
        // modulo joins the fourth corner back to the first, so both outlines are closed.
        for (int k = 0; k < 4; ++k) {
            QVERIFY2(entreeVaut(2 + k, quad[k], quad[(k + 1) % 4]), qPrintable(decrit(2 + k)));
            QVERIFY2(entreeVaut(6 + k, quad[4 + k], quad[4 + (k + 1) % 4]), qPrintable(decrit(6 + k)));
        }
        // Zone lines come in descending order, Z3, Z2, then Z1, and run between the slanted sides
        // of the start-up area: at 30, -15 + 8.0385 = -6.9615. Z4 and Z5 have no line here, being
        // its top and bottom.
        QVERIFY2(entreeVaut(10, {-6.9615, 30}, {23.0385, 30}), qPrintable(decrit(10)));
        QVERIFY2(entreeVaut(11, {-9.6410, 20}, {20.3590, 20}), qPrintable(decrit(11)));
        QVERIFY2(entreeVaut(12, {-12.3205, 10}, {17.6795, 10}), qPrintable(decrit(12)));
        // Directional line at -30° through the origin, 100 Ω each side.
        QVERIFY2(entreeVaut(1, {-86.603, 50}, {86.603, -50}), qPrintable(decrit(1)));

        const auto& t = constructeurs.tableSegments;
        const EtatOptions& o = options;
        // Indexed by entry number, so element 0 only fills the place. No entry has the
        // single-phase colour.
        const int32_t classes[] = {0, o.couleurDirectionnel, o.couleurTriphase, o.couleurTriphase,
                                   o.couleurTriphase, o.couleurTriphase, o.couleurAntipompage, o.couleurAntipompage,
                                   o.couleurAntipompage, o.couleurAntipompage, o.couleurZones, o.couleurZones,
                                   o.couleurZones};
        for (int i = 1; i <= 12; ++i) {
            QCOMPARE(t[size_t(i)].couleur, classes[i]);
            QCOMPARE(t[size_t(i)].styleTrait, int16_t(i >= 10 ? 2 : 0));
            QCOMPARE(t[size_t(i)].epaisseur, int16_t(1));
        }
        // Drawn in entry order.
        QCOMPARE(trace.nbSegments, 12);
        for (int i = 1; i <= 12; ++i) QCOMPARE(trace.listeSegments[size_t(i)].couleur, classes[i]);
    }

    void ligneDirectionnelle_data() {
        QTest::addColumn<int>("liaison");
        QTest::addColumn<double>("courant");
        QTest::addColumn<double>("puissance");
        QTest::addColumn<double>("m");
        // m is the signed half length of the line in ohms. Kinds 0 and 3 take it from the current,
        // kinds 1 and 2 from the apparent power.
        QTest::newRow("meshed line") << 0 << 1000.0 << 300.0 << 100.0;
        QTest::newRow("customer") << 3 << 1000.0 << 300.0 << 100.0;
        // 1000 × 100 / 50 would be 2000 Ω; the length is capped at 1000.
        QTest::newRow("load beyond 1000 ohms") << 0 << 50.0 << 300.0 << 1000.0;
        // The generator's impedance, the ends swapped.
        QTest::newRow("plant link, relay at the plant") << 1 << 1000.0 << 300.0 << -100.0;
        QTest::newRow("plant link, relay at the substation") << 2 << 1000.0 << 300.0 << -100.0;
        QTest::newRow("no apparent power: at the origin") << 1 << 1000.0 << 0.0 << 0.0;
        QTest::newRow("unknown link kind") << 7 << 1000.0 << 300.0 << 0.0;
    }
    void ligneDirectionnelle() {
        QFETCH(int, liaison);
        QFETCH(double, courant);
        QFETCH(double, puissance);
        QFETCH(double, m);
        reseau.typeLiaison = int16_t(liaison);
        reseau.transitCourant = courant;
        reseau.puissanceApparenteMax = float(puissance);
        tracePXLN();
        // The line stays at -30° whatever the line angle. A negative m changes the sign of both
        // coordinates, which swaps the ends without tilting the line.
        const double x = m * std::cos(PI / 6), y = m * std::sin(PI / 6);
        QVERIFY2(entreeVaut(1, {-x, y}, {x, -y}), qPrintable(decrit(1)));
        // The rows with no power or an unknown kind must collapse to the origin without leaving an
        // error number.
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void bandeNulleEtReculNul() {
        // ΔR 0: the band lies on the start-up area and both are drawn; Z5 0:
        // the bottom sides lie on the R axis and at -ΔR.
        reglages.SA511_deltar_ht = 0;
        reglages.Epac_zone_ht[5] = 0;
        tracePXLN();
        for (int k = 0; k < 4; ++k) QVERIFY2(entreeVaut(6 + k, {constructeurs.tableSegments[2 + k].origine.re,
                                                                constructeurs.tableSegments[2 + k].origine.im},
                                                           {constructeurs.tableSegments[2 + k].extremite.re,
                                                            constructeurs.tableSegments[2 + k].extremite.im}),
                                             qPrintable(decrit(6 + k)));
        // With Z5 at 0 the lower left corner is -15 + 0 / tan φ, that is (-15, 0), while the top
        // corner keeps its place.
        QVERIFY2(entreeVaut(4, {-4.2820, 40}, {-15, 0}), qPrintable(decrit(4)));
        QCOMPARE(trace.nbSegments, 12);
    }

    void classeMasquee_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("restants");
        // The remaining count is 12 less the entries of the class: 4 for the band, 4 for the
        // start-up area, 3 zone lines and 1 directional line.
        QTest::newRow("power swing off") << 1 << 8;
        QTest::newRow("single phase off: nothing of it") << 2 << 12;
        QTest::newRow("three phase off") << 3 << 8;
        QTest::newRow("zones off") << 4 << 9;
        QTest::newRow("directional off") << 5 << 11;
    }
    void classeMasquee() {
        QFETCH(int, classe);
        QFETCH(int, restants);
        // Indexed by the class number of the data rows, which starts at 1; the null element must
        // not be selected.
        bool* sw[] = {nullptr, &options.afficheAntipompage, &options.afficheMonophase, &options.afficheTriphase,
                      &options.afficheZones, &options.afficheDirectionnel};
        *sw[classe] = false;
        tracePXLN();
        QCOMPARE(trace.nbSegments, restants);
    }

    void pointsGardesEntreDeuxTraces() {
        // With a line angle of 0 every corner divides by tan φ = 0: those
        // points keep the previous drawing's values; the directional line is
        // computed again.
        tracePXLN();
        // Copied because the second build writes into the same table.
        std::array<Segment, 13> avant{};
        for (int i = 1; i <= 12; ++i) avant[size_t(i)] = constructeurs.tableSegments[size_t(i)];
        reseau.argLigne = 0;
        reseau.transitCourant = 500;
        // Were the corners computed again, this wider reach would move them, so the comparison
        // below would fail.
        reglages.Epac_rmoc_ht = 40;
        videListes();
        tracePXLN();
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(trace.nbSegments, 12);
        // Halving the current doubles the impedance to 200 Ω: 200 × cos 30° = 173.205 and 200 ×
        // sin 30° = 100.
        QVERIFY2(entreeVaut(1, {-173.205, 100}, {173.205, -100}), qPrintable(decrit(1)));
        // The shared arrays hold the band's corners and the first zone's
        // ends of the previous drawing: the start-up area takes the band's
        // corners and every zone line the first zone's.
        for (int i = 2; i <= 12; ++i) {
            // Entries 2 to 5 and 6 to 9 both map to the earlier 6 to 9, and entries 10 to 12 all
            // map to the earlier 12.
            const Segment& s = avant[size_t(i <= 9 ? (i - 2) % 4 + 6 : 12)];
            QVERIFY2(entreeVaut(i, {s.origine.re, s.origine.im}, {s.extremite.re, s.extremite.im}),
                     qPrintable(decrit(i)));
        }
    }

    void dechargeLaFenetreEtAiguillage() {
        reseau.rapportImpedance = 2;
        reseau.xLigne = 20;
        charge<frmPXLN>();
        QVERIFY(estChargee<frmPXLN>());
        // Set again after the window has loaded, so the count below does not depend on what
        // loading did to the settings.
        figureType();
        videListes();
        // Goes through the dispatcher, where 7 selects this characteristic; the window loaded
        // above must be gone afterwards and the full figure drawn.
        traceCaracteristique(7);
        QVERIFY(!estChargee<frmPXLN>());
        QCOMPARE(trace.nbSegments, 12);
        laisseEvenements();
    }
};

QTEST_MAIN(TestTracePXLN)
#include "tst_tracePXLN.moc"
