// Opening the main window after the start window's "&Open": the start-up
// with its three network calculations, the relay load, the window's load
// and the refresh, up to the painted window.
#include "app/etat.h"
#include "bench.h"

#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "persistence/selection.h"
#include "plot/etat_trace.h"
#include "plot/frmDemarre.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// The state the start window leaves for a new PDS setting on default
// network data.
void selectionFaite() {
    reinitialiseEtat();
    selection.nomPoste = QStringLiteral("LOUVRES");
    selection.nomDepart = QStringLiteral("BEZONS");
    selection.typeProtection = 4;
    selection.fenetreGauche = -20;
    selection.fenetreLargeur = 40;
    selection.fenetreHaut = 20;
    selection.fenetreHauteur = -40;
    reseau.trBout = {0, 1, 2, 3};
    for (int i = 1; i <= 3; ++i) reseau.trXL[i] = 1.0;
}
}  // namespace

EnregistreBench ouverture("main window: open after the start window (goal < 150 ms)", [] {
    auto ouvre = [] {
        selectionFaite();
        initDemarre();
        frmDémarre* f = charge<frmDémarre>();
        f->show();
        QApplication::processEvents();
    };
    auto ferme = [] {
        decharge<frmDémarre>();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    ouvre();
    ferme();
    std::vector<double> t;
    for (int i = 0; i < 20; ++i) {
        t.push_back(mesureMs(1, ouvre));
        ferme();
    }
    std::sort(t.begin(), t.end());
    std::printf("open: %.3f ms (median of 20), %.3f ms worst; %d segments, %d arcs drawn\n", t[t.size() / 2],
                t.back(), int(trace.nbSegments), int(trace.nbCercles));
});
