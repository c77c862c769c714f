// The PXLC, PXLP, PXLN, PD3A and PDS windows, proposed then opened in either mode: an
// emptied box whose 0 is no "off" its caption names, and a value other than 0
// that a device step sets at 0, are refused in the shared sentences, naming
// the box, the step and its range (a fraction in a box of whole numbers is
// refused as such); the box keeps what it showed and OK closes
// the window on the setting as it was. 0 typed, and a value the step sets
// otherwise, are taken and shown as set.
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "relayforms/fenetres_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QTest>

class TestSaisiesZero : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        dechargeFenetresReglage();
        nettoyageTest();
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
    }

    void saisies_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<bool>("proposition");
        // The message a refusal gives, less its range; empty: taken.
        QTest::addColumn<QString>("refus");
        // The range named, or the box's text once the value is taken.
        QTest::addColumn<QString>("attendu");
        const QString vide = QStringLiteral(": an empty box, read as 0, is refused: ");
        const QString instant = QStringLiteral("type the value, 0 for an instant step.");
        const QString zero = QStringLiteral("type the value, 0 included.");
        const auto aZero = [](const QString& saisi, const QString& pas, const QString& autre) {
            return QStringLiteral(": \"%1\" would be set at 0 by the device's step of %2: type 0, or %3.")
                .arg(saisi, pas, autre);
        };
        // A box of whole numbers refuses a fraction before any step.
        const auto fraction = [](const QString& saisi) {
            return QStringLiteral(": \"%1\" is not a whole number: this box takes whole numbers only.").arg(saisi);
        };
        struct Ligne {
            const char* nom;
            int modele, onglet;
            const char* boite;
            QString saisi, refus, attendu;
        };
        const Ligne lignes[] = {
            // PXLC: δ 0 is no band, set only when typed; δ is cut down to its
            // list, so under 0.1 it would be none.
            {"PXLC δ emptied", 5, 1, "txtdelta", "", "Out of step factor δ" + vide + "type the value, 0 for no out of step band.",
             "0 to 1"},
            {"PXLC δ 0,05", 5, 1, "txtdelta", "0,05", "Out of step factor δ" + aZero("0,05", "0,1", "at least 0,1"),
             "0 to 1"},
            {"PXLC δ 0", 5, 1, "txtdelta", "0", "", "0,0"},
            {"PXLC δ 0,1", 5, 1, "txtdelta", "0,1", "", "0,1"},
            {"PXLC ko 0,001", 5, 1, "txtko", "0,001", "Earth factor ko" + aZero("0,001", "0,1", "at least 0,1"),
             "0 to 1,5"},
            {"PXLC ko 0", 5, 1, "txtko", "0", "", "0,000"},
            {"PXLC ir 0,04", 5, 1, "txtir", "0,04",
             "Residual current threshold ir" + aZero("0,04", "0,2 A", "at least 0,2 A"), "0 to 3"},
            // PXLP: the timers, ko, ir and g.
            {"PXLP T1 emptied", 6, 4, "txtT1dés", "", "First step timer on a short line" + vide + instant, "0 to 495"},
            {"PXLP T5 emptied", 6, 4, "txtT5dés", "", "Backward pick up timer" + vide + instant, "0 to 9900"},
            {"PXLP T1 3 ms", 6, 4, "txtT1dés", "3",
             "First step timer on a short line" + aZero("3", "5 ms", "at least 5 ms"), "0 to 495"},
            {"PXLP T2 5 ms", 6, 4, "txtT2dés", "5", "Second step timer" + aZero("5", "10 ms", "at least 10 ms"),
             "0 to 9900"},
            {"PXLP T3 50 ms", 6, 4, "txtT3dés", "50", "Third step timer" + aZero("50", "100 ms", "at least 100 ms"),
             "0 to 9900"},
            {"PXLP T3 0", 6, 4, "txtT3dés", "0", "", "0"},
            {"PXLP T4 100 ms", 6, 4, "txtT4dés", "100", "", "100"},
            {"PXLP ko emptied", 6, 0, "txtko", "", "Earth factor ko" + vide + zero, "0 to 1,5"},
            {"PXLP ko 0,001", 6, 0, "txtko", "0,001", "Earth factor ko" + aZero("0,001", "0,1", "at least 0,1"),
             "0 to 1,5"},
            {"PXLP ko 0", 6, 0, "txtko", "0", "", "0,000"},
            {"PXLP ir emptied", 6, 0, "txtir", "", "Residual current threshold ir" + vide + zero, "0 to 3"},
            {"PXLP ir 0,04", 6, 0, "txtir", "0,04",
             "Residual current threshold ir" + aZero("0,04", "0,2 A", "at least 0,2 A"), "0 to 3"},
            {"PXLP g emptied", 6, 0, "txtg", "", "Value of g" + vide + zero, "0 to 10"},
            {"PXLP g 0,4", 6, 0, "txtg", "0,4", "Value of g" + fraction("0,4"), "0 to 10"},
            {"PXLP g 0", 6, 0, "txtg", "0", "", "0"},
            // PXLN: the step timers and the blocking suppression timer.
            {"PXLN T1 emptied", 7, 3, "txtT1", "", "First step timer" + vide + instant, "0 to 10000"},
            {"PXLN T1 0,4 ms", 7, 3, "txtT1", "0,4", "First step timer" + fraction("0,4"),
             "0 to 10000"},
            {"PXLN T2 emptied", 7, 3, "txtT2", "", "Second step timer" + vide + instant, "0 to 10000"},
            {"PXLN T2 1 ms", 7, 3, "txtT2", "1", "Second step timer" + aZero("1", "10 ms", "at least 5 ms"),
             "0 to 10000"},
            {"PXLN T4 4 ms", 7, 3, "txtT4", "4", "fourth step timer" + aZero("4", "10 ms", "at least 5 ms"),
             "0 to 10000"},
            {"PXLN T3 5 ms", 7, 3, "txtT3", "5", "", "10"},
            {"PXLN T2 0", 7, 3, "txtT2", "0", "", "0"},
            {"PXLN suppression timer emptied", 7, 0, "txt_tempo", "", "Blocking suppression timer" + vide + instant,
             "0 to 30000"},
            {"PXLN suppression timer 0,4 ms", 7, 0, "txt_tempo", "0,4",
             "Blocking suppression timer" + fraction("0,4"), "0 to 30000"},
            {"PXLN suppression timer 0", 7, 0, "txt_tempo", "0", "", "0"},
            // PD3A and PDS: whole milliseconds, and their wheels' steps.
            {"PD3A T1 0,4 ms", 3, 2, "TxtT1", "0,4", "First step timer T1 (ms)" + fraction("0,4"),
             "0 to 990"},
            {"PD3A T2 4 ms", 3, 2, "txtT2", "4", "Quick second step timer T2 (ms)" + aZero("4", "10 ms", "at least 10 ms"),
             "0 to 990"},
            {"PD3A T4 40 ms", 3, 2, "txtT4", "40",
             "Third and fourth step timer T4 (ms)" + aZero("40", "100 ms", "at least 100 ms"), "0 to 9900"},
            {"PD3A T1 0", 3, 2, "TxtT1", "0", "", "0"},
            {"PDS TA 0,4 ms", 4, 3, "txtt1", "0,4", "First step timer" + fraction("0,4"), "0 to 999"},
            {"PDS TD 4 ms", 4, 3, "txtt3", "4", "Third step timer" + aZero("4", "10 ms", "at least 10 ms"), "0 to 9990"},
            {"PDS TA 0", 4, 3, "txtt1", "0", "", "0"},
        };
        for (const Ligne& l : lignes)
            for (const bool proposition : {false, true})
                QTest::addRow("%s, %s", l.nom, proposition ? "proposal" : "modify")
                    << l.modele << l.onglet << QString::fromUtf8(l.boite) << l.saisi << proposition << l.refus
                    << l.attendu;
    }
    void saisies() {
        QFETCH(int, modele);
        QFETCH(int, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(bool, proposition);
        QFETCH(QString, refus);
        QFETCH(QString, attendu);
        // 225 kV, 60 km, 1000/1.
        ligneDuNiveau(modele, 225, 60, 1000, 1);
        QVERIFY(proposeReglage(modele));
        core.modeReglerTout = proposition;
        QString avant, apres, message;
        bool ouverte = true;
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, QStringLiteral("TitreOnglet(%1)").arg(onglet));
            ScriptModal::vide();
            auto* b = controle<QLineEdit>(d, boite);
            QVERIFY2(b, qPrintable(boite));
            // A timer is emptied once typed (one never typed stays not set).
            if (saisi.isEmpty() && !b->placeholderText().isEmpty() && b->text().isEmpty()) saisit(b, "100");
            avant = b->text();
            reglage_test::litMessage(&message);
            saisit(b, saisi);
            apres = b->text();
            if (message.isEmpty()) ScriptModal::vide();
            // A proposal asked about keeps what was typed.
            ScriptModal::ajoute([](QDialog* q) {
                if (auto* garder = controle<QPushButton>(q, "Command1(1)"))
                    garder->click();
                else
                    q->hide();
            });
            reglage_test::clique(d, "Command1");
            ouverte = d->isVisible();
            if (ouverte) d->hide();
        });
        montreFenetreReglage(modele);
        ScriptModal::vide();
        QVERIFY(!ouverte);
        if (refus.isEmpty()) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QCOMPARE(apres, attendu);
            return;
        }
        QVERIFY2(message.startsWith(refus) && message.endsWith("\nAccepted values: from " + attendu + "."),
                 qPrintable(message));
        QCOMPARE(apres, avant);
    }
};

QTEST_MAIN(TestSaisiesZero)
#include "tst_saisies_zero.moc"
