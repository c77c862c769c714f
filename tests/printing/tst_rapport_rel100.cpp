// The REL 100 settings report read back from the PDF: the settings table of
// page 2, performances, timers, signalling and tripping on page 3.
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/messages.h"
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
#include "relayforms/frmREL100.h"
#include "relaycalc/reglages.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace {
// A REL 100 setting with distinct values, as its window leaves them; ratio
// 2, line reactance 20 Ω.
void reglageREL100() {
    // Fields ending in _ht hold the primary side, twice the secondary one beside them: 15 and 30,
    // 12.5 and 25. Nothing recomputes them here, so a changed value needs its partner changed too.
    EtatReglages& r = reglages;
    r.REL100_rn1 = 15;
    r.REL100_rn1_ht = 30;
    r.REL100_r1 = 12.5;
    r.REL100_r1_ht = 25;
    r.REL100_kn1 = 0.8;
    r.REL100_rn2 = 16;
    r.REL100_rn2_ht = 32;
    // Zero means no resistive limit: the report leaves both cells blank instead of printing 0,00.
    r.REL100_r2 = 0;
    r.REL100_r2_ht = 0;
    r.REL100_kn2 = 0.75;
    r.REL100_rn3 = 17;
    r.REL100_rn3_ht = 34;
    r.REL100_r3 = 13;
    r.REL100_r3_ht = 26;
    r.REL100_kn3 = 0.7;
    r.REL100_rn4 = 18;
    r.REL100_rn4_ht = 36;
    r.REL100_r4 = 14;
    r.REL100_r4_ht = 28;
    r.REL100_kn4 = 0.65;
    // Indexes 1 to 4 are used by the rows checked below: zone 1, zone 2, forward limit, backward
    // limit. They are secondary ohms, so 12.5 prints as 25,00 primary and, over a 20 Ω line, as
    // 125,00 %.
    r.SA511_x = {0, 5, 8, 12.5, 3.25, 0};
    // This limit is held on the primary side and the next one, REL100_xph, on the secondary. The
    // report divides the first by the ratio, 64.5 to 32,25, and multiplies the second, 18.75 to
    // 37,50.
    r.REL100_rph_ht = 64.5;
    r.REL100_xph = 18.75;
    r.REL100_io3 = 20;
    r.SA511_ro = 3;
    // Indexes 1 to 4 print as the first, second and third step timers and the pick-up timer.
    r.SA511_tempo = {0, 300, 400, 800, 1500, 0, 0, 0, 0};
    // A factor of 1.25 prints as out of step enabled, while 1.0 prints as disabled.
    r.PD3A_deltarInt = 1.25f;
    r.SA511_Teleaction = true;
    r.SA511_porteereduite = true;
    r.REL100_mono = true;
    r.REL100_zone1 = false;
    // Another model's earth factor, left in the run.
    r.PD3A_ko_reg = 1.5;
}

// Every setting the report prints, by its label on the paper, with the
// window's boxes and labels that show it.
const std::vector<RangeePapier>& rangeesREL100() {
    // Built once and returned by reference. The close substation row names the same boxes as the
    // first zone phase to earth resistance, because the paper prints that one setting in both
    // places.
    static const std::vector<RangeePapier> r = {
        {"first zone phase to earth resistance", {"txtrn1", "lblRN1"}},
        {"first zone multiphase resistance", {"txtr1", "lblR1"}},
        {"First zone reactance", {"txtx1", "lblX1"}},
        {"first zone earth factor", {"txtkn1"}},
        {"Second zone phase to earth resistance", {"txtrn2", "lblRN2"}},
        {"Second zone multiphase resistance", {"txtr2", "lblR2"}},
        {"Second zone reactance", {"txtx2", "lblX2"}},
        {"second zone earth factor", {"txtkn2"}},
        {"Resistive limit of phase to earth forward pick up", {"txtrn3", "lblRN3"}},
        {"Resistive limit of multiphase forward pick up", {"txtr3", "lblR3"}},
        {"Reactive limit of forward pick up", {"txtx3", "lblX3"}},
        {"Third zone earth factor", {"txtkn3"}},
        {"Resistive limit of phase to earth backward pick up", {"txtrn4", "lblRN4"}},
        {"Resistive limit of multiphase backward pick up", {"txtr4", "lblR4"}},
        {"Reactive limit of backward pick up", {"txtx4", "lblX4"}},
        {"fourth zone earth factor", {"txtkn4"}},
        {"Resistive limit of phase selector", {"lblRph_bt", "lblRph_ht"}},
        {"Reactive limit of phase selector", {"lblxph_bt", "lblxph_ht"}},
        {"Earth current relay", {"txtio3"}},
        {"Maximal detectable resistance on the close substation", {"txtrn1", "lblRN1"}},
        {"Ratio R/X", {"lblRsurX"}},
        {"First step timer", {"txtt1"}},
        {"2nd step timer", {"txtt2"}},
        {"3rd step timer", {"txtt3"}},
        {"Pick up timer", {"txtt4"}},
    };
    return r;
}

// What the paper says of the options the window shows.
QStringList textesOptions(QDialog* d) {
    // QAbstractButton is the common base of check boxes and radio buttons, so one lambda reads
    // either kind.
    const auto coche = [d](const char* nom) { return controle<QAbstractButton>(d, nom)->isChecked(); };
    // The choices are nested: without teleaction the other boxes are not looked at, and with it
    // the reduced reach wins over the independent first zone.
    QString signal = QStringLiteral("no signal");
    if (coche("chkTéléaction"))
        signal = coche("chkportéeréduite") ? QStringLiteral("Acceleration")
                 : coche("chkVer1Zone")    ? QStringLiteral("Blocking overreach\\s+independent first zone\\s+yes")
                                           : QStringLiteral("Blocking overreach\\s+independent first zone\\s+no");
    // The zone box matters only when single phase tripping is ticked. Alone it changes nothing in
    // the text.
    QString declenchement = QStringLiteral("single phase tripping not allowed");
    if (coche("chkmono"))
        declenchement = coche("chkzone1") ? QStringLiteral("single phase tripping allowed on first zone")
                                          : QStringLiteral("single phase tripping allowed on first and second zone");
    // The strings are patterns, not plain text: \s+ lets "independent first zone" fall on the line
    // below its heading. The caller must put them in a regular expression unescaped.
    return {coche("chkPompage") ? QStringLiteral("out of step enabled") : QStringLiteral("out of step disabled"),
            signal, declenchement};
}
}  // namespace

// Most cases fill the settings directly and print, while fenetreEtPapier drives the real window
// first and compares it with the paper. Both routes share the global settings, which init lays
// down again before each case and data row.
class TestRapportREL100 : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    const QString& fichier = pdf.fichier;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        prepareRapport(9);
        nommeModeles();
        // The direct writes to reseau below come after this call so that their values are the ones
        // the report finds.
        ligneRapport(30, 2.4, 20, 1, 2);
        EtatReseau& n = reseau;
        n.rapportTC = 1000;
        // The percentages are taken against this reactance: a zone of 10 Ω primary is 50,00 % XL.
        n.xLigne = 20;
        // The angle is held in radians. At 60° the cosine is one half, which keeps the remote
        // substation resistance easy to work out by hand.
        n.argLigne = degVersRad(60);
        reglageREL100();
        // Every timer as typed in the window.
        temporisationsTapees();
        pdf.suivant();
    }
    // Runs after a failed case as well, when QVERIFY has already left the test body. Without the
    // unloading, a window opened by fenetreEtPapier could still be loaded when another case
    // requires that it is not.
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
    }

    void rapportComplet() {
        // The flag is raised by hand and no check runs, so the message appears although the third
        // zone set here, 25 Ω primary, is above the limit.
        diag.diagDiscordance[57 - 1] = true;
        // 1.2 times the second zone's primary reactance: 8 × 2 = 16, then 16 × 1.2 = 19.2. The 1.2
        // in the sentence is fixed text and keeps its point, while the limit takes the decimal
        // comma.
        diag.diagLimite[57 - 1] = 19.2;
        options.partiesImprimees = {true, true, true};
        imprimeDemarre();

        // Stops the test before pages[1] and pages[2] are read if the report came out shorter.
        QCOMPARE(nombrePagesPdf(fichier), 3);
        const QStringList pages = pagesDuPdf(fichier);
        QVERIFY2(contient(pages[0], "The third zone is lower than 1.2 times the second zone, i.e. 19,2"),
                 qPrintable(pages[0]));

        const QString t = pages[1];
        QVERIFY2(contient(t, "Settings\\s+Secondary values\\s+Primary values\\s+Percentage"), qPrintable(t));
        QVERIFY(contient(t, "out of step enabled"));
        QVERIFY(contient(t, fr("first zone phase to earth resistance\\s+15,00\\s+Ω/ph.\\s+30,00\\s+Ω/ph.")));
        QVERIFY(contient(t, fr("first zone multiphase resistance\\s+12,50\\s+Ω/ph.\\s+25,00\\s+Ω/ph.")));
        // X1 5, ratio 2, line 20: 10 primary, half the line.
        QVERIFY(contient(t, fr("First zone reactance\\s+5,00\\s+Ω/ph.\\s+10,00\\s+Ω/ph.\\s+50,00 % XL")));
        QVERIFY(contient(t, "first zone earth factor\\s+0,800\\s*\\n"));
        // A resistive limit of 0 leaves its cells blank, the units stay.
        QVERIFY(contient(t, fr("Second zone multiphase resistance\\s+Ω/ph.\\s+Ω/ph.\\s*\\n")));
        QVERIFY(contient(t, fr("Second zone reactance\\s+8,00\\s+Ω/ph.\\s+16,00\\s+Ω/ph.\\s+80,00 % XL")));
        QVERIFY(contient(t, "second zone earth factor\\s+0,750"));
        QVERIFY(contient(t, fr("Resistive limit of phase to earth forward pick up\\s+17,00\\s+Ω/ph.\\s+34,00\\s+Ω/ph.")));
        QVERIFY(contient(t, fr("Reactive limit of forward pick up\\s+12,50\\s+Ω/ph.\\s+25,00\\s+Ω/ph.\\s+125,00 % XL")));
        QVERIFY(contient(t, "Third zone earth factor\\s+0,700"));
        QVERIFY(contient(t, fr("Reactive limit of backward pick up\\s+3,25\\s+Ω/ph.\\s+6,50\\s+Ω/ph.\\s+32,50 % XL")));
        QVERIFY(contient(t, "fourth zone earth factor\\s+0,650"));
        QVERIFY(contient(t, fr("Resistive limit of phase selector\\s+32,25\\s+Ω/ph.\\s+64,50\\s+Ω/ph.")));
        // Only blanks may stand between the primary value and the next label, so this row must
        // carry no percentage, unlike the zone reactances.
        QVERIFY(contient(t, fr("Reactive limit of phase selector\\s+18,75\\s+Ω/ph.\\s+37,50\\s+Ω/ph.\\s*"
                               "Earth current relay\\s+20,000\\s*%")));

        const QString s = pages[2];
        QVERIFY2(contient(s, "Performances\\s+secondary values BT\\s+primary values\\s+Percentage"), qPrintable(s));
        // The same 15 and 30 as the first zone phase to earth resistance, repeated under the
        // performances.
        QVERIFY(contient(s, fr("Maximal detectable resistance on the close substation\\s+15,00\\s+Ω/ph.\\s+30,00\\s+Ω/ph.")));
        // 30 - 20 cos 60° (1 + 0.8) = 12 primary, 6 secondary (a hair below:
        // its fraction rounds up): the REL 100's own zone-1 earth factor, not
        // the one another model left.
        QVERIFY2(contient(s, fr("Maximal detectable resistance on the remote substation\\s+6,00\\s+Ω/ph.\\s+12,00\\s+Ω/ph.")), qPrintable(s));
        QVERIFY(contient(s, "Ratio R/X\\s+3,00\\s*\\n"));
        QVERIFY(contient(s, "Timers\\s*\\n\\s*\\n\\s*First step timer\\s+300\\s+ms"));
        QVERIFY(contient(s, "2nd step timer\\s+400\\s+ms"));
        QVERIFY(contient(s, "3rd step timer\\s+800\\s+ms"));
        QVERIFY(contient(s, "Pick up timer\\s+1500\\s+ms"));
        QVERIFY(contient(s, "Acceleration\\s*single phase tripping allowed on first and second zone"));
        // The report reads the settings: the window was never loaded.
        QVERIFY(!estChargee<frmREL100>());
    }

    // Each setting the window shows, proposed ("Return") or typed, is the
    // one the paper prints, in the same form, on a ratio that is no round
    // number.
    void fenetreEtPapier_data() {
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<QStringList>("saisies");  // tab, box, text, ...
        QTest::newRow("proposal, Return") << true << QStringList{};
        // Entries go in threes and must stay so. Several have more digits than the report shows,
        // such as 7,777 ohms or an earth factor of 0,8888, so window and paper have to round
        // alike.
        QTest::newRow("modify, typed")
            << false
            << QStringList{"1", "txtx1", "2,83", "1", "txtrn1", "9,99", "1", "txtr2", "7,777", "1", "txtkn1",
                           "0,8888", "0", "txtx4", "1,005", "0", "txtio3", "12,5", "2", "txtt2", "12,6"};
    }
    void fenetreEtPapier() {
        QFETCH(bool, proposition);
        QFETCH(QStringList, saisies);
        // Replaces the fixed model that init prepared, so the values compared come from the window
        // and not from reglageREL100.
        prepareRapport(9, "TAVEL");
        nommeModeles();
        ligneDuNiveau(9, 225, 60, 1200, 1);
        // This local list hides the global options, which is why the print flags are written with
        // a leading :: further down.
        QStringList options;
        const std::map<QString, QString> fenetre = regleParLaFenetre(9, proposition, saisies, [&](QDialog* d) {
            // The zones step takes the boxes as their tab is left.
            QTest::mouseClick(controle(d, "TitreOnglet(2)"), Qt::LeftButton);
            // Read inside the callback, while the dialog and its boxes still exist. The list is
            // captured by reference and outlives the call.
            options = textesOptions(d);
        });
        // No scripted answer may be left over: one remaining means that an expected dialog never
        // opened.
        QCOMPARE(ScriptModal::restants(), 0);
        // QCOMPARE wants the same type on both sides, hence the cast of the 0.
        QCOMPARE(core.numeroErreur, int16_t(0));
        reglages.calcul.calculFini(true);
        ::options.partiesImprimees = {false, true, true};
        imprimeDemarre();
        // The rows are spread over two pages, so the comparison takes the report as a single text.
        const QString papier = texteDuPdf(fichier, true);
        // Disagreements are gathered and not checked one at a time, so a single failure lists
        // every row that differs.
        QStringList fautes = desaccordsPapier(fenetre, papier, rangeesREL100());
        // Each option must fill its printed line by itself: the pattern allows only blanks around
        // it, so a longer sentence containing the words does not count.
        for (const QString& t : options)
            if (!papier.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*%1\\s*\\n").arg(t))))
                fautes << "not printed: " + t;
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }

    void textes_data() {
        QTest::addColumn<float>("facteur");
        QTest::addColumn<QList<bool>>("drapeaux");  // Teleaction, porteereduite, Ver1Zone, mono, zone1
        QTest::addColumn<QString>("pompage");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("declenchement");
        // The dependent flags are set while teleaction and single phase tripping are off. The
        // report must ignore them and print neither a scheme nor a zone.
        QTest::newRow("no signal") << 1.0f << QList<bool>{false, true, true, false, true} << "out of step disabled"
                                   << "no signal" << "single phase tripping not allowed";
        // With reduced reach off, the Ver1Zone flag decides the yes or no on the line under the
        // heading.
        QTest::newRow("blocking with independent first zone")
            << 1.25f << QList<bool>{true, false, true, true, true} << "out of step enabled"
            << "Blocking overreach\\s*\\n\\s*independent first zone\\s+yes" << "single phase tripping allowed on first zone";
        QTest::newRow("blocking overreach") << 1.0f << QList<bool>{true, false, false, true, false}
                                            << "out of step disabled"
                                            << "Blocking overreach\\s*\\n\\s*independent first zone\\s+no\\s*\\n"
                                            << "single phase tripping allowed on first and second zone";
    }
    void textes() {
        QFETCH(float, facteur);
        QFETCH(QList<bool>, drapeaux);
        QFETCH(QString, pompage);
        QFETCH(QString, signal);
        QFETCH(QString, declenchement);
        EtatReglages& r = reglages;
        r.PD3A_deltarInt = facteur;
        // The indexes follow the order given beside the drapeaux column. All the flags are
        // booleans, so a swap would compile and only change the case being tested.
        r.SA511_Teleaction = drapeaux[0];
        r.SA511_porteereduite = drapeaux[1];
        r.REL100_Ver1Zone = drapeaux[2];
        r.REL100_mono = drapeaux[3];
        r.REL100_zone1 = drapeaux[4];
        options.partiesImprimees = {false, true, true};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 2);
        const QString t = texteDuPdf(fichier, true);
        QVERIFY(contient(t, pompage));
        QVERIFY2(contient(t, signal), qPrintable(t));
        QVERIFY(contient(t, declenchement));
    }

    // A primary the settings do not hold as such prints as the secondary
    // printed times the ratio (2): the phase selector's limits and the
    // remote substation's resistance, whose unrounded primaries would print
    // 64,51, 39,51 and 11,87.
    void primairesDesSecondairesImprimes() {
        EtatReglages& r = reglages;
        // 64.512 / 2 = 32.256 prints 32,26, and twice that is 64,52.
        r.REL100_rph_ht = 64.512;
        // Held as a secondary: 19.756 prints 19,76, and doubling the printed figure gives 39,52.
        r.REL100_xph = 19.756;
        // 30 - 10 × 1.8127 = 11.873 primary, or 5.9365 secondary. That prints 5,94, and its double
        // is 11,88.
        r.REL100_kn1 = 0.8127;
        options.partiesImprimees = {false, true, true};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, fr("Resistive limit of phase selector\\s+32,26\\s+Ω/ph.\\s+64,52\\s+Ω/ph.")), qPrintable(t));
        QVERIFY(contient(t, fr("Reactive limit of phase selector\\s+19,76\\s+Ω/ph.\\s+39,52\\s+Ω/ph.")));
        QVERIFY(contient(t, fr("remote substation\\s+5,94\\s+Ω/ph.\\s+11,88\\s+Ω/ph.")));
    }

    // Cells whose value divides by 0 print the mark, the rest of their rows
    // as usual; negative values keep their sign.
    void lignesSansValeur() {
        // The line reactance divides the percentages and the ratio divides primary values into
        // secondary ones, so both kinds of division by 0 are met in one report.
        reseau.xLigne = 0;
        reseau.rapportImpedance = 0;
        reglages.REL100_rn1_ht = -4;
        options.partiesImprimees = {false, true, true};
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        // The secondary is stored and still prints. The primary becomes 5 × 0 = 0 and is left
        // blank like any zero, while the percentage has no value and takes the mark.
        QVERIFY2(contient(t, fr("First zone reactance\\s+5,00\\s+Ω/ph.\\s+Ω/ph.\\s+#### % XL")), qPrintable(t));
        QVERIFY(contient(t, fr("Resistive limit of phase selector\\s+####\\s+Ω/ph.")));
        QVERIFY(contient(t, fr("remote substation\\s+####\\s+Ω/ph.")));
        QVERIFY(contient(t, "Reactive limit of phase selector"));
        QVERIFY(contient(t, "first zone earth factor"));
        // Both cells come from stored fields, so the ratio of 0 does not touch them and the -4 set
        // above shows with its sign.
        QVERIFY(contient(t, fr("close substation\\s+15,00\\s+Ω/ph.\\s+-4,00\\s+Ω/ph.")));
        // The last timer is still there, which shows that the cells without a value did not cut
        // the report short.
        QVERIFY(contient(t, "Pick up timer\\s+1500\\s+ms"));
    }
};

// Supplies main, which creates the application object the window tests need before it runs the
// slots.
QTEST_MAIN(TestRapportREL100)
#include "tst_rapport_rel100.moc"
