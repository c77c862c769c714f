// A value that is infinite or not a number prints the mark "####" in the
// number columns, never a blank: the text primitives, the aligned number,
// the percentage, and the reports read back from their PDF.
#include "core/diagnostics.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/travail.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"

#include <QTest>
#include <functional>
#include <limits>
#include <map>

namespace {
// The single-precision infinity is kept as a float so that a call such as texteGeneral(-infSimple)
// passes a float argument and not a double; the float NaN is made on the spot where a row needs
// it.
constexpr double nonNombre = std::numeric_limits<double>::quiet_NaN();
constexpr double infini = std::numeric_limits<double>::infinity();
constexpr float infSimple = std::numeric_limits<float>::infinity();
}  // namespace

// Most tests here are table driven: a _data slot fills the columns and the slot with the same stem
// runs once for each row. The two report tests share one path: prepare the global settings and
// network, overwrite a value with NaN or infinity, move pdf to its next file, print, then search
// the text read back. The overwrite comes after the preparation, so nothing in the preparation can
// replace it.
class TestRapportsNonFinis : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() {
        preparationTest();
        // QTest runs no test function once initTestCase has failed, so an invalid pdf stops the
        // whole class here.
        QVERIFY(pdf.valide());
    }

    void textes_data() {
        QTest::addColumn<QString>("obtenu");
        QTest::addColumn<QString>("attendu");
        // The conversions run while the table is being built; textes() then only compares two
        // strings.
        QTest::newRow("general NaN") << texteGeneral(nonNombre) << "####";
        QTest::newRow("general single infinite") << texteGeneral(-infSimple) << "####";
        // texteSimple leaves a space on each side of the mark, unlike texteGeneral and texteMotif,
        // so the expected text holds both spaces.
        QTest::newRow("plain text infinite") << texteSimple(-infini) << " #### ";
        QTest::newRow("plain text single NaN") << texteSimple(std::numeric_limits<float>::quiet_NaN()) << " #### ";
        QTest::newRow("pattern NaN") << texteMotif(nonNombre, "##0.0#") << "####";
        QTest::newRow("pattern infinite") << texteMotif(infini, "0.##") << "####";
        // A finite control row: 2.5 under "##0.0#" gives "2,5", with a decimal comma and nothing
        // in place of the optional second decimal.
        QTest::newRow("finite as before") << texteMotif(2.5, "##0.0#") << "2,5";
    }
    void textes() {
        QFETCH(QString, obtenu);
        QFETCH(QString, attendu);
        QCOMPARE(obtenu, attendu);
    }

    // The aligned number and the percentage: the mark ends where the whole
    // digits of a number end.
    void colonnes() {
        prepareRapport(4);
        pdf.suivant();
        imprimante().commenceTravail();
        imprimante().policeNom = "Arial";
        calculeCadres();
        imprimante().policeTaille = 10;
        imprimante().y = 100;
        // The finite 12 and the NaN are both placed at column 95, on successive lines, so that
        // their right edges can be compared below.
        placeColonne(95);
        imprimeNombre(12.0);
        imprimante().finLigne();
        placeColonne(95);
        imprimeNombre(nonNombre);
        imprimante().finLigne();
        // Gives two marks with a finite value between them: infinity in the first column, 12.5 in
        // the second, NaN in the percentage.
        imprimeLigneReglage(0, "Zone", infini, 12.5, nonNombre, "W", "/ph.");
        imprimante().finDocument();
        QVERIFY(imprimante().termineTravail());

        const auto mots = motsDuPdf(pdf.fichier);
        const MotPdf* douze = trouveMot(mots, "12");
        // Must stay ahead of the loop, which reads douze->droite: a failed QVERIFY returns before
        // the null pointer is used.
        QVERIFY(douze);
        int marques = 0;
        for (const MotPdf& m : mots) {
            if (m.texte != "####") continue;
            ++marques;
            // Just the first mark shares its column with the 12, so it alone is compared. This
            // counts on the words coming back in printing order, the NaN line before the setting
            // line.
            if (marques == 1) QVERIFY(qAbs(m.droite - douze->droite) < 0.3);
        }
        // One mark from imprimeNombre and two from imprimeLigneReglage; a blank or a zero in place
        // of any of them lowers the count.
        QCOMPARE(marques, 3);
        const QString lignes = texteDuPdf(pdf.fichier, true);
        // Checks the order within the row as well: mark, unit, 12,50, unit, mark, % XL. The "W"
        // passed above is read back as Ω.
        QVERIFY2(lignes.contains(QRegularExpression(fr("Zone\\s+####\\s+Ω/ph.\\s+12,50\\s+Ω/ph.\\s+#### % XL"))),
                 qPrintable(lignes));
    }

    // A report of each kind of row with one value not finite.
    void rapports_data() {
        QTest::addColumn<int>("modele");
        // The number selects a case of the switch in rapports(); it is not itself the value
        // printed.
        QTest::addColumn<int>("valeur");
        QTest::addColumn<QString>("motif");
        // The \s*\n at the end requires the mark to be the last thing on its line.
        QTest::newRow("PDS earth factor, pattern") << 4 << 0 << "Eath factor: ko\\s+\\(Ko\\) =\\s+####\\s*\\n";
        // The setting itself stays 0 and prints as such; the two marks come from the secondary
        // +inf and the primary -inf, which also shows that the sign is not printed.
        QTest::newRow("PDS first zone, secondary and primary")
            << 4 << 1 << fr("First zone reactance : X1\\s+\\(X\\) =\\s+0\\s+####\\s+Ω/ph\\s+####\\s+Ω/ph");
        QTest::newRow("RXAP earth factor, switch and plain text")
            << 11 << 0 << "earth factor : ko\\s+\\(K\\) =\\s+####\\s+####\\s*\\n";
        QTest::newRow("RXAP diagnostic limit") << 11 << 2 << "1.2 times the second zone, i.e.\\s+####";
        QTest::newRow("PXLN keyword sheet, secondary current") << 7 << 3 << "####\\s+secondary rated current";
        // A setting a model's own text writes (a code, a wheel, ohms as its
        // window shows them), or works a row out from, prints the mark.
        QTest::newRow("PD3A second zone code") << 3 << 4 << "second zone reactance : X2\\s+K2 =\\s+####\\s";
        QTest::newRow("PD3A earth factor") << 3 << 5 << "Earth factor: ko\\s+Ko1 =\\s+0\\s+####\\s*\\n";
        QTest::newRow("PDS first zone setting X") << 4 << 6 << "First zone reactance : X1\\s+\\(X\\) =\\s+####\\s";
        QTest::newRow("PXLP ratio a/b code") << 6 << 7 << "\\(a/b\\) =\\s+####\\s+####\\s*\\n";
        // One NaN has to reach two separate lines: the (.*\n)* in the middle skips the lines
        // between the two faults.
        QTest::newRow("RAZOA characteristic angle")
            << 8 << 8 << "phase to phase fault: ####\\s*\\n(.*\\n)*.*balanced operation: ####\\s*\\n";
        // The codes b16 and b1 and the last column keep their zeros, so the mark stays limited to
        // the value that is not finite.
        QTest::newRow("REZ1 out-of-step resistive limit")
            << 10 << 9 << "Resistive limit\\s+b16 = 0\\s+b1 = 0\\s+####\\s+Ω/ph.\\s+0,00\\s+Ω/ph.";
        // Two marks because case 10 sets two fields, the wheel d and the factor; the wheel c is
        // left at 0.
        QTest::newRow("REZ1 earth factor and offset")
            << 10 << 10 << "earth factor\\s+c = 0\\s+d = ####\\s+####\\s*\\n";
        QTest::newRow("SA 511 reach limit, angle") << 1 << 11 << "phase to phase loop\\s+####\\s+Ω/l.\\s+####\\s+Ω/l.";
        QTest::newRow("SA 511 reach limit, first zone") << 1 << 12 << "phase to earth loop\\s+####\\s+Ω/l.\\s+####\\s+Ω/l.";
    }
    void rapports() {
        QFETCH(int, modele);
        QFETCH(int, valeur);
        QFETCH(QString, motif);
        prepareRapport(modele);
        nommeModeles();
        ligneRapport(12.5, 3.2, 12.5, 5, 100);
        options.partiesImprimees = {true, true, true};
        switch (valeur) {
        // Cases 0 and 5 set the same field: the rows of models 3, 4 and 11 print their earth
        // factor from PD3A_ko_reg.
        case 0: reglages.PD3A_ko_reg = nonNombre; break;
        case 1:
            reglages.PDS_X1_bt = infini;
            reglages.PDS_X1_HT = -infini;
            break;
        case 2:
            // Diagnostics are numbered from 1 and stored from 0, so number 71 sits at index 70.
            // The flag is raised along with the limit.
            diag.diagDiscordance[71 - 1] = true;
            diag.diagLimite[71 - 1] = nonNombre;
            break;
        case 3: reseau.courantSecondaire = std::numeric_limits<float>::quiet_NaN(); break;
        case 4: reglages.PD3A_K2 = nonNombre; break;
        case 5: reglages.PD3A_ko_reg = nonNombre; break;
        case 6: reglages.PDS_X = nonNombre; break;
        case 7: reglages.PXLP_ab = nonNombre; break;
        // A NaN stays a NaN when narrowed to float, so the cast does not weaken the case.
        case 8: reglages.PD3A_teta = float(nonNombre); break;
        case 9: reglages.REZ1_R_apreg = nonNombre; break;
        case 10:
            reglages.REZ1_d_1 = float(nonNombre);
            reglages.REZ1_kn_1reg = float(nonNombre);
            break;
        case 11: reglages.SA511_phia = nonNombre; break;
        case 12: reglages.SA511_x[1] = nonNombre; break;
        // QFAIL returns at once, so a row with an unknown number cannot go on to print a report
        // that was never altered.
        default: QFAIL("no such value");
        }
        pdf.suivant();
        imprimeDemarre();
        const QString t = texteDuPdf(pdf.fichier, true);
        QVERIFY2(contient(t, motif), qPrintable(t));
    }

    // A row worked out from a value set to +inf from code (a ratio, a value
    // per km, a part of the line's reactance, a secondary value through the
    // impedance ratio) prints the mark, as one worked out from NaN does,
    // never the 0 a division by an infinite value gives; on the proposal of
    // each model.
    void lignesDeriveesDInfinis_data() {
        QTest::addColumn<int>("modele");
        // A key of the map pose in lignesDeriveesDInfinis(), which holds the assignment to run.
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("motif");
        // [^\n]* keeps the label and the mark on the same line. A plain division by the infinite
        // xLigne would give 0 % XL here.
        QTest::newRow("SA 511 part of the line") << 1 << "xLigne" << "First zone reactance \\(1302\\)[^\\n]*#### % XL";
        QTest::newRow("SA 511 reactance per km")
            << 1 << "longueurLigne" << fr("Positive sequence reactance per km \\(1122\\)\\s+####\\s+Ω/km\\s+####");
        // The key "X1" sets SA511_x[1], which serves both this EPAC row and the PXLN ratio row.
        QTest::newRow("EPAC first zone ratio")
            << 2 << "X1" << "Ratio R/X\\(first zone\\) on classic measurement\\s+####";
        QTest::newRow("PD3A first zone ratio") << 3 << "X1reg" << "ratio Rd / X1\\s+####";
        QTest::newRow("PDS first zone ratio") << 4 << "PDS_X1_bt" << "Ratio R / X1\\s+####";
        QTest::newRow("PXLC secondary") << 5 << "rapportImpedance" << "Reactance of the forward phase to phase reach\\s+####";
        QTest::newRow("PXLN first zone ratio")
            << 7 << "X1" << "Ratio R/X on the limit of first zone reach \\(classic\\)\\s+####";
        QTest::newRow("PXLN values per km") << 7 << "longueurLigne" << "\\*\\*XD\\s+####";
        QTest::newRow("RAZOA secondary") << 8 << "rapportImpedance" << "Reactance of the forward three phase reach\\s+####";
        QTest::newRow("REL 100 part of the line") << 9 << "xLigne" << "First zone reactance[^\\n]*#### % XL";
        QTest::newRow("REL 100 phase selector")
            << 9 << "rapportImpedance" << "Resistive limit of phase selector\\s+####";
        QTest::newRow("REZ1 part of the line") << 10 << "xLigne" << "Reactive limit\\s+#### % XL";
        QTest::newRow("S321-5 first zone ratio") << 12 << "PDS_X1_HT" << "ratio R / X\\s+####";
        // The setting 0,5 stays finite and is printed as it is; the mark replaces the primary
        // current alone.
        QTest::newRow("S321-5 primary current")
            << 12 << "courantSecondaire" << "Forward current\\s+50QF\\s+0,5\\s+####";
    }
    void lignesDeriveesDInfinis() {
        QFETCH(int, modele);
        QFETCH(QString, valeur);
        QFETCH(QString, motif);
        // The lambdas are stored here and one is run later, once the proposal is complete. They
        // need no capture, since the globals and constants have namespace scope.
        const std::map<QString, std::function<void()>> pose{
            {"xLigne", [] { reseau.xLigne = infini; }},
            {"longueurLigne", [] { reseau.longueurLigne = infini; }},
            {"rapportImpedance", [] { reseau.rapportImpedance = infini; }},
            {"courantSecondaire", [] { reseau.courantSecondaire = infSimple; }},
            {"X1", [] { reglages.SA511_x[1] = infini; }},
            {"X1reg", [] { reglages.PD3A_X1reg_BT = infini; }},
            {"PDS_X1_bt", [] { reglages.PDS_X1_bt = infini; }},
            {"PDS_X1_HT", [] { reglages.PDS_X1_HT = infini; }},
        };
        prepareRapport(modele);
        nommeModeles();
        reseauMaille225(modele);
        // The proposal works on the finite network and has to succeed. The infinity is set after
        // it, so what is tested is the report's own derivation of the row and not a proposal
        // computed from infinity.
        QVERIFY(proposeReglage(modele));
        reglages.calcul.calculFini(true);
        options.partiesImprimees = {false, true, true};
        // at() throws on a key missing from the map, where operator[] could not even be used on a
        // const map.
        pose.at(valeur)();
        pdf.suivant();
        imprimeDemarre();
        const QString t = texteDuPdf(pdf.fichier, true);
        QVERIFY2(contient(t, motif), qPrintable(t));
    }
};

// Supplies main() for the class. The .moc include after it is needed because a Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestRapportsNonFinis)
#include "tst_rapports_non_finis.moc"
