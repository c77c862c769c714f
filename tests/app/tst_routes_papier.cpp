// The window and the paper say the same, on the user's road (a real display,
// tests/common/pilote.h): a box left by Enter goes where Tab goes and shows
// its value in its own format, as the window opened again and the paper
// show it; a wheel of the PSEL 3002 that cuts a typed reach on a 1 A relay
// is told in the window, the diagnostics window and on paper; a check box
// the window shows is printed as ticked; the leaving question says a timer
// not set as its box said it.
#include "outils_reglage.h"
#include "banc_fenetres.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/outils.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "impression_test.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "pilote.h"
#include "rapport_test.h"
#include "relaycalc/fiches.h"
#include "relayforms/fenetre_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "table_papier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>

namespace {

// The number a box shows, typed loosely: the decimal mark a point, no
// trailing zero ("14,00" typed "14", "0,80" typed "0.8"); a whole number
// with a decimal part of zero ("150" typed "150.0").
QString ecritureLache(const QString& montre) {
    const double v = QLocale(QLocale::French).toDouble(montre);
    QString t = QString::number(v, 'f', 6);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t += QLatin1Char('0');
    if (t == montre) t.chop(2);
    return t;
}

// The control Tab gives the focus to from `w`.
QWidget* apresTab(QWidget* w) {
    for (QWidget* c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) &&
            c->window() == w->window())
            return c;
    return nullptr;
}

using reglage_test::ongletDe;

}  // namespace

class TestRoutesPapier : public BancFenetres {
    Q_OBJECT

    // The line entered and both network windows confirmed for it, the main
    // window on the screen.
    static void ouvre(int modele, int kv, double km, int tc, float in, bool longue = true) {
        ligneDuNiveau(modele, kv, km, tc, in);
        if (!longue) {
            reseau.ligneLongue = false;
            calculReseau();
        }
        entreLigne();
        montreDemarre();
    }

    // The whole report printed from the main window.
    static void imprime(Pilote& p, const QString& pdf, QString* texte) {
        imprimeParLeMenu(p, pdf, [pdf, texte] { *texte = pagesDuPdf(pdf).join(QStringLiteral("\n")); });
    }

private slots:
    // "Modify" (or "Return"), "set": the box's value typed loosely and left
    // by the key; the focus goes where Tab takes it, the box shows the value
    // in its format; OK, the paper prints the box as the window showed it,
    // and the window opened again ("Modify") shows it as it was left.
    void quitteEnFormat_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("cle");
        QTest::addColumn<QString>("mode");
        const QString modifier = QStringLiteral("chkpanneauprotection"), retour = QStringLiteral("chkréglertout");
        const int entree = Qt::Key_Return, tab = Qt::Key_Tab;
        QTest::newRow("PXLP X5, Enter") << int(codePXLP) << "frmPXLP" << "txtX5_bt" << entree << modifier;
        QTest::newRow("PXLP X1, Enter") << int(codePXLP) << "frmPXLP" << "txtx1_bt" << entree << modifier;
        QTest::newRow("PXLP X1, Return, Enter") << int(codePXLP) << "frmPXLP" << "txtx1_bt" << entree << retour;
        QTest::newRow("PXLP X1, Tab") << int(codePXLP) << "frmPXLP" << "txtx1_bt" << tab << modifier;
        QTest::newRow("EPAC quick loops' phase to phase resistance, keypad Enter")
            << int(codeEpac) << "frmEpac" << "txt_rbir_bt" << int(Qt::Key_Enter) << modifier;
        QTest::newRow("PDS X3, Enter") << int(codePDS) << "frmPDS" << "txtX3_bt" << entree << modifier;
        QTest::newRow("REZ1 X1, Tab") << int(codeREZ1) << "frmREZ1" << "txt_x_1des" << tab << modifier;
        QTest::newRow("REZ1 R1, Enter") << int(codeREZ1) << "frmREZ1" << "txt_r_1des" << entree << modifier;
    }
    void quitteEnFormat() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QString, boite);
        QFETCH(int, cle);
        QFETCH(QString, mode);
        ouvre(modele, 225, 50, 2000, 1);
        const QString pdf = fichierPdf();
        QString montre, tape, laisse, rouverte, papier, versAttendu, versVu;
        VueFenetre vue;
        Pilote p;
        p.dans("frmDémarre").clique(mode).clique("cmdextra").dans(fenetre).alors([&](QWidget* d) {
            montre = controle<QLineEdit>(d, boite)->text();
            tape = ecritureLache(montre);
            p.clique(ongletDe(d, boite)).tape(boite, tape).alors([&](QWidget* d) {
                versAttendu = apresTab(controle(d, boite))->objectName();
            });
            p.touche(Qt::Key(cle)).alors([&](QWidget* d) {
                 laisse = controle<QLineEdit>(d, boite)->text();
                 if (QWidget* f = QApplication::focusWidget()) versVu = f->objectName();
                 vue = vueDeFenetre(static_cast<QDialog*>(d));
             }).clique("Command1");
            imprime(p, pdf, &papier);
            p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre);
            p.alors([&](QWidget* d) { rouverte = controle<QLineEdit>(d, boite)->text(); });
            p.clique("Command1").dans("frmDémarre");
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY2(tape != montre, qPrintable(tape));
        QCOMPARE(versVu, versAttendu);
        QCOMPARE(laisse, montre);
        QCOMPARE(rouverte, laisse);
        // The box's row on paper (pdftotext may read a ligature as one
        // letter).
        papier.replace(QChar(0xFB01), QLatin1String("fi")).replace(QChar(0xFB02), QLatin1String("fl"));
        const VueFenetre laBoite{{boite, vue.at(boite)}};
        const QStringList fautes = fautesPapier(laBoite, papier, tablePapier(modele));
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }

    // After a failed proposal (the load beyond what the line carries), a
    // value typed where the setting cannot be computed yet shows in its
    // box's format once left, as any other.
    void apresEchecEnFormat_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("montre");
        QTest::newRow("PXLP X1") << int(codePXLP) << "frmPXLP" << "txtx1_bt" << "0.8" << "0,8";
        QTest::newRow("PXLP X4") << int(codePXLP) << "frmPXLP" << "txtX4_bt" << "12.5" << "12,50";
        // X4's rule cannot run while k5 and δ have no value.
        QTest::newRow("PXLC X4") << int(codePXLC) << "frmPXLC" << "txtX4_bt" << "12.5" << "12,50";
        QTest::newRow("REZ1 X1") << int(codeREZ1) << "frmREZ1" << "txt_x_1des" << "12" << "12,000";
    }
    void apresEchecEnFormat() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QString, boite);
        QFETCH(QString, tape);
        QFETCH(QString, montre);
        frmDémarre* f = charge<frmDémarre>();
        reseauMaille225(modele);
        selection.nomDepart = "VALLON";
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;
        f->show();
        QString laisse;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra");
        p.dans("frmMessage").clique("lblMessage").dans(fenetre).alors([&](QWidget* d) {
            p.clique(ongletDe(d, boite)).tape(boite, tape).touche(Qt::Key_Tab).alors([&](QWidget* d) {
                laisse = controle<QLineEdit>(d, boite)->text();
            });
            // Left, what was typed dropped.
            p.touche(Qt::Key_Escape).dans("frmQuery").clique("Command1(0)").dans("frmDémarre");
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(laisse, montre);
    }

    // PXLC confirmed, its window kept loaded; the load then beyond what the
    // line carries, "Return", "set": the proposal fails and leaves δ and X4
    // without a value; the out-of-step band worked out from them is not
    // shown either.
    void bandeSansDelta() {
        frmDémarre* f = charge<frmDémarre>();
        reseauMaille225(codePXLC);
        selection.nomDepart = "VALLON";
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        f->show();
        QStringList avant, apres;
        const auto lit = [](QStringList* textes) {
            return [textes](QWidget* d) {
                *textes << controle<QLineEdit>(d, "txtdelta")->text() << controle<QLabel>(d, "txtlargeBT")->text()
                        << controle<QLabel>(d, "txtlargeHT")->text();
            };
        };
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmPXLC").alors(lit(&avant));
        p.clique("Command1").dans("frmDémarre").fait([] {
            reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;
        });
        p.clique("chkréglertout").clique("cmdextra").dans("frmMessage").clique("lblMessage");
        p.dans("frmPXLC").alors(lit(&apres)).touche(Qt::Key_Escape).dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(avant.size(), 3);
        QVERIFY(!avant[0].isEmpty() && !avant[1].isEmpty());
        QCOMPARE(apres, QStringList(3, QString()));
    }

    // A relay confirmed with a zone typed; "Modify" again, out of step
    // unticked by a click, Tab, OK. The switch changes the function alone
    // (the zone stays the engineer's, the mode stays "Modify"); the window
    // hides or empties the out-of-step values and the paper says the
    // function is off, printing none of them, every control shown printed as
    // shown; the window opened again shows what the paper says.
    void pompageCoupe_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("tc");
        QTest::addColumn<float>("in");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("montre");
        // The window's out-of-step controls, hidden or left empty.
        QTest::addColumn<QStringList>("sansValeur");
        // The paper's phrase of the function off, and what it no longer prints.
        QTest::addColumn<QString>("eteint");
        QTest::addColumn<QStringList>("absents");
        QTest::newRow("S321-5") << int(codeS321) << "frmS321" << 90 << 35.0 << 1000 << 1.0f << "txtx1_bt" << "7"
                                << "7,00" << QStringList{"txtx1t5_bt", "txtr1r6_bt", "txtdelta", "txtdviv"}
                                << "Out of step enabled\\s+no" << QStringList{"OSBD", "UBD", "X1T5", "R1R6"};
        QTest::newRow("PXLP") << int(codePXLP) << "frmPXLP" << 225 << 50.0 << 2000 << 1.0f << "txtx1_bt" << "2"
                              << "2" << QStringList{"txtdelta", "txtlargeBT", "txtlargeHT"}
                              << "Out of step\\s+no\\s*\\n"
                              << QStringList{"Forward out of step reactance", "Backward out of step reactance",
                                             "band width"};
    }
    void pompageCoupe() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, tc);
        QFETCH(float, in);
        QFETCH(QString, boite);
        QFETCH(QString, tape);
        QFETCH(QString, montre);
        QFETCH(QStringList, sansValeur);
        QFETCH(QString, eteint);
        QFETCH(QStringList, absents);
        ouvre(modele, kv, km, tc, in);
        const QString pdf = fichierPdf();
        QString papier, zoneApres, zoneRouverte;
        bool cocheApres = true, cocheRouverte = true;
        VueFenetre vue;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).alors([&](QWidget* d) {
            p.clique(ongletDe(d, boite)).tape(boite, tape).touche(Qt::Key_Tab).clique("Command1");
            p.dans("frmDémarre").clique("cmdextra").dans(fenetre).alors([&](QWidget* d) {
                p.clique(ongletDe(d, "chkPompage")).clique("chkPompage", 4).touche(Qt::Key_Tab).alors([&](QWidget* d) {
                    cocheApres = controle<QAbstractButton>(d, "chkPompage")->isChecked();
                    zoneApres = controle<QLineEdit>(d, boite)->text();
                    vue = vueDeFenetre(static_cast<QDialog*>(d));
                });
                p.clique("Command1");
                imprime(p, pdf, &papier);
                p.dans("frmDémarre").clique("cmdextra").dans(fenetre).alors([&](QWidget* d) {
                    cocheRouverte = controle<QAbstractButton>(d, "chkPompage")->isChecked();
                    zoneRouverte = controle<QLineEdit>(d, boite)->text();
                });
                p.clique("Command1").dans("frmDémarre");
            });
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY(!cocheApres);
        QCOMPARE(zoneApres, montre);
        QStringList montres;
        for (const QString& b : sansValeur)
            if (vue.at(b).montre && !vue.at(b).texte.isEmpty()) montres << b;
        QVERIFY2(montres.isEmpty(), qPrintable(montres.join(' ')));
        QVERIFY(!cocheRouverte);
        QCOMPARE(zoneRouverte, montre);
        papier.replace(QChar(0xFB01), QLatin1String("fi")).replace(QChar(0xFB02), QLatin1String("fl"));
        QVERIFY2(papier.contains(QRegularExpression(eteint)), qPrintable(papier));
        for (const QString& a : absents) QVERIFY2(!papier.contains(a), qPrintable(a + "\n" + papier));
        const QStringList fautes = fautesPapier(vue, papier, tablePapier(modele));
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }

    // RXAP on a short line confirmed in "Modify" with typed values (a timer
    // "16 000" among them); "set" again, each switch clicked there and back
    // (shape, type, image, out of step), Tab, OK. A switch changes what it
    // names alone: the window opened again shows the typed values, and the
    // main window is still in "Modify".
    void basculesRXAP() {
        ouvre(codeRXAP, 225, 20, 1000, 5, false);
        const QStringList boites{"txtt1", "txtt2", "txtt3", "txtt4", "txtkoprot", "txtmr", "txtX1_bt"};
        QStringList tapees, rouvertes;
        bool modifier = false;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmRXAP").alors([&](QWidget* d) {
            // MR and X1 a little below the proposal's, within both types' ranges.
            const QLocale fr(QLocale::French);
            const double mr = fr.toDouble(controle<QLineEdit>(d, "txtmr")->text()) - 0.1;
            const double x1 = fr.toDouble(controle<QLineEdit>(d, "txtX1_bt")->text()) - 0.05;
            p.clique("TitreOnglet(3)")
                .tape("txtt1", "16 000").touche(Qt::Key_Tab)
                .tape("txtt2", "300").touche(Qt::Key_Tab)
                .tape("txtt3", "700").touche(Qt::Key_Tab)
                .tape("txtt4", "1 500").touche(Qt::Key_Tab)
                .clique("TitreOnglet(1)")
                .tape("txtkoprot", "0,9").touche(Qt::Key_Tab)
                .tape("txtmr", formateNombre(std::max(mr, 3.0), "0.00")).touche(Qt::Key_Tab)
                .clique("TitreOnglet(0)")
                .tape("txtX1_bt", formateNombre(x1, "0.00")).touche(Qt::Key_Tab)
                .alors([&](QWidget* d) {
                    for (const QString& b : boites) tapees << controle<QLineEdit>(d, b)->text();
                })
                .clique("Command1");
            p.dans("frmDémarre").clique("cmdextra").dans("frmRXAP").clique("TitreOnglet(1)");
            for (const char* c : {"chkmrl", "chkmrc", "chktype3", "chktype5", "chkimag(1)", "chkimag(0)", "chkPompage",
                                  "chkPompage"})
                p.clique(c, 4);
            p.touche(Qt::Key_Tab).clique("Command1");
            p.dans("frmDémarre").alors([&](QWidget* m) {
                modifier = controle<QAbstractButton>(m, "chkpanneauprotection")->isChecked() && !core.modeReglerTout;
            });
            p.clique("cmdextra").dans("frmRXAP").alors([&](QWidget* d) {
                for (const QString& b : boites) rouvertes << controle<QLineEdit>(d, b)->text();
            });
            p.clique("Command1").dans("frmDémarre");
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(tapees.value(0), QString("16000"));
        QCOMPARE(rouvertes, tapees);
        QVERIFY(modifier);
    }

    // A new REL 100 in "Modify": the network options confirmed, the network
    // follow-up opens its window on the proposal; a timer typed on the
    // timers page, back to the first page. The window is in the mode the
    // main window shows: no "Return" question is asked, the timer stays.
    void suiteReseauREL100EnModifier() {
        ouvre(codeREL100, 225, 40, 1000, 1);
        QString t2;
        bool modifier = false;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").menu("mnuOptionsRéseau").dans("frmRéseauOptions")
            .clique("Command1").dans("frmValeurs").clique("Command2").dans("frmReportCharge").clique("Command2")
            .dans("frmREL100").clique("TitreOnglet(2)").tape("txtt2", "350").touche(Qt::Key_Tab)
            .clique("TitreOnglet(0)").clique("TitreOnglet(2)").alors([&](QWidget* d) {
                t2 = controle<QLineEdit>(d, "txtt2")->text();
            });
        p.clique("Command1").dans("frmDémarre").alors([&](QWidget* m) {
            modifier = controle<QAbstractButton>(m, "chkpanneauprotection")->isChecked() && !core.modeReglerTout;
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur() + " " + p.fenetresVues().join(' ')));
        QVERIFY2(!p.fenetresVues().contains("frmQuery"), qPrintable(p.fenetresVues().join(' ')));
        QCOMPARE(t2, QString("350"));
        QVERIFY(modifier);
    }

    // The network options confirmed; in the load-transfer window that
    // follows, the three-phase factor typed with a comma and left; its
    // "Continue", the settings window's OK. The box shows the factor in its
    // format, page 2 prints that text.
    void facteurReportImprime_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("montre");
        // The line's factor is 1.2 before.
        QTest::newRow("1,35") << "1,35" << "1,350";
        QTest::newRow("1.4") << "1.4" << "1,400";
        QTest::newRow("2") << "2" << "2,000";
    }
    void facteurReportImprime() {
        QFETCH(QString, tape);
        QFETCH(QString, montre);
        ouvre(codePDS, 225, 50, 1000, 5);
        const QString pdf = fichierPdf();
        QString laisse, papier;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").menu("mnuOptionsRéseau").dans("frmRéseauOptions")
            .clique("Command1").dans("frmValeurs").clique("Command2").dans("frmReportCharge")
            .tape("txtcrt", tape).touche(Qt::Key_Tab).alors([&](QWidget* d) {
                laisse = controle<QLineEdit>(d, "txtcrt")->text();
            });
        p.clique("Command2").dans("frmPDS").clique("Command1").dans("frmDémarre");
        imprime(p, pdf, &papier);
        QVERIFY2(p.roule(), qPrintable(p.erreur() + " " + p.fenetresVues().join(' ')));
        QCOMPARE(laisse, montre);
        const QRegularExpression facteur(QStringLiteral("Corresponding load report factor : (\\S+)"));
        const QRegularExpressionMatch m = facteur.match(papier);
        QVERIFY2(m.hasMatch(), qPrintable(papier.left(3000)));
        QCOMPARE(m.captured(1), montre);
    }

    // PDS's third zone typed 50 and left by Enter (the zones before it typed
    // first where the line's X1 is too short for it), OK: the box shows the
    // potentiometer's step nearest 50, the window opened again ("Modify")
    // the same; after a failed proposal the box shows what was typed.
    void x3PDS_data() {
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("tc");
        QTest::addColumn<float>("in");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("echec");
        QTest::addColumn<QStringList>("avant");
        const QString modifier = QStringLiteral("chkpanneauprotection"), retour = QStringLiteral("chkréglertout");
        const QStringList zones{"txtX1_bt=6", "txtX2_bt=12"};
        for (const QString& m : {modifier, retour}) {
            const char* nom = m == modifier ? "Modify" : "Return";
            QTest::addRow("225 kV 50 km 1000/5, %s", nom) << 225 << 50.0 << 1000 << 5.0f << m << false << zones;
            QTest::addRow("225 kV 30 km 2000/1, %s", nom) << 225 << 30.0 << 2000 << 1.0f << m << false << QStringList();
            QTest::addRow("400 kV 60 km 2000/1, %s", nom) << 400 << 60.0 << 2000 << 1.0f << m << false << QStringList();
            QTest::addRow("225 kV 30 km 2000/1, %s, failed", nom) << 225 << 30.0 << 2000 << 1.0f << m << true
                                                                 << zones;
        }
    }
    void x3PDS() {
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, tc);
        QFETCH(float, in);
        QFETCH(QString, mode);
        QFETCH(bool, echec);
        QFETCH(QStringList, avant);
        ouvre(codePDS, kv, km, tc, in);
        if (echec) reseau.transitTri = reseau.transitMono = reseau.transitMax = 20000;
        QString laisse, rouverte, x1Vu;
        Pilote p;
        p.dans("frmDémarre").clique(mode).clique("cmdextra");
        if (echec) p.dans("frmMessage").clique("lblMessage");
        p.dans("frmPDS").clique("TitreOnglet(0)");
        for (const QString& a : avant) p.tape(a.section('=', 0, 0), a.section('=', 1)).touche(Qt::Key_Return);
        p.tape("txtX3_bt", "50").touche(Qt::Key_Return).alors([&](QWidget* d) {
            laisse = controle<QLineEdit>(d, "txtX3_bt")->text();
            x1Vu = controle<QLineEdit>(d, "txtX1_bt")->text();
        });
        if (echec) {
            p.touche(Qt::Key_Escape).dans("frmQuery").clique("Command1(0)").dans("frmDémarre");
        } else {
            p.clique("Command1").dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmPDS");
            p.alors([&](QWidget* d) { rouverte = controle<QLineEdit>(d, "txtX3_bt")->text(); });
            p.clique("Command1").dans("frmDémarre");
        }
        QVERIFY2(p.roule(), qPrintable(p.erreur() + " " + p.fenetresVues().join(' ')));
        const QLocale fr(QLocale::French);
        const double x1 = fr.toDouble(x1Vu), x3 = fr.toDouble(laisse);
        QVERIFY2(x1 > 0 && std::fabs(x3 - 50) <= x1 * 0.005 + 0.005, qPrintable(x1Vu + " " + laisse));
        if (!echec) QCOMPARE(rouverte, laisse);
    }

    // PXLC with its PSEL 3002 on a 1 A relay: a forward reach typed beyond
    // the accessory's wheels is kept in its box and set at their largest
    // reach; the cut is told under the window's gaps, in the diagnostics
    // window and on page 1, and the accessory's page prints both values.
    void coupePselSur1A() {
        ouvre(codePXLC, 225, 50, 2000, 1);
        const QString pdf = fichierPdf();
        QString gapsFenetre, desire, regle, gapsDiagnostics, papier;
        const QString boite = QStringLiteral("txtpselxavaldésbt");
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmPXLC").alors([&](QWidget* d) {
            p.clique(ongletDe(d, boite))
                .cliqueSi("chkpsel(0)", [](QWidget* c) { return !static_cast<QAbstractButton*>(c)->isChecked(); }, 4)
                .tape(boite, "110,70")
                .touche(Qt::Key_Tab)
                .alors([&](QWidget* d) {
                    gapsFenetre = controle<QPlainTextEdit>(d, "txtEcarts")->toPlainText();
                    desire = controle<QLineEdit>(d, boite)->text();
                    regle = controle<QLabel>(d, "txtpselxavalregbt")->text();
                })
                .clique("Command1")
                .dans("frmDémarre")
                .clique("cmdDiagnostics")
                .dans("frmDiagnostics")
                .alors([&](QWidget* d) { gapsDiagnostics = controle<QLabel>(d, "lblEcarts")->text(); })
                .clique("Command1");
            imprime(p, pdf, &papier);
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(desire, QString("110,70"));
        QCOMPARE(regle, QString("51,20"));
        const QString coupe = QStringLiteral("PSEL 3002 forward reach X1: desired 110,70");
        QVERIFY2(gapsFenetre.contains(coupe), qPrintable(gapsFenetre));
        QVERIFY2(gapsDiagnostics.contains(coupe), qPrintable(gapsDiagnostics));
        QVERIFY2(papier.simplified().contains(coupe), qPrintable(papier.left(3000)));
        QVERIFY2(papier.contains(QRegularExpression(QStringLiteral("desired forward pick up\\s+110,70"))),
                 qPrintable(papier));
    }

    // REL 100 in "Modify", "set": on the signalling page the scheme ticked,
    // "Blocking overreach" chosen, its independent first zone clicked, and
    // again where that does not leave it as wanted; Tab, OK; printed from
    // the main window. The paper says the independent first zone as the
    // check box showed it, and prints every control the window showed as
    // shown.
    void premiereZoneIndependante_data() {
        QTest::addColumn<bool>("cochee");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    void premiereZoneIndependante() {
        QFETCH(bool, cochee);
        ouvre(codeREL100, 225, 40, 1000, 1);
        const QString pdf = fichierPdf();
        const auto pas = [](bool voulu) {
            return [voulu](QWidget* c) { return static_cast<QAbstractButton*>(c)->isChecked() != voulu; };
        };
        QString papier;
        VueFenetre vue;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmREL100").alors([&](QWidget* d) {
            p.clique(ongletDe(d, "chkTéléaction"))
                .cliqueSi("chkTéléaction", pas(true), 4)
                .cliqueSi("chkPortéeEtendue", pas(true), 4)
                .clique("chkVer1Zone", 4)
                .cliqueSi("chkVer1Zone", pas(cochee), 4)
                .touche(Qt::Key_Tab)
                .alors([&](QWidget* d) { vue = vueDeFenetre(static_cast<QDialog*>(d)); })
                .clique("Command1");
            imprime(p, pdf, &papier);
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur() + " " + p.fenetresVues().join(' ')));
        QCOMPARE(vue.at("chkVer1Zone").coche, cochee);
        QVERIFY(vue.at("chkVer1Zone").montre);
        papier.replace(QChar(0xFB01), QLatin1String("fi")).replace(QChar(0xFB02), QLatin1String("fl"));
        const QRegularExpression ligne(QStringLiteral("^\\s*Blocking overreach\\s*\\n(\\s*\\n)*\\s*independent first zone\\s+%1\\s*$")
                                           .arg(cochee ? "yes" : "no"),
                                       QRegularExpression::MultilineOption);
        QVERIFY2(ligne.match(papier).hasMatch(), qPrintable(papier));
        const QStringList fautes = fautesPapier(vue, papier, tablePapier(codeREL100));
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }

    // PXLC in "Modify", "set": on the page of δ, 0,4 typed and left by Tab,
    // then a click on "Calculates the characteristic in relation with
    // delta", OK; printed from the main window. The control is a command
    // that says what it does on its face (no check box to tick: the paper
    // has no state of it to print); the characteristic it worked out is
    // printed as the window showed it: δ, the band's width and every other
    // control.
    void caracteristiqueSelonDelta() {
        ouvre(codePXLC, 225, 50, 1000, 1);
        const QString pdf = fichierPdf();
        QString papier, largeurAvant;
        VueFenetre vue;
        bool commande = false;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmPXLC").alors([&](QWidget* d) {
            auto* b = controle<QAbstractButton>(d, "Command2");
            commande = b && !b->isCheckable() &&
                       b->text() == QLatin1String("Calculates the characteristic in relation with delta");
            p.clique(ongletDe(d, "txtdelta"))
                .tape("txtdelta", "0,4")
                .touche(Qt::Key_Tab)
                .alors([&](QWidget* d) { largeurAvant = controle<QLabel>(d, "txtlargeBT")->text(); })
                .clique("Command2")
                .alors([&](QWidget* d) { vue = vueDeFenetre(static_cast<QDialog*>(d)); })
                .clique("Command1");
            imprime(p, pdf, &papier);
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur() + " " + p.fenetresVues().join(' ')));
        QVERIFY(commande);
        QCOMPARE(vue.at("txtdelta").texte, QString("0,4"));
        QCOMPARE(reglageConfirme(codePXLC)->reglages.PDS_delta, 0.4);
        const QString largeur = vue.at("txtlargeBT").texte;
        QVERIFY2(!largeur.isEmpty() && largeur == largeurAvant, qPrintable(largeurAvant + " / " + largeur));
        QVERIFY2(papier.contains(QRegularExpression(QStringLiteral("ΔX = +0,4 +%1").arg(QRegularExpression::escape(largeur)))),
                 qPrintable(papier));
        const QStringList fautes = fautesPapier(vue, papier, tablePapier(codePXLC));
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
    }

    // "Modify", "set": a timer the proposal left not set (its box empty,
    // "not set" in grey) typed and left by Tab, then Escape. The question
    // names the timer with what was typed and what it was: "not set", as
    // its box said; "Drop" leaves the window.
    void temporisationNonRegleeQuittee_data() {
        lignesBoite({{"RXAP T3", codeRXAP, "txtt3"}, {"REL 100 T4", codeREL100, "txtt4"}});
    }
    void temporisationNonRegleeQuittee() {
        const LigneBoite l = boiteDeLaLigne();
        ouvre(l.modele, 225, 50, 2000, 1);
        QString ouverte, indication, question;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(l.fenetre).alors([&](QWidget* d) {
            ouverte = controle<QLineEdit>(d, l.boite)->text();
            indication = controle<QLineEdit>(d, l.boite)->placeholderText();
            p.clique(ongletDe(d, l.boite)).tape(l.boite, "700").touche(Qt::Key_Tab).touche(Qt::Key_Escape);
            p.dans("frmQuery").alors([&](QWidget* q) {
                question = controle<QPlainTextEdit>(q, "lblMessage")->toPlainText();
                for (int i = 0; i < 3; ++i)
                    if (controle<QAbstractButton>(q, nomIndexe("Command1", i))->text().remove('&') == QLatin1String("Drop"))
                        p.clique(nomIndexe("Command1", i));
            });
            p.dans("frmDémarre");
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur() + " " + p.fenetresVues().join(' ')));
        QCOMPARE(ouverte, QString());
        QCOMPARE(indication, QString("not set"));
        QVERIFY2(question.contains(QRegularExpression(QStringLiteral(": 700 \\(was not set\\)\\s*$"),
                                                      QRegularExpression::MultilineOption)),
                 qPrintable(question));
    }
};

QTEST_MAIN(TestRoutesPapier)
#include "tst_routes_papier.moc"
