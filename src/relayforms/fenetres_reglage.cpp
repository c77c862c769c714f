#include "relayforms/fenetres_reglage.h"
#include "relayforms/frmPDS.h"
#include "relayforms/frmPXLC.h"
#include "relayforms/frmPXLN.h"
#include "relayforms/frmRAZOA.h"
#include "relayforms/frmSA511.h"
#include "relayforms/reglages.h"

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
    case 4: charge<frmPDS>(); break;
    case 5: charge<frmPXLC>(); break;
    case 7: charge<frmPXLN>(); break;
    case 8: charge<frmRAZOA>(); break;
    default: break;
    }
}

void montreFenetreReglage(int32_t typeProtection) {
    switch (typeProtection) {
    case 1: montre<frmsa511>(); break;
    case 4: montre<frmPDS>(); break;
    case 5: montre<frmPXLC>(); break;
    case 7: montre<frmPXLN>(); break;
    case 8: montre<frmRAZOA>(); break;
    default: break;
    }
}

bool optionPselChoisie() { return reglages.PXLC_optionPsel; }

bool reglageDisponible(int32_t typeProtection) {
    switch (typeProtection) {
    case 1:
    case 4:
    case 5:
    case 7:
    case 8: return true;
    default: return false;
    }
}
