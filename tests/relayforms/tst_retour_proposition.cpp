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
        const char* noms[] = {"",      "SA 511", "EPAC",    "PD3A", "PDS",  "PXLC",  "PXLP",
                              "PXLN",  "RAZOA",  "REL 100", "REZ1", "RXAP", "S321-5"};
        for (int code = 1; code <= 12; ++code)
            for (retour::Ligne l : retour::toutesLignes)
                for (bool r : {false, true})
                    QTest::addRow("%s, %s, %s", noms[code], retour::nomLigne(l), r ? "Return" : "Modify")
                        << code << int(l) << r;
    }
    void retape() {
        QFETCH(int, code);
        QFETCH(int, ligne);
        QFETCH(bool, retour);
        bool propose = false;
        const QStringList fautes = retour::retapeProposition(code, retour::Ligne(ligne), retour, propose);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }
};

QTEST_MAIN(TestRetourProposition)
#include "tst_retour_proposition.moc"
