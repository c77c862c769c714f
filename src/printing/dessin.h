// The drawing of the plot on paper: the element lists and the text labels
// replayed into the drawing frame of the page.
#pragma once

void imprimeDessin();
