#include "plot/legende.h"
#include "core/variables.h"

const std::array<ClasseLegende, 9> classesLegende{{
    {},
    {&EtatOptions::couleurTransit, &EtatOptions::afficheTransit, "txtTransit1", "Transit", 360,
     "If you click, the transit characteristic will be no more shown",
     "If you click, the transit characteristic will be shown", false, 1},
    {&EtatOptions::couleurImageLigne, &EtatOptions::afficheImageLigne, "txtTransit2", "line image", 600,
     "If you click, the line image will be no more shown", "If you click, the line image will be shown", false, 1},
    {&EtatOptions::couleurAntipompage, &EtatOptions::afficheAntipompage, "txtZoneanti", "anti-out of step", 1080,
     "If you click, the anti-out of step one will be no more shown",
     "If you click, the anti-out of step one will be shown", true, 5},
    {&EtatOptions::couleurMonophase, &EtatOptions::afficheMonophase, "txtmono", "Mise en route boucle mono", 1320,
     "If you click, the transit characteristic during a single phase report will be no more shown",
     "If you click, the transit characteristic during a single phase report will be shown", true, 8},
    {&EtatOptions::couleurDroites30, &EtatOptions::afficheDroites30, "txttransit3", "lines at 30°", 840,
     "If you click, the straight lines at 30° will be no more shown",
     "If you click, the straight lines at 30° will be shown", false, 1},
    {&EtatOptions::couleurTriphase, &EtatOptions::afficheTriphase, "txttri", "phase to phase pick up", 1560,
     "If you click, the transit characteristic during a balanced operation will be no more shown",
     "If you click, the transit characteristic during a balanced operation will be shown", true, 12},
    {&EtatOptions::couleurZones, &EtatOptions::afficheZones, "txtZones", "Zones", 1800,
     "If you click, the distance zones will be no more shown", "If you click, the distance zones will be shown",
     true, 1},
    {&EtatOptions::couleurDirectionnel, &EtatOptions::afficheDirectionnel, "txtdir", "Directional", 2040,
     "If you click, the directional line will be no more shown", "if you click, the directional line will be shown",
     true, 1},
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
