// A value typed in a settings window while the main window's "set" option
// is on "Return": OK, a tab or a letter that would replace it by a proposal
// asks first; a box left for another box never asks and keeps it. "Continue"
// takes the proposal; the other answer keeps the typed value, which then
// reaches the setting, the plot, the printed report and the reopened window
// just as it does when typed outside the proposal mode.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/etat_impression.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/saisie.h"
#include "core/outils.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "printing/travail.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmEpac.h"
#include "relayforms/frmPD3A.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmPXLC.h"
#include "relayforms/frmPXLN.h"
#include "relayforms/frmPXLP.h"
#include "relayforms/frmRAZOA.h"
#include "relayforms/frmREL100.h"
#include "relayforms/frmREZ1.h"
#include "relayforms/frmRXAP.h"
#include "relayforms/frmS321.h"
#include "relayforms/frmSA511.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QApplication>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {
EtatReglages& R = reglages;

// One typed value of a model: the tab of its box, the box and what is
// typed, the act that would replace it, the setting it stores.
struct Cas {
    const char* nom;
    int code;
    QString onglet;
    QString boite;
    QString saisie;
    QString acte;
    std::function<double()> reglage;
    // The act asks before the proposal replaces it (false: the window keeps
    // it anyway; a box left for another box, then OK, is not proposed
    // again).
    bool remplace = true;
};

const std::vector<Cas>& cas() {
    static const std::vector<Cas> table{
        {"SA 511 out-of-step band, click on OK", 1, "", "txtdeltar", "4,6", "click OK", [] { return R.SA511_deltar; }},
        {"EPAC second zone, OK", 2, "TitreOnglet(1)", "txtX(2)", "20", "OK", [] { return R.SA511_x[2]; }, false},
        {"PD3A first zone, OK", 3, "", "txtX1_bt", "12,5", "OK", [] { return R.PD3A_X1_bt; }},
        {"PDS first zone, OK", 4, "", "txtX1_bt", "5", "OK", [] { return R.PDS_X1_bt; }, false},
        {"PXLC pick-up, OK", 5, "", "txtX4_bt", "16", "OK", [] { return R.PD3A_X4_bt; }},
        {"PXLC first zone, OK", 5, "", "txtX1_bt", "5", "OK", [] { return R.PD3A_X1_bt; }, false},
        {"PXLP second zone, OK", 6, "TitreOnglet(1)", "txtx2_bt", "18", "OK", [] { return R.PD3A_X2_bt; }},
        {"PXLN residual current, OK", 7, "", "txt_Io", "30", "OK", [] { return R.PXLN_io; }, false},
        {"RAZOA backward pick-up, left", 8, "TitreOnglet(2)", "txtZr_bt", "5", "leave", [] { return R.RAZOA_Zr_bt; },
         false},
        {"RAZOA pick-up, tab", 8, "TitreOnglet(2)", "txtZf_bt", "10", "tab", [] { return R.RAZOA_Zf_bt; }},
        {"REL 100 first zone, OK", 9, "", "txtx1", "5", "OK", [] { return R.SA511_x[1]; }, false},
        {"REZ1 first zone resistance, OK", 10, "TitreOnglet(1)", "txt_r_1des", "20", "OK",
         [] { return R.REZ1_r_1des; }},
        {"REZ1 first zone resistance, tab", 10, "TitreOnglet(1)", "txt_r_1des", "20", "tab",
         [] { return R.REZ1_r_1des; }},
        {"RXAP first zone, left", 11, "", "txtX1_bt", "5,3", "leave", [] { return R.PD3A_X1_bt; }, false},
        {"RXAP first zone, letter", 11, "", "txtX1_bt", "5,3", "letter D", [] { return R.PD3A_X1_bt; }},
        {"S321-5 RG1, left", 12, "", "txtr1_bt", "29,6", "leave", [] { return R.REL100_r1_ht; }, false},
    };
    return table;
}

// A walk through one window: a value typed into box `a`, then the tab in
// front clicked (its validation proposes again where `demande`); `a`
// entered again and left for box `b`, a value typed there and left with
// Tab; OK.
struct Marche {
    const char* nom;
    int code;
    QString a;
    QString saisieA;
    QString b;
    QString saisieB;
    bool demande;
};

const std::vector<Marche>& marches() {
    static const std::vector<Marche> table{
        {"SA 511", 1, "txtdeltar", "4,6", "txtact", "2,5", true},
        {"EPAC", 2, "txtX(2)", "20", "txtX(3)", "24", false},
        {"PD3A", 3, "txtX1_bt", "12,5", "txtX2_bt", "20", true},
        {"PDS", 4, "txtX1_bt", "5", "txtX2_bt", "9", false},
        {"PXLC", 5, "txtX4_bt", "16", "txtX2_bt", "9", true},
        {"PXLP", 6, "txtx2_bt", "18", "txtx3_bt", "30", true},
        {"PXLN", 7, "txt_Io", "30", "txt_Ii", "30", false},
        {"RAZOA", 8, "txtZf_bt", "10", "txtZr_bt", "8", true},
        {"REL 100", 9, "txtx1", "5", "txtx2", "9", false},
        {"REZ1", 10, "txt_r_1des", "20", "txt_x_1des", "5", true},
        {"RXAP", 11, "txtX1_bt", "5,3", "txtX2_bt", "5,9", true},
        {"S321-5", 12, "txtr1_bt", "29,6", "txtx1_bt", "10", true},
    };
    return table;
}

double nombre(const QString& t) { return QLocale().toDouble(t); }

void dechargeTout() {
    decharge<frmsa511>();
    decharge<frmEpac>();
    decharge<frmPD3A>();
    decharge<frmPDS>();
    decharge<frmPXLC>();
    decharge<frmPXLP>();
    decharge<frmPXLN>();
    decharge<frmRAZOA>();
    decharge<frmREL100>();
    decharge<frmREZ1>();
    decharge<frmRXAP>();
    decharge<frmS321>();
    laisseEvenements();
}

// What the user meets after the act: the setting, the plot, the printed
// settings pages, the reopened window's box; and the questions asked.
struct Resultat {
    double reglage = 0;
    bool traceAJour = false;
    QString trace;
    QString rapport;
    QString rouverte;
    QStringList questions;
};

}  // namespace

class TestSaisieRetour : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

    // The relay of model `code` proposed and drawn on the meshed 225 kV
    // line; false when it is not computed.
    static bool proposeRelais(int code) {
        dechargeTout();
        decharge<frmDémarre>();
        nettoyageTest();
        // The main window open first: its load computes the network from
        // the line data, which the test line then replaces.
        charge<frmDémarre>();
        reseauMaille225(code);
        reseau.courantPrimaire = 1000;
        core.modeReglerTout = true;
        chargeProtection(true);
        return reglages.calcul.calcule();
    }

    // The relay proposed and drawn on the meshed 225 kV line; the window
    // shown in the mode given, the value typed and the act done; the
    // questions answered with `reponse`.
    Resultat parcours(const Cas& c, bool proposition, const QString& reponse) {
        Resultat r;
        if (!proposeRelais(c.code)) return r;
        // Both runs open the window as the proposal mode shows it (a second
        // proposal may differ from the first); the value is then typed in
        // the mode given.
        core.modeReglerTout = true;
        ScriptModal::ajoute([&](QDialog* d) {
            core.modeReglerTout = proposition;
            if (!c.onglet.isEmpty()) reglage_test::clique(d, c.onglet);
            auto* b = controle<QLineEdit>(d, c.boite);
            QVERIFY2(b, qPrintable(c.boite));
            if (c.acte == "click OK") {
                // Typed, then left by the click on OK itself.
                d->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
                b->setFocus(Qt::TabFocusReason);
                b->setText(c.saisie);
            } else {
                saisit(b, c.saisie);
            }
            if (c.acte == "tab") {
                // The next tab to the right.
                auto* w = dynamic_cast<FenetreReglage*>(d);
                reglage_test::clique(d, nomIndexe("TitreOnglet", w->ongletCourant + 1));
            } else if (c.acte.startsWith("letter ")) {
                QTest::keyClick(d, c.acte.back().toLatin1());
            }
            reglage_test::clique(d, "Command1");
        });
        for (int i = 0; i < 3; ++i)
            ScriptModal::ajoute([&](QDialog* q) {
                if (q->objectName() == "frmQuery") {
                    r.questions << q->findChild<QPlainTextEdit*>("lblMessage")->toPlainText();
                    reglage_test::clique(q, reponse);
                } else {
                    r.questions << "message: " + core.texteMessage;
                    q->hide();
                }
            });
        chargeProtection(false);
        ScriptModal::vide();
        r.reglage = c.reglage();
        // The plot shows the settings as they stand: drawn again on its own
        // window, it does not change. The proposal mode's OK sets that window
        // and the other does not, so the runs are compared on one window.
        const QString montre = elementsTrace();
        retrace();
        r.traceAJour = !montre.isEmpty() && elementsTrace() == montre;
        if (trace.imageTrace) trace.imageTrace->echelle(-100, 100, 100, -100);
        retrace();
        r.trace = elementsTrace();
        // The settings pages of the report.
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        options.partiesImprimees = {false, true, true};
        options.nombreCopies = 1;
        const QString fichier = pdf.suivant();
        imprimeDemarre();
        r.rapport = texteDuPdf(fichier).remove(QRegularExpression("\\d+[:/]\\d+([:/]\\d+)?"));
        // Reopened as the opener leaves it.
        ScriptModal::ajoute([&](QDialog* d) {
            if (!c.onglet.isEmpty()) reglage_test::clique(d, c.onglet);
            if (auto* b = controle<QLineEdit>(d, c.boite)) r.rouverte = b->text();
        });
        montreFenetreReglage(c.code);
        ScriptModal::vide();
        return r;
    }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() { MORCEAU_SEUL(); }
    void cleanup() {
        dechargeTout();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // The question comes only with OK or a tab, once for a value, and names
    // the box, the typed and the proposed value and what each button does;
    // a kept value is not asked about again, nor replaced when OK's
    // proposals are taken, and the keys typed after it go to the box the
    // user clicked.
    void uneQuestion_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<bool>("garde");
        for (size_t i = 0; i < marches().size(); ++i) {
            QTest::addRow("%s, cancel", marches()[i].nom) << int(i) << true;
            if (marches()[i].demande) QTest::addRow("%s, continue", marches()[i].nom) << int(i) << false;
        }
    }
    void uneQuestion() {
        QFETCH(int, indice);
        QFETCH(bool, garde);
        const Marche& m = marches()[size_t(indice)];
        QVERIFY(proposeRelais(m.code));
        core.modeReglerTout = true;

        struct Question {
            int etape;
            QString texte;
            QStringList boutons;
        };
        std::vector<Question> questions;
        int etape = 0;
        QString nomA, typeA, apresA, texteA, texteB;
        bool focusB = false;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* w = dynamic_cast<FenetreReglage*>(d);
            auto* a = controle<QLineEdit>(d, m.a);
            auto* b = controle<QLineEdit>(d, m.b);
            QVERIFY(w && a && b);
            nomA = nomSaisie(a);
            int page = 0;
            while (page < w->nombreOnglets() && !w->Options[size_t(page)]->isAncestorOf(a)) ++page;
            QVERIFY(w->Options[size_t(page)]->isAncestorOf(b));
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            const QString titre = nomIndexe("TitreOnglet", page);
            if (w->ongletCourant != page) reglage_test::clique(d, titre);
            QCOMPARE(int(w->ongletCourant), page);

            etape = 1;
            QTest::mouseClick(a, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), a);
            a->selectAll();
            QTest::keyClicks(a, m.saisieA);
            typeA = litNombreTexte(a);
            reglage_test::clique(d, titre);
            laisseEvenements();
            apresA = a->text();

            etape = 2;
            // Active again once the question is closed.
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            QTest::mouseClick(a, Qt::LeftButton);
            QTest::mouseClick(b, Qt::LeftButton);
            focusB = QApplication::focusWidget() == b;
            b->selectAll();
            QTest::keyClicks(b, m.saisieB);
            QTest::keyClick(b, Qt::Key_Tab);
            laisseEvenements();
            texteA = a->text();
            texteB = b->text();
            // Tab on to OK presses nothing.
            for (int i = 0; i < 100 && QApplication::focusWidget() != w->Command1; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w->Command1);
            laisseEvenements();
            QVERIFY(d->isVisible());

            etape = 3;
            reglage_test::clique(d, "Command1");
            laisseEvenements();
        });
        for (int i = 0; i < 6; ++i)
            ScriptModal::ajoute([&](QDialog* q) {
                Question r{etape, core.texteMessage, {}};
                for (auto* bouton : q->findChildren<QPushButton*>())
                    if (bouton->isVisible()) r.boutons << bouton->text().remove('&');
                questions.push_back(r);
                if (q->objectName() != "frmQuery")
                    q->hide();
                else
                    reglage_test::clique(q, nomIndexe("Command1", (etape == 1) == garde ? 1 : 0));
            });
        chargeProtection(false);
        ScriptModal::vide();
        // OK's proposals taken: A is still what was kept or taken first.
        QString rouverteA;
        ScriptModal::ajoute([&](QDialog* d) {
            if (auto* a = controle<QLineEdit>(d, m.a)) rouverteA = a->text();
        });
        montreFenetreReglage(m.code);
        ScriptModal::vide();

        QString toutes;
        for (const Question& q : questions) toutes += QString::number(q.etape) + ": " + q.texte + "\n";
        int auPremier = 0, nommantA = 0;
        for (const Question& q : questions) {
            // None as a box is entered or left for another box.
            QVERIFY2(q.etape != 2, qPrintable(toutes));
            if (q.etape == 1) ++auPremier;
            if (q.texte.contains(nomA + ": typed ")) ++nommantA;
        }
        QCOMPARE(auPremier, m.demande ? 1 : 0);
        // The value is asked about once; kept or taken, never again.
        QVERIFY2(nommantA == auPremier, qPrintable(toutes));
        QVERIFY(!nomA.isEmpty());
        if (m.demande) {
            const Question& q = questions.front();
            const QString propose = garde ? q.texte.section(nomA + ": typed " + typeA + ", proposed ", 1).section(
                                                QRegularExpression("[\r\n]"), 0, 0)
                                          : apresA;
            QVERIFY2(q.texte.contains(nomA + ": typed " + typeA + ", proposed " + propose), qPrintable(q.texte));
            QVERIFY2(nombre(propose) != nombre(typeA), qPrintable(q.texte));
            QCOMPARE(q.boutons, QStringList({"Replace", "Keep", "Stay"}));
            QVERIFY2(q.texte.endsWith("Replace: go on with the proposed values. Keep: go on with what you typed. "
                                      "Stay: stay on this page, nothing changed."),
                     qPrintable(q.texte));
            QCOMPARE(apresA, garde ? typeA : propose);
        } else {
            QCOMPARE(nombre(apresA), nombre(typeA));
        }
        // What was kept stays through the moves between boxes; the keys
        // went to the box clicked.
        QCOMPARE(texteA, apresA);
        QCOMPARE(nombre(rouverteA), nombre(apresA));
        QVERIFY(focusB);
        QCOMPARE(nombre(texteB), nombre(m.saisieB));
    }

    // A typed value its box's rule rounds to the device's step: the
    // question says what the value is kept as, and keeping it gives that.
    void saisieTenueNommee_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<double>("tenu");
        QTest::addColumn<QString>("vu");
        // θ cut down to the switch's step, then proposed from the line.
        QTest::newRow("PD3A θ on its switch") << 3 << "Txtteta" << "47" << 45.0 << "47";
    }
    void saisieTenueNommee() {
        QFETCH(int, code);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(double, tenu);
        QFETCH(QString, vu);
        QVERIFY(proposeRelais(code));
        core.modeReglerTout = true;
        QString question, garde, nom;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* w = dynamic_cast<FenetreReglage*>(d);
            auto* a = controle<QLineEdit>(d, boite);
            QVERIFY(w && a);
            nom = nomSaisie(a);
            int page = 0;
            while (page < w->nombreOnglets() && !w->Options[size_t(page)]->isAncestorOf(a)) ++page;
            const QString titre = nomIndexe("TitreOnglet", page);
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            if (w->ongletCourant != page) reglage_test::clique(d, titre);
            QTest::mouseClick(a, Qt::LeftButton);
            a->selectAll();
            QTest::keyClicks(a, saisi);
            reglage_test::clique(d, titre);
            laisseEvenements();
            garde = a->text();
            reglage_test::clique(d, "Command1");
            laisseEvenements();
        });
        ScriptModal::ajoute([&](QDialog* q) {
            question = core.texteMessage;
            reglage_test::clique(q, nomIndexe("Command1", 1));
        });
        for (int i = 0; i < 4; ++i) ScriptModal::ajoute([](QDialog* q) { q->hide(); });
        chargeProtection(false);
        ScriptModal::vide();
        QVERIFY2(question.contains(QStringLiteral("%1: typed %2 (kept").arg(nom, vu)), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral(" (kept as %1), proposed ").arg(garde)), qPrintable(question));
        QCOMPARE(nombre(garde), tenu);
    }

    // An option or check box whose click proposes again: a typed value it
    // would replace is asked about, and kept or taken as answered; a switch
    // that puts a function on or off asks nothing and keeps it.
    void clicPropose_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("garde");
        QTest::addColumn<bool>("demande");
        QTest::newRow("REL 100 out of step, no question") << 9 << "txtx3" << "30" << "chkPompage" << true << false;
        QTest::newRow("S321-5 out of step, cancel") << 12 << "txtx1_bt" << "10" << "chkPompage" << true << true;
        QTest::newRow("RXAP type, cancel") << 11 << "txtmr" << "4,5" << "chktype3" << true << true;
        QTest::newRow("RXAP type, continue") << 11 << "txtmr" << "4,5" << "chktype3" << false << true;
        QTest::newRow("RAZOA angle, cancel") << 8 << "txtZf_bt" << "15" << "chktet(75)" << true << true;
    }
    void clicPropose() {
        QFETCH(int, code);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, option);
        QFETCH(bool, garde);
        QFETCH(bool, demande);
        QVERIFY(proposeRelais(code));
        core.modeReglerTout = true;
        QString question, nom, apres, type;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* w = dynamic_cast<FenetreReglage*>(d);
            auto* a = controle<QLineEdit>(d, boite);
            auto* o = controle<QAbstractButton>(d, option);
            QVERIFY(w && a && o);
            nom = nomSaisie(a);
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            for (QWidget* c : {static_cast<QWidget*>(a), static_cast<QWidget*>(o)}) {
                int page = 0;
                while (page < w->nombreOnglets() && !w->Options[size_t(page)]->isAncestorOf(c)) ++page;
                if (page < w->nombreOnglets() && w->ongletCourant != page)
                    reglage_test::clique(d, nomIndexe("TitreOnglet", page));
                if (c == a) {
                    QTest::mouseClick(a, Qt::LeftButton);
                    a->selectAll();
                    QTest::keyClicks(a, saisi);
                    QTest::keyClick(a, Qt::Key_Tab);
                    type = litNombreTexte(a);
                } else {
                    // On its mark: a check box's row is wider than its text.
                    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
                }
                laisseEvenements();
            }
            apres = a->text();
            d->hide();
        });
        ScriptModal::ajoute([&](QDialog* q) {
            question = core.texteMessage;
            reglage_test::clique(q, nomIndexe("Command1", garde ? 1 : 0));
        });
        for (int i = 0; i < 4; ++i) ScriptModal::ajoute([](QDialog* q) { q->hide(); });
        montreFenetreReglage(code);
        ScriptModal::vide();
        if (!demande) {
            QVERIFY2(question.isEmpty(), qPrintable(question));
            QCOMPARE(apres, type);
            return;
        }
        QVERIFY2(question.startsWith("In mode \"Return\", the proposal would replace what you typed:"),
                 qPrintable(question));
        QVERIFY2(question.contains(nom + ": typed " + type + ", proposed "), qPrintable(question));
        if (garde)
            QCOMPARE(apres, type);
        else
            QVERIFY2(question.contains(", proposed " + apres), qPrintable(question + " / " + apres));
    }

    // Alt and a tab title's underlined letter, from within a box: the tab
    // comes to the front and nothing is typed into the box.
    void lettreSoulignee_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("onglet");
        QTest::newRow("PDS Alt+R") << 4 << "txtX1_bt" << int(Qt::Key_R) << 1;
        QTest::newRow("REL 100 Alt+Z") << 9 << "txtx3" << int(Qt::Key_Z) << 1;
        // Two titles underline T: the first after the tab in front.
        QTest::newRow("REL 100 Alt+T") << 9 << "txtx3" << int(Qt::Key_T) << 2;
        QTest::newRow("SA 511 Alt+Z") << 1 << "txtdeltar" << int(Qt::Key_Z) << 2;
        // "Out of step" and OK both underline O: the tab takes it, the window stays.
        QTest::newRow("PXLN Alt+O") << 7 << "txt_rmoc_bt" << int(Qt::Key_O) << 0;
    }
    void lettreSoulignee() {
        QFETCH(int, code);
        QFETCH(QString, boite);
        QFETCH(int, touche);
        QFETCH(int, onglet);
        QVERIFY(proposeRelais(code));
        core.modeReglerTout = false;
        int obtenu = -1;
        QString avant, apres;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* w = dynamic_cast<FenetreReglage*>(d);
            auto* a = controle<QLineEdit>(d, boite);
            QVERIFY(w && a);
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            int page = 0;
            while (page < w->nombreOnglets() && !w->Options[size_t(page)]->isAncestorOf(a)) ++page;
            if (w->ongletCourant != page) reglage_test::clique(d, nomIndexe("TitreOnglet", page));
            QTest::mouseClick(a, Qt::LeftButton);
            avant = a->text();
            QTest::keyClick(a, Qt::Key(touche), Qt::AltModifier);
            laisseEvenements();
            obtenu = d->isVisible() ? w->ongletCourant : -1;
            apres = a->text();
            d->hide();
        });
        montreFenetreReglage(code);
        ScriptModal::vide();
        QCOMPARE(obtenu, onglet);
        QCOMPARE(apres, avant);
    }

    void saisieGardee_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("reponse");
        for (size_t i = 0; i < cas().size(); ++i) {
            const Cas& c = cas()[i];
            QTest::addRow("%s, cancel", c.nom) << int(i) << nomIndexe("Command1", 1);
            if (c.remplace) QTest::addRow("%s, continue", c.nom) << int(i) << nomIndexe("Command1", 0);
        }
    }
    void saisieGardee() {
        QFETCH(int, indice);
        QFETCH(QString, reponse);
        const Cas& c = cas()[size_t(indice)];
        // Typed outside the proposal mode: what the kept value must give.
        const Resultat horsProposition = parcours(c, false, reponse);
        QVERIFY(reglages.calcul.calcule());
        QVERIFY2(horsProposition.questions.isEmpty(), qPrintable(horsProposition.questions.join('|')));
        QVERIFY(!horsProposition.rouverte.isEmpty());

        const Resultat r = parcours(c, true, reponse);
        QVERIFY(reglages.calcul.calcule());
        // Asked once: kept, the value is not asked about again by a later
        // act of the same showing; taken, it is forgotten.
        const bool garde = reponse == nomIndexe("Command1", 1);
        if (!c.remplace)
            QVERIFY2(r.questions.isEmpty(), qPrintable(r.questions.join('|')));
        else
            QVERIFY2(r.questions.size() == 1, qPrintable(r.questions.join('|')));
        for (const QString& q : r.questions)
            QVERIFY2(q.startsWith("In mode \"Return\", the proposal would replace what you typed:"), qPrintable(q));
        QVERIFY(horsProposition.traceAJour);
        QVERIFY(r.traceAJour);
        if (garde || !c.remplace) {
            QCOMPARE(r.reglage, horsProposition.reglage);
            QCOMPARE(r.rouverte, horsProposition.rouverte);
            QCOMPARE(r.trace, horsProposition.trace);
            QCOMPARE(r.rapport, horsProposition.rapport);
        } else {
            // Continue: the proposal, as before (the plot need not show it:
            // the S321-5 draws no earth resistance in the three-phase view,
            // the RXAP first zone set stays the same).
            QVERIFY(r.reglage != horsProposition.reglage);
            QVERIFY(r.rouverte != horsProposition.rouverte);
        }
    }
};

QTEST_MAIN(TestSaisieRetour)
#include "tst_saisie_retour.moc"
