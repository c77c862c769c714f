#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmEpac.h"
#include "relayforms/frmPD3A.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmPXLC.h"
#include "relayforms/frmPXLP.h"
#include "relayforms/frmPXLN.h"
#include "relayforms/frmRAZOA.h"
#include "relayforms/frmREL100.h"
#include "relayforms/frmREZ1.h"
#include "relayforms/frmRXAP.h"
#include "relayforms/frmS321.h"
#include "relayforms/frmSA511.h"
#include "relaycalc/reglages.h"

namespace {
template <class T>
void montre() {
    T* w = charge<T>();
    // A window that unloaded itself while loading is not shown.
    if (estChargee<T>()) montreModal(w);
}
}  // namespace

void chargeFenetreReglage(int32_t typeProtection) {
    switch (typeProtection) {
    case 1: charge<frmsa511>(); break;
    case 2: charge<frmEpac>(); break;
    case 3: charge<frmPD3A>(); break;
    case 4: charge<frmPDS>(); break;
    case 5: charge<frmPXLC>(); break;
    case 6: charge<frmPXLP>(); break;
    case 7: charge<frmPXLN>(); break;
    case 8: charge<frmRAZOA>(); break;
    case 9: charge<frmREL100>(); break;
    case 10: charge<frmREZ1>(); break;
    case 11: charge<frmRXAP>(); break;
    case 12: charge<frmS321>(); break;
    default: break;
    }
}

void montreFenetreReglage(int32_t typeProtection) {
    switch (typeProtection) {
    case 1: montre<frmsa511>(); break;
    case 2: montre<frmEpac>(); break;
    case 3: montre<frmPD3A>(); break;
    case 4: montre<frmPDS>(); break;
    case 5: montre<frmPXLC>(); break;
    case 6: montre<frmPXLP>(); break;
    case 7: montre<frmPXLN>(); break;
    case 8: montre<frmRAZOA>(); break;
    case 9: montre<frmREL100>(); break;
    case 10: montre<frmREZ1>(); break;
    case 11: montre<frmRXAP>(); break;
    case 12: montre<frmS321>(); break;
    default: break;
    }
}

bool reglageDisponible(int32_t typeProtection) {
    switch (typeProtection) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: return true;
    default: return false;
    }
}
