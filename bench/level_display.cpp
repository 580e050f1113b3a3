// Frame cost of the level screen with the findings display full, through our Renderer,
// against a bare SDL loop drawing the same pictures (every sprite and picture rectangle
// the frame shows, at the size it shows them, with the same tints) in the same run; the
// ratio is printed at the end (five interleaved repeats by default). The frame: day 4's
// first body on the table, the damage detector armed, the body's two limb findings on
// the display under the torso's header and the dial turned to the first one's time. The
// bare loop leaves out texts and flat boxes (the display's header and units, the hints)
// and draws the needle unrotated.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bare_pictures.h"
#include "bench_report.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "game/autoload.h"
#include "game/body/body.h"
#include "game/records/body_params.h"
#include "game/screens/level_screen.h"
#include "game/singletons/global.h"
#include "game/tools/display.h"
#include "game_world.h"
#include "warm_up.h"

using namespace engine;

namespace {

std::unique_ptr<Harness> display_world() {
    auto harness = bench::game_world(4);
    SceneTree& tree = harness->tree();
    xenopsy::Global::of(tree).lever_pressed.emit();
    harness->advance(2);
    harness->key_press(Key::Num1);
    harness->advance(0.6);
    auto* level = xenopsy::LevelScreen::find(*harness->root());
    auto* display = dynamic_cast<xenopsy::Display*>(level->get_tool(xenopsy::DataEnums::TOOLS::DISPLAY));
    const xenopsy::BodyParams* body = level->get_current_body();
    xenopsy::ScanFindings findings;
    for (const auto& harm : body->damaged_limbs) findings.push_back(harm.get());
    display->display_data(xenopsy::DataEnums::TOOLS::DAMAGE, findings, level->BODY->find_child("TORSO_1"));
    xenopsy::Global::of(tree).time_detected.emit(body->damaged_limbs.front().get());
    harness->advance(1.5);
    return harness;
}

void BM_LevelDisplayRenderer(benchmark::State& state) {
    auto harness = display_world();
    auto renderer = Renderer::create_headless();
    bench::warm_up(*renderer, harness->tree());
    for (auto _ : state) {
        renderer->render(harness->tree());
        renderer->present();
    }
}

void BM_LevelDisplayBareSdl(benchmark::State& state) {
    auto harness = display_world();
    bench::run_bare_loop(state, BLACK,
                         [&](SDL_Renderer* renderer) { return bench::draw_order_pictures(harness->tree(), renderer); });
}

BENCHMARK(BM_LevelDisplayRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelDisplayBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::RatioReporter reporter;
    return bench::run(argc, argv, {{"Level screen, full display", "BM_LevelDisplayRenderer", "BM_LevelDisplayBareSdl"}},
                      reporter);
}
