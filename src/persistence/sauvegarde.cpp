#include "persistence/sauvegarde.h"

void sauveTout() {}
