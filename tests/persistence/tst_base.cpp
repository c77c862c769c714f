// Database file, new row ids and the ordered value store.
#include "base_test.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "persistence/valeurs_tr.h"

#include <QApplication>
#include <QTest>

// Exercises the database layer without a full save: creating or refusing the file, working out new
// row ids, adding rows, and the value store, where each value is addressed by a key and a
// position. Every test starts from a cleaned global state and its own BaseTest, whose direct
// queries check what the functions under test have written. Reads and writes in the store share
// one position counter that each call advances, so the tests rewind it with initPositionTR before
// going over a sequence again.
Q_DECLARE_METATYPE(QVariant)

class TestBase : public QObject {
    Q_OBJECT
    std::unique_ptr<BaseTest> base;
private slots:
    void initTestCase() { preparationTest(); }
    // The state is cleaned before the new BaseTest is made, so that ids, names or an open flag
    // from the previous test cannot leak into this one.
    void init() {
        nettoyageTest();
        base = std::make_unique<BaseTest>();
    }
    void cleanup() { base.reset(); }

    void nouvelleBaseAToutesLesTables() {
        // Makes sure the file does not exist yet, so the empty tables found below come from this
        // opening.
        QVERIFY(!QFile::exists(base->chemin()));
        QVERIFY(ouvreBase());
        QVERIFY(selection.baseOuverte);
        for (const char* t : {"Poste", "Départ", "Piquage", "Protection", "Vorteline", "Réglage", "Ligne", "TR"})
            QVERIFY2(base->compte(t) == 0, t);
        // Opening twice opens once; closing without a connection only clears the flag.
        QVERIFY(ouvreBase());
        fermeBase();
        QVERIFY(!selection.baseOuverte);
        fermeBase();
        QVERIFY(!selection.baseOuverte);
    }

    void fichierEtrangerIntact_data() {
        QTest::addColumn<QByteArray>("contenu");
        // The explicit length of 20 is needed because the content starts with a zero byte: without
        // it QByteArray would stop there and the file would be empty. It counts 4 leading bytes,
        // 15 characters and the final zero.
        QTest::newRow("Jet file") << QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20);
        QTest::newRow("text") << QByteArray("notes de poste\n");
    }
    // A file that is not a database must be refused and left byte for byte as it was. A write or a
    // read tried after the refusal fails quietly as well, and closing without a connection does no
    // harm.
    void fichierEtrangerIntact() {
        QFETCH(QByteArray, contenu);
        QFile f(base->chemin());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        f.close();
        QVERIFY(!ouvreBase());
        QVERIFY(raisonEchecBase().contains("n'est pas une base de données"));
        QVERIFY(!ecritTR(QVariant(1.5), 1));
        QVERIFY(!litTR(1).isValid());
        fermeBase();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), contenu);
    }

    // The new id is one more than the highest id, with the highest taken as at least 1 once a row
    // exists: {2, 9, 4} gives 10, while {0} and {-3} both give 2. An empty table gives 1.
    void nouvelId_data() {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("attendu");
        QTest::newRow("empty") << QList<int>{} << 1;
        QTest::newRow("{1}") << QList<int>{1} << 2;
        QTest::newRow("{0}") << QList<int>{0} << 2;
        QTest::newRow("{2, 9, 4}") << QList<int>{2, 9, 4} << 10;
        QTest::newRow("{-3}") << QList<int>{-3} << 2;
    }
    void nouvelId() {
        QFETCH(QList<int>, ids);
        QFETCH(int, attendu);
        QVERIFY(ouvreBase());
        for (int id : ids)
            QVERIFY(base->executeDirect(QStringLiteral(R"(INSERT INTO "Poste" VALUES (%1, 'p'))").arg(id)));
        QCOMPARE(calculeNouvelId("Poste"), attendu);
    }

    // With empty names in the selection each add function has to return without a row, since a
    // nameless row could not be found again by name.
    void ajoutsSansNom() {
        QVERIFY(ouvreBase());
        ajoutePoste();
        ajouteDepart();
        ajoutePiquage();
        QCOMPARE(base->compte("Poste") + base->compte("Départ") + base->compte("Piquage"), 0);
        // An empty relay name with a known model adds nothing and says nothing.
        core.indexModeleChoisi = 4;
        ajouteProtection();
        QCOMPARE(base->compte("Protection"), 0);
        QCOMPARE(ScriptModal::fenetresMontrees().size(), 0);
    }

    // A relay name outside the known models gives a message, error number -1 and no row.
    void protectionInconnue() {
        QVERIFY(ouvreBase());
        selection.nomProtection = "DX 21";
        QString texte;
        // Starts as true so that the check below fails if the window is never shown and the
        // handler never runs.
        bool sablierVisible = true;
        // The handler runs while the modal window is open and writes to the locals by reference.
        // It has to click the button itself, otherwise the modal call would not return.
        ScriptModal::ajoute([&](QDialog* d) {
            texte = d->findChild<QPlainTextEdit*>("lbmMessage")->toPlainText();
            // overrideCursor is null when no hourglass is set, hence the test of the pointer
            // before its shape is read.
            sablierVisible = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            d->findChild<QPushButton*>("lblMessage")->click();
        });
        {
            // Shown during a save: the message comes without the hourglass.
            Sablier sablier;
            ajouteProtection();
            // The hourglass is lifted for the message and has to be back once the message is
            // closed, for the rest of the save.
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!sablierVisible);
        QCOMPARE(ScriptModal::fenetresMontrees(), QStringList{"VORTELINE : unknown relay"});
        QCOMPARE(texte, QStringLiteral("the relay\"DX 21\" is not managed by VORTELINE."));
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QCOMPARE(base->compte("Protection"), 0);
    }

    void nouveauReglage() {
        QVERIFY(ouvreBase());
        // The load transfer case goes to the header row as TypeReportCharge, while the window
        // falls back to -20, 40, 20, -40 because this test has not recorded a view.
        reseau.casTransit = 2;
        ajouteReglage();
        QCOMPARE(selection.idReglageCourant, 1);
        const auto l = base->lignes(R"(SELECT "id", "TypeReportCharge", "Left", "Width", "Top", "Height" FROM "Réglage")");
        QCOMPARE(l, (QList<QVariantList>{{1, 2, -20, 40, 20, -40}}));
    }

    // Each kind comes back as it went in.
    void allerRetour_data() {
        QTest::addColumn<QVariant>("valeur");
        QTest::addColumn<int>("type");
        QTest::newRow("16-bit") << QVariant::fromValue<int16_t>(5) << int(QMetaType::Short);
        QTest::newRow("flag") << QVariant::fromValue<int16_t>(-1) << int(QMetaType::Short);
        // 70000 does not fit in 16 bits, so a store that narrows whole numbers would change it.
        QTest::newRow("32-bit") << QVariant::fromValue<int32_t>(70000) << int(QMetaType::Int);
        QTest::newRow("single") << QVariant::fromValue<float>(12.3f) << int(QMetaType::Float);
        // The sum is not exactly 0.3 and needs all the digits of a Double. A trip through shorter
        // text would lose the last ones.
        QTest::newRow("double") << QVariant(0.1 + 0.2) << int(QMetaType::Double);
        QTest::newRow("large double") << QVariant(1.0e300) << int(QMetaType::Double);
    }
    void allerRetour() {
        QFETCH(QVariant, valeur);
        QFETCH(int, type);
        QVERIFY(ouvreBase());
        // Both the write and the read start at position 0. Without the second rewind the read
        // would look at position 1 and find nothing.
        initPositionTR();
        QVERIFY(ecritTR(valeur, 7));
        initPositionTR();
        const QVariant lu = litTR(7);
        // The type is compared separately because QVariant treats numbers of different types as
        // equal when their values match: a 16-bit 5 equals a 32-bit 5.
        QCOMPARE(lu.typeId(), type);
        QCOMPARE(lu, valeur);
        QVERIFY(!options.valeurManquante);
    }

    void sequence() {
        QVERIFY(ouvreBase());
        // Calls without a key use the current setting's id, so the three rows below are expected
        // under key 3 at positions 0, 1 and 2.
        selection.idReglageCourant = 3;
        initPositionTR();
        ecritTR(QVariant::fromValue<int16_t>(5));
        ecritTR(QVariant(0.25));
        ecritTR(QVariant::fromValue<int32_t>(70000));
        QCOMPARE(base->lignes(R"(SELECT "id_key", "id_pos" FROM "TR" ORDER BY "id_pos")"),
                 (QList<QVariantList>{{3, 0}, {3, 1}, {3, 2}}));
        initPositionTR();
        QCOMPARE(litTR(), QVariant::fromValue<int16_t>(5));
        QCOMPARE(litTR(), QVariant(0.25));
        QCOMPARE(litTR(), QVariant::fromValue<int32_t>(70000));
        // The counter stands just past the last value read.
        QCOMPARE(selection.positionTR, 3);

        // Writing again overwrites in place.
        initPositionTR();
        ecritTR(QVariant::fromValue<int16_t>(6));
        ecritTR(QVariant(0.5));
        ecritTR(QVariant::fromValue<int32_t>(1));
        // Still three rows: a write to a key and position already in use replaces the value
        // instead of adding a row.
        QCOMPARE(base->compte("TR"), 3);
        initPositionTR();
        QCOMPARE(litTR(), QVariant::fromValue<int16_t>(6));

        // A missing value reads Empty, is noted, and the position still advances.
        selection.positionTR = 5;
        QVERIFY(!litTR().isValid());
        QVERIFY(options.valeurManquante);
        QCOMPARE(selection.positionTR, 6);
        // The position can also be set by hand to reach one value without reading those before it.
        selection.positionTR = 2;
        QCOMPARE(litTR(), QVariant::fromValue<int32_t>(1));

        // An empty value is stored and reads Empty.
        selection.positionTR = 1;
        ecritTR(QVariant());
        // Cleared first, because the missing value read above has already set it and would hide
        // what this read does.
        options.valeurManquante = false;
        selection.positionTR = 1;
        QVERIFY(!litTR().isValid());
        QVERIFY(options.valeurManquante);
    }

    void cleZero() {
        QVERIFY(ouvreBase());
        initPositionTR();
        ecritTR(QVariant(2.5));
        initPositionTR();
        // Zero is a usable key like the others: the value written without a key, before any
        // setting was chosen, is found again under an explicit 0.
        QCOMPARE(litTR(0), QVariant(2.5));
    }

    // The line-end windows' record never shares a key with a relay sequence.
    void clesSeparees() {
        QVERIFY(ouvreBase());
        // The line-end key is -(id + 1), which gives -1, -2 and -3 here. The shift by one is what
        // keeps id 0 apart, as a plain change of sign would give both records key 0.
        for (int id : {0, 1, 2}) {
            selection.idReglageCourant = id;
            initPositionTR();
            ecritTR(QVariant(double(id)));
            initPositionTR();
            ecritTR(QVariant(100.0 + id), cleValeursLigne(id));
        }
        for (int id : {0, 1, 2}) {
            selection.idReglageCourant = id;
            initPositionTR();
            QCOMPARE(litTR(), QVariant(double(id)));
            initPositionTR();
            QCOMPARE(litTR(cleValeursLigne(id)), QVariant(100.0 + id));
        }
    }

    // The store opens the database itself when no save has opened it.
    void sansOuverturePrealable() {
        initPositionTR();
        QVERIFY(!litTR(1).isValid());
        // A read does not create the file. The write that follows does, so looking at a setting
        // that was never saved leaves no empty database behind.
        QVERIFY(!QFile::exists(base->chemin()));
        initPositionTR();
        QVERIFY(ecritTR(QVariant(4.5), 1));
        initPositionTR();
        QCOMPARE(litTR(1), QVariant(4.5));
    }
};

QTEST_MAIN(TestBase)
#include "tst_base.moc"
