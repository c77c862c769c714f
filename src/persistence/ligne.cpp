/*
 * Stores the network values of a setting as one row of the table Ligne. A single list ties each
 * column name and SQL type to a function that reads the value from reseau; colonnesLigne derives
 * the column definitions from it, and sauveLigne its statements and values. sauveLigne also reads
 * and may set selection.idLigneCourant, which sauveVorteline then stores as the link to this row.
 * In a full save it runs inside the transaction, and the caller puts the selection back when an
 * exception ends the save.
 */
#include "persistence/ligne.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "persistence/base.h"
#include "core/selection.h"
#include "persistence/valeurs_tr.h"

#include <functional>

namespace {

// valeur is called at each save, so the list can be built once and still deliver the current state
// of reseau.
struct Colonne {
    QString nom;
    const char* type;
    std::function<QVariant()> valeur;
};

QVariant reel(double v) { return QVariant(v); }

// The columns in the order they are written, each with its source.
QList<Colonne> construitColonnes() {
    // An entry here serves both the table definition and the save, so a new column needs no other
    // change in this file. Note that lc stores the opposite of ligneLongue: its flag is set when
    // the line is not long.
    QList<Colonne> c = {
        {"Tl", "INTEGER", [] { return valeurEntier(reseau.typeLigne); }},
        {"lc", "INTEGER", [] { return valeurDrapeau(!reseau.ligneLongue); }},
        {"cdg", "INTEGER", [] { return valeurDrapeau(reseau.cablesGarde); }},
        {"alim", "INTEGER", [] { return valeurEntier(reseau.typeLiaison); }},
        {"Up", "INTEGER", [] { return valeurLong(reseau.tensionPrimaire); }},
        {"Ip", "INTEGER", [] { return valeurLong(reseau.courantPrimaire); }},
        {"Icc", "REAL", [] { return reel(reseau.courantCourtCircuit); }},
        {"XAM", "REAL", [] { return valeurSimple(reseau.xTransfoA); }},
        {"XAV", "REAL", [] { return valeurSimple(reseau.xTransfoB); }},
        {"XAZ", "REAL", [] { return valeurSimple(reseau.xTransfoC); }},
        {"X1PB", "REAL", [] { return valeurSimple(reseau.x1Distant); }},
        {"Pmax", "REAL", [] { return valeurSimple(reseau.puissanceActiveMax); }},
        {"Smax", "REAL", [] { return valeurSimple(reseau.puissanceApparenteMax); }},
        {"Itmono", "REAL", [] { return reel(reseau.transitMono); }},
        {"Ittri", "REAL", [] { return reel(reseau.transitTri); }},
        {"Itmax", "REAL", [] { return reel(reseau.transitMax); }},
        {"itclient", "REAL", [] { return reel(reseau.courantTotalClient); }},
        {"kom", "REAL", [] { return reel(reseau.kom); }},
    };
    // The reseau arrays are read from index 1 to 3, while most column names count from 0: XL0
    // comes from trXL[1] and XL2 from trXL[3]. The Ex columns keep k itself, so Ex1 comes from
    // trBout[1].
    for (int k = 1; k <= 3; ++k) {
        const QString d = QString::number(k - 1);
        // k is captured by value because the functions run long after the loop has ended; a
        // reference would dangle.
        c += {
            {"XL" + d, "REAL", [k] { return reel(reseau.trXL[k]); }},
            {"RL" + d, "REAL", [k] { return reel(reseau.trRL[k]); }},
            {"ko" + d, "REAL", [k] { return reel(reseau.trKo[k]); }},
            {"ako" + d, "REAL", [k] { return reel(reseau.trAko[k]); }},
            {"ZL" + d, "REAL", [k] { return reel(reseau.trZL[k]); }},
            {"Longueur" + d, "REAL", [k] { return reel(reseau.trLongueur[k]); }},
            {"PHI" + d, "REAL", [k] { return reel(reseau.trPhi[k]); }},
            {"Xd" + d, "REAL", [k] { return reel(reseau.trXd[k]); }},
            {"Rd" + d, "REAL", [k] { return reel(reseau.trRd[k]); }},
            {"Xo" + d, "REAL", [k] { return reel(reseau.trXo[k]); }},
            {"Ro" + d, "REAL", [k] { return reel(reseau.trRo[k]); }},
            {"Ex" + QString::number(k), "INTEGER", [k] { return valeurEntier(reseau.trBout[k]); }},
        };
    }
    // In the ICC and IPC names the last letter selects the field, M for Mono and T for Tri: ICCACM
    // takes iccMonoAC and ICCACT takes iccTriAC.
    c += {
        {"pp", "INTEGER", [] { return valeurEntier(reseau.positionProtection); }},
        {"cc", "INTEGER", [] { return valeurDrapeau(reseau.programmeCourtCircuit); }},
        {"ICCACM", "REAL", [] { return reel(reseau.iccMonoAC); }},
        {"ICCACT", "REAL", [] { return reel(reseau.iccTriAC); }},
        {"ICCBCM", "REAL", [] { return reel(reseau.iccMonoBC); }},
        {"ICCBCT", "REAL", [] { return reel(reseau.iccTriBC); }},
        {"ICCABM", "REAL", [] { return reel(reseau.iccMonoAB); }},
        {"ICCABT", "REAL", [] { return reel(reseau.iccTriAB); }},
        {"ICCCBM", "REAL", [] { return reel(reseau.iccMonoCB); }},
        {"ICCCBT", "REAL", [] { return reel(reseau.iccTriCB); }},
        {"IPCACM", "REAL", [] { return reel(reseau.ipcMonoAC); }},
        {"IPCACT", "REAL", [] { return reel(reseau.ipcTriAC); }},
        {"IPCBCM", "REAL", [] { return reel(reseau.ipcMonoBC); }},
        {"IPCBCT", "REAL", [] { return reel(reseau.ipcTriBC); }},
        {"IPCBAM", "REAL", [] { return reel(reseau.ipcMonoBA); }},
        {"IPCBAT", "REAL", [] { return reel(reseau.ipcTriBA); }},
        {"IPCCAM", "REAL", [] { return reel(reseau.ipcMonoCA); }},
        {"IPCCAT", "REAL", [] { return reel(reseau.ipcTriCA); }},
        {"IPCCBM", "REAL", [] { return reel(reseau.ipcMonoCB); }},
        {"IPCCBT", "REAL", [] { return reel(reseau.ipcTriCB); }},
        {"IPCABM", "REAL", [] { return reel(reseau.ipcMonoAB); }},
        {"IPCABT", "REAL", [] { return reel(reseau.ipcTriAB); }},
        {"Xprim1", "REAL", [] { return reel(reseau.xPrim1); }},
        {"Xprim2", "REAL", [] { return reel(reseau.xPrim2); }},
        {"Xprim3", "REAL", [] { return reel(reseau.xPrim3); }},
        {"CRm", "REAL", [] { return reel(reseau.coefReportMono); }},
        {"CRt", "REAL", [] { return reel(reseau.coefReportTri); }},
        {"XLA", "REAL", [] { return reel(reseau.xLiaisonVoisine); }},
        {"XSmini", "REAL", [] { return reel(reseau.xSourceMini); }},
        {"XS", "REAL", [] { return reel(reseau.xSource); }},
        {"XLD", "REAL", [] { return reel(reseau.xLiaisonVoisineRamenee); }},
        {"UnA", "INTEGER", [] { return valeurLong(reseau.tensionVoisine); }},
        {"ItA", "REAL", [] { return reel(reseau.transitMaxA); }},
        {"ItB", "REAL", [] { return reel(reseau.transitMaxB); }},
        {"ItC", "REAL", [] { return reel(reseau.transitMaxC); }},
        {"n1", "REAL", [] { return reel(reseau.pointsNevralgiques[1].module); }},
    };
    return c;
}

// Built on first use and constant afterwards. sauveLigne keeps pointers to its elements between
// calls, so the list must not be rebuilt or resized.
const QList<Colonne>& colonnes() {
    static const QList<Colonne> c = construitColonnes();
    return c;
}

}  // namespace

// Each definition is the quoted name followed by its type, for instance "XL0" REAL with the quotes
// kept around XL0.
QStringList colonnesLigne() {
    QStringList l;
    for (const Colonne& c : colonnes()) l << QStringLiteral("\"%1\" %2").arg(c.nom, QString::fromLatin1(c.type));
    return l;
}

void sauveLigne() {
    // An id taken now is past every stored one: its row is new.
    const bool idNeuf = selection.idLigneCourant == 0;
    if (idNeuf) selection.idLigneCourant = calculeNouvelId("Ligne");
    const int32_t id = selection.idLigneCourant;
    // A current id may have no row; the insert below then uses that same id, so links already
    // pointing to it stay valid. A fresh id needs no query.
    const bool existe = !idNeuf && valeurUnique(R"(SELECT "id" FROM "Ligne" WHERE "id" = ?)", {id}).isValid();

    // Only the columns the table holds are written; the statements are made
    // again only when the table's columns differ from the last ones.
    static QStringList tableConnue;
    static QString miseAJour, ajout;
    static QList<const Colonne*> ecrites;
    // Asked on every call, so a database with other columns is noticed between two saves in the
    // same run.
    const QStringList table = colonnesTable("Ligne");
    // ajout holds at least the id column once built, so an empty one marks the first call.
    // miseAJour could not serve for this test, as it may rightly be empty.
    if (ajout.isEmpty() || table != tableConnue) {
        // id opens the insert's name list but is absent from the update's assignments; this
        // decides where it goes among the bound values.
        QStringList affectations, noms{QStringLiteral(R"("id")")};
        ecrites.clear();
        for (const Colonne& c : colonnes()) {
            if (!table.contains(c.nom, Qt::CaseInsensitive)) continue;
            affectations << QStringLiteral("\"%1\" = ?").arg(c.nom);
            noms << QStringLiteral("\"%1\"").arg(c.nom);
            ecrites << &c;
        }
        // With no known column in the table, an UPDATE would have nothing after SET and be
        // invalid, so the text stays empty and an existing row is left untouched.
        miseAJour = affectations.isEmpty()
                        ? QString()
                        : QStringLiteral(R"(UPDATE "Ligne" SET %1 WHERE "id" = ?)").arg(affectations.join(", "));
        // For a table holding id, Tl and lc, the insert names "id", "Tl", "lc" with three
        // placeholders and binds id, Tl, lc; the update binds Tl, lc, id.
        ajout = QStringLiteral(R"(INSERT INTO "Ligne" (%1) VALUES (%2))")
                    .arg(noms.join(", "), QStringList(noms.size(), QStringLiteral("?")).join(", "));
        tableConnue = table;
    }
    QVariantList valeurs;
    valeurs.reserve(ecrites.size() + 1);
    // A new row is written whole in one statement.
    if (!existe) valeurs << id;
    // Values follow the order of ecrites, the same order in which the placeholders were made. Each
    // is checked before either statement runs, so a bad one raises while the row is still
    // unchanged.
    for (const Colonne* c : ecrites) {
        valeurs << c->valeur();
        exigeValeurFinie(valeurs.back());
    }
    if (!existe) {
        execute(ajout, valeurs);
    } else if (!miseAJour.isEmpty()) {
        // The update's last placeholder is the one in its WHERE clause, so id comes after the
        // column values.
        valeurs << id;
        execute(miseAJour, valeurs);
    }
    // Reached only when no statement raised. If a later step of the save fails, Instantane
    // restores the earlier flag.
    core.donneesModifiees = false;
}
