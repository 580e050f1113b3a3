// One save of a playthrough that reached the last day: encoding it and replacing the
// file durably (the backup, the syncs, the renames), against a plain write of the same
// bytes with no sync. Run from a folder on the disk the game saves to.
#include "game/records/save_file.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/game/save_playthrough.h"

using namespace xenopsy;

namespace {

constexpr int DAYS = 24;  // snapshots 1 to 24: the state at the start of each of days 2 to 25
constexpr int BODIES = 6;

std::filesystem::path folder() {
    static const std::filesystem::path made = [] {
        auto path = std::filesystem::temp_directory_path() / ("xenopsy_bench_save_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return made;
}

const SaveData& playthrough() {
    static const ItemTable items = save_fixture::items();
    static const SaveData data = save_fixture::playthrough(DAYS, items, BODIES);
    return data;
}

}  // namespace

static void BM_SaveGame(benchmark::State& state) {
    SaveFile file(folder() / "durable");
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = encode_save(playthrough());
        bytes = text.size();
        if (file.write(text)) state.SkipWithError("write failed");
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly();

static void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
    const std::string text = encode_save(playthrough());
    std::filesystem::create_directories(folder() / "plain");
    for (auto _ : state) {
        std::ofstream out(folder() / "plain" / SaveFile::FILE_NAME, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
    }
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly();

static void BM_EncodeOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(encode_save(playthrough()));
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove_all(folder());
    return 0;
}
