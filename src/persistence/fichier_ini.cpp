/*
 * Writes the program's options and the current selection as text entries of one INI file, and
 * resets the options to built-in values. Each write takes the same path: texteIni turns the value
 * into text, fichierIni works out the path anew, and ecritProfil merges the entries into the file.
 * The values come from the shared options and selection states at the moment of the call, so
 * changes made later need another save.
 */
#include "persistence/fichier_ini.h"
#include "core/booleen.h"
#include "core/options.h"
#include "persistence/ecriture_profil.h"
#include "core/selection.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

QString fichierIni() {
    QString dossier = selection.repertoireIni;
    if (dossier.isEmpty()) dossier = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // An empty path makes ecritProfil return false at once. Without this return, QDir would take
    // the empty string as the current directory and the file would land there.
    if (dossier.isEmpty()) return QString();
    return QDir(dossier).filePath(QStringLiteral("VORT.INI"));
}

namespace {
// An invalid QVariant gives an empty text, so its key is written with nothing after the equals
// sign.
QString texteIni(const QVariant& valeur) {
    QString texte;
    switch (valeur.typeId()) {
    // toString would give "true" or "false" here; the flag needs its stored number form.
    case QMetaType::Bool: texte = QString::number(versBooleenStocke(valeur.toBool())); break;
    case QMetaType::Double:
    // Fifteen significant digits write the double 0.1 as 0.1. A float is widened first, so 0.1f
    // comes out as 0.100000001490116.
    case QMetaType::Float: texte = QString::number(valeur.toDouble(), 'g', 15); break;
    default: texte = valeur.toString(); break;
    }
    return texte;
}
}  // namespace

bool ecritIni(const QString& section, const QString& cle, const QVariant& valeur) {
    return ecritProfil(section, cle, texteIni(valeur), fichierIni());
}

namespace {
struct Entree {
    const char* section;
    const char* cle;
    QVariant valeur;
};
// Writes the keys in the order given, in one rewrite of the file; false when
// it could not be written.
bool ecritEntrees(std::initializer_list<Entree> entrees) {
    QList<EntreeProfil> liste;
    liste.reserve(qsizetype(entrees.size()));
    // Section and key names hold accents, as in "Réglages", so their bytes are decoded as UTF-8.
    for (const Entree& e : entrees)
        liste.append({QString::fromUtf8(e.section), QString::fromUtf8(e.cle), texteIni(e.valeur)});
    return ecritProfil(liste, fichierIni());
}
}  // namespace

void sauveOptionsIni() {
    const EtatOptions& o = options;
    // The key names belong to the file and do not follow the field names: "Transit 2" holds
    // couleurImageLigne and "Transit 3" holds couleurDroites30. "Tracé" is both a key of
    // Impression and a section of its own.
    ecritEntrees({{"Couleurs", "Transit 1", o.couleurTransit},
                  {"Couleurs", "Transit 2", o.couleurImageLigne},
                  {"Couleurs", "Antipompage", o.couleurAntipompage},
                  {"Couleurs", "Monophasé", o.couleurMonophase},
                  {"Couleurs", "Transit 3", o.couleurDroites30},
                  {"Couleurs", "Triphasé", o.couleurTriphase},
                  {"Couleurs", "Zones", o.couleurZones},
                  {"Couleurs", "Directionnel", o.couleurDirectionnel},
                  {"Couleurs", "Poste1", o.couleurPoste1},
                  {"Couleurs", "Poste2", o.couleurPoste2},
                  {"Couleurs", "Ligne", o.couleurLigne},
                  {"Couleurs", "PosteAval", o.couleurPosteAval},
                  {"Impression", "Noir", o.impressionNoir},
                  {"Impression", "NoDots", o.traitPlein},
                  {"Impression", "Copies", o.nombreCopies},
                  {"Impression", "Tracé", o.partiesImprimees[0]},
                  {"Impression", "Diagnostics", o.partiesImprimees[1]},
                  {"Impression", "Réglages", o.partiesImprimees[2]},
                  {"Tracé", "Rouge", o.traceRouge},
                  {"Tracé", "Vert", o.traceVert},
                  {"Tracé", "Bleu", o.traceBleu},
                  {"Tracé", "Epaisseur", o.traceEpaisseur},
                  {"Tracé", "Style", o.traceStyle}});
}

// sauveTout calls this after its transaction is committed, so false leads to a message there but
// does not undo the stored setting.
bool sauveSelectionIni() {
    const EtatSelection& s = selection;
    return ecritEntrees({{"Postes", "Poste", s.nomPoste},
                         {"Postes", "Départ", s.nomDepart},
                         {"Postes", "Piquage", s.nomPiquage},
                         {"Postes", "idxProtection", s.indexProtection},
                         {"Postes", "id_Protection", s.typeProtection},
                         {"Postes", "id_numéro", s.numeroProtection}});
}

void initOptionsDefaut() {
    EtatOptions& o = options;
    o.couleurTransit = 255;
    o.couleurImageLigne = 65535;
    o.couleurAntipompage = 16711680;
    o.couleurMonophase = 65280;
    o.couleurDroites30 = 255;
    o.couleurTriphase = 4210816;
    o.couleurZones = 1;
    o.couleurDirectionnel = 0;
    o.couleurPoste1 = 0;
    o.couleurPoste2 = 0;
    o.couleurLigne = 0;
    o.couleurPosteAval = 0;
    // The colours above are reset in both cases; valeurManquante only decides about the print and
    // pen options, and is not changed here.
    if (!o.valeurManquante) {
        o.impressionNoir = false;
        o.traitPlein = false;
        o.nombreCopies = 0;
        // The parts chosen to print are kept for the run: a new selection
        // prints what the user last chose.
        o.traceRouge = 0;
        o.traceVert = 0;
        o.traceBleu = 0;
        o.traceEpaisseur = 0;
        o.traceStyle = 0;
    } else {
        o.traceEpaisseur = 1;
    }
}
