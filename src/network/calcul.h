// Network calculation: line totals and zone guide reaches of the current
// load case, and the report of a calculation error.
#pragma once

void calculReseau();
void afficheErreurCalcul();
