// Plot surface set-up, zoom and the redraw dispatcher.
#pragma once

void initTrace();
void traceTout();
void retrace();
void zoomIdeal();
void videListes();
