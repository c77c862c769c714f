// PD3A settings report: diagnostics on page 1, the line characteristics and
// the settings table with the device's coding positions on page 2. It has
// no third page.
#include "core/erreurs.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "relaycalc/calcul_pd3a.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

namespace {

QString code(double v) { return texteSiFini(v, pd3a::texteCode(v)); }

// A row that holds only a device code: its name at 86, the code in bold at
// 99; the line ends.
void ligneCode(const QString& nom, const QString& valeur) {
    imprimeTexte(86, nom);
    imprimeTexteGras(99, valeur, true);
}

// A desired reach as its box shows it, from its primary ohms.
void ligneDesiree(const QString& libelle, double primaire) {
    imprimeLigneDesiree(libelle, valeurOuNonFinie([&] { return divise(primaire, reseau.rapportImpedance); }));
}

// "characteristics", the variant, the out-of-step option and the rated
// secondary current, one unit under the top of the settings frame.
void caracteristiques() {
    const EtatReglages& r = reglages;
    Imprimante& p = imprimante();
    p.policeTaille = 10;
    p.gras = true;
    p.y = impression.cadreReglages[cadreHaut] + impression.uniteImpression;
    placeColonne(0);
    p.imprime(QStringLiteral("characteristics"));
    p.gras = false;
    if (r.PD3A_type1) imprimeTexte(40, QStringLiteral("PD3A  6062"));
    // Both flags set: the second variant straight after the first.
    if (r.PD3A_type2) {
        if (!r.PD3A_type1) placeColonne(40);
        p.imprime(QStringLiteral("PD3A  6562"));
    }
    imprimeTexte(65, r.PD3A_Pompage ? QStringLiteral("out of step") : QStringLiteral("no out of step"));
    imprimeTexte(130, QStringLiteral("I secondary ="));
    imprimeTexte(160, texteMotif(reseau.courantSecondaire, QStringLiteral("0")));
    imprimeTexte(165, QStringLiteral("A"), true);
    p.gras = true;
    p.finLigne();
    avance();
}

void signalisation() {
    const EtatReglages& r = reglages;
    if (!r.SA511_Teleaction) {
        imprimeTexte(0, QStringLiteral("no signal"), true);
        return;
    }
    if (r.PD3A_Acceleration) imprimeTexte(0, QStringLiteral("acceleration"), true);
    if (r.PD3A_Verrouillage) imprimeTexte(0, QStringLiteral("blocking overreach"), true);
}

}  // namespace

void imprimePD3A() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;
    if (estPageChoisie()) p.policeTaille = 8;
    pageDiagnosticsRapport(7);
    if (!pageLigneRapport(QStringLiteral("Page 2 : Line"), 20, QStringLiteral("Page 2 : settings"))) return;

    caracteristiques();
    imprimeEnteteReglages(QStringLiteral("settings"),
                          {{106, "Potentiometers"}, {134, "Secondary values"}, {163, "Primary values"}},
                          entete::PD3A);

    const QString parLigne = QStringLiteral("/l");
    const QString parPhase = QStringLiteral("/ph");
    // The section's title, and on its line the desired Rd as the window shows
    // it.
    imprimeLibelle(0, QStringLiteral("Maximal detectable fault resistance "));
    imprimeTexte(86, QStringLiteral("desired Rd"));
    imprimeSecondairePrimaire(r.PD3A_Rd_bt, primaireDeBoite(r.PD3A_Rd_bt), parLigne, true);
    avance(2);
    imprimeLigneOhm(5, QStringLiteral("against the close substation"), QStringLiteral("Rd = "), code(r.PD3A_rd),
                    r.PD3A_rreg_BT, r.PD3A_rreg_HT, parLigne);
    avance();
    imprimeLigneOhm(5, QStringLiteral("On the limit of first zone reach"), QString(), QString(), r.PD3A_rreg_BT,
                    r.PD3A_rreg_HT, parLigne);

    avance();
    imprimeLigneOhm(0, QStringLiteral("first zone reactance : X1"), QStringLiteral("K1 = "), code(r.PD3A_k1),
                    r.PD3A_X1reg_BT, r.PD3A_X1Reg_HT, parPhase);
    avance();
    ligneCode(QStringLiteral("M1 = "), code(r.PD3A_m1));
    ligneDesiree(QStringLiteral("desired X1"), r.PD3A_X1_HT);
    avance();
    imprimeLigneOhm(0, QStringLiteral("second zone reactance : X2"), QStringLiteral("K2 = "), code(r.PD3A_K2),
                    r.PD3A_X2reg_BT, r.PD3A_X2Reg_HT, parPhase);
    avance();
    // Only the PD3A 6562 has m2 (the window shows none for the 6062).
    if (r.PD3A_type2) ligneCode(QStringLiteral("M2 = "), code(r.PD3A_m2));
    ligneDesiree(QStringLiteral("desired X2"), r.PD3A_X2_HT);
    avance();
    imprimeLigneOhm(0, QStringLiteral("Third zone reactance : X3"), QStringLiteral("K3 = "), code(r.PD3A_K3),
                    r.PD3A_X3reg_BT, r.PD3A_X3reg_HT, parPhase);
    ligneDesiree(QStringLiteral("desired X3"), r.PD3A_X3_HT);
    avance();
    imprimeLigneOhm(0, QStringLiteral("Fourth zone reactance (backward): X4"), QStringLiteral("K4 = "),
                    code(r.PD3A_k4), r.PD3A_X4reg_BT, r.PD3A_X4Reg_HT, parPhase);
    ligneDesiree(QStringLiteral("desired X4"), r.PD3A_X4_HT);
    // The out-of-step band the device sets with the option (none without).
    imprimeLigneOhm(0, QStringLiteral("resistive out of step"), QString(), QString(),
                    valeurOuNonFinie([&] { return divise(r.PD3A_deltar, reseau.rapportImpedance); }), r.PD3A_deltar,
                    parPhase);

    avance();
    imprimeLibelle(0, QStringLiteral("Earth factor: ko"));
    imprimeTexte(86, QStringLiteral("Ko1 = "));
    imprimeTexteGras(99, code(r.koReglage1));
    // The set earth factor as the window shows it.
    placeColonne(123);
    p.gras = true;
    imprimeNombre(texteSiFini(r.PD3A_ko_reg, pd3a::texteKo()));
    p.gras = false;
    p.finLigne();
    avance();
    // The window's threshold Ir on the line of the second digit.
    imprimeTexte(5, QStringLiteral("threshold Ir = 0.24 * In ="));
    imprimeTexte(86, QStringLiteral("Ko2 = "));
    imprimeTexteGras(99, code(r.koReglage2));
    imprimeTexteGras(153, texteMotif(0.24 * reseau.courantPrimaire, QStringLiteral("###0")));
    imprimeTexte(163, QStringLiteral("A  HT"), true);

    avance();
    imprimeLibelleGrec(QStringLiteral("Line argument : "), QStringLiteral("q"));
    imprimeTexte(86, QStringLiteral("position"));
    imprimeTexteGras(99, code(r.PD3A_pos_teta));
    imprimeValeur(127, r.PD3A_teta);
    // No blank line under it: the page keeps the desired values' rows.
    imprimeTexte(133, QStringLiteral("°"), true);


    // Without a first zone the ratio prints the mark.
    avance();
    imprimeTexte(0, QStringLiteral("ratio Rd / X1"));
    const QString ratio = std::isfinite(valeurOuNonFinie(pd3a::rapportRX)) ? pd3a::texteRapportRX() : texteNonFini;
    imprimeTexteGras(127, ratio, true);
    p.finLigne();

    imprimeTitreSection(QStringLiteral("Timers "));
    avance(2);
    // The wheels as the window shows them, T1's multiplier C on its row
    // with a T1 set.
    imprimeLigneTemporisation(QStringLiteral("PD3A_t1"), QStringLiteral("1st step: T1"), QStringLiteral("T1 ="),
                              pd3a::roue(r.PD3A_TA), r.PD3A_t1, false);
    if (temporisationReglee(QStringLiteral("PD3A_t1"))) {
        imprimeTexte(145, QStringLiteral("C="));
        imprimeTexteGras(155, code(r.PD3A_C), true);
    } else {
        p.finLigne();
    }
    avance();
    imprimeLigneTemporisation(QStringLiteral("PD3A_t2"), QStringLiteral("2nd step: T2"), QStringLiteral("T2 ="),
                              pd3a::roue(r.PD3A_t2 / 10), r.PD3A_t2);
    avance();
    imprimeLigneTemporisation(QStringLiteral("PD3A_t3"), QStringLiteral("3rd step: T3"), QStringLiteral("T3 ="),
                              pd3a::roue(r.PD3A_t3 / 10), r.PD3A_t3);
    avance();
    imprimeLigneTemporisation(QStringLiteral("PD3A_t4"), QStringLiteral("4th step: T4"), QStringLiteral("T4 ="),
                              pd3a::roue(r.PD3A_t4 / 100), r.PD3A_t4);
    p.finLigne();

    signalisation();
}
