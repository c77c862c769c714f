#include "plot/surface.h"
#include "core/variables.h"
#include "plot/etat_trace.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QStyle>
#include <QTimer>
#include <QVarLengthArray>
#include <cmath>

QColor couleurRvb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int32_t rvbCouleur(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QPen plumeTrait(const QColor& couleur, int16_t style, double largeur, double uniteTiret) {
    QPen plume(couleur);
    plume.setWidthF(largeur);
    plume.setCapStyle(Qt::FlatCap);
    plume.setJoinStyle(Qt::MiterJoin);
    if (uniteTiret > 0 && style >= 1 && style <= 4) {
        // On paper the dashes are measured in millimetres, not in dots.
        QList<qreal> motif;
        const double tiret = 2.0, point = 0.4, espace = 1.0;
        switch (style) {
        case 1: motif = {tiret, espace}; break;
        case 2: motif = {point, espace}; break;
        case 3: motif = {tiret, espace, point, espace}; break;
        case 4: motif = {tiret, espace, point, espace, point, espace}; break;
        }
        const double w = largeur > 0 ? largeur : 1;
        for (qreal& m : motif) m = m * uniteTiret / w;
        plume.setDashPattern(motif);
        return plume;
    }
    switch (style) {
    case 1: plume.setStyle(Qt::DashLine); break;
    case 2: plume.setStyle(Qt::DotLine); break;
    case 3: plume.setStyle(Qt::DashDotLine); break;
    case 4: plume.setStyle(Qt::DashDotDotLine); break;
    case 5: plume.setStyle(Qt::NoPen); break;
    default: plume.setStyle(Qt::SolidLine); break;
    }
    return plume;
}

namespace {

bool fini(double a) { return std::isfinite(a); }

// Liang-Barsky: clips the segment to r; false when nothing is left.
bool decoupe(double& x1, double& y1, double& x2, double& y2, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    // Wholly inside: nothing to cut, the end taken as the cut takes it.
    const double gauche = r.left(), droite = r.right(), haut = r.top(), bas = r.bottom();
    if (x1 >= gauche && x1 <= droite && x2 >= gauche && x2 <= droite && y1 >= haut && y1 <= bas && y2 >= haut &&
        y2 <= bas) {
        x2 = x1 + dx;
        y2 = y1 + dy;
        return true;
    }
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
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

}  // namespace

void dessineLigne(QPainter& p, const Projection& pr, double x1, double y1, double x2, double y2,
                  const QRectF& limite) {
    double a = pr.x(x1), b = pr.y(y1), c = pr.x(x2), d = pr.y(y2);
    if (!fini(a) || !fini(b) || !fini(c) || !fini(d)) return;
    if (!decoupe(a, b, c, d, limite)) return;
    p.drawLine(QLineF(a, b, c, d));
}

void dessineArc(QPainter& p, const Projection& pr, double cx, double cy, double r, double a0, double a1,
                bool complet, const QRectF& limite) {
    const double px = pr.x(cx), py = pr.y(cy);
    const double rx = std::fabs(r * pr.kx), ry = std::fabs(r * pr.ky);
    if (!fini(px) || !fini(py) || !fini(rx) || !fini(ry) || !fini(a0) || !fini(a1)) return;
    // Wholly outside the limit: nothing to draw.
    if (px + rx < limite.left() || px - rx > limite.right() || py + ry < limite.top() ||
        py - ry > limite.bottom())
        return;
    double etendue = a1 - a0;
    while (etendue <= 0) etendue += 2 * PI;
    if (complet) etendue = 2 * PI;
    // The angles are taken counterclockwise as seen: with ky > 0 (y down on
    // the device, X up in ohms) the picture turns them back.
    const bool inverse = (pr.kx > 0) != (pr.ky < 0);
    const double grand = std::max(limite.width(), limite.height()) * 40;
    if (rx < grand && ry < grand && std::fabs(px) < grand * 4 && std::fabs(py) < grand * 4) {
        const QRectF boite(px - rx, py - ry, 2 * rx, 2 * ry);
        if (complet) {
            p.drawEllipse(boite);
            return;
        }
        const double deb = a0 * 180 / PI, et = etendue * 180 / PI;
        p.drawArc(boite, int(std::lround((inverse ? -deb : deb) * 16)), int(std::lround((inverse ? -et : et) * 16)));
        return;
    }
    // A huge circle: only a short piece of it can be seen; walk it in steps
    // whose chord strays less than half a device unit.
    const double rmax = std::max(rx, ry);
    double pas = 2 * std::sqrt(1.0 / rmax);
    const int n = int(std::min(400000.0, std::ceil(etendue / pas)));
    if (n < 1) return;
    pas = etendue / n;
    double xa = px + rx * std::cos(a0), ya = py + (inverse ? 1 : -1) * ry * std::sin(a0);
    for (int i = 1; i <= n; ++i) {
        const double a = a0 + pas * i;
        const double xb = px + rx * std::cos(a), yb = py + (inverse ? 1 : -1) * ry * std::sin(a);
        double x1 = xa, y1 = ya, x2 = xb, y2 = yb;
        if (decoupe(x1, y1, x2, y2, limite)) p.drawLine(QLineF(x1, y1, x2, y2));
        xa = xb;
        ya = yb;
    }
}

namespace {

// Pixels of the picture's background colour kept around a see-through
// label's glyphs.
constexpr int detourage = 1;

// The text in its ink over copies of it shifted by up to detourage pixels
// in the background colour, on a transparent image detourage pixels larger
// on every side.
QImage texteDetoure(const QStaticText& texte, const QFont& police, const QColor& encre, const QColor& fond, qreal dpr) {
    const QSizeF t = texte.size() + QSizeF(2 * detourage, 2 * detourage);
    QImage im((t * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    im.setDevicePixelRatio(dpr);
    im.fill(Qt::transparent);
    QPainter p(&im);
    p.setFont(police);
    p.setPen(fond);
    for (int dx = -detourage; dx <= detourage; ++dx)
        for (int dy = -detourage; dy <= detourage; ++dy)
            if (dx || dy) p.drawStaticText(QPointF(detourage + dx, detourage + dy), texte);
    p.setPen(encre);
    p.drawStaticText(QPointF(detourage, detourage), texte);
    return im;
}

// A label of the picture. Its text is laid out once and kept until the text
// or the font changes: a redraw repaints every label over the picture. A
// see-through label keeps a thin outline of the picture's background colour
// around its glyphs, so that a line crossing it and the text both read; that
// is drawn once into an image kept until the text, font or colours change.
// A number beside an axis also keeps clear the place a sign would take left
// of it (a minus sign and the blank before it, the height of its figures):
// a line that runs up to it ends there, and never reads as its sign.
class EtiquetteTrace : public QLabel {
public:
    // The box leaves room for the outline around the text.
    explicit EtiquetteTrace(QWidget* parent) : QLabel(parent) {
        setContentsMargins(detourage, detourage, detourage, detourage);
    }

    // Its number in picText; the font family it was given.
    int numero = 0;
    QString famille;
    // Left and top in ohms, as last placed.
    double gauche = 0, haut = 0;
    // How it was placed, and its point (ohms) when beside an axis.
    Ancrage ancrage = Ancrage::coin;
    double ancreX = 0, ancreY = 0;

    // Made ready to be painted on the picture (its text laid out again where
    // it changed); false where it has no text to paint.
    bool prete() {
        prepare();
        return !m_source.isEmpty();
    }

    // Draws the text, with its outline when the label is see-through, at
    // the label's place on the picture's painter (made ready first: prete).
    // fond: the picture's background colour; dpr: its device pixel ratio.
    void peintSur(QPainter& p, const QColor& fond, qreal dpr) {
        const QColor& encre = couleurEncre();
        if (m_rendu.isNull() || m_encre != encre || m_fond != fond || m_dpr != dpr || m_alignement != alignment()) {
            m_encre = encre;
            m_fond = fond;
            m_dpr = dpr;
            m_alignement = alignment();
            m_rendu = texteDetoure(m_texte, font(), encre, fond, dpr);
            m_decalage = placeTexte().topLeft() - QPoint(detourage, detourage);
        }
        p.drawImage(pos() + m_decalage, m_rendu);
    }

    // Clears the place of a sign left of a number beside an axis, in the
    // picture's background colour; never on the X axis at axeX (pixels of
    // the picture), which it stops a pixel short of. Made ready first (prete).
    void peintPlaceSigne(QPainter& p, const QColor& fond, double axeX) {
        if (ancrage == Ancrage::coin) return;
        const QRect r = placeSigne(axeX);
        if (!r.isEmpty()) p.fillRect(r, fond);
    }

    // The place of a sign as painted: its box widened leftwards.
    QRect zone(const QRect& boite) const { return boite.adjusted(-largeurSigne(), 0, 0, 0); }

    // A label's foreground is its WindowText (see finie in etiquettes.cpp),
    // read from the palette again only after the palette changed: reading a
    // widget's palette looks up its window's state.
    const QColor& couleurEncre() {
        if (!m_encreConnue) {
            m_encrePalette = palette().color(QPalette::WindowText);
            m_encreConnue = true;
        }
        return m_encrePalette;
    }

protected:
    // A see-through label is painted by the picture: changing it repaints
    // the picture where it was and where it is.
    bool event(QEvent* e) override {
        // The text's place in the label follows its size.
        if (e->type() == QEvent::Resize) m_rendu = QImage();
        if (e->type() == QEvent::PaletteChange) m_encreConnue = false;
        if (e->type() == QEvent::FontChange) {
            m_prepare = false;
            m_largeurSigne = -1;
            m_placeFaite = false;
        }
        if (!updatesEnabled())
            if (QWidget* s = parentWidget()) switch (e->type()) {
                case QEvent::Move: s->update(zone(QRect(static_cast<QMoveEvent*>(e)->oldPos(), size()))); s->update(zone(geometry())); break;
                case QEvent::Resize: s->update(zone(QRect(pos(), static_cast<QResizeEvent*>(e)->oldSize()))); s->update(zone(geometry())); break;
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::FontChange:
                case QEvent::PaletteChange: s->update(zone(geometry())); break;
                default: break;
                }
        return QLabel::event(e);
    }

    void paintEvent(QPaintEvent* e) override {
        if (textFormat() != Qt::PlainText || text().isEmpty() || frameShape() != QFrame::NoFrame || !isEnabled()) {
            QLabel::paintEvent(e);
            return;
        }
        prepare();
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(foregroundRole()));
        p.drawStaticText(placeTexte().topLeft(), m_texte);
    }

private:
    void prepare() {
        // The label keeps the text it was given: unchanged, it shares it.
        const QString t = text();
        const bool meme = (t.constData() == m_source.constData() && t.size() == m_source.size()) || t == m_source;
        if (m_prepare && meme) return;
        m_prepare = true;
        m_source = t;
        m_texte.setText(t);
        m_texte.setTextFormat(Qt::PlainText);
        m_texte.prepare(QTransform(), font());
        m_rendu = QImage();
        m_placeFaite = false;
    }
    QRect placeTexte() const {
        return QStyle::alignedRect(layoutDirection(), QStyle::visualAlignment(layoutDirection(), alignment()),
                                   m_texte.size().toSize(), contentsRect());
    }
    // A minus sign and a blank, in the label's font (pixels).
    int largeurSigne() const {
        if (m_largeurSigne < 0) m_largeurSigne = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(QStringLiteral("- "))));
        return m_largeurSigne;
    }
    // In pixels of the picture: left of the ink of the text, as high as its
    // figures and their outline, and on to the middle of the first figure,
    // whose ink the text puts back (a line between the flag and the foot of
    // a "1" would read as a sign too).
    QRect placeSigne(double axeX) const {
        if (!m_placeFaite) {
            // From the text's top left corner, measured once per text.
            const QFontMetricsF m(font());
            const QRectF encre = m.tightBoundingRect(m_source).translated(0, m.ascent());
            const double milieu = m.horizontalAdvance(m_source.left(1)) / 2;
            m_place = QRectF(QPointF(encre.left() - largeurSigne(), encre.top() - detourage),
                             QPointF(std::max(encre.left(), milieu), encre.bottom() + detourage));
            m_placeFaite = true;
        }
        const QRectF r = m_place.translated(placeTexte().translated(pos()).topLeft());
        const int droite = int(std::floor(r.right()));
        int gauche = int(std::floor(r.left()));
        // Right of the X axis, from the pixel past it.
        if (axeX < droite) gauche = std::max(gauche, int(std::floor(axeX)) + 1);
        return QRect(QPoint(gauche, int(std::floor(r.top()))), QPoint(droite - 1, int(std::ceil(r.bottom())) - 1));
    }

private:
    // Made again after a change of text or font.
    bool m_prepare = false;
    mutable int m_largeurSigne = -1;
    mutable QRectF m_place;
    mutable bool m_placeFaite = false;
    bool m_encreConnue = false;
    QColor m_encrePalette;
    QString m_source;
    QStaticText m_texte;
    // The text with its outline, and where it goes in the label.
    QImage m_rendu;
    QPoint m_decalage;
    QColor m_encre, m_fond;
    qreal m_dpr = 0;
    Qt::Alignment m_alignement;
};
// Where a label paints on the picture.
QRect zonePeinte(const QLabel* l) {
    const auto* e = dynamic_cast<const EtiquetteTrace*>(l);
    return e ? e->zone(l->geometry()) : l->geometry();
}

}  // namespace

SurfaceTrace::SurfaceTrace(QWidget* parent) : QWidget(parent) {
    setObjectName("imgCaractéristique");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 200);
    resize(sizeHint());
    m_image = QImage(size(), QImage::Format_RGB32);
    m_image.fill(couleurRvb(m_fond));
    m_gauche = -20;
    m_haut = 20;
    m_largeur = 40;
    m_hauteur = -40;
    // The template label picText(0).
    auto* modele = new QLabel(this);
    modele->setObjectName("picText(0)");
    modele->hide();
    modele->setAlignment(Qt::AlignCenter);
    // The labels show what is typed, as typed.
    modele->setTextFormat(Qt::PlainText);
    modele->setAutoFillBackground(true);
    QPalette pal = modele->palette();
    pal.setColor(QPalette::Window, QColor(192, 255, 255));
    pal.setColor(QPalette::WindowText, Qt::black);
    modele->setPalette(pal);
    QFont f = modele->font();
    f.setPointSize(8);
    f.setBold(false);
    modele->setFont(f);
    m_etiquettes.push_back(modele);
}

SurfaceTrace::~SurfaceTrace() {
    fermePeintre();
    if (trace.imageTrace == this) trace.imageTrace = nullptr;
}

bool SurfaceTrace::setScaleLeft(double v) {
    if (!fini(v) || std::fabs(v) > 3.4e38) return false;
    m_gauche = float(v);
    m_projectionFaite = false;
    replaceEtiquettes();
    return true;
}
bool SurfaceTrace::setScaleTop(double v) {
    if (!fini(v) || std::fabs(v) > 3.4e38) return false;
    m_haut = float(v);
    m_projectionFaite = false;
    replaceEtiquettes();
    return true;
}
bool SurfaceTrace::setScaleWidth(double v) {
    if (!fini(v) || std::fabs(v) > 3.4e38 || float(v) == 0) return false;
    m_largeur = float(v);
    m_projectionFaite = false;
    replaceEtiquettes();
    return true;
}
bool SurfaceTrace::setScaleHeight(double v) {
    if (!fini(v) || std::fabs(v) > 3.4e38 || float(v) == 0) return false;
    m_hauteur = float(v);
    m_projectionFaite = false;
    replaceEtiquettes();
    return true;
}

bool SurfaceTrace::echelle(double x1, double y1, double x2, double y2) {
    const double l = x2 - x1, h = y2 - y1;
    for (double v : {x1, y1, l, h})
        if (!fini(v) || std::fabs(v) > 3.4e38) return false;
    if (float(l) == 0 || float(h) == 0) return false;
    m_gauche = float(x1);
    m_haut = float(y1);
    m_largeur = float(l);
    m_hauteur = float(h);
    m_projectionFaite = false;
    replaceEtiquettes();
    return true;
}

const Projection& SurfaceTrace::projection() const {
    if (!m_projectionFaite) {
        m_projection = Projection();
        m_projection.gauche = m_gauche;
        m_projection.haut = m_haut;
        m_projection.kx = m_image.width() / double(m_largeur);
        m_projection.ky = m_image.height() / double(m_hauteur);
        m_projectionFaite = true;
    }
    return m_projection;
}

double SurfaceTrace::versMondeX(double px) const { return m_gauche + px * double(m_largeur) / m_image.width(); }
double SurfaceTrace::versMondeY(double py) const { return m_haut + py * double(m_hauteur) / m_image.height(); }
double SurfaceTrace::ohmsParPixelX() const { return std::fabs(double(m_largeur)) / m_image.width(); }
double SurfaceTrace::ohmsParPixelY() const { return std::fabs(double(m_hauteur)) / m_image.height(); }

QPainter& SurfaceTrace::peintre() {
    if (!m_peintre) {
        m_peintre = std::make_unique<QPainter>(&m_image);
        m_peintre->setRenderHint(QPainter::Antialiasing, false);
        m_modePeintre = -1;
        m_plumePosee = nullptr;
    }
    if (!m_peinturePrevue) {
        m_peinturePrevue = true;
        update();
    }
    return *m_peintre;
}

void SurfaceTrace::fermePeintre() {
    if (m_peintre) {
        m_peintre->end();
        m_peintre.reset();
    }
}

void SurfaceTrace::appliqueMode(QPainter& p) {
    if (m_modePeintre == int(m_xor)) return;
    m_modePeintre = int(m_xor);
    p.setCompositionMode(m_xor ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver);
}

void SurfaceTrace::efface() {
    // The painter draws straight into the image's pixels: it stays open.
    m_image.fill(couleurRvb(m_fond));
    currentX = 0;
    currentY = 0;
    update();
}

QImage SurfaceTrace::image() {
    fermePeintre();
    return m_image.copy();
}

// On the picture, as on the screens the program was made for, a pen wider
// than one pixel draws solid whatever its dash style.
static int16_t styleEcran(int16_t style, int16_t epaisseur) {
    return epaisseur > 1 && style >= 1 && style <= 4 ? 0 : style;
}

static QRectF limiteEcran(const QImage& im) { return QRectF(-64, -64, im.width() + 128.0, im.height() + 128.0); }

// style: already the screen's (styleEcran).
const QPen& SurfaceTrace::plumeEcran(int32_t couleur, int16_t style, int16_t epaisseur) {
    const int16_t largeur = epaisseur > 1 ? epaisseur : 1;
    const auto meme = [&](const PlumeGardee& g) {
        return g.faite && g.couleur == couleur && g.style == style && g.epaisseur == largeur;
    };
    if (meme(m_plumes[m_plumeTrouvee])) return m_plumes[m_plumeTrouvee].plume;
    for (int i = 0; i < int(std::size(m_plumes)); ++i)
        if (meme(m_plumes[i])) {
            m_plumeTrouvee = i;
            return m_plumes[i].plume;
        }
    m_plumeTrouvee = m_prochainePlume;
    PlumeGardee& g = m_plumes[m_prochainePlume];
    m_prochainePlume = (m_prochainePlume + 1) % int(std::size(m_plumes));
    // The painter keeps the pen it was given, not this slot's new one.
    if (m_plumePosee == &g.plume) m_plumePosee = nullptr;
    g.plume = plumeTrait(couleurRvb(couleur), style, largeur);
    g.plume.setCosmetic(true);
    g.couleur = couleur;
    g.style = style;
    g.epaisseur = largeur;
    g.faite = true;
    return g.plume;
}

void SurfaceTrace::ligne(double x1, double y1, double x2, double y2, int32_t couleur, int16_t style,
                         int16_t epaisseur) {
    if (fini(x2) && fini(y2)) {
        currentX = x2;
        currentY = y2;
    }
    QPainter& p = peintre();
    appliqueMode(p);
    // A line takes no brush; the pen of the last line is on the painter
    // already when it is the same.
    const QPen& plume = plumeEcran(couleur, styleEcran(style, epaisseur), epaisseur);
    if (m_plumePosee != &plume) {
        p.setPen(plume);
        m_plumePosee = &plume;
    }
    dessineLigne(p, projection(), x1, y1, x2, y2, limiteEcran(m_image));
}

void SurfaceTrace::contour(const std::vector<QPointF>& coins, int32_t couleur) {
    const Projection pr = projection();
    QPolygonF poly;
    for (const QPointF& c : coins) {
        const double x = pr.x(c.x()), y = pr.y(c.y());
        if (!fini(x) || !fini(y)) return;
        poly << QPointF(std::clamp(x, -1e5, 1e5), std::clamp(y, -1e5, 1e5));
    }
    QPainter& p = peintre();
    appliqueMode(p);
    p.setPen(plumeTrait(couleurRvb(couleur), 0, 1));
    m_plumePosee = nullptr;
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(poly);
    if (!coins.empty()) {
        currentX = coins.front().x();
        currentY = coins.front().y();
    }
}

void SurfaceTrace::cercle(double cx, double cy, double r, double a0, double a1, bool complet, int32_t couleur,
                          int16_t style, int16_t epaisseur, bool rempli) {
    QPainter& p = peintre();
    appliqueMode(p);
    p.setPen(plumeEcran(couleur, styleEcran(style == 6 ? 0 : style, epaisseur), epaisseur));
    m_plumePosee = nullptr;
    p.setBrush(rempli ? QBrush(couleurRvb(couleur)) : QBrush(Qt::NoBrush));
    dessineArc(p, projection(), cx, cy, r, a0, a1, complet, limiteEcran(m_image));
    p.setBrush(Qt::NoBrush);
}

void SurfaceTrace::pset(double x, double y, int32_t couleur) {
    const Projection pr = projection();
    const double px = pr.x(x), py = pr.y(y);
    if (!fini(px) || !fini(py)) return;
    currentX = x;
    currentY = y;
    const int ix = int(std::floor(px)), iy = int(std::floor(py));
    if (ix < 0 || iy < 0 || ix >= m_image.width() || iy >= m_image.height()) return;
    QPainter& p = peintre();
    appliqueMode(p);
    p.setPen(QPen(couleurRvb(couleur), 1));
    m_plumePosee = nullptr;
    p.drawPoint(ix, iy);
}

void SurfaceTrace::paintEvent(QPaintEvent*) {
    m_peinturePrevue = false;
    QPainter p(this);
    p.drawImage(0, 0, m_image);
    // The see-through labels with a text, in their stacking order, each made
    // ready once; the others paint themselves above. The places of the
    // numbers' signs first, so that none covers a number beside it.
    const QColor fond = couleurRvb(m_fond);
    const qreal dpr = devicePixelRatioF();
    QVarLengthArray<EtiquetteTrace*, 64> transparentes;
    for (QObject* o : children())
        // Only the labels turn their updates off.
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->updatesEnabled() && !static_cast<QWidget*>(o)->isHidden())
            if (auto* e = static_cast<EtiquetteTrace*>(o); e->prete()) transparentes.append(e);
    const double axeX = projection().x(0);
    for (EtiquetteTrace* e : transparentes) e->peintPlaceSigne(p, fond, fini(axeX) ? axeX : -1e9);
    for (EtiquetteTrace* e : transparentes) e->peintSur(p, fond, dpr);
}

void SurfaceTrace::donneFamille(QLabel* l, const QString& famille) {
    if (!l) return;
    auto* e = dynamic_cast<EtiquetteTrace*>(l);
    if (e && e->famille == famille) return;
    const QFont& f = l->font();
    if (!(f.resolveMask() & QFont::FamiliesResolved) || f.family() != famille) {
        QFont g = f;
        g.setFamily(famille);
        l->setFont(g);
    }
    if (e) e->famille = famille;
}

void SurfaceTrace::donneEncre(QLabel* l, const QColor& couleur) {
    if (!l) return;
    auto* e = dynamic_cast<EtiquetteTrace*>(l);
    if (e ? e->couleurEncre() == couleur : l->palette().color(QPalette::WindowText) == couleur) return;
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, couleur);
    l->setPalette(pal);
}

void SurfaceTrace::rendTransparente(QLabel* l, bool transparente) {
    if (!l || (l->autoFillBackground() != transparente && l->updatesEnabled() != transparente)) return;
    l->setAutoFillBackground(!transparente);
    auto* e = dynamic_cast<EtiquetteTrace*>(l);
    if (!e || l->updatesEnabled() != transparente) return;
    l->setUpdatesEnabled(!transparente);
    if (!l->isHidden()) update(zonePeinte(l));
}

void SurfaceTrace::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (size() == m_image.size() || width() <= 0 || height() <= 0) return;
    fermePeintre();
    QImage nouvelle(size(), QImage::Format_RGB32);
    nouvelle.fill(couleurRvb(m_fond));
    {
        QPainter p(&nouvelle);
        p.drawImage(0, 0, m_image);
    }
    m_image = nouvelle;
    m_projectionFaite = false;
    replaceEtiquettes();
}

void SurfaceTrace::souris(QMouseEvent* e, const std::function<void(int, int, float, float)>& f, bool relache) {
    int bouton = 0;
    const Qt::MouseButtons b = relache ? Qt::MouseButtons(e->button()) : e->buttons();
    if (b & Qt::LeftButton) bouton |= 1;
    if (b & Qt::RightButton) bouton |= 2;
    if (b & Qt::MiddleButton) bouton |= 4;
    if (e->type() == QEvent::MouseButtonPress) bouton = e->button() == Qt::LeftButton    ? 1
                                                        : e->button() == Qt::RightButton ? 2
                                                        : e->button() == Qt::MiddleButton ? 4
                                                                                          : 0;
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    const QPointF pos = e->position();
    if (f) f(bouton, shift, float(versMondeX(pos.x())), float(versMondeY(pos.y())));
}

void SurfaceTrace::mousePressEvent(QMouseEvent* e) { souris(e, sourisBas, false); }
void SurfaceTrace::mouseMoveEvent(QMouseEvent* e) { souris(e, sourisBouge, false); }
void SurfaceTrace::mouseReleaseEvent(QMouseEvent* e) { souris(e, sourisHaut, true); }

bool SurfaceTrace::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
        t != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(o, e);
    // The labels take their own mouse: nothing reaches the picture under them.
    for (int i = 1; i < int(m_etiquettes.size()); ++i) {
        if (m_etiquettes[i] != o) continue;
        if (t == QEvent::MouseButtonPress && cliqueEtiquette) cliqueEtiquette(i);
        if (t == QEvent::MouseMove && survoleEtiquette) survoleEtiquette(i);
        return true;
    }
    return QWidget::eventFilter(o, e);
}

QLabel* SurfaceTrace::etiquette(int i) const {
    if (i < 0 || i >= int(m_etiquettes.size())) return nullptr;
    return m_etiquettes[i];
}

QLabel* SurfaceTrace::creeEtiquette(int i) {
    if (i <= 0) return nullptr;
    if (i >= int(m_etiquettes.size())) m_etiquettes.resize(i + 1, nullptr);
    if (m_etiquettes[i]) return m_etiquettes[i];
    QLabel* modele = m_etiquettes[0];
    if (i < int(m_reserve.size()) && m_reserve[i]) {
        QLabel* l = m_reserve[i];
        m_reserve[i] = nullptr;
        m_etiquettes[i] = l;
        return l;
    }
    auto* l = new EtiquetteTrace(this);
    l->numero = i;
    l->setObjectName(QStringLiteral("picText(%1)").arg(i));
    l->setFont(modele->font());
    l->setPalette(modele->palette());
    l->setAutoFillBackground(true);
    l->setAlignment(modele->alignment());
    l->setTextFormat(modele->textFormat());
    l->setMouseTracking(true);
    l->installEventFilter(this);
    l->hide();
    m_etiquettes[i] = l;
    return l;
}

void SurfaceTrace::supprimeEtiquette(int i) {
    if (i <= 0 || i >= int(m_etiquettes.size()) || !m_etiquettes[i]) return;
    // A see-through label is painted by the picture: repainted where it stood.
    if (!m_etiquettes[i]->isHidden()) update(zonePeinte(m_etiquettes[i]));
    delete m_etiquettes[i];
    m_etiquettes[i] = nullptr;
    while (m_etiquettes.size() > 1 && !m_etiquettes.back()) m_etiquettes.pop_back();
}

void SurfaceTrace::reserveEtiquettes() {
    m_refaitEnCours = true;
    if (m_reserve.size() < m_etiquettes.size()) m_reserve.resize(m_etiquettes.size(), nullptr);
    for (size_t i = 1; i < m_etiquettes.size(); ++i) {
        QLabel* l = m_etiquettes[i];
        if (!l) continue;
        // A label put aside earlier and never taken back gives way.
        if (m_reserve[i] && !m_reserve[i]->isHidden()) update(zonePeinte(m_reserve[i]));
        delete m_reserve[i];
        m_reserve[i] = l;
    }
    m_etiquettes.resize(1);
}

void SurfaceTrace::eleveEtiquette(int i) {
    QLabel* l = etiquette(i);
    if (!l || i <= 0 || m_refaitEnCours) return;
    const QObjectList& enfants = children();
    const qsizetype place = enfants.indexOf(l);
    bool enPlace = place >= 0;
    for (qsizetype k = place + 1; enPlace && k < enfants.size(); ++k) {
        const auto it = std::find(m_etiquettes.begin() + 1, m_etiquettes.end(), enfants[k]);
        enPlace = it != m_etiquettes.end() ? it - m_etiquettes.begin() > i
                                           : std::find(m_reserve.begin(), m_reserve.end(), enfants[k]) != m_reserve.end();
    }
    if (!enPlace) l->raise();
}

void SurfaceTrace::libereReserveBientot() {
    if (m_liberationPrevue) return;
    m_liberationPrevue = true;
    QTimer::singleShot(0, this, [this] {
        m_liberationPrevue = false;
        libereReserve();
    });
}

void SurfaceTrace::libereReserve() {
    for (QLabel* l : m_reserve)
        if (l && !l->isHidden()) l->hide();
    if (m_refaitEnCours) {
        m_refaitEnCours = false;
        empileEtiquettes();
    }
}

// The labels of the drawing above one another in their numbers' order, as
// raising each in turn when it was made leaves them; raised only when they
// stand otherwise.
void SurfaceTrace::empileEtiquettes() {
    int precedent = 0;
    bool enOrdre = true;
    for (QObject* o : children()) {
        const auto* e = dynamic_cast<const EtiquetteTrace*>(o);
        if (!e || e->numero <= 0 || e->numero >= int(m_etiquettes.size()) || m_etiquettes[size_t(e->numero)] != e)
            continue;
        enOrdre = enOrdre && e->numero > precedent;
        precedent = e->numero;
    }
    if (enOrdre) return;
    for (size_t i = 1; i < m_etiquettes.size(); ++i)
        if (m_etiquettes[i]) m_etiquettes[i]->raise();
}

void SurfaceTrace::placeEtiquette(QLabel* l, double gauche, double haut) {
    if (!l || !fini(gauche) || !fini(haut)) return;
    if (auto* e = dynamic_cast<EtiquetteTrace*>(l)) {
        e->gauche = gauche;
        e->haut = haut;
        e->ancrage = Ancrage::coin;
    } else {
        l->setProperty("gauche", gauche);
        l->setProperty("haut", haut);
    }
    l->move(rectAncre(l->size(), Ancrage::coin, gauche, haut).topLeft());
}

QRect SurfaceTrace::rectAncre(QSize taille, Ancrage a, double x, double y) const {
    const Projection pr = projection();
    const double px = pr.x(x), py = pr.y(y);
    if (!fini(px) || !fini(py)) return {};
    const int ix = int(std::lround(std::clamp(px, -1e6, 1e6))), iy = int(std::lround(std::clamp(py, -1e6, 1e6)));
    QPoint p(ix, iy);
    if (a == Ancrage::sousAxeR) p = QPoint(ix - taille.width() / 2, iy + ecartAxe);
    if (a == Ancrage::droiteAxeX) p = QPoint(ix + ecartAxe, iy - taille.height() / 2);
    // A label whose point lies on the plot is kept whole inside it, so that
    // a tick at an edge or a point near one keeps all of its text.
    if (ix >= 0 && ix <= width() && iy >= 0 && iy <= height()) {
        p.setX(std::max(0, std::min(p.x(), width() - taille.width())));
        p.setY(std::max(0, std::min(p.y(), height() - taille.height())));
    }
    return QRect(p, taille);
}

void SurfaceTrace::ancreEtiquette(QLabel* l, Ancrage a, double x, double y) {
    auto* e = dynamic_cast<EtiquetteTrace*>(l);
    if (!e || a == Ancrage::coin) {
        placeEtiquette(l, x, y);
        return;
    }
    if (!fini(x) || !fini(y)) return;
    const QRect r = rectAncre(l->size(), a, x, y);
    if (r.isNull()) return;
    e->ancrage = a;
    e->ancreX = x;
    e->ancreY = y;
    e->gauche = versMondeX(r.left());
    e->haut = versMondeY(r.top());
    if (l->pos() != r.topLeft()) l->move(r.topLeft());
}

Ancrage SurfaceTrace::ancrageEtiquette(const QLabel* l, double* x, double* y) {
    const auto* e = dynamic_cast<const EtiquetteTrace*>(l);
    if (!e) return Ancrage::coin;
    if (x) *x = e->ancreX;
    if (y) *y = e->ancreY;
    return e->ancrage;
}

QSize SurfaceTrace::tailleTexteEtiquette(const QString& texte, const QFont& police) const {
    if (!m_mesure) {
        // Never shown, and no child of the picture: it stays out of the
        // labels' stacking.
        m_mesure = std::make_unique<EtiquetteTrace>(nullptr);
        m_mesure->setTextFormat(Qt::PlainText);
    }
    if (m_policeTailles != police || m_tailles.size() > 1000) {
        m_tailles.clear();
        m_policeTailles = police;
        m_mesure->setFont(police);
    }
    if (const auto it = m_tailles.constFind(texte); it != m_tailles.cend()) return *it;
    m_mesure->setText(texte);
    return *m_tailles.insert(texte, m_mesure->sizeHint());
}

double SurfaceTrace::gaucheEtiquette(const QLabel* l) {
    if (const auto* e = dynamic_cast<const EtiquetteTrace*>(l)) return e->gauche;
    return l ? l->property("gauche").toDouble() : 0;
}
double SurfaceTrace::hautEtiquette(const QLabel* l) {
    if (const auto* e = dynamic_cast<const EtiquetteTrace*>(l)) return e->haut;
    return l ? l->property("haut").toDouble() : 0;
}

double SurfaceTrace::largeurEtiquette(QLabel* l) const {
    if (!l) return 0;
    return l->sizeHint().width() * ohmsParPixelX();
}

double SurfaceTrace::hauteurEtiquette(QLabel* l) const {
    if (!l) return 0;
    return l->sizeHint().height() * ohmsParPixelY();
}

double SurfaceTrace::largeurTexte(const QString& texte) const {
    if (texte == QLatin1String(" ")) {
        // The blank that sets the R axis name apart, asked at every redraw.
        if (m_largeurBlanc < 0 || m_policeBlanc != font()) {
            m_policeBlanc = font();
            m_largeurBlanc = QFontMetricsF(m_policeBlanc).horizontalAdvance(texte);
        }
        return m_largeurBlanc * ohmsParPixelX();
    }
    return QFontMetricsF(font()).horizontalAdvance(texte) * ohmsParPixelX();
}

void SurfaceTrace::replaceEtiquettes() {
    for (size_t i = 1; i < m_etiquettes.size(); ++i) {
        QLabel* l = m_etiquettes[i];
        if (!l) continue;
        double x = 0, y = 0;
        const Ancrage a = ancrageEtiquette(l, &x, &y);
        if (a == Ancrage::coin)
            placeEtiquette(l, gaucheEtiquette(l), hautEtiquette(l));
        else
            ancreEtiquette(l, a, x, y);
    }
}
