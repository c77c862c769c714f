// Every model proposed on lines of every level: each box of its window typed
// back in "Modify", with its own text or with a value next to it and then
// its own text, leaves every setting variable and everything the window
// shows as they were.
#include "retour_proposition.h"

class TestRetourProposition : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { MORCEAU_SEUL(); }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        laisseEvenements();
    }

    // The comparison reads every variable of the settings.
    void toutesLesVariables() { QCOMPARE(champsNonListes(), QStringList()); }

    void retape_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<bool>("retour");
        QTest::addColumn<int>("tranche");
        QTest::addColumn<int>("tranches");
        const char* noms[] = {"",      "SA 511", "EPAC",    "PD3A", "PDS",  "PXLC",  "PXLP",
                              "PXLN",  "RAZOA",  "REL 100", "REZ1", "RXAP", "S321-5"};
        for (int code = 1; code <= 12; ++code)
            for (retour::Ligne l : retour::toutesLignes)
                for (bool r : {false, true}) {
                    // RAZOA on the short line takes long to type back: its
                    // boxes run as rows of their own, a part each.
                    const int n = code == codeRAZOA && l == retour::Ligne::kv400Court ? 4 : 1;
                    for (int k = 0; k < n; ++k) {
                        const QString nom = QStringLiteral("%1, %2, %3")
                                                .arg(noms[code], retour::nomLigne(l), r ? "Return" : "Modify");
                        QTest::newRow(qPrintable(n == 1 ? nom : nom + QStringLiteral(", boxes %1/%2").arg(k + 1).arg(n)))
                            << code << int(l) << r << k << n;
                    }
                }
    }
    void retape() {
        QFETCH(int, code);
        QFETCH(int, ligne);
        QFETCH(bool, retour);
        QFETCH(int, tranche);
        QFETCH(int, tranches);
        bool propose = false;
        const QStringList fautes =
            retour::retapeProposition(code, retour::Ligne(ligne), retour, propose, {tranche, tranches});
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }
};

QTEST_MAIN(TestRetourProposition)
#include "tst_retour_proposition.moc"
