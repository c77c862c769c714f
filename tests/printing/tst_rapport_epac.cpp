// The EPAC settings report read back from the PDF: page 2's impedance table
// and ratio, page 3's phrases, values and timers, their conditions and the
// pages chosen.
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "core/selection.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "relayforms/frmEpac.h"
#include "relaycalc/reglages.h"

#include <QTest>
#include <functional>

namespace {
// A reference, so a write through it changes the very settings the report prints from. At
// namespace scope it can also be used by the captureless lambdas in conditions.
EtatReglages& R = reglages;

// A proposed-looking EPAC setting on a tapped line, ratio 2.
void reglageType() {
    // The last argument is the impedance ratio. The primary values expected below are the
    // secondary ones times 2: 8.25 gives 16,50 and 15.34 gives 30,68.
    ligneRapport(30, 5.4, 20, 1, 2);
    reseau.rLigne = 5.4;
    reseau.xLigne = 20;
    selection.lignePiquee = true;
    R.Epac_rmoc_bt = 48;
    R.Epac_rmoc_ht = 96;
    R.Epac_rbic_bt = 47;
    R.Epac_rbic_ht = 94;
    R.Epac_rmor_bt = 96;
    R.Epac_rmor_ht = 192;
    R.Epac_rbir_bt = 46;
    R.Epac_rbir_ht = 92;
    // Zones count from slot 1: slots 1 and 2 are the first and second zones, which conditions sets
    // to 0 in turn, and slot 5 is the backward pick-up.
    R.SA511_x = {0, 8.25, 15, 25, 25, 15.34};
    R.Epac_mono = 2;
    R.Epac_portee = 4;
    R.Epac_signal = 2;
    R.Epac_hf = 2;
    R.Epac_tv = 140;
    R.Epac_faibleSource = 1;
    R.Epac_faibleSourcePompage = 1;
    // Left unticked between ticked boxes, so that a report reading a neighbouring flag for this
    // row would print "yes" and fail.
    R.Epac_faibleSourceTension = 0;
    R.Epac_vn = 0.7f;
    R.Epac_weak = 3;
    R.Epac_sIoIi = 0.1f;
    R.Epac_ff = 5;
    R.Epac_maintienCourant = 1;
    R.Epac_sm = 0.2f;
    R.Epac_sed = 1.5f;
    R.Epac_pva = 30;
    R.Epac_encl = 3;
    R.SA511_deltar = 1.4;
    R.SA511_deltar_ht = 2.8;
    R.Epac_tempo = 4000;
    R.Epac_independante = 1;
    R.Epac_emission = 0;
    R.Epac_reception = 1;
    R.Epac_chkIr = true;
    R.Epac_Ir = 60;
    // Unticked, yet its value below is still expected in print: rapportComplet looks for "no" and
    // then for "4 In" on the next row.
    R.Epac_chkIp = false;
    R.Epac_Ip = 4;
    R.Epac_chkIi = true;
    R.Epac_Ii = 20;
    R.SA511_programmeBlocage = 3;
    // Steps count from slot 1: the first is 0, the third 600 and the fifth 2500. A read shifted by
    // one slot would print 250 or 1200 for the third step, or 9 for the first or fifth.
    R.SA511_tempo = {9, 0, 250, 600, 1200, 2500, 9, 9, 9};
}
}  // namespace

class TestRapportEpac : public QObject {
    Q_OBJECT
    FichiersPdf pdf;
    // Declared after pdf because members are initialised in declaration order and this one refers
    // into pdf.
    const QString& fichier = pdf.fichier;

private slots:
    // Qt Test runs this once, ahead of the other slots; if the check fails, no test function is
    // run.
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    // Runs before each test function and again before each data row, so a setting changed by one
    // row is put back for the next.
    void init() {
        prepareRapport(2);
        core.nomsModeles[2] = "EPAC";
        reglageType();
        // Every timer as typed in the window.
        temporisationsTapees();
        options.partiesImprimees = {true, true, true};
        pdf.suivant();
    }

    void rapportComplet() {
        // Checks are numbered from 1 and the arrays from 0. The flag is raised by hand, not
        // computed: 18 is 1.2 times the second zone's 15, and the pick-up of 25 is above it. The
        // test is about the wording printed for a raised flag.
        diag.diagDiscordance[7 - 1] = true;
        diag.diagLimite[7 - 1] = 18;
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), 3);
        const QStringList pages = pagesDuPdf(fichier);
        // Check 7 tests zone 4, the forward pick-up, not the third zone.
        QVERIFY2(contient(pages[0], "the forward pick up \\(zone 4\\) is lowe than 1.2 times the second zone"),
                 qPrintable(pages[0]));
        QVERIFY(!contient(pages[0], "third zone"));

        const QString t = pages[1];
        QVERIFY2(contient(t, "settings\\s+Secondary values\\s+Primary values\\s*\\n"), qPrintable(t));
        QVERIFY(!contient(t, "Percentage"));
        QVERIFY(contient(t, "Impedance settings"));
        // The patterns follow the printed wording letter for letter, with a decimal comma. Here
        // the secondary is printed whole and the primary with two decimals: 48, then 96,00.
        QVERIFY(contient(t, "Maximal detectable resistance on classic measurement\\s*\\n\\s*phase to earth\\s+48\\s+"
                            + fr("Ω/l.\\s+96,00\\s+Ω/l.\\s*\\n\\s*phase to phase\\s+47\\s+Ω/l.\\s+94,00\\s+Ω/l.")));
        QVERIFY(contient(t, fr("quick measurement\\s*\\n\\s*phase to earth\\s+96\\s+Ω/l.\\s+192,00\\s+Ω/l.")));
        QVERIFY(contient(t, fr("First zone reactance\\s+8,25\\s+Ω/ph.\\s+16,50\\s+Ω/ph.")));
        QVERIFY(contient(t, fr("Forward pick up reactance\\s+25,00\\s+Ω/ph.\\s+50,00\\s+Ω/ph.")));
        QVERIFY(contient(t, fr("Backward pick up reactance\\s+15,34\\s+Ω/ph.\\s+30,68\\s+Ω/ph.")));
        // The classic phase-to-earth resistance over the first zone reactance: 48 / 8.25 = 5.818,
        // printed 5,82. The quick measurement's 96 would give 11,64.
        QVERIFY(contient(t, "Ratio R/X\\(first zone\\) on classic measurement\\s+5,82\\s*\\n"));

        const QString s = pages[2];
        // An entry that spans several rows joins them with line breaks, so it checks their order
        // and that nothing is printed between them, as well as their text.
        const char* lignes[] = {
            "Type of tripping\\s*\\n\\s*teed line\\s*\\n\\s*Single phase tripping for steps\\s+1 and 2",
            "Choice of signalling system\\s*\\n\\s*acceleration",
            "elaboration of the signal\\s*\\n\\s*signal sent on zone\\s+2\\s*\\n"
            "\\s*additional switch for emission by forward pick up\\s+no\\s*\\n",
            "Unblocking or watch frequency\\s*\\n\\s*no blocking\\s*\\n",
            "extension of the backward blocking time\\s+140\\s+ms",
            // Each check box as the window shows it, ticked or not.
            "Weak infeed\\s*\\n\\s*Activation of weak infeed\\s+yes\\s*\\n\\s*blocking on out-of-step\\s+yes\\s*\\n"
            "\\s*confirmation by los of voltage\\s+no\\s*\\n\\s*threshold loss of voltage\\s+0,7\\s+Vn"
            "\\s*\\n\\s*three phase tripping",
            "detection of the thresholds Io and Ii\\s+0,10\\s+In",
            "time delay of the alarm fuse melting\\s+5\\s+s",
            "maintaining of tripping by presence of current\\s+yes\\s*\\n\\s*curent threhold for maintaining\\s+0,2\\s+In",
            "Threshold in case of enclosing on a fault\\s+1,5\\s+In",
            "Time delay for extension of backward blocking\\s+30\\s+ms\\s*\\n\\s*blocking of the recloser at T3",
            "Out-of-step bandwidth\\s+1,4\\s+Ω/ph.\\s+2,80\\s+Ω/ph.",
            "Time delay for unblocking in case of out-of-step\\s+4000\\s+ms\\s*\\n"
            "\\s*Frequency deviation of the band ΔF\\s+0\\s+Hz\\s*\\n\\s*Independent first zone\\s+yes\\s*\\n"
            "\\s*blocking of the signal sending\\s+no\\s*\\n\\s*blocking of the signal receiving\\s+yes",
            "Unblocking on current threshold Ig\\s+yes\\s*\\n\\s*factor kg of threshold Ig\\s+60\\s+%",
            "Unblocking on current threshold Imax\\s+no\\s*\\n\\s*Threshold Imax for unblocking\\s+4\\s+In",
            "Unblocking on current threshold Ii\\s+yes\\s*\\n\\s*factor ki of threshold Ii\\s+20\\s+%",
            // Code 3 of the window: zones 1 to 3 left unblocked.
            "zones 1, 2 et 3 unblocked",
            "first step timer\\s+0\\s+ms",
            "Third\\s+step timer\\s+600\\s+ms",
            "Fifth\\s+step timer\\s+2500\\s+ms"};
        for (const char* l : lignes) QVERIFY2(contient(s, fr(l)), l);
        for (const char* absent : {"no zone is blocked"})
            QVERIFY2(!contient(s, absent), absent);
        // The report reads the settings: the window was never loaded.
        QVERIFY(!estChargee<frmEpac>());
    }

    // cas is an index into the array in conditions, not the row's position here: the row with 6
    // stands before the row with 5. Each row names a text that must appear and a pattern that must
    // not.
    void conditions_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        QTest::newRow("weak infeed off: shown as off")
            << 0 << "Activation of weak infeed\\s+no\\s*\\n" << "Activation of weak infeed\\s+yes";
        // The threshold row must still be there. The absent pattern is a line ending in "tripping"
        // just before the next heading, which is where code 3 prints its phrase.
        QTest::newRow("weak-infeed code 2: no phrase") << 1 << "threshold loss of voltage" << "tripping\\s*\\n\\s*Other";
        QTest::newRow("no zone blocked") << 2 << "no zone is blocked" << "unblocked";
        QTest::newRow("every zone blocked") << 3 << "any zone is blocked" << "unblocked";
        // A reactance of 0 leaves both number cells blank, secondary and primary, while the units
        // stay.
        QTest::newRow("zone reactance 0: units only") << 4 << fr("Second zone reactance\\s+Ω/ph.\\s+Ω/ph.\\s*\\n")
                                                      << "Second zone reactance\\s+0";
        // The carrier handling "none" the window shows, which neither of
        // its other two choices is.
        QTest::newRow("carrier handling none") << 6 << "Unblocking or watch frequency\\s*\\n\\s*none\\s*\\n"
                                               << "watch frequency enabled|no blocking";
        QTest::newRow("no first zone: the ratio's mark")
            << 5 << "Ratio R/X\\(first zone\\) on classic measurement\\s+####\\s*\\n" << "classic measurement +\\d";
    }
    void conditions() {
        QFETCH(int, cas);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        // One change each to the setting that init has just rebuilt. Append new ones at the end,
        // since the data rows refer to them by position.
        const std::function<void()> changes[] = {
            [] { R.Epac_faibleSource = 0; },
            [] { R.Epac_weak = 2; },
            [] { R.SA511_programmeBlocage = 0; },
            [] { R.SA511_programmeBlocage = 4; },
            [] { R.SA511_x[2] = 0; },
            [] { R.SA511_x[1] = 0; },
            [] { R.Epac_hf = 1; }};
        // There is no range check, so cas must stay between 0 and 6. The change has to come before
        // printing, because the report reads the settings then.
        changes[cas]();
        imprimeDemarre();
        const QString t = texteDuPdf(fichier, true);
        QVERIFY2(contient(t, present), qPrintable(present));
        QVERIFY2(!contient(t, absent), qPrintable(absent + "\n" + t));
    }

    void pagesChoisies_data() {
        QTest::addColumn<QList<bool>>("parties");
        QTest::addColumn<int>("pages");
        QTest::newRow("settings only: page 3 alone") << QList<bool>{false, false, true} << 1;
        QTest::newRow("drawing and line") << QList<bool>{true, true, false} << 2;
    }
    void pagesChoisies() {
        QFETCH(QList<bool>, parties);
        QFETCH(int, pages);
        // The flags stand for diagnostics, impedance table and signalling phrases, in that order.
        // Each chosen part takes one page here.
        options.partiesImprimees = {parties[0], parties[1], parties[2]};
        imprimeDemarre();
        QCOMPARE(nombrePagesPdf(fichier), pages);
        const QString t = texteDuPdf(fichier, true);
        // Comparing with the flag tests both directions: the text must be present when its part is
        // chosen and absent when it is not.
        QCOMPARE(contient(t, "Impedance settings"), parties[1]);
        QCOMPARE(contient(t, "Choice of signalling system"), parties[2]);
        QCOMPARE(contient(t, "Diagnostics"), parties[0]);
    }
};

// The class is declared in this source file, so its moc output has to be included after it, as
// done below.
QTEST_MAIN(TestRapportEpac)
#include "tst_rapport_epac.moc"
