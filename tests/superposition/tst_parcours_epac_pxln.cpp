// The user's road through the superposition with EPAC and PXLN relays: the
// start window's superposition box, two settings, the drawing, an edit of
// each relay, both saved, the print, and leaving.
#include "../persistence/base_test.h"
#include "pdf_test.h"
#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "persistence/selection.h"
#include "plot/etat_trace.h"
#include "printing/imprimante.h"
#include "relayforms/frmEpac.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmPXLN.h"
#include "relayforms/reglages.h"
#include "superposition/etat_superposition.h"
#include "superposition/frmsuperposer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

void clique(QWidget* d, const QString& nom) {
    auto* b = controle<QAbstractButton>(d, nom);
    QVERIFY2(b, qPrintable(nom));
    b->click();
}

void entre(QWidget* d, const QString& nom) {
    QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(controle<QComboBox>(d, nom), &entree);
}

// Every window after the start one: recorded, then its action runs.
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

// What the road needs of each model: its settings window, the first zone's
// entry box, the value typed there for relay 2, the stored reach that box
// edits, what the box shows for the setting of the road, and the printed
// title of relay 2's page.
struct Modele {
    int code;
    QString fenetre;
    QString onglet;  // the tab page holding the box
    QString boite;
    QString saisie;
    double (*reach)(const CopiesEmplacement&);
    QString affiche;
    QString titre;
};

const Modele modeles[] = {
    {},
    {2, "frmEpac", "TitreOnglet(1)", "txtX(1)", "10", [](const CopiesEmplacement& c) { return c.SA511_x[1]; }, "8,00",
     "protective relay EPAC"},
    {4, "frmPDS", "", "txtX1_bt", "6", [](const CopiesEmplacement& c) { return c.PDS_X1_HT; }, "7,11",
     "protective relay PDS"},
    {7, "frmPXLN", "TitreOnglet(2)", "txtX(1)", "70", [](const CopiesEmplacement& c) { return c.SA511_x[1]; }, "80",
     "protective relay PXLN"},
};

const Modele& modele(int code) {
    for (const Modele& m : modeles)
        if (m.code == code) return m;
    return modeles[0];
}

// A 225 kV single line of (4, 20) ohms, ratio 2.25, and the live settings
// of an earlier calculation of the run.
void donnees(int m1, int m2) {
    EtatReseau& r = reseau;
    r.tensionPrimaire = 225;
    r.courantPrimaire = 1000;
    r.courantSecondaire = 1;
    r.rapportTP = 2250;
    r.rapportTC = 1000;
    r.rapportImpedance = 2.25;
    r.typeLigne = 0;
    r.trXL = {0, 20, 0, 0};
    r.trRL = {0, 4, 0, 0};
    r.trZL = {0, std::sqrt(416.0), 0, 0};
    r.trLongueur = {0, 40, 0, 0};
    r.trPhi = {0, std::atan(5.0), 0, 0};
    r.trKo = {0, 0.7, 0, 0};
    r.coefReportMono = 1.5;
    EtatReglages& g = reglages;
    for (int m : {m1, m2}) {
        if (m == 2) {
            g.SA511_x = {0, 8, 12, 20, 24, 4};
            g.Epac_rmoc_bt = 10;
            g.Epac_rbic_bt = 8;
            g.Epac_rmor_bt = 12;
            g.Epac_rbir_bt = 9;
            g.SA511_deltar = 2;
        } else if (m == 7) {
            g.SA511_x = {0, 80, 120, 150, 200, 40};
            g.Epac_rmoc_bt = 9;
            g.Epac_rmoc_ht = 20;
            g.Epac_rbic_bt = 8;
            g.Epac_rbic_ht = 18;
            g.SA511_deltar = 1;
            g.SA511_deltar_ht = 2.25;
        } else {
            g.PDS_X1_HT = 16;
            g.PDS_X2_HT = 30;
            g.PDS_X3_HT = 50;
            g.PDS_X4_HT = 8;
            g.PD3A_Rd_HT = 24;
            g.PDS_delta = 6;
            g.PD3A_teta = 75;
            g.PDS_kRd = 1.2;
        }
    }
}

int nombreSegments(int code) { return code == 4 ? 21 : 12; }

}  // namespace

class TestParcoursEpacPXLN : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;

private slots:
    void initTestCase() { preparationTest(); }
    void init() { nettoyageTest(); }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmsuperposer>();
        decharge<frmEpac>();
        decharge<frmPXLN>();
        decharge<frmPDS>();
        laisseEvenements();
    }

    void route_data() {
        QTest::addColumn<int>("m1");
        QTest::addColumn<int>("m2");
        QTest::newRow("two EPAC") << 2 << 2;
        QTest::newRow("two PXLN") << 7 << 7;
        QTest::newRow("PDS and EPAC") << 4 << 2;
        QTest::newRow("PXLN and PDS") << 7 << 4;
    }
    void route() {
        QFETCH(int, m1);
        QFETCH(int, m2);
        BaseTest base;
        selection.repertoireIni = dossier.path();
        donnees(m1, m2);
        const QString fichier = dossier.filePath(QStringLiteral("route-%1-%2.pdf").arg(m1).arg(m2));
        imprimante().sortiePdf(fichier);

        ScriptModal::ajoute([](QDialog* d) {
            // The box is hidden by design; the road goes through it all the same.
            auto* boite = controle<QCheckBox>(d, "chksuperposer");
            QVERIFY(boite && boite->isHidden());
            boite->setChecked(true);
            QTest::mouseClick(controle<QLabel>(d, "TitreOnglet(1)"), Qt::LeftButton);
            saisit(controle<QComboBox>(d, "txtposte2")->lineEdit(), "Lyon");
            saisit(controle<QComboBox>(d, "txtdépart2")->lineEdit(), "Mions");
            auto* relais2 = controle<QComboBox>(d, "txtProtection2");
            relais2->addItem("Relais B");
            relais2->setCurrentIndex(0);
            entre(d, "txtProtection2");
            QTest::mouseClick(controle<QLabel>(d, "TitreOnglet(0)"), Qt::LeftButton);
            saisit(controle<QComboBox>(d, "txtposte")->lineEdit(), "Mions");
            saisit(controle<QComboBox>(d, "txtDépart")->lineEdit(), "Lyon");
            entre(d, "txtProtection");
            clique(d, "cmdOK");
        });
        Guichet g;
        g.ajoute();
        // The start window's choice, then relay 1's and relay 2's.
        QList<int> choix{m1, m1, m2};
        g.actions["frmChoixProtection"] = [&choix](QDialog* d) {
            clique(d, nomIndexe("Option3D1", choix.isEmpty() ? 0 : choix.takeFirst()));
            clique(d, "Command1");
        };
        // Relay 2's window takes a new first reach; relay 1's shows its own.
        int enEdition = 0;
        QString vuRelais1;
        for (const Modele& m : modeles) {
            if (m.code == 0) continue;
            g.actions[m.fenetre] = [&, m](QDialog* d) {
                auto* boite = controle<QLineEdit>(d, m.boite);
                QVERIFY2(boite, qPrintable(m.boite));
                if (enEdition == 2) {
                    if (!m.onglet.isEmpty()) QTest::mouseClick(controle(d, m.onglet), Qt::LeftButton);
                    saisit(boite, m.saisie);
                }
                else
                    vuRelais1 = boite->text();
                clique(d, "Command1");
            };
        }
        // Each relay's number, asked at its first save.
        int numero = 0;
        g.actions["frmnuméro"] = [&numero](QDialog* d) {
            saisit(controle<QLineEdit>(d, "txtnuméro"), QString::number(++numero));
            clique(d, "Command1");
        };
        g.actions["frmPrint"] = [](QDialog* d) { clique(d, "cmd(0)"); };
        g.actions["frmtitre"] = [](QDialog* d) { clique(d, "cmdQuitter"); };

        bool vu = false;
        const Modele& a = modele(m1);
        const Modele& b = modele(m2);
        g.actions["frmsuperposer"] = [&](QDialog* d) {
            auto* f = dynamic_cast<frmsuperposer*>(d);
            QVERIFY(f);
            vu = true;
            QCOMPARE(superpo.modeleSup[1], int16_t(m1));
            QCOMPARE(superpo.modeleSup[2], int16_t(m2));
            QCOMPARE(superpo.numeroErreurSup, int16_t(0));
            // Both relays built and drawn with the two line images.
            for (int k = 1; k <= 2; ++k) QVERIFY(relaisSup(k).xMax > relaisSup(k).xMin);
            QVERIFY(trace.nbSegments >= nombreSegments(m1) + nombreSegments(m2) + 2);
            QTest::mouseClick(controle<QLabel>(f, "cmdPlace1(0)"), Qt::LeftButton, {}, QPoint(2, 2));
            const double reach1 = a.reach(copie(1));

            enEdition = 2;
            f->cmdregposte2->click();
            QVERIFY(b.reach(copie(2)) != a.reach(copie(1)));
            QCOMPARE(a.reach(copie(1)), reach1);
            QCOMPARE(superpo.numeroErreurSup, int16_t(0));
            if (m2 != 4) {
                // Relay 2's first zone line at its new reach, in primary ohms.
                const double x1 = m2 == 2 ? 10 * copie(2).rapportImpedance : 0.7 * copie(2).xLigne;
                QVERIFY(std::fabs(relaisSup(2).elements[12].origine.im - x1) < 1e-9);
            }

            // Relay 1's window shows relay 1's values, though relay 2 was
            // restored and built last.
            enEdition = 1;
            f->cmdregposte1->click();
            QCOMPARE(vuRelais1, a.affiche);
            QCOMPARE(a.reach(copie(1)), reach1);

            f->mnusauve1->trigger();
            f->mnusauve2->trigger();
            f->cmdprint->click();
            clique(f, "cmdQuitter");
        };
        Main();
        QVERIFY(vu);
        QVERIFY(g.vues.contains(a.fenetre));
        QVERIFY(g.vues.contains(b.fenetre));

        // Each relay its own stored record, relay 2's with its new reach.
        QCOMPARE(base.compte("Vorteline"), 2);
        const auto cles = base.lignes(R"(SELECT DISTINCT "id_key" FROM "TR" ORDER BY "id_key")");
        QCOMPARE(cles.size(), 2);
        const auto valeurs2 = base.lignes(
            QStringLiteral(R"(SELECT "Valeur" FROM "TR" WHERE "id_key" = %1)").arg(cles[1][0].toInt()));
        bool trouve = false;
        for (const QVariantList& v : valeurs2) trouve |= v[0].toDouble() == b.reach(copie(2));
        QVERIFY(trouve);

        const QString texte = texteDuPdf(fichier);
        QVERIFY(texte.contains("Settings of substation A2:"));
        QVERIFY(texte.contains(b.titre));
        QVERIFY(texte.contains(a.titre, Qt::CaseInsensitive));
    }
};

QTEST_MAIN(TestParcoursEpacPXLN)
#include "tst_parcours_epac_pxln.moc"
