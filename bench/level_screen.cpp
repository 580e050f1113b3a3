// Frame cost of the level screen, through our Renderer, against a bare SDL loop drawing
// the same pictures (every sprite and picture rectangle the frame shows, at the size it
// shows them, with the same tints, and its translucent fills) in the same run; the
// ratios are printed at the end (five interleaved repeats by default). Two frames:
// day 0 with its first table in the middle, the ceiling light on, its destination
// zones shown and a disposal tag on the body (as later days have them), and the game's
// representative frame, a seven-limbed body on the table with marks, a severed limb
// (a hologram, its loose copy in the tray), a data file inside, and its torso's insides
// view open over the dimmed room. Texts and flat boxes (the limb buttons) are left out
// of the bare loop, and it draws the hologram limb as a plain picture.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bare_pictures.h"
#include "bench_report.h"
#include "engine/render/renderer.h"
#include "engine/testing/harness.h"
#include "game/autoload.h"
#include "game/body/insides.h"
#include "game/body/limb.h"
#include "game/records/day_params.h"
#include "game/singletons/global.h"
#include "game/tools/toe_tag.h"
#include "game_world.h"
#include "warm_up.h"

using namespace engine;

namespace {

// Day 0 after its first pull, two seconds on: the table in, the light up, the zones
// beside it and the body tagged; `adjust` may change the content first.
std::unique_ptr<Harness> level_world(const std::function<void(xenopsy::GameContent&)>& adjust = {}) {
    auto harness = bench::game_world(0, [&adjust](xenopsy::GameContent& content) {
        xenopsy::DayParams& day = content.catalogue.DAYS.at(0);
        day.items = true;
        std::erase(day.locked_tools, xenopsy::ToolParams::TYPES::TAGS);
        if (adjust) adjust(content);
    });
    SceneTree& tree = harness->tree();
    xenopsy::Global::of(tree).lever_pressed.emit();
    harness->advance(2);
    if (auto* tag = dynamic_cast<xenopsy::ToeTag*>(harness->root()->get_node("GameManager/Level/TAGS/BURIAL")))
        tag->_on_pressed();
    harness->advance(1);
    return harness;
}

std::shared_ptr<xenopsy::DamagedLimbs> harm(xenopsy::LimbParams::LIMBS limb, xenopsy::DamageTypes::TYPES damage) {
    auto record = std::make_shared<xenopsy::DamagedLimbs>();
    record->limb = limb;
    record->damage = damage;
    return record;
}

// The Droqeen of seven limbs as day 0's first body: a frostbite, a shot and a stab, its
// first arm cut off and laid in the tray, a data file in the torso; the torso's view open.
std::unique_ptr<Harness> body_world() {
    using L = xenopsy::LimbParams::LIMBS;
    using D = xenopsy::DamageTypes::TYPES;
    auto harness = level_world([](xenopsy::GameContent& content) {
        auto body = std::make_shared<xenopsy::BodyParams>();
        body->alien = xenopsy::AlienParams::RACES::DROQEEN;
        body->damaged_limbs = {harm(L::TORSO_1, D::FROSTBITTEN), harm(L::HEAD_1, D::LASER_SHOT),
                               harm(L::LEG_2, D::METAL_STABBED), harm(L::ARM_1, D::SEVERED)};
        body->limbs = {L::ARM_1};
        body->items_inside[L::TORSO_1] = content.catalogue.ITEMS.at("courier_log");
        content.catalogue.DAYS.at(0).levels.begin()->second.body = body;
    });
    for (Node* node : harness->tree().get_nodes_in_group(xenopsy::Insides::GROUP)) {
        auto* view = static_cast<xenopsy::Insides*>(node);
        auto* limb = dynamic_cast<xenopsy::Limb*>(view->get_parent());
        // The body's own torso, not a loose limb's.
        if (limb && limb->limb == L::TORSO_1 && limb->get_parent()->get_name() == "Scene") view->show_insides();
    }
    harness->advance(1);
    return harness;
}

void renderer_loop(benchmark::State& state, Harness& world) {
    auto renderer = Renderer::create_headless();
    bench::warm_up(*renderer, world.tree());
    for (auto _ : state) {
        renderer->render(world.tree());
        renderer->present();
    }
}

void bare_loop(benchmark::State& state, Harness& world) {
    bench::run_bare_loop(state, BLACK,
                         [&](SDL_Renderer* sdl) { return bench::draw_order_pictures(world.tree(), sdl, true); });
}

void BM_LevelScreenRenderer(benchmark::State& state) { renderer_loop(state, *level_world()); }
void BM_LevelScreenBareSdl(benchmark::State& state) { bare_loop(state, *level_world()); }
void BM_BodyFrameRenderer(benchmark::State& state) { renderer_loop(state, *body_world()); }
void BM_BodyFrameBareSdl(benchmark::State& state) { bare_loop(state, *body_world()); }

BENCHMARK(BM_LevelScreenRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenBareSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BodyFrameRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BodyFrameBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::RatioReporter reporter;
    return bench::run(argc, argv,
                      {{"Level screen", "BM_LevelScreenRenderer", "BM_LevelScreenBareSdl"},
                       {"Body on the table, view open", "BM_BodyFrameRenderer", "BM_BodyFrameBareSdl"}},
                      reporter);
}
