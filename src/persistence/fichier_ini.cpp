#include "persistence/fichier_ini.h"
#include "core/booleen.h"
#include "core/options.h"
#include "persistence/ecriture_profil.h"
#include "persistence/selection.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

QString fichierIni() {
    QString dossier = selection.repertoireIni;
    if (dossier.isEmpty()) dossier = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (dossier.isEmpty()) return QString();
    return QDir(dossier).filePath(QStringLiteral("VORT.INI"));
}

void ecritIni(const QString& section, const QString& cle, const QVariant& valeur) {
    QString texte;
    switch (valeur.typeId()) {
    case QMetaType::Bool: texte = QString::number(versBooleenStocke(valeur.toBool())); break;
    case QMetaType::Double:
    case QMetaType::Float: texte = QString::number(valeur.toDouble(), 'g', 15); break;
    default: texte = valeur.toString(); break;
    }
    ecritProfil(section, cle, texte, fichierIni());
}

void sauveOptionsIni() {
    const EtatOptions& o = options;
    const QString couleurs = QStringLiteral("Couleurs");
    ecritIni(couleurs, QStringLiteral("Transit 1"), o.couleurTransit);
    ecritIni(couleurs, QStringLiteral("Transit 2"), o.couleurImageLigne);
    ecritIni(couleurs, QStringLiteral("Antipompage"), o.couleurAntipompage);
    ecritIni(couleurs, QStringLiteral("Monophasé"), o.couleurMonophase);
    ecritIni(couleurs, QStringLiteral("Transit 3"), o.couleurDroites30);
    ecritIni(couleurs, QStringLiteral("Triphasé"), o.couleurTriphase);
    ecritIni(couleurs, QStringLiteral("Zones"), o.couleurZones);
    ecritIni(couleurs, QStringLiteral("Directionnel"), o.couleurDirectionnel);
    ecritIni(couleurs, QStringLiteral("Poste1"), o.couleurPoste1);
    ecritIni(couleurs, QStringLiteral("Poste2"), o.couleurPoste2);
    ecritIni(couleurs, QStringLiteral("Ligne"), o.couleurLigne);
    ecritIni(couleurs, QStringLiteral("PosteAval"), o.couleurPosteAval);

    const QString impression = QStringLiteral("Impression");
    ecritIni(impression, QStringLiteral("Noir"), o.impressionNoir);
    ecritIni(impression, QStringLiteral("NoDots"), o.traitPlein);
    ecritIni(impression, QStringLiteral("Copies"), o.nombreCopies);
    ecritIni(impression, QStringLiteral("Tracé"), o.partiesImprimees[0]);
    ecritIni(impression, QStringLiteral("Diagnostics"), o.partiesImprimees[1]);
    ecritIni(impression, QStringLiteral("Réglages"), o.partiesImprimees[2]);

    const QString stylo = QStringLiteral("Tracé");
    ecritIni(stylo, QStringLiteral("Rouge"), o.traceRouge);
    ecritIni(stylo, QStringLiteral("Vert"), o.traceVert);
    ecritIni(stylo, QStringLiteral("Bleu"), o.traceBleu);
    ecritIni(stylo, QStringLiteral("Epaisseur"), o.traceEpaisseur);
    ecritIni(stylo, QStringLiteral("Style"), o.traceStyle);
}

void sauveSelectionIni() {
    const QString postes = QStringLiteral("Postes");
    ecritIni(postes, QStringLiteral("Poste"), selection.nomPoste);
    ecritIni(postes, QStringLiteral("Départ"), selection.nomDepart);
    ecritIni(postes, QStringLiteral("Piquage"), selection.nomPiquage);
    ecritIni(postes, QStringLiteral("idxProtection"), selection.indexProtection);
    ecritIni(postes, QStringLiteral("id_Protection"), selection.typeProtection);
    ecritIni(postes, QStringLiteral("id_numéro"), selection.numeroProtection);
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
    if (!o.valeurManquante) {
        o.impressionNoir = false;
        o.traitPlein = false;
        o.nombreCopies = 0;
        o.partiesImprimees = {false, false, false};
        o.traceRouge = 0;
        o.traceVert = 0;
        o.traceBleu = 0;
        o.traceEpaisseur = 0;
        o.traceStyle = 0;
    } else {
        o.traceEpaisseur = 1;
    }
}
