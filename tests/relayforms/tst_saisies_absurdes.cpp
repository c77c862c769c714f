// Values no setting can take, typed into the entry boxes of the twelve
// settings windows: each is refused as any other refused entry is (message,
// box text and settings put back), and no label or window grows with a
// number.
#include "core/fenetres.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "persistence/base.h"
#include "core/selection.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "app/frmDemarre.h"
#include "relayforms/fenetre_reglage.h"
#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmEpac.h"
#include "relayforms/frmPD3A.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmPXLC.h"
#include "relayforms/frmPXLN.h"
#include "relayforms/frmPXLP.h"
#include "relayforms/frmRAZOA.h"
#include "relayforms/frmREL100.h"
#include "relayforms/frmREZ1.h"
#include "relayforms/frmRXAP.h"
#include "relayforms/frmS321.h"
#include "relayforms/frmSA511.h"
#include "relaycalc/reglages.h"
#include "reseau_test.h"
#include "../persistence/base_test.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <functional>
#include <map>

namespace {
EtatReglages& R = reglages;

// Done with a box: the focus the refusals gave it leaves it now, so that a
// refusal as it goes is not taken for the next box's.
void quitteLaBoite(QWidget* d) {
    if (QWidget* f = d->focusWidget()) f->clearFocus();
    laisseEvenements();
    ScriptModal::vide();
    core.numeroErreur = 0;
}

// Puts back into the box the value it held (one every rule takes), then
// leaves it.
void remetPuisQuitte(QWidget* d, QLineEdit* b, const QString& avant) {
    if (b && b->text() != avant) {
        saisit(b, avant);
        ScriptModal::vide();
    }
    quitteLaBoite(d);
}

// A box the user can reach: none of its frames hidden (the page behind the
// one in front does not count).
bool accessible(QWidget* b) {
    for (QWidget* w = b; w; w = w->parentWidget()) {
        if (w->objectName().startsWith("Options(", Qt::CaseInsensitive)) return true;
        if (w->isHidden()) return false;
    }
    return true;
}

// One row per model.
void tousLesModeles() {
    QTest::addColumn<int>("modele");
    const char* noms[] = {"", "SA 511", "EPAC", "PD3A", "PDS", "PXLC", "PXLP", "PXLN", "RAZOA", "REL 100",
                          "REZ1", "RXAP", "S321-5"};
    for (int m = 1; m <= 12; ++m) QTest::newRow(noms[m]) << m;
}

// The model's window loaded on its proposal, the row's model current.
void chargeSurProposition(int modele) {
    selection.typeProtection = int16_t(modele);
    core.modeReglerTout = true;
    chargeFenetreReglage(modele);
    core.modeReglerTout = false;
}

// The window's boxes, each followed: a rule may unload the window.
QList<QPointer<BoiteTexte>> boitesSuivies(QDialog* d) {
    QList<QPointer<BoiteTexte>> liste;
    for (BoiteTexte* b : d->findChildren<BoiteTexte*>()) liste << b;
    return liste;
}

// Types the text into the box and leaves it: the message of its refusal,
// empty when the box takes it.
QString messageDeSaisie(QLineEdit* b, const QString& saisi) {
    QString message;
    reglage_test::litMessage(&message);
    saisit(b, saisi);
    ScriptModal::vide();
    core.numeroErreur = 0;
    return message;
}

void dechargeTout() {
    dechargeFenetresReglage();
    laisseEvenements();
}

// The settings a row of the table watches.
const std::map<QString, std::function<double()>>& variables() {
    static const std::map<QString, std::function<double()>> v = {
        {"PXLC_ir", [] { return R.PXLC_ir; }},
        {"PD3A_ko_reg", [] { return R.PD3A_ko_reg; }},
        {"PXLC_X5_bT", [] { return R.PXLC_X5_bT; }},
        {"RXAP_excap", [] { return R.RXAP_excap; }},
        {"SA511_x1", [] { return R.SA511_x[1]; }},
        {"Epac_rmoc_bt", [] { return R.Epac_rmoc_bt; }},
        {"SA511_deltar", [] { return R.SA511_deltar; }},
        {"Epac_tempo", [] { return R.Epac_tempo; }},
        {"REL100_rn3", [] { return R.REL100_rn3; }},
        {"REL100_kn1", [] { return R.REL100_kn1; }},
        {"PD3A_X1_HT", [] { return R.PD3A_X1_HT; }},
        {"PDS_X1_bt", [] { return R.PDS_X1_bt; }},
        {"SA511_act", [] { return double(R.SA511_act); }},
        {"SA511_r1", [] { return R.SA511_r1; }},
        {"REZ1_x_apdes", [] { return R.REZ1_x_apdes; }},
        {"PXLC_pselrdesbt", [] { return R.PXLC_pselrdesbt; }},
    };
    return v;
}

// The numbers of the model's values as its writer stores them that are not
// finite or lie beyond any setting (positions in the record); the record is
// written in a transaction undone at once.
QStringList valeursAbsurdes() {
    selection.idReglageCourant = 1;
    initPositionTR();
    QStringList absurdes;
    debutTransaction();
    sauveValeursModele();
    const int32_t ecrites = selection.positionTR;
    QSqlQuery q = execute(R"(SELECT "id_pos", "Valeur" FROM "TR" WHERE "id_key" = 1 ORDER BY "id_pos")");
    int32_t lues = 0;
    while (q.next()) {
        ++lues;
        bool nombre = false;
        const double v = q.value(1).toDouble(&nombre);
        if (nombre && (!std::isfinite(v) || std::fabs(v) > 1e9))
            absurdes << QStringLiteral("%1=%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
    }
    q.finish();
    annuleTransaction();
    if (lues != ecrites) absurdes << QStringLiteral("%1 of %2 values stored").arg(lues).arg(ecrites);
    return absurdes;
}

// The window's size once its layout has taken in every change.
QSize taille(QWidget* d) {
    laisseEvenements();
    if (d->layout()) d->layout()->activate();
    laisseEvenements();
    return d->size();
}
}  // namespace

class TestSaisiesAbsurdes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        MORCEAU_SEUL();
        dechargeTout();
        nettoyageTest();
        reseauMaille225(5);
        reseau.rapportTC = 1000;
        reseau.puissanceApparenteMax = 250;
        reseau.puissanceActiveMax = 210;
    }
    void cleanup() {
        // No box keeps a focus whose loss would run its rule once unloaded.
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        laisseEvenements();
        ScriptModal::vide();
        dechargeTout();
        decharge<frmDémarre>();
        laisseEvenements();
    }

    // Each row: the model, the box, what is typed. The entry is refused with
    // the message of a refused entry; the box gets its text back and the
    // setting, read again by OK, keeps its value.
    void refusees_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("variable");
        QTest::newRow("PXLC ir 1e300") << 5 << "txtir" << "1e300" << "PXLC_ir";
        QTest::newRow("PXLC ir negative") << 5 << "txtir" << "-1" << "PXLC_ir";
        QTest::newRow("PXLC ko 1e300") << 5 << "txtko" << "1e300" << "PD3A_ko_reg";
        QTest::newRow("PXLC ko negative") << 5 << "txtko" << "-1" << "PD3A_ko_reg";
        QTest::newRow("PXLC k5 1e300") << 5 << "txtpk5" << "1e300" << "PXLC_X5_bT";
        QTest::newRow("PXLC PSEL resistance beyond its range") << 5 << "txtpselrdésbt" << "10000" << "PXLC_pselrdesbt";
        QTest::newRow("PXLP ko 1e300") << 6 << "txtko" << "1e300" << "PD3A_ko_reg";
        QTest::newRow("RXAP out of step excentricity 1e300") << 11 << "txtexcap" << "1e300" << "RXAP_excap";
        QTest::newRow("RXAP out of step excentricity 0.8") << 11 << "txtexcap" << "0.8" << "RXAP_excap";
        QTest::newRow("EPAC zone 1e300") << 2 << "txtX(1)" << "1e300" << "SA511_x1";
        QTest::newRow("EPAC zone beyond 200") << 2 << "txtX(1)" << "250" << "SA511_x1";
        QTest::newRow("EPAC resistance negative") << 2 << "txt_rmoc_bt" << "-5" << "Epac_rmoc_bt";
        QTest::newRow("EPAC out of step timer beyond 30 s") << 2 << "txt_tempo" << "40000" << "Epac_tempo";
        QTest::newRow("REL 100 RN3 1e300") << 9 << "txtrn3" << "1e300" << "REL100_rn3";
        QTest::newRow("REL 100 KN1 1e300") << 9 << "txtkn1" << "1e300" << "REL100_kn1";
        QTest::newRow("PXLN zone beyond 200 %") << 7 << "txtX(1)" << "250" << "SA511_x1";
        QTest::newRow("PDS X1 0") << 4 << "txtX1_bt" << "0" << "PDS_X1_bt";
        QTest::newRow("SA 511 blocking duration beyond 32 s") << 1 << "txtact" << "100" << "SA511_act";
        QTest::newRow("SA 511 first zone resistance 1e300") << 1 << "txtr1" << "1e300" << "SA511_r1";
        // The calculation divides by the first zone reactance: 0 is refused.
        QTest::newRow("SA 511 first zone reactance 0") << 1 << "txtx1" << "0" << "SA511_x1";
        QTest::newRow("SA 511 out of step band beyond 50") << 1 << "txtdeltar" << "60" << "SA511_deltar";
        QTest::newRow("REZ1 Xp 1e300") << 10 << "txt_x_apdes" << "1e300" << "REZ1_x_apdes";
    }
    void refusees() {
        QFETCH(int, modele);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, variable);
        const auto lit = variables().at(variable);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        core.modeReglerTout = false;
        double avant = 0;
        QString texteAvant, texteApres, message;
        ScriptModal::ajoute([&](QDialog* d) {
            auto* b = controle<QLineEdit>(d, boite);
            QVERIFY2(b, qPrintable(boite));
            texteAvant = b->text();
            avant = lit();
            reglage_test::litMessage(&message);
            saisit(b, saisi);
            texteApres = b->text();
            QCOMPARE(core.numeroErreur, int16_t(0));
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(modele);
        QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(saisi)), qPrintable(message));
        QVERIFY2(message.contains("Accepted values: from"), qPrintable(message));
        QCOMPARE(texteApres, texteAvant);
        QCOMPARE(lit(), avant);
    }

    // Each row: a model whose every box tells its true range. Numbers far
    // beyond any setting and an empty box, typed into each box: a box either
    // holds the value as its rule does or refuses it naming itself and its
    // own range, never the default bound; an empty box is taken as 0, or
    // refused on its own where 0 is one of the box's values.
    void plagesVraies_data() { tousLesModeles(); }
    void plagesVraies() {
        QFETCH(int, modele);
        chargeSurProposition(modele);
        // The bound of a box no window gave a range.
        const QString defaut = QStringLiteral("100000");
        QStringList fautes;
        int boites = 0;
        ScriptModal::ajoute([&](QDialog* d) {
            for (const QPointer<BoiteTexte>& b : boitesSuivies(d)) {
                if (!b || !accessible(b)) continue;
                ++boites;
                QString messageZero;
                for (const QString& saisi : {QStringLiteral("1e300"), QStringLiteral("-1e300"), QStringLiteral("1e9"),
                                             QStringLiteral("-1e9"), QStringLiteral("0"), QString()}) {
                    if (!b) break;
                    const QString avant = b->text();
                    const QString message = messageDeSaisie(b, saisi);
                    const QString quoi = QStringLiteral("%1 \"%2\": ").arg(b->objectName(), saisi);
                    if (message.contains(defaut)) fautes << quoi + message;
                    if (!message.isEmpty() && !message.startsWith(nomSaisie(b) + ": "))
                        fautes << quoi + "no caption: " + message;
                    if (!message.isEmpty() && nomSaisie(b).isEmpty()) fautes << quoi + "no caption";
                    if (saisi == "0") messageZero = message;
                    // Emptied, a box refuses as it refuses 0; where 0 is one
                    // of its values, it may refuse the empty box on its own,
                    // naming its range.
                    const bool refusDuVide = messageZero.isEmpty() &&
                                             message.startsWith(nomSaisie(b) + ": an empty box, read as 0, ") &&
                                             message.contains("Accepted values: from");
                    if (saisi.isEmpty() && message != QString(messageZero).replace("\"0\"", "an empty box, read as 0,") &&
                        !refusDuVide)
                        fautes << quoi + message + " / " + messageZero;
                    remetPuisQuitte(d, b, avant);
                }
            }
            d->hide();
        });
        montreFenetreReglage(modele);
        QVERIFY(boites > 0);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 12).join("\n")));
    }

    // Each row: a model. Every box of its window that takes whole numbers
    // (its format shows no decimal: timers, angles, wheels) refuses a number
    // with a fraction under either locale, naming itself and that it takes
    // whole numbers, and keeps its text.
    void fractionsRefusees_data() { tousLesModeles(); }
    void fractionsRefusees() {
        QFETCH(int, modele);
        chargeSurProposition(modele);
        const auto remet = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); });
        QStringList fautes;
        int boites = 0;
        ScriptModal::ajoute([&](QDialog* d) {
            for (const QPointer<BoiteTexte>& b : boitesSuivies(d)) {
                if (!b || !accessible(b) || !b->isEnabled() || !boiteEntiere(b)) continue;
                ++boites;
                for (bool francais : {true, false}) {
                    QLocale::setDefault(francais ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
                    for (const QString& saisi : {QStringLiteral("1,5"), QStringLiteral("1.500"), QStringLiteral("1 234,5")}) {
                        if (!b) break;
                        const QString avant = b->text();
                        const QString message = messageDeSaisie(b, saisi);
                        // Quoted as the box shows it, its first comma made the
                        // decimal mark where the locale's is a point.
                        const QString attendu = "\" is not a whole number: this box takes whole numbers only.";
                        if (!message.startsWith(nomSaisie(b) + ": \"") || !message.contains(attendu))
                            fautes << QStringLiteral("%1 \"%2\": %3").arg(b->objectName(), saisi, message);
                        if (b->text() != avant) fautes << b->objectName() + " shows " + b->text() + " for " + avant;
                        quitteLaBoite(d);
                    }
                }
            }
            d->hide();
        });
        montreFenetreReglage(modele);
        QVERIFY(boites > 0);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 12).join("\n")));
    }

    // A tab letter pressed while a box is being edited leaves the box first:
    // the value it refuses never reaches the page that the letter saves.
    void lettreApresSaisie() {
        core.modeReglerTout = true;
        chargeFenetreReglage(5);
        core.modeReglerTout = false;
        const double avant = R.PD3A_ko_reg;
        bool focus = false;
        QString message, texteApres;
        int onglet = -1;
        ScriptModal::ajoute([&](QDialog* d) {
            d->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(d, delaiBloque));
            reglage_test::clique(d, "TitreOnglet(1)");
            auto* ko = controle<QLineEdit>(d, "txtko");
            ko->setFocus(Qt::TabFocusReason);
            focus = ko->hasFocus();
            ko->setText("1e300");
            reglage_test::litMessage(&message);
            QTest::keyClick(d, 'Z');
            texteApres = ko->text();
            onglet = charge<frmPXLC>()->ongletCourant;
            reglage_test::clique(d, "Command1");
        });
        montreFenetreReglage(5);
        QVERIFY(focus);
        QVERIFY2(message.contains("\"1e300\" is out of range."), qPrintable(message));
        QVERIFY(texteApres != "1e300");
        // The letter is dropped with the refused entry.
        QCOMPARE(onglet, 1);
        QCOMPARE(R.PD3A_ko_reg, avant);
    }

    // Each row: a model. Every entry box of its window has a range of its
    // own, and any refusal names it (never the frame's default) whatever was
    // typed; a number far beyond any setting is refused, never held; the
    // reason fits what was typed (a number too large to hold is too large,
    // one too small to hold reads 0, blanks are an empty box, "nan" and
    // "inf" are no numbers).
    void plagesDesBoites_data() { tousLesModeles(); }
    void plagesDesBoites() {
        QFETCH(int, modele);
        chargeSurProposition(modele);
        QStringList fautes;
        int refus = 0;
        const QString minuscule = "0," + QString(400, '0') + "1";
        const QStringList hostiles = {"1e300", "-1e300", "abc", "nan", "inf", QString(400, '9'), "-" + QString(400, '9'),
                                      "   ", minuscule, "1e-401", "1e400"};
        ScriptModal::ajoute([&](QDialog* d) {
            for (const QPointer<BoiteTexte>& b : boitesSuivies(d)) {
                if (!b) continue;
                if (!aPlage(b)) fautes << b->objectName() + ": no range";
                if (!accessible(b)) continue;
                for (const QString& h : hostiles) {
                    if (!b) break;
                    const QString avant = b->text();
                    core.texteMessage.clear();
                    saisit(b, h);
                    ScriptModal::vide();
                    core.numeroErreur = 0;
                    const QString m = core.texteMessage;
                    const QString cas = QStringLiteral("%1 \"%2\": ").arg(b->objectName(), h.left(12));
                    const bool demesure = h.contains("300") || (h.size() > 100 && !h.startsWith("0,"));
                    if (m.isEmpty()) {
                        if (demesure || h == "abc" || h == "nan" || h == "inf" || h == "1e400")
                            fautes << cas + "taken as " + b->text();
                        remetPuisQuitte(d, b, avant);
                        continue;
                    }
                    quitteLaBoite(d);
                    ++refus;
                    if (!m.startsWith(nomSaisie(b) + ": ") || nomSaisie(b).isEmpty()) fautes << cas + "no caption: " + m;
                    if (!m.contains("\r\nAccepted values: from") && !m.contains("\r\nNo value is accepted"))
                        fautes << cas + "no range: " + m;
                    if (m.contains("from -100000 to 100000")) fautes << cas + m;
                    if ((h == "abc" || h == "nan" || h == "inf") && !m.contains("\" is not a number."))
                        fautes << cas + m;
                    if (((h.size() > 100 && !h.startsWith("0,")) || h == "1e400") && !m.contains("is too large."))
                        fautes << cas + m;
                    // Read as 0: refused as 0 is, never as text or as too large.
                    if (h == "   " && !m.contains(": an empty box, read as 0, ")) fautes << cas + m;
                    if ((h == "   " || h == minuscule || h == "1e-401") &&
                        (m.contains("is not a number.") || m.contains("is too large.")))
                        fautes << cas + m;
                }
            }
            d->hide();
        });
        montreFenetreReglage(modele);
        QVERIFY(refus > 0);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 10).join("\n")));
    }

    // Each row: a model. Both bounds of every box's range are values the box
    // takes as they stand (no range is wider than its setting), typed one
    // box at a time from the window as proposed.
    void bornesPrises_data() { tousLesModeles(); }
    void bornesPrises() {
        QFETCH(int, modele);
        chargeSurProposition(modele);
        QStringList fautes;
        ScriptModal::ajoute([&](QDialog* d) {
            for (const QPointer<BoiteTexte>& b : boitesSuivies(d)) {
                double bas = 0, haut = 0;
                if (!b || !accessible(b) || !plageDe(b, bas, haut)) continue;
                const QString avant = b->text();
                for (const double v : {bas, haut}) {
                    if (!b) break;
                    // Each bound from the value the box had, as the
                    // other boxes then stand.
                    if (!plageDe(b, bas, haut)) break;
                    const QString borne = formateNombre(v, b->format());
                    core.texteMessage.clear();
                    saisit(b, borne);
                    ScriptModal::vide();
                    core.numeroErreur = 0;
                    const QString m = core.texteMessage;
                    // (A calculation that cannot use a bound on this line is
                    // the calculation's, not the range's.)
                    if (m.contains("cannot be used")) {
                    } else if (!m.isEmpty())
                        fautes << QStringLiteral("%1 %2: refused: %3").arg(b->objectName(), borne, m);
                    else if (b->text() != borne)
                        fautes << QStringLiteral("%1 %2: shows %3").arg(b->objectName(), borne, b->text());
                    remetPuisQuitte(d, b, avant);
                }
            }
            d->hide();
        });
        montreFenetreReglage(modele);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.mid(0, 12).join("\n")));
    }

    // Hostile texts into every entry box of the twelve windows: no value the
    // model stores becomes non-finite or absurd, and no window grows.
    void balayage_data() {
        QTest::addColumn<int>("modele");
        // Each window's boxes in four rows (every fourth box), so that a
        // window with many boxes does not make one long row.
        QTest::addColumn<int>("quart");
        for (int m = 1; m <= 12; ++m)
            for (int quart = 0; quart < 4; ++quart)
                QTest::addRow("%s, boxes %d of 4", qPrintable(modeleRelais(m)->nom), quart + 1) << m << quart;
    }
    void balayage() {
        QFETCH(int, modele);
        QFETCH(int, quart);
        BaseTest base;
        const QStringList hostiles = {"1e300", "-1e300", "1e-300", QString(400, '9'), "-" + QString(40, '7'),
                                      "123456789012345678901234567890", "nan", "inf", "-inf", "", "abc", "1e30"};
        QVERIFY(ouvreBase());
        selection.typeProtection = int16_t(modele);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        core.modeReglerTout = false;
        const QStringList depart = valeursAbsurdes();
        QVERIFY2(depart.isEmpty(), qPrintable(QString::number(modele) + ": " + depart.join(", ")));
        QStringList fautes;
        int boites = 0;
        ScriptModal::ajoute([&](QDialog* d) {
            QList<QPointer<BoiteTexte>> liste;
            for (BoiteTexte* b : d->findChildren<BoiteTexte*>()) liste << b;
            // The size with what a box shows while it has the focus (a
            // hint label), before any number is typed.
            for (const QPointer<BoiteTexte>& b : liste)
                if (b) saisit(b, b->text());
            ScriptModal::vide();
            const QSize t0 = taille(d);
            // The gap box grows with its gaps, and the window with it.
            auto* ecarts = d->findChild<QPlainTextEdit*>(QStringLiteral("txtEcarts"));
            const int e0 = ecarts ? ecarts->height() : 0;
            for (qsizetype i = quart; i < liste.size(); i += 4) {
                const QPointer<BoiteTexte>& b = liste[i];
                ++boites;
                for (const QString& h : hostiles) {
                    if (!b) break;
                    saisit(b, h);
                    // Then every page is read again, as a tab switch does.
                    if (auto* w = dynamic_cast<FenetreReglage*>(d)) w->valideOnglet(0);
                    core.numeroErreur = 0;
                    // The messages were answered by the script.
                    ScriptModal::vide();
                    const QStringList absurdes = valeursAbsurdes();
                    if (!absurdes.isEmpty())
                        fautes << QStringLiteral("%1 \"%2\": %3").arg(b->objectName(), h.left(12),
                                                                      absurdes.join(", "));
                    if (!b) {
                        fautes << QStringLiteral("the window unloaded itself");
                        return;
                    }
                    const QSize t = taille(d);
                    const int croissance = ecarts ? ecarts->height() - e0 : 0;
                    if (t.width() > t0.width() || t.height() - croissance > t0.height())
                        fautes << QStringLiteral("%1 \"%2\": window %3x%4 -> %5x%6")
                                      .arg(b->objectName(), h.left(12))
                                      .arg(t0.width())
                                      .arg(t0.height())
                                      .arg(t.width())
                                      .arg(t.height());
                }
            }
            d->hide();
        });
        montreFenetreReglage(modele);
        QVERIFY2(boites > 0, qPrintable(QString::number(modele)));
        QVERIFY2(fautes.isEmpty(), qPrintable(QString::number(modele) + ": " + fautes.mid(0, 10).join("\n")));
    }
};

QTEST_MAIN(TestSaisiesAbsurdes)
#include "tst_saisies_absurdes.moc"
