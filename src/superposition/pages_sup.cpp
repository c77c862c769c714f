/*
 * Opens and runs the settings pages of the superposition. imprimePageSup takes the slot's model
 * code, finds the page function in the model's descriptor and calls it; the page then calls back
 * ouvrePageSup with its own code to print the heading laid out in the table below. The table is
 * indexed by model code and then by relay, so its row order must follow the codes.
 */
#include "superposition/pages_sup.h"
#include "core/modeles.h"
#include "core/erreurs.h"
#include "plot/jauge.h"
#include "printing/colonnes.h"
#include "printing/imprimante.h"
#include "superposition/etat_superposition.h"

namespace {

constexpr const char* p1 = "Page 1 : superposed settings";
constexpr const char* p2 = "Page 2 : superposed settings";

//                       titles (relay 1, relay 2)                                captions        blanks  title ends    bold off
const MembrePageSup membres[13] = {
    {},
    {{"", "Relay 7SA511", "protective relay 7SA511"}, {"", p1, p2}, {0, 1, 1}, {false, true, true}, {false, true, true}},
    {{"", "Protective relay EPAC", "protective relay EPAC"}, {"", p1, p2}, {0, 1, 1}, {false, true, true}, {false, true, true}},
    {{"", "Protective relay PD3A", "protective relay PD3A"}, {"", p2, p2}, {0, 1, 1}, {false, true, true}, {false, false, true}},
    {{"", "protective relay PDS", "protective relay PDS"}, {"", p1, p1}, {0, 1, 1}, {false, true, true}, {false, true, true}},
    {{"", "protective relay PXLC", "protective relay PXLC"}, {"", p1, p2}, {0, 2, 2}, {false, false, false}, {false, false, false}},
    {{"", "protective relay PXLP", "protective relay PXLP"}, {"", p1, p2}, {0, 1, 1}, {false, true, true}, {false, true, true}},
    {{"", "protective relay PXLN", "protective relay PXLN"}, {"", p1, p2}, {0, 1, 1}, {false, true, true}, {false, true, true}},
    {{"", "protective relay RAZOA", "protective relay RAZOA"}, {"", p1, p1}, {0, 1, 1}, {false, true, true}, {false, true, true}},
    {{"", "protective relay REL100", "protective relay REL 100"}, {"", p1, p2}, {0, 1, 2}, {false, true, false}, {false, true, false}},
    {{"", "protective relay REZ1", "protective relay REZ1"}, {"", p1, p2}, {0, 1, 1}, {false, true, true}, {false, true, true}},
    {{"", "protective relay RXAP", "protective relay RXAP"}, {"", p1, p1}, {0, 1, 1}, {false, true, true}, {false, true, true}},
    {{"", "protective relay S 321-5", "protective relay S 321-5"}, {"", nullptr, nullptr}, {0, 0, 0}, {false, true, true}, {false, false, false}},
};

using Page = void (*)(int);

Page page(int modele) {
    const ModeleRelais* m = modeleRelais(modele);
    return m ? m->pageSup : nullptr;
}

}  // namespace

const MembrePageSup* membrePageSup(int modele) {
    // Entry 0 is an empty placeholder, so the range test refuses 0 as well as codes past the last
    // row.
    if (modele < 1 || modele > 12) return nullptr;
    return &membres[modele];
}

void ouvrePageSup(int modele, int k) {
    const MembrePageSup* m = membrePageSup(modele);
    if (!m) return;
    const size_t r = size_t(emplacement(k));
    Imprimante& p = imprimante();
    // Model 12 has null captions, so its opening starts no gauge.
    if (m->legende[r]) demarreJauge(15, QString::fromUtf8(m->legende[r]));
    // Model 9 prints one empty line before the title for relay 1 and two for relay 2.
    for (int i = 0; i < m->vides[r]; ++i) p.finLigne();
    p.policeTaille = 10;
    p.gras = true;
    placeColonne(0);
    p.imprime(QString::fromUtf8(m->titre[r]), m->titreFinitLigne[r]);
    // Model 5, and relay 2 of model 9, stop here: the page's next print follows the title on the
    // same line, still in bold.
    if (!m->titreFinitLigne[r]) return;
    p.finLigne();
    // Relay 1 of model 3 keeps bold on past the blank line; pageSupPD3A turns it off itself after
    // its first row.
    if (m->coupeGras[r]) p.gras = false;
}

void imprimePageSup(int k) {
    // The page receives the normalised slot number, not the raw k, so a page that tests k == 1
    // agrees with the slot whose model was looked up.
    if (const Page f = page(superpo.modeleSup[size_t(emplacement(k))])) f(emplacement(k));
}

void convertitOuZero(double& v, double a, double b) {
    calculeOuZero(v, [&] { return divise(a, b); });
}
