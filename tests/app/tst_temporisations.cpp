// The step timers the engineer types: a proposal sets none. On a real
// display (tests/common/pilote.h): the settings window opened from the main
// window shows each timer not typed empty, "not set" in grey, and the
// printed report says "not set" on its row, page 1 and the diagnostics
// window naming every timer not set; a timer typed (0 included) is set and printed, in the window opened
// again too; a timer typed for another model is never this relay's.
#include "app/frmDemarre.h"
#include "banc_fenetres.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "impression_test.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "outils_reglage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Frappe {
    int onglet;
    QString boite;
    QString texte;
};

// A timer box as the window shows it: its text, or "<not set>" where it is
// empty with the grey "not set" in it.
QString vueBoite(QWidget* w, const QString& nom) {
    auto* b = controle<QLineEdit>(w, nom);
    if (!b) return QStringLiteral("<no box>");
    if (b->text().isEmpty() && b->placeholderText() == QLatin1String("not set")) return QStringLiteral("<not set>");
    return b->text();
}

QString phrase(const QString& noms) {
    return QStringLiteral("Timers not set (the proposal sets no timer; type them in the settings window): %1.")
        .arg(noms);
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Frappe>)

class TestTemporisations : public BancFenetres {
    Q_OBJECT

    // The common line entered and both network windows confirmed for it,
    // the main window on the screen.
    void ouvre(int modele) {
        // PXLC prints its settings with the PSEL 3002 option, on 5 A.
        ligneDuNiveau(modele, 225, 50, 2000, modele == codePXLC ? 5 : 1);
        entreLigne();
        charge<frmDémarre>()->show();
    }

    // "Modify", "set": the model's window, where `frappes` are typed, each
    // box left by Tab; `vue` reads the timer boxes before OK; OK.
    static void regle(Pilote& p, const QString& fenetre, const std::vector<Frappe>& frappes, const QStringList& boites,
                      QStringList* vue) {
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre);
        for (const Frappe& f : frappes) {
            p.clique(nomIndexe(QStringLiteral("TitreOnglet"), f.onglet));
            if (f.texte.isEmpty())
                p.clique(f.boite).touche(Qt::Key_A, Qt::ControlModifier).touche(Qt::Key_Delete);
            else
                p.tape(f.boite, f.texte);
            p.touche(Qt::Key_Tab);
        }
        p.alors([boites, vue](QWidget* w) {
             for (const QString& b : boites) *vue << vueBoite(w, b);
         }).clique("Command1");
    }

    // The whole report printed from the main window, every part ticked.
    static void imprime(Pilote& p, const QString& pdf, QString* texte) {
        imprimeParLeMenu(p, pdf, [pdf, texte] { *texte = texteDuPdf(pdf, true).simplified(); });
    }

    // The diagnostics window opened from the main window's button: what it
    // says under its checks, each visible sentence a line; closed by its OK.
    static void litDiagnostics(Pilote& p, QStringList* dit) {
        p.dans("frmDémarre").clique("cmdDiagnostics").dans("frmDiagnostics").alors([dit](QWidget* d) {
             for (QLabel* l : d->findChildren<QLabel*>())
                 if (l->isVisibleTo(d) && (l->objectName().startsWith("aucun") || l->objectName() == "lblEcarts" ||
                                           l->objectName() == "lblNonFaits" || l->objectName() == "lblTemporisations"))
                     *dit << l->text().split(QLatin1Char('\n'));
         }).clique("Command1");
    }

private slots:
    // A fresh run's proposal, confirmed by OK as it stands: every timer box
    // empty, "not set"; on paper every timer row says "not set" and page 1
    // names the timers.
    void propositionNeuve_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QStringList>("boites");
        QTest::addColumn<QString>("noms");
        QTest::addColumn<QStringList>("rangees");
        const QString ns = QStringLiteral("\\s+not set");
        QTest::newRow("SA 511") << int(codeSA511) << "frmsa511"
                                << QStringList{"txttempo(0)", "txttempo(1)", "txttempo(2)", "txttempo(3)",
                                               "txttempo(4)", "txttempo(5)", "txttempo(6)", "txttempo(7)"}
                                << "T1 1ph, T1, T2 1ph, T2, T1B 1ph, T1B>1ph, forward pick up timer, backward pick up timer"
                                << QStringList{"phase to earth fault \\(1305\\)" + ns, "multiphase fault \\(1306\\)" + ns,
                                               "phase to earth fault \\(1315\\)" + ns, "multiphase fault \\(1316\\)" + ns,
                                               "ph-to-earth fault \\(1405\\)" + ns, "multiph. fault \\(1406\\)" + ns,
                                               "forward pick up \\(1203\\)" + ns, "backward pick up \\(1204\\)" + ns};
        QTest::newRow("EPAC") << int(codeEpac) << "frmEpac"
                              << QStringList{"txtt1", "txtt2", "txtt3", "txtt4", "txtt5"} << "T1, T2, T3, T4, T5"
                              << QStringList{"rst step timer" + ns, "second step timer" + ns, "Third step timer" + ns,
                                             "Fourth step timer" + ns, "Fifth step timer" + ns};
        QTest::newRow("PD3A") << int(codePD3A) << "frmPD3A" << QStringList{"TxtT1", "txtT2", "txtT3", "txtT4"}
                              << "T1, T2, T3, T4"
                              << QStringList{"1st step: T1 T1 =" + ns, "2nd step: T2 T2 =" + ns,
                                             "3rd step: T3 T3 =" + ns, "4th step: T4 T4 =" + ns};
        QTest::newRow("PDS") << int(codePDS) << "frmPDS" << QStringList{"txtt1", "txtt2r", "txtt2n", "txtt3"}
                             << "TA, TB, TC, TD"
                             << QStringList{"TA \\(TA\\) =" + ns, "TB \\(TB\\) =" + ns, "TC \\(TC\\) =" + ns,
                                            "TD \\(TD\\) =" + ns};
        // With the PSEL 3002 option, its timer too.
        QTest::newRow("PXLC") << int(codePXLC) << "frmPXLC"
                              << QStringList{"txtt1dés", "txtt2dés", "txtt3dés", "txtt4dés", "txtpseltempodés"}
                              << "T1, T2, T3, T4, PSEL 3002"
                              << QStringList{"1st step timer \\(T1\\) =" + ns + "\\s+desired" + ns,
                                             "2nd step timer \\(T2\\) =" + ns,
                                             "Forward pick up timer \\(T3\\) =" + ns,
                                             "Backward pick up timer \\(T4\\) =" + ns,
                                             "Timer rc6 =" + ns + "\\s+desired timer" + ns};
        QTest::newRow("PXLP") << int(codePXLP) << "frmPXLP"
                              << QStringList{"txtT1dés", "txtT2dés", "txtT3dés", "txtT4dés", "txtT5dés"}
                              << "T1, T2, T3, T4, T5"
                              << QStringList{"First step timer \\(T1\\) =" + ns, "2nd step timer \\(T2\\) =" + ns,
                                             "3rd step timer \\(T3\\) =" + ns, "Forward pick up timer \\(T4\\) =" + ns,
                                             "Backward pick up timer \\(T5\\) =" + ns};
        QTest::newRow("PXLN") << int(codePXLN) << "frmPXLN" << QStringList{"txtT1", "txtT2", "txtT3", "txtT4"}
                              << "T1, T2, T3, T4"
                              << QStringList{"First step timer" + ns, "Second step timer" + ns, "3rd step timer" + ns,
                                             "4th step timer" + ns, "\\*\\*T1 not set", "\\*\\*T4 not set"};
        QTest::newRow("RAZOA") << int(codeRAZOA) << "frmRAZOA"
                               << QStringList{"txtt1dés", "txtt2dés", "txtt3dés", "txtt4dés"} << "T1, T2, T3, T4"
                               << QStringList{"First step timer \\(S2:6\\) =" + ns, "2nd step timer \\(T2\\) =" + ns,
                                              "3rd step timer \\(T3\\) =" + ns,
                                              "Backward pick up timer \\(T4\\) =" + ns};
        QTest::newRow("REL 100") << int(codeREL100) << "frmREL100" << QStringList{"txtt1", "txtt2", "txtt3", "txtt4"}
                                 << "T1, T2, T3, T4"
                                 << QStringList{"First step timer" + ns, "2nd step timer" + ns, "3rd step timer" + ns,
                                                "Pick up timer" + ns};
        QTest::newRow("REZ1") << int(codeREZ1) << "frmREZ1" << QStringList{"txtt2", "txtt3", "txtte"} << "T2, T3, TE"
                              << QStringList{"2nd step timer" + ns, "3rd step timer" + ns, "Backward zone timer" + ns};
        // The first step timer has no use on a long line.
        QTest::newRow("RXAP") << int(codeRXAP) << "frmRXAP" << QStringList{"txtt2", "txtt3", "txtt4"} << "T2, T3, T4"
                              << QStringList{"2nd step timer" + ns, "3rd step timer" + ns, "4th step timer" + ns};
        QTest::newRow("S321-5") << int(codeS321) << "frmS321"
                                << QStringList{"txtt2m", "txtt3m", "txtt4m", "txtt2b", "txtt3b", "txtt4b"}
                                << "Z2GD, Z3GD, Z4GD, Z2PD, Z3PD, Z4PD"
                                << QStringList{"second zone Z2PD" + ns, "backward zone Z3PD" + ns,
                                               "forward zone Z4PD" + ns, "second zone Z2GD" + ns,
                                               "backward zone Z3GD" + ns, "forward zone Z4GD" + ns};
    }
    void propositionNeuve() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QStringList, boites);
        QFETCH(QString, noms);
        QFETCH(QStringList, rangees);
        ouvre(modele);
        const QString pdf = fichierPdf();
        QStringList vue, diagnostics;
        QString papier;
        Pilote p;
        regle(p, fenetre, {}, boites, &vue);
        litDiagnostics(p, &diagnostics);
        imprime(p, pdf, &papier);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(vue, QStringList(boites.size(), QStringLiteral("<not set>")));
        QVERIFY2(papier.contains(phrase(noms)), qPrintable(papier.left(3000)));
        // The diagnostics window says what page 1 says: the timers not set,
        // and no more accordance than the paper's.
        QVERIFY2(diagnostics.contains(phrase(noms)), qPrintable(diagnostics.join('\n')));
        for (const QString& l : diagnostics)
            if (l == QLatin1String("In accordance with the setting guide"))
                QVERIFY2(papier.contains("No discordance with the setting guide."), qPrintable(papier.left(3000)));
            else
                QVERIFY2(papier.contains(l.simplified()), qPrintable(l + QStringLiteral(" in ") + papier.left(3000)));
        for (const QString& r : rangees)
            QVERIFY2(papier.contains(QRegularExpression(r)), qPrintable(r + QStringLiteral(" in ") + papier));
    }

    // Typed timers are set, 0 included, and stay so when the window opens
    // again; the others stay not set.
    void saisies_data() {
        QTest::addColumn<std::vector<Frappe>>("frappes");
        QTest::addColumn<QStringList>("vue");
        QTest::addColumn<QString>("noms");
        QTest::addColumn<QStringList>("rangees");
        QTest::newRow("T2 typed 0") << std::vector<Frappe>{{2, "txtT2", "0"}}
                                    << QStringList{"<not set>", "0", "<not set>", "<not set>"} << "T1, T3, T4"
                                    << QStringList{"2nd step: T2 T2 = 00 0 ms", "3rd step: T3 T3 = not set"};
        QTest::newRow("T1 and T4 typed") << std::vector<Frappe>{{2, "TxtT1", "150"}, {2, "txtT4", "1200"}}
                                         << QStringList{"150", "<not set>", "<not set>", "1200"} << "T2, T3"
                                         << QStringList{"1st step: T1 T1 = 15 150 ms", "4th step: T4 T4 = 12 1200 ms",
                                                        "2nd step: T2 T2 = not set"};
        // Passing through an empty box, keys pressed and all, sets nothing.
        QTest::newRow("T3 entered and left empty") << std::vector<Frappe>{{2, "txtT3", ""}}
                                                   << QStringList(4, "<not set>") << "T1, T2, T3, T4"
                                                   << QStringList{"3rd step: T3 T3 = not set"};
    }
    void saisies() {
        QFETCH(std::vector<Frappe>, frappes);
        QFETCH(QStringList, vue);
        QFETCH(QString, noms);
        QFETCH(QStringList, rangees);
        const QStringList boites{"TxtT1", "txtT2", "txtT3", "txtT4"};
        ouvre(codePD3A);
        const QString pdf = fichierPdf();
        QStringList aOk, rouverte;
        QString papier;
        Pilote p;
        regle(p, "frmPD3A", frappes, boites, &aOk);
        regle(p, "frmPD3A", {}, boites, &rouverte);
        imprime(p, pdf, &papier);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(aOk, vue);
        QCOMPARE(rouverte, vue);
        QVERIFY2(papier.contains(phrase(noms)), qPrintable(papier.left(3000)));
        for (const QString& r : rangees) QVERIFY2(papier.contains(r), qPrintable(r + QStringLiteral(" in ") + papier));
    }

    // SA 511 in "Return" on a 400 kV 150 km line: the timers typed (four of
    // them 0) and the signalling scheme ticked, then the pick-up tab on the
    // left; "Keep" goes there with all of it kept: OK confirms it, the
    // window opened again shows it, the paper prints it.
    void retourGardeTemporisationsEtSignal() {
        ligneDuNiveau(codeSA511, 400, 150, 2000, 1);
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        charge<frmDémarre>()->show();
        const QStringList boites{"txttempo(0)", "txttempo(1)", "txttempo(2)", "txttempo(3)",
                                 "txttempo(4)", "txttempo(5)", "txttempo(6)", "txttempo(7)"};
        const QStringList tapes{"0", "0", "300", "300", "0", "0", "1500", "3000"};
        const QString pdf = fichierPdf();
        QString question, papier;
        QStringList vue, rouverte;
        bool signal = false, signalRouvert = false;
        Pilote p;
        p.dans("frmDémarre").clique("chkréglertout").clique("cmdextra").dans("frmsa511").clique("TitreOnglet(3)");
        for (int k = 0; k < boites.size(); ++k) p.tape(boites[k], tapes[k]).touche(Qt::Key_Tab);
        p.clique("TitreOnglet(4)")
            .clique("chkTéléaction", 8)
            .clique("TitreOnglet(1)")
            .dans("frmQuery")
            .alors([&](QWidget* q) { question = controle<QPlainTextEdit>(q, "lblMessage")->toPlainText(); })
            .clique("Command1(2)")
            .dans("frmsa511")
            .alors([&](QWidget* w) {
                for (const QString& b : boites) vue << vueBoite(w, b);
                signal = controle<QAbstractButton>(w, "chkTéléaction")->isChecked();
            })
            .clique("Command1");
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmsa511").alors([&](QWidget* w) {
            for (const QString& b : boites) rouverte << vueBoite(w, b);
            signalRouvert = controle<QAbstractButton>(w, "chkTéléaction")->isChecked();
        });
        p.clique("Command1");
        imprime(p, pdf, &papier);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY2(question.contains("Signalling scheme") && question.contains("typed 0"), qPrintable(question));
        QCOMPARE(vue, tapes);
        QVERIFY(signal);
        QCOMPARE(rouverte, tapes);
        QVERIFY(signalRouvert);
        const ReglageConfirme* c = reglageConfirme(codeSA511);
        QVERIFY(c);
        QVERIFY(c->reglages.SA511_Teleaction);
        QVERIFY2(!papier.contains("no signal"), qPrintable(papier));
        QVERIFY2(!papier.contains("Timers not set"), qPrintable(papier.left(3000)));
        QVERIFY2(papier.contains(QRegularExpression("phase to earth fault \\(1305\\)\\s+0")), qPrintable(papier));
    }

    // A setting confirmed on a short line (RXAP's first step timer shown),
    // 5 A: a timer typed in a thousands-grouped form, or confirmed so, then
    // choices clicked there and back on another page. No choice names a
    // timer: OK confirms it as typed, the window opened again shows it.
    void choixGardentTemporisation_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("ongletTemps");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("vu");
        QTest::addColumn<int>("ongletChoix");
        QTest::addColumn<QStringList>("clics");
        QTest::addColumn<bool>("confirmeAvant");
        QTest::addColumn<bool>("retour");
        const QStringList types{"chktype3", "chktype5"};
        const auto rxap = [](const char* nom) -> QTestData& {
            return QTest::newRow(nom) << int(codeRXAP) << "frmRXAP" << 3 << "txtt1";
        };
        rxap("RXAP Modify, 16 000 typed, type 3.3 A then 5 A") << "16 000" << "16000" << 1 << types << false << false;
        rxap("RXAP Modify, 16\u202f000 typed, ellipse then circle")
            << QStringLiteral("16\u202f000") << "16000" << 1 << QStringList{"chkmrl", "chkmrc"} << false << false;
        rxap("RXAP Modify, confirmed, image no then yes")
            << "16 000" << "16000" << 1 << QStringList{"chkimag(1)", "chkimag(0)"} << true << false;
        rxap("RXAP Modify, confirmed, type 3.3 A then 5 A") << "16000" << "16000" << 1 << types << true << false;
        rxap("RXAP Modify, confirmed, out of step off then on")
            << "16000" << "16000" << 1 << QStringList{"chkPompage", "chkPompage"} << true << false;
        rxap("RXAP Return, 16\u00a0000 typed, kept, type 3.3 A then 5 A")
            << QStringLiteral("16\u00a0000") << "16000" << 1 << types << false << true;
        QTest::newRow("RAZOA Modify, confirmed, ellipse then circle")
            << int(codeRAZOA) << "frmRAZOA" << 4 << "txtt3dés" << "2 400" << "2400" << 2
            << QStringList{"chkmrl", "chkmrc"} << true << false;
    }
    void choixGardentTemporisation() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(int, ongletTemps);
        QFETCH(QString, boite);
        QFETCH(QString, tape);
        QFETCH(QString, vu);
        QFETCH(int, ongletChoix);
        QFETCH(QStringList, clics);
        QFETCH(bool, confirmeAvant);
        QFETCH(bool, retour);
        ligneDuNiveau(modele, 225, 12, 1000, 5);
        reseau.ligneLongue = false;
        calculReseau();
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        charge<frmDémarre>()->show();
        const QString temps = nomIndexe(QStringLiteral("TitreOnglet"), ongletTemps);
        QString vue, rouverte;
        Pilote p;
        // A setting confirmed first, so that "Modify" opens on it.
        regle(p, fenetre, confirmeAvant ? std::vector<Frappe>{{ongletTemps, boite, tape}} : std::vector<Frappe>{}, {},
              nullptr);
        p.dans("frmDémarre")
            .clique(retour ? "chkréglertout" : "chkpanneauprotection")
            .clique("cmdextra")
            .dans(fenetre);
        if (!confirmeAvant) p.clique(temps).tape(boite, tape).touche(Qt::Key_Tab);
        p.clique(nomIndexe(QStringLiteral("TitreOnglet"), ongletChoix));
        // Back on the left in "Return": the timer kept.
        if (retour) p.dans("frmQuery").clique("Command1(2)").dans(fenetre);
        for (const QString& c : clics) p.clique(c, 8);
        p.clique(temps).alors([&](QWidget* w) { vue = vueBoite(w, boite); }).clique("Command1");
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).clique(temps)
            .alors([&](QWidget* w) { rouverte = vueBoite(w, boite); })
            .clique("Command1");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(vue, vu);
        QCOMPARE(rouverte, vu);
    }


    // A timer typed 0 and confirmed in "Modify", then "set" in "Return": the
    // note under the gaps names only what the proposal's OK replaces of the
    // confirmed setting. A timer the proposal keeps is not named, nor are
    // the timers not set on either side; one the proposal clears is named
    // with both sides, "not set" for the empty one.
    void retourNommeTemporisations_data() {
        // RXAP: the first step timer has no use on a long line.
        lignesBoite({{"SA 511", codeSA511, "txttempo(0)"}, {"EPAC", codeEpac, "txtt1"}, {"PD3A", codePD3A, "TxtT1"},
                     {"PDS", codePDS, "txtt1"}, {"PXLC", codePXLC, "txtt1dés"}, {"PXLP", codePXLP, "txtT1dés"},
                     {"PXLN", codePXLN, "txtT1"}, {"RAZOA", codeRAZOA, "txtt1dés"}, {"REL 100", codeREL100, "txtt1"},
                     {"REZ1", codeREZ1, "txtt2"}, {"RXAP", codeRXAP, "txtt2"}, {"S321-5", codeS321, "txtt2m"}});
    }
    void retourNommeTemporisations() {
        const LigneBoite l = boiteDeLaLigne();
        ouvre(l.modele);
        QString confirme, propose, note;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(l.fenetre).alors([&](QWidget* w) {
            p.clique(reglage_test::ongletDe(w, l.boite)).tape(l.boite, "0").touche(Qt::Key_Tab);
            p.alors([&](QWidget* w) { confirme = vueBoite(w, l.boite); }).clique("Command1");
        });
        p.dans("frmDémarre").clique("chkréglertout").clique("cmdextra").dans(l.fenetre).alors([&](QWidget* w) {
            note = controle<QPlainTextEdit>(w, "txtEcarts")->toPlainText();
            propose = vueBoite(w, l.boite);
        });
        p.touche(Qt::Key_Escape).dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(confirme, QString("0"));
        const QString tete = QStringLiteral("OK replaces these values of the confirmed setting with those shown:\n");
        const QStringList lignes =
            note.contains(tete) ? note.mid(note.indexOf(tete) + tete.size()).split('\n') : QStringList();
        if (propose == confirme) {
            QVERIFY2(lignes.isEmpty(), qPrintable(note));
        } else {
            QCOMPARE(propose, QString("<not set>"));
            QCOMPARE(lignes.size(), 1);
            static const QRegularExpression ligne(QStringLiteral("^- \\S.*: 0 → not set$"));
            QVERIFY2(ligne.match(lignes[0]).hasMatch(), qPrintable(note));
        }
    }

    // "Return", "set": a value typed other than the proposal's, Tab, OK. The
    // question names what "Replace" would change as the window would then
    // show it: the timers not set stay so, and are not named; "Replace"
    // leaves them not set.
    void questionTaitTemporisationsNonReglees_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("temporisation");
        QTest::newRow("S321-5, OSBD typed") << int(codeS321) << "frmS321" << "txtdelta" << "35" << "txtt3m";
        QTest::newRow("PD3A, Rd typed") << int(codePD3A) << "frmPD3A" << "Txtrd_bt" << "5,26" << "txtT3";
    }
    void questionTaitTemporisationsNonReglees() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QString, boite);
        QFETCH(QString, tape);
        QFETCH(QString, temporisation);
        ouvre(modele);
        QString question, rouverte;
        Pilote p;
        p.dans("frmDémarre").clique("chkréglertout").clique("cmdextra").dans(fenetre).alors([&](QWidget* w) {
            p.clique(reglage_test::ongletDe(w, boite)).tape(boite, tape).touche(Qt::Key_Tab).clique("Command1");
            p.dans("frmQuery")
                .alors([&](QWidget* q) { question = controle<QPlainTextEdit>(q, "lblMessage")->toPlainText(); })
                .clique("Command1(0)");
            p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).alors([&](QWidget* w) {
                p.clique(reglage_test::ongletDe(w, temporisation));
                p.alors([&](QWidget* w) { rouverte = vueBoite(w, temporisation); }).touche(Qt::Key_Escape).dans("frmDémarre");
            });
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY2(question.contains(QStringLiteral("typed ") + tape), qPrintable(question));
        QVERIFY2(!question.contains(QStringLiteral("not set →")), qPrintable(question));
        QCOMPARE(rouverte, QString("<not set>"));
    }

    // A timer typed off the device's step and left by Tab: the box shows
    // the value the relay sets, and the window says under its pages that
    // the step moved it (nothing where the value typed is set as typed).
    void pasDit_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("vu");
        QTest::addColumn<QString>("dit");
        const auto ligne = [](const char* nom, int modele, const char* fenetre, const char* boite, const char* tape,
                              const char* vu, const char* dit) {
            QTest::newRow(nom) << modele << fenetre << boite << tape << vu << QString::fromUtf8(dit);
        };
        ligne("S321-5 Z2GD 150", codeS321, "frmS321", "txtt2m", "150", "160",
              "Phase to earth second step (Z2GD) moved from 150 to 160 ms: the relay sets it in steps of 20 ms.");
        ligne("S321-5 Z4PD on its step", codeS321, "frmS321", "txtt4b", "180", "180", "");
        ligne("S321-5 OSBD 35", codeS321, "frmS321", "txtdelta", "35", "40",
              "Out of step detection (OSBD) moved from 35 to 40 ms: the relay sets it in steps of 10 ms.");
        ligne("EPAC T1 152", codeEpac, "frmEpac", "txtt1", "152", "150",
              "First step timer moved from 152 to 150 ms: the relay sets it in steps of 5 ms.");
        ligne("EPAC T2 155", codeEpac, "frmEpac", "txtt2", "155", "160",
              "Second step timer moved from 155 to 160 ms: the relay sets it in steps of 10 ms.");
        ligne("EPAC blocking suppression 150", codeEpac, "frmEpac", "txt_tempo", "150", "200",
              "Timer of blocking suppression on out of step moved from 150 to 200 ms: the relay sets it in steps "
              "of 100 ms.");
        ligne("PD3A T1 155", codePD3A, "frmPD3A", "TxtT1", "155", "150",
              "First step timer T1 (ms) moved from 155 to 150 ms: the relay sets it in steps of 10 ms above 99 ms.");
        ligne("PD3A T1 55", codePD3A, "frmPD3A", "TxtT1", "55", "55", "");
        ligne("PD3A T4 1250", codePD3A, "frmPD3A", "txtT4", "1250", "1200",
              "Third and fourth step timer T4 (ms) moved from 1250 to 1200 ms: the relay sets it in steps of 100 ms.");
        ligne("PDS TD 155", codePDS, "frmPDS", "txtt3", "155", "150",
              "Third step timer moved from 155 to 150 ms: the relay sets it in steps of 10 ms.");
        ligne("PDS TA 155", codePDS, "frmPDS", "txtt1", "155", "155", "");
        ligne("PXLN T1 155", codePXLN, "frmPXLN", "txtT1", "155", "160",
              "First step timer moved from 155 to 160 ms: the relay sets it in steps of 10 ms from 100 ms.");
        ligne("PXLN T1 55", codePXLN, "frmPXLN", "txtT1", "55", "55", "");
        ligne("PXLN T3 155", codePXLN, "frmPXLN", "txtT3", "155", "160",
              "Third step timer moved from 155 to 160 ms: the relay sets it in steps of 10 ms.");
    }
    void pasDit() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QString, boite);
        QFETCH(QString, tape);
        QFETCH(QString, vu);
        QFETCH(QString, dit);
        ouvre(modele);
        QString montre;
        QStringList notes;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).alors([&](QWidget* w) {
            p.clique(reglage_test::ongletDe(w, boite)).tape(boite, tape).touche(Qt::Key_Tab);
            p.alors([&](QWidget* w) {
                 montre = controle<QLineEdit>(w, boite)->text();
                 notes = controle<QPlainTextEdit>(w, "txtEcarts")->toPlainText().split('\n');
             }).touche(Qt::Key_Escape).dans("frmQuery").clique("Command1(0)").dans("frmDémarre");
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(montre, vu);
        const QStringList deplacements = notes.filter(QStringLiteral(" moved from "));
        QCOMPARE(deplacements, dit.isEmpty() ? QStringList() : QStringList{dit});
        // Said first, in view above whatever gaps the line has.
        if (!dit.isEmpty()) QCOMPARE(notes.first(), dit);
    }

    // A fresh proposal in "Modify": a value typed in a timer box, then Tab
    // through the timer boxes after it. Each timer not set shows empty,
    // "not set", while the focus is in it, its labels nothing ("box/label"),
    // whatever the rule of the box left wrote into it.
    void focusSurNonReglee_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QStringList>("suivantes");
        const QStringList s321{"txtt3b/txt3b", "txtt4b/txt4b", "txtt2m/txt2m", "txtt3m/txt3m", "txtt4m/txt4m"};
        QTest::newRow("SA 511") << int(codeSA511) << "frmsa511" << "txttempo(0)" << "300"
                                << QStringList{"txttempo(1)", "txttempo(2)", "txttempo(3)", "txttempo(4)",
                                               "txttempo(5)", "txttempo(6)", "txttempo(7)"};
        QTest::newRow("EPAC") << int(codeEpac) << "frmEpac" << "txtt1" << "300"
                              << QStringList{"txtt2", "txtt3", "txtt4", "txtt5"};
        QTest::newRow("PD3A") << int(codePD3A) << "frmPD3A" << "TxtT1" << "300"
                              << QStringList{"txtT2", "txtT3", "txtT4"};
        QTest::newRow("PDS") << int(codePDS) << "frmPDS" << "txtt1" << "300"
                             << QStringList{"txtt2r", "txtt2n", "txtt3"};
        QTest::newRow("PXLC") << int(codePXLC) << "frmPXLC" << "txtt1dés" << "300"
                              << QStringList{"txtt2dés", "txtt3dés", "txtt4dés"};
        QTest::newRow("PXLP") << int(codePXLP) << "frmPXLP" << "txtT1dés" << "300"
                              << QStringList{"txtT2dés", "txtT3dés", "txtT4dés", "txtT5dés"};
        QTest::newRow("PXLN") << int(codePXLN) << "frmPXLN" << "txtT1" << "300"
                              << QStringList{"txtT2", "txtT3", "txtT4"};
        QTest::newRow("RAZOA") << int(codeRAZOA) << "frmRAZOA" << "txtt1dés" << "40"
                               << QStringList{"txtt2dés", "txtt3dés", "txtt4dés"};
        QTest::newRow("REL 100") << int(codeREL100) << "frmREL100" << "txtt1" << "300"
                                 << QStringList{"txtt2", "txtt3", "txtt4"};
        QTest::newRow("REZ1") << int(codeREZ1) << "frmREZ1" << "txtt2" << "300" << QStringList{"txtt3", "txtte"};
        QTest::newRow("RXAP") << int(codeRXAP) << "frmRXAP" << "txtt2" << "300" << QStringList{"txtt3", "txtt4"};
        // S321-5's rules write every timer into its box, from a timer or
        // from the out-of-step timers before them.
        QTest::newRow("S321-5, Z2PD typed") << int(codeS321) << "frmS321" << "txtt2b" << "300" << s321;
        QTest::newRow("S321-5, UBD typed") << int(codeS321) << "frmS321" << "txtdviv" << "20"
                                           << QStringList{"txtt2b/txt2b"} + s321;
    }
    void focusSurNonReglee() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QString, boite);
        QFETCH(QString, tape);
        QFETCH(QStringList, suivantes);
        ouvre(modele);
        QStringList vues, attendues;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).alors([&](QWidget* w) {
            p.clique(reglage_test::ongletDe(w, boite)).tape(boite, tape).touche(Qt::Key_Tab);
            for (const QString& s : suivantes) {
                const QString b = s.section('/', 0, 0), libelle = s.section('/', 1);
                attendues << b + QStringLiteral(": <not set>");
                p.alors([&, b, libelle](QWidget* w) {
                     QWidget* f = QApplication::focusWidget();
                     QString vu =
                         (f ? f->objectName() : QStringLiteral("<none>")) + QStringLiteral(": ") + vueBoite(w, b);
                     auto* l = libelle.isEmpty() ? nullptr : controle<QLabel>(w, libelle);
                     if (l && !l->text().isEmpty())
                         vu += QStringLiteral(", ") + libelle + QStringLiteral(" ") + l->text();
                     vues << vu;
                 }).touche(Qt::Key_Tab);
            }
            p.touche(Qt::Key_Escape).dans("frmQuery").clique("Command1(0)").dans("frmDémarre");
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(vues, attendues);
    }

    // S321-5 in "Modify": a timer typed, Tab; the next timer, not set, is
    // typed 0 (what the rule wrote there was 0), Tab, OK. It is set at 0,
    // in the window opened again too; one passed through stays not set.
    void zeroApresTab_data() {
        QTest::addColumn<QString>("tapeSuivante");
        QTest::addColumn<QStringList>("rouverte");
        QTest::newRow("0 typed") << "0" << QStringList{"300", "0", "<not set>"};
        QTest::newRow("passed through") << QString() << QStringList{"300", "<not set>", "<not set>"};
    }
    void zeroApresTab() {
        QFETCH(QString, tapeSuivante);
        QFETCH(QStringList, rouverte);
        const QStringList boites{"txtt2b", "txtt3b", "txtt4b"};
        ouvre(codeS321);
        QStringList vue;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmS321").alors([&](QWidget* w) {
            p.clique(reglage_test::ongletDe(w, "txtt2b")).tape("txtt2b", "300").touche(Qt::Key_Tab);
            // Typed key by key where the focus came, the box as it shows.
            for (const QChar c : tapeSuivante) p.touche(Qt::Key(c.unicode()));
            p.touche(Qt::Key_Tab).clique("Command1");
            regle(p, "frmS321", {}, boites, &vue);
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(vue, rouverte);
    }

    // PDS's timers typed and confirmed (PDS shares PD3A's T1 and T3), then
    // PD3A chosen for the selection: none of them is PD3A's, in its window
    // or on its paper.
    void pd3aApresPDS() {
        ouvre(codePDS);
        const QString pdf = fichierPdf();
        QStringList vuePDS, vuePD3A;
        QString papier;
        Pilote p;
        regle(p, "frmPDS",
              {{3, "txtt1", "20"}, {3, "txtt2r", "300"}, {3, "txtt2n", "400"}, {3, "txtt3", "800"}},
              {"txtt1", "txtt2r", "txtt2n", "txtt3"}, &vuePDS);
        // PD3A for the same substations, as the start window's Open
        // leaves the selection.
        p.dans("frmDémarre").fait([] {
            quitteSelection();
            selection.typeProtection = codePD3A;
            selection.nomProtection = QString::fromUtf8(modeleRelais(codePD3A)->nom);
            entreSelection(false);
            core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        });
        regle(p, "frmPD3A", {}, {"TxtT1", "txtT2", "txtT3", "txtT4"}, &vuePD3A);
        imprime(p, pdf, &papier);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(vuePDS, (QStringList{"20", "300", "400", "800"}));
        QCOMPARE(vuePD3A, QStringList(4, QStringLiteral("<not set>")));
        QVERIFY2(papier.contains(phrase("T1, T2, T3, T4")), qPrintable(papier.left(3000)));
        for (const char* r : {"1st step: T1 T1 = not set", "3rd step: T3 T3 = not set"})
            QVERIFY2(papier.contains(QLatin1String(r)), qPrintable(papier));
    }
};

QTEST_MAIN(TestTemporisations)
#include "tst_temporisations.moc"
