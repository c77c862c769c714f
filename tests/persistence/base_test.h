// A database file of its own for each test, and direct reads of its rows.
#pragma once
#include "core/variables.h"
#include "persistence/base.h"
#include "core/selection.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Gives a test a temporary directory and points the global selection.repertoireBase at it, so only
// one instance should be alive at a time. The query helpers each open a short-lived connection to
// the file at chemin() and report SQL errors as warnings, returning an empty list or false.
class BaseTest {
public:
    BaseTest() : m_dossier(std::make_unique<QTemporaryDir>()) {
        fermeBase();
        selection.repertoireBase = m_dossier->path() + "/";
    }
    // The body runs before m_dossier is destroyed, so fermeBase() is called while the directory
    // still exists.
    ~BaseTest() { fermeBase(); }

    QString chemin() const { return m_dossier->path() + "/" + nomFichierBase; }

    // Rows of a query run on a connection of the test's own.
    QList<QVariantList> lignes(const QString& sql) const {
        QList<QVariantList> out;
        {
            // The inner block destroys db and q before removeDatabase(), since Qt warns of a
            // connection still in use otherwise.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "verification");
            db.setDatabaseName(chemin());
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(sql))
                    while (q.next()) {
                        QVariantList l;
                        for (int i = 0; i < q.record().count(); ++i) l << q.value(i);
                        out << l;
                    }
                else
                    qWarning() << q.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("verification");
        return out;
    }
    // An empty table gives 0, while a query that fails, for instance on a missing table, gives -1.
    int compte(const QString& table) const {
        const auto l = lignes(QStringLiteral(R"(SELECT COUNT(*) FROM "%1")").arg(table));
        return l.isEmpty() ? -1 : l[0][0].toInt();
    }
    bool executeDirect(const QString& sql) const {
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "verification");
            db.setDatabaseName(chemin());
            if (db.open()) {
                QSqlQuery q(db);
                ok = q.exec(sql);
                if (!ok) qWarning() << q.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("verification");
        return ok;
    }
    // Hashes the raw file bytes; an unopenable file gives an empty array, so two failed reads
    // compare equal.
    QByteArray empreinte() const {
        QFile f(chemin());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dossier;
};
