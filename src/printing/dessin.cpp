#include "printing/dessin.h"
#include "core/portee.h"
#include "core/erreurs.h"
#include "core/fenetres.h"
#include "core/options.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/etiquettes.h"
#include "core/principale.h"
#include "plot/jauge.h"
#include "plot/legende.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "core/etat_impression.h"
#include "printing/imprimante.h"

#include <QAbstractButton>
#include <QPen>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The loops count with 16-bit integers.
template <class Liste>
int borne(int32_t n, const Liste& liste) {
    return std::clamp<int32_t>(std::min<int32_t>(n, int32_t(liste.size()) - 1), 0, 32767);
}

int16_t etape(int i, int n, double debut) { return versEntier(double(i) / n * 20 + debut); }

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
// (millimetres), as between the tick's end and its number.
constexpr double ecartCadre = 1.0;
// Kept between two numbers of one axis (millimetres).
constexpr double espaceNombres = 0.8;
// Half the arms of a printed tick and the pen around them (millimetres).
constexpr double brasGraduation = 1.0 + 0.15;

// Where a label's text box starts on the page (w, h: its size there;
// signe: the place of a sign kept left of a number). A number beside an
// axis is placed from its tick with the paper's own measures, as the screen
// places it with its own, and kept whole inside the frame when its tick lies
// in it, with the place of its sign, clear of the frame's line. A number
// the frame would push off its tick (its tick no longer under or beside its
// text) is left out: nullopt.
std::optional<QPointF> placePapier(const QLabel* l, double w, double h, double signe) {
    double ax = 0, ay = 0;
    const Ancrage a = SurfaceTrace::ancrageEtiquette(l, &ax, &ay);
    if (a == Ancrage::coin)
        return QPointF{mondeVersPageX(SurfaceTrace::gaucheEtiquette(l)), mondeVersPageY(SurfaceTrace::hautEtiquette(l))};
    const double px = mondeVersPageX(ax), py = mondeVersPageY(ay);
    QPointF p = a == Ancrage::sousAxeR ? QPointF(px - w / 2, py + ecartAxe) : QPointF(px + ecartAxe, py - h / 2);
    const Cadre& D = impression.cadreDessin;
    const double g = D[cadreGauche], t = D[cadreHaut], d = g + D[cadreLargeur], b = t + D[cadreHauteur];
    if (px >= g && px <= d && py >= t && py <= b) {
        p.setX(std::max(g + std::max(ecartCadre, signe), std::min(p.x(), d - w - ecartCadre)));
        p.setY(std::max(t + ecartCadre, std::min(p.y(), b - h - ecartCadre)));
        const bool surSaGraduation = a == Ancrage::sousAxeR ? px >= p.x() && px <= p.x() + w : py >= p.y() && py <= p.y() + h;
        if (!surSaGraduation) return std::nullopt;
    }
    return p;
}

// A tick whose cross would meet the frame's line (a tick at the frame's edge)
// is left out: it would read as a mark on the frame.
bool graduationSurLeCadre(const Complexe& point) {
    if (point.re != 0 && point.im != 0) return false;
    const double px = mondeVersPageX(point.re), py = mondeVersPageY(point.im);
    const Cadre& D = impression.cadreDessin;
    return px - brasGraduation < D[cadreGauche] || px + brasGraduation > droiteCadre(D) ||
           py - brasGraduation < D[cadreHaut] || py + brasGraduation > basCadre(D);
}

// White at the place of a sign left of a number beside an axis (its text
// at p.x, p.y), on to the middle of its first figure, whose ink the text
// puts back; off the X axis and its ticks and inside the frame, so that a
// line running up to the number ends a sign's width away from its figures.
void blanchitPlaceSigne(Imprimante& p, const QString& texte, double signe) {
    const Cadre& D = impression.cadreDessin;
    const QRectF encre = p.encreTexte(texte);
    const double droite = std::max(encre.left(), p.x + p.largeurTexte(texte.left(1)) / 2);
    double gauche = std::max(encre.left() - signe, D[cadreGauche] + demiAxe);
    const double axeX = mondeVersPageX(0);
    if (axeX < encre.left()) gauche = std::max(gauche, axeX + brasGraduation);
    const double haut = std::max(encre.top() - detourageEtiquette, D[cadreHaut] + demiAxe);
    const double bas = std::min(encre.bottom() + detourageEtiquette, basCadre(D) - demiAxe);
    if (gauche < droite && haut < bas) p.boite(gauche, haut, droite, bas, 0xFFFFFF, true);
}

// Prints the labels of the main window's plot: first the places of the
// numbers' signs, then the texts, so that no sign's place covers a number
// beside it.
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
    // Where each label prints (none where it does not).
    std::vector<std::optional<QPointF>> places(size_t(n) + 1);
    // The label's font on the printer; font and size put back by the caller.
    const auto police = [&](const QLabel* l) {
        const QFont f = l->font();
        p.policeNom = f.family();
        if (f.pointSizeF() > 0) p.policeTaille = f.pointSizeF();
    };
    for (int i = 1; i <= n; ++i) {
        laisseEvenementsParfois();
        const QString nom = p.policeNom;
        const double taille = std::nearbyint(p.policeTaille);
        sauf([&] {
            QLabel* l = surface ? surface->etiquette(i) : nullptr;
            if (!l) return;
            police(l);
            const QString texte = l->text();
            const Ancrage a = SurfaceTrace::ancrageEtiquette(l);
            const double signe = a == Ancrage::coin ? 0 : p.largeurTexte(QStringLiteral("- "));
            const float w = float(p.largeurTexte(texte)), h = float(p.hauteurTexte(texte));
            const std::optional<QPointF> place = placePapier(l, w, h, signe);
            if (!place) return;
            const float x = float(place->x()), y = float(place->y());
            const bool dedans = x >= float(D[cadreGauche]) && x + w <= float(D[cadreGauche] + D[cadreLargeur]) &&
                                y >= float(D[cadreHaut]) && y + h <= float(D[cadreHaut] + D[cadreHauteur]);
            if (!dedans) return;
            if (a != Ancrage::coin) {
                QRectF& dernier = a == Ancrage::sousAxeR ? dernierR : dernierX;
                const QRectF r(x, y, w, h);
                if (!dernier.isNull() && r.adjusted(-espaceNombres, 0, espaceNombres, 0).intersects(dernier)) return;
                dernier = r;
                p.x = x;
                p.y = y;
                if (!l->autoFillBackground()) blanchitPlaceSigne(p, texte, signe);
            }
            places[size_t(i)] = QPointF(x, y);
        });
        p.policeNom = nom;
        p.policeTaille = taille;
        if (impression.impressionAnnulee) return;
    }
    for (int i = 1; i <= n; ++i) {
        if (laisseEvenementsParfois()) sauf([&] { placeJauge(etape(i, n, 80.5)); });
        const QString nom = p.policeNom;
        const double taille = std::nearbyint(p.policeTaille);
        sauf([&] {
            QLabel* l = surface ? surface->etiquette(i) : nullptr;
            if (!l || !places[size_t(i)]) return;
            police(l);
            const QString texte = l->text();
            const float x = float(places[size_t(i)]->x()), y = float(places[size_t(i)]->y());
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

// Whether the relay's characteristic holds an element of this colour that
// shows (the axes and load elements may share its colour): a segment
// of some length, an arc.
bool couleurDessinee(int32_t couleur) {
    const int segments = borne(trace.nbSegments, trace.listeSegments);
    for (int i = std::max(trace.premierSegmentRelais, 1); i <= segments; ++i) {
        const Segment& s = trace.listeSegments[size_t(i)];
        if (s.couleur == couleur && (s.origine.re != s.extremite.re || s.origine.im != s.extremite.im)) return true;
    }
    const int cercles = borne(trace.nbCercles, trace.listeCercles);
    for (int i = std::max(trace.premierCercleRelais, 1); i <= cercles; ++i)
        if (trace.listeCercles[size_t(i)].couleur == couleur) return true;
    return false;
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
        // The plot's drawers paint on the page while the replay runs.
        const Pendant<QPainter*> page(trace.peintrePage, p.peintrePage());
        const int points = borne(trace.nbPoints, trace.listePoints);
        for (int i = 1; i <= points; ++i) {
            if (laisseEvenementsParfois()) sauf([&] { placeJauge(etape(i, points, 20.5)); });
            sauf([&] {
                if (!graduationSurLeCadre(trace.listePoints[i])) tracePoint(trace.listePoints[i], 0, true);
            });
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

void imprimeLegendeDessin() {
    if (impression.impressionAnnulee) return;
    Imprimante& p = imprimante();
    const Cadre& D = impression.cadreDessin;
    const double gauche = droiteCadre(D) + 2, droite = droiteCadre(impression.cadreEntete);
    // Room for a sample line showing a whole dash pattern, and a word beside it.
    constexpr double echantillon = 8, retrait = 9.5;
    // A class's strokes in its sample: at most three, this far apart (mm).
    constexpr size_t maxTraits = 3;
    constexpr double ecartTraits = 0.9;
    if (droite - gauche < retrait + 8) return;
    const QString nom = p.policeNom;
    const double taille = p.policeTaille;
    const int epaisseur = p.epaisseurTrait, style = p.styleTrait;
    p.policeNom = impression.nomPolice;
    p.policeTaille = 7;
    // Captions wrap at the column's right edge.
    p.ajouteCadre(gauche, D[cadreHaut], droite - gauche, D[cadreHauteur]);
    p.x = gauche;
    p.y = D[cadreHaut];
    p.gras = true;
    p.imprime(QStringLiteral("Characteristics"), true);
    p.gras = false;
    p.styleTrait = 0;
    for (int k : ordreLegende) {
        // The load elements the window shows, and the classes of the
        // characteristic the drawing holds.
        const ClasseLegende& c = classesLegende[size_t(k)];
        if (!(options.*(c.affiche)) || (c.caracteristique && !couleurDessinee(options.*(c.couleur)))) continue;
        const double haut = p.y + 0.8;
        const double milieu = haut + p.hauteurTexte(QStringLiteral("X")) / 2;
        // In colour the sample is wide enough to show its colour; on a black
        // print it shows the strokes the drawing gives the class, one under
        // the other, so that every class reads apart as in colour.
        const int32_t couleur = options.*(c.couleur);
        const std::vector<TraitPapier> traits =
            options.impressionNoir ? traitsClasse(c) : std::vector<TraitPapier>{};
        if (traits.empty()) {
            p.epaisseurTrait = options.impressionNoir ? std::max<int16_t>(c.noir.epaisseur, 1) : 10;
            sauf([&] { p.ligne(gauche, milieu, gauche + echantillon, milieu, couleurPapier(couleur)); });
        } else {
            const size_t n = std::min(traits.size(), maxTraits);
            for (size_t i = 0; i < n; ++i) {
                const double y = milieu + (double(i) - double(n - 1) / 2) * ecartTraits;
                const QPen plume = plumeTrait(couleurRvb(couleurPapier(couleur)), traits[i].style, traits[i].largeur, 1.0);
                sauf([&] { p.ligne(gauche, y, gauche + echantillon, y, plume); });
            }
        }
        p.x = gauche + retrait;
        p.y = haut;
        p.imprime(QString::fromUtf8(c.libelle), true);
        if (impression.impressionAnnulee) break;
    }
    p.epaisseurTrait = epaisseur;
    p.styleTrait = style;
    p.policeNom = nom;
    p.policeTaille = taille;
}
