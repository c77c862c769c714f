// Lookups by name, the three delete cascades and the deletion window.
#include "app/etat.h"
#include "base_test.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "outils_test.h"
#include "persistence/cascades.h"
#include "app/fenetre_titre.h"
#include "persistence/frmSupprimerPoste.h"
#include "persistence/sauvegarde.h"
#include "reglage_test.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
using Lignes = QList<QVariantList>;

struct Reglage {
    QString poste, depart, piquage;
    int16_t numero;
};

// A–B #1, A–B #2, A–B–C #1, A–B2 #1, Z–B #1: settings 1 to 5.
const QList<Reglage> jeu = {{"A", "B", "", 1}, {"A", "B", "", 2}, {"A", "B", "C", 1}, {"A", "B2", "", 1},
                            {"Z", "B", "", 1}};

void designe(const QString& poste, const QString& depart, const QString& piquage, int16_t numero) {
    reinitialiseEtat();
    selection.nomPoste = poste;
    selection.nomDepart = depart;
    selection.nomPiquage = piquage;
    selection.nomProtection = "PDS";
    selection.numeroProtection = numero;
}
}  // namespace

class TestSuppression : public QObject {
    Q_OBJECT
    std::unique_ptr<BaseTest> base;

    void remplit() {
        for (const Reglage& r : jeu) {
            reglagePDS(r.poste, r.depart, r.piquage, r.numero);
            QVERIFY(sauveTout());
        }
        QCOMPARE(base->compte("TR"), 5 * 27);
        // Each setting also has a line-end record.
        for (int id = 1; id <= 5; ++id)
            QVERIFY(base->executeDirect(QStringLiteral(R"(INSERT INTO "TR" VALUES (%1, 0, 1, 2))").arg(-(id + 1))));
    }
    void designeDans(const QString& poste, const QString& depart, const QString& piquage, int16_t numero) {
        const QString dossier = selection.repertoireBase;
        designe(poste, depart, piquage, numero);
        selection.repertoireBase = dossier;
    }
    // Réglage ids left, in order.
    QList<int> reglages() const {
        QList<int> l;
        for (const auto& r : base->lignes(R"(SELECT "id" FROM "Réglage" ORDER BY "id")")) l << r[0].toInt();
        return l;
    }
    // Keys left in TR, in order.
    QList<int> cles() const {
        QList<int> l;
        for (const auto& r : base->lignes(R"(SELECT DISTINCT "id_key" FROM "TR" ORDER BY "id_key")")) l << r[0].toInt();
        return l;
    }
    // Every link row points at its own header, line row and values.
    void verifieCoherence() {
        QCOMPARE(base->lignes(R"(SELECT COUNT(*) FROM "Vorteline" WHERE "id_réglage" NOT IN (SELECT "id" FROM "Réglage") )"
                              R"(OR "id_ligne" NOT IN (SELECT "id" FROM "Ligne") OR "id_départ" NOT IN )"
                              R"((SELECT "id" FROM "Départ"))"),
                 (Lignes{{0}}));
        QCOMPARE(base->compte("Ligne"), base->compte("Vorteline"));
        QCOMPARE(base->compte("Réglage"), base->compte("Vorteline"));
    }

private slots:
    void initTestCase() { preparationTest(); }
    void init() {
        nettoyageTest();
        base = std::make_unique<BaseTest>();
    }
    void cleanup() { base.reset(); }

    void recherches() {
        remplit();
        designeDans("A", "B", "C", 1);
        QVERIFY(ouvreBase());
        chercheIdPoste();
        chercheIdDepart();
        chercheIdPiquage();
        chercheIdProtection();
        QCOMPARE(selection.idPosteCourant, 1);
        QCOMPARE(selection.idDepartCourant, 1);
        QCOMPARE(selection.idPiquageCourant, 1);
        QCOMPARE(selection.typeProtection, 4);
        QVERIFY(!core.nouvelleSelection);
        QVERIFY(!core.protectionInconnue);

        // Names that are not stored, or that try to widen the query.
        designeDans(R"(A" OR "1"="1)", "B", "C", 1);
        selection.nomProtection = R"(x" OR ""=")";
        selection.idPiquageCourant = 9;
        QVERIFY(ouvreBase());
        chercheIdPoste();
        chercheIdDepart();
        chercheIdPiquage();
        chercheIdProtection();
        QCOMPARE(selection.idPosteCourant, 0);
        QCOMPARE(selection.idDepartCourant, 0);
        QCOMPARE(selection.idPiquageCourant, 0);
        QCOMPARE(selection.typeProtection, 0);
        QVERIFY(core.nouvelleSelection);
        QVERIFY(core.protectionInconnue);
    }

    void unReglage() {
        remplit();
        designeDans("A", "B", "", 2);
        QVERIFY(supprimeReglage());
        QCOMPARE(reglages(), (QList<int>{1, 3, 4, 5}));
        QCOMPARE(cles(), (QList<int>{-6, -5, -4, -2, 1, 3, 4, 5}));
        QCOMPARE(base->compte("Poste"), 2);
        QCOMPARE(base->compte("Départ"), 3);
        QCOMPARE(base->compte("Protection"), 1);
        verifieCoherence();
    }

    // Deleting the two-ended setting leaves the tapped one of the same relay.
    void reglageSansPiquage() {
        remplit();
        designeDans("A", "B", "", 1);
        QVERIFY(supprimeReglage());
        QCOMPARE(reglages(), (QList<int>{2, 3, 4, 5}));
        designeDans("A", "B", "C", 1);
        QVERIFY(supprimeReglage());
        QCOMPARE(reglages(), (QList<int>{2, 4, 5}));
        QCOMPARE(base->compte("Piquage"), 1);
        verifieCoherence();
    }

    void reglageInconnu() {
        remplit();
        const QByteArray empreinte = base->empreinte();
        designeDans("A", "B", "D", 1);
        QVERIFY(supprimeReglage());
        designeDans("A", "B", "", 6);
        QVERIFY(supprimeReglage());
        designeDans("A", "B3", "", 1);
        QVERIFY(supprimeReglage());
        QCOMPARE(base->empreinte(), empreinte);
    }

    void unDepart() {
        remplit();
        designeDans("A", "B", "", 0);
        QVERIFY(supprimeDepart());
        QCOMPARE(reglages(), (QList<int>{4, 5}));
        QCOMPARE(cles(), (QList<int>{-6, -5, 4, 5}));
        QCOMPARE(base->lignes(R"(SELECT "nom" FROM "Départ" ORDER BY "id")"), (Lignes{{"B2"}, {"B"}}));
        QCOMPARE(base->compte("Piquage"), 0);
        QCOMPARE(base->compte("Poste"), 2);
        verifieCoherence();
    }

    void unPoste() {
        remplit();
        designeDans("A", "", "", 0);
        QVERIFY(supprimePoste());
        QCOMPARE(reglages(), (QList<int>{5}));
        QCOMPARE(cles(), (QList<int>{-6, 5}));
        QCOMPARE(base->lignes(R"(SELECT * FROM "Poste")"), (Lignes{{2, "Z"}}));
        QCOMPARE(base->lignes(R"(SELECT "nom", "id_poste" FROM "Départ")"), (Lignes{{"B", 2}}));
        QCOMPARE(base->compte("Piquage"), 0);
        verifieCoherence();
    }

    // Link rows that no name reaches do not stop the cascades.
    void liensOrphelins() {
        remplit();
        QVERIFY(base->executeDirect(R"(INSERT INTO "Vorteline" VALUES (10, 1, 1, 0, 99, 0, 0, 1))"));
        QVERIFY(base->executeDirect(R"(INSERT INTO "Vorteline" VALUES (11, 1, 42, 0, 4, 0, 0, 1))"));
        QVERIFY(base->executeDirect(R"(INSERT INTO "Vorteline" VALUES (12, 2, 3, 0, 0, 0, 0, 0))"));
        designeDans("A", "B", "", 0);
        QVERIFY(supprimeDepart());
        QCOMPARE(base->lignes(R"(SELECT "id" FROM "Vorteline" ORDER BY "id")"), (Lignes{{4}, {5}, {11}, {12}}));
        designeDans("A", "", "", 0);
        QVERIFY(supprimePoste());
        QCOMPARE(base->lignes(R"(SELECT "id" FROM "Vorteline" ORDER BY "id")"), (Lignes{{5}, {12}}));
    }

    void baseInutilisable() {
        QFile f(base->chemin());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Standard Jet DB");
        f.close();
        designeDans("A", "B", "", 1);
        QVERIFY(!supprimeReglage());
        QVERIFY(!supprimeDepart());
        QVERIFY(!supprimePoste());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Standard Jet DB"));
    }

    void texteDeConfirmation_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("depart");
        QTest::addColumn<QString>("piquage");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        QTest::newRow("relay") << "chksupprimerprotection" << "B" << "C" << "VORTELINE : Suppression de protection"
                               << "STP Confirme la suppression du poste A, départ B, piquage C, protection PDS";
        QTest::newRow("relay, no B") << "chksupprimerprotection" << "" << "" << "VORTELINE : Suppression de protection"
                                     << "STP Confirme la suppression du poste A, protection PDS";
        QTest::newRow("feeder") << "chksupprimerdépart" << "B" << "C" << "VORTELINE : Suppression de départ"
                                << "STP Confirme la suppression du poste A, départ B, piquage C";
        QTest::newRow("substation") << "chksupprimerposte" << "B" << "C" << "VORTELINE : Suppression de poste"
                                    << "STP Confirme la suppression du poste A";
    }
    void texteDeConfirmation() {
        QFETCH(QString, option);
        QFETCH(QString, depart);
        QFETCH(QString, piquage);
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        designeDans("A", depart, piquage, 1);
        auto* f = charge<frmSupprimerPoste>();
        QCOMPARE(f->windowTitle(), QStringLiteral("VORTELINE : Suppression"));
        QVERIFY(controle<QRadioButton>(f, "chksupprimerprotection")->isChecked());
        choisitOption(controle<QRadioButton>(f, option));
        QString vu, boutons;
        ScriptModal::ajoute([&](QDialog* d) {
            vu = d->findChild<QPlainTextEdit*>("lblMessage")->toPlainText();
            for (int i = 0; i < 3; ++i)
                if (auto* b = d->findChild<QPushButton*>(nomIndexe("Command1", i)); b && b->isVisibleTo(d))
                    boutons += b->text() + "|";
            d->findChild<QPushButton*>("Command1(1)")->click();
        });
        controle<QPushButton>(f, "cmdok")->click();
        QCOMPARE(ScriptModal::fenetresMontrees(), QStringList{titre});
        QCOMPARE(vu, texte);
        QCOMPARE(boutons, QStringLiteral("&Supprimer|&Annuler|"));
        // "&Annuler" deletes nothing and keeps the window open.
        QVERIFY(estChargee<frmSupprimerPoste>());
        QVERIFY(!QFile::exists(base->chemin()));
        controle<QPushButton>(f, "cmdcancel")->click();
        QVERIFY(!estChargee<frmSupprimerPoste>());
    }

    // The window shows the start window's boxes; a confirmed delete empties
    // the boxes of what is gone.
    void boitesDuDemarrage_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("restent");
        QTest::newRow("relay") << "chksupprimerprotection" << QStringList{"A", "B", "C"};
        QTest::newRow("feeder") << "chksupprimerdépart" << QStringList{"A", "", ""};
        QTest::newRow("substation") << "chksupprimerposte" << QStringList{"", "", ""};
    }
    void boitesDuDemarrage() {
        QFETCH(QString, option);
        QFETCH(QStringList, restent);
        remplit();
        designeDans("A", "B", "C", 1);
        frmtitre* t = charge<frmtitre>();
        t->txtposte->setEditText("A");
        t->txtDépart->setEditText("B");
        t->txtPiquage->setEditText("C");
        t->txtProtection->setEditText("PDS");
        auto* f = charge<frmSupprimerPoste>();
        QCOMPARE((QStringList{f->lblPoste->text(), f->lblDépart->text(), f->lblPiquage->text(),
                              f->lblProtection->text(), f->lblnuméro->text()}),
                 (QStringList{"A", "B", "C", "PDS", ""}));
        choisitOption(controle<QRadioButton>(f, option));
        repondModal("Command1(0)");
        controle<QPushButton>(f, "cmdok")->click();
        QVERIFY(!estChargee<frmSupprimerPoste>());
        QCOMPARE((QStringList{t->txtposte->currentText(), t->txtDépart->currentText(), t->txtPiquage->currentText()}),
                 restent);
        QCOMPARE(t->txtProtection->currentText(), QStringLiteral("PDS"));
        decharge<frmtitre>();
    }

    void suppressionConfirmee() {
        remplit();
        designeDans("A", "B", "", 2);
        auto* f = charge<frmSupprimerPoste>();
        repondModal("Command1(0)");
        controle<QPushButton>(f, "cmdok")->click();
        QVERIFY(!estChargee<frmSupprimerPoste>());
        QCOMPARE(reglages(), (QList<int>{1, 3, 4, 5}));
    }
};

QTEST_MAIN(TestSuppression)
#include "tst_suppression.moc"
