// Frame cost of the level screen of day 0 with the first table in the middle and the
// ceiling light on, through our Renderer, against a bare SDL loop drawing the same
// pictures (every sprite and picture rectangle the frame shows, at the size it shows
// them, with the same tints) in the same run; the ratio is printed at the end
// (five interleaved repeats by default). Texts
// and flat boxes are left out of the bare loop: they are a few small items here.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bare_pictures.h"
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
#include "game/singletons/autoload.h"
#include "game/singletons/global.h"

using namespace engine;

namespace {

// Day 0 after its first pull, two seconds on: the table in, the light up.
std::unique_ptr<Harness> level_world() {
    const ContentPaths paths(XENOPSY_CONTENT_DIR);
    auto harness = std::make_unique<Harness>();
    SceneTree& tree = harness->tree();
    tree.random().seed(1);
    tree.add_service(std::make_unique<Resources>(paths));
    tree.add_service(std::make_unique<Audio>(paths.root()));
    tree.add_service(std::make_unique<FontLibrary>());
    tree.add_service(std::make_unique<Translation>(paths))->set_locale("en");
    FaultLog log;
    xenopsy::add_singletons(tree, xenopsy::load_game_content(paths, log), xenopsy::RunSettings{std::nullopt, 0});
    xenopsy::Global::of(tree).lever_pressed.emit();
    harness->advance(2);
    return harness;
}

using bench::Picture;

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

void BM_LevelScreenRenderer(benchmark::State& state) {
    auto harness = level_world();
    auto renderer = Renderer::create_headless();
    for (auto _ : state) {
        renderer->render(harness->tree());
        renderer->present();
    }
}

void BM_LevelScreenBareSdl(benchmark::State& state) {
    auto harness = level_world();
    bench::run_bare_loop(state, BLACK,
                         [&](SDL_Renderer* renderer) { return frame_pictures(harness->tree(), renderer); });
}

BENCHMARK(BM_LevelScreenRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::RatioReporter reporter;
    return bench::run(argc, argv, {{"Level screen", "BM_LevelScreenRenderer", "BM_LevelScreenBareSdl"}}, reporter);
}
