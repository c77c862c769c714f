// Each selection keeps its own record across "Change…" in one run: its line
// values, its relay end, whether its network windows were confirmed for it,
// and the setting confirmed for it per model with the line it was computed
// on. Driven through the windows, as a user does, in one run of the program.
#include "network/transit.h"
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/etat_impression.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/principale.h"
#include "plot/etat_trace.h"
#include "core/selection.h"
#include "core/variables.h"
#include "../persistence/base_test.h"
#include "fenetre_papier.h"
#include "network/donnees_reseau.h"
#include "network/fenetres_reseau.h"
#include "network/frmtroisbouts.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "outils_test.h"
#include "impression_test.h"
#include "pdf_test.h"
#include "printing/imprimante.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetre_reglage.h"
#include "reglage_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

const QString pasEncore = QStringLiteral("This relay has no setting on this line yet");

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

// A line as its network windows take it.
struct Ligne {
    int kv;
    int ct;  // the CT primary option: 10 for 1000 A, 20 for 2000 A
    const char* longueur;
    const char* rl;
    const char* xl;
    const char* ro;
    const char* xo;
    const char* transit;
};
// The common 225 kV line, and a 400 kV one.
const Ligne l225{225, 10, "50", "5,18", "19,6", "15", "60", "1500"};
const Ligne l400{400, 20, "60", "3,13", "17,73", "12", "50", "2000"};

std::map<QString, QString> vue(QWidget* d) { return vueReglage(d); }

QStringList differences(const std::map<QString, QString>& attendu, const std::map<QString, QString>& vu) {
    return differencesVue(attendu, vu, QStringLiteral("confirmed"));
}

// A box of each model the tests type in.
QString boiteDe(int modele) {
    static const std::map<int, QString> boites{
        {codeSA511, "txtx1"},    {codeEpac, "txtX(1)"}, {codePXLP, "txtx2_bt"},
        {codeRAZOA, "txtZf_bt"}, {codePDS, "txtX1_bt"}, {codeS321, "txtr1_bt"},
    };
    return boites.at(modele);
}

// Types the model's box on its page, 3 % below what it shows, and leaves
// it: a value its range and ties take.
void tapeSaisie(FenetreReglage* w, int modele) {
    const QString nom = boiteDe(modele);
    auto* b = controle<QLineEdit>(w, nom);
    QVERIFY2(b, qPrintable(nom));
    for (int i = 0; i < w->nombreOnglets(); ++i)
        if (w->Options[size_t(i)]->isAncestorOf(b) && i != w->ongletCourant)
            QTest::mouseClick(controle(w, nomIndexe("TitreOnglet", i)), Qt::LeftButton);
    const QLocale fr(QLocale::French);
    saisit(b, fr.toString(fr.toDouble(b->text()) * 0.97, 'f', 2));
}

// The window as confirmed: the sentence a proposal never confirmed carries
// goes with the OK.
std::map<QString, QString> sansProposition(std::map<QString, QString> v) {
    QString& e = v["txtEcarts"];
    const qsizetype i = e.indexOf(pasEncore);
    if (i >= 0) e = e.left(i).trimmed();
    return v;
}

// One run of the program. The start window takes the next selection's names
// and model; each opening of the main window runs the next step, then
// "Change…" while selections remain, else leaves. Every other window runs
// the action given for its name; a settings window runs `reglage`; the
// questions answer as `question` says.
struct Tournee {
    struct Selection {
        QString a, b, c;
        int modele;
    };
    QList<Selection> selections;
    QList<std::function<void(frmDémarre*)>> etapes;
    QHash<QString, std::function<void(QDialog*)>> actions;
    std::function<void(FenetreReglage*)> reglage;
    QStringList vues;
    int selectionSuivante = 0;
    int etapeSuivante = 0;
    BaseTest base;
    QTemporaryDir dossier;
    int impressions = 0;

    Tournee() {
        selection.repertoireIni = dossier.path();
        actions["frmtitre"] = [this](QDialog* d) {
            const Selection& s = selections[selectionSuivante];
            saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), s.a);
            saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), s.b);
            saisit(controle<QComboBox>(d, "txtPiquage")->lineEdit(), s.c);
            QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(controle<QComboBox>(d, "txtProtection"), &entree);
            clique(d, "cmdOK");
        };
        actions["frmChoixProtection"] = [this](QDialog* d) {
            clique(d, nomIndexe("Option3D1", selections[selectionSuivante].modele));
            clique(d, "Command1");
        };
        for (const char* nom : {"frmValeurs", "frmvaleurtroisbouts"})
            actions[nom] = [](QDialog* d) { clique(d, "Command2"); };
        actions["frmReportCharge"] = [](QDialog* d) {
            for (const char* nom : {"txtcrt", "txtcrm"})
                if (auto* b = controle<QLineEdit>(d, nom); b && b->isVisible()) tape(b, "1,2");
            clique(d, "Command2");
        };
        actions["frmQuery"] = [](QDialog* d) { clique(d, nomIndexe("Command1", 0)); };
        actions["frmMessage"] = [](QDialog* d) { d->hide(); };
        actions["frmPrint"] = [](QDialog* d) { clique(d, nomIndexe("cmd", 0)); };
        actions["frmnuméro"] = [](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtnuméro"), "1");
            clique(d, "Command1");
        };
        actions["frmDémarre"] = [this](QDialog* d) {
            auto* f = dynamic_cast<frmDémarre*>(d);
            QVERIFY(f);
            ++selectionSuivante;
            if (etapeSuivante < etapes.size()) etapes[etapeSuivante++](f);
            if (selectionSuivante < selections.size())
                f->mnuChangerPoste->trigger();
            else
                clique(d, "cmdQuitter");
        };
    }

    // ALPHA - BRAVO with the model `premier`, then `autre` on its names or on
    // OSCAR - PAPA, then ALPHA - BRAVO again.
    void allerRetour(int premier, int autre, bool autreLigne) {
        selections = {{"ALPHA", "BRAVO", "", premier},
                      {autreLigne ? "OSCAR" : "ALPHA", autreLigne ? "PAPA" : "BRAVO", "", autre},
                      {"ALPHA", "BRAVO", "", premier}};
    }

    void guichet() {
        ScriptModal::ajoute([this](QDialog* d) {
            guichet();
            vues << d->objectName();
            if (auto* w = dynamic_cast<FenetreReglage*>(d)) {
                if (reglage)
                    reglage(w);
                else
                    w->Command1->click();
                return;
            }
            if (auto a = actions.value(d->objectName())) a(d);
        });
    }

    void lance() {
        guichet();
        Main();
        ScriptModal::vide();
        QCOMPARE(etapeSuivante, etapes.size());
    }

    // The network windows confirmed with the line's values.
    void entreReseau(frmDémarre* f, const Ligne& l) {
        prendLigne(l);
        f->mnuOptionsRéseau->trigger();
        f->mnuValeursRéseau->trigger();
    }

    // What the network windows take when they open.
    void prendLigne(const Ligne& l) {
        actions["frmRéseauOptions"] = [l](QDialog* d) {
            choisit(d, nomIndexe("Option3d4", l.kv));
            choisit(d, nomIndexe("option3d1", l.ct));
            choisit(d, nomIndexe("Option3d2", 1));
            choisit(d, "chklignelongue");
            for (const char* nom : {"txtittri", "txtitmono", "txtitmax"})
                saisit(controle<QLineEdit>(d, nom), l.transit);
            saisit(controle<QLineEdit>(d, "txtxam"), "60");
            saisit(controle<QLineEdit>(d, "txtxav"), "80");
            clique(d, "Command1");
        };
        actions["frmréseauvaleurs"] = [l](QDialog* d) {
            saisit(controle<QLineEdit>(d, nomIndexe("txtlongueur", 1)), l.longueur);
            saisit(controle<QLineEdit>(d, nomIndexe("txtrl", 1)), l.rl);
            saisit(controle<QLineEdit>(d, nomIndexe("txtxl", 1)), l.xl);
            saisit(controle<QLineEdit>(d, nomIndexe("txtro", 1)), l.ro);
            saisit(controle<QLineEdit>(d, nomIndexe("txtxo", 1)), l.xo);
            clique(d, "Command1");
        };
    }

    // The three-ended 225 kV line ARGENT 10 km / BRONZE 20 km / CUIVRE 30 km
    // (each substation's section in its own page), transformers 60 / 80 /
    // 100 ohms, confirmed in its two network windows.
    void entreTroisBouts(frmDémarre* f) {
        actions["frmRéseauOptions"] = [](QDialog* o) {
            choisit(o, nomIndexe("Option3d4", 225));
            choisit(o, nomIndexe("option3d1", 10));
            choisit(o, nomIndexe("Option3d2", 1));
            for (const char* nom : {"txtita", "txtitb", "txtitc"}) saisit(controle<QLineEdit>(o, nom), "400");
            saisit(controle<QLineEdit>(o, "txtxam"), "60");
            saisit(controle<QLineEdit>(o, "txtxav"), "80");
            saisit(controle<QLineEdit>(o, "txtxaz"), "100");
            clique(o, "Command1");
        };
        actions["frmréseauvaleurs"] = [](QDialog* v) {
            for (int i = 1; i <= 3; ++i) {
                cliquePage(v, i);
                saisit(controle<QLineEdit>(v, nomIndexe("txtlongueur", i)), QString::number(10 * i));
                saisit(controle<QLineEdit>(v, nomIndexe("txtrl", i)), QLocale().toString(0.85 * i));
                saisit(controle<QLineEdit>(v, nomIndexe("txtxl", i)), QString::number(4 * i));
                saisit(controle<QLineEdit>(v, nomIndexe("txtro", i)), QLocale().toString(2.55 * i));
                saisit(controle<QLineEdit>(v, nomIndexe("txtxo", i)), QString::number(12 * i));
            }
            clique(v, "Command1");
        };
        f->mnuOptionsRéseau->trigger();
        f->mnuValeursRéseau->trigger();
    }

    // The relay placed at end `bout` in the line-end window of the line's
    // kind, OK.
    void placeRelais(frmDémarre* f, bool troisBouts, int bout) {
        const QString fenetre = troisBouts ? QStringLiteral("frmtroisbouts") : QStringLiteral("frmdeuxbouts");
        actions[fenetre] = [bout](QDialog* w) {
            controle<Cliquable>(w, nomIndexe("imgprotec", bout))->clic();
            clique(w, "Command1");
        };
        (troisBouts ? f->mnutroisbouts : f->mnudeuxbouts)->trigger();
    }

    // "set" in the mode given; the settings window runs `dans`.
    void regle(frmDémarre* f, bool proposition, std::function<void(FenetreReglage*)> dans) {
        reglage = std::move(dans);
        choisit(f, proposition ? "chkréglertout" : "chkpanneauprotection");
        clique(f, "cmdextra");
        reglage = nullptr;
    }

    // The line and settings pages as printed (dates aside).
    QString papier(frmDémarre* f, bool miseEnPage = false, std::array<bool, 3> parties = {false, true, true}) {
        const QString fichier = dossier.filePath(QStringLiteral("rapport%1.pdf").arg(++impressions));
        imprimeParLeMenu(f, fichier, parties);
        return texteDuPdf(fichier, miseEnPage).remove(QRegularExpression("\\d+[:/]\\d+([:/]\\d+)?"));
    }

    // What a save stores of the setting: its line row and its values.
    QList<QVariantList> sauve(frmDémarre* f) {
        clique(f, "cmdsave");
        QList<QVariantList> l =
            base.lignes(QStringLiteral(R"(SELECT * FROM "Ligne" WHERE "id" = %1)").arg(selection.idLigneCourant));
        for (const QVariantList& v : base.lignes(
                 QStringLiteral(R"(SELECT "Valeur" FROM "TR" WHERE "id_key" = %1 ORDER BY "id_pos")")
                     .arg(selection.idReglageCourant)))
            l << v;
        return l;
    }
};

// What the user has of a confirmed setting: its window, its paper, its
// stored values.
struct Confirme {
    std::map<QString, QString> fenetre;
    QString papier;
    QList<QVariantList> stocke;
};

}  // namespace

class TestFicheSelection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        MORCEAU_SEUL();
        nettoyageTest();
    }
    void cleanup() {
        ScriptModal::vide();
        imprimante().sortieSysteme();
        decharge<frmDémarre>();
        // A window a road left open (the script does not wait in it) would
        // show its values to the next row.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Feuille*>(w); f && !f->dechargee()) f->decharge();
        laisseEvenements();
    }

    // A setting confirmed on a selection, then another relay in between
    // (another model on the same names, or another line), opened, computed
    // and confirmed or left, in either mode; back to the first selection and
    // model, the window opens on the setting as confirmed, and the paper and
    // a save hold it with its own line.
    void confirmeGarde_data() {
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("autre");
        QTest::addColumn<bool>("autreLigne");
        QTest::addColumn<bool>("autreConfirme");
        QTest::addColumn<bool>("autreProposition");
        // SA 511 then EPAC on the same names, confirmed: the first setting
        // was lost to the second.
        QTest::newRow("SA 511, EPAC on the same names, OK in Modify") << int(codeSA511) << int(codeEpac) << false
                                                                      << true << false;
        QTest::newRow("SA 511, EPAC on the same names, OK in Return") << int(codeSA511) << int(codeEpac) << false
                                                                      << true << true;
        // RAZOA on another line, "set" and left: back on the first names,
        // the first setting printed under the other line's values.
        QTest::newRow("RAZOA, RAZOA on a 400 kV line, left in Return") << int(codeRAZOA) << int(codeRAZOA) << true
                                                                        << false << true;
        QTest::newRow("RAZOA, RAZOA on a 400 kV line, left in Modify") << int(codeRAZOA) << int(codeRAZOA) << true
                                                                        << false << false;
        QTest::newRow("PXLP, S321-5 on a 400 kV line, OK in Return") << int(codePXLP) << int(codeS321) << true << true
                                                                      << true;
        QTest::newRow("PDS, SA 511 on the same names, left in Return") << int(codePDS) << int(codeSA511) << false
                                                                        << false << true;
    }
    void confirmeGarde() {
        QFETCH(int, premier);
        QFETCH(int, autre);
        QFETCH(bool, autreLigne);
        QFETCH(bool, autreConfirme);
        QFETCH(bool, autreProposition);
        Tournee t;
        t.allerRetour(premier, autre, autreLigne);
        Confirme c;
        std::map<QString, QString> rouvert;
        QString papierApres;
        QList<QVariantList> stockeApres;
        // The first: its line entered, the proposal it follows with a box
        // typed, OK.
        t.etapes << [&](frmDémarre* f) {
            t.reglage = [&](FenetreReglage* w) {
                tapeSaisie(w, premier);
                w->Command1->click();
                // What the OK confirmed (the window stays loaded, hidden).
                c.fenetre = sansProposition(vue(w));
            };
            t.entreReseau(f, l225);
            t.reglage = nullptr;
            QVERIFY(reglages.calcul.calcule());
            c.stocke = t.sauve(f);
            c.papier = t.papier(f);
        };
        // The relay in between, on its own line or the same names.
        t.etapes << [&](frmDémarre* f) {
            if (autreLigne) t.entreReseau(f, l400);
            t.regle(f, autreProposition, [&](FenetreReglage* w) {
                if (autreConfirme) {
                    tapeSaisie(w, autre);
                    w->Command1->click();
                    return;
                }
                t.actions["frmQuery"] = [](QDialog* q) {
                    for (QPushButton* b : q->findChildren<QPushButton*>())
                        if (b->text().remove('&') == "Drop") b->click();
                };
                QTest::keyClick(w, Qt::Key_Escape);
                t.actions["frmQuery"] = [](QDialog* d) { clique(d, nomIndexe("Command1", 0)); };
            });
        };
        // Back: printed, opened in "Modify" and left, saved.
        t.etapes << [&](frmDémarre* f) {
            papierApres = t.papier(f);
            t.regle(f, false, [&](FenetreReglage* w) {
                rouvert = vue(w);
                QTest::keyClick(w, Qt::Key_Escape);
            });
            stockeApres = t.sauve(f);
        };
        t.lance();

        QVERIFY(!c.fenetre.empty());
        const QStringList d = differences(c.fenetre, rouvert);
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
        QVERIFY(!rouvert["txtEcarts"].contains(pasEncore));
        QVERIFY(c.papier.contains("50 km"));
        QCOMPARE(papierApres, c.papier);
        QVERIFY(!c.stocke.isEmpty());
        QCOMPARE(stockeApres, c.stocke);
    }

    // The line's values changed after the setting was confirmed, the new
    // proposal left by Escape: the setting in force is still the one
    // confirmed on the earlier line, and its pages and a save hold it with
    // that line; the values typed stay in the network windows and the plot.
    void ligneChangeeApresConfirmation() {
        Tournee t;
        t.selections = {{"ALPHA", "BRAVO", "", codeRAZOA}};
        QString papier, dessin;
        QList<QVariantList> stocke;
        double longueurApres = 0;
        t.etapes << [&](frmDémarre* f) {
            t.entreReseau(f, l225);
            t.reglage = [](FenetreReglage* w) { QTest::keyClick(w, Qt::Key_Escape); };
            Ligne autre = l225;
            autre.longueur = "60";
            t.entreReseau(f, autre);
            t.reglage = nullptr;
            papier = t.papier(f);
            longueurApres = reseau.trLongueur[1];
            stocke = t.sauve(f);
            // Another load view chosen since: the drawing page prints the
            // setting over its own line in the view the screen shows, and
            // says which.
            clique(f, "chkmaximal");
            dessin = t.papier(f, false, {true, false, false});
        };
        t.lance();
        QVERIFY2(dessin.contains("maximal transit without report") && !dessin.contains("three-phase report"),
                 qPrintable(dessin));
        QVERIFY2(papier.contains(": 50 km"), qPrintable(papier.left(800)));
        QCOMPARE(longueurApres, 60.0);
        const QList<QVariantList> ligne = t.base.lignes(R"(SELECT "Longueur0" FROM "Ligne")");
        QVERIFY(!stocke.isEmpty());
        QVERIFY2(!ligne.isEmpty(), "a line row");
        QCOMPARE(ligne.first().first().toDouble(), 50.0);
    }

    // A setting confirmed, then its line changed (its length, or the relay
    // moved to B) and the follow-up left by Escape; "Change…" to another
    // line and back: the line comes back as it was left, not as the setting
    // was computed on it, and the main window still says that the setting
    // was computed on the line as it stood.
    void ligneChangeeGardeeAuRetour_data() {
        QTest::addColumn<bool>("bout");
        QTest::newRow("length 50 -> 60") << false;
        QTest::newRow("relay moved to B") << true;
    }
    void ligneChangeeGardeeAuRetour() {
        QFETCH(bool, bout);
        Tournee t;
        t.allerRetour(codePXLP, codePDS, true);
        double longueur = 0;
        int16_t position = -1;
        QString bande;
        t.etapes << [&](frmDémarre* f) {
            t.entreReseau(f, l225);
            QVERIFY(reglagesConfirmesPour(codePXLP));
            t.reglage = [](FenetreReglage* w) { QTest::keyClick(w, Qt::Key_Escape); };
            if (bout) {
                t.placeRelais(f, false, 1);
            } else {
                Ligne autre = l225;
                autre.longueur = "60";
                t.prendLigne(autre);
                f->mnuValeursRéseau->trigger();
            }
            t.reglage = nullptr;
        };
        t.etapes << [&](frmDémarre* f) { t.entreReseau(f, l400); };
        t.etapes << [&](frmDémarre* f) {
            longueur = reseau.trLongueur[1];
            position = reseau.positionProtection;
            auto* l = controle<QLabel>(f, "lblLigneChangee");
            bande = !l || l->isHidden() ? QString() : l->text();
        };
        t.lance();
        QCOMPARE(longueur, bout ? 50.0 : 60.0);
        QCOMPARE(position, int16_t(bout ? 1 : 0));
        QVERIFY2(bande.startsWith("This setting was computed on the line as it stood ("), qPrintable(bande));
    }

    // A setting confirmed, then the line changed (its length and Zd, its
    // impedance alone, its CT) and the follow-up left by Escape: the main
    // window, its plot, the settings window opened in "Modify", the
    // diagnostics window and every printed page say that the setting was
    // computed on the line as it stood, naming what changed then and now,
    // and show it with that line; confirmed again, none says it any more.
    void ligneChangeeAnnoncee_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("parOptions");
        QTest::addColumn<QString>("longueur");
        QTest::addColumn<QString>("rl");
        QTest::addColumn<QString>("xl");
        QTest::addColumn<int>("tc");
        QTest::addColumn<QString>("alors");
        QTest::addColumn<QString>("maintenant");
        QTest::newRow("SA 511, length and Zd") << int(codeSA511) << false << "40" << "4,14" << "15,45" << 10
                                               << "length 50 km, Zd 5,18 + j 19,6 Ω"
                                               << "length 40 km, Zd 4,14 + j 15,45 Ω";
        QTest::newRow("RAZOA, impedance") << int(codeRAZOA) << false << "50" << "5,18" << "21" << 10
                                          << "Zd 5,18 + j 19,6 Ω" << "Zd 5,18 + j 21 Ω";
        QTest::newRow("PXLP, CT") << int(codePXLP) << true << "50" << "5,18" << "19,6" << 20 << "CT 1000/1 A"
                                  << "CT 2000/1 A";
    }
    void ligneChangeeAnnoncee() {
        QFETCH(int, modele);
        QFETCH(bool, parOptions);
        QFETCH(QString, longueur);
        QFETCH(QString, rl);
        QFETCH(QString, xl);
        QFETCH(int, tc);
        QFETCH(QString, alors);
        QFETCH(QString, maintenant);
        const QByteArray l = longueur.toUtf8(), r = rl.toUtf8(), x = xl.toUtf8();
        Ligne autre = l225;
        autre.longueur = l.constData();
        autre.rl = r.constData();
        autre.xl = x.constData();
        autre.ct = tc;
        Tournee t;
        t.selections = {{"ALPHA", "BRAVO", "", modele}};
        QString bande, modifier, diagnostics, bandeApres, papierApres;
        QStringList pages;
        double imageAvant = 0, image = 0;
        // The line image of the plot: its reactance.
        const auto imageLigne = [] {
            for (const Segment& s : trace.listeSegments)
                if (s.couleur == options.couleurImageLigne && s.epaisseur == 3) return s.extremite.im;
            return -1.0;
        };
        const auto texteBande = [](frmDémarre* f) {
            auto* l = controle<QLabel>(f, "lblLigneChangee");
            return !l || l->isHidden() ? QString() : l->text();
        };
        t.etapes << [&](frmDémarre* f) {
            t.entreReseau(f, l225);
            QVERIFY(reglages.calcul.calcule());
            imageAvant = imageLigne();
            t.prendLigne(autre);
            t.reglage = [](FenetreReglage* w) { QTest::keyClick(w, Qt::Key_Escape); };
            if (parOptions)
                f->mnuOptionsRéseau->trigger();
            else
                f->mnuValeursRéseau->trigger();
            t.reglage = nullptr;
            bande = texteBande(f);
            image = imageLigne();
            t.regle(f, false, [&](FenetreReglage* w) {
                modifier = vue(w)["txtEcarts"];
                QTest::keyClick(w, Qt::Key_Escape);
            });
            t.actions["frmDiagnostics"] = [&](QDialog* d) {
                auto* l = controle<QLabel>(d, "lblLigneChangee");
                diagnostics = l && !l->isHidden() ? l->text() : QString();
                clique(d, "Command1");
            };
            clique(f, "cmdDiagnostics");
            const QString fichier = t.dossier.filePath(QStringLiteral("pages.pdf"));
            imprimeParLeMenu(f, fichier, {true, true, true});
            pages = pagesDuPdf(fichier);
            // Confirmed again on the line as it now stands.
            t.regle(f, false, [](FenetreReglage* w) { w->Command1->click(); });
            bandeApres = texteBande(f);
            papierApres = t.papier(f, false, {true, true, true});
        };
        t.lance();

        const QString phrase = QStringLiteral("This setting was computed on the line as it stood (%1); the line has "
                                              "changed since (%2).")
                                   .arg(alors, maintenant);
        QVERIFY2(bande.startsWith(phrase), qPrintable(bande));
        // Drawn over the line it was computed on, as its pages print it.
        QCOMPARE(image, imageAvant);
        QVERIFY2(modifier.contains(phrase + " OK confirms it on the line as it now stands."), qPrintable(modifier));
        // Its checks, "In accordance" or not, are said to be that line's.
        QVERIFY2(diagnostics.startsWith(phrase), qPrintable(diagnostics));
        QVERIFY(pages.size() >= 2);
        for (int i = 0; i < pages.size(); ++i) {
            const QString page = pages[i].simplified();
            QVERIFY2(page.contains(QStringLiteral("the line has changed since (%1)").arg(maintenant)),
                     qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(page.left(600))));
        }
        QVERIFY2(bandeApres.isEmpty(), qPrintable(bandeApres));
        QVERIFY2(!papierApres.contains("has changed since"), qPrintable(papierApres.left(600)));
    }

    // SA 511 confirmed on the 400 kV line on 2000/1; REL 100 set on the same
    // names; the CT's secondary changed to 5 A, then back to 1 A, each
    // follow-up confirmed. SA 511 taken again on 5 A and on 1 A: its plot
    // and its pages show it with the line it was computed on (2000/1), as
    // when it was confirmed (on 5 A the pages say the line has changed
    // since); its window ("Modify") opened on 1 A shows it as confirmed.
    void tcAllerRetourAutreModele() {
        Tournee t;
        t.selections = {{"ALPHA", "BRAVO", "", codeSA511}, {"ALPHA", "BRAVO", "", codeREL100},
                        {"ALPHA", "BRAVO", "", codeSA511}, {"ALPHA", "BRAVO", "", codeREL100},
                        {"ALPHA", "BRAVO", "", codeSA511}};
        std::array<std::map<QString, QString>, 3> vues;
        std::array<QString, 3> papiers, dessins;
        const auto secondaire = [&t](frmDémarre* f, int in) {
            t.actions["frmRéseauOptions"] = [in](QDialog* d) {
                choisit(d, nomIndexe("Option3d2", in));
                clique(d, "Command1");
            };
            f->mnuOptionsRéseau->trigger();
        };
        const auto releve = [&](frmDémarre* f, size_t i) {
            dessins[i] = elementsTrace();
            papiers[i] = t.papier(f);
            t.regle(f, false, [&](FenetreReglage* w) {
                vues[i] = vue(w);
                QTest::keyClick(w, Qt::Key_Escape);
            });
        };
        t.etapes << [&](frmDémarre* f) {
            t.entreReseau(f, l400);
            QVERIFY(reglagesConfirmesPour(codeSA511));
            releve(f, 0);
        };
        t.etapes << [&](frmDémarre* f) {
            t.regle(f, true, [](FenetreReglage* w) { w->Command1->click(); });
            QVERIFY(reglagesConfirmesPour(codeREL100));
            secondaire(f, 5);
        };
        t.etapes << [&](frmDémarre* f) { releve(f, 1); };
        t.etapes << [&](frmDémarre* f) { secondaire(f, 1); };
        t.etapes << [&](frmDémarre* f) { releve(f, 2); };
        t.lance();
        QVERIFY(!dessins[0].isEmpty());
        QCOMPARE(dessins[1], dessins[0]);
        QCOMPARE(dessins[2], dessins[0]);
        // On 5 A the band says the line has changed; nothing else differs.
        QStringList changees;
        for (const QString& l : papiers[1].split('\n'))
            if (!l.contains(QStringLiteral("the line has changed since"))) changees << l;
        while (changees.removeOne(QString())) {}
        QStringList avant = papiers[0].split('\n');
        while (avant.removeOne(QString())) {}
        QCOMPARE(changees, avant);
        QCOMPARE(papiers[2], papiers[0]);
        const QStringList d = differences(vues[0], vues[2]);
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
    }

    // A setting confirmed, the line changed since, then the live settings
    // not computed (as after a start on a line that cannot compute): no
    // setting is shown, and the main window and every printed page say
    // alike that none stands on an earlier line.
    void ligneChangeeSansCalcul() {
        Ligne autre = l225;
        autre.longueur = "40";
        Tournee t;
        t.selections = {{"ALPHA", "BRAVO", "", codePDS}};
        QString bande, pages;
        bool entiers = true, confirme = false;
        const auto texteBande = [](frmDémarre* f) {
            auto* l = controle<QLabel>(f, "lblLigneChangee");
            return !l || l->isHidden() ? QString() : l->text();
        };
        t.etapes << [&](frmDémarre* f) {
            t.entreReseau(f, l225);
            t.prendLigne(autre);
            t.reglage = [](FenetreReglage* w) { QTest::keyClick(w, Qt::Key_Escape); };
            f->mnuValeursRéseau->trigger();
            QVERIFY(!texteBande(f).isEmpty());
            reglages.calcul.calculFini(false);
            majReglageAnterieur();
            entiers = reglagesEntiers();
            confirme = reglagesConfirmesPour(codePDS);
            bande = texteBande(f);
            pages = t.papier(f, false, {true, true, true});
        };
        t.lance();
        QVERIFY(!entiers && confirme);
        QVERIFY2(bande.isEmpty(), qPrintable(bande));
        QVERIFY2(!pages.contains("has changed since"), qPrintable(pages.left(800)));
    }

    // A setting confirmed with a value typed, then the line's length
    // changed in "Modify": the window that follows holds the engineer's
    // values worked out on the changed line (the typed one kept, where a
    // fresh run there proposes another), as "set" opens it afterwards, and
    // replaces nothing; its OK confirms what it showed, its Escape leaves
    // the confirmed setting as it was.
    void suiteChangementLigne_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("ok");
        QTest::newRow("PXLP, X2 desired 12, OK") << int(codePXLP) << "12" << true;
        QTest::newRow("PXLP, X2 desired 12, Escape") << int(codePXLP) << "12" << false;
        QTest::newRow("SA 511, X1 6,5, OK") << int(codeSA511) << "6,5" << true;
        QTest::newRow("SA 511, X1 6,5, Escape") << int(codeSA511) << "6,5" << false;
    }
    void suiteChangementLigne() {
        QFETCH(int, modele);
        QFETCH(QString, tape);
        QFETCH(bool, ok);
        Ligne plusLongue = l225;
        plusLongue.longueur = "55";
        plusLongue.rl = "5,7";
        plusLongue.xl = "21,56";
        Tournee t;
        t.selections = {{"ALPHA", "BRAVO", "", modele}, {"OSCAR", "PAPA", "", modele}};
        std::map<QString, QString> suite, neuve, apres;
        const QString boite = boiteDe(modele);
        QString tapee;
        t.etapes << [&](frmDémarre* f) {
            t.reglage = [&](FenetreReglage* w) {
                auto* b = controle<QLineEdit>(w, boite);
                for (int i = 0; i < w->nombreOnglets(); ++i)
                    if (w->Options[size_t(i)]->isAncestorOf(b) && i != w->ongletCourant)
                        QTest::mouseClick(controle(w, nomIndexe("TitreOnglet", i)), Qt::LeftButton);
                saisit(b, tape);
                tapee = b->text();
                w->Command1->click();
                QVERIFY2(reglagesConfirmesPour(modele), qPrintable(vue(w)["txtEcarts"]));
            };
            // The value typed is kept from the proposal.
            t.actions["frmQuery"] = [](QDialog* q) {
                for (QPushButton* b : q->findChildren<QPushButton*>())
                    if (b->text().remove('&') == "Keep") return b->click();
                clique(q, nomIndexe("Command1", 0));
            };
            t.entreReseau(f, l225);
            t.actions["frmQuery"] = [](QDialog* d) { clique(d, nomIndexe("Command1", 0)); };
            t.prendLigne(plusLongue);
            t.reglage = [&](FenetreReglage* w) {
                suite = vue(w);
                if (ok)
                    w->Command1->click();
                else
                    QTest::keyClick(w, Qt::Key_Escape);
            };
            f->mnuValeursRéseau->trigger();
            t.regle(f, false, [&](FenetreReglage* w) {
                apres = vue(w);
                QTest::keyClick(w, Qt::Key_Escape);
            });
        };
        // A fresh run on the changed line.
        t.etapes << [&](frmDémarre* f) {
            t.reglage = [&](FenetreReglage* w) {
                neuve = vue(w);
                QTest::keyClick(w, Qt::Key_Escape);
            };
            t.entreReseau(f, plusLongue);
        };
        t.lance();

        QVERIFY(!suite.empty() && !neuve.empty() && !apres.empty());
        QVERIFY2(!core.modeReglerTout, "Modify");
        const QString note = suite["txtEcarts"];
        QVERIFY2(!note.contains("OK replaces"), qPrintable(note));
        QCOMPARE(suite[boite], tapee);
        QVERIFY2(neuve[boite] != tapee, qPrintable(neuve[boite]));
        std::map<QString, QString> attendu = apres;
        attendu.erase("txtEcarts");
        suite.erase("txtEcarts");
        const QStringList d = differencesVue(attendu, suite, QStringLiteral("set"));
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
    }

    // The proposal confirmed by OK after the network windows (the proposal
    // runs every load case), then its drawing page printed: the page draws
    // the view the main window shows, each class of the characteristic in
    // its window colour (PDS: the out-of-step band blue, the pick-up brown,
    // no single-phase green), with a legend naming the classes drawn; on a
    // black print the two classes still differ, by their widths.
    void dessinImprimeDansSaVue() {
        Tournee t;
        t.selections = {{"MIKE", "NOVEMBER", "", codePDS}};
        QImage couleur, noir;
        QString texte;
        QRect cadre;
        const int ppp = 200;
        t.etapes << [&](frmDémarre* f) {
            t.entreReseau(f, l225);
            QVERIFY(reglages.calcul.calcule());
            QVERIFY(controle<QRadioButton>(f, "chktriphasé")->isChecked());
            const auto imprime = [&](bool enNoir) {
                const QString fichier = t.dossier.filePath(QStringLiteral("dessin%1.pdf").arg(enNoir));
                options.impressionNoir = enNoir;
                imprimeParLeMenu(f, fichier, {true, false, false});
                if (!enNoir) texte = texteDuPdf(fichier, true);
                return imagePdf(fichier, 1, ppp, !enNoir);
            };
            couleur = imprime(false);
            noir = imprime(true);
            // The frame in pixels (the printable area starts 5 mm into the
            // sheet), its stroke left out.
            const Cadre& D = impression.cadreDessin;
            const auto px = [&](double mm) { return int((mm + 5) * ppp / 25.4); };
            cadre = QRect(QPoint(px(D[cadreGauche]) + 3, px(D[cadreHaut]) + 3),
                          QPoint(px(droiteCadre(D)) - 3, px(basCadre(D)) - 3));
        };
        t.lance();
        QVERIFY(!couleur.isNull() && !noir.isNull());
        // Pixels of each class colour, blended with the paper's white, and
        // how wide the black print's stroke is there: its dark pixels around.
        const auto encreAutour = [&](int x, int y) {
            int n = 0;
            for (int j = -3; j <= 3; ++j)
                for (int i = -3; i <= 3; ++i) n += qGray(noir.pixel(x + i, y + j)) < 128;
            return double(n);
        };
        int bleu = 0, brun = 0, vert = 0;
        double noirBleu = 0, noirBrun = 0;
        for (int y = cadre.top(); y <= cadre.bottom(); ++y)
            for (int x = cadre.left(); x <= cadre.right(); ++x) {
                const QRgb c = couleur.pixel(x, y);
                const int r = qRed(c), g = qGreen(c), b = qBlue(c);
                const double encre = encreAutour(x, y);
                if (b > 200 && r < 150 && g < 150 && std::abs(r - g) < 30) ++bleu, noirBleu += encre;
                if (r < 245 && r - g > 15 && std::abs(g - b) < 8) ++brun, noirBrun += encre;
                vert += g > 200 && r < 150 && b < 150 && std::abs(r - b) < 30;
            }
        QVERIFY2(bleu > 100 && brun > 100 && vert == 0,
                 qPrintable(QStringLiteral("blue %1, brown %2, green %3").arg(bleu).arg(brun).arg(vert)));
        noirBleu /= bleu;
        noirBrun /= brun;
        QVERIFY2(noirBrun > noirBleu + 5,
                 qPrintable(QStringLiteral("ink on black: out of step %1, pick-up %2").arg(noirBleu).arg(noirBrun)));
        const QString legende = texte.section(QStringLiteral("Characteristics"), 1);
        for (const char* classe : {"Transit", "line image", "lines at 30°", "anti-out of", "phase to", "Zones",
                                   "Directional"})
            QVERIFY2(legende.contains(QString::fromUtf8(classe)), qPrintable(classe + QStringLiteral("\n") + texte));
        QVERIFY2(!legende.contains("Mise en route"), qPrintable(texte));
    }

    // A three-ended line with the relay placed at B, then "Change…": a new
    // selection starts with the relay at A, as a fresh run does, its checks
    // take A's transformers as the close ones; the three-ended selection,
    // taken again, has its relay at B. The paper names each end's
    // transformers as the header names the end, and says where the relay
    // sits.
    void boutDuRelais_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("position");
        QTest::newRow("new names, two-ended") << "OSCAR" << "PAPA" << "" << 0;
        QTest::newRow("new names, three-ended") << "OSCAR" << "PAPA" << "QUEBEC" << 0;
        QTest::newRow("the same names again") << "ARGENT" << "BRONZE" << "CUIVRE" << 1;
    }
    void boutDuRelais() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(int, position);
        Tournee t;
        t.selections = {{"ARGENT", "BRONZE", "CUIVRE", codePDS}, {a, b, c, codePDS}};
        QString papierB, titreB, titreApres;
        float local = -1, distant = -1;
        int16_t positionApres = -1;
        t.etapes << [&](frmDémarre* f) {
            t.actions["frmRéseauOptions"] = [](QDialog* o) {
                choisit(o, nomIndexe("Option3d4", 225));
                for (const char* nom : {"txtita", "txtitb", "txtitc"}) saisit(controle<QLineEdit>(o, nom), "400");
                saisit(controle<QLineEdit>(o, "txtxam"), "60");
                saisit(controle<QLineEdit>(o, "txtxav"), "80");
                saisit(controle<QLineEdit>(o, "txtxaz"), "30");
                clique(o, "Command1");
            };
            f->mnuOptionsRéseau->trigger();
            t.actions["frmréseauvaleurs"] = [](QDialog* v) {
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
            t.actions["frmtroisbouts"] = [](QDialog* w) {
                controle<Cliquable>(w, nomIndexe("imgprotec", 1))->clic();
                clique(w, "Command1");
            };
            f->mnutroisbouts->trigger();
            QCOMPARE(reseau.positionProtection, int16_t(1));
            // The relay at B: its close transformers are B's.
            QCOMPARE(reseau.xTransfoLocal, 80.0f);
            t.regle(f, true, {});
            titreB = f->windowTitle();
            papierB = t.papier(f, true);
        };
        t.etapes << [&](frmDémarre* f) {
            positionApres = reseau.positionProtection;
            if (position == 0) t.entreReseau(f, l400);
            local = reseau.xTransfoLocal;
            distant = reseau.xTransfoDistant;
            titreApres = f->windowTitle();
        };
        t.lance();

        QCOMPARE(titreB, QString("VORTELINE [ARGENT] - Relay at substation B: BRONZE"));
        QVERIFY2(papierB.contains("Relay at substation B: BRONZE"), qPrintable(papierB.left(600)));
        // Each end's transformers as typed for the substation the header
        // names for that end.
        const QRegularExpression lignesTransfos(
            "Impedance of the transformers at substation A :\\s*60[\\s\\S]*au poste B :\\s*80[\\s\\S]*au poste C :\\s*30");
        QVERIFY2(papierB.contains(lignesTransfos), qPrintable(papierB));
        QCOMPARE(positionApres, int16_t(position));
        if (position == 0) {
            QCOMPARE(local, 60.0f);
            QCOMPARE(distant, 80.0f);
            // At A of a three-ended line the captions say so too.
            QCOMPARE(titreApres, "VORTELINE [" + a + "]" +
                                     (c.isEmpty() ? QString() : " - Relay at substation A: " + a));
        } else {
            QCOMPARE(local, 80.0f);
            QCOMPARE(titreApres, QString("VORTELINE [ARGENT] - Relay at substation B: BRONZE"));
        }
    }

    // A setting confirmed with the relay at A, then the relay moved to
    // another end and OK: the setting is proposed again for the new end
    // before anything is drawn or printed for it. Its window, the plot and
    // the paper are those of a run entered with the relay there from the
    // start.
    void boutDeplace_data() {
        QTest::addColumn<bool>("troisBouts");
        QTest::addColumn<int>("bout");
        QTest::newRow("three-ended, relay moved to B") << true << 1;
        QTest::newRow("three-ended, relay moved to C") << true << 2;
        QTest::newRow("two-ended, relay moved to B") << false << 1;
    }
    void boutDeplace() {
        QFETCH(bool, troisBouts);
        QFETCH(int, bout);
        struct Vu {
            std::map<QString, QString> fenetre;
            QString dessin, papier, titre;
            // The substation the reaches recall makes bold.
            QString rappel;
        };
        const auto tournee = [&](bool deplace) {
            Vu v;
            Tournee t;
            t.selections = {{"ARGENT", "BRONZE", troisBouts ? "CUIVRE" : "", codePDS}};
            t.etapes << [&](frmDémarre* f) {
                const auto entre = [&] { troisBouts ? t.entreTroisBouts(f) : t.entreReseau(f, l225); };
                if (deplace) {
                    // Confirmed at A (the values' OK proposes it), then moved.
                    entre();
                    QVERIFY(reglages.calcul.calcule());
                    QCOMPARE(reseau.positionProtection, int16_t(0));
                }
                t.reglage = [&](FenetreReglage* w) {
                    w->Command1->click();
                    v.fenetre = sansProposition(vue(w));
                };
                t.actions["frmvaleurtroisbouts"] = [&](QDialog* d) {
                    for (int k = 1; k <= 3; ++k)
                        if (auto* l = controle<QLabel>(d, nomIndexe("label3", k)); l && l->font().bold())
                            v.rappel = l->text();
                    clique(d, "Command2");
                };
                if (deplace) t.placeRelais(f, troisBouts, bout);
                else {
                    t.placeRelais(f, troisBouts, bout);
                    entre();
                }
                t.reglage = nullptr;
                QCOMPARE(reseau.positionProtection, int16_t(bout));
                v.dessin = elementsTrace();
                v.titre = f->windowTitle();
                v.papier = t.papier(f, true, {true, true, true});
            };
            t.lance();
            return v;
        };
        const Vu deplace = tournee(true);
        cleanup();
        nettoyageTest();
        dechargeFenetresReglage();
        const Vu frais = tournee(false);

        QVERIFY(!frais.fenetre.empty());
        QVERIFY2(deplace.fenetre.size() > 0, "the follow-up proposed the setting for the new end");
        // The follow-up says what it proposes over: the setting confirmed at
        // A, computed with the relay there. A fresh run has none to say.
        auto vuDeplace = deplace.fenetre;
        QString& ecarts = vuDeplace["txtEcarts"];
        const qsizetype note = ecarts.indexOf(QStringLiteral("This setting was computed on the line as it stood"));
        QVERIFY2(note >= 0, qPrintable(ecarts));
        const QString dite = ecarts.mid(note);
        QVERIFY2(dite.contains(QStringLiteral("(relay at substation A)")) &&
                     dite.contains(QStringLiteral("(relay at substation %1)").arg(QChar('A' + bout))),
                 qPrintable(dite));
        ecarts = ecarts.left(note).trimmed();
        const QStringList d = differencesVue(frais.fenetre, vuDeplace, QStringLiteral("fresh"));
        QVERIFY2(d.isEmpty(), qPrintable(d.join('\n')));
        QVERIFY(!frais.dessin.isEmpty());
        QCOMPARE(deplace.dessin, frais.dessin);
        QCOMPARE(deplace.titre, frais.titre);
        const QString nom = bout == 1 ? QStringLiteral("BRONZE") : QStringLiteral("CUIVRE");
        if (troisBouts) {
            QCOMPARE(deplace.rappel, nom);
            QCOMPARE(frais.rappel, nom);
        }
        QVERIFY2(frais.papier.contains(QStringLiteral("Relay at substation %1: %2").arg(QChar('A' + bout)).arg(nom)),
                 qPrintable(frais.papier.left(600)));
        QCOMPARE(deplace.papier, frais.papier);
    }

    // The relay moved to B and the setting proposed there left without OK:
    // the setting in force is still the one confirmed at A, and the paper
    // prints it under A's name, never under B's. Its sections' values then
    // changed too: every page says so whole, then and now.
    void boutDeplaceSansConfirmer() {
        Tournee t;
        t.selections = {{"ARGENT", "BRONZE", "CUIVRE", codePDS}};
        QString avant, apres, phrase;
        QStringList pages;
        t.etapes << [&](frmDémarre* f) {
            t.entreTroisBouts(f);
            avant = t.papier(f, true);
            t.reglage = [](FenetreReglage* w) { QTest::keyClick(w, Qt::Key_Escape); };
            t.placeRelais(f, true, 1);
            QCOMPARE(reseau.positionProtection, int16_t(1));
            apres = t.papier(f, true);
            t.actions["frmréseauvaleurs"] = [](QDialog* v) {
                for (int i = 1; i <= 3; ++i) {
                    cliquePage(v, i);
                    saisit(controle<QLineEdit>(v, nomIndexe("txtlongueur", i)), QString::number(10 * i + 2));
                    saisit(controle<QLineEdit>(v, nomIndexe("txtxl", i)), QLocale().toString(4.4 * i));
                    saisit(controle<QLineEdit>(v, nomIndexe("txtxo", i)), QLocale().toString(13.2 * i));
                }
                clique(v, "Command1");
            };
            f->mnuValeursRéseau->trigger();
            t.reglage = nullptr;
            phrase = assiseReglage(codePDS).phrase();
            const QString fichier = t.dossier.filePath(QStringLiteral("pages.pdf"));
            imprimeParLeMenu(f, fichier, {true, true, true});
            pages = pagesDuPdf(fichier);
        };
        t.lance();
        QVERIFY2(phrase.contains("lengths 12 / 22 / 32 km") && phrase.endsWith(").") && phrase.size() > 300,
                 qPrintable(phrase));
        QVERIFY(pages.size() >= 2);
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY2(pages[i].simplified().contains(phrase),
                     qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(pages[i].simplified().left(700))));
        QVERIFY2(avant.contains("Relay at substation A: ARGENT"), qPrintable(avant.left(600)));
        QVERIFY2(!apres.contains("Relay at substation B"), qPrintable(apres.left(600)));
        // Every line printed at A prints again (words may be added to say
        // the line has changed since).
        QStringList lignesApres;
        for (const QString& l : apres.split('\n')) lignesApres << l.simplified();
        QStringList manquantes;
        for (const QString& l : avant.split('\n')) {
            const QString t = l.simplified();
            if (std::none_of(lignesApres.begin(), lignesApres.end(), [&](const QString& a) { return a.contains(t); }))
                manquantes << t;
        }
        QVERIFY2(manquantes.isEmpty(), qPrintable(manquantes.join('\n')));
    }

    // The network counts as entered only for the selection it was entered
    // for: after "Change…" to new names, the network options' OK leads to
    // no settings window, the values' OK then does; names entered earlier in
    // the run come back with their network entered.
    void reseauSaisiPourSaSelection_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<bool>("connue");
        QTest::newRow("new names") << "OSCAR" << false;
        QTest::newRow("names entered earlier in the run") << "ALPHA" << true;
    }
    void reseauSaisiPourSaSelection() {
        QFETCH(QString, a);
        QFETCH(bool, connue);
        Tournee t;
        t.selections = {{"ALPHA", "BRAVO", "", codePXLP}, {a, "BRAVO", "", codePXLP}};
        QStringList apresOptions, apresValeurs;
        bool calculeeALOuverture = false;
        t.etapes << [&](frmDémarre* f) { t.entreReseau(f, l225); };
        t.etapes << [&](frmDémarre* f) {
            calculeeALOuverture = reglages.calcul.calcule();
            const int avant = int(t.vues.size());
            f->mnuOptionsRéseau->trigger();
            apresOptions = t.vues.mid(avant);
            f->mnuValeursRéseau->trigger();
            apresValeurs = t.vues.mid(avant + int(apresOptions.size()));
        };
        t.lance();
        QCOMPARE(calculeeALOuverture, connue);
        QCOMPARE(apresOptions.contains("frmPXLP"), connue);
        QVERIFY2(apresValeurs.contains("frmPXLP"), qPrintable(apresValeurs.join(", ")));
    }

    // Page 1 captions the load case the selection in front shows, never the
    // one another selection chose last: maximal on ALPHA - BRAVO, three-phase
    // on OSCAR - PAPA, then ALPHA - BRAVO again.
    void casDeLaSelectionAuPapier() {
        Tournee t;
        t.allerRetour(codeSA511, codeEpac, true);
        QString page1;
        int16_t cas = -1;
        t.etapes << [&](frmDémarre* f) {
            t.entreReseau(f, l225);
            clique(f, "chkmaximal");
            t.regle(f, true, [](FenetreReglage* w) { w->Command1->click(); });
        };
        t.etapes << [&](frmDémarre* f) {
            t.entreReseau(f, l400);
            clique(f, "chktriphasé");
            t.regle(f, true, [](FenetreReglage* w) { w->Command1->click(); });
        };
        t.etapes << [&](frmDémarre* f) {
            cas = reseau.casTransit;
            page1 = t.papier(f, false, {true, false, false});
        };
        t.lance();
        QCOMPARE(cas, int16_t(2));
        QVERIFY2(page1.contains(libelleCas(2)), qPrintable(page1));
        QVERIFY2(!page1.contains(libelleCas(0)), qPrintable(page1));
    }

    // Back to a confirmed setting after another relay drawn with another
    // load case (on another line, or on the same names): the main window
    // shows it in the view it was left in (the plot window, the load case and
    // its option), its whole characteristic within the window page 1 prints,
    // and page 1 prints as it did before (ticks and the load view's
    // caption). A window zoomed in before leaving comes back widened to the
    // whole characteristic. Right after OK the print draws the plot as shown,
    // not the line of another load case.
    void retourAuReglage_data() {
        QTest::addColumn<int>("premier");
        QTest::addColumn<bool>("ligne400");
        QTest::addColumn<int>("cas");
        QTest::addColumn<int>("casApres");
        QTest::addColumn<bool>("zoom");
        QTest::addColumn<int>("autre");
        QTest::addColumn<bool>("autreLigne");
        QTest::addColumn<int>("autreCas");
        QTest::newRow("SA 511, maximal; EPAC on a 400 kV line, three-phase")
            << int(codeSA511) << false << 2 << -1 << false << int(codeEpac) << true << 0;
        QTest::newRow("RAZOA, single phase; PXLP on a 400 kV line, maximal")
            << int(codeRAZOA) << false << 1 << -1 << false << int(codePXLP) << true << 2;
        QTest::newRow("PDS on a 400 kV line, three-phase; EPAC on its names, maximal")
            << int(codePDS) << true << 0 << -1 << false << int(codeEpac) << false << 2;
        QTest::newRow("PXLP, three-phase then maximal; RAZOA on a 400 kV line, single phase")
            << int(codePXLP) << false << 0 << 2 << false << int(codeRAZOA) << true << 1;
        QTest::newRow("RAZOA, single phase, zoomed in; SA 511 on its names, maximal")
            << int(codeRAZOA) << false << 1 << -1 << true << int(codeSA511) << false << 2;
    }
    void retourAuReglage() {
        QFETCH(int, premier);
        QFETCH(bool, ligne400);
        QFETCH(int, cas);
        QFETCH(int, casApres);
        QFETCH(bool, zoom);
        QFETCH(int, autre);
        QFETCH(bool, autreLigne);
        QFETCH(int, autreCas);
        Tournee t;
        t.allerRetour(premier, autre, autreLigne);
        const char* options[] = {"chktriphasé", "chkmonophasé", "chkmaximal"};
        struct Vue {
            std::array<float, 4> fenetre{};
            int16_t cas = -1;
            QString coche, page1;
            bool entier = false;
        };
        const auto vue = [&](frmDémarre* f) {
            Vue v;
            const SurfaceTrace* s = f->imgCaractéristique;
            v.fenetre = {s->scaleLeft(), s->scaleTop(), s->scaleWidth(), s->scaleHeight()};
            v.cas = reseau.casTransit;
            for (const char* o : options)
                if (controle<QRadioButton>(f, o)->isChecked()) v.coche = o;
            // Every zone, pick-up and out-of-step element within the window
            // page 1 prints (as wide as the frame, as high as wide).
            double g = 0, h = 0, d = 0, b = 0;
            v.entier = etendueCaracteristique(g, h, d, b) && g >= v.fenetre[0] && d <= v.fenetre[0] + v.fenetre[2] &&
                       h <= v.fenetre[1] && b >= v.fenetre[1] - v.fenetre[2];
            v.page1 = t.papier(f, false, {true, false, false});
            return v;
        };
        Vue aOK, auRetour;
        bool retraceAuPapier = true;
        t.etapes << [&](frmDémarre* f) {
            t.entreReseau(f, ligne400 ? l400 : l225);
            clique(f, options[cas]);
            t.regle(f, true, [](FenetreReglage* w) { w->Command1->click(); });
            retraceAuPapier = ReglageEnVigueur(premier).ligneChangee();
            if (casApres >= 0) clique(f, options[casApres]);
            aOK = vue(f);
            if (zoom) f->mnuZoomIn->trigger();
        };
        t.etapes << [&](frmDémarre* f) {
            if (autreLigne) t.entreReseau(f, ligne400 ? l225 : l400);
            clique(f, options[autreCas]);
            t.regle(f, true, [](FenetreReglage* w) { w->Command1->click(); });
            QCOMPARE(reseau.casTransit, int16_t(autreCas));
        };
        t.etapes << [&](frmDémarre* f) { auRetour = vue(f); };
        t.lance();

        QVERIFY(!retraceAuPapier);
        QVERIFY(aOK.entier);
        QCOMPARE(aOK.cas, int16_t(casApres >= 0 ? casApres : cas));
        QVERIFY(auRetour.entier);
        QCOMPARE(auRetour.cas, aOK.cas);
        QCOMPARE(auRetour.coche, aOK.coche);
        if (!zoom) {
            QCOMPARE(auRetour.fenetre, aOK.fenetre);
            QCOMPARE(auRetour.page1, aOK.page1);
        } else {
            QVERIFY(auRetour.page1.contains(libelleCas(cas)));
        }
    }

    // The network options window is always the selection's in front. A
    // common line typed with 20000 A of load, its CT primary "other" 1 and an
    // "other" secondary of 0 refused; its calculation fails; taken up again
    // with another relay whose settings cannot be computed either, or before
    // its network values were confirmed. New three-ended names then: the
    // network options show them (title, three-ended line, each end's
    // current), and their OK leaves a three-ended line, which the network
    // values show in three pages.
    void reseauDeLaSelectionDevant_data() {
        QTest::addColumn<bool>("valeursConfirmees");
        QTest::newRow("its settings failed, taken up again with another relay") << true;
        QTest::newRow("its network values cancelled, taken up again") << false;
    }
    void reseauDeLaSelectionDevant() {
        QFETCH(bool, valeursConfirmees);
        Tournee t;
        t.selections = {{"MIKE", "NOVEMBER", "", codeRAZOA},
                        {"MIKE", "NOVEMBER", "", valeursConfirmees ? int(codePDS) : int(codeRAZOA)},
                        {"FER", "GRES", "HOUILLE", codePDS}};
        bool calculeeMike = true, refus = false;
        QString titre, pages;
        bool troisBouts = false, parBout = false, choixLigne = true;
        int16_t typeLigne = -1;
        t.etapes << [&](frmDémarre* f) {
            t.actions["frmRéseauOptions"] = [&](QDialog* d) {
                choisit(d, nomIndexe("Option3d4", 225));
                choisit(d, nomIndexe("option3d1", 0));
                saisit(controle<QLineEdit>(d, "txtcustomip"), "1");
                choisit(d, "chkcustomis");
                const int messages = int(t.vues.count("frmMessage"));
                saisit(controle<QLineEdit>(d, "txtcustomis"), "0");
                refus = t.vues.count("frmMessage") > messages;
                choisit(d, nomIndexe("Option3d2", 1));
                for (const char* nom : {"txtittri", "txtitmono", "txtitmax"})
                    saisit(controle<QLineEdit>(d, nom), "20000");
                clique(d, "Command1");
            };
            t.actions["frmréseauvaleurs"] = [valeursConfirmees](QDialog* d) {
                saisit(controle<QLineEdit>(d, nomIndexe("txtlongueur", 1)), "50");
                saisit(controle<QLineEdit>(d, nomIndexe("txtrl", 1)), "5,18");
                saisit(controle<QLineEdit>(d, nomIndexe("txtxl", 1)), "19,6");
                clique(d, valeursConfirmees ? "Command1" : "Command2");
            };
            f->mnuOptionsRéseau->trigger();
            f->mnuValeursRéseau->trigger();
            calculeeMike = reglages.calcul.calcule();
        };
        t.etapes << [&](frmDémarre*) {};
        t.etapes << [&](frmDémarre* f) {
            t.actions["frmRéseauOptions"] = [&](QDialog* d) {
                titre = d->windowTitle();
                troisBouts = controle(d, "triple")->isVisibleTo(d);
                choixLigne = controle(d, nomIndexe("chktypeligne", 0))->isVisibleTo(d);
                // The page of the currents: each end's, not the seasonal ones.
                parBout = !controle(d, nomIndexe("frmautre", 1))->isHidden() &&
                          controle(d, nomIndexe("frmautre", 0))->isHidden();
                clique(d, "Command1");
            };
            f->mnuOptionsRéseau->trigger();
            typeLigne = reseau.typeLigne;
            t.actions["frmréseauvaleurs"] = [&](QDialog* d) {
                for (int i = 1; i <= 3; ++i)
                    if (QWidget* o = controle(d, nomIndexe("Onglet", i)); o && o->isVisibleTo(d))
                        pages += controle<QLabel>(d, nomIndexe("TitreOnglet", i))->text() + "; ";
                clique(d, "Command2");
            };
            f->mnuValeursRéseau->trigger();
        };
        t.lance();
        QVERIFY(refus);
        QVERIFY(!calculeeMike);
        QCOMPARE(titre, QString("VORTELINE [FER]"));
        QVERIFY(troisBouts);
        QVERIFY(!choixLigne);
        QVERIFY(parBout);
        QCOMPARE(typeLigne, int16_t(3));
        QCOMPARE(pages, QString("FER - Piquage; GRES - Piquage; HOUILLE - Piquage; "));
    }
};

QTEST_MAIN(TestFicheSelection)
#include "tst_fiche_selection.moc"
