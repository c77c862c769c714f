// What OK confirms is what the settings window shows at OK: every box,
// label, option and check box of the window read just before OK is what
// the window shows when opened again in "Modify", and the gaps under its
// pages are the diagnostics. The roads are the user's, on a real display
// (tests/common/pilote.h): the main window, the network values window and
// the settings window driven with the mouse and keys.
#include "app/frmDemarre.h"
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/modeles.h"
#include "core/selection.h"
#include "core/variables.h"
#include "fenetre_papier.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "pilote.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "relayforms/frmPXLP.h"
#include "reglage_test.h"
#include "reseau_test.h"

#include <QLineEdit>
#include <QTest>

namespace {

// The gaps the last check left, as the window writes them.
QStringList ecartsEcrits() {
    QStringList l;
    for (const Ecart& e : diag.ecarts) l << texteEcart(e);
    return l;
}

// What a settings window shows of its setting: every named box, label,
// option and check box, and the gaps under its pages (not the notes after
// them, which say how the window was opened).
std::map<QString, QString> vueAOk(QWidget* d) {
    std::map<QString, QString> v = vueReglage(d);
    v.erase(QStringLiteral("txtEcarts"));
    v[QStringLiteral("gaps")] = ecartsEcrits().join(QLatin1Char('\n'));
    return v;
}

// One step typed on a page: the box and its text; a tab switch and back
// (answered "Keep") where the box is empty.
struct Frappe {
    QString boite;
    QString texte;
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<Frappe>)

class TestConfirmation : public QObject {
    Q_OBJECT

    // The line entered and both network windows confirmed for it, the main
    // window on the screen.
    frmDémarre* ouvre() {
        selection.nomDepart = "VALLON";
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        frmDémarre* f = charge<frmDémarre>();
        f->show();
        return f;
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // PXLP on the 400 kV line, the follow-up window of the network values
    // in "Return": X4 and X5 typed on "Pick up" (each left by Tab), kept at
    // the question a tab brings, then OK. k5 and the set X5 follow the X5
    // typed against the set X4 of the moment; OK confirms the k5 and set X5
    // the window shows, whatever the order the boxes were typed in.
    void pxlpSuiteReseau_data() {
        QTest::addColumn<std::vector<Frappe>>("frappes");
        QTest::addColumn<QString>("k5");
        // The remedies in the order the window names them.
        QTest::newRow("remedies: X4 24,33 with X5 11,90, then X4 19,88 with X5 9,62")
            << std::vector<Frappe>{{"txtX4_bt", "24,33"}, {"txtX5_bt", "11,90"}, {"txtX4_bt", "19,88"},
                                   {"txtX5_bt", "9,62"}, {}}
            << "0,500";
        // X5 between k5 1/4 and 1/2 of the set X4: X5 typed against the set
        // X4 19,23 holds k5 at 1/2, against the proposed 33,33 at 1/4.
        QTest::newRow("X4 19,88, then X5 8") << std::vector<Frappe>{{"txtX4_bt", "19,88"}, {"txtX5_bt", "8"}, {}}
                                             << "0,500";
        QTest::newRow("X5 8, then X4 19,88") << std::vector<Frappe>{{"txtX5_bt", "8"}, {"txtX4_bt", "19,88"}, {}}
                                             << "0,250";
    }
    void pxlpSuiteReseau() {
        QFETCH(std::vector<Frappe>, frappes);
        QFETCH(QString, k5);
        ligne400kV(codePXLP);
        ouvre();
        std::map<QString, QString> aOk, rouverte;
        QStringList ecartsAOk;
        Pilote p;
        p.dans("frmDémarre").menu("mnuValeursRéseau").dans("frmréseauvaleurs").clique("Command1");
        p.dans("frmValeurs").clique("Command2").dans("frmReportCharge").clique("Command2").dans("frmPXLP");
        p.clique("TitreOnglet(2)");
        for (const Frappe& f : frappes) {
            if (f.boite.isEmpty()) {
                p.clique("TitreOnglet(3)")
                    .dans("frmQuery")
                    .clique("Command1(1)")
                    .dans("frmPXLP")
                    .attend([] { return charge<frmPXLP>()->ongletCourant == 3; }, QStringLiteral("the page \"Signal\""))
                    .clique("TitreOnglet(2)");
                continue;
            }
            p.tape(f.boite, f.texte).touche(Qt::Key_Tab);
        }
        p.alors([&](QWidget* w) {
             aOk = vueAOk(w);
             ecartsAOk = ecartsEcrits();
         })
            .clique("Command1")
            .dans("frmDémarre")
            .clique("chkpanneauprotection")
            .clique("cmdextra")
            .dans("frmPXLP")
            .alors([&](QWidget* w) { rouverte = vueAOk(w); })
            .touche(Qt::Key_Escape)
            .dans("frmDémarre");
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        QCOMPARE(aOk.at("txtpk5"), k5);
        const QStringList d = differencesVue(aOk, rouverte, QStringLiteral("at OK"));
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
        const ReglageConfirme* c = reglageConfirme(codePXLP);
        QVERIFY(c);
        QCOMPARE(formateNombre(c->reglages.PXLC_pk5, QStringLiteral("0.000")), k5);
        QCOMPARE(ecartsEcrits(), ecartsAOk);
    }
};

QTEST_MAIN(TestConfirmation)
#include "tst_confirmation.moc"
