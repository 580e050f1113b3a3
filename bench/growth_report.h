#pragma once
// Prints, after Google Benchmark's table, how a cost grows with the size of its
// scene, ours beside the baseline measured in the same run: the processor time at
// each size and the factor from the size before. Sizes are the benchmark's first argument.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class GrowthReporter : public benchmark::ConsoleReporter {
public:
    // name without its argument → size → microseconds
    std::map<std::string, std::map<long, double>> us;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.run_name.function_name;
            const std::string args = run.run_name.args;
            const long size = std::stol(args.empty() ? "0" : args);
            // Processor time: the machine is shared, and wall time counts the others' work.
            us[name][size] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// `ours` and `baseline` are function names registered with sizes; prints one line per size.
inline void print_growth(const GrowthReporter& r, const std::string& title, const std::string& ours,
                         const std::string& baseline) {
    auto o = r.us.find(ours), b = r.us.find(baseline);
    if (o == r.us.end() || b == r.us.end()) return;
    std::printf("\n%s\n%10s %14s %8s %14s %8s %10s\n", title.c_str(), "size", "ours us", "growth", "baseline us",
                "growth", "speed-up");
    double last_o = 0, last_b = 0;
    for (auto [size, t] : o->second) {
        auto bt = b->second.find(size);
        const double base = bt == b->second.end() ? 0 : bt->second;
        std::printf("%10ld %14.3f %7.1fx %14.3f %7.1fx %9.1fx\n", size, t, last_o > 0 ? t / last_o : 0.0, base,
                    last_b > 0 && base > 0 ? base / last_b : 0.0, t > 0 && base > 0 ? base / t : 0.0);
        last_o = t;
        last_b = base;
    }
}

// Runs the benchmarks, then prints the growth of `ours` beside `baseline`; returns what main returns.
inline int run_growth(int argc, char** argv, const std::string& title, const std::string& ours,
                      const std::string& baseline) {
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    print_growth(reporter, title, ours, baseline);
    return 0;
}

}  // namespace bench
