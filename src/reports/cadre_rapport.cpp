/*
 * Lays out the pages of a relay report: it opens pages, frames them, writes column titles and
 * prints rows of label, value and unit. A report first opens a page and goes on with its rows only
 * if the opener returned true, then titles the columns and calls the row functions. The rows are
 * built from small cell printers that place a column, switch bold or italic on and switch it off
 * again. Position and font live in the shared printer, and the frames in the shared print state,
 * so the order of calls decides where a row lands.
 */
#include "reports/cadre_rapport.h"
#include "core/format.h"
#include "relaycalc/outils_reglage.h"
#include "core/erreurs.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/pages_texte.h"
#include "relaycalc/reglages.h"

namespace {
// In place of the settings of a relay not computed, at the top of their
// frame: there is no value to print.
void imprimeNonCalcule(const Cadre& cadre) {
    Imprimante& p = imprimante();
    p.policeTaille = 10;
    p.gras = false;
    p.italique = false;
    // Starts one print unit below the top edge, so that the text stands inside the frame.
    p.y = cadre[cadreHaut] + impression.uniteImpression;
    placeColonne(0);
    p.imprime(QStringLiteral("The setting is not computed: it has no values to print."), true);
}
}  // namespace

// Moves the gauge by n single steps; zero or a negative n leaves it where it is.
void avance(int n) {
    for (int i = 0; i < n; ++i) sauf([] { avanceJauge(1); });
}

// Unlike the two page openers below, this does not turn the page: the diagnostics go on the page
// already open.
void pageDiagnosticsRapport(int16_t compte) {
    if (!estPageChoisie()) return;
    sauf([&] { demarreJauge(compte, QStringLiteral("Page 1 : diagnostics")); });
    imprimeDiagnostics();
}

// Returns true only when the page is chosen for printing and the settings are computed. On false
// the caller must print no settings: either the page is skipped, or the notice already fills their
// frame.
bool pageLigneRapport(const QString& legendeLigne, int16_t compte, const QString& legende) {
    tournePage();
    if (!estPageChoisie()) return false;
    sauf([&] { demarreJauge(13, legendeLigne); });
    imprimeLigne();
    if (!reglagesEntiers()) {
        // The frame is drawn here because the column header, which can draw it when there are
        // settings, is not reached in this case.
        traceRectangle(impression.cadreReglages);
        imprimeNonCalcule(impression.cadreReglages);
        return false;
    }
    // The gauge starts afresh for the settings, with the caller's own count, once the line data is
    // printed.
    sauf([&] { demarreJauge(compte, legende); });
    return true;
}

// Opens a continuation page under the same contract as pageLigneRapport: true means that the
// caller may print rows. The frame is drawn before the settings are tested, so it also surrounds
// the notice.
bool pageSuiteRapport(int16_t compte, const QString& legende, bool hautLigne) {
    tournePage();
    if (!estPageChoisie()) return false;
    sauf([&] { demarreJauge(compte, legende); });
    traceRectangle(impression.cadreSuite);
    if (!reglagesEntiers()) {
        imprimeNonCalcule(impression.cadreSuite);
        return false;
    }
    Imprimante& p = imprimante();
    p.policeTaille = 10;
    // With hautLigne the rows begin at the top of the line frame's place and bold is off; without
    // it, position and bold stay as the page turn left them.
    if (hautLigne) {
        p.gras = false;
        p.y = impression.cadreLigne[cadreHaut] + impression.uniteImpression;
    }
    return true;
}

void suiteSiPagePleine(int lignes) {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    if (p.y + lignes * p.hauteurTexte(QStringLiteral(" ")) <= basCadre(impression.cadreSuite)) return;
    // Bold and italic are kept across the page turn, so that the block goes on in the style the
    // caller had set.
    const bool gras = p.gras, italique = p.italique;
    tournePage();
    if (!estPageChoisie()) return;
    traceRectangle(impression.cadreSuite);
    p.policeTaille = 10;
    p.gras = gras;
    p.italique = italique;
    p.y = impression.cadreLigne[cadreHaut] + impression.uniteImpression;
}

// Prints the titles in bold, the first at column 0 and the others at their own columns. The form
// decides whether the frame is drawn before or after them, where the row starts (Position::ici
// keeps the current height) and how many line ends follow.
void imprimeEnteteReglages(const QString& premier, std::initializer_list<TitreColonne> autres,
                           const FormeEntete& forme) {
    using E = FormeEntete::Encadrement;
    using P = FormeEntete::Position;
    Imprimante& p = imprimante();
    if (forme.encadrement == E::avant) traceRectangle(impression.cadreReglages);
    p.policeTaille = 10;
    p.gras = true;
    switch (forme.position) {
    case P::hautReglages: p.y = impression.cadreReglages[cadreHaut] + impression.uniteImpression; break;
    case P::hautLigne: p.y = impression.cadreLigne[cadreHaut] + impression.uniteImpression; break;
    case P::ici: break;
    }
    placeColonne(0);
    // With premierSeul the first title ends its line, which puts the other titles on the next one.
    p.imprime(premier, forme.premierSeul);
    for (const TitreColonne& t : autres) {
        placeColonne(t.colonne);
        imprimeNombre(QString::fromUtf8(t.texte));
    }
    p.gras = false;
    for (int i = 0; i < forme.finsTitres; ++i) p.finLigne();
    if (forme.encadrement == E::apres) {
        traceRectangle(impression.cadreReglages);
        // finsCadre counts only when the frame is drawn after the titles.
        for (int i = 0; i < forme.finsCadre; ++i) p.finLigne();
    }
}

void imprimeEnteteFormeA(const QString& premier, const FormeEntete& forme) {
    imprimeEnteteReglages(premier, {{106, "Secondary values"}, {134, "Primary values"}, {163, "Percentage"}},
                          forme);
}

void imprimeEnteteFormeB(int16_t colonneCommutateurs, const FormeEntete& forme) {
    imprimeEnteteReglages(QStringLiteral("Settings"),
                          {{colonneCommutateurs, "switches"}, {134, "Secondary values"}, {163, "Primary values"}},
                          forme);
}

void imprimeEnteteFormeC(const FormeEntete& forme) {
    imprimeEnteteReglages(QStringLiteral("Settings"), {{134, "Secondary values"}, {163, "Primary values"}}, forme);
}

// Leaves the print position just after the label, which lets imprimeLibelleGrec add a symbol to
// it.
void imprimeLibelle(int16_t colonne, const QString& libelle) {
    Imprimante& p = imprimante();
    placeColonne(colonne);
    p.italique = true;
    p.imprime(libelle);
    p.italique = false;
}

void imprimeTexte(int16_t colonne, const QString& texte, bool finLigne) {
    placeColonne(colonne);
    imprimante().imprime(texte, finLigne);
}

void imprimeValeur(int16_t colonne, double valeur, bool centiemes) {
    Imprimante& p = imprimante();
    placeColonne(colonne);
    p.gras = true;
    imprimeNombre(valeur, centiemes ? 2 : -1);
    p.gras = false;
}

void imprimeValeur(int16_t colonne, double valeur, const QString& motif) {
    Imprimante& p = imprimante();
    placeColonne(colonne);
    p.gras = true;
    imprimeNombre(valeur, motif);
    p.gras = false;
}

namespace {
// In the Symbol font's encoding W is the capital omega, hence the sign that imprimeOhm passes.
void uniteEnLigne(int16_t colonne, const QString& signe, const QString& suffixe, bool finLigne) {
    imprimeUnite(signe, suffixe, colonne);
    if (finLigne) imprimante().finLigne();
}
}  // namespace

void imprimeOhm(int16_t colonne, const QString& suffixe, bool finLigne) {
    uniteEnLigne(colonne, QStringLiteral(" W"), suffixe, finLigne);
}

void imprimeAmpere(int16_t colonne, const QString& suffixe, bool finLigne) {
    uniteEnLigne(colonne, QStringLiteral(" A"), suffixe, finLigne);
}

void imprimeTexteGras(int16_t colonne, const QString& texte, bool finLigne) {
    Imprimante& p = imprimante();
    placeColonne(colonne);
    p.gras = true;
    p.imprime(texte, finLigne);
    p.gras = false;
}

// Fills the value part of a row: secondary value at 123 with its unit at 133, primary value at 153
// with its unit at 163. The last unit ends the line, so the label must be printed before.
void imprimeSecondairePrimaire(double secondaire, double primaire, const QString& suffixe, bool centiemes) {
    imprimeValeur(123, secondaire, centiemes);
    imprimeOhm(133, suffixe);
    imprimeValeur(153, primaire, centiemes);
    imprimeOhm(163, suffixe, true);
}

void imprimeLigneOhm(int16_t retrait, const QString& libelle, const QString& nomCode, const QString& code,
                     double secondaire, double primaire, const QString& suffixe) {
    imprimeLibelle(retrait, libelle);
    if (!nomCode.isEmpty()) imprimeTexte(86, nomCode);
    if (!code.isEmpty()) imprimeTexteGras(99, code);
    imprimeSecondairePrimaire(secondaire, primaire, suffixe, true);
}

// The secondary value is rounded to two decimals before it is multiplied, so the printed primary
// agrees with the printed secondary. With a ratio of 10, 1.234 becomes 1.23 and gives 12.3, not
// 12.34.
double primaireDeBoite(double secondaire) {
    return valeurOuNonFinie([&] {
        return verifie(versNombre(formateNombre(verifie(secondaire), QStringLiteral("0.00"))) * reseau.rapportImpedance);
    });
}

void imprimeLigneDesiree(const QString& libelle, double secondaire, const QString& suffixe) {
    imprimeLibelle(5, libelle);
    imprimeSecondairePrimaire(secondaire, primaireDeBoite(secondaire), suffixe, true);
}

// Same columns as imprimeSecondairePrimaire, but each value takes its own number pattern.
void imprimeSecondairePrimaireMotifs(double secondaire, const QString& motifSecondaire, double primaire,
                                     const QString& motifPrimaire, const QString& suffixe) {
    imprimeValeur(123, secondaire, motifSecondaire);
    imprimeOhm(133, suffixe);
    imprimeValeur(153, primaire, motifPrimaire);
    imprimeOhm(163, suffixe, true);
}

void imprimeLigneDesireeMotifs(const QString& libelle, double secondaire, const QString& motifSecondaire,
                               double primaire, const QString& motifPrimaire, const QString& suffixe) {
    imprimeLibelle(5, libelle);
    imprimeSecondairePrimaireMotifs(secondaire, motifSecondaire, primaire, motifPrimaire, suffixe);
}

void imprimeValeurDesiree(const QString& libelle, const QString& texte, const QString& unite) {
    imprimeLibelle(5, libelle);
    imprimeTexteGras(123, texte);
    imprimeTexte(133, unite, true);
}

void imprimeTemporisationDesiree(const QString& cle, double ms, const QString& libelle) {
    imprimeLibelle(5, libelle);
    // A timer that is not set gets the replacement text in the value column, and the milliseconds
    // are left out.
    if (imprimeSiNonReglee(cle, 123)) return;
    imprimeTexteGras(123, texteSimple(ms));
    imprimeTexte(133, QStringLiteral("ms"), true);
}

void imprimeOuiNon(int16_t colonne, const QString& libelle, bool coche, int16_t colonneValeur) {
    imprimeLibelle(colonne, libelle);
    imprimeTexte(colonneValeur, coche ? QStringLiteral("yes") : QStringLiteral("no"), true);
}

namespace {
void imprimeMillisecondes(double ms) {
    imprimeValeur(127, ms);
    imprimeTexte(133, QStringLiteral("ms"), true);
}
}  // namespace

// Returns true when it has printed the text for a timer that is not set; the caller must then skip
// the value. On false nothing has been printed.
bool imprimeSiNonReglee(const QString& cle, int16_t colonne, bool finLigne) {
    if (temporisationReglee(cle)) return false;
    imprimeTexteGras(colonne, texteNonReglee(), finLigne);
    return true;
}

void imprimeLigneTemporisation(const QString& cle, const QString& libelle, const QString& nomCode,
                               const QString& code, double ms, bool finLigne) {
    imprimeLibelle(5, libelle);
    imprimeTexte(86, nomCode);
    // The text takes the place of the code at 99 and the milliseconds are dropped; finLigne holds
    // in both cases, so a caller can continue the row.
    if (imprimeSiNonReglee(cle, 99, finLigne)) return;
    imprimeTexteGras(99, code);
    imprimeValeur(127, ms);
    imprimeTexte(133, QStringLiteral("ms"), finLigne);
}

void imprimeCommutateur(const QString& libelle, const QString& nom, double valeur) {
    imprimeCommutateurTexte(libelle, nom, texteSimple(valeur));
}

// Does not ask for a line end, so that imprimeTemporisationCommutateur can add the milliseconds on
// the same row.
void imprimeCommutateurTexte(const QString& libelle, const QString& nom, const QString& valeur) {
    imprimeLibelle(0, libelle);
    imprimeTexteGras(90, nom);
    imprimeTexteGras(100, valeur);
}

void imprimePortee(const QString& libelle, double primaire, bool centiemes) {
    const QString parPhase = QStringLiteral("/ph");
    imprimeLibelle(0, libelle);
    // Works the other way from primaireDeBoite: the primary value is given and the secondary is
    // derived, so 50 primary ohms with a ratio of 10 print as 5 secondary.
    imprimeValeur(123, valeurOuNonFinie([&] { return divise(primaire, reseau.rapportImpedance); }), centiemes);
    imprimeOhm(133, parPhase);
    imprimeValeur(153, primaire, centiemes);
    imprimeOhm(163, parPhase, true);
}

void imprimeLibelleGrec(const QString& libelle, const QString& lettre) {
    Imprimante& p = imprimante();
    imprimeLibelle(0, libelle);
    p.italique = true;
    imprimeSymbole(lettre);
    p.italique = false;
}

// Prints the letter in brackets followed by an equals sign. Without gras the current weight is
// left untouched, neither set nor cleared.
void imprimeNomGrec(int16_t colonne, const QString& lettre, bool gras) {
    Imprimante& p = imprimante();
    placeColonne(colonne);
    if (gras) p.gras = true;
    p.imprime(QStringLiteral("("));
    imprimeSymbole(lettre);
    p.imprime(QStringLiteral(") = "));
    if (gras) p.gras = false;
}

namespace {
// The letter q is the small theta in the Symbol font's encoding.
const QString teta = QStringLiteral("q");

void debutLigneAngle(const QString& libelle) {
    imprimeLibelleGrec(libelle, teta);
    imprimeNomGrec(90, teta, true);
}
}  // namespace

void imprimeLigneAngle(const QString& libelle, int16_t colonneValeur, const QString& valeur, bool finLigne) {
    debutLigneAngle(libelle);
    imprimeTexteGras(colonneValeur, valeur, finLigne);
}

void imprimeLigneAngle(const QString& libelle, int16_t colonneValeur, double valeur, const QString& suffixe,
                       bool finLigne) {
    debutLigneAngle(libelle);
    Imprimante& p = imprimante();
    imprimeValeur(colonneValeur, valeur);
    // imprimeValeur has switched bold off, so it is set again for the suffix, which follows the
    // number directly without a column of its own.
    p.gras = true;
    p.imprime(suffixe, finLigne);
    p.gras = false;
}

void imprimeTemporisationCommutateur(const QString& cle, const QString& libelle, const QString& nom,
                                     double position, double ms) {
    // The position becomes text, which selects the overload below.
    imprimeTemporisationCommutateur(cle, libelle, nom, texteSimple(position), ms);
}

void imprimeTemporisationCommutateur(const QString& cle, const QString& libelle, const QString& nom,
                                     const QString& position, double ms) {
    // An empty key means that there is no timer to look up: the position and the milliseconds are
    // then printed without the test.
    if (!cle.isEmpty() && !temporisationReglee(cle)) {
        imprimeLibelle(0, libelle);
        imprimeTexteGras(90, nom);
        imprimeSiNonReglee(cle, 100);
        return;
    }
    imprimeCommutateurTexte(libelle, nom, position);
    imprimeMillisecondes(ms);
}
