#include "bench.h"

#include "app/demarrage.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {
struct Bench {
    const char* nom;
    std::function<void()> corps;
};
std::vector<Bench>& benches() {
    static std::vector<Bench> b;
    return b;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double quartile(std::vector<double> v, int q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * size_t(q) / 4)];
}

// Ends the process once the first window has been painted: the start-up
// measured from outside, up to a window on the screen.
struct FinApresPeinture : QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                ::_exit(0);
            });
        return false;
    }
};

// The program's own start-up, as its main() runs it.
int demarrage(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VORTELINE"));
    QLocale::setDefault(QLocale::system());
    FinApresPeinture fin;
    app.installEventFilter(&fin);
    Main();
    return 0;
}

// Its floor: Qt shows an empty dialog; with texte, a dialog showing one
// label (what any window with text pays for its fonts).
int plancherDemarrage(int argc, char** argv, bool texte) {
    QApplication app(argc, argv);
    FinApresPeinture fin;
    app.installEventFilter(&fin);
    QDialog d;
    if (texte) {
        auto* l = new QLabel(QStringLiteral("VORTELINE"), &d);
        l->move(10, 10);
    }
    return d.exec();
}
}  // namespace

EnregistreBench::EnregistreBench(const char* nom, std::function<void()> corps) {
    benches().push_back({nom, std::move(corps)});
}

double mesureMs(int n, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer c;
        c.start();
        f();
        t.push_back(c.nsecsElapsed() / 1e6);
    }
    return mediane(t);
}

Rapport rapportDe(std::vector<double> notre, std::vector<double> plancher) {
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(notre.size(), plancher.size()); ++i)
        if (plancher[i] > 0) ratios.push_back(notre[i] / plancher[i]);
    Rapport r;
    r.notre = mediane(notre);
    r.plancher = mediane(plancher);
    r.ratio = mediane(ratios);
    r.ratioBas = quartile(ratios, 1);
    r.ratioHaut = quartile(ratios, 3);
    return r;
}

Rapport compare(int n, const std::function<void()>& notre, const std::function<void()>& plancher) {
    std::vector<double> a, b;
    auto temps = [](const std::function<void()>& f) {
        QElapsedTimer c;
        c.start();
        f();
        return c.nsecsElapsed() / 1e6;
    };
    notre();
    plancher();
    for (int i = 0; i < n; ++i) {
        if (i % 2) {
            b.push_back(temps(plancher));
            a.push_back(temps(notre));
        } else {
            a.push_back(temps(notre));
            b.push_back(temps(plancher));
        }
    }
    return rapportDe(a, b);
}

void imprimeRapport(const char* operation, const Rapport& r, double but) {
    std::printf("%-46s ours %9.3f ms  floor %9.3f ms  ratio %5.2f (%.2f-%.2f)  goal <= %.1f%s\n", operation, r.notre,
                r.plancher, r.ratio, r.ratioBas, r.ratioHaut, but, r.ratio <= but ? "" : "  NOT MET");
}

void imprimeLigne(const char* operation, const Rapport& r) {
    std::printf("%-46s ours %9.3f ms  floor %9.3f ms  ratio %5.2f (%.2f-%.2f)\n", operation, r.notre, r.plancher,
                r.ratio, r.ratioBas, r.ratioHaut);
}

int main(int argc, char** argv) {
    if (argc > 1 && !std::strcmp(argv[1], "--demarrage")) return demarrage(argc, argv);
    if (argc > 1 && !std::strcmp(argv[1], "--plancher-demarrage")) return plancherDemarrage(argc, argv, false);
    if (argc > 1 && !std::strcmp(argv[1], "--plancher-etiquette")) return plancherDemarrage(argc, argv, true);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    for (const Bench& b : benches()) {
        if (argc > 1 && !std::strstr(b.nom, argv[1])) continue;
        std::printf("== %s\n", b.nom);
        std::fflush(stdout);
        b.corps();
    }
    return 0;
}
