// Opening the main window after the start window's "&Open" on a real PDS
// setting: the start-up with its three network calculations, the relay
// load, the window's load and the refresh, up to the painted window.
#include "app/etat.h"
#include "bench.h"
#include "reglage_reel.h"

#include "app/demarrage.h"
#include "core/fenetres.h"
#include "core/variables.h"
#include "network/donnees_reseau.h"
#include "core/selection.h"
#include "plot/etat_trace.h"
#include "app/frmDemarre.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>


EnregistreBench ouverture("main window: open after the start window (goal < 150 ms)", [] {
    surReglageReel([](frmDémarre*) {});
    auto ouvre = [] {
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
