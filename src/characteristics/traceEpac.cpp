// EPAC characteristic: the quadrilateral figure of the PXLN relay, with the
// EPAC builder's own persistent points.
#include "characteristics/constructeurs.h"
#include "core/modeles.h"

void traceEpac() {
    traceQuadrilateres(constructeurs.pointsEpac);
    modeleRelais(codeEpac)->dechargeFenetre();
}
