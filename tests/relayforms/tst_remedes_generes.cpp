// Every remedy of the twelve models followed on lines drawn at random over
// what the network windows take (suivi_remedes.h, reseau_test.h): from each
// proposal and from values typed over it that break checks (a first zone
// beyond the line, a zone out to the next, a resistive reach into the load),
// the first move of each gap in turn to the end, then every move of every
// gap from the start. The draw is seeded: 40 lines under two seeds by
// default, VORTE_GRAINE gives one, VORTE_LIGNES the number of lines of each;
// a failure names the seed and the line, so that its row runs again alone.
// The rows are shared among several ctest runs by their weight
// (MORCEAU_SEUL, poidsLigne); a heavy model's every-move rows run in parts.
#include "reseau_test.h"
#include "suivi_remedes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
using namespace suivi_remedes;

std::vector<quint64> graines() {
    bool ok = false;
    const quint64 g = qEnvironmentVariable("VORTE_GRAINE").toULongLong(&ok);
    return ok ? std::vector<quint64>{g} : std::vector<quint64>{84, 7};
}
int nombreLignes() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VORTE_LIGNES", &ok);
    return ok && n > 0 ? n : 40;
}
// VORTE_MODELE limits the rows to one model (its code).
bool modeleRetenu(int m) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue("VORTE_MODELE", &ok);
    return !ok || v == m;
}

// The boxes a start typed over the proposal moves, by object name: the
// first zone, the second, the zone or pick-up after it, and a resistive
// reach (a pick-up where the model has none of its own).
struct Boites {
    const char* premiere;
    const char* deuxieme;
    const char* suivante;
    const char* resistance;
};
const Boites boitesModele[] = {
    {},
    {"txtx1", "txtx2", "txtxv", "txtr1"},                          // SA 511
    {"txtX(1)", "txtX(2)", "txtX(3)", "txt_rmoc_bt"},              // EPAC
    {"txtX1_bt", "txtX2_bt", "txtX3_bt", "Txtrd_bt"},              // PD3A
    {"txtX1_bt", "txtX2_bt", "txtX3_bt", "txtRd_bt"},              // PDS
    {"txtX1_bt", "txtX2_bt", "txtX4_bt", "txtX4_bt"},              // PXLC
    {"txtx1_bt", "txtx2_bt", "txtx3_bt", "txtX4_bt"},              // PXLP
    {"txtX(1)", "txtX(2)", "txtX(3)", "txt_rmoc_bt"},              // PXLN
    {"txtX1_bt", "txtX2_bt", "txtx3_bt", "txtr1_bt"},              // RAZOA
    {"txtx1", "txtx2", "txtx3", "txtr3"},                          // REL 100
    {"txt_x_1des", "txt_x_2des", "txt_x_3des", "txt_r_1des"},      // REZ1
    {"txtX1_bt", "txtX2_bt", "txtX2_bt", "txtmr"},                 // RXAP
    {"txtx1_bt", "txtx2_bt", "txtx4_bt", "txtr1_bt"},              // S321-5
};

// The value of box `nom` the window shows, and `v` within the box's range
// as typed.
double valeurDe(FenetreReglage* w, const char* nom) {
    QLineEdit* b = controle<QLineEdit>(w, QString::fromUtf8(nom));
    return b ? litNombre(b) : std::numeric_limits<double>::quiet_NaN();
}
std::vector<std::pair<QString, QString>> tape(FenetreReglage* w, const char* nom, double v) {
    QLineEdit* b = controle<QLineEdit>(w, QString::fromUtf8(nom));
    if (!b || !b->isEnabled() || !std::isfinite(v) || !(v > 0)) return {};
    double bas = 0, haut = 0;
    if (plageDe(b, bas, haut)) v = std::clamp(v, bas, haut);
    return {{QString::fromUtf8(nom), texteSaisi(b, v)}};
}

// The three starts typed over the proposal of model m.
Depart depart(int genre, int m) {
    const Boites& b = boitesModele[m];
    switch (genre) {
    case 0:
        return {"a first zone beyond the line", {}, [b](FenetreReglage* w) {
                    // Within the second zone, so that no tie breaks.
                    return tape(w, b.premiere, std::min(1.35 * valeurDe(w, b.premiere), valeurDe(w, b.deuxieme)));
                }};
    case 1:
        return {"a second zone out to the next", {}, [b](FenetreReglage* w) {
                    const double suivante = valeurDe(w, b.suivante);
                    return tape(w, b.deuxieme, std::strcmp(b.suivante, b.deuxieme) ? suivante : 1.5 * suivante);
                }};
    default:
        return {"a resistive reach into the load", {},
                [b](FenetreReglage* w) { return tape(w, b.resistance, 2.5 * valeurDe(w, b.resistance)); }};
    }
}
const Depart proposition{"the proposal", {}};

// Lines of other draws whose roads went wrong once, run whatever the
// seed: seed, line, model.
struct LigneFixe {
    quint64 graine;
    int ligne;
    int modele;
};
const LigneFixe lignesFixes[] = {
    // 225 kV customer line, 27.7 km, 3000/1, 2914 A: the proposal's problem
    // panel stood over the pages shown for "Modify", so the out-of-step box
    // a remedy unticks could not be reached.
    {555, 6, codePXLP},
    // 90 kV meshed line, 45.7 km, 3000/1, 3037 A: the load area cannot be
    // worked out, and the proposal says to check the load currents.
    {6, 7, codePDS},
};

// Each row of a test function, in the order the rows run: f(graine,
// ligne, modèle, départ).
template <class F>
void pourChaqueLigne(F&& f) {
    const auto modele = [&](quint64 g, int i, const LigneGeneree& l, int m) {
        const Depart saisi = depart((i + m) % 3, m);
        for (const Depart* d : {&proposition, &saisi}) f(g, i, l, m, *d);
    };
    const std::vector<quint64> tirees = graines();
    for (const quint64 g : tirees)
        for (int i = 0; i < nombreLignes(); ++i) {
            const LigneGeneree l = genereLigne(g, i);
            for (int m = codeSA511; m <= codeS321; ++m)
                if (modeleRetenu(m)) modele(g, i, l, m);
        }
    // A fixed line the draw holds already is not run twice.
    for (const LigneFixe& x : lignesFixes)
        if (modeleRetenu(x.modele) &&
            !(x.ligne < nombreLignes() && std::find(tirees.begin(), tirees.end(), x.graine) != tirees.end()))
            modele(x.graine, x.ligne, genereLigne(x.graine, x.ligne), x.modele);
}

// What a row of model m costs, about (the mean of a row, in tenths of a
// second, by model code): the road of the first moves, or every move of
// every gap tried from the start.
double poidsLigne(int m, bool chaqueCoup) {
    static const double suivis[] = {0, 0.25, 0.3, 0.7, 0.2, 1.0, 0.9, 0.5, 1.5, 0.2, 2.8, 0.2, 0.2};
    static const double chacun[] = {0, 0.9, 0.9, 2.1, 0.7, 2.4, 3.1, 1.1, 4.4, 0.4, 10.4, 0.7, 0.6};
    return (chaqueCoup ? chacun : suivis)[m];
}
// The rows every move of model m is tried in: a heavy model's moves are
// shared among several rows, each the k-th of every n.
int partiesDe(int m) { return std::max(1, int(std::ceil(poidsLigne(m, true) / 3))); }

// The rows of a test function; `chaqueCoup`: each in its parts.
void lignes(bool chaqueCoup) {
    QTest::addColumn<Cas>("cas");
    QTest::addColumn<quint64>("graine");
    QTest::addColumn<int>("partie");
    QTest::addColumn<int>("parties");
    pourChaqueLigne([&](quint64 g, int i, const LigneGeneree& l, int m, const Depart& d) {
        const Cas c{m, [l](int modele) { poseLigne(modele, l); }, l.texte(), d};
        const int n = chaqueCoup ? partiesDe(m) : 1;
        for (int k = 0; k < n; ++k) {
            if (n == 1)
                QTest::addRow("%s, seed %llu line %d, %s", modeleRelais(m)->nom, g, i, d.nom) << c << g << k << n;
            else
                QTest::addRow("%s, seed %llu line %d, %s, part %d of %d", modeleRelais(m)->nom, g, i, d.nom, k + 1, n)
                    << c << g << k << n;
        }
    });
}

// A row's faults and road, told whole, with the seed and the line.
QString rapport(const Cas& c, quint64 g, const QStringList& fautes, const QStringList& ecrit) {
    return rapportFautes(QStringLiteral("VORTE_GRAINE=%1, %2: %3")
                             .arg(g)
                             .arg(QString::fromUtf8(QTest::currentDataTag()), c.nomLigne),
                         fautes, ecrit);
}
}  // namespace

class TestRemedesGeneres : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        preparationTest();
        std::vector<double> poids;
        for (const bool chaqueCoup : {false, true})
            pourChaqueLigne([&](quint64, int, const LigneGeneree&, int m, const Depart&) {
                const int n = chaqueCoup ? partiesDe(m) : 1;
                for (int k = 0; k < n; ++k) poids.push_back(poidsLigne(m, chaqueCoup) / n);
            });
        poidsDesLignes(poids);
    }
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
    void suitLesRemedes_data() { lignes(false); }
    void suitLesRemedes() {
        QFETCH(Cas, cas);
        QFETCH(quint64, graine);
        const Route r = parcourt(cas);
        QVERIFY2(r.fautes.isEmpty(), qPrintable(rapport(cas, graine, r.fautes, r.ecrit)));
    }

    // Each move of each gap at the start, alone, from a fresh window (of a
    // row in parts, the k-th of every n).
    void chaqueRemede_data() { lignes(true); }
    void chaqueRemede() {
        QFETCH(Cas, cas);
        QFETCH(quint64, graine);
        QFETCH(int, partie);
        QFETCH(int, parties);
        // The moves of the gaps at the start, counted: the road (of no gap's
        // move) stops there.
        std::vector<int> coups;
        const Choix inventaire{-1, 0};
        parcourt(cas, &inventaire, &coups);
        QStringList fautes, ecrit;
        int rang = 0;
        for (int e = 0; e < int(coups.size()); ++e)
            for (int c = 0; c < coups[size_t(e)]; ++c) {
                if (rang++ % parties != partie) continue;
                init();
                const Choix choix{e, c};
                const Route r = parcourt(cas, &choix);
                fautes << r.fautes;
                ecrit << r.ecrit;
            }
        fautes.removeDuplicates();
        QVERIFY2(fautes.isEmpty(), qPrintable(rapport(cas, graine, fautes, ecrit)));
    }
};

QTEST_MAIN(TestRemedesGeneres)
#include "tst_remedes_generes.moc"
