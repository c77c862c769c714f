// Printed texts stay clear of each other and inside their frames: the
// printer's rule on small fixtures, the diagnostics that wrap and go on on
// the next page, and every model's whole report (and superposition sheets)
// from its proposal, read back word by word from the PDF, with the frames'
// lines read from the rendered pages and the pages' numbers from their
// headers.
#include "../superposition/outils_sup.h"
#include "core/diagnostics.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "core/etat_impression.h"
#include "core/selection.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/pages_texte.h"
#include "printing/travail.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "relaycalc/reglages.h"
#include "superposition/emplacements.h"
#include "superposition/etat_superposition.h"
#include "superposition/travail_superpose.h"

#include <QTest>
#include <array>
#include <cmath>

using namespace sup_test;

namespace {

const char* const noms[13] = {"",      "SA 511", "EPAC",    "PD3A", "PDS",  "PXLC",  "PXLP",
                              "PXLN",  "RAZOA",  "REL 100", "REZ1", "RXAP", "S321-5"};

// PDF millimetres of a printer position: the PDF page has a 5 mm margin.
constexpr double margePdf = 5;

// The model's window proposes its setting on the meshed 225 kV line (5 A
// and the PSEL option when asked); false when the proposal stops.
bool propose(int modele, bool psel = false) {
    ligneMaillee225(modele);
    if (psel) {
        reseau.courantSecondaire = 5;
        reglages.PXLC_optionPsel = true;
    }
    return proposeReglage(modele);
}

// Every check of every model failed, with a limit of four digits.
void toutesDiscordances() {
    diag.diagDiscordance.fill(true);
    diag.diagLimite.fill(1234.56);
}

bool dansCadre(const MotPdf& m, const Cadre& c) {
    const double x = (m.gauche + m.droite) / 2 - margePdf, y = (m.haut + m.bas) / 2 - margePdf;
    return x > c[cadreGauche] && x < droiteCadre(c) && y > c[cadreHaut] && y < basCadre(c);
}

bool memeLigne(const MotPdf& a, const MotPdf& b) {
    const double commun = std::min(a.bas, b.bas) - std::max(a.haut, b.haut);
    return a.page == b.page && commun > 0.4 * std::min(a.bas - a.haut, b.bas - b.haut);
}

// The fixtures' continuation: a further page with a header in another
// font, the text going on at 52 mm.
void suiteEssai() {
    Imprimante& p = imprimante();
    p.nouvellePage();
    p.policeTaille = 25;
    p.gras = true;
    p.x = 20;
    p.y = 10;
    p.imprime(QStringLiteral("HEADER"), true);
    traceRectangle({10, 50, 150, 100});
    p.x = 0;
    p.y = 52;
}

QString decrit(const MotPdf& m) {
    return QStringLiteral("\"%1\" (page %2, %3..%4 mm, y %5)")
        .arg(m.texte)
        .arg(m.page)
        .arg(m.gauche, 0, 'f', 1)
        .arg(m.droite, 0, 'f', 1)
        .arg(m.haut, 0, 'f', 1);
}

// A straight line drawn on a page (a frame's side), in PDF millimetres:
// horizontal at y = position from debut to fin, or vertical at x.
struct Trait {
    bool horizontal;
    double position, debut, fin;
};

// Dots per inch of the pages read for their lines.
constexpr int pppTraits = 150;

// The lines at least 20 mm long of a page, read from its rendering at
// pppTraits: runs of dark dots along a row or a column.
std::vector<Trait> traitsDePage(const QImage& rendu) {
    constexpr double mm = 25.4 / pppTraits;
    const int longueur = int(20 / mm);
    const QImage image = rendu.convertToFormat(QImage::Format_Grayscale8);
    std::vector<Trait> traits;
    const int w = image.width(), h = image.height();
    std::vector<int> colonne(size_t(w), 0);
    for (int y = 0; y <= h; ++y) {
        const uchar* ligne = y < h ? image.constScanLine(y) : nullptr;
        int rangee = 0;
        for (int x = 0; x <= w; ++x) {
            const bool sombre = ligne && x < w && ligne[x] < 128;
            if (sombre) {
                ++rangee;
            } else {
                if (rangee >= longueur) traits.push_back({true, (y + 0.5) * mm, (x - rangee) * mm, x * mm});
                rangee = 0;
            }
            if (x == w) continue;
            int& c = colonne[size_t(x)];
            if (sombre) {
                ++c;
            } else {
                if (c >= longueur) traits.push_back({false, (x + 0.5) * mm, (y - c) * mm, y * mm});
                c = 0;
            }
        }
    }
    return traits;
}

// A line that runs through the word's box (not only along its edge).
bool surLeTrait(const MotPdf& m, const Trait& t) {
    if (t.horizontal)
        return t.debut < m.droite - 0.2 && t.fin > m.gauche + 0.2 && t.position > m.haut + 0.3 &&
               t.position < m.bas - 0.3;
    return t.debut < m.bas - 0.3 && t.fin > m.haut + 0.3 && t.position > m.gauche - 0.3 && t.position < m.droite - 0.2;
}

// The number in each page's header (its top right corner), 0 where there
// is none.
QList<int> numerosDePage(const std::vector<MotPdf>& mots, int pages) {
    QList<int> n(pages, 0);
    const double droite = droiteCadre(impression.cadreEntete) + margePdf;
    const double haut = impression.cadreEntete[cadreHaut] + margePdf;
    static const QRegularExpression nombre(QStringLiteral("^\\d+$"));
    for (const MotPdf& m : mots)
        if (m.page >= 1 && m.page <= pages && m.droite > droite - 4 && m.droite < droite && m.haut < haut + 2 &&
            nombre.match(m.texte).hasMatch())
            n[m.page - 1] = m.texte.toInt();
    return n;
}

QList<int> unA(int n) {
    QList<int> l;
    for (int i = 1; i <= n; ++i) l << i;
    return l;
}

// What breaks the layout of the file's pages, outside the drawing's frame
// of the pages listed: words over words or less than half a millimetre
// apart (besides words that touch: a text and the one going on from it),
// words out of the header frame's width or of the page frame's
// height, words on a frame's line, a value run into its "=" or ")".
QStringList defautsMiseEnPage(const QString& fichier, const QList<int>& pagesDessin) {
    const std::vector<MotPdf> tous = motsDuPdf(fichier);
    std::vector<MotPdf> mots;
    for (const MotPdf& m : tous)
        if (!(pagesDessin.contains(m.page) && dansCadre(m, impression.cadreDessin))) mots.push_back(m);
    QStringList d;
    const std::vector<QImage> rendus = imagesPdf(fichier, pppTraits, true, true);
    if (int(rendus.size()) != nombrePagesPdf(fichier)) d << QStringLiteral("the pages could not be rendered");
    std::vector<std::vector<Trait>> traits(rendus.size() + 1);
    for (size_t page = 1; page < traits.size(); ++page) traits[page] = traitsDePage(rendus[page - 1]);
    for (const MotPdf& m : mots)
        if (size_t(m.page) < traits.size())
            for (const Trait& t : traits[size_t(m.page)])
                if (surLeTrait(m, t)) {
                    d << QStringLiteral("on a frame's line (%1 at %2 mm): ")
                             .arg(t.horizontal ? "y" : "x")
                             .arg(t.position, 0, 'f', 1) +
                             decrit(m);
                    break;
                }
    const double gauche = impression.cadreEntete[cadreGauche] + margePdf;
    const double droite = droiteCadre(impression.cadreEntete) + margePdf;
    const double haut = impression.cadrePage[cadreHaut] + margePdf, bas = basCadre(impression.cadrePage) + margePdf;
    static const QRegularExpression colle(QStringLiteral("[=)][-\\d]"));
    for (size_t i = 0; i < mots.size(); ++i) {
        const MotPdf& a = mots[i];
        if (a.gauche < gauche - 0.1 || a.droite > droite + 0.1 || a.haut < haut || a.bas > bas)
            d << QStringLiteral("out of its frame: ") + decrit(a);
        if (a.texte.contains(colle)) d << QStringLiteral("run together: ") + decrit(a);
        for (size_t j = i + 1; j < mots.size(); ++j) {
            const MotPdf& b = mots[j];
            if (a.page != b.page) continue;
            const double commun = std::min(a.bas, b.bas) - std::max(a.haut, b.haut);
            const double large = std::min(a.droite, b.droite) - std::max(a.gauche, b.gauche);
            if (commun > 0.2 * std::min(a.bas - a.haut, b.bas - b.haut) && large > 0.2)
                d << QStringLiteral("over each other: ") + decrit(a) + QStringLiteral(" and ") + decrit(b);
            else if (memeLigne(a, b) && large > -0.5 && large < -0.02)
                d << QStringLiteral("too close: ") + decrit(a) + QStringLiteral(" and ") + decrit(b);
        }
    }
    return d;
}

// Each word `mot` of the file stands apart from its neighbour on its line
// (the one after it, or before it when avant): a blank between them (0.8 of
// the blank of a word of that height at least); the neighbour of one of them is `voisin` when given, and no
// word holds the two run together.
QString separe(const std::vector<MotPdf>& mots, const QString& mot, bool avant, const QString& voisin) {
    int trouves = 0;
    bool voisinVu = voisin.isEmpty();
    const QString colle = voisin.isEmpty() ? QString() : avant ? voisin + mot : mot + voisin;
    for (const MotPdf& m : mots) {
        const bool joint = colle.isEmpty() ? m.texte.size() > mot.size() &&
                                                 (avant ? m.texte.endsWith(mot) : m.texte.startsWith(mot))
                                           : m.texte.contains(colle);
        if (joint) return QStringLiteral("run together: ") + decrit(m);
        if (m.texte != mot) continue;
        ++trouves;
        const MotPdf* proche = nullptr;
        for (const MotPdf& n : mots) {
            if (&n == &m || !memeLigne(m, n)) continue;
            const bool cote = avant ? n.droite <= m.gauche + 0.5 : n.gauche >= m.droite - 0.5;
            if (!cote) continue;
            if (!proche || (avant ? n.droite > proche->droite : n.gauche < proche->gauche)) proche = &n;
        }
        if (!proche) continue;
        const double ecart = avant ? m.gauche - proche->droite : proche->gauche - m.droite;
        // Arial's blank is 0.278 of its size, its words' boxes 1.117 of it.
        const double blanc = 0.278 / 1.117 * (m.bas - m.haut);
        if (ecart < 0.8 * blanc) return decrit(m) + QStringLiteral(" touches ") + decrit(*proche);
        voisinVu = voisinVu || proche->texte == voisin;
    }
    if (!trouves) return QStringLiteral("no word \"%1\"").arg(mot);
    return voisinVu ? QString() : QStringLiteral("no \"%1\" beside \"%2\"").arg(voisin, mot);
}

}  // namespace

class TestMiseEnPage : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

    // A job of one page with the given frame drawn, around the printing.
    template <class F>
    void pageSeule(const Cadre& cadre, F&& texte) {
        pdf.suivant();
        Imprimante& p = imprimante();
        p.commenceTravail();
        p.policeNom = QStringLiteral("Arial");
        p.policeTaille = 10;
        traceRectangle(cadre);
        texte(p);
        p.finDocument();
        QVERIFY(p.termineTravail());
    }

    // The report of the live settings, its three parts, into the next file.
    void imprimeRapportComplet(int modele) {
        nommeModeles();
        impression.nomPolice = QStringLiteral("Arial");
        impression.uniteImpression = 1.0;
        selection.nomPoste = QStringLiteral("Avelin");
        selection.nomDepart = QStringLiteral("Weppes");
        selection.typeProtection = modele;
        selection.numeroProtection = 1;
        // The live settings are this relay's, as the names now say.
        confirmeReglagesPour(modele);
        options.nombreCopies = 1;
        options.partiesImprimees = {true, true, true};
        reglages.calcul.calculFini(true);
        pdf.suivant();
        imprimeDemarre();
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        MORCEAU_SEUL();
        nettoyageTest();
        impression.nomPolice = QStringLiteral("Arial");
        impression.uniteImpression = 1.0;
    }

    // A text placed over one already on its line, or within a blank of it,
    // starts one blank after it; one that goes on from the text before it,
    // or stands on another line, stays where it was put.
    void chevauchement_data() {
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("suite");
        QTest::addColumn<bool>("deplace");
        QTest::newRow("over the text before") << 25.0 << 0.0 << false << true;
        QTest::newRow("over its start") << 19.0 << 0.0 << false << true;
        QTest::newRow("touching its end") << -1.0 << 0.0 << false << true;
        QTest::newRow("half a blank after its end") << -2.0 << 0.0 << false << true;
        QTest::newRow("going on from it") << 0.0 << 0.0 << true << false;
        QTest::newRow("clear of it") << 60.0 << 0.0 << false << false;
        QTest::newRow("on the next line") << 25.0 << 1.0 << false << false;
    }
    void chevauchement() {
        QFETCH(double, x2);
        QFETCH(double, dy);
        QFETCH(bool, suite);
        QFETCH(bool, deplace);
        double finPremier = 0, blanc = 0, place = 0;
        pageSeule({10, 10, 150, 50}, [&](Imprimante& p) {
            blanc = p.largeurTexte(QStringLiteral(" "));
            p.x = 20;
            p.y = 20;
            p.imprime(QStringLiteral("Maximal current : 1500 A"));
            finPremier = p.x;
            p.y += dy * p.hauteurTexte(QStringLiteral(" "));
            if (!suite) p.x = x2 == -1 ? finPremier + 0.1 : x2 == -2 ? finPremier + 0.5 * blanc : x2;
            place = p.x;
            p.imprime(QStringLiteral("Corresponding"));
        });
        const std::vector<MotPdf> mots = motsDuPdf(pdf.fichier);
        if (suite) {
            QVERIFY2(trouveMot(mots, QStringLiteral("ACorresponding")), qPrintable(texteDuPdf(pdf.fichier, true)));
            return;
        }
        const MotPdf* a = trouveMot(mots, QStringLiteral("A"));
        const MotPdf* c = trouveMot(mots, QStringLiteral("Corresponding"));
        QVERIFY2(a && c, qPrintable(texteDuPdf(pdf.fichier, true)));
        if (deplace) {
            QVERIFY2(std::fabs(c->gauche - a->droite - blanc) < 0.3, qPrintable(decrit(*a) + " " + decrit(*c)));
        } else {
            QVERIFY2(std::fabs(c->gauche - margePdf - place) < 0.3, qPrintable(decrit(*c)));
        }
    }

    // A text that would pass its frame's right edge wraps at blanks, its
    // lines at the left of its line; a word wider than the frame is not cut;
    // a text that starts after others goes whole to the next line when no
    // word of it fits.
    void retourALaLigne() {
        const Cadre cadre{20, 20, 80, 100};
        const QString phrase = QStringLiteral(
            "The forward out of step zone on phase to phase loop risks to see the faults beyond the transformers "
            "of the remote end");
        const QString mot = QStringLiteral("Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
        int lignes = 0;
        double h = 0, finLigne = 0, yFin = 0;
        pageSeule(cadre, [&](Imprimante& p) {
            h = p.hauteurTexte(QStringLiteral(" "));
            p.x = 25;
            p.y = 30;
            lignes = p.lignesTexte(phrase);
            p.imprime(phrase, true);
            yFin = p.y;
            p.x = 25;
            p.imprime(mot + QStringLiteral(" suite"), true);
            p.x = 25;
            p.imprime(QStringLiteral("It must not overcome 1234,56"));
            finLigne = p.x;
            p.x = finLigne + 60;
            p.imprime(QStringLiteral(" W P"), true);
        });
        const std::vector<MotPdf> mots = motsDuPdf(pdf.fichier);
        QVERIFY(lignes >= 3);
        QCOMPARE(yFin, 30 + lignes * h);
        QStringList lus;
        double bas = 0;
        for (const MotPdf& m : mots) {
            if (m.texte == mot) continue;
            QVERIFY2(m.droite - margePdf <= droiteCadre(cadre) - 1 + 0.1, qPrintable(decrit(m)));
            lus << m.texte;
            bas = std::max(bas, m.bas);
        }
        // Nothing lost, the words in their order; each line starts at 25.
        QVERIFY2(lus.join(' ').startsWith(phrase), qPrintable(lus.join(' ')));
        const MotPdf* remote = trouveMot(mots, QStringLiteral("remote"));
        QVERIFY(remote);
        QVERIFY(std::fabs(trouveMot(mots, QStringLiteral("The"))->gauche - 25 - margePdf) < 0.3);
        const MotPdf* long_ = trouveMot(mots, mot);
        QVERIFY2(long_, "the long word is whole");
        QVERIFY(std::fabs(long_->gauche - 25 - margePdf) < 0.3);
        const MotPdf* fin = trouveMot(mots, QStringLiteral("suite"));
        QVERIFY(fin && fin->haut > long_->haut + 1);
        const MotPdf* p = trouveMot(mots, QStringLiteral("P"));
        const MotPdf* valeur = trouveMot(mots, QStringLiteral("1234,56"));
        QVERIFY(p && valeur && p->haut > valeur->haut + 1);
        QVERIFY(std::fabs(trouveMot(mots, QStringLiteral("W"))->gauche - 25 - margePdf) < 0.3);
    }

    // A text that would pass the bottom of its frame goes on where the job's
    // continuation puts it, at its x and in its font, and the rest of its
    // row with it; with no continuation it stays where it stands.
    void basDuCadre_data() {
        QTest::addColumn<bool>("suite");
        QTest::newRow("with a continuation") << true;
        QTest::newRow("without") << false;
    }
    void basDuCadre() {
        QFETCH(bool, suite);
        // Six rows fit above the frame's bottom, the seventh passes it.
        const Cadre cadre{10, 10, 150, 30};
        double h = 0, debut = 0;
        pageSeule(cadre, [&](Imprimante& p) {
            h = p.hauteurTexte(QStringLiteral(" "));
            debut = basCadre(cadre) - 6.5 * h;
            p.suitePage = suite ? &suiteEssai : nullptr;
            p.y = debut;
            for (int i = 1; i <= 8; ++i) {
                p.x = 20;
                p.imprime(QStringLiteral("Row%1").arg(i));
                p.x = 80;
                p.gras = true;
                p.imprime(QStringLiteral("value%1").arg(i), true);
                p.gras = false;
            }
            p.suitePage = nullptr;
        });
        const std::vector<MotPdf> mots = motsDuPdf(pdf.fichier);
        QCOMPARE(nombrePagesPdf(pdf.fichier), suite ? 2 : 1);
        const MotPdf* premier = trouveMot(mots, QStringLiteral("Row1"));
        QVERIFY(premier && premier->page == 1);
        for (int i = 1; i <= 8; ++i) {
            const MotPdf* r = trouveMot(mots, QStringLiteral("Row%1").arg(i));
            const MotPdf* v = trouveMot(mots, QStringLiteral("value%1").arg(i));
            QVERIFY2(r && v, qPrintable(texteDuPdf(pdf.fichier, true)));
            QVERIFY2(memeLigne(*r, *v), qPrintable(decrit(*r) + " " + decrit(*v)));
            QVERIFY(std::fabs(r->gauche - 20 - margePdf) < 0.3 && std::fabs(v->gauche - 80 - margePdf) < 0.3);
            QVERIFY(std::fabs(r->bas - r->haut - (premier->bas - premier->haut)) < 0.05);
            const int page = suite && i >= 7 ? 2 : 1;
            const double y = page == 2 ? 52 + (i - 7) * h : debut + (i - 1) * h;
            QVERIFY2(r->page == page && std::fabs(r->haut - margePdf - y) < 0.3, qPrintable(decrit(*r)));
        }
    }

    // Every check of a model failed: the sentences wrap inside their frame,
    // each whole on one page, the ones that no longer fit going on on the
    // next page under the same header.
    void diagnosticsLongs_data() {
        QTest::addColumn<int>("modele");
        for (int m : {1, 5, 8, 12}) QTest::newRow(noms[m]) << m;
    }
    void diagnosticsLongs() {
        QFETCH(int, modele);
        prepareRapport(modele);
        nommeModeles();
        toutesDiscordances();
        // The checks' sentences alone: every timer set.
        temporisationsTapees();
        options.partiesImprimees = {true, false, false};
        pdf.suivant();
        imprimeDemarre();
        const std::vector<MotPdf> mots = motsDuPdf(pdf.fichier);
        const QStringList defauts = defautsMiseEnPage(pdf.fichier, {1});
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join('\n')));
        const double droite = droiteCadre(impression.cadreDiagnostics) + margePdf;
        int pages = 0;
        for (const MotPdf& m : mots) {
            pages = std::max(pages, m.page);
            if (m.page > 1 || m.haut > impression.cadreDiagnostics[cadreHaut] + margePdf)
                QVERIFY2(m.droite <= droite - 0.9, qPrintable(decrit(m)));
        }
        // Every page under the header; the lowest line of each ends a
        // sentence (no sentence is cut by the page's end).
        int fins = 0;
        for (int page = 1; page <= pages; ++page) {
            const MotPdf* dernier = nullptr;
            bool entete = false;
            for (const MotPdf& m : mots) {
                if (m.page != page) continue;
                entete = entete || m.texte == QStringLiteral("AVELIN");
                if (m.texte == QStringLiteral("P")) ++fins;
                if (!dernier || m.haut > dernier->haut + 0.5 || (m.haut > dernier->haut - 0.5 && m.gauche > dernier->gauche))
                    dernier = &m;
            }
            QVERIFY2(entete, qPrintable(QStringLiteral("page %1").arg(page)));
            QVERIFY2(dernier && dernier->texte == QStringLiteral("P"), qPrintable(dernier ? decrit(*dernier) : "none"));
        }
        QVERIFY(fins >= 5);
        QCOMPARE(numerosDePage(mots, pages), unA(pages));
        QVERIFY2(contient(texteDuPdf(pdf.fichier).simplified(), fr("1234,56 Ω P")), qPrintable(texteDuPdf(pdf.fichier)));
    }

    // Each model's whole report of its proposal, every check failed: no text
    // over another or out of its frame; the texts seen run together stand
    // apart.
    void rapports_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("psel");
        QTest::addColumn<QStringList>("separes");
        const QStringList ligne{"Corresponding<A"};
        for (int m = 1; m <= 12; ++m) {
            QStringList s = ligne;
            if (m == 1) s << "(1405)>";
            if (m == 3) s << "Potentiometers>Secondary";
            if (m == 4) s << "Potentio.>Secondary";
            if (m == 6) s << "(a/b)>=";
            if (m == 8) s << "switches>Secondary";
            if (m == 12) s << "current>UBD";
            if (m == 5) s << "(S6)>=";
            QTest::newRow(noms[m]) << m << false << s;
        }
        QTest::newRow("PXLC-PSEL") << 5 << true << QStringList{"(rc1)>="};
    }
    void rapports() {
        QFETCH(int, modele);
        QFETCH(bool, psel);
        QFETCH(QStringList, separes);
        QVERIFY(propose(modele, psel));
        toutesDiscordances();
        imprimeRapportComplet(modele);
        const QStringList defauts = defautsMiseEnPage(pdf.fichier, {1});
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join('\n')));
        const std::vector<MotPdf> mots = motsDuPdf(pdf.fichier);
        const int pages = nombrePagesPdf(pdf.fichier);
        QCOMPARE(numerosDePage(mots, pages), unA(pages));
        for (const QString& s : separes) {
            const bool avant = s.contains('<');
            const QStringList deux = s.split(QRegularExpression("[<>]"));
            const QString e = separe(mots, deux[0], avant, deux.value(1));
            QVERIFY2(e.isEmpty(), qPrintable(e));
        }
    }

    // Superposition jobs (drawing page and settings sheet) of two relays,
    // each from its proposal.
    void superposition_data() {
        QTest::addColumn<int>("m1");
        QTest::addColumn<int>("m2");
        QTest::newRow("PXLC + RAZOA") << 5 << 8;
        QTest::newRow("S321-5 + RXAP") << 12 << 11;
        QTest::newRow("PD3A + SA 511") << 3 << 1;
        // Every other model's page in either frame.
        const std::pair<int, int> paires[] = {{1, 2}, {2, 3}, {4, 5}, {6, 7}, {7, 9}, {8, 10}, {9, 12}, {10, 4}, {11, 6}};
        for (const auto& [a, b] : paires) QTest::newRow((QByteArray(noms[a]) + " + " + noms[b]).constData()) << a << b;
    }
    void superposition() {
        QFETCH(int, m1);
        QFETCH(int, m2);
        std::array<CopiesEmplacement, 3> copies;
        for (int k = 1; k <= 2; ++k) {
            nettoyageTest();
            const int m = k == 1 ? m1 : m2;
            QVERIFY(propose(m));
            superpo.modeleSup[size_t(k)] = int16_t(m);
            superpo.emplacementCourant = int16_t(k);
            calculeImpedanceLigne(k);
            sauveCopieSuperposition();
            copies[size_t(k)] = copie(k);
        }
        initialise();
        ligneMaillee225(0);
        identites(noms[m1], m1, noms[m2], m2);
        superpo.modeleSup = {0, int16_t(m1), int16_t(m2)};
        superpo.copies[1] = copies[1];
        superpo.copies[2] = copies[2];
        construit(1);
        construit(2);
        sup_test::preparePage(pdf);
        options.partiesImprimees = {true, false, false};
        imprimeSuperpose();
        QCOMPARE(nombrePagesPdf(pdf.fichier), 2);
        const QStringList defauts = defautsMiseEnPage(pdf.fichier, {1});
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join('\n')));
        QCOMPARE(numerosDePage(motsDuPdf(pdf.fichier), 2), unA(2));
    }
};

QTEST_MAIN(TestMiseEnPage)
#include "tst_mise_en_page.moc"
