// Cost of generating the pieces of a level on the shipped catalogue: a case with its
// decoys on a day that reveals species and time, and a body with its cause of death.
#include <benchmark/benchmark.h>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/generator/body_draws.h"
#include "game/generator/case_draws.h"
#include "game/records/catalogue_loader.h"

using namespace xenopsy;

namespace {

const Catalogue& shipped() {
    static const Catalogue catalogue = [] {
        Catalogue loaded;
        engine::FaultLog log;
        load_catalogue(engine::ContentPaths(XENOPSY_CONTENT_DIR), loaded, log);
        return loaded;
    }();
    return catalogue;
}

}  // namespace

static void BM_CaseWithDecoys(benchmark::State& state) {
    const Catalogue& data = shipped();
    DayParams day;
    for (const auto& [race, alien] : data.ALIENS) day.day_aliens.push_back(race);
    day.case_race = true;
    day.case_time = true;
    engine::Random random(1);
    GenerationContext context(data, random);
    context.day = &day;
    context.current_day = 3;
    const CaseDraws draws(context, day.day_aliens);
    for (auto _ : state) {
        const auto correct = draws.create_case({});
        benchmark::DoNotOptimize(draws.create_case_pool(correct.get()));
    }
}
BENCHMARK(BM_CaseWithDecoys);

static void BM_BodyWithCause(benchmark::State& state) {
    const Catalogue& data = shipped();
    engine::Random random(1);
    const BodyDraws draws(data, random);
    std::vector<AlienParams::RACES> races;
    for (const auto& [race, alien] : data.ALIENS) races.push_back(race);
    size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(draws.create_body(races[next++ % races.size()], {}, 3));
}
BENCHMARK(BM_BodyWithCause);

BENCHMARK_MAIN();
