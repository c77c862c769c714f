// Progress figure: percentages shown in the main window's printbar.
#include "core/fenetres.h"
#include "plot/etat_trace.h"
#include "app/frmDemarre.h"
#include "plot/jauge.h"
#include "outils_test.h"

#include <QLineEdit>
#include <QTest>

// The figure is read back from the main window's printbar as text. The expected values follow one
// rule: 100 / maximum × n + 0.5, rounded to the nearest whole number with halves to the even one,
// then kept within 0 to 100. avanceJauge adds this to the figure shown; placeJauge counts from
// zero.
class TestJauge : public QObject {
    Q_OBJECT
    frmDémarre* f = nullptr;
    // Reads through f, so it must not be called once the main window is unloaded.
    QString barre() { return f->printbar->text(); }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        f = charge<frmDémarre>();
    }
    void cleanup() { decharge<frmDémarre>(); }

    void avance_data() {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QList<int>>("pas");
        QTest::addColumn<QStringList>("vus");
        // 100/40 × 4 + 0.5 = 10.5, which rounds to 10
        QTest::newRow("ten steps of 10") << 40 << QList<int>(10, 4)
                                         << QStringList{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
        // 33.83 gives 34; the third step is clamped to 100
        QTest::newRow("thirds") << 3 << QList<int>{1, 1, 1} << QStringList{"34", "68", "100"};
        // 5.5 rounds to 6, then 6 + 5.5 = 11.5 rounds to 12: each step starts from the rounded
        // figure on display, so the roundings add up.
        QTest::newRow("maximum 20") << 20 << QList<int>{1, 1} << QStringList{"6", "12"};
        QTest::newRow("maximum 13") << 13 << QList<int>{1} << QStringList{"8"};
        // 20.5 rounds to the even 20; then 20 - 50 + 0.5 falls below zero and is held at 0.
        QTest::newRow("below zero") << 10 << QList<int>{2, -5} << QStringList{"20", "0"};
    }
    void avance() {
        QFETCH(int, maximum);
        QFETCH(QList<int>, pas);
        QFETCH(QStringList, vus);
        demarreJauge(int16_t(maximum), "Page 1 : drawing");
        QCOMPARE(f->printstatus->text(), QString("Page 1 : drawing"));
        QCOMPARE(barre(), QString("0"));
        QVERIFY(trace.jaugeActive);
        QStringList lus;
        for (int n : pas) {
            avanceJauge(int16_t(n));
            lus << barre();
        }
        QCOMPARE(lus, vus);
    }

    void place_data() {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("vu");
        QTest::newRow("2.5 rounds to 2") << 100 << 2 << "2";
        QTest::newRow("3.5 rounds to 4") << 100 << 3 << "4";
        // 3 × 100 / 125 = 2.4, and 0.5 more gives 2.9.
        QTest::newRow("2.9 rounds to 3") << 125 << 3 << "3";
        QTest::newRow("above 100") << 10 << 11 << "100";
        QTest::newRow("below 0") << 10 << -3 << "0";
    }
    void place() {
        QFETCH(int, maximum);
        QFETCH(int, n);
        QFETCH(QString, vu);
        demarreJauge(int16_t(maximum), "x");
        placeJauge(int16_t(n));
        QCOMPARE(barre(), vu);
    }

    // Both calls leave the figure alone before a start and after a stop. A stop does not wipe the
    // display: the last figure (30.5, rounded to 30) and the status text stay.
    void arreteeOuJamaisDemarree() {
        f->printbar->setText("37");
        avanceJauge(5);
        placeJauge(5);
        QCOMPARE(barre(), QString("37"));
        demarreJauge(10, "Page 2 : Line");
        avanceJauge(3);
        arreteJauge();
        QVERIFY(!trace.jaugeActive);
        avanceJauge(3);
        placeJauge(9);
        QCOMPARE(barre(), QString("30"));
        QCOMPARE(f->printstatus->text(), QString("Page 2 : Line"));
    }

    void redemarrage() {
        demarreJauge(10, "Page 1 : diagnostics");
        avanceJauge(5);
        demarreJauge(4, "Page 2 : settings");
        QCOMPARE(barre(), QString("0"));
        QCOMPARE(f->printstatus->text(), QString("Page 2 : settings"));
        avanceJauge(1);
        QCOMPARE(barre(), QString("26"));  // 25.5 rounds to the even 26
    }

    void erreurs() {
        // A maximum of 0 keeps the previous scale; the rest still runs.
        demarreJauge(4, "a");
        // 100 / 0 has no value, so the scale of 25 per unit from the maximum of 4 stays, and one
        // step gives 25.5, shown as 26.
        demarreJauge(0, "b");
        QCOMPARE(f->printstatus->text(), QString("b"));
        QVERIFY(trace.jaugeActive);
        avanceJauge(1);
        QCOMPARE(barre(), QString("26"));
        // An increment beyond the 16-bit range leaves 0 for that call.
        demarreJauge(1, "c");
        avanceJauge(30);
        QCOMPARE(barre(), QString("100"));
        // 400 × 100 is 40000, above the 32767 of a 16-bit integer, whereas the 3000 of the call
        // before fits and is merely held at 100.
        avanceJauge(400);
        QCOMPARE(barre(), QString("0"));
    }

    void sansFenetrePrincipale() {
        decharge<frmDémarre>();
        // Delivers the pending deferred deletions, so that the window is really gone before the
        // calls below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        demarreJauge(5, "x");
        avanceJauge(1);
        placeJauge(2);
        QVERIFY(trace.jaugeActive);
        // jaugeMaximum holds the scale, 100 / 5 = 20, and not the maximum given. It is set even
        // without a window to show it.
        QCOMPARE(trace.jaugeMaximum, 20.0);
        QVERIFY(!estChargee<frmDémarre>());
    }
};

// The class is declared in a .cpp file, so the code that moc makes for it has to be included
// below.
QTEST_MAIN(TestJauge)
#include "tst_jauge.moc"
