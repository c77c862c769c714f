// A new user's whole path, for each relay model: start window, relay model,
// network windows, the relay proposed and drawn, edited, checked, saved,
// printed, and leaving.
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "../persistence/base_test.h"
#include "pdf_test.h"
#include "outils_test.h"
#include "printing/imprimante.h"
#include "persistence/selection.h"
#include "plot/etat_trace.h"
#include "plot/frmDemarre.h"
#include "printing/etat_impression.h"
#include "relayforms/reglages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QRadioButton>
#include <QTest>
#include <functional>

namespace {

void clique(QWidget* d, const QString& nom) {
    auto* b = controle<QAbstractButton>(d, nom);
    QVERIFY2(b, qPrintable(nom));
    b->click();
}

void choisit(QWidget* d, const QString& nom) {
    auto* o = controle<QRadioButton>(d, nom);
    QVERIFY2(o, qPrintable(nom));
    choisitOption(o);
}

// Every window after the start: its name is recorded and the action given
// for that name runs. The dispatcher puts itself back first, so windows
// opened from inside an action find it too.
struct Guichet {
    QStringList vues;
    QHash<QString, std::function<void(QDialog*)>> actions;
    void ajoute() {
        ScriptModal::ajoute([this](QDialog* d) {
            ajoute();
            vues << d->objectName();
            if (auto a = actions.value(d->objectName())) a(d);
        });
    }
};

// Segments of one colour in the drawing.
int segmentsDeCouleur(int32_t couleur) {
    int n = 0;
    for (int i = 1; i <= trace.nbSegments; ++i) n += trace.listeSegments[size_t(i)].couleur == couleur;
    return n;
}

// What the road needs of each relay model: its settings window and its OK
// button, one entry box of that window edited through "set" with the
// variable it stores, and a text its printed settings pages carry.
struct Modele {
    const char* nom;
    int code;
    QString fenetre;
    QString ok;
    QString boite;
    QString saisie;
    std::function<double()> variable;
    double attendue;
    QString texteRapport;
};

const std::vector<Modele>& modeles() {
    static const std::vector<Modele> table{
        {"PDS", 4, "frmPDS", "Command1", "txtX1_bt", "5", [] { return reglages.PDS_X1_bt; }, 5.0,
         "Maximal detectable resistance"},
    };
    return table;
}

const Modele* modele(const QString& nom) {
    for (const Modele& m : modeles())
        if (nom == m.nom) return &m;
    return nullptr;
}

}  // namespace

class TestParcours : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    void nouveauReglage_data() {
        QTest::addColumn<QString>("nom");
        for (const Modele& m : modeles()) QTest::newRow(m.nom) << QString(m.nom);
    }
    void nouveauReglage() {
        QFETCH(QString, nom);
        const Modele* m = modele(nom);
        QVERIFY(m);
        BaseTest base;
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        selection.repertoireIni = dossier.path();
        const QString pdf = dossier.filePath("rapport.pdf");
        imprimante().sortiePdf(pdf);

        // Start window: names, then "&Open"; the relay model.
        ScriptModal::ajoute([](QDialog* d) {
            saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), "Mions");
            saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), "Lyon");
            QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(controle<QComboBox>(d, "txtProtection"), &entree);
            clique(d, "cmdOK");
        });
        ScriptModal::ajoute([m](QDialog* d) {
            clique(d, nomIndexe("Option3D1", m->code));
            clique(d, "Command1");
        });
        Guichet g;
        g.ajoute();

        // The network windows.
        g.actions["frmRéseauOptions"] = [](QDialog* d) {
            choisit(d, nomIndexe("Option3d4", 225));
            choisit(d, nomIndexe("option3d1", 10));
            choisit(d, nomIndexe("Option3d2", 1));
            choisit(d, "chklignelongue");
            saisit(controle<QLineEdit>(d, "txtittri"), "600");
            saisit(controle<QLineEdit>(d, "txtitmono"), "500");
            saisit(controle<QLineEdit>(d, "txtitmax"), "800");
            saisit(controle<QLineEdit>(d, "txtxam"), "40");
            saisit(controle<QLineEdit>(d, "txtxav"), "40");
            clique(d, "Command1");
        };
        g.actions["frmréseauvaleurs"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, nomIndexe("txtlongueur", 1)), "30");
            saisit(controle<QLineEdit>(d, nomIndexe("txtrl", 1)), "2,4");
            saisit(controle<QLineEdit>(d, nomIndexe("txtxl", 1)), "12");
            saisit(controle<QLineEdit>(d, nomIndexe("txtro", 1)), "6");
            saisit(controle<QLineEdit>(d, nomIndexe("txtxo", 1)), "36");
            clique(d, "Command1");
        };
        // What the recalculation shows: the recall window, the load-transfer
        // factors typed, the relay proposal confirmed.
        g.actions["frmValeurs"] = [](QDialog* d) { clique(d, "Command2"); };
        g.actions["frmReportCharge"] = [](QDialog* d) {
            for (const char* nom : {"txtcrt", "txtcrm"})
                if (auto* b = controle<QLineEdit>(d, nom); b && b->isVisible()) tape(b, "1,2");
            clique(d, "Command2");
        };
        g.actions[m->fenetre] = [m](QDialog* d) { clique(d, m->ok); };
        g.actions["frmnuméro"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtnuméro"), "2");
            clique(d, "Command1");
        };
        g.actions["frmPrint"] = [](QDialog* d) { clique(d, nomIndexe("cmd", 0)); };
        g.actions["frmQuery"] = [](QDialog* d) { clique(d, nomIndexe("Command1", 0)); };

        QStringList apresOptions, apresValeurs, apresEdition;
        int zonesProposees = 0, zonesEditees = -1;
        double proposee = 0;
        bool calculeProposee = false, diagnosticsVus = false;
        g.actions["frmDémarre"] = [&](QDialog* d) {
            auto* f = dynamic_cast<frmDémarre*>(d);
            QVERIFY(f);
            QCOMPARE(d->windowTitle(), QString("VORTELINE [Mions]"));
            QVERIFY(trace.nbSegments > 0);  // axes at least

            f->mnuOptionsRéseau->trigger();
            apresOptions = g.vues;
            QVERIFY(core.optionsReseauSaisies);
            QCOMPARE(reseau.tensionPrimaire, 225);
            QCOMPARE(reseau.courantPrimaire, 1000);

            f->mnuValeursRéseau->trigger();
            apresValeurs = g.vues;
            QVERIFY(core.vuesCalculees);
            calculeProposee = core.protectionCalculee;
            proposee = m->variable();
            zonesProposees = segmentsDeCouleur(options.couleurZones);

            // "set": the relay window, one reach changed, OK redraws.
            g.actions[m->fenetre] = [m](QDialog* p) {
                saisit(controle<QLineEdit>(p, m->boite), m->saisie);
                clique(p, m->ok);
            };
            clique(d, "cmdextra");
            apresEdition = g.vues;
            zonesEditees = segmentsDeCouleur(options.couleurZones);

            g.actions["frmDiagnostics"] = [&](QDialog* p) {
                diagnosticsVus = true;
                p->close();
            };
            clique(d, "cmdDiagnostics");

            // Saved through the save command, printed through the menu.
            clique(d, "cmdsave");
            options.partiesImprimees = {true, true, true};
            f->findChild<QAction*>("mnuImprimer")->trigger();
            clique(d, "cmdQuitter");
        };

        Main();

        QVERIFY(core.demandeQuitter);
        imprimante().sortieSysteme();
        QCOMPARE(selection.typeProtection, m->code);
        // The network data of the selection count as entered, so each
        // confirmed network window recalculates: the three-phase case first
        // (recall window, its load-transfer factor, which makes both known),
        // then the relay proposed again.
        const QStringList suite{"frmValeurs", "frmReportCharge", m->fenetre};
        QCOMPARE(apresOptions, (QStringList{"frmDémarre", "frmRéseauOptions"} + suite));
        QCOMPARE(apresValeurs, (apresOptions + QStringList{"frmréseauvaleurs"} + suite));
        QVERIFY(calculeProposee);
        QVERIFY(proposee != 0);
        QVERIFY2(zonesProposees > 0, "the proposed characteristic is drawn in the zone colour");
        QCOMPARE(apresEdition.mid(apresValeurs.size()), QStringList{m->fenetre});
        QCOMPARE(m->variable(), m->attendue);
        QVERIFY(zonesEditees > 0);
        QVERIFY(diagnosticsVus);
        QVERIFY(core.protectionCalculee);

        // The save wrote the setting under its relay model and number, with
        // its values.
        QCOMPARE(base.lignes(R"(SELECT "id", "nom" FROM "Protection")"),
                 (QList<QVariantList>{{m->code, core.nomsModeles[size_t(m->code)]}}));
        QCOMPARE(base.lignes(R"(SELECT "id_numéro" FROM "Vorteline")"), (QList<QVariantList>{{2}}));
        QVERIFY(base.compte("TR") > 0);
        QVERIFY(!core.donneesModifiees);

        // The printed report: drawing and diagnostics, line characteristics,
        // the model's settings.
        QVERIFY(nombrePagesPdf(pdf) >= 2);
        const QString texte = texteDuPdf(pdf);
        QVERIFY2(texte.contains("MIONS"), qPrintable(texte.left(400)));
        QVERIFY2(texte.contains(m->texteRapport), qPrintable(m->texteRapport));
    }
};

QTEST_MAIN(TestParcours)
#include "tst_parcours.moc"
