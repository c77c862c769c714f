// A choice clicked in a settings window changes what it names alone, on the
// user's road (a real display, tests/common/pilote.h): in "Modify" every
// value typed before the click stays, the mode stays the engineer's, and OK
// confirms what the window showed; a value the relay's new range moves is
// said under the window's pages, in "Modify" and after "Keep" alike.
#include "outils_reglage.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

using reglage_test::ongletDe;

using Saisies = QList<QPair<QString, QString>>;

QString notes(QWidget* fenetre) {
    auto* e = controle<QPlainTextEdit>(fenetre, QStringLiteral("txtEcarts"));
    return e && e->isVisible() ? e->toPlainText() : QString();
}

}  // namespace

class TestSaisiesGardees : public QObject {
    Q_OBJECT

    // The line entered and both network windows confirmed for it, the main
    // window on the screen.
    static void ouvre(int modele, int kv, double km, int tc, float in) {
        ouvreSur([=] {
            ligneDuNiveau(modele, kv, km, tc, in);
            reseau.ligneLongue = false;
        });
    }
    static void ouvreSur(const std::function<void()>& ligne) {
        ligne();
        calculReseau();
        selection.nomDepart = "VALLON";
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        charge<frmDémarre>()->show();
    }

    // "set" in the mode given; each value typed in its box and left by Tab;
    // the option clicked (its tab in front); what the window shows then;
    // the answer to a question, if one comes; Tab, OK.
    static void cliqueApresSaisies(Pilote& p, const QString& fenetre, const QString& mode, const Saisies& saisies,
                                   const QString& option, QStringList* montrees, QString* note,
                                   const QString& reponse = QString(), QString* question = nullptr) {
        p.dans("frmDémarre").clique(mode).clique("cmdextra").dans(fenetre).alors([=, &p](QWidget* d) {
            // A tab clicked only to bring another page in front: in "Return"
            // a tab click asks.
            QString devant = nomIndexe(QStringLiteral("TitreOnglet"), dynamic_cast<FenetreReglage*>(d)->ongletCourant);
            const auto versPage = [&](const QString& nom) {
                if (ongletDe(d, nom) == devant) return;
                devant = ongletDe(d, nom);
                p.clique(devant);
            };
            for (const auto& [boite, texte] : saisies) {
                versPage(boite);
                p.tape(boite, texte).touche(Qt::Key_Tab);
            }
            versPage(option);
            p.clique(option, 4);
            if (!reponse.isEmpty())
                p.dans("frmQuery")
                    .alors([=](QWidget* q) {
                        if (question) *question = controle<QPlainTextEdit>(q, "lblMessage")->toPlainText();
                    })
                    .clique(reponse)
                    .dans(fenetre);
            p.alors([=](QWidget* d) {
                for (const auto& s : saisies) *montrees << controle<QLineEdit>(d, s.first)->text();
                *note = notes(d);
            });
            p.touche(Qt::Key_Tab).clique("Command1").dans("frmDémarre");
        });
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // "Modify", "set": reaches typed on two pages and left by Tab, then a
    // choice that re-proposes in "Return" clicked; Tab, OK. The window shows
    // the typed values after the click, the main window is still in
    // "Modify", and the window opened again shows them: they are the
    // confirmed setting's.
    void clicGardeSaisies_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<Saisies>("saisies");
        QTest::addColumn<QString>("option");
        const Saisies razoa{{"txtX1_bt", "3,50"}, {"txtZf_bt", "9,50"}, {"txtZr_bt", "6,00"}};
        QTest::newRow("RAZOA lens") << int(codeRAZOA) << "frmRAZOA" << razoa << "chkmrl";
        QTest::newRow("RAZOA angle 75°") << int(codeRAZOA) << "frmRAZOA" << razoa << "chktet(75)";
        const Saisies rxap{{"txtX1_bt", "1,50"}, {"txtmr", "4,50"}, {"txtmrap", "7,00"}};
        QTest::newRow("RXAP type 3.3 A") << int(codeRXAP) << "frmRXAP" << rxap << "chktype3";
        QTest::newRow("RXAP ellipse") << int(codeRXAP) << "frmRXAP" << rxap << "chkmrl";
    }
    void clicGardeSaisies() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(Saisies, saisies);
        QFETCH(QString, option);
        ouvre(modele, 63, 20, 400, 5);
        QStringList tapees, montrees, rouvertes;
        for (const auto& s : saisies) tapees << s.second;
        QString note;
        bool modifier = false;
        Pilote p;
        cliqueApresSaisies(p, fenetre, "chkpanneauprotection", saisies, option, &montrees, &note);
        p.dans("frmDémarre").alors([&](QWidget* m) {
            modifier = controle<QAbstractButton>(m, "chkpanneauprotection")->isChecked() && !core.modeReglerTout;
        });
        p.clique("cmdextra").dans(fenetre).alors([&](QWidget* d) {
            for (const auto& s : saisies) rouvertes << controle<QLineEdit>(d, s.first)->text();
        });
        p.clique("Command1").dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(montrees, tapees);
        QVERIFY(modifier);
        QCOMPARE(rouvertes, tapees);
    }

    // "Modify", the network options confirmed: the follow-up opens RXAP on
    // its proposal. MR typed and left by Tab, then 3.3 A clicked: no "Return"
    // question, MR kept as typed.
    void suiteReseauSansQuestion() {
        ouvre(codeRXAP, 63, 12, 400, 5);
        QString mr;
        Pilote p;
        p.dans("frmDémarre")
            .clique("chkpanneauprotection")
            .menu("mnuOptionsRéseau")
            .dans("frmRéseauOptions")
            .clique("Command1")
            .dans("frmValeurs")
            .touche(Qt::Key_Escape)
            .dans("frmReportCharge")
            .clique("Command2")
            .dans("frmRXAP")
            .clique("TitreOnglet(1)")
            .tape("txtmr", "3,50")
            .touche(Qt::Key_Tab)
            .clique("chktype3", 4)
            .alors([&](QWidget* d) { mr = controle<QLineEdit>(d, "txtmr")->text(); })
            .clique("Command1")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(mr, QString("3,50"));
    }

    // RXAP's type moves a value out of the new type's range to its end: the
    // window says so under its pages, in "Modify" and after "Keep" in
    // "Return", where the question said it first, in the boxes' order; the
    // box shows the value moved to.
    void typeDeplaceDit_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("Modify") << "chkpanneauprotection" << QString()
                                << "Out of step moved from 4,50 to 6,00 ΩS: the 3.3 A relay sets it from 6,00 to "
                                   "12,00 ΩS.";
        QTest::newRow("Return, Keep") << "chkréglertout" << "Command1(1)"
                                      << "limited by the smallest radius of the 3.3 A type, 6,00 ΩS";
    }
    void typeDeplaceDit() {
        QFETCH(QString, mode);
        QFETCH(QString, reponse);
        QFETCH(QString, attendu);
        ouvre(codeRXAP, 63, 20, 400, 5);
        QStringList montrees;
        QString note, question;
        Pilote p;
        cliqueApresSaisies(p, "frmRXAP", mode, {{"txtmr", "3,50"}, {"txtmrap", "4,50"}}, "chktype3", &montrees, &note,
                           reponse, &question);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        if (!reponse.isEmpty()) {
            // The value moved, named where its box stands among those asked.
            const auto mrap = question.indexOf(QRegularExpression("\\n- [^\\n]*typed 4,50 \\(kept as " +
                                                                  QRegularExpression::escape(montrees.value(1)) +
                                                                  ": the box now takes 6,00 to 12,00\\)"));
            QVERIFY2(mrap > 0, qPrintable(question + " / " + montrees.join(' ')));
            QVERIFY2(question.indexOf("typed 3,50") < 0 || question.indexOf("typed 3,50") < mrap, qPrintable(question));
        }
        QVERIFY2(note.contains(attendu), qPrintable(note + " / " + montrees.join(' ')));
        QVERIFY2(note.contains(montrees.value(1)), qPrintable(montrees.join(' ')));
        QCOMPARE(reglages.RXAP_mrap, QLocale(QLocale::French).toDouble(montrees.value(1)));
    }

    // PXLP in "Modify": out of step unticked on its page, the parameters'
    // page shows no delta and no band (the setting holds none), nor once
    // OK'd and opened again; ticked again, delta and its band come back.
    void pompageDecocheSansDelta() {
        ouvreSur([] { depart63(codePXLP, 400, 5); });
        QString delta, bande, rouvert, recoche, bandeRecochee;
        Pilote p;
        // Out of step clicked on its page, then delta and its band read on theirs.
        const auto basculeEtLit = [&p](QString* d, QString* b) {
            p.clique("TitreOnglet(2)").clique("chkPompage", 4).clique("TitreOnglet(0)").alors([=](QWidget* w) {
                *d = controle<QLineEdit>(w, "txtdelta")->text();
                *b = controle<QLabel>(w, "txtlargeBT")->text();
            });
        };
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmPXLP");
        basculeEtLit(&delta, &bande);
        p.clique("Command1")
            .dans("frmDémarre")
            .clique("cmdextra")
            .dans("frmPXLP")
            .clique("TitreOnglet(0)")
            .alors([&](QWidget* d) { rouvert = controle<QLineEdit>(d, "txtdelta")->text(); });
        basculeEtLit(&recoche, &bandeRecochee);
        p.clique("Command1").dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(delta, QString());
        QCOMPARE(bande, QString());
        QCOMPARE(rouvert, QString());
        QVERIFY2(QStringList({"0,1", "0,2", "0,4", "1,0"}).contains(recoche), qPrintable(recoche));
        QVERIFY(!bandeRecochee.isEmpty());
        QVERIFY(reglages.PD3A_Pompage);
    }

    // PDS in "Modify": Rd typed past four times X4 (18,64 ΩS) on its own
    // page and left by Tab; the tie with X4, whose note stands on the zones
    // page, is told under the pages at once, and goes once Rd is typed back.
    void lienDitAuDepart() {
        ouvre(codePDS, 225, 50, 1000, 1);
        QString note, noteApres, rd;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmPDS").alors([&](QWidget* d) {
            rd = controle<QLineEdit>(d, "txtRd_bt")->text();
            p.clique("TitreOnglet(1)")
                .tape("txtRd_bt", "80")
                .touche(Qt::Key_Tab)
                .alors([&](QWidget* d) { note = notes(d); })
                .tape("txtRd_bt", rd)
                .touche(Qt::Key_Tab)
                .alors([&](QWidget* d) { noteApres = notes(d); })
                .clique("Command1")
                .dans("frmDémarre");
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY2(note.contains("do not agree: X4 ≥ Rd / 4"), qPrintable(note));
        QVERIFY2(!noteApres.contains("do not agree"), qPrintable(noteApres));
    }

    // "Change..." on the main window: where OK could not confirm the values
    // typed for this relay, it asks first; "Stay" keeps the selection,
    // "Change" leaves it. With nothing left unconfirmed it leaves at once.
    void changerDemandeSiSaisiesNonConfirmees_data() {
        QTest::addColumn<bool>("nonConfirmees");
        QTest::newRow("values OK could not confirm") << true;
        QTest::newRow("a confirmed setting") << false;
    }
    void changerDemandeSiSaisiesNonConfirmees() {
        QFETCH(bool, nonConfirmees);
        ouvre(codePDS, 225, 50, 1000, 1);
        // What an OK whose calculation failed leaves: the values typed, kept
        // unconfirmed for the window's next opening.
        reglages.PDS_X1_bt = 7.5;
        confirmeReglagesPour(codePDS, !nonConfirmees);
        QString question;
        bool restee = false;
        Pilote p;
        p.dans("frmDémarre").menu("mnuChangerPoste");
        if (nonConfirmees)
            p.dans("frmQuery")
                .alors([&](QWidget* q) { question = controle<QPlainTextEdit>(q, "lblMessage")->toPlainText(); })
                .clique("Command1(1)")
                .dans("frmDémarre")
                .alors([&](QWidget* m) { restee = m->isVisible(); })
                .menu("mnuChangerPoste")
                .dans("frmQuery")
                .clique("Command1(0)");
        p.attend([] { return !estChargee<frmDémarre>(); }, "the main window left");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(restee, nonConfirmees);
        if (nonConfirmees)
            QVERIFY2(question.contains("values you typed that OK could not confirm"), qPrintable(question));
        QVERIFY(core.changementPoste);
    }

    // PD3A in "Modify", T3 not set: T2 typed and left by Tab for T3, the
    // page worked out again as it is left. T3 and its code show nothing
    // while the focus is in it, nor once it is left untyped; OK: T3 is not
    // set, the window opened again shows it empty.
    void temporisationTraverseeVide() {
        ouvre(codePD3A, 225, 50, 1000, 1);
        QString dedans, codeDedans, apres, codeApres, rouverte;
        bool reglee = true;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmPD3A").alors([&](QWidget* d) {
            // A fresh proposal sets no timer.
            p.clique(ongletDe(d, "txtT3"));
            p.tape("txtT2", "100").touche(Qt::Key_Tab).alors([&](QWidget* d) {
                dedans = controle<QLineEdit>(d, "txtT3")->text();
                codeDedans = controle<QLabel>(d, "txtTC")->text();
            });
            p.touche(Qt::Key_Tab).alors([&](QWidget* d) {
                apres = controle<QLineEdit>(d, "txtT3")->text();
                codeApres = controle<QLabel>(d, "txtTC")->text();
            });
            p.clique("Command1").dans("frmDémarre").alors([&](QWidget*) {
                reglee = temporisationReglee(QStringLiteral("PD3A_t3"));
            });
            p.clique("cmdextra").dans("frmPD3A").alors([&](QWidget* d) {
                rouverte = controle<QLineEdit>(d, "txtT3")->text();
            });
            p.clique("Command1").dans("frmDémarre");
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(dedans, QString());
        QCOMPARE(codeDedans, QString());
        QCOMPARE(apres, QString());
        QCOMPARE(codeApres, QString());
        QVERIFY(!reglee);
        QCOMPARE(rouverte, QString());
    }
};

QTEST_MAIN(TestSaisiesGardees)
#include "tst_saisies_gardees.moc"
