// Program-wide state as a whole.
#pragma once

// Resets every area's program-wide state to its defaults.
void reinitialiseEtat();
