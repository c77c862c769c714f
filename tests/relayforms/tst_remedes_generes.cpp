// Every remedy of the twelve models followed on lines drawn at random over
// what the network windows take (suivi_remedes.h, reseau_test.h): from each
// proposal, the first move of each gap in turn to the end, then every move
// of every gap from the start. The draw is seeded: VORTE_GRAINE gives the
// seed (a fixed one by default), VORTE_LIGNES the number of lines; a
// failure names both and the line, so that its row runs again alone.
#include "reseau_test.h"
#include "suivi_remedes.h"

namespace {
using namespace suivi_remedes;

quint64 graine() {
    bool ok = false;
    const quint64 g = qEnvironmentVariable("VORTE_GRAINE").toULongLong(&ok);
    return ok ? g : 84;
}
int nombreLignes() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VORTE_LIGNES", &ok);
    return ok && n > 0 ? n : 4;
}

const Depart proposition{"the proposal", {}};

void lignes() {
    QTest::addColumn<Cas>("cas");
    const quint64 g = graine();
    for (int i = 0; i < nombreLignes(); ++i) {
        const LigneGeneree l = genereLigne(g, i);
        for (int m = codeSA511; m <= codeS321; ++m)
            QTest::addRow("%s, seed %llu line %d", modeleRelais(m)->nom, g, i)
                << Cas{m, [l](int modele) { poseLigne(modele, l); }, l.texte(), proposition};
    }
}

// A row's faults and road, told whole, with the seed and the line.
QString rapport(const Cas& c, const QStringList& fautes, const QStringList& ecrit) {
    return rapportFautes(QStringLiteral("VORTE_GRAINE=%1, %2: %3")
                             .arg(graine())
                             .arg(QString::fromUtf8(QTest::currentDataTag()), c.nomLigne),
                         fautes, ecrit);
}
}  // namespace

class TestRemedesGeneres : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        MORCEAU_SEUL();
        ScriptModal::vide();
        dechargeFenetresReglage();
        nettoyageTest();
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
    }

    // The first move of the first gap each step, to the end; the boxes'
    // ranges tried where a remedy says no value clears its check.
    void suitLesRemedes_data() { lignes(); }
    void suitLesRemedes() {
        QFETCH(Cas, cas);
        const Route r = parcourt(cas);
        QVERIFY2(r.fautes.isEmpty(), qPrintable(rapport(cas, r.fautes, r.ecrit)));
    }

    // Each move of each gap at the start, alone, from a fresh window.
    void chaqueRemede_data() { lignes(); }
    void chaqueRemede() {
        QFETCH(Cas, cas);
        std::vector<int> coups;
        parcourt(cas, nullptr, &coups);
        QStringList fautes, ecrit;
        for (int e = 0; e < int(coups.size()); ++e)
            for (int c = 0; c < coups[size_t(e)]; ++c) {
                init();
                const Choix choix{e, c};
                const Route r = parcourt(cas, &choix);
                fautes << r.fautes;
                ecrit << r.ecrit;
            }
        fautes.removeDuplicates();
        QVERIFY2(fautes.isEmpty(), qPrintable(rapport(cas, fautes, ecrit)));
    }
};

QTEST_MAIN(TestRemedesGeneres)
#include "tst_remedes_generes.moc"
