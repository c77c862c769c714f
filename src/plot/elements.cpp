/*
 * Records the plot's points, segments and circles in lists and draws them on the screen picture or
 * on the printed page. The append functions share one helper, which stores the element and leaves
 * a copy in the global plot state for the caller to draw next. Each drawing function then takes
 * one of two branches: the screen branch hands ohms to trace.imageTrace, while the page branch
 * projects them to millimetres and draws with trace.peintrePage. Both branches need the picture,
 * because the page projection reads its scale, and they draw nothing without it.
 */
#include "plot/elements.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "plot/legende.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "core/etat_impression.h"

#include <QPainter>
#include <algorithm>
#include <functional>
#include <cmath>

namespace {

// An element of the relay's characteristic: one of the list's entries from
// the relay's first on (the print replays the lists in place).
template <class T>
bool duRelais(const T& e, const std::vector<T>& liste, int32_t premier, int32_t dernier) {
    // Pointers that may not belong to the same array are compared with std::less, which guarantees
    // a total order where the plain operator does not. A copy such as trace.dernierSegment lies
    // outside the list and so does not count as the relay's.
    const std::less<const T*> avant;
    if (liste.empty() || avant(&e, liste.data()) || !avant(&e, liste.data() + liste.size())) return false;
    // With premier 5 and dernier 8, index 4 is common content and index 5 is the relay's. When the
    // relay appended nothing, premier is dernier + 1 and no index passes.
    const int64_t i = &e - liste.data();
    return i >= premier && i <= dernier;
}

// Falls back to white without a picture, so that couleurPapier still has a colour to compare with.
int32_t fondTrace() { return trace.imageTrace ? trace.imageTrace->couleurFond() : 0xFFFFFF; }

// The drawing frame and the page projection of the current window.
QRectF cadrePage() {
    const auto& c = impression.cadreDessin;
    return QRectF(c[0], c[1], c[2], c[3]);
}

// The mapping from ohms to page millimetres starts from the scale of the screen picture, so a
// picture must be bound even for printing. A zero or non-finite scale gives false, and the callers
// then leave the page untouched.
bool projectionPage(Projection& pr) {
    if (!trace.imageTrace) return false;
    bool ok = true;
    sauf([&] {
        const double k = mesureEchelle();
        pr.gauche = trace.imageTrace->scaleLeft();
        pr.haut = trace.imageTrace->scaleTop();
        pr.kx = k;
        // Ohms grow upwards and page millimetres downwards, hence the opposite sign.
        pr.ky = -k;
        pr.ox = impression.cadreDessin[0];
        pr.oy = impression.cadreDessin[1];
        ok = std::isfinite(k) && k != 0;
    });
    return ok;
}

}  // namespace

// The background test has to come first: rubber strokes must stay white in black printing too, or
// they would come out as black bands.
int32_t couleurPapier(int32_t couleur) {
    if (couleur == fondTrace()) return 0xFFFFFF;
    if (options.impressionNoir) return 0;
    return couleur;
}

// The resize keeps element 0 and cuts off whatever lies beyond nb, so lowering a count is enough
// to drop the entries after it. With nb = 3 the list is brought to size 4, e lands at index 4 and
// nb becomes 4. The push may move the storage, so references into the list do not survive it;
// dernier is a copy.
template <class T>
static void ajoute(std::vector<T>& liste, int32_t& nb, const T& e, T& dernier) {
    liste.resize(size_t(nb) + 1);
    liste.push_back(e);
    ++nb;
    dernier = liste[nb];
}

void ajoutePoint(double re, double im) {
    Complexe p;
    cplxRect(p, re, im);
    ajoute(trace.listePoints, trace.nbPoints, p, trace.dernierPoint);
}

void tracePoint(const Complexe& point, int32_t couleur, bool imprimante) {
    const double x = point.re, y = point.im;
    if (!imprimante) {
        SurfaceTrace* s = trace.imageTrace;
        if (!s) return;
        sauf([&] {
            const double t = divise(std::fabs(double(s->scaleWidth())), s->hauteurPanneauTwips - 6);
            s->ligne(x, y - 3 * t, x, y + 4 * t, couleur);
            s->ligne(x - 3 * t, y, x + 4 * t, y, couleur);
        });
        return;
    }
    QPainter* p = trace.peintrePage;
    Projection pr;
    if (!p || !projectionPage(pr)) return;
    const double px = pr.x(x), py = pr.y(y);
    const QRectF c = cadrePage();
    // Written as a negated inside test so that a NaN coordinate, which fails every comparison, is
    // turned away as well.
    if (!(px >= c.left() && px <= c.right() && py >= c.top() && py <= c.bottom())) return;
    p->save();
    p->setPen(plumeTrait(couleurRvb(options.impressionNoir ? 0 : couleur), 0, millimetresParPoint));
    // Each arm reaches 1 mm from the centre, so the printed cross is 2 mm across whatever the
    // scale of the plot.
    p->drawLine(QLineF(px, py - 1, px, py + 1));
    p->drawLine(QLineF(px - 1, py, px + 1, py));
    p->restore();
}

// Copies only re and im; the module and argument of both ends stay as they were in s. Code that
// needs them must rebuild them from the rectangular parts.
void remplitSegment(Segment& s, const Complexe& p1, const Complexe& p2, int32_t couleur, int16_t style,
                    int16_t epaisseur) {
    s.origine.re = p1.re;
    s.origine.im = p1.im;
    s.extremite.re = p2.re;
    s.extremite.im = p2.im;
    s.couleur = couleur;
    s.styleTrait = style;
    s.epaisseur = epaisseur;
}

void ajouteSegment(const Complexe& p1, const Complexe& p2, int32_t couleur, int16_t style, int16_t epaisseur) {
    Segment s;
    remplitSegment(s, p1, p2, couleur, style, epaisseur);
    ajoute(trace.listeSegments, trace.nbSegments, s, trace.dernierSegment);
}

void traceSegment(const Segment& s, bool imprimante) {
    if (!imprimante) {
        if (SurfaceTrace* surf = trace.imageTrace)
            surf->ligne(s.origine.re, s.origine.im, s.extremite.re, s.extremite.im, s.couleur, s.styleTrait,
                        s.epaisseur);
        return;
    }
    QPainter* p = trace.peintrePage;
    Projection pr;
    if (!p || !projectionPage(pr)) return;
    // duRelais looks at the address of s, so the relay's strokes are recognised only when the
    // caller passes the list's own entry and not a copy.
    const TraitPapier t = traitPapier(s.styleTrait, s.epaisseur, s.couleur,
                                      duRelais(s, trace.listeSegments, trace.premierSegmentRelais, trace.nbSegments));
    p->save();
    p->setPen(plumeTrait(couleurRvb(couleurPapier(s.couleur)), t.style, t.largeur, 1.0));
    p->setBrush(Qt::NoBrush);
    dessineLigne(*p, pr, s.origine.re, s.origine.im, s.extremite.re, s.extremite.im, cadrePage());
    p->restore();
}

// Writes each line as y = a·x + b and solves for the crossing. The result is true when the
// crossing's x lies strictly inside the x range of at least one segment; an x equal to an end does
// not count. The point is written before that test, so a false result can still come with a
// changed point.
bool intersecteSegments(Complexe& point, const Segment& s1, const Segment& s2) {
    const double x1 = s1.origine.re, y1 = s1.origine.im, x2 = s1.extremite.re, y2 = s1.extremite.im;
    const double x3 = s2.origine.re, y3 = s2.origine.im, x4 = s2.extremite.re, y4 = s2.extremite.im;
    // Ends less than 0.1 ohm apart in x count as vertical, which keeps the slope division away
    // from a zero or tiny divisor.
    const bool vertical1 = std::fabs(x1 - x2) < 0.1;
    const bool vertical2 = std::fabs(x3 - x4) < 0.1;
    auto entre = [](double v, double a, double b) { return (v > a && v < b) || (v > b && v < a); };
    bool resultat = false;
    sauf([&] {
        double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
        if (!vertical1) {
            a1 = divise(y1 - y2, x1 - x2);
            b1 = verifie(y1 - x1 * a1);
        }
        if (!vertical2) {
            a2 = divise(y3 - y4, x3 - x4);
            b2 = verifie(y3 - x3 * a2);
        }
        if (!vertical1 && !vertical2) {
            if (a1 == a2) return;
            // For (0, 0)-(10, 10) and (0, 10)-(10, 0) the lines have a1 = 1, b1 = 0, a2 = -1 and
            // b2 = 10, so x = 10 / 2 = 5 and y = -10 / 2 + 10 = 5.
            const double x = divise(b2 - b1, a1 - a2);
            const double y = verifie(divise((b2 - b1) * a2, a1 - a2) + b2);
            cplxRect(point, x, y);
            resultat = entre(x, x1, x2) || entre(x, x3, x4);
        } else if (vertical1 && vertical2) {
            return;
        } else if (vertical1) {
            cplxRect(point, x1, verifie(a2 * x1 + b2));
            // The vertical segment fixes x, so only the other segment has a range of x to test.
            resultat = entre(x1, x3, x4);
        } else {
            cplxRect(point, x3, verifie(a1 * x3 + b1));
            resultat = entre(x3, x1, x2);
        }
    });
    return resultat;
}

void remplitCercle(Cercle& c, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
                   int16_t style, int16_t epaisseur) {
    c.centre.re = centre.re;
    c.centre.im = centre.im;
    c.debut.re = debut.re;
    c.debut.im = debut.im;
    c.fin.re = fin.re;
    c.fin.im = fin.im;
    c.couleur = couleur;
    c.styleTrait = style;
    c.epaisseur = epaisseur;
}

void ajouteCercle(const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
                  int16_t style, int16_t epaisseur) {
    Cercle c;
    remplitCercle(c, centre, debut, fin, couleur, style, epaisseur);
    ajoute(trace.listeCercles, trace.nbCercles, c, trace.dernierCercle);
}

float mesureRayon(float x, float y) {
    const float dx = trace.ancreX - x, dy = trace.ancreY - y;
    return std::sqrt(dx * dx + dy * dy);
}

// Takes the centre as origin and reads radius and angles from the two difference vectors. The
// radius comes from debut alone; fin gives just an angle, so it need not lie on the circle.
GeometrieCercle geometrieCercle(const Cercle& c) {
    GeometrieCercle g;
    Complexe w, f;
    cplxRect(w, c.debut.re - c.centre.re, c.debut.im - c.centre.im);
    cplxRect(f, c.fin.re - c.centre.re, c.fin.im - c.centre.im);
    g.rayon = std::min(w.module, 2000.0);
    g.debut = w.argument;
    g.fin = f.argument;
    // Angles less than one degree apart mean a whole circle. Passing the same point as debut and
    // fin is therefore the way to ask for one.
    g.complet = std::fabs(g.debut - g.fin) < PI / 180;
    return g;
}

void traceCercle(const Cercle& c, bool complement, bool imprimante) {
    // Set before the early returns, and for printing too, so a later mesureRayon measures from
    // this centre.
    trace.ancreX = float(c.centre.re);
    trace.ancreY = float(c.centre.im);
    const GeometrieCercle g = geometrieCercle(c);
    // A disc is filled only when the circle is complete; an arc of style 6 gets no brush.
    const bool disque = c.styleTrait == 6;
    if (!imprimante) {
        SurfaceTrace* s = trace.imageTrace;
        if (!s) return;
        s->setModeDessin(13);
        s->cercle(c.centre.re, c.centre.im, g.rayon, g.debut, g.fin, g.complet, c.couleur, c.styleTrait,
                  c.epaisseur, disque && g.complet);
        // Swapping the two angles gives the remaining part of the circle, always in style 2, the
        // dotted one.
        if (complement && !g.complet)
            s->cercle(c.centre.re, c.centre.im, g.rayon, g.fin, g.debut, false, c.couleur, 2, c.epaisseur, false);
        return;
    }
    QPainter* p = trace.peintrePage;
    Projection pr;
    if (!p || !projectionPage(pr)) return;
    const QRectF cadre = cadrePage();
    const double cx = pr.x(c.centre.re), cy = pr.y(c.centre.im), R = g.rayon * pr.kx;
    // Comparisons with NaN are false, so the edge test below would let such a circle through to
    // the painter.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(R)) return;
    // Wholly beyond one edge: nothing printed.
    if (cy + R < cadre.top() || cadre.bottom() < cy - R || cx + R < cadre.left() || cadre.right() < cx - R) return;
    const QColor couleur = couleurRvb(couleurPapier(c.couleur));
    const TraitPapier t = traitPapier(c.styleTrait, c.epaisseur, c.couleur,
                                      duRelais(c, trace.listeCercles, trace.premierCercleRelais, trace.nbCercles));
    const double largeur = t.largeur;
    p->save();
    // What lies beyond the frame is clipped away, never painted over.
    p->setClipRect(cadre, Qt::IntersectClip);
    p->setPen(plumeTrait(couleur, t.style, largeur, 1.0));
    p->setBrush(disque && g.complet ? QBrush(couleur) : QBrush(Qt::NoBrush));
    dessineArc(*p, pr, c.centre.re, c.centre.im, g.rayon, g.debut, g.fin, g.complet, cadre);
    if (complement && !g.complet) {
        p->setPen(plumeTrait(couleur, 2, largeur, 1.0));
        p->setBrush(Qt::NoBrush);
        dessineArc(*p, pr, c.centre.re, c.centre.im, g.rayon, g.fin, g.debut, false, cadre);
    }
    p->restore();
}
