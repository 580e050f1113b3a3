// Frame cost of the level screen of day 0 with the first table in the middle and the
// ceiling light on, its destination zones shown and a disposal tag on the body (as
// later days have them), through our Renderer, against a bare SDL loop drawing the same
// pictures (every sprite and picture rectangle the frame shows, at the size it shows
// them, with the same tints) in the same run; the ratio is printed at the end
// (five interleaved repeats by default). Texts
// and flat boxes are left out of the bare loop: they are a few small items here.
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
#include "game/records/day_params.h"
#include "game/singletons/autoload.h"
#include "game/singletons/global.h"
#include "game/tools/toe_tag.h"

using namespace engine;

namespace {

// Day 0 after its first pull, two seconds on: the table in, the light up, the zones
// beside it and the body tagged.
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
    xenopsy::GameContent content = xenopsy::load_game_content(paths, log);
    xenopsy::DayParams& day = content.catalogue.DAYS.at(0);
    day.items = true;
    std::erase(day.locked_tools, xenopsy::ToolParams::TYPES::TAGS);
    xenopsy::add_singletons(tree, std::move(content), xenopsy::RunSettings{std::nullopt, 0});
    xenopsy::Global::of(tree).lever_pressed.emit();
    harness->advance(2);
    if (auto* tag = dynamic_cast<xenopsy::ToeTag*>(harness->root()->get_node("GameManager/Level/TAGS/BURIAL")))
        tag->_on_pressed();
    harness->advance(1);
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
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    const std::vector<Picture> pictures = frame_pictures(harness->tree(), renderer);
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

BENCHMARK(BM_LevelScreenRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelScreenBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::RatioReporter reporter;
    return bench::run(argc, argv, {{"Level screen", "BM_LevelScreenRenderer", "BM_LevelScreenBareSdl"}}, reporter);
}
