#include "reports/cadre_rapport.h"
#include "core/erreurs.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/pages_texte.h"

void avance(int n) {
    for (int i = 0; i < n; ++i) sauf([] { avanceJauge(1); });
}

void pageDiagnosticsRapport(int16_t compte) {
    if (!estPageChoisie()) return;
    sauf([&] { demarreJauge(compte, QStringLiteral("Page 1 : diagnostics")); });
    imprimeDiagnostics();
}

bool pageLigneRapport(const QString& legendeLigne, int16_t compte, const QString& legende) {
    tournePage();
    if (!estPageChoisie()) return false;
    sauf([&] { demarreJauge(13, legendeLigne); });
    imprimeLigne();
    sauf([&] { demarreJauge(compte, legende); });
    return true;
}

bool pageSuiteRapport(int16_t compte, const QString& legende) {
    tournePage();
    if (!estPageChoisie()) return false;
    sauf([&] { demarreJauge(compte, legende); });
    traceRectangle(impression.cadreSuite);
    imprimante().policeTaille = 10;
    return true;
}

void imprimeEnteteReglages(const QString& premier, std::initializer_list<TitreColonne> autres, double haut) {
    Imprimante& p = imprimante();
    p.policeTaille = 10;
    p.gras = true;
    p.y = haut;
    placeColonne(0);
    p.imprime(premier);
    for (const TitreColonne& t : autres) {
        placeColonne(t.colonne);
        imprimeNombre(QString::fromUtf8(t.texte));
    }
    p.gras = false;
    p.finLigne();
    p.finLigne();
    traceRectangle(impression.cadreReglages);
    p.finLigne();
    p.finLigne();
}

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

void imprimeValeur(int16_t colonne, double valeur) {
    Imprimante& p = imprimante();
    placeColonne(colonne);
    p.gras = true;
    imprimeNombre(valeur);
    p.gras = false;
}

void imprimeOhm(int16_t colonne, const QString& suffixe, bool finLigne) {
    placeColonne(colonne);
    imprimeSymbole(QStringLiteral(" W"));
    imprimante().imprime(suffixe, finLigne);
}
