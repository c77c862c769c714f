/*
 * Turns the names held in selection into ids and deletes a setting, a feeder or a substation
 * together with what depends on it. Each deletion is a lambda run by enTransaction, which commits
 * when it returns and rolls back on ErreurBase. Inside, chercheIds fills the current ids, then
 * rows go from the bottom up: supprimePoste runs supprimeDepartId per feeder, which runs
 * supprimeLien per link row. The deletions also move the current ids in selection, and a rollback
 * does not put those back.
 */
#include "persistence/cascades.h"
#include "core/variables.h"
#include "persistence/base.h"
#include "core/selection.h"
#include "persistence/valeurs_tr.h"

namespace {

// 0 stands for no row as well as for a refused query; ids given by calculeNouvelId start at 1, so
// 0 never names a row it numbered.
int32_t premierId(const QString& sql, const QVariantList& valeurs) {
    try {
        const QVariant v = valeurUnique(sql, valeurs);
        return v.isValid() ? v.toInt() : 0;
    } catch (const ErreurBase&) {
        return 0;
    }
}

// The order matters: the feeder query uses the substation id, the tap query uses both, and
// chercheIdPoste resets nouvelleSelection before the next two add to it.
void chercheIds() {
    chercheIdPoste();
    chercheIdDepart();
    chercheIdPiquage();
    chercheIdProtection();
}

// Removes one setting by its link row: its values, the line-end record, the
// link row, its header, and its line row when no other link row uses it.
void supprimeLien(int32_t idLien) {
    QSqlQuery q = execute(R"(SELECT "id_réglage", "id_ligne" FROM "Vorteline" WHERE "id" = ?)", {idLien});
    if (!q.next()) return;
    const int32_t reglage = q.value(0).toInt();
    const int32_t ligne = q.value(1).toInt();
    q.finish();
    selection.idReglageCourant = reglage;
    selection.idLigneCourant = ligne;
    selection.idVortelineCourant = idLien;
    if (reglage != 0) {
        execute(R"(DELETE FROM "TR" WHERE "id_key" = ? OR "id_key" = ?)", {reglage, cleValeursLigne(reglage)});
        execute(R"(DELETE FROM "Réglage" WHERE "id" = ?)", {reglage});
    }
    execute(R"(DELETE FROM "Vorteline" WHERE "id" = ?)", {idLien});
    if (ligne != 0 && !valeurUnique(R"(SELECT "id" FROM "Vorteline" WHERE "id_ligne" = ?)", {ligne}).isValid())
        execute(R"(DELETE FROM "Ligne" WHERE "id" = ?)", {ligne});
}

// Every setting of the feeder, tapped or not, then its taps and its row.
void supprimeDepartId(int32_t poste, int32_t depart) {
    EtatSelection& s = selection;
    QSqlQuery q = execute(R"(SELECT "id", "id_protection", "id_numéro" FROM "Vorteline" )"
                          R"(WHERE "id_poste" = ? AND "id_départ" = ? ORDER BY "id")",
                          {poste, depart});
    // The ids are collected first because supprimeLien deletes from the table being read. The
    // model and number left in selection are those of the link with the highest id.
    QList<int32_t> liens;
    while (q.next()) {
        liens << q.value(0).toInt();
        s.typeProtection = q.value(1).toInt();
        s.numeroProtection = int16_t(q.value(2).toInt());
    }
    if (s.typeProtection > 0) {
        const QVariant nom = valeurUnique(R"(SELECT "nom" FROM "Protection" WHERE "id" = ?)", {s.typeProtection});
        if (nom.isValid()) s.nomProtection = nom.toString();
    }
    // If a deletion raises, the reset below is skipped and enTransaction clears the flag instead.
    s.suppressionEnCascade = true;
    for (int32_t lien : liens) supprimeLien(lien);
    s.suppressionEnCascade = false;
    execute(R"(DELETE FROM "Piquage" WHERE "id_départ" = ? AND "id_poste" = ?)", {depart, poste});
    execute(R"(DELETE FROM "Départ" WHERE "id" = ?)", {depart});
}

// A body that returns early still commits, so true means that no statement failed, not that a row
// was deleted.
template <class F>
bool enTransaction(F&& corps) {
    if (!ouvreBase()) return false;
    try {
        debutTransaction();
        corps();
        valideTransaction();
        return true;
    } catch (const ErreurBase&) {
        annuleTransaction();
        selection.suppressionEnCascade = false;
        return false;
    }
}

}  // namespace

void chercheIdPoste() {
    EtatSelection& s = selection;
    s.idPosteCourant = premierId(R"(SELECT "id" FROM "Poste" WHERE "nom" = ? ORDER BY "id")", {s.nomPoste});
    // Assigned outright, while the feeder and tap lookups use "or", so a substation that is
    // missing keeps the selection new whatever they find.
    core.nouvelleSelection = s.idPosteCourant == 0;
}

void chercheIdDepart() {
    EtatSelection& s = selection;
    s.idDepartCourant = premierId(R"(SELECT "id" FROM "Départ" WHERE "nom" = ? AND "id_poste" = ? ORDER BY "id")",
                                  {s.nomDepart, s.idPosteCourant});
    core.nouvelleSelection = core.nouvelleSelection || s.idDepartCourant == 0;
}

void chercheIdPiquage() {
    EtatSelection& s = selection;
    // An empty tap name is not a miss: nouvelleSelection stays as it was, so an untapped line can
    // still count as existing.
    if (s.nomPiquage.isEmpty() || core.nouvelleSelection) {
        s.idPiquageCourant = 0;
        return;
    }
    s.idPiquageCourant = premierId(R"(SELECT "id" FROM "Piquage" WHERE "nom" = ? AND "id_départ" = ? )"
                                   R"(AND "id_poste" = ? ORDER BY "id")",
                                   {s.nomPiquage, s.idDepartCourant, s.idPosteCourant});
    core.nouvelleSelection = core.nouvelleSelection || s.idPiquageCourant == 0;
}

void chercheIdProtection() {
    EtatSelection& s = selection;
    s.typeProtection = premierId(R"(SELECT "id" FROM "Protection" WHERE "nom" = ? ORDER BY "id")", {s.nomProtection});
    core.protectionInconnue = s.typeProtection == 0;
}

bool supprimeReglage() {
    return enTransaction([] {
        chercheIds();
        const EtatSelection& s = selection;
        if (s.idPosteCourant == 0) return;
        if (!s.nomDepart.isEmpty() && s.idDepartCourant == 0) return;
        // Untapped settings are stored with tap id 0. Without this stop, an unknown tap name, also
        // 0, would match and delete the untapped setting of the same feeder, model and number.
        if (!s.nomPiquage.isEmpty() && s.idPiquageCourant == 0) return;
        // The setting named: its tap (none for a two-ended line), model and number.
        const QList<int32_t> liens =
            listeIds(R"(SELECT "id" FROM "Vorteline" WHERE "id_poste" = ? AND "id_départ" = ? AND "id_piquage" = ? )"
                     R"(AND "id_protection" = ? AND "id_numéro" = ? ORDER BY "id")",
                     {s.idPosteCourant, s.idDepartCourant, s.idPiquageCourant, s.typeProtection,
                      QVariant::fromValue<int16_t>(s.numeroProtection)});
        for (int32_t lien : liens) supprimeLien(lien);
    });
}

bool supprimeDepart() {
    return enTransaction([] {
        selection.typeProtection = 0;
        chercheIds();
        if (selection.idPosteCourant == 0 || selection.idDepartCourant == 0) return;
        supprimeDepartId(selection.idPosteCourant, selection.idDepartCourant);
    });
}

bool supprimePoste() {
    return enTransaction([] {
        chercheIds();
        EtatSelection& s = selection;
        const int32_t poste = s.idPosteCourant;
        if (poste == 0) return;
        // The union adds feeder ids found only in link rows and drops duplicates: Départ rows 2
        // and 5 with links on 5 and 7 give 2, 5, 7.
        const QList<int32_t> departs =
            listeIds(R"(SELECT "id" FROM "Départ" WHERE "id_poste" = ? UNION )"
                     R"(SELECT "id_départ" FROM "Vorteline" WHERE "id_poste" = ? ORDER BY 1)",
                     {poste, poste});
        for (int32_t depart : departs) {
            const QVariant nom = valeurUnique(R"(SELECT "nom" FROM "Départ" WHERE "id" = ?)", {depart});
            if (nom.isValid()) s.nomDepart = nom.toString();
            s.idDepartCourant = depart;
            supprimeDepartId(poste, depart);
        }
        // Catches taps of this substation whose feeder was not in the list above.
        execute(R"(DELETE FROM "Piquage" WHERE "id_poste" = ?)", {poste});
        execute(R"(DELETE FROM "Poste" WHERE "id" = ?)", {poste});
    });
}
