// The settings-window frame as the other models' rows configure it: pages
// that are captioned frames, tab headers that do not react, letters without
// Alt, an error already reported, a failed entry step that keeps the window,
// OK that advances or unloads.
#include "core/messages.h"
#include "core/variables.h"
#include "outils_test.h"
#include "relayforms/fenetre_reglage.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {
// The row of the next window loaded, and what its steps saw.
DescriptionFenetre ligne;
struct Compte {
    std::vector<int> etapes;
    int apresEntree = 0;
    int16_t erreurEntree = 0;
} compte;

DescriptionFenetre ligneCinqOnglets() {
    DescriptionFenetre d;
    d.titres = {"&Zones", "&Other settings", "Signalling", "&Timers", "&PSEL  3002"};
    d.lettres = {{'Z', 0}, {'D', 1}, {'T', 2}, {'P', 3}};
    return d;
}

class frmEssai : public FenetreReglage {
public:
    frmEssai() : FenetreReglage(ligne) { setObjectName("frmEssai"); }

protected:
    void etapeEntree() override {
        if (compte.erreurEntree) core.numeroErreur = compte.erreurEntree;
    }
    void etapeOnglet(int i) override { compte.etapes.push_back(i); }
    void apresEntree() override { ++compte.apresEntree; }
};

void clique(QWidget* w, const QString& nom, QPoint p = QPoint()) {
    QWidget* c = controle(w, nom);
    QVERIFY2(c, qPrintable(nom));
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, p);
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
        ligne = ligneCinqOnglets();
        compte = Compte{};
    }
    void cleanup() {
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
        QTest::addColumn<bool>("resteChargee");
        QTest::newRow("kept in the superposition") << int(Fermeture::dechargeHorsSuperposition) << true << true;
        QTest::newRow("unloaded outside it") << int(Fermeture::dechargeHorsSuperposition) << false << false;
        QTest::newRow("never closes") << int(Fermeture::aucune) << false << true;
    }
    void entreeEnEchec() {
        QFETCH(int, fermeture);
        QFETCH(bool, superposition);
        QFETCH(bool, resteChargee);
        ligne.erreurInitialise = Fermeture(fermeture);
        core.modeSuperposition = superposition;
        compte.erreurEntree = 20;
        frmEssai* w = charge<frmEssai>();
        QCOMPARE(estChargee<frmEssai>(), resteChargee);
        QCOMPARE(core.numeroErreur, int16_t(20));
        if (!resteChargee) {
            QCOMPARE(compte.apresEntree, 0);
            return;
        }
        // A window that stays loaded finishes its entry and shows tab 0,
        // without a validation that would take the failed setting as done.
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
};

QTEST_MAIN(TestFenetreReglage)
#include "tst_fenetre_reglage.moc"
