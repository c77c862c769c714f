// A settings window's tab letters from its captions alone: which letter a
// title underlines, which tabs a letter brings to the front, in turn, and
// when OK gives its letter up to a tab.
#include "outils_test.h"
#include "relaycalc/onglets_reglage.h"

#include <QObject>
#include <QTest>

using Lettres = std::vector<std::pair<char, int>>;
Q_DECLARE_METATYPE(Lettres)
Q_DECLARE_METATYPE(std::vector<QString>)

class TestOngletsReglage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { preparationTest(); }

    void titresSouligner_data() {
        QTest::addColumn<std::vector<QString>>("titres");
        QTest::addColumn<Lettres>("lettres");
        QTest::addColumn<std::vector<QString>>("attendus");
        QTest::newRow("first letter of the table the title holds")
            << std::vector<QString>{"Zones", "Timers"} << Lettres{{'X', 0}, {'Z', 0}, {'T', 1}}
            << std::vector<QString>{"&Zones", "&Timers"};
        QTest::newRow("a letter another title underlines is passed")
            << std::vector<QString>{"&Pick up", "Out of step"} << Lettres{{'P', 1}, {'S', 1}}
            << std::vector<QString>{"&Pick up", "Out of &step"};
        QTest::newRow("a title underlining its own letter is left")
            << std::vector<QString>{"Zo&nes"} << Lettres{{'Z', 0}} << std::vector<QString>{"Zo&nes"};
        QTest::newRow("a letter of another tab is not taken")
            << std::vector<QString>{"Zones", "Zero"} << Lettres{{'Z', 1}} << std::vector<QString>{"Zones", "&Zero"};
    }
    void titresSouligner() {
        QFETCH(std::vector<QString>, titres);
        QFETCH(Lettres, lettres);
        QFETCH(std::vector<QString>, attendus);
        QCOMPARE(onglets_reglage::titresSouligner(titres, lettres), attendus);
    }

    // Two tabs sharing a letter take it in turn; OK's letter taken by a tab
    // is given up by OK.
    void raccourcis() {
        bool okSansLettre = true;
        const auto r = onglets_reglage::raccourcis({"&Zones", "&Output", "&Zero", "Timers"}, "&OK", okSansLettre);
        QVERIFY(okSansLettre);
        QCOMPARE(r.size(), size_t(2));
        QCOMPARE(r[0].touches, QKeySequence::mnemonic("&Z"));
        QCOMPARE(r[0].onglets, (std::vector<int16_t>{0, 2}));
        QCOMPARE(onglets_reglage::suivant(r[0].onglets, 0), int16_t(2));
        QCOMPARE(onglets_reglage::suivant(r[0].onglets, 2), int16_t(0));
        QCOMPARE(onglets_reglage::suivant(r[0].onglets, 1), int16_t(2));
        onglets_reglage::raccourcis({"&Zones"}, "&OK", okSansLettre);
        QVERIFY(!okSansLettre);
    }
};

QTEST_MAIN(TestOngletsReglage)
#include "tst_onglets_reglage.moc"
