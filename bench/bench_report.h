#pragma once
// What every renderer benchmark prints after Google Benchmark's table: each of our
// figures beside the bare SDL loop drawing the same pictures, as a ratio, and the
// peak resident memory of the run. Repeats run interleaved by default (the machine
// is shared): a repeated figure is the median of its runs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration ? !ms.contains(run.run_name.str()) : run.aggregate_name == "median")
                ms[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    const double* find(const std::string& name) const {
        auto it = ms.find(name);
        return it == ms.end() ? nullptr : &it->second;
    }
};

// Pairs of (ours, bare) benchmark names, with a label for the printed line.
struct Pair {
    const char* label;
    std::string ours, bare;
};

inline void print_peak_memory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %.1f MiB\n", double(usage.ru_maxrss) / 1024);
}

// Runs the benchmarks (five interleaved repeats unless the command line says otherwise),
// then prints the ratios; returns what main returns.
inline int run(int argc, char** argv, const std::vector<Pair>& pairs, RatioReporter& reporter) {
    std::vector<char*> args{argv[0]};
    std::string interleave = "--benchmark_enable_random_interleaving=true", repeats = "--benchmark_repetitions=5";
    args.push_back(interleave.data());
    args.push_back(repeats.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Pair& p : pairs) {
        const double *ours = reporter.find(p.ours), *bare = reporter.find(p.bare);
        if (ours && bare && *bare > 0)
            std::printf("%s: ours %.2f ms, bare SDL %.2f ms, ratio %.2f\n", p.label, *ours, *bare, *ours / *bare);
    }
    print_peak_memory();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
