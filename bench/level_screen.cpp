// Frame cost of the level screen through our Renderer, against a bare SDL loop drawing
// the same pictures (every sprite and picture rectangle the frame shows, at the size it
// shows them, with the same tints) in the same run; the ratios are printed at the end
// (five interleaved repeats by default). Two frames: day 0 with the first table in the
// middle and the ceiling light on, its destination zones shown and a disposal tag on the
// body (as later days have them), and day 4 with the damage detector armed, the display
// full of a limb's findings and the dial turned. Texts and flat boxes are left out of
// the bare loop: a few small items on day 0, the display's units and header on day 4.
#include "game/screens/level_screen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_report.h"
#include "engine/audio/audio.h"
#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/scene2d/draw_order.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/testing/harness.h"
#include "engine/text/font_library.h"
#include "engine/text/translation.h"
#include "engine/ui/texture_rect.h"
#include "game/body/body.h"
#include "game/records/body_params.h"
#include "game/records/day_params.h"
#include "game/singletons/autoload.h"
#include "game/singletons/global.h"
#include "game/tools/display.h"
#include "game/tools/toe_tag.h"

using namespace engine;

namespace {

// A working day after its first pull, two seconds on: the table in, the light up; with
// `tagged`, the zones beside it and the body tagged, whatever the day unlocks.
std::unique_ptr<Harness> day_world(int day, bool tagged) {
    const ContentPaths paths(XENOPSY_CONTENT_DIR);
    auto harness = std::make_unique<Harness>();
    SceneTree& tree = harness->tree();
    tree.random().seed(1);
    tree.add_service(std::make_unique<Resources>(paths));
    tree.add_service(std::make_unique<Audio>(paths.root()));
    tree.add_service(std::make_unique<FontLibrary>());
    tree.add_service(std::make_unique<Translation>(paths))->set_locale("en");
    FaultLog log;
    xenopsy::GameContent content = xenopsy::load_game_content(paths, log);
    if (tagged) {
        xenopsy::DayParams& today = content.catalogue.DAYS.at(size_t(day));
        today.items = true;
        std::erase(today.locked_tools, xenopsy::ToolParams::TYPES::TAGS);
    }
    xenopsy::add_singletons(tree, std::move(content), xenopsy::RunSettings{std::nullopt, day});
    xenopsy::Global::of(tree).lever_pressed.emit();
    harness->advance(2);
    if (!tagged) return harness;
    if (auto* tag = dynamic_cast<xenopsy::ToeTag*>(harness->root()->get_node("GameManager/Level/TAGS/BURIAL")))
        tag->_on_pressed();
    harness->advance(1);
    return harness;
}

std::unique_ptr<Harness> level_world() { return day_world(0, true); }

// Day 4's first body, the detector armed by its key and both of the body's limb
// findings on the display under the torso's header, the dial on the first one's time.
std::unique_ptr<Harness> display_world() {
    auto harness = day_world(4, false);
    harness->key_press(Key::Num1);
    harness->advance(0.6);
    auto* level = xenopsy::LevelScreen::find(*harness->root());
    auto* display = dynamic_cast<xenopsy::Display*>(level->get_tool(xenopsy::DataEnums::TOOLS::DISPLAY));
    const xenopsy::BodyParams* body = level->get_current_body();
    xenopsy::ScanFindings findings;
    for (const auto& harm : body->damaged_limbs) findings.push_back(harm.get());
    Node* torso = level->BODY->find_child("TORSO_1");
    display->display_data(xenopsy::DataEnums::TOOLS::DAMAGE, findings, torso);
    xenopsy::Global::of(harness->tree()).time_detected.emit(body->damaged_limbs.front().get());
    harness->advance(1.5);
    return harness;
}

// One picture of the frame as the bare loop draws it.
struct Picture {
    SDL_Texture* texture;
    SDL_Rect dest;
    Color tint;
};

// The pictures the frame shows, rasterised at the size drawn, in draw order.
std::vector<Picture> frame_pictures(SceneTree& tree, SDL_Renderer* renderer) {
    std::vector<Picture> out;
    for (const DrawEntry& entry : collect_draw_order(tree)) {
        std::shared_ptr<Texture> texture;
        Rect2 local;
        if (auto* sprite = dynamic_cast<Sprite2D*>(entry.item); sprite && sprite->get_texture()) {
            texture = sprite->get_texture();
            local = {texture->size() * -0.5f, texture->size()};
        } else if (auto* rect = dynamic_cast<TextureRect*>(entry.item); rect && rect->get_texture()) {
            texture = rect->get_texture();
            local = rect->get_draw_rect();
        }
        if (!texture) continue;
        const Vec2 from = entry.transform.xform(local.position);
        const Vec2 size = local.size * entry.transform.scale();
        const int w = int(size.x + 0.5f), h = int(size.y + 0.5f);
        if (w <= 0 || h <= 0) continue;
        SurfacePtr surface = texture->render_region_at({{}, texture->size()}, w, h);
        SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer, surface.get());
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        out.push_back({sdl, {int(from.x), int(from.y), w, h}, entry.modulate});
    }
    return out;
}

void renderer_frames(benchmark::State& state, Harness& harness) {
    auto renderer = Renderer::create_headless();
    for (auto _ : state) {
        renderer->render(harness.tree());
        renderer->present();
    }
}

void bare_frames(benchmark::State& state, Harness& harness) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    const std::vector<Picture> pictures = frame_pictures(harness.tree(), renderer);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Picture& p : pictures) {
            SDL_SetTextureColorMod(p.texture, p.tint.r8(), p.tint.g8(), p.tint.b8());
            SDL_SetTextureAlphaMod(p.texture, p.tint.a8());
            SDL_RenderCopy(renderer, p.texture, nullptr, &p.dest);
        }
        SDL_RenderFlush(renderer);
    }
    state.counters["pictures"] = double(pictures.size());
    for (const Picture& p : pictures) SDL_DestroyTexture(p.texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

void BM_LevelScreenRenderer(benchmark::State& state) { renderer_frames(state, *level_world()); }
void BM_LevelScreenBareSdl(benchmark::State& state) { bare_frames(state, *level_world()); }
void BM_LevelDisplayRenderer(benchmark::State& state) { renderer_frames(state, *display_world()); }
void BM_LevelDisplayBareSdl(benchmark::State& state) { bare_frames(state, *display_world()); }

BENCHMARK(BM_LevelScreenRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenBareSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelDisplayRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelDisplayBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::RatioReporter reporter;
    return bench::run(argc, argv,
                      {{"Level screen", "BM_LevelScreenRenderer", "BM_LevelScreenBareSdl"},
                       {"Level screen, full display", "BM_LevelDisplayRenderer", "BM_LevelDisplayBareSdl"}},
                      reporter);
}
