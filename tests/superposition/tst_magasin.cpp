// The superposition's settings store: conversions to and from the store
// types, the PDS rows, and the independence of the two slots.
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_sup.h"
#include "outils_test.h"
#include "relaycalc/reglages.h"
#include "superposition/etat_superposition.h"
#include "superposition/magasin.h"

#include <QTest>

namespace {

sup_test::ReseauEmplacement reseauPDS(double base) { return {base, int16_t(int(base) % 3), 1, 2}; }

// Two PDS settings told apart by every value.
void reglagePDS(double base) {
    EtatReglages& r = reglages;
    r.PDS_X1_HT = base + 1;
    r.PDS_X2_HT = base + 2;
    r.PDS_X3_HT = base + 3;
    r.PDS_X4_HT = base + 4;
    r.PD3A_Rd_HT = base + 5;
    r.PDS_delta = base + 6;
    r.PD3A_ko_reg = base + 0.7;
    r.SA511_Teleaction = true;
    r.PD3A_Acceleration = false;
    r.PDS_Doublee = true;
    r.PD3A_teta = float(70 + base);
    r.PD3A_t1 = int16_t(base + 10);
    r.PDS_t2r = int16_t(base + 20);
    r.PDS_t2n = int16_t(base + 30);
    r.PD3A_t3 = int16_t(base + 40);
    r.PDS_kRd = base + 1.5;
    sup_test::ecritReseau(reseauPDS(base));
}

void verifiePDS(double base) {
    const EtatReglages& r = reglages;
    QCOMPARE(r.PDS_X1_HT, base + 1);
    QCOMPARE(r.PDS_X4_HT, base + 4);
    QCOMPARE(r.PD3A_Rd_HT, base + 5);
    QCOMPARE(r.PDS_delta, base + 6);
    QCOMPARE(r.PD3A_ko_reg, base + 0.7);
    QCOMPARE(r.SA511_Teleaction, true);
    QCOMPARE(r.PD3A_Acceleration, false);
    QCOMPARE(r.PDS_Doublee, true);
    QCOMPARE(r.PD3A_teta, float(70 + base));
    QCOMPARE(r.PD3A_t3, int16_t(base + 40));
    QCOMPARE(r.PDS_kRd, base + 1.5);
    sup_test::verifieReseau(reseauPDS(base));
}

}  // namespace

class TestMagasin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    void conversions_data() {
        QTest::addColumn<double>("vivant");
        QTest::addColumn<int>("stocke");
        QTest::addColumn<bool>("accepte");
        QTest::newRow("12.6 rounds up") << 12.6 << 13 << true;
        QTest::newRow("12.5 to the even 12") << 12.5 << 12 << true;
        QTest::newRow("13.5 to the even 14") << 13.5 << 14 << true;
        QTest::newRow("14.5 to the even 14") << 14.5 << 14 << true;
        QTest::newRow("-2.5 to -2") << -2.5 << -2 << true;
        QTest::newRow("40000 does not fit") << 40000.0 << 0 << false;
    }
    // A Single kept as an Integer; a value out of range leaves the copy.
    void conversions() {
        QFETCH(double, vivant);
        QFETCH(int, stocke);
        QFETCH(bool, accepte);
        int16_t copie = 77;
        const float v = float(vivant);
        bool ok = true;
        try {
            magasin::copieVers(copie, v);
        } catch (const ErreurExecution& e) {
            ok = false;
            QCOMPARE(e.numero, int(errDepassement));
        }
        QCOMPARE(ok, accepte);
        QCOMPARE(int(copie), accepte ? stocke : 77);
        if (accepte) {
            float retour = 0;
            magasin::copieVers(retour, copie);
            QCOMPARE(retour, float(stocke));
        }
    }

    void autresTypes() {
        // Flags go in as -1 and come back as true.
        double d = 0;
        magasin::copieVers(d, true);
        QCOMPARE(d, -1.0);
        bool b = false;
        magasin::copieVers(b, int16_t(-1));
        QVERIFY(b);
        // Double to Single is rounded to single precision.
        float f = 0;
        magasin::copieVers(f, 0.1);
        QCOMPARE(f, 0.1f);
        QVERIFY(double(f) != 0.1);
        // A Long in a variant, and an empty variant restores as 0.
        QVariant v;
        int32_t l = 5;
        magasin::copieVers(l, v);
        QCOMPARE(l, 0);
        magasin::copieVers(v, int32_t(123456));
        magasin::copieVers(l, v);
        QCOMPARE(l, 123456);
        // A value beyond single precision's range is refused.
        f = 3;
        QVERIFY_THROWS_EXCEPTION(ErreurExecution, magasin::copieVers(f, 1e300));
        QCOMPARE(f, 3.0f);
    }

    // Array rows copy their elements only, by the same index.
    void elements() {
        std::array<double, 6> vivant{0, 1, 2, 3, 4, 5};
        LignesMagasin lignes;
        ajouteElementsMagasin(lignes, vivant, &CopiesEmplacement::SA511_x, 1, 2);
        QCOMPARE(int(lignes.size()), 2);
        CopiesEmplacement c;
        c.SA511_x[3] = 9;
        for (const LigneMagasin& l : lignes) l.sauve(c);
        QCOMPARE(c.SA511_x[1], 1.0);
        QCOMPARE(c.SA511_x[2], 2.0);
        QCOMPARE(c.SA511_x[3], 9.0);
        vivant.fill(0);
        for (const LigneMagasin& l : lignes) l.restaure(c);
        QCOMPARE(vivant[2], 2.0);
        QCOMPARE(vivant[3], 0.0);
    }

    void allerRetourPDS() {
        superpo.modeleSup = {0, 4, 4};
        reglagePDS(1);
        QVERIFY(sauveEmplacement(1));
        reglagePDS(100);
        QVERIFY(sauveEmplacement(2));
        // Saving slot 2 left slot 1 as it was.
        QCOMPARE(copie(1).PDS_X1_HT, 2.0);
        QCOMPARE(copie(1).PDS_Rd_HT, 6.0);
        QCOMPARE(copie(1).PD3A_teta, int16_t(71));
        QCOMPARE(copie(1).SA511_Teleaction, int16_t(-1));
        QCOMPARE(copie(2).PDS_X1_HT, 101.0);

        reglagePDS(50);
        QVERIFY(restaureEmplacement(1));
        verifiePDS(1);
        QVERIFY(restaureEmplacement(2));
        verifiePDS(100);
        QCOMPARE(reseau.rLigne, copie(2).rLigne);
    }

    // The PDS Rd goes to its own copy; the reaches share the PD3A copies.
    void copiesPartagees() {
        superpo.modeleSup = {0, 4, 4};
        copie(1).PD3A_Rd_HT = 42;
        reglagePDS(0);
        sauveEmplacement(1);
        QCOMPARE(copie(1).PDS_Rd_HT, 5.0);
        QCOMPARE(copie(1).PD3A_Rd_HT, 42.0);
    }

    void horsLimites() {
        superpo.modeleSup = {0, 4, 4};
        reglagePDS(0);
        sauveEmplacement(1);
        // A teta that does not fit an Integer leaves its copy; the other rows go on.
        reglages.PD3A_teta = 40000;
        reglages.PDS_X1_HT = 9;
        sauveEmplacement(1);
        QCOMPARE(copie(1).PD3A_teta, int16_t(70));
        QCOMPARE(copie(1).PDS_X1_HT, 9.0);
    }

    void sansModele_data() {
        QTest::addColumn<int>("modele");
        QTest::newRow("none chosen") << 0;
        QTest::newRow("beyond the twelve") << 13;
    }
    void sansModele() {
        QFETCH(int, modele);
        superpo.modeleSup = {0, int16_t(modele), int16_t(modele)};
        reglagePDS(3);
        QVERIFY(!sauveEmplacement(1));
        QVERIFY(!restaureEmplacement(1));
        QCOMPARE(copie(1).PDS_X1_HT, 0.0);
        QCOMPARE(copie(1).rapportImpedance, 0.0);
        QCOMPARE(reglages.PDS_X1_HT, 4.0);
    }

    // A slot never saved restores zeros.
    void jamaisSauve() {
        superpo.modeleSup = {0, 4, 4};
        reglagePDS(7);
        restaureEmplacement(2);
        QCOMPARE(reglages.PDS_X1_HT, 0.0);
        QCOMPARE(reglages.PD3A_teta, 0.0f);
        QCOMPARE(reglages.PDS_Doublee, false);
        QCOMPARE(reseau.rapportImpedance, 0.0);
    }
};

QTEST_MAIN(TestMagasin)
#include "tst_magasin.moc"
