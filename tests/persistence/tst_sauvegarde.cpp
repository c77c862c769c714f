// Saving a setting: rows, value sequence, repeated saves and failed saves.
#include "app/etat.h"
#include "base_test.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "outils_test.h"
#include "persistence/sauvegarde.h"
#include "persistence/valeurs_tr.h"
#include "plot/etat_trace.h"
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "reglage_test.h"
#include "relaycalc/reglages.h"

#include "persistence/fichier_ini.h"
#include "core/selection.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <sys/stat.h>
#include <chrono>
#include <thread>

// Runs whole saves against a real database file and compares the rows they leave. A fixture fills
// the global state, sauveTout writes the names, link, header, line and value rows, and the tests
// read them back with direct queries or through the value store. The remaining tests cover what a
// save must not do: write when nothing changed, touch another setting's rows, or leave half a save
// after a refusal, a lock, a full disk or a foreign file. Message windows have to be scripted
// before the save that shows them, because they are modal.
Q_DECLARE_METATYPE(QVariant)

namespace {
using Lignes = QList<QVariantList>;

// Answers the next message window and keeps its text.
void litMessage(QString* texte) {
    // The pointer is copied into the handler, which runs later, so the caller's string has to live
    // until the window has been shown. Missing controls are skipped, and the text then stays empty
    // and fails the caller's check.
    ScriptModal::ajoute([texte](QDialog* d) {
        if (auto* t = d->findChild<QPlainTextEdit*>("lbmMessage")) *texte = t->toPlainText();
        if (auto* b = d->findChild<QPushButton*>("lblMessage")) b->click();
    });
}

// Snapshots and row counts go over this list, so a table left out of it would not be compared.
const char* toutesLesTables[] = {"Poste", "Départ", "Piquage", "Protection", "Vorteline", "Réglage", "Ligne", "TR"};
}  // namespace

class TestSauvegarde : public QObject {
    Q_OBJECT
    std::unique_ptr<BaseTest> base;

    // Takes a snapshot of the whole database, which lets a test prove that a save changed nothing
    // at all. Sorting by the first two columns makes it independent of the storage order; for the
    // values these are the key and the position, which together name one row.
    QMap<QString, Lignes> contenu() const {
        QMap<QString, Lignes> m;
        for (const char* t : toutesLesTables) m[t] = base->lignes(QStringLiteral(R"(SELECT * FROM "%1" ORDER BY 1, 2)").arg(t));
        return m;
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        base = std::make_unique<BaseTest>();
    }
    void cleanup() { base.reset(); }

    // A value of the relay's confirmed setting changed since from code is
    // what a save stores: the confirmed copy never hides it.
    void valeurChangeeApresConfirmation() {
        reglagePDS();
        // Confirming keeps a copy of the relay's values. The change made further down goes to the
        // live settings alone, so a save that read the copy would store the old 11.5.
        confirmeReglagesPour(selection.typeProtection);
        QVERIFY(sauveTout());
        const Lignes avant = base->lignes(R"(SELECT * FROM "TR" ORDER BY 1, 2)");
        reglages.PDS_X1_HT = 12.75;
        // Needed because the first save has cleared the flag.
        core.donneesModifiees = true;
        QVERIFY(sauveTout());
        const Lignes apres = base->lignes(R"(SELECT * FROM "TR" ORDER BY 1, 2)");
        // The same number of rows with a different content: the value was replaced in place, and
        // the sequence neither grew nor shrank.
        QCOMPARE(apres.size(), avant.size());
        QVERIFY(apres != avant);
        QCOMPARE(reglages.PDS_X1_HT, 12.75);
    }

    // First save of the run on an empty database, two-ended line A-B.
    void premiereSauvegarde() {
        reglagePDS();
        QVERIFY(sauveTout());
        // On an empty database each counted id starts at 1.
        QCOMPARE(base->lignes(R"(SELECT * FROM "Poste")"), (Lignes{{1, "A"}}));
        QCOMPARE(base->lignes(R"(SELECT * FROM "Départ")"), (Lignes{{1, 1, "B"}}));
        QCOMPARE(base->compte("Piquage"), 0);
        // The relay row is the exception: its id is the model number 4, not a counter.
        QCOMPARE(base->lignes(R"(SELECT * FROM "Protection")"), (Lignes{{4, "PDS"}}));
        // The link row ties the ids together. The tap id is 0 for a two-ended line, and the last
        // column holds the relay number 2 from the fixture.
        QCOMPARE(base->lignes(R"(SELECT "id", "id_poste", "id_départ", "id_piquage", "id_protection", "id_ligne", )"
                              R"("id_réglage", "id_numéro" FROM "Vorteline")"),
                 (Lignes{{1, 1, 1, 0, 4, 1, 1, 2}}));
        QCOMPARE(base->lignes(R"(SELECT "id", "TypeReportCharge", "Left", "Width", "Top", "Height" FROM "Réglage")"),
                 (Lignes{{1, 1, -30.0, 60.0, 25.0, -50.0}}));
        QCOMPARE(selection.typeProtection, 4);
        QVERIFY(!core.sauvegardeEnCours);
        QVERIFY(!core.donneesModifiees);
        QVERIFY(!selection.baseOuverte);
        // The id stays known after the database is closed, so later reads and saves of the run can
        // go straight to this setting's rows.
        QCOMPARE(selection.idReglageCourant, 1);

        // The line row, as the relay at B sees it.
        const Lignes l = base->lignes(R"(SELECT "id", "Tl", "lc", "Up", "XAM", "XL0", "XL1", "Ex1", "Ex2", "Ex3", "n1" )"
                                      R"(FROM "Ligne")");
        QCOMPARE(l.size(), 1);
        // The ends are permuted in the fixture, so the columns follow trBout 2, 1, 3 and trXL 8.5,
        // 4.25 as the relay sees them. XAM is the Single 12.3f widened to a Double, which is why
        // plain 12.3 would not match.
        QCOMPARE(l[0], (QVariantList{1, 0, -1, 225, double(12.3f), 8.5, 4.25, 2, 1, 3, 45.5}));
    }

    void sequencePDS_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QVariant>("valeur");
        // The index in this list is the position in the store. The kinds count as much as the
        // values: Doubles for reactances and factors, 16-bit numbers for timers and flags (-1 and
        // 0), and Singles for the angle and the rated current.
        const QList<QVariant> attendu = {
            11.5, 22.25, 33.75, 4.5, 17.125, 12.0, 0.75,
            QVariant::fromValue<int16_t>(-1), QVariant::fromValue<int16_t>(0), QVariant::fromValue<int16_t>(-1),
            QVariant::fromValue<float>(75.3f), QVariant::fromValue<int16_t>(20), QVariant::fromValue<int16_t>(250),
            QVariant::fromValue<int16_t>(400), QVariant::fromValue<int16_t>(1200), 1.25, 1.5, 1.7, 2.5, 3.25, 12.75,
            QVariant::fromValue<int16_t>(1), QVariant::fromValue<int16_t>(-1), QVariant::fromValue<int16_t>(-1),
            QVariant::fromValue<int16_t>(0), QVariant::fromValue<int16_t>(-1), QVariant::fromValue<float>(5.0f)};
        // One row per position, so a wrong value is reported by its place and does not hide those
        // after it.
        for (int i = 0; i < attendu.size(); ++i) QTest::addRow("%d", i) << i << attendu[i];
    }
    void sequencePDS() {
        QFETCH(int, position);
        QFETCH(QVariant, valeur);
        reglagePDS();
        QVERIFY(sauveTout());
        // 27 rows from 0 to 26 means that no position is skipped. The order is the file format: a
        // value inserted in the middle would shift the ones after it.
        QCOMPARE(base->lignes(R"(SELECT COUNT(*), MIN("id_pos"), MAX("id_pos") FROM "TR" WHERE "id_key" = 1)"),
                 (Lignes{{27, 0, 26}}));
        selection.positionTR = position;
        const QVariant lu = litTR(1);
        // The type is checked before the value because QVariant compares numbers by value alone
        // and would accept an Integer where a Single is due.
        QCOMPARE(lu.typeId(), valeur.typeId());
        QCOMPARE(lu, valeur);
    }

    void sequencePXLN_data() {
        QTest::addColumn<bool>("feuille");
        QTest::addColumn<int>("position");
        QTest::addColumn<QVariant>("valeur");
        // The cast fixes the stored kind to 16 bits. A plain int would make a 32-bit value, and
        // the type check below would fail.
        const auto entier = [](int v) { return QVariant::fromValue<int16_t>(int16_t(v)); };
        const auto entierLong = [](int v) { return QVariant::fromValue<int32_t>(v); };
        QTest::newRow("band width") << false << 0 << QVariant(1.25);
        QTest::newRow("blocked zones") << false << 3 << entier(3);
        QTest::newRow("Io suppression flag") << false << 4 << entier(-1);
        QTest::newRow("emission blocking flag") << false << 11 << entier(-1);
        QTest::newRow("rmor primary") << false << 18 << QVariant(288.0);
        QTest::newRow("first zone, per cent") << false << 21 << QVariant(80.5);
        QTest::newRow("R/X") << false << 26 << QVariant(0.75);
        QTest::newRow("first timer") << false << 27 << entierLong(20);
        QTest::newRow("fourth timer") << false << 30 << entierLong(1200);
        QTest::newRow("Td") << false << 31 << entierLong(50);
        QTest::newRow("slave") << false << 32 << entier(0);
        QTest::newRow("signal zone") << false << 36 << entier(2);
        QTest::newRow("single-phase tripping") << false << 37 << entier(1);
        // A sheet that was never confirmed still takes its 22 places, 39 to 60, with empty values.
        // Otherwise the transfer factor at 61 and the rest would move when the sheet is filled in.
        QTest::newRow("sheet never confirmed") << false << 39 << QVariant();
        QTest::newRow("sheet never confirmed, last") << false << 60 << QVariant();
        QTest::newRow("three-phase transfer factor") << false << 61 << QVariant(1.5);
        QTest::newRow("relay end") << false << 65 << entier(1);
        QTest::newRow("rated secondary current") << false << 66 << QVariant::fromValue<float>(5.0f);
        QTest::newRow("sheet list entry") << true << 39 << entier(1);
        QTest::newRow("sheet typed entry") << true << 40 << QVariant(63.0);
        // A single entry left empty within a filled sheet keeps its place too: entry 2 is position
        // 39 + 2 = 41.
        QTest::newRow("sheet entry left empty") << true << 41 << QVariant();
        QTest::newRow("sheet last list entry") << true << 60 << entier(1);
    }
    void sequencePXLN() {
        QFETCH(bool, feuille);
        QFETCH(int, position);
        QFETCH(QVariant, valeur);
        // This model has no fixture of its own in the header, so the PDS one is adapted here. The
        // transfer factor, relay end and rated current expected at 61, 65 and 66 come from it.
        reglagePDS();
        selection.nomProtection = "PXLN";
        selection.typeProtection = 7;
        core.indexModeleChoisi = 7;
        EtatReglages& g = reglages;
        g.SA511_deltar = 1.25;
        g.SA511_programmeBlocage = 3;
        g.PXLN_IoActif = true;
        // Already a number with the flag value -1, unlike the bool above it. Both have to be
        // stored as -1.
        g.Epac_verrEmission = -1;
        g.Epac_rmor_ht = 288;
        // Index 0 is not stored: the first zone is 80.5, expected at position 21.
        g.SA511_x = {0, 80.5, 120, 150, 150, 60};
        g.SA511_ro = 0.75;
        // The four timers are indices 1 to 4, stored as 32-bit numbers at positions 27 to 30. The
        // 7 and the nines mark the entries that must stay out.
        g.SA511_tempo = {7, 20, 250, 500, 1200, 9, 9, 9, 9};
        g.PXLN_Td = 50;
        g.PXLN_maitre = false;
        g.Epac_signal = 2;
        g.Epac_mono = 1;
        if (feuille) {
            g.PXLN_parametres[0] = QVariant::fromValue<int16_t>(1);
            g.PXLN_parametres[1] = QVariant(63.0);
            // The last of the 22 entries: 39 + 21 = position 60.
            g.PXLN_parametres[21] = QVariant::fromValue<int16_t>(1);
        }
        QVERIFY(sauveTout());
        // 67 rows in both cases, with or without the sheet.
        QCOMPARE(base->lignes(R"(SELECT COUNT(*), MIN("id_pos"), MAX("id_pos") FROM "TR" WHERE "id_key" = 1)"),
                 (Lignes{{67, 0, 66}}));
        selection.positionTR = position;
        const QVariant lu = litTR(1);
        QCOMPARE(lu.typeId(), valeur.typeId());
        QCOMPARE(lu, valeur);
    }

    // Each model's sequence: its count and a few values with their kind.
    void sequenceModele_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("position");
        QTest::addColumn<QVariant>("valeur");
        // These helpers name the stored kind of an expected value: 16-bit, 32-bit and Single. A
        // plain number wrapped in QVariant is a Double.
        const auto entier = [](int v) { return QVariant::fromValue<int16_t>(int16_t(v)); };
        const auto long32 = [](int v) { return QVariant::fromValue<int32_t>(int32_t(v)); };
        const auto simple = [](float v) { return QVariant::fromValue<float>(v); };
        QTest::newRow("SA 511 band") << 1 << 48 << 0 << QVariant(3.5);
        QTest::newRow("SA 511 blocking program, Integer") << 1 << 48 << 4 << entier(2);
        QTest::newRow("SA 511 X2") << 1 << 48 << 14 << QVariant(7.5);
        QTest::newRow("SA 511 first timer, Long") << 1 << 48 << 20 << long32(0);
        // The eight timers take positions 20 to 27. The signalling flag follows at 28, so a ninth
        // timer would push it away.
        QTest::newRow("SA 511 last timer, Long") << 1 << 48 << 27 << long32(2500);
        QTest::newRow("SA 511 signalling flag") << 1 << 48 << 28 << entier(-1);
        QTest::newRow("SA 511 blocking on lengthened zone") << 1 << 48 << 31 << entier(0);
        QTest::newRow("SA 511 te, Single") << 1 << 48 << 32 << simple(0.05f);
        QTest::newRow("SA 511 relay end") << 1 << 48 << 38 << entier(1);
        QTest::newRow("SA 511 tvs, Single") << 1 << 48 << 40 << simple(0.2f);
        QTest::newRow("SA 511 Iph") << 1 << 48 << 45 << QVariant(0.5);
        QTest::newRow("SA 511 In, Single") << 1 << 48 << 47 << simple(5.0f);
        const auto entierLong = [](int v) { return QVariant::fromValue<int32_t>(v); };
        QTest::newRow("EPAC tapped line, flag") << 2 << 52 << 0 << entier(-1);
        // The same idea of "ticked" has two encodings in this sequence: check boxes give 1, while
        // the suppressions at 31 and 33 are flags and give -1 or 0.
        QTest::newRow("EPAC contact box, 0/1") << 2 << 52 << 5 << entier(1);
        QTest::newRow("EPAC zone 1") << 2 << 52 << 7 << QVariant(8.25);
        QTest::newRow("EPAC zone 5") << 2 << 52 << 11 << QVariant(12.5);
        QTest::newRow("EPAC weak infeed box, 0/1") << 2 << 52 << 16 << entier(1);
        QTest::newRow("EPAC loss of voltage, Single") << 2 << 52 << 19 << QVariant::fromValue<float>(0.7f);
        QTest::newRow("EPAC Ig suppression, flag") << 2 << 52 << 31 << entier(-1);
        QTest::newRow("EPAC Imax suppression off") << 2 << 52 << 33 << entier(0);
        QTest::newRow("EPAC T1, Long") << 2 << 52 << 41 << entierLong(10);
        QTest::newRow("EPAC T4, Long") << 2 << 52 << 44 << entierLong(1200);
        QTest::newRow("EPAC In, Single") << 2 << 52 << 50 << QVariant::fromValue<float>(5.0f);
        // T5 comes after the rated current and not next to T4 at 44, so positions 0 to 50 keep
        // their meaning for values stored without it.
        QTest::newRow("EPAC T5 after the layout's values") << 2 << 52 << 51 << entierLong(2500);
        QTest::newRow("PXLC desired X1") << 5 << 34 << 0 << QVariant(3.25);
        // The desired reactances fill positions 0 to 3 and the set ones 4 to 7, which makes this
        // the last of the second group.
        QTest::newRow("PXLC set X5") << 5 << 34 << 7 << QVariant(8.625);
        QTest::newRow("PXLC T4") << 5 << 34 << 11 << entier(2500);
        QTest::newRow("PXLC line angle, Single") << 5 << 34 << 12 << QVariant::fromValue<float>(74.5f);
        QTest::newRow("PXLC acceleration") << 5 << 34 << 17 << entier(-1);
        QTest::newRow("PXLC line argument, Integer") << 5 << 34 << 19 << entier(74);
        QTest::newRow("PXLC relay end") << 5 << 34 << 23 << entier(1);
        QTest::newRow("PXLC PSEL angle, Single") << 5 << 34 << 28 << QVariant::fromValue<float>(76.5f);
        QTest::newRow("PXLC PSEL timer, Integer") << 5 << 34 << 29 << entier(130);
        QTest::newRow("PXLC PSEL not used") << 5 << 34 << 30 << entier(0);
        QTest::newRow("PXLC In, Single") << 5 << 34 << 33 << QVariant::fromValue<float>(5.0f);
        QTest::newRow("PD3A desired X1") << 3 << 30 << 0 << QVariant(16.0);
        QTest::newRow("PD3A set X4") << 3 << 30 << 7 << QVariant(6.2);
        // The set resistance is a Single, while the set reactance just before it is a Double.
        QTest::newRow("PD3A set Rd, Single") << 3 << 30 << 8 << QVariant::fromValue<float>(22.5f);
        QTest::newRow("PD3A out of step") << 3 << 30 << 10 << entier(-1);
        QTest::newRow("PD3A angle position, Integer") << 3 << 30 << 11 << entier(7);
        QTest::newRow("PD3A angle, Single") << 3 << 30 << 12 << QVariant::fromValue<float>(75.0f);
        QTest::newRow("PD3A T4") << 3 << 30 << 17 << entier(1200);
        QTest::newRow("PD3A relay end") << 3 << 30 << 20 << entier(1);
        QTest::newRow("PD3A inner band, Single") << 3 << 30 << 22 << QVariant::fromValue<float>(3.75f);
        QTest::newRow("PD3A outer band, Single") << 3 << 30 << 23 << QVariant::fromValue<float>(5.5f);
        QTest::newRow("PD3A acceleration") << 3 << 30 << 27 << entier(0);
        QTest::newRow("PD3A blocking overreach") << 3 << 30 << 28 << entier(-1);
        QTest::newRow("PD3A In, Single") << 3 << 30 << 29 << QVariant::fromValue<float>(5.0f);
        QTest::newRow("PXLP desired X3") << 6 << 36 << 2 << QVariant(9.75);
        // The angle is a Single, and the two lens values that follow it are Doubles.
        QTest::newRow("PXLP set angle, Single") << 6 << 36 << 10 << QVariant::fromValue<float>(76.5f);
        QTest::newRow("PXLP a/b, Double") << 6 << 36 << 12 << QVariant(0.84);
        QTest::newRow("PXLP lens angle, Double") << 6 << 36 << 13 << QVariant(100.0);
        QTest::newRow("PXLP g, Integer") << 6 << 36 << 14 << entier(10);
        QTest::newRow("PXLP doubled signal") << 6 << 36 << 19 << entier(-1);
        QTest::newRow("PXLP desired T5, Integer") << 6 << 36 << 24 << entier(3100);
        QTest::newRow("PXLP resistance at the substation") << 6 << 36 << 25 << QVariant(14.375);
        QTest::newRow("PXLP out of step") << 6 << 36 << 29 << entier(-1);
        QTest::newRow("PXLP relay end") << 6 << 36 << 34 << entier(1);
        QTest::newRow("PXLP In, Single") << 6 << 36 << 35 << QVariant::fromValue<float>(5.0f);
        QTest::newRow("RAZOA y, Integer") << 8 << 42 << 0 << entier(7);
        QTest::newRow("RAZOA Jo") << 8 << 42 << 1 << entier(3);
        QTest::newRow("RAZOA desired X1") << 8 << 42 << 2 << QVariant(4.5);
        QTest::newRow("RAZOA a") << 8 << 42 << 6 << entier(91);
        QTest::newRow("RAZOA p3") << 8 << 42 << 10 << entier(19);
        QTest::newRow("RAZOA Zr") << 8 << 42 << 13 << QVariant(1.25);
        QTest::newRow("RAZOA set R3") << 8 << 42 << 19 << QVariant(15.375);
        QTest::newRow("RAZOA angle, Single") << 8 << 42 << 20 << QVariant::fromValue<float>(75.0f);
        QTest::newRow("RAZOA circle, flag") << 8 << 42 << 22 << entier(0);
        QTest::newRow("RAZOA lens, flag") << 8 << 42 << 23 << entier(-1);
        QTest::newRow("RAZOA out of step, flag") << 8 << 42 << 24 << entier(-1);
        // The RAZOA fixture does not set this flag or the next one. The values -1 and 0 are those
        // left by the PDS fixture it starts from.
        QTest::newRow("RAZOA blocking overreach, flag") << 8 << 42 << 25 << entier(-1);
        QTest::newRow("RAZOA acceleration, flag") << 8 << 42 << 26 << entier(0);
        QTest::newRow("RAZOA D") << 8 << 42 << 27 << QVariant(0.35);
        QTest::newRow("RAZOA relay end") << 8 << 42 << 31 << entier(1);
        QTest::newRow("RAZOA Dmini, Single") << 8 << 42 << 33 << QVariant::fromValue<float>(0.3f);
        QTest::newRow("RAZOA T4") << 8 << 42 << 39 << entier(2400);
        QTest::newRow("RAZOA RGZA30 timer") << 8 << 42 << 40 << entier(450);
        QTest::newRow("RAZOA In, Single") << 8 << 42 << 41 << QVariant::fromValue<float>(5.0f);
        QTest::newRow("REL 100 R1") << 9 << 42 << 0 << QVariant(6.25);
        QTest::newRow("REL 100 KN4") << 9 << 42 << 19 << QVariant(0.875);
        QTest::newRow("REL 100 X4") << 9 << 42 << 25 << QVariant(2.75);
        QTest::newRow("REL 100 T1, Long") << 9 << 42 << 26 << QVariant::fromValue<int32_t>(300);
        QTest::newRow("REL 100 T4, Long") << 9 << 42 << 29 << QVariant::fromValue<int32_t>(1500);
        QTest::newRow("REL 100 blocking overreach") << 9 << 42 << 31 << entier(0);
        QTest::newRow("REL 100 independent first zone") << 9 << 42 << 32 << entier(-1);
        // A place without a setting still has to be written, as a Double 0, to keep the following
        // positions where they are.
        QTest::newRow("REL 100 reserved place, Double 0") << 9 << 42 << 35 << QVariant(0.0);
        QTest::newRow("REL 100 out of step") << 9 << 42 << 36 << entier(-1);
        QTest::newRow("REL 100 In, Single") << 9 << 42 << 41 << QVariant::fromValue<float>(5.0f);
        // The stage timers are stored although this model's fixture sets just one of them. They
        // have to be written as they stand, 0 included, and not skipped.
        QTest::newRow("REZ1 stage timer 0 as it stands, Long") << 10 << 56 << 0 << long32(0);
        QTest::newRow("REZ1 stage timer 3 an SA 511 left") << 10 << 56 << 3 << long32(450);
        QTest::newRow("REZ1 signalling") << 10 << 56 << 4 << entier(-1);
        // The same flag is stored at positions 4 and 53, and both copies have to agree.
        QTest::newRow("REZ1 signalling again") << 10 << 56 << 53 << entier(-1);
        QTest::newRow("REZ1 BCC zone 1, check-box value") << 10 << 56 << 9 << entier(1);
        QTest::newRow("REZ1 BCC zone 3") << 10 << 56 << 11 << entier(0);
        QTest::newRow("REZ1 set R1, primary") << 10 << 56 << 14 << QVariant(12.5);
        QTest::newRow("REZ1 desired Xp") << 10 << 56 << 31 << QVariant(61.75);
        // The set value is a 32-bit number, while the desired one before it is a Double: 130
        // against 61.75.
        QTest::newRow("REZ1 set Xp, Long") << 10 << 56 << 32 << long32(130);
        QTest::newRow("REZ1 kn1, Single") << 10 << 56 << 33 << simple(0.8f);
        QTest::newRow("REZ1 zone 1 forward") << 10 << 56 << 37 << entier(-1);
        QTest::newRow("REZ1 zone E backward") << 10 << 56 << 40 << entier(0);
        QTest::newRow("REZ1 zero-sequence angle, Integer") << 10 << 56 << 42 << entier(70);
        QTest::newRow("REZ1 relay end") << 10 << 56 << 45 << entier(1);
        QTest::newRow("REZ1 TE") << 10 << 56 << 52 << entier(300);
        QTest::newRow("REZ1 In, Single") << 10 << 56 << 55 << simple(5.0f);
        QTest::newRow("RXAP desired X1") << 11 << 26 << 0 << QVariant(3.25);
        QTest::newRow("RXAP eccentricity of out of step") << 11 << 26 << 7 << QVariant(0.71);
        QTest::newRow("RXAP with image") << 11 << 26 << 8 << entier(-1);
        // A false flag beside a true one: a swap of the two neighbours at 9 and 10 would be seen.
        QTest::newRow("RXAP no out of step") << 11 << 26 << 9 << entier(0);
        QTest::newRow("RXAP circle") << 11 << 26 << 10 << entier(-1);
        QTest::newRow("RXAP type, Single") << 11 << 26 << 12 << simple(1.5f);
        QTest::newRow("RXAP three-phase transfer factor") << 11 << 26 << 14 << QVariant(1.5);
        QTest::newRow("RXAP angle, Single") << 11 << 26 << 15 << simple(74.5f);
        QTest::newRow("RXAP set X2") << 11 << 26 << 17 << QVariant(30.5);
        QTest::newRow("RXAP T1, Integer") << 11 << 26 << 18 << entier(0);
        QTest::newRow("RXAP T4, Integer") << 11 << 26 << 21 << entier(2500);
        QTest::newRow("RXAP relay end") << 11 << 26 << 24 << entier(1);
        QTest::newRow("RXAP In, Single") << 11 << 26 << 25 << simple(5.0f);
        QTest::newRow("S321-5 50G1, Single") << 12 << 58 << 0 << simple(0.25f);
        QTest::newRow("S321-5 A2, Single") << 12 << 58 << 14 << simple(0.15f);
        QTest::newRow("S321-5 Z1MG, Single") << 12 << 58 << 15 << simple(16.5f);
        // The second zone is a Double between Singles, because it comes from a field of another
        // model.
        QTest::newRow("S321-5 Z2MG, Double") << 12 << 58 << 16 << QVariant(30.25);
        QTest::newRow("S321-5 RG4") << 12 << 58 << 26 << QVariant(22.125);
        QTest::newRow("S321-5 R1R6, Single") << 12 << 58 << 27 << simple(41.5f);
        QTest::newRow("S321-5 Z2R, Single") << 12 << 58 << 36 << simple(-2.5f);
        QTest::newRow("S321-5 KOM") << 12 << 58 << 38 << QVariant(0.65);
        QTest::newRow("S321-5 out of step") << 12 << 58 << 41 << entier(-1);
        QTest::newRow("S321-5 relay end") << 12 << 58 << 48 << entier(1);
        QTest::newRow("S321-5 first timer, Integer") << 12 << 58 << 49 << entier(250);
        QTest::newRow("S321-5 last timer, Integer") << 12 << 58 << 54 << entier(1500);
        QTest::newRow("S321-5 In, Single") << 12 << 58 << 55 << simple(5.0f);
        // Appended after the rated current at 55, like the EPAC T5, so the earlier positions stay
        // put.
        QTest::newRow("S321-5 OSBD appended") << 12 << 58 << 56 << entier(40);
        QTest::newRow("S321-5 UBD appended") << 12 << 58 << 57 << entier(2400);
    }
    void sequenceModele() {
        QFETCH(int, modele);
        QFETCH(int, nombre);
        QFETCH(int, position);
        QFETCH(QVariant, valeur);
        // Models 4 and 7 are absent because they have their own sequence tests above. Any other
        // number stops the test, so a data row without a fixture cannot pass on an empty setting.
        switch (modele) {
        case 1: reglageSA511(); break;
        case 2: reglageEpac(); break;
        case 3: reglagePD3A(); break;
        case 5: reglagePXLC(); break;
        case 6: reglagePXLP(); break;
        case 8: reglageRAZOA(); break;
        case 9: reglageREL100(); break;
        case 10: reglageREZ1(); break;
        case 11: reglageRXAP(); break;
        case 12: reglageS321(); break;
        default: QFAIL("no fixture for this model");
        }
        QVERIFY(sauveTout());
        // The count is checked for each row as well, so a value added at the end of a sequence
        // fails even when the position under test is right.
        QCOMPARE(base->lignes(R"(SELECT COUNT(*), MIN("id_pos"), MAX("id_pos") FROM "TR" WHERE "id_key" = 1)"),
                 (Lignes{{nombre, 0, nombre - 1}}));
        // Reads a single value by setting the position by hand. Key 1 is the id of the first
        // setting saved in this file.
        selection.positionTR = position;
        const QVariant lu = litTR(1);
        QCOMPARE(lu.typeId(), valeur.typeId());
        QCOMPARE(lu, valeur);
    }

    void deuxiemeSauvegarde_data() {
        QTest::addColumn<QString>("piquage");
        QTest::newRow("two ends") << QString();
        QTest::newRow("tapped line") << QStringLiteral("C");
    }
    // Saving again without a change has to leave the rows and the file itself untouched, saving a
    // change has to alter just the values concerned, and a fresh run has to find the same rows by
    // their names.
    void deuxiemeSauvegarde() {
        QFETCH(QString, piquage);
        reglagePDS("A", "B", piquage);
        QVERIFY(sauveTout());
        const auto avant = contenu();
        // The file's change counter (header bytes 24-27) moves with every
        // transaction that writes to it.
        const auto compteur = [this] {
            // Reads 28 bytes and drops the first 24, which leaves the 4 bytes of the counter.
            // Comparing the rows would not be enough, since rewriting the same values also leaves
            // equal rows.
            QFile f(base->chemin());
            return f.open(QIODevice::ReadOnly) ? f.read(28).mid(24) : QByteArray();
        };
        const QByteArray ecritures = compteur();
        // The first save cleared this flag. The other one, for changed data, is left cleared:
        // nothing has changed here.
        core.sauvegardeEnCours = true;
        QVERIFY(sauveTout());
        QCOMPARE(contenu(), avant);
        // A save that changes nothing writes nothing.
        QCOMPARE(compteur(), ecritures);
        // The save of the values alone follows the same rule and must not open a writing
        // transaction for nothing.
        QVERIFY(sauveReglageSeul());
        QCOMPARE(compteur(), ecritures);

        // After a change only the changed values move.
        reglages.PDS_X1_HT = 9.75;
        reseau.xTransfoA = 20;
        core.donneesModifiees = true;
        QVERIFY(sauveTout());
        QVERIFY(!core.donneesModifiees);
        // The counts are compared with the snapshot of the first save: a change updates rows and
        // adds none.
        for (const char* t : toutesLesTables) QCOMPARE(base->compte(t), avant[t].size());
        initPositionTR();
        QCOMPARE(litTR(1), QVariant(9.75));
        QCOMPARE(base->lignes(R"(SELECT "XAM" FROM "Ligne")"), (Lignes{{20.0}}));

        // A later run starts with every id at 0 and finds the same rows by name.
        const auto apres = contenu();
        // Forgets the ids and the database folder, as a restart would. The folder is set again on
        // the next line, otherwise the save would not go to the file under test.
        reinitialiseEtat();
        selection.repertoireBase = QFileInfo(base->chemin()).path() + "/";
        reglagePDS("A", "B", piquage);
        // The fixture has just put the first values back (11.5 and 12.3f), so both changes are
        // repeated to describe the setting as it is stored.
        reglages.PDS_X1_HT = 9.75;
        reseau.xTransfoA = 20;
        QVERIFY(sauveTout());
        // Identical tables mean that the names led to the existing ids. A lookup that failed would
        // have added a second set of rows.
        QCOMPARE(contenu(), apres);
    }

    void piquage() {
        reglagePDS("A", "B", "C", 1);
        QVERIFY(sauveTout());
        QCOMPARE(base->lignes(R"(SELECT * FROM "Piquage")"), (Lignes{{1, 1, 1, "C"}}));
        QCOMPARE(base->lignes(R"(SELECT "id_piquage" FROM "Vorteline")"), (Lignes{{1}}));
        // The same relay on the two-ended line A-B is another setting.
        selection.nomPiquage.clear();
        // The tap name is part of what identifies a setting: without it the save makes link row 2
        // with tap id 0, and a header and a line row of its own.
        QVERIFY(sauveTout());
        QCOMPARE(base->lignes(R"(SELECT "id", "id_piquage", "id_réglage", "id_ligne" FROM "Vorteline" ORDER BY "id")"),
                 (Lignes{{1, 1, 1, 1}, {2, 0, 2, 2}}));
        // Two settings of 27 values each.
        QCOMPARE(base->compte("TR"), 54);
    }

    // A new setting's rows are written in one go, a row found missing or
    // values found under a new header are written over: the rows end as a
    // first save on an empty file leaves them.
    void lignesRefaites_data() {
        // The first column is SQL run before the first save of the second round, the second one is
        // SQL run between its two saves. An empty text means that the step is left out.
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("entre");
        QTest::newRow("header missing") << QString() << R"(DELETE FROM "Réglage")";
        QTest::newRow("line row missing") << QString() << R"(DELETE FROM "Ligne")";
        // Key 1 is the id the coming save will give. The statement puts 9.5 at positions 1 and 31:
        // the first has to be overwritten, the second lies past the last position, 26, and has to
        // be removed.
        QTest::newRow("values under the new header")
            << R"(INSERT INTO "TR" SELECT 1, "id_pos" + 1, 9.5, 5 FROM (SELECT 0 AS "id_pos" UNION SELECT 30))"
            << QString();
    }
    void lignesRefaites() {
        QFETCH(QString, avant);
        QFETCH(QString, entre);
        reglagePDS();
        QVERIFY(sauveTout());
        // The reference is what a first save leaves. The file is then deleted, so the second round
        // starts from nothing and has to reach the same content.
        const auto attendu = contenu();
        supprimeBase();
        QVERIFY(!QFile::exists(base->chemin()));

        reglagePDS();
        if (!avant.isEmpty()) {
            // Opening and closing is enough to create the tables, which the direct statement
            // needs.
            QVERIFY(ouvreBase());
            fermeBase();
            QVERIFY(base->executeDirect(avant));
        }
        QVERIFY(sauveTout());
        if (!entre.isEmpty()) {
            QVERIFY(base->executeDirect(entre));
            // The rows were damaged behind the program's back. Raising the flag makes the next
            // save a real one that has to notice the gap.
            core.donneesModifiees = true;
            QVERIFY(sauveTout());
        }
        QCOMPARE(contenu(), attendu);
    }

    // The initialisation file is rewritten when the selection it keeps
    // changes, and only then (a write replaces it: its inode tells).
    void iniReecritSiChange() {
        const auto inode = [] {
            struct stat st {};
            // Returns 0 when there is no file, which the first check below rules out.
            return ::stat(QFile::encodeName(fichierIni()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        reglagePDS();
        // The folder is set after the fixture and is not created here: the save has to make it for
        // the file to appear.
        selection.repertoireIni = base->chemin() + ".ini.d";
        QVERIFY(sauveTout());
        const ino_t premier = inode();
        QVERIFY(premier != 0);
        reglages.PDS_X1_HT = 9.75;
        core.donneesModifiees = true;
        QVERIFY(sauveTout());
        // A changed reactance does not belong to the initialisation file, so the save leaves that
        // file alone even though it writes to the database.
        QCOMPARE(inode(), premier);
        selection.nomDepart = "B2";
        QVERIFY(sauveTout());
        // The feeder name does belong to it, and the file has been replaced.
        QVERIFY(inode() != premier);
        QFile ini(fichierIni());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(ini.readAll()).contains("\nDépart=B2\n"));
    }

    // Without a model no relay row is touched and no value is written, yet
    // the setting gets its link and header rows.
    void sansModele() {
        reglagePDS();
        // Type 0 means that no model is known, so there is no sequence to write. The link row
        // stores 0 as its relay id and still points to header 1.
        selection.typeProtection = 0;
        QVERIFY(sauveTout());
        QCOMPARE(base->compte("Protection"), 0);
        QCOMPARE(base->compte("TR"), 0);
        QCOMPARE(base->lignes(R"(SELECT "id_protection", "id_réglage" FROM "Vorteline")"), (Lignes{{0, 1}}));
        QCOMPARE(base->compte("Réglage"), 1);
    }

    // A line table without one of the columns still receives the others.
    void colonneAbsente() {
        QVERIFY(ouvreBase());
        fermeBase();
        // Imitates a database whose line table lacks a column. The save has to fit its statement
        // to the columns that exist, since naming a missing one would make the whole statement
        // fail.
        QVERIFY(base->executeDirect(R"(ALTER TABLE "Ligne" DROP COLUMN "XAZ")"));
        reglagePDS();
        QVERIFY(sauveTout());
        QCOMPARE(base->lignes(R"(SELECT "XAM", "n1" FROM "Ligne")"), (Lignes{{double(12.3f), 45.5}}));
    }

    // A tap added to a stored two-ended line makes another setting.
    void piquageApresDeuxBouts() {
        reglagePDS("A", "B", "", 1);
        QVERIFY(sauveTout());
        // Kept to prove that the second save leaves the values of setting 1 alone.
        const Lignes valeurs1 = base->lignes(R"(SELECT * FROM "TR" WHERE "id_key" = 1 ORDER BY "id_pos")");
        // The ids of the first save are still in memory here. A save that trusted them without
        // looking at the names would write the tapped line over the two-ended one.
        selection.nomPiquage = "C";
        reglages.PDS_X1_HT = 1;
        QVERIFY(sauveTout());
        // The old link keeps tap 0 and header 1, and the new one gets tap 1 and header 2.
        QCOMPARE(base->lignes(R"(SELECT "id", "id_piquage", "id_réglage" FROM "Vorteline" ORDER BY "id")"),
                 (Lignes{{1, 0, 1}, {2, 1, 2}}));
        QCOMPARE(base->lignes(R"(SELECT * FROM "TR" WHERE "id_key" = 1 ORDER BY "id_pos")"), valeurs1);
    }

    // Another selection in the same run never writes into the rows of the
    // previous one.
    void autreSelection() {
        reglagePDS();
        QVERIFY(sauveTout());
        const Lignes valeurs1 = base->lignes(R"(SELECT * FROM "TR" WHERE "id_key" = 1 ORDER BY "id_pos")");
        // Changes just the name, as picking another feeder does, while the current ids still point
        // at the rows of B.
        selection.nomDepart = "B2";
        reglages.PDS_X1_HT = 1;
        QVERIFY(sauveTout());
        // Both feeders carry substation id 1: the substation row is shared and the feeder row is
        // new.
        QCOMPARE(base->lignes(R"(SELECT * FROM "Départ" ORDER BY "id")"), (Lignes{{1, 1, "B"}, {2, 1, "B2"}}));
        QCOMPARE(base->lignes(R"(SELECT "id", "id_départ", "id_réglage", "id_ligne" FROM "Vorteline" ORDER BY "id")"),
                 (Lignes{{1, 1, 1, 1}, {2, 2, 2, 2}}));
        QCOMPARE(base->lignes(R"(SELECT * FROM "TR" WHERE "id_key" = 1 ORDER BY "id_pos")"), valeurs1);
    }

    // Values beyond the end of the new sequence do not survive it.
    void pasDeValeursPerimees() {
        reglagePDS();
        QVERIFY(sauveTout());
        // Adds 24 values at positions 27 to 50, as a longer sequence saved earlier under the same
        // key would leave them.
        for (int p = 27; p < 51; ++p)
            QVERIFY(base->executeDirect(QStringLiteral(R"(INSERT INTO "TR" VALUES (1, %1, 9.5, 5))").arg(p)));
        // Nothing has been changed in the settings since the last save, and the surplus still has
        // to go.
        QVERIFY(sauveTout());
        QCOMPARE(base->lignes(R"(SELECT COUNT(*), MAX("id_pos") FROM "TR" WHERE "id_key" = 1)"), (Lignes{{27, 26}}));
    }

    // The line-end windows' record made before the first save follows the
    // setting to its key.
    void valeursLigneRattachees() {
        reglagePDS();
        QVERIFY(ouvreBase());
        initPositionTR();
        // No id exists yet, so this record goes under the provisional key -1. Once the save has
        // given the setting id 1, both values are expected under -2 with their positions kept.
        ecritTR(QVariant::fromValue<int16_t>(2), cleValeursLigne());
        ecritTR(QVariant(1500.0), cleValeursLigne());
        fermeBase();
        QVERIFY(sauveTout());
        QCOMPARE(base->lignes(R"(SELECT "id_key", "id_pos", "Valeur" FROM "TR" WHERE "id_key" < 0 ORDER BY 2)"),
                 (Lignes{{-2, 0, 2}, {-2, 1, 1500.0}}));
        initPositionTR();
        QCOMPARE(litTR(cleValeursLigne()), QVariant::fromValue<int16_t>(2));
    }

    void nomsAvecGuillemets() {
        // The name contains quotes and a condition. Pasted into a query as text it would end the
        // string early or match every row, so the second substation Y would be taken for the
        // first.
        reglagePDS(R"(X" OR "1"="1)", "l'Isle", "");
        QVERIFY(sauveTout());
        reglagePDS("Y", "l'Isle", "");
        QVERIFY(sauveTout());
        QCOMPARE(base->lignes(R"(SELECT * FROM "Poste" ORDER BY "id")"), (Lignes{{1, R"(X" OR "1"="1)"}, {2, "Y"}}));
        // The same feeder name under two substations gives two rows: a feeder is looked up by its
        // name together with its substation id.
        QCOMPARE(base->lignes(R"(SELECT * FROM "Départ" ORDER BY "id")"), (Lignes{{1, 1, "l'Isle"}, {2, 2, "l'Isle"}}));
        QCOMPARE(base->compte("Vorteline"), 2);
    }

    void numeroDemande() {
        // Number 0 means that none has been chosen, which makes the save ask for one first.
        reglagePDS("A", "B", "", 0);
        QString texte;
        litMessage(&texte);
        // Two windows come up one after the other, the message and then the number window, and the
        // script answers them in this order.
        repondModal("Command2");
        QVERIFY(!sauveTout());
        QCOMPARE(texte, QStringLiteral("choisis un numéro de 1 à 6 dans la table suivante"));
        QVERIFY(core.donneesModifiees);
        // The number is asked for before the database is opened, so a save given up at this point
        // does not even create the file.
        QVERIFY(!QFile::exists(base->chemin()));
    }

    void numeroChoisiPuisSauve() {
        // The number typed in the relay-number window names the setting;
        // the selection goes to the initialisation file with it.
        reglagePDS("A", "B", "", 0);
        selection.repertoireIni = base->chemin() + ".ini.d";
        QString texte;
        litMessage(&texte);
        ScriptModal::ajoute([](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtnuméro"), "3");
            // The window is left with Command1, where the test before this one leaves it with
            // Command2 and the save is dropped.
            controle<QPushButton>(d, "Command1")->click();
        });
        QVERIFY(sauveTout());
        // No answer is left over, so both scripted windows were really shown.
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(selection.numeroProtection, int16_t(3));
        QCOMPARE(base->lignes(R"(SELECT "id_numéro" FROM "Vorteline")"), (Lignes{{3}}));
        QVERIFY(!core.donneesModifiees);
        QFile ini(fichierIni());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString contenu = QString::fromUtf8(ini.readAll());
        QVERIFY2(contenu.contains("[Postes]\nPoste=A\nDépart=B\n"), qPrintable(contenu));
        QVERIFY(contenu.contains("id_numéro=3\n"));
    }

    // The setting is saved, but the initialisation file cannot take its
    // selection: the user is told.
    void iniNonEcrit() {
        reglagePDS();
        selection.repertoireIni = base->chemin() + ".ini.d";
        // A folder that has the file's name cannot be replaced by a file, which blocks this write
        // and leaves the database untouched by the trouble.
        QVERIFY(QDir().mkpath(selection.repertoireIni + "/VORT.INI"));  // a folder in the file's place
        QString texte;
        litMessage(&texte);
        // Still true: the database is what decides the result. The failed initialisation file is
        // reported in a message and does not undo the save.
        QVERIFY(sauveTout());
        QVERIFY2(texte.startsWith("Le réglage est enregistré, mais le fichier"), qPrintable(texte));
        QVERIFY(texte.contains("VORT.INI ne peut pas être écrit"));
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(base->compte("Vorteline"), 1);
        QVERIFY(!core.donneesModifiees);
    }

    // A write refused half-way undoes the whole save.
    void echecEnCours() {
        reglagePDS();
        QVERIFY(sauveTout());
        // The trigger refuses new values, so the failure comes after the new substation A2 and
        // other rows have been inserted in the same transaction.
        QVERIFY(base->executeDirect(
            R"(CREATE TRIGGER refus BEFORE INSERT ON "TR" BEGIN SELECT RAISE(ABORT, 'refus'); END)"));
        const auto avant = contenu();
        reglagePDS("A2", "B", "");
        QString texte;
        // Starts as true, so the check also fails when the window never appears.
        bool sablier = true;
        ScriptModal::ajoute([&](QDialog* d) {
            sablier = QApplication::overrideCursor() != nullptr;
            texte = d->findChild<QPlainTextEdit*>("lbmMessage")->toPlainText();
            d->findChild<QPushButton*>("lblMessage")->click();
        });
        QVERIFY(!sauveTout());
        QVERIFY2(!sablier, "the failure shows under the hourglass");
        QVERIFY(texte.startsWith("La sauvegarde est impossible"));
        QVERIFY(texte.contains("refus"));
        // The rows written before the refusal have to be gone as well, A2 included.
        QCOMPARE(contenu(), avant);
        QVERIFY(core.donneesModifiees);
        // Both flags stay raised, so the change is still known to be unsaved and can be saved
        // again.
        QVERIFY(core.sauvegardeEnCours);
        // The ids in memory go back to those of the last good save. Keeping the ids of the undone
        // rows would point at rows that do not exist.
        QCOMPARE(selection.idPosteCourant, 1);
        QCOMPARE(selection.idReglageCourant, 1);
        QVERIFY(!selection.baseOuverte);
    }

    void verrouAutreProgramme_data() {
        QTest::addColumn<int>("dureeMs");
        QTest::addColumn<bool>("sauve");
        QTest::newRow("let go within the wait") << 1000 << true;
        // -1: held until the save has given up.
        QTest::newRow("held beyond the wait") << -1 << false;
    }
    void verrouAutreProgramme() {
        // Another connection holds the whole file while the save runs: the
        // save waits for it, or says the file is locked and writes nothing.
        QFETCH(int, dureeMs);
        QFETCH(bool, sauve);
        reglagePDS();
        QVERIFY(sauveTout());
        const auto avant = contenu();
        reglagePDS("A2", "B", "");
        // The flags are shared by two threads, hence atomic: one says that the lock is held, one
        // that the thread has ended, and one that the save has returned.
        std::atomic<bool> tenu{false}, fini{false}, sauvee{false};
        const QString chemin = base->chemin();
        // The connection is created in the thread that uses it, because Qt does not allow a
        // database connection to be used from another thread.
        std::thread autre([&] {
            {
                // The inner block ends before removeDatabase is called: the query and the
                // connection object have to be destroyed first, otherwise Qt warns that the
                // connection is still in use.
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "autre");
                db.setDatabaseName(chemin);
                if (db.open()) {
                    QSqlQuery q(db);
                    // An exclusive transaction keeps other connections from writing, and in the
                    // default journal mode from reading too.
                    if (q.exec("BEGIN EXCLUSIVE")) {
                        tenu = true;
                        if (dureeMs >= 0)
                            std::this_thread::sleep_for(std::chrono::milliseconds(dureeMs));
                        else
                            while (!sauvee) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                        q.exec("ROLLBACK");
                    }
                }
                db.close();
            }
            QSqlDatabase::removeDatabase("autre");
            fini = true;
        });
        // The file held, or the other connection failed to hold it.
        while (!tenu && !fini) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QString texte;
        // A message is scripted just for the case that must fail. In the other case a leftover
        // answer would wait for a window that never comes.
        if (!sauve) litMessage(&texte);
        // The save is skipped if the lock could not be taken, so a result without a lock is not
        // mistaken for a pass.
        const bool ok = tenu && sauveTout();
        // Has to come before the join: in the second case the other thread holds the lock until it
        // sees this flag, and joining first would wait for ever.
        sauvee = true;
        // Joined before the checks below, since a failed check returns at once and destroying a
        // thread that is still joinable ends the program.
        autre.join();
        QVERIFY(tenu);
        QCOMPARE(ok, sauve);
        if (sauve) {
            QCOMPARE(base->compte("Poste"), 2);
            return;
        }
        QVERIFY2(texte.contains("la base de données est verrouillée"), qPrintable(texte));
        QCOMPARE(contenu(), avant);
        QVERIFY(core.donneesModifiees);
    }

    void premiereSauvegardeDisquePlein() {
        // A first save that fails leaves no database file behind.
        reglagePDS();
        QString texte;
        litMessage(&texte);
        {
            // The limit is lifted at the end of the block, so the checks after it run under normal
            // conditions.
            DisquePlein plein(1024);
            QVERIFY(!sauveTout());
        }
        QVERIFY2(texte.startsWith("La sauvegarde est impossible"), qPrintable(texte));
        // The pattern also matches companion files such as a journal, so nothing at all may be
        // left under the database's name.
        QCOMPARE(QDir(QFileInfo(base->chemin()).absolutePath()).entryList({"bd1.mdb*"}), QStringList());
        QVERIFY(core.donneesModifiees);
    }

    void fichierEnLectureSeule() {
        reglagePDS();
        QVERIFY(sauveTout());
        // The immutable attribute is used instead of file permissions because the superuser may
        // write to a read-only file. Where the attribute cannot be set, the test is skipped.
        if (QProcess::execute("chattr", {"+i", base->chemin()}) != 0) QSKIP("no immutable files here");
        // The attribute is removed by a destructor because a failed check leaves the function
        // early. An immutable file could not be deleted afterwards.
        struct Retablit {
            QString f;
            ~Retablit() { QProcess::execute("chattr", {"-i", f}); }
        } retablit{base->chemin()};
        const QByteArray empreinte = base->empreinte();
        reglages.PDS_X1_HT = 3;
        core.donneesModifiees = true;
        QString texte;
        litMessage(&texte);
        QVERIFY(!sauveTout());
        QVERIFY(texte.startsWith("La sauvegarde est impossible"));
        QVERIFY(core.donneesModifiees);
        // The fingerprint taken before the attempt has to match: the failed save left no trace in
        // the file.
        QCOMPARE(base->empreinte(), empreinte);
    }

    void fichierEtranger() {
        QFile f(base->chemin());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Standard Jet DB");
        f.close();
        // Taken after the file is closed, when its content is complete, so that it can be compared
        // after the refused save.
        const QByteArray empreinte = base->empreinte();
        reglagePDS();
        QString texte;
        litMessage(&texte);
        QVERIFY(!sauveTout());
        // The reason given by the opening reaches the user through the save's own message, and the
        // data stays marked as changed.
        QVERIFY(texte.contains("n'est pas une base de données"));
        QVERIFY(core.donneesModifiees);
        QCOMPARE(base->empreinte(), empreinte);
    }

    // The connection stays open between saves: the file stays free for other
    // programs, and a file put in its place is the one the next save uses.
    void entreDeuxSauvegardes_data() {
        QTest::addColumn<QString>("cas");
        QTest::newRow("another program writes") << "autre";
        QTest::newRow("file removed") << "supprime";
        QTest::newRow("foreign file put in its place") << "etranger";
    }
    void entreDeuxSauvegardes() {
        QFETCH(QString, cas);
        reglagePDS();
        QVERIFY(sauveTout());
        // A read that stops at its first row leaves no lock behind.
        initPositionTR();
        QVERIFY(litTR(1).isValid());
        // Acts as the other program. It sets the name to the value it already has, so it needs the
        // write lock but leaves the content as expected. It would fail if the save or the read
        // still held a lock.
        QVERIFY(base->executeDirect(R"(UPDATE "Poste" SET "nom" = 'A')"));
        reglages.PDS_X1_HT = 9.75;
        core.donneesModifiees = true;
        if (cas == "autre") {
            QVERIFY(sauveTout());
            initPositionTR();
            QCOMPARE(litTR(1), QVariant(9.75));
        } else if (cas == "supprime") {
            // On Unix an open file can be removed and stays usable through its old handle. A save
            // that kept the old connection would succeed into a file nobody can find.
            QVERIFY(QFile::remove(base->chemin()));
            QVERIFY(sauveTout());
            // The whole setting is in the new file, not just the value changed since the last
            // save.
            QCOMPARE(base->lignes(R"(SELECT COUNT(*) FROM "TR" WHERE "id_key" = 1)"), (Lignes{{27}}));
            QCOMPARE(base->lignes(R"(SELECT "nom" FROM "Poste")"), (Lignes{{"A"}}));
        } else {
            QVERIFY(QFile::remove(base->chemin()));
            QFile f(base->chemin());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Standard Jet DB");
            f.close();
            // The fingerprint is that of the foreign file, which has to be refused and left alone
            // just as at a first opening.
            const QByteArray empreinte = base->empreinte();
            QString texte;
            litMessage(&texte);
            QVERIFY(!sauveTout());
            QVERIFY(texte.contains("n'est pas une base de données"));
            QCOMPARE(base->empreinte(), empreinte);
        }
    }

    // The main window's hidden save button saves the plot's window as shown.
    void boutonSauvegarde() {
        reglagePDS();
        // Cleared so that the save can only come from the click on the button, not from a flag the
        // fixture raised.
        core.sauvegardeEnCours = false;
        auto* f = charge<frmDémarre>();
        trace.imageTrace = f->imgCaractéristique;
        // These are two corners: left -10, top 15, right 25, bottom -30. The header row stores
        // sizes instead, so the width is 25 - (-10) = 35 and the height is -30 - 15 = -45.
        QVERIFY(trace.imageTrace->echelle(-10, 15, 25, -30));
        auto* bouton = controle<QPushButton>(f, "cmdsave");
        QVERIFY(bouton && !bouton->isVisible());
        bouton->click();
        // The button must not stay pressed after the save, or the next click would release it.
        QVERIFY(!bouton->isChecked());
        QCOMPARE(base->lignes(R"(SELECT "Left", "Width", "Top", "Height" FROM "Réglage")"),
                 (Lignes{{-10.0, 35.0, 15.0, -45.0}}));
        QCOMPARE(base->compte("TR"), 27);
        QVERIFY(!core.donneesModifiees);
        decharge<frmDémarre>();
        // The plot surface belongs to the window that has just been unloaded, so the global
        // pointer is cleared before another test can use it.
        trace.imageTrace = nullptr;
    }

    // The superposition's save writes the values only.
    void sauvegardeSeule() {
        reglagePDS();
        QVERIFY(sauveTout());
        const Lignes reglage = base->lignes(R"(SELECT * FROM "Réglage")");
        core.modeSuperposition = true;
        // From here on the state differs from the stored header in its load case and its view. A
        // full save would store both; this one has to leave the header row as it is.
        reseau.casTransit = 2;
        SurfaceTrace ailleurs;
        ailleurs.setScaleLeft(-99);
        trace.imageTrace = &ailleurs;
        reglages.PDS_X2_HT = 7.5;
        core.donneesModifiees = true;
        QVERIFY(sauveReglageSeul());
        QVERIFY(!core.donneesModifiees);
        QCOMPARE(base->lignes(R"(SELECT * FROM "Réglage")"), reglage);
        // Position 1 holds X2, the value changed above.
        selection.positionTR = 1;
        QCOMPARE(litTR(1), QVariant(7.5));
        QCOMPARE(base->compte("TR"), 27);
    }

    // The superposition's save of a relay whose model has no row yet: the row
    // takes that relay's model, though the model picked last is the other
    // relay's, and the relay keeps its model.
    void sauvegardeSeuleAutreModeleChoisi() {
        reglagePDS();
        core.modeSuperposition = true;
        core.sauvegardeEnCours = false;
        // Model 3 is the last one picked while the relay to be saved is of type 4. Taking the
        // model from here would create a row for the wrong relay.
        core.indexModeleChoisi = 3;
        QVERIFY(sauveReglageSeul());
        QCOMPARE(base->lignes(R"(SELECT * FROM "Protection")"), (Lignes{{4, "PDS"}}));
        QCOMPARE(base->lignes(R"(SELECT "id_protection" FROM "Vorteline")"), (Lignes{{4}}));
        QCOMPARE(selection.typeProtection, 4);
        // The pick itself is left as it was, since it belongs to the other relay.
        QCOMPARE(core.indexModeleChoisi, 3);
        QCOMPARE(base->lignes(R"(SELECT COUNT(*) FROM "TR" WHERE "id_key" = 1)"), (Lignes{{27}}));
    }

    // The line-end windows' record belongs to the setting named now, not to
    // the ids the previous selection of the run left behind.
    void valeursLigneDeLaSelection() {
        reglagePDS();
        QVERIFY(sauveTout());
        initPositionTR();
        ecritTR(QVariant(1500.0), cleValeursLigne());
        // The setting has id 1, so its line-end record is under -(1 + 1) = -2.
        QCOMPARE(cleValeursLigne(), -2);
        selection.nomDepart = "B2";
        // The id in memory is still that of feeder B. The key therefore cannot rest on the id
        // alone: for a name not stored yet it falls back to the provisional -1.
        QCOMPARE(selection.idReglageCourant, 1);
        QCOMPARE(cleValeursLigne(), -1);
        initPositionTR();
        QVERIFY(!litTR(cleValeursLigne()).isValid());
        initPositionTR();
        ecritTR(QVariant(99.0), cleValeursLigne());
        QVERIFY(sauveTout());
        // The save gave B2 the id 2 and moved its record from -1 to -3. The record of B under -2
        // is untouched.
        QCOMPARE(base->lignes(R"(SELECT "id_key", "Valeur" FROM "TR" WHERE "id_key" < 0 ORDER BY 1)"),
                 (Lignes{{-3, 99.0}, {-2, 1500.0}}));
        QCOMPARE(cleValeursLigne(), -3);

        // A record made for a selection that is then left is neither shown
        // to the next one nor saved with it.
        selection.nomDepart = "B3";
        initPositionTR();
        ecritTR(QVariant(7.0), cleValeursLigne());
        // The record just written under -1 was made for B3. B4 uses the same provisional key, so
        // the store has to know which selection the record was made for.
        selection.nomDepart = "B4";
        initPositionTR();
        QVERIFY(!litTR(cleValeursLigne()).isValid());
        QVERIFY(sauveTout());
        // B4 is saved without a record of its own: the 7.0 stays under -1 and no -4 appears.
        QCOMPARE(base->lignes(R"(SELECT "id_key", "Valeur" FROM "TR" WHERE "id_key" < 0 ORDER BY 1)"),
                 (Lignes{{-3, 99.0}, {-2, 1500.0}, {-1, 7.0}}));
    }

    // The superposition's save of a setting not stored yet gives it its rows.
    void sauvegardeSeuleNouveauReglage() {
        reglagePDS();
        core.modeSuperposition = true;
        QVERIFY(sauveReglageSeul());
        // Although this save normally writes values alone, they need an id to hang on, so the
        // missing name, link and header rows are made first.
        QCOMPARE(base->lignes(R"(SELECT "id", "id_poste", "id_départ", "id_réglage", "id_numéro" FROM "Vorteline")"),
                 (Lignes{{1, 1, 1, 1, 2}}));
        QCOMPARE(base->lignes(R"(SELECT COUNT(*) FROM "TR" WHERE "id_key" = 1)"), (Lignes{{27}}));
        // The line row is still left out, which is where this save differs from a full one on a
        // new setting.
        QCOMPARE(base->compte("Ligne"), 0);
    }
};

QTEST_MAIN(TestSauvegarde)
#include "tst_sauvegarde.moc"
