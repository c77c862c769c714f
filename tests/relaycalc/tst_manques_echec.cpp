// What a failed calculation left without a value, without a window: what the
// failed step did not reach or left empty, what the user gives or empties,
// what a rule on a typed value chose, and what "Drop" gives back.
#include "outils_test.h"
#include "relaycalc/manques_echec.h"

#include <QObject>
#include <QTest>
#include <set>

class TestManquesEchec : public QObject {
    Q_OBJECT
    QObject rd, x1, tempo, groupe;
    using Cles = std::vector<QObject*>;

private slots:
    void initTestCase() { preparationTest(); }

    // Of the controls shown, one the step did not write, or wrote without a
    // value, is missing; one written with a value is not. Given by the user,
    // it no longer is; emptied again, it is.
    void entreeEchouee() {
        ManquesEchec m;
        const std::set<QObject*> avecValeur{&x1, &groupe};
        {
            const ManquesEchec::Releve releve(m);
            m.ecrit(&x1);
            m.ecrit(&tempo);
        }
        // Written outside the step: not reached by it.
        m.ecrit(&groupe);
        m.entreeEchouee({&rd, &x1, &tempo, &groupe}, [&](QObject* c) { return avecValeur.count(c) != 0; });
        const auto rang = [this](QObject* c) { return c == &groupe ? 0 : c == &tempo ? 1 : 2; };
        QCOMPARE(m.dansLOrdre(rang), (Cles{&groupe, &tempo, &rd}));
        QVERIFY(!m.manque(&x1));
        m.donne(&rd);
        QVERIFY(!m.manque(static_cast<const QObject*>(&rd)));
        m.reprend(&rd);
        QVERIFY(m.manque(&rd));
        // A row a choice hid is none of the setting's values any more.
        m.oublieCaches([this](QObject* c) { return c != &tempo; });
        QCOMPARE(m.dansLOrdre(rang), (Cles{&groupe, &rd}));
        // A proposal computed those that now hold a value.
        m.calcules([this](QObject* c) { return c == &groupe; });
        QCOMPARE(m.dansLOrdre(rang), Cles{&rd});
        QVERIFY(!m.complet());
    }

    // A rule run on a typed value gives the missing controls it writes that
    // the window takes as given (an option group), only while it runs; "Drop"
    // gives back what was missing as the window opened.
    void deductionEtOuverture() {
        ManquesEchec m;
        m.entreeEchouee({&rd, &groupe, &x1}, [](QObject*) { return false; });
        m.retientOuverture();
        {
            const ManquesEchec::Deduction deduction(m);
            m.ecrit(&groupe);
            m.ecrit(&x1);
            QVERIFY(m.deduit(&groupe) && m.deduit(&x1));
            m.donneDeduits([this](QObject* c) { return c == &groupe; });
        }
        QVERIFY(!m.deduit(&x1));
        QVERIFY(!m.manque(&groupe) && m.manque(&x1));
        m.donne(&rd);
        m.donne(&x1);
        QVERIFY(m.complet());
        m.remetOuverture();
        QVERIFY(m.manque(&rd) && m.manque(&groupe) && m.manque(&x1));
        QVERIFY(m.manquaitOuverture(&groupe));
    }
};

QTEST_MAIN(TestManquesEchec)
#include "tst_manques_echec.moc"
