// The PXLN parameter sheet: its own parameters (lists, boxes and their
// rules, OK and Cancel) and what it shows of the settings and the line.
#include "core/format.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "core/selection.h"
#include "relayforms/frmPXLN_p.h"
#include "relaycalc/reglages.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {
// An alias for the global settings, not a copy: what a test writes through it before opening the
// sheet is what the sheet reads, and what OK stores is visible through it afterwards.
EtatReglages& R = reglages;

// Tries a label, then an edit box, then a list, so tests can name a control without knowing its
// kind. A name that matches none gives a marker with that name, which makes the comparison fail
// readably instead of dereferencing null.
QString texte(QWidget* w, const QString& nom) {
    if (auto* l = controle<QLabel>(w, nom)) return l->text();
    if (auto* b = controle<QLineEdit>(w, nom)) return b->text();
    if (auto* c = controle<QComboBox>(w, nom)) return c->currentText();
    return "<missing " + nom + ">";
}

// Shows the sheet, runs the actions, then presses the named button.
void ouvre(const std::function<void(QDialog*)>& actions, const QString& bouton = "Command1") {
    // Queued before the sheet is shown, since a modal window holds the caller until something
    // closes it. The captures by value copy the actions and the button name into the queued
    // script.
    ScriptModal::ajoute([=](QDialog* d) {
        // Laid out as on the screen before the user acts.
        laisseEvenements();
        actions(d);
        // An empty button name leaves the closing to the actions themselves, as when a test
        // presses OK itself or uses Escape.
        if (!bouton.isEmpty()) controle<QPushButton>(d, bouton)->click();
    });
    montreModal(charge<frmPXLN_p>());
}

// Answers the next message window, keeping its text.
void litMessage(QStringList& textes) {
    // The list is captured by reference and filled when a message appears, so it must outlive the
    // queued script. Call this before the action that may open the message.
    ScriptModal::ajoute([&textes](QDialog* m) {
        textes << m->findChild<QPlainTextEdit*>()->toPlainText();
        controle<QPushButton>(m, "lblMessage")->click();
    });
}

// Changing the index from code emits currentIndexChanged but not activated, and emits nothing when
// the position is already the current one.
void choisit(QDialog* d, const QString& liste, int position) {
    controle<QComboBox>(d, liste)->setCurrentIndex(position);
}
}  // namespace

// Checks the sheet from the outside: each test prepares the global settings and line data, opens
// the sheet through ouvre() with a script that acts and reads its controls, then compares the
// texts seen and the values left in the settings. The sheet stays loaded between openings within a
// test, which several tests rely on, while init() and cleanup() unload it so that no page or
// choice passes to the next test.
class TestFrmPXLN_p : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    // The old sheet goes first, then the shared state is reset, and the common values are set
    // last. A test overrides them in its own body, before its first opening.
    void init() {
        decharge<frmPXLN_p>();
        laisseEvenements();
        nettoyageTest();
        selection.nomPoste = "TAVEL";
        reseau.rapportImpedance = 1;
        reseau.longueurLigne = 30;
        // Reactance 10 over length 30 is 0.3333 per unit of length, which affichage() expects to
        // read as 333,3.
        reseau.xLigne = 10;
        // A sheet confirmed once: a voltage and a threshold the device takes.
        R.PXLN_parametres[1] = 110.0;
        // These two differ from the first-opening values or match them on purpose: reglesDeSaisie
        // expects 0,5 and 5 back after a refusal. Elements left unset show the usual values, such
        // as 2 for Iseuil_divers.
        R.PXLN_parametres[14] = 0.5;
        R.PXLN_parametres[17] = 5.0;
    }
    // Qt Test runs this after a failed check too, so a sheet left loaded by a failing test is
    // still discarded.
    void cleanup() {
        decharge<frmPXLN_p>();
        laisseEvenements();
    }

    void premiereOuvertureEtOK() {
        // Nothing confirmed yet: the first items and the device's usual
        // values, which OK takes as they stand: a user who changes one list
        // only confirms at once. The signal emission is the settings
        // window's (none set: blocking overreach, by zone 5), chosen there.
        R.PXLN_parametres = {};
        QStringList listes, boites, messages;
        QString titre;
        bool masquee = false;
        ouvre([&](QDialog* d) {
            titre = d->windowTitle();
            // The texts are gathered in this order and compared as a whole with the expected lists
            // below, so a name added here needs its text at the same place there.
            for (const char* n : {"Fréquence", "HF", "Mode_WI", "confu", "DECL_WI", "SEUIL_WI", "EMISSIO_WI", "TypeDecl",
                                  "VerrWI", "Verr1", "SEALIN", "VERRENC", "EMISSIO", "ENCMONO"})
                listes << texte(d, n);
            for (const char* n : {"Tension", "seuilCONFU", "Tempdec", "TEMPVER", "Tempo_FFUS", "ISeuil",
                                  "SEALIN_seuil", "Iseuil_divers"})
                boites << texte(d, n);
            QVERIFY(!controle<QComboBox>(d, "HF")->isEditable());
            QVERIFY(!controle<QComboBox>(d, "EMISSIO_WI")->isEnabled());
            // Waits for a message that should not come: if OK did object, its text would land in
            // the list and fail the comparison instead of blocking the test.
            litMessage(messages);
            choisit(d, "HF", 2);
            controle<QPushButton>(d, "Command1")->click();
            masquee = d->isHidden();
            // Drops the unused message script, which would otherwise answer the next modal window.
            ScriptModal::vide();
        }, "");
        QCOMPARE(titre, QString("VORTELINE [TAVEL]"));
        QCOMPARE(listes, (QStringList{"50", "NO : neither blocking suppresion nor presence of carrier",
                                      "0 : Weak Infeed and echo mode disabled", "0 : no", "0 : single phase tripping",
                                      "0 : 0,05 In", "EZ5 : blocking signal emission by zone 5",
                                      "0 :    three phase tripping in any case", "0 : no blocking of Weak Infeed",
                                      "0 : Zone 1 not independant from out of step", "0 : yes", "1 : no blocking",
                                      "0 : no signal emission", "0 : no"}));
        QCOMPARE(boites, (QStringList{"100", "0,7", "0", "0", "5", "0", "0,0", "2"}));
        QVERIFY(masquee);
        QCOMPARE(messages, QStringList());
        const auto& p = R.PXLN_parametres;
        // Lists are stored as their zero-based position in an int16_t and boxes as a double. The
        // position is not the number in the text: element 12 is 0 while VERRENC shows "1 : no
        // blocking".
        QCOMPARE(p[0], QVariant::fromValue<int16_t>(0));
        QCOMPARE(p[2], QVariant::fromValue<int16_t>(2));
        QCOMPARE(p[12], QVariant::fromValue<int16_t>(0));
        QCOMPARE(p[7], QVariant::fromValue<int16_t>(2));
        QCOMPARE(p[1], QVariant(100.0));
        QCOMPARE(p[14], QVariant(0.7));
        QCOMPARE(p[15], QVariant(0.0));
        QCOMPARE(p[17], QVariant(5.0));
        QCOMPARE(p[20], QVariant(2.0));
        // This element stays invalid after OK, which shows that confirming does not fill the whole
        // array.
        QVERIFY(!p[22].isValid());
    }

    // Each row: a box, what is typed, what it shows once left, whether it
    // is refused, what OK then stores. A value outside the box's range is
    // refused naming it and the box keeps its value; one inside is rounded
    // to the box's format without a word.
    void reglesDeSaisie_data() {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("affiche");
        QTest::addColumn<QString>("plage");  // empty: taken
        // For a refused value this is the earlier one, since OK then stores what the box went back
        // to: 150 typed over 110 stores 110.
        QTest::addColumn<double>("stocke");
        QTest::newRow("voltage 150") << "Tension" << "150" << "110" << "from 40 to 120" << 110.0;
        QTest::newRow("voltage 39") << "Tension" << "39" << "110" << "from 40 to 120" << 110.0;
        // Whole volts: a fraction is refused.
        QTest::newRow("voltage 99.6") << "Tension" << "99,6" << "110" << "from 40 to 120" << 110.0;
        QTest::newRow("voltage 100") << "Tension" << "100" << "100" << "" << 100.0;
        // The ranges their captions give.
        QTest::newRow("alarm timer 0") << "Tempo_FFUS" << "0" << "5" << "from 1 to 20" << 5.0;
        QTest::newRow("alarm timer 21") << "Tempo_FFUS" << "21" << "5" << "from 1 to 20" << 5.0;
        QTest::newRow("confirmation 0") << "seuilCONFU" << "0" << "0,5" << "from 0,2 to 1" << 0.5;
        QTest::newRow("confirmation 1.5") << "seuilCONFU" << "1,5" << "0,5" << "from 0,2 to 1" << 0.5;
        QTest::newRow("confirmation 0.35") << "seuilCONFU" << "0,35" << "0,35" << "" << 0.35;
        // Inside 1 to 10 but refused, because this box takes whole values as the voltage does; 3
        // is taken.
        QTest::newRow("enclosing 2.6") << "Iseuil_divers" << "2,6" << "2" << "from 1 to 10" << 2.0;
        QTest::newRow("enclosing 3") << "Iseuil_divers" << "3" << "3" << "" << 3.0;
        QTest::newRow("enclosing 10.6") << "Iseuil_divers" << "10,6" << "2" << "from 1 to 10" << 2.0;
        QTest::newRow("enclosing 0") << "Iseuil_divers" << "0" << "2" << "from 1 to 10" << 2.0;
        QTest::newRow("holding threshold -2") << "SEALIN_seuil" << "-2" << "0,0" << "from 0 to 10" << 0.0;
        QTest::newRow("fuse threshold -3") << "ISeuil" << "-3" << "0" << "from 0 to 10" << 0.0;
        // The half rounds up to two decimals, and OK stores the rounded 0.13 shown rather than the
        // 0.125 typed.
        QTest::newRow("fuse threshold 0.125") << "ISeuil" << "0,125" << "0,13" << "" << 0.13;
        QTest::newRow("weak infeed delay 1000") << "Tempdec" << "1000" << "0" << "from 0 to 999" << 0.0;
        QTest::newRow("not a number") << "TEMPVER" << "12a" << "0" << "from 0 to 999" << 0.0;
        // 1e400 exceeds the largest double, about 1.8e308, so it must be refused like any value
        // out of range and never reach the settings.
        QTest::newRow("beyond any number") << "ISeuil" << "1e400" << "0" << "from 0 to 10" << 0.0;
    }
    void reglesDeSaisie() {
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, affiche);
        QFETCH(QString, plage);
        QFETCH(double, stocke);
        // A row knows its box by control name; the matching entry of the parameter table gives the
        // index under which OK stores it.
        const int element = [&] {
            for (int k = 0; k < nombreParametresPXLN; ++k)
                if (QString::fromUtf8(parametrePXLN(k).controle) == boite) return k;
            return -1;
        }();
        QString message;
        ouvre([&](QDialog* d) {
            // Queued from inside the sheet's own script, just before typing, because a refusal
            // opens its message while the box is being left.
            ScriptModal::ajoute([&](QDialog* m) {
                if (auto* t = m->findChild<QPlainTextEdit*>()) message = t->toPlainText();
                if (auto* b = m->findChild<QPushButton*>("lblMessage")) b->click();
            });
            saisit(controle<QLineEdit>(d, boite), saisi);
            // A failed comparison returns from this lambda, not from the test, so ouvre() still
            // presses OK and the sheet closes.
            QCOMPARE(texte(d, boite), affiche);
        });
        // Works both ways: a refusal without a message fails, and so does a message for a value
        // that was taken.
        QCOMPARE(message.isEmpty(), plage.isEmpty());
        if (!plage.isEmpty()) {
            QVERIFY2(message.contains("\"" + saisi + "\""), qPrintable(message));
            QVERIFY2(message.contains("Accepted values: " + plage + "."), qPrintable(message));
        }
        // A value that was taken opened no message, so its answering script is still queued and
        // must not reach the next row.
        ScriptModal::vide();
        QCOMPARE(R.PXLN_parametres[size_t(element)].toDouble(), stocke);
    }

    void listeEtAnnulation() {
        ouvre([](QDialog* d) { choisit(d, "VERRENC", 2); });
        QCOMPARE(R.PXLN_parametres[12], QVariant::fromValue<int16_t>(2));
        // Cancel keeps nothing of the edit; the next opening shows the
        // stored choice and the page last in front.
        ouvre(
            [](QDialog* d) {
                choisit(d, "VERRENC", 3);
                QTest::mouseClick(controle(d, "TitreOnglet(4)"), Qt::LeftButton);
            },
            "Command2");
        QCOMPARE(R.PXLN_parametres[12], QVariant::fromValue<int16_t>(2));
        // Escape and the close box do what Cancel does.
        for (const QString comment : {"Escape", "close"}) {
            // Read inside the script, right after the key or the close, to show that the sheet
            // goes at once.
            bool cachee = false;
            ouvre(
                [&](QDialog* d) {
                    choisit(d, "VERRENC", 3);
                    if (comment == "Escape")
                        QTest::keyClick(d, Qt::Key_Escape);
                    else
                        d->close();
                    cachee = !d->isVisible();
                },
                "");
            QVERIFY2(cachee, qPrintable(comment));
            // Closing hides the sheet without unloading it; the page in front survives on that
            // same object.
            QVERIFY(estChargee<frmPXLN_p>());
            QCOMPARE(R.PXLN_parametres[12], QVariant::fromValue<int16_t>(2));
        }
        QString choix;
        QWidget* devant = nullptr;
        ouvre([&](QDialog* d) {
            choix = texte(d, "VERRENC");
            devant = d->findChild<QStackedWidget*>()->currentWidget();
        }, "Command2");
        // Position 2 carries the text numbered 3, as the entries count from 1. The abandoned
        // position 3 would show another text.
        QCOMPARE(choix, QString("3 : blocking for t3"));
        QCOMPARE(devant->objectName(), QString("options(4)"));
        QCOMPARE(charge<frmPXLN_p>()->ongletCourant, int16_t(4));
    }

    // Each list is wide enough for its longest entry, on every page.
    void listesLisibles() {
        // Collects every entry cut off before failing, so one run names them all.
        QStringList coupees;
        ouvre(
            [&](QDialog* d) {
                auto* f = static_cast<frmPXLN_p*>(d);
                for (int16_t page = 0; page < 5; ++page) {
                    f->changeOnglet(page);
                    // Lets the new page be laid out before it is measured; widths read earlier
                    // could be those from before the change.
                    laisseEvenements();
                    for (QComboBox* c : f->findChildren<QComboBox*>()) {
                        // The search returns the lists of all pages; those on hidden pages are
                        // measured when their own page is in front.
                        if (!c->isVisible()) continue;
                        QStyleOptionComboBox o;
                        o.initFrom(c);
                        // initFrom() fills in only the general widget state, so the editable flag,
                        // which can change the text area, is copied by hand.
                        o.editable = c->isEditable();
                        const int place =
                            c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
                        for (int i = 0; i < c->count(); ++i)
                            if (c->fontMetrics().horizontalAdvance(c->itemText(i)) > place)
                                coupees << c->objectName() + ": " + c->itemText(i);
                    }
                }
            },
            "Command2");
        QVERIFY2(coupees.isEmpty(), qPrintable(coupees.join("\n")));
    }

    // Kept loaded, the sheet takes the title of the selection it is shown
    // for.
    void titreDeLaSelection() {
        QString titre;
        ouvre([](QDialog*) {}, "Command2");
        // The first opening was for TAVEL and left the sheet loaded, so the new title can come
        // only from showing it again.
        selection.nomPoste = "LAVAL";
        ouvre([&](QDialog* d) { titre = d->windowTitle(); }, "Command2");
        QCOMPARE(titre, QString("VORTELINE [LAVAL]"));
    }

    void affichage() {
        reseau.typeLigne = 1;
        reseau.roLigne = 30;
        reseau.courantSecondaire = 5;
        R.SA511_Teleaction = false;
        R.PXLN_maitre = true;
        // The index is the zone number: element 2, 120.1, is the one expected in Réac_zone(2).
        R.SA511_x = {0, 80, 120.1, 150, 150, 50};
        R.Epac_rmoc_bt = 72;
        R.PXLN_Td = 50;
        // Programme 3 is shown as 4 in TypeVerr, with the comment for zones 1, 2 and 3.
        R.SA511_programmeBlocage = 3;
        R.PXLN_IoActif = true;
        R.PXLN_io = 20;
        R.Epac_chkIi = false;
        R.Epac_mono = 3;
        R.Epac_verrEmission = true;
        R.SA511_deltar = 1.88;
        R.Epac_tempo = 4000;
        QMap<QString, QString> vu;
        const QStringList noms{"Intensité", "Longueur", "Réactance_directe", "Résistance_homopolaire",
                               "Ligne_double_commentaire", "tempo", "Réac_zone(2)", "rmoc", "Type_téléaction",
                               "Type_téléaction_commentaire", "TypeVerr", "TypeVerr_commentaire", "VerrEmission",
                               "VerrEmission_commentaire", "SPIR(0)", "SPIR_comm(0)", "SPIR(1)", "SPII(0)",
                               "SPII_comm(0)", "BDPOMP", "TEMPO_pomp", "TypeDecl_divers"};
        ouvre([&](QDialog* d) {
            for (const QString& n : noms) vu[n] = texte(d, n);
        }, "Command2");
        const QStringList attendu{"5", "30", "333,3", "1000", "double circuit line without communication between the PXLN",
                                  "50", "120,1", "72", "PAS", "No signalling scheme", "4",
                                  "blocking suppression zone 1, 2 and 3", "1", "blocking of emission", "1", "yes", "20",
                                  "0", "No", "1,88", "4000", "BAN1"};
        // Names and expected texts are paired by position, so both lists must keep the same length
        // and order.
        for (int i = 0; i < noms.size(); ++i) QCOMPARE(vu[noms[i]], attendu[i]);
    }

    void temporisations_data() {
        QTest::addColumn<int>("t1");
        QTest::addColumn<int>("t2");
        QTest::addColumn<QString>("affiche1");
        QTest::addColumn<QString>("affiche2");
        QTest::newRow("95") << 95 << 95 << "95" << "100";
        // 104 gives 100, not 105: from 100 the first timer moves by tens, though 95 stood below
        // it. The second goes by tens there too, 95 to 100 and 94 to 90, halves going up.
        QTest::newRow("104 and 94") << 104 << 94 << "100" << "90";
        QTest::newRow("105") << 105 << 105 << "110" << "110";
    }
    void temporisations() {
        QFETCH(int, t1);
        QFETCH(int, t2);
        QFETCH(QString, affiche1);
        QFETCH(QString, affiche2);
        R.SA511_tempo[1] = t1;
        R.SA511_tempo[2] = t2;
        // Typed in the settings window.
        regleTemporisation(cleTemporisation("SA511_tempo", 1));
        regleTemporisation(cleTemporisation("SA511_tempo", 2));
        QString vu1, vu2;
        ouvre([&](QDialog* d) {
            vu1 = texte(d, "Tempo_zone(1)");
            vu2 = texte(d, "Tempo_zone(2)");
        }, "Command2");
        QCOMPARE(vu1, affiche1);
        QCOMPARE(vu2, affiche2);
    }

    void sansLongueurLeRemplissageVaJusquauBout() {
        // No length: the per-km values are left empty, everything after them
        // is filled, and OK stores valid list positions.
        reseau.longueurLigne = 0;
        R.Epac_mono = 2;
        QString directe, declenchement, liste;
        ouvre([&](QDialog* d) {
            directe = texte(d, "Réactance_directe");
            declenchement = texte(d, "TypeDecl_divers");
            liste = texte(d, "ENCMONO");
        });
        // A null QString compares equal to an empty one, so this accepts a blank label; a missing
        // control would give the marker text instead.
        QCOMPARE(directe, QString());
        QCOMPARE(declenchement, QString("MONO"));
        QCOMPARE(liste, QString("0 : no"));
        QCOMPARE(core.numeroErreur, int16_t(0));
        // Zero is the position of "0 : no"; a list with nothing selected would give -1.
        QCOMPARE(R.PXLN_parametres[21], QVariant::fromValue<int16_t>(0));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestFrmPXLN_p)
#include "tst_frmPXLN_p.moc"
