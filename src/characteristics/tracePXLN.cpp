// PXLN characteristic: a directional line at -30° through the origin, the
// three-phase start-up quadrilateral leaning with the line impedance, the
// power-swing band around it and the zone lines inside it. The EPAC builder
// draws the same figure with its own persistent points.
#include "characteristics/constructeurs.h"
#include "core/complexe.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/modeles.h"
#include "relaycalc/reglages.h"

#include <cmath>

void traceQuadrilateres(PointsQuadrilatere& points) {
    const EtatReglages& r = reglages;
    const EtatReseau& n = reseau;
    const EtatOptions& o = options;

    sauf([] { distingueCouleurs(); });

    // Directional line: the apparent load impedance (meshed line, customer)
    // or the generator's (plant link) on either side of the origin.
    Complexe d1, d2;
    sauf([&] {
        switch (n.typeLiaison) {
        case 0:
        case 3: {
            const double m = divise(1000 * n.tensionSimpleMin, n.coefBoucle * n.transitCourant);
            sauf([&] { cplxPolaire(d1, -m, -PI / 6); });
            sauf([&] { cplxPolaire(d2, m, -PI / 6); });
            break;
        }
        case 1:
        case 2: {
            const double m = divise(3 * n.tensionSimpleMin * n.tensionSimpleMin, n.puissanceApparenteMax);
            sauf([&] { cplxPolaire(d1, m, -PI / 6); });
            sauf([&] { cplxPolaire(d2, -m, -PI / 6); });
            break;
        }
        default: break;
        }
    });
    sauf([&] { ecritSegment(1, d1, d2, o.couleurDirectionnel, 0); });

    const double rm = r.Epac_rmoc_ht;
    const auto& z = r.Epac_zone_ht;
    double t = 0;
    sauf([&] { t = verifie(std::tan(n.argLigne)); });
    auto& c = points.coins;

    // The quadrilateral widened by e on all four sides, as entries
    // premier..premier+3.
    auto quadrilatere = [&](double e, int premier, int32_t couleur) {
        sauf([&] { cplxRect(c[1], rm + e - divise(z[5] + e, t), -(z[5] + e)); });
        sauf([&] { cplxRect(c[2], rm + e + divise(z[4] + e, t), z[4] + e); });
        sauf([&] { cplxRect(c[3], -rm - e + divise(z[4] + e, t), z[4] + e); });
        sauf([&] { cplxRect(c[4], -rm - e - divise(z[5] + e, t), -(z[5] + e)); });
        for (int k = 1; k <= 4; ++k)
            sauf([&] { ecritSegment(premier + k - 1, c[size_t(k)], c[size_t(k % 4 + 1)], couleur, 0); });
    };
    quadrilatere(0, 2, o.couleurTriphase);
    quadrilatere(r.SA511_deltar_ht, 6, o.couleurAntipompage);

    auto& l = points.zone;
    for (int k = 3, entree = 10; k >= 1; --k, ++entree) {
        sauf([&] { cplxRect(l[1], -rm + divise(z[size_t(k)], t), z[size_t(k)]); });
        sauf([&] { cplxRect(l[2], rm + divise(z[size_t(k)], t), z[size_t(k)]); });
        sauf([&] { ecritSegment(entree, l[1], l[2], o.couleurZones, 2); });
    }

    passeSegments(1, 12);
}

void tracePXLN() {
    traceQuadrilateres(constructeurs.pointsPXLN);
    modeleRelais(codePXLN)->dechargeFenetre();
}
