/*
 * Draws from tables already built; no characteristic is calculated here. The model code selects a
 * constant row, whose one or two passes walk the relay's kept segments and arcs. An entry must get
 * through the row's rule, be recognised by its class colour and have its kind switched on before
 * it joins the plot's lists and is drawn. The line images take another path: they come straight
 * from the line totals copied into the two slots, placed by the position codes. Both paths read
 * the shared superposition state and leave it unchanged.
 */
#include "superposition/dessin_sup.h"
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "plot/elements.h"
#include "core/principale.h"
#include "plot/surface.h"
#include "superposition/etat_superposition.h"

#include <QAbstractButton>

namespace {

using P = PasseDessinSup;
using R = RangDessinSup;

// Sets bit g for kind g, so {1, 2} gives 2 | 4 = 6. The mask has eight bits, which limits a kind
// to 0..7.
constexpr uint8_t genres(std::initializer_list<int> k) {
    uint8_t m = 0;
    for (int g : k) m = uint8_t(m | (1u << g));
    return m;
}
constexpr uint8_t tous = genres({1, 2, 3, 4, 5, 6});

// Indexed directly by model code, hence the empty row 0; a row moved out of order would give its
// neighbour's passes to a model.
const R rangs[13] = {
    {},
    /* SA511  */ {{P::segments, 1, 55}, {}, genres({1, 2, 4, 5, 6}), R::entreesActives},
    /* Epac   */ {{P::segments, 1, 12}, {}, tous, R::aucuneRegle},
    /* PD3A   */ {{P::segments, 1, 25}, {}, genres({2, 3, 4, 5, 6}), R::aucuneRegle},
    /* PDS    */ {{P::segments, 1, 25}, {}, tous, R::aucuneRegle},
    /* PXLC   */ {{P::arcs, 1, 4}, {P::segments, 1, 7}, tous, R::aucuneRegle},
    /* PXLP   */ {{P::arcs, 1, 6}, {P::segments, 1, 4}, tous, R::aucuneRegle},
    /* PXLN   */ {{P::segments, 1, 12}, {}, tous, R::aucuneRegle},
    /* RAZOA  */ {{P::arcs, 1, 15}, {P::segments, 1, 10}, tous, R::choixCercleLentille},
    /* REL100 */ {{P::segments, 1, 28}, {}, tous, R::aucuneRegle},
    /* REZ1   */ {{P::segments, 1, -1}, {P::arcs, 1, -1}, tous, R::aucuneRegle},
    /* RXAP   */ {{P::arcs, 1, 4}, {P::segments, 1, 7}, tous, R::choixCercle},
    /* S321   */ {{P::arcs, 1, 4}, {P::segments, 1, 24}, genres({2, 3, 4, 5, 6}), R::aucuneRegle},
};

int32_t couleurGenre(int g) {
    const EtatOptions& o = options;
    switch (g) {
    case 1: return o.couleurImageLigne;
    case 2: return o.couleurAntipompage;
    case 3: return o.couleurMonophase;
    case 4: return o.couleurTriphase;
    case 5: return o.couleurZones;
    case 6: return o.couleurDirectionnel;
    default: return -1;
    }
}

// Kind of a kept element: the first tested kind whose class colour it has.
int genreElement(int32_t couleur, uint8_t testes) {
    // Ascending order settles a shared colour: if kinds 2 and 5 are both tested and have the same
    // colour, the element counts as kind 2 and follows that switch.
    for (int g = 1; g <= 6; ++g)
        if ((testes & (1u << g)) && couleur == couleurGenre(g)) return g;
    return 0;
}

// The main window's whole-circle toggle; off while that window is not loaded.
bool cerclesComplets() {
    ControlesPrincipale* f = principale();
    return f && f->chkcercles && f->chkcercles->isChecked();
}

// Whether arc j is considered under the model's rule.
bool arcRetenu(const R& rang, const CopiesEmplacement& c, int j) {
    switch (rang.regle) {
    case R::choixCercleLentille:
        if (j <= 2) return c.RAZOA_mrc != 0;
        if (j <= 8) return c.RAZOA_mrl != 0;
        return true;
    case R::choixCercle: return c.RAZOA_mrc == 0 || j <= 2;
    default: return true;
    }
}

void passe(const P& p, const R& rang, int k) {
    if (p.table == P::aucune) return;
    RelaisSup& r = relaisSup(k);
    const CopiesEmplacement& c = copie(k);
    const InterrupteursSup& affiche = r.affiche;
    const int32_t couleur = emplacement(k) == 1 ? options.couleurPoste1 : options.couleurPoste2;
    int dernier = p.dernier;
    // A count of 0 draws nothing, because the ranges start at 1.
    if (dernier < 0) dernier = p.table == P::segments ? r.nombreElements : r.nombreArcs;
    for (int i = p.premier; i <= dernier; ++i) {
        // Tested entry by entry, so a count of 60 draws up to 55 and raises the error at 56. The
        // trap in traceRelaisSup then also skips the second pass.
        if (i < 1 || i > tailleTablesSup) leveErreur(errIndice);
        if (p.table == P::segments) {
            if (rang.regle == R::entreesActives && !r.actifs[size_t(i)]) continue;
            const Segment& s = r.elements[size_t(i)];
            const int g = genreElement(s.couleur, rang.genres);
            // Kind 0 must be refused before the switches are read: their entry 0 stands for no
            // kind.
            if (g == 0 || !affiche[size_t(g)]) continue;
            // The class colour has served to recognise the element; it is drawn in the relay's
            // colour, with its own style and width.
            ajouteSegment(s.origine, s.extremite, couleur, s.styleTrait, s.epaisseur);
            traceSegment(trace.dernierSegment, false);
        } else {
            if (!arcRetenu(rang, c, i)) continue;
            const Cercle& a = r.arcs[size_t(i)];
            const int g = genreElement(a.couleur, rang.genres);
            if (g == 0 || !affiche[size_t(g)]) continue;
            ajouteCercle(a.centre, a.debut, a.fin, couleur, a.styleTrait, a.epaisseur);
            traceCercle(trace.dernierCercle, cerclesComplets(), false);
        }
    }
}

void segmentLigne(const Complexe& p, const Complexe& q, int32_t couleur) {
    ajouteSegment(p, q, couleur, 0, 1);
    traceSegment(trace.dernierSegment, false);
}

// Image of relay k's line by its position code; the other relay's line end
// is z2.
void imageLigne(int k) {
    const CopiesEmplacement& propre = copie(k);
    const CopiesEmplacement& autre = copie(emplacement(k) == 1 ? 2 : 1);
    // Here 1 means relay k itself and 2 the other one, whatever k is: for k = 2, r1 comes from
    // slot 2.
    const double r1 = propre.rLigne, x1 = propre.xLigne, r2 = autre.rLigne, x2 = autre.xLigne;
    const int32_t couleur = options.couleurLigne;
    switch (superpo.positionSup[size_t(emplacement(k))]) {
    case 1: segmentLigne(enRect(0, 0), enRect(r1, x1), couleur); break;
    // With z1 = (3, 30) and z2 = (5, 50), the image runs from (5, 50) back to (2, 20).
    case 2: segmentLigne(enRect(r2, x2), enRect(r2 - r1, x2 - x1), couleur); break;
    case 3:
        // Both branches cover the same stretch in opposite directions: with z1 = (3, 30) and z2 =
        // (5, 50), relay 1 goes from (5, 50) to (8, 80) and relay 2 from (8, 80) to (5, 50).
        if (emplacement(k) == 1)
            segmentLigne(enRect(r2, x2), enRect(r2 + r1, x2 + x1), couleur);
        else
            segmentLigne(enRect(r1 + r2, x1 + x2), enRect(r2, x2), couleur);
        break;
    case 4: segmentLigne(enRect(0, 0), enRect(-r1, -x1), couleur); break;
    default: break;
    }
}

// The cross through the far end of the other relay's line, spanning the
// plot as it is shown.
void croix(int k) {
    const CopiesEmplacement& autre = copie(emplacement(k) == 1 ? 2 : 1);
    SurfaceTrace* s = trace.imageTrace;
    if (!s) return;
    const double g = s->scaleLeft(), l = s->scaleWidth(), h = s->scaleTop(), ht = s->scaleHeight();
    const int32_t couleur = options.couleurPosteAval;
    // The ends are fixed coordinates of the present window, so after a zoom the cross has to be
    // drawn again to reach the edges.
    segmentLigne(enRect(g, autre.xLigne), enRect(g + l, autre.xLigne), couleur);
    segmentLigne(enRect(autre.rLigne, h), enRect(autre.rLigne, h + ht), couleur);
}

}  // namespace

const RangDessinSup* rangDessinSup(int modele) {
    if (modele < 1 || modele > 12) return nullptr;
    return &rangs[modele];
}

void traceRelaisSup(int k) {
    piegeSup([&] {
        const RangDessinSup* rang = rangDessinSup(superpo.modeleSup[size_t(emplacement(k))]);
        if (!rang) return;
        distingueCouleurs();
        passe(rang->premiere, *rang, k);
        passe(rang->seconde, *rang, k);
    });
}

// Each relay has its own trap: an error in relay 1's tables does not keep relay 2 from being
// drawn.
void traceCaracteristiques() {
    traceRelaisSup(1);
    traceRelaisSup(2);
}

void traceImagesLigne() {
    // One trap covers both images and both crosses, so an error drops the steps after it.
    piegeSup([] {
        const bool image1 = superpo.relais[1].affiche[1], image2 = superpo.relais[2].affiche[1];
        const int16_t p1 = superpo.positionSup[1], p2 = superpo.positionSup[2];
        if (image1) imageLigne(1);
        if (image2) imageLigne(2);
        if (image1 && (p1 == 2 || p1 == 3)) croix(1);
        if (image2 && (p2 == 2 || p2 == 3)) croix(2);
    });
}
