// The settings-window frame as the other models' rows configure it: pages
// that are captioned frames, tab headers that do not react, letters without
// Alt, an error already reported, a failed entry step that keeps the window,
// OK that advances or unloads, an error only cleared by the validation, the
// stop on a plant link, and the entry-box rule.
#include "core/erreurs.h"
#include "core/messages.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "core/selection.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relayforms/fenetre_reglage.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "core/diagnostics.h"
#include "reseau_test.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {
// The row of the next window loaded, and what its steps saw.
DescriptionFenetre ligne;
struct Compte {
    std::vector<int> etapes;
    int entrees = 0;
    int apresEntree = 0;
    int16_t erreurEntree = 0;
    // The entry step stops on a plant link.
    bool arretEntree = false;
    // Tab steps that stop on a plant link, and tab steps that fail with the
    // same number 20 (a setting the device cannot take).
    QList<int> arretOnglets;
    QList<int> echecOnglets;
} compte;

// Lost-focus rule of txtEssai and change handler of txtChange.
std::function<void(BoiteTexte*)> regleEssai;
// Run by the step of tab 0 with txtEssai.
std::function<void(BoiteTexte*)> etapeEssai;
std::function<void(BoiteTexte*)> changementEssai;
// Page 3 of the next window loaded is larger than page 0.
bool grandePage = false;
// The test option of the next window loaded starts chosen. While it is
// chosen the entry step and the step of tab 0 cannot compute: a cause the
// user mends in the window, as a pick-up shape or a relay type.
bool optionEnEchec = false;
// The next window loaded ties txtEssai (t1) to txtLie (t2): t1 ≤ t2, used by
// the step of tab 0.
bool avecLien = false;
// The step of tab 0 finds a gap: t1 wanted at 100, set at its value.
bool avecEcart = false;
// The step of tab 0 also proposes the second timer (50) in the proposal
// mode.
bool proposeLie = false;

const QString avertissement = "Attention, the case of the plant - substation links is not studied for the PXLC.";

DescriptionFenetre ligneCinqOnglets() {
    DescriptionFenetre d;
    d.titres = {"&Zones", "&Other settings", "Signalling", "&Timers", "&PSEL  3002"};
    d.lettres = {{'Z', 0}, {'D', 1}, {'T', 2}, {'P', 3}};
    return d;
}

class frmEssai : public FenetreReglage {
public:
    frmEssai() : FenetreReglage(ligne) {
        setObjectName("frmEssai");
        auto* v = new QVBoxLayout(Options[0]);
        txtEssai = creeBoite(Options[0], "txtEssai", "##0", [this] {
            if (regleEssai) regleEssai(txtEssai);
        });
        nommeSaisie(txtEssai, "Test timer");
        txtChange = creeBoite(Options[0], "txtChange", "##0.00");
        surChangement(txtChange, [this] {
            if (changementEssai) changementEssai(txtChange);
        });
        chkEchec = creeCase(Options[0], "chkEchec", "Test option");
        chkEchec->setChecked(optionEnEchec);
        txtLie = creeBoite(Options[0], "txtLie", "##0", [this] { reglages.PD3A_t2 = litEntier(txtLie); });
        nommeSaisie(txtLie, "Second timer");
        // A box of page 2 that no step proposes.
        txtDroite = creeBoite(Options[2], "txtDroite", "##0", [this] { reglages.PD3A_t3 = litEntier(txtDroite); });
        nommeSaisie(txtDroite, "Third timer");
        (new QVBoxLayout(Options[2]))->addWidget(txtDroite);
        noteLien = creeNoteLien(Options[0], "noteLien");
        v->addWidget(txtEssai);
        v->addWidget(txtChange);
        v->addWidget(chkEchec);
        v->addWidget(txtLie);
        v->addWidget(noteLien);
        if (avecLien)
            declareLien({{txtEssai, txtLie},
                         [] { return reglages.PD3A_t1 <= reglages.PD3A_t2; },
                         "Test timer ≤ Second timer",
                         "raise the second timer or lower the first",
                         {0},
                         noteLien});
        if (grandePage) {
            auto* grande = new QWidget(Options[3]);
            grande->setMinimumSize(700, 600);
            (new QVBoxLayout(Options[3]))->addWidget(grande);
        }
    }
    BoiteTexte* txtEssai;
    BoiteTexte* txtChange;
    QCheckBox* chkEchec;
    BoiteTexte* txtLie;
    BoiteTexte* txtDroite;
    QLabel* noteLien;
    using FenetreReglage::lienRompu;

protected:
    // A model step that cannot compute while the test option is chosen.
    void etapeOption() {
        piegeErreur([&] {
            const EtapeCalcul etape("the test step");
            exige(!chkEchec->isChecked(), errArgumentInvalide,
                  [] { return QStringLiteral("the test option is chosen: clear it"); });
        });
    }
    void etapeEntree() override {
        ++compte.entrees;
        etapeOption();
        if (compte.erreurEntree) core.numeroErreur = compte.erreurEntree;
        if (compte.arretEntree) piegeErreur([&] { arreteLiaisonNonEtudiee(); });
    }
    void etapeOnglet(int i) override {
        compte.etapes.push_back(i);
        if (i == 0) etapeOption();
        if (i == 0 && etapeEssai) etapeEssai(txtEssai);
        if (i == 0 && proposeLie && core.modeReglerTout) {
            reglages.PD3A_t2 = 50;
            txtLie->setText("50");
        }
        if (i == 0 && avecEcart) {
            effaceEcarts();
            ecart({"Test timer", 100, double(reglages.PD3A_t1), "ms", "the largest step of the test relay",
                   "choose another relay"});
        }
        if (compte.echecOnglets.contains(i))
            core.numeroErreur = 20;
        else if (compte.arretOnglets.contains(i))
            piegeErreur([&] { arreteLiaisonNonEtudiee(); });
    }
    void apresEntree() override { ++compte.apresEntree; }
};

// Shows w for real (active, with the focus in a box), as a user has it.
void active(QDialog* d) {
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
}

void clique(QWidget* w, const QString& nom, QPoint p = QPoint()) {
    QWidget* c = controle(w, nom);
    QVERIFY2(c, qPrintable(nom));
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, p);
}

// A computation that proposes 40 in the proposal mode and shows the stored
// value; each run notes the mode it saw.
QList<bool> modesVus;
void propose(BoiteTexte* b) {
    modesVus.push_back(core.modeReglerTout);
    if (core.modeReglerTout) reglages.PD3A_t1 = 40;
    b->setText(QString::number(reglages.PD3A_t1));
}
}  // namespace

class TestFenetreReglage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        decharge<frmEssai>();
        laisseEvenements();
        nettoyageTest();
        // Network data every calculation needs.
        reseauMaille225();
        ligne = ligneCinqOnglets();
        compte = Compte{};
        regleEssai = {};
        etapeEssai = {};
        changementEssai = {};
        grandePage = false;
        optionEnEchec = false;
        avecLien = false;
        avecEcart = false;
        proposeLie = false;
    }
    void cleanup() {
        trace.imageTrace = nullptr;
        decharge<frmEssai>();
        laisseEvenements();
    }

    void pagesTitrees() {
        ligne.nomPages = "options";
        ligne.titresPages = {"Zone settings", "Other settings", "Signalling scheme", "Timers", "PSEL 3002"};
        frmEssai* w = charge<frmEssai>();
        for (int i = 0; i < 5; ++i) {
            auto* page = controle<QGroupBox>(w, nomIndexe("options", i));
            QVERIFY2(page, qPrintable(nomIndexe("options", i)));
            QCOMPARE(page->title(), ligne.titresPages[size_t(i)]);
        }
    }

    void clicSurLEnTete_data() {
        QTest::addColumn<bool>("clicSurOnglet");
        QTest::addColumn<int>("apresEnTete");
        QTest::newRow("header and title select") << true << 1;
        QTest::newRow("only the title selects") << false << 0;
    }
    void clicSurLEnTete() {
        QFETCH(bool, clicSurOnglet);
        QFETCH(int, apresEnTete);
        ligne.clicSurOnglet = clicSurOnglet;
        frmEssai* w = charge<frmEssai>();
        int16_t enTete = -1, titre = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            // The header's edge, beside its title.
            clique(d, "Onglet(1)", QPoint(2, 2));
            enTete = w->ongletCourant;
            clique(d, "TitreOnglet(2)");
            titre = w->ongletCourant;
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(int(enTete), apresEnTete);
        QCOMPARE(int(titre), 2);
    }

    void lettresSansAlt() {
        ligne.lettresSousAlt = false;
        frmEssai* w = charge<frmEssai>();
        int16_t obtenu = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            compte.etapes.clear();
            QTest::keyClick(d, 'D');
            obtenu = w->ongletCourant;
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(int(obtenu), 1);
        // The page in front is saved by the letter and again by the switch.
        QCOMPARE(compte.etapes.front(), 0);
        QCOMPARE(compte.etapes.at(1), 0);
    }

    void erreurDejaSignalee_data() {
        QTest::addColumn<bool>("saute");
        QTest::addColumn<QList<int>>("premier");
        QTest::addColumn<int>("erreurApres");
        QTest::newRow("page not saved, report done") << true << QList<int>{} << 0;
        QTest::newRow("page saved, number kept") << false << QList<int>{0} << -1;
    }
    void erreurDejaSignalee() {
        QFETCH(bool, saute);
        QFETCH(QList<int>, premier);
        QFETCH(int, erreurApres);
        ligne.sauteValidationSiSignalee = saute;
        frmEssai* w = charge<frmEssai>();
        compte.etapes.clear();
        core.numeroErreur = -1;
        w->changeOnglet(1);
        QCOMPARE(QList<int>(compte.etapes.begin(), compte.etapes.end()), premier);
        QCOMPARE(int(core.numeroErreur), erreurApres);
        QCOMPARE(w->ongletCourant, int16_t(1));
        // The next switch saves the page it leaves.
        compte.etapes.clear();
        w->changeOnglet(2);
        QCOMPARE(QList<int>(compte.etapes.begin(), compte.etapes.end()), QList<int>{1});
    }

    void entreeEnEchec_data() {
        QTest::addColumn<int>("fermeture");
        QTest::addColumn<bool>("superposition");
        QTest::newRow("kept in the superposition") << int(Fermeture::masqueHorsSuperposition) << true;
        QTest::newRow("hidden outside it") << int(Fermeture::masqueHorsSuperposition) << false;
        QTest::newRow("never closes") << int(Fermeture::aucune) << false;
    }
    void entreeEnEchec() {
        // Loaded without being shown, a window whose set-up fails stays
        // loaded, so that its next showing opens it.
        QFETCH(int, fermeture);
        QFETCH(bool, superposition);
        ligne.erreurInitialise = Fermeture(fermeture);
        core.modeSuperposition = superposition;
        compte.erreurEntree = 20;
        frmEssai* w = charge<frmEssai>();
        QVERIFY(estChargee<frmEssai>());
        QCOMPARE(core.numeroErreur, int16_t(20));
        // It finishes its entry and shows tab 0, without a validation that
        // would take the failed setting as done.
        QCOMPARE(compte.apresEntree, 1);
        QVERIFY(compte.etapes.empty());
        QCOMPARE(w->ongletCourant, int16_t(0));
    }

    void boutonOK_data() {
        QTest::addColumn<bool>("avance");
        QTest::addColumn<bool>("masque");
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QList<int>>("etapes");
        QTest::newRow("page in front, hide") << false << true << 0 << QList<int>{0};
        QTest::newRow("page to its right, hide") << true << true << 1 << QList<int>{1};
        QTest::newRow("last page: an index past the tabs") << true << true << 5 << QList<int>{5};
        QTest::newRow("page in front, unload") << false << false << 0 << QList<int>{0};
    }
    void boutonOK() {
        QFETCH(bool, avance);
        QFETCH(bool, masque);
        QFETCH(int, onglet);
        QFETCH(QList<int>, etapes);
        ligne.okAvanceOnglet = avance;
        ligne.okMasque = masque;
        frmEssai* w = charge<frmEssai>();
        int16_t ongletOK = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            if (onglet == 5) clique(d, "TitreOnglet(4)");
            compte.etapes.clear();
            clique(d, "Command1");
            if (estChargee<frmEssai>()) ongletOK = w->ongletCourant;
        });
        montreModal(w);
        QCOMPARE(QList<int>(compte.etapes.begin(), compte.etapes.end()), etapes);
        QCOMPARE(estChargee<frmEssai>(), masque);
        if (masque) {
            QCOMPARE(int(ongletOK), onglet);
            QVERIFY(!w->isVisible());
        }
    }

    void rouvertSurLaPremierePage_data() {
        QTest::addColumn<bool>("avance");
        QTest::addColumn<int>("onglet");
        QTest::newRow("OK on its own tab") << false << 3;
        QTest::newRow("OK validates the tab to the right") << true << 2;
    }
    void rouvertSurLaPremierePage() {
        // Closed on a later page, opened again: tab 0 alone in front.
        QFETCH(bool, avance);
        QFETCH(int, onglet);
        ligne.okAvanceOnglet = avance;
        frmEssai* w = charge<frmEssai>();
        ScriptModal::ajoute([&](QDialog* d) {
            clique(d, "TitreOnglet(" + QString::number(onglet) + ")");
            clique(d, "Command1");
        });
        montreModal(w);
        QList<int> vues, marques;
        ScriptModal::ajoute([&](QDialog* d) {
            for (int i = 0; i < w->nombreOnglets(); ++i) {
                if (w->Options[size_t(i)]->isVisible()) vues << i;
                if (w->TitreOnglet[size_t(i)]->font().bold()) marques << i;
            }
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(vues, QList<int>{0});
        QCOMPARE(marques, QList<int>{0});
    }

    // A window kept loaded across a new selection is titled with it when it
    // is shown again, in either form of the title.
    void titreDeLaSelection_data() {
        QTest::addColumn<bool>("posteDabord");
        QTest::addColumn<QString>("titre");
        QTest::newRow("product first") << false << "VORTELINE [LAVAL]";
        QTest::newRow("substation first") << true << "LAVAL [VORTELINE]";
    }
    void titreDeLaSelection() {
        QFETCH(bool, posteDabord);
        QFETCH(QString, titre);
        ligne.titrePosteDabord = posteDabord;
        selection.nomPoste.clear();
        frmEssai* w = charge<frmEssai>();
        selection.nomPoste = "LAVAL";
        selection.nomDepart = "MORTAIN";
        QString vu;
        ScriptModal::ajoute([&](QDialog* d) {
            vu = d->windowTitle();
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(vu, titre);
    }

    void presentation() {
        ligne.ongletsEnBas = true;
        ligne.texteOK = "OK";
        frmEssai* w = charge<frmEssai>();
        w->resize(600, 400);
        w->show();
        laisseEvenements();
        QCOMPARE(w->Command1->text(), QString("OK"));
        QVERIFY(w->Onglet[0]->geometry().top() >= w->Options[0]->geometry().bottom());
        w->hide();
    }

    void tailleFixeEntreOnglets() {
        // A page behind that is larger than the first one: the window does
        // not grow (nor its OK button move) when that page comes to the front,
        // and it shows centred on that size.
        grandePage = true;
        frmEssai* w = charge<frmEssai>();
        w->show();
        laisseEvenements();
        const QSize avant = w->size();
        const QPoint ok = w->Command1->mapTo(w, QPoint());
        w->changeOnglet(3);
        laisseEvenements();
        QVERIFY(w->Options[3]->isVisible());
        QCOMPARE(w->size(), avant);
        QCOMPARE(w->Command1->mapTo(w, QPoint()), ok);
        // Centred on that size.
        const QPoint ecart = w->geometry().center() - w->screen()->geometry().center();
        QVERIFY2(std::abs(ecart.x()) <= 2 && std::abs(ecart.y()) <= 2, qPrintable(QString("%1 %2").arg(ecart.x()).arg(ecart.y())));
        w->hide();
    }

    void erreurSeulementEffacee() {
        // With an error pending, the validation only clears it; the next one
        // computes. The set-up's own failure stays pending for the opener.
        ligne.valideSeulementEfface = true;
        ligne.erreurInitialise = Fermeture::aucune;
        compte.erreurEntree = 11;
        frmEssai* w = charge<frmEssai>();
        QCOMPARE(core.numeroErreur, int16_t(11));
        QVERIFY(compte.etapes.empty());
        w->changeOnglet(1);
        QVERIFY(compte.etapes.empty());
        QCOMPARE(core.numeroErreur, int16_t(0));
        w->changeOnglet(2);
        QCOMPARE(QList<int>(compte.etapes.begin(), compte.etapes.end()), QList<int>{1});
    }

    void okApresErreurEnAttente_data() {
        QTest::addColumn<bool>("echec");
        QTest::newRow("page computes") << false;
        QTest::newRow("page fails again") << true;
    }
    void okApresErreurEnAttente() {
        // OK with an error pending still computes the page in front before
        // the window closes; a failure is told there, once (the opener finds
        // it told: -1).
        QFETCH(bool, echec);
        ligne.valideSeulementEfface = true;
        ligne.okMasque = false;
        frmEssai* w = charge<frmEssai>();
        ScriptModal::ajoute([&](QDialog* d) {
            if (echec) compte.echecOnglets = {0};
            core.numeroErreur = 6;
            compte.etapes.clear();
            clique(d, "Command1");
        });
        if (echec) ScriptModal::ajoute([](QDialog* d) { clique(d, "lblMessage"); });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY(!estChargee<frmEssai>());
        QCOMPARE(QList<int>(compte.etapes.begin(), compte.etapes.end()), QList<int>{0});
        QCOMPARE(core.numeroErreur, int16_t(echec ? -1 : 0));
        QCOMPARE(ScriptModal::fenetresMontrees().count("VORTELINE : Attention !"), echec ? 1 : 0);
    }

    void liaisonNonEtudiee_data() {
        QTest::addColumn<bool>("arretEntree");
        QTest::addColumn<QList<int>>("arretOnglets");
        QTest::addColumn<QList<int>>("echecOnglets");
        QTest::addColumn<bool>("echec");
        QTest::newRow("stop in the proposal") << true << QList<int>{} << QList<int>{} << false;
        QTest::newRow("stop again in the chain of tab 0") << true << QList<int>{0} << QList<int>{} << false;
        QTest::newRow("setting impossible after the stop") << true << QList<int>{} << QList<int>{0} << true;
        QTest::newRow("setting impossible, no plant link") << false << QList<int>{} << QList<int>{0} << true;
    }
    void liaisonNonEtudiee() {
        // A proposal on a plant link stops as "not studied": the window hides
        // at set-up, the warning is the user's message and the opener finds
        // no error. A real failure numbered 20 is told, the window opens and,
        // closed by its close box, leaves the setting failed (told: -1).
        QFETCH(bool, arretEntree);
        QFETCH(QList<int>, arretOnglets);
        QFETCH(QList<int>, echecOnglets);
        QFETCH(bool, echec);
        ligne.avertissementLiaison = avertissement;
        ligne.erreurInitialise = Fermeture::masqueHorsSuperposition;
        reseau.typeLiaison = 1;
        core.modeReglerTout = true;
        compte.arretEntree = arretEntree;
        compte.arretOnglets = arretOnglets;
        compte.echecOnglets = echecOnglets;
        frmEssai* w = charge<frmEssai>();
        core.numeroErreur = 0;
        QStringList messages;
        bool ouverte = false;
        // The plant-link warning (shown at each switch to tab 0), then the
        // failure and the window, whichever come.
        std::function<void()> guichet = [&] {
            ScriptModal::ajoute([&](QDialog* d) {
                guichet();
                if (d->objectName() == "frmMessage") {
                    messages << core.texteMessage;
                    clique(d, "lblMessage");
                } else {
                    ouverte = d->isVisible();
                    d->close();
                }
            });
        };
        guichet();
        montreModal(w);
        ScriptModal::vide();
        QCOMPARE(ouverte, echec);
        QCOMPARE(estChargee<frmEssai>(), !echec);
        QCOMPARE(int(core.numeroErreur), echec ? -1 : 0);
        if (arretEntree) QCOMPARE(messages.value(0), avertissement);
        QCOMPARE(messages.last().startsWith("The reckon is impossible"), echec);
        QCOMPARE(messages.count(messages.last()), 1);
        if (!echec) QVERIFY(!w->liaisonNonEtudiee);
    }

    void liaisonNonEtudieeParLUtilisateur_data() {
        QTest::addColumn<bool>("arret");
        QTest::addColumn<int>("erreur");
        QTest::newRow("plant-link stop: cleared") << true << 0;
        QTest::newRow("setting impossible: kept") << false << 20;
    }
    void liaisonNonEtudieeParLUtilisateur() {
        // A stop met while the user works in the window is done with by the
        // next tab switch, after it has validated the page it leaves.
        QFETCH(bool, arret);
        QFETCH(int, erreur);
        ligne.avertissementLiaison = avertissement;
        reseau.typeLiaison = 2;
        frmEssai* w = charge<frmEssai>();
        (arret ? compte.arretOnglets : compte.echecOnglets) = {0};
        w->valideOnglet(0);
        QCOMPARE(core.numeroErreur, int16_t(20));
        compte.etapes.clear();
        w->changeOnglet(1);
        QCOMPARE(QList<int>(compte.etapes.begin(), compte.etapes.end()), QList<int>{0});
        QCOMPARE(int(core.numeroErreur), erreur);
        QCOMPARE(w->ongletCourant, int16_t(1));
    }

    void echecALOuverture_data() {
        QTest::addColumn<int>("fermeture");
        QTest::addColumn<bool>("proposition");
        QTest::addColumn<bool>("superposition");
        QTest::newRow("hidden at load, proposal mode") << int(Fermeture::masque) << true << false;
        QTest::newRow("hidden outside the superposition, Modify mode")
            << int(Fermeture::masqueHorsSuperposition) << false << false;
        QTest::newRow("superposition's edit") << int(Fermeture::masqueHorsSuperposition) << false << true;
        QTest::newRow("a window that never closes") << int(Fermeture::aucune) << true << false;
    }
    void echecALOuverture() {
        // A setting whose cause lives in the window's options fails at its
        // silent load. Each later showing fails again, and opens all the
        // same: the failure is told once, over the window, which shows what
        // could be computed; the user mends the cause and OK computes the
        // whole chain, except after a failed proposal, whose missing values
        // OK names.
        QFETCH(int, fermeture);
        QFETCH(bool, proposition);
        QFETCH(bool, superposition);
        ligne.erreurInitialise = Fermeture(fermeture);
        core.modeReglerTout = proposition;
        core.modeSuperposition = superposition;
        optionEnEchec = true;
        frmEssai* w = charge<frmEssai>();
        QCOMPARE(int(core.numeroErreur), int(errArgumentInvalide));
        // What an opener does before the showing.
        core.numeroErreur = 0;
        QString message;
        bool fenetreSousLeMessage = false;
        ScriptModal::ajoute([&](QDialog* d) {
            fenetreSousLeMessage = w->isVisible();
            message = core.texteMessage;
            clique(d, "lblMessage");
        });
        bool ouverte = false;
        int16_t erreurOuverte = -2;
        ScriptModal::ajoute([&](QDialog* d) {
            ouverte = d == w && d->isVisible();
            erreurOuverte = core.numeroErreur;
            clique(d, "TitreOnglet(3)");
            compte.entrees = 0;
            w->chkEchec->setChecked(false);
            // (No redraw: the plot is not part of this test.)
            core.modeReglerTout = false;
            clique(d, "Command1");
        });
        // A failed proposal left values not computed: OK proposes nothing
        // afresh, it names them and the window stays until left.
        QString manquants;
        if (proposition) {
            ScriptModal::ajoute([&](QDialog* d) {
                manquants = core.texteMessage;
                clique(d, "lblMessage");
                QMetaObject::invokeMethod(w, [w] { QTest::keyClick(w, Qt::Key_Escape); }, Qt::QueuedConnection);
            });
        }
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QVERIFY2(ScriptModal::sansGestionnaire() == 0, qPrintable(ScriptModal::fenetresMontrees().join('|')));
        QVERIFY(fenetreSousLeMessage);
        if (proposition) {
            QVERIFY2(manquants.contains("none was typed since"), qPrintable(manquants));
            QCOMPARE(compte.entrees, 0);
            QVERIFY(!w->isVisible());
            return;
        }
        QCOMPARE(message,
                 QString("The reckon is impossible with the entered data.\r\n\r\nThe test step: the test option is chosen: clear it."));
        QVERIFY(ouverte);
        // Told already, nothing is left pending while the user works.
        QCOMPARE(erreurOuverte, int16_t(0));
        // OK on tab 3 made the opening's computation again.
        QCOMPARE(compte.entrees, 1);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QVERIFY(!w->isVisible());
        QVERIFY(estChargee<frmEssai>());
    }

    void okEchoueEncore() {
        // OK that cannot compute either: the window closes as after any OK,
        // the failure is told once (the opener finds it told: -1), and the
        // next showing opens the window again.
        optionEnEchec = true;
        frmEssai* w = charge<frmEssai>();
        core.numeroErreur = 0;
        QStringList messages;
        const auto lit = [&] {
            ScriptModal::ajoute([&](QDialog* d) {
                messages << core.texteMessage;
                clique(d, "lblMessage");
            });
        };
        lit();
        ScriptModal::ajoute([&](QDialog* d) { clique(d, "Command1"); });
        lit();
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages[1].endsWith("The test step: the test option is chosen: clear it."));
        QCOMPARE(core.numeroErreur, int16_t(-1));
        QVERIFY(!w->isVisible());

        // Shown again: told, open, mended.
        core.numeroErreur = 0;
        bool ouverte = false;
        lit();
        ScriptModal::ajoute([&](QDialog* d) {
            ouverte = d->isVisible();
            w->chkEchec->setChecked(false);
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY(ouverte);
        QCOMPARE(messages.size(), 3);
        QCOMPARE(core.numeroErreur, int16_t(0));
    }

    void fermeSurEchec() {
        // The close box of a window opened on a failure: the setting stays
        // not computed, told once.
        optionEnEchec = true;
        frmEssai* w = charge<frmEssai>();
        core.numeroErreur = 0;
        ScriptModal::ajoute([](QDialog* d) { clique(d, "lblMessage"); });
        ScriptModal::ajoute([](QDialog* d) { d->close(); });
        montreModal(w);
        QCOMPARE(ScriptModal::restants(), 0);
        QCOMPARE(ScriptModal::fenetresMontrees().count("VORTELINE : Attention !"), 1);
        QVERIFY(!estChargee<frmEssai>());
        QCOMPARE(core.numeroErreur, int16_t(-1));
    }

    void echecEnCoursDeSaisie() {
        // A page whose validation fails while the user works in the window
        // (the option chosen, tab 0 left): once the cause is mended, OK on
        // another page computes the whole chain again and the setting is
        // computed, not failed for the earlier error.
        frmEssai* w = charge<frmEssai>();
        QCOMPARE(core.numeroErreur, int16_t(0));
        int16_t apresOnglet = 0;
        ScriptModal::ajoute([&](QDialog* d) {
            w->chkEchec->setChecked(true);
            clique(d, "TitreOnglet(2)");
            apresOnglet = core.numeroErreur;
            w->chkEchec->setChecked(false);
            compte.etapes.clear();
            clique(d, "Command1");
        });
        montreModal(w);
        QCOMPARE(int(apresOnglet), int(errArgumentInvalide));
        QVERIFY(!compte.etapes.empty());
        QCOMPARE(compte.etapes.front(), 0);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(ScriptModal::fenetresMontrees().count("VORTELINE : Attention !"), 0);
    }

    void regleDeSaisie_data() {
        QTest::addColumn<int>("lecture");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<int>("stocke");
        QTest::addColumn<QString>("message");
        // 0: 16-bit whole number held within 0..32000; 1: 16-bit whole number
        // with no limit; 2: a number refused outside 1..10; 3: a rule that
        // divides by the value; 4: a rule that stores, then refuses.
        QTest::newRow("timer above its limit") << 0 << "40000" << 32000 << "";
        QTest::newRow("timer below its limit") << 0 << "-5" << 0 << "";
        // A whole number read from a fraction is refused, not rounded.
        QTest::newRow("timer with a fraction")
            << 0 << "12,5" << 7
            << "Test timer: \"12,5\" is not a whole number: this box takes whole numbers only.\r\n"
               "Accepted values: from 0 to 32000.";
        QTest::newRow("timer with a fraction of no limit")
            << 1 << "13,5" << 7
            << "Test timer: \"13,5\" is not a whole number: this box takes whole numbers only.\r\n"
               "Accepted values: from -32768 to 32767.";
        QTest::newRow("text, limited timer")
            << 0 << "abc" << 7 << "Test timer: \"abc\" is not a number.\r\nAccepted values: from 0 to 32000.";
        QTest::newRow("16-bit overflow")
            << 1 << "40000" << 7 << "Test timer: \"40000\" is out of range.\r\nAccepted values: from -32768 to 32767.";
        QTest::newRow("16-bit, in range") << 1 << "-300" << -300 << "";
        QTest::newRow("refused by the box's rule")
            << 2 << "20" << 7 << "Test timer: \"20\" is out of range.\r\nAccepted values: from 1 to 10.";
        QTest::newRow("rule's division by zero")
            << 3 << "0" << 7 << "Test timer: \"0\" cannot be used: the calculation divides by zero.";
        QTest::newRow("beyond any setting, box without a range")
            << 3 << "1000000" << 7 << "Test timer: \"1000000\" is out of range.";
        QTest::newRow("nothing stored by a refused rule")
            << 4 << "5" << 7 << "Test timer: \"5\" is out of range.\r\nAccepted values: from 6 to 9.";
    }
    void regleDeSaisie() {
        QFETCH(int, lecture);
        QFETCH(QString, tape);
        QFETCH(int, stocke);
        QFETCH(QString, message);
        regleEssai = [lecture](BoiteTexte* b) {
            switch (lecture) {
            case 0: reglages.PD3A_t1 = litEntierBorne(b, 0, 32000); break;
            case 1: reglages.PD3A_t1 = litEntier(b); break;
            case 2: reglages.PD3A_t1 = int16_t(litDans(b, 1, 10)); break;
            case 3: reglages.PD3A_t1 = int16_t(divise(100, litValeur(b))); break;
            case 4:
                reglages.PD3A_t1 = int16_t(litValeur(b));
                refuseEntree(b, "is out of range.", 6, 9);
            }
        };
        frmEssai* w = charge<frmEssai>();
        reglages.PD3A_t1 = 7;
        core.numeroErreur = 0;
        core.texteMessage.clear();
        const int montrees = ScriptModal::fenetresMontrees().size();
        w->txtEssai->setText("7");
        saisit(w->txtEssai, tape);
        QCOMPARE(int(reglages.PD3A_t1), stocke);
        QCOMPARE(core.numeroErreur, int16_t(0));
        QCOMPARE(core.texteMessage, message);
        QCOMPARE(ScriptModal::fenetresMontrees().size() - montrees, message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) QCOMPARE(w->txtEssai->text(), QString("7"));
    }

    void refusGardeLaFenetre_data() {
        QTest::addColumn<QString>("clic");
        QTest::newRow("OK") << "Command1";
        QTest::newRow("tab header") << "Onglet(2)";
        QTest::newRow("tab title") << "TitreOnglet(2)";
    }
    void refusGardeLaFenetre() {
        // Leaving a box by a click on OK or on a tab: a refused entry keeps
        // the window and the page as they were; the next click acts.
        QFETCH(QString, clic);
        regleEssai = [](BoiteTexte* b) { reglages.PD3A_t1 = litEntier(b); };
        frmEssai* w = charge<frmEssai>();
        bool resteOuverte = false;
        int16_t ongletApres = -1;
        QString texteApres;
        ScriptModal::ajoute([&](QDialog* d) {
            active(d);
            auto* box = w->txtEssai;
            box->setText("0");
            box->setFocus(Qt::TabFocusReason);
            box->setText("99999");
            compte.etapes.clear();
            // A header is clicked on its edge, beside its title.
            const QPoint p = clic.startsWith("Onglet") ? QPoint(2, 2) : QPoint();
            clique(d, clic, p);
            resteOuverte = d->isVisible() && estChargee<frmEssai>();
            ongletApres = w->ongletCourant;
            texteApres = box->text();
            QVERIFY(compte.etapes.empty());
            clique(d, clic, p);
        });
        ScriptModal::ajoute([](QDialog*) {});  // the refusal message
        montreModal(w);
        QVERIFY(resteOuverte);
        QCOMPARE(ongletApres, int16_t(0));
        QCOMPARE(texteApres, QString("0"));
        QCOMPARE(reglages.PD3A_t1, int16_t(0));
        QCOMPARE(core.numeroErreur, int16_t(0));
        if (clic == "Command1")
            QVERIFY(!w->isVisible());
        else
            QCOMPARE(w->ongletCourant, int16_t(2));
    }

    void saisieGardee_data() {
        QTest::addColumn<QString>("acte");
        QTest::addColumn<bool>("proposition");
        // Where the proposal is made: the box's rule, the step of its page.
        QTest::addColumn<bool>("regle");
        QTest::addColumn<bool>("etape");
        QTest::addColumn<QString>("tape");
        // The answer to the return question; empty: no question.
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<int>("valeur");
        // Left for another control: no question, the typed value stays.
        QTest::newRow("box left") << "leave" << true << true << false << "25" << "" << 25;
        QTest::newRow("OK, continue") << "OK" << true << false << true << "25" << "Command1(0)" << 40;
        QTest::newRow("OK, cancel") << "OK" << true << false << true << "25" << "Command1(1)" << 25;
        QTest::newRow("tab, cancel") << "tab" << true << false << true << "25" << "Command1(1)" << 25;
        QTest::newRow("tab, continue") << "tab" << true << false << true << "25" << "Command1(0)" << 40;
        // The letter validates the page twice: one question.
        QTest::newRow("letter, cancel") << "letter" << true << false << true << "25" << "Command1(1)" << 25;
        // Box left by a click on OK, both proposing: one question for both.
        QTest::newRow("box left for OK, cancel") << "click OK" << true << true << true << "25" << "Command1(1)" << 25;
        QTest::newRow("box left for OK, continue")
            << "click OK" << true << true << true << "25" << "Command1(0)" << 40;
        QTest::newRow("box left for a tab, cancel")
            << "click tab" << true << true << true << "25" << "Command1(1)" << 25;
        // The question took the button's release: the click still goes on.
        QTest::newRow("box left for OK, release taken, cancel")
            << "press OK" << true << true << true << "25" << "Command1(1)" << 25;
        QTest::newRow("box left for OK, release taken, continue")
            << "press OK" << true << true << true << "25" << "Command1(0)" << 40;
        QTest::newRow("box left for a tab, release taken, cancel")
            << "press tab" << true << true << true << "25" << "Command1(1)" << 25;
        // A value the rule holds in range is no proposal.
        QTest::newRow("held by the rule") << "leave" << true << false << false << "45" << "" << 30;
        QTest::newRow("held by the rule, then proposed")
            << "click OK" << true << false << true << "45" << "Command1(1)" << 30;
        QTest::newRow("nothing typed") << "OK" << true << false << true << "" << "" << 40;
        QTest::newRow("typed as proposed") << "OK" << true << true << true << "40" << "" << 40;
        QTest::newRow("outside the proposal mode") << "click OK" << false << true << true << "25" << "" << 25;
        // Escape stays: the act is undone, what was typed stays.
        QTest::newRow("OK, Escape") << "OK" << true << false << true << "25" << "Escape" << 25;
        QTest::newRow("tab, Escape") << "tab" << true << false << true << "25" << "Escape" << 25;
        QTest::newRow("letter, Escape") << "letter" << true << false << true << "25" << "Escape" << 25;
        QTest::newRow("box left for OK, Escape") << "click OK" << true << true << true << "25" << "Escape" << 25;
        QTest::newRow("box left for OK, release taken, Escape")
            << "press OK" << true << true << true << "25" << "Escape" << 25;
        QTest::newRow("box left for a tab, Escape") << "click tab" << true << true << true << "25" << "Escape" << 25;
    }
    void saisieGardee() {
        QFETCH(QString, acte);
        QFETCH(bool, proposition);
        QFETCH(bool, regle);
        QFETCH(bool, etape);
        QFETCH(QString, tape);
        QFETCH(QString, reponse);
        QFETCH(int, valeur);
        ligne.lettresSousAlt = false;
        ligne.questionLigne1 = "Attention, in mode \"return\"";
        ligne.questionLigne2 = "the selection of a nail index on the left make re-reckon all the nail indexes on the right.";
        ligne.boutonAnnuler = "&cancel";
        // The rule holds the value at 30 at most, in both modes.
        regleEssai = [regle](BoiteTexte* b) {
            reglages.PD3A_t1 = std::min<int16_t>(litEntier(b), 30);
            b->setText(QString::number(reglages.PD3A_t1));
            if (regle) propose(b);
        };
        if (etape) etapeEssai = propose;
        reglages.PD3A_t1 = 7;
        core.modeReglerTout = proposition;
        // OK in the proposal mode redraws the plot, with the load cases
        // known.
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        core.reportTriConnu = core.reportMonoConnu = core.vuesCalculees = true;
        frmEssai* w = charge<frmEssai>();
        modesVus.clear();
        QStringList questions;
        int16_t ongletApres = -1;
        bool montreeApres = true;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* box = w->txtEssai;
            if (acte.startsWith("click") || acte.startsWith("press")) {
                active(d);
                box->setFocus(Qt::TabFocusReason);
                if (!tape.isEmpty()) box->setText(tape);
                QWidget* c = controle(d, acte.endsWith("OK") ? "Command1" : "Onglet(1)");
                if (acte.startsWith("click")) {
                    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
                } else {
                    // A question shown on the screen takes the release.
                    QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
                    laisseEvenements();
                }
            } else {
                if (!tape.isEmpty()) saisit(box, tape);
                if (acte == "OK") clique(d, "Command1");
                if (acte == "tab") clique(d, "Onglet(1)", QPoint(2, 2));
                if (acte == "letter") QTest::keyClick(d, 'D');
            }
            ongletApres = w->ongletCourant;
            montreeApres = w->isVisible();
        });
        // A second question would take the second handler.
        for (int i = 0; i < 2; ++i)
            ScriptModal::ajoute([&](QDialog* q) {
                QVERIFY2(q->objectName() == "frmQuery", qPrintable(q->objectName()));
                questions << q->findChild<QPlainTextEdit*>("lblMessage")->toPlainText();
                QCOMPARE(q->findChild<QPushButton*>("Command1(0)")->text(), QString("&Replace"));
                QCOMPARE(q->findChild<QPushButton*>("Command1(1)")->text(), QString("&Keep"));
                QCOMPARE(q->findChild<QPushButton*>("Command1(2)")->text(), QString("&Stay"));
                // Enter keeps what was typed.
                QVERIFY(q->findChild<QPushButton*>("Command1(1)")->isDefault());
                if (reponse == "Escape")
                    QTest::keyClick(q, Qt::Key_Escape);
                else
                    clique(q, reponse);
            });
        montreModal(w);
        QCOMPARE(questions.size(), reponse.isEmpty() ? 0 : 1);
        // It names the box and its values, and says what the buttons do.
        if (!reponse.isEmpty()) {
            QVERIFY2(questions.front().startsWith(
                         "In mode \"Return\", the proposal would replace what you typed:\n- Test timer: typed "),
                     qPrintable(questions.front()));
            const QString fin = acte.contains("OK") ? "Replace: confirm the proposed values. Keep: confirm what you "
                                                      "typed. Stay: back to the window, nothing confirmed."
                                                    : "Replace: go on with the proposed values. Keep: go on with "
                                                      "what you typed. Stay: stay on this page, nothing changed.";
            QVERIFY2(questions.front().endsWith(", proposed 40\n" + fin), qPrintable(questions.front()));
        }
        const bool reste = reponse == "Escape";
        QCOMPARE(int(reglages.PD3A_t1), valeur);
        QCOMPARE(w->txtEssai->text(), QString::number(valeur));
        QCOMPARE(core.modeReglerTout, proposition);
        // Kept: computed from the typed value as outside the proposal mode.
        if (reponse == "Command1(1)") QCOMPARE(modesVus.back(), false);
        // What the user did goes on, unless he stayed.
        if (acte.contains("OK")) QCOMPARE(montreeApres, reste);
        if (acte.contains("tab") || acte == "letter") QCOMPARE(int(ongletApres), reste ? 0 : 1);
        QCOMPARE(core.numeroErreur, int16_t(0));
        trace.imageTrace = nullptr;
    }

    void saisieGardeeJusquALaFermeture() {
        // Kept once, the typed value is not asked about again by a later act
        // that would replace it; a new showing forgets it.
        regleEssai = [](BoiteTexte* b) { reglages.PD3A_t1 = litEntier(b); };
        etapeEssai = propose;
        core.modeReglerTout = true;
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        core.reportTriConnu = core.reportMonoConnu = core.vuesCalculees = true;
        frmEssai* w = charge<frmEssai>();
        int questions = 0;
        ScriptModal::ajoute([&](QDialog* d) {
            saisit(w->txtEssai, "25");
            clique(d, "Onglet(1)", QPoint(2, 2));
            clique(d, "Onglet(0)", QPoint(2, 2));
            clique(d, "Command1");
        });
        // Tab 1: kept; back to tab 0 (nothing typed to its right) and OK ask
        // nothing.
        ScriptModal::ajoute([&](QDialog* q) {
            ++questions;
            clique(q, "Command1(1)");
        });
        montreModal(w);
        QCOMPARE(questions, 1);
        QCOMPARE(reglages.PD3A_t1, int16_t(25));
        // Shown again: the page is proposed afresh, no question.
        ScriptModal::ajoute([&](QDialog* d) { clique(d, "Command1"); });
        montreModal(w);
        QCOMPARE(reglages.PD3A_t1, int16_t(40));
        QCOMPARE(ScriptModal::restants(), 0);
        trace.imageTrace = nullptr;
    }

    void lienVerifieALaConfirmation_data() {
        QTest::addColumn<QString>("clic");
        QTest::newRow("OK") << "Command1";
        QTest::newRow("tab header") << "Onglet(2)";
    }
    void lienVerifieALaConfirmation() {
        // Tied boxes are typed in any order: each takes its own range, and
        // the tie is checked only when the user confirms.
        QFETCH(QString, clic);
        avecLien = true;
        regleEssai = [](BoiteTexte* b) { reglages.PD3A_t1 = litEntier(b); };
        reglages.PD3A_t1 = 5;
        reglages.PD3A_t2 = 10;
        frmEssai* w = charge<frmEssai>();
        w->txtEssai->setText("5");
        w->txtLie->setText("10");
        QString message;
        bool resteOuverte = false, noteMontree = false, rompu = false;
        int16_t ongletApres = -1;
        QWidget* focusApres = nullptr;
        ScriptModal::ajoute([&](QDialog* d) {
            active(d);
            QVERIFY(w->noteLien->isHidden());
            w->txtEssai->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w->txtEssai, "20");
            compte.etapes.clear();
            clique(d, clic, clic.startsWith("Onglet") ? QPoint(2, 2) : QPoint());
            // Taken, but nothing computed from it, and the window stays.
            QCOMPARE(reglages.PD3A_t1, int16_t(20));
            QVERIFY(compte.etapes.empty());
            resteOuverte = d->isVisible();
            ongletApres = w->ongletCourant;
            noteMontree = !w->noteLien->isHidden();
            rompu = w->lienRompu(w->txtLie);
            laisseEvenements();
            focusApres = w->focusWidget();
            // The other box typed next mends it.
            active(d);
            w->txtLie->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(w->txtLie, "30");
            clique(d, clic, clic.startsWith("Onglet") ? QPoint(2, 2) : QPoint());
        });
        ScriptModal::ajoute([&](QDialog*) { message = core.texteMessage; });
        montreModal(w);
        QVERIFY(resteOuverte);
        QVERIFY(noteMontree);
        QVERIFY(rompu);
        QCOMPARE(ongletApres, int16_t(0));
        QCOMPARE(focusApres, static_cast<QWidget*>(w->txtEssai));
        QCOMPARE(message, QString("Test timer = 20 and Second timer = 10 do not agree: Test timer ≤ Second timer. "
                                  "Raise the second timer or lower the first."));
        QCOMPARE(reglages.PD3A_t2, int16_t(30));
        QVERIFY(w->noteLien->isHidden());
        QVERIFY(std::find(compte.etapes.begin(), compte.etapes.end(), 0) != compte.etapes.end());
        if (clic == "Command1")
            QVERIFY(!w->isVisible());
        else
            QCOMPARE(w->ongletCourant, int16_t(2));
    }

    void lienDUnAutreOnglet() {
        // A tie that only the step of tab 0 uses does not hold a switch away
        // from another tab; OK checks every tie, bringing its box's page to
        // the front.
        avecLien = true;
        reglages.PD3A_t1 = 5;
        reglages.PD3A_t2 = 10;
        frmEssai* w = charge<frmEssai>();
        int16_t apresOnglet = -1, apresOK = -1;
        bool ouverte = false;
        ScriptModal::ajoute([&](QDialog* d) {
            active(d);
            w->changeOnglet(2);
            reglages.PD3A_t1 = 20;
            w->changeOnglet(3);
            apresOnglet = w->ongletCourant;
            clique(d, "Command1");
            apresOK = w->ongletCourant;
            ouverte = d->isVisible();
            d->hide();
        });
        ScriptModal::ajoute([](QDialog*) {});
        montreModal(w);
        QCOMPARE(apresOnglet, int16_t(3));
        QVERIFY(ouverte);
        QCOMPARE(apresOK, int16_t(0));
    }

    void ecartsMontres() {
        // The gaps the check finds show under the pages as it finds them,
        // and go with the next entry step.
        avecEcart = true;
        reglages.PD3A_t1 = 30;
        frmEssai* w = charge<frmEssai>();
        QCOMPARE(w->txtEcarts->toPlainText(),
                 QString("Test timer: desired 100,00 ms, set 30,00 ms; limited by the largest step of the test "
                         "relay. Choose another relay."));
        QVERIFY(!w->txtEcarts->isHidden());
        avecEcart = false;
        w->initialise();
        QVERIFY(diag.ecarts.empty());
        QVERIFY(w->txtEcarts->isHidden());
    }

    void ecartsLienRompu() {
        // A broken tie hides no gap: as soon as a box is left the list under
        // the pages gives the gaps of the values the boxes hold, the tie told
        // by its note beside them.
        avecLien = true;
        regleEssai = [](BoiteTexte* b) { reglages.PD3A_t1 = litEntier(b); };
        ligne.verification = [] {
            effaceEcarts();
            ecart({"Test timer", 100, double(reglages.PD3A_t1), "ms", "the largest step of the test relay",
                   "choose another relay"});
        };
        reglages.PD3A_t1 = 5;
        reglages.PD3A_t2 = 10;
        frmEssai* w = charge<frmEssai>();
        w->txtEssai->setText("5");
        w->txtLie->setText("10");
        QString rompu, tenu;
        bool note = false;
        ScriptModal::ajoute([&](QDialog* d) {
            active(d);
            saisit(w->txtEssai, "20");
            rompu = w->txtEcarts->isHidden() ? QString() : w->txtEcarts->toPlainText();
            note = w->noteLien->isVisible();
            saisit(w->txtEssai, "8");
            tenu = w->txtEcarts->isHidden() ? QString() : w->txtEcarts->toPlainText();
            clique(d, "Command1");
        });
        montreModal(w);
        QVERIFY2(rompu.contains("set 20,00 ms"), qPrintable(rompu));
        QVERIFY(note);
        QVERIFY2(tenu.contains("set 8,00 ms"), qPrintable(tenu));
    }

    void questionNommeTout() {
        // The proposal question names every value the proposal changes, as
        // the window would show it: the typed one, and the others.
        regleEssai = [](BoiteTexte* b) { reglages.PD3A_t1 = litEntier(b); };
        etapeEssai = propose;
        proposeLie = true;
        reglages.PD3A_t1 = 40;
        reglages.PD3A_t2 = 10;
        core.modeReglerTout = false;
        frmEssai* w = charge<frmEssai>();
        w->txtLie->setText("10");
        SurfaceTrace surface;
        trace.imageTrace = &surface;
        core.reportTriConnu = core.reportMonoConnu = core.vuesCalculees = true;
        core.modeReglerTout = true;
        QString question;
        ScriptModal::ajoute([&](QDialog* d) {
            // Shown in the proposal mode, the entry step proposed t2 too.
            QCOMPARE(w->txtLie->text(), QString("50"));
            reglages.PD3A_t2 = 10;
            w->txtLie->setText("10");
            saisit(w->txtEssai, "25");
            clique(d, "Command1");
        });
        ScriptModal::ajoute([&](QDialog* q) {
            question = q->findChild<QPlainTextEdit*>("lblMessage")->toPlainText();
            clique(q, "Command1(1)");
        });
        montreModal(w);
        QVERIFY2(question.contains("- Test timer: typed 25, proposed 40\nIt would also change:\n- Second timer: 10 → 50\n"),
                 qPrintable(question));
        trace.imageTrace = nullptr;
    }

    void retourAbandonneCeQuIlNomme() {
        // Back to a tab on the left after values were typed on the right:
        // the question names them, and "Continue" gives them up, also where
        // no proposal sets them again.
        ligne.questionLigne1 = "Attention, in mode \"return\"";
        ligne.questionLigne2 = "the selection of a nail index on the left make re-reckon all the nail indexes on the right.";
        reglages.PD3A_t3 = 300;
        core.modeReglerTout = true;
        frmEssai* w = charge<frmEssai>();
        w->txtDroite->setText("300");
        QString question;
        int16_t apres = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            active(d);
            clique(d, "Onglet(2)", QPoint(2, 2));
            saisit(w->txtDroite, "77");
            QCOMPARE(reglages.PD3A_t3, int16_t(77));
            clique(d, "Onglet(0)", QPoint(2, 2));
            apres = w->ongletCourant;
            d->hide();
        });
        ScriptModal::ajoute([&](QDialog* q) {
            question = q->findChild<QPlainTextEdit*>("lblMessage")->toPlainText();
            clique(q, "Command1(0)");
        });
        montreModal(w);
        QCOMPARE(question, QString("Attention, in mode \"return\"\nthe selection of a nail index on the left make "
                                   "re-reckon all the nail indexes on the right.\nContinue gives up what you typed on "
                                   "the pages to the right:\n- Third timer: typed 77\nCancel: stay on this page "
                                   "with what you typed.\nKeep: go to the page, keep what you typed and propose the "
                                   "rest around it."));
        QCOMPARE(apres, int16_t(0));
        QCOMPARE(reglages.PD3A_t3, int16_t(300));
        QCOMPARE(w->txtDroite->text(), QString("300"));
    }

    void changementSansErreur() {
        // A change handler reads the box at each keystroke: a partial entry
        // leaves the settings and the error state as they were.
        changementEssai = [](BoiteTexte* b) {
            reglages.PD3A_Rd_bt = litValeur(b);
            reglages.PD3A_Rd_HT = divise(10, reglages.PD3A_Rd_bt);
        };
        frmEssai* w = charge<frmEssai>();
        core.numeroErreur = 0;
        w->txtChange->setText("2");
        QCOMPARE(reglages.PD3A_Rd_HT, 5.0);
        for (const char* partiel : {"-", "2e", "0"}) {
            w->txtChange->setText(partiel);
            QCOMPARE(reglages.PD3A_Rd_bt, 2.0);
            QCOMPARE(reglages.PD3A_Rd_HT, 5.0);
        }
        QCOMPARE(core.numeroErreur, int16_t(0));
    }
};

QTEST_MAIN(TestFenetreReglage)
#include "tst_fenetre_reglage.moc"
