#include "bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <cstring>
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
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    for (const Bench& b : benches()) {
        if (argc > 1 && !std::strstr(b.nom, argv[1])) continue;
        std::printf("== %s\n", b.nom);
        b.corps();
    }
    return 0;
}
