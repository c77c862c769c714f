// The saves of the real PDS setting beside SQLite (and Qt, for the
// initialisation file) writing the same rows and the same file alone.
//
// Each floor works on a database of its own with the same tables and indexes
// (a copy of ours, or ours' schema), holding the same rows; it writes, in one
// transaction with statements prepared once, the rows our save writes, with
// the values ours wrote (read back once, before timing), and for a new
// setting rewrites the initialisation file as ours does (read, changed
// keys, written whole and synced). After timing, the rows and files of both
// sides are compared, so that a floor doing other work shows.
#include "bench.h"

#include "core/variables.h"
#include "persistence/base.h"
#include "persistence/fichier_ini.h"
#include "persistence/sauvegarde.h"
#include "core/selection.h"
#include "app/frmDemarre.h"
#include "relaycalc/reglages.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {

const QString nomPlancher = QStringLiteral("vortebench_plancher");
const QString nomLecture = QStringLiteral("vortebench_lecture");

// A connection of the floor's own, closed with it.
struct Connexion {
    QString nom;
    QSqlDatabase db;
    explicit Connexion(const QString& chemin, const QString& nom_ = nomPlancher) : nom(nom_) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(chemin);
        db.open();
    }
    ~Connexion() {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nom);
    }
    QSqlQuery prepare(const QString& sql) const {
        QSqlQuery q(db);
        q.prepare(sql);
        return q;
    }
    QList<QVariantList> lignes(const QString& sql, const QVariantList& valeurs = {}) const {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant& v : valeurs) q.addBindValue(v);
        q.exec();
        QList<QVariantList> l;
        while (q.next()) {
            QVariantList ligne;
            for (int i = 0; i < q.record().count(); ++i) ligne << q.value(i);
            l << ligne;
        }
        return l;
    }
};

void lie(QSqlQuery& q, const QVariantList& valeurs) {
    for (int i = 0; i < valeurs.size(); ++i) q.bindValue(i, valeurs[i]);
    q.exec();
}

QString guillemets(const QStringList& noms) {
    QStringList l;
    for (const QString& n : noms) l << '"' + n + '"';
    return l.join(", ");
}

QStringList colonnes(const Connexion& c, const QString& table) {
    const QSqlRecord r = c.db.record(table);
    QStringList l;
    for (int i = 0; i < r.count(); ++i) l << r.fieldName(i);
    return l;
}

// One row of a table as ours wrote it (ids included), read from the file.
QVariantList ligneDe(const Connexion& c, const QString& table, const QString& ou, const QVariantList& valeurs) {
    return c.lignes(QStringLiteral(R"(SELECT * FROM "%1" WHERE %2)").arg(table, ou), valeurs).value(0);
}

// Rows of every table, to compare the two sides after timing.
QString comptes(const Connexion& c) {
    QStringList l;
    for (const char* t : {"Poste", "Départ", "Piquage", "Protection", "Vorteline", "Réglage", "Ligne", "TR"})
        l << QStringLiteral("%1 %2").arg(QString::fromUtf8(t)).arg(c.lignes(QStringLiteral(R"(SELECT COUNT(*) FROM "%1")")
                                                                                .arg(QString::fromUtf8(t)))
                                                                       .value(0)
                                                                       .value(0)
                                                                       .toInt());
    return l.join(", ");
}

QByteArray contenuFichier(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The floor of an existing setting's save: the line row (every column), the
// setting header and the relay values updated in place, one of them
// changing each time as ours does.
struct PlancherReglage {
    Connexion c;
    QSqlQuery ligne, reglage, valeur;
    QVariantList valeursLigne, valeursReglage;
    QList<QVariantList> valeursTR;  // id_pos, Valeur, TypeValeur
    int cle = 0, positionChangee = -1;
    QVariant deux[2];
    int bascule = 0;

    PlancherReglage(const QString& chemin, int32_t idLigne, int32_t idReglage, int positionChangee_,
                    const QVariant& a, const QVariant& b)
        : c(chemin), cle(idReglage), positionChangee(positionChangee_), deux{a, b} {
        QStringList cl = colonnes(c, "Ligne");
        cl.removeAll(QStringLiteral("id"));
        ligne = c.prepare(QStringLiteral(R"(UPDATE "Ligne" SET %1 = ? WHERE "id" = ?)").arg(guillemets(cl).replace(", ", " = ?, ")));
        for (const QString& n : cl) valeursLigne << c.lignes(QStringLiteral(R"(SELECT "%1" FROM "Ligne" WHERE "id" = ?)").arg(n), {idLigne}).value(0).value(0);
        valeursLigne << idLigne;
        reglage = c.prepare(
            R"(UPDATE "Réglage" SET "TypeReportCharge" = ?, "Left" = ?, "Width" = ?, "Top" = ?, "Height" = ? WHERE "id" = ?)");
        valeursReglage = ligneDe(c, "Réglage", R"("id" = ?)", {idReglage});
        valeursReglage.append(valeursReglage.takeFirst());
        valeur = c.prepare(R"(UPDATE "TR" SET "Valeur" = ?, "TypeValeur" = ? WHERE "id_key" = ? AND "id_pos" = ?)");
        valeursTR = c.lignes(R"(SELECT "id_pos", "Valeur", "TypeValeur" FROM "TR" WHERE "id_key" = ? ORDER BY "id_pos")",
                             {idReglage});
    }
    void sauve(bool avecLigne) {
        c.db.transaction();
        if (avecLigne) lie(ligne, valeursLigne);
        lie(reglage, valeursReglage);
        ++bascule;
        for (const QVariantList& v : valeursTR) {
            const QVariant x = v[0].toInt() == positionChangee ? deux[bascule % 2] : v[1];
            lie(valeur, {x, v[2], cle, v[0]});
        }
        c.db.commit();
    }
};

// The relay values of the current setting, as ours stores them.
QList<QVariantList> valeursTR(const Connexion& c, int32_t cle) {
    return c.lignes(R"(SELECT "id_pos", "Valeur", "TypeValeur" FROM "TR" WHERE "id_key" = ? ORDER BY "id_pos")", {cle});
}

// Ours: sauveTout (or sauveReglageSeul) of the real setting, saved once
// before, with one value (the PDS t2 timer) changed each time.
void sauvegardes(bool tout) {
    QTemporaryDir dossier;
    const QString baseAvant = selection.repertoireBase, iniAvant = selection.repertoireIni;
    selection.repertoireBase = dossier.path() + "/";
    selection.repertoireIni = dossier.path();
    const auto changeValeur = [](int16_t v) {
        reglages.PDS_t2r = v;
        core.donneesModifiees = true;
    };
    // The first save of a setting asks its relay number: that is another
    // row (new-setting).
    changeValeur(250);
    sauveTout();
    // The position that changes, and its two values.
    QList<QVariantList> avant, apres;
    {
        Connexion c(cheminBase(), nomLecture);
        avant = valeursTR(c, selection.idReglageCourant);
    }
    changeValeur(300);
    sauveTout();
    {
        Connexion c(cheminBase(), nomLecture);
        apres = valeursTR(c, selection.idReglageCourant);
    }
    int position = -1;
    QVariant a, b;
    for (int i = 0; i < std::min(avant.size(), apres.size()); ++i)
        if (avant[i][1] != apres[i][1]) {
            position = avant[i][0].toInt();
            a = avant[i][1];
            b = apres[i][1];
        }
    fermeBase();
    const QString copie = dossier.filePath("plancher.db");
    QFile::copy(cheminBase(), copie);
    PlancherReglage plancher(copie, selection.idLigneCourant, selection.idReglageCourant, position, b, a);
    int bascule = 0;
    const Rapport r = compare(
        paires(100),
        [&] {
            changeValeur(int16_t(++bascule % 2 ? 250 : 300));
            if (tout)
                sauveTout();
            else
                sauveReglageSeul();
        },
        [&] { plancher.sauve(tout); });
    imprimeRapport(tout ? "sauveTout, one value changed" : "sauveReglageSeul, one value changed", r, 1.3);
    fermeBase();
    const QString nous = comptes(Connexion(cheminBase(), nomLecture));
    const QString eux = comptes(plancher.c);
    imprimeNote("%d values, the one at %d changing; rows ours: %s; floor: %s", int(plancher.valeursTR.size()), position,
                qPrintable(nous), nous == eux ? "the same" : qPrintable(eux));
    selection.repertoireBase = baseAvant;
    selection.repertoireIni = iniAvant;
}

EnregistreBench sauveToutBench(
    "save-all", "sauveTout of the real PDS setting, stored already, one value changed",
    "one SQLite transaction on a copy of our file: the line row (every column), the setting header and "
    "every relay value updated in place with the values ours wrote, one changing each time; the "
    "initialisation file is not rewritten (its text does not change), as ours",
    [](frmDémarre*) { sauvegardes(true); });

EnregistreBench sauveReglageBench(
    "save-relay", "sauveReglageSeul of the real PDS setting, one value changed",
    "one SQLite transaction on a copy of our file: the setting header and every relay value updated in "
    "place with the values ours wrote, one changing each time",
    [](frmDémarre*) { sauvegardes(false); });

// The floor of a new setting's save: the rows of a new setting inserted
// (a new feeder, line, header, link and its relay values; the substation
// and relay-model rows the first time only, as ours), then the
// initialisation file read, its selection keys set and, its text having
// changed, written whole and synced.
struct PlancherNouveau {
    Connexion c;
    QString ini;
    QSqlQuery poste, protection, depart, ligne, reglage, vorteline, valeur;
    QVariantList valeursPoste, valeursProtection, valeursLigne, valeursReglage, valeursVorteline;
    QList<QVariantList> valeursTR;
    int n = 0;

    // Made after our first save: the same tables and indexes, the values
    // ours wrote for the setting with id 1.
    PlancherNouveau(const QString& chemin, const QString& fichierIni, const QString& notre) : c(chemin), ini(fichierIni) {
        QList<QVariantList> schema;
        QVariantList lp, lpr, ll, lr, lv;
        QList<QVariantList> tr;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vortebench_notre"));
            db.setDatabaseName(notre);
            db.open();
            auto lit = [&](const QString& sql) {
                QSqlQuery q(db);
                q.exec(sql);
                QList<QVariantList> l;
                while (q.next()) {
                    QVariantList ligne;
                    for (int i = 0; i < q.record().count(); ++i) ligne << q.value(i);
                    l << ligne;
                }
                return l;
            };
            schema = lit(R"(SELECT "sql" FROM "sqlite_master" WHERE "sql" IS NOT NULL ORDER BY "type" DESC, "rowid")");
            lp = lit(R"(SELECT * FROM "Poste" WHERE "id" = 1)").value(0);
            lpr = lit(R"(SELECT * FROM "Protection")").value(0);
            ll = lit(R"(SELECT * FROM "Ligne" WHERE "id" = 1)").value(0);
            lr = lit(R"(SELECT * FROM "Réglage" WHERE "id" = 1)").value(0);
            lv = lit(R"(SELECT * FROM "Vorteline" WHERE "id" = 1)").value(0);
            tr = lit(R"(SELECT "id_pos", "Valeur", "TypeValeur" FROM "TR" WHERE "id_key" = 1 ORDER BY "id_pos")");
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("vortebench_notre"));
        }
        for (const QVariantList& s : schema) QSqlQuery(c.db).exec(s.value(0).toString());
        const auto insertion = [&](const char* table) {
            const QStringList cl = colonnes(c, QString::fromUtf8(table));
            return c.prepare(QStringLiteral(R"(INSERT INTO "%1" (%2) VALUES (%3))")
                                 .arg(QString::fromUtf8(table), guillemets(cl),
                                      QStringList(cl.size(), QStringLiteral("?")).join(", ")));
        };
        poste = insertion("Poste");
        protection = insertion("Protection");
        depart = insertion("Départ");
        ligne = insertion("Ligne");
        reglage = insertion("Réglage");
        vorteline = insertion("Vorteline");
        valeur = insertion("TR");
        valeursPoste = lp;
        valeursProtection = lpr;
        valeursLigne = ll;
        valeursReglage = lr;
        valeursVorteline = lv;
        valeursTR = tr;
    }

    void sauve(const QString& depart_, const QList<QPair<QString, QString>>& cles) {
        ++n;
        c.db.transaction();
        if (n == 1) {
            lie(poste, valeursPoste);
            lie(protection, valeursProtection);
        }
        lie(depart, {n, valeursPoste.value(0), depart_});
        valeursLigne[0] = n;
        lie(ligne, valeursLigne);
        valeursReglage[0] = n;
        lie(reglage, valeursReglage);
        // id, poste, départ, piquage, protection, ligne, réglage, numéro
        lie(vorteline, {n, valeursVorteline[1], n, valeursVorteline[3], valeursVorteline[4], n, n, valeursVorteline[7]});
        for (const QVariantList& v : valeursTR) lie(valeur, {n, v[0], v[1], v[2]});
        c.db.commit();

        // The initialisation file: its lines read, the section's keys set,
        // written whole and synced when its text changed.
        const QByteArray avant = contenuFichier(ini);
        QStringList lignes = QString::fromUtf8(avant).split('\n', Qt::SkipEmptyParts);
        if (lignes.isEmpty()) lignes << QStringLiteral("[Postes]");
        for (const auto& [cle, val] : cles) {
            const QString l = cle + '=' + val;
            qsizetype i = 1;
            while (i < lignes.size() && !lignes[i].startsWith(cle + '=')) ++i;
            if (i < lignes.size())
                lignes[i] = l;
            else
                lignes << l;
        }
        const QByteArray apres = (lignes.join('\n') + '\n').toUtf8();
        if (apres == avant) return;
        QSaveFile f(ini);
        f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        f.write(apres);
        f.commit();
    }
};

QList<QPair<QString, QString>> clesIni() {
    const EtatSelection& s = selection;
    return {{QStringLiteral("Poste"), s.nomPoste},
            {QStringLiteral("Départ"), s.nomDepart},
            {QStringLiteral("Piquage"), s.nomPiquage},
            {QStringLiteral("idxProtection"), QString::number(s.indexProtection)},
            {QStringLiteral("id_Protection"), QString::number(s.typeProtection)},
            {QStringLiteral("id_numéro"), QString::number(s.numeroProtection)}};
}

// Ours: sauveTout of the real setting under a new feeder name, 1,000 times
// into one database (the relay number kept, so no window is asked).
EnregistreBench nouveau(
    "new-setting", "sauveTout of a new setting (new feeder name), 1,000 into one database",
    "one SQLite transaction in a database of ours' tables and indexes: the new setting's rows inserted "
    "(feeder, line with every column, header, link, relay values; substation and relay model the first "
    "time only, as ours) with the values ours wrote, then the initialisation file read, its six selection "
    "keys set and the file written whole and synced",
    [](frmDémarre*) {
        QTemporaryDir dossier;
        const QString notre = dossier.filePath("nous/"), plancherDir = dossier.filePath("plancher/");
        QDir().mkpath(notre);
        QDir().mkpath(plancherDir);
        const QString baseAvant = selection.repertoireBase, iniAvant = selection.repertoireIni;
        selection.repertoireBase = notre;
        selection.repertoireIni = notre;
        if (selection.numeroProtection < 1) selection.numeroProtection = 2;
        const int total = 1000, n = std::min(paires(20), total / 2);
        std::unique_ptr<PlancherNouveau> plancher;
        std::vector<double> a, b, cpuA, cpuB;
        a.reserve(total);
        b.reserve(total);
        // Processor time of each side besides its wall time: the part of
        // the save that does not wait for the disk.
        const auto cpu = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
        };
        const auto mesure = [&](const std::function<void()>& f, std::vector<double>& mur, std::vector<double>& proc) {
            const double c0 = cpu();
            mur.push_back(temps(f));
            proc.push_back(cpu() - c0);
        };
        for (int i = 1; i <= total; ++i) {
            selection.nomDepart = QStringLiteral("DEPART %1").arg(i);
            const auto notreSauvegarde = [] {
                core.donneesModifiees = true;
                sauveTout();
            };
            const QString depart = selection.nomDepart;
            const auto sauvePlancher = [&] { plancher->sauve(depart, clesIni()); };
            if (i == 1) {
                mesure(notreSauvegarde, a, cpuA);
                plancher = std::make_unique<PlancherNouveau>(plancherDir + "bd1.mdb", plancherDir + "VORT.INI",
                                                             cheminBase());
                mesure(sauvePlancher, b, cpuB);
            } else if (i % 2) {
                mesure(sauvePlancher, b, cpuB);
                mesure(notreSauvegarde, a, cpuA);
            } else {
                mesure(notreSauvegarde, a, cpuA);
                mesure(sauvePlancher, b, cpuB);
            }
        }
        const std::vector<double> a1(a.begin(), a.begin() + n), b1(b.begin(), b.begin() + n);
        const std::vector<double> an(a.end() - n, a.end()), bn(b.end() - n, b.end());
        const Rapport r1 = rapportDe(a1, b1), rn = rapportDe(an, bn);
        imprimeRapport("saving a new setting: the first ones", r1, 1.3);
        imprimeRapport("saving a new setting: up to the 1,000th", rn, 1.3);
        // Flat: the last saves cost what the first ones cost, as the floor's.
        const double croitNotre = rn.notre / r1.notre, croitPlancher = rn.plancher / r1.plancher;
        const double croit = croitNotre / croitPlancher;
        std::printf("%-40s ours  x%.2f  floor  x%.2f  growth ratio %.2f  goal: flat (<= 1.2)  %s\n",
                    "growth from the first to the 1,000th", croitNotre, croitPlancher, croit,
                    croit <= 1.2 ? "met" : "NOT MET");
        const Rapport processeur = rapportDe(cpuA, cpuB);
        imprimeNote("processor time of a save, all 1,000: ours %.3f ms, floor %.3f ms, ratio %.2f (%.2f-%.2f)",
                    processeur.notre, processeur.plancher, processeur.ratio, processeur.ratioBas, processeur.ratioHaut);
        fermeBase();
        const QString nous = comptes(Connexion(cheminBase(), nomLecture));
        const QString eux = comptes(plancher->c);
        plancher.reset();
        const bool memeIni = contenuFichier(fichierIni()) == contenuFichier(plancherDir + "VORT.INI");
        imprimeNote("rows ours: %s; floor: %s; initialisation files %s", qPrintable(nous),
                    nous == eux ? "the same" : qPrintable(eux), memeIni ? "the same" : "DIFFER");
        selection.repertoireBase = baseAvant;
        selection.repertoireIni = iniAvant;
    });

}  // namespace
