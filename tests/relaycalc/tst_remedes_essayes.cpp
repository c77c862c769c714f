// The remedies are tried before they are shown (relaycalc/remedes.h), on a
// small model of three boxes A, B and C held in the live settings: a move
// that brings another gap, breaks a tie or leaves a value that cannot be
// shown is not named; a move whose box a tie holds is named with the other
// box moved too; where the model's moves all fail, the boxes the gap names
// are searched; "no value of A" is said only once A's whole range was
// tried; two gaps asking current transformers of opposite ratios get one
// sentence.
#include "app/etat.h"
#include "core/diagnostics.h"
#include "outils_test.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "relaycalc/remedes.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(std::function<QStringList()>)

namespace {
EtatReglages& R = reglages;
double& A = R.SA511_x[1];
double& B = R.SA511_x[2];
double& C = R.SA511_x[3];

// The model's gaps and remedies, as a row gives them.
struct Modele {
    // The gaps the check records on the settings as they stand.
    std::function<void()> ecarts;
    // What the window would not take (a tie, a value not shown).
    std::function<QStringList()> rompus;
};
Modele modele;

void verifie() {
    effaceEcarts();
    modele.ecarts();
}

ModeleRemedes remedesDe() {
    ModeleRemedes m;
    m.verifie = verifie;
    m.rompus = [] { return modele.rompus ? modele.rompus() : QStringList(); };
    const auto boite = [](const char* nom, double* v, QStringList lies) {
        BoiteRemede b;
        b.noms = QStringList{QString::fromUtf8(nom)};
        b.lies = std::move(lies);
        b.valeur = [v] { return *v; };
        b.tape = [v](double x) { *v = x; };
        b.bas = 0.5;
        b.haut = 20;
        return b;
    };
    m.boites.push_back(boite("A", &A, {"C"}));
    m.boites.push_back(boite("B", &B, {}));
    m.boites.push_back(boite("C", &C, {"A"}));
    return m;
}

Ecart gap(const char* reglage, const QString& remede, int controle = 0) {
    Ecart e{QString::fromUtf8(reglage), 5, 4, QStringLiteral("ΩS"), QStringLiteral("a rule"), remede};
    e.controle = controle;
    return e;
}

// The remedy of the gap of `reglage` after the check and the tries.
QString remedeDe(const char* reglage) {
    verifie();
    essaieRemedes(remedesDe());
    for (const Ecart& e : diag.ecarts)
        if (e.reglage == QString::fromUtf8(reglage)) return e.remede;
    return QStringLiteral("(no gap)");
}
}  // namespace

class TestRemedesEssayes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        reinitialiseEtat();
        modele = {};
        A = 4, B = 5, C = 9;
    }

    // Each row: C as it stands, the gaps the model records (with its
    // remedies), what the window would not take, the remedy shown.
    void remedeMontre_data() {
        QTest::addColumn<double>("c");
        QTest::addColumn<std::function<void()>>("ecarts");
        QTest::addColumn<std::function<QStringList()>>("rompus");
        QTest::addColumn<QString>("attendu");
        // B at 7 clears A's gap but brings B's own: only A's move stays.
        QTest::newRow("a move bringing another gap")
            << 9.0 << std::function<void()>([] {
                   if (A < 5 && B < 6.5)
                       ecart(gap("Gap A", QStringLiteral("raise A to 5,00 ΩS or more, or raise B to 7,00 ΩS")));
                   if (B > 6.8) ecart(gap("Gap B", QStringLiteral("lower B")));
               })
            << std::function<QStringList()>() << QStringLiteral("raise A to 5,00 ΩS or more");
        // A at 5 breaks A ≤ C (C at 4.5): A is named with C moved along.
        QTest::newRow("a tie the move breaks, carried")
            << 4.5 << std::function<void()>([] {
                   if (A < 5) ecart(gap("Gap A", QStringLiteral("raise A to 5,00 ΩS")));
               })
            << std::function<QStringList()>([] {
                   return A > C + 1e-9 ? QStringList{QStringLiteral("A ≤ C")} : QStringList();
               })
            << QStringLiteral("raise A to 5,00 ΩS, with C at 5,00 ΩS");
        // A above 8 leaves a value the window cannot show ("####"); the
        // model's move to 9 is dropped, the search finds 8 is too short
        // and says no value of A clears it.
        QTest::newRow("a move leaving ####")
            << 9.0 << std::function<void()>([] {
                   if (A < 8.5) ecart(gap("Gap A", QStringLiteral("raise A to 9,00 ΩS"), 7));
               })
            << std::function<QStringList()>([] {
                   return A > 8 + 1e-9 ? QStringList{QStringLiteral("#### in A")} : QStringList();
               })
            << QStringLiteral("no value of A or C clears it without breaking a tie: check the current transformers' "
                              "ratio, the transformers' reactances and the load currents in the network values");
        // While A ≤ C is broken the rule computes nothing and the gap
        // stays: A is tried with C carried along at the ratio it stands to
        // A (4,5 / 4).
        QTest::newRow("a tie carried along where the rule stops")
            << 4.5 << std::function<void()>([] {
                   if (A < 5 || A > C + 1e-9) ecart(gap("Gap A", QStringLiteral("raise A to 5,00 ΩS"), 9));
               })
            << std::function<QStringList()>([] {
                   return A > C + 1e-9 ? QStringList{QStringLiteral("A ≤ C")} : QStringList();
               })
            << QStringLiteral("raise A to 5,00 ΩS, with C at 5,63 ΩS");
        // The model says no value clears it; B at 2,99 or less does.
        QTest::newRow("a move the model missed")
            << 9.0 << std::function<void()>([] {
                   if (B >= 3) ecart(gap("Gap B", QStringLiteral("none does on this line: check the network values"), 9));
               })
            << std::function<QStringList()>() << QStringLiteral("lower B to 2,99 ΩS, or check the network values");
        // 1.2 × B within A: A alone past 5,5 and B alone under 4,5 each
        // bring a gap of their own; B lowered to 4,58 with A raised as far
        // as it goes clears it.
        QTest::newRow("a joint move of the boxes the check ties")
            << 9.0 << std::function<void()>([] {
                   if (1.2 * B > A + 1e-9)
                       ecart(gap("Gap of A and B", QStringLiteral("none does on this line: check the network values"), 9));
                   if (A > 5.5 + 1e-9) ecart(gap("Gap A2", QStringLiteral("lower A"), 3));
                   if (B < 4.5 - 1e-9) ecart(gap("Gap B2", QStringLiteral("raise B"), 4));
               })
            << std::function<QStringList()>()
            << QStringLiteral("raise A to 5,50 ΩS, with B at 4,58 ΩS, or check the network values");
        // C holds no value: its range was not walked, and the remedy says
        // so rather than that no value of it clears the gap.
        QTest::newRow("a box holding no value")
            << std::numeric_limits<double>::quiet_NaN() << std::function<void()>([] {
                   if (!(A + C >= 12)) ecart(gap("Gap of C", QStringLiteral("raise A to 7,00 ΩS"), 9));
               })
            << std::function<QStringList()>()
            << QStringLiteral("C holds no value, so it was not tried (type one first); no value of A clears it: check "
                              "the current transformers' ratio, the transformers' reactances and the load currents in "
                              "the network values");
        // Words before the moves that read "####" are not shown.
        QTest::newRow("words reading ####")
            << 9.0 << std::function<void()>([] {
                   if (A < 5) ecart(gap("Gap A", QStringLiteral("A at #### or more: raise A to 5,00 ΩS"), 9));
               })
            << std::function<QStringList()>() << QStringLiteral("raise A to 5,00 ΩS");
    }
    void remedeMontre() {
        QFETCH(double, c);
        QFETCH(std::function<void()>, ecarts);
        QFETCH(std::function<QStringList()>, rompus);
        QFETCH(QString, attendu);
        C = c;
        modele.ecarts = ecarts;
        modele.rompus = rompus;
        verifie();
        QVERIFY(!diag.ecarts.empty());
        const QString nom = diag.ecarts.front().reglage;
        QCOMPARE(remedeDe(qPrintable(nom)), attendu);
        // The settings are as they stood: the tries are given back.
        QCOMPARE(A, 4.0);
    }

    // Two gaps asking current transformers of opposite ratios: no ratio
    // clears both, one sentence in each.
    void ratiosOpposes() {
        modele.ecarts = [] {
            ecart(gap("Pick-up resistance Rd", QStringLiteral("choose current transformers of a lower ratio")));
            ecart(gap("Backward reactance X4", QStringLiteral("choose current transformers of a higher ratio")));
        };
        const QString phrase = QStringLiteral(
            "no current transformer clears both Pick-up resistance Rd, which asks one of a lower ratio, and Backward "
            "reactance X4, which asks one of a higher ratio: check the line's impedances and the transformers' "
            "reactances in the network values");
        QCOMPARE(remedeDe("Pick-up resistance Rd"), phrase);
        QCOMPARE(remedeDe("Backward reactance X4"), phrase);
    }

    // The moves' words read back: boxes by any of their names, values with
    // a decimal comma, the option clicked, the change of the line.
    void coupsLus() {
        ModeleRemedes m = remedesDe();
        m.options.push_back({QStringLiteral("put the out-of-step blocking out of service"), [] {}, {}});
        const std::vector<CoupRemede> c = coupsDuRemede(
            m, QStringLiteral("no value of A clears both: lower A to 3,50 ΩS, with C at 3,50 ΩS, or put the "
                              "out-of-step blocking out of service, or choose current transformers of a lower ratio, "
                              "or raise D to 2"));
        QCOMPARE(c.size(), size_t(4));
        QCOMPARE(c[0].frappes.size(), size_t(2));
        QCOMPARE(c[0].frappes[0].first, 0);
        QCOMPARE(c[0].frappes[0].second, 3.5);
        QCOMPARE(c[0].frappes[1].first, 2);
        QCOMPARE(c[1].option, 0);
        QVERIFY(c[2].horsReglage);
        QVERIFY(c[3].inconnu);
    }
};

QTEST_MAIN(TestRemedesEssayes)
#include "tst_remedes_essayes.moc"
