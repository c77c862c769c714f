#include "persistence/sauvegarde.h"
#include "core/portee.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "persistence/base.h"
#include "persistence/fichier_ini.h"
#include "persistence/ligne.h"
#include "persistence/numero_protection.h"
#include "core/selection.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "relaycalc/fiches.h"
#include "relaycalc/reglages.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {

bool existe(const QString& table, int32_t id) {
    return valeurUnique(QStringLiteral(R"(SELECT "id" FROM "%1" WHERE "id" = ?)").arg(table), {id}).isValid();
}

int32_t idParNom(const QString& sql, const QVariantList& valeurs) {
    const QVariant v = valeurUnique(sql, valeurs);
    return v.isValid() ? v.toInt() : 0;
}

// The state a failed save gives back.
struct Instantane {
    EtatSelection selection;
    bool donneesModifiees;
    bool sauvegardeEnCours;
    int16_t numeroErreur;

    Instantane() : selection(::selection), donneesModifiees(core.donneesModifiees),
                   sauvegardeEnCours(core.sauvegardeEnCours), numeroErreur(core.numeroErreur) {}
    void retablit() const {
        EtatSelection& s = ::selection;
        s.idPosteCourant = selection.idPosteCourant;
        s.idDepartCourant = selection.idDepartCourant;
        s.idPiquageCourant = selection.idPiquageCourant;
        s.idVortelineCourant = selection.idVortelineCourant;
        s.idLigneCourant = selection.idLigneCourant;
        s.idReglageCourant = selection.idReglageCourant;
        s.typeProtection = selection.typeProtection;
        core.donneesModifiees = donneesModifiees;
        core.sauvegardeEnCours = sauvegardeEnCours;
    }
};

void signaleEchec(const QString& raison) {
    core.titreMessage = nomProduit + QStringLiteral(" : Attention !");
    core.texteMessage = QStringLiteral("La sauvegarde est impossible : %1.\nRien n'a été enregistré.").arg(raison);
    core.iconeMessage = 3;
    afficheMessage();
}

// The setting is in the database; only its selection is missing from the
// initialisation file.
void signaleEchecIni() {
    core.titreMessage = nomProduit + QStringLiteral(" : Attention !");
    core.texteMessage = QStringLiteral("Le réglage est enregistré, mais le fichier %1 ne peut pas être écrit : "
                                       "la sélection n'y est pas enregistrée.")
                            .arg(QDir::toNativeSeparators(fichierIni()));
    core.iconeMessage = 3;
    afficheMessage();
}

// A setting without a relay number gets one from the user first; a cancel
// stops the save.
bool numeroChoisi(Sablier& sablier) {
    if (selection.numeroProtection >= 1) return true;
    core.texteMessage = QStringLiteral("choisis un numéro de 1 à 6 dans la table suivante");
    laisseEvenements();
    sablier.retire();
    afficheMessage();
    return demandeNumeroProtection() && selection.numeroProtection >= 1;
}

// The line-end windows' record written before the setting had its Réglage
// row follows the setting to its key.
void rattacheValeursLigne(int32_t cleAvant) {
    if (cleAvant != cleValeursLigne(0) || !brouillonLigneDeLaSelection()) return;
    const int32_t cle = cleValeursLigne();
    if (cle == cleAvant) return;
    if (!valeurUnique(R"(SELECT "id_pos" FROM "TR" WHERE "id_key" = ?)", {cleAvant}).isValid()) return;
    execute(R"(DELETE FROM "TR" WHERE "id_key" = ?)", {cle});
    execute(R"(UPDATE "TR" SET "id_key" = ? WHERE "id_key" = ?)", {cle, cleAvant});
}

// The header a save added, already holding the plot window it stores (0:
// none); sauveReglage does not write it again.
int32_t enteteAjoute = 0;

// The plot window a save stores: the picture's as it stands (the record's
// view before any plot).
QVariantList fenetreStockee() {
    const VueReglage v = vueEnFront();
    const SurfaceTrace* image = trace.imageTrace;
    const float gauche = image ? image->scaleLeft() : float(v.gauche);
    const float largeur = image ? image->scaleWidth() : float(v.largeur);
    const float haut = image ? image->scaleTop() : float(v.haut);
    const float hauteur = image ? image->scaleHeight() : float(v.hauteur);
    return {QVariant::fromValue(gauche), QVariant::fromValue(largeur), QVariant::fromValue(haut),
            QVariant::fromValue(hauteur)};
}

// A new header: outside the superposition it takes the plot window at once.
void ajouteEntete() {
    if (core.modeSuperposition) {
        ajouteReglage();
        return;
    }
    const QVariantList f = fenetreStockee();
    ajouteReglage(f[0], f[1], f[2], f[3]);
    enteteAjoute = selection.idReglageCourant;
}

bool sauve(bool tout) {
    // A setting not computed (its calculation failed) has no values to
    // store: the stored rows stay as they are.
    if (!reglagesEntiers()) {
        signaleEchec(QStringLiteral("le réglage n'est pas calculé"));
        return false;
    }
    // The store lets events through while it writes: a second save asked
    // meanwhile is not started.
    static bool enCours = false;
    if (enCours) return false;
    const Pendant sauvegardeEnCours(enCours, true);
    Sablier sablier;
    laisseEvenements();
    if (!numeroChoisi(sablier)) return false;
    sablier.retire();
    Sablier attente;
    const Instantane avant;
    // The main window's save stores the relay's own setting with the line it
    // was computed on.
    std::optional<ReglageEnVigueur> enVigueur;
    if (tout && !core.modeSuperposition) enVigueur.emplace(selection.typeProtection);
    const bool nouvelleBase = !QFileInfo::exists(cheminBase());
    try {
        if (!ouvreBase()) throw ErreurBase(raisonEchecBase().toStdString());
        enteteAjoute = 0;
        debutTransaction();
        const IdsSelection ids = chercheIdsSelection();
        const int32_t cleLigneAvant = cleValeursLigne(ids.reglage);
        fixeIdsCourants(ids);
        if (tout || selection.idVortelineCourant == 0) {
            if (tout) sauveLigne();
            sauvePoste();
            sauveDepart();
            sauvePiquage();
            sauveProtection();
            sauveVorteline();
        }
        sauveReglage();
        rattacheValeursLigne(cleLigneAvant);
        valideTransaction();
    } catch (const ErreurBase& e) {
        annuleTransaction();
        avant.retablit();
        fermeBase();
        if (nouvelleBase) supprimeBase();
        attente.retire();
        signaleEchec(QString::fromStdString(e.what()));
        return false;
    }
    const bool iniEcrit = !tout || sauveSelectionIni();
    core.donneesModifiees = false;
    relacheBase();
    attente.retire();
    laisseEvenements();
    if (!iniEcrit) signaleEchecIni();
    return true;
}

}  // namespace

IdsSelection chercheIdsSelection() {
    const EtatSelection& s = selection;
    IdsSelection ids;
    ids.poste = s.nomPoste.isEmpty()
                    ? 0
                    : idParNom(R"(SELECT "id" FROM "Poste" WHERE "nom" = ? ORDER BY "id")", {s.nomPoste});
    ids.depart = ids.poste == 0 || s.nomDepart.isEmpty()
                     ? 0
                     : idParNom(R"(SELECT "id" FROM "Départ" WHERE "nom" = ? AND "id_poste" = ? ORDER BY "id")",
                                {s.nomDepart, ids.poste});
    ids.piquage = ids.depart == 0 || s.nomPiquage.isEmpty()
                      ? 0
                      : idParNom(R"(SELECT "id" FROM "Piquage" WHERE "nom" = ? AND "id_départ" = ? AND "id_poste" = ? )"
                                 R"(ORDER BY "id")",
                                 {s.nomPiquage, ids.depart, ids.poste});
    // A name that is not stored yet means a setting that is not stored yet.
    if (ids.poste == 0 || (!s.nomDepart.isEmpty() && ids.depart == 0) ||
        (!s.nomPiquage.isEmpty() && ids.piquage == 0))
        return ids;
    QSqlQuery q = execute(R"(SELECT "id", "id_ligne", "id_réglage" FROM "Vorteline" WHERE "id_poste" = ? )"
                          R"(AND "id_départ" = ? AND "id_piquage" = ? AND "id_protection" = ? AND "id_numéro" = ? )"
                          R"(ORDER BY "id")",
                          {ids.poste, ids.depart, ids.piquage, s.typeProtection,
                           QVariant::fromValue<int16_t>(s.numeroProtection)});
    if (q.next()) {
        ids.vorteline = q.value(0).toInt();
        ids.ligne = q.value(1).toInt();
        ids.reglage = q.value(2).toInt();
    }
    q.finish();
    return ids;
}

void resoudIdsSelection() { fixeIdsCourants(chercheIdsSelection()); }

// The name rows are rewritten only when they differ: rewriting a row's
// indexed columns rewrites its index entries, so a save that changes nothing
// would still write to the file.
void sauvePoste() {
    if (selection.idPosteCourant != 0 && existe("Poste", selection.idPosteCourant))
        execute(R"(UPDATE "Poste" SET "nom" = ? WHERE "id" = ? AND "nom" IS NOT ? COLLATE BINARY)",
                {selection.nomPoste, selection.idPosteCourant, selection.nomPoste});
    else
        ajoutePoste();
}

void sauveDepart() {
    if (selection.nomDepart.isEmpty()) return;
    if (selection.idDepartCourant != 0 && existe("Départ", selection.idDepartCourant))
        execute(R"(UPDATE "Départ" SET "nom" = ?, "id_poste" = ? WHERE "id" = ? )"
                R"(AND ("nom" IS NOT ? COLLATE BINARY OR "id_poste" IS NOT ?))",
                {selection.nomDepart, selection.idPosteCourant, selection.idDepartCourant, selection.nomDepart,
                 selection.idPosteCourant});
    else
        ajouteDepart();
}

void sauvePiquage() {
    if (selection.nomPiquage.isEmpty()) return;
    if (selection.idPiquageCourant != 0 && existe("Piquage", selection.idPiquageCourant))
        execute(R"(UPDATE "Piquage" SET "nom" = ?, "id_départ" = ?, "id_poste" = ? WHERE "id" = ? )"
                R"(AND ("nom" IS NOT ? COLLATE BINARY OR "id_départ" IS NOT ? OR "id_poste" IS NOT ?))",
                {selection.nomPiquage, selection.idDepartCourant, selection.idPosteCourant,
                 selection.idPiquageCourant, selection.nomPiquage, selection.idDepartCourant,
                 selection.idPosteCourant});
    else
        ajoutePiquage();
}

void sauveProtection() {
    EtatSelection& s = selection;
    if (s.typeProtection == 0) return;
    if (existe("Protection", s.typeProtection)) {
        execute(R"(UPDATE "Protection" SET "nom" = ? WHERE "id" = ? AND "nom" IS NOT ? COLLATE BINARY)",
                {s.nomProtection, s.typeProtection, s.nomProtection});
        return;
    }
    // The row takes the model of the setting saved, which stays its model:
    // the model last picked may be the other relay's of a superposition.
    const int32_t type = s.typeProtection;
    const Pendant<int32_t> choisi(core.indexModeleChoisi, core.indexModeleChoisi != 0 ? type : 0);
    const Pendant<int32_t> typeGarde(selection.typeProtection);
    ajouteProtection();
}

void sauveVorteline() {
    EtatSelection& s = selection;
    if (s.idVortelineCourant == 0) {
        ajouteEntete();
        ajouteVorteline();
        return;
    }
    // A link row whose header is missing gets a new one.
    if (s.idReglageCourant == 0 || !existe("Réglage", s.idReglageCourant)) {
        ajouteEntete();
        execute(R"(UPDATE "Vorteline" SET "id_réglage" = ? WHERE "id" = ?)", {s.idReglageCourant, s.idVortelineCourant});
    }
    execute(R"(UPDATE "Vorteline" SET "id_ligne" = ? WHERE "id" = ? AND "id_ligne" IS NOT ?)",
            {s.idLigneCourant, s.idVortelineCourant, s.idLigneCourant});
}

void sauveReglage() {
    EtatSelection& s = selection;
    const bool neuf = enteteAjoute != 0 && enteteAjoute == s.idReglageCourant;
    if (!core.modeSuperposition && !neuf) {
        const QVariantList f = fenetreStockee();
        execute(R"(UPDATE "Réglage" SET "TypeReportCharge" = ?, "Left" = ?, "Width" = ?, "Top" = ?, "Height" = ? )"
                R"(WHERE "id" = ?)",
                {QVariant::fromValue<int16_t>(reseau.casTransit), f[0], f[1], f[2], f[3], s.idReglageCourant});
    }
    EcritureStricteTR stricte;
    // A new header's values are added, not looked for first.
    std::optional<AjoutTR> ajout;
    if (neuf) ajout.emplace(s.idReglageCourant);
    if (sauveValeursModele()) tronqueTR(s.idReglageCourant, s.positionTR);
}

bool sauveTout() { return sauve(true); }

bool sauveReglageSeul() { return sauve(false); }
