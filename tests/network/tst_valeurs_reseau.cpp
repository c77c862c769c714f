// The network values window driven by its controls: pages per line kind,
// the entry-form conversions, the forms carried from page to page, OK and
// Cancel.
#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmReseauValeurs.h"
#include "outils_test.h"
#include "core/selection.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

namespace {

template <class T = QWidget>
T* c(QDialog* d, const QString& nom) {
    T* w = controle<T>(d, nom);
    if (!w) qWarning("no control %s", qPrintable(nom));
    return w;
}
BoiteTexte* b(QDialog* d, const char* nom, int i) { return c<BoiteTexte>(d, nomIndexe(nom, i)); }
QRadioButton* o(QDialog* d, const char* nom, int i) { return c<QRadioButton>(d, nomIndexe(nom, i)); }
void clic(QDialog* d, const QString& nom) { c<QPushButton>(d, nom)->click(); }
// The tab row is laid out once pending events have passed, as on screen.
void clicPage(QDialog* d, int i) {
    laisseEvenements();
    QTest::mouseClick(c(d, nomIndexe("TitreOnglet", i)), Qt::LeftButton);
}

void ouvre(const std::function<void(QDialog*)>& h) {
    ScriptModal::ajoute(h);
    montreModal(charge<frmréseauvaleurs>());
}

QStringList empreinte() {
    const EtatReseau& r = reseau;
    QStringList e{QString::number(r.kom, 'g', 17)};
    for (int k = 1; k <= 3; ++k)
        for (double v : {r.trLongueur[k], r.trXL[k], r.trRL[k], r.trZL[k], r.trPhi[k], r.trXo[k], r.trRo[k], r.trZo[k],
                         r.trPhio[k], r.trKo[k], r.trAko[k], double(r.trBout[k])})
            e << QString::number(v, 'g', 17);
    e << QString::number(core.donneesModifiees) << QString::number(core.valeursReseauSaisies);
    return e;
}

// A three-ended line held sorted by length: B (5 km), C (8 km), A (12 km).
void ligneTroisBouts() {
    EtatReseau& r = reseau;
    r.typeLigne = 3;
    r.trLongueur = {0, 5, 8, 12};
    r.trXL = {0, 2, 3.2, 4.8};
    r.trRL = {0, 1, 1.5, 2};
    r.trRo = {0, 3, 4, 6};
    r.trXo = {0, 6, 9, 14};
    r.trBout = {0, 2, 3, 1};
}

}  // namespace

class TestValeursReseau : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        selection.nomPoste = "LOUVET";
        selection.nomDepart = "MARSAC";
        selection.nomPiquage = "TERNAY";
        reseau.trBout = {0, 1, 2, 3};
    }
    void cleanup() { decharge<frmréseauvaleurs>(); }

    void pagesSelonTypeLigne_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("titres");
        QTest::addColumn<bool>("kom");
        QTest::newRow("single") << 0 << 1 << QStringList{"LOUVET - MARSAC"} << false;
        QTest::newRow("double") << 1 << 1 << QStringList{"LOUVET - MARSAC"} << true;
        QTest::newRow("partly double") << 2 << 2 << QStringList{"LOUVET - MARSAC (1)", "LOUVET - MARSAC (2)"} << true;
        QTest::newRow("three-ended") << 3 << 3
                                     << QStringList{"LOUVET - Piquage", "MARSAC - Piquage", "TERNAY - Piquage"}
                                     << false;
    }
    void pagesSelonTypeLigne() {
        QFETCH(int, type);
        QFETCH(int, pages);
        QFETCH(QStringList, titres);
        QFETCH(bool, kom);
        reseau.typeLigne = int16_t(type);
        ouvre([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("VORTELINE [LOUVET]"));
            for (int i = 1; i <= 3; ++i) QCOMPARE(!c(d, nomIndexe("Onglet", i))->isHidden(), i <= pages);
            for (int i = 1; i <= pages; ++i) QCOMPARE(c<QLabel>(d, nomIndexe("TitreOnglet", i))->text(), titres[i - 1]);
            QCOMPARE(!c(d, "txtkom")->isHidden(), kom);
            QCOMPARE(!c(d, "Label2")->isHidden(), kom);
            // First opening: R1, X1, R0 and X0 are the input boxes.
            QVERIFY(b(d, "txtrl", 1)->isEnabled());
            QVERIFY(b(d, "txtxo", 1)->isEnabled());
            for (const char* n : {"txtzl", "txtphi", "txtzo", "txtphio", "txtkto", "txtkao"})
                QVERIFY2(!b(d, n, 1)->isEnabled(), n);
            clic(d, "Command2");
        });
    }

    void cartesienVersPolaire() {
        ouvre([&](QDialog* d) {
            saisit(b(d, "txtrl", 1), "3");
            saisit(b(d, "txtxl", 1), "4");
            QCOMPARE(b(d, "txtzl", 1)->text(), QString("5,000"));
            QCOMPARE(b(d, "txtphi", 1)->text(), QString("53,130"));
            // R1 = 0: the impedance lies on the reactance axis.
            saisit(b(d, "txtrl", 1), "0");
            saisit(b(d, "txtxl", 1), "10");
            QCOMPARE(b(d, "txtzl", 1)->text(), QString("10,000"));
            QCOMPARE(b(d, "txtphi", 1)->text(), QString("90,000"));
            QCOMPARE(int(core.numeroErreur), 0);
            clic(d, "Command1");
        });
        QCOMPARE(reseau.trZL[1], 10.0);
        QCOMPARE(reseau.trRL[1], 0.0);
        QCOMPARE(reseau.trPhi[1], degVersRad(90));
    }

    // X1 typed while R1 is still 0 puts the impedance on the reactance axis
    // for a moment; once R1 is typed and OK stores the values, the main
    // window's follow-up runs.
    void conversionManqueeAvantOK() {
        ouvre([&](QDialog* d) {
            saisit(b(d, "txtxl", 1), "4");
            QCOMPARE(b(d, "txtphi", 1)->text(), QString("90,000"));
            saisit(b(d, "txtrl", 1), "3");
            QCOMPARE(b(d, "txtphi", 1)->text(), QString("53,130"));
            clic(d, "Command1");
        });
        QCOMPARE(int(core.numeroErreur), 0);
        QCOMPARE(reseau.trPhi[1], degVersRad(53.13));
        QVERIFY(core.valeursReseauSaisies);
    }

    // Enter presses OK from the box being typed in: its conversion runs
    // before the values are stored, and nothing runs once the window is gone.
    void entreeDepuisUneBoite_data() {
        QTest::addColumn<QString>("r1");
        QTest::addColumn<double>("z1");
        QTest::addColumn<double>("phi1");
        QTest::newRow("R1 typed") << "3" << 5.0 << 53.13;
        QTest::newRow("R1 still 0") << "" << 4.0 << 90.0;
    }
    void entreeDepuisUneBoite() {
        QFETCH(QString, r1);
        QFETCH(double, z1);
        QFETCH(double, phi1);
        ouvre([&](QDialog* d) {
            saisit(b(d, "txtrl", 1), r1);
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            BoiteTexte* x1 = b(d, "txtxl", 1);
            x1->setFocus();
            x1->setText("4");
            QTest::keyClick(x1, Qt::Key_Return);
        });
        QVERIFY(!estChargee<frmréseauvaleurs>());
        QCOMPARE(reseau.trXL[1], 4.0);
        QCOMPARE(reseau.trZL[1], z1);
        QCOMPARE(reseau.trPhi[1], degVersRad(phi1));
        QCOMPARE(int(core.numeroErreur), 0);
    }

    void polaireVersCartesien() {
        ouvre([&](QDialog* d) {
            choisitOption(o(d, "chkpol", 1));
            QVERIFY(b(d, "txtzl", 1)->isEnabled());
            QVERIFY(!b(d, "txtrl", 1)->isEnabled());
            saisit(b(d, "txtzl", 1), "10");
            saisit(b(d, "txtphi", 1), "30");
            // Full precision, without the box format.
            QCOMPARE(b(d, "txtrl", 1)->text(), QString("8,66025403784439"));
            QCOMPARE(b(d, "txtxl", 1)->text(), QString("5"));
            // The boxes show the head of the number.
            QCOMPARE(b(d, "txtrl", 1)->cursorPosition(), 0);
            QCOMPARE(b(d, "txtxl", 1)->cursorPosition(), 0);
            // An empty argument box: the conversion fails, R1 and X1 keep their text.
            saisit(b(d, "txtphi", 1), "");
            QCOMPARE(b(d, "txtrl", 1)->text(), QString("8,66025403784439"));
            clic(d, "Command1");
        });
        QCOMPARE(reseau.trZL[1], 10.0);
        QCOMPARE(reseau.trRL[1], 8.66);  // read back with the box format
        QCOMPARE(reseau.trXL[1], 5.0);
        QCOMPARE(reseau.trPhi[1], 0.0);
    }

    void facteurDeTerre_data() {
        QTest::addColumn<QString>("ko");
        QTest::addColumn<QString>("argKo");
        QTest::addColumn<double>("phio");
        const double phi1 = 53.13;  // as shown in its box
        QTest::newRow("arg ko 0") << "0,5" << "0" << phi1;
        const double a = 10;
        const double attendu = a + phi1 - radVersDeg(std::asin(std::sin(degVersRad(a)) / 2.5));
        QTest::newRow("arg ko 10") << "0,5" << "10" << attendu;
    }
    void facteurDeTerre() {
        QFETCH(QString, ko);
        QFETCH(QString, argKo);
        QFETCH(double, phio);
        ouvre([&](QDialog* d) {
            saisit(b(d, "txtrl", 1), "3");
            saisit(b(d, "txtxl", 1), "4");
            QTest::mouseClick(c(d, "Label10(1)"), Qt::LeftButton);
            QVERIFY(o(d, "chkko", 1)->isChecked());
            QVERIFY(b(d, "txtkto", 1)->isEnabled());
            QVERIFY(!b(d, "txtro", 1)->isEnabled());
            saisit(b(d, "txtkto", 1), ko);
            saisit(b(d, "txtkao", 1), argKo);
            QCOMPARE(b(d, "txtzo", 1)->text(), QString("12,500"));
            const QString p = formateNombre(phio, "#0.000");
            QCOMPARE(b(d, "txtphio", 1)->text(), p);
            const double phioLu = QLocale().toDouble(p);
            QCOMPARE(b(d, "txtxo", 1)->text(), formateNombre(12.5 * std::sin(degVersRad(phioLu)), "##0.000"));
            QCOMPARE(b(d, "txtro", 1)->text(), formateNombre(12.5 * std::cos(degVersRad(phioLu)), "##0.000"));
            clic(d, "Command1");
        });
        QCOMPARE(reseau.trKo[1], 0.5);
        QCOMPARE(reseau.trZo[1], 12.5);
        QCOMPARE(reseau.trPhio[1], QLocale().toDouble(formateNombre(phio, "#0.000")));
        QCOMPARE(reseau.trPhi[1], degVersRad(53.13));
    }

    // The Cartesian zero-sequence form derives |Z0|, φ0 and ko; an R0 of 0
    // puts φ0 on the reactance axis, a |Z1| of 0 keeps |ko| while arg ko is
    // still recomputed.
    void homopolaireCartesien() {
        ouvre([&](QDialog* d) {
            saisit(b(d, "txtrl", 1), "3");
            saisit(b(d, "txtxl", 1), "4");
            saisit(b(d, "txtro", 1), "6");
            saisit(b(d, "txtxo", 1), "8");
            QCOMPARE(b(d, "txtzo", 1)->text(), QString("10,000"));
            QCOMPARE(b(d, "txtphio", 1)->text(), QString("53,130"));
            QCOMPARE(b(d, "txtkto", 1)->text(), QString("0,333"));
            QCOMPARE(b(d, "txtkao", 1)->text(), QString("0,000"));
            saisit(b(d, "txtro", 1), "0");
            QCOMPARE(b(d, "txtzo", 1)->text(), QString("8,000"));
            QCOMPARE(b(d, "txtphio", 1)->text(), QString("90,000"));
            choisitOption(o(d, "chkpol", 1));
            saisit(b(d, "txtzl", 1), "0");
            saisit(b(d, "txtphi", 1), "0");
            saisit(b(d, "txtxo", 1), "8");
            QCOMPARE(b(d, "txtkto", 1)->text(), QString("0,200"));
            const double delta = degVersRad(90);
            const double kao = radVersDeg(std::atan(std::sin(delta) / (std::cos(delta) - 1 / 1.6)));
            QCOMPARE(b(d, "txtkao", 1)->text(), formateNombre(kao, "#0.000"));
            clic(d, "Command2");
        });
    }

    // The entry forms follow the user from page to page; a page whose R0 is 0
    // opens in the Cartesian zero-sequence form; the positive-sequence form
    // of the page in front is carried to the next opening.
    void formesDePageEnPage() {
        reseau.typeLigne = 2;
        reseau.trRo = {0, 2, 0, 0};
        ouvre([&](QDialog* d) {
            choisitOption(o(d, "chkpol", 1));
            choisitOption(o(d, "chkhpol", 1));
            clicPage(d, 2);
            QVERIFY(o(d, "chkpol", 2)->isChecked());
            QVERIFY(o(d, "chkhcart", 2)->isChecked());
            QVERIFY(b(d, "txtzl", 2)->isEnabled());
            QVERIFY(b(d, "txtro", 2)->isEnabled());
            clicPage(d, 1);
            QVERIFY(o(d, "chkpol", 1)->isChecked());
            QVERIFY(o(d, "chkhcart", 1)->isChecked());
            clicPage(d, 2);
            clic(d, "Command2");
        });
        QCOMPARE(int(reseau.fenetres.ongletCourant), 2);
        ouvre([&](QDialog* d) {
            for (int i = 1; i <= 2; ++i) {
                QVERIFY(o(d, "chkpol", i)->isChecked());
                QVERIFY(o(d, "chkhcart", i)->isChecked());
                // Input boxes of each page, whichever page is in front
                QVERIFY(b(d, "txtzl", i)->isEnabledTo(d->findChild<QWidget*>(nomIndexe("fraoptions", i))));
                QVERIFY(!b(d, "txtrl", i)->isEnabledTo(d->findChild<QWidget*>(nomIndexe("fraoptions", i))));
            }
            clic(d, "Command2");
        });
    }

    // Pages show A, B, C in end order; OK stores them sorted by length,
    // which is now that order.
    void troisBoutsEnOrdre() {
        ligneTroisBouts();
        ouvre([&](QDialog* d) {
            QCOMPARE(b(d, "txtlongueur", 1)->text(), QString("12,000"));
            QCOMPARE(b(d, "txtlongueur", 2)->text(), QString("5,000"));
            QCOMPARE(b(d, "txtlongueur", 3)->text(), QString("8,00"));
            saisit(b(d, "txtlongueur", 1), "2");
            clic(d, "Command1");
        });
        QCOMPARE(reseau.trLongueur, (TableBouts{0, 2, 5, 8}));
        QCOMPARE(reseau.trBout, (std::array<int16_t, 4>{0, 1, 2, 3}));
        QCOMPARE(reseau.trXL, (TableBouts{0, 4.8, 2, 3.2}));
        QVERIFY(core.valeursReseauSaisies);
        QVERIFY(core.donneesModifiees);
        QCOMPARE(int(core.numeroErreur), 0);
    }

    // A three-ended line's substations are its ends lettered by distance to
    // the T point: its sections typed in each of the six orders, only
    // AP <= BP <= CP is taken; any other is refused, naming the rule, the
    // two substations out of order and the order that holds, and the window
    // stays open with nothing stored.
    void ordreDesSections_data() {
        QTest::addColumn<QStringList>("longueurs");
        QTest::addColumn<QString>("refus");
        QTest::addColumn<QString>("ordre");
        QTest::newRow("A < B < C") << QStringList{"10", "20", "30"} << "" << "";
        QTest::newRow("A < C < B") << QStringList{"10", "30", "20"}
                                   << "BP = 30 km (MARSAC) is longer than CP = 20 km (TERNAY)"
                                   << "A: LOUVET, B: TERNAY, C: MARSAC";
        QTest::newRow("B < A < C") << QStringList{"20", "10", "30"}
                                   << "AP = 20 km (LOUVET) is longer than BP = 10 km (MARSAC)"
                                   << "A: MARSAC, B: LOUVET, C: TERNAY";
        QTest::newRow("C < A < B") << QStringList{"20", "30", "10"}
                                   << "BP = 30 km (MARSAC) is longer than CP = 10 km (TERNAY)"
                                   << "A: TERNAY, B: LOUVET, C: MARSAC";
        QTest::newRow("B < C < A") << QStringList{"30", "10", "20"}
                                   << "AP = 30 km (LOUVET) is longer than BP = 10 km (MARSAC)"
                                   << "A: MARSAC, B: TERNAY, C: LOUVET";
        QTest::newRow("C < B < A") << QStringList{"30", "20", "10"}
                                   << "AP = 30 km (LOUVET) is longer than BP = 20 km (MARSAC)"
                                   << "A: TERNAY, B: MARSAC, C: LOUVET";
        QTest::newRow("A = B < C") << QStringList{"20", "20", "30"} << "" << "";
    }
    void ordreDesSections() {
        QFETCH(QStringList, longueurs);
        QFETCH(QString, refus);
        QFETCH(QString, ordre);
        reseau.typeLigne = 3;
        const QStringList avant = empreinte();
        QString message;
        bool ouverte = false;
        ouvre([&](QDialog* d) {
            for (int i = 1; i <= 3; ++i) {
                clicPage(d, i);
                saisit(b(d, "txtlongueur", i), longueurs[i - 1]);
            }
            ScriptModal::ajoute([&](QDialog* m) {
                message = controle<QPlainTextEdit>(m, "lbmMessage")->toPlainText();
                clic(m, "lblMessage");
            });
            clic(d, "Command1");
            ouverte = estChargee<frmréseauvaleurs>() && d->isVisible();
            if (ouverte) clic(d, "Command2");
        });
        if (refus.isEmpty()) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QVERIFY(!ouverte);
            QVERIFY(core.valeursReseauSaisies);
            // Held in end order: substation k is section k.
            QCOMPARE(reseau.trBout, (std::array<int16_t, 4>{0, 1, 2, 3}));
            for (int i = 1; i <= 3; ++i) QCOMPARE(reseau.trLongueur[size_t(i)], longueurs[i - 1].toDouble());
            return;
        }
        QVERIFY(ouverte);
        for (const QString& attendu : {QStringLiteral("AP ≤ BP ≤ CP"), refus, ordre})
            QVERIFY2(message.contains(attendu), qPrintable(message));
        QCOMPARE(empreinte(), avant);
    }

    void okAvecBoitesVides() {
        reseau.trLongueur = {0, 7, 0, 0};
        ouvre([&](QDialog* d) {
            for (const char* n : {"txtlongueur", "txtrl", "txtxl", "txtro", "txtxo"}) saisit(b(d, n, 1), "");
            clic(d, "Command1");
        });
        QCOMPARE(reseau.trLongueur[1], 0.0);
        QCOMPARE(reseau.trXL[1], 0.0);
        QCOMPARE(reseau.trZo[1], 0.0);
    }

    // Cancel and the close box leave the line data as they were, sections of
    // a three-ended line still sorted by length.
    void annulationSansEffet_data() {
        QTest::addColumn<bool>("caseFermeture");
        QTest::newRow("cancel") << false;
        QTest::newRow("close box") << true;
    }
    void annulationSansEffet() {
        QFETCH(bool, caseFermeture);
        ligneTroisBouts();
        const QStringList avant = empreinte();
        ouvre([&](QDialog* d) {
            saisit(b(d, "txtrl", 1), "30");
            saisit(b(d, "txtlongueur", 1), "1");
            if (caseFermeture) d->close();
            else clic(d, "Command2");
        });
        QCOMPARE(empreinte(), avant);
        QCOMPARE(int(core.numeroErreur), -1);
        QVERIFY(!estChargee<frmréseauvaleurs>());
    }

    void texteRefuse() {
        const QStringList avant = empreinte();
        QString message;
        ouvre([&](QDialog* d) {
            tape(b(d, "txtlongueur", 1), "douze");
            ScriptModal::ajoute([&](QDialog* m) {
                message = controle<QPlainTextEdit>(m, "lbmMessage")->toPlainText();
                clic(m, "lblMessage");
            });
            clic(d, "Command1");
        });
        QVERIFY(message.contains("douze"));
        QVERIFY(estChargee<frmréseauvaleurs>());
        QCOMPARE(empreinte(), avant);
    }

    // An entry the calculations cannot use is refused as its box is left:
    // the box gets back its text and the message names it with its range.
    void refusEnQuittant_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        const QString plage = "\r\nAccepted values: from 0 to 10000.";
        QTest::newRow("reactance 1e300")
            << "txtxl" << "1e300" << "Positive sequence reactance (ohm): \"1e300\" is out of range." + plage;
        QTest::newRow("resistance in letters")
            << "txtrl" << "abc" << "Positive sequence resistance (ohm): \"abc\" is not a number." + plage;
        QTest::newRow("negative length") << "txtlongueur" << "-3" << "Line length (km): \"-3\" is out of range." + plage;
    }
    void refusEnQuittant() {
        QFETCH(QString, boite);
        QFETCH(QString, texte);
        QFETCH(QString, message);
        reseau.trXL[1] = 4;
        reseau.trRL[1] = 3;
        reseau.trZL[1] = 5;
        reseau.trLongueur[1] = 10;
        QString avantTexte, apresTexte, zl;
        ouvre([&](QDialog* d) {
            BoiteTexte* x = c<BoiteTexte>(d, nomIndexe(boite, 1));
            avantTexte = x->text();
            saisit(x, texte);
            apresTexte = x->text();
            zl = b(d, "txtzl", 1)->text();
            clic(d, "Command1");
        });
        QCOMPARE(core.texteMessage, message);
        QCOMPARE(apresTexte, avantTexte);
        QCOMPARE(zl, QString("5,000"));
        QCOMPARE(reseau.trXL[1], 4.0);
        QCOMPARE(reseau.trRL[1], 3.0);
        QCOMPARE(reseau.trLongueur[1], 10.0);
    }
};

QTEST_MAIN(TestValeursReseau)
#include "tst_valeurs_reseau.moc"
