// A value that is infinite or not a number: the model's computation fails
// with an overflow, the save refuses it and the store never holds it.
#include "outils_reglage.h"
#include "app/demarrage.h"
#include "base_test.h"
#include "core/fenetres.h"
#include "core/modeles.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "network/donnees_reseau.h"
#include "outils_test.h"
#include "persistence/sauvegarde.h"
#include "persistence/valeurs_tr.h"
#include "reseau_test.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <limits>

namespace {
using Lignes = QList<QVariantList>;

constexpr double nonNombre = std::numeric_limits<double>::quiet_NaN();
constexpr double infini = std::numeric_limits<double>::infinity();

// Every message shown from now on: its text kept, answered by its button.
QStringList* ecouteMessages() {
    static QStringList messages;
    messages.clear();
    ScriptModal::vide();
    for (int i = 0; i < 20; ++i) ScriptModal::ajoute([](QDialog* d) {
            if (auto* t = d->findChild<QPlainTextEdit*>("lbmMessage")) messages << t->toPlainText();
            if (auto* b = d->findChild<QPushButton*>("lblMessage")) b->click();
        });
    return &messages;
}

bool contient(const QStringList& messages, const QString& texte) {
    for (const QString& m : messages)
        if (m.contains(texte)) return true;
    return false;
}

// Network values every model's record holds.
void fixeValeurReseau(const QString& nom, double v) {
    EtatReseau& r = reseau;
    if (nom == "courantSecondaire") r.courantSecondaire = float(v);
    else if (nom == "coefReportTri") r.coefReportTri = v;
    else if (nom == "coefReportMono") r.coefReportMono = v;
    else QFAIL(qPrintable(nom));
}
}  // namespace

class TestValeursNonFinies : public QObject {
    Q_OBJECT
    std::unique_ptr<BaseTest> base;

    Lignes lignesTR() const { return base->lignes(R"(SELECT * FROM "TR" ORDER BY "id_key", "id_pos")"); }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        base = std::make_unique<BaseTest>();
    }
    void cleanup() { base.reset(); }

    // A setting computed and saved, then a network value made infinite or
    // NaN from code: the proposal fails as a calculation error, the relay is
    // not computed, and a save tells the user and leaves the store as it was.
    void chaineEnDepassement_data() {
        QTest::addColumn<int>("modele");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<double>("nombre");
        const char* noms[] = {"", "SA 511", "EPAC", "PD3A", "PDS", "PXLC", "PXLP", "PXLN", "RAZOA", "REL 100",
                              "REZ1", "RXAP", "S321-5"};
        for (int m = 1; m <= 12; ++m) {
            QTest::addRow("%s, secondary current NaN", noms[m]) << m << "courantSecondaire" << nonNombre;
            QTest::addRow("%s, three-phase transfer infinite", noms[m]) << m << "coefReportTri" << infini;
        }
        QTest::addRow("SA 511, single-phase transfer -infinite") << 1 << "coefReportMono" << -infini;
    }
    void chaineEnDepassement() {
        QFETCH(int, modele);
        QFETCH(QString, valeur);
        QFETCH(double, nombre);
        reseauMaille225(modele);
        selection.nomDepart = "VALLON";
        selection.numeroProtection = 1;
        core.signaleErreurs = true;
        core.modeReglerTout = true;

        QStringList* messages = ecouteMessages();
        chargeProtection(true);
        QVERIFY2(reglages.calcul.calcule(), qPrintable(messages->join('|')));
        // The setting computed is the user's: kept as confirmed, then saved.
        reglage_test::reglageConfirme(modele);
        ecouteMessages();
        QVERIFY(sauveTout());
        const Lignes avant = lignesTR();
        QVERIFY(!avant.isEmpty());

        fixeValeurReseau(valeur, nombre);
        core.modeReglerTout = true;
        core.signaleErreurs = true;
        messages = ecouteMessages();
        chargeProtection(true);
        QVERIFY(!reglages.calcul.calcule());
        QVERIFY2(contient(*messages, "The reckon is impossible with the entered data."), qPrintable(messages->join('|')));

        messages = ecouteMessages();
        QVERIFY(!sauveTout());
        QVERIFY2(contient(*messages, "La sauvegarde est impossible"), qPrintable(messages->join('|')));
        QCOMPARE(lignesTR(), avant);
        for (const QVariantList& l : lignesTR()) QVERIFY2(std::isfinite(l[2].toDouble()), qPrintable(l[1].toString()));
    }

    // A line value made infinite or NaN from code: the whole save is refused
    // with the store's reason, and no table changes, not even the rows a new
    // substation would have added.
    void ligneNonFinie_data() {
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<double>("nombre");
        QTest::newRow("maximal transit +inf") << "transitMax" << infini;
        QTest::newRow("section reactance -inf") << "trXL2" << -infini;
        QTest::newRow("mutual factor NaN") << "kom" << nonNombre;
        QTest::newRow("transformer reactance single inf") << "xTransfoA" << infini;
    }
    void ligneNonFinie() {
        QFETCH(QString, valeur);
        QFETCH(double, nombre);
        reseauMaille225(codePD3A);
        selection.nomDepart = "VALLON";
        selection.numeroProtection = 1;
        chargeProtection(true);
        ecouteMessages();
        QVERIFY(sauveTout());
        const QStringList tables{"Poste", "Départ", "Piquage", "Protection", "Vorteline", "Réglage", "Ligne", "TR"};
        auto contenu = [&] {
            QList<Lignes> c;
            for (const QString& t : tables) c << base->lignes(QStringLiteral(R"(SELECT * FROM "%1")").arg(t));
            return c;
        };
        const QList<Lignes> avant = contenu();

        EtatReseau& r = reseau;
        if (valeur == "transitMax") r.transitMax = nombre;
        else if (valeur == "trXL2") r.trXL[2] = nombre;
        else if (valeur == "kom") r.kom = nombre;
        else if (valeur == "xTransfoA") r.xTransfoA = float(nombre);
        selection.nomPoste = "NOUVEAU";
        core.donneesModifiees = true;
        QStringList* messages = ecouteMessages();
        QVERIFY(!sauveTout());
        QVERIFY2(contient(*messages, "La sauvegarde est impossible : valeur infinie ou indéterminée."),
                 qPrintable(messages->join('|')));
        QVERIFY(core.donneesModifiees);
        const QList<Lignes> apres = contenu();
        for (int i = 0; i < tables.size(); ++i) QVERIFY2(apres[i] == avant[i], qPrintable(tables[i]));
    }

    // The store itself: an infinite or NaN value is not written, the
    // position moves on all the same; under the strict guard it raises.
    void magasinRefuse_data() {
        QTest::addColumn<QVariant>("valeur");
        QTest::addColumn<bool>("ecrite");
        QTest::newRow("double NaN") << QVariant(nonNombre) << false;
        QTest::newRow("double infinite") << QVariant(-infini) << false;
        QTest::newRow("single infinite") << valeurSimple(std::numeric_limits<float>::infinity()) << false;
        QTest::newRow("single NaN") << valeurSimple(std::numeric_limits<float>::quiet_NaN()) << false;
        QTest::newRow("largest double") << QVariant(std::numeric_limits<double>::max()) << true;
        QTest::newRow("whole number") << valeurLong(7) << true;
    }
    void magasinRefuse() {
        QFETCH(QVariant, valeur);
        QFETCH(bool, ecrite);
        const int32_t cle = 5;
        initPositionTR();
        QVERIFY(ecritTR(12.5, cle));
        QVERIFY(ecritTR(3.25, cle));
        initPositionTR();
        QVERIFY(ecritTR(1.5, cle));
        QCOMPARE(ecritTR(valeur, cle), ecrite);
        QCOMPARE(selection.positionTR, 2);
        const Lignes l = base->lignes(R"(SELECT "id_pos", "Valeur" FROM "TR" ORDER BY "id_pos")");
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[1][1].toDouble(), ecrite ? valeur.toDouble() : 3.25);

        bool leve = false;
        {
            EcritureStricteTR stricte;
            try {
                ecritTR(valeur, cle);
            } catch (const ErreurBase&) {
                leve = true;
            }
        }
        QCOMPARE(leve, !ecrite);
    }
};

QTEST_MAIN(TestValeursNonFinies)
#include "tst_valeurs_non_finies.moc"
