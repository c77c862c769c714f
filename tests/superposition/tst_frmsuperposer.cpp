// The superposition window driven by its control names: the opening with its
// two model choices, arrangements, display switches, panels, editing and
// saving either relay, colours, zooms, printing and the keyboard.
#include "../persistence/base_test.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "network/fenetres_reseau.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_sup.h"
#include "outils_test.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "relaycalc/reglages.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

// Queues the answer of one relay-model choice.
void choisitModele(int modele) {
    ScriptModal::ajoute([modele](QDialog* d) {
        sup_test::clique(d, nomIndexe("Option3D1", modele));
        sup_test::clique(d, "Command1");
    });
}

// A click on a label (arrangement picture, switch area, class name).
void cliqueLibelle(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
}

// A 225 kV single line of (4, 20) ohms with the live PDS settings.
void donneesPDS() {
    sup_test::ligneSimple();
    EtatReseau& r = reseau;
    r.rapportImpedance = 2;
    r.coefReportMono = 1.5;
    r.positionProtection = 0;
    sup_test::reglagesPDS();
    reglages.PD3A_ko_reg = 0.7;
    impression.nomPolice = "Arial";
}

void identites(const QString& a1, const QString& b1, const QString& a2, const QString& b2) {
    superpo.identite1 = {a1, b1, QString(), "PDS", 0, 4, 1};
    superpo.identite2 = {a2, b2, QString(), "PDS", 0, 4, 2};
}

// Opens the window on two PDS settings.
frmsuperposer* ouvre(const QString& a1 = "Mions", const QString& b1 = "Lyon", const QString& a2 = "Lyon",
                     const QString& b2 = "Mions", const QString& relais1 = "PDS") {
    donneesPDS();
    core.modeSuperposition = true;
    initSuperpose();
    identites(a1, b1, a2, b2);
    superpo.identite1.nomProtection = relais1;
    // The start window leaves relay 1's names current.
    selection.nomPoste = a1;
    choisitModele(4);
    choisitModele(4);
    return charge<frmsuperposer>();
}

bool visible(QWidget* w) { return w && !w->isHidden(); }

}  // namespace

class TestFrmSuperposer : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmsuperposer>();
        laisseEvenements();
    }

    void ouverture() {
        frmsuperposer* f = ouvre();
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(f->windowTitle(), QStringLiteral("VORTELINE [Mions]"));
        QCOMPARE(superpo.modeleSup[1], int16_t(4));
        QCOMPARE(superpo.modeleSup[2], int16_t(4));
        QCOMPARE(superpo.emplacementCourant, int16_t(2));
        QCOMPARE(selection.nomPoste, QStringLiteral("Lyon"));
        // Both slots hold the line values and the settings at the opening.
        QCOMPARE(copie(1).xLigne, 20.0);
        QCOMPARE(copie(2).rLigne, 4.0);
        QCOMPARE(copie(1).PDS_Rd_HT, 24.0);
        // The loop factor starts at 1: relay 1 is built and drawn.
        QCOMPARE(superpo.numeroErreurSup, int16_t(0));
        QCOMPARE(relaisSup(1).elements[25].couleur, options.couleurDirectionnel);
        QVERIFY(trace.nbSegments > 40);
        QCOMPARE(options.couleurPoste1, 0);
        // The relay buttons take the relay's colour, their captions stay readable.
        QCOMPARE(f->cmdregposte1->palette().color(QPalette::Button), QColor(Qt::black));
        QCOMPARE(f->cmdregposte1->palette().color(QPalette::ButtonText), QColor(Qt::white));
        // Identification: texts, relay 1 at end A in bold.
        QCOMPARE(controle<QLineEdit>(f, "RapPoste1")->text(), QStringLiteral("Mions"));
        QVERIFY(controle<QLineEdit>(f, "RapPoste1")->font().bold());
        QVERIFY(!controle<QLineEdit>(f, "RapDépart1")->font().bold());
        QCOMPARE(controle<QLineEdit>(f, "RapDépart2")->text(), QStringLiteral("Mions"));
        QVERIFY(visible(f->frmposition));
        QVERIFY(!visible(f->frmaffiche));
        // The plot is fitted to both relays and nearly square.
        const SurfaceTrace* s = f->imgCaractéristique;
        QVERIFY(std::fabs(std::fabs(s->scaleWidth()) - std::fabs(s->scaleHeight())) <= 1);
        QCOMPARE(trace.imageTrace, f->imgCaractéristique);
    }

    void preselection_data() {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("p2");
        QTest::newRow("same substations") << QStringList{"A", "B", "A", "B"} << "cmdPlace1" << 1 << 1;
        QTest::newRow("same A, other B") << QStringList{"A", "B", "A", "C"} << "CmdPlace6" << 1 << 4;
        QTest::newRow("two ends of one line") << QStringList{"A", "B", "B", "A"} << "cmdPlace2" << 1 << 2;
        QTest::newRow("relay 2 behind") << QStringList{"A", "B", "B", "C"} << "CmdPlace4" << 1 << 3;
        QTest::newRow("relay 1 behind") << QStringList{"B", "C", "A", "B"} << "cmdPlace5" << 3 << 1;
        QTest::newRow("letter case differs") << QStringList{"A", "B", "b", "a"} << "cmdPlace1" << 1 << 1;
    }
    void preselection() {
        QFETCH(QStringList, noms);
        QFETCH(QString, bouton);
        QFETCH(int, p1);
        QFETCH(int, p2);
        frmsuperposer* f = ouvre(noms[0], noms[1], noms[2], noms[3]);
        QCOMPARE(superpo.positionSup[1], int16_t(p1));
        QCOMPARE(superpo.positionSup[2], int16_t(p2));
        QVERIFY(visible(controle<QLabel>(f, bouton + "(1)")));
        QVERIFY(!visible(controle<QLabel>(f, bouton + "(0)")));
    }

    void dispositions() {
        frmsuperposer* f = ouvre();
        cliqueLibelle(controle<QLabel>(f, "CmdPlace6(0)"));
        QCOMPARE(superpo.positionSup[1], int16_t(1));
        QCOMPARE(superpo.positionSup[2], int16_t(4));
        QVERIFY(visible(controle<QLabel>(f, "CmdPlace6(1)")));
        QVERIFY(visible(controle<QLabel>(f, "cmdPlace2(0)")));
        QVERIFY(!visible(controle<QLabel>(f, "cmdPlace2(1)")));
        // Relay 2 reflected: its directional line's end is relay 2's built one negated.
        QVERIFY(relaisSup(2).elements[9].extremite.im < 0);
        // The chosen one clicked: shown not chosen, positions kept.
        cliqueLibelle(controle<QLabel>(f, "CmdPlace6(1)"));
        QVERIFY(visible(controle<QLabel>(f, "CmdPlace6(0)")));
        QCOMPARE(superpo.positionSup[2], int16_t(4));
        f->afficheIndice(controle<QLabel>(f, "CmdPlace6(0)"));
        QCOMPARE(f->Status->text(),
                 QStringLiteral("cette disposition n'est pas choisie. Clique sur elle si tu veux la choisir"));
    }

    void interrupteurs() {
        frmsuperposer* f = ouvre();
        const int avant = sup_test::segmentsDeCouleur(0);
        // Relay 1's single-phase sample line.
        cliqueLibelle(f->autL1[3]);
        QVERIFY(!superpo.relais[1].affiche[3]);
        QVERIFY(superpo.relais[2].affiche[3]);
        QVERIFY(!visible(f->Line1[3]));
        QCOMPARE(sup_test::segmentsDeCouleur(0), avant - 8);
        f->afficheIndice(f->autL1[3]);
        QCOMPARE(f->Status->text(), QStringLiteral("si tu cliques sur le trait, la mise en route monophasée de la "
                                                   "protection n° 1  sera  visible"));
        // "Zones" with relay 1 hidden and relay 2 shown shows both.
        cliqueLibelle(f->autL1[5]);
        cliqueLibelle(controle<QLabel>(f, "txtZones"));
        QVERIFY(superpo.relais[1].affiche[5] && superpo.relais[2].affiche[5]);
        cliqueLibelle(controle<QLabel>(f, "txtZones"));
        QVERIFY(!superpo.relais[1].affiche[5] && !superpo.relais[2].affiche[5]);
    }

    void panneaux() {
        frmsuperposer* f = ouvre();
        f->cmdpostes->click();
        QVERIFY(visible(f->frmpostsélec));
        QCOMPARE(f->cmdpostes->text(), QStringLiteral("Position des postes"));
        f->cmdaffiche->click();
        QVERIFY(visible(f->frmaffiche));
        QVERIFY(!visible(f->frmpostsélec));
        QCOMPARE(f->cmdaffiche->text(), QStringLiteral("Détail des postes"));
        f->cmdpostes->click();
        QVERIFY(visible(f->frmposition));
        QCOMPARE(f->cmdpostes->text(), QStringLiteral("Modifier l'affichage"));
    }

    // Editing relay 1 shows slot 1's values although relay 2 was restored
    // last, and saves the edit into slot 1 only.
    void edition() {
        frmsuperposer* f = ouvre();
        copie(2).PDS_X1_HT = 40;
        reglages.PDS_X1_HT = 40;
        // A cancelled model choice before leaves -1: the edit is still computed.
        core.numeroErreur = -1;
        QString vu;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* x1 = controle<QLineEdit>(d, "txtX1_bt");
            QVERIFY(x1);
            vu = x1->text();
            saisit(x1, "9");
            sup_test::clique(d, "Command1");
        });
        f->cmdregposte1->click();
        QCOMPARE(vu, QStringLiteral("8,00"));
        QCOMPARE(copie(1).PDS_X1_HT, 18.0);
        QCOMPARE(copie(2).PDS_X1_HT, 40.0);
        QCOMPARE(superpo.emplacementCourant, int16_t(2));
        QCOMPARE(reglages.PDS_X1_HT, 40.0);

        // Then relay 2: its window shows its own values, relay 1 keeps its edit.
        ScriptModal::ajoute([&](QDialog* d) {
            auto* x1 = controle<QLineEdit>(d, "txtX1_bt");
            QVERIFY(x1);
            vu = x1->text();
            saisit(x1, "7");
            sup_test::clique(d, "Command1");
        });
        f->cmdregposte2->click();
        QCOMPARE(vu, QStringLiteral("20,00"));
        QCOMPARE(copie(2).PDS_X1_HT, 14.0);
        QCOMPARE(copie(1).PDS_X1_HT, 18.0);
    }

    // A relay whose setting cannot compute (its slot holds no impedance
    // ratio): its window opens all the same and says why, so the user can
    // mend it; OK that fails again says so once more.
    void editionEnEchec() {
        frmsuperposer* f = ouvre();
        copie(1).rapportImpedance = 0;
        QStringList messages;
        bool ouverte = false;
        ScriptModal::ajoute([&](QDialog* d) {
            messages << core.texteMessage;
            sup_test::clique(d, "lblMessage");
        });
        ScriptModal::ajoute([&](QDialog* d) {
            ouverte = d->objectName() == "frmPDS" && d->isVisible();
            sup_test::clique(d, "Command1");
        });
        ScriptModal::ajoute([&](QDialog* d) {
            messages << core.texteMessage;
            sup_test::clique(d, "lblMessage");
        });
        f->cmdregposte1->click();
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(ouverte);
        QCOMPARE(messages.size(), 2);
        for (const QString& m : messages) QVERIFY2(m.startsWith("The reckon is impossible"), qPrintable(m));
    }

    void sauvegarde() {
        BaseTest base;
        frmsuperposer* f = ouvre();
        copie(1).PDS_X1_HT = 17;
        f->mnusauve1->trigger();
        QCOMPARE(base.compte("Vorteline"), 1);
        const auto lien = base.lignes(R"(SELECT "id_numéro" FROM "Vorteline")");
        QCOMPARE(lien[0][0].toInt(), 1);
        copie(2).PDS_X1_HT = 27;
        f->mnusauve2->trigger();
        // Relay 2 has its own link row, with its own number.
        QCOMPARE(base.compte("Vorteline"), 2);
        const auto liens = base.lignes(R"(SELECT "id_numéro", "id_poste" FROM "Vorteline" ORDER BY "id")");
        QCOMPARE(liens[1][0].toInt(), 2);
        QCOMPARE(selection.nomPoste, QStringLiteral("Lyon"));
        QCOMPARE(reglages.PDS_X1_HT, 27.0);
    }

    // Relay 1's box of the start window holds its prompt: the relay takes
    // the name of the model chosen, shown and saved.
    void nomDuRelais() {
        BaseTest base;
        frmsuperposer* f = ouvre("Mions", "Lyon", "Lyon", "Mions", "click on open");
        QCOMPARE(controle<QLineEdit>(f, "RapProtection1")->text(), QStringLiteral("PDS"));
        f->mnusauve1->trigger();
        QCOMPARE(base.lignes(R"(SELECT "nom" FROM "Protection")"), (QList<QVariantList>{{QStringLiteral("PDS")}}));
    }

    void couleurs() {
        frmsuperposer* f = ouvre();
        options.couleurLigne = 0x123456;
        // Cancelled: the item keeps its colour.
        ScriptModal::ajoute([](QDialog* d) { d->reject(); });
        f->mnucouleur[11]->trigger();
        QCOMPARE(options.couleurLigne, 0x123456);
        ScriptModal::ajoute([](QDialog* d) {
            static_cast<QColorDialog*>(d)->setCurrentColor(QColor(0, 0, 255));
            d->accept();
        });
        f->mnucouleur[11]->trigger();
        QCOMPARE(options.couleurLigne, 0xFF0000);
        QCOMPARE(f->Line1[1]->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(f->Line2[1]->palette().color(QPalette::Window), QColor(0, 0, 255));
        QVERIFY(sup_test::segmentsDeCouleur(0xFF0000) >= 2);
    }

    void zooms() {
        frmsuperposer* f = ouvre();
        const float largeur = f->imgCaractéristique->scaleWidth();
        core.donneesModifiees = false;
        // Both zooms act on this window's picture, centred on the origin.
        f->mnuzoomin->trigger();
        QVERIFY(core.donneesModifiees);
        QCOMPARE(f->imgCaractéristique->scaleWidth(), largeur / 2);
        QCOMPARE(f->imgCaractéristique->scaleLeft(), -largeur / 4);
        f->mnuzoomout->trigger();
        QCOMPARE(f->imgCaractéristique->scaleWidth(), largeur);
        QCOMPARE(f->imgCaractéristique->scaleLeft(), -largeur / 2);
    }

    void clavier() {
        frmsuperposer* f = ouvre();
        trace.jaugeActive = true;
        QTest::keyClick(f->cmdQuitter, Qt::Key_Escape);
        QVERIFY(impression.impressionAnnulee);
        trace.jaugeActive = false;
        // A text label typed on the plot, then removed by Escape.
        trace.outilDessin = 1;
        f->imgCaractéristique->sourisHaut(1, 0, 2, 3);
        QVERIFY(trace.etiquetteCourante != 0);
        QTest::keyClicks(f->cmdQuitter, "Zt");
        QCOMPARE(f->picText(trace.etiquetteCourante)->text(), QStringLiteral("Zt"));
        QTest::keyClick(f->cmdQuitter, Qt::Key_Escape);
        QCOMPARE(trace.etiquetteCourante, int16_t(0));
    }

    void impressionAnnuleeOuConfirmee() {
        frmsuperposer* f = ouvre();
        const QString fichier = dossier.filePath("superposition.pdf");
        imprimante().sortiePdf(fichier);
        // Cancelled options window: nothing printed.
        ScriptModal::ajoute([](QDialog* d) { sup_test::clique(d, "cmd(1)"); });
        f->cmdprint->click();
        QVERIFY(!QFile::exists(fichier));
        QVERIFY(!f->cmdprint->isChecked());
        QCOMPARE(f->Status->text(), QStringLiteral("Impression du réglage : ESC pour annuler"));
        // Confirmed with the drawing page.
        ScriptModal::ajoute([](QDialog* d) {
            controle<QCheckBox>(d, "chkpart(0)")->setChecked(true);
            sup_test::clique(d, "cmd(0)");
        });
        f->cmdprint->click();
        QVERIFY(QFile::exists(fichier));
        const QStringList pages = pagesDuPdf(fichier);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains("Superposition of two settings"));
        QVERIFY(pages[0].contains("The two superposed substations are :"));
        QVERIFY(pages[0].contains("substation B2 :"));
        QVERIFY(pages[1].contains("Settings of substation A1:"));
        QVERIFY(pages[1].contains("Settings of substation A2:"));
        QCOMPARE(pages[1].count("protective relay PDS"), 2);
    }

    // The print menu asks for the options once; a cancel prints nothing.
    void menuImprimer_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("imprime");
        QTest::newRow("cancel") << "cmd(1)" << false;
        QTest::newRow("OK") << "cmd(0)" << true;
    }
    void menuImprimer() {
        QFETCH(QString, bouton);
        QFETCH(bool, imprime);
        selection.repertoireIni = dossier.path();
        frmsuperposer* f = ouvre();
        const QString fichier = dossier.filePath("menu.pdf");
        QFile::remove(fichier);
        imprimante().sortiePdf(fichier);
        options.partiesImprimees = {true, false, false};
        ScriptModal::ajoute([bouton](QDialog* d) { sup_test::clique(d, bouton); });
        ScriptModal::ajoute([](QDialog* d) { sup_test::clique(d, "cmd(0)"); });
        const int avant = int(ScriptModal::fenetresMontrees().size());
        f->mnuimprimer->trigger();
        imprimante().sortieSysteme();
        QCOMPARE(int(ScriptModal::fenetresMontrees().size()) - avant, 1);
        QCOMPARE(ScriptModal::restants(), 1);
        QCOMPARE(QFile::exists(fichier), imprime);
        QVERIFY(!f->cmdprint->isChecked());
        if (imprime) QCOMPARE(pagesDuPdf(fichier).size(), 2);
    }
};

QTEST_MAIN(TestFrmSuperposer)
#include "tst_frmsuperposer.moc"
