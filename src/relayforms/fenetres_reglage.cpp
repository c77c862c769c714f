#include "relayforms/fenetres_reglage.h"

void chargeFenetreReglage(int32_t typeProtection) {
    switch (typeProtection) {
    default: break;
    }
}

void montreFenetreReglage(int32_t typeProtection) {
    switch (typeProtection) {
    default: break;
    }
}
