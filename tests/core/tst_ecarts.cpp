// The sentence that tells a gap: its values written as the window shows the
// setting, the asked value with the decimals it needs to differ from the
// set value and not to read 0.
#include "core/diagnostics.h"
#include "outils_test.h"

#include <QTest>

class TestEcarts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }

    void valeurs_data() {
        QTest::addColumn<double>("voulu");
        QTest::addColumn<double>("regle");
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("attendu");  // "asked | set"
        // Differing as the box writes them: its decimals.
        QTest::newRow("73,64 beside 65,00") << 73.6364 << 65.0 << 2 << "" << "73,64 | 65,00";
        QTest::newRow("whole ohms, 360 beside 200") << 360.0 << 200.0 << 0 << "" << "360 | 200";
        QTest::newRow("tenths, 107,7 beside 25,0") << 107.72 << 25.0 << 1 << "" << "107,7 | 25,0";
        QTest::newRow("0 asked reads 0") << 0.0 << 0.5 << 2 << "" << "0,00 | 0,50";
        // Reading as the set value, or 0 where it is not: the decimals that
        // tell it, and one more.
        QTest::newRow("0,35 beside 1, not 0") << 0.35 << 1.0 << 0 << "" << "0,35 | 1";
        QTest::newRow("0,027 beside 1") << 0.0268 << 1.0 << 0 << "" << "0,027 | 1";
        QTest::newRow("0,96 beside 1, not 1") << 0.96 << 1.0 << 0 << "" << "0,96 | 1";
        QTest::newRow("64,004 beside 64,00") << 64.004 << 64.0 << 2 << "" << "64,004 | 64,00";
        QTest::newRow("a window's format") << 60.001 << 60.0 << 2 << "##0.##" << "60,001 | 60";
        QTest::newRow("a window's format, differing") << 62.5 << 60.0 << 2 << "##0.##" << "62,5 | 60";
    }
    void valeurs() {
        QFETCH(double, voulu);
        QFETCH(double, regle);
        QFETCH(int, decimales);
        QFETCH(QString, format);
        QFETCH(QString, attendu);
        Ecart e{"X1", voulu, regle, "ΩS", "the largest step of the relay", {}};
        e.decimales = decimales;
        e.format = format;
        const QStringList v = attendu.split(" | ");
        QCOMPARE(texteEcart(e), QString("X1: desired %1 ΩS, set %2 ΩS; limited by the largest step of the relay.")
                                    .arg(v[0], v[1]));
    }

    // A rule that asks a resistance below 0 asks none the relay has: the
    // sentence says so, never a negative resistance, whatever its size.
    void sousZero_data() {
        QTest::addColumn<double>("voulu");
        QTest::newRow("-2,98") << -2.98;
        QTest::newRow("-0,004, which reads 0,00") << -0.004;
    }
    void sousZero() {
        QFETCH(double, voulu);
        Ecart e{"RA1", voulu, 0.1, "ΩS", "the smallest step of the relay, 0,10 ΩS at In = 1 A",
                "check the current transformers' ratio", "the setting rule asks"};
        e.nature = "resistance";
        QCOMPARE(texteEcart(e), QString("RA1: the setting rule asks less than 0,00 ΩS, which no resistance satisfies; set "
                                        "0,10 ΩS, limited by the smallest step of the relay, 0,10 ΩS at In = 1 A. Check "
                                        "the current transformers' ratio."));
    }
};

QTEST_MAIN(TestEcarts)
#include "tst_ecarts.moc"
