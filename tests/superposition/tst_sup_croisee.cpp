// Two relays of any two models superposed: neither relay's characteristic
// nor its settings page follows what the other relay (or the last settings
// window) left in the live settings. Each model's setting is its proposal on
// the meshed 225 kV line, saved into its slot as the window saves it.
#include "outils_sup.h"
#include "pdf_test.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "reglage_test.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"
#include "superposition/emplacements.h"
#include "superposition/etat_superposition.h"
#include "superposition/magasin.h"

#include <QHash>
#include <QTest>
#include <array>

using namespace sup_test;

namespace {

const char* const noms[13] = {"",      "SA 511", "EPAC",    "PD3A", "PDS",  "PXLC",  "PXLP",
                              "PXLN",  "RAZOA",  "REL 100", "REZ1", "RXAP", "S321-5"};

// Each model's slot as saved at either end: [model][1] relay 1 at Mions on
// 2000 / 1000 A, [model][2] relay 2 at Lyon on 2000 / 800 A with its own
// transfer factors, next lines and loads (so that primary settings differ).
std::array<std::array<CopiesEmplacement, 3>, 13> emplacements;
// The live settings and network each proposal left, at either end.
std::array<std::array<EtatReglages, 3>, 13> reglagesLaisses;
std::array<std::array<EtatReseau, 3>, 13> reseauxLaisses;

void ligneDuBout(int modele, int bout) {
    ligneMaillee225(modele);
    if (bout == 1) return;
    EtatReseau& r = reseau;
    r.courantPrimaire = 800;
    r.rapportImpedance = 2.5;
    r.coefReportTri = 1.3;
    r.coefReportMono = 1.4;
    r.coefBoucle = 1.2;
    r.positionProtection = 1;
    r.xPrim1 = 12;
    r.xPrim2 = 24;
    r.xPrim3 = 40;
    r.x1Distant = 12;
    r.xTransfoDistant = 45;
    r.transitTri = 1200;
    r.transitMono = 1100;
    r.transitMax = 1600;
}

// The live settings saved into slot k as the window's opening does.
void sauveDansEmplacement(int modele, int k) {
    superpo.modeleSup[size_t(k)] = int16_t(modele);
    superpo.emplacementCourant = int16_t(k);
    calculeImpedanceLigne(k);
    sauveCopieSuperposition();
}

// Both slots filled (model 0: relay 1 left empty), the line of the
// selection live, nothing else set since the start of the run.
void deuxRelais(int m1, int m2) {
    initialise();
    ligneMaillee225(0);
    identites(noms[m1], m1, noms[m2], m2);
    superpo.modeleSup = {0, int16_t(m1), int16_t(m2)};
    superpo.copies[1] = emplacements[size_t(m1)][1];
    superpo.copies[2] = emplacements[size_t(m2)][2];
}

// Relay k's build: tables, in-use flags, extents, counts and the error.
struct Construction {
    RelaisSup relais;
    int16_t erreur = 0;
};

Construction construitSeul(int k) {
    superpo.numeroErreurSup = 0;
    construit(k);
    return {relaisSup(k), superpo.numeroErreurSup};
}

bool memePoint(const Complexe& a, const Complexe& b) { return a.re == b.re && a.im == b.im; }

// The entries that differ between two builds (empty when none does).
QString ecarts(const Construction& a, const Construction& b) {
    QStringList e;
    const RelaisSup &x = a.relais, &y = b.relais;
    for (int i = 1; i <= tailleTablesSup; ++i) {
        const Segment &s = x.elements[size_t(i)], &t = y.elements[size_t(i)];
        if (!memePoint(s.origine, t.origine) || !memePoint(s.extremite, t.extremite) || s.couleur != t.couleur ||
            s.styleTrait != t.styleTrait || s.epaisseur != t.epaisseur)
            e << QStringLiteral("element %1 (%2, %3)-(%4, %5) / (%6, %7)-(%8, %9)")
                     .arg(i)
                     .arg(s.origine.re)
                     .arg(s.origine.im)
                     .arg(s.extremite.re)
                     .arg(s.extremite.im)
                     .arg(t.origine.re)
                     .arg(t.origine.im)
                     .arg(t.extremite.re)
                     .arg(t.extremite.im);
        const Cercle &c = x.arcs[size_t(i)], &d = y.arcs[size_t(i)];
        if (!memePoint(c.centre, d.centre) || !memePoint(c.debut, d.debut) || !memePoint(c.fin, d.fin) ||
            c.couleur != d.couleur || c.styleTrait != d.styleTrait || c.epaisseur != d.epaisseur)
            e << QStringLiteral("arc %1 centre (%2, %3) / (%4, %5)")
                     .arg(i)
                     .arg(c.centre.re)
                     .arg(c.centre.im)
                     .arg(d.centre.re)
                     .arg(d.centre.im);
        if (x.actifs[size_t(i)] != y.actifs[size_t(i)]) e << QStringLiteral("in use %1").arg(i);
    }
    if (x.rMin != y.rMin || x.rMax != y.rMax || x.xMin != y.xMin || x.xMax != y.xMax)
        e << QStringLiteral("extents %1 %2 %3 %4 / %5 %6 %7 %8")
                 .arg(x.rMin)
                 .arg(x.rMax)
                 .arg(x.xMin)
                 .arg(x.xMax)
                 .arg(y.rMin)
                 .arg(y.rMax)
                 .arg(y.xMin)
                 .arg(y.xMax);
    if (x.nombreElements != y.nombreElements || x.nombreArcs != y.nombreArcs) e << QStringLiteral("counts");
    if (a.erreur != b.erreur) e << QStringLiteral("error %1 / %2").arg(a.erreur).arg(b.erreur);
    if (e.size() > 4) e = e.mid(0, 4) << QStringLiteral("... (%1 in all)").arg(e.size());
    return e.join(QStringLiteral("; "));
}

// Relay k's part of the settings sheet, from its title to the next.
QString partieRelais(const QString& texte, int k) {
    const QString a1 = QStringLiteral("Settings of substation A1:"), a2 = QStringLiteral("Settings of substation A2:");
    const qsizetype i = texte.indexOf(a1), j = texte.indexOf(a2);
    if (i < 0 || j < i) return QString();
    return k == 1 ? texte.mid(i, j - i) : texte.mid(j);
}

// The first line that differs, both ways.
QString premiereDifference(const QString& a, const QString& b) {
    const QStringList x = a.split('\n'), y = b.split('\n');
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const QString l = i < x.size() ? x[i].simplified() : QString();
        const QString m = i < y.size() ? y[i].simplified() : QString();
        if (l != m) return QStringLiteral("line %1: \"%2\" instead of \"%3\"").arg(i).arg(l, m);
    }
    return QString();
}

// The live settings as the model's window left them at that end, with the
// end's own ratio, factors and position (the line data stay the selection's).
void laisseFenetre(int modele, int bout) {
    reglages = reglagesLaisses[size_t(modele)][size_t(bout)];
    const EtatReseau& f = reseauxLaisses[size_t(modele)][size_t(bout)];
    EtatReseau& n = reseau;
    n.rapportImpedance = f.rapportImpedance;
    n.coefReportTri = f.coefReportTri;
    n.coefReportMono = f.coefReportMono;
    n.coefBoucle = f.coefBoucle;
    n.positionProtection = f.positionProtection;
}

void paires() {
    QTest::addColumn<int>("m1");
    QTest::addColumn<int>("m2");
    for (int a = 1; a <= 12; ++a)
        for (int b = 1; b <= 12; ++b)
            QTest::newRow(qPrintable(QStringLiteral("%1 + %2").arg(noms[a], noms[b]))) << a << b;
}

}  // namespace

class TestSupCroisee : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    QHash<int, QString> pagesSeules;  // relay 1 by model, relay 2 by minus the model

    // The settings sheet as the state stands (or of the two models on a
    // fresh run), its layout text.
    QString imprime() {
        preparePage(pdf);
        imprimeSuperpose();
        return texteDuPdf(pdf.fichier, true);
    }
    QString imprime(int m1, int m2) {
        deuxRelais(m1, m2);
        return imprime();
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
        for (int m = 1; m <= 12; ++m)
            for (int bout = 1; bout <= 2; ++bout) {
                nettoyageTest();
                ligneDuBout(m, bout);
                QVERIFY2(proposeReglage(m), noms[m]);
                sauveDansEmplacement(m, bout);
                QCOMPARE(superpo.numeroErreurSup, int16_t(0));
                emplacements[size_t(m)][size_t(bout)] = copie(bout);
                reglagesLaisses[size_t(m)][size_t(bout)] = reglages;
                reseauxLaisses[size_t(m)][size_t(bout)] = reseau;
            }
        nettoyageTest();
    }
    void init() {
        MORCEAU_SEUL();
        nettoyageTest();
    }

    // Each relay's build after the other relay's equals its build alone.
    void constructionIndependante_data() { paires(); }
    void constructionIndependante() {
        QFETCH(int, m1);
        QFETCH(int, m2);
        for (int k = 1; k <= 2; ++k) {
            deuxRelais(m1, m2);
            const Construction seul = construitSeul(k);
            deuxRelais(m1, m2);
            construit(3 - k);
            const QString e = ecarts(construitSeul(k), seul);
            QVERIFY2(e.isEmpty(), qPrintable(QStringLiteral("relay %1: %2").arg(k).arg(e)));
        }
    }

    // Each relay's build after a settings window of any model left its values
    // (at the other end of the line) equals its build on a fresh run.
    void constructionApresFenetre_data() {
        QTest::addColumn<int>("fenetre");
        QTest::addColumn<int>("modele");
        for (int f = 1; f <= 12; ++f)
            for (int m = 1; m <= 12; ++m)
                QTest::newRow(qPrintable(QStringLiteral("%1 window, %2").arg(noms[f], noms[m]))) << f << m;
    }
    void constructionApresFenetre() {
        QFETCH(int, fenetre);
        QFETCH(int, modele);
        for (int k = 1; k <= 2; ++k) {
            deuxRelais(modele, modele);
            const Construction seul = construitSeul(k);
            QCOMPARE(seul.erreur, int16_t(0));
            QVERIFY(seul.relais.rMax > seul.relais.rMin && seul.relais.xMax > seul.relais.xMin);
            deuxRelais(modele, modele);
            laisseFenetre(fenetre, 3 - k);
            const QString e = ecarts(construitSeul(k), seul);
            QVERIFY2(e.isEmpty(), qPrintable(QStringLiteral("relay %1: %2").arg(k).arg(e)));
        }
    }

    // Each relay's settings page reads as when printed alone on a fresh run,
    // printed as from the window: after relay 2's model's settings window
    // (at relay 1's end), both builds and, for relay 2, relay 1's page. Each
    // relay built again after the sheet is drawn as when built alone.
    void feuilleIndependante_data() { paires(); }
    void feuilleIndependante() {
        QFETCH(int, m1);
        QFETCH(int, m2);
        if (!pagesSeules.contains(m1)) pagesSeules.insert(m1, partieRelais(imprime(m1, 0), 1));
        if (!pagesSeules.contains(-m2)) pagesSeules.insert(-m2, partieRelais(imprime(0, m2), 2));
        std::array<Construction, 3> seul;
        for (int k = 1; k <= 2; ++k) {
            deuxRelais(m1, m2);
            seul[size_t(k)] = construitSeul(k);
        }
        deuxRelais(m1, m2);
        laisseFenetre(m2, 1);
        construit(1);
        construit(2);
        const QString t = imprime();
        for (int k = 1; k <= 2; ++k) {
            const QString page = pagesSeules.value(k == 1 ? m1 : -m2);
            QVERIFY(page.size() > 40);
            const QString d = premiereDifference(partieRelais(t, k), page);
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("relay %1: %2").arg(k).arg(d)));
        }
        for (int k = 1; k <= 2; ++k) {
            const QString e = ecarts(construitSeul(k), seul[size_t(k)]);
            QVERIFY2(e.isEmpty(), qPrintable(QStringLiteral("relay %1 after the sheet: %2").arg(k).arg(e)));
        }
    }
};

QTEST_MAIN(TestSupCroisee)
#include "tst_sup_croisee.moc"
