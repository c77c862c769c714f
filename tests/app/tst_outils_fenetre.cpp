// Main window: drawing tools and the coordinates read-out, the legend and
// its colours, the load-case options and the line-length warning.
#include "network/transit.h"
#include "outils_test.h"

#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "persistence/fichier_ini.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/etiquettes.h"
#include "app/frmDemarre.h"
#include "plot/outils_dessin.h"
#include "plot/surface.h"
#include "plot/trace.h"

#include <QAction>
#include <QColorDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>

class TstOutilsFenetre : public QObject {
    Q_OBJECT
    frmDémarre* f = nullptr;

    SurfaceTrace* plot() { return f->imgCaractéristique; }

    QPointF pixel(double x, double y) {
        const Projection p = plot()->projection();
        return QPointF(p.x(x), p.y(y));
    }
    void souris(QEvent::Type type, double x, double y, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                Qt::KeyboardModifiers touches = {}) {
        const QPointF p = pixel(x, y);
        QMouseEvent e(type, p, plot()->mapToGlobal(p), bouton, boutons, touches);
        QApplication::sendEvent(plot(), &e);
    }
    void geste(double x0, double y0, const QList<QPointF>& passages, double x1, double y1) {
        souris(QEvent::MouseButtonPress, x0, y0, Qt::LeftButton, Qt::LeftButton);
        for (const QPointF& p : passages) souris(QEvent::MouseMove, p.x(), p.y(), Qt::NoButton, Qt::LeftButton);
        souris(QEvent::MouseMove, x1, y1, Qt::NoButton, Qt::LeftButton);
        souris(QEvent::MouseButtonRelease, x1, y1, Qt::LeftButton, Qt::NoButton);
    }
    void cliqueLegende(QWidget* w, Qt::MouseButton bouton) { QTest::mouseClick(w, bouton); }
    // A user's double click: the first click selects the option.
    void doubleClic(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        selection.nomPoste = "LOUVRES";
        core.vuesCalculees = true;
        f = charge<frmDémarre>();
        plot()->resize(400, 400);
    }
    void cleanup() {
        decharge<frmDémarre>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void lecture_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("texte");
        // The ohm and angle signs as the user reads them, not the letters
        // that stand for them in a symbol font.
        QTest::newRow("3, 4") << 3.0f << 4.0f << "3, Ω ; 4, Ω\n5, Ω ∠ 53,1 °";
        QTest::newRow("-3, 4") << -3.0f << 4.0f << "-3, Ω ; 4, Ω\n5, Ω ∠ -53,1 °";
        QTest::newRow("décimales") << 1.234f << -0.5f << "1,23 Ω ; -0,5 Ω\n1,33 Ω ∠ -22,1 °";
        QTest::newRow("sur l'axe X") << 0.0f << 2.0f << "0, Ω ; 2, Ω\n2, Ω ∠ 90, °";
        QTest::newRow("origine") << 0.0f << 0.0f << "0, Ω ; 0, Ω\n0, Ω ∠ 0, °";
    }
    void lecture() {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QString, texte);
        QCOMPARE(texteCoordonnees(x, y), texte);
    }

    void boiteCoordonnees() {
        // Shown while Shift is held, hidden after a move without it.
        souris(QEvent::MouseMove, 3, 4, Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(!f->coordonnées->isHidden());
        QVERIFY(f->coordonnées->text().startsWith("3"));
        QCOMPARE(f->Status->text(), QString("Drawing area : click to insert a text"));
        souris(QEvent::MouseMove, 3, 4, Qt::NoButton, Qt::NoButton);
        QVERIFY(f->coordonnées->isHidden());
        // A gesture made with Shift held: the box goes with the release.
        f->cmdoption[0]->click();
        souris(QEvent::MouseButtonPress, 1, 1, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
        souris(QEvent::MouseMove, 2, 2, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QVERIFY(!f->coordonnées->isHidden());
        souris(QEvent::MouseButtonRelease, 2, 2, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
        QVERIFY(f->coordonnées->isHidden());
        f->cmdoption[5]->click();
        souris(QEvent::MouseMove, 1, 1, Qt::NoButton, Qt::NoButton);
        QCOMPARE(f->Status->text(), QString("Drawing area : click on an end, maintain to position"));
    }

    void outils() {
        retrace();
        const int32_t segments = trace.nbSegments, cercles = trace.nbCercles;
        const QImage avant = plot()->image();
        options.traceBleu = 255;
        options.traceEpaisseur = 2;

        // Straight line: the red rubber band is gone, one segment anchor -> release.
        f->cmdoption[5]->click();
        QCOMPARE(trace.outilDessin, int16_t(5));
        geste(-10, -10, {QPointF(-5, 5), QPointF(5, 8)}, 10, -10);
        QCOMPARE(trace.nbSegments, segments + 1);
        const Segment& s = trace.listeSegments[trace.nbSegments];
        QCOMPARE(s.origine.re, -10.0);
        QCOMPARE(s.extremite.re, 10.0);
        QCOMPARE(s.couleur, 16711680);
        QCOMPARE(s.epaisseur, int16_t(2));
        const QImage apres = plot()->image();
        const QPointF milieu = pixel(-7.5, -2.5);  // on the first rubber band
        QCOMPARE(apres.pixelColor(milieu.toPoint()), avant.pixelColor(milieu.toPoint()));
        QCOMPARE(plot()->modeDessin(), int16_t(13));

        // Circle: centre at the press, through the release point.
        f->cmdoption[4]->click();
        geste(1, 1, {QPointF(2, 2), QPointF(3, 3)}, 4, 5);
        QCOMPARE(trace.nbCercles, cercles + 1);
        QCOMPARE(trace.dernierCercle.centre.re, 1.0);
        QCOMPARE(trace.dernierCercle.debut.re, 4.0);
        QCOMPARE(trace.dernierCercle.fin.im, 5.0);

        // Free hand: one segment per move; rubber: background colour, 18 wide.
        f->cmdoption[2]->click();
        geste(0, 0, {QPointF(1, 0), QPointF(2, 1)}, 3, 1);
        QCOMPARE(trace.nbSegments, segments + 1 + 3);
        f->cmdoption[3]->click();
        geste(0, 0, {}, 1, 1);
        QCOMPARE(trace.nbSegments, segments + 1 + 3 + 1);
        QCOMPARE(trace.dernierSegment.couleur, plot()->couleurFond());
        QCOMPARE(trace.dernierSegment.epaisseur, int16_t(18));

        // Pointer: nothing drawn.
        f->cmdoption[0]->click();
        geste(0, 0, {QPointF(3, 3)}, 5, 5);
        QCOMPARE(trace.nbSegments, segments + 5);

        // Text: a label at the release point, ready for typing.
        f->cmdoption[1]->click();
        const int16_t n = trace.nombreEtiquettes;
        geste(2, 3, {}, 2, 3);
        QCOMPARE(trace.nombreEtiquettes, int16_t(n + 1));
        QCOMPARE(trace.etiquetteCourante, trace.nombreEtiquettes);

        // A redraw removes every annotation.
        retrace();
        QCOMPARE(trace.nbSegments, segments);
        QCOMPARE(trace.nbCercles, cercles);
    }

    void zoomCarre() {
        f->mnuCustomZoom->trigger();
        QVERIFY(trace.zoomCadre);
        core.donneesModifiees = false;
        geste(10, 5, {QPointF(12, 6)}, 14, -1);
        QCOMPARE(trace.outilDessin, int16_t(6));
        QVERIFY(!trace.zoomCadre);
        QVERIFY(core.donneesModifiees);
        QCOMPARE(double(plot()->scaleLeft()), 4.0);
        QCOMPARE(double(plot()->scaleTop()), 11.0);
        QCOMPARE(double(plot()->scaleWidth()), 12.0);
        // Released on the anchor's horizontal line: disarmed, no zoom.
        f->mnuCustomZoom->trigger();
        geste(8, 8, {QPointF(9, 9)}, 12, 8);
        QVERIFY(!trace.zoomCadre);
        QCOMPARE(double(plot()->scaleWidth()), 12.0);
    }

    void etiquetteCliquee() {
        f->cmdoption[1]->click();
        geste(0, 0, {}, 0, 0);
        QTest::keyClicks(f->cmdextra, "Ab");
        QTest::keyClick(f->cmdextra, Qt::Key_Return);
        QCOMPARE(trace.etiquetteCourante, int16_t(0));
        const int16_t n = trace.nombreEtiquettes;
        QLabel* l = etiquetteTrace(n);
        QCOMPARE(l->text(), QString("Ab"));
        QVERIFY(!l->autoFillBackground());
        QTest::mouseClick(l, Qt::LeftButton);
        QCOMPARE(trace.etiquetteCourante, n);
        QVERIFY(l->autoFillBackground());
        QCOMPARE(f->Status->text(), QString("ESC rubs out the text"));
        QTest::keyClicks(f->cmdextra, "c");
        QCOMPARE(l->text(), QString("Abc"));
        // A click on the label being typed leaves it being typed.
        QTest::mouseClick(l, Qt::LeftButton);
        QCOMPARE(trace.etiquetteCourante, n);
        QVERIFY(l->autoFillBackground());
        QTest::keyClicks(f->cmdextra, "d");
        QCOMPARE(l->text(), QString("Abcd"));
    }

    void legendeRangs_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<bool>("mono");
        QTest::newRow("PDS") << 4 << true;
        QTest::newRow("SA 511") << 1 << false;
        QTest::newRow("RXAP") << 11 << false;
    }
    void legendeRangs() {
        QFETCH(int, modele);
        QFETCH(bool, mono);
        decharge<frmDémarre>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        selection.typeProtection = modele;
        f = charge<frmDémarre>();
        QCOMPARE(!f->txtLegende[4]->isHidden(), mono);
        QCOMPARE(!f->Line[4]->isHidden(), mono);
        QVERIFY(options.afficheMonophase);
        QCOMPARE(f->txtLegende[7]->objectName(), QString("txtZones"));
        QCOMPARE(f->txtLegende[7]->text(), QString("Zones"));
        QCOMPARE(f->txtLegende[5]->text(), QString("lines at 30°"));
    }

    void legendeBascule() {
        QLabel* zones = f->txtLegende[7];
        QCOMPARE(f->Line[7]->isHidden(), false);
        cliqueLegende(zones, Qt::LeftButton);
        QVERIFY(!options.afficheZones);
        QVERIFY(f->Line[7]->isHidden());
        cliqueLegende(zones, Qt::LeftButton);
        QVERIFY(options.afficheZones);
        // On the sample: hides, and a second click leaves it hidden.
        cliqueLegende(f->lblline[7], Qt::LeftButton);
        QVERIFY(!options.afficheZones);
        cliqueLegende(f->lblline[7], Qt::LeftButton);
        QVERIFY(!options.afficheZones);
        // The hint follows the state of the class.
        QMouseEvent m(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(f->txtLegende[8], &m);
        QCOMPARE(f->Status->text(), QString("If you click, the directional line will be no more shown"));
        cliqueLegende(f->txtLegende[8], Qt::LeftButton);
        QApplication::sendEvent(f->txtLegende[8], &m);
        QCOMPARE(f->Status->text(), QString("if you click, the directional line will be shown"));
    }

    void legendeCouleur() {
        // A right click opens the colour dialog of the class.
        options.couleurDirectionnel = 0;
        ScriptModal::ajoute([](QDialog* d) {
            auto* c = dynamic_cast<QColorDialog*>(d);
            QVERIFY(c);
            c->setCurrentColor(QColor(10, 20, 30));
            c->accept();
        });
        QTemporaryDir dossier;
        selection.repertoireIni = dossier.path();
        cliqueLegende(f->txtLegende[8], Qt::RightButton);
        QCOMPARE(options.couleurDirectionnel, 10 | (20 << 8) | (30 << 16));
        // The colours go to the initialisation file at once.
        QFile ini(fichierIni());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QString contenu = QString::fromUtf8(ini.readAll());
        QVERIFY2(contenu.startsWith("[Couleurs]\nTransit 1="), qPrintable(contenu));
        QVERIFY(contenu.contains(QString("\nDirectionnel=%1\n").arg(10 | (20 << 8) | (30 << 16))));
        QCOMPARE(f->txtLegende[8]->palette().color(QPalette::WindowText), QColor(10, 20, 30));
        QCOMPARE(f->Line[8]->palette().color(QPalette::Window), QColor(10, 20, 30));
        // Cancelled: the colour stays; the menu entry opens the same dialog,
        // holding the last colour chosen in it.
        QColor tenue;
        ScriptModal::ajoute([&](QDialog* d) {
            tenue = dynamic_cast<QColorDialog*>(d)->currentColor();
            dynamic_cast<QColorDialog*>(d)->setCurrentColor(Qt::green);
            d->reject();
        });
        f->mnuCouleur[8]->trigger();
        QCOMPARE(tenue, QColor(10, 20, 30));
        QCOMPARE(options.couleurDirectionnel, 10 | (20 << 8) | (30 << 16));
        QCOMPARE(ScriptModal::restants(), 0);
        // A new load of the window starts from black.
        cleanup();
        f = charge<frmDémarre>();
        ScriptModal::ajoute([&](QDialog* d) {
            tenue = dynamic_cast<QColorDialog*>(d)->currentColor();
            d->reject();
        });
        f->mnuCouleur[1]->trigger();
        QCOMPARE(tenue, QColor(Qt::black));
    }

    void casDeCharge_data() {
        QTest::addColumn<int>("cas");
        QTest::addColumn<QString>("libelle");
        // Windows while recalculating: the first run's recall window, then
        // the load-transfer question of the first case whose factor is
        // unknown; left unanswered, it is not asked again for the next case.
        QTest::addColumn<int>("fenetres");
        QTest::newRow("triphasé") << 0 << "three-phase report" << 2;
        QTest::newRow("monophasé") << 1 << "single phase report" << 2;
        QTest::newRow("maximal") << 2 << "maximal transit without report" << 2;
    }
    void casDeCharge() {
        QFETCH(int, cas);
        QFETCH(QString, libelle);
        QFETCH(int, fenetres);
        QRadioButton* options3[3] = {f->chktriphasé, f->chkmonophasé, f->chkmaximal};
        // The line's network entered: a load case computes on it.
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        // Already calculated: caption, refresh (which marks both factors
        // known again); nothing recalculated, nothing asked.
        core.reportTriConnu = core.reportMonoConnu = true;
        core.donneesModifiees = false;
        f->choisitModifier();
        ScriptModal::vide();
        choisitOption(options3[cas]);
        QCOMPARE(ScriptModal::fenetresMontrees().size(), 0);
        QCOMPARE(libelleCas(reseau.casTransit), libelle);
        QVERIFY(core.reportTriConnu && core.reportMonoConnu);
        QCOMPARE(reseau.casTransit, int16_t(cas));
        QVERIFY(core.donneesModifiees);
        QVERIFY(core.vuesCalculees);
        QVERIFY(f->chkpanneauprotection->isChecked());
        // Not yet calculated: the three cases are run. The relay, with no
        // setting confirmed, is proposed again; the mode stays "Modify".
        core.vuesCalculees = false;
        reseau.casTransit = int16_t((cas + 1) % 3);
        ScriptModal::vide();
        choisitOption(options3[cas]);
        QCOMPARE(ScriptModal::sansGestionnaire(), fenetres);
        QVERIFY(core.vuesCalculees);
        QCOMPARE(reseau.casTransit, int16_t(cas));
        QVERIFY(!core.modeReglerTout);
        QVERIFY(f->chkpanneauprotection->isChecked());
        // A double click recalculates whatever vuesCalculees says.
        core.vuesCalculees = true;
        core.reportTriConnu = core.reportMonoConnu = true;
        ScriptModal::vide();
        doubleClic(options3[cas]);
        QCOMPARE(ScriptModal::sansGestionnaire(), fenetres);
        QCOMPARE(reseau.casTransit, int16_t(cas));
        QVERIFY(core.vuesCalculees);
    }

    void maximalClient() {
        // Double click on "without load report" for a customer link: one run
        // with the customer's total current.
        core.optionsReseauSaisies = core.valeursReseauSaisies = true;
        reseau.typeLiaison = 3;
        reseau.courantTotalClient = 321;
        reseau.transitMax = 999;
        doubleClic(f->chkmaximal);
        QCOMPARE(reseau.casTransit, int16_t(2));
        QCOMPARE(reseau.transitCourant, 321.0);
    }

    void modes() {
        choisitOption(f->chkréglertout);
        QVERIFY(core.modeReglerTout);
        choisitOption(f->chkpanneauprotection);
        QVERIFY(!core.modeReglerTout);
        f->choisitReglerTout();
        QVERIFY(core.modeReglerTout);
    }

    void suiteReseau_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("completes");
        QTest::addColumn<bool>("recalcule");
        QTest::newRow("options, OK") << "mnuOptionsRéseau" << "frmRéseauOptions" << "Command1" << true << true;
        QTest::newRow("options, cancel") << "mnuOptionsRéseau" << "frmRéseauOptions" << "Command2" << true << false;
        QTest::newRow("values, OK") << "mnuValeursRéseau" << "frmréseauvaleurs" << "Command1" << true << true;
        QTest::newRow("values, OK, options unknown")
            << "mnuValeursRéseau" << "frmréseauvaleurs" << "Command1" << false << false;
        QTest::newRow("two ends, OK") << "mnudeuxbouts" << "frmdeuxbouts" << "Command1" << true << true;
        QTest::newRow("two ends, cancel") << "mnudeuxbouts" << "frmdeuxbouts" << "Command2" << true << false;
    }
    void suiteReseau() {
        QFETCH(QString, menu);
        QFETCH(QString, fenetre);
        QFETCH(QString, bouton);
        QFETCH(bool, completes);
        QFETCH(bool, recalcule);
        reseau.courantPrimaire = 1000;
        reseau.courantSecondaire = 1;
        reseau.xTransfoA = reseau.xTransfoB = 60;
        reseau.casTransit = 1;
        choisitOption(f->chkmonophasé);
        f->choisitModifier();
        core.reportTriConnu = core.reportMonoConnu = true;
        core.valeursReseauSaisies = true;
        core.optionsReseauSaisies = completes;
        ScriptModal::vide();
        QString montree;
        ScriptModal::ajoute([&](QDialog* d) {
            montree = d->objectName();
            controle<QPushButton>(d, bouton)->click();
        });
        f->findChild<QAction*>(menu)->trigger();
        QCOMPARE(montree, fenetre);
        QCOMPARE(ScriptModal::restants(), 0);
        if (bouton == "Command2") {
            // Cancelled: nothing recalculated, the mode and the factors kept.
            QCOMPARE(core.numeroErreur, int16_t(-1));
            QVERIFY(core.vuesCalculees);
            QVERIFY(core.reportTriConnu && core.reportMonoConnu);
            QVERIFY(f->chkpanneauprotection->isChecked());
            QCOMPARE(ScriptModal::sansGestionnaire(), 0);
        } else if (recalcule) {
            // The single-phase case is chosen again: three runs, the first
            // one's recall window, its load-transfer question (both factors
            // were forgotten; left unanswered, the next case does not ask
            // again), then the relay worked out again in "Modify", the
            // mode chosen.
            QVERIFY(core.vuesCalculees);
            QCOMPARE(reseau.casTransit, int16_t(1));
            QVERIFY(f->chkmonophasé->isChecked());
            QCOMPARE(ScriptModal::sansGestionnaire(), 2);
            QVERIFY(!core.modeReglerTout);
            QVERIFY(f->chkpanneauprotection->isChecked());
        } else {
            // Confirmed with incomplete data: the cases wait, in the mode
            // the engineer chose.
            QVERIFY(!core.vuesCalculees);
            QVERIFY(!core.reportTriConnu && !core.reportMonoConnu);
            QVERIFY(!core.modeReglerTout);
            QVERIFY(f->chkpanneauprotection->isChecked());
            QCOMPARE(ScriptModal::sansGestionnaire(), 0);
        }
    }

    void deuxBoutsSuitLaPosition_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("avant");
        QTest::addColumn<int>("apres");
        QTest::newRow("end A, kind 2") << 0 << 2 << 1;
        QTest::newRow("end B, kind 1") << 1 << 1 << 2;
        QTest::newRow("end A, kind 1") << 0 << 1 << 1;
        QTest::newRow("meshed") << 1 << 0 << 0;
    }
    void deuxBoutsSuitLaPosition() {
        // The link kind follows the relay's end before the window opens.
        QFETCH(int, position);
        QFETCH(int, avant);
        QFETCH(int, apres);
        reseau.positionProtection = int16_t(position);
        reseau.typeLiaison = int16_t(avant);
        int vue = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            vue = reseau.typeLiaison;
            controle<QPushButton>(d, "Command2")->click();
        });
        f->mnudeuxbouts->trigger();
        QCOMPARE(vue, apres);
    }

    // "three ended line": the window, then, once confirmed, the network
    // follow-up of the other network windows (what was computed for the
    // relay's former end is no longer taken); cancelled, nothing follows.
    // The mode stays the one chosen.
    void troisBouts_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("suite");
        QTest::newRow("OK") << "Command1" << true;
        QTest::newRow("cancel") << "Command2" << false;
    }
    void troisBouts() {
        QFETCH(QString, bouton);
        QFETCH(bool, suite);
        f->mnutroisbouts->setEnabled(true);
        f->chkpanneauprotection->setChecked(true);
        QString montree;
        ScriptModal::ajoute([&](QDialog* d) {
            montree = d->objectName();
            controle<QPushButton>(d, bouton)->click();
        });
        core.reportTriConnu = true;
        f->mnutroisbouts->trigger();
        QCOMPARE(montree, QString("frmtroisbouts"));
        QCOMPARE(core.vuesCalculees, !suite);
        QCOMPARE(core.reportTriConnu, !suite);
        QVERIFY(f->chkpanneauprotection->isChecked());
        QCOMPARE(ScriptModal::sansGestionnaire(), 0);
    }

    void longueurLigne_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("l1");
        QTest::addColumn<double>("l2");
        QTest::addColumn<bool>("longue");
        QTest::addColumn<bool>("saisies");
        QTest::addColumn<QString>("message");
        const QString court = "Attention, you consider as long a line shorter than 10 km.";
        const QString long_ = "Attention, you consider as short a line longer than 15 km.";
        QTest::newRow("9 km longue") << 0 << 9.0 << 0.0 << true << true << court;
        QTest::newRow("16 km courte") << 1 << 16.0 << 0.0 << false << true << long_;
        QTest::newRow("12 km") << 0 << 12.0 << 0.0 << true << true << "";
        QTest::newRow("12 km courte") << 0 << 12.0 << 0.0 << false << true << "";
        QTest::newRow("1 km") << 0 << 1.0 << 0.0 << true << true << "";
        QTest::newRow("en partie double") << 2 << 8.0 << 9.0 << false << true << long_;
        QTest::newRow("trois bouts") << 3 << 30.0 << 0.0 << false << true << "";
        QTest::newRow("données incomplètes") << 0 << 9.0 << 0.0 << true << false << "";
    }
    void longueurLigne() {
        QFETCH(int, type);
        QFETCH(double, l1);
        QFETCH(double, l2);
        QFETCH(bool, longue);
        QFETCH(bool, saisies);
        QFETCH(QString, message);
        reseau.typeLigne = int16_t(type);
        reseau.trLongueur[1] = l1;
        reseau.trLongueur[2] = l2;
        reseau.ligneLongue = longue;
        core.optionsReseauSaisies = core.valeursReseauSaisies = saisies;
        core.texteMessage.clear();
        ScriptModal::vide();
        f->verifieLongueurLigne();
        QCOMPARE(ScriptModal::fenetresMontrees().size(), message.isEmpty() ? 0 : 1);
        QCOMPARE(core.texteMessage, message);
        if (!message.isEmpty()) QCOMPARE(core.titreMessage, QString("VORTELINE : Attention"));
    }
};

QTEST_MAIN(TstOutilsFenetre)
#include "tst_outils_fenetre.moc"
