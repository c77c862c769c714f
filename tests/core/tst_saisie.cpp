// Number formats and the number-entry helpers, with a French decimal comma.
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "outils_test.h"

#include <QTest>

// Checks how numbers turn into text and back in a BoiteTexte, and what a refused entry tells the
// user. The table-driven tests take one row at a time from their _data slot, so a new case is a
// new row and not new code. Each test builds its own box and gives it a format, a name or a range
// before any text is read, since the readers judge the text by what the box holds at that moment.
// The error number in core is shared by all tests, which is why it is cleared before a reading
// whose failure is checked.
class TestSaisie : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }

    // Values must be streamed in the order of the columns and with their exact types: a whole
    // number such as 12 has to be written 12.0 here to count as a double.
    void formats_data() {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("two places") << 12.3456 << "##0.00" << "12,35";
        QTest::newRow("optional places") << 12.3456 << "##0.##" << "12,35";
        // With no decimal left to show, the comma goes too: 12.0 gives "12", not "12,".
        QTest::newRow("optional places dropped") << 12.0 << "##0.##" << "12";
        QTest::newRow("mixed places") << 3.1 << "#0.0#" << "3,1";
        QTest::newRow("mixed places two") << 3.146 << "#0.0#" << "3,15";
        QTest::newRow("zero two places") << 0.0 << "##0.00" << "0,00";
        QTest::newRow("leading zero kept") << 0.25 << "0.000" << "0,250";
        QTest::newRow("negative") << -0.25 << "##0.00" << "-0,25";
        // The sign is decided after rounding: -0.001 rounds to 0,00 and loses its minus.
        QTest::newRow("negative rounds to zero") << -0.001 << "##0.00" << "0,00";
        QTest::newRow("two digits") << 5.0 << "00" << "05";
        // Halves go up, not to the nearest even number, which would give 12.
        QTest::newRow("whole number rounds half up") << 12.5 << "###0" << "13";
        QTest::newRow("thousands") << 12345.0 << "# ##0" << "12 345";
        QTest::newRow("small with thousands") << 345.0 << "# ##0" << "345";
        // A blank after the last digit place is plain text, unlike the one inside "# ##0", which
        // separates groups of three digits.
        QTest::newRow("literal after") << 20.0 << "##0 ms" << "20 ms";
        QTest::newRow("quoted literal") << 1.5 << "0.0\" s\"" << "1,5 s";
        // The second section serves negative numbers and replaces the minus sign by its own marks,
        // here the brackets.
        QTest::newRow("two sections") << -3.0 << "0.0;(0.0)" << "(3,0)";
        QTest::newRow("three sections zero") << 0.0 << "0.0;-0.0;\"nul\"" << "nul";
        QTest::newRow("percent") << 0.125 << "0.0%" << "12,5%";
        QTest::newRow("no places for whole") << 3.0 << "##0" << "3";
        // No place is compulsory in "###", so zero leaves nothing at all.
        QTest::newRow("zero with hashes") << 0.0 << "###" << "";
        // The double's own shortest digits, however many the pattern shows.
        QTest::newRow("ten digits") << 5e9 << "###0" << "5000000000";
        QTest::newRow("ten digits, places") << -5e9 << "##0.00" << "-5000000000,00";
        QTest::newRow("ten digits, thousands") << 1234567890123.0 << "# ##0" << "1 234 567 890 123";
        // The digits come from the shortest decimal form, a 1 and 300 zeros; the exact binary
        // value of 1e300 would show other digits after the first ones.
        QTest::newRow("1e300") << 1e300 << "0" << "1" + QString(300, '0');
        QTest::newRow("1e22") << 1e22 << "#0.#" << "10000000000000000000000";
        QTest::newRow("seventeen digits") << 0.30000000000000004 << "0.00000000000000000" << "0,30000000000000004";
        QTest::newRow("largest exact whole") << 9007199254740992.0 << "0" << "9007199254740992";
        QTest::newRow("twelve digits, places") << 123456789.125 << "0.00" << "123456789,13";
        // The double nearest 1.005 lies slightly below it, so rounding the binary value would give
        // 1,00. Rounding the shortest digits "1.005" gives 1,01.
        QTest::newRow("half seen as typed") << 1.005 << "0.00" << "1,01";
        // Rounding happens once, from all the digits: going through 12,345 first would wrongly end
        // at 12,35.
        QTest::newRow("just below a half") << 12.344999999 << "0.00" << "12,34";
        QTest::newRow("carry into the whole part") << 99.996 << "#0.00" << "100,00";
        // Moving the decimal point of 0.0705 gives exactly 7.05, whose half goes up to 7,1.
        QTest::newRow("percent on the decimal") << 0.0705 << "0.0%" << "7,1%";
        QTest::newRow("tiny") << 1e-320 << "0.00" << "0,00";
    }
    void formats() {
        QFETCH(double, valeur);
        QFETCH(QString, format);
        QFETCH(QString, attendu);
        QCOMPARE(formateNombre(valeur, format), attendu);
    }

    // The expected text is what litNombreTexte returns; the flag says whether litNombre accepts
    // the same entry.
    void lecture_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<bool>("nombre");
        QTest::newRow("empty") << "" << "##0.00" << "0" << true;
        QTest::newRow("zero") << "0" << "##0.00" << "0" << true;
        // A comma alone counts as zero and comes back as a bare "0", whereas "0,0" below comes
        // back in the box's format.
        QTest::newRow("comma alone") << "," << "##0.00" << "0" << true;
        QTest::newRow("formatted zero") << "0,0" << "##0.00" << "0,00" << true;
        QTest::newRow("rounded to format") << "12,345" << "##0.00" << "12,35" << true;
        QTest::newRow("whole format") << "12,7" << "###0" << "13" << true;
        // Text that is no number is handed back unchanged by the text reader, so what was typed is
        // not lost.
        QTest::newRow("two commas") << "1,5,3" << "##0.00" << "1,5,3" << false;
        QTest::newRow("not a number") << "abc" << "##0.00" << "abc" << false;
        // Blanks are an empty box; a number written out too small to hold
        // is the 0 its box shows; "nan" and "inf" are no numbers.
        QTest::newRow("blanks") << "   " << "##0.00" << "0" << true;
        QTest::newRow("1e-401 written out") << "0," + QString(400, '0') + "1" << "##0.00" << "0,00" << true;
        QTest::newRow("1e-401") << "1e-401" << "##0.00" << "0,00" << true;
        QTest::newRow("nan") << "nan" << "##0.00" << "nan" << false;
        QTest::newRow("inf") << "-inf" << "##0.00" << "-inf" << false;
    }
    // Reads the same box twice, as text and then as a number, because the text reader lets a wrong
    // entry through while the number reader raises an error.
    void lecture() {
        QFETCH(QString, texte);
        QFETCH(QString, format);
        QFETCH(QString, attendu);
        QFETCH(bool, nombre);
        BoiteTexte box(nullptr, format);
        box.setText(texte);
        QCOMPARE(litNombreTexte(&box), attendu);
        // Cleared so that the 13 checked below can come only from this reading.
        core.numeroErreur = 0;
        double v = -1;
        const bool ok = piegeErreur([&] { v = litNombre(&box); });
        QCOMPARE(ok, nombre);
        if (!nombre) QCOMPARE(int(core.numeroErreur), 13);
    }

    // An empty text and a value that is not a number both end as a formatted zero, and 7.125 shows
    // that writing rounds halves up like formateNombre.
    void ecriture() {
        BoiteTexte box(nullptr, "##0.00");
        formateTexte(&box, QString());
        QCOMPARE(box.text(), QString("0,00"));
        formateTexte(&box, 7.125);
        QCOMPARE(box.text(), QString("7,13"));
        formateTexte(&box, std::nan(""));
        QCOMPARE(box.text(), QString("0,00"));
    }

    // A refused entry's message: why, and the range the box takes (its own,
    // whatever the reason, else the reader's); never a range for a box that
    // has none.
    void messagesDeRefus_data() {
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<bool>("plage");
        QTest::addColumn<int>("lecteur");  // 0 litValeur, 1 litDans 1..9, 2 litEntier, 3 litSaisie, 4 a rule's refusal
        QTest::addColumn<QString>("message");
        // 400 nines exceed the largest double, about 1.8e308, yet they form a number: the reason
        // must be "too large" and not "is not a number".
        const QString nombre400 = QString(400, '9');
        QTest::newRow("text, box range") << "abc" << true << 0
                                         << "Reach: \"abc\" is not a number.\r\nAccepted values: from 0,5 to 50.";
        QTest::newRow("text, reader's range") << "abc" << false << 1
                                              << "Reach: \"abc\" is not a number.\r\nAccepted values: from 1 to 9.";
        QTest::newRow("text, box range over the reader's")
            << "abc" << true << 2 << "Reach: \"abc\" is not a number.\r\nAccepted values: from 0,5 to 50.";
        // With neither a box range nor a reader's range, the message stops after the reason.
        QTest::newRow("text, no range") << "abc" << false << 0 << "Reach: \"abc\" is not a number.";
        QTest::newRow("400 digits") << nombre400 << true << 0
                                    << "Reach: \"" + nombre400 + "\" is too large.\r\nAccepted values: from 0,5 to 50.";
        QTest::newRow("400 digits, negative, whole number")
            << "-" + nombre400 << true << 2
            << "Reach: \"-" + nombre400 + "\" is too large.\r\nAccepted values: from 0,5 to 50.";
        QTest::newRow("400 digits, box's range") << nombre400 << true << 3
                                          << "Reach: \"" + nombre400 + "\" is too large.\r\nAccepted values: from 0,5 to 50.";
        QTest::newRow("beyond the reader's range") << "12" << false << 1
                                                   << "Reach: \"12\" is out of range.\r\nAccepted values: from 1 to 9.";
        // There is nothing worth quoting in a blank box, so the message says how it was read: 0,
        // which is below 0,5.
        QTest::newRow("blanks, box range")
            << "   " << true << 3 << "Reach: an empty box, read as 0, is out of range.\r\nAccepted values: from 0,5 to 50.";
        QTest::newRow("1e-401 written out, box range")
            << "0," + QString(400, '0') + "1" << true << 3
            << "Reach: \"0," + QString(400, '0') + "1\" is out of range.\r\nAccepted values: from 0,5 to 50.";
        QTest::newRow("nan, box range") << "nan" << true << 0
                                        << "Reach: \"nan\" is not a number.\r\nAccepted values: from 0,5 to 50.";
        // 7 lies inside 0,5 to 50: the range is given although it is not the cause of the refusal.
        QTest::newRow("a rule's own reason, box range")
            << "7" << true << 4 << "Reach: \"7\" cannot be used.\r\nAccepted values: from 0,5 to 50.";
    }
    // The name and the range are set before the reading, as both end up in the message that
    // refusDe hands back.
    void messagesDeRefus() {
        QFETCH(QString, saisi);
        QFETCH(bool, plage);
        QFETCH(int, lecteur);
        QFETCH(QString, message);
        BoiteTexte box(nullptr, "##0.00");
        nommeSaisie(&box, "Reach");
        if (plage) plageSaisie(&box, 0.5, 50);
        box.setText(saisi);
        const QString m = refusDe(&box, [&] {
            switch (lecteur) {
            case 0: litValeur(&box); break;
            case 1: litDans(&box, 1, 9); break;
            case 2: litEntier(&box); break;
            case 3: litSaisie(&box); break;
            default: refuseEntree(&box, "cannot be used."); break;
            }
        });
        QCOMPARE(m, message);
    }

    // A range that follows another setting is the one it gives when the box
    // is checked; its bounds are on the decimals the box shows (inwards) and
    // what ties it is said after them. A fixed range replaces it.
    void plageVariable() {
        BoiteTexte box(nullptr, "##0.00");
        nommeSaisie(&box, "X1");
        // Captured by reference below, so changing it later moves the range without declaring it
        // again.
        double x2 = 12.345;
        ::plageVariable(&box, [&] { return PlageVariable{x2 / 5, x2, "so that K2 stays between 1 and 5"}; });
        // Returns the refusal's text, or an empty string when the entry is accepted.
        const auto refus = [&](const QString& t) {
            box.setText(t);
            return refusDe(&box, [&] { litSaisie(&box); });
        };
        // 12.345 / 5 is 2.469. Rounded inwards to two decimals the bounds are 2,47 and 12,34, so
        // each bound shown is itself an accepted entry.
        QCOMPARE(refus("2,46"), QString("X1: \"2,46\" is out of range.\r\nAccepted values: from 2,47 to 12,34, so "
                                        "that K2 stays between 1 and 5."));
        QCOMPARE(refus("2,47"), QString());
        QCOMPARE(refus("12,35"), QString("X1: \"12,35\" is out of range.\r\nAccepted values: from 2,47 to 12,34, so "
                                         "that K2 stays between 1 and 5."));
        // The range becomes 20 / 5 = 4 to 20, and the 12,35 refused just before now passes.
        x2 = 20;
        QCOMPARE(refus("12,35"), QString());
        QCOMPARE(refus("abc"), QString("X1: \"abc\" is not a number.\r\nAccepted values: from 4 to 20, so that K2 "
                                       "stays between 1 and 5."));
        // The explanation tied to the variable range must disappear together with it.
        plageSaisie(&box, 0, 1);
        QCOMPARE(refus("12,35"), QString("X1: \"12,35\" is out of range.\r\nAccepted values: from 0 to 1."));
    }

    void selectionALEntree() {
        BoiteTexte box;
        box.setText("123,45");
        selectionneTout(&box);
        QCOMPARE(box.selectedText(), QString("123,45"));
    }
};

// The macro supplies main() with the application object that widgets need. The moc file is
// included after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestSaisie)
#include "tst_saisie.moc"
