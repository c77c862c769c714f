// What a settings window's user typed and kept, without a window: which
// typed values a proposal replaced, the order kept values go back in, what
// each answer to a proposal's question keeps, and how the question names
// them.
#include "outils_test.h"
#include "relaycalc/questions_reglage.h"
#include "relaycalc/reglages.h"
#include "relaycalc/saisies_reglage.h"

#include <QObject>
#include <QTest>
#include <algorithm>
#include <map>

Q_DECLARE_METATYPE(SaisiesReglage::Reponse)
Q_DECLARE_METATYPE(SaisiesReglage::Conduite)

namespace {
using Cles = std::vector<QObject*>;

// What the window shows of each control, as the test sets it.
struct Fenetre {
    std::map<QObject*, QString> textes;
    std::map<QObject*, bool> coches;
    SaisiesReglage::Vu vu() const {
        return [this](QObject* o) { return textes.count(o) ? textes.at(o) : QString(); };
    }
    std::function<bool(QObject*)> coche() const {
        return [this](QObject* o) { return coches.count(o) && coches.at(o); };
    }
};
}  // namespace

class TestSaisiesReglage : public QObject {
    Q_OBJECT
    QObject a, b, c, option1, option2;

private slots:
    void initTestCase() { preparationTest(); }

    // In "Return" a proposal over typed values asks first; in "Modify", or
    // a window opened in it, or after a failed proposal, the typed values
    // are computed from, outside the proposal mode; an answer holds for the
    // rest of the act.
    void conduite_data() {
        using C = SaisiesReglage::Conduite;
        using R = SaisiesReglage::Reponse;
        QTest::addColumn<bool>("tapee");
        QTest::addColumn<bool>("echec");
        QTest::addColumn<bool>("retour");
        QTest::addColumn<bool>("ouverteEnModifier");
        QTest::addColumn<R>("reponse");
        QTest::addColumn<C>("attendue");
        QTest::newRow("Return, typed") << true << false << true << false << R::aucune << C::proposition;
        QTest::newRow("Return, nothing typed") << false << false << true << false << R::aucune << C::telle;
        QTest::newRow("Modify, typed") << true << false << false << false << R::aucune << C::telle;
        QTest::newRow("Return, opened in Modify") << true << false << true << true << R::aucune << C::horsProposition;
        QTest::newRow("Return, after a failure") << true << true << true << false << R::aucune << C::horsProposition;
        QTest::newRow("Return, kept earlier") << true << false << true << false << R::annuler << C::horsProposition;
        QTest::newRow("Return, stayed") << true << false << true << false << R::rester << C::rien;
        QTest::newRow("Return, replaced") << true << false << true << false << R::continuer << C::proposition;
    }
    void conduite() {
        QFETCH(bool, tapee);
        QFETCH(bool, echec);
        QFETCH(bool, retour);
        QFETCH(bool, ouverteEnModifier);
        QFETCH(SaisiesReglage::Reponse, reponse);
        QFETCH(SaisiesReglage::Conduite, attendue);
        SaisiesReglage s;
        if (tapee) s.tape(&a, QStringLiteral("0"), QStringLiteral("300"));
        QCOMPARE(s.conduite({echec, retour, ouverteEnModifier, reponse}), attendue);
    }

    // One answer holds for the whole act, nested acts included, and ends
    // with the outermost; one carried from a box left for OK or a tab is
    // where the next act starts.
    void actes() {
        using R = SaisiesReglage::Reponse;
        ActesReglage actes;
        {
            const ActesReglage::Acte dehors(actes);
            QVERIFY(actes.exterieur());
            actes.reponse = R::annuler;
            {
                const ActesReglage::Acte dedans(actes);
                QVERIFY(actes.enCours() && !actes.exterieur());
                QCOMPARE(actes.reponse, R::annuler);
            }
            QCOMPARE(actes.reponse, R::annuler);
            actes.porte(R::rester);
        }
        QVERIFY(!actes.enCours());
        QCOMPARE(actes.reponse, R::aucune);
        {
            const ActesReglage::Acte clic(actes);
            QCOMPARE(actes.reponse, R::rester);
        }
        const ActesReglage::Acte suivant(actes);
        QCOMPARE(actes.reponse, R::aucune);
    }

    // A typed value is replaced only where the box no longer shows it as
    // typed: 0 is a value (a timer shown "not set" replaced it), a value
    // typed with thousands separators is kept as the box writes it.
    void remplacees_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("montre");
        QTest::addColumn<bool>("remplacee");
        QTest::newRow("zero kept") << "0" << "0" << false;
        QTest::newRow("zero shown not set") << "0" << "" << true;
        QTest::newRow("thousands kept") << "16000" << "16000" << false;
        QTest::newRow("thousands proposed") << "16000" << "0" << true;
        QTest::newRow("timer emptied kept") << "" << "" << false;
        QTest::newRow("timer emptied, proposal sets it") << "" << "300" << true;
    }
    void remplacees() {
        QFETCH(QString, tape);
        QFETCH(QString, montre);
        QFETCH(bool, remplacee);
        SaisiesReglage s;
        Fenetre f;
        s.tape(&a, tape, QStringLiteral("12"));
        f.textes[&a] = montre;
        QCOMPARE(s.remplacees(f.vu()) == Cles{&a}, remplacee);
        // Kept, it goes back as typed.
        s.garde({&a});
        QCOMPARE(s.gardeesRemplacees(f.vu(), f.coche()) == Cles{&a}, remplacee);
        QCOMPARE(s.texte(&a), tape);
    }

    // Kept values and choices go back in the order last typed, each against
    // the ones typed before it; one not kept, or a choice the proposal left
    // as chosen, does not go back.
    void ordreDesGardees() {
        SaisiesReglage s;
        Fenetre f;
        s.tape(&a, QStringLiteral("5,26"), QStringLiteral("11,00"));
        s.tape(&b, QStringLiteral("60"), QStringLiteral("65"));
        s.clique(&option1, true);
        s.tape(&c, QStringLiteral("0"), QStringLiteral("300"));
        // a typed again after the others.
        s.tape(&a, QStringLiteral("5,30"), QStringLiteral("ignored"));
        s.clique(&option2, true);
        s.garde({&a, &b, &c, &option1, &option2});
        f.textes = {{&a, "11,00"}, {&b, "65"}, {&c, ""}};
        f.coches = {{&option1, false}, {&option2, true}};
        QCOMPARE(s.gardeesRemplacees(f.vu(), f.coche()), (Cles{&b, &option1, &c, &a}));
        // Typed again, a kept value is a new one, asked about again.
        s.tape(&b, QStringLiteral("61"), QString());
        QCOMPARE(s.gardeesRemplacees(f.vu(), f.coche()), (Cles{&option1, &c, &a}));
        Cles tous{&c, &option2, &b, &a, &option1};
        s.rangeCommeTapees(tous);
        QCOMPARE(tous, (Cles{&option1, &c, &a, &option2, &b}));
    }

    // "Keep" keeps the values until retyped; the proposal's own answer takes
    // them from the user; "Continue" on the return question gives them up
    // for what the box showed before it was first typed.
    void reponses() {
        SaisiesReglage s;
        s.tape(&a, QStringLiteral("0"), QStringLiteral("300"));
        s.tape(&a, QStringLiteral("100"), QStringLiteral("0"));
        s.tape(&b, QStringLiteral("16000"), QStringLiteral("20"));
        s.clique(&option1, true);
        s.garde({&a});
        QVERIFY(s.gardee(&a) && !s.gardee(&b));
        s.remplace({&b});
        QVERIFY(!s.tapee(&b));
        QVERIFY(s.tapee(&a) && s.gardee(&a));
        QCOMPARE(s.abandonne(&a), std::optional<QString>(QStringLiteral("300")));
        QVERIFY(!s.tapee(&a) && !s.gardee(&a));
        QCOMPARE(s.abandonne(&a), std::nullopt);
        // A choice given up is no longer chosen; it showed nothing typed.
        QCOMPARE(s.abandonne(&option1), std::nullopt);
        QVERIFY(s.rien());
    }

    // A refused entry puts back what the box held as typed, kept included;
    // a box never typed stays untyped.
    void entreeRefusee() {
        SaisiesReglage s;
        s.tape(&a, QStringLiteral("0"), QStringLiteral("300"));
        s.garde({&a});
        const SaisiesReglage::Retenue avantA = s.retient(&a);
        const SaisiesReglage::Retenue avantB = s.retient(&b);
        s.tape(&a, QStringLiteral("1e300"), QString());
        s.tape(&b, QStringLiteral("abc"), QString());
        s.remet(avantA);
        s.remet(avantB);
        QCOMPARE(s.texte(&a), QStringLiteral("0"));
        QVERIFY(s.gardee(&a));
        QVERIFY(!s.tapee(&b));
    }

    // One option of a group chosen replaces the group's earlier choice;
    // the return question names what stands right of the page chosen.
    void choixEtPages() {
        SaisiesReglage s;
        s.clique(&option1, true);
        s.clique(&option2, true, {&option1, &option2});
        QCOMPARE(s.choisis(), Cles{&option2});
        QCOMPARE(s.choix(&option2), std::optional<bool>(true));
        s.tape(&a, QStringLiteral("1"), QString());
        s.tape(&b, QStringLiteral("2"), QString());
        const std::map<QObject*, int> pages{{&a, 0}, {&b, 2}, {&option2, 1}};
        Cles droite = s.apresPage(0, [&](QObject* o) { return pages.at(o); });
        std::sort(droite.begin(), droite.end());
        Cles attendu{&b, &option2};
        std::sort(attendu.begin(), attendu.end());
        QCOMPARE(droite, attendu);
        QVERIFY(s.apresPage(2, [&](QObject* o) { return pages.at(o); }).empty());
    }

    // The proposal question names each typed value as typed (0 is a value,
    // an emptied timer is "not set", a long number in short), the value its
    // rule holds it at where that differs, and the value proposed.
    void question_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("garde");
        QTest::addColumn<QString>("propose");
        QTest::addColumn<QString>("ligne");
        QTest::newRow("zero") << "0" << "0" << "300" << "- T2: typed 0, proposed 300";
        QTest::newRow("timer emptied") << "" << "" << "300" << "- T2: typed " + texteNonReglee() + ", proposed 300";
        QTest::newRow("proposal leaves it not set") << "0" << "0" << "" << "- T2: typed 0, proposed " + texteNonReglee();
        QTest::newRow("held in range") << "16000" << "3000" << "300" << "- T2: typed 16000 (kept as 3000), proposed 300";
        QTest::newRow("long number")
            << "1000000000000000000000000" << "1000000000000000000000000" << "300" << "- T2: typed 1E+24, proposed 300";
    }
    void question() {
        QFETCH(QString, tape);
        QFETCH(QString, garde);
        QFETCH(QString, propose);
        QFETCH(QString, ligne);
        const QString t = questions_reglage::texteSaisies({{QStringLiteral("T2"), tape, garde, propose}}, {},
                                                          questions_reglage::But::ok);
        QCOMPARE(t.split(QStringLiteral("\r\n")).value(1), ligne);
        QVERIFY(t.endsWith(QStringLiteral("Keep: confirm what you typed. Stay: back to the window, nothing confirmed.")));
    }

    // A move said on a value lasts while its box shows the text moved to,
    // and until the box is typed again.
    void deplacements() {
        SaisiesReglage s;
        Fenetre f;
        s.deplace(&a, QStringLiteral("cut at 51,20"), QStringLiteral("51,20"));
        f.textes[&a] = QStringLiteral("51,20");
        QCOMPARE(s.phrasesDeplacements(f.vu()), QStringList{QStringLiteral("cut at 51,20")});
        f.textes[&a] = QStringLiteral("50,00");
        QVERIFY(s.phrasesDeplacements(f.vu()).isEmpty());
        f.textes[&a] = QStringLiteral("51,20");
        s.tape(&a, QStringLiteral("51,20"), QString());
        QVERIFY(!s.deplacee(&a));
        QVERIFY(s.phrasesDeplacements(f.vu()).isEmpty());
    }
};

QTEST_MAIN(TestSaisiesReglage)
#include "tst_saisies_reglage.moc"
