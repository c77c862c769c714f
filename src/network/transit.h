// Load area and its points for the current load case.
#pragma once

void calculTransit();
