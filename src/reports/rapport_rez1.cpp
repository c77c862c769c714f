#include "core/erreurs.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

namespace {

const QString ohm = QStringLiteral("W");
const QString parBoucle = QStringLiteral("/l.");
const QString parPhase = QStringLiteral("/ph.");

void ligne(const QString& libelle, double secondaire, double primaire, double pourcentage, const QString& unite,
           const QString& suffixe) {
    sauf([&] { imprimeLigneReglage(3, libelle, secondaire, primaire, pourcentage, unite, suffixe); });
    avance();
}

// A zone's rows: its set resistance, reactance (with its share of the line
// reactance; the mark with no line reactance) and earth factor.
void zone(const QString& titre, double r, double rHt, double x, double xHt, float kn) {
    imprimeTitreSection(titre);
    ligne(QStringLiteral("Resistive limit"), r, rHt, 0, ohm, parBoucle);
    const double pourcentage = valeurOuNonFinie([&] { return divise(xHt, reseau.xLigne) * 100; });
    ligne(QStringLiteral("Reactive limit"), x, xHt, pourcentage, ohm, parPhase);
    ligne(QStringLiteral("earth factor"), kn, 0, 0, QString(), QString());
    imprimante().finLigne();
}

void ligneTemporisation(const QString& libelle, int16_t ms) {
    Imprimante& p = imprimante();
    imprimeLibelle(5, libelle);
    placeColonne(99);
    p.gras = true;
    p.imprime(texteSimple(ms));
    placeColonne(115);
    p.gras = false;
    p.imprime(QStringLiteral("ms"), true);
}

}  // namespace

void imprimeREZ1() {
    const EtatReglages& r = reglages;
    Imprimante& p = imprimante();
    pageDiagnosticsRapport(7);

    if (pageLigneRapport(QStringLiteral("Page 2 : Line"), 14, QStringLiteral("Page 2 : Settings"))) {
        imprimeEnteteFormeB(101, entete::sansCadre);
        zone(QStringLiteral("First zone setting "), r.REL100_r1, r.REL100_r1_ht, r.PDS_X1_bt, r.PDS_X1_HT,
             r.REZ1_kn_1reg);
        zone(QStringLiteral("Second zone setting "), r.REL100_r2, r.REL100_r2_ht, r.PDS_X2_bt, r.PDS_X2_HT,
             r.REZ1_kn_2reg);
        zone(QStringLiteral("Third zone setting "), r.REL100_r3, r.REL100_r3_ht, r.PDS_x3_bt, r.PDS_X3_HT,
             r.REZ1_kn_3reg);
        zone(QStringLiteral("E zone setting "), r.REZ1_R_Ereg, r.REZ1_R_Ereg_ht, r.REZ1_X_Ereg, r.REZ1_X_Ereg_ht,
             r.REZ1_kn_Ereg);

        imprimeTitreSection(QStringLiteral("Out of step setting"));
        ligne(QStringLiteral("Resistive limit"), r.REZ1_R_apreg, r.REZ1_R_apreg_ht, 0, ohm, parPhase);
        const double pourcentage = valeurOuNonFinie([&] { return divise(r.REZ1_X_apreg_ht, reseau.xLigne) * 100; });
        ligne(QStringLiteral("Reactive limit"), r.REZ1_X_apreg, r.REZ1_X_apreg_ht, pourcentage, ohm, parPhase);
        p.finLigne();

        sauf([&] {
            imprimeLigneReglage(0, QStringLiteral("ratio R/X percent"), r.SA511_ro, 0, 0, QString(), QString());
        });
        avance();
    }

    if (!pageSuiteRapport(4, QStringLiteral("Page 3 : Settings"))) return;
    avance();
    placeColonne(0);
    p.policeTaille = 10;
    p.gras = true;
    p.imprime(QStringLiteral("timers"), true);
    p.gras = false;

    ligneTemporisation(QStringLiteral("2nd step timer"), r.PD3A_t2);
    avance();
    ligneTemporisation(QStringLiteral("3rd step timer"), r.PD3A_t3);
    avance();
    ligneTemporisation(QStringLiteral("Backward zone timer"), r.PD3A_t4);
    avance();
    ligneTemporisation(QStringLiteral("Blocking overreach timer"), r.PD3A_t1);
    p.finLigne();
    placeColonne(0);
    if (!r.SA511_Teleaction) p.imprime(QStringLiteral("No signal"), true);
    if (r.SA511_Teleaction && r.PD3A_Acceleration) p.imprime(QStringLiteral("Acceleration"), true);
    if (r.SA511_Teleaction && !r.PD3A_Acceleration) p.imprime(QStringLiteral("Blocking overreach"), true);
}
