#include "reseau_test.h"
#include "core/outils.h"
#include "core/variables.h"
#include "network/calcul.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"

#include <cmath>

void reseauMaille225(int32_t typeProtection) {
    EtatReseau& r = reseau;
    r.typeLiaison = 0;
    r.typeLigne = 0;
    r.rapportImpedance = 2;
    r.courantSecondaire = 1;
    r.tensionSimpleMin = 225 * 0.9 / std::sqrt(3.0);
    r.tensionSimpleMax = 245 / std::sqrt(3.0);
    r.transitTri = 1500;
    r.transitMono = 1500;
    r.transitMax = 2000;
    r.coefReportTri = 1.2;
    r.coefReportMono = 1.5;
    r.koLigne = 0.7;
    r.xLigne = 19.32;
    r.rLigne = 5.18;
    r.zLigne = 20;
    r.argLigne = degVersRad(75);
    r.xPrim1 = 16;
    r.xPrim2 = 30;
    r.xPrim3 = 50;
    r.xTransfoDistant = 60;
    r.xTransfoLocal = 60;
    // The ends' transformers, which the relay end orders again.
    r.xTransfoA = r.xTransfoB = 60;
    r.x1Distant = 16;
    r.ligneLongue = true;
    selection.nomPoste = "TAVEL";
    selection.typeProtection = typeProtection;
}

void ligneDuNiveau(int32_t typeProtection, int kv, double km, int32_t primaire, float secondaire) {
    reseauMaille225(typeProtection);
    EtatReseau& r = reseau;
    r.tensionPrimaire = int16_t(kv);
    r.courantPrimaire = primaire;
    r.courantSecondaire = secondaire;
    initValeursTension();
    r.typeLigne = 0;
    r.trLongueur[1] = km;
    r.trXL[1] = r.trXd[1] * km;
    r.trRL[1] = r.trRd[1] * km;
    r.trZL[1] = std::hypot(r.trXL[1], r.trRL[1]);
    r.trPhi[1] = std::atan(r.trXL[1] / r.trRL[1]);
    r.trKo[1] = 0.7;
    if (kv < 225) r.transitTri = r.transitMono = 600, r.transitMax = 800;
    core.reportTriConnu = core.reportMonoConnu = true;
    core.signaleErreurs = false;
    calculReseau();
}

void ligne400kV(int32_t typeProtection) {
    ligneDuNiveau(typeProtection, 400, 60, 2000, 1);
    EtatReseau& r = reseau;
    // Entered as the network values window takes them: Z and its angle,
    // R0 and X0, ko as the window derives it.
    r.trZL[1] = 18;
    r.trPhi[1] = degVersRad(80);
    r.trXL[1] = 18 * std::sin(r.trPhi[1]);
    r.trRL[1] = 18 * std::cos(r.trPhi[1]);
    r.trRo[1] = 12;
    r.trXo[1] = 50;
    r.trZo[1] = std::hypot(12.0, 50.0);
    r.trPhio[1] = radVersDeg(std::atan2(50.0, 12.0));
    r.trKo[1] = std::round((r.trZo[1] - 18) / 54 * 1000) / 1000;
    const double d = degVersRad(r.trPhio[1] - 80);
    r.trAko[1] = radVersDeg(std::atan(std::sin(d) / (std::cos(d) - 1 / (1 + 3 * r.trKo[1]))));
    r.transitTri = r.transitMono = r.transitMax = 2000;
    r.xTransfoLocal = r.xTransfoA = 40;
    r.xTransfoDistant = r.xTransfoB = 50;
    calculReseau();
}

void depart63(int32_t typeProtection, int32_t primaire, float secondaire) {
    ligneDuNiveau(typeProtection, 63, 8, primaire, secondaire);
    EtatReseau& r = reseau;
    r.typeLiaison = 3;
    r.ligneLongue = false;
    r.trRL[1] = 0.96;
    r.trXL[1] = 3.2;
    r.trZL[1] = std::hypot(0.96, 3.2);
    r.trPhi[1] = std::atan2(3.2, 0.96);
    r.trRo[1] = 3.2;
    r.trXo[1] = 9.6;
    r.trZo[1] = std::hypot(3.2, 9.6);
    r.trPhio[1] = radVersDeg(std::atan2(9.6, 3.2));
    r.trKo[1] = std::round((r.trZo[1] - r.trZL[1]) / (3 * r.trZL[1]) * 1000) / 1000;
    r.xTransfoA = r.xTransfoLocal = 7;
    r.xTransfoB = r.xTransfoDistant = 20;
    r.x1Distant = 0;
    r.courantTotalClient = 400;
    selection.nomPoste = "FORGEAC";
    selection.nomDepart = "PAPETERIE";
    calculReseau();
}
