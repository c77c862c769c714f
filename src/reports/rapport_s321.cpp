/*
 * Prints the settings report of one distance relay: zone impedances, earth factors, out-of-step
 * limits, current thresholds, timers, reaches and the identification values of the line. The
 * numbers come from the shared state in reglages and reseau and go out through the single printer
 * object, whose bold, italic and font settings persist from one call to the next. Small row
 * helpers sit between the two; several leave bold on or off for whatever follows, so the order of
 * calls decides how text looks. Values travel as callables, evaluated only when their column is
 * printed, which keeps a failed computation local to one number. The entry point prints the zone
 * tables on one page, then the out-of-step section and the rest on the next.
 */
#include "core/erreurs.h"
#include "core/outils.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "relaycalc/calcul_s321.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <cmath>
#include <functional>

namespace {

using Valeur = std::function<double()>;
namespace motif = s321::motif;

// A printed value, as the settings window shows it (its box's or label's
// format; none: the general number text); one that cannot be computed
// prints the mark.
void valeur(int16_t colonne, const Valeur& v, const QString& format = {}) {
    // Touches neither bold nor italic: the number takes the style the caller left on the printer.
    placeColonne(colonne);
    // The callable runs here, inside valeurOuNonFinie, and not where the row is described, so a
    // division that fails affects this number and not the rest of the row.
    const double x = valeurOuNonFinie(v);
    format.isEmpty() ? imprimeNombre(x) : imprimeNombre(x, format);
}

// Secondary ohms of a primary value.
Valeur secondaire(double primaire) {
    // Captured by value: the callable is run after this function has returned, when its parameter
    // no longer exists.
    return [primaire] { return s321::secondaire(primaire); };
}

// Primary amperes of a secondary threshold.
Valeur ampereP(float seuil) {
    return [seuil] { return s321::courantPrimaire(seuil); };
}

// Wraps a number that needs no conversion, so that it fits the same parameter as the computed
// ones. It returns the number unchanged.
Valeur tel(double v) {
    return [v] { return v; };
}

// Leaves italic and bold off and the line open, so a caller that wants bold after the label must
// switch it on again.
void libelle(const QString& texte) {
    Imprimante& p = imprimante();
    placeColonne(0);
    p.gras = false;
    p.italique = true;
    p.imprime(texte);
    p.italique = false;
}

// The code in bold at 90 and the first value at 123, bold.
void codeEtValeur(const QString& code, const Valeur& v, const QString& format) {
    // Bold is still on at return. deuxValeurs and motUnite switch it off before their next text;
    // uneValeur lets it run on.
    Imprimante& p = imprimante();
    p.gras = true;
    placeColonne(90);
    p.imprime(code);
    valeur(123, v, format);
}

// Two values, each in the format its window shows it.
void deuxValeurs(const QString& texte, const QString& code, const Valeur& premiere, const QString& format1,
                 const Valeur& seconde, const QString& format2) {
    // The page check comes before the first text of the row, so that label, code and values stay
    // together on one page.
    suiteSiPagePleine();
    libelle(texte);
    codeEtValeur(code, premiere, format1);
    // Only the first value is bold; the one at 153 is printed in normal weight.
    imprimante().gras = false;
    valeur(153, seconde, format2);
    imprimante().finLigne();
}

// An impedance: the secondary value as its box shows it, the primary as its
// label does.
void impedance(const QString& texte, const QString& code, double primaire) {
    // The argument is in primary ohms, whatever the suffix of the field it comes from: it is
    // printed unchanged at 153 and converted by s321::secondaire for 123. Passing a secondary
    // value would convert it twice.
    deuxValeurs(texte, code, secondaire(primaire), motif::secondaire, tel(primaire), motif::primaire);
}

// The first value, then a unit word at `colonne` that ends the line; no
// label on a continuation row.
void motUnite(const QString& texte, const QString& code, const Valeur& v, const QString& format, const QString& mot,
              int16_t colonne = 143) {
    suiteSiPagePleine();
    // With an empty text nothing is printed at column 0 and the row starts with its code at 90, as
    // for the angle under each earth factor.
    if (!texte.isEmpty()) libelle(texte);
    codeEtValeur(code, v, format);
    placeColonne(colonne);
    imprimante().gras = false;
    imprimante().imprime(mot, true);
}

// One value; the line ends with bold still on.
void uneValeur(const QString& texte, const QString& code, const Valeur& v, const QString& format) {
    suiteSiPagePleine();
    libelle(texte);
    codeEtValeur(code, v, format);
    imprimante().finLigne();
}

// A timer's milliseconds as its box shows them, after its cycles.
QString millisecondes(double ms) { return QStringLiteral("   (") + texteSimple(ms).trimmed() + QStringLiteral(" ms)"); }

// Bold stays on after the title; the next libelle clears it.
void titre(const QString& t) {
    suiteSiPagePleine();
    Imprimante& p = imprimante();
    placeColonne(0);
    p.gras = true;
    p.imprime(t, true);
}

void ligneVide() {
    suiteSiPagePleine();
    imprimante().finLigne();
}

// A reach in primary ohms with the ohm sign of the Symbol font at the
// report's size, in bold; the line ends.
void performance(const QString& texte, const Valeur& v, const QString& format = {}) {
    suiteSiPagePleine();
    Imprimante& p = imprimante();
    libelle(texte);
    p.gras = true;
    valeur(123, v, format);
    placeColonne(153);
    // In the Symbol font the letter W is drawn as a capital omega.
    p.policeNom = QStringLiteral("Symbol");
    p.imprime(QStringLiteral("W"), true);
    // Moves on by itself, so consecutive calls need no avance between them.
    avance();
    placeColonne(0);
    // Without this the text that follows would be printed in Greek letters, since the font name
    // persists on the printer.
    p.policeNom = impression.nomPolice;
}

// Does not end the line: that is left to contenu, which starts at column 123 with bold on.
void identification(const QString& texte, const QString& code, const std::function<void()>& contenu) {
    suiteSiPagePleine();
    Imprimante& p = imprimante();
    placeColonne(0);
    p.gras = true;
    p.imprime(texte);
    placeColonne(90);
    p.imprime(code);
    placeColonne(123);
    contenu();
}

void tableauZones() {
    const EtatReglages& r = reglages;
    avance();
    imprimeEnteteFormeC();

    struct Reach {
        const char* texte;
        const char* code;
        // In primary ohms, as impedance expects.
        double v;
    };
    // Each row is preceded by avance and the block is closed by a blank line. The list only needs
    // to live for the duration of the call, since nothing keeps it.
    auto section = [](const QString& t, std::initializer_list<Reach> lignes) {
        avance();
        titre(t);
        for (const Reach& l : lignes) {
            avance();
            impedance(QString::fromUtf8(l.texte), QString::fromUtf8(l.code), l.v);
        }
        ligneVide();
    };
    section(QStringLiteral("phase to phase loop setting"), {{"impedance zone 1", "Z1MG ", r.S321_z1_bt},
                                                            {"impedance zone 2", "Z2MG ", r.RAZOA_z2_ht},
                                                            {"Backward zone impedance", "Z3MG ", r.S321_z3_bt},
                                                            {"Forward zone impedance", "Z4MG ", r.S321_z4_bt}});
    section(QStringLiteral("Phase to earth loop setting"), {{"reactance zone 1", "XG1 ", r.PDS_X1_HT},
                                                            {"reactance zone 2", "XG2 ", r.PDS_X2_HT},
                                                            {"backward zone reactance", "XG3 ", r.PDS_X3_HT},
                                                            {"Forward zone reactance", "XG4 ", r.PDS_X4_HT},
                                                            {"resistance zone 1", "RG1 ", r.REL100_r1_ht},
                                                            {"resistance zone 2", "RG2 ", r.REL100_r2_ht},
                                                            {"Backward zone resistance", "RG3 ", r.REL100_r3_ht},
                                                            {"Forward zone resistance", "RG4 ", r.REL100_r4_ht}});
    avance();
    titre(QStringLiteral("Earth factor settings"));
    avance();
    // The factor and its angle take two rows: the first carries the label, the second only its
    // code, its value and the unit.
    uneValeur(QStringLiteral(" ko of zone 1"), QStringLiteral("KO1M "), tel(r.koReglage1), motif::ko);
    motUnite({}, QStringLiteral("KO1A "), tel(r.S321_ako1), motif::argumentKo, QStringLiteral("degrees"));
    uneValeur(QStringLiteral(" ko of other zones"), QStringLiteral("KOM "), tel(r.koReglage2), motif::ko);
    motUnite({}, QStringLiteral("KOA "), tel(r.S321_ako2), motif::argumentKo, QStringLiteral("degrees"));
    ligneVide();
}

// Declared ahead because pompage calls it before its definition.
void limitesPompage();

void pompage() {
    const EtatReglages& r = reglages;
    avance();
    titre(QStringLiteral("Setting of out of step characteristic"));
    avance();
    imprimeOuiNon(0, QStringLiteral("Out of step enabled"), r.PD3A_Pompage, 95);
    ligneVide();
    // Switched off, the function has no limits nor timers in force: the
    // window hides them.
    if (r.PD3A_Pompage) limitesPompage();
    // Both branches end here in the same state: column 0, bold on.
    placeColonne(0);
    imprimante().gras = true;
}

// Called only while PD3A_Pompage is set. The eight limits come first, zone 5 then zone 6, followed
// by the two timers.
void limitesPompage() {
    const EtatReglages& r = reglages;
    struct Limite {
        const char* texte;
        const char* code;
        float v;
    };
    const Limite limites[] = {{"Forward reactance zone 5", "X1T5 ", r.S321_x1t5_bt},
                              {"Backward reactance zone 5", "X1B5 ", r.S321_x1b5_bt},
                              {"Forward resistance zone 5", "R1R5 ", r.S321_r1r5_bt},
                              {"Backward resistance zone 5", "R1L5 ", r.S321_r1l5_bt},
                              {"Forward reactance zone 6", "X1T6 ", r.S321_x1t6_bt},
                              {"Backward reactance zone 6", "X1B6 ", r.S321_x1b6_bt},
                              {"Forward resistance zone 6", "R1R6 ", r.S321_r1r6_bt},
                              {"Backward resistance zone 6", "R1L6 ", r.S321_r1l6_bt}};
    // The first row gets no avance, the others get one before them, so the gaps fall between rows
    // only.
    bool premiere = true;
    for (const Limite& l : limites) {
        if (!premiere) avance();
        premiere = false;
        impedance(QString::fromUtf8(l.texte), QString::fromUtf8(l.code), l.v);
    }
    // The timers in the cycles the device is set to, as the window shows them.
    const QString cycles = QStringLiteral("cycles");
    avance();
    // The setting is held in milliseconds: s321::cycles turns it into the number at 123, and the
    // original follows the unit word. A setting of 40 ends the row with "cycles   (40 ms)".
    motUnite(QStringLiteral("timer to detect out of step"), QStringLiteral("OSBD "),
             tel(s321::cycles(r.S321_delta, s321::tempoOSBD)), motif::cyclesPompage, cycles + millisecondes(r.S321_delta));
    avance();
    motUnite(QStringLiteral("Blocking suppression timer by negative sequence current"), QStringLiteral("UBD "),
             tel(s321::cycles(r.S321_dviv, s321::tempoUBD)), motif::cyclesPompage, cycles + millisecondes(r.S321_dviv));
    ligneVide();
}

void seuilsEtIdentification() {
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;

    titre(QStringLiteral("Thresholds of the directional relay using negative sequence components"));
    ligneVide();
    avance();
    impedance(QStringLiteral("Forward impedance"), QStringLiteral("Z2F "), r.S321_zav_bt);
    avance();
    impedance(QStringLiteral("Backward impedance"), QStringLiteral("Z2R "), r.S321_zam_bt);
    avance();
    // The opposite direction to impedance: the threshold is held in secondary amperes, printed as
    // it is at 123 and converted to primary for 153.
    const auto courant = [](const QString& texte, const QString& code, float seuil) {
        deuxValeurs(texte, code, tel(seuil), motif::courant, ampereP(seuil), motif::courantPrimaire);
    };
    courant(QStringLiteral("Forward current"), QStringLiteral("50QF "), r.S321_iav_bt);
    avance();
    courant(QStringLiteral("Backward current"), QStringLiteral("50QR "), r.S321_iam_bt);
    avance();
    uneValeur(QStringLiteral("Minimal ratio (n. s. current)/(p. s. current)"), QStringLiteral("A2 "), tel(r.S321_a2),
              motif::a2);
    ligneVide();
    avance();

    titre(QStringLiteral("Current thresholds"));
    ligneVide();
    avance();
    struct Seuil {
        const char* texte;
        const char* code;
        float v;
    };
    // The position in this table matters: the loop below recognises the last row by its index, 11.
    const Seuil seuils[] = {{"current Iry or Iyb ou Ibr, zone 1", "50PP1 ", r.S321_iab1_bt},
                            {"current Iry or Iyb ou Ibr, zone 2", "50PP2 ", r.S321_iab2_bt},
                            {"current Iry or Iyb ou Ibr, backward zone", "50PP3 ", r.S321_iab3_bt},
                            {"current Iry or Iyb ou Ibr, forward zone", "50PP4 ", r.S321_iab4_bt},
                            {"current Iry or Iyb ou Ibr, zone 1", "50L1 ", r.S321_ia1_bt},
                            {"current Iry or Iyb ou Ibr, zone 2", "50L2 ", r.S321_ia2_bt},
                            {"current Iry or Iyb ou Ibr, backward zone", "50L3 ", r.S321_ia3_bt},
                            {"current Iry or Iyb ou Ibr, forward zone", "50L4 ", r.S321_ia4_bt},
                            {"current Ig, zone 1", "50G1 ", r.S321_ir1_bt},
                            {"current Ig, zone 2", "50G2 ", r.S321_ir2_bt},
                            {"current Ig, backward zone", "50G3 ", r.S321_ir3_bt},
                            {"current Ig, forward zone", "50G4 ", r.S321_ir4_bt}};
    for (const Seuil& s : seuils) {
        courant(QString::fromUtf8(s.texte), QString::fromUtf8(s.code), s.v);
        // The loop variable is a reference into the array, so comparing addresses tells which row
        // this is. Only "50G4", the twelfth, adds the blank line; a row added or removed means
        // changing the index.
        if (&s == &seuils[11]) ligneVide();
        avance();
    }

    titre(QStringLiteral("Timers"));
    ligneVide();
    avance();
    struct Tempo {
        const char* texte;
        const char* code;
        // The name under which temporisationReglee looks up whether the timer has been set; it
        // must match the field read into ms.
        const char* cle;
        int16_t ms;
    };
    const Tempo tempos[] = {{"Phase to phase loop second zone", "Z2PD ", "S321_t2b", r.S321_t2b},
                            {"Phase to phase loop backward zone", "Z3PD ", "S321_t3b", r.S321_t3b},
                            {"Phase to phase loop forward zone", "Z4PD ", "S321_t4b", r.S321_t4b},
                            {"Phase to earth loop second zone", "Z2GD ", "S321_t2m", r.S321_t2m},
                            {"Phase to earth loop backward zone", "Z3GD ", "S321_t3m", r.S321_t3m},
                            {"Phase to earth loop forward zone", "Z4GD ", "S321_t4m", r.S321_t4m}};
    for (const Tempo& t : tempos) {
        // The stored milliseconds are printed only for a timer that has been set; otherwise the
        // row keeps its label and code and shows the unset mark at 110.
        if (temporisationReglee(QString::fromLatin1(t.cle))) {
            motUnite(QString::fromUtf8(t.texte), QString::fromUtf8(t.code), tel(s321::cycles(t.ms, s321::tempoZone)),
                     motif::cyclesZone, QStringLiteral("cycles") + millisecondes(t.ms));
        } else {
            suiteSiPagePleine();
            libelle(QString::fromUtf8(t.texte));
            imprimeTexteGras(90, QString::fromUtf8(t.code));
            // The result is not needed, as the test above has already established that the timer
            // is not set.
            imprimeSiNonReglee(QString::fromLatin1(t.cle), 110);
        }
        // Index 5 is the last of the six timers, and has to follow the table's length.
        if (&t == &tempos[5]) ligneVide();
        avance();
    }

    titre(QStringLiteral("Performances"));
    avance();
    // Dividing a reactance by the sine of the line angle gives the impedance reached along the
    // line: 10 ohms at 30 degrees give 10 / 0.5 = 20 ohms. argLigne is in radians, as std::sin
    // requires.
    const Valeur parSinus3 = [&] { return divise(r.PDS_X4_HT, std::sin(n.argLigne)); };
    performance(QStringLiteral("maximal detectable resistance"), tel(r.REL100_r4_ht), motif::primaire);
    // The ratio of the first zone, as the settings window shows it.
    suiteSiPagePleine();
    libelle(QStringLiteral("ratio R / X"));
    imprimante().gras = true;
    // Both terms are on the primary side, so the ratio needs no conversion: 20 ohms over 10 ohms
    // prints as 2.
    valeur(95, [&] { return divise(r.REL100_r1_ht, r.PDS_X1_HT); }, motif::rapport);
    imprimante().finLigne();
    avance();
    placeColonne(0);
    imprimante().policeNom = impression.nomPolice;
    performance(QStringLiteral("forward reach on phase to earth fault"), parSinus3);
    performance(QStringLiteral("backward reach on phase to earth fault"),
                [&] { return divise(r.PDS_X3_HT, std::sin(n.argLigne)); });
    // The multi-phase settings are already impedances, so no sine enters here, unlike the two
    // earth-fault reaches above.
    performance(QStringLiteral("forward reach on multi-phase fault"), tel(r.S321_z4_bt), motif::primaire);
    performance(QStringLiteral("backward reach on multi-phase fault"), tel(r.S321_z3_bt), motif::primaire);

    Imprimante& p = imprimante();
    identification(QStringLiteral("name of the protective relay"), QStringLiteral("RELID"),
                   [&] { p.imprime(QStringLiteral("S 321-5"), true); });
    identification(QStringLiteral("line positive sequence impedance module"), QStringLiteral("Z1MAG"), [&] {
        imprimeNombre(n.zLigne);
        p.finLigne();
    });
    identification(QStringLiteral("line positive sequence impedance argument"), QStringLiteral("Z1ANG"), [&] {
        // The angle is held in radians and printed in degrees.
        imprimeNombre(radVersDeg(n.argLigne));
        p.finLigne();
    });
    identification(QStringLiteral("module of the zero sequence impedance of the line"), QStringLiteral("ZOMAG"), [&] {
        // This value does not pass through valeur, so the division needs its own valeurOuNonFinie.
        // The whole line's zero-sequence reactance over the sine of its angle gives the module.
        imprimeNombre(valeurOuNonFinie([&] { return divise(xoLigneEntiere(), std::sin(n.argZoLigne)); }));
        p.finLigne();
    });
    identification(QStringLiteral("argument  of the zero sequence impedance of the line"), QStringLiteral("ZOANG"),
                   [&] { imprimeNombre(radVersDeg(n.argZoLigne)); });
}

}  // namespace

// The two pages are independent: each is filled only if its page function returns true, and
// skipping the first does not stop the second.
void imprimeS321() {
    pageDiagnosticsRapport(9);
    if (pageLigneRapport(QStringLiteral("Page 2 : Line"), 16, QStringLiteral("Page 2 : Settings"))) tableauZones();
    if (pageSuiteRapport(39, QStringLiteral("Page 3 : Settings"), true)) {
        Imprimante& p = imprimante();
        avance();
        placeColonne(0);
        p.policeTaille = 10;
        p.gras = true;
        // The out-of-step section says whether the function is on; its
        // limits and timers print only while it is.
        pompage();
        seuilsEtIdentification();
    }
}
