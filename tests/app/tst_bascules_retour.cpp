// A switch clicked in "Return" on the user's road (a real display,
// tests/common/pilote.h): it changes what it names alone, and OK confirms
// what the window shows as it is pressed, every question answered "Keep".
#include "outils_reglage.h"
#include "banc_fenetres.h"
#include "app/frmDemarre.h"
#include "core/diagnostics.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "fenetre_papier.h"
#include "network/donnees_reseau.h"
#include "impression_test.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "pilote.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "table_papier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// The tab that holds a control of a settings window.
QString ongletDe(QWidget* fenetre, const QString& nom) {
    auto* w = dynamic_cast<FenetreReglage*>(fenetre);
    QWidget* c = controle(fenetre, nom);
    const int page = w && c ? reglage_test::pageDe(w, c) : -1;
    return nomIndexe(QStringLiteral("TitreOnglet"), page < 0 ? 0 : page);
}

// What the window shows of its setting: its named boxes, labels, options and
// check boxes shown (a label put away keeps a text the window does not show).
std::map<QString, QString> vue(QWidget* d) {
    std::map<QString, QString> v = vueReglage(d);
    v.erase(QStringLiteral("txtEcarts"));
    auto* f = dynamic_cast<FenetreReglage*>(d);
    for (QWidget* c : d->findChildren<QWidget*>()) {
        bool cache = false;
        for (QWidget* w = c; w && w != d && !cache; w = w->parentWidget()) {
            if (f && std::find(f->Options.begin(), f->Options.end(), w) != f->Options.end()) break;
            cache = w->isHidden();
        }
        if (cache) v.erase(c->objectName());
    }
    return v;
}

}  // namespace

class TestBasculesRetour : public BancFenetres {
    Q_OBJECT

    // The line entered and both network windows confirmed for it, the main
    // window on the screen.
    static void ouvre(int modele) {
        ligneDuNiveau(modele, 225, 50, 2000, 1);
        entreLigne();
        montreDemarre();
    }

private slots:
    // "Return", "set": a value typed first (or none), the switch clicked on
    // its page, Tab, OK, every question answered "Keep". The click changes
    // the controls it names alone (a control it hides is no longer shown);
    // the window opened again in "Modify" shows what the window showed at
    // OK: the confirmed setting is the one shown.
    void basculeGardeLaVue_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("fenetre");
        // "box=text" typed and left by Tab before the click; empty: nothing.
        QTest::addColumn<QString>("tape");
        // The clicks ("+name": ticked where it is not).
        QTest::addColumn<QStringList>("clics");
        // The controls the switch names, which it may change.
        QTest::addColumn<QString>("nommes");
        const QString rien;
        const QStringList pompage{"chkPompage"}, acceleration{"+chkTéléaction", "chkVerrouillage", "chkaccélération"};
        const QString bandePXLP("txtdelta|txtlarge.*");
        QTest::newRow("PXLP, out of step") << int(codePXLP) << "frmPXLP" << rien << pompage << bandePXLP;
        QTest::newRow("PXLP, out of step, X1 typed") << int(codePXLP) << "frmPXLP" << "txtx1_bt=2" << pompage << bandePXLP;
        QTest::newRow("PD3A, out of step") << int(codePD3A) << "frmPD3A" << rien << QStringList{"chkpompage"} << "txtdeltar";
        QTest::newRow("PD3A, out of step, Rd typed")
            << int(codePD3A) << "frmPD3A" << "Txtrd_bt=5,26" << QStringList{"chkpompage"} << "txtdeltar";
        QTest::newRow("PD3A, acceleration, Rd typed") << int(codePD3A) << "frmPD3A" << "Txtrd_bt=5,26" << acceleration << rien;
        QTest::newRow("PXLC, acceleration, reach typed")
            << int(codePXLC) << "frmPXLC" << "txtpselxavaldésbt=20,00"
            << QStringList{"+chkTéléaction", "chkVerrouillage", "chkAccélération"} << rien;
        QTest::newRow("PXLN, blocked zones, T2 typed")
            << int(codePXLN) << "frmPXLN" << "txtT2=300" << QStringList{"chk_zone2", "chk_Aucune"} << rien;
        QTest::newRow("S321-5, out of step, X1 typed") << int(codeS321) << "frmS321" << "txtx1_bt=7" << pompage << rien;
        QTest::newRow("RAZOA, out of step, X1 typed") << int(codeRAZOA) << "frmRAZOA" << "txtX1_bt=3,50" << pompage << rien;
        QTest::newRow("SA 511, signal, X2 typed") << int(codeSA511) << "frmsa511" << "txtx2=25" << QStringList{"chkTéléaction"} << rien;
        // REL 100's out-of-step factor sets the resistive reaches and the
        // phase selector; X4 follows the typed X3 as before the click.
        const QString facteurREL100("txtr\\d|lblR\\d|lblRph_.*");
        QTest::newRow("REL 100, out of step") << int(codeREL100) << "frmREL100" << rien << pompage << facteurREL100;
        QTest::newRow("REL 100, out of step, X3 typed")
            << int(codeREL100) << "frmREL100" << "txtx3=30" << pompage << facteurREL100;
        QTest::newRow("REL 100, extended reach, X3 typed")
            << int(codeREL100) << "frmREL100" << "txtx3=30" << QStringList{"+chkTéléaction", "chkPortéeEtendue"} << rien;
    }
    void basculeGardeLaVue() {
        QFETCH(int, modele);
        QFETCH(QString, fenetre);
        QFETCH(QString, tape);
        QFETCH(QStringList, clics);
        QFETCH(QString, nommes);
        ouvre(modele);
        std::map<QString, QString> avant, apres, aOk, rouverte;
        VueFenetre vueOk;
        QString papier;
        const QString pdf = dossier.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".pdf");
        QStringList choix;
        Pilote p;
        p.dans("frmDémarre").clique("chkréglertout").clique("cmdextra").dans(fenetre).alors([&](QWidget* d) {
            // A question, where one comes, answered "Keep" (on a tab to the
            // left: go to the page, keeping what was typed).
            const auto repond = [&](const QString& ensuite) {
                p.alors([&, ensuite](QWidget*) {
                    if (QWidget* q = QApplication::activeModalWidget(); q && q->objectName() == "frmQuery")
                        p.dans("frmQuery")
                            .clique(core.texteMessage.contains("gives up") ? "Command1(2)" : "Command1(1)")
                            .dans(ensuite);
                });
            };
            QString devant = nomIndexe("TitreOnglet", dynamic_cast<FenetreReglage*>(d)->ongletCourant);
            const auto versPage = [&, d](const QString& nom) {
                if (ongletDe(d, nom) == devant) return;
                devant = ongletDe(d, nom);
                p.clique(devant);
                repond(fenetre);
            };
            if (!tape.isEmpty()) {
                versPage(tape.section('=', 0, 0));
                p.tape(tape.section('=', 0, 0), tape.section('=', 1)).touche(Qt::Key_Tab);
            }
            versPage(clics.first().mid(clics.first().startsWith('+') ? 1 : 0));
            p.alors([&](QWidget* d) {
                avant = vue(d);
                // The clicked controls and the options of their groups.
                for (const QString& c : clics)
                    if (QWidget* b = controle(d, c.mid(c.startsWith('+') ? 1 : 0)))
                        for (auto* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                            if (o->isCheckable()) choix << o->objectName();
            });
            for (const QString& c : clics) {
                if (c.startsWith('+'))
                    p.cliqueSi(c.mid(1), [](QWidget* w) { return !static_cast<QAbstractButton*>(w)->isChecked(); }, 6);
                else
                    p.clique(c, 6);
                repond(fenetre);
            }
            p.alors([&](QWidget* d) { apres = vue(d); }).touche(Qt::Key_Tab).alors([&](QWidget* d) {
                aOk = vue(d);
                vueOk = vueDeFenetre(static_cast<QDialog*>(d));
            });
            p.clique("Command1");
            repond("frmDémarre");
            p.dans("frmDémarre").clique("chkpanneauprotection").clique("cmdextra").dans(fenetre).alors([&](QWidget* d) {
                rouverte = vue(d);
            });
            p.touche(Qt::Key_Escape).dans("frmDémarre");
            imprimeParLeMenu(p, pdf, [&] { papier = pagesDuPdf(pdf).join('\n'); });
        });
        QVERIFY2(p.roule(), qPrintable(p.erreur()));
        // The controls shown before and after the click, but those it names
        // and the options clicked.
        const QRegularExpression nomme(QStringLiteral("^(%1)$").arg(nommes.isEmpty() ? "(?!)" : nommes));
        std::map<QString, QString> gardes;
        for (const auto& [nom, texte] : avant)
            if (apres.count(nom) && !nomme.match(nom).hasMatch() && !choix.contains(nom)) gardes[nom] = texte;
        QStringList fautes;
        for (const QString& d : differencesVue(gardes, apres, "before the click")) fautes << "the switch changed " + d;
        for (const QString& d : differencesVue(aOk, rouverte, "at OK")) fautes << "confirmed other than shown: " + d;
        papier.replace(QChar(0xFB01), QLatin1String("fi")).replace(QChar(0xFB02), QLatin1String("fl"));
        for (const QString& f : fautesPapier(vueOk, papier, tablePapier(modele))) fautes << "paper: " + f;
        QVERIFY2(fautes.isEmpty(), qPrintable(rapportFautes(QTest::currentDataTag(), fautes, {})));
    }
};

QTEST_MAIN(TestBasculesRetour)
#include "tst_bascules_retour.moc"
