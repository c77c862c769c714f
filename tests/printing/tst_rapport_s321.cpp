// The S321-5 settings report read back from the PDF: the table of page 2
// (reaches in secondary and primary ohms, earth factors), page 3 with the
// out-of-step section when the option is ticked and, in every case, the
// directional thresholds, current thresholds, timers in cycles,
// performances and identification.
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "fenetre_papier.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "core/selection.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmS321.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QTest>

namespace {
// The worked values: ratio 2, 1000 / 1 A.
void reglageS321() {
    EtatReglages& r = reglages;
    r.S321_z1_bt = 12.5f;
    r.RAZOA_z2_ht = 8;
    r.S321_z3_bt = 10;
    r.S321_z4_bt = 30;
    r.PDS_X1_HT = 4;
    r.PDS_X2_HT = 0;
    r.PDS_X3_HT = 7;
    r.PDS_X4_HT = 25;
    r.REL100_r1_ht = 6;
    r.REL100_r4_ht = 9;
    r.koReglage1 = 0.7;
    r.koReglage2 = 0.65;
    r.S321_ako1 = 12.5f;
    r.S321_ako2 = -3;
    r.PD3A_Pompage = true;
    r.S321_x1t5_bt = 30;
    r.S321_r1r6_bt = 41.5f;
    r.S321_delta = 15;
    r.S321_dviv = 2400;
    r.S321_zav_bt = 10;
    r.S321_zam_bt = -6;
    r.S321_iav_bt = 0.5f;
    r.S321_iam_bt = 0.5f;
    r.S321_a2 = 0.1f;
    r.S321_iab1_bt = 0.2f;
    r.S321_ia4_bt = 0.1f;
    r.S321_ir2_bt = 20;
    r.S321_t2b = 39;
    r.S321_t3b = 40;
    r.S321_t4b = 0;
    r.S321_t2m = -10;
    r.S321_t3m = 330;
    r.S321_t4m = 1000;
}

// Every setting the report prints, by its code or label on the paper, with
// the window's box and label that show it.
const std::vector<RangeePapier>& rangeesS321() {
    static const std::vector<RangeePapier> r = [] {
        std::vector<RangeePapier> v = {
            {"Z1MG", {"txtz1_bt", "txtZ1_HT"}},  {"Z2MG", {"txtz2_bt", "txtZ2_HT"}},
            {"Z3MG", {"txtz3_bt", "txtZ3_HT"}},  {"Z4MG", {"txtz4_bt", "txtZ4_HT"}},
            {"XG1", {"txtx1_bt", "txtX1_HT"}},   {"XG2", {"txtx2_bt", "txtX2_HT"}},
            {"XG3", {"txtx3_bt", "txtX3_HT"}},   {"XG4", {"txtx4_bt", "txtX4_HT"}},
            {"RG1", {"txtr1_bt", "txtR1_HT"}},   {"RG2", {"txtr2_bt", "txtR2_HT"}},
            {"RG3", {"txtr3_bt", "txtR3_HT"}},   {"RG4", {"txtr4_bt", "txtR4_HT"}},
            {"KO1M", {"txtko1"}},                {"KO1A", {"txtako1"}},
            {"KOM", {"txtko2"}},                 {"KOA", {"txtako2"}},
            {"X1T5", {"txtx1t5_bt", "txtx1t5_ht"}}, {"X1B5", {"txtx1b5_bt", "txtx1b5_ht"}},
            {"R1R5", {"txtr1r5_bt", "txtr1r5_ht"}}, {"R1L5", {"txtr1l5_bt", "txtr1l5_ht"}},
            {"X1T6", {"txtx1t6_bt", "txtx1t6_ht"}}, {"X1B6", {"txtx1b6_bt", "txtx1b6_ht"}},
            {"R1R6", {"txtr1r6_bt", "txtr1r6_ht"}}, {"R1L6", {"txtr1l6_bt", "txtr1l6_ht"}},
            {"OSBD", {"txtdelt"}},               {"UBD", {"txtdvi"}},
            {"Z2F", {"txtzav_bt", "txtzav_ht"}}, {"Z2R", {"txtzam_bt", "txtzam_ht"}},
            {"50QF", {"txtiav_bt", "txtiav_ht"}}, {"50QR", {"txtiam_bt", "txtiam_ht"}},
            {"A2", {"txta2"}},
            {"Z2PD", {"txt2b"}}, {"Z3PD", {"txt3b"}}, {"Z4PD", {"txt4b"}},
            {"Z2GD", {"txt2m"}}, {"Z3GD", {"txt3m"}}, {"Z4GD", {"txt4m"}},
            {"ratio R / X", {"txtrap"}},
            {"maximal detectable resistance", {"txtR4_HT"}},
            {"forward reach on multi-phase fault", {"txtZ4_HT"}},
            {"backward reach on multi-phase fault", {"txtZ3_HT"}},
        };
        // The current thresholds: code, then the box and its primary label.
        const auto courant = [&](const QString& code, const QString& boite) {
            QString libelle = boite;
            v.push_back({code, {boite, libelle.replace("_bt", "_ht")}});
        };
        for (int i = 1; i <= 4; ++i) {
            courant(QStringLiteral("50PP%1").arg(i), QStringLiteral("txtiab%1_bt").arg(i));
            courant(QStringLiteral("50L%1").arg(i), QStringLiteral("txtia%1_bt").arg(i));
            courant(QStringLiteral("50G%1").arg(i), QStringLiteral("txtir%1_bt").arg(i));
        }
        return v;
    }();
    return r;
}
}  // namespace

class TestRapportS321 : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    const QString& fichier = pdf.fichier;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        prepareRapport(12);
        nommeModeles();
        ligneRapport(12.5, 3.2, 12.5, 1, 2);
        EtatReseau& n = reseau;
        n.rapportTC = 1000;
        n.zLigne = 20;
        n.argLigne = degVersRad(75);
        n.xoLigne = 30;
        n.argZoLigne = degVersRad(70);
        reglageS321();
        // Every timer as typed in the window.
        temporisationsTapees();
        pdf.suivant();
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
    }

    void rapportComplet() {
        diag.diagDiscordance[80 - 1] = true;
        diag.diagLimite[80 - 1] = 36;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();

        QCOMPARE(nombrePagesPdf(fichier), 3);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY2(contient(pages[0], "lower than 1.2 times the second zonef of phase to phase loops, i.\\s+e.:\\s+36"),
                 qPrintable(pages[0]));
        const QString t = pages[1];
        QVERIFY2(contient(t, "Settings\\s+Secondary values\\s+Primary values"), qPrintable(t));
        QVERIFY(contient(t, "phase to phase loop setting\\s*\\n\\s*impedance zone 1\\s+Z1MG\\s+6,25\\s+12,5\\s*\\n"));
        QVERIFY(contient(t, "impedance zone 2\\s+Z2MG\\s+4,00\\s+8,0\\s*\\n"));
        QVERIFY(contient(t, "Forward zone impedance\\s+Z4MG\\s+15,00\\s+30,0\\s*\\n\\s*\\n\\s*Phase to earth loop setting"));
        // A value prints as its box and label show it, a zero too.
        QVERIFY(contient(t, "reactance zone 2\\s+XG2\\s+0,00\\s+0,0\\s*\\n"));
        QVERIFY(contient(t, "Forward zone resistance\\s+RG4\\s+4,50\\s+9,0\\s*\\n"));
        QVERIFY(contient(t, "Earth factor settings\\s*\\n\\s*ko of zone 1\\s+KO1M\\s+0,700\\s*\\n\\s*KO1A\\s+12,500\\s+"
                            "degrees\\s*\\n\\s*ko of other zones\\s+KOM\\s+0,650\\s*\\n\\s*KOA\\s+-3,000\\s+degrees"));

        const QString s = pages[2];
        QVERIFY2(contient(s, "Setting of out of step characteristic\\s*\\n\\s*Out of step enabled\\s+yes\\s*\\n\\s*\\n\\s*Forward reactance zone 5\\s+X1T5"
                             "\\s+15,00\\s+30,0\\s*\\n"),
                 qPrintable(s));
        QVERIFY(contient(s, "Forward resistance zone 6\\s+R1R6\\s+20,75\\s+41,5\\s*\\n"));
        QVERIFY(contient(s, "timer to detect out of step\\s+OSBD\\s+1,0\\s+cycles"));
        QVERIFY(contient(s, "negative sequence current\\s+UBD\\s+120,0\\s+cycles"));
        QVERIFY(contient(s, "Thresholds of the directional relay using negative sequence components\\s*\\n\\s*\\n\\s*"
                            "Forward impedance\\s+Z2F\\s+5,00\\s+10,0\\s*\\n\\s*Backward impedance\\s+Z2R\\s+-3,00\\s+-6,0"));
        QVERIFY(contient(s, "Forward current\\s+50QF\\s+0,5\\s+500\\s*\\n"));
        QVERIFY(contient(s, "Minimal ratio \\(n. s. current\\)/\\(p. s. current\\)\\s+A2\\s+0,10\\s*\\n"));
        QVERIFY(contient(s, "current Iry or Iyb ou Ibr, zone 1\\s+50PP1\\s+0,2\\s+200\\s*\\n"));
        QVERIFY(contient(s, "current Iry or Iyb ou Ibr, forward zone\\s+50L4\\s+0,1\\s+100\\s*\\n"));
        QVERIFY(contient(s, "current Ig, zone 2\\s+50G2\\s+20,0\\s+20000\\s*\\n"));
        // Timers in the whole cycles the device is set to, the nearest.
        QVERIFY(contient(s, "Phase to phase loop second zone\\s+Z2PD\\s+2\\s+cycles"));
        QVERIFY(contient(s, "Phase to phase loop backward zone\\s+Z3PD\\s+2\\s+cycles"));
        QVERIFY(contient(s, "Phase to phase loop forward zone\\s+Z4PD\\s+0\\s+cycles"));
        QVERIFY(contient(s, "Phase to earth loop second zone\\s+Z2GD\\s+0\\s+cycles"));
        QVERIFY(contient(s, "Phase to earth loop backward zone\\s+Z3GD\\s+17\\s+cycles"));
        QVERIFY(contient(s, fr("Performances\\s*\\n\\s*maximal detectable resistance\\s+9,0\\s+Ω")));
        // The ratio of the first zone: RG1 / XG1, not RG4 / XG1.
        QVERIFY(contient(s, "ratio R / X\\s+1,5\\s*\\n"));
        QVERIFY(contient(s, fr("forward reach on phase to earth fault\\s+25,88\\s+Ω")));
        QVERIFY(contient(s, fr("backward reach on multi-phase fault\\s+10,0\\s+Ω")));
        QVERIFY(contient(s, "name of the protective relay\\s+RELID\\s+S 321-5\\s*\\n"));
        QVERIFY(contient(s, "line positive sequence impedance module\\s+Z1MAG\\s+20\\s*\\n"));
        QVERIFY(contient(s, "Z1ANG\\s+75\\s*\\n"));
        QVERIFY(contient(s, "ZOMAG\\s+31,93\\s*\\n"));
        QVERIFY(contient(s, "ZOANG\\s+70"));
        // The report reads the settings: the window was never loaded.
        QVERIFY(!estChargee<frmS321>());
    }

    // A partly double line keeps its zero-sequence reactance per km: the
    // module of the zero-sequence impedance is the whole line's, as for the
    // single line of the same totals (30 Ω over 12,5 km at 70°).
    void zomagLigneEnDeuxParties() {
        EtatReseau& n = reseau;
        n.typeLigne = 2;
        n.longueurLigne = 12.5;
        n.xoLigne = 30 / 12.5;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();
        const QString s = pagesDuPdf(fichier).join('\n');
        QVERIFY2(contient(s, "ZOMAG\\s+31,93\\s*\\n"), qPrintable(s));
    }

    // Each setting the window shows, proposed ("Return") or typed, is the
    // one the paper prints, in the same form: the timers in the cycles the
    // device is set to, the impedances on a ratio that is no round number.
    void fenetreEtPapier_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QStringList>("saisies");  // tab, box, text, ...
        QTest::newRow("proposal, Return") << true << QStringList{};
        QTest::newRow("modify, typed")
            << false
            << QStringList{"0", "txtx2_bt", "16,667", "0", "txtr1_bt", "7,777", "1", "txtr1r6_bt", "9,005",
                           "2", "txtdelta", "15", "2", "txtdviv", "25", "2", "txtt2m", "15", "2", "txtt3b", "330",
                           "3", "txtiab2_bt", "0,25", "4", "txtko1", "0,7777", "4", "txtako2", "-12,3456",
                           "4", "txtzav_bt", "1,005"};
    }
    void fenetreEtPapier() {
        QFETCH(bool, proposition);
        QFETCH(QStringList, saisies);
        prepareRapport(12, "TAVEL");
        nommeModeles();
        ligneDuNiveau(12, 225, 60, 1200, 1);
        const std::map<QString, QString> fenetre = regleParLaFenetre(12, proposition, saisies);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglages.PD3A_Pompage);
        reglages.calcul.calculFini(true);
        options.partiesImprimees = {false, true, true};
        imprimeDemarre();
        const QString papier = texteDuPdf(fichier, true);
        const QStringList fautes = desaccordsPapier(fenetre, papier, rangeesS321());
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }

    // With the out-of-step option off its section says so, and prints
    // neither its limits nor its timers, as the window hides them.
    void sansPompage() {
        reglages.PD3A_Pompage = false;
        options.partiesImprimees = {false, false, true};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 1);
        const QString s = texteDuPdf(fichier, true);
        QVERIFY2(contient(s, "Setting of out of step characteristic\\s+Out of step enabled\\s+no"), qPrintable(s));
        QVERIFY(!contient(s, "OSBD|UBD|X1T5|R1L6"));
        QVERIFY2(contient(s, "Thresholds of the directional relay using negative sequence components"), qPrintable(s));
        for (const char* m : {"50G4", "Z4GD", "Performances", "RELID", "ZOANG"}) QVERIFY(contient(s, m));
        QVERIFY(contient(s, "AVELIN"));
    }

    // A ratio of 0: every secondary impedance prints the mark, the rest as usual.
    void rapportNul() {
        reseau.rapportImpedance = 0;
        options.partiesImprimees = {false, true, true};
        imprimeDemarre();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(contient(pages[0], "impedance zone 1\\s+Z1MG\\s+####\\s+12,5\\s*\\n"), qPrintable(pages[0]));
        QVERIFY2(contient(pages[1], "Forward resistance zone 6\\s+R1R6\\s+####\\s+41,5\\s*\\n"), qPrintable(pages[1]));
        QVERIFY(contient(pages[1], "Forward impedance\\s+Z2F\\s+####\\s+10,0\\s*\\n"));
        QVERIFY(contient(pages[1], "Forward current\\s+50QF\\s+0,5\\s+500"));
    }
};

QTEST_MAIN(TestRapportS321)
#include "tst_rapport_s321.moc"
