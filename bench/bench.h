// Benchmarks of vortebench: each file registers its runs with
// EnregistreBench; `vortebench [name]` runs all runs, or those whose name
// contains the argument. Timings are reported, never asserted.
#pragma once
#include <functional>
#include <vector>

struct EnregistreBench {
    EnregistreBench(const char* nom, std::function<void()> corps);
};

// Median time in milliseconds of n runs of f.
double mesureMs(int n, const std::function<void()>& f);

// Our figure beside its floor: the same work done by Qt or SQLite alone.
// The two are run in n interleaved pairs (their order alternating), so that
// the machine's load falls on both alike.
struct Rapport {
    double notre = 0;     // median of our times, ms
    double plancher = 0;  // median of the floor's times, ms
    double ratio = 0;     // median of the pairs' ratios
    double ratioBas = 0;  // first and last quartiles of the pairs' ratios
    double ratioHaut = 0;
};
Rapport compare(int n, const std::function<void()>& notre, const std::function<void()>& plancher);
// Same, from the times of pairs measured elsewhere (ms).
Rapport rapportDe(std::vector<double> notre, std::vector<double> plancher);
// One line of the table: figure, floor, ratio with its spread, goal.
void imprimeRapport(const char* operation, const Rapport& r, double but);
// Same, for a row whose goal is not its ratio (printed beside it).
void imprimeLigne(const char* operation, const Rapport& r);
