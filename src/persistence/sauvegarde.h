// Saving the current setting to the database.
#pragma once

void sauveTout();
