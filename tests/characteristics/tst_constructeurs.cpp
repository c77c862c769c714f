// Builder framework and the PDS characteristic: colour classing, the
// element lists the drawing pass fills, the worked figures.
#include "characteristics/constructeurs.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/elements.h"
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "relayforms/frmPDS.h"
#include "relaycalc/reglages.h"

#include <QAbstractButton>
#include <QTest>
#include <cmath>

namespace {
// Five distinct values matter here: a class is found from its colour, so two equal ones would
// merge two classes. 1 and 0 look alike on screen but still keep the zone lines and the
// directional line apart.
void couleursParDefaut() {
    options.couleurAntipompage = 16711680;
    options.couleurMonophase = 65280;
    options.couleurTriphase = 4210816;
    options.couleurZones = 1;
    options.couleurDirectionnel = 0;
}

// Sets the five switches together; a test that hides one class calls this, or relies on init(),
// and then clears that single switch.
void toutAfficher(bool oui = true) {
    options.afficheAntipompage = oui;
    options.afficheMonophase = oui;
    options.afficheTriphase = oui;
    options.afficheZones = oui;
    options.afficheDirectionnel = oui;
}

// θ = 75°, Rd = 20, X1..X4 = 10, 20, 30, 5, δ = 6, ρ = 2, meshed line.
void reglagePDS(int16_t cas) {
    // Writes the inputs that the figures below depend on, overwriting whatever a test set before,
    // so a test must change a single value after this call. Only the transit case is left to the
    // caller.
    EtatReglages& r = reglages;
    r.PD3A_teta = 75;
    r.PD3A_Rd_HT = 20;
    r.PDS_X1_HT = 10;
    r.PDS_X2_HT = 20;
    r.PDS_X3_HT = 30;
    r.PDS_X4_HT = 5;
    r.PDS_delta = 6;
    reseau.rapportImpedance = 2;
    reseau.typeLiaison = 0;
    reseau.casTransit = cas;
    reseau.koLigne = 0.7;
    reseau.komLigne = 0;
    reseau.coefReportMono = 1.5;
    reseau.argLigne = degVersRad(75);
    reseau.tensionSimpleMin = 100;
    reseau.coefBoucle = 1;
    reseau.transitCourant = 1000;
}

// The expected coordinates are written to three decimals, so half a unit of the last one is the
// tolerance. A NaN fails the comparison and is therefore reported as a mismatch.
bool proche(double a, double b) { return std::fabs(a - b) < 5e-4; }

// Compares the end points in their stored order: a segment drawn the other way round does not
// match. The index is the entry's own number, counted from 1 as in the drawing code.
bool entreeVaut(int i, double x1, double y1, double x2, double y2) {
    const Segment& s = constructeurs.tableSegments[size_t(i)];
    return proche(s.origine.re, x1) && proche(s.origine.im, y1) && proche(s.extremite.re, x2) &&
           proche(s.extremite.im, y2);
}

// Gives the actual coordinates for the QVERIFY2 messages, since entreeVaut returns just a bool and
// a failure would otherwise not show the values.
QString decrit(int i) {
    const Segment& s = constructeurs.tableSegments[size_t(i)];
    return QString("entry %1: (%2, %3) -> (%4, %5)")
        .arg(i)
        .arg(s.origine.re)
        .arg(s.origine.im)
        .arg(s.extremite.re)
        .arg(s.extremite.im);
}

// Counts in the plot's list, after the class switches have been applied, not in the builders'
// table. Entries run from 1 to nbSegments inclusive.
int elementsDeCouleur(int32_t c) {
    int n = 0;
    for (int i = 1; i <= trace.nbSegments; ++i)
        if (trace.listeSegments[size_t(i)].couleur == c) ++n;
    return n;
}
}  // namespace

// The tests work on global state: options, reglages and reseau go in, the builders' table and the
// plot's lists come out. A drawing overwrites the table of the one before, so results to be
// compared have to be copied first.
class TestConstructeurs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // Qt runs this before each test function and again before each data row. The colours and
    // switches are set last, so the tests start from these values whatever the earlier steps
    // leave.
    void init() {
        nettoyageTest();
        videListes();
        couleursParDefaut();
        toutAfficher();
    }

    // Columns hold the five colours in the order power swing, single phase, three phase, zones,
    // directional. The rows show the rule: a colour equal on entry to one further along the list
    // goes up by one, once, and the last colour stays as it is.
    void distingueCouleurs_data() {
        QTest::addColumn<QList<int>>("avant");
        QTest::addColumn<QList<int>>("apres");
        QTest::newRow("defaults unchanged") << QList<int>{16711680, 65280, 4210816, 1, 0}
                                            << QList<int>{16711680, 65280, 4210816, 1, 0};
        QTest::newRow("zones and directional black") << QList<int>{16711680, 65280, 4210816, 0, 0}
                                                     << QList<int>{16711680, 65280, 4210816, 1, 0};
        QTest::newRow("all five equal") << QList<int>{7, 7, 7, 7, 7} << QList<int>{8, 8, 8, 8, 7};
        // Power swing is 5 like three phase and becomes 6. That now equals single phase, yet
        // neither is raised again, because the comparison uses the values from before the raise.
        QTest::newRow("compared on entry values") << QList<int>{5, 6, 5, 7, 8} << QList<int>{6, 6, 5, 7, 8};
        // The raise is a plain +1 on the whole number: 255 becomes 256, so the lowest byte falls
        // to 0 and the next one gains 1.
        QTest::newRow("red carries into green") << QList<int>{255, 255, 3, 4, 5} << QList<int>{256, 255, 3, 4, 5};
        // Single phase matches three phase and three phase matches zones, so both go from 5 to 6
        // and remain equal. Two classes can therefore still share a colour afterwards, a case the
        // pass tests below rely on.
        QTest::newRow("single phase raised onto three phase") << QList<int>{1, 5, 5, 5, 9}
                                                              << QList<int>{1, 6, 6, 5, 9};
    }
    void distingueCouleurs() {
        QFETCH(QList<int>, avant);
        QFETCH(QList<int>, apres);
        // Pointers in the same order as the columns, so that index i addresses the same class in
        // the options and in both lists. The call below needs its leading :: because this slot has
        // the same name and would otherwise call itself.
        int32_t* c[] = {&options.couleurAntipompage, &options.couleurMonophase, &options.couleurTriphase,
                        &options.couleurZones, &options.couleurDirectionnel};
        for (int i = 0; i < 5; ++i) *c[i] = avant[i];
        ::distingueCouleurs();
        for (int i = 0; i < 5; ++i) QCOMPARE(*c[i], apres[i]);
    }

    void classeParPremiereCouleur() {
        // After the raise of "all five equal" the first four classes share a
        // colour: they follow the power-swing switch alone.
        options.couleurAntipompage = options.couleurMonophase = options.couleurTriphase = options.couleurZones = 8;
        options.couleurDirectionnel = 7;
        options.afficheAntipompage = false;
        // Four classes hold 8, and the lookup stops at the first, number 1. Its switch is off, so
        // the colour is hidden although the switches of the other three are on.
        QCOMPARE(classeCouleur(8), 1);
        QVERIFY(!classeAffichee(8));
        QVERIFY(classeAffichee(7));
        // A colour that belongs to no class gives 0 and counts as hidden, so an entry with a stray
        // colour is dropped by a pass that tests classes.
        QCOMPARE(classeCouleur(12345), 0);
        QVERIFY(!classeAffichee(12345));
    }

    // One pass over entries 1..6 whose colours are given, entry i starting
    // at (i, 0): the entries that reach the plot's list, in order.
    void passes_data() {
        QTest::addColumn<QList<int>>("couleurs");   // class colours A, M, T, Z, D
        QTest::addColumn<QList<bool>>("affiches");  // their switches
        QTest::addColumn<QList<int>>("entrees");    // colours of entries 1..6
        QTest::addColumn<bool>("arcs");
        QTest::addColumn<int>("test");
        QTest::addColumn<QList<int>>("offertes");   // empty: every entry
        QTest::addColumn<QList<int>>("dessinees");

        // Colour and class number coincide here, which makes the rows readable: colour 3 is class
        // 3. The sixth entry's colour, 9, belongs to none of these classes.
        const QList<int> cinq{1, 2, 3, 4, 5};
        const QList<bool> tous{true, true, true, true, true};
        const QList<int> entrees{1, 2, 3, 4, 5, 9};
        // The test kinds travel through the data table as int and are cast back to TestClasses
        // when the pass options are built.
        const int toutes = int(TestClasses::cinqClasses), sansMono = int(TestClasses::sansMonophase),
                  aucun = int(TestClasses::aucun);
        QTest::newRow("five classes") << cinq << tous << entrees << false << toutes << QList<int>{}
                                      << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("single phase switched off")
            << cinq << QList<bool>{true, false, true, true, true} << entrees << false << toutes << QList<int>{}
            << QList<int>{1, 3, 4, 5};
        // Single phase is on, yet entry 2 is missing: with that class left out of the test, colour
        // 2 matches nothing and is treated like an unknown colour.
        QTest::newRow("arcs without single phase") << cinq << tous << entrees << true << sansMono << QList<int>{}
                                                   << QList<int>{1, 3, 4, 5};
        // distingueCouleurs leaves single phase and three phase both 6: the
        // five-class test follows the single-phase switch, the other one the
        // three-phase switch.
        const QList<int> egales{1, 6, 6, 5, 9};
        const QList<int> triphasees{6, 6, 6, 6, 6, 6};
        // Colour 6 is found first as single phase, whose switch is off, so nothing is drawn even
        // though three phase is on.
        QTest::newRow("equal colours, five classes, single phase off")
            << egales << QList<bool>{true, false, true, true, true} << triphasees << false << toutes << QList<int>{}
            << QList<int>{};
        // With single phase left out, the first match for 6 is three phase, which is on, so the
        // same six entries now pass.
        QTest::newRow("equal colours, without single phase, single phase off")
            << egales << QList<bool>{true, false, true, true, true} << triphasees << false << sansMono
            << QList<int>{} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("equal colours, without single phase, three phase off")
            << egales << QList<bool>{true, true, false, true, true} << triphasees << true << sansMono << QList<int>{}
            << QList<int>{};
        QTest::newRow("equal colours, five classes, three phase off")
            << egales << QList<bool>{true, true, false, true, true} << triphasees << true << toutes << QList<int>{}
            << QList<int>{1, 2, 3, 4, 5, 6};
        // Without a class test neither the switches nor the colours count: even entry 6, whose
        // colour 9 is no class, is drawn.
        QTest::newRow("no test, every switch off")
            << cinq << QList<bool>{false, false, false, false, false} << entrees << false << aucun << QList<int>{}
            << QList<int>{1, 2, 3, 4, 5, 6};
        // Marking an entry does not exempt it from the class test: 6 is marked but its colour is
        // unknown, so just 1 and 3 remain.
        QTest::newRow("marked entries") << cinq << tous << entrees << false << toutes << QList<int>{1, 3, 6}
                                        << QList<int>{1, 3};
        // Both filters apply together: entries 2, 3 and 4 are offered, then 3 falls out because
        // three phase is off.
        QTest::newRow("offered arcs and a switch")
            << cinq << QList<bool>{true, true, false, true, true} << entrees << true << toutes
            << QList<int>{2, 3, 4} << QList<int>{2, 4};
    }
    void passes() {
        QFETCH(QList<int>, couleurs);
        QFETCH(QList<bool>, affiches);
        QFETCH(QList<int>, entrees);
        QFETCH(bool, arcs);
        QFETCH(int, test);
        QFETCH(QList<int>, offertes);
        QFETCH(QList<int>, dessinees);
        int32_t* c[] = {&options.couleurAntipompage, &options.couleurMonophase, &options.couleurTriphase,
                        &options.couleurZones, &options.couleurDirectionnel};
        bool* a[] = {&options.afficheAntipompage, &options.afficheMonophase, &options.afficheTriphase,
                     &options.afficheZones, &options.afficheDirectionnel};
        for (int i = 0; i < 5; ++i) {
            *c[i] = couleurs[i];
            *a[i] = affiches[i];
        }
        Complexe debut, fin;
        // The entry number is stored as the abscissa of the segment's origin and of the arc's
        // centre, so the plot's list later tells which entries passed and in what order. Both
        // tables are filled, which lets the test notice a pass that reads the wrong one.
        for (int i = 1; i <= 6; ++i) {
            cplxRect(debut, i, 0);
            cplxRect(fin, i, 1);
            ecritSegment(i, debut, fin, entrees[i - 1], 0);
            ecritArc(i, debut, fin, debut, entrees[i - 1], 0);
            constructeurs.segmentsActifs[size_t(i)] = offertes.contains(i);
        }
        OptionsPasse choix{TestClasses(test), {}};
        // The filter is set only when the row names entries. With an empty list the six flags are
        // false, and filtering on them would offer nothing instead of everything.
        if (!offertes.isEmpty()) choix.offerte = entreesMarquees(constructeurs.segmentsActifs);
        if (arcs)
            passeArcs(1, 6, choix);
        else
            passeSegments(1, 6, choix);

        QList<int> vues;
        if (arcs)
            for (int k = 1; k <= trace.nbCercles; ++k) vues << int(trace.listeCercles[size_t(k)].centre.re);
        else
            for (int k = 1; k <= trace.nbSegments; ++k) vues << int(trace.listeSegments[size_t(k)].origine.re);
        QCOMPARE(vues, dessinees);
        // The pass must leave the other list untouched, although the other table held matching
        // entries too.
        QCOMPARE(arcs ? trace.nbSegments : trace.nbCercles, 0);
        // Guards first(), which may not be called on an empty list. The index is lowered by one
        // because entries count from 1 and the QList from 0.
        if (!vues.isEmpty()) {
            const int premiere = vues.first();
            QCOMPARE(arcs ? trace.listeCercles[1].couleur : trace.listeSegments[1].couleur, entrees[premiere - 1]);
        }
    }

    void entreesComptees() {
        // An earlier build left every entry; this one stores three segments
        // and two arcs: the passes read those alone.
        Complexe p, q;
        // The stale entries start at abscissa 101 and have a switched-on class, so a pass that
        // read beyond the counts would put them in the plot's lists.
        for (int i = 1; i <= tailleTableConstructeurs; ++i) {
            cplxRect(p, 100 + i, 0);
            ecritSegment(i, p, p, options.couleurZones, 0);
            ecritArc(i, p, p, p, options.couleurZones, 0);
        }
        // The counters start at 0 and go up before the write, so the first segment lands in entry
        // 1; segments and arcs are numbered separately.
        EntreesComptees n;
        for (int i = 1; i <= 3; ++i) {
            cplxRect(p, i, 0);
            cplxRect(q, i, 1);
            n.segment(p, q, options.couleurAntipompage, 0);
            if (i <= 2) n.arc(p, q, p, options.couleurZones, 0);
        }
        QCOMPARE(n.segments, int16_t(3));
        QCOMPARE(n.arcs, int16_t(2));
        n.passeSegments();
        n.passeArcs();
        QCOMPARE(trace.nbSegments, 3);
        QCOMPARE(trace.nbCercles, 2);
        // Abscissas 1, 2, 3 prove that the new entries replaced the stale 101, 102, 103.
        for (int k = 1; k <= 3; ++k) QCOMPARE(trace.listeSegments[size_t(k)].origine.re, double(k));
        QCOMPARE(trace.listeCercles[2].centre.re, 2.0);

        // Beyond the table the write fails but the count stays raised; the
        // pass skips that entry alone.
        n.segments = tailleTableConstructeurs;
        // The counter is at the last entry, so this call aims one past the table. sauf absorbs the
        // error and the test goes on.
        sauf([&] { n.segment(p, q, options.couleurAntipompage, 0); });
        QCOMPARE(n.segments, int16_t(tailleTableConstructeurs + 1));
        // Empties the plot's list so that the next count comes from the second pass alone, without
        // the three segments already drawn.
        videListes();
        n.passeSegments();
        QCOMPARE(trace.nbSegments, tailleTableConstructeurs);
    }

    void exempleTriphase() {
        reglagePDS(0);
        tracePDS();
        // Half of Rd is 10. The side leans by 1 / tan 75° = 0.268 per ohm of reactance: 10 - 5 ×
        // 0.268 = 8.660 at the bottom and 10 + 30 × 0.268 = 18.038 at the top.
        QVERIFY2(entreeVaut(9, 8.660, -5, 18.038, 30), qPrintable(decrit(9)));
        // The power-swing band lies 2 × 6 = 12 further out, at 22, with the same slope: 22 - 1.340
        // = 20.660 and 22 + 8.038 = 30.038.
        QVERIFY2(entreeVaut(21, 20.660, -5, 30.038, 30), qPrintable(decrit(21)));
        const auto& t = constructeurs.tableSegments;
        QCOMPARE(t[9].couleur, options.couleurTriphase);
        QCOMPARE(t[21].couleur, options.couleurAntipompage);
        QCOMPARE(t[21].styleTrait, int16_t(0));
        QCOMPARE(t[1].couleur, options.couleurZones);
        QCOMPARE(t[1].styleTrait, int16_t(1));
        QCOMPARE(t[25].couleur, options.couleurDirectionnel);
        QCOMPARE(t[25].styleTrait, int16_t(1));
        // Directional line through the origin, 100 Ω each side, ⟂ to 75°.
        QVERIFY2(entreeVaut(25, 100 * std::cos(degVersRad(165)), 100 * std::sin(degVersRad(165)),
                            100 * std::cos(degVersRad(-15)), 100 * std::sin(degVersRad(-15))),
                 qPrintable(decrit(25)));
        // Entry 17 belongs to the single-phase area, which this case does not have. It is still
        // written, as a segment of zero length at the origin, and so still counts among the 25.
        QVERIFY(entreeVaut(17, 0, 0, 0, 0));
        for (int i = 1; i <= 25; ++i) QCOMPARE(t[size_t(i)].epaisseur, int16_t(1));
        // Every entry has a switched-on class: all 25 reach the plot.
        QCOMPARE(trace.nbSegments, 25);
        const Segment& dernier = trace.listeSegments[25];
        QCOMPARE(dernier.couleur, options.couleurDirectionnel);
    }

    void exempleMonophase() {
        reglagePDS(1);
        // Cleared so that the factor checked below can only come from the drawing itself.
        reglages.PDS_kRd = 0;
        tracePDS();
        QVERIFY(std::fabs(reglages.PDS_kRd - 1.1279230) < 1e-7);
        // The half width becomes 10 × 1.12792 = 11.279, with the slope unchanged: 11.279 - 1.340 =
        // 9.939 and 11.279 + 8.038 = 19.318.
        QVERIFY2(entreeVaut(17, 9.939, -5, 19.318, 30), qPrintable(decrit(17)));
        // The factor applies to the band as well: 22 × 1.12792 = 24.814, giving 23.475 at -5 and
        // 32.853 at 30.
        QVERIFY2(entreeVaut(21, 23.475, -5, 32.853, 30), qPrintable(decrit(21)));
        // The first zone line follows the widened area. At reactance 10 the sides are shifted by
        // 2.679, hence 11.279 + 2.679 and -11.279 + 2.679, drawn from right to left.
        QVERIFY2(entreeVaut(1, 13.959, 10, -8.600, 10), qPrintable(decrit(1)));
        const auto& t = constructeurs.tableSegments;
        // In this case the band takes the single-phase colour, so it follows the single-phase
        // switch. The counts in classeMasquee hold for case 0, where it is in the power-swing
        // class.
        QCOMPARE(t[21].couleur, options.couleurMonophase);
        QCOMPARE(t[21].styleTrait, int16_t(1));
        QCOMPARE(t[17].styleTrait, int16_t(0));
        QVERIFY(entreeVaut(9, 0, 0, 0, 0));
        QCOMPARE(t[9].couleur, options.couleurTriphase);
    }

    void sansReportMonophase() {
        // kRd = 1: the single-phase area of case 1 is the three-phase area
        // of case 0.
        reglagePDS(0);
        // Has to come after reglagePDS, which sets this coefficient to 1.5.
        reseau.coefReportMono = 1;
        tracePDS();
        std::array<Segment, 4> triphase{};
        // Copied because the second drawing writes into the same table.
        for (int i = 0; i < 4; ++i) triphase[size_t(i)] = constructeurs.tableSegments[size_t(9 + i)];
        reseau.casTransit = 1;
        tracePDS();
        QCOMPARE(reglages.PDS_kRd, 1.0);
        for (int i = 0; i < 4; ++i) {
            const Segment& s = triphase[size_t(i)];
            QVERIFY(entreeVaut(17 + i, s.origine.re, s.origine.im, s.extremite.re, s.extremite.im));
        }
    }

    void liaisonDeCentrale() {
        reglagePDS(0);
        reseau.typeLiaison = 1;
        // Sized 26 so that entries 1 to 25 keep their own numbers; index 0 stays unused.
        std::array<Segment, 26> premier{};
        // Case 0 must come first, since it fills the reference that the other two are compared
        // with. With this link type the transit case has no effect on the figure.
        for (int16_t cas : {0, 1, 2}) {
            reseau.casTransit = cas;
            tracePDS();
            for (int i = 1; i <= 25; ++i) {
                const Segment& s = constructeurs.tableSegments[size_t(i)];
                if (cas == 0) {
                    premier[size_t(i)] = s;
                } else {
                    QVERIFY2(entreeVaut(i, premier[size_t(i)].origine.re, premier[size_t(i)].origine.im,
                                        premier[size_t(i)].extremite.re, premier[size_t(i)].extremite.im),
                             qPrintable(decrit(i)));
                    QCOMPARE(s.couleur, premier[size_t(i)].couleur);
                }
            }
        }
        // The table now holds the drawing of case 2, and it still shows the three-phase side
        // worked out in exempleTriphase.
        QVERIFY(entreeVaut(9, 8.660, -5, 18.038, 30));
    }

    void classeMasquee_data() {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("restants");
        // Case 0: zones 4 entries, three-phase 5 (one zero), power swing 11
        // (seven zero), single phase 4 zero, directional 1.
        QTest::newRow("power swing off") << 1 << 14;
        QTest::newRow("single phase off") << 2 << 21;
        QTest::newRow("three phase off") << 3 << 20;
        QTest::newRow("zones off") << 4 << 21;
        QTest::newRow("directional off") << 5 << 24;
    }
    void classeMasquee() {
        QFETCH(int, classe);
        QFETCH(int, restants);
        reglagePDS(0);
        // The null first element lets the class number, 1 to 5, index both arrays directly; the
        // rows must not use 0.
        bool* sw[] = {nullptr, &options.afficheAntipompage, &options.afficheMonophase, &options.afficheTriphase,
                      &options.afficheZones, &options.afficheDirectionnel};
        int32_t* col[] = {nullptr, &options.couleurAntipompage, &options.couleurMonophase, &options.couleurTriphase,
                          &options.couleurZones, &options.couleurDirectionnel};
        *sw[classe] = false;
        tracePDS();
        // Zero-length entries count too: hiding the power swing removes 11 of 25 and leaves 14.
        QCOMPARE(trace.nbSegments, restants);
        QCOMPARE(elementsDeCouleur(*col[classe]), 0);
    }

    void passeDesArcs_data() {
        QTest::addColumn<bool>("cercles");
        QTest::newRow("arcs alone") << false;
        QTest::newRow("circles completed") << true;
    }
    void passeDesArcs() {
        // A quarter arc from 0° to 90°: with the main window's check set,
        // the rest of its circle is drawn too, dotted, in its colour; an
        // arc of a switched-off class draws nothing.
        QFETCH(bool, cercles);
        charge<frmDémarre>()->chkcercles->setChecked(cercles);
        // The surface is local while trace keeps a plain pointer to it, so the pointer is cleared
        // at the end before the surface goes out of scope.
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        // The scale reaches 20 on both sides of the origin, which puts the resistance axis at half
        // the image height and negative reactances in the lower rows.
        surface.echelle(-20, 20, 20, -20);
        surface.efface();
        videListes();
        couleursParDefaut();
        // 255 is pure red in this colour coding, with red in the lowest byte, and the pixel count
        // below looks for it.
        options.couleurTriphase = 255;
        toutAfficher();
        options.afficheZones = false;
        Complexe centre, debut, fin;
        cplxRect(centre, 0, 0);
        cplxRect(debut, 10, 0);
        cplxRect(fin, 0, 10);
        ecritArc(1, centre, debut, fin, options.couleurTriphase, 0);
        // Start and end are swapped, so this arc would cover the other three quarters; its class,
        // zones, is switched off and it must leave no trace.
        ecritArc(2, centre, fin, debut, options.couleurZones, 0);
        passeArcs(1, 2);
        // The count is 1 in both rows: the dotted remainder is drawn on the surface but gets no
        // entry of its own in the list.
        QCOMPARE(trace.nbCercles, 1);
        QCOMPARE(trace.listeCercles[1].couleur, options.couleurTriphase);
        // Red pixels below the resistance axis belong to the remainder only.
        const QImage image = surface.image();
        int rouges = 0;
        // Starts ten rows below the axis, so that the end of the quarter arc, which touches the
        // axis at (10, 0), is not taken for the remainder.
        for (int y = image.height() / 2 + 10; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) ++rouges;
            }
        QCOMPARE(rouges > 0, cercles);
        trace.imageTrace = nullptr;
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void etapeEnEchecSautee() {
        // θ = 0: every corner divides by tan θ = 0; those steps are skipped
        // and the directional line is still drawn, with no error recorded.
        reglagePDS(0);
        reglages.PD3A_teta = 0;
        // Clears what earlier drawings left in the table, so that old corners cannot pass for
        // results of this one.
        for (auto& s : constructeurs.tableSegments) s = Segment{};
        tracePDS();
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(trace.nbSegments, 25);
        // The directional line is taken from the line angle, still 75°, and not from θ, so the
        // failed divisions do not reach it.
        QVERIFY2(entreeVaut(25, 100 * std::cos(degVersRad(165)), 100 * std::sin(degVersRad(165)),
                            100 * std::cos(degVersRad(-15)), 100 * std::sin(degVersRad(-15))),
                 qPrintable(decrit(25)));
        // The corners keep the last points that could be set: the origin
        // of the zero entry before them.
        QVERIFY2(entreeVaut(9, 0, 0, 0, 0), qPrintable(decrit(9)));
    }

    void dechargeLaFenetre() {
        reglagePDS(0);
        // The other tests draw without this window; here it is loaded first to show that the
        // drawing closes it.
        charge<frmPDS>();
        QVERIFY(estChargee<frmPDS>());
        tracePDS();
        QVERIFY(!estChargee<frmPDS>());
        laisseEvenements();
    }

    void aiguillage() {
        reglagePDS(0);
        // A code outside the twelve models selects nothing.
        traceCaracteristique(13);
        // Relies on init() having emptied the lists. Code 4 then leads to the PDS drawing,
        // recognised by its 25 entries.
        QCOMPARE(trace.nbSegments, 0);
        traceCaracteristique(4);
        QCOMPARE(trace.nbSegments, 25);
    }
};

// The class carries Q_OBJECT inside a .cpp file, so its moc output has to be included after it, or
// the link fails.
QTEST_MAIN(TestConstructeurs)
#include "tst_constructeurs.moc"
