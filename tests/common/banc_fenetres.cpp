/*
 * Builds and clears the window state around each test driven from the main window. Qt Test runs
 * initTestCase once, then init and cleanup around every test row; in between, a test calls
 * entreLigne and montreDemarre for the state it needs. lignesBoite fills a data table that
 * boiteDeLaLigne reads back inside the test.
 */
#include "banc_fenetres.h"
#include "app/demarrage.h"
#include "app/frmDemarre.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/selection.h"
#include "core/variables.h"
#include "outils_test.h"
#include "rapport_test.h"
#include "reglage_test.h"
#include "relaycalc/fiches.h"

#include <QTest>

// The counter grows before use, so the first file is job-1.pdf and no name repeats within a run.
QString BancFenetres::fichierPdf() { return dossier.filePath(QStringLiteral("job-%1.pdf").arg(++fichiers)); }

void BancFenetres::entreLigne() {
    selection.nomDepart = "VALLON";
    entreSelection(false);
    core.optionsReseauSaisies = core.valeursReseauSaisies = true;
}

void BancFenetres::montreDemarre() {
    options.partiesImprimees = {true, true, true};
    initPoliceImpression();
    nommeModeles();
    charge<frmDémarre>()->show();
}

void BancFenetres::lignesBoite(std::initializer_list<BoiteDuModele> lignes) {
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("boite");
    for (const BoiteDuModele& l : lignes)
        QTest::newRow(l.ligne) << l.modele << nomFenetreReglage(l.modele) << QString::fromUtf8(l.boite);
}

BancFenetres::LigneBoite BancFenetres::boiteDeLaLigne() {
    // QFETCH finds a column by the variable's name and type, so these must match lignesBoite.
    QFETCH(int, modele);
    QFETCH(QString, fenetre);
    QFETCH(QString, boite);
    return {modele, fenetre, boite};
}

void BancFenetres::initTestCase() {
    preparationTest();
    QVERIFY(dossier.isValid());
}

void BancFenetres::init() {
    MORCEAU_SEUL();
    nettoyageTest();
}

void BancFenetres::cleanup() {
    dechargeFenetresReglage();
    decharge<frmDémarre>();
    laisseEvenements();
}
