// Complex values, the error mechanism, angle helpers and end ordering.
#include "network/bouts.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "outils_test.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <limits>

// Checks the numeric helpers and the ordering of line ends. Several of them report through or work
// on the globals core, reseau and selection, so nettoyageTest runs before every row.
class TestNumerique : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }

    // The real part is limited to 1000 either way, the imaginary part is not, and modulus and
    // argument follow from the limited value. 1500 + 2000j becomes 1000 + 2000j: modulus about
    // 2236.07, argument atan(2), about 1.107.
    void rectangulaire_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("re");
        QTest::addColumn<double>("module");
        QTest::addColumn<double>("argument");
        QTest::newRow("clamped real part") << 1500.0 << 2000.0 << 1000.0 << std::sqrt(1000.0 * 1000 + 2000.0 * 2000)
                                           << std::atan(2.0);
        QTest::newRow("clamped negative") << -1000.5 << 0.0 << -1000.0 << 1000.0 << PI;
        // Zero takes the same argument as a negative imaginary value, 3π/2 and not 0; code that
        // reads the argument of a zero value has to expect that.
        QTest::newRow("zero") << 0.0 << 0.0 << 0.0 << 0.0 << 3 * PI / 2;
        QTest::newRow("positive imaginary") << 0.0 << 5.0 << 0.0 << 5.0 << PI / 2;
        QTest::newRow("negative imaginary") << 0.0 << -5.0 << 0.0 << 5.0 << 3 * PI / 2;
        QTest::newRow("minus one") << -1.0 << 0.0 << -1.0 << 1.0 << PI;
        // Arguments are counted from 0 up to a full turn, so -π/4 is given as 7π/4.
        QTest::newRow("fourth quadrant") << 1.0 << -1.0 << 1.0 << std::sqrt(2.0) << 7 * PI / 4;
    }
    void rectangulaire() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, re);
        QFETCH(double, module);
        QFETCH(double, argument);
        Complexe z;
        cplxRect(z, x, y);
        QCOMPARE(z.re, re);
        QCOMPARE(z.im, y);
        QVERIFY(std::fabs(z.module - module) < 1e-9);
        QVERIFY(std::fabs(z.argument - argument) < 1e-9);
    }

    // Input is brought to a positive modulus and an argument from 0 to below 2π. A negative
    // modulus becomes a half turn: -2 at angle 0 is 2 at π, with the real part still -2. A full
    // turn comes back as 0. The modulus itself is limited to 1000.
    void polaire_data() {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("module");
        QTest::addColumn<double>("argument");
        QTest::addColumn<double>("re");
        QTest::newRow("negative modulus") << -2.0 << 0.0 << 2.0 << PI << -2.0;
        QTest::newRow("negative argument") << 5.0 << -PI / 2 << 5.0 << 3 * PI / 2 << std::cos(3 * PI / 2) * 5;
        QTest::newRow("clamped modulus") << 1500.0 << 0.0 << 1000.0 << 0.0 << 1000.0;
        QTest::newRow("full turn") << 1.0 << 2 * PI << 1.0 << 0.0 << 1.0;
    }
    void polaire() {
        QFETCH(double, m);
        QFETCH(double, a);
        QFETCH(double, module);
        QFETCH(double, argument);
        QFETCH(double, re);
        Complexe z;
        cplxPolaire(z, m, a);
        QCOMPARE(z.module, module);
        QVERIFY(std::fabs(z.argument - argument) < 1e-12);
        QVERIFY(std::fabs(z.re - re) < 1e-9);
    }

    // The limit applies when a value is built, not when values are added: 900 + 900 stays 1800,
    // although cplxRect would have cut a real part of 1800 to 1000.
    void sommeNonLimitee() {
        Complexe z, w;
        cplxRect(z, 900, 0);
        cplxRect(w, 900, 0);
        cplxAjoute(z, w);
        QCOMPARE(z.re, 1800.0);
        QCOMPARE(z.module, 1800.0);
    }

    // cas selects the statement in the switch of erreurs, so the two lists have to stay in step.
    // numero is the code that piegeErreur must leave in core.numeroErreur.
    void erreurs_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<int>("numero");
        QTest::newRow("division by zero") << 0 << 11;
        // 32767.5 rounds to the even 32768, one more than 16 bits hold. The row at 32767.4 in
        // entiersPairs is the other side of that limit.
        QTest::newRow("overflow of a 16-bit integer") << 1 << 6;
        QTest::newRow("overflow of a quotient") << 2 << 6;
        QTest::newRow("square root of a negative") << 3 << 5;
        QTest::newRow("arcCos beyond 1") << 4 << 9;
        QTest::newRow("arcSin beyond -1") << 5 << 9;
        QTest::newRow("text that is not a number") << 6 << 13;
        QTest::newRow("overflow of a 32-bit integer") << 7 << 6;
    }
    void erreurs() {
        QFETCH(int, cas);
        QFETCH(int, numero);
        core.numeroErreur = 0;
        // 42 is not a result of any case. If it is still there afterwards, the error left the
        // statement before its assignment.
        double ecrit = 42;
        const bool ok = piegeErreur([&] {
            switch (cas) {
            case 0: ecrit = divise(1, 0); break;
            case 1: ecrit = versEntier(32767.5); break;
            case 2: ecrit = divise(1e308, 1e-308); break;
            case 3: ecrit = racine(-1); break;
            case 4: ecrit = arcCos(1.0000001); break;
            case 5: ecrit = arcSin(-1.0000001); break;
            case 6: ecrit = versNombre("douze"); break;
            case 7: ecrit = versLong(3e9); break;
            }
        });
        QVERIFY(!ok);
        QCOMPARE(int(core.numeroErreur), numero);
        QCOMPARE(ecrit, 42.0);  // nothing half-written
    }

    // sauf gives up one failing statement and goes on with the next: a keeps its 1 and b becomes
    // 2. Unlike piegeErreur, it leaves no number in core.numeroErreur.
    void sautDInstruction() {
        core.numeroErreur = 0;
        double a = 1, b = 2;
        sauf([&] { a = divise(1, 0); });
        sauf([&] { b = divise(6, 3); });
        QCOMPARE(a, 1.0);
        QCOMPARE(b, 2.0);
        QCOMPARE(int(core.numeroErreur), 0);
    }

    // A failure records the innermost step it leaves and the cause it was
    // raised with; a later failure that names none forgets them.
    void etapeEtCause() {
        piegeErreur([] {
            const EtapeCalcul tout("the whole setting");
            // Two steps are open when the failure occurs. The inner one is recorded, and leaving
            // the outer one afterwards must not overwrite it.
            const EtapeCalcul zones("the zones");
            exige(false, errArgumentInvalide, [] { return QStringLiteral("X1 is 0: type a first zone above 0"); });
        });
        QCOMPARE(int(core.numeroErreur), int(errArgumentInvalide));
        QCOMPARE(core.etapeErreur, QStringLiteral("the zones"));
        QCOMPARE(core.causeErreur, QStringLiteral("X1 is 0: type a first zone above 0"));

        // Swallowed by a skipped statement, then a bare failure in a step.
        sauf([] {
            // This step and its cause are set only to be forgotten: neither may show up in the
            // record of the failure that follows.
            const EtapeCalcul e("a skipped step");
            leveErreur(errDepassement, QStringLiteral("stale"));
        });
        piegeErreur([] {
            const EtapeCalcul e("the timers");
            divise(1, 0);
        });
        QCOMPARE(int(core.numeroErreur), int(errDivisionParZero));
        QCOMPARE(core.etapeErreur, QStringLiteral("the timers"));
        QVERIFY(core.causeErreur.isEmpty());

        // A step left normally names nothing.
        piegeErreur([] {
            { const EtapeCalcul e("a step that ends well"); }
            // The inner braces have already ended the step, so this failure happens with no step
            // open and the recorded name has to be empty.
            racine(-1);
        });
        QVERIFY(core.etapeErreur.isEmpty());
    }

    void entiersPairs_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("attendu");
        QTest::newRow("2.5 to even") << 2.5 << 2;
        QTest::newRow("3.5 to even") << 3.5 << 4;
        QTest::newRow("-2.5 to even") << -2.5 << -2;
        QTest::newRow("2.6") << 2.6 << 3;
        QTest::newRow("upper bound") << 32767.4 << 32767;
    }
    void entiersPairs() {
        QFETCH(double, x);
        QFETCH(int, attendu);
        QCOMPARE(int(versEntier(x)), attendu);
        // ent goes down to the next whole number instead of dropping the decimals, so -2.5 gives
        // -3 and not -2.
        QCOMPARE(ent(-2.5), -3.0);
    }

    // Steps counted on the decimal seen: a Single by its shortest form, a
    // double quotient that misses a whole or half step by its last bits is on
    // it; a value really off the step is not moved.
    void pasDuDecimalVu_data() {
        // bas counts the whole steps below the value, proche takes the nearest with halves going
        // up, pair the nearest with halves going to the even step. simple passes the value as a
        // float.
        QTest::addColumn<bool>("simple");
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("pas");
        QTest::addColumn<double>("depuis");
        QTest::addColumn<int>("bas");
        QTest::addColumn<int>("proche");
        QTest::addColumn<int>("pair");
        // As a float, 0.65 is about 0.64999998, which would count 6.4999998 steps and round to 6.
        // Read as the decimal 0.65 it is exactly 6.5 steps: 6 below, 7 nearest, 6 even.
        QTest::newRow("Single 0.65 tenths") << true << 0.65 << 0.1 << 0.0 << 6 << 7 << 6;
        QTest::newRow("Single 0.45 tenths") << true << 0.45 << 0.1 << 0.0 << 4 << 5 << 4;
        QTest::newRow("Single 1.05 tenths") << true << 1.05 << 0.1 << 0.0 << 10 << 11 << 10;
        QTest::newRow("Single 0.35 tenths") << true << 0.35 << 0.1 << 0.0 << 3 << 4 << 4;
        // The offset is taken off first: (2.35 - 1.6) / 0.1 = 7.5 steps, hence 7, 8 and 8.
        QTest::newRow("Single 2.35 from 1.6") << true << 2.35 << 0.1 << 1.6 << 7 << 8 << 8;
        QTest::newRow("Single 0.7 tenths") << true << 0.7 << 0.1 << 0.0 << 7 << 7 << 7;
        // In doubles 0.3 / 0.2 falls just short of 1.5. Taken as the half it stands for, it gives
        // 2 for both roundings.
        QTest::newRow("double 0.3 A on 0.2 A") << false << 0.3 << 0.2 << 0.0 << 1 << 2 << 2;
        QTest::newRow("double 1.2 on 0.4") << false << 1.2 << 0.4 << 0.0 << 3 << 3 << 3;
        QTest::newRow("double 10.1 from 10.1") << false << 10.1 << 20.0 << 10.1 << 0 << 0 << 0;
        // 6.499 steps is a real distance from the half, far more than the last bits of a double,
        // so it must stay at 6.
        QTest::newRow("just below a half") << false << 0.6499 << 0.1 << 0.0 << 6 << 6 << 6;
        // -2.5 steps: the count below is -3, while a half goes up towards zero, to -2.
        QTest::newRow("negative half") << false << -0.25 << 0.1 << 0.0 << -3 << -2 << -2;
        QTest::newRow("negative") << false << -0.3 << 0.1 << 0.0 << -3 << -3 << -3;
        QTest::newRow("whole timer") << false << 995.0 << 10.0 << 0.0 << 99 << 100 << 100;
    }
    void pasDuDecimalVu() {
        QFETCH(bool, simple);
        QFETCH(double, v);
        QFETCH(double, pas);
        QFETCH(double, depuis);
        QFETCH(int, bas);
        QFETCH(int, proche);
        QFETCH(int, pair);
        if (simple) {
            // The narrowing to float is what these rows test: it selects the reading by shortest
            // decimal, where v itself would be handled as a double.
            const float s = float(v);
            QCOMPARE(pasEntiers(s, pas, depuis), double(bas));
            QCOMPARE(pasProche(s, pas, depuis), double(proche));
            QCOMPARE(pasProchePair(s, pas, depuis), double(pair));
        } else {
            QCOMPARE(pasEntiers(v, pas, depuis), double(bas));
            QCOMPARE(pasProche(v, pas, depuis), double(proche));
            QCOMPARE(pasProchePair(v, pas, depuis), double(pair));
        }
    }

    // The number a format writes, read back, is what arrondiEcrit gives
    // without writing it: halves on the shortest decimal, signs, zeros.
    void arrondiEcritCommeLeTexte_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("decimales");
        // The row name prints 17 significant digits, enough to tell any two doubles apart, so a
        // failing row identifies its exact value.
        for (const double v : {0.0, 1.005, -1.005, 2.675, 0.0049999999999999, -0.004, 999.995, 1234567.125, 1e-9,
                               36.245, 0.125, 1e21, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()})
            for (const int d : {0, 2, 3}) QTest::addRow("%.17g to %d", v, d) << v << d;
    }
    void arrondiEcritCommeLeTexte() {
        QFETCH(double, v);
        QFETCH(int, decimales);
        // Two decimals give "##0.00" and none gives "##0", without a decimal mark.
        const QString format = decimales ? QStringLiteral("##0.") + QString(decimales, QLatin1Char('0')) : "##0";
        for (const QLocale& l : {QLocale(QLocale::C), QLocale(QLocale::French)}) {
            // A default QLocale copies the current default. It is put back before the comparisons
            // because a failed QCOMPARE leaves the function at once and would otherwise leave the
            // other locale in force for later tests.
            const QLocale avant;
            QLocale::setDefault(l);
            const double lu = QLocale().toDouble(formateNombre(v, format));
            const double vu = arrondiEcrit(v, decimales);
            QLocale::setDefault(avant);
            QCOMPARE(vu, lu);
            // -0.0 and 0.0 compare equal, so the sign is checked apart; a small negative value
            // that rounds to zero needs this.
            QCOMPARE(std::signbit(vu), std::signbit(lu));
        }
    }

    // Zeros are removed only after the decimal mark given, and the mark goes too when nothing
    // follows it. Without that mark the text comes back whole, which keeps 100 from becoming 1.
    void sansZerosFinaux_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("decimals") << "12.50" << "." << "12.5";
        QTest::newRow("whole") << "12.00" << "." << "12";
        QTest::newRow("negative zero") << "-0.00" << "." << "-0";
        QTest::newRow("no mark: zeros kept") << "100" << "." << "100";
        QTest::newRow("comma") << "1,250" << "," << "1,25";
        QTest::newRow("other mark not taken") << "1.50" << "," << "1.50";
    }
    void sansZerosFinaux() {
        QFETCH(QString, texte);
        QFETCH(QString, point);
        QFETCH(QString, attendu);
        // The leading :: is needed: inside the class, the plain name finds this test slot, which
        // hides the function under test.
        QCOMPARE(::sansZerosFinaux(texte, point), attendu);
    }

    void pasDuDecimalVuErreurs() {
        QCOMPARE(decimalVu(0.65f), 0.65);
        QCOMPARE(decimalVu(3.0f), 3.0);
        int numero = 0;
        try {
            pasEntiers(1.0, 0);
        } catch (const ErreurExecution& e) {
            numero = e.numero;
        }
        QCOMPARE(numero, int(errDivisionParZero));
        // Back to 0, so that a second call that throws nothing fails instead of passing on the
        // first call's number.
        numero = 0;
        try {
            pasProche(std::numeric_limits<float>::infinity(), 0.1);
        } catch (const ErreurExecution& e) {
            numero = e.numero;
        }
        QCOMPARE(numero, int(errDepassement));
    }

    void angles() {
        QCOMPARE(arcCos(1), 0.0);
        // QCOMPARE allows doubles a small relative difference, so π written to 15 digits matches.
        // The check of arcCos(0) below is tighter, with an absolute bound of 1e-15.
        QCOMPARE(arcCos(-1), 3.14159265358979);
        QVERIFY(std::fabs(arcCos(0) - PI / 2) < 1e-15);
        QCOMPARE(arcSin(1), PI / 2);
        QCOMPARE(arcSin(-1), -PI / 2);
        QCOMPARE(degVersRad(180), 3.14159265358979);
        QCOMPARE(radVersDeg(3.14159265358979), 180.0);
    }

    // The sort moves every table together and trBout records which end each slot came from:
    // lengths 30, 10, 20 become 10, 20, 30 with trBout 2, 3, 1. Restoring reads trBout to put each
    // end back in its slot. Slot 0 does not move.
    void ordreDesBouts() {
        reseau.typeLigne = 3;
        reseau.trLongueur = {0, 30, 10, 20};
        reseau.trXL = {0, 3, 1, 2};
        reseau.trBout = {0, 1, 2, 3};
        trieBoutsLongueur();
        QCOMPARE(reseau.trLongueur, (TableBouts{0, 10, 20, 30}));
        QCOMPARE(reseau.trXL, (TableBouts{0, 1, 2, 3}));
        QCOMPARE(reseau.trBout, (std::array<int16_t, 4>{0, 2, 3, 1}));
        retablitOrdreBouts();
        QCOMPARE(reseau.trLongueur, (TableBouts{0, 30, 10, 20}));
        QCOMPARE(reseau.trBout, (std::array<int16_t, 4>{0, 1, 2, 3}));
    }

    void ordreDesBoutsToutesPermutations() {
        reseau.typeLigne = 3;
        // next_permutation reaches every order only when it starts from the ascending one. It is
        // given the range after slot 0, so the filler stays in place.
        std::array<int16_t, 4> p{0, 1, 2, 3};
        do {
            reseau.trBout = p;
            // Each length is ten times its end's number, so the order 2, 3, 1 starts as 20, 30, 10
            // and a right restoration always reads 10, 20, 30.
            for (int k = 1; k <= 3; ++k) reseau.trLongueur[k] = p[k] * 10;
            retablitOrdreBouts();
            QCOMPARE(reseau.trBout, (std::array<int16_t, 4>{0, 1, 2, 3}));
            QCOMPARE(reseau.trLongueur, (TableBouts{0, 10, 20, 30}));
        } while (std::next_permutation(p.begin() + 1, p.end()));
    }

    // For another line type both calls must leave the tables alone, even though these lengths are
    // unsorted and trBout is not in order.
    void ordreSeulementPourTroisBouts() {
        reseau.typeLigne = 1;
        reseau.trLongueur = {0, 30, 10, 20};
        reseau.trBout = {0, 3, 1, 2};
        trieBoutsLongueur();
        retablitOrdreBouts();
        QCOMPARE(reseau.trLongueur, (TableBouts{0, 30, 10, 20}));
        QCOMPARE(reseau.trBout, (std::array<int16_t, 4>{0, 3, 1, 2}));
    }

    void nomsEtRemplacement() {
        selection.nomPoste = "A";
        selection.nomDepart = "B";
        selection.nomPiquage = "C";
        QCOMPARE(donneNomBout(1), QString("A"));
        QCOMPARE(donneNomBout(3), QString("C"));
        // Ends are numbered from 1 to 3; a number on either side gives an empty name, not an
        // error.
        QCOMPARE(donneNomBout(0), QString());
        QCOMPARE(donneNomBout(4), QString());
        QCOMPARE(remplaceTout("a : b : c", " : ", "\\"), QString("a\\b\\c"));
        // The replacement contains the text searched for. Each original letter is replaced once
        // and the result is not searched again, so three letters give six.
        QCOMPARE(remplaceTout("aaa", "a", "aa"), QString("aaaaaa"));
    }
};

QTEST_MAIN(TestNumerique)
#include "tst_numerique.moc"
