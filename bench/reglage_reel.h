// A real PDS setting reached as a user reaches it: start window, relay
// model, network options and values, the relay proposed and drawn.
#pragma once
#include <functional>

class frmDémarre;

// Runs the road, then f inside the main window, then leaves.
void surReglageReel(const std::function<void(frmDémarre*)>& f);
