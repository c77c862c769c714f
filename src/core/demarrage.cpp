/*
 * Main only calls afficheAPropos; the other functions have empty bodies.
 */
#include "core/demarrage.h"
#include "core/messages.h"

void Main() { afficheAPropos(); }

void chargeProtection(const bool&) {}
void rafraichitTrace() {}
void activeVues(int16_t) {}
