// The pages every report shares (line characteristics, diagnostics) and the
// PDS settings report, read back from the PDF files they write.
#include "core/diagnostics.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/bouts.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "core/selection.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/pages_texte.h"
#include "printing/travail.h"
#include "relaycalc/reglages.h"

#include <QFile>
#include <QTest>
#include <limits>

namespace {

// Prints report pages to PDF files and checks the text read back from them. The pages take their
// content from global state (reseau, selection, options, reglages, diag, impression), so each test
// edits those globals and then prints. init runs before every data row, fills in a reference
// network and names a fresh output file. A test then prints either one page procedure through
// imprimeSeul or a whole report through imprimeDemarre. Reading starts after the job has ended,
// and the text is matched mostly by regular expressions.
const char* modeles[] = {"", "SA 511", "EPAC", "PD3A", "PDS", "PXLC", "PXLP", "PXLN", "RAZOA", "REL 100", "REZ1",
                         "RXAP", "S321-5"};

// The literals hold Ω, θ, ⇒ and accented letters as UTF-8 bytes; decoding turns each into a single
// character that the patterns can match.
QString fr(const char* t) { return QString::fromUtf8(t); }

// Blanks of the layout text vary with the glyph widths: any run of them.
bool contient(const QString& texte, const QString& motif) {
    // The search is not anchored, so a match anywhere in the text counts. Brackets and other
    // special characters in motif must be escaped by the caller. An invalid pattern matches
    // nothing, which would let a negated check pass.
    return texte.contains(QRegularExpression(motif));
}

}  // namespace

class TestPages : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    // Path of the current row's PDF: init sets it and hands it to the printer, and the test reads
    // the same path back after printing.
    QString fichier;
    // Incremented before use and not reset between rows, so files run pages-1.pdf, pages-2.pdf and
    // so on, and a row cannot read the output of an earlier one.
    int numero = 0;

    // Reference network that init sets before each row, so a test changes just the fields it is
    // about. The expected texts are derived from these numbers: changing one here means changing
    // the patterns that quote it.
    void reseauType() {
        EtatReseau& n = reseau;
        n.typeLigne = 0;
        n.typeLiaison = 0;
        // Section arrays count from 1: element 0 is padding, and 1, 2 and 3 are the sections of
        // ends A, B and C before any sorting. A two-ended line prints the first one, 12,5 km.
        n.trLongueur = {0, 12.5, 7, 3};
        n.trRL = {0, 3.2, 1.5, 0.8};
        // 6.004 is chosen for its rounding: to hundredths it is 6,00, and ligneTroisBouts expects
        // it as a bare 6, while 12.5 prints as 12,50.
        n.trXL = {0, 12.5, 6.004, 2.5};
        n.trRo = {0, 9.6, 4.5, 2.1};
        n.trXo = {0, 37.5, 18, 7.5};
        n.komLigne = 0.55;
        // Not a whole number on purpose: the page must show 1235 A, which tells rounding from
        // cutting off at 1234.
        n.transitTri = 1234.6;
        n.transitMono = 900;
        n.transitMax = 1500;
        n.coefReportTri = 1;
        n.coefReportMono = 0.85;
        n.transitMaxA = 800;
        n.transitMaxB = 700;
        n.transitMaxC = 600;
        n.courantPrimaire = 1000;
        n.courantSecondaire = 1;
        n.tensionPrimaire = 225;
        n.rapportTP = 2200;
        n.rapportTC = 1000;
        // Equal to rapportTP / rapportTC = 2200 / 1000, but set by hand: a test that changes one
        // of the three has to keep them consistent itself if it needs that.
        n.rapportImpedance = 2.2;
        n.xTransfoA = 40;
        n.xTransfoB = 55.5f;
        n.xTransfoC = 70;
        // The same three reactances seen from the relay: with the relay at A, local is A's 40 and
        // distant is B's 55.5. A test that moves the relay must reorder them, as ligneTroisBouts
        // does.
        n.xTransfoLocal = 40;
        n.xTransfoDistant = 55.5f;
        n.xTransfoTiers = 70;
        n.puissanceApparenteMax = 250;
        n.puissanceActiveMax = 210;
    }

    // A job of its own around one page procedure.
    template <class F>
    void imprimeSeul(F&& page) {
        // The order matters: the job is opened first, the page counter and frames are set up
        // before the page procedure draws, and the document is closed before the job ends. The
        // caller can read the PDF once this has returned.
        imprimante().commenceTravail();
        imprimante().policeNom = "Arial";
        impression.numeroPage = 1;
        impression.pageImprimee = false;
        calculeCadres();
        preparePage();
        page();
        imprimante().finDocument();
        // A failure here returns from this helper alone: it is recorded, and the calling test
        // still runs on to its own checks.
        QVERIFY(imprimante().termineTravail());
    }

private slots:
    // Runs once before all tests. If the temporary directory cannot be created, the failure here
    // makes Qt Test skip the tests, which would have nowhere to write.
    void initTestCase() {
        preparationTest();
        QVERIFY(dossier.isValid());
    }
    void init() {
        nettoyageTest();
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        // Model numbers start at 1, so the blank first entry of the table is skipped.
        // nombreModeles must not exceed the 12 names the table holds.
        for (int i = 1; i <= nombreModeles; ++i) core.nomsModeles[i] = QString::fromUtf8(modeles[i]);
        selection.nomPoste = "Avelin";
        selection.nomDepart = "Weppes";
        // Model 4 is the PDS, so tests that do not choose a model, such as limites and rapportPDS,
        // print for that relay.
        selection.typeProtection = 4;
        selection.numeroProtection = 1;
        reseauType();
        options.nombreCopies = 1;
        fichier = dossier.filePath(QStringLiteral("pages-%1.pdf").arg(++numero));
        imprimante().sortiePdf(fichier);
    }

    void ligneSimple() {
        imprimeSeul([] { imprimeLigne(); });
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, "Line characteristics"), qPrintable(t));
        QVERIFY(contient(t, "single circuit line with two ends\\s+meshed link"));
        QVERIFY(contient(t, fr("Length\\s+:\\s+12,5 km\\s+Zd :\\s+3,20\\s+\\+\\s+j\\s+12,50\\s+Ω")));
        QVERIFY(contient(t, fr("Zo :\\s+9,60\\s+\\+\\s+j\\s+37,50\\s+Ω")));
        // The network does hold a kom of 0.55, but a single circuit must not show it; ligneDouble
        // checks the opposite case.
        QVERIFY(!contient(t, "kom"));
        // The closing line break in the pattern proves that the factor ends its line, with nothing
        // printed after it.
        QVERIFY(contient(t, fr("Maximal current before three phase load report\\s+:\\s+1235 A\\s+Corresponding load "
                               "report factor :\\s+1,000\\n")));
        QVERIFY(contient(t, fr("single phase load report\\s+:\\s+900 A\\s+Corresponding load report factor :\\s+0,850\\n")));
        QVERIFY(contient(t, "Maximal current without allowed load report\\s+:\\s+1500 A"));
        QVERIFY(contient(t, "Characteristics of the cell"));
        // The voltage is held as 225 and printed in volts as 225000, while the ratio 2.2 appears
        // as 2,2 without padding zeros.
        QVERIFY(contient(t, fr("CT\\s+:\\s+1000/1\\s+Un\\s+:\\s+225000 V\\s+ku\\s+:\\s+2200\\s+ki\\s+:\\s+1000\\s+⇒\\s*kz :\\s+2,2\\n")));
        QVERIFY(contient(t, "Constraints dues to the transformers"));
        QVERIFY(contient(t, fr("Impedance of the transformers at substation A :\\s+40\\s+Ω P")));
        QVERIFY(contient(t, fr("Impédance des transformateurs au poste B :\\s+55,50\\s+Ω P")));
        // The network has 70 for end C, yet a two-ended line must leave that end out.
        QVERIFY(!contient(t, "poste C"));
    }

    // Values set from code beyond what the boxes take: exact digits while
    // they fit, the mark where a number would not fit on its line, never a
    // number spilling onto the next one.
    void ligneGrandsNombres_data() {
        QTest::addColumn<double>("facteur");
        QTest::addColumn<double>("kz");
        QTest::addColumn<QString>("texteFacteur");
        QTest::addColumn<QString>("texteKz");
        // The factor prints with three decimals, so 5e9 takes ten digits before the comma and
        // still fits on its line.
        QTest::newRow("ten digits") << 5e9 << 1234.5 << "5000000000,000" << "1234,5";
        // This double needs seventeen significant digits to be written exactly; the page must show
        // the rounded 0,300 and 0,3 instead of the tail of digits.
        QTest::newRow("seventeen digits") << 0.30000000000000004 << 0.30000000000000004 << "0,300" << "0,3";
        // kz stands near the frame's right edge: ten digits no longer fit.
        QTest::newRow("kz too wide") << 1.0 << 5e9 << "1,000" << "####";
        QTest::newRow("too wide for the line") << 1e300 << 1e300 << "####" << "####";
    }
    void ligneGrandsNombres() {
        QFETCH(double, facteur);
        QFETCH(double, kz);
        QFETCH(QString, texteFacteur);
        QFETCH(QString, texteKz);
        reseau.coefReportTri = facteur;
        reseau.rapportImpedance = kz;
        imprimeSeul([] { imprimeLigne(); });
        const QString t = texteDuPdf(fichier, true);
        // Escapes the expected value so that it is matched literally, whatever characters a new
        // row may bring.
        const auto motif = [](const QString& s) { return QRegularExpression::escape(s); };
        QVERIFY2(contient(t, "three phase load report\\s+:\\s+1235 A\\s+Corresponding load report factor :\\s+" +
                                 motif(texteFacteur) + "\n"),
                 qPrintable(t));
        QVERIFY2(contient(t, fr("⇒\\s*kz :\\s+") + motif(texteKz) + "\n"), qPrintable(t));
        // Nothing of a number runs onto a line of its own.
        QVERIFY2(!contient(t, "\n\\s*[0-9]{12,}"), qPrintable(t));
    }

    // A load-transfer factor with no value (infinite or NaN, set from code:
    // no window gives one) is printed as none on the row of its load case,
    // never as the mark.
    void facteurSansValeur_data() {
        QTest::addColumn<int>("typeLigne");
        QTest::addColumn<double>("tri");
        QTest::addColumn<double>("mono");
        QTest::addColumn<QString>("courant");
        const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
        QTest::newRow("three phase NaN") << 0 << nan << 0.85 << "three phase load report\\s+:\\s+1235 A";
        QTest::newRow("single phase infinite") << 0 << 1.0 << inf << "single phase load report\\s+:\\s+900 A";
        // The third kind of line prints a current per end. With the relay at position 0, the three
        // phase factor belongs on end A's row, beside its 800 A, and minus infinity must give the
        // same word as NaN.
        QTest::newRow("three-ended, the relay's end") << 3 << -inf << 0.85 << "Maximal current on end A\\s+:\\s+800 A";
    }
    void facteurSansValeur() {
        QFETCH(int, typeLigne);
        QFETCH(double, tri);
        QFETCH(double, mono);
        QFETCH(QString, courant);
        // A three-ended line has a third substation, whose name has to be set; init names just the
        // first two.
        if (typeLigne == 3) selection.nomPiquage = "Lomme";
        reseau.typeLigne = int16_t(typeLigne);
        reseau.positionProtection = 0;
        reseau.coefReportTri = tri;
        reseau.coefReportMono = mono;
        imprimeSeul([] { imprimeLigne(); });
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, courant + "\\s+Corresponding load report factor :\\s+none\\n"), qPrintable(t));
        QVERIFY2(!t.contains("####"), qPrintable(t));
    }

    void ligneDouble() {
        reseau.typeLigne = 1;
        reseau.typeLiaison = 1;
        imprimeSeul([] { imprimeLigne(); });
        const QString t = texteDuPdf(fichier, true);
        QVERIFY(contient(t, "Two ended circuit of a double circuit line\\s*\\n\\s*power plant - substation link"));
        QVERIFY(contient(t, fr("Zo :\\s+9,60\\s+\\+\\s+j\\s+37,50\\s+Ω\\s+kom\\s+:\\s+0,55")));
        // The apparent power in MVA, the active power in MW; no currents.
        QVERIFY(contient(t, "Apparent power of the generator:\\s+250 MVA"));
        QVERIFY(contient(t, "Active power of the generator:\\s+210 MW"));
        // With this kind of link the generator's powers replace the load currents, although the
        // network still holds 1234.6, 900 and 1500 A.
        QVERIFY(!contient(t, "Maximal current"));
    }

    void ligneTroisBouts() {
        selection.nomPiquage = "Lomme";
        reseau.typeLigne = 3;
        reseau.positionProtection = 1;
        // Held by length, as calculations hold them: C's section first.
        reseau.trBout = {0, 1, 2, 3};
        // Sorts the sections by length, shortest first: 12.5, 7 and 3 km for ends 1, 2 and 3 give
        // the order 3, 2, 1. The comparison below makes sure the page is really printed from a
        // reordered network.
        trieBoutsLongueur();
        QCOMPARE(reseau.trBout, (std::array<int16_t, 4>{0, 3, 2, 1}));
        // The relay at B: its close transformers are B's.
        ordonneTransformateurs(1);
        imprimeSeul([] { imprimeLigne(); });
        const QString t = texteDuPdf(fichier, true);
        QVERIFY(contient(t, "single circuit three ended line"));
        // Each section under its substation's name, with its length.
        for (const char* s : {"C \\(LOMME\\) :\\s+3 km", "B \\(WEPPES\\) :\\s+7 km", "A \\(AVELIN\\) :\\s+12,5 km"})
            QVERIFY2(contient(t, fr("Length of section ") + fr(s)), qPrintable(t));
        // Section B's values, 1.5 and 6.004, must still be found after the sort.
        QVERIFY2(contient(t, fr("Zd :\\s+1,50\\s+\\+\\s+j\\s+6\\s*Ω")), qPrintable(t));
        QVERIFY(contient(t, fr("Zo :\\s+2,10\\s+\\+\\s+j\\s+7,50\\s+Ω")));
        QVERIFY(contient(t, "Maximal current on end A\\s+:\\s+800 A\\s*\\n"));
        // The relay is at B, so the load report factor stands on this row; the patterns for A and
        // C require their rows to end right after the current.
        QVERIFY(contient(t, fr("Maximal current on end B\\s+:\\s+700 A\\s+Corresponding load report factor :\\s+1,0")));
        QVERIFY(contient(t, "Maximal current on end C\\s+:\\s+600 A\\s*\\n"));
        // Each end's transformers as typed for the substation the header
        // names for that end, wherever the relay sits.
        QVERIFY(contient(t, fr("Impedance of the transformers at substation A :\\s+40\\s+Ω P")));
        QVERIFY(contient(t, fr("Impédance des transformateurs au poste B :\\s+55,50\\s+Ω P")));
        QVERIFY(contient(t, fr("Impédance des transformateurs au poste C :\\s+70\\s+Ω P")));
    }

    void diagnostics_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QList<int>>("drapeaux");
        QTest::addColumn<QStringList>("textes");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("calcule");
        // The check also found a setting the device cannot set as asked.
        QTest::addColumn<bool>("ecart");
        QTest::newRow("no flag") << 4 << QList<int>{} << QStringList{"No discordance with the setting guide."} << 1
                                 << true << false;
        // Flag 15 is raised but does not concern model 4, so the page must read as if no flag were
        // set.
        QTest::newRow("another model's flag") << 4 << QList<int>{15}
                                              << QStringList{"No discordance with the setting guide."} << 1 << true
                                              << false;
        QTest::newRow("a gap alone")
            << 4 << QList<int>{}
            << QStringList{fr("Second zone reactance (X2): desired 27,06 ΩP, set 10,00 ΩP; limited by the largest "
                              "step of the relay. Choose a current transformer of a lower ratio.")}
            << 1 << true << true;
        // A gap is recorded, but the missing calculation takes precedence: the page gives the
        // warning and not the gap.
        QTest::newRow("a gap, not computed")
            << 4 << QList<int>{}
            << QStringList{"The setting is not computed: it has not been checked against the setting guide."} << 1
            << false << true;
        QTest::newRow("one flag") << 4 << QList<int>{23}
                                  << QStringList{"The forward pick up risks to see the faults beyond the "
                                                 "transformers of the remote end",
                                                 fr("It must not overcome 23,0 Ω P")}
                                  << 1 << true << false;
        QTest::newRow("setting not computed")
            << 4 << QList<int>{23}
            << QStringList{"The setting is not computed: it has not been checked against the setting guide."} << 1
            << false << false;
        // Nine messages for model 12 overflow the frame of the first page. The expected texts
        // include the last limit, 87,0, so a message lost at the page change would be noticed.
        QTest::newRow("many flags continue on a new sheet")
            << 12 << QList<int>{79, 80, 81, 82, 83, 84, 85, 86, 87}
            << QStringList{fr("second zonef of phase to earth loops, i. e.: 79,0 Ω P"),
                           fr("It must not overcome 85,0 Ω P"),
                           "the backward zone of the relay.",
                           fr("That last one must be greater than: 87,0 Ω P")}
            << 2 << true << false;
    }
    void diagnostics() {
        QFETCH(int, modele);
        QFETCH(QList<int>, drapeaux);
        QFETCH(QStringList, textes);
        QFETCH(int, pages);
        QFETCH(bool, calcule);
        QFETCH(bool, ecart);
        selection.typeProtection = modele;
        reglages.calcul.calculFini(calcule);
        // The fields come out as one sentence: 27.06 as desired, 10 as set with two decimals, then
        // the cause and the remedy, which starts with a capital on paper.
        if (ecart)
            diag.ecarts.push_back({"Second zone reactance (X2)", 27.06, 10, fr("ΩP"), "the largest step of the relay",
                                   "choose a current transformer of a lower ratio"});
        // Flags are numbered from 1 but stored from 0. Each limit is given the flag's own number,
        // so the printed value identifies its message: flag 23 prints 23,0.
        for (int n : drapeaux) {
            diag.diagDiscordance[n - 1] = true;
            diag.diagLimite[n - 1] = n;
        }
        imprimeSeul([] { imprimeDiagnostics(); });
        // Collapses every run of blanks and line breaks to one space, so a sentence wrapped inside
        // the frame can be compared with an unbroken text.
        const QString t = texteDuPdf(fichier, true).simplified();
        QVERIFY(t.contains("Diagnostics"));
        for (const QString& s : textes) QVERIFY2(t.contains(s), qPrintable(s + "\n" + t));
        // The all-clear sentence needs a finished calculation, no gap and no flag that concerns
        // the model. Among the rows, flag 23 on model 4 and the flags of model 12 do concern it;
        // flag 15 on model 4 does not. A new row with another relevant flag must be added to this
        // condition.
        QCOMPARE(t.contains("No discordance"),
                 calcule && !ecart && (drapeaux.isEmpty() || (modele != 12 && drapeaux != QList<int>{23})));
        if (!calcule) QVERIFY(!t.contains("overcome") && !t.contains("desired"));
        QCOMPARE(nombrePagesPdf(fichier), pages);
        // Nothing runs off the diagnostics frame of page 1.
        const double bas = basCadre(impression.cadreDiagnostics) + 5;
        // Words on a continuation sheet are passed over, since the limit computed above is that of
        // the first page's frame.
        for (const MotPdf& m : motsDuPdf(fichier))
            if (m.page == 1) QVERIFY2(m.bas <= bas + 0.5, qPrintable(m.texte));
    }

    void limites_data() {
        QTest::addColumn<double>("limite");
        QTest::addColumn<QString>("texte");
        // Limits keep at least one decimal and at most two: 3 gives 3,0 and 3.456 gives 3,46. Zero
        // is a value like any other and prints as 0,0.
        QTest::newRow("3") << 3.0 << fr("3,0");
        QTest::newRow("3.456") << 3.456 << fr("3,46");
        QTest::newRow("0") << 0.0 << fr("0,0");
        QTest::newRow("negative") << -2.5 << fr("-2,5");
    }
    void limites() {
        QFETCH(double, limite);
        QFETCH(QString, texte);
        reglages.calcul.calculFini(true);
        diag.diagDiscordance[22 - 1] = true;
        diag.diagLimite[22 - 1] = limite;
        imprimeSeul([] { imprimeDiagnostics(); });
        QVERIFY(texteDuPdf(fichier).simplified().contains(
            "The third zone of the relay is lower than 1.2 times the second zone, i. e. " + texte + fr(" Ω P")));
    }

    // The ohms print with their hundredths, as the window shows them; a
    // primary value is the secondary value as printed times the ratio.
    void rapportPDS() {
        EtatReglages& r = reglages;
        r.PD3A_Rd_bt = 12;
        r.PD3A_Rd_HT = 26.4;
        r.PDS_X = 1.2345;
        r.PDS_C = 5;
        // The reaches are consistent with each other: X1 = 1.2345 × 5 = 6.1725, X2 = 1.5 × X1 =
        // 9.25875 and X3 = 2.5 × X1 = 15.43125. The HT values are these times the impedance ratio
        // 2.2.
        r.PDS_X1_bt = 6.1725;
        r.PDS_X1_HT = 13.5795;
        r.PD3A_K2 = 1.5;
        r.PDS_X2_bt = 9.25875;
        r.PDS_X2_HT = 20.36925;
        r.PD3A_K3 = 2.5;
        r.PDS_x3_bt = 15.43125;
        r.PDS_X3_HT = 33.94875;
        r.PD3A_k4 = 3;
        r.PDS_x4 = 3;
        r.PDS_X4_HT = 6.6;
        r.PD3A_ko_reg = 0.8;
        r.PD3A_teta = 80;
        r.PD3A_t1 = 0;
        r.PDS_t2r = 250;
        r.PDS_t2n = 400;
        r.PD3A_t3 = 3000;
        // TB, TC and TD typed in the window, TA not.
        for (const char* cle : {"PDS_t2r", "PDS_t2n", "PD3A_t3"}) regleTemporisation(QString::fromLatin1(cle));
        r.SA511_Teleaction = true;
        r.PDS_Doublee = true;
        r.PD3A_Acceleration = true;
        diag.diagDiscordance[24 - 1] = true;
        diag.diagLimite[24 - 1] = 40;
        reglages.calcul.calculFini(true);
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();

        // Checked before the list is indexed, as the test goes on to read pages 0 and 1.
        QCOMPARE(nombrePagesPdf(fichier), 2);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY(contient(pages[0], fr("It must not overcome 40,0 Ω P")));
        const QString t = pages[1];
        QVERIFY2(contient(t, "settings\\s+Potentio."), qPrintable(t));
        QVERIFY(contient(t, "Maximal detectable resistance"));
        QVERIFY(contient(t, fr("against the close substation\\s+\\(Rd\\)\\s*=\\s*12,00\\s+12,00\\s+Ω/l\\s+26,40\\s+Ω/l")));
        QVERIFY(contient(t, fr("on the limit of first zone reach\\s+12,00\\s+Ω/l\\s+26,40\\s+Ω/l")));
        // This row tells the two ways of rounding apart: 6,17 as printed times 2.2 is 13.574,
        // hence 13,57, whereas the stored 13.5795 would round to 13,58.
        QVERIFY2(contient(t, fr("First zone reactance : X1\\s+\\(X\\)\\s*=\\s*1,235\\s+6,17\\s+Ω/ph\\s+13,57\\s+Ω/ph")), qPrintable(t));
        QVERIFY(contient(t, "\\(C\\) =\\s+5\\s*\\n"));
        QVERIFY(contient(t, fr("Second zone reactance : X2\\s+\\(K2\\)\\s*=\\s*1,50\\s+9,26\\s+Ω/ph\\s+20,37\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Third zone reactance : X3\\s+\\(K3\\)\\s*=\\s*2,50\\s+15,43\\s+Ω/ph\\s+33,95\\s+Ω/ph")));
        QVERIFY(contient(t, fr("Fourth zone reactance \\(amont\\): X4\\s+\\(X4\\)\\s*=\\s*3,00\\s+3,00\\s+Ω/ph\\s+6,60\\s+Ω/ph")));
        // 12 / 6.1725 = 1.944, printed with two decimals.
        QVERIFY(contient(t, fr("Ratio R / X1\\s+1,94")));
        QVERIFY(contient(t, fr("Eath factor: ko\\s+\\(Ko\\)\\s*=\\s*0,80")));
        QVERIFY(contient(t, fr("Line argument: θ\\s+\\(θ\\s*\\)\\s*=\\s*80\\s+80\\s+°")));
        QVERIFY(contient(t, "Timers"));
        // TA not typed: not set.
        QVERIFY(contient(t, "1st step:\\s+TA\\s+\\(TA\\) =\\s+not set"));
        QVERIFY(contient(t, "quick 2e step:\\s+TB\\s+\\(TB\\) =\\s+250\\s+250\\s+ms"));
        QVERIFY(contient(t, "normal 2e step: TC\\s+\\(TC\\) =\\s+400\\s+400\\s+ms"));
        // The potentiometer column shows a tenth of the delay for TD, 300 for 3000 ms, while TB
        // and TC show the same number in both columns.
        QVERIFY(contient(t, "3e and 4e step: TD\\s+\\(TD\\) =\\s+300\\s+3000\\s+ms"));
        QVERIFY(contient(t, "doubled signalling channel\\s+yes\\s*\\n\\s*Acceleration"));
        QVERIFY(!contient(t, "no signal"));
        QVERIFY(!contient(t, "blocking overreach"));
    }

    void rapportPDSSansSignal() {
        reglages.PDS_X1_bt = 0;
        reglages.PD3A_Rd_bt = 5;
        // The doubled channel is chosen without SA511_Teleaction, which rapportPDS sets. The
        // report must then say "no signal" and leave the doubled channel out.
        reglages.PDS_Doublee = true;
        reglages.calcul.calculFini(true);
        // With just the middle part chosen, the report shrinks to one page that holds the line
        // characteristics and the settings, without diagnostics.
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 1);
        const QString t = texteDuPdf(fichier, true);
        QVERIFY(!contient(t, "Diagnostics"));
        QVERIFY(contient(t, "Line characteristics"));
        // X1 = 0: the ratio prints the mark.
        QVERIFY2(contient(t, "Ratio R / X1\\s+####\\s*\\n\\s*Eath factor"), qPrintable(t));
        QVERIFY(contient(t, "no signal"));
        QVERIFY(!contient(t, "doubled"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it, as done below; without that the test would not link.
QTEST_MAIN(TestPages)
#include "tst_pages.moc"
