// What differs between the line a setting was computed on and the line now:
// the values the network windows take and the relay's end, as the
// calculation takes them; never the load view shown, nor the calculation run
// again on the same values.
#include "core/variables.h"
#include "network/bouts.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/ligne_modifiee.h"
#include "network/transit.h"
#include "outils_test.h"

#include <QTest>

namespace {
// The common 225 kV line as its windows leave it, before any calculation:
// what no window has set is 0.
void ligneSaisie(int typeLigne) {
    EtatReseau& r = reseau;
    r.typeLigne = int16_t(typeLigne);
    r.tensionPrimaire = 225;
    r.courantPrimaire = 1000;
    r.courantSecondaire = 1;
    r.ligneLongue = true;
    r.transitTri = r.transitMono = r.transitMax = 1500;
    r.xTransfoA = 60;
    r.xTransfoB = 80;
    if (typeLigne == 3) {
        r.trLongueur = {0, 10, 20, 30};
        r.trXL = {0, 4, 8, 12};
        r.trRL = {0, 1, 2, 3};
        r.trBout = {0, 1, 2, 3};
        r.xTransfoC = 100;
    } else {
        r.trLongueur[1] = 50;
        r.trRL[1] = 5.18;
        r.trXL[1] = 19.6;
        r.trRo[1] = 15;
        r.trXo[1] = 60;
    }
    core.reportTriConnu = core.reportMonoConnu = true;
    core.signaleErreurs = false;
}

void calcule(int16_t cas) {
    reseau.casTransit = cas;
    reseau.transitCourant = cas == 0 ? reseau.transitTri : cas == 1 ? reseau.transitMono : reseau.transitMax;
    calculReseau();
    calculTransit();
}
}  // namespace

class TestLigneModifiee : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    void differences_data() {
        QTest::addColumn<int>("typeLigne");
        QTest::addColumn<QString>("changement");
        QTest::addColumn<QString>("alors");
        QTest::addColumn<QString>("maintenant");
        QTest::newRow("calculated again") << 0 << "" << "" << "";
        QTest::newRow("another load view") << 0 << "vue" << "" << "";
        QTest::newRow("length and Zd") << 0 << "longueur" << "length 50 km, Zd 5,18 + j 19,6 Ω"
                                       << "length 40 km, Zd 4,14 + j 15,45 Ω";
        // Values alike as printed are the same line.
        QTest::newRow("length alike as printed") << 0 << "longueur a peine" << "" << "";
        QTest::newRow("guide reach alike as printed") << 0 << "portee a peine" << "" << "";
        QTest::newRow("CT") << 0 << "tc" << "CT 1000/1 A" << "CT 2000/1 A";
        QTest::newRow("guide reaches typed") << 0 << "portees" << "guide reaches 15,68 / 23,52 / 29,4 Ω"
                                             << "guide reaches 30 / 23,52 / 29,4 Ω";
        // The sections follow the relay's end in their arrays: only the end
        // is told.
        QTest::newRow("relay moved on a three-ended line") << 3 << "bout" << "relay at substation A"
                                                           << "relay at substation B";
    }
    void differences() {
        QFETCH(int, typeLigne);
        QFETCH(QString, changement);
        QFETCH(QString, alors);
        QFETCH(QString, maintenant);
        ligneSaisie(typeLigne);
        calcule(0);
        // The line as a setting was confirmed on it.
        const EtatReseau avant = reseau;
        if (changement == "vue") {
            calcule(2);
        } else if (changement == "longueur") {
            reseau.trLongueur[1] = 40;
            reseau.trRL[1] = 4.14;
            reseau.trXL[1] = 15.45;
            calcule(0);
        } else if (changement == "longueur a peine") {
            reseau.trLongueur[1] = 50.0000000001;
            calcule(0);
        } else if (changement == "portee a peine") {
            reseau.xPrim1 += 1e-9;
        } else if (changement == "tc") {
            reseau.courantPrimaire = 2000;
            calcule(0);
        } else if (changement == "portees") {
            reseau.xPrim1 = 30;
        } else if (changement == "bout") {
            reseau.positionProtection = 1;
            echangeBouts(1, 2);
            calcule(0);
        } else {
            calcule(0);
        }
        const QString attendu =
            alors.isEmpty() ? QString()
                            : QStringLiteral("This setting was computed on the line as it stood (%1); the line has "
                                             "changed since (%2).")
                                  .arg(alors, maintenant);
        QCOMPARE(texteLigneModifiee(avant, reseau), attendu);
        QCOMPARE(ligneModifiee(avant, reseau), !attendu.isEmpty());
    }
};

QTEST_MAIN(TestLigneModifiee)
#include "tst_ligne_modifiee.moc"
