// The plot picture: a retained image with a user scale in ohms (left, top,
// width, height; the height negative so that X points up), a current drawing
// position, copy or exclusive-or drawing, and the text labels placed over it.
//
// The low-level drawers (dessineLigne, dessineArc) take a Projection, so the
// same element draws on the screen picture and on a printed page.
#pragma once
#include <QHash>
#include <QPen>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPainter;

// Where a label stands from its point (ohms): its top-left corner on the
// point (free texts, point names, captions), or beside an axis, clear of the
// axis line and its tick: centred under a point of the R axis, or right of
// a point of the X axis, centred level with it. The screen and the paper each
// place an axis label with their own measures of its text.
enum class Ancrage : uint8_t { coin, sousAxeR, droiteAxeX };

// 24-bit RGB colour, red in the low byte.
QColor couleurRvb(int32_t c);
int32_t rvbCouleur(const QColor& c);

// Maps ohms to device units: px = ox + (x - gauche) kx, py = oy + (y - haut) ky.
struct Projection {
    double gauche = 0, haut = 0;
    double kx = 1, ky = -1;
    double ox = 0, oy = 0;
    double x(double v) const { return ox + (v - gauche) * kx; }
    double y(double v) const { return oy + (v - haut) * ky; }
};

// Line styles of the elements: 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 transparent, 6 inside solid. unite: device units per
// millimetre of dash (0 = the device's own pixel pattern).
QPen plumeTrait(const QColor& couleur, int16_t style, double largeur, double uniteTiret = 0);

// Draws the segment clipped to limite (device units); nothing reaches the
// device that is not finite.
void dessineLigne(QPainter& p, const Projection& pr, double x1, double y1, double x2, double y2,
                  const QRectF& limite);
// Draws the circle (complet) or the counterclockwise arc a0 -> a1 (radians)
// of radius r about (cx, cy) with the painter's pen and brush.
void dessineArc(QPainter& p, const Projection& pr, double cx, double cy, double r, double a0, double a1,
                bool complet, const QRectF& limite);

class SurfaceTrace : public QWidget {
public:
    explicit SurfaceTrace(QWidget* parent = nullptr);
    ~SurfaceTrace() override;

    // User scale. A zero or non-finite width or height is refused (false)
    // and the scale keeps its value, as does a non-finite left or top.
    float scaleLeft() const { return m_gauche; }
    float scaleTop() const { return m_haut; }
    float scaleWidth() const { return m_largeur; }
    float scaleHeight() const { return m_hauteur; }
    bool setScaleLeft(double v);
    bool setScaleTop(double v);
    bool setScaleWidth(double v);
    bool setScaleHeight(double v);
    // Two-corner scale: upper-left (x1, y1), lower-right (x2, y2).
    bool echelle(double x1, double y1, double x2, double y2);

    const Projection& projection() const;
    double versMondeX(double px) const;
    double versMondeY(double py) const;
    // Ohms per pixel, horizontally and vertically (both positive).
    double ohmsParPixelX() const;
    double ohmsParPixelY() const;

    // Clears the picture; the current position returns to (0, 0).
    void efface();
    // A copy of the picture.
    QImage image();

    int32_t couleurFond() const { return m_fond; }
    int32_t couleurAvantPlan() const { return m_avantPlan; }
    void setCouleurAvantPlan(int32_t c) { m_avantPlan = c; }

    // Drawing mode: 13 copy pen, 7 exclusive or.
    int16_t modeDessin() const { return m_xor ? 7 : 13; }
    void setModeDessin(int16_t mode) { m_xor = mode == 7; }

    double currentX = 0;
    double currentY = 0;

    // Drawing in ohms with the pen of the call; a line moves the current
    // position to its end.
    void ligne(double x1, double y1, double x2, double y2, int32_t couleur, int16_t style = 0,
               int16_t epaisseur = 1);
    // Closed outline through the corners (ohms), pen 1 solid.
    void contour(const std::vector<QPointF>& coins, int32_t couleur);
    // Circle (complet) or arc a0 -> a1; rempli fills it in its colour.
    void cercle(double cx, double cy, double r, double a0, double a1, bool complet, int32_t couleur,
                int16_t style, int16_t epaisseur, bool rempli);
    // One pixel at (x, y).
    void pset(double x, double y, int32_t couleur);

    // Text labels picText(0..n): element 0 is the template, never shown.
    QLabel* etiquette(int i) const;
    QLabel* creeEtiquette(int i);
    void supprimeEtiquette(int i);
    int nombreElementsEtiquettes() const { return int(m_etiquettes.size()); }
    // A redraw clears every label and makes them again: the labels are put
    // aside as they stand on screen, label i is taken back by the next
    // creeEtiquette(i), and libereReserve hides those not taken back.
    void reserveEtiquettes();
    // Puts label i above the picture's other children, as raise() does;
    // left where it is when only labels of higher numbers lie above it.
    // During a redraw (labels put aside) the labels made are stacked once,
    // in their numbers' order, when the redraw ends (libereReserve).
    void eleveEtiquette(int i);
    void libereReserve();
    // libereReserve at the next pass of the event loop (once, however many
    // times it is asked before).
    void libereReserveBientot();
    // A label see-through (the picture paints its text, with a thin outline
    // of its background colour around the glyphs, under the labels that
    // paint themselves) or standing on its own box.
    void rendTransparente(QLabel* l, bool transparente);
    // The label's font takes that family (set only when it differs: a label
    // kept from the last drawing has it).
    void donneFamille(QLabel* l, const QString& famille);
    // The label's text colour (its palette's WindowText), set only when it
    // differs.
    void donneEncre(QLabel* l, const QColor& couleur);
    // Left and top of a label, in ohms.
    void placeEtiquette(QLabel* l, double gauche, double haut);
    static double gaucheEtiquette(const QLabel* l);
    static double hautEtiquette(const QLabel* l);
    // A label placed beside an axis at the point (x, y) in ohms (its left and
    // top follow); the anchor a label keeps, and its point.
    void ancreEtiquette(QLabel* l, Ancrage a, double x, double y);
    static Ancrage ancrageEtiquette(const QLabel* l, double* x = nullptr, double* y = nullptr);
    // Where a label of that size would stand, in pixels of the picture; kept
    // whole inside the picture when its point lies on it.
    QRect rectAncre(QSize taille, Ancrage a, double x, double y) const;
    // Pixels between an axis and the box of a number beside it.
    static constexpr int ecartAxe = 3;
    // The size a label gives itself for that text in that font (its
    // sizeHint), measured once per text and font.
    QSize tailleTexteEtiquette(const QString& texte, const QFont& police) const;
    double largeurEtiquette(QLabel* l) const;  // ohms, positive
    double hauteurEtiquette(QLabel* l) const;  // ohms, positive
    // Width in ohms of a text written in the picture's font.
    double largeurTexte(const QString& texte) const;

    // Height of the frame panel around the picture, in twips; it gives the
    // unit of the point marker.
    double hauteurPanneauTwips = 6375;

    // Mouse handlers: button (1 left, 2 right, 4 middle), shift (1 Shift,
    // 2 Ctrl, 4 Alt), position in ohms.
    std::function<void(int, int, float, float)> sourisBas;
    std::function<void(int, int, float, float)> sourisBouge;
    std::function<void(int, int, float, float)> sourisHaut;
    // Click on a text label (its number).
    std::function<void(int)> cliqueEtiquette;
    std::function<void(int)> survoleEtiquette;

    QSize sizeHint() const override { return QSize(423, 423); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPainter& peintre();
    void fermePeintre();
    void appliqueMode(QPainter& p);
    void replaceEtiquettes();
    void souris(QMouseEvent* e, const std::function<void(int, int, float, float)>& f, bool relache);

    float m_gauche = 0, m_haut = 0, m_largeur = 1, m_hauteur = -1;
    // The projection of the scale and the image's size, made again when
    // either changes.
    mutable Projection m_projection;
    mutable bool m_projectionFaite = false;
    int32_t m_fond = 0xFFFFFF;
    int32_t m_avantPlan = 0;
    bool m_xor = false;
    QImage m_image;
    // The painter on the image stays open from one drawing to the next
    // (starting one allocates its state at every redraw); closed only to
    // copy or resize the image. m_peinturePrevue: a paint is asked for what
    // was drawn since the last one.
    std::unique_ptr<QPainter> m_peintre;
    bool m_peinturePrevue = false;
    int m_modePeintre = -1;
    std::vector<QLabel*> m_etiquettes;
    std::vector<QLabel*> m_reserve;
    int m_boutons = 0;
    bool m_liberationPrevue = false;
    // A redraw is under way: labels put aside, their stacking left to its end.
    bool m_refaitEnCours = false;
    void empileEtiquettes();
    // The screen pens of the last lines and arcs drawn, kept for the next
    // ones (a drawing changes pens between few kinds: a full redraw uses
    // about ten, more than eight).
    const QPen& plumeEcran(int32_t couleur, int16_t style, int16_t epaisseur);
    struct PlumeGardee {
        bool faite = false;
        int32_t couleur = 0;
        int16_t style = 0, epaisseur = 0;
        QPen plume;
    };
    PlumeGardee m_plumes[16];
    int m_plumeTrouvee = 0;  // the slot found last, looked at first
    // The kept pen last set on the painter by a line (nullptr: another).
    const QPen* m_plumePosee = nullptr;
    int m_prochainePlume = 0;
    mutable QFont m_policeBlanc;
    mutable double m_largeurBlanc = -1;  // pixels; -1 not measured
    // Sizes of label texts already measured, in m_policeTailles.
    mutable std::unique_ptr<QLabel> m_mesure;
    mutable QFont m_policeTailles;
    mutable QHash<QString, QSize> m_tailles;
};
