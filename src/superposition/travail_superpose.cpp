// The print job of the superposition window.
#include "superposition/travail_superpose.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "core/variables.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/dessin.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/travail.h"
#include "superposition/etat_superposition.h"
#include "superposition/pages_sup.h"

namespace {

// Page frame, header, square drawing frame and the identification frame
// down to the page frame's bottom.
void calculeCadresSuperposition() {
    Imprimante& p = imprimante();
    EtatImpression& e = impression;
    const double u = e.uniteImpression;
    const double M = mesureMarge(), D = mesureDemiMarge();
    // The left edge moves in by M while the width loses 1.5 M, which leaves M / 2 free on the
    // right; D is kept free at both top and bottom.
    e.cadrePage = {p.echelleGauche() + M, p.echelleHaut() + D, p.echelleLargeur() - 1.5 * M,
                   p.echelleHauteur() - 2 * D};
    // Set before hauteurTexte is called, so the header's height is three lines of the size 13 that
    // imprimeEnteteSuperpose prints with.
    p.policeTaille = 13;
    e.cadreEntete = {e.cadrePage[cadreGauche] + u, e.cadrePage[cadreHaut] + u, e.cadrePage[cadreLargeur] - 2 * u,
                     3 * p.hauteurTexte(QStringLiteral(" ")) + 2 * u};
    const double largeur = e.cadreEntete[cadreLargeur];
    e.cadreDessin = {e.cadreEntete[cadreGauche], basCadre(e.cadreEntete) + u, largeur, largeur};
    // The three u are the gaps above the header, the drawing and this frame. With u = 1, a page
    // frame 180 by 270 and a header 20 high, the drawing is 178 square and this frame is 270 - 20
    // - 178 - 3 = 69 high.
    e.cadreReglages = {e.cadreEntete[cadreGauche], basCadre(e.cadreDessin) + u, largeur,
                       e.cadrePage[cadreHauteur] - e.cadreEntete[cadreHauteur] - e.cadreDessin[cadreHauteur] - 3 * u};
}

// Settings frame of relay k on the settings sheet.
void cadreRelais(int k) {
    EtatImpression& e = impression;
    const double u = e.uniteImpression;
    // One u below the header, which itself starts one u inside the page frame.
    const double t1 = e.cadrePage[cadreHaut] + e.cadreEntete[cadreHauteur] + 2 * u;
    const double moitie = (e.cadrePage[cadreHauteur] - t1 - u) / 2;
    const double h1 = moitie + 2 * u;
    // Relay 1's frame ends at t1 + moitie + 2u and the other starts at t1 + moitie + 3u, so one u
    // separates them. Any k other than 1 gets the lower frame.
    if (k == 1)
        e.cadreReglages = {e.cadreEntete[cadreGauche], t1, e.cadreEntete[cadreLargeur], h1};
    else
        e.cadreReglages = {e.cadreEntete[cadreGauche], t1 + moitie + 3 * u, e.cadreEntete[cadreLargeur], h1 + u};
}

void policeReglages() {
    Imprimante& p = imprimante();
    p.policeNom = impression.nomPolice;
    p.policeTaille = 10;
    p.gras = true;
}

// One relay's names: label at column 50, name at column 100, the name of
// the relay's own substation in bold.
void identification(int k) {
    Imprimante& p = imprimante();
    const IdentiteReglage& id = identiteSup(k);
    // Selects the bold row: 0 for A, 1 for B, 2 for C. Row C is printed only when nomPiquage is
    // not empty.
    const int16_t position = copie(k).positionProtection;
    const auto rangee = [&](const QString& libelle, const QString& valeur, bool gras) {
        p.gras = false;
        placeColonne(50);
        p.imprime(libelle);
        placeColonne(100);
        // Applied after the label, so only the value can be bold.
        p.gras = gras;
        p.imprime(valeur, true);
        p.gras = false;
    };
    const QString n = QString::number(k);
    rangee(QStringLiteral("substation A%1 :").arg(n), id.nomPoste, position == 0);
    rangee(QStringLiteral("substation B%1 :").arg(n), id.nomDepart, position == 1);
    if (!id.nomPiquage.isEmpty()) rangee(QStringLiteral("substation C%1 :").arg(n), id.nomPiquage, position == 2);
    rangee(QStringLiteral("Relay %1 :").arg(n), id.nomProtection, false);
}

// Relies on cadreReglages as calculeCadresSuperposition left it, so it must run before cadreRelais
// overwrites that frame.
void blocIdentification() {
    Imprimante& p = imprimante();
    p.policeTaille = 10;
    p.gras = true;
    p.y = impression.cadreReglages[cadreHaut] + impression.uniteImpression;
    placeColonne(0);
    p.imprime(QStringLiteral("   The two superposed substations are :"), true);
    p.gras = false;
    p.finLigne();
    identification(1);
    p.finLigne();
    identification(2);
}

void pageDessin() {
    Imprimante& p = imprimante();
    demarreJauge(100, QStringLiteral("Page 1 : drawing"));
    imprimeDessinSuperpose();
    // Cancelling leaves before the new page is started; imprimeSuperpose tests the same flag and
    // then skips the settings sheet.
    if (impression.impressionAnnulee) return;
    encadreDessin();
    preparePageSuperpose();
    if (impression.impressionAnnulee) return;
    blocIdentification();
    traceRectangle(impression.cadreReglages);
    p.nouvellePage();
    // The sheet after it is the copy's second page.
    impression.numeroPage = 2;
}

// Prints both relays on one sheet, moving the shared cadreReglages from the upper to the lower
// frame between them.
void pageReglages() {
    // A named local, so it lives until the function returns and spans both imprimePageSup calls.
    const DivisionStricte stricte;
    Imprimante& p = imprimante();
    const double u = impression.uniteImpression;
    cadreRelais(1);
    p.policeNom = impression.nomPolice;
    preparePageSuperpose();
    // Comes after preparePageSuperpose, whose header leaves size 13 without bold.
    policeReglages();
    traceRectangle(impression.cadreReglages);
    if (impression.impressionAnnulee) return;
    p.y = impression.cadreReglages[cadreHaut] + u;
    placeColonne(0);
    p.imprime(QStringLiteral("Settings of substation A1:"), true);
    sauf([] { imprimePageSup(1); });
    policeReglages();
    // Only one relay's frame is held at a time, so relay 1's rectangle, title and settings come
    // before this call.
    cadreRelais(2);
    traceRectangle(impression.cadreReglages);
    p.y = impression.cadreReglages[cadreHaut] + u;
    placeColonne(0);
    p.imprime(QStringLiteral("Settings of substation A2:"), true);
    sauf([] { imprimePageSup(2); });
}

}  // namespace

// Joins the trimmed names of both settings, flagging names true and separators false. Substations
// "X" and "Y" with nomDepart "N" and blank give the pieces X, " - ", N, " + ", Y.
QString nomFichierSuperposition() {
    QList<MorceauNom> nom;
    for (int k = 1; k <= 2; ++k) {
        const IdentiteReglage& id = identiteSup(k);
        if (k == 2) nom += {QStringLiteral(" + "), false};
        nom += {id.nomPoste.trimmed(), true};
        if (!id.nomDepart.trimmed().isEmpty())
            nom += {{QStringLiteral(" - "), false}, {id.nomDepart.trimmed(), true}};
    }
    return cheminFichierPdf(nom);
}

void imprimeSuperpose() {
    if (impression.impressionAnnulee) return;
    imprimeTravail(nomFichierSuperposition(), [] {
        // Recomputed on each run of this callback, because pageReglages leaves cadreReglages on
        // relay 2's frame.
        calculeCadresSuperposition();
        if (estPageChoisie()) pageDessin();
        // Does not depend on estPageChoisie: without the drawing page, the settings sheet is still
        // printed.
        if (!impression.impressionAnnulee) pageReglages();
    });
}

void preparePageSuperpose() {
    if (impression.impressionAnnulee) return;
    traceCadresPage();
    imprimeEnteteSuperpose();
}

void imprimeEnteteSuperpose() {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    const double u = impression.uniteImpression;
    const PiedEntete e = debutEntete();
    p.policeTaille = 13;
    p.x = e.x1 + u;
    p.y = impression.cadreEntete[cadreHaut] + u;
    p.gras = false;
    // Skips the first of the header's three lines, so the title lands on the second; x is then set
    // again for the new line.
    p.finLigne();
    p.x = e.x1 + u;
    p.imprime(QStringLiteral("   Superposition of two settings"));
    dateEntete(e);
    numeroEntete(true);
}
