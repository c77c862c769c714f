// The one instance of each of the core's program-wide states.
#include "core/diagnostics.h"
#include "core/options.h"
#include "core/variables.h"

EtatCore core;
EtatDiagnostics diag;
EtatOptions options;
