/*
 * Turns mouse events on the plot surface into drawings. A gesture runs through bas, bouge and
 * haut: the press records the anchor, the moves draw a provisional red outline, and the release
 * replaces it with a stored circle or segment, or zooms on the frame. The tool number in
 * trace.outilDessin selects the branch in all three, and xPrecedent and yPrecedent carry the last
 * point from one event to the next. Two helpers translate key presses into character codes.
 */
#include "plot/gestes_trace.h"
#include "core/erreurs.h"
#include "core/options.h"
#include "core/variables.h"
#include "plot/elements.h"
#include "plot/etiquettes.h"
#include "plot/outils_dessin.h"
#include "plot/surface.h"
#include "plot/trace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

namespace {

constexpr int32_t rouge = 255;

Complexe point(double x, double y) {
    Complexe c;
    cplxRect(c, x, y);
    return c;
}

}  // namespace

// Returns a character code, or -1 when the key stands for none. Tab and Delete are listed because
// Qt can give them a control character as text, which would otherwise pass for typed input. An "a"
// gives 97.
int codeTouche(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return -1;
    default: break;
    }
    const QString t = k->text();
    return t.isEmpty() ? -1 : int(t.at(0).unicode());
}

// For an event filter that sees events of several windows: the type is tested before the cast to
// QKeyEvent, and keys from widgets of another window give -1.
int toucheDeFenetre(const QWidget* fenetre, QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return -1;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != fenetre) return -1;
    return codeTouche(static_cast<QKeyEvent*>(e));
}

void GestesTrace::bas(int bouton, float x, float y) {
    SurfaceTrace* s = surface;
    // A label still being typed is closed first, whichever button is pressed.
    if (trace.etiquetteCourante != 0) termineTexte();
    if (bouton == 2) {
        if (menuZoom && s) {
            const Projection p = s->projection();
            const QPoint ici = s->mapToGlobal(QPoint(int(p.x(x)), int(p.y(y))));
            // Moves the menu left by half its width, so it opens centred on the pointer: a menu
            // 120 pixels wide starts 60 pixels to the left.
            menuZoom->popup(ici - QPoint(menuZoom->sizeHint().width() / 2, 0));
        }
        boutonEnfonce = false;
    } else if (bouton == 1) {
        // A pending frame zoom takes precedence over the chosen tool.
        if (trace.zoomCadre) trace.outilDessin = 6;
        boutonEnfonce = true;
        if (s) s->setModeDessin(13);
        if (trace.outilDessin == 0) {
            QApplication::beep();
        } else if (trace.outilDessin >= 4 && trace.outilDessin <= 6) {
            trace.ancreX = x;
            trace.ancreY = y;
            if (s) {
                // The outlines of tools 4 to 6 rely on mode 7, where drawing the same figure again
                // takes it away.
                s->setModeDessin(7);
                if (trace.outilDessin != 5) s->pset(x, y, rouge);
            }
        }
    }
    xPrecedent = x;
    yPrecedent = y;
}

void GestesTrace::bouge(int bouton, int shift, float x, float y) {
    SurfaceTrace* s = surface;
    if (coordonnees) {
        sauf([&] {
            coordonnees->setText(texteCoordonnees(x, y));
            coordonnees->adjustSize();
        });
        coordonnees->setVisible(shift != 0);
        coordonnees->raise();
    }
    if (bouton != 1 && bouton != 2 && bouton != 4 && ecritIndice && indiceZone)
        sauf([&] { ecritIndice(indiceZone()); });
    if (bouton != 1 || !boutonEnfonce || !s) return;
    const float px = xPrecedent, py = yPrecedent;
    switch (trace.outilDessin) {
    case 2:
        sauf([&] {
            // A freehand stroke is a chain of short segments, one per move: points A, B and C give
            // AB and BC.
            ajouteSegment(point(px, py), point(x, y), couleurPlume(), options.traceStyle, options.traceEpaisseur);
            traceSegment(trace.dernierSegment, false);
        });
        break;
    case 3:
        sauf([&] {
            // Erasing adds a thick segment in the background colour; the strokes underneath stay
            // stored.
            ajouteSegment(point(px, py), point(x, y), s->couleurFond(), 0, 18);
            traceSegment(trace.dernierSegment, false);
        });
        break;
    case 4:
        // Repeats the circle at the previous point to remove it, then draws the new one.
        sauf([&] { s->cercle(trace.ancreX, trace.ancreY, mesureRayon(px, py), 0, 0, true, rouge, 0, 1, false); });
        sauf([&] { s->cercle(trace.ancreX, trace.ancreY, mesureRayon(x, y), 0, 0, true, rouge, 0, 1, false); });
        break;
    case 5:
        sauf([&] { s->ligne(trace.ancreX, trace.ancreY, px, py, rouge); });
        sauf([&] { s->ligne(trace.ancreX, trace.ancreY, x, y, rouge); });
        break;
    case 6:
        sauf([&] { traceCadreSouris(px, py, rouge); });
        sauf([&] { traceCadreSouris(x, y, rouge); });
        break;
    default: break;
    }
    xPrecedent = x;
    yPrecedent = y;
}

// The callbacks are cleared while the surface pointer is still known; the pointer is dropped
// afterwards.
void GestesTrace::debranche() {
    if (surface) {
        surface->sourisBas = nullptr;
        surface->sourisBouge = nullptr;
        surface->sourisHaut = nullptr;
        surface->cliqueEtiquette = nullptr;
        surface->survoleEtiquette = nullptr;
    }
    surface = nullptr;
    coordonnees = nullptr;
    menuZoom = nullptr;
    ecritIndice = nullptr;
}

// Returns true only when tool 6 ends its gesture.
bool GestesTrace::haut(int bouton, float x, float y) {
    if (!(bouton & 1)) return false;
    SurfaceTrace* s = surface;
    boutonEnfonce = false;
    const float px = xPrecedent, py = yPrecedent;
    const Complexe ancre = point(trace.ancreX, trace.ancreY), q = point(x, y);
    switch (trace.outilDessin) {
    case 1: ajouteTexte(x, y); break;
    case 4:
        if (s) {
            // The outline is removed at the last drawn point, before leaving mode 7; the final
            // circle is drawn afterwards in mode 13.
            s->pset(trace.ancreX, trace.ancreY, rouge);
            s->cercle(trace.ancreX, trace.ancreY, mesureRayon(px, py), 0, 0, true, rouge, 0, 1, false);
            s->setModeDessin(13);
        }
        ajouteCercle(ancre, q, q, couleurPlume(), options.traceStyle, options.traceEpaisseur);
        traceCercle(trace.dernierCercle, false, false);
        break;
    case 5:
        if (s) {
            s->ligne(trace.ancreX, trace.ancreY, px, py, rouge);
            s->setModeDessin(13);
        }
        ajouteSegment(ancre, q, couleurPlume(), options.traceStyle, options.traceEpaisseur);
        traceSegment(trace.dernierSegment, false);
        break;
    case 6:
        if (s) {
            s->pset(trace.ancreX, trace.ancreY, rouge);
            traceCadreSouris(px, py, rouge);
            s->setModeDessin(13);
        }
        if (trace.zoomCadre) {
            // A frame without width or height is not zoomed: from (2, 3) to (5, 3) nothing is
            // enlarged, yet the zoom request still ends.
            if (x != trace.ancreX && y != trace.ancreY) zoomPersonnalise(x, y);
            trace.zoomCadre = false;
            ajustePointeur();
            core.donneesModifiees = true;
        }
        return true;
    default: break;
    }
    return false;
}
