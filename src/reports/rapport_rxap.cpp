#include "core/erreurs.h"
#include "core/format.h"
#include "network/donnees_reseau.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "relaycalc/calcul_rxap.h"
#include "relaycalc/reglages.h"
#include "reports/cadre_rapport.h"
#include "reports/rapports.h"

#include <QLocale>
#include <cmath>

namespace {

const QString parPhase = QStringLiteral("/ph");
const QString parBoucle = QStringLiteral("/b");



// A value in bold at a column, written with the format the window shows it
// in, its whole digits ending where imprimeNombre ends them.
void imprimeMotif(int16_t colonne, double v, const QString& motif) {
    Imprimante& p = imprimante();
    placeColonne(colonne);
    p.gras = true;
    if (!std::isfinite(v)) {
        imprimeNombre(texteNonFini);
    } else {
        const QString t = formateNombre(v, motif);
        const qsizetype point = t.indexOf(QLocale().decimalPoint());
        imprimeNombre(point < 0 ? t : t.left(point));
        if (point >= 0) p.imprime(t.mid(point));
    }
    p.gras = false;
}

// Label, device symbol at 90, switch value at 110 (as the window shows it),
// secondary at 123 and primary at 153, with Ω/ph when the row has a unit;
// the line ends.
void ligneReglage(const QString& libelle, const QString& symbole, double commutateur, const QString& motif,
                  double secondaire, double primaire, bool unite) {
    imprimeLibelle(0, libelle);
    imprimeTexteGras(90, symbole);
    imprimeMotif(110, commutateur, motif);
    imprimeMotif(123, secondaire, rxap::motif::ohms);
    if (unite) imprimeOhm(133, parPhase);
    imprimeMotif(153, primaire, rxap::motif::ohms);
    if (unite)
        imprimeOhm(163, parPhase, true);
    else
        imprimante().finLigne();
}

// The primary ohms of a secondary value as the page prints it beside it;
// one that cannot be worked out (an impedance ratio that is no number)
// prints "####".
double primaire(double secondaire) {
    if (!std::isfinite(secondaire)) return secondaire;
    return valeurOuNonFinie([&] { return rxap::primaireVu(secondaire); });
}

// A circle's setting v, its ohms per phase as the plot draws them.
void ligneCercle(const QString& libelle, const QString& symbole, double v, bool unite = true) {
    const double s = v * rxap::facteurCercle();
    ligneReglage(libelle, symbole, v, rxap::motif::ohms, s, primaire(s), unite);
}

// An eccentricity: a ratio, the switch value alone.
void ligneExcentricite(const QString& libelle, const QString& symbole, double e) {
    imprimeLibelle(0, libelle);
    imprimeTexteGras(90, symbole);
    imprimeMotif(110, e, rxap::motif::excentricite);
    imprimante().finLigne();
}

void ligneLibelle(const QString& libelle) {
    imprimeLibelle(0, libelle);
    imprimante().finLigne();
}

void reglagesRXAP() {
    Imprimante& p = imprimante();
    const EtatReglages& r = reglages;

    // A line whose current transformer the relay cannot take says so first.
    p.finLigne();
    if (reseau.courantSecondaire != rxap::courantRelais) {
        imprimeTexteGras(0, QStringLiteral("Error: the implemented rated secondary current must be %1 A (it is %2 A).")
                                .arg(rxap::courantRelais)
                                .arg(formateNombre(reseau.courantSecondaire, QStringLiteral("0.##"))),
                         true);
    }

    // Relay type.
    imprimeTexte(0, QStringLiteral("Type of relay:"));
    placeColonne(40);
    p.gras = false;
    // As the window's choice page names it.
    p.imprime(QString::fromUtf8(rxap::texteVariante(rxap::variante())), true);

    imprimeEnteteFormeB(101, entete::uneLigneApresCadre);

    // Earth factor and angle.
    avance();
    imprimeLibelle(0, QStringLiteral("earth factor : ko"));
    imprimeTexteGras(90, QStringLiteral("(K) = "));
    imprimeMotif(110, r.PD3A_ko_reg, rxap::motif::ko);
    imprimeMotif(123, r.PD3A_ko_reg, rxap::motif::ko);
    p.finLigne();
    avance();
    // θ in whole degrees, as the window shows it.
    imprimeLigneAngle(QStringLiteral("Argument retained :"), 123, r.PD3A_teta, QStringLiteral("  °"), true);
    p.finLigne();

    // Pick-up and out-of-step characteristic.
    avance();
    if (r.RAZOA_mrc) {
        // The image as the window shows it: its value where the relay has
        // one, "without image" where it is offered and not chosen.
        if (rxap::imageMontree())
            ligneCercle(QStringLiteral("image"), QStringLiteral("(Image) = "), r.RXAP_imag, false);
        else if (reseau.typeLiaison == 0)
            ligneLibelle(QStringLiteral("without image"));
        avance();
        ligneCercle(QStringLiteral("radius of pick up circle"), QStringLiteral("(MR) = "), r.RXAP_mr);
        avance();
        if (r.PD3A_Pompage)
            ligneCercle(QStringLiteral("radius of out of step circle"), QStringLiteral("(MRAP) = "), r.RXAP_mrap);
        else
            ligneLibelle(QStringLiteral("out of step disabled"));
    } else {
        ligneReglage(QStringLiteral("focale"), QStringLiteral("(focale) = "), r.RXAP_focale, rxap::motif::focale,
                     r.RXAP_focale, primaire(r.RXAP_focale), false);
        avance();
        ligneExcentricite(QStringLiteral("pick up eccentricity"), QStringLiteral("(exmr) = "), r.RXAP_excmr);
        avance();
        if (r.PD3A_Pompage)
            ligneExcentricite(QStringLiteral("out of step eccentricity"), QStringLiteral("(exap) = "), r.RXAP_excap);
        else
            ligneLibelle(QStringLiteral("out of step disabled"));
    }
    p.finLigne();

    // Zones.
    const struct {
        const char* libelle;
        const char* symbole;
        float prise;
        double bt, ht;
        bool parallele;
        const char* desire;
        double desireBT;
    } zones[] = {
        {"First zone reactance : X1", "N1 = ", r.RXAP_N1, r.PD3A_X1reg_BT, r.PD3A_X1Reg_HT, r.RXAP_parallele1,
         "desired X1", r.PD3A_X1_bt},
        {"Second zone reactance : X2", "N2 = ", r.RXAP_N2, r.PD3A_X2reg_BT, r.PD3A_X2Reg_HT, r.RXAP_parallele2,
         "desired X2", r.PD3A_X2_bt},
    };
    for (const auto& z : zones) {
        avance();
        imprimeLibelle(0, QString::fromUtf8(z.libelle));
        imprimeTexteGras(90, QString::fromUtf8(z.symbole));
        imprimeMotif(110, decimalVu(z.prise), rxap::motif::prise);
        imprimeMotif(123, z.bt, rxap::motif::ohms);
        imprimeOhm(133, parPhase);
        imprimeMotif(153, z.ht, rxap::motif::ohms);
        imprimeOhm(163, parPhase, true);
        // The taps' connection, as the window shows it.
        imprimeTexte(90, z.parallele ? QStringLiteral("Parallel connection") : QStringLiteral("Series connection"),
                     true);
        // The desired reach as the window shows it, its primary as its label.
        imprimeLibelle(5, QString::fromUtf8(z.desire));
        imprimeSecondairePrimaire(z.desireBT, valeurOuNonFinie([&] { return rxap::primaireVu(z.desireBT); }));
    }
    p.finLigne();

    // Fault resistances and the ratio R/X, a plain ratio; every number of the
    // page with two decimals, as the window writes its ohms.
    avance();
    imprimeLibelle(0, QStringLiteral("Maxximal detectable fault resistance on the close end"));
    imprimeMotif(153, r.RAZOA_rMaxPoste, rxap::motif::ohms);
    imprimeOhm(163, parBoucle, true);
    // A far end the pick-up does not reach has no such resistance, nor
    // ratio: the page says so (its check tells it too).
    const QString horsPortee = QStringLiteral("none: the pick-up does not reach the line's far end");
    const bool atteint = std::isfinite(r.RAZOA_rMaxDistant);
    imprimeLibelle(0, QStringLiteral("Maximal detectable fault resistance on the remote end"));
    if (atteint) {
        imprimeMotif(153, r.RAZOA_rMaxDistant, rxap::motif::ohms);
        imprimeOhm(163, parBoucle, true);
    } else {
        imprimeTexte(90, horsPortee, true);
    }
    avance();
    imprimeLibelle(0, QStringLiteral("Ratio R/X"));
    if (atteint) {
        imprimeMotif(90, r.RAZOA_rapportRX, rxap::motif::ohms);
        p.finLigne();
    } else {
        imprimeTexte(90, QStringLiteral("none"), true);
    }

    // The reaches' reactances, as the checks take them (the diagnostics
    // and the gaps read the same numbers); the out-of-step ones with the
    // out-of-step zone.
    const double sinus = std::sin(reseau.argLigne);
    const struct {
        const char* libelle;
        double v;
        bool pompage;
    } portees[] = {
        {"Reactance of the forward phase to phase reach", r.PXLC_porteeBiAval, false},
        {"Reactance of the forward three phase reach", r.PXLC_porteeTriAval, false},
        {"Reactance of the forward phase to earth reach", r.PXLC_porteeMonoAval, false},
        {"Reactance of the forward out of step reach", r.PXLC_porteePompageAval, true},
        {"Reactance of the backward phase to phase reach", r.PXLC_porteeBiAmont, false},
        {"Reactance of the backward three phase reach", r.PXLC_porteeTriAmont, false},
        {"Reactance of the backward phase to earth reach", r.PXLC_porteeMonoAmont, false},
        {"Reactance of the backward out of step reach", r.PXLC_porteePompageAmont, true},
    };
    for (const auto& x : portees) {
        if (x.pompage && !r.PD3A_Pompage) continue;
        avance();
        const double secondaire = x.v * sinus;
        imprimeLibelle(0, QString::fromUtf8(x.libelle));
        imprimeMotif(123, secondaire, rxap::motif::ohms);
        imprimeOhm(133, parPhase);
        imprimeMotif(153, valeurOuNonFinie([&] { return rxap::reactancePortee(x.v); }), rxap::motif::ohms);
        imprimeOhm(163, parPhase, true);
    }
    // One blank line before the timers keeps the page to its frame.
    p.finLigne();

    // Timers; the first only on the relay that has it (the 6755).
    const struct {
        const char* libelle;
        int16_t ms;
    } temporisations[] = {
        {"First step timer", r.PD3A_t1},
        {"2nd step timer", r.PD3A_t2},
        {"3rd step timer", r.PD3A_t3},
        {"4th step timer", r.PD3A_t4},
    };
    for (size_t i = 0; i < 4; ++i) {
        avance();
        if (i == 0 && rxap::variante() != 1) continue;
        imprimeLibelle(0, QString::fromUtf8(temporisations[i].libelle));
        if (imprimeSiNonReglee(QStringLiteral("PD3A_t%1").arg(i + 1), 118)) continue;
        imprimeMotif(127, temporisations[i].ms, rxap::motif::temporisation);
        imprimeTexte(133, QStringLiteral("ms"), true);
    }
}

}  // namespace

void imprimeRXAP() {
    pageDiagnosticsRapport(6);
    if (!pageLigneRapport(QStringLiteral("Page 2 : Line"), 24, QStringLiteral("Page 2 : Settings"))) return;
    avance();
    reglagesRXAP();
}
