// The window and the paper say the same, on the user's road (a real display,
// tests/common/pilote.h): a label worked out from a box a failure left
// without a value shows nothing; a wheel of the PSEL 3002 that cuts a typed
// reach on a 1 A relay is told in the window, the diagnostics window and on
// paper.
#include "../relayforms/outils_reglage.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/selection.h"
#include "core/variables.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "pilote.h"
#include "printing/imprimante.h"
#include "relaycalc/fiches.h"
#include "relayforms/fenetre_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "table_papier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The tab that holds a box of a settings window.
QString ongletDe(QWidget* fenetre, const QString& boite) {
    auto* w = dynamic_cast<FenetreReglage*>(fenetre);
    QWidget* b = controle(fenetre, boite);
    const int page = w && b ? reglage_test::pageDe(w, b) : -1;
    return nomIndexe(QStringLiteral("TitreOnglet"), page < 0 ? 0 : page);
}

}  // namespace

class TestRoutesPapier : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    int fichiers = 0;

    // The line entered and both network windows confirmed for it, the main
    // window on the screen.
    void ouvre(int modele, int kv, double km, int tc, float in) {
        ligneDuNiveau(modele, kv, km, tc, in);
        selection.nomDepart = "VALLON";
        entreSelection(false);
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        options.partiesImprimees = {true, true, true};
        charge<frmDémarre>()->show();
    }

    // The whole report printed from the main window (every part ticked by
    // ouvre).
    static void imprime(Pilote& p, const QString& pdf, QString* texte) {
        p.dans("frmDémarre")
            .fait([pdf] { imprimante().sortiePdf(pdf); })
            .menu("mnuImprimer")
            .dans("frmPrint")
            .clique("cmd(0)")
            .dans("frmDémarre")
            .attend([pdf] { return QFile::exists(pdf) && !charge<frmDémarre>()->frmImpress->isVisible(); },
                    QStringLiteral("the paper printed"))
            .fait([pdf, texte] { *texte = pagesDuPdf(pdf).join(QStringLiteral("\n")); });
    }

    QString fichierPdf() { return dossier.filePath(QStringLiteral("job-%1.pdf").arg(++fichiers)); }

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(dossier.isValid());
    }
    void init() { nettoyageTest(); }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
        laisseEvenements();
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
        QVERIFY2(p.roule(20000), qPrintable(p.erreur()));
        QCOMPARE(avant.size(), 3);
        QVERIFY(!avant[0].isEmpty() && !avant[1].isEmpty());
        QCOMPARE(apres, QStringList(3, QString()));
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
        QVERIFY2(p.roule(60000), qPrintable(p.erreur()));
        QCOMPARE(desire, QString("110,70"));
        QCOMPARE(regle, QString("51,20"));
        const QString coupe = QStringLiteral("PSEL 3002 forward reach X1: desired 110,70");
        QVERIFY2(gapsFenetre.contains(coupe), qPrintable(gapsFenetre));
        QVERIFY2(gapsDiagnostics.contains(coupe), qPrintable(gapsDiagnostics));
        QVERIFY2(papier.simplified().contains(coupe), qPrintable(papier.left(3000)));
        QVERIFY2(papier.contains(QRegularExpression(QStringLiteral("desired forward pick up\\s+110,70"))),
                 qPrintable(papier));
    }
};

QTEST_MAIN(TestRoutesPapier)
#include "tst_routes_papier.moc"
