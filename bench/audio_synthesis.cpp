// What synthesising a sound at load time and making its pitch variants cost.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/audio_recipe.h"
#include "engine/audio/audio_stream.h"

using namespace engine;

namespace {
AudioRecipe demo(const char* name) {
    FaultLog log;
    return *read_audio_recipe(std::filesystem::path(XENOPSY_CONTENT_DIR) / "audio/demo" / name, name, log);
}

void synthesise(benchmark::State& state, const char* name) {
    AudioRecipe recipe = demo(name);
    for (auto _ : state) benchmark::DoNotOptimize(synthesize(recipe, 44100));
}

// Every pitch variant of a beam (0.68 s), as a player at random pitches ends up asking for.
void all_pitch_variants(benchmark::State& state) {
    std::vector<float> samples = synthesize(demo("beam.json"), 44100);
    for (auto _ : state) {
        AudioStream stream("beam", samples, 1, 44100);
        for (double p : AudioStream::PITCHES) benchmark::DoNotOptimize(stream.samples_at(p).data());
    }
}
}  // namespace

BENCHMARK_CAPTURE(synthesise, click, "click.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(synthesise, beam, "beam.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(synthesise, chime, "chime.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(synthesise, loop, "loop.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(synthesise, hum, "hum.json")->Unit(benchmark::kMicrosecond);
BENCHMARK(all_pitch_variants)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
