/*
 * Reads and writes records in the TR table one value at a time, at a position held in the shared
 * selection and moved on by each call. A write turns the value into a kind and a plain value, then
 * inserts or updates its row; a read rebuilds the value from the two. Two guards change how writes
 * behave through file-level state: one lets errors out, the other skips the search for an existing
 * row. Records are read back by position alone, so reader and writer must start from
 * initPositionTR and follow the same order.
 */
#include "persistence/valeurs_tr.h"
#include "core/booleen.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "persistence/base.h"
#include "persistence/sauvegarde.h"
#include "core/selection.h"

#include <QStringList>
#include <cmath>

namespace {

bool stricte = false;

// The selection whose line-end record sits under the scratch key (a setting
// not stored yet); another selection neither reads it nor takes it along.
QString proprietaireBrouillon;

// The separator, a control character, keeps neighbouring names apart: "AB" with "C" and "A" with
// "BC" give different identities.
QString identiteSelection() {
    const EtatSelection& s = selection;
    return QStringList{s.nomPoste, s.nomDepart, s.nomPiquage, QString::number(s.typeProtection)}.join(QChar(0x1f));
}

// The kind and the value as the table keeps them.
QPair<int16_t, QVariant> forme(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Short: return {trEntier, v.toInt()};
    // A bool shares the 16-bit kind, so it reads back as an int16_t and not as a bool.
    case QMetaType::Bool: return {trEntier, int(versBooleenStocke(v.toBool()))};
    case QMetaType::Int: return {trLong, v.toInt()};
    // Widening a float to double is exact, so the narrowing in depuisForme gives the same float
    // back.
    case QMetaType::Float: return {trSimple, double(v.value<float>())};
    case QMetaType::Double: return {trDouble, v.toDouble()};
    default: return {trVide, QVariant()};
    }
}

QVariant depuisForme(int type, const QVariant& v) {
    if (v.isNull()) return QVariant();
    switch (type) {
    case trEntier: return QVariant::fromValue<int16_t>(int16_t(v.toInt()));
    case trLong: return QVariant::fromValue<int32_t>(v.toInt());
    case trSimple: return QVariant::fromValue<float>(float(v.toDouble()));
    case trDouble: return QVariant(v.toDouble());
    default: return QVariant();
    }
}

// The key of the live AjoutTR guard whose values are added, and the
// positions written under it so far.
struct Ajout {
    bool actif = false;
    int32_t cle = 0;
    std::vector<bool> ecrites;
} ajout;

// True the first time the position is written under the guard's key.
bool premiereEcriture(int32_t cle, int32_t position) {
    // A false answer only sends the write down the slower update path, so it is the right one in
    // doubt.
    if (!ajout.actif || cle != ajout.cle || position < 0) return false;
    if (size_t(position) >= ajout.ecrites.size()) ajout.ecrites.resize(size_t(position) + 1, false);
    if (ajout.ecrites[size_t(position)]) return false;
    // Marked before the INSERT runs: if that fails, a second try at this position goes through
    // UPDATE first.
    ajout.ecrites[size_t(position)] = true;
    return true;
}

void ecrit(const QVariant& valeur, int32_t cle, int32_t position) {
    exigeValeurFinie(valeur);
    if (!connecteBase(true)) throw ErreurBase(raisonEchecBase().toStdString());
    const auto [type, v] = forme(valeur);
    if (premiereEcriture(cle, position)) {
        execute(R"(INSERT INTO "TR" ("id_key", "id_pos", "Valeur", "TypeValeur") VALUES (?, ?, ?, ?))",
                {cle, position, v, type});
        return;
    }
    QSqlQuery q = execute(R"(UPDATE "TR" SET "Valeur" = ?, "TypeValeur" = ? WHERE "id_key" = ? AND "id_pos" = ?)",
                          {v, type, cle, position});
    // No row touched means the position held nothing yet, so the row is added.
    if (q.numRowsAffected() < 1)
        execute(R"(INSERT INTO "TR" ("id_key", "id_pos", "Valeur", "TypeValeur") VALUES (?, ?, ?, ?))",
                {cle, position, v, type});
}

}  // namespace

bool valeurFinie(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Float: return std::isfinite(v.value<float>());
    case QMetaType::Double: return std::isfinite(v.toDouble());
    default: return true;
    }
}

void exigeValeurFinie(const QVariant& v) {
    if (!valeurFinie(v)) throw ErreurBase("valeur infinie ou indéterminée");
}

void initPositionTR() { selection.positionTR = 0; }

bool ecritTR(const QVariant& valeur) { return ecritTR(valeur, selection.idReglageCourant); }

bool ecritTR(const QVariant& valeur, int32_t cle) {
    const int32_t position = selection.positionTR;
    // Advanced before the write, so a failure cannot shift what follows: if position 5 is refused,
    // the next value still goes to 6.
    selection.positionTR = position + 1;
    if (cle == cleValeursLigne(0)) proprietaireBrouillon = identiteSelection();
    bool ok = true;
    try {
        ecrit(valeur, cle, position);
    } catch (const ErreurBase&) {
        if (stricte) throw;
        ok = false;
    }
    laisseEvenementsParfois();
    return ok;
}

QVariant litTR() { return litTR(selection.idReglageCourant); }

QVariant litTR(int32_t cle) {
    const int32_t position = selection.positionTR;
    selection.positionTR = position + 1;
    QVariant resultat;
    try {
        // A draft under key -1 that belongs to another selection reads as empty, without a query.
        if ((cle != cleValeursLigne(0) || brouillonLigneDeLaSelection()) && connecteBase(false)) {
            QSqlQuery q = execute(R"(SELECT "TypeValeur", "Valeur" FROM "TR" WHERE "id_key" = ? AND "id_pos" = ?)",
                                  {cle, position});
            if (q.next()) resultat = depuisForme(q.value(0).toInt(), q.value(1));
            q.finish();
        }
    } catch (const ErreurBase&) {
        resultat = QVariant();
    }
    // The flag is set here but not cleared, so a caller that tests it after a run of reads must
    // clear it beforehand.
    if (!resultat.isValid()) options.valeurManquante = true;
    laisseEvenementsParfois();
    return resultat;
}

// The given position is removed too: with 3, rows 0 to 2 stay. An ErreurBase reaches the caller,
// whatever the strict guard.
void tronqueTR(int32_t cle, int32_t position) {
    execute(R"(DELETE FROM "TR" WHERE "id_key" = ? AND "id_pos" >= ?)", {cle, position});
}

bool brouillonLigneDeLaSelection() { return proprietaireBrouillon == identiteSelection(); }

// The record follows the setting named now, not the ids an earlier selection
// of the run left behind; a setting not stored yet keeps it under -1.
int32_t cleValeursLigne() {
    int32_t reglage = 0;
    try {
        if (connecteBase(false)) reglage = chercheIdsSelection().reglage;
    } catch (const ErreurBase&) {
        reglage = 0;
    }
    return cleValeursLigne(reglage);
}
// Id 0 gives -1 and id 7 gives -8. Without the + 1, id 0 would give 0, which is not negative.
int32_t cleValeursLigne(int32_t idReglage) { return -(idReglage + 1); }

EcritureStricteTR::EcritureStricteTR() : m_stricte(stricte, true) {}

AjoutTR::AjoutTR(int32_t cle) {
    // There is one shared state, so guards do not nest: a second one replaces the first, and the
    // end of either switches the fast path off.
    ajout = Ajout{};
    ajout.actif = !valeurUnique(R"(SELECT "id_pos" FROM "TR" WHERE "id_key" = ? LIMIT 1)", {cle}).isValid();
    ajout.cle = cle;
}
AjoutTR::~AjoutTR() { ajout = Ajout{}; }
