// The report frame: the settings-table heading of every model, the number
// text of a Single and the ampere unit, read back from the PDF files.
#include "core/options.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "reports/cadre_rapport.h"

#include <QImage>
#include <QTest>
#include <cmath>

namespace {

QString fr(const char* t) { return QString::fromUtf8(t); }

bool contient(const QString& texte, const QString& motif) { return texte.contains(QRegularExpression(motif)); }

// Rows of the rendered page where a line runs across most of the page: the
// top and bottom edges of a frame as wide as the settings frame.
int lignesTraversantes(const QString& pdf) {
    const QImage image = imagePdf(pdf, 1, 100, true);
    if (image.isNull()) return -1;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        int sombres = 0;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++sombres;
        if (sombres > image.width() / 2) ++n;
    }
    return n;
}

const FormeEntete formesEntete[] = {entete::courante, entete::uneLigneApresCadre, entete::sansCadre, entete::pageSuite,
                              entete::suite,    entete::PD3A,               entete::PXLC,      entete::PSEL};

}  // namespace

class TestCadreRapport : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    const QString& fichier = pdf.fichier;

    // A document of its own, with no page furniture around what it prints.
    template <class F>
    void imprimeSeul(F&& page) {
        Imprimante& p = imprimante();
        p.commenceTravail();
        p.policeNom = impression.nomPolice;
        impression.numeroPage = 2;
        calculeCadres();
        page();
        p.finDocument();
        QVERIFY(p.termineTravail());
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        nettoyageTest();
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        pdf.suivant();
    }

    // Each heading, then a row: where the row lands says where the heading
    // stood and what followed it. Positions are in lines of the 10-point
    // font from the line the heading starts on, or from the frame's top.
    void entetes_data() {
        QTest::addColumn<int>("forme");
        QTest::addColumn<QString>("enTete");    // the layout text, lines in order
        QTest::addColumn<int>("depart");        // 0 cadreReglages + 1 unit, 1 cadreLigne + 1 unit, 2 where the printer stood
        QTest::addColumn<bool>("depuisCadre");  // the row is counted from the frame's top edge
        QTest::addColumn<int>("lignes");
        QTest::addColumn<bool>("cadre");
        const QString uneLigne = QStringLiteral("Settings\\s+switches\\s+Secondary values\\s+Primary values\\s*\\n");
        const QString deuxLignes = QStringLiteral("Settings\\s*\\n\\s*switches\\s+Secondary values\\s+Primary values\\s*\\n");
        QTest::newRow("most models") << 0 << uneLigne << 0 << true << 2 << true;
        QTest::newRow("RXAP: one line end after the frame") << 1 << uneLigne << 0 << true << 1 << true;
        QTest::newRow("REZ1: no frame") << 2 << uneLigne << 0 << false << 2 << false;
        QTest::newRow("RAZOA: page 3, four line ends") << 3 << uneLigne << 1 << false << 4 << false;
        QTest::newRow("REL 100 page 3: where it stands") << 4 << uneLigne << 2 << false << 2 << false;
        QTest::newRow("PD3A: under its lines, three line ends") << 5 << uneLigne << 2 << true << 3 << true;
        QTest::newRow("PXLC: framed first") << 6 << uneLigne << 0 << false << 2 << true;
        QTest::newRow("PSEL 3002: title alone") << 7 << deuxLignes << 0 << false << 2 << true;
    }
    void entetes() {
        QFETCH(int, forme);
        QFETCH(QString, enTete);
        QFETCH(int, depart);
        QFETCH(bool, depuisCadre);
        QFETCH(int, lignes);
        QFETCH(bool, cadre);
        double debut = 0, ligne = 0, rangee = 0;
        bool gras = true;
        double taille = 0;
        imprimeSeul([&] {
            Imprimante& p = imprimante();
            p.policeTaille = 10;
            ligne = p.hauteurTexte(QStringLiteral("X"));
            // Where PD3A's heading starts: under its characteristics line and an empty one.
            const double ici = impression.cadreReglages[cadreHaut] + impression.uniteImpression + 2 * ligne;
            p.y = ici;
            imprimeEnteteReglages(QStringLiteral("Settings"),
                                  {{101, "switches"}, {134, "Secondary values"}, {163, "Primary values"}},
                                  formesEntete[forme]);
            gras = p.gras;
            taille = p.policeTaille;
            rangee = p.y;
            placeColonne(0);
            p.imprime(QStringLiteral("Row"), true);
            const double u = impression.uniteImpression;
            debut = depart == 0 ? impression.cadreReglages[cadreHaut] + u
                    : depart == 1 ? impression.cadreLigne[cadreHaut] + u
                                  : ici;
        });
        QVERIFY(!gras);
        QCOMPARE(taille, 10.0);
        const double attendue = (depuisCadre ? impression.cadreReglages[cadreHaut] : debut) + lignes * ligne;
        QVERIFY2(std::fabs(rangee - attendue) < 1e-6, qPrintable(QStringLiteral("row at %1, expected %2").arg(rangee).arg(attendue)));

        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, QStringLiteral("^\\s*") + enTete + QStringLiteral("(\\s*\\n)*\\s*Row")), qPrintable(t));
        // The heading line sits where the form puts it: the row lies the
        // expected distance under it, and never over it (RXAP's row, one
        // line under the frame's top, starts under the heading).
        const std::vector<MotPdf> mots = motsDuPdf(fichier);
        const MotPdf* titre = trouveMot(mots, QStringLiteral("Settings"));
        const MotPdf* ligneRangee = trouveMot(mots, QStringLiteral("Row"));
        QVERIFY(titre && ligneRangee);
        const double ecart = std::max(rangee - debut, ligne);
        QVERIFY2(std::fabs((ligneRangee->haut - titre->haut) - ecart) < 0.3,
                 qPrintable(QStringLiteral("%1 vs %2").arg(ligneRangee->haut - titre->haut).arg(ecart)));
        QCOMPARE(lignesTraversantes(fichier) > 0, cadre);
    }

    // The three forms: their texts, columns and order.
    void troisFormes_data() {
        QTest::addColumn<int>("forme");
        QTest::addColumn<QString>("texte");
        QTest::newRow("A") << 0 << "^\\s*settings\\s+Secondary values\\s+Primary values\\s+Percentage\\s*\\n";
        QTest::newRow("B") << 1 << "^\\s*Settings\\s+switches\\s+Secondary values\\s+Primary values\\s*\\n";
        QTest::newRow("C") << 2 << "^\\s*Settings\\s+Secondary values\\s+Primary values\\s*\\n";
    }
    void troisFormes() {
        QFETCH(int, forme);
        QFETCH(QString, texte);
        imprimeSeul([&] {
            if (forme == 0) imprimeEnteteFormeA(QStringLiteral("settings"));
            if (forme == 1) imprimeEnteteFormeB(101);
            if (forme == 2) imprimeEnteteFormeC();
        });
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, texte), qPrintable(t));
    }

    void texteNombre_data() {
        QTest::addColumn<QString>("obtenu");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("Single 0.1") << texteGeneral(0.1f) << "0,1";
        QTest::newRow("the same widened to a Double") << texteGeneral(double(0.1f)) << "0,100000001490116";
        QTest::newRow("Single 55.5") << texteGeneral(55.5f) << "55,5";
        QTest::newRow("Single 3.3, plain text") << texteSimple(3.3f) << " 3,3 ";
        QTest::newRow("Single -0.7, plain text") << texteSimple(-0.7f) << "-0,7 ";
        QTest::newRow("Single 1/3") << texteGeneral(1.0f / 3) << "0,3333333";
        QTest::newRow("Single 1e10") << texteGeneral(1e10f) << "10000000000";
        QTest::newRow("Double 1/3") << texteGeneral(1.0 / 3) << "0,333333333333333";
        QTest::newRow("Integer 250, plain text") << texteSimple(int16_t(250)) << " 250 ";
        // A number cell rounds the decimal a product stands for, halves up,
        // though its double lies just under the half.
        QTest::newRow("cell 6.59 × 5.5") << ::texteNombre(6.59 * 5.5) << "36,25";
        QTest::newRow("cell 9.43 × 5.5") << ::texteNombre(9.43 * 5.5) << "51,87";
        QTest::newRow("cell 0.005") << ::texteNombre(0.005) << "0,01";
        QTest::newRow("cell 0.00499") << ::texteNombre(0.00499) << "0";
        QTest::newRow("cell 2.995") << ::texteNombre(2.995) << "3,00";
    }
    void texteNombre() {
        QFETCH(QString, obtenu);
        QFETCH(QString, attendu);
        QCOMPARE(obtenu, attendu);
    }

    // A Single in bold and the ampere unit, in an inline row and in a
    // settings row: a search of the PDF finds "A", never a Greek alpha.
    void singleEtAmpere() {
        imprimeSeul([] {
            Imprimante& p = imprimante();
            p.policeTaille = 10;
            p.y = impression.cadreReglages[cadreHaut] + 10;
            imprimeLibelle(0, QStringLiteral("blocking duration"));
            placeColonne(123);
            imprimeGras(0.1f);
            imprimeTexte(133, QStringLiteral("s"), true);
            imprimeLibelle(0, QStringLiteral("Residual current threshold"));
            imprimeValeur(123, 1.2);
            imprimeAmpere(133, QString());
            imprimeValeur(153, 1200);
            imprimeAmpere(163, QString(), true);
            imprimeLigneReglage(0, QStringLiteral("Ie>  = minimal earth current (1602)"), 0.2, 200, 0,
                                QStringLiteral("A"), QString());
            imprimeLibelle(0, QStringLiteral("reach"));
            imprimeValeur(123, 5);
            imprimeOhm(133, QStringLiteral("/ph"), true);
        });
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, "blocking duration\\s+0,1\\s+s\\s*\\n"), qPrintable(t));
        QVERIFY(!t.contains(QStringLiteral("0,100000001")));
        QVERIFY(contient(t, "Residual current threshold\\s+1,20\\s+A\\s+1200\\s+A\\s*\\n"));
        QVERIFY(contient(t, "minimal earth current \\(1602\\)\\s+0,20\\s+A\\s+200\\s+A\\s*\\n"));
        QVERIFY(contient(t, fr("reach\\s+5\\s+Ω/ph")));
        QVERIFY(!t.contains(QChar(0x0391)));
    }

    // Rows of a further page that would pass the bottom of cadreSuite go on
    // on the next page, at the top the first page's rows started from.
    void pagePleine() {
        options.partiesImprimees = {true, true, true};
        imprimeSeul([] {
            Imprimante& p = imprimante();
            impression.numeroPage = 3;
            impression.cadreSuite[cadreHauteur] = 40;
            p.policeTaille = 10;
            p.y = impression.cadreLigne[cadreHaut] + impression.uniteImpression;
            p.gras = true;
            for (int k = 1; k <= 20; ++k) {
                suiteSiPagePleine();
                QVERIFY(p.gras);
                placeColonne(0);
                p.imprime(QStringLiteral("row%1").arg(k), true);
                QVERIFY(p.y <= basCadre(impression.cadreSuite) + 1e-9);
            }
            QVERIFY(impression.numeroPage > 3);
        });
        const std::vector<MotPdf> mots = motsDuPdf(fichier);
        QVERIFY(nombrePagesPdf(fichier) >= 2);
        const MotPdf* premier = trouveMot(mots, "row1");
        QVERIFY(premier && premier->page == 1);
        // Every row once, in order; each page starts at the same height.
        int page = 1;
        for (int k = 2; k <= 20; ++k) {
            const MotPdf* m = trouveMot(mots, QStringLiteral("row%1").arg(k));
            QVERIFY(m);
            QVERIFY(m->page >= page);
            if (m->page > page) QVERIFY(std::fabs(m->haut - premier->haut) < 0.5);
            page = m->page;
        }
        QVERIFY(page >= 2);
    }
};

QTEST_MAIN(TestCadreRapport)
#include "tst_cadre_rapport.moc"
