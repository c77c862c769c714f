// The network options window driven by its controls.
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmReseauOptions.h"
#include "outils_test.h"
#include "core/selection.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The values the window may write, as text, to compare before and after.
QStringList empreinte() {
    const EtatReseau& r = reseau;
    QStringList e;
    // Each value is widened to double and written with 17 significant digits, enough for a double
    // to survive the trip to text and back. A change in the last bit of a current or an impedance
    // therefore alters the print, where a rounded text would hide it.
    for (double v : {double(r.typeLigne), double(r.ligneLongue), double(r.cablesGarde), double(r.typeLiaison),
                     double(r.tensionPrimaire), double(r.courantPrimaire), double(r.courantSecondaire),
                     r.courantCourtCircuit, r.rapportTC, r.rapportImpedance, double(r.xTransfoA), double(r.xTransfoB),
                     double(r.xTransfoC), double(r.x1Distant), double(r.puissanceActiveMax),
                     double(r.puissanceApparenteMax), r.transitMono, r.transitTri, r.transitMax, r.courantTotalClient,
                     r.transitMaxA, r.transitMaxB, r.transitMaxC})
        e << QString::number(v, 'g', 17);
    // Sections 1 to 3 are covered and index 0 is left out. These numbers go through the default
    // format, six significant digits for a double, which is coarser than the 17 digits above.
    for (int k = 1; k <= 3; ++k) e << QString::number(r.trLongueur[k]) << QString::number(r.trBout[k]);
    // The flags belong to the print too: a cancel that restored the values but left the line
    // marked as modified or entered would still be told apart.
    e << QString::number(selection.lignePiquee) << QString::number(core.donneesModifiees)
      << QString::number(core.optionsReseauSaisies);
    return e;
}

// Looks a control up by name through controle and hands back its result, null included. The
// callers dereference it at once, so the warning is what names the missing or mistyped control
// before the test dies. The default QWidget suits checks that need no more than visibility or a
// mouse click.
template <class T = QWidget>
T* c(QDialog* d, const QString& nom) {
    T* w = controle<T>(d, nom);
    if (!w) qWarning("no control %s", qPrintable(nom));
    return w;
}

// Uses click(), which emits the signal without a mouse position or a visible tab. Qt ignores it on
// a disabled button, so a window that disabled its button would stay open here.
void clic(QDialog* d, const QString& nom) { c<QPushButton>(d, nom)->click(); }

// Opens the window modally and runs the handler on it.
void ouvre(const std::function<void(QDialog*)>& h) {
    // The handler has to be queued before montreModal, which runs it on the dialog during the
    // call. By the time ouvre returns the handler is over, so it may capture the test's locals by
    // reference and the test may read them on the next line.
    ScriptModal::ajoute(h);
    montreModal(charge<frmRéseauOptions>());
}

// A coherent 225 kV line: the CT ratio is 1000 / 1 = 1000 and the impedance ratio 2200 / 1000 =
// 2.2. The three load currents differ (800, 700, 900) so that a mix-up between their boxes would
// show. Tests that change one of these inputs count on OK to work out the ratios again.
void reseauTypique() {
    EtatReseau& r = reseau;
    r.tensionPrimaire = 225;
    r.courantPrimaire = 1000;
    r.courantSecondaire = 1;
    r.rapportTP = 2200;
    r.rapportTC = 1000;
    r.rapportImpedance = 2.2;
    r.courantCourtCircuit = 31.5;
    r.transitTri = 800;
    r.transitMono = 700;
    r.transitMax = 900;
    r.xTransfoA = 12;
    r.xTransfoB = 15;
    selection.nomPoste = "LOUVET";
    selection.nomDepart = "MARSAC";
    r.trBout = {0, 1, 2, 3};
}

}  // namespace

// The tests share one frame: fill reseau and selection, drive the window in a handler given to
// ouvre, leave by Command1 (OK) or Command2 (cancel), then compare the globals. A QVERIFY or
// QCOMPARE that fails inside a handler returns from that lambda alone, and the code after ouvre
// still runs. Values copied out of the handler are checked afterwards for that reason.
class TestOptionsReseau : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        // Qt Test calls init before each data row, not just once per test function, so rows do not
        // inherit values from one another. The assignments come after the general clean-up so that
        // they are what the test starts with.
        nettoyageTest();
        // The values OK asks of each end the line has.
        reseau.xTransfoA = 12;
        // Tests that do not call reseauTypique, such as nouveauReglage or courantMaximalRehausse,
        // press OK with these values. With a 0 here OK would answer with the message checked in
        // boutsSansValeur instead of storing. The C values matter once a tee name makes the line
        // three-ended.
        reseau.xTransfoB = 15;
        reseau.xTransfoC = 18;
        reseau.transitMaxA = reseau.transitMaxB = reseau.transitMaxC = 400;
    }
    // Runs after each row, failed ones included. A refused OK leaves the window loaded, as
    // courantsRefuses checks, and its typed texts would otherwise reach the next row.
    void cleanup() { decharge<frmRéseauOptions>(); }

    void nouveauReglage() {
        selection.nomPoste = "LOUVET";
        bool ok = false;
        ouvre([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("VORTELINE [LOUVET]"));
            QVERIFY(c<QRadioButton>(d, "Option3d4(63)")->isChecked());
            // The index of this option is the primary current in hundreds of amperes: 5 gives the
            // 500 A checked after OK, and 20 stands for 2000 A in valeursHorsListe. Index 0 is the
            // free entry.
            QVERIFY(c<QRadioButton>(d, "option3d1(5)")->isChecked());
            QVERIFY(c<QRadioButton>(d, "Option3d2(1)")->isChecked());
            QVERIFY(c<QRadioButton>(d, "chktypeligne(0)")->isChecked());
            QVERIFY(!c<BoiteTexte>(d, "txtcustomup")->isEnabled());
            // No transformer at C on a two-ended line, nor its ohm sign.
            QVERIFY(c(d, "txtxaz")->isHidden());
            QVERIFY(c(d, "Label8(2)")->isHidden());
            // Reached when the checks above have passed, since a failed one leaves the lambda. The
            // flag checked after ouvre thus also catches a handler that was not run.
            ok = true;
            clic(d, "Command1");
        });
        QVERIFY(ok);
        // The handler chose nothing, so what OK stores here is the window's own proposal: 63 kV,
        // 500 A and 1 A, hence a ratio of 500 / 1 = 500.
        QCOMPARE(reseau.tensionPrimaire, 63);
        QCOMPARE(reseau.courantPrimaire, 500);
        QCOMPARE(reseau.courantSecondaire, 1.0f);
        QCOMPARE(reseau.courantCourtCircuit, 31.5);
        QCOMPARE(reseau.rapportTC, 500.0);
        // An accepted window leaves 0, while cancel and the close box leave -1, as
        // annulationSansEffet expects.
        QCOMPARE(int(core.numeroErreur), 0);
        QVERIFY(core.optionsReseauSaisies);
        QVERIFY(core.donneesModifiees);
        QVERIFY(!estChargee<frmRéseauOptions>());
    }

    void courantsDeTransitLisibles() {
        // A current of four figures shows whole in the transit boxes, the
        // explanation beside them at its longest.
        reseauTypique();
        reseau.transitTri = 2400;
        reseau.transitMono = 2000;
        reseau.transitMax = 2600;
        QList<int> manque;
        ouvre([&](QDialog* d) {
            // The tab is clicked before the hints are set, because a tab click writes the hints
            // itself and would replace the long text.
            QTest::mouseClick(c(d, "TitreOnglet(3)"), Qt::LeftButton, {}, QPoint(2, 2));
            for (const char* nom : {"Aidemono", "aidetri", "aidemax"})
                c<QLabel>(d, nom)->setText(QStringLiteral("The higher of IS2 (Winter2) and IS3 (spring-automn)"));
            // Lets the pending layout work run, so that the widths measured below are those of the
            // window with the long hints in place.
            laisseEvenements();
            for (const char* nom : {"txtitmono", "txtittri", "txtitmax"}) {
                auto* b = c<QLineEdit>(d, nom);
                // The text area: the contents less the line edit's 2-pixel
                // margins on either side.
                const int place = b->contentsRect().width() - 4 - b->textMargins().left() - b->textMargins().right();
                // Counts the pixels the text lacks: a text of 34 pixels in a place of 30 gives 4
                // and fails, while 0 or less means it shows whole.
                manque << b->fontMetrics().horizontalAdvance(b->text()) - place;
            }
            clic(d, "Command2");
        });
        // Without this count a handler that stopped early would leave the list empty, and the loop
        // below would pass without having checked a box.
        QCOMPARE(manque.size(), 3);
        for (int m : manque) QVERIFY2(m <= 0, qPrintable(QString::number(m)));
    }

    // The hints a tab click writes (by the voltage chosen) and those a link
    // kind shows wrap in their place: the window neither grows nor moves a
    // box as they come.
    void indicesSansElargir_data() {
        QTest::addColumn<QString>("tension");
        QTest::addColumn<QString>("liaison");
        QTest::newRow("400 kV") << "Option3d4(400)" << "chkinterconnexion";
        QTest::newRow("225 kV") << "Option3d4(225)" << "chkinterconnexion";
        QTest::newRow("63 kV") << "Option3d4(63)" << "chkinterconnexion";
        QTest::newRow("plant link") << "Option3d4(400)" << "chkliaisoncentrale";
    }
    void indicesSansElargir() {
        QFETCH(QString, tension);
        QFETCH(QString, liaison);
        reseauTypique();
        QList<QSize> tailles;
        QStringList debordent;
        ouvre([&](QDialog* d) {
            laisseEvenements();
            // The reference size, taken before a voltage or a link kind is chosen; the later sizes
            // are compared with it.
            tailles << d->size();
            c<QRadioButton>(d, tension)->click();
            c<QRadioButton>(d, liaison)->click();
            // The second round meets hints already written by the first, so a growth that shows
            // only once the texts are in place is caught as well.
            for (int tour = 0; tour < 2; ++tour) {
                for (int i = 0; i < 4; ++i) {
                    QTest::mouseClick(c(d, QString("TitreOnglet(%1)").arg(i)), Qt::LeftButton, {}, QPoint(2, 2));
                    laisseEvenements();
                    tailles << d->size();
                }
            }
            for (const char* nom : {"Aidemono", "aidetri", "aidemax", "aidecentrale"}) {
                auto* l = c<QLabel>(d, nom);
                // A hint that is too wide for its label is accepted if it wraps; on a single line
                // it would be cut.
                if (l->isVisible() && l->width() < l->fontMetrics().horizontalAdvance(l->text()) && !l->wordWrap())
                    debordent << nom;
                // The label's rectangle is brought into the dialog's coordinates, since its own
                // position is relative to its parent. A hint pushed even partly past the window's
                // edge is reported.
                if (l->isVisible() && !d->rect().contains(QRect(l->mapTo(d, QPoint(0, 0)), l->size())))
                    debordent << nom;
            }
            clic(d, "Command2");
        });
        // One size at the start plus 2 rounds of 4 tabs makes 9. A smaller count means the handler
        // did not go through to its end.
        QCOMPARE(tailles.size(), 9);
        for (const QSize& t : tailles) QCOMPARE(t, tailles.first());
        QVERIFY2(debordent.isEmpty(), qPrintable(debordent.join(", ")));
    }

    void ligneATroisBouts() {
        reseauTypique();
        // The tee name is what makes the window treat the line as three-ended; no control chooses
        // it, and the line type options are expected to be hidden.
        selection.nomPiquage = "TERNAY";
        // A link kind left over from a two-ended line. OK must bring it back to 0, which a
        // starting value of 0 could not show.
        reseau.typeLiaison = 2;
        ouvre([&](QDialog* d) {
            QVERIFY(!c(d, "triple")->isHidden());
            QVERIFY(!c(d, "Label13")->isHidden());
            for (int i = 0; i < 3; ++i) QVERIFY(c(d, nomIndexe("chktypeligne", i))->isHidden());
            QVERIFY(c(d, "Frame3D2")->isHidden());
            QVERIFY(c(d, "Frame3D3")->isHidden());
            QVERIFY(!c(d, "frmautre(1)")->isHidden());
            QVERIFY(c(d, "frmautre(0)")->isHidden());
            QVERIFY(!c(d, "txtxaz")->isHidden());
            QVERIFY(!c(d, "Label8(2)")->isHidden());
            QVERIFY(c(d, "chkcdg")->isHidden());
            // Differs from the 400 A set by init, so the check after OK proves that the box was
            // read.
            saisit(c<BoiteTexte>(d, "txtita"), "450");
            clic(d, "Command1");
        });
        QCOMPARE(int(reseau.typeLigne), 3);
        QCOMPARE(int(reseau.typeLiaison), 0);
        QCOMPARE(reseau.transitMaxA, 450.0);
        QVERIFY(selection.lignePiquee);
    }

    // The empty strings carry two expectations: the free box holds no text, and for the primary
    // current it is also disabled because a listed option is chosen.
    void valeursHorsListe_data() {
        QTest::addColumn<int>("primaire");
        QTest::addColumn<float>("secondaire");
        QTest::addColumn<int>("tension");
        QTest::addColumn<QString>("optionPrimaire");
        QTest::addColumn<QString>("textePrimaire");
        QTest::addColumn<QString>("optionSecondaire");
        QTest::addColumn<QString>("texteSecondaire");
        QTest::addColumn<QString>("texteTension");
        QTest::newRow("listed") << 2000 << 5.0f << 400 << "option3d1(20)" << "" << "Option3d2(5)" << "" << "";
        // None of the three values is in the lists, so each goes to its free box. The secondary
        // current is shown with a decimal comma and one decimal, 2 becoming "2,0".
        QTest::newRow("other") << 1250 << 2.0f << 150 << "option3d1(0)" << "1250" << "chkcustomis" << "2,0" << "150";
        QTest::newRow("other with its tenth")
            << 1200 << 3.3f << 225 << "option3d1(0)" << "1200" << "chkcustomis" << "3,3" << "";
    }
    void valeursHorsListe() {
        QFETCH(int, primaire);
        QFETCH(float, secondaire);
        QFETCH(int, tension);
        QFETCH(QString, optionPrimaire);
        QFETCH(QString, textePrimaire);
        QFETCH(QString, optionSecondaire);
        QFETCH(QString, texteSecondaire);
        QFETCH(QString, texteTension);
        reseau.courantPrimaire = primaire;
        reseau.courantSecondaire = secondaire;
        reseau.tensionPrimaire = tension;
        // The window offers no box for this ratio in the test; it is set so that the impedance
        // ratio checked at the end has a known numerator.
        reseau.rapportTP = 10;
        ouvre([&](QDialog* d) {
            QVERIFY(c<QRadioButton>(d, optionPrimaire)->isChecked());
            QCOMPARE(c<BoiteTexte>(d, "txtcustomip")->text(), textePrimaire);
            QCOMPARE(c<BoiteTexte>(d, "txtcustomip")->isEnabled(), !textePrimaire.isEmpty());
            QVERIFY(c<QRadioButton>(d, optionSecondaire)->isChecked());
            QCOMPARE(c<BoiteTexte>(d, "txtcustomis")->text(), texteSecondaire);
            QCOMPARE(c<BoiteTexte>(d, "txtcustomup")->text(), texteTension);
            clic(d, "Command1");
        });
        QCOMPARE(reseau.courantPrimaire, primaire);
        QCOMPARE(reseau.courantSecondaire, secondaire);
        QCOMPARE(reseau.tensionPrimaire, tension);
        // The ratio on the secondary as written (1200/3,3, not 1200/3,2999999523).
        QCOMPARE(reseau.rapportTC, primaire / QString::number(secondaire).toDouble());
        // For the listed row the CT ratio is 2000 / 5 = 400, which gives 10 / 400 = 0.025.
        // Comparing with the stored rapportTC keeps both ratios tied to the same rounding of the
        // secondary current.
        QCOMPARE(reseau.rapportImpedance, 10 / reseau.rapportTC);
    }

    void choixDesCourantsEtTension() {
        ouvre([&](QDialog* d) {
            choisitOption(c<QRadioButton>(d, "Option3d4(400)"));
            // Read inside the handler, before OK: the choice of a voltage writes the short-circuit
            // current into reseau at once, 63 for 400 kV and 31.5 for 225 kV. Cancel therefore has
            // something to put back.
            QCOMPARE(reseau.courantCourtCircuit, 63.0);
            choisitOption(c<QRadioButton>(d, "Option3d4(225)"));
            QCOMPARE(reseau.courantCourtCircuit, 31.5);
            // The free option has to be chosen first, as the box beside it is disabled while a
            // listed current is selected.
            choisitOption(c<QRadioButton>(d, "option3d1(0)"));
            saisit(c<BoiteTexte>(d, "txtcustomip"), "1200");
            choisitOption(c<QRadioButton>(d, "chkcustomis"));
            saisit(c<BoiteTexte>(d, "txtcustomis"), "2");
            clic(d, "Command1");
        });
        QCOMPARE(reseau.tensionPrimaire, 225);
        QCOMPARE(reseau.courantPrimaire, 1200);
        QCOMPARE(reseau.courantSecondaire, 2.0f);
        QCOMPARE(reseau.rapportTC, 600.0);
    }

    // Hidden and shown controls by line length and link kind.
    void controlesSelonLiaison() {
        reseauTypique();
        reseau.x1Distant = 0.1f;
        ouvre([&](QDialog* d) {
            QVERIFY(!c(d, "txtx1pb")->isHidden());
            QCOMPARE(c<BoiteTexte>(d, "txtx1pb")->text(), QString("0,1"));
            choisitOption(c<QRadioButton>(d, "chklignelongue"));
            QVERIFY(c(d, "txtx1pb")->isHidden());
            QVERIFY(c(d, "lblX1PB(0)")->isHidden());

            // The three link kinds are chosen in one opening, so each step also checks that the
            // controls of the kind before are hidden again, not just that the new ones appear.
            choisitOption(c<QRadioButton>(d, "chkliaisoncentrale"));
            for (const char* n : {"txtpmax", "txtsmax", "lblPmax(0)", "lblPmax(3)", "aidecentrale"})
                QVERIFY2(!c(d, n)->isHidden(), n);
            QVERIFY(c(d, "txtxam")->isHidden());
            QVERIFY(c(d, "frmautre(0)")->isHidden());
            QVERIFY(c(d, "frmClient")->isHidden());

            choisitOption(c<QRadioButton>(d, "chkliaisonclient"));
            QVERIFY(!c(d, "frmClient")->isHidden());
            QVERIFY(c(d, "frmautre(0)")->isHidden());
            QVERIFY(c(d, "txtpmax")->isHidden());
            QVERIFY(!c(d, "txtxam")->isHidden());

            choisitOption(c<QRadioButton>(d, "chktypeligne(1)"));
            QVERIFY(!c(d, "chkcdg")->isHidden());
            c<QCheckBox>(d, "chkcdg")->setChecked(true);
            saisit(c<BoiteTexte>(d, "txtitclient"), "0");
            clic(d, "Command1");
        });
        QCOMPARE(int(reseau.typeLiaison), 3);
        QCOMPARE(int(reseau.typeLigne), 1);
        QVERIFY(reseau.ligneLongue);
        QVERIFY(reseau.cablesGarde);
        // 0 typed is kept: the load area takes it as 1 A.
        QCOMPARE(reseau.courantTotalClient, 0.0);
        // The meshed line's currents are not read on a customer link.
        QCOMPARE(reseau.transitMono, 700.0);
        QCOMPARE(reseau.transitTri, 800.0);
        QCOMPARE(reseau.transitMax, 900.0);
        // The long line chosen above hid this box, yet the value must come through OK unchanged
        // rather than be cleared.
        QCOMPARE(reseau.x1Distant, 0.1f);
    }

    // A meshed line made a customer feeder, then meshed again, one OK each
    // time: its load currents come back as they were typed.
    void liaisonClientPuisMaillee() {
        reseauTypique();
        reseau.transitTri = 1500;
        reseau.transitMono = 1500;
        reseau.transitMax = 2000;
        ouvre([&](QDialog* d) {
            choisitOption(c<QRadioButton>(d, "chkliaisonclient"));
            saisit(c<BoiteTexte>(d, "txtitclient"), "350");
            clic(d, "Command1");
        });
        QCOMPARE(int(reseau.typeLiaison), 3);
        QCOMPARE(reseau.courantTotalClient, 350.0);
        QStringList montres;
        ouvre([&](QDialog* d) {
            choisitOption(c<QRadioButton>(d, "chkinterconnexion"));
            // The texts are read before OK, so the test tells what the window shows on its second
            // opening apart from what reseau holds after it.
            for (const char* nom : {"txtittri", "txtitmono", "txtitmax"}) montres << c<BoiteTexte>(d, nom)->text();
            clic(d, "Command1");
        });
        // The order is that of the loop: three-phase, single-phase, maximal. The last value, 2000,
        // is the one that would reveal boxes filled from the wrong current.
        QCOMPARE(montres, (QStringList{"1500", "1500", "2000"}));
        QCOMPARE(int(reseau.typeLiaison), 0);
        QCOMPARE(reseau.transitTri, 1500.0);
        QCOMPARE(reseau.transitMono, 1500.0);
        QCOMPARE(reseau.transitMax, 2000.0);
    }

    // The same option stores a different kind according to the relay's end: 1 at A, 2 at B. At C
    // the choice is turned down and the link stays meshed, hence 0.
    void liaisonCentraleSelonBout_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("liaison");
        QTest::newRow("relay at A") << 0 << 1;
        QTest::newRow("relay at B") << 1 << 2;
        QTest::newRow("relay at C") << 2 << 0;
    }
    void liaisonCentraleSelonBout() {
        QFETCH(int, position);
        QFETCH(int, liaison);
        // Set before the window opens, because the choice of the plant link depends on it.
        reseau.positionProtection = int16_t(position);
        ouvre([&](QDialog* d) {
            choisitOption(c<QRadioButton>(d, "chkliaisoncentrale"));
            if (liaison == 0) {
                // Nothing changes, the option shown included: the controls
                // still match a meshed line after the next redisplay.
                QVERIFY(c<QRadioButton>(d, "chkinterconnexion")->isChecked());
                laisseEvenements();
                // The tab click makes the window lay out its controls again. Had the refused
                // choice been half applied, the plant boxes would come back here.
                QTest::mouseClick(c(d, "TitreOnglet(3)"), Qt::LeftButton);
                QVERIFY(!c(d, "frmautre(0)")->isHidden());
                QVERIFY(!c(d, "txtxam")->isHidden());
                QVERIFY(c(d, "txtpmax")->isHidden());
            }
            clic(d, "Command1");
        });
        QCOMPARE(int(reseau.typeLiaison), liaison);
    }

    // OK stores the highest of the three currents as the maximal one: 300, 400 and 500 give 500,
    // while 900 above 600 and 500 is kept. Empty boxes count as 0.
    void courantMaximalRehausse_data() {
        QTest::addColumn<QString>("maxi");
        QTest::addColumn<QString>("tri");
        QTest::addColumn<QString>("mono");
        QTest::addColumn<double>("attendu");
        QTest::newRow("mono highest") << "300" << "400" << "500" << 500.0;
        QTest::newRow("tri highest") << "300" << "600" << "500" << 600.0;
        QTest::newRow("max kept") << "900" << "600" << "500" << 900.0;
        QTest::newRow("all empty") << "" << "" << "" << 0.0;
    }
    void courantMaximalRehausse() {
        QFETCH(QString, maxi);
        QFETCH(QString, tri);
        QFETCH(QString, mono);
        QFETCH(double, attendu);
        ouvre([&](QDialog* d) {
            // The maximal current is typed first, so in the first two rows the higher values come
            // after it and the raise cannot rest on the moment this box was left.
            saisit(c<BoiteTexte>(d, "txtitmax"), maxi);
            saisit(c<BoiteTexte>(d, "txtittri"), tri);
            saisit(c<BoiteTexte>(d, "txtitmono"), mono);
            clic(d, "Command1");
        });
        QCOMPARE(reseau.transitMax, attendu);
    }

    // Cancel and the close box put every value back, whatever was typed.
    void annulationSansEffet_data() {
        QTest::addColumn<bool>("caseFermeture");
        QTest::newRow("cancel") << false;
        QTest::newRow("close box") << true;
    }
    void annulationSansEffet() {
        QFETCH(bool, caseFermeture);
        reseauTypique();
        // Taken once the line is set up and before the window opens. It includes the modified and
        // entered flags, so those must come back as well.
        const QStringList avant = empreinte();
        ouvre([&](QDialog* d) {
            choisitOption(c<QRadioButton>(d, "Option3d4(0)"));
            saisit(c<BoiteTexte>(d, "txtcustomup"), "150");
            choisitOption(c<QRadioButton>(d, "option3d1(0)"));
            saisit(c<BoiteTexte>(d, "txtcustomip"), "1250");
            // After the free voltage this choice replaces the short-circuit current, 63 in place
            // of 31.5, which gives the cancel a directly written value to undo.
            choisitOption(c<QRadioButton>(d, "Option3d4(400)"));
            choisitOption(c<QRadioButton>(d, "chkliaisonclient"));
            saisit(c<BoiteTexte>(d, "txtxam"), "99");
            saisit(c<BoiteTexte>(d, "txtita"), "77");
            // The box last typed in still has the focus as the window goes.
            laisseEvenements();
            // The box used next must be on the shown tab: Qt gives the focus to a visible widget
            // in the active window, and hasFocus would fail otherwise.
            QTest::mouseClick(c(d, "TitreOnglet(2)"), Qt::LeftButton);
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            auto* xb = c<BoiteTexte>(d, "txtxav");
            xb->setFocus();
            QVERIFY(xb->hasFocus());
            // setText leaves the focus in the box, so 55 is still pending when the window goes.
            // The loss of focus during closing must not store it after the old values are back.
            xb->setText("55");
            if (caseFermeture) d->close();
            else clic(d, "Command2");
        });
        QCOMPARE(empreinte(), avant);
        QCOMPARE(int(core.numeroErreur), -1);
        QVERIFY(!estChargee<frmRéseauOptions>());
    }

    // A CT current or a voltage of 0, a value beyond its box's range or a
    // text that is not a number is refused by OK before anything is stored;
    // the window stays open.
    void courantsRefuses_data() {
        // The first column is the option chosen before typing. For rows about another box it is
        // option3d1(10), the 1000 A already set, so the choice itself changes nothing in the
        // print.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("texte");
        QTest::newRow("other voltage 0") << "Option3d4(0)" << "txtcustomup" << "0";
        QTest::newRow("other voltage negative") << "Option3d4(0)" << "txtcustomup" << "-63";
        QTest::newRow("three-ended current 1e300") << "option3d1(10)" << "txtita" << "1e300";
        QTest::newRow("three-ended current -5") << "option3d1(10)" << "txtitb" << "-5";
        // Just above the largest finite float, about 3.4e38, which is the type that holds this
        // impedance; 1e300 in the next row is far beyond it.
        QTest::newRow("transformer 3.5e38") << "option3d1(10)" << "txtxam" << "3,5e38";
        QTest::newRow("transformer 1e300") << "option3d1(10)" << "txtxav" << "1e300";
        QTest::newRow("primary 0") << "option3d1(0)" << "txtcustomip" << "0";
        QTest::newRow("primary text") << "option3d1(0)" << "txtcustomip" << "mille";
        QTest::newRow("primary empty") << "option3d1(0)" << "txtcustomip" << "";
        QTest::newRow("secondary 0") << "chkcustomis" << "txtcustomis" << "0";
        QTest::newRow("secondary below one half") << "chkcustomis" << "txtcustomis" << "0,4";
        QTest::newRow("secondary text") << "chkcustomis" << "txtcustomis" << "un";
        QTest::newRow("transformer text") << "option3d1(10)" << "txtxam" << "12 ohms";
    }
    void courantsRefuses() {
        QFETCH(QString, option);
        QFETCH(QString, boite);
        QFETCH(QString, texte);
        reseauTypique();
        const QStringList avant = empreinte();
        QString message;
        ouvre([&](QDialog* d) {
            choisitOption(c<QRadioButton>(d, option));
            tape(c<BoiteTexte>(d, boite), texte);
            // The message window opens during the click on Command1, so its handler has to be
            // queued before that click. It closes the message by its button, and the click then
            // returns to the outer handler.
            ScriptModal::ajoute([&](QDialog* m) {
                message = controle<QPlainTextEdit>(m, "lbmMessage")->toPlainText();
                clic(m, "lblMessage");
            });
            clic(d, "Command1");
        });
        QVERIFY(!message.isEmpty());
        QVERIFY(estChargee<frmRéseauOptions>());
        // Compares the whole line, not just the refused box: OK must check its entries before it
        // stores the first of them.
        QCOMPARE(empreinte(), avant);
        QCOMPARE(int(core.numeroErreur), 0);
    }

    // OK refuses 0 on the transformers of an end the line has and on a
    // three-ended line's maximal currents, naming each, and the window stays;
    // the transformers of a plant's end, which the window hides, may be 0.
    void boutsSansValeur_data() {
        // The entries are a flat list of pairs, control name then text. For an option button the
        // text is unused and left empty, as with chkliaisoncentrale.
        QTest::addColumn<QStringList>("saisies");
        QTest::addColumn<bool>("troisBouts");
        QTest::addColumn<QString>("vides");
        QTest::newRow("transformers at B") << QStringList{"txtxav", "0"} << false
                                           << "impedance of the transformers at substation B";
        // One box holds 0 and the other is empty: both are reported as 0, in the order A then B.
        QTest::newRow("both transformers")
            << QStringList{"txtxam", "0", "txtxav", ""} << false
            << "impedance of the transformers at substation A, impedance of the transformers at substation B";
        QTest::newRow("plant on side A") << QStringList{"chkliaisoncentrale", "", "txtxam", "0"} << false << "";
        QTest::newRow("three-ended, C's transformers and current")
            << QStringList{"txtxaz", "0", "txtitc", "0"} << true
            << "impedance of the transformers at substation C, maximal current running through C";
    }
    void boutsSansValeur() {
        QFETCH(QStringList, saisies);
        QFETCH(bool, troisBouts);
        QFETCH(QString, vides);
        reseauTypique();
        if (troisBouts) selection.nomPiquage = "TERNAY";
        QString message;
        ouvre([&](QDialog* d) {
            for (qsizetype i = 0; i + 1 < saisies.size(); i += 2) {
                // Uses controle and not c, since a null answer is normal here: it means that the
                // name is a text box and not an option button, and c would print a warning.
                if (auto* o = controle<QRadioButton>(d, saisies[i]))
                    choisitOption(o);
                else
                    saisit(c<BoiteTexte>(d, saisies[i]), saisies[i + 1]);
            }
            // Queued only when a message is expected. In the plant row no message window opens,
            // and the handler would be left waiting for another dialog.
            if (!vides.isEmpty())
                ScriptModal::ajoute([&](QDialog* m) {
                    message = controle<QPlainTextEdit>(m, "lbmMessage")->toPlainText();
                    clic(m, "lblMessage");
                });
            clic(d, "Command1");
        });
        if (vides.isEmpty()) {
            QVERIFY(!estChargee<frmRéseauOptions>());
            QVERIFY(core.optionsReseauSaisies);
            // The 0 typed replaced the 12 of reseauTypique, which shows that OK accepted it rather
            // than keeping the former value.
            QCOMPARE(reseau.xTransfoA, 0.0f);
            return;
        }
        QCOMPARE(message, "Each end of the line needs its values; these are 0: " + vides + ". Type each one.");
        QVERIFY(estChargee<frmRéseauOptions>());
        QVERIFY(!core.optionsReseauSaisies);
    }

    // The same entries are refused as their box is left: the box gets back
    // its text, nothing is stored, the message names the box and its range.
    void refusEnQuittant_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        QTest::newRow("other voltage 0")
            << "Option3d4(0)" << "txtcustomup" << "0"
            << "Other primary voltage (kV): \"0\" is out of range.\r\nAccepted values: from 1 to 1000.";
        QTest::newRow("three-ended current 1e300")
            << "option3d1(10)" << "txtita" << "1e300"
            << "Maximal current running through A (A): \"1e300\" is out of range.\r\n"
               "Accepted values: from 0 to 100000.";
        QTest::newRow("transformer letters")
            << "option3d1(10)" << "txtxam" << "douze"
            << "Impedance of the transformers at substation A (ohm): \"douze\" is not a number.\r\n"
               "Accepted values: from 0 to 10000.";
    }
    void refusEnQuittant() {
        QFETCH(QString, option);
        QFETCH(QString, boite);
        QFETCH(QString, texte);
        QFETCH(QString, message);
        reseauTypique();
        reseau.transitMaxA = 400;
        QString avantTexte, apresTexte;
        double maxiA = 0;
        float transfoA = 0;
        ouvre([&](QDialog* d) {
            choisitOption(c<QRadioButton>(d, option));
            auto* b = c<BoiteTexte>(d, boite);
            // Gives the box a known accepted text before the bad entry. It is read back on the
            // next line, so the later comparison is with what the box really held.
            b->setText("400");
            avantTexte = b->text();
            saisit(b, texte);
            apresTexte = b->text();
            // Copied before Command2, because cancel restores reseau: read after ouvre, a refused
            // value that had been stored would already be gone.
            maxiA = reseau.transitMaxA;
            transfoA = reseau.xTransfoA;
            clic(d, "Command2");
        });
        // Compares the stored text, where the line break is still \r\n; the text read from a
        // QPlainTextEdit would have a plain \n.
        QCOMPARE(core.texteMessage, message);
        QCOMPARE(apresTexte, avantTexte);
        QCOMPARE(maxiA, 400.0);
        QCOMPARE(transfoA, 12.0f);
    }
};

// Supplies the main function that runs the test slots. The moc file has to be included after it
// because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(TestOptionsReseau)
#include "tst_options_reseau.moc"
