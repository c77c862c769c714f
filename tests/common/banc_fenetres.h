// The fixture of the programs that walk roads from the main window: Qt Test
// runs the base's initTestCase/init/cleanup for the derived class (a slot
// of the same name in the derived class replaces the base's).
#pragma once
#include <QObject>
#include <QString>
#include <initializer_list>
#include <QTemporaryDir>

class BancFenetres : public QObject {
    Q_OBJECT

protected:
    // The printed files of the run go here.
    QTemporaryDir dossier;
    int fichiers = 0;

    // A new PDF file in `dossier` for each job.
    QString fichierPdf();

    // The line entered (`nomDepart` "VALLON") and both network windows
    // confirmed for it.
    static void entreLigne();
    // Every part ticked for print, the print font and the models' names as
    // the start-up leaves them, the main window shown.
    static void montreDemarre();

    // A data table naming a box of a model's settings window: the columns
    // "modele", "fenetre" (the model's window) and "boite", and its rows.
    struct BoiteDuModele {
        const char* ligne;
        int modele;
        const char* boite;
    };
    static void lignesBoite(std::initializer_list<BoiteDuModele> lignes);
    // The row under way of such a table.
    struct LigneBoite {
        int modele;
        QString fenetre, boite;
    };
    static LigneBoite boiteDeLaLigne();

private slots:
    void initTestCase();
    // MORCEAU_SEUL() comes first: a program in shares runs its rows alone.
    void init();
    void cleanup();
};
