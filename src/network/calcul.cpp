/*
 * Turns the section data of the current line into line totals and primary zone reactances, reading
 * and writing the shared reseau. calculReseau sets the voltage constants first, builds the totals
 * according to typeLigne, then calls the reach function of that kind. The single, double and
 * partly double kinds end in verifieValeurs, which can show the values window and then asks for a
 * missing load-transfer factor. Failures travel through core: numeroErreur holds the code, and
 * etapeErreur and causeErreur feed the message shown to the user.
 */
#include "network/calcul.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/format.h"
#include "core/messages.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/bouts.h"
#include "network/donnees_reseau.h"
#include "network/frmReportCharge.h"
#include "network/frmValeurs.h"
#include "network/troisbouts.h"

#include <cmath>

namespace {

const double racine3 = std::sqrt(3.0);

// In radians, about 1.309; it stands in for a line angle that comes out as 0.
double angleDefaut() { return degVersRad(75); }

// Arctangent of a quotient, principal value.
double arcTanQuotient(double a, double b) { return verifie(std::atan(divise(a, b))); }

// Smallest short-line reach of the voltage level, a whole number of ohms.
double minimumCourte() {
    // Other voltage levels get 0, which leaves a positive rounded reach unchanged.
    switch (reseau.tensionPrimaire) {
    case 63: return versLong(2.4);
    case 90: return versLong(3.5);
    case 225: return versLong(4.3);
    case 400: return versLong(3.9);
    default: return 0;
    }
}

double reachCourte(double x) { return std::max(double(versLong(x)), minimumCourte()); }

// Totals of a line made of section 1 alone (single and double lines).
void totauxSection1() {
    EtatReseau& r = reseau;
    r.xLigne = r.trXL[1];
    r.rLigne = r.trRL[1];
    r.zLigne = r.trZL[1];
    r.longueurLigne = r.trLongueur[1];
    // Must follow the three totals it divides: xLigne, rLigne and longueurLigne.
    valeursParKm();
    r.argLigne = r.trPhi[1];
    r.koLigne = r.trKo[1];
    r.argKoLigne = r.trAko[1];
    r.xoLigne = r.trXo[1];
    r.roLigne = r.trRo[1];
}

// Defaults of the totals of double and partly double lines.
void defautsTotaux() {
    // Replaces exact zeros only, so any other total is kept as computed.
    EtatReseau& r = reseau;
    if (r.xLigne == 0) r.xLigne = 0.1;
    if (r.rLigne == 0) r.rLigne = 0.01;
    if (r.zLigne == 0) r.zLigne = 0.1;
    if (r.longueurLigne == 0) r.longueurLigne = 1;
    if (r.argZoLigne == 0) r.argZoLigne = angleDefaut();
}

void poseZones(double x1, double x2) {
    reseau.xPrim1 = verifie(x1);
    reseau.xPrim2 = verifie(x2);
}

}  // namespace

// The bitwise complement of a whole number is 0 only for -1: 0 gives -1 and 1 gives -2, so both
// leave the zones free.
bool zonesLibres() { return ~versLong(reseau.zonesFigees) != 0; }

void ordonneTransformateurs(int bout) {
    EtatReseau& r = reseau;
    switch (bout) {
    case 0:
        r.xTransfoLocal = r.xTransfoA;
        r.xTransfoDistant = r.xTransfoB;
        r.xTransfoTiers = r.xTransfoC;
        break;
    // Seen from B or from C, A is the remote end and the other substation is the third.
    case 1:
        r.xTransfoLocal = r.xTransfoB;
        r.xTransfoDistant = r.xTransfoA;
        r.xTransfoTiers = r.xTransfoC;
        break;
    case 2:
        r.xTransfoLocal = r.xTransfoC;
        r.xTransfoDistant = r.xTransfoA;
        r.xTransfoTiers = r.xTransfoB;
        break;
    default: break;
    }
}

void commenceLigne(bool piquee) {
    EtatReseau& r = reseau;
    // Must run while typeLigne is still 3, because it does nothing for other kinds. After the kind
    // changes below, sections sorted by length would stay out of order under the fresh trBout
    // labels.
    retablitOrdreBouts();
    r.trBout = {0, 1, 2, 3};
    if (!piquee && r.typeLigne == 3) r.typeLigne = 0;
    // A new selection's relay starts at substation A, as in a fresh run; a
    // plant link's kind follows it.
    r.positionProtection = 0;
    if (r.typeLiaison == 2) r.typeLiaison = 1;

    r.programmeCourtCircuit = false;
    r.iccTriSaisis = false;
    for (double* v : {&r.iccMonoAC, &r.iccTriAC, &r.iccMonoBC, &r.iccTriBC, &r.iccMonoAB, &r.iccTriAB,
                      &r.iccMonoCB, &r.iccTriCB, &r.ipcMonoAC, &r.ipcTriAC, &r.ipcMonoBC, &r.ipcTriBC,
                      &r.ipcMonoBA, &r.ipcTriBA, &r.ipcMonoCA, &r.ipcTriCA, &r.ipcMonoCB, &r.ipcTriCB,
                      &r.ipcMonoAB, &r.ipcTriAB, &r.correctionActives, &r.correctionBoutMort, &r.ecart1Mono,
                      &r.ecart1Tri, &r.ecart2Mono, &r.ecart2Tri, &r.facteur3Mono, &r.facteur3Tri, &r.transitMaxA,
                      &r.transitMaxB, &r.transitMaxC, &r.transitTroisBouts})
        *v = 0;
    r.verdictStadeMono.clear();
    r.verdictStadeTri.clear();
    r.xTransfoC = 0;
    r.xTransfoTiers = 0;

    // The line-end windows show the relay where it now is, on their first page.
    r.fenetres.boutChoisiDeux = r.positionProtection;
    r.fenetres.boutChoisiTrois = r.positionProtection;
    r.fenetres.ongletCourantTrois = 0;
}

void initCalcul() {
    reseau.verdictStadeMono.clear();
    reseau.verdictStadeTri.clear();
    initValeursTension();
}

void initValeursTension() {
    EtatReseau& r = reseau;
    // Lengths are divisors later (valeursParKm, komLigne), so a zero length becomes 1 in every
    // section, used or not.
    for (int k = 1; k <= 3; ++k)
        if (r.trLongueur[k] == 0) r.trLongueur[k] = 1;

    // VT primary voltage of the level. Outside the table the rated voltage
    // itself is the VT primary voltage.
    double primaireTP = 0;
    sauf([&] {
        // Sets the voltage limits, the VT primary and the per-km values of all three sections. The
        // default branch does not call it, so trXd and trRd keep their earlier values there.
        auto niveau = [&](double vmin, double vmax, double tp, double xd, double rd) {
            r.tensionMin = vmin;
            r.tensionMax = vmax;
            primaireTP = tp;
            for (int k = 1; k <= 3; ++k) {
                r.trXd[k] = xd;
                r.trRd[k] = rd;
            }
        };
        switch (r.tensionPrimaire) {
        case 63: niveau(54, 72.5, 60, 0.405, 0.18); break;
        case 90: niveau(77.8, 100, 90, 0.405, 0.15); break;
        case 225: niveau(200, 245, 220, 0.405, 0.085); break;
        case 400: niveau(360, 420, 400, 0.3, 0.032); break;
        default:
            // A level of 150 gives limits of 132 and 165.
            r.tensionMin = 0.88 * r.tensionPrimaire;
            r.tensionMax = 1.1 * r.tensionPrimaire;
            primaireTP = r.tensionPrimaire;
            break;
        }
    });
    if (primaireTP == 0) primaireTP = 1;
    // The 225 level has a VT primary of 220, so the ratio is 2200.
    sauf([&] { r.rapportTP = divise(primaireTP, 0.1); });

    // Zeros are replaced before the ratios below: some of these values are divisors, and
    // courantPrimaire feeds rapportTC, itself a divisor. The limits become 1 and 2, not equal, so
    // that the voltage span is not zero.
    if (r.courantPrimaire == 0) r.courantPrimaire = 1;
    if (r.courantSecondaire == 0) r.courantSecondaire = 1;
    if (r.courantCourtCircuit == 0) r.courantCourtCircuit = 1;
    if (r.transitCourant == 0) r.transitCourant = 1;
    if (r.tensionMin == 0) r.tensionMin = 1;
    if (r.tensionMax == 0) r.tensionMax = 2;

    sauf([&] { r.rapportTC = divise(r.courantPrimaire, r.secondaireVu()); });
    // Needs both ratios from the steps above: 2200 over a current ratio of 200 gives 11.
    sauf([&] { r.rapportImpedance = divise(r.rapportTP, r.rapportTC); });
    sauf([&] { r.tensionSimpleMin = divise(r.tensionMin, racine3); });
    sauf([&] { r.tensionSimpleMax = divise(r.tensionMax, racine3); });
    // A level of 225 with courantCourtCircuit 10 gives about 12.99.
    sauf([&] { r.xSourceMini = divise(r.tensionPrimaire, racine3 * r.courantCourtCircuit); });
    sauf([&] {
        const double ecart = carre(r.tensionSimpleMax) - carre(r.tensionSimpleMin);
        const double terme = divise(4 * ecart, carre(divise(r.transitCourant, 1000)));
        // The first term is the positive root of X² + xLigne·X = ecart / I², with I =
        // transitCourant / 1000. At level 63 with a transit of 1000 and xLigne 10, ecart is about
        // 780 and the root about 23.4; twice xSourceMini is then added.
        r.xSource = verifie(0.5 * (racine(std::fabs(carre(r.xLigne) + terme)) - r.xLigne) + 2 * r.xSourceMini);
    });
}

void valeursParKm() {
    EtatReseau& r = reseau;
    r.xdLigne = divise(r.xLigne, r.longueurLigne);
    r.rdLigne = divise(r.rLigne, r.longueurLigne);
}

double xoLigneEntiere() {
    const EtatReseau& r = reseau;
    return r.typeLigne == 2 ? verifie(r.xoLigne * r.longueurLigne) : r.xoLigne;
}

double roLigneEntiere() {
    const EtatReseau& r = reseau;
    return r.typeLigne == 2 ? verifie(r.roLigne * r.longueurLigne) : r.roLigne;
}

void calculReseau() {
    piegeErreur([] {
        EtatReseau& r = reseau;
        // Comes first because it replaces zero lengths, which l1, l2 and the per-km values read
        // below.
        initCalcul();
        for (int k = 1; k <= 3; ++k) {
            // The minimums are written back into the section data. They also keep xLigne, the
            // divisor of the partly double case, at 0.2 or more.
            if (r.trXL[k] < 0.1) r.trXL[k] = 0.1;
            if (r.trRL[k] < 0.01) r.trRL[k] = 0.01;
        }
        const double x1 = r.trXL[1], x2 = r.trXL[2];
        const double l1 = r.trLongueur[1], l2 = r.trLongueur[2];
        switch (r.typeLigne) {
        case 0:
            totauxSection1();
            if (r.argLigne == 0) r.argLigne = angleDefaut();
            // With the relation Xo = (3 ko + 1) Xd, a ko of 2/3 makes the zero-sequence reactance
            // three times the direct one.
            if (r.koLigne == 0) r.koLigne = 2.0 / 3.0;
            // trPhio is converted from degrees here, whereas trPhi is copied into argLigne
            // unconverted.
            r.argZoLigne = degVersRad(r.trPhio[1]);
            if (r.argZoLigne == 0) r.argZoLigne = angleDefaut();
            // A single line has no mutual coupling.
            r.komLigne = 0;
            calculSeuilsSimple();
            break;
        case 1:
            totauxSection1();
            r.argZoLigne = arcTanQuotient(r.trXo[1], r.trRo[1]);
            r.komLigne = r.kom;
            defautsTotaux();
            if (r.argLigne == 0) r.argLigne = angleDefaut();
            calculSeuilsDouble();
            break;
        case 2:
            r.xLigne = verifie(x1 + x2);
            r.rLigne = verifie(r.trRL[1] + r.trRL[2]);
            // Computed from the summed parts, since section impedances with different angles do
            // not add as plain magnitudes. Totals of R 3 and X 4 give 5.
            r.zLigne = racine(carre(r.rLigne) + carre(r.xLigne));
            r.longueurLigne = verifie(l1 + l2);
            valeursParKm();
            r.argLigne = arcTanQuotient(r.xLigne, r.rLigne);
            if (r.argLigne == 0) r.argLigne = angleDefaut();
            // Each section's Xo and Ro is multiplied by its length before the sum, so the longer
            // section weighs more in the angle.
            r.argZoLigne = arcTanQuotient(verifie(r.trXo[1] * l1 + r.trXo[2] * l2),
                                          verifie(r.trRo[1] * l1 + r.trRo[2] * l2));
            // Weighted by reactance: ko 0.6 and 0.9 on 10 and 20 ohms give 0.8.
            r.koLigne = divise(r.trKo[1] * x1 + r.trKo[2] * x2, r.xLigne);
            r.argKoLigne = divise(r.trAko[1] * x1 + r.trAko[2] * x2, r.xLigne);
            // Built on xdLigne, so it is a per-km value; xoLigneEntiere multiplies it by the
            // length for this kind.
            r.xoLigne = verifie((3 * r.koLigne + 1) * r.xdLigne);
            r.roLigne = divise(r.xoLigne, std::tan(r.argZoLigne));
            // Only section 1 carries mutual coupling, so kom is scaled by its share of the length:
            // 0.6 with lengths 10 and 30 gives 0.15.
            r.komLigne = divise(r.kom * l1, l1 + l2);
            defautsTotaux();
            calculSeuilsPartiel();
            break;
        case 3: calculSeuilsTroisBouts(); break;
        default: break;
        }
    });
}

void calculSeuilsSimple() {
    const EtatReseau& r = reseau;
    sauf([&] {
        // Leaves only the lambda: frozen reaches stay as they are and verifieValeurs still runs.
        if (!zonesLibres()) return;
        if (r.ligneLongue) {
            // An xLigne of 20 gives 16 and 24, then 30 for xPrim3.
            poseZones(0.8 * r.xLigne, 1.2 * r.xLigne);
        } else {
            // A short line gets the same reach for both zones, rounded and never under the minimum
            // of its voltage level.
            const double x = reachCourte(2.4 * r.xLigne);
            poseZones(x, x);
        }
        // r refers to the same object as reseau, so it already sees the xPrim2 that poseZones has
        // just stored.
        reseau.xPrim3 = verifie(1.25 * r.xPrim2);
    });
    verifieValeurs();
}

void calculSeuilsDouble() {
    const EtatReseau& r = reseau;
    const double x1 = r.trXL[1];
    sauf([&] {
        if (!zonesLibres()) return;
        if (!r.ligneLongue) {
            const double x = reachCourte(3.4 * x1);
            poseZones(x, x);
        } else if (r.cablesGarde) {
            // With x1 at 10, guard cables give 7 and 17; without them the zones spread to 6 and
            // 19.
            poseZones(0.7 * x1, 1.7 * x1);
        } else {
            poseZones(0.6 * x1, 1.9 * x1);
        }
        reseau.xPrim3 = verifie(1.25 * r.xPrim2);
    });
    verifieValeurs();
}

void calculSeuilsPartiel() {
    const EtatReseau& r = reseau;
    const double x1 = r.trXL[1], x2 = r.trXL[2];
    sauf([&] {
        if (!zonesLibres()) return;
        if (!r.ligneLongue) {
            const double x = reachCourte(3.4 * r.xLigne);
            poseZones(x, x);
        } else if (r.cablesGarde) {
            // Section 1 takes the double-line factors and section 2 the single-line ones: x1 10
            // and x2 20 give 23 and 41.
            poseZones(0.7 * x1 + 0.8 * x2, 1.7 * x1 + 1.2 * x2);
        } else {
            poseZones(0.6 * x1 + 0.8 * x2, 1.9 * x1 + 1.2 * x2);
        }
        reseau.xPrim3 = verifie(1.25 * r.xPrim2);
    });
    verifieValeurs();
}

void verifieValeurs() {
    if (core.signaleErreurs) {
        // Cleared first, so that the test after the window sees only an error raised while it was
        // shown; such an error skips the load-transfer request.
        core.numeroErreur = 0;
        sauf([] { montreModal(charge<frmValeurs>()); });
        if (core.numeroErreur != 0) return;
    }
    demandeReportCharge();
}

namespace {
// Number of ReportUneFois objects alive; at 0 a window left unconfirmed is not remembered.
int s_reportUneFois = 0;
// The window was left without a factor confirmed, under ReportUneFois.
bool s_reportLaisse = false;
}  // namespace

void demandeReportCharge() {
    EtatReseau& r = reseau;
    // Kind 1 goes with the relay at end A and kind 2 with end B, so moving the relay between them
    // switches the kind. Both use a factor of 1 and need no window.
    if (r.positionProtection == 0 && r.typeLiaison == 2) r.typeLiaison = 1;
    if (r.positionProtection == 1 && r.typeLiaison == 1) r.typeLiaison = 2;
    if (r.typeLiaison == 1 || r.typeLiaison == 2) {
        r.coefReportCalcule = 1;
        return;
    }
    bool demande = false;
    // While reporting, the window is asked for even if the factor is known; otherwise only a
    // missing factor asks for it.
    switch (r.casTransit) {
    case 0: demande = core.signaleErreurs || !core.reportTriConnu; break;
    case 1: demande = core.signaleErreurs || !core.reportMonoConnu; break;
    default: break;
    }
    if (!demande || s_reportLaisse) return;
    sauf([] {
        decharge<frmReportCharge>();
        montreModal(charge<frmReportCharge>());
    });
    // The flag is read again after the window closes. Leaving without a factor is recorded only
    // under a ReportUneFois, so outside one the next calculation can ask again.
    const bool connu = r.casTransit == 0 ? core.reportTriConnu : core.reportMonoConnu;
    if (s_reportUneFois > 0 && !connu) s_reportLaisse = true;
}

ReportUneFois::ReportUneFois() : m_niveau(s_reportUneFois, s_reportUneFois + 1) {
    // m_niveau is declared first and has already raised the count, so 1 means the outermost
    // object. A nested one leaves the flag alone and shares the outer answer.
    if (s_reportUneFois == 1) m_laisse.emplace(s_reportLaisse, false);
}

QString texteEchecCalcul() {
    QString quoi = core.etapeErreur;
    // A step "load area" with cause "zero current" ends as "Load area: zero current."
    if (!core.causeErreur.isEmpty()) quoi += (quoi.isEmpty() ? QString() : QStringLiteral(": ")) + core.causeErreur;
    if (quoi.isEmpty())
        return QStringLiteral("A value of the line, of the network or of the settings cannot be used in the calculation: "
                              "check the network options and values (menu \"network\") and the values typed.");
    // A step named without its cause: what it reads is to be checked.
    if (core.causeErreur.isEmpty())
        quoi += QStringLiteral(": a value it reads cannot be used: check the network options and values (menu "
                               "\"network\") and the values typed");
    // quoi cannot be empty here, since the empty case has already returned, so reading its first
    // character is valid.
    return quoi[0].toUpper() + quoi.mid(1) + '.';
}

void afficheErreurCalcul() {
    // Without reporting, numeroErreur keeps its code for the caller.
    if (!core.signaleErreurs) return;
    sauf([] {
        // The reason, where it tells the user something; a run-time
        // error's own description never reaches him.
        QString raison;
        switch (core.numeroErreur) {
        case 6: raison = QStringLiteral("overflow"); break;
        case 7: raison = QStringLiteral("Insufficient memory"); break;
        case 11: raison = QStringLiteral("Division by zero"); break;
        default: break;
        }
        core.titreMessage = nomProduit + QStringLiteral(" : Attention !");
        core.texteMessage = QStringLiteral("The reckon is impossible with the entered data.");
        if (!raison.isEmpty()) core.texteMessage += QStringLiteral("\r\n\r\n(") + raison + ')';
        // What failed and what to check or change.
        core.texteMessage += QStringLiteral("\r\n\r\n") + texteEchecCalcul();
        core.iconeMessage = 1;
        afficheMessage();
    });
    // Outside sauf, so it is set even if showing the message fails. It is still nonzero, so a test
    // such as the one in verifieValeurs still stops.
    core.numeroErreur = -1;
}
