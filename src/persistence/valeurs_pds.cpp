#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relayforms/reglages.h"

void sauvePDS() {
    const EtatReglages& g = reglages;
    const EtatReseau& r = reseau;
    initPositionTR();
    ecritTR(g.PDS_X1_HT);
    ecritTR(g.PDS_X2_HT);
    ecritTR(g.PDS_X3_HT);
    ecritTR(g.PDS_X4_HT);
    ecritTR(g.PD3A_Rd_HT);
    ecritTR(g.PDS_delta);
    ecritTR(g.PD3A_ko_reg);
    ecritTR(valeurDrapeau(g.SA511_Teleaction));
    ecritTR(valeurDrapeau(g.PD3A_Acceleration));
    ecritTR(valeurDrapeau(g.PDS_Doublee));
    ecritTR(valeurSimple(g.PD3A_teta));
    ecritTR(valeurEntier(g.PD3A_t1));
    ecritTR(valeurEntier(g.PDS_t2r));
    ecritTR(valeurEntier(g.PDS_t2n));
    ecritTR(valeurEntier(g.PD3A_t3));
    ecritTR(r.coefReportMono);
    ecritTR(r.coefReportTri);
    ecritTR(r.coefBoucle);
    ecritTR(g.PDS_kRd);
    ecritTR(r.rLigne);
    ecritTR(r.xLigne);
    ecritTR(valeurEntier(r.positionProtection));
    ecritTR(valeurDrapeau(g.SA511_Teleaction));
    ecritTR(valeurDrapeau(g.PDS_Doublee));
    ecritTR(valeurDrapeau(g.PD3A_Acceleration));
    ecritTR(valeurDrapeau(g.PD3A_Verrouillage));
    ecritTR(valeurSimple(r.courantSecondaire));
}
