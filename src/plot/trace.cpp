#include "plot/trace.h"

void initTrace() {}
void traceTout() {}
void retrace() {}
void zoomIdeal() {}
void videListes() {}
