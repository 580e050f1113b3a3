// The longest frames while a screen of the working day first appears, drawn headless
// as the game draws them: the day's first body arriving, the torso's insides view
// opening over it, and the computer rising. Each is run cold (an empty picture cache,
// as on a first run) and warm (the cache the cold run left); the table at the end
// gives the longest frame and the frames over 50 ms of each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/disk_cache.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "game/body/insides.h"
#include "game/body/limb.h"
#include "game/computer/computer.h"
#include "game/screens/level_screen.h"
#include "game/singletons/global.h"
#include "game_world.h"

using namespace engine;

namespace {

constexpr int SHOWN_DAY = 4;
constexpr double STALL_MS = 50;

struct Frames {
    double longest = 0;
    int over = 0;
};
std::map<std::string, std::vector<Frames>> seen;

std::filesystem::path cache_folder() {
    return std::filesystem::temp_directory_path() / ("xenopsy-view-stalls-" + std::to_string(::getpid()));
}

// `frames` frames drawn as the game draws them, each timed whole.
Frames watch(Harness& world, Renderer& renderer, int frames) {
    Frames out;
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        world.frame();
        renderer.render(world.tree());
        renderer.present();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        out.longest = std::max(out.longest, ms);
        out.over += ms > STALL_MS ? 1 : 0;
    }
    return out;
}

xenopsy::Insides* torso_view(SceneTree& tree) {
    for (Node* node : tree.get_nodes_in_group(xenopsy::Insides::GROUP)) {
        auto* view = static_cast<xenopsy::Insides*>(node);
        auto* limb = dynamic_cast<xenopsy::Limb*>(view->get_parent());
        if (limb && limb->limb == xenopsy::LimbParams::LIMBS::TORSO_1) return view;
    }
    return nullptr;
}

// One run through the three screens, timing each from the frame it is asked for.
void day_screens(benchmark::State& state, bool cold) {
    for (auto _ : state) {
        if (cold) std::filesystem::remove_all(cache_folder());
        auto disk = std::make_shared<const DiskCache>(cache_folder());
        auto world = bench::game_world(SHOWN_DAY, {}, disk);
        Renderer& renderer = *world->tree().add_service(Renderer::create_headless());
        watch(*world, renderer, 30);  // the level screen settles before the first pull
        const std::string run = cold ? " cold" : " warm";
        xenopsy::Global::of(world->tree()).lever_pressed.emit();
        seen["body arrives" + run].push_back(watch(*world, renderer, 150));
        xenopsy::Insides* view = torso_view(world->tree());
        if (!view) {
            state.SkipWithError("no torso view");
            return;
        }
        view->show_insides();
        seen["insides view opens" + run].push_back(watch(*world, renderer, 60));
        view->hide_insides();
        watch(*world, renderer, 60);
        xenopsy::LevelScreen::find(*world->root())->get_computer().show_computer();
        seen["computer rises" + run].push_back(watch(*world, renderer, 90));
    }
}

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::RegisterBenchmark("DayScreens/cold", [](benchmark::State& s) { day_screens(s, true); })
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DayScreens/warm", [](benchmark::State& s) { day_screens(s, false); })
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nLongest frame after each screen appears (median of runs) and frames over %.0f ms:\n", STALL_MS);
    for (auto& [name, runs] : seen) {
        std::sort(runs.begin(), runs.end(), [](const Frames& a, const Frames& b) { return a.longest < b.longest; });
        const Frames& median = runs[runs.size() / 2];
        std::printf("  %-26s %8.1f ms   %d over\n", name.c_str(), median.longest, median.over);
    }
    std::filesystem::remove_all(cache_folder());
    return 0;
}
