#include "characteristics/constructeurs.h"

void traceCaracteristique(int32_t typeProtection) {
    switch (typeProtection) {
    default: break;
    }
}
