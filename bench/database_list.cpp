// The database's species list on each body: filtering and sorting every species
// (the list alone), and the tab's whole reset on a body's arrival (three rebuilds of
// the rows, then the frame that lays them out), against the 16.7 ms of one frame.
#include <benchmark/benchmark.h>

#include "engine/testing/harness.h"
#include "game/computer/computer.h"
#include "game/computer/database/datapad.h"
#include "game/computer/database/race_filter.h"
#include "game/computer/database/races_section.h"
#include "game/screens/level_screen.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game_world.h"

namespace {

constexpr int SHOWN_DAY = 3;

// Day 3 with its first body on the table and every species verified for some species.
std::unique_ptr<engine::Harness> database_world() {
    auto harness = bench::game_world(SHOWN_DAY);
    harness->advance(0.6);
    xenopsy::Global::of(harness->tree()).lever_pressed.emit();
    harness->advance(2.5);
    xenopsy::GameManager& manager = xenopsy::GameManager::of(harness->tree());
    int value = 1;
    for (const auto& [race, params] : xenopsy::Data::of(harness->tree()).ALIENS)
        manager.VERIFIED_ALIENS[int(race)] = value++;
    return harness;
}

xenopsy::RacesSection& races_of(engine::Harness& harness) {
    auto* level = xenopsy::LevelScreen::find(*harness.root());
    auto& tab =
        dynamic_cast<xenopsy::Datapad&>(level->get_computer().get_tab_panel(xenopsy::Computer::TOP_TABS::DATABASE));
    return tab.get_races();
}

void BM_FilterAndSortEverySpecies(benchmark::State& state) {
    auto harness = database_world();
    const xenopsy::Data& data = xenopsy::Data::of(harness->tree());
    const auto& verified = xenopsy::GameManager::of(harness->tree()).VERIFIED_ALIENS;
    for (auto _ : state) {
        auto list = xenopsy::update_race_array(data.ALIENS, {}, verified, xenopsy::AlienParams::RACES::NARL);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_FilterAndSortEverySpecies);

void BM_ResetOnABodysArrival(benchmark::State& state) {
    auto harness = database_world();
    xenopsy::RacesSection& races = races_of(*harness);
    for (auto _ : state) {
        races.reset_filter();
        harness->frame();
    }
    state.SetLabel(std::to_string(races.get_rows().size()) + " rows");
}
BENCHMARK(BM_ResetOnABodysArrival)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
