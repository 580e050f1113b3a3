// How laying a text out grows with its length: a long name on one unwrapped line, as the
// report's blank shows it, and one unbroken word cut into a wrapped box, each beside one
// measure of the whole text in a single call, the least any layout of it has to do.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/growth_report.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

using namespace engine;

namespace {
constexpr int SIZE = 28;
constexpr float BOX = 300;

FontLibrary& fonts() {
    static FontLibrary library;
    return library;
}

// `length` characters of `piece` over and over.
std::string repeated(std::string_view piece, size_t length) {
    std::string out;
    while (out.size() < length) out += piece;
    out.resize(length);
    return out;
}

RichText plain(std::string text) {
    RichText rich;
    rich.spans.push_back({std::move(text), SpanStyle{}, TextAlign::Left});
    return rich;
}

void BM_UnwrappedLine(benchmark::State& state) {
    const RichText text = plain(repeated("Vorthal Quenn ", size_t(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(layout_rich_text(text, fonts(), {SIZE, 0, 0}));
}

void BM_WrappedWord(benchmark::State& state) {
    const RichText text = plain(repeated("Vorthal", size_t(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(layout_rich_text(text, fonts(), {SIZE, BOX, 0}));
}

void BM_MeasureWhole(benchmark::State& state) {
    const std::string text = repeated("Vorthal Quenn ", size_t(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fonts().run_width(0, text, SIZE, false));
}

BENCHMARK(BM_UnwrappedLine)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WrappedWord)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureWhole)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::print_growth(reporter, "an unwrapped line of words", "BM_UnwrappedLine", "BM_MeasureWhole");
    bench::print_growth(reporter, "one word cut into a 300-pixel box", "BM_WrappedWord", "BM_MeasureWhole");
    return 0;
}
