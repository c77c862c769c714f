// Benchmarks of vortebench: each file registers its rows with
// EnregistreBench; `vortebench [key...]` runs every row, or those whose key
// contains one of the words given (`vortebench --help` lists them).
// Timings are reported, never asserted.
#pragma once
#include <functional>
#include <vector>

class frmDémarre;

struct EnregistreBench {
    // A row run on its own.
    EnregistreBench(const char* cle, const char* titre, const char* plancher, std::function<void()> corps);
    // A row run inside the main window of the real PDS setting (reglage_reel.h);
    // the rows chosen share one road to it.
    EnregistreBench(const char* cle, const char* titre, const char* plancher,
                    std::function<void(frmDémarre*)> corps);
};

// The number of pairs (or rounds) of a row: its own default, or the
// number given with --pairs.
int paires(int parDefaut);

// Median time in milliseconds of n runs of f.
double mesureMs(int n, const std::function<void()>& f);
// Time of one run of f, in milliseconds.
double temps(const std::function<void()>& f);

// Our figure beside its floor: the same work done by Qt or SQLite alone.
// The two are run in n interleaved pairs (their order alternating), so that
// the machine's load falls on both alike.
struct Rapport {
    int paires = 0;
    double notre = 0;     // median of our times, ms
    double plancher = 0;  // median of the floor's times, ms
    double ratio = 0;     // median of the pairs' ratios
    double ratioBas = 0;  // first and last quartiles of the pairs' ratios
    double ratioHaut = 0;
};
Rapport compare(int n, const std::function<void()>& notre, const std::function<void()>& plancher);
// Same, from the times of pairs measured elsewhere (ms), pair i being
// notre[i] and plancher[i].
Rapport rapportDe(const std::vector<double>& notre, const std::vector<double>& plancher);
// One line of the table: figure, floor, ratio with its spread, pairs, goal
// and verdict. A spread (last quartile minus first) wider than the goal's
// margin (goal - 1) gives no verdict: the line says so.
void imprimeRapport(const char* operation, const Rapport& r, double but);
// A remark under a row.
void imprimeNote(const char* format, ...);

// A child process a row starts: `vortebench --processus nom` runs entree
// alone (no row, no QApplication made before it).
struct EnregistreProcessus {
    EnregistreProcessus(const char* nom, int (*entree)(int, char**));
};
