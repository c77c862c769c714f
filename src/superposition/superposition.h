// The superposition window frmsuperposer, seen from the window loop.
#pragma once

// Shows the superposition window modally; returns when it closes.
void montreSuperposition();
