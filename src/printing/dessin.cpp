#include "printing/dessin.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/etiquettes.h"
#include "core/principale.h"
#include "plot/jauge.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"

#include <QAbstractButton>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

// The loops count with 16-bit integers.
template <class Liste>
int borne(int32_t n, const Liste& liste) {
    return std::clamp<int32_t>(std::min<int32_t>(n, int32_t(liste.size()) - 1), 0, 32767);
}

int16_t etape(int i, int n, double debut) { return versEntier(double(i) / n * 20 + debut); }

// Leaves the plot's drawers without a page when the replay ends.
struct PeintrePage {
    explicit PeintrePage(QPainter* p) { trace.peintrePage = p; }
    ~PeintrePage() { trace.peintrePage = nullptr; }
};

// White kept around a number's ink (millimetres).
constexpr double margeEncre = 0.25;
// Room left for the axis stroke on a label's edge (millimetres).
constexpr double demiAxe = 0.15;
// White kept around the glyphs of a see-through label (millimetres).
constexpr double detourageEtiquette = 0.2;
// Between an axis and the box of a number beside it (millimetres): a
// millimetre clear of the printed tick's end, so that the tick never reads
// as a minus sign.
constexpr double ecartAxe = 2.0;
// Kept between a number pushed inside the frame and the frame's line
// (millimetres).
constexpr double ecartCadre = 0.6;
// Kept between two numbers of one axis (millimetres).
constexpr double espaceNombres = 0.8;

// Where a label's text box starts on the page (w, h: its size there). A
// number beside an axis is placed from its tick with the paper's own
// measures, as the screen places it with its own, and kept whole inside the
// frame when its tick lies in it.
QPointF placePapier(const QLabel* l, double w, double h) {
    double ax = 0, ay = 0;
    const Ancrage a = SurfaceTrace::ancrageEtiquette(l, &ax, &ay);
    if (a == Ancrage::coin)
        return {mondeVersPageX(SurfaceTrace::gaucheEtiquette(l)), mondeVersPageY(SurfaceTrace::hautEtiquette(l))};
    const double px = mondeVersPageX(ax), py = mondeVersPageY(ay);
    QPointF p = a == Ancrage::sousAxeR ? QPointF(px - w / 2, py + ecartAxe) : QPointF(px + ecartAxe, py - h / 2);
    const Cadre& D = impression.cadreDessin;
    const double g = D[cadreGauche], t = D[cadreHaut], d = g + D[cadreLargeur], b = t + D[cadreHauteur];
    // Clear of the frame's line too, which would otherwise run along a
    // minus sign at the edge.
    if (px >= g && px <= d && py >= t && py <= b) {
        p.setX(std::max(g + ecartCadre, std::min(p.x(), d - w - ecartCadre)));
        p.setY(std::max(t + ecartCadre, std::min(p.y(), b - h - ecartCadre)));
    }
    return p;
}

// Prints the labels of the main window's plot.
void imprimeEtiquettes(SurfaceTrace* surface) {
    Imprimante& p = imprimante();
    const Cadre& D = impression.cadreDessin;
    const double tailleDepart = std::nearbyint(p.policeTaille);
    p.policeTaille = 8;
    const int n = std::clamp<int>(trace.nombreEtiquettes, 0, 32767);
    // The last number printed beside each axis: the paper's own measures can
    // bring two numbers together where the screen kept them apart; the
    // further one is left out.
    QRectF dernierR, dernierX;
    for (int i = 1; i <= n; ++i) {
        if (laisseEvenementsParfois()) sauf([&] { placeJauge(etape(i, n, 80.5)); });
        const QString nom = p.policeNom;
        const double taille = std::nearbyint(p.policeTaille);
        sauf([&] {
            QLabel* l = surface ? surface->etiquette(i) : nullptr;
            if (!l) return;
            const QFont f = l->font();
            p.policeNom = f.family();
            if (f.pointSizeF() > 0) p.policeTaille = f.pointSizeF();
            const QString texte = l->text();
            const float w = float(p.largeurTexte(texte)), h = float(p.hauteurTexte(texte));
            const QPointF place = placePapier(l, w, h);
            const float x = float(place.x()), y = float(place.y());
            const bool dedans = x >= float(D[cadreGauche]) && x + w <= float(D[cadreGauche] + D[cadreLargeur]) &&
                                y >= float(D[cadreHaut]) && y + h <= float(D[cadreHaut] + D[cadreHauteur]);
            if (!dedans) return;
            const Ancrage a = SurfaceTrace::ancrageEtiquette(l);
            if (a != Ancrage::coin) {
                QRectF& dernier = a == Ancrage::sousAxeR ? dernierR : dernierX;
                const QRectF r(x, y, w, h);
                if (!dernier.isNull() && r.adjusted(-espaceNombres, 0, espaceNombres, 0).intersects(dernier)) return;
                dernier = r;
            }
            p.x = x;
            p.y = y;
            // A label being typed stands on the paper's white, as on the
            // screen; the white keeps to its ink and off the axis that runs
            // along the label's top or left edge. The others keep a thin
            // white outline around their glyphs: a line crossing them shows
            // up to it, and the text reads over the line.
            if (l->autoFillBackground()) {
                const QRectF e = p.encreTexte(texte).adjusted(-margeEncre, -margeEncre, margeEncre, margeEncre);
                const double gauche = std::max(e.left(), double(x) + demiAxe);
                const double haut = std::max(e.top(), double(y) + demiAxe);
                if (gauche < e.right() && haut < e.bottom()) p.boite(gauche, haut, e.right(), e.bottom(), 0xFFFFFF, true);
                p.x = x;
                p.y = y;
            } else {
                p.detourage = detourageEtiquette;
            }
            p.imprime(texte, true);
            p.detourage = 0;
        });
        p.detourage = 0;
        p.policeNom = nom;
        p.policeTaille = taille;
        if (impression.impressionAnnulee) return;
    }
    p.policeTaille = tailleDepart;
    sauf([] { placeJauge(100); });
}

}  // namespace

void imprimeDessin() {
    ControlesPrincipale* fenetre = principale();
    imprimeDessinSurface(fenetre ? fenetre->imgCaractéristique : nullptr);
}

void imprimeDessinSuperpose() { imprimeDessinSurface(trace.imageTrace); }

void imprimeDessinSurface(SurfaceTrace* etiquettes) {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    ControlesPrincipale* fenetre = principale();
    const bool complement = fenetre && fenetre->chkcercles && fenetre->chkcercles->isChecked();
    {
        PeintrePage page(p.peintrePage());
        const int points = borne(trace.nbPoints, trace.listePoints);
        for (int i = 1; i <= points; ++i) {
            if (laisseEvenementsParfois()) sauf([&] { placeJauge(etape(i, points, 20.5)); });
            sauf([&] { tracePoint(trace.listePoints[i], 0, true); });
            if (impression.impressionAnnulee) return;
        }
        sauf([] { placeJauge(40); });
        if (impression.impressionAnnulee) return;

        const int cercles = borne(trace.nbCercles, trace.listeCercles);
        for (int i = 1; i <= cercles; ++i) {
            if (laisseEvenementsParfois()) sauf([&] { placeJauge(etape(i, cercles, 40.5)); });
            sauf([&] { traceCercle(trace.listeCercles[i], complement, true); });
            if (impression.impressionAnnulee) return;
        }
        sauf([] { placeJauge(60); });
        if (impression.impressionAnnulee) return;

        const int segments = borne(trace.nbSegments, trace.listeSegments);
        for (int i = 1; i <= segments; ++i) {
            if (laisseEvenementsParfois()) sauf([&] { placeJauge(etape(i, segments, 60.5)); });
            sauf([&] { traceSegment(trace.listeSegments[i], true); });
            if (impression.impressionAnnulee) return;
        }
        sauf([] { placeJauge(80); });
    }
    p.styleTrait = 0;
    if (impression.impressionAnnulee) return;
    imprimeEtiquettes(etiquettes);
}
