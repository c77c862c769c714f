// Benchmarks of vortebench: each file registers its runs with
// EnregistreBench; `vortebench [name]` runs all runs, or those whose name
// contains the argument. Timings are reported, never asserted.
#pragma once
#include <functional>

struct EnregistreBench {
    EnregistreBench(const char* nom, std::function<void()> corps);
};

// Median time in milliseconds of n runs of f.
double mesureMs(int n, const std::function<void()>& f);
