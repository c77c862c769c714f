// The two- and three-ended line windows driven by their controls: the
// relay's end, the ordered transformer reactances, the short-circuit
// currents, OK and Cancel.
#include "app/etat.h"
#include "../persistence/base_test.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmdeuxbouts.h"
#include "network/frmtroisbouts.h"
#include "outils_test.h"
#include "core/selection.h"
#include "persistence/valeurs_tr.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Opens the line windows as a user would, acts on their controls by name and compares what reaches
// the shared state in reseau, core and the database. A test queues a handler, shows the window,
// and the handler types, clicks and closes it; the checks on stored values come after the window
// has been dealt with. The control finder at the head of these helpers logs the name it can't
// find, which tells a misspelt control from a wrong value. State is rebuilt before each test, and
// windows still loaded are dropped after it.
template <class T = QWidget>
T* c(QDialog* d, const QString& nom) {
    T* w = controle<T>(d, nom);
    if (!w) qWarning("no control %s", qPrintable(nom));
    return w;
}
// The click runs the button's slots before it returns, so their effect can be checked on the next
// line.
void clic(QDialog* d, const QString& nom) { c<QPushButton>(d, nom)->click(); }
// The ends are pictures on labels, which have no click() of their own, so a real mouse event is
// sent.
void clicBout(QDialog* d, int k) { QTest::mouseClick(c(d, nomIndexe("imgprotec", k)), Qt::LeftButton); }

// The end whose picture shows the relay, -1 when none or several do.
int boutAvecRelais(QDialog* d, int n) {
    // Reference picture of the relay; images are compared by content, as two labels may hold
    // separate copies of the same drawing.
    const QImage relais = c<QLabel>(d, "picture1(1)")->pixmap().toImage();
    int trouve = -1;
    for (int k = 0; k < n; ++k) {
        if (c<QLabel>(d, nomIndexe("imgprotec", k))->pixmap().toImage() == relais) {
            // A second match means the old end was not cleared, which must not pass for a valid
            // answer.
            if (trouve >= 0) return -1;
            trouve = k;
        }
    }
    return trouve;
}

// The handler is queued before the window is shown, since it is run by the showing; queued
// afterwards it would come too late for this window.
template <class F>
void ouvre(const std::function<void(QDialog*)>& h) {
    ScriptModal::ajoute(h);
    montreModal(charge<F>());
}

// Same order as the values of courants(): four single-phase and four three-phase icc, then six and
// six ipc. Indexes 4 to 7 are thus the three-phase icc boxes, which courantsTriphasesSaisis relies
// on.
const char* const boitesCourants[] = {
    "txticcacm", "txticcbcm", "txticcabm", "txticccbm", "txticcact", "txticcbct", "txticcabt",
    "txticccbt", "txtipcacm", "txtipcbcm", "txtipcbam", "txtipccam", "txtipccbm", "txtipcabm",
    "txtipcact", "txtipcbct", "txtipcbat", "txtipccat", "txtipccbt", "txtipcabt"};

// Returns a copy of the values in a fixed order, so that a whole state can be compared in one go,
// for instance with an array of zeros.
std::array<double, 20> courants() {
    const EtatReseau& r = reseau;
    return {r.iccMonoAC, r.iccMonoBC, r.iccMonoAB, r.iccMonoCB, r.iccTriAC,  r.iccTriBC,  r.iccTriAB,
            r.iccTriCB,  r.ipcMonoAC, r.ipcMonoBC, r.ipcMonoBA, r.ipcMonoCA, r.ipcMonoCB, r.ipcMonoAB,
            r.ipcTriAC,  r.ipcTriBC,  r.ipcTriBA,  r.ipcTriCA,  r.ipcTriCB,  r.ipcTriAB};
}

// Picture of the state that Cancel must leave alone. Seventeen significant digits tell any two
// different doubles apart, so even a tiny change shows.
QStringList empreinte() {
    const EtatReseau& r = reseau;
    QStringList e;
    for (double v : courants()) e << QString::number(v, 'g', 17);
    for (double v : {double(r.positionProtection), double(r.programmeCourtCircuit), double(r.iccTriSaisis),
                     double(r.xTransfoLocal), double(r.xTransfoDistant), double(r.xTransfoTiers)})
        e << QString::number(v, 'g', 17);
    // Included so that a cancelled window that marks the data as modified is noticed as well.
    e << QString::number(core.donneesModifiees);
    return e;
}

}  // namespace

class TestBouts : public QObject {
    Q_OBJECT
    std::unique_ptr<BaseTest> base;

private slots:
    void initTestCase() { preparationTest(); }
    // Runs before each test and each data row, so no row inherits the end or the currents stored
    // by the one before.
    void init() {
        nettoyageTest();
        base = std::make_unique<BaseTest>();
        selection.nomPoste = "LOUVET";
        selection.nomDepart = "MARSAC";
        selection.nomPiquage = "TERNAY";
        // The three-ended case is the default here; the tests of a two-ended line set the type to
        // 0 themselves.
        reseau.typeLigne = 3;
        reseau.trBout = {0, 1, 2, 3};
        // Three different values, so that a reactance read in reseau tells which end it came from.
        reseau.xTransfoA = 10;
        reseau.xTransfoB = 20;
        reseau.xTransfoC = 30;
    }
    // Runs after a failed test too. The windows go first, while the database still exists;
    // texteRefuse, for one, ends with its window loaded.
    void cleanup() {
        decharge<frmtroisbouts>();
        decharge<frmdeuxbouts>();
        base.reset();
    }

    // OK writes the record under the window's own key, apart from the relay's
    // values; a later opening shows it in the window only, and Cancel leaves
    // the program's values alone.
    void ficheEnregistree() {
        selection.idReglageCourant = 5;
        initPositionTR();
        ecritTR(QVariant(42.5));  // the relay's first value
        ouvre<frmtroisbouts>([&](QDialog* d) {
            clicBout(d, 2);
            c<QCheckBox>(d, "chkcourcirc")->setChecked(true);
            saisit(c<QLineEdit>(d, "txticcact"), "1500");
            saisit(c<QLineEdit>(d, "txtipcabt"), "2750,5");
            clic(d, "Command1");
        });
        // The relay's value is still the only row under key 5: the window has neither replaced it
        // nor added to it.
        QCOMPARE(base->lignes(R"(SELECT "Valeur" FROM "TR" WHERE "id_key" = 5)"), (QList<QVariantList>{{42.5}}));
        // One row is the relay's; the other 22 were written by the window under another key.
        QCOMPARE(base->compte("TR"), 23);

        // A new run: the program's values are gone, the database stays.
        const QString repertoire = selection.repertoireBase;
        // The reset also clears the selection, so the database folder is put back for the new run
        // to find the same records.
        reinitialiseEtat();
        selection.repertoireBase = repertoire;
        selection.nomPoste = "LOUVET";
        selection.nomDepart = "MARSAC";
        selection.nomPiquage = "TERNAY";
        selection.idReglageCourant = 5;
        ouvre<frmtroisbouts>([&](QDialog* d) {
            QCOMPARE(boutAvecRelais(d, 3), 2);
            QVERIFY(c<QCheckBox>(d, "chkcourcirc")->isChecked());
            QCOMPARE(c<QLineEdit>(d, "txticcact")->text(), formateNombre(1500, QString()));
            QCOMPARE(c<QLineEdit>(d, "txtipcabt")->text(), formateNombre(2750.5, QString()));
            // This box was not typed in; its current of 0 was recorded as 1, the value
            // okBoitesVides also finds for emptied boxes.
            QCOMPARE(c<QLineEdit>(d, "txticcacm")->text(), QString("1"));
            clic(d, "Command2");
        });
        // The record was shown but not taken over: after Cancel the program still has its starting
        // values.
        QCOMPARE(int(reseau.positionProtection), 0);
        QVERIFY(!reseau.programmeCourtCircuit);
        QCOMPARE(courants(), (std::array<double, 20>{}));
        QVERIFY(!options.valeurManquante);

        // Nothing is typed this time, so the values checked next can only come from the record
        // that the window loaded.
        ouvre<frmtroisbouts>([&](QDialog* d) { clic(d, "Command1"); });
        QCOMPARE(int(reseau.positionProtection), 2);
        QCOMPARE(reseau.iccTriAC, 1500.0);
        QCOMPARE(reseau.ipcTriAB, 2750.5);
    }

    void pagesDesCourants_data() {
        QTest::addColumn<bool>("programme");
        QTest::newRow("no program") << false;
        QTest::newRow("program") << true;
    }
    // The two pages follow the stored flag at opening, then the check box at once, without waiting
    // for OK.
    void pagesDesCourants() {
        QFETCH(bool, programme);
        reseau.programmeCourtCircuit = programme;
        ouvre<frmtroisbouts>([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QString("VORTELINE [LOUVET]"));
            QCOMPARE(c<QLabel>(d, "TitreOnglet(1)")->text(), QString("Relay position "));
            // isHidden() looks at the page's own state, whereas isVisible() would also depend on
            // its parents being shown.
            QCOMPARE(!c(d, "Onglet(2)")->isHidden(), programme);
            QCOMPARE(!c(d, "Onglet(3)")->isHidden(), programme);
            auto* coche = c<QCheckBox>(d, "chkcourcirc");
            coche->setChecked(!programme);
            QCOMPARE(!c(d, "Onglet(2)")->isHidden(), !programme);
            QCOMPARE(!c(d, "Onglet(3)")->isHidden(), !programme);
            clic(d, "Command2");
        });
    }

    // Clicking C then A leaves the relay picture at A only; the transformer
    // reactances follow the chosen end; OK stores it.
    void choixDuBout() {
        ouvre<frmtroisbouts>([&](QDialog* d) {
            QCOMPARE(boutAvecRelais(d, 3), 0);
            clicBout(d, 2);
            QCOMPARE(boutAvecRelais(d, 3), 2);
            // The chosen end gives the local value and the others follow in the order A, B, C: for
            // C that is 30, then 10 and 20.
            QCOMPARE(reseau.xTransfoLocal, 30.0f);
            QCOMPARE(reseau.xTransfoDistant, 10.0f);
            QCOMPARE(reseau.xTransfoTiers, 20.0f);
            // The reactances change at the click but the position waits for OK, hence the need for
            // Cancel to put the reactances back.
            QCOMPARE(int(reseau.positionProtection), 0);
            clicBout(d, 0);
            QCOMPARE(boutAvecRelais(d, 3), 0);
            clicBout(d, 1);
            clic(d, "Command1");
        });
        QCOMPARE(int(reseau.positionProtection), 1);
        QCOMPARE(reseau.xTransfoLocal, 20.0f);
        QCOMPARE(reseau.xTransfoDistant, 10.0f);
        QCOMPARE(reseau.xTransfoTiers, 30.0f);
        QVERIFY(core.donneesModifiees);
        QCOMPARE(int(core.numeroErreur), 0);
    }

    // The frames A, B, C name substations A, B and C, whatever order the
    // sections are held in (a line in memory the network options sorted
    // before its values were typed): the relay shown at B is at MARSAC, as
    // the captions and the header say.
    void nomsDesBouts() {
        // Sections held in the order B, C, A: names taken by section rank instead of by end would
        // be shifted.
        reseau.trBout = {0, 2, 3, 1};
        reseau.positionProtection = 1;
        // Starts at a value no end has, so the check fails if the handler does not run.
        int relais = -1;
        ouvre<frmtroisbouts>([&](QDialog* d) {
            QCOMPARE(c<QLabel>(d, "Label14(1)")->text(), QString("LOUVET"));
            QCOMPARE(c<QLabel>(d, "Label14(2)")->text(), QString("MARSAC"));
            QCOMPARE(c<QLabel>(d, "Label14(3)")->text(), QString("TERNAY"));
            relais = boutAvecRelais(d, 3);
            clic(d, "Command2");
        });
        QCOMPARE(relais, 1);
        QCOMPARE(texteBoutProtection(), QString("Relay at substation B: MARSAC"));
    }

    void okBoitesVides() {
        // A stored current proves that the box shows it and that emptying the box overwrites it,
        // rather than keeping the 500.
        reseau.iccMonoAC = 500;
        ouvre<frmtroisbouts>([&](QDialog* d) {
            QCOMPARE(c<QLineEdit>(d, "txticcacm")->text(), QString("500"));
            for (const char* n : boitesCourants) saisit(c<QLineEdit>(d, n), "");
            clic(d, "Command1");
        });
        for (double v : courants()) QCOMPARE(v, 1.0);
        QVERIFY(!reseau.iccTriSaisis);
        QVERIFY(!reseau.programmeCourtCircuit);
    }

    // The flag needs all four currents strictly above 10: exactly 10 is not enough, and an empty
    // box counts as 1.
    void courantsTriphasesSaisis_data() {
        QTest::addColumn<QStringList>("tri");
        QTest::addColumn<bool>("saisis");
        QTest::newRow("all above 10") << QStringList{"10,5", "20", "30", "40"} << true;
        QTest::newRow("one exactly 10") << QStringList{"10,5", "20", "10", "40"} << false;
        QTest::newRow("one empty") << QStringList{"10,5", "", "30", "40"} << false;
    }
    void courantsTriphasesSaisis() {
        QFETCH(QStringList, tri);
        QFETCH(bool, saisis);
        ouvre<frmtroisbouts>([&](QDialog* d) {
            c<QCheckBox>(d, "chkcourcirc")->setChecked(true);
            // Entry 4 + i is, in turn, iccTriAC, iccTriBC, iccTriAB and iccTriCB.
            for (int i = 0; i < 4; ++i) saisit(c<QLineEdit>(d, boitesCourants[4 + i]), tri[i]);
            saisit(c<QLineEdit>(d, "txtipcabt"), "1234,5");
            clic(d, "Command1");
        });
        QCOMPARE(reseau.iccTriSaisis, saisis);
        QCOMPARE(reseau.iccTriAC, 10.5);
        QCOMPARE(reseau.ipcTriAB, 1234.5);
        QVERIFY(reseau.programmeCourtCircuit);
    }

    // Cancel and the close box leave the end, the check box, the currents and
    // the ordered reactances as they were.
    void annulationSansEffet_data() {
        QTest::addColumn<bool>("troisBouts");
        QTest::addColumn<bool>("caseFermeture");
        QTest::newRow("three-ended, cancel") << true << false;
        QTest::newRow("three-ended, close box") << true << true;
        QTest::newRow("two-ended, cancel") << false << false;
        QTest::newRow("two-ended, close box") << false << true;
    }
    void annulationSansEffet() {
        QFETCH(bool, troisBouts);
        QFETCH(bool, caseFermeture);
        reseau.iccMonoAC = 700;
        // Order of a relay at end A. Choosing B turns the pair into 20 and 10, so Cancel has
        // something to restore.
        reseau.xTransfoLocal = 10;
        reseau.xTransfoDistant = 20;
        const QStringList avant = empreinte();
        const auto h = [&](QDialog* d) {
            clicBout(d, 1);
            // Check box and currents are driven in the three-ended window alone; for the other the
            // choice of the end is the change to undo.
            if (troisBouts) {
                c<QCheckBox>(d, "chkcourcirc")->setChecked(true);
                saisit(c<QLineEdit>(d, "txticcacm"), "900");
            }
            if (caseFermeture) d->close();
            else clic(d, "Command2");
        };
        if (troisBouts) ouvre<frmtroisbouts>(h);
        else ouvre<frmdeuxbouts>(h);
        QCOMPARE(empreinte(), avant);
        // Cancelling leaves -1, where OK leaves 0: callers can tell the two apart by this number.
        QCOMPARE(int(core.numeroErreur), -1);
        QVERIFY(!estChargee<frmtroisbouts>());
        QVERIFY(!estChargee<frmdeuxbouts>());
    }

    // A current that is not a number, negative or absurdly large is refused
    // by OK: nothing is stored and the window stays.
    void texteRefuse_data() {
        // The last row is a valid number for a double but far above the accepted 1000000, so it
        // tests the range and not the reading.
        QTest::addColumn<QString>("texte");
        QTest::newRow("text") << "12 kA";
        QTest::newRow("negative") << "-5";
        QTest::newRow("1e300") << "1e300";
    }
    void texteRefuse() {
        QFETCH(QString, texte);
        QString message;
        ouvre<frmtroisbouts>([&](QDialog* d) {
            clicBout(d, 2);
            tape(c<QLineEdit>(d, "txtipccam"), texte);
            // Queued from inside the first handler and before the click on OK, because the message
            // opens during that click and needs its answer ready.
            ScriptModal::ajoute([&](QDialog* m) {
                message = controle<QPlainTextEdit>(m, "lbmMessage")->toPlainText();
                clic(m, "lblMessage");
            });
            clic(d, "Command1");
        });
        QVERIFY(message.contains("\"" + texte + "\""));
        QVERIFY(message.contains("Accepted values: from 0 to 1000000."));
        QVERIFY(estChargee<frmtroisbouts>());
        // The click on end C was not stored either: one refused current stops the whole window
        // from being saved.
        QCOMPARE(int(reseau.positionProtection), 0);
        QCOMPARE(courants(), (std::array<double, 20>{}));
    }

    // Starts with the relay at B to prove that the window shows the stored end, then moves it to
    // A, where local and distant become 10 and 20.
    void deuxBouts() {
        reseau.typeLigne = 0;
        reseau.positionProtection = 1;
        ouvre<frmdeuxbouts>([&](QDialog* d) {
            QCOMPARE(boutAvecRelais(d, 2), 1);
            QCOMPARE(c<QLabel>(d, "Label14(1)")->text(), QString("LOUVET"));
            QCOMPARE(c<QLabel>(d, "Label14(2)")->text(), QString("MARSAC"));
            clicBout(d, 0);
            QCOMPARE(boutAvecRelais(d, 2), 0);
            QCOMPARE(reseau.xTransfoLocal, 10.0f);
            QCOMPARE(reseau.xTransfoDistant, 20.0f);
            clic(d, "Command1");
        });
        QCOMPARE(int(reseau.positionProtection), 0);
        QCOMPARE(int(core.numeroErreur), 0);
        QVERIFY(core.donneesModifiees);
        QVERIFY(!estChargee<frmdeuxbouts>());
    }

    // A line that was three-ended with the relay at C: the two-ended window
    // shows the end it showed last and its OK stores that end without error.
    void deuxBoutsPositionHorsLigne() {
        reseau.typeLigne = 0;
        ouvre<frmdeuxbouts>([&](QDialog* d) {
            clicBout(d, 1);
            clic(d, "Command1");
        });
        // Position 2 has no picture in this window, so the end chosen in the first opening, B, has
        // to serve.
        reseau.positionProtection = 2;
        ouvre<frmdeuxbouts>([&](QDialog* d) {
            QCOMPARE(boutAvecRelais(d, 2), 1);
            QCOMPARE(c<QLabel>(d, "Label14(2)")->text(), QString("MARSAC"));
            clic(d, "Command1");
        });
        QCOMPARE(int(reseau.positionProtection), 1);
        QCOMPARE(int(core.numeroErreur), 0);
    }
};

// Widgets need the application object that this macro creates before the tests run.
QTEST_MAIN(TestBouts)
#include "tst_bouts.moc"
