// The superposition's print job and the superposed settings pages, read
// back from the PDF they write.
#include "pdf_test.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_sup.h"
#include "outils_test.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"
#include "superposition/travail_superpose.h"
#include "relaycalc/reglages.h"
#include "superposition/etat_superposition.h"
#include "superposition/pages_sup.h"

#include <QFile>
#include <QTest>

namespace {

// Slot k of a PDS relay: Rd, X1 primary, the ratio.
void slotPDS(int k, double rd, double x1, double ratio) {
    superpo.modeleSup[size_t(k)] = 4;
    CopiesEmplacement& c = copie(k);
    c.PDS_Rd_HT = rd;
    c.PDS_X1_HT = x1;
    c.PDS_X2_HT = 2 * x1;
    c.PDS_X3_HT = 3 * x1;
    c.PDS_X4_HT = 6;
    c.rapportImpedance = ratio;
    c.PD3A_teta = 75;
    c.PD3A_ko_reg = 0.7;
}

}  // namespace

class TestPagesSuperpose : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    FichiersPdf pdf;
    QString fichier;

    void prepare() {
        sup_test::identites("PDS", 4);
        superpo.identite2.nomPiquage = "Tap";
        fichier = sup_test::preparePage(pdf);
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        prepare();
    }

    void pagePDS() {
        slotPDS(1, 30, 15, 3);
        slotPDS(2, 0, 12, 2);
        // Live secondary values of an earlier page are never shown.
        reglages.PDS_X1_bt = 99;
        imprimeSuperpose();
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 1);
        const QString& p = pages[0];
        QVERIFY(p.contains("Superposition of two settings"));
        QCOMPARE(p.count("protective relay PDS"), 2);
        // Relay 1: Rd 10 / 30, X1 5 / 15, ratio 2.
        QCOMPARE(sup_test::rangee(p, "maximal detectable resistance"), QStringLiteral("10 Ω/b 30 Ω/b"));
        QCOMPARE(sup_test::rangee(p, "first zone reactance"), QStringLiteral("5 Ω/ph 15 Ω/ph"));
        QCOMPARE(sup_test::rangee(p, "ratio R/X"), QStringLiteral("2"));
        QVERIFY(sup_test::rangee(p, "line argument").startsWith("75"));
        // Relay 2: Rd 0 leaves its cells blank, the units stay; ratio 0 blank.
        QCOMPARE(sup_test::rangee(p, "maximal detectable resistance", 1), QStringLiteral("Ω/b Ω/b"));
        QCOMPARE(sup_test::rangee(p, "first zone reactance", 1), QStringLiteral("6 Ω/ph 12 Ω/ph"));
        QCOMPARE(sup_test::rangee(p, "ratio R/X", 1), QString());
        // After the job the live settings are relay 2's.
        QCOMPARE(reglages.PDS_X1_HT, 12.0);
    }

    void rapportNul() {
        // A ratio of 0: the secondary cells are blank, not another setting's values.
        slotPDS(1, 30, 15, 0);
        superpo.modeleSup[2] = 0;
        reglages.PDS_X1_bt = 99;
        reglages.PD3A_Rd_bt = 77;
        imprimeSuperpose();
        const QString p = pagesDuPdf(fichier).value(0);
        QCOMPARE(sup_test::rangee(p, "first zone reactance"), QStringLiteral("Ω/ph 15 Ω/ph"));
        QVERIFY(!p.contains("99"));
        QVERIFY(!p.contains("77"));
        // X1 = 0 for its secondary value: the ratio prints the mark.
        QCOMPARE(sup_test::rangee(p, "ratio R/X"), QStringLiteral("####"));
        // A relay without a model: its frame and heading only.
        QVERIFY(p.contains("Settings of substation A2:"));
        QCOMPARE(p.count("protective relay PDS"), 1);
    }

    void copies_data() {
        QTest::addColumn<int>("demandees");
        QTest::addColumn<bool>("dessin");
        QTest::addColumn<int>("pages");
        QTest::newRow("0 copies print one") << 0 << false << 1;
        QTest::newRow("3 copies") << 3 << false << 3;
        QTest::newRow("with the drawing page") << 2 << true << 4;
    }
    void copies() {
        QFETCH(int, demandees);
        QFETCH(bool, dessin);
        QFETCH(int, pages);
        slotPDS(1, 30, 15, 3);
        slotPDS(2, 30, 15, 3);
        options.nombreCopies = int16_t(demandees);
        options.partiesImprimees[0] = dessin;
        imprimeSuperpose();
        QCOMPARE(nombrePagesPdf(fichier), pages);
        if (dessin) {
            const QStringList p = pagesDuPdf(fichier);
            QVERIFY(p[0].contains("substation C2 :"));
            QVERIFY(!p[0].contains("substation C1 :"));
            QVERIFY(p[1].contains("Settings of substation A1:"));
        }
    }

    void annulee() {
        slotPDS(1, 30, 15, 3);
        impression.impressionAnnulee = true;
        imprimeSuperpose();
        QVERIFY(!QFile::exists(fichier));
    }

    // A printer failure is told, not swallowed.
    void echec() {
        slotPDS(1, 30, 15, 3);
        imprimante().sortiePdf(dossier.filePath("absent/dossier/x.pdf"));
        QString texte;
        ScriptModal::ajoute([&](QDialog*) { texte = core.texteMessage; });
        imprimeSuperpose();
        QVERIFY(texte.startsWith("The report has not been printed."));
    }
};

QTEST_MAIN(TestPagesSuperpose)
#include "tst_pages_superpose.moc"
