/*
 * Times registered operations beside a floor, the same work done without the application, and
 * prints a verdict for each. Registration objects fill two lists before they are read; main parses
 * the words and options, sorts the rows, runs the standalone ones as it meets them and then the
 * remaining ones together inside one opened main window. For the timing, compare collects
 * interleaved pairs, rapportDe reduces them to medians and quartiles, and imprimeRapport sets the
 * ratio against the goal. The pair count forced by --pairs is shared state that paires reads, so
 * it is set before any row runs.
 */
#include "bench.h"
#include "reglage_reel.h"

#include "persistence/base.h"
#include "core/selection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
struct Bench {
    // The three texts are kept as pointers, not copied, so they must live as long as the list, as
    // string literals do.
    const char* cle;
    const char* titre;
    const char* plancher;
    // The constructor used fills one of these two functions and leaves the other empty; main tests
    // dansReglage to decide how the row runs.
    std::function<void()> seul;
    std::function<void(frmDémarre*)> dansReglage;
};
std::vector<Bench>& benches() {
    // Built on the first call, so a registration object in another source file can add to it
    // whatever the order in which static objects are initialised.
    static std::vector<Bench> b;
    return b;
}
struct Processus {
    const char* nom;
    int (*entree)(int, char**);
};
std::vector<Processus>& processus() {
    static std::vector<Processus> p;
    return p;
}

// 0 means that no count was imposed and each row keeps its own.
int pairesImposees = 0;

// Taken by value, so sorting leaves the caller's pairs in step. An even count gives the upper
// middle value: of 4 values, the third smallest. Empty gives 0.
double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double quartile(std::vector<double> v, int q) {
    std::sort(v.begin(), v.end());
    // Picks an existing value without interpolating: with 20 values, q = 1 takes index 5 and q = 3
    // index 15. The min keeps q = 4 on the last value.
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * size_t(q) / 4)];
}

// Rows in this order, whatever the order of their files.
const char* const ordre[] = {"startup", "redraw", "segments", "report", "save-all", "save-relay",
                             "new-setting", "open"};
int rang(const Bench& b) {
    for (int i = 0; i < int(std::size(ordre)); ++i)
        if (!std::strcmp(b.cle, ordre[i])) return i;
    // A key missing from the table ranks after all the listed ones; the stable sorts then leave
    // such rows in registration order.
    return int(std::size(ordre));
}

void charge(const char* quand) {
    QFile f(QStringLiteral("/proc/loadavg"));
    const QByteArray l = f.open(QIODevice::ReadOnly) ? f.readLine().trimmed() : QByteArray("unknown");
    std::printf("vortebench: load average %s (%s)\n", l.constData(), quand);
    std::fflush(stdout);
}

// Text cut into lines of at most 78 columns, indented.
void imprimeCoupe(const char* avant, const char* texte, int retrait) {
    std::string ligne = std::string(size_t(retrait), ' ') + avant;
    const std::string t = texte;
    size_t i = 0;
    while (i < t.size()) {
        size_t fin = t.find(' ', i);
        if (fin == std::string::npos) fin = t.size();
        const std::string mot = t.substr(i, fin - i);
        // The 1 counts the space before the word. The second test avoids printing a line that
        // holds nothing yet.
        if (ligne.size() + mot.size() + 1 > 78 && ligne.size() > size_t(retrait)) {
            std::printf("%s\n", ligne.c_str());
            // Continuation lines start two columns deeper than the first: with an indent of 15, at
            // column 17.
            ligne = std::string(size_t(retrait) + 2, ' ');
        } else if (ligne.back() != ' ') {
            ligne += ' ';
        }
        ligne += mot;
        i = fin + 1;
    }
    std::printf("%s\n", ligne.c_str());
}

void aide() {
    std::printf(
        "Usage: vortebench [--pairs N] [key...]\n"
        "\n"
        "Times each operation of a real PDS setting beside its floor: the same work\n"
        "done by Qt or SQLite alone (same strokes, texts and fonts in a shown window;\n"
        "the same rows in the same tables and the same file written and synced; the\n"
        "same start window built with plain widgets). Ours and the floor run in\n"
        "interleaved pairs; each row prints both medians, the median of the pairs'\n"
        "ratios with its first and last quartiles, the number of pairs and the goal.\n"
        "A row whose spread (last quartile - first) is wider than its goal's margin\n"
        "(goal - 1) gives no verdict and says so: the machine was too busy.\n"
        "Measure on an idle machine; a whole run takes a few minutes.\n"
        "\n"
        "Options:\n"
        "  --pairs N   N pairs (start-up: N rounds) for every row instead of each\n"
        "              row's own number; the new-setting rows always save 1,000\n"
        "              settings and compare the first and last N (default 20)\n"
        "  --help      this text\n"
        "  key...      run only the rows whose key contains one of these words\n"
        "\n"
        "Rows (key: what is measured; floor):\n");
    // main calls this while still reading its arguments, before its own sort, so the list is put
    // in order here too.
    std::stable_sort(benches().begin(), benches().end(), [](const Bench& a, const Bench& b) { return rang(a) < rang(b); });
    for (const Bench& b : benches()) {
        std::printf("  %-12s %s\n", b.cle, b.titre);
        imprimeCoupe("floor: ", b.plancher, 15);
    }
    std::printf("\nEnvironment: VORTE_BENCH_PDF=file keeps the report row's PDF in that file and\n"
                "the floor's in file.floor.pdf.\n");
}

// A word matches anywhere in the key: "save" selects both save-all and save-relay. One matching
// word is enough, and no words at all select every row.
bool choisi(const Bench& b, const std::vector<std::string>& cles) {
    if (cles.empty()) return true;
    for (const std::string& c : cles)
        if (std::strstr(b.cle, c.c_str())) return true;
    return false;
}

// The offscreen platform's remarks would break the table.
QtMessageHandler messagesSuivants = nullptr;
void filtreMessages(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (texte.contains(QLatin1String("propagateSizeHints"))) return;
    if (messagesSuivants) messagesSuivants(type, contexte, texte);
}

void entete(const Bench& b) {
    std::printf("== %s: %s\n", b.cle, b.titre);
    imprimeCoupe("floor: ", b.plancher, 3);
    // Flushed so that the heading shows before a long measurement, even when the output goes to a
    // pipe or a file.
    std::fflush(stdout);
}
}  // namespace

EnregistreBench::EnregistreBench(const char* cle, const char* titre, const char* plancher, std::function<void()> corps) {
    benches().push_back({cle, titre, plancher, std::move(corps), {}});
}

EnregistreBench::EnregistreBench(const char* cle, const char* titre, const char* plancher,
                                 std::function<void(frmDémarre*)> corps) {
    benches().push_back({cle, titre, plancher, {}, std::move(corps)});
}

// Registers an entry point that main runs in place of the rows when called with --processus and
// this name.
EnregistreProcessus::EnregistreProcessus(const char* nom, int (*entree)(int, char**)) {
    processus().push_back({nom, entree});
}

int paires(int parDefaut) { return pairesImposees > 0 ? pairesImposees : parDefaut; }

double temps(const std::function<void()>& f) {
    QElapsedTimer c;
    c.start();
    f();
    // Nanoseconds to milliseconds, the unit of all the reports.
    return c.nsecsElapsed() / 1e6;
}

double mesureMs(int n, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < n; ++i) t.push_back(temps(f));
    return mediane(t);
}

// The ratio is the median of the pairs' ratios, not the ratio of the medians, so a slowdown that
// hits both halves of a pair largely cancels out. With ours 10, 30, 12 and floor 5, 20, 4, the
// ratios 2, 1.5 and 3 give 2, while the medians 12 and 5 would give 2.4.
Rapport rapportDe(const std::vector<double>& notre, const std::vector<double>& plancher) {
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(notre.size(), plancher.size()); ++i)
        if (plancher[i] > 0) ratios.push_back(notre[i] / plancher[i]);
    Rapport r;
    // Counts the usable ratios: a pair whose floor measured 0 is left out.
    r.paires = int(ratios.size());
    r.notre = mediane(notre);
    r.plancher = mediane(plancher);
    r.ratio = mediane(ratios);
    r.ratioBas = quartile(ratios, 1);
    r.ratioHaut = quartile(ratios, 3);
    return r;
}

Rapport compare(int n, const std::function<void()>& notre, const std::function<void()>& plancher) {
    std::vector<double> a, b;
    // One untimed run of each side, so that first-use costs such as cold caches stay out of the
    // pairs.
    notre();
    plancher();
    for (int i = 0; i < n; ++i) {
        // The side that goes first alternates, so that neither gains steadily from running after
        // the other.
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
    // With a goal of 1.5 the margin is 0.5: quartiles 1.2 and 1.8 spread by 0.6 and give no
    // verdict, while 1.3 and 1.6 spread by 0.3 and let the median ratio decide.
    const double marge = but - 1, etendue = r.ratioHaut - r.ratioBas;
    char verdict[96];
    if (etendue > marge)
        std::snprintf(verdict, sizeof verdict, "spread %.2f wider than the margin %.2f: no verdict", etendue, marge);
    else
        std::snprintf(verdict, sizeof verdict, "%s", r.ratio <= but ? "met" : "NOT MET");
    std::printf("%-40s ours %9.3f ms  floor %9.3f ms  ratio %5.2f (%.2f-%.2f)  %3d pairs  goal <= %.1f  %s\n",
                operation, r.notre, r.plancher, r.ratio, r.ratioBas, r.ratioHaut, r.paires, but, verdict);
    std::fflush(stdout);
}

void imprimeNote(const char* format, ...) {
    std::printf("   (");
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf(")\n");
    std::fflush(stdout);
}

int main(int argc, char** argv) {
    // Handled before the options and before any QApplication exists: the entry point receives the
    // arguments untouched and its result is the exit code. An unregistered name falls through and
    // is refused below as an unknown option.
    if (argc > 2 && !std::strcmp(argv[1], "--processus"))
        for (const Processus& p : processus())
            if (!std::strcmp(p.nom, argv[2])) return p.entree(argc, argv);

    std::vector<std::string> cles;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            aide();
            return 0;
        }
        if (!std::strcmp(argv[i], "--pairs")) {
            // A missing value gives 0, as does a word that atoi cannot read, and both are refused
            // just below.
            pairesImposees = i + 1 < argc ? std::atoi(argv[++i]) : 0;
            if (pairesImposees < 1) {
                std::fprintf(stderr, "vortebench: --pairs takes a whole number of at least 1\n");
                return 2;
            }
            continue;
        }
        if (argv[i][0] == '-') {
            std::fprintf(stderr, "vortebench: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
        cles.emplace_back(argv[i]);
    }

    // Must precede QApplication, which reads the variable when it is built. A platform already
    // chosen in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    messagesSuivants = qInstallMessageHandler(filtreMessages);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    std::printf("vortebench: %d cores\n", QThread::idealThreadCount());
    charge("start");
    std::stable_sort(benches().begin(), benches().end(), [](const Bench& a, const Bench& b) { return rang(a) < rang(b); });

    // These point into the list of benches, so nothing may be registered or sorted between here
    // and their use.
    std::vector<const Bench*> dansReglage;
    bool aucun = true;
    for (const Bench& b : benches()) {
        if (!choisi(b, cles)) continue;
        aucun = false;
        if (b.dansReglage) {
            dansReglage.push_back(&b);
            continue;
        }
        entete(b);
        b.seul();
    }
    if (!dansReglage.empty()) {
        // Whatever the rows or the window's end save goes to a folder of
        // the run.
        QTemporaryDir dossier;
        // Returns once the window has been left; dossier is removed only at the end of this block,
        // so the folder outlasts the rows.
        surReglageReel([&](frmDémarre* f) {
            selection.repertoireBase = dossier.path() + "/";
            selection.repertoireIni = dossier.path();
            for (const Bench* b : dansReglage) {
                entete(*b);
                b->dansReglage(f);
            }
        });
    }
    if (aucun) {
        std::fprintf(stderr, "vortebench: no row matches (see --help)\n");
        return 2;
    }
    charge("end");
    return 0;
}
