// Full redraw of the plot: axes, 1,000 segments and 100 arcs, on the screen
// picture; and their replay on a printed page.
#include "app/etat.h"
#include "bench.h"

#include "core/variables.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "plot/trace.h"
#include "printing/etat_impression.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace {

Complexe pt(double x, double y) {
    Complexe c;
    cplxRect(c, x, y);
    return c;
}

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
        traceCercle(trace.dernierCercle, i % 3 == 0, false);
    }
}

EnregistreBench redessin("trace: full redraw, 1000 segments + 100 arcs", [] {
    reinitialiseEtat();
    SurfaceTrace s;
    s.resize(423, 423);
    s.setScaleLeft(-20);
    s.setScaleTop(20);
    s.setScaleWidth(40);
    s.setScaleHeight(-40);
    trace.imageTrace = &s;
    core.traceInitialise = true;
    core.fenetreInitialisee = true;
    auto redessine = [&] {
        initTrace();
        figure();
        s.image();  // the picture is complete
    };
    redessine();
    std::printf("screen: %.3f ms (median of 50; goal < 5 ms)\n", mesureMs(50, redessine));

    impression.cadreDessin = {20, 40, 170, 170};
    QImage page(210 * 12, 297 * 12, QImage::Format_RGB32);
    auto rejoue = [&] {
        page.fill(Qt::white);
        QPainter p(&page);
        p.scale(12, 12);
        trace.peintrePage = &p;
        for (int i = 1; i <= trace.nbCercles; ++i) traceCercle(trace.listeCercles[i], false, true);
        for (int i = 1; i <= trace.nbSegments; ++i) traceSegment(trace.listeSegments[i], true);
        trace.peintrePage = nullptr;
    };
    std::printf("page replay (300 dpi image): %.3f ms (median of 10)\n", mesureMs(10, rejoue));
    if (qEnvironmentVariableIsSet("VORTE_BENCH_PNG")) {
        s.image().save(qEnvironmentVariable("VORTE_BENCH_PNG") + "-ecran.png");
        rejoue();
        page.save(qEnvironmentVariable("VORTE_BENCH_PNG") + "-page.png");
    }
    trace.imageTrace = nullptr;
});

}  // namespace
