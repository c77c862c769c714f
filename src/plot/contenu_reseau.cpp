/*
 * Draws the network part of the impedance plot: the line, the 30 degree lines, the transformer
 * limits and the load area, over freshly drawn axes. The steps share three working points, z1, z2
 * and c, which one statement sets and the next draws from, so the order of statements matters. The
 * load area is made of arcs whose centre is c and whose ends are points already calculated in the
 * network data. Display options choose the layers, and the link type chooses the shape of the load
 * area.
 */
#include "plot/contenu_reseau.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "plot/axes.h"
#include "plot/elements.h"
#include "plot/legende.h"
#include "plot/etat_trace.h"
#include "plot/etiquettes.h"
#include "core/principale.h"
#include "plot/surface.h"

#include <QAbstractButton>
#include <cmath>

namespace {
constexpr int32_t rouge = 255;
constexpr double tan30 = 0.5773502691896257;
constexpr double tan150 = -0.5773502691896257;

// On/off state of a toggle button of the main window; off while the window
// is not loaded.
bool allume(QAbstractButton* ControlesPrincipale::*bouton) {
    ControlesPrincipale* f = principale();
    return f && (f->*bouton)->isChecked();
}

// Raises an error when there is no drawing surface; inside sauf this skips the statement instead
// of following a null pointer.
SurfaceTrace& image() {
    if (!trace.imageTrace) leveErreur(errIndice);
    return *trace.imageTrace;
}

// The drawing of one redraw. Each statement that fails is skipped and the
// next one runs, as the working values stand.
struct Dessin {
    Complexe z1, z2, c;
    // A reference, so the drawing uses the points as they stand in the network data. Valid indices
    // are 0 to 9.
    const std::array<Complexe, 10>& n = reseau.pointsNevralgiques;

    void segment(const Complexe& p, const Complexe& q, int32_t couleur, Trait t) {
        sauf([&] { ajouteSegment(p, q, couleur, t.style, t.epaisseur); });
        sauf([&] { traceSegment(trace.dernierSegment, false); });
    }

    // Arc about c from the angle of Na to that of Nb; complet shows the
    // rest of the circle dotted while chkcercles is on.
    void arc(int a, int b, bool complet) {
        sauf([&] { ajouteCercle(c, n[a], n[b], options.couleurTransit, traitsCharge::arcTransit.style,
                                   traitsCharge::arcTransit.epaisseur); });
        sauf([&] { traceCercle(trace.dernierCercle, complet && allume(&ControlesPrincipale::chkcercles), false); });
    }

    // With only chklabels on, the point is still added and drawn; the last test holds back just
    // the text.
    void marque(const Complexe& p, int32_t couleur, const QString& texte) {
        const bool points = allume(&ControlesPrincipale::chkpoints);
        const bool noms = allume(&ControlesPrincipale::chklabels);
        if (!points && !noms) return;
        sauf([&] { ajoutePoint(p.re, p.im); });
        sauf([&] { tracePoint(trace.dernierPoint, couleur, false); });
        if (noms) sauf([&] { ajouteLibelle(texte); });
    }

    void centre(double x, double y) { cplxRect(c, x, y); }
    // k is a fraction of the line impedance: 0 is the origin, 1 the far end, and a negative k lies
    // behind the relay.
    void centreLigne(double k) { cplxRect(c, k * reseau.rLigne, k * reseau.xLigne); }

    // k+ = Vmax² / (Vmax² − Vmin²), k− = Vmin² / (Vmax² − Vmin²)
    static double kPlus() {
        // With Vmax 1.1 and Vmin 0.9 this is 1.21 / 0.40 = 3.025 and kMoins is 2.025; the two
        // differ by 1. Equal voltages make the divisor zero, and each call sits inside sauf, so an
        // error from divise leaves c where it was.
        const double a = carre(reseau.tensionSimpleMax), b = carre(reseau.tensionSimpleMin);
        return divise(a, a - b);
    }
    static double kMoins() {
        const double a = carre(reseau.tensionSimpleMax), b = carre(reseau.tensionSimpleMin);
        return divise(b, a - b);
    }
    // Centre abscissa of the constant-power arc: 1.5 Vmin² / Pmax
    static double q() { return divise(1.5 * carre(reseau.tensionSimpleMin), reseau.puissanceActiveMax); }

    void transformateurs();
    void imageLigne();
    void droites30();
    void lignesTransfo();
    void pointsCharge();
    void zoneCharge();
    void zoneMaillee();
    void zoneCentrale(bool relaisCentrale);
};

// Not wrapped in sauf: an error here ends the whole redraw before the axes are touched.
void Dessin::transformateurs() { ordonneTransformateurs(reseau.positionProtection); }

void Dessin::imageLigne() {
    if (!options.afficheImageLigne) return;
    // The extension crosses the window from one horizontal edge to the other, so the abscissa is
    // found from the height: x = y / tan(argument). With a tangent of 2 and an edge at 100, x is
    // 50.
    sauf([&] {
        const double haut = image().scaleTop();
        cplxRect(z1, divise(haut, verifie(std::tan(reseau.argLigne))), haut);
    });
    sauf([&] {
        const double bas = double(image().scaleTop()) + image().scaleHeight();
        cplxRect(z2, divise(bas, verifie(std::tan(reseau.argLigne))), bas);
    });
    segment(z1, z2, options.couleurImageLigne, traitsCharge::prolongementImage);
    cplxRect(z1, 0, 0);
    sauf([&] { cplxRect(z2, reseau.rLigne, reseau.xLigne); });
    segment(z1, z2, options.couleurImageLigne, traitsCharge::imageLigne);
}

void Dessin::droites30() {
    if (!options.afficheDroites30 || reseau.typeLiaison != 0) return;
    for (double t : {tan30, tan150}) {
        sauf([&] {
            const double g = image().scaleLeft();
            // The abscissa is fixed at a window edge and the slope gives the height: at -100 the
            // first line passes through -57.7 and the second through 57.7.
            cplxRect(z1, g, g * t);
        });
        sauf([&] {
            const double d = double(image().scaleLeft()) + image().scaleWidth();
            cplxRect(z2, d, d * t);
        });
        segment(z1, z2, options.couleurDroites30, traitsCharge::droites30);
    }
}

void Dessin::lignesTransfo() {
    if (!options.afficheTransit) return;
    // The first limit lies above the axis and the second below it. With zLigne 10 and both
    // reactances 5, they are (9 + 4) / 1.15 = 11.3 and -4 / 1.15 = -3.48.
    const double hauteurs[] = {(0.9 * reseau.zLigne + 0.8 * double(reseau.xTransfoDistant)) / 1.15,
                               -0.8 * double(reseau.xTransfoLocal) / 1.15};
    for (double x : hauteurs) {
        sauf([&] { cplxRect(z1, image().scaleLeft(), x); });
        sauf([&] { cplxRect(z2, double(image().scaleLeft()) + image().scaleWidth(), x); });
        segment(z1, z2, options.couleurTransit, traitsCharge::ligneTransfo);
    }
}

void Dessin::pointsCharge() {
    // The points follow the line image option, not the transit option that governs the arcs, so
    // either can show without the other.
    if (!options.afficheImageLigne) return;
    if (!allume(&ControlesPrincipale::chkpoints) && !allume(&ControlesPrincipale::chklabels)) return;
    const auto point = [&](int k, int32_t couleur) { marque(n[k], couleur, QStringLiteral("N%1").arg(k)); };
    switch (reseau.typeLiaison) {
    case 0:
        // When the transit is impossible only N1 and N2 are marked, the same two that zoneMaillee
        // then uses as arc ends.
        for (int k = 1; k <= (reseau.transitImpossible1 ? 2 : 6); ++k) point(k, rouge);
        break;
    case 1:
    case 2: {
        const int32_t couleur = options.couleurImageLigne;
        point(1, couleur);
        point(2, couleur);
        // N3 and N7 are left out when they share the argument of N1, as are N5 and N8 with that of
        // N2. The test is exact equality, so arguments that differ by a rounding error count as
        // distinct.
        if (!reseau.transitImpossible2 && n[3].argument != n[1].argument) point(3, couleur);
        point(4, couleur);
        if (!reseau.transitImpossible3 && n[5].argument != n[2].argument) point(5, couleur);
        point(6, couleur);
        if (!reseau.transitImpossible4 && n[7].argument != n[1].argument) point(7, couleur);
        if (n[8].argument != n[2].argument) point(8, couleur);
        break;
    }
    default: break;
    }
}

void Dessin::zoneMaillee() {
    centre(0, 0);
    if (reseau.transitImpossible1) {
        arc(2, 1, true);
    } else {
        // Both arcs have the origin as centre; only the first passes true, so the dotted remainder
        // is asked for once. The order of the two indices sets where an arc starts and ends.
        arc(2, 6, true);
        arc(5, 1, false);
    }
    marque(c, rouge, QStringLiteral("C1"));
    // From here c is the far end of the line. The mark of the previous centre has to come before
    // this move, because marque is given c itself.
    sauf([&] { centreLigne(1); });
    if (reseau.transitImpossible1) {
        arc(1, 2, true);
    } else {
        arc(4, 2, true);
        arc(1, 3, false);
    }
    marque(c, rouge, QStringLiteral("C2"));
    if (!reseau.transitImpossible1) {
        sauf([&] { centreLigne(kPlus()); });
        arc(3, 4, true);
        marque(c, rouge, QStringLiteral("C3"));
        sauf([&] { centreLigne(-kMoins()); });
        arc(6, 5, true);
        marque(c, rouge, QStringLiteral("C4"));
    }
}

// Plant links: relay at the plant end A (centre of the first arcs the
// origin), or at the substation end B (centres mirrored: Z becomes ZL − Z).
void Dessin::zoneCentrale(bool relaisCentrale) {
    const auto sous = [&](int a, int b) {
        // Tells whether the arc from a to b is to be drawn, with the comparison turned round for
        // the mirrored case. With ordinates 2 for N1 and 5 for N3, sous(1, 3) is true at the plant
        // end and false at the substation end.
        return relaisCentrale ? n[a].im < n[b].im : n[a].im > n[b].im;
    };
    const auto premierCentre = [&] { sauf([&] { centreLigne(relaisCentrale ? kPlus() : -kMoins()); }); };
    const auto secondCentre = [&] { sauf([&] { centreLigne(relaisCentrale ? -kMoins() : kPlus()); }); };
    if (relaisCentrale)
        centre(0, 0);
    else
        sauf([&] { centreLigne(1); });
    // transitImpossible2 is tested first and wins when both flags are set; no extra centre is then
    // marked.
    if (reseau.transitImpossible2) {
        arc(1, 4, true);
        arc(6, 2, true);
    } else if (reseau.transitImpossible3) {
        if (sous(1, 3)) {
            arc(1, 3, true);
            arc(6, 2, true);
        }
        // Moves c, so the arcs about the starting centre must be drawn before this call.
        premierCentre();
        arc(3, 4, true);
        marque(c, rouge, QStringLiteral("C3"));
    } else {
        if (sous(1, 3)) arc(1, 3, true);
        if (sous(5, 2)) arc(5, 2, true);
        premierCentre();
        arc(3, 4, true);
        marque(c, rouge, QStringLiteral("C3"));
        secondCentre();
        arc(6, 5, true);
        marque(c, rouge, QStringLiteral("C4"));
    }
    // Reached from every branch: the constant-power arc from N2 to N1 closes the outline. At the
    // substation end its centre is taken from the far end of the line, so with rLigne 10 and q()
    // 60 the abscissa is -50.
    sauf([&] {
        if (relaisCentrale)
            centre(q(), 0);
        else
            centre(reseau.rLigne - q(), reseau.xLigne);
    });
    arc(2, 1, true);
    marque(c, rouge, QStringLiteral("C2"));
}

void Dessin::zoneCharge() {
    if (!options.afficheTransit) return;
    switch (reseau.typeLiaison) {
    case 0: zoneMaillee(); break;
    case 1: zoneCentrale(true); break;
    case 2: zoneCentrale(false); break;
    case 3:
        centre(0, 0);
        // Both ends are N1, the only calculated point this link type uses.
        arc(1, 1, true);
        marque(c, rouge, QStringLiteral("C"));
        break;
    default: break;
    }
}
}  // namespace

void traceReseau() {
    Dessin d;
    d.transformateurs();
    // Must come before any drawing, since the axes clear the picture and empty the lists. If they
    // fail, the layers below are still attempted.
    sauf(traceAxes);
    // In superposition mode the redraw stops at the axes, and reseauTrace keeps its earlier value.
    if (core.modeSuperposition) return;
    d.imageLigne();
    d.droites30();
    d.lignesTransfo();
    // A load area left by a failed calculation is not the current case's.
    if (!reseau.zoneChargePerimee) {
        // Skipping both steps leaves the line and the limits on view without the points and arcs.
        d.pointsCharge();
        d.zoneCharge();
    }
    trace.reseauTrace = true;
}
