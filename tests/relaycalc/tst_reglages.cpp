// The live settings of every model go back to their start values when the
// program-wide state is reset.
#include "app/etat.h"
#include "core/variables.h"
#include "outils_test.h"
#include "relaycalc/reglages.h"

#include <QTest>

class TestReglages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }

    // Each field gets a value other than its start value first, so one the reset skips still holds
    // it and fails its comparison, as 32000 against 0 would.
    void reinitialisation() {
        reglages.SA511_tempo[8] = 32000;
        reglages.SA511_x[5] = 12.5;
        reglages.Epac_verrEmission = 1;
        reglages.PD3A_tableX1[144] = 258.5f;
        reglages.PD3A_teta = 75.f;
        // The entries are variants of mixed types: one takes a number and one a text, so the reset
        // is tried on both.
        reglages.PXLN_parametres[0] = int16_t(1);
        reglages.PXLN_parametres[21] = QStringLiteral("0,5");
        reglages.RAZOA_zfCandidatsMono[16] = 3.0;
        reglages.REZ1_X_apreg_ht = 310;
        reglages.RXAP_listeExcap[5] = 0.73f;
        reglages.S321_r1l6_bt = 4.5f;
        reglages.RAZOA_mrc = true;
        reglages.zTransitMaxi[4] = 1.0;

        reinitialiseEtat();

        // A failed check returns from the test at once, so the fields compared after it go
        // unreported until it passes.
        QCOMPARE(reglages.SA511_tempo[8], 0);
        QCOMPARE(reglages.SA511_x[5], 0.0);
        QCOMPARE(reglages.Epac_verrEmission, int16_t(0));
        QCOMPARE(reglages.PD3A_tableX1[144], 0.f);
        QCOMPARE(reglages.PD3A_teta, 0.f);
        // A sheet entry never filled is empty, not a zero.
        QVERIFY(!reglages.PXLN_parametres[0].isValid());
        // An entry reset to an empty text would still be a valid variant and fail here.
        QVERIFY(!reglages.PXLN_parametres[21].isValid());
        QCOMPARE(reglages.RAZOA_zfCandidatsMono[16], 0.0);
        QCOMPARE(reglages.REZ1_X_apreg_ht, 0);
        QCOMPARE(reglages.RXAP_listeExcap[5], 0.f);
        QCOMPARE(reglages.S321_r1l6_bt, 0.f);
        QVERIFY(!reglages.RAZOA_mrc);
        QCOMPARE(reglages.zTransitMaxi[4], 0.0);
    }
};

QTEST_MAIN(TestReglages)
#include "tst_reglages.moc"
