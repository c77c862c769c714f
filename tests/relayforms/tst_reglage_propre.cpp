// A relay's setting is its own: a settings window never opens on values
// another line or another model left in the shared settings (it opens as in
// a fresh run, on the proposal, and says so), and a window left without OK
// or "Keep" leaves the setting, the plot and the paper as they were before
// it opened, in either mode.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/etat_impression.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/saisie.h"
#include "core/selection.h"
#include "core/variables.h"
#include "fenetre_papier.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "printing/travail.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QAbstractButton>
#include <QLabel>
#include <QApplication>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>

namespace {
const QString pasEncore = QStringLiteral("This relay has no setting on this line yet: the proposal is shown.");

std::map<QString, QString> vue(QWidget* d) { return vueReglage(d); }

QStringList differences(const std::map<QString, QString>& attendu, const std::map<QString, QString>& vu) {
    return differencesVue(attendu, vu, QStringLiteral("fresh"));
}

// The start of a run: no window, the state a fresh run starts with, the
// main window open (its load computes the network the line then replaces).
void debut() {
    dechargeFenetresReglage();
    decharge<frmDémarre>();
    laisseEvenements();
    nettoyageTest();
    charge<frmDémarre>();
}

// The lines of the run, each with its names; line 4 is line 1 on current
// transformers of 5 A secondary, where an RXAP is set within its taps.
void ligne(int n, int modele) {
    static const char* const noms[][2] = {{"TAVEL", "REALTOR"}, {"LUCCIANA", "CASTIRLA"}, {"CORTE", "PONTE"}};
    switch (n) {
    case 2: ligneDuNiveau(modele, 90, 40, 800, 1); break;
    case 3: ligneDuNiveau(modele, 63, 30, 400, 1); break;
    case 4: ligneDuNiveau(modele, 225, 50, 2000, 5); break;
    default: ligneDuNiveau(modele, 225, 50, 2000, 1); break;
    }
    const int i = n >= 1 && n <= 3 ? n - 1 : 0;
    selection.nomPoste = noms[i][0];
    selection.nomDepart = noms[i][1];
    selection.nomPiquage.clear();
}

// "Change…": the main window closes, the next selection is taken and the
// main window opens on it; nothing of the settings is touched.
void change(int n, int modele) {
    decharge<frmDémarre>();
    laisseEvenements();
    charge<frmDémarre>();
    ligne(n, modele);
}

// "set" in the mode given: what the window shows as it opens, then `dans`
// (OK when none).
std::map<QString, QString> regle(int modele, bool proposition, const std::function<void(FenetreReglage*)>& dans = {}) {
    std::map<QString, QString> v;
    selection.typeProtection = modele;
    core.modeReglerTout = proposition;
    ScriptModal::ajoute([&](QDialog* d) {
        v = vue(d);
        auto* w = dynamic_cast<FenetreReglage*>(d);
        if (dans)
            dans(w);
        else
            w->Command1->click();
    });
    chargeProtection(false);
    ScriptModal::vide();
    return v;
}

// Leaves the window by Escape; a question is answered "Drop".
void quitteEnAbandonnant(FenetreReglage* w, QStringList* questions = nullptr) {
    ScriptModal::ajoute([questions](QDialog* q) {
        if (questions) questions->push_back(core.texteMessage);
        for (QPushButton* b : q->findChildren<QPushButton*>())
            if (b->text().remove('&') == "Drop") b->click();
    });
    QTest::keyClick(w, Qt::Key_Escape);
    laisseEvenements();
}

// A box typed on its page with a value, and left; false when the window
// has no such box.
bool tape(FenetreReglage* w, const QString& nom, const QString& valeur) {
    auto* b = controle<QLineEdit>(w, nom);
    if (!b) return false;
    for (int i = 0; i < w->nombreOnglets(); ++i)
        if (w->Options[size_t(i)]->isAncestorOf(b) && i != w->ongletCourant)
            reglage_test::clique(w, nomIndexe("TitreOnglet", i));
    saisit(b, valeur);
    return true;
}

// A box of each model and a value its range takes, other than the one a
// setting on the test lines holds.
const std::pair<QString, QString>& uneSaisie(int modele) {
    static const std::map<int, std::pair<QString, QString>> saisies{
        {codeSA511, {"txtdeltar", "4,6"}},   {codeEpac, {"txtX(2)", "20"}},      {codePD3A, {"txtX1_bt", "12,5"}},
        {codePDS, {"txtX1_bt", "7"}},         {codePXLC, {"txtX4_bt", "16"}},     {codePXLP, {"txtx2_bt", "18"}},
        {codePXLN, {"txt_Io", "30"}},         {codeRAZOA, {"txtZf_bt", "10"}},    {codeREL100, {"txtx1", "5"}},
        {codeREZ1, {"txt_r_1des", "20"}},     {codeRXAP, {"txtX1_bt", "5,3"}},    {codeS321, {"txtr1_bt", "29,6"}},
    };
    return saisies.at(modele);
}

// That box typed on its page and left.
bool tapeUneValeur(FenetreReglage* w, int modele) {
    const auto& [nom, valeur] = uneSaisie(modele);
    return tape(w, nom, valeur);
}

using reglage_test::pageDe;

// What the user has of a setting: its stored record, the plot and the
// printed settings pages.
struct Etat {
    QStringList valeurs;
    QString trace;
    QString papier;
};
}  // namespace

class TestReglagePropre : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

    Etat etat() {
        Etat e;
        for (const QVariant& v : modeleRelais(selection.typeProtection)->valeurs()) e.valeurs << v.toString();
        e.trace = elementsTrace();
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        options.partiesImprimees = {false, true, true};
        options.nombreCopies = 1;
        const QString fichier = pdf.suivant();
        imprimeDemarre();
        e.papier = texteDuPdf(fichier).remove(QRegularExpression("\\d+[:/]\\d+([:/]\\d+)?"));
        return e;
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() { MORCEAU_SEUL(); }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // Models set one after the other, each on another line after
    // "Change…", some with a value typed; then a model opened on the next
    // line: its window shows what it shows in a fresh run on that line, in
    // either mode, and says the proposal is shown.
    void autreLigne_data() {
        QTest::addColumn<QStringList>("suite");
        QTest::addColumn<bool>("proposition");
        // Each step: the model's code, then the box typed and its value.
        const QList<QStringList> suites = {
            {"2", "7"},                         // EPAC, PXLN
            {"6", "12", "5", "1", "6"},         // PXLP, S321-5, PXLC, SA 511, PXLP
            {"5", "11", "4"},                   // PXLC, RXAP, PDS
            {"1", "2 txtX(1) 10", "1"},         // SA 511, EPAC (zone 1 10), SA 511
            {"4 txtt1 100", "3"},               // PDS (TA 100), PD3A
            {"4 txtt1 100", "6"},               // PDS (TA 100), PXLP
            {"8 txtt2dés 300", "5"},            // RAZOA (T2 300), PXLC
            {"2", "9"},                         // EPAC, REL 100
            {"5", "8"},                         // PXLC, RAZOA
            {"3", "10"},                        // PD3A, REZ1
            {"4", "11"},                        // PDS, RXAP
            {"11", "12"},                       // RXAP, S321-5
            {"2", "1"},                         // EPAC, SA 511
            {"9", "2"},                         // REL 100, EPAC
        };
        for (const QStringList& suite : suites)
            for (bool p : {false, true}) {
                QStringList noms;
                for (const QString& etape : suite) noms << modeleRelais(etape.section(' ', 0, 0).toInt())->nom;
                QTest::addRow("%s, %s", qPrintable(noms.join(" then ")), p ? "Return" : "Modify") << suite << p;
            }
    }
    void autreLigne() {
        QFETCH(QStringList, suite);
        QFETCH(bool, proposition);
        const int dernier = suite.last().toInt();
        const int ligneFinale = int(suite.size() - 1) % 3 + 1;
        debut();
        ligne(ligneFinale, dernier);
        const auto frais = regle(dernier, proposition);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY2(frais.at("txtEcarts").endsWith(pasEncore), qPrintable(frais.at("txtEcarts")));

        debut();
        for (int i = 0; i + 1 < suite.size(); ++i) {
            const QStringList etape = suite[i].split(' ');
            const int modele = etape[0].toInt();
            change(i % 3 + 1, modele);
            regle(modele, false, [&](FenetreReglage* w) {
                if (etape.size() == 3) QVERIFY(tape(w, etape[1], etape[2]));
                w->Command1->click();
            });
            QVERIFY(reglagesConfirmesPour(modele));
        }
        change(ligneFinale, dernier);
        const auto vu = regle(dernier, proposition);
        const QStringList d = differences(frais, vu);
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
        // Its OK made it this relay's setting: the next opening says nothing
        // more of a proposal.
        QVERIFY(reglagesConfirmesPour(dernier));
        QVERIFY(!regle(dernier, false).at("txtEcarts").contains(pasEncore));
    }

    // After "Change…", before any "set": the relay is not computed, and its
    // printed pages are those a fresh run prints on the new line, not the
    // setting another line left.
    void papierAutreLigne() {
        debut();
        ligne(2, codePXLN);
        selection.typeProtection = codePXLN;
        const Etat frais = etat();

        debut();
        ligne(1, codeEpac);
        regle(codeEpac, false, [](FenetreReglage* w) {
            QVERIFY(tape(w, "txtX(1)", "10"));
            w->Command1->click();
        });
        change(2, codePXLN);
        selection.typeProtection = codePXLN;
        reglages.calcul.calculFini(false);
        rafraichitTrace();
        QCOMPARE(etat().papier, frais.papier);
        // EPAC's setting is still there for its own relay.
        QVERIFY(reglagesConfirmesPour(codeEpac) || reglages.proprietaire.modele == codeEpac);
        QCOMPARE(reglages.SA511_x[1], 10.0);
    }

    // A model chosen at "Change…" is proposed as the main window loads, on
    // the line still in memory; the new line's values are then entered. Its
    // setting was never confirmed: "set" in "Modify" opens on the proposal
    // for the new line, as a fresh run on that line does, not on the one the
    // load made for the line before.
    void nouvelleLigneApresLeChoix_data() {
        QTest::addColumn<int>("modele");
        QTest::newRow("PXLP") << int(codePXLP);
        QTest::newRow("PDS") << int(codePDS);
        QTest::newRow("S321-5") << int(codeS321);
    }
    void nouvelleLigneApresLeChoix() {
        QFETCH(int, modele);
        debut();
        ligne(2, modele);
        const auto frais = regle(modele, false, [](FenetreReglage* w) { quitteEnAbandonnant(w); });

        // "Change…" to line 2's names with the model: the main window loads
        // on line 1's values, still in memory; then line 2's values.
        debut();
        ligne(1, modele);
        selection.nomPoste = "LUCCIANA";
        selection.nomDepart = "CASTIRLA";
        chargeProtection(true);
        ligne(2, modele);
        const auto vu = regle(modele, false, [](FenetreReglage* w) { quitteEnAbandonnant(w); });
        QVERIFY2(vu.at("txtEcarts").endsWith(pasEncore), qPrintable(vu.at("txtEcarts")));
        const QStringList d = differences(frais, vu);
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
    }

    // The model is proposed as the main window loads, on the line in memory;
    // the user then enters the new line and leaves by Escape the window that
    // opens after the network window. Printed before any "set", the pages
    // hold the proposal for the line entered (what "set" then shows), as
    // after "Change…" to that line, not the one made for the line before.
    void papierAvantLePremierReglage_data() { nouvelleLigneApresLeChoix_data(); }
    void papierAvantLePremierReglage() {
        QFETCH(int, modele);
        debut();
        ligne(2, modele);
        selection.typeProtection = modele;
        chargeProtection(true);
        const Etat frais = etat();

        debut();
        ligne(1, modele);
        selection.nomPoste = "LUCCIANA";
        selection.nomDepart = "CASTIRLA";
        selection.typeProtection = modele;
        chargeProtection(true);
        ligne(2, modele);
        regle(modele, true, [](FenetreReglage* w) { quitteEnAbandonnant(w); });
        const QStringList attendu = frais.papier.split('\n'), imprime = etat().papier.split('\n');
        QStringList d;
        for (qsizetype i = 0; i < std::max(attendu.size(), imprime.size()); ++i)
            if (attendu.value(i) != imprime.value(i))
                d << "after Change… \"" + attendu.value(i) + "\", printed \"" + imprime.value(i) + "\"";
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
    }

    // A relay never confirmed on this line, proposed as the main window
    // loads, prints as a proposal: every page says so in the band that
    // names the relay, once; after OK has confirmed it, none does.
    void marqueProposition_data() {
        QTest::addColumn<int>("modele");
        for (int m = codeSA511; m <= codeS321; ++m) QTest::newRow(modeleRelais(m)->nom) << m;
    }
    void marqueProposition() {
        QFETCH(int, modele);
        const QString marque = "Proposal: no setting confirmed for this relay on this line";
        const auto pages = [&] {
            impression.nomPolice = "Arial";
            impression.uniteImpression = 1.0;
            options.partiesImprimees = {true, true, true};
            options.nombreCopies = 1;
            const QString fichier = pdf.suivant();
            imprimeDemarre();
            return pagesDuPdf(fichier);
        };
        debut();
        ligne(1, modele);
        selection.typeProtection = modele;
        chargeProtection(true);
        QVERIFY(reglages.calcul.calcule());
        const QStringList proposees = pages();
        QVERIFY(proposees.size() >= 2);
        for (const QString& page : proposees) QVERIFY2(page.simplified().count(marque) == 1, qPrintable(page));

        regle(modele, true);
        QVERIFY(reglagesConfirmesPour(modele));
        const QStringList reglees = pages();
        QCOMPARE(reglees.size(), proposees.size());
        for (const QString& page : reglees) QVERIFY2(!page.contains("Proposal"), qPrintable(page));
    }

    // A setting confirmed stays the memory's while another model is only
    // looked at: "Change…" to EPAC on the same names (its window left by
    // Escape), then back to SA 511: SA 511 opens on what was confirmed.
    void autreModeleNonConfirme() {
        debut();
        ligne(1, codeSA511);
        regle(codeSA511, false, [](FenetreReglage* w) {
            QVERIFY(tapeUneValeur(w, codeSA511));
            w->Command1->click();
        });
        const auto revu = regle(codeSA511, false, [](FenetreReglage* w) { quitteEnAbandonnant(w); });
        QCOMPARE(revu.at("txtdeltar"), QString("4,60"));

        selection.typeProtection = codeEpac;
        chargeProtection(true);
        regle(codeEpac, false, [](FenetreReglage* w) { quitteEnAbandonnant(w); });
        QVERIFY(!reglagesConfirmesPour(codeEpac));

        selection.typeProtection = codeSA511;
        chargeProtection(true);
        const auto vu = regle(codeSA511, false, [](FenetreReglage* w) { quitteEnAbandonnant(w); });
        QVERIFY2(!vu.at("txtEcarts").contains(pasEncore), qPrintable(vu.at("txtEcarts")));
        const QStringList d = differences(revu, vu);
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
    }

    // The same line, another model: the second opens as fresh; coming back
    // to the first after the second was confirmed opens the first on the
    // setting confirmed for it (each relay keeps its own).
    void memeLigneAutreModele() {
        debut();
        ligne(1, codeSA511);
        auto sa511 = regle(codeSA511, false);
        QVERIFY(sa511.at("txtEcarts").endsWith(pasEncore));
        sa511["txtEcarts"] = sa511["txtEcarts"].chopped(pasEncore.size()).trimmed();
        debut();
        ligne(1, codeEpac);
        const auto epac = regle(codeEpac, false);

        debut();
        ligne(1, codeSA511);
        regle(codeSA511, false);
        QCOMPARE(regle(codeEpac, false, [](FenetreReglage* w) {
                     saisit(controle<QLineEdit>(w, "txtX(1)"), "10");
                     w->Command1->click();
                 }).size(),
                 epac.size());
        const auto revu = regle(codeSA511, false);
        QVERIFY(!revu.at("txtEcarts").contains(pasEncore));
        const QStringList d = differences(sa511, revu);
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
    }

    // Leaving "set" without confirming (Escape with nothing typed, or "Drop"
    // after typing), in either mode: the stored record, the plot and the
    // printed settings are those from before "set", not a proposal.
    void quitteSansConfirmer_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<bool>("tape");
        for (int m = codeSA511; m <= codeS321; ++m)
            for (bool p : {true, false})
                for (bool t : {false, true})
                    QTest::addRow("%s, %s, %s", modeleRelais(m)->nom, p ? "Return" : "Modify",
                                  t ? "typed then Drop" : "Escape")
                        << m << p << t;
    }
    void quitteSansConfirmer() {
        QFETCH(int, modele);
        QFETCH(bool, proposition);
        QFETCH(bool, tape);
        debut();
        ligne(modele == codeRXAP ? 4 : 1, modele);
        regle(modele, false);
        QVERIFY(reglages.calcul.calcule());
        // The guide reaches move: a proposal made now differs from the
        // setting confirmed.
        reseau.xPrim1 *= 0.5;
        reseau.xPrim2 *= 0.5;
        reseau.xPrim3 *= 0.5;
        rafraichitTrace();
        const Etat avant = etat();
        QVERIFY(!avant.trace.isEmpty());

        QStringList enCours;
        QStringList questions;
        regle(modele, proposition, [&](FenetreReglage* w) {
            for (const QVariant& v : modeleRelais(modele)->valeurs()) enCours << v.toString();
            if (tape) QVERIFY(tapeUneValeur(w, modele));
            quitteEnAbandonnant(w, &questions);
        });
        QCOMPARE(questions.size(), tape ? 1 : 0);
        if (tape) QVERIFY2(questions[0].contains("Drop: keep the setting as it was before this window opened."),
                           qPrintable(questions[0]));
        if (proposition) QVERIFY2(enCours != avant.valeurs, "the proposal made no other setting");
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(reglages.calcul.calcule());
        QVERIFY(reglagesConfirmesPour(modele));
        const Etat apres = etat();
        QCOMPARE(apres.valeurs, avant.valeurs);
        QCOMPARE(apres.trace, avant.trace);
        QCOMPARE(apres.papier, avant.papier);
    }

    // A window opened for a relay that was never computed, left at once:
    // the relay is still not computed, and nothing is drawn of it.
    void quitteUnReglageJamaisFait() {
        debut();
        ligne(1, codePDS);
        regle(codePDS, true, [](FenetreReglage* w) { quitteEnAbandonnant(w); });
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY(!reglagesConfirmesPour(codePDS));
    }

    // The leaving question names the boxes the user typed, and only them: a
    // box passed through with Tab, or a value a typed box moved, is not.
    void questionDesSaisies_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("traversee");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("absent");
        QTest::newRow("PDS, X2 passed through") << int(codePDS) << 0 << "txtX2_bt" << "txtX1_bt" << "7" << "txtX2_bt";
        QTest::newRow("PXLP, k5 moved by X5") << int(codePXLP) << 2 << "" << "txtX5_bt" << "20" << "txtpk5";
    }
    void questionDesSaisies() {
        QFETCH(int, modele);
        QFETCH(int, onglet);
        QFETCH(QString, traversee);
        QFETCH(QString, boite);
        QFETCH(QString, saisie);
        QFETCH(QString, absent);
        debut();
        ligne(1, modele);
        regle(modele, false);
        QString question, nomAbsent, nomBoite;
        bool ouverte = false;
        regle(modele, false, [&](FenetreReglage* w) {
            reglage_test::clique(w, nomIndexe("TitreOnglet", onglet));
            if (!traversee.isEmpty()) {
                tape(controle<QLineEdit>(w, traversee), controle<QLineEdit>(w, traversee)->text());
                quitte(controle<QLineEdit>(w, traversee));
            }
            saisit(controle<QLineEdit>(w, boite), saisie);
            nomBoite = nomSaisie(controle<QLineEdit>(w, boite));
            nomAbsent = nomSaisie(controle<QLineEdit>(w, absent));
            if (nomAbsent.isEmpty()) nomAbsent = absent;
            // Stay: the window is still there, with what was typed.
            ScriptModal::ajoute([&](QDialog* q) {
                question = core.texteMessage;
                reglage_test::clique(q, "Command1(2)");
            });
            QTest::keyClick(w, Qt::Key_Escape);
            laisseEvenements();
            ouverte = w->isVisible();
            w->Command1->click();
        });
        QVERIFY(ouverte);
        QVERIFY2(question.contains("- " + nomBoite + ": "), qPrintable(question));
        QVERIFY2(!question.contains("- " + nomAbsent + ":"), qPrintable(question));
        QCOMPARE(question.count("\n- "), 1);
    }

    // The proposal's question names each other box or option the proposal
    // would change: an option whose caption is a value is named by its
    // group.
    void questionDeProposition() {
        debut();
        ligne(1, codePXLP);
        regle(codePXLP, false);
        QString question;
        regle(codePXLP, true, [&](FenetreReglage* w) {
            QVERIFY(tape(w, "txtX5_bt", "8"));
            QVERIFY(tape(w, "txtX4_bt", "50"));
            ScriptModal::ajoute([&](QDialog* d) {
                question = core.texteMessage;
                reglage_test::clique(d, "Command1(0)");
            });
            w->Command1->click();
            laisseEvenements();
        });
        // One line a setting: the option that mirrors k5 in the panel over
        // the pages is not named beside its box.
        QVERIFY2(question.contains("It would also change:\r\n- Factor k5: 0,250 → 0,500\r\n"), qPrintable(question));
        QVERIFY2(!question.contains("Parameter k5"), qPrintable(question));
        for (const QString& ligne : question.split("\r\n"))
            QVERIFY2(!QRegularExpression("^- [0-9.,]+:").match(ligne).hasMatch(), qPrintable(ligne));
    }

    // The proposal's question in "Return", at a tab or at OK: its words name
    // the mode and what each answer does there; Enter keeps what was typed,
    // and Escape stays, the act undone: no tab change, nothing confirmed.
    void reponsesALaProposition_data() {
        QTest::addColumn<bool>("parOK");
        QTest::addColumn<bool>("echap");
        for (bool ok : {false, true})
            for (bool echap : {false, true})
                QTest::addRow("%s, %s", ok ? "OK" : "tab", echap ? "Escape" : "Enter") << ok << echap;
    }
    void reponsesALaProposition() {
        QFETCH(bool, parOK);
        QFETCH(bool, echap);
        debut();
        ligne(1, codePXLP);
        QString question, defaut, apres;
        bool ouverte = false;
        int devant = -1;
        QString tapee;
        regle(codePXLP, true, [&](FenetreReglage* w) {
            QVERIFY(tape(w, "txtx2_bt", "23"));
            tapee = controle<QLineEdit>(w, "txtx2_bt")->text();
            ScriptModal::ajoute([&](QDialog* q) {
                question = core.texteMessage;
                for (QPushButton* b : q->findChildren<QPushButton*>())
                    if (b->isDefault()) defaut = b->text().remove('&');
                QTest::keyClick(q, echap ? Qt::Key_Escape : Qt::Key_Return);
            });
            if (parOK)
                w->Command1->click();
            else
                reglage_test::clique(w, "TitreOnglet(4)");
            laisseEvenements();
            ouverte = !w->dechargee() && w->isVisible();
            if (!ouverte) return;
            devant = w->ongletCourant;
            apres = controle<QLineEdit>(w, "txtx2_bt")->text();
            quitteEnAbandonnant(w);
        });
        QVERIFY2(question.startsWith("In mode \"Return\", the proposal would replace what you typed:\r\n- "),
                 qPrintable(question));
        QCOMPARE(defaut, QString("Keep"));
        QVERIFY2(question.endsWith(parOK ? "Replace: confirm the proposed values. Keep: confirm what you typed. "
                                           "Stay: back to the window, nothing confirmed."
                                         : "Replace: go on with the proposed values. Keep: go on with what you typed. "
                                           "Stay: stay on this page, nothing changed."),
                 qPrintable(question));
        QCOMPARE(ouverte, echap || !parOK);
        if (ouverte) QCOMPARE(apres, tapee);
        if (!parOK) QCOMPARE(devant, echap ? 1 : 4);
        QCOMPARE(reglagesConfirmesPour(codePXLP), parOK && !echap);
        if (parOK && !echap) QCOMPARE(reglages.PD3A_X2_bt, QLocale().toDouble(tapee));
    }

    // The leaving question names each value typed with the one "Drop" gives
    // back: in "Return" over a setting confirmed, the setting in force, not
    // the proposal the window opened on.
    void avantEstCeQueRendAbandonner_data() {
        QTest::addColumn<int>("modele");
        for (int m = codeSA511; m <= codeS321; ++m) QTest::addRow("%s", modeleRelais(m)->nom) << m;
    }
    void avantEstCeQueRendAbandonner() {
        QFETCH(int, modele);
        debut();
        ligne(modele == codeRXAP ? 4 : 1, modele);
        const QString nom = uneSaisie(modele).first;
        QString confirme, propose;
        regle(modele, false, [&](FenetreReglage* w) {
            QVERIFY(tapeUneValeur(w, modele));
            confirme = controle<QLineEdit>(w, nom)->text();
            w->Command1->click();
        });
        QVERIFY(reglagesConfirmesPour(modele));
        QStringList questions;
        regle(modele, true, [&](FenetreReglage* w) {
            propose = controle<QLineEdit>(w, nom)->text();
            // The value of the setting in force typed over the proposal.
            QVERIFY(tapeUneValeur(w, modele));
            quitteEnAbandonnant(w, &questions);
        });
        QVERIFY2(QLocale().toDouble(propose) != QLocale().toDouble(confirme), qPrintable(propose));
        // Dropped: the setting in force, as the window shows it in "Modify".
        const auto revu = regle(modele, false, [](FenetreReglage* w) { quitteEnAbandonnant(w); });
        QCOMPARE(QLocale().toDouble(revu.at(nom)), QLocale().toDouble(confirme));
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions[0].contains(": " + confirme + " (was " + revu.at(nom) + ")"), qPrintable(questions[0]));
        QVERIFY2(questions[0].contains("Drop: keep the setting as it was before this window opened."),
                 qPrintable(questions[0]));
    }

    // Escape on the leaving question is "Stay": the window and what was
    // typed stay.
    void echapSurLaQuestion() {
        debut();
        ligne(1, codePDS);
        regle(codePDS, false);
        bool posee = false, ouverte = false;
        QString texte;
        const auto vu = regle(codePDS, false, [&](FenetreReglage* w) {
            saisit(controle<QLineEdit>(w, "txtX1_bt"), "7");
            ScriptModal::ajoute([&](QDialog* q) {
                posee = q->objectName() == "frmQuery";
                QTest::keyClick(q, Qt::Key_Escape);
            });
            QTest::keyClick(w, Qt::Key_Escape);
            laisseEvenements();
            ouverte = w->isVisible();
            texte = controle<QLineEdit>(w, "txtX1_bt")->text();
            w->Command1->click();
        });
        QVERIFY(posee);
        QVERIFY(ouverte);
        QCOMPARE(texte, QString("7,00"));
        QCOMPARE(reglages.PDS_X1_bt, 7.0);
    }

    // A window opened in "Modify" keeps what is typed at a tab change,
    // whether its setting was confirmed before or it opens on the proposal
    // (never made): no proposal replaces it and nothing is asked.
    void modifierGardeLesSaisies_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("fait");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("valeur");
        // The tab then clicked (-1: the one after the box's).
        QTest::addColumn<int>("vers");
        // A control clicked first (none: "").
        QTest::addColumn<QString>("clic");
        for (int m = codeSA511; m <= codeS321; ++m)
            for (bool fait : {false, true})
                QTest::addRow("%s, %s", modeleRelais(m)->nom, fait ? "confirmed" : "never made")
                    << m << fait << uneSaisie(m).first << uneSaisie(m).second << -1 << QString();
        QTest::newRow("PXLP never made, X2 23, Timers")
            << int(codePXLP) << false << "txtx2_bt" << "23" << 4 << QString();
        // A click that proposes again turns the proposal mode on; the window
        // was opened in "Modify" all the same.
        for (int m : {int(codeRAZOA), int(codeS321), int(codeRXAP), int(codeREL100)})
            QTest::addRow("%s, out of step clicked first", modeleRelais(m)->nom)
                << m << true << uneSaisie(m).first << uneSaisie(m).second << -1 << QString("chkPompage");
        QTest::newRow("PXLC, delta's button clicked first")
            << int(codePXLC) << true << uneSaisie(codePXLC).first << uneSaisie(codePXLC).second << -1
            << QString("Command2");
    }
    void modifierGardeLesSaisies() {
        QFETCH(int, modele);
        QFETCH(bool, fait);
        QFETCH(QString, nom);
        QFETCH(QString, valeur);
        QFETCH(int, vers);
        QFETCH(QString, clic);
        debut();
        ligne(modele == codeRXAP ? 4 : 1, modele);
        if (fait) regle(modele, false);
        QStringList questions;
        QString tapee, apresOnglet, auRetour;
        bool surProposition = false;
        regle(modele, false, [&](FenetreReglage* w) {
            surProposition = vue(w).at("txtEcarts").endsWith(pasEncore);
            // Any question is noted, and answered as its window offers first.
            for (int i = 0; i < 3; ++i)
                ScriptModal::ajoute([&](QDialog* q) {
                    if (q->objectName() != "frmQuery") return q->hide();
                    questions << core.texteMessage;
                    reglage_test::clique(q, "Command1(0)");
                });
            if (!clic.isEmpty()) {
                auto* c = controle<QAbstractButton>(w, clic);
                QVERIFY2(c, qPrintable(clic));
                if (const int p = pageDe(w, c); p >= 0 && p != w->ongletCourant)
                    reglage_test::clique(w, nomIndexe("TitreOnglet", p));
                c->click();
                laisseEvenements();
            }
            // Typed as the user types, then left by the click on the tab.
            auto* b = controle<QLineEdit>(w, nom);
            QVERIFY(b);
            const int page = pageDe(w, b);
            if (page != w->ongletCourant) reglage_test::clique(w, nomIndexe("TitreOnglet", page));
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w, delaiBloque));
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), b);
            b->selectAll();
            QTest::keyClicks(b, valeur);
            tapee = b->text();
            const int autre = vers >= 0 ? vers : page + 1 < w->nombreOnglets() ? page + 1 : 0;
            reglage_test::clique(w, nomIndexe("TitreOnglet", autre));
            laisseEvenements();
            QCOMPARE(int(w->ongletCourant), autre);
            apresOnglet = b->text();
            reglage_test::clique(w, nomIndexe("TitreOnglet", page));
            laisseEvenements();
            auRetour = b->text();
            w->Command1->click();
            laisseEvenements();
        });
        QCOMPARE(surProposition, !fait);
        QVERIFY2(questions.isEmpty(), qPrintable(questions.join("\n")));
        // The same value, as the page writes it.
        QCOMPARE(QLocale().toDouble(apresOnglet), QLocale().toDouble(tapee));
        QCOMPARE(QLocale().toDouble(auRetour), QLocale().toDouble(tapee));
        QVERIFY(reglagesConfirmesPour(modele));
        const auto revu = regle(modele, false, [](FenetreReglage* w) { quitteEnAbandonnant(w); });
        QCOMPARE(QLocale().toDouble(revu.at(nom)), QLocale().toDouble(tapee));
    }

    // A relay with no setting before the window opened: the leaving
    // question names what was typed with no value before it, and says that
    // "Drop" leaves the relay with no setting.
    void sansReglageAvant() {
        debut();
        ligne(1, codePDS);
        QStringList questions;
        regle(codePDS, true, [&](FenetreReglage* w) {
            QVERIFY(tapeUneValeur(w, codePDS));
            quitteEnAbandonnant(w, &questions);
        });
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions[0].contains("- First zone reactance (X1): 7,00\r\n") && !questions[0].contains("(was "),
                 qPrintable(questions[0]));
        QVERIFY2(questions[0].contains("Drop: leave this relay with no setting, as before this window opened."),
                 qPrintable(questions[0]));
        QVERIFY(!reglages.calcul.calcule());
    }

    // Alt and a letter never type into a box; where the letter brings a tab
    // to the front, the tab's title shows it underlined.
    void lettresDesOnglets_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("ongletBoite");
        QTest::addColumn<QString>("titre");
        QTest::newRow("S321-5") << int(codeS321) << "txtx2_bt" << 0 << "&Zones";
        QTest::newRow("RXAP") << int(codeRXAP) << "txtX2_bt" << 0 << "&Zones";
        QTest::newRow("PD3A") << int(codePD3A) << "txtX2_bt" << 0 << "&zones";
    }
    void lettresDesOnglets() {
        QFETCH(int, modele);
        QFETCH(QString, boite);
        QFETCH(int, ongletBoite);
        QFETCH(QString, titre);
        debut();
        ligne(1, modele);
        regle(modele, false);
        QString avant, apresZ, apresD, vuTitre;
        int devant = -1;
        QStringList questions;
        regle(modele, false, [&](FenetreReglage* w) {
            vuTitre = controle<QLabel>(w, "TitreOnglet(0)")->text();
            reglage_test::clique(w, nomIndexe("TitreOnglet", ongletBoite));
            auto* b = controle<QLineEdit>(w, boite);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w, delaiBloque));
            b->setFocus(Qt::MouseFocusReason);
            avant = b->text();
            QTest::keyClick(b, Qt::Key_D, Qt::AltModifier);
            apresD = b->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
            laisseEvenements();
            apresZ = b->text();
            devant = w->ongletCourant;
            quitteEnAbandonnant(w, &questions);
        });
        QCOMPARE(vuTitre, titre);
        QCOMPARE(apresD, avant);
        QCOMPARE(apresZ, avant);
        QCOMPARE(devant, 0);
        QVERIFY2(questions.isEmpty(), qPrintable(questions.join('\n')));
    }
};

QTEST_MAIN(TestReglagePropre)
#include "tst_reglage_propre.moc"
