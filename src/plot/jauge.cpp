#include "plot/jauge.h"
#include "core/erreurs.h"
#include "core/outils.h"
#include "plot/etat_trace.h"
#include "core/principale.h"

#include <algorithm>

namespace {
// The boxes exist only while the main window is loaded; without it every
// statement that touches them is skipped.
ControlesPrincipale* fenetre() {
    ControlesPrincipale* f = principale();
    if (!f) leveErreur(errIndice);
    return f;
}

// Percentage of n units, halves to the even neighbour.
int16_t pourcentage(int16_t n) { return versEntier(trace.jaugeMaximum * n + 0.5); }

void affiche(double valeur) { formateTexte(fenetre()->printbar, std::clamp(valeur, 0.0, 100.0)); }
}  // namespace

void demarreJauge(int16_t maximum, const QString& legende) {
    sauf([&] { trace.jaugeMaximum = divise(100, maximum); });
    sauf([&] { fenetre()->printstatus->setText(legende); });
    sauf([&] { formateTexte(fenetre()->printbar, 0.0); });
    trace.jaugeActive = true;
}

void avanceJauge(int16_t n) {
    if (!trace.jaugeActive) return;
    double valeur = 0;
    sauf([&] { valeur = versEntier(litNombre(fenetre()->printbar) + pourcentage(n)); });
    sauf([&] { affiche(valeur); });
}

void placeJauge(int16_t n) {
    if (!trace.jaugeActive) return;
    double valeur = 0;
    sauf([&] { valeur = pourcentage(n); });
    sauf([&] { affiche(valeur); });
}

void arreteJauge() { trace.jaugeActive = false; }
