#include "printing/travail.h"
#include "core/portee.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/messages.h"
#include "core/options.h"
#include "core/variables.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "plot/jauge.h"
#include "plot/trace.h"
#include "printing/dessin.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "core/modeles.h"
#include "network/donnees_reseau.h"
#include "network/transit.h"
#include "relaycalc/fiches.h"

#include <QDir>
#include <QStandardPaths>
#include <optional>

QString nomFichierPropose() {
    QList<MorceauNom> nom{{selection.nomPoste.trimmed(), true}};
    if (!selection.nomDepart.trimmed().isEmpty())
        nom += {{QStringLiteral(" - "), false}, {selection.nomDepart.trimmed(), true}};
    // The model and the number tell this setting's report from the others.
    QString fin;
    const int32_t type = selection.typeProtection;
    if (type >= 1 && type <= nombreModeles && !core.nomsModeles[type].isEmpty())
        fin += QLatin1Char(' ') + core.nomsModeles[type];
    if (selection.numeroProtection > 0) fin += QStringLiteral(" n%1").arg(selection.numeroProtection);
    if (!fin.isEmpty()) nom += {fin, false};
    return cheminFichierPdf(nom);
}

namespace {

qsizetype octets(const QString& t) { return t.toUtf8().size(); }

// The text less its last character (a surrogate pair is one character).
void retireDernier(QString& t) {
    t.chop(t.size() >= 2 && t.back().isLowSurrogate() && t.at(t.size() - 2).isHighSurrogate() ? 2 : 1);
}

}  // namespace

QString cheminFichierPdf(QList<MorceauNom> nom) {
    // The names come from the user: keep them to one plain file name.
    static const QString interdits = QStringLiteral("/\\:*?\"<>|");
    for (MorceauNom& m : nom)
        for (QChar& c : m.texte)
            if (interdits.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    // The file system takes names of at most 255 bytes: the longest part that
    // may be shortened loses its last character until the name fits.
    const QString extension = QStringLiteral(".pdf");
    const auto entier = [&] {
        QString t;
        for (const MorceauNom& m : nom) t += m.texte;
        return t;
    };
    while (octets(entier()) + octets(extension) > octetsNomFichierMax) {
        MorceauNom* plusLong = nullptr;
        for (MorceauNom& m : nom)
            if (m.coupable && !m.texte.isEmpty() && (!plusLong || octets(m.texte) > octets(plusLong->texte)))
                plusLong = &m;
        if (!plusLong) break;
        retireDernier(plusLong->texte);
        while (plusLong->texte.endsWith(QLatin1Char(' '))) plusLong->texte.chop(1);
    }
    QString fichier = entier().trimmed();
    while (fichier.startsWith(QLatin1Char('.'))) fichier.remove(0, 1);
    if (fichier.isEmpty()) fichier = nomProduit;
    while (octets(fichier) + octets(extension) > octetsNomFichierMax) retireDernier(fichier);
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dossier.isEmpty()) dossier = QDir::homePath();
    return QDir(dossier).filePath(fichier + extension);
}

namespace {

// Page 1: the drawing, masked outside its frame, the page furniture and the
// caption of the load view.
void imprimePageDessin() {
    Imprimante& p = imprimante();
    demarreJauge(100, QStringLiteral("Page 1 : drawing"));
    imprimeDessin();
    if (impression.impressionAnnulee) return;
    encadreDessin();
    preparePage();

    p.x = 80;
    p.y = 175;
    p.policeTaille = 10;
    p.policeNom = QStringLiteral("Arial");
    p.imprime(libelleCas(reseau.casTransit), true);
    imprimeLegendeDessin();
}

}  // namespace

void signaleEchecImpression(const QString& raison) {
    core.titreMessage = nomProduit + QStringLiteral(" : Attention !");
    core.texteMessage = QStringLiteral("The report has not been printed.\n") + raison;
    core.iconeMessage = 3;
    afficheMessage();
}

void imprimeTravail(const QString& nomPropose, const std::function<void()>& pagesCopie) {
    if (impression.impressionAnnulee) return;
    Sablier sablier;
    Imprimante& p = imprimante();
    p.nomPropose = nomPropose;
    p.commenceTravail();
    p.policeNom = impression.nomPolice;
    p.gras = false;
    p.italique = false;

    // The count is brought into 1..999 here, whatever reached the option.
    if (options.nombreCopies < 1) options.nombreCopies = 1;
    if (options.nombreCopies > 999) options.nombreCopies = 999;
    const int copies = options.nombreCopies;

    for (int copie = 1; copie <= copies; ++copie) {
        impression.numeroPage = 1;
        impression.pagesSuite = 0;
        pagesCopie();
        if (impression.impressionAnnulee)
            p.abandonneDocument();
        else
            p.finDocument();
        if (p.echec()) break;
    }
    arreteJauge();
    const bool ok = p.termineTravail();
    sablier.retire();
    if (!ok) signaleEchecImpression(p.messageEchec());
}

void imprimeDemarre() {
    if (impression.impressionAnnulee) return;
    // A report's text that would pass the bottom of its frame goes on on a
    // further sheet of its page.
    const Pendant<void (*)()> suite(imprimante().suitePage, pageDeSuite);
    imprimeTravail(nomFichierPropose(), [] {
        impression.pageImprimee = false;
        calculeCadres();
        const ModeleRelais* m = modeleRelais(selection.typeProtection);
        // The relay's pages hold its own setting: the one confirmed for it
        // with the line it was computed on, else what a fresh run has where
        // the live settings are another relay's. Where that line is not the
        // one drawn, page 1 is drawn from it too, and the plot is drawn back
        // after.
        struct Retrace {
            bool actif = false;
            ~Retrace() {
                if (actif) retraceGardantErreur();
            }
        } retraceApres;
        std::optional<ReglageEnVigueur> enVigueur;
        if (m) enVigueur.emplace(selection.typeProtection);
        if (enVigueur && enVigueur->ligneChangee() && trace.imageTrace) {
            retraceGardantErreur();
            retraceApres.actif = true;
        }
        if (estPageChoisie()) imprimePageDessin();
        if (impression.impressionAnnulee || !m) return;
        const DivisionStricte stricte;
        m->imprimeRapport();
    });
}
