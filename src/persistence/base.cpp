#include "persistence/base.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "persistence/ligne.h"
#include "core/selection.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

#include <sys/stat.h>

namespace {

const QString nomConnexion = QStringLiteral("vorteline_bd1");
QString raison;

// Statements prepared once per connection, by their text.
QHash<QString, QSqlQuery>& requetes() {
    static QHash<QString, QSqlQuery> r;
    return r;
}
// Columns of each table, read once per connection.
QHash<QString, QStringList>& colonnes() {
    static QHash<QString, QStringList> c;
    return c;
}

// The file the open connection was made on: another file put in its place
// (or none) makes the next use reconnect.
struct IdentiteFichier {
    dev_t appareil = 0;
    ino_t noeud = 0;
    bool operator==(const IdentiteFichier&) const = default;
};
IdentiteFichier identiteOuverte;
// A save's transaction is under way on the open connection: its file is
// the one it began on, and is not looked at again for every value.
bool enTransaction = false;

IdentiteFichier identite(const QString& chemin) {
    struct stat st {};
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

// Ends every statement still reading, so that no lock stays held.
void termineRequetes() {
    for (QSqlQuery& q : requetes())
        if (q.isActive()) q.finish();
}

void oublieRequetes() {
    requetes().clear();
    colonnes().clear();
}

void fermeConnexion(QSqlDatabase& db) {
    enTransaction = false;
    oublieRequetes();
    if (db.isOpen()) db.close();
}

QSqlDatabase connexion() { return QSqlDatabase::database(nomConnexion, false); }

// SQLite's "busy" and "locked": another program holds the file.
QString texteErreur(const QSqlError& e) {
    const QString code = e.nativeErrorCode();
    if (code == QLatin1String("5") || code == QLatin1String("6"))
        return QStringLiteral("la base de données est verrouillée par un autre programme");
    return e.text();
}

[[noreturn]] void echec(const QString& texte) {
    raison = texte;
    throw ErreurBase(texte.toStdString());
}

// Tables of a new database; a table already in the file is left as it is.
QList<QPair<QString, QString>> tables() {
    return {
        {"Poste", R"(CREATE TABLE IF NOT EXISTS "Poste" ("id" INTEGER PRIMARY KEY, "nom" TEXT))"},
        {"Départ", R"(CREATE TABLE IF NOT EXISTS "Départ" ("id" INTEGER PRIMARY KEY, "id_poste" INTEGER, "nom" TEXT))"},
        {"Piquage",
         R"(CREATE TABLE IF NOT EXISTS "Piquage" ("id" INTEGER PRIMARY KEY, "id_départ" INTEGER, "id_poste" INTEGER, "nom" TEXT))"},
        {"Protection", R"(CREATE TABLE IF NOT EXISTS "Protection" ("id" INTEGER PRIMARY KEY, "nom" TEXT))"},
        {"Vorteline",
         R"(CREATE TABLE IF NOT EXISTS "Vorteline" ("id" INTEGER PRIMARY KEY, "id_poste" INTEGER, "id_départ" INTEGER, )"
         R"("id_piquage" INTEGER, "id_protection" INTEGER, "id_ligne" INTEGER, "id_réglage" INTEGER, )"
         R"("id_numéro" INTEGER))"},
        {"Réglage",
         R"(CREATE TABLE IF NOT EXISTS "Réglage" ("id" INTEGER PRIMARY KEY, "TypeReportCharge" INTEGER, "Left" REAL, )"
         R"("Width" REAL, "Top" REAL, "Height" REAL))"},
        {"Ligne", QStringLiteral(R"(CREATE TABLE IF NOT EXISTS "Ligne" ("id" INTEGER PRIMARY KEY, %1))")
                      .arg(colonnesLigne().join(", "))},
        // Valeur has no declared type, so each value stays as written;
        // TypeValeur keeps its kind (0 empty, 2 16-bit, 3 32-bit, 4 single,
        // 5 double).
        {"TR",
         R"(CREATE TABLE IF NOT EXISTS "TR" ("id_key" INTEGER NOT NULL, "id_pos" INTEGER NOT NULL, "Valeur", )"
         R"("TypeValeur" INTEGER NOT NULL DEFAULT 0, PRIMARY KEY ("id_key", "id_pos")))"},
    };
}

// An existing file is used only when it is an SQLite database (an empty
// file counts as a new one).
bool estBaseSqlite(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return false;
    if (f.size() == 0) return true;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Creates the missing tables, all or none. The list is read here: the
// driver's own list comes back empty when the file is locked.
bool creeTables(QSqlDatabase& db) {
    QStringList existantes;
    {
        QSqlQuery liste(db);
        if (!liste.exec(QStringLiteral(R"(SELECT "name" FROM "sqlite_master" WHERE "type" = 'table')"))) {
            raison = texteErreur(liste.lastError());
            return false;
        }
        while (liste.next()) existantes << liste.value(0).toString();
        if (liste.lastError().isValid()) {
            raison = texteErreur(liste.lastError());
            return false;
        }
    }
    QStringList manquantes;
    for (const auto& [nom, sql] : tables())
        if (!existantes.contains(nom, Qt::CaseInsensitive)) manquantes << sql;
    if (manquantes.isEmpty()) return true;
    if (!db.transaction()) {
        raison = texteErreur(db.lastError());
        return false;
    }
    for (const QString& sql : manquantes) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            raison = texteErreur(q.lastError());
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        raison = texteErreur(db.lastError());
        db.rollback();
        return false;
    }
    return true;
}

// Indexes of the columns the save and the deletions look rows up by. They
// only speed the lookups: a file that cannot take them is used without.
void creeIndex(QSqlDatabase& db) {
    static const char* const index[] = {
        R"(CREATE INDEX IF NOT EXISTS "ix_Poste_nom" ON "Poste" ("nom"))",
        R"(CREATE INDEX IF NOT EXISTS "ix_Départ_nom" ON "Départ" ("id_poste", "nom"))",
        R"(CREATE INDEX IF NOT EXISTS "ix_Piquage_nom" ON "Piquage" ("id_départ", "nom"))",
        R"(CREATE INDEX IF NOT EXISTS "ix_Protection_nom" ON "Protection" ("nom"))",
        R"(CREATE INDEX IF NOT EXISTS "ix_Vorteline_poste" ON "Vorteline" ("id_poste", "id_départ"))",
        R"(CREATE INDEX IF NOT EXISTS "ix_Vorteline_ligne" ON "Vorteline" ("id_ligne"))",
    };
    QStringList existants;
    {
        QSqlQuery liste(db);
        if (!liste.exec(QStringLiteral(R"(SELECT "name" FROM "sqlite_master" WHERE "type" = 'index')"))) return;
        while (liste.next()) existants << liste.value(0).toString();
    }
    QStringList manquants;
    for (const char* sql : index) {
        const QString texte = QString::fromUtf8(sql);
        const QString nom = texte.section('"', 1, 1);
        if (!existants.contains(nom, Qt::CaseInsensitive)) manquants << texte;
    }
    if (manquants.isEmpty()) return;
    // A file another program holds is not waited for here.
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    if (db.transaction()) {
        bool ok = true;
        for (const QString& sql : manquants) ok = ok && q.exec(sql);
        if (!ok || !db.commit()) db.rollback();
    }
    q.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
}

}  // namespace

QString cheminBase() { return selection.repertoireBase + nomFichierBase; }

QString raisonEchecBase() { return raison; }

bool baseConnectee() {
    const QSqlDatabase db = connexion();
    return db.isValid() && db.isOpen();
}

bool connecteBase(bool creer) {
    const QString chemin = cheminBase();
    {
        QSqlDatabase db = connexion();
        if (db.isValid() && db.isOpen() && db.databaseName() == chemin) {
            if (enTransaction) return true;
            const IdentiteFichier id = identite(chemin);
            if (id.noeud != 0 && id == identiteOuverte) return true;
            fermeConnexion(db);
        }
    }
    raison.clear();
    const QFileInfo info(chemin);
    if (info.exists() && (!info.isFile() || !estBaseSqlite(chemin))) {
        raison = QStringLiteral("le fichier %1 n'est pas une base de données de VORTELINE").arg(chemin);
        return false;
    }
    if (!info.exists() && !creer) {
        raison = QStringLiteral("le fichier %1 n'existe pas").arg(chemin);
        return false;
    }
    const bool nouvelle = !info.exists();
    if (!QSqlDatabase::contains(nomConnexion)) QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomConnexion);
    QSqlDatabase db = connexion();
    fermeConnexion(db);
    db.setDatabaseName(chemin);
    // A file another program holds is waited for, up to five seconds a
    // statement.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        raison = texteErreur(db.lastError());
        if (nouvelle) supprimeBase();
        return false;
    }
    if (!creeTables(db)) {
        db.close();
        if (nouvelle) supprimeBase();
        return false;
    }
    creeIndex(db);
    identiteOuverte = identite(chemin);
    return true;
}

bool ouvreBase() {
    bool ok = true;
    if (!selection.baseOuverte) {
        ok = connecteBase(true);
    } else {
        ok = baseConnectee() || connecteBase(true);
    }
    selection.baseOuverte = true;
    return ok;
}

void fermeBase() {
    if (selection.baseOuverte) {
        QSqlDatabase db = connexion();
        if (db.isValid()) fermeConnexion(db);
    }
    selection.baseOuverte = false;
}

void relacheBase() {
    termineRequetes();
    selection.baseOuverte = false;
}

void initAccesBase(QWidget*, QWidget*, QWidget*, QWidget*, QWidget*) {}

void supprimeBase() {
    const QString chemin = cheminBase();
    {
        QSqlDatabase db = connexion();
        if (db.isValid() && db.databaseName() == chemin) fermeConnexion(db);
    }
    QFile::remove(chemin);
    QFile::remove(chemin + QStringLiteral("-journal"));
}

void debutTransaction() {
    QSqlDatabase db = connexion();
    if (!db.isValid() || !db.isOpen()) echec(QStringLiteral("la base de données n'est pas ouverte"));
    // The write lock is taken at once: a file another program holds is
    // waited for once, at the start, and the save stops there.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) echec(texteErreur(q.lastError()));
    enTransaction = true;
}

void valideTransaction() {
    termineRequetes();
    QSqlDatabase db = connexion();
    if (!db.commit()) echec(texteErreur(db.lastError()));
    enTransaction = false;
}

void annuleTransaction() {
    enTransaction = false;
    termineRequetes();
    QSqlDatabase db = connexion();
    if (db.isValid() && db.isOpen()) db.rollback();
}

// The driver binds only its own kinds exactly: 16-bit integers go as
// integers and singles as the double of the same value.
static QVariant pourLiaison(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Char: return QVariant(v.toInt());
    case QMetaType::Float: return QVariant(double(v.value<float>()));
    default: return v;
    }
}

QStringList colonnesTable(const QString& table) {
    auto it = colonnes().constFind(table);
    if (it != colonnes().constEnd()) return *it;
    const QSqlRecord r = connexion().record(table);
    QStringList l;
    for (int i = 0; i < r.count(); ++i) l << r.fieldName(i);
    if (!l.isEmpty()) colonnes().insert(table, l);
    return l;
}

QSqlQuery execute(const QString& sql, const QVariantList& valeurs) {
    QSqlDatabase db = connexion();
    if (!db.isValid() || !db.isOpen()) echec(QStringLiteral("la base de données n'est pas ouverte"));
    auto it = requetes().find(sql);
    // A statement still being read by its caller is not reused; one that
    // returns no rows is done with once it has run.
    const bool reprise = it != requetes().end() && (!it->isActive() || !it->isSelect());
    QSqlQuery q = reprise ? *it : QSqlQuery(db);
    if (reprise) {
        q.finish();
    } else {
        q.setForwardOnly(true);
        if (!q.prepare(sql)) echec(texteErreur(q.lastError()));
        if (it == requetes().end()) requetes().insert(sql, q);
    }
    for (int i = 0; i < valeurs.size(); ++i) q.bindValue(i, pourLiaison(valeurs[i]));
    if (!q.exec()) {
        const QString texte = texteErreur(q.lastError());
        q.finish();
        echec(texte);
    }
    return q;
}

QVariant valeurUnique(const QString& sql, const QVariantList& valeurs) {
    QSqlQuery q = execute(sql, valeurs);
    QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}

QList<int32_t> listeIds(const QString& sql, const QVariantList& valeurs) {
    QSqlQuery q = execute(sql, valeurs);
    QList<int32_t> ids;
    while (q.next()) ids << q.value(0).toInt();
    q.finish();
    return ids;
}

int32_t calculeNouvelId(const QString& table) {
    const QVariant plusGrand = valeurUnique(QStringLiteral(R"(SELECT MAX("id") FROM "%1")").arg(table));
    if (plusGrand.isNull()) return 1;
    return std::max(1, plusGrand.toInt()) + 1;
}

void ajoutePoste() {
    if (selection.nomPoste.isEmpty()) return;
    const int32_t id = calculeNouvelId("Poste");
    execute(R"(INSERT INTO "Poste" ("id", "nom") VALUES (?, ?))", {id, selection.nomPoste});
    selection.idPosteCourant = id;
}

void ajouteDepart() {
    if (selection.nomDepart.isEmpty()) return;
    const int32_t id = calculeNouvelId("Départ");
    execute(R"(INSERT INTO "Départ" ("id", "id_poste", "nom") VALUES (?, ?, ?))",
            {id, selection.idPosteCourant, selection.nomDepart});
    selection.idDepartCourant = id;
}

void ajoutePiquage() {
    if (selection.nomPiquage.isEmpty()) return;
    const int32_t id = calculeNouvelId("Piquage");
    execute(R"(INSERT INTO "Piquage" ("id", "id_départ", "id_poste", "nom") VALUES (?, ?, ?, ?))",
            {id, selection.idDepartCourant, selection.idPosteCourant, selection.nomPiquage});
    selection.idPiquageCourant = id;
}

void ajouteProtection() {
    if (!selection.nomProtection.isEmpty() && core.indexModeleChoisi != 0) {
        execute(R"(INSERT INTO "Protection" ("id", "nom") VALUES (?, ?))",
                {core.indexModeleChoisi, selection.nomProtection});
        if (!core.sauvegardeEnCours) selection.typeProtection = core.indexModeleChoisi;
        core.sauvegardeEnCours = false;
    } else if (core.indexModeleChoisi == 0) {
        core.titreMessage = nomProduit + QStringLiteral(" : unknown relay");
        core.texteMessage = QStringLiteral("the relay\"") + selection.nomProtection + QStringLiteral("\" is not managed by ") +
                            nomProduit + QStringLiteral(".");
        // The message shows with the pointer as it was before the hourglass.
        const bool attente = QApplication::overrideCursor() != nullptr;
        if (attente) QApplication::setOverrideCursor(Qt::ArrowCursor);
        laisseEvenements();
        afficheMessage();
        if (attente) QApplication::restoreOverrideCursor();
        core.numeroErreur = -1;
    }
}

void ajouteReglage() {
    const int32_t id = calculeNouvelId("Réglage");
    execute(R"(INSERT INTO "Réglage" ("id", "TypeReportCharge", "Left", "Width", "Top", "Height") )"
            R"(VALUES (?, ?, ?, ?, ?, ?))",
            {id, QVariant::fromValue<int16_t>(reseau.casTransit), QVariant::fromValue<int16_t>(-20),
             QVariant::fromValue<int16_t>(40), QVariant::fromValue<int16_t>(20), QVariant::fromValue<int16_t>(-40)});
    selection.idReglageCourant = id;
}

void ajouteVorteline() {
    const int32_t id = calculeNouvelId("Vorteline");
    execute(R"(INSERT INTO "Vorteline" ("id", "id_poste", "id_départ", "id_piquage", "id_protection", )"
            R"("id_ligne", "id_réglage", "id_numéro") VALUES (?, ?, ?, ?, ?, ?, ?, ?))",
            {id, selection.idPosteCourant, selection.idDepartCourant, selection.idPiquageCourant,
             selection.typeProtection, selection.idLigneCourant, selection.idReglageCourant,
             QVariant::fromValue<int16_t>(selection.numeroProtection)});
    selection.idVortelineCourant = id;
}
