// The diagnostics window frmDiagnostics, seen from the refresh chain.
#pragma once

// Unloads the diagnostics window when it is loaded.
void dechargeDiagnostics();
