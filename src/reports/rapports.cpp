#include "reports/rapports.h"

void imprimeRapport(int32_t typeProtection) {
    switch (typeProtection) {
    case 1: imprimeSA511(); break;
    case 2: imprimeEpac(); break;
    case 3: imprimePD3A(); break;
    case 4: imprimePDS(); break;
    case 5: imprimePXLC(); break;
    case 6: imprimePXLP(); break;
    case 7: imprimePXLN(); break;
    case 8: imprimeRAZOA(); break;
    case 9: imprimeREL100(); break;
    case 10: imprimeREZ1(); break;
    case 11: imprimeRXAP(); break;
    case 12: imprimeS321(); break;
    default: break;
    }
}
