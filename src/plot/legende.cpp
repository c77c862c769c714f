/*
 * Holds the table of legend classes and works out the stroke that one drawing element, or a whole
 * class, gets on paper. traitsClasse sends the strokes it finds through traitPapier, so a class
 * and its elements follow the same conversion. On a black print traitPapier asks classeNoire which
 * class the element belongs to. The results depend on the shared options, core and trace as they
 * stand at the call.
 */
#include "plot/legende.h"
#include "core/variables.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"

#include <algorithm>

// The place in the table is the menu index, not the row: entry 5 stands at 840, between entry 2 at
// 600 and entry 3 at 1080, as in ordreLegende. Entry 0 holds null member pointers, so it must not
// be applied to options. nbTraits has to match the strokes listed after it.
const std::array<ClasseLegende, 9> classesLegende{{
    {},
    {&EtatOptions::couleurTransit, &EtatOptions::afficheTransit, "txtTransit1", "Transit", 360,
     "If you click, the transit characteristic will be no more shown",
     "If you click, the transit characteristic will be shown", false, {-1, 1}, 2,
     {traitsCharge::arcTransit, traitsCharge::ligneTransfo}},
    {&EtatOptions::couleurImageLigne, &EtatOptions::afficheImageLigne, "txtTransit2", "line image", 600,
     "If you click, the line image will be no more shown", "If you click, the line image will be shown", false, {-1, 1}, 2,
     {traitsCharge::imageLigne, traitsCharge::prolongementImage}},
    {&EtatOptions::couleurAntipompage, &EtatOptions::afficheAntipompage, "txtZoneanti", "anti-out of step", 1080,
     "If you click, the anti-out of step one will be no more shown",
     "If you click, the anti-out of step one will be shown", true, {3, 5}},
    {&EtatOptions::couleurMonophase, &EtatOptions::afficheMonophase, "txtmono", "Mise en route boucle mono", 1320,
     "If you click, the transit characteristic during a single phase report will be no more shown",
     "If you click, the transit characteristic during a single phase report will be shown", true, {4, 8}},
    {&EtatOptions::couleurDroites30, &EtatOptions::afficheDroites30, "txttransit3", "lines at 30°", 840,
     "If you click, the straight lines at 30° will be no more shown",
     "If you click, the straight lines at 30° will be shown", false, {4, 1}, 1, {traitsCharge::droites30}},
    {&EtatOptions::couleurTriphase, &EtatOptions::afficheTriphase, "txttri", "phase to phase pick up", 1560,
     "If you click, the transit characteristic during a balanced operation will be no more shown",
     "If you click, the transit characteristic during a balanced operation will be shown", true, {1, 12}},
    {&EtatOptions::couleurZones, &EtatOptions::afficheZones, "txtZones", "Zones", 1800,
     "If you click, the distance zones will be no more shown", "If you click, the distance zones will be shown",
     true, {2, 6}},
    {&EtatOptions::couleurDirectionnel, &EtatOptions::afficheDirectionnel, "txtdir", "Directional", 2040,
     "If you click, the directional line will be no more shown", "if you click, the directional line will be shown",
     true, {1, 2}},
}};

namespace {

// The class an element of the main window's drawing belongs to on a black
// print: the first in the legend's order of its colour, a characteristic's
// for the relay's elements, a load class's for the others drawn with its
// strokes; none in the superposition, which draws its relays in their own
// colours.
const ClasseLegende* classeNoire(int16_t style, int16_t epaisseur, int32_t couleur, bool relais) {
    if (core.modeSuperposition) return nullptr;
    // The upper legend row wins a shared colour: with entries 3 and 6 alike, a relay element
    // counts as entry 3.
    for (int k : ordreLegende) {
        const ClasseLegende& c = classesLegende[size_t(k)];
        if (options.*(c.couleur) != couleur || c.caracteristique != relais) continue;
        if (c.caracteristique) return &c;
        // The clamp keeps the index within the two places of traits, whatever nbTraits says.
        for (int i = 0; i < std::clamp<int>(c.nbTraits, 0, 2); ++i)
            if (c.traits[size_t(i)].style == style && c.traits[size_t(i)].epaisseur == epaisseur) return &c;
    }
    return nullptr;
}

}  // namespace

TraitPapier traitPapier(int16_t style, int16_t epaisseur, int32_t couleur, bool relais) {
    // Screen pixels become printer dots: width 3 gives 9 dots, width 1 or less gives 1. A class's
    // black stroke, taken below, is in dots already and is not tripled.
    double points = epaisseur > 1 ? 3.0 * epaisseur : 1.0;
    // A black print gives each class a stroke of its own, as colours do.
    if (options.impressionNoir && style != 6)
        if (const ClasseLegende* c = classeNoire(style, epaisseur, couleur, relais); c && c->noir.style >= 0) {
            style = c->noir.style;
            points = c->noir.epaisseur;
        }
    // A disc, and every element when lines are printed solid, is solid.
    const int16_t trait = options.traitPlein || style == 6 ? 0 : style;
    // Solid printing drops the dashes but not the width: a black stroke of style 4 and 8 dots
    // comes out solid, still 8 dots wide.
    return {trait, points * millimetresParPoint};
}

std::vector<TraitPapier> traitsClasse(const ClasseLegende& classe) {
    const int32_t couleur = options.*(classe.couleur);
    std::vector<TraitPapier> traits;
    // Duplicates are judged after conversion, since different screen strokes can meet on paper:
    // with solid printing, the transit class's {0, 1} and {2, 1} both become solid at 1 dot and
    // leave one entry.
    const auto retient = [&](int16_t style, int16_t epaisseur) {
        const TraitPapier t = traitPapier(style, epaisseur, couleur, classe.caracteristique);
        if (std::find(traits.begin(), traits.end(), t) == traits.end()) traits.push_back(t);
    };
    if (!classe.caracteristique) {
        for (int i = 0; i < std::clamp<int>(classe.nbTraits, 0, 2); ++i)
            retient(classe.traits[size_t(i)].style, classe.traits[size_t(i)].epaisseur);
        return traits;
    }
    // Last index to visit, the lists being read from 1: a count of 12 over a list of size 10 stops
    // at 9, and a negative count gives 0, so the loop does not run.
    const auto dernier = [](int32_t n, size_t taille) { return std::clamp<int64_t>(n, 0, int64_t(taille) - 1); };
    for (int64_t i = std::max(trace.premierCercleRelais, 1); i <= dernier(trace.nbCercles, trace.listeCercles.size()); ++i) {
        const Cercle& c = trace.listeCercles[size_t(i)];
        if (c.couleur == couleur) retient(c.styleTrait, c.epaisseur);
    }
    for (int64_t i = std::max(trace.premierSegmentRelais, 1); i <= dernier(trace.nbSegments, trace.listeSegments.size());
         ++i) {
        const Segment& s = trace.listeSegments[size_t(i)];
        // A segment whose two ends coincide adds no stroke; a difference in either coordinate is
        // enough to count it.
        if (s.couleur == couleur && (s.origine.re != s.extremite.re || s.origine.im != s.extremite.im))
            retient(s.styleTrait, s.epaisseur);
    }
    // Empty when the drawing holds no relay element of the class's colour.
    return traits;
}
