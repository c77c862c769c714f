// Every control of every page of the twelve settings windows against the
// report printed after OK: each value, position and choice the window
// shows is printed once, with the window's number (tests/common/
// table_papier.cpp lists the controls; one it does not list fails).
#include "core/etat_impression.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/outils.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "pdf_test.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "table_papier.h"
#include "printing/travail.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QFile>
#include <cmath>

namespace {

// What the window shows as it closes.
class Photographe : public QObject {
public:
    Photographe(QDialog* fenetre, VueFenetre* vue) : QObject(fenetre), m_vue(vue) { fenetre->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Hide && o == parent() && m_vue->empty()) *m_vue = vueDeFenetre(static_cast<QDialog*>(o));
        return false;
    }

private:
    VueFenetre* m_vue;
};

// The page of a control brought to the front, then the control clicked
// ("name") or typed in and left ("name=text").
void agit(QDialog* d, const QString& action) {
    auto* w = dynamic_cast<FenetreReglage*>(d);
    const qsizetype egal = action.indexOf('=');
    const QString nom = egal < 0 ? action : action.left(egal);
    QWidget* c = controle(d, nom);
    QVERIFY2(c, qPrintable(nom));
    const int page = w ? reglage_test::pageDe(w, c) : -1;
    if (page >= 0 && w->ongletCourant != page) reglage_test::clique(d, nomIndexe(QStringLiteral("TitreOnglet"), page));
    if (egal < 0)
        reglage_test::clique(d, nom);
    else
        saisit(qobject_cast<QLineEdit*>(c), action.mid(egal + 1));
}

// The 63 kV customer feeder of 8 km: Z1 0,96 + j3,20 Ω, Z0 3,20 + j9,60 Ω,
// 400/5, 400 A, transformers 7 Ω at the relay's end and 20 Ω at the other.
void departClient(int modele) {
    ligneDuNiveau(modele, 63, 8, 400, 5);
    EtatReseau& r = reseau;
    r.trRL[1] = 0.96;
    r.trXL[1] = 3.20;
    r.trZL[1] = std::hypot(0.96, 3.20);
    r.trPhi[1] = std::atan2(3.20, 0.96);
    r.trRo[1] = 3.20;
    r.trXo[1] = 9.60;
    r.trZo[1] = std::hypot(3.20, 9.60);
    r.trPhio[1] = radVersDeg(std::atan2(9.60, 3.20));
    r.trKo[1] = std::round((r.trZo[1] - r.trZL[1]) / (3 * r.trZL[1]) * 1000) / 1000;
    const double d = degVersRad(r.trPhio[1]) - r.trPhi[1];
    r.trAko[1] = radVersDeg(std::atan(std::sin(d) / (std::cos(d) - 1 / (1 + 3 * r.trKo[1]))));
    r.xTransfoLocal = r.xTransfoA = 7;
    r.xTransfoDistant = r.xTransfoB = 20;
    r.typeLiaison = 3;
    r.courantTotalClient = 400;
    r.transitCourant = 400;
    calculReseau();
    calculTransit();
}

// A 225 kV three-ended line, the relay at A: sections of 22, 14 and 9 km,
// 1200/1, 900, 700 and 500 A at the ends, a 60 Ω transformer at C.
void ligneTroisBouts(int modele) {
    LigneGeneree l;
    l.typeLigne = 3;
    const double km[] = {0, 22, 14, 9};
    for (int s = 1; s <= 3; ++s) {
        l.km[s] = km[s];
        l.r1[s] = 0.06 * km[s], l.x1[s] = 0.4 * km[s];
        l.r0[s] = 0.2 * km[s], l.x0[s] = 1.2 * km[s];
    }
    l.tcPrimaire = 1200;
    l.xTransfoTiers = 60;
    l.transitBouts[0] = 900, l.transitBouts[1] = 700, l.transitBouts[2] = 500;
    l.transitTri = l.transitMono = l.transitMax = 900;
    poseLigne(modele, l);
}

}  // namespace

class TestPapierFenetres : public QObject {
    Q_OBJECT
    FichiersPdf pdf;

private slots:
    void initTestCase() {
        preparationTest();
        QVERIFY(pdf.valide());
    }
    void init() {
        MORCEAU_SEUL();
        nettoyageTest();
        dechargeFenetresReglage();
    }
    void cleanup() { dechargeFenetresReglage(); }

    void papier_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("kv");
        QTest::addColumn<double>("km");
        QTest::addColumn<int>("tc");
        QTest::addColumn<float>("in");
        QTest::addColumn<QStringList>("actions");
        const char* noms[] = {"", "SA 511", "EPAC", "PD3A", "PDS", "PXLC", "PXLP", "PXLN", "RAZOA", "REL 100",
                              "REZ1", "RXAP", "S321-5"};
        for (int m = 1; m <= 12; ++m) {
            QTest::addRow("%s, 225 kV 30 km 1200/1, proposal", noms[m]) << m << 225 << 30.0 << 1200 << 1.0f << QStringList();
            QTest::addRow("%s, 63 kV 8 km 400/5, proposal", noms[m]) << m << 63 << 8.0 << 400 << 5.0f << QStringList();
            QTest::addRow("%s, 63 kV feeder, proposal", noms[m]) << m << 0 << 8.0 << 400 << 5.0f << QStringList();
            QTest::addRow("%s, 225 kV three-ended line, proposal", noms[m]) << m << -3 << 0.0 << 1200 << 1.0f
                                                                              << QStringList();
        }
        // The options the proposal leaves, switched: the controls they show.
        const std::pair<int, QStringList> options[] = {
            {1, {"chkzone1", "chkTéléaction", "chkportéeétendue", "Checkindépendante", "txttvs=0,125"}},
            {1, {"chkTéléaction", "chkportéeréduite"}},
            {2, {"chkmono(1)", "Checkcontact", "chkhf(3)", "chksignal(1)", "Check3D5", "Check3D3", "weak(3)", "Check3D1",
                 "encl(3)", "verap(1)", "chk_Ii", "chkemission", "chkportée(6)"}},
            {3, {"chktype1", "chkpompage", "chkTéléaction", "chkVerrouillage"}},
            {4, {"chkTéléaction", "chkDoublée", "chkVerrouillage", "chkdelta(12)"}},
            {5, {"chkTéléaction", "chkVerrouillage", "chkpsel(1)"}},
            {6, {"chkPompage", "chkTéléaction", "chkDoublée", "chkVerrouillage"}},
            // Desired reaches typed whole: no decimal mark left on either.
            {6, {"txtx1_bt=5", "txtx2_bt=9", "txtx3_bt=14"}},
            // Desired pick-up reaches typed whole: the boxes' decimals kept.
            {6, {"txtX4_bt=12", "txtX5_bt=3"}},
            {5, {"txtX1_bt=12", "txtX2_bt=15", "txtX4_bt=20"}},
            {7, {"chk_Aucune", "chkEmission", "chk_Io", "chkPortéeEtendue", "chkInductif", "chkPasMono", "chkSignal1"}},
            {8, {"chkPompage", "chkmrl", "chktet(75)", "chkver"}},
            {9, {"chkPompage", "chkPortéeEtendue", "chkVer1Zone", "chkmono"}},
            {9, {"chkTéléaction", "chkzone1"}},
            {10, {"Zone1amont", "chk_BCC_1", "chk_a_11", "mono(0)", "bi(2)", "chkVerrouillage"}},
            {11, {"chkPompage", "chkimag(1)", "chktype3"}},
            {11, {"chkmrl"}},
            {12, {"chkPompage"}},
        };
        for (const auto& [m, a] : options)
            QTest::addRow("%s, 225 kV 30 km 1200/1, %s", noms[m], qPrintable(a.join(' '))) << m << 225 << 30.0 << 1200
                                                                                      << 1.0f << a;
        // The feeder's pick-up radius typed 2.
        QTest::addRow("RXAP, 63 kV feeder, MR 2") << 11 << 0 << 8.0 << 400 << 5.0f << QStringList{"txtmr=2"};
    }
    void papier() {
        QFETCH(int, modele);
        QFETCH(int, kv);
        QFETCH(double, km);
        QFETCH(int, tc);
        QFETCH(float, in);
        QFETCH(QStringList, actions);
        if (kv == 0)
            departClient(modele);
        else if (kv == -3)
            ligneTroisBouts(modele);
        else
            ligneDuNiveau(modele, kv, km, tc, in);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        VueFenetre vue;
        ScriptModal::ajoute([&](QDialog* d) {
            new Photographe(d, &vue);
            for (const QString& a : actions) agit(d, a);
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        QVERIFY(!vue.empty());
        impression.nomPolice = "Arial";
        impression.uniteImpression = 1.0;
        options.nombreCopies = 1;
        options.partiesImprimees = {true, true, true};
        reglages.calcul.calculFini(true);
        nommeModeles();
        pdf.suivant();
        imprimeDemarre();
        const QString papier = pagesDuPdf(pdf.fichier).join(QStringLiteral("\n"));
        if (qEnvironmentVariableIsSet("PAPIER_DUMP")) { QFile f(qEnvironmentVariable("PAPIER_DUMP")); f.open(QIODevice::WriteOnly); f.write(papier.toUtf8()); }
        const QStringList fautes = fautesPapier(vue, papier, tablePapier(modele));
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n"))));
    }

    // A button of a settings window is a command, which the paper does not
    // print: it says what it does on its face, none being an empty square
    // beside words, which reads as a check box the paper leaves out.
    void boutonsNommes() {
        QStringList muets;
        for (int m = 1; m <= 12; ++m) {
            ligneDuNiveau(m, 225, 30, 1200, 1);
            core.modeReglerTout = true;
            chargeFenetreReglage(m);
            ScriptModal::ajoute([&](QDialog* d) {
                auto* w = dynamic_cast<FenetreReglage*>(d);
                for (int page = 0; w && page < w->nombreOnglets(); ++page) {
                    reglage_test::clique(d, nomIndexe(QStringLiteral("TitreOnglet"), page));
                    for (QPushButton* b : d->findChildren<QPushButton*>())
                        if (b->isVisible() && !b->isCheckable() && b->text().isEmpty() && b->icon().isNull())
                            muets << d->objectName() + QLatin1Char(' ') + b->objectName();
                }
                d->hide();
            });
            montreFenetreReglage(m);
            dechargeFenetresReglage();
            nettoyageTest();
        }
        muets.removeDuplicates();
        QVERIFY2(muets.isEmpty(), qPrintable(muets.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestPapierFenetres)
#include "tst_papier_fenetres.moc"
