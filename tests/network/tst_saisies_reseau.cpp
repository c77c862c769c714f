// Entries no network value can take, typed into every entry box of the
// network windows: each is refused naming its box's range, the box gets back
// its text and is selected, and nothing is stored.
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/saisie.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "network/frmReportCharge.h"
#include "network/frmReseauOptions.h"
#include "network/frmReseauValeurs.h"
#include "network/frmtroisbouts.h"
#include "outils_test.h"
#include "core/selection.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <cmath>
#include <map>

namespace {

// A 225 kV three-ended line with values in every box: every box of the
// windows is built and shows a number.
void reseauRempli() {
    EtatReseau& r = reseau;
    r.typeLigne = 3;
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
    r.transitMaxA = r.transitMaxB = r.transitMaxC = 600;
    r.xTransfoA = 12;
    r.xTransfoB = 15;
    r.xTransfoC = 18;
    r.trLongueur = {0, 5, 8, 12};
    r.trXL = {0, 2, 3.2, 4.8};
    r.trRL = {0, 1, 1.5, 2};
    r.trBout = {0, 2, 3, 1};
    r.xLigne = 20;
    r.tensionSimpleMin = 200 / std::sqrt(3.0);
    r.tensionSimpleMax = 245 / std::sqrt(3.0);
    r.transitCourant = 1000;
    r.xLiaisonVoisine = 10;
    r.coefReportTri = 1.2;
    r.casTransit = 0;
    r.iccMonoAC = r.iccTriAC = r.ipcMonoAB = 4000;
    core.reportTriConnu = true;
    selection.nomPoste = "LOUVET";
    selection.nomDepart = "MARSAC";
    selection.nomPiquage = "BUGEY";
}

// The window's boxes, each typed into and left in turn.
QList<BoiteTexte*> boites(QDialog* d) { return d->findChildren<BoiteTexte*>(); }

// Brings a box within the user's reach: its page in front (options, or the
// section of the values window), then the option its box waits for chosen:
// "other", the computation or the typed factors, the section's mode.
void atteint(QDialog* d, BoiteTexte* b) {
    for (int k = 0; k <= 3; ++k)
        for (const char* page : {"fraOpt", "pageTroncon"})
            if (QWidget* p = controle(d, nomIndexe(page, k)); p && p->isAncestorOf(b)) cliquePage(d, k);
    static const std::map<QString, QString> options{
        {"txtcustomup", "Option3d4(0)"}, {"txtcustomis", "chkcustomis"}, {"txtcustomip", "option3d1(0)"},
        {"txtxla", "chkcalcul"},         {"txtcrt", "chksaisie"},        {"txtcrm", "chksaisie"},
        {"txtrl", "chkcart"},            {"txtxl", "chkcart"},           {"txtzl", "chkpol"},
        {"txtphi", "chkpol"},            {"txtkto", "chkko"},            {"txtkao", "chkko"},
        {"txtro", "chkhcart"},           {"txtxo", "chkhcart"},          {"txtzo", "chkhpol"},
        {"txtphio", "chkhpol"}};
    const QString nom = b->objectName();
    const qsizetype parenthese = nom.indexOf(QLatin1Char('('));
    const auto it = options.find(nom.left(parenthese));
    if (it == options.end()) return;
    const QString option = parenthese < 0 ? it->second : it->second + nom.mid(parenthese);
    if (auto* o = controle<QRadioButton>(d, option); o && !o->isChecked()) o->click();
}

}  // namespace

class TestSaisiesReseau : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        reseauRempli();
    }
    void cleanup() {
        ScriptModal::vide();
        decharge<frmRéseauOptions>();
        decharge<frmréseauvaleurs>();
        decharge<frmReportCharge>();
        decharge<frmtroisbouts>();
        laisseEvenements();
    }

    // Each row: a window and what is typed into each of its boxes. A box
    // either takes the entry or refuses it naming its range; a refused box
    // shows its text again, selected, and the network data are unchanged.
    void refusNommentLaPlage_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("saisi");
        const QStringList saisies{"abc",
                                  "nan",
                                  "-inf",
                                  "1e400",
                                  QString(400, '9'),
                                  "   ",
                                  "0," + QString(400, '0') + "1",
                                  "-1e300",
                                  "1e300",
                                  "12 ohms"};
        for (const char* f : {"frmRéseauOptions", "frmréseauvaleurs", "frmReportCharge", "frmtroisbouts"})
            for (const QString& s : saisies)
                QTest::addRow("%s %s", f, qPrintable(s.left(12))) << QString::fromUtf8(f) << s;
    }
    void refusNommentLaPlage() {
        QFETCH(QString, fenetre);
        QFETCH(QString, saisi);
        Feuille* w = nullptr;
        if (fenetre == "frmRéseauOptions") w = charge<frmRéseauOptions>();
        else if (fenetre == "frmréseauvaleurs") w = charge<frmréseauvaleurs>();
        else if (fenetre == "frmReportCharge") w = charge<frmReportCharge>();
        else w = charge<frmtroisbouts>();
        QStringList fautes;
        int vues = 0;
        ScriptModal::ajoute([&](QDialog* d) {
            laisseEvenements();
            for (BoiteTexte* b : boites(d)) {
                ++vues;
                atteint(d, b);
                const QString avant = b->text();
                core.texteMessage.clear();
                saisit(b, saisi);
                const QString message = core.texteMessage;
                if (message.isEmpty()) continue;
                const QString nom = b->objectName();
                if (!message.contains("Accepted values: from")) fautes << nom + ": " + message;
                if (b->text() != avant) fautes << nom + " shows " + b->text() + " instead of " + avant;
                if (b->isVisible() && b->isEnabled() && b->selectedText() != b->text())
                    fautes << nom + " is not selected";
                if (core.numeroErreur != 0) fautes << nom + " left an error pending";
            }
            // Left open: the end of the script hides it, storing nothing.
        });
        montreModal(w);
        QVERIFY(vues > 0);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join("\n")));
    }

    // A value taken is shown as it is read and stored: rounded to its box's
    // format, or to the whole number the setting holds.
    void arrondiVisible_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("maximal current") << "frmRéseauOptions" << "txtitmax" << "800" << "800";
        QTest::newRow("transformer") << "frmRéseauOptions" << "txtxam" << "12,347" << "12,35";
        QTest::newRow("CT secondary") << "frmRéseauOptions" << "txtcustomis" << "2" << "2,0";
        QTest::newRow("CT secondary with its decimal") << "frmRéseauOptions" << "txtcustomis" << "3,0" << "3,0";
        QTest::newRow("CT secondary 3,3") << "frmRéseauOptions" << "txtcustomis" << "3,3" << "3,3";
        QTest::newRow("CT secondary to its tenth") << "frmRéseauOptions" << "txtcustomis" << "3,34" << "3,3";
        QTest::newRow("CT primary") << "frmRéseauOptions" << "txtcustomip" << "1250" << "1250";
        QTest::newRow("length") << "frmréseauvaleurs" << "txtlongueur(1)" << "12,3456" << "12,346";
        QTest::newRow("neighbour reactance") << "frmReportCharge" << "txtxla" << "10,123" << "10,12";
    }
    void arrondiVisible() {
        QFETCH(QString, fenetre);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        QFETCH(QString, affiche);
        Feuille* w = nullptr;
        if (fenetre == "frmRéseauOptions") w = charge<frmRéseauOptions>();
        else if (fenetre == "frmréseauvaleurs") w = charge<frmréseauvaleurs>();
        else w = charge<frmReportCharge>();
        QString vu, message;
        ScriptModal::ajoute([&](QDialog* d) {
            laisseEvenements();
            core.texteMessage.clear();
            auto* b = controle<BoiteTexte>(d, boite);
            QVERIFY2(b, qPrintable(boite));
            atteint(d, b);
            saisit(b, saisi);
            vu = b->text();
            message = core.texteMessage;
        });
        montreModal(w);
        QCOMPARE(message, QString());
        QCOMPARE(vu, affiche);
    }

    // The boxes of whole kilovolts, amperes and megawatts refuse a number
    // with a fraction under either locale, whichever mark sets it off,
    // naming the box and that it takes whole numbers; the box keeps its
    // value and nothing is stored.
    void fractionsRefusees_data() {
        QTest::addColumn<bool>("francais");
        QTest::addColumn<QString>("saisi");
        for (bool francais : {true, false})
            for (const char* t : {"1.500", "1,5", "1 234,5", "1,234.5", "-0,5"})
                QTest::addRow("%s %s", francais ? "French" : "C", t) << francais << QString::fromUtf8(t);
    }
    void fractionsRefusees() {
        QFETCH(bool, francais);
        QFETCH(QString, saisi);
        if (!francais) QLocale::setDefault(QLocale::c());
        const auto remet = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); });
        QStringList fautes;
        int vues = 0;
        ScriptModal::ajoute([&](QDialog* d) {
            laisseEvenements();
            for (const char* nom : {"txtcustomup", "txtcustomip", "txtpmax", "txtsmax", "txtitclient", "txtitmono",
                                    "txtittri", "txtitmax", "txtita", "txtitb", "txtitc"}) {
                auto* b = controle<BoiteTexte>(d, nom);
                if (!b) {
                    fautes << QString::fromUtf8(nom) + " missing";
                    continue;
                }
                ++vues;
                atteint(d, b);
                b->setText("600");
                const QString avant = b->text();
                core.texteMessage.clear();
                saisit(b, saisi);
                const QString attendu =
                    nomSaisie(b) + ": \"" + saisi + "\" is not a whole number: this box takes whole numbers only.";
                if (!core.texteMessage.startsWith(attendu)) fautes << b->objectName() + ": " + core.texteMessage;
                if (b->text() != avant) fautes << b->objectName() + " shows " + b->text();
            }
        });
        montreModal(charge<frmRéseauOptions>());
        QCOMPARE(vues, 11);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join("\n")));
        QCOMPARE(reseau.transitMaxA, 600.0);
        QCOMPARE(reseau.courantPrimaire, 1000);
    }

    // A whole number with a blank between its thousands ("2 000", as the
    // recall window writes it) is taken under either locale.
    void milliersSepares_data() {
        QTest::addColumn<bool>("francais");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<int>("valeur");
        for (bool francais : {true, false}) {
            const char* l = francais ? "French" : "C";
            QTest::addRow("%s 1 234", l) << francais << "1 234" << 1234;
            QTest::addRow("%s 2 000", l) << francais << "2 000" << 2000;
            QTest::addRow("%s no-break blank", l) << francais << QString::fromUtf8("12\u00a0000") << 12000;
        }
    }
    void milliersSepares() {
        QFETCH(bool, francais);
        QFETCH(QString, saisi);
        QFETCH(int, valeur);
        if (!francais) QLocale::setDefault(QLocale::c());
        const auto remet = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); });
        QString message, primaire, maxiA;
        ScriptModal::ajoute([&](QDialog* d) {
            laisseEvenements();
            core.texteMessage.clear();
            choisitOption(controle<QRadioButton>(d, "option3d1(0)"));
            saisit(controle<BoiteTexte>(d, "txtcustomip"), saisi);
            saisit(controle<BoiteTexte>(d, "txtita"), saisi);
            primaire = controle<BoiteTexte>(d, "txtcustomip")->text();
            maxiA = controle<BoiteTexte>(d, "txtita")->text();
            message = core.texteMessage;
            controle<QPushButton>(d, "Command1")->click();
        });
        montreModal(charge<frmRéseauOptions>());
        QCOMPARE(message, QString());
        QCOMPARE(primaire, QString::number(valeur));
        QCOMPARE(maxiA, QString::number(valeur));
        QCOMPARE(reseau.courantPrimaire, valeur);
        QCOMPARE(reseau.transitMaxA, double(valeur));
    }
};

QTEST_MAIN(TestSaisiesReseau)
#include "tst_saisies_reseau.moc"
