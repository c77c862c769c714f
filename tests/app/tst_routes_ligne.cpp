// The roads that compute, draw and print a setting on a selection's line,
// walked on a real display (tests/common/pilote.h): nothing is computed on a
// line the selection does not have; the paper draws the view the screen
// shows and says what the screen says of a line changed since.
#include "network/transit.h"
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmValeurTroisBouts.h"
#include "../persistence/base_test.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "persistence/sauvegarde.h"
#include "impression_test.h"
#include "pilote.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "outils_reglage.h"
#include "fenetre_papier.h"
#include "../persistence/base_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <map>

namespace {

using reglage_test::ongletDe;

// The load views each model offers, as the start-up fills them.
void vuesOffertes() {
    for (int m = 1; m <= nombreModeles; ++m) {
        for (int v = 0; v <= 2; ++v) core.vueDisponible[v][m] = true;
        core.vueDisponible[1][m] = modeleRelais(m)->vueMonophase;
    }
}

// The selection named, entered as Open enters it.
void entre(const QString& a, const QString& b, const QString& c, int modele) {
    quitteSelection();
    selection.nomPoste = a;
    selection.nomDepart = b;
    selection.nomPiquage = c;
    selection.typeProtection = modele;
    selection.lignePiquee = !c.isEmpty();
    entreSelection(selection.lignePiquee);
}

// The common 225 kV line (`km` long) entered for ALPHA - BRAVO and the
// model, both network windows confirmed.
void ligneEntree(int modele, double km = 50) {
    ligneDuNiveau(modele, 225, km, 2000, 1);
    selection.nomPoste = "ALPHA";
    selection.nomDepart = "BRAVO";
    selection.typeProtection = modele;
    entreSelection(false);
    core.optionsReseauSaisies = core.valeursReseauSaisies = true;
}

// The pages of a printed PDF, their dates and times left out.
QStringList pagesSansDates(const QString& pdf) {
    QStringList pages = pagesDuPdf(pdf);
    for (QString& page : pages) page.remove(QRegularExpression(QStringLiteral("\\d+/\\d+/\\d+|\\d+:\\d+(:\\d+)?")));
    return pages;
}

// The main window of the selection in front, shown as the start-up shows it.
frmDémarre* montre() {
    initDemarre();
    frmDémarre* f = charge<frmDémarre>();
    f->show();
    return f;
}

// The option of a load case other than the one chosen, offered to the model.
QString autreCas(frmDémarre* f) {
    for (QRadioButton* o : {f->chktriphasé, f->chkmaximal, f->chkmonophasé})
        if (!o->isChecked() && o->isEnabled()) return o->objectName();
    return QString();
}

}  // namespace

class TestRoutesLigne : public QObject {
    Q_OBJECT

    QTemporaryDir m_dossier;

    // The common 225 kV line entered for ALPHA - BRAVO, both network
    // windows confirmed, the model's main window on the screen.
    void ouvreLigne(int modele) {
        ligneEntree(modele);
        montre();
    }

    // The line's length typed in the network values window and OK; the
    // recalculation's windows answered, the proposal that follows left by
    // Escape.
    void changeLongueur(Pilote& p, const QString& km) {
        p.dans("frmDémarre")
            .menu("mnuValeursRéseau")
            .dans("frmréseauvaleurs")
            .tape(nomIndexe("txtlongueur", 1), km)
            .touche(Qt::Key_Tab);
        confirmeReseau(p);
    }

    // A network window's OK on PDS's line, the recalculation's windows
    // answered; the settings window that follows read by `lue`, then left by
    // Escape, or by its OK where `ok`.
    static void confirmeReseau(Pilote& p, bool ok = false, std::function<void(QWidget*)> lue = {}) {
        p.clique("Command1")
            .dans("frmValeurs")
            .touche(Qt::Key_Escape)
            .dans("frmReportCharge")
            .clique("Command2")
            .dans("frmPDS");
        if (lue) p.alors(std::move(lue));
        if (ok)
            p.clique("Command1");
        else
            p.touche(Qt::Key_Escape);
        p.dans("frmDémarre");
    }

    // Page by page, the text of the report printed by the menu "drawing" >
    // "print..." with every part chosen.
    QStringList imprime(Pilote& p) {
        const QString fichier = m_dossier.filePath(QStringLiteral("rapport.pdf"));
        imprimeParLeMenu(p, fichier);
        if (!p.roule()) return {p.erreur()};
        return pagesDuPdf(fichier);
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        MORCEAU_SEUL();
        nettoyageTest();
        vuesOffertes();
    }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmvaleurtroisbouts>();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // New names after a line entered for others, the model's network
    // options confirmed or not, its values not: a click on another load
    // case computes nothing (no recall of the values, no load window, no
    // settings window), says which network windows are still to confirm,
    // and leaves the case in force chosen.
    void casAvantLeReseau_data() {
        QTest::addColumn<bool>("options");
        QTest::addColumn<QString>("reste");
        QTest::newRow("network options confirmed") << true << "confirm its \"network values...\" (menu";
        QTest::newRow("neither window confirmed")
            << false << "confirm its \"network options...\" and its \"network values...\" (menu";
    }
    void casAvantLeReseau() {
        QFETCH(bool, options);
        QFETCH(QString, reste);
        ligneEntree(codeSA511, 10);
        entre("GOLF", "HOTEL", "", codeSA511);
        frmDémarre* f = montre();
        Pilote p;
        if (options) p.dans("frmDémarre").menu("mnuOptionsRéseau").dans("frmRéseauOptions").clique("Command1");
        QString cas, avant, message;
        p.dans("frmDémarre").alors([&](QWidget*) {
            cas = autreCas(f);
            for (QRadioButton* o : {f->chktriphasé, f->chkmonophasé, f->chkmaximal})
                if (o->isChecked()) avant = o->objectName();
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY(!cas.isEmpty());
        Pilote q;
        q.dans("frmDémarre")
            .clique(cas)
            .dans("frmMessage")
            .alors([&](QWidget*) { message = core.texteMessage; })
            .clique("lblMessage")
            .dans("frmDémarre");
        QVERIFY2(q.roule(), qPrintable(q.erreur()));
        QVERIFY2(message.startsWith("The network of this line is not entered yet: " + reste), qPrintable(message));
        QCOMPARE(q.fenetresVues(), (QStringList{"frmDémarre", "frmMessage", "frmDémarre"}));
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY(!reglageConfirme(codeSA511));
        QVERIFY(controle<QRadioButton>(f, avant)->isChecked());
        QVERIFY(!controle<QRadioButton>(f, cas)->isChecked());
    }

    // Printed before the network of new names is entered, page 2 says that
    // the line's values it prints are not this line's.
    void imprimeAvantLeReseau() {
        ligneEntree(codePDS);
        entre("GOLF", "HOTEL", "", codePDS);
        montre();
        Pilote p;
        const QStringList pages = imprime(p);
        QVERIFY(pages.size() >= 2);
        QVERIFY2(pages[1].simplified().contains(
                     "The network of this line is not entered yet: confirm its \"network options...\" and its "
                     "\"network values...\" (menu \"network\"); the values below are not this line's."),
                 qPrintable(pages[1].left(800)));
    }

    // A new three-ended selection after a two-ended line: the network
    // options say whose values they show, and their OK refuses C's
    // transformers and the ends' maximal currents at 0, naming each; typed,
    // OK takes them.
    void troisBoutsApresDeuxBouts() {
        ligneEntree(codePDS);
        entre("FER", "GRES", "HOUILLE", codePDS);
        montre();
        QString reprise, refus;
        Pilote p;
        p.dans("frmDémarre")
            .menu("mnuOptionsRéseau")
            .dans("frmRéseauOptions")
            .alors([&](QWidget* w) {
                auto* l = controle<QLabel>(w, "lblReprise");
                if (l && l->isVisible()) reprise = l->text();
            })
            .clique("Command1")
            .dans("frmMessage")
            .alors([&](QWidget*) { refus = core.texteMessage; })
            .clique("lblMessage")
            .dans("frmRéseauOptions")
            .tape("txtxaz", "100")
            .touche(Qt::Key_Tab)
            .clique(nomIndexe("TitreOnglet", 3));
        for (const char* b : {"txtita", "txtitb", "txtitc"}) p.tape(b, "400").touche(Qt::Key_Tab);
        p.clique("Command1").dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(reprise, QString("These values are those of the line ALPHA - BRAVO, entered before: check each one "
                                  "for this line."));
        QCOMPARE(refus, QString("Each end of the line needs its values; these are 0: impedance of the transformers "
                                "at substation C, maximal current running through A, maximal current running "
                                "through B, maximal current running through C. Type each one."));
        QVERIFY(core.optionsReseauSaisies);
        QCOMPARE(reseau.typeLigne, int16_t(3));
        QCOMPARE(reseau.xTransfoC, 100.0f);
        QCOMPARE(reseau.transitMaxA, 400.0);
        QCOMPARE(reseau.transitMaxC, 400.0);
    }

    // RAZOA confirmed on the single-phase view, then the three-phase view
    // chosen on the main window: the paper draws the view the screen shows,
    // captioned so, with the setting confirmed.
    void vueChoisieImprimee() {
        ouvreLigne(codeRAZOA);
        Pilote p;
        p.dans("frmDémarre")
            .clique("chkmonophasé")
            .clique("chkréglertout")
            .clique("cmdextra")
            .dans("frmRAZOA")
            .clique("Command1")
            .dans("frmDémarre")
            .clique("chktriphasé");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY(reglageConfirme(codeRAZOA));
        QCOMPARE(reglageConfirme(codeRAZOA)->reseau.casTransit, int16_t(1));
        QCOMPARE(libelleCas(reseau.casTransit), QString("three-phase report"));
        const QString avant = elementsTrace();
        Pilote q;
        const QStringList pages = imprime(q);
        QVERIFY(pages.size() >= 2);
        QVERIFY2(pages[0].contains("three-phase report") && !pages[0].contains("single phase report"),
                 qPrintable(pages[0]));
        QVERIFY2(!pages.join(' ').contains("Proposal"), qPrintable(pages[1].left(600)));
        QCOMPARE(elementsTrace(), avant);
    }

    // A setting confirmed, then the line's length changed and the proposal
    // that follows left by Escape: page 1's diagnostics box says, as the
    // diagnostics window does, that the checks were run on the earlier line.
    void diagnosticsImprimesLigneChangee() {
        ouvreLigne(codePDS);
        Pilote p;
        p.dans("frmDémarre").clique("chkréglertout").clique("cmdextra").dans("frmPDS").clique("Command1");
        changeLongueur(p, "40");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        const AssiseReglage a = assiseReglage(codePDS);
        QVERIFY(a.ligneChangee());
        Pilote q;
        const QStringList pages = imprime(q);
        QVERIFY(!pages.isEmpty());
        const QString page1 = pages[0].simplified();
        QVERIFY2(page1.contains(a.phraseControles()), qPrintable(page1));
        QVERIFY(a.phraseControles().endsWith("These checks were run on that line."));
    }

    // On a line changed since the setting was confirmed, another load case
    // chosen: the plot draws the setting over its own line in the view
    // chosen, its load area the one that view has on that line, as when
    // that line is the one typed.
    void vueChoisieSurLigneChangee() {
        ouvreLigne(codePDS);
        Pilote p;
        p.dans("frmDémarre").clique("chkréglertout").clique("cmdextra").dans("frmPDS").clique("Command1");
        changeLongueur(p, "40");
        p.dans("frmDémarre").clique("chkmaximal");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY(assiseReglage(codePDS).ligneChangee());
        QVERIFY(reglageConfirme(codePDS)->reseau.casTransit != reseau.casTransit);
        const QString vu = elementsTrace();
        // The same setting drawn with its own line typed, in that view.
        reseau = reglageConfirme(codePDS)->reseau;
        choisitOption(charge<frmDémarre>()->chkmaximal);
        QVERIFY(!assiseReglage(codePDS).ligneChangee());
        QCOMPARE(vu, elementsTrace());
    }

    // The record's view is the view shown: the load case chosen and the
    // plot window zoomed are kept at once, not only as the main window
    // closes.
    void vueRetenueAussitot() {
        ouvreLigne(codePDS);
        frmDémarre* f = charge<frmDémarre>();
        Pilote p;
        p.dans("frmDémarre").clique("chkmaximal").menu("mnuZoomIn");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        const VueReglage* v = vueReglage(codePDS);
        QVERIFY(v);
        QCOMPARE(v->casTransit, int16_t(2));
        QCOMPARE(v->largeur, double(f->imgCaractéristique->scaleWidth()));
        QCOMPARE(v->gauche, double(f->imgCaractéristique->scaleLeft()));
        // Closed and opened again on the selection, as "change substation"
        // does, the main window shows that view: nothing is copied as it
        // closes.
        const VueReglage avant = *v;
        decharge<frmDémarre>();
        QCOMPARE(vueEnFront().largeur, avant.largeur);
        core.traceInitialise = core.fenetreInitialisee = false;
        f = charge<frmDémarre>();
        rafraichitTrace();
        // Taken up again, the view is widened to the whole characteristic.
        QVERIFY(double(f->imgCaractéristique->scaleWidth()) >= avant.largeur);
        QCOMPARE(vueReglage(codePDS)->largeur, double(f->imgCaractéristique->scaleWidth()));
        QVERIFY(f->chkmaximal->isChecked());
    }

    // In "Modify", SA 511 confirmed with X + A typed, then the line changed
    // in a network window: the settings window that follows opens in
    // "Modify" on the values typed, worked out on the new line (no proposal,
    // nothing it would replace), and left with Escape the main window is
    // still in "Modify"; "set" opens the same, a tab to the left asks
    // nothing, and OK confirms X + A as typed on the new line.
    void modeGardeApresReseau_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("onglet");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("texte");
        QTest::newRow("CT 2000/5") << "mnuOptionsRéseau" << "frmRéseauOptions" << "TitreOnglet(1)" << "Option3d2(5)"
                                   << QString();
        QTest::newRow("length 55 km") << "mnuValeursRéseau" << "frmréseauvaleurs" << QString() << "txtlongueur(1)"
                                      << "55";
    }
    void modeGardeApresReseau() {
        QFETCH(QString, menu);
        QFETCH(QString, fenetre);
        QFETCH(QString, onglet);
        QFETCH(QString, boite);
        QFETCH(QString, texte);
        ouvreLigne(codeSA511);
        frmDémarre* f = charge<frmDémarre>();
        struct Vue {
            bool proposition = true;
            QString xv, notes;
        } suite, rouverte;
        const auto lit = [](Vue& v) {
            return [&v](QWidget* w) {
                v.proposition = core.modeReglerTout;
                v.xv = controle<QLineEdit>(w, "txtxv")->text();
                v.notes = controle<QPlainTextEdit>(w, "txtEcarts")->toPlainText();
            };
        };
        bool modifierApres = false;
        Pilote p;
        p.dans("frmDémarre")
            .clique("chkpanneauprotection")
            .clique("cmdextra")
            .dans("frmsa511")
            .clique("TitreOnglet(1)")
            .tape("txtxv", "20")
            .touche(Qt::Key_Tab)
            .clique("Command1")
            .dans("frmDémarre")
            .menu(menu)
            .dans(fenetre);
        if (!onglet.isEmpty()) p.clique(onglet);
        if (texte.isEmpty())
            p.clique(boite, 8);
        else
            p.tape(boite, texte).touche(Qt::Key_Tab);
        p.clique("Command1")
            .dans("frmValeurs")
            .touche(Qt::Key_Escape)
            .dans("frmReportCharge")
            .clique("Command2")
            .dans("frmsa511")
            .alors(lit(suite))
            .touche(Qt::Key_Escape)
            .dans("frmDémarre")
            .alors([&](QWidget*) { modifierApres = f->chkpanneauprotection->isChecked() && !core.modeReglerTout; })
            .clique("cmdextra")
            .dans("frmsa511")
            .alors(lit(rouverte))
            .clique("TitreOnglet(3)")
            .clique("TitreOnglet(1)")
            .clique("Command1")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        for (const Vue* v : {&suite, &rouverte}) {
            QVERIFY(!v->proposition);
            QCOMPARE(v->xv, QString("20,00"));
            QVERIFY2(!v->notes.contains("OK replaces"), qPrintable(v->notes));
        }
        QVERIFY(modifierApres);
        QVERIFY(f->chkpanneauprotection->isChecked());
        const ReglageConfirme* c = reglageConfirme(codeSA511);
        QVERIFY(c);
        QCOMPARE(c->reglages.SA511_xv, 20.0);
        QVERIFY(!assiseReglage(codeSA511).ligneChangee());
    }

    // The whole run from the start window: SA 511 confirmed on the 400 kV
    // line ALPHA - BRAVO (2000/1) in "Return", printed; "Change..." to PDS on
    // the same names, confirmed; there the CT's secondary changed to 5 A in
    // the network options, the follow-up confirmed; "Change..." to SA 511,
    // printed; back to PDS, the secondary 1 A again. SA 511 taken again,
    // "Modify", "set": the window shows SA 511 as confirmed (its secondary
    // values with their own primaries, not the 5 A ratio's). Its pages print
    // it so on 1 A, and on 5 A, where they add that the line has changed.
    void tcAllerRetourAutreModele() {
        BaseTest base;
        selection.repertoireIni = m_dossier.path();
        ligneDuNiveau(codeSA511, 400, 60, 2000, 1);
        selection.nomPoste = "ALPHA";
        selection.nomDepart = "BRAVO";
        selection.typeProtection = codeSA511;
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        initPoliceImpression();
        std::map<QString, QString> confirme, rouvert;
        std::array<QStringList, 3> papiers;
        Pilote p;
        const auto imprime = [&](size_t i) {
            const QString pdf = m_dossier.filePath(QStringLiteral("sa511-%1.pdf").arg(i));
            imprimeParLeMenu(p, pdf, [&papiers, pdf, i] { papiers[i] = pagesSansDates(pdf); });
        };
        // The start window's names, Open, the model chosen.
        const auto ouvre = [&p](int modele) {
            p.dans("frmtitre")
                .tape("txtposte", "ALPHA")
                .tape("txtDépart", "BRAVO")
                .clique("txtProtection")
                .clique("cmdOK")
                .dans("frmChoixProtection")
                .clique(nomIndexe("Option3D1", modele), 4)
                .clique("Command1")
                .dans("frmDémarre");
        };
        const auto change = [&p, &ouvre](int modele) {
            p.menu("mnuChangerPoste");
            ouvre(modele);
        };
        const auto secondaire = [&p](int in) {
            p.menu("mnuOptionsRéseau")
                .dans("frmRéseauOptions")
                .clique("TitreOnglet(1)")
                .clique(nomIndexe("Option3d2", in), 8);
            confirmeReseau(p, true);
        };
        const auto sa511 = [&p](std::map<QString, QString>& vu) {
            p.clique("chkpanneauprotection")
                .clique("cmdextra")
                .dans("frmsa511")
                .alors([&vu](QWidget* w) { vu = vueReglage(w); })
                .touche(Qt::Key_Escape)
                .dans("frmDémarre");
        };
        p.fait([] { Main(); });
        ouvre(codeSA511);
        p.clique("chkréglertout").clique("cmdextra").dans("frmsa511").clique("Command1").dans("frmDémarre");
        sa511(confirme);
        imprime(0);
        change(codePDS);
        p.clique("chkréglertout").clique("cmdextra").dans("frmPDS").clique("Command1").dans("frmDémarre");
        secondaire(5);
        change(codeSA511);
        imprime(1);
        change(codePDS);
        secondaire(1);
        change(codeSA511);
        sa511(rouvert);
        imprime(2);
        p.clique("cmdQuitter");
        QVERIFY2(p.roule(), qPrintable(p.erreur() + " " + p.fenetresVues().join(' ')));
        QCOMPARE(reglageConfirme(codePDS)->reseau.courantSecondaire, 1.0f);
        QVERIFY(!confirme.empty());
        QVERIFY2(!confirme["lblXV"].isEmpty(), "X + A's primary");
        const QStringList d = differencesVue(confirme, rouvert, QStringLiteral("confirmed"));
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
        QVERIFY(papiers[0].size() >= 2);
        QCOMPARE(papiers[2], papiers[0]);
        QCOMPARE(papiers[1].size(), papiers[0].size());
        const QString phrase = QStringLiteral("This setting was computed on the line as it stood (CT 2000/1 A); the line "
                                              "has changed since (CT 2000/5 A).");
        for (int i = 0; i < papiers[0].size(); ++i) {
            const QString page = papiers[1][i].simplified();
            QVERIFY2(page.contains(phrase), qPrintable(page));
            // Page 1's checks are said to be that line's.
            const QStringList mots = QString(page).remove(phrase).remove("These checks were run on that line.").split(' ', Qt::SkipEmptyParts);
            QCOMPARE(mots, papiers[0][i].simplified().split(' '));
        }
    }

    // PDS in "Modify" on a 12 km line: X2 typed, then X3 as the gap that
    // brings asks, and the slow second step timer; OK. The length changed to
    // 14 km in the network values and the follow-up left by Escape. "set" in
    // "Modify" opens on the values typed, worked out again on the 14 km line,
    // with nothing it would replace; in "Return" it proposes afresh, saying
    // what its OK replaces.
    void ligneChangeeModifierGarde() {
        ligneEntree(codePDS, 12);
        montre();
        struct Vue {
            std::map<QString, QString> tout;
            bool proposition = true;
        } avant, suite, modifier, retour;
        const auto lit = [](Vue& v) {
            return [&v](QWidget* w) {
                v.tout = vueReglage(w);
                v.proposition = core.modeReglerTout;
            };
        };
        QString x2, x3, ecart;
        Pilote p;
        p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans("frmPDS").alors([&](QWidget* w) {
            const QLocale fr(QLocale::French);
            x2 = fr.toString(fr.toDouble(controle<QLineEdit>(w, "txtX2_bt")->text()) * 1.1, 'f', 2);
            // Left, the box shows the value its steps set.
            p.clique(ongletDe(w, "txtX2_bt")).tape("txtX2_bt", x2).touche(Qt::Key_Tab).alors([&](QWidget* w) {
                x2 = controle<QLineEdit>(w, "txtX2_bt")->text();
                ecart = controle<QPlainTextEdit>(w, "txtEcarts")->toPlainText();
                static const QRegularExpression demande(QStringLiteral("Raise X3 to (\\d+,\\d+) ΩS or more"));
                x3 = demande.match(ecart).captured(1);
                QVERIFY2(!x3.isEmpty(), qPrintable(ecart));
                p.tape("txtX3_bt", x3).touche(Qt::Key_Tab).alors([&](QWidget* w) {
                    x3 = controle<QLineEdit>(w, "txtX3_bt")->text();
                });
                p.clique(ongletDe(w, "txtt2n")).tape("txtt2n", "450").touche(Qt::Key_Tab);
                p.alors(lit(avant)).clique("Command1").dans("frmDémarre");
            });
        });
        p.menu("mnuValeursRéseau")
            .dans("frmréseauvaleurs")
            .tape(nomIndexe("txtlongueur", 1), "14")
            .touche(Qt::Key_Tab);
        confirmeReseau(p, true, lit(suite));
        p.clique("cmdextra").dans("frmPDS").alors(lit(modifier)).touche(Qt::Key_Escape).dans("frmDémarre");
        p.clique("chkréglertout").clique("cmdextra").dans("frmPDS").alors(lit(retour)).touche(Qt::Key_Escape);
        p.dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur() + " " + p.fenetresVues().join(' ')));
        const ReglageConfirme* c = reglageConfirme(codePDS);
        QVERIFY(c);
        QCOMPARE(c->reglages.PDS_t2n, int16_t(450));
        QVERIFY2(!avant.tout["txtEcarts"].contains("Raise X3"), qPrintable(avant.tout["txtEcarts"]));
        for (Vue* v : {&suite, &modifier}) {
            QVERIFY(!v->proposition);
            QCOMPARE(v->tout["txtX2_bt"], x2);
            QCOMPARE(v->tout["txtX3_bt"], x3);
            QCOMPARE(v->tout["txtt2n"], QString("450"));
            QVERIFY2(!v->tout["txtEcarts"].contains("OK replaces"), qPrintable(v->tout["txtEcarts"]));
        }
        // The follow-up's OK confirmed them on the 14 km line.
        QCOMPARE(c->reseau.trLongueur[1], 14.0);
        QVERIFY2(!modifier.tout["txtEcarts"].contains("has changed since"), qPrintable(modifier.tout["txtEcarts"]));
        QVERIFY(retour.proposition);
        QVERIFY2(retour.tout["txtX2_bt"] != x2, qPrintable(retour.tout["txtX2_bt"]));
        QVERIFY2(retour.tout["txtEcarts"].contains(QStringLiteral("OK replaces these values of the confirmed setting "
                                                                 "with those shown:\n- Second zone reactance (X2): %1 → %2")
                                                      .arg(x2, retour.tout["txtX2_bt"])),
                 qPrintable(retour.tout["txtEcarts"]));
    }

    // A three-phase transit current typed 0 (not given) in the network
    // options: kept, shown again as typed and printed so.
    void courantNulGarde() {
        ouvreLigne(codePDS);
        QString vu;
        Pilote p;
        p.dans("frmDémarre")
            .menu("mnuOptionsRéseau")
            .dans("frmRéseauOptions")
            .clique("TitreOnglet(3)")
            .tape("txtittri", "0")
            .touche(Qt::Key_Tab);
        confirmeReseau(p);
        p.menu("mnuOptionsRéseau")
            .dans("frmRéseauOptions")
            .clique("TitreOnglet(3)")
            .alors([&](QWidget* w) { vu = controle<QLineEdit>(w, "txtittri")->text(); })
            .clique("Command2")
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(vu, QString("0"));
        QCOMPARE(reseau.transitTri, 0.0);
        Pilote q;
        const QString papier = imprime(q).join(' ').simplified();
        QVERIFY2(papier.contains("Maximal current before three phase load report : 0 A"), qPrintable(papier));
    }

    // A CT secondary of 3,3 A typed in the network options' "other" box,
    // left by Tab, OK: kept to its tenth, shown so again, the ratio worked
    // out on it, and saved so in the relay's record.
    void secondaireAuDixieme() {
        const BaseTest base;
        ouvreLigne(codePDS);
        selection.numeroProtection = 1;
        QString vu;
        bool autre = false;
        {
            Pilote p;
            p.dans("frmDémarre")
                .menu("mnuOptionsRéseau")
                .dans("frmRéseauOptions")
                .clique("TitreOnglet(1)")
                .clique("chkcustomis", 4)
                .tape("txtcustomis", "3,3")
                .touche(Qt::Key_Tab);
            confirmeReseau(p);
            p.menu("mnuOptionsRéseau")
                .dans("frmRéseauOptions")
                .clique("TitreOnglet(1)")
                .alors([&](QWidget* w) {
                    vu = controle<QLineEdit>(w, "txtcustomis")->text();
                    autre = controle<QRadioButton>(w, "chkcustomis")->isChecked();
                })
                .clique("Command2")
                .dans("frmDémarre");
            QVERIFY2(p.roule(), qPrintable(p.erreur()));
        }
        QCOMPARE(vu, QString("3,3"));
        QVERIFY(autre);
        QCOMPARE(reseau.courantSecondaire, 3.3f);
        QCOMPARE(reseau.rapportTC, 2000 / 3.3);
        selection.nomProtection = "PDS";
        core.indexModeleChoisi = codePDS;
        QVERIFY(sauveTout());
        // The record's last value is the secondary.
        const auto ligne = base.lignes(QStringLiteral(R"(SELECT "Valeur" FROM "TR" WHERE "id_key" = %1 )"
                                                      R"(ORDER BY "id_pos" DESC LIMIT 1)")
                                           .arg(selection.idReglageCourant));
        QCOMPARE(ligne.size(), 1);
        QCOMPARE(ligne[0][0].toFloat(), 3.3f);
    }

    // Escape closes the three-ended recall of the values, as it closes the
    // two-ended one.
    void echapRappelTroisBouts() {
        ligneDuNiveau(codePDS, 225, 50, 2000, 1);
        Pilote p;
        p.fait([] { montreModal(charge<frmvaleurtroisbouts>()); })
            .dans("frmvaleurtroisbouts")
            .touche(Qt::Key_Escape);
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QVERIFY(!estChargee<frmvaleurtroisbouts>());
    }
};

QTEST_MAIN(TestRoutesLigne)
#include "tst_routes_ligne.moc"
