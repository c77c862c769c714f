// The PXLN settings report and its keyword sheet, read back from the PDF
// files they write; the keyword fields' mark-up.
#include "core/diagnostics.h"
#include "core/modeles.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "reseau_test.h"
#include "core/selection.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/motscles.h"
#include "printing/travail.h"
#include "characteristics/constructeurs.h"
#include "core/outils.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "relayforms/frmPXLN.h"
#include "relayforms/frmPXLN_p.h"
#include "relaycalc/reglages.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
// R is a reference to the shared settings, so what a test writes through it is what the report
// reads when it prints.
EtatReglages& R = reglages;

// Builds the network behind the expected texts: 30 km, 5.4 Ω and 20 Ω of direct resistance and
// reactance, 12 Ω and 60 Ω zero sequence. The transformer ratios 2000 and 1000 give an impedance
// ratio of 2000 / 1000 = 2, so primary ohms are twice the secondary ones. Changing a value here
// changes numbers written out by hand in the tests below.
void reseauType() {
    ligneRapport(30, 5.4, 20, 1, 2);
    EtatReseau& n = reseau;
    n.typeLigne = 0;
    n.typeLiaison = 0;
    n.trRo = {0, 12, 0, 0};
    n.trXo = {0, 60, 0, 0};
    n.longueurLigne = 30;
    n.rLigne = 5.4;
    n.xLigne = 20;
    n.roLigne = 12;
    n.xoLigne = 60;
    n.transitTri = 1200;
    n.transitMono = 900;
    n.transitMax = 1500;
    n.coefReportTri = 1;
    n.coefReportMono = 1;
    n.rapportTP = 2000;
    n.rapportTC = 1000;
    n.xTransfoLocal = 40;
    n.xTransfoDistant = 40;
}

// A proposed-looking PXLN setting.
void reglageType() {
    // Secondary (bt) and primary (ht) values are stored separately, and the report prints both.
    // Nothing here derives one from the other for the resistances, so a change must keep the
    // factor of 2 by hand: 72 with 144, 144 with 288, and likewise 1.88 with 3.76 for the
    // bandwidth.
    R.Epac_rmoc_bt = 72;
    R.Epac_rmoc_ht = 144;
    R.Epac_rbic_bt = 72;
    R.Epac_rbic_ht = 144;
    R.Epac_rmor_bt = 144;
    R.Epac_rmor_ht = 288;
    R.Epac_rbir_bt = 72;
    R.Epac_rbir_ht = 144;
    // Reaches in percent of the line reactance, index 0 being unused. Entry 5 is the backward pick
    // up, which the report prints as 110,00 % XL.
    R.SA511_x = {0, 80, 120.1, 150, 150, 110};
    for (size_t k = 1; k <= 5; ++k) {
        // The percentage is taken of the 20 Ω primary line reactance, then halved for the
        // secondary side: zone 1 gives 80 / 100 * 20 = 16 Ω and 8 Ω, zone 2 gives 24.02 Ω and
        // 12.01 Ω. The 20 repeats xLigne from reseauType(), and the two must stay equal.
        R.Epac_zone_ht[k] = R.SA511_x[k] / 100 * 20;
        R.Epac_zone_bt[k] = R.Epac_zone_ht[k] / 2;
    }
    R.SA511_deltar = 1.88;
    R.SA511_deltar_ht = 3.76;
    // Indexed by step number, in milliseconds: entry 1 is the first step at 0, entry 3 the third
    // at 500, entry 4 the fourth at 1200. The settings page and the keyword **T3 both take their
    // third step from entry 3.
    R.SA511_tempo = {0, 0, 250, 500, 1200, 0, 0, 0, 0};
    R.PXLN_Td = 50;
    R.SA511_Teleaction = true;
    R.SA511_porteereduite = true;
    R.Epac_signal = 2;
    R.PXLN_maitre = true;
    R.PXLN_IoActif = true;
    R.PXLN_io = 10;
    R.Epac_chkIi = false;
    R.Epac_Ii = 20;
    R.Epac_chkIp = true;
    R.Epac_Ip = 4;
    R.Epac_tempo = 4000;
    R.Epac_verrEmission = true;
    R.SA511_programmeBlocage = 2;
    R.Epac_mono = 2;
    R.PXLN_reduc = true;
}
}  // namespace

// Each test follows the same path: init() fills the shared network, settings and options for a
// PXLN, the test changes the few fields it is about, imprimeDemarre() writes the PDF, and the
// text, words or pixels are read back from that file. The field mark-up test alone drives the
// printer directly. Expected texts are regular expressions with a decimal comma, since column gaps
// come back as blanks of varying width.
class TestRapportPXLN : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    // A reference, not a copy, so that it keeps showing the name pdf holds at the moment it is
    // read. Members are initialised in declaration order, which is why pdf has to stay declared
    // above it.
    const QString& fichier = pdf.fichier;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    // Qt Test runs this before each test function and again before each data row, so a row starts
    // from the typical setting and not from what the previous row wrote into the shared state.
    void init() {
        prepareRapport(7);
        core.nomsModeles[7] = "PXLN";
        reseauType();
        reglageType();
        // Every timer as typed in the window.
        temporisationsTapees();
        // One flag for each report part. For the PXLN the first two parts take one page each and
        // the keyword sheet takes two, hence 4 pages with the three flags set and 2 with the sheet
        // alone.
        options.partiesImprimees = {true, true, true};
        // Prepares the file for one print. A test that prints twice has to call it again between
        // the two, as parKmLigneEnDeuxParties() does.
        pdf.suivant();
    }

    void pageDesReglages() {
        // Checks are numbered from 1 and the arrays from 0, so check 44 sits at index 43. Its
        // limit of 28.8 must then appear on page 1; the pattern takes both 28,8 and 28,80.
        diag.diagDiscordance[44 - 1] = true;
        diag.diagLimite[44 - 1] = 28.8;
        // ΔR as its box shows it, with two decimals.
        R.SA511_deltar = 3;
        // Set along with the secondary value, because the report prints the stored primary one: 3
        // comes out as 3,00 and 6 as plain 6, so the two columns do not share a number format.
        R.SA511_deltar_ht = 6;
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 4);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY(contient(pages[0], fr("28,80? Ω P")));
        const QString t = pages[1];
        QVERIFY2(contient(t, "settings\\s+Secondary values\\s+Primary values\\s+Percentage"), qPrintable(t));
        QVERIFY(contient(t, "Maximal detectable resistance on slow measurement\\s*\\n"));
        QVERIFY(contient(t, fr("phase to earth loop\\s+72\\s+Ω/l.\\s+144\\s+Ω/l.")));
        QVERIFY(contient(t, "Maximal detectable resistance on quick measurement"));
        QVERIFY(contient(t, fr("phase to earth loop\\s+144\\s+Ω/l.\\s+288\\s+Ω/l.")));
        // One line ties the three columns together: 80 % of 20 Ω is 16 Ω primary, and half of that
        // is 8 Ω secondary.
        QVERIFY(contient(t, fr("First zone reactance\\s+8\\s+Ω/ph.\\s+16\\s+Ω/ph.\\s+80,00 % XL")));
        QVERIFY(contient(t, fr("Second zone reactance\\s+12,01\\s+Ω/ph.\\s+24,02\\s+Ω/ph.\\s+120,10 % XL")));
        QVERIFY(contient(t, fr("Backward pick up reactance\\s+11\\s+Ω/ph.\\s+22\\s+Ω/ph.\\s+110,00 % XL")));
        // R/X as the window shows it: the classic phase-to-earth resistance
        // over the first zone, 144 / 16.
        QVERIFY2(contient(t, fr("Ratio R/X on the limit of first zone reach \\(classic\\)\\s+9,0\\s*\\n")),
                 qPrintable(t.mid(t.indexOf("Ratio R/X"), 80)));
        QVERIFY(contient(t, fr("Out of step bandwidth\\s+3,00\\s+Ω/ph.\\s+6\\s+Ω/ph.")));
        QVERIFY(contient(t, "First step timer\\s+0\\s+ms"));
        QVERIFY(contient(t, "3rd step timer\\s+500\\s+ms"));
        QVERIFY(contient(t, "4th step timer\\s+1200\\s+ms"));
    }

    void dessinImprime() {
        // The characteristic drawn on the plot reaches page 1.
        SurfaceTrace surface;
        surface.echelle(-100, 100, 100, -100);
        // The trace keeps a bare pointer to a surface that lives on this method's stack, so it
        // must be cleared before the method returns.
        trace.imageTrace = &surface;
        // This colour has to come out as red on the page, because the pixel count below recognises
        // the three-phase area by it.
        options.couleurTriphase = 255;
        options.afficheAntipompage = options.afficheTriphase = options.afficheZones = true;
        options.afficheDirectionnel = true;
        reseau.argLigne = degVersRad(75);
        reseau.tensionSimpleMin = 100;
        reseau.coefBoucle = 1;
        reseau.transitCourant = 1000;
        videListes();
        tracePXLN();
        options.partiesImprimees = {true, false, false};
        imprimeDemarre();
        // Cleared before the first QVERIFY, which returns from the method on failure and would
        // otherwise leave the trace pointing at a destroyed surface.
        trace.imageTrace = nullptr;
        const QImage image = imagePdf(fichier, 1, 50);
        QVERIFY(!image.isNull());
        // The three-phase area in red, inside the drawing frame.
        int rouges = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                // The comparison adds 1 for a clearly red pixel and 0 otherwise. White paper fails
                // on green and blue, black text fails on red, so frames and lettering do not
                // count.
                rouges += qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100;
            }
        // The threshold asks for more than a few stray pixels, and the count is shown when the
        // test fails.
        QVERIFY2(rouges > 20, qPrintable(QString::number(rouges)));
    }

    void zonesNulles() {
        // A reach of 0 leaves its cells blank and prints no percentage; a
        // first zone of 0 prints the mark as the ratio; only the first two
        // report parts: two pages.
        R.SA511_x[1] = 0;
        // reglageType() has already worked out 16 Ω and 8 Ω from the 80 % reach, so the two
        // reactances must be zeroed along with the percentage.
        R.Epac_zone_ht[1] = R.Epac_zone_bt[1] = 0;
        options.partiesImprimees = {true, true, false};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 2);
        const QString t = pagesDuPdf(fichier)[1];
        // The pattern leaves room for nothing but blanks before each unit and before the end of
        // the line, so a printed 0 or a percentage would make it fail.
        QVERIFY2(contient(t, fr("First zone reactance\\s+Ω/ph.\\s+Ω/ph.\\s*\\n")), qPrintable(t));
        QVERIFY2(contient(t, "Ratio R/X on the limit of first zone reach \\(classic\\)\\s+####\\s*\\n"),
                 qPrintable(t.mid(t.indexOf("Ratio R/X"), 200)));
        // PARA heads the keyword sheet, whose flag is off here; finding it would mean that the
        // third part was printed anyway.
        QVERIFY(!contient(t, "PARA"));
    }

    void feuilleDeMotsCles() {
        // Entries as the sheet stores them: 60 Hz, carrier, slave relay on a
        // double circuit line.
        auto& p = R.PXLN_parametres;
        // In the entries set here, choices from a list are held as int16_t and typed quantities as
        // double. The 63.0 of entry 1 is the rated voltage that **UN prints as 63.
        p[0] = QVariant::fromValue<int16_t>(1);
        p[1] = QVariant(63.0);
        p[2] = QVariant::fromValue<int16_t>(2);
        p[10] = QVariant::fromValue<int16_t>(0);
        p[14] = QVariant(0.5);
        reseau.typeLigne = 1;
        // Together with the line type above, this selects the TYPE text: a double circuit line
        // whose relay is not the master prints code 3 and the word slave.
        R.PXLN_maitre = false;
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 2);
        const QStringList pages = pagesDuPdf(fichier);
        const QString p3 = pages[0], p4 = pages[1];
        QVERIFY2(contient(p3, "\\n\\.PARA\\s+PXLN parameters"), qPrintable(p3));
        QVERIFY(contient(p3, "\\*LIGN\\s+acquisition of line parameters"));
        QVERIFY(contient(p3, "\\*\\*FN\\s+60\\s+network frequency in Hz"));
        QVERIFY(contient(p3, "\\*\\*UN\\s+63\\s+secondary rated voltage TT in V"));
        QVERIFY(contient(p3, "\\*\\*L\\s+30\\s+line length in km"));
        // In secondary milliohms per km, as the parameter sheet shows them:
        // ro / ri / length = 12 / 2 / 30 Ω.
        QVERIFY2(contient(p3, fr("\\*\\*RO\\s+200\\s+zero sequence resistance per unit in mΩ/km")),
                 qPrintable(p3));
        // (2 × 20 + 60) / 30 / (3 × 2) Ω.
        QVERIFY(contient(p3, fr("\\*\\*REAL\\s+555,6\\s+phase to earth loop reactance per unit in mΩ/km")));
        // Worked like the zero sequence values, from the direct reactance: 20 / 2 / 30 = 0.3333 Ω,
        // or 333,3 mΩ per km.
        QVERIFY(contient(p3, fr("\\*\\*XD\\s+333,3\\s+positive sequence reactance per unit in mΩ/km")));
        QVERIFY(contient(p3, "\\*\\*TYPE\\s+3\\s+double circuit line with connection between PXLN \\(slave\\)"));
        QVERIFY(contient(p3, "\\*\\*T3\\s+500\\s+Third step timer in ms"));
        QVERIFY(contient(p3, "\\*\\*TYPE\\s+PRS\\s+acceleration"));
        QVERIFY(contient(p3, "\\*\\*DEVER\\s+HF\\s+presence of carrier"));
        // The code in the box, its meaning in the comment.
        QVERIFY(contient(p3, "\\*\\*\\*SELECT\\s+0\\s+Weak Infeed and echo mode disabled"));
        QVERIFY(contient(p3, "\\*\\*\\*CONFU\\s+0\\s+no\\s+0,5\\s+Un"));
        QVERIFY(contient(p3, "\\*\\*\\*DECL\\s+0\\s+single phase tripping \\(on signal reception\\)"));
        // Never confirmed: the device's usual value, as the sheet shows it.
        QVERIFY(contient(p3, "\\*\\*\\*TEMPDEC\\s+0\\s+tripping delay on weak infeed in ms"));
        // The signal emission the window sets: by the second zone.
        QVERIFY(contient(p3, "\\*\\*EMISSIO\\s+EZ2\\s+acceleration signal emission by zone 2"));
        QVERIFY(contient(p3, "\\*DECL\\s+MONO\\s+single phase tripping"));

        QVERIFY2(contient(p4, "\\*POMP\\s+blocking in case of out of step"), qPrintable(p4));
        QVERIFY(contient(p4, "\\*\\*DECL\\s+0\\s+three phase tripping in any case\\s+\\(when fault and out of step\\)"));
        QVERIFY(contient(p4, "\\*\\*VERPOMP\\s+3\\s+blocking suppression zones 1 et 2"));
        QVERIFY(contient(p4, "\\*\\*VERETEL\\s+1\\s+blocking of the emission of the signal if out of step"));
        QVERIFY(contient(p4, "\\*\\*VERRTEL\\s+0\\s+no blocking of the reception"));
        // The entry's own text alone on its line.
        QVERIFY(contient(p4, "\\*\\*Z1IND\\s+0\\s+Zone 1 not independant from out of step[ \\t]*\\n"));
        QVERIFY(!p4.contains("zone 1 independent if out of step"));
        QVERIFY(contient(p4, "\\*\\*SPIR\\s+1\\s+yes\\s+10\\s+in\\s+%\\s+In"));
        // Epac_chkIi is off while Epac_Ii holds 20: the line prints 0 and no, but the stored
        // threshold still follows. The SPIR line above shows the same layout with its check on.
        QVERIFY(contient(p4, "\\*\\*SPII\\s+0\\s+no\\s+20\\s+in\\s+%\\s+In"));
        // The keyword sheet takes the secondary bandwidth, 1.88, and not the primary 3.76.
        QVERIFY(contient(p4, fr("\\*\\*BDPOMP\\s+1,88\\s+out of step bandwidth in Ω")));
        QVERIFY(contient(p4, "\\*REDUC\\s+1\\s+capacitive voltage transformer"));
        QVERIFY(contient(p4, fr("\\*\\*X2\\s+120,1\\s+in\\s+%")));
        QVERIFY(contient(p4, fr("\\*\\*RMOR\\s+144\\s+in Ω/b.")));
        QVERIFY(contient(p4, "\\*SEALIN\\s+0\\s+yes\\s+0,0\\s+In"));
        QVERIFY(contient(p4, "\\*VERRENC\\s+1\\s+no blocking"));
        QVERIFY(contient(p4, "\\*\\*EMISSIO\\s+0\\s+no signal emission"));

        // Nothing runs past the frame's right edge, and no window was
        // loaded to print the lists.
        const double droite = droiteCadre(impression.cadreSuite);
        // Words whose top lies above the frame are left out, since the right edge applies to what
        // is printed inside it. The half unit of slack absorbs rounding in the positions read
        // back.
        for (const MotPdf& m : motsDuPdf(fichier))
            if (m.haut > impression.cadreSuite[cadreHaut]) QVERIFY2(m.droite <= droite + 0.5, qPrintable(m.texte));
        QVERIFY(!estChargee<frmPXLN_p>());
        QVERIFY(!estChargee<frmPXLN>());
    }

    // "**EMISSIO" prints the signal emission the settings window sets (its
    // scheme and the zone elaborating the signal), also once the sheet has
    // been confirmed with another.
    void emissionDeLaFenetre_data() {
        QTest::addColumn<bool>("acceleration");
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("confirmee");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("acceleration, zone 1") << true << 1 << false << "EZ1\\s+acceleration signal emission by zone 1";
        QTest::newRow("acceleration, zone 2") << true << 2 << false << "EZ2\\s+acceleration signal emission by zone 2";
        // With the reduced reach scheme off, the emission is EZ5 although the zone is still 2, so
        // the zone counts in the acceleration scheme alone.
        QTest::newRow("blocking overreach") << false << 2 << false << "EZ5\\s+blocking signal emission by zone 5";
        QTest::newRow("zone 2, sheet confirmed on EZ1") << true << 2 << true
                                                        << "EZ2\\s+acceleration signal emission by zone 2";
    }
    void emissionDeLaFenetre() {
        QFETCH(bool, acceleration);
        QFETCH(int, zone);
        QFETCH(bool, confirmee);
        QFETCH(QString, attendu);
        R.SA511_porteereduite = acceleration;
        R.Epac_signal = int16_t(zone);
        // Stores a confirmed choice that stands for EZ1, while the window's settings ask for zone
        // 2. The print must follow the settings and ignore this entry.
        if (confirmee) R.PXLN_parametres[7] = QVariant::fromValue<int16_t>(0);
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        const QString p3 = pagesDuPdf(fichier)[0];
        QVERIFY2(contient(p3, "\\*\\*EMISSIO\\s+" + attendu), qPrintable(p3.mid(p3.indexOf("**EMISSIO"), 80)));
    }

    // A value whose decimals are all optional prints no decimal mark alone,
    // in the user's own mark too ("20", never "20.").
    void seuilsSansMarqueSeule() {
        // A default-constructed QLocale takes the current default, so this keeps the one to put
        // back after the print.
        const QLocale avant;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        R.PXLN_io = 20;
        R.Epac_Ip = 4;
        R.SA511_deltar = 3;
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        // Restored before the first check, because a failing QVERIFY leaves the method at once and
        // the following tests expect the decimal comma.
        QLocale::setDefault(avant);
        const QString p4 = pagesDuPdf(fichier)[1];
        // The pattern wants a blank straight after the digits, so 20. with a lone decimal point
        // would not match.
        QVERIFY2(contient(p4, "\\*\\*SPIR\\s+1\\s+yes\\s+20\\s+in"), qPrintable(p4));
        QVERIFY(contient(p4, "\\*\\*SPIF\\s+1\\s+yes\\s+4\\s+in"));
        QVERIFY(contient(p4, "\\*\\*BDPOMP\\s+3\\s+out of step"));
    }

    // The per-km values divide by the line length, so a length of 0 leaves them without a result.
    // These six keywords print the #### mark instead, the length itself prints as 0, and the rest
    // of the sheet still follows, as the LIGD line shows.
    void sansLongueur() {
        reseau.longueurLigne = 0;
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        const QString p3 = pagesDuPdf(fichier)[0];
        for (const char* cle : {"RO", "RD", "REAL", "REAM", "XO", "XD"})
            QVERIFY2(contient(p3, QString("\\*\\*%1\\s+####\\s").arg(cle)), qPrintable(p3));
        QVERIFY(contient(p3, "\\*\\*L\\s+0\\s+line length"));
        QVERIFY(contient(p3, "\\*LIGD"));
    }

    // A partly double line (18 km double, 12 km single, ko 0,8 on both)
    // and the single line of the same totals (30 km, 2 + j12 Ω, R0 13,6 /
    // X0 40,8 Ω): the parameter sheet and the codes page give the same
    // values per km.
    void parKmLigneEnDeuxParties() {
        // Sets up one of the two lines, runs the calculation, then collects the same quantities
        // twice, from the labels of the parameter sheet and from the printed keywords. The lists
        // are built in the same order for both lines, so comparing them compares value by value.
        const auto lit = [&](bool partielle) {
            ligneDuNiveau(codePXLN, 225, 30, 1000, 1);
            EtatReseau& n = reseau;
            n.typeLigne = partielle ? 2 : 0;
            n.kom = 0.5;
            if (partielle) {
                // Index 1 is the double part and index 2 the single one. The parts add up to the
                // single line below: 18 + 12 = 30 km, 7.2 + 4.8 = 12 Ω of reactance and 1.2 + 0.8
                // = 2 Ω of resistance.
                n.trLongueur = {0, 18, 12, 0};
                n.trXL = {0, 7.2, 4.8, 0};
                n.trRL = {0, 1.2, 0.8, 0};
                n.trKo = {0, 0.8, 0.8, 0};
                n.trAko = {0, 0, 0, 0};
                n.trXo = {0, 1.2, 1.2, 0};
                n.trRo = {0, 0.4, 0.4, 0};
            } else {
                n.trLongueur = {0, 30, 0, 0};
                n.trXL = {0, 12, 0, 0};
                n.trRL = {0, 2, 0, 0};
                n.trZL = {0, std::hypot(2.0, 12.0), 0, 0};
                // Mind the units: this angle, from 12 / 2 = 6, is filled in radians, while the
                // zero sequence angle below, from 40.8 / 13.6 = 3, is converted to degrees.
                n.trPhi = {0, std::atan(6.0), 0, 0};
                n.trKo = {0, 0.8, 0, 0};
                n.trAko = {0, 0, 0, 0};
                n.trXo = {0, 40.8, 0, 0};
                n.trRo = {0, 13.6, 0, 0};
                n.trPhio = {0, radVersDeg(std::atan(3.0)), 0, 0};
            }
            calculReseau();
            QStringList l;
            // A failed calculation returns its error as the list's single entry, so the message
            // shows up in the failure text instead of meaningless values.
            if (core.numeroErreur != 0)
                return l << QStringLiteral("calculation failed: %1 %2 %3")
                                .arg(core.numeroErreur)
                                .arg(core.etapeErreur, core.causeErreur);
            // The script has to be queued before montreModal(), which does not return while the
            // window is open. It fills l by reference, so it must have run before the lambda
            // returns.
            ScriptModal::ajoute([&](QDialog* d) {
                laisseEvenements();
                for (const char* nom :
                     {"Résistance_homopolaire", "Résistance_directe", "Réactance_homopolaire", "Réactance_directe"})
                    l << QString::fromUtf8(nom) + "=" + controle<QLabel>(d, QString::fromUtf8(nom))->text();
                controle<QPushButton>(d, "Command2")->click();
            });
            montreModal(charge<frmPXLN_p>());
            // Unloaded so that the second line starts with a newly loaded sheet and not with
            // labels filled for the first.
            decharge<frmPXLN_p>();
            options.partiesImprimees = {false, false, true};
            imprimeDemarre();
            // value(0) yields an empty string when no page could be read, where an index would go
            // out of range.
            const QString p3 = pagesDuPdf(fichier).value(0);
            for (const char* cle : {"RO", "RD", "REAL", "REAM", "XO", "XD"}) {
                const auto m = QRegularExpression(QString("\\*\\*%1\\s+(\\S+)").arg(cle)).match(p3);
                l << QString("**%1=%2").arg(cle, m.captured(1));
            }
            return l;
        };
        const QStringList partielle = lit(true);
        // Gives the second line's print a file of its own; init() prepared the first.
        pdf.suivant();
        const QStringList simple = lit(false);
        QCOMPARE(partielle, simple);
        // 40,8 Ω over 30 km in secondary milliohms.
        const QString xo = QLocale().toString(40800 / 30 / reseau.rapportImpedance, 'f', 1);
        // Pins an absolute value, which the comparison above cannot do: two lines that were wrong
        // in the same way, or that both failed to calculate, would compare equal there.
        QVERIFY2(simple.contains(QStringLiteral("Réactance_homopolaire=") + xo), qPrintable(simple.join(' ')));
    }

    // The rows spell out the mark-up. A backslash starts the comment, ~ separates two values, #W
    // gives Ω and ## a plain hash. A trailing comma is dropped and a leading one gets a 0 in
    // front. The second word goes to column 72, but a comment without a value moves up to column
    // 60.
    void champs_data() {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QStringList>("mots");
        QTest::addColumn<QList<int>>("colonnes");
        QTest::newRow("value") << "12" << QStringList{"12"} << QList<int>{60};
        QTest::newRow("value and comment") << "12\\ohms" << QStringList{"12", "ohms"} << QList<int>{60, 72};
        QTest::newRow("comment only") << "\\x" << QStringList{"x"} << QList<int>{60};
        QTest::newRow("two values") << "5~6" << QStringList{"5", "6"} << QList<int>{60, 72};
        QTest::newRow("symbol, no tab") << "\\R#W" << QStringList{fr("RΩ")} << QList<int>{60};
        QTest::newRow("doubled hash") << "\\a##b" << QStringList{"a#b"} << QList<int>{60};
        QTest::newRow("trailing comma") << "3," << QStringList{"3"} << QList<int>{60};
        QTest::newRow("leading comma") << ",25" << QStringList{"0,25"} << QList<int>{60};
        QTest::newRow("hash at the end") << "\\a#" << QStringList{"a"} << QList<int>{60};
        // Past the backslash, ~ is ordinary text and no longer splits the field.
        QTest::newRow("literal after backslash") << "\\~x" << QStringList{"~x"} << QList<int>{60};
    }
    void champs() {
        QFETCH(QString, champ);
        QFETCH(QStringList, mots);
        QFETCH(QList<int>, colonnes);
        // The job is opened by hand because no report is printed. Page number, frames and font
        // size are set before the first keyword, as imprimeMotCle() is called here outside the
        // report code that would prepare them.
        imprimante().commenceTravail();
        impression.numeroPage = 1;
        calculeCadres();
        imprimante().policeTaille = 10;
        imprimeMotCle(20, "**K", champ);
        // A second keyword closes the list, so that the comparison below also shows that the field
        // left the next keyword intact.
        imprimeMotCle(20, "**FIN", "");
        imprimante().finDocument();
        // The job has to be ended before the PDF is opened for reading.
        QVERIFY(imprimante().termineTravail());
        // Words in reading order: by line (comments share the line's
        // bottom), then from left to right.
        auto lus = motsDuPdf(fichier);
        std::sort(lus.begin(), lus.end(), [](const MotPdf& a, const MotPdf& b) {
            if (std::fabs(a.bas - b.bas) > 1.5) return a.bas < b.bas;
            return a.gauche < b.gauche;
        });
        QStringList textes;
        for (const MotPdf& m : lus) textes << m.texte;
        QCOMPARE(textes, QStringList{"**K"} + mots + QStringList{"**FIN"});
        // Columns from the keyword's, at column 20; a value starts one blank
        // into its box.
        const double origine = lus[0].gauche - 20;
        for (int i = 0; i < mots.size(); ++i) {
            const MotPdf& m = lus[size_t(i + 1)];
            const double x = origine + colonnes[i];
            // With the keyword starting at g, a value for column 60 must start between g + 39.8
            // and g + 42.5: a small rounding margin on the left, room for the leading blank on the
            // right.
            QVERIFY2(m.gauche >= x - 0.2 && m.gauche <= x + 2.5,
                     qPrintable(QString("%1 at %2, column at %3").arg(m.texte).arg(m.gauche).arg(x)));
        }
    }
};

// The class carries Q_OBJECT inside a .cpp file, so moc's output has to be included after it for
// the test slots to be found and run.
QTEST_MAIN(TestRapportPXLN)
#include "tst_rapport_pxln.moc"
