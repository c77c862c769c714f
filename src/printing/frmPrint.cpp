#include "printing/frmPrint.h"

void montreOptionsImpression() {}
