// Common network content drawn under every characteristic.
#pragma once

void traceReseau();
