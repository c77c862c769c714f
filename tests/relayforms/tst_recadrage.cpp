// OK in the proposal mode, for the twelve models: the view the model's rule
// gives, widened when a zone or pick-up figure runs past it, so that the
// whole characteristic lies in the window and in the printed frame.
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/modeles.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "relaycalc/reglages.h"
#include "relayforms/fenetres_reglage.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "outils_reglage.h"
#include "pdf_test.h"
#include "core/etat_impression.h"
#include "printing/travail.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QDialog>
#include <QtTest>
#include <cmath>

namespace {

EtatReglages& R = reglages;

struct Vue {
    double gauche = 0, haut = 0, droite = 0, bas = 0;
};

Vue vueDe(const SurfaceTrace& s) {
    return {s.scaleLeft(), s.scaleTop(), s.scaleLeft() + s.scaleWidth(), s.scaleTop() + s.scaleHeight()};
}

// "Set" in the proposal mode as the main window runs it: the model's window
// proposes on the line, OK on the page in front, then the relay is drawn.
void okProposition() {
    core.modeReglerTout = true;
    ScriptModal::ajoute([](QDialog* d) {
        if (auto* ok = d->findChild<QAbstractButton*>(QStringLiteral("Command1"))) ok->click();
    });
    chargeProtection(false);
}

}  // namespace

class TstRecadrage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        dechargeFenetresReglage();
    }
    void cleanup() {
        dechargeFenetresReglage();
        decharge<frmDémarre>();
    }

    void figureDansLaVue_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("longueur");  // the common line, its impedances and reaches times this
        for (int code = codeSA511; code <= codeS321; ++code) {
            const QString nom = QString::fromUtf8(modeleRelais(code)->nom);
            QTest::newRow(qPrintable(nom)) << code << 1.0;
            QTest::newRow(qPrintable(nom + " short line")) << code << 0.25;
            // On this longer line REZ1's load area reaches the line: no setting.
            if (code != codeREZ1)
                QTest::newRow(qPrintable(nom + " long line")) << code << 2.0;
        }
    }
    void figureDansLaVue() {
        QFETCH(int, code);
        QFETCH(double, longueur);
        frmDémarre* f = charge<frmDémarre>();
        reseauMaille225(code);
        EtatReseau& r = reseau;
        for (double* v : {&r.xLigne, &r.rLigne, &r.zLigne, &r.xPrim1, &r.xPrim2, &r.xPrim3}) *v *= longueur;
        r.x1Distant = float(r.x1Distant * longueur);
        okProposition();
        QVERIFY2(reglages.calcul.calcule(), qPrintable(QStringLiteral("%1 %2 %3").arg(core.numeroErreur).arg(core.etapeErreur, core.causeErreur)));
        double g = 0, h = 0, d = 0, b = 0;
        QVERIFY(etendueCaracteristique(g, h, d, b));
        const Vue v = vueDe(*f->imgCaractéristique);
        const QString vues = QStringLiteral("view %1 %2 %3 %4, figure %5 %6 %7 %8")
                                 .arg(v.gauche).arg(v.haut).arg(v.droite).arg(v.bas).arg(g).arg(h).arg(d).arg(b);
        // Inside, clear of the frame by a sixtieth of the view at least.
        const double bord = (v.droite - v.gauche) / 60;
        QVERIFY2(g >= v.gauche + bord && d <= v.droite - bord && b >= v.bas + bord && h <= v.haut - bord, qPrintable(vues));
        // As wide as high: the square printed frame holds the whole view.
        QCOMPARE(float(v.droite - v.gauche), float(v.haut - v.bas));
    }

    // RAZOA on the common line: its rule's view (R -7..36, X -22..22) cuts
    // zone 3 and the tops of the pick-up circles; it is kept inside the view
    // widened to them, and what the user then zooms to stays as it is.
    void razoaElargie() {
        frmDémarre* f = charge<frmDémarre>();
        reseauMaille225(codeRAZOA);
        okProposition();
        QVERIFY(reglages.calcul.calcule());
        const double a = 1.2 * R.RAZOA_Zf_HT, bb = 1.2 * R.RAZOA_Zr_HT, c = (a + bb) / 2;
        const Vue v = vueDe(*f->imgCaractéristique);
        QVERIFY(v.gauche < -bb && v.droite > a && v.haut > c && v.bas < -c);
        double g = 0, h = 0, d = 0, b = 0;
        QVERIFY(etendueCaracteristique(g, h, d, b));
        QVERIFY(h > c);  // the rule alone cuts the figure
        QVERIFY(g >= v.gauche && d <= v.droite && b >= v.bas && h <= v.haut);
        // A later redraw in the user's own view leaves that view alone.
        f->imgCaractéristique->echelle(-20, 20, 20, -20);
        traceTout();
        QCOMPARE(vueDe(*f->imgCaractéristique).haut, 20.0);
    }

    // Values set by hand (Modify) whose characteristic runs past the view:
    // OK widens the view to the whole figure, keeping it inside, so that the
    // window and the printed frame show it (RAZOA's widest band, 61,71 ΩS,
    // on the common line); a figure within the view keeps the view.
    void modificationElargie() {
        frmDémarre* f = charge<frmDémarre>();
        ligneDuNiveau(codeRAZOA, 225, 50, 2000, 1);
        okProposition();
        QVERIFY(reglages.calcul.calcule());
        const Vue avant = vueDe(*f->imgCaractéristique);
        const auto modifie = [](const QString& largeur) {
            core.modeReglerTout = false;
            ScriptModal::ajoute([largeur](QDialog* d) {
                reglage_test::clique(d, "TitreOnglet(1)");
                if (!largeur.isEmpty()) saisit(d->findChild<QLineEdit*>("txtz2_bt"), largeur);
                if (auto* ok = d->findChild<QAbstractButton*>("Command1")) ok->click();
            });
            chargeProtection(false);
        };
        modifie("61,71");
        QVERIFY(reglages.calcul.calcule());
        QCOMPARE(R.RAZOA_z2_bt, 61.71);
        double g = 0, h = 0, d = 0, b = 0;
        QVERIFY(etendueCaracteristique(g, h, d, b));
        const Vue v = vueDe(*f->imgCaractéristique);
        const QString vues = QStringLiteral("view %1 %2 %3 %4, figure %5 %6 %7 %8")
                                 .arg(v.gauche).arg(v.haut).arg(v.droite).arg(v.bas).arg(g).arg(h).arg(d).arg(b);
        QVERIFY2(h > avant.haut && b < avant.bas, qPrintable(vues));
        QVERIFY2(g >= v.gauche && d <= v.droite && b >= v.bas && h <= v.haut, qPrintable(vues));
        QVERIFY(v.gauche <= avant.gauche && v.droite >= avant.droite && v.haut >= avant.haut && v.bas <= avant.bas);
        QCOMPARE(float(v.droite - v.gauche), float(v.haut - v.bas));
        // On paper, page 1's frame holds that view: its tick numbers run past
        // the band's top and bottom (those of the view before stop at 80).
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString pdf = dossier.filePath("razoa.pdf");
        impression.nomPolice = "Arial";
        options.partiesImprimees = {true, false, false};
        options.nombreCopies = 1;
        imprimante().sortiePdf(pdf);
        imprimeDemarre();
        imprimante().sortieSysteme();
        double plusHaut = -1e9, plusBas = 1e9;
        static const QRegularExpression entier(QStringLiteral("^-?\\d+$"));
        for (const MotPdf& m : motsDuPdf(pdf))
            if (m.page == 1 && entier.match(m.texte).hasMatch()) {
                plusHaut = std::max(plusHaut, m.texte.toDouble());
                plusBas = std::min(plusBas, m.texte.toDouble());
            }
        QVERIFY2(plusHaut >= 0.8 * h && plusBas <= 0.8 * b,
                 qPrintable(vues + QStringLiteral(", ticks %1 to %2").arg(plusBas).arg(plusHaut)));
        // Nothing past it: the view stays.
        modifie(QString());
        const Vue apres = vueDe(*f->imgCaractéristique);
        QVERIFY(apres.gauche == v.gauche && apres.haut == v.haut && apres.droite == v.droite && apres.bas == v.bas);
    }
};

QTEST_MAIN(TstRecadrage)
#include "tst_recadrage.moc"
