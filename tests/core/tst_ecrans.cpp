// What the user reads on the windows: every tab row shows its titles and
// marks the tab in front; names typed by the user show as typed.
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmReseauOptions.h"
#include "network/frmReseauValeurs.h"
#include "network/frmValeurTroisBouts.h"
#include "network/frmValeurs.h"
#include "network/frmdeuxbouts.h"
#include "network/frmtroisbouts.h"
#include "outils_test.h"
#include "app/fenetre_titre.h"
#include "persistence/frmSupprimerPoste.h"
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "core/selection.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmREZ1.h"

#include <QComboBox>
#include <QRadioButton>
#include <QFrame>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <functional>

namespace {

// Loads the named window, shown so that its layout is done.
QWidget* ouvre(const QString& nom) {
    // An unknown name leaves w null, so a row added to a data table without a matching branch here
    // fails on the caller's QVERIFY instead of testing nothing.
    QWidget* w = nullptr;
    if (nom == "frmRéseauOptions") w = charge<frmRéseauOptions>();
    if (nom == "frmréseauvaleurs") w = charge<frmréseauvaleurs>();
    if (nom == "frmtroisbouts") w = charge<frmtroisbouts>();
    if (nom == "frmtitre") w = charge<frmtitre>();
    // The settings window is opened by number, 4 as in selection.typeProtection set by init. It is
    // fetched only once estChargee confirms that the call really loaded frmPDS; otherwise the
    // caller gets null.
    if (nom == "frmPDS") {
        chargeFenetreReglage(4);
        w = estChargee<frmPDS>() ? charge<frmPDS>() : nullptr;
    }
    if (w) {
        w->show();
        QCoreApplication::processEvents();
    }
    return w;
}

// Unloads the forms that the tests of this class open. QtTest runs cleanup after a failed test
// too, so one row's window does not reach the next. A test that opens another form has to add it
// here.
void ferme() {
    decharge<frmDémarre>();
    decharge<frmdeuxbouts>();
    decharge<frmValeurs>();
    decharge<frmvaleurtroisbouts>();
    decharge<frmSupprimerPoste>();
    decharge<frmRéseauOptions>();
    decharge<frmréseauvaleurs>();
    decharge<frmtroisbouts>();
    decharge<frmtitre>();
    decharge<frmPDS>();
    decharge<frmREZ1>();
    laisseEvenements();
    // processEvents leaves deleteLater objects waiting when no event loop is running, so their
    // deletion is forced here. The null receiver covers every object of this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Averages the widget as it is drawn, children included, one channel at a time: half the pixels at
// 200 and half at 240 give 220. An empty image gives an invalid colour, which verifieOnglets can
// tell from a real one.
QColor moyenne(QWidget* w) {
    const QImage image = w->grab().toImage();
    double r = 0, v = 0, b = 0;
    const double n = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            v += c.green();
            b += c.blue();
        }
    return n > 0 ? QColor(int(r / n), int(v / n), int(b / n)) : QColor();
}

// Each shown tab holds its whole title; only the tab in front is raised,
// bold and drawn apart from the others.
void verifieOnglets(QWidget* w, int devant) {
    int montres = 0;
    // Both start invalid. avant stays so if the tab expected in front is not shown, which fails
    // below; derriere stays so in a window with a single tab, which skips the colour comparison.
    QColor avant, derriere;
    for (int i = 0; i < 8; ++i) {
        auto* o = w->findChild<QFrame*>(nomIndexe("Onglet", i));
        auto* t = w->findChild<QLabel*>(nomIndexe("TitreOnglet", i));
        // Tabs that do not exist or are hidden are passed over, so the numbers may have gaps.
        // isVisibleTo(w) asks about the tab within its window, not whether the window itself is on
        // screen.
        if (!o || !t || !o->isVisibleTo(w)) continue;
        ++montres;
        const QString quoi = w->objectName() + " " + t->objectName() + " \"" + t->text() + "\"";
        QVERIFY2(!t->text().isEmpty() && t->isVisibleTo(w), qPrintable(quoi));
        const QSize texte = t->fontMetrics().size(Qt::TextShowMnemonic, t->text());
        QVERIFY2(t->width() >= texte.width() && t->height() >= texte.height(), qPrintable(quoi + " cut"));
        QVERIFY2(o->contentsRect().contains(t->geometry()), qPrintable(quoi + " outside its tab"));
        // Comparing two booleans checks both directions at once: the front tab has to be bold and
        // every other shown tab has to be plain. The relief below is checked the same way.
        QVERIFY2(t->font().bold() == (i == devant), qPrintable(quoi + " bold"));
        QVERIFY2((o->frameShadow() == QFrame::Raised) == (i == devant), qPrintable(quoi + " raised"));
        (i == devant ? avant : derriere) = moyenne(o);
    }
    // Guards against a loop that passed because it found no tabs: two at least are required,
    // except in frmtitre.
    QVERIFY2(montres > 1 || w->objectName() == "frmtitre", qPrintable(w->objectName()));
    QVERIFY(avant.isValid());
    if (derriere.isValid()) {
        // The difference is summed over the three channels. Greys of 240 and 230 differ by 10 + 10
        // + 10 = 30 and just pass; 240 and 232 give 24 and fail. derriere holds the last
        // background tab met.
        const int ecart = std::abs(avant.red() - derriere.red()) + std::abs(avant.green() - derriere.green()) +
                          std::abs(avant.blue() - derriere.blue());
        QVERIFY2(ecart >= 30, qPrintable(w->objectName() + " front tab looks like the others"));
    }
}

}  // namespace

// The windows take their content from the globals selection, reseau and core. Each data row
// therefore runs as init, which resets and fills them, then the test, which loads its window, then
// cleanup, which unloads it. A test that needs other values sets them before loading.
class TestEcrans : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        selection.nomPoste = "LYON";
        selection.nomDepart = "PARIS";
        selection.nomPiquage = "GRENOBLE";
        selection.typeProtection = 4;
        reseau.typeLigne = 3;
        // Ends are numbered from 1 to 3 and slot 0 is a filler; this is the order in which each
        // end stands at its own place.
        reseau.trBout = {0, 1, 2, 3};
        reseau.programmeCourtCircuit = true;
        reseau.rapportImpedance = 2;
        reseau.xPrim1 = 8;
        reseau.xPrim2 = 12;
        reseau.xPrim3 = 15;
        core.modeReglerTout = true;
    }
    void cleanup() { ferme(); }

    // premier is the tab in front when the window opens, autre the one to click next; -1 means
    // there is no second tab to try.
    void onglets_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("autre");
        QTest::newRow("start window") << "frmtitre" << 0 << -1;
        QTest::newRow("network options") << "frmRéseauOptions" << 0 << 2;
        QTest::newRow("network values") << "frmréseauvaleurs" << 1 << 3;
        QTest::newRow("three-ended line") << "frmtroisbouts" << 1 << 2;
        QTest::newRow("PDS settings") << "frmPDS" << 0 << 1;
    }
    void onglets() {
        QFETCH(QString, fenetre);
        QFETCH(int, premier);
        QFETCH(int, autre);
        QWidget* w = ouvre(fenetre);
        QVERIFY(w);
        // A failed check inside verifieOnglets returns from that helper only. The test is marked
        // failed, but the lines below still run.
        verifieOnglets(w, premier);
        if (autre < 0) return;
        auto* t = w->findChild<QLabel*>(nomIndexe("TitreOnglet", autre));
        QVERIFY(t);
        // The click goes to the title label, not to the frame around it, so this also shows that a
        // click on the text changes the tab.
        QTest::mouseClick(t, Qt::LeftButton);
        QCoreApplication::processEvents();
        verifieOnglets(w, autre);
    }

    // Names typed by the user show as typed: markup in a name is text.
    void nomsEnTexteSimple_data() {
        QTest::addColumn<QString>("fenetre");
        for (const char* f : {"frmtroisbouts", "frmdeuxbouts", "frmréseauvaleurs", "frmValeurs", "frmvaleurtroisbouts",
                              "frmSupprimerPoste", "frmDémarre"})
            QTest::newRow(f) << QString::fromUtf8(f);
    }
    void nomsEnTexteSimple() {
        QFETCH(QString, fenetre);
        // A label left on Qt's automatic format would take this for rich text and show a bold x
        // without its tags. The suffixes B and C keep the three names distinct while each still
        // contains the markup.
        const QString balise = "<b>x</b>";
        selection.nomPoste = balise;
        selection.nomDepart = balise + "B";
        selection.nomPiquage = balise + "C";
        QWidget* w = nullptr;
        if (fenetre == "frmSupprimerPoste") {
            // The names go into the start window before the other form is loaded, because its
            // labels are examined as soon as loading ends.
            frmtitre* t = charge<frmtitre>();
            t->txtposte->setEditText(balise);
            t->txtDépart->setEditText(balise + "B");
            w = charge<frmSupprimerPoste>();
        } else if (fenetre == "frmDémarre") {
            // A text label typed on the plot.
            core.vuesCalculees = true;
            auto* f = charge<frmDémarre>();
            // The order matters: the option is chosen, a click on the plot gives the place, then
            // the keys are sent to the form.
            f->cmdoption[1]->click();
            SurfaceTrace* s = f->imgCaractéristique;
            const QPoint centre = s->rect().center();
            QTest::mouseClick(s, Qt::LeftButton, {}, centre);
            QTest::keyClicks(f, balise);
            w = f;
        } else if (fenetre == "frmdeuxbouts") {
            // Replaces the three-ended line set by init, before the two-ended window loads.
            reseau.typeLigne = 0;
            w = charge<frmdeuxbouts>();
        } else if (fenetre == "frmValeurs") {
            w = charge<frmValeurs>();
        } else if (fenetre == "frmvaleurtroisbouts") {
            w = charge<frmvaleurtroisbouts>();
        } else {
            w = ouvre(fenetre);
        }
        QVERIFY(w);
        int montres = 0;
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (!l->text().contains(balise)) continue;
            ++montres;
            QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
        }
        // Without this count, a window showing none of the names would pass without one label
        // having been checked.
        QVERIFY(montres > 0);
    }

    // The message line comes and goes without moving anything: the start
    // window keeps its size and its buttons their place.
    void fenetreDepartGardeSaTaille() {
        // ouvre returns a plain QWidget; the cast holds because this name makes it load a
        // frmtitre.
        auto* f = static_cast<frmtitre*>(ouvre("frmtitre"));
        QVERIFY(f);
        const QSize taille = f->size();
        // Fixed, as the main window: no resize handle under the buttons, and
        // the buttons clear of the lower edge by the layout's margin.
        QCOMPARE(f->minimumSize(), taille);
        QCOMPARE(f->maximumSize(), taille);
        // QRect::bottom() is the last row inside the rectangle, hence the strict comparison. In a
        // window 300 high with a margin of 9, the button may end on row 290 at the latest, since
        // 290 + 9 = 299.
        QVERIFY(f->cmdOK->geometry().bottom() + f->layout()->contentsMargins().bottom() < f->height());
        const QRect ouvrir = f->cmdOK->geometry(), quitter = f->cmdQuitter->geometry();
        // An overlong name brings up the message line; its absence would fail the visibility check
        // below.
        tape(f->txtposte->lineEdit(), QString(80, 'W'));
        QCoreApplication::processEvents();
        QVERIFY(f->Status->isVisible());
        QCOMPARE(f->size(), taille);
        // The message is read whole.
        QVERIFY(f->rect().contains(f->Status->geometry()));
        QVERIFY(f->Status->contentsRect().width() >= f->Status->fontMetrics().horizontalAdvance(f->Status->text()));
        quitte(f->txtposte->lineEdit());
        // The focus event is sent by hand, so the result does not depend on the platform giving
        // the test window real focus. sendEvent returns after delivery, so an event on the stack
        // is enough.
        QFocusEvent entre(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(f->txtDépart->lineEdit(), &entre);
        QCoreApplication::processEvents();
        QVERIFY(!f->Status->isVisible());
        QCOMPARE(f->size(), taille);
        QCOMPARE(f->cmdOK->geometry(), ouvrir);
        QCOMPARE(f->cmdQuitter->geometry(), quitter);
    }

    // A long end name is cut in its middle, whole in its tooltip: the recall
    // window keeps the width its values need.
    void rappelNomsLongs_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("coupe");
        QTest::newRow("short") << "LYON" << false;
        QTest::newRow("long") << QString("SAINT-") + QString(38, 'W') + "-ETIENNE" << true;
    }
    void rappelNomsLongs() {
        QFETCH(QString, nom);
        QFETCH(bool, coupe);
        reseau.positionProtection = 0;
        const auto montre = [] {
            auto* w = charge<frmValeurs>();
            w->show();
            QCoreApplication::processEvents();
            return w;
        };
        // The reference width is taken with the short names from init. The form is then unloaded
        // so that the next call builds it again with the names under test.
        const int largeur = montre()->width();
        decharge<frmValeurs>();
        selection.nomPoste = nom;
        selection.nomDepart = nom + "B";
        frmValeurs* w = montre();
        QCOMPARE(w->width(), largeur);
        for (int k = 1; k <= 2; ++k) {
            QLabel* l = w->Label3[size_t(k)];
            const QString attendu = k == 1 ? nom : nom + "B";
            QCOMPARE(l->toolTip(), attendu);
            // The label equals the full name exactly when no cut is expected, so a short name that
            // is cut fails as well as a long one that is not.
            QCOMPARE(l->text() == attendu, !coupe);
            if (coupe) {
                QVERIFY(l->text().contains(QChar(0x2026)));
                QVERIFY(l->text().startsWith("SAINT-"));
                // The two names differ only in the final B, so the end has to survive the cut for
                // the user to tell them apart: one finishes in NE, the other in EB.
                QVERIFY(l->text().endsWith(attendu.right(2)));
            }
            QVERIFY(l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(l->text()));
        }
    }

    // The range note of the REZ1 zone pages carries its ohm sign after 12.5,
    // not at the end of the row.
    void noteZonesRez1() {
        chargeFenetreReglage(10);
        auto* w = estChargee<frmREZ1>() ? charge<frmREZ1>() : nullptr;
        QVERIFY(w);
        for (const char* zone : {"1", "2", "3", "E"}) {
            auto* a1 = w->findChild<QRadioButton*>(QString("chk_a_") + zone + "1");
            QVERIFY(a1);
            QStringList textes;
            // Every label in the button's group is collected and compared with a list of one text.
            // An ohm sign placed in a label of its own would make the list longer and fail.
            for (QLabel* l : a1->parentWidget()->findChildren<QLabel*>()) textes << l->text();
            QCOMPARE(textes, QStringList{"The value 1 is used only if the secondary impedance is lower than 12.5 Ω. "
                                         "It is the same for every distance measurement."});
        }
    }
};

// Generates a main that creates the application object and runs the private slots. The moc file is
// included after it because a Q_OBJECT class declared in a .cpp needs its meta-object code
// compiled in the same unit.
QTEST_MAIN(TestEcrans)
#include "tst_ecrans.moc"
