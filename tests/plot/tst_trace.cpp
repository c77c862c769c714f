// Plot engine: transforms and zooms, tick steps, element lists, segments and
// circles on the screen and on paper, text labels.
#include "outils_test.h"

#include "core/options.h"
#include "core/variables.h"
#include "relaycalc/reglages.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "plot/axes.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/etiquettes.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "core/etat_impression.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <memory>

// Lets a Segment travel in a QVariant, which the test tables need to store it in a column and to
// fetch it back.
Q_DECLARE_METATYPE(Segment)

namespace {

// A page that records the lines drawn on it (device units = millimetres).
class MoteurEnregistreur : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating what an engine says it lacks, so the
    // drawing calls reach this one directly.
    MoteurEnregistreur() : QPaintEngine(AllFeatures) {}
    // The two lists run in step: plumes[i] is the pen that lignes[i] was drawn with.
    QList<QLineF> lignes;
    QList<QPen> plumes;
    QPen plume;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The painter reports a state change before the next drawing. The pen is read when the change
    // concerns it and kept otherwise, so a line drawn without a new pen is recorded with the last
    // one.
    void updateState(const QPaintEngineState& s) override {
        if (s.state() & DirtyPen) plume = s.pen();
    }
    // One call may bring several lines; each is recorded with its own copy of the current pen to
    // keep both lists the same length.
    void drawLines(const QLineF* l, int n) override {
        for (int i = 0; i < n; ++i) {
            lignes << l[i];
            plumes << plume;
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Polygons are dropped, so a shape that reaches the engine as one leaves nothing in the list
    // of lines.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }
};

class PageEnregistree : public QPaintDevice {
public:
    // Mutable because paintEngine() is const but has to give out a pointer through which the
    // painter changes the engine. The page owns its engine, so the recorded lines last as long as
    // the page.
    mutable MoteurEnregistreur moteur;
    QPaintEngine* paintEngine() const override { return &moteur; }

protected:
    // The page measures 210 by 297 units for 210 by 297 millimetres, so a recorded coordinate can
    // be read directly in millimetres. One unit per millimetre is 25.4 per inch, given here as the
    // whole number 25.
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return 210;
        case PdmHeight: return 297;
        case PdmWidthMM: return 210;
        case PdmHeightMM: return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 25;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this value by the same scale, so the page gets a pixel ratio of exactly 1.
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// Takes left, top, width and height in that order. The height is negative because values grow
// upwards while the screen runs downwards: -20, 20, 40, -40 shows -20 to 20 on both axes.
void fenetre(SurfaceTrace& s, double g, double h, double l, double ht) {
    s.setScaleLeft(g);
    s.setScaleTop(h);
    s.setScaleWidth(l);
    s.setScaleHeight(ht);
}

// Goes through cplxRect, as the plot's own points do, so a coordinate beyond its limits comes back
// limited and not as written.
Complexe pt(double x, double y) {
    Complexe c;
    cplxRect(c, x, y);
    return c;
}

// The default colour 255 is red: the red part sits in the lowest byte, as the pixel checks of the
// screen tests confirm.
Segment seg(double x1, double y1, double x2, double y2, int32_t couleur = 255, int16_t style = 0,
            int16_t epaisseur = 1) {
    Segment s;
    remplitSegment(s, pt(x1, y1), pt(x2, y2), couleur, style, epaisseur);
    return s;
}

}  // namespace

// The plot functions take no surface as a parameter: they work on the globals trace, core,
// impression and options. Each test therefore gets a new surface, registered in trace.imageTrace,
// calls the functions, and then reads either the lists they filled, the surface's picture or a
// page put in trace.peintrePage. The numbered lists start at 1.
class TstTrace : public QObject {
    Q_OBJECT
    std::unique_ptr<SurfaceTrace> surface;

private slots:
    void initTestCase() { preparationTest(); }
    // The starting window shows -20 to 20 ohms on both axes in 400 by 400 pixels, about 10 pixels
    // per ohm. Expected figures that name no window of their own rest on it.
    void init() {
        nettoyageTest();
        surface = std::make_unique<SurfaceTrace>();
        surface->resize(400, 400);
        fenetre(*surface, -20, 20, 40, -40);
        // A bare pointer to an object the test class owns: it has to be set again for each new
        // surface.
        trace.imageTrace = surface.get();
        core.traceInitialise = true;
        core.fenetreInitialisee = true;
        impression.nomPolice = "Arial";
    }
    void cleanup() {
        // The paper tests put the address of a local painter here. It is cleared in this place so
        // that it does not outlive the test, even one stopped by a failed check.
        trace.peintrePage = nullptr;
        surface.reset();
    }

    void transformsPage() {
        // The frame is given as left, top, width and height in millimetres. Its 140 mm for 40 ohms
        // make 3.5 mm per ohm, so 0 falls at (0 + 20) × 3.5 + 35 = 105 across and (20 - 0) × 3.5 +
        // 60 = 130 down.
        impression.cadreDessin = {35, 60, 140, 120};
        QCOMPARE(mesureEchelle(), 3.5);
        QCOMPARE(mondeVersPageX(0), 105.0);
        QCOMPARE(mondeVersPageY(0), 130.0);
        // 200 lies below the frame, which ends at 180: the conversion does not clip, that is left
        // to the drawing.
        QCOMPARE(mondeVersPageY(-20), 200.0);
        QCOMPARE(pageVersMondeX(105), 0.0);
        QCOMPARE(pageVersMondeY(130), 0.0);
        // On the screen the conversion changes nothing, because the surface takes coordinates in
        // ohms and scales them itself.
        QCOMPARE(mondeVersEcranX(7.5), 7.5);
        QCOMPARE(mondeVersEcranY(-3), -3.0);
    }

    void zooms_data() {
        QTest::addColumn<QString>("zoom");
        QTest::addColumn<QList<double>>("avant");  // left, top, width, height
        QTest::addColumn<double>("n1");
        QTest::addColumn<QList<double>>("apres");
        const QList<double> defaut{-20, 20, 40, -40};
        // The ideal zoom reaches 1.5 times the distance n1 on each side of the origin: 150 gives
        // 225. The reach is held at 300, which 200 meets exactly and 250 and 500 exceed. A
        // distance of 0 leaves the window as it is.
        QTest::newRow("idéal 150") << "ideal" << defaut << 150.0 << QList<double>{-225, 225, 450, -450};
        QTest::newRow("idéal 500 plafonné") << "ideal" << defaut << 500.0 << QList<double>{-300, 300, 600, -600};
        QTest::newRow("idéal 200") << "ideal" << defaut << 200.0 << QList<double>{-300, 300, 600, -600};
        QTest::newRow("idéal 250 plafonné") << "ideal" << defaut << 250.0 << QList<double>{-300, 300, 600, -600};
        QTest::newRow("idéal nul") << "ideal" << defaut << 0.0 << defaut;
        QTest::newRow("avant") << "avant" << defaut << 0.0 << QList<double>{-10, 10, 20, -20};
        QTest::newRow("arrière") << "arriere" << defaut << 0.0 << QList<double>{-40, 40, 80, -80};
        // A window from 40 to 60 becomes -5 to 5: zooming in halves the size and also brings the
        // origin back to the centre.
        QTest::newRow("avant recentre") << "avant" << QList<double>{40, 40, 20, -20} << 0.0
                                        << QList<double>{-5, 5, 10, -10};
    }
    void zooms() {
        QFETCH(QString, zoom);
        QFETCH(QList<double>, avant);
        QFETCH(double, n1);
        QFETCH(QList<double>, apres);
        fenetre(*surface, avant[0], avant[1], avant[2], avant[3]);
        // 0.6 and 0.8 make a point at distance n1 exactly, so the zoom has to use the distance:
        // for 150, the coordinates alone are 90 and 120 and would give another window.
        reseau.pointsNevralgiques[1] = pt(n1 * 0.6, n1 * 0.8);
        if (zoom == "ideal") zoomIdeal();
        if (zoom == "avant") zoomAvant();
        if (zoom == "arriere") zoomArriere();
        QCOMPARE(double(surface->scaleLeft()), apres[0]);
        QCOMPARE(double(surface->scaleTop()), apres[1]);
        QCOMPARE(double(surface->scaleWidth()), apres[2]);
        QCOMPARE(double(surface->scaleHeight()), apres[3]);
        // The zoom redraws the axes.
        QCOMPARE(trace.nbSegments, 2);
    }

    void zoomPersonnalise_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<QList<double>>("apres");
        // From the anchor (10, 5) the mouse is 4 away across and 6 down. The larger distance, 6,
        // becomes the half side of a square centred on the anchor: left 10 - 6 = 4, top 5 + 6 =
        // 11, sides of 12. The next row reaches the same square with 6 across and 4 up.
        QTest::newRow("dy plus grand") << 14.0f << -1.0f << QList<double>{4, 11, 12, -12};
        QTest::newRow("dx plus grand") << 16.0f << 9.0f << QList<double>{4, 11, 12, -12};
        // The mouse has not left the anchor: a window of no size could not be scaled, so the old
        // one stays.
        QTest::newRow("taille nulle") << 10.0f << 5.0f << QList<double>{-20, 20, 40, -40};
    }
    // This method hides the plot function of the same name, so the call below needs the leading ::
    // to reach the function and not the test.
    void zoomPersonnalise() {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(QList<double>, apres);
        trace.ancreX = 10;
        trace.ancreY = 5;
        ::zoomPersonnalise(x, y);
        QCOMPARE(double(surface->scaleLeft()), apres[0]);
        QCOMPARE(double(surface->scaleTop()), apres[1]);
        QCOMPARE(double(surface->scaleWidth()), apres[2]);
        QCOMPARE(double(surface->scaleHeight()), apres[3]);
    }

    void cadreSouris() {
        // Drawn twice in exclusive-or the frame leaves the picture as it was.
        const QImage avant = surface->image();
        trace.ancreX = 0;
        trace.ancreY = 0;
        // Mode 7 is the exclusive-or drawing that the second call relies on to undo the first.
        surface->setModeDessin(7);
        traceCadreSouris(5, 3, 255);
        QVERIFY(surface->image() != avant);
        traceCadreSouris(5, 3, 255);
        QCOMPARE(surface->image(), avant);
        // Squared while a custom zoom is armed: the top edge at y = 5 is drawn.
        trace.zoomCadre = true;
        traceCadreSouris(5, 3, 255);
        const QImage carre = surface->image();
        const Projection p = surface->projection();
        // The mouse is 5 across and 3 up, so a squared frame has its top edge at 5 and not at 3.
        // Red in exclusive-or on white gives (0, 255, 255), the colour looked for. The row may be
        // one pixel off because the position is cut to a whole number.
        bool bordHaut = false;
        for (int dy = -1; dy <= 1; ++dy)
            bordHaut |= carre.pixelColor(int(p.x(0)), int(p.y(5)) + dy) == QColor(0, 255, 255);
        QVERIFY(bordHaut);
    }

    void pasGraduation_data() {
        QTest::addColumn<double>("largeur");
        QTest::addColumn<double>("hauteur");
        QTest::addColumn<int>("pas");
        // The step starts from a tenth of the smaller side, the p in the row names, and is then
        // rounded to a handy number: 590 gives 59, hence 60. The two oblong windows give 5 like
        // the 40 by 40 one, so the longer side does not count.
        QTest::newRow("défaut") << 40.0 << -40.0 << 5;
        QTest::newRow("20 ohms") << 20.0 << -20.0 << 1;
        QTest::newRow("25 ohms") << 25.0 << -25.0 << 5;
        QTest::newRow("zoom idéal maximal") << 600.0 << -600.0 << 50;
        QTest::newRow("plus large que haut") << 400.0 << -40.0 << 5;
        QTest::newRow("plus haut que large") << 40.0 << -400.0 << 5;
        QTest::newRow("p 59") << 590.0 << -590.0 << 60;
        QTest::newRow("p 63") << 630.0 << -630.0 << 75;
        QTest::newRow("p 138") << 1380.0 << -1380.0 << 150;
        QTest::newRow("p 599") << 5990.0 << -5990.0 << 600;
        // The rounding gets coarser here: 599 goes up to 600 but 600 goes down to 500, so a larger
        // window may have a smaller step.
        QTest::newRow("p 600") << 6000.0 << -6000.0 << 500;
        QTest::newRow("p 1375") << 13750.0 << -13750.0 << 1500;
        QTest::newRow("p 1500") << 15000.0 << -15000.0 << 2000;
        // 32500 still fits in a 16-bit integer, whose largest value is 32767; the 40000 of the
        // next row does not, and the step passed in is used in its place.
        QTest::newRow("pas trop grand") << 325000.0 << -325000.0 << 32500;
        QTest::newRow("estimation trop grande") << 400000.0 << -400000.0 << 5;  // 7 kept, then rounded
    }
    void pasGraduation() {
        QFETCH(double, largeur);
        QFETCH(double, hauteur);
        QFETCH(int, pas);
        // The last argument is the step in force before the call, a value of 7 that no rounded
        // step has, so its use in the last row can be told apart.
        QCOMPARE(int(pasGraduationFenetre(largeur, hauteur, 7)), pas);
    }

    void axesFenetreDefaut() {
        traceAxes();
        QCOMPARE(trace.nbSegments, 2);
        // The R axis runs from the left edge to the right one, the X axis from the top edge down
        // to the bottom one.
        QCOMPARE(trace.listeSegments[1].origine.re, -20.0);
        QCOMPARE(trace.listeSegments[1].extremite.re, 20.0);
        QCOMPARE(trace.listeSegments[2].origine.im, 20.0);
        QCOMPARE(trace.listeSegments[2].extremite.im, -20.0);
        QCOMPARE(trace.pasGraduation, int16_t(5));
        QCOMPARE(trace.nbPoints, 20);  // 0, 5, ..., 20 in each of four runs
        // Four captions, then four numbers in each of the four runs: the tick at 0 counts as a
        // point but gets no number.
        QCOMPARE(trace.nombreEtiquettes, int16_t(4 + 16));
        QStringList textes;
        // The numbering is relied on elsewhere in these tests: labels 1 to 4 are the unit's two
        // parts and the axis names, and the tick numbers begin at 5.
        for (int i = 1; i <= trace.nombreEtiquettes; ++i) textes << etiquetteTrace(i)->text();
        QCOMPARE(textes.mid(0, 8), (QStringList{"Ω", " P", "R ", "X ", "5", "10", "15", "20"}));
        QCOMPARE(textes.mid(8, 4), (QStringList{"-5", "-10", "-15", "-20"}));
        // Unit at the top right, 2 ohms below the top, right edge 5 ohms in.
        QLabel* p = etiquetteTrace(2);
        QCOMPARE(hautEtiquette(p), 18.0);
        // The window ends at 20, so a right edge 5 ohms in means 15. The label's width is asked
        // for in ohms, like its position.
        QVERIFY(std::fabs(gaucheEtiquette(p) + surface->largeurEtiquette(p) - 15) < 1e-9);
        QVERIFY(gaucheEtiquette(etiquetteTrace(1)) < gaucheEtiquette(p));
        // "R " lies below the R axis, "X " left of the X axis.
        QVERIFY(hautEtiquette(etiquetteTrace(3)) < 0);
        QVERIFY(std::fabs(gaucheEtiquette(etiquetteTrace(4)) + surface->largeurEtiquette(etiquetteTrace(4))) < 1e-9);
    }

    void axesHorsOrigine() {
        // The window shows 40 to 60 across and 20 to 40 up, so the origin is outside it. The ticks
        // are still counted from 0: 61 points up to 60 on the R axis and 41 up to 40 on the X
        // axis, with no run on the negative sides.
        fenetre(*surface, 40, 40, 20, -20);
        traceAxes();
        QCOMPARE(trace.pasGraduation, int16_t(1));
        QCOMPARE(trace.nbPoints, 61 + 41);
        QCOMPARE(trace.listePoints[61].re, 60.0);
        QCOMPARE(trace.listePoints[62].im, 0.0);
        QCOMPARE(trace.listePoints[102].im, 40.0);
    }

    void graduationsBornees() {
        // Far beyond what a 16-bit step covers: the ticks stay bounded.
        fenetre(*surface, -4e8, 4e8, 8e8, -8e8);
        traceAxes();
        // Four runs, each with at most maxGraduations ticks and the one at 0.
        QVERIFY(trace.nbPoints <= 4 * (maxGraduations + 1));
        QVERIFY(trace.nbPoints >= 4);
        QCOMPARE(pasBorne(5, 20), 5.0);
        // A step of 5 over 20000 would make 4000 ticks; 200 brings them down to 100. Over 4e8, 5e6
        // makes 80. A step that already gives few enough, such as 5 over 20, is returned as it is.
        QCOMPARE(pasBorne(5, 20000), 200.0);
        QCOMPARE(pasBorne(32000, 4e8), 5e6);
    }

    void listesApresFigure() {
        traceAxes();
        // The axes have already filled the lists, so what follows is counted from here.
        const int32_t segmentsAxes = trace.nbSegments, pointsAxes = trace.nbPoints;
        ajouteSegment(pt(0, 0), pt(3, 4), 255, 1, 2);
        traceSegment(trace.dernierSegment, false);
        // The three points are the centre, the start and the end of the arc.
        ajouteCercle(pt(1, 1), pt(4, 1), pt(1, 4), 65280, 0, 1);
        traceCercle(trace.dernierCercle, true, false);
        ajoutePoint(2500, 7);
        QCOMPARE(trace.nbSegments, segmentsAxes + 1);
        // One more than the count, because slot 0 is not used and the first segment is at index 1.
        QCOMPARE(int(trace.listeSegments.size()), trace.nbSegments + 1);
        QCOMPARE(trace.listeSegments[trace.nbSegments].extremite.im, 4.0);
        QCOMPARE(trace.listeSegments[trace.nbSegments].styleTrait, int16_t(1));
        QCOMPARE(trace.dernierSegment.epaisseur, int16_t(2));
        QCOMPARE(trace.nbCercles, 1);
        QCOMPARE(trace.listeCercles[1].debut.re, 4.0);
        QCOMPARE(trace.nbPoints, pointsAxes + 1);
        QCOMPARE(trace.dernierPoint.re, 1000.0);  // limited as cplxRect limits it
        // The anchor follows the last circle drawn.
        QCOMPARE(trace.ancreX, 1.0f);
        // Measured from the anchor, which stands at the circle's centre (1, 1): 3 across and 4 up
        // make 5.
        QCOMPARE(mesureRayon(4, 5), 5.0f);
        videListes();
        QCOMPARE(trace.nbSegments, 0);
        QCOMPARE(trace.nbCercles, 0);
        QCOMPARE(trace.nbPoints, 0);
        QCOMPARE(trace.nombreEtiquettes, int16_t(0));
        // Slot 0 survives the clearing, so the next point added is again number 1.
        QCOMPARE(int(trace.listePoints.size()), 1);
        ajoutePoint(1, 2);
        QCOMPARE(trace.listePoints[1].im, 2.0);
    }

    void segmentsEcran() {
        const Projection p = surface->projection();
        // Three pixels thick, so that the pixel read below lies in the line although its position
        // is cut to a whole number.
        ajouteSegment(pt(-10, 5), pt(10, 5), 255, 0, 3);
        traceSegment(trace.dernierSegment, false);
        const QImage im = surface->image();
        QCOMPARE(im.pixelColor(int(p.x(0)), int(p.y(5))), QColor(255, 0, 0));
        QCOMPARE(im.pixelColor(int(p.x(15)), int(p.y(5))), QColor(255, 255, 255));
        // Drawing a segment leaves the current position at its end point.
        QCOMPARE(surface->currentX, 10.0);
        // Far outside the window: nothing drawn, nothing breaks.
        ajouteSegment(pt(-1000, 1e30), pt(1000, -1e30), 0, 0, 1);
        traceSegment(trace.dernierSegment, false);
    }

    // The picture's painter stays open from one drawing to the next: what is
    // drawn after a paint is painted again, and a clearing clears what that
    // painter drew.
    void peintureApresChaqueDessin() {
        // Counts the surface's paint events as they pass. Returning false lets each go on to the
        // surface, which still has to paint itself.
        struct Compteur : QObject {
            int peintures = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) ++peintures;
                return false;
            }
        } compteur;
        surface->show();
        // A window not yet exposed gets no paint events, and the counts below would stay at 0.
        QVERIFY(QTest::qWaitForWindowExposed(surface.get(), delaiBloque));
        surface->installEventFilter(&compteur);
        const Projection p = surface->projection();
        // Reads what the widget paints, not the picture it keeps: a drawing stored but not painted
        // again would go unseen through image() alone.
        const auto couleurA = [&](double x, double y) {
            return surface->grab().toImage().pixelColor(int(p.x(x)), int(p.y(y)));
        };
        for (const auto& [y, couleur] : {std::pair{5.0, QColor(255, 0, 0)}, std::pair{-5.0, QColor(0, 0, 255)}}) {
            // Set back to 0 before each drawing, so that a paint caused by an earlier one cannot
            // satisfy the check.
            compteur.peintures = 0;
            ajouteSegment(pt(-10, y), pt(10, y), rvbCouleur(couleur), 0, 3);
            traceSegment(trace.dernierSegment, false);
            // Repaints are asked for through posted events; they have to be delivered before the
            // count is read.
            QCoreApplication::sendPostedEvents();
            QVERIFY(compteur.peintures > 0);
            QCOMPARE(couleurA(0, y), couleur);
        }
        compteur.peintures = 0;
        // The red line is looked for in the painted widget and the blue one in the stored picture,
        // so the clearing is checked in both. The black line that follows shows that drawing still
        // works afterwards.
        surface->efface();
        QCoreApplication::sendPostedEvents();
        QVERIFY(compteur.peintures > 0);
        QCOMPARE(couleurA(0, 5), QColor(Qt::white));
        QCOMPARE(surface->image().pixelColor(int(p.x(0)), int(p.y(-5))), QColor(Qt::white));
        ajouteSegment(pt(0, -10), pt(0, 10), 0, 0, 3);
        traceSegment(trace.dernierSegment, false);
        QCOMPARE(surface->image().pixelColor(int(p.x(0)), int(p.y(5))), QColor(Qt::black));
        surface->removeEventFilter(&compteur);
    }

    void segmentsPapier_data() {
        QTest::addColumn<Segment>("s");
        QTest::addColumn<QList<QLineF>>("lignes");
        // Window -20..20, frame (35, 60, 140, 120): x -> (x + 20) 3.5 + 35,
        // y -> (20 - y) 3.5 + 60; the frame shows X from 20 down to -14.2857.
        QTest::newRow("à gauche") << seg(-40, 0, -25, 5) << QList<QLineF>{};
        QTest::newRow("à droite") << seg(25, 0, 40, 5) << QList<QLineF>{};
        QTest::newRow("au-dessus") << seg(-5, 25, 5, 30) << QList<QLineF>{};
        // Inside the window, whose bottom is at -20, but below the frame, which stops at -14.2857:
        // the frame decides what is printed.
        QTest::newRow("au-dessous") << seg(-5, -15, 5, -19) << QList<QLineF>{};
        // Neither end is beyond one and the same side, so the crossing has to be worked out: at
        // the left edge, x = -20, the segment is already at 23.3, above the top at 20. It passes
        // outside the corner.
        QTest::newRow("coin extérieur") << seg(-30, 10, -15, 30) << QList<QLineF>{};
        // A segment that starts on the edge itself is kept whole.
        QTest::newRow("sur le bord") << seg(-20, 0, 0, 0) << QList<QLineF>{QLineF(35, 130, 105, 130)};
        QTest::newRow("vertical") << seg(0, 20, 0, -20) << QList<QLineF>{QLineF(105, 60, 105, 180)};
        // Cut at both ends. It enters at x = -20, y = -10, which is 30 × 3.5 + 60 = 165 down the
        // page, and leaves by the bottom, 180, at x = -15.714, which is 50 across.
        QTest::newRow("gauche vers bas") << seg(-30, 0, 0, -30)
                                         << QList<QLineF>{QLineF(35, 165, 35 + 3.5 * (20 - 15.0 - 5.0 / 7), 180)};
    }
    void segmentsPapier() {
        QFETCH(Segment, s);
        QFETCH(QList<QLineF>, lignes);
        impression.cadreDessin = {35, 60, 140, 120};
        PageEnregistree page;
        QPainter p(&page);
        trace.peintrePage = &p;
        traceSegment(s, true);
        const QList<QLineF>& dessinees = page.moteur.lignes;
        // The counts are compared first: the loop reads both lists by the same index.
        QCOMPARE(dessinees.size(), lignes.size());
        for (int i = 0; i < lignes.size(); ++i) {
            const QLineF a = dessinees[i], b = lignes[i];
            // A cut segment may come out with its ends exchanged. It prints the same line, so both
            // directions are accepted.
            const bool memeSens = QLineF(a.p1(), b.p1()).length() < 1e-6 && QLineF(a.p2(), b.p2()).length() < 1e-6;
            const bool inverse = QLineF(a.p1(), b.p2()).length() < 1e-6 && QLineF(a.p2(), b.p1()).length() < 1e-6;
            QVERIFY2(memeSens || inverse, qPrintable(QString("%1,%2 %3,%4").arg(a.x1()).arg(a.y1()).arg(a.x2()).arg(a.y2())));
        }
    }

    void couleursEtPlumesPapier() {
        impression.cadreDessin = {35, 60, 140, 120};
        PageEnregistree page;
        QPainter p(&page);
        trace.peintrePage = &p;
        // The options are read at each drawing, so they can change between two segments on the
        // same page. In black printing a colour turns black but white stays white, since it serves
        // to rub out.
        options.impressionNoir = true;
        traceSegment(seg(0, 0, 5, 5, 255), true);       // class colour: black
        traceSegment(seg(0, 0, 5, 5, 0xFFFFFF), true);  // rubber: white
        options.impressionNoir = false;
        // With solid lines asked for, style 2 of the third segment is printed as an unbroken line.
        options.traitPlein = true;
        traceSegment(seg(0, 0, 5, 5, 255, 2, 2), true);  // solid, 6 dots
        traceSegment(seg(0, 0, 5, 5, 255, 0, 1), true);  // back to 1 dot
        const QList<QPen>& pl = page.moteur.plumes;
        QCOMPARE(pl.size(), 4);
        QCOMPARE(pl[0].color(), QColor(0, 0, 0));
        QCOMPARE(pl[1].color(), QColor(255, 255, 255));
        QCOMPARE(pl[2].color(), QColor(255, 0, 0));
        QCOMPARE(pl[2].style(), Qt::SolidLine);
        // Thickness 2 prints 6 dots wide while thickness 1 prints 1, so the width is not simply
        // proportional.
        QCOMPARE(pl[2].widthF(), 6 * millimetresParPoint);
        QCOMPARE(pl[3].widthF(), millimetresParPoint);
    }

    void pointsPapier() {
        impression.cadreDessin = {35, 60, 140, 120};
        PageEnregistree page;
        QPainter p(&page);
        trace.peintrePage = &p;
        // A point prints as a cross with arms of 1 mm, two lines in all. The centre alone decides:
        // here it is on the edge and the left arm goes out to 34, past the frame, yet the whole
        // cross is printed.
        tracePoint(pt(-20, 0), 255, true);                     // on the left edge: printed
        tracePoint(pt(-20 - 0.01 / 3.5, 0), 255, true);        // 0.01 mm outside: not printed
        QCOMPARE(page.moteur.lignes.size(), 2);
        QCOMPARE(page.moteur.lignes[0], QLineF(35, 129, 35, 131));
        QCOMPARE(page.moteur.lignes[1], QLineF(34, 130, 36, 130));
    }

    void geometrieCercles_data() {
        QTest::addColumn<double>("debutDeg");
        QTest::addColumn<double>("finDeg");
        QTest::addColumn<bool>("complet");
        // Ends half a degree apart count as a closed circle, 1.5 degrees apart as an arc. Equal
        // ends are a full circle too, not an arc of no length.
        QTest::newRow("0,5 degré") << 10.0 << 10.5 << true;
        QTest::newRow("1,5 degré") << 10.0 << 11.5 << false;
        QTest::newRow("350 à 10") << 350.0 << 10.0 << false;
        QTest::newRow("égaux") << 90.0 << 90.0 << true;
    }
    void geometrieCercles() {
        QFETCH(double, debutDeg);
        QFETCH(double, finDeg);
        QFETCH(bool, complet);
        Cercle c;
        const double a = debutDeg * PI / 180, b = finDeg * PI / 180;
        // The start point is at distance 5 and the end point at distance 1: the radius comes from
        // the start, and the end gives a direction and nothing more.
        remplitCercle(c, pt(1, 2), pt(1 + 5 * std::cos(a), 2 + 5 * std::sin(a)),
                      pt(1 + std::cos(b), 2 + std::sin(b)), 0, 0, 1);
        const GeometrieCercle g = geometrieCercle(c);
        QCOMPARE(g.complet, complet);
        QVERIFY(std::fabs(g.rayon - 5) < 1e-9);
        QVERIFY(std::fabs(g.debut - a) < 1e-9);
        // The end angle may come back one turn higher, so that it follows the start: from 350
        // degrees, 10 may be given as 370.
        QVERIFY(std::fabs(g.fin - b) < 1e-9 || std::fabs(g.fin - b - 2 * PI) < 1e-9);
        Cercle grand;
        remplitCercle(grand, pt(0, 0), pt(0, 2500), pt(0, 2500), 0, 0, 1);
        QCOMPARE(geometrieCercle(grand).rayon, 2000.0);
    }

    void arcsEcran() {
        // Arc 0 to 90 degrees, radius 10: drawn solid; the rest dotted only
        // with the complement.
        const Projection p = surface->projection();
        // Looks for red in the five by five pixels around the expected place, as the drawn curve
        // may lie a pixel or two from the computed one.
        auto surLeCercle = [&](const QImage& im, double deg) {
            const double a = deg * PI / 180;
            const int x = int(p.x(10 * std::cos(a))), y = int(p.y(10 * std::sin(a)));
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (im.pixelColor(x + dx, y + dy) == QColor(255, 0, 0)) return true;
            return false;
        };
        ajouteCercle(pt(0, 0), pt(10, 0), pt(0, 10), 255, 0, 1);
        traceCercle(trace.dernierCercle, false, false);
        QImage im = surface->image();
        QVERIFY(surLeCercle(im, 45));
        // Without the complement the rest of the circle, here at 225 degrees, stays blank.
        QVERIFY(!surLeCercle(im, 225));
        surface->efface();
        traceCercle(trace.dernierCercle, true, false);
        im = surface->image();
        QVERIFY(surLeCercle(im, 45));
        int points = 0;
        // 52 places are tried on the rest of the circle. Some fall between two dots, so a good
        // number of hits is enough and not all are asked for.
        for (int d = 100; d < 360; d += 5) points += surLeCercle(im, d);
        QVERIFY(points > 10);
        // Arc from 350 to 10 degrees is the short arc through 0.
        surface->efface();
        ajouteCercle(pt(0, 0), pt(10 * std::cos(350 * PI / 180), 10 * std::sin(350 * PI / 180)),
                     pt(std::cos(10 * PI / 180), std::sin(10 * PI / 180)), 255, 0, 1);
        traceCercle(trace.dernierCercle, false, false);
        im = surface->image();
        QVERIFY(surLeCercle(im, 0));
        QVERIFY(!surLeCercle(im, 180));
        // A filled disc.
        surface->efface();
        // Style 6 fills the circle. Equal start and end make it complete, and the pixel read at
        // (1, 1) is well inside, away from the outline.
        ajouteCercle(pt(0, 0), pt(5, 0), pt(5, 0), 255, 6, 1);
        traceCercle(trace.dernierCercle, false, false);
        QCOMPARE(surface->image().pixelColor(int(p.x(1)), int(p.y(1))), QColor(255, 0, 0));
    }

    void cerclesPapierDecoupes() {
        // On paper a circle is kept inside the frame: what was printed
        // outside it stays, and the circle shows only within it.
        impression.cadreDessin = {35, 60, 140, 120};
        // A real image is used here, at 4 pixels per millimetre, because the recording page does
        // not keep curves.
        QImage page(210 * 4, 297 * 4, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        p.scale(4, 4);
        p.fillRect(QRectF(35, 40, 140, 15), Qt::blue);  // printed above the frame
        trace.peintrePage = &p;
        options.impressionNoir = true;
        Cercle c;
        // On paper the centre is at (105, 119.5) and the radius is 87.5 mm: the circle would reach
        // up to 32, through the blue band, down to 207 and left to 17.5, past the frame on each of
        // these sides.
        remplitCercle(c, pt(0, 3), pt(25, 3), pt(25, 3), 255, 0, 4);
        traceCercle(c, false, true);
        Cercle dehors;
        // Wholly to the left of the frame: its right side would be at -70 mm.
        remplitCercle(dehors, pt(-60, 0), pt(-50, 0), pt(-50, 0), 255, 0, 4);
        traceCercle(dehors, false, true);
        p.end();
        // Takes a rectangle in millimetres and tells whether any pixel in it is black.
        auto noirDans = [&](const QRectF& r) {
            for (int y = int(r.top() * 4); y < int(r.bottom() * 4); ++y)
                for (int x = int(r.left() * 4); x < int(r.right() * 4); ++x)
                    if (page.pixelColor(x, y) == Qt::black) return true;
            return false;
        };
        for (int y = 40 * 4; y < 55 * 4; ++y)
            for (int x = 35 * 4; x < 175 * 4; x += 7) QCOMPARE(page.pixelColor(x, y), QColor(Qt::blue));
        QVERIFY(noirDans(QRectF(35, 60, 140, 120)));
        // The half millimetre left free below the frame, and on its left in the next check, allows
        // for a pixel partly covered at the edge.
        QVERIFY(!noirDans(QRectF(0, 180.5, 210, 100)));
        QVERIFY(!noirDans(QRectF(0, 0, 34.5, 297)));
    }

    void intersections_data() {
        QTest::addColumn<Segment>("s1");
        QTest::addColumn<Segment>("s2");
        QTest::addColumn<bool>("resultat");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("croisement") << seg(0, 0, 4, 4) << seg(0, 4, 4, 0) << true << 2.0 << 2.0;
        // The lines, carried on, meet at (5, 5), outside both segments: the point is given all the
        // same, and the result alone says that the segments do not cross.
        QTest::newRow("hors des bouts") << seg(0, 0, 1, 1) << seg(10, 0, 11, -1) << false << 5.0 << 5.0;
        // Parallel lines have no common point, so the caller's point keeps its starting value of
        // (-7, -7).
        QTest::newRow("même pente") << seg(0, 0, 1, 1) << seg(0, 1, 1, 2) << false << -7.0 << -7.0;
        QTest::newRow("deux verticaux") << seg(1, 0, 1, 5) << seg(2, 0, 2, 5) << false << -7.0 << -7.0;
        // A segment only 0.09 wide is treated as vertical and placed at the x of its first end:
        // the point is (1, 0.5), not the slightly different one the true slope would give.
        QTest::newRow("premier vertical à 0,09") << seg(1, -5, 1.09, 5) << seg(0, 0, 4, 2) << true << 1.0 << 0.5;
        QTest::newRow("second vertical") << seg(0, 0, 4, 2) << seg(2, -5, 2, 5) << true << 2.0 << 1.0;
        // Meeting exactly at an end gives the point but does not count as a crossing.
        QTest::newRow("au bout exactement") << seg(0, 0, 2, 2) << seg(2, 0, 2, 5) << false << 2.0 << 2.0;
    }
    void intersections() {
        QFETCH(Segment, s1);
        QFETCH(Segment, s2);
        QFETCH(bool, resultat);
        QFETCH(double, x);
        QFETCH(double, y);
        Complexe p = pt(-7, -7);
        QCOMPARE(intersecteSegments(p, s1, s2), resultat);
        QVERIFY(std::fabs(p.re - x) < 1e-9);
        QVERIFY(std::fabs(p.im - y) < 1e-9);
    }

    void numerotationEtiquettes() {
        // Numbers are handed out in turn and not used again: label 1 is removed below, yet the
        // next one is 2. nombreEtiquettes is thus the last number given, not the count of labels
        // present, and etiquetteTrace may return null for a number within it.
        ajouteTexte(1, 2);
        QCOMPARE(trace.nombreEtiquettes, int16_t(1));
        QCOMPARE(trace.etiquetteCourante, int16_t(1));
        QLabel* l = etiquetteTrace(1);
        QVERIFY(l->autoFillBackground());  // opaque while typed
        QCOMPARE(gaucheEtiquette(l), 1.0);
        QCOMPARE(hautEtiquette(l), 2.0);
        // Enter on an empty text removes it; its number stays empty.
        termineTexte();
        QCOMPARE(etiquetteTrace(1), nullptr);
        QCOMPARE(trace.etiquetteCourante, int16_t(0));
        termineTexte();  // nothing current: nothing happens
        ajouteTexte(3, 4);
        QCOMPARE(trace.nombreEtiquettes, int16_t(2));
        etiquetteTrace(2)->setText("Poste");
        termineTexte();
        QVERIFY(!etiquetteTrace(2)->autoFillBackground());
        // Escape removes the label being typed.
        ajouteTexte(5, 6);
        abandonneTexte();
        QCOMPARE(etiquetteTrace(3), nullptr);
        QCOMPARE(trace.etiquetteCourante, int16_t(0));
        // A value label never stays current and shows the decimal comma.
        surface->ligne(0, 0, 2.5, -1, 0);
        ajouteLibelle(2.5);
        // The abandoned text keeps number 3, so this label is the fourth.
        QCOMPARE(trace.nombreEtiquettes, int16_t(4));
        QCOMPARE(etiquetteTrace(4)->text(), QString("2,5"));
        QCOMPARE(gaucheEtiquette(etiquetteTrace(4)), 2.5);
        QCOMPARE(hautEtiquette(etiquetteTrace(4)), -1.0);
        QCOMPARE(trace.etiquetteCourante, int16_t(0));
        // Editing again: opaque, black text.
        editeTexte(2);
        QVERIFY(etiquetteTrace(2)->autoFillBackground());
        // A full redraw removes every label.
        videListes();
        QCOMPARE(trace.nombreEtiquettes, int16_t(0));
        QCOMPARE(surface->nombreElementsEtiquettes(), 1);
    }

    // Every number stands beside the axis it labels, clear of the axis line
    // and its tick: under the R axis centred on its tick, right of the X axis
    // level with its tick (a number at an edge is kept whole inside).
    void nombresACoteDesAxes_data() {
        QTest::addColumn<QList<double>>("f");  // left, top, width, height
        QTest::newRow("default") << QList<double>{-20, 20, 40, -40};
        QTest::newRow("ideal zoom of a line") << QList<double>{-8, 28, 55, -56};
        QTest::newRow("-20..60") << QList<double>{-20, 60, 80, -80};
        QTest::newRow("off-centre") << QList<double>{-3, 30, 10, -40};
        QTest::newRow("widest") << QList<double>{-300, 300, 600, -600};
        // The last number of a run pushed inside the plot at its edge.
        QTest::newRow("edge number pushed in") << QList<double>{-123, 123, 246, -246};
        QTest::newRow("edge number pushed in, X") << QList<double>{-125, 124, 250, -248};
    }
    void nombresACoteDesAxes() {
        QFETCH(QList<double>, f);
        // The preferred size is used because whether numbers are pushed in or left out depends on
        // the pixels available.
        surface->resize(surface->sizeHint());
        fenetre(*surface, f[0], f[1], f[2], f[3]);
        traceAxes();
        const Projection p = surface->projection();
        // The axes are placed on whole pixels, as the label rectangles compared with them are.
        const int axeR = int(std::lround(p.y(0))), axeX = int(std::lround(p.x(0)));
        int nombres = 0;
        std::vector<QLabel*> faits;
        // Starts after the four captions, which follow other rules of placing.
        for (int i = 5; i <= trace.nombreEtiquettes; ++i) {
            QLabel* l = etiquetteTrace(i);
            // Each number reads alone: it meets no other number.
            for (const QLabel* autre : faits)
                QVERIFY2(!l->geometry().intersects(autre->geometry()), qPrintable(l->text() + " on " + autre->text()));
            faits.push_back(l);
            double x = 0, y = 0;
            // Gives back the kind of anchor and, in x and y, the point of the axis that the label
            // belongs to, in ohms.
            const Ancrage a = SurfaceTrace::ancrageEtiquette(l, &x, &y);
            const QRect r = l->geometry();
            const QString quoi = l->text() + " " + QString::number(r.x()) + "," + QString::number(r.y());
            QVERIFY2(a != Ancrage::coin, qPrintable(quoi));
            ++nombres;
            if (a == Ancrage::sousAxeR) {
                QCOMPARE(y, 0.0);
                QCOMPARE(l->text(), texteValeur(x));
                // The gap to the axis may be smaller in one case: when the label has been pushed
                // up to stay inside the plot and so touches its last row of pixels.
                QVERIFY2(r.top() >= axeR + SurfaceTrace::ecartAxe || r.bottom() == surface->height() - 1, qPrintable(quoi));
                const double centre = p.x(x);
                // The centre of a QRect is cut to a whole pixel, hence the half added before
                // comparing. A number touching the left or right edge has been pushed in and need
                // not be centred.
                QVERIFY2(std::fabs(r.center().x() + 0.5 - centre) <= 1 || r.left() == 0 || r.right() == surface->width() - 1,
                         qPrintable(quoi));
            } else {
                QCOMPARE(x, 0.0);
                QCOMPARE(l->text(), texteValeur(y));
                QVERIFY2(r.left() >= axeX + SurfaceTrace::ecartAxe || r.right() == surface->width() - 1, qPrintable(quoi));
                QVERIFY2(std::fabs(r.center().y() + 0.5 - p.y(y)) <= 1 || r.top() == 0 || r.bottom() == surface->height() - 1,
                         qPrintable(quoi));
            }
        }
        // Makes sure the loop had numbers to look at.
        QVERIFY(nombres > 4);
    }

    // The numbers take the plot's foreground colour at the next redraw,
    // also after the picture has painted them in another.
    void nombresALaCouleurDuPremierPlan() {
        surface->resize(surface->sizeHint());
        surface->show();
        // Redraws the axes in the given colour, finds the 10 under the R axis and returns how many
        // of its pixels are red and how many black.
        const auto dixEn = [&](int32_t couleur) {
            surface->setCouleurAvantPlan(couleur);
            traceAxes();
            // Has to follow the redraw: it hides the labels that the redraw did not take up again.
            masqueEtiquettesNonRefaites();
            QRect r;
            for (int i = 1; i <= trace.nombreEtiquettes; ++i)
                if (QLabel* l = etiquetteTrace(i); l && l->text() == "10" && SurfaceTrace::ancrageEtiquette(l) == Ancrage::sousAxeR)
                    r = l->geometry();
            const QImage image = surface->grab(r).toImage();
            int rouges = 0, noirs = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    rouges += c.red() > 200 && c.green() < 60 && c.blue() < 60;
                    noirs += c.lightness() < 60;
                }
            return std::pair{rouges, noirs};
        };
        const auto [rouges1, noirs1] = dixEn(0);
        QVERIFY(noirs1 > 0);
        QCOMPARE(rouges1, 0);
        // The labels were painted in black by the first call, so this one shows that they do not
        // keep their old colour.
        const auto [rouges2, noirs2] = dixEn(0x0000FF);  // red, in the plot's RGB order
        QVERIFY(rouges2 > 0);
        QCOMPARE(noirs2, 0);
        surface->setCouleurAvantPlan(0);
        surface->hide();
    }

    // A line crossing a number and the number both read: the line runs
    // through the gaps between the glyphs and beyond them, and stops a pixel
    // short of their ink, which it never covers (an outline of the plot's
    // colour around the glyphs only, no box). Left of the number, where a
    // sign would stand (a minus and the blank before it), no line shows: a
    // line that runs up to a number never reads as its sign ("20" as "-20").
    void ligneSousNombre_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("surR");
        QTest::newRow("-15 under the R axis") << "-15" << true;
        QTest::newRow("10 under the R axis") << "10" << true;
        QTest::newRow("10 beside the X axis") << "10" << false;
    }
    void ligneSousNombre() {
        QFETCH(QString, nombre);
        QFETCH(bool, surR);
        surface->resize(surface->sizeHint());
        surface->show();
        traceAxes();
        masqueEtiquettesNonRefaites();
        QLabel* n = nullptr;
        // The same number may stand on both axes, so the text alone does not pick out the label:
        // the kind of anchor is compared too.
        const Ancrage ancrage = surR ? Ancrage::sousAxeR : Ancrage::droiteAxeX;
        for (int i = 1; i <= trace.nombreEtiquettes; ++i)
            if (QLabel* l = etiquetteTrace(i); l && l->text() == nombre && SurfaceTrace::ancrageEtiquette(l) == ancrage)
                n = l;
        QVERIFY(n);
        const QRect r = n->geometry();
        // Taken before the line is drawn: it shows where the ink of the number is, which the line
        // could otherwise hide.
        const QImage seul = surface->grab().toImage();
        // Ink is dark and close to grey. Comparing red with green keeps coloured pixels out.
        const auto encre = [](const QColor& c) { return c.lightness() < 170 && std::abs(c.red() - c.green()) < 40; };
        // Begins one past the label's right side, so the check after the loop fails if no ink was
        // found at all.
        int premiere = r.right() + 1;  // the number's first column of ink
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (encre(seul.pixelColor(x, y))) premiere = std::min(premiere, x);
        QVERIFY(premiere <= r.right());
        // The place of a sign: a minus and a blank, and on to the middle of
        // the first figure (its text starts a pixel into the label).
        const QFontMetricsF mesure(n->font());
        const int signe = int(std::ceil(mesure.horizontalAdvance("- ")));
        const int milieu = r.left() + 1 + int(mesure.horizontalAdvance(nombre.left(1)) / 2);
        // Level with the middle of the number, across the whole plot.
        const Projection p = surface->projection();
        const int axeX = int(std::floor(p.x(0)));
        const int ligne = r.center().y();
        // Turns the middle of the pixel row back into ohms, using the distance between 0 and 1 on
        // the axis, so that the line falls on that very row.
        const double y = (ligne + 0.5 - p.y(0)) / (p.y(1) - p.y(0));
        ajouteSegment(pt(-20, y), pt(20, y), 255, 0, 1);
        traceSegment(trace.dernierSegment, false);
        QCoreApplication::sendPostedEvents();
        const QImage vue = surface->grab().toImage();
        const auto rouge = [](const QColor& c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; };
        // Tells whether there is ink within d pixels in any direction. It looks inside the label
        // alone, so the axis and its ticks do not pass for ink.
        const auto presDeLEncre = [&](int x, int yy, int d) {
            for (int dx = -d; dx <= d; ++dx)
                for (int dy = -d; dy <= d; ++dy)
                    if (r.contains(x + dx, yy + dy) && encre(seul.pixelColor(x + dx, yy + dy))) return true;
            return false;
        };
        // One count for each kind of pixel, checked after the loop, so that no rule passes for
        // want of a pixel to try it on.
        int loin = 0, pres = 0, encres = 0, places = 0;
        // Beside the X axis, from past the axis and its tick.
        const int debut = surR ? r.left() - signe - 6 : axeX + 2;
        for (int x = debut; x <= r.right() + 12; ++x) {
            const QColor c = vue.pixelColor(x, ligne);
            // A failure reports its distance from the first column of ink.
            const QString quoi = QString::number(x - premiere);
            if (encre(seul.pixelColor(x, ligne))) {
                ++encres;
                QVERIFY2(!rouge(c), qPrintable(quoi));  // the glyph's ink stays whole
            } else if (x < milieu && x >= premiere - signe + 1) {
                ++places;
                QVERIFY2(!rouge(c), qPrintable(quoi));  // the place of a sign stays clear
            } else if (x < milieu && x >= premiere - signe - 1) {
                // The exact column where the line stops before the sign's place depends on
                // rounding, so it is not judged.
                continue;  // its edge, within a pixel
            } else if (!presDeLEncre(x, ligne, 2)) {
                ++loin;
                QVERIFY2(rouge(c), qPrintable(quoi));  // the line shows away from the glyphs
            } else if (presDeLEncre(x, ligne, 0) || presDeLEncre(x, ligne, 1)) {
                // Ink at one pixel at most. A pixel at exactly two falls in neither of the last
                // two cases and is not judged, as the edge of the outline may be blended there.
                ++pres;
                QVERIFY2(!rouge(c), qPrintable(quoi));  // and stops short of their ink
            }
        }
        QVERIFY(encres > 0);
        QVERIFY(loin > 4);
        QVERIFY(pres > 0);
        QVERIFY(places > 0);
        surface->hide();
    }

    // No tick number meets an axis caption (the unit, "R ", "X "), wherever
    // the window's edges fall; the others are all kept, but where ticks lie
    // closer than their numbers' height, every other one.
    void nombresHorsLegendes_data() {
        QTest::addColumn<double>("gauche");
        QTest::addColumn<double>("haut");
        QTest::addColumn<double>("largeur");
        QTest::addColumn<double>("hauteur");
        QTest::addColumn<int>("omis");  // at most, in a 423-pixel plot
        QTest::newRow("default") << -20.0 << 20.0 << 40.0 << -40.0 << 0;
        QTest::newRow("right edge on a tick") << -20.0 << 40.0 << 80.0 << -80.0 << 2;
        QTest::newRow("right edge past a tick") << -12.0 << 21.0 << 53.0 << -53.0 << 2;
        QTest::newRow("top edge on a tick") << -40.0 << 80.0 << 120.0 << -120.0 << 3;
        // About 10 pixels between ticks, less than a number's height, so every other number on the
        // X axis goes.
        QTest::newRow("narrow") << -3.0 << 30.0 << 10.0 << -40.0 << 24;  // 40 X ticks in 423 pixels
        QTest::newRow("widest ideal zoom") << -300.0 << 300.0 << 600.0 << -600.0 << 3;
    }
    void nombresHorsLegendes() {
        QFETCH(double, gauche);
        QFETCH(double, haut);
        QFETCH(double, largeur);
        QFETCH(double, hauteur);
        QFETCH(int, omis);
        surface->resize(surface->sizeHint());
        fenetre(*surface, gauche, haut, largeur, hauteur);
        traceAxes();
        QVERIFY(trace.nombreEtiquettes > 4);
        QList<QRect> legendes;
        for (int i = 1; i <= 4; ++i) legendes << etiquetteTrace(i)->geometry();
        for (int i = 5; i <= trace.nombreEtiquettes; ++i) {
            QLabel* l = etiquetteTrace(i);
            QVERIFY(l && l->isVisibleTo(surface.get()));
            for (const QRect& c : legendes)
                QVERIFY2(!l->geometry().intersects(c), qPrintable(l->text()));
        }
        // Only the numbers beside a caption are left out.
        int ticks = 0;
        // Counts the ticks that should have a number. Each run has a point at the origin, which
        // has none.
        for (int i = 1; i <= trace.nbPoints; ++i)
            ticks += trace.listePoints[size_t(i)].re != 0 || trace.listePoints[size_t(i)].im != 0;
        // Numbers left out are the ticks less the labels that are not captions: 16 - (20 - 4) = 0
        // in the default window. The limit is an upper one, so leaving out fewer also passes.
        QVERIFY2(ticks - (trace.nombreEtiquettes - 4) <= omis, qPrintable(QStringLiteral("%1 of %2 left out").arg(ticks - (trace.nombreEtiquettes - 4)).arg(ticks)));
    }

    // A redraw of the same window changes no label: a number left out beside
    // a caption is never made, shown and hidden again (each such change
    // repaints the whole plot and what lies under it).
    void redessinSansChangement() {
        surface->resize(surface->sizeHint());
        surface->show();
        fenetre(*surface, -20, 40, 80, -80);
        traceAxes();
        masqueEtiquettesNonRefaites();
        int ticks = 0;
        for (int i = 1; i <= trace.nbPoints; ++i)
            ticks += trace.listePoints[size_t(i)].re != 0 || trace.listePoints[size_t(i)].im != 0;
        // Without a number left out, the case this test is about would not arise.
        QVERIFY(ticks > trace.nombreEtiquettes - 4);  // some numbers are left out
        // Notes every event that shows, hides, moves, resizes or restacks a label, by name and
        // type, so that a failure tells which label changed and how. Returning false leaves the
        // events to the labels.
        struct Compte : QObject {
            QStringList vus;
            bool eventFilter(QObject* o, QEvent* e) override {
                switch (e->type()) {
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::ShowToParent:
                case QEvent::HideToParent:
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::ZOrderChange: vus << o->objectName() + " " + QString::number(int(e->type())); break;
                default: break;
                }
                return false;
            }
        } compte;
        // Taken from the surface's children and not by number, so that hidden labels outside the
        // current numbering are watched too.
        const QList<QLabel*> labels = surface->findChildren<QLabel*>();
        QStringList textes;
        for (QLabel* l : labels) {
            l->installEventFilter(&compte);
            textes << l->text();
        }
        traceAxes();
        masqueEtiquettesNonRefaites();
        // Delivers what the redraw may have left waiting, so that a late change is noted as well.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(compte.vus, QStringList());
        QStringList apres;
        for (QLabel* l : labels) apres << l->text();
        QCOMPARE(apres, textes);
        surface->hide();
    }

    void textesValeurs_data() {
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("texte");
        QTest::newRow("entier") << 10.0 << "10";
        QTest::newRow("demi") << 2.5 << "2,5";
        QTest::newRow("négatif") << -20.0 << "-20";
        QTest::newRow("grand") << 2000000.0 << "2000000";
        // 0.1 in single precision is 0.10000000149 once widened to double: the extra digits must
        // not reach the label.
        QTest::newRow("flottant") << double(0.1f) << "0,1";
    }
    void textesValeurs() {
        QFETCH(double, valeur);
        QFETCH(QString, texte);
        QCOMPARE(texteValeur(valeur), texte);
    }

    // A redraw takes back the labels it makes again and hides the others.
    void etiquettesGardeesEntreTraces() {
        reglages.calcul.calculFini(false);
        fenetre(*surface, -30, 30, 60, -60);
        traceTout();
        // From -30 to 30 in steps of 5 each of the four runs has 6 numbers, 24 in all, of which
        // one is left out.
        const int avant = trace.nombreEtiquettes;
        // "25" would meet "R " and is left out.
        QCOMPARE(avant, 4 + 23);
        QList<QLabel*> labels;
        for (int i = 1; i <= avant; ++i) labels << etiquetteTrace(i);
        ajouteTexte(3, 4);
        // Keeps the label itself, because its number will stand for nothing after the redraw.
        QLabel* tape = etiquetteTrace(avant + 1);
        tape->setText("Poste");
        termineTexte();

        // A smaller window: the same labels in their new places, the others hidden.
        fenetre(*surface, -20, 20, 40, -40);
        traceTout();
        // Four captions and four numbers in each of the four runs, as in any first drawing of this
        // window.
        QCOMPARE(int(trace.nombreEtiquettes), 4 + 16);
        for (int i = 1; i <= avant; ++i) {
            const bool fait = i <= trace.nombreEtiquettes;
            // The same QLabel objects have to come back under the same numbers. Numbers 21 to 27
            // now give null, though their labels still exist, hidden, and can be checked through
            // the list kept above, which starts at 0.
            QCOMPARE(etiquetteTrace(i), fait ? labels[i - 1] : nullptr);
            QCOMPARE(!labels[i - 1]->isHidden(), fait);
        }
        QCOMPARE(etiquetteTrace(5)->text(), QString("5"));
        double x = 0, y = 0;
        QCOMPARE(SurfaceTrace::ancrageEtiquette(etiquetteTrace(5), &x, &y), Ancrage::sousAxeR);
        QCOMPARE(x, 5.0);
        QCOMPARE(y, 0.0);
        // A label taken up again is also placed again: its rectangle is the one computed for the
        // new window, not the one it had before.
        QCOMPARE(etiquetteTrace(5)->geometry(), surface->rectAncre(etiquetteTrace(5)->size(), Ancrage::sousAxeR, 5, 0));
        QCOMPARE(hautEtiquette(etiquetteTrace(2)), 18.0);
        // The typed text is gone from the drawing, as before.
        QVERIFY(tape->isHidden());
        QCOMPARE(etiquetteTrace(avant + 1), nullptr);

        // Labels typed now are new numbers, opaque while typed.
        ajouteTexte(1, 1);
        // The label being typed is the last number given, counted on from the smaller set of the
        // redraw.
        QCOMPARE(int(trace.etiquetteCourante), int(trace.nombreEtiquettes));
        QVERIFY(etiquetteTrace(trace.nombreEtiquettes)->autoFillBackground());
        QVERIFY(!etiquetteTrace(trace.nombreEtiquettes)->isHidden());
    }

    void traceToutSansProtection() {
        reglages.calcul.calculFini(false);
        trace.traceFait = false;
        // With no computed setting the drawing is not marked as done.
        traceTout();
        QCOMPARE(trace.traceFait, false);
        reglages.calcul.calculFini(true);
        // The mark depends on the setting being computed, not on the model: with 99 as the type,
        // the drawing still ends and is marked as done.
        selection.typeProtection = 99;
        traceTout();
        QCOMPARE(trace.traceFait, true);
    }
};

QTEST_MAIN(TstTrace)
#include "tst_trace.moc"
