// Every remedy a settings window names, followed as its user reads it
// (suivi_remedes.h), on five lines, from the proposal and from values typed
// that break a check. Every alternative a remedy offers is tried once from
// the start.
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "reseau_test.h"
#include "suivi_remedes.h"

namespace {
using namespace suivi_remedes;

// The lines of the roads.
enum Ligne {
    commune,       // 225 kV, 50 km, 2000/1
    ligne400,      // 400 kV, 60 km, 18 Ω at 80°, R0 12 / X0 50, 2000/1, 2000 A, transformers 40 / 50 Ω
    ligne90,       // 90 kV, 30 km, 800/5
    client350,     // 63 kV customer supply, 20 km, 1000/5, 350 A
    client1500,    // the same at 1500 A
    commune11,     // the common line with current transformers of 1/1, a slip of the network window
    forgeac,       // 63 kV customer feeder, 8 km, 400/5, 400 A, transformers 7 / 20 Ω
    ligne225a18,   // 225 kV, 30 km, 2000/1, transformers 18 Ω at both ends
    ligne90a2000,  // 90 kV, 10 km, 2000/5
    double90,      // 90 kV double line, 10.24 km, 1500/1, transformers 25.5 / 16.1 Ω (seed 31337, line 20)
};
const char* const nomsLignes[] = {"common line", "400 kV line", "90 kV line at 800/5",
                                  "63 kV customer supply at 350 A", "63 kV customer supply at 1500 A",
                                  "common line at 1/1", "63 kV customer feeder FORGEAC / PAPETERIE",
                                  "225 kV 30 km with 18 Ω transformers", "90 kV 10 km at 2000/5",
                                  "90 kV double line at 1500/1"};


void poseLigne(int modele, Ligne l) {
    EtatReseau& r = reseau;
    switch (l) {
    case commune: ligneDuNiveau(modele, 225, 50, 2000, 1); break;
    case ligne400: ligne400kV(modele); break;
    case ligne90: ligneDuNiveau(modele, 90, 30, 800, 5); break;
    case commune11: ligneDuNiveau(modele, 225, 50, 1, 1); break;
    case client350:
    case client1500:
        ligneDuNiveau(modele, 63, 20, 1000, 5);
        r.typeLiaison = 3;
        r.courantTotalClient = l == client350 ? 350 : 1500;
        r.transitCourant = r.courantTotalClient;
        calculTransit();
        break;
    case forgeac: poseLigne(modele, ligneForgeac()); break;
    case ligne225a18:
        ligneDuNiveau(modele, 225, 30, 2000, 1);
        r.xTransfoLocal = r.xTransfoA = 18;
        r.xTransfoDistant = r.xTransfoB = 18;
        calculReseau();
        break;
    case ligne90a2000: ligneDuNiveau(modele, 90, 10, 2000, 5); break;
    case double90: poseLigne(modele, genereLigne(31337, 20)); break;
    }
}

const Depart proposition{"the proposal", {}};

Cas cas(int modele, Ligne l, const Depart& d) {
    return {modele, [l](int m) { poseLigne(m, l); }, QString::fromUtf8(nomsLignes[l]), d};
}

// Starts typed to break a check, by model and line: the box by its name in
// a refusal or a remedy, the value.
struct Rangee {
    int modele;
    Ligne ligne;
    Depart depart;
};
const std::vector<Rangee>& departsSaisis() {
    static const std::vector<Rangee> d = {
        {codeSA511, commune11, proposition},
        {codeSA511, commune, {"X2 25", {{"X2", "25"}}}},
        {codeSA511, commune, {"X2 15", {{"X2", "15"}}}},
        {codeEpac, commune, {"zone 2 15", {{"zone 2", "15"}}}},
        {codePDS, commune, {"X2 15", {{"X2", "15"}}}},
        {codePXLC, commune, {"X2 15", {{"X2", "15"}}}},
        {codePXLN, commune, {"second zone 90", {{"the second zone", "90"}}}},
        {codeSA511, commune, {"X + A 50", {{"X + A", "50"}}}},
        {codeSA511, commune, {"X + A 60", {{"X + A", "60"}}}},
        {codeSA511, commune, {"X - A 36", {{"X - A", "36"}}}},
        {codeEpac, commune, {"zone 2 25", {{"zone 2", "25"}}}},
        {codeEpac, commune, {"zone 4 55", {{"zone 4", "55"}}}},
        {codeEpac, commune, {"zone 5 36", {{"zone 5", "36"}}}},
        {codePD3A, commune, {"forward reactance 55", {{"the forward reactance", "55"}}}},
        {codePD3A, ligne400, {"backward reactance 20", {{"the backward reactance", "20"}}}},
        {codePD3A, commune,
         {"first zone 8, second zone 10, forward reactance 25",
          {{"the desired first zone reactance", "8"}, {"the desired second zone reactance", "10"},
           {"the forward reactance", "25"}}}},
        {codePDS, commune, {"X3 20", {{"X3", "20"}}}},
        {codePDS, commune, {"X3 55", {{"X3", "55"}}}},
        {codePDS, ligne400, {"X4 20", {{"X4", "20"}}}},
        {codePDS, commune, {"X1 4,2 and X2 21", {{"X1", "4,2"}, {"X2", "21"}}}},
        {codePDS, commune, {"X2 23 and X1 23", {{"X2", "23"}, {"X1", "23"}}}},
        {codePXLC, commune, {"X4 60", {{"X4", "60"}}}},
        {codePXLC, commune, {"k5 1", {{"k5", "1"}}}},
        {codePXLC, commune, {"δ 1", {{"δ", "1"}}}},
        {codePXLN, commune, {"limit of forward pick up 250", {{"the limit of forward pick up", "250"}}}},
        {codePXLN, commune, {"limit of backward pick up 150", {{"the limit of backward pick up", "150"}}}},
        {codePXLN, ligne400, {"ΔR 20", {{"ΔR", "20"}}}},
        // Z2 under the close transformers, over what the third zone check
        // asks and under what keeps q1 at 22: a narrow band holds.
        {codeRAZOA, double90, proposition},
        // The feeder's road: zone 1 at 84 % of the line, δ and k5 typed.
        {codePXLC, forgeac,
         {"X1 0,36, X2 0,77, X4 1,37, k5 0,25 and δ 0,2",
          {{"X1", "0,36"}, {"X2", "0,77"}, {"X4", "1,37"}, {"k5", "0,25"}, {"δ", "0,2"}}}},
    };
    return d;
}

// The rows whose remedies are not mended yet: each still runs, its faults
// shown as expected failures; a row leaves the list when it passes.
const QStringList routesEnAttente = {
};

// A row of the list: its faults are expected.
void attendSiEnAttente() {
    if (routesEnAttente.contains(QStringLiteral("%1:%2").arg(QString::fromUtf8(QTest::currentTestFunction()),
                                                             QString::fromUtf8(QTest::currentDataTag()))))
        QEXPECT_FAIL("", "its remedies are not mended yet", Continue);
}

// A row's faults and road, told whole.
QString rapport(const QStringList& fautes, const QStringList& ecrit) {
    return rapportFautes(QString::fromUtf8(QTest::currentDataTag()), fautes, ecrit);
}

void lignes() {
    QTest::addColumn<Cas>("cas");
    for (int m = codeSA511; m <= codeS321; ++m)
        for (int l : {commune, ligne400, ligne90, client350, client1500, ligne225a18, ligne90a2000})
            QTest::addRow("%s, %s", modeleRelais(m)->nom, nomsLignes[l]) << cas(m, Ligne(l), proposition);
    for (const Rangee& c : departsSaisis()) {
        if (c.depart.saisies.empty())
            QTest::addRow("%s, %s", modeleRelais(c.modele)->nom, nomsLignes[c.ligne]) << cas(c.modele, c.ligne, c.depart);
        else
            QTest::addRow("%s, %s, %s typed", modeleRelais(c.modele)->nom, nomsLignes[c.ligne], c.depart.nom)
                << cas(c.modele, c.ligne, c.depart);
    }
}

}  // namespace

class TestRemedesSuivis : public QObject {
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

    // The twelve models on the five lines, from their proposals, and from
    // values typed that break a check: the remedies followed, the first move
    // of the first gap each step.
    void suitLesRemedes_data() { lignes(); }
    void suitLesRemedes() {
        QFETCH(Cas, cas);
        const Route r = parcourt(cas);
        if (qEnvironmentVariableIsSet("VORTE_ROUTE")) qInfo().noquote() << r.ecrit.join('\n');
        attendSiEnAttente();
        QVERIFY2(r.fautes.isEmpty(), qPrintable(rapport(r.fautes, r.ecrit)));
    }

    // Each move of each gap at the start, alone, from a fresh window.
    void chaqueRemede_data() { lignes(); }
    void chaqueRemede() {
        QFETCH(Cas, cas);
        // The moves of the gaps at the start, counted: the road (of no gap's
        // move) stops there.
        std::vector<int> coups;
        const Choix inventaire{-1, 0};
        parcourt(cas, &inventaire, &coups);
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
        attendSiEnAttente();
        QVERIFY2(fautes.isEmpty(), qPrintable(rapport(fautes, ecrit)));
    }
};

QTEST_MAIN(TestRemedesSuivis)
#include "tst_remedes_suivis.moc"
