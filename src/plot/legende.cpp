#include "plot/legende.h"
#include "core/variables.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"

#include <algorithm>

const std::array<ClasseLegende, 9> classesLegende{{
    {},
    {&EtatOptions::couleurTransit, &EtatOptions::afficheTransit, "txtTransit1", "Transit", 360,
     "If you click, the transit characteristic will be no more shown",
     "If you click, the transit characteristic will be shown", false, 1, 2,
     {traitsCharge::arcTransit, traitsCharge::ligneTransfo}},
    {&EtatOptions::couleurImageLigne, &EtatOptions::afficheImageLigne, "txtTransit2", "line image", 600,
     "If you click, the line image will be no more shown", "If you click, the line image will be shown", false, 1, 2,
     {traitsCharge::imageLigne, traitsCharge::prolongementImage}},
    {&EtatOptions::couleurAntipompage, &EtatOptions::afficheAntipompage, "txtZoneanti", "anti-out of step", 1080,
     "If you click, the anti-out of step one will be no more shown",
     "If you click, the anti-out of step one will be shown", true, 5},
    {&EtatOptions::couleurMonophase, &EtatOptions::afficheMonophase, "txtmono", "Mise en route boucle mono", 1320,
     "If you click, the transit characteristic during a single phase report will be no more shown",
     "If you click, the transit characteristic during a single phase report will be shown", true, 8},
    {&EtatOptions::couleurDroites30, &EtatOptions::afficheDroites30, "txttransit3", "lines at 30°", 840,
     "If you click, the straight lines at 30° will be no more shown",
     "If you click, the straight lines at 30° will be shown", false, 1, 1, {traitsCharge::droites30}},
    {&EtatOptions::couleurTriphase, &EtatOptions::afficheTriphase, "txttri", "phase to phase pick up", 1560,
     "If you click, the transit characteristic during a balanced operation will be no more shown",
     "If you click, the transit characteristic during a balanced operation will be shown", true, 12},
    {&EtatOptions::couleurZones, &EtatOptions::afficheZones, "txtZones", "Zones", 1800,
     "If you click, the distance zones will be no more shown", "If you click, the distance zones will be shown",
     true, 1},
    {&EtatOptions::couleurDirectionnel, &EtatOptions::afficheDirectionnel, "txtdir", "Directional", 2040,
     "If you click, the directional line will be no more shown", "if you click, the directional line will be shown",
     true, 4},
}};

int16_t epaisseurNoirPour(int32_t couleur) {
    // The superposition draws its relays in their own colours.
    if (core.modeSuperposition) return 1;
    for (int k : ordreLegende) {
        const ClasseLegende& c = classesLegende[size_t(k)];
        if (c.caracteristique && options.*(c.couleur) == couleur) return c.epaisseurNoir;
    }
    return 1;
}

TraitPapier traitPapier(int16_t style, int16_t epaisseur, int32_t couleur) {
    // A black print tells the classes of a characteristic apart by their widths.
    double points = epaisseur > 1 ? 3.0 * epaisseur : 1.0;
    if (options.impressionNoir) points = std::max(points, double(epaisseurNoirPour(couleur)));
    // A disc, and every element when lines are printed solid, is solid.
    const int16_t trait = options.traitPlein || style == 6 ? 0 : style;
    return {trait, points * millimetresParPoint};
}

std::vector<TraitPapier> traitsClasse(const ClasseLegende& classe) {
    const int32_t couleur = options.*(classe.couleur);
    std::vector<TraitPapier> traits;
    const auto retient = [&](int16_t style, int16_t epaisseur) {
        const TraitPapier t = traitPapier(style, epaisseur, couleur);
        if (std::find(traits.begin(), traits.end(), t) == traits.end()) traits.push_back(t);
    };
    if (!classe.caracteristique) {
        for (int i = 0; i < std::clamp<int>(classe.nbTraits, 0, 2); ++i)
            retient(classe.traits[size_t(i)].style, classe.traits[size_t(i)].epaisseur);
        return traits;
    }
    const auto dernier = [](int32_t n, size_t taille) { return std::clamp<int64_t>(n, 0, int64_t(taille) - 1); };
    for (int64_t i = std::max(trace.premierCercleRelais, 1); i <= dernier(trace.nbCercles, trace.listeCercles.size()); ++i) {
        const Cercle& c = trace.listeCercles[size_t(i)];
        if (c.couleur == couleur) retient(c.styleTrait, c.epaisseur);
    }
    for (int64_t i = std::max(trace.premierSegmentRelais, 1); i <= dernier(trace.nbSegments, trace.listeSegments.size());
         ++i) {
        const Segment& s = trace.listeSegments[size_t(i)];
        if (s.couleur == couleur && (s.origine.re != s.extremite.re || s.origine.im != s.extremite.im))
            retient(s.styleTrait, s.epaisseur);
    }
    return traits;
}
