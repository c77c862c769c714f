#include "core/demarrage.h"
#include "core/messages.h"

void Main() { afficheAPropos(); }
