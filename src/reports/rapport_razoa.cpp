#include "core/erreurs.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "relaycalc/calcul_razoa.h"
#include "relaycalc/outils_reglage.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <array>
#include <cmath>

namespace {

// The secondary value of a quantity the calculation gives in primary ohms
// (printed on paper only), and its primary as printed beside it: that
// secondary as printed times the ratio.
double secondaireDe(double primaire) {
    return valeurOuNonFinie([&] { return divise(primaire, reseau.rapportImpedance); });
}
double primaireImprime(double primaire) {
    const double secondaire = secondaireDe(primaire);
    // Without a secondary (no ratio) the primary as computed.
    if (!std::isfinite(secondaire)) return primaire;
    return valeurOuNonFinie([&] { return verifie(commeAffiche(secondaire, 2) * reseau.rapportImpedance); });
}

// A line of the characteristics block at column 5; the line ends.
void ligneCaracteristique(const QString& texte) { imprimeTexte(5, texte, true); }

// Page 2 under the line characteristics: the relay's characteristic.
void caracteristiques() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;

    p.policeTaille = 10;
    p.gras = true;
    p.y = impression.cadreReglages[cadreHaut] + 3 * impression.uniteImpression;

    avance();
    ligneCaracteristique(QStringLiteral("Relay characteristics"));
    p.gras = false;
    p.finLigne();

    avance();
    ligneCaracteristique(r.PD3A_Pompage ? QStringLiteral("the out of step is enabled")
                                        : QStringLiteral("the out of step is not enabled"));
    p.finLigne();

    avance();
    if (r.RAZOA_mrc) ligneCaracteristique(QStringLiteral("circular characteristic"));
    if (r.RAZOA_mrl) ligneCaracteristique(QStringLiteral("modified lens characteristic"));
    p.finLigne();

    // Any angle other than exactly 60 is the 75° setting; one that is not a
    // number prints the mark.
    const bool soixante = r.PD3A_teta == 60;
    avance();
    ligneCaracteristique(QStringLiteral("angle of the characteristic on phase to earth or phase to phase fault: ") +
                         texteSiFini(r.PD3A_teta, soixante ? QStringLiteral("60°") : QStringLiteral("75°")));
    avance();
    ligneCaracteristique(QStringLiteral("angle of the characteristic on balanced operation: ") +
                         texteSiFini(r.PD3A_teta, soixante ? QStringLiteral("90°") : QStringLiteral("105°")));
    p.finLigne();

    avance();
    imprimeTexte(5, QStringLiteral("calibration"));
    placeColonne(105);
    imprimeNombre(double(reseau.courantSecondaire));
    imprimeTexte(110, QStringLiteral(" A"), true);
    p.finLigne();

    avance();
    if (r.SA511_Teleaction) {
        if (r.PD3A_Acceleration) ligneCaracteristique(QStringLiteral("Acceleration"));
        if (r.PD3A_Verrouillage) ligneCaracteristique(QStringLiteral("Blocking overreach"));
    } else {
        ligneCaracteristique(QStringLiteral("No signal"));
    }

    traceRectangle(impression.cadreReglages);
}

// Page 3: the settings table.
void reglagesRAZOA() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;

    imprimeEnteteFormeB(106, entete::pageSuite);

    avance();
    imprimeLibelle(0, QStringLiteral("Maximal detectable resistance against the close substation"));
    imprimeSecondairePrimaire(secondaireDe(r.RAZOA_rMaxPoste), primaireImprime(r.RAZOA_rMaxPoste), QStringLiteral("/l"),
                              true);
    p.finLigne();

    // ko and ir with their one decimal, as the window shows them. Ohms and
    // the pick-up's B and D with two decimals, as the window shows them.
    avance();
    imprimeLibelle(0, QStringLiteral("earth factor : Ko"));
    imprimeTexteGras(90, QStringLiteral("(Y) = "));
    imprimeValeur(100, r.RAZOA_y);
    imprimeTexteGras(123, texteMotif(r.PD3A_ko_reg, QStringLiteral("0.0")), true);

    avance();
    imprimeLigneAngle(QStringLiteral("Angle:"), 100, texteSimple(r.PD3A_teta) + QStringLiteral(" °"), true);

    // Io is in multiples of In.
    avance();
    imprimeCommutateur(QStringLiteral("Residual current threshold : ir"), QStringLiteral("(Jo) = "), r.RAZOA_Jo);
    imprimeTexteGras(123, texteMotif(double(float(r.PXLC_ir)), QStringLiteral("0.0")));
    imprimeTexte(133, QStringLiteral(" In"), true);
    p.finLigne();

    avance();
    // The pick-up and the band as the device sets them (A, B, D; m, d, q).
    imprimeCommutateur(QStringLiteral("Forward pick up : Zf"), QStringLiteral("A = "), r.RAZOA_AA);
    imprimeSecondairePrimaire(r.RAZOA_Zfreg_BT, r.RAZOA_Zfreg_HT, QStringLiteral("/ph"), true);
    // The desired values on the rows of their group that have none.
    avance();
    imprimeLibelle(5, QStringLiteral("desired Zf"));
    imprimeTexteGras(90, QStringLiteral("B = "));
    imprimeValeur(100, r.RAZOA_BB, true);
    imprimeSecondairePrimaire(r.RAZOA_Zf_bt, primaireDeBoite(r.RAZOA_Zf_bt), QStringLiteral("/ph"), true);
    avance();
    imprimeLibelle(0, QStringLiteral("Backward pick up : Zr"));
    imprimeTexteGras(90, QStringLiteral("D = "));
    imprimeValeur(100, r.RAZOA_DD, true);
    imprimeSecondairePrimaire(r.RAZOA_Zrreg_BT, r.RAZOA_Zrreg_HT, QStringLiteral("/ph"), true);
    imprimeLibelle(5, QStringLiteral("desired Zr"));
    imprimeTexteGras(90, QStringLiteral("Dmini = "));
    imprimeTexteGras(105, texteMotif(r.RAZOA_dmini, QStringLiteral("0.0#")));
    imprimeSecondairePrimaire(r.RAZOA_Zr_bt, primaireDeBoite(r.RAZOA_Zr_bt), QStringLiteral("/ph"), true);

    avance();
    if (r.PD3A_Pompage) {
        imprimeCommutateur(QStringLiteral("out of step parameter Z2 : "), QStringLiteral("m = "), r.RAZOA_m);
        imprimeSecondairePrimaire(r.RAZOA_Z2reg_BT, r.RAZOA_Z2reg_HT, QStringLiteral("/ph"), true);
        avance();
        imprimeLibelle(5, QStringLiteral("desired Z2"));
        imprimeTexteGras(90, QStringLiteral("d = "));
        p.gras = true;
        imprimeNombre(double(r.RAZOA_d), 2);
        p.gras = false;
        imprimeSecondairePrimaire(r.RAZOA_z2_bt, primaireDeBoite(r.RAZOA_z2_bt), QStringLiteral("/ph"), true);
        avance();
        // q = q1 + q2 as the window sets them.
        const double q1 = valeurOuNonFinie([] { return double(razoa::q1Regle()); });
        imprimeTexteGras(90, QStringLiteral("q = ") + texteSimple(q1).trimmed() + QStringLiteral(" + ") +
                                 texteSimple(r.RAZOA_q2),
                         true);
    } else {
        // Switched off: the band's parameters are no setting of the relay.
        imprimeLibelle(0, QStringLiteral("out of step parameter Z2 : "));
        imprimeTexteGras(90, QStringLiteral("out of step disabled"), true);
    }
    p.finLigne();

    avance();
    imprimeLibelle(0, QStringLiteral("Common zone parameters"));
    imprimeTexteGras(90, QStringLiteral("a="));
    p.gras = true;
    imprimeNombre(r.RAZOA_a);
    p.gras = false;
    imprimeTexteGras(123, QStringLiteral("b=") + texteSimple(r.RAZOA_b), true);
    p.finLigne();

    const struct {
        const char* libelle;
        const char* nom;
        int16_t p;
        double bt, ht;
        const char* desire;
        double desireBT;
    } zones[] = {{"First zone reactance : X1", "p1=", r.RAZOA_P1, r.PD3A_X1reg_BT, r.PD3A_X1Reg_HT, "desired X1",
                  r.PD3A_X1_bt},
                 {"Second zone reactance : X2", "p2=", r.RAZOA_P2, r.PD3A_X2reg_BT, r.PD3A_X2Reg_HT, "desired X2",
                  r.PD3A_X2_bt},
                 {"Third zone reactance : X3", "p3=", r.RAZOA_p3, r.PD3A_X3reg_BT, r.PD3A_X3reg_HT, "desired X3",
                  r.PD3A_x3_bt}};
    for (const auto& z : zones) {
        avance();
        imprimeLibelle(0, QString::fromUtf8(z.libelle));
        imprimeTexteGras(90, QString::fromUtf8(z.nom));
        p.gras = true;
        imprimeNombre(z.p);
        p.gras = false;
        imprimeSecondairePrimaire(z.bt, z.ht, QStringLiteral("/ph"), true);
        imprimeLigneDesiree(QString::fromUtf8(z.desire), z.desireBT);
    }
    p.finLigne();

    const struct {
        const char* libelle;
        double bt, ht;
    } resistances[] = {{"First zone resistance : R1", r.RAZOA_R1reg_BT, r.RAZOA_R1reg_HT},
                       {"Second zone resistance : R2", r.RAZOA_R2reg_BT, r.RAZOA_R2reg_HT},
                       {"Third zone resistance : R3", r.RAZOA_R3reg_BT, r.RAZOA_R3reg_HT}};
    for (const auto& z : resistances) {
        avance();
        imprimeLibelle(0, QString::fromUtf8(z.libelle));
        imprimeSecondairePrimaire(z.bt, z.ht, QStringLiteral("/ph"), true);
        if (&z == &resistances[0]) imprimeLigneDesiree(QStringLiteral("desired R1"), r.RAZOA_r1_bt);
    }
    p.finLigne();

    // The reaches' reactances in primary ohms as the checks take them (the
    // diagnostics and the gaps read the same numbers).
    const double sinus = std::sin(n.argLigne);
    const struct {
        const char* libelle;
        double valeur;
        bool blanc;
    } portees[] = {{"Reactance of the forward phase to phase reach", r.PXLC_porteeBiAval, false},
                   {"Reactance of the forward three phase reach", r.PXLC_porteeTriAval, false},
                   {"Reactance of the forward phase to earth reach", r.PXLC_porteeMonoAval, true},
                   {"Reactance of the backward phase to phase reach", r.PXLC_porteeBiAmont, false},
                   {"Reactance of the backward three phase reach", r.PXLC_porteeTriAmont, false},
                   {"Reactance of the backward phase to earth reach", r.PXLC_porteeMonoAmont, false},
                   {"Reactance of the out of step forward reach", r.PXLC_porteePompageAval, true}};
    for (const auto& l : portees) {
        // The out-of-step reach with the band alone.
        if (&l == &portees[std::size(portees) - 1] && !r.PD3A_Pompage) {
            p.finLigne();
            continue;
        }
        avance();
        const double primaire = valeurOuNonFinie([&] { return verifie(l.valeur * sinus); });
        imprimeLibelle(0, QString::fromUtf8(l.libelle));
        // The primary as the checks name it; its secondary from it as printed.
        const double secondaire = std::isfinite(primaire) ? secondaireDe(commeAffiche(primaire, 2)) : secondaireDe(primaire);
        imprimeSecondairePrimaire(secondaire, primaire, QStringLiteral("/ph"), true);
        if (l.blanc) p.finLigne();
    }

    avance();
    imprimeLibelle(0, QStringLiteral("ratio R/X"));
    imprimeTexteGras(123, texteMotif(r.RAZOA_rapportRX, QStringLiteral("0.00")), true);
    p.finLigne();

    // The straps S2:6, S2:7, S2:8, named as the window names them, follow
    // from the set first-step timer.
    std::array<QString, 3> sangles;
    if (!razoa::sanglesT1(r.RAZOA_t1reg, sangles)) sangles = {};
    avance();
    imprimeLibelle(0, QStringLiteral("First step timer"));
    imprimeTexteGras(90, QStringLiteral("(S2:6) = "));
    // The straps follow from a T1 set.
    if (!temporisationReglee(QStringLiteral("PD3A_t1"))) sangles = {};
    if (!imprimeSiNonReglee(QStringLiteral("PD3A_t1"), 105)) {
        imprimeTexteGras(105, sangles[0]);
        imprimeValeur(127, r.RAZOA_t1reg);
        imprimeTexte(133, QStringLiteral("ms"), true);
    }
    avance();
    imprimeLibelle(5, QStringLiteral("desired"));
    imprimeTexteGras(90, QStringLiteral("(S2:7) = "));
    imprimeTexteGras(105, sangles[1]);
    if (!imprimeSiNonReglee(QStringLiteral("PD3A_t1"), 123)) {
        imprimeTexteGras(123, texteSimple(r.PD3A_t1));
        imprimeTexte(133, QStringLiteral("ms"), true);
    }
    avance();
    imprimeTexteGras(90, QStringLiteral("(S2:8) = "));
    imprimeTexteGras(105, sangles[2], true);
    p.finLigne();

    const struct {
        const char* libelle;
        const char* nom;
        int16_t position;
        int16_t ms;
        int16_t desire;
    } tempos[] = {{"2nd step timer", "(T2) = ", r.RAZOA_PT2, r.RAZOA_T2Reg, r.PD3A_t2},
                  {"3rd step timer", "(T3) = ", r.RAZOA_PT3, r.RAZOA_T3Reg, r.PD3A_t3},
                  {"Backward pick up timer", "(T4) = ", r.RAZOA_PT4, r.RAZOA_T4Reg, r.PD3A_t4}};
    for (size_t i = 0; i < std::size(tempos); ++i) {
        const auto& t = tempos[i];
        const QString cle = QStringLiteral("PD3A_t%1").arg(i + 2);
        avance();
        imprimeTemporisationCommutateur(cle, QString::fromUtf8(t.libelle), QString::fromUtf8(t.nom), t.position, t.ms);
        // The desired timer in the place of the blank line after it.
        imprimeTemporisationDesiree(cle, t.desire);
    }

    // The RGZA30 timer where the window shows its frame.
    avance();
    if ((r.SA511_Teleaction && r.PD3A_Verrouillage) || n.typeLigne == 3) {
        imprimeLibelle(0, QStringLiteral("Tripping timer of relay RGZ30"));
        // The switch X1 as the window shows it: 1 takes T2, 2 takes T3.
        imprimeTexteGras(90, QStringLiteral("(X1) = "));
        const bool t2 = r.RAZOA_TReg == r.RAZOA_T2Reg;
        imprimeTexteGras(100, t2 ? QStringLiteral("1") : QStringLiteral("2"));
        // The timer it takes, while that one is not set: not set.
        if (!imprimeSiNonReglee(t2 ? QStringLiteral("PD3A_t2") : QStringLiteral("PD3A_t3"), 127, false)) {
            placeColonne(127);
            imprimeNombre(r.RAZOA_TReg);
            imprimeTexte(133, QStringLiteral("ms"));
        }
    }
}

}  // namespace

void imprimeRAZOA() {
    pageDiagnosticsRapport(8);
    if (pageLigneRapport(QStringLiteral("Page 2 : Line"), 9, QStringLiteral("Page 2 : characteristics")))
        caracteristiques();
    if (pageSuiteRapport(32, QStringLiteral("Page 3 : Settings"))) reglagesRAZOA();
}
