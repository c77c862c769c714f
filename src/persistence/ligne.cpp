#include "persistence/ligne.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "persistence/base.h"
#include "persistence/selection.h"
#include "persistence/valeurs_tr.h"

#include <functional>

namespace {

struct Colonne {
    QString nom;
    const char* type;
    std::function<QVariant()> valeur;
};

QVariant reel(double v) { return QVariant(v); }

// The columns in the order they are written, each with its source.
QList<Colonne> colonnes() {
    const EtatReseau& r = reseau;
    QList<Colonne> c = {
        {"Tl", "INTEGER", [&] { return valeurEntier(r.typeLigne); }},
        {"lc", "INTEGER", [&] { return valeurDrapeau(!r.ligneLongue); }},
        {"cdg", "INTEGER", [&] { return valeurDrapeau(r.cablesGarde); }},
        {"alim", "INTEGER", [&] { return valeurEntier(r.typeLiaison); }},
        {"Up", "INTEGER", [&] { return valeurLong(r.tensionPrimaire); }},
        {"Ip", "INTEGER", [&] { return valeurLong(r.courantPrimaire); }},
        {"Icc", "REAL", [&] { return reel(r.courantCourtCircuit); }},
        {"XAM", "REAL", [&] { return valeurSimple(r.xTransfoA); }},
        {"XAV", "REAL", [&] { return valeurSimple(r.xTransfoB); }},
        {"XAZ", "REAL", [&] { return valeurSimple(r.xTransfoC); }},
        {"X1PB", "REAL", [&] { return valeurSimple(r.x1Distant); }},
        {"Pmax", "REAL", [&] { return valeurSimple(r.puissanceActiveMax); }},
        {"Smax", "REAL", [&] { return valeurSimple(r.puissanceApparenteMax); }},
        {"Itmono", "REAL", [&] { return reel(r.transitMono); }},
        {"Ittri", "REAL", [&] { return reel(r.transitTri); }},
        {"Itmax", "REAL", [&] { return reel(r.transitMax); }},
        {"itclient", "REAL", [&] { return reel(r.courantTotalClient); }},
        {"kom", "REAL", [&] { return reel(r.kom); }},
    };
    for (int k = 1; k <= 3; ++k) {
        const QString d = QString::number(k - 1);
        c += {
            {"XL" + d, "REAL", [&r, k] { return reel(r.trXL[k]); }},
            {"RL" + d, "REAL", [&r, k] { return reel(r.trRL[k]); }},
            {"ko" + d, "REAL", [&r, k] { return reel(r.trKo[k]); }},
            {"ako" + d, "REAL", [&r, k] { return reel(r.trAko[k]); }},
            {"ZL" + d, "REAL", [&r, k] { return reel(r.trZL[k]); }},
            {"Longueur" + d, "REAL", [&r, k] { return reel(r.trLongueur[k]); }},
            {"PHI" + d, "REAL", [&r, k] { return reel(r.trPhi[k]); }},
            {"Xd" + d, "REAL", [&r, k] { return reel(r.trXd[k]); }},
            {"Rd" + d, "REAL", [&r, k] { return reel(r.trRd[k]); }},
            {"Xo" + d, "REAL", [&r, k] { return reel(r.trXo[k]); }},
            {"Ro" + d, "REAL", [&r, k] { return reel(r.trRo[k]); }},
            {"Ex" + QString::number(k), "INTEGER", [&r, k] { return valeurEntier(r.trBout[k]); }},
        };
    }
    c += {
        {"pp", "INTEGER", [&] { return valeurEntier(r.positionProtection); }},
        {"cc", "INTEGER", [&] { return valeurDrapeau(r.programmeCourtCircuit); }},
        {"ICCACM", "REAL", [&] { return reel(r.iccMonoAC); }},
        {"ICCACT", "REAL", [&] { return reel(r.iccTriAC); }},
        {"ICCBCM", "REAL", [&] { return reel(r.iccMonoBC); }},
        {"ICCBCT", "REAL", [&] { return reel(r.iccTriBC); }},
        {"ICCABM", "REAL", [&] { return reel(r.iccMonoAB); }},
        {"ICCABT", "REAL", [&] { return reel(r.iccTriAB); }},
        {"ICCCBM", "REAL", [&] { return reel(r.iccMonoCB); }},
        {"ICCCBT", "REAL", [&] { return reel(r.iccTriCB); }},
        {"IPCACM", "REAL", [&] { return reel(r.ipcMonoAC); }},
        {"IPCACT", "REAL", [&] { return reel(r.ipcTriAC); }},
        {"IPCBCM", "REAL", [&] { return reel(r.ipcMonoBC); }},
        {"IPCBCT", "REAL", [&] { return reel(r.ipcTriBC); }},
        {"IPCBAM", "REAL", [&] { return reel(r.ipcMonoBA); }},
        {"IPCBAT", "REAL", [&] { return reel(r.ipcTriBA); }},
        {"IPCCAM", "REAL", [&] { return reel(r.ipcMonoCA); }},
        {"IPCCAT", "REAL", [&] { return reel(r.ipcTriCA); }},
        {"IPCCBM", "REAL", [&] { return reel(r.ipcMonoCB); }},
        {"IPCCBT", "REAL", [&] { return reel(r.ipcTriCB); }},
        {"IPCABM", "REAL", [&] { return reel(r.ipcMonoAB); }},
        {"IPCABT", "REAL", [&] { return reel(r.ipcTriAB); }},
        {"Xprim1", "REAL", [&] { return reel(r.xPrim1); }},
        {"Xprim2", "REAL", [&] { return reel(r.xPrim2); }},
        {"Xprim3", "REAL", [&] { return reel(r.xPrim3); }},
        {"CRm", "REAL", [&] { return reel(r.coefReportMono); }},
        {"CRt", "REAL", [&] { return reel(r.coefReportTri); }},
        {"XLA", "REAL", [&] { return reel(r.xLiaisonVoisine); }},
        {"XSmini", "REAL", [&] { return reel(r.xSourceMini); }},
        {"XS", "REAL", [&] { return reel(r.xSource); }},
        {"XLD", "REAL", [&] { return reel(r.xLiaisonVoisineRamenee); }},
        {"UnA", "INTEGER", [&] { return valeurLong(r.tensionVoisine); }},
        {"ItA", "REAL", [&] { return reel(r.transitMaxA); }},
        {"ItB", "REAL", [&] { return reel(r.transitMaxB); }},
        {"ItC", "REAL", [&] { return reel(r.transitMaxC); }},
        {"n1", "REAL", [&] { return reel(r.pointsNevralgiques[1].module); }},
    };
    return c;
}

}  // namespace

QStringList colonnesLigne() {
    QStringList l;
    for (const Colonne& c : colonnes()) l << QStringLiteral("\"%1\" %2").arg(c.nom, QString::fromLatin1(c.type));
    return l;
}

void sauveLigne() {
    if (selection.idLigneCourant == 0) selection.idLigneCourant = calculeNouvelId("Ligne");
    const int32_t id = selection.idLigneCourant;
    if (!valeurUnique(R"(SELECT "id" FROM "Ligne" WHERE "id" = ?)", {id}).isValid())
        execute(R"(INSERT INTO "Ligne" ("id") VALUES (?))", {id});

    // Only the columns the table holds are written.
    const QStringList table = colonnesTable("Ligne");
    QStringList affectations;
    QVariantList valeurs;
    for (const Colonne& c : colonnes()) {
        if (!table.contains(c.nom, Qt::CaseInsensitive)) continue;
        affectations << QStringLiteral("\"%1\" = ?").arg(c.nom);
        valeurs << c.valeur();
    }
    if (!affectations.isEmpty()) {
        valeurs << id;
        execute(QStringLiteral(R"(UPDATE "Ligne" SET %1 WHERE "id" = ?)").arg(affectations.join(", ")), valeurs);
    }
    core.donneesModifiees = false;
}
