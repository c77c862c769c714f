// The SA 511 settings report read back from the PDF: line ratios, zones and
// timers on page 2, pick-up, out-of-step, signalling and performances on
// page 3.
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "core/selection.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "relayforms/frmSA511.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <cmath>
#include <complex>

namespace {
// The end of a printed line in the -layout text.
const QString fin = QStringLiteral("[ \\t]*\\n[ \\t]*");

// An SA 511 setting as its window leaves it (secondary ohms, ratio 2).
void reglageSA511() {
    EtatReglages& r = reglages;
    r.SA511_r1p = 5.25;
    r.SA511_x = {0, 8, 12.5, 0, 0, 0};
    r.SA511_r1 = 5.5;
    r.SA511_r2p = 6.5;
    r.SA511_r2 = 6.75;
    r.SA511_r1bp = 6.625;
    r.SA511_x1b = 12.5;
    r.SA511_r1b = 6.875;
    r.SA511_tempo = {0, 20, 300, 310, 0, 40, 2000, 2500, 99};
    r.SA511_ie = 0.1;
    r.SA511_iph = 0.25;
    r.SA511_xv = 15;
    r.SA511_xm = 2.5;
    r.SA511_ra1 = 10;
    r.SA511_ra2 = 5;
    r.SA511_ra1e = 12;
    r.SA511_ra2e = 14;
    r.SA511_phia = degVersRad(45);
    r.SA511_phiae = degVersRad(30);
    r.SA511_programmeBlocage = 2;
    r.SA511_deltar = 3;
    r.SA511_deltar_ht = 6;
    r.SA511_derivr = 200;
    r.SA511_act = 0.1f;
    r.SA511_Teleaction = false;
}
}  // namespace

class TestRapportSA511 : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    const QString& fichier = pdf.fichier;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        prepareRapport(1);
        nommeModeles();
        ligneRapport(12, 3.2, 20, 1, 2);
        EtatReseau& n = reseau;
        n.rapportTC = 1000;
        n.xLigne = 20;
        n.longueurLigne = 12;
        n.argLigne = degVersRad(60);
        // ko 1/3 at 90°, Rd 0.1, Xd 0.4: Ro/Rd = 1 - 4 = -3, Xo/Xd = 1 + 0.25.
        n.koLigne = 1.0 / 3;
        n.argKoLigne = 90;
        n.rdLigne = 0.1;
        n.xdLigne = 0.4;
        n.kom = 0;
        reglageSA511();
        // Every timer as typed in the window.
        temporisationsTapees();
        pdf.suivant();
    }

    void rapportComplet() {
        diag.diagDiscordance[1 - 1] = true;
        diag.diagLimite[1 - 1] = 30;
        diag.diagDiscordance[3 - 1] = true;
        diag.diagLimite[3 - 1] = 45;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();

        QCOMPARE(nombrePagesPdf(fichier), 3);
        const QStringList pages = pagesDuPdf(fichier);
        // Each check names what its rule tests: the forward pick-up X+A (the
        // SA 511 has no third zone), the out-of-step band beyond it (no Z2).
        QVERIFY2(contient(pages[0], "The forward pick up \\(X\\+A\\) is lower than 1.2 times the second zone, i.e. 30,0"),
                 qPrintable(pages[0]));
        QVERIFY2(contient(pages[0], "remote substation\\s+It might not overcome 45,0"), qPrintable(pages[0]));
        QVERIFY(!contient(pages[0], "third zone|Z2"));

        const QString t = pages[1];
        QVERIFY2(contient(t, "settings\\s+Secondary values\\s+Primary values\\s+Percentage"), qPrintable(t));
        QVERIFY(contient(t, "Ro/Rd\\s+\\(1117\\)\\s+-3,00" + fin));
        QVERIFY(contient(t, "Xo/Xd\\s+\\(1118\\)\\s+1,25" + fin));
        // No mutual coupling: the two rows keep their labels alone.
        QVERIFY(contient(t, "Rm/Rd\\s+\\(1119\\)" + fin + "Xm/Xd"));
        QVERIFY(contient(t, "Xm/Xd\\s+\\(1120\\)" + fin + fin + "Positive"));
        QVERIFY(contient(t, fr("Positive sequence reactance per km\\s+\\(1122\\)\\s+0,833\\s+Ω/km\\s+1,667\\s+Ω/km")));
        // "##0.#" leaves no decimal mark when no decimal remains.
        QVERIFY(contient(t, "Line length\\s+\\(1124\\)\\s+12\\s*km" + fin + "R1 = First zone"));
        QVERIFY(contient(t, fr("R1 = First zone phase to phase resistance \\(1301\\)\\s+5,25\\s+Ω/ph\\.\\s+10,50\\s+Ω/ph\\.")));
        QVERIFY(contient(t, fr("X1 = First zone reactance \\(1302\\)\\s+8,00\\s+Ω/ph\\.\\s+16,00\\s+Ω/ph\\.\\s+80,00\\s+% XL")));
        QVERIFY(contient(t, fr("X2 = Second zone reactance\\(1312\\)\\s+12,50\\s+Ω/ph\\.\\s+25,00\\s+Ω/ph\\.\\s+125,00\\s+% XL")));
        // A timer of 0 prints its 0; each group ends with an empty line.
        QVERIFY(contient(t, "T1 1ph = first zone timer, phase to earth fault \\(1305\\)\\s+0\\s+ms" + fin +
                                "T1 = first zone timer, multiphase fault \\(1306\\)\\s+20\\s+ms" + fin + fin +
                                "R2 = Second zone"));
        QVERIFY(contient(t, "T1B>1ph = lengthened 1st zone timer, multiph. fault \\(1406\\)\\s+40\\s+ms"));

        const QString s = pages[2];
        QVERIFY2(contient(s, "Ie>\\s+= minimal earth current \\(1602\\)\\s+0,10\\s+A\\s+100,00\\s+A"), qPrintable(s));
        QVERIFY(contient(s, "Iph> = minimal phase current \\(1621\\)\\s+0,25\\s+A\\s+250,00\\s+A"));
        QVERIFY(contient(s, fr("X-A = Backward pick up reactance \\(1623\\)\\s+2,50\\s+Ω/ph\\.\\s+5,00\\s+Ω/ph\\.\\s+25,00\\s+% XL")));
        QVERIFY(contient(s, "Phia\\(1628\\)\\s+45,00\\s+°\\s+°"));
        QVERIFY(contient(s, "Phiae\\(1629\\)\\s+30,00\\s+°\\s+°"));
        QVERIFY(contient(s, "timer for tripping by backward pick up \\(1204\\)\\s+2500\\s+ms"));
        QVERIFY(contient(s, "Program for blocking by out of step \\(2002\\)\\s+out of step blocks any zone"));
        QVERIFY(contient(s, fr("Out of tep bandwidth \\(2003\\)\\s+3,00\\s+Ω/ph\\.\\s+6,00\\s+Ω/ph\\.")));
        QVERIFY(contient(s, fr("Impedance variation speed \\(2004\\)\\s+200\\s+Ω/s\\.\\s+400,00\\s+Ω/s\\.")));
        // The Single prints as its box shows it.
        QVERIFY(contient(s, "Relay blocking duration \\(2005\\)\\s+0,10\\s+s" + fin));
        QVERIFY(!contient(s, "0,100000"));
        QVERIFY(contient(s, "\\(2005\\)[^\\n]*" + fin + fin + "no signal" + fin + fin + "Relay performances"));
        QVERIFY(contient(s, fr("phase to earth loop\\s+12,00\\s+Ω/l\\.\\s+24,00\\s+Ω/l\\.")));
        // Reach limit, phase loop: Ra1 × tan 45° ≥ X1, so R = Ra1 = 10 and
        // 10 − cos 60° × 8 = 6, 12 primary (either form of the number).
        QVERIFY(contient(s, fr("first zone reach limit[\\s\\S]*phase to phase loop\\s+6(,00)?\\s+Ω/l\\.\\s+12(,00)?\\s+Ω/l\\.")));
        // The ampere unit is a plain A, never a Greek alpha.
        QVERIFY(!s.contains(QChar(0x0391)));
        // The report reads the settings: the window stays unloaded.
        QVERIFY(!estChargee<frmsa511>());
    }

    // Reach limit of each loop: Ra where the pick-up meets X1 below the
    // angle, Rb above it, X1 / tan φ on the slanted side between them.
    void limiteDePortee_data() {
        QTest::addColumn<double>("ra1e");
        QTest::addColumn<double>("ra2e");
        QTest::addColumn<double>("phiae");
        QTest::addColumn<QString>("secondaire");
        QTest::addColumn<QString>("primaire");
        QTest::addColumn<double>("x1");
        // X1 8, cos 60° × 8 = 4.
        QTest::newRow("Ra t above X1: Ra") << 10.0 << 20.0 << 45.0 << "6(,00)?" << "12(,00)?" << 8.0;
        QTest::newRow("Rb t below X1: Rb") << 4.0 << 6.0 << 45.0 << "2(,00)?" << "4(,00)?" << 8.0;
        QTest::newRow("between: X1 / tan") << 4.0 << 10.0 << 45.0 << "4(,00)?" << "8(,00)?" << 8.0;
        // Ra t equal to X1 selects Ra (4, where Rb would give 3): 4 − cos 60°
        // × 4 tan 60° prints 0,54, and its primary is 0,54 × 2 as printed
        // (1,07 from the unrounded secondary).
        QTest::newRow("Ra t equal to X1: Ra") << 4.0 << 3.0 << 60.0 << "0,54" << "1,08"
                                              << 4 * std::tan(degVersRad(60));
    }
    void limiteDePortee() {
        QFETCH(double, ra1e);
        QFETCH(double, ra2e);
        QFETCH(double, phiae);
        QFETCH(QString, secondaire);
        QFETCH(QString, primaire);
        QFETCH(double, x1);
        reglages.SA511_x[1] = x1;
        reglages.SA511_ra1e = ra1e;
        reglages.SA511_ra2e = ra2e;
        reglages.SA511_phiae = degVersRad(phiae);
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, fr("first zone reach limit\\s*\\n\\s*phase to earth loop\\s+") + secondaire +
                                 fr("\\s+Ω/l\\.\\s+") + primaire + fr("\\s+Ω/l\\.")),
                 qPrintable(t));
    }

    void programmeDeBlocage_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("texte");
        QTest::newRow("1") << 1 << "\\s+out of step blocks the first zone" + fin + fin;
        // Too long for the frame: it wraps under its own start.
        QTest::newRow("3") << 3 << "\\s+out of step blocks every zone but the first" + fin + "zone" + fin + fin;
        // The label stands alone, with no empty line after it.
        QTest::newRow("other") << 4 << fin;
    }
    void programmeDeBlocage() {
        QFETCH(int, code);
        QFETCH(QString, texte);
        reglages.SA511_programmeBlocage = int16_t(code);
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, "Program for blocking by out of step \\(2002\\)" + texte + "Out of tep"), qPrintable(t));
    }

    // The signalling block by scheme; the blocking scheme's two flags are
    // the window's check boxes, read from the settings.
    void signalisation_data() {
        QTest::addColumn<bool>("acceleration");
        QTest::addColumn<bool>("independante");
        QTest::addColumn<bool>("blocage");
        QTest::addColumn<QString>("bloc");
        QTest::newRow("acceleration")
            << true << true << true
            << "acceleration enabled \\(2101\\)" + fin + "delay extension on signal emission \\(2103\\)\\s+0,050\\s+s" +
                   fin + "delay extension on signal reception \\(2104\\)\\s+0,100\\s+s" + fin + fin + fin +
                   "Relay performances";
        // The blocking scheme names itself, and its two switches print as
        // the window shows them, ticked or not.
        QTest::newRow("blocking overreach, both boxes")
            << false << true << true
            << "\\(2005\\)[^\\n]*" + fin + fin + "Blocking overreach" + fin + "independent first zone \\(2201\\)\\s+yes" +
                   fin + "blocking on lengthened first zone \\(2202\\)\\s+yes" + fin +
                   "delay extension on blocking signal reception \\(2203\\)\\s+0,250\\s+s" + fin +
                   "delay extension on blocking signal emission \\(2106\\)\\s+0,150\\s+s";
        QTest::newRow("blocking overreach, boxes clear")
            << false << false << false
            << "\\(2005\\)[^\\n]*" + fin + fin + "Blocking overreach" + fin + "independent first zone \\(2201\\)\\s+no" +
                   fin + "blocking on lengthened first zone \\(2202\\)\\s+no" + fin +
                   "delay extension on blocking signal reception \\(2203\\)";
        QTest::newRow("blocking overreach, one box")
            << false << true << false
            << "independent first zone \\(2201\\)\\s+yes" + fin + "blocking on lengthened first zone \\(2202\\)\\s+no" + fin;
    }
    void signalisation() {
        QFETCH(bool, acceleration);
        QFETCH(bool, independante);
        QFETCH(bool, blocage);
        QFETCH(QString, bloc);
        EtatReglages& r = reglages;
        r.SA511_Teleaction = true;
        r.SA511_porteereduite = acceleration;
        r.SA511_independante = independante;
        r.SA511_blocage = blocage;
        r.SA511_te = 0.05f;
        r.SA511_ts = 0.1f;
        r.SA511_tve = 0.15f;
        r.SA511_tvs = 0.25f;
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, bloc), qPrintable(t));
        QVERIFY(!contient(t, "no signal"));
        if (acceleration) QVERIFY(!contient(t, "2201|2202|Blocking overreach"));
        QVERIFY(!estChargee<frmsa511>());
    }

    // Without a line reactance the five rows with a percentage print the
    // mark for it; every other row prints.
    void sansReactanceDeLigne() {
        reseau.xLigne = 0;
        options.partiesImprimees = {false, true, true};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY(contient(t, "R1 = First zone phase to phase resistance"));
        QVERIFY(contient(t, "Ra1 = Phase to phase pick up resistance"));
        for (const char* marquee : {"X1 = First", "X2 = Second", "X1B = ", "X\\+A = ", "X-A = "})
            QVERIFY2(contient(t, QString("%1[^\\n]+#### % XL\\s*\\n").arg(marquee)), qPrintable(t));
    }

    // A ratio of the line that cannot be computed prints the mark, as every
    // other value does; the other ratio prints.
    void rapportNonCalculable_data() {
        QTest::addColumn<double>("rd");
        QTest::addColumn<double>("xd");
        QTest::addColumn<QString>("ro");
        QTest::addColumn<QString>("xo");
        // ko 1/3 at 90°: Ro/Rd = 1 - Xd / Rd, Xo/Xd = 1 + Rd / Xd.
        QTest::newRow("no resistance") << 0.0 << 0.4 << "####" << "1,00";
        QTest::newRow("no reactance") << 0.1 << 0.0 << "1,00" << "####";
        QTest::newRow("beyond a Single") << 1e-300 << 0.4 << "####" << "1,00";
    }
    void rapportNonCalculable() {
        QFETCH(double, rd);
        QFETCH(double, xd);
        QFETCH(QString, ro);
        QFETCH(QString, xo);
        reseau.rdLigne = rd;
        reseau.xdLigne = xd;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, "Ro/Rd\\s+\\(1117\\)\\s+" + ro + fin), qPrintable(t));
        QVERIFY2(contient(t, "Xo/Xd\\s+\\(1118\\)\\s+" + xo + fin), qPrintable(t));
    }

    // The earth ratios the relay takes are the line's own, R0 / R1 and
    // X0 / X1, on every line kind: never the voltage level's usual values
    // per km. Each row: the level, the line kind, the sections (km, R1, X1,
    // R0, X0 in primary ohms, every section alike per km), the ratios.
    void ratiosDeTerreDeLaLigne_data() {
        QTest::addColumn<int>("tension");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<double>>("troncon");
        QTest::addColumn<QString>("ro");
        QTest::addColumn<QString>("xo");
        const double r400 = 18 * std::cos(degVersRad(80)), x400 = 18 * std::sin(degVersRad(80));
        QTest::newRow("63 kV customer feeder") << 63 << 0 << QList<double>{15, 1.8, 6, 5.3, 18} << "2,94" << "3,00";
        QTest::newRow("225 kV line") << 225 << 0 << QList<double>{20, 5.18, 19.32, 15, 60} << "2,90" << "3,11";
        QTest::newRow("225 kV double line") << 225 << 1 << QList<double>{20, 5.18, 19.32, 15, 60} << "2,90" << "3,11";
        QTest::newRow("400 kV line") << 400 << 0 << QList<double>{50, r400, x400, 12, 60} << "3,84" << "3,38";
        QTest::newRow("63 kV partly double line") << 63 << 2 << QList<double>{15, 1.8, 6, 5.3, 18} << "2,94" << "3,00";
        QTest::newRow("400 kV three-ended line") << 400 << 3 << QList<double>{50, r400, x400, 12, 60} << "3,84" << "3,38";
    }
    void ratiosDeTerreDeLaLigne() {
        QFETCH(int, tension);
        QFETCH(int, type);
        QFETCH(QList<double>, troncon);
        QFETCH(QString, ro);
        QFETCH(QString, xo);
        EtatReseau& n = reseau;
        n.tensionPrimaire = int16_t(tension);
        n.typeLigne = int16_t(type);
        n.kom = 0;
        // The earth factor as the network values window keeps it from R0 and
        // X0 typed: (|Z0| - |Z1|) / 3 |Z1| on its three decimals, its angle
        // that of (Z0 - Z1) / 3 Z1.
        const std::complex<double> z1(troncon[1], troncon[2]), z0(troncon[3], troncon[4]);
        const std::complex<double> ko = (z0 - z1) / (3.0 * z1);
        const double koFenetre = std::round((std::abs(z0) - std::abs(z1)) / (3 * std::abs(z1)) * 1000) / 1000;
        // Sections of 1, 0.6 and 0.4 times the row's, alike per km.
        const double parts[] = {0, 1, 0.6, 0.4};
        for (int k = 1; k <= 3; ++k) {
            const double f = parts[k];
            n.trLongueur[k] = f * troncon[0];
            n.trRL[k] = f * troncon[1];
            n.trXL[k] = f * troncon[2];
            n.trZL[k] = f * std::abs(z1);
            n.trPhi[k] = std::arg(z1);
            n.trRo[k] = f * troncon[3];
            n.trXo[k] = f * troncon[4];
            n.trPhio[k] = radVersDeg(std::arg(z0));
            n.trKo[k] = koFenetre;
            n.trAko[k] = radVersDeg(std::arg(ko));
        }
        n.positionProtection = 0;
        core.signaleErreurs = false;
        core.reportTriConnu = core.reportMonoConnu = true;
        calculReseau();
        QCOMPARE(int(core.numeroErreur), 0);
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, "Ro/Rd\\s+\\(1117\\)\\s+" + ro + fin), qPrintable(t.left(600)));
        QVERIFY2(contient(t, "Xo/Xd\\s+\\(1118\\)\\s+" + xo + fin), qPrintable(t.left(600)));
    }

    // ko at 0°: both earth ratios are 1 + 3 ko.
    void ratiosDeTerreSansAngle() {
        reseau.argKoLigne = 0;
        options.partiesImprimees = {false, true, false};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, "Ro/Rd\\s+\\(1117\\)\\s+2,00" + fin), qPrintable(t));
        QVERIFY(contient(t, "Xo/Xd\\s+\\(1118\\)\\s+2,00" + fin));
    }

    // A resistance, reactance, current or band of exactly 0 leaves its
    // cells empty, its units printed; a timer or the blocking duration of 0
    // prints its 0.
    void reglagesNuls() {
        EtatReglages& r = reglages;
        r.SA511_r1p = 0;
        r.SA511_ie = 0;
        r.SA511_deltar = 0;
        r.SA511_deltar_ht = 0;
        r.SA511_act = 0;
        r.SA511_tempo[6] = 0;
        options.partiesImprimees = {false, true, true};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, fr("R1 = First zone phase to phase resistance \\(1301\\)\\s+Ω/ph\\.\\s+Ω/ph\\.") + fin),
                 qPrintable(t));
        QVERIFY(contient(t, "Ie>\\s+= minimal earth current \\(1602\\)\\s+A\\s+A" + fin));
        QVERIFY(contient(t, fr("Out of tep bandwidth \\(2003\\)\\s+Ω/ph\\.\\s+Ω/ph\\.") + fin));
        QVERIFY(contient(t, "Relay blocking duration \\(2005\\)\\s+0(,00)?\\s+s" + fin));
        QVERIFY(contient(t, "timer for tripping by forward pick up \\(1203\\)\\s+0\\s+ms" + fin));
    }

    // Page 2 not chosen: the page is still turned, page 3 prints alone.
    void pageDeuxNonChoisie() {
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 1);
        const QString t = texteDuPdf(fichier, true);
        QVERIFY(contient(t, "Ie>\\s+= minimal earth current"));
        QVERIFY(!contient(t, "Ro/Rd"));
    }
};

QTEST_MAIN(TestRapportSA511)
#include "tst_rapport_sa511.moc"
