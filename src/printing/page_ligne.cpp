/*
 * Prints the line characteristics frame: the line's sections with their impedances, the load
 * currents or generator powers, the cell's transformer ratios and the constraints of the
 * transformers. imprimeLigne draws the frame, works out two columns and calls the four blocks from
 * top to bottom. The blocks read the shared network state and place texts by setting the printer's
 * x, while y moves down as lines are ended. A block therefore starts where the one before it
 * stopped, and who ends the last line matters.
 */
#include "core/erreurs.h"
#include "core/selection.h"
#include "network/donnees_reseau.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/mise_en_page.h"
#include "printing/pages_texte.h"
#include "relaycalc/fiches.h"

#include <cmath>

namespace {

Imprimante& P() { return imprimante(); }
void texte(const QString& t) { P().imprime(t); }
void fin(const QString& t) { P().imprime(t, true); }
void vide() { P().finLigne(); }
// One step of progress. The count depends on the line type: blocLigne makes 2 steps for types 0 to
// 2 and 6 for type 3.
void pas() { sauf([] { avanceJauge(1); }); }
// An integer would be ambiguous between this overload and the float one, hence casts such as
// G(double(volts)).
QString G(double v) { return texteGeneral(v); }
// A 32-bit float written with the digits it holds.
QString G(float v) { return texteGeneral(v); }

void impedances(double r, double x) {
    imprimeNombre(r);
    texte(QStringLiteral(" +   j   "));
    imprimeNombre(x);
}

// Ends its line, so the Zo that follows stands under Zd at the same x.
void ligneZd(const QString& libelle, int s, double xL, double xM) {
    const EtatReseau& n = reseau;
    P().x = xL;
    texte(libelle);
    texte(G(n.trLongueur[s]));
    texte(QStringLiteral(" km     "));
    P().x = xM;
    texte(QStringLiteral("Zd :   "));
    impedances(n.trRL[s], n.trXL[s]);
    imprimeSymbole(QStringLiteral(" W"));
    vide();
}

// Leaves the line open: the double circuit case adds kom after it, and the caller ends the line.
void ligneZo(int s, double xM) {
    P().x = xM;
    texte(QStringLiteral("Zo :   "));
    impedances(reseau.trRo[s], reseau.trXo[s]);
    imprimeSymbole(QStringLiteral(" W"));
}

void texteLiaison() {
    switch (reseau.typeLiaison) {
    case 0: fin(QStringLiteral("meshed link")); break;
    case 1: fin(QStringLiteral("power plant - substation link")); break;
    case 2: fin(QStringLiteral("substation - power plant link")); break;
    case 3: fin(QStringLiteral("customer supply")); break;
    default: break;
    }
}

void blocLigne(double xL, double xM) {
    const EtatReseau& n = reseau;
    switch (n.typeLigne) {
    case 0:
        P().x = xL;
        texte(QStringLiteral(" single circuit line with two ends"));
        // A known link type is written on the same line, 100 to the right of the frame's left
        // edge. For another type texteLiaison prints nothing and x stays put.
        P().x = n.typeLiaison >= 0 && n.typeLiaison <= 3 ? impression.cadreLigne[cadreGauche] + 100 : P().x;
        texteLiaison();
        vide();
        pas();
        ligneZd(QStringLiteral("Length           : "), 1, xL, xM);
        pas();
        ligneZo(1, xM);
        break;
    case 1:
        P().x = xL;
        fin(QStringLiteral("Two ended circuit of a double circuit line"));
        P().x = xL;
        texteLiaison();
        pas();
        ligneZd(QStringLiteral("Length           : "), 1, xL, xM);
        pas();
        ligneZo(1, xM);
        texte(QStringLiteral("     kom   :  "));
        imprimeNombre(n.komLigne);
        break;
    case 2: {
        P().x = xL;
        fin(QStringLiteral("ligne à 2 extrémités et 2 tronçons dont un avec support commun avec une autre ligne"));
        P().x = xL;
        texteLiaison();
        pas();
        auto section = [&](int s, const QString& symbole) {
            P().x = xL;
            texte(QStringLiteral("Length of section %1 : ").arg(s));
            texte(G(n.trLongueur[s]));
            texte(QStringLiteral(" km     "));
            // This layout puts Zd and Zo on one line, so it uses fixed offsets of 60 and 120
            // instead of xM.
            P().x = xL + 60;
            texte(QStringLiteral("Zd :   "));
            impedances(n.trRL[s], n.trXL[s]);
            imprimeSymbole(symbole);
            P().x = xL + 120;
            texte(QStringLiteral("Zo :   "));
            impedances(n.trRo[s], n.trXo[s]);
            imprimeSymbole(QStringLiteral(" W"));
            vide();
        };
        section(1, QStringLiteral(" W     "));
        pas();
        section(2, QStringLiteral(" W   "));
        P().x = xL;
        texte(QStringLiteral("zero sequence mutual inductance global factor kom   :  "));
        imprimeNombre(n.komLigne);
        vide();
        break;
    }
    case 3:
        P().x = xL;
        fin(QStringLiteral("single circuit three ended line"));
        vide();
        pas();
        // Each section under the substation it leads to, as the header
        // names it.
        for (int s = 1; s <= 3; ++s) {
            // The end this section leads to gives the letter and the name, while the lengths and
            // impedances stay those of s. If trBout[1] is 3, section 1 is titled C; a value
            // outside 1 to 3 falls back to s.
            const int bout = n.trBout[size_t(s)] >= 1 && n.trBout[size_t(s)] <= 3 ? n.trBout[size_t(s)] : s;
            ligneZd(QStringLiteral("Length of section %1 (%2) : ")
                        .arg(QChar('A' + bout - 1))
                        .arg(donneNomBout(bout).toUpper()),
                    s, xL, xM);
            pas();
            ligneZo(s, xM);
            // The last section's line stays open, as in the single circuit case, and imprimeLigne
            // ends it.
            if (s < 3) {
                vide();
                pas();
            }
        }
        break;
    default: break;
    }
}

void blocTransit(double xL, double xM) {
    const EtatReseau& n = reseau;
    // Doesn't end the line, so that facteur can write at xM beside the current; without a factor
    // the caller must end it.
    auto courant = [&](const QString& libelle, double valeur) {
        P().x = xL;
        texte(libelle);
        texte(texteMotif(valeur, QStringLiteral("###0")));
        texte(QStringLiteral(" A"));
    };
    // A factor with no value is said so, not printed as a mark.
    auto facteur = [&](double coef) {
        P().x = xM;
        texte(QStringLiteral("Corresponding load report factor : "));
        fin(std::isfinite(coef) ? texteMotif(coef, motifCoefReport) : QStringLiteral("none"));
    };
    switch (n.typeLiaison) {
    case 0:
        if (n.typeLigne >= 0 && n.typeLigne <= 2) {
            courant(QStringLiteral("Maximal current before three phase load report  : "), n.transitTri);
            facteur(n.coefReportTri);
            courant(QStringLiteral("Maximal current before single phase load report  : "), n.transitMono);
            facteur(n.coefReportMono);
            courant(QStringLiteral("Maximal current without allowed load report  : "), n.transitMax);
        } else if (n.typeLigne == 3) {
            const double bouts[] = {n.transitMaxA, n.transitMaxB, n.transitMaxC};
            for (int b = 0; b < 3; ++b) {
                courant(QStringLiteral("Maximal current on end %1  : ").arg(QChar('A' + b)), bouts[b]);
                P().x = xM;
                // positionProtection counts from 0 here: with 1, the factor stands beside end B
                // and the other ends get a plain line end.
                if (n.positionProtection == b)
                    facteur(n.coefReportTri);
                else
                    vide();
            }
        }
        break;
    case 1:
    case 2:
        P().x = xL;
        texte(QStringLiteral("Apparent power of the generator:  "));
        texte(texteMotif(n.puissanceApparenteMax, QStringLiteral("###0")));
        fin(QStringLiteral(" MVA"));
        P().x = xL;
        texte(QStringLiteral("Active power of the generator:     "));
        texte(texteMotif(n.puissanceActiveMax, QStringLiteral("###0")));
        fin(QStringLiteral(" MW"));
        break;
    case 3: courant(QStringLiteral("Maximal current supplying a customer  : "), n.courantTotalClient); break;
    default: break;
    }
    // Ends the line left open by the last current, or leaves a blank one where the case has
    // already ended its own.
    vide();
    pas();
}

void blocCellule(double xL, double xM) {
    const EtatReseau& n = reseau;
    Imprimante& p = P();
    p.x = xL;
    p.gras = true;
    fin(QStringLiteral("Characteristics of the cell"));
    p.gras = false;
    vide();
    pas();
    p.x = xL;
    texte(QStringLiteral("CT    : "));
    texte(G(double(n.courantPrimaire)));
    texte(QStringLiteral("/"));
    texte(G(n.courantSecondaire));
    p.x = xL + 30;
    sauf([&] {
        // Multiplied by 1000 to print volts: 225 gives 225000. The conversion comes before the
        // first text, so if it throws, no half of this item is printed.
        const int32_t volts = versLong(double(n.tensionPrimaire) * 1000);
        texte(QStringLiteral("Un    : "));
        texte(G(double(volts)));
        texte(QStringLiteral(" V"));
    });
    p.x = xL + 60;
    const double y1 = p.y;
    texte(QStringLiteral("ku     : "));
    texte(G(n.rapportTP));
    p.x = xL + 90;
    const double y2 = p.y;
    texte(QStringLiteral("ki      : "));
    fin(G(n.rapportTC));
    const double y3 = p.y;
    // Brings kz back onto the row just ended: y1 and y2 both belong to it, and their mean is that
    // height when they are equal. y3 then resumes under the row, whatever height this text took.
    p.y = float((y1 + y2) / 2);
    p.x = xM + 60;
    imprimeSymbole(QStringLiteral("Þ"));
    texte(QStringLiteral(" kz :    "));
    fin(texteMotif(n.rapportImpedance, motifRapportImpedance));
    p.y = y3;
    vide();
    pas();
}

void blocTransformateurs(double xL) {
    const EtatReseau& n = reseau;
    Imprimante& p = P();
    p.x = xL;
    p.gras = true;
    fin(QStringLiteral("Constraints dues to the transformers"));
    p.gras = false;
    vide();
    pas();
    // Sets x itself and ends the line, so successive calls stack up under each other.
    auto transfo = [&](const QString& libelle, float x) {
        p.x = xL;
        texte(libelle);
        imprimeNombre(double(x));
        imprimeSymbole(QStringLiteral(" W"));
        fin(QStringLiteral(" P"));
        pas();
    };
    // Each end's line names the substation the header names for it, with the
    // value typed for that substation, wherever the relay sits.
    transfo(QStringLiteral("Impedance of the transformers at substation A :          "), n.xTransfoA);
    transfo(QStringLiteral("Impédance des transformateurs au poste B :           "), n.xTransfoB);
    if (n.typeLigne == 3)
        transfo(QStringLiteral("Impédance des transformateurs au poste C :              "), n.xTransfoC);
}

}  // namespace

void imprimeLigne() {
    if (impression.impressionAnnulee) return;
    Imprimante& p = P();
    const Cadre& C = impression.cadreLigne;
    const double u = impression.uniteImpression;
    traceRectangle(C);
    p.policeTaille = 10;
    const double xL = C[cadreGauche] + u;
    // Starts at the left column so that it has a usable value if the conversion throws; otherwise
    // half the frame's width is added, 95 for a width of 190.
    double xM = xL;
    sauf([&] { xM = xL + versLong(C[cadreLargeur]) / 2; });
    p.x = xL;
    p.y = C[cadreHaut] + u;
    p.gras = true;
    fin(QStringLiteral("Line characteristics"));
    p.gras = false;
    vide();
    // Values no network window confirmed for this selection: those left in
    // memory by another line.
    if (const QString reste = texteReseauAConfirmer(selection.typeProtection); !reste.isEmpty()) {
        // A warning only: the values are still printed below it.
        p.x = xL;
        fin(reste + QStringLiteral("; the values below are not this line's."));
        vide();
    }
    pas();

    blocLigne(xL, xM);
    // For types 0, 1 and 3 the first call ends the line left open after Zo and the second leaves a
    // blank one.
    vide();
    vide();
    pas();
    blocTransit(xL, xM);
    blocCellule(xL, xM);
    blocTransformateurs(xL);
}
