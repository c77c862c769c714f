// A value typed into a settings window and left: the box shows it in its
// own format, and what the window shows at once (boxes and labels) is what
// it shows when it is closed and opened again, so that a plot or a report
// made in between, which read the settings, agree with both.
#include "core/fenetres.h"
#include "core/format.h"
#include "core/outils.h"
#include "core/selection.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "outils_reglage.h"
#include "outils_test.h"
#include "reglage_test.h"
#include "reseau_test.h"
#include "relayforms/fenetres_reglage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>
#include <set>

namespace {
using Vue = std::map<QString, QString>;

// Every named label and box of the window, by name.
Vue vue(QWidget* d) {
    Vue v;
    for (QLabel* l : d->findChildren<QLabel*>())
        if (!l->objectName().isEmpty() && !l->objectName().startsWith("qt_")) v[l->objectName()] = l->text();
    for (QLineEdit* b : d->findChildren<QLineEdit*>())
        if (!b->objectName().isEmpty() && !b->objectName().startsWith("qt_")) v[b->objectName()] = b->text();
    return v;
}

// The same text, or the same numbers written with more or fewer decimals
// (a box's rule and a step may write one value in two formats).
bool memeValeur(const QString& a, const QString& b) {
    if (a == b) return true;
    static const QRegularExpression nombre(QStringLiteral("-?\\d+(,\\d+)?"));
    QString fa = a, fb = b;
    if (fa.replace(nombre, "#") != fb.replace(nombre, "#")) return false;
    auto ia = nombre.globalMatch(a), ib = nombre.globalMatch(b);
    while (ia.hasNext() && ib.hasNext()) {
        const QString na = ia.next().captured(0), nb = ib.next().captured(0);
        const auto decimales = [](const QString& n) { return n.contains(',') ? n.size() - n.indexOf(',') - 1 : 0; };
        const int d = std::min(decimales(na), decimales(nb));
        const double va = QString(na).replace(',', '.').toDouble(), vb = QString(nb).replace(',', '.').toDouble();
        if (std::fabs(va - vb) > 0.5 * std::pow(10.0, -d) + 1e-9) return false;
    }
    return true;
}

// The boxes of a window with a number format, by name.
std::set<QString> boitesFormatees(QWidget* d) {
    std::set<QString> n;
    for (QLineEdit* b : d->findChildren<QLineEdit*>())
        if (!b->objectName().isEmpty() && !formatBoite(b).isEmpty()) n.insert(b->objectName());
    return n;
}

// A box shows its number in its own format once left, at once as when
// opened again: its text is the same; a label may write a value with more
// or fewer decimals.
QStringList ecarts(const Vue& a, const Vue& b, const std::set<QString>& boites = {}) {
    QStringList e;
    for (const auto& [nom, t] : a) {
        const auto it = b.find(nom);
        const QString u = it == b.end() ? QStringLiteral("<none>") : it->second;
        if (boites.count(nom) ? t != u : !memeValeur(t, u))
            e << QStringLiteral("%1: \"%2\" then \"%3\"").arg(nom, t, u);
    }
    return e;
}

// A box left shows what it holds in its format ("7" in a box of "##0.00":
// "7,00"): empty where it holds nothing.
QString horsFormat(QLineEdit* b) {
    const QString t = b->text();
    double v = 0;
    if (t.isEmpty() || formatBoite(b).isEmpty() || !nombreSaisi(b, v)) return {};
    const QString attendu = formateNombre(v, formatBoite(b));
    if (t == attendu) return {};
    return QStringLiteral("%1 left showing \"%2\", its format \"%3\"").arg(b->objectName(), t, attendu);
}
}  // namespace

class TestSaisiesConcordance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        MORCEAU_SEUL();
        dechargeFenetresReglage();
        laisseEvenements();
        nettoyageTest();
        reseauMaille225(5);
        reseau.rapportTC = 1000;
        reseau.puissanceApparenteMax = 250;
        reseau.puissanceActiveMax = 210;
    }
    void cleanup() {
        ScriptModal::vide();
        dechargeFenetresReglage();
        laisseEvenements();
    }

    // Each row: the model, the page, the box, what is typed there; every box
    // of each model's window (a model is added by its code, tag and window
    // name).
    void rouverture_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("boite");
        QTest::addColumn<QString>("saisi");
        const char* modeles[] = {"",      "SA511", "EPAC",  "PD3A",  "PDS",  "PXLC",    "PXLP",
                                 "PXLN",  "RAZOA", "REL100", "REZ1", "RXAP", "S321-5"};
        // 7.0: a decimal point and a zero the box's format may not write.
        const QStringList valeurs = {"0", "1", "7.0", "13", "55", "3000"};
        for (int m = 1; m <= 12; ++m) {
            selection.typeProtection = int16_t(m);
            core.modeReglerTout = true;
            chargeFenetreReglage(m);
            core.modeReglerTout = false;
            QWidget* w = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == nomFenetreReglage(m)) w = t;
            if (!w) continue;
            for (QLineEdit* b : w->findChildren<QLineEdit*>()) {
                int page = -1;
                for (QWidget* p = b; p; p = p->parentWidget())
                    if (p->objectName().startsWith("Options(", Qt::CaseInsensitive))
                        page = p->objectName().mid(8).chopped(1).toInt();
                for (const QString& v : valeurs)
                    QTest::addRow("%s %s %s", modeles[m], qPrintable(b->objectName()), qPrintable(v))
                        << m << page << b->objectName() << v;
            }
            dechargeFenetresReglage();
            laisseEvenements();
        }
    }
    void rouverture() {
        QFETCH(int, modele);
        QFETCH(int, page);
        QFETCH(QString, boite);
        QFETCH(QString, saisi);
        selection.typeProtection = int16_t(modele);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        core.modeReglerTout = false;
        Vue apres, rouverte;
        std::set<QString> boites;
        bool refus = false, garde = false;
        QString messageOK, format;
        ScriptModal::ajoute([&](QDialog* d) {
            if (page >= 0) reglage_test::clique(d, QStringLiteral("TitreOnglet(%1)").arg(page));
            ScriptModal::vide();
            auto* b = controle<QLineEdit>(d, boite);
            QVERIFY(b);
            QString message;
            reglage_test::litMessage(&message);
            saisit(b, saisi);
            refus = !message.isEmpty();
            ScriptModal::vide();
            format = horsFormat(b);
            boites = boitesFormatees(d);
            // A timer off its grid waits for the nearest value to be chosen
            // (OK stays disabled until then): the lower one is taken.
            if (auto* choix = controle<QPushButton>(d, QStringLiteral("CmdDéfaut")); choix && choix->isVisible())
                choix->click();
            apres = vue(d);
            reglage_test::litMessage(&messageOK);
            reglage_test::clique(d, "Command1");
            ScriptModal::vide();
            garde = d->isVisible();
        });
        montreFenetreReglage(modele);
        ScriptModal::vide();
        // A refused value stores nothing.
        if (refus) QSKIP("refused");
        QVERIFY2(format.isEmpty(), qPrintable(format));
        // A value that breaks a tie with another box keeps the window at OK,
        // saying so, and sets nothing.
        if (garde) {
            QVERIFY2(!messageOK.isEmpty(), "kept at OK without a word");
            QSKIP("kept at OK by a broken tie");
        }
        // A value its page's step cannot compute leaves the error to the
        // opener, and the window does not show again on a pending error.
        if (core.numeroErreur != 0) QSKIP("step failed");
        ScriptModal::ajoute([&](QDialog* d) {
            rouverte = vue(d);
            reglage_test::clique(d, "Command1");
            ScriptModal::vide();
        });
        montreFenetreReglage(modele);
        const QStringList e = ecarts(apres, rouverte, boites);
        QVERIFY2(e.isEmpty(), qPrintable(e.join("\n")));
    }

    // A proposed reach that does not fall on its box's hundredth (ratio 1.1:
    // 23.1836 primary is 21.076 secondary, shown 21,08): retyping what the
    // box shows and leaving it changes nothing the window shows, in the
    // proposal mode.
    void proposeTraverse_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("boite");
        QTest::newRow("S321-5 XG2") << 12 << 0 << "txtx2_bt";
        QTest::newRow("S321-5 XG4") << 12 << 0 << "txtx4_bt";
        QTest::newRow("S321-5 Z2MG") << 12 << 0 << "txtz2_bt";
        QTest::newRow("EPAC zone 2") << 2 << 1 << "txtX(2)";
        QTest::newRow("EPAC zone 3") << 2 << 1 << "txtX(3)";
        QTest::newRow("EPAC zone 4") << 2 << 1 << "txtX(4)";
        QTest::newRow("PDS X1") << 4 << 0 << "txtX1_bt";
        QTest::newRow("PDS X4") << 4 << 0 << "txtX4_bt";
    }
    void proposeTraverse() {
        QFETCH(int, modele);
        QFETCH(int, page);
        QFETCH(QString, boite);
        reseau.rapportImpedance = 1.1;
        reseau.xPrim1 = 13.9;
        reseau.xPrim2 = 23.1836;
        reseau.xPrim3 = 28.98;
        selection.typeProtection = int16_t(modele);
        core.modeReglerTout = true;
        chargeFenetreReglage(modele);
        Vue avant, apres;
        QString message;
        ScriptModal::ajoute([&](QDialog* d) {
            reglage_test::clique(d, QStringLiteral("TitreOnglet(%1)").arg(page));
            ScriptModal::vide();
            auto* b = controle<QLineEdit>(d, boite);
            QVERIFY(b);
            avant = vue(d);
            reglage_test::litMessage(&message);
            saisit(b, b->text());
            ScriptModal::vide();
            apres = vue(d);
            reglage_test::clique(d, "Command1");
            ScriptModal::vide();
        });
        montreFenetreReglage(modele);
        ScriptModal::vide();
        QCOMPARE(message, QString());
        const QStringList e = ecarts(avant, apres);
        QVERIFY2(e.isEmpty(), qPrintable(e.join("\n")));
    }
};

QTEST_MAIN(TestSaisiesConcordance)
#include "tst_saisies_concordance.moc"
