// How a settings window's acts run over what the user typed, on a window
// made of texts alone: a proposal over a typed value asks, and each answer
// leaves the value as it says; a kept value stays kept through the next
// proposal; a switch puts typed and tied values back; a timer set stays set
// through a click that clears it.
#include "app/etat.h"
#include "core/variables.h"
#include "outils_test.h"
#include "relaycalc/conduite_saisies.h"
#include "relaycalc/reglages.h"

#include <QObject>
#include <QTest>

Q_DECLARE_METATYPE(ConduiteSaisies::Sortie)

namespace {
using Textes = std::map<QObject*, QString>;

// A window whose boxes are texts; its questions answer `reponse` (the
// button's index) and are counted.
struct Fenetre : ConduiteSaisies {
    Textes textes;
    int reponse = 1;
    int questions = 0;
    Sortie quitte = Sortie::aucune;

    using ConduiteSaisies::basculeFonction;
    using ConduiteSaisies::gardeSaisies;
    using ConduiteSaisies::Lien;
    using ConduiteSaisies::m_actes;
    using ConduiteSaisies::m_liens;
    using ConduiteSaisies::m_saisies;
    using ConduiteSaisies::m_temporisations;

    void tape(QObject* o, const QString& t) {
        m_saisies.tape(o, t, textes[o]);
        textes[o] = t;
    }

    bool fermee() const override { return false; }
    bool enModifier() const override { return false; }
    Sortie sortie() const override { return quitte; }
    Vue vue() override { return std::make_shared<const Textes>(textes); }
    void remetVue(const Vue& v) override { textes = *static_cast<const Textes*>(v.get()); }
    QString texteBoite(Cle o) const override { return textes.count(o) ? textes.at(o) : QString(); }
    void ecritBoite(Cle o, const QString& t) override { textes[o] = t; }
    QString texteLu(Cle o) const override { return texteBoite(o); }
    bool cocheDe(Cle) const override { return false; }
    bool texteChange(const QObject*) const override { return true; }
    bool enSaisie(Cle) const override { return false; }
    void videBoite(Cle o) override { textes[o].clear(); }
    void videLibelle(QLabel*) override {}
    Cle focusCle() const override { return nullptr; }
    void rangeCommeLaFenetre(std::vector<Cle>&) override {}
    QStringList autresChangements(const Vue&, const Vue&, const std::vector<Cle>&) const override { return {}; }
    int pose(const QString&, const QString&, const std::array<QString, 3>&, int) override {
        ++questions;
        return reponse;
    }
    QString nomDe(Cle o) const override { return o->objectName(); }
    QString ligneChoixDe(Cle, bool) const override { return {}; }
    void remetSaisie(Cle o) override { passeRegle(o, m_saisies.texte(o)); }
    void passeRegle(Cle o, const QString& t) override {
        textes[o] = t;
        remetTemporisation(o);
    }
    QString horsPlage(Cle, const QString&) const override { return {}; }
    bool manque(const QObject*) const override { return false; }
    void majNotes() override {}
    void differeNotes(const std::function<void()>& f) override { f(); }
};
}  // namespace

class TestConduiteSaisies : public QObject {
    Q_OBJECT
    QObject x, y, z;

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        reinitialiseEtat();
        core.modeReglerTout = true;
    }
    void cleanup() { reinitialiseEtat(); }

    // X typed 12 where the proposal writes 5. The second act proposes
    // again: a value kept goes around it, unasked.
    void reponses_data() {
        QTest::addColumn<int>("bouton");
        QTest::addColumn<ConduiteSaisies::Sortie>("sortie");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<bool>("gardee");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("ensuite");
        using S = ConduiteSaisies::Sortie;
        QTest::newRow("Replace") << 0 << S::aucune << "5" << false << 1 << "5";
        QTest::newRow("Keep") << 1 << S::aucune << "12" << true << 1 << "12";
        QTest::newRow("Stay") << 2 << S::aucune << "12" << false << 1 << "5";
        QTest::newRow("left for another control") << 1 << S::versControle << "12" << false << 0 << "5";
    }
    void reponses() {
        QFETCH(int, bouton);
        QFETCH(ConduiteSaisies::Sortie, sortie);
        QFETCH(QString, apres);
        QFETCH(bool, gardee);
        QFETCH(int, questions);
        QFETCH(QString, ensuite);
        Fenetre f;
        f.reponse = bouton;
        f.quitte = sortie;
        f.textes[&x] = "3";
        f.tape(&x, "12");
        const auto propose = [&] {
            if (core.modeReglerTout) f.textes[&x] = "5";
        };
        f.gardeSaisies(propose);
        QCOMPARE(f.textes[&x], apres);
        QCOMPARE(f.m_saisies.gardee(&x), gardee);
        QCOMPARE(f.questions, questions);
        QVERIFY(!f.m_actes.enCours());

        // The next act: "Replace" below takes the proposal where nothing
        // was kept.
        f.reponse = 0;
        f.quitte = ConduiteSaisies::Sortie::aucune;
        f.gardeSaisies(propose);
        QCOMPARE(f.textes[&x], ensuite);
    }

    // A switch proposing X, Y and Z: X typed and Y tied to it go back as
    // they stood, without a question; Z, neither, takes the proposal.
    void basculeFonction() {
        Fenetre f;
        f.textes = {{&x, "3"}, {&y, "7"}, {&z, "1"}};
        f.tape(&x, "12");
        f.m_liens.push_back({{&x, &y}, [] { return true; }, "X ≤ Y", "raise Y", {}});
        f.basculeFonction([&] { f.textes = {{&x, "5"}, {&y, "9"}, {&z, "9"}}; });
        QCOMPARE(f.textes[&x], QString("12"));
        QCOMPARE(f.textes[&y], QString("7"));
        QCOMPARE(f.textes[&z], QString("9"));
        QCOMPARE(f.questions, 0);
    }

    // A timer set (typed 0 included) stays set, as it stood, through a click
    // whose proposal clears the timers.
    void temporisationGardee() {
        Fenetre f;
        f.textes[&x] = "0";
        f.m_temporisations.push_back({&x, "PD3A_t1", {}});
        regleTemporisation("PD3A_t1");
        f.basculeFonction([&] {
            oublieTemporisation("PD3A_t1");
            f.textes[&x].clear();
        });
        QVERIFY(temporisationReglee("PD3A_t1"));
        QCOMPARE(f.textes[&x], QString("0"));
    }
};

QTEST_MAIN(TestConduiteSaisies)
#include "tst_conduite_saisies.moc"
