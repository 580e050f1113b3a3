// Frame cost of the computer's screen up over the level, through our Renderer, against
// a bare SDL loop drawing the same pictures in the same run (see screen_pictures.h):
// day 4's first body on the table under the screen, the database tab with its marks,
// the still picture and the body's findings filed under their times in the diagnostic
// list. The ratio is printed at the end (five interleaved repeats by default).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_report.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "game/autoload.h"
#include "game/body/body.h"
#include "game/computer/computer.h"
#include "game/records/body_params.h"
#include "game/screens/level_screen.h"
#include "game/singletons/global.h"
#include "game_world.h"
#include "screen_pictures.h"
#include "warm_up.h"

using namespace engine;

namespace {

constexpr int SHOWN_DAY = 4;

// Day 4 after its first pull, every finding of the body listed and its time read, the
// computer raised over the table.
std::unique_ptr<Harness> computer_world() {
    auto harness = bench::game_world(SHOWN_DAY);
    SceneTree& tree = harness->tree();
    // The still picture is drawn by the renderer the frames are measured with.
    tree.add_service(Renderer::create_headless());
    xenopsy::Global& global = xenopsy::Global::of(tree);
    global.lever_pressed.emit();
    harness->advance(2);
    auto* level = xenopsy::LevelScreen::find(*tree.root());
    xenopsy::Computer& computer = level->get_computer();
    const xenopsy::BodyParams* body = level->get_current_body();
    Node* torso = level->BODY->find_child("TORSO_1");
    for (const auto& harm : body->damaged_limbs) computer.add_analyzed_data(torso, "", "Finding", harm.get());
    for (const auto& harm : body->damaged_organs) computer.add_analyzed_data(torso, "", "Finding", harm.get());
    for (const auto& harm : body->damaged_limbs) global.time_showed.emit(harm.get());
    computer.show_computer();
    harness->advance(1);
    return harness;
}

void BM_ComputerScreenRenderer(benchmark::State& state) {
    auto harness = computer_world();
    Renderer& renderer = *harness->tree().find_service<Renderer>();
    bench::warm_up(renderer, harness->tree());
    for (auto _ : state) {
        renderer.render(harness->tree());
        renderer.present();
    }
}

void BM_ComputerScreenBareSdl(benchmark::State& state) {
    auto harness = computer_world();
    bench::run_bare_loop(state, BLACK, [&](SDL_Renderer* sdl) { return bench::screen_pictures(harness->tree(), sdl); });
}

BENCHMARK(BM_ComputerScreenRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputerScreenBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::RatioReporter reporter;
    return bench::run(argc, argv, {{"Computer screen up", "BM_ComputerScreenRenderer", "BM_ComputerScreenBareSdl"}},
                      reporter);
}
