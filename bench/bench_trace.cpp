// Redraws of the main window's plot beside Qt painting the same strokes and
// texts alone. The floor's strokes are taken once from the element lists
// our redraw left (in device units, already clipped as ours clips them), its
// texts from the labels ours shows; the floor's picture is then compared
// with ours pixel by pixel, so that a floor doing other work shows.
#include "bench.h"

#include "core/variables.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "app/frmDemarre.h"
#include "plot/surface.h"
#include "plot/trace.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <cstdio>

namespace {

struct Trait {
    QPen plume;
    QLineF ligne;
};
struct Arc {
    QPen plume;
    QBrush brosse;
    QRectF boite;
    int debut = 0, etendue = 0;  // sixteenths of a degree
    bool complet = false;
};
struct Texte {
    QString texte;
    QFont police;
    QRect place;
    QPointF ligneDeBase;  // where the text starts, placed in its box as the label places it
    bool rempli;
    QColor fond, encre;
    // A see-through label's text with its outline in the picture's colour
    // (copies shifted by a pixel around it), drawn once as ours draws it
    // once, and where that image goes.
    QImage detoure;
    QPointF placeDetoure;
    // A number beside an axis: the place of a sign left of it, cleared in
    // the picture's colour before any text (empty for other labels).
    QRect placeSigne;
};
// What a redraw puts on the screen, as plain Qt calls.
struct Contenu {
    std::vector<Trait> traits;
    std::vector<Arc> arcs;
    std::vector<Texte> textes;
    int appelsLigne() const { return int(traits.size()); }
};

// Liang-Barsky, as the picture clips a segment before drawing it.
bool decoupe(QLineF& l, const QRectF& r) {
    double x1 = l.x1(), y1 = l.y1(), x2 = l.x2(), y2 = l.y2();
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left(), r.right() - x1, y1 - r.top(), r.bottom() - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    l = QLineF(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
    return true;
}

QPen plumeEcran(int32_t couleur, int16_t style, int16_t epaisseur) {
    // A pen wider than one pixel draws solid on the screen.
    if (epaisseur > 1 && style >= 1 && style <= 4) style = 0;
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
    QPen p(couleurRvb(couleur), epaisseur > 1 ? epaisseur : 1, styles[style >= 0 && style <= 6 ? style : 0],
           Qt::FlatCap, Qt::MiterJoin);
    p.setCosmetic(true);
    return p;
}

// The strokes and texts of the picture s as it stands after a redraw.
Contenu contenuTrace(SurfaceTrace* s, bool avecTextes) {
    Contenu c;
    const Projection pr = s->projection();
    const QImage image = s->image();
    const QRectF limite(-64, -64, image.width() + 128.0, image.height() + 128.0);
    auto trait = [&](const QPen& plume, double x1, double y1, double x2, double y2) {
        QLineF l(pr.x(x1), pr.y(y1), pr.x(x2), pr.y(y2));
        if (decoupe(l, limite)) c.traits.push_back({plume, l});
    };
    for (int i = 1; i <= trace.nbSegments; ++i) {
        const Segment& g = trace.listeSegments[size_t(i)];
        trait(plumeEcran(g.couleur, g.styleTrait, g.epaisseur), g.origine.re, g.origine.im, g.extremite.re,
              g.extremite.im);
    }
    // The point marks (the axes' ticks among them): two short strokes each,
    // in the colour the picture shows there.
    const double t = std::fabs(double(s->scaleWidth())) / (s->hauteurPanneauTwips - 6);
    for (int i = 1; i <= trace.nbPoints; ++i) {
        const Complexe& p = trace.listePoints[size_t(i)];
        const QPoint px(int(std::floor(pr.x(p.re))), int(std::floor(pr.y(p.im))));
        const int32_t couleur = image.rect().contains(px) ? rvbCouleur(image.pixelColor(px)) : s->couleurAvantPlan();
        trait(plumeEcran(couleur, 0, 1), p.re, p.im - 3 * t, p.re, p.im + 4 * t);
        trait(plumeEcran(couleur, 0, 1), p.re - 3 * t, p.im, p.re + 4 * t, p.im);
    }
    for (int i = 1; i <= trace.nbCercles; ++i) {
        const Cercle& a = trace.listeCercles[size_t(i)];
        const GeometrieCercle g = geometrieCercle(a);
        const bool disque = a.styleTrait == 6 && g.complet;
        Arc arc;
        arc.plume = plumeEcran(a.couleur, a.styleTrait == 6 ? 0 : a.styleTrait, a.epaisseur);
        arc.brosse = disque ? QBrush(couleurRvb(a.couleur)) : QBrush(Qt::NoBrush);
        const double px = pr.x(a.centre.re), py = pr.y(a.centre.im);
        const double rx = std::fabs(g.rayon * pr.kx), ry = std::fabs(g.rayon * pr.ky);
        if (px + rx < limite.left() || px - rx > limite.right() || py + ry < limite.top() || py - ry > limite.bottom())
            continue;
        arc.boite = QRectF(px - rx, py - ry, 2 * rx, 2 * ry);
        arc.complet = g.complet;
        double etendue = g.fin - g.debut;
        while (etendue <= 0) etendue += 2 * PI;
        const bool inverse = (pr.kx > 0) != (pr.ky < 0);
        const double deb = g.debut * 180 / PI, et = etendue * 180 / PI;
        arc.debut = int(std::lround((inverse ? -deb : deb) * 16));
        arc.etendue = int(std::lround((inverse ? -et : et) * 16));
        c.arcs.push_back(arc);
    }
    if (avecTextes)
        for (QLabel* l : s->findChildren<QLabel*>())
            if (l->isVisible())
            {
                QStaticText st(l->text());
                st.setTextFormat(Qt::PlainText);
                st.prepare(QTransform(), l->font());
                const QRect r = QStyle::alignedRect(Qt::LeftToRight, l->alignment(), st.size().toSize(),
                                                    l->contentsRect().translated(l->pos()));
                const QPointF base = QPointF(r.topLeft()) + QPointF(0, QFontMetricsF(l->font()).ascent());
                Texte t{l->text(), l->font(), l->geometry(), base, l->autoFillBackground(),
                        l->palette().color(QPalette::Window), l->palette().color(QPalette::WindowText), {}, {}, {}};
                if (!t.rempli && SurfaceTrace::ancrageEtiquette(l) != Ancrage::coin) {
                    // A minus and a blank left of the ink, on to the middle of
                    // the first figure, as high as the figures and a pixel.
                    const QFontMetricsF m(t.police);
                    const QRectF encre = m.tightBoundingRect(t.texte).translated(r.left(), r.top() + m.ascent());
                    const int signe = int(std::ceil(m.horizontalAdvance(QStringLiteral("- "))));
                    const double milieu = r.left() + m.horizontalAdvance(t.texte.left(1)) / 2;
                    const int droite = int(std::floor(std::max(encre.left(), milieu)));
                    int gauche = int(std::floor(encre.left() - signe));
                    const double axeX = pr.x(0);
                    if (axeX < droite) gauche = std::max(gauche, int(std::floor(axeX)) + 1);
                    t.placeSigne = QRect(QPoint(gauche, int(std::floor(encre.top() - 1))),
                                         QPoint(droite - 1, int(std::ceil(encre.bottom() + 1)) - 1));
                }
                if (!t.rempli) {
                    t.detoure = QImage(st.size().toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
                    t.detoure.fill(Qt::transparent);
                    QPainter p(&t.detoure);
                    p.setFont(t.police);
                    const QPointF debut = base - QPointF(r.topLeft()) + QPointF(1, 1);
                    p.setPen(couleurRvb(s->couleurFond()));
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy)
                            if (dx || dy) p.drawText(debut + QPointF(dx, dy), t.texte);
                    p.setPen(t.encre);
                    p.drawText(debut, t.texte);
                    t.placeDetoure = QPointF(r.topLeft()) - QPointF(1, 1);
                }
                c.textes.push_back(t);
            }
    return c;
}

void peintTraits(QImage& image, const Contenu& c) {
    image.fill(Qt::white);
    QPainter p(&image);
    for (const Trait& t : c.traits) {
        p.setPen(t.plume);
        p.drawLine(t.ligne);
    }
    for (const Arc& a : c.arcs) {
        p.setPen(a.plume);
        p.setBrush(a.brosse);
        if (a.complet)
            p.drawEllipse(a.boite);
        else
            p.drawArc(a.boite, a.debut, a.etendue);
    }
}

// The floor's window: the picture's size, showing its image with the texts
// over it as the labels show theirs (the same alignment and font; a box
// filled in the picture's colour under each text whose label has one; the
// see-through texts with their outline, drawn once before as ours; the
// places of the numbers' signs cleared first, as ours).
class EcranPlancher : public QWidget {
public:
    EcranPlancher(const QImage& image, const Contenu& c) : m_image(image), m_contenu(c) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image.size());
        show();
        // Painted only once the window system has shown it.
        if (!QTest::qWaitForWindowExposed(this)) std::fprintf(stderr, "vortebench: the floor's window was not shown\n");
    }
    int peintures = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        ++peintures;
        QPainter p(this);
        p.drawImage(0, 0, m_image);
        for (const Texte& t : m_contenu.textes)
            if (!t.placeSigne.isEmpty()) p.fillRect(t.placeSigne, Qt::white);
        for (const Texte& t : m_contenu.textes) {
            if (!t.detoure.isNull()) {
                p.drawImage(t.placeDetoure, t.detoure);
                continue;
            }
            if (t.rempli) p.fillRect(t.place, t.fond);
            p.setFont(t.police);
            p.setPen(t.encre);
            p.drawText(t.ligneDeBase, t.texte);
        }
    }

private:
    const QImage& m_image;
    const Contenu& m_contenu;
};

// Counts the paints of a widget: both sides must reach the screen.
struct CompteurPeintures : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};

int pixelsDifferents(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int j = 0; j < x.height(); ++j) {
        const auto* l1 = reinterpret_cast<const QRgb*>(x.constScanLine(j));
        const auto* l2 = reinterpret_cast<const QRgb*>(y.constScanLine(j));
        for (int i = 0; i < x.width(); ++i) n += (l1[i] & 0xFFFFFF) != (l2[i] & 0xFFFFFF);
    }
    return n;
}

// The floor's image against our picture, and its window (texts included)
// against our picture's widget with its labels.
void verifie(SurfaceTrace* s, const Contenu& c, QImage& image, CompteurPeintures& ours, EcranPlancher& ecran) {
    const int peinturesPlancher = ecran.peintures;
    peintTraits(image, c);
    const int differentsImage = pixelsDifferents(s->image(), image);
    const int differentsFenetre = pixelsDifferents(s->grab().toImage(), ecran.grab().toImage());
    imprimeNote("%d line calls, %zu arcs, %zu texts; pixels differing from ours: image %d, window %d; paints ours "
                "%d, floor %d",
                c.appelsLigne(), c.arcs.size(), c.textes.size(), differentsImage, differentsFenetre, ours.n,
                peinturesPlancher);
}

// Ours: traceTout, then the pending events (the picture's and its labels'
// paints). The floor: the same strokes on an image, and a window of the
// picture's size painting that image and the same texts in their fonts.
EnregistreBench redraw(
    "redraw", "full redraw of the real PDS setting (traceTout) up to the window painted",
    "the same line calls (segments, point marks and axis ticks, clipped alike), arcs and pens on an image "
    "of the picture's size, then a shown window of that size painting the image and the same label texts "
    "(their fonts, colours and boxes: a filled box only under a label that has one, as ours; each "
    "see-through text with its outline in the plot's colour, drawn once into an image, as ours; the "
    "place of a sign left of each axis number cleared first, as ours)",
    [](frmDémarre* f) {
        SurfaceTrace* s = f->imgCaractéristique;
        traceTout();
        QCoreApplication::sendPostedEvents();
        const Contenu c = contenuTrace(s, true);
        QImage image = s->image();
        EcranPlancher ecran(image, c);
        CompteurPeintures peintures;
        s->installEventFilter(&peintures);
        QCoreApplication::sendPostedEvents();
        const Rapport r = compare(
            paires(300),
            [] {
                traceTout();
                QCoreApplication::sendPostedEvents();
            },
            [&] {
                peintTraits(image, c);
                ecran.update();
                QCoreApplication::sendPostedEvents();
            });
        s->removeEventFilter(&peintures);
        imprimeRapport("full redraw (traceTout, PDS + network)", r, 1.3);
        verifie(s, c, image, peintures, ecran);
    });

Complexe pt(double x, double y) {
    Complexe c;
    cplxRect(c, x, y);
    return c;
}

// 1,000 segments and 100 arcs in the main window's plot.
void figure() {
    for (int i = 0; i < 1000; ++i) {
        const double a = i * 0.0123, r = 2 + (i % 37);
        ajouteSegment(pt(r * std::cos(a), r * std::sin(a)), pt(-r * std::sin(a), r * std::cos(a)),
                      i % 2 ? 255 : 16711680, int16_t(i % 4), int16_t(1 + i % 2));
        traceSegment(trace.dernierSegment, false);
    }
    for (int i = 0; i < 100; ++i) {
        const double r = 1 + i * 0.3, a = i * 0.1;
        ajouteCercle(pt(i % 7 - 3, i % 5 - 2), pt(i % 7 - 3 + r * std::cos(a), i % 5 - 2 + r * std::sin(a)),
                     pt(i % 7 - 3 + std::cos(a + 2), i % 5 - 2 + std::sin(a + 2)), 65280, 0, 1);
        traceCercle(trace.dernierCercle, false, false);
    }
}

// Ours: the picture cleared and 1,000 segments and 100 arcs appended and
// drawn, then the pending events (the picture repainted, the labels of the
// previous drawing hidden). The floor: the same strokes on an image shown
// by a window of the picture's size; no text, as ours shows none.
EnregistreBench segments(
    "segments", "1,000 segments + 100 arcs appended and drawn up to the window painted",
    "the same 1,000 line calls and 100 arcs with the same pens on an image of the picture's size, shown "
    "by a window of that size; no texts (ours shows none)",
    [](frmDémarre* f) {
        SurfaceTrace* s = f->imgCaractéristique;
        auto notre = [] {
            initTrace();
            figure();
            QCoreApplication::sendPostedEvents();
        };
        notre();
        const Contenu c = contenuTrace(s, true);
        QImage image = s->image();
        EcranPlancher ecran(image, c);
        CompteurPeintures peintures;
        s->installEventFilter(&peintures);
        QCoreApplication::sendPostedEvents();
        const Rapport r = compare(paires(150), notre, [&] {
            peintTraits(image, c);
            ecran.update();
            QCoreApplication::sendPostedEvents();
        });
        s->removeEventFilter(&peintures);
        imprimeRapport("1,000 segments + 100 arcs", r, 1.2);
        verifie(s, c, image, peintures, ecran);
        traceTout();
        QCoreApplication::sendPostedEvents();
    });

}  // namespace
