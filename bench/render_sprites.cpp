// Frame cost of 500 sprites of mixed sizes at 1920×1080 in the software renderer,
// through our Renderer and through a bare SDL loop drawing the same pictures, and
// the ratio of the two. Also the same with a held tint, and with a held angle, on
// every sprite: the bare loop mods or rotates every frame, the Renderer bakes. Our
// side is warmed up first; the one-off frame that bakes the held looks is timed on
// its own.
#include <SDL.h>

#include <string>
#include <vector>

#include "bench_report.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"

using namespace engine;

namespace {

constexpr int SPRITES = 500;
constexpr int SIZES[] = {32, 64, 128, 256};

struct Placed {
    int texture;
    Vec2 position;
    Color tint;
    float degrees;
};

enum class Look { Plain, Tinted, Turned };

// The same pictures and places for both loops.
struct Scene {
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Placed> sprites;

    explicit Scene(Look look) {
        auto svg = Texture::from_svg_file(XENOPSY_CONTENT_DIR "/images/demo/specimen.svg");
        for (int size : SIZES)
            textures.push_back(Texture::from_surface(svg->render_region_at({{}, svg->size()}, size, size).release()));
        Random random(7);
        for (int i = 0; i < SPRITES; ++i) {
            // Mostly small pieces, a few large ones, as on a busy table.
            int t = int(random.range_int(0, 9));
            t = t < 4 ? 0 : t < 7 ? 1 : t < 9 ? 2 : 3;
            // Held tints from a small palette, as items of a kind share a colour.
            Color tint =
                look == Look::Tinted ? Color{0.4f + 0.08f * float(random.range_int(0, 7)), 0.8f, 1, 0.9f} : WHITE;
            // Held angles, as tools lie on a table.
            float degrees = look == Look::Turned ? float(random.range_float(5, 355)) : 0;
            sprites.push_back(
                {t, {float(random.range_float(0, 1920)), float(random.range_float(0, 1080))}, tint, degrees});
        }
    }
};

void place(SceneTree& tree, const Scene& scene) {
    for (const Placed& p : scene.sprites) {
        auto* s = tree.root()->make_child<Sprite2D>();
        s->set_texture(scene.textures[p.texture]);
        s->set_position(p.position);
        s->set_modulate(p.tint);
        s->set_rotation_degrees(p.degrees);
    }
}

void frame(SceneTree& tree, Renderer& renderer) {
    renderer.render(tree);
    renderer.present();
}

void renderer_frame(benchmark::State& state, Look look) {
    Scene scene(look);
    SceneTree tree;
    auto renderer = Renderer::create_headless();
    place(tree, scene);
    // A held look is baked on its second frame: past that, frames are steady.
    for (int i = 0; i < 3; ++i) frame(tree, *renderer);
    for (auto _ : state) frame(tree, *renderer);
    state.counters["baked"] = double(renderer->texture_cache().baked_count());
}

// The frame that bakes every held look, on a fresh renderer each time.
void bake_frame(benchmark::State& state, Look look) {
    Scene scene(look);
    SceneTree tree;
    place(tree, scene);
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = Renderer::create_headless();
        frame(tree, *renderer);
        state.ResumeTiming();
        frame(tree, *renderer);
        state.PauseTiming();
        renderer.reset();
        state.ResumeTiming();
    }
}

void bare_frame(benchmark::State& state, Look look) {
    Scene scene(look);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
    std::vector<SDL_Texture*> textures;
    for (auto& t : scene.textures) textures.push_back(SDL_CreateTextureFromSurface(renderer, t->surface()));
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Placed& p : scene.sprites) {
            SDL_Texture* texture = textures[p.texture];
            int size = SIZES[p.texture];
            SDL_Rect dest{int(p.position.x) - size / 2, int(p.position.y) - size / 2, size, size};
            if (look == Look::Tinted) {
                SDL_SetTextureColorMod(texture, p.tint.r8(), p.tint.g8(), p.tint.b8());
                SDL_SetTextureAlphaMod(texture, p.tint.a8());
            }
            if (p.degrees != 0)
                SDL_RenderCopyEx(renderer, texture, nullptr, &dest, p.degrees, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopy(renderer, texture, nullptr, &dest);
        }
        SDL_RenderFlush(renderer);
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
}

void BM_RendererPlain(benchmark::State& state) { renderer_frame(state, Look::Plain); }
void BM_BareSdlPlain(benchmark::State& state) { bare_frame(state, Look::Plain); }
void BM_RendererTinted(benchmark::State& state) { renderer_frame(state, Look::Tinted); }
void BM_BareSdlTinted(benchmark::State& state) { bare_frame(state, Look::Tinted); }
void BM_RendererTurned(benchmark::State& state) { renderer_frame(state, Look::Turned); }
void BM_BareSdlTurned(benchmark::State& state) { bare_frame(state, Look::Turned); }
void BM_BakeFrameTinted(benchmark::State& state) { bake_frame(state, Look::Tinted); }
void BM_BakeFrameTurned(benchmark::State& state) { bake_frame(state, Look::Turned); }
BENCHMARK(BM_RendererPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererTinted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlTinted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererTurned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlTurned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BakeFrameTinted)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BakeFrameTurned)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    return bench::run(argc, argv,
                      {{"Plain", "BM_RendererPlain", "BM_BareSdlPlain"},
                       {"Tinted", "BM_RendererTinted", "BM_BareSdlTinted"},
                       {"Turned", "BM_RendererTurned", "BM_BareSdlTurned"}},
                      reporter);
}
