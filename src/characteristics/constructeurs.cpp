/*
 * Builds and draws relay characteristics: the protection code picks a model's builder, entries are
 * written into numbered tables, and a pass then copies the wanted ones to the trace and draws
 * them. An entry's colour is also its class, because the display switches are found by comparing
 * it with the five option colours; classes that share a colour cannot be told apart. Entries must
 * be written before the pass that covers their numbers. EntreesComptees hands out the numbers
 * itself, while PointsTravail takes them from its caller and works through its two points P and Q.
 */
#include "characteristics/constructeurs.h"
#include "core/erreurs.h"
#include "core/modeles.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "plot/elements.h"
#include "core/principale.h"

#include <QAbstractButton>
#include <limits>

// The single set of tables shared by the writers and the passes.
EtatConstructeurs constructeurs;

// An unknown code draws nothing.
void traceCaracteristique(int32_t typeProtection) {
    if (const ModeleRelais* m = modeleRelais(typeProtection)) m->construit();
}

namespace {
int32_t plusUn(int32_t c) {
    // Raised before the addition, since overflowing a signed integer is undefined behaviour.
    if (c == std::numeric_limits<int32_t>::max()) leveErreur(errDepassement);
    return c + 1;
}
}  // namespace

// Each colour is compared with those after it and moves up by one on a match, so the earlier class
// gives way: if only single-phase and three-phase are both 255, single-phase becomes 256. The
// comparisons use the values read at the start, and the directional colour is never changed.
void distingueCouleurs() {
    EtatOptions& o = options;
    const int32_t a = o.couleurAntipompage;
    const int32_t m = o.couleurMonophase;
    const int32_t t = o.couleurTriphase;
    const int32_t z = o.couleurZones;
    const int32_t d = o.couleurDirectionnel;
    if (a == m || a == t || a == z || a == d) o.couleurAntipompage = plusUn(a);
    if (m == t || m == z || m == d) o.couleurMonophase = plusUn(m);
    if (t == z || t == d) o.couleurTriphase = plusUn(t);
    if (z == d) o.couleurZones = plusUn(z);
}

// The first match wins. The single-phase colour is recognised only under cinqClasses; otherwise it
// falls through to the later tests and gives 0 if none matches.
int classeCouleur(int32_t c, TestClasses test) {
    const EtatOptions& o = options;
    if (test == TestClasses::aucun) return 0;
    if (c == o.couleurAntipompage) return 1;
    if (test == TestClasses::cinqClasses && c == o.couleurMonophase) return 2;
    if (c == o.couleurTriphase) return 3;
    if (c == o.couleurZones) return 4;
    if (c == o.couleurDirectionnel) return 5;
    return 0;
}

bool classeAffichee(int32_t c, TestClasses test) {
    const EtatOptions& o = options;
    // Tested before the switch, because classeCouleur returns 0 for aucun and the default case
    // would then hide every entry.
    if (test == TestClasses::aucun) return true;
    switch (classeCouleur(c, test)) {
    case 1: return o.afficheAntipompage;
    case 2: return o.afficheMonophase;
    case 3: return o.afficheTriphase;
    case 4: return o.afficheZones;
    case 5: return o.afficheDirectionnel;
    default: return false;
    }
}

namespace {
void verifieIndice(int i) {
    // Entry 0 exists in the arrays but is refused. Checking the signed value first also stops a
    // negative index from becoming a huge size_t.
    if (i < 1 || i > tailleTableConstructeurs) leveErreur(errIndice);
}

bool cerclesComplets() {
    // Without a main window the answer is false, and chargePrincipale is not called.
    if (!principale()) return false;
    QAbstractButton* b = chargePrincipale()->chkcercles;
    return b && b->isChecked();
}
}  // namespace

void ecritSegment(int i, const Complexe& p, const Complexe& q, int32_t couleur, int16_t style) {
    verifieIndice(i);
    remplitSegment(constructeurs.tableSegments[size_t(i)], p, q, couleur, style, 1);
}

void ecritArc(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
              int16_t style) {
    verifieIndice(i);
    remplitCercle(constructeurs.tableArcs[size_t(i)], centre, debut, fin, couleur, style, 1);
}

namespace {
// The one drawing pass: the tables differ only in how an entry is appended
// and drawn.
template <class Entree, class Dessin>
void passe(const std::array<Entree, tailleTableConstructeurs + 1>& table, int premier, int dernier,
           const OptionsPasse& choix, Dessin dessine) {
    // A range such as 1 to 0 draws nothing. The returns inside leave only the lambda, so a skipped
    // entry does not stop the following ones.
    for (int i = premier; i <= dernier; ++i) {
        sauf([&] {
            // Must come first: the offerte filter and the table access both use i unchecked.
            verifieIndice(i);
            if (choix.offerte && !choix.offerte(i)) return;
            const Entree& e = table[size_t(i)];
            if (!classeAffichee(e.couleur, choix.classes)) return;
            dessine(e);
        });
    }
}
}  // namespace

std::function<bool(int)> entreesMarquees(const std::array<bool, tailleTableConstructeurs + 1>& marques) {
    // Holds the array by reference: it must outlive the returned function, and marks changed later
    // are seen. Do not pass a temporary.
    return [&marques](int i) { return marques[size_t(i)]; };
}

void passeSegments(int premier, int dernier, const OptionsPasse& choix) {
    passe(constructeurs.tableSegments, premier, dernier, choix, [](const Segment& s) {
        ajouteSegment(s.origine, s.extremite, s.couleur, s.styleTrait, s.epaisseur);
        // Draws the segment just appended, so nothing may be appended between the two calls.
        traceSegment(trace.dernierSegment, false);
    });
}

void passeArcs(int premier, int dernier, const OptionsPasse& choix) {
    passe(constructeurs.tableArcs, premier, dernier, choix, [](const Cercle& c) {
        ajouteCercle(c.centre, c.debut, c.fin, c.couleur, c.styleTrait, c.epaisseur);
        traceCercle(trace.dernierCercle, cerclesComplets(), false);
    });
}

void EntreesComptees::segment(const Complexe& p, const Complexe& q, int32_t couleur, int16_t style) {
    // Incremented before writing, so numbering starts at 1 as the tables require. Segments and
    // arcs are counted separately.
    ++segments;
    ecritSegment(segments, p, q, couleur, style);
}

void EntreesComptees::arc(const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
                          int16_t style) {
    ++arcs;
    ecritArc(arcs, centre, debut, fin, couleur, style);
}

// The :: reaches the free function; the plain name would find this member.
void EntreesComptees::passeSegments(const OptionsPasse& choix) const { ::passeSegments(1, segments, choix); }

void EntreesComptees::passeArcs(const OptionsPasse& choix) const { ::passeArcs(1, arcs, choix); }

void PointsTravail::segment(int i, int32_t couleur, int16_t style) {
    sauf([&] { ecritSegment(i, P, Q, couleur, style); });
}

void PointsTravail::zero(int i, int32_t couleur, int16_t style) {
    sauf([&] { cplxRect(P, 0, 0); });
    sauf([&] { cplxRect(Q, 0, 0); });
    segment(i, couleur, style);
}

// Writes entries e to e + 3 as right side, top, left side and bottom. Each step replaces one point
// and reuses the other, so the order matters. With h = 10, haut = 4, bas = 2 and t = 2, the
// corners are (9, -2), (12, 4), (-8, 4) and (-11, -2).
void PointsTravail::quadrilatere(int e, double h, double haut, double bas, int32_t couleur, int16_t style) {
    sauf([&] { cplxRect(P, h - divise(bas, t), -bas); });
    sauf([&] { cplxRect(Q, h + divise(haut, t), haut); });
    segment(e, couleur, style);
    sauf([&] { cplxRect(P, -h + divise(haut, t), haut); });
    segment(e + 1, couleur, style);
    sauf([&] { cplxRect(Q, -h - divise(bas, t), -bas); });
    segment(e + 2, couleur, style);
    sauf([&] { cplxRect(P, h - divise(bas, t), -bas); });
    segment(e + 3, couleur, style);
}

// Horizontal line at height x between the same leaning sides as quadrilatere: h = 10, x = 6, t = 2
// runs from (13, 6) to (-7, 6).
void PointsTravail::ligneZone(int i, double h, double x, int32_t couleur, int16_t style) {
    sauf([&] { cplxRect(P, h + divise(x, t), x); });
    sauf([&] { cplxRect(Q, -h + divise(x, t), x); });
    segment(i, couleur, style);
}
