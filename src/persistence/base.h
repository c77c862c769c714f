// The database "bd1.mdb": its connection and tables, statements with bound
// values, the ids of new rows and the procedures that add one row each.
//
// The file is an SQLite database in selection.repertoireBase (empty: the
// working folder). A new file receives every table; a file of that name that
// is not an SQLite database is never opened for writing.
#pragma once
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <stdexcept>

class QWidget;

inline const QString nomFichierBase = QStringLiteral("bd1.mdb");

// A statement the database refused, with the database's own text.
struct ErreurBase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString cheminBase();

// Opens the connection unless baseOuverte is set; sets baseOuverte in every
// case. False when the database cannot be used
// (raisonEchecBase() tells why).
bool ouvreBase();
// Closes the connection when baseOuverte is set; clears baseOuverte.
void fermeBase();
// Ends the use begun by ouvreBase (clears baseOuverte, ends every statement
// still reading) and keeps the connection for the next one.
void relacheBase();
// Run by the start window when it loads; opens nothing.
void initAccesBase(QWidget* poste, QWidget* depart, QWidget* piquage, QWidget* protection, QWidget* numero);

// Opens the connection when it is not open, without touching baseOuverte.
// A missing file is created with its tables only when creer is true.
// A file that cannot be given its tables is removed when this call made it.
bool connecteBase(bool creer);
// Closes the connection and removes the database file (a failed first save
// leaves none).
void supprimeBase();
bool baseConnectee();
QString raisonEchecBase();

// One transaction around a save or a delete.
void debutTransaction();
void valideTransaction();
void annuleTransaction();

// Runs one statement, its values bound in order; raises ErreurBase.
QSqlQuery execute(const QString& sql, const QVariantList& valeurs = {});
// Names of the table's columns.
QStringList colonnesTable(const QString& table);
// The first column of the first row; an invalid value when there is no row.
QVariant valeurUnique(const QString& sql, const QVariantList& valeurs = {});
// The first column of every row.
QList<int32_t> listeIds(const QString& sql, const QVariantList& valeurs = {});

// Id for a new row of the table: 1 for an empty table, else the largest of
// 1 and every id, plus 1.
int32_t calculeNouvelId(const QString& table);

// Each adds one row and keeps its id as the current one (the protection row
// takes the model code as its id).
void ajoutePoste();
void ajouteDepart();
void ajoutePiquage();
void ajouteProtection();
void ajouteReglage();
// The same with the plot window given (left, width, top, height).
void ajouteReglage(const QVariant& gauche, const QVariant& largeur, const QVariant& haut, const QVariant& hauteur);
void ajouteVorteline();
