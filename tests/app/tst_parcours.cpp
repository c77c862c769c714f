// A new user's whole path, for each relay model: start window, relay model,
// network windows, the relay proposed and drawn, edited, checked, saved,
// printed, and leaving.
#include "network/transit.h"
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/fenetres_reseau.h"
#include "../persistence/base_test.h"
#include "pdf_test.h"
#include "outils_test.h"
#include "printing/imprimante.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "app/frmDemarre.h"
#include "core/etat_impression.h"
#include "relaycalc/reglages.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QRadioButton>
#include <QTest>
#include <cmath>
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
    // What a recalculation shows: the recall and three-ended results
    // windows closed, the load-transfer factors typed, the questions
    // confirmed.
    void confirmeRecalculs() {
        for (const char* nom : {"frmValeurs", "frmvaleurtroisbouts"})
            actions[nom] = [](QDialog* d) { clique(d, "Command2"); };
        actions["frmReportCharge"] = [](QDialog* d) {
            for (const char* nom : {"txtcrt", "txtcrm"})
                if (auto* b = controle<QLineEdit>(d, nom); b && b->isVisible()) tape(b, "1,2");
            clique(d, "Command2");
        };
        actions["frmQuery"] = [](QDialog* d) { clique(d, nomIndexe("Command1", 0)); };
    }
};

// The start window: Mions, the feeder named, then "&Open"; the relay
// model of the code.
void ouvreReglage(const QString& depart, int code) {
    ScriptModal::ajoute([depart](QDialog* d) {
        saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), "Mions");
        saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), depart);
        QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(controle<QComboBox>(d, "txtProtection"), &entree);
        clique(d, "cmdOK");
    });
    ScriptModal::ajoute([code](QDialog* d) {
        clique(d, nomIndexe("Option3D1", code));
        clique(d, "Command1");
    });
}

// Segments of one colour in the drawing.
// Segments and circles of the plot drawn in a colour.
int elementsDeCouleur(int32_t couleur) {
    int n = 0;
    for (int i = 1; i <= trace.nbSegments; ++i) n += trace.listeSegments[size_t(i)].couleur == couleur;
    for (int i = 1; i <= trace.nbCercles; ++i) n += trace.listeCercles[size_t(i)].couleur == couleur;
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
    // The page the box lies on, when the window opens on another.
    QString onglet = {};
};

const std::vector<Modele>& modeles() {
    static const std::vector<Modele> table{
        {"SA 511", 1, "frmsa511", "Command1", "txtdeltar", "5", [] { return reglages.SA511_deltar; }, 5.0,
         "Out of tep bandwidth (2003)"},
        // Zone 2 between zones 1 and 3, as the zones' order asks.
        {"EPAC", 2, "frmEpac", "Command1", "txtX(2)", "7", [] { return reglages.SA511_x[2]; }, 7.0,
         "Maximal detectable resistance on classic measurement", "TitreOnglet(1)"},
        {"PD3A", 3, "frmPD3A", "Command1", "txtX1_bt", "5", [] { return reglages.PD3A_X1_bt; }, 5.0,
         "Maximal detectable fault resistance"},
        {"PDS", 4, "frmPDS", "Command1", "txtX1_bt", "5", [] { return reglages.PDS_X1_bt; }, 5.0,
         "Maximal detectable resistance"},
        {"PXLC", 5, "frmPXLC", "Command1", "txtX1_bt", "5", [] { return reglages.PD3A_X1_bt; }, 5.0,
         "Reactance of the forward out of step reach"},
        {"PXLP", 6, "frmPXLP", "Command1", "txtko", "1,2", [] { return reglages.PD3A_ko_reg; }, 1.2,
         "Backward pick up timer"},
        {"PXLN", 7, "frmPXLN", "Command1", "txt_Io", "30", [] { return reglages.PXLN_io; }, 30.0,
         "PXLN parameters"},
        {"RAZOA", 8, "frmRAZOA", "Command1", "txtX1_bt", "5", [] { return reglages.PD3A_X1_bt; }, 5.0,
         "Common zone parameters"},
        {"REL 100", 9, "frmREL100", "Command1", "txtx1", "5", [] { return reglages.SA511_x[1]; }, 5.0,
         "Maximal detectable resistance on the remote substation"},
        {"REZ1", 10, "frmREZ1", "Command1", "txt_x_1des", "5", [] { return reglages.REZ1_x_1des; }, 5.0,
         "Out of step setting"},
        {"RXAP", 11, "frmRXAP", "Command1", "txtX1_bt", "5", [] { return reglages.PD3A_X1_bt; }, 5.0,
         "Maximal detectable fault resistance on the remote end"},
        {"S321-5", 12, "frmS321", "Command1", "txtx1_bt", "5",
         [] { return reglages.PDS_X1_HT / reseau.rapportImpedance; }, 5.0,
         "Thresholds of the directional relay using negative sequence components"},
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
        ouvreReglage("Lyon", m->code);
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
        g.confirmeRecalculs();
        g.actions[m->fenetre] = [m](QDialog* d) { clique(d, m->ok); };
        g.actions["frmnuméro"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtnuméro"), "2");
            clique(d, "Command1");
        };
        g.actions["frmPrint"] = [](QDialog* d) { clique(d, nomIndexe("cmd", 0)); };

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
            calculeProposee = reglages.calcul.calcule();
            proposee = m->variable();
            zonesProposees = elementsDeCouleur(options.couleurZones);

            // "set": the relay window, one reach changed, OK redraws.
            g.actions[m->fenetre] = [m](QDialog* p) {
                if (!m->onglet.isEmpty()) QTest::mouseClick(controle(p, m->onglet), Qt::LeftButton);
                saisit(controle<QLineEdit>(p, m->boite), m->saisie);
                clique(p, m->ok);
            };
            clique(d, "cmdextra");
            apresEdition = g.vues;
            zonesEditees = elementsDeCouleur(options.couleurZones);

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
        // A new selection's network counts as entered once both its windows
        // are confirmed: the options alone recalculate nothing; the values
        // then recalculate the three-phase case first (recall window, its
        // load-transfer factor, which makes both known), then propose the
        // relay.
        const QStringList suite{"frmValeurs", "frmReportCharge", m->fenetre};
        QCOMPARE(apresOptions, (QStringList{"frmDémarre", "frmRéseauOptions"}));
        QCOMPARE(apresValeurs, (apresOptions + QStringList{"frmréseauvaleurs"} + suite));
        QVERIFY(calculeProposee);
        QVERIFY(proposee != 0);
        QVERIFY2(zonesProposees > 0, "the proposed characteristic is drawn in the zone colour");
        QCOMPARE(apresEdition.mid(apresValeurs.size()), QStringList{m->fenetre});
        QCOMPARE(m->variable(), m->attendue);
        QVERIFY(zonesEditees > 0);
        QVERIFY(diagnosticsVus);
        QVERIFY(reglages.calcul.calcule());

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

    // A three-ended selection, then "Change..." and a two-ended one: the new
    // selection starts from its own names, with nothing of the tap.
    void selectionSuivanteSansPiquage() {
        Guichet g;
        const auto ouvre = [&g](const QString& a, const QString& b, const QString& c) {
            g.actions["frmtitre"] = [=](QDialog* d) {
                saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), a);
                saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), b);
                saisit(controle<QComboBox>(d, "txtPiquage")->lineEdit(), c);
                QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
                QApplication::sendEvent(controle<QComboBox>(d, "txtProtection"), &entree);
                clique(d, "cmdOK");
            };
        };
        g.actions["frmChoixProtection"] = [](QDialog* d) {
            clique(d, nomIndexe("Option3D1", 4));
            clique(d, "Command1");
        };
        ouvre("LYON", "PARIS", "GRENOBLE");
        g.ajoute();
        g.confirmeRecalculs();
        g.actions["frmPDS"] = [](QDialog* d) { clique(d, "Command1"); };
        g.actions["frmMessage"] = [](QDialog* d) { d->hide(); };

        int ouvertures = 0;
        bool deuxBouts = false, troisBouts = true, typesVisibles = false, tripleVisible = true;
        QStringList titres, bouts, vuesTroisBouts;
        double x1 = 0;
        g.actions["frmDémarre"] = [&](QDialog* d) {
            auto* f = dynamic_cast<frmDémarre*>(d);
            QVERIFY(f);
            if (++ouvertures == 1) {
                // The three-ended line with its tap data, the relay at C.
                QVERIFY(f->mnutroisbouts->isEnabled());
                g.actions["frmRéseauOptions"] = [](QDialog* o) {
                    choisit(o, nomIndexe("Option3d4", 225));
                    for (const char* nom : {"txtita", "txtitb", "txtitc"}) saisit(controle<QLineEdit>(o, nom), "400");
                    saisit(controle<QLineEdit>(o, "txtxam"), "40");
                    saisit(controle<QLineEdit>(o, "txtxav"), "40");
                    saisit(controle<QLineEdit>(o, "txtxaz"), "30");
                    clique(o, "Command1");
                };
                f->mnuOptionsRéseau->trigger();
                g.actions["frmréseauvaleurs"] = [](QDialog* v) {
                    const char* longueurs[] = {"5", "8", "12"};
                    const char* reactances[] = {"2", "3,2", "4,8"};
                    for (int i = 1; i <= 3; ++i) {
                        cliquePage(v, i);
                        saisit(controle<QLineEdit>(v, nomIndexe("txtlongueur", i)), longueurs[i - 1]);
                        saisit(controle<QLineEdit>(v, nomIndexe("txtrl", i)), "1");
                        saisit(controle<QLineEdit>(v, nomIndexe("txtxl", i)), reactances[i - 1]);
                    }
                    clique(v, "Command1");
                };
                f->mnuValeursRéseau->trigger();
                g.actions["frmtroisbouts"] = [](QDialog* t) {
                    controle<Cliquable>(t, nomIndexe("imgprotec", 2))->clic();
                    controle<QCheckBox>(t, "chkcourcirc")->setChecked(true);
                    tape(controle<QLineEdit>(t, "txticcact"), "2500");
                    clique(t, "Command1");
                };
                f->mnutroisbouts->trigger();
                vuesTroisBouts = g.vues;
                QCOMPARE(reseau.typeLigne, int16_t(3));
                QVERIFY(reseau.programmeCourtCircuit);
                f->mnuChangerPoste->trigger();
                ouvre("LYON", "PARIS", "");
                return;
            }
            // The two-ended line that follows.
            deuxBouts = f->mnudeuxbouts->isEnabled();
            troisBouts = f->mnutroisbouts->isEnabled();
            g.actions["frmRéseauOptions"] = [&](QDialog* o) {
                typesVisibles = controle<QWidget>(o, nomIndexe("chktypeligne", 0))->isVisibleTo(o);
                tripleVisible = controle<QWidget>(o, "triple")->isVisibleTo(o);
                choisit(o, nomIndexe("chktypeligne", 0));
                choisit(o, "chklignelongue");
                // Its current transformers, 500/1 (the first selection's
                // calculation left the ratio at 1/1).
                choisit(o, nomIndexe("option3d1", 5));
                saisit(controle<QLineEdit>(o, "txtittri"), "600");
                saisit(controle<QLineEdit>(o, "txtitmono"), "500");
                saisit(controle<QLineEdit>(o, "txtitmax"), "800");
                clique(o, "Command1");
            };
            f->mnuOptionsRéseau->trigger();
            g.actions["frmréseauvaleurs"] = [&](QDialog* v) {
                for (int i = 1; i <= 3; ++i)
                    if (auto* t = controle<QWidget>(v, nomIndexe("Onglet", i)); t && t->isVisibleTo(v))
                        titres << controle<QLabel>(v, nomIndexe("TitreOnglet", i))->text();
                saisit(controle<QLineEdit>(v, nomIndexe("txtlongueur", 1)), "30");
                saisit(controle<QLineEdit>(v, nomIndexe("txtrl", 1)), "2,4");
                saisit(controle<QLineEdit>(v, nomIndexe("txtxl", 1)), "10");
                clique(v, "Command1");
            };
            f->mnuValeursRéseau->trigger();
            x1 = reglages.PDS_X1_HT;
            g.actions["frmdeuxbouts"] = [&](QDialog* b) {
                for (int i = 1; i <= 2; ++i) bouts << controle<QLabel>(b, nomIndexe("Label14", i))->text();
                clique(b, "Command2");
            };
            f->mnudeuxbouts->trigger();
            clique(d, "cmdQuitter");
        };

        Main();

        QCOMPARE(ouvertures, 2);
        QVERIFY(vuesTroisBouts.contains("frmtroisbouts"));
        QVERIFY(deuxBouts);
        QVERIFY(!troisBouts);
        QVERIFY(typesVisibles);
        QVERIFY(!tripleVisible);
        QCOMPARE(titres, QStringList{"LYON - PARIS"});
        QCOMPARE(bouts, (QStringList{"LYON", "PARIS"}));
        // After the change no three-ended results are shown again.
        QCOMPARE(g.vues.mid(vuesTroisBouts.size()).count("frmvaleurtroisbouts"), 0);
        QCOMPARE(reseau.typeLigne, int16_t(0));
        QCOMPARE(reseau.trBout, (std::array<int16_t, 4>{0, 1, 2, 3}));
        QCOMPARE(reseau.positionProtection, int16_t(0));
        QVERIFY(!reseau.programmeCourtCircuit);
        QCOMPARE(reseau.iccTriAC, 0.0);
        // A 10-ohm long line: the first zone is 80 % of it.
        QCOMPARE(reseau.xLigne, 10.0);
        QCOMPARE(reseau.xPrim1, 8.0);
        QVERIFY2(std::fabs(x1 - 8) < 0.5, qPrintable(QString::number(x1)));
    }

    // A 63 kV customer feeder with SA 511, fresh: the link kind greys the
    // three-phase case the window opened on, so the choice moves at once to
    // the case left, and the proposal's load area is the one of the 350 A
    // typed for the link (RA1E 70,73 ΩP), never of a meshed current the link
    // hides.
    void liaisonClient() {
        ouvreReglage("Client", 1);
        Guichet g;
        g.ajoute();
        g.actions["frmRéseauOptions"] = [](QDialog* d) {
            choisit(d, "chkliaisonclient");
            choisit(d, nomIndexe("Option3d4", 63));
            choisit(d, nomIndexe("option3d1", 0));
            saisit(controle<QLineEdit>(d, "txtcustomip"), "400");
            choisit(d, nomIndexe("Option3d2", 5));
            saisit(controle<QLineEdit>(d, "txtxam"), "25");
            saisit(controle<QLineEdit>(d, "txtxav"), "40");
            saisit(controle<QLineEdit>(d, "txtitclient"), "350");
            clique(d, "Command1");
        };
        g.actions["frmréseauvaleurs"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, nomIndexe("txtlongueur", 1)), "15");
            saisit(controle<QLineEdit>(d, nomIndexe("txtrl", 1)), "1,8");
            saisit(controle<QLineEdit>(d, nomIndexe("txtxl", 1)), "6");
            saisit(controle<QLineEdit>(d, nomIndexe("txtro", 1)), "5,3");
            saisit(controle<QLineEdit>(d, nomIndexe("txtxo", 1)), "18");
            clique(d, "Command1");
        };
        g.confirmeRecalculs();
        QString ra1eFenetre;
        g.actions["frmsa511"] = [&](QDialog* d) {
            ra1eFenetre = controle<QLabel>(d, "lblRA1E")->text();
            clique(d, "Command1");
        };

        bool triAvant = false, triApres = true, triOffert = true, maximalApres = false;
        QString libelle;
        double ra1e = 0;
        g.actions["frmDémarre"] = [&](QDialog* d) {
            auto* f = dynamic_cast<frmDémarre*>(d);
            QVERIFY(f);
            triAvant = f->chktriphasé->isChecked();
            f->mnuOptionsRéseau->trigger();
            triApres = f->chktriphasé->isChecked();
            triOffert = f->chktriphasé->isEnabled();
            maximalApres = f->chkmaximal->isChecked();
            libelle = libelleCas(reseau.casTransit);
            f->mnuValeursRéseau->trigger();
            ra1e = reglages.SA511_ra1e * reseau.rapportImpedance;
            clique(d, "cmdQuitter");
        };
        Main();

        QVERIFY(triAvant);
        QVERIFY(!triApres);
        QVERIFY(!triOffert);
        QVERIFY(maximalApres);
        QCOMPARE(libelle, QString("maximal transit without report"));
        QCOMPARE(reseau.casTransit, int16_t(2));
        QCOMPARE(reseau.transitCourant, 350.0);
        QVERIFY(g.vues.contains("frmsa511"));
        // The window's primary: the secondary as shown times the ratio 7,5.
        QCOMPARE(ra1eFenetre, QString("70,73"));
        QVERIFY2(std::fabs(ra1e - 70.73) < 0.01, qPrintable(QString::number(ra1e)));
    }
};

QTEST_MAIN(TestParcours)
#include "tst_parcours.moc"
