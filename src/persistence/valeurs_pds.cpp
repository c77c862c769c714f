#include "core/booleen.h"
#include "network/donnees_reseau.h"
#include "persistence/valeurs_modeles.h"
#include "persistence/valeurs_tr.h"
#include "relayforms/reglages.h"

namespace {
QVariant entier(int16_t v) { return QVariant::fromValue<int16_t>(v); }
QVariant drapeau(bool b) { return entier(versBooleenStocke(b)); }
QVariant simple(float v) { return QVariant::fromValue<float>(v); }
}  // namespace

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
    ecritTR(drapeau(g.SA511_Teleaction));
    ecritTR(drapeau(g.PD3A_Acceleration));
    ecritTR(drapeau(g.PDS_Doublee));
    ecritTR(simple(g.PD3A_teta));
    ecritTR(entier(g.PD3A_t1));
    ecritTR(entier(g.PDS_t2r));
    ecritTR(entier(g.PDS_t2n));
    ecritTR(entier(g.PD3A_t3));
    ecritTR(r.coefReportMono);
    ecritTR(r.coefReportTri);
    ecritTR(r.coefBoucle);
    ecritTR(g.PDS_kRd);
    ecritTR(r.rLigne);
    ecritTR(r.xLigne);
    ecritTR(entier(r.positionProtection));
    ecritTR(drapeau(g.SA511_Teleaction));
    ecritTR(drapeau(g.PDS_Doublee));
    ecritTR(drapeau(g.PD3A_Acceleration));
    ecritTR(drapeau(g.PD3A_Verrouillage));
    ecritTR(simple(r.courantSecondaire));
}
