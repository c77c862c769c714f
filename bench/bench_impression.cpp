// Page 1 of the main report with a full drawing, printed into a PDF file.
#include "app/etat.h"
#include "bench.h"

#include "core/options.h"
#include "core/variables.h"
#include "persistence/selection.h"
#include "plot/elements.h"
#include "plot/etat_trace.h"
#include "plot/surface.h"
#include "printing/etat_impression.h"
#include "printing/imprimante.h"
#include "printing/travail.h"

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace {

Complexe pt(double x, double y) {
    Complexe c;
    cplxRect(c, x, y);
    return c;
}

EnregistreBench page1("impression: page 1 with a full drawing to PDF", [] {
    reinitialiseEtat();
    QTemporaryDir dossier;
    // With VORTE_BENCH_PDF set the file outlives the run; otherwise it goes away with the
    // temporary folder.
    const QString fichier = qEnvironmentVariableIsSet("VORTE_BENCH_PDF") ? qEnvironmentVariable("VORTE_BENCH_PDF")
                                                                         : dossier.filePath("page1.pdf");
    impression.nomPolice = "Arial";
    impression.uniteImpression = 1.0;
    core.nomsModeles[4] = "PDS";
    selection.nomPoste = "Avelin";
    selection.nomDepart = "Weppes";
    selection.typeProtection = 0;
    selection.numeroProtection = 1;
    core.libelleTransit = "three-phase report";
    options.partiesImprimees = {true, false, false};
    options.nombreCopies = 1;
    // The plot window the elements are replayed from: 80 ohms wide.
    SurfaceTrace surface;
    surface.echelle(-40, 40, 40, -40);
    // The shared trace state now points at a local object, so the pointer is cleared at the end of
    // the row, before the surface is destroyed.
    trace.imageTrace = &surface;
    for (int i = 0; i < 1000; ++i) {
        // Each segment joins a point to the same point turned by 90 degrees: for i = 0, (2, 0) to
        // (0, 2). The radius runs from 2 to 38, which keeps both ends inside the window.
        const double a = i * 0.0123, r = 2 + (i % 37);
        ajouteSegment(pt(r * std::cos(a), r * std::sin(a)), pt(-r * std::sin(a), r * std::cos(a)),
                      i % 2 ? 255 : 16711680, int16_t(i % 4), int16_t(1 + i % 2));
    }
    for (int i = 0; i < 100; ++i) {
        // The second point lies r from the first, the third only 1 from it and 2 radians further
        // round.
        const double r = 1 + i * 0.3, a = i * 0.1;
        ajouteCercle(pt(i % 7 - 3, i % 5 - 2), pt(i % 7 - 3 + r * std::cos(a), i % 5 - 2 + r * std::sin(a)),
                     pt(i % 7 - 3 + std::cos(a + 2), i % 5 - 2 + std::sin(a + 2)), 65280, 0, 1);
    }
    // i / 10 is an integer division: ten points share each height, on the left half and the right
    // half in turn.
    for (int i = 0; i < 200; ++i) ajoutePoint(i % 20 - 10, i / 10 - 10);
    imprimante().sortiePdf(fichier);
    std::printf("page 1 to PDF: %.1f ms (median of 5; goal < 300 ms)\n",
                mesureMs(5, [] { imprimeDemarre(); }));
    // The printer object outlives this row, so its output is put back.
    imprimante().sortieSysteme();
    trace.imageTrace = nullptr;
});

}  // namespace
