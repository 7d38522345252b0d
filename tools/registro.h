#pragma once
// Scenes for the snapshot tool and cases for the benchmark register themselves from their
// own files (tools/snapshot_*.cpp, tools/bench_*.cpp), so each subsystem adds its own.
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "platform/surface.h"

struct SnapshotArgs {
    std::string screen;          // --screen NAME
    int level = 1;               // --level N
    int frames = 0;              // --frames K
    int width = 1920, height = 1080;  // --size WxH
    std::string keys;            // --keys ... (scene-defined script)
    std::vector<std::string> extra;   // anything else
};

// A scene renders and returns the picture to write.
using SnapshotScene = std::function<Surface(const SnapshotArgs&)>;
std::map<std::string, SnapshotScene>& snapshot_scenes();
struct RegistrarEscena {
    RegistrarEscena(const std::string& name, SnapshotScene fn) { snapshot_scenes()[name] = std::move(fn); }
};

// A bench case runs once per call; the benchmark repeats it and prints the median in ms.
struct BenchCase {
    std::string name;
    std::function<void()> setup;   // run once before timing (may be empty)
    std::function<void()> run;
    int repeats = 30;
    std::function<void(double)> report;   // called with the median in ms (may be empty)
};
std::vector<BenchCase>& bench_cases();
// A case's median wall time over its repeats, and the mean processor time (all threads) of one run.
struct Timing {
    double wall_ms = 0, cpu_ms = 0;
};
Timing time_case(const BenchCase& c);
struct RegistrarBench {
    explicit RegistrarBench(BenchCase c) { bench_cases().push_back(std::move(c)); }
};
